// Two beams at one joint as a new user types them: two W18X50 spliced with
// 40 kips and 150 kip-ft, or two W18X50 with 40 kips and 150 kip-ft on a
// W24X68 girder; the connection options of one side (a splice: its halves
// share them) or of each beam confirmed; then the report through the main
// window's Report. Whichever side was opened, the splice designs and reports
// the flange plates of both halves, and every beam's web plate has its own
// bolt, bolt text and holes. A moment that no flange plates carry is an NG
// line, not a report that reads as if it were carried.
#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int16_t kRightSideButton = 0;
constexpr int16_t kLeftSideButton = 1;
constexpr int16_t kWebPlatesOption = 3; // "Plate(s)" at a splice, "Single Plate" elsewhere

class TwoBeamJointsFromTheMainWindow : public DialogsFromMainWindowTest {
  protected:
    /// The program started; two W18X50 spliced with 40 kips and 150 kip-ft,
    /// designed with Enter.
    void TypeSplice() {
        StartProgram(2);
        KestrumWinForm& main = KestrumWin();
        ASSERT_TRUE(platform::Choose(main.ConnectionType, "Beam Splice"));
        TypeSection(0, "W18X50");
        TypeSection(1, "W18X50");
        ASSERT_TRUE(platform::Type(main.MemProp(6), "40"));
        ASSERT_TRUE(platform::Type(main.MemProp(7), "150"));
        ASSERT_TRUE(platform::PressKey(main.MemProp(7), platform::kKeyReturn));
        ASSERT_FLOAT_EQ(RBeam.M, 1800);
        ASSERT_FLOAT_EQ(LBeam.M, 1800);
    }

    /// The program started; two W18X50 on a W24X68 girder with 40 kips each
    /// and 150 kip-ft, which the beam continuous over the girder shares.
    void TypeGirderJoint() {
        StartProgram(2);
        KestrumWinForm& main = KestrumWin();
        ASSERT_TRUE(platform::Choose(main.ConnectionType, "Beam To Girder"));
        TypeSection(0, "W24X68");
        TypeSection(1, "W18X50");
        TypeSection(2, "W18X50");
        ASSERT_TRUE(platform::Type(main.MemProp(5), "40"));
        ASSERT_TRUE(platform::Type(main.MemProp(10), "40"));
        ASSERT_TRUE(platform::Type(main.MemProp(11), "150"));
        ASSERT_TRUE(platform::PressKey(main.MemProp(11), platform::kKeyReturn));
        ASSERT_FLOAT_EQ(RBeam.M, 1800);
        ASSERT_FLOAT_EQ(LBeam.M, 1800);
    }

    static void TypeSection(int16_t list, const std::string& name) {
        for (char c : name)
            ASSERT_TRUE(platform::PressKey(KestrumWin().ShapeTable(list), c));
    }

    /// The side's "Conn. Details", its flange plates welded or bolted to the
    /// beam and its web connection `shear`, confirmed with OK.
    void ConfirmSide(int16_t side, bool welded, int16_t shear = kWebPlatesOption) {
        platform::Headless().QueueModal("ConnectionOptions", [welded, shear](platform::Form&) {
            ConnectionOptionsForm& d = ConnectionOptions();
            EXPECT_NE(d.MomentOptions(2).Value(), 0) << "a moment opens on flange plates";
            ASSERT_TRUE(platform::Click(d.BeamCon(welded ? 1 : 0)));
            ASSERT_TRUE(platform::Click(d.ShearOptions(shear)));
            ASSERT_TRUE(platform::Click(d.ConTypeOK));
        });
        ASSERT_TRUE(platform::Click(KestrumWin().selconoptions(side)));
        ASSERT_EQ(platform::Headless().Pending("ConnectionOptions"), 0u);
    }

    /// The report written by the main window's Report, its viewer closed.
    std::vector<std::string> WrittenReport() {
        platform::Headless().QueueModal(
            "Report", [](platform::Form&) { platform::Click(Report().CloseReport); });
        EXPECT_TRUE(platform::Click(KestrumWin().DesignReport));
        return platform::ReadTextLines(ReportFilePath());
    }

