#include "graphics/weld_symbols.h"

#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/drawing_flags.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr float kPi = 3.1415926f;

void Line(float x1, float y1, float x2, float y2) {
    OKLine(x1, y1, x2, y2, BoltWeldColor);
}

void Arc(float x, float y, float r, float start, float end) {
    OKCircle(x, y, r, BoltWeldColor, start, end);
}

void TextAt(float x, float top, const std::string& text) {
    OKCurrentX(x);
    OKCurrentY(top);
    OKPrint(text);
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

/// The frame of one symbol on its reference line.
struct Frame {
    float X3, Y3, u;
    float xs, xe; // left and right edge of the symbol
    // Bevel below the line and the same mirrored above.
    void BevelBelow() const {
        Line(xs, Y3, xs, Y3 - u);
        Line(xs, Y3, xe, Y3 - u);
    }
    void BevelAbove() const {
        Line(xs, Y3, xs, Y3 + u);
        Line(xs, Y3, xe, Y3 + u);
    }
    void DoubleBevelBelow() const {
        Line(xs, Y3, xs, Y3 - 2.5f * u);
        Line(xs, Y3 - 1.5f * u, xe, Y3 - 1.5f * u);
        Line(xs, Y3 - 2.5f * u, xe, Y3 - 1.5f * u);
        Line(xs, Y3, xe, Y3 - u);
    }
    void DoubleBevelAbove() const {
        Line(xs, Y3, xs, Y3 + 2.5f * u);
        Line(xs, Y3 + 1.5f * u, xe, Y3 + 1.5f * u);
        Line(xs, Y3 + 2.5f * u, xe, Y3 + 1.5f * u);
        Line(xs, Y3, xe, Y3 + u);
    }
    void FilletBelow() const {
        Line(xs, Y3, xs, Y3 - u);
        Line(xs, Y3 - u, xe, Y3);
    }
};

/// A tail that is a length above zero (the seismic beam-web weld's).
bool IsPositiveNumber(const std::string& s) {
    return !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.') &&
           TextToSingle(s) > 0;
}

} // namespace

