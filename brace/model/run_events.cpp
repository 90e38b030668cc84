#include "brace/model/run_events.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/number_text.h"
#include "brace/model/connection_reader.h"
#include "brace/model/user_defaults.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/number_text.h"
#include "model/table_text.h"
#include "platform/files/binary.h"
#include "platform/prompts/prompts.h"
#include "windows/bolt_selection.h"

#include <cmath>
#include <string>

namespace brace {
// Named, not anonymous: the library is built in unity batches.
namespace run_events_detail {

/// The keys' brace position numbers of the braces 3..6 (1 upper right, 2
/// upper left, 3 lower left, 4 lower right).
int BracePosition(int k) {
    switch (k) {
    case 3:
        return 1;
    case 4:
        return 4;
    case 5:
        return 2;
    default:
        return 3;
    }
}

bool IsBraceMember(int m) {
    return m >= 3 && m <= 6;
}

bool StagedMemberValid(int m) {
    return !BatchSections[m].empty() && BatchSections[m] != "None";
}

void SendToMainWindow(const std::string& text) {
    SendRunEventsCommand(KesBrace().RunEventsInKesBrace, text);
}

void SendToDetailEditor(const std::string& text) {
    SendRunEventsCommand(AnglesAndPlates().RunEventsInAnglesAndPlates, text);
}

std::string Numbered(const char* name, int value) {
    return std::string(name) + "," + std::to_string(value);
}

platform::Variant OrientationText(int16_t inPlane) {
    return platform::Variant{std::string(inPlane ? "In Plane" : "Out of Plane")};
}

/// The support connection option of a connection type; -1 for a type the
/// options do not show.
int16_t SupportOption(const std::string& type) {
    if (type == "Clip Angles" || type == "Fabricated Tee") return 0;
    if (type == "Direct Welding") return 1;
    if (type == "Single Plate") return 2;
    if (type == "End Plate") return 3;
    return -1;
}

void SelectSupportOption(int m) {
    const int16_t option = SupportOption(ColumnConnectionType[m]);
    if (option >= 0) KesBrace().GussetPLColOption(option).SetValue(true);
}

void SelectFamilyOption(int16_t family) {
    if (family >= 0 && family <= 6) KesBrace().SectionOptions(family).SetValue(true);
}

/// The slope box text of a member: seven characters, blank-padded.
std::string SlopeField(const std::string& slope) {
    std::string text = slope.substr(0, MemberRecord::SlopeWidth);
    text.resize(MemberRecord::SlopeWidth, ' ');
    return text;
}

void SetMemberSlope(int j) {
    member[j].Slope = SlopeField(BatchSlopes[j]);
    member[j].Angle = static_cast<float>(SlopeToAngle(BatchSlopes[j]));
}

void SetMemberForces(int j) {
    member[j].WorkPointX = BatchWorkPointX[j];
    member[j].WorkPointY = BatchWorkPointY[j];
    member[j].AxialForce = BatchAxialForces[j];
    if (j == 1 || j == 2) member[j].ShearForce = BatchShearForces[j];
    // A brace's force is its design force in tension and compression, as
    // if typed into both boxes of the member panel.
    const float force = StagedBraceForce(j);
    if (force > 0 && !(SeismicDesign && RGreaterThan3)) {
        MemberForces[j].Tension = MemberForces[j].Compression = force;
        MemberForces[j].GoverningForce = member[j].GoverningForce = force;
    }
}

/// Marks the replay of a staged block for the windows' handlers, however it
/// ends.
class StagedJointScope {
  public:
    StagedJointScope() { StagedJointApplying = -1; }
    ~StagedJointScope() { StagedJointApplying = 0; }
    StagedJointScope(const StagedJointScope&) = delete;
    StagedJointScope& operator=(const StagedJointScope&) = delete;
};

/// A brace's unbraced length, asked for every brace a block replays through
/// the section frame, as the frame asks a user for it: a block gives none,
/// and the joint the run started from is no part of the block. A length of
/// 0 would let any brace pass its slenderness check, so a prompt cancelled
/// or answered with no length fails the block.
void SetBraceLength(int j) {
    static const char* const kPrompts[7] = {"",
                                            "",
                                            "",
                                            "Enter unbraced length of upper right brace",
                                            "Enter unbraced length of lower right brace",
                                            "Enter unbraced length of upper left brace",
                                            "Enter unbraced length of lower left brace"};
    const float length = static_cast<float>(ParseNumber(platform::InputBox(kPrompts[j])));
    if (!(length > 0) || !std::isfinite(length))
        throw BatchBlockFailed("brace " + std::to_string(j) + " has no unbraced length.");
    MemberForces[j].UnbracedLength = length;
    KesBrace().BraceLengthProp.SetText(::DefaultNumberText(length));
}

void SendBraceEnd(int j) {
    SendToMainWindow(Numbered("BracetoGussetOption", BraceEndConnection[j] == "Bolted" ? 1 : 0));
}

/// Step 1: the bolt completed by the Bolt Selection form's OK, with edge
/// distances that leave room for oversized and slotted holes.
void CompleteBatchBolt() {
    if (CurrentBolt.HoleType != "STD ") CurrentBolt.SlottedPly2 = 1;
    LoadBoltSelection();
    SendRunEventsCommand(BoltSelection().RunEventsInBoltSelection, "CmdOK,");
    const float needed = CurrentBolt.MinEdge + CurrentBolt.EdgeIncrement;
    // Up to the next quarter; the small allowance keeps an exact quarter
    // (1.50) from rounding up through float noise.
    const float e =
        std::isfinite(needed) ? std::ceil(needed / 0.25f - 1e-4f) * 0.25f : CurrentBolt.MinEdge;
    if (CurrentBolt.EdgeLongMember < e) CurrentBolt.EdgeLongMember = e;
    CurrentBolt.EdgeLongGusset = CurrentBolt.EdgeLongMember;
}

/// Step 2: every bolt record of the joint a copy of the batch bolt.
void CopyBoltEverywhere() {
    for (int i = 1; i <= ConnectionBoltsLast; ++i)
        ConnectionBolts[i] = CurrentBolt;
    for (int m = 1; m <= 6; ++m) {
        BraceBolts[m] = CurrentBolt;
        SinglePlateBolts[m] = CurrentBolt;
        TeeBolts[m] = CurrentBolt;
        EndPlateBolts[m] = CurrentBolt;
        GussetData[m].BoltEdgeDistance = CurrentBolt.EdgeLongMember;
    }
    BraceBoltDefault = CurrentBolt;
    SinglePlateBoltDefault = CurrentBolt;
    TeeBoltDefault = CurrentBolt;
    EndPlateBoltDefault = CurrentBolt;
}

/// Step 3: the batch bolt becomes the last defined one in memory, as the
/// defaults' Recall takes its bolt part. The user's defaults file is theirs:
/// a batch run does not save into it.
void MakeLastDefinedBolt() {
    const BoltRecord batchBolt = CurrentBolt;
    ApplyDefaultsBolt(batchBolt);
    LastDefinedBolt = CurrentBolt;
}

/// Step 4: the beams' forces are transfer forces.
void SelectTransferForces() {
    KesBrace().BeamFxorTransfer(1).SetValue(true);
    TransferForceInput = -1;
}

/// Step 5: continuous clip angles off; the brace end pull-back by the block.
void SetBatchPreferences() {
    KesBraceForm& f = KesBrace();
    f.PreferenceChecks(0).SetValue(platform::kUnchecked);
    if (BatchPullBack) {
        f.PreferenceChecks(5).SetValue(platform::kChecked);
        SeismicDesign = -1;
    } else {
        f.PreferenceChecks(5).SetValue(platform::kUnchecked);
    }
}

/// Step 6.2 (and 7): the orientation of angle and HSS braces.
void SetBraceOrientations() {
    for (int k = 3; k <= 6; ++k) {
        const int n = BracePosition(k);
        const int16_t family = BatchSectionTypes[k];
        if (family == 2 || family == 3) {
            member[k].WebOrientation = OrientationText(BatchAngleLongLegInPlane[n]);
            BraceOslOnBeamSide[k] = BatchAngleOslOnBeamSide[n];
        } else if (family == 4) {
            member[k].WebOrientation = OrientationText(BatchHssBraceLongSideInPlane[n]);
        }
    }
}

/// Step 6.1: the column through the section frame.
void ApplyColumn() {
    const int16_t family = BatchSectionTypes[0];
    if (!StagedMemberValid(0) || (family != 0 && family != 4))
        throw BatchBlockFailed("the column has no W or HSS section.");
    SectionType[0] = family;
    SelectFamilyOption(family);
    SectionListIndex[0] = SelectBatchSection(family, BatchSections[0]);
    CurrentMember = 0;
    SendToMainWindow(Numbered("CloseSectionsFrame", 1));
    member[0].WebOrientation =
        OrientationText(family == 0 ? BatchColumnWebInPlane : BatchHssColumnLongSideInPlane);
}

/// Step 6.3: one member through the section frame with its connections.
void ApplyMemberSection(int j) {
    SectionType[j] = BatchSectionTypes[j];
    SendToMainWindow(Numbered("CloseSectionsFrame", 0));
    SendBraceEnd(j);
    SelectSupportOption(j);
    SelectFamilyOption(BatchSectionTypes[j]);
    SelectBatchSection(BatchSectionTypes[j], BatchSections[j]);
    // Every replayed member is taken as of a system with R > 3 and a
    // pull-back of 2t, as the replay has always done; the seismic checks and
    // drawings of a batch rely on it.
    RGreaterThan3 = -1;
    KesBrace().BracePullBack.SetText("2t");
    if (IsBraceMember(j)) SetBraceLength(j);
    SendToMainWindow(Numbered("CloseSectionsFrame", 1));
}

/// Step 6: a beam-column joint (0) or a column base (2).
void ApplyColumnJoint() {
    ApplyColumn();
    SetBraceOrientations();
    for (int j = 1; j <= 6; ++j) {
        if (!StagedMemberValid(j)) continue;
        CurrentMember = static_cast<int16_t>(j);
        SetMemberSlope(j);
        SetMemberForces(j);
        SendToMainWindow(Numbered("CloseSectionsFrame", 1));
        if (JointConfiguration == 0 || j == 3 || j == 5) ApplyMemberSection(j);
        // The section's Apply welds a newly placed gusset whose side has no
        // beam; the clip angles the block chose for it are put back before
        // the detail editor stores its angles.
        if (BatchClipAnglesWithoutBeam[j] != 0) ChooseClipAnglesWithoutBeam(j);
    }
}

/// Step 7: V braces to a beam (1).
void ApplyBeamJoint() {
    SelectFamilyOption(0);
    CurrentMember = 1;
    SelectBatchSection(0, BatchSections[1]);
    SendToMainWindow(Numbered("CloseSectionsFrame", 1));
    SetBraceOrientations();
    for (int k = 3; k <= 6; ++k) {
        if (!StagedMemberValid(k)) continue;
        CurrentMember = static_cast<int16_t>(k);
        SectionType[k] = BatchSectionTypes[k];
        // The brace's line first: every command below picks the current
        // member on the sketch along it, and the new V joint draws all its
        // members along the beam, where the pick would find the beam.
        SetMemberSlope(k);
        SendToMainWindow(Numbered("CloseSectionsFrame", 0));
        SendBraceEnd(k);
        SelectFamilyOption(BatchSectionTypes[k]);
        SelectBatchSection(BatchSectionTypes[k], BatchSections[k]);
        SetBraceLength(k);
        SendToMainWindow(Numbered("CloseSectionsFrame", 1));
        SetMemberSlope(k);
        SendToMainWindow(Numbered("Slope", 1));
    }
}

/// Step 8: the detail editor stores each member's component records.
void ApplyDetailEditor() {
    for (int m = 1; m <= 6; ++m) {
        if (member[m].Section.empty() || member[m].Section == "None") continue;
        if (m == 2 && JointConfiguration == 2) continue;
        SendToDetailEditor(Numbered("AnglePlateCmdApply", m));
    }
}

void SendSketch() {
    SendToMainWindow(Numbered("Geometry", JointConfiguration));
}

/// The Fy and Fu of a material's list position, 0 beyond the tables.
template <class Record> void SetPartMaterial(Record& part, const std::string& name) {
    const int16_t at = MaterialIndex(name);
    part.Material = name;
    const bool inTable = at >= 0 && static_cast<std::size_t>(at) < MaterialFy.size();
    part.Fy = inTable ? MaterialFy[static_cast<std::size_t>(at)] : 0.0f;
    part.Fu = inTable ? MaterialFu[static_cast<std::size_t>(at)] : 0.0f;
}

const std::string& MemberMaterialOf(int16_t family) {
    static const std::string none;
    switch (family) {
    case 0:
    case 1:
        return BatchWMaterial;
    case 2:
    case 3:
    case 5:
    case 6:
        return BatchAngleMaterial;
    case 4:
        return BatchHssMaterial;
    default:
        return none;
    }
}

/// Step 10: the materials of the members and their parts.
void ApplyMaterials() {
    for (int k = 0; k <= 6; ++k) {
        if (!StagedMemberValid(k)) continue;
        CurrentMember = static_cast<int16_t>(k);
        member[k].Material = MemberMaterialOf(BatchSectionTypes[k]);
        if (!member[k].Material.empty()) {
            const int16_t at = MaterialIndex(member[k].Material);
            KesBrace().Materials.SetListIndex(at);
            SendToMainWindow(Numbered("Materials", at));
        }
        // The column has no parts of its own; its gusset record's material
        // is the member panel's marker and not a grade.
        if (k == 0) continue;
        SetPartMaterial(GussetData[k], BatchPlateMaterial);
        SetPartMaterial(SinglePlates[k], BatchPlateMaterial);
        SetPartMaterial(WebPlateData[k], BatchPlateMaterial);
        SetPartMaterial(EndPlates[k], BatchPlateMaterial);
        SetPartMaterial(FabricatedTees[k], BatchPlateMaterial);
        SetPartMaterial(ClawAngleData[k], BatchAngleMaterial);
        SetPartMaterial(ClipAngles[k], BatchAngleMaterial);
    }
    // A column base's plate is a plate of the block's plate grade.
    if (JointConfiguration == 2) SetPartMaterial(BasePlate, BatchPlateMaterial);
}

/// Step 11: the sketch, the support connection and the forces once more,
/// after the handlers above had their say.
void ApplyMembersAgain() {
    for (int k = 1; k <= 6; ++k) {
        if (!StagedMemberValid(k)) continue;
        CurrentMember = static_cast<int16_t>(k);
        SendSketch();
        SelectSupportOption(k);
        SetMemberForces(k);
        if (BatchClipAnglesWithoutBeam[k] != 0) ChooseClipAnglesWithoutBeam(k);
    }
}

/// Step 12: Apply, then Close of the section frame.
void CloseSectionFrame() {
    SendToMainWindow(Numbered("CloseSectionsFrame", 1));
    SendToMainWindow(Numbered("CloseSectionsFrame", 0));
}

} // namespace run_events_detail

std::optional<RunEventsCommand> ParseRunEventsCommand(const std::string& text) {
    if (text.empty()) return std::nullopt;
    RunEventsCommand command;
    const std::size_t comma = text.find(',');
    command.name = text.substr(0, comma);
    if (comma == std::string::npos) return command;
    const double value = ParseNumber(std::string_view(text).substr(comma + 1));
    if (std::isfinite(value) && value >= -32768.5 && value < 32767.5)
        command.value = static_cast<int16_t>(std::lround(value));
    return command;
}

int16_t SelectBatchSection(int16_t family, const std::string& name) {
    if (family < 0 || family > 6) return 0;
    platform::ComboBox& list = KesBrace().ListOfAllShapes(family);
    for (int16_t at = 0; at < list.ListCount(); ++at) {
        if (TrimText(list.List(at)) != name) continue;
        list.SetListIndex(at);
        run_events_detail::SendToMainWindow(run_events_detail::Numbered("ListOfAllShapes", family));
        return at;
    }
    return 0;
}

void ApplyBatchConnection() {
    using namespace run_events_detail;
    const StagedJointScope replaying;
    CompleteBatchBolt();    // 1
    CopyBoltEverywhere();   // 2
    MakeLastDefinedBolt();  // 3
    SelectTransferForces(); // 4
    SetBatchPreferences();  // 5
    if (JointConfiguration == 1)
        ApplyBeamJoint(); // 7
    else
        ApplyColumnJoint(); // 6
    ApplyDetailEditor();    // 8
    SendSketch();           // 9
    ApplyMaterials();       // 10
    ApplyMembersAgain();    // 11
    CloseSectionFrame();    // 12
}

} // namespace brace
