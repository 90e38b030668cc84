// The report of a girder or beam splice flange plate bolted to the beam
// flange, and the compressive strength block that every splice plate's
// report shares. Private to design/moment.
#pragma once

#include "records/moment_records.h"

/// The checks of the working SpliceTopPlate (`top`) or SpliceBotPlate bolted
/// to the working Beam's flange for the force Ff: bolts and holes, the beam's
/// flexure with holes (top plate), spacing, edges, bolt shear and bearing,
/// plate tension, block shear of plate and flange, compression. Sets the
/// plate's bolt group's NumberOfBolts and SpacingRequired.
void ReportBoltedSplicePlate(bool top, float Ff);

/// The compressive strength block of `plate` (thickness, width, Fy), whose
/// side copies `right` and `left` tell which sides are bolted: the unbraced
/// length lines, K, KL/r, BucklingStress's lines and the verdict, then a
/// blank line.
void ReportSpliceCompression(const PlateData& plate, const PlateData& right, const PlateData& left,
                             float Ff);
