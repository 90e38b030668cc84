#include "ui/dialogs/web_tee_page.h"

#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/shear_pages.h"
#include "windows/more_attachments.h"
#include "windows/window.h"

#include <string>

using namespace shear_pages;

namespace {

Boxes& WebTeeBoxes() {
    return MoreAttachments().WebTeeProp;
}

void LoadWebTeeSide(bool right) {
    WebTee = right ? RWebTee : LWebTee;
    TobToFirstBolt = right ? RTobToFirstBolt : LTobToFirstBolt;
    // The working groups and the edit copies the store reads both start from
    // the side, so that an unedited page stores the side's own bolts back.
    const BoltData& stem = right ? RWebTeeStemBolts : LWebTeeStemBolts;
    const BoltData& flange = right ? RWebTeeFlangeBolts : LWebTeeFlangeBolts;
    if (stem.Diameter > 0) {
        WebTeeStemBolts = WebTeeStemBoltsEdit = stem;
        CurrentBolt = stem;
    }
    if (flange.Diameter > 0) WebTeeFlangeBolts = WebTeeFlangeBoltsEdit = flange;
}

void FillWebTee() {
    MoreAttachmentsForm& m = MoreAttachments();
    Boxes& b = WebTeeBoxes();
    pages::ShowListsOf(m.WebTeeFrame);
    const bool flangeWelded = SupportWelded();
    const bool stemWelded = BeamSideWelded();
    // Step 1.
    if (DesignMode == "Check") {
        Enable(b, {0, 7, 9, 12}, true);
        for (int16_t label : {0, 7, 6})
            m.WebTeeLabels(label).SetEnabled(true);
        m.WebTeeList.SetEnabled(true);
        b(6).SetEnabled(flangeWelded && stemWelded);
    }
    // Step 2.
    const bool right = RightSideActive != 0;
    LoadWebTeeSide(right);
    // Step 3.
    SelectMaterial(m.AttachmentMaterial(1), WebTee.Material);
    WebTee.SupportSide = flangeWelded ? "Welded" : "Bolted";
    WebTee.BeamSide = stemWelded ? "Welded" : "Bolted";
    // Step 4.
    b(14).SetEnabled(true);
    m.WebTeeLabels(14).SetEnabled(true);
    if (TobToFirstBolt == 0)
        b(14).SetText(StdSpacingText);
    else
        Show(b(14), TobToFirstBolt);
    Show(b(6), WebTee.Length);
    m.WebTeeList.SetListIndex(WebTee.TeeIndex >= 1 && WebTee.TeeIndex <= nTees
                                  ? static_cast<int16_t>(WebTee.TeeIndex - 1)
                                  : int16_t{-1});
    // Step 5.
    const std::string& p = WebTee.Position;
    const int16_t position = p == "Top" ? 0 : p == "Bottom" ? 2 : p == "Match" ? 3 : 1;
    // An option selected already runs no click, yet its first-bolt box must
    // open or close as the option says.
    if (m.WebTeePosition(position).Value() != 0)
        MoreAttachments_WebTeePosition_Click(position);
    else
        m.WebTeePosition(position).SetValue(true);
    // Step 6.
    ShowStagger(m.BoltStagger, m.StaggeredBolts, flangeWelded || stemWelded, WebTeeStagger,
                LWebTeeStagger, RWebTeeStagger);
    // Step 7.
    b(5).SetEnabled(!stemWelded);
    b(5).SetText(stemWelded ? "" : WebTee.StemBoltText);
    b(2).SetEnabled(!flangeWelded);
    b(2).SetText(flangeWelded ? "" : WebTee.FlangeBoltText);
    // Steps 8-9.
    WebTeeData& side = right ? RWebTee : LWebTee;
    ShowTwoSidedSupport(b, m.WebTeeLabels(1), flangeWelded, WebTee.SupportWeld,
                        right ? RWebTeeFlangeBolts : LWebTeeFlangeBolts, side.FlangeGage,
                        WebTee.FlangeGage);
    ShowTwoSidedBeam(b, stemWelded, WebTee.BeamWeld, right ? RWebTeeStemBolts : LWebTeeStemBolts);
    // Step 10.
    if (DesignMode == "Design") {
        Enable(b, {0, 6, 7, 9, 12}, false);
        m.WebTeeList.SetEnabled(false);
    }
    // Step 11.
    GiveBoltIfEmpty(b(2), "Web Tee Flange");
    GiveBoltIfEmpty(b(5), "Web Tee Stem");
    // Step 12.
    ShowTwoSidedDefaults(b, DiameterOf(WebTeeFlangeBolts, WebTeeFlangeBoltsEdit),
                         DiameterOf(WebTeeStemBolts, WebTeeStemBoltsEdit));
}

void StoreWebTeeSideRecords(bool right) {
    WebTeeData& mine = right ? RWebTee : LWebTee;
    WebTeeData& other = right ? LWebTee : RWebTee;
    BoltData& myFlange = right ? RWebTeeFlangeBolts : LWebTeeFlangeBolts;
    BoltData& otherFlange = right ? LWebTeeFlangeBolts : RWebTeeFlangeBolts;
    MemberData& beam = right ? RBeam : LBeam;
    float& tob = right ? RTobToFirstBolt : LTobToFirstBolt;
    beam.Lv = Beam.Lv;
    mine = WebTee;
    myFlange = WebTeeFlangeBolts;
    (right ? RWebTeeStemBolts : LWebTeeStemBolts) = WebTeeStemBolts;
    tob = TobToFirstBolt;
    // Step 6.1: both beams on one support share its bolt pattern.
    if (ConnectionTypeCode > 0) {
        other.SupportSide = mine.SupportSide;
        if (other.SupportSide == "Bolted") CopySupportPattern(otherFlange, myFlange);
        other.FlangeGage = mine.FlangeGage;
    }
    // Step 6.2.
    if (mine.BeamSide == "Welded" && mine.SupportSide == "Bolted" && mine.Position == "Top")
        RaiseFirstBoltAboveWeld(tob, beam, mine.BeamWeld, myFlange.EdgeLong);
}

void StoreWebTee() {
    MoreAttachmentsForm& m = MoreAttachments();
    Boxes& b = WebTeeBoxes();
    // Step 1.
    if (m.WebTeeList.ListIndex() >= 0)
        WebTee.TeeIndex = static_cast<int16_t>(m.WebTeeList.ListIndex() + 1);
    StoreMaterial(m.AttachmentMaterial(1), WebTee.Material, WebTee.Fy, WebTee.Fu);
    WebTee.Length = Number(b(6));
    const bool flangeBolted = WebTee.SupportSide != "Welded";
    const bool stemBolted = WebTee.BeamSide != "Welded";
    if (stemBolted) WebTee.StemBoltText = b(5).Text();
    if (flangeBolted) WebTee.FlangeBoltText = b(2).Text();
    // Step 2.
    if (!flangeBolted) {
        WebTee.SupportWeld = Weld(b(7));
    } else {
        WebTeeFlangeBolts = WebTeeFlangeBoltsEdit;
        WebTeeFlangeBolts.NumberOfBolts = Count(b(0));
        WebTeeFlangeBolts.SpacingLong = Number(b(3));
        if (WebTeeFlangeBolts.SpacingLong == 0) {
            WebTeeFlangeBolts.SpacingLong = StdSpacing;
            b(3).SetText(StdSpacingText);
        }
        WebTeeFlangeBolts.EdgeLong = Number(b(4));
        WebTee.FlangeGage = Number(b(1));
        WebTeeFlangeBolts.EdgeTrans = (WebTee.BF - WebTee.tw - Beam.tw - WebTee.FlangeGage) / 2;
    }
    // Step 3.
    if (!stemBolted) {
        WebTee.BeamWeld = Weld(b(9));
    } else {
        StoreTwoSidedBeamBolts(b, WebTeeStemBolts, WebTeeStemBoltsEdit);
    }
    // Step 4.
    const char* positions[] = {"Top", "Center", "Bottom", "Match"};
    for (int16_t i = 3; i >= 0; --i)
        if (m.WebTeePosition(i).Value() != 0) WebTee.Position = positions[i];
    if (WebTee.Position == "Top") TobToFirstBolt = Number(b(14));
    // Step 5.
    WebTeeStagger = flangeBolted && stemBolted
                        ? StaggerWord(m.StaggeredBolts, Count(b(0)), Count(b(12)))
                        : std::string("None");
    (LeftSideActive != 0 ? LWebTeeStagger : RWebTeeStagger) = WebTeeStagger;
    // Step 6.
    if (LeftSideActive != 0) StoreWebTeeSideRecords(false);
    if (RightSideActive != 0) StoreWebTeeSideRecords(true);
}

} // namespace

