// The design run of a whole joint with its routines scripted: the passes and
// the report section of a brace, the connector, setback and thickness rounds
// with their bounds, the connector forced to direct welding, the gusset to
// beam case, the beams, the closing lines and the report switches.
#include "brace/design/design_driver.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/units.h"
#include "tests/brace/kernel/strength_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brace {
namespace {

/// A connector size by its rows (or clip angle row): 3 rows 8.5 in., 4 rows
/// 11.5 in. at 3 in. spacing and 1.25 in. edges.
float LengthOf(int16_t rows) {
    return 3.0f * static_cast<float>(rows - 1) + 2 * 1.25f;
}

/// What the scripted routines saw.
struct Script {
    int rounds = 0;             ///< DesignBracetoGusset calls
    int reportedRounds = 0;     ///< ... while ReportOn was set
    std::vector<int> braces;    ///< member of every DesignBracetoGusset call
    int lengthAtLayout = 0;     ///< rounds before the first layout of the run
    float sizeAtLayout = 0;     ///< the watched size when the setback rounds began
    int16_t choiceAtLayout = 0; ///< ConnectorChoice then
    int16_t passAtLayout = 0;   ///< DesignPass then
    int layouts = 0;            ///< BraceEndLayout calls
    int firstSetbackRounds = 0; ///< layouts of pass 1's setback rounds
    int thicknessCalls = 0;
    float thicknessAtFinal = 0; ///< GussetData(3).Thickness when the final round began
    int16_t flagInFinal = 0;    ///< the connector's specified flag in the final round
    std::vector<int> beams;     ///< DesignBeamtoColumn calls
    float Hb = 0, Vb = 0;       ///< what the gusset-to-beam design got
    int16_t reportLineAtBrace = -1;
};

class DesignDriverTest : public brace_strength_test::StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        LengthFactor = 1;
        member[0].Section = "W14X90";
        member[3].Section = "HSS6X6X.500";
        SectionType[3] = 4;
        ColumnConnectionType[3] = "Clip Angles";
        for (BoltRecord* b : {&SinglePlateBolts[3], &TeeBolts[3], &ConnectionBolts[3]})
            b->SpacingLong = 3, b->EdgeLongMember = 1.25f;
        SinglePlates[3].HorizontalEdgeDistance = 1.25f;
        FabricatedTees[3].Ev1 = 1.25f;
        Install();
    }

    /// The connector of brace 3 by type, set from rows (alternating 3 and 4
    /// by round, or ConnectorChoice once it is settled).
    void SetConnector(int16_t rows) {
        const std::string& type = ColumnConnectionType[3];
        const float length = lengthScript ? lengthScript(s.rounds) : LengthOf(rows);
        if (type == "Clip Angles") ClipAngles[3].AngleIndex = rows, ClipAngles[3].Length = length;
        if (type == "Single Plate") SinglePlates[3].Rows = rows, SinglePlates[3].Length = length;
        if (type == "Fabricated Tee")
            FabricatedTees[3].Nv = rows, FabricatedTees[3].Length = length;
        if (type == "End Plate") EndPlates[3].Rows = rows, EndPlates[3].Length = length;
        if (type == "Direct Welding") GussetData[3].ColumnSide = length;
    }

    static float WatchedSize() {
        const std::string& type = ColumnConnectionType[3];
        if (type == "Clip Angles") return ClipAngles[3].Length;
        if (type == "Single Plate") return SinglePlates[3].Length;
        if (type == "Fabricated Tee") return FabricatedTees[3].Length;
        if (type == "End Plate") return EndPlates[3].Length;
        return GussetData[3].ColumnSide;
    }

    static int16_t* SpecifiedFlag() {
        const std::string& type = ColumnConnectionType[3];
        if (type == "Clip Angles") return &ClipRowsSpecified[3];
        if (type == "Single Plate") return &SinglePlateLengthSpecified[3];
        if (type == "Fabricated Tee") return &TeeSpecified[3];
        return &EndPlateLengthSpecified[3];
    }

    void Install() {
        BraceDesignRoutineTable& r = BraceDesignRoutines();
        r.DesignBracetoGusset = [this](int m) {
            s.braces.push_back(m);
            ++s.rounds;
            if (ReportOn != 0) {
                ++s.reportedRounds;
                s.thicknessAtFinal = GussetData[3].Thickness;
                s.reportLineAtBrace = ReportLineCount;
                PrintReportLine("2BRACE " + std::to_string(m));
            }
        };
        r.GussetDimensions = [](int) {};
        r.GussetEdgeForces = [](int, float&, float&, float&, float&) {};
        r.DesignGussetThickness = [this](int m) {
            ++s.thicknessCalls;
            if (s.layouts > 0 && s.firstSetbackRounds == 0) s.firstSetbackRounds = s.layouts;
            return thicknessScript ? thicknessScript(s.thicknessCalls) : GussetData[m].Thickness;
        };
        r.ClipAngleRowsAsked = [](int m) { return static_cast<int>(ConnectionBolts[m].Rows); };
        r.DesignGussettoColumn = [this](int) {
            if (ReportOn != 0 && ColumnConnectionType[3] != "Direct Welding")
                s.flagInFinal = *SpecifiedFlag();
            if (ConnectorChoice > 0) {
                SetConnector(ConnectorChoice);
            } else {
                SetConnector(s.rounds % 2 == 1 ? 3 : 4);
            }
        };
        r.DesignGussettoBeam = [this](int&, float&, float& Hb, float& Vb, float&, bool&, float&) {
            s.Hb = Hb, s.Vb = Vb;
        };
        r.DesignBeamtoColumn = [this](int b) { s.beams.push_back(b); };
        r.BraceEndLayout = [this](int m) {
            if (s.layouts++ == 0) {
                s.lengthAtLayout = s.rounds;
                s.sizeAtLayout = WatchedSize();
                s.choiceAtLayout = ConnectorChoice;
                s.passAtLayout = DesignPass;
            }
            if (setbackScript) BraceSetback[m] = setbackScript(s.layouts);
        };
        r.BraceJointGeometry = [] {};
    }

    /// One silent run.
    void RunFirstPass() {
        s = Script{};
        DesignBraceConnection();
    }

    Script s;
    std::function<float(int round)> lengthScript;
    std::function<float(int call)> thicknessScript;
    std::function<float(int layout)> setbackScript;
};

