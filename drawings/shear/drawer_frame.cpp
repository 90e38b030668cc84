/*
 * Turns member and attachment records into stored coordinates and then into lines, bolts and
 * annotations. Drawers put coordinates in the shared key point tables first, and the line, polygon
 * and dimension helpers look them up later by number, so a point must be stored before a helper
 * names it. The annotation helpers work the same way: they write ids, end points and offsets to
 * global tables and then call the graphics routine. The remaining helpers only calculate:
 * clearances, stagger edges, support faces and the stepping of a part between limits.
 */
#include "drawings/shear/drawer_frame.h"

#include "graphics/callouts.h"
#include "graphics/dimensions.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

namespace {

// More steps than any beam has bolt spacings: a fit that needs more is
// stepping by a spacing too small to matter and stops.
constexpr int kMaxFitSteps = 10000;

// Key point numbers start at 1 and the upper bound is inclusive, so 0 is refused and
// kKeyPointCount itself is accepted.
bool ValidPoint(int n) {
    return n >= 1 && n <= kKeyPointCount;
}

} // namespace

bool DrawsRight(const std::string& side) {
    return side == "Right" || side == "Both";
}

bool DrawsLeft(const std::string& side) {
    return side == "Left" || side == "Both";
}

float TopClearance(const MemberData& b) {
    return max(b.DT, b.k_Detailing);
}

float BottomClearance(const MemberData& b) {
    return max(b.DB, b.k_Detailing);
}

// The braces bind references to the record's own fields, so a write through the result changes the
// record, and the result must not outlive it.
DrawingPoints PointsOf(ClipAngleData& c) {
    return {c.DrawRef1, c.DrawRef2, c.DrawRef3, c.DrawRef4, c.DrawRef5, c.DrawRef6};
}

DrawingPoints PointsOf(PlateData& p) {
    return {p.DrawX1, p.DrawY1, p.DrawX2, p.DrawY2, p.DrawX3, p.DrawY3};
}

// CentreLevel takes the second slot, which moves the numbered fields along by one: DrawRef2 is the
// section x here, while in a clip angle it is the elevation y.
DrawingPoints PointsOf(WebTeeData& t) {
    return {t.DrawRef1, t.CentreLevel, t.DrawRef2, t.DrawRef3, t.DrawRef4, t.DrawRef5};
}

void Keep(float& field, float value) {
    if (std::isfinite(value)) field = value;
}

void StoreOutline(int first, int count, float x0, float y0, bool right) {
    const float sign = SideSign(right);
    // Xl and Yl are filled from index 1, so i starts there, and first + i - 1 puts the first entry
    // on key point first: first 10 and count 4 fill 10 to 13.
    for (int i = 1; i <= count && i < static_cast<int>(Xl.size()); ++i)
        SetKeyPoint(first + i - 1, x0 + sign * Xl[i], y0 + Yl[i]);
}

void StoreLocalPoint(int n, float x0, float y0, float u, float v, bool right) {
    SetKeyPoint(n, x0 + SideSign(right) * u, y0 + v);
}

void LineBetween(int from, int to, const std::string& mode) {
    if (!ValidPoint(from) || !ValidPoint(to)) return;
    OKLine(PointX[from], PointY[from], PointX[to], PointY[to], AttachmentColor, mode);
}

// The loop joins neighbours and the last call closes the shape: 5 to 8 gives 5-6, 6-7, 7-8 and
// then 8-5. The draw style is shared state, so it goes back to 0 afterwards or later lines would
// be dotted too.
void DottedPolygon(int first, int last) {
    OKDrawStyle(2);
    for (int n = first; n < last; ++n)
        LineBetween(n, n + 1);
    LineBetween(last, first);
    OKDrawStyle(0);
}

// Fill style and colour stay set until changed, so each call needs a matching EndBolts once the
// bolts are drawn.
void BeginBolts() {
    OKFillStyle(0);
    OKFillColor(BoltWeldColor);
}

void EndBolts() {
    OKFillColor(OKColor(0));
    OKFillStyle(1);
}

