// Time of a single or double angle brace's connection design with its report
// section written: welded and bolted, one angle and a pair, on a 1/2 in. A36
// gusset with E70 welds or 3/4 in. A325-N bolts.
#include "brace/braceconn/angle_brace.h"
#include "brace/braceconn/double_angle_brace.h"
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

struct AngleCase {
    bool pair, bolted;
    const char* name;
    float d, bf, k, Fy, Fu, T, C;
};

/// The upper right brace of each case at 45 degrees.
void AngleBrace(const AngleCase& c) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-angle-brace";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC13";
    brace::UnitConversions();
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        brace::AnglesAndPlates().ComponentList.AddItem(name);
    const int m = 3;
    brace::member[m].Section = c.name;
    brace::member[m].Material = "A36";
    brace::member[m].Angle = 45;
    brace::member[m].Fy = c.Fy;
    brace::member[m].Fu = c.Fu;
    brace::member[m].WebOrientation = platform::Variant{std::string("In Plane")};
    brace::SectionType[m] = c.pair ? 3 : 2;
    brace::SectionRecord& s = brace::MemberSection[m];
    s.Name = c.name, s.d = c.d, s.BF = c.bf, s.tf = 0.375f, s.k_Detailing = c.k;
    brace::MemberForces[m].Tension = c.T;
    brace::MemberForces[m].Compression = c.C;
    brace::MemberForces[m].GoverningForce = c.T > c.C ? c.T : c.C;
    brace::BraceEndConnection[m] = c.bolted ? "Bolted" : "Welded";
    brace::BraceBoltLines[m] = 1;
    brace::BoltRecord& b = brace::BraceBolts[m];
    b.Diameter = 0.75f;
    b.ConnectionType = "N ";
    b.HoleType = "STD ";
    b.SpacingLong = 3;
    b.EdgeLongMember = b.EdgeLongGusset = 1.5f;
    b.MinEdgeRolled = 1;
    b.MinEdge = 1.25f;
    b.ShearStrength = 15.9f;
    brace::BraceSideHoles[m].WebHoleAlong = brace::BraceSideHoles[m].WebHoleAcross = 0.8125f;
    brace::GussetRecord& g = brace::GussetData[m];
    g.Thickness = 0.5f;
    g.WpToGap = 20;
    g.Material = "A36";
    g.Fy = 36;
    g.Fu = 58;
    g.BoltEdgeDistance = 1.5f;
    g.BraceHoleAlong = g.BraceHoleAcross = 0.8125f;
    brace::ElectrodeStrength = 70;
}

void Reported(benchmark::State& state, const AngleCase& c) {
    AngleBrace(c);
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
        if (c.pair)
            brace::DesignDoubleAngleBrace(3);
        else
            brace::DesignAngleBrace(3);
        benchmark::DoNotOptimize(brace::GussetData[3].BraceGap);
    }
    brace::ReportOn = 0;
    platform::Close(brace::kReportChannel);
}

void BM_WeldedAngleBraceReported(benchmark::State& state) {
    Reported(state, {false, false, "L5X3-1/2X3/8", 5, 3.5f, 0.875f, 36, 58, 80, 0});
}
void BM_BoltedAngleBraceReported(benchmark::State& state) {
    Reported(state, {false, true, "L4X4X3/8", 4, 4, 0.75f, 36, 58, 60, 45});
}
void BM_WeldedDoubleAngleBraceReported(benchmark::State& state) {
    Reported(state, {true, false, "2L4X4X3/8", 4, 4, 0.75f, 36, 58, 150, 0});
}
void BM_BoltedDoubleAngleBraceReported(benchmark::State& state) {
    Reported(state, {true, true, "2L4X4X3/8", 4, 4, 0.75f, 50, 65, 250, 0});
}
BENCHMARK(BM_WeldedAngleBraceReported)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoltedAngleBraceReported)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeldedDoubleAngleBraceReported)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoltedDoubleAngleBraceReported)->Unit(benchmark::kMicrosecond);

} // namespace
