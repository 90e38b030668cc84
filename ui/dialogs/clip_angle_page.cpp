#include "ui/dialogs/clip_angle_page.h"

#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "platform/prompts/prompts.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/shear_pages.h"
#include "windows/attachments.h"
#include "windows/window.h"

#include <string>

using namespace shear_pages;

namespace {

Boxes& ClipAngleBoxes() {
    return Attachments().ClipAngleProp;
}

// An angle row of the table; a row outside it reads as a blank row.
AngleData AngleRow(int16_t row) {
    if (row < 1 || row > nAngles) return AngleData{};
    return Angles[static_cast<size_t>(row)];
}

void LoadClipAngleSide(bool right) {
    ClipAngle = right ? RClipAngle : LClipAngle;
    TobToFirstBolt = right ? RTobToFirstBolt : LTobToFirstBolt;
    // The working groups and the edit copies the store reads both start from
    // the side, so that an unedited page stores the side's own bolts back and
    // a bolt chosen for one side never reaches the other.
    const BoltData& web = right ? RClipWebBolts : LClipWebBolts;
    const BoltData& osl = right ? RClipOslBolts : LClipOslBolts;
    if (web.Diameter > 0) {
        ClipWebBolts = ClipWebBoltsEdit = web;
        CurrentBolt = web;
    }
    if (osl.Diameter > 0) {
        ClipOslBolts = ClipOslBoltsEdit = osl;
        CurrentBolt = osl;
    }
}

void FillClipAngles() {
    AttachmentsForm& a = Attachments();
    Boxes& b = ClipAngleBoxes();
    pages::ShowListsOf(a.ClipAngleFrame);
    const bool check = DesignMode == "Check";
    // Step 1.
    if (check) {
        b(0).SetEnabled(true);
        b(6).SetEnabled(SupportWelded() && BeamSideWelded());
        for (int16_t i : {7, 9, 12}) {
            b(i).SetEnabled(true);
            a.ClipAngleLabels(i).SetEnabled(true);
        }
        a.ClipAngleList.SetEnabled(true);
    }
    // Step 2.
    const bool right = RightSideActive != 0;
    LoadClipAngleSide(right);
    // Steps 3-4.
    if (ClipAngle.Material.empty()) ClipAngle.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(0), ClipAngle.Material);
    const bool oslWelded = SupportWelded();
    const bool beamWelded = BeamSideWelded();
    ClipAngle.SupportSide = oslWelded ? "Welded" : "Bolted";
    ClipAngle.BeamSide = beamWelded ? "Welded" : "Bolted";
    // Step 5.
    const bool top = ClipAngle.Position == "Top";
    const bool tobShown = !(oslWelded && beamWelded) && top;
    b(14).SetEnabled(tobShown);
    a.ClipAngleLabels(14).SetEnabled(tobShown);
    if (tobShown) Show(b(14), TobToFirstBolt);
    // Step 6.
    Show(b(6), ClipAngle.Length);
    a.ClipAngleList.SetListIndex(ClipAngle.AngleIndex >= 1 && ClipAngle.AngleIndex <= nAngles
                                     ? static_cast<int16_t>(ClipAngle.AngleIndex - 1)
                                     : int16_t{-1});
    if (ClipAngle.NumberOfAngles == 1 || ClipAngle.NumberOfAngles == 2)
        a.L(static_cast<int16_t>(ClipAngle.NumberOfAngles - 1)).SetValue(true);
    // Step 7: "Top" first, so the chosen option always runs its click.
    a.AnglePosition(0).SetValue(true);
    const std::string& p = ClipAngle.Position;
    a.AnglePosition(p == "Top" ? 0 : p == "Bottom" ? 2 : p == "Match" ? 3 : 1).SetValue(true);
    // Step 8.
    if (ClipAngle.OutstandingLeg == "Short Leg") a.ShortLong(1).SetValue(true);
    if (a.ShortLong(1).Value() == 0) a.ShortLong(0).SetValue(true);
    // Step 9.
    ShowStagger(a.BoltStagger, a.StaggeredBolts, oslWelded || beamWelded, ClipStagger, LClipStagger,
                RClipStagger);
    // Step 10.
    b(5).SetEnabled(!beamWelded);
    b(5).SetText(beamWelded ? "" : TextIn(ClipAngle.WebBoltText));
    b(2).SetEnabled(!oslWelded);
    b(2).SetText(oslWelded ? "" : TextIn(ClipAngle.OslBoltText));
    // Step 11.
    ClipAngleData& side = right ? RClipAngle : LClipAngle;
    ShowTwoSidedSupport(b, a.ClipAngleLabels(1), oslWelded, ClipAngle.SupportWeld,
                        right ? RClipOslBolts : LClipOslBolts, side.SupportGage,
                        ClipAngle.SupportGage);
    ShowTwoSidedBeam(b, beamWelded, ClipAngle.BeamWeld, right ? RClipWebBolts : LClipWebBolts);
    // Step 12.
    if (DesignMode == "Design") {
        Enable(b, {0, 6, 7, 9, 12}, false);
        a.ClipAngleList.SetEnabled(false);
    }
    // Step 13.
    GiveBoltIfEmpty(b(2), "Clip Angles Osl");
    GiveBoltIfEmpty(b(5), "Clip Angles Web");
    // Step 14.
    ShowTwoSidedDefaults(b, DiameterOf(ClipOslBolts, ClipOslBoltsEdit),
                         DiameterOf(ClipWebBolts, ClipWebBoltsEdit));
}

