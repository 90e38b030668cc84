// Whole joints drawn by the redraw: every part of the elevation on the
// drawing area, and the same drawing as a DXF file that two CAD readers open.
#include "brace/graphics/dxf_output.h"
#include "brace/graphics/redesign.h"
#include "brace/records/annotations.h"
#include "brace/records/geometry_points.h"
#include "elevation_fixture.h"
#include "elevation_joints.h"
#include "records/dxf_setup.h"
#include "tests/graphics/dxf_readers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace brace_graphics_test {
namespace {

using namespace brace;

class ElevationJoints : public ElevationTest {
  protected:
    static void Draw() {
        RedrawFlag = true;
        RedesignFlag = false;
        RedesignAndDraw();
    }
    static void ExpectAllFinite() {
        for (const Primitive& p : Recorded(Area()))
            ASSERT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                        std::isfinite(p.y2) && std::isfinite(p.radius))
                << p.text;
    }
    std::string WriteDxf(const std::string& name) {
        DxfSetup.Color = {1, 2, 3, 4, 7};
        DxfSetup.Layer = {"Members", "Plates", "Notes", "Bolts", "Text"};
        platform::Open(kDxfChannel, Path(name), platform::OpenMode::Output);
        RedrawFlag = true;
        RedesignFlag = false;
        WriteDxfFile();
        return Path(name);
    }
    static void ExpectReadersOpen(const std::string& dxf, const std::string& folder) {
        std::string failure;
        const std::string listing = dxf_readers::EzdxfListing(dxf, failure);
        ASSERT_TRUE(failure.empty()) << failure;
        std::istringstream lines(listing);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "audit 0 0") << listing.substr(0, 2000);
        std::map<std::string, int> kinds;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            ++kinds[kind];
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        }
        EXPECT_GT(kinds["LINE"], 100);
        EXPECT_GT(kinds["TEXT"], 10);
        EXPECT_GE(kinds["CIRCLE"], 1) << "the work point marks";
        EXPECT_GE(kinds["ARC"], 4) << "the break lines";
        const long drawn = dxf_readers::LibreCadDrawnPixels(dxf, folder, failure);
        ASSERT_GE(drawn, 0) << failure;
        EXPECT_GT(drawn, 200);
    }
};

// A beam-column joint of four W braces drawn whole: members, call-outs of
// the beams and braces, work points, welds and the bolt rows.
TEST_F(ElevationJoints, FourWBracesBeamColumnJoint) {
    elevation_joints::FourWBraceJoint();
    Draw();
    ExpectAllFinite();
    EXPECT_EQ(TextsContaining(" W18X50 - A992 End Offset: 0.5 in.").size(), 2u);
    EXPECT_EQ(TextsContaining(" W8X31 - A992 Slope:   12/12").size(), 4u);
    EXPECT_EQ(TextsContaining("WP").size(), 4u);
    EXPECT_EQ(TextsContaining("All Welds Are E70XX").size(), 1u);
    EXPECT_EQ(TextsContaining(" 3@3=9\"").size(), 2u + 4u) << "beams and brace clip angles";
    EXPECT_EQ(TextsContaining(" 2 L4X4X3/8 X").size(), 4u + 4u) << "clip and claw angles";
    EXPECT_TRUE(TextsContaining("K-BRACE").empty());
    int bolts = 0;
    for (const Primitive& p : Circles())
        if (Near(p.radius, 0.375f)) ++bolts;
    EXPECT_EQ(bolts, 2 * 4 + 4 * 4) << "beam single plates and claw angles in view";
    ExpectReadersOpen(WriteDxf("four_braces.dxf"), Path(""));
}

/// A printed text's box; `owner` is the call-out it belongs to, or -1.
struct TextBox {
    std::string text;
    std::size_t order;
    int owner;
    float left, top, right, bottom;
};

