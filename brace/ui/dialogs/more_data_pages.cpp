#include "brace/ui/dialogs/more_data_pages.h"

#include "brace/kernel/bolt_holes.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/messages.h"
#include "brace/kernel/number_text.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "brace/ui/dialogs/page_handlers.h"
#include "brace/windows/angles_and_plates.h"

#include "kernel/globals.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace more_data_pages_detail {

// The pages show the records; the handlers that setting a control from code
// runs must know it is not the user.
struct FillingPages {
    bool was = MoreDataPagesFilling();
    FillingPages() { SetMoreDataPagesFilling(true); }
    ~FillingPages() { SetMoreDataPagesFilling(was); }
    FillingPages(const FillingPages&) = delete;
    FillingPages& operator=(const FillingPages&) = delete;
};

bool IsBrace(int16_t m) {
    return m >= 3 && m <= 6;
}

bool IsHssWithSplices(int16_t m) {
    return SectionType[m] == 4 && HSSSplicePlateOn[m] != 0;
}

int16_t SelectedMember(const AnglesAndPlatesForm& f) {
    return static_cast<int16_t>(f.ComponentList.ListIndex() + 1);
}

std::string Plain(float v) {
    return PlainNumberText(v);
}

std::string Sixteenths(float size) {
    return FixedNumberText(size * WeldSizeDivisor, 2, 0);
}

std::string TextOf(const platform::Variant& v) {
    const auto* s = std::get_if<std::string>(&v.value);
    return s ? *s : std::string();
}

