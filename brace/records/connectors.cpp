/*
 * Holds the storage behind the connector globals, the records' file encodings and a few helpers
 * for flags and bolt data. The public names are references into one state object, and the
 * registered reset assigns a fresh object over it, so the references stay valid. Each Put and Get
 * hands its record to the shared field codec, so a layout change belongs in the record's Fields
 * list. The user-value flags can also be reached through a table of pointers, which lets one
 * member's flags be cleared together.
 */
#include "brace/records/connectors.h"

#include "platform/shell/globals_reset.h"

namespace brace {

// The 60 fixed bytes are 14 floats (56) and two 16-bit integers, AngleIndex and Position (4).
// Adding, removing or reordering an entry in Fields changes the file layout, so connection files
// already saved would no longer match.
void Put(platform::BinaryOut& out, const ClipAngleRecord& r) {
    model_detail::PutFields(out, r);
}
// Fields takes the record type as a template parameter, so the one list serves the const record of
// Put and the writable one here, and the two directions keep the same order.
void Get(platform::BinaryIn& in, ClipAngleRecord& r) {
    model_detail::GetFields(in, r);
}
// The 66 fixed bytes are 14 floats (56), the four bytes of SpareA and three 16-bit integers (6).
// Both spares count toward the size, so they must stay in Fields although they carry no design
// value.
void Put(platform::BinaryOut& out, const SinglePlateRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, SinglePlateRecord& r) {
    model_detail::GetFields(in, r);
}
// The 78 fixed bytes are 17 floats (68), the four bytes of SpareA and the integers Nh, Nv and
// SpareB (6).
void Put(platform::BinaryOut& out, const FabricatedTeeRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, FabricatedTeeRecord& r) {
    model_detail::GetFields(in, r);
}
// The 52 fixed bytes are 12 floats (48) and the integers Rows and Position (4).
void Put(platform::BinaryOut& out, const EndPlateRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, EndPlateRecord& r) {
    model_detail::GetFields(in, r);
}
// The 82 fixed bytes are 20 floats (80) and AngleIndex (2). Bolts is a tagged variant here, not a
// plain string as in the single plate, tee and end plate records, so the two kinds are not
// interchangeable in the file.
void Put(platform::BinaryOut& out, const ClawAngleRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, ClawAngleRecord& r) {
    model_detail::GetFields(in, r);
}
// The 78 fixed bytes are 18 floats (72) and the integers BoltCount, BoltsPerLine and Lines (6).
void Put(platform::BinaryOut& out, const WebPlateRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, WebPlateRecord& r) {
    model_detail::GetFields(in, r);
}
// Four floats and no text, hence a constant size of 16 bytes.
void Put(platform::BinaryOut& out, const BraceWeldRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, BraceWeldRecord& r) {
    model_detail::GetFields(in, r);
}
void Put(platform::BinaryOut& out, const SupportHoleRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, SupportHoleRecord& r) {
    model_detail::GetFields(in, r);
}
// Eight floats, 32 bytes. Flange and web values alternate in pairs, so the order in Fields matters
// more than the names suggest: swapping two entries would still read without an error.
void Put(platform::BinaryOut& out, const BraceSideHoleRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, BraceSideHoleRecord& r) {
    model_detail::GetFields(in, r);
}
// The 28 fixed bytes are seven floats; the material text comes first, so the floats do not start
// at a fixed offset in the record.
void Put(platform::BinaryOut& out, const BasePlateRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, BasePlateRecord& r) {
    model_detail::GetFields(in, r);
}

namespace {

// Every global of connectors.h lives in this one object, so that the reset
// cannot miss one.
struct ConnectorState {
    // The empty braces on every member make a new ConnectorState start with zero numbers, empty
    // texts and default records; the reset relies on this.
    PerMember<ClipAngleRecord> ClipAngles{};
    PerMember<SinglePlateRecord> SinglePlates{};
    PerMember<FabricatedTeeRecord> FabricatedTees{};
    PerMember<EndPlateRecord> EndPlates{};
    PerMember<ClawAngleRecord> ClawAngleData{};
    PerMember<WebPlateRecord> WebPlateData{};
    // Separate copies of the same record types as ClawAngleData and WebPlateData, so changing the
    // current records leaves the saved ones alone until they are assigned.
    PerMember<ClawAngleRecord> SavedClawAngles{};
    PerMember<WebPlateRecord> SavedWebPlates{};
    PerMember<BraceWeldRecord> BraceWelds{};
    BasePlateRecord BasePlate{};
    PerMember<BoltRecord> SinglePlateBolts{};
    PerMember<BoltRecord> TeeBolts{};
    PerMember<BoltRecord> EndPlateBolts{};
    PerMember<SupportHoleRecord> SupportPlyHoles{};
    PerMember<BraceSideHoleRecord> BraceSideHoles{};
    PerMember<std::string> ClipAngleOsl{};
    PerMember<int16_t> ClipAnglesBoltedToGusset{};
    PerMember<float> ClipBoltTopDistance{};
    PerMember<float> ClipWeldSize{};
    PerMember<std::string> ClipGussetBolts{};
    PerMember<float> ClipGussetGage{};
    PerMember<std::string> ClawAngleOsl{};
    PerMember<float> FlangeGage{};
    PerMember<int16_t> BraceBoltLines{};
    PerMember<float> ConnectionPlateThickness{};
    PerMember<float> GussetColumnWeld{};
    PerMember<float> BraceOverlap{};
    PerMember<platform::Variant> DesignEditFlag{};
    platform::Variant DesignEditMode{};
    float ClipMaterialFy{};
    float ClipMaterialFu{};
    float ClawMaterialFy{};
    float ClawMaterialFu{};
    float GussetMaterialFy{};
    float GussetMaterialFu{};
    float WebPlateMaterialFy{};
    float WebPlateMaterialFu{};
    PerMember<int16_t> ClipAngleSizeSpecified{};
    PerMember<int16_t> ClipRowsSpecified{};
    PerMember<int16_t> ClipWeldSpecified{};
    PerMember<int16_t> SinglePlateThicknessSpecified{};
    PerMember<int16_t> SinglePlateRowsSpecified{};
    PerMember<int16_t> SinglePlateLinesSpecified{};
    PerMember<int16_t> SinglePlateWeldSpecified{};
    PerMember<int16_t> TeeFlangeWidthSpecified{};
    PerMember<int16_t> TeeFlangeThicknessSpecified{};
    PerMember<int16_t> TeeStemThicknessSpecified{};
    PerMember<int16_t> TeeRowsSpecified{};
    PerMember<int16_t> TeeLinesSpecified{};
    PerMember<int16_t> TeeStemWeldSpecified{};
    PerMember<int16_t> TeeFlangeWeldSpecified{};
    PerMember<int16_t> EndPlateThicknessSpecified{};
    PerMember<int16_t> ConnectionPlateThicknessSpecified{};
    PerMember<int16_t> EndPlateRowsSpecified{};
    PerMember<int16_t> EndPlateWeldSpecified{};
    PerMember<int16_t> GussetThicknessSpecified{};
    PerMember<int16_t> GussetBeamWeldSpecified{};
    PerMember<int16_t> GussetColumnWeldSpecified{};
    PerMember<int16_t> BraceSetbackSpecified{};
    PerMember<int16_t> BraceOverlapSpecified{};
    PerMember<int16_t> ClawAngleSizeSpecified{};
    PerMember<int16_t> ClawBoltsSpecified{};
    PerMember<int16_t> SplicePlateThicknessSpecified{};
    PerMember<int16_t> SplicePlateWidthSpecified{};
    PerMember<int16_t> SplicePlateLinesSpecified{};
    PerMember<int16_t> SplicePlateRowsSpecified{};
    PerMember<int16_t> BraceWeldSizeSpecified{};
    PerMember<int16_t> BraceWeldLengthSpecified{};
    // Can hold a bolt count as well as -1, so test it against 0 and not against -1.
    PerMember<int16_t> BraceBoltsSpecified{};
    PerMember<int16_t> BraceBoltLinesSpecified{};
    // A single value for the joint, so it cannot join the per-member table of SpecifiedFlagArrays
    // and ClearSpecifiedFlags does not touch it.
    int16_t BasePlateLengthSpecified{};
    PerMember<int16_t> SinglePlateBoltsCentered{};
    int16_t FixedConnectorRows{};
    int16_t ColumnGageInput{};
    int16_t UseColumnTableGage{};
    PerMember<int16_t> TeeFlangeNarrow{};
    PerMember<int16_t> TeeWiderThanColumnFace{};
    PerMember<float> HSSBoltClearance{};
    PerMember<int16_t> EndPlateFlangeRows{};
    PerMember<int16_t> ClipAngleFinalRows{};
    PerMember<float> BeamWebWeldSize{};
    int16_t FillersRequiredRight{};
    int16_t FillersRequiredLeft{};
    // These last two flags stand apart from the other specified-value flags but belong to the same
    // table and are cleared with them.
    PerMember<int16_t> EndPlateGageSpecified{};
    PerMember<int16_t> BeamWebWeldSizeSpecified{};
};

ConnectorState connectorState;

// Assigns into the existing object instead of replacing it, so the references below and the
// pointers in SpecifiedFlagArrays still point at live storage afterwards.
void ResetConnectors() {
    connectorState = ConnectorState{};
}

const bool kConnectorsResetRegistered = platform::RegisterGlobalsReset(&ResetConnectors);

} // namespace

// A new global needs three matching pieces: a member of ConnectorState, a reference here and an
// extern declaration in the header. The reset then covers it without further change.
PerMember<ClipAngleRecord>& ClipAngles = connectorState.ClipAngles;
PerMember<SinglePlateRecord>& SinglePlates = connectorState.SinglePlates;
PerMember<FabricatedTeeRecord>& FabricatedTees = connectorState.FabricatedTees;
PerMember<EndPlateRecord>& EndPlates = connectorState.EndPlates;
PerMember<ClawAngleRecord>& ClawAngleData = connectorState.ClawAngleData;
PerMember<WebPlateRecord>& WebPlateData = connectorState.WebPlateData;
PerMember<ClawAngleRecord>& SavedClawAngles = connectorState.SavedClawAngles;
PerMember<WebPlateRecord>& SavedWebPlates = connectorState.SavedWebPlates;
PerMember<BraceWeldRecord>& BraceWelds = connectorState.BraceWelds;
BasePlateRecord& BasePlate = connectorState.BasePlate;
PerMember<BoltRecord>& SinglePlateBolts = connectorState.SinglePlateBolts;
PerMember<BoltRecord>& TeeBolts = connectorState.TeeBolts;
PerMember<BoltRecord>& EndPlateBolts = connectorState.EndPlateBolts;
PerMember<SupportHoleRecord>& SupportPlyHoles = connectorState.SupportPlyHoles;
PerMember<BraceSideHoleRecord>& BraceSideHoles = connectorState.BraceSideHoles;
PerMember<std::string>& ClipAngleOsl = connectorState.ClipAngleOsl;
PerMember<int16_t>& ClipAnglesBoltedToGusset = connectorState.ClipAnglesBoltedToGusset;
PerMember<float>& ClipBoltTopDistance = connectorState.ClipBoltTopDistance;
PerMember<float>& ClipWeldSize = connectorState.ClipWeldSize;
PerMember<std::string>& ClipGussetBolts = connectorState.ClipGussetBolts;
PerMember<float>& ClipGussetGage = connectorState.ClipGussetGage;
PerMember<std::string>& ClawAngleOsl = connectorState.ClawAngleOsl;
PerMember<float>& FlangeGage = connectorState.FlangeGage;
PerMember<int16_t>& BraceBoltLines = connectorState.BraceBoltLines;
PerMember<float>& ConnectionPlateThickness = connectorState.ConnectionPlateThickness;
PerMember<float>& GussetColumnWeld = connectorState.GussetColumnWeld;
PerMember<float>& BraceOverlap = connectorState.BraceOverlap;
PerMember<platform::Variant>& DesignEditFlag = connectorState.DesignEditFlag;
platform::Variant& DesignEditMode = connectorState.DesignEditMode;
float& ClipMaterialFy = connectorState.ClipMaterialFy;
float& ClipMaterialFu = connectorState.ClipMaterialFu;
float& ClawMaterialFy = connectorState.ClawMaterialFy;
float& ClawMaterialFu = connectorState.ClawMaterialFu;
float& GussetMaterialFy = connectorState.GussetMaterialFy;
float& GussetMaterialFu = connectorState.GussetMaterialFu;
float& WebPlateMaterialFy = connectorState.WebPlateMaterialFy;
float& WebPlateMaterialFu = connectorState.WebPlateMaterialFu;
PerMember<int16_t>& ClipAngleSizeSpecified = connectorState.ClipAngleSizeSpecified;
PerMember<int16_t>& ClipRowsSpecified = connectorState.ClipRowsSpecified;
PerMember<int16_t>& ClipWeldSpecified = connectorState.ClipWeldSpecified;
PerMember<int16_t>& SinglePlateThicknessSpecified = connectorState.SinglePlateThicknessSpecified;
PerMember<int16_t>& SinglePlateRowsSpecified = connectorState.SinglePlateRowsSpecified;
PerMember<int16_t>& SinglePlateLinesSpecified = connectorState.SinglePlateLinesSpecified;
PerMember<int16_t>& SinglePlateWeldSpecified = connectorState.SinglePlateWeldSpecified;
PerMember<int16_t>& TeeFlangeWidthSpecified = connectorState.TeeFlangeWidthSpecified;
PerMember<int16_t>& TeeFlangeThicknessSpecified = connectorState.TeeFlangeThicknessSpecified;
PerMember<int16_t>& TeeStemThicknessSpecified = connectorState.TeeStemThicknessSpecified;
PerMember<int16_t>& TeeRowsSpecified = connectorState.TeeRowsSpecified;
PerMember<int16_t>& TeeLinesSpecified = connectorState.TeeLinesSpecified;
PerMember<int16_t>& TeeStemWeldSpecified = connectorState.TeeStemWeldSpecified;
PerMember<int16_t>& TeeFlangeWeldSpecified = connectorState.TeeFlangeWeldSpecified;
PerMember<int16_t>& EndPlateThicknessSpecified = connectorState.EndPlateThicknessSpecified;
PerMember<int16_t>& ConnectionPlateThicknessSpecified =
    connectorState.ConnectionPlateThicknessSpecified;
PerMember<int16_t>& EndPlateRowsSpecified = connectorState.EndPlateRowsSpecified;
PerMember<int16_t>& EndPlateWeldSpecified = connectorState.EndPlateWeldSpecified;
PerMember<int16_t>& GussetThicknessSpecified = connectorState.GussetThicknessSpecified;
PerMember<int16_t>& GussetBeamWeldSpecified = connectorState.GussetBeamWeldSpecified;
PerMember<int16_t>& GussetColumnWeldSpecified = connectorState.GussetColumnWeldSpecified;
PerMember<int16_t>& BraceSetbackSpecified = connectorState.BraceSetbackSpecified;
PerMember<int16_t>& BraceOverlapSpecified = connectorState.BraceOverlapSpecified;
PerMember<int16_t>& ClawAngleSizeSpecified = connectorState.ClawAngleSizeSpecified;
PerMember<int16_t>& ClawBoltsSpecified = connectorState.ClawBoltsSpecified;
PerMember<int16_t>& SplicePlateThicknessSpecified = connectorState.SplicePlateThicknessSpecified;
PerMember<int16_t>& SplicePlateWidthSpecified = connectorState.SplicePlateWidthSpecified;
PerMember<int16_t>& SplicePlateLinesSpecified = connectorState.SplicePlateLinesSpecified;
PerMember<int16_t>& SplicePlateRowsSpecified = connectorState.SplicePlateRowsSpecified;
PerMember<int16_t>& BraceWeldSizeSpecified = connectorState.BraceWeldSizeSpecified;
PerMember<int16_t>& BraceWeldLengthSpecified = connectorState.BraceWeldLengthSpecified;
PerMember<int16_t>& BraceBoltsSpecified = connectorState.BraceBoltsSpecified;
PerMember<int16_t>& BraceBoltLinesSpecified = connectorState.BraceBoltLinesSpecified;
int16_t& BasePlateLengthSpecified = connectorState.BasePlateLengthSpecified;
int16_t& FixedConnectorRows = connectorState.FixedConnectorRows;
int16_t& ColumnGageInput = connectorState.ColumnGageInput;
int16_t& UseColumnTableGage = connectorState.UseColumnTableGage;
PerMember<int16_t>& TeeFlangeNarrow = connectorState.TeeFlangeNarrow;
PerMember<int16_t>& TeeWiderThanColumnFace = connectorState.TeeWiderThanColumnFace;
PerMember<int16_t>& SinglePlateBoltsCentered = connectorState.SinglePlateBoltsCentered;
PerMember<float>& HSSBoltClearance = connectorState.HSSBoltClearance;
PerMember<int16_t>& EndPlateFlangeRows = connectorState.EndPlateFlangeRows;
PerMember<int16_t>& ClipAngleFinalRows = connectorState.ClipAngleFinalRows;
PerMember<float>& BeamWebWeldSize = connectorState.BeamWebWeldSize;
int16_t& FillersRequiredRight = connectorState.FillersRequiredRight;
int16_t& FillersRequiredLeft = connectorState.FillersRequiredLeft;
PerMember<int16_t>& EndPlateGageSpecified = connectorState.EndPlateGageSpecified;
PerMember<int16_t>& BeamWebWeldSizeSpecified = connectorState.BeamWebWeldSizeSpecified;

// Gives callers one list to loop over, so that code clearing the flags need not name each array.
const std::array<PerMember<int16_t>*, kSpecifiedFlagArrays>& SpecifiedFlagArrays() {
    // Built on the first call and kept. Taking the address of a reference yields the address of
    // the array inside connectorState. The header's second names, such as
    // SinglePlateLengthSpecified for SinglePlateRowsSpecified, refer to the same arrays and so are
    // not listed again. The size must match the entries: one too many fails to compile, while one
    // too few leaves a null pointer at the end, which ClearSpecifiedFlags would dereference.
    static const std::array<PerMember<int16_t>*, kSpecifiedFlagArrays> flags = {
        &ClipAngleSizeSpecified,
        &ClipRowsSpecified,
        &ClipWeldSpecified,
        &SinglePlateThicknessSpecified,
        &SinglePlateRowsSpecified,
        &SinglePlateLinesSpecified,
        &SinglePlateWeldSpecified,
        &TeeFlangeWidthSpecified,
        &TeeFlangeThicknessSpecified,
        &TeeStemThicknessSpecified,
        &TeeRowsSpecified,
        &TeeLinesSpecified,
        &TeeStemWeldSpecified,
        &TeeFlangeWeldSpecified,
        &EndPlateThicknessSpecified,
        &ConnectionPlateThicknessSpecified,
        &EndPlateRowsSpecified,
        &EndPlateWeldSpecified,
        &GussetThicknessSpecified,
        &GussetBeamWeldSpecified,
        &GussetColumnWeldSpecified,
        &BraceSetbackSpecified,
        &BraceOverlapSpecified,
        &ClawAngleSizeSpecified,
        &ClawBoltsSpecified,
        &SplicePlateThicknessSpecified,
        &SplicePlateWidthSpecified,
        &SplicePlateLinesSpecified,
        &SplicePlateRowsSpecified,
        &BraceWeldSizeSpecified,
        &BraceWeldLengthSpecified,
        &BraceBoltsSpecified,
        &BraceBoltLinesSpecified,
        &EndPlateGageSpecified,
        &BeamWebWeldSizeSpecified,
    };
    return flags;
}

// Clears the marks only; the values they protect keep their contents until a design or a caller
// writes them.
void ClearSpecifiedFlags(int m) {
    // The test must come before the cast below, where a negative m would turn into a huge index. A
    // member out of range is ignored silently, so the caller gets no sign that nothing was
    // cleared.
    if (m < 0 || m >= MemberCount) return;
    for (PerMember<int16_t>* flags : SpecifiedFlagArrays())
        (*flags)[static_cast<std::size_t>(m)] = 0;
}

bool HasBoltText(const platform::Variant& bolts) {
    // The type test must stay first: std::get throws when the variant holds another alternative,
    // and the short circuit keeps it from running for an unset or numeric value.
    return bolts.code() == platform::Variant::Text && !std::get<std::string>(bolts.value).empty();
}

// Chooses between the standard hole and the slotted hole's two sizes, then uses the first letter
// of the slot direction to decide which size lies along the force.
PlyHole PlyHoles(const BoltRecord& bolt, int ply) {
    PlyHole hole;
    // A result of exactly 1 marks the ply as slotted. Any other result takes the standard hole
    // both ways and returns with TakesIncrements still false, whatever the slot direction says.
    if (bolt.SlottedPly(ply) != 1) {
        hole.Along = bolt.StdHole;
        hole.Across = bolt.StdHole;
        return hole;
    }
    // Only the first character counts, and its case matters. For an empty direction substr(0, 1)
    // gives an empty string without throwing, so none of the letter tests below match.
    const std::string letter = bolt.SlotDirection.substr(0, 1);
    const bool acrossTheForce = letter == "T";
    // With a hole 0.8125 wide and 1.0 long, "T" gives 0.8125 along the force and 1.0 across it;
    // "L" gives 1.0 along and 0.8125 across. Any letter other than "T", or none, is handled like
    // "L" in these two lines.
    hole.Along = acrossTheForce ? bolt.HoleWidth : bolt.HoleLength;
    hole.Across = acrossTheForce ? bolt.HoleLength : bolt.HoleWidth;
    // Stricter than the choice above: an empty or unknown letter still puts the hole length along
    // the force but leaves this false, as does "T".
    hole.TakesIncrements = letter == "B" || letter == "L";
    return hole;
}

} // namespace brace
