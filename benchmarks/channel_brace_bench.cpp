// Time of a channel brace's connection design, bolted (double channel) and
// welded (single channel), silent and with its report section written, and
// of the critical compressive stress of a brace of each section family.
#include "brace/braceconn/brace_critical_stress.h"
#include "brace/braceconn/channel_brace.h"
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
#include "windows/report.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void Start() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-channel-brace";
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
}

/// A 2C10X20 (or C10X20) A36 upper right brace at 45 degrees, T 450 and C
/// 300 kips, on a 1/2 in. A36 gusset: 3/4 in. A325-N bolts at 3 in., or welds.
void ChannelBrace(bool bolted) {
    Start();
    const int m = 3;
    brace::member[m].Section = bolted ? "2C10X20" : "C10X20";
    brace::member[m].Material = "A36";
    brace::member[m].Angle = 45;
    brace::member[m].Fy = 36;
    brace::member[m].Fu = 58;
    brace::SectionType[m] = bolted ? 6 : 5;
    brace::SectionRecord& s = brace::MemberSection[m];
    s.Name = "C10X20";
    s.A = 5.87f, s.d = 10, s.tw = 0.379f, s.BF = 2.74f, s.tf = 0.436f, s.T = 8;
    s.k_Design = s.k_Detailing = 1;
    brace::MemberForces[m].Tension = 450;
    brace::MemberForces[m].Compression = 300;
    brace::BraceEndConnection[m] = bolted ? "Bolted" : "Welded";
    brace::BoltRecord& b = brace::BraceBolts[m];
    b.Diameter = 0.75f;
    b.ConnectionType = "N ";
    b.HoleType = "STD ";
    b.SpacingLong = b.SpacingTrans = 3;
    b.EdgeLongMember = b.EdgeTransMember = b.EdgeLongGusset = b.EdgeTransGusset = 1.5f;
    b.ShearStrength = 15.9f;
    brace::BraceBoltLines[m] = 2;
    brace::BraceSideHoles[m].WebHoleAlong = brace::BraceSideHoles[m].WebHoleAcross = 0.8125f;
    brace::GussetRecord& g = brace::GussetData[m];
    g.Thickness = 0.5f;
    g.BraceGap = -1;
    g.WpToGap = 20;
    g.Material = "A36";
    g.Fy = 36;
    g.Fu = 58;
    g.BoltEdgeDistance = g.TransverseEdgeDistance = 1.5f;
    g.BraceHoleAlong = g.BraceHoleAcross = 0.8125f;
}

void Silent(benchmark::State& state, bool bolted) {
    ChannelBrace(bolted);
    for (auto _ : state) {
        brace::DesignChannelBrace(3);
        benchmark::DoNotOptimize(brace::GussetData[3].BraceGap);
    }
}

void Reported(benchmark::State& state, bool bolted) {
    ChannelBrace(bolted);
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
        brace::DesignChannelBrace(3);
    }
    brace::ReportOn = 0;
    platform::Close(brace::kReportChannel);
}

void BM_BoltedChannelSilent(benchmark::State& state) {
    Silent(state, true);
}
void BM_BoltedChannelReported(benchmark::State& state) {
    Reported(state, true);
}
void BM_WeldedChannelSilent(benchmark::State& state) {
    Silent(state, false);
}
void BM_WeldedChannelReported(benchmark::State& state) {
    Reported(state, false);
}
BENCHMARK(BM_BoltedChannelSilent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoltedChannelReported)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeldedChannelSilent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeldedChannelReported)->Unit(benchmark::kMicrosecond);

/// Critical stress of one brace of the family state.range(0), 12 ft long.
void BM_CriticalStress(benchmark::State& state) {
    Start();
    struct Shape {
        const char* name;
        float A, d, bf, tf, tw, kdes, Fy;
    };
    // W, WT, L, 2L, HSS (slender, for the effective-width loop), C, 2C.
    const Shape shapes[] = {{"W10X33", 9.71f, 9.73f, 7.96f, 0.435f, 0.29f, 0.935f, 50},
                            {"WT7X45", 13.2f, 7.01f, 14.5f, 0.71f, 0.44f, 1.31f, 50},
                            {"L6X4X5/16", 3.03f, 6, 4, 0.3125f, 0.3125f, 0.813f, 36},
                            {"2L4X4X1/2", 7.5f, 4, 4, 0.5f, 0.5f, 0.875f, 36},
                            {"HSS12X12X3/16", 7.78f, 12, 12, 0.174f, 0.174f, 0, 46},
                            {"C10X20", 5.87f, 10, 2.74f, 0.436f, 0.379f, 1, 36},
                            {"2C10X20", 5.87f, 10, 2.74f, 0.436f, 0.379f, 1, 36}};
    const auto family = static_cast<int16_t>(state.range(0));
    const Shape& sh = shapes[family];
    brace::SectionType[3] = family;
    brace::SectionRecord& s = brace::MemberSection[3];
    s.Name = sh.name;
    s.A = sh.A, s.d = sh.d, s.BF = sh.bf, s.tf = sh.tf, s.tw = sh.tw, s.k_Design = sh.kdes;
    brace::member[3].Section = sh.name;
    brace::member[3].Fy = sh.Fy;
    brace::member[3].WebOrientation.value = std::string("In Plane");
    brace::MemberForces[3].UnbracedLength = 12;
    brace::GussetData[3].Thickness = 0.375f;
    for (auto _ : state)
        benchmark::DoNotOptimize(brace::BraceCriticalStress(3));
}
BENCHMARK(BM_CriticalStress)->DenseRange(0, 6)->Unit(benchmark::kNanosecond);

} // namespace
