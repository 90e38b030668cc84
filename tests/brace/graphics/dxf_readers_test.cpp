// A brace drawing's DXF file as two CAD readers see it: ezdxf audits it
// without a fault and finds every entity on the set-up's layers, also when
// the layers are renamed, and LibreCAD prints it on a page that shows it.
#include "brace/graphics/dxf_output.h"

#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/view_scale.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace_graphics_fixture.h"
#include "records/dxf_setup.h"
#include "tests/graphics/dxf_readers.h"

#include <map>
#include <sstream>

namespace brace_graphics_test {
namespace {

using namespace brace;

class BraceDxfReaders : public BraceGraphicsTest {
  protected:
    void SetUp() override {
        BraceGraphicsTest::SetUp();
        DxfSetup.Color = {1, 5, 2, 4, 7};
        MemberPen = 1, AttachmentPen = 5, DimensionPen = CalloutPen = 2;
        BoltPen = WeldPen = 4;
        DxfExtMinX = -10, DxfExtMaxX = 80, DxfExtMinY = -10, DxfExtMaxY = 60;
        // A column, a dashed gusset, a filled weld, bolts, an arc and texts.
        RedesignAndDrawHook = [] {
            GrLine(0, -10, 0, 60, MemberPen);
            GrLine(14, -10, 14, 60, MemberPen);
            GrLine(14, 10, 60, 10, MemberPen, "B");
            GrDrawStyle(2);
            GrLine(14, 20, 40, 50, AttachmentPen, "B");
            GrDrawStyle(0);
            GrLine(14, 20, 15, 40, WeldPen, "BF");
            for (int i = 0; i < 3; ++i)
                GrCircle(20 + 6.0f * i, 30, 0.5f, BoltPen, 0, -2 * Pi);
            GrCircle(30, 5, 3, MemberPen, 0, Pi / 2);
            GrCurrentX(20);
            GrCurrentY(55);
            GrPrint("W14X90");
            GrCurrentX(40);
            GrCurrentY(-5);
            GrPrint("HSS6X6X1/2");
        };
    }
    void TearDown() override {
        RedesignAndDrawHook = nullptr;
        BraceGraphicsTest::TearDown();
    }
    std::string Write(const std::string& name) {
        platform::Open(kDxfChannel, Path(name), platform::OpenMode::Output);
        WriteDxfFile();
        return Path(name);
    }
};

TEST_F(BraceDxfReaders, EzdxfAuditsTheDrawingOnItsLayers) {
    struct Case {
        std::array<std::string, 5> layers;
    };
    const Case cases[] = {{{"K0", "K1", "K2", "K3", "K4"}},
                          {{"Steel", "Plates", "Notes", "Bolts-Welds", "Text"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers[0]);
        DxfSetup.Layer = c.layers;
        std::string failure;
        const std::string listing = dxf_readers::EzdxfListing(Write(c.layers[0] + ".dxf"), failure);
        ASSERT_TRUE(failure.empty()) << failure;
        std::istringstream lines(listing);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "audit 0 0") << listing;
        std::map<std::string, int> kinds;
        std::map<std::string, int> onLayer;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string kind, layer;
            fields >> kind >> layer;
            ++kinds[kind];
            ++onLayer[layer];
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        }
        EXPECT_EQ(kinds["CIRCLE"], 3);
        EXPECT_EQ(kinds["ARC"], 1);
        EXPECT_EQ(kinds["SOLID"], 1);
        EXPECT_EQ(kinds["TEXT"], 2);
        EXPECT_GT(kinds["LINE"], 10) << "the dashes are lines of their own";
        EXPECT_GT(onLayer[c.layers[0]], 0) << "members";
        EXPECT_GT(onLayer[c.layers[1]], 0) << "attachments";
        EXPECT_EQ(onLayer[c.layers[3]], 4) << "bolts and the weld";
    }
}

TEST_F(BraceDxfReaders, LibreCadPrintsAPageThatShowsTheDrawing) {
    DxfSetup.Layer = {"K0", "K1", "K2", "K3", "K4"};
    std::string failure;
    const long drawn = dxf_readers::LibreCadDrawnPixels(Write("joint.dxf"), Path(""), failure);
    ASSERT_GE(drawn, 0) << failure;
    EXPECT_GT(drawn, 200);
}

} // namespace
} // namespace brace_graphics_test
