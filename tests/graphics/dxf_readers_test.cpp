// A DXF file of the writer as a CAD program sees it: LibreCAD opens it and
// prints it to PDF (within a time limit, since a broken file can hang it),
// and the PDF shows the drawing. The tools must be installed: a missing one
// fails the test with the package to install.
#include "graphics/dxf_writer.h"
#include "tests/graphics/dxf_readers.h"
#include "tests/graphics/graphics_fixture.h"
#include "tests/graphics/member_sizes.h"

#include "graphics/callouts.h"
#include "graphics/dimensions.h"
#include "graphics/view_setup.h"
#include "records/dxf_setup.h"
#include "records/globals.h"

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace graphics_test {
namespace {

using dxf_readers::DrawnPixels;
using dxf_readers::EzdxfListing;
using dxf_readers::LibreCadDrawnPixels;

class DxfReaders : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Column.Name = "W14X90";
        IsBeamToColumn = -1;
        MemberColor = 0x0000FF, AttachmentColor = 0x00FF00;
        BoltWeldColor = 0xFF0000, DimensionColor = 0x808080;
        DxfSetup = DefaultDxfSetup();
        DxfSetup.Color = {1, 5, 2, 4, 6};
        // Lines, a dashed box, a filled box, circles and arcs, a text of
        // three lines, a call-out and a dimension.
        RegisterDrawer("DrawColumn", [](int16_t, const std::string&) {
            OKLine(0, 0, 60, 0, MemberColor);
            OKLine(60, 0, 60, 40, MemberColor);
            OKLine(60, 40, 0, 40, MemberColor);
            OKLine(0, 40, 0, 0, MemberColor);
            OKDrawStyle(2);
            OKLine(10, 10, 25, 30, AttachmentColor, "B");
            OKDrawStyle(0);
            OKLine(40, 10, 45, 15, BoltWeldColor, "BF");
            OKCircle(50, 30, 4, AttachmentColor, 0.0f, 6.283185f);
            OKCircle(30, 20, 6, MemberColor, 3.1415927f, 0.0f);
            OKCurrentX(5);
            OKCurrentY(38);
            OKPrint("ONE\rTWO\rTHREE");
            CalloutID = -5;
            CallOuts(25, 30, "NOTE", 35, 45, 1);
            Uzaklik(int16_t{7}, 0, -5, 60, -5, "");
        });
    }
};

TEST_F(DxfReaders, LibreCadPrintsTheFileAndThePdfShowsTheDrawing) {
    const std::string dxf = Path("joint.dxf");
    std::string failure;
    ASSERT_TRUE(WriteDxfFile(dxf, failure)) << failure;
    const long drawn = LibreCadDrawnPixels(dxf, Path(""), failure);
    ASSERT_GE(drawn, 0) << failure;
    EXPECT_GT(drawn, 200) << "the printed page shows the drawing";
}

TEST_F(DxfReaders, AnEmptyPageIsToldFromADrawnOne) {
    // The pixel count above means something: a blank image counts nothing.
    const std::string blank = Path("blank.pgm");
    std::ofstream(blank, std::ios::binary) << "P5\n4 3\n255\n" << std::string(12, '\xff');
    EXPECT_EQ(DrawnPixels(blank), 0);
    std::ofstream(Path("bad.pgm"), std::ios::binary) << "P6\n1 1\n255\n";
    EXPECT_EQ(DrawnPixels(Path("bad.pgm")), -1);
}

TEST_F(DxfReaders, EzdxfSeesEveryLineAndCircleAsTheScreenDrewThem) {
    // The same drawing on the screen first: what the recording area holds.
    ViewX1 = -10, ViewY1 = 60, ViewX2 = 80, ViewY2 = -10;
    OutputTarget = "Ekran";
    grscreen();
    DrawJoint();
    std::vector<std::array<double, 4>> screenLines;
    std::vector<std::array<double, 3>> screenCircles;
    for (const Primitive& p : Recorded(Area())) {
        if (p.kind == PrimitiveKind::Line) {
            screenLines.push_back({p.x1, p.y1, p.x2, p.y2});
        } else if (p.kind == PrimitiveKind::Box) {
            // The DXF writer sends an outline as its four edges.
            for (const auto& e : {std::array<double, 4>{p.x1, p.y1, p.x2, p.y1},
                                  std::array<double, 4>{p.x2, p.y1, p.x2, p.y2},
                                  std::array<double, 4>{p.x2, p.y2, p.x1, p.y2},
                                  std::array<double, 4>{p.x1, p.y2, p.x1, p.y1}})
                screenLines.push_back(e);
        } else if (p.kind == PrimitiveKind::Circle) {
            screenCircles.push_back({p.x1, p.y1, p.radius});
        }
    }
    const std::string dxf = Path("same.dxf");
    std::string failure;
    ASSERT_TRUE(WriteDxfFile(dxf, failure)) << failure;
    const std::string listing = EzdxfListing(dxf, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    std::istringstream lines(listing);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "audit 0 0");
    std::vector<std::array<double, 4>> dxfLines;
    std::vector<std::array<double, 3>> dxfCircles;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, layer;
        fields >> kind >> layer;
        if (kind == "LINE") {
            std::array<double, 4> v{};
            for (double& x : v)
                fields >> x;
            dxfLines.push_back(v);
        } else if (kind == "CIRCLE" || kind == "ARC") {
            std::array<double, 3> v{};
            for (double& x : v)
                fields >> x;
            dxfCircles.push_back(v);
        }
    }
    // The file holds seven significant digits of each number.
    const auto near = [](double a, double b) {
        return std::fabs(a - b) <= 1e-6 + 5e-7 * std::fabs(b);
    };
    ASSERT_EQ(dxfLines.size(), screenLines.size());
    for (size_t i = 0; i < dxfLines.size(); ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_TRUE(near(dxfLines[i][j], screenLines[i][j]))
                << "line " << i << ": " << dxfLines[i][j] << " " << screenLines[i][j];
    ASSERT_EQ(dxfCircles.size(), screenCircles.size());
    for (size_t i = 0; i < dxfCircles.size(); ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(near(dxfCircles[i][j], screenCircles[i][j]))
                << "circle " << i << ": " << dxfCircles[i][j] << " " << screenCircles[i][j];
}

using DxfOfAJoint = GraphicsTest;

TEST_F(DxfOfAJoint, EzdxfAuditsABeamOnAColumnWithoutAFault) {
    // The member drawers themselves: break arcs, fillets, call-outs, notes.
    BeamOnColumnFlange();
    DxfSetup = DefaultDxfSetup();
    DxfSetup.Color = {1, 5, 2, 4, 6};
    ViewX1 = -40, ViewY1 = 100, ViewX2 = 140, ViewY2 = -50;
    const std::string dxf = Path("joint.dxf");
    std::string failure;
    ASSERT_TRUE(WriteDxfFile(dxf, failure)) << failure;
    const std::string listing = EzdxfListing(dxf, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    std::istringstream lines(listing);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "audit 0 0") << listing;
    std::map<std::string, int> kinds;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, layer;
        fields >> kind >> layer;
        ++kinds[kind];
        EXPECT_TRUE(layer == "0" || layer.rfind("KSM", 0) == 0) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
    EXPECT_GT(kinds["LINE"], 40);
    EXPECT_GT(kinds["ARC"], 4) << "the break lines";
    EXPECT_GE(kinds["TEXT"], 2) << "the member names";
}

} // namespace
} // namespace graphics_test
