#include "ui/dialogs/column_splice_page.h"

#include "design/column_splice_binder.h"
#include "design/splice/splice_web_shear.h"
#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "ui/dialogs/column_splice_shared.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/window.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

void ReadBackColumnSplicePage();

namespace splice_page {

int16_t SpliceTypeIndex(const std::string& type) {
    for (int16_t i = 0; i < 4; ++i)
        if (type == kSpliceTypes[i]) return i;
    return -1;
}

platform::TextBox& Box(int16_t index) {
    return Attachments().ColumnSpliceProps(index);
}

float Number(int16_t index) {
    return pages::Number(Box(index));
}

float Weld(int16_t index) {
    return pages::Weld(Box(index));
}

bool OnlyCjp() {
    return ColSplice.UseSeismic != 0 && ColSplice.SMFraming != 0;
}

std::string NominalDepth(const std::string& name) {
    return name.substr(0, name.find('X'));
}

float RoundDownTo(float x, float n) {
    if (Units == "Metric") return std::floor(x + 1e-3f);
    return std::floor(x * n + 1e-4f) / n;
}

} // namespace splice_page

namespace {

using F = ColumnSpliceField;
using L = ColumnSpliceLabelId;
using splice_page::Box;
using splice_page::Number;

bool SpliceBolted(const std::string& word) {
    return word == "Bolted";
}

// A frame of the page with the boxes and labels that lie over it: the
// boxes sit on the page itself, so they follow the frame by hand.
struct SpliceGroup {
    platform::Control* frame;
    std::vector<int16_t> boxes;
    std::vector<int16_t> labels;
};

SpliceGroup RowsGroup() {
    return {&Attachments().SpliceBoltRowsFrame, {0, 1, 2, 3}, {0, 1, 2, 3}};
}
SpliceGroup GageGroup() {
    return {&Attachments().SpliceGageFrame, {4, 5, 6, 7}, {4, 5, 6, 7}};
}
SpliceGroup SpacingGroup() {
    return {&Attachments().SpliceSpacingFrame, {17, 18, 19, 29, 30}, {17, 18, 19, 29, 30}};
}
SpliceGroup PlateGroup() {
    return {&Attachments().SplicePlateFrame,
            {8, 9, 10, 11, 12, 13, 20, 27},
            {8, 9, 10, 27, L::PlateFlange, L::PlateWeb}};
}
SpliceGroup WeldGroup() {
    return {&Attachments().SpliceWeldFrame,
            {21, 22, 23, 24, 25, 26},
            {L::WeldUpper, L::WeldLower, L::WeldFlange, L::WeldWeb, L::WeldButt}};
}
SpliceGroup FillerGroup() {
    return {&Attachments().SpliceFillerFrame,
            {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42},
            {L::FillerUpperFlange, L::FillerUpperWeb, L::FillerLowerFlange, L::FillerLowerWeb,
             L::FillerThickness, L::FillerWidth, L::FillerLength}};
}
SpliceGroup ButtGroup() {
    return {&Attachments().ButtPlateFrame, {14, 15, 16}, {14, 15, 16}};
}
SpliceGroup ChannelGroup() {
    return {&Attachments().ChannelFrame, {}, {}};
}

void EnableGroup(const SpliceGroup& g, bool on) {
    AttachmentsForm& a = Attachments();
    g.frame->SetEnabled(on);
    for (int16_t b : g.boxes)
        a.ColumnSpliceProps(b).SetEnabled(on);
    for (int16_t l : g.labels)
        a.ColumnSpliceLabel(l).SetEnabled(on);
    if (g.frame == &a.ChannelFrame) a.ChannelList.SetEnabled(on);
}

void EnableBoxes(std::initializer_list<int16_t> boxes, bool on) {
    pages::Enable(Attachments().ColumnSpliceProps, boxes, on);
}

void EnableElectrode(bool on) {
    AttachmentsForm& a = Attachments();
    a.ElectrodeList(10).SetEnabled(on);
    a.ColumnSpliceLabel(L::Electrode).SetEnabled(on);
}

void EnableBoltBox(bool on) {
    AttachmentsForm& a = Attachments();
    a.ColumnSpliceProps(F::Bolts).SetEnabled(on);
    a.ColumnSpliceLabel(F::Bolts).SetEnabled(on);
}

void EnableWeldTypeFrames(bool flangeAndWeb, bool butt) {
    AttachmentsForm& a = Attachments();
    a.FlangeWeldFrame.SetEnabled(flangeAndWeb);
    a.WebWeldFrame.SetEnabled(flangeAndWeb);
    a.UpColButtWeldFrame.SetEnabled(butt);
    a.LowColButtWeldFrame.SetEnabled(butt);
}

// Both columns bolted need no fillet welds, both welded no bolts.
void BoltWeldRule() {
    const bool upper = SpliceBolted(ColSplice.UpperBoltedWelded);
    const bool lower = SpliceBolted(ColSplice.LowerBoltedWelded);
    if (upper && lower) {
        EnableElectrode(false);
        EnableGroup(WeldGroup(), false);
    } else if (!upper && !lower) {
        EnableBoltBox(false);
        for (const SpliceGroup& g : {RowsGroup(), GageGroup(), SpacingGroup()})
            EnableGroup(g, false);
    }
}

// Every box and label enabled, then what the splice type leaves out (the
// numbers are the page's box indexes, ColumnSpliceField).
void EnableBySpliceType(const std::string& type) {
    AttachmentsForm& a = Attachments();
    for (platform::TextBox* box : a.ColumnSpliceProps.Elements())
        box->SetEnabled(true);
    for (platform::Label* label : a.ColumnSpliceLabel.Elements())
        label->SetEnabled(true);
    for (const SpliceGroup& g : {RowsGroup(), GageGroup(), SpacingGroup(), PlateGroup(),
                                 WeldGroup(), FillerGroup(), ButtGroup(), ChannelGroup()})
        g.frame->SetEnabled(true);
    a.ChannelList.SetEnabled(true);
    a.AttachmentMaterial(10).SetEnabled(true);
    a.ColumnSpliceLabel(L::Material).SetEnabled(true);
    EnableElectrode(true);
    EnableWeldTypeFrames(true, true);
    BoltWeldRule();
    if (type == "Butt Plate") {
        EnableElectrode(true);
        EnableGroup(WeldGroup(), true);
        EnableBoltBox(false);
        EnableGroup(ChannelGroup(), false);
        for (const SpliceGroup& g :
             {RowsGroup(), GageGroup(), SpacingGroup(), PlateGroup(), FillerGroup()})
            EnableGroup(g, false);
        EnableWeldTypeFrames(false, true);
        EnableBoxes({21, 22, 23, 24}, false);
        return;
    }
    EnableGroup(ButtGroup(), false);
    EnableBoxes({25, 26}, false);
    if (type == "Directly Welded") {
        EnableWeldTypeFrames(true, false);
        EnableBoxes({0, 1, 4, 5, 29, 8, 9, 10, 27, 21, 22, 31, 35, 39, 40, 41, 42}, false);
        return;
    }
    EnableWeldTypeFrames(false, false);
    EnableGroup(ChannelGroup(), false);
    if (type == "Flange Plates")
        EnableBoxes({2, 3, 6, 7, 30, 11, 12, 13, 20, 23, 24, 32, 33, 34, 36, 37, 38}, false);
}

// The plate length on a bolted column from its rows, spacing and edges;
// a welded column keeps the stored length.
float LengthOnColumn(bool bolted, int16_t rowsBox, float stored) {
    if (!bolted) return stored;
    return Number(F::EdgeOnColumn) + Number(F::Spacing) * (Number(rowsBox) - 1) +
           Number(F::EdgeOnPlate);
}

const ShapeData& SpliceChannelAt(int16_t index) {
    const int16_t i = index >= 0 && index <= nChannels ? index : 0;
    return Channel[static_cast<size_t>(i)];
}

// The flange plate's room between the flange fillet welds of a welded
// column; an unwelded column leaves the width as typed.
void LimitFlangePlateWidth() {
    const float typed = Number(F::FlangeWidth);
    struct Side {
        bool welded;
        const MemberData& column;
        const MemberData& other;
        float weld;
    };
    const Side sides[] = {{ColSplice.UpperBoltedWelded == "Welded", TColumn, BColumn,
                           splice_page::Weld(F::WeldUpperFlange)},
                          {ColSplice.LowerBoltedWelded == "Welded", BColumn, TColumn,
                           splice_page::Weld(F::WeldLowerFlange)}};
    float limit = typed;
    bool anyWelded = false;
    for (const Side& s : sides) {
        if (!s.welded) continue;
        anyWelded = true;
        float w = s.column.BF - 2 * s.weld - FractionofinchN(2);
        const float deeper = s.column.d - s.other.d;
        if (deeper <= YarimInchN) w -= deeper / 2;
        limit = Min(limit, w);
    }
    // A width typed against bolted columns is the user's to keep.
    if (!anyWelded) return;
    limit = splice_page::RoundDownTo(limit, 4);
    if (typed > limit) pages::Show(Box(F::FlangeWidth), limit);
}

// What the refusal of the page's OK calls a box: its frame and the labels
// of its row and column.
std::string ColumnSpliceBoxName(int16_t box) {
    AttachmentsForm& a = Attachments();
    auto caption = [&](int16_t label) { return a.ColumnSpliceLabel(label).Caption(); };
    // A frame's caption may end in a colon once its unit is rewritten.
    auto named = [](const platform::Control& frame, const std::string& rest) {
        std::string head = frame.Caption();
        while (!head.empty() && (head.back() == ':' || head.back() == ' '))
            head.pop_back();
        return head + " " + rest;
    };
    if (box >= F::GageUpperFlange && box <= F::GageLowerWeb)
        return named(a.SpliceGageFrame, caption(box));
    switch (box) {
    case F::WebLengthLower:
        return named(a.SplicePlateFrame, "Web " + caption(F::FlangeLengthLower));
    case F::WebWidth:
        return named(a.SplicePlateFrame, "Web " + caption(F::FlangeWidth));
    case F::WebThickness:
        return named(a.SplicePlateFrame, "Web " + caption(F::FlangeThickness));
    case F::WebLengthUpper:
        return named(a.SplicePlateFrame, "Web " + caption(F::FlangeLengthUpper));
    case F::FlangeLengthLower:
    case F::FlangeWidth:
    case F::FlangeThickness:
    case F::FlangeLengthUpper:
        return named(a.SplicePlateFrame, "Flange " + caption(box));
    case F::ButtLength:
    case F::ButtWidth:
    case F::ButtThickness:
        return named(a.ButtPlateFrame, caption(box));
    default:
        break;
    }
    if (box >= F::WeldUpperFlange && box <= F::ButtWeldLower) {
        const int16_t row = box % 2 == 1 ? L::WeldUpper : L::WeldLower;
        const int16_t column = box <= 22 ? L::WeldFlange : box <= 24 ? L::WeldWeb : L::WeldButt;
        return named(a.SpliceWeldFrame, caption(row) + " " + caption(column));
    }
    struct Filler {
        int16_t box, row, column;
    };
    const Filler fillers[] = {{F::FillerThickUpperFlange, L::FillerUpperFlange, L::FillerThickness},
                              {F::FillerWidthUpperFlange, L::FillerUpperFlange, L::FillerWidth},
                              {F::FillerLengthUpperFlange, L::FillerUpperFlange, L::FillerLength},
                              {F::FillerThickUpperWeb, L::FillerUpperWeb, L::FillerThickness},
                              {F::FillerWidthUpperWeb, L::FillerUpperWeb, L::FillerWidth},
                              {F::FillerLengthUpperWeb, L::FillerUpperWeb, L::FillerLength},
                              {F::FillerThickLowerFlange, L::FillerLowerFlange, L::FillerThickness},
                              {F::FillerWidthLowerFlange, L::FillerLowerFlange, L::FillerWidth},
                              {F::FillerLengthLowerFlange, L::FillerLowerFlange, L::FillerLength},
                              {F::FillerThickLowerWeb, L::FillerLowerWeb, L::FillerThickness},
                              {F::FillerWidthLowerWeb, L::FillerLowerWeb, L::FillerWidth},
                              {F::FillerLengthLowerWeb, L::FillerLowerWeb, L::FillerLength}};
    for (const Filler& f : fillers)
        if (f.box == box)
            return named(a.SpliceFillerFrame, caption(f.row) + " " + caption(f.column));
    return caption(box);
}

bool SpliceBoxIsAnyOf(int16_t index, std::initializer_list<int16_t> boxes) {
    return std::find(boxes.begin(), boxes.end(), index) != boxes.end();
}

// --- Fill ---------------------------------------------------------------

void SelectSpliceType() {
    ConnectionOptionsForm& d = ConnectionOptions();
    std::string& type = ColSplice.SpliceType;
    // The shear of the loads as they stand, not of the last design: the
    // kind the page settles is the kind this run designs and reports, and
    // a shear since removed does not keep the web plates.
    ColSplice.DesignShear = SpliceWebShearOf(ColSplice);
    if (ColSplice.DesignShear > 0 && type == "Flange Plates") {
        SpliceKindReplaced = type;
        type = "Flange And Web Plates";
        d.BasicTypes(0).SetEnabled(false);
    } else {
        d.BasicTypes(0).SetEnabled(true);
    }
    int16_t index = splice_page::SpliceTypeIndex(type);
    if (index < 0) {
        index = 0;
        type = "Flange Plates";
    }
    d.BasicTypes(index).SetValue(true);
}

void ShowJoinWords() {
    auto& boxes = ConnectionOptions().FlangePlatesBoltedorWelded;
    auto pair = [&](std::string& word, int16_t first, const char* second) {
        const bool other = word == second;
        boxes(first).SetValue(!other);
        boxes(static_cast<int16_t>(first + 1)).SetValue(other);
        if (!other) word = first == 4 ? "Temporary" : "Bolted";
    };
    pair(ColSplice.UpperBoltedWelded, 0, "Welded");
    pair(ColSplice.LowerBoltedWelded, 2, "Welded");
    pair(ColSplice.ChannelUse, 4, "Permenant");
}

// The splice's bolt as the bolt selection holds it, into the record and its
// text, for a page that shows none yet.
void TakeSelectedBolt() {
    BoltComponent = "Column Splice";
    BoltsOK();
    DeactivateBolts();
    ColSpliceBolts = CurrentBolt;
    ColSplice.BoltText = BoltBoxText() + BoltClassText();
}

void ShowSpacingAndEdges(bool upper, bool lower) {
    ColSpliceData& s = ColSplice;
    if (!upper && !lower) {
        for (int16_t b : {F::Spacing, F::EdgeOnColumn, F::EdgeOnPlate})
            Box(b).SetText("");
    } else if (!upper) {
        s.SpacingLCFl = max(s.SpacingLCFl, StdSpacing);
        s.VertEdgeLC = max(s.VertEdgeLC, TwoInchN);
        s.VertEdgeBotPLFl = max(s.VertEdgeBotPLFl, TwoInchN);
        pages::Show(Box(F::Spacing), s.SpacingLCFl);
        pages::Show(Box(F::EdgeOnColumn), s.VertEdgeLC);
        pages::Show(Box(F::EdgeOnPlate), s.VertEdgeBotPLFl);
        pages::Show(Box(F::HorizEdgeFlange), s.HorizEdgeFlPLLC);
        pages::Show(Box(F::HorizEdgeWeb), s.HorizEdgeWPLLC);
        s.SpacingLCW = s.SpacingLCFl;
        s.VertEdgeBotPLW = s.VertEdgeBotPLFl;
    } else {
        s.SpacingUCFl = max(s.SpacingUCFl, StdSpacing);
        pages::Show(Box(F::Spacing), s.SpacingUCFl);
        pages::Show(Box(F::EdgeOnColumn), s.VertEdgeUC);
        pages::Show(Box(F::EdgeOnPlate), s.VertEdgeTopPLFl);
        pages::Show(Box(F::HorizEdgeFlange),
                    lower ? Min(s.HorizEdgeFlPLUC, s.HorizEdgeFlPLLC) : s.HorizEdgeFlPLUC);
        pages::Show(Box(F::HorizEdgeWeb),
                    lower ? Min(s.HorizEdgeWPLUC, s.HorizEdgeWPLLC) : s.HorizEdgeWPLUC);
        s.SpacingUCW = s.SpacingUCFl;
        s.VertEdgeTopPLW = s.VertEdgeTopPLFl;
    }
    if (Number(F::HorizEdgeWeb) == 0) Box(F::HorizEdgeWeb).SetText(StdEdgeDistanceText);
}

// A weld type of a directly welded splice: "PJP" only where partial
// penetration is allowed and stored; an unknown type is stored as "CJP".
void ShowPenetrationType(platform::ControlArray<platform::OptionButton>& options,
                         std::string& type) {
    if (splice_page::OnlyCjp() || type == "CJP") {
        options(1).SetValue(true);
    } else if (type == "PJP") {
        options(2).SetValue(true);
    } else {
        options(1).SetValue(true);
        type = "CJP";
    }
}

// A butt plate weld: "Fillet" as stored, otherwise a penetration weld; an
// unknown type shows as the "CJP" it is stored as, so that the read-back
// keeps what the record holds.
void ShowButtWeldType(platform::ControlArray<platform::OptionButton>& options, std::string& type) {
    if (type == "Fillet") {
        options(0).SetValue(true);
    } else if (splice_page::OnlyCjp() || type == "CJP") {
        options(1).SetValue(true);
    } else if (type == "PJP") {
        options(2).SetValue(true);
    } else {
        options(1).SetValue(true);
        type = "CJP";
    }
}

void ShowWeldTypes() {
    AttachmentsForm& a = Attachments();
    ColSpliceData& s = ColSplice;
    ShowPenetrationType(a.FlangeWeldOption, s.DWFlangeWeldType);
    ShowPenetrationType(a.WebWeldOption, s.DWWebWeldType);
    ShowButtWeldType(a.UpColButtWeldOption, s.UCButtWeldType);
    ShowButtWeldType(a.LowColButtWeldOption, s.LCButtWeldType);
}

void ShowFillers() {
    const ColSpliceData& s = ColSplice;
    const std::pair<int16_t, float> fillers[] = {{F::FillerThickUpperFlange, s.FillerThickUCFl},
                                                 {F::FillerWidthUpperFlange, s.FillerWidthUCFl},
                                                 {F::FillerLengthUpperFlange, s.FillerLengthUCFl},
                                                 {F::FillerThickUpperWeb, s.FillerThickUCW},
                                                 {F::FillerWidthUpperWeb, s.FillerWidthUCW},
                                                 {F::FillerLengthUpperWeb, s.FillerLengthUCW},
                                                 {F::FillerThickLowerFlange, s.FillerThickLCFl},
                                                 {F::FillerWidthLowerFlange, s.FillerWidthLCFl},
                                                 {F::FillerLengthLowerFlange, s.FillerLengthLCFl},
                                                 {F::FillerThickLowerWeb, s.FillerThickLCW},
                                                 {F::FillerWidthLowerWeb, s.FillerWidthLCW},
                                                 {F::FillerLengthLowerWeb, s.FillerLengthLCW}};
    for (const auto& [box, value] : fillers)
        pages::Show(Box(box), value);
}

void ShowWebPart() {
    const ColSpliceData& s = ColSplice;
    pages::Show(Box(F::WebLengthLower), s.WPLBotLength);
    pages::Show(Box(F::WebLengthUpper), s.WPLTopLength);
    pages::Show(Box(F::WebWidth), s.WPLWidth);
    pages::Show(Box(F::WebThickness), s.WPLThickness);
}

void ShowPartsOfType() {
    AttachmentsForm& a = Attachments();
    ColSpliceData& s = ColSplice;
    if (s.SpliceType == "Butt Plate") {
        pages::ShowWeld(Box(F::ButtWeldUpper), s.UCButtWeldSize);
        pages::ShowWeld(Box(F::ButtWeldLower), s.LCButtWeldSize);
        if (s.ButtPLLength != 0)
            pages::Show(Box(F::ButtLength), s.ButtPLLength);
        else
            Box(F::ButtLength)
                .SetText(" " + PlainNumberText(
                                   ConvertInteger(StdSpacing + max(TColumn.d, BColumn.d), 8)));
        pages::Show(Box(F::ButtWidth),
                    s.ButtPLWidth != 0
                        ? s.ButtPLWidth
                        : ConvertInteger(StdSpacing + max(TColumn.BF, BColumn.BF), 8));
        pages::Show(Box(F::ButtThickness), s.ButtPLThickness);
    } else if (s.SpliceType == "Directly Welded") {
        pages::ShowWeld(Box(F::WeldUpperFlange), s.DWFlangeWeldSize);
        pages::ShowWeld(Box(F::WeldUpperWeb), s.DWWebWeldSize);
        if (s.ChannelIndex < 0 || s.ChannelIndex > nChannels) s.ChannelIndex = 0;
        if (s.ChannelIndex < a.ChannelList.ListCount()) a.ChannelList.SetListIndex(s.ChannelIndex);
        ShowWebPart();
    } else {
        pages::Show(Box(F::FlangeLengthLower), s.FlPLBotLength);
        pages::Show(Box(F::FlangeLengthUpper), s.FlPLTopLength);
        pages::Show(Box(F::FlangeWidth), s.FlPLWidth);
        pages::Show(Box(F::FlangeThickness), s.FlPLThickness);
        ShowWebPart();
    }
}

void FillColumnSplicePage() {
    AttachmentsForm& a = Attachments();
    ColSpliceData& s = ColSplice;
    pages::ShowListsOf(a.ColumnSpliceFrame);
    // Partial penetration only outside seismic moment frames.
    for (auto* options : {&a.FlangeWeldOption, &a.WebWeldOption})
        (*options)(2).SetEnabled(!splice_page::OnlyCjp());
    for (auto* options : {&a.UpColButtWeldOption, &a.LowColButtWeldOption})
        (*options)(2).SetEnabled(!splice_page::OnlyCjp());
    splice_page::fillingPage = true;
    SelectSpliceType();
    splice_page::fillingPage = false;
    ShowJoinWords();
    const bool upper = SpliceBolted(s.UpperBoltedWelded);
    const bool lower = SpliceBolted(s.LowerBoltedWelded);
    EnableBySpliceType(s.SpliceType);
    // Rows and gages.
    for (int16_t* rows : {&s.BoltRowsUCFl, &s.BoltRowsLCFl, &s.BoltRowsUCW, &s.BoltRowsLCW})
        *rows = std::max<int16_t>(*rows, 2);
    const int16_t rows[] = {s.BoltRowsUCFl, s.BoltRowsLCFl, s.BoltRowsUCW, s.BoltRowsLCW};
    const float gages[] = {s.GageUCFl, s.GageLCFl, s.GageUCW, s.GageLCW};
    for (int16_t i = 0; i < 4; ++i) {
        pages::Show(Box(i), rows[i]);
        pages::Show(Box(static_cast<int16_t>(i + 4)), gages[i]);
    }
    // Only a splice that holds no bolt of its own takes the selection's: an
    // opened joint's page shows an empty box until it is filled below, and
    // its bolt is the one the file holds.
    if ((upper || lower) && (ColSpliceBolts.Diameter == 0 || TrimRight(s.BoltText).empty()))
        TakeSelectedBolt();
    ShowSpacingAndEdges(upper, lower);
    // Fillet welds of a welded column.
    if (s.UpperBoltedWelded == "Welded") {
        pages::ShowWeld(Box(F::WeldUpperFlange), s.WeldSizeUCFl);
        pages::ShowWeld(Box(F::WeldUpperWeb), s.WeldSizeUCW);
    } else {
        Box(F::WeldUpperFlange).SetText("");
        Box(F::WeldUpperWeb).SetText("");
    }
    if (s.LowerBoltedWelded == "Welded") {
        pages::ShowWeld(Box(F::WeldLowerFlange), s.WeldSizeLCFl);
        pages::ShowWeld(Box(F::WeldLowerWeb), s.WeldSizeLCW);
    } else {
        Box(F::WeldLowerFlange).SetText("");
        Box(F::WeldLowerWeb).SetText("");
    }
    ShowWeldTypes();
    a.NumCh(s.nNumChannels == 2 ? 1 : 0).SetValue(true);
    for (int16_t b = F::FlangeLengthLower; b <= F::ButtThickness; ++b)
        Box(b).SetText("");
    ShowFillers();
    ShowPartsOfType();
    Box(F::Bolts).SetText(upper || lower ? s.BoltText : std::string());
    if (s.Material.empty()) s.Material = DefaultPlateMaterial;
    pages::SelectMaterial(a.AttachmentMaterial(10), s.Material);
}

} // namespace

