// Time of one report run of a whole joint: a W14X90 column, two W18X50 beams
// on clip angles and four HSS6X6X.500 braces welded to their gussets, the
// gussets welded to the column; the basic design data and the design run
// with the report on, into the report file; and the same joint designed
// silently, as every edit redesigns it.
#include "brace/design/design_driver.h"
#include "brace/design/install.h"
#include "brace/design/report_run.h"
#include "brace/interfaces/install.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "windows/report.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

void Section(int m, const char* name, float A, float d, float bf, float tf, float tw, float k) {
    brace::member[m].Section = name;
    brace::SectionRecord& s = brace::MemberSection[m];
    s.Name = name;
    s.A = A, s.d = d, s.BF = bf, s.tf = tf, s.tw = tw, s.k_Design = k, s.k_Detailing = k + 0.25f;
}

void FourBraceJoint() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-brace-design-run";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    using namespace brace;
    InstallBraceInterfaces();
    InstallBraceDesign();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    UnitConversions();
    Pi = 3.14159265f;
    DegToRad = Pi / 180;
    ViewLeft = -80, ViewRight = 80, ViewBottom = -60, ViewTop = 60;
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        AnglesAndPlates().ComponentList.AddItem(name);
    member[0].WebOrientation.value = std::string("In Plane");
    Section(0, "W14X90", 26.5f, 14, 14.5f, 0.71f, 0.44f, 1.31f);
    member[0].Fy = 50, member[0].Fu = 65;
    for (int b = 1; b <= 2; ++b) {
        Section(b, "W18X50", 14.7f, 18, 7.5f, 0.57f, 0.355f, 0.972f);
        member[b].Fy = 50, member[b].Fu = 65;
        member[b].ShearForce = 40;
        ColumnConnectionType[b] = "Clip Angles";
        BeamEndSetback[b] = 0.5f;
        BoltRecord& bolts = ConnectionBolts[b];
        bolts.Diameter = 0.75f;
        bolts.SpacingLong = 3, bolts.EdgeLongMember = bolts.EdgeLongGusset = 1.25f;
        bolts.ConnectionType = "N ";
        bolts.HoleType = "STD ";
        bolts.Grade = "A325";
    }
    const float angles[] = {45, 315, 135, 225};
    for (int m = 3; m <= 6; ++m) {
        Section(m, "HSS6X6X.500", 9.74f, 6, 6, 0.465f, 0.465f, 0);
        SectionType[m] = 4;
        member[m].Angle = angles[m - 3];
        member[m].Fy = 46, member[m].Fu = 58;
        member[m].Slope = "12/12";
        MemberForces[m].UnbracedLength = 15;
        MemberForces[m].Tension = 150;
        MemberForces[m].Compression = 120;
        ColumnConnectionType[m] = "Direct Welding";
        BraceEndConnection[m] = "Welded";
        WeldedToColumn[m] = -1;
        WeldedToBeam[m] = -1;
        GussetRecord& g = GussetData[m];
        g.Material = "A36", g.Fy = 36, g.Fu = 58;
        g.Thickness = 0.5f, g.WpToGap = 18, g.BraceGap = 0.5f, g.ColumnSetback = 0.5f;
        BraceWelds[m].WeldLength = 10;
        BraceWelds[m].WeldSize = 0.3125f;
    }
    GussetSupportName = "Beam";
    OutputDevice = "Interface"; // no viewer
    RedesignAndDrawHook = [] { DesignBraceConnection(); };
}

void BM_FourBraceJointReportRun(benchmark::State& state) {
    FourBraceJoint();
    int64_t failures = 0;
    std::string failure;
    for (auto _ : state) {
        brace::ReportStale = -1;
        brace::HeadingCount = 0;
        brace::NGCount = 0;
        Report().HeadingList.Clear();
        try {
            brace::CalculationReport();
        } catch (const std::exception& e) {
            ++failures;
            failure = e.what();
        }
        benchmark::DoNotOptimize(brace::ReportLineCount);
    }
    state.counters["lines"] = brace::ReportLineCount;
    state.counters["failures"] = static_cast<double>(failures);
    state.SetLabel(failure);
    platform::CloseAll();
}
BENCHMARK(BM_FourBraceJointReportRun)->Unit(benchmark::kMicrosecond);

/// The same joint designed without the report, as every edit redesigns it.
void BM_FourBraceJointSilentDesign(benchmark::State& state) {
    FourBraceJoint();
    for (auto _ : state) {
        brace::DesignBraceConnection();
        benchmark::DoNotOptimize(brace::GussetData[3].Thickness);
    }
}
BENCHMARK(BM_FourBraceJointSilentDesign)->Unit(benchmark::kMicrosecond);

} // namespace
