#include "ui/dialogs/column_web_page.h"

#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/flange_page_boxes.h"
#include "windows/attachments.h"
#include "windows/window.h"

#include <cmath>
#include <initializer_list>

namespace {

using namespace flange_pages;

Boxes& ColumnWebBoxes() {
    return Attachments().MomtoWebProp;
}

platform::TextBox& ColumnWebBox(int16_t i) {
    return ColumnWebBoxes()(i);
}

float ColumnWebValue(int16_t i) {
    return Number(ColumnWebBox(i));
}

bool CheckMode() {
    return DesignMode == "Check";
}

bool OptionSelected(int16_t option) {
    return Attachments().MomContoWebOptions(option).Value() != 0;
}

// The shown weld size of a box: whole sixteenths (millimetres), rounded up.
void ShowWeldUp(int16_t i, float size) {
    ShowWeldRoundedUp(ColumnWebBox(i), size, kWeldSlack);
}

// A fillet weld default, 5/16 in. (8 mm).
float DefaultWeld() {
    return FractionofinchN(5);
}

void ShowZeroDisabled(std::initializer_list<int16_t> boxes) {
    for (int16_t i : boxes) {
        ColumnWebBox(i).SetText("0");
        ColumnWebBox(i).SetEnabled(false);
    }
}

void LoadColumnWebSide(bool right) {
    AttachmentsForm& a = Attachments();
    // The page opened for a carrier of its own, chosen on the connection
    // options and not stored yet, keeps that choice: the side's code is
    // written only by their OK, and taking it here would turn a direct
    // welding page back into flange plates, and the side with it.
    if (MomentCode != 1 && MomentCode != 2) MomentCode = right ? RMomentCode : LMomentCode;
    const BoltData& bolts = right ? RMomToWebBolts : LMomToWebBolts;
    if (bolts.Diameter > 0) CurrentBolt = bolts;
    a.CJPorFillet((right ? RMomToWebW1CJP : LMomToWebW1CJP) != 0 ? 0 : 1).SetValue(true);
    a.CJPorFillet((right ? RMomToWebW2CJP : LMomToWebW2CJP) != 0 ? 3 : 2).SetValue(true);
    MomToWebKeepWeldType = right ? RMomToWebKeepWeldType : LMomToWebKeepWeldType;
    MomToWeb = right ? RMomToWeb : LMomToWeb;
    MomToWebTopPlate = right ? RMomToWebTopPlate : LMomToWebTopPlate;
    MomToWebBotPlate = right ? RMomToWebBotPlate : LMomToWebBotPlate;
    ColumnWebBox(5).SetText((right ? RMomToWeb : LMomToWeb).BoltText);
}

void FillColumnWebPage() {
    AttachmentsForm& a = Attachments();
    MomentToWebData& top = MomToWebTopPlate;
    MomentToWebData& bottom = MomToWebBotPlate;
    pages::ShowListsOf(a.MomContoWeb);
    // The configuration pictures; a missing picture leaves its box blank.
    a.MomentToWeb(0).LoadPicture(platform::DataFolder() + "/MomToWebPlates.bmp");
    a.MomentToWeb(1).LoadPicture(platform::DataFolder() + "/MomToWebDirect.bmp");
    // Step 1.
    if (CheckMode()) {
        Enable(ColumnWebBoxes(), {2, 0, 12, 3, 13, 14, 23, 25, 15, 26}, true);
        Enable(ColumnWebBoxes(), {28, 27}, false);
        ColumnWebBox(17).SetEnabled(MomentCode == 2);
        if (MomToWeb.Configuration > 2) {
            Enable(ColumnWebBoxes(), {24, 17, 16}, true);
        } else {
            for (int16_t i = 16; i <= 26; ++i)
                ColumnWebBox(i).SetEnabled(false);
        }
    }
    // Step 2: the option selected at this moment.
    for (int16_t option : {0, 6, 3, 9})
        if (OptionSelected(option)) Enable(ColumnWebBoxes(), {2, 23}, false);
    for (int16_t option : {2, 8, 5})
        if (OptionSelected(option)) Enable(ColumnWebBoxes(), {13, 2, 27, 23}, false);
    // Step 3: the side.
    if (RightSideActive != 0)
        LoadColumnWebSide(true);
    else if (LeftSideActive != 0)
        LoadColumnWebSide(false);
    // Step 4.
    a.WeldTypeFrame.SetEnabled(true);
    if (MomToWebKeepWeldType != 0) a.UserSelectionOfWeldType.SetValue(platform::kChecked);
    if (MomToWeb.Material.empty()) MomToWeb.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(8), MomToWeb.Material);
    // Only the options of the carrier's family show, on its picture. A
    // configuration of the other family keeps the family's own option that
    // the connection options chose.
    const int16_t configuration = MomToWeb.Configuration;
    const bool direct = MomentCode == 1;
    for (int16_t i = 0; i <= 10; ++i)
        a.MomContoWebOptions(i).SetVisible(direct ? i >= 6 : i <= 5);
    if (configuration >= (direct ? 6 : 0) && configuration <= (direct ? 10 : 5))
        a.MomContoWebOptions(configuration).SetValue(true);
    a.ElectrodeList(8).SetEnabled(true);
    // Step 5. Direct welding shows the stored a as well: the store takes box
    // 1 as the top a and as the beam's end offset.
    if (MomentCode == 1) {
        Show(ColumnWebBox(12), top.ExtensionThickness);
        Show(ColumnWebBox(15), bottom.ExtensionThickness);
        ShowZeroDisabled({0, 14, 25, 26});
        Show(ColumnWebBox(1), top.a);
        Show(ColumnWebBox(24), bottom.a);
    } else {
        Show(ColumnWebBox(0), top.Thickness);
        ShowWeldUp(14, top.w3);
        ShowZeroDisabled({12});
        Show(ColumnWebBox(11), top.b);
        Show(ColumnWebBox(1), top.a);
        Show(ColumnWebBox(25), bottom.Thickness);
        ShowWeldUp(26, bottom.w3);
        ShowZeroDisabled({15});
        Show(ColumnWebBox(16), bottom.b);
        Show(ColumnWebBox(24), bottom.a);
        if (configuration > 2) {
            Show(ColumnWebBox(10), top.StraightLength);
            Show(ColumnWebBox(17), bottom.StraightLength);
        } else {
            Show(ColumnWebBox(25), top.Thickness);
            Show(ColumnWebBox(10), top.TotalLength);
            Show(ColumnWebBox(17), bottom.TotalLength);
        }
    }
    // Step 6.
    if (DesignMode == "Design")
        Enable(ColumnWebBoxes(), {2, 0, 12, 3, 13, 14, 23, 25, 15, 28, 27, 26}, false);
    // Step 7.
    Show(ColumnWebBox(2), top.StiffenerThickness);
    ShowWeldUp(3, top.w1);
    ShowWeldUp(13, top.w2);
    Show(ColumnWebBox(6), top.eb);
    Show(ColumnWebBox(7), top.s);
    Show(ColumnWebBox(8), top.el);
    Show(ColumnWebBox(9), top.et);
    Show(ColumnWebBox(4), top.g);
    bottom.w1 = top.w1;
    bottom.w2 = top.w2;
    Show(ColumnWebBox(23), bottom.StiffenerThickness);
    ShowWeldUp(28, bottom.w1);
    ShowWeldUp(27, bottom.w2);
    Show(ColumnWebBox(21), bottom.eb);
    Show(ColumnWebBox(20), bottom.s);
    Show(ColumnWebBox(19), bottom.el);
    Show(ColumnWebBox(18), bottom.et);
    Show(ColumnWebBox(22), bottom.g);
    // Step 8.
    FillEmptyBoltBox(ColumnWebBox(5), "MomenttoWeb");
    // Step 9: defaults.
    const MemberData* beam = LeftSideActive != 0 ? &LBeam : RightSideActive != 0 ? &RBeam : nullptr;
    float eb0 = beam ? beam->ef : StdEdgeDistance;
    if (eb0 == 0) eb0 = StdEdgeDistance;
    const float g0 = beam ? beam->Gage : FiveInchN;
    auto fallback = [](std::initializer_list<int16_t> boxes, float v) {
        for (int16_t i : boxes)
            if (ColumnWebValue(i) == 0) Show(ColumnWebBox(i), v);
    };
    auto fallbackText = [](std::initializer_list<int16_t> boxes, const std::string& text) {
        for (int16_t i : boxes)
            if (ColumnWebValue(i) == 0) ColumnWebBox(i).SetText(text);
    };
    auto fallbackWeld = [](std::initializer_list<int16_t> boxes) {
        for (int16_t i : boxes)
            if (ColumnWebValue(i) == 0) ShowWeldUp(i, DefaultWeld());
    };
    fallback({6, 21}, eb0);
    fallbackText({7, 20, 1, 24}, StdSpacingText);
    fallbackText({8, 9, 19, 18}, StdEdgeDistanceText);
    fallback({4, 22}, g0);
    fallback({2, 23}, Beam.tf);
    fallbackWeld({3, 13, 28, 27});
    if (MomentCode == 1) {
        fallback({12, 15}, Beam.tf);
    } else {
        fallback({0, 25}, Beam.tf);
        fallbackWeld({14, 26});
    }
}

