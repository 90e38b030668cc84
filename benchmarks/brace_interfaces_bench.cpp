// Time of the gusset tear-out check with its report section written, and of
// the silent clip angle leg sizing.
// Also a whole beam-column joint's column interfaces with their report, the
// fabricated tee designed with its report section, the single plate
// designed with its report section, and the silent four-line bolt search.
#include "brace/interfaces/beam_to_column.h"
#include "brace/interfaces/clip_angles.h"
#include "brace/interfaces/connector_forces.h"
#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/end_plate.h"
#include "brace/interfaces/fabricated_tee.h"
#include "brace/interfaces/gusset_to_beam.h"
#include "brace/interfaces/gusset_to_column.h"
#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/single_plate.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void WeldedClipAngleGusset() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-brace-interfaces";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    brace::UnitConversions();
    brace::DegToRad = 3.14159265f / 180;
    brace::member[3].Section = "W8X31";
    brace::ColumnConnectionType[3] = "Clip Angles";
    brace::GussetData[3].Thickness = 0.5f;
    brace::GussetData[3].Fy = 36;
    brace::GussetData[3].Fu = 58;
    brace::GussetData[3].ColumnSide = 18;
    brace::GussetData[3].ColumnSetback = 0.5f;
    brace::ContinuousClipAngles = -1;
    brace::ClipAngles[3].LongLeg = brace::ClipAngles[3].ShortLeg = brace::ClipAngles[3].OslLeg = 4;
    brace::ClipAngles[3].Length = 12;
    brace::GeomPointY[25] = 9;
    brace::GeomPointY[29] = 27;
    brace::GeomPointY[97] = 12;
    brace::GeomPointY[100] = 24;
}

void BM_GussetTearoutReport(benchmark::State& state) {
    WeldedClipAngleGusset();
    brace::OpenReportFile();
    for (auto _ : state) {
        // A fresh file now and then, outside the timing, keeps the line
        // counters in range.
        if (brace::ReportLineCount > 20000) {
            state.PauseTiming();
            brace::OpenReportFile();
            brace::HeadingCount = 0;
            state.ResumeTiming();
        }
        brace::ReportOn = -1;
        brace::GussetTearout(3, 40, 20, 0, 44.721f);
        brace::ReportOn = 0;
        benchmark::DoNotOptimize(brace::GussetData[3].Thickness);
    }
    platform::CloseAll();
}
BENCHMARK(BM_GussetTearoutReport)->Unit(benchmark::kMicrosecond);

