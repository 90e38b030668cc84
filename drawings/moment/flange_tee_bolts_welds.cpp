// The last stage of the flange tee drawer: the stem bolts or the stem weld,
// the flange bolts or, at an HSS column, the flare bevel weld, with their
// call-outs and the dimensions of both bolt patterns.
#include "drawings/moment/moment_drawer_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "kernel/globals.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <utility>

namespace {

// The dimension points of one side, numbered by what they mark; the right
// side's take 979-991, the left's 883-895, clear of the tee plans and the
// flange plates' blocks.
enum Role {
    FirstStemBolt = 1,
    LastStemBolt,
    SupportFaceMark,
    InnerMinus,  ///< section: the bolt at -g/2 on row R1
    InnerPlus,   ///< section: the bolt at +g/2 on row R1
    BeamTopMark, ///< section: the top of the beam above the outer-side bolt
    SecondRow,   ///< section: one row spacing above R1
    OuterMinus,
    OuterPlus,
    StemLineMinus, ///< plan: the stem bolt lines at the end of the stem
    StemLinePlus,
    StemOuterMinus,
    StemOuterPlus
};

int Point(const FlangeTeeSide& s, Role role) {
    return (s.right ? 978 : 882) + role;
}

void Put(const FlangeTeeSide& s, Role role, float x, float y) {
    SetKeyPoint(Point(s, role), x, y);
}

void Dimension(const FlangeTeeSide& s, int rightId, Role from, Role to, float offset,
               const std::string& label = "") {
    DimensionBetween(static_cast<int16_t>(s.right ? rightId : rightId - 10), Point(s, from),
                     Point(s, to), offset, label);
}

/// Quantities of one side's stage.
struct Levels {
    float Y0, Xs, Yp, dia, stemDia, h, yTU, yTS, yBF, yBS, xBack, xFront;
    float R[9]; ///< flange bolt rows R1..R8
};

Levels LevelsOf(const FlangeTeeSide& s) {
    const FlangeTeeData &T = s.top, &B = s.bot;
    const MemberData& b = s.beam;
    Levels v{};
    v.Y0 = MemberElevY(b);
    v.Xs = MemberSectionX(b);
    v.Yp = MemberPlanY(b);
    v.dia = s.flangeBolts.Diameter;
    // The stem bolts are the stem group's, which may differ from the flange's.
    v.stemDia = s.stemBolts.Diameter;
    v.h = s.flangeBolts.SpacingLong / 2;
    const float hd = b.d / 2;
    v.yTU = v.Y0 + hd - b.tf;
    v.yTS = v.Y0 + hd + T.tw;
    v.yBF = v.Y0 - hd + b.tf;
    v.yBS = v.Y0 - hd - T.tw;
    v.xBack = s.xf - s.m * s.ts;
    v.xFront = s.xf + s.m * T.tf;
    v.R[1] = v.Y0 + hd + T.tw + T.b;
    v.R[2] = v.Y0 + hd - T.b;
    v.R[3] = v.R[1] + T.FlangeRowSpacing;
    v.R[4] = v.R[2] - T.FlangeRowSpacing;
    v.R[5] = v.Y0 - hd - B.tw - B.b;
    v.R[6] = v.Y0 - hd + B.b;
    v.R[7] = v.R[5] - B.FlangeRowSpacing;
    v.R[8] = v.R[6] + B.FlangeRowSpacing;
    return v;
}

// --- Welded stems
void StemWeld(const FlangeTeeSide& s, const Levels& v) {
    const float bf = s.beam.BF, TH = TextUnitHeight;
    const float x1 = s.xf + s.m * s.top.d;
    DrawWeldSymbol(s.right ? 31 : 21,
                   KneeWeldPoints(x1, v.Yp, x1 + s.m * (bf + TH), v.Yp - bf - TH, s.m * bf),
                   s.top.StemWeld, true, false,
                   "3 Sides" + std::string(1, kCallOutBreak) + "(Top and Bottom Flanges)");
}

// --- Bolted stems
void StemBolts(const FlangeTeeSide& s, const Levels& v) {
    const FlangeTeeData& T = s.top;
    const MemberData& b = s.beam;
    const int n = DrawnCount(T.StemBoltRows);
    const bool four = T.StemBoltLines == 4;
    const float gs = T.StemGage, gs1 = T.StemGage1, pitch = T.StemRowSpacing;
    const float lines[4] = {-gs / 2, gs / 2, -gs / 2 - gs1, gs / 2 + gs1};
    const int lineCount = four ? 4 : 2;
    const auto xk = [&](int k) {
        return MemberElevX(b) + s.m * (b.ef + static_cast<float>(k - 1) * pitch);
    };
    for (int k = 1; k <= n; ++k) {
        VerticalBolt(xk(k), v.yTU, v.yTS, v.stemDia, v.h);
        VerticalBolt(xk(k), v.yBF, v.yBS, v.stemDia, v.h);
        for (int l = 0; l < lineCount; ++l)
            BoltFace(xk(k), v.Yp + lines[l], v.stemDia, v.h);
    }
    if (n > 0) {
        const std::string text = CountText(n * T.StemBoltLines) + " Bolts" + " (TYP.)" +
                                 std::string(1, kCallOutBreak) + T.StemBoltText;
        PlaceCallOut(s.right ? 18 : 13, xk(n), v.yTS, text, MemberElevX(b) + s.m * b.DrawLength / 2,
                     v.Y0 + b.d / 2 + 3 * TextUnitHeight, 0.2f * s.m);
        for (int l = 0; l < lineCount; ++l) {
            VerticalBolt(v.Xs + s.m * lines[l], v.yTU, v.yTS, v.stemDia, v.h);
            VerticalBolt(v.Xs + s.m * lines[l], v.yBF, v.yBS, v.stemDia, v.h);
        }
    }
    Put(s, FirstStemBolt, xk(1), v.Yp - gs / 2);
    Put(s, LastStemBolt, xk(T.StemBoltRows), v.Yp - gs / 2);
    Put(s, SupportFaceMark, s.xf, v.Yp - gs / 2);
    const float TH = TextUnitHeight;
    if (s.right) {
        Dimension(s, 31, FirstStemBolt, LastStemBolt, -2 * TH,
                  SpacingPrefixOf3(T.StemBoltRows, pitch));
        Dimension(s, 32, SupportFaceMark, FirstStemBolt, -3 * TH);
    } else {
        Dimension(s, 31, LastStemBolt, FirstStemBolt, -2 * TH,
                  SpacingPrefixOf3(T.StemBoltRows, pitch));
        Dimension(s, 32, FirstStemBolt, SupportFaceMark, -3 * TH);
    }
}

// --- Tee flanges welded to an HSS face
void FlareWeld(const FlangeTeeSide& s) {
    const FlangeTeeData& T = s.top;
    const float wf = Column.HSSWideFace ? Column.d : Column.BF, L1 = T.LengthAtFlange;
    const float m = s.m, x1 = T.DrawX3, y1 = T.DrawY3 - m * (wf / 2 - 1.5f * Column.tf);
    WeldPoints w;
    w.x = {x1, x1 - m * L1 / 2, x1 - m * L1 / 2, x1 - m * L1 / 2 - m * s.beam.d};
    w.y = {y1, y1 - m * 1.5f * L1, y1 - m * 1.5f * L1, y1 - m * 1.5f * L1};
    FlareWeldSymbol = -1;
    DrawWeldSymbol(s.right ? 32 : 22, w, T.FlareWeldSize, true, true);
}

// --- Tee flanges bolted through the support
void FlangeBolts(const FlangeTeeSide& s, const Levels& v) {
    const FlangeTeeData &T = s.top, &B = s.bot;
    const MemberData& b = s.beam;
    const int count = T.FlangeBoltCount;
    if (count < 1) return;
    const float g = T.FlangeGage, g1 = T.FlangeGage1, dia = v.dia, h = v.h;
    const auto side = [&](float y) { HorizontalBolt(v.xBack, v.xFront, y, dia, h); };
    const auto ends = [&](float offset, std::initializer_list<int> rows) {
        for (const int r : rows) {
            BoltFace(v.Xs - s.m * offset, v.R[r], dia, h);
            BoltFace(v.Xs + s.m * offset, v.R[r], dia, h);
        }
    };
    side(v.R[1]);
    side(v.R[5]);
    const std::string text =
        CountText(count) + " Bolts" + " (TYP.)" + std::string(1, kCallOutBreak) + T.FlangeBoltText;
    PlaceCallOut(s.right ? 19 : 14, v.xFront, v.R[1], text, MemberElevX(b) + s.m * b.DrawLength / 3,
                 v.Y0 + b.d / 2 + 6 * TextUnitHeight, 0.2f * s.m);
    side(v.R[2]);
    side(v.R[6]);
    ends(g / 2, {1, 2, 5, 6});
    HorizontalBolt(v.xBack, v.xFront, v.Yp - g / 2, dia, h);
    HorizontalBolt(v.xBack, v.xFront, v.Yp + g / 2, dia, h);
    if (count > 7) {
        for (const int r : {3, 7, 4, 8})
            side(v.R[r]);
        ends(g / 2, {3, 4, 7, 8});
    }
    if (count == 16) {
        HorizontalBolt(v.xBack, v.xFront, v.Yp - g / 2 - g1, dia, h);
        HorizontalBolt(v.xBack, v.xFront, v.Yp + g / 2 + g1, dia, h);
        ends(g / 2 + g1, {1, 2, 5, 6, 3, 4, 7, 8});
    }
    // Dimension points in the section, at their places whatever the side.
    const float top = v.Y0 + b.d / 2;
    Put(s, InnerMinus, v.Xs - g / 2, v.R[1]);
    Put(s, InnerPlus, v.Xs + g / 2, v.R[1]);
    Put(s, BeamTopMark, v.Xs + s.m * g / 2, top);
    Put(s, SecondRow, v.Xs + s.m * g / 2, v.R[1] + B.FlangeRowSpacing);
    Put(s, OuterMinus, v.Xs - g / 2 - g1, v.R[1]);
    Put(s, OuterPlus, v.Xs + g / 2 + g1, v.R[1]);
    const Role nearSide = s.right ? InnerPlus : InnerMinus;
    Dimension(s, 33, InnerMinus, InnerPlus, Column.DrawLength / 2);
    Dimension(s, 39, BeamTopMark, nearSide, s.m * 0.75f * b.d);
    if (count > 7) Dimension(s, 40, nearSide, SecondRow, s.m * 0.25f * b.d);
    if (count == 16) {
        if (s.right) {
            Dimension(s, 34, InnerMinus, OuterMinus, 2.5f * b.d);
            Dimension(s, 35, InnerPlus, OuterPlus, 1.5f * b.d);
        } else {
            Dimension(s, 34, InnerPlus, OuterPlus, 2.5f * b.d);
            Dimension(s, 35, InnerMinus, OuterMinus, 1.5f * b.d);
        }
    }
}

// --- Gages of the stem bolt lines in plan
void StemGages(const FlangeTeeSide& s, const Levels& v) {
    const FlangeTeeData& T = s.top;
    const float gs = T.StemGage, gs1 = T.StemGage1, d = s.beam.d;
    const float xg = s.xf + s.m * (T.tf + static_cast<float>(T.StemBoltRows) * T.StemRowSpacing);
    Put(s, StemLineMinus, xg, v.Yp - gs / 2);
    Put(s, StemLinePlus, xg, v.Yp + gs / 2);
    Put(s, StemOuterMinus, xg, v.Yp - gs / 2 - gs1);
    Put(s, StemOuterPlus, xg, v.Yp + gs / 2 + gs1);
    Dimension(s, 36, StemLineMinus, StemLinePlus, s.m * s.beam.DrawLength);
    if (T.StemBoltLines != 4) return;
    Dimension(s, 37, StemLineMinus, StemOuterMinus, s.m * 2.5f * d);
    Dimension(s, 38, StemLinePlus, StemOuterPlus, s.m * 1.5f * d);
}

} // namespace

void DrawFlangeTeeBoltsAndWelds(const FlangeTeeSide& s) {
    const Levels v = LevelsOf(s);
    const bool bolted = s.top.StemConnection == "Bolted";
    BeginBolts();
    if (bolted)
        StemBolts(s, v);
    else
        StemWeld(s, v);
    if (ConnectionTypeCode == kBeamToHssColumn)
        FlareWeld(s);
    else
        FlangeBolts(s, v);
    if (bolted) StemGages(s, v);
    EndBolts();
}
