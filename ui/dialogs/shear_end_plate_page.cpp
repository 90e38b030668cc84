#include "ui/dialogs/shear_end_plate_page.h"

#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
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

Boxes& ShearEndPlateBoxes() {
    return Attachments().ShearEndPlateProp;
}

void FillShearEndPlate() {
    AttachmentsForm& a = Attachments();
    Boxes& b = ShearEndPlateBoxes();
    pages::ShowListsOf(a.EndPlateShear);
    // Check mode opens the thickness and the weld; width and length stay
    // the design's.
    if (DesignMode == "Check") {
        for (int16_t i : {ShearEndPlateField::Width, ShearEndPlateField::Length,
                          ShearEndPlateField::Thickness, ShearEndPlateField::BeamWeld})
            a.ShearEndPlateLabels(i).SetEnabled(true);
        Enable(b, {ShearEndPlateField::Width, ShearEndPlateField::Length}, false);
        Enable(b, {ShearEndPlateField::Thickness, ShearEndPlateField::BeamWeld}, true);
    }
    // The left side wins when both are active.
    const bool left = LeftSideActive != 0;
    ShearEndPlate = left ? LShearEndPlate : RShearEndPlate;
    TobToFirstBolt = left ? LTobToFirstBolt : RTobToFirstBolt;
    const BoltData& side = left ? LShearEndPlateBolts : RShearEndPlateBolts;
    if (side.Diameter > 0) {
        ShearEndPlateBolts = side;
        CurrentBolt = ShearEndPlateBolts;
    } else {
        ShearEndPlateBolts = CurrentBolt;
        // Another connection's bolt brings no usable edge distance when its
        // own is not positive: the page's standard edge applies, as for a
        // new joint.
        if (!(ShearEndPlateBolts.EdgeTrans > 0)) ShearEndPlateBolts.EdgeTrans = 0;
    }
    // Material.
    if (ShearEndPlate.Material.empty()) ShearEndPlate.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(3), ShearEndPlate.Material);
    // Sizes, weld and bolts.
    Show(b(ShearEndPlateField::Width), ShearEndPlate.Width);
    Show(b(ShearEndPlateField::Length), ShearEndPlate.Length);
    Show(b(ShearEndPlateField::Thickness), ShearEndPlate.Thickness);
    ShowWeldRoundedUp(b(ShearEndPlateField::BeamWeld), ShearEndPlate.BeamWeld);
    b(ShearEndPlateField::Bolts).SetText(ShearEndPlate.BoltText);
    Show(b(ShearEndPlateField::BoltToVerticalEdge), ShearEndPlateBolts.EdgeTrans);
    Show(b(ShearEndPlateField::BoltRows), ShearEndPlate.BoltRows);
    Show(b(ShearEndPlateField::VerticalBoltSpacing), ShearEndPlateBolts.SpacingLong);
    Show(b(ShearEndPlateField::BoltToHorizontalEdge), ShearEndPlateBolts.EdgeLong);
    Show(b(ShearEndPlateField::TopOfBeamToFirstBolt), TobToFirstBolt);
    // Two bolt lines or four.
    const bool four = ShearEndPlate.BoltLines == 4;
    if (four) {
        a.ShPlVertLines(1).SetValue(true);
        Show(b(ShearEndPlateField::OuterGage), ShearEndPlate.OuterGage);
    } else {
        ShearEndPlate.BoltLines = 2;
        a.ShPlVertLines(0).SetValue(true);
        b(ShearEndPlateField::OuterGage).SetText("0");
    }
    Show(b(ShearEndPlateField::InnerGage), ShearEndPlate.InnerGage);
    Enable(b, {ShearEndPlateField::OuterGage, ShearEndPlateField::OuterGageMirror}, four);
    ShearEndPlateBolts.NumberOfBolts =
        static_cast<int16_t>(ShearEndPlate.BoltRows * ShearEndPlate.BoltLines);
    // Bolt position.
    const std::string& p = ShearEndPlate.BoltPosition;
    // A plate with no position yet, a new joint's, stands at the top: its
    // first bolt at the distance box 5 gives, as the plate is drawn.
    const int16_t option = p == "Top" || p.empty() ? 4
                           : p == "Center"         ? 5
                           : p == "Bottom"         ? 6
                           : p == "Match"          ? 7
                                                   : -1;
    if (option >= 0) {
        a.AnglePosition(option).SetValue(true);
    } else {
        for (int16_t i = 4; i <= 7; ++i)
            a.AnglePosition(i).SetValue(false);
    }
    if (DesignMode == "Design") {
        for (int16_t i : {ShearEndPlateField::Width, ShearEndPlateField::Length,
                          ShearEndPlateField::Thickness, ShearEndPlateField::BeamWeld})
            a.ShearEndPlateLabels(i).SetEnabled(true);
        Enable(b,
               {ShearEndPlateField::Width, ShearEndPlateField::Length,
                ShearEndPlateField::Thickness, ShearEndPlateField::BeamWeld},
               false);
    }
    // Empty bolt boxes get the current bolt.
    GiveBoltIfEmpty(b(ShearEndPlateField::Bolts), "Shear End Plate");
    // Gages left at 0 take the column's gage or 5 1/2 in.
    if (Number(b(ShearEndPlateField::InnerGage)) == 0) {
        if (ConnectionTypeCode != kBeamToColumnFlange)
            Show(b(ShearEndPlateField::InnerGage), FiveAndHalfInchN);
        else
            Show(b(ShearEndPlateField::InnerGage), Column.Gage);
    }
    if (Number(b(ShearEndPlateField::OuterGage)) == 0)
        b(ShearEndPlateField::OuterGage).SetText("0");
    if (Number(b(ShearEndPlateField::VerticalBoltSpacing)) == 0)
        b(ShearEndPlateField::VerticalBoltSpacing).SetText(StdSpacingText);
    if (Number(b(ShearEndPlateField::OuterGageMirror)) == 0)
        b(ShearEndPlateField::OuterGageMirror).SetText("0");
    if (Number(b(ShearEndPlateField::BoltToVerticalEdge)) == 0)
        b(ShearEndPlateField::BoltToVerticalEdge).SetText(StdEdgeDistanceText);
    if (Number(b(ShearEndPlateField::BoltToHorizontalEdge)) == 0)
        b(ShearEndPlateField::BoltToHorizontalEdge).SetText(StdEdgeDistanceText);
    if (Number(b(ShearEndPlateField::TopOfBeamToFirstBolt)) == 0)
        b(ShearEndPlateField::TopOfBeamToFirstBolt).SetText(StdSpacingText);
}

