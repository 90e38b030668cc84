#include "brace/ui/main/member_panel_handlers.h"

#include "brace/interfaces/connector_forces.h"
#include "brace/kernel/bolts.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/model/materials.h"
#include "brace/model/reader_steps.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/records/user_defaults.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/refresh.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/box_refusals.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/table_text.h"
#include "platform/prompts/prompts.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace brace {

namespace {

constexpr int16_t kEnter = 13;
constexpr int kMaterialListRoom = 32;

bool ValidMember(int m) {
    return m >= 0 && m < MemberCount;
}

float DegreesToRadians(float degrees) {
    return degrees * 3.14159265f / 180;
}

std::string Unpadded(const std::string& s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

void SetSlope(int16_t m, const std::string& text) {
    // Blank-padded to the file's width; a longer text is kept whole here and
    // cut only where the file is written.
    member[m].Slope = text;
    if (member[m].Slope.size() < MemberRecord::SlopeWidth)
        member[m].Slope.resize(MemberRecord::SlopeWidth, ' ');
}

void RedrawSketch() {
    KesBraceForm& f = KesBrace();
    const int16_t k = JointConfiguration >= 0 && JointConfiguration <= 2 ? JointConfiguration : 0;
    f.geometry(k).Cls();
    DrawGeometry();
}

/// A typed force as stored: kips or N. A force the conversion takes past the
/// float range (1E38 kN in N) counts as none, as a number past it does.
float PanelForce(const std::string& text) {
    const float v = PanelNumber(text) * ForceFactor;
    return std::isfinite(v) ? v : 0.0f;
}

/// An axial force as stored. Forces are magnitudes, so a negative entry
/// counts as none.
float ForceOfBox(int16_t box) {
    const float v = PanelForce(KesBrace().prop(box).Text());
    return v > 0 ? v : 0.0f;
}

void StoreAxialForces(int16_t m) {
    MemberForcesRecord& f = MemberForces[m];
    f.Tension = ForceOfBox(5);
    f.Compression = ForceOfBox(9);
    f.GoverningForce = std::max(f.Tension, f.Compression);
    member[m].AxialForce = f.Tension;
    member[m].GoverningForce = f.GoverningForce;
}

float& ColumnGage() {
    const bool outOfPlane =
        member[0].WebOrientation == platform::Variant{std::string("Out of Plane")};
    return SectionType[0] != 4 && outOfPlane ? MemberSection[0].g2 : MemberSection[0].Gage;
}

bool IsPipeGrade(const std::string& name) {
    return name == "A53-B" || name == "A53-GR B";
}

bool IsHssGrade(const std::string& name) {
    return name == "A500-B-42" || name == "A500-B-46" || name == "A500-GR B" || name == "A500-C" ||
           name == "A500-GR C";
}

/// The family default name of member m's family, to be replaced by a pick.
std::string& FamilyDefault(int16_t m, int16_t*& index) {
    const int16_t family = SectionType[m];
    if (family == 0 || m == 1 || m == 2) {
        index = &DefaultWMaterialIndex;
        return DefaultWMaterial;
    }
    if (family == 1) {
        index = &DefaultWTMaterialIndex;
        return DefaultWTMaterial;
    }
    if (family == 4) {
        index = &DefaultHSSMaterialIndex;
        return DefaultHSSMaterial;
    }
    index = &DefaultPlateMaterialIndex;
    return DefaultPlateMaterialName;
}

/// "Add Material" through its prompts; false when the user cancels.
bool AddMaterialByPrompts() {
    const std::string unit = TrimText(StressUnit);
    const std::string name = TrimText(platform::InputBox("Material Name:", "Add Material"));
    if (name.empty()) return false;
    const std::string fyText = platform::InputBox("Fy (" + unit + "):", "Add Material");
    const std::string fuText = platform::InputBox("Fu (" + unit + "):", "Add Material");
    if (fyText.find(',') != std::string::npos || fuText.find(',') != std::string::npos) {
        platform::MsgBox(kMaterialStrengthsHoldAComma, platform::kOKOnly + platform::kExclamation,
                         "Add Material");
        return false;
    }
    const float fy = PanelNumber(fyText);
    const float fu = PanelNumber(fuText);
    const std::string text =
        "New Material: " + name + ", Fy =" + ::DefaultNumberText(fy) + " " + unit +
        ", Fu =" + ::DefaultNumberText(fu) + " " + unit + "\r\r" +
        "This information will be saved in the file 'usermaterial.txt' in the Kestrum Brace "
        "folder and will be available for use in this session and subsequent sessions of "
        "Kestrum Brace as well. You can remove this and other user defined materials from the "
        "database by editing the file 'usermaterial.txt', making sure no blank lines are left "
        "in the file.  However, you should not remove any material that was used in a saved "
        "design.";
    if (platform::MsgBox(text, platform::kOKCancel, "New Material") != platform::kAnswerOK)
        return false;
    return AddUserMaterial(name, fy, fu) >= 0;
}

/// Fy and Fu of an HSS or pipe member by grade and shape in US units; false
/// (with the message) for a grade of the other kind.
bool SetHssStrengths(int16_t m, const std::string& name) {
    const bool pipe = !member[m].Section.empty() && member[m].Section[0] == 'P';
    const bool round = MemberSection[m].d == 0 || MemberSection[m].BF == 0;
    if (!pipe && IsPipeGrade(name)) {
        platform::MsgBox(name + " steel is for pipes only!", platform::kOKOnly);
        return false;
    }
    if (pipe && IsHssGrade(name)) {
        platform::MsgBox(name + " steel is for HSS only!", platform::kOKOnly);
        return false;
    }
    MemberRecord& r = member[m];
    if (name == "A500-B-42" || name == "A500-B-46" || name == "A500-GR B") {
        r.Material = round ? "A500-B-42" : "A500-B-46";
        r.Fy = round ? 42.0f : 46.0f;
        r.Fu = 58;
    } else if (name == "A500-C" || name == "A500-GR C") {
        r.Fy = round ? 46.0f : 50.0f;
        r.Fu = 62;
    } else if (IsPipeGrade(name)) {
        r.Fy = 35;
        r.Fu = 60;
    } else {
        const int16_t at = MaterialIndex(name);
        r.Fy = MaterialFy[static_cast<std::size_t>(at)];
        r.Fu = MaterialFu[static_cast<std::size_t>(at)];
    }
    return true;
}

/// The magnitudes of a typed "rise/run", both finite and above 0.
bool TypedRiseAndRun(const std::string& text, float& rise, float& run) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    const double r = std::fabs(ParseNumber(text.substr(0, slash)));
    const double n = std::fabs(ParseNumber(text.substr(slash + 1)));
    if (!(r > 0 && n > 0 && r <= FLT_MAX && n <= FLT_MAX)) return false;
    rise = static_cast<float>(r);
    run = static_cast<float>(n);
    return std::isfinite(rise / run) && rise / run > 0;
}

/// A slope as a batch block writes it: "rise/run", both plain numbers
/// above 0.
bool IsRiseOverRun(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    const std::string rise = text.substr(0, slash), run = text.substr(slash + 1);
    return IsPlainNumber(rise) && IsPlainNumber(run) && TextToDouble(rise) > 0 &&
           TextToDouble(run) > 0;
}

/// The slope typed into box 4 for brace m applied, or refused by name with
/// the box showing the brace's slope again and the joint kept; true when
/// applied. A batch run's own slopes were checked when its block was read.
bool TakeTypedSlope(int16_t m) {
    platform::TextBox& box = KesBrace().prop(4);
    const std::string text = TrimText(box.Text());
    if (!InterfaceRun && !IsRiseOverRun(text)) {
        box.SetText(Unpadded(member[m].Slope));
        platform::MsgBox("The slope \"" + text + "\" of the " + MemberTitle(m) +
                             " is not a slope rise/run of two numbers above 0. Type one such as "
                             "12/9.5 there; nothing was designed.",
                         platform::kOKOnly + platform::kExclamation);
        return false;
    }
    ApplyBraceSlope(m, text);
    return true;
}

/// Why the axial force box k (5 tension, 9 compression) of member m holds
/// no force the panel takes, as a batch block refuses it; nothing when it
/// holds one. A box left empty for a force the member does not have changes
/// nothing. A negative force is no tension: the panel has a box for each.
std::optional<std::string> AxialForceRefusal(int16_t m, int16_t k) {
    const std::string text = KesBrace().prop(k).Text();
    const bool tension = k == 5;
    const float stored = tension ? MemberForces[m].Tension : MemberForces[m].Compression;
    if (TrimText(text).empty() && stored == 0) return std::nullopt;
    const std::string lead = std::string("The ") + (tension ? "tension" : "compression") + " \"" +
                             text + "\" of the " + MemberTitle(m);
    if (text.find(',') != std::string::npos) return lead + kCommaRefusal;
    if (!IsPlainNumber(text))
        return lead + " is not a number. Type a number there; nothing was designed.";
    const double v = TextToDouble(text);
    if (std::fabs(v) > kLargestLoad)
        return lead + " is larger than " + PlainNumberText(kLargestLoad) +
               ", more than any rolled section carries. Type a smaller force there; nothing "
               "was designed.";
    if (v < 0)
        return lead + " is below 0. Type the brace's " +
               (tension ? "compression in its Compression box" : "tension in its Tension box") +
               "; nothing was designed.";
    return std::nullopt;
}

/// The axial force boxes of member m refused, the first that holds no force
/// named and both showing the member's forces again; false when both hold
/// forces (or a batch run fills them).
bool RefusesAxialForces(int16_t m) {
    if (InterfaceRun) return false;
    for (int16_t k : {int16_t{5}, int16_t{9}}) {
        const std::optional<std::string> refusal = AxialForceRefusal(m, k);
        if (!refusal) continue;
        KesBraceForm& f = KesBrace();
        f.prop(5).SetText(PanelForceText(MemberForces[m].Tension));
        f.prop(9).SetText(PanelForceText(MemberForces[m].Compression));
        platform::MsgBox(*refusal, platform::kOKOnly + platform::kExclamation);
        return true;
    }
    return false;
}

/// A number box of the panel (a work point, the column's gage, a shear, a
/// transfer force) holding a comma, refused by name with the box showing
/// the member's value again; the slope and the axial forces have refusals
/// of their own.
bool RefusesAComma(int16_t m, int16_t k) {
    static const char* const kNames[12] = {"",
                                           "",
                                           "work point X",
                                           "work point Y",
                                           "gage",
                                           "",
                                           "shear",
                                           "transfer tension",
                                           "transfer tension",
                                           "",
                                           "transfer compression",
                                           "transfer compression"};
    if (InterfaceRun || k < 0 || k > 11 || kNames[k][0] == 0 || (k == 4 && m != 0)) return false;
    KesBraceForm& f = KesBrace();
    const std::string text = f.prop(k).Text();
    if (text.find(',') == std::string::npos) return false;
    ShowMemberOnPanel(m);
    if (k == 10) f.prop(10).SetText(TransferForceBoxText(TransferForceRightCompression));
    if (k == 11) f.prop(11).SetText(TransferForceBoxText(TransferForceLeftCompression));
    platform::MsgBox("The " + std::string(kNames[k]) + " \"" + text + "\" of the " +
                         MemberTitle(m) + kCommaRefusal,
                     platform::kOKOnly + platform::kExclamation);
    return true;
}

} // namespace

