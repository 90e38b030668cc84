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
    Enable(FlangeTeeBoxes(),
           {FlangeTeeField::FlangeBolts, FlangeTeeField::FlangeGage, FlangeTeeField::FlangeGage1,
            FlangeTeeField::FlangeRowSpacing, FlangeTeeField::FlangeBoltToStem,
            FlangeTeeField::FlangeEdge, FlangeTeeField::FlangeEdgeLong},
           false);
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
    // An HSS column takes no tee on the column side.
    a.TeeColSide(0).SetEnabled(!Hss());
    // With a bolted stem the bottom copy lands in TopTee, last.
    if (LeftSideActive != 0) LoadFlangeTeeSide(LTopTee, LBotTee, LTeeFlangeBolts, LTeeStemBolts);
    if (RightSideActive != 0) LoadFlangeTeeSide(RTopTee, RBotTee, RTeeFlangeBolts, RTeeStemBolts);
    // Only a welded stem has a bottom tee of its own.
    const bool bottomTee = !BoltedStem();
    for (int16_t i : {FlangeTeeField::BottomLengthAtFlange, FlangeTeeField::BottomLengthAtStemEnd,
                      FlangeTeeField::BottomStemWeld}) {
        FlangeTeeBox(i).SetVisible(bottomTee);
        a.TeeLabel(i).SetVisible(bottomTee);
    }
    a.TeeListLabel(3).SetVisible(bottomTee);
    a.TeeList(1).SetVisible(bottomTee);
    a.AttachmentMaterial(9).SetVisible(bottomTee);
    a.ElectrodeList(9).SetVisible(bottomTee);
    // Material.
    SelectMaterial(a.AttachmentMaterial(7), TopTee.Material);
    // What the mode opens.
    const bool check = DesignMode != "Design";
    a.TeeList(0).SetEnabled(check);
    a.TeeList(1).SetEnabled(check);
    Enable(FlangeTeeBoxes(),
           {FlangeTeeField::TopLengthAtFlange, FlangeTeeField::TopLengthAtStemEnd}, check);
    Enable(FlangeTeeBoxes(),
           {FlangeTeeField::BottomLengthAtFlange, FlangeTeeField::BottomLengthAtStemEnd,
            FlangeTeeField::TopStemWeld, FlangeTeeField::BottomStemWeld},
           check && !BoltedStem());
    a.ElectrodeList(7).SetEnabled(!BoltedStem());
    a.ElectrodeList(9).SetEnabled(!BoltedStem());
    // The rows on the stem are the design's in Design mode.
    FlangeTeeBox(FlangeTeeField::StemBoltRows).SetEnabled(DesignMode == "Check");
    // The bolt lay-out sketches and the tees of the lists.
    for (int16_t i = 0; i <= 4; ++i)
        if (TeeBoltOptionSelected(i)) ShowLayoutPicture(i);
    // A tee outside the list (none found) selects none.
    SelectEntry(a.TeeList(0), TopTee.TeeIndex - 1);
    SelectEntry(a.TeeList(1), BotTee.TeeIndex - 1);
    FlangeTeeBox(FlangeTeeField::FlangeBolts).SetText(TopTee.FlangeBoltText);
    FlangeTeeBox(FlangeTeeField::StemBolts).SetText(TopTee.StemBoltText);
    // The flange bolt lay-out.
    if (TopTee.FlangeBoltCount == 8) {
        a.TeeBoltOptions(1).SetValue(true);
        EmptyAndDisable(FlangeTeeBoxes(), {FlangeTeeField::FlangeGage1});
        FlangeTeeBox(FlangeTeeField::FlangeRowSpacing).SetEnabled(true);
        Show(FlangeTeeBox(FlangeTeeField::FlangeRowSpacing), TopTee.FlangeRowSpacing);
    } else if (TopTee.FlangeBoltCount == 16) {
        a.TeeBoltOptions(2).SetValue(true);
        Enable(FlangeTeeBoxes(), {FlangeTeeField::FlangeGage1, FlangeTeeField::FlangeRowSpacing},
               true);
        Show(FlangeTeeBox(FlangeTeeField::FlangeGage1), TopTee.FlangeGage1);
        Show(FlangeTeeBox(FlangeTeeField::FlangeRowSpacing), TopTee.FlangeRowSpacing);
    } else {
        a.TeeBoltOptions(0).SetValue(true);
        EmptyAndDisable(FlangeTeeBoxes(),
                        {FlangeTeeField::FlangeGage1, FlangeTeeField::FlangeRowSpacing});
    }
    // The stem's bolt lines.
    if (TopTee.StemBoltLines == 4) {
        a.TeeBoltOptions(4).SetValue(true);
        FlangeTeeBox(FlangeTeeField::StemGage1).SetEnabled(true);
        Show(FlangeTeeBox(FlangeTeeField::StemGage1), TopTee.StemGage1);
    } else {
        a.TeeBoltOptions(3).SetValue(true);
        EmptyAndDisable(FlangeTeeBoxes(), {FlangeTeeField::StemGage1});
    }
    // Gages, edges and rows; the weld boxes show the stored welds.
    Show(FlangeTeeBox(FlangeTeeField::FlangeGage), TopTee.FlangeGage);
    Show(FlangeTeeBox(FlangeTeeField::FlangeBoltToStem), TopTee.b);
    Show(FlangeTeeBox(FlangeTeeField::FlangeEdge), TopTee.FlangeEdge);
    Show(FlangeTeeBox(FlangeTeeField::StemBoltRows), TopTee.StemBoltRows);
    Show(FlangeTeeBox(FlangeTeeField::StemRowSpacing), TopTee.StemRowSpacing);
    Show(FlangeTeeBox(FlangeTeeField::StemGage), TopTee.StemGage);
    Show(FlangeTeeBox(FlangeTeeField::StemEndDistance), TopTee.StemEndDistance);
    Show(FlangeTeeBox(FlangeTeeField::StemEdge), TopTee.StemEdge);
    Show(FlangeTeeBox(FlangeTeeField::TopLengthAtFlange), TopTee.LengthAtFlange);
    Show(FlangeTeeBox(FlangeTeeField::TopLengthAtStemEnd), TopTee.LengthAtStemEnd);
    ShowWeld(FlangeTeeBox(FlangeTeeField::TopStemWeld), TopTee.StemWeld);
    Show(FlangeTeeBox(FlangeTeeField::BottomLengthAtFlange), BotTee.LengthAtFlange);
    Show(FlangeTeeBox(FlangeTeeField::BottomLengthAtStemEnd), BotTee.LengthAtStemEnd);
    ShowWeld(FlangeTeeBox(FlangeTeeField::BottomStemWeld), BotTee.StemWeld);
    if (Hss()) EnableColumnSide(false);
    // Empty bolt boxes get the current bolt.
    if (TopTee.StemBoltText.empty())
        FillEmptyBoltBox(FlangeTeeBox(FlangeTeeField::StemBolts), "Flange Tee Stem");
    if (TopTee.FlangeBoltText.empty())
        FillEmptyBoltBox(FlangeTeeBox(FlangeTeeField::FlangeBolts), "Flange Tee Flange");
    // Defaults.
    const MemberData* beam = LeftSideActive != 0 ? &LBeam : RightSideActive != 0 ? &RBeam : nullptr;
    const float c = beam ? beam->Gage : FiveInchN;
    const float t = beam ? beam->tf : YarimInchN;
    const float D = StdSpacing;
    float outer = D, gage = D;
    if (ConnectionTypeCode == kBeamToColumnFlange) {
        const float df = TeeFlangeBolts.Diameter;
        outer = 2.67f * df > (Column.BF - Column.Gage - RolledEdge(df)) / 2 ? 0.0f : 2.67f * df;
        gage = Column.Gage;
    }
    Show(FlangeTeeBox(FlangeTeeField::FlangeEdgeLong), TeeFlangeBolts.EdgeLong);
    auto fallback = [](int16_t i, const std::string& text) {
        if (FlangeTeeValue(i) == 0) FlangeTeeBox(i).SetText(text);
    };
    auto fallbackValue = [](int16_t i, float v) {
        if (FlangeTeeValue(i) == 0) Show(FlangeTeeBox(i), v);
    };
    fallback(FlangeTeeField::FlangeEdgeLong, StdEdgeDistanceText);
    fallbackValue(FlangeTeeField::FlangeGage1, outer);
    fallbackValue(FlangeTeeField::FlangeGage, gage);
    fallbackValue(FlangeTeeField::StemGage1, D);
    fallbackValue(FlangeTeeField::StemGage, c);
    fallback(FlangeTeeField::StemEndDistance, StdEdgeDistanceText);
    // The flange bolts stand clear of the beam flange by half an inch.
    fallbackValue(FlangeTeeField::FlangeBoltToStem, TeeFlangeBolts.Diameter + YarimInchN + t);
    fallback(FlangeTeeField::FlangeEdge, StdEdgeDistanceText);
    fallback(FlangeTeeField::FlangeRowSpacing, StdSpacingText);
    fallback(FlangeTeeField::StemRowSpacing, StdSpacingText);
    fallback(FlangeTeeField::StemEdge, StdEdgeDistanceText);
    // A weld size default: 3/16 in. (5 mm), shown as the box shows welds.
    for (int16_t i : {FlangeTeeField::TopStemWeld, FlangeTeeField::BottomStemWeld})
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
    // Both tees start from the page's tee.
    TopTee = FlangeTee;
    BotTee = FlangeTee;
    const bool bolted = BoltedStem();
    // The tees of the lists; a bolted stem takes the top one twice.
    SetTee(TopTee, a.TeeList(0));
    SetTee(BotTee, a.TeeList(bolted ? 0 : 1));
    // Material.
    platform::ComboBox& material = a.AttachmentMaterial(7);
    if (material.Text().empty()) material.SetText(DefaultPlateMaterial);
    StoreMaterial(material, TopTee.Material, TopTee.Fy, TopTee.Fu);
    StoreMaterial(material, BotTee.Material, BotTee.Fy, BotTee.Fu);
    // A tee on a hollow section is as wide as the face it sits on.
    if (Hss()) {
        const float face = Column.HSSWideFace != 0 ? Column.d : Column.BF;
        if (FlangeTeeValue(FlangeTeeField::TopLengthAtFlange) < face)
            Show(FlangeTeeBox(FlangeTeeField::TopLengthAtFlange), face);
    }
    // Lengths and stem welds.
    TopTee.LengthAtFlange = FlangeTeeValue(FlangeTeeField::TopLengthAtFlange);
    TopTee.LengthAtStemEnd = FlangeTeeValue(FlangeTeeField::TopLengthAtStemEnd);
    TopTee.StemWeld = Weld(FlangeTeeBox(FlangeTeeField::TopStemWeld));
    BotTee.LengthAtFlange = FlangeTeeValue(bolted ? 1 : 18);
    BotTee.LengthAtStemEnd = FlangeTeeValue(bolted ? 2 : 17);
    BotTee.StemWeld = Weld(FlangeTeeBox(bolted ? 11 : 16));
    // Bolts.
    TopTee.FlangeBoltText = FlangeTeeBox(FlangeTeeField::FlangeBolts).Text();
    TopTee.StemBoltText = FlangeTeeBox(FlangeTeeField::StemBolts).Text();
    if (TeeBoltOptionSelected(1)) {
        TopTee.FlangeBoltCount = 8;
        TopTee.FlangeRowSpacing = FlangeTeeValue(FlangeTeeField::FlangeRowSpacing);
    } else if (TeeBoltOptionSelected(2)) {
        TopTee.FlangeBoltCount = 16;
        TopTee.FlangeGage1 = FlangeTeeValue(FlangeTeeField::FlangeGage1);
        TopTee.FlangeRowSpacing = FlangeTeeValue(FlangeTeeField::FlangeRowSpacing);
    } else {
        TopTee.FlangeBoltCount = 4;
    }
    if (TeeBoltOptionSelected(4)) {
        TopTee.StemBoltLines = 4;
        TopTee.StemGage1 = FlangeTeeValue(FlangeTeeField::StemGage1);
    } else {
        TopTee.StemBoltLines = 2;
    }
    TopTee.FlangeGage = FlangeTeeValue(FlangeTeeField::FlangeGage);
    TopTee.b = FlangeTeeValue(FlangeTeeField::FlangeBoltToStem);
    TopTee.FlangeEdge = FlangeTeeValue(FlangeTeeField::FlangeEdge);
    TopTee.StemBoltRows = Count(FlangeTeeBox(FlangeTeeField::StemBoltRows));
    TopTee.StemRowSpacing = FlangeTeeValue(FlangeTeeField::StemRowSpacing);
    TopTee.StemGage = FlangeTeeValue(FlangeTeeField::StemGage);
    TopTee.StemEndDistance = FlangeTeeValue(FlangeTeeField::StemEndDistance);
    TopTee.StemEdge = FlangeTeeValue(FlangeTeeField::StemEdge);
    // Edges, and the tees into the records of the active side.
    TeeFlangeBolts.EdgeLong = FlangeTeeValue(FlangeTeeField::FlangeEdgeLong);
    TeeFlangeBolts.EdgeTrans = TopTee.FlangeEdge;
    TeeStemBolts.EdgeLong = TopTee.StemEndDistance;
    TeeStemBolts.EdgeTrans = TopTee.StemEdge;
    // With a bolted stem the side's bottom tee is its top tee.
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
        EmptyAndDisable(FlangeTeeBoxes(),
                        {FlangeTeeField::FlangeGage1, FlangeTeeField::FlangeRowSpacing});
        break;
    case 1:
        EmptyAndDisable(FlangeTeeBoxes(), {FlangeTeeField::FlangeGage1});
        FlangeTeeBox(FlangeTeeField::FlangeRowSpacing).SetEnabled(true);
        Show(FlangeTeeBox(FlangeTeeField::FlangeRowSpacing), FlangeTee.FlangeRowSpacing);
        break;
    case 2:
        Enable(FlangeTeeBoxes(), {FlangeTeeField::FlangeGage1, FlangeTeeField::FlangeRowSpacing},
               true);
        Show(FlangeTeeBox(FlangeTeeField::FlangeGage1), FlangeTee.FlangeGage1);
        Show(FlangeTeeBox(FlangeTeeField::FlangeRowSpacing), FlangeTee.FlangeRowSpacing);
        break;
    case 3:
        EmptyAndDisable(FlangeTeeBoxes(), {FlangeTeeField::StemGage1});
        break;
    default:
        FlangeTeeBox(FlangeTeeField::StemGage1).SetEnabled(true);
        Show(FlangeTeeBox(FlangeTeeField::StemGage1), FlangeTee.StemGage1);
        break;
    }
}

