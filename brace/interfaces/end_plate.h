// The end plate welded across a side beam's web or a brace's gusset and
// bolted to the column (or, on an HSS column, to a connection plate welded to
// its face): the sizing of its bolts, plates and weld, and its report.
#pragma once

namespace brace {

/// What the end plate report needs of the sizing that went before it.
struct EndPlateTerms {
    int m = 0;
    float Ht = 0; ///< horizontal force, tension case (kips or N)
    float H = 0;  ///< Max(Ht, Hc)
    float V = 0;
    float M = 0;  ///< moment for the weld group's eccentricity (kip-in. or N-mm)
    float ts = 0; ///< supported part: beam web or gusset thickness
    float wf = 0; ///< HSS face width (0 on a W column)
    float c = 0;  ///< HSS face side to each bolt line
    float B = 0;  ///< tension strength per bolt of the sizing (braces)
    float Tm = 0; ///< bolt tension used up by the gusset moment (braces)
    /// The gusset moment in the tension case (braces): the bolts meet the
    /// peak of their tension, Ht + 6 Mt / L over the plate's length L.
    float Mt = 0;
    bool beam = false;    ///< members 1, 2
    bool hss = false;     ///< SectionType(0) is 4
    bool inPlane = false; ///< the column meets the plate with its flange
};

/// Sizes member m's (1, 2 beams; 3..6 braces) end plate for the horizontal
/// forces Ht (tension case) and Hc (compression case), the shear V and the
/// weld group moment M (magnitudes; kips or N, kip-in. or N-mm). Writes
/// EndPlates[m] (Length, Width, HorizontalEdgeDistance, and unless typed
/// Thickness, Rows, WeldSize), ConnectionBolts[m] (Rows, EdgeLongMember,
/// and EdgeTransMember on a column web), ConnectionPlateThickness[m] and
/// HSSBoltClearance[m] on an HSS column (unless typed), and the setback
/// (BeamEndSetback[m] or GussetData[m].ColumnSetback) := Thickness +
/// ConnectionPlateThickness. Thickness and ConnectionPlateThickness are
/// raised to the largest of the side's members (1, 3, 4 or 2, 5, 6) that
/// have sections. Sizes silently; writes the report section when ReportOn
/// is set on entry. Nothing for a member without a section or a gusset
/// welded to the column.
void DesignEndPlate(int m, float Ht, float Hc, float V, float M);

/// The end plate report section for the sized records and the terms the
/// sizing leaves; changes no size. Written only while ReportOn is set.
void EndPlateReport(const EndPlateTerms& k);

} // namespace brace