void ColumnSplicePageInOut(int16_t& direction) {
    if (direction == 0)
        FillColumnSplicePage();
    else
        ReadBackColumnSplicePage();
}

void Attachments_ColumnSpliceProps_Change(int16_t index) {
    const ColSpliceData& s = ColSplice;
    const bool upper = SpliceBolted(s.UpperBoltedWelded);
    const bool lower = SpliceBolted(s.LowerBoltedWelded);
    if (SpliceBoxIsAnyOf(index, {0, 1, 17, 18, 19})) {
        pages::Show(Box(F::FlangeLengthLower),
                    LengthOnColumn(lower, F::RowsLowerFlange, s.FlPLBotLength));
        pages::Show(Box(F::FlangeLengthUpper),
                    LengthOnColumn(upper, F::RowsUpperFlange, s.FlPLTopLength));
    }
    if (SpliceBoxIsAnyOf(index, {2, 3, 17, 18, 19})) {
        pages::Show(Box(F::WebLengthLower), LengthOnColumn(lower, F::RowsLowerWeb, s.WPLBotLength));
        pages::Show(Box(F::WebLengthUpper), LengthOnColumn(upper, F::RowsUpperWeb, s.WPLTopLength));
    }
    if (SpliceBoxIsAnyOf(index, {4, 5, 29}))
        pages::Show(Box(F::FlangeWidth),
                    2 * Number(F::HorizEdgeFlange) +
                        max(Number(F::GageUpperFlange), Number(F::GageLowerFlange)));
    if (SpliceBoxIsAnyOf(index, {6, 7, 30})) {
        if (s.SpliceType == "Directly Welded")
            pages::Show(Box(F::WebWidth), SpliceChannelAt(s.ChannelIndex).d);
        else
            pages::Show(Box(F::WebWidth),
                        2 * Number(F::HorizEdgeWeb) +
                            max(Number(F::GageUpperWeb), Number(F::GageLowerWeb)));
    }
    if (index == F::FlangeWidth) LimitFlangePlateWidth();
}