std::string FlangeTeePageRefusal() {
    // The stem's bolt rows first, then the other boxes in the page's order.
    return FirstUnusableCaption(
        FlangeTeeBoxes(), Attachments().TeeLabel,
        {{FlangeTeeField::StemBoltRows, FlangeTeeField::StemBoltRows, true},
         {FlangeTeeField::TopLengthAtFlange, FlangeTeeField::TopLengthAtFlange, false},
         {FlangeTeeField::TopLengthAtStemEnd, FlangeTeeField::TopLengthAtStemEnd, false},
         {FlangeTeeField::TopStemWeld, FlangeTeeField::TopStemWeld, false},
         {FlangeTeeField::BottomLengthAtFlange, FlangeTeeField::BottomLengthAtFlange, false},
         {FlangeTeeField::BottomLengthAtStemEnd, FlangeTeeField::BottomLengthAtStemEnd, false},
         {FlangeTeeField::BottomStemWeld, FlangeTeeField::BottomStemWeld, false},
         {FlangeTeeField::FlangeGage, FlangeTeeField::FlangeGage, false},
         {FlangeTeeField::FlangeGage1, FlangeTeeField::FlangeGage1, false},
         {FlangeTeeField::FlangeRowSpacing, FlangeTeeField::FlangeRowSpacing, false},
         {FlangeTeeField::FlangeBoltToStem, FlangeTeeField::FlangeBoltToStem, false},
         {FlangeTeeField::FlangeEdge, FlangeTeeField::FlangeEdge, false},
         {FlangeTeeField::FlangeEdgeLong, FlangeTeeField::FlangeEdgeLong, false},
         {FlangeTeeField::StemGage, FlangeTeeField::StemGage, false},
         {FlangeTeeField::StemGage1, FlangeTeeField::StemGage1, false},
         {FlangeTeeField::StemRowSpacing, FlangeTeeField::StemRowSpacing, false},
         {FlangeTeeField::StemEdge, FlangeTeeField::StemEdge, false},
         {FlangeTeeField::StemEndDistance, FlangeTeeField::StemEndDistance, false}});
}

void AttachFlangeTeePage() {
    windows::AttachCodeBehind<AttachmentsForm>(
        [](AttachmentsForm& a) { a.TeeBoltOptions.onClick = Attachments_TeeBoltOptions_Click; });
}
