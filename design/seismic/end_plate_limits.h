// The bounds that the bolted extended end plates of the seismic design
// dialog are prequalified within, and their printed check for a side.
#pragma once

#include <string>

/// The largest and smallest admissible value of `parameter` ("tp", "bp",
/// "g", "Pf", "Pb", "d", "tbf", "bbf") for the end plate `kind` ("FourE",
/// "FourES", "EightES"), both texts matched exactly, into `maximum` and
/// `minimum` in length units. Metric bounds are the inch values times
/// BirInchN with the maximum rounded down and the minimum up to a whole
/// millimetre (the EightES plate thickness to the nearest one). "Pb" is
/// bounded for EightES only: FourE gives 0 and 0, FourES leaves both as
/// they were, as does any other kind or parameter.
///
/// While ReportOn and PrintPrequalification are both set it also prints
/// the parameter's check for the active side (RightSideActive first, else
/// LeftSideActive): that side's beam and end plate are copied into Beam and
/// EndPlate, "tp" opens the side's block with its GoTo heading, and "bbf"
/// closes it with the span-to-depth and slenderness checks of the beam.
void EndPlatePrequalifiedLimitations(const std::string& kind, const std::string& parameter,
                                     float& maximum, float& minimum);