void Attachments_ChannelList_Change() {
    const int16_t at = Attachments().ChannelList.ListIndex();
    if (at < 0) return;
    const ShapeData& c = SpliceChannelAt(at);
    pages::Show(Box(F::WebWidth), c.d);
    pages::Show(Box(F::WebThickness), c.tw);
}

std::string ColumnSplicePageRefusal() {
    // Every box of the page but the rows holds a length, a width, a
    // spacing, an edge distance or a weld size; rows below 2 are stored as
    // 2, so only the sizes can be refused for being negative. No box may
    // hold what no Single holds, rows included.
    // The rows, gages, spacing and edge distances come first: the plate
    // lengths and widths are made from them as they are typed, so a refused
    // spacing is named as itself, not as the length it made negative.
    AttachmentsForm& a = Attachments();
    const auto refused = [&a](int16_t b) {
        const platform::TextBox& box = a.ColumnSpliceProps(b);
        return box.Enabled() &&
               (pages::HoldsNoSingle(box) || (b >= F::GageUpperFlange && pages::Number(box) < 0));
    };
    constexpr int16_t typed[] = {F::RowsUpperFlange, F::RowsLowerFlange, F::RowsUpperWeb,
                                 F::RowsLowerWeb,    F::GageUpperFlange, F::GageLowerFlange,
                                 F::GageUpperWeb,    F::GageLowerWeb,    F::Spacing,
                                 F::EdgeOnColumn,    F::EdgeOnPlate,     F::HorizEdgeFlange,
                                 F::HorizEdgeWeb};
    for (int16_t b : typed)
        if (refused(b)) return ColumnSpliceBoxName(b);
    for (int16_t b = F::RowsUpperFlange; b <= F::FillerWidthLowerFlange; ++b)
        if (b != F::Bolts && refused(b)) return ColumnSpliceBoxName(b);
    // Each number may fit while what the read-back makes of them (a sum, a
    // doubled or rounded size) does not.
    const int16_t overflowing = splice_page::BoxTheRecordCannotHold();
    if (overflowing >= 0) return ColumnSpliceBoxName(overflowing);
    return {};
}

void AttachColumnSplicePage() {
    ColumnSpliceInOutHook = ColumnSplicePageInOut;
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.ColumnSpliceProps.onChange = Attachments_ColumnSpliceProps_Change;
        a.ChannelList.onClick = Attachments_ChannelList_Change;
        a.ChannelList.onChange = Attachments_ChannelList_Change;
    });
    windows::AttachCodeBehind<ConnectionOptionsForm>([](ConnectionOptionsForm& d) {
        d.BasicTypes.onClick = ConnectionOptions_BasicTypes_Click;
        d.FlangePlatesBoltedorWelded.onClick = ConnectionOptions_FlangePlatesBoltedorWelded_Click;
        d.ColDetCommand.onClick = ConnectionOptions_ColDetCommand_Click;
    });
}
