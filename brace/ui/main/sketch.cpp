#include "brace/ui/main/sketch.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/model/new_connection.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/units.h"
#include "brace/records/user_defaults.h"
#include "brace/ui/main/change_test.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/orientation.h"
#include "brace/ui/main/refresh.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/table_text.h"
#include "platform/prompts/prompts.h"
#include "platform/surface/surface.h"
#include "records/main_selections.h"

#include <cmath>
#include <exception>
#include <string>

namespace brace {

namespace {

constexpr float kRadToDeg = 57.2958f;
/// Sketch units: a member line runs from 5 to 90 along its angle; arrows
/// start d = 8.5 beyond it.
constexpr float kLineStart = 5;
constexpr float kLineEnd = 90;
constexpr float kArrowStep = 8.5f;
constexpr int16_t kSketchColour = 5;

struct PickState {
    float x = 0, y = 0;
    int16_t previous = 0;
    float angle = 0;
    bool picked = false;
};
PickState pick;

platform::PictureBox& VisibleSketch() {
    return KesBrace().geometry(
        JointConfiguration >= 0 && JointConfiguration <= 2 ? JointConfiguration : 0);
}

float MemberRad(int m) {
    return member[m].Angle * (DegToRad != 0 ? DegToRad : 3.14159265f / 180);
}

/// The point r units out along member m.
void Along(int m, float r, float& x, float& y) {
    x = r * std::cos(MemberRad(m));
    y = r * std::sin(MemberRad(m));
}

void MemberLine(platform::PictureBox& sketch, int m) {
    sketch.SetDrawStyle(!IsEmptySlot(m) ? platform::kSolid : platform::kDot);
    float x1, y1, x2, y2;
    Along(m, kLineStart, x1, y1);
    Along(m, kLineEnd, x2, y2);
    sketch.Line(x1, y1, x2, y2, platform::QBColor(kSketchColour));
}

/// One axial arrow of member m: tip at the joint end (towards the joint)
/// or at the outer end.
void AxialArrow(int m, bool tipInside, int16_t colour) {
    const float d = kArrowStep;
    float xi, yi, xo, yo;
    Along(m, kLineEnd + d, xi, yi);
    Along(m, kLineEnd + 8 * d, xo, yo);
    if (tipInside)
        LoadArrows(xi, yi, xo, yo, colour);
    else
        LoadArrows(xo, yo, xi, yi, colour);
}

void PrintValue(platform::PictureBox& sketch, int m, float r, float value, int16_t colour,
                bool left, bool down) {
    if (IsEmptySlot(m)) return;
    // The number as it is kept, with its unit: kips, or newtons in metric
    // units, where a bare number would pass for kN.
    const std::string text = ::DefaultNumberText(value) + ForceUnit;
    float x, y;
    Along(m, r, x, y);
    if (left) x -= sketch.TextWidth(text);
    if (down) y -= sketch.TextHeight(text);
    sketch.SetCurrentX(x);
    sketch.SetCurrentY(y);
    sketch.SetForeColor(platform::QBColor(colour));
    sketch.Print(text);
}

void ShearArrow(int m) {
    const float s = std::cos(MemberRad(m)) < 0 ? -kLineEnd : kLineEnd;
    const float x = s + (s - 5) / 20;
    if (member[m].ShearForce < 0)
        LoadArrows(x, 20, x, -20, kSketchColour);
    else
        LoadArrows(x, -20, x, 20, kSketchColour);
}

void DrawMemberWithForces(platform::PictureBox& sketch, int m) {
    MemberLine(sketch, m);
    const float d = kArrowStep;
    const MemberForcesRecord& f = MemberForces[m];
    // Where each member's values stand: (r, left, down) for compression, then tension.
    struct Place {
        float r;
        bool left, down;
    };
    static const Place kCompression[7] = {
        {0, false, false}, {90 + 8.5f, false, false}, {90 + 8.5f, true, false}, {90, true, false},
        {90, true, false}, {90, false, false},        {90, false, false}};
    static const Place kTension[7] = {{0, false, false},      {90 + 68, false, false},
                                      {90 + 68, true, false}, {90 + 68, false, true},
                                      {90 + 68, true, false}, {90 + 68, true, true},
                                      {90 + 68, false, false}};
    if (f.Compression > 0) {
        AxialArrow(m, true, kSketchColour);
        PrintValue(sketch, m, kCompression[m].r, f.Compression, 12, kCompression[m].left,
                   kCompression[m].down);
    }
    if (f.Tension > 0) {
        AxialArrow(m, false, kSketchColour);
        PrintValue(sketch, m, kTension[m].r, f.Tension, 1, kTension[m].left, kTension[m].down);
    }
    (void)d;
}

void Try(void (*step)()) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

/// A transfer force in the box's unit, cut to one decimal.
std::string TransferBoxText(float value) {
    const float shown = ForceFactor != 0 ? value / ForceFactor : value;
    return ::DefaultNumberText(std::trunc(shown * 10) / 10);
}

/// Step 6 of the pick: member m into the panel and the section frame.
void LoadPickedMember(int16_t m) {
    KesBraceForm& f = KesBrace();
    platform::ComboBox& list =
        f.ListOfAllShapes(SectionType[m] >= 0 && SectionType[m] <= 6 ? SectionType[m] : 0);
    if (SectionListIndex[m] >= list.ListCount() || SectionListIndex[m] < 0) {
        static const char* const kNames[7] = {
            "Column ",           "Right Beam ",     "Left Beam ",      "Up. Right Brace ",
            "Low. Right Brace ", "Up. Left Brace ", "Low. Left Brace "};
        if (!InterfaceRun)
            platform::MsgBox("Section is not available." + std::string(kNames[m]),
                             platform::kOKOnly);
        SectionListIndex[m] = 0;
    }
    if (list.ListCount() > 0) list.SetListIndex(SectionListIndex[m]);
    for (int16_t k = 1; k <= 6; ++k)
        f.SectionOptions(k).SetEnabled(IsBrace(m) || (m == 0 && k == 4));
    f.SectionsFrame.SetCaption(MemberTitle(m));
    f.BraceLengthProp.SetVisible(IsBrace(m));
    f.BraceLengthLabel.SetVisible(IsBrace(m));

    // A member without a section starts from fresh bolt designations, each
    // from its own bolt group.
    if (IsEmptySlot(m) && m > 0) {
        const BoltRecord saved = CurrentBolt;
        CurrentBolt = ConnectionBolts[static_cast<std::size_t>(m)];
        SetBoltDesignation(m, "Clip");
        SetBoltDesignation(m, "Brace");
        if (IsBrace(m)) {
            const int first = 6 * m - 11;
            for (int group = first; group <= first + 5; ++group) {
                CurrentBolt = ConnectionBolts[static_cast<std::size_t>(group)];
                SetBoltDesignation(m, group < first + 2 ? "Web" : "Claw");
            }
        }
        CurrentBolt = saved;
    }

    ShowMemberOnPanel(m);
    f.AutoGusset.SetVisible(ManualGussetSize[m] != 0);
    if (IsEmptySlot(m)) KesBrace().SectionMenu.RaiseClick();
}

} // namespace

std::string PanelForceText(float value) {
    return FixedNumberText(ForceFactor != 0 ? value / ForceFactor : value, 5, 1);
}

void ShowMemberOnPanel(int16_t m) {
    KesBraceForm& f = KesBrace();
    // The arrow geometry of the current member.
    Along(m, kLineStart, SketchMemberLine[0], SketchMemberLine[1]);
    Along(m, kLineEnd, SketchMemberLine[2], SketchMemberLine[3]);

    // The slope row, or the column's gage.
    if (m > 0) {
        f.proptyp(11).SetCaption("Rise/Run = ");
        f.PropType.SetCaption("Slope:");
        const std::string slope =
            member[m].Slope.substr(0, member[m].Slope.find_last_not_of(' ') + 1);
        const bool shownAnew = f.prop(4).Text() != slope;
        f.prop(4).SetText(slope);
        if (shownAnew) ApplyShownBraceSlope();
    } else if (SectionType[0] == 4) {
        f.PropType.SetCaption("");
        f.proptyp(11).SetCaption("Gage (" + TrimText(LengthUnit) + ")= ");
        f.prop(4).SetText(::DefaultNumberText(MemberSection[0].Gage));
        MemberSection[0].g2 = MemberSection[0].Gage;
    } else {
        const bool inPlane =
            !(member[0].WebOrientation == platform::Variant{std::string("Out of Plane")});
        f.PropType.SetCaption("Gage on");
        f.proptyp(11).SetCaption(inPlane ? "Flange(" + TrimText(LengthUnit) + ")= "
                                         : "Web (" + TrimText(LengthUnit) + ") = ");
        f.prop(4).SetText(
            ::DefaultNumberText(inPlane ? MemberSection[0].Gage : MemberSection[0].g2));
    }

    // Title and boxes by member.
    f.Element.SetCaption(MemberTitle(m));
    const bool column = m == 0, beam = IsBeam(m), brace = IsBrace(m);
    f.prop(2).SetEnabled(!column);
    f.prop(3).SetEnabled(!column);
    f.prop(4).SetEnabled(!beam);
    f.prop(5).SetEnabled(!column || SectionType[0] == 4);
    f.prop(9).SetEnabled(!column || SectionType[0] == 4);
    f.prop(6).SetEnabled(beam);
    f.WebOrient(1).SetEnabled(!beam);
    if (column) member[0].Angle = 90;
    if (beam) {
        member[m].Angle = m == 1 ? 0.0f : 180.0f;
        f.prop(4).SetText("0/1");
    }
    ShowOrientationOptions(m);
    f.BraceOsl.SetVisible(brace && (SectionType[m] == 2 || SectionType[m] == 3));
    f.BraceOsl.SetValue(static_cast<int16_t>(BraceOslOnBeamSide[m] != 0 ? 1 : 0));
    f.Frame1.SetVisible(brace && SectionType[m] != 0);
    f.BracetoGussetOption(BraceEndConnection[m] == "Welded" ? 0 : 1).SetValue(true);
    if (JointConfiguration == 2 && m > 0) {
        // The column base gusset: the boxes and the brace's welds agree.
        f.GussetWeldedOrBolted.SetVisible(true);
        if (ColumnConnectionType[m] == "Direct Welding") f.Check1(0).SetValue(platform::kChecked);
        const bool welded = f.Check1(0).Value() == platform::kChecked;
        WeldedToColumn[m] = welded ? -1 : 0;
        if (welded)
            ColumnConnectionType[m] = "Direct Welding";
        else if (ColumnConnectionType[m] != "Single Plate")
            ColumnConnectionType[m] = SectionType[0] == 4 ? "Fabricated Tee" : "Clip Angles";
        WeldedToBasePlate[m] = f.Check1(1).Value() == platform::kChecked ? -1 : 0;
    }

    f.prop(0).SetText(member[m].Section);
    f.prop(1).SetText(member[m].Material);
    f.prop(2).SetText(column ? "" : ::DefaultNumberText(member[m].WorkPointX));
    f.prop(3).SetText(column ? "" : ::DefaultNumberText(member[m].WorkPointY));
    f.prop(5).SetText(f.prop(5).Enabled() ? PanelForceText(MemberForces[m].Tension) : " ");
    f.prop(9).SetText(f.prop(9).Enabled() ? PanelForceText(MemberForces[m].Compression) : " ");
    f.prop(6).SetText(f.prop(6).Enabled() ? PanelForceText(member[m].ShearForce) : " ");
    if (JointConfiguration == 0) {
        f.prop(7).SetText(TransferBoxText(TransferForceRightTension));
        f.prop(8).SetText(TransferBoxText(TransferForceLeftTension));
    }
}

float MemberAngle(float x, float y) {
    if (x == 0) return y > 0 ? 90.0f : (y < 0 ? 270.0f : 0.0f);
    if (y == 0) return x >= 0 ? 0.0f : 180.0f;
    float a = std::atan(y / x) * kRadToDeg;
    if (x < 0)
        a += 180;
    else if (y < 0)
        a += 360;
    return a;
}

float SketchClickAngle(float x, float y) {
    float e = 0;
    if (x == 0)
        e = y >= 0 ? 90.0f : -90.0f;
    else
        e = std::atan(y / x) * kRadToDeg;
    if (x < 0)
        e += 180;
    else if (e < 0)
        e += 360;
    if (std::fabs(e - 270) < 10) e = 90;
    if (std::fabs(e - 180) < 10) e = 180;
    if (e > 350 || e < 10) e = 0;
    return e;
}

int16_t PickedMember(int16_t configuration, float e) {
    auto near = [e](int m) { return std::fabs(member[m].Angle - e) < 10; };
    if (configuration == 1) {
        for (int16_t m = 1; m <= 6; ++m)
            if (near(m)) return m == 2 ? int16_t{1} : m;
        return -1;
    }
    if (configuration == 2) {
        if (near(0)) return 0;
        for (int16_t m : {int16_t{3}, int16_t{5}})
            if (near(m)) return m;
        return -1;
    }
    for (int16_t m = 0; m < MemberCount; ++m)
        if (near(m)) return m;
    return -1;
}

void LoadArrows(float x1, float y1, float x2, float y2, int16_t c) {
    platform::PictureBox& sketch = VisibleSketch();
    if (sketch.DrawStyle() == platform::kDot) return;
    const int32_t colour = platform::QBColor(c);
    sketch.Line(x1, y1, x2, y2, colour);
    const float length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0) return;
    const float f = (x2 - x1) / length, g = (y2 - y1) / length;
    constexpr float kTan15 = 0.26795f;
    sketch.Line(x1, y1, x1 + 20 * (f + kTan15 * g), y1 + 20 * (g - kTan15 * f), colour);
    sketch.Line(x1, y1, x1 + 20 * (f - kTan15 * g), y1 + 20 * (g + kTan15 * f), colour);
}