bool InPlaneColumn() {
    const auto* orientation = std::get_if<std::string>(&member[0].WebOrientation.value);
    return orientation && *orientation == "In Plane";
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

template <class Array> void EnableRange(Array& array, int16_t first, int16_t last, bool on) {
    for (int16_t i = first; i <= last; ++i)
        if (array.Exists(i)) array(i).SetEnabled(on);
}

template <class Array> void EnableAll(Array& array, bool on) {
    for (int16_t i : array.Indexes())
        array(i).SetEnabled(on);
}

// The label of the distance from the beam flange to the first bolt: the
// lower braces measure from the bottom flange.
std::string FirstBoltLabel(int16_t m) {
    return std::string(m == 4 || m == 6 ? "BOB" : "TOB") + " to First Bolt (" + LengthUnit + ") = ";
}

void FillClipAngles(AnglesAndPlatesForm& f, int16_t m) {
    const ClipAngleRecord& clip = ClipAngles[m];
    ClipBoltDefault = ConnectionBolts[m];
    SelectMaterial(f.AtachmentMaterial(2), clip.Material);
    f.ClipAngleFrame.SetEnabled(true);
    f.ClipAngleList.SetEnabled(true);
    EnableRange(f.ClipAngleLables, 0, 7, true);
    EnableRange(f.ClipAngleProp, 0, 5, true);
    EnableRange(f.AnglePosition, 0, 2, true);
    SelectAngle(f.ClipAngleList, clip.AngleIndex);
    f.ClipAngleProp(0).SetText(Plain(ConnectionBolts[m].Rows));
    f.ClipAngleProp(1).SetText(ClipAngleOsl[m]);
    f.ClipAngleProp(2).SetText(TextOf(clip.ColumnBolts));
    f.ClipAngleProp(3).SetText(Plain(clip.BoltSpacing));
    f.ClipAngleProp(4).SetText(Plain(clip.EdgeDistance));
    f.ClipAngleProp(5).SetText(clip.Material);
    ClipMaterialFy = clip.Fy;
    ClipMaterialFu = clip.Fu;
    f.ClipAngleProp(6).SetText(Sixteenths(ClipWeldSize[m]));
    f.ClipAngleProp(7).SetText(Plain(ClipBoltTopDistance[m]));
    const bool bolted = ClipAnglesBoltedToGusset[m] != 0;
    f.ClipAngleProp(8).SetText(bolted ? ClipGussetBolts[m] : std::string());
    if (bolted) f.ClipAngleProp(9).SetText(Plain(ClipGussetGage[m]));
    f.ClipAngleBoltedOrWelded.SetValue(bolted ? platform::kChecked : platform::kUnchecked);
    const bool inPlane = InPlaneColumn();
    f.AnglePosition(3).SetEnabled(!inPlane);
    f.AnglePosition(4).SetEnabled(inPlane || IsBrace(m));
    const int16_t position = std::clamp<int16_t>(clip.Position, 0, 4);
    AnglesAndPlates_AnglePosition_Click(position);
    f.AnglePosition(position).SetValue(true);
}

void FillSinglePlate(AnglesAndPlatesForm& f, int16_t m) {
    const SinglePlateRecord& p = SinglePlates[m];
    const BoltRecord& bolts = ConnectionBolts[m];
    SinglePlateBoltDefault = bolts;
    SelectMaterial(f.AtachmentMaterial(5), p.Material);
    const std::string values[13] = {Plain(p.Length),
                                    Plain(p.Width),
                                    Plain(p.Thickness),
                                    Plain(p.WeldSize * WeldSizeDivisor),
                                    Plain(p.Lines),
                                    Plain(p.Rows),
                                    Plain(bolts.SpacingTrans),
                                    Plain(bolts.SpacingLong),
                                    Plain(std::max(p.HorizontalEdgeDistance, bolts.EdgeLongMember)),
                                    Plain(p.VerticalEdgeDistance),
                                    Plain(p.TopDistance),
                                    Plain(p.MemberEdgeDistance),
                                    p.Bolts};
    for (int16_t i = 0; i <= 12; ++i)
        f.SinglePlateProps(i).SetText(values[i]);
    f.SinglePlateLabels(10).SetCaption(FirstBoltLabel(m));
}

void FillFabricatedTee(AnglesAndPlatesForm& f, int16_t m) {
    const FabricatedTeeRecord& t = FabricatedTees[m];
    const BoltRecord& bolts = ConnectionBolts[m];
    TeeBoltDefault = bolts;
    SelectMaterial(f.AtachmentMaterial(6), t.Material);
    // In box order: the typed boxes after the two derived ones leave these
    // derived from the typed layout.
    const std::string values[16] = {Plain(t.Length),
                                    Plain(t.Depth - t.FlangeThickness),
                                    Plain(t.FlangeWidth),
                                    Plain(t.FlangeThickness),
                                    Plain(t.StemThickness),
                                    Plain(t.Nv),
                                    Plain(bolts.SpacingLong),
                                    Plain(t.Ev1),
                                    Plain(t.Ev2),
                                    Plain(t.Nh),
                                    Plain(bolts.SpacingTrans),
                                    Plain(t.Eh1),
                                    Plain(t.Eh2),
                                    Plain(t.StemWeld * WeldSizeDivisor),
                                    Plain(t.FlangeWeld * WeldSizeDivisor),
                                    t.Bolts};
    for (int16_t i = 0; i <= 15; ++i)
        f.FabTeeProps(i).SetText(values[i]);
}

void FillEndPlate(AnglesAndPlatesForm& f, int16_t m) {
    const EndPlateRecord& e = EndPlates[m];
    const BoltRecord& bolts = ConnectionBolts[m];
    EndPlateBoltDefault = bolts;
    SelectMaterial(f.AtachmentMaterial(7), e.Material);
    const std::pair<int16_t, std::string> values[] = {
        {0, Plain(e.Length)},
        {1, Plain(e.Width)},
        {2, Plain(e.Thickness)},
        {3, Plain(e.WeldSize * WeldSizeDivisor)},
        {4, Plain(ConnectionPlateThickness[m])},
        {5, Plain(bolts.Rows)},
        {7, Plain(bolts.SpacingLong)},
        {8, Plain(e.HorizontalEdgeDistance)},
        {9, Plain(e.VerticalEdgeDistance)},
        {10, Plain(e.TopDistance)},
        {12, e.Bolts},
    };
    for (const auto& [box, text] : values)
        f.EndPlateProps(box).SetText(text);
    f.EndPlateLabels(10).SetCaption(FirstBoltLabel(m));
}

void FillSupportConnection(AnglesAndPlatesForm& f, int16_t m) {
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles" && WeldedToColumn[m] != -1)
        FillClipAngles(f, m);
    else if (type == "Single Plate")
        FillSinglePlate(f, m);
    else if (type == "Fabricated Tee")
        FillFabricatedTee(f, m);
    else if (type == "End Plate")
        FillEndPlate(f, m);
}

void EnableGussetPage(AnglesAndPlatesForm& f, bool on, int16_t lastBox) {
    EnableRange(f.GussetLabels, 0, 18, on);
    EnableRange(f.GussetPlateProp, 0, lastBox, on);
    EnableAll(f.GussetPlateForces, on);
    f.AdjustLoadPathCmd.SetEnabled(on);
}

// Which weld each of the two weld boxes shows depends on what the gusset
// meets: a gusset shared by two braces on the column shows the weld of the
// pair's lower brace, which carries it.
void FillGussetWelds(AnglesAndPlatesForm& f, int16_t m) {
    const GussetRecord& g = GussetData[m];
    const bool columnWeld = SharedColumnGusset[m] != 0 || GussetColumnOnly[m] != 0;
    const std::string unit = WeldSizeUnitText + " = ";
    // The column weld's label is in the units of the run for every brace kind.
    f.GussetLabels(19).SetCaption("Column Weld  " + unit);
    if (SectionType[m] == 0) {
        f.GussetLabels(18).SetCaption(
            (columnWeld ? std::string("Column Weld  ") : GussetSupportName + " Weld Size  ") +
            unit);
        f.GussetPlateProp(10).SetText(Sixteenths(columnWeld ? GussetColumnWeld[m] : g.BeamWeld));
        if (JointConfiguration == 2) f.GussetPlateProp(11).SetText(Sixteenths(GussetColumnWeld[m]));
        return;
    }
    if (!columnWeld && GussetSupportName != "Base Plate") GussetSupportName = "Beam";
    f.GussetLabels(18).SetCaption(
        (columnWeld ? std::string("Column Weld  ") : GussetSupportName + " Weld  ") + unit);
    const bool secondWeld = JointConfiguration != 1 && WeldedToColumn[m] != 0;
    f.GussetLabels(19).SetVisible(secondWeld);
    f.GussetPlateProp(11).SetVisible(secondWeld);
    if (GussetColumnOnly[m] != 0) {
        f.GussetPlateProp(10).SetText(Sixteenths(GussetColumnWeld[m]));
    } else if (SharedColumnGusset[m] != 0) {
        const int16_t lower = m == 3 || m == 5 ? static_cast<int16_t>(m + 1) : m;
        f.GussetPlateProp(10).SetText(Sixteenths(GussetColumnWeld[lower]));
        f.GussetLabels(19).SetVisible(false);
        f.GussetPlateProp(11).SetVisible(false);
    } else {
        f.GussetPlateProp(10).SetText(Sixteenths(g.BeamWeld));
        if (secondWeld) f.GussetPlateProp(11).SetText(Sixteenths(GussetColumnWeld[m]));
    }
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
    FillGussetWelds(f, m);
    const float forces[6] = {g.Hb, g.Vb, g.Mb, g.Hc, g.Vc, g.Mc};
    for (int16_t i = 0; i < 6; ++i)
        f.GussetPlateForces(i).SetText(FixedNumberText(forces[i], i == 2 || i == 5 ? 4 : 3, 2));
    f.Vforce(1).SetText(FixedNumberText(g.Vb, 3, 2));
    f.Vforce(0).SetText(FixedNumberText(g.Vc, 3, 2));
}

// The box "No. of Transv. Rows of Bolts" asks for the bolts in each of the
// page's lines: the group's count over them, a part line counted whole as
// the designs do. The count, not the group's bolts per line, so that a
// count a result file changed is the one the page shows and Apply keeps. A
// group without lines has none to show.
float BoltsPerLine(const BoltRecord& bolts, int16_t lines) {
    if (lines <= 0) return 0;
    return std::ceil(static_cast<float>(bolts.Count) / static_cast<float>(lines));
}

// The splice plates as a W brace keeps them: plate record values, the rows
// from the splice bolt group.
void FillWSplicePlates(AnglesAndPlatesForm& f, int16_t m) {
    const WebPlateRecord& w = WebPlateData[m];
    f.WebPlateProp(0).SetText(Plain(w.Width));
    f.WebPlateProp(1).SetText(Plain(w.Length));
    f.WebPlateProp(2).SetText(Plain(w.Thickness));
    f.WebPlateProp(8).SetText(w.Material);
    SelectMaterial(f.AtachmentMaterial(3), w.Material);
    WebPlateMaterialFy = w.Fy;
    WebPlateMaterialFu = w.Fu;
    f.WebPlateProp(3).SetText(TextOf(w.Bolts));
    f.WebPlateProp(4).SetText(Plain(w.TransverseSpacing));
    f.WebPlateProp(5).SetText(Plain(w.LongitudinalSpacing));
    f.WebPlateProp(6).SetText(Plain(w.LongitudinalEdgeDistance));
    f.WebPlateProp(7).SetText(Plain(w.Lines));
    f.WebPlateProp(9).SetText(Plain(BoltsPerLine(ConnectionBolts[7 + 6 * (m - 3)], w.Lines)));
    const float lines = static_cast<float>(w.Lines);
    f.WebPlateProp(10).SetText(Plain((w.Width - (lines - 1) * w.TransverseSpacing) / 2));
}

// The splice plates of an HSS brace take their layout from the splice bolt
// group itself.
void FillHssSplicePlates(AnglesAndPlatesForm& f, int16_t m) {
    WebPlateRecord& w = WebPlateData[m];
    const BoltRecord& bolts = ConnectionBolts[7 + 6 * (m - 3)];
    if (w.Material.empty()) w.Material = Units == "Metric" ? "A36M" : "A36";
    f.WebPlateProp(0).SetText(Plain(w.Width));
    f.WebPlateProp(1).SetText(Plain(w.Length));
    f.WebPlateProp(2).SetText(Plain(w.Thickness));
    f.WebPlateProp(8).SetText(w.Material);
    SelectMaterial(f.AtachmentMaterial(3), w.Material);
    WebPlateMaterialFy = w.Fy;
    WebPlateMaterialFu = w.Fu;
    f.WebPlateProp(3).SetText(TextOf(w.Bolts));
    f.WebPlateProp(4).SetText(Plain(bolts.SpacingTrans));
    f.WebPlateProp(5).SetText(Plain(bolts.SpacingLong));
    f.WebPlateProp(6).SetText(Plain(bolts.EdgeLongMember));
    f.WebPlateProp(7).SetText(Plain(bolts.Lines));
    f.WebPlateProp(9).SetText(Plain(BoltsPerLine(bolts, bolts.Lines)));
    f.WebPlateProp(10).SetText(Plain(bolts.EdgeTransMember));
}

// The brace flange gage: the section's gage until one is given.
void FillFlangeGage(AnglesAndPlatesForm& f, int16_t m) {
    if (FlangeGage[m] == 0) FlangeGage[m] = MemberSection[m].Gage;
    f.BraceProp(2).SetText(Plain(FlangeGage[m]));
}

void FillWBrace(AnglesAndPlatesForm& f, int16_t m) {
    WebPlateBoltDefault = ConnectionBolts[7 + 6 * (m - 3)];
    ClawBoltDefault = ConnectionBolts[9 + 6 * (m - 3)];
    f.BraceProp(10).SetText(Plain(BraceSetback[m]));
    const bool overlapping = GussetData[m].BraceGap < 0;
    if (overlapping) {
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
        if (ClawAnglesOn[m]) {
            f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
        } else {
            f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
            f.FlangeandwebConn(0).SetValue(platform::kChecked);
        }
    }
    // The first activation disabled every page; a W brace has these two.
    f.ClawAngleFrame.SetEnabled(true);
    f.WebPlateFrame.SetEnabled(true);
    const bool claws = ClawAnglesOn[m] != 0;
    EnableRange(f.ClawAngleLabels, 0, 6, claws);
    EnableRange(f.ClawAngleProp, 1, 5, claws);
    EnableGussetPage(f, true, 11);
    EnableRange(f.WebPlateLabels, 0, 9, true);
    EnableRange(f.WebPlateProp, 0, 9, true);
    EnableRange(f.BraceLabels, 0, 2, true);
    EnableRange(f.BraceProp, 0, 2, true);
    f.AngleList.SetEnabled(claws);
    if (claws) {
        const ClawAngleRecord& c = ClawAngleData[m];
        SelectAngle(f.AngleList, c.AngleIndex);
        f.ClawAngleProp(0).SetText(Plain(2.0f * ConnectionBolts[9 + 6 * (m - 3)].Rows));
        f.ClawAngleProp(1).SetText(ClawAngleOsl[m]);
        // The page's list shows the grade the claw angles are designed with;
        // the hidden box and the strengths are the record's own.
        SelectMaterial(f.AtachmentMaterial(1), c.Material);
        f.ClawAngleProp(5).SetText(c.Material);
        ClawMaterialFy = c.Fy;
        ClawMaterialFu = c.Fu;
        f.ClawAngleProp(2).SetText(TextOf(c.Bolts));
        f.ClawAngleProp(3).SetText(Plain(c.BoltSpacing));
        f.ClawAngleProp(4).SetText(Plain(c.EdgeDistance));
    }
    FillWSplicePlates(f, m);
    const GussetRecord& g = GussetData[m];
    f.BraceProp(0).SetText(Plain(g.BraceGap));
    f.BraceProp(1).SetText(Plain(g.TransverseEdgeDistance));
    FillFlangeGage(f, m);
}

// Angles, tees, channels and HSS: bolted or welded to the gusset.
void FillOtherBrace(AnglesAndPlatesForm& f, int16_t m) {
    const bool splices = IsHssWithSplices(m);
    f.FlangeandwebConn(0).SetVisible(false);
    f.FlangeandwebConn(1).SetVisible(false);
    ClawAnglesOn[m] = 0;
    if (splices) {
        WebPlateBoltDefault = ConnectionBolts[7 + 6 * (m - 3)];
        WebPlatesOn[m] = -1;
        f.WebPlateFrame.SetVisible(true);
        f.WebPlateFrame.SetEnabled(true);
        EnableAll(f.WebPlateProp, true);
        EnableAll(f.WebPlateLabels, true);
        FillHssSplicePlates(f, m);
    } else {
        WebPlatesOn[m] = 0;
        f.WebPlateFrame.SetVisible(false);
    }
    EnableAll(f.ClawAngleLabels, false);
    EnableAll(f.ClawAngleProp, false);
    f.AngleList.SetEnabled(false);
    EnableGussetPage(f, true, 10);
    EnableRange(f.BraceLabels, 0, 2, true);
    EnableRange(f.BraceProp, 0, 2, true);
    f.BraceProp(11).SetVisible(splices);
    f.BraceLabels(11).SetVisible(splices);
    if (splices) {
        f.BraceProp(11).SetText(Plain(BraceWelds[m].WeldLength));
    } else {
        f.WebPlateProp(0).SetLocked(true);
        f.WebPlateProp(1).SetLocked(true);
    }
    const BoltRecord& bolts = BraceBolts[m];
    // A WT brace keeps the bolts of one half of its flange.
    const int16_t halves = SectionType[m] == 1 ? 2 : 1;
    f.BraceProp(0).SetText(Plain(GussetData[m].BraceGap));
    f.BraceProp(1).SetText(Plain(bolts.EdgeLongMember));
    FillFlangeGage(f, m);
    f.BraceProp(3).SetText(BraceBoltText[m]);
    f.BraceProp(10).SetText(Plain(BraceSetback[m]));
    f.BraceProp(4).SetText(Plain(halves * bolts.Rows));
    f.BraceProp(5).SetText(Plain(halves * BraceBoltLines[m]));
    f.BraceProp(6).SetText(Plain(bolts.SpacingLong));
    f.BraceProp(7).SetText(Plain(bolts.SpacingTrans));
    f.BraceProp(8).SetText(Plain(bolts.EdgeTransMember));
    f.BraceProp(9).SetText(Plain(BraceWelds[m].WeldSize * WeldSizeDivisor));
    const bool hss = SectionType[m] == 4;
    const bool channel = SectionType[m] == 5 || SectionType[m] == 6;
    if (BraceEndConnection[m] == "Welded") {
        f.BraceProp(0).SetEnabled(true);
        EnableRange(f.BraceProp, 1, 8, false);
        f.BraceProp(9).SetEnabled(true);
    } else if (BraceEndConnection[m] == "Bolted") {
        f.BraceProp(0).SetEnabled(hss);
        EnableRange(f.BraceProp, 1, 6, true);
        BraceBoltDefault = BraceBolts[m];
        f.BraceProp(7).SetEnabled(channel);
        f.BraceProp(8).SetEnabled(!channel);
        f.BraceProp(9).SetEnabled(hss);
    }
}

// A beam or base plate has none of the brace pages.
void FillBeam(AnglesAndPlatesForm& f, int16_t m) {
    for (platform::Frame* frame : {&f.ClawAngleFrame, &f.GussetPlateFrame, &f.WebPlateFrame})
        frame->SetEnabled(false);
    EnableAll(f.ClawAngleLabels, false);
    EnableAll(f.ClawAngleProp, false);
    EnableGussetPage(f, false, 11);
    EnableRange(f.GussetLabels, 19, 19, false);
    EnableAll(f.WebPlateLabels, false);
    EnableAll(f.WebPlateProp, false);
    f.AngleList.SetEnabled(false);
    f.BraceFrame.SetEnabled(false);
    EnableRange(f.BraceLabels, 0, 2, false);
    EnableRange(f.BraceProp, 0, 2, false);
    f.BeamFrame.SetEnabled(true);
    if (JointConfiguration == 2) {
        f.BeamFrame.SetCaption("Base Plate");
        f.SSTab1.SetTabCaption(4, "Base Plate");
        f.BeamLabels(0).SetCaption("Corner Clip, C (" + LengthUnit + ") =");
        f.BeamLabels(1).SetCaption("Base Pl. Extension, e (" + LengthUnit + ") =");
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
    f.BeamLabels(0).SetCaption("End Setback (" + LengthUnit + ") =");
    f.BeamLabels(1).SetCaption("Bolt Edge Distance (" + LengthUnit + ") =");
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

// The frame on the current page starts 125 twips in and 2.5 tab heights
// down; the tab control and the form grow around it.
void FitAround(AnglesAndPlatesForm& f, platform::Frame* frame) {
    const float tab = f.SSTab1.TabHeight();
    if (frame) {
        frame->Move(125, 2.5f * tab, frame->Width(), frame->Height());
        f.SSTab1.SetHeight(frame->Height() + 3 * tab);
        f.SSTab1.SetWidth(frame->Width() + 400);
    }
    f.SetWidth(2.5f * f.SSTab1.Left() + f.SSTab1.Width());
    f.SetHeight(f.SSTab1.Top() + f.SSTab1.Height() + 3 * tab);
}

// Only the current page's material list shows, over its frame (a page's
// controls are placed in the tab control's coordinates).
void PlaceMaterialList(AnglesAndPlatesForm& f) {
    for (int16_t i = 0; i < static_cast<int16_t>(f.MaterialSlots.size()); ++i) {
        const AnglesAndPlatesForm::MaterialSlot& slot = f.MaterialSlots[static_cast<size_t>(i)];
        platform::ComboBox& list = f.AtachmentMaterial(i);
        // The load adjustment panel covers the gusset page while it shows.
        const bool visible = slot.frame && slot.frame->Visible() &&
                             slot.frame->TabPage() == f.SSTab1.Tab() &&
                             (slot.frame != &f.BeamFrame || f.BasePlateSketch.Visible()) &&
                             (slot.frame != &f.GussetPlateFrame || !f.LoadAdjustment.Visible());
        list.SetVisible(visible);
        if (!visible) continue;
        list.Move(f.SSTab1.Left() + slot.frame->Left() + slot.left,
                  f.SSTab1.Top() + slot.frame->Top() + slot.top, slot.width, 315);
        list.SetEnabled(slot.frame->Enabled());
        list.ZOrder(0);
    }
}

} // namespace more_data_pages_detail

using namespace more_data_pages_detail;

void PlaceMoreDataMaterialList() {
    PlaceMaterialList(AnglesAndPlates());
}

TabAvailability AvailableTabs(int16_t m) {
    TabAvailability a;
    if (m < 1 || m > 6) return a;
    const bool brace = IsBrace(m);
    a.tab[0] = JointConfiguration != 1 && WeldedToColumn[m] != -1;
    a.tab[1] = brace && SectionType[m] == 0;
    // An HSS joined by splice plates has their page too.
    a.tab[3] = brace && (SectionType[m] == 0 || IsHssWithSplices(m));
    a.tab[2] = a.tab[5] = brace;
    a.tab[4] = (m == 1 || m == 2) && JointConfiguration != 1;
    return a;
}

void AnglesAndPlates_ComponentList_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    // 1. The member; one without a section is not active.
    const int16_t m = SelectedMember(f);
    if (m < 1 || m > 6) return;
    if (member[m].Section.empty()) {
        MessageCode = 1;
        MessageByCode();
        return;
    }
    const FillingPages guard;
    // 2. and 3. The support connection's frame and the tabs the member has.
    ShowSupportFrame(f, m);
    const TabAvailability a = AvailableTabs(m);
    for (int16_t t = 0; t < 6; ++t)
        f.SSTab1.SetTabEnabled(t, a.tab[t]);
    // 4. The first tab, laid out even when it is current already.
    const int16_t first = KeptTab != -1 ? KeptTab : (IsBrace(m) ? 2 : 4);
    if (f.SSTab1.Tab() == first)
        AnglesAndPlates_SSTab1_Click();
    else
        f.SSTab1.SetTab(first);
    // 5. The support connection page.
    FillSupportConnection(f, m);
    // 6. The member's own pages.
    if (IsBrace(m)) {
        f.BeamFrame.SetEnabled(false);
        EnableRange(f.BeamProp, 0, 1, false);
        f.BraceFrame.SetEnabled(true);
        FillGusset(f, m);
        if (SectionType[m] == 0)
            FillWBrace(f, m);
        else
            FillOtherBrace(f, m);
    } else {
        FillBeam(f, m);
    }
    // 7. The outline follows from the design; it is not typed here.
    for (int16_t i : {0, 1, 2, 7, 8, 9})
        f.GussetPlateProp(i).SetLocked(true);
    // 8. The load path as filled, for Cancel, and the panel's two boxes.
    LoadPathBackup[m] = TakeLoadPath(m);
    f.NoConnectionToBeam.SetValue(WeldedToBasePlate[m] == 0 ? platform::kChecked
                                                            : platform::kUnchecked);
    f.NoConnectionToColumn.SetValue(GussetData[m].LoadPathCase == 3 ? platform::kChecked
                                                                    : platform::kUnchecked);
    if (KeptTab != -1) f.SSTab1.SetTab(KeptTab);
    PlaceMaterialList(f);
}

void AnglesAndPlates_AnglePlateCmdCancel_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = SelectedMember(f);
    if (m >= 1 && m <= 6) PutLoadPath(m, LoadPathBackup[m]);
    if (PageBoltsBackup) PutPageBolts(*PageBoltsBackup);
    // The boxes show the records again, not the bolt backed out of, when
    // the form comes back on this member.
    if (m >= 1 && m <= 6 && !member[m].Section.empty()) {
        KeptTab = f.SSTab1.Tab();
        AnglesAndPlates_ComponentList_Click();
        KeptTab = -1;
    }
    HideMoreDataForm();
}

