// The connecting elements of a brace joint: the support connectors (clip
// angles, single plates, fabricated tees, end plates), the brace end
// connectors (claw angles, web splice plates, welds), their hole records and
// companion values, the base plate, and the flags that keep typed values.
#pragma once

#include "brace/records/bolt_record.h"
#include "brace/records/members.h"
#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>

namespace brace {

// Lengths in in. or mm, stresses in ksi or N/mm^2; weld sizes are lengths.
// Hole pairs: "Along" the line of force, "Across" it.

/// A pair of clip angles: the outstanding legs bolted to the column.
struct ClipAngleRecord {
    int16_t AngleIndex = 0; ///< row of the angle table; below 1 = none chosen
    float Length = 0;
    float OslLeg = 0;
    platform::Variant ColumnBolts; ///< bolt designation (a tagged text)
    float BoltSpacing = 0;
    float EdgeDistance = 0;
    /// 0 "Top", 1 "Center", 2 "Bottom", 3 "Match Other Side Bolts", 4 "No Conn. to Col."
    int16_t Position = 0;
    float Thickness = 0;
    float ShortLeg = 0;
    float LongLeg = 0;
    float TableValue = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float HoleAlong = 0; ///< holes in the outstanding legs
    float HoleAcross = 0;
    float HoleSpacingIncrement = 0;
    float HoleEdgeIncrement = 0;

    bool operator==(const ClipAngleRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.AngleIndex), v(r.Length), v(r.OslLeg), v(r.ColumnBolts), v(r.BoltSpacing);
        v(r.EdgeDistance), v(r.Position), v(r.Thickness), v(r.ShortLeg), v(r.LongLeg);
        v(r.TableValue), v(r.Material), v(r.Fy), v(r.Fu), v(r.HoleAlong), v(r.HoleAcross);
        v(r.HoleSpacingIncrement), v(r.HoleEdgeIncrement);
    }
};

/// A plate welded to the column, bolted to the beam web or the gusset.
struct SinglePlateRecord {
    float Width = 0;
    float Length = 0;
    float Thickness = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float MemberEdgeDistance = 0; ///< bolts to the vertical edge of the gusset or beam web
    std::array<uint8_t, 4> SpareA{};
    float VerticalEdgeDistance = 0;
    float HorizontalEdgeDistance = 0;
    float MemberHoleAcross = 0;
    float MemberHoleAlong = 0;
    float PlateHoleAcross = 0;
    float PlateHoleAlong = 0;
    float WeldSize = 0;
    std::string Bolts; ///< bolt designation
    int16_t Lines = 0;
    int16_t Rows = 0;
    /// The connection file gives this spare the width of an Integer: the
    /// record is 66 bytes besides its texts.
    int16_t SpareB = 0;
    float TopDistance = 0; ///< beam flange to the first bolt (bottom flange for braces 4, 6)

    bool operator==(const SinglePlateRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Width), v(r.Length), v(r.Thickness), v(r.Material), v(r.Fy), v(r.Fu);
        v(r.MemberEdgeDistance), v(r.SpareA), v(r.VerticalEdgeDistance);
        v(r.HorizontalEdgeDistance), v(r.MemberHoleAcross), v(r.MemberHoleAlong);
        v(r.PlateHoleAcross), v(r.PlateHoleAlong), v(r.WeldSize), v(r.Bolts), v(r.Lines);
        v(r.Rows), v(r.SpareB), v(r.TopDistance);
    }
};

/// A tee of two plates: flange welded to the column face, stem bolted.
struct FabricatedTeeRecord {
    float Depth = 0; ///< stem height H + flange thickness tf
    float FlangeWidth = 0;
    float StemThickness = 0;
    float FlangeThickness = 0;
    float Length = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float Eh2 = 0;
    std::array<uint8_t, 4> SpareA{};
    float Eh1 = 0;
    float Ev1 = 0;
    float MemberHoleAcross = 0;
    float MemberHoleAlong = 0;
    float StemHoleAcross = 0;
    float StemHoleAlong = 0;
    std::string Bolts;
    int16_t Nh = 0; ///< vertical bolt lines
    int16_t Nv = 0; ///< bolt rows
    /// An Integer in the connection file: the record is 78 bytes besides its texts.
    int16_t SpareB = 0;
    float Ev2 = 0;
    float StemWeld = 0;
    float FlangeWeld = 0;

