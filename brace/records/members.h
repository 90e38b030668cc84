// The brace joint's seven members: their records, forces and sections, the
// joint-wide switches and display state, and the default joint a new
// connection starts from.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"
#include "records/shapes.h"

#include <array>
#include <cstdint>
#include <string>

namespace brace {

/// Member slots: 0 column, 1 right beam, 2 left beam, 3 upper right brace,
/// 4 lower right brace, 5 upper left brace, 6 lower left brace.
inline constexpr int MemberCount = 7;

/// The section properties of an I-shape, tee or channel, as the tables hold them.
using SectionRecord = ::ShapeData;

/// One member of the joint. Lengths in in. or mm, forces in kips or N,
/// stresses in ksi or N/mm^2, angles in degrees counter-clockwise from +X.
struct MemberRecord {
    std::string
        Section; ///< "" no member, "None" declared empty, "Base Plate" in the base configuration
    std::string Material; ///< grade name, such as "A992" or "A36M"
    /// A tagged text: "In Plane" or "Out of Plane".
    platform::Variant WebOrientation;
    float WorkPointX = 0;
    float WorkPointY = 0;
    float Angle = 0;
    std::string Slope; ///< "Rise/Run" as typed, 7 characters blank-padded
    float AxialForce =
        0; ///< brace: required tension; beam, column: signed (negative = compression)
    float GoverningForce = 0; ///< brace: Max(tension, compression)
    float ShearForce = 0;     ///< beam shear; 0 for braces and the column
    float Fy = 0;
    float Fu = 0;
    float FlangeForce = 0; ///< W brace: force on each flange connection
    float WebForce = 0;    ///< W brace: force on the web connection

    static constexpr std::size_t SlopeWidth = 7;

    bool operator==(const MemberRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Section), v(r.Material), v(r.WebOrientation), v(r.WorkPointX), v(r.WorkPointY);
        v(r.Angle), v(model_detail::Fixed(r.Slope, SlopeWidth)), v(r.AxialForce);
        v(r.GoverningForce), v(r.ShearForce), v(r.Fy), v(r.Fu), v(r.FlangeForce), v(r.WebForce);
    }
};

/// The forces of one member, kips or N (UnbracedLength in ft or m).
struct MemberForcesRecord {
    float UnbracedLength = 0; ///< rounded to one decimal
    float Tension = 0;
    float Compression = 0; ///< positive
    float ReservedForce = 0;
    float SeismicForce = 0;
    float GoverningForce = 0; ///< Max(Tension, Compression)
    float FlangeTension = 0;
    float FlangeCompression = 0;
    float WebTension = 0;
    float WebCompression = 0;

    bool operator==(const MemberForcesRecord&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.UnbracedLength), v(r.Tension), v(r.Compression), v(r.ReservedForce);
        v(r.SeismicForce), v(r.GoverningForce), v(r.FlangeTension), v(r.FlangeCompression);
        v(r.WebTension), v(r.WebCompression);
    }
};

/// 47 fixed bytes and the three texts: "W14X90", "A992", "In Plane" take 73.
void Put(platform::BinaryOut& out, const MemberRecord& r);
/// Throws platform::FileError 62 when the input ends inside the record, leaving r unchanged.
void Get(platform::BinaryIn& in, MemberRecord& r);
/// Always 40 bytes.
void Put(platform::BinaryOut& out, const MemberForcesRecord& r);
void Get(platform::BinaryIn& in, MemberForcesRecord& r);

template <class T> using PerMember = std::array<T, MemberCount>;

extern PerMember<MemberRecord>& member;
extern PerMember<MemberForcesRecord>& MemberForces;
extern PerMember<SectionRecord>& MemberSection;

// Joint state. Flags are 16-bit, -1 set and 0 clear.
extern int16_t&
    JointConfiguration; ///< 0 column or beam-column joint, 1 V braces to a beam, 2 column base
