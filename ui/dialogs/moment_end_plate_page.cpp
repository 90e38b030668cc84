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
    MomentEndPlateBox(9).SetEnabled(!Hss());
}

void FillDefaults() {
    const float d = EndPlateBolts.Diameter;
    float s8 = 0;
    if (Hss()) {
        const float face = Column.HSSWideFace != 0 ? Column.d : Column.BF;
        // Clear of the face by a bolt diameter and half an inch each side.
        const float gage = face + 2 * (d + YarimInchN);
        if (gage > MomentEndPlateNumber(0)) Show(MomentEndPlateBox(0), gage);
        if (MomentEndPlateNumber(7) == 0) MomentEndPlateBox(7).SetText(StdSpacingText);
        Show(MomentEndPlateBox(9), (MomentEndPlateNumber(7) - Beam.tf) / 2);
    } else {
        s8 = 2.67f * d;
        if (s8 > (Column.BF - Column.Gage - RolledEdge(d)) / 2) s8 = 0;
        if (MomentEndPlateNumber(0) == 0) Show(MomentEndPlateBox(0), Column.Gage);
        if (MomentEndPlateNumber(7) == 0) MomentEndPlateBox(7).SetText(StdSpacingText);
    }
    if (MomentEndPlateNumber(8) == 0) Show(MomentEndPlateBox(8), s8);
    if (MomentEndPlateNumber(9) == 0) Show(MomentEndPlateBox(9), d + YarimInchN);
    if (MomentEndPlateNumber(10) == 0) Show(MomentEndPlateBox(10), s8);
}

void FillEndPlatePage() {
    AttachmentsForm& a = Attachments();
    pages::ShowListsOf(a.EndPlateMoment);
    EnableFirstBoltBox();
    // Step 1.
    if (DesignMode == "Check") EnableMomentEndPlateBoxes({1, 2, 3, 5, 6, 11, 12, 13, 14, 15}, true);
    // Step 2: the side's plate, bolts and flange weld kind.
    const bool left = LeftSideActive != 0;
    const BoltData& sideBolts = left ? LEndPlateBolts : REndPlateBolts;
    EndPlateBolts = sideBolts.Diameter > 0 ? sideBolts : CurrentBolt;
    EndPlate = left ? LEndPlate : REndPlate;
    EndPlateWeldType = left ? LEndPlateWeldType : REndPlateWeldType;
    // Step 3.
    if (TrimRight(EndPlate.Material).empty()) EndPlate.Material = DefaultPlateMaterial;
    pages::SelectMaterial(a.AttachmentMaterial(6), EndPlate.Material);
    // Steps 4-5.
    Show(MomentEndPlateBox(1), EndPlate.Width);
    Show(MomentEndPlateBox(2), EndPlate.Length);
    Show(MomentEndPlateBox(3), EndPlate.Thickness);
    a.EndPlateFlangeWeld(EndPlateWeldType == "FP" ? 1 : 0).SetValue(true);
    Show(MomentEndPlateBox(11), EndPlateWeldShown(EndPlate.FlangeWeld));
    Show(MomentEndPlateBox(12), EndPlateWeldShown(EndPlate.WebWeldNearFlange));
    Show(MomentEndPlateBox(13), EndPlateWeldShown(EndPlate.WebWeld));
    Show(MomentEndPlateBox(14), EndPlate.WebWeldNearFlangeLength);
    Show(MomentEndPlateBox(15), EndPlateBolts.EdgeLong);
    MomentEndPlateBox(4).SetText(EndPlate.BoltText);
    Show(MomentEndPlateBox(5), EndPlate.TensionBolts);
    Show(MomentEndPlateBox(6), EndPlate.ShearBolts);
    Show(MomentEndPlateBox(9), EndPlate.pf);
    Show(MomentEndPlateBox(7), EndPlate.sv);
    Show(MomentEndPlateBox(8), EndPlate.OuterGage);
    Show(MomentEndPlateBox(0), EndPlate.g);
    // Step 6.
    if (DesignMode == "Design") EnableMomentEndPlateBoxes({1, 2, 3, 5, 6, 11, 12, 13, 14}, false);
    // Step 7.
    pages::FillEmptyBoltBox(MomentEndPlateBox(4), "End Plate");
    // Step 8.
    FillDefaults();
}

void StoreEndPlatePage() {
    AttachmentsForm& a = Attachments();
    EnableFirstBoltBox();
    EndPlateData& e = EndPlate;
    // Steps 1-2.
    pages::StoreMaterial(a.AttachmentMaterial(6), e.Material, e.Fy, e.Fu);
    e.Width = MomentEndPlateNumber(1);
    e.Length = MomentEndPlateNumber(2);
    e.Thickness = MomentEndPlateNumber(3);
    EndPlateWeldType = a.EndPlateFlangeWeld(1).Value() != 0 ? "FP" : "F";
    // Step 3.
    e.FlangeWeld = Weld(MomentEndPlateBox(11));
    e.WebWeldNearFlange = Weld(MomentEndPlateBox(12));
    e.WebWeld = Weld(MomentEndPlateBox(13));
    e.WebWeldNearFlangeLength = MomentEndPlateNumber(14);
    EndPlateBolts.EdgeLong = MomentEndPlateNumber(15);
    // Step 4.
    e.BoltText = MomentEndPlateBox(4).Text();
    e.TensionBolts = pages::Count(MomentEndPlateBox(5));
    e.ShearBolts = pages::Count(MomentEndPlateBox(6));
    e.pf = MomentEndPlateNumber(9);
    e.sv = MomentEndPlateNumber(7);
    e.OuterGage = MomentEndPlateNumber(8);
    e.g = MomentEndPlateNumber(0);
    // Steps 5-6.
    if (DesignMode == "Design")
        EndPlateBolts.EdgeLong = max(EndPlateBolts.EdgeLong, ShearedEdge(EndPlateBolts.Diameter));
    if (e.sv == 0) e.sv = StdSpacing;
    if (e.g == 0) e.g = Column.Gage;
    // Step 7.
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
    if (index == 8) MomentEndPlateBox(10).SetText(MomentEndPlateBox(8).Text());
    if (index == 10) MomentEndPlateBox(8).SetText(MomentEndPlateBox(10).Text());
}

void Attachments_EndPlateFlangeWeld_Click(int16_t) {}

std::string MomentEndPlatePageRefusal() {
    AttachmentsForm& a = Attachments();
    // The gage (0) shares its label with the outer spacings (8).
    const std::initializer_list<pages::Check> plate = {
        {5, 5, true},    {1, 1, false},   {2, 2, false},   {3, 3, false},  {6, 6, false},
        {7, 7, false},   {9, 9, false},   {15, 15, false}, {0, 8, false},  {8, 8, false},
        {11, 11, false}, {12, 12, false}, {14, 14, false}, {13, 13, false}};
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
