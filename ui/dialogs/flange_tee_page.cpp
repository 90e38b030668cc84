#include "ui/dialogs/flange_tee_page.h"

#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "platform/shell/shell.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/flange_page_boxes.h"
#include "windows/attachments.h"
#include "windows/window.h"

namespace {

using namespace flange_pages;

Boxes& FlangeTeeBoxes() {
    return Attachments().TeeProp;
}

platform::TextBox& FlangeTeeBox(int16_t i) {
    return FlangeTeeBoxes()(i);
}

float FlangeTeeValue(int16_t i) {
    return Number(FlangeTeeBox(i));
}

bool TeeBoltOptionSelected(int16_t option) {
    return Attachments().TeeBoltOptions(option).Value() != 0;
}

using pages::Hss;

bool BoltedStem() {
    return FlangeTee.StemConnection == "Bolted";
}

const char* const kLayoutPictures[] = {"/Tee4.bmp", "/Tee8.bmp", "/Tee16.bmp", "/Teebs2.bmp",
                                       "/Teebs4.bmp"};

void ShowLayoutPicture(int16_t option) {
    platform::PictureBox& box = Attachments().TeeBoltLayout(option <= 2 ? 0 : 1);
    // A missing picture leaves the box blank.
    box.LoadPicture(platform::DataFolder() + kLayoutPictures[option]);
}

// The column-side lay-out's boxes follow their frame: no tee flange is
// bolted to the wall of a hollow section.
void EnableColumnSide(bool enabled) {
    AttachmentsForm& a = Attachments();
    a.TeeColSide(0).SetEnabled(enabled);
    if (enabled) return;
    Enable(FlangeTeeBoxes(), {3, 4, 0, 12, 9, 10, 19}, false);
    for (int16_t i = 0; i <= 2; ++i)
        a.TeeBoltOptions(i).SetEnabled(false);
}

void LoadFlangeTeeSide(const FlangeTeeData& top, const FlangeTeeData& bottom,
                       const BoltData& flange, const BoltData& stem) {
    TopTee = top;
    PageBottomTee() = bottom;
    TeeFlangeBolts = flange;
    TeeStemBolts = stem;
}

void FillFlangeTeePage() {
    AttachmentsForm& a = Attachments();
    pages::ShowListsOf(a.FlangeTee);
    // Step 1.
    a.TeeColSide(0).SetEnabled(!Hss());
    // Step 2: with a bolted stem the bottom copy lands in TopTee, last.
    if (LeftSideActive != 0) LoadFlangeTeeSide(LTopTee, LBotTee, LTeeFlangeBolts, LTeeStemBolts);
    if (RightSideActive != 0) LoadFlangeTeeSide(RTopTee, RBotTee, RTeeFlangeBolts, RTeeStemBolts);
    // Only a welded stem has a bottom tee of its own.
    const bool bottomTee = !BoltedStem();
    for (int16_t i : {18, 17, 16}) {
        FlangeTeeBox(i).SetVisible(bottomTee);
        a.TeeLabel(i).SetVisible(bottomTee);
    }
    a.TeeListLabel(3).SetVisible(bottomTee);
    a.TeeList(1).SetVisible(bottomTee);
    a.AttachmentMaterial(9).SetVisible(bottomTee);
    a.ElectrodeList(9).SetVisible(bottomTee);
    // Step 3.
    SelectMaterial(a.AttachmentMaterial(7), TopTee.Material);
    // Step 4: what the mode opens.
    const bool check = DesignMode != "Design";
    a.TeeList(0).SetEnabled(check);
    a.TeeList(1).SetEnabled(check);
    Enable(FlangeTeeBoxes(), {1, 2}, check);
    Enable(FlangeTeeBoxes(), {18, 17, 11, 16}, check && !BoltedStem());
    a.ElectrodeList(7).SetEnabled(!BoltedStem());
    a.ElectrodeList(9).SetEnabled(!BoltedStem());
    // The rows on the stem are the design's in Design mode.
    FlangeTeeBox(5).SetEnabled(DesignMode == "Check");
    // Step 5.
    for (int16_t i = 0; i <= 4; ++i)
        if (TeeBoltOptionSelected(i)) ShowLayoutPicture(i);
    // Step 6: a tee outside the list (none found) selects none.
    SelectEntry(a.TeeList(0), TopTee.TeeIndex - 1);
    SelectEntry(a.TeeList(1), BotTee.TeeIndex - 1);
    FlangeTeeBox(3).SetText(TopTee.FlangeBoltText);
    FlangeTeeBox(15).SetText(TopTee.StemBoltText);
    // Step 7: the flange bolt lay-out.
    if (TopTee.FlangeBoltCount == 8) {
        a.TeeBoltOptions(1).SetValue(true);
        EmptyAndDisable(FlangeTeeBoxes(), {0});
        FlangeTeeBox(12).SetEnabled(true);
        Show(FlangeTeeBox(12), TopTee.FlangeRowSpacing);
    } else if (TopTee.FlangeBoltCount == 16) {
        a.TeeBoltOptions(2).SetValue(true);
        Enable(FlangeTeeBoxes(), {0, 12}, true);
        Show(FlangeTeeBox(0), TopTee.FlangeGage1);
        Show(FlangeTeeBox(12), TopTee.FlangeRowSpacing);
    } else {
        a.TeeBoltOptions(0).SetValue(true);
        EmptyAndDisable(FlangeTeeBoxes(), {0, 12});
    }
    // Step 8: the stem's bolt lines.
    if (TopTee.StemBoltLines == 4) {
        a.TeeBoltOptions(4).SetValue(true);
        FlangeTeeBox(6).SetEnabled(true);
        Show(FlangeTeeBox(6), TopTee.StemGage1);
    } else {
        a.TeeBoltOptions(3).SetValue(true);
        EmptyAndDisable(FlangeTeeBoxes(), {6});
    }
    // Step 9; the weld boxes show the stored welds.
    Show(FlangeTeeBox(4), TopTee.FlangeGage);
    Show(FlangeTeeBox(9), TopTee.b);
    Show(FlangeTeeBox(10), TopTee.FlangeEdge);
    Show(FlangeTeeBox(5), TopTee.StemBoltRows);
    Show(FlangeTeeBox(13), TopTee.StemRowSpacing);
    Show(FlangeTeeBox(7), TopTee.StemGage);
    Show(FlangeTeeBox(8), TopTee.StemEndDistance);
    Show(FlangeTeeBox(14), TopTee.StemEdge);
    Show(FlangeTeeBox(1), TopTee.LengthAtFlange);
    Show(FlangeTeeBox(2), TopTee.LengthAtStemEnd);
    ShowWeld(FlangeTeeBox(11), TopTee.StemWeld);
    Show(FlangeTeeBox(18), BotTee.LengthAtFlange);
    Show(FlangeTeeBox(17), BotTee.LengthAtStemEnd);
    ShowWeld(FlangeTeeBox(16), BotTee.StemWeld);
    if (Hss()) EnableColumnSide(false);
    // Step 10: empty bolt boxes get the current bolt.
    if (TopTee.StemBoltText.empty()) FillEmptyBoltBox(FlangeTeeBox(15), "Flange Tee Stem");
    if (TopTee.FlangeBoltText.empty()) FillEmptyBoltBox(FlangeTeeBox(3), "Flange Tee Flange");
    // Step 11: defaults.
    const MemberData* beam = LeftSideActive != 0 ? &LBeam : RightSideActive != 0 ? &RBeam : nullptr;
    const float c = beam ? beam->Gage : FiveInchN;
    const float t = beam ? beam->tf : YarimInchN;
    const float D = StdSpacing;
    float outer = D, gage = D;
    if (ConnectionTypeCode == 0) {
        const float df = TeeFlangeBolts.Diameter;
        outer = 2.67f * df > (Column.BF - Column.Gage - RolledEdge(df)) / 2 ? 0.0f : 2.67f * df;
        gage = Column.Gage;
    }
    Show(FlangeTeeBox(19), TeeFlangeBolts.EdgeLong);
    auto fallback = [](int16_t i, const std::string& text) {
        if (FlangeTeeValue(i) == 0) FlangeTeeBox(i).SetText(text);
    };
    auto fallbackValue = [](int16_t i, float v) {
        if (FlangeTeeValue(i) == 0) Show(FlangeTeeBox(i), v);
    };
    fallback(19, StdEdgeDistanceText);
    fallbackValue(0, outer);
    fallbackValue(4, gage);
    fallbackValue(6, D);
    fallbackValue(7, c);
    fallback(8, StdEdgeDistanceText);
    // The flange bolts stand clear of the beam flange by half an inch.
    fallbackValue(9, TeeFlangeBolts.Diameter + YarimInchN + t);
    fallback(10, StdEdgeDistanceText);
    fallback(12, StdSpacingText);
    fallback(13, StdSpacingText);
    fallback(14, StdEdgeDistanceText);
    // A weld size default: 3/16 in. (5 mm), shown as the box shows welds.
    for (int16_t i : {11, 16})
        if (FlangeTeeValue(i) == 0)
            ShowWeldRoundedUp(FlangeTeeBox(i), FractionofinchN(3), kWeldSlack);
}

void SetTee(FlangeTeeData& tee, const platform::ComboBox& list) {
    // No selection keeps the record's tee.
    if (list.ListIndex() < 0) return;
    tee.TeeIndex = static_cast<int16_t>(list.ListIndex() + 1);
    tee.Name = list.Text();
}

void StoreFlangeTeePage() {
    AttachmentsForm& a = Attachments();
    // Step 1.
    TopTee = FlangeTee;
    BotTee = FlangeTee;
    const bool bolted = BoltedStem();
    // Step 2.
    SetTee(TopTee, a.TeeList(0));
    SetTee(BotTee, a.TeeList(bolted ? 0 : 1));
    // Step 3.
    platform::ComboBox& material = a.AttachmentMaterial(7);
    if (material.Text().empty()) material.SetText(DefaultPlateMaterial);
    StoreMaterial(material, TopTee.Material, TopTee.Fy, TopTee.Fu);
    StoreMaterial(material, BotTee.Material, BotTee.Fy, BotTee.Fu);
    // Step 4: a tee on a hollow section is as wide as the face it sits on.
    if (Hss()) {
        const float face = Column.HSSWideFace != 0 ? Column.d : Column.BF;
        if (FlangeTeeValue(1) < face) Show(FlangeTeeBox(1), face);
    }
    // Step 5.
    TopTee.LengthAtFlange = FlangeTeeValue(1);
    TopTee.LengthAtStemEnd = FlangeTeeValue(2);
    TopTee.StemWeld = Weld(FlangeTeeBox(11));
    BotTee.LengthAtFlange = FlangeTeeValue(bolted ? 1 : 18);
    BotTee.LengthAtStemEnd = FlangeTeeValue(bolted ? 2 : 17);
    BotTee.StemWeld = Weld(FlangeTeeBox(bolted ? 11 : 16));
    // Step 6.
    TopTee.FlangeBoltText = FlangeTeeBox(3).Text();
    TopTee.StemBoltText = FlangeTeeBox(15).Text();
    if (TeeBoltOptionSelected(1)) {
        TopTee.FlangeBoltCount = 8;
        TopTee.FlangeRowSpacing = FlangeTeeValue(12);
    } else if (TeeBoltOptionSelected(2)) {
        TopTee.FlangeBoltCount = 16;
        TopTee.FlangeGage1 = FlangeTeeValue(0);
        TopTee.FlangeRowSpacing = FlangeTeeValue(12);
    } else {
        TopTee.FlangeBoltCount = 4;
    }
    if (TeeBoltOptionSelected(4)) {
        TopTee.StemBoltLines = 4;
        TopTee.StemGage1 = FlangeTeeValue(6);
    } else {
        TopTee.StemBoltLines = 2;
    }
    TopTee.FlangeGage = FlangeTeeValue(4);
    TopTee.b = FlangeTeeValue(9);
    TopTee.FlangeEdge = FlangeTeeValue(10);
    TopTee.StemBoltRows = Count(FlangeTeeBox(5));
    TopTee.StemRowSpacing = FlangeTeeValue(13);
    TopTee.StemGage = FlangeTeeValue(7);
    TopTee.StemEndDistance = FlangeTeeValue(8);
    TopTee.StemEdge = FlangeTeeValue(14);
    // Step 7.
    TeeFlangeBolts.EdgeLong = FlangeTeeValue(19);
    TeeFlangeBolts.EdgeTrans = TopTee.FlangeEdge;
    TeeStemBolts.EdgeLong = TopTee.StemEndDistance;
    TeeStemBolts.EdgeTrans = TopTee.StemEdge;
    // Step 8: with a bolted stem the side's bottom tee is its top tee.
    const FlangeTeeData& bottom = PageBottomTee();
    if (LeftSideActive != 0) {
        LTopTee = TopTee;
        LBotTee = bottom;
        LTeeFlangeBolts = TeeFlangeBolts;
        LTeeStemBolts = TeeStemBolts;
    }
    if (RightSideActive != 0) {
        RTopTee = TopTee;
        RBotTee = bottom;
        RTeeFlangeBolts = TeeFlangeBolts;
        RTeeStemBolts = TeeStemBolts;
    }
}

} // namespace