    bool operator==(const FabricatedTeeRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Depth), v(r.FlangeWidth), v(r.StemThickness), v(r.FlangeThickness), v(r.Length);
        v(r.Material), v(r.Fy), v(r.Fu), v(r.Eh2), v(r.SpareA), v(r.Eh1), v(r.Ev1);
        v(r.MemberHoleAcross), v(r.MemberHoleAlong), v(r.StemHoleAcross), v(r.StemHoleAlong);
        v(r.Bolts), v(r.Nh), v(r.Nv), v(r.SpareB), v(r.Ev2), v(r.StemWeld), v(r.FlangeWeld);
    }
};

/// A plate welded to the beam end or the gusset edge, bolted to the column.
struct EndPlateRecord {
    float Length = 0;
    float Width = 0;
    float Thickness = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    int16_t Rows = 0;
    float HoleAcross = 0;
    float HoleAlong = 0;
    std::string Bolts;
    float WeldSize = 0;
    float Gage = 0;
    float TopDistance = 0;
    float HorizontalEdgeDistance = 0;
    float VerticalEdgeDistance = 0;
    int16_t Position = 0; ///< compared with 4 by the end plate design; set by no routine

    bool operator==(const EndPlateRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Length), v(r.Width), v(r.Thickness), v(r.Material), v(r.Fy), v(r.Fu), v(r.Rows);
        v(r.HoleAcross), v(r.HoleAlong), v(r.Bolts), v(r.WeldSize), v(r.Gage);
        v(r.TopDistance), v(r.HorizontalEdgeDistance), v(r.VerticalEdgeDistance);
        v(r.Position);
    }
};

/// The claw angles of a W brace's flanges.
struct ClawAngleRecord {
    int16_t AngleIndex = 0; ///< -1 when the brace has no claw angles
    float Length = 0;
    float OslLeg = 0;
    float ShortLeg = 0;
    float LongLeg = 0;
    float TableValue = 0;
    float Thickness = 0;
    float GussetLength = 0;
    float BraceLength = 0;
    platform::Variant Bolts; ///< bolt designation (a tagged text)
    float BoltSpacing = 0;
    float EdgeDistance = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float BraceLegHoleAlong = 0;
    float BraceLegHoleAcross = 0;
    float GussetLegHoleAlong = 0;
    float GussetLegHoleAcross = 0;
    float GussetLegEdgeIncrement = 0;
    float BraceLegEdgeIncrement = 0;
    float GussetLegSpacingIncrement = 0;
    float BraceLegSpacingIncrement = 0;

    bool operator==(const ClawAngleRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.AngleIndex), v(r.Length), v(r.OslLeg), v(r.ShortLeg), v(r.LongLeg);
        v(r.TableValue), v(r.Thickness), v(r.GussetLength), v(r.BraceLength), v(r.Bolts);
        v(r.BoltSpacing), v(r.EdgeDistance), v(r.Material), v(r.Fy), v(r.Fu);
        v(r.BraceLegHoleAlong), v(r.BraceLegHoleAcross), v(r.GussetLegHoleAlong);
        v(r.GussetLegHoleAcross), v(r.GussetLegEdgeIncrement), v(r.BraceLegEdgeIncrement);
        v(r.GussetLegSpacingIncrement), v(r.BraceLegSpacingIncrement);
    }
};

/// How far a claw angle reaches across the gusset beyond the brace flange:
/// the leg that lies on the gusset, which OslLeg holds (the claw design
/// stores the chosen or typed gusset leg there).
inline float ClawReach(const ClawAngleRecord& claw) {
    return claw.OslLeg;
}

