// Time of the member drawing and its outputs: the redraw of a joint with
// two beams on a column flange, stiffeners and a doubler on the recording
// drawing area; the same joint written as a DXF file; and 2,000 report
// lines printed on the recording printer.
#include "graphics/draw.h"
#include "graphics/dxf_writer.h"
#include "graphics/graphics_globals.h"
#include "graphics/print_job.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "model/design_driver.h"
#include "platform/shell/globals_reset.h"
#include "platform/surface/surface.h"
#include "records/connection_globals.h"
#include "records/dxf_setup.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Gives the process a folder of its own, named by process id so that two runs at once do not write
// over each other, and points KESTRUM_HOME at it, replacing a value already set. Callers delete
// the folder when their loop is done; the variable keeps its value, and the next call creates the
// same folder again.
std::filesystem::path Scratch() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kestrum-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("KESTRUM_HOME", folder.c_str(), 1);
    return folder;
}

// Declared ahead of its definition because SetUpJoint clears the area.
platform::PictureBox& Area();

void SetW18X50(MemberData& m) {
    m.Name = "W18X50", m.Material = "A992";
    m.d = 18.0f, m.tw = 0.355f, m.BF = 7.50f, m.tf = 0.570f, m.k_Detailing = 1.25f;
    m.EndOffset = 0.5f, m.M = 100;
}

// Fills the global records that the drawing, the DXF writer and the printer run work from. The
// reset has to come first, since everything after it is written into those same globals.
void SetUpJoint() {
    platform::ResetAllGlobals();
    ResetDrawers();
    // The members and the core are timed here; the connection drawers of
    // drawings/ draw nothing.
    for (const std::string& name : UnregisteredDrawers())
        RegisterDrawer(name, [](int16_t, const std::string&) {});
    Spec = "LRFD";
    Units = "US";
    Conversions();
    KestrumWin().resim.Move(0, 0, 12000, 8000);
    ConnectionTypeCode = kBeamToColumnFlange;
    // Flags in these records are numbers, with -1 for true and 0 for false.
    IsBeamToColumn = -1;
    Column.Name = "W14X90", Column.Material = "A992";
    Column.d = 14.0f, Column.tw = 0.44f, Column.BF = 14.5f, Column.tf = 0.71f;
    Column.k_Detailing = 2.0f;
    // Both beams get the same section, so the two sides of the joint differ only in what is set
    // per side.
    SetW18X50(RBeam);
    SetW18X50(LBeam);
    RShearType = LShearType = "Clip Angles";
    RMomentType = LMomentType = "Direct Welding";
    RBeam.LT = 4.375f, RBeam.DT = 2.0f;
    ColumnStiffeners.Thickness = 0.5f, ColumnStiffeners.Width = 6, ColumnStiffeners.Length = 12;
    ColumnStiffeners.TensionRequired = ColumnStiffeners.CompressionRequired = -1;
    DoublerPlate.Thickness = 0.25f, DoublerPlate.PlateCount = 1;
    DoublerPlate.LengthRight = DoublerPlate.LengthLeft = 20;
    DoublerOffsetRight = DoublerOffsetLeft = -20;
    DxfSetup = DefaultDxfSetup(); // the names start-up gives
    DxfSetup.Color = {1, 5, 2, 4, 6};
    Area().Cls();
}

platform::PictureBox& Area() {
    return KestrumWin().resim;
}

void BM_DrawOnTheRecordingArea(benchmark::State& state) {
    SetUpJoint();
    for (auto _ : state) {
        Area().Cls(); // the recording would otherwise grow pass by pass
        DrawJoint();
        benchmark::DoNotOptimize(RBeam.Layout2);
    }
    // Each pass starts with a cleared area, so this counts the primitives of the last pass alone,
    // not a sum over passes. The cast is to a reference: an area holding another kind of canvas
    // would throw std::bad_cast here.
    state.counters["primitives"] = static_cast<double>(
        dynamic_cast<const platform::RecordingCanvas&>(Area().GetCanvas()).Primitives().size());
}
BENCHMARK(BM_DrawOnTheRecordingArea)->Unit(benchmark::kMicrosecond);

// The loop makes no DrawJoint call, so the time is that of WriteDxfFile starting from a blank
// area. Every pass writes to the same path, and the folder is deleted only after the timed loop.
void BM_DxfWrite(benchmark::State& state) {
    const std::filesystem::path folder = Scratch();
    SetUpJoint();
    const std::string path = (folder / "joint.dxf").string();
    std::string failure;
    for (auto _ : state) {
        Area().Cls();
        if (!WriteDxfFile(path, failure)) state.SkipWithError(failure.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfWrite)->Unit(benchmark::kMicrosecond);

void BM_PrintTwoThousandReportLines(benchmark::State& state) {
    const std::filesystem::path folder = Scratch();
    SetUpJoint();
    SessionNumber = "900";
    // The hook takes the place of a real design, so the report has a fixed length. With i % 50 ==
    // 0 true for 0, 50, up to 1950, it gives 40 headings and 1,960 check lines.
    DesignHook = [] {
        for (int i = 0; i < 2000; ++i)
            ReportOut(i % 50 == 0 ? "1Heading of a section"
                                  : "^Beam web shear strength: = 123.4 > 56.7 kips (OK)");
    };
    PrintReport = -1;
    PrintDrawing = 0;
    PrintMargins = {0.5f, 0.5f, 0.5f, 0.5f};
    platform::PrinterSurface& printer = platform::Printer();
    printer.SetFontSize(12);
    for (auto _ : state) {
        // A fresh canvas for each pass keeps the pages of earlier passes from piling up. Its
        // allocation is inside the timed loop.
        printer.SetCanvas(std::make_unique<platform::RecordingCanvas>());
        PrintFile();
    }
    // The hook is a global and would otherwise stay set for whatever runs next in this process.
    DesignHook = nullptr;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrintTwoThousandReportLines)->Unit(benchmark::kMillisecond);

} // namespace
