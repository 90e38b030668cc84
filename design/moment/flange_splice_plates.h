// Flange plates of a beam-to-girder joint or a beam splice.
#pragma once

/// Designs (Design mode) and reports the flange plates of both beams of a
/// beam-to-girder joint (ConnectionTypeCode 3) or a beam splice (4), when
/// both RMomentType and LMomentType are "Flange Plates": sizes each beam's
/// RSpliceTopPlate/LSpliceTopPlate, RSpliceBotPlate/LSpliceBotPlate and
/// their bolts for the larger flange force of the two (with the working
/// SpliceTopPlate, SpliceBotPlate, their bolts and Beam), gives both sides
/// the larger plates, and sets SpliceCheckPlate, SpliceCheckCase and
/// SpliceCheckValue for offset bottom flanges; RBeam.ef and LBeam.ef of
/// bolted plates. Sizes with ReportOn cleared (put back on every way out),
/// then writes both beams' report sections while ReportOn is set. Shows the
/// two warnings of unsupported layouts (not in batch). When a beam's moment
/// type is not "Flange Plates" it sizes nothing and, while ReportOn is set,
/// writes for each such beam an NG line that the moment is not carried.
void DesignFlangeSplicePlate();

/// Puts the designer's own memory (which Design-mode call may warn) back to
/// its start.
void ResetFlangeSpliceGlobals();