/// The web splice plates of a W brace, or the splice plate of an HSS brace.
struct WebPlateRecord {
    float Width = 0;
    float GussetLength = 0;
    float BraceLength = 0;
    float Length = 0;
    float Thickness = 0;
    platform::Variant Bolts; ///< bolt designation (a tagged text)
    float TransverseSpacing = 0;
    float LongitudinalSpacing = 0;
    float LongitudinalEdgeDistance = 0;
    int16_t BoltCount = 0; ///< on each side of the joint
    int16_t BoltsPerLine = 0;
    int16_t Lines = 0;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float WebSideHoleAlong = 0;
    float WebSideHoleAcross = 0;
    float GussetSideHoleAlong = 0;
    float GussetSideHoleAcross = 0;
    float GussetSideEdgeIncrement = 0;
    float WebSideEdgeIncrement = 0;
    float GussetSideSpacingIncrement = 0;
    float WebSideSpacingIncrement = 0;

    bool operator==(const WebPlateRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Width), v(r.GussetLength), v(r.BraceLength), v(r.Length), v(r.Thickness);
        v(r.Bolts), v(r.TransverseSpacing), v(r.LongitudinalSpacing);
        v(r.LongitudinalEdgeDistance), v(r.BoltCount), v(r.BoltsPerLine), v(r.Lines);
        v(r.Material), v(r.Fy), v(r.Fu), v(r.WebSideHoleAlong), v(r.WebSideHoleAcross);
        v(r.GussetSideHoleAlong), v(r.GussetSideHoleAcross), v(r.GussetSideEdgeIncrement);
        v(r.WebSideEdgeIncrement), v(r.GussetSideSpacingIncrement);
        v(r.WebSideSpacingIncrement);
    }
};

/// The brace-to-gusset welds.
struct BraceWeldRecord {
    float WeldLength = 0; ///< angles: the weld along the heel
    float WeldSize = 0;
    float ToeWeldLength = 0; ///< angles: the weld along the toe
    float SecondWeldSize = 0;

    bool operator==(const BraceWeldRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.WeldLength), v(r.WeldSize), v(r.ToeWeldLength), v(r.SecondWeldSize);
    }
};

/// Holes in the first ply of a member's support bolts.
struct SupportHoleRecord {
    float HoleAlong = 0;
    float HoleAcross = 0;
    float HoleSpacingIncrement = 0;

    bool operator==(const SupportHoleRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.HoleAlong), v(r.HoleAcross), v(r.HoleSpacingIncrement);
    }
};

/// Holes in the brace itself: flanges under the claw angles, web under the
/// splice plates (or the brace ply of other sections).
struct BraceSideHoleRecord {
    float FlangeHoleAlong = 0;
    float FlangeHoleAcross = 0;
    float WebHoleAlong = 0;
    float WebHoleAcross = 0;
    float FlangeEdgeIncrement = 0;
    float WebEdgeIncrement = 0;
    float FlangeSpacingIncrement = 0;
    float WebSpacingIncrement = 0;

    bool operator==(const BraceSideHoleRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.FlangeHoleAlong), v(r.FlangeHoleAcross), v(r.WebHoleAlong), v(r.WebHoleAcross);
        v(r.FlangeEdgeIncrement), v(r.WebEdgeIncrement), v(r.FlangeSpacingIncrement);
        v(r.WebSpacingIncrement);
    }
};

/// The base plate of the column base configuration (also called BasePlateData).
struct BasePlateRecord {
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float LengthLeft = 0;  ///< left of the column centre line
    float LengthRight = 0; ///< right of the column centre line
    float Thickness = 0;
    float BasePlateCornerClip = 0; ///< C
    float BasePlateExtension = 0;  ///< e, beyond the gusset

    bool operator==(const BasePlateRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Material), v(r.Fy), v(r.Fu), v(r.LengthLeft), v(r.LengthRight), v(r.Thickness);
        v(r.BasePlateCornerClip), v(r.BasePlateExtension);
    }
};