void weldsymbol(int16_t id, float size, float arrow, float& other, float groove, float backing,
                float allAround, float field, std::string& tail) {
    if (id < 0 || id >= kAnnotationIdCount) return;
    const int n = id;
    const bool flare = FlareWeldSymbol != 0;
    // The kernel's weld strength follows the last symbol's flare mark.
    LastWeldSymbolFlare = flare ? -1 : 0;
    if (size == 0 && groove == 0 && !DraggingWeldSymbol) {
        FlareWeldSymbol = 0;
        return;
    }
    // FEMA welded flange plates carry their fillet sizes in the tail.
    const bool wfp = ConnectionTypeCode == kFema350 && Fema.TypeCode == "WFP";
    std::string lowerFillet, upperFillet;
    if (wfp) {
        lowerFillet = weldsize_(TextToSingle(tail));
        upperFillet = weldsize_(ceyrekinchn);
        if (tail.find("errase") != std::string::npos) tail.clear();
    }
    // Groove preparations named by the tail.
    bool reinforcedBevel = false, jGroove = false, bevel = false;
    if (tail == "PJPR") {
        tail = "PJP";
        reinforcedBevel = true;
    }
    float length = 0;
    if (WeldTailHasLength || ConnectionTypeCode == kColumnSplice) {
        length = TextToSingle(tail);
        if (tail.size() > 3 && StartsWith(tail, "PJPJ")) {
            jGroove = true;
            tail.erase(0, 4);
        } else if (tail.size() > 3 && StartsWith(tail, "PJPB")) {
            bevel = true;
            tail.erase(0, 4);
        }
    }
    // The text height sets the symbol's unit.
    const float u = OKTextHeight("5");
    TextUnitHeight = u;
    // Points: once placed, 2 to 4 stay where they were drawn.
    if (WeldSymPlaced[n] != 0) {
        for (int k = 2; k <= 4; ++k) {
            WeldSymBaseX[k][n] = WeldSymX[k][n];
            WeldSymBaseY[k][n] = WeldSymY[k][n];
        }
    }
    for (int k = 1; k <= 4; ++k) {
        WeldSymX[k][n] = WeldSymBaseX[k][n] + WeldSymDragX[k][n];
        WeldSymY[k][n] = WeldSymBaseY[k][n] + WeldSymDragY[k][n];
    }
    for (int k = 2; k <= 4; ++k) {
        WeldSymBaseX[k][n] = WeldSymX[k][n];
        WeldSymBaseY[k][n] = WeldSymY[k][n];
        WeldSymDragX[k][n] = 0;
        WeldSymDragY[k][n] = 0;
    }
    WeldSymPlaced[n] = -1;
    if (std::fabs(WeldSymY[2][n] - WeldSymY[3][n]) < 1)
        WeldSymY[3][n] = WeldSymY[4][n] = WeldSymY[2][n];
    const float X1 = WeldSymX[1][n], Y1 = WeldSymY[1][n], X2 = WeldSymX[2][n], Y2 = WeldSymY[2][n];
    const float X3 = WeldSymX[3][n], Y3 = WeldSymY[3][n], Y4 = WeldSymY[4][n];
    // Texts and their extents.
    std::string sizeText = weldsize_(size);
    if (flare) sizeText = "(" + sizeText + ")";
    const std::string lengthText = length > 0 ? PlainNumberText(length) : "";
    const float hs = OKTextHeight(sizeText);
    const float ws = OKTextWidth(sizeText == "0" ? "0/16" : sizeText);
    const float lw = OKTextWidth(lengthText.empty() ? "0" : lengthText);
    // The reference line runs to the drawer's side of point 3.
    WeldSymX[4][n] = X3 + SignOf(WeldSymX[4][n] - X3) * (lw + 2 * hs + 1.5f * ws);
    const float X4 = WeldSymX[4][n];
    // Leader, reference line and the arrowhead at point 1.
    Line(X1, Y1, X2, Y2);
    Line(X2, Y2, X3, Y3);
    Line(X3, Y3, X4, Y4);
    const float lead = std::hypot(X2 - X1, Y2 - Y1);
    if (lead > 0) {
        const float g = 0.75f * hs, c = (X2 - X1) / lead, s = (Y2 - Y1) / lead;
        constexpr float t = 0.26795f;
        Line(X1, Y1, X1 + g * (c + s * t), Y1 + g * (s - c * t));
        Line(X1, Y1, X1 + g * (c - s * t), Y1 + g * (s + c * t));
    }
    // The symbol's frame and which texts can be seen.
    const float d = X4 > X3 ? u : -u;
    const float xl = std::min(X3, X4);
    Frame f{X3, Y3, u, xl + 1.5f * ws, xl + 1.5f * ws + u};
    const float xt = f.xs - 1.2f * ws;
    const bool dxf = CurrentTarget() == DrawingTarget::Dxf;
    float yb = dxf ? Y3 - hs / 2 : Y3 - 0.2f;
    const float ya = dxf ? Y3 + hs / 2 : Y3 + hs;
    const auto withinY = [](float y) { return y >= ViewY2 && y <= ViewY1; };
    const bool upperSeen = withinY(ya), xSeen = xt >= ViewX1 && xt <= ViewX2;
    const bool textsShown = !AnnotationDragged;
    if (dxf) DxfTextJustification = 2;
    // "Cut": the rest of a long flare tail goes to the other side.
    std::string otherText;
    bool cut = false;
    if (flare && tail.find("Cut") != std::string::npos) {
        cut = true;
        if (tail.size() > 22) otherText = tail.substr(22);
        tail = tail.substr(0, 22);
        other = -1;
    }
    // FEMA end plates: a 5/16 fillet on the other side of the groove.
    float textWidth = ws;
    bool otherAsFillet = false;
    if (ConnectionTypeCode == kFema350 && (Fema.TypeCode == "BUEP" || Fema.TypeCode == "BSEP") &&
        groove) {
        lowerFillet.clear();
        otherText = weldsize_(FractionofinchN(5));
        textWidth = OKTextWidth(otherText);
        otherAsFillet = true;
    }
    // Other side, above the line.
    if (other != 0 && (groove == 0 || otherAsFillet)) {
        if (flare && !cut)
            Arc(f.xe + 0.25f * u, Y3, u, kPi / 2, kPi);
        else
            Line(f.xs, Y3 + u, f.xe, Y3);
        Line(f.xs, Y3, f.xs, Y3 + u);
        if (upperSeen && xSeen && textsShown) {
            TextAt(f.xs - 1.25f * textWidth, ya, otherText.empty() ? sizeText : otherText);
            if (length > 0) TextAt(f.xe, ya, lengthText);
        }
    }
    // Arrow side, below the line.
    if (arrow != 0 && groove == 0) {
        if (jGroove) {
            Line(f.xs, Y3, f.xs, Y3 - u);
            Arc(f.xs, Y3 - u, 0.7f * u, 0, kPi / 2);
        } else if (bevel) {
            Line(f.xs, Y3, f.xs, Y3 - u);
            Line(f.xe, Y3 - u, f.xs, Y3);
        } else if (reinforcedBevel) {
            Line(f.xs, Y3, f.xs, Y3 - 2.5f * u);
            Line(f.xs, Y3, f.xs + u, Y3 - u);
            Line(f.xs, Y3 - 1.5f * u, f.xs + u, Y3 - 1.5f * u);
            Line(f.xs, Y3 - 2.5f * u, f.xs + u, Y3 - 1.5f * u);
            yb = Y3 - 1.5f * u;
        } else {
            if (flare)
                Arc(f.xe + 0.25f * u, Y3, u, kPi, 1.5f * kPi);
            else
                Line(f.xs, Y3 - u, f.xe, Y3);
            Line(f.xs, Y3, f.xs, Y3 - u);
        }
        if (withinY(yb) && xSeen && textsShown) {
            TextAt(f.xs - 1.25f * ws, yb, sizeText);
            if (length > 0) TextAt(f.xe, yb, lengthText);
        }
    }
    const bool lowerSeen = withinY(yb);
    // Groove welds.
    if (groove != 0) {
        const bool femaWfp = Fema.TypeCode == "WFP" && FemaMode;
        if (backing != 0) {
            OKFillStyle(1);
            f.BevelBelow();
            OKLine(f.xs - u / 2, Y3, f.xs + u / 2, Y3 + u / 2, BoltWeldColor, "B");
        } else if (size == 0 && arrow != 0) {
            f.BevelBelow();
        } else if (size != 0 || !(other != 0 && !femaWfp)) {
            if (arrow != 0 || other != 0) {
                f.DoubleBevelAbove();
                if (femaWfp && !lowerFillet.empty() && !upperFillet.empty()) {
                    f.FilletBelow();
                    if (lowerSeen && xSeen && textsShown)
                        TextAt(f.xs - 1.25f * ws, yb, lowerFillet);
                    lowerFillet.clear();
                    tail = "PJP";
                } else {
                    f.DoubleBevelBelow();
                }
                if (textsShown && xSeen) {
                    if (!upperFillet.empty() && withinY(ya + 1.5f * hs))
                        TextAt(f.xs - 1.25f * ws, ya + 1.5f * hs, upperFillet);
                    if (!lowerFillet.empty() && withinY(yb - 1.5f * hs))
                        TextAt(f.xs - 1.25f * ws, yb - 1.5f * hs, lowerFillet);
                }
            } else if (size == 0) {
                f.BevelBelow();
                f.BevelAbove();
            }
        } else {
            f.BevelAbove();
        }
        if (size == 0 && other != 0) f.BevelAbove();
    }
    // All around.
    if (allAround != 0) {
        OKFillStyle(1);
        OKCircle(X3, Y3, u / 4, BoltWeldColor, 0.0f, 6.283185f);
    }
    // Field weld: a flag on a pole, pointing along the reference line.
    if (field != 0) {
        Line(X3, Y3, X3, Y3 + 2 * u);
        Line(X3, Y3 + u, X3 + d / 2, Y3 + 1.5f * u);
        Line(X3 + d / 2, Y3 + 1.5f * u, X3, Y3 + 2 * u);
        for (int i = 1; i <= 20; ++i) {
            const float x = X3 + i * d / 42;
            Line(x, Y3 + u + i * u / 42, x, Y3 + 2 * u - i * u / 42);
        }
    }
    // The tail.
    if (!tail.empty()) {
        DxfTextJustification = 0;
        const float v = OKTextHeight("16"), t = v * SignOf(X4 - X3);
        Line(X4, Y4, X4 + t, Y4 + v);
        Line(X4, Y4, X4 + t, Y4 - v);
        if (xSeen && lowerSeen && textsShown) {
            float top = Y4 + 0.7f * v;
            float left = X4 + t;
            if (t < 0) {
                DxfTextJustification = 2;
                left = X4 + t - OKTextWidth(tail);
            }
            if (IsPositiveNumber(tail) && groove != 0 && SeismicMode && PQ358RBS && FramingSMF) {
                top = Y4 + v;
                if (X4 < 0) left = X3 - OKTextWidth(tail);
                if (X4 > 0) left = X3;
            }
            TextAt(left, top, tail);
        }
    }
    // The flare mark holds for one symbol only.
    FlareWeldSymbol = 0;
}

void weldsymbol(int16_t id, float size, float arrow, float other, float groove, float backing,
                float allAround, float field, const std::string& tail) {
    std::string t = tail;
    weldsymbol(id, size, arrow, other, groove, backing, allAround, field, t);
}
