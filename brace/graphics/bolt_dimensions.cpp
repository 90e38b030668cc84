// The bolt row dimensions of the support connections and W brace
// connectors, the hole legend under a call-out, and a brace's line of action.
#include "brace/graphics/dimensions.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/number_text.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace brace {

namespace {
namespace bolt_dimension_detail {

using elevation::Measure;
using elevation::PlaceDimension;
using elevation::Present;
using elevation::Px;
using elevation::Py;
using elevation::Shown;
using elevation::Sign;
using namespace annotation;

constexpr int16_t kNoColumnConnection = 4;

bool Set(int16_t f) {
    return f != 0;
}

float Bx(int i, int g) {
    return i >= 1 && i <= BoltNumberLast && g >= 1 && g <= BoltGroupLast ? BoltX[i][g] : 0;
}
float By(int i, int g) {
    return i >= 1 && i <= BoltNumberLast && g >= 1 && g <= BoltGroupLast ? BoltY[i][g] : 0;
}
int BoltNumber(int i) {
    return std::clamp(i, 1, BoltNumberLast);
}

/// " n@s=" for a row of n + 1 bolts at spacing s.
std::string SpacingText(int gaps, float spacing) {
    return " " + PlainNumberText(float(gaps)) + "@" + PlainNumberText(spacing) + "=";
}

void SetPoint(int n, float x, float y) {
    if (n < 1 || n > GeomPointLast) return;
    GeomPointX[n] = x;
    GeomPointY[n] = y;
}

/// A dimension between bolt a and bolt b of group g.
void BoltRowDimension(int n, float offset, int g, int a, int b, const std::string& prefix) {
    if (g < 1 || g > BoltGroupLast) return;
    a = BoltNumber(a), b = BoltNumber(b);
    PlaceDimension(n, offset, g, b, Bx(a, g), By(a, g), Bx(b, g), By(b, g), Measure::True, prefix);
}

bool BoltedToColumn(int m) {
    return ClipAngles[m].Position != kNoColumnConnection && JointConfiguration != 1 &&
           !Set(WeldedToColumn[m]) && !(m <= 2 && JointConfiguration == 2);
}

void SupportDimensions(int m, int n) {
    const BoltRecord& bolts = ConnectionBolts[m];
    const int rows = bolts.Rows;
    if (rows < 1 || !(LengthFactor > 0)) return;
    const bool right = m == 1 || m == 3 || m == 4;
    const float c = right ? Px(14) : -Px(22);
    const float off = Sign(Bx(1, m)) * 1.5f * c * bolts.Diameter / LengthFactor;
    const std::string prefix = rows >= 3 ? SpacingText(rows - 1, bolts.SpacingLong) : "";
    BoltRowDimension(n, off, m, 1, rows, prefix);
    // The edge distance from the flange or gusset corner to the end bolt.
    static constexpr std::array<int, 7> kLevelPoint = {0, 12, 20, 25, 30, 35, 40};
    const bool toLast = m == 1 || m == 2 || m == 4 || m == 6;
    const int bolt = BoltNumber(toLast ? rows : 1);
    const float x = Bx(1, m);
    const int p1 = 490 + 2 * (m - 1), p2 = p1 + 1;
    SetPoint(p1, x, Py(kLevelPoint[m]));
    SetPoint(p2, x, By(bolt, m));
    PlaceDimension(BoltEdgeDimension(m), off, p1, p2, x, Py(kLevelPoint[m]), x, By(bolt, m),
                   Measure::Vertical);
}

void BraceDimensions(int m, int& n) {
    const int k = m - 3;
    const float h = 9 * MemberSection[m].d;
    const auto group = [&](int g) {
        ++n;
        const BoltRecord& b = ConnectionBolts[g];
        const int rows = b.Rows;
        if (rows < 1) return;
        const float off = Sign(Bx(1, g) * By(1, g)) * h;
        BoltRowDimension(n, off, g, 1, rows, rows >= 3 ? SpacingText(rows - 1, b.SpacingLong) : "");
    };
    if (Set(ClawAnglesOn[m])) {
        group(9 + 6 * k);
        group(10 + 6 * k);
    } else {
        n += 2;
    }
    if (!Set(WebPlatesOn[m])) return;
    const int across = 7 + 6 * k;
    const BoltRecord& a = ConnectionBolts[across];
    const int inLine = BoltNumber(a.Rows);
    ++n;
    BoltRowDimension(n, -Sign(Bx(1, across) * By(1, across)) * 0.75f * GussetData[m].WpToGap,
                     across, 1, inLine, inLine > 2 ? SpacingText(inLine - 1, a.SpacingTrans) : "");
    const int along = (SectionType[m] == 4 && Set(HSSSplicePlateOn[m])) ? across : 8 + 6 * k;
    const BoltRecord& b = ConnectionBolts[along];
    ++n;
    BoltRowDimension(n, Sign(Bx(1, along) * By(1, along)) * h, along, 1, b.Rows - inLine + 1,
                     b.Count >= 3 ? SpacingText(b.Count - 1, b.SpacingLong) : "");
}

struct LegendPhrases {
    std::string_view both, secondOnly, firstOnly;
};

/// The plies with non-standard holes, by kind (beam: the clip, plate and
/// tee kinds name the beam in place of the gusset).
LegendPhrases PhrasesFor(std::string_view kind, bool beam, bool hssSplice) {
    if (kind == "Brace") return {" on Brace and Gusset", " on Brace only", " on Gusset only"};
    if (kind == "Claw")
        return {" on Gusset and Gusset Side of Angles", " on gusset side of Angles only",
                " on Gusset only"};
    if (kind == "WebPlate") {
        if (hssSplice)
            return {" on Gusset and Splice Plate", " on Splice Plate only", " on Gusset only"};
        return {" on Gusset and gusset side of Splice Plate",
                " on gusset side of Splice Plate only", " on Gusset only"};
    }
    if (kind == "Clips") return {" on Column and Angles", " on Angles only", " on Column only"};
    if (kind == "ClipsGussetSide")
        return {beam ? " on Beam and Angles" : " on Gusset and Angles", " on Angles only",
                beam ? " on Beam Only" : " on Gusset Only"};
    if (kind == "Single Plate")
        return {beam ? " on Beam and Plate" : " on Gusset and Plate", " on Plate only",
                beam ? " on Beam Only" : " on Gusset Only"};
    if (kind == "FabTee")
        return {beam ? " on Beam and Tee Stem" : " on Gusset and Tee Stem", " on Tee Stem only",
                beam ? " on Beam Only" : " on Gusset Only"};
    if (kind == "End Plate")
        return {" on Column and End Plate", " on End Plate only", " on Column only"};
    return {};
}

/// Claw and splice legends name the brace's own plies when neither gusset-side
/// ply has the holes.
std::string_view BracePlyPhrase(std::string_view kind, bool p3, bool p4) {
    if (kind == "Claw") {
        if (p3 && p4) return " on Brace and brace side of Angles";
        if (p3) return " on Brace only";
        if (p4) return " on brace side of Angles only";
    } else if (kind == "WebPlate") {
        if (p3 && p4) return " on Brace and brace side of Splice Plate";
        if (p3) return " on Brace only";
        if (p4) return " on brace side of Splice Plate only";
    }
    return {};
}

std::string_view HoleWords(const std::string& type) {
    struct Row {
        std::string_view code, words;
    };
    static constexpr std::array<Row, 5> kHoles = {{
        {"OVS ", "Oversize Round Holes"},
        {"LSLP", "Long Slotted Holes Parallel to Load Direction"},
        {"LSLN", "Long Slotted Holes Normal to Load Direction"},
        {"SSLP", "Short Slotted Holes Parallel to Load Direction"},
        {"SSLN", "Short Slotted Holes Normal to Load Direction"},
    }};
    for (const Row& r : kHoles)
        if (type == r.code) return r.words;
    return {};
}

BoltRecord* GroupOf(int m, const std::string& kind) {
    const auto at = [](int g) -> BoltRecord* {
        return g >= 0 && g <= ConnectionBoltsLast ? &ConnectionBolts[g] : nullptr;
    };
    const bool member = m >= 0 && m < MemberCount;
    if (!member) return nullptr;
    if (kind == "Brace") return &BraceBolts[m];
    if (kind == "Claw") return at(9 + 6 * (m - 3));
    if (kind == "WebPlate") return at(7 + 6 * (m - 3));
    if (kind == "Clips") return at(m);
    if (kind == "ClipsGussetSide") return at(30 + m);
    if (kind == "Single Plate") return &SinglePlateBolts[m];
    if (kind == "FabTee") return &TeeBolts[m];
    if (kind == "End Plate") return &EndPlateBolts[m];
    return nullptr;
}

void BoltSpacingDimensionsBody() {
    if (!ShowDimensions) return;
    DimensionHorizontal = DimensionVertical = 0;
    int n = 34;
    for (int m = 1; m <= 6; ++m) {
        ++n;
        if (Shown(m) && Present(m) && BoltedToColumn(m)) SupportDimensions(m, n);
        if (m > 2) {
            int inner = n;
            BraceDimensions(m, inner);
            n += 4;
        }
    }
}

void BoltLegendBody(int m, std::string& kind, float& x, float& y, float& printed) {
    printed = 0;
    if (BoltRecord* g = GroupOf(m, kind)) HeldBolt = *g;
    const bool p1 = HeldBolt.SlottedPly1 == 1, p2 = HeldBolt.SlottedPly2 == 1;
    const bool p3 = HeldBolt.SlottedPly3 == 1, p4 = HeldBolt.SlottedPly4 == 1;
    const bool hssSplice = m >= 3 && m <= 6 && SectionType[m] == 4 && Set(HSSSplicePlateOn[m]);
    const LegendPhrases ph = PhrasesFor(kind, m == 1 || m == 2, hssSplice);
    std::string_view phrase;
    if (p1 && p2)
        phrase = ph.both;
    else if (p2)
        phrase = ph.secondOnly;
    else if (p1)
        phrase = ph.firstOnly;
    else
        phrase = BracePlyPhrase(kind, p3, p4);
    const std::string_view words = HoleWords(HeldBolt.HoleType);
    kind.clear();
    if (words.empty() || phrase.empty()) return;
    const float g = GrTextHeight("G");
    y = GrGetCurrentY();
    GrCurrentX(x);
    GrCurrentY(y - g);
    GrPrint(std::string(words));
    GrCurrentX(x);
    y = GrGetCurrentY();
    GrCurrentY(y - g);
    GrPrint(std::string(phrase));
    printed = 1;
}

void DrawBraceSlopeBody(int m) {
    if (m < 3 || m > 6) return;
    GrDrawStyle(platform::kDashDotDot);
    const int p = 3 * (m - 3) + 234;
    GrLine(member[m].WorkPointX, member[m].WorkPointY, Px(p), Py(p), BoltPen);
    GrDrawStyle(platform::kSolid);
}

} // namespace bolt_dimension_detail
} // namespace

void BoltSpacingDimensions() {
    bolt_dimension_detail::BoltSpacingDimensionsBody();
}

void BoltLegend(int m, std::string& kind, float& x, float& y, float& printed) {
    bolt_dimension_detail::BoltLegendBody(m, kind, x, y, printed);
}

void DrawBraceSlope(int m) {
    bolt_dimension_detail::DrawBraceSlopeBody(m);
}

} // namespace brace