// File encodings; every Get throws platform::FileError 62 when the input ends
// inside the record, leaving the record unchanged.
/// 60 bytes besides the tagged text and the material.
void Put(platform::BinaryOut& out, const ClipAngleRecord& r);
void Get(platform::BinaryIn& in, ClipAngleRecord& r);
/// 66 bytes besides the two texts.
void Put(platform::BinaryOut& out, const SinglePlateRecord& r);
void Get(platform::BinaryIn& in, SinglePlateRecord& r);
/// 78 bytes besides the two texts.
void Put(platform::BinaryOut& out, const FabricatedTeeRecord& r);
void Get(platform::BinaryIn& in, FabricatedTeeRecord& r);
/// 52 bytes besides the two texts.
void Put(platform::BinaryOut& out, const EndPlateRecord& r);
void Get(platform::BinaryIn& in, EndPlateRecord& r);
/// 82 bytes besides the tagged text and the material.
void Put(platform::BinaryOut& out, const ClawAngleRecord& r);
void Get(platform::BinaryIn& in, ClawAngleRecord& r);
/// 78 bytes besides the tagged text and the material.
void Put(platform::BinaryOut& out, const WebPlateRecord& r);
void Get(platform::BinaryIn& in, WebPlateRecord& r);
/// Always 16 bytes.
void Put(platform::BinaryOut& out, const BraceWeldRecord& r);
void Get(platform::BinaryIn& in, BraceWeldRecord& r);
/// Always 12 bytes.
void Put(platform::BinaryOut& out, const SupportHoleRecord& r);
void Get(platform::BinaryIn& in, SupportHoleRecord& r);
/// Always 32 bytes.
void Put(platform::BinaryOut& out, const BraceSideHoleRecord& r);
void Get(platform::BinaryIn& in, BraceSideHoleRecord& r);
/// 28 bytes besides the material.
void Put(platform::BinaryOut& out, const BasePlateRecord& r);
void Get(platform::BinaryIn& in, BasePlateRecord& r);

// The records, by member index 0..6 (brace end records: 3..6).
extern PerMember<ClipAngleRecord>& ClipAngles;
extern PerMember<SinglePlateRecord>& SinglePlates;
extern PerMember<FabricatedTeeRecord>& FabricatedTees;
extern PerMember<EndPlateRecord>& EndPlates;
extern PerMember<ClawAngleRecord>& ClawAngleData;
extern PerMember<WebPlateRecord>& WebPlateData;
/// A brace's claw angles and web plates as they were when its section last
/// changed, so that a section that uses them again gets them back.
extern PerMember<ClawAngleRecord>& SavedClawAngles;
extern PerMember<WebPlateRecord>& SavedWebPlates;
extern PerMember<BraceWeldRecord>& BraceWelds;
extern BasePlateRecord& BasePlate;

// Companion arrays.
extern PerMember<BoltRecord>& SinglePlateBolts;
extern PerMember<BoltRecord>& TeeBolts;
extern PerMember<BoltRecord>& EndPlateBolts;
extern PerMember<SupportHoleRecord>& SupportPlyHoles;  ///< also called ConnectionHoles
extern PerMember<BraceSideHoleRecord>& BraceSideHoles; ///< also called BraceHoles

// Per-member values.
extern PerMember<std::string>& ClipAngleOsl; ///< "Long Leg" or "Short Leg"
/// -1 when the clip angle legs on the beam web or gusset are bolted, 0
/// welded (also called ClipLegBolted, ClipAnglesBolted, and
/// ClipBoltsOnBeamSide by the connection file and the batch results).
extern PerMember<int16_t>& ClipAnglesBoltedToGusset;
inline PerMember<int16_t>& ClipBoltsOnBeamSide = ClipAnglesBoltedToGusset;
extern PerMember<float>& ClipBoltTopDistance;      ///< top of beam to the first clip bolt
extern PerMember<float>& ClipWeldSize;             ///< also called ClipAngleWeldSize
extern PerMember<std::string>& ClipGussetBolts;    ///< designation of the gusset-side legs' bolts
extern PerMember<float>& ClipGussetGage;           ///< 0 asks Apply to compute it
extern PerMember<std::string>& ClawAngleOsl;       ///< "Long Leg" or "Short Leg"
extern PerMember<float>& FlangeGage;               ///< also called MemberFlangeGage, BraceGage
extern PerMember<int16_t>& BraceBoltLines;         ///< WT brace: lines on each half flange
extern PerMember<float>& ConnectionPlateThickness; ///< plate at an HSS column face
/// Weld of a gusset welded directly to the column (also called ColumnWeldSize).
extern PerMember<float>& GussetColumnWeld;
extern PerMember<float>& BraceOverlap;
/// Tagged Boolean: the member was last applied in design edit mode (also
/// called DesignDataApplied, EditedInDesignMode).
extern PerMember<platform::Variant>& DesignEditFlag;
/// Tagged Boolean: the detail editor is open through the "Design" command.
extern platform::Variant& DesignEditMode;

