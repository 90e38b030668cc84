// The "Seismic or Non-Seismic Design?" frame of a started program: the two
// choices set up the member panel and the commands, "CLOSE" ends the choice
// and opens the seismic design dialog for a seismic joint with sections.
#include "tests/ui/seismic/seismic_fixture.h"

namespace {

class SeismicChooser : public SeismicTest {};

TEST_F(SeismicChooser, SeismicInUsUnitsSetsUpTheSeismicPath) {
    Joint("W14X132", "W24X76");
    KestrumWinForm& main = KestrumWin();
    EXPECT_EQ(RBeam.Material, "A992");
    ASSERT_TRUE(platform::Click(main.SeismicNonSeismic(0)));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SeismicMode, -1);
    EXPECT_FALSE(main.DesignConnection.Visible());
    EXPECT_FALSE(main.SeismicNonSeismic(1).Enabled());
    EXPECT_TRUE(main.SelectSectionsLabel.Visible());
    EXPECT_EQ(main.SelectSectionsLabel.Caption(),
              "Select Column and Beam sections and Materials now. Then Click Close");
    for (int16_t box : {5, 6, 7, 10, 11, 12}) {
        EXPECT_EQ(main.MemProp(box).Text(), "N/A") << box;
        EXPECT_FALSE(main.MemProp(box).Enabled()) << box;
    }
    EXPECT_TRUE(main.MemProp(2).Enabled());
    EXPECT_TRUE(main.MemProp(13).Enabled());
    EXPECT_EQ(main.ConnectionType.ListIndex(), 1);
    EXPECT_EQ(ConnectionTypeCode, kBeamToColumnFlange);
    EXPECT_FALSE(main.selconoptions(0).Visible());
    EXPECT_FALSE(main.selconoptions(1).Visible());
    EXPECT_TRUE(main.selconoptions(2).Visible());
    EXPECT_FALSE(main.selconoptions(2).Enabled());
    // The sections stay as chosen.
    EXPECT_EQ(Column.Name, "W14X132");
    EXPECT_EQ(RBeam.Name, "W24X76");
    EXPECT_TRUE(SeismicDesign2005().SeismicSelectionsDone.Enabled());
}

TEST_F(SeismicChooser, SeismicInMetricUnitsIsANoticeAndGoesOn) {
    Joint("W360X196", "W610X113", "", 1);
    ASSERT_TRUE(platform::Click(KestrumWin().SeismicNonSeismic(0)));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Prequalified Seismic Design Procedures have been developed\r"
                             "for U.S. Steel Sections in Imperial and equivalent metric unit "
                             "Sections.");
    EXPECT_EQ(SeismicMode, -1);
    EXPECT_EQ(KestrumWin().MemProp(10).Text(), "N/A");
    EXPECT_TRUE(KestrumWin().SeismicNonSeismic(0).Value());
}

TEST_F(SeismicChooser, NonSeismicCloseHidesTheFrameForGood) {
    Joint("W14X132", "W24X76");
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(main.SeismicOrNonSeismicSelection.Visible());
    ASSERT_TRUE(platform::Click(main.SeismicNonSeismic(1)));
    EXPECT_FALSE(main.SeismicNonSeismic(0).Enabled());
    EXPECT_TRUE(main.DesignConnection.Visible());
    EXPECT_TRUE(main.selconoptions(0).Visible());
    EXPECT_FALSE(main.selconoptions(2).Visible());
    ASSERT_TRUE(platform::Click(main.CloseSeismicNonSeismicSelection));
    EXPECT_FALSE(main.SeismicOrNonSeismicSelection.Visible());
    EXPECT_EQ(SeismicChoiceClosed, -1);
    EXPECT_EQ(SeismicMode, 0);
    EXPECT_EQ(SeismicShows(), 0);
    EXPECT_FALSE(SeismicDesign2005().Shown());
    // A side button later does not bring the question back.
    ASSERT_TRUE(platform::Click(main.selconoptions(0)));
    EXPECT_FALSE(main.SeismicOrNonSeismicSelection.Visible());
}

TEST_F(SeismicChooser, SeismicCloseOpensTheDialogOnceWithTheBeamsBoxes) {
    Joint("W14X132", "W24X76");
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Click(main.SeismicNonSeismic(0)));
    int scripts = 0;
    bool leftOpen = true, rightOpen = false;
    platform::Headless().QueueModal("SeismicDesign2005", [&](platform::Form&) {
        ++scripts;
        SeismicDesign2005Form& d = SeismicDesign2005();
        leftOpen =
            d.BeamLength(1).Enabled() || d.GravityLoads(0).Enabled() || d.GravityLoads(1).Enabled();
        rightOpen =
            d.BeamLength(0).Enabled() && d.GravityLoads(2).Enabled() && d.GravityLoads(3).Enabled();
        // The input factors are set by the activation.
        EXPECT_EQ(SpanInputFactor, 12.0f);
        EXPECT_EQ(LoadInputFactor, 1.0f);
        d.Hide();
    });
    ASSERT_TRUE(platform::Click(main.CloseSeismicNonSeismicSelection));
    EXPECT_EQ(scripts, 1);
    EXPECT_EQ(SeismicShows(), 1);
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(rightOpen);
    EXPECT_FALSE(main.SeismicOrNonSeismicSelection.Visible());
    EXPECT_EQ(SeismicChoiceClosed, -1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SeismicChooser, SeismicCloseWithoutAColumnAsksForSections) {
    Joint("", "W24X76");
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Click(main.SeismicNonSeismic(0)));
    ASSERT_TRUE(platform::Click(main.CloseSeismicNonSeismicSelection));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "You have to select Column and Beam Sections.");
    EXPECT_TRUE(main.SeismicOrNonSeismicSelection.Visible());
    EXPECT_EQ(SeismicShows(), 0);
    // With the column chosen, CLOSE goes on.
    ASSERT_TRUE(platform::Choose(main.ShapeTable(0), "W14X132"));
    ASSERT_TRUE(platform::Click(main.CloseSeismicNonSeismicSelection));
    EXPECT_EQ(SeismicShows(), 1);
}

} // namespace