void StoreShearEndPlate() {
    AttachmentsForm& a = Attachments();
    Boxes& b = ShearEndPlateBoxes();
    // Material.
    StoreMaterial(a.AttachmentMaterial(3), ShearEndPlate.Material, ShearEndPlate.Fy,
                  ShearEndPlate.Fu);
    // Sizes, the beam's end offset, the first bolt and the weld.
    ShearEndPlate.Width = Number(b(ShearEndPlateField::Width));
    ShearEndPlate.Length = Number(b(ShearEndPlateField::Length));
    ShearEndPlate.Thickness = Number(b(ShearEndPlateField::Thickness));
    Beam.EndOffset = ShearEndPlate.Thickness;
    TobToFirstBolt = Number(b(ShearEndPlateField::TopOfBeamToFirstBolt));
    ShearEndPlate.BeamWeld = Weld(b(ShearEndPlateField::BeamWeld));
    ShearEndPlate.BoltText = b(ShearEndPlateField::Bolts).Text();
    ShearEndPlate.OuterGage = Number(b(ShearEndPlateField::OuterGage));
    ShearEndPlate.InnerGage = Number(b(ShearEndPlateField::InnerGage));
    // Bolts; the count follows the rows and lines at once, so a design
    // run before the next fill counts the bolts the page shows.
    ShearEndPlateBolts.EdgeTrans = Number(b(ShearEndPlateField::BoltToVerticalEdge));
    ShearEndPlateBolts.SpacingLong = Number(b(ShearEndPlateField::VerticalBoltSpacing));
    const float e = Number(b(ShearEndPlateField::BoltToHorizontalEdge));
    ShearEndPlateBolts.EdgeLong = e;
    ShearEndPlate.BoltRows = Count(b(ShearEndPlateField::BoltRows));
    ShearEndPlateBolts.NumberOfBolts =
        static_cast<int16_t>(ShearEndPlate.BoltRows * ShearEndPlate.BoltLines);
    // The beam's first bolt distance, at least the edge distance below a
    // cope.
    if (Beam.TopCope != 0) {
        Beam.Lv = TobToFirstBolt - Beam.DT;
        if (e > Beam.Lv) {
            Beam.Lv = e;
            TobToFirstBolt = e + Beam.DT;
        }
    } else {
        Beam.Lv = TobToFirstBolt;
    }
    // Bolt position.
    const char* positions[] = {"Top", "Center", "Bottom", "Match"};
    for (int16_t i = 7; i >= 4; --i)
        if (a.AnglePosition(i).Value() != 0) ShearEndPlate.BoltPosition = positions[i - 4];
    // Into the records of the active sides; a splice fills both.
    const bool left = LeftSideActive != 0;
    const bool splice = ConnectionTypeCode == kBeamSplice;
    if (left || splice) {
        LShearEndPlateBolts = ShearEndPlateBolts;
        LShearEndPlate = ShearEndPlate;
        LTobToFirstBolt = TobToFirstBolt;
    }
    if (!left || splice) {
        RShearEndPlateBolts = ShearEndPlateBolts;
        RShearEndPlate = ShearEndPlate;
        RTobToFirstBolt = TobToFirstBolt;
    }
}

} // namespace

