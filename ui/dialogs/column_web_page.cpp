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
    ColumnWebBox(ColumnWebField::Bolts).SetText((right ? RMomToWeb : LMomToWeb).BoltText);
}

void FillColumnWebPage() {
    AttachmentsForm& a = Attachments();
    MomentToWebData& top = MomToWebTopPlate;
    MomentToWebData& bottom = MomToWebBotPlate;
    pages::ShowListsOf(a.MomContoWeb);
    // The configuration pictures; a missing picture leaves its box blank.
    a.MomentToWeb(0).LoadPicture(platform::DataFolder() + "/MomToWebPlates.bmp");
    a.MomentToWeb(1).LoadPicture(platform::DataFolder() + "/MomToWebDirect.bmp");
    // Check mode opens the boxes the design would size.
    if (CheckMode()) {
        Enable(ColumnWebBoxes(),
               {ColumnWebField::TopStiffenerThickness, ColumnWebField::TopPlateThickness,
                ColumnWebField::TopExtensionThickness, ColumnWebField::TopW1, ColumnWebField::TopW2,
                ColumnWebField::TopW3, ColumnWebField::BottomStiffenerThickness,
                ColumnWebField::BottomPlateThickness, ColumnWebField::BottomExtensionThickness,
                ColumnWebField::BottomW3},
               true);
        Enable(ColumnWebBoxes(), {ColumnWebField::BottomW1, ColumnWebField::BottomW2}, false);
        ColumnWebBox(ColumnWebField::BottomLength).SetEnabled(MomentCode == 2);
        if (MomToWeb.Configuration > 2) {
            Enable(ColumnWebBoxes(),
                   {ColumnWebField::BottomA, ColumnWebField::BottomLength, ColumnWebField::BottomB},
                   true);
        } else {
            for (int16_t i = 16; i <= 26; ++i)
                ColumnWebBox(i).SetEnabled(false);
        }
    }
    // The option selected at this moment.
    for (int16_t option : {0, 6, 3, 9})
        if (OptionSelected(option))
            Enable(
                ColumnWebBoxes(),
                {ColumnWebField::TopStiffenerThickness, ColumnWebField::BottomStiffenerThickness},
                false);
    for (int16_t option : {2, 8, 5})
        if (OptionSelected(option))
            Enable(ColumnWebBoxes(),
                   {ColumnWebField::TopW2, ColumnWebField::TopStiffenerThickness,
                    ColumnWebField::BottomW2, ColumnWebField::BottomStiffenerThickness},
                   false);
    // The side.
    if (RightSideActive != 0)
        LoadColumnWebSide(true);
    else if (LeftSideActive != 0)
        LoadColumnWebSide(false);
    // The weld type choice and the material.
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
    // Direct welding shows the stored a as well: the store takes box
    // 1 as the top a and as the beam's end offset.
    if (MomentCode == 1) {
        Show(ColumnWebBox(ColumnWebField::TopExtensionThickness), top.ExtensionThickness);
        Show(ColumnWebBox(ColumnWebField::BottomExtensionThickness), bottom.ExtensionThickness);
        ShowZeroDisabled({ColumnWebField::TopPlateThickness, ColumnWebField::TopW3,
                          ColumnWebField::BottomPlateThickness, ColumnWebField::BottomW3});
        Show(ColumnWebBox(ColumnWebField::TopA), top.a);
        Show(ColumnWebBox(ColumnWebField::BottomA), bottom.a);
    } else {
        Show(ColumnWebBox(ColumnWebField::TopPlateThickness), top.Thickness);
        ShowWeldUp(ColumnWebField::TopW3, top.w3);
        ShowZeroDisabled({ColumnWebField::TopExtensionThickness});
        Show(ColumnWebBox(ColumnWebField::TopB), top.b);
        Show(ColumnWebBox(ColumnWebField::TopA), top.a);
        Show(ColumnWebBox(ColumnWebField::BottomPlateThickness), bottom.Thickness);
        ShowWeldUp(ColumnWebField::BottomW3, bottom.w3);
        ShowZeroDisabled({ColumnWebField::BottomExtensionThickness});
        Show(ColumnWebBox(ColumnWebField::BottomB), bottom.b);
        Show(ColumnWebBox(ColumnWebField::BottomA), bottom.a);
        if (configuration > 2) {
            Show(ColumnWebBox(ColumnWebField::TopLength), top.StraightLength);
            Show(ColumnWebBox(ColumnWebField::BottomLength), bottom.StraightLength);
        } else {
            Show(ColumnWebBox(ColumnWebField::BottomPlateThickness), top.Thickness);
            Show(ColumnWebBox(ColumnWebField::TopLength), top.TotalLength);
            Show(ColumnWebBox(ColumnWebField::BottomLength), bottom.TotalLength);
        }
    }
    // In Design mode the design sizes these.
    if (DesignMode == "Design")
        Enable(ColumnWebBoxes(),
               {ColumnWebField::TopStiffenerThickness, ColumnWebField::TopPlateThickness,
                ColumnWebField::TopExtensionThickness, ColumnWebField::TopW1, ColumnWebField::TopW2,
                ColumnWebField::TopW3, ColumnWebField::BottomStiffenerThickness,
                ColumnWebField::BottomPlateThickness, ColumnWebField::BottomExtensionThickness,
                ColumnWebField::BottomW1, ColumnWebField::BottomW2, ColumnWebField::BottomW3},
               false);
    // The plates' thicknesses, welds, bolt spacings and edges.
    Show(ColumnWebBox(ColumnWebField::TopStiffenerThickness), top.StiffenerThickness);
    ShowWeldUp(ColumnWebField::TopW1, top.w1);
    ShowWeldUp(ColumnWebField::TopW2, top.w2);
    Show(ColumnWebBox(ColumnWebField::TopEb), top.eb);
    Show(ColumnWebBox(ColumnWebField::TopBoltSpacing), top.s);
    Show(ColumnWebBox(ColumnWebField::TopEdgeLong), top.el);
    Show(ColumnWebBox(ColumnWebField::TopEdgeTrans), top.et);
    Show(ColumnWebBox(ColumnWebField::TopGage), top.g);
    bottom.w1 = top.w1;
    bottom.w2 = top.w2;
    Show(ColumnWebBox(ColumnWebField::BottomStiffenerThickness), bottom.StiffenerThickness);
    ShowWeldUp(ColumnWebField::BottomW1, bottom.w1);
    ShowWeldUp(ColumnWebField::BottomW2, bottom.w2);
    Show(ColumnWebBox(ColumnWebField::BottomEb), bottom.eb);
    Show(ColumnWebBox(ColumnWebField::BottomBoltSpacing), bottom.s);
    Show(ColumnWebBox(ColumnWebField::BottomEdgeLong), bottom.el);
    Show(ColumnWebBox(ColumnWebField::BottomEdgeTrans), bottom.et);
    Show(ColumnWebBox(ColumnWebField::BottomGage), bottom.g);
    // An empty bolt box gets the current bolt.
    FillEmptyBoltBox(ColumnWebBox(ColumnWebField::Bolts), "MomenttoWeb");
    // Defaults.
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
    fallback({ColumnWebField::TopEb, ColumnWebField::BottomEb}, eb0);
    fallbackText({ColumnWebField::TopBoltSpacing, ColumnWebField::BottomBoltSpacing,
                  ColumnWebField::TopA, ColumnWebField::BottomA},
                 StdSpacingText);
    fallbackText({ColumnWebField::TopEdgeLong, ColumnWebField::TopEdgeTrans,
                  ColumnWebField::BottomEdgeLong, ColumnWebField::BottomEdgeTrans},
                 StdEdgeDistanceText);
    fallback({ColumnWebField::TopGage, ColumnWebField::BottomGage}, g0);
    fallback({ColumnWebField::TopStiffenerThickness, ColumnWebField::BottomStiffenerThickness},
             Beam.tf);
    fallbackWeld({ColumnWebField::TopW1, ColumnWebField::TopW2, ColumnWebField::BottomW1,
                  ColumnWebField::BottomW2});
    if (MomentCode == 1) {
        fallback({ColumnWebField::TopExtensionThickness, ColumnWebField::BottomExtensionThickness},
                 Beam.tf);
    } else {
        fallback({ColumnWebField::TopPlateThickness, ColumnWebField::BottomPlateThickness},
                 Beam.tf);
        fallbackWeld({ColumnWebField::TopW3, ColumnWebField::BottomW3});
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
    top.ExtensionThickness = ColumnWebValue(ColumnWebField::TopExtensionThickness);
    top.w1 = Weld(ColumnWebBox(ColumnWebField::TopW1));
    top.w2 = Weld(ColumnWebBox(ColumnWebField::TopW2));
    top.a = ColumnWebValue(ColumnWebField::TopA);
    MomToWeb.a = top.a;
    top.Thickness = 0;
    bottom.ExtensionThickness = ColumnWebValue(ColumnWebField::BottomExtensionThickness);
    bottom.w1 = Weld(ColumnWebBox(ColumnWebField::BottomW1));
    bottom.w2 = Weld(ColumnWebBox(ColumnWebField::BottomW2));
    bottom.a = ColumnWebValue(ColumnWebField::BottomA);
    bottom.Thickness = 0;
    bottom.w1 = top.w1;
    bottom.w2 = top.w2;
    Beam.EndOffset = top.a;
    top.eb = top.s = top.el = top.et = top.g = top.StraightLength = top.b = 0;
    top.BoltText.clear();
}

void StoreFlangePlates(MomentToWebData& top, MomentToWebData& bottom) {
    top.Thickness = ColumnWebValue(ColumnWebField::TopPlateThickness);
    top.w1 = Weld(ColumnWebBox(ColumnWebField::TopW1));
    top.w2 = Weld(ColumnWebBox(ColumnWebField::TopW2));
    top.w3 = Weld(ColumnWebBox(ColumnWebField::TopW3));
    top.eb = ColumnWebValue(ColumnWebField::TopEb);
    top.s = ColumnWebValue(ColumnWebField::TopBoltSpacing);
    top.el = ColumnWebValue(ColumnWebField::TopEdgeLong);
    top.et = ColumnWebValue(ColumnWebField::TopEdgeTrans);
    top.g = ColumnWebValue(ColumnWebField::TopGage);
    top.a = ColumnWebValue(ColumnWebField::TopA);
    MomToWeb.a = top.a;
    top.StraightLength = ColumnWebValue(ColumnWebField::TopLength);
    bottom.Thickness = ColumnWebValue(ColumnWebField::BottomPlateThickness);
    bottom.w1 = Weld(ColumnWebBox(ColumnWebField::BottomW1));
    bottom.w2 = Weld(ColumnWebBox(ColumnWebField::BottomW2));
    bottom.w3 = Weld(ColumnWebBox(ColumnWebField::BottomW3));
    bottom.eb = ColumnWebValue(ColumnWebField::BottomEb);
    bottom.s = ColumnWebValue(ColumnWebField::BottomBoltSpacing);
    bottom.el = ColumnWebValue(ColumnWebField::BottomEdgeLong);
    bottom.et = ColumnWebValue(ColumnWebField::BottomEdgeTrans);
    bottom.g = ColumnWebValue(ColumnWebField::BottomGage);
    bottom.a = ColumnWebValue(ColumnWebField::BottomA);
    bottom.StraightLength = ColumnWebValue(ColumnWebField::BottomLength);
    if (top.BoltRows < 2) top.BoltRows = 2;
    if (MomToWeb.Configuration > 2) {
        // Welded to the beam: the taper and the straight part.
        top.TotalLength = top.StraightLength + top.a;
        bottom.TotalLength = bottom.StraightLength + bottom.a;
    } else {
        // Bolted to the beam: one plate length, the top's, for both.
        top.TotalLength = ColumnWebValue(ColumnWebField::TopLength);
        ColumnWebBox(ColumnWebField::BottomLength)
            .SetText(ColumnWebBox(ColumnWebField::TopLength).Text());
        bottom.TotalLength = ColumnWebValue(ColumnWebField::BottomLength);
        bottom.Thickness = ColumnWebValue(ColumnWebField::TopPlateThickness);
        top.BoltRows = RowsForLength(top.TotalLength, top.BoltRows, MomToWebBolts.EdgeLong,
                                     MomToWebBolts.SpacingLong);
        MomToWeb = top;
    }
    top.b = ColumnWebValue(ColumnWebField::TopB);
    bottom.b = ColumnWebValue(ColumnWebField::BottomB);
    MomToWeb.BoltText = top.BoltText = bottom.BoltText = ColumnWebBox(ColumnWebField::Bolts).Text();
    MomToWebBolts = CurrentBolt;
    MomToWebBolts.EdgeTrans = top.et;
    MomToWebBolts.EdgeLong = top.el;
    MomToWebBolts.MemberEdgeTrans = top.eb;
    MomToWebBolts.SpacingLong = top.s;
    top.BoltLines = 2;
    top.ExtensionThickness = 0;
    Beam.EndOffset = Number(Attachments().BeamData(BeamField::Setback));
}

void StoreColumnWebPage() {
    AttachmentsForm& a = Attachments();
    MomentToWebData& top = MomToWebTopPlate;
    MomentToWebData& bottom = MomToWebBotPlate;
    // Material.
    for (MomentToWebData* r : {&MomToWeb, &top, &bottom})
        StoreMaterial(a.AttachmentMaterial(8), r->Material, r->Fy, r->Fu);
    // The welds to the column web.
    top.w3 = Weld(ColumnWebBox(ColumnWebField::TopW1));
    bottom.w3 = Weld(ColumnWebBox(ColumnWebField::BottomW1));
    // The chosen option of the carrier's family.
    const int16_t first = MomentCode == 1 ? 6 : 0;
    const int16_t last = MomentCode == 1 ? 10 : 5;
    for (int16_t i = first; i <= last; ++i)
        if (OptionSelected(i))
            MomToWeb.Configuration = top.Configuration = bottom.Configuration = i;
    // The plates of the carrier.
    if (MomentCode == 1)
        StoreDirectWelding(top, bottom);
    else if (MomentCode == 2)
        StoreFlangePlates(top, bottom);
    // Stiffener thickness and the weld types.
    top.StiffenerThickness = bottom.StiffenerThickness =
        ColumnWebValue(ColumnWebField::TopStiffenerThickness);
    MomToWebW1CJP = a.CJPorFillet(0).Value() != 0 ? -1 : 0;
    MomToWebW2CJP = a.CJPorFillet(3).Value() != 0 ? -1 : 0;
    MomToWebKeepWeldType = a.UserSelectionOfWeldType.Value() == platform::kChecked ? -1 : 0;
    const bool w1Chosen = a.CJPorFillet(0).Value() != 0 || a.CJPorFillet(1).Value() != 0;
    const bool w2Chosen = a.CJPorFillet(2).Value() != 0 || a.CJPorFillet(3).Value() != 0;
    if (!w1Chosen || !w2Chosen) MomToWebKeepWeldType = 0;
    // Into the records of the active side.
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
    // The welds to the column.
    if (check) {
        set({ColumnWebField::TopW1, ColumnWebField::BottomW1}, true);
        set({ColumnWebField::TopW2, ColumnWebField::BottomW2}, !noWebWeld);
    }
    // The stiffener opposite, in the configurations that have one.
    set({ColumnWebField::TopStiffenerThickness, ColumnWebField::BottomStiffenerThickness},
        check && (option == 1 || option == 4));
    if (momentCode == 2) {
        // Flange plates, bolted (0..2) or welded (3..5) to the beam.
        set({ColumnWebField::TopExtensionThickness, ColumnWebField::BottomExtensionThickness},
            false);
        if (option >= 0 && option <= 2) {
            set({ColumnWebField::TopEb, ColumnWebField::TopBoltSpacing, ColumnWebField::TopEdgeLong,
                 ColumnWebField::TopGage, ColumnWebField::Bolts, ColumnWebField::BottomEb,
                 ColumnWebField::BottomBoltSpacing, ColumnWebField::BottomEdgeLong,
                 ColumnWebField::BottomGage},
                true);
            set({ColumnWebField::TopB, ColumnWebField::TopA, ColumnWebField::TopW3,
                 ColumnWebField::BottomB, ColumnWebField::BottomA, ColumnWebField::BottomW3},
                false);
            set({ColumnWebField::TopPlateThickness, ColumnWebField::TopEdgeTrans,
                 ColumnWebField::TopLength, ColumnWebField::BottomPlateThickness,
                 ColumnWebField::BottomEdgeTrans, ColumnWebField::BottomLength},
                check);
        } else if (option >= 3 && option <= 5) {
            set({ColumnWebField::TopEb, ColumnWebField::TopBoltSpacing, ColumnWebField::TopEdgeLong,
                 ColumnWebField::TopEdgeTrans, ColumnWebField::TopGage, ColumnWebField::Bolts,
                 ColumnWebField::BottomEb, ColumnWebField::BottomBoltSpacing,
                 ColumnWebField::BottomEdgeLong, ColumnWebField::BottomEdgeTrans,
                 ColumnWebField::BottomGage},
                false);
            set({ColumnWebField::TopA, ColumnWebField::BottomA}, true);
            set({ColumnWebField::TopLength, ColumnWebField::TopB, ColumnWebField::TopW3,
                 ColumnWebField::TopPlateThickness, ColumnWebField::BottomPlateThickness,
                 ColumnWebField::BottomLength, ColumnWebField::BottomB, ColumnWebField::BottomW3},
                check);
        }
    } else if (momentCode == 1) {
        // The extension plates of a directly welded beam.
        set({ColumnWebField::TopExtensionThickness, ColumnWebField::BottomExtensionThickness},
            check);
        set({ColumnWebField::TopPlateThickness, ColumnWebField::TopEb,
             ColumnWebField::TopBoltSpacing, ColumnWebField::TopEdgeLong,
             ColumnWebField::TopEdgeTrans, ColumnWebField::TopGage, ColumnWebField::Bolts,
             ColumnWebField::TopLength, ColumnWebField::TopB, ColumnWebField::BottomPlateThickness,
             ColumnWebField::BottomEb, ColumnWebField::BottomBoltSpacing,
             ColumnWebField::BottomEdgeLong, ColumnWebField::BottomEdgeTrans,
             ColumnWebField::BottomGage, ColumnWebField::BottomLength, ColumnWebField::BottomB},
            false);
        set({ColumnWebField::TopA, ColumnWebField::BottomA}, true);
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
    // The labels caption quantities: a top and a bottom box share one.
    return FirstUnusableCaption(
        ColumnWebBoxes(), Attachments().MomtoWebLabel,
        {{ColumnWebField::TopStiffenerThickness, ColumnWebLabel::StiffenerThickness, false},
         {ColumnWebField::BottomStiffenerThickness, ColumnWebLabel::StiffenerThickness, false},
         {ColumnWebField::TopPlateThickness, ColumnWebLabel::PlateThickness, false},
         {ColumnWebField::BottomPlateThickness, ColumnWebLabel::PlateThickness, false},
         {ColumnWebField::TopExtensionThickness, ColumnWebLabel::ExtensionThickness, false},
         {ColumnWebField::BottomExtensionThickness, ColumnWebLabel::ExtensionThickness, false},
         {ColumnWebField::TopW1, ColumnWebLabel::W1, false},
         {ColumnWebField::BottomW1, ColumnWebLabel::W1, false},
         {ColumnWebField::TopW2, ColumnWebLabel::W2, false},
         {ColumnWebField::BottomW2, ColumnWebLabel::W2, false},
         {ColumnWebField::TopW3, ColumnWebLabel::W3, false},
         {ColumnWebField::BottomW3, ColumnWebLabel::W3, false},
         {ColumnWebField::TopEb, ColumnWebLabel::Eb, false},
         {ColumnWebField::BottomEb, ColumnWebLabel::Eb, false},
         {ColumnWebField::TopBoltSpacing, ColumnWebLabel::BoltSpacing, false},
         {ColumnWebField::BottomBoltSpacing, ColumnWebLabel::BoltSpacing, false},
         {ColumnWebField::TopEdgeLong, ColumnWebLabel::EdgeLong, false},
         {ColumnWebField::BottomEdgeLong, ColumnWebLabel::EdgeLong, false},
         {ColumnWebField::TopEdgeTrans, ColumnWebLabel::EdgeTrans, false},
         {ColumnWebField::BottomEdgeTrans, ColumnWebLabel::EdgeTrans, false},
         {ColumnWebField::TopGage, ColumnWebLabel::Gage, false},
         {ColumnWebField::BottomGage, ColumnWebLabel::Gage, false},
         {ColumnWebField::TopA, ColumnWebLabel::A, false},
         {ColumnWebField::BottomA, ColumnWebLabel::A, false},
         {ColumnWebField::TopLength, ColumnWebLabel::Length, false},
         {ColumnWebField::BottomLength, ColumnWebLabel::Length, false},
         {ColumnWebField::TopB, ColumnWebLabel::B, false},
         {ColumnWebField::BottomB, ColumnWebLabel::B, false}});
}

void AttachColumnWebPage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.MomContoWebOptions.onClick = Attachments_MomContoWebOptions_Click;
        a.Label1.onClick = Attachments_Label1_Click;
    });
}
