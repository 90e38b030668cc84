// The design-time layout of the column splice page: its frames, labels,
// boxes, weld type options and channel choice, and the lists of the form
// that lie over it.
#include "windows/attachments.h"
#include "windows/page_layout.h"

#include <cstdint>
#include <initializer_list>

namespace {

using page_layout::kLabelHeight;
using page_layout::PlaceFrame;

// The page packs many rows: boxes a little lower than on the other pages,
// one row every 270 twips, the first one clear of its frame's caption.
constexpr float kSpliceRow = 270;
constexpr float kSpliceBoxHeight = 255;
constexpr float kFirstRow = 225;

// A caption of the page; the labels lie on the page, like the boxes.
void SpliceLabel(platform::Label& label, const char* caption, float left, float top, float width) {
    label.SetCaption(caption);
    label.Move(left, top, width, kLabelHeight);
}

void SpliceBox(platform::TextBox& box, float left, float top, float width) {
    box.Move(left, top, width, kSpliceBoxHeight);
}

struct SpliceRow {
    int16_t box;
    const char* caption;
};

// A frame of labelled boxes, one under the other.
void PlaceSpliceRows(AttachmentsForm& a, float left, float top, float labelWidth, float boxWidth,
                     std::initializer_list<SpliceRow> rows) {
    float y = top + kFirstRow;
    for (const SpliceRow& r : rows) {
        SpliceLabel(a.ColumnSpliceLabel(r.box), r.caption, left + 120, y, labelWidth);
        SpliceBox(a.ColumnSpliceProps(r.box), left + 120 + labelWidth, y, boxWidth);
        y += kSpliceRow;
    }
}

void PlaceSpliceOption(platform::OptionButton& option, const char* caption, float left, float top,
                       float width) {
    option.SetCaption(caption);
    option.Move(left, top, width, kLabelHeight);
}

} // namespace

void AttachmentsForm::PlaceColumnSpliceLists() {
    // The material and electrode lists beside their labels, the channel list
    // in the channels' frame.
    const float x = ColumnSpliceFrame.Left();
    const float y = ColumnSpliceFrame.Top();
    AttachmentMaterial(10).Move(x + 120 + 1020, y + 3315, 1860, 315);
    ElectrodeList(10).Move(x + 120 + 1020, y + 3675, 1860, 315);
    ChannelList.Move(x + 120 + 1440, y + 4080 + 195, 1320, 315);
}

