// The read-back half of the column splice binder: the page and the types
// frame's choices into ColSplice, with the rules that make the splice's
// input whole (least gages, plate widths within the welds, the least web
// plate thickness, the channel, the butt plate's size and the fillers).
#include "ui/dialogs/column_splice_page.h"

#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/column_splice_shared.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"

#include <algorithm>
#include <cmath>
#include <vector>

void ReadBackColumnSplicePage();

namespace {

using F = ColumnSpliceField;
using splice_page::Number;
using splice_page::Weld;

int16_t SpliceRows(int16_t box) {
    // A splice plate holds at least two rows on each column.
    return std::max<int16_t>(pages::Count(splice_page::Box(box)), 2);
}

bool SpliceJoinChecked(int16_t box) {
    return ConnectionOptions().FlangePlatesBoltedorWelded(box).Value() != 0;
}

// A word of a check box pair: the later checked box wins, neither leaves it.
void SpliceWordOfPair(std::string& word, int16_t first, const char* firstWord,
                      const char* secondWord) {
    if (SpliceJoinChecked(first)) word = firstWord;
    if (SpliceJoinChecked(static_cast<int16_t>(first + 1))) word = secondWord;
}

// The type of the last option chosen; none chosen is "Flange Plates".
std::string LastChosenSpliceType() {
    ConnectionOptionsForm& d = ConnectionOptions();
    for (int16_t i = 3; i >= 0; --i)
        if (d.BasicTypes(i).Value() != 0) return splice_page::kSpliceTypes[i];
    return "Flange Plates";
}

void ReadSpliceType() {
    ColSplice.SpliceType = LastChosenSpliceType();
    ConnectionOptionsForm& d = ConnectionOptions();
    for (int16_t i = 0; i < 4; ++i)
        if (d.BasicTypes(i).Value() != 0) return;
    d.BasicTypes(0).SetValue(true);
}

void ReadChannelWord() {
    ColSpliceData& s = ColSplice;
    if (SpliceJoinChecked(4)) {
        s.ChannelUse = "Temporary";
        // A web splice that carries shear must stay in place.
        if (s.DesignShear > 0 && s.SpliceType == "Directly Welded") {
            s.ChannelUse = "Permenant";
            ConnectionOptions().FlangePlatesBoltedorWelded(4).SetValue(false);
            if (BatchMode == 0)
                platform::MsgBox("The web splice is used to transfer the design shear force.\r"
                                 "The channels should not be removed when the design\r"
                                 "shear is nonzero.",
                                 platform::kOKOnly, "KestrumWin");
        }
    }
    if (SpliceJoinChecked(5)) s.ChannelUse = "Permenant";
}

std::string BoltTextOf(const BoltData& bolt) {
    const BoltData kept = CurrentBolt;
    CurrentBolt = bolt;
    std::string text = BoltBoxText() + BoltClassText();
    CurrentBolt = kept;
    return text;
}

void ReadBolts(bool upper, bool lower) {
    ColSpliceData& s = ColSplice;
    if (upper || lower) {
        CurrentBolt = ColSpliceBolts;
        BoltSelection().Reload();
        BoltComponent = "Column Splice";
        BoltsOK();
        DeactivateBolts();
        ColSpliceBolts = CurrentBolt;
        s.BoltText = BoltBoxText() + BoltClassText();
    }
    if (!(upper && lower)) {
        (upper ? UpperSpliceBolts : LowerSpliceBolts) = ColSpliceBolts;
        (upper ? UpperSpliceBoltText : LowerSpliceBoltText) = s.BoltText;
        return;
    }
    UpperSpliceBolts = LowerSpliceBolts = ColSpliceBolts;
    UpperSpliceBoltText = LowerSpliceBoltText = s.BoltText;
    // A column whose plies have no slot takes standard holes.
    if (ColSpliceBolts.SlotFlag0 == 0 && ColSpliceBolts.SlotFlag1 == 0) {
        UpperSpliceBolts.HoleType = "STD ";
        UpperSpliceBoltText = BoltTextOf(UpperSpliceBolts);
    }
    if (ColSpliceBolts.SlotFlag2 == 0 && ColSpliceBolts.SlotFlag3 == 0) {
        LowerSpliceBolts.HoleType = "STD ";
        LowerSpliceBoltText = BoltTextOf(LowerSpliceBolts);
    }
}

void ReadGages(ColSpliceData& s) {
    s.GageUCFl = Number(F::GageUpperFlange);
    s.GageLCFl = Number(F::GageLowerFlange);
    s.GageUCW = Number(F::GageUpperWeb);
    s.GageLCW = Number(F::GageLowerWeb);
    if (s.SpliceType == "Directly Welded" || s.SpliceType == "Flange And Web Plates") {
        const std::string depth = splice_page::NominalDepth(TColumn.Name);
        const float least = depth == "W8" || depth == "W10" ? StdSpacing : FourInchN;
        s.GageUCW = max(s.GageUCW, least);
        s.GageLCW = max(s.GageLCW, least);
    }
}

void ReadColumnSides(ColSpliceData& s, bool upper, bool lower) {
    if (!upper) {
        s.WeldSizeUCFl = Weld(F::WeldUpperFlange);
        s.WeldSizeUCW = Weld(F::WeldUpperWeb);
    } else {
        s.SpacingUCFl = s.SpacingUCW = Number(F::Spacing);
        s.VertEdgeUC = Number(F::EdgeOnColumn);
        s.VertEdgeTopPLFl = s.VertEdgeTopPLW = Number(F::EdgeOnPlate);
        s.HorizEdgeFlPLUC = Number(F::HorizEdgeFlange);
        s.HorizEdgeWPLUC = Number(F::HorizEdgeWeb);
        s.BoltRowsUCFl = SpliceRows(F::RowsUpperFlange);
        s.BoltRowsUCW = SpliceRows(F::RowsUpperWeb);
    }
    if (!lower) {
        s.WeldSizeLCFl = Weld(F::WeldLowerFlange);
        s.WeldSizeLCW = Weld(F::WeldLowerWeb);
    } else {
        s.SpacingLCFl = s.SpacingLCW = Number(F::Spacing);
        s.VertEdgeLC = Number(F::EdgeOnColumn);
        s.VertEdgeBotPLFl = s.VertEdgeBotPLW = Number(F::EdgeOnPlate);
        s.HorizEdgeFlPLLC = Number(F::HorizEdgeFlange);
        s.HorizEdgeWPLLC = Number(F::HorizEdgeWeb);
        s.BoltRowsLCFl = SpliceRows(F::RowsLowerFlange);
        s.BoltRowsLCW = SpliceRows(F::RowsLowerWeb);
    }
}

std::string SplicePenetrationType(const platform::ControlArray<platform::OptionButton>& options) {
    if (options(1).Value() != 0 || splice_page::OnlyCjp()) return "CJP";
    return options(2).Value() != 0 ? "PJP" : "CJP";
}

std::string SpliceButtWeldType(const platform::ControlArray<platform::OptionButton>& options) {
    if (options(0).Value() != 0) return "Fillet";
    return SplicePenetrationType(options);
}

void ReadWeldTypes(ColSpliceData& s) {
    AttachmentsForm& a = Attachments();
    s.DWFlangeWeldType = SplicePenetrationType(a.FlangeWeldOption);
    s.DWWebWeldType = SplicePenetrationType(a.WebWeldOption);
    s.UCButtWeldType = SpliceButtWeldType(a.UpColButtWeldOption);
    s.LCButtWeldType = SpliceButtWeldType(a.LowColButtWeldOption);
}

// The room for a flange plate between the fillet welds along its edges: a
// thick filler takes a weld on each face, so twice the room.
float SpliceWeldRoom(const MemberData& column, float weld, float filler) {
    const float k = filler >= ceyrekinchn ? 4.0f : 2.0f;
    return splice_page::RoundDownTo(column.BF - k * (weld + FractionofinchN(1)), 8);
}

void ReadPlates(ColSpliceData& s) {
    s.FlPLTopLength = Number(F::FlangeLengthUpper);
    s.FlPLBotLength = Number(F::FlangeLengthLower);
    s.FlPLLength = s.FlPLTopLength + s.FlPLBotLength;
    s.FlPLWidth = Number(F::FlangeWidth);
    if (s.LowerBoltedWelded == "Welded") {
        s.VertWeldLengthLCFl = s.FlPLBotLength - TwoInchN;
        s.FlPLWidth = Min(s.FlPLWidth, SpliceWeldRoom(BColumn, s.WeldSizeLCFl, s.FillerThickLCFl));
    }
    if (s.UpperBoltedWelded == "Welded") {
        s.VertWeldLengthUCFl = s.FlPLTopLength - TwoInchN;
        s.FlPLWidth = Min(s.FlPLWidth, SpliceWeldRoom(TColumn, s.WeldSizeUCFl, s.FillerThickUCFl));
    }
    s.FlPLThickness = Number(F::FlangeThickness);
    s.WPLTopLength = Number(F::WebLengthUpper);
    s.WPLBotLength = Number(F::WebLengthLower);
    s.WPLLength = s.WPLTopLength + s.WPLBotLength;
    s.WPLWidth = Number(F::WebWidth);
    s.WPLThickness = Number(F::WebThickness);
    // SpliceSettingValue keeps the least web plate thickness with the file.
    // It sizes a plate the design will size or nobody typed; a plate typed
    // in Check mode is checked as typed, thin or not.
    SpliceSettingValue = max(max(TColumn.T, BColumn.T) / 260, FractionofinchN(6));
    const bool typed = DesignMode == "Check" && s.WPLThickness > 0;
    if (SpliceSettingValue > s.WPLThickness && !typed)
        s.WPLThickness = ConvertInteger(SpliceSettingValue, 8);
    if (s.WPLWidth == 0) s.WPLWidth = std::trunc(Min(TColumn.T, BColumn.T)) - StdSpacing;
}

void ReadButtPlate(ColSpliceData& s) {
    s.UCButtWeldSize = Weld(F::ButtWeldUpper);
    s.LCButtWeldSize = Weld(F::ButtWeldLower);
    s.ButtPLLength = Number(F::ButtLength);
    s.ButtPLWidth = Number(F::ButtWidth);
    s.ButtPLThickness = Number(F::ButtThickness);
    if (s.ButtPLLength == 0)
        s.ButtPLLength = ConvertInteger(StdSpacing + max(TColumn.d, BColumn.d), 8);
    if (s.ButtPLWidth == 0)
        s.ButtPLWidth = ConvertInteger(StdSpacing + max(TColumn.BF, BColumn.BF), 8);
    if (s.ButtPLThickness == 0) s.ButtPLThickness = StdEdgeDistance;
}

// The first channel of the table that fits between the upper column's
// fillets, is not much thinner than its web and takes two bolt lines on
// its own flat; 0 when none does. Its gage goes into both web gages.
int16_t SearchChannel(ColSpliceData& s) {
    const float d = ColSpliceBolts.Diameter;
    const float clear = 2 * (d + YarimInchN);
    for (int16_t i = 1; i <= nChannels; ++i) {
        const ShapeData& c = Channel[static_cast<size_t>(i)];
        float g = std::ceil(c.T - clear - 1e-4f);
        g = Min(max(g, StdSpacing), FourInchN);
        if (TColumn.T >= c.d && c.tw >= TColumn.tw / 2 && g + clear <= c.T) {
            s.GageUCW = s.GageLCW = g;
            return i;
        }
    }
    return 0;
}

void ReadChannels(ColSpliceData& s, bool upper, bool lower) {
    const int16_t found = SearchChannel(s);
    if (s.ChannelIndex > 0) {
        const int16_t listed = Attachments().ChannelList.ListIndex();
        s.ChannelIndex = listed >= 0 && listed <= nChannels ? listed : 0;
    } else {
        s.ChannelIndex = found;
    }
    if (s.ChannelIndex < 0 || s.ChannelIndex > nChannels) s.ChannelIndex = 0;
    s.DWFlangeWeldSize = Weld(F::WeldUpperFlange);
    s.DWWebWeldSize = Weld(F::WeldUpperWeb);
    s.WPLTopLength = Number(F::WebLengthUpper);
    s.WPLBotLength = Number(F::WebLengthLower);
    const ShapeData& channel = Channel[static_cast<size_t>(s.ChannelIndex)];
    s.WPLThickness = channel.tw;
    s.WPLWidth = channel.d;
    // Room for the welds, or for two rows of bolts, on each column.
    const float welded = 8 * BirInchN;
    const float bolted = 10 * BirInchN;
    s.WPLTopLength = max(s.WPLTopLength, upper ? bolted : welded);
    s.WPLBotLength = max(s.WPLBotLength, lower ? bolted : welded);
    s.WPLLength = s.WPLTopLength + s.WPLBotLength;
}

void ReadFillerBoxes(ColSpliceData& s) {
    s.FillerThickUCFl = Number(F::FillerThickUpperFlange);
    s.FillerWidthUCFl = Number(F::FillerWidthUpperFlange);
    s.FillerLengthUCFl = Number(F::FillerLengthUpperFlange);
    s.FillerThickUCW = Number(F::FillerThickUpperWeb);
    s.FillerWidthUCW = Number(F::FillerWidthUpperWeb);
    s.FillerLengthUCW = Number(F::FillerLengthUpperWeb);
    s.FillerThickLCFl = Number(F::FillerThickLowerFlange);
    s.FillerWidthLCFl = Number(F::FillerWidthLowerFlange);
    s.FillerLengthLCFl = Number(F::FillerLengthLowerFlange);
    s.FillerThickLCW = Number(F::FillerThickLowerWeb);
    s.FillerWidthLCW = Number(F::FillerWidthLowerWeb);
    s.FillerLengthLCW = Number(F::FillerLengthLowerWeb);
}

// A thick filler on one column carries the plate's fillet weld: it must be
// thick enough to develop the weld, and where it then makes that column
// deeper than the other, the other column's filler takes up half the step
// in whole eighths.
void DevelopFillerWeld(float fyOfPlates, float weld, float& filler, const MemberData& column,
                       const MemberData& other, float& otherFiller) {
    if (filler < FractionofinchN(4)) return;
    const float fy = fyOfPlates != 0 ? fyOfPlates : 1.0f;
    SpliceFillerWeldThickness = 0.2121f * Fexx * weld / (0.4f * fy);
    filler = max(filler, ConvertInteger(SpliceFillerWeldThickness, 8));
    const float excess = column.d + 2 * filler - (other.d + FractionofinchN(6));
    if (excess > 0) otherFiller = splice_page::RoundDownTo(excess / 2 + FractionofinchN(1), 8);
}

void ReadFillers(ColSpliceData& s) {
    if (s.SpliceType == "Butt Plate") {
        s.FillerThickUCFl = s.FillerThickLCFl = 0;
        return;
    }
    ReadFillerBoxes(s);
    if (s.LowerBoltedWelded == "Welded")
        DevelopFillerWeld(s.Fy, s.WeldSizeUCFl, s.FillerThickUCFl, TColumn, BColumn,
                          s.FillerThickLCFl);
    if (s.UpperBoltedWelded == "Welded")
        DevelopFillerWeld(s.Fy, s.WeldSizeLCFl, s.FillerThickLCFl, BColumn, TColumn,
                          s.FillerThickUCFl);
}

// The numbers of the page into s, once its type, joins, material and bolt
// are read: the gages, each column's side, the weld types, the channels'
// count, the parts of the type and the fillers.
void ReadSpliceNumbers(ColSpliceData& s, bool upper, bool lower) {
    ReadGages(s);
    ReadColumnSides(s, upper, lower);
    ReadWeldTypes(s);
    const bool heavy = TColumn.A > HeavyColumnArea || BColumn.A > HeavyColumnArea;
    s.nNumChannels =
        Attachments().NumCh(1).Value() != 0 || s.DWFlangeWeldType == "CJP" || heavy ? 2 : 1;
    if (s.SpliceType == "Flange Plates" || s.SpliceType == "Flange And Web Plates")
        ReadPlates(s);
    else if (s.SpliceType == "Butt Plate")
        ReadButtPlate(s);
    else if (s.SpliceType == "Directly Welded")
        ReadChannels(s, upper, lower);
    ReadFillers(s);
}

} // namespace

