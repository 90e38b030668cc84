// One reader per shear part element of the result file (the moment parts'
// are in xml_moment_readers.cpp). Each loads the working records from the
// active side's, takes the part's lines by its table of elements, a row a
// tag in its group (the writer chose the element shapes from the designed
// records, so the tags, not the template's records, say which shape it is),
// selects the dialog options to match, stores the records back and runs the
// part's page binder with 0 and 1. Each stops before its closing line.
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
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace exchange {

namespace {

// BeamSideWB, OSLWB: 0 welded, 1 bolted.
void BeamSide(bool bolted) {
    SelectPair(ConnectionOptions().BeamSideWB, bolted ? 1 : 0, bolted ? 0 : 1);
}
void SupportSide(bool bolted) {
    SelectPair(ConnectionOptions().OSLWB, bolted ? 1 : 0, bolted ? 0 : 1);
}

/// Top of the beam to the first beam-side bolt as the file gives it: on a
/// beam coped at the top the writer added the cope depth to the beam's own
/// distance, so both take the value less the cope depth.
void BeamSideFirstBolt(float distance, bool beamToo) {
    if (Beam.TopCope) {
        TobToFirstBolt = distance - Beam.DT;
        Beam.Lv = TobToFirstBolt;
        return;
    }
    TobToFirstBolt = distance;
    if (beamToo) Beam.Lv = distance;
}

/// The leading number of `text` with a fraction after a dash ("3-1/2" is
/// 3.5), and where it stops.
float LegNumber(const std::string& text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[at])) != 0 || text[at] == '.'))
        ++at;
    float x = TextToSingle(text.substr(start, at - start));
    if (at < text.size() && text[at] == '-') {
        const std::size_t slash = text.find('/', at);
        const std::size_t end = text.find_first_not_of("0123456789", slash + 1);
        if (slash != std::string::npos && slash > at + 1) {
            const float num = TextToSingle(text.substr(at + 1, slash - at - 1));
            const float den = TextToSingle(text.substr(slash + 1, end - slash - 1));
            if (den != 0) x += num / den;
            at = end == std::string::npos ? text.size() : end;
        }
    }
    return x;
}

/// The two legs of the angle called `name`: the table's, where it has the
/// angle; else the numbers after the first character and after the first
/// "X" of the name, fractions after a dash included.
void AngleLegs(const std::string& name, float& first, float& second) {
    const int16_t row = MatchAngleName(TrimRight(name));
    if (row > 0 && row <= nAngles) {
        first = Angles[static_cast<std::size_t>(row)].LongLeg;
        second = Angles[static_cast<std::size_t>(row)].ShortLeg;
        return;
    }
    std::size_t at = 1;
    first = LegNumber(name, at);
    const std::size_t x = name.find('X');
    at = x == std::string::npos ? name.size() : x + 1;
    second = LegNumber(name, at);
}

// --- Shear parts --------------------------------------------------------------

/// The first bolt, spacing and edge distance of a bolt group on the beam
/// side: its first bolt is the beam's, less a top cope.
std::array<ElementRow, 3> BeamSideBoltRows(std::string_view group, BoltData& bolts) {
    return {{{group, "DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
              [](XmlReading& r) { BeamSideFirstBolt(r.Number(), false); }},
             {group, "SPACING", bolts.SpacingLong},
             {group, "EDGE_DISTANCE", bolts.EdgeLong}}};
}

/// The same of a bolt group on the support side, its first bolt as written.
std::array<ElementRow, 3> SupportSideBoltRows(std::string_view group, BoltData& bolts) {
    return {{{group, "DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", TobToFirstBolt},
             {group, "SPACING", bolts.SpacingLong},
             {group, "EDGE_DISTANCE", bolts.EdgeLong}}};
}

