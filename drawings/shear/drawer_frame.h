// What every connection drawer shares: the side of a call, the members'
// drawn layout, the attachment records' drawing points, outlines stored as
// mirrored key points, lines and arcs, bolts, the annotation calls with their
// ids, the number texts of dimensions and call-outs, the stagger edges, the
// support face by configuration and the stepping of a "Match" part into its
// beam.
#pragma once

#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "records/bolts.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "records/member.h"
#include "records/moment_records.h"
#include "records/shear_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// --- Sides
/// The right side's steps run for "Right" and "Both", the left's for "Left" and "Both".
bool DrawsRight(const std::string& side);
bool DrawsLeft(const std::string& side);
/// +1 for the right side, -1 for the left: local x is mirrored by it.
inline float SideSign(bool right) {
    return right ? 1.0f : -1.0f;
}

// --- The members' layout as the member drawers leave it
inline float MemberElevX(const MemberData& m) {
    return m.Layout1;
}
/// A beam's centre line; a column's or girder's centre.
inline float MemberElevY(const MemberData& m) {
    return m.Layout2;
}
inline float MemberSectionX(const MemberData& m) {
    return m.Layout3;
}
inline float MemberSectionY(const MemberData& m) {
    return m.Layout4;
}
inline float MemberPlanX(const MemberData& m) {
    return m.Layout5;
}
inline float MemberPlanY(const MemberData& m) {
    return m.Layout6;
}
/// A support's section origin for the left beam.
inline float MemberLeftSectionX(const MemberData& m) {
    return m.Layout7;
}
/// Top and bottom of a beam in the elevation.
inline float BeamTop(const MemberData& b) {
    return MemberElevY(b) + b.d / 2;
}
inline float BeamBottom(const MemberData& b) {
    return MemberElevY(b) - b.d / 2;
}
/// The top clearance (cope or fillet, the larger) and the bottom one.
float TopClearance(const MemberData& b);
float BottomClearance(const MemberData& b);

// --- Drawing points of an attachment record
/// The six drawing points of a record: the support face x and the part's
/// centre level in the elevation, and the section and plan origins.
struct DrawingPoints {
    float& ElevX;
    float& ElevY;
    float& SectionX;
    float& SectionY;
    float& PlanX;
    float& PlanY;
};
DrawingPoints PointsOf(ClipAngleData& c);
DrawingPoints PointsOf(PlateData& p);
DrawingPoints PointsOf(WebTeeData& t);
/// Stores value into field unless it is no finite number (the field keeps
/// what it held, so a damaged input never becomes a stored level).
void Keep(float& field, float value);

// --- Outlines and key points
/// Stores Xl/Yl 1..count as key points first..first + count - 1 about the
/// origin, x mirrored on the left side.
void StoreOutline(int first, int count, float x0, float y0, bool right);
/// Key point n = the origin plus (right) or minus (left) u, plus v.
void StoreLocalPoint(int n, float x0, float y0, float u, float v, bool right);
/// The stored x and y of key point n.
inline float X(int n) {
    return PointX[n];
}
inline float Y(int n) {
    return PointY[n];
}
/// OKLine from (x1, y1) to (x2, y2) in AttachmentColor (mode "" or "B").
inline void Line(float x1, float y1, float x2, float y2, const std::string& mode = "") {
    OKLine(x1, y1, x2, y2, AttachmentColor, mode);
}
/// OKLine between two key points in AttachmentColor (mode "" or "B").
void LineBetween(int from, int to, const std::string& mode = "");
/// The closed polygon through key points first..last, dotted.
void DottedPolygon(int first, int last);

// --- Arc angles
/// The start and end angles of the drawers' arcs, radians counter-clockwise.
/// They are the values the drawings were made with, most a float short of
/// the nearest to their multiple of pi: the arc ends drawn depend on them to
/// the last digit, and their names stay clear of graphics' own pi. OKCircle
/// draws a whole circle from 0 to exactly kFullCircle.
inline constexpr float kQuarterCircle = 1.5707963f;
inline constexpr float kHalfCircle = 3.1415925f;
inline constexpr float kThreeQuarterCircle = 4.712389f;
inline constexpr float kFullCircle = 6.283185f;

// --- Bolts (in BoltWeldColor)
/// Solid fill in BoltWeldColor before bolts; black and transparent after.
void BeginBolts();
void EndBolts();
/// A bolt seen end-on: a filled circle of the diameter with a cross whose
/// arms reach `arm` either side. Nothing for a diameter that is not positive.
void BoltFace(float x, float y, float diameter, float arm);
/// A bolt seen from the side with a horizontal axis: a filled box from x1 to
/// x2 one diameter high about y, and a centre line at y reaching `arm`
/// either side of the box's middle.
void SideBolt(float x1, float x2, float y, float diameter, float arm);