void ShearEndPlateInOut(int16_t direction) {
    if (direction == 0)
        FillShearEndPlate();
    else
        StoreShearEndPlate();
}

void Attachments_ShearEndPlateProp_Change(int16_t index) {
    Boxes& b = ShearEndPlateBoxes();
    auto width = [&] {
        Show(b(ShearEndPlateField::Width),
             Number(b(ShearEndPlateField::InnerGage)) +
                 2 * (Number(b(ShearEndPlateField::OuterGage)) +
                      Number(b(ShearEndPlateField::BoltToVerticalEdge))));
    };
    switch (index) {
    case ShearEndPlateField::OuterGage:
        b(ShearEndPlateField::OuterGageMirror).SetText(b(ShearEndPlateField::OuterGage).Text());
        width();
        break;
    case ShearEndPlateField::OuterGageMirror:
        b(ShearEndPlateField::OuterGage).SetText(b(ShearEndPlateField::OuterGageMirror).Text());
        width();
        break;
    case ShearEndPlateField::InnerGage:
    case ShearEndPlateField::BoltToVerticalEdge:
        width();
        break;
    case ShearEndPlateField::BoltRows:
    case ShearEndPlateField::VerticalBoltSpacing:
    case ShearEndPlateField::BoltToHorizontalEdge:
        Show(b(ShearEndPlateField::Length),
             2 * Number(b(ShearEndPlateField::BoltToHorizontalEdge)) +
                 Number(b(ShearEndPlateField::VerticalBoltSpacing)) *
                     (Number(b(ShearEndPlateField::BoltRows)) - 1));
        break;
    default:
        break;
    }
}

void Attachments_ShPlVertLines_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    ShearEndPlate.BoltLines = index == 0 ? 2 : 4;
    Enable(ShearEndPlateBoxes(),
           {ShearEndPlateField::OuterGage, ShearEndPlateField::OuterGageMirror}, index == 1);
}

pages::Refusal ShearEndPlatePageRefusal() {
    return Refuses(
        ShearEndPlateBoxes(), Attachments().ShearEndPlateLabels,
        {{ShearEndPlateField::BoltRows, ShearEndPlateField::BoltRows, true},
         {ShearEndPlateField::InnerGage, ShearEndPlateField::InnerGage, false},
         {ShearEndPlateField::Width, ShearEndPlateField::Width, false},
         {ShearEndPlateField::Length, ShearEndPlateField::Length, false},
         {ShearEndPlateField::Thickness, ShearEndPlateField::Thickness, false},
         {ShearEndPlateField::TopOfBeamToFirstBolt, ShearEndPlateField::TopOfBeamToFirstBolt,
          false},
         {ShearEndPlateField::OuterGage, ShearEndPlateField::OuterGage, false},
         {ShearEndPlateField::VerticalBoltSpacing, ShearEndPlateField::VerticalBoltSpacing, false},
         {ShearEndPlateField::BeamWeld, ShearEndPlateField::BeamWeld, false},
         {ShearEndPlateField::BoltToVerticalEdge, ShearEndPlateField::BoltToVerticalEdge, false},
         {ShearEndPlateField::BoltToHorizontalEdge, ShearEndPlateField::BoltToHorizontalEdge,
          false}});
}

void AttachShearEndPlatePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.ShearEndPlateProp.onChange = Attachments_ShearEndPlateProp_Change;
        a.ShPlVertLines.onClick = Attachments_ShPlVertLines_Click;
    });
}
