// The load boxes: what each box puts into the records in US and metric
// units, the minimum beam shear, the girder and beam splice rules, the panel
// zone shear refresh, the sides a box marks, Enter, and boxes that hold no
// number.
#include "tests/ui/main/main_window_fixture.h"

#include "kernel/design_sides.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/main_window_globals.h"
#include "ui/main/panel_loads.h"

#include <cmath>

namespace {

class PanelLoads : public MainWindowTest {
  protected:
    /// The configuration `entry` with sections on the members that matter.
    void Joint(int16_t entry, const char* column, const char* left, const char* right) {
        KestrumWinForm& main = KestrumWin();
        prompts_.AnswerMessage(platform::kAnswerNo);
        ASSERT_TRUE(platform::Choose(main.ConnectionType, entry));
        prompts_.Clear();
        const int16_t leftList = entry == 5 ? 0 : 1;
        const int16_t rightList = entry == 5 ? 1 : 2;
        const std::pair<const char*, int16_t> sections[] = {
            {column, entry == 0 ? 3 : 0}, {left, leftList}, {right, rightList}};
        for (const auto& [name, list] : sections) {
            if (!name) continue;
            ASSERT_TRUE(platform::Choose(main.ShapeTable(list), name)) << name;
        }
    }

    /// Types into box `row` and moves the focus on, as a person would.
    static void TypeLoad(int16_t row, const std::string& text) {
        KestrumWinForm& main = KestrumWin();
        if (text.empty()) {
            // Emptied: selected and deleted.
            ASSERT_TRUE(platform::Focus(main.MemProp(row)));
            main.MemProp(row).SetText("");
        } else {
            ASSERT_TRUE(platform::Type(main.MemProp(row), text)) << row;
        }
        ASSERT_TRUE(platform::Focus(main.resim));
    }
};

TEST_F(PanelLoads, BoxesFillTheRecordsWithUnitsAndSigns) {
    StartProgram(2);
    Joint(1, "W14X90", "W18X50", "W18X50");
    const struct {
        int16_t row;
        const char* text;
        float* field;
        float expected;
    } cases[] = {
        {11, "120", &RBeam.M, 1440}, // k-ft typed, k-in held
        {10, "-25", &RBeam.V, 25},   // beam loads by their size
        {12, "-8", &RBeam.p, 8},
        {2, "-12", &Column.V, -12}, // column loads keep their sign
        {13, "-30", &Column.p, -30},
        {5, "", &LBeam.V, 1}, // read as the least shear of a beam with a section
        {6, "7.5", &LBeam.M, 90},
    };
    for (const auto& c : cases) {
        TypeLoad(c.row, c.text);
        EXPECT_FLOAT_EQ(*c.field, c.expected) << c.row << " " << c.text;
    }
    // The emptied box stays empty, for Calculate to refuse: it is no shear.
    EXPECT_EQ(KestrumWin().MemProp(5).Text(), "");
    // A zero moment takes the moment carrier; a side without any shear
    // carrier gets clip angles.
    LMomentCode = 2;
    LShearCode = -1;
    TypeLoad(6, "0");
    EXPECT_EQ(LMomentCode, 0);
    EXPECT_EQ(LShearCode, 0);
    EXPECT_EQ(LMomentType, "None");
    EXPECT_EQ(LBeam.MomentKind, "None");
    // Without a section no least shear.
    ASSERT_TRUE(platform::Choose(KestrumWin().ShapeTable(1), 0));
    KestrumWin().MemProp(5).SetEnabled(true);
    TypeLoad(5, "");
    EXPECT_FLOAT_EQ(LBeam.V, 0);
}

TEST_F(PanelLoads, MetricBoxesHoldNewtonsAndNewtonMillimetres) {
    StartProgram(1);
    Joint(1, "W360X110", "W460X74", "W460X74");
    TypeLoad(11, "150");
    EXPECT_FLOAT_EQ(RBeam.M, 1.5e8f);
    TypeLoad(10, "0.5");
    EXPECT_FLOAT_EQ(RBeam.V, 500) << "0.5 kN is 500 N, above the least 1 N";
    TypeLoad(5, "0.0004");
    EXPECT_FLOAT_EQ(LBeam.V, 1000);
    EXPECT_EQ(KestrumWin().MemProp(5).Text(), "1");
}

TEST_F(PanelLoads, GirderAndBeamSpliceRules) {
    StartProgram(2);
    Joint(4, "W24X76", "W18X50", "W18X50");
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Type(main.MemProp(6), "80"));
    const int before = designs_;
    ASSERT_TRUE(platform::PressKey(main.MemProp(6), platform::kKeyReturn));
    EXPECT_EQ(main.MemProp(11).Text(), "80");
    EXPECT_FLOAT_EQ(LBeam.M, 960);
    EXPECT_FLOAT_EQ(RBeam.M, 960);
    EXPECT_EQ(designs_, before + 2) << "Enter calculates";
    // One beam only: no moment at all.
    ASSERT_TRUE(platform::Choose(main.ShapeTable(1), 0));
    ASSERT_TRUE(platform::PressKey(main.MemProp(11), platform::kKeyReturn));
    EXPECT_EQ(main.MemProp(6).Text(), "");
    EXPECT_EQ(main.MemProp(11).Text(), "");
    EXPECT_FLOAT_EQ(RBeam.M, 0);
    EXPECT_FLOAT_EQ(LBeam.M, 0);

