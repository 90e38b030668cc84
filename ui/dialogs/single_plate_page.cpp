#include "ui/dialogs/single_plate_page.h"

#include "kernel/bolt_rules.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/shear_pages.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/window.h"

#include <string>

using namespace shear_pages;

namespace {

Boxes& SinglePlateBoxes() {
    return Attachments().WebPlateProp;
}

// What the lateral support box showed at the last fill, for Cancel.
int16_t lateralSupportAtFill = 0;
bool filled = false;

void SetBeamWeldCaption() {
    const std::string words =
        ConnectionTypeCode == 1 ? "Top and Bot. Welds (" : "Beam Side Weld Size (";
    Attachments().WebPlateLabels(11).SetCaption(words + WeldSizeUnitText + "):");
}

bool LinesOpen() {
    return Beam.M > 0 || ConnectionTypeCode == 4 || Attachments().ShearTabExtended.Value() != 0;
}

void BeforeEither() {
    AttachmentsForm& a = Attachments();
    if (ConnectionTypeCode == 4) {
        a.WebPlateLabels(17).SetEnabled(true);
        a.NumberWebPl(0).SetEnabled(true);
        a.NumberWebPl(1).SetEnabled(true);
        a.EccentricityFrame.SetVisible(false);
        WebPlateEccentricityAISC = 0;
        return;
    }
    const bool shown = Beam.M > 0 && ConnectionTypeCode < 2;
    a.EccentricityFrame.SetVisible(shown);
    if (!shown) WebPlateEccentricityAISC = 0;
    a.WebPlateLabels(17).SetEnabled(false);
    a.NumberWebPl(0).SetEnabled(false);
    a.NumberWebPl(1).SetEnabled(false);
    a.NumberWebPl(0).SetValue(true);
}

void LoadSinglePlateSide(bool right) {
    WebPlate = right ? RWebPlate : LWebPlate;
    WebPlateCount = right ? RWebPlateCount : LWebPlateCount;
    ShearPlateBolts = right ? RShearPlateBolts : LShearPlateBolts;
    WebPlateOptions = right ? RWebPlateOptions : LWebPlateOptions;
    WebPlateEccentricityAISC = right ? RWebPlateEccentricityAISC : LWebPlateEccentricityAISC;
    WebPlateBeamWeld = right ? RWebPlateBeamWeld : LWebPlateBeamWeld;
}

void EnableStiffenerBoxes(bool enabled) {
    Enable(SinglePlateBoxes(), {0, 9, 14}, enabled);
}

void FillSinglePlate() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SinglePlateBoxes();
    pages::ShowListsOf(a.WebPlateFrame);
    // Step 1.
    if (DesignMode == "Check") {
        SetBeamWeldCaption();
        for (int16_t i : {1, 2, 6, 10, 11}) {
            b(i).SetEnabled(true);
            a.WebPlateLabels(i).SetEnabled(true);
        }
        b(5).SetEnabled(LinesOpen());
    }
    // Step 2: the right side wins when both are active.
    if (LeftSideActive != 0) LoadSinglePlateSide(false);
    if (RightSideActive != 0) LoadSinglePlateSide(true);
    // Step 3.
    const int16_t aisc = WebPlateEccentricityAISC;
    a.EccentricityOption(aisc != 0 ? 1 : 0).SetValue(true);
    // The lateral support is one flag of the connection: the page shows it.
    lateralSupportAtFill = BeamLaterallySupported;
    filled = true;
    a.BeamLateralSupport.SetValue(BeamLaterallySupported != 0 ? 1 : 0);
    // Step 4.
    if (WebPlate.Material.empty()) WebPlate.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(2), WebPlate.Material);
    // Step 5.
    const bool extended = WebPlateOptions.Extended != 0;
    const bool with = WebPlateOptions.WithStiffeners != 0;
    a.ShearTabExtended.SetValue(extended ? 1 : 0);
    if (extended) a.WithOrWithoutColumnWebStiffener(with ? 0 : 1).SetValue(true);
    EnableStiffenerBoxes(extended && with);
    Show(b(0), WebPlateOptions.StiffenerTopDistance);
    Show(b(9), WebPlateOptions.StiffenerClearSpacing);
    Show(b(14), WebPlateStiffener.StiffenerThickness);
    // Step 6.
    if (ConnectionTypeCode == 1) {
        EnableStiffenerBoxes(true);
        if (Beam.MomentKind != "None") {
            EnableStiffenerBoxes(false);
            a.ShearTabExtended.SetValue(1);
            a.WithOrWithoutColumnWebStiffener(0).SetValue(true);
            a.WithOrWithoutColumnWebStiffener(0).SetEnabled(false);
            a.WithOrWithoutColumnWebStiffener(1).SetEnabled(false);
            WebPlateOptions.WithStiffeners = -1;
            a.ShearTabExtended.SetEnabled(false);
        }
    }
    // Step 7.
    a.NumberWebPl(ConnectionTypeCode == 4 && WebPlateCount == 2 ? 1 : 0).SetValue(true);
    // Step 8: the plate is always bolted to the beam.
    ConnectionOptions().BeamSideWB(0).SetValue(false);
    WebPlate.BoltedOrWelded = "Bolted";
    if (ShearPlateBolts.Diameter > 0) CurrentBolt = ShearPlateBolts;
    // Step 9.
    for (int16_t i : {4, 5, 6, 7, 8, 11, 12, 13})
        a.WebPlateLabels(i).SetEnabled(true);
    SetBeamWeldCaption();
    b(11).SetEnabled(ConnectionTypeCode == 1 && Beam.M != 0);
    b(4).SetEnabled(true);
    b(5).SetEnabled(LinesOpen());
    Enable(b, {6, 7, 8, 12, 13}, true);
    // Step 10.
    if (a.AttachmentMaterial(2).ListIndex() < 0 && a.AttachmentMaterial(2).ListCount() > 2)
        a.AttachmentMaterial(2).SetListIndex(2);
    if (a.ElectrodeList(2).ListIndex() < 0 && a.ElectrodeList(2).ListCount() > 1)
        a.ElectrodeList(2).SetListIndex(1);
    // Step 11.
    Show(b(1), WebPlate.Thickness);
    Show(b(2), WebPlate.Width);
    Show(b(3), WebPlate.Length);
    Show(b(0), WebPlateOptions.StiffenerTopDistance);
    Show(b(9), WebPlateOptions.StiffenerClearSpacing);
    Show(b(14), WebPlateStiffener.StiffenerThickness);
    // Steps 12-13.
    ShowWeldRoundedUp(b(10), WebPlate.SupportWeld);
    if (ConnectionTypeCode == 1) ShowWeldRoundedUp(b(11), WebPlateBeamWeld);
    // Step 14.
    b(4).SetText(WebPlate.BoltText);
    if (WebPlate.BoltLines == 0) WebPlate.BoltLines = 1;
    Show(b(5), WebPlate.BoltLines);
    Show(b(6), WebPlate.BoltRows);
    if (ShearPlateBolts.Diameter > 0) CurrentBolt = ShearPlateBolts;
    Show(b(7), ShearPlateBolts.SpacingTrans);
    Show(b(13), ShearPlateBolts.EdgeTrans);
    Show(b(8), ShearPlateBolts.SpacingLong);
    Show(b(12), ShearPlateBolts.EdgeLong);
    // Step 15.
    if (DesignMode == "Design") {
        Enable(b, {1, 2, 3, 5, 6, 10, 11}, false);
        SetBeamWeldCaption();
    }
    // Step 16.
    GiveBoltIfEmpty(b(4), "Web Plate");
    // Step 17.
    for (int16_t i : {7, 8})
        if (Number(b(i)) == 0) b(i).SetText(StdSpacingText);
    for (int16_t i : {12, 13})
        if (Number(b(i)) == 0) b(i).SetText(StdEdgeDistanceText);
}