void ReadClipAngles(XmlReading& r) {
    ShearCode = 0;
    ActiveSide(RShearCode, LShearCode) = 0;
    ClipAngle = ActiveSide(RClipAngle, LClipAngle);
    TobToFirstBolt = ActiveSide(RTobToFirstBolt, LTobToFirstBolt);
    ClipWebBolts = ActiveSide(RClipWebBolts, LClipWebBolts);
    ClipOslBolts = ActiveSide(RClipOslBolts, LClipOslBolts);
    Beam = ActiveSide(RBeam, LBeam);
    SupportHoles = ActiveSide(RShearSupportHoles, LShearSupportHoles);
    ClipAngleData& a = ClipAngle;
    float firstLeg = 0;
    float secondLeg = 0;
    // The writer gives the gage from the heel: the leg less the edge.
    const auto gageOnAngles = [&a](BoltData& bolts) {
        return [&a, &bolts](XmlReading& r) { bolts.EdgeTrans = a.BeamLeg - r.Number(); };
    };
    constexpr std::string_view web = "BOLTS_ON_BEAM_SIDE";
    constexpr std::string_view osl = "BOLTS_ON_SUPPORT_SIDE";
    const ElementRow own[] = {
        {"", "SIZE",
         [&](XmlReading& r) {
             const std::string value = r.Text();
             // The writer puts the number of angles before the name.
             const float count = TextToSingle(value);
             const bool counted = count == 1 || count == 2;
             if (counted) a.NumberOfAngles = static_cast<int16_t>(count);
             const std::string name = counted ? value.substr(1) : value;
             a.AngleName = FixedWidth(name, ClipAngleData::AngleNameWidth);
             a.AngleIndex = static_cast<int16_t>(FindAngleIndex(TrimRight(name)) + 1);
             AngleLegs(name, firstLeg, secondLeg);
         }},
        {"", "MATERIAL", a.Material},
        {"", "LENGTH", a.Length},
        {"", "BEAM_SIDE_LEG",
         [&](XmlReading& r) {
             const float leg = r.Number();
             const bool longLeg = leg != firstLeg;
             a.BeamLeg = longLeg ? secondLeg : leg;
             a.OslLeg = longLeg ? firstLeg : secondLeg;
             a.OutstandingLeg = longLeg ? "Long Leg" : "Short Leg";
             // ShortLong: 0 "Long Leg", 1 "Short Leg".
             SelectPair(Attachments().ShortLong, longLeg ? 0 : 1, longLeg ? 1 : 0);
         }},
        {"", "WELD", ElectrodeName},
        {"", "WELD_ON_BEAM_SIDE",
         [&a](XmlReading& r) {
             BeamSide(false);
             a.BeamSide = "Welded";
             a.BeamWeld = r.Number();
         }},
        {"", "WELD_ON_SUPPORT_SIDE",
         [&a](XmlReading& r) {
             SupportSide(false);
             a.SupportSide = "Welded";
             a.SupportWeld = r.Number();
         }},
        // The angle's level is the drawing's, not kept.
        {web, "DIAMETER", BoltGroupOf("Clip Angles Web", ClipWebBolts, a.WebBoltText)},
        {web, "NUMBER_OF_BOLTS", ClipWebBolts.NumberOfBolts},
        {web, "GAGE_ON_ANGLES", gageOnAngles(ClipWebBolts)},
        {web, "GAGE_ON_SUPPORT", a.SupportGage},
        {osl, "DIAMETER", BoltGroupOf("Clip Angles Osl", ClipOslBolts, a.OslBoltText)},
        {osl, "NUMBER_OF_BOLTS",
         [&a](XmlReading& r) {
             // The support side's count is of all angles together.
             const float n = r.Number();
             const float perAngle = a.NumberOfAngles > 0 ? n / a.NumberOfAngles : n;
             if (!(std::fabs(perAngle) < 32767.5f)) r.Fault("a count beyond 16 bits");
             ClipOslBolts.NumberOfBolts = RoundToInteger(perAngle);
         }},
        {osl, "GAGE_ON_ANGLES", gageOnAngles(ClipOslBolts)},
        {osl, "GAGE_ON_SUPPORT", a.SupportGage},
    };
    WalkPart(
        r, "CLIP_ANGLES",
        Rows({own, BeamSideBoltRows(web, ClipWebBolts), SupportSideBoltRows(osl, ClipOslBolts)}),
        [](const Path& path) {
            if (Group(path) == "BOLTS_ON_BEAM_SIDE") {
                BeamSide(true);
                ClipAngle.BeamSide = "Bolted";
            } else if (Group(path) == "BOLTS_ON_SUPPORT_SIDE") {
                SupportSide(true);
                ClipAngle.SupportSide = "Bolted";
            }
        });
    ActiveSide(RClipAngle, LClipAngle) = ClipAngle;
    ActiveSide(RTobToFirstBolt, LTobToFirstBolt) = TobToFirstBolt;
    ActiveSide(RClipWebBolts, LClipWebBolts) = ClipWebBolts;
    ActiveSide(RClipOslBolts, LClipOslBolts) = ClipOslBolts;
    ActiveSide(RBeam, LBeam) = Beam;
    ActiveSide(RShearSupportHoles, LShearSupportHoles) = SupportHoles;
    RunXmlBinder(ClipAngleInOut);
}

