#include "ui/dialogs/flange_plate_page.h"

#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "platform/shell/shell.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/window.h"

#include <cmath>
#include <initializer_list>

namespace {

using pages::Number;
using pages::Show;
using pages::ShowWeld;
using pages::Weld;

platform::TextBox& FlangePlateBox(int16_t i) {
    return Attachments().FlangePlateProp(i);
}

float FlangePlateNumber(int16_t i) {
    return Number(FlangePlateBox(i));
}

void EnableFlangePlateBoxes(std::initializer_list<int16_t> boxes, bool on) {
    pages::Enable(Attachments().FlangePlateProp, boxes, on);
}

using pages::Hss;
bool GirderOrSplice() {
    return ConnectionTypeCode > 2;
}
bool Welded(const PlateData& p) {
    return p.BoltedOrWelded == "Welded";
}

// The diaphragm boxes: 0 a, 1 b, 2 c, 3 d.
platform::TextBox& Cut(int16_t i) {
    return Attachments().CutOutPLProp(i);
}

// The diameter of the page's own bolt group: a bolt chosen for another page
// must not decide this page's lines.
float PageBoltDiameter() {
    return TopPlateBolts.Diameter > 0 ? TopPlateBolts.Diameter : CurrentBolt.Diameter;
}

// The support weld kind the options show: the side's own, so that a fill
// never carries one side's (or the last page's) choice into another. A
// girder's fillet kept from the design ("FFR") reads as a fillet.
void ShowSupportWeldKind(const PlateData& plate) {
    Attachments().FilletOrCJP(plate.SupportWeldType == "FP" ? 1 : 0).SetValue(true);
}

std::string StoredSupportWeldKind(const PlateData& plate) {
    if (Attachments().FilletOrCJP(1).Value() != 0) return "FP";
    return plate.SupportWeldType == "FFR" ? "FFR" : "FF";
}

void LoadFlangePlateSide(bool right) {
    TopPlate = right ? RTopPlate : LTopPlate;
    BotPlate = right ? RBotPlate : LBotPlate;
    // The side's bolt groups come with its plates, once it has any; else the
    // bolt being chosen, never another side's.
    const BoltData& top = right ? RTopPlateBolts : LTopPlateBolts;
    const BoltData& bot = right ? RBotPlateBolts : LBotPlateBolts;
    TopPlateBolts = top.Diameter > 0 ? top : CurrentBolt;
    BotPlateBolts = bot.Diameter > 0 ? bot : CurrentBolt;
    // A side without material shows the default; the store takes the list's.
    const PlateData& materialRecord = GirderOrSplice() ? (right ? RSpliceTopPlate : LSpliceTopPlate)
                                                       : (right ? RTopPlate : LTopPlate);
    const std::string material = TrimRight(materialRecord.Material);
    pages::SelectMaterial(Attachments().AttachmentMaterial(1),
                          material.empty() ? DefaultPlateMaterial : material);
    if (Hss()) {
        HssPlateValueA = right ? RHssPlateValueA : LHssPlateValueA;
        HssPlateValueB = right ? RHssPlateValueB : LHssPlateValueB;
        TopPlateWs = right ? RTopPlateWs : LTopPlateWs;
        BotPlateWs = right ? RBotPlateWs : LBotPlateWs;
        TopPlateLw = right ? RTopPlateLw : LTopPlateLw;
        BotPlateLw = right ? RBotPlateLw : LBotPlateLw;
    }
}

void LoadGirderSide(bool right) {
    PlateData& top = right ? RSpliceTopPlate : LSpliceTopPlate;
    PlateData& bot = right ? RSpliceBotPlate : LSpliceBotPlate;
    top.BoltedOrWelded = SpliceTopPlate.BoltedOrWelded;
    bot.BoltedOrWelded = SpliceBotPlate.BoltedOrWelded;
    BotPlate = bot;
    TopPlate = top;
    FlangePlatePR = right ? RFlangePlatePR : LFlangePlatePR;
    BotPlateBolts = right ? RSpliceBotBolts : LSpliceBotBolts;
    TopPlateBolts = right ? RSpliceTopBolts : LSpliceTopBolts;
}

// Boxes 5 and 16 are open with four lines only.
void ShowOuterSpacing(bool four) {
    EnableFlangePlateBoxes({5, 16}, four);
}

void FillHssBoxes() {
    const float tf = Column.tf;
    Cut(0).SetText(f_(TopPlateLw + 1.5f * tf, 3, 2));
    Show(Cut(1), TopPlateWs);
    Show(Cut(3), TopPlate.Width);
    Show(FlangePlateBox(13), std::trunc((BotPlate.Length + BotPlateLw + 1.5f * tf) * 1000) / 1000);
    Show(FlangePlateBox(11), Column.BF + 2 * TopPlateWs);
    Show(FlangePlateBox(12), Column.BF + 2 * TopPlateWs);
    ShowWeld(FlangePlateBox(9), TopPlate.SupportWeld);
    ShowWeld(FlangePlateBox(15), TopPlate.SupportWeld);
    Show(FlangePlateBox(6), TopPlate.BoltRows);
    Show(FlangePlateBox(3), TopPlateBolts.SpacingLong);
    Show(FlangePlateBox(7), TopPlateBolts.EdgeLong);
    if (FlangePlateNumber(1) > 0) {
        const float c = FlangePlateNumber(7) + FlangePlateNumber(3) * (FlangePlateNumber(6) - 1);
        Show(Cut(2), c);
        Show(FlangePlateBox(10), Number(Cut(0)) + Number(Cut(1)) + c);
    }
}

void SelectRestraint() {
    FlangePlatePR = RightSideActive != 0 ? RFlangePlatePR : LFlangePlatePR;
    Attachments().FRorPR(FlangePlatePR == -1 ? 0 : 1).SetValue(true);
}

void FillBoltedBoxes() {
    AttachmentsForm& a = Attachments();
    FlangePlateBox(2).SetText(TopPlate.BoltText);
    Show(FlangePlateBox(6), TopPlate.BoltRows);
    Show(FlangePlateBox(3), TopPlateBolts.SpacingLong);
    Show(FlangePlateBox(7), TopPlateBolts.EdgeLong);
    Show(FlangePlateBox(0), TopPlateBolts.EdgeTrans);
    EnableFlangePlateBoxes({2, 3, 4, 5, 6, 7, 16}, true);
    for (int16_t i = 0; i < 2; ++i)
        a.NumbOfTrBoltLines(i).SetEnabled(true);
    // The option's handler runs even when the option was selected already,
    // so four lines on a flange too narrow for them fall back every time.
    const int16_t lines = TopPlate.BoltLines == 4 ? 1 : 0;
    if (lines == 0) TopPlate.BoltLines = 2;
    a.NumbOfTrBoltLines(lines).SetValue(false);
    a.NumbOfTrBoltLines(lines).SetValue(true);
    if (lines == 1)
        Show(FlangePlateBox(5), TopPlate.OuterGage);
    else
        FlangePlateBox(5).SetText("0");
    ShowOuterSpacing(a.NumbOfTrBoltLines(1).Value() != 0);
    Show(FlangePlateBox(4), TopPlate.InnerGage);
    // Bolted plates are as long as their bolts, whichever boxes changed.
    Attachments_FlangePlateProp_Change(3);
    FlangePlateBox(9).SetEnabled(Hss());
    FlangePlateBox(15).SetEnabled(false);
    // The restraint options stay closed but show the side's flag, which the
    // store writes back.
    SelectRestraint();
    for (int16_t i = 0; i < 2; ++i)
        a.FRorPR(i).SetEnabled(false);
}

void FillWeldedBoxes() {
    AttachmentsForm& a = Attachments();
    ShowWeld(FlangePlateBox(9), TopPlate.BeamWeld);
    ShowWeld(FlangePlateBox(15), BotPlate.BeamWeld);
    SelectRestraint();
    EnableFlangePlateBoxes({9, 15}, true);
    EnableFlangePlateBoxes({2, 3, 4, 5, 6, 7, 16}, false);
    for (int16_t i = 0; i < 2; ++i)
        a.NumbOfTrBoltLines(i).SetEnabled(false);
    const bool columnFlange = ConnectionTypeCode == 0;
    for (int16_t i = 0; i < 2; ++i)
        a.FRorPR(i).SetEnabled(columnFlange);
    if (columnFlange) SelectRestraint();
}

void Default(int16_t box, const std::string& text) {
    if (FlangePlateNumber(box) == 0) FlangePlateBox(box).SetText(text);
}

void FillFlangePlatePage() {
    AttachmentsForm& a = Attachments();
    pages::ShowListsOf(a.FlangePlates);
    const bool right = RightSideActive != 0;
    // Step 1.
    for (int16_t i = 0; i < 4; ++i)
        Cut(i).SetEnabled(false);
    // Step 2: Check mode opens what the design would size.
    if (DesignMode == "Check") {
        EnableFlangePlateBoxes({1, 9, 10, 11, 12, 14, 17}, true);
        FlangePlateBox(8).SetEnabled(false);
        FlangePlateBox(13).SetEnabled(Welded(TopPlate));
        if (Hss()) {
            FlangePlateBox(15).SetEnabled(true);
            for (int16_t i : {0, 1, 3})
                Cut(i).SetEnabled(true);
            EnableFlangePlateBoxes({10, 11, 12, 13, 14}, false);
            FlangePlateBox(9).SetEnabled(true);
        } else {
            FlangePlateBox(15).SetEnabled(false);
            for (int16_t i = 0; i < 4; ++i)
                Cut(i).SetEnabled(false);
        }
    }
    // Step 3: the side's plates and bolts.
    LoadFlangePlateSide(right);
    // Step 4: the beam side's word of the connection options.
    const std::string word = ConnectionOptions().BeamCon(0).Value() != 0 ? "Bolted" : "Welded";
    TopPlate.BoltedOrWelded = BotPlate.BoltedOrWelded = word;
    SpliceTopPlate.BoltedOrWelded = SpliceBotPlate.BoltedOrWelded = word;
    FlangeAngle.BeamSide = word;
    FlangeTee.StemConnection = word;
    // Step 5: a girder's or splice's own plates.
    if (GirderOrSplice()) {
        if (right)
            LoadGirderSide(true);
        else if (LeftSideActive != 0)
            LoadGirderSide(false);
    }
    ShowSupportWeldKind(TopPlate);
    // Step 6.
    if (BotPlateBolts.Diameter == 0) {
        BotPlateBolts = CurrentBolt;
        TopPlateBolts = CurrentBolt;
    }
    // Step 7.
    Show(FlangePlateBox(1), TopPlate.Thickness);
    Show(FlangePlateBox(14), BotPlate.Thickness);
    Show(FlangePlateBox(10), TopPlate.Length);
    Show(FlangePlateBox(13), BotPlate.Length);
    Show(FlangePlateBox(11), TopPlate.Width);
    Show(FlangePlateBox(12), BotPlate.Width);
    ShowWeld(FlangePlateBox(17), TopPlate.SupportWeld);
    ShowWeld(FlangePlateBox(8), TopPlate.SupportWeld);
    // Step 8: the diaphragm plates of an HSS column, with their sketch.
    if (Hss()) {
        a.DiaphragmSketch.LoadPicture(platform::DataFolder() + "/diaphragm.bmp");
        FillHssBoxes();
    } else {
        for (int16_t i = 0; i < 4; ++i)
            Cut(i).SetText("");
    }
    // Steps 9-10.
    if (!Welded(TopPlate))
        FillBoltedBoxes();
    else
        FillWeldedBoxes();
    // Step 11.
    if (DesignMode == "Design")
        EnableFlangePlateBoxes({1, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17}, false);
    // Step 12.
    pages::FillEmptyBoltBox(FlangePlateBox(2), "Flange Plate");
    // Step 13: defaults of a bolted page. Two lines keep their outer spacing
    // at 0.
    if (!Welded(TopPlate) || !Welded(BotPlate)) {
        Default(3, StdSpacingText);
        const std::string gage = LeftSideActive != 0    ? PlainNumberText(LBeam.Gage)
                                 : RightSideActive != 0 ? PlainNumberText(RBeam.Gage)
                                                        : FiveInch;
        Default(4, gage);
        if (a.NumbOfTrBoltLines(1).Value() != 0) {
            Default(5, PlainNumberText(StdSpacing));
            Default(16, PlainNumberText(StdSpacing));
        }
        Default(7, StdEdgeDistanceText);
        Default(0, StdEdgeDistanceText);
    }
}

void StoreFlangePlateBolts() {
    AttachmentsForm& a = Attachments();
    TopPlate.BeamWeld = BotPlate.BeamWeld = 0;
    TopPlate.BoltText = BotPlate.BoltText = FlangePlateBox(2).Text();
    const float minimum = ShearedEdge(TopPlateBolts.Diameter);
    const bool four = a.NumbOfTrBoltLines(1).Value() != 0;
    const int16_t rows = pages::Count(FlangePlateBox(6));
    for (BoltData* b : {&TopPlateBolts, &BotPlateBolts}) {
        b->SpacingLong = FlangePlateNumber(3);
        b->EdgeLong = max(FlangePlateNumber(7), minimum);
        b->EdgeTrans = max(FlangePlateNumber(0), minimum);
    }
    for (PlateData* p : {&TopPlate, &BotPlate}) {
        p->BoltRows = rows;
        p->BoltLines = four ? 4 : 2;
        p->OuterGage = four ? FlangePlateNumber(5) : 0;
        p->InnerGage = FlangePlateNumber(4);
    }
    TopPlateBolts.NumberOfBolts = static_cast<int16_t>(TopPlate.BoltRows * TopPlate.BoltLines);
    BotPlateBolts.NumberOfBolts = static_cast<int16_t>(BotPlate.BoltRows * BotPlate.BoltLines);
}

// The other beam over a girder or at a splice shares plate material and
// thickness, and the widths when both sides are joined the same way.
void ShareWithOtherBeam(bool right) {
    PlateData& otherTop = right ? LSpliceTopPlate : RSpliceTopPlate;
    PlateData& otherBot = right ? LSpliceBotPlate : RSpliceBotPlate;
    for (PlateData* p : {&otherTop, &otherBot}) {
        p->Material = TopPlate.Material;
        p->Fu = TopPlate.Fu;
        p->Fy = TopPlate.Fy;
    }
    otherTop.Thickness = FlangePlateNumber(1);
    otherBot.Thickness = FlangePlateNumber(14);
    if (RTopPlate.BoltedOrWelded == LTopPlate.BoltedOrWelded) {
        otherTop.Width = FlangePlateNumber(11);
        otherBot.Width = FlangePlateNumber(12);
    }
}

void StoreColumnSide(bool right) {
    (right ? RTopPlate : LTopPlate) = TopPlate;
    (right ? RBotPlate : LBotPlate) = BotPlate;
    (right ? RTopPlateBolts : LTopPlateBolts) = TopPlateBolts;
    (right ? RBotPlateBolts : LBotPlateBolts) = BotPlateBolts;
    (right ? RFlangePlatePR : LFlangePlatePR) = FlangePlatePR;
    if (!Hss()) return;
    (right ? RHssPlateValueA : LHssPlateValueA) = HssPlateValueA;
    (right ? RHssPlateValueB : LHssPlateValueB) = HssPlateValueB;
    (right ? RTopPlateWs : LTopPlateWs) = TopPlateWs;
    (right ? RBotPlateWs : LBotPlateWs) = BotPlateWs;
    (right ? RTopPlateLw : LTopPlateLw) = TopPlateLw;
    (right ? RBotPlateLw : LBotPlateLw) = BotPlateLw;
    MemberData& beam = right ? RBeam : LBeam;
    beam.ef = TopPlateWs - beam.EndOffset;
    // The bottom diaphragm plate is a copy of the top one.
    (right ? RBotPlate : LBotPlate) = TopPlate;
}

void StoreFlangePlatePage() {
    AttachmentsForm& a = Attachments();
    // Step 1: material and thicknesses.
    pages::StoreMaterial(a.AttachmentMaterial(1), TopPlate.Material, TopPlate.Fy, TopPlate.Fu);
    BotPlate.Material = TopPlate.Material;
    BotPlate.Fy = TopPlate.Fy;
    BotPlate.Fu = TopPlate.Fu;
    TopPlate.Thickness = FlangePlateNumber(1);
    BotPlate.Thickness = FlangePlateNumber(14);
    // Step 2.
    if (!Hss()) {
        TopPlate.Length = FlangePlateNumber(10);
        BotPlate.Length = FlangePlateNumber(13);
        TopPlate.Width = FlangePlateNumber(11);
        BotPlate.Width = FlangePlateNumber(12);
        TopPlate.SupportWeld = BotPlate.SupportWeld = Weld(FlangePlateBox(17));
        TopPlate.SupportWeldType = StoredSupportWeldKind(TopPlate);
        BotPlate.SupportWeldType = StoredSupportWeldKind(BotPlate);
    }
    // Steps 3-4.
    if (!Welded(TopPlate)) {
        StoreFlangePlateBolts();
    } else {
        TopPlate.BeamWeld = Weld(FlangePlateBox(9));
        BotPlate.BeamWeld = Weld(FlangePlateBox(15));
        TopPlate.BoltText = BotPlate.BoltText = "";
    }
    // Step 5: the diaphragm plates.
    if (Hss()) {
        TopPlateLw = BotPlateLw = Number(Cut(0)) - 1.5f * Column.tf;
        TopPlateWs = BotPlateWs = Number(Cut(1));
        TopPlate.Width = Number(Cut(3));
        TopPlate.Length = Number(Cut(2)) + TopPlateWs;
        TopPlate.SupportWeld = Weld(FlangePlateBox(9));
    }
    const bool right = RightSideActive != 0;
    const bool left = LeftSideActive != 0;
    // Step 6: girder or splice.
    if (GirderOrSplice()) {
        if (right) {
            RSpliceBotPlate = BotPlate;
            RSpliceTopPlate = TopPlate;
            RSpliceBotBolts = BotPlateBolts;
            RSpliceTopBolts = TopPlateBolts;
            ShareWithOtherBeam(true);
        } else if (left) {
            LSpliceBotPlate = BotPlate;
            LSpliceTopPlate = TopPlate;
            LSpliceBotBolts = BotPlateBolts;
            LSpliceTopBolts = TopPlateBolts;
            ShareWithOtherBeam(false);
        }
        return;
    }
    // Step 7: the column configurations.
    FlangePlatePR = a.FRorPR(0).Value() != 0 ? -1 : 0;
    if (left) StoreColumnSide(false);
    if (right) StoreColumnSide(true);
}

} // namespace