void StoreClipAngleSideRecords(bool right) {
    ClipAngleData& mine = right ? RClipAngle : LClipAngle;
    ClipAngleData& other = right ? LClipAngle : RClipAngle;
    BoltData& myOsl = right ? RClipOslBolts : LClipOslBolts;
    BoltData& otherOsl = right ? LClipOslBolts : RClipOslBolts;
    MemberData& beam = right ? RBeam : LBeam;
    float& tob = right ? RTobToFirstBolt : LTobToFirstBolt;
    // Step 11.1.
    beam.Lv = Beam.Lv;
    mine = ClipAngle;
    myOsl = ClipOslBolts;
    (right ? RClipWebBolts : LClipWebBolts) = ClipWebBolts;
    tob = TobToFirstBolt;
    // Step 11.2: both beams on one support share its bolt pattern.
    if (ConnectionTypeCode > 0) {
        other.SupportSide = mine.SupportSide;
        if (other.SupportSide == "Bolted") {
            CopySupportPattern(otherOsl, myOsl);
            other.OslBoltText = mine.OslBoltText;
            if (ConnectionTypeCode == 4) other.Length = ClipAngle.Length;
            other.SupportGage = mine.SupportGage;
        }
    }
    // Steps 11.3-11.5.
    if (mine.BeamSide == "Welded" && mine.SupportSide == "Bolted" && mine.Position == "Top")
        RaiseFirstBoltAboveWeld(tob, beam, mine.BeamWeld, myOsl.EdgeLong);
}

void StoreClipAngles() {
    AttachmentsForm& a = Attachments();
    Boxes& b = ClipAngleBoxes();
    // Steps 1-4.
    if (a.ClipAngleList.ListIndex() >= 0)
        ClipAngle.AngleIndex = static_cast<int16_t>(a.ClipAngleList.ListIndex() + 1);
    ClipAngle.NumberOfAngles = a.L(0).Value() != 0 ? 1 : 2;
    StoreMaterial(a.AttachmentMaterial(0), ClipAngle.Material, ClipAngle.Fy, ClipAngle.Fu);
    ClipAngle.Length = Number(b(6));
    ClipAngle.OutstandingLeg = a.ShortLong(0).Value() != 0 ? "Long Leg" : "Short Leg";
    const AngleData angle = AngleRow(ClipAngle.AngleIndex);
    const float oslLeg = ClipAngle.OutstandingLeg == "Long Leg" ? angle.LongLeg : angle.ShortLeg;
    // Steps 5-8.
    const bool oslBolted = ClipAngle.SupportSide == "Bolted";
    const bool webBolted = ClipAngle.BeamSide == "Bolted";
    if (webBolted) ClipAngle.WebBoltText = TaggedText(b(5).Text());
    if (oslBolted) {
        ClipAngle.OslBoltText = TaggedText(b(2).Text());
        ClipOslBolts = ClipOslBoltsEdit;
        ClipOslBolts.NumberOfBolts = Count(b(0));
        ClipOslBolts.SpacingLong = Number(b(3));
        ClipOslBolts.EdgeLong = Number(b(4));
        ClipAngle.SupportGage = Number(b(1));
        ClipOslBolts.EdgeTrans = oslLeg + Beam.tw / 2 - ClipAngle.SupportGage / 2;
    } else {
        ClipAngle.SupportWeld = Weld(b(7));
    }
    if (webBolted) {
        StoreTwoSidedBeamBolts(b, ClipWebBolts, ClipWebBoltsEdit);
    } else {
        ClipAngle.BeamWeld = Weld(b(9));
    }
    // Step 9.
    const char* positions[] = {"Top", "Center", "Bottom", "Match"};
    for (int16_t i = 0; i < 4; ++i)
        if (a.AnglePosition(i).Value() != 0) ClipAngle.Position = positions[i];
    if (ClipAngle.Position == "Top") TobToFirstBolt = Number(b(14));
    // Step 10.
    if (oslBolted && webBolted) {
        ClipStagger = StaggerWord(a.StaggeredBolts, Count(b(0)), Count(b(12)));
        (LeftSideActive != 0 ? LClipStagger : RClipStagger) = ClipStagger;
    } else {
        (LeftSideActive != 0 ? LClipStagger : RClipStagger) = "None";
    }
    // Step 11.
    if (LeftSideActive != 0) StoreClipAngleSideRecords(false);
    if (RightSideActive != 0) StoreClipAngleSideRecords(true);
}

} // namespace

