// The connection of a brace to its gusset: the routing by brace family and,
// for a W brace stopping short of the gusset, the force split between
// flanges and web, the claw angles, the web splice plates and the check of
// the brace at its bolts.
#pragma once

namespace brace {

/// Most bolts one bolt group of a W brace may hold: the bolt position
/// records (BoltX, BoltY) keep 60 per group.
inline constexpr int kWBraceMaxBolts = 60;

/// Designs brace m's (3..6) connection to its gusset. Nothing for an empty
/// slot. A brace that laps the gusset (BraceGap < 0) or an HSS brace with a
/// splice plate goes to its family's design, after BraceBolts[m]'s gusset
/// edge distance is copied into GussetData[m].BoltEdgeDistance (a W brace
/// that laps gets nothing further). Any other brace is a W brace: writes the
/// flange and web forces (MemberForces[m].FlangeTension ... WebCompression,
/// member[m].FlangeForce, WebForce), the counts of the bolt groups 7..12 +
/// 6(m - 3) of ConnectionBolts with RowBoltCount row 1 of the splice groups,
/// adds bolts until WBraceCheck passes (at most kWBraceMaxBolts a group),
/// places the gusset-side bolts of groups 7, 9 and 11 + 6(m - 3) in BoltX,
/// BoltY, and while ReportOn is set writes the section "Brace to Gusset
/// Connection" followed by the claw angle, splice plate and brace check
/// sections. Leaves ReportOn and SecondReportFlag as it found them.
void DesignBracetoGusset(int m);

/// Chooses the claw angles of W brace m from AngleTable (the first row that
/// passes, or the typed angle with ClawAngleSizeSpecified or the design-edit
/// flag), writing ClawAngleData[m], the transverse edge distances of groups
/// 9 and 10 + 6(m - 3), ClawBraceGage[m]; MessageCode 6 and row 0's legs
/// when no row fits. Writes the section "Claw Angles" while ReportOn is set.
/// Nothing unless ClawAnglesOn[m].
void DesignClawAngles(int m);

/// Lays out and sizes the web splice plates of W brace m: the bolt lines and
/// rows of groups 7 and 8 + 6(m - 3) (RowBoltCount), WebPlateData[m]'s
/// lengths, width and thickness (typed values kept). Writes the section
/// "Splice Plates" while ReportOn is set. Nothing unless WebPlatesOn[m].
void DesignWebSplicePlates(int m);

/// Checks W brace m at its bolts (bearing, block shear, yielding and net
/// section rupture) and writes its reinforcement values
/// (BraceReinforcementArea ... BraceExcessForce). Each flag is written only
/// where its part is connected (the claw flags with ClawAnglesOn, the web
/// flags with WebPlatesOn); netTension always. Nothing for a brace that laps
/// its gusset or an HSS brace. Writes the section "Brace Check" while
/// ReportOn is set; a zero divisor gives a strength of 0 (NG), never a NaN.
void WBraceCheck(int m, bool& clawBearing, bool& webBearing, bool& clawBlockShear,
                 bool& webBlockShear, bool& netTension);

} // namespace brace
