// The weld symbols of the elevation: leader, reference line, fillet or
// flare triangles with their sizes, field weld flag, tail, notes and the
// bracket over members that share continuous clip angles.
#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/kernel/number_text.h"
#include "brace/records/annotations.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace weld_detail {

using elevation::AnyMember;
using elevation::Framed;
using elevation::GeneralWeldNoteText;
using elevation::Inside;
using elevation::InsideTheView;
using elevation::Present;
using elevation::Py;
using elevation::Shown;
using elevation::Sign;

constexpr int16_t kNoColumnConnection = 4;
constexpr float kPi = 3.14159265f;
constexpr float kBarb = 15 * kPi / 180;
constexpr int kFlagStrokes = 20;

bool Set(int16_t f) {
    return f != 0;
}

int MemberOf(int k) {
    if (k <= 6) return k;
    if (k <= 10) return k - 4;
    if (k <= 18) return 3 + (k - 11) / 2;
    return k - 18;
}

bool Dxf() {
    return OutputDevice == "dxf";
}

bool InPlaneColumn() {
    return member[0].WebOrientation == platform::Variant{std::string("In Plane")};
}

bool PlateOrTee(const std::string& type) {
    return type == "Single Plate" || type == "Fabricated Tee" || type == "End Plate";
}

bool HssColumnEndPlate(int s) {
    return ColumnConnectionType[s] == "End Plate" && SectionType[0] == 4;
}

/// A tee flange at least as wide as the column face, or an end plate on an
/// HSS column, is welded with a flare weld.
bool FlareWeld(int k, int s) {
    if (k < 19) return false;
    if (HssColumnEndPlate(s)) return true;
    if (ColumnConnectionType[s] != "Fabricated Tee") return false;
    const float face = InPlaneColumn() ? MemberSection[0].BF : MemberSection[0].d;
    return FabricatedTees[s].FlangeWidth >= face;
}

/// The connector's weld to the column; no text for a type without one.
std::string ConnectorWeld(int s) {
    const std::string& type = ColumnConnectionType[s];
    if (type == "Clip Angles") return InchFraction(ClipWeldSize[s]);
    if (type == "Fabricated Tee") return InchFraction(FabricatedTees[s].StemWeld);
    if (type == "Single Plate") return InchFraction(SinglePlates[s].WeldSize);
    if (type == "End Plate") return InchFraction(EndPlates[s].WeldSize);
    return {};
}

std::string SizeText(int k, int s, std::string& lengthText) {
    lengthText.clear();
    if (k <= 2) return ConnectorWeld(s);
    if (k <= 6) {
        if (Set(SharedColumnGusset[s]) || Set(GussetColumnOnly[s]))
            return InchFraction(GussetColumnWeld[s]);
        return InchFraction(GussetData[s].BeamWeld);
    }
    if (k <= 10) {
        if (Set(WeldedToColumn[s]) && JointConfiguration != 1)
            return InchFraction(GussetColumnWeld[s]);
        return ConnectorWeld(s);
    }
    if (k <= 18) {
        if (k % 2 == 1) return InchFraction(BraceWelds[s].WeldSize);
        lengthText = FeetInches(BraceWelds[s].ToeWeldLength);
        return InchFraction(BraceWelds[s].SecondWeldSize);
    }
    // The tee flange's weld; in parentheses where it is a flare weld.
    if (TeeFlangeNarrow[s] != 0) return InchFraction(FabricatedTees[s].FlangeWeld);
    if (HssColumnEndPlate(s)) return "(" + InchFraction(0.625f * MemberSection[0].tf) + ")";
    return "(" + InchFraction(FabricatedTees[s].FlangeWeld) + ")";
}

