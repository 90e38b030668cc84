// Moment tees on the beam flanges: tee stubs bolted to a W column flange or
// welded to an HSS face, their stems bolted or welded to the beam flanges.
#pragma once

/// Designs (Design mode) the tees of Beam from FlangeTee (StemConnection,
/// material, bolt layouts, lengths), TeeFlangeBolts, TeeStemBolts,
/// FlangeTeeEndOffset, the beam's drawn levels and the tee table, and writes
/// the report section while ReportOn is set on entry. Design mode picks the
/// first row of Tees that meets every requirement (TeeIndex, 1-based; a flange
/// cut to the clearance gets " (Cut Flange to Fit)" behind its name), copies
/// the working record into TopTee and BotTee, raises Beam.EndOffset and
/// Beam.ef as the tee needs and sets Beam.tpTop, tpBot and Tclear. No tee:
/// "Cannot find a suitable Tee section!" (never in batch), TeeIndex 0, an
/// empty Name, and the report says so with an (NG) line; more than 12 flange
/// bolts: "Bolts on Tee
/// flange are too small.", an empty Name and a report of that (NG) alone.
/// Check mode reports the tee of row TeeIndex for both flanges. In FEMA-350
/// mode nothing is sized and the report holds the FEMA-350 part, bearing and
/// block shear. Only ConnectionTypeCode 0, -1 and 5 are designed. ReportOn is
/// cleared while sizing and put back on every way out.
void DesignMomentTee();