void StoreSinglePlateSideRecords(bool right, float E, bool extended, bool with) {
    MemberData& beam = right ? RBeam : LBeam;
    // Steps 8.1-8.2: the bolts keep their edge distances to the beam end and
    // clear the fillet of an uncoped beam.
    if (beam.Lh < E) beam.Lh = E;
    if (beam.TopCope != 0) {
        if (beam.Lv < E) beam.Lv = E;
    } else if (beam.k_Detailing + ShearPlateBolts.EdgeLong > beam.Lv) {
        beam.Lv = beam.k_Detailing + ShearPlateBolts.EdgeLong;
        Beam.Lv = beam.Lv;
    }
    // Step 8.3.
    if (WebPlateOptions.StiffenerClearSpacing == 0 && extended && with)
        WebPlateOptions.StiffenerClearSpacing = beam.d;
    // Step 8.4.
    (right ? RWebPlateBeamWeld : LWebPlateBeamWeld) = WebPlateBeamWeld;
    (right ? RWebPlateOptions : LWebPlateOptions) = WebPlateOptions;
    (right ? RWebPlate : LWebPlate) = WebPlate;
    (right ? RShearPlateBolts : LShearPlateBolts) = ShearPlateBolts;
    (right ? RWebPlateCount : LWebPlateCount) = WebPlateCount;
    (right ? RWebPlateStiffener : LWebPlateStiffener).StiffenerThickness =
        WebPlateStiffener.StiffenerThickness;
    // Step 8.5: the two beams of a splice share the plate.
    if (ConnectionTypeCode == 4) {
        BoltData& otherBolts = right ? LShearPlateBolts : RShearPlateBolts;
        MemberData& otherBeam = right ? LBeam : RBeam;
        if (otherBolts.Diameter == 0) {
            otherBolts = ShearPlateBolts;
            otherBeam.WebHoleHoriz = beam.WebHoleHoriz;
            otherBeam.WebHoleVert = beam.WebHoleVert;
        }
        (right ? LWebPlateCount : RWebPlateCount) = WebPlateCount;
        if (DesignMode == "Check") (right ? LWebPlate : RWebPlate).Length = WebPlate.Length;
    }
}

