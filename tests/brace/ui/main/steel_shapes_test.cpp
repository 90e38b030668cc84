// The Steel Shapes editor: showing, clearing and adding I-shapes, and
// converting a user file of the older layout.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/records/section_tables.h"
#include "brace/ui/main/steel_shapes.h"
#include "platform/files/channels.h"
#include "windows/utilities.h"

#include <fstream>
#include <sstream>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class SteelShapesTest : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        LoadTables();
        platform::Close(10);
        platform::Open(10, BraceUserIShapeFilePath(), platform::OpenMode::Append);
    }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Box(int16_t k, const std::string& text) { Utilities().ShapeProps(k).SetText(text); }
    static std::string BoxText(int16_t k) { return Utilities().ShapeProps(k).Text(); }
};

TEST_F(SteelShapesTest, ChoosingAShapeShowsTheEntryAfterItsPositionAsStored) {
    ASSERT_GT(IShapeCount, 1);
    UtilitiesForm& f = Utilities();
    Box(1, "group");
    Box(9, "g2");
    f.ShapeTable.SetListIndex(0);
    const SectionRecord& first = IShapeTable[1];
    EXPECT_EQ(BoxText(0), first.Name);
    EXPECT_EQ(BoxText(3), platform::ShortestNumberText(first.d));
    EXPECT_EQ(BoxText(11), platform::ShortestNumberText(first.Zx));
    EXPECT_EQ(BoxText(14), platform::ShortestNumberText(first.T));
    EXPECT_EQ(BoxText(1), "");
    EXPECT_EQ(BoxText(9), "");
    // Clear keeps the three detailing values.
    Utilities_DBCommand_Click(0);
    for (int16_t k = 0; k <= 11; ++k)
        EXPECT_EQ(BoxText(k), "") << k;
    EXPECT_EQ(BoxText(12), platform::ShortestNumberText(first.k_Detailing));
    EXPECT_EQ(BoxText(13), platform::ShortestNumberText(first.k1));
    EXPECT_EQ(BoxText(14), platform::ShortestNumberText(first.T));
}

TEST_F(SteelShapesTest, AddStoresListsAndAppendsTheShapeInThreeLines) {
    WriteText(BraceUserIShapeFilePath(), "");
    platform::Close(10);
    platform::Open(10, BraceUserIShapeFilePath(), platform::OpenMode::Append);
    const int16_t before = IShapeCount;
    const char* values[15] = {" w99x999 ", "7", "10", "14", "0.3", "8",    "0.5", "1",
                              "5.5",       "9", "17", "20", "1.1", "0.65", "12"};
    for (int16_t k = 0; k < 15; ++k)
        Box(k, values[k]);
    Utilities_DBCommand_Click(1);
    ASSERT_EQ(IShapeCount, before + 1);
    const SectionRecord& added = IShapeTable[static_cast<std::size_t>(IShapeCount)];
    EXPECT_EQ(added.Name, "W99X999");
    EXPECT_EQ(added.Group, 0);
    EXPECT_FLOAT_EQ(added.g2, 0);
    EXPECT_FLOAT_EQ(added.A, 10);
    EXPECT_FLOAT_EQ(added.Gage, 5.5f);
    EXPECT_FLOAT_EQ(added.Zx, 20);
    EXPECT_EQ(SectionsTable[static_cast<std::size_t>(IShapeCount)], added);
    KesBraceForm& main = KesBrace();
    EXPECT_EQ(main.ListOfAllShapes(0).List(main.ListOfAllShapes(0).ListCount() - 1), "W99X999");
    EXPECT_EQ(main.Sections.List(main.Sections.ListCount() - 1), "W99X999");
    EXPECT_EQ(Utilities().ShapeTable.List(Utilities().ShapeTable.ListCount() - 1), "W99X999");
    EXPECT_EQ(ReadAll(BraceUserIShapeFilePath()),
              "\"W99X999\"\r\n10,14,0.3,8\r\n0.5,1,1.1,0.65,12,5.5,17,20\r\n");
    // A quote in the name would break the file: refused, nothing written.
    Box(0, "W\"1");
    Utilities_DBCommand_Click(1);
    EXPECT_EQ(IShapeCount, before + 1);
    EXPECT_TRUE(Said("A shape name may not hold a double quote."));
    // A value with a comma ("0,3" read as 0.3 or 3) adds no shape.
    Box(0, "W99X998");
    Box(4, "0,3");
    Utilities_DBCommand_Click(1);
    EXPECT_EQ(IShapeCount, before + 1);
    EXPECT_TRUE(Said("The value \"0,3\" of Web Thickness, tw ( in.) holds a comma."));
    Box(4, "0.3");
}