// Fy and Fu of the grade last chosen in each attachment material list.
extern float& ClipMaterialFy;
extern float& ClipMaterialFu;
extern float& ClawMaterialFy;
extern float& ClawMaterialFu;
extern float& GussetMaterialFy;
extern float& GussetMaterialFu;
extern float& WebPlateMaterialFy;
extern float& WebPlateMaterialFu;

// Specified-value flags: -1 when the user typed the value and the design keeps it.
extern PerMember<int16_t>& ClipAngleSizeSpecified;
extern PerMember<int16_t>& ClipRowsSpecified;
extern PerMember<int16_t>& ClipWeldSpecified;
extern PerMember<int16_t>& SinglePlateThicknessSpecified;
/// Also called SinglePlateLengthSpecified: the rows give the plate's length.
extern PerMember<int16_t>& SinglePlateRowsSpecified;
inline PerMember<int16_t>& SinglePlateLengthSpecified = SinglePlateRowsSpecified;
extern PerMember<int16_t>& SinglePlateLinesSpecified;
extern PerMember<int16_t>& SinglePlateWeldSpecified;
extern PerMember<int16_t>& TeeFlangeWidthSpecified;
extern PerMember<int16_t>& TeeFlangeThicknessSpecified;
extern PerMember<int16_t>& TeeStemThicknessSpecified;
/// Also called TeeSpecified (the tee's bolts per line).
extern PerMember<int16_t>& TeeRowsSpecified;
inline PerMember<int16_t>& TeeSpecified = TeeRowsSpecified;
extern PerMember<int16_t>& TeeLinesSpecified;
extern PerMember<int16_t>& TeeStemWeldSpecified;
extern PerMember<int16_t>& TeeFlangeWeldSpecified;
extern PerMember<int16_t>& EndPlateThicknessSpecified;
extern PerMember<int16_t>& ConnectionPlateThicknessSpecified;
/// Also called EndPlateLengthSpecified: the rows give the plate's length.
extern PerMember<int16_t>& EndPlateRowsSpecified;
inline PerMember<int16_t>& EndPlateLengthSpecified = EndPlateRowsSpecified;
extern PerMember<int16_t>& EndPlateWeldSpecified;
extern PerMember<int16_t>& GussetThicknessSpecified;
extern PerMember<int16_t>& GussetBeamWeldSpecified;
extern PerMember<int16_t>& GussetColumnWeldSpecified;
extern PerMember<int16_t>& BraceSetbackSpecified; ///< also called SetbackSpecified
extern PerMember<int16_t>& BraceOverlapSpecified;
extern PerMember<int16_t>& ClawAngleSizeSpecified;
extern PerMember<int16_t>& ClawBoltsSpecified;
extern PerMember<int16_t>& SplicePlateThicknessSpecified;
extern PerMember<int16_t>& SplicePlateWidthSpecified;
extern PerMember<int16_t>& SplicePlateLinesSpecified;
extern PerMember<int16_t>& SplicePlateRowsSpecified;
extern PerMember<int16_t>& BraceWeldSizeSpecified;
extern PerMember<int16_t>& BraceWeldLengthSpecified;
/// Not 0 when the user gave the brace bolt count: -1 from the brace page,
/// the new count from an edited batch result file (also called
/// BraceBoltCountSpecified, the changed-bolt count).
extern PerMember<int16_t>& BraceBoltsSpecified;
extern PerMember<int16_t>& BraceBoltLinesSpecified;
extern int16_t& BasePlateLengthSpecified; ///< one flag for the joint (also BasePlateSpecified)

