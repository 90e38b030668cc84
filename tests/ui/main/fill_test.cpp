// Filling the main window from the model after a file is read: a girder
// joint keeps both beams' moments, a column splice shows the weaker column's
// capacities, a section the tables lost leaves its list, and every fill marks
// both sides and fits the drawing.
#include "tests/ui/main/main_window_fixture.h"

#include "model/connection_file.h"
#include "model/connection_reader.h"
#include "model/file_menu.h"
#include "records/connection_globals.h"
#include "ui/main/fill_from_model.h"

namespace {

class Fill : public MainWindowTest {
  protected:
    /// The connection saved to `name` and read back into a new connection.
    void SaveAndReopen(const std::string& name) {
        CurrentFilePath = HomePath(name);
        Save_File();
        KestrumWin_NewFile_Click();
        CurrentFilePath = HomePath(name);
        ASSERT_TRUE(KestrumWin_ReadFile());
    }
};

TEST_F(Fill, AGirderJointReopensWithEachBeamsOwnMoment) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    prompts_.AnswerMessage(platform::kAnswerNo);
    ASSERT_TRUE(ChooseConfiguration(4));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(0), "W24X76"));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(1), "W18X50"));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(2), "W16X31"));
    // A file (or batch input) may hold two moments on a girder's beams.
    LBeam.M = 600;
    RBeam.M = 1200;
    LBeam.V = 20;
    RBeam.V = 0.25f;
    SaveAndReopen("girder.ksm");
    EXPECT_EQ(main.ComponentLabel(0).Caption(), "Girder:");
    EXPECT_EQ(main.ShapeTable(1).Text(), "W18X50");
    EXPECT_EQ(main.ShapeTable(2).Text(), "W16X31");
    EXPECT_FLOAT_EQ(LBeam.M, 600);
    EXPECT_FLOAT_EQ(RBeam.M, 1200);
    EXPECT_EQ(main.MemProp(6).Text(), "50");
    EXPECT_EQ(main.MemProp(11).Text(), "100");
    EXPECT_EQ(main.MemProp(5).Text(), "20");
    EXPECT_EQ(main.MemProp(10).Text(), "1") << "the least shear";
    EXPECT_FLOAT_EQ(RBeam.V, 1);
    EXPECT_EQ(RightSideToDesign, -1);
    EXPECT_EQ(LeftSideToDesign, -1);
    // Calculate reads both moments back as they stand.
    ASSERT_TRUE(platform::Click(main.DesignConnection));
    EXPECT_FLOAT_EQ(LBeam.M, 600);
    EXPECT_FLOAT_EQ(RBeam.M, 1200);
}

TEST_F(Fill, AColumnSpliceShowsTheWeakerColumnsCapacities) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    prompts_.AnswerMessage(platform::kAnswerNo);
    ASSERT_TRUE(ChooseConfiguration(3));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(0), "W24X62"));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(1), "W24X76"));
    // W24X62, A992: d 23.7, tw 0.430, A 18.2, Zx 153; W24X76 is stronger in
    // each (23.9, 0.440, 22.4, 200). Shear 0.6 x 50 x 23.7 x 0.430 = 305.73:
    // Design Examples v15.0 G.1A, W24X62, Vn = 0.6 Fy Aw = 306 kips (Aw
    // rounded to 10.2 in^2). Fy A = 50 x 18.2 = 910; Fy Z = 50 x 153 / 12 =
    // 637.5 k-ft. After a choice the hints are whole numbers.
    EXPECT_EQ(main.MemProp(7).ToolTipText(),
              "Column Strong Axis Shear -- FYI: 0.6Fy (Aw) = 305kips");
    EXPECT_EQ(main.MemProp(5).ToolTipText(),
              "Column Axial Force (Compression) -- FYI: FyA = 910kips");
    SaveAndReopen("splice.ksm");
    EXPECT_EQ(main.MemProp(7).ToolTipText(),
              "Column Strong Axis Shear -- FYI: 0.6Fy Aw = 305.7kips");
    EXPECT_EQ(main.MemProp(5).ToolTipText(),
              "Column Axial Force (Compression) -- FYI: FyA = 910kips");
    EXPECT_EQ(main.MemProp(6).ToolTipText(), "Column Axial Force (Tension) -- FYI: FyA = 910kips");
    EXPECT_EQ(main.MemProp(8).ToolTipText(), "Column Strong Axis Moment -- FYI: Fy Z = 637.5k-ft");
    EXPECT_EQ(main.ComponentLabel(10).Alignment(), platform::kAlignRight);
    EXPECT_EQ(main.ShapeTable(0).Text(), "W24X62");
    EXPECT_EQ(main.ShapeTable(1).Text(), "W24X76");
}

TEST_F(Fill, ASectionTheTablesLostLeavesItsListAndEveryFillFitsTheDrawing) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Choose(main.ShapeTable(2), "W18X50"));
    int fits = 0;
    main.ShowAll.onClick = [&fits] { ++fits; };
    RBeam.Name = "W99X999";
    RBeam.d = 99;
    RightSideToDesign = LeftSideToDesign = 0;
    FillWindowFromModel();
    main.ShowAll.onClick = nullptr;
    EXPECT_EQ(main.ShapeTable(2).Text(), "W18X50");
    EXPECT_EQ(RBeam.Name, "W99X999");
    EXPECT_FLOAT_EQ(RBeam.d, 99);
    EXPECT_EQ(fits, 2);
    EXPECT_EQ(RightSideToDesign, -1);
    EXPECT_EQ(LeftSideToDesign, -1);
    // A FEMA-350 connection is laid out by the configuration handler.
    ConnectionTypeCode = kFema350;
    main.ConnectionType.SetListIndex(6);
    FillWindowFromModel();
    EXPECT_EQ(FemaMode, -1);
    EXPECT_EQ(main.MemProp(5).Text(), "N/A");
}

} // namespace
