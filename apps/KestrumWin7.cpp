// Entry point of KestrumWin7.
#include "apps/program_start.h"

#include <memory>

namespace {

// The main window, empty until its own form class takes its place.
struct KestrumWinForm : platform::Form {
    KestrumWinForm() : Form("KestrumWin") {
        SetCaption("KestrumWin7");
        SetInsideSize(12000, 8000);
    }
};

} // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, "KestrumWin7", [] { return std::make_unique<KestrumWinForm>(); });
}
