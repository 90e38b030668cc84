#include "brace/model/new_connection.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_io.h"
#include "brace/model/user_defaults.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/records/user_defaults.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/surface/surface.h"
#include "records/main_selections.h"

#include <cmath>
#include <exception>
#include <string>

namespace brace {

namespace {

bool NewInUsUnits() {
    return ::Units == "US";
}

bool NewInMetricUnits() {
    return ::Units == "Metric";
}

// --- Data: the defaults of a new connection, by unit system

/// The bolt a connection gets while none has been defined.
struct DefaultBoltValues {
    float diameter, spacing, edge, pretension, hole, minEdge, minEdgeRolled;
};
constexpr DefaultBoltValues kUsBolt{0.875f, 3, 1.5f, 39, 0.9375f, 1.5f, 1.125f};
constexpr DefaultBoltValues kMetricBolt{22, 75, 38, 176000, 24, 38, 28};

/// The default material of each family: US and metric names.
struct DefaultMaterialNames {
    std::string& name;
    int16_t& position;
    const char* us;
    const char* metric;
};

/// The component sizes of a new connection (in. or mm).
struct ComponentValues {
    float angleLength; // clip and claw angles
    float plateWidth;  // web splice plates
    float plateLength;
    float electrode; // ElectrodeStrength
    const char* electrodeName;
    float pageLength, pageWidth;
    float holeClearance; // standard hole over the bolt diameter
};
constexpr ComponentValues kUsComponents{18, 6, 12, 70, "E70XX", 11, 8.5f, 0.0625f};
constexpr ComponentValues kMetricComponents{450, 150, 300, 480, "E48XX", 297, 210, 2};

const ComponentValues& Components() {
    return NewInUsUnits() ? kUsComponents : kMetricComponents;
}

const char* const kDefaultAngleUs = "L3X2-1/2X3/8";
const char* const kDefaultAngleMetric = "L76X64X9.5";

/// What New's steps share: the hole of the bolt and the default angle.
struct NewState {
    float diameter = 0;
    float hole1 = 0, hole2 = 0;
    int16_t angle = 0; // row of AngleTable, 0 = none
    bool keepOutline = false;
    std::array<GussetRecord, MemberCount> keptGussets{};
    std::array<float, MemberCount> keptClawLengths{};
};

float StandardHole(const NewState& s) {
    return s.diameter + Components().holeClearance;
}

bool NewFlagSet(const platform::Variant& v) {
    return connection_rows::NumberOf(v) != 0;
}

std::string TrimmedAngleName(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool InMaterialTable(int16_t position) {
    return position >= 0 && position < static_cast<int16_t>(MaterialFy.size());
}

// --- The steps of a new connection, in order

void ClearMemberResults() {
    OCBFSelected = SCBFSelected = RGreaterThan3 = 0;
    // A new joint has had no design: its first is a first run, whatever
    // joint was designed before it.
    DesignPass = 0;
    TransferForceRightTension = TransferForceRightCompression = 0;
    TransferForceLeftTension = TransferForceLeftCompression = 0;
    for (int m = 0; m < MemberCount; ++m) {
        MemberForces[m] = {};
        InterfaceForces[m] = {};
        ConnectorVerticalForce[m] = {};
        ConnectorHorizontalForce[m] = {};
        BeamConnectionType[m] = "Clip Angles";
        WeldedToBeam[m] = -1;
        BraceEndColumnSideX[m] = BraceEndColumnSideY[m] = 0;
        BraceEndBeamSideX[m] = BraceEndBeamSideY[m] = 0;
        BraceReinforcementArea[m] = BraceExcessForce[m] = BraceReinforcementThickness[m] = 0;
        BraceReinforcementThroat[m] = BraceReinforcementWidth[m] = BraceReinforcementLength[m] = 0;
        BraceCriticalStressFlag[m] = 0;
        GussetStiffenerCount[m] = 0;
    }
}

void HideGussetConnectionFrames() {
    KesBrace().GussetToColumnConnectionOptions.SetVisible(false);
    KesBrace().GussetToBeamConnectionOptions.SetVisible(false);
}

void NameInitFile() {
    ::CurrentFilePath = BraceSnapshotPath(kInitSnapshotName);
}

void SetDefaultMaterialNames() {
    if (!DefaultPlateMaterialName.empty()) return;
    const DefaultMaterialNames names[] = {
        {DefaultWMaterial, DefaultWMaterialIndex, "A992", "A992M"},
        {DefaultWTMaterial, DefaultWTMaterialIndex, "A992", "A992M"},
        {DefaultHSSMaterial, DefaultHSSMaterialIndex, "A500-B-46", "A500-B-46"},
        {DefaultPipeMaterial, DefaultPipeMaterialIndex, "A53-B", "A53M-B"},
        {DefaultPlateMaterialName, DefaultPlateMaterialIndex, "A36", "A36M"},
    };
    for (const DefaultMaterialNames& n : names) {
        n.name = NewInUsUnits() ? n.us : n.metric;
        n.position = MaterialIndex(n.name);
    }
}

void SetDefaultBolt(NewState& s) {
    if (!(CurrentBolt.Diameter > 0)) {
        const DefaultBoltValues& v = NewInUsUnits() ? kUsBolt : kMetricBolt;
        BoltRecord& b = CurrentBolt;
        b.Diameter = v.diameter;
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.SurfaceClass = "A";
        b.SpacingLong = b.SpacingTrans = v.spacing;
        b.EdgeLongMember = b.EdgeTransMember = b.EdgeLongGusset = b.EdgeTransGusset = v.edge;
        b.SpacingIncrement = b.SpacingIncrementOther = b.EdgeIncLong = b.EdgeIncTrans = 0;
        b.Reserve1 = b.Reserve2 = 0;
        b.Grade = "A325";
        b.Pretension = v.pretension;
        b.SlottedPly1 = b.SlottedPly2 = b.SlottedPly3 = b.SlottedPly4 = 0;
        b.HoleLength = b.HoleWidth = b.StdHole = v.hole;
        b.MinEdge = v.minEdge;
        b.MinEdgeRolled = v.minEdgeRolled;
        b.EdgeIncrement = 0;
        b.SlotDirection = "B";
    }
    SetBoltShearStrength(CurrentBolt);
    s.diameter = CurrentBolt.Diameter;
}

void ResetMemberRecords(NewState& s) {
    const float hole = StandardHole(s);
    for (int m = 1; m < MemberCount; ++m) {
        SupportPlyHoles[m] = BlankConnectionHoles;
        SupportPlyHoles[m].HoleAlong = SupportPlyHoles[m].HoleAcross = hole;
        BraceSideHoles[m] = BlankBraceHoles;
        BraceSideHoles[m].FlangeHoleAlong = BraceSideHoles[m].FlangeHoleAcross = hole;
        BraceSideHoles[m].WebHoleAlong = BraceSideHoles[m].WebHoleAcross = hole;
        // A design edit keeps the gusset outline and claw lengths the user
        // sized; the blank records would lose them.
        s.keptGussets[m] = GussetData[m];
        s.keptClawLengths[m] = ClawAngleData[m].Length;
        member[m] = BlankMemberRecord;
        MemberSection[m] = BlankSectionRecord;
        GussetData[m] = BlankGussetRecord;
        WebPlateData[m] = BlankWebPlateRecord;
        ClipAngles[m] = BlankClipAngleRecord;
        ClawAngleData[m] = BlankClawAngleRecord;
        ClipWeldSize[m] = 0;
        DesignEditFlag[m] = platform::Variant{platform::VariantBoolean{false}};
        ConnectorHorizontalForce[m] = {};
        ConnectorVerticalForce[m] = {};
        AdditionalBeamMoment[m] = AdditionalColumnMoment[m] = 0;
        SinglePlateRecord& sp = SinglePlates[m];
        sp.TopDistance = StdSpacing;
        sp.VerticalEdgeDistance = sp.HorizontalEdgeDistance = StdEdgeDistance;
        sp.MemberEdgeDistance = StdEdgeDistance;
        FabricatedTeeRecord& tee = FabricatedTees[m];
        tee.Ev2 = StdSpacing;
        tee.Ev1 = tee.Eh1 = tee.Eh2 = StdEdgeDistance;
        EndPlateRecord& ep = EndPlates[m];
        ep.TopDistance = StdSpacing;
        ep.HorizontalEdgeDistance = ep.VerticalEdgeDistance = StdEdgeDistance;
    }
}

void ClearGeometryPoints() {
    for (int i = 1; i <= GeomPointLast; ++i)
        GeomPointX[i] = GeomPointY[i] = 0;
}

void ClearBoltGroups() {
    for (int i = 1; i <= 30; ++i) {
        WeldSymbolTable[i] = {};
        for (int j = 1; j <= BoltNumberLast; ++j)
            BoltX[j][i] = BoltY[j][i] = 0;
        for (int j = 1; j <= 10; ++j)
            RowBoltCount[j][i] = 0;
    }
}

void SetElectrode() {
    ElectrodeName = Components().electrodeName;
    ElectrodeStrength = Components().electrode;
}

void SetBeamSetbacksAndDetailMaterials() {
    BeamEndSetback[1] = BeamEndSetback[2] = HalfInch;
    ClipMaterialFy = ClawMaterialFy = GussetMaterialFy = WebPlateMaterialFy = CurrentFy;
    ClipMaterialFu = ClawMaterialFu = GussetMaterialFu = WebPlateMaterialFu = CurrentFu;
}

void ClearAnnotations() {
    for (int i = 1; i <= CalloutLast; ++i)
        CalloutTable[i] = {};
    for (int i = 1; i <= DimensionLast; ++i)
        DimensionTable[i].Drag = DimensionTable[i].Offset = 0;
}

void SetPrintAndConstants() {
    MarginTop = MarginBottom = MarginLeft = MarginRight = HalfInch;
    PageLength = platform::Variant{static_cast<int16_t>(Components().pageLength)};
    PageWidth = Components().pageWidth;
    MemberPen = AttachmentPen = BoltPen = DimensionPen = 0;
    Pi = static_cast<float>(4 * std::atan(1.0));
    DefaultJointPending = -1;
    DegToRad = Pi / 180;
    CapacityAllowance = platform::Variant{1.02};
}

void SelectDefaultElectrode() {
    platform::ListBox& list = KesBrace().Electrodes;
    if (list.ListCount() < 2) return;
    list.SetListIndex(1);
    ElectrodeName = list.Text();
    if (ElectrodeName.empty()) return;
    ElectrodeStrength = static_cast<float>(ParseNumber(ElectrodeName.substr(1)));
    if (NewInMetricUnits()) ElectrodeStrength *= 10;
}

void FindSlotHoles(NewState& s) {
    const std::string& slot = CurrentBolt.SlotDirection;
    if (slot == "N" || slot == "B" || slot == "L") {
        s.hole1 = CurrentBolt.HoleLength;
        s.hole2 = CurrentBolt.HoleWidth;
    } else if (slot == "T") {
        s.hole1 = CurrentBolt.HoleWidth;
        s.hole2 = CurrentBolt.HoleLength;
    } else {
        s.hole1 = s.hole2 = 0;
    }
}

void SetClipAngle(int m, const NewState& s, const std::string& bolts) {
    ClipAngleRecord& c = ClipAngles[m];
    c.AngleIndex = s.angle;
    c.Length = 18 * LengthFactor;
    ClipAngleOsl[m] = "Short Leg";
    if (s.angle > 0) {
        const AngleRecord& a = AngleTable[s.angle];
        c.OslLeg = a.ShortLeg;
        c.Thickness = a.t;
        c.ShortLeg = a.ShortLeg;
        c.LongLeg = a.LongLeg;
    }
    c.ColumnBolts = platform::Variant{bolts};
    c.BoltSpacing = CurrentBolt.SpacingLong;
    c.EdgeDistance = CurrentBolt.EdgeLongMember;
    c.HoleAlong = s.hole1;
    c.HoleAcross = s.hole2;
    c.Position = 1;
}

void SetClawAngles(int b, const NewState& s, const std::string& bolts) {
    ClawAngleRecord& c = ClawAngleData[b];
    c.AngleIndex = s.angle;
    c.Length = s.keepOutline ? s.keptClawLengths[b] : Components().angleLength;
    ClawAngleOsl[b] = "Short Leg";
    if (s.angle > 0) {
        const AngleRecord& a = AngleTable[s.angle];
        c.OslLeg = c.ShortLeg = a.ShortLeg;
        c.LongLeg = a.LongLeg;
        c.Thickness = a.t;
    }
    c.Bolts = platform::Variant{bolts};
    c.BoltSpacing = CurrentBolt.SpacingLong;
    c.EdgeDistance = CurrentBolt.EdgeLongMember;
    c.BraceLegHoleAlong = c.GussetLegHoleAlong = s.hole1;
    c.BraceLegHoleAcross = c.GussetLegHoleAcross = s.hole2;
}

void SetGusset(int b, const NewState& s) {
    GussetRecord& g = GussetData[b];
    if (s.keepOutline) {
        const GussetRecord& kept = s.keptGussets[b];
        g.ColumnSide = kept.ColumnSide;
        g.BeamSide = kept.BeamSide;
        g.BeamFreeEdgeX = kept.BeamFreeEdgeX;
        g.BeamFreeEdgeY = kept.BeamFreeEdgeY;
        g.ColumnFreeEdgeX = kept.ColumnFreeEdgeX;
        g.ColumnFreeEdgeY = kept.ColumnFreeEdgeY;
    }
    SetGussetDefaults(g, s.keepOutline);
    const float hole = StandardHole(s);
    g.ClawHoleAlong = g.ClawHoleAcross = g.BraceHoleAlong = g.BraceHoleAcross = hole;
}

void SetWebPlates(int b, const NewState& s, const std::string& bolts) {
    WebPlateRecord& w = WebPlateData[b];
    w.Width = Components().plateWidth;
    w.Length = Components().plateLength;
    w.Thickness = HalfInch;
    w.Lines = 2;
    w.Bolts = platform::Variant{bolts};
    w.LongitudinalSpacing = CurrentBolt.SpacingLong;
    w.TransverseSpacing = CurrentBolt.SpacingTrans;
    w.LongitudinalEdgeDistance = CurrentBolt.EdgeLongMember;
    w.WebSideHoleAlong = w.GussetSideHoleAlong = s.hole1;
    w.WebSideHoleAcross = w.GussetSideHoleAcross = s.hole2;
}

void SetComponents(const NewState& s) {
    const std::string bolts = BoltDesignationText();
    for (int m = 1; m < MemberCount; ++m) {
        SetClipAngle(m, s, bolts);
        EndPlates[m].Bolts = bolts;
        EndPlates[m].HoleAcross = s.hole2;
        EndPlates[m].HoleAlong = s.hole1;
        if (!IsBrace(m)) continue;
        SetClawAngles(m, s, bolts);
        SetGusset(m, s);
        SetWebPlates(m, s, bolts);
        BraceBoltText[m] = bolts;
        BraceBolts[m] = CurrentBolt;
        BraceBoltDefault = CurrentBolt;
    }
}

void SetClipPositions() {
    const bool outOfPlane =
        member[0].WebOrientation == platform::Variant{std::string("Out of Plane")};
    for (int m = 1; m < MemberCount; ++m)
        ClipAngles[m].Position = outOfPlane && (m == 2 || m == 5 || m == 6) ? 3 : 1;
}

// The holes of a plate's ply pair: by the slot letter of the part's last
// defined bolt, the slot's length and width in the order that ply needs.
void SlottedPair(float& across, float& along, float first, float second, const std::string& slot) {
    if (slot == "T") {
        across = first;
        along = second;
    } else if (slot == "L") {
        across = second;
        along = first;
    } else {
        across = along = first;
    }
}

void SetPlateHoles(float& a1, float& a2, float& b1, float& b2, const BoltRecord& last) {
    a1 = a2 = b1 = b2 = CurrentBolt.StdHole;
    if (last.SlottedPly1 == 1)
        SlottedPair(a1, a2, CurrentBolt.HoleLength, CurrentBolt.HoleWidth, last.SlotDirection);
    if (last.SlottedPly2 == 1)
        SlottedPair(b1, b2, last.HoleLength, last.HoleWidth, last.SlotDirection);
}

void SetSupportBolts(int i) {
    SetBoltDesignation(i, "Clip");
    SetBoltDesignation(i, "End Plate");
    SinglePlateBolts[i] = CurrentBolt;
    SetBoltDesignation(i, "Single Plate");
    SinglePlateRecord& sp = SinglePlates[i];
    SetPlateHoles(sp.MemberHoleAcross, sp.MemberHoleAlong, sp.PlateHoleAcross, sp.PlateHoleAlong,
                  SinglePlateBoltDefault);
    TeeBolts[i] = CurrentBolt;
    SetBoltDesignation(i, "Fabricated Tee");
    FabricatedTeeRecord& tee = FabricatedTees[i];
    SetPlateHoles(tee.MemberHoleAcross, tee.MemberHoleAlong, tee.StemHoleAcross, tee.StemHoleAlong,
                  TeeBoltDefault);
    BraceBolts[i] = CurrentBolt;
    SetBoltDesignation(i, "Brace");
}

// Records 31..36, the clip angle legs on the gusset or beam, keep their bolts.
void SetConnectionBolts() {
    for (int i = 1; i <= 30; ++i) {
        ConnectionBolts[i] = CurrentBolt;
        if (i <= 6)
            SetSupportBolts(i);
        else if (i % 6 == 1 || i % 6 == 2)
            SetBoltDesignation(i / 6 + 2, "Web");
        else
            SetBoltDesignation((i - 1) / 6 + 2, "Claw");
    }
}

void ClearMemberSections() {
    for (int m = 0; m < MemberCount; ++m) {
        member[m].Section.clear();
        MemberSection[m].Name.clear();
        member[m].Material.clear();
        member[m].Fy = CurrentFy;
        member[m].Fu = CurrentFu;
    }
}

void SetRedesign() {
    RedesignFlag = true;
    platform::Printer().SetForeColor(0);
}

void ClearMemberFlags() {
    for (int m = 1; m < MemberCount; ++m) {
        ClearSpecifiedFlags(m);
        BraceDesignFlag44[m] = 0;
        BraceBoltLines[m] = 0;
        BraceOverlap[m] = 0;
        ManualGussetSize[m] = 0;
        TwoBracesOnColumnSide[m] = 0;
        GussetColumnOnly[m] = 0;
        ClawAnglesOn[m] = -1;
        WebPlatesOn[m] = -1;
    }
    BasePlateLengthSpecified = 0;
}

void SetDisplayFlags() {
    ClipAngleDesignValue = 0;
    QuietClipAngleWarning = -1;
    ShowCallouts = ShowDimensions = ShowWelds = true;
    ShowUpperRight = ShowUpperLeft = ShowLowerLeft = ShowLowerRight = true;
}

// A new connection runs every step even when one of them fails: the reset
// must go as far as it can.
template <class Step> void RunNewStep(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

int16_t DefaultAngleIndex() {
    const std::string wanted = NewInUsUnits() ? kDefaultAngleUs : kDefaultAngleMetric;
    const int16_t count = std::min<int16_t>(AngleCount, BraceAngleCapacity);
    for (int16_t i = 1; i <= count; ++i)
        if (TrimmedAngleName(AngleTable[i].Name) == wanted) return i;
    return count >= 25 ? 25 : 0;
}

void NewBraceConnection() {
    NewState s;
    s.keepOutline = NewFlagSet(DesignEditMode);
    RunNewStep(ClearMemberResults);                // 1
    RunNewStep(HideGussetConnectionFrames);        // 2
    RunNewStep(NameInitFile);                      // 3
    RunNewStep(ReadUserDefaults);                  // 4
    RunNewStep(SetDefaultMaterialNames);           // 5
    RunNewStep([&] { SetDefaultBolt(s); });        // 6
    RunNewStep([&] { ResetMemberRecords(s); });    // 7
    RunNewStep(ClearGeometryPoints);               // 8
    RunNewStep(ClearBoltGroups);                   // 9
    RunNewStep(SetElectrode);                      // 10
    RunNewStep(SetBeamSetbacksAndDetailMaterials); // 11
    RunNewStep(ClearAnnotations);                  // 12
    RunNewStep(SetPrintAndConstants);              // 13
    RunNewStep(SelectDefaultElectrode);            // 14
    RunNewStep([&] { FindSlotHoles(s); });         // 15
    s.angle = DefaultAngleIndex();
    RunNewStep([&] { SetComponents(s); }); // 16
    RunNewStep(SetClipPositions);          // 17
    RunNewStep(SetConnectionBolts);        // 18
    RunNewStep(ClearMemberSections);       // 19
    RunNewStep(SetRedesign);               // 20
    RunNewStep(AssignDefaultMaterials);    // 21
    RunNewStep(ClearMemberFlags);          // 22
    RunNewStep(SetDisplayFlags);           // 23
}

void AssignDefaultMaterials() {
    for (int m = 1; m < MemberCount; ++m) {
        const std::string* name = &DefaultPlateMaterialName;
        const int16_t* position = &DefaultPlateMaterialIndex;
        if (SectionType[m] == 0) {
            name = &DefaultWMaterial;
            position = &DefaultWMaterialIndex;
        } else if (SectionType[m] == 1) {
            name = &DefaultWTMaterial;
            position = &DefaultWTMaterialIndex;
        } else if (SectionType[m] == 4 && member[m].Section.starts_with("P")) {
            name = &DefaultPipeMaterial;
            position = &DefaultPipeMaterialIndex;
        } else if (SectionType[m] == 4) {
            name = &DefaultHSSMaterial;
            position = &DefaultHSSMaterialIndex;
        }
        if (!InMaterialTable(*position)) continue;
        member[m].Material = *name;
        CurrentFy = MaterialFy[*position];
        CurrentFu = MaterialFu[*position];
        member[m].Fy = CurrentFy;
        member[m].Fu = CurrentFu;
    }
    if (!InMaterialTable(DefaultPlateMaterialIndex)) return;
    const std::string& plate = DefaultPlateMaterialName;
    const float fy = MaterialFy[DefaultPlateMaterialIndex];
    const float fu = MaterialFu[DefaultPlateMaterialIndex];
    auto give = [&](auto& part) {
        part.Material = plate;
        part.Fy = fy;
        part.Fu = fu;
    };
    for (int m = 1; m < MemberCount; ++m) {
        give(ClipAngles[m]);
        give(ClawAngleData[m]);
        give(WebPlateData[m]);
        give(FabricatedTees[m]);
        give(EndPlates[m]);
        give(SinglePlates[m]);
        give(GussetData[m]);
    }
}

void ClearRemovedGusset(int16_t member) {
    if (member < 0 || member >= MemberCount) return;
    GussetRecord& g = GussetData[member];
    GussetRecord cleared = BlankGussetRecord;
    if (IsBrace(member)) {
        SetGussetDefaults(cleared, false);
        const float hole = CurrentBolt.Diameter + Components().holeClearance;
        cleared.ClawHoleAlong = cleared.ClawHoleAcross = hole;
        cleared.BraceHoleAlong = cleared.BraceHoleAcross = hole;
    }
    cleared.Material = g.Material;
    cleared.Fy = g.Fy;
    cleared.Fu = g.Fu;
    g = cleared;
}

void ResetBraceComponents(int16_t member) {
    if (member < 3 || member >= MemberCount) return;
    const bool hss = SectionType[member] == 4;
    const bool splice = hss && HSSSplicePlateOn[member] != 0;
    GussetData[member].BraceGap = splice ? HalfInch : -LengthFactor;
    if (HasBoltText(ClawAngleData[member].Bolts)) SavedClawAngles[member] = ClawAngleData[member];
    if (HasBoltText(WebPlateData[member].Bolts)) SavedWebPlates[member] = WebPlateData[member];
    const bool us = NewInUsUnits();
    ClawAnglesOn[member] = 0;
    ClawAngleRecord& c = ClawAngleData[member];
    c.OslLeg = c.BoltSpacing = c.EdgeDistance = c.Thickness = c.ShortLeg = c.LongLeg = 0;
    c.Bolts = platform::Variant{std::string()};
    c.Material = us ? "A36" : "A36M";
    c.Fy = us ? 36.0f : 250.0f;
    c.Fu = us ? 58.0f : 400.0f;
    if (splice) {
        WebPlateData[member] = SavedWebPlates[member];
        return;
    }
    if (hss) return;
    WebPlatesOn[member] = 0;
    WebPlateRecord& w = WebPlateData[member];
    w.Width = w.Length = w.Thickness = 0;
    w.Bolts = platform::Variant{std::string()};
    w.TransverseSpacing = w.LongitudinalSpacing = w.LongitudinalEdgeDistance = 0;
    w.Lines = 0;
    w.BoltsPerLine = 0;
    w.Material = us ? "A36" : "A36M";
    w.Fy = us ? 36.0f : 250.0f;
    w.Fu = us ? 58.0f : 400.0f;
    const int first = 6 * (member - 3) + 7;
    for (int i = first; i <= first + 5; ++i)
        ConnectionBolts[i].Rows = 0;
}

} // namespace brace