FlangeTeeData& PageBottomTee() {
    return BoltedStem() ? TopTee : BotTee;
}

void MomentTeeInOut(int16_t direction) {
    if (direction == 0)
        FillFlangeTeePage();
    else
        StoreFlangeTeePage();
}

void Attachments_TeeBoltOptions_Click(int16_t index) {
    if (index < 0 || index > 4) return;
    ShowLayoutPicture(index);
    Attachments().TeeBoltOptions(index).SetValue(true);
    switch (index) {
    case 0:
        EmptyAndDisable(FlangeTeeBoxes(), {0, 12});
        break;
    case 1:
        EmptyAndDisable(FlangeTeeBoxes(), {0});
        FlangeTeeBox(12).SetEnabled(true);
        Show(FlangeTeeBox(12), FlangeTee.FlangeRowSpacing);
        break;
    case 2:
        Enable(FlangeTeeBoxes(), {0, 12}, true);
        Show(FlangeTeeBox(0), FlangeTee.FlangeGage1);
        Show(FlangeTeeBox(12), FlangeTee.FlangeRowSpacing);
        break;
    case 3:
        EmptyAndDisable(FlangeTeeBoxes(), {6});
        break;
    default:
        FlangeTeeBox(6).SetEnabled(true);
        Show(FlangeTeeBox(6), FlangeTee.StemGage1);
        break;
    }
}

std::string FlangeTeePageRefusal() {
    // The stem's bolt rows first, then the other boxes in the page's order.
    return FirstUnusableCaption(FlangeTeeBoxes(), Attachments().TeeLabel,
                                {{5, 5, true},
                                 {1, 1, false},
                                 {2, 2, false},
                                 {11, 11, false},
                                 {18, 18, false},
                                 {17, 17, false},
                                 {16, 16, false},
                                 {4, 4, false},
                                 {0, 0, false},
                                 {12, 12, false},
                                 {9, 9, false},
                                 {10, 10, false},
                                 {19, 19, false},
                                 {7, 7, false},
                                 {6, 6, false},
                                 {13, 13, false},
                                 {14, 14, false},
                                 {8, 8, false}});
}

void AttachFlangeTeePage() {
    windows::AttachCodeBehind<AttachmentsForm>(
        [](AttachmentsForm& a) { a.TeeBoltOptions.onClick = Attachments_TeeBoltOptions_Click; });
}