extern int16_t& CurrentMember; ///< 0..6; -1 only while a sketch click is resolved
/// 0 W, 1 WT, 2 single angle, 3 double angle, 4 HSS, 5 channel, 6 double channel.
extern PerMember<int16_t>& SectionType;
extern PerMember<int16_t>& SectionListIndex; ///< position in the family's list; 0 = none
/// "Clip Angles", "Fabricated Tee", "Direct Welding", "Single Plate", "End Plate" or "".
extern PerMember<std::string>& ColumnConnectionType;
extern PerMember<std::string>& BeamConnectionType;
extern PerMember<std::string>& BraceEndConnection; ///< "Bolted" or "Welded"
extern PerMember<int16_t>& WeldedToColumn;
extern PerMember<int16_t>& WeldedToBeam;
/// 0 = the gusset meets the column only (also called AttachedToBeam).
extern PerMember<int16_t>& WeldedToBasePlate;
/// Both braces of a side without a beam on one gusset to the column (also
/// called GussetSharedByBraces). The drawing, the gusset design, the column
/// checks and the file read and write one flag: two would let a joint
/// built in the window and the same joint read from its file part.
extern PerMember<int16_t>& SharedColumnGusset;
extern PerMember<int16_t>& TwoBracesOnColumnSide; ///< SharedColumnGusset by its file row's name
extern PerMember<int16_t>& SharedBeamGusset;      ///< also called VBraceGusset
extern PerMember<int16_t>& GussetColumnOnly;      ///< also called GussetToColumnOnly
extern PerMember<int16_t>& ClawAnglesOn;
extern PerMember<int16_t>& WebPlatesOn;
extern PerMember<int16_t>& HSSSplicePlateOn;
extern PerMember<int16_t>& ManualGussetSize;
extern int16_t& ContinuousClipAngles; ///< also called UseContinuousClipAngles
extern int16_t& DefaultJointPending;
extern int16_t& AskColumnOnlyConnection;
/// "Beam" or "Base Plate" (also called HorizontalMemberName, SupportWord).
extern std::string& GussetSupportName;
extern int16_t& LoadingFile;
extern bool& RedrawFlag;
extern bool& RedesignFlag;
/// The method, units and edition the joint was last designed under (see
/// DesignRules), "" before its first design.
extern std::string& DesignedUnder;
/// The method, units and edition the joint is designed under now.
std::string DesignRules();
extern float& Pi;       ///< 4 Atn(1)
extern float& DegToRad; ///< Pi / 180

// Display state of the main window's drawing.
extern float& ViewLeft;
extern float& ViewTop;
extern float& ViewRight;
extern float& ViewBottom;
extern bool& ShowDimensions;
extern bool& ShowCallouts;
extern bool& ShowWelds;
extern bool& ShowUpperRight;
extern bool& ShowLowerRight;
extern bool& ShowUpperLeft;
extern bool& ShowLowerLeft;
extern int32_t& MemberColor;
extern int32_t& AttachmentColor;
extern int32_t& BoltColor;
extern int32_t& DimensionColor;
extern int32_t& WeldColor;
extern int32_t& CalloutColor;
extern int32_t& DrawBackColor;
extern float& LineWidth; ///< 2 thick lines, 1 thin

/// True for members 1 and 2.
bool IsBeam(int m);
/// True for members 3..6.
bool IsBrace(int m);
/// The main window's display flag of brace m: ShowUpperRight for 3,
/// ShowLowerRight for 4, ShowUpperLeft for 5, ShowLowerLeft for 6; false
/// for any other member.
bool BraceShown(int m);
/// The beam of brace m's side: 1 for braces 3 and 4, 2 for braces 5 and 6.
int SideBeam(int m);
/// The other brace of brace m's side (3 with 4, 5 with 6).
int PartnerBrace(int m);
/// The upper brace of the side of beam b (3 for beam 1, 5 for beam 2); the
/// lower one is the next.
int FirstBraceOfSide(int b);
/// True when slot m holds no member: Section empty or "None".
bool IsEmptySlot(int m);
/// True when brace m of a beam-column joint is there, meets the column only
/// (GussetColumnOnly or SharedColumnGusset: its side has no beam) and its
/// gusset is on the clip angles the user chose: "Clip Angles" with
/// WeldedToColumn 0. Such a gusset is welded to the column otherwise
/// (WeldedToColumn -1), as every joint stored without the choice holds it.
bool ClipAnglesWithoutBeam(int m);

/// Lays out the default joint's records: each member's angle and slope, the
/// default forces of the units (Units, ForceFactor-free: kips or N),
/// "In Plane" for every member without a section, the view window of
/// -50..50 LengthFactor, and configuration 0. The panel and sketch are the
/// main window's.
void DefaultJoint();

/// Puts every global of this header back to its start state (registered with
/// the program's one reset).
void ResetBraceMembers();

} // namespace brace
