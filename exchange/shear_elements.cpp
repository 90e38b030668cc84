// The elements inside each shear part element of the result file, from the
// working records of the side being designed.
#include "exchange/xml_result.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <string>

namespace exchange {

namespace {

/// Top of the beam to the first beam-side bolt: on a beam coped at the top
/// the beam's own distance and the cope depth; otherwise TobToFirstBolt, or
/// the beam's own distance for a single plate.
float FirstBoltDistance(bool singlePlate) {
    if (Beam.TopCope) return Beam.Lv + Beam.DT;
    return singlePlate ? Beam.Lv : TobToFirstBolt;
}

/// Top of the beam to the first bolt of a part at `position`: a part at the
/// top (or not yet placed) has it at the typed distance, `atTop`; a part the
/// drawing placed at the centre of the web, at its bottom or on the other
/// side's bolts has it where the last drawing put the part's top level
/// `partTop`, the bolts' edge distance below it.
float FirstBoltDistance(const std::string& position, float atTop, float partTop, float edge) {
    if (position == "Top" || position.empty()) return atTop;
    return Beam.Layout2 + Beam.d / 2 - partTop + edge;
}

/// Top of the beam to a single plate's first bolt where the last drawing
/// put the plate: the drawing centres a plate on the web under tee stubs,
/// for one. A plate never drawn has it at the beam's own distance.
float SinglePlateFirstBoltDistance() {
    const PlateData& drawn = SideName == "Left" ? LWebPlate : RWebPlate;
    if (!(drawn.Length > 0) || (drawn.DrawX1 == 0 && drawn.DrawY1 == 0))
        return FirstBoltDistance(true);
    return Beam.Layout2 + Beam.d / 2 - (drawn.DrawY1 + drawn.Length / 2) + ShearPlateBolts.EdgeLong;
}

std::string BlanksCut(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void WriteClipAngles() {
    const ClipAngleData& angles = ClipAngle;
    WriteValue("SIZE", CountValue(angles.NumberOfAngles) + BlanksCut(angles.AngleName));
    WriteValue("MATERIAL", angles.Material);
    WriteValue("LENGTH", LengthValue(angles.Length));
    WriteValue("BEAM_SIDE_LEG", LengthValue(angles.BeamLeg));
    // Both levels are those of the last drawing: the beam's centre line and
    // the angles' centre.
    const float beamTop = Beam.Layout2 + Beam.d / 2;
    const float angleTop = angles.DrawRef2 + angles.Length / 2;
    WriteValue("DISTANCE_FROM_TOP_OF_ANGLE_TO_TOP_OF_BEAM", LengthValue(beamTop - angleTop));
    if (angles.BeamSide == "Welded" || angles.SupportSide == "Welded")
        WriteValue("WELD", ElectrodeValue());
    if (angles.BeamSide != "Bolted") {
        WriteValue("WELD_ON_BEAM_SIDE", LengthValue(angles.BeamWeld));
    } else {
        OpenElement("BOLTS_ON_BEAM_SIDE");
        PrintBolts(ClipWebBolts);
        WriteValue("NUMBER_OF_BOLTS", CountValue(ClipWebBolts.NumberOfBolts));
        WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
                   LengthValue(FirstBoltDistance(angles.Position, FirstBoltDistance(false),
                                                 angleTop, ClipWebBolts.EdgeLong)));
        WriteValue("SPACING", LengthValue(ClipWebBolts.SpacingLong));
        WriteValue("EDGE_DISTANCE", LengthValue(ClipWebBolts.EdgeLong));
        WriteValue("GAGE_ON_ANGLES", LengthValue(angles.BeamLeg - ClipWebBolts.EdgeTrans));
        CloseElement("BOLTS_ON_BEAM_SIDE");
    }
    if (angles.SupportSide != "Bolted") {
        const bool flare = ConnectionTypeCode == -1 &&
                           (SideName == "Left" ? LClipAngleFlareWeld : RClipAngleFlareWeld) != 0;
        WriteValue("WELD_ON_SUPPORT_SIDE",
                   flare ? TightLengthValue(angles.SupportWeld) + "  EFFECTIVE SIZE FLARE WELD"
                         : LengthValue(angles.SupportWeld));
    } else {
        OpenElement("BOLTS_ON_SUPPORT_SIDE");
        PrintBolts(ClipOslBolts);
        WriteValue("NUMBER_OF_BOLTS", CountValue(static_cast<float>(angles.NumberOfAngles) *
                                                 static_cast<float>(ClipOslBolts.NumberOfBolts)));
        WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
                   LengthValue(FirstBoltDistance(angles.Position, TobToFirstBolt, angleTop,
                                                 ClipOslBolts.EdgeLong)));
        WriteValue("SPACING", LengthValue(ClipOslBolts.SpacingLong));
        WriteValue("EDGE_DISTANCE", LengthValue(ClipOslBolts.EdgeLong));
        WriteValue("GAGE_ON_SUPPORT", LengthValue(angles.SupportGage));
        CloseElement("BOLTS_ON_SUPPORT_SIDE");
    }
}

void WriteSinglePlate() {
    const PlateData& plate = WebPlate;
    // A plate into a column web under a moment runs on between the flanges.
    const bool extended = ConnectionTypeCode == 1 && Beam.M != 0;
    if (extended) {
        WriteValue("LENGTH_IN_BEAM_WEB", LengthValue(WebPlateExt.LengthInBeamWeb));
        WriteValue("LENGTH_IN_COLUMN_WEB", LengthValue(WebPlateExt.LengthInColumnWeb));
        WriteValue("WIDTH_INSIDE_COLUMN_WEB", LengthValue(WebPlateExt.WidthInsideColumnWeb));
        WriteValue("WIDTH_OUTSIDE_COLUMN_WEB", LengthValue(WebPlateExt.WidthOutsideColumnWeb));
    } else {
        WriteValue("LENGTH", LengthValue(plate.Length));
        WriteValue("WIDTH", LengthValue(plate.Width));
    }
    WriteValue("THICKNESS", LengthValue(extended ? WebPlateExt.Thickness : plate.Thickness));
    WriteValue("MATERIAL", plate.Material);
    OpenElement("BOLTS_ON_BEAM_SIDE");
    PrintBolts(ShearPlateBolts);
    WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
               LengthValue(SinglePlateFirstBoltDistance()));
    if (plate.BoltLines < 2) {
        WriteValue("NUMBER_OF_BOLTS", CountValue(ShearPlateBolts.NumberOfBolts));
    } else {
        WriteValue("NUMBER_OF_HORIZONTAL_ROWS", CountValue(plate.BoltRows));
        WriteValue("NUMBER_OF_VERTICAL_ROWS", CountValue(plate.BoltLines));
        WriteValue("HORIZONTAL_SPACING", LengthValue(ShearPlateBolts.SpacingTrans));
    }
    WriteValue("VERTICAL_SPACING", LengthValue(ShearPlateBolts.SpacingLong));
    WriteValue("BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", LengthValue(ShearPlateBolts.EdgeLong));
    CloseElement("BOLTS_ON_BEAM_SIDE");
    WriteValue("WELD", ElectrodeValue());
    WriteValue("WELD_ON_SUPPORT_SIDE", TightLengthValue(plate.SupportWeld) + "  Double-Fillet");
    if (extended)
        WriteValue("TOP_AND_BOTTOM_WELDS", TightLengthValue(WebPlateBeamWeld) + "  Double-Fillet");
}

