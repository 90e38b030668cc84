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
    // Check mode opens the boxes the design would size.
    if (DesignMode == "Check") {
        Enable(b,
               {WebTeeField::SupportBoltRows, WebTeeField::SupportWeld, WebTeeField::BeamWeld,
                WebTeeField::BeamBoltRows},
               true);
        for (int16_t label :
             {WebTeeField::SupportBoltRows, WebTeeField::SupportWeld, WebTeeField::Length})
            m.WebTeeLabels(label).SetEnabled(true);
        m.WebTeeList.SetEnabled(true);
        b(WebTeeField::Length).SetEnabled(flangeWelded && stemWelded);
    }
    // The side's records.
    const bool right = RightSideActive != 0;
    LoadWebTeeSide(right);
    // Material, and which parts are welded.
    SelectMaterial(m.AttachmentMaterial(1), WebTee.Material);
    WebTee.SupportSide = flangeWelded ? "Welded" : "Bolted";
    WebTee.BeamSide = stemWelded ? "Welded" : "Bolted";
    // The top of the beam to the first bolt, length and the tee of the list.
    b(WebTeeField::TopOfBeamToFirstBolt).SetEnabled(true);
    m.WebTeeLabels(WebTeeField::TopOfBeamToFirstBolt).SetEnabled(true);
    if (TobToFirstBolt == 0)
        b(WebTeeField::TopOfBeamToFirstBolt).SetText(StdSpacingText);
    else
        Show(b(WebTeeField::TopOfBeamToFirstBolt), TobToFirstBolt);
    Show(b(WebTeeField::Length), WebTee.Length);
    m.WebTeeList.SetListIndex(WebTee.TeeIndex >= 1 && WebTee.TeeIndex <= nTees
                                  ? static_cast<int16_t>(WebTee.TeeIndex - 1)
                                  : int16_t{-1});
    // Position.
    const std::string& p = WebTee.Position;
    const int16_t position = p == "Top" ? 0 : p == "Bottom" ? 2 : p == "Match" ? 3 : 1;
    // An option selected already runs no click, yet its first-bolt box must
    // open or close as the option says.
    if (m.WebTeePosition(position).Value() != 0)
        MoreAttachments_WebTeePosition_Click(position);
    else
        m.WebTeePosition(position).SetValue(true);
    // Stagger.
    ShowStagger(m.BoltStagger, m.StaggeredBolts, flangeWelded || stemWelded, WebTeeStagger,
                LWebTeeStagger, RWebTeeStagger);
    // Bolt boxes of the bolted parts.
    b(WebTeeField::BeamBolts).SetEnabled(!stemWelded);
    b(WebTeeField::BeamBolts).SetText(stemWelded ? "" : WebTee.StemBoltText);
    b(WebTeeField::SupportBolts).SetEnabled(!flangeWelded);
    b(WebTeeField::SupportBolts).SetText(flangeWelded ? "" : WebTee.FlangeBoltText);
    // The flange's and the stem's bolts and welds.
    WebTeeData& side = right ? RWebTee : LWebTee;
    ShowTwoSidedSupport(b, m.WebTeeLabels(WebTeeField::SupportGage), flangeWelded,
                        WebTee.SupportWeld, right ? RWebTeeFlangeBolts : LWebTeeFlangeBolts,
                        side.FlangeGage, WebTee.FlangeGage);
    ShowTwoSidedBeam(b, stemWelded, WebTee.BeamWeld, right ? RWebTeeStemBolts : LWebTeeStemBolts);
    // In Design mode the design sizes these.
    if (DesignMode == "Design") {
        Enable(b,
               {WebTeeField::SupportBoltRows, WebTeeField::Length, WebTeeField::SupportWeld,
                WebTeeField::BeamWeld, WebTeeField::BeamBoltRows},
               false);
        m.WebTeeList.SetEnabled(false);
    }
    // Empty bolt boxes get the current bolt.
    GiveBoltIfEmpty(b(WebTeeField::SupportBolts), "Web Tee Flange");
    GiveBoltIfEmpty(b(WebTeeField::BeamBolts), "Web Tee Stem");
    // Spacings and edges left at 0 take the defaults.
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
    // Both beams on one support share its bolt pattern.
    if (ConnectionTypeCode > kBeamToColumnFlange) {
        other.SupportSide = mine.SupportSide;
        if (other.SupportSide == "Bolted") CopySupportPattern(otherFlange, myFlange);
        other.FlangeGage = mine.FlangeGage;
    }
    // A top tee welded to the beam and bolted to the support keeps its
    // first bolt above the weld.
    if (mine.BeamSide == "Welded" && mine.SupportSide == "Bolted" && mine.Position == "Top")
        RaiseFirstBoltAboveWeld(tob, beam, mine.BeamWeld, myFlange.EdgeLong);
}