int16_t splice_page::BoxTheRecordCannotHold() {
    // The read-back of the numbers tried on the record as it stands, with the
    // type, joins and grade the page shows; the bolt is the one it holds.
    ColSpliceData& s = ColSplice;
    const bool lost = pages::StoreLosesANumber(
        [&s] {
            s.SpliceType = LastChosenSpliceType();
            SpliceWordOfPair(s.UpperBoltedWelded, 0, "Bolted", "Welded");
            SpliceWordOfPair(s.LowerBoltedWelded, 2, "Bolted", "Welded");
            const int16_t grade = Attachments().AttachmentMaterial(10).ListIndex();
            if (grade >= 0 && grade < kMaterialSlots) s.Fy = MaterialFy[static_cast<size_t>(grade)];
            ReadSpliceNumbers(s, s.UpperBoltedWelded == "Bolted", s.LowerBoltedWelded == "Bolted");
        },
        s, SpliceSettingValue, SpliceFillerWeldThickness);
    if (!lost) return -1;
    std::vector<int16_t> numbers;
    for (int16_t b = F::RowsUpperFlange; b <= F::FillerWidthLowerFlange; ++b)
        if (b != F::Bolts) numbers.push_back(b);
    return pages::LargestNumberBox(Attachments().ColumnSpliceProps, numbers);
}