void ReadSinglePlate(XmlReading& r) {
    ShearCode = 3;
    ActiveSide(RShearCode, LShearCode) = 3;
    WebPlate = ActiveSide(RWebPlate, LWebPlate);
    TobToFirstBolt = ActiveSide(RTobToFirstBolt, LTobToFirstBolt);
    ShearPlateBolts = ActiveSide(RShearPlateBolts, LShearPlateBolts);
    WebPlateExt = ActiveSide(RWebPlateExt, LWebPlateExt);
    WebPlateBeamWeld = ActiveSide(RWebPlateBeamWeld, LWebPlateBeamWeld);
    Beam = ActiveSide(RBeam, LBeam);
    PlateData& p = WebPlate;
    BoltData& bolts = ShearPlateBolts;
    bool extended = false;
    constexpr std::string_view b = "BOLTS_ON_BEAM_SIDE";
    const ElementRow rows[] = {
        {"", "LENGTH_IN_BEAM_WEB",
         [&extended](XmlReading& r) {
             extended = true;
             WebPlateExt.LengthInBeamWeb = r.Number();
         }},
        {"", "LENGTH_IN_COLUMN_WEB", WebPlateExt.LengthInColumnWeb},
        {"", "WIDTH_INSIDE_COLUMN_WEB", WebPlateExt.WidthInsideColumnWeb},
        {"", "WIDTH_OUTSIDE_COLUMN_WEB", WebPlateExt.WidthOutsideColumnWeb},
        {"", "LENGTH", p.Length},
        {"", "WIDTH", p.Width},
        {"", "THICKNESS",
         [&p, &extended](XmlReading& r) {
             p.Thickness = r.Number();
             if (extended) WebPlateExt.Thickness = p.Thickness;
         }},
        {"", "MATERIAL", p.Material},
        {"", "WELD", ElectrodeName},
        {"", "WELD_ON_SUPPORT_SIDE", p.SupportWeld},
        {"", "TOP_AND_BOTTOM_WELDS", WebPlateBeamWeld},
        {b, "DIAMETER",
         [&p, &bolts](XmlReading& r) {
             bolts = ActiveSide(RShearPlateBolts, LShearPlateBolts);
             BoltComponent = "Web Plate";
             ReadBoltGroup(r, bolts, p.BoltText);
         }},
        {b, "DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
         [](XmlReading& r) { BeamSideFirstBolt(r.Number(), true); }},
        {b, "NUMBER_OF_BOLTS",
         [&p, &bolts](XmlReading& r) {
             // The one-line form is the writer's for a single vertical row.
             bolts.NumberOfBolts = r.Count();
             p.BoltRows = bolts.NumberOfBolts;
             if (p.BoltLines >= 2) p.BoltLines = 1;
         }},
        {b, "NUMBER_OF_HORIZONTAL_ROWS", p.BoltRows},
        {b, "NUMBER_OF_VERTICAL_ROWS", p.BoltLines},
        {b, "HORIZONTAL_SPACING", bolts.SpacingTrans},
        {b, "VERTICAL_SPACING", bolts.SpacingLong},
        {b, "BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", bolts.EdgeLong},
    };
    WalkPart(r, "SINGLE_PLATE", rows);
    ActiveSide(RWebPlate, LWebPlate) = WebPlate;
    ActiveSide(RTobToFirstBolt, LTobToFirstBolt) = TobToFirstBolt;
    ActiveSide(RShearPlateBolts, LShearPlateBolts) = ShearPlateBolts;
    ActiveSide(RWebPlateExt, LWebPlateExt) = WebPlateExt;
    ActiveSide(RWebPlateBeamWeld, LWebPlateBeamWeld) = WebPlateBeamWeld;
    ActiveSide(RBeam, LBeam) = Beam;
    RunXmlBinder(SinglePlateInOut);
}

