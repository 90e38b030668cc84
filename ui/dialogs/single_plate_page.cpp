#include "ui/dialogs/single_plate_page.h"

#include "kernel/bolt_rules.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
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

// A new connection or a batch row starts with no page filled: a Cancel then
// must not put back the lateral support of the connection before.
void ResetSinglePlatePageState() {
    lateralSupportAtFill = 0;
    filled = false;
}
const bool kSinglePlatePageResetRegistered =
    platform::RegisterGlobalsReset(&ResetSinglePlatePageState);
const bool kSinglePlatePageSnapshotRegistered =
    platform::RegisterSnapshotState(lateralSupportAtFill, filled);

void SetBeamWeldCaption() {
    const std::string words =
        ConnectionTypeCode == kBeamToColumnWeb ? "Top and Bot. Welds (" : "Beam Side Weld Size (";
    Attachments()
        .WebPlateLabels(SinglePlateField::BeamWeld)
        .SetCaption(words + WeldSizeUnitText + "):");
}

bool LinesOpen() {
    return Beam.M > 0 || ConnectionTypeCode == kBeamSplice ||
           Attachments().ShearTabExtended.Value() != 0;
}

void BeforeEither() {
    AttachmentsForm& a = Attachments();
    if (ConnectionTypeCode == kBeamSplice) {
        a.WebPlateLabels(17).SetEnabled(true);
        a.NumberWebPl(0).SetEnabled(true);
        a.NumberWebPl(1).SetEnabled(true);
        a.EccentricityFrame.SetVisible(false);
        WebPlateEccentricityAISC = 0;
        return;
    }
    const bool shown = Beam.M > 0 && ConnectionTypeCode < kColumnSplice;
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
    Enable(SinglePlateBoxes(),
           {SinglePlateField::StiffenerTopDistance, SinglePlateField::StiffenerClearSpacing,
            SinglePlateField::StiffenerThickness},
           enabled);
}

