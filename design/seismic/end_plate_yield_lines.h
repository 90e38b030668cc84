// The yield line parameters of the AISC 358 extended end plates: Yp of the
// plate and Yc of the unstiffened column flange, with the distances of the
// bolt rows from the compression flange they are written with, and the bolt
// diameter the plate is designed for. The design and the per-side report
// take them from here, so the two cannot drift.
#pragma once

#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <cmath>
#include <string>

/// The three prequalified extended end plates.
enum class ExtendedEndPlateKind {
    FourE,   ///< four bolts, unstiffened
    FourES,  ///< four bolts, stiffened
    EightES, ///< eight bolts, stiffened
};

/// Distances from the centre of the compression flange to the bolt rows. The
/// four-bolt plates use h0 (outside the flange) and h1 (inside); the
/// eight-bolt plate h1 to h4 from the outermost row in.
struct EndPlateRowDistances {
    float h0 = 0;
    float h1 = 0;
    float h2 = 0;
    float h3 = 0;
    float h4 = 0;
};

/// The row distances of a beam of depth d and flange thickness tbf, with pf
/// from the flange face to the nearest row and pb between the rows of a pair.
inline EndPlateRowDistances EndPlateRows(ExtendedEndPlateKind kind, float d, float tbf, float pf,
                                         float pb) {
    EndPlateRowDistances h;
    if (kind == ExtendedEndPlateKind::EightES) {
        h.h1 = d - tbf / 2 + pf + pb;
        h.h2 = h.h1 - pb;
        h.h3 = h.h2 - 2 * pf - tbf;
        h.h4 = h.h3 - pb;
    } else {
        h.h0 = d - tbf / 2 + pf;
        h.h1 = d - 3 * tbf / 2 - pf;
    }
    return h;
}

/// Nominal tensile stress of the end plate bolts of `grade` (its first four
/// characters "A325" or "A490"): 90 and 113 ksi in US units, 620 and 780
/// N/mm^2 in metric units; 0 for any other grade or units.
inline float EndPlateBoltFnt(const std::string& grade) {
    const std::string kind = grade.substr(0, 4);
    const bool us = Units == "US";
    if (!us && Units != "Metric") return 0;
    if (kind == "A325") return us ? 90.0f : 620.0f;
    if (kind == "A490") return us ? 113.0f : 780.0f;
    return 0;
}

/// The sum of the tension bolt rows' distances from the compression flange.
inline float EndPlateBoltLeverSum(ExtendedEndPlateKind kind, const EndPlateRowDistances& h) {
    if (kind == ExtendedEndPlateKind::EightES) return h.h1 + h.h2 + h.h3 + h.h4;
    return h.h0 + h.h1;
}

/// The least bolt diameter for the face moment Mf: (2 Mf / (pi phi Fnt sum
/// h))^0.5; not finite where the bolts give no tensile stress or the rows no
/// lever arm.
inline float EndPlateRequiredBoltDiameter(ExtendedEndPlateKind kind, const EndPlateRowDistances& h,
                                          float Mf, float Fnt, float phi) {
    const float divisor = 3.1415926f * phi * Fnt * EndPlateBoltLeverSum(kind, h);
    if (divisor == 0) return std::nanf("");
    return std::sqrt(2 * Mf / divisor);
}

/// The diameter the plate is designed for and the report prints: the least
/// one raised to an eighth of the length unit; `kept` where no least
/// diameter could be found.
inline float EndPlateBoltDiameter(float required, float kept) {
    if (!std::isfinite(required) || required <= 0) return kept;
    return std::ceil(8 * required) / 8;
}

/// Yp of a plate of width bp with its bolts at gage g, pf from the flange
/// (inside and outside alike), s = (bp g)^0.5 / 2 and edge distance de.
/// Where the edge row of a stiffened plate lies farther out than s, the
/// yield line forms at s, in the bending and in the bolt-line terms alike.
inline float EndPlateYieldLine(ExtendedEndPlateKind kind, const EndPlateRowDistances& h, float bp,
                               float g, float pf, float s, float de, float pb) {
    switch (kind) {
    case ExtendedEndPlateKind::FourE:
        return bp / 2 * (h.h1 * (1 / pf + 1 / s) + h.h0 * (1 / pf) - 0.5f) +
               2 / g * (h.h1 * (pf + s));
    case ExtendedEndPlateKind::FourES:
        if (de <= s)
            return bp / 2 * (h.h1 * (1 / pf + 1 / s) + h.h0 * (1 / (2 * s) + 1 / pf)) +
                   2 / g * (h.h1 * (pf + s) + h.h0 * (pf + de));
        return bp / 2 * (h.h1 * (1 / pf + 1 / s) + h.h0 * (1 / s + 1 / pf)) +
               2 / g * (h.h1 * (pf + s) + h.h0 * (pf + s));
    case ExtendedEndPlateKind::EightES: {
        const float k = de <= s ? 2 * de : s;
        const float edge = de <= s ? de : s;
        return bp / 2 * (h.h1 / k + h.h2 / pf + h.h3 / pf + h.h4 / s) +
               2 / g *
                   (h.h1 * (edge + pb / 4) + h.h2 * (pf + 3 * pb / 4) + h.h3 * (pf + pb / 4) +
                    h.h4 * (s + 3 * pb / 4) + pb * pb) +
               g;
    }
    }
    return 0;
}