void FlangePlateInOut(int16_t direction) {
    if (direction == 0)
        FillFlangePlatePage();
    else
        StoreFlangePlatePage();
}

void Attachments_FlangePlateProp_Change(int16_t index) {
    if (index == 5 || index == 16) {
        FlangePlateBox(index == 5 ? 16 : 5).SetText(FlangePlateBox(index).Text());
        return;
    }
    if (index != 3 && index != 6 && index != 7) return;
    const float n = FlangePlateNumber(6);
    const float s = FlangePlateNumber(3);
    const float e = FlangePlateNumber(7);
    const float pattern = e + s * (n - 1);
    const float l0 = Beam.EndOffset + Beam.ef;
    if (FlangePlateNumber(1) <= 0) {
        FlangePlateBox(10).SetText("0");
    } else if (Hss()) {
        // The diaphragm's c runs over the bolts; the top plate shows a + b + c,
        // the geometry its store keeps.
        Show(Cut(2), pattern);
        Show(FlangePlateBox(10), Number(Cut(0)) + Number(Cut(1)) + pattern);
    } else {
        Show(FlangePlateBox(10), pattern + l0);
    }
    if (FlangePlateNumber(14) > 0)
        Show(FlangePlateBox(13), pattern + l0);
    else
        FlangePlateBox(13).SetText("0");
}

