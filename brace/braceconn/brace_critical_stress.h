// The critical compressive stress of a brace.
#pragma once

namespace brace {

/// Critical compressive stress Fcr (ksi or N/mm^2) of brace m (3..6) for
/// its section family: flexural buckling (K = 1), flexural-torsional
/// buckling of WT and double-angle braces and the reduction Q of sections
/// with slender elements. Sets SlenderBraceSection[m]; clears SeismicDesign
/// when the brace's gusset is shared by braces or goes to the column only.
/// Returns 0 for a brace without a usable section or length.
float BraceCriticalStress(int m);

/// The polar radius of gyration about the shear centre ro and the factor
/// H = 1 - (x0^2 + y0^2) / ro^2 that brace m's flexural-torsional buckling
/// takes: WT, double angle and channel; 0 and 0 for any other section or one
/// without strength.
struct BraceShearCentreTerms {
    float ro = 0, H = 0;
};
BraceShearCentreTerms BraceTorsionTerms(int m);

} // namespace brace