// Rows of bolts for a length typed in whole spacings: a length that differs
// from the bolt pattern's by a spacing or more sets the rows it holds. A
// group without a spacing keeps its rows, and a plate keeps at least two.
int16_t RowsForLength(float L, int16_t rows, float e, float s) {
    if (s <= 0) return rows;
    const float L0 = e + Beam.ef + Beam.EndOffset;
    if (std::fabs(L0 + (rows - 1) * s - L) < s) return rows;
    const float whole = std::floor((L - L0) / s) + 1;
    return static_cast<int16_t>(std::fmax(2.0f, std::fmin(whole, 32767.0f)));
}

void StoreDirectWelding(MomentToWebData& top, MomentToWebData& bottom) {
    top.ExtensionThickness = ColumnWebValue(12);
    top.w1 = Weld(ColumnWebBox(3));
    top.w2 = Weld(ColumnWebBox(13));
    top.a = ColumnWebValue(1);
    MomToWeb.a = top.a;
    top.Thickness = 0;
    bottom.ExtensionThickness = ColumnWebValue(15);
    bottom.w1 = Weld(ColumnWebBox(28));
    bottom.w2 = Weld(ColumnWebBox(27));
    bottom.a = ColumnWebValue(24);
    bottom.Thickness = 0;
    bottom.w1 = top.w1;
    bottom.w2 = top.w2;
    Beam.EndOffset = top.a;
    top.eb = top.s = top.el = top.et = top.g = top.StraightLength = top.b = 0;
    top.BoltText.clear();
}