void Attachments_NumbOfTrBoltLines_Click(int16_t index) {
    AttachmentsForm& a = Attachments();
    if (index == 0) {
        TopPlate.BoltLines = BotPlate.BoltLines = 2;
        ShowOuterSpacing(false);
        return;
    }
    if (index != 1) return;
    TopPlate.BoltLines = BotPlate.BoltLines = 4;
    ShowOuterSpacing(true);
    const float d = PageBoltDiameter();
    if ((Beam.BF - 2 * RolledEdge(d) - Beam.Gage) / 2 < 2.67f * d)
        a.NumbOfTrBoltLines(0).SetValue(true);
}

void Attachments_FRorPR_Click(int16_t index) {
    if (index == 0) FlangePlatePR = -1;
    if (index == 1) FlangePlatePR = 0;
}

std::string FlangePlatePageRefusal() {
    AttachmentsForm& a = Attachments();
    // The bolt pattern first: a bad one also makes the length it gives bad.
    const std::initializer_list<pages::Check> plate = {
        {6, 6, true},    {3, 3, false},   {7, 7, false},   {0, 0, false},   {4, 4, false},
        {5, 5, false},   {1, 1, false},   {14, 14, false}, {10, 10, false}, {13, 13, false},
        {11, 11, false}, {12, 12, false}, {9, 9, false},   {15, 15, false}, {17, 17, false}};
    const std::initializer_list<pages::Check> cut = {
        {0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}};
    if (const auto c = pages::FirstUnusable(a.FlangePlateProp, plate))
        return a.FlangePlateLabel(c->label).Caption();
    if (const auto c = pages::FirstUnusable(a.CutOutPLProp, cut))
        return a.CutOutPLLabel(c->label).Caption();
    return {};
}

void AttachFlangePlatePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.FlangePlateProp.onChange = Attachments_FlangePlateProp_Change;
        a.NumbOfTrBoltLines.onClick = Attachments_NumbOfTrBoltLines_Click;
        a.FRorPR.onClick = Attachments_FRorPR_Click;
    });
}
