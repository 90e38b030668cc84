// Time of a WT brace's connection design with its report section written:
// bolted through the flange (one line each side) and welded along both
// flange edges.
#include "brace/braceconn/wt_brace.h"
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

/// A WT7X26.5 A992 upper right brace at 45 degrees, T 200 and C 150 kips,
/// on a 3/4 in. A36 gusset: 7/8 in. A325-N bolts at 3 in., or E70 welds.
void WTBrace(bool bolted) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-wt-brace";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC13";
    brace::UnitConversions();
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        brace::AnglesAndPlates().ComponentList.AddItem(name);
    const int m = 3;
    brace::member[m].Section = "WT7X26.5";
    brace::member[m].Material = "A992";
    brace::member[m].Angle = 45;
    brace::member[m].Fy = 50;
    brace::member[m].Fu = 65;
    brace::SectionType[m] = 1;
    brace::SectionRecord& s = brace::MemberSection[m];
    s.A = 7.8f, s.d = 6.96f, s.BF = 8.06f, s.tf = 0.66f, s.tw = 0.37f, s.k_Detailing = 1.5f;
    s.Gage = 5.5f;
    brace::FlangeGage[m] = 5.5f;
    brace::MemberForces[m].Tension = 200;
    brace::MemberForces[m].Compression = 150;
    brace::MemberForces[m].GoverningForce = 200;
    brace::BraceEndConnection[m] = bolted ? "Bolted" : "Welded";
    brace::BoltRecord& b = brace::BraceBolts[m];
    b.Diameter = 0.875f;
    b.ConnectionType = "N ";
    b.HoleType = "STD ";
    b.SpacingLong = 3;
    b.EdgeLongMember = b.EdgeLongGusset = 1.5f;
    b.MinEdgeRolled = 1.125f;
    b.MinEdge = 1.5f;
    b.ShearStrength = 21.65f;
    brace::BraceSideHoles[m].WebHoleAlong = brace::BraceSideHoles[m].WebHoleAcross = 0.9375f;
    brace::GussetRecord& g = brace::GussetData[m];
    g.Thickness = 0.75f;
    g.WpToGap = 20;
    g.Material = "A36";
    g.Fy = 36;
    g.Fu = 58;
    g.BoltEdgeDistance = 1.5f;
    g.BraceHoleAlong = g.BraceHoleAcross = 0.9375f;
    brace::ElectrodeStrength = 70;
}

void Reported(benchmark::State& state, bool bolted) {
    WTBrace(bolted);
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
        brace::DesignWTBrace(3);
        benchmark::DoNotOptimize(brace::GussetData[3].BraceGap);
    }
    brace::ReportOn = 0;
    platform::Close(brace::kReportChannel);
}

void BM_BoltedWTBraceReported(benchmark::State& state) {
    Reported(state, true);
}
void BM_WeldedWTBraceReported(benchmark::State& state) {
    Reported(state, false);
}
BENCHMARK(BM_BoltedWTBraceReported)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeldedWTBraceReported)->Unit(benchmark::kMicrosecond);

} // namespace
