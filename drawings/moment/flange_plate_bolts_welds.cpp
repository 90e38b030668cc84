// Stage 5 of the flange plate drawer: the bolts of bolted plates in the
// three views with their call-out and dimensions, and the weld symbols of
// the plates to the beam flanges and to the support.
#include "drawings/moment/flange_plate_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <array>

namespace {

// More rows than any plate has: a damaged count draws no more than this.
constexpr int kMaxRows = 100;

/// A side's weld symbol with its knee given as an offset from the arrow
/// point: the right id or the left one.
void Weld(const FlangeSide& s, int rightId, int leftId, float x1, float y1, float dx2, float dy2,
          float reference, float size, const WeldFlags& f, const std::string& text,
          const float* start = nullptr) {
    PlateWeld(static_cast<int16_t>(s.right ? rightId : leftId), x1, y1, x1 + dx2, y1 + dy2,
              reference, size, f, text, start);
}

// --- Welded plates to the beam flanges
void BeamWelds(const FlangeSide& s) {
    const PlateData &T = s.top, &B = s.bot;
    const float bf = s.beam.BF, d = s.beam.d, u = TextUnitHeight, sg = s.sign;
    const float px = T.DrawX3, py = T.DrawY3;
    const bool fema = ConnectionTypeCode == kFema350;
    if ((RBeam.TopCope && LBeam.TopCope) || ConnectionTypeCode == kBeamSplice ||
        IsColumnConfiguration()) {
        Weld(s, 40, 30, px + sg * T.Length, py - T.Width / 4, sg * bf, -1.5f * bf, sg * d,
             T.BeamWeld, {-1, 0, 0, 0, 0, -1}, fema ? "Top and Bot. PL" : "");
        if (!fema) {
            std::string text;
            if ((ConnectionTypeCode == kBeamToColumnFlange ||
                 ConnectionTypeCode == kBeamToHssColumn) &&
                FlangePlatePR == 0)
                text = f_(1.5f * T.Width) + LengthUnit + "  From Column" + kCallOutBreak +
                       "Face Unwelded";
            // The unwelded length is a note, not the weld's length, whatever
            // symbol of another drawer asked for a length before.
            WeldTailHasLength = 0;
            Weld(s, 32, 22, px + sg * 2 * T.Length / 3, py + T.Width / 2, sg * 3 * u, 6 * u, sg * d,
                 T.BeamWeld, {-1, -1, 0, 0, 0, -1}, text);
        }
    }
    if (!IsColumnConfiguration()) return;
    if (FemaMode) {
        Weld(s, 33, 23, B.DrawX2 - sg * bf / 2, B.DrawY2 + d / 2, -sg * bf, -bf, -sg * d,
             B.BeamWeld, {-1, 0, 0, 0, 0, -1}, "Typ. 4 Places");
    } else {
        Weld(s, 33, 23, B.DrawX3 + sg * 2 * B.Length / 3, B.DrawY3 - bf / 2, sg * d, -d, sg * d,
             B.BeamWeld, {-1, -1, 0, 0, 0, -1}, "");
    }
}

// --- Bolts
/// A bolt seen from the side between levels ya and yb: its centre line
/// reaching half a pitch beyond, then the filled shank.
void HalfPitchShankBolt(float x, float ya, float yb, float rb, float p) {
    const float lo = std::min(ya, yb), hi = std::max(ya, yb);
    OKLine(x, lo - p / 2, x, hi + p / 2, BoltWeldColor);
    OKLine(x - rb, ya, x + rb, yb, BoltWeldColor, "BF");
}

void Bolts(const FlangeSide& s, bool geometry, bool annotations) {
    const PlateData &T = s.top, &B = s.bot;
    const MemberData& beam = s.beam;
    const FlangeSizes z = FlangeSizesOf(s);
    const BoltData& q = s.bolts;
    const float d = beam.d, tf = beam.tf, p = q.SpacingLong, rb = q.Diameter / 2,
                u = TextUnitHeight;
    const float sg = s.sign, g = T.InnerGage, s2 = T.OuterGage;
    const int rows = std::clamp<int>(T.BoltRows, 0, kMaxRows);
    const bool four = T.BoltLines == 4;
    const float x0 = T.DrawX1 + sg * (beam.EndOffset + beam.ef);
    const float ey = T.DrawY1;
    const float yTf = ey + d / 2 - tf, yTp = ey + d / 2 + T.Thickness + z.r;
    const float yBf = ey - d / 2 + tf, yBp = ey - d / 2 - B.Thickness;
    const float py = MemberPlanY(beam), sx = MemberSectionX(beam);
    const float sdy = MemberSectionY(beam) - ey; // the section view's levels
    const bool topBolts = ConnectionTypeCode != kBeamToGirder || beam.TopCope;
    const bool botBolts = ConnectionTypeCode != kBeamToGirder || (RBeam.BotCope && LBeam.BotCope);
    const float planY[4] = {py - g / 2, py + g / 2, py - g / 2 - s2, py + g / 2 + s2};
    const float sectionX[4] = {sx - g / 2, sx + g / 2, sx - g / 2 - s2, sx + g / 2 + s2};
    const int lines = four ? 4 : 2;
    if (geometry && q.Diameter > 0) {
        for (int k = 1; k <= rows; ++k) {
            const float x = x0 + sg * (k - 1) * p;
            if (topBolts) HalfPitchShankBolt(x, yTf, yTp, rb, p);
            if (botBolts) HalfPitchShankBolt(x, yBp, yBf, rb, p);
            for (int i = 0; i < lines; ++i)
                BoltFace(x, planY[i], q.Diameter, p / 2);
        }
        if (rows > 0) {
            for (int i = 0; i < lines; ++i) {
                if (topBolts) HalfPitchShankBolt(sectionX[i], yTf + sdy, yTp + sdy, rb, p);
                if (botBolts) HalfPitchShankBolt(sectionX[i], yBp + sdy, yBf + sdy, rb, p);
            }
        }
    }
    if (rows <= 0 || !annotations) return;
    // Annotations.
    const int k = s.k;
    const float yk = yTp - p / 2;
    SetKeyPoint(860 + k, x0, yk);
    SetKeyPoint(861 + k, x0 + sg * (rows - 1) * p, yk);
    SetKeyPoint(862 + k, T.DrawX1, yk);
    const std::string text =
        ShortNumberText(q.NumberOfBolts) + " Bolts" + kCallOutBreak + T.BoltText + " (Typ.)";
    PlaceCallOut(static_cast<int16_t>(s.right ? 17 : 27), X(861 + k), yTp, text,
                 X(861 + k) + sg * 2 * u, yTp + 2 * u, 0.2f * sg);
    const std::string pitch = SpacingPrefixOf3(rows, p);
    if (s.right) {
        DimensionBetween(33, 860, 861, 0.6f * d + u, pitch);
        DimensionBetween(34, 862, 860, 0.6f * d + 3 * u);
    } else {
        DimensionBetween(23, 961, 960, 0.6f * d + u, pitch);
        DimensionBetween(24, 960, 962, 0.6f * d + 3 * u);
    }
    const float sy = MemberSectionY(beam) + d / 2;
    if (IsHss()) {
        SetKeyPoint(864 + k, s.right ? sectionX[0] : sectionX[1], sy);
        SetKeyPoint(863 + k, s.right ? sectionX[1] : sectionX[0], sy);
    } else {
        SetKeyPoint(863 + k, X(861 + k), py + g / 2);
        SetKeyPoint(864 + k, X(861 + k), py - g / 2);
    }
    DimensionBetween(static_cast<int16_t>(s.right ? 35 : 25), 864 + k, 863 + k,
                     sg * beam.DrawLength);
    if (four) {
        SetKeyPoint(865 + k, X(863 + k), py + g / 2 + s2);
        SetKeyPoint(866 + k, X(863 + k), py - g / 2 - s2);
        DimensionBetween(static_cast<int16_t>(s.right ? 36 : 26), 863 + k, 865 + k, sg * 0.75f * d);
        DimensionBetween(static_cast<int16_t>(s.right ? 37 : 27), 866 + k, 864 + k, sg * 1.25f * d);
    }
    if (ConnectionTypeCode == kBeamSplice) {
        const float e = beam.EndOffset;
        SetKeyPoint(867 + k, sg * e, py + T.Width / 2);
        SetKeyPoint(868 + k, X(867 + k) + sg * (T.Length - e), Y(867 + k));
        if (s.right)
            DimensionBetween(38, 867, 868, 1.25f * T.Width);
        else
            DimensionBetween(28, 968, 967, 1.25f * T.Width);
    }
}

// --- Plates to the support
WeldFlags ByKind(const std::string& kind, bool fema, float& size) {
    if (kind == "FF") return {-1, -1, 0, 0, 0, 0};
    if (kind == "FP") {
        // A complete-joint-penetration groove carries no size.
        size = 0;
        if (fema) return {0, 0, -1, 0, 0, 0};
        return {-1, 0, -1, -1, 0, 0};
    }
    return {-1, -1, -1, 0, 0, 0};
}

void SupportWelds(const FlangeSide& s) {
    const PlateData &T = s.top, &B = s.bot;
    const float d = s.beam.d, u = TextUnitHeight, sg = s.sign, D = Column.d;
    const float tt = T.Thickness, tb = B.Thickness, ey = T.DrawY1;
    const bool flush = FlushAtColumnTop(s);
    const bool nearTop = BeamNearTopOfColumn && s.toc <= 0.75f * BirInchN;
    const bool otherPlates = HasFlangePlates(s.other);
    const int k = s.k;
    if (IsHss()) {
        // The right side's symbols stand for both when both sides have plates.
        if (!s.right && HasFlangePlates(RBeam)) return;
        const float xm = (X(847 + k) + X(848 + k)) / 2;
        const bool topFillet = T.SupportWeldType == "FF", botFillet = B.SupportWeldType == "FF";
        if (nearTop && s.right) {
            const float y1 = Y(805), start[2] = {xm - 4 * u, Y(805) - u + 7 * u};
            Weld(s, 34, 24, xm, y1, -u, -u, -d, T.SupportWeld,
                 {-1, 0, topFillet ? 0.0f : -1.0f, -1, -1, 0}, "", start);
            Weld(s, 39, 29, X(801) + D / 8, Y(803), u / 1.5f, u / 1.5f, d, B.SupportWeld,
                 {-1, botFillet ? -1.0f : 0.0f, botFillet ? 0.0f : -1.0f, 0,
                  otherPlates ? -1.0f : 0.0f, 0},
                 otherPlates ? "" : "3 Faces",
                 std::array<float, 2>{X(801) + D / 8 + u / 1.5f + 3 * u, Y(803) + u / 1.5f - 7 * u}
                     .data());
        } else if (s.right) {
            Weld(s, 34, 24, xm, Y(807), -4 * u, 7 * u, -d, T.SupportWeld,
                 {-1, 0, botFillet ? 0.0f : -1.0f, -1, otherPlates ? -1.0f : 0.0f, 0},
                 otherPlates ? "Typ." : "3 Faces (Typ. Both PL.)");
        } else if (nearTop) {
            const float g = topFillet ? 0.0f : -1.0f;
            const float start[2] = {xm + u + 4 * u, Y(905) - u + 7 * u};
            Weld(s, 34, 24, xm, Y(905), u, -u, d, T.SupportWeld, {-1, 0, g, g, -1, 0}, "", start);
            const float x1 = X(901) - D / 2, y1 = Y(903);
            const float start2[2] = {x1 + u / 1.5f + 3 * u, y1 + u / 1.5f - 7 * u};
            Weld(s, 39, 29, x1, y1, u / 1.5f, u / 1.5f, d, B.SupportWeld,
                 botFillet ? WeldFlags{-1, -1, 0, 0, 0, 0} : WeldFlags{-1, 0, -1, -1, 0, 0},
                 "3 Faces", start2);
        } else {
            Weld(s, 34, 24, xm, Y(905) + tt, 2 * u, 2 * u, d, T.SupportWeld,
                 topFillet ? WeldFlags{-1, -1, 0, 0, 0, 0} : WeldFlags{-1, 0, -1, -1, 0, 0},
                 "3 Faces (Typ. Both PL.)");
        }
    } else {
        float size = T.SupportWeld;
        const WeldFlags f = ByKind(T.SupportWeldType, FemaMode != 0, size);
        std::string text = T.BoltedOrWelded == "Bolted" && !flush ? "Typ." : "";
        if (T.SupportWeldType == "FP" && FemaMode && T.BoltedOrWelded == "Welded")
            text = "Top and Bot. PL";
        // Flush, the top plate runs over the column: the arrow goes to the
        // bottom plate's weld, on both sides alike.
        if (flush)
            Weld(s, 34, 24, B.DrawX1 + sg * tb / 4, ey - d / 2 - tb / 4, sg * 4 * u, 4 * u, sg * d,
                 size, f, text);
        else
            Weld(s, 34, 24, T.DrawX1 + sg * tt / 4, ey + d / 2 + tt, sg * 3 * u, 7 * u, sg * d,
                 size, f, text);
    }
    if (B.BoltedOrWelded == "Welded" && !FemaMode) {
        float size = B.SupportWeld;
        const WeldFlags f = ByKind(B.SupportWeldType, false, size);
        const WeldFlags g = B.SupportWeldType == "FP" ? WeldFlags{-1, 0, 0, -1, -1, 0} : f;
        Weld(s, 35, 25, B.DrawX1 + sg * tb / 4, ey - d / 2, sg * 3 * u, d + 3 * u, sg * d, size, g,
             "");
    }
}

void SpliceBottomWeld() {
    const PlateData& B = LSpliceBotPlate;
    if (B.BoltedOrWelded != "Welded") return;
    const FlangeSide s = FlangeSideOf(false);
    Weld(s, 29, 29, MemberElevX(LBeam) - B.Length / 3, MemberPlanY(LBeam) + LBeam.BF / 2,
         -3 * TextUnitHeight, 9 * TextUnitHeight, -LBeam.d, B.BeamWeld, {-1, -1, 0, 0, 0, -1}, "");
}

// The bolts are geometry (views 0 and 1), their notes and every weld
// symbol annotations (views 0 and 2), so that the two passes of a redraw
// draw what one pass draws.
void Part(const FlangeSide& s, int16_t view) {
    const bool geometry = view == 0 || view == 1, annotations = view == 0 || view == 2;
    if (s.top.BoltedOrWelded == "Bolted") Bolts(s, geometry, annotations);
    if (!annotations) return;
    if (s.top.BoltedOrWelded != "Bolted") BeamWelds(s);
    if (IsColumnConfiguration()) SupportWelds(s);
    if (!s.right && ConnectionTypeCode == kBeamSplice) SpliceBottomWeld();
}

} // namespace

void PlateWeld(int16_t id, float x1, float y1, float x2, float y2, float reference, float size,
               const WeldFlags& f, const std::string& text, const float* start) {
    WeldPoints w;
    w.x[0] = x1;
    w.y[0] = y1;
    w.x[1] = x2;
    w.y[1] = y2;
    w.x[2] = start ? start[0] : w.x[1];
    w.y[2] = start ? start[1] : w.y[1];
    w.x[3] = w.x[2] + reference;
    w.y[3] = w.y[2];
    StoreWeldPoints(id, w);
    WeldSymbolID = id;
    weldsymbol(id, size, f.arrow, f.other, f.groove, f.backing, f.allAround, f.field, text);
}

void DrawFlangePlateBoltsAndWelds(int16_t view, const std::string& side) {
    BeginBolts();
    // At a girder or splice the right plates belong to the joint: the left
    // call draws them only when no right call of their own comes.
    const bool right = DrawsRight(side) || DrawsJoint(side);
    if (right) Part(FlangeSideOf(true), view);
    if (DrawsLeft(side)) Part(FlangeSideOf(false), view);
    EndBolts();
}
