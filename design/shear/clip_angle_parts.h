// What the files of the clip angle designer share: the support the
// outstanding legs bear on, the values the bolt count sizing hands to the
// angle search, the support weld bookkeeping of two sides on one web, the
// vertical edge distances of the two bolt lines, and the report halves.
// Private to design/shear.
#pragma once

#include "platform/files/binary.h"
#include "records/shear_records.h"

#include <string>

namespace clip_angles {

/// The angle name of a record the design found no angle for ("???!!!").
inline constexpr const char* kNoAngleName = kNoShearPartName;

/// The support material: the thickness left to this side's angles, the
/// gross thickness, Fy and Fu.
struct Support {
    float te = 0, ts = 0, Fy = 0, Fu = 0;
};

/// The support by ConnectionTypeCode: a column flange or HSS wall, the share
/// of a column or girder web in proportion to each side's shear, the angle
/// leg of the other beam in a splice; nothing (all 0) for other codes.
Support SupportOf();

/// How the two legs are fastened: both bolted, beam side welded, support
/// side welded, both welded, or texts the designer does not know.
enum class Fastening { BothBolted, WebWelded, OslWelded, BothWelded, Unknown };
Fastening FasteningOf();

bool BeamSideBolted();
bool SupportSideBolted();
/// ClipStagger names a stagger or a one-bolt-less line ("None" or empty do not).
bool Staggered();

/// What the Design-mode bolt counts and starting length hand to the search.
struct Sizing {
    Support sup;
    float H = 0, V = 0; ///< axial load and shear of one angle
    double R = 0;       ///< their resultant
    float gageMode = 1; ///< AngleGageMinimum's mode: 2 with both legs bolted
    float gMin = 0, gMax = 0;
    float B = 0; ///< tension per OSL bolt under the concurrent shear
    float tBearing = 0, AgRequired = 0, AnRequired = 0;
    float eMin = 0;       ///< web bolt edge across the beam-side leg under the axial load
    float lo = 0, hi = 0; ///< OSL widths an HSS face cannot weld
    bool failed = false;  ///< a bolt line or the start length outgrew the longest angle
    float keptWebEdgeTrans = 0, keptOslEdgeTrans = 0;
};

/// Design mode: edge distances, bolt counts and the starting length into the
/// working records; MaxLength and MinLength are rounded in place.
void SizeBoltsAndLength(float& MaxLength, float& MinLength, Sizing& s);

/// Walks the angle table from its first row and leaves the first angle that
/// passes every check in ClipAngle (AngleIndex); false when none does.
bool SearchAngle(float MaxLength, const Sizing& s);

/// The record of a failed search: the first table angle named "???!!!", the
/// transverse edges as they were before the run.
void MarkFailedSearch(const Sizing& s);

/// The plastic section modulus per unit thickness of a single angle's
/// outstanding leg of length L about its bolt line, net of n holes
/// (hole + 1/16 in. each) at spacing s: for an odd n the hole on the neutral
/// axis takes its own dh^2 / 4 as well.
float NetPlasticModulus(float L, float n, float s, float hole);

/// The largest fillet weld an angle edge of thickness t takes.
float LargestEdgeWeld(float t);

/// On a column or girder web the two sides' support welds sit on one web:
/// stores ws into this side's record and returns the other side's weld (0
/// without a beam there, at least 2/16 in. with one).
float OtherSideSupportWeld(float ws);

/// The reduction of the support weld strength for the support's thickness
/// (not capped at 1), with the other side's weld on a shared web.
float SupportWeldReduction(float ws, const Support& sup);

/// Coefficient of the L-shaped weld of a single angle's outstanding leg of
/// width osl and length L, under the load of one angle.
float SingleOslWeldCoefficient(float osl, float L, float H, float V);

/// Vertical edge distances at the top and bottom of the web and OSL lines.
struct VerticalEdges {
    float webTop = 0, webBottom = 0, oslTop = 0, oslBottom = 0;
};
VerticalEdges VerticalEdgesOf();

// Report lines both halves of the report write.

/// The text of a tagged bolt designation ("" when it holds none).
std::string TextOf(const platform::Variant& v);
/// PhiSymbol without its trailing blanks.
std::string Phi();
/// " >_ " when a reaches b, else " << ".
std::string AtLeast(float a, float b);
/// The tail of a strength line: " >_ demand unit (OK)" or " << ... (NG)".
std::string Verdict(float capacity, float demand, const std::string& unit);
/// head + "value >_ minimum in.  (OK)" (two blanks before the verdict).
void DimensionLine(const std::string& head, float value, float minimum);
/// "0.8125 in.  Vert. X 0.8125 in.  Horiz.".
std::string HoleText(float vertical, float horizontal);
/// The minimum and maximum checks of the weld w on an angle edge of
/// thickness t against a ply of thickness other, each pair and a blank line.
void WeldSizeLines(float w, float t, float other);

/// The vertical edge check of a bolt line: one line for equal top and bottom
/// edges, else one for each; a blank line first.
void VerticalEdgeLines(float top, float bottom, float minimum);
/// Bearing of n bolts on the angles' leg with the edge and spacing
/// strengths per thickness Fbe and Fbs, against Vt: formula, numbers, verdict.
void AngleBearingLines(float Fbe, float Fbs, float n, float Vt);

/// The section heading, summary, loading, clearances and support side
/// checks; `failed` marks the angle line of a search that found nothing.
void ReportSupportSide(const Support& sup, bool failed);

/// The beam side checks, the angles' shear and block shear, the bending of
/// a single bolted outstanding leg and the column local stress note.
void ReportBeamSide();

} // namespace clip_angles