// --- Passes and the brace's report section -------------------------------

TEST_F(DesignDriverTest, OneBraceIsDesignedInBothPassesAndReportedOnce) {
    ColumnConnectionType[3] = "Direct Welding";
    BraceReportOf([] {
        PrintReportLine("1 Non-Seismic Design");
        PrintReportLine(" ");
        DesignBraceConnection();
    });
    for (int m : s.braces)
        EXPECT_EQ(m, 3);
    EXPECT_EQ(s.reportedRounds, 1);
    // Each pass: the connector rounds, the thickness start and the final round.
    EXPECT_EQ(s.rounds % 2, 0);
    EXPECT_GT(s.rounds, 4);
    EXPECT_EQ(MemberReportLine[3], 2);
    EXPECT_EQ(s.reportLineAtBrace, 2);
    EXPECT_EQ(SetbackSettled[3], -1);
    EXPECT_EQ(ConnectorChoice, 0);
    EXPECT_EQ(ReportOn, 0); // as BraceReportOf set it back
}

// --- The connector rounds ------------------------------------------------

TEST_F(DesignDriverTest, AlternatingConnectorsSettleInTheFifthRound) {
    struct Case {
        const char* type;
        float settled;
        int16_t choice;
    };
    for (const Case& c : {Case{"Clip Angles", 8.5f, 3}, Case{"End Plate", 8.5f, 3},
                          Case{"Single Plate", 11.5f, 4}, Case{"Fabricated Tee", 11.5f, 4}}) {
        SCOPED_TRACE(c.type);
        ColumnConnectionType[3] = c.type;
        DesignPass = 0;
        RunFirstPass();
        EXPECT_EQ(s.lengthAtLayout, 5);
        EXPECT_FLOAT_EQ(s.sizeAtLayout, c.settled);
        EXPECT_EQ(s.choiceAtLayout, c.choice);
        EXPECT_EQ(s.passAtLayout, 2);
        // The end plate's rows go into its bolt record too.
        if (std::string(c.type) == "End Plate") EXPECT_EQ(ConnectionBolts[3].Rows, 3);
    }
}