float PanelNumber(const std::string& text) {
    const double v = ParseNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return 0;
    return static_cast<float>(v);
}

float ApplyBraceSlope(int16_t m, const std::string& text) {
    if (!IsBrace(m)) return member[ValidMember(m) ? m : 0].Angle;
    static const float kDefaults[7] = {0, 0, 0, 45, 315, 135, 225};
    const int16_t saved = CurrentMember;
    CurrentMember = m;
    float a = static_cast<float>(SlopeToAngle(text));
    CurrentMember = saved;
    if (!std::isfinite(a) || std::fmod(a, 180.0f) == 0) a = kDefaults[m];
    const bool ownSlope = text == Unpadded(member[m].Slope);
    const auto within = [a](float low, float high) { return a >= low && a <= high; };
    if (within(15, 75) || within(105, 165) || within(195, 255) || within(285, 345)) {
        // The typed rise and run give the ratio themselves: taken back from
        // the angle in single precision, 3/1 would come out 2.9999995 and
        // read "3./1" in the panel, the file and the call-out.
        float rise = 0, run = 0;
        if (!TypedRiseAndRun(text, rise, run)) {
            const float t = std::tan(DegreesToRadians(a));
            rise = std::fabs(t);
            run = 1;
        }
        SetSlope(m, rise <= run && rise != 0 ? "1/" + f_(run / rise, 1, 4)
                                             : f_(rise / run, 1, 4) + "/1");
    } else {
        if (!InterfaceRun)
            platform::MsgBox("Slope = Rise/Run should be between 0.268/1 and 3.732/1 (15 to 75 "
                             "degrees from the horizontal.)",
                             platform::kOKOnly);
        if (a < 15)
            a = 15;
        else if (a < 90)
            a = 75;
        else if (a < 105)
            a = 105;
        else if (a < 180)
            a = 165;
        else if (a < 195)
            a = 195;
        else if (a < 270)
            a = 255;
        else if (a < 285)
            a = 285;
        else
            a = 345;
        const float ratio = std::fabs(std::trunc(10000 * std::tan(DegreesToRadians(a)))) / 10000;
        SetSlope(m, ::DefaultNumberText(ratio) + "/1");
    }
    KesBrace().prop(4).SetText(Unpadded(member[m].Slope));
    // The brace's own slope shown again (the member picked, a file read) is
    // its angle rounded to the box's decimals: the angle the design used
    // stays, or every showing would move the joint by that rounding.
    constexpr float kShownSlopeRounding = 0.01f; // degrees
    if (ownSlope && std::isfinite(member[m].Angle) &&
        std::fabs(member[m].Angle - a) < kShownSlopeRounding)
        a = member[m].Angle;
    const bool changed = member[m].Angle != a;
    member[m].Angle = a;
    if (changed) RedrawFlag = true;
    return a;
}

