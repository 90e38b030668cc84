// The flange tee drawer: the test for a missing tee, the tee records'
// drawing points, the outlines of both tees in three views and their
// call-outs; then the bolts and welds.
#include "drawings/moment/flange_tees.h"

#include "drawings/moment/moment_drawer_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <cmath>

namespace {

/// A tee names a row of the table, so its name and rolled width can be read.
bool TeeFound(const FlangeTeeData& t) {
    return t.TeeIndex >= 1 && t.TeeIndex <= nTees && t.TeeIndex <= TeeCapacity;
}

bool SideHasTees(const FlangeTeeSide& s) {
    return TeeFound(s.top) && TeeFound(s.bot);
}

/// The message at the beam end, ending there on the left; measured on the
/// drawing area whatever the output, as the screen shows it.
void MissingTee(const FlangeTeeSide& s) {
    const MemberData& b = s.beam;
    const float w = s.right ? 0 : DrawingArea().TextWidth(kNoSuitableTee);
    OKCurrentX(MemberElevX(b) - w);
    OKCurrentY(MemberElevY(b) + b.d);
    OKPrint(kNoSuitableTee);
}

void WriteDrawingPoints(const FlangeTeeSide& s) {
    const MemberData& b = s.beam;
    for (FlangeTeeData* t : {&s.top, &s.bot}) {
        Keep(t->DrawX1, MemberElevX(b) - s.m * b.EndOffset);
        Keep(t->DrawY1, MemberElevY(b));
        Keep(t->DrawX2, MemberSectionX(b));
        Keep(t->DrawY2, MemberElevY(b));
        Keep(t->DrawX3, MemberPlanX(b) - s.m * b.EndOffset);
        Keep(t->DrawY3, MemberPlanY(b));
    }
}

struct Blocks {
    int elev, section, topPlan, botPlan;
};
Blocks BlocksOf(const FlangeTeeSide& s) {
    return s.right ? Blocks{700, 720, 740, 800} : Blocks{750, 770, 790, 810};
}

void StoreBlock(const FlangeTeeSide& s, int base, int count, float x0, float y0) {
    StoreOutline(base + 1, count, x0, y0, s.right);
}

void KeyPoints(const FlangeTeeSide& s) {
    const FlangeTeeData &T = s.top, &B = s.bot;
    const float hd = s.beam.d / 2, bf = s.beam.BF;
    const Blocks k = BlocksOf(s);
    // Elevation: each tee a T on its side, its flange against the support.
    InitializeXlYl();
    const float bLow = -hd - B.tw / 2 - B.bf / 2, bHigh = -hd - B.tw / 2 + B.bf / 2;
    const float tHigh = hd + T.tw / 2 + T.bf / 2, tLow = hd + T.tw / 2 - T.bf / 2;
    const float elev[18][2] = {{0, bLow},
                               {B.tf, bLow},
                               {B.tf, -hd - B.tw},
                               {B.d, -hd - B.tw},
                               {B.d, -hd},
                               {B.tf, -hd},
                               {B.tf, bHigh},
                               {0, bHigh},
                               {0, 0},
                               {0, 0},
                               {0, tHigh},
                               {T.tf, tHigh},
                               {T.tf, hd + T.tw},
                               {T.d, hd + T.tw},
                               {T.d, hd},
                               {T.tf, hd},
                               {T.tf, tLow},
                               {0, tLow}};
    for (int i = 0; i < 18; ++i) {
        Xl[i + 1] = elev[i][0];
        Yl[i + 1] = elev[i][1];
    }
    StoreBlock(s, k.elev, 18, T.DrawX1, T.DrawY1);
    // Section: the flanges across the beam, L1 wide.
    InitializeXlYl();
    const float sv[8] = {bLow, bLow, -hd - B.tw, -hd - B.tw, -hd, -hd, bHigh, bHigh};
    const float tv[8] = {tHigh, tHigh, hd + T.tw, hd + T.tw, hd, hd, tLow, tLow};
    for (int i = 0; i < 8; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        Xl[i + 1] = sign * B.LengthAtFlange / 2;
        Yl[i + 1] = sv[i];
        Xl[i + 11] = sign * T.LengthAtFlange / 2;
        Yl[i + 11] = tv[i];
    }
    StoreBlock(s, k.section, 18, T.DrawX2, T.DrawY2);
    // Plans: the stem narrowing from L1 at the flange to L2 at its end;
    // a welded stem's trimmed edges run at 30 degrees to its axis.
    const auto plan = [&](const FlangeTeeData& t) {
        InitializeXlYl();
        const float L1 = t.LengthAtFlange / 2, L2 = t.LengthAtStemEnd / 2;
        const float pts[6][2] = {{0, -L1}, {t.tf, -L1}, {t.d, -L2}, {0, L1}, {t.tf, L1}, {t.d, L2}};
        for (int i = 0; i < 6; ++i) {
            Xl[i + 1] = pts[i][0];
            Yl[i + 1] = pts[i][1];
        }
    };
    plan(T);
    const float trim = T.tf + 1.732f * std::fabs(T.LengthAtFlange - T.LengthAtStemEnd) / 2;
    Xl[7] = Xl[8] = trim;
    Yl[7] = -T.LengthAtStemEnd / 2;
    Yl[8] = T.LengthAtStemEnd / 2;
    StoreBlock(s, k.topPlan, 8, B.DrawX3, B.DrawY3);
    plan(B);
    Xl[7] = Xl[8] = B.d;
    Yl[7] = -bf / 2;
    Yl[8] = bf / 2;
    StoreBlock(s, k.botPlan, 8, B.DrawX3, B.DrawY3);
}

std::string LengthText(const FlangeTeeData& t) {
    if (t.LengthAtStemEnd == t.LengthAtFlange) return ftin_(t.LengthAtFlange);
    return ftin_(t.LengthAtFlange) + " to " + ftin_(t.LengthAtStemEnd);
}

/// The note of a tee whose flange is cut narrower than the rolled one.
std::string CutNote(const FlangeTeeSide& s, const FlangeTeeData& t) {
    if (!(t.bf < Tees[t.TeeIndex].BF)) return {};
    return std::string(1, kCallOutBreak) +
           (s.right ? "(Cut flange width to fit as shown)" : "(Cut flange to fit)");
}

void CallOuts(const FlangeTeeSide& s) {
    const FlangeTeeData &T = s.top, &B = s.bot;
    const Blocks k = BlocksOf(s);
    const std::string br(1, kCallOutBreak);
    const std::string topName = Tees[T.TeeIndex].Name, botName = Tees[B.TeeIndex].Name;
    const std::string top =
        topName + " - " + T.Material + br + "Length = " + LengthText(T) + CutNote(s, T);
    const std::string bottom =
        botName + " - " + B.Material + br + "Length = " + LengthText(B) + CutNote(s, B);
    const int q6 = k.topPlan + 6, p4 = k.botPlan + 4, p6 = k.botPlan + 6;
    const float bf = s.beam.BF, py = MemberPlanY(s.beam), TH = TextUnitHeight;
    const float kneeX = X(q6) + s.m * bf, direction = 0.2f * s.m;
    const int16_t first = s.right ? 16 : 11, second = s.right ? 17 : 12;
    if (top != bottom) {
        PlaceCallOut(first, X(q6), Y(q6), top, kneeX, py + bf + TH, direction);
        PlaceCallOut(second, (X(p4) + X(p6)) / 2, Y(p4), bottom, kneeX, py + bf + 4 * TH,
                     direction);
        return;
    }
    const std::string both = topName + " - " + T.Material + " (Top and Bottom)" + br +
                             "Length = " + LengthText(T) + CutNote(s, T);
    PlaceCallOut(first, X(q6), Y(q6), both, kneeX, py + bf + TH, direction);
}

void Outlines(const FlangeTeeSide& s) {
    const Blocks k = BlocksOf(s);
    const auto L = [](int a, int b) { LineBetween(a, b); };
    for (const int first : {k.elev + 1, k.elev + 11}) {
        for (int n = first; n < first + 7; ++n)
            L(n, n + 1);
        L(first + 7, first);
    }
    CallOuts(s);
    for (const auto& [a, b] : {std::pair{1, 8}, {3, 6}, {11, 18}, {13, 16}})
        LineBetween(k.section + a, k.section + b, "B");
    const int q = k.topPlan, p = k.botPlan;
    LineBetween(q + 1, q + 5, "B");
    if (s.top.StemConnection == "Bolted") {
        L(q + 2, q + 3);
        L(q + 5, q + 6);
        L(q + 3, q + 6);
        return;
    }
    for (const auto& [a, b] : {std::pair{2, 7}, {7, 3}, {5, 8}, {8, 6}, {3, 6}})
        L(q + a, q + b);
    // The bottom tee under the beam: solid where it shows beyond the top tee
    // and the beam flange, dotted where they hide it.
    for (const auto& [a, b] : {std::pair{1, 4}, {4, 6}, {1, 3}, {3, 7}, {6, 8}})
        L(p + a, p + b);
    const auto line = [](float x1, float y1, float x2, float y2) {
        OKLine(x1, y1, x2, y2, AttachmentColor);
    };
    line(X(p + 2), Y(p + 2), X(p + 2), Y(q + 2));
    line(X(p + 5), Y(p + 5), X(p + 5), Y(q + 5));
    OKDrawStyle(2);
    L(p + 7, p + 8);
    line(X(p + 2), Y(q + 2), X(p + 5), Y(q + 5));
    OKDrawStyle(0);
}

} // namespace