    Joint(5, nullptr, "W21X44", "W21X44");
    TypeLoad(5, "-10");
    TypeLoad(6, "30");
    TypeLoad(7, "-40");
    EXPECT_FLOAT_EQ(Beam.M, -480) << "the splice moment keeps its sign";
    for (const MemberData* beam : {&RBeam, &LBeam}) {
        EXPECT_FLOAT_EQ(beam->p, 10);
        EXPECT_FLOAT_EQ(beam->V, 30);
        EXPECT_FLOAT_EQ(beam->M, -480);
    }
}

TEST_F(PanelLoads, AChangedBeamMomentRefreshesThePanelZoneShear) {
    StartProgram(2);
    Joint(1, "W14X90", "W18X50", "W18X50");
    TypeLoad(2, "30");
    TypeLoad(6, "40");
    RMomentCode = LMomentCode = 1;
    RBeam.MomentKind = LBeam.MomentKind = "Direct Welding";
    // One moment typed anew reworks the flange forces and, from them, the
    // panel zone shear: Puf = M / (d - tf) of each beam (M in kip-in.), V 30.
    const float dm = RBeam.d - RBeam.tf;
    const struct {
        const char* level;
        const char* moment;
        float shear;
    } cases[] = {
        // W18X50 dm = 18.0 - 0.57 = 17.43: (600 + 480) / 17.43 = 61.96; - 30
        {"Low", "50", 31.96f},
        // (720 + 480) / 17.43 = 68.85; 0.8 x 68.85 - 30 with two beams
        {"High", "60", 25.08f},
    };
    for (const auto& c : cases) {
        SeismicLoading = c.level;
        TypeLoad(11, c.moment);
        const float sum = PufLeft + PufRight;
        EXPECT_GT(sum, 0) << c.level;
        EXPECT_NEAR(sum, (std::fabs(RBeam.M) + std::fabs(LBeam.M)) / dm, 0.01f) << c.level;
        EXPECT_NEAR(ColumnWebShear, c.shear, 0.01f) << c.level;
        EXPECT_EQ(MoreAttachments().DBlPlProp(DoublerPlateField::ColumnWebShear).Text(),
                  PlainNumberText(ColumnWebShear));
    }
    // The user's own value stands.
    OverrideColumnWebShear = -1;
    ColumnWebShear = 222;
    TypeLoad(11, "90");
    EXPECT_FLOAT_EQ(ColumnWebShear, 222);
    // An unchanged moment reworks nothing.
    OverrideColumnWebShear = 0;
    TypeLoad(11, "90");
    EXPECT_FLOAT_EQ(ColumnWebShear, 222);
}

TEST_F(PanelLoads, BoxesMarkTheirSideAndHssAxialRowsFollowTheMoment) {
    StartProgram(2);
    Joint(1, "W14X90", "W18X50", "W18X50");
    KestrumWinForm& main = KestrumWin();
    const struct {
        int16_t row;
        int16_t right;
        int16_t left;
    } cases[] = {{2, -1, -1}, {6, 0, -1}, {12, -1, 0}, {7, 0, -1}};
    for (const auto& c : cases) {
        RightSideActive = LeftSideActive = 7;
        ASSERT_TRUE(platform::Type(main.MemProp(c.row), "5"));
        EXPECT_EQ(RightSideActive, c.right) << c.row;
        EXPECT_EQ(LeftSideActive, c.left) << c.row;
    }
    SeismicMode = -1;
    RightSideActive = LeftSideActive = 7;
    ASSERT_TRUE(platform::Type(main.MemProp(10), "9"));
    EXPECT_EQ(RightSideActive, 7) << "seismic design marks no side";
    SeismicMode = 0;

    Joint(0, "HSS12X12X1/2", "W18X50", "W18X50");
    EXPECT_FALSE(main.MemProp(12).Visible());
    ASSERT_TRUE(platform::Type(main.MemProp(11), "100"));
    EXPECT_TRUE(main.MemProp(12).Visible());
    EXPECT_TRUE(main.ComponentLabel(12).Visible());
    ASSERT_TRUE(platform::Type(main.MemProp(11), "0"));
    EXPECT_FALSE(main.MemProp(12).Visible());
    ASSERT_TRUE(platform::Click(main.MemProp(11)));
    EXPECT_EQ(LastMemberBox, 11);
}