void StoreFlangePlates(MomentToWebData& top, MomentToWebData& bottom) {
    top.Thickness = ColumnWebValue(0);
    top.w1 = Weld(ColumnWebBox(3));
    top.w2 = Weld(ColumnWebBox(13));
    top.w3 = Weld(ColumnWebBox(14));
    top.eb = ColumnWebValue(6);
    top.s = ColumnWebValue(7);
    top.el = ColumnWebValue(8);
    top.et = ColumnWebValue(9);
    top.g = ColumnWebValue(4);
    top.a = ColumnWebValue(1);
    MomToWeb.a = top.a;
    top.StraightLength = ColumnWebValue(10);
    bottom.Thickness = ColumnWebValue(25);
    bottom.w1 = Weld(ColumnWebBox(28));
    bottom.w2 = Weld(ColumnWebBox(27));
    bottom.w3 = Weld(ColumnWebBox(26));
    bottom.eb = ColumnWebValue(21);
    bottom.s = ColumnWebValue(20);
    bottom.el = ColumnWebValue(19);
    bottom.et = ColumnWebValue(18);
    bottom.g = ColumnWebValue(22);
    bottom.a = ColumnWebValue(24);
    bottom.StraightLength = ColumnWebValue(17);
    if (top.BoltRows < 2) top.BoltRows = 2;
    if (MomToWeb.Configuration > 2) {
        // Welded to the beam: the taper and the straight part.
        top.TotalLength = top.StraightLength + top.a;
        bottom.TotalLength = bottom.StraightLength + bottom.a;
    } else {
        // Bolted to the beam: one plate length, the top's, for both.
        top.TotalLength = ColumnWebValue(10);
        ColumnWebBox(17).SetText(ColumnWebBox(10).Text());
        bottom.TotalLength = ColumnWebValue(17);
        bottom.Thickness = ColumnWebValue(0);
        top.BoltRows = RowsForLength(top.TotalLength, top.BoltRows, MomToWebBolts.EdgeLong,
                                     MomToWebBolts.SpacingLong);
        MomToWeb = top;
    }
    top.b = ColumnWebValue(11);
    bottom.b = ColumnWebValue(16);
    MomToWeb.BoltText = top.BoltText = bottom.BoltText = ColumnWebBox(5).Text();
    MomToWebBolts = CurrentBolt;
    MomToWebBolts.EdgeTrans = top.et;
    MomToWebBolts.EdgeLong = top.el;
    MomToWebBolts.MemberEdgeTrans = top.eb;
    MomToWebBolts.SpacingLong = top.s;
    top.BoltLines = 2;
    top.ExtensionThickness = 0;
    Beam.EndOffset = Number(Attachments().BeamData(6));
}

