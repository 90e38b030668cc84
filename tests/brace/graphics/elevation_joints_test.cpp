// Whole joints drawn by the redraw: every part of the elevation on the
// drawing area, and the same drawing as a DXF file that two CAD readers open.
#include "brace/graphics/dxf_output.h"
#include "brace/graphics/redesign.h"
#include "elevation_fixture.h"
#include "elevation_joints.h"
#include "records/dxf_setup.h"
#include "tests/graphics/dxf_readers.h"

#include <cmath>
#include <map>
#include <sstream>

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

} // namespace
} // namespace brace_graphics_test