void WriteShearEndPlate() {
    const PlateData& plate = ShearEndPlate;
    const BoltData& bolts = ShearEndPlateBolts;
    // The drawing places the side's plate.
    const PlateData& drawn = SideName == "Left" ? LShearEndPlate : RShearEndPlate;
    const float plateTop = drawn.DrawY1 + plate.Length / 2;
    WriteValue("LENGTH", LengthValue(plate.Length));
    WriteValue("WIDTH", LengthValue(plate.Width));
    WriteValue("THICKNESS", LengthValue(plate.Thickness));
    WriteValue("MATERIAL", plate.Material);
    OpenElement("BOLTS");
    PrintBolts(bolts);
    if (plate.BoltLines < 3) {
        WriteValue("NUMBER_OF_BOLTS", CountValue(bolts.NumberOfBolts));
        WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
                   LengthValue(FirstBoltDistance(plate.BoltPosition, FirstBoltDistance(false),
                                                 plateTop, bolts.EdgeLong)));
        WriteValue("VERTICAL_SPACING", LengthValue(bolts.SpacingLong));
        WriteValue("HORIZONTAL_SPACING", LengthValue(plate.InnerGage));
    } else {
        WriteValue("NUMBER_OF_HORIZONTAL_ROWS", CountValue(plate.BoltRows));
        WriteValue("NUMBER_OF_VERTICAL_ROWS", CountValue(plate.BoltLines));
        WriteValue("HORIZONTAL_SPACING_INNER_BOLTS", LengthValue(plate.InnerGage));
        WriteValue("HORIZONTAL_SPACING_OTHER_BOLTS", LengthValue(plate.OuterGage));
        WriteValue("VERTICAL_SPACING", LengthValue(bolts.SpacingLong));
        WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
                   LengthValue(FirstBoltDistance(plate.BoltPosition, TobToFirstBolt, plateTop,
                                                 bolts.EdgeLong)));
    }
    WriteValue("BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", LengthValue(bolts.EdgeLong));
    CloseElement("BOLTS");
    WriteValue("WELD", ElectrodeValue());
    WriteValue("WELD_SIZE", TightLengthValue(plate.BeamWeld) + "  Double-Fillet");
}

