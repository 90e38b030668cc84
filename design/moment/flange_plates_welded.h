// Sizing of flange plates welded to the beam flanges, to a W column flange or
// an HSS column, and of the plates' welds to a column flange. Private to design/moment.
#pragma once

#include "design/moment/flange_plates_joint.h"
#include "records/moment_records.h"

/// Sizes TopPlate and BotPlate welded to Beam's flanges for the joint's
/// flange force (Design mode, report off): widths, thicknesses, lengths,
/// beam welds and the welds to the column; on an HSS also TopPlateWs,
/// BotPlateWs, TopPlateLw, SupportWeldType and the beam weld lengths
/// HssTopBeamWeldLength and HssBotBeamWeldLength.
void SizeWeldedFlangePlates(const FlangePlateJoint& j);

/// The fillet weld of a plate to a column flange: at least MinimumWeld(t,
/// tc), and what Ff needs along both edges of Min(b, Column.BF) with the
/// transverse weld factor 1.5, rounded up to a sixteenth.
void SizeColumnFlangeWeld(PlateData& plate, const FlangePlateJoint& j);

/// Lw of each weld of a welded HSS plate of half width Ws to the beam flange,
/// from its Length: what lies beyond the taper and Ws (HssPlateTaper).
float HssBeamWeldLength(const PlateData& plate, float Ws);
