// Calculate and the connection details buttons: the two design passes with
// the panel read before each, the pointer on every way out, the FEMA-350
// passes through the frame, and what each details button opens.
#include "tests/ui/main/main_window_fixture.h"

#include "kernel/design_sides.h"
#include "platform/forms/screen.h"
#include "records/connection_globals.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/main/calculate.h"

#include <stdexcept>

namespace {

class Calculate : public MainWindowTest {
  protected:
    void BeamsOnAColumn() {
        KestrumWinForm& main = KestrumWin();
        ASSERT_TRUE(platform::Choose(main.ShapeTable(0), "W14X90"));
        ASSERT_TRUE(platform::Choose(main.ShapeTable(1), "W18X50"));
        ASSERT_TRUE(platform::Choose(main.ShapeTable(2), "W18X50"));
    }
};

TEST_F(Calculate, ReadsThePanelBeforeEachOfTwoDesignsUnderTheHourglass) {
    StartProgram(2);
    BeamsOnAColumn();
    KestrumWinForm& main = KestrumWin();
    // Typed, never left: Calculate still takes it.
    ASSERT_TRUE(platform::Type(main.MemProp(10), "49.6"));
    std::vector<float> shears;
    std::vector<int16_t> pointers;
    std::vector<int16_t> sides;
    RightSideToDesign = LeftSideToDesign = -1;
    DesignHook = [&] {
        shears.push_back(RBeam.V);
        pointers.push_back(platform::MousePointer());
        sides.push_back(static_cast<int16_t>(RightSideActive + LeftSideActive));
        // The design rewrites a box; the second pass reads it again.
        KestrumWin().MemProp(10).SetText("50");
        RightSideActive = LeftSideActive = 0;
    };
    ASSERT_TRUE(platform::Click(main.DesignConnection));
    EXPECT_EQ(shears, (std::vector<float>{49.6f, 50.0f}));
    EXPECT_EQ(pointers,
              (std::vector<int16_t>{platform::kHourglassPointer, platform::kHourglassPointer}));
    EXPECT_EQ(sides, (std::vector<int16_t>{-2, -2})) << "the sides flagged for design, each pass";
    EXPECT_EQ(platform::MousePointer(), platform::kDefaultPointer);
}

TEST_F(Calculate, APointerIsNotLeftBusyWhenTheDesignThrows) {
    StartProgram(2);
    BeamsOnAColumn();
    DesignHook = [] { throw std::runtime_error("no table"); };
    ASSERT_TRUE(platform::Click(KestrumWin().DesignConnection));
    EXPECT_EQ(platform::MousePointer(), platform::kDefaultPointer);
    EXPECT_EQ(Messages().back(), "The command could not be completed: no table");
}

TEST_F(Calculate, FemaSidesWithABeamAreLoadedIntoTheFrameAndClosedRightFirst) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    prompts_.AnswerMessage(platform::kAnswerNo);
    ASSERT_TRUE(ChooseConfiguration(6));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(0), "W14X90"));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(2), "W24X76"));
    // The right side's record, in inches, kips per inch and kips.
    RFema.TypeIndex = 8;
    RFema.TypeCode = "DST";
    RFema.L = 360;
    RFema.H = 144;
    RFema.Wg = 0.1f;
    RFema.Pg = 10;
    RFema.Lp = 120;
    RFema.Shf = 5;
    RFema.Sh = 5;
    RFema.Framing = "SMF";
    RFemaWebBolts.Diameter = 0.875f;
    RBeam.EndOffset = 0.75f;
    RBeam.Lh = 0;
    // The seismic choices must not turn Calculate into the seismic dialog.
    SeismicMode = -1;
    RGreaterThan3 = -1;
    std::vector<std::string> closed;
    main.CloseFemaFrame.onClick = [&](int16_t index) {
        closed.push_back(std::to_string(index) + (RightSideActive ? " right " : " left ") +
                         Fema.TypeCode + " " + main.FemaParameterValues(0).Text());
    };
    ASSERT_TRUE(platform::Click(main.DesignConnection));
    main.CloseFemaFrame.onClick = nullptr;
    EXPECT_EQ(closed, std::vector<std::string>{"0 right DST 30"}) << "no left beam, no left pass";
    EXPECT_TRUE(platform::Headless().ModalShows().size() == 1) << "only the start-up dialog";
    EXPECT_FALSE(main.FEMAframe.Visible());
    // The frame as the right side left it, in feet and kips per foot.
    const char* const typed[] = {"30", "12", "1.2", "10", "10"};
    for (int16_t i = 0; i < 5; ++i)
        EXPECT_EQ(main.FemaParameterValues(i).Text(), typed[i]) << i;
    EXPECT_EQ(main.FemaParameterValues(7).Text(), "5");
    EXPECT_TRUE(main.FemaFraming(1).Enabled()) << "a double split tee is designed in SMF";
    EXPECT_EQ(main.BeamData(BeamField::TopCopeLength).Text(), ".75");
    EXPECT_EQ(main.BeamData(BeamField::TopCopeDepth).Text(), "1.5")
        << "0 takes the standard edge distance";
    EXPECT_EQ(main.BeamData(BeamField::TopToFirstWebBolt).Text(), "5.5");
    EXPECT_EQ(main.Sh_Shf.Value(), platform::kChecked);
    EXPECT_EQ(Fema.PlateMaterial, "A36");
    EXPECT_EQ(main.FemaMaterial.Text(), "A36");
    EXPECT_FLOAT_EQ(CurrentBolt.Diameter, 0.875f) << "only the web group has a diameter";
}