/// NAME, MATERIAL, BEAM_SIDE_LEG and LENGTH of the top angle of a seat.
void WriteTopAngle(const std::string& beamLeg) {
    OpenElement("TOP_ANGLE");
    WriteValue("NAME", TrimRight(TopAngle.Name));
    WriteValue("MATERIAL", Seat.Material);
    WriteValue("BEAM_SIDE_LEG", beamLeg);
    WriteValue("LENGTH", LengthValue(Seat.TopAngleLength));
    CloseElement("TOP_ANGLE");
}

void WriteSeatAngle() {
    WriteValue("NAME", TrimRight(SeatAngle.Name));
    WriteValue("MATERIAL", Seat.Material);
    WriteValue("BEAM_SIDE_LEG", LengthValue(Seat.SeatOutstandingLeg));
    WriteValue("LENGTH", LengthValue(Seat.SeatLength));
}

/// The seat bolts' horizontal rows, their spacing, the beam-side bolts'
/// distance and the beam's flange gage.
void WriteSeatBoltTail() {
    WriteValue("NUMBER_OF_HORIZONTAL_ROWS", CountValue(Seat.BoltRows));
    if (Seat.BoltRows > 1) WriteValue("VERTICAL_SPACING", LengthValue(Seat.RowSpacing));
    WriteValue("DISTANCE_TO_BEAM_SIDE_BOLTS_FROM_SUPPORT_FACE",
               LengthValue(SeatAngle.BeamBoltDistance));
    WriteValue("GAGE_ON_BEAM_FLANGE", LengthValue(Beam.Gage));
}

void WriteSeatPlate() {
    OpenElement("SEAT_PLATE");
    WriteValue("MATERIAL", Seat.Material);
    WriteValue("LENGTH", LengthValue(Seat.SeatPlateLength));
    WriteValue("WIDTH", LengthValue(Seat.SeatPlateWidth));
    WriteValue("THICKNESS", LengthValue(Seat.SeatPlateThickness));
    CloseElement("SEAT_PLATE");
}

void WriteBoltedSeat() {
    OpenElement("BOLTED_SEAT");
    OpenElement("SEAT_ANGLE");
    WriteSeatAngle();
    CloseElement("SEAT_ANGLE");
    WriteTopAngle(LengthValue(Seat.TopAngleBeamLeg));
    OpenElement("BOLTS");
    PrintBolts(SeatBolts);
    WriteValue("NUMBER_OF_VERTICAL_ROWS", CountValue(Seat.BoltLines));
    if (Seat.BoltLines == 2) WriteValue("HORIZONTAL_SPACING", LengthValue(Seat.SupportGage));
    if (Seat.BoltLines == 3) WriteValue("HORIZONTAL_SPACING", LengthValue(Seat.OuterGage));
    WriteSeatBoltTail();
    CloseElement("BOLTS");
    CloseElement("BOLTED_SEAT");
}