void GeneralNote(int32_t pen) {
    WeldSymbolEntry& e = WeldSymbolTable[0];
    AnnotationPoint& p1 = e.Point[1];
    AnnotationPoint& p2 = e.Point[2];
    p1.Y = p2.Y = Py(5) + p1.DragY;
    if (!AnyMember()) return;
    const std::string text = GeneralWeldNoteText();
    AnnotationPoint& start = p1.X <= p2.X ? p1 : p2;
    AnnotationPoint& other = p1.X <= p2.X ? p2 : p1;
    other.X = start.X + GrTextWidth(text);
    DxfTextJustify = 0;
    DxfTextAlignX = start.X;
    GrLine(p1.X, p1.Y, p2.X, p2.Y, pen);
    if (Set(WeldSymbolDragging)) return;
    GrCurrentX(start.X);
    GrCurrentY(start.Y + GrTextHeight("A"));
    GrPrint(text);
}

/// The text at x, y; in DXF right-justified at x when asked.
void TextAt(float x, float y, const std::string& text, bool rightInDxf = false) {
    if (rightInDxf && Dxf()) {
        DxfTextJustify = 2;
        DxfTextAlignX = x;
    } else {
        DxfTextJustify = 0;
    }
    GrCurrentX(rightInDxf && !Dxf() ? x - GrTextWidth(text) : x);
    GrCurrentY(y);
    GrPrint(text);
    DxfTextJustify = 0;
}

void FieldFlag(float x3, float y3, float y1, float y2, float a, float dir, int32_t pen) {
    const float up = y1 <= y2 ? 1.0f : -1.0f;
    GrLine(x3, y3, x3, y3 + up * 1.5f * a, pen);
    for (int i = 0; i < kFlagStrokes; ++i) {
        const float t = float(i) / float(kFlagStrokes - 1);
        const float y = y3 + up * (0.5f + t) * a;
        const float reach = 0.5f * a * (1 - std::fabs(2 * t - 1));
        GrLine(x3, y, x3 + dir * reach, y, pen);
    }
}

/// The bracket beyond a clip angle symbol's tail; with continuous angles it
/// opens towards the members that share them.
void ClipBracket(int k, float x4, float y4, float a, int32_t pen) {
    const float aa = std::fabs(a);
    const float x0 = x4 + 1.5f * a;
    const float e = (k == 1 || k == 7 || k == 8) ? 0.5f * aa : -0.5f * aa;
    bool bottom = true, side = true, top = true;
    if (Set(ContinuousClipAngles)) {
        if (k == 1 || k == 2) {
            const int upper = k == 1 ? 3 : 5;
            const bool hasUpper = Present(upper), hasLower = Present(upper + 1);
            if (hasUpper && hasLower)
                bottom = side = top = false;
            else if (hasUpper)
                top = false;
            else if (hasLower)
                bottom = false;
        } else if ((k == 7 || k == 9) && Present(k == 7 ? 1 : 2)) {
            bottom = false;
        } else if ((k == 8 || k == 10) && Present(k == 8 ? 1 : 2)) {
            top = false;
        }
    }
    if (bottom) GrLine(x0, y4 - 0.5f * aa, x0 + e, y4 - 0.5f * aa, pen);
    if (side) GrLine(x0 + e, y4 - 0.5f * aa, x0 + e, y4 + 0.5f * aa, pen);
    if (top) GrLine(x0 + e, y4 + 0.5f * aa, x0, y4 + 0.5f * aa, pen);
}

void Tail(float x4, float y4, float a, int32_t pen) {
    const float aa = std::fabs(a);
    GrLine(x4, y4, x4 + a, y4 + aa, pen);
    GrLine(x4, y4, x4 + a, y4 - aa, pen);
    GrCurrentX(x4 + a);
    GrCurrentY(y4 + aa / 2);
    if (a < 0 && Dxf()) {
        DxfTextJustify = 2;
        DxfTextAlignX = x4 + a;
    }
}

