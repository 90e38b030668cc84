// The report of flange plates bolted to the beam flanges (bolts, bearing,
// plate tension, block shear, bottom plate compression) and the report of
// FEMA-350 flange plates. Private to design/moment.
#pragma once

/// The checks of the bolted TopPlate and BotPlate for the force Ff, from the
/// bolt line to the bottom plate's compression; sets TopPlateBolts'
/// NumberOfBolts and SpacingRequired and, on a column flange, TopPlateWs.
void ReportBoltedFlangePlates(float Ff);

/// The FEMA-350 section after its heading: PrintFema, then for bolted plates
/// the bearing and block shear checks for Ff with the block shear factor 1
/// (FiOmega0_75N and FiOmega0_75 are put back on every way out).
void ReportFemaFlangePlates(float Ff);