TEST_F(DesignDriverTest, ConnectorAndSetbackRoundsAreBounded) {
    ColumnConnectionType[3] = "Single Plate";
    lengthScript = [](int round) { return static_cast<float>(round); };
    RunFirstPass();
    EXPECT_EQ(s.lengthAtLayout, kConnectorRounds);

    struct Case {
        const char* name;
        float lengthFactor;
        std::vector<float> setbacks;
        int layouts;
    };
    for (const Case& c : {Case{"settles under 0.01 in.", 1, {10, 12, 12.005f}, 3},
                          Case{"0.01 in. is not settled", 1, {10, 12, 12.0101f, 12.0102f}, 4},
                          Case{"0.25 mm", 25, {10, 10.2f}, 2},
                          Case{"never settles", 1, {1, 2, 3, 4, 5, 6, 7, 8}, kSetbackRounds}}) {
        SCOPED_TRACE(c.name);
        LengthFactor = c.lengthFactor;
        BraceSetback[3] = 0;
        setbackScript = [&c](int layout) {
            return c.setbacks[std::min<std::size_t>(layout, c.setbacks.size()) - 1];
        };
        s = Script{};
        lengthScript = nullptr;
        DesignBraceConnection();
        EXPECT_EQ(s.firstSetbackRounds, c.layouts);
    }
}

TEST_F(DesignDriverTest, ThicknessRoundsEndOnARepeatOrAtTheirBoundWithTheThicker) {
    ColumnConnectionType[3] = "Direct Welding";
    // Counted from the rounds' first call, after the connector rounds.
    int start = 0;
    thicknessScript = [&](int call) {
        if (s.layouts == 0) return 0.5f;
        if (start == 0) start = call;
        return (call - start) % 2 == 0 ? 0.5f : 0.625f;
    };
    BraceReportOf([] { DesignBraceConnection(); });
    EXPECT_FLOAT_EQ(s.thicknessAtFinal, 0.625f);
    // The thickness rounds of pass 2: the start and kThicknessRounds more.
    EXPECT_GE(s.thicknessCalls, 2 * (1 + kThicknessRounds));

    thicknessScript = [](int) { return 0.5f; };
    s = Script{};
    BraceReportOf([] { DesignBraceConnection(); });
    EXPECT_FLOAT_EQ(s.thicknessAtFinal, 0.5f);
    EXPECT_LT(s.thicknessCalls, 2 * (1 + kThicknessRounds));
}

TEST_F(DesignDriverTest, SpecifiedFlagIsSetForTheFinalRoundAndPutBack) {
    for (const char* type : {"Clip Angles", "Single Plate", "Fabricated Tee", "End Plate"}) {
        for (const int16_t before : {int16_t{0}, int16_t{-1}, int16_t{1}}) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(before));
            ColumnConnectionType[3] = type;
            *SpecifiedFlag() = before;
            s = Script{};
            BraceReportOf([] { DesignBraceConnection(); });
            EXPECT_EQ(s.flagInFinal, -1);
            EXPECT_EQ(*SpecifiedFlag(), before != 0 ? -1 : 0);
        }
    }
}

// Clip angle rows that the final geometry's forces ask for run the brace's
// rounds again, silently, from those rows; rows that carry their forces
// run nothing more; forces that ask more every time stop at the bound; and
// the next design starts without the floor.
TEST_F(DesignDriverTest, ClipAngleRowsTheFinalForcesAskRunTheRoundsAgain) {
    ConnectionBolts[3].Rows = 4;
    const auto roundsWith = [this](std::function<int(int)> asked) {
        BraceDesignRoutines().ClipAngleRowsAsked = [asked](int m) {
            EXPECT_EQ(ReportOn, 0);
            return asked(m);
        };
        s = Script{};
        BraceReportOf([] { DesignBraceConnection(); });
        EXPECT_EQ(s.reportedRounds, 1);
        return s.rounds;
    };
    const auto carried = [](int m) { return static_cast<int>(ConnectionBolts[m].Rows); };
    const int plain = roundsWith(carried);
    EXPECT_EQ(ClipAngleFinalRows[3], 0);
    int asks = 0;
    const int once = roundsWith([&asks](int m) {
        return ++asks == 1 ? ConnectionBolts[m].Rows + 2 : ConnectionBolts[m].Rows;
    });
    EXPECT_GT(once, plain);
    EXPECT_EQ(ClipAngleFinalRows[3], 6);
    const int always = roundsWith([](int m) { return ConnectionBolts[m].Rows + 1; });
    EXPECT_GT(always, once);
    EXPECT_LT(always, (kClipSettleRounds + 2) * plain);
    EXPECT_EQ(roundsWith(carried), plain);
    EXPECT_EQ(ClipAngleFinalRows[3], 0);
}