void DrawGeometry() {
    platform::PictureBox& sketch = VisibleSketch();
    sketch.SetForeColor(platform::QBColor(kSketchColour));
    const int32_t colour = platform::QBColor(kSketchColour);
    switch (JointConfiguration) {
    case 1:
        sketch.SetDrawStyle(platform::kSolid);
        sketch.Line(-90, 0, 90, 0, colour);
        for (int m = 3; m <= 6; ++m) {
            MemberLine(sketch, m);
            AxialArrow(m, member[m].AxialForce < 0, kSketchColour);
        }
        break;
    case 2:
        sketch.SetDrawStyle(platform::kSolid);
        sketch.Line(0, 0, 0, 90, colour);
        sketch.Line(-15, 0, 15, 0, colour);
        for (int m : {3, 5}) {
            MemberLine(sketch, m);
            AxialArrow(m, member[m].AxialForce < 0, kSketchColour);
        }
        break;
    default:
        sketch.SetDrawStyle(platform::kSolid);
        sketch.Line(0, -90, 0, 90, colour);
        for (int m = 1; m < MemberCount; ++m) {
            DrawMemberWithForces(sketch, m);
            if (IsBeam(m) && !IsEmptySlot(m)) ShearArrow(m);
        }
        break;
    }
    sketch.SetDrawStyle(platform::kSolid);
}