void KesBrace_prop_KeyPress(int16_t k, int16_t& key) {
    const int16_t m = CurrentMember;
    if (!ValidMember(m)) return;
    KesBraceForm& f = KesBrace();
    if (key != kEnter) {
        RedrawFlag = false;
        // A comma is refused once the number is typed: it is no force yet.
        const bool comma = f.prop(k).Text().find(',') != std::string::npos;
        if (k == 7 && !comma) TransferForceRightTension = PanelNumber(f.prop(7).Text());
        if (k == 8 && !comma) TransferForceLeftTension = PanelNumber(f.prop(8).Text());
        return;
    }
    key = 0;
    if (RefusesAComma(m, k)) return;
    const std::string text = f.prop(k).Text();
    switch (k) {
    case 0:
        if (text != member[m].Section) member[m].Section = text;
        if (text.empty()) {
            f.Sections.SetVisible(false);
            RedrawSketch();
        }
        RedrawFlag = true;
        break;
    case 1:
        member[m].Material = text;
        break;
    case 2:
        if (m <= 2) {
            f.prop(2).SetText("0");
        } else {
            member[m].WorkPointX = PanelNumber(text);
            RedrawFlag = true;
        }
        break;
    case 3:
        if (m <= 1) {
            f.prop(3).SetText("0");
        } else {
            member[m].WorkPointY = PanelNumber(text);
            RedrawFlag = true;
        }
        break;
    case 4:
        if (m == 0) {
            ColumnGage() = PanelNumber(text);
            RedrawFlag = true;
        } else if (IsBeam(m)) {
            f.prop(4).SetText("0/1");
        } else {
            if (!TakeTypedSlope(m)) return;
            RedrawSketch();
        }
        break;
    case 5:
    case 9:
        if (RefusesAxialForces(m)) return;
        StoreAxialForces(m);
        KesBrace_prop_LostFocus(k);
        RedrawFlag = true;
        break;
    case 6:
        if (IsBrace(m)) {
            f.prop(6).SetText("0");
        } else {
            member[m].ShearForce = PanelForce(text);
            RedrawFlag = true;
        }
        break;
    case 7:
        TransferForceRightTension = PanelForce(text);
        RedrawFlag = true;
        break;
    case 8:
        TransferForceLeftTension = PanelForce(text);
        RedrawFlag = true;
        break;
    default:
        break;
    }
    if (RedrawFlag) RefreshJoint();
}