void AttachmentsForm::LayOutColumnSpliceFrame() {
    AttachmentsForm& a = *this;
    using F = ColumnSpliceField;
    using L = ColumnSpliceLabelId;
    // Three columns of frames, each 2880 wide, under the page's caption.
    constexpr float left1 = 120, left2 = 3060, left3 = 6000, width = 2880;

    // Bolt rows and gages, the bolts, the two lists and the channels.
    PlaceFrame(a.SpliceBoltRowsFrame, "Number Of Bolt Rows On", left1, 225, width, 1320);
    PlaceSpliceRows(a, left1, 225, 1500, 540,
                    {{F::RowsUpperFlange, "Upper Col. Flange:"},
                     {F::RowsLowerFlange, "Lower Col. Flange:"},
                     {F::RowsUpperWeb, "Upper Col. Web:"},
                     {F::RowsLowerWeb, "Lower Col. Web:"}});
    PlaceFrame(a.SpliceGageFrame, "Bolt Gage (in.) On", left1, 1605, width, 1320);
    PlaceSpliceRows(a, left1, 1605, 1500, 540,
                    {{F::GageUpperFlange, "Upper Col. Flange:"},
                     {F::GageLowerFlange, "Lower Col. Flange:"},
                     {F::GageUpperWeb, "Upper Col. Web:"},
                     {F::GageLowerWeb, "Lower Col. Web:"}});
    SpliceLabel(a.ColumnSpliceLabel(F::Bolts), "Bolts:", left1, 3015, 600);
    SpliceBox(a.ColumnSpliceProps(F::Bolts), left1 + 660, 2985, width - 660);
    SpliceLabel(a.ColumnSpliceLabel(L::Material), "Material:", left1, 3345, 960);
    SpliceLabel(a.ColumnSpliceLabel(L::Electrode), "Electrode:", left1, 3705, 960);
    PlaceFrame(a.ChannelFrame, "Channels", left1, 4080, width, 600);
    PlaceSpliceOption(a.NumCh(0), "1", 120, 240, 600);
    PlaceSpliceOption(a.NumCh(1), "2", 780, 240, 600);
    PlaceColumnSpliceLists();

    // Spacing and edges, the splice plates in a flange and a web column (the
    // four rows named by the flange boxes' labels), the fillet welds.
    PlaceFrame(a.SpliceSpacingFrame, "Bolt Spacing and Edge Distance(in.)", left2, 225, width,
               1590);
    PlaceSpliceRows(a, left2, 225, 2100, 600,
                    {{F::Spacing, "Vert. Spacing of Bolts:"},
                     {F::EdgeOnColumn, "Vert. Edge Dist. on Col.:"},
                     {F::EdgeOnPlate, "Vert. Edge Dist. on PL:"},
                     {F::HorizEdgeFlange, "Horiz. Edge Dist. on Fl. PL:"},
                     {F::HorizEdgeWeb, "Horiz. Edge Dist. on Web PL:"}});
    constexpr float plateTop = 1875;
    PlaceFrame(a.SplicePlateFrame, "Splice Plate Dimensions (in.)", left2, plateTop, width, 1575);
    SpliceLabel(a.ColumnSpliceLabel(L::PlateFlange), "Flange", left2 + 1680, plateTop + 225, 600);
    SpliceLabel(a.ColumnSpliceLabel(L::PlateWeb), "Web", left2 + 2280, plateTop + 225, 540);
    const SpliceRow plateRows[] = {{F::FlangeLengthLower, "Length on Lower Col.:"},
                                   {F::FlangeWidth, "Width:"},
                                   {F::FlangeThickness, "Thickness:"},
                                   {F::FlangeLengthUpper, "Length on Upper Col.:"}};
    const int16_t webBoxes[] = {F::WebLengthLower, F::WebWidth, F::WebThickness, F::WebLengthUpper};
    for (int i = 0; i < 4; ++i) {
        const float y = plateTop + 480 + kSpliceRow * static_cast<float>(i);
        SpliceLabel(a.ColumnSpliceLabel(plateRows[i].box), plateRows[i].caption, left2 + 120, y,
                    1560);
        SpliceBox(a.ColumnSpliceProps(plateRows[i].box), left2 + 1680, y, 540);
        SpliceBox(a.ColumnSpliceProps(webBoxes[i]), left2 + 2280, y, 540);
    }
    constexpr float weldTop = 3510;
    PlaceFrame(a.SpliceWeldFrame, "Fillet Weld Size (1/16 in.)", left2, weldTop, width, 1035);
    const std::pair<int16_t, const char*> weldHeads[] = {
        {L::WeldFlange, "Flange"}, {L::WeldWeb, "Web"}, {L::WeldButt, "Butt PL"}};
    for (int c = 0; c < 3; ++c)
        SpliceLabel(a.ColumnSpliceLabel(weldHeads[c].first), weldHeads[c].second,
                    left2 + 1020 + 600 * static_cast<float>(c), weldTop + 225, 600);
    SpliceLabel(a.ColumnSpliceLabel(L::WeldUpper), "Upper Col.", left2 + 120, weldTop + 480, 900);
    SpliceLabel(a.ColumnSpliceLabel(L::WeldLower), "Lower Col.", left2 + 120, weldTop + 750, 900);
    const int16_t upperWelds[] = {F::WeldUpperFlange, F::WeldUpperWeb, F::ButtWeldUpper};
    const int16_t lowerWelds[] = {F::WeldLowerFlange, F::WeldLowerWeb, F::ButtWeldLower};
    for (int c = 0; c < 3; ++c) {
        const float x = left2 + 1020 + 600 * static_cast<float>(c);
        SpliceBox(a.ColumnSpliceProps(upperWelds[c]), x, weldTop + 480, 540);
        SpliceBox(a.ColumnSpliceProps(lowerWelds[c]), x, weldTop + 750, 540);
    }

    // Fillers, the butt plate and the weld types.
    PlaceFrame(a.SpliceFillerFrame, "Filler Dimensions (in.)", left3, 225, width, 1575);
    const std::pair<int16_t, const char*> fillerHeads[] = {
        {L::FillerThickness, "Thick."}, {L::FillerWidth, "Width"}, {L::FillerLength, "Length"}};
    for (int c = 0; c < 3; ++c)
        SpliceLabel(a.ColumnSpliceLabel(fillerHeads[c].first), fillerHeads[c].second,
                    left3 + 1380 + 480 * static_cast<float>(c), 225 + 225, 540);
    struct FillerRow {
        int16_t label;
        const char* caption;
        int16_t thickness, width, length;
    };
    const FillerRow fillerRows[] = {
        {L::FillerUpperFlange, "Upper Col. Flange", F::FillerThickUpperFlange,
         F::FillerWidthUpperFlange, F::FillerLengthUpperFlange},
        {L::FillerUpperWeb, "Upper Col. Web", F::FillerThickUpperWeb, F::FillerWidthUpperWeb,
         F::FillerLengthUpperWeb},
        {L::FillerLowerFlange, "Lower Col. Flange", F::FillerThickLowerFlange,
         F::FillerWidthLowerFlange, F::FillerLengthLowerFlange},
        {L::FillerLowerWeb, "Lower Col. Web", F::FillerThickLowerWeb, F::FillerWidthLowerWeb,
         F::FillerLengthLowerWeb}};
    for (int r = 0; r < 4; ++r) {
        const FillerRow& row = fillerRows[r];
        const float y = 225 + 480 + kSpliceRow * static_cast<float>(r);
        SpliceLabel(a.ColumnSpliceLabel(row.label), row.caption, left3 + 120, y, 1260);
        const int16_t boxes[] = {row.thickness, row.width, row.length};
        for (int c = 0; c < 3; ++c)
            SpliceBox(a.ColumnSpliceProps(boxes[c]), left3 + 1380 + 480 * static_cast<float>(c), y,
                      450);
    }
    constexpr float buttTop = 1860;
    PlaceFrame(a.ButtPlateFrame, "Butt Plate Dimensions (in.)", left3, buttTop, width, 735);
    const SpliceRow buttBoxes[] = {
        {F::ButtLength, "Length"}, {F::ButtWidth, "Width"}, {F::ButtThickness, "Thickness"}};
    for (int c = 0; c < 3; ++c) {
        const float x = left3 + 120 + 900 * static_cast<float>(c);
        SpliceLabel(a.ColumnSpliceLabel(buttBoxes[c].box), buttBoxes[c].caption, x, buttTop + 225,
                    840);
        SpliceBox(a.ColumnSpliceProps(buttBoxes[c].box), x, buttTop + 450, 780);
    }
    constexpr float weldTypeTop = 2655;
    PlaceFrame(a.FlangeWeldFrame, "Flange Welds", left3, weldTypeTop, 1410, 510);
    PlaceFrame(a.WebWeldFrame, "Web Welds", left3 + 1470, weldTypeTop, 1410, 510);
    for (auto* options : {&a.FlangeWeldOption, &a.WebWeldOption}) {
        PlaceSpliceOption((*options)(1), "CJP", 90, 225, 660);
        PlaceSpliceOption((*options)(2), "PJP", 750, 225, 630);
    }
    PlaceFrame(a.UpColButtWeldFrame, "Upper Col. Butt PL Weld", left3, 3225, width, 510);
    PlaceFrame(a.LowColButtWeldFrame, "Lower Col. Butt PL Weld", left3, 3795, width, 510);
    for (auto* options : {&a.UpColButtWeldOption, &a.LowColButtWeldOption}) {
        PlaceSpliceOption((*options)(0), "Fillet", 120, 225, 840);
        PlaceSpliceOption((*options)(1), "CJP", 1020, 225, 720);
        PlaceSpliceOption((*options)(2), "PJP", 1800, 225, 720);
    }

    // The boxes and labels lie on the page in front of the frames.
    for (platform::TextBox* box : a.ColumnSpliceProps.Elements())
        box->ZOrder(0);
    for (platform::Label* label : a.ColumnSpliceLabel.Elements())
        label->ZOrder(0);
}
