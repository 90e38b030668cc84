// Time of the brace-to-gusset design of one W brace joined by claw angles
// and web splice plates: the force split, the bolt counts and check loop,
// the angle search in the table the build makes, the plates and the brace
// check, silent and with the report sections written.
#include "brace/braceconn/brace_to_gusset.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/model/section_tables.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "windows/report.h"
#include "windows/spec_and_us_or_metric.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

brace::BoltRecord Bolt() {
    brace::BoltRecord b;
    b.Diameter = 0.75f;
    b.ConnectionType = "N ";
    b.HoleType = "STD ";
    b.SpacingLong = b.SpacingTrans = 3;
    b.EdgeLongMember = b.EdgeTransMember = b.EdgeLongGusset = b.EdgeTransGusset = 1.5f;
    b.ShearStrength = 15.9f;
    return b;
}

/// A W12X53 A992 upper right brace, T 250 and C 200 kips, 3/4 in. A325-N
/// bolts, a 3/8 in. A36 gusset with a 0.5 in. gap.
void OneWBrace() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-w-brace";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    brace::UnitConversions();
    for (int16_t i = 0; i < 4; ++i)
        SpecAndUSorMetric().ShapeSelection(i).SetValue(i == 0 ? platform::kChecked
                                                              : platform::kUnchecked);
    brace::FillBraceShapeTables();
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        brace::AnglesAndPlates().ComponentList.AddItem(name);
    const int m = 3;
    brace::member[m].Section = "W12X53";
    brace::member[m].Angle = 45;
    brace::member[m].Fy = 50;
    brace::member[m].Fu = 65;
    for (int i = 1; i <= brace::IShapeCount; ++i)
        if (brace::IShapeTable[i].Name == "W12X53") brace::MemberSection[m] = brace::IShapeTable[i];
    brace::FlangeGage[m] = 5.5f;
    brace::MemberForces[m].Tension = 250;
    brace::MemberForces[m].Compression = 200;
    brace::ClawAnglesOn[m] = brace::WebPlatesOn[m] = -1;
    brace::GussetRecord& g = brace::GussetData[m];
    g.Thickness = 0.375f;
    g.BraceGap = 0.5f;
    g.WpToGap = 20;
    g.Material = "A36";
    g.Fy = 36;
    g.Fu = 58;
    brace::ClawAngleRecord& c = brace::ClawAngleData[m];
    c.Fy = brace::WebPlateData[m].Fy = 36;
    c.Fu = brace::WebPlateData[m].Fu = 58;
    c.BraceLegHoleAlong = c.BraceLegHoleAcross = c.GussetLegHoleAlong = c.GussetLegHoleAcross =
        0.8125f;
    brace::WebPlateRecord& p = brace::WebPlateData[m];
    p.WebSideHoleAlong = p.WebSideHoleAcross = p.GussetSideHoleAlong = p.GussetSideHoleAcross =
        0.8125f;
    brace::BraceSideHoleRecord& h = brace::BraceSideHoles[m];
    h.FlangeHoleAlong = h.FlangeHoleAcross = h.WebHoleAlong = h.WebHoleAcross = 0.8125f;
    for (int k = 7; k <= 12; ++k)
        brace::ConnectionBolts[k] = Bolt();
}

void BM_WBraceToGussetSilent(benchmark::State& state) {
    OneWBrace();
    for (auto _ : state) {
        brace::DesignBracetoGusset(3);
        benchmark::DoNotOptimize(brace::WebPlateData[3].Thickness);
    }
}
BENCHMARK(BM_WBraceToGussetSilent)->Unit(benchmark::kMicrosecond);

void BM_WBraceToGussetReported(benchmark::State& state) {
    OneWBrace();
    brace::OpenReportFile();
    brace::ReportOn = -1;
    int runs = 0;
    for (auto _ : state) {
        // A fresh report now and then, as each report run starts one: the
        // line counter is 16-bit and the heading list would grow without end.
        if (++runs % 20 == 0) {
            state.PauseTiming();
            brace::ReportOn = 0;
            brace::OpenReportFile();
            brace::HeadingCount = 0;
            Report().HeadingList.Clear();
            brace::ReportOn = -1;
            state.ResumeTiming();
        }
        brace::DesignBracetoGusset(3);
    }
    brace::ReportOn = 0;
    platform::Close(brace::kReportChannel);
}
BENCHMARK(BM_WBraceToGussetReported)->Unit(benchmark::kMicrosecond);

} // namespace
