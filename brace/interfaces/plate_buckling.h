// Lateral and compression buckling of a plate cantilevered from the column
// face to its bolt group (single plate, fabricated tee stem), and the search
// for the eccentric bolt group that both connectors share.
#pragma once

#include <cstdint>
#include <functional>

namespace brace {

/// Checks the plate of member m's "Single Plate" or "Fabricated Tee"
/// connector for the maximum combined stress against the lateral buckling
/// stress and as a beam-column in compression (K = 1.2 over the distance c
/// from the column face to the first bolt line). H is the axial force, M the
/// moment at the column face, V the vertical force (magnitudes). With
/// ReportOn clear, t (in. or mm) is raised in 1/16 in. (2 mm) steps until
/// both pass; with ReportOn set t is left alone and the report lines are
/// written. A plate of zero Fy, length or buckling stress is never raised.
void PlateBuckling(int m, float H, float& t, float M, float V);

/// Lateral buckling stress PhiY * Fy * Q of a plate of length ho and
/// thickness tp whose bolts are c from the support (K from K_Factor).
/// Writes its report lines while ReportOn is set.
float PlateBucklingFactor(float c, float ho, float Fy, float tp);

/// What the eccentric bolt group search needs to know. The force is at
/// `firstLine` (length units) from the support to the first bolt line.
struct BoltLineSearchInput {
    int16_t nmin = 2;        // fewest rows tried on each line
    int16_t nmax = 2;        // most rows the edge holds
    bool rowsTyped = false;  // rows typed by the user
    bool linesTyped = false; // lines typed by the user
    bool rowsFixed = false;  // rows held by the design driver (FixedConnectorRows > 0)
    bool gusset = false;     // typed lines let a gusset's rows grow past nmax
    int16_t typedRows = 0;   // the rows kept when rowsTyped or rowsFixed
    int16_t typedLines = 0;  // the lines kept when linesTyped
    float firstLine = 0;     // support to first bolt line
    float sv = 0;            // row spacing
    float sh = 0;            // line spacing
    float H = 0;             // horizontal force (magnitude)
    float V = 0;             // vertical force (magnitude)
    float M = 0;             // moment at the support (magnitude)
    float R = 0;             // resultant to carry
    float Fv = 0;            // strength of one bolt
    /// When set, gives the moment for nv rows (a beam's group moves with its
    /// row count); otherwise M holds.
    std::function<float(int16_t nv)> momentForRows;
};

struct BoltLineSearchResult {
    int16_t lines = 0; // Nh
    int16_t rows = 0;  // Nv
    float C = 0;       // eccentric load coefficient of the chosen group
    float Rb = 0;      // C * Fv
    float ex = 0;      // eccentricity used for the chosen group
    float theta = 0;   // load angle from vertical, radians
};

/// Eccentricity firstLine + (nh - 1) sh / 2, plus M / V when both are
/// positive.
float BoltGroupEccentricity(int16_t nh, float firstLine, float sh, float M, float V);

/// Load angle Atn(|H / V|) from vertical in radians, Pi / 2 when V is 0.
float BoltGroupLoadAngle(float H, float V);

/// Searches one line of nmin..nmax rows, then two lines from nmin again, up
/// to four lines of nmax rows, for the first group whose strength reaches R;
/// typed or fixed counts stay while the other grows. Stops at four lines of
/// nmax rows, when a grown count would pass 60 bolts, or when a pass changes
/// neither count, so a group that can never carry R (Fv of 0) ends; the
/// result then falls short of R. Nothing to carry (R of 0) gives one line of
/// nmin rows. Both counts typed: that group's strength.
BoltLineSearchResult SearchBoltLines(const BoltLineSearchInput& in);

} // namespace brace
