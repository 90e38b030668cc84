// The brace program's bolt record with its 114-byte file image, the work and
// default instances every bolted part copies from, and the non-ASTM bolt tables.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brace {

/// One bolt group of one bolted part. Lengths in in. or mm, strengths in kips
/// or N per bolt. Fixed-length texts keep their blanks ("N ", "STD ").
struct BoltRecord {
    int16_t Rows = 0;  ///< bolts per line; written by the designs
    int16_t Lines = 0; ///< gage lines; written by the designs
    int16_t Count = 0; ///< number of bolts; written by the designs
    float Diameter = 0;
    std::string ConnectionType; ///< 2 characters: "SC", "N ", "X "
    std::string HoleType;       ///< 4 characters: "STD ", "OVS ", "SSLN", "SSLP", "LSLN", "LSLP"
    std::string SurfaceClass;   ///< 1 character: "A", "B", "C"
    float SpacingLong = 0;      ///< along the line of force (the brace axis)
    float SpacingTrans = 0;     ///< between bolt lines
    float EdgeLongMember = 0;   ///< longitudinal edge distance on the brace or connected part
    float EdgeTransMember = 0;  ///< transverse edge distance on the brace side
    float EdgeLongGusset = 0;   ///< longitudinal edge distance on the gusset (support) side
    float EdgeTransGusset = 0;  ///< transverse edge distance on the gusset side
    float SpacingIncrement = 0; ///< spacing increment of oversized and slotted holes
    float SpacingIncrementOther = 0; ///< the same in the other direction
    float EdgeIncLong = 0;           ///< 0 or EdgeIncrement, set by More Data Apply
    float EdgeIncTrans = 0;          ///< 0 or EdgeIncrement, set by More Data Apply
    float Reserve1 = 0;              ///< kept and saved
    /// Kept and saved; for a non-ASTM bolt it holds its table entry + 1 (0 = none
    /// recorded), see NonAstmEntry.
    float Reserve2 = 0;
    std::string Grade;          ///< 4 characters: "A325", "A490", or blanks for a non-ASTM bolt
    float ShearStrength = 0;    ///< Fv x Pi x d^2 / 4 for the record's hole type
    float ShearStrengthStd = 0; ///< the same with standard holes
    float Pretension = 0;
    int16_t SlottedPly1 = 0; ///< 1 when ply 1 has oversized or slotted holes, else 0
    int16_t SlottedPly2 = 0;
    int16_t SlottedPly3 = 0;
    int16_t SlottedPly4 = 0;
    float HoleLength = 0;    ///< along the slot (the width for standard and oversized holes)
    float HoleWidth = 0;     ///< across the slot
    float StdHole = 0;       ///< standard hole diameter of this bolt
    float MinEdge = 0;       ///< minimum edge distance at sheared edges
    float MinEdgeRolled = 0; ///< minimum edge distance at rolled or gas-cut edges
    float EdgeIncrement = 0; ///< edge distance increment of oversized and slotted holes
    /// 1 character: "N" standard, "B" oversized, "T" slot across the load, "L"
    /// slot along the load.
    std::string SlotDirection;

    static constexpr std::size_t ConnectionTypeWidth = 2;
    static constexpr std::size_t HoleTypeWidth = 4;
    static constexpr std::size_t SurfaceClassWidth = 1;
    static constexpr std::size_t GradeWidth = 4;
    static constexpr std::size_t SlotDirectionWidth = 1;
    static constexpr std::size_t FileSize = 114;

    /// The slotted-ply flag of ply k (1..4); k outside 1..4 reaches a scratch
    /// value that no file holds, so a bad index never writes a neighbour.
    int16_t& SlottedPly(int k);
    int16_t SlottedPly(int k) const;