void AnglesAndPlates_SSTab1_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = SelectedMember(f);
    const bool known = m >= 1 && m <= 6;
    const int16_t type = known ? SectionType[m] : int16_t{-1};
    platform::Frame* shown = nullptr;
    auto showIf = [&shown](platform::Frame& frame, bool visible) {
        frame.SetVisible(visible);
        if (visible) shown = &frame;
    };
    switch (f.SSTab1.Tab()) {
    case 0:
        if (known) {
            ShowSupportFrame(f, m);
            for (platform::Frame* frame :
                 {&f.ClipAngleFrame, &f.ShearPlateFrame, &f.FabTeeFrame, &f.EndPlateFrame})
                if (frame->Visible()) shown = frame;
            f.ClipAngleLables(9).SetCaption(m == 4 || m == 6
                                                ? "Bot. of Beam-to-Bolt(" + LengthUnit + ") ="
                                                : "Top of " + GussetSupportName + "-to-Bolt(" +
                                                      LengthUnit + ") =");
        }
        break;
    case 1:
        showIf(f.ClawAngleFrame, type == 0);
        break;
    case 2:
        showIf(f.GussetPlateFrame, true);
        break;
    case 3:
        showIf(f.WebPlateFrame, type == 0 || (type == 4 && known && HSSSplicePlateOn[m] != 0));
        break;
    case 4:
        showIf(f.BeamFrame, JointConfiguration != 1);
        // The design clears the name for a gusset on the column alone; a tab
        // keeps a caption.
        if (!GussetSupportName.empty()) f.SSTab1.SetTabCaption(4, GussetSupportName);
        break;
    case 5: {
        showIf(f.BraceFrame, true);
        const bool bolted = type == 1 || type == 2 || type == 3 || type == 5 || type == 6;
        EnableRange(f.BraceProp, 3, 8, bolted);
        EnableRange(f.BraceLabels, 3, 8, bolted);
        f.BraceProp(9).SetEnabled(bolted || type == 4);
        f.BraceLabels(9).SetEnabled(f.BraceProp(9).Enabled());
        break;
    }
    default:
        break;
    }
    FitAround(f, shown);
    PlaceMaterialList(f);
}

} // namespace brace