void StoreSinglePlate() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SinglePlateBoxes();
    // Step 1.
    WebPlateCount = ConnectionTypeCode == 4 && a.NumberWebPl(1).Value() != 0 ? 2 : 1;
    // Step 2.
    StoreMaterial(a.AttachmentMaterial(2), WebPlate.Material, WebPlate.Fy, WebPlate.Fu);
    // Step 3.
    WebPlate.Thickness = Number(b(1));
    if (ConnectionTypeCode == 4) {
        for (PlateData* side : {&RWebPlate, &LWebPlate}) {
            side->Material = WebPlate.Material;
            side->Fy = WebPlate.Fy;
            side->Fu = WebPlate.Fu;
            side->Thickness = WebPlate.Thickness;
        }
    }
    // Steps 4-5.
    WebPlate.Width = Number(b(2));
    WebPlate.Length = Number(b(3));
    WebPlateOptions.StiffenerTopDistance = Number(b(0));
    WebPlateOptions.StiffenerClearSpacing = Number(b(9));
    WebPlateStiffener.StiffenerThickness = Number(b(14));
    WebPlate.SupportWeld = Weld(b(10));
    if (ConnectionTypeCode == 1)
        WebPlateBeamWeld = Weld(b(11));
    // Step 6.
    WebPlate.BoltText = b(4).Text();
    WebPlate.BoltLines = Count(b(5));
    WebPlate.BoltRows = Count(b(6));
    ShearPlateBolts.NumberOfBolts = static_cast<int16_t>(WebPlate.BoltLines * WebPlate.BoltRows);
    ShearPlateBolts.SpacingTrans = Number(b(7));
    ShearPlateBolts.SpacingLong = Number(b(8));
    ShearPlateBolts.EdgeTrans = Number(b(13));
    ShearPlateBolts.EdgeLong = Number(b(12));
    // Step 7.
    const float E = MinShearedEdge(ShearPlateBolts.Diameter);
    const bool extended = a.ShearTabExtended.Value() != 0;
    const bool with = extended && a.WithOrWithoutColumnWebStiffener(0).Value() != 0;
    WebPlateOptions.Extended = extended ? -1 : 0;
    WebPlateOptions.WithStiffeners = with ? -1 : 0;
    // Step 8.
    if (LeftSideActive != 0) StoreSinglePlateSideRecords(false, E, extended, with);
    if (RightSideActive != 0) StoreSinglePlateSideRecords(true, E, extended, with);
    // Step 9.
    if (ConnectionTypeCode < 2) {
        a.EccentricityFrame.SetVisible(false);
        (RightSideActive != 0 ? RWebPlateEccentricityAISC : LWebPlateEccentricityAISC) =
            WebPlateEccentricityAISC;
    }
    filled = false;
}

// Half the flange outstand of the support the plate extends past: the
// column's on a column web. A girder's plate ends at the girder web, as the
// width rule and the design take it, so nothing is added there.
float Outstand() {
    if (ConnectionTypeCode == 1) return (Column.BF - Column.tw) / 2;
    return 0;
}

} // namespace

void SinglePlateInOut(int16_t direction) {
    BeforeEither();
    if (direction == 0)
        FillSinglePlate();
    else
        StoreSinglePlate();
}