void ReadShearEndPlate(XmlReading& r) {
    ShearCode = 2;
    ShearEndPlate = ActiveSide(RShearEndPlate, LShearEndPlate);
    ShearEndPlateBolts = ActiveSide(RShearEndPlateBolts, LShearEndPlateBolts);
    TobToFirstBolt = ActiveSide(RTobToFirstBolt, LTobToFirstBolt);
    Beam = ActiveSide(RBeam, LBeam);
    PlateData& p = ShearEndPlate;
    BoltData& bolts = ShearEndPlateBolts;
    bool oneCount = false;
    const ElementRow own[] = {
        {"", "WELD", ElectrodeName},
        {"", "WELD_SIZE", p.BeamWeld},
        {"BOLTS", "DIAMETER", BoltGroupOf("Shear End Plate", bolts, p.BoltText)},
        {"BOLTS", "NUMBER_OF_BOLTS",
         [&](XmlReading& r) {
             // The writer's form for up to two vertical rows: the rows are
             // half the bolts, rounded up.
             oneCount = true;
             bolts.NumberOfBolts = r.Count();
             p.BoltRows = static_cast<int16_t>((bolts.NumberOfBolts + 1) / 2);
             if (p.BoltLines >= 3) p.BoltLines = 2;
         }},
        {"BOLTS", "DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
         [&oneCount](XmlReading& r) {
             // In the two-row form the writer added a top cope to the beam's
             // own distance, in the other it wrote TobToFirstBolt as it was.
             const float d = r.Number();
             if (oneCount)
                 BeamSideFirstBolt(d, false);
             else
                 TobToFirstBolt = d;
         }},
        {"BOLTS", "VERTICAL_SPACING", bolts.SpacingLong},
        {"BOLTS", "HORIZONTAL_SPACING", p.InnerGage},
        {"BOLTS", "HORIZONTAL_SPACING_INNER_BOLTS", p.InnerGage},
        {"BOLTS", "HORIZONTAL_SPACING_OTHER_BOLTS", p.OuterGage},
        {"BOLTS", "NUMBER_OF_HORIZONTAL_ROWS", p.BoltRows},
        {"BOLTS", "NUMBER_OF_VERTICAL_ROWS", p.BoltLines},
        {"BOLTS", "BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", bolts.EdgeLong},
    };
    WalkPart(r, "END_PLATE", Rows({PlateSizeRows("", p), own}));
    ActiveSide(RShearEndPlate, LShearEndPlate) = ShearEndPlate;
    ActiveSide(RShearEndPlateBolts, LShearEndPlateBolts) = ShearEndPlateBolts;
    ActiveSide(RTobToFirstBolt, LTobToFirstBolt) = TobToFirstBolt;
    ActiveSide(RShearCode, LShearCode) = 2;
    RunXmlBinder(ShearEndPlateInOut);
}

/// The stiffener angles' name as the seat record holds it: the writer puts
/// "2", the two angles, before it.
std::string StiffenerAngleName(std::string written) {
    if (written.starts_with('2')) written.erase(0, 1);
    return written;
}

/// The opening lines of a seat: its kind and its stiffener's.
void OpenSeat(const Path& path) {
    AttachmentsForm& a = Attachments();
    const std::string& g = Group(path);
    // SeatOptions: 0 bolted, 1 welded, 2 bolted stiffened, 3 welded
    // stiffened; oslOptions 4 tee, 5 two angles, 6 plate stiffener.
    if (g == "BOLTED_SEAT") {
        SeatKind = "Bolted Seat";
        SelectPair(a.SeatOptions, 0, 1);
    } else if (g == "WELDED_SEAT") {
        SeatKind = "Welded Seat";
        SelectPair(a.SeatOptions, 1, 0);
    } else if (g == "BOLTED_STIFFENED_SEAT") {
        SeatKind = "Bolted Stiffened Seat w/PL";
        SelectPair(a.SeatOptions, 2, 0);
    } else if (g == "WELDED_STIFFENED_SEAT") {
        SeatKind = "Welded Stiffened Seat";
        SelectPair(a.SeatOptions, 3, 0);
    } else if (g == "TEE_STIFFENER") {
        Seat.StiffenerKind = "Tee";
        SelectAlone(a.oslOptions(4));
    } else if (g == "DOUBLE_ANGLE_STIFFENER") {
        Seat.StiffenerKind = "2L";
        SelectAlone(a.oslOptions(5));
    } else if (g == "PLATE_STIFFENER") {
        Seat.StiffenerKind = "PL";
        SelectAlone(a.oslOptions(6));
    }
}

