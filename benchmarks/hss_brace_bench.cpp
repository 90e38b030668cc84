// Time of the HSS brace connection designs with their report sections: an
// HSS6X6X1/2 slotted over its gusset, and the same brace joined by a splice
// plate (welds, bolt group, plate thickness with the buckling loop).
#include "brace/braceconn/hss_brace.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "windows/report.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// An HSS6X6X1/2 A500-B upper right brace, T = C = 150 kips, a 1/2 in. A36
/// gusset; with `splice` an A36 splice plate, 7/8 in. A325-N bolts and a
/// 2 in. gap.
void OneHSSBrace(bool splice) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-hss-brace";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    brace::UnitConversions();
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        brace::AnglesAndPlates().ComponentList.AddItem(name);
    const int m = 3;
    brace::member[m].Section = "HSS6X6X1/2";
    brace::member[m].Material = "A500-B";
    brace::member[m].Angle = 45;
    brace::member[m].Fy = 46;
    brace::member[m].Fu = 58;
    brace::SectionRecord& s = brace::MemberSection[m];
    s.Name = "HSS6X6X1/2";
    s.A = 9.74f;
    s.d = s.BF = 6;
    s.tf = s.tw = 0.465f;
    brace::SectionType[m] = 4;
    brace::MemberForces[m].Tension = brace::MemberForces[m].Compression = 150;
    brace::GussetRecord& g = brace::GussetData[m];
    g.Thickness = 0.5f;
    g.WpToGap = 20;
    g.Material = "A36";
    g.Fy = 36;
    g.Fu = 58;
    brace::WebPlateRecord& p = brace::WebPlateData[m];
    p.Material = "A36";
    p.Fy = 36;
    p.Fu = 58;
    p.WebSideHoleAlong = p.WebSideHoleAcross = p.GussetSideHoleAlong = p.GussetSideHoleAcross =
        0.9375f;
    brace::ElectrodeStrength = 70;
    if (!splice) return;
    brace::HSSSplicePlateOn[m] = -1;
    g.BraceGap = 2;
    g.BoltEdgeDistance = 1.5f;
    brace::BoltRecord& b = brace::ConnectionBolts[7];
    b.Diameter = 0.875f;
    b.ConnectionType = "N ";
    b.HoleType = "STD ";
    b.ShearStrength = 21.65f;
    b.MinEdge = 1.25f;
    b.SpacingLong = b.SpacingTrans = 3;
    b.EdgeLongMember = b.EdgeLongGusset = 1.5f;
}

void Reported(benchmark::State& state, bool splice) {
    OneHSSBrace(splice);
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
        brace::DesignHSSBrace(3);
        benchmark::DoNotOptimize(brace::BraceWelds[3].WeldLength);
    }
    brace::ReportOn = 0;
    platform::Close(brace::kReportChannel);
}

void BM_SlottedHSSBraceReported(benchmark::State& state) {
    Reported(state, false);
}
BENCHMARK(BM_SlottedHSSBraceReported)->Unit(benchmark::kMicrosecond);

void BM_HSSSplicePlateReported(benchmark::State& state) {
    Reported(state, true);
}
BENCHMARK(BM_HSSSplicePlateReported)->Unit(benchmark::kMicrosecond);

} // namespace
