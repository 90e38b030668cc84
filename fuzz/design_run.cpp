// The design run on fuzzed records: one of a few joints (welded and bolted
// beam splices, flange plates and a single plate at a column flange) as the
// windows leave it, then up to six of its numbers (members, bolt groups,
// plates, the electrode's Fexx) set to 0, -1, almost nothing, almost the
// largest Single, NaN, infinity or any float. The run must return; no report
// line holding a value that is not a number may say "(OK)"; and when every
// number given was finite, none that the run leaves in the records is not.
#include "fuzz/fuzz_support.h"

#include "design/design_driver.h"
#include "kernel/bolt_rules.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "model/shape_tables.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every Single of a record, in its field order.
struct FloatCollector {
    std::vector<float*>& out;
    void operator()(float& v) { out.push_back(&v); }
    template <std::size_t N> void operator()(std::array<float, N>& values) {
        for (float& v : values)
            out.push_back(&v);
    }
    template <class T> void operator()(T&&) {}
};

template <class R> std::vector<float*> FloatsOf(R& record) {
    std::vector<float*> floats;
    FloatCollector collect{floats};
    R::Fields(record, collect);
    return floats;
}

// The records a fuzz edit may change, which are also those checked after
// the run, with the working records the designers write.
std::vector<float*> EditableNumbers() {
    std::vector<float*> all;
    const auto add = [&all](auto&... records) {
        (
            [&all](auto& r) {
                const std::vector<float*> f = FloatsOf(r);
                all.insert(all.end(), f.begin(), f.end());
            }(records),
            ...);
    };
    add(RBeam, LBeam, Column);
    add(RSpliceTopPlate, RSpliceBotPlate, LSpliceTopPlate, LSpliceBotPlate, RTopPlate, RBotPlate,
        RWebPlate);
    add(RSpliceTopBolts, RSpliceBotBolts, LSpliceTopBolts, LSpliceBotBolts, RTopPlateBolts,
        RBotPlateBolts, RShearPlateBolts);
    all.push_back(&Fexx);
    return all;
}

std::vector<float*> CheckedNumbers() {
    std::vector<float*> all = EditableNumbers();
    const auto add = [&all](auto&... records) {
        (
            [&all](auto& r) {
                const std::vector<float*> f = FloatsOf(r);
                all.insert(all.end(), f.begin(), f.end());
            }(records),
            ...);
    };
    add(Beam, SpliceTopPlate, SpliceBotPlate, SpliceCheckPlate, TopPlate, BotPlate, WebPlate);
    add(SpliceTopBolts, SpliceBotBolts, TopPlateBolts, BotPlateBolts, ShearPlateBolts);
    for (float* v : {&WeldedLength, &SpliceCheckValue, &TopPlateWs, &BotPlateWs, &TopPlateLw,
                     &BotPlateLw, &RTopPlateWs, &RBotPlateWs, &RTopPlateLw, &RBotPlateLw})
        all.push_back(v);
    return all;
}

// The section table, read once: the tables are only read by the design.
struct Tables {
    std::unique_ptr<std::array<ShapeData, IShapeCapacity + 1>> shapes;
    int16_t count = 0;
};

const Tables& SectionTables() {
    static const Tables tables = [] {
        Tables t;
        nIShapes = 0;
        ReadIShapeFile(platform::JoinPath(platform::DataFolder(), "ShpNew.dat"));
        t.shapes = std::make_unique<std::array<ShapeData, IShapeCapacity + 1>>(IShapes);
        t.count = nIShapes;
        return t;
    }();
    return tables;
}

void Section(MemberData& m, const std::string& name) {
    for (int16_t i = 1; i <= nIShapes; ++i) {
        const ShapeData& s = IShapes[i];
        if (s.Name != name) continue;
        m.Name = s.Name;
        m.A = s.A;
        m.d = s.d;
        m.tw = s.tw;
        m.BF = s.BF;
        m.tf = s.tf;
        m.k_Design = s.k_Design;
        m.k_Detailing = s.k_Detailing;
        m.k1 = s.k1;
        m.T = m.Tclear = s.T;
        m.Gage = s.Gage;
        m.g2 = s.g2;
        m.Sx = s.Sx;
        m.Zx = s.Zx;
        m.Material = "A992";
        m.Fy = 50;
        m.Fu = 65;
        return;
    }
    fuzz::Fail("a section of the joints is not in the table");
}

BoltData Bolts(float d, float spacing, float edgeLong, float edgeTrans) {
    CurrentBolt = BoltData{};
    CurrentBolt.Diameter = d;
    CurrentBolt.Grade = "A325";
    CurrentBolt.ConnectionType = "N ";
    CurrentBolt.HoleType = "STD ";
    CurrentBolt.SurfaceClass = "A";
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(d);
    BoltHoleSize();
    CurrentBolt.SpacingLong = CurrentBolt.SpacingTrans = spacing;
    CurrentBolt.EdgeLong = edgeLong;
    CurrentBolt.EdgeTrans = edgeTrans;
    return CurrentBolt;
}

