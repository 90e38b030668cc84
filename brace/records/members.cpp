#include "brace/records/members.h"

#include "brace/records/units.h"
#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"

#include <cmath>

namespace brace {

void Put(platform::BinaryOut& out, const MemberRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, MemberRecord& r) {
    model_detail::GetFields(in, r);
}
void Put(platform::BinaryOut& out, const MemberForcesRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, MemberForcesRecord& r) {
    model_detail::GetFields(in, r);
}

namespace {

// Every global of members.h lives in this one object, so that the reset
// cannot miss one.
struct MemberState {
    PerMember<MemberRecord> member{};
    PerMember<MemberForcesRecord> MemberForces{};
    PerMember<SectionRecord> MemberSection{};
    int16_t JointConfiguration = 0;
    int16_t CurrentMember = 0;
    PerMember<int16_t> SectionType{};
    PerMember<int16_t> SectionListIndex{};
    PerMember<std::string> ColumnConnectionType{};
    PerMember<std::string> BeamConnectionType{};
    PerMember<std::string> BraceEndConnection{};
    PerMember<int16_t> WeldedToColumn{};
    PerMember<int16_t> WeldedToBeam{};
    PerMember<int16_t> WeldedToBasePlate{};
    PerMember<int16_t> SharedColumnGusset{};
    PerMember<int16_t> SharedBeamGusset{};
    PerMember<int16_t> GussetColumnOnly{};
    PerMember<int16_t> ClawAnglesOn{};
    PerMember<int16_t> WebPlatesOn{};
    PerMember<int16_t> HSSSplicePlateOn{};
    PerMember<int16_t> ManualGussetSize{};
    int16_t ContinuousClipAngles = 0;
    int16_t DefaultJointPending = 0;
    int16_t AskColumnOnlyConnection = 0;
    std::string GussetSupportName{};
    int16_t LoadingFile = 0;
    bool RedrawFlag = false;
    bool RedesignFlag = false;
    std::string DesignedUnder{};
    float Pi = static_cast<float>(4 * std::atan(1.0));
    float DegToRad = static_cast<float>(4 * std::atan(1.0)) / 180;
    float ViewLeft = 0;
    float ViewTop = 0;
    float ViewRight = 0;
    float ViewBottom = 0;
    bool ShowDimensions = true;
    bool ShowCallouts = true;
    bool ShowWelds = true;
    bool ShowUpperRight = true;
    bool ShowLowerRight = true;
    bool ShowUpperLeft = true;
    bool ShowLowerLeft = true;
    int32_t MemberColor = 0;
    int32_t AttachmentColor = 0;
    int32_t BoltColor = 0;
    int32_t DimensionColor = 0;
    int32_t WeldColor = 0;
    int32_t CalloutColor = 0;
    int32_t DrawBackColor = 0;
    float LineWidth = 2;
};

MemberState memberState;

} // namespace

PerMember<MemberRecord>& member = memberState.member;
PerMember<MemberForcesRecord>& MemberForces = memberState.MemberForces;
PerMember<SectionRecord>& MemberSection = memberState.MemberSection;
int16_t& JointConfiguration = memberState.JointConfiguration;
int16_t& CurrentMember = memberState.CurrentMember;
PerMember<int16_t>& SectionType = memberState.SectionType;
PerMember<int16_t>& SectionListIndex = memberState.SectionListIndex;
PerMember<std::string>& ColumnConnectionType = memberState.ColumnConnectionType;
PerMember<std::string>& BeamConnectionType = memberState.BeamConnectionType;
PerMember<std::string>& BraceEndConnection = memberState.BraceEndConnection;
PerMember<int16_t>& WeldedToColumn = memberState.WeldedToColumn;
PerMember<int16_t>& WeldedToBeam = memberState.WeldedToBeam;
PerMember<int16_t>& WeldedToBasePlate = memberState.WeldedToBasePlate;
PerMember<int16_t>& SharedColumnGusset = memberState.SharedColumnGusset;
PerMember<int16_t>& TwoBracesOnColumnSide = memberState.SharedColumnGusset;
PerMember<int16_t>& SharedBeamGusset = memberState.SharedBeamGusset;
PerMember<int16_t>& GussetColumnOnly = memberState.GussetColumnOnly;
PerMember<int16_t>& ClawAnglesOn = memberState.ClawAnglesOn;
PerMember<int16_t>& WebPlatesOn = memberState.WebPlatesOn;
PerMember<int16_t>& HSSSplicePlateOn = memberState.HSSSplicePlateOn;
PerMember<int16_t>& ManualGussetSize = memberState.ManualGussetSize;
int16_t& ContinuousClipAngles = memberState.ContinuousClipAngles;
int16_t& DefaultJointPending = memberState.DefaultJointPending;
int16_t& AskColumnOnlyConnection = memberState.AskColumnOnlyConnection;
std::string& GussetSupportName = memberState.GussetSupportName;
int16_t& LoadingFile = memberState.LoadingFile;
bool& RedrawFlag = memberState.RedrawFlag;
bool& RedesignFlag = memberState.RedesignFlag;
std::string& DesignedUnder = memberState.DesignedUnder;
float& Pi = memberState.Pi;
float& DegToRad = memberState.DegToRad;
float& ViewLeft = memberState.ViewLeft;
float& ViewTop = memberState.ViewTop;
float& ViewRight = memberState.ViewRight;
float& ViewBottom = memberState.ViewBottom;
bool& ShowDimensions = memberState.ShowDimensions;
bool& ShowCallouts = memberState.ShowCallouts;
bool& ShowWelds = memberState.ShowWelds;
bool& ShowUpperRight = memberState.ShowUpperRight;
bool& ShowLowerRight = memberState.ShowLowerRight;
bool& ShowUpperLeft = memberState.ShowUpperLeft;
bool& ShowLowerLeft = memberState.ShowLowerLeft;
int32_t& MemberColor = memberState.MemberColor;
int32_t& AttachmentColor = memberState.AttachmentColor;
int32_t& BoltColor = memberState.BoltColor;
int32_t& DimensionColor = memberState.DimensionColor;
int32_t& WeldColor = memberState.WeldColor;
int32_t& CalloutColor = memberState.CalloutColor;
int32_t& DrawBackColor = memberState.DrawBackColor;
float& LineWidth = memberState.LineWidth;

std::string DesignRules() {
    return ::Spec + " " + ::Units + " " + ::AiscEdition;
}

void ResetBraceMembers() {
    memberState = MemberState{};
}

namespace {
const bool kMembersResetRegistered = platform::RegisterGlobalsReset(&ResetBraceMembers);
} // namespace

bool IsBeam(int m) {
    return m == 1 || m == 2;
}

bool IsBrace(int m) {
    return m >= 3 && m <= 6;
}

bool BraceShown(int m) {
    switch (m) {
    case 3:
        return ShowUpperRight;
    case 4:
        return ShowLowerRight;
    case 5:
        return ShowUpperLeft;
    case 6:
        return ShowLowerLeft;
    default:
        return false;
    }
}

int SideBeam(int m) {
    // Int(m / 4.5) + 1: 3 and 4 fall below 4.5, 5 and 6 above.
    return static_cast<int>(std::floor(m / 4.5)) + 1;
}

int PartnerBrace(int m) {
    // 7 on the right side, 11 on the left: each brace and its partner add up to it.
    return 4 * (SideBeam(m) - 1) + 7 - m;
}

int FirstBraceOfSide(int b) {
    return (4 * (b - 1) + 7) / 2;
}

bool IsEmptySlot(int m) {
    if (m < 0 || m >= MemberCount) return true;
    const std::string& name = member[m].Section;
    return name.empty() || name == "None";
}

bool ClipAnglesWithoutBeam(int m) {
    return IsBrace(m) && JointConfiguration == 0 && !IsEmptySlot(m) &&
           (SharedColumnGusset[m] != 0 || GussetColumnOnly[m] != 0) &&
           ColumnConnectionType[m] == "Clip Angles" && WeldedToColumn[m] == 0;
}

void DefaultJoint() {
    // Step 2: angles and slopes.
    static constexpr float kAngles[MemberCount] = {90, 0, 180, 45, 315, 135, 225};
    static constexpr const char* kSlopes[MemberCount] = {"1/0", "0/1", "0/1", "1/1",
                                                         "1/1", "1/1", "1/1"};
    for (int m = 0; m < MemberCount; ++m) {
        member[m].Angle = kAngles[m];
        member[m].Slope = kSlopes[m];
        member[m].Slope.resize(MemberRecord::SlopeWidth, ' ');
    }
    // Step 3: default forces of the unit system.
    const bool metric = ::Units == "Metric";
    const float braceForce = metric ? 200000.0f : 50.0f;
    const float beamAxial = metric ? 45000.0f : 10.0f;
    const float beamShear = metric ? 70000.0f : 15.0f;
    member[0].AxialForce = -braceForce;
    member[0].GoverningForce = braceForce;
    member[0].ShearForce = 0;
    for (int b = 1; b <= 2; ++b) {
        member[b].AxialForce = -beamAxial;
        member[b].GoverningForce = beamAxial;
        member[b].ShearForce = beamShear;
    }
    for (int m = 3; m <= 6; ++m) {
        member[m].AxialForce = braceForce;
        member[m].GoverningForce = braceForce;
        member[m].ShearForce = 0;
    }
    // Step 4: an empty slot is laid out in plane.
    for (MemberRecord& r : member)
        if (r.Section.empty()) r.WebOrientation.value = std::string("In Plane");
    // Step 6: the view window; the sketch scale is the main window's.
    ViewLeft = -50 * LengthFactor;
    ViewTop = 50 * LengthFactor;
    ViewRight = 50 * LengthFactor;
    ViewBottom = -50 * LengthFactor;
    JointConfiguration = 0;
}

} // namespace brace