bool Same(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

/// The texts of the drawing, each call-out's lines found by where its first
/// line stands: at its leader's end, above or beside its text end.
std::vector<TextBox> TextBoxes(const platform::Surface& area) {
    std::vector<TextBox> boxes;
    const float h = std::fabs(area.TextHeight("5"));
    std::size_t order = 0;
    for (const Primitive& p : Recorded(area)) {
        if (p.kind != PrimitiveKind::Text || p.text.empty()) continue;
        const float w = area.TextWidth(p.text);
        boxes.push_back({p.text, order++, -1, p.x1, p.y1, p.x1 + w, p.y1 - h});
    }
    for (int n = 0; n <= CalloutLast; ++n) {
        const AnnotationPoint& p3 = CalloutTable[n].Point[3];
        if (p3.X == 0 && p3.Y == 0) continue;
        const TextBox* first = nullptr;
        for (const TextBox& b : boxes)
            if (b.owner < 0 && Same(b.top, p3.Y + h / 2) &&
                (Same(b.left, p3.X) || Same(b.right, p3.X)))
                first = &b;
        if (!first) continue;
        const float left = first->left, top = first->top;
        for (TextBox& b : boxes)
            if (b.owner < 0 && Same(b.left, left) && b.top <= top + 1e-3f && b.top >= top - 12 * h)
                b.owner = n;
    }
    return boxes;
}

// Every call-out of a crowded joint is read on its own: no text of one lies
// over a text of another or over a text printed before the call-outs (the
// work points' and the dimensions') or the general weld note printed after
// them at the column top, and every call-out text lies inside the view. (Lines of one call-out
// stand a tenth of a text height into each other, as their layout has them.)
TEST_F(ElevationJoints, FourWBraceCallOutsKeepClearOfOtherTextsAndInsideTheView) {
    elevation_joints::FourWBraceJoint();
    // The drawing area of the main window on a 1600 x 1000 screen.
    Area().SetDeviceSize(1344 * 15, 981 * 15);
    // The view the joint was laid out in, and one it barely fits.
    for (const float half : {80.0f, 55.0f}) {
        SCOPED_TRACE(half);
        ViewLeft = -half, ViewRight = half, ViewTop = half, ViewBottom = -half;
        Draw();
        const std::vector<TextBox> boxes = TextBoxes(Area());
        std::size_t firstCallout = boxes.size();
        int callouts = 0;
        for (const TextBox& b : boxes)
            if (b.owner >= 0) firstCallout = std::min(firstCallout, b.order), ++callouts;
        ASSERT_GT(callouts, 20);
        const float h = std::fabs(Area().TextHeight("5"));
        for (const TextBox& a : boxes) {
            if (a.owner < 0) continue;
            constexpr float e = 1e-3f;
            EXPECT_TRUE(a.left >= ViewLeft - e && a.right <= ViewRight + e &&
                        a.top <= ViewTop + e && a.bottom >= ViewBottom - e)
                << a.text << " at " << a.left << ", " << a.top << " to " << a.right << ", "
                << a.bottom << " in " << ViewLeft << " " << ViewTop << " " << ViewRight << " "
                << ViewBottom;
            for (const TextBox& b : boxes) {
                const bool note = b.text.rfind("All Welds Are", 0) == 0;
                const bool other =
                    b.owner >= 0 ? b.owner != a.owner : b.order < firstCallout || note;
                if (!other) continue;
                const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const float down = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
                EXPECT_FALSE(across > 0 && down > 0.25f * h)
                    << "\"" << a.text << "\" over \"" << b.text << "\"";
            }
        }
    }
}

// The general weld note, printed after the call-outs, keeps its place: a
// call-out that would lie under it moves clear.
TEST_F(ElevationJoints, CallOutKeepsClearOfTheWeldNotePrintedAfterIt) {
    elevation_joints::FourWBraceJoint();
    Area().SetDeviceSize(1344 * 15, 981 * 15);
    Draw();
    const std::vector<TextBox> before = TextBoxes(Area());
    const auto column = std::find_if(before.begin(), before.end(), [](const TextBox& b) {
        return b.owner == annotation::MemberCallout(0);
    });
    ASSERT_NE(column, before.end());
    // The user dragged the note onto the column's call-out.
    WeldSymbolEntry& note = WeldSymbolTable[0];
    note.Point[1].X = column->left;
    note.Point[2].X = column->left + 10;
    note.Point[1].DragY = column->top - GeomPointY[5] - std::fabs(Area().TextHeight("A"));
    Draw();
    const float h = std::fabs(Area().TextHeight("5"));
    const std::vector<TextBox> boxes = TextBoxes(Area());
    const auto drawn = std::find_if(boxes.begin(), boxes.end(), [](const TextBox& b) {
        return b.text.rfind("All Welds Are", 0) == 0;
    });
    ASSERT_NE(drawn, boxes.end());
    EXPECT_FLOAT_EQ(drawn->top, column->top);
    for (const TextBox& b : boxes) {
        if (b.owner < 0) continue;
        const float across = std::min(drawn->right, b.right) - std::max(drawn->left, b.left);
        const float down = std::min(drawn->top, b.top) - std::max(drawn->bottom, b.bottom);
        EXPECT_FALSE(across > 0 && down > 0.25f * h) << b.text;
    }
}

// A weld symbol, drawn after the call-outs, keeps the place it was given: a
// call-out whose lines it would lie on moves clear of its reference line
// and its texts.
TEST_F(ElevationJoints, CallOutKeepsClearOfAWeldSymbolDrawnAfterIt) {
    elevation_joints::FourWBraceJoint();
    Area().SetDeviceSize(1344 * 15, 981 * 15);
    Draw();
    const int n = annotation::GussetCallout(3);
    const AnnotationPoint target = CalloutTable[n].Point[3];
    ASSERT_FALSE(target.X == 0 && target.Y == 0);
    // The user dragged the symbol of brace 3's gusset-to-beam weld onto the
    // gusset's call-out.
    WeldSymbolEntry& weld = WeldSymbolTable[3];
    ASSERT_FALSE(weld.Point[1].X == 0 && weld.Point[1].Y == 0);
    for (int p = 2; p <= 4; ++p) {
        weld.Point[p].X = target.X + (p == 4 ? 10.0f : 1.0f);
        weld.Point[p].Y = target.Y;
    }
    Draw();
    const float h = std::fabs(Area().TextHeight("5"));
    const float x3 = weld.Point[3].X, x4 = weld.Point[4].X, y3 = weld.Point[3].Y;
    const std::vector<TextBox> boxes = TextBoxes(Area());
    std::vector<TextBox> symbol, callout;
    for (const TextBox& b : boxes) {
        if (b.owner == n) callout.push_back(b);
        if (b.owner < 0 && b.left >= x3 - h && b.right <= x4 + 2 * h && b.top <= y3 + 2 * h &&
            b.bottom >= y3 - 2 * h)
            symbol.push_back(b);
    }
    ASSERT_FALSE(callout.empty());
    ASSERT_FALSE(symbol.empty()) << "the weld size";
    // The reference line with its fillets reaches a text height each side.
    symbol.push_back({"reference line", 0, -1, x3, y3 + h, x4, y3 - h});
    for (const TextBox& a : callout)
        for (const TextBox& b : symbol) {
            const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const float down = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            EXPECT_FALSE(across > 0 && down > 0.25f * h)
                << "\"" << a.text << "\" over \"" << b.text << "\"";
        }
}

// A V brace joint: the beam runs through the joint and keeps its section on
// both sides, yet it is one member and is called out once.
TEST_F(ElevationJoints, VBraceBeamIsCalledOutOnce) {
    elevation_joints::FourWBraceJoint();
    JointConfiguration = 1;
    BraceJointGeometry();
    Draw();
    ExpectAllFinite();
    EXPECT_EQ(TextsContaining(" W18X50 - A992").size(), 1u);
    EXPECT_EQ(TextsContaining(" W8X31 - A992 Slope:").size(), 4u);
    for (const TextBox& b : TextBoxes(Area()))
        EXPECT_NE(b.text.find_first_not_of(' '), std::string::npos) << "a blank text";
}

// A column base: the column on its plate with the plate's call-out and note,
// no beams, the braces' gussets clipped at the plate.
TEST_F(ElevationJoints, ColumnBase) {
    elevation_joints::ColumnBaseJoint();
    Draw();
    ExpectAllFinite();
    EXPECT_EQ(TextsContaining(" Base Plate: ").size(), 1u);
    EXPECT_EQ(TextsContaining("beyond the scope of Kestrum Brace.)").size(), 1u);
    EXPECT_EQ(TextsContaining(" W8X31 - A992").size(), 2u);
    EXPECT_TRUE(TextsContaining("W18X50").empty());
    ExpectReadersOpen(WriteDxf("column_base.dxf"), Path(""));
}

// A column base whose column turns its web out of plane: the flange tips
// stand straight on the plate up to the break, at the flange width apart.
TEST_F(ElevationJoints, ColumnBaseOutOfPlaneStandsOnItsFlangeTips) {
    elevation_joints::ColumnBaseJoint();
    member[0].WebOrientation = platform::Variant{std::string("Out of Plane")};
    BraceJointGeometry();
    Draw();
    const float tip = MemberSection[0].BF / 2;
    // Each face runs up to the break at the column's top (y(8), or y(5)
    // less the break's offset): it must come up from the plate on its tip.
    int faces[2] = {0, 0};
    for (const Primitive& p : Lines()) {
        const bool upFirst = p.y1 > p.y2;
        const float xTop = upFirst ? p.x1 : p.x2, yTop = upFirst ? p.y1 : p.y2;
        const float xLow = upFirst ? p.x2 : p.x1, yLow = upFirst ? p.y2 : p.y1;
        if (yTop < Y(8) - 5 || yLow > Y(8) - 5) continue;
        for (int side = 0; side < 2; ++side) {
            if (!Near(xTop, side ? tip : -tip)) continue;
            ++faces[side];
            EXPECT_NEAR(xLow, xTop, 1e-3f) << "the face leans down to " << xLow << ", " << yLow;
            EXPECT_LT(yLow, 1.0f) << "the face stops short of the plate";
        }
    }
    EXPECT_EQ(faces[0], 1);
    EXPECT_EQ(faces[1], 1);
}

} // namespace
} // namespace brace_graphics_test
