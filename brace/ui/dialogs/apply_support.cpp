#include "brace/ui/dialogs/apply_support.h"

#include "brace/interfaces/clip_angle_legs.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "brace/ui/dialogs/apply_rules.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <array>
#include <cmath>
#include <string>
#include <variant>

namespace brace {

namespace apply_support_detail {

bool ValidAngleRow(int16_t row) {
    return row >= 0 && row <= BraceAngleCapacity;
}

// The members whose clip angles run on as one when the joint's clip angles
// are continuous: the beam and the two braces of one side.
std::array<int16_t, 3> SideGroup(int16_t m) {
    if (m == 1 || m == 3 || m == 4) return {1, 3, 4};
    if (m == 2 || m == 5 || m == 6) return {2, 5, 6};
    return {-1, -1, -1};
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An empty or zero spacing box takes the standard spacing, shown in the box.
void StandardWhenEmpty(platform::TextBox& box) {
    const std::string t = Trimmed(box.Text());
    if (t.empty() || t == "0") box.SetText(StdSpacingText);
}

// The single plate, tee and end plate take Fy and Fu from the main window's
// tables at the position chosen in their own material list.
void ListMaterial(const platform::ComboBox& list, std::string& material, float& fy, float& fu) {
    material = list.Text();
    const int16_t at = list.ListIndex();
    if (at < 0 || at >= static_cast<int16_t>(MaterialFy.size())) return;
    fy = MaterialFy[static_cast<size_t>(at)];
    fu = MaterialFu[static_cast<size_t>(at)];
}

// A weld box stores only a plain number: an empty or unreadable box keeps
// the weld size (its flag is cleared through the usual rule).
void StoreWeld(float& target, const platform::TextBox& box) {
    if (!IsPlainNumber(box.Text())) return;
    StoreLength(target, static_cast<double>(BoxNumber(box)) / WeldSizeDivisor);
}

float WeldTyped(const platform::TextBox& box) {
    return BoxNumber(box) / static_cast<float>(WeldSizeDivisor);
}

// An edge distance below the bolt's minimum takes the minimum, shown in its box.
float RaisedEdge(platform::TextBox& box, float minimum) {
    const float v = BoxNumber(box);
    if (v >= minimum) return v;
    box.SetText(DefaultNumberText(minimum));
    return minimum;
}

void StandardHoles(int16_t m, float hole) {
    SupportPlyHoles[m].HoleAlong = hole;
    SupportPlyHoles[m].HoleAcross = hole;
    ClipAngles[m].HoleAlong = hole;
    ClipAngles[m].HoleAcross = hole;
}

// Steps 1 to 3 of the hole records for one member.
void SupportPlyIncrements(int16_t m) {
    SupportHoleRecord& support = SupportPlyHoles[m];
    ClipAngleRecord& clip = ClipAngles[m];
    support.HoleSpacingIncrement = 0;
    clip.HoleEdgeIncrement = 0;
    clip.HoleSpacingIncrement = 0;
    const BoltRecord& bolts = ConnectionBolts[static_cast<size_t>(m)];
    PlyHole hole;
    if (SlottedPlyHoles(bolts, 1, hole)) {
        support.HoleAlong = hole.Along;
        support.HoleAcross = hole.Across;
        if (hole.TakesIncrements) support.HoleSpacingIncrement = ClipBoltDefault.SpacingIncrement;
    }
    if (SlottedPlyHoles(bolts, 2, hole)) {
        clip.HoleAlong = hole.Along;
        clip.HoleAcross = hole.Across;
        if (hole.TakesIncrements) {
            clip.HoleEdgeIncrement = ClipBoltDefault.EdgeIncrement;
            clip.HoleSpacingIncrement = ClipBoltDefault.SpacingIncrement;
        }
    }
}

} // namespace apply_support_detail

void ApplySupportPage(int16_t m, int16_t o) {
    if (m < 0 || m > 6) return;
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles")
        ApplyClipAnglePage(m, o);
    else if (type == "Single Plate")
        ApplySinglePlatePage(m);
    else if (type == "Fabricated Tee")
        ApplyFabricatedTeePage(m);
    else if (type == "End Plate")
        ApplyEndPlatePage(m);
}

void ApplyClipAnglePage(int16_t m, int16_t o) {
    if (m < 0 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    ClipAngleRecord& clip = ClipAngles[m];
    const std::array<int16_t, 3> group = apply_support_detail::SideGroup(m);
    const bool continuous = ContinuousClipAngles != 0 && group[0] > 0;
    // 1-2: outstanding leg, bolted or welded legs, shared along a continuous side.
    ClipAngleOsl[m] = f.ClipAngleProp(1).Text();
    ClipAnglesBoltedToGusset[m] = f.ClipAngleBoltedOrWelded.Value() == platform::kChecked ? -1 : 0;
    const bool longLeg = ClipAngleOsl[m] == "Long Leg";
    if (continuous)
        for (int16_t k : group) {
            ClipAngles[k].Material = f.ClipAngleProp(5).Text();
            ClipAngles[k].Fy = ClipMaterialFy;
            ClipAngles[k].Fu = ClipMaterialFu;
            ClipAngleOsl[k] = longLeg ? "Long Leg" : "Short Leg";
            ClipAnglesBoltedToGusset[k] = ClipAnglesBoltedToGusset[m];
        }
    // 3: a newly chosen size is typed; "Auto" hands it back to the design.
    const int16_t row = f.ClipAngleList.ListIndex();
    if (clip.AngleIndex != row) {
        if (row > 0) {
            ClipAngleSizeSpecified[m] = -1;
            if (continuous && apply_support_detail::ValidAngleRow(row))
                for (int16_t k : group) {
                    ClipAngleSizeSpecified[k] = -1;
                    ClipAngles[k].AngleIndex = row;
                    ClipAngleOsl[k] = f.ClipAngleProp(1).Text();
                    ClipAngles[k].OslLeg =
                        longLeg ? AngleTable[row].LongLeg : AngleTable[row].ShortLeg;
                }
        } else {
            ClipAngleSizeSpecified[m] = 0;
            if (continuous)
                for (int16_t k : group)
                    ClipAngleSizeSpecified[k] = 0;
        }
    }
    // 4-7: size, material, bolts, spacing, edge distance and the angle length.
    clip.AngleIndex = row;
    clip.Material = f.ClipAngleProp(5).Text();
    clip.ColumnBolts = platform::Variant{f.ClipAngleProp(2).Text()};
    apply_support_detail::StandardWhenEmpty(f.ClipAngleProp(3));
    clip.BoltSpacing = BoxNumber(f.ClipAngleProp(3));
    clip.EdgeDistance = BoxNumber(f.ClipAngleProp(4));
    const float rows = BoxNumber(f.ClipAngleProp(0));
    StoreLength(clip.Length,
                (static_cast<double>(rows) - 1) * clip.BoltSpacing + 2.0 * clip.EdgeDistance);
    // 8-9: end distances of the bolts and the first bolt below the top of the beam.
    ClipBoltDefault.EdgeLongMember = clip.EdgeDistance;
    GussetClipBoltDefault.EdgeLongMember = clip.EdgeDistance;
    apply_support_detail::StandardWhenEmpty(f.ClipAngleProp(7));
    ClipBoltTopDistance[m] = BoxNumber(f.ClipAngleProp(7));
    // 10: weld of welded legs.
    ApplyFlagRule(ClipWeldSpecified[m], apply_support_detail::WeldTyped(f.ClipAngleProp(6)),
                  ClipWeldSize[m]);
    ClipWeldSize[m] = apply_support_detail::WeldTyped(f.ClipAngleProp(6));
    // 11: rows of bolts.
    BoltRecord& support = ConnectionBolts[static_cast<size_t>(m)];
    ApplyFlagRule(ClipRowsSpecified[m], rows, support.Rows);
    StoreCount(ClipBoltDefault.Rows, rows);
    StoreCount(ClipBoltDefault.Count, rows);
    ClipBoltDefault.SpacingLong = BoxNumber(f.ClipAngleProp(3));
    // 12: the angle's own dimensions and the grade's strengths.
    if (apply_support_detail::ValidAngleRow(clip.AngleIndex)) {
        const AngleRecord& angle = AngleTable[clip.AngleIndex];
        clip.Thickness = angle.t;
        clip.ShortLeg = angle.ShortLeg;
        clip.LongLeg = angle.LongLeg;
    }
    clip.Fy = ClipMaterialFy;
    clip.Fu = ClipMaterialFu;
    // 13: the bolts through the outstanding legs.
    support = ClipBoltDefault;
    apply_support_detail::StandardHoles(m, support.StdHole);
    // 14: bolts through the legs on the gusset or beam web. The column (m = 0)
    // has no such legs: its slot 30 belongs to a brace's claw angles.
    if (ClipAnglesBoltedToGusset[m] && m >= 1) {
        StoreCount(GussetClipBoltDefault.Rows, rows);
        StoreCount(GussetClipBoltDefault.Count, rows);
        GussetClipBoltDefault.SpacingLong = BoxNumber(f.ClipAngleProp(3));
        ConnectionBolts[static_cast<size_t>(m + 30)] = GussetClipBoltDefault;
        apply_support_detail::StandardHoles(m, GussetClipBoltDefault.StdHole);
    }
    // 15-16: the gusset-side legs' bolts and gage; 0 asks for the workable gage.
    ClipGussetBolts[m] = f.ClipAngleProp(8).Text();
    ClipGussetGage[m] = BoxNumber(f.ClipAngleProp(9));
    if (ClipGussetGage[m] == 0 && m >= 1) {
        const float t = IsBeam(m) ? MemberSection[m].tw : GussetData[m].Thickness;
        float supportGage = 0;
        ClipGussetGage[m] =
            ClipAngleGages("Both", clip.AngleIndex,
                           ConnectionBolts[static_cast<size_t>(m + 30)].Diameter, t, supportGage);
    }
    // 17: the bolts through an out-of-plane column web serve both sides.
    if (ColumnOutOfPlane() && o >= 1 && o <= 6) {
        BoltRecord& across = ConnectionBolts[static_cast<size_t>(o)];
        const int16_t keptRows = across.Rows;
        const int16_t keptCount = across.Count;
        across = ClipBoltDefault;
        across.Rows = keptRows;
        across.Count = keptCount;
        ClipAngles[o].ColumnBolts = platform::Variant{f.ClipAngleProp(2).Text()};
        apply_support_detail::StandardHoles(o, across.StdHole);
    }
}

void ApplySinglePlatePage(int16_t m) {
    if (m < 0 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    auto box = [&](int16_t i) -> platform::TextBox& { return f.SinglePlateProps(i); };
    SinglePlateRecord& plate = SinglePlates[m];
    // 1: flags against the values held before this Apply.
    ApplyFlagRule(SinglePlateThicknessSpecified[m], BoxNumber(box(2)), plate.Thickness);
    ApplyFlagRule(SinglePlateRowsSpecified[m], BoxNumber(box(5)), plate.Rows);
    ApplyFlagRule(SinglePlateLinesSpecified[m], BoxNumber(box(4)), plate.Lines);
    ApplyFlagRule(SinglePlateWeldSpecified[m], apply_support_detail::WeldTyped(box(3)),
                  plate.WeldSize);
    // 2: the plate.
    plate.Length = BoxNumber(box(0));
    plate.Width = BoxNumber(box(1));
    StoreLength(plate.Thickness, PlateThickness(BoxNumber(box(2))));
    apply_support_detail::StoreWeld(plate.WeldSize, box(3));
    StoreCount(plate.Lines, BoxNumber(box(4)));
    StoreCount(plate.Rows, BoxNumber(box(5)));
    // 3-4: its bolts, spacings and edge distances.
    BoltRecord& bolts = ConnectionBolts[static_cast<size_t>(m)];
    bolts = SinglePlateBoltDefault;
    bolts.SpacingTrans = BoxNumber(box(6));
    bolts.SpacingLong = BoxNumber(box(7));
    plate.HorizontalEdgeDistance = BoxNumber(box(8));
    plate.VerticalEdgeDistance = BoxNumber(box(9));
    bolts.EdgeLongMember = plate.HorizontalEdgeDistance;
    bolts.EdgeTransMember = plate.VerticalEdgeDistance;
    // 5: member edge, designation and grade.
    plate.MemberEdgeDistance = BoxNumber(box(11));
    plate.Bolts = box(12).Text();
    apply_support_detail::ListMaterial(f.AtachmentMaterial(5), plate.Material, plate.Fy, plate.Fu);
    // 6: the first bolt; a beam's typed 0 centres the bolts on its depth.
    float v = BoxNumber(box(10));
    if (IsBeam(m)) {
        if (v == 0)
            SinglePlateBoltsCentered[m] = -1;
        else if (v != plate.TopDistance)
            SinglePlateBoltsCentered[m] = 0;
    } else {
        SinglePlateBoltsCentered[m] = 0;
        const float least = plate.HorizontalEdgeDistance + HalfInch;
        if (v < least) v = max(StdSpacing, least);
    }
    if (SinglePlateBoltsCentered[m])
        StoreLength(plate.TopDistance, (static_cast<double>(MemberSection[m].d) -
                                        (static_cast<double>(plate.Rows) - 1) * bolts.SpacingLong) /
                                           2);
    else
        plate.TopDistance = v;
    // 7: holes in the gusset or beam web (ply 1) and in the plate (ply 2).
    const BoltRecord& def = SinglePlateBoltDefault;
    plate.MemberHoleAcross = plate.MemberHoleAlong = def.StdHole;
    plate.PlateHoleAcross = plate.PlateHoleAlong = def.StdHole;
    PlateHolesOfPly(def, 1, plate.MemberHoleAcross, plate.MemberHoleAlong);
    PlateHolesOfPly(def, 2, plate.PlateHoleAcross, plate.PlateHoleAlong);
    // 8: the copy the report and the batch results read.
    SinglePlateBolts[m] = bolts;
}

void ApplyFabricatedTeePage(int16_t m) {
    if (m < 0 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    auto box = [&](int16_t i) -> platform::TextBox& { return f.FabTeeProps(i); };
    FabricatedTeeRecord& tee = FabricatedTees[m];
    // 1: length and depth (stem height + flange thickness).
    tee.Length = BoxNumber(box(0));
    StoreLength(tee.Depth, static_cast<double>(BoxNumber(box(1))) + BoxNumber(box(3)));
    // 2: flags against the values held before this Apply.
    ApplyFlagRule(TeeFlangeWidthSpecified[m], BoxNumber(box(2)), tee.FlangeWidth);
    ApplyFlagRule(TeeFlangeThicknessSpecified[m], BoxNumber(box(3)), tee.FlangeThickness);
    ApplyFlagRule(TeeStemThicknessSpecified[m], BoxNumber(box(4)), tee.StemThickness);
    ApplyFlagRule(TeeRowsSpecified[m], BoxNumber(box(5)), tee.Nv);
    ApplyFlagRule(TeeLinesSpecified[m], BoxNumber(box(9)), tee.Nh);
    ApplyFlagRule(TeeStemWeldSpecified[m], apply_support_detail::WeldTyped(box(13)), tee.StemWeld);
    ApplyFlagRule(TeeFlangeWeldSpecified[m], apply_support_detail::WeldTyped(box(14)),
                  tee.FlangeWeld);
    // 3: bolts and plates.
    BoltRecord& bolts = ConnectionBolts[static_cast<size_t>(m)];
    bolts = TeeBoltDefault;
    tee.FlangeThickness = BoxNumber(box(3));
    tee.StemThickness = BoxNumber(box(4));
    tee.FlangeWidth = BoxNumber(box(2));
    // 4: a typed flange must not end on the rounded corners of the HSS face:
    // it spans the face, or stops a weld and two walls short of the corners.
    if (TeeFlangeWidthSpecified[m]) {
        const auto* orientation = std::get_if<std::string>(&member[0].WebOrientation.value);
        const bool inPlane = orientation && *orientation == "In Plane";
        const float W = inPlane ? MemberSection[0].BF : MemberSection[0].d;
        const float a = 2 * MemberSection[0].tf + tee.FlangeWeld;
        if (W - 2 * a < tee.FlangeWidth && tee.FlangeWidth < W) {
            if (tee.FlangeWidth >= W - a) {
                tee.FlangeWidth = W;
                TeeFlangeWidthSpecified[m] = 0;
            } else {
                tee.FlangeWidth = std::floor(4 * (W - 2 * a)) / 4;
                TeeFlangeWidthSpecified[m] = -1;
            }
            box(2).SetText(DefaultNumberText(tee.FlangeWidth));
        }
    }
    // 5-8: rows, lines, spacings and edge distances, raised to the minimum.
    StoreCount(tee.Nv, BoxNumber(box(5)));
    bolts.SpacingLong = BoxNumber(box(6));
    tee.Ev1 = apply_support_detail::RaisedEdge(box(7), bolts.MinEdge);
    bolts.EdgeLongMember = tee.Ev1;
    tee.Ev2 = BoxNumber(box(8));
    StoreCount(tee.Nh, BoxNumber(box(9)));
    bolts.SpacingTrans = BoxNumber(box(10));
    tee.Eh1 = apply_support_detail::RaisedEdge(box(11), bolts.MinEdge);
    tee.Eh2 = apply_support_detail::RaisedEdge(box(12), bolts.MinEdge);
    // 9-10: welds, designation, the bolt copy and the grade.
    tee.StemWeld = apply_support_detail::WeldTyped(box(13));
    tee.FlangeWeld = apply_support_detail::WeldTyped(box(14));
    tee.Bolts = box(15).Text();
    TeeBolts[m] = bolts;
    apply_support_detail::ListMaterial(f.AtachmentMaterial(6), tee.Material, tee.Fy, tee.Fu);
    // 11: holes in the gusset or beam web (ply 1) and in the stem (ply 2).
    const BoltRecord& def = TeeBoltDefault;
    tee.MemberHoleAcross = tee.MemberHoleAlong = def.StdHole;
    tee.StemHoleAcross = tee.StemHoleAlong = def.StdHole;
    PlateHolesOfPly(def, 1, tee.MemberHoleAcross, tee.MemberHoleAlong);
    PlateHolesOfPly(def, 2, tee.StemHoleAcross, tee.StemHoleAlong);
}

void ApplyEndPlatePage(int16_t m) {
    if (m < 0 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    auto box = [&](int16_t i) -> platform::TextBox& { return f.EndPlateProps(i); };
    EndPlateRecord& plate = EndPlates[m];
    // 1: flags against the values held before this Apply.
    ApplyFlagRule(EndPlateThicknessSpecified[m], BoxNumber(box(2)), plate.Thickness);
    ApplyFlagRule(ConnectionPlateThicknessSpecified[m], BoxNumber(box(4)),
                  ConnectionPlateThickness[m]);
    ApplyFlagRule(EndPlateRowsSpecified[m], BoxNumber(box(5)), plate.Rows);
    ApplyFlagRule(EndPlateWeldSpecified[m], apply_support_detail::WeldTyped(box(3)),
                  plate.WeldSize);
    // 2: the plates and the weld.
    plate.Length = BoxNumber(box(0));
    plate.Width = BoxNumber(box(1));
    StoreLength(plate.Thickness, PlateThickness(BoxNumber(box(2))));
    StoreLength(ConnectionPlateThickness[m], PlateThickness(BoxNumber(box(4))));
    apply_support_detail::StoreWeld(plate.WeldSize, box(3));
    // 3: rows, kept in the bolt default so that they survive step 5.
    BoltRecord& bolts = ConnectionBolts[static_cast<size_t>(m)];
    bolts = EndPlateBoltDefault;
    StoreCount(bolts.Rows, BoxNumber(box(5)));
    EndPlateBoltDefault.Rows = bolts.Rows;
    StoreCount(plate.Rows, BoxNumber(box(5)));
    // 4: spacing and edge distances.
    bolts.SpacingLong = BoxNumber(box(7));
    plate.HorizontalEdgeDistance = BoxNumber(box(8));
    plate.VerticalEdgeDistance = BoxNumber(box(9));
    bolts.EdgeLongMember = plate.HorizontalEdgeDistance;
    bolts.EdgeTransMember = plate.VerticalEdgeDistance;
    plate.TopDistance = BoxNumber(box(10));
    plate.Bolts = box(12).Text();
    apply_support_detail::ListMaterial(f.AtachmentMaterial(7), plate.Material, plate.Fy, plate.Fu);
    // 5: the default once more; the bolt group keeps the default's spacing
    // and edges, the plate record its own.
    bolts = EndPlateBoltDefault;
    // 6: holes in the column (the member's first ply) and in the plate.
    apply_support_detail::StandardHoles(m, bolts.StdHole);
    const BoltRecord& def = EndPlateBoltDefault;
    plate.HoleAcross = plate.HoleAlong = def.StdHole;
    PlateHolesOfPly(def, 2, plate.HoleAcross, plate.HoleAlong);
    // Slotted holes in the column: the member's own support holes, from its
    // own bolt group (not the member's across the web).
    if (def.SlottedPly(1) == 1)
        PlateHolesOfPly(bolts, 1, SupportPlyHoles[m].HoleAcross, SupportPlyHoles[m].HoleAlong);
    // 7: the copy the report and the batch results read.
    EndPlateBolts[m] = bolts;
}

void ApplySupportHoles(int16_t m, int16_t o) {
    if (m < 0 || m > 6) return;
    apply_support_detail::SupportPlyIncrements(m);
    // 4: the clip legs on the gusset or beam web keep their holes in the
    // member's single plate record.
    if (ClipAnglesBoltedToGusset[m] && m >= 1) {
        const BoltRecord& def = GussetClipBoltDefault;
        SinglePlateRecord& plate = SinglePlates[m];
        plate.MemberHoleAcross = plate.MemberHoleAlong = def.StdHole;
        plate.PlateHoleAcross = plate.PlateHoleAlong = def.StdHole;
        PlateHolesOfPly(def, 1, plate.MemberHoleAcross, plate.MemberHoleAlong);
        PlateHolesOfPly(def, 2, plate.PlateHoleAcross, plate.PlateHoleAlong);
        BoltRecord& legs = ConnectionBolts[static_cast<size_t>(m + 30)];
        const std::string letter = def.SlotDirection.substr(0, 1);
        if (letter != "L") legs.EdgeIncTrans = def.EdgeIncrement;
        if (letter != "T") legs.EdgeIncLong = def.EdgeIncrement;
    }
    // 5: the member across an out-of-plane column web.
    if (ColumnOutOfPlane() && o >= 1 && o <= 6) apply_support_detail::SupportPlyIncrements(o);
}

void ApplyClipAnglePosition(int16_t m) {
    if (m < 0 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    for (int16_t i = 0; i <= 4; ++i) {
        if (!f.AnglePosition(i).Value()) continue;
        ClipAngles[m].Position = i;
        if (i == 4) {
            GussetData[m].LoadPathCase = 3;
            GussetData[m].MomentCarrier = 1;
        }
        return;
    }
}

} // namespace brace
