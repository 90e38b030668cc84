// The working values of one clip angle design, shared by the search and its
// report.
#pragma once

#include <string>

namespace brace {

struct ClipAngleDesignTerms {
    int m = 0;
    int n = 0;
    float Ta = 0;
    // Demands and the supported part.
    float V = 0, HT = 0, HC = 0, Hmax = 0, tp = 0;
    // Column bolts and the angle holes.
    float s = 0, e = 0, et = 0, db = 0, dh = 0, dhAcross = 0, sixteenth = 0;
    float Lmin = 0, Lmax = 0, Tm = 0;
    // The moment the normal force takes at its peak (ClipGroupMoment), and
    // the tension without it: HT follows the angle length.
    float M = 0, Hplain = 0;
    int nmax = 0;
    float emin = 0, gmin = 0, gmax = 0;
    std::string gageMessage;
    float Fbe = 0, Fbs = 0;
    bool inPlane = true, bolted = true, typed = false, edited = false, fixed = false;
    // The angle tried.
    int i = 0;
    std::string name;
    float t = 0, OSL = 0, Lg = 0, K = 0, Fy = 0, Fu = 0, La = 0;
    float g = 0, b = 0, a = 0, TaPrying = 0, Rn = 0;
    // The gage of the tried angle is known: its block shear's tension plane
    // runs from the bolt line to the toe, OSL - (g - tp) / 2, in et.
    bool gageKnown = false;
    float net = 0, gross = 0, block = 0, bearing = 0;
    float Agv = 0, Anv = 0, Agt = 0, Ant = 0, AnvShear = 0;
    float weldCapacity = 0, weldLength = 0, wmin = 0, wmax = 0;
    bool fitsWeb = true;
    bool raised = false; ///< a pass raised the rows
    bool found = false;
};

/// The shear, block shear and bearing capacities of both angles of d's
/// angle at d.n rows (block shear of one angle in d.block).
void ClipAngleCapacities(ClipAngleDesignTerms& d);

/// The report section of the design d (ReportOn set), and the summary when
/// SecondReportFlag is set.
void PrintClipAngleReport(ClipAngleDesignTerms& d);

} // namespace brace