void BoltFace(float x, float y, float diameter, float arm) {
    // Written as a negated comparison so that a NaN diameter is refused along with zero and
    // negative ones.
    if (!(diameter > 0)) return;
    OKCircle(x, y, diameter / 2, BoltWeldColor, 0.0f, kFullCircle);
    OKLine(x - arm, y, x + arm, y, BoltWeldColor);
    OKLine(x, y - arm, x, y + arm, BoltWeldColor);
}

void SideBolt(float x1, float x2, float y, float diameter, float arm) {
    if (!(diameter > 0)) return;
    OKLine(x1, y - diameter / 2, x2, y + diameter / 2, BoltWeldColor, "BF");
    const float m = (x1 + x2) / 2;
    OKLine(m - arm, y, m + arm, y, BoltWeldColor);
}

void PlaceCallOut(int16_t id, float x, float y, const std::string& text, float kneeX, float kneeY,
                  float direction) {
    // Callers pass the positive id; the sign is changed only here.
    CalloutID = static_cast<int16_t>(-id);
    CallOuts(x, y, text, kneeX, kneeY, direction);
}

void DimensionBetween(int16_t id, int from, int to, std::optional<float> offset,
                      const std::string& label) {
    // The id indexes the tables below and the numbers index the key points, so everything is
    // checked before the first write and a refused call leaves the tables as they were.
    if (id < 0 || id >= kAnnotationIds || !ValidPoint(from) || !ValidPoint(to)) return;
    DimensionID = id;
    DimFromPoint[id] = static_cast<int16_t>(from);
    DimToPoint[id] = static_cast<int16_t>(to);
    if (offset && std::isfinite(*offset)) DimOffset[id] = *offset;
    Uzaklik(id, PointX[from], PointY[from], PointX[to], PointY[to], label);
}

void StoreWeldPoints(int16_t id, const WeldPoints& points) {
    if (id < 0 || id >= kAnnotationIds) return;
    // The tables count the four points from 1 and the arrays from 0, so x[0], the arrow, lands in
    // row 1.
    for (int k = 1; k <= 4; ++k) {
        WeldSymBaseX[k][id] = points.x[k - 1];
        WeldSymBaseY[k][id] = points.y[k - 1];
    }
}

void DrawStoredWeldSymbol(int16_t id, float size, bool arrow, bool other, const std::string& tail) {
    if (id < 0 || id >= kAnnotationIds) return;
    WeldSymbolID = id;
    // The weld routine takes its switches as numbers, with -1 for on and 0 for off.
    weldsymbol(id, size, arrow ? -1.0f : 0.0f, other ? -1.0f : 0.0f, 0, 0, 0, 0, tail);
}

void DrawWeldSymbol(int16_t id, const WeldPoints& points, float size, bool arrow, bool other,
                    const std::string& tail) {
    StoreWeldPoints(id, points);
    DrawStoredWeldSymbol(id, size, arrow, other, tail);
}

void ReplaceWeldSymbol(int16_t id) {
    if (id >= 0 && id < kAnnotationIds) WeldSymPlaced[id] = 0;
}

std::string ShortNumberText(float value) {
    return value >= 0 ? " " + PlainNumberText(value) : PlainNumberText(value);
}

std::string CountText(int count) {
    return std::to_string(count);
}

std::string SpacingPrefix(int rows, float spacing) {
    return ShortNumberText(static_cast<float>(rows - 1)) + "@" + PlainNumberText(spacing) + "=";
}

std::string SpacingPrefixOf3(int rows, float spacing) {
    return rows >= 3 ? SpacingPrefix(rows, spacing) : std::string();
}

std::string VariantText(const platform::Variant& v) {
    // get_if gives a null pointer when the variant holds another type, so a number yields empty
    // text instead of an exception.
    const auto* text = std::get_if<std::string>(&v.value);
    return text ? *text : std::string();
}