void WriteWeldedSeat() {
    OpenElement("WELDED_SEAT");
    OpenElement("SEAT_ANGLE");
    WriteSeatAngle();
    WriteValue("WELD", ElectrodeValue());
    WriteValue("WELD_ON_SUPPORT_SIDE", TightLengthValue(Seat.SupportWeld) + "  fillet");
    WriteValue("WELD_ON_BEAM_SIDE", TightLengthValue(Seat.BeamSideWeld) + "  fillet");
    CloseElement("SEAT_ANGLE");
    // The welded seat's top angle leg is written in the plain number form.
    WriteTopAngle(PlainNumberText(Seat.TopAngleBeamLeg) + " " + LengthUnit);
    WriteValue("WELD", ElectrodeValue());
    WriteValue("WELD_SIZE", TightLengthValue(max(Seat.TopAngleSupportWeld, Seat.TopAngleBeamWeld)) +
                                "  fiilet (TOE ONLY)");
    CloseElement("WELDED_SEAT");
}

void WriteBoltedStiffenedSeat() {
    OpenElement("BOLTED_STIFFENED_SEAT");
    WriteSeatPlate();
    if (Seat.StiffenerKind == "Tee") {
        OpenElement("TEE_STIFFENER");
        WriteValue("NAME", SeatStiffenerTee.Name);
        WriteValue("MATERIAL", Seat.Material);
        CloseElement("TEE_STIFFENER");
    } else if (Seat.StiffenerKind == "2L") {
        OpenElement("DOUBLE_ANGLE_STIFFENER");
        WriteValue("NAME", "2" + TrimRight(Seat.StiffenerAngleName));
        WriteValue("MATERIAL", Seat.Material);
        WriteValue("LENGTH", LengthValue(Seat.StiffenerLength));
        CloseElement("DOUBLE_ANGLE_STIFFENER");
    }
    WriteTopAngle(LengthValue(Seat.TopAngleBeamLeg));
    OpenElement("BOLTS");
    PrintBolts(SeatBolts);
    WriteValue("NUMBER_OF_VERTICAL_ROWS", CountValue(Seat.BoltLines));
    WriteValue("GAGE_ON_SUPPORT", LengthValue(Seat.SupportGage));
    WriteSeatBoltTail();
    CloseElement("BOLTS");
    CloseElement("BOLTED_STIFFENED_SEAT");
}

void WriteWeldedStiffenedSeat() {
    OpenElement("WELDED_STIFFENED_SEAT");
    const std::string supportWeld = TightLengthValue(Seat.SupportWeld);
    if (Seat.StiffenerKind == "Tee") {
        OpenElement("TEE_STIFFENER");
        WriteValue("NAME", SeatStiffenerTee.Name);
        WriteValue("MATERIAL", Seat.Material);
        WriteValue("LENGTH", LengthValue(Seat.StiffenerLength));
        OpenElement("WELDS");
        WriteValue("WELD", ElectrodeValue());
        WriteValue("TEE_WEB_TO_SUPPORT_WELD_SIZE", supportWeld + "  double-fillet");
        WriteValue("TEE_FLANGE_TO_SUPPORT_WELD_SIZE", supportWeld + "  fillet");
        CloseElement("WELDS");
        CloseElement("TEE_STIFFENER");
    } else if (Seat.StiffenerKind == "PL") {
        OpenElement("PLATE_STIFFENER");
        WriteSeatPlate();
        OpenElement("STIFFENER_PLATE");
        WriteValue("MATERIAL", Seat.Material);
        WriteValue("LENGTH", LengthValue(Seat.StiffenerLength));
        WriteValue("WIDTH", LengthValue(Seat.StiffenerWidth));
        WriteValue("THICKNESS", LengthValue(Seat.StiffenerThickness));
        CloseElement("STIFFENER_PLATE");
        OpenElement("WELDS");
        WriteValue("WELD", ElectrodeValue());
        WriteValue("STIFFENER_WELD_TO_SUPPORT", supportWeld + "  double-fillet");
        WriteValue("STIFFENER_WELD_TO_SEAT_PLATE",
                   TightLengthValue(Seat.BeamSideWeld) + "  double fillet");
        WriteValue("SEAT_PLATE_TO_SUPPORT_WELD_SIZE", supportWeld + "  fillet");
        CloseElement("WELDS");
        CloseElement("PLATE_STIFFENER");
    }
    CloseElement("WELDED_STIFFENED_SEAT");
}