void FillSinglePlate() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SinglePlateBoxes();
    pages::ShowListsOf(a.WebPlateFrame);
    // Check mode opens the boxes the design would size.
    if (DesignMode == "Check") {
        SetBeamWeldCaption();
        for (int16_t i :
             {SinglePlateField::Thickness, SinglePlateField::Width, SinglePlateField::BoltRows,
              SinglePlateField::SupportWeld, SinglePlateField::BeamWeld}) {
            b(i).SetEnabled(true);
            a.WebPlateLabels(i).SetEnabled(true);
        }
        b(SinglePlateField::BoltLines).SetEnabled(LinesOpen());
    }
    // The right side wins when both are active.
    if (LeftSideActive != 0) LoadSinglePlateSide(false);
    if (RightSideActive != 0) LoadSinglePlateSide(true);
    // The eccentricity method and the beam's lateral support.
    const int16_t aisc = WebPlateEccentricityAISC;
    a.EccentricityOption(aisc != 0 ? 1 : 0).SetValue(true);
    // The lateral support is one flag of the connection: the page shows it.
    lateralSupportAtFill = BeamLaterallySupported;
    filled = true;
    a.BeamLateralSupport.SetValue(BeamLaterallySupported != 0 ? 1 : 0);
    // Material.
    if (WebPlate.Material.empty()) WebPlate.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(2), WebPlate.Material);
    // An extended plate, with or without the column web stiffeners.
    const bool extended = WebPlateOptions.Extended != 0;
    const bool with = WebPlateOptions.WithStiffeners != 0;
    a.ShearTabExtended.SetValue(extended ? 1 : 0);
    if (extended) a.WithOrWithoutColumnWebStiffener(with ? 0 : 1).SetValue(true);
    EnableStiffenerBoxes(extended && with);
    Show(b(SinglePlateField::StiffenerTopDistance), WebPlateOptions.StiffenerTopDistance);
    Show(b(SinglePlateField::StiffenerClearSpacing), WebPlateOptions.StiffenerClearSpacing);
    Show(b(SinglePlateField::StiffenerThickness), WebPlateStiffener.StiffenerThickness);
    // In a column web the stiffener boxes open; a moment connection there
    // takes an extended plate with stiffeners, fixed.
    if (ConnectionTypeCode == kBeamToColumnWeb) {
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
    // One plate or two at a splice.
    a.NumberWebPl(ConnectionTypeCode == kBeamSplice && WebPlateCount == 2 ? 1 : 0).SetValue(true);
    // The plate is always bolted to the beam.
    ConnectionOptions().BeamSideWB(0).SetValue(false);
    WebPlate.BoltedOrWelded = "Bolted";
    if (ShearPlateBolts.Diameter > 0) CurrentBolt = ShearPlateBolts;
    // The bolt labels and boxes.
    for (int16_t i : {SinglePlateField::Bolts, SinglePlateField::BoltLines,
                      SinglePlateField::BoltRows, SinglePlateField::HorizontalBoltSpacing,
                      SinglePlateField::VerticalBoltSpacing, SinglePlateField::BeamWeld,
                      SinglePlateField::BoltToHorizontalEdge, SinglePlateField::BoltToVerticalEdge})
        a.WebPlateLabels(i).SetEnabled(true);
    SetBeamWeldCaption();
    b(SinglePlateField::BeamWeld).SetEnabled(ConnectionTypeCode == kBeamToColumnWeb && Beam.M != 0);
    b(SinglePlateField::Bolts).SetEnabled(true);
    b(SinglePlateField::BoltLines).SetEnabled(LinesOpen());
    Enable(b,
           {SinglePlateField::BoltRows, SinglePlateField::HorizontalBoltSpacing,
            SinglePlateField::VerticalBoltSpacing, SinglePlateField::BoltToHorizontalEdge,
            SinglePlateField::BoltToVerticalEdge},
           true);
    // A list without a choice takes its default grade and electrode.
    if (a.AttachmentMaterial(2).ListIndex() < 0 && a.AttachmentMaterial(2).ListCount() > 2)
        a.AttachmentMaterial(2).SetListIndex(2);
    if (a.ElectrodeList(2).ListIndex() < 0 && a.ElectrodeList(2).ListCount() > 1)
        a.ElectrodeList(2).SetListIndex(1);
    // The plate's and the stiffeners' sizes.
    Show(b(SinglePlateField::Thickness), WebPlate.Thickness);
    Show(b(SinglePlateField::Width), WebPlate.Width);
    Show(b(SinglePlateField::Length), WebPlate.Length);
    Show(b(SinglePlateField::StiffenerTopDistance), WebPlateOptions.StiffenerTopDistance);
    Show(b(SinglePlateField::StiffenerClearSpacing), WebPlateOptions.StiffenerClearSpacing);
    Show(b(SinglePlateField::StiffenerThickness), WebPlateStiffener.StiffenerThickness);
    // Welds, rounded up to the sixteenth shown.
    ShowWeldRoundedUp(b(SinglePlateField::SupportWeld), WebPlate.SupportWeld);
    if (ConnectionTypeCode == kBeamToColumnWeb)
        ShowWeldRoundedUp(b(SinglePlateField::BeamWeld), WebPlateBeamWeld);
    // Bolts: count, lines, rows, spacings and edges.
    b(SinglePlateField::Bolts).SetText(WebPlate.BoltText);
    if (WebPlate.BoltLines == 0) WebPlate.BoltLines = 1;
    Show(b(SinglePlateField::BoltLines), WebPlate.BoltLines);
    Show(b(SinglePlateField::BoltRows), WebPlate.BoltRows);
    if (ShearPlateBolts.Diameter > 0) CurrentBolt = ShearPlateBolts;
    Show(b(SinglePlateField::HorizontalBoltSpacing), ShearPlateBolts.SpacingTrans);
    Show(b(SinglePlateField::BoltToVerticalEdge), ShearPlateBolts.EdgeTrans);
    Show(b(SinglePlateField::VerticalBoltSpacing), ShearPlateBolts.SpacingLong);
    Show(b(SinglePlateField::BoltToHorizontalEdge), ShearPlateBolts.EdgeLong);
    // In Design mode the design sizes these.
    if (DesignMode == "Design") {
        Enable(b,
               {SinglePlateField::Thickness, SinglePlateField::Width, SinglePlateField::Length,
                SinglePlateField::BoltLines, SinglePlateField::BoltRows,
                SinglePlateField::SupportWeld, SinglePlateField::BeamWeld},
               false);
        SetBeamWeldCaption();
    }
    // Empty bolt boxes get the current bolt.
    GiveBoltIfEmpty(b(SinglePlateField::Bolts), "Web Plate");
    // Spacings and edges left at 0 take the standard ones.
    for (int16_t i :
         {SinglePlateField::HorizontalBoltSpacing, SinglePlateField::VerticalBoltSpacing})
        if (Number(b(i)) == 0) b(i).SetText(StdSpacingText);
    for (int16_t i : {SinglePlateField::BoltToHorizontalEdge, SinglePlateField::BoltToVerticalEdge})
        if (Number(b(i)) == 0) b(i).SetText(StdEdgeDistanceText);
}

