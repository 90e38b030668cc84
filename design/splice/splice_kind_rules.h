// The rules a splice kind's sizing and its report share, so that what is
// sized is what the report checks. Private to design/splice.
#pragma once

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

/// Tension strength per unit throat of a partial-joint-penetration groove
/// weld on the electrode: the groove weld coefficient of the design method
/// (0.48 in LRFD, 0.32 in ASD) times Fexx.
inline float PJPTensionStress() {
    return CJPWeldCoefficient() * Fexx;
}

/// The coefficient of PJPTensionStress as the formula lines write it:
/// "0.8*0.6" in LRFD, the coefficient itself in ASD.
inline std::string PJPTensionFactorText() {
    return Spec == "ASD" ? CJPWeldCoefficientText() : std::string("0.8*0.6");
}

/// Whether a column lies in the W8 size group (depth 7.89 to 9 in., area
/// 2.96 to 19.7 in.^2) or the W10 group (9.87 to 11.4 in., 3.54 to 32.9
/// in.^2), scaled to the units.
inline bool ButtPlateW8Group(const MemberData& c) {
    const float B = BirInchN;
    return c.d >= 7.89f * B && c.d <= 9 * B && c.A >= 2.96f * B * B && c.A <= 19.7f * B * B;
}
inline bool ButtPlateW10Group(const MemberData& c) {
    const float B = BirInchN;
    return c.d >= 9.87f * B && c.d <= 11.4f * B && c.A >= 3.54f * B * B && c.A <= 32.9f * B * B;
}

/// A W8 column on a W10 column, or the reverse: the one pair whose butt
/// plate may be 1.5 in. (38 mm) thick instead of 2 in. (50 mm).
inline bool ButtPlateW8OnW10() {
    return (ButtPlateW8Group(TColumn) && ButtPlateW10Group(BColumn)) ||
           (ButtPlateW10Group(TColumn) && ButtPlateW8Group(BColumn));
}

/// The least butt plate thickness of the two columns.
inline float ButtPlateMinimumThickness() {
    return ButtPlateW8OnW10() ? StdEdgeDistance : TwoInchN;
}

/// The largest fillet weld along the end of a column flange of thickness tf
/// on the butt plate: the flange itself up to 1/4 in. (6 mm), the flange
/// less 1/16 in. (2 mm) above, cut down to whole sixteenths of an inch (whole
/// millimetres), the steps a weld is sized in.
inline float ButtLargestFillet(float tf) {
    const float edge = tf >= ceyrekinchn ? tf - FractionofinchN(1) : tf;
    if (!(edge > 0)) return 0;
    // A limit worked out in float lands a hair off its step either way.
    constexpr float kTolerance = 0.01f;
    if (Units == "Metric") return std::floor(edge + kTolerance);
    return std::floor(16 * edge + kTolerance) / 16;
}

/// Strength per unit size and length of a fillet weld of the column c to the
/// butt plate: the weld metal, phi x 0.6 x 0.707 Fexx, or, where it is
/// weaker, the shear rupture of the flange along the weld's leg on its face,
/// phi x 0.6 Fu.
inline float ButtFilletStress(const MemberData& c) {
    return FiOmega0_75N * Min(0.4242f * Fexx, 0.6f * c.Fu);
}

/// Whether the flange's shear rupture along the leg, not the weld metal,
/// limits a fillet of the column c to the butt plate.
inline bool ButtFilletBaseMetalGoverns(const MemberData& c) {
    return 0.6f * c.Fu < 0.4242f * Fexx;
}
