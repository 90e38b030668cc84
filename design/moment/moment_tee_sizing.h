// What the sizing of a moment tee hands to its report, and the pieces both
// share: the flange bolt strength and the prying requirement of the tee
// flange. Shared by the two files of the moment tee design only. Private to design/moment.
#pragma once

#include "design/moment/sizing_rules.h"

namespace moment_tee {

/// What one call's sizing leaves for its report.
struct Sizing {
    /// The flange needs more than 12 bolts: nothing was searched.
    bool tooManyBolts = false;
    /// The chosen tee's flange was cut narrower than the table's.
    bool cut = false;
    /// The strength of one flange bolt the sizing worked with (0 in Check
    /// mode, where nothing is sized).
    float rn = 0;
};

/// Nominal tensile stress of the flange bolts by grade: BoltFntA325,
/// BoltFntA490, 0.75 Fu of the chosen non-ASTM grade for a blank grade, 0
/// for any other.
float FlangeBoltFnt();

/// Tensile strength of one flange bolt: FiOmega0_75N x Fnt x area.
float FlangeBoltStrength();

/// The prying check of a tee flange for the tension T per effective bolt with
/// the bolt strength rn: rho = b'/a', beta = (rn/T - 1)/rho, delta = 1 - d'/p,
/// alpha' and the required flange thickness. `valid` is false where the
/// geometry gives no thickness (the bolt line within half a diameter of the
/// stem, no tributary length, a hole as wide as it, no Fy); treq is then
/// kUnreachable. Every other value stays a finite number.
struct Prying {
    float rho = 0, beta = 0, delta = 0, alpha = 0, treq = 0;
    bool valid = false;
};
Prying FlangePrying(float T, float bp, float ap, float p, float dp, float rn, float Fy);

/// The number of flange bolts normalised to 4, 8 or 16 (a count above 16
/// stays) and the bolts that take the flange force: 4, 6 or 12.
int NormalisedFlangeBolts(int count);
float EffectiveFlangeBolts(int count);

/// The report section of the moment tee of the working beam (ReportOn set).
void ReportMomentTee(const Sizing& s);

} // namespace moment_tee