/// Every per-member flag of this header that keeps a value the user gave,
/// on the More Data pages or in an edited batch result file, each once: what
/// a new connection and a connection file read clear before anything is set.
inline constexpr int kSpecifiedFlagArrays = 35;
const std::array<PerMember<int16_t>*, kSpecifiedFlagArrays>& SpecifiedFlagArrays();
/// Clears member m's flags of SpecifiedFlagArrays().
void ClearSpecifiedFlags(int m);
/// -1 when a beam's single plate bolts are centred on the beam depth (typed 0).
extern PerMember<int16_t>& SinglePlateBoltsCentered;
/// Set by the design driver when a support connector's size alternates
/// between two values in successive rounds: the bolt rows to impose, or for
/// clip angles the angle index; 0 leaves the connector designs free. Reset
/// to 0 before the beams are designed. Not saved.
extern int16_t& FixedConnectorRows;
/// -1 when the batch input gave the clip angle gages on the column, which
/// the clip angle design then keeps. Not saved.
extern int16_t& ColumnGageInput;
/// -1 when clip angles bolted to a column flange take the column section's
/// tabulated gage; set by the redesign-and-draw routine, 0 until it does.
extern int16_t& UseColumnTableGage;
/// -1 when a fabricated tee's flange plate is narrower than the column face
/// available to it (fillet welded to the face), 0 when it spans the face
/// (flare-bevel welded to its edges). Set by the tee design; read by the
/// elevation drawing's weld symbols. Not saved.
extern PerMember<int16_t>& TeeFlangeNarrow;
/// -1 when a fabricated tee's typed flange width is larger than the column
/// face, 0 otherwise (also for a width the design chose). Not the complement
/// of TeeFlangeNarrow: a flange exactly as wide as the face clears both.
/// Set by the tee design; read by the elevation geometry. Not saved.
extern PerMember<int16_t>& TeeWiderThanColumnFace;
/// Distance from the side of an HSS column face to each end plate bolt line
/// (in. or mm); written by the end plate design unless the gage was typed.
extern PerMember<float>& HSSBoltClearance;
/// The bolt rows an end plate took in this design so that the column
/// flange carries their tension in bending; each later round of the same
/// design starts its plate from them. Cleared with the untyped connectors
/// at the start of a design. Not saved.
extern PerMember<int16_t>& EndPlateFlangeRows;
/// The bolt rows a gusset's clip angles took in this design's final round,
/// where the rows the rounds before found fail the final forces (the bolts
/// at the peak tension, or the column flange under them); the rounds run
/// again start their rows from them. Cleared at the start of each design
/// run. Not saved.
extern PerMember<int16_t>& ClipAngleFinalRows;
/// Fillet weld of a side beam's web welded directly to the column (a
/// length, in. or mm).
extern PerMember<float>& BeamWebWeldSize;
/// -1 when the continuous clip angles of the right (left) side need fillers
/// of 1/16 in. (2 mm) or more under them; read by the drawing's call-outs.
extern int16_t& FillersRequiredRight;
extern int16_t& FillersRequiredLeft;
/// -1 when the end plate gage on an HSS column was given, so that the
/// design keeps HSSBoltClearance.
extern PerMember<int16_t>& EndPlateGageSpecified;
/// -1 when a directly welded beam web's weld size was given.
extern PerMember<int16_t>& BeamWebWeldSizeSpecified;

/// Whether a designation kept as a tagged text names bolts: an empty or
/// unset one means the part has none.
bool HasBoltText(const platform::Variant& bolts);

/// The hole dimensions of one bolted ply.
struct PlyHole {
    float Along = 0;  ///< along the line of force
    float Across = 0; ///< across it
    /// True for an oversized or slotted ply whose holes lengthen the edge
    /// distance and spacing along the force (letters "B" and "L"); the
    /// records then take the bolt's increments, else they keep 0.
    bool TakesIncrements = false;
};

/// The holes of ply k (1..4) of a bolt group: an unslotted ply has the
/// standard hole both ways; a slotted one the hole width along the force for
/// a slot across it ("T") and the hole length otherwise, the other across.
PlyHole PlyHoles(const BoltRecord& bolt, int ply);

} // namespace brace
