// Private to brace/braceconn: what the HSS brace designs (slotted over the
// gusset, or joined by a splice plate) share: the weld and brace check
// values their sizing hands to the report, and the one brace check at the
// slots with its reinforcement plates.
#pragma once

#include "brace/records/members.h"

#include <string>

namespace brace {

/// Rt, Ry and their report texts (SeismicRyRt).
struct HSSFactors {
    float Rt = 1, Ry = 1;
    std::string RtText, RyText, Star, RtLabel, RyLabel;
};

HSSFactors HSSFactorsOf(int m);

/// Where the slotted HSS meets the plate it is welded to: the slotted
/// design welds to the gusset, the splice design to the knife plate.
struct HSSSlotCase {
    float slotPly = 0; ///< thickness of the plate in the slots (tg or ts)
    /// Fy and Fu of the steel the reinforcement area is expressed in.
    float plateFy = 0, plateFu = 0;
    /// The slotted design's sizing holds U to 0.9; the splice design does not.
    bool limitU = false;
    /// The slotted design measures x across bf, the splice design across d.
    bool xAcrossBf = true;
    const char* plyName = "Tg"; ///< the plate's name in the report: the gusset's or "Ts"
};

/// The brace check at the slots and the reinforcement it calls for.
struct HSSBraceCheck {
    float Ag = 0, Fy = 0, Fu = 0, t = 0;
    float Ryld = 0, dY = 0, Ay = 0;
    float An = 0, x = 0, D = 0;
    bool round = false;
    float U = 0;      ///< 1 - x / Lw, as the report shows it
    float Usized = 0; ///< the U the sizing used (limited for the slotted design)
    float Rrup = 0, dR = 0, Ar = 0;
    float a = 0, F = 0; ///< area of one plate, force beyond the brace's strength
    float tr = 0, E = 0, Wr = 0, length = 0; ///< the plates, when a > 0
};

/// L rounded up to a multiple of 0.25 of the length unit (0 for a length
/// that is not positive or not finite).
float RoundUpToQuarter(float L);

/// True for a circular HSS: one of its two face fields is 0.
bool IsRoundHSS(const SectionRecord& s);

/// Shear lag distance x of brace m's section: (B^2 + 2BH) / (4(B + H)) of
/// a rectangular HSS with B the face across the plate (bf, or d with
/// xAcrossBf false), D / Pi of a circular one.
float HSSShearLagX(const SectionRecord& s, bool xAcrossBf);

/// Gross yielding and net rupture of brace m (3..6) at its slots for the
/// tension MemberForces[m].Tension and the weld length Lw, and the two
/// reinforcement plates it then needs (plate steel WebPlateData[m]).
/// Writes BraceReinforcementArea[m] and BraceExcessForce[m] and, when the
/// area is above 0, the plates' thickness, throat, width and length.
HSSBraceCheck CheckHSSBraceAtSlots(int m, const HSSSlotCase& c, float Lw, const HSSFactors& f);

/// The welds of the HSS walls to the plate, as the report prints them.
struct HSSWeld {
    float w = 0, weff = 0, wmin = 0, Lw = 0, beta = 0, Rw = 0;
};

/// 4 beta PhiU 0.6 Fexx 0.707 weff Lw with beta = WeldLengthBeta(Lw, w).
float HSSWeldStrength(float Lw, float w, float weff);

/// The report head and the weld lines, "2" + name + " to Gusset
/// Connection" to the weld strength; `joint` is "Brace to Gusset" or
/// "Brace to Splice PL." and `tensionLabel` the brace force caption.
void ReportHSSWeld(int m, const std::string& joint, const std::string& tensionLabel,
                   const HSSWeld& w, float Pmax);

/// The section "Check" + name: yielding, rupture, the excess forces and
/// the reinforcement block. `xAcrossBf` selects the x lines.
void ReportHSSBraceCheck(int m, const HSSBraceCheck& b, const HSSSlotCase& c, float Lw,
                         const HSSFactors& f);

/// The splice plate design's sized values, as its report prints them.
struct SplicePlateDesign {
    int k = 0; ///< the bolt record, ConnectionBolts[6m - 11]
    float T = 0, C = 0, Pmax = 0;
    HSSWeld weld;
    HSSSlotCase slot;
    HSSBraceCheck check;
    float W = 0, et = 0, Fv = 0, nreq = 0;
    int Nw = 1, Nl = 1, N = 1;
    float s = 0, st = 0, el = 0, db = 0;
    std::string holeType;
    float Fyp = 0, Fup = 0, hl = 0, ht = 0, ht2 = 0;
    float ts = 0; ///< the plate's final thickness
    /// The widest plate a width search tried and found none that keeps the
    /// brace's net section; 0 when no search failed.
    float widestTried = 0;
};

/// The section of the splice plate design (ReportOn set).
void WriteSplicePlateReport(int m, const SplicePlateDesign& p, const HSSFactors& f);

/// The section of the slotted design (ReportOn set).
void WriteSlottedHSSReport(int m, const HSSWeld& w, const HSSBraceCheck& b, const HSSSlotCase& c,
                           const HSSFactors& f);

} // namespace brace
