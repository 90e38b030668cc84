// The gusset plate record of each brace, its file encoding and its defaults.
#pragma once

#include "brace/records/members.h"
#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>

namespace brace {

/// The gusset of one brace. Lengths in in. or mm, forces in kips or N,
/// moments in kip-in. or N-mm, stresses in ksi or N/mm^2.
struct GussetRecord {
    /// Work point to the line the brace gap is measured from (also called WorkPointToEdge).
    float WpToGap = 0;
    /// Edge along the beam (base plate); 0 = sized by the design (also called Lgb).
    float BeamSide = 0;
    float ColumnFreeEdgeX = 0; ///< "d" (also called Lhfx)
    float ColumnFreeEdgeY = 0; ///< "c" (also called Lhfy)
    /// Edge along the column; 0 = sized by the design (also called Lgc).
    float ColumnSide = 0;
    float BeamFreeEdgeX = 0;         ///< "a" (also called Lvfx)
    float BeamFreeEdgeY = 0;         ///< "b" (also called Lvfy)
    std::array<uint8_t, 8> SpareA{}; ///< kept for the stored layout
    float BraceSide = 0;             ///< computed, never typed (also called BraceSideLength)
    float Thickness = 0;
    float ColumnSetback = 0;
    float BeamWeld = 0; ///< gusset-to-beam fillet weld size, as a length (also called BeamWeldSize)
    std::array<uint8_t, 4> SpareB{};
    float BoltEdgeDistance = 0; ///< brace bolts on the gusset
    float Hb = 0;
    float Vb = 0;
    float Hc = 0;
    float Vc = 0;
    float Mb = 0;
    float Mc = 0;
    /// 0 not chosen, 1 beam, 2 column, 3 both (also called MomentOption).
    int16_t MomentCarrier = 0;
    float UserVb = 0; ///< also called SpecifiedVb
    float UserVc = 0; ///< also called SpecifiedVc
    /// 0 general, 1 negligible eccentricities, 2 user's vertical split, 3 no
    /// connection to the column (also called SpecialCase).
    int16_t LoadPathCase = 0;
    float BraceGap = 0; ///< negative = overlap
    float TransverseEdgeDistance = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float ClawHoleAlong = 0;
    float ClawHoleAcross = 0;
    float BraceHoleAlong = 0;
    float BraceHoleAcross = 0;
    float ClawEdgeIncrement = 0;
    float BraceEdgeIncrement = 0;
    float ClawSpacingIncrement = 0;
    float BraceSpacingIncrement = 0;

    bool operator==(const GussetRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.WpToGap), v(r.BeamSide), v(r.ColumnFreeEdgeX), v(r.ColumnFreeEdgeY);
        v(r.ColumnSide), v(r.BeamFreeEdgeX), v(r.BeamFreeEdgeY), v(r.SpareA), v(r.BraceSide);
        v(r.Thickness), v(r.ColumnSetback), v(r.BeamWeld), v(r.SpareB), v(r.BoltEdgeDistance);
        v(r.Hb), v(r.Vb), v(r.Hc), v(r.Vc), v(r.Mb), v(r.Mc), v(r.MomentCarrier), v(r.UserVb);
        v(r.UserVc), v(r.LoadPathCase), v(r.BraceGap), v(r.TransverseEdgeDistance);
        v(r.Material), v(r.Fy), v(r.Fu), v(r.ClawHoleAlong), v(r.ClawHoleAcross);
        v(r.BraceHoleAlong), v(r.BraceHoleAcross), v(r.ClawEdgeIncrement);
        v(r.BraceEdgeIncrement), v(r.ClawSpacingIncrement), v(r.BraceSpacingIncrement);
    }
};

/// 144 fixed bytes and the material: "A36" takes 149.
void Put(platform::BinaryOut& out, const GussetRecord& r);
/// Throws platform::FileError 62 when the input ends inside the record, leaving r unchanged.
void Get(platform::BinaryIn& in, GussetRecord& r);

/// One gusset per member index; only 3..6 describe gussets. The column's
/// Material serves the member panel as a marker (see the panel).
extern PerMember<GussetRecord>& GussetData;

/// The defaults a brace's gusset gets when the detail editor loads or a new
/// connection starts: sides 20, free edges 0 and 10 (times LengthFactor)
/// unless keepOutline, 3/8 in. thickness, no edge forces, "A36" or "A36M" by
/// Units, setback and gap HalfInch, edge distances StdEdgeDistance.
void SetGussetDefaults(GussetRecord& gusset, bool keepOutline);

/// Puts brace m's gusset, on a side without a beam, on clip angles to the
/// column (ClipAnglesWithoutBeam): its connection, the flag that keeps it
/// from being welded, and the clearance to the column face the angles need
/// (HalfInch) where a weld had left none.
void ChooseClipAnglesWithoutBeam(int m);

} // namespace brace
