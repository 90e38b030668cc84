#include "kernel/forms.h"

#include "kernel/helpers.h"

#include <string>

ReportForm::ReportForm() : Form("Report") {}

KestrumWinForm::KestrumWinForm() : Form("KestrumWin") {}

ReportForm& Report() {
    static ReportForm form;
    return form;
}

KestrumWinForm& KestrumWin() {
    static KestrumWinForm form;
    return form;
}

float GetMaterialListIndex(std::string_view name) {
    const platform::ComboBox& list = KestrumWin().MaterialList(0);
    const int16_t at = list.FindItem(std::string(name));
    return at < 0 ? 0.0f : static_cast<float>(at);
}