void DrawFlangeTees(int16_t view, const std::string& side) {
    // None of these tails carries a length, whatever a drawer before left set.
    WeldTailHasLength = 0;
    // A side without its tees says so when it is designed and draws nothing
    // else; the other side draws as usual.
    bool drawn[2] = {false, false};
    for (const bool right : {true, false}) {
        if (right ? !DrawsRight(side) : !DrawsLeft(side)) continue;
        const FlangeTeeSide s = FlangeTeeSideOf(right);
        if (SideHasTees(s))
            drawn[right ? 0 : 1] = true;
        else if (right ? RightSideActive : LeftSideActive)
            MissingTee(s);
    }
    for (const bool right : {true, false}) {
        const FlangeTeeSide s = FlangeTeeSideOf(right);
        if (SideHasTees(s)) WriteDrawingPoints(s);
    }
    if (view == 0 || view == 1) {
        if (drawn[0]) KeyPoints(FlangeTeeSideOf(true));
        if (drawn[1]) KeyPoints(FlangeTeeSideOf(false));
    }
    if (view == 0 || view == 2) {
        if (drawn[0]) Outlines(FlangeTeeSideOf(true));
        if (drawn[1]) Outlines(FlangeTeeSideOf(false));
    }
    if (drawn[0]) DrawFlangeTeeBoltsAndWelds(FlangeTeeSideOf(true));
    if (drawn[1]) DrawFlangeTeeBoltsAndWelds(FlangeTeeSideOf(false));
}
