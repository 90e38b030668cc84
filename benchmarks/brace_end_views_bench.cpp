// Time of the brace-end detail views: four braces of one family laid out and
// drawn on the recording drawing area with their dimensions and callouts
// (WT, single and double angle, slotted HSS, HSS with splice plates, channel).
#include "brace/geometry/brace_end.h"
#include "brace/graphics/install.h"
#include "brace/kernel/conversions.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"
#include "platform/surface/surface.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void FourBraceJoint(int16_t family, bool splice) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-brace-end-views";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    brace::InstallBraceGraphics();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    brace::UnitConversions();
    platform::Surface& area = brace::KesBrace().Resim;
    area.SetCanvas(std::make_unique<platform::RecordingCanvas>());
    area.SetDeviceSize(9000, 6000);
    area.Scale(-75, 75, 75, -75);
    brace::OutputDevice = "Ekran";
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    brace::MemberPen = 1, brace::AttachmentPen = 2, brace::BoltPen = 4;
    brace::DimensionPen = 3, brace::CalloutPen = 3;
    brace::ShowDimensions = brace::ShowCallouts = true;
    brace::ShowUpperRight = brace::ShowLowerRight = brace::ShowUpperLeft = true;
    brace::ShowLowerLeft = true;
    brace::member[0].WebOrientation.value = std::string("In Plane");
    brace::MemberSection[0].d = 14.0f;
    brace::MemberSection[0].BF = 14.5f;
    brace::MemberSection[0].tw = 0.44f;
    for (int b : {1, 2})
        brace::MemberSection[b].d = 18.0f;
    const float angles[] = {45, 315, 135, 225};
    for (int m = 3; m <= 6; ++m) {
        brace::member[m].Angle = angles[m - 3];
        brace::member[m].Section = "BRACE";
        brace::member[m].Material = "A992";
        brace::member[m].Slope = "1/1    ";
        brace::member[m].WebOrientation.value = std::string("In Plane");
        brace::SectionType[m] = family;
        brace::HSSSplicePlateOn[m] = splice ? -1 : 0;
        brace::MemberSection[m].d = family == 1 ? 8.22f : 6.0f;
        brace::MemberSection[m].BF = family == 1 ? 7.12f : 4.0f;
        brace::MemberSection[m].tf = 0.5f;
        brace::MemberSection[m].tw = 0.43f;
        brace::MemberSection[m].Gage = 3.5f;
        brace::ColumnConnectionType[m] = "Direct Welding";
        brace::WeldedToColumn[m] = -1;
        brace::BraceEndConnection[m] = family == 4 && !splice ? "Welded" : "Bolted";
        brace::BraceWelds[m].WeldLength = 10;
        brace::BraceWelds[m].ToeWeldLength = 5;
        brace::BraceWelds[m].WeldSize = 0.25f;
        brace::BoltRecord& b = brace::BraceBolts[m];
        b.Count = 6;
        b.Diameter = 0.75f;
        b.SpacingLong = 3;
        b.SpacingTrans = 3;
        b.EdgeLongMember = 1.5f;
        b.EdgeTransMember = 1.25f;
        b.HoleType = "LSLP";
        b.SlottedPly1 = 1;
        brace::BraceBoltText[m] = "3/4\" A325-N";
        brace::BraceBoltLines[m] = 2;
        brace::BraceReinforcementArea[m] = 1;
        brace::ConnectionBolts[7 + 6 * (m - 3)] = b;
        brace::ConnectionBolts[7 + 6 * (m - 3)].Rows = 3;
        brace::WebPlateData[m].Width = 8;
        brace::WebPlateData[m].GussetLength = 7.5f;
        brace::WebPlateData[m].BraceLength = 8;
        brace::GussetData[m].Thickness = 0.5f;
        brace::GussetData[m].ColumnSetback = 0.5f;
        brace::GussetData[m].BraceGap = family >= 5 ? -10.0f : 0.5f;
    }
}

template <void (*Draw)(int)> void BM_BraceEndViews(benchmark::State& state) {
    FourBraceJoint(static_cast<int16_t>(state.range(0)), Draw == brace::DrawHSSSplicePlates);
    platform::Surface& area = brace::KesBrace().Resim;
    for (auto _ : state) {
        area.Cls();
        for (int m = 3; m <= 6; ++m)
            Draw(m);
        benchmark::DoNotOptimize(brace::BraceStubLength.data());
    }
    // What one pass draws, so that a pass that draws nothing shows.
    const auto& canvas = dynamic_cast<const platform::RecordingCanvas&>(area.GetCanvas());
    state.counters["elements"] = static_cast<double>(canvas.Primitives().size());
}

BENCHMARK_TEMPLATE(BM_BraceEndViews, brace::DrawWTBrace)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BraceEndViews, brace::DrawAngleBrace)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BraceEndViews, brace::DrawDoubleAngleBrace)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BraceEndViews, brace::DrawHSSBrace)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BraceEndViews, brace::DrawHSSSplicePlates)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BraceEndViews, brace::DrawChannelBrace)
    ->Arg(5)
    ->Unit(benchmark::kMicrosecond);

} // namespace