void KesBrace_ConfigType_Click(int16_t k) {
    if (k < 0 || k > 2) return;
    KesBraceForm& f = KesBrace();
    int16_t previous = 0;
    for (int16_t i = 0; i <= 2; ++i)
        if (f.geometry(i).Visible()) previous = i;
    // 1: a new joint from the clean state; a batch run does not stop at the
    // save question of a changed joint.
    bool changed = false;
    CheckIfSaved(2, changed);
    if (k != previous) {
        if (!(changed && !LoadingFile && InterfaceRun)) {
            NewCancelled = 0;
            KesBrace().NewFile.RaiseClick();
            if (NewCancelled) return;
        }
        const std::string kept = ::CurrentFilePath;
        ::CurrentFilePath = BraceSnapshotPath(kInitSnapshotName);
        try {
            ReadConnectionFile();
        } catch (const std::exception&) {
        }
        ::CurrentFilePath = kept;
    }
    // 2-3: the sketch of k and the detail editor's component names.
    for (int16_t i = 0; i <= 2; ++i)
        f.geometry(i).SetVisible(i == k);
    f.geometry(k).Cls();
    JointConfiguration = k;
    SetComponentNames(k);
    if (k == 0) BoltSelectionClosed = 0;
    // 4: the sketch; no beam gussets shared yet. A joint being read from its
    // file (its configuration button pressed to show it) keeps its own
    // gussets, members, work points and base plate: the defaults of steps 4
    // and 5 belong to a new joint.
    const bool ownJoint = LoadingFile != 0;
    Try(DrawGeometry);
    if (!ownJoint)
        for (int m = 3; m <= 6; ++m)
            SharedBeamGusset[m] = 0;
    GussetSupportName = "Beam";
    f.GussetWeldedOrBolted.SetVisible(false);
    f.Check1(1).SetVisible(true);
    // 5: what each configuration implies.
    if (k == 1) {
        if (CurrentMember == 0) CurrentMember = 1;
        if (!ownJoint)
            for (int m = 3; m <= 6; ++m)
                SharedBeamGusset[m] = -1;
    } else if (k == 2) {
        if (CurrentMember != 0 && CurrentMember != 3 && CurrentMember != 5) CurrentMember = 0;
        if (!ownJoint) {
            for (int m = 1; m <= 2; ++m) {
                member[m].Section = "Base Plate";
                MemberSection[m].Name = "Base Plate";
                member[m].WorkPointY = 0;
            }
            if (BasePlate.Thickness == 0) {
                BasePlate.Thickness = TwoInchN;
                BasePlate.BasePlateCornerClip = HalfInch;
                BasePlate.BasePlateExtension = TwoInchN;
            }
            for (int m : {3, 5})
                if (member[m].WorkPointY == 0) member[m].WorkPointY = LengthFactor;
        }
        GussetSupportName = "Base Plate";
        f.GussetWeldedOrBolted.SetVisible(CurrentMember != 0);
    }
    // 6: the current member picked again on its own line; the seismic
    // question, in front of the section frame it shares its place with. A
    // joint read from a file carries its answer (the reader hid the frame),
    // so replaying the joint's button asks nothing.
    RepickMember(CurrentMember, 10);
    if (!LoadingFile) {
        f.SeismicProperties.ZOrder(0);
        f.SeismicProperties.SetVisible(true);
    }
}