/// LENGTH, WIDTH and THICKNESS of a seat's stiffener of any kind.
std::array<ElementRow, 3> StiffenerSizeRows(std::string_view group, SeatData& s) {
    return {{{group, "LENGTH", s.StiffenerLength},
             {group, "WIDTH", s.StiffenerWidth},
             {group, "THICKNESS", s.StiffenerThickness}}};
}

void ReadSeated(XmlReading& r) {
    ShearCode = 1;
    ActiveSide(RShearCode, LShearCode) = 1;
    Seat = ActiveSide(RSeat, LSeat);
    SeatKind = ActiveSide(RSeatKind, LSeatKind);
    SeatAngle = ActiveSide(RSeatAngle, LSeatAngle);
    TopAngle = ActiveSide(RTopAngle, LTopAngle);
    SeatBolts = ActiveSide(RSeatBolts, LSeatBolts);
    SeatStiffenerTee = ActiveSide(RSeatStiffenerTee, LSeatStiffenerTee);
    SeatListIndex = ActiveSide(RSeatListIndex, LSeatListIndex);
    SeatStiffenerAngle = ActiveSide(RSeatStiffenerAngle, LSeatStiffenerAngle);
    Beam = ActiveSide(RBeam, LBeam);
    SeatData& s = Seat;
    const auto stiffenerAngles = [&s](XmlReading& r) {
        s.StiffenerAngleName = StiffenerAngleName(r.Text());
    };
    const ElementRow own[] = {
        // The electrode and the material at whatever level they stand.
        {"*", "WELD", ElectrodeName},
        {"*", "MATERIAL", s.Material},
        {"SEAT_ANGLE", "NAME", SeatAngle.Name},
        {"SEAT_ANGLE", "BEAM_SIDE_LEG", s.SeatOutstandingLeg},
        {"SEAT_ANGLE", "LENGTH", s.SeatLength},
        {"SEAT_ANGLE", "WELD_ON_SUPPORT_SIDE", s.SupportWeld},
        {"SEAT_ANGLE", "WELD_ON_BEAM_SIDE", s.BeamSideWeld},
        {"TOP_ANGLE", "NAME", TopAngle.Name},
        {"TOP_ANGLE", "BEAM_SIDE_LEG", s.TopAngleBeamLeg},
        {"TOP_ANGLE", "LENGTH", s.TopAngleLength},
        {"WELDED_SEAT", "WELD_SIZE",
         [&s](XmlReading& r) { s.TopAngleSupportWeld = s.TopAngleBeamWeld = r.Number(); }},
        {"SEAT_PLATE", "LENGTH", s.SeatPlateLength},
        {"SEAT_PLATE", "WIDTH", s.SeatPlateWidth},
        {"SEAT_PLATE", "THICKNESS", s.SeatPlateThickness},
        {"TEE_STIFFENER", "NAME", SeatStiffenerTee.Name},
        {"DOUBLE_ANGLE_STIFFENER", "NAME", stiffenerAngles},
        {"STIFFENER_PLATE", "NAME", stiffenerAngles},
        {"WELDS", "STIFFENER_WELD_TO_SEAT_PLATE", s.BeamSideWeld},
        {"WELDS", "TEE_WEB_TO_SUPPORT_WELD_SIZE", s.SupportWeld},
        {"WELDS", "TEE_FLANGE_TO_SUPPORT_WELD_SIZE", s.SupportWeld},
        {"WELDS", "STIFFENER_WELD_TO_SUPPORT", s.SupportWeld},
        {"WELDS", "SEAT_PLATE_TO_SUPPORT_WELD_SIZE", s.SupportWeld},
        {"BOLTS", "DIAMETER", BoltGroupOf("Seat Angle", SeatBolts, s.BoltDescription)},
        {"BOLTS", "NUMBER_OF_VERTICAL_ROWS", s.BoltLines},
        {"BOLTS", "HORIZONTAL_SPACING",
         [&s](XmlReading& r) {
             // Two vertical rows: the support gage; three: the outer gage.
             (s.BoltLines == 3 ? s.OuterGage : s.SupportGage) = r.Number();
         }},
        {"BOLTS", "GAGE_ON_SUPPORT", s.SupportGage},
        {"BOLTS", "NUMBER_OF_HORIZONTAL_ROWS", s.BoltRows},
        {"BOLTS", "VERTICAL_SPACING", s.RowSpacing},
        {"BOLTS", "DISTANCE_TO_BEAM_SIDE_BOLTS_FROM_SUPPORT_FACE", SeatAngle.BeamBoltDistance},
        {"BOLTS", "GAGE_ON_BEAM_FLANGE", Beam.Gage},
    };
    WalkPart(r, "SEATED",
             Rows({own, StiffenerSizeRows("TEE_STIFFENER", s),
                   StiffenerSizeRows("DOUBLE_ANGLE_STIFFENER", s),
                   StiffenerSizeRows("STIFFENER_PLATE", s)}),
             OpenSeat);
    SeatAngle.ListIndex = FindAngleIndex(TrimRight(SeatAngle.Name));
    TopAngle.ListIndex = FindAngleIndex(TrimRight(TopAngle.Name));
    SeatListIndex = GetTeeIndex(SeatStiffenerTee.Name);
    SeatStiffenerAngle.ListIndex = FindAngleIndex(TrimRight(Seat.StiffenerAngleName));
    ActiveSide(RSeat, LSeat) = Seat;
    ActiveSide(RSeatKind, LSeatKind) = SeatKind;
    ActiveSide(RSeatAngle, LSeatAngle) = SeatAngle;
    ActiveSide(RTopAngle, LTopAngle) = TopAngle;
    ActiveSide(RSeatBolts, LSeatBolts) = SeatBolts;
    ActiveSide(RSeatStiffenerTee, LSeatStiffenerTee) = SeatStiffenerTee;
    ActiveSide(RSeatListIndex, LSeatListIndex) = SeatListIndex;
    ActiveSide(RSeatStiffenerAngle, LSeatStiffenerAngle) = SeatStiffenerAngle;
    ActiveSide(RBeam, LBeam) = Beam;
    RunXmlBinder(SeatedInOut);
}