TEST_F(SteelShapesTest, AnOldEntryIsConvertedAndTheOldFileKept) {
    platform::Close(10);
    const std::string old = "\"W14X99\",10,14,0.3,8,0.5,1,5.5,17,19\r\n";
    WriteText(BraceUserIShapeFilePath(), old);
    Utilities_DBCommand_Click(4);
    EXPECT_EQ(ReadAll(BraceUserIShapeFilePath()),
              "\"W14X99\",10,14,0.3,8\r\n0.5,1,1,0.65,12,5.5,17,0\r\n");
    EXPECT_EQ(ReadAll(UserFile("User I-ShapesOld.txt")), old);
    EXPECT_FALSE(platform::FileExists(UserFile("User I-ShapesNew.txt")));
    EXPECT_TRUE(Said("User-Shape file has been converted."));
    EXPECT_TRUE(Said("You need to review the converted values of k-Design"));
    // An Add afterwards reopens the user file.
    Box(0, "W1X1");
    Utilities_DBCommand_Click(1);
    EXPECT_NE(ReadAll(BraceUserIShapeFilePath()).find("\"W1X1\""), std::string::npos);
}

TEST_F(SteelShapesTest, AFileThatCannotBeConvertedIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::string file;
        bool oldExists;
        const char* message;
    };
    const Case cases[] = {
        {"current layout", "\"W99X999\"\r\n10,14,0.3,8\r\n0.5,1,1,0.65,12,5.5,17,20\r\n", false,
         "It seems like this file has been converted already."},
        {"ends inside an entry", "\"W14X99\",10,14,0.3\r\n", false, "ends inside an entry"},
        {"old copy in the way", "\"W14X99\",10,14,0.3,8,0.5,1,5.5,17,19\r\n", true,
         "User I-ShapesOld.txt exists already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Close(10);
        prompts_.Clear();
        WriteText(BraceUserIShapeFilePath(), c.file);
        std::filesystem::remove(UserFile("User I-ShapesOld.txt"));
        if (c.oldExists) WriteText(UserFile("User I-ShapesOld.txt"), "kept");
        Utilities_DBCommand_Click(4);
        EXPECT_TRUE(Said(c.message));
        EXPECT_EQ(ReadAll(BraceUserIShapeFilePath()), c.file);
        EXPECT_EQ(platform::FileExists(UserFile("User I-ShapesOld.txt")), c.oldExists);
        EXPECT_FALSE(Said("has been converted."));
    }
}

TEST_F(SteelShapesTest, TheMenuOpensTheEditorWithItsConvertButton) {
    platform::Close(10);
    UtilitiesForm& f = Utilities();
    bool shownWithButton = false;
    windows::AttachCodeBehind<UtilitiesForm>([&](UtilitiesForm& u) {
        u.onActivate = [&] {
            shownWithButton = u.ConvertOldShapes.Visible() && platform::IsOpen(10);
            Utilities_DBCommand_Click(2);
        };
    });
    KesBrace_SteelShapes_Click();
    EXPECT_TRUE(shownWithButton);
    EXPECT_FALSE(platform::IsOpen(10));
    EXPECT_FALSE(f.Shown());
}

} // namespace