void RepickMember(int16_t m, float r) {
    if (m < 0 || m >= MemberCount) return;
    float x = 0, y = r;
    if (m != 0) Along(m, r, x, y);
    const int16_t k = JointConfiguration;
    KesBrace_geometry_MouseDown(k, 0, 0, x, y);
    KesBrace_geometry_MouseUp(k, 0, 0, x, y);
}

namespace {
bool showingWeldChoice = false;
} // namespace

bool ColumnWeldChoiceOffered(int16_t m) {
    // An HSS column takes neither tee nor angles on such a gusset.
    return JointConfiguration == 0 && IsBrace(m) && !IsEmptySlot(m) && SectionType[0] != 4 &&
           (SharedColumnGusset[m] != 0 || GussetColumnOnly[m] != 0);
}

void ShowColumnWeldChoice(int16_t m) {
    if (JointConfiguration != 0) return;
    KesBraceForm& f = KesBrace();
    const bool offered = ColumnWeldChoiceOffered(m);
    f.GussetWeldedOrBolted.SetVisible(offered);
    // The base plate's box belongs to a column base.
    f.Check1(1).SetVisible(!offered);
    if (!offered) return;
    showingWeldChoice = true;
    f.Check1(0).SetEnabled(true);
    f.Check1(0).SetValue(ClipAnglesWithoutBeam(m) ? platform::kUnchecked : platform::kChecked);
    showingWeldChoice = false;
}