bool Skipped(int k, int s) {
    if (k <= 2 && JointConfiguration != 0) return true;
    if (k >= 7 && k <= 10 && ClipAngles[s].Position == kNoColumnConnection) return true;
    // A gusset on clip angles where its side has no beam has neither a weld
    // to the column nor a beam to be welded to.
    if (k >= 3 && k <= 6 && ClipAnglesWithoutBeam(s)) return true;
    if (k >= 11 && k <= 18 && BraceEndConnection[s] == "Bolted" && SectionType[s] != 4) return true;
    return !Shown(s) || !Present(s);
}

bool OtherSideFillet(int k, int s) {
    if (k >= 3 && k <= 6) return true;
    if (k <= 2) return PlateOrTee(ColumnConnectionType[s]);
    if (k >= 11 && k <= 18) {
        const int t = SectionType[s];
        if (t == 4) return k == 18;
        return t == 1 || t == 5 || t == 6;
    }
    return false;
}

bool OtherSideLeg(int k, int s) {
    if (!(k >= 19 || (k >= 7 && k <= 10))) return false;
    if (JointConfiguration == 1) return false;
    return Set(WeldedToColumn[s]) || PlateOrTee(ColumnConnectionType[s]);
}

/// How far the bend, the reference line and its texts of a symbol that
/// would reach past the view are drawn moved into it, the leader still
/// pointing at its weld. The symbol's points stay where they were placed and
/// dragged, so that the moves of one view never add up to the next.
struct Shift {
    float dx = 0, dy = 0;
};
Shift IntoView(const WeldSymbolEntry& e, float length, float reach) {
    const float x3 = e.Point[3].X, y3 = e.Point[3].Y;
    const float x4 = x3 + Sign(e.Point[4].X - x3) * length;
    const float left = std::min(x3, x4) - reach, right = std::max(x3, x4) + reach;
    const float top = y3 + reach, bottom = y3 - reach;
    const Inside in = InsideTheView();
    Shift s;
    if (right - left <= in.right - in.left) {
        if (right > in.right) s.dx = in.right - right;
        if (left < in.left) s.dx = in.left - left;
    }
    if (top - bottom <= in.top - in.bottom) {
        if (top > in.top) s.dy = in.top - top;
        if (bottom < in.bottom) s.dy = in.bottom - bottom;
    }
    return s;
}

