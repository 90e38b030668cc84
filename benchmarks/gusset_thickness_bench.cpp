// Time of the gusset thickness design of four braces with the report written:
// W braces on claw angles (the trial loop from 3/8 in.) and welded WT braces
// lapping their gussets (the weld passes and Whitmore trials).
#include "brace/gusset/gusset_thickness.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path Home() {
    return std::filesystem::temp_directory_path() / "kestrum-bench-gusset-thickness";
}

void Joint() {
    std::filesystem::create_directories(Home());
    setenv("KESTRUM_HOME", Home().c_str(), 1);
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    brace::UnitConversions();
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    brace::member[0].WebOrientation.value = std::string("In Plane");
    auto& list = brace::AnglesAndPlates().ComponentList;
    list.Clear();
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        list.AddItem(name);
}

/// Braces 3..6: W12X53 on claw angles, 3 bolts of 7/8 in. a flange, A36
/// gussets; T 250 and C 200 need 9/16 in.
void WBraces() {
    Joint();
    const float angles[] = {45, 315, 135, 225};
    for (int m = 3; m <= 6; ++m) {
        brace::member[m].Angle = angles[m - 3];
        brace::MemberSection[m].d = 12.1f;
        brace::SectionType[m] = 0;
        brace::BraceEndConnection[m] = "Bolted";
        brace::ClawAnglesOn[m] = -1;
        for (int record : {9 + 6 * (m - 3), 11 + 6 * (m - 3)}) {
            brace::BoltRecord& b = brace::ConnectionBolts[record];
            b.Count = 3;
            b.Diameter = 0.875f;
            b.HoleType = "STD ";
            b.SpacingLong = 3;
            b.EdgeLongGusset = 1.5f;
        }
        brace::ClawAngleData[m].ShortLeg = brace::ClawAngleData[m].LongLeg = 4;
        brace::ClawAngleData[m].OslLeg = 4;
        brace::GussetRecord& g = brace::GussetData[m];
        g.Fy = 36;
        g.Fu = 58;
        g.ClawHoleAlong = g.ClawHoleAcross = 0.9375f;
        g.BraceGap = 0.5f;
        brace::MemberForces[m].Tension = 250;
        brace::MemberForces[m].Compression = 200;
        brace::MemberForces[m].FlangeTension = 125;
    }
}

/// Braces 3..6: WT8X28.5 welded with 1/4 in. welds 10 in. long.
void LappedBraces() {
    Joint();
    const float angles[] = {45, 315, 135, 225};
    for (int m = 3; m <= 6; ++m) {
        brace::member[m].Angle = angles[m - 3];
        brace::MemberSection[m].d = 8.22f;
        brace::MemberSection[m].BF = 7.12f;
        brace::SectionType[m] = 1;
        brace::BraceEndConnection[m] = "Welded";
        brace::BraceWelds[m].WeldSize = 0.25f;
        brace::BraceWelds[m].WeldLength = 10;
        brace::GussetRecord& g = brace::GussetData[m];
        g.Fy = 36;
        g.Fu = 58;
        g.BraceGap = -10;
        brace::MemberForces[m].Tension = 200;
        brace::MemberForces[m].Compression = 150;
    }
}

void DesignFourWithReport(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        for (int m = 3; m <= 6; ++m)
            brace::GussetData[m].Thickness = 0.375f;
        brace::OpenReportFile();
        brace::ReportOn = -1;
        state.ResumeTiming();
        for (int m = 3; m <= 6; ++m)
            benchmark::DoNotOptimize(brace::DesignGussetThickness(m));
        state.PauseTiming();
        brace::ReportOn = 0;
        platform::Close(brace::kReportChannel);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(Home());
}

void BM_WBraceGussetsWithReport(benchmark::State& state) {
    WBraces();
    DesignFourWithReport(state);
}
BENCHMARK(BM_WBraceGussetsWithReport)->Unit(benchmark::kMicrosecond);

void BM_LappedGussetsWithReport(benchmark::State& state) {
    LappedBraces();
    DesignFourWithReport(state);
}
BENCHMARK(BM_LappedGussetsWithReport)->Unit(benchmark::kMicrosecond);

} // namespace