bool ShowingColumnWeldChoice() {
    return showingWeldChoice;
}

void KesBrace_geometry_MouseDown(int16_t k, int16_t, int16_t, float x, float y) {
    (void)k;
    KesBraceForm& f = KesBrace();
    // 1-3: the member under the click.
    pick.x = x;
    pick.y = y;
    pick.previous = CurrentMember;
    CurrentMember = -1;
    const int16_t m = PickedMember(JointConfiguration, SketchClickAngle(x, y));
    // 4: the connection options the pick implies.
    if (JointConfiguration == 2 && m == 0) f.GussetWeldedOrBolted.SetVisible(false);
    if (JointConfiguration == 2 && (m == 3 || m == 5)) {
        f.GussetWeldedOrBolted.SetVisible(true);
        f.Check1(1).SetValue(static_cast<int16_t>(WeldedToBasePlate[m] != 0 ? 1 : 0));
        const bool welded = WeldedToColumn[m] != 0;
        f.Check1(0).SetValue(static_cast<int16_t>(welded ? 1 : 0));
        if (welded)
            ColumnConnectionType[m] = "Direct Welding";
        else if (ColumnConnectionType[m] != "Single Plate")
            ColumnConnectionType[m] = SectionType[0] == 4 ? "Fabricated Tee" : "Clip Angles";
    }
    if (JointConfiguration == 0 && m >= 0) {
        f.GussetPLColOption(1).SetEnabled(false);
        if (IsBeam(m) && ColumnConnectionType[m] == "Direct Welding") {
            f.GussetPLColOption(0).SetValue(true);
            ColumnConnectionType[m] = SectionType[0] == 4 ? "Fabricated Tee" : "Clip Angles";
            // The beam's connection is another one now: design and draw it.
            KesBrace_Refresh_Click();
        }
        ShowColumnConnectionOption(m);
        ShowColumnWeldChoice(m);
    }
    // 5: nothing picked.
    pick.picked = m >= 0;
    if (m < 0) {
        CurrentMember = pick.previous;
        return;
    }
    // 6: the picked member into the panel.
    CurrentMember = m;
    pick.angle = member[m].Angle;
    LoadPickedMember(m);
}

