// Private to brace/interfaces: the terms of the gusset-to-beam weld that its
// report section prints.
#pragma once

namespace brace {

/// One gusset's own weld to its beam or base plate.
struct GussetBeamWeldTerms {
    float Hb = 0, Vb = 0;
    float M = 0; ///< |Mb|
    float L = 0; ///< weld length on each side of the gusset
    float fpeak = 0, favg = 0;
    float wmax = 0, wmin = 0, wreq = 0;
    float wd = 0; ///< the size designed: wreq, or wmin when larger
    float t = 0, Fu = 0, Fexx = 0;
};

/// The weld of the gusset shared by a pair of V braces.
struct SharedGussetWeldTerms {
    float H = 0, V = 0, M = 0, L = 0;
    float eL = 0, eR = 0;
    float f = 0;   ///< the peak force per unit length
    float fav = 0; ///< half the sum of the resultants at the two ends
    float wmin = 0;
    float Fexx = 0;
};

/// The K-case report section of brace m.
void ReportGussetToBeamWeld(int m, const GussetBeamWeldTerms& k);

/// The V-case report section of left brace m (5 or 6); returns wmax as the
/// report recomputes it from the tensile strengths and leaves the required
/// size the report settles in wreq.
float ReportSharedGussetWeld(int m, const SharedGussetWeldTerms& v, float& wreq);

/// The line that stands for the section of a weld that has no length.
void ReportWeldNotDesigned();

} // namespace brace