void StoreColumnWebPage() {
    AttachmentsForm& a = Attachments();
    MomentToWebData& top = MomToWebTopPlate;
    MomentToWebData& bottom = MomToWebBotPlate;
    // Step 1.
    for (MomentToWebData* r : {&MomToWeb, &top, &bottom})
        StoreMaterial(a.AttachmentMaterial(8), r->Material, r->Fy, r->Fu);
    // Step 2.
    top.w3 = Weld(ColumnWebBox(3));
    bottom.w3 = Weld(ColumnWebBox(28));
    // Step 3: the chosen option of the carrier's family.
    const int16_t first = MomentCode == 1 ? 6 : 0;
    const int16_t last = MomentCode == 1 ? 10 : 5;
    for (int16_t i = first; i <= last; ++i)
        if (OptionSelected(i))
            MomToWeb.Configuration = top.Configuration = bottom.Configuration = i;
    // Step 4.
    if (MomentCode == 1)
        StoreDirectWelding(top, bottom);
    else if (MomentCode == 2)
        StoreFlangePlates(top, bottom);
    // Step 5.
    top.StiffenerThickness = bottom.StiffenerThickness = ColumnWebValue(2);
    MomToWebW1CJP = a.CJPorFillet(0).Value() != 0 ? -1 : 0;
    MomToWebW2CJP = a.CJPorFillet(3).Value() != 0 ? -1 : 0;
    MomToWebKeepWeldType = a.UserSelectionOfWeldType.Value() == platform::kChecked ? -1 : 0;
    const bool w1Chosen = a.CJPorFillet(0).Value() != 0 || a.CJPorFillet(1).Value() != 0;
    const bool w2Chosen = a.CJPorFillet(2).Value() != 0 || a.CJPorFillet(3).Value() != 0;
    if (!w1Chosen || !w2Chosen) MomToWebKeepWeldType = 0;
    // Step 6.
    auto toSide = [&](bool right) {
        (right ? RMomToWeb : LMomToWeb) = MomToWeb;
        (right ? RMomToWebTopPlate : LMomToWebTopPlate) = top;
        (right ? RMomToWebBotPlate : LMomToWebBotPlate) = bottom;
        (right ? RMomToWebBolts : LMomToWebBolts) = MomToWebBolts;
        MemberData& beam = right ? RBeam : LBeam;
        beam.ef = top.eb;
        beam.Gage = top.g;
        (right ? RMomToWebW1CJP : LMomToWebW1CJP) = MomToWebW1CJP;
        (right ? RMomToWebW2CJP : LMomToWebW2CJP) = MomToWebW2CJP;
        (right ? RMomToWebKeepWeldType : LMomToWebKeepWeldType) = MomToWebKeepWeldType;
    };
    if (LeftSideActive != 0) toSide(false);
    if (RightSideActive != 0) toSide(true);
}

} // namespace

