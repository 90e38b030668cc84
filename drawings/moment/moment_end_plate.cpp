// The moment end plate drawer: the plate's drawing points, its key points,
// outlines, stiffeners, call-outs, weld symbols, bolts and bolt dimensions
// for ordinary, FEMA-350 and AISC 358 end plates at a column flange, an HSS
// column, a column web or a girder.
#include "drawings/moment/moment_end_plate.h"

#include "drawings/moment/moment_drawer_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

namespace {

/// One side's records and the quantities every step reads.
struct PlateSide {
    bool right;
    float s; ///< +1 right, -1 left
    EndPlateData& plate;
    BoltData& bolts;
    MemberData& beam;
    const std::string& weldType;
    float tcp; ///< connection plate at an HSS column, else 0
    const FemaData& fema;
    float Lst = 0, Hst = 0, ts = 0;
    float tc = 0; ///< the support plate the bolts pass through
};

PlateSide SideOf(bool right) {
    const bool hss = ConnectionTypeCode == kBeamToHssColumn;
    PlateSide p{right,
                SideSign(right),
                right ? REndPlate : LEndPlate,
                right ? REndPlateBolts : LEndPlateBolts,
                right ? RBeam : LBeam,
                right ? REndPlateWeldType : LEndPlateWeldType,
                hss ? (right ? REndPlateConnPlateThickness : LEndPlateConnPlateThickness) : 0,
                right ? RFema : LFema};
    // Stiffener size.
    if (SeismicMode) {
        p.Lst = right ? RStiffenerLst358 : LStiffenerLst358;
        p.Hst = right ? RStiffenerHst358 : LStiffenerHst358;
        p.ts = right ? RStiffenerTs358 : LStiffenerTs358;
    } else {
        p.Lst = p.plate.StiffenerLength;
        p.Hst = TextToSingle(f_(0.57735f * p.Lst));
        p.ts = p.plate.StiffenerThickness;
    }
    return p;
}

// --- Positions
void Positions(PlateSide& p) {
    EndPlateData& e = p.plate;
    const float s = p.s;
    switch (ConnectionTypeCode) {
    case kBeamToColumnFlange:
    case kFema350:
        Keep(e.DrawX1, MemberElevX(Column) + s * Column.d / 2);
        p.tc = Column.tf;
        break;
    case kBeamToHssColumn: {
        // The beam meets the wide face when HSSWideFace is set: the column
        // then runs its narrow side, bf, along the beam.
        const float along = Column.HSSWideFace ? Column.BF : Column.d;
        Keep(e.DrawX1, MemberElevX(Column) + s * (along / 2 + p.tcp));
        p.tc = p.tcp;
        break;
    }
    case kBeamToColumnWeb:
        Keep(e.DrawX1, MemberElevX(Column) + s * Column.tw / 2);
        p.tc = Column.tw;
        break;
    case kBeamToGirder:
        Keep(e.DrawX1, MemberElevX(Girder) + s * Girder.tw / 2);
        p.tc = Girder.tw;
        break;
    default:
        break;
    }
    Keep(e.DrawY1, MemberElevY(p.beam));
    Keep(e.DrawY2, MemberElevY(p.beam));
    Keep(e.DrawX2, MemberSectionX(p.beam));
    Keep(e.DrawX3, e.DrawX1);
    Keep(e.DrawY3, MemberPlanY(p.beam));
}

// --- Bolt rows
struct Rows {
    float y[9]{}; ///< y1..y8
    int tension = 0;
    int shear = 0;      ///< shear rows
    float halfRows = 0; ///< nS/2
    float firstShear = 0;
};

Rows RowsOf(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const MemberData& b = p.beam;
    const float T = BeamTop(b), Bt = BeamBottom(b), tf = b.tf, pf = e.pf, sv = e.sv;
    Rows r;
    r.y[1] = T + pf;
    r.y[2] = T - tf - pf;
    r.y[3] = Bt - pf;
    r.y[4] = Bt + tf + pf;
    r.y[5] = r.y[1] + sv;
    r.y[6] = r.y[2] - sv;
    r.y[7] = r.y[3] - sv;
    r.y[8] = r.y[4] + sv;
    r.tension = DrawnCount(e.TensionBolts, 1000);
    r.halfRows = static_cast<float>(e.ShearBolts) / 2;
    r.shear = e.ShearBolts > 0 ? DrawnCount(std::nearbyint(r.halfRows)) : 0;
    r.firstShear = MemberElevY(b) - (r.halfRows - 1) * sv / 2;
    return r;
}

// --- Key points
/// Left numbers of the bolt points. The top shear row takes 1519 on the
/// left: 1515 holds the bottom of the beam that a dimension measures to.
int BoltPoint(const PlateSide& p, int right) {
    if (p.right) return right;
    if (right == 1475) return 1519;
    if (right >= 1476 && right <= 1478) return right + 40;
    if (right >= 1496) return right + 24;
    return right + 20;
}

void KeyPoints(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const MemberData& b = p.beam;
    const float s = p.s, xs = e.DrawX1, ye = e.DrawY1, L = e.Length, B = e.Width, t = e.Thickness;
    const float xc = MemberSectionX(b), yp = MemberPlanY(b), T = BeamTop(b), Bt = BeamBottom(b);
    const int k = p.right ? 1000 : 1012;
    const float pts[12][2] = {{xs, ye - L / 2},
                              {xs + s * t, ye - L / 2},
                              {xs, ye + L / 2},
                              {xs + s * t, ye + L / 2},
                              {xc - s * B / 2, ye - L / 2},
                              {xc + s * B / 2, ye - L / 2},
                              {xc - s * B / 2, ye + L / 2},
                              {xc + s * B / 2, ye + L / 2},
                              {xs, yp - B / 2},
                              {xs + s * t, yp - B / 2},
                              {xs, yp + B / 2},
                              {xs + s * t, yp + B / 2}};
    for (int i = 0; i < 12; ++i)
        SetKeyPoint(k + 1 + i, pts[i][0], pts[i][1]);
    // Stiffeners, in a block of their own clear of the seats'.
    const int q = p.right ? 1130 : 1230;
    const float xb = MemberElevX(b), Lst = p.Lst, Hst = p.Hst, ts = p.ts, px = MemberPlanX(b);
    const float stiff[12][2] = {{xb, T},
                                {xb + s * Lst, T},
                                {xb, T + Hst},
                                {xb, Bt},
                                {xb + s * Lst, Bt},
                                {xb, Bt - Hst},
                                {xc - s * ts / 2, T},
                                {xc + s * ts / 2, T + Hst},
                                {xc - s * ts / 2, Bt},
                                {xc + s * ts / 2, Bt - Hst},
                                {px, yp - ts / 2},
                                {px + s * Lst, yp + ts / 2}};
    for (int i = 0; i < 12; ++i)
        SetKeyPoint(q + 1 + i, stiff[i][0], stiff[i][1]);
    // Bolt points: the section points stand on the inner line left of the
    // web on both sides, the plan points on the plate's beam face.
    const Rows r = RowsOf(p);
    const float xg = xc - e.g / 2, xf = xs + s * t, g = e.g, gt = e.OuterGage, sv = e.sv;
    const auto put = [&](int n, float x, float y) { SetKeyPoint(BoltPoint(p, n), x, y); };
    for (int i = 1; i <= 8; ++i)
        put(1480 + i, xg, r.y[i]);
    put(1490, xg, r.firstShear);
    put(1491, xg, r.firstShear - (r.halfRows - 1) * sv);
    put(1492, xg, T);
    put(1493, xg, T - b.tf);
    put(1494, xg, Bt + b.tf);
    put(1495, xg, Bt);
    put(1496, xf, yp - g / 2);
    put(1497, xf, yp + g / 2);
    put(1498, xf, yp - g / 2 - gt);
    put(1499, xf, yp + g / 2 + gt);
    const float half = (r.halfRows - 1) * sv / 2;
    put(1475, xf, ye + half);
    put(1476, xf, ye - half);
    put(1477, xf, r.tension < 5 ? r.y[2] : r.y[6]);
    put(1478, xf, r.tension < 5 ? r.y[4] : r.y[8]);
}

int Pt(const PlateSide& p, int right) {
    return p.right ? right : right + 12;
}

// --- Outlines
void Outlines(const PlateSide& p) {
    LineBetween(Pt(p, 1001), Pt(p, 1004), "B");
    LineBetween(Pt(p, 1005), Pt(p, 1008), "B");
    LineBetween(Pt(p, 1009), Pt(p, 1012), "B");
    if (ConnectionTypeCode != kBeamToHssColumn) return;
    const EndPlateData& e = p.plate;
    const float xs = e.DrawX1, ye = e.DrawY1, yp = MemberPlanY(p.beam);
    Line(xs, ye - e.Length / 2, xs - p.s * p.tcp, ye + e.Length / 2, "B");
    Line(xs, yp - e.Width / 2, xs - p.s * p.tcp, yp + e.Width / 2, "B");
}

// --- Stiffeners
void Stiffeners(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const MemberData& b = p.beam;
    const float s = p.s, xb = MemberElevX(b), T = BeamTop(b), Bt = BeamBottom(b), Lst = p.Lst;
    const float ye = e.DrawY1, L = e.Length, n = BirInchN;
    const float xe = xb + s * Lst, xq = X(Pt(p, 1002));
    Line(xb, T, xe, T);
    Line(xe, T, xe, T + n);
    Line(xe, T + n, xb + s * n, ye + L / 2);
    Line(xb + s * n, ye + L / 2, xb, ye + L / 2);
    Line(xb, ye + L / 2, xb, T);
    Line(xb, Bt, xe, Bt);
    Line(xe, Bt, xe, Bt - n);
    Line(xe, Bt - n, xq + s * n, ye - L / 2);
    Line(xq + s * n, ye - L / 2, xq, ye - L / 2);
    Line(xq, ye - L / 2, xb, Bt);
    const int q = p.right ? 1130 : 1230;
    LineBetween(q + 7, q + 8, "B");
    LineBetween(q + 9, q + 10, "B");
    LineBetween(q + 11, q + 12, "B");
    // Call-out.
    const std::string U = LengthUnit;
    const std::string text = "PL" + ShortNumberText(Lst) + U + "X" + ShortNumberText(p.Hst) + U +
                             "X" + ShortNumberText(p.ts) + U + " - " + e.Material +
                             " - Stiffener (Typ.)";
    const float TH = TextUnitHeight, yp = MemberPlanY(b), bf = b.BF;
    if (p.right)
        PlaceCallOut(8, X(q + 12), Y(q + 12), text, xb + b.DrawLength / 2, yp - bf / 2 - 2 * TH,
                     0.2f);
    else
        PlaceCallOut(5, X(q + 12), Y(q + 12), text, xb - b.DrawLength / 4, yp + bf + 2 * TH, -0.2f);
    // A double-bevel groove on both edges, also for a plate that keeps no
    // stiffener length of its own (a seismic plate's comes from its design).
    const float x1 = X(q + 1) + s * e.StiffenerLength / 2;
    const float x2 = xb + s * b.DrawLength / 3;
    const float y2 = MemberElevY(Column) + Column.DrawLength / 2 + 2.5f * TH;
    DrawFlaggedWeldSymbol(p.right ? 13 : 3, KneeWeldPoints(x1, T, x2, y2, s * b.d), 0,
                          {-1, -1, -1, 0, 0, 0}, "Both Edges");
}

// --- Plate call-out and length
void PlateCallOut(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const std::string U = LengthUnit;
    const std::string L = ShortNumberText(e.Length), B = ShortNumberText(e.Width);
    std::string text;
    if (ConnectionTypeCode == kBeamToHssColumn) {
        const int decimals = p.right ? 3 : 4;
        text = "End PL: " + L + U + "X" + B + U + "X" + ThicknessText(e.Thickness, decimals) + U +
               " - " + e.Material + kCallOutBreak + "Conn. PL: " + L + U + "X" + B + U + "X" +
               ThicknessText(p.tcp, decimals) + U + " - " + e.Material;
    } else {
        text = "PL" + L + U + "X" + B + U + "X" + ThicknessText(e.Thickness, 4) + U + " - " +
               e.Material;
    }
    const int target = Pt(p, 1006);
    const float kneeY = MemberSectionY(p.beam) - p.beam.d / 2 - 5 * TextUnitHeight;
    PlaceCallOut(p.right ? 7 : 4, X(target), Y(target), text,
                 MemberSectionX(p.beam) + p.s * Column.BF, kneeY, 0.2f * p.s);
    DimensionBetween(p.right ? 11 : 1, Pt(p, 1005), Pt(p, 1007), -p.s * Column.BF);
}

// --- Web weld
void WebWeld(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const MemberData& b = p.beam;
    const float s = p.s;
    const WeldPoints w =
        KneeWeldPoints(e.DrawX1 + s * e.Thickness, e.DrawY1, MemberElevX(b) + s * b.DrawLength / 4,
                       MemberElevY(b) - Column.DrawLength / 2 - TextUnitHeight, s * b.d);
    const int16_t id = p.right ? 11 : 1;
    if (SeismicMode || FemaMode) {
        if (p.right) DrawFlaggedWeldSymbol(id, w, e.WebWeld, {-1, -1, -1, 0, 0, 0});
        DrawFlaggedWeldSymbol(id, w, e.WebWeld, {-1, -1, 0, 0, 0, 0}, "or CJP");
        return;
    }
    std::string tail;
    if (e.WebWeldNearFlange > e.WebWeld)
        tail = ShortNumberText(e.WebWeldNearFlangeLength) + LengthUnit +
               (p.right ? "  X " : "  X") + weldsize_(e.WebWeldNearFlange) + " " + LengthUnit +
               kCallOutBreak + "near tension flange.";
    DrawFlaggedWeldSymbol(id, w, e.WebWeld, {-1, -1, 0, 0, 0, 0}, tail);
}

// --- Flange welds
void FlangeWeld(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const MemberData& b = p.beam;
    const float s = p.s;
    const WeldPoints w = KneeWeldPoints(e.DrawX1 + s * (e.Thickness + b.tf / 2), BeamTop(b),
                                        MemberElevX(b) + s * b.DrawLength / 4,
                                        MemberElevY(b) + 1.8f * b.d + 3 * TextUnitHeight, s * b.d);
    const int16_t id = p.right ? 12 : 2;
    const std::string flanges = std::string(1, kCallOutBreak) + " Both Flanges";
    if (p.weldType == "F") {
        DrawFlaggedWeldSymbol(id, w, e.FlangeWeld, {-1, 0, 0, 0, -1, 0}, "TYP." + flanges);
        return;
    }
    const bool femaPlate = FemaMode && (p.fema.TypeCode == "BUEP" || p.fema.TypeCode == "BSEP");
    if (SeismicMode || femaPlate) {
        DrawFlaggedWeldSymbol(id, w, 0, {-1, 0, -1, 0, 0, 0}, "Typ." + flanges);
        // The reinforcing fillet is 5/16 in., its millimetres in metric.
        DrawFlaggedWeldSymbol(id, w, FractionofinchN(5), {0, -1, 0, 0, 0, 0}, "Typ." + flanges);
        return;
    }
    if (p.right)
        DrawFlaggedWeldSymbol(id, w, e.FlangeWeld, {-1, 0, -1, 0, -1, 0}, "Typ." + flanges);
    else
        DrawFlaggedWeldSymbol(id, w, e.FlangeWeld, {-1, -1, -1, 0, 0, 0}, "TYP." + flanges);
}

// --- Welds of the connection plate at an HSS column
void HssWelds(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const float s = p.s, d = p.beam.d, L = e.Length, yp = MemberPlanY(p.beam);
    const bool wide = Column.HSSWideFace != 0;
    const float w1 = wide ? Column.d : Column.BF, w2 = wide ? Column.BF : Column.d;
    FlareWeldSymbol = -1;
    {
        WeldPoints w;
        const float x1 = e.DrawX3 - s * p.tcp, y1 = yp - w1 / 2 + 1.5f * Column.tf;
        const float y3 = y1 - 1.25f * d;
        w.x = {x1, x1 - s * w2 / 3, x1 + s * L / 2, x1 + 0.75f * s * d};
        w.y = {y1, y1 - w2 / 3, y3, y3};
        DrawFlaggedWeldSymbol(p.right ? 14 : 4, w, ConvertInteger(0.9375f * Column.tf, 16),
                              {-1, -1, 0, 0, 0, 0});
    }
    // The symbol above cleared the flare flag: the elevation's is a fillet.
    const float x1 = e.DrawX1 - s * p.tcp, y1 = e.DrawY1 + L / 2;
    DrawFlaggedWeldSymbol(p.right ? 15 : 5,
                          KneeWeldPoints(x1, y1, x1 + s * L / 2, y1 + 0.75f * L, 0.75f * s * d),
                          MinimumWeld(Column.tf, p.tcp), {-1, -1, 0, 0, 0, 0});
}

// --- Bolts
void Bolts(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    const Rows r = RowsOf(p);
    const float s = p.s, dia = p.bolts.Diameter, arm = p.bolts.SpacingLong / 2;
    const float xa = e.DrawX1 - s * p.tc, xb = e.DrawX1 + s * e.Thickness;
    const float xc = MemberSectionX(p.beam), yp = MemberPlanY(p.beam), g = e.g, gt = e.OuterGage;
    const int tensionRows = r.tension > 0 ? (r.tension > 4 ? 8 : 4) : 0;
    const bool outer = r.tension > 8;
    for (int i = 1; i <= tensionRows; ++i) {
        HorizontalBolt(xa, xb, r.y[i], dia, arm);
        BoltFace(xc - s * g / 2, r.y[i], dia, arm);
        BoltFace(xc + s * g / 2, r.y[i], dia, arm);
        if (!outer) continue;
        BoltFace(xc - s * (g / 2 + gt), r.y[i], dia, arm);
        BoltFace(xc + s * (g / 2 + gt), r.y[i], dia, arm);
    }
    for (int i = 1; i <= r.shear; ++i) {
        const float y = r.firstShear + static_cast<float>(i - 1) * e.sv;
        HorizontalBolt(xa, xb, y, dia, arm);
        BoltFace(xc - s * g / 2, y, dia, arm);
        BoltFace(xc + s * g / 2, y, dia, arm);
    }
    if (tensionRows == 0 && r.shear == 0) return;
    HorizontalBolt(xa, xb, yp - g / 2, dia, arm);
    HorizontalBolt(xa, xb, yp + g / 2, dia, arm);
    if (!outer) return;
    HorizontalBolt(xa, xb, yp - g / 2 - gt, dia, arm);
    HorizontalBolt(xa, xb, yp + g / 2 + gt, dia, arm);
}

// --- Dimensions
void Dimensions(const PlateSide& p) {
    const Rows r = RowsOf(p);
    const float s = p.s, cb = Column.BF, d = p.beam.d, bf = p.beam.BF;
    const auto n = [&](int right) { return BoltPoint(p, right); };
    const auto id = [&](int right) { return static_cast<int16_t>(p.right ? right : right - 10); };
    const auto dim = [&](int right, int from, int to, float offset, const std::string& label = "") {
        DimensionBetween(id(right), n(from), n(to), s * offset, label);
    };
    const auto neg = [&](int right, int from, int to, float offset) {
        NegatedDimensionBetween(id(right), n(from), n(to), s * offset);
    };
    if (ConnectionTypeCode != kBeamToHssColumn) {
        dim(12, 1492, 1481, cb);
        dim(13, 1482, 1493, 2.5f * cb);
        neg(14, 1483, 1495, cb);
        neg(15, 1494, 1484, 2.5f * cb);
    } else {
        dim(12, 1482, 1481, 2.5f * cb);
        neg(14, 1483, 1484, 2.5f * cb);
    }
    if (r.tension > 4) {
        dim(16, 1481, 1485, 2 * cb);
        dim(17, 1486, 1482, 4 * cb);
        neg(18, 1487, 1483, 2 * cb);
        neg(19, 1484, 1488, 4 * cb);
    }
    const int half = static_cast<int>(p.plate.ShearBolts / 2);
    if (r.halfRows > 1) {
        const std::string label = half > 2 ? SpacingPrefix(half, p.plate.sv) : std::string();
        dim(20, 1476, 1475, d, label);
    }
    if (p.plate.ShearBolts > 0) {
        dim(31, 1475, 1477, 0.25f * d);
        neg(32, 1478, 1476, 0.5f * d);
    }
    neg(33, 1496, 1497, 2 * bf);
    if (r.tension > 8) {
        dim(34, 1499, 1497, 3 * bf);
        dim(35, 1496, 1498, 3 * bf);
    }
}

// --- Bolt call-out
void BoltCallOut(const PlateSide& p) {
    const EndPlateData& e = p.plate;
    std::string text = e.BoltText;
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    text = f_(2 * e.TensionBolts + e.ShearBolts) + " Bolts " + text;
    const int target = BoltPoint(p, 1496);
    const MemberData& b = p.beam;
    PlaceCallOut(p.right ? 9 : 6, X(target), Y(target), text,
                 MemberElevX(b) + p.s * b.DrawLength / 2,
                 MemberPlanY(b) - b.BF - 3 * TextUnitHeight, 0.2f * p.s);
}

void DrawingPass(const PlateSide& p) {
    Outlines(p);
    if (p.plate.TensionBolts > 4 || PQ358FourES) Stiffeners(p);
    PlateCallOut(p);
    WebWeld(p);
    FlangeWeld(p);
    if (ConnectionTypeCode == kBeamToHssColumn) HssWelds(p);
    BeginBolts();
    Bolts(p);
    Dimensions(p);
    BoltCallOut(p);
}

} // namespace

void DrawMomentEndPlate(int16_t view, const std::string& side) {
    // None of these tails carries a length, whatever a drawer before left set.
    WeldTailHasLength = 0;
    for (const bool right : {true, false}) {
        if (right ? !DrawsRight(side) : !DrawsLeft(side)) continue;
        PlateSide p = SideOf(right);
        Positions(p);
        if (view == 0 || view == 1) KeyPoints(p);
        if (view == 0 || view == 2) DrawingPass(p);
    }
    EndBolts();
}
