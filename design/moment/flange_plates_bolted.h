// Sizing of flange plates bolted to the beam flanges and welded to a W column
// flange or an HSS column. Private to design/moment.
#pragma once

#include "design/moment/flange_plates_joint.h"

/// Sizes the bolted TopPlate (rows, gages, width, thickness, length) and
/// BotPlate as its copy thickened against buckling, with TopPlateBolts
/// copied into BotPlateBolts, Beam.ef raised to the end distance the bolts
/// need and the welds to the column (Design mode, report off); on an HSS
/// also TopPlateWs, BotPlateWs, TopPlateLw, BotPlateLw and
/// TopOfColumnDistance (at least 3/4 in.). Shows "Beam flange is not wide
/// enough for ..." (not in batch) where the gage limits cross.
void SizeBoltedFlangePlates(const FlangePlateJoint& j);
