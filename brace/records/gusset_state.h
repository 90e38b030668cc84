// The per-brace state the gusset outline and the uniform force method share
// with the design run and the support connections: the brace setback, the
// interface forces of both brace force cases, the edge-moment flag and the
// extra member moments, and the beam end offsets the gusset is kept clear of.
#pragma once

#include "brace/records/members.h"

#include <array>
#include <cstdint>
#include <string>

namespace brace {

/// The six interface forces of one gusset for one brace force case, in the
/// order the support designs read them (kips or N, kip-in. or N-mm).
struct InterfaceForcesRecord {
    float Vc = 0;
    float Vb = 0;
    float Hc = 0;
    float Hb = 0;
    float Mc = 0;
    float Mb = 0;

    bool operator==(const InterfaceForcesRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Vc), v(r.Vb), v(r.Hc), v(r.Hb), v(r.Mc), v(r.Mb);
    }
};

/// Index of the tension and of the compression case in InterfaceForces[m].
inline constexpr int kTensionCase = 0;
inline constexpr int kCompressionCase = 1;

/// InterfaceForces[m][case]: written by GussetEdgeForces for braces 3..6.
extern PerMember<std::array<InterfaceForcesRecord, 2>>& InterfaceForces;

/// Distance along brace m from its work point to the brace end (in. or mm).
extern PerMember<float>& BraceSetback;
/// -1 once the design run's setback rounds of brace m are over; the outline
/// no longer moves the setback then.
extern PerMember<int16_t>& SetbackSettled;
/// -1 when the last gusset laid out departs from the uniform force method's
/// ideal geometry (kept in the connection file).
extern int16_t& GussetEdgeMoments;
/// Moments the work point at the gusset corner adds to the beam and the
/// column of brace m (kip-in. or N-mm); 0 unless that special case holds.
extern PerMember<float>& AdditionalBeamMoment;
extern PerMember<float>& AdditionalColumnMoment;
/// Beam b's end offset from the column face (also called BeamEndOffset).
extern PerMember<float>& BeamEndSetback;
/// Extension of beam b's beam-to-column clip angles past its end; no routine
/// writes it yet, so it stays 0.
extern PerMember<float>& BeamClipExtension;
/// Brace-end half widths of an angle brace's connected leg on the column and
/// the beam side (also called AngleEdgeColumnSide / AngleEdgeBeamSide).
extern PerMember<float>& ColumnSideBraceWidth; ///< also called BraceLineToEdgeB
extern PerMember<float>& BeamSideBraceWidth;   ///< also called BraceLineToEdgeA
/// 1 while the design run sizes, 2 or 4 in its setback rounds (4 in a
/// repeated run).
extern int16_t& DesignPass;
/// Stiffener plates across the free gusset edge between the two braces of a
/// shared K or V gusset, per brace 3..6; 0 for none, never 1. Written by the
/// K- and V-brace gusset checks, read by the elevation drawing.
extern PerMember<int16_t>& GussetStiffenerCount;
/// The stiffener plate of a V-brace gusset as the elevation sized it (braces
/// 3 and 4 in a V joint): thickness and width, read by the next pass's
/// call-outs; 0 when none was sized.
struct GussetStiffenerSize {
    float Thickness = 0;
    float Width = 0;
};
extern PerMember<GussetStiffenerSize>& GussetStiffeners;
/// "Report" when the Fonts menu applies to the report page; texts are then
/// measured on the report page, else on the printer.
extern std::string& FontDialogTarget;

/// Puts every global above back to its start state; registered with the
/// program's one reset.
void ResetBraceGussetState();

} // namespace brace