/// The support weld from a written size. On an HSS wall a side whose flag
/// says no fillet was written as its flare weld's effective size, 0.707 w
/// rounded up to the next sixteenth: a written 3/16 comes from a 3/16 or a
/// 1/4 weld, so no inverse is right for both, and the size is read back as
/// the effective size over 0.707 (a designed 1/4 reads 0.2652).
float TeeSupportWeld(float written, bool fillet) {
    return fillet ? written : written / 0.707f;
}

/// A support weld line of a shear tee: SIZE for both sides, or the far
/// or near side's own.
ElementTake TeeSupportWeldOf(std::string_view tag) {
    return [tag](XmlReading& r) {
        WebTeeData& t = WebTee;
        // The writer tells a flare weld by its text, whatever flags the
        // template has: the flags are set to match on an HSS wall.
        const bool fillet = r.Peek().Value.find("FLARE") == std::string::npos;
        const int16_t flag = fillet ? int16_t{-1} : int16_t{0};
        if (ConnectionTypeCode == -1) {
            if (tag != "NEAR_SIDE_WELD") t.FarFilletWeld = flag;
            if (tag != "FAR_SIDE_WELD") t.NearFilletWeld = flag;
        }
        t.SupportWeld = TeeSupportWeld(r.Number(), fillet);
    };
}

void OpenShearTee(const Path& path) {
    const std::string& g = Group(path);
    if (g == "BOLTS_ON_BEAM_SIDE" || g == "WELD_ON_BEAM_SIDE") {
        const bool bolted = g == "BOLTS_ON_BEAM_SIDE";
        BeamSide(bolted);
        WebTee.BeamSide = bolted ? "Bolted" : "Welded";
    } else if (g == "BOLTS_ON_SUPPORT_SIDE" || g == "WELD_ON_SUPPORT_SIDE") {
        const bool bolted = g == "BOLTS_ON_SUPPORT_SIDE";
        SupportSide(bolted);
        WebTee.SupportSide = bolted ? "Bolted" : "Welded";
    }
}