void WebTeeInOut(int16_t direction) {
    if (direction == 0)
        FillWebTee();
    else
        StoreWebTee();
}

void MoreAttachments_WebTeePosition_Click(int16_t index) {
    MoreAttachmentsForm& m = MoreAttachments();
    const bool top = index == 0;
    m.WebTeeProp(14).SetEnabled(top);
    m.WebTeeLabels(14).SetEnabled(top);
    if (!top) return;
    if (TobToFirstBolt == 0)
        m.WebTeeProp(14).SetText(StdSpacingText);
    else
        Show(m.WebTeeProp(14), TobToFirstBolt);
}

void MoreAttachments_WebTeeProp_Change(int16_t index) {
    TwoSidedBoxChanged(WebTeeBoxes(), MoreAttachments().StaggeredBolts, index);
}

pages::Refusal WebTeePageRefusal() {
    return Refuses(WebTeeBoxes(), MoreAttachments().WebTeeLabels,
                   {{0, 0, true},
                    {12, 0, true},
                    {1, 1, false},
                    {3, 3, false},
                    {4, 4, false},
                    {6, 6, false},
                    {7, 7, false},
                    {9, 7, false},
                    {10, 4, false},
                    {11, 3, false},
                    {14, 14, false}});
}

void AttachWebTeePage() {
    windows::AttachCodeBehind<MoreAttachmentsForm>([](MoreAttachmentsForm& m) {
        m.WebTeePosition.onClick = MoreAttachments_WebTeePosition_Click;
        m.WebTeeProp.onChange = MoreAttachments_WebTeeProp_Change;
    });
}
