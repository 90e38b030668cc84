// The whole start-up table load on any set of files: every US, metric, user
// and non-US section table and the user's grade, bolt and electrode files,
// for any choice of shape sets and units. LoadShapeTables must end, with
// every table within its capacity and every list in step with its table.
#include "fuzz/fuzz_support.h"

#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/data_file_names.h"
#include "model/shape_tables.h"
#include "model/startup_options.h"
#include "platform/forms/controls.h"
#include "platform/shell/globals_reset.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "windows/attachments.h"
#include "windows/kestrum_win.h"
#include "windows/spec_and_us_or_metric.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace {

// Every file the load reads, in the scratch folder that is both the data
// folder and the user folder.
constexpr const char* kFiles[] = {"ShpNew.dat",
                                  "HSS.txt",
                                  "Angles.txt",
                                  "Channels.txt",
                                  "User I-Shapes.txt",
                                  "User HSS.txt",
                                  "User Channels.txt",
                                  "A-Metric Shape.dat",
                                  "A-Metric HSS.txt",
                                  "A-Metric Angles.txt",
                                  "A-Metric Channels.txt",
                                  "User Metric I-Shapes.txt",
                                  "User Metric Tees.txt",
                                  "User Metric Angles.txt",
                                  "User Metric Channels.txt",
                                  "User Metric HSS.txt",
                                  "User Metric Material.txt",
                                  "User Metric Bolts.txt",
                                  "User Metric Weld.txt",
                                  "usermaterial.txt"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    platform::ResetAllGlobals();
    const bool metric = input.ConsumeBool();
    Units = metric ? "Metric" : "US";
    Spec = input.ConsumeBool() ? "LRFD" : "ASD";
    Conversions();
    AttachSpecAndUSorMetric();
    SpecAndUSorMetricForm& dialog = SpecAndUSorMetric();
    for (int16_t box = 0; box < 4; ++box)
        dialog.ShapeSelection(box).SetValue(input.ConsumeBool() ? platform::kChecked
                                                                : platform::kUnchecked);
    // Each file takes one piece of the input; a file given nothing is missing.
    for (const char* name : kFiles) {
        const std::string path = fuzz::ScratchPath(name);
        const std::string bytes = input.ConsumeRandomLengthString(4096);
        if (bytes.empty())
            std::remove(path.c_str());
        else
            fuzz::WriteFile(path, bytes);
    }

    LoadShapeTables();

    fuzz::Check(TablesLoaded != 0, "the load did not end");
    fuzz::Check(nIShapes >= 0 && nIShapes < IShapeCapacity && nTees >= 0 && nTees < TeeCapacity &&
                    nChannels >= 0 && nChannels < ChannelCapacity && nAngles >= 0 &&
                    nAngles < AngleCapacity && nHSS >= 0 && nHSS < HSSCapacity,
                "a table beyond its capacity");
    KestrumWinForm& main = KestrumWin();
    fuzz::Check(main.ShapeTable(0).ListCount() == nIShapes + 1, "the I-shape list");
    fuzz::Check(main.ShapeTable(3).ListCount() == nHSS + 1, "the HSS list");
    fuzz::Check(Attachments().ClipAngleList.ListCount() == nAngles, "the angle list");
    fuzz::Check(main.MaterialList(0).ListCount() <= kMaterialCapacity, "the grade list");
    return 0;
}
