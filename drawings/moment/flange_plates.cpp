// Stages 1-3 of the flange plate drawer: the plate records' view origins,
// the key points of the three views and, at a column, the outlines,
// call-outs and plate dimensions; then the bolts and welds of stage 5.
#include "drawings/moment/flange_plates.h"

#include "drawings/moment/flange_plate_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/member_drawing.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cmath>

namespace {

// --- Stage 1
void SetOrigins(PlateData& p, float elevX, float sectionX, float planX, const MemberData& beam) {
    DrawingPoints pts = PointsOf(p);
    Keep(pts.ElevX, elevX);
    Keep(pts.SectionX, sectionX);
    Keep(pts.PlanX, planX);
    Keep(pts.ElevY, MemberElevY(beam));
    Keep(pts.SectionY, MemberSectionY(beam));
    Keep(pts.PlanY, MemberPlanY(beam));
}

void CopySpliceRecords() {
    RTopPlate = RSpliceTopPlate;
    RBotPlate = RSpliceBotPlate;
    LTopPlate = LSpliceTopPlate;
    LBotPlate = LSpliceBotPlate;
    RTopPlateBolts = RSpliceTopBolts;
    RBotPlateBolts = RSpliceBotBolts;
    LTopPlateBolts = LSpliceTopBolts;
    LBotPlateBolts = LSpliceBotBolts;
    TopPlate = SpliceTopPlate;
}

void PlateRecords() {
    for (const bool right : {true, false}) {
        const FlangeSide s = FlangeSideOf(right);
        float elevX = 0, sectionX = 0, planX = 0;
        if (ConnectionTypeCode == kBeamToGirder) {
            elevX = planX = MemberElevX(Girder) + s.sign * Girder.BF / 2;
            sectionX = right ? MemberSectionX(Girder) : MemberLeftSectionX(Girder);
        } else if (ConnectionTypeCode == kBeamSplice) {
            sectionX = MemberSectionX(s.beam);
        } else {
            const float half = (IsHss() ? FlangeSizesOf(s).C : Column.d) / 2;
            elevX = MemberElevX(Column) + s.sign * half;
            planX = MemberPlanX(Column) + s.sign * half;
            sectionX = right ? MemberSectionX(Column) : MemberLeftSectionX(Column);
        }
        SetOrigins(s.top, elevX, sectionX, planX, s.beam);
        SetOrigins(s.bot, elevX, sectionX, planX, s.beam);
    }
}

bool JointDrawable() {
    if (ConnectionTypeCode == kBeamToGirder && RBeam.BotCope && LBeam.BotCope) return false;
    if (ConnectionTypeCode == kBeamSplice && RBeam.d != LBeam.d) return false;
    return true;
}

// --- Stage 2
void Put(const FlangeSide& s, int n, float x0, float y0, float x, float y) {
    StoreLocalPoint(n + s.k, x0, y0, x, y, s.right);
}

void KeyPoints(const FlangeSide& s) {
    const FlangeSizes z = FlangeSizesOf(s);
    const PlateData &T = s.top, &B = s.bot;
    const float d = s.beam.d, bf = s.beam.BF;
    const float tt = T.Thickness, Lt = T.Length, Wt = T.Width;
    const float tb = B.Thickness, Lb = B.Length, Wb = B.Width;
    InitializeXlYl();
    // Elevation: the support ends by weld kind, at an HSS the diaphragm reach.
    float x1 = 0, x3 = B.SupportWeldType == "FP" ? tb : 0, x9 = 0;
    float x5 = 0, x7 = T.SupportWeldType == "FP" ? tt : 0, x10 = 0;
    if (IsHss()) {
        x1 = x3 = x9 = x10 = -z.aS;
        x5 = x7 = -z.a;
    }
    const float ex = T.DrawX1, ey = T.DrawY1;
    const float yb = -d / 2 + z.dB, yt = d / 2 + z.dT + z.r;
    Put(s, 801, ex, ey, x1, yb - tb);
    Put(s, 802, ex, ey, Lb, yb - tb);
    Put(s, 803, ex, ey, x3, yb);
    Put(s, 804, ex, ey, Lb, yb);
    Put(s, 805, ex, ey, x5, yt);
    Put(s, 806, ex, ey, Lt, yt);
    Put(s, 807, ex, ey, x7, yt + tt);
    Put(s, 808, ex, ey, Lt, yt + tt);
    Put(s, 809, ex, ey, x9, yb - tb / 2);
    Put(s, 810, ex, ey, x10, yt + tt / 2);
    // Section: the raise applies, the level offsets do not.
    const float sx = T.DrawX2, sy = T.DrawY2, st = d / 2 + z.r;
    Put(s, 821, sx, sy, -Wb / 2, -d / 2 - tb);
    Put(s, 822, sx, sy, Wb / 2, -d / 2 - tb);
    Put(s, 823, sx, sy, -Wb / 2, -d / 2);
    Put(s, 824, sx, sy, Wb / 2, -d / 2);
    Put(s, 825, sx, sy, -Wt / 2, st);
    Put(s, 826, sx, sy, Wt / 2, st);
    Put(s, 827, sx, sy, -Wt / 2, st + tt);
    Put(s, 828, sx, sy, Wt / 2, st + tt);
    Put(s, 829, sx, sy, -z.A / 2 - s.wsBot, -d / 2 - tb);
    Put(s, 830, sx, sy, z.A / 2 + s.wsBot, -d / 2 - tb);
    Put(s, 831, sx, sy, -z.A / 2 - s.wsTop, st + tt);
    Put(s, 832, sx, sy, z.A / 2 + s.wsTop, st + tt);
    // Plan: the diaphragm plate at an HSS, both plates elsewhere.
    const float px = T.DrawX3, py = T.DrawY3, ws = s.wsTop, A = z.A;
    if (IsHss()) {
        const float pts[11][2] = {{-z.a, -A / 2 - ws}, {ws, -A / 2 - ws}, {Lt, -Wt / 2},
                                  {Lt, Wt / 2},        {ws, A / 2 + ws},  {-z.a, A / 2 + ws},
                                  {-z.a, A / 2},       {0, A / 2},        {0, -A / 2},
                                  {-z.a, -A / 2},      {Lt, A / 2 + ws}};
        for (int i = 0; i < 11; ++i)
            Put(s, 841 + i, px, py, pts[i][0], pts[i][1]);
    } else {
        const float pts[16][2] = {{0, -Wb / 2}, {tb, -Wb / 2}, {Lb, -Wb / 2}, {0, Wb / 2},
                                  {tb, Wb / 2}, {Lb, Wb / 2},  {Lb, -bf / 2}, {Lb, bf / 2},
                                  {0, -Wt / 2}, {tt, -Wt / 2}, {Lt, -Wt / 2}, {0, Wt / 2},
                                  {tt, Wt / 2}, {Lt, Wt / 2},  {tb, -Wt / 2}, {tb, Wt / 2}};
        for (int i = 0; i < 16; ++i)
            Put(s, 841 + i, px, py, pts[i][0], pts[i][1]);
    }
}

// --- Stage 3
int P(const FlangeSide& s, int n) {
    return n + s.k;
}

void ElevationEdges(const FlangeSide& s) {
    const float tt = s.top.Thickness;
    const int p801 = P(s, 801);
    // FEMA bottom plates stop one top-plate thickness short of the face.
    if (FemaMode)
        Line(X(p801) + s.sign * tt, Y(p801), X(P(s, 802)), Y(P(s, 802)));
    else
        LineBetween(p801, P(s, 802));
    LineBetween(P(s, 802), P(s, 804));
    LineBetween(P(s, 804), P(s, 803));
    LineBetween(P(s, 805), P(s, 806));
    LineBetween(P(s, 806), P(s, 808));
    LineBetween(P(s, 808), P(s, 807));
}

void Filler(const FlangeSide& s, const FlangeSizes& z) {
    if (!IsHss()) return;
    const bool drawn = s.right ? s.toc <= 0.75f * BirInchN : s.toc > 0 && NarrowDiaphragm(s.wsTop);
    if (!drawn) return;
    const int n = P(s, 806);
    const float x = s.right ? X(8) + s.beam.EndOffset : X(5) - s.beam.EndOffset;
    Line(X(n), Y(n), x, Y(n) - z.r, "B");
}

void SupportEnds(const FlangeSide& s) {
    const std::string& kind = s.top.SupportWeldType;
    const float tt = s.top.Thickness, tb = s.bot.Thickness;
    const int p801 = P(s, 801), p803 = P(s, 803), p805 = P(s, 805), p807 = P(s, 807);
    const bool flush = RTopOfColumnDistance == 0 && BeamNearTopOfColumn;
    const bool suppressed = IsHss() && NarrowDiaphragm(s.wsTop) && HasFlangePlates(s.other);
    if (kind == "FF") {
        LineBetween(p803, p801);
        if (suppressed) return;
        if (!s.right && flush)
            Line(X(p807), Y(p807), X(p805), Y(p807));
        else
            LineBetween(p807, p805);
        return;
    }
    if (kind != "FP") return;
    if (FemaMode) {
        Line(X(p803), Y(p803), X(p801), Y(p801) + tt / 2);
        Line(X(p803), Y(p801), X(p801), Y(p801) + tt / 2);
    } else {
        LineBetween(p803, p801);
    }
    if (s.femaDirect) Line(X(p801), Y(p801), X(p801) + s.sign * tb, Y(p801) - tt / 2, "B");
    if (FemaMode) {
        Line(X(p807), Y(p807), X(p805), Y(p805) + tt / 2);
        Line(X(p807), Y(p805), X(p805), Y(p805) + tt / 2);
    } else if (!suppressed) {
        if (flush)
            Line(X(p807), Y(p807), X(p805), Y(p807));
        else
            LineBetween(p807, p805);
    }
    if (s.femaDirect) Line(X(p805), Y(p805), X(p805) + s.sign * tt, Y(p805) - tb / 2, "B");
}

std::string PlateText(const std::string& name, float L, float W, float t) {
    return name + ShortNumberText(L) + LengthUnit + "X" + ShortNumberText(W) + LengthUnit + "X" +
           ShortNumberText(t) + LengthUnit;
}

void CallOut(const FlangeSide& s, const FlangeSizes& z) {
    const PlateData &T = s.top, &B = s.bot;
    const float bf = s.beam.BF, u = TextUnitHeight, py = MemberPlanY(s.beam);
    const int16_t id = s.right ? 16 : 11;
    const float direction = 0.2f * s.sign;
    if (IsHss()) {
        if (!s.right && HasFlangePlates(RBeam)) return;
        std::string text = s.right ? f_(T.Thickness) + LengthUnit + " PL - Top & Bottom"
                                   : f_(T.Thickness) + " " + LengthUnit + "PL - Top & Bottom";
        text += " - " + T.Material;
        // A plate that is not raised needs no filler line.
        if (s.toc > 0 && s.toc <= 0.75f * BirInchN && z.r > 0)
            text += kCallOutBreak + f_(z.r) + " " + LengthUnit + " Filler on top flange";
        const int n = P(s, 843);
        PlaceCallOut(id, X(n), Y(n), text, X(n) + s.sign * bf, py - bf - (s.right ? 2 : 1) * u,
                     direction);
        return;
    }
    const int n = P(s, 854);
    if (FemaMode) {
        const std::string text =
            PlateText("PL", T.Length, T.Width, T.Thickness) + " - " + T.Material + " Top & Bottom";
        PlaceCallOut(id, X(n), Y(n), text, X(n) + s.sign * bf, py + bf + u, direction);
        return;
    }
    std::string top;
    if (s.right) {
        const float L = TopPlateOverColumn() ? 2 * T.Length + Column.d : T.Length;
        top = PlateText("Top PL", L, T.Width, T.Thickness);
    } else if (!(BeamPresent(RBeam) && !RBeam.MomentKind.empty() && TopPlateOverColumn())) {
        top = PlateText("Top PL", T.Length, T.Width, T.Thickness);
    }
    const std::string text = top + kCallOutBreak +
                             PlateText("Bottom PL", B.Length, B.Width, B.Thickness) + " - " +
                             T.Material;
    PlaceCallOut(id, X(n), Y(n), text, X(n) + s.sign * (s.right ? 1.0f : 1.5f) * bf, py + bf + u,
                 direction);
}

void SectionOutlines(const FlangeSide& s, const FlangeSizes& z) {
    LineBetween(P(s, 821), P(s, 824), "B");
    LineBetween(P(s, 825), P(s, 828), "B");
    if (!IsHss()) return;
    Line(X(P(s, 821)), Y(P(s, 821)), X(P(s, 829)), Y(P(s, 823)), "B");
    Line(X(P(s, 824)), Y(P(s, 824)), X(P(s, 830)), Y(P(s, 822)), "B");
    LineBetween(P(s, 825), P(s, 831), "B");
    LineBetween(P(s, 826), P(s, 832), "B");
    if (s.toc <= 0.75f * BirInchN) {
        const int n = P(s, 825);
        Line(X(n), Y(n), X(P(s, 828)), Y(n) - z.r, "B");
    }
}

void PlanOutlines(const FlangeSide& s) {
    const auto L = [&](int a, int b) { LineBetween(P(s, a), P(s, b)); };
    if (IsHss()) {
        if (!NarrowDiaphragm(s.wsTop)) {
            for (int n = 841; n < 850; ++n)
                L(n, n + 1);
            L(850, 841);
            return;
        }
        const bool open = HasFlangePlates(s.other);
        for (int n = 841; n < 846; ++n)
            L(n, n + 1);
        if (!open) L(846, 841);
        const float o = s.wsBot - s.wsTop, ox = s.sign * o;
        const int a = P(s, 841), b = P(s, 842), c = P(s, 843), e = P(s, 845), f = P(s, 846);
        Line(X(a), Y(a) - o, X(b) + ox, Y(b) - o);
        Line(X(b) + ox, Y(b) - o, X(c), Y(c));
        L(843, 844);
        Line(X(P(s, 844)), Y(P(s, 844)), X(e) + ox, Y(e) + o);
        Line(X(e) + ox, Y(e) + o, X(f), Y(f) + o);
        if (!open) Line(X(a), Y(a) - o, X(f), Y(f) + o);
        return;
    }
    if (Y(P(s, 848)) < Y(P(s, 846))) {
        OKDrawStyle(2);
        L(847, 848);
        L(855, 856);
        OKDrawStyle(0);
        for (const auto& [a, b] : {std::pair{844, 846},
                                   {841, 843},
                                   {841, 844},
                                   {843, 847},
                                   {846, 848},
                                   {842, 855},
                                   {845, 856}})
            L(a, b);
    } else {
        OKDrawStyle(2);
        for (const auto& [a, b] :
             {std::pair{843, 846}, {842, 845}, {841, 843}, {844, 846}, {841, 844}})
            L(a, b);
        OKDrawStyle(0);
    }
    LineBetween(P(s, 849), P(s, 854), "B");
    L(850, 853);
}

void PlateDimensions(const FlangeSide& s) {
    const float bf = s.beam.BF, sg = s.sign;
    const bool hss = IsHss(), narrow = NarrowDiaphragm(s.wsTop);
    const auto dim = [&](int right, int left, int from, int to, float offset) {
        DimensionBetween(static_cast<int16_t>(s.right ? right : left), P(s, from), P(s, to),
                         offset);
    };
    // The left dimensions run from the mirrored end, so that each reads the
    // same way round as its right counterpart.
    const auto pair = [&](int a, int b) { return s.right ? std::pair{a, b} : std::pair{b, a}; };
    if (s.top.BoltedOrWelded == "Welded" && !FemaMode) {
        const auto [a, b] = pair(821, 822);
        dim(31, 21, a, b, Column.DrawLength / 2 + 1.5f * bf);
    }
    if (hss) {
        dim(32, 22, 843, 844, sg * bf);
    } else {
        const auto [a, b] = pair(827, 828);
        dim(32, 22, a, b, bf);
    }
    if (!hss) return;
    {
        const auto [a, b] = pair(846, 845);
        dim(39, 29, a, b, s.right ? 1.5f * bf : 2 * bf);
    }
    {
        const auto [a, b] = pair(845, 851);
        dim(40, 30, a, b, bf);
    }
    // The left HSS top width takes an id of its own: 31 is the right
    // side's welded plate width (and other drawers') in the same joint.
    if (narrow) {
        const auto [a, b] = pair(831, 832);
        dim(41, 46, a, b, bf);
        const auto [c, e] = pair(829, 830);
        dim(42, 43, c, e, -3 * bf);
        const float o = s.wsBot - s.wsTop;
        const int p841 = P(s, 841), p842 = P(s, 842);
        SetKeyPoint(P(s, 870), X(p841), Y(p841) - o);
        SetKeyPoint(P(s, 871), X(p842) + sg * o, Y(p841) - o);
        const auto [f, g] = pair(870, 871);
        dim(44, 45, f, g, -bf);
    } else {
        dim(41, 46, 831, 832, s.right ? -2 * bf : bf);
    }
}

void ColumnStage(const FlangeSide& s) {
    const FlangeSizes z = FlangeSizesOf(s);
    ElevationEdges(s);
    Filler(s, z);
    SupportEnds(s);
    CallOut(s, z);
    SectionOutlines(s, z);
    PlanOutlines(s);
    PlateDimensions(s);
}

} // namespace