void ApplyShownBraceSlope() {
    // Applying rewrites the box, and a redesign may show the member again.
    static bool applying = false;
    const int16_t m = CurrentMember;
    if (!IsBrace(m) || applying) return;
    struct Applying {
        Applying() { applying = true; }
        ~Applying() { applying = false; }
    } scope;
    ApplyBraceSlope(m, KesBrace().prop(4).Text());
    RedrawSketch();
    if (RedrawFlag) RefreshJoint();
}

void KesBrace_prop_Change(int16_t k) {
    // A slope is applied once it is typed (Enter, or the box left), not at
    // each key: "12/9" would be "1/1" after its first key.
    if (k == 5 || k == 9) DropSpecifiedVerticalForce(CurrentMember);
}

void KesBrace_prop_LostFocus(int16_t k) {
    const int16_t m = CurrentMember;
    if (!ValidMember(m) || RefusesAComma(m, k)) return;
    KesBraceForm& f = KesBrace();
    const std::string text = f.prop(k).Text();
    switch (k) {
    case 0:
        f.BraceOsl.SetVisible(IsBrace(m) && (SectionType[m] == 2 || SectionType[m] == 3));
        f.BraceOsl.SetValue(static_cast<int16_t>(BraceOslOnBeamSide[m] != 0 ? 1 : 0));
        break;
    case 2:
        member[m].WorkPointX = PanelNumber(text);
        break;
    case 3:
        member[m].WorkPointY = PanelNumber(text);
        break;
    case 4:
        if (m == 0) {
            ColumnGage() = PanelNumber(text);
        } else if (IsBrace(m) && TrimText(text) != Unpadded(member[m].Slope)) {
            if (!TakeTypedSlope(m)) return;
            RedrawSketch();
        }
        break;
    case 5:
    case 9:
        if (RefusesAxialForces(m)) return;
        StoreAxialForces(m);
        if (IsBrace(m)) BeamTransferForces(m);
        RedrawSketch();
        break;
    case 6:
        if (IsBrace(m)) {
            f.prop(6).SetText("0");
        } else {
            member[m].ShearForce = PanelForce(text);
            RedrawSketch();
        }
        break;
    case 7:
    case 8:
    case 10:
    case 11: {
        const float v = PanelForce(text);
        if (k == 7) TransferForceRightTension = v;
        if (k == 8) TransferForceLeftTension = v;
        if (k == 10) TransferForceRightCompression = v;
        if (k == 11) TransferForceLeftCompression = v;
        BeamTransferForces(m);
        StoreAxialForces(m);
        RedrawSketch();
        break;
    }
    default:
        break;
    }
    RefreshJoint();
}

