// A fixture for the elevation drawing tests: a recording drawing area, pens
// that tell the parts apart, and readers that find a line, the dashes of a
// hidden line, an arc or a text among what was drawn.
#pragma once

#include "brace/graphics/elevation.h"
#include "brace/kernel/globals.h"
#include "brace/records/geometry_points.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/units.h"
#include "brace_graphics_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace brace_graphics_test {

// Gives each test an empty recording canvas and fixed values in the brace globals, then answers
// questions about what was drawn. A test places its points in the global geometry arrays and
// draws; the readers filter the canvas's primitives by kind at the moment they are called. The
// line matchers build on those lists and compare coordinates within small tolerances, so they must
// run after the drawing and before the canvas is replaced.
inline constexpr int32_t kMemberPen = 1, kAttachmentPen = 2, kBoltPen = 3, kDimensionPen = 4,
                         kWeldPen = 5, kCalloutPen = 6;

class ElevationTest : public BraceGraphicsTest {
  protected:
    void SetUp() override {
        // The base setup goes first so that the canvas and globals set below have the last word.
        BraceGraphicsTest::SetUp();
        Area().SetCanvas(std::make_unique<platform::RecordingCanvas>());
        Area().SetFontSize(10);
        brace::OutputDevice = "Ekran";
        brace::LengthFactor = 1;
        brace::FiveInchN = 5;
        brace::FourInchN = 4;
        brace::ElasticModulus = 29000;
        brace::MemberPen = kMemberPen;
        brace::AttachmentPen = kAttachmentPen;
        brace::BoltPen = kBoltPen;
        brace::DimensionPen = kDimensionPen;
        brace::WeldPen = kWeldPen;
        brace::CalloutPen = kCalloutPen;
        brace::LengthUnit = " in.";
        brace::ShowUpperRight = brace::ShowLowerRight = brace::ShowUpperLeft =
            brace::ShowLowerLeft = true;
    }

    // Writes straight into the shared arrays with no bounds check, so n must be a valid point
    // index.
    static void Point(int n, float x, float y) {
        brace::GeomPointX[n] = x;
        brace::GeomPointY[n] = y;
    }
    static float X(int n) { return brace::GeomPointX[n]; }
    static float Y(int n) { return brace::GeomPointY[n]; }

    static std::vector<Primitive> Lines() { return OfKind(Area(), PrimitiveKind::Line); }
    static std::vector<Primitive> Texts() { return OfKind(Area(), PrimitiveKind::Text); }
    static std::vector<Primitive> Circles() { return OfKind(Area(), PrimitiveKind::Circle); }
    static std::vector<Primitive> Boxes(PrimitiveKind kind = PrimitiveKind::Box) {
        return OfKind(Area(), kind);
    }
    // Swaps in an empty canvas but leaves points, pens and the other globals alone, so a test can
    // draw again from the same state.
    static void Clear() { Area().SetCanvas(std::make_unique<platform::RecordingCanvas>()); }

    static bool Near(float a, float b, float tol = 1e-3f) { return std::fabs(a - b) <= tol; }

    /// Whole solid lines from (x1, y1) to (x2, y2), either way round.
    static int SolidLines(float x1, float y1, float x2, float y2) {
        int n = 0;
        for (const Primitive& p : Lines()) {
            // Both ends must match in a single primitive, so a line drawn in pieces counts as
            // none.
            const bool fwd = Near(p.x1, x1) && Near(p.y1, y1) && Near(p.x2, x2) && Near(p.y2, y2);
            const bool back = Near(p.x1, x2) && Near(p.y1, y2) && Near(p.x2, x1) && Near(p.y2, y1);
            if (fwd || back) ++n;
        }
        return n;
    }
    static int SolidLines(int a, int b) { return SolidLines(X(a), Y(a), X(b), Y(b)); }

    /// Dashes shorter than the segment that lie on it: a hidden line.
    static int Dashes(float x1, float y1, float x2, float y2) {
        const float L = std::hypot(x2 - x1, y2 - y1);
        // A zero-length segment has no direction, and the divisions by L below would fail.
        if (L == 0) return 0;
        const auto on = [&](float x, float y) {
            // Cross product over L is the distance from the segment's line, and t the fraction
            // along it. For (0,0) to (10,0), the point (3,0.5) gives 5 / 10 = 0.5 and t = 0.3:
            // within the ends but too far off.
            const float cross = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
            const float t = ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / (L * L);
            return std::fabs(cross) / L < 1e-3f && t > -1e-4f && t < 1 + 1e-4f;
        };
        int n = 0;
        // The 0.99 limit keeps out the full solid line, which also lies on the segment: with L =
        // 10, only pieces under 9.9 count.
        for (const Primitive& p : Lines())
            if (on(p.x1, p.y1) && on(p.x2, p.y2) &&
                std::hypot(p.x2 - p.x1, p.y2 - p.y1) < 0.99f * L)
                ++n;
        return n;
    }
    static int Dashes(int a, int b) { return Dashes(X(a), Y(a), X(b), Y(b)); }

    // Matches s anywhere in the text, case-sensitively.
    static std::vector<Primitive> TextsContaining(const std::string& s) {
        std::vector<Primitive> found;
        for (const Primitive& p : Texts())
            if (p.text.find(s) != std::string::npos) found.push_back(p);
        return found;
    }
};

} // namespace brace_graphics_test