// A beam shear is designed by its size and never below 1 kip, without a
// word: the panel's own rules for a number typed with a sign or as 0. The
// box keeps a sign as typed; a 0 shows the 1 the beam is designed for.
TEST_F(PanelLoads, ANegativeOrZeroBeamShearIsDesignedByThePanelsRules) {
    StartProgram(2);
    Joint(1, "W14X90", "W18X50", "W18X50");
    KestrumWinForm& main = KestrumWin();
    std::vector<float> designed;
    DesignHook = [&designed] { designed.push_back(RBeam.V); };
    const struct {
        const char* typed;
        float V;
        const char* shown;
    } cases[] = {{"-60", 60, "-60"}, {"0", 1, "1"}, {"-0.4", 1, "1"}};
    for (const auto& c : cases) {
        designed.clear();
        prompts_.Clear();
        ASSERT_TRUE(platform::Type(main.MemProp(10), c.typed));
        ASSERT_TRUE(platform::Click(main.DesignConnection));
        ASSERT_EQ(designed.size(), 2u) << c.typed;
        EXPECT_FLOAT_EQ(designed[0], c.V) << c.typed;
        EXPECT_FLOAT_EQ(designed[1], c.V) << c.typed;
        EXPECT_EQ(main.MemProp(10).Text(), c.shown) << c.typed;
        EXPECT_TRUE(Messages().empty()) << c.typed;
    }
}

TEST_F(PanelLoads, ABoxThatHoldsNoNumberStopsCalculateAndNamesItsRow) {
    StartProgram(2);
    Joint(1, "W14X90", "W18X50", "W18X50");
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Type(main.MemProp(10), "forty"));
    const int before = designs_;
    ASSERT_TRUE(platform::Click(main.DesignConnection));
    EXPECT_EQ(designs_, before);
    EXPECT_EQ(Messages().back(),
              "The load \"forty\" in the row R-Beam Vu (kips) = is not a number. "
              "Type a number there; nothing was designed.");
    ASSERT_TRUE(platform::PressKey(main.MemProp(10), platform::kKeyReturn));
    EXPECT_EQ(designs_, before);
    // Numbers in their usual forms all read, up to the largest load either way.
    for (const char* text : {"49.6", " -3", ".5", "12kips", "100000", "-1E5"}) {
        main.MemProp(10).SetText(text);
        EXPECT_FALSE(UnreadableLoadBox()) << text;
    }
    // An emptied shear box is no shear, and a load past the largest one no
    // joint carries: each is refused by name as typed, nothing designed.
    const std::string noNumber = " is not a number. Type a number there; nothing was designed.";
    const std::string tooLarge = " is larger than 100000, more than any rolled section "
                                 "carries. Type a smaller load there; nothing was designed.";
    // A comma read as a decimal point makes "1,500" 1.5 kips: a thousand
    // times too small for a thousands separator, so it is no number here.
    const std::string comma = " holds a comma. Type the number with a point for its decimals "
                              "and no thousands separator; nothing was designed.";
    const struct {
        const char* text;
        const std::string& why;
    } refused[] = {{"", noNumber},          {"  ", noNumber},   {"1e30", tooLarge},
                   {"-100000.5", tooLarge}, {"1E39", tooLarge}, {"1,500", comma},
                   {"2,5", comma},          {",5", comma}};
    for (const auto& r : refused) {
        main.MemProp(10).SetText(r.text);
        ASSERT_TRUE(platform::Click(main.DesignConnection));
        EXPECT_EQ(designs_, before) << r.text;
        EXPECT_EQ(Messages().back(),
                  "The load \"" + std::string(r.text) + "\" in the row R-Beam Vu (kips) =" + r.why)
            << r.text;
        EXPECT_EQ(main.MemProp(10).Text(), r.text);
    }
    main.MemProp(10).SetText("40");
    // A disabled box is not read, so it is not checked either.
    ASSERT_TRUE(platform::Choose(main.ShapeTable(1), 0));
    // The box of a side without a beam holds no least shear: empty, it is 0.
    main.MemProp(5).SetEnabled(true);
    main.MemProp(5).SetText("");
    EXPECT_FALSE(UnreadableLoadBox());
    main.MemProp(5).SetText("n/a");
    main.MemProp(5).SetEnabled(false);
    EXPECT_FALSE(UnreadableLoadBox());
    // FEMA-350 reads nothing: "N/A" is fine.
    prompts_.AnswerMessage(platform::kAnswerNo);
    ASSERT_TRUE(ChooseConfiguration(6));
    ASSERT_EQ(main.MemProp(10).Text(), "N/A");
    ASSERT_TRUE(platform::Click(main.DesignConnection));
    EXPECT_GT(designs_, before);
}

} // namespace