void StoreWebTee() {
    MoreAttachmentsForm& m = MoreAttachments();
    Boxes& b = WebTeeBoxes();
    // The tee, material and length.
    if (m.WebTeeList.ListIndex() >= 0)
        WebTee.TeeIndex = static_cast<int16_t>(m.WebTeeList.ListIndex() + 1);
    StoreMaterial(m.AttachmentMaterial(1), WebTee.Material, WebTee.Fy, WebTee.Fu);
    WebTee.Length = Number(b(WebTeeField::Length));
    const bool flangeBolted = WebTee.SupportSide != "Welded";
    const bool stemBolted = WebTee.BeamSide != "Welded";
    if (stemBolted) WebTee.StemBoltText = b(WebTeeField::BeamBolts).Text();
    if (flangeBolted) WebTee.FlangeBoltText = b(WebTeeField::SupportBolts).Text();
    // The flange's weld or bolts.
    if (!flangeBolted) {
        WebTee.SupportWeld = Weld(b(WebTeeField::SupportWeld));
    } else {
        WebTeeFlangeBolts = WebTeeFlangeBoltsEdit;
        WebTeeFlangeBolts.NumberOfBolts = Count(b(WebTeeField::SupportBoltRows));
        WebTeeFlangeBolts.SpacingLong = Number(b(WebTeeField::SupportBoltSpacing));
        if (WebTeeFlangeBolts.SpacingLong == 0) {
            WebTeeFlangeBolts.SpacingLong = StdSpacing;
            b(WebTeeField::SupportBoltSpacing).SetText(StdSpacingText);
        }
        WebTeeFlangeBolts.EdgeLong = Number(b(WebTeeField::SupportEdgeLong));
        WebTee.FlangeGage = Number(b(WebTeeField::SupportGage));
        WebTeeFlangeBolts.EdgeTrans = (WebTee.BF - WebTee.tw - Beam.tw - WebTee.FlangeGage) / 2;
    }
    // The stem's weld or bolts.
    if (!stemBolted) {
        WebTee.BeamWeld = Weld(b(WebTeeField::BeamWeld));
    } else {
        StoreTwoSidedBeamBolts(b, WebTeeStemBolts, WebTeeStemBoltsEdit);
    }
    // Position.
    const char* positions[] = {"Top", "Center", "Bottom", "Match"};
    for (int16_t i = 3; i >= 0; --i)
        if (m.WebTeePosition(i).Value() != 0) WebTee.Position = positions[i];
    if (WebTee.Position == "Top") TobToFirstBolt = Number(b(WebTeeField::TopOfBeamToFirstBolt));
    // Stagger, where both parts are bolted.
    WebTeeStagger = flangeBolted && stemBolted
                        ? StaggerWord(m.StaggeredBolts, Count(b(WebTeeField::SupportBoltRows)),
                                      Count(b(WebTeeField::BeamBoltRows)))
                        : std::string("None");
    (LeftSideActive != 0 ? LWebTeeStagger : RWebTeeStagger) = WebTeeStagger;
    // Into the records of the active sides.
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
    m.WebTeeProp(WebTeeField::TopOfBeamToFirstBolt).SetEnabled(top);
    m.WebTeeLabels(WebTeeField::TopOfBeamToFirstBolt).SetEnabled(top);
    if (!top) return;
    if (TobToFirstBolt == 0)
        m.WebTeeProp(WebTeeField::TopOfBeamToFirstBolt).SetText(StdSpacingText);
    else
        Show(m.WebTeeProp(WebTeeField::TopOfBeamToFirstBolt), TobToFirstBolt);
}

void MoreAttachments_WebTeeProp_Change(int16_t index) {
    TwoSidedBoxChanged(WebTeeBoxes(), MoreAttachments().StaggeredBolts, index);
}

pages::Refusal WebTeePageRefusal() {
    return Refuses(WebTeeBoxes(), MoreAttachments().WebTeeLabels,
                   {{WebTeeField::SupportBoltRows, WebTeeField::SupportBoltRows, true},
                    {WebTeeField::BeamBoltRows, WebTeeField::SupportBoltRows, true},
                    {WebTeeField::SupportGage, WebTeeField::SupportGage, false},
                    {WebTeeField::SupportBoltSpacing, WebTeeField::SupportBoltSpacing, false},
                    {WebTeeField::SupportEdgeLong, WebTeeField::SupportEdgeLong, false},
                    {WebTeeField::Length, WebTeeField::Length, false},
                    {WebTeeField::SupportWeld, WebTeeField::SupportWeld, false},
                    {WebTeeField::BeamWeld, WebTeeField::SupportWeld, false},
                    {WebTeeField::BeamEdgeLong, WebTeeField::SupportEdgeLong, false},
                    {WebTeeField::BeamBoltSpacing, WebTeeField::SupportBoltSpacing, false},
                    {WebTeeField::TopOfBeamToFirstBolt, WebTeeField::TopOfBeamToFirstBolt, false}});
}

void AttachWebTeePage() {
    windows::AttachCodeBehind<MoreAttachmentsForm>([](MoreAttachmentsForm& m) {
        m.WebTeePosition.onClick = MoreAttachments_WebTeePosition_Click;
        m.WebTeeProp.onChange = MoreAttachments_WebTeeProp_Change;
    });
}