/// Yc of an unstiffened column flange of width bcf with the bolts at gage g,
/// s = (bcf g)^0.5 / 2 and c = 2 pf + tbf between the rows about the beam
/// flange.
inline float ColumnFlangeYieldLine(ExtendedEndPlateKind kind, const EndPlateRowDistances& h,
                                   float bcf, float g, float s, float c, float pb) {
    if (kind == ExtendedEndPlateKind::EightES)
        return bcf / 2 * (h.h1 / s + h.h4 / s) +
               2 / g *
                   (h.h1 * (pb + c / 2 + s) + h.h2 * (pb / 2 + c / 4) + h.h3 * (pb / 2 + c / 2) +
                    h.h4 * s) +
               g / 2;
    return bcf / 2 * (h.h1 / s + h.h0 / s) +
           2 / g * (h.h1 * (s + 3 * c / 4) + h.h0 * (s + c / 4) + c * c / 2) + g / 2;
}

/// The strengths of an unstiffened column flange and web against the beam
/// flange force, and the continuity plate force they leave.
struct EndPlateColumnStrengths {
    float R1 = 0; ///< flange bending
    float R2 = 0; ///< web local yielding
    float R3 = 0; ///< web compression buckling
    float R4 = 0; ///< web crippling
    /// The least of the four.
    float Least() const {
        const float a = R1 < R2 ? R1 : R2;
        const float b = R3 < R4 ? R3 : R4;
        return a < b ? a : b;
    }
};

/// The column of the joint: depth dc, flange tcf, web tcw, kc (design k) and
/// clear web h, Fyc and E.
struct EndPlateColumn {
    float dc = 0, tcf = 0, tcw = 0, kc = 0, h = 0, Fyc = 0, E = 0;
};

/// Whether the beam flange's force acts at least dc / 2 from the column's
/// top. A beam not near the top (nearTop off: its top more than a column
/// depth below the column's) is so whatever distance is stored, since that
/// distance is typed only for a beam near the top; near the top, the side's
/// topDistance decides.
inline bool EndPlateFarFromColumnTop(bool nearTop, float topDistance, float dc) {
    return !nearTop || topDistance >= dc / 2;
}

/// R1 to R4 for a beam flange force of a beam of depth d and flange tbf on an
/// end plate tp thick, with the column flange's Yc. nearTop halves the web
/// yielding (the beam within a column depth of the column's top); a beam near
/// the top whose top is less than dc / 2 below the column's top takes the
/// forms of a load near the member end for buckling and crippling. phi09,
/// phi1 and phi075 are the method's factors.
inline EndPlateColumnStrengths EndPlateColumnSide(const EndPlateColumn& c, float Yc, float d,
                                                  float tbf, float tp, bool nearTop,
                                                  float topDistance, float phi09, float phi1,
                                                  float phi075) {
    EndPlateColumnStrengths r;
    r.R1 = phi09 * c.Fyc * Yc * c.tcf * c.tcf / (d - tbf);
    const float Ct = nearTop ? 0.5f : 1.0f;
    r.R2 = phi1 * Ct * (6 * c.kc + tbf + 2 * tp) * c.Fyc * c.tcw;
    const bool farFromTop = EndPlateFarFromColumnTop(nearTop, topDistance, c.dc);
    r.R3 = phi075 * (farFromTop ? 24.0f : 12.0f) * c.tcw * c.tcw * c.tcw * std::sqrt(c.E * c.Fyc) /
           c.h;
    const float N = tbf;
    const float crippling = std::sqrt(c.E * c.Fyc * c.tcf / c.tcw);
    const float slenderness = std::pow(c.tcw / c.tcf, 1.5f);
    const float tcw2 = c.tcw * c.tcw;
    if (farFromTop)
        r.R4 = phi075 * 0.8f * tcw2 * (1 + 3 * (N / c.dc) * slenderness) * crippling;
    else if (N / c.dc < 0.2f)
        r.R4 = phi075 * 0.4f * tcw2 * (1 + 3 * (N / c.dc) * slenderness) * crippling;
    else
        r.R4 = phi075 * 0.4f * tcw2 * (1 + (4 * N / c.dc - 0.2f) * slenderness) * crippling;
    return r;
}

/// The plate thickness tp grown in sixteenths (the step, 1/16 in. or 2 mm)
/// while the extension's shear yielding, phi1 0.6 Fyp bp tp, does not exceed
/// half the flange force Ffu, then rounded to a plate; bounded at `steps`.
inline float EndPlateShearYieldingThickness(float tp, float phi1, float Fyp, float bp, float Ffu,
                                            float step, int steps) {
    for (int i = 0; i < steps && phi1 * 0.6f * Fyp * bp * tp <= Ffu / 2; ++i)
        tp = PlateThickness(tp + step);
    return PlateThickness(tp);
}

/// The same for shear rupture of the net section (bp - 2 (db + 1/8 in.)) tp
/// against phi075 0.6 Fup, with `eighth` 1/8 in. in length units.
inline float EndPlateShearRuptureThickness(float tp, float phi075, float Fup, float bp, float db,
                                           float eighth, float Ffu, float step, int steps) {
    for (int i = 0; i < steps && phi075 * 0.6f * Fup * (bp - 2 * (db + eighth)) * tp <= Ffu / 2;
         ++i)
        tp = tp + step;
    return PlateThickness(tp);
}
