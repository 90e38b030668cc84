// One reader per moment part element of the result file, as the shear
// parts' readers in xml_part_readers.cpp: the side's records loaded, the
// part's lines taken by its table of elements (group, tag, field or
// conversion), the options selected to match, the records stored back and
// the page binder run where the part has one.
#include "exchange/xml_reading.h"

#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/helpers.h"
#include "model/section_lookup.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/binders.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace exchange {

namespace {

// BeamCon: 0 bolted, 1 welded.
void MomentBeamSide(bool bolted) {
    SelectPair(ConnectionOptions().BeamCon, bolted ? 0 : 1, bolted ? 1 : 0);
}

// --- Moment parts -------------------------------------------------------------

/// Flange plates to a column and the splice plates of a beam splice: the
/// welded form has TOP_PLATE and BOTTOM_PLATE groups, the bolted one the
/// top plate's sizes and its bolts; `more` are the rows of the one form.
void WalkFlangePlates(XmlReading& r, const std::string& part, PlateData& top, PlateData& bottom,
                      BoltData& bolts, std::span<const ElementRow> more) {
    const auto open = [&](const Path& path) {
        const std::string& g = Group(path);
        if (g == "TOP_PLATE" || g == "BOLTS_ON_BEAM_SIDE") {
            const bool bolted = g == "BOLTS_ON_BEAM_SIDE";
            MomentBeamSide(bolted);
            top.BoltedOrWelded = bottom.BoltedOrWelded = bolted ? "Bolted" : "Welded";
        }
    };
    constexpr std::string_view b = "BOLTS_ON_BEAM_SIDE";
    const ElementRow own[] = {
        {b, "DIAMETER", BoltGroupOf("Flange Plate", bolts, top.BoltText)},
        {b, "NUMBER_OF_LONGITUDINAL_ROWS", top.BoltLines},
        {b, "NUMBER_OF_TRANSVERSE_ROWS", top.BoltRows},
        {b, "LONGITUDINAL_SPACING", bolts.SpacingLong},
        {b, "TRANSVERSE_SPACING", top.InnerGage},
        {b, "TRANSVERSE_SPACING_INSIDE", top.InnerGage},
        {b, "TRANSVERSE_SPACING_OUTSIDE", top.OuterGage},
        {b, "BOLT_DISTANCE_TO_END_OF_PLATE", bolts.EdgeLong},
        {"", "WELD", ElectrodeName},
        {"", "TOP_PLATE_TO_BEAM_WELD_SIZE", top.BeamWeld},
        {"", "BOTTOM_PLATE_TO_BEAM_WELD_SIZE", bottom.BeamWeld},
    };
    WalkPart(r, part,
             Rows({PlateSizeRows("TOP_PLATE", top), PlateSizeRows("BOTTOM_PLATE", bottom),
                   PlateSizeRows("", top), own, more}),
             open);
}

/// A plate's weld to the column, written for fillet welds only.
ElementTake ColumnFillet(PlateData& plate, bool& written) {
    return [&plate, &written](XmlReading& r) {
        plate.SupportWeldType = "FF";
        plate.SupportWeld = r.Number();
        written = true;
    };
}

void ReadFlangePlates(XmlReading& r) {
    MomentCode = 2;
    ActiveSide(RMomentCode, LMomentCode) = 2;
    TopPlate = ActiveSide(RTopPlate, LTopPlate);
    BotPlate = ActiveSide(RBotPlate, LBotPlate);
    TopPlateBolts = ActiveSide(RTopPlateBolts, LTopPlateBolts);
    bool topColumnWeld = false;
    bool bottomColumnWeld = false;
    const ElementRow toColumn[] = {
        {"", "FLEXIBLE_MOMENT_CONNECTION",
         [](XmlReading& r) {
             // -1 fully restrained; "TRUE" is the partially restrained one.
             FlangePlatePR = r.Value() == "TRUE" ? int16_t{0} : int16_t{-1};
             ActiveSide(RFlangePlatePR, LFlangePlatePR) = FlangePlatePR;
             SelectPair(Attachments().FRorPR, FlangePlatePR ? 0 : 1, FlangePlatePR ? 1 : 0);
         }},
        {"", "TOP_PLATE_TO_COLUMN_WELD_SIZE", ColumnFillet(TopPlate, topColumnWeld)},
        {"", "BOTTOM_PLATE_TO_COLUMN_WELD_SIZE", ColumnFillet(BotPlate, bottomColumnWeld)},
    };
    WalkFlangePlates(r, "FLANGE_PLATES", TopPlate, BotPlate, TopPlateBolts, toColumn);
    // The column weld sizes are written for fillet welds only: a plate
    // without them is not fillet welded to the column, whatever the
    // template said ("FFR" is not written either and stays).
    for (auto [plate, fillet] :
         {std::pair{&TopPlate, topColumnWeld}, std::pair{&BotPlate, bottomColumnWeld}})
        if (!fillet && plate->SupportWeldType == "FF") plate->SupportWeldType = "FP";
    ActiveSide(RTopPlate, LTopPlate) = TopPlate;
    ActiveSide(RBotPlate, LBotPlate) = BotPlate;
    ActiveSide(RTopPlateBolts, LTopPlateBolts) = TopPlateBolts;
    ActiveSide(RBotPlateBolts, LBotPlateBolts) = TopPlateBolts;
    ActiveSide(RFlangePlatePR, LFlangePlatePR) = FlangePlatePR;
    RunXmlBinder(FlangePlateInOut);
}

void ReadFlangeSplicePlates(XmlReading& r) {
    MomentCode = 2;
    ActiveSide(RMomentCode, LMomentCode) = 2;
    SpliceTopPlate = ActiveSide(RSpliceTopPlate, LSpliceTopPlate);
    SpliceBotPlate = ActiveSide(RSpliceBotPlate, LSpliceBotPlate);
    SpliceTopBolts = ActiveSide(RSpliceTopBolts, LSpliceTopBolts);
    SpliceBotBolts = ActiveSide(RSpliceBotBolts, LSpliceBotBolts);
    WalkFlangePlates(r, "FLANGE_SPLICE_PLATES", SpliceTopPlate, SpliceBotPlate, SpliceTopBolts, {});
    ActiveSide(RSpliceTopPlate, LSpliceTopPlate) = ActiveSide(RTopPlate, LTopPlate) =
        SpliceTopPlate;
    ActiveSide(RSpliceBotPlate, LSpliceBotPlate) = ActiveSide(RBotPlate, LBotPlate) =
        SpliceBotPlate;
    ActiveSide(RSpliceTopBolts, LSpliceTopBolts) = ActiveSide(RTopPlateBolts, LTopPlateBolts) =
        SpliceTopBolts;
    ActiveSide(RSpliceBotBolts, LSpliceBotBolts) = ActiveSide(RBotPlateBolts, LBotPlateBolts) =
        SpliceBotBolts;
    RunXmlBinder(FlangePlateInOut);
}

/// WELDS of a plate into a column web or of an extension plate; "CJP"
/// reads as 0, the record's complete-joint-penetration weld.
std::array<ElementRow, 4> WebPlateWeldRows(std::string_view groups, MomentToWebData& plate) {
    return {{{groups, "WELD", ElectrodeName},
             {groups, "PLATE_TO_BEAM_WELD_SIZE", plate.w3},
             {groups, "PLATE_TO_COLUMN_FLANGE_WELD", plate.w1},
             {groups, "PLATE_TO_COLUMN_WEB_WELD", plate.w2}}};
}

void LoadMomToWeb() {
    MomToWeb = ActiveSide(RMomToWeb, LMomToWeb);
    MomToWebTopPlate = ActiveSide(RMomToWebTopPlate, LMomToWebTopPlate);
    MomToWebBotPlate = ActiveSide(RMomToWebBotPlate, LMomToWebBotPlate);
    MomToWebBolts = ActiveSide(RMomToWebBolts, LMomToWebBolts);
}

void StoreMomToWeb() {
    ActiveSide(RMomToWeb, LMomToWeb) = MomToWeb;
    ActiveSide(RMomToWebTopPlate, LMomToWebTopPlate) = MomToWebTopPlate;
    ActiveSide(RMomToWebBotPlate, LMomToWebBotPlate) = MomToWebBotPlate;
    ActiveSide(RMomToWebBolts, LMomToWebBolts) = MomToWebBolts;
}

void ReadIntoColumnWeb(XmlReading& r) {
    MomentCode = 2;
    ActiveSide(RMomentCode, LMomentCode) = 2;
    LoadMomToWeb();
    MomentToWebData& top = MomToWebTopPlate;
    MomentToWebData& bottom = MomToWebBotPlate;
    MomentToWebData& m = MomToWeb;
    constexpr std::string_view b = "BOLTS_ON_BEAM_SIDE";
    const ElementRow own[] = {
        {"TOP_PLATE", "TAPERED_LENGTH", top.a},
        {"TOP_PLATE", "STRAIGHT_LENGTH_BEYOND_TAPER", top.StraightLength},
        {"TOP_PLATE", "WIDTH_OF_STRAIT_PORTION", top.b},
        {"TOP_PLATE", "THICKNESS", top.Thickness},
        {"TOP_PLATE", "MATERIAL", top.Material},
        {"BOTTOM_PLATE", "TAPERED_LENGTH", bottom.TotalLength},
        {"BOTTOM_PLATE", "WIDTH_AT_END", bottom.b},
        {"BOTTOM_PLATE", "THICKNESS", bottom.Thickness},
        {"BOTTOM_PLATE", "MATERIAL", bottom.Material},
        // The bolted plate's sizes stand at the part's own level.
        {"", "TAPERED_LENGTH", top.StraightLength},
        {"", "WIDTH_AT_END", top.b},
        {"", "THICKNESS", top.Thickness},
        {"", "MATERIAL", top.Material},
        {b, "DIAMETER", BoltGroupOf("MomenttoWeb", MomToWebBolts, m.BoltText)},
        {b, "NUMBER_OF_LONGITUDINAL_ROWS", m.BoltLines},
        {b, "NUMBER_OF_TRANSVERSE_ROWS", m.BoltRows},
        {b, "LONGITUDINAL_SPACING", m.s},
        {b, "TRANSVERSE_SPACING", m.g},
        {b, "TRANSVERSE_SPACING_INSIDE", m.g},
        {b, "TRANSVERSE_SPACING_OUTSIDE", m.g1},
        {b, "BOLT_DISTANCE_TO_END_OF_PLATE", m.el},
    };
    // The bottom plate's welds first: the top plate's are in WELDS alone.
    WalkPart(
        r, "FLANGE_PLATES_INTO_COLUMN_WEB",
        Rows({WebPlateWeldRows("BOTTOM_PLATE/WELDS", bottom), WebPlateWeldRows("WELDS", top), own}),
        [](const Path& path) {
            const std::string& g = Group(path);
            if (g == "TOP_PLATE" || g == "BOLTS_ON_BEAM_SIDE")
                MomentBeamSide(g == "BOLTS_ON_BEAM_SIDE");
        });
    StoreMomToWeb();
    RunXmlBinder(MomConToWebInOut);
}

void ReadDirectWelding(XmlReading& r) {
    MomentCode = 1;
    ActiveSide(RMomentCode, LMomentCode) = 1;
    if (ConnectionTypeCode == 1) LoadMomToWeb();
    MomentToWebData& top = MomToWebTopPlate;
    const ElementRow extension[] = {
        {"EXTENSION_PLATES", "LENGTH",
         [&top](XmlReading& r) {
             // Written from the column's web face out past the flange tips.
             top.a = r.Number() - (Column.BF - Column.tw) / 2;
         }},
        {"EXTENSION_PLATES", "THICKNESS", MomToWeb.ExtensionThickness},
        {"EXTENSION_PLATES", "MATERIAL", top.Material},
    };
    WalkPart(r, "DIRECT_WELDING", Rows({WebPlateWeldRows("WELDS", top), extension}));
    // The extension plates' values would be lost unless kept with the side.
    if (ConnectionTypeCode == 1) StoreMomToWeb();
}

void ReadMomentEndPlate(XmlReading& r) {
    MomentCode = 3;
    ActiveSide(RMomentCode, LMomentCode) = 3;
    EndPlate = ActiveSide(REndPlate, LEndPlate);
    EndPlateBolts = ActiveSide(REndPlateBolts, LEndPlateBolts);
    EndPlateData& p = EndPlate;
    const ElementRow own[] = {
        {"BOLTS", "DIAMETER", BoltGroupOf("End Plate", EndPlateBolts, p.BoltText)},
        {"BOLTS", "NUMBER_OF_TENSION_BOLTS", p.TensionBolts},
        {"BOLTS", "ADDITIONAL_BOLTS_FOR_SHEAR", p.ShearBolts},
        {"BOLTS", "DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_FLANGE", p.pf},
        {"BOLTS", "HORIZONTAL_SPACING", p.g},
        {"BOLTS", "VERTICAL_SPACING", p.sv},
        {"WELDS", "WELD", ElectrodeName},
        {"WELDS", "BEAM_FLANGE_TO_COLUMN_WELD_SIZE", p.FlangeWeld},
        {"WELDS", "BEAM_WEB_TO_COLUMN_WELD_SIZE_NEAR_BEAM_FLANGE", p.WebWeldNearFlange},
        {"WELDS", "BEAM_WEB_TO_COLUMN_WELD_LENGTH_NEAR_BEAM_FLANGE", p.WebWeldNearFlangeLength},
        {"WELDS", "REMAINING_BEAM_WEB_TO_COLUMN_WELD_SIZE", p.WebWeld},
        {"STIFFENERS", "THICKNESS", p.StiffenerThickness},
        {"STIFFENERS", "LENGTH", p.StiffenerLength},
        {"STIFFENERS", "WELD_SIZE", p.StiffenerWeld},
    };
    WalkPart(r, "END_PLATE", Rows({PlateSizeRows("", p), own}));
    ActiveSide(REndPlate, LEndPlate) = EndPlate;
    ActiveSide(REndPlateBolts, LEndPlateBolts) = EndPlateBolts;
    RunXmlBinder(MomentEndPlateInOut);
}

void ReadFlangeTees(XmlReading& r) {
    MomentCode = 4;
    ActiveSide(RMomentCode, LMomentCode) = 4;
    TopTee = ActiveSide(RTopTee, LTopTee);
    BotTee = ActiveSide(RBotTee, LBotTee);
    TeeFlangeBolts = ActiveSide(RTeeFlangeBolts, LTeeFlangeBolts);
    TeeStemBolts = ActiveSide(RTeeStemBolts, LTeeStemBolts);
    FlangeTeeData& t = TopTee;
    constexpr std::string_view stem = "BOLTS_ON_BEAM_SIDE";
    constexpr std::string_view flange = "BOLTS_ON_COLUMN_SIDE";
    const ElementRow rows[] = {
        {"", "NAME",
         [&t](XmlReading& r) {
             const std::string name = r.Text();
             t.Name = name.substr(0, name.find(' '));
             t.TeeIndex = static_cast<int16_t>(GetTeeIndex(t.Name) + 1);
         }},
        {"", "MATERIAL", t.Material},
        {"", "LENGTH_AT_END_OF_STEM", t.LengthAtStemEnd},
        {"", "LENGTH_AT_FLANGE", t.LengthAtFlange},
        {"WELD_ON_BEAM_SIDE", "WELD", ElectrodeName},
        {"WELD_ON_BEAM_SIDE", "SIZE", t.StemWeld},
        {stem, "DIAMETER", BoltGroupOf("Flange Tee Stem", TeeStemBolts, t.StemBoltText)},
        {stem, "NUMBER_OF_TRANSVERSE_ROWS", t.StemBoltRows},
        {stem, "NUMBER_OF_LONGITUDINAL_ROWS", t.StemBoltLines},
        {stem, "LONGITUDINAL_SPACING", t.StemRowSpacing},
        {stem, "TRANSVERSE_SPACING", t.StemGage},
        {stem, "EDGE_DISTANCE", TeeStemBolts.EdgeLong},
        {flange, "DIAMETER", BoltGroupOf("Flange Tee Flange", TeeFlangeBolts, t.FlangeBoltText)},
        {flange, "NUMBER_OF_BOLTS", t.FlangeBoltCount},
        {flange, "TRANSVERSE_SPACING", t.FlangeGage},
        {flange, "DISTANCE_FROM_TOP_OF_BEAM_TO_BOLT_ABOVE",
         [&t](XmlReading& r) {
             // Written as the bolt distance and the stem thickness.
             t.b = r.Number() - FlangeTee.tw;
         }},
    };
    WalkPart(r, "FLANGE_TEES", rows, [](const Path& path) {
        const std::string& g = Group(path);
        if (g == "BOLTS_ON_BEAM_SIDE" || g == "WELD_ON_BEAM_SIDE") {
            const bool bolted = g == "BOLTS_ON_BEAM_SIDE";
            MomentBeamSide(bolted);
            TopTee.StemConnection = bolted ? "Bolted" : "Welded";
        }
    });
    ActiveSide(RTopTee, LTopTee) = TopTee;
    ActiveSide(RBotTee, LBotTee) = BotTee;
    ActiveSide(RTeeFlangeBolts, LTeeFlangeBolts) = TeeFlangeBolts;
    ActiveSide(RTeeStemBolts, LTeeStemBolts) = TeeStemBolts;
}

void ReadFlangeAngles(XmlReading& r) {
    MomentCode = 5;
    ActiveSide(RMomentCode, LMomentCode) = 5;
    FlangeAngle = ActiveSide(RFlangeAngle, LFlangeAngle);
    FlangeAngleBeamBolts = ActiveSide(RFlangeAngleBeamBolts, LFlangeAngleBeamBolts);
    FlangeAngleColumnBolts = ActiveSide(RFlangeAngleColumnBolts, LFlangeAngleColumnBolts);
    FlangeAngleData& a = FlangeAngle;
    constexpr std::string_view beam = "BOLTS_ON_BEAM_SIDE";
    constexpr std::string_view column = "BOLTS_ON_COLUMN_SIDE";
    const ElementRow rows[] = {
        {"", "NAME",
         [&a](XmlReading& r) {
             const std::string name = r.Text();
             a.AngleName = FixedWidth(name, FlangeAngleData::AngleNameWidth);
             a.AngleIndex = FindAngleIndex(TrimRight(name));
         }},
        {"", "MATERIAL", a.Material},
        {"", "LENGTH", a.Length},
        {"", "COLUMN_SIDE_LEG", a.OslLeg},
        // The electrode of the beam side's weld is not kept here.
        {"WELD_ON_BEAM_SIDE", "SIZE", a.BeamWeld},
        {beam, "DIAMETER", BoltGroupOf("Flange Angle F", FlangeAngleBeamBolts, a.BeamBoltText)},
        {beam, "NUMBER_OF_LONGITUDINAL_ROWS", a.BoltRows},
        {beam, "NUMBER_OF_TRANSVERSE_ROWS", a.BoltLines},
        {beam, "SPACING_INSIDE", a.g1},
        {beam, "SPACING_OUTSIDE", a.g2},
        {beam, "LONGITUDINAL_SPACING", a.RowSpacing},
        {beam, "LONGITUDINAL_EDGE_DISTANCE", a.LongitudinalEdge},
        {column, "DIAMETER",
         BoltGroupOf("Flange Angle Osl", FlangeAngleColumnBolts, a.OslBoltText)},
        {column, "NUMBER_BOLTS", a.OslBoltCount},
        {column, "SPACING_INSIDE", a.SupportGage},
        {column, "SPACING_OUTSIDE", a.SupportGage2},
    };
    WalkPart(r, "FLANGE_ANGLES", rows, [](const Path& path) {
        const std::string& g = Group(path);
        if (g == "BOLTS_ON_BEAM_SIDE" || g == "WELD_ON_BEAM_SIDE") {
            const bool bolted = g == "BOLTS_ON_BEAM_SIDE";
            MomentBeamSide(bolted);
            FlangeAngle.BeamSide = bolted ? "Bolted" : "Welded";
        }
    });
    ActiveSide(RFlangeAngle, LFlangeAngle) = FlangeAngle;
    ActiveSide(RFlangeAngleBeamBolts, LFlangeAngleBeamBolts) = FlangeAngleBeamBolts;
    ActiveSide(RFlangeAngleColumnBolts, LFlangeAngleColumnBolts) = FlangeAngleColumnBolts;
}

} // namespace

void ReadMomentPart(XmlReading& r, const std::string& element) {
    if (element == "FLANGE_TEES")
        ReadFlangeTees(r);
    else if (element == "FLANGE_ANGLES")
        ReadFlangeAngles(r);
    else if (element == "FLANGE_SPLICE_PLATES")
        ReadFlangeSplicePlates(r);
    else if (element == "FLANGE_PLATES")
        ReadFlangePlates(r);
    else if (element == "END_PLATE")
        ReadMomentEndPlate(r);
    else if (element == "FLANGE_PLATES_INTO_COLUMN_WEB")
        ReadIntoColumnWeb(r);
    else if (element == "DIRECT_WELDING")
        ReadDirectWelding(r);
}

} // namespace exchange
