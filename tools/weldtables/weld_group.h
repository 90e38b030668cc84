// Strength of an eccentrically loaded C- or L-shaped fillet weld group by the
// instantaneous-centre method (E70 electrode, LRFD, per sixteenth per inch).
// Private to tools/weldtables.
#pragma once

namespace weldtables {

/// C: one vertical weld of length L with horizontal returns kL at both ends.
/// L: one vertical weld of length L with one horizontal return kL at its foot.
/// The returns point to +x, the side the load lies on.
enum class GroupShape { C, L };

/// Resistance factor kept in the coefficients (LRFD).
inline constexpr double kPhi = 0.75;
/// Electrode strength of E70 welds, ksi.
inline constexpr double kFexx = 70.0;
/// Design strength of a longitudinally loaded fillet weld per sixteenth of an
/// inch of size and per inch of length: 0.75 x 0.60 Fexx x 0.707 / 16 (kips).
inline constexpr double kUnitStrength = kPhi * 0.60 * kFexx * 0.707 / 16.0;

/// Sense of the horizontal component of an inclined load: toward the returns
/// (+x) or away from them (-x); the vertical component always points down.
enum class HorizontalSense { TowardReturns, AwayFromReturns };

/// One solved load case.
struct GroupSolution {
    double C = 0.0;         ///< kips per sixteenth per inch of L, phi included
    double phi = 0.0;       ///< direction of the reference-point displacement, radians
    double kappa = 0.0;     ///< rotation per unit displacement of the centroid, 1/L
    int iterations = 0;     ///< Newton steps taken
    bool converged = false; ///< residuals below tolerance within the bound
};

/// Weld elements per length L along every weld line. 96 keeps every tabulated
/// coefficient within 0.05 % of the converged value.
inline constexpr int kDefaultElementsPerLength = 96;

/// Solves one load case of the group `shape` with returns k L (0 <= k):
/// the load acts at `angleDeg` from the vertical weld (0..90) with the given
/// horizontal sense, and its line of action crosses the horizontal line
/// through the group's centroid at a L (a >= 0) from the centroid, on the
/// side of the returns. Never loops unbounded; `converged` tells whether the
/// equilibrium residuals were met.
GroupSolution SolveGroup(GroupShape shape, double k, double a, double angleDeg,
                         HorizontalSense sense, int elementsPerLength = kDefaultElementsPerLength);

/// The coefficient of the table: for the C group the two senses are mirror
/// images and give one value; for the L group the smaller of the two senses,
/// because the callers pass only the magnitude of the load angle.
/// Returns a negative value when a case failed to converge.
double GroupCoefficient(GroupShape shape, double k, double a, double angleDeg,
                        int elementsPerLength = kDefaultElementsPerLength);

/// Distance of the centroid from the vertical weld, over L: k^2 / (1 + 2k)
/// for the C group, k^2 / (2 (1 + k)) for the L group.
double CentroidOffset(GroupShape shape, double k);

/// The load-deformation relation of one weld element: force per unit length
/// over the longitudinal strength (0.60 Fexx on the throat) at deformation
/// `deformation` (in weld sizes, >= 0) and load angle `thetaDeg` (degrees) to
/// the weld axis: (1 + 0.5 sin^1.5 theta) [p (1.9 - 0.9 p)]^0.3 with p the
/// deformation over the peak deformation; never negative.
double ElementForce(double deformation, double thetaDeg);

/// Ultimate deformation of an element over the weld size:
/// 1.087 (theta + 6)^-0.65 <= 0.17, theta in degrees.
double UltimateDeformation(double thetaDeg);

/// Deformation at peak force over the weld size: 0.209 (theta + 2)^-0.32.
double PeakDeformation(double thetaDeg);

} // namespace weldtables