FlangeSide FlangeSideOf(bool right) {
    if (right)
        return {true,
                1,
                0,
                RTopPlate,
                RBotPlate,
                RTopPlateBolts,
                RBeam,
                LBeam,
                RTopPlateWs,
                RBotPlateWs,
                RBotPlateLw,
                RTopOfColumnDistance,
                RFemaDirectFlangeWeld};
    return {false,
            -1,
            100,
            LTopPlate,
            LBotPlate,
            LTopPlateBolts,
            LBeam,
            RBeam,
            LTopPlateWs,
            LBotPlateWs,
            LBotPlateLw,
            LTopOfColumnDistance,
            LFemaDirectFlangeWeld};
}

bool IsHss() {
    return ConnectionTypeCode == kBeamToHssColumn;
}

bool IsJointConfiguration() {
    return ConnectionTypeCode == kBeamToGirder || ConnectionTypeCode == kBeamSplice;
}

bool DrawsJoint(const std::string& side) {
    return IsJointConfiguration() && (DrawsRight(side) || !HasFlangePlates(RBeam));
}

bool IsColumnConfiguration() {
    return ConnectionTypeCode == kBeamToHssColumn || ConnectionTypeCode == kBeamToColumnFlange ||
           ConnectionTypeCode == kFema350;
}

