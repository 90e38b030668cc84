// The first steps of every headless KestrumWin7 start in the benchmarks: an
// empty user folder, the tables beside the executable, and the start-up
// window answered as a user answers it (LRFD, US units, shapes generated).
// Private to benchmarks.
#pragma once

#include "platform/forms/driver.h"
#include "windows/spec_and_us_or_metric.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

/// `home` made empty and made the user folder.
inline void EmptyUserFolder(const std::filesystem::path& home) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    unsetenv("KESTRUM_DATA");
}

/// The start-up window's answer queued: the module, the shape tables and
/// Generate, as a user starting the program clicks them.
inline void AnswerStartUpWindow() {
    platform::Headless().QueueModal("SpecAndUSorMetric", [](platform::Form&) {
        SpecAndUSorMetricForm& d = SpecAndUSorMetric();
        platform::Click(d.SelectModule(2));
        if (d.ShapeSelection(0).Value() == 0) platform::Click(d.ShapeSelection(0));
        platform::Click(d.GenerateShapes(1));
    });
}

} // namespace bench
