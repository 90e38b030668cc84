// What the entry, the sizing and the report of the single plate with a
// moment share: the values of one call, the eccentricity of the bolt group
// and of the plate bending, the section properties of the plate, its
// buckling strength and the rules both the sizing and the report apply.
// Private to design/shear.
#pragma once

#include "records/member.h"
#include "records/moment_records.h"
#include "records/shear_records.h"

namespace single_plate_moment {

/// Most vertical bolt lines and most trials the bolt group grows through.
inline constexpr int kMaxBoltLines = 6;
inline constexpr int kMaxBoltTrials = 200;
/// Most sixteenth-inch (2 mm) steps the buckling loop takes.
inline constexpr int kMaxBucklingSteps = 160;
/// Most plate sizes the thickness is raised through for flexure with shear.
inline constexpr int kMaxFlexureRounds = 40;
/// Most rounds of the top and bottom welds of an extended plate.
inline constexpr int kMaxTopWeldRounds = 10;

/// The values of one call besides the records: the loads, the support and
/// what the eccentricity routine gives (it keeps its values between runs
/// within one call where a configuration leaves them unchanged).
struct Call {
    float P = 0, V = 0;
    float supportThickness = 0, supportFu = 0, supportShare = 0;
    float weldDeduction = 0;
    float eb = 0; ///< eccentricity of the shear on the bolt group
    float a = 0;  ///< lever arm of the plate bending at the support
};

/// Beam.M is not 0: the beam has a moment connection (a negative moment
/// counts by its size).
bool WithMoment();
/// The number of plates: 2 for two plates of a beam splice, else 1.
float PlateCount();
/// co: the beam's setback plus its bolt distance to the beam end.
float BoltDistanceFromSupport();
/// Half the column's flange width beyond its web: (bf - tw) / 2.
float ColumnFlangeOutstand();
/// True when the side being designed is the left one.
bool LeftSide();

/// Sets eb and a of the call for the current bolt lines, and the plate width
/// WebPlate.Width where the configuration gives one.
void RunEccentricity(Call& c);

/// Section properties per unit thickness of the working plate of length L
/// with nR holes of the plate's vertical hole size plus 1/16 in. (2 mm) at
/// the bolt spacing: gross plastic and elastic, net plastic; and the net
/// elastic section modulus of thickness t.
float Zg(float L);
float Sg(float L);
float Zn(float L, float nR);
float Sn(float t, float L, float nR);

/// The buckling of the plate's free length c between the support and the
/// first bolt line, for a plate of depth L and thickness t.
struct Buckling {
    float lambda = 0, Q = 0, phiFcr = 0, Sn = 0, Rn = 0;
};
Buckling PlateBuckling(float t, float c, float L, float nR);

/// The thickness from tReq up in sixteenths (2 mm) until the plate carries V
/// against buckling; at most kMaxBucklingSteps steps, the last one kept.
float BucklingThickness(float tReq, float c, float L, float nR, float V);

/// c of the buckling check: the plate width less the edge distance, the
/// outer bolt lines and, for a column web with a moment, the part between
/// the column flanges.
float BucklingFreeLength();

/// Flexure with shear of Npl plates of thickness t and depth L under V:
/// fv = V / (t L), the stress term (phi Fy)^2 - 3 fv^2 with the factored
/// yield stress (Fy / 1.67 in ASD), phiFcr its root, Z = Npl t L^2 / 4 and
/// the strength Mn = phiFcr Z; Fcr and Mn are 0 when the term is not
/// positive (the shear has used the plate up).
struct FlexureWithShear {
    float fv = 0, term = 0, Fcr = 0, Z = 0, Mn = 0;
};
FlexureWithShear PlateFlexureWithShear(float t, float L, float V);

/// Which of the plate's bolt and edge conditions let the maximum thickness
/// check go: 1 the first set, 2 the second, 0 neither.
int MaxThicknessExemption(float t);
/// C' of the bolt group under pure moment, rounded as the tables are.
float PureMomentCoefficient();

/// The maximum thickness check of the working plate at thickness t, as the
/// report makes it and the general sizing keeps to: `checked` only without
/// a moment connection and when neither set of bolt and edge conditions
/// (MaxThicknessExemption) lets it go; then FvAb, C', Mmax = 1.25 Fv Ab C'
/// with the nominal bolt stress by grade, units and edition, and tmax =
/// 6 Mmax / (Fy L^2) for the plate's Fy and length (0 when either is 0).
struct MaxThickness {
    int exemption = 0;
    bool checked = false;
    float FvAb = 0, Cp = 0, Mmax = 0, tmax = 0;
};
MaxThickness PlateMaxThickness(float t);

/// The thickness of the moment connection's plates at the top and bottom
/// welds of an extended plate (extension plates for direct welding).
float MomentPlateThickness();
/// ec: the eccentricity of the shear at the support weld of a column-web
/// plate with a moment.
float CoupleEccentricity();

/// The extension's width between the column flanges and its length along
/// the column web for the moment connection of `beam`: flange plates weld
/// over the beam depth from the web face; directly welded flanges from the
/// beam end distance `common.a` less the setback, over d - tf - (t + tf) / 2
/// with t the bottom extension plate's thickness.
void MomentExtension(WebPlateExtData& ext, const MomentToWebData& common,
                     const MomentToWebData& bottom, const MemberData& beam);

/// Length and load ratio of the support weld group.
struct SupportWeldGroup {
    float Lw = 0, a = 0;
};
SupportWeldGroup SupportWeld(const Call& c);

/// Sizes the plate (Design mode). False when the beam web cannot carry the
/// shear: then nothing is sized.
bool SizePlate(Call& c, float availableWebDepth);

/// The report section of the plate; and the one of a beam web that cannot
/// carry the shear, where nothing was sized.
void ReportPlate(Call& c);
void ReportShearTooHigh();

} // namespace single_plate_moment
