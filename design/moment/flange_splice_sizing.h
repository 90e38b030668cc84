// Sizing of the flange plates of one beam of a beam-to-girder joint or a
// beam splice, and the unbraced length of a plate in compression between the
// two beams, which the sizing and the report share. Private to design/moment.
#pragma once

#include "records/moment_records.h"

#include <string>

/// The text of the warning for a layout the plates do not handle (beams
/// coped at the bottom on both sides of a girder, or spliced beams of
/// different depths), or "".
std::string UnsupportedSpliceLayout();

/// The right (`right`) or left beam's plates, their bolts and the beam into
/// the working SpliceTopPlate, SpliceBotPlate, SpliceTopBolts, SpliceBotBolts
/// and Beam.
void LoadSpliceSide(bool right);

/// The common flange force of both beams: the larger of |P|/2 + |M|/d of
/// RBeam and LBeam (a beam without depth counts |P|/2).
float SpliceFlangeForce();

/// True for a beam-to-girder joint (ConnectionTypeCode 3).
bool SpliceOverGirder();

/// The unbraced length of a plate running from one beam to the other: the
/// beams' setbacks, plus the flange bolt distance of each side whose copy of
/// the plate is bolted, plus the girder's flange over a girder.
struct SpliceUnbracedLength {
    float gap = 0;            ///< RBeam.EndOffset + LBeam.EndOffset
    bool boltedRight = false; ///< the right side's copy is "Bolted"
    bool boltedLeft = false;  ///< the left side's copy is "Bolted"
    float efR = 0, efL = 0, bfG = 0;
    float L = 0;
};

/// The unbraced length of the plate whose side copies are `right` and
/// `left`, with RBeam's and LBeam's setbacks and flange bolt distances.
SpliceUnbracedLength UnbracedLengthOf(const PlateData& right, const PlateData& left);

/// Sizes the working SpliceTopPlate and SpliceBotPlate welded to the working
/// Beam's flanges for the force Ff (Design mode, report off).
void SizeWeldedSplicePlates(float Ff);

/// Sizes the working SpliceTopPlate bolted to the working Beam's flange, and
/// SpliceBotPlate and SpliceBotBolts as its copies, for the force Ff (Design
/// mode, report off); raises Beam.ef (and the side beam's, `right` or left)
/// and SpliceTopBolts.MemberEdgeTrans to the end distance the bolts need.
void SizeBoltedSplicePlates(float Ff, bool right);
