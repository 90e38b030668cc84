#include "brace/ui/dialogs/more_data_pages.h"

#include "brace/kernel/bolt_holes.h"
#include "brace/kernel/messages.h"
#include "brace/kernel/number_text.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "brace/windows/angles_and_plates.h"

#include "kernel/number_text.h"

#include <algorithm>
#include <string>

namespace brace {

namespace {

bool IsBrace(int16_t m) {
    return m >= 3 && m <= 6;
}

// Tab 0 shows the frame of the member's support connection; a gusset welded
// straight to the column has none.
void ShowSupportFrame(AnglesAndPlatesForm& f, int16_t m) {
    const std::string& type = ColumnConnectionType[m];
    f.ClipAngleFrame.SetVisible(type == "Clip Angles" && WeldedToColumn[m] != -1);
    f.ShearPlateFrame.SetVisible(type == "Single Plate");
    f.FabTeeFrame.SetVisible(type == "Fabricated Tee");
    f.EndPlateFrame.SetVisible(type == "End Plate");
    if (type == "Single Plate" || type == "Fabricated Tee" || type == "End Plate")
        f.SSTab1.SetTabCaption(0, type);
}

std::string Plain(float v) {
    return PlainNumberText(v);
}

// A page's material list shows the record's grade; a grade no list carries
// shows the first entry.
void SelectMaterial(platform::ComboBox& list, const std::string& name) {
    for (int16_t i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name) {
            list.SetListIndex(i);
            return;
        }
    if (list.ListCount() > 0) list.SetListIndex(0);
}

// A stored row beyond the list leaves the list where it was.
void SelectAngle(platform::ComboBox& list, int16_t row) {
    if (row >= 0 && row < list.ListCount()) list.SetListIndex(row);
}

void FillClipAngles(AnglesAndPlatesForm& f, int16_t m) {
    const ClipAngleRecord& clip = ClipAngles[m];
    ClipBoltDefault = ConnectionBolts[m];
    SelectMaterial(f.AtachmentMaterial(2), clip.Material);
    f.ClipAngleFrame.SetEnabled(true);
    SelectAngle(f.ClipAngleList, clip.AngleIndex);
    f.ClipAngleProp(0).SetText(Plain(ConnectionBolts[m].Rows));
    f.ClipAngleProp(0).SetEnabled(true);
    f.ClipAngleProp(1).SetText(ClipAngleOsl[m]);
    const auto* bolts = std::get_if<std::string>(&clip.ColumnBolts.value);
    f.ClipAngleProp(2).SetText(bolts ? *bolts : std::string());
    f.ClipAngleProp(3).SetText(Plain(clip.BoltSpacing));
    f.ClipAngleProp(4).SetText(Plain(clip.EdgeDistance));
    f.ClipAngleProp(5).SetText(clip.Material);
    ClipMaterialFy = clip.Fy;
    ClipMaterialFu = clip.Fu;
    f.ClipAngleProp(6).SetText(FixedNumberText(ClipWeldSize[m] * WeldSizeDivisor, 2, 0));
    f.ClipAngleProp(7).SetText(Plain(ClipBoltTopDistance[m]));
    const bool bolted = ClipAnglesBoltedToGusset[m] != 0;
    f.ClipAngleProp(8).SetText(bolted ? ClipGussetBolts[m] : std::string());
    if (bolted) f.ClipAngleProp(9).SetText(Plain(ClipGussetGage[m]));
    f.ClipAngleBoltedOrWelded.SetValue(bolted ? platform::kChecked : platform::kUnchecked);
    const auto* orientation = std::get_if<std::string>(&member[0].WebOrientation.value);
    const bool inPlane = orientation && *orientation == "In Plane";
    f.AnglePosition(3).SetEnabled(!inPlane);
    f.AnglePosition(4).SetEnabled(inPlane || IsBrace(m));
    const int16_t position = std::clamp<int16_t>(clip.Position, 0, 4);
    f.AnglePosition(position).SetValue(true);
}

// Gusset outline values show with up to three decimals, edge forces with two.
void FillGusset(AnglesAndPlatesForm& f, int16_t m) {
    GussetRecord& g = GussetData[m];
    f.GussetPlateFrame.SetEnabled(true);
    f.GussetPlateProp(0).SetText(FixedNumberText(g.ColumnSide, 2, 3));
    f.GussetPlateProp(1).SetText(FixedNumberText(g.BeamSide, 2, 3));
    f.GussetPlateProp(2).SetText(FixedNumberText(g.BeamFreeEdgeX, 2, 3));
    f.GussetPlateProp(8).SetText(FixedNumberText(g.BeamFreeEdgeY, 2, 3));
    f.GussetPlateProp(7).SetText(FixedNumberText(g.ColumnFreeEdgeY, 2, 3));
    f.GussetPlateProp(9).SetText(FixedNumberText(g.ColumnFreeEdgeX, 2, 3));
    f.GussetPlateProp(3).SetText(Plain(g.Thickness));
    f.GussetPlateProp(4).SetText(Plain(g.ColumnSetback));
    // The brace bolts need their minimum edge distance on the gusset too.
    g.BoltEdgeDistance = std::max(g.BoltEdgeDistance, MinimumEdgeDistance(BraceBolts[m]));
    f.GussetPlateProp(5).SetText(Plain(g.BoltEdgeDistance));
    f.GussetPlateProp(6).SetText(g.Material);
    SelectMaterial(f.AtachmentMaterial(0), g.Material);
    GussetMaterialFy = g.Fy;
    GussetMaterialFu = g.Fu;
    const float forces[6] = {g.Hb, g.Vb, g.Mb, g.Hc, g.Vc, g.Mc};
    for (int16_t i = 0; i < 6; ++i)
        f.GussetPlateForces(i).SetText(FixedNumberText(forces[i], i == 2 || i == 5 ? 4 : 3, 2));
    f.Vforce(1).SetText(FixedNumberText(g.Vb, 3, 2));
    f.Vforce(0).SetText(FixedNumberText(g.Vc, 3, 2));
    f.AdjustLoadPathCmd.SetEnabled(true);
}

void FillWBrace(AnglesAndPlatesForm& f, int16_t m) {
    WebPlateBoltDefault = ConnectionBolts[7 + 6 * (m - 3)];
    ClawBoltDefault = ConnectionBolts[9 + 6 * (m - 3)];
    f.BraceProp(10).SetText(Plain(BraceSetback[m]));
    if (GussetData[m].BraceGap < 0) {
        // An overlapping brace is welded: neither flange nor web connectors.
        f.FlangeandwebConn(0).SetVisible(false);
        f.FlangeandwebConn(1).SetVisible(false);
        WebPlatesOn[m] = 0;
        ClawAnglesOn[m] = 0;
        f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
        f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
    } else {
        f.FlangeandwebConn(0).SetVisible(true);
        f.FlangeandwebConn(1).SetVisible(true);
        if (WebPlatesOn[m]) {
            f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
        } else {
            f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
            f.FlangeandwebConn(1).SetValue(platform::kChecked);
        }
    }
    const bool claws = ClawAnglesOn[m] != 0;
    if (claws && GussetData[m].BraceGap >= 0)
        f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
    else if (GussetData[m].BraceGap >= 0) {
        f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
        f.FlangeandwebConn(0).SetValue(platform::kChecked);
    }
    for (int16_t i = 0; i <= 6; ++i)
        f.ClawAngleLabels(i).SetEnabled(claws);
    for (int16_t i = 1; i <= 5; ++i)
        f.ClawAngleProp(i).SetEnabled(claws);
    f.AngleList.SetEnabled(claws);
    if (claws) {
        const ClawAngleRecord& c = ClawAngleData[m];
        SelectAngle(f.AngleList, c.AngleIndex);
        f.ClawAngleProp(0).SetText(Plain(2.0f * ConnectionBolts[9 + 6 * (m - 3)].Rows));
        f.ClawAngleProp(1).SetText(ClawAngleOsl[m]);
        f.ClawAngleProp(5).SetText(c.Material);
        ClawMaterialFy = c.Fy;
        ClawMaterialFu = c.Fu;
        const auto* bolts = std::get_if<std::string>(&c.Bolts.value);
        f.ClawAngleProp(2).SetText(bolts ? *bolts : std::string());
        f.ClawAngleProp(3).SetText(Plain(c.BoltSpacing));
        f.ClawAngleProp(4).SetText(Plain(c.EdgeDistance));
    }
    const GussetRecord& g = GussetData[m];
    f.BraceProp(0).SetText(Plain(g.BraceGap));
    f.BraceProp(1).SetText(Plain(g.TransverseEdgeDistance));
    if (FlangeGage[m] == 0) FlangeGage[m] = MemberSection[m].Gage;
    f.BraceProp(2).SetText(Plain(FlangeGage[m]));
}

void FillBeam(AnglesAndPlatesForm& f, int16_t m) {
    for (platform::Frame* frame : {&f.ClawAngleFrame, &f.GussetPlateFrame, &f.WebPlateFrame})
        frame->SetEnabled(false);
    f.AngleList.SetEnabled(false);
    f.AdjustLoadPathCmd.SetEnabled(false);
    f.BraceFrame.SetEnabled(false);
    f.BeamFrame.SetEnabled(true);
    if (JointConfiguration == 2) {
        f.BeamFrame.SetCaption("Base Plate");
        f.SSTab1.SetTabCaption(4, "Base Plate");
        f.BasePlateSketch.SetVisible(true);
        const float values[5] = {BasePlate.BasePlateCornerClip, BasePlate.BasePlateExtension,
                                 BasePlate.Thickness, BasePlate.LengthLeft, BasePlate.LengthRight};
        for (int16_t i = 0; i <= 4; ++i) {
            f.BeamProp(i).SetVisible(true);
            f.BeamProp(i).SetEnabled(true);
            f.BeamLabels(i).SetVisible(true);
            f.BeamProp(i).SetText(Plain(values[i]));
        }
        SelectMaterial(f.AtachmentMaterial(4), BasePlate.Material);
        return;
    }
    f.BeamFrame.SetCaption("Beam");
    f.SSTab1.SetTabCaption(4, "Beam");
    f.BasePlateSketch.SetVisible(false);
    for (int16_t i = 2; i <= 4; ++i) {
        f.BeamProp(i).SetVisible(false);
        f.BeamLabels(i).SetVisible(false);
    }
    if (JointConfiguration == 0) {
        f.BeamProp(0).SetText(Plain(BeamEndSetback[m]));
        f.BeamProp(1).SetText(Plain(ConnectionBolts[m].EdgeTransGusset));
        f.BeamProp(0).SetEnabled(true);
        f.BeamProp(1).SetEnabled(true);
    }
}

} // namespace

TabAvailability AvailableTabs(int16_t m) {
    TabAvailability a;
    if (m < 1 || m > 6) return a;
    const bool brace = IsBrace(m);
    a.tab[0] = JointConfiguration != 1 && WeldedToColumn[m] != -1;
    a.tab[1] = a.tab[3] = brace && SectionType[m] == 0;
    a.tab[2] = a.tab[5] = brace;
    a.tab[4] = (m == 1 || m == 2) && JointConfiguration != 1;
    return a;
}

void AnglesAndPlates_ComponentList_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = static_cast<int16_t>(f.ComponentList.ListIndex() + 1);
    if (m < 1 || m > 6) return;
    if (member[m].Section.empty()) {
        MessageCode = 1;
        MessageByCode();
        return;
    }
    ShowSupportFrame(f, m);
    const TabAvailability a = AvailableTabs(m);
    for (int16_t t = 0; t < 6; ++t)
        f.SSTab1.SetTabEnabled(t, a.tab[t]);
    const int16_t first = KeptTab != -1 ? KeptTab : (IsBrace(m) ? 2 : 4);
    f.SSTab1.SetTab(first);
    if (ColumnConnectionType[m] == "Clip Angles" && WeldedToColumn[m] != -1) FillClipAngles(f, m);
    if (IsBrace(m)) {
        f.BeamFrame.SetEnabled(false);
        f.BraceFrame.SetEnabled(true);
        FillGusset(f, m);
        if (SectionType[m] == 0)
            FillWBrace(f, m);
        else
            f.BraceProp(0).SetText(Plain(GussetData[m].BraceGap));
    } else {
        FillBeam(f, m);
    }
    for (int16_t i : {0, 1, 2, 7, 8, 9})
        f.GussetPlateProp(i).SetLocked(true);
    LoadPathBackup[m] = TakeLoadPath(m);
    f.NoConnectionToBeam.SetValue(WeldedToBasePlate[m] == 0 ? platform::kChecked
                                                            : platform::kUnchecked);
    f.NoConnectionToColumn.SetValue(GussetData[m].LoadPathCase == 3 ? platform::kChecked
                                                                    : platform::kUnchecked);
    if (KeptTab != -1) f.SSTab1.SetTab(KeptTab);
}

} // namespace brace