void StoreSinglePlateSideRecords(bool right, float E, bool extended, bool with) {
    MemberData& beam = right ? RBeam : LBeam;
    // The bolts keep their edge distances to the beam end and
    // clear the fillet of an uncoped beam.
    if (beam.Lh < E) beam.Lh = E;
    if (beam.TopCope != 0) {
        if (beam.Lv < E) beam.Lv = E;
    } else if (beam.k_Detailing + ShearPlateBolts.EdgeLong > beam.Lv) {
        beam.Lv = beam.k_Detailing + ShearPlateBolts.EdgeLong;
        Beam.Lv = beam.Lv;
    }
    // The stiffeners of an extended plate are a beam depth apart unless typed.
    if (WebPlateOptions.StiffenerClearSpacing == 0 && extended && with)
        WebPlateOptions.StiffenerClearSpacing = beam.d;
    // The working records into the side's.
    (right ? RWebPlateBeamWeld : LWebPlateBeamWeld) = WebPlateBeamWeld;
    (right ? RWebPlateOptions : LWebPlateOptions) = WebPlateOptions;
    (right ? RWebPlate : LWebPlate) = WebPlate;
    (right ? RShearPlateBolts : LShearPlateBolts) = ShearPlateBolts;
    (right ? RWebPlateCount : LWebPlateCount) = WebPlateCount;
    (right ? RWebPlateStiffener : LWebPlateStiffener).StiffenerThickness =
        WebPlateStiffener.StiffenerThickness;
    // The two beams of a splice share the plate. A half without a bolt of
    // its own (or whose plate has no holes for it) takes this half's bolt
    // with its text and the plate's and the web's holes: the bolt alone
    // would report no bolt and bear with no hole taken off the edge distance.
    if (ConnectionTypeCode == kBeamSplice) {
        BoltData& otherBolts = right ? LShearPlateBolts : RShearPlateBolts;
        PlateData& otherPlate = right ? LWebPlate : RWebPlate;
        MemberData& otherBeam = right ? LBeam : RBeam;
        if (otherBolts.Diameter == 0 || !(otherPlate.HoleLateral > 0)) {
            otherBolts = ShearPlateBolts;
            otherPlate.BoltText = WebPlate.BoltText;
            otherPlate.HoleLateral = WebPlate.HoleLateral;
            otherPlate.HoleLongitudinal = WebPlate.HoleLongitudinal;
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
    // One plate or two at a splice.
    WebPlateCount = ConnectionTypeCode == kBeamSplice && a.NumberWebPl(1).Value() != 0 ? 2 : 1;
    // Material.
    StoreMaterial(a.AttachmentMaterial(2), WebPlate.Material, WebPlate.Fy, WebPlate.Fu);
    // Thickness; the beams of a splice share the plate's grade and thickness.
    WebPlate.Thickness = Number(b(SinglePlateField::Thickness));
    if (ConnectionTypeCode == kBeamSplice) {
        for (PlateData* side : {&RWebPlate, &LWebPlate}) {
            side->Material = WebPlate.Material;
            side->Fy = WebPlate.Fy;
            side->Fu = WebPlate.Fu;
            side->Thickness = WebPlate.Thickness;
        }
    }
    // Sizes and welds.
    WebPlate.Width = Number(b(SinglePlateField::Width));
    WebPlate.Length = Number(b(SinglePlateField::Length));
    WebPlateOptions.StiffenerTopDistance = Number(b(SinglePlateField::StiffenerTopDistance));
    WebPlateOptions.StiffenerClearSpacing = Number(b(SinglePlateField::StiffenerClearSpacing));
    WebPlateStiffener.StiffenerThickness = Number(b(SinglePlateField::StiffenerThickness));
    WebPlate.SupportWeld = Weld(b(SinglePlateField::SupportWeld));
    if (ConnectionTypeCode == kBeamToColumnWeb)
        WebPlateBeamWeld = Weld(b(SinglePlateField::BeamWeld));
    // Bolts.
    WebPlate.BoltText = b(SinglePlateField::Bolts).Text();
    WebPlate.BoltLines = Count(b(SinglePlateField::BoltLines));
    WebPlate.BoltRows = Count(b(SinglePlateField::BoltRows));
    ShearPlateBolts.NumberOfBolts = static_cast<int16_t>(WebPlate.BoltLines * WebPlate.BoltRows);
    ShearPlateBolts.SpacingTrans = Number(b(SinglePlateField::HorizontalBoltSpacing));
    ShearPlateBolts.SpacingLong = Number(b(SinglePlateField::VerticalBoltSpacing));
    ShearPlateBolts.EdgeTrans = Number(b(SinglePlateField::BoltToVerticalEdge));
    ShearPlateBolts.EdgeLong = Number(b(SinglePlateField::BoltToHorizontalEdge));
    // The sheared edge minimum and the extended plate's options.
    const float E = MinShearedEdge(ShearPlateBolts.Diameter);
    const bool extended = a.ShearTabExtended.Value() != 0;
    const bool with = extended && a.WithOrWithoutColumnWebStiffener(0).Value() != 0;
    WebPlateOptions.Extended = extended ? -1 : 0;
    WebPlateOptions.WithStiffeners = with ? -1 : 0;
    // Into the records of the active sides.
    if (LeftSideActive != 0) StoreSinglePlateSideRecords(false, E, extended, with);
    if (RightSideActive != 0) StoreSinglePlateSideRecords(true, E, extended, with);
    // The eccentricity method stays with the side.
    if (ConnectionTypeCode < kColumnSplice) {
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
    if (ConnectionTypeCode == kBeamToColumnWeb) return (Column.BF - Column.tw) / 2;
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
    if (ConnectionTypeCode == kBeamToColumnWeb) {
        width = (Column.BF - Column.tw) / 2 + Beam.EndOffset + Beam.Lh +
                (WebPlate.BoltLines - 1) * ShearPlateBolts.SpacingTrans + ShearPlateBolts.EdgeTrans;
    } else {
        width = (Number(b(SinglePlateField::BoltLines)) - 1) *
                    Number(b(SinglePlateField::HorizontalBoltSpacing)) +
                Number(b(SinglePlateField::BoltToVerticalEdge)) + Beam.Lh + Beam.EndOffset;
    }
    Show(b(SinglePlateField::Width), width);
}

void Attachments_WebPlateProp_LostFocus(int16_t index) {
    Boxes& b = SinglePlateBoxes();
    const float O = Outstand();
    const float lines = Number(b(SinglePlateField::BoltLines)),
                spacing = Number(b(SinglePlateField::HorizontalBoltSpacing));
    switch (index) {
    case SinglePlateField::Width:
        Show(b(SinglePlateField::BoltToVerticalEdge), Number(b(SinglePlateField::Width)) -
                                                          (lines - 1) * spacing - Beam.Lh -
                                                          Beam.EndOffset - O);
        break;
    case SinglePlateField::BoltLines:
    case SinglePlateField::HorizontalBoltSpacing:
    case SinglePlateField::BoltToVerticalEdge:
        Show(b(SinglePlateField::Width), O + (lines - 1) * spacing +
                                             Number(b(SinglePlateField::BoltToVerticalEdge)) +
                                             Beam.Lh + Beam.EndOffset);
        break;
    case SinglePlateField::BoltRows:
    case SinglePlateField::VerticalBoltSpacing:
    case SinglePlateField::BoltToHorizontalEdge:
        Show(b(SinglePlateField::Length),
             (Number(b(SinglePlateField::BoltRows)) - 1) *
                     Number(b(SinglePlateField::VerticalBoltSpacing)) +
                 2 * Number(b(SinglePlateField::BoltToHorizontalEdge)));
        break;
    default:
        break;
    }
    Show(b(SinglePlateField::Width), (Number(b(SinglePlateField::BoltLines)) - 1) *
                                             Number(b(SinglePlateField::HorizontalBoltSpacing)) +
                                         Number(b(SinglePlateField::BoltToVerticalEdge)) + Beam.Lh +
                                         Beam.EndOffset);
}

void Attachments_ShearTabExtended_Click() {
    AttachmentsForm& a = Attachments();
    const bool checked = a.ShearTabExtended.Value() != 0;
    a.WithOrWithoutColumnWebStiffener(0).SetEnabled(checked);
    a.WithOrWithoutColumnWebStiffener(1).SetEnabled(checked);
    const bool with = checked && a.WithOrWithoutColumnWebStiffener(0).Value() != 0;
    a.WebPlateProp(SinglePlateField::StiffenerClearSpacing).SetEnabled(with);
    a.WebPlateProp(SinglePlateField::StiffenerTopDistance).SetEnabled(with);
}

void Attachments_WithOrWithoutColumnWebStiffener_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    Attachments().WebPlateProp(SinglePlateField::StiffenerClearSpacing).SetEnabled(index == 0);
    Attachments().WebPlateProp(SinglePlateField::StiffenerTopDistance).SetEnabled(index == 0);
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
    return Refuses(
        SinglePlateBoxes(), Attachments().WebPlateLabels,
        {{SinglePlateField::BoltLines, SinglePlateField::BoltLines, true},
         {SinglePlateField::BoltRows, SinglePlateField::BoltRows, true},
         {SinglePlateField::StiffenerTopDistance, SinglePlateField::StiffenerTopDistance, false},
         {SinglePlateField::Thickness, SinglePlateField::Thickness, false},
         {SinglePlateField::Width, SinglePlateField::Width, false},
         {SinglePlateField::Length, SinglePlateField::Length, false},
         {SinglePlateField::HorizontalBoltSpacing, SinglePlateField::HorizontalBoltSpacing, false},
         {SinglePlateField::VerticalBoltSpacing, SinglePlateField::VerticalBoltSpacing, false},
         {SinglePlateField::StiffenerClearSpacing, SinglePlateField::StiffenerClearSpacing, false},
         {SinglePlateField::SupportWeld, SinglePlateField::SupportWeld, false},
         {SinglePlateField::BeamWeld, SinglePlateField::BeamWeld, false},
         {SinglePlateField::BoltToHorizontalEdge, SinglePlateField::BoltToHorizontalEdge, false},
         {SinglePlateField::BoltToVerticalEdge, SinglePlateField::BoltToVerticalEdge, false},
         {SinglePlateField::StiffenerThickness, SinglePlateField::StiffenerThickness, false}});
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
