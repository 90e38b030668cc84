// The tension checks of a brace lapping its gusset that every bolted or
// welded brace family shares: the net area across one or two bolt lines, the
// shear lag factor, yielding and rupture with the cover plate area that
// makes up a shortfall, and the size of the cover plate weld.
#pragma once

#include <string>

namespace brace {

/// Whether the brace's required tension is its own expected yield strength:
/// seismic design of an OCBF or SCBF with R > 3, where the brace's tension
/// is Ry Fy Ag (or a smaller user limit) for its connection to develop. The
/// brace's gross section then yields by design; its yielding is no limit
/// state of the connection and asks no reinforcement. What the connection
/// may have to reinforce is the net section, whose rupture still answers to
/// that tension. Reads SeismicDesign, RGreaterThan3, OCBFSelected, SCBFSelected.
bool TensionIsBraceExpectedYield();

/// The lines a brace check prints in place of its gross section yielding
/// when TensionIsBraceExpectedYield(): Ry Fy Ag with its numbers (Ry printed
/// as RyText) and why no yielding check follows.
void ExpectedYieldLines(float Ry, const std::string& RyText, float Fy, float Ag);

/// The bolt lines of a connected flange or leg, as the net area needs them.
/// Lengths in in. or mm.
struct BoltLinesAcross {
    float A = 0;   ///< gross area of the brace
    float t = 0;   ///< thickness of the connected part
    float dh = 0;  ///< hole across the brace plus the 1/16 in. (2 mm) allowance
    float s = 0;   ///< bolt spacing along the brace
    float g2 = 0;  ///< spacing of the two lines of one side
    int lines = 1; ///< lines on one side: 1, or anything else for two
    bool staggered = false;
    int bolts = 0; ///< bolts on one side, all its lines together
    int sides = 1; ///< connected parts in the section: 2 for the halves of a WT flange
};

/// The net area and, for two lines, both paths it was the smaller of (in^2
/// or mm^2). One line: A - sides dh t. Two staggered lines, or two side by
/// side with an odd count: the smaller of that and the zig-zag path (s/2)^2
/// or s^2 over 4 g2 less two holes per side. Two side by side with an even
/// count: A - 2 sides dh t. A g2 of 0 drops the stagger term, never divides.
struct NetArea {
    float An = 0, An1 = 0, An2 = 0;
};
NetArea NetAreaAcross(const BoltLinesAcross& b);

/// U = 1 - xbar / L. 0 where L is not above 0 or U would not be a number:
/// no connection length leaves no rupture strength to count on.
float ShearLagFactor(float xbar, float L);

/// The brace's yielding and net section rupture under tension T and the
/// reinforcement it lacks, forces in kips or N.
struct TensionChecks {
    float yielding = 0;          ///< PhiY Ry Fy A
    float rupture = 0;           ///< PhiU Rt Fu U An; 0 when U is not above 0
    float excessYield = 0;       ///< T - yielding (may be negative)
    float excessRupture = 0;     ///< T - rupture (may be negative)
    float areaYield = 0;         ///< area short of yielding, in the gusset's steel
    float areaRupture = 0;       ///< net area short of rupture, in the gusset's steel
    float area = 0;              ///< the larger of the two: the cover plate area
    float force = 0;             ///< the larger excess, at least 0
    bool ruptureDefined = false; ///< U above 0: the rupture strength means something
};

/// Tension checks of a brace of gross area A and net area An with shear lag
/// U, steel Fy, Fu with the expected strength factors Ry, Rt, and a gusset of
/// Fyg, Fug (the cover plates are of the gusset's steel). Reads PhiY and
/// PhiU. A zero strength or steel gives no area rather than a division by
/// zero; an undefined U (not above 0) gives no rupture area.
TensionChecks BraceTensionChecks(float T, float A, float An, float U, float Fy, float Fu, float Ry,
                                 float Rt, float Fyg, float Fug);

/// Fillet weld of a cover plate of thickness tp on a part of thickness t:
/// the weld that develops the weaker of Fu t and Fug tp, rounded up to the
/// next sixteenth of the length unit (in both unit systems, as the cover
/// plate callout has always counted it). 0 for an electrode without
/// strength.
float CoverPlateWeld(float Fu, float t, float Fug, float tp, float Fexx);

/// Stores the cover plates brace m (3..6) lacks by the checks c: the plate
/// width d - k - StdEdgeDistance of MemberSection, the area, the excess force
/// and the plate length into the BraceReinforcement... values and
/// BraceExcessForce; while c asks an area, the plate thickness (0 when the
/// section leaves no width) and its weld, developing the brace steel of
/// thickness tWeld or the plate (CoverPlateWeld with ElectrodeStrength);
/// otherwise the thickness and weld keep their values.
void StoreBraceCoverPlates(int m, const TensionChecks& c, float tWeld, float length);

/// The least spacing of two bolt lines (in. or mm) for bolts of diameter db
/// at spacing s along the lines, through a brace ply with holes hL along and
/// hT across the brace and a gusset ply with hLg and hTg: 8/3 db and a hole
/// plus a diameter side by side; staggered by s/2, what keeps the bolts of
/// the two lines 8/3 db and clear of the other ply's holes along the
/// diagonal.
float TwoLineMinimumGage(float db, float s, bool staggered, float hL, float hT, float hLg,
                         float hTg);

} // namespace brace