    /// The lines from `heading` to the next level-2 heading.
    static std::vector<std::string> Section(const std::vector<std::string>& lines,
                                            const std::string& heading) {
        auto from = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.rfind(heading, 0) == 0; });
        if (from == lines.end()) return {};
        auto to = std::find_if(from + 1, lines.end(),
                               [](const std::string& l) { return l.rfind('2', 0) == 0; });
        return {from, to};
    }

    static int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }

    static bool HasLine(const std::vector<std::string>& lines, const std::string& start) {
        return CountStarting(lines, start) > 0;
    }

    /// A line that starts with `start` and holds `part` after it.
    static bool HasLineWith(const std::vector<std::string>& lines, const std::string& start,
                            const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(start, 0) == 0 && l.find(part, start.size()) != std::string::npos;
        });
    }

    static std::vector<std::string> NgLines(const std::vector<std::string>& lines) {
        std::vector<std::string> ng;
        for (const std::string& l : lines)
            if (l.find("(NG)") != std::string::npos) ng.push_back(l);
        return ng;
    }
};

void ExpectWithinHalfPercent(float actual, float expected, const char* what) {
    EXPECT_NEAR(actual, expected, 0.005f * expected) << what;
}

struct FlangePlateCase {
    const char* what;
    int16_t side;
    bool welded;
    float topT, topB, botT, botB;
    float openedL, otherL; // each plate's length on the opened and on the other half
    const char* topLine;
};

void PrintTo(const FlangePlateCase& c, std::ostream* os) {
    *os << c.what;
}

class SpliceFlangePlates : public TwoBeamJointsFromTheMainWindow,
                           public ::testing::WithParamInterface<FlangePlateCase> {};

// The flange plates of the splice for Ff = M/d = 1800/18 = 100 kips on
// either half, whichever side's options were confirmed. Welded (A36, E70):
// top b = Int(8 (bf - 2 tf))/8 = 6.25, t = 3.0864/6.25 = 0.494 up to 1/2,
// w = 3/16, Lw = (23.95 - 1.5 b)/1.7 = 8.57, length c + Lw + w = 9.26 up to
// 9.375; bottom b = bf + 2 tf = 8.64 up to 8.75, t = 3.0864/8.75 = 0.353 up
// to 3/8, length c + Lt/2 + w = 12.66 up to 12.75. Bolted (7/8 in. A325-N,
// 21.65 kips a bolt): 3 rows in 2 lines, b = g + 2 x 1.5 = 6.5, rupture t =
// 100/(0.75 x 58 x (6.5 - 2)) = 0.511 up to 9/16, then 5/8; length
// 2 x 3 + 1.5 + ef + c 0.5, ef 2 on the beam whose page set it and the 1.5
// in. minimum on the other, the bottom plate the same. The Enter that typed
// the moment calculated the new splice with the options its right half opens
// with, so the right beam's page set ef 2 before either side was opened: the
// left half, opened later, keeps the 1.5 in. its design left.
const FlangePlateCase kFlangePlateCases[] = {
    {"RightWelded", kRightSideButton, true, 0.5f, 6.25f, 0.375f, 8.75f, 9.375f, 9.375f,
     "Top Plate: 18.75 in.  X 6.25 in.  X 0.5 in."},
    {"LeftWelded", kLeftSideButton, true, 0.5f, 6.25f, 0.375f, 8.75f, 9.375f, 9.375f,
     "Top Plate: 18.75 in.  X 6.25 in.  X 0.5 in."},
    {"RightBolted", kRightSideButton, false, 0.625f, 6.5f, 0.625f, 6.5f, 10.0f, 9.5f,
     "Top Plate: 19.5 in.  X 6.5 in.  X 0.625 in."},
    {"LeftBolted", kLeftSideButton, false, 0.625f, 6.5f, 0.625f, 6.5f, 9.5f, 10.0f,
     "Top Plate: 19.5 in.  X 6.5 in.  X 0.625 in."},
};