StaggerEdges StaggerEdgesOf(const std::string& stagger, const BoltData& beamBolts,
                            const BoltData& supportBolts) {
    // A staggered line moves by half its bolt spacing. With edges of 1.5 and spacings of 3 on both
    // lines, "Support" gives 1.5 and 3 for the beam line, top and bottom, and 3 and 1.5 for the
    // support line.
    const float we = beamBolts.EdgeLong, ws = beamBolts.SpacingLong / 2;
    const float oe = supportBolts.EdgeLong, os = supportBolts.SpacingLong / 2;
    if (stagger == "None" || stagger.empty()) return {we, we, oe, oe};
    if (stagger == "Support") return {we, we + ws, oe + os, oe};
    if (stagger == "Beam") return {we + ws, we, oe, oe + os};
    if (stagger == "OneLessBoltOnSupport") return {we, we, oe + os, oe + os};
    if (stagger == "OneLessBoltOnBeam") return {we + ws, we + ws, oe, oe};
    return {};
}

SupportFace SupportFaceOf(bool right) {
    const float sign = SideSign(right);
    SupportFace f;
    // Shared by every support that is a column or girder: the elevation and plan x move from the
    // member's centre by half its depth or web, towards the beam being drawn. The section x is
    // read from the layout instead, which keeps a separate origin for the left beam.
    const auto onSupport = [&](const MemberData& s, float half, float plate) {
        f.placed = true;
        f.elevX = MemberElevX(s) + sign * half;
        f.sectionX = right ? MemberSectionX(s) : MemberLeftSectionX(s);
        f.planX = MemberPlanX(s) + sign * half;
        f.planY = MemberPlanY(s);
        f.thickness = plate;
    };
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
        onSupport(Column, Column.d / 2, Column.tf);
        break;
    case kBeamToColumnWeb:
        onSupport(Column, Column.tw / 2, Column.tw);
        break;
    case kBeamToGirder:
        onSupport(Girder, Girder.tw / 2, Girder.tw);
        break;
    case kBeamSplice: {
        const MemberData& beam = right ? RBeam : LBeam;
        f.placed = true;
        f.sectionX = MemberSectionX(beam);
        f.planY = MemberPlanY(beam);
        break;
    }
    default:
        break;
    }
    return f;
}

float LowerIntoBeam(float level, float half, float step, float topLimit) {
    if (!(step > 0) || !std::isfinite(step)) return level;
    // With level 10, half 6, step 3 and limit 14 the top is at 16, so one step brings the level to
    // 7 and the top to 13. The level moves by whole steps, so it can end below the limit but keeps
    // its place on the bolt spacing.
    for (int n = 0; n < kMaxFitSteps && level + half > topLimit; ++n)
        level -= step;
    return level;
}

float RaiseIntoBeam(float level, float half, float step, float bottomLimit) {
    if (!(step > 0) || !std::isfinite(step)) return level;
    for (int n = 0; n < kMaxFitSteps && level - half < bottomLimit; ++n)
        level += step;
    return level;
}

float FitAtColumnWeb(float level, float half, float step, float topLimit, float bottomLimit,
                     const std::string& otherPosition) {
    // The order decides which limit wins when the part cannot meet both: the later pass has the
    // last word, so here the bottom limit holds and after "Bottom" the top limit does.
    if (otherPosition == "Top" || otherPosition == "Center") {
        level = LowerIntoBeam(level, half, step, topLimit);
        return RaiseIntoBeam(level, half, step, bottomLimit);
    }
    if (otherPosition == "Bottom") {
        level = RaiseIntoBeam(level, half, step, bottomLimit);
        return LowerIntoBeam(level, half, step, topLimit);
    }
    return level;
}

float FitAtGirder(float level, float half, float step, float topLimit, float bottomLimit,
                  bool right, const std::string& otherPosition) {
    if (right) {
        if (otherPosition != "Bottom") return LowerIntoBeam(level, half, step, topLimit);
        return RaiseIntoBeam(level, half, step, bottomLimit);
    }
    // The left side does not look at otherPosition; the raise comes last, so the bottom limit
    // takes precedence.
    level = LowerIntoBeam(level, half, step, topLimit);
    return RaiseIntoBeam(level, half, step, bottomLimit);
}
