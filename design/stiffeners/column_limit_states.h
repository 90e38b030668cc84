// The column flange and web strengths under one beam's flange forces: local
// flange bending, local web yielding, web crippling and compression buckling
// of the web, with the element thicknesses and the smallest stiffener width
// that beam asks for. Private to design/stiffeners.
#pragma once

#include <string>

/// One side's strengths and the working values its report section prints.
/// A side without a moment connection leaves everything 0.
struct ColumnSideLimits {
    bool takesPart = false;
    std::string kind; ///< the beam's moment connection kind
    // Reduction factors for a beam near the column top, one per limit state.
    float ctBending = 1, ctYielding = 1, ctCrippling = 1, ctBuckling = 1;
    // Flange bending of the bolted kinds.
    bool bolted = false;
    bool eightBolts = false; ///< the 8-bolt forms of a tee or an end plate
    bool fourAcross = false; ///< angles with 4 bolts across the column flange
    float g = 0, db = 0, g1 = 0, pf = 0, pb = 0, tb = 0; ///< tb: thickness next to pf
    float Pe = 0, bs = 0, C = 0, am = 0;
    bool gageNG = false; ///< Pe of 0 or less, or no bolt diameter: no flange bending
    // Web yielding: length N_y and the kind's terms.
    float Ny = 0;
    float yieldT = 0, yieldW = 0;   ///< the element thickness and weld the length adds
    float tpEnd = 0;                ///< end plate thickness
    float tBottom = 0, wBottom = 0; ///< bottom flange plate and its weld
    // Web crippling.
    float N = 0, Nd = 0, f = 0;
    bool webNG = false; ///< a column web of no thickness, or d not beyond 2 k
    // The strengths (factored in LRFD, allowable in ASD).
    float FlBending = 0, WebYielding = 0, WebCrippling = 0, WebBuckling = 0;
    float TensionElementThickness = 0, CompressionElementThickness = 0;
    float MinimumWidth = 0;
};

/// The right beam's side, from the right moment records and column bolts.
ColumnSideLimits RightColumnLimits();
/// The left beam's side, from the left twins.
ColumnSideLimits LeftColumnLimits();