void MomConToWebInOut(int16_t direction) {
    if (direction == 0)
        FillColumnWebPage();
    else
        StoreColumnWebPage();
}

std::array<int8_t, 29> ColumnWebBoxesOf(int16_t option, bool check, int16_t momentCode) {
    std::array<int8_t, 29> state;
    state.fill(-1);
    auto set = [&](std::initializer_list<int16_t> boxes, bool enabled) {
        for (int16_t i : boxes)
            state[static_cast<size_t>(i)] = enabled ? 1 : 0;
    };
    const bool noWebWeld = option == 2 || option == 5 || option == 8;
    // Step 1: the welds to the column.
    if (check) {
        set({3, 28}, true);
        set({13, 27}, !noWebWeld);
    }
    // Step 2: the stiffener opposite, in the configurations that have one.
    set({2, 23}, check && (option == 1 || option == 4));
    if (momentCode == 2) {
        // Step 3: flange plates, bolted (0..2) or welded (3..5) to the beam.
        set({12, 15}, false);
        if (option >= 0 && option <= 2) {
            set({6, 7, 8, 4, 5, 21, 20, 19, 22}, true);
            set({11, 1, 14, 16, 24, 26}, false);
            set({0, 9, 10, 25, 18, 17}, check);
        } else if (option >= 3 && option <= 5) {
            set({6, 7, 8, 9, 4, 5, 21, 20, 19, 18, 22}, false);
            set({1, 24}, true);
            set({10, 11, 14, 0, 25, 17, 16, 26}, check);
        }
    } else if (momentCode == 1) {
        // Step 4: the extension plates of a directly welded beam.
        set({12, 15}, check);
        set({0, 6, 7, 8, 9, 4, 5, 10, 11, 25, 21, 20, 19, 18, 22, 17, 16}, false);
        set({1, 24}, true);
    }
    return state;
}

void Attachments_MomContoWebOptions_Click(int16_t index) {
    const std::array<int8_t, 29> state = ColumnWebBoxesOf(index, CheckMode(), MomentCode);
    for (int16_t i = 0; i <= 28; ++i) {
        const int8_t s = state[static_cast<size_t>(i)];
        if (s >= 0) ColumnWebBox(i).SetEnabled(s == 1);
    }
}

void Attachments_Label1_Click() {
    platform::MsgBox(std::string("To change the number of rows of bolts") + '\r' +
                         "increase or decrease L by multiples of bolt spacing." + '\r' +
                         "(This works in Check Mode only.)",
                     platform::kOKOnly);
}

std::string ColumnWebPageRefusal() {
    // Labels by quantity: thicknesses 0-2, welds 3-5, eb 6, s 7, el 8, et 9,
    // g 10, a 11, L 12, b 13.
    return FirstUnusableCaption(
        ColumnWebBoxes(), Attachments().MomtoWebLabel,
        {{2, 0, false},   {23, 0, false},  {0, 1, false},  {25, 1, false},  {12, 2, false},
         {15, 2, false},  {3, 3, false},   {28, 3, false}, {13, 4, false},  {27, 4, false},
         {14, 5, false},  {26, 5, false},  {6, 6, false},  {21, 6, false},  {7, 7, false},
         {20, 7, false},  {8, 8, false},   {19, 8, false}, {9, 9, false},   {18, 9, false},
         {4, 10, false},  {22, 10, false}, {1, 11, false}, {24, 11, false}, {10, 12, false},
         {17, 12, false}, {11, 13, false}, {16, 13, false}});
}

void AttachColumnWebPage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.MomContoWebOptions.onClick = Attachments_MomContoWebOptions_Click;
        a.Label1.onClick = Attachments_Label1_Click;
    });
}