void ClipAngleInOut(int16_t direction) {
    if (direction == 0)
        FillClipAngles();
    else
        StoreClipAngles();
}

void Attachments_ClipAngleProp_Change(int16_t index) {
    TwoSidedBoxChanged(ClipAngleBoxes(), Attachments().StaggeredBolts, index);
}

void Attachments_StaggeredBolts_Click(int16_t) {
    Attachments_ClipAngleProp_Change(0);
}

void Attachments_L_Click(int16_t index) {
    ClipAngle.NumberOfAngles = static_cast<int16_t>(index + 1);
}

void Attachments_AnglePosition_Click(int16_t index) {
    AttachmentsForm& a = Attachments();
    const bool top = index == 0;
    a.ClipAngleProp(14).SetEnabled(top);
    a.ClipAngleLabels(14).SetEnabled(top);
    if (!top) return;
    TobToFirstBolt = Beam.DT + Beam.Lv;
    if (TobToFirstBolt == 0)
        a.ClipAngleProp(14).SetText(StdSpacingText);
    else
        Show(a.ClipAngleProp(14), TobToFirstBolt);
}

void Attachments_ClipAngleList_DblClick() {
    const int16_t at = Attachments().ClipAngleList.ListIndex();
    if (at < 0) return;
    ClipAngle.AngleName =
        AngleRow(static_cast<int16_t>(at + 1)).Name.substr(0, ClipAngleData::AngleNameWidth);
}

void Attachments_staggerhelp_Click() {
    platform::MsgBox("This feature works ONLY with EQUAL number of rows on support and beam sides\r"
                     "or ONE LESS number of rows on either side.  The latter is automatically\r"
                     "selected in the Check mode when you change the number of rows on either\r"
                     "side to be one less or one more than the other side.",
                     platform::kOKOnly, "Bolt Stagger");
}

pages::Refusal ClipAnglePageRefusal() {
    return Refuses(ClipAngleBoxes(), Attachments().ClipAngleLabels,
                   {{0, 0, true},
                    {12, 12, true},
                    {1, 1, false},
                    {3, 3, false},
                    {4, 4, false},
                    {6, 6, false},
                    {7, 7, false},
                    {9, 9, false},
                    {10, 10, false},
                    {11, 11, false},
                    {14, 14, false}});
}

void AttachClipAnglePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.ClipAngleProp.onChange = Attachments_ClipAngleProp_Change;
        a.StaggeredBolts.onClick = Attachments_StaggeredBolts_Click;
        a.L.onClick = Attachments_L_Click;
        a.AnglePosition.onClick = Attachments_AnglePosition_Click;
        a.ClipAngleList.onDblClick = Attachments_ClipAngleList_DblClick;
        a.staggerhelp.onClick = Attachments_staggerhelp_Click;
    });
}