// --- Annotations
/// The line break inside the text of a call-out, a weld symbol's tail or a note.
inline constexpr char kCallOutBreak = '\r';
/// Call-out id, passed negated (a first placement with an absolute knee).
void PlaceCallOut(int16_t id, float x, float y, const std::string& text, float kneeX, float kneeY,
                  float direction);
/// Dimension id between key points from and to; the offset stored first
/// unless none is given (the table then keeps what it holds).
void DimensionBetween(int16_t id, int from, int to, std::optional<float> offset,
                      const std::string& label = "");
/// Weld symbol id from its four points (arrow, knee, reference start, direction).
struct WeldPoints {
    std::array<float, 4> x{}, y{};
};
void DrawWeldSymbol(int16_t id, const WeldPoints& points, float size, bool arrow, bool other,
                    const std::string& tail = "");
/// The two halves of DrawWeldSymbol, for a drawer that stores a symbol's
/// points before it knows which symbol it draws.
void StoreWeldPoints(int16_t id, const WeldPoints& points);
void DrawStoredWeldSymbol(int16_t id, float size, bool arrow, bool other,
                          const std::string& tail = "");
/// Clears the placed flag of a weld symbol so that it takes its new points.
void ReplaceWeldSymbol(int16_t id);

// --- Number texts
/// The shortest text of the value with no zero before the point and a
/// leading blank when not negative: " .375", "-.5", " 23.5".
std::string ShortNumberText(float value);
/// A count's digits alone: "16".
std::string CountText(int count);
/// The label of a bolt row's dimension: the spaces (rows - 1) as short
/// number text, "@", the spacing trimmed and "=": " 7@3=".
std::string SpacingPrefix(int rows, float spacing);
/// SpacingPrefix for 3 rows or more, else nothing.
std::string SpacingPrefixOf3(int rows, float spacing);
/// The text of a tagged bolt designation (empty when it holds none).
std::string VariantText(const platform::Variant& v);

// --- Bolt edges of a stagger option
/// Edge distances of two bolt lines at the top and bottom of a part: the
/// beam-side (stem) line and the support-side (flange) line.
struct StaggerEdges {
    float beamTop = 0, beamBottom = 0, supportTop = 0, supportBottom = 0;
};
/// "None"/"", "Support", "Beam", "OneLessBoltOnSupport", "OneLessBoltOnBeam";
/// any other text gives zeros.
StaggerEdges StaggerEdgesOf(const std::string& stagger, const BoltData& beamBolts,
                            const BoltData& supportBolts);

// --- Support face and origins by ConnectionTypeCode
struct SupportFace {
    bool placed = false; ///< codes 2 and 5 (and others) place nothing
    float elevX = 0, sectionX = 0, planX = 0, planY = 0;
    float thickness = 0; ///< the support plate the support bolts pass through
};
/// Column flange or HSS (-1, 0): face at d/2, plate tf; column web (1) and
/// girder (3): tw/2, plate tw; beam splice (4): x 0 on the beam's section
/// and plan origins, no plate.
SupportFace SupportFaceOf(bool right);
/// The configurations whose parts the drawers place: those SupportFaceOf
/// gives a face (-1, 0, 1, 3 and 4).
inline bool PlacingConfiguration() {
    return ConnectionTypeCode == kBeamToHssColumn || ConnectionTypeCode == kBeamToColumnFlange ||
           ConnectionTypeCode == kBeamToColumnWeb || ConnectionTypeCode == kBeamToGirder ||
           ConnectionTypeCode == kBeamSplice;
}

// --- Stepping a part into its beam
/// Lowers the centre level by whole steps while the part's top (level +
/// half) lies above topLimit. A step that is not positive (or not finite)
/// leaves the level; the steps are counted, so a step too small to move a
/// float ends the fit instead of looping.
float LowerIntoBeam(float level, float half, float step, float topLimit);
/// Raises it likewise while the part's bottom lies below bottomLimit.
float RaiseIntoBeam(float level, float half, float step, float bottomLimit);
/// The fit of a "Match" part at a column web: lowered then raised after the
/// other side's "Top" or "Center", raised then lowered after its "Bottom",
/// left as it is after anything else.
float FitAtColumnWeb(float level, float half, float step, float topLimit, float bottomLimit,
                     const std::string& otherPosition);
/// The fit at a girder: the right side's part is only lowered (the other
/// side not at "Bottom") or only raised; the left side's lowered, then raised.
float FitAtGirder(float level, float half, float step, float topLimit, float bottomLimit,
                  bool right, const std::string& otherPosition);