bool BeamPresent(const MemberData& b) {
    return !b.Name.empty() && b.Name != "None";
}

bool HasFlangePlates(const MemberData& b) {
    return b.MomentKind == "Flange Plates";
}

bool NarrowDiaphragm(float ws) {
    return ws <= 0.75f * BirInchN;
}

bool FlushAtColumnTop(const FlangeSide& s) {
    return s.toc == 0 && BeamNearTopOfColumn;
}

FlangeSizes FlangeSizesOf(const FlangeSide& s) {
    FlangeSizes z;
    const float D = Column.d, B = Column.BF, Tf = Column.tf;
    if (IsHss()) z.C = Column.HSSWideFace ? B : D;
    z.A = D + B - z.C;
    z.aS = s.lwBot + 1.5f * Tf;
    const float aL = s.lwBot + 3 * Tf + 0.75f * BirInchN;
    z.a = !HasFlangePlates(s.other) && NarrowDiaphragm(s.wsTop) ? aL : z.aS;
    if (ConnectionTypeCode == kBeamToGirder || ConnectionTypeCode == kBeamSplice) {
        const MemberData &me = s.beam, &o = s.other;
        z.dT = max(0.0f, o.TopLevel - me.TopLevel);
        z.dB = std::min(0.0f, (o.TopLevel - o.d) - (me.TopLevel - me.d));
    }
    if (ConnectionTypeCode == kBeamToGirder) {
        // Over the higher beam top: the level offset already lifts this
        // side's plate to it, so the raise is what the girder stands above.
        float higher = RBeam.TopLevel;
        if (BeamPresent(LBeam))
            higher = BeamPresent(RBeam) ? max(higher, LBeam.TopLevel) : LBeam.TopLevel;
        z.r = max(0.0f, Girder.TopLevel - higher);
    } else if (IsHss()) {
        z.r = NarrowDiaphragm(s.wsTop) ? s.toc : 0;
    }
    return z;
}