TEST_F(DesignDriverTest, NoBeamAndSharedOrColumnOnlyGussetsWeldDirectly) {
    struct Case {
        const char* name;
        int16_t configuration, columnOnly, twoBraces;
        const char* expected;
    };
    for (const Case& c :
         {Case{"K joint", 0, 0, 0, "Single Plate"}, Case{"V braces", 1, 0, 0, "Direct Welding"},
          Case{"column only", 0, -1, 0, "Direct Welding"},
          Case{"two braces", 0, 0, -1, "Direct Welding"}}) {
        SCOPED_TRACE(c.name);
        ColumnConnectionType[3] = "Single Plate";
        JointConfiguration = c.configuration;
        GussetColumnOnly[3] = c.columnOnly;
        TwoBracesOnColumnSide[3] = c.twoBraces;
        RunFirstPass();
        EXPECT_EQ(ColumnConnectionType[3], c.expected);
    }
    // Direct welding leaves no plate or clip angle length behind.
    EXPECT_EQ(SinglePlates[3].Length, 0);
    EXPECT_EQ(ClipAngles[3].Length, 0);
}

// --- Beams, first and later runs ------------------------------------------

TEST_F(DesignDriverTest, BeamsButABasePlateGetTheirConnection) {
    member[1].Section = "Base Plate";
    member[2].Section = "W18X50";
    RunFirstPass();
    EXPECT_EQ(s.beams, std::vector<int>{2});
    member[1].Section = "W18X50";
    member[2].Section.clear();
    RunFirstPass();
    EXPECT_EQ(s.beams, std::vector<int>{1});
}

TEST_F(DesignDriverTest, FirstRunGivesSinglePlatesThreeEighthsLaterRunsKeepThem) {
    struct Case {
        const char* units;
        float plate;
    };
    for (const Case& c : {Case{"US", 0.375f}, Case{"Metric", 10}}) {
        SCOPED_TRACE(c.units);
        DesignPass = 0;
        Use("LRFD", c.units);
        ColumnConnectionType[1] = "Single Plate";
        ColumnConnectionType[2] = "Single Plate";
        SinglePlateThicknessSpecified[2] = -1;
        SinglePlates[1].Thickness = SinglePlates[2].Thickness = 0.25f;
        RunFirstPass();
        EXPECT_EQ(DesignPass, 2);
        EXPECT_FLOAT_EQ(SinglePlates[1].Thickness, c.plate);
        EXPECT_FLOAT_EQ(SinglePlates[2].Thickness, 0.25f);
        SinglePlates[1].Thickness = 0.5f;
        RunFirstPass();
        EXPECT_EQ(DesignPass, 4);
        EXPECT_FLOAT_EQ(SinglePlates[1].Thickness, 0.5f);
    }
}

// --- Gusset to beam -------------------------------------------------------

TEST_F(DesignDriverTest, GussetToBeamTakesTheCaseOfTheLargerResultant) {
    struct Case {
        const char* name;
        float tHb, tVb, cHb, cVb;
        float Hb, Vb;
    };
    for (const Case& c : {Case{"tension 50 against 44.7", 30, 40, -40, -20, 30, 40},
                          Case{"compression 50 against 44.7", -40, -20, 30, 40, 30, 40},
                          Case{"a tie takes tension", 30, 40, -40, -30, 30, 40}}) {
        SCOPED_TRACE(c.name);
        BraceDesignRoutines().GussetEdgeForces = [&c](int m, float&, float&, float&, float&) {
            InterfaceForces[m][kTensionCase].Hb = c.tHb;
            InterfaceForces[m][kTensionCase].Vb = c.tVb;
            InterfaceForces[m][kCompressionCase].Hb = c.cHb;
            InterfaceForces[m][kCompressionCase].Vb = c.cVb;
        };
        RunFirstPass();
        EXPECT_FLOAT_EQ(s.Hb, c.Hb);
        EXPECT_FLOAT_EQ(s.Vb, c.Vb);
    }
}