void KesBrace_prop_Click(int16_t k) {
    KesBraceForm& f = KesBrace();
    if (k == 0) {
        if (JointConfiguration == 1 && (CurrentMember == 0 || CurrentMember == 2))
            CurrentMember = 1;
        KesBrace().SectionMenu.RaiseClick();
    } else if (k == 1) {
        f.Materials.SetVisible(true);
    }
}

void KesBrace_WebOrient_Click(int16_t k) {
    const int16_t m = CurrentMember;
    if (!ValidMember(m) || k < 0 || k > 1) return;
    KesBraceForm& f = KesBrace();
    const std::string chosen = k == 0 ? "In Plane" : "Out of Plane";
    RedrawFlag = !(member[m].WebOrientation == platform::Variant{chosen});
    const int16_t family = SectionType[m];
    SectionRecord& s = MemberSection[m];
    if (m > 0 && (family == 2 || family == 3 || family == 4)) {
        const bool round = family == 4 && (s.d == 0 || s.BF == 0);
        const bool inPlane = round || k == 0;
        member[m].WebOrientation.value = std::string(inPlane ? "In Plane" : "Out of Plane");
        const float larger = std::max(s.d, s.BF), smaller = std::min(s.d, s.BF);
        s.d = inPlane ? larger : smaller;
        s.BF = inPlane ? smaller : larger;
    } else if (family == 1) {
        member[m].WebOrientation.value = std::string("Out of Plane");
        RedrawFlag = false;
    } else if (family == 5 || family == 6) {
        member[m].WebOrientation.value = std::string("In Plane");
        RedrawFlag = false;
    } else if (m > 0) {
        member[m].WebOrientation.value = std::string("In Plane");
    } else if (family == 4) {
        member[0].WebOrientation.value = chosen;
        f.proptyp(11).SetCaption("Gage (" + TrimText(LengthUnit) + ") = ");
        f.PropType.SetCaption("");
        f.prop(4).SetText(::DefaultNumberText(s.g2));
        s.Gage = s.g2;
    } else if (k == 1 && s.g2 == 0 && member[0].Section.empty()) {
        // No column yet: the choice waits for the section that Apply gives.
        member[0].WebOrientation.value = chosen;
        RedrawFlag = false;
    } else if (k == 0 || s.g2 != 0) {
        member[0].WebOrientation.value = chosen;
        if (k == 0) {
            if (s.g2 == 0) s.g2 = s.Gage;
            f.proptyp(11).SetCaption("Flange(" + TrimText(LengthUnit) + ")= ");
            f.prop(4).SetText(::DefaultNumberText(s.Gage));
            // Clip angles on a flange sit at the centre of their connection.
            for (int16_t i = 1; i < MemberCount; ++i)
                ClipAngles[i].Position = 1;
        } else {
            f.proptyp(11).SetCaption("Web (" + TrimText(LengthUnit) + ") = ");
            f.prop(4).SetText(::DefaultNumberText(s.g2));
            // On the web the two connections of a pair meet back to back
            // through it: the second one's bolts match the first's.
            static const int16_t kPairs[3][2] = {{1, 2}, {3, 5}, {4, 6}};
            for (const auto& pair : kPairs) {
                ClipAngleRecord& first = ClipAngles[pair[0]];
                ClipAngleRecord& second = ClipAngles[pair[1]];
                if (!IsEmptySlot(pair[0]) && !IsEmptySlot(pair[1]) && first.Position < 3 &&
                    second.Position < 3)
                    second.Position = 3;
            }
        }
        f.PropType.SetCaption("Gage on");
        RedrawFlag = true;
        KesBrace_NormalView_Click();
        RefreshJoint();
    }
    if (RedrawFlag) {
        RefreshJoint();
        RefreshJoint();
    }
}

