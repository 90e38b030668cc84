#include "ui/dialogs/moment_end_plate_page.h"

#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/window.h"

#include <cmath>
#include <initializer_list>

namespace {

using pages::Number;
using pages::Show;
using pages::Weld;

platform::TextBox& MomentEndPlateBox(int16_t i) {
    return Attachments().EndPlateMomentProp(i);
}

float MomentEndPlateNumber(int16_t i) {
    return Number(MomentEndPlateBox(i));
}

void EnableMomentEndPlateBoxes(std::initializer_list<int16_t> boxes, bool on) {
    pages::Enable(Attachments().EndPlateMomentProp, boxes, on);
}

using pages::Hss;

// The first-bolt distance is the page's to edit, but on an HSS column it
// follows the pitch.
void EnableFirstBoltBox() {
    MomentEndPlateBox(MomentEndPlateField::FlangeToFirstBolt).SetEnabled(!Hss());
}

void FillDefaults() {
    const float d = EndPlateBolts.Diameter;
    float s8 = 0;
    if (Hss()) {
        const float face = Column.HSSWideFace != 0 ? Column.d : Column.BF;
        // Clear of the face by a bolt diameter and half an inch each side.
        const float gage = face + 2 * (d + YarimInchN);
        if (gage > MomentEndPlateNumber(MomentEndPlateField::Gage))
            Show(MomentEndPlateBox(MomentEndPlateField::Gage), gage);
        if (MomentEndPlateNumber(MomentEndPlateField::VerticalBoltSpacing) == 0)
            MomentEndPlateBox(MomentEndPlateField::VerticalBoltSpacing).SetText(StdSpacingText);
        Show(MomentEndPlateBox(MomentEndPlateField::FlangeToFirstBolt),
             (MomentEndPlateNumber(MomentEndPlateField::VerticalBoltSpacing) - Beam.tf) / 2);
    } else {
        s8 = 2.67f * d;
        if (s8 > (Column.BF - Column.Gage - RolledEdge(d)) / 2) s8 = 0;
        if (MomentEndPlateNumber(MomentEndPlateField::Gage) == 0)
            Show(MomentEndPlateBox(MomentEndPlateField::Gage), Column.Gage);
        if (MomentEndPlateNumber(MomentEndPlateField::VerticalBoltSpacing) == 0)
            MomentEndPlateBox(MomentEndPlateField::VerticalBoltSpacing).SetText(StdSpacingText);
    }
    if (MomentEndPlateNumber(MomentEndPlateField::OuterGage) == 0)
        Show(MomentEndPlateBox(MomentEndPlateField::OuterGage), s8);
    if (MomentEndPlateNumber(MomentEndPlateField::FlangeToFirstBolt) == 0)
        Show(MomentEndPlateBox(MomentEndPlateField::FlangeToFirstBolt), d + YarimInchN);
    if (MomentEndPlateNumber(MomentEndPlateField::OuterGageMirror) == 0)
        Show(MomentEndPlateBox(MomentEndPlateField::OuterGageMirror), s8);
}

void FillEndPlatePage() {
    AttachmentsForm& a = Attachments();
    pages::ShowListsOf(a.EndPlateMoment);
    EnableFirstBoltBox();
    // Check mode opens the boxes the design would size.
    if (DesignMode == "Check")
        EnableMomentEndPlateBoxes(
            {MomentEndPlateField::Width, MomentEndPlateField::Length,
             MomentEndPlateField::Thickness, MomentEndPlateField::TensionBolts,
             MomentEndPlateField::ShearBolts, MomentEndPlateField::FlangeWeld,
             MomentEndPlateField::WebWeldNearFlange, MomentEndPlateField::WebWeld,
             MomentEndPlateField::WebWeldNearFlangeLength,
             MomentEndPlateField::BoltToHorizontalEdge},
            true);
    // The side's plate, bolts and flange weld kind.
    const bool left = LeftSideActive != 0;
    const BoltData& sideBolts = left ? LEndPlateBolts : REndPlateBolts;
    EndPlateBolts = sideBolts.Diameter > 0 ? sideBolts : CurrentBolt;
    EndPlate = left ? LEndPlate : REndPlate;
    EndPlateWeldType = left ? LEndPlateWeldType : REndPlateWeldType;
    // Material.
    if (TrimRight(EndPlate.Material).empty()) EndPlate.Material = DefaultPlateMaterial;
    pages::SelectMaterial(a.AttachmentMaterial(6), EndPlate.Material);
    // Sizes, welds and bolts.
    Show(MomentEndPlateBox(MomentEndPlateField::Width), EndPlate.Width);
    Show(MomentEndPlateBox(MomentEndPlateField::Length), EndPlate.Length);
    Show(MomentEndPlateBox(MomentEndPlateField::Thickness), EndPlate.Thickness);
    a.EndPlateFlangeWeld(EndPlateWeldType == "FP" ? 1 : 0).SetValue(true);
    Show(MomentEndPlateBox(MomentEndPlateField::FlangeWeld),
         EndPlateWeldShown(EndPlate.FlangeWeld));
    Show(MomentEndPlateBox(MomentEndPlateField::WebWeldNearFlange),
         EndPlateWeldShown(EndPlate.WebWeldNearFlange));
    Show(MomentEndPlateBox(MomentEndPlateField::WebWeld), EndPlateWeldShown(EndPlate.WebWeld));
    Show(MomentEndPlateBox(MomentEndPlateField::WebWeldNearFlangeLength),
         EndPlate.WebWeldNearFlangeLength);
    Show(MomentEndPlateBox(MomentEndPlateField::BoltToHorizontalEdge), EndPlateBolts.EdgeLong);
    MomentEndPlateBox(MomentEndPlateField::Bolts).SetText(EndPlate.BoltText);
    Show(MomentEndPlateBox(MomentEndPlateField::TensionBolts), EndPlate.TensionBolts);
    Show(MomentEndPlateBox(MomentEndPlateField::ShearBolts), EndPlate.ShearBolts);
    Show(MomentEndPlateBox(MomentEndPlateField::FlangeToFirstBolt), EndPlate.pf);
    Show(MomentEndPlateBox(MomentEndPlateField::VerticalBoltSpacing), EndPlate.sv);
    Show(MomentEndPlateBox(MomentEndPlateField::OuterGage), EndPlate.OuterGage);
    Show(MomentEndPlateBox(MomentEndPlateField::Gage), EndPlate.g);
    // In Design mode the design sizes these.
    if (DesignMode == "Design")
        EnableMomentEndPlateBoxes(
            {MomentEndPlateField::Width, MomentEndPlateField::Length,
             MomentEndPlateField::Thickness, MomentEndPlateField::TensionBolts,
             MomentEndPlateField::ShearBolts, MomentEndPlateField::FlangeWeld,
             MomentEndPlateField::WebWeldNearFlange, MomentEndPlateField::WebWeld,
             MomentEndPlateField::WebWeldNearFlangeLength},
            false);
    // An empty bolt box gets the current bolt.
    pages::FillEmptyBoltBox(MomentEndPlateBox(MomentEndPlateField::Bolts), "End Plate");
    FillDefaults();
}

void StoreEndPlatePage() {
    AttachmentsForm& a = Attachments();
    EnableFirstBoltBox();
    EndPlateData& e = EndPlate;
    // Material, sizes and the flange weld's kind.
    pages::StoreMaterial(a.AttachmentMaterial(6), e.Material, e.Fy, e.Fu);
    e.Width = MomentEndPlateNumber(MomentEndPlateField::Width);
    e.Length = MomentEndPlateNumber(MomentEndPlateField::Length);
    e.Thickness = MomentEndPlateNumber(MomentEndPlateField::Thickness);
    EndPlateWeldType = a.EndPlateFlangeWeld(1).Value() != 0 ? "FP" : "F";
    // Welds, and the edge below the tension bolts.
    e.FlangeWeld = Weld(MomentEndPlateBox(MomentEndPlateField::FlangeWeld));
    e.WebWeldNearFlange = Weld(MomentEndPlateBox(MomentEndPlateField::WebWeldNearFlange));
    e.WebWeld = Weld(MomentEndPlateBox(MomentEndPlateField::WebWeld));
    e.WebWeldNearFlangeLength = MomentEndPlateNumber(MomentEndPlateField::WebWeldNearFlangeLength);
    EndPlateBolts.EdgeLong = MomentEndPlateNumber(MomentEndPlateField::BoltToHorizontalEdge);
    // Bolts.
    e.BoltText = MomentEndPlateBox(MomentEndPlateField::Bolts).Text();
    e.TensionBolts = pages::Count(MomentEndPlateBox(MomentEndPlateField::TensionBolts));
    e.ShearBolts = pages::Count(MomentEndPlateBox(MomentEndPlateField::ShearBolts));
    e.pf = MomentEndPlateNumber(MomentEndPlateField::FlangeToFirstBolt);
    e.sv = MomentEndPlateNumber(MomentEndPlateField::VerticalBoltSpacing);
    e.OuterGage = MomentEndPlateNumber(MomentEndPlateField::OuterGage);
    e.g = MomentEndPlateNumber(MomentEndPlateField::Gage);
    // In Design mode the edge is at least the sheared minimum; spacing and
    // gage left at 0 take the standard ones.
    if (DesignMode == "Design")
        EndPlateBolts.EdgeLong = max(EndPlateBolts.EdgeLong, ShearedEdge(EndPlateBolts.Diameter));
    if (e.sv == 0) e.sv = StdSpacing;
    if (e.g == 0) e.g = Column.Gage;
    // Into the records of the active side.
    if (LeftSideActive != 0) {
        LEndPlateBolts = EndPlateBolts;
        LEndPlate = EndPlate;
        LEndPlateWeldType = EndPlateWeldType;
    } else {
        REndPlateBolts = EndPlateBolts;
        REndPlate = EndPlate;
        REndPlateWeldType = EndPlateWeldType;
    }
}

} // namespace