TEST_P(SpliceFlangePlates, BothHalvesAreDesignedWhicheverSideWasOpened) {
    const FlangePlateCase& c = GetParam();
    TypeSplice();
    ConfirmSide(c.side, c.welded);
    EXPECT_EQ(RMomentType, "Flange Plates");
    EXPECT_EQ(LMomentType, "Flange Plates") << "the halves share the moment connection";
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right half" : "left half");
        const PlateData& top = right ? RSpliceTopPlate : LSpliceTopPlate;
        const PlateData& bot = right ? RSpliceBotPlate : LSpliceBotPlate;
        const float length = right == (c.side == kRightSideButton) ? c.openedL : c.otherL;
        EXPECT_EQ(top.BoltedOrWelded, c.welded ? "Welded" : "Bolted");
        ExpectWithinHalfPercent(top.Thickness, c.topT, "top plate thickness");
        ExpectWithinHalfPercent(top.Width, c.topB, "top plate width");
        ExpectWithinHalfPercent(bot.Thickness, c.botT, "bottom plate thickness");
        ExpectWithinHalfPercent(bot.Width, c.botB, "bottom plate width");
        ExpectWithinHalfPercent(top.Length, c.welded ? 9.375f : length,
                                "top plate length on the half");
        ExpectWithinHalfPercent(bot.Length, c.welded ? 12.75f : length,
                                "bottom plate length on the half");
    }
    if (!c.welded) {
        for (const BoltData* bolts : {&RSpliceTopBolts, &LSpliceTopBolts}) {
            EXPECT_FLOAT_EQ(bolts->Diameter, 0.875f);
            EXPECT_EQ(bolts->NumberOfBolts, 6);
        }
    }
    const std::vector<std::string> report = WrittenReport();
    EXPECT_EQ(CountStarting(report, "1Moment Connection Using Flange Plate:"), 2);
    EXPECT_EQ(CountStarting(report, c.topLine), 2) << "the right and the left beam";
    if (!c.welded) {
        EXPECT_EQ(CountStarting(report, "Bolts on Flange: 6 Bolts - 7/8\""), 4)
            << "top and bottom plate of both halves";
    }
    EXPECT_EQ(NgLines(report), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EitherSideEitherFastening, SpliceFlangePlates,
                         ::testing::ValuesIn(kFlangePlateCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A half that already has a fastening of its own keeps it when the other
// half's options are confirmed.
TEST_F(TwoBeamJointsFromTheMainWindow, ASpliceHalfKeepsItsOwnFastening) {
    TypeSplice();
    ConfirmSide(kLeftSideButton, true);
    ConfirmSide(kRightSideButton, false);
    EXPECT_EQ(LSpliceTopPlate.BoltedOrWelded, "Welded");
    EXPECT_EQ(RSpliceTopPlate.BoltedOrWelded, "Bolted");
    const std::vector<std::string> report = WrittenReport();
    EXPECT_EQ(CountStarting(report, "1Moment Connection Using Flange Plate:"), 2);
    EXPECT_TRUE(HasLine(Section(report, "1Right Side Beam"), "Bolts on Flange: 6 Bolts"));
}

struct WebPlateCase {
    const char* what;
    bool girder;
    std::vector<int16_t> sidesOpened;
};

void PrintTo(const WebPlateCase& c, std::ostream* os) {
    *os << c.what;
}

class WebPlateBolts : public TwoBeamJointsFromTheMainWindow,
                      public ::testing::WithParamInterface<WebPlateCase> {};

// Every beam's web plate of a two-beam joint has its bolt, the bolt's text
// and the plate's holes, on the side whose options were opened and on the
// other: bolts of 7/8 in. A325-N in 15/16 in. holes, so that bearing at the
// 1.5 in. edge takes Lc = 1.5 - 0.9375/2 = 1.03 in., 0.75 x 1.2 x 1.0313 x
// 58 = 53.83 kips/in. on the A36 plate.
TEST_P(WebPlateBolts, EveryBeamHasItsBoltAndHoles) {
    const WebPlateCase& c = GetParam();
    if (c.girder)
        TypeGirderJoint();
    else
        TypeSplice();
    for (int16_t side : c.sidesOpened)
        ConfirmSide(side, true);
    const std::vector<std::string> report = WrittenReport();
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right beam" : "left beam");
        const PlateData& plate = right ? RWebPlate : LWebPlate;
        const BoltData& bolts = right ? RShearPlateBolts : LShearPlateBolts;
        EXPECT_EQ(plate.BoltText.substr(0, 3), "7/8");
        EXPECT_FLOAT_EQ(plate.HoleLateral, 0.9375f);
        EXPECT_FLOAT_EQ(plate.HoleLongitudinal, 0.9375f);
        EXPECT_FLOAT_EQ(bolts.Diameter, 0.875f);
        const std::vector<std::string> section =
            Section(report, right ? "2Right Side Beam - W18X50" : "2Left Side Beam - W18X50");
        ASSERT_FALSE(section.empty());
        EXPECT_TRUE(HasLineWith(section, "Bolts: (", ") 7/8\""));
        EXPECT_TRUE(HasLine(section, "Bolt Holes on Plate: 0.9375 in.  Vert. X 0.9375 in."));
        EXPECT_TRUE(HasLine(section, "= 0.75 * 1.2 * 1.0313 * 58 = 53.831  kips/in."));
    }
    EXPECT_EQ(NgLines(report), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    BothSidesOfEachTwoBeamJoint, WebPlateBolts,
    ::testing::Values(
        WebPlateCase{"SpliceFromTheRight", false, {kRightSideButton}},
        WebPlateCase{"SpliceFromTheLeft", false, {kLeftSideButton}},
        WebPlateCase{"GirderRightBeamFirst", true, {kRightSideButton, kLeftSideButton}},
        WebPlateCase{"GirderLeftBeamFirst", true, {kLeftSideButton, kRightSideButton}}),
    [](const auto& info) { return std::string(info.param.what); });

// A splice whose web plates were chosen before the moment was typed has no
// moment connection on either half: the 150 kip-ft that the report's head
// names is not carried, and each half says so in an NG line.
TEST_F(TwoBeamJointsFromTheMainWindow, AMomentWithoutFlangePlatesIsNotCarried) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Choose(main.ConnectionType, "Beam Splice"));
    TypeSection(0, "W18X50");
    TypeSection(1, "W18X50");
    ASSERT_TRUE(platform::Type(main.MemProp(6), "40"));
    ASSERT_TRUE(platform::PressKey(main.MemProp(6), platform::kKeyReturn));
    platform::Headless().QueueModal("ConnectionOptions", [](platform::Form&) {
        ConnectionOptionsForm& d = ConnectionOptions();
        ASSERT_TRUE(platform::Click(d.ShearOptions(kWebPlatesOption)));
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    ASSERT_TRUE(platform::Click(main.selconoptions(kRightSideButton)));
    ASSERT_TRUE(platform::Type(main.MemProp(7), "150"));
    ASSERT_TRUE(platform::PressKey(main.MemProp(7), platform::kKeyReturn));
    ASSERT_EQ(RMomentType, "None");
    ASSERT_EQ(LMomentType, "None");
    ASSERT_EQ(LShearType, "Single Plate");

    const std::vector<std::string> report = WrittenReport();
    ASSERT_TRUE(HasLine(report, "Moment: 150 k-ft"));
    for (const char* beam : {"1Right Side Beam", "1Left Side Beam"}) {
        const auto at = std::find_if(report.begin(), report.end(), [beam](const std::string& l) {
            return l.rfind(beam, 0) == 0;
        });
        ASSERT_NE(at, report.end()) << beam;
        ASSERT_LT(at + 2, report.end());
        EXPECT_EQ(*(at + 1), "1Moment Connection: None ");
        EXPECT_EQ(*(at + 2), "Moment Not Carried: Flange Plates Are Needed on Both Beams (NG) ");
    }
    EXPECT_EQ(NgLines(report).size(), 2u);
    const std::vector<std::string> headings = Report().HeadingList.Items();
    EXPECT_NE(
        std::find(headings.begin(), headings.end(), "Left Side Beam - W18X50 Moment Connection"),
        headings.end());
}

struct NewJointCase {
    const char* what;
    bool girder;
    bool calculateOnly; ///< else each beam's options confirmed as they open
    int flangePlateSections, clipAngleSections;
};

void PrintTo(const NewJointCase& c, std::ostream* os) {
    *os << c.what;
}

class NewTwoBeamJoint : public TwoBeamJointsFromTheMainWindow,
                        public ::testing::WithParamInterface<NewJointCase> {};

// Calculate on a new joint whose details were never opened designs what the
// connection options open with: bolted flange plates on both beams, and the
// splice plates that join a splice's webs or clip angles on each girder beam,
// as confirming the options unchanged does (a splice confirmed on clip
// angles has one pair joining its webs). The splice plates are the bolted
// ones of the table above, 19.5 x 6.5 x 0.625. Every bolt has its holes: a
// girder's left beam shares the support bolts the right one's angles gave it,
// and their holes in the angles and the girder web.
TEST_P(NewTwoBeamJoint, IsDesignedAsItsOptionsOpen) {
    const NewJointCase& c = GetParam();
    if (c.girder)
        TypeGirderJoint();
    else
        TypeSplice();
    if (c.calculateOnly) {
        ASSERT_TRUE(platform::Click(KestrumWin().DesignConnection));
    } else {
        ConfirmSide(kRightSideButton, false, 0);
        if (c.girder) ConfirmSide(kLeftSideButton, false, 0);
    }
    const std::vector<std::string> report = WrittenReport();
    EXPECT_EQ(CountStarting(report, "1Moment Connection Using Flange Plate:"),
              c.flangePlateSections);
    EXPECT_EQ(CountStarting(report, "1Shear Connection Using Clip Angle(s):"), c.clipAngleSections);
    if (!c.girder)
        EXPECT_EQ(CountStarting(report, "Top Plate: 19.5 in.  X 6.5 in.  X 0.625 in."), 2);
    for (const std::string& line : report) {
        EXPECT_EQ(line.find(": 0 in.  Vert."), std::string::npos) << line;
        EXPECT_EQ(line.find("Hole Size = 0 in."), std::string::npos) << line;
    }
    EXPECT_EQ(NgLines(report), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SpliceAndGirder, NewTwoBeamJoint,
                         ::testing::Values(NewJointCase{"SpliceCalculated", false, true, 2, 0},
                                           NewJointCase{"SpliceConfirmed", false, false, 2, 1},
                                           NewJointCase{"GirderCalculated", true, true, 2, 2},
                                           NewJointCase{"GirderConfirmed", true, false, 2, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

// The fastening Calculate proposed for a new splice is nobody's choice: the
// half whose options are confirmed next gives it to the other half too, as
// on a splice never calculated.
TEST_F(TwoBeamJointsFromTheMainWindow, ASpliceHalfConfirmedAfterCalculateJoinsBothHalves) {
    TypeSplice();
    ASSERT_TRUE(platform::Click(KestrumWin().DesignConnection));
    ASSERT_EQ(RSpliceTopPlate.BoltedOrWelded, "Bolted");
    ASSERT_EQ(LSpliceTopPlate.BoltedOrWelded, "Bolted");
    ConfirmSide(kLeftSideButton, true);
    EXPECT_EQ(LSpliceTopPlate.BoltedOrWelded, "Welded");
    EXPECT_EQ(RSpliceTopPlate.BoltedOrWelded, "Welded");
    // Chosen now: the other half's own choice is kept again.
    ConfirmSide(kRightSideButton, false);
    EXPECT_EQ(RSpliceTopPlate.BoltedOrWelded, "Bolted");
    EXPECT_EQ(LSpliceTopPlate.BoltedOrWelded, "Welded");
    const std::vector<std::string> report = WrittenReport();
    EXPECT_EQ(CountStarting(report, "1Moment Connection Using Flange Plate:"), 2);
}

} // namespace