void KesBrace_BracetoGussetOption_Click(int16_t k) {
    const int16_t m = CurrentMember;
    if (!IsBrace(m) || k < 0 || k > 1) return;
    const std::string before = BraceEndConnection[m];
    // A joint read from its file shows each brace's own connection, which
    // clicks the option from code: that must not start the gap afresh, or
    // the gap the file holds would be lost to the read.
    if (LoadingFile && before == (k == 0 ? "Welded" : "Bolted")) return;
    GussetRecord& g = GussetData[m];
    if (k == 0) {
        BraceEndConnection[m] = "Welded";
        if (SectionType[m] == 4) HSSSplicePlateOn[m] = WebPlatesOn[m] = 0;
        g.BraceGap = -LengthFactor;
    } else {
        BraceEndConnection[m] = "Bolted";
        if (SectionType[m] == 4) {
            if (!(g.BraceGap > 0 && BraceOverlapSpecified[m] != 0)) g.BraceGap = HalfInch;
            HSSSplicePlateOn[m] = WebPlatesOn[m] = -1;
        } else if (!(g.BraceGap < 0 && BraceOverlapSpecified[m] != 0)) {
            g.BraceGap = -LengthFactor;
        }
    }
    if (IsEmptySlot(m) || before == BraceEndConnection[m]) return;
    // Braces of a seismic frame with R > 3 are bolted slip-critical in
    // standard holes: a brace newly bolted starts from 1 in. (25 mm) bolts of
    // that kind, its strength per bolt and its designation made again.
    if (before == "Welded" && BraceEndConnection[m] == "Bolted" && SeismicDesign != 0 &&
        RGreaterThan3 != 0) {
        BoltRecord& bolts = BraceBolts[static_cast<size_t>(m)];
        bolts.Diameter = LengthFactor;
        bolts.ConnectionType = "SC";
        bolts.HoleType = "STD ";
        const BoltRecord work = CurrentBolt;
        SetBoltShearStrength(bolts);
        SetBoltDesignation(m, "Brace");
        CurrentBolt = work;
    }
    RefreshJoint();
}

void KesBrace_BraceOsl_Click() {
    const int16_t m = CurrentMember;
    if (!ValidMember(m)) return;
    const int16_t ticked = KesBrace().BraceOsl.Value() != 0 ? -1 : 0;
    // A joint read from its file shows each brace's own choice, which clicks
    // the box from code: nothing to design again for that.
    if (LoadingFile && (BraceOslOnBeamSide[m] != 0 ? -1 : 0) == ticked) return;
    BraceOslOnBeamSide[m] = ticked;
    RedesignFlag = true;
    RedrawFlag = true;
    RefreshJoint();
}

