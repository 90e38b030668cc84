// Restart.scr, the hand-over file of a program update, on any bytes: a file
// that reads as four choices is applied and deleted; any other changes no
// choice of the start-up dialog.
#include "fuzz/fuzz_support.h"

#include "model/startup_options.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "windows/spec_and_us_or_metric.h"

#include <array>
#include <string>

namespace {

std::array<int16_t, 8> Choices(SpecAndUSorMetricForm& dialog) {
    std::array<int16_t, 8> values{};
    for (int16_t i = 0; i < 4; ++i) {
        values[static_cast<std::size_t>(i)] = dialog.SelectModule(i).Value() ? 1 : 0;
        values[static_cast<std::size_t>(4 + i)] = dialog.ShapeSelection(i).Value();
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::ResetAllGlobals();
    AttachSpecAndUSorMetric();
    SpecAndUSorMetricForm& dialog = SpecAndUSorMetric();
    dialog.Unload();
    dialog.Load();
    const std::string path = RestartFilePath();
    fuzz::WriteFile(path, fuzz::AsText(data, size));
    const auto before = Choices(dialog);
    SpecAndUSorMetric_Form_Activate();
    if (platform::FileExists(path)) {
        fuzz::Check(Choices(dialog) == before, "a damaged Restart.scr changed a choice");
        platform::Kill(path);
    }
    return 0;
}