namespace {

/// The section frame as member m's pick leaves it: a brace's length box,
/// its Apply greyed until a length is typed; no length box for the column
/// and the beams, whose Apply takes a section at once.
void ShowApplyOfMember(int16_t m) {
    KesBraceForm& f = KesBrace();
    if (m >= 0 && m < 3) {
        f.BraceLengthProp.SetVisible(false);
        f.CloseSectionsFrame(1).SetEnabled(true);
    } else if (m >= 3 && m < MemberCount) {
        f.BraceLengthProp.SetVisible(true);
        f.BraceLengthProp.SetText(::DefaultNumberText(MemberForces[m].UnbracedLength));
        f.CloseSectionsFrame(1).SetEnabled(false);
    }
}

} // namespace

void KesBrace_geometry_MouseUp(int16_t k, int16_t, int16_t, float x, float y) {
    KesBraceForm& f = KesBrace();
    const int16_t m = CurrentMember;
    ShowApplyOfMember(m);
    const bool angleChanged = pick.picked && m >= 0 && member[m].Angle != pick.angle;
    if (!pick.picked || (x == pick.x && y == pick.y) || !angleChanged) RedrawFlag = false;
    if (k >= 0 && k <= 2) f.geometry(k).Cls();
    KesBrace_File_Click();
    KesBrace_NormalView_Click();
    if (angleChanged) RefreshJoint();
}

void KesBrace_geometry_Click(int16_t k) {
    const int16_t m = CurrentMember;
    if (m < 0 || m >= MemberCount) return;
    // A gage typed on the column's sketch holds before the click goes on.
    if (k == 0) KesBrace().prop(4).RaiseLostFocus();
    if (!IsEmptySlot(m)) return;
    ColumnConnectionType[m].clear();
    KesBraceForm& f = KesBrace();
    for (int16_t i = 0; i <= 3; ++i)
        if (f.GussetPLColOption(i).Value()) {
            f.GussetPLColOption(i).RaiseClick();
            break;
        }
}

void KesBrace_File_Click() {
    KesBraceForm& f = KesBrace();
    if (DefaultJointPending) {
        // 1: the first sketch shows, each with the sketch colours.
        for (int16_t i = 0; i <= 2; ++i) {
            f.geometry(i).SetVisible(i == 0);
            f.geometry(i).SetBackColor(platform::QBColor(15));
            f.geometry(i).SetForeColor(platform::QBColor(5));
        }
        // 2-4, 6: angles, forces, orientation, the view, configuration 0.
        DefaultJoint();
        // 5: the column on the panel.
        CurrentMember = 0;
        // The panel and the section frame show the new column as a pick of
        // it would: none of the last joint's member is left in its boxes,
        // nor a brace's greyed Apply.
        ShowMemberOnPanel(0);
        ShowApplyOfMember(0);
        if (member[0].Material.empty()) f.prop(1).SetText(FamilyDefaultMaterial(0));
        for (int16_t i = 0; i <= 2; ++i)
            f.geometry(i).Scale(-240, 156, 240, -156);
    }
    f.geometry(0).SetFontSize(6);
    Try(DrawGeometry);
    DefaultJointPending = 0;
    OutputDevice = "Ekran";
    f.Resim.SetVisible(true);
}

void KesBrace_Element_Change() {
    KesBraceForm& f = KesBrace();
    const std::string title = f.Element.Caption();
    const bool right = JointConfiguration == 0 && title == "Right Side Beam";
    const bool left = JointConfiguration == 0 && title == "Left Side Beam";
    f.TransferForceFrame.SetVisible(right || left);
    // The boxes' labels stand in the frame with them.
    f.proptyp(12).SetVisible(right || left);
    f.proptyp(13).SetVisible(right || left);
    f.prop(7).SetVisible(right);
    f.prop(10).SetVisible(right);
    f.prop(8).SetVisible(left);
    f.prop(11).SetVisible(left);
}

} // namespace brace