namespace {

void ConnectionOption(int16_t k, std::string& type, int16_t& welded) {
    const int16_t m = CurrentMember;
    const std::string before = type;
    KesBraceForm& f = KesBrace();
    switch (k) {
    case 0:
        type = SectionType[0] == 4 ? "Fabricated Tee" : "Clip Angles";
        welded = 0;
        f.Check1(0).SetValue(0);
        break;
    case 1:
        type = "Direct Welding";
        welded = -1;
        ContinuousClipAngles = 0;
        f.Check1(0).SetValue(1);
        break;
    case 2:
    case 3:
        type = k == 2 ? "Single Plate" : "End Plate";
        ContinuousClipAngles = 0;
        welded = 0;
        f.Check1(0).SetValue(0);
        break;
    default:
        return;
    }
    if (type != before) {
        if (type != "Fabricated Tee") FabricatedTees[m].FlangeWeld = 0;
        RefreshJoint();
    }
}

} // namespace

void KesBrace_GussetPLColOption_Click(int16_t k) {
    // The option showing the design's connection is no choice of the user.
    if (ShowingColumnConnection()) return;
    const int16_t m = CurrentMember;
    if (!ValidMember(m)) return;
    ConnectionOption(k, ColumnConnectionType[m], WeldedToColumn[m]);
}

void KesBrace_GussetPLBeamOption_Click(int16_t k) {
    const int16_t m = CurrentMember;
    if (!ValidMember(m)) return;
    ConnectionOption(k, BeamConnectionType[m], WeldedToBeam[m]);
}

namespace {

/// The choice of the box for brace m's gusset, and for the other brace of a
/// gusset both braces of the side share.
void ChooseColumnWeld(int16_t m, bool welded) {
    const int partner = PartnerBrace(m);
    const bool shared = SharedColumnGusset[m] != 0 && !IsEmptySlot(partner);
    for (int b : {static_cast<int>(m), shared ? partner : static_cast<int>(m)}) {
        if (welded) {
            WeldedToColumn[b] = -1;
            ColumnConnectionType[b] = "Direct Welding";
        } else {
            ChooseClipAnglesWithoutBeam(b);
        }
    }
    RedesignFlag = true;
    RedrawFlag = true;
}

} // namespace

void KesBrace_Check1_Click(int16_t k) {
    const int16_t m = CurrentMember;
    if (!ValidMember(m) || ShowingColumnWeldChoice()) return;
    KesBraceForm& f = KesBrace();
    const bool ticked = f.Check1(k).Value() != 0;
    if (k == 0 && JointConfiguration == 0) {
        if (!ColumnWeldChoiceOffered(m)) return;
        ChooseColumnWeld(m, ticked);
        RefreshJoint();
        return;
    }
    if (k == 0) {
        if (ticked) {
            WeldedToColumn[m] = -1;
            ColumnConnectionType[m] = "Direct Welding";
        } else {
            WeldedToColumn[m] = 0;
            if (ColumnConnectionType[m] == "Direct Welding")
                ColumnConnectionType[m] = SectionType[0] == 0 ? "Fabricated Tee" : "Clip Angles";
        }
    } else if (k == 1) {
        WeldedToBasePlate[m] = ticked ? -1 : 0;
        f.GussetPLColFrame.SetEnabled(ticked);
        f.Check1(0).SetEnabled(ticked);
        if (!ticked) {
            GussetBeamWeldSpecified[m] = 0;
            f.Check1(0).SetValue(1);
        }
    }
    RefreshJoint();
}

void PickMaterialForMember(int16_t m, const std::string& name) {
    if (!ValidMember(m)) return;
    platform::ListBox& list = KesBrace().Materials;
    const int16_t at = MaterialIndex(name);
    member[m].Material = name;
    KesBrace().prop(1).SetText(name);
    const bool pipe =
        SectionType[m] == 4 && !member[m].Section.empty() && member[m].Section[0] == 'P';
    // A pipe takes the strengths at the HSS default's position, as the pick
    // of the pipe grade in the list then corrects.
    const int16_t family = pipe ? DefaultHSSMaterialIndex : at;
    const auto slot = static_cast<std::size_t>(family);
    if (slot < MaterialFy.size()) {
        member[m].Fy = MaterialFy[slot];
        member[m].Fu = MaterialFu[slot];
    }
    if (at >= 0 && at < list.ListCount()) list.SetListIndex(at);
}