void ReadShearTee(XmlReading& r) {
    ShearCode = 4;
    ActiveSide(RShearCode, LShearCode) = 4;
    WebTee = ActiveSide(RWebTee, LWebTee);
    WebTeeStemBolts = ActiveSide(RWebTeeStemBolts, LWebTeeStemBolts);
    WebTeeFlangeBolts = ActiveSide(RWebTeeFlangeBolts, LWebTeeFlangeBolts);
    TobToFirstBolt = ActiveSide(RTobToFirstBolt, LTobToFirstBolt);
    Beam = ActiveSide(RBeam, LBeam);
    WebTeeData& t = WebTee;
    constexpr std::string_view stem = "BOLTS_ON_BEAM_SIDE";
    constexpr std::string_view flange = "BOLTS_ON_SUPPORT_SIDE";
    constexpr std::string_view support = "WELD_ON_SUPPORT_SIDE";
    const ElementRow own[] = {
        {"", "NAME",
         [&t](XmlReading& r) {
             t.TeeName = r.Text();
             t.TeeIndex = static_cast<int16_t>(GetTeeIndex(t.TeeName) + 1);
         }},
        {"", "MATERIAL", t.Material},
        {"", "LENGTH", t.Length},
        {"WELD_ON_BEAM_SIDE", "WELD", ElectrodeName},
        {"WELD_ON_BEAM_SIDE", "SIZE", t.BeamWeld},
        {support, "WELD", ElectrodeName},
        {support, "SIZE", TeeSupportWeldOf("SIZE")},
        {support, "FAR_SIDE_WELD", TeeSupportWeldOf("FAR_SIDE_WELD")},
        {support, "NEAR_SIDE_WELD", TeeSupportWeldOf("NEAR_SIDE_WELD")},
        {stem, "DIAMETER", BoltGroupOf("Web Tee Stem", WebTeeStemBolts, t.StemBoltText)},
        {stem, "NUMBER_OF_BOLTS", WebTeeStemBolts.NumberOfBolts},
        {stem, "NUMBER_OF_ROWS_OF_BOLTS", WebTeeStemBolts.NumberOfBolts},
        {stem, "GAGE_ON_SUPPORT", t.FlangeGage},
        {flange, "DIAMETER", BoltGroupOf("Web Tee Flange", WebTeeFlangeBolts, t.FlangeBoltText)},
        {flange, "NUMBER_OF_BOLTS", WebTeeFlangeBolts.NumberOfBolts},
        {flange, "NUMBER_OF_ROWS_OF_BOLTS", WebTeeFlangeBolts.NumberOfBolts},
        {flange, "GAGE_ON_SUPPORT", t.FlangeGage},
    };
    WalkPart(r, "TEE",
             Rows({own, BeamSideBoltRows(stem, WebTeeStemBolts),
                   SupportSideBoltRows(flange, WebTeeFlangeBolts)}),
             OpenShearTee);
    ActiveSide(RWebTee, LWebTee) = WebTee;
    ActiveSide(RWebTeeStemBolts, LWebTeeStemBolts) = WebTeeStemBolts;
    ActiveSide(RWebTeeFlangeBolts, LWebTeeFlangeBolts) = WebTeeFlangeBolts;
    ActiveSide(RTobToFirstBolt, LTobToFirstBolt) = TobToFirstBolt;
    ActiveSide(RBeam, LBeam) = Beam;
    RunXmlBinder(WebTeeInOut);
}

} // namespace

void ReadShearPart(XmlReading& r, const std::string& element) {
    if (element == "CLIP_ANGLES")
        ReadClipAngles(r);
    else if (element == "SINGLE_PLATE")
        ReadSinglePlate(r);
    else if (element == "END_PLATE")
        ReadShearEndPlate(r);
    else if (element == "SEATED")
        ReadSeated(r);
    else if (element == "TEE")
        ReadShearTee(r);
}

} // namespace exchange