TEST_F(Calculate, TheLeftFemaSideTakesTheGradeAndElectrodeDefaultsToo) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    prompts_.AnswerMessage(platform::kAnswerNo);
    ASSERT_TRUE(ChooseConfiguration(6));
    main.FemaMaterial.SetListIndex(2);
    Fema.PlateMaterial.clear();
    ElectrodeName.clear();
    int16_t left = 1;
    KestrumWin_selconoptions_Click(left);
    EXPECT_TRUE(main.FEMAframe.Visible());
    EXPECT_EQ(LeftSideActive, -1);
    EXPECT_EQ(main.FemaMaterial.Text(), "A36");
    EXPECT_EQ(ElectrodeName, "E70XX");
    EXPECT_EQ(main.FemaWelds.Text(), "E70XX");
}

TEST_F(Calculate, EachDetailsButtonOpensItsSide) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    platform::HeadlessHost& host = platform::Headless();
    host.onModal = [](platform::Form& f) { f.Hide(); };
    const struct {
        int16_t entry;
        int16_t button;
        int16_t right;
        int16_t left;
        const char* caption;
        bool beamDetails;
    } cases[] = {
        {1, 0, -1, 0, "Connection Options for Right Side", true},
        {1, 1, 0, -1, "Connection Options for Left Side", true},
        {0, 0, -1, 0, "Connection Options for Right Side", true},
        {4, 1, 0, -1, "Connection Options for Left Side", false},
        {5, 0, -1, 0, "Connection Options for Right Side", false},
    };
    for (const auto& c : cases) {
        prompts_.AnswerMessage(platform::kAnswerNo);
        main.ConnectionType.SetListIndex(c.entry);
        ConnectionOptionsPending = 0;
        const size_t shows = host.ModalShows().size();
        int16_t index = c.button;
        KestrumWin_selconoptions_Click(index);
        ASSERT_EQ(host.ModalShows().size(), shows + 1);
        EXPECT_EQ(host.ModalShows().back(), "ConnectionOptions");
        EXPECT_EQ(RightSideActive, c.right) << c.entry << " " << c.button;
        EXPECT_EQ(LeftSideActive, c.left);
        EXPECT_EQ(ConnectionOptions().Caption(), c.caption);
        EXPECT_EQ(ConnectionOptionsPending, -1);
        EXPECT_EQ(ConnectionOptions().MemberAndAttachmentDetails(1).Enabled(), c.beamDetails);
    }
    // A column splice's button empties the splice boxes first and marks no side.
    prompts_.AnswerMessage(platform::kAnswerNo);
    main.ConnectionType.SetListIndex(3);
    Attachments().ColumnSpliceProps(42).SetText("7");
    int16_t splice = 0;
    KestrumWin_selconoptions_Click(splice);
    EXPECT_EQ(Attachments().ColumnSpliceProps(42).Text(), "");
    EXPECT_EQ(RightSideActive, 0);
    EXPECT_EQ(LeftSideActive, 0);
    // "Seismic Design" under seismic design with R > 3 opens only the seismic dialog.
    SeismicMode = -1;
    RGreaterThan3 = -1;
    int16_t seismic = 2;
    KestrumWin_selconoptions_Click(seismic);
    EXPECT_EQ(host.ModalShows().back(), "SeismicDesign2005");
    EXPECT_EQ(seismic, 2);
    // With R <= 3 it is the right side's button.
    RGreaterThan3 = 0;
    prompts_.AnswerMessage(platform::kAnswerNo);
    main.ConnectionType.SetListIndex(1);
    KestrumWin_selconoptions_Click(seismic);
    EXPECT_EQ(seismic, 0);
    EXPECT_EQ(host.ModalShows().back(), "ConnectionOptions");
    EXPECT_EQ(RightSideActive, -1);
    // Outside seismic design the chooser comes back until it was closed.
    SeismicMode = 0;
    main.SeismicOrNonSeismicSelection.SetVisible(false);
    main.selconoptions(2).SetVisible(true);
    int16_t right = 0;
    KestrumWin_selconoptions_Click(right);
    EXPECT_TRUE(main.SeismicOrNonSeismicSelection.Visible());
    EXPECT_FALSE(main.selconoptions(2).Visible());
    SeismicChoiceClosed = -1;
    main.SeismicOrNonSeismicSelection.SetVisible(false);
    KestrumWin_selconoptions_Click(right);
    EXPECT_FALSE(main.SeismicOrNonSeismicSelection.Visible());
}

} // namespace