// --- Closing lines and the report switches -------------------------------

TEST_F(DesignDriverTest, ClosingLinesFollowTheSwitchesAndTheFailures) {
    const std::string incomplete = "2Design is incomplete or not satisfactory.\r\n \r\n";
    const std::string end = "*-*-*-*-*-*-*-*-*-*-*-END-*-*-*-*-*-*-*-*-*-*-*\r\n \r\n";
    struct Case {
        const char* name;
        int16_t report, second;
        bool failure;
        std::string tail;
    };
    for (const Case& c : {Case{"NG line", -1, 0, true, incomplete + end},
                          Case{"all OK", -1, 0, false, end}, Case{"report off", 0, 0, true, ""},
                          Case{"second switch only", 0, -1, true, incomplete}}) {
        SCOPED_TRACE(c.name);
        member[3].Section.clear(); // the closing lines alone
        const std::string report = BraceReportOf([&c] {
            NGCount = 0;
            if (c.failure) PrintReportLine("t = 0.5 in. < 0.625 in. (NG)");
            ReportOn = c.report;
            SecondReportFlag = c.second;
            DesignBraceConnection();
            EXPECT_EQ(ReportOn, c.report);
            EXPECT_EQ(SecondReportFlag, c.second);
            SecondReportFlag = 0;
        });
        const std::string head = c.failure ? "t = 0.5 in. < 0.625 in. (NG)\r\n" : "";
        EXPECT_EQ(report, head + c.tail);
    }
}

TEST_F(DesignDriverTest, ReportSwitchesAndScalingComeBackWhenARoutineThrows) {
    int16_t scalingSeen = 0;
    GrScaleHook = [&] { scalingSeen = ScalingForDesign; };
    BraceDesignRoutines().GussetDimensions = [](int) {
        if (ReportOn != 0) throw std::runtime_error("gusset failed");
    };
    OpenReportFile();
    ReportOn = -1;
    SecondReportFlag = -1;
    EXPECT_THROW(DesignBraceConnection(), std::runtime_error);
    EXPECT_EQ(ReportOn, -1);
    EXPECT_EQ(SecondReportFlag, -1);
    EXPECT_EQ(scalingSeen, -1);
    EXPECT_EQ(ScalingForDesign, 0);
    ReportOn = SecondReportFlag = 0;
    GrScaleHook = nullptr;
}

// --- The real routines on bad input --------------------------------------

TEST_F(DesignDriverTest, BadInputEndsInReportLinesNotAHang) {
    platform::ResetAllGlobals(); // the real routines again
    Use("LRFD", "US");
    Pi = 3.14159265f;
    DegToRad = Pi / 180;
    // No gusset sizes, no bolt rows, no sections beyond the names.
    member[0].Section = "W14X90";
    member[0].WebOrientation.value = std::string("In Plane");
    member[1].Section = "W18X50";
    ColumnConnectionType[1] = "Single Plate";
    const char* types[] = {"Single Plate", "Clip Angles", "Fabricated Tee", "End Plate"};
    for (int m = 3; m <= 6; ++m) {
        member[m].Section = "HSS6X6X.500";
        SectionType[m] = 4;
        member[m].Angle = 45.0f + 90.0f * static_cast<float>(m - 3);
        MemberForces[m].Tension = MemberForces[m].Compression = 100;
        ColumnConnectionType[m] = types[m - 3];
    }
    const std::string report = BraceReportOf([] { DesignBraceConnection(); });
    EXPECT_NE(report.find("*-*-*-*-*-*-*-*-*-*-*-END-*-*-*-*-*-*-*-*-*-*-*"), std::string::npos);
    EXPECT_GT(NGCount, 0);
    EXPECT_NE(report.find("2Design is incomplete or not satisfactory."), std::string::npos);
    EXPECT_EQ(ReportOn, 0);
    EXPECT_EQ(DesignPass, 2);
    for (int m = 3; m <= 6; ++m)
        EXPECT_EQ(SetbackSettled[m], -1) << m;
}

} // namespace
} // namespace brace
