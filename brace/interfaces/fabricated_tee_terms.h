// What the steps of the fabricated tee design and its report share: the
// forces, the member's terms and the values one step hands the next.
// Private to brace/interfaces.
#pragma once

#include <cmath>
#include <cstdint>

namespace brace {

struct TeeTerms {
    int m = 0;
    bool beam = false; ///< members 1, 2; braces' gussets otherwise
    float H = 0;       ///< Max(H1, H2)
    float V = 0;
    float M = 0;
    float R0 = 0;    ///< (H^2 + V^2)^0.5
    float A = 0;     ///< H / R0, 0 without a resultant
    float B = 0;     ///< V / R0
    float theta = 0; ///< load angle from vertical, radians
    float Bc = 0;    ///< column face width
    float tcf = 0;   ///< column flange (HSS wall) thickness
    float tp = 0;    ///< gusset or beam web thickness
    float Fexx = 0;
    bool narrow = false;
    float Lw = 0;    ///< flange weld length of the last pass
    float Rweld = 0; ///< flange weld resultant of the last pass
    float wmin = 0;  ///< narrow flange fillet limits
    float wmax = 0;
    int16_t nmin = 2; ///< bolt row limits
    int16_t nmax = 2;
    float C = 0; ///< eccentric bolt group coefficient of the pattern
};

/// x, or 0 where a guard let a division through to a value that is no number.
inline float TeeFinite(float x) {
    return std::isfinite(x) ? x : 0.0f;
}

/// The setback s: the gusset's column setback or the beam's end offset.
float TeeSetback(const TeeTerms& k);

/// Resultant on the flange welds for a tee of length L: ((H + 3M/L)^2 + V^2)^0.5.
float TeeWeldResultant(const TeeTerms& k, float L);

/// Row limits and a beam's first bolt distance.
void TeeBoltRowLimits(TeeTerms& k);
/// Nh and Nv from the eccentric bolt group search, and the bolt counts.
void TeeBoltPattern(TeeTerms& k);
/// Net and gross section, block shear and bearing: the stem thickness they need.
float TeeStemStrengthThickness(TeeTerms& k);
/// A beam's first bolt distance from the final rows, and the bolts back to
/// ConnectionBolts.
void TeeBoltsBack(const TeeTerms& k);
/// Bending, minimum thickness and buckling from t; sets StemThickness unless typed.
void TeeStemBendingAndBuckling(TeeTerms& k, float t);
/// The stem-to-flange weld unless typed.
void TeeStemWeld(const TeeTerms& k);

/// Per unit thickness: net moment of inertia of the stem with its holes.
float TeeStemInertiaPerThickness(float L, int16_t Nv, float dv, float ev, float Sv);
/// Force per unit length on the welds: ((H/L + 6M/L^2)^2 + (V/L)^2)^0.5.
float TeeWeldForcePerLength(const TeeTerms& k, float L);

void PrintTeeFlangeReport(const TeeTerms& k);
void PrintTeeStemReport(const TeeTerms& k);

} // namespace brace