float EndPlateWeldShown(float size) {
    return pages::WeldRoundedUp(size, 0.001f);
}

void MomentEndPlateInOut(int16_t direction) {
    if (direction == 0)
        FillEndPlatePage();
    else
        StoreEndPlatePage();
}

void Attachments_EndPlateMomentProp_Change(int16_t index) {
    if (index == MomentEndPlateField::OuterGage)
        MomentEndPlateBox(MomentEndPlateField::OuterGageMirror)
            .SetText(MomentEndPlateBox(MomentEndPlateField::OuterGage).Text());
    if (index == MomentEndPlateField::OuterGageMirror)
        MomentEndPlateBox(MomentEndPlateField::OuterGage)
            .SetText(MomentEndPlateBox(MomentEndPlateField::OuterGageMirror).Text());
}

void Attachments_EndPlateFlangeWeld_Click(int16_t) {}

std::string MomentEndPlatePageRefusal() {
    AttachmentsForm& a = Attachments();
    // The gage shares its label with the outer spacings.
    const std::initializer_list<pages::Check> plate = {
        {MomentEndPlateField::TensionBolts, MomentEndPlateField::TensionBolts, true},
        {MomentEndPlateField::Width, MomentEndPlateField::Width, false},
        {MomentEndPlateField::Length, MomentEndPlateField::Length, false},
        {MomentEndPlateField::Thickness, MomentEndPlateField::Thickness, false},
        {MomentEndPlateField::ShearBolts, MomentEndPlateField::ShearBolts, false},
        {MomentEndPlateField::VerticalBoltSpacing, MomentEndPlateField::VerticalBoltSpacing, false},
        {MomentEndPlateField::FlangeToFirstBolt, MomentEndPlateField::FlangeToFirstBolt, false},
        {MomentEndPlateField::BoltToHorizontalEdge, MomentEndPlateField::BoltToHorizontalEdge,
         false},
        {MomentEndPlateField::Gage, MomentEndPlateField::OuterGage, false},
        {MomentEndPlateField::OuterGage, MomentEndPlateField::OuterGage, false},
        {MomentEndPlateField::FlangeWeld, MomentEndPlateField::FlangeWeld, false},
        {MomentEndPlateField::WebWeldNearFlange, MomentEndPlateField::WebWeldNearFlange, false},
        {MomentEndPlateField::WebWeldNearFlangeLength, MomentEndPlateField::WebWeldNearFlangeLength,
         false},
        {MomentEndPlateField::WebWeld, MomentEndPlateField::WebWeld, false}};
    if (const auto c = pages::FirstUnusable(a.EndPlateMomentProp, plate))
        return a.EndPlateMomentLabel(c->label).Caption();
    return {};
}

void AttachMomentEndPlatePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.EndPlateMomentProp.onChange = Attachments_EndPlateMomentProp_Change;
        a.EndPlateFlangeWeld.onClick = Attachments_EndPlateFlangeWeld_Click;
    });
}