    bool operator==(const BoltRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        using model_detail::Fixed;
        v(r.Rows), v(r.Lines), v(r.Count), v(r.Diameter);
        v(Fixed(r.ConnectionType, ConnectionTypeWidth)), v(Fixed(r.HoleType, HoleTypeWidth));
        v(Fixed(r.SurfaceClass, SurfaceClassWidth)), v(r.SpacingLong), v(r.SpacingTrans);
        v(r.EdgeLongMember), v(r.EdgeTransMember), v(r.EdgeLongGusset), v(r.EdgeTransGusset);
        v(r.SpacingIncrement), v(r.SpacingIncrementOther), v(r.EdgeIncLong), v(r.EdgeIncTrans);
        v(r.Reserve1), v(r.Reserve2), v(Fixed(r.Grade, GradeWidth)), v(r.ShearStrength);
        v(r.ShearStrengthStd), v(r.Pretension), v(r.SlottedPly1), v(r.SlottedPly2);
        v(r.SlottedPly3), v(r.SlottedPly4), v(r.HoleLength), v(r.HoleWidth), v(r.StdHole);
        v(r.MinEdge), v(r.MinEdgeRolled), v(r.EdgeIncrement);
        v(Fixed(r.SlotDirection, SlotDirectionWidth));
    }
};

/// Always 114 bytes: the grade at offset 65, the slot direction at 113.
void Put(platform::BinaryOut& out, const BoltRecord& r);
/// Throws platform::FileError 62 when the input ends inside the record, leaving r unchanged.
void Get(platform::BinaryIn& in, BoltRecord& r);

/// Highest index of ConnectionBolts: member m's support connection at m, its
/// second component (clip angles on the gusset or beam) at m + 30, the brace
/// web splice and claw angle groups 7..30 between.
inline constexpr int ConnectionBoltsLast = 36;

/// The work record of the Bolt Selection dialog.
extern BoltRecord& CurrentBolt;
/// A copy of the last record accepted with OK.
extern BoltRecord& LastDefinedBolt;
/// Scratch copy of CurrentBolt that routines keep around a call.
extern BoltRecord& HeldBolt;
/// -1 once the Bolt Selection dialog has loaded, accepted or cancelled: the
/// More Data form, reactivated after the dialog one of its pages opened,
/// keeps its page; cleared by that form's load and activation and by the
/// main window's configuration 0.
extern int16_t& BoltSelectionClosed;
/// 0..36, see ConnectionBoltsLast.
extern std::array<BoltRecord, ConnectionBoltsLast + 1>& ConnectionBolts;
/// Brace-to-gusset bolts, members 3..6 (0..2 unused).
extern std::array<BoltRecord, 7>& BraceBolts;
/// The brace-to-gusset bolt designation text, members 3..6.
extern std::array<std::string, 7>& BraceBoltText;
/// The last defined record of each component kind.
extern BoltRecord& ClipBoltDefault;
extern BoltRecord& ClawBoltDefault;
extern BoltRecord& WebPlateBoltDefault;
extern BoltRecord& SinglePlateBoltDefault;
extern BoltRecord& TeeBoltDefault;
extern BoltRecord& EndPlateBoltDefault;
extern BoltRecord& BraceBoltDefault;
extern BoltRecord& GussetClipBoltDefault;

/// Non-ASTM bolts (metric units): names and Fu (N/mm^2), parallel tables
/// indexed from 0, filled from the user bolt file.
extern std::vector<std::string>& BoltGradeNames;
extern std::vector<float>& BoltGradeFu;
/// The entry last chosen in the non-ASTM list (also called NonAstmBoltIndex).
extern int16_t& BoltGradeIndex;

/// The non-ASTM table entry whose Fu applies to this bolt: the entry the record
/// itself keeps (Reserve2 = entry + 1), else BoltGradeIndex for records saved
/// before they kept one. Each bolt group so keeps its own grade, where one
/// global index would give every non-ASTM group the Fu of the last one chosen.
int NonAstmEntry(const BoltRecord& bolt);
/// Records entry (0-based) as this bolt's non-ASTM grade: the grade becomes
/// blank and Reserve2 entry + 1. A negative entry records none.
void SetNonAstmEntry(BoltRecord& bolt, int entry);

} // namespace brace