void Plate(PlateData& p, const BoltData& bolts, const std::string& fastening) {
    p.Material = "A36";
    p.Fy = 36;
    p.Fu = 58;
    p.HoleLateral = p.HoleLongitudinal = bolts.StdHole;
    p.BoltedOrWelded = fastening;
    if (fastening == "Bolted") {
        p.BoltText = "7/8\"\u00D8 A325-N -STD ";
        p.BoltLines = 2;
        p.InnerGage = 4;
    }
}

/// Two W18X50 spliced with flange plates, 252 and 200 kip-ft.
void BeamSplice(const std::string& fastening) {
    ConnectionTypeCode = kBeamSplice;
    RMomentType = LMomentType = "Flange Plates";
    RShearType = LShearType = "Single Plate";
    const BoltData bolts = Bolts(0.875f, 3, 1.5f, 1.5f);
    for (const bool right : {true, false}) {
        MemberData& beam = right ? RBeam : LBeam;
        Section(beam, "W18X50");
        beam.M = (right ? 252.0f : 200.0f) * 12;
        beam.EndOffset = 0.5f;
        beam.ef = 1.5f;
        beam.MomentKind = "Flange Plates";
        beam.FlangeHoleTrans = beam.FlangeHoleLong = bolts.StdHole;
        Plate(right ? RSpliceTopPlate : LSpliceTopPlate, bolts, fastening);
        Plate(right ? RSpliceBotPlate : LSpliceBotPlate, bolts, fastening);
        (right ? RSpliceTopBolts : LSpliceTopBolts) = bolts;
        (right ? RSpliceBotBolts : LSpliceBotBolts) = bolts;
    }
}

/// A W18X50 on a W14X99 flange: flange plates for 252 kip-ft and a single
/// plate for 50 kips.
void FlangePlatesAndSinglePlate(const std::string& fastening) {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X99");
    Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.M = 252 * 12;
    RBeam.V = 50;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RBeam.Lh = 2.5f;
    RBeam.Lv = 3;
    RMomentType = "Flange Plates";
    RShearType = "Single Plate";
    RFlangePlatePR = -1;
    RTopPlateBolts = RBotPlateBolts = Bolts(0.875f, 3, 1.5f, 1.5f);
    Plate(RTopPlate, RTopPlateBolts, fastening);
    Plate(RBotPlate, RTopPlateBolts, fastening);
    RTopPlate.SupportWeldType = RBotPlate.SupportWeldType = "FF";
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RTopPlateBolts.StdHole;
    RShearPlateBolts = Bolts(0.75f, 3, 1.25f, 1.5f);
    Plate(RWebPlate, RShearPlateBolts, "Bolted");
    RWebPlate.BoltText = "3/4\"\u00D8 A325-N -STD ";
    RBeam.WebHoleVert = RBeam.WebHoleHoriz = RShearPlateBolts.StdHole;
    RWebPlateCount = 1;
}

float ValueOf(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return 0;
    case 1:
        return -1;
    case 2:
        return 1e-38f;
    case 3:
        return 3.4e38f;
    case 4:
        return std::numeric_limits<float>::quiet_NaN();
    case 5:
        return std::numeric_limits<float>::infinity();
    case 6:
        return -std::numeric_limits<float>::infinity();
    default:
        return in.ConsumeFloatingPoint<float>();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The tables the build makes, beside the program; the scratch folder
    // stays the user folder.
    ::unsetenv("KESTRUM_DATA");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    platform::ResetAllGlobals();
    platform::CloseAll();
    const Tables& tables = SectionTables();
    IShapes = *tables.shapes;
    nIShapes = tables.count;
    SessionNumber = "100";
    Spec = in.ConsumeBool() ? "ASD" : "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    Conversions();
    ElectrodeName = "E70XX";
    Fexx = 70;
    DesignMode = "Design";
    // A failure ends the run as in a batch: marked, nothing shown or closed.
    BatchMode = -1;
    InstallDesignDriver();
    DrawHook = [] {};

    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        BeamSplice("Welded");
        break;
    case 1:
        BeamSplice("Bolted");
        break;
    case 2:
        FlangePlatesAndSinglePlate("Welded");
        break;
    default:
        FlangePlatesAndSinglePlate("Bolted");
        break;
    }
    const std::vector<float*> editable = EditableNumbers();
    bool allFinite = true;
    const int edits = in.ConsumeIntegralInRange<int>(1, 6);
    for (int i = 0; i < edits; ++i) {
        float* target = editable[in.ConsumeIntegralInRange<std::size_t>(0, editable.size() - 1)];
        *target = ValueOf(in);
        allFinite = allFinite && std::isfinite(*target);
    }
    for (float* v : CheckedNumbers())
        allFinite = allFinite && std::isfinite(*v);

    OpenReportFile();
    ReportOn = -1;
    design();
    ReportOn = 0;
    platform::CloseAll();
    DesignHook = nullptr;
    DrawHook = nullptr;

    std::istringstream report(fuzz::ReadFile(ReportFilePath()));
    for (std::string line; std::getline(report, line);)
        if (HoldsNoNumberText(line) && line.find("(OK)") != std::string::npos)
            fuzz::Fail("a line with no number in it says OK");
    if (allFinite)
        for (float* v : CheckedNumbers())
            fuzz::Check(std::isfinite(*v), "finite records designed to a value that is no number");
    return 0;
}