void WriteSeated() {
    if (SeatKind == "Bolted Seat")
        WriteBoltedSeat();
    else if (SeatKind == "Welded Seat")
        WriteWeldedSeat();
    else if (SeatKind == "Bolted Stiffened Seat w/PL")
        WriteBoltedStiffenedSeat();
    else if (SeatKind == "Welded Stiffened Seat")
        WriteWeldedStiffenedSeat();
    // "Bolted Stiffened Seat w/L" and any other kind: the element stays empty.
}

/// The support weld of a welded shear tee. On an HSS wall a side whose
/// flag says no fillet takes the flare weld's effective size, 0.707 w to the
/// next sixteenth (or millimetre).
void WriteTeeSupportWeld() {
    const float w = WebTee.SupportWeld;
    const std::string fillet = TightLengthValue(w) + " Fillet";
    const std::string flare =
        TightLengthValue(ConvertInteger(0.707f * w, 16)) + " EFFECTIVE SIZE FLARE WELD";
    const bool far = WebTee.FarFilletWeld != 0;
    const bool near = WebTee.NearFilletWeld != 0;
    if (ConnectionTypeCode != -1 || (far && near)) {
        WriteValue("SIZE", fillet);
    } else if (far || near) {
        WriteValue("FAR_SIDE_WELD", far ? fillet : flare);
        WriteValue("NEAR_SIDE_WELD", near ? fillet : flare);
    } else {
        WriteValue("SIZE", flare);
    }
}

void WriteTee() {
    const WebTeeData& tee = WebTee;
    WriteValue("NAME", TrimRight(tee.TeeName));
    WriteValue("MATERIAL", tee.Material);
    WriteValue("LENGTH", TightLengthValue(tee.Length));
    const float teeTop = tee.CentreLevel + tee.Length / 2;
    if (tee.BeamSide != "Bolted") {
        OpenElement("WELD_ON_BEAM_SIDE");
        WriteValue("WELD", ElectrodeValue());
        WriteValue("SIZE", TightLengthValue(tee.BeamWeld) + " Fillet");
        CloseElement("WELD_ON_BEAM_SIDE");
    } else {
        OpenElement("BOLTS_ON_BEAM_SIDE");
        PrintBolts(WebTeeStemBolts);
        WriteValue("NUMBER_OF_BOLTS", CountValue(WebTeeStemBolts.NumberOfBolts));
        WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
                   TightLengthValue(FirstBoltDistance(tee.Position, FirstBoltDistance(false),
                                                      teeTop, WebTeeStemBolts.EdgeLong)));
        WriteValue("SPACING", TightLengthValue(WebTeeStemBolts.SpacingLong));
        WriteValue("EDGE_DISTANCE", TightLengthValue(WebTeeStemBolts.EdgeLong));
        CloseElement("BOLTS_ON_BEAM_SIDE");
    }
    if (tee.SupportSide != "Bolted") {
        OpenElement("WELD_ON_SUPPORT_SIDE");
        WriteValue("WELD", ElectrodeValue());
        WriteTeeSupportWeld();
        CloseElement("WELD_ON_SUPPORT_SIDE");
    } else {
        OpenElement("BOLTS_ON_SUPPORT_SIDE");
        PrintBolts(WebTeeFlangeBolts);
        WriteValue("NUMBER_OF_ROWS_OF_BOLTS", CountValue(WebTeeFlangeBolts.NumberOfBolts));
        WriteValue("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM",
                   TightLengthValue(FirstBoltDistance(tee.Position, TobToFirstBolt, teeTop,
                                                      WebTeeFlangeBolts.EdgeLong)));
        WriteValue("SPACING", TightLengthValue(WebTeeFlangeBolts.SpacingLong));
        WriteValue("EDGE_DISTANCE", TightLengthValue(WebTeeFlangeBolts.EdgeLong));
        WriteValue("GAGE_ON_SUPPORT", TightLengthValue(tee.FlangeGage));
        CloseElement("BOLTS_ON_SUPPORT_SIDE");
    }
}

} // namespace

void WriteShearElements(const std::string& element) {
    if (element == "CLIP_ANGLES")
        WriteClipAngles();
    else if (element == "SINGLE_PLATE")
        WriteSinglePlate();
    else if (element == "END_PLATE")
        WriteShearEndPlate();
    else if (element == "SEATED")
        WriteSeated();
    else if (element == "TEE")
        WriteTee();
}

} // namespace exchange