void KesBrace_Materials_Click() {
    const int16_t m = CurrentMember;
    if (!ValidMember(m)) return;
    KesBraceForm& f = KesBrace();
    platform::ListBox& list = f.Materials;
    int16_t at = list.ListIndex();
    if (at < 0 || at >= list.ListCount()) return;
    const int16_t count = list.ListCount();
    // 2: the command entry, while there is room for one more grade.
    if (at == count - 1 && count < kMaterialListRoom) {
        if (!AddMaterialByPrompts()) return;
        at = list.ListIndex();
    }
    std::string name = list.List(at);
    // 1: the family's default follows the pick.
    int16_t* index = nullptr;
    std::string& familyDefault = FamilyDefault(m, index);
    const std::string before = member[m].Material;
    // 4: HSS and pipes by grade and shape.
    if (SectionType[m] == 4) {
        if (::Units != "Metric") {
            if (!SetHssStrengths(m, name)) return;
        } else {
            if (DefaultHSSMaterial.empty()) DefaultHSSMaterial = "A500-B-46";
            member[m].Fy = MaterialFy[static_cast<std::size_t>(std::min<int>(at, 30))];
            member[m].Fu = MaterialFu[static_cast<std::size_t>(std::min<int>(at, 30))];
        }
        if (member[m].Material.empty() || member[m].Material == before) member[m].Material = name;
        list.SetVisible(false);
    } else {
        // 5: the grade's strengths at its position.
        member[m].Material = name;
        const auto slot = static_cast<std::size_t>(at);
        if (slot < MaterialFy.size()) {
            member[m].Fy = MaterialFy[slot];
            member[m].Fu = MaterialFu[slot];
        }
        if (at == count - 2) list.SetVisible(false);
    }
    familyDefault = name;
    *index = at;
    // 3: the box shows the grade.
    f.prop(1).SetText(member[m].Material);
    if (member[m].Material != before) {
        RedrawFlag = true;
        RefreshJoint();
    }
}

void KesBrace_Material_Click() {
    KesBrace().Materials.SetVisible(true);
}

void KesBrace_Materials_DblClick() {
    KesBrace().Materials.SetVisible(false);
}

void KesBrace_Welds_Click() {
    KesBrace().Electrodes.SetVisible(true);
}

void KesBrace_Electrodes_DblClick() {
    platform::ListBox& list = KesBrace().Electrodes;
    const int16_t at = list.ListIndex();
    if (at < 0 || at >= list.ListCount()) return;
    ElectrodeName = list.List(at);
    const auto slot = static_cast<std::size_t>(at);
    float strength = slot < ElectrodeStrengths.size() ? ElectrodeStrengths[slot] / 10 : 0.0f;
    if (strength == 0)
        strength = PanelNumber(ElectrodeName.size() > 1 ? ElectrodeName.substr(1) : "");
    ElectrodeStrength = ::Units == "Metric" ? strength * 10 : strength;
    list.SetVisible(false);
}

void KesBrace_prop_GotFocus(int16_t k) {
    const int16_t m = CurrentMember;
    if ((k != 5 && k != 9) || !IsBrace(m)) return;
    // A user's split of the vertical force holds only for the force it was
    // given with: the text on entry marks it.
    if (GussetData[m].LoadPathCase == 2) GussetData[0].Material = KesBrace().prop(k).Text();
}

void KesBrace_prop_MouseDown(int16_t k, int16_t, int16_t, float, float) {
    if (k != 6) return;
    platform::TextBox& box = KesBrace().prop(6);
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int32_t>(box.Text().size()));
}

void DropSpecifiedVerticalForce(int16_t m) {
    if (!IsBrace(m) || GussetData[0].Material.empty()) return;
    const float axial =
        std::fabs(member[m].AxialForce * std::sin(DegreesToRadians(member[m].Angle)));
    const float split = std::fabs(GussetData[m].Vc + GussetData[m].Vb);
    if (std::fabs(axial - split) <= 0.01f * axial) return;
    GussetData[0].Material.clear();
    GussetData[m].LoadPathCase = 0;
    AnglesAndPlates().VForceOptions(0).SetValue(true);
}

void KesBrace_Achilar_Click() {
    AnglesAndPlates().Show(platform::kModal);
}

void KesBrace_EditDesign_Click() {
    DesignEditMode = platform::Variant{platform::VariantBoolean{true}};
    AnglesAndPlates().Show(platform::kModal);
    DesignEditMode = platform::Variant{platform::VariantBoolean{false}};
}

} // namespace brace
