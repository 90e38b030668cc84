// The "Steel Shapes" dialog driven headless: a table shape shown, a user
// shape added to the file, the table and the lists, and read back at the
// next start.
#include "tests/model/connection_fixture.h"

#include "platform/forms/driver.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (int16_t box : {0, 2, 3, 4, 5, 6, 7, 12, 13, 14, 8, 10, 11, 1, 9})
        texts.push_back(Utilities().ShapeProps(box).Text());
    return texts;
}

void TypeShape(const std::vector<std::string>& values) {
    const int16_t order[] = {0, 2, 3, 4, 5, 6, 7, 12, 13, 14, 8, 10, 11};
    for (std::size_t i = 0; i < values.size(); ++i)
        Utilities().ShapeProps(order[i]).SetText(values[i]);
}

} // namespace

class UserShapesTest : public ConnectionTest {
  protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        LoadTables("LRFD", "US");
    }
};

TEST_F(UserShapesTest, ATableShapeIsShownAsTheDatabaseGivesIt) {
    KestrumWin_SteelShapes_Click();
    UtilitiesForm& f = Utilities();
    EXPECT_TRUE(f.Shown());
    const int16_t at = f.ShapeTable.FindItem("W14X90");
    ASSERT_GT(at, 0);
    f.ShapeTable.SetListIndex(at);
    // AISC shapes database v16.0: A, d, tw, bf, tf, kdes, kdet, k1, T, WGi, Sx, Zx.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"W14X90", "26.5", "14", "0.44", "14.5", "0.71", "1.31", "2",
                                        "1.4375", "10", "5.5", "143", "157", "", ""}));
    f.ShapeTable.SetListIndex(0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                    "0", "0", "0", "", ""}));
    ASSERT_TRUE(platform::Click(f.DBCommand(0)));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(15, ""));
    ASSERT_TRUE(platform::Click(f.DBCommand(2)));
    EXPECT_FALSE(f.Shown());
    EXPECT_FALSE(platform::IsOpen(10));
}

TEST_F(UserShapesTest, AnAddedShapeJoinsTheTableTheListsAndTheFile) {
    KestrumWin_SteelShapes_Click();
    const int16_t before = nIShapes;
    TypeShape({"W14X999", "10", "14", "0.44", "14.5", "0.71", "1.31", "2", "1.4375", "10", "5.5",
               "143", "157"});
    ASSERT_TRUE(platform::Click(Utilities().DBCommand(1)));
    ASSERT_TRUE(platform::Click(Utilities().DBCommand(2)));
    EXPECT_EQ(nIShapes, before + 1);
    EXPECT_EQ(IShapes[static_cast<std::size_t>(nIShapes)].Name, "W14X999");
    EXPECT_FLOAT_EQ(NewShape.Sx, 143);
    for (int16_t box = 0; box <= 2; ++box)
        EXPECT_EQ(KestrumWin().ShapeTable(box).List(KestrumWin().ShapeTable(box).ListCount() - 1),
                  "W14X999");
    EXPECT_EQ(Utilities().ShapeTable.List(Utilities().ShapeTable.ListCount() - 1), "W14X999");
    EXPECT_EQ(platform::ReadTextLines(HomePath("User I-Shapes.txt")),
              (std::vector<std::string>{"\"W14X999\"", "10,14,0.44,14.5",
                                        "0.71,1.31,2,1.4375,10,5.5,143,157"}));
    // The next start with the user shapes ticked reads it and cuts its tee.
    TickShapeSets({0, 2});
    LoadShapeTables();
    EXPECT_EQ(IShapes[static_cast<std::size_t>(nIShapes)].Name, "W14X999");
    bool tee = false;
    for (int16_t i = 1; i <= nTees; ++i)
        tee = tee || Tees[static_cast<std::size_t>(i)].Name == "WT7X499.5";
    EXPECT_TRUE(tee);
}

TEST_F(UserShapesTest, AShapeWithoutAProperNameIsRefused) {
    KestrumWin_SteelShapes_Click();
    const int16_t before = nIShapes;
    for (const char* name : {"", "   ", "W14\"X90"}) {
        prompts_.Clear();
        TypeShape({name, "10"});
        ASSERT_TRUE(platform::Click(Utilities().DBCommand(1)));
        EXPECT_EQ(prompts_.Messages().size(), 1u) << name;
    }
    // A value with a comma ("26,5" in. read as 26.5 or 265) adds no shape.
    prompts_.Clear();
    TypeShape({"W14X999", "10", "26,5"});
    ASSERT_TRUE(platform::Click(Utilities().DBCommand(1)));
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0].rfind("The value \"26,5\" of Depth (in.) holds a comma.", 0),
              0u)
        << prompts_.Messages()[0];
    ASSERT_TRUE(platform::Click(Utilities().DBCommand(2)));
    EXPECT_EQ(nIShapes, before);
    EXPECT_EQ(Bytes(HomePath("User I-Shapes.txt")), "");
}

TEST_F(UserShapesTest, MetricShapesGoToTheOneLineFileInSiUnits) {
    LoadTables("LRFD", "Metric");
    KestrumWin_SteelShapes_Click();
    // Section moduli are typed in 10^3 mm^3 and held in mm^3.
    TypeShape({"W360X999", "6000", "350", "11", "370", "18", "30", "40", "25", "290", "140", "1500",
               "1700"});
    ASSERT_TRUE(platform::Click(Utilities().DBCommand(1)));
    ASSERT_TRUE(platform::Click(Utilities().DBCommand(2)));
    EXPECT_FLOAT_EQ(NewShape.Sx, 1.5e6f);
    EXPECT_FLOAT_EQ(NewShape.Zx, 1.7e6f);
    // "name" A d tw bf tf r g S Z, r = kdes - tf, S and Z in cm^3.
    EXPECT_EQ(platform::ReadTextLines(HomePath("User Metric I-Shapes.txt")),
              (std::vector<std::string>{"\"W360X999\" 6000 350 11 370 18 12 140 1500 1700"}));
    // The non-US loader reads it back with the same section moduli.
    ReadNonUSIShapeFile(HomePath("User Metric I-Shapes.txt"));
    const ShapeData& read = IShapes[static_cast<std::size_t>(nIShapes)];
    EXPECT_EQ(read.Name, "W360X999");
    EXPECT_FLOAT_EQ(read.Sx, 1.5e6f);
    EXPECT_FLOAT_EQ(read.k_Design, 30);
    // Shown again in the units typed.
    Utilities().ShapeTable.SetListIndex(Utilities().ShapeTable.ListCount() - 1);
    EXPECT_EQ(Utilities().ShapeProps(10).Text(), "1500");
}

#ifdef KESTRUM_WITH_QT
#include "platform/qt/form_image.h"

#include <filesystem>

TEST_F(UserShapesTest, TheDialogRendersOffscreen) {
    UtilitiesForm& f = Utilities();
    f.ShapeTable.SetListIndex(f.ShapeTable.FindItem("W14X90"));
    const std::string path = std::string(KESTRUM_TEST_BINARY_DIR) + "/steel_shapes.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveFormImage(f, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // The forms are headless again afterwards.
    EXPECT_FALSE(f.Shown());
    KestrumWin_SteelShapes_Click();
    EXPECT_TRUE(f.Shown());
}
#endif