void Attachments_WebPlateProp_Change(int16_t) {
    Boxes& b = SinglePlateBoxes();
    float width = 0;
    if (ConnectionTypeCode == 1) {
        width = (Column.BF - Column.tw) / 2 + Beam.EndOffset + Beam.Lh +
                (WebPlate.BoltLines - 1) * ShearPlateBolts.SpacingTrans + ShearPlateBolts.EdgeTrans;
    } else {
        width = (Number(b(5)) - 1) * Number(b(7)) + Number(b(13)) + Beam.Lh + Beam.EndOffset;
    }
    Show(b(2), width);
}

void Attachments_WebPlateProp_LostFocus(int16_t index) {
    Boxes& b = SinglePlateBoxes();
    const float O = Outstand();
    const float lines = Number(b(5)), spacing = Number(b(7));
    switch (index) {
    case 2:
        Show(b(13), Number(b(2)) - (lines - 1) * spacing - Beam.Lh - Beam.EndOffset - O);
        break;
    case 5:
    case 7:
    case 13:
        Show(b(2), O + (lines - 1) * spacing + Number(b(13)) + Beam.Lh + Beam.EndOffset);
        break;
    case 6:
    case 8:
    case 12:
        Show(b(3), (Number(b(6)) - 1) * Number(b(8)) + 2 * Number(b(12)));
        break;
    default:
        break;
    }
    Show(b(2), (Number(b(5)) - 1) * Number(b(7)) + Number(b(13)) + Beam.Lh + Beam.EndOffset);
}

void Attachments_ShearTabExtended_Click() {
    AttachmentsForm& a = Attachments();
    const bool checked = a.ShearTabExtended.Value() != 0;
    a.WithOrWithoutColumnWebStiffener(0).SetEnabled(checked);
    a.WithOrWithoutColumnWebStiffener(1).SetEnabled(checked);
    const bool with = checked && a.WithOrWithoutColumnWebStiffener(0).Value() != 0;
    a.WebPlateProp(9).SetEnabled(with);
    a.WebPlateProp(0).SetEnabled(with);
}

void Attachments_WithOrWithoutColumnWebStiffener_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    Attachments().WebPlateProp(9).SetEnabled(index == 0);
    Attachments().WebPlateProp(0).SetEnabled(index == 0);
}

void Attachments_EccentricityOption_Click(int16_t index) {
    if (index == 0) WebPlateEccentricityAISC = 0;
    if (index == 1) WebPlateEccentricityAISC = -1;
}

void Attachments_BeamLateralSupport_Click() {
    BeamLaterallySupported = Attachments().BeamLateralSupport.Value() != 0 ? -1 : 0;
}

void Attachments_Eccentricity_Click() {
    platform::MsgBox("KESTRUM uses a more conservative eccentricity than AISC\r"
                     "recommends for the design of the single plate connection\r"
                     "when it is accompanied by a moment connection.  You\r"
                     "have an option to choose one or the either.\r"
                     "\r"
                     "Tip: Design a weak axis and a strong axis moment\r"
                     "connection with left and right-side beams.  Select 'KESTRUM'\r"
                     "for one side and 'AISC' for the other; and compare the\r"
                     "eccentricities used for bolts and welds on the left and right\r"
                     "sides.  For the weak axis moment connection, compare\r"
                     "the flange (extension) plate thicknesses, also.");
}

void SinglePlatePageCancelled() {
    if (!filled) return;
    BeamLaterallySupported = lateralSupportAtFill;
    filled = false;
}

pages::Refusal SinglePlatePageRefusal() {
    return Refuses(SinglePlateBoxes(), Attachments().WebPlateLabels,
                   {{5, 5, true},
                    {6, 6, true},
                    {0, 0, false},
                    {1, 1, false},
                    {2, 2, false},
                    {3, 3, false},
                    {7, 7, false},
                    {8, 8, false},
                    {9, 9, false},
                    {10, 10, false},
                    {11, 11, false},
                    {12, 12, false},
                    {13, 13, false},
                    {14, 14, false}});
}

void AttachSinglePlatePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.WebPlateProp.onChange = Attachments_WebPlateProp_Change;
        a.WebPlateProp.onLostFocus = Attachments_WebPlateProp_LostFocus;
        a.ShearTabExtended.onClick = Attachments_ShearTabExtended_Click;
        a.WithOrWithoutColumnWebStiffener.onClick =
            Attachments_WithOrWithoutColumnWebStiffener_Click;
        a.EccentricityOption.onClick = Attachments_EccentricityOption_Click;
        a.BeamLateralSupport.onClick = Attachments_BeamLateralSupport_Click;
        a.Eccentricity.onClick = Attachments_Eccentricity_Click;
    });
}
