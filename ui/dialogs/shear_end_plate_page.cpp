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
    // Step 1.
    if (DesignMode == "Check") {
        for (int16_t i : {1, 2, 3, 10})
            a.ShearEndPlateLabels(i).SetEnabled(true);
        Enable(b, {1, 2}, false);
        Enable(b, {3, 10}, true);
    }
    // Step 2: the left side wins when both are active.
    const bool left = LeftSideActive != 0;
    ShearEndPlate = left ? LShearEndPlate : RShearEndPlate;
    TobToFirstBolt = left ? LTobToFirstBolt : RTobToFirstBolt;
    const BoltData& side = left ? LShearEndPlateBolts : RShearEndPlateBolts;
    if (side.Diameter > 0) {
        ShearEndPlateBolts = side;
        CurrentBolt = ShearEndPlateBolts;
    } else {
        ShearEndPlateBolts = CurrentBolt;
    }
    // Step 3.
    if (ShearEndPlate.Material.empty()) ShearEndPlate.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(3), ShearEndPlate.Material);
    // Step 4.
    Show(b(1), ShearEndPlate.Width);
    Show(b(2), ShearEndPlate.Length);
    Show(b(3), ShearEndPlate.Thickness);
    ShowWeldRoundedUp(b(10), ShearEndPlate.BeamWeld);
    b(4).SetText(ShearEndPlate.BoltText);
    Show(b(11), ShearEndPlateBolts.EdgeTrans);
    Show(b(6), ShearEndPlate.BoltRows);
    Show(b(8), ShearEndPlateBolts.SpacingLong);
    Show(b(12), ShearEndPlateBolts.EdgeLong);
    Show(b(5), TobToFirstBolt);
    // Step 5.
    const bool four = ShearEndPlate.BoltLines == 4;
    if (four) {
        a.ShPlVertLines(1).SetValue(true);
        Show(b(7), ShearEndPlate.OuterGage);
    } else {
        ShearEndPlate.BoltLines = 2;
        a.ShPlVertLines(0).SetValue(true);
        b(7).SetText("0");
    }
    Show(b(0), ShearEndPlate.InnerGage);
    Enable(b, {7, 9}, four);
    // Step 6.
    ShearEndPlateBolts.NumberOfBolts =
        static_cast<int16_t>(ShearEndPlate.BoltRows * ShearEndPlate.BoltLines);
    // Step 7.
    const std::string& p = ShearEndPlate.BoltPosition;
    const int16_t option = p == "Top"      ? 4
                           : p == "Center" ? 5
                           : p == "Bottom" ? 6
                           : p == "Match"  ? 7
                                           : -1;
    if (option >= 0) {
        a.AnglePosition(option).SetValue(true);
    } else {
        for (int16_t i = 4; i <= 7; ++i)
            a.AnglePosition(i).SetValue(false);
    }
    if (DesignMode == "Design") {
        for (int16_t i : {1, 2, 3, 10})
            a.ShearEndPlateLabels(i).SetEnabled(true);
        Enable(b, {1, 2, 3, 10}, false);
    }
    // Step 8.
    GiveBoltIfEmpty(b(4), "Shear End Plate");
    // Step 9.
    if (Number(b(0)) == 0) {
        if (ConnectionTypeCode != 0)
            Show(b(0), FiveAndHalfInchN);
        else
            Show(b(0), Column.Gage);
    }
    if (Number(b(7)) == 0) b(7).SetText("0");
    if (Number(b(8)) == 0) b(8).SetText(StdSpacingText);
    if (Number(b(9)) == 0) b(9).SetText("0");
    if (Number(b(11)) == 0) b(11).SetText(StdEdgeDistanceText);
    if (Number(b(12)) == 0) b(12).SetText(StdEdgeDistanceText);
    if (Number(b(5)) == 0) b(5).SetText(StdSpacingText);
}

void StoreShearEndPlate() {
    AttachmentsForm& a = Attachments();
    Boxes& b = ShearEndPlateBoxes();
    // Step 1.
    StoreMaterial(a.AttachmentMaterial(3), ShearEndPlate.Material, ShearEndPlate.Fy, ShearEndPlate.Fu);
    // Steps 2-3.
    ShearEndPlate.Width = Number(b(1));
    ShearEndPlate.Length = Number(b(2));
    ShearEndPlate.Thickness = Number(b(3));
    Beam.EndOffset = ShearEndPlate.Thickness;
    TobToFirstBolt = Number(b(5));
    ShearEndPlate.BeamWeld = Weld(b(10));
    ShearEndPlate.BoltText = b(4).Text();
    ShearEndPlate.OuterGage = Number(b(7));
    ShearEndPlate.InnerGage = Number(b(0));
    // Step 4; the bolt count follows the rows and lines at once, so a design
    // run before the next fill counts the bolts the page shows.
    ShearEndPlateBolts.EdgeTrans = Number(b(11));
    ShearEndPlateBolts.SpacingLong = Number(b(8));
    const float e = Number(b(12));
    ShearEndPlateBolts.EdgeLong = e;
    ShearEndPlate.BoltRows = Count(b(6));
    ShearEndPlateBolts.NumberOfBolts =
        static_cast<int16_t>(ShearEndPlate.BoltRows * ShearEndPlate.BoltLines);
    // Step 5.
    if (Beam.TopCope != 0) {
        Beam.Lv = TobToFirstBolt - Beam.DT;
        if (e > Beam.Lv) {
            Beam.Lv = e;
            TobToFirstBolt = e + Beam.DT;
        }
    } else {
        Beam.Lv = TobToFirstBolt;
    }
    // Step 6.
    const char* positions[] = {"Top", "Center", "Bottom", "Match"};
    for (int16_t i = 7; i >= 4; --i)
        if (a.AnglePosition(i).Value() != 0) ShearEndPlate.BoltPosition = positions[i - 4];
    // Step 7.
    const bool left = LeftSideActive != 0;
    const bool splice = ConnectionTypeCode == 4;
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
    auto width = [&] { Show(b(1), Number(b(0)) + 2 * (Number(b(7)) + Number(b(11)))); };
    switch (index) {
    case 7:
        b(9).SetText(b(7).Text());
        width();
        break;
    case 9:
        b(7).SetText(b(9).Text());
        width();
        break;
    case 0:
    case 11:
        width();
        break;
    case 6:
    case 8:
    case 12:
        Show(b(2), 2 * Number(b(12)) + Number(b(8)) * (Number(b(6)) - 1));
        break;
    default:
        break;
    }
}

void Attachments_ShPlVertLines_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    ShearEndPlate.BoltLines = index == 0 ? 2 : 4;
    Enable(ShearEndPlateBoxes(), {7, 9}, index == 1);
}

pages::Refusal ShearEndPlatePageRefusal() {
    return Refuses(ShearEndPlateBoxes(), Attachments().ShearEndPlateLabels,
                   {{6, 6, true},
                    {0, 0, false},
                    {1, 1, false},
                    {2, 2, false},
                    {3, 3, false},
                    {5, 5, false},
                    {7, 7, false},
                    {8, 8, false},
                    {10, 10, false},
                    {11, 11, false},
                    {12, 12, false}});
}

void AttachShearEndPlatePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.ShearEndPlateProp.onChange = Attachments_ShearEndPlateProp_Change;
        a.ShPlVertLines.onClick = Attachments_ShPlVertLines_Click;
    });
}