bool TopPlateOverColumn() {
    return RightTopPlateOverColumn();
}

void DrawFlangePlates(int16_t view, const std::string& side) {
    // Plate records.
    if (!JointDrawable()) return;
    if (IsJointConfiguration()) CopySpliceRecords();
    if (ConnectionTypeCode == kBeamToGirder) Girder.CrossPlateWidth = RSpliceTopPlate.Width;
    PlateRecords();
    const bool joint = IsJointConfiguration();
    // Key points. A joint call computes both blocks: its joining lines
    // run between them.
    if (view == 0 || view == 1) {
        if (DrawsRight(side) || joint) KeyPoints(FlangeSideOf(true));
        if (DrawsLeft(side) || joint) KeyPoints(FlangeSideOf(false));
    }
    // Outlines, call-outs and plate dimensions at a column.
    if ((view == 0 || view == 2) && IsColumnConfiguration()) {
        if (DrawsRight(side)) ColumnStage(FlangeSideOf(true));
        if (DrawsLeft(side)) ColumnStage(FlangeSideOf(false));
    }
    // The joint of a girder or splice, once a pass whichever sides call.
    if ((view == 0 || view == 2) && DrawsJoint(side)) DrawFlangePlateJoint();
    // Bolts and welds.
    DrawFlangePlateBoltsAndWelds(view, side);
}