void BM_AngleLegTearoutSilent(benchmark::State& state) {
    WeldedClipAngleGusset();
    for (auto _ : state) {
        float t = brace::AngleLegTearout(40, 80, 0.375f, 11.5f, 1.25f, 0, 4, 1, 0.8125f, 0.8125f,
                                         36, 58, 4, 2.5f);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_AngleLegTearoutSilent)->Unit(benchmark::kMicrosecond);

/// Six members on a K joint (W18X50 beams, four braces at 45 degrees with
/// their interface forces) and a V joint of braces 3 and 5 on one gusset.
void ConnectorAndBeamWeldJoint() {
    WeldedClipAngleGusset();
    brace::member[1].Section = brace::member[2].Section = "W18X50";
    const float angles[] = {45, -45, 135, 225};
    for (int m = 3; m <= 6; ++m) {
        brace::member[m].Section = "WT8X28.5";
        brace::member[m].Angle = angles[m - 3];
        brace::MemberForces[m].Tension = 100;
        brace::MemberForces[m].Compression = 80;
        brace::ColumnConnectionType[m] = "Clip Angles";
        brace::WeldedToBasePlate[m] = -1;
        auto& f = brace::InterfaceForces[m];
        f[brace::kTensionCase] = {50, 40, 25, 40, 0, 0};
        f[brace::kCompressionCase] = {40, 32, 20, 32, 0, 0};
        brace::GussetData[m].Thickness = 0.5f;
        brace::GussetData[m].Fy = 36;
        brace::GussetData[m].Fu = 58;
        brace::GussetData[m].BeamSide = 20;
        brace::GussetData[m].ColumnSetback = 0.5f;
        brace::GussetData[m].Mb = 150;
    }
    brace::MemberSection[1].tf = brace::MemberSection[2].tf = 0.57f;
    brace::MemberSection[1].tw = 0.355f;
    brace::MemberSection[1].d = 18;
    brace::member[1].Fy = 50;
    brace::member[1].Fu = 65;
    brace::GeomPointY[25] = 10;
    brace::GeomPointX[26] = 15;
    brace::GeomPointX[36] = -15;
    brace::member[3].WorkPointX = -1;
    brace::member[5].WorkPointX = 1;
    brace::GussetSupportName = "Beam";
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        brace::AnglesAndPlates().ComponentList.AddItem(name);
}

void BM_ConnectorForcesAndBeamWeldsReport(benchmark::State& state) {
    ConnectorAndBeamWeldJoint();
    brace::OpenReportFile();
    for (auto _ : state) {
        if (brace::ReportLineCount > 20000) {
            state.PauseTiming();
            brace::OpenReportFile();
            brace::HeadingCount = 0;
            state.ResumeTiming();
        }
        brace::ReportOn = -1;
        for (int m = 1; m <= 6; ++m)
            brace::ConnectorForces(m);
        int m = 3;
        float t = 0.5f, hb = 120, vb = 60, wmax = 0, wreq = 0;
        bool print = true;
        brace::JointConfiguration = 0;
        brace::DesignGussettoBeam(m, t, hb, vb, wmax, print, wreq);
        brace::JointConfiguration = 1;
        m = 5;
        brace::DesignGussettoBeam(m, t, hb, vb, wmax, print, wreq);
        brace::ReportOn = 0;
        benchmark::DoNotOptimize(wreq);
    }
    platform::CloseAll();
}
BENCHMARK(BM_ConnectorForcesAndBeamWeldsReport)->Unit(benchmark::kMicrosecond);

/// Brace 3's 1/2 in. gusset, 24 in. on an HSS12X12X1/2 face in plane, on a
/// fabricated tee of A36 plates with 3/4 in. A325-N bolts at 3 in.; H 50,
/// V 95 kips; sized from nothing, as the design run's first call.
void TeeOnHssFace() {
    WeldedClipAngleGusset();
    brace::member[0].WebOrientation.value = std::string("In Plane");
    brace::MemberSection[0].BF = brace::MemberSection[0].d = 12;
    brace::MemberSection[0].tf = 0.465f;
    brace::ColumnConnectionType[3] = "Fabricated Tee";
    brace::GussetData[3].ColumnSide = 24;
    brace::GussetData[3].ColumnSetback = 0.5f;
    brace::FabricatedTeeRecord tee;
    tee.Fy = 36;
    tee.Fu = 58;
    tee.Eh2 = tee.Eh1 = tee.Ev1 = 1.5f;
    tee.Ev2 = 3;
    tee.StemHoleAlong = tee.StemHoleAcross = 0.8125f;
    tee.MemberHoleAlong = tee.MemberHoleAcross = 0.8125f;
    tee.Bolts = "3/4\" A325-N";
    brace::FabricatedTees[3] = tee;
    brace::BoltRecord& bolts = brace::ConnectionBolts[3];
    bolts.Diameter = 0.75f;
    bolts.ConnectionType = "N ";
    bolts.HoleType = "STD ";
    bolts.SpacingLong = bolts.SpacingTrans = 3;
    bolts.EdgeLongMember = 1.5f;
    bolts.ShearStrength = 15.9f;
    bolts.StdHole = 0.8125f;
    bolts.MinEdge = 1.25f;
    brace::ElectrodeStrength = 70;
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        brace::AnglesAndPlates().ComponentList.AddItem(name);
}

void BM_FabricatedTeeReport(benchmark::State& state) {
    TeeOnHssFace();
    const brace::FabricatedTeeRecord start = brace::FabricatedTees[3];
    const brace::BoltRecord bolts = brace::ConnectionBolts[3];
    brace::OpenReportFile();
    for (auto _ : state) {
        state.PauseTiming();
        if (brace::ReportLineCount > 20000) {
            brace::OpenReportFile();
            brace::HeadingCount = 0;
        }
        brace::FabricatedTees[3] = start;
        brace::ConnectionBolts[3] = bolts;
        brace::GussetData[3].ColumnSetback = 0.5f;
        state.ResumeTiming();
        brace::ReportOn = -1;
        brace::DesignFabricatedTee(3, 50, 40, 95, 0);
        brace::ReportOn = 0;
        benchmark::DoNotOptimize(brace::FabricatedTees[3].StemThickness);
    }
    platform::CloseAll();
}
BENCHMARK(BM_FabricatedTeeReport)->Unit(benchmark::kMicrosecond);

// The single plate of brace 3's gusset on a W14X90 flange.
void SinglePlateOnFlange() {
    WeldedClipAngleGusset();
    brace::ElectrodeStrength = 70;
    brace::Pi = 3.14159265f;
    brace::member[0].WebOrientation.value = std::string("In Plane");
    brace::member[0].Fu = 65;
    brace::MemberSection[0].tf = 0.71f;
    brace::ColumnConnectionType[3] = "Single Plate";
    brace::GussetData[3].ColumnSide = 24;
    brace::InterfaceForces[3][brace::kCompressionCase].Vc = 76;
    brace::SinglePlateRecord& p = brace::SinglePlates[3];
    p = {};
    p.Fy = 36;
    p.Fu = 58;
    p.TopDistance = 3;
    p.MemberEdgeDistance = p.VerticalEdgeDistance = p.HorizontalEdgeDistance = 1.5f;
    p.MemberHoleAcross = p.MemberHoleAlong = p.PlateHoleAcross = p.PlateHoleAlong = 0.8125f;
    brace::BoltRecord& b = brace::ConnectionBolts[3];
    b = {};
    b.Diameter = 0.75f;
    b.ConnectionType = "N ";
    b.HoleType = "STD ";
    b.SpacingLong = b.SpacingTrans = 3;
    b.EdgeLongMember = 1.5f;
    b.ShearStrength = 15.9f;
    b.StdHole = 0.8125f;
    b.MinEdge = 1.25f;
}

void BM_SinglePlateReport(benchmark::State& state) {
    SinglePlateOnFlange();
    const brace::SinglePlateRecord start = brace::SinglePlates[3];
    brace::OpenReportFile();
    for (auto _ : state) {
        state.PauseTiming();
        if (brace::ReportLineCount > 20000) {
            brace::OpenReportFile();
            brace::HeadingCount = 0;
        }
        brace::SinglePlates[3] = start;
        state.ResumeTiming();
        float M = 0;
        brace::ReportOn = -1;
        brace::DesignSinglePlate(3, 50, 40, 95, M);
        brace::ReportOn = 0;
        benchmark::DoNotOptimize(brace::SinglePlates[3].Thickness);
    }
    platform::CloseAll();
}
BENCHMARK(BM_SinglePlateReport)->Unit(benchmark::kMicrosecond);

// A force no group carries: every pattern up to four lines of seven rows.
void BM_SinglePlateFourLineSearch(benchmark::State& state) {
    SinglePlateOnFlange();
    brace::BoltLineSearchInput in;
    in.nmin = 4;
    in.nmax = 7;
    in.gusset = true;
    in.firstLine = 2;
    in.sv = in.sh = 3;
    in.H = 500;
    in.V = 950;
    in.R = 1073.5f;
    in.Fv = 15.9f;
    for (auto _ : state) {
        const brace::BoltLineSearchResult r = brace::SearchBoltLines(in);
        benchmark::DoNotOptimize(r.C);
    }
}
BENCHMARK(BM_SinglePlateFourLineSearch)->Unit(benchmark::kMicrosecond);

// Clip angles of brace 3 on a W14X90 flange searched over a list of 40
// angles whose first 36 are too thin for the shear: the whole search, then
// the report of the angle found.
void ClipAnglesOnFlange(bool bolted) {
    WeldedClipAngleGusset();
    using namespace brace;
    auto& list = AnglesAndPlates().ComponentList;
    list.Clear();
    for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                             "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
        list.AddItem(name);
    CapacityAllowance = platform::Variant{1.02};
    member[0].WebOrientation.value = std::string("In Plane");
    member[0].Section = "W14X90";
    MemberSection[0].BF = 14.5f;
    MemberSection[0].tw = 0.44f;
    MemberSection[0].k1 = 1.0625f;
    MemberSection[0].T = 11.25f;
    MemberSection[0].Gage = 5.5f;
    UseColumnTableGage = -1;
    ContinuousClipAngles = 0;
    WeldedToBasePlate[3] = 0;
    AngleCount = 40;
    for (int i = 0; i <= AngleCount; ++i) {
        AngleRecord& a = AngleTable[i];
        a.Name = "L4X4";
        a.LongLeg = a.ShortLeg = 4;
        a.t = 0.1f + 0.01f * static_cast<float>(i);
        a.k = a.t + 0.375f;
    }
    ClipAngleOsl[3] = "Long Leg";
    ClipAnglesBoltedToGusset[3] = bolted ? -1 : 0;
    ClipRowsSpecified[3] = -1;
    ClipWeldSpecified[3] = -1;
    ClipWeldSize[3] = 0.25f;
    ClipAngles[3].HoleAlong = ClipAngles[3].HoleAcross = 13.0f / 16;
    ClipAngles[3].Fy = 36;
    ClipAngles[3].Fu = 58;
    BoltRecord& b = ConnectionBolts[3];
    b.SpacingLong = 3;
    b.EdgeLongMember = 1.25f;
    b.EdgeTransMember = 1.5f;
    b.Diameter = 0.75f;
    b.HoleType = "STD ";
    b.ShearStrength = 17.9f;
    b.MinEdge = 1.25f;
    b.MinEdgeRolled = 1;
    b.StdHole = 13.0f / 16;
    ConnectionBolts[33] = b;
    ClipGussetBolts[3] = "3/4 A325-N";
    SinglePlates[3].PlateHoleAlong = SinglePlates[3].PlateHoleAcross = 13.0f / 16;
    SinglePlates[3].MemberHoleAlong = SinglePlates[3].MemberHoleAcross = 13.0f / 16;
    ConnectorVerticalForce[3] = platform::Variant{190.0f};
    ConnectorHorizontalForce[3] = platform::Variant{10.0f};
    ConnectorTension[3] = 10;
}

void ClipAngleSearchWithReport(benchmark::State& state, bool bolted) {
    ClipAnglesOnFlange(bolted);
    brace::OpenReportFile();
    for (auto _ : state) {
        if (brace::ReportLineCount > 20000) {
            state.PauseTiming();
            brace::OpenReportFile();
            brace::HeadingCount = 0;
            state.ResumeTiming();
        }
        brace::ClipAngles[3].AngleIndex = 0;
        brace::ClipGussetGage[3] = 0;
        brace::ConnectionBolts[3].Rows = brace::ConnectionBolts[33].Rows = 4;
        int n = 4;
        brace::ReportOn = -1;
        brace::DesignClipAngleConnection(3, n, 29.82f);
        brace::ReportOn = 0;
        benchmark::DoNotOptimize(brace::ClipAngles[3].AngleIndex);
    }
    platform::CloseAll();
}

void BM_ClipAnglesBoltedSearchReport(benchmark::State& state) {
    ClipAngleSearchWithReport(state, true);
}
BENCHMARK(BM_ClipAnglesBoltedSearchReport)->Unit(benchmark::kMicrosecond);

void BM_ClipAnglesWeldedSearchReport(benchmark::State& state) {
    ClipAngleSearchWithReport(state, false);
}
BENCHMARK(BM_ClipAnglesWeldedSearchReport)->Unit(benchmark::kMicrosecond);

/// A beam-column joint: the right beam and braces 3, 4 on end plates, the
/// left beam and braces 5, 6 on clip angles, W14X90 column in plane.
void FourBraceJoint() {
    ClipAnglesOnFlange(false);
    using namespace brace;
    AiscEdition = "AISC13";
    member[0].Fy = 50;
    member[0].Fu = 65;
    MemberSection[0].tf = 0.71f;
    MemberSection[0].d = 14;
    const float angles[] = {45, 315, 135, 225};
    for (int m = 1; m <= 6; ++m) {
        const bool beam = m <= 2;
        member[m].Section = beam ? "W18X50" : "WT8X28.5";
        ColumnConnectionType[m] = (m == 1 || m == 3 || m == 4) ? "End Plate" : "Clip Angles";
        ConnectionBolts[m] = ConnectionBolts[3];
        ConnectionBolts[m].ConnectionType = "N ";
        ConnectionBolts[m].Grade = "A325";
        ConnectionBolts[m].Rows = 4;
        ConnectionBolts[30 + m] = ConnectionBolts[m];
        ClipAngles[m] = ClipAngles[3];
        ClipAngleOsl[m] = "Long Leg";
        ClipRowsSpecified[m] = -1;
        ClipWeldSpecified[m] = -1;
        ClipWeldSize[m] = 0.25f;
        EndPlateRecord& p = EndPlates[m];
        p.Fy = 36;
        p.Fu = 58;
        p.HoleAlong = p.HoleAcross = 13.0f / 16;
        p.Bolts = "3/4 A325-N";
        EndPlateRowsSpecified[m] = -1;
        if (beam) {
            SectionRecord& s = MemberSection[m];
            s.d = 18;
            s.tw = 0.355f;
            s.tf = 0.57f;
            s.T = 15.5f;
            s.k_Design = 0.967f;
            s.k_Detailing = 1.25f;
            member[m].Fy = 50;
            member[m].Fu = 65;
            member[m].ShearForce = 30;
            BeamEndSetback[m] = 0.5f;
            continue;
        }
        member[m].Angle = angles[m - 3];
        GussetRecord& g = GussetData[m];
        g = GussetData[3];
        g.Hc = 40;
        g.Vc = 60;
        g.Mc = 100;
        InterfaceForces[m][kTensionCase] = {60, 30, 40, 20, 100, 0};
        InterfaceForces[m][kCompressionCase] = {48, 24, 32, 16, 80, 0};
        WeldedToBasePlate[m] = -1;
    }
}

void BM_JointInterfacesReport(benchmark::State& state) {
    FourBraceJoint();
    brace::OpenReportFile();
    for (auto _ : state) {
        if (brace::ReportLineCount > 20000) {
            state.PauseTiming();
            brace::OpenReportFile();
            brace::HeadingCount = 0;
            state.ResumeTiming();
        }
        brace::ReportOn = -1;
        for (int m = 3; m <= 6; ++m)
            brace::DesignGussettoColumn(m);
        for (int m = 1; m <= 2; ++m)
            brace::DesignBeamtoColumn(m);
        brace::ReportOn = 0;
        benchmark::DoNotOptimize(brace::EndPlates[3].Thickness);
    }
    platform::CloseAll();
}
BENCHMARK(BM_JointInterfacesReport)->Unit(benchmark::kMicrosecond);

} // namespace