void BraceWeldSymbolsBody(int k) {
    if (!ShowWelds || k < 0 || k > 24) return;
    const int32_t pen = WeldPen != 0 ? WeldPen : BoltPen;
    CurrentPen = pen;
    if (k == 0) {
        GeneralNote(pen);
        return;
    }
    WeldSymbolEntry& e = WeldSymbolTable[k];
    const int s = MemberOf(k);
    if (e.Point[1].X == 0 && e.Point[1].Y == 0) return;
    if (Skipped(k, s)) return;
    std::string lengthText;
    const std::string t = SizeText(k, s, lengthText);
    const bool flangeSymbol = k >= 19 && (ColumnConnectionType[s] == "Fabricated Tee" ||
                                          ColumnConnectionType[s] == "End Plate");
    if (ParseNumber(t) == 0 && !flangeSymbol) return;
    const float w = GrTextWidth(t), h = GrTextHeight(t);
    const float lineLength = GrTextWidth(lengthText) + 2 * h + 1.5f * w;
    // The tail, the bracket and the texts above and below the line reach
    // about two text heights past it.
    const Shift in = Framed() ? IntoView(e, lineLength, 2 * h) : Shift{};
    const float x1 = e.Point[1].X, y1 = e.Point[1].Y;
    const float x2 = e.Point[2].X + in.dx, y2 = e.Point[2].Y + in.dy;
    const float dir = Sign(e.Point[4].X - e.Point[3].X);
    e.Point[4].X = e.Point[3].X + dir * lineLength;
    const float x3 = e.Point[3].X + in.dx, y3 = e.Point[3].Y + in.dy;
    const float x4 = e.Point[4].X + in.dx, y4 = e.Point[4].Y + in.dy;
    GrLine(x1, y1, x2, y2, pen);
    GrLine(x2, y2, x3, y3, pen);
    GrLine(x3, y3, x4, y4, pen);
    // The leader's arrowhead at the weld.
    const float len = std::hypot(x2 - x1, y2 - y1);
    if (len > 0) {
        const float t0 = std::atan2(y2 - y1, x2 - x1), al = 0.75f * h;
        GrLine(x1, y1, x1 + al * std::cos(t0 - kBarb), y1 + al * std::sin(t0 - kBarb), pen);
        GrLine(x1, y1, x1 + al * std::cos(t0 + kBarb), y1 + al * std::sin(t0 + kBarb), pen);
    }
    const float a5 = GrTextHeight("5");
    const float a = x4 > x3 ? a5 : -a5, aa = a5;
    const float xv = 1.5f * w + (x4 > x3 ? x3 : x4);
    const float xf = xv + aa;
    const float textX = xv - 1.25f * w;
    // The reference line with its fillets and tail is kept clear of the
    // call-outs, as its texts are.
    ReserveText({std::min(x3, x4 + a), y3 + aa, std::max(x3, x4 + a), y3 - aa});
    const bool dxf = Dxf();
    const float belowY = dxf ? y3 - h / 2 : y3 - 0.2f;
    const float aboveY = dxf ? y3 + 2 * h : y3 + h;
    const bool dragging = Set(WeldSymbolDragging);
    const bool flare = FlareWeld(k, s);
    const auto sizeText = [&](float y) {
        if (dragging) return;
        if (dxf) {
            DxfTextJustify = 2;
            DxfTextAlignX = xv;
        }
        GrCurrentX(textX);
        GrCurrentY(y);
        GrPrint(t);
        DxfTextJustify = 0;
    };
    if (OtherSideFillet(k, s)) {
        GrLine(xv, y3, xv, y3 + aa, pen);
        GrLine(xv, y3 + aa, xf, y3, pen);
        sizeText(aboveY);
    } else if (OtherSideLeg(k, s)) {
        GrLine(xv, y3, xv, y3 + aa, pen);
        if (flare)
            GrCircle(xf + 0.25f * (xf - xv), y3, aa, pen, kPi / 2, kPi);
        else
            GrLine(xv, y3 + aa, xf, y3, pen);
        sizeText(aboveY);
    }
    GrLine(xv, y3, xv, y3 - aa, pen);
    if (flare)
        GrCircle(xf + 0.25f * (xf - xv), y3, aa, pen, kPi, 1.5f * kPi);
    else
        GrLine(xv, y3 - aa, xf, y3, pen);
    sizeText(belowY);
    if (!dragging && !lengthText.empty()) TextAt(xf, belowY, lengthText);
    if (Set(e.Flag)) FieldFlag(x3, y3, y1, y2, aa, dir != 0 ? dir : 1.0f, pen);
    const int type = SectionType[s];
    if (k <= 2 || (k >= 7 && k <= 10)) {
        const bool clips = ColumnConnectionType[s] == "Clip Angles";
        if (clips && ((k <= 2 && JointConfiguration != 2) || k >= 7))
            ClipBracket(k, x4, y4, a, pen);
        if (!(JointConfiguration == 2 && !clips)) Tail(x4, y4, a, pen);
    } else if (k >= 11 && k <= 18) {
        const bool odd = k % 2 == 1;
        const bool hss = type == 4, doubleAngle = type == 3;
        if ((odd && (hss || doubleAngle)) || (!odd && doubleAngle)) {
            Tail(x4, y4, a, pen);
            if (!dragging) {
                const std::string note =
                    hss && odd ? "TYP. 4-PLACES" : (odd ? "NS and FS" : " NS and FS");
                TextAt(x4 + a, y4 + aa / 2, note, a < 0);
            }
        }
    }
}

} // namespace weld_detail
} // namespace

void BraceWeldSymbols(int k) {
    weld_detail::BraceWeldSymbolsBody(k);
}

} // namespace brace