void ReadBackColumnSplicePage() {
    AttachmentsForm& a = Attachments();
    ColSpliceData& s = ColSplice;
    // The type, the material and how the plates join each column.
    ReadSpliceType();
    pages::StoreMaterial(a.AttachmentMaterial(10), s.Material, s.Fy, s.Fu);
    SpliceWordOfPair(s.UpperBoltedWelded, 0, "Bolted", "Welded");
    SpliceWordOfPair(s.LowerBoltedWelded, 2, "Bolted", "Welded");
    ReadChannelWord();
    const bool upper = s.UpperBoltedWelded == "Bolted";
    const bool lower = s.LowerBoltedWelded == "Bolted";
    ReadBolts(upper, lower);
    s.BoltText = splice_page::Box(F::Bolts).Text();
    if (upper || lower) ColSpliceBolts = CurrentBolt;
    // The bolt pattern and welds of each column, the weld types, channels,
    // the parts of the splice type and the fillers. The OK refuses a page
    // whose numbers overflow the record; a fill read back again (the types
    // frame's "Details", a design) keeps what a sum beyond the float range
    // would have made no number.
    pages::KeepNumbers([&] { ReadSpliceNumbers(s, upper, lower); }, s, SpliceSettingValue,
                       SpliceFillerWeldThickness);
}
