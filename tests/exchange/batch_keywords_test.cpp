// The keyword groups of a batch block as the batch run drives them: the
// block read and normalised, the joint type, the bolt designations and
// slotted holes, the members, loads and combinations, the seismic and
// FEMA-350 data and the connection kinds, in a started program with the
// dialogs' code behind attached.
#include "exchange/batch_attachments.h"
#include "exchange/batch_bolts.h"
#include "exchange/batch_members.h"
#include "exchange/batch_seismic.h"
#include "exchange/keyword_block.h"

#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "kernel/bolt_globals.h"
#include "kernel/keyword_lookup.h"
#include "platform/files/list_input.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "ui/shared/min_spacing.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string BlockFixture(const std::string& name) {
    std::ifstream in(std::string(KESTRUM_TEST_SOURCE_DIR) + "/blocks/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BatchKeywordsTest : public DialogsFromMainWindowTest {
  protected:
    /// The program started (2: LRFD US, 1: ASD metric) for a batch run.
    void StartBatch(int16_t module = 2) {
        StartProgram(module);
        BatchMode = -1;
        BatchDefaultMaterial = Units == "US" ? "A992" : "A992M";
        platform::Silent().Clear();
        prompts_.Clear();
    }
    void TearDown() override {
        platform::Silent().Clear();
        DialogsFromMainWindowTest::TearDown();
    }
    /// `text` read as the batch run reads its next block.
    static KeywordBlock ReadBlock(const std::string& text) {
        platform::MemoryListIn in(text);
        return ReadKeywordBlock(in);
    }
    /// The block `text` read and its joint type taken, as the run begins it.
    static void Begin(const std::string& text) {
        ASSERT_EQ(ReadBlock(text), KeywordBlock::Read);
        ConnectionTypeCode = GetJointType();
    }
    static std::vector<std::string> Lines() {
        return {BatchLines.begin() + 1, BatchLines.begin() + 1 + BatchLineCount};
    }
};

// --- The block and its joint type ---------------------------------------------

TEST_F(BatchKeywordsTest, ABlockIsStoredNormalisedUpToItsEndAndTheEndBlockEndsTheRun) {
    platform::MemoryListIn in(BlockFixture("two_blocks.txt"));
    ASSERT_EQ(ReadKeywordBlock(in), KeywordBlock::Read);
    const std::vector<std::string> expected = {
        "CONNECTIONID   BEAM_1", // key without underscores, value keeps its own
        "JOINTTYPE FLANGE",      // trimmed, upper case; the empty line not stored
        "COLUMN W14X90",
        "COLUMNCOMPRESSION 100",
        "RBEAM W18X50",
        "RBEAMV 40",
        "RBEAMM 1, 200, 2, 150",
        "RMOMENTCON FLANGE PLATES",
        "WELD E80XX",
        "WELD E60XX",
        "END"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(ReadKeywordBlock(in), KeywordBlock::EndOfRun);
    EXPECT_EQ(BatchLineCount, 1);
    EXPECT_EQ(ReadKeywordBlock(in), KeywordBlock::EndOfRun) << "nothing left";
    EXPECT_EQ(BatchError, 0);

    const std::pair<const char*, const char*> lines[] = {
        {"  connection_id   beam_1 ", "CONNECTIONID   BEAM_1"},
        {"PAUSE_", "PAUSE_"}, // without a blank the underscores stay
        {"A_B_C D_E", "ABC D_E"},
        {"   ", ""},
    };
    for (const auto& [raw, stored] : lines)
        EXPECT_EQ(NormalisedKeywordLine(raw), stored) << raw;
}

TEST_F(BatchKeywordsTest, ABlockPastAThousandLinesOrWithoutItsEndIsFailedNotFilledWithRepeats) {
    std::string whole;
    for (int i = 1; i < 1000; ++i)
        whole += "NOTE" + std::to_string(i) + " X\r\n";
    ASSERT_EQ(ReadBlock(whole + "END\r\n"), KeywordBlock::Read) << "1000 lines, END included";
    EXPECT_EQ(BatchLineCount, 1000);
    EXPECT_EQ(BatchLines[999], "NOTE999 X");
    EXPECT_EQ(BatchError, 0);

    // One line more fails that block; the next one is read from its start.
    platform::MemoryListIn in(whole + "NOTE1000 X\r\nEND\r\nJOINTTYPE WEB\r\nEND\r\n");
    EXPECT_EQ(ReadKeywordBlock(in), KeywordBlock::Failed);
    EXPECT_EQ(BatchError, -1);
    EXPECT_EQ(BatchLineCount, 0);
    BatchError = 0;
    ASSERT_EQ(ReadKeywordBlock(in), KeywordBlock::Read);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"JOINTTYPE WEB", "END"}));

    EXPECT_EQ(ReadBlock(BlockFixture("no_end.txt")), KeywordBlock::Failed);
    EXPECT_EQ(BatchLineCount, 0) << "no line is taken again to fill the table";
    EXPECT_EQ(BatchError, -1);
}

// A block whose END was left out ends at the next connection's id, however
// the id is written, and fails under its own; the next block is read from
// that id on, whole. An id with no other before it in its block starts it.
TEST_F(BatchKeywordsTest, ABlockWithoutItsEndStopsAtTheNextConnectionId) {
    for (const char* next : {"CONNECTION_ID E2", "  connectionid e2", "CONNECTION_ID"}) {
        SCOPED_TRACE(next);
        BatchError = 0;
        platform::MemoryListIn in("UNITS US\r\nCONNECTION_ID E1\r\nRBEAMV 40\r\n" +
                                  std::string(next) + "\r\nRBEAMV 90\r\nEND\r\nEND\r\n");
        EXPECT_EQ(ReadKeywordBlock(in), KeywordBlock::Unended);
        EXPECT_EQ(BatchError, -1);
        EXPECT_EQ(BatchLineCount, 0);
        EXPECT_EQ(LastBlockConnectionId(), "E1");
        BatchError = 0;
        ASSERT_EQ(ReadKeywordBlock(in), KeywordBlock::Read);
        EXPECT_EQ(Lines(),
                  (std::vector<std::string>{NormalisedKeywordLine(next), "RBEAMV 90", "END"}));
        EXPECT_EQ(ReadKeywordBlock(in), KeywordBlock::EndOfRun);
    }
}

TEST_F(BatchKeywordsTest, TheJointTypeSetsTheCodeTheFemaModeAndTheConfigurationList) {
    StartBatch();
    struct Case {
        const char* value;
        int16_t code;
        int16_t listIndex;
    };
    const Case cases[] = {
        {"HSS COLUMN", -1, 0}, {"FLANGE", 0, 1},        {"CONNECTION_TO_COLUMN_FLANGE", 0, 1},
        {"WEB", 1, 2},         {"COLUMN SPLICE", 2, 3}, {"GIRDER", 3, 4},
        {"BEAM SPLICE", 4, 5}, {"FEMA350", 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(ReadBlock(std::string("JOINTTYPE ") + c.value + "\r\nEND\r\n"),
                  KeywordBlock::Read);
        // As the batch run restores it before each block: nothing to save.
        ConnectionTypeCode = c.code;
        EXPECT_EQ(GetJointType(), c.code);
        EXPECT_EQ(FemaMode, c.code == 5 ? -1 : 0);
        EXPECT_EQ(KestrumWin().ConnectionType.ListIndex(), c.listIndex);
        EXPECT_EQ(GetConTypeName(), c.code == 0 ? "FLANGE" : c.value);
    }
    EXPECT_EQ(BatchError, 0);
    EXPECT_TRUE(platform::Silent().Messages().empty());
}

TEST_F(BatchKeywordsTest, AMissingJointTypeFailsTheBlockSilentlyInABatchAndIsShownOtherwise) {
    StartBatch();
    for (const char* block : {"COLUMN W14X90\r\nEND\r\n", "JOINTTYPE ROOF\r\nEND\r\n"}) {
        BatchError = 0;
        platform::Silent().Clear();
        ASSERT_EQ(ReadBlock(block), KeywordBlock::Read);
        EXPECT_EQ(GetJointType(), 100);
        EXPECT_EQ(BatchError, -1) << block;
        EXPECT_EQ(
            platform::Silent().Messages(),
            std::vector<std::string>{"Missing data: Joint type is incorrect or not specified!"});
    }
    EXPECT_TRUE(Messages().empty()) << "nothing shown to a person in a batch";
    BatchMode = 0;
    BatchError = 0;
    EXPECT_EQ(GetJointType(), 100);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Missing data: Joint type is incorrect or not specified!"});
    EXPECT_EQ(BatchError, 0);
}

// --- Bolt designations and slotted holes --------------------------------------

TEST_F(BatchKeywordsTest, BoltDesignationsAreReadIntoTheBoltAndRewrittenAsTheBoltBoxesShowThem) {
    struct Case {
        int16_t module;
        const char* text;
        float d;
        const char* grade;
        const char* type;
        const char* hole;
        const char* shown;
    };
    const Case cases[] = {
        {2, "0.875 A325-SC-OVS-A", 0.875f, "A325", "SC", "OVS ",
         "7/8\"\xC3\x98 A325-SC-OVS -Class A"},
        // Fractions read as the size box reads them, not 7 and 11.
        {2, "7/8 A325-N-STD", 0.875f, "A325", "N ", "STD ", "7/8\"\xC3\x98 A325-N -STD "},
        {2, "1 1/8 A490-X-SSLN", 1.125f, "A490", "X ", "SSLN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartBatch(c.module);
        BoltComponent = "Clip Angles Web";
        std::string text = c.text;
        ASSERT_TRUE(SetBolts(text));
        EXPECT_FLOAT_EQ(CurrentBolt.Diameter, c.d);
        EXPECT_EQ(CurrentBolt.Grade, c.grade);
        EXPECT_EQ(CurrentBolt.ConnectionType, c.type);
        EXPECT_EQ(CurrentBolt.HoleType, c.hole);
        if (std::string(c.type) == "SC") {
            EXPECT_EQ(CurrentBolt.SurfaceClass, "A");
        }
        if (c.shown) {
            EXPECT_EQ(text, c.shown);
        }
        // The form shows the bolt read, with the component's ply captions.
        EXPECT_NE(BoltSelection().BoltProp(c.grade[2] == '9' ? 1 : 0).Value(), 0);
        EXPECT_EQ(BoltSelection().Slots(1).Caption(), "Beam Web");
        EXPECT_EQ(BatchError, 0);
    }
}

TEST_F(BatchKeywordsTest, AMetricDesignationTakesTheMetricGradeAndAnUnknownGradeFailsTheBlock) {
    StartBatch(1);
    BoltComponent = "Clip Angles Web";
    std::string metric = "22 A325-N-STD";
    ASSERT_TRUE(SetBolts(metric));
    EXPECT_FLOAT_EQ(CurrentBolt.Diameter, 22);
    EXPECT_EQ(metric, "22\xC3\x98 A325M-N -STD ");
    std::string text = "20 A490-X-STD";
    ASSERT_TRUE(SetBolts(text));
    const BoltData before = CurrentBolt;
    std::string empty;
    EXPECT_TRUE(SetBolts(empty));
    EXPECT_EQ(empty, "");
    EXPECT_EQ(CurrentBolt, before);
    // A grade neither ASTM nor in the grade table is not designed as A325.
    std::string unknown = "22 GRADE99-N-STD";
    EXPECT_FALSE(SetBolts(unknown));
    EXPECT_EQ(BatchError, -1);
    if (!BoltGradeNames.empty()) {
        BatchError = 0;
        std::string known = "22 " + BoltGradeNames[0] + "-N-STD";
        EXPECT_TRUE(SetBolts(known));
        EXPECT_EQ(CurrentBolt.Grade, "    ");
        EXPECT_EQ(BoltGradeIndex, 0);
        EXPECT_EQ(BatchError, 0);
    }
}

TEST_F(BatchKeywordsTest, HoleWordsFlagThePliesOfTheComponentAndUnslottedPliesFallBackToStandard) {
    StartBatch();
    struct Case {
        const char* component;
        const char* hole;
        const char* words;
        int16_t slots[4];
        const char* holeAfter;
    };
    const Case cases[] = {
        {"Column Splice", "SSLN", "PLATESONUPPERCOLUMN, LOWERCOLUMN", {1, 0, 0, 1}, "SSLN"},
        {"Column Splice", "SSLN", "", {0, 0, 0, 0}, "STD "},
        {"Clip Angles Web", "SSLN", "", {0, 0, 0, 0}, "STD "},
        {"Clip Angles Web", "SSLN", "ANGLES ON BEAM SIDE", {1, 0, 0, 0}, "SSLN"},
        {"Clip Angles Osl", "LSLN", "SUPPORT", {0, 0, 0, 1}, "LSLN"},
        {"Web Tee Flange", "SSLN", "BEAM WEB", {0, 0, 0, 0}, "STD "},
        // Flange plates keep their slots without words, unflagged.
        {"Flange Plate", "SSLN", "", {0, 0, 0, 0}, "SSLN"},
        // Only the first and the second word count there, in their places.
        {"End Plate", "OVS ", "PLATE, SUPPORT", {1, 1, 0, 0}, "OVS "},
        {"End Plate", "OVS ", "SUPPORT, PLATE", {0, 0, 0, 0}, "OVS "},
        {"Seat Angle", "OVS ", "SEAT ON BEAM SIDE, X, Y, SUPPORT", {1, 0, 0, 1}, "OVS "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + ": " + c.words);
        CurrentBolt = DefaultBolt;
        CurrentBolt.Diameter = 0.875f;
        CurrentBolt.HoleType = c.hole;
        BoltComponent = c.component;
        ActivateBolts();
        KeywordValue = c.words;
        FindHoles();
        SetBoltHoles();
        EXPECT_EQ(CurrentBolt.SlotFlag0, c.slots[0]);
        EXPECT_EQ(CurrentBolt.SlotFlag1, c.slots[1]);
        EXPECT_EQ(CurrentBolt.SlotFlag2, c.slots[2]);
        EXPECT_EQ(CurrentBolt.SlotFlag3, c.slots[3]);
        EXPECT_EQ(CurrentBolt.HoleType, c.holeAfter);
    }
}

// --- Members, loads and combinations -------------------------------------------

TEST_F(BatchKeywordsTest, ALoadCombinationListFillsTheSidesRowsAndTheBeamsMoment) {
    StartBatch();
    struct Case {
        const char* list;
        std::vector<std::string> labels;
        std::vector<float> moments; // kip-in.
        float M;
    };
    const Case cases[] = {
        {"1, 200, 2, 150", {"1", "2"}, {2400, 1800}, 2400},
        {"1, 200, 2", {"1", "1"}, {2400, 24}, 2400}, // a trailing item has no label
        {"150", {"1"}, {1800}, 1800},
        {"A, -300, B, 100", {"A", "B"}, {-3600, 1200}, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_TRUE(ParseMoments("Left", c.list));
        ASSERT_EQ(LoadCombinations[1].LeftCount, static_cast<int16_t>(c.labels.size()));
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(LoadCombinations[i + 1].LeftLabel, c.labels[i]);
            EXPECT_FLOAT_EQ(LoadCombinations[i + 1].LeftMoment, c.moments[i]);
        }
        EXPECT_FLOAT_EQ(LBeam.M, c.M);
        EXPECT_EQ(LoadCombinations[1].RightCount, 0) << "the other side untouched";
    }
    // More combinations than the table holds fail the block, none stored.
    std::string many;
    for (int i = 1; i <= 101; ++i)
        many += (i > 1 ? ", " : "") + std::to_string(i) + ", 10";
    EXPECT_FALSE(ParseMoments("Right", many));
    EXPECT_EQ(BatchError, -1);
    EXPECT_EQ(LoadCombinations[1].RightCount, 0);
    FemaMode = -1;
    EXPECT_TRUE(ParseMoments("Right", "1, 5"));
    EXPECT_EQ(LoadCombinations[1].RightCount, 0) << "nothing in FEMA-350 mode";
}

TEST_F(BatchKeywordsTest, ThePanelZoneTakesThePairOfCombinationsOfLargestFlangeForce) {
    StartBatch();
    Begin("JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nLBEAM W18X50\r\n"
          "RBEAMM 1, 200, 2, 150\r\nLBEAMM 2, 180, 3, 90\r\nEND\r\n");
    ASSERT_TRUE(SetUpMemberData());
    RBeam.MomentKind = LBeam.MomentKind = "End Plate";
    ASSERT_TRUE(PanelZoneShearForces());
    // dm = d - tf = 18.0 - 0.57; the right side walked (two rows each):
    // "1" alone 2400 / 17.43 = 137.69, "2" (1800 + 2160) / 17.43 = 227.19.
    EXPECT_NEAR(dmRight, 17.43f, 0.005f);
    EXPECT_NEAR(dmLeft, 17.43f, 0.005f);
    EXPECT_EQ(LoadCombinations[0].RightLabel, "2");
    EXPECT_FLOAT_EQ(LoadCombinations[0].RightMoment, 1800);
    EXPECT_EQ(LoadCombinations[0].LeftLabel, "2");
    EXPECT_FLOAT_EQ(LoadCombinations[0].LeftMoment, 2160);

    // The side with more rows is walked; an unpaired row counts alone and
    // its missing side takes its label.
    ASSERT_TRUE(ParseMoments("Left", "7, 400, 2, 10, 3, 20"));
    ASSERT_TRUE(PanelZoneShearForces());
    EXPECT_EQ(LoadCombinations[0].RightLabel, "7");
    EXPECT_FLOAT_EQ(LoadCombinations[0].RightMoment, 0);
    EXPECT_EQ(LoadCombinations[0].LeftLabel, "7");
    EXPECT_FLOAT_EQ(LoadCombinations[0].LeftMoment, 4800);

    // A moment without a lever arm fails the block, row 0 as it was.
    RBeam.MomentKind = "Seat";
    EXPECT_FALSE(PanelZoneShearForces());
    EXPECT_EQ(BatchError, -1);
    EXPECT_EQ(LoadCombinations[0].RightLabel, "7");
}

TEST_F(BatchKeywordsTest, ABeamFlushWithAGirderIsCopedAtTheTopOnlyInDesignMode) {
    StartBatch();
    Begin(BlockFixture("girder_joint.txt"));
    ASSERT_TRUE(SetUpMemberData());
    // W24X76: kdet 1 15/16, (bf - tw) / 2 = 4.275; W16X26, kdet 1 1/16, end
    // offset 0.5. Top: D = 0, R = 1.9375, depth 2 and length 4.275 up to
    // 4 3/8; bottom: D = 23.9 - 15.7 = 8.2 is below the girder's kdet.
    EXPECT_FLOAT_EQ(RBeam.TopLevel, 0);
    EXPECT_FLOAT_EQ(RBeam.DT, 2);
    EXPECT_FLOAT_EQ(RBeam.LT, 4.375f);
    EXPECT_FLOAT_EQ(RBeam.DB, 0);
    EXPECT_FLOAT_EQ(RBeam.LB, 0);
    EXPECT_NEAR(RBeam.Tclear, 15.7f - 1.0625f - 2, 0.001f);

    // Check mode keeps the copes as they are.
    DesignMode = "Check";
    Beam = RBeam;
    Beam.DT = 3;
    Beam.LT = 5;
    CalculateBeamCope("RBeam");
    EXPECT_FLOAT_EQ(Beam.DT, 3);
    EXPECT_FLOAT_EQ(Beam.LT, 5);
    EXPECT_NEAR(Beam.Tclear, 15.7f - 1.0625f - 3, 0.001f);
}

TEST_F(BatchKeywordsTest, MembersTakeTheirDefaultMaterialsForcesAndEndOffset) {
    StartBatch();
    Begin("JOINTTYPE HSS COLUMN\r\nCOLUMN HSS8X8X1/2\r\nRBEAM W18X50\r\nEND\r\n");
    ASSERT_TRUE(SetUpMemberData());
    EXPECT_EQ(Column.Material, "A500-B");
    EXPECT_EQ(RBeam.Material, "A992");
    Begin("JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nCOLUMNCOMPRESSION 100\r\nRBEAM W18X50\r\n"
          "RBEAMV 40\r\nEND\r\n");
    ASSERT_TRUE(SetUpMemberData());
    EXPECT_EQ(Column.Material, "A992");
    EXPECT_FLOAT_EQ(Column.p, 100);
    EXPECT_FLOAT_EQ(RBeam.V, 40);
    EXPECT_FLOAT_EQ(RBeam.EndOffset, 0.5f);
}

TEST_F(BatchKeywordsTest, AMetricSplicesTensionAndLeastCompressionAreForcesInKilonewtons) {
    // Like every other force: 200 kN is 200 000 N, not 200 N.
    StartBatch(1);
    const std::string column = IShapes[40].Name;
    Begin("JOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN " + column + "\r\nBOTTOMCOLUMN " + column +
          "\r\nCOLUMNTENSION 200\r\nCOLUMNCOMPRESSION 300\r\nCOLUMNMINCOMP 50\r\n"
          "COLOMMOMENT 10\r\nFRAMINGSYSTEM SMF\r\nCOLUMNSPLICESHEARWITHSMF 40\r\nEND\r\n");
    ASSERT_TRUE(SetUpMemberData());
    EXPECT_EQ(TColumn.Material, "A992M");
    EXPECT_FLOAT_EQ(ColSplice.Tension, 200000);
    EXPECT_FLOAT_EQ(ColSplice.Cmin, 50000);
    EXPECT_FLOAT_EQ(Column.p, 300000);
    EXPECT_FLOAT_EQ(Column.M, 10000000);
    EXPECT_EQ(ColSplice.WebShearIsVs, 0);
    // The seismic splice's required shear is a force too.
    ASSERT_TRUE(SeismicAISC());
    EXPECT_EQ(ColSplice.UseSeismic, -1);
    EXPECT_EQ(ColSplice.SMFraming, -1);
    EXPECT_FLOAT_EQ(ColSplice.VReq, 40000);
    // The largest load is named in the unit it is typed in.
    BatchError = 0;
    Begin("JOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN " + column + "\r\nBOTTOMCOLUMN " + column +
          "\r\nCOLUMNTENSION 2E5\r\nEND\r\n");
    EXPECT_FALSE(SetUpMemberData());
    EXPECT_EQ(
        platform::Silent().Messages(),
        std::vector<std::string>{
            "COLUMNTENSION 2E5 is larger than 100000 kN, more than any rolled section carries"});
}

TEST_F(BatchKeywordsTest, ASectionInNoTableFailsTheBlockWithItsMessageGivenSilently) {
    StartBatch();
    Begin("JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nEND\r\n");
    ASSERT_TRUE(SetUpMemberData());
    const MemberData beam = RBeam;
    Begin("JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X51\r\nRBEAMV 40\r\nEND\r\n");
    EXPECT_FALSE(SetUpMemberData());
    EXPECT_EQ(BatchError, -1);
    EXPECT_EQ(platform::Silent().Messages(),
              std::vector<std::string>{"RBeam section is not in the database"});
    EXPECT_EQ(RBeam.Name, beam.Name) << "never the new name over the old properties";
    EXPECT_FLOAT_EQ(RBeam.V, beam.V) << "nothing further read";
    EXPECT_TRUE(Messages().empty());
}

// A keyword's number is the whole of its value, a point for the decimals:
// what is no number, or none, is no number, never a 0 or a least value.
TEST_F(BatchKeywordsTest, AKeywordsNumberIsItsWholeValue) {
    const struct {
        const char* text;
        std::optional<float> number;
    } cases[] = {
        {"40", 40.0f},    {"+40", 40.0f}, {"-60", -60.0f},    {".5", 0.5f},
        {"1E3", 1000.0f}, {" 7 ", 7.0f},  {"", std::nullopt}, {"ABC", std::nullopt},
        {"40 KIPS", {}},  {"2,5", {}},    {"1.2.3", {}},      {"INF", {}},
        {"NAN", {}},      {"1E39", {}},   {"--1", {}},        {"1/2", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeywordNumberText(c.text), c.number) << "\"" << c.text << "\"";
}

// Every number keyword of a block, read where its group reads it: a value
// that is no number, no value at all or a load past the largest one fails
// the block with a message naming the keyword and the value, given
// silently; a block without the keyword is no fault.
TEST_F(BatchKeywordsTest, ANumberKeywordWithoutANumberFailsTheBlockNamingItAndItsValue) {
    const std::string flange = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n";
    const std::string splice =
        "JOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN W14X90\r\nBOTTOMCOLUMN W14X90\r\n";
    const std::string girder = "JOINTTYPE GIRDER\r\nGIRDER W24X76\r\nRBEAM W16X26\r\n";
    const std::string fema = "JOINTTYPE FEMA350\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n";
    enum class Group { Members, Seismic, Fema, Attachments };
    const struct {
        std::string block;
        Group group;
        const char* message; // none: the block is read
    } cases[] = {
        {flange + "RBEAMV 40\r\n", Group::Members, nullptr},
        {flange, Group::Members, nullptr},
        {flange + "RBEAMV ABC\r\n", Group::Members, "RBEAMV ABC is not a valid value"},
        {flange + "RBEAMV\r\n", Group::Members, "RBEAMV has no value"},
        {flange + "RBEAMP 40 KIPS\r\n", Group::Members, "RBEAMP 40 KIPS is not a valid value"},
        {flange + "COLUMNCOMPRESSION 1O0\r\n", Group::Members,
         "COLUMNCOMPRESSION 1O0 is not a valid value"},
        {flange + "RBEAMV -100001\r\n", Group::Members,
         "RBEAMV -100001 is larger than 100000 kips, more than any rolled section carries"},
        {flange + "RBEAMV 100000\r\n", Group::Members, nullptr},
        {flange + "RBEAMM 1, 200, 2, 1E6\r\n", Group::Members,
         "RBEAMM 1, 200, 2, 1E6 is larger than 100000 k-ft, more than any rolled section "
         "carries"},
        {flange + "RBEAMM 1, 200, 2,\r\n", Group::Members,
         "RBEAMM 1, 200, 2, is not a valid value"},
        {splice + "COLOMMOMENT 1E6\r\n", Group::Members,
         "COLOMMOMENT 1E6 is larger than 100000 k-ft, more than any rolled section carries"},
        {splice + "COLUMNMINCOMP FIFTY\r\n", Group::Members,
         "COLUMNMINCOMP FIFTY is not a valid value"},
        {girder + "RTOBABOVETOG LEVEL\r\n", Group::Members,
         "RTOBABOVETOG LEVEL is not a valid value"},
        {"FRAMINGSYSTEM SMF\r\nCOLUMNSPLICESHEARWITHSMF 1E9\r\n" + splice, Group::Seismic,
         "COLUMNSPLICESHEARWITHSMF 1E9 is larger than 100000 kips, more than any rolled section "
         "carries"},
        {flange + "TOPOFCOLUMN TRUE\r\nRDISTANCETOCOLUMNEND\r\n", Group::Seismic,
         "RDISTANCETOCOLUMNEND has no value"},
        {fema + "RBEAMLENGTH THIRTY\r\n", Group::Fema, "RBEAMLENGTH THIRTY is not a valid value"},
        {fema + "RCONCENTRATEDGRAVITYLOAD 5E5\r\n", Group::Fema,
         "RCONCENTRATEDGRAVITYLOAD 5E5 is larger than 100000 kips, more than any rolled section "
         "carries"},
        {flange + "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nBEAMSHEARBOLTS 7/8 GRADE99-N-STD\r\n",
         Group::Attachments, "BEAMSHEARBOLTS 7/8 GRADE99-N-STD is not a valid value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        StartBatch();
        // The clean state a run starts each block from: not a FEMA-350 joint.
        FemaMode = 0;
        ConnectionTypeCode = kBeamToColumnFlange;
        BatchError = 0;
        Begin(c.block + "END\r\n");
        bool read = false;
        switch (c.group) {
        case Group::Members:
            read = SetUpMemberData();
            break;
        case Group::Seismic:
            read = SeismicAISC();
            break;
        case Group::Fema:
            read = CloseFemaFrameClick();
            break;
        case Group::Attachments:
            read = SetUpMemberData() && (SetConnectionOptions(), SetAttachmentParameters());
            break;
        }
        EXPECT_EQ(read, c.message == nullptr);
        EXPECT_EQ(BatchError, c.message ? -1 : 0);
        EXPECT_EQ(platform::Silent().Messages(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        const std::vector<std::string> shown = Messages();
        if (c.message)
            EXPECT_EQ(std::count(shown.begin(), shown.end(), c.message), 0)
                << "nothing shown to a person in a batch";
    }
}

// --- Seismic and FEMA-350 ------------------------------------------------------

TEST_F(BatchKeywordsTest, SeismicKeywordsSetTheLevelFramingAndHingeData) {
    StartBatch();
    struct Case {
        const char* lines;
        const char* loading;
        const char* framing;
        int16_t nearTop;
        float distance;
    };
    const Case cases[] = {
        {"", "Low", "OMF", 0, 0},
        {"SEISMICAISC HIGH\r\nFRAMINGSYSTEM SMF\r\n", "High", "SMF", 0, 0},
        {"SEISMICAISC MODERATE\r\nFRAMINGSYSTEM XMF\r\n", "Low", "OMF", 0, 0},
        // The distance is read only for a beam near the column top.
        {"RDISTANCETOCOLUMNEND 12.5\r\n", "Low", "OMF", 0, 0},
        {"TOPOFCOLUMN TRUE\r\nRDISTANCETOCOLUMNEND 12.5\r\n", "Low", "OMF", -1, 12.5f},
        {"TOPOFCOLUMN 1\r\nRDISTANCETOCOLUMNEND 1e1\r\n", "Low", "OMF", -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        BeamNearTopOfColumn = 0;
        RTopOfColumnDistance = 0;
        ASSERT_EQ(ReadBlock(std::string(c.lines) + "RHINGEDISTANCE 20.25\r\nEND\r\n"),
                  KeywordBlock::Read);
        ASSERT_TRUE(SeismicAISC());
        EXPECT_EQ(SeismicLoading, c.loading);
        EXPECT_EQ(Framing, c.framing);
        EXPECT_EQ(BeamNearTopOfColumn, c.nearTop);
        EXPECT_FLOAT_EQ(RTopOfColumnDistance, c.distance);
        EXPECT_FLOAT_EQ(RHingeDistance, 20.25f);
    }
    EXPECT_EQ(BatchError, 0);
}

TEST_F(BatchKeywordsTest, ASeismicValueThatIsNoNumberOrTruthWordFailsTheBlockNamingItsKey) {
    StartBatch();
    for (const char* line :
         {"RHINGEDISTANCE ABC", "RHINGEDISTANCE 2,5", "INELASTICPANELZONE YES"}) {
        SCOPED_TRACE(line);
        BatchError = 0;
        platform::Silent().Clear();
        ASSERT_EQ(ReadBlock(std::string(line) + "\r\nEND\r\n"), KeywordBlock::Read);
        EXPECT_FALSE(SeismicAISC());
        EXPECT_EQ(BatchError, -1);
        const std::string key = std::string(line).substr(0, std::string(line).find(' '));
        ASSERT_EQ(platform::Silent().Messages().size(), 1u);
        EXPECT_NE(platform::Silent().Messages()[0].find(key), std::string::npos);
    }
}

TEST_F(BatchKeywordsTest, FemaSidesTakeTheirTypesSharedFramingAndGradeAndBoltPresets) {
    StartBatch();
    Begin("JOINTTYPE FEMA350\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nLBEAM W18X50\r\n"
          "RCONTYPE XYZ\r\nLCONTYPE BFP\r\nFRAMING SMF\r\nFEMAMATERIAL A36\r\n"
          "RBEAMLENGTH 30\r\nRSTORYHEIGHT 12\r\nLBEAMLENGTH 28\r\nLSTORYHEIGHT 12\r\n"
          "LFARENDHINGEDISTANCE 1.5\r\nEND\r\n");
    ASSERT_EQ(ConnectionTypeCode, kFema350);
    ASSERT_TRUE(SetUpMemberData());
    CloseFemaFrameClick();
    KestrumWinForm& main = KestrumWin();
    EXPECT_EQ(RFema.TypeCode, "WUF-B") << "an unknown type";
    EXPECT_EQ(RFema.TypeIndex, 0);
    EXPECT_EQ(RFema.Description, "Welded Unreinforced Flanges - Bolted Web");
    EXPECT_FLOAT_EQ(RFema.L, 360) << "30 ft as the frame's set-up takes it";
    // No far-end hinge distance: Sh_Shf was checked, so the set-up took Sh.
    EXPECT_FLOAT_EQ(RFema.Shf, -100);
    EXPECT_EQ(LFema.TypeCode, "BFP");
    EXPECT_EQ(LFema.TypeIndex, 7);
    EXPECT_FLOAT_EQ(LFema.Shf, 1.5f);
    EXPECT_EQ(main.Sh_Shf.Value(), platform::kUnchecked) << "the left side has its Shf";
    EXPECT_EQ(main.FemaParameterValues(0).Text(), "28") << "the box shows the number typed";
    // FRAMING and FEMAMATERIAL have no side: both sides read them.
    for (const FemaData* f : {&RFema, &LFema}) {
        EXPECT_EQ(f->Framing, "SMF");
        EXPECT_EQ(f->PlateMaterial, "A36");
    }

    // The left side, bolted flange plates, had its flange bolt box filled
    // from the preset 1" A490-X with oversized holes, which stay bearing
    // bolts with their threads excluded; spaced at least 3d.
    EXPECT_FLOAT_EQ(FemaFlangeBolts.Diameter, 1);
    EXPECT_EQ(FemaFlangeBolts.Grade, "A490");
    EXPECT_EQ(FemaFlangeBolts.HoleType, "OVS ");
    EXPECT_EQ(FemaFlangeBolts.ConnectionType, "X ");
    EXPECT_EQ(main.FemaParameterValues(6).Text(), "1\"\xC3\x98 A490-X -OVS ");
    EXPECT_GE(FemaFlangeBolts.SpacingLong, 3);

    // A flange bolt of 7/8 at the dialog's 2 2/3d (2.33) is spaced 3d
    // rounded up to a quarter: 2.75.
    MinSpacingText = "2 2/3d";
    FemaFlangeBolts = DefaultBolt;
    FemaFlangeBolts.Diameter = 0.875f;
    FemaFlangeBolts.Grade = "A325";
    FemaFlangeBolts.ConnectionType = "N ";
    FemaFlangeBolts.HoleType = "STD ";
    FemaFlangeBolts.SpacingLong = FemaFlangeBolts.SpacingTrans = 2;
    FemaParameterValuesClick(6);
    EXPECT_FLOAT_EQ(FemaFlangeBolts.SpacingLong, 2.75f);
    EXPECT_FLOAT_EQ(FemaFlangeBolts.SpacingTrans, 2.75f);

    // A grade the frame's list lacks is refused by name, not designed as
    // its third entry, which a block without the key takes.
    platform::Silent().Clear();
    Begin("JOINTTYPE FEMA350\r\nRCONTYPE RBS\r\nLCONTYPE RBS\r\nFEMAMATERIAL A992\r\n"
          "RBEAMLENGTH 30\r\nEND\r\n");
    EXPECT_FALSE(CloseFemaFrameClick());
    EXPECT_EQ(BatchError, -1);
    ASSERT_FALSE(platform::Silent().Messages().empty());
    EXPECT_EQ(platform::Silent().Messages().back(),
              "FEMAMATERIAL A992 is not a plate grade of the FEMA-350 list");
    BatchError = 0;
    Begin("JOINTTYPE FEMA350\r\nRCONTYPE RBS\r\nLCONTYPE RBS\r\nRBEAMLENGTH 30\r\nEND\r\n");
    CloseFemaFrameClick();
    EXPECT_EQ(main.FemaMaterial.Text(), "A572-50");
    EXPECT_EQ(main.Sh_Shf.Value(), platform::kChecked) << "no LFARENDHINGEDISTANCE";
}

// --- Connection kinds and attachments -------------------------------------------

TEST_F(BatchKeywordsTest, TheShearKindFollowsTheMomentKind) {
    struct Case {
        const char* joint;
        const char* moment; // kip-ft, "" none
        const char* momentCon;
        const char* shearCon;
        const char* shearKind;
        const char* momentKind;
    };
    const Case cases[] = {
        {"FLANGE", "150", "FLANGE PLATES", nullptr, "Single Plate", "Flange Plates"},
        {"FLANGE", "150", "FLANGE PLATES", "SEATED", "Single Plate", "Flange Plates"},
        {"FLANGE", "150", "END PLATE", "CLIP ANGLES", "None", "End Plate"},
        {"WEB", "150", "FLANGE PLATES", "CLIP ANGLES", "Single Plate", "Flange Plates"},
        {"FLANGE", nullptr, "FLANGE PLATES", "SEATED,BOLTED", "Seated", ""},
        {"FLANGE", "150", "TEE", "TEE", "Tee", "Tee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.joint) + " " + c.momentCon + " " +
                     (c.shearCon ? c.shearCon : "-"));
        StartBatch();
        std::string block = std::string("JOINTTYPE ") + c.joint + "\r\nCOLUMN W14X90\r\n" +
                            "RBEAM W18X50\r\nRBEAMV 40\r\nRMOMENTCON " + c.momentCon + "\r\n";
        if (c.moment) block += std::string("RBEAMM ") + c.moment + "\r\n";
        if (c.shearCon) block += std::string("RSHEARCON ") + c.shearCon + "\r\n";
        Begin(block + "END\r\n");
        ASSERT_TRUE(SetUpMemberData());
        SetConnectionOptions();
        ASSERT_TRUE(SetAttachmentParameters());
        EXPECT_EQ(RBeam.ShearKind, c.shearKind);
        EXPECT_EQ(RBeam.MomentKind, c.momentKind);
        EXPECT_EQ(BatchError, 0);
    }
}

TEST_F(BatchKeywordsTest, ClipAngleAndFlangePlateItemsBoltOrWeldTheirSides) {
    struct Case {
        const char* joint;
        const char* column;
        const char* shearCon;
        const char* beamSide;
        const char* supportSide;
    };
    const Case cases[] = {
        {"FLANGE", "W14X90", "CLIP ANGLES, BEAMSIDEBOLTED", "Bolted", "Welded"},
        {"FLANGE", "W14X90", "CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED", "Bolted", "Bolted"},
        {"FLANGE", "W14X90", "CLIP ANGLES, SUPPORT SIDE BOLTED", "Welded", "Bolted"},
        {"HSS COLUMN", "HSS8X8X1/2", "CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED", "Bolted",
         "Welded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shearCon);
        StartBatch();
        Begin(std::string("JOINTTYPE ") + c.joint + "\r\nCOLUMN " + c.column +
              "\r\nRBEAM W18X50\r\nRBEAMV 40\r\nRSHEARCON " + c.shearCon +
              "\r\nBEAMSHEARBOLTS 7/8 A325-N-STD\r\nSUPPORTSHEARBOLTS 7/8 A325-N-STD\r\nEND\r\n");
        ASSERT_TRUE(SetUpMemberData());
        SetConnectionOptions();
        ASSERT_TRUE(SetAttachmentParameters());
        EXPECT_EQ(RBeam.ShearKind, "Clip Angles");
        EXPECT_EQ(RShearCode, 0);
        EXPECT_EQ(RClipAngle.BeamSide, c.beamSide);
        EXPECT_EQ(RClipAngle.SupportSide, c.supportSide);
    }

    // Flange plates without items: welded and partially restrained; "FR"
    // makes them fully restrained.
    for (const char* items : {"", ", WELDED, FR"}) {
        StartBatch();
        Begin(std::string("JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n"
                          "RBEAMM 150\r\nRMOMENTCON FLANGE PLATES") +
              items + "\r\nEND\r\n");
        ASSERT_TRUE(SetUpMemberData());
        SetConnectionOptions();
        ASSERT_TRUE(SetAttachmentParameters());
        const bool fr = *items != '\0';
        EXPECT_EQ(RMomentCode, 2);
        EXPECT_EQ(RTopPlate.BoltedOrWelded, "Welded");
        EXPECT_EQ(RFlangePlatePR, fr ? -1 : 0) << items;
        EXPECT_NE(Attachments().FRorPR(fr ? 0 : 1).Value(), 0) << items;
    }
}

// No keyword places a shear tee: a new joint's tee goes where its page puts
// it, at the centre of the web, as in the window, and a tee already placed
// stays put, on either side.
TEST_F(BatchKeywordsTest, EachSideKeepsItsTeePositionAndReadsItsOwnStemHoleKey) {
    StartBatch();
    LWebTee.Position = "Bottom";
    Begin("JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nLBEAM W18X50\r\n"
          "RBEAMV 40\r\nLBEAMV 40\r\nRBEAMM 100\r\nLBEAMM 100\r\n"
          "RSHEARCON TEE\r\nLSHEARCON TEE\r\nRMOMENTCON TEE\r\nLMOMENTCON TEE\r\n"
          "BEAMMOMENTBOLTS 7/8 A325-N-SSLN\r\nSUPPORTMOMENTBOLTS 7/8 A325-N-STD\r\n"
          "RHOLESWITHFLANGTEEONSTEM TEESTEM\r\nLHOLESWITHFLANGETEEONSTEM TEESTEM, BEAMFLANGE\r\n"
          "END\r\n");
    ASSERT_TRUE(SetUpMemberData());
    SetConnectionOptions();
    ASSERT_TRUE(SetAttachmentParameters());
    EXPECT_EQ(RWebTee.Position, "Center");
    EXPECT_EQ(LWebTee.Position, "Bottom");
    EXPECT_EQ(RTeeStemBolts.SlotFlag0, 1);
    EXPECT_EQ(RTeeStemBolts.SlotFlag1, 0);
    EXPECT_EQ(LTeeStemBolts.SlotFlag0, 1);
    EXPECT_EQ(LTeeStemBolts.SlotFlag1, 1);
}

TEST_F(BatchKeywordsTest, DirectWeldingToAMetricColumnWebSetsBackThreeInchesNotThreeMillimetres) {
    StartBatch(1);
    const std::string column = IShapes[40].Name;
    const std::string beam = IShapes[20].Name;
    Begin("JOINTTYPE WEB\r\nCOLUMN " + column + "\r\nRBEAM " + beam +
          "\r\nRBEAMV 100\r\nRBEAMM 50\r\nRMOMENTCON DIRECT WELDING, WITHSTIFFENER\r\nEND\r\n");
    ASSERT_TRUE(SetUpMemberData());
    SetConnectionOptions();
    ASSERT_TRUE(SetAttachmentParameters());
    EXPECT_EQ(RMomentCode, 1);
    EXPECT_EQ(RMomToWeb.Configuration, 7);
    EXPECT_FLOAT_EQ(RBeam.EndOffset, 76);
}

TEST_F(BatchKeywordsTest, TheElectrodeOfWeldSelectsItsListEntryInEitherUnitSystem) {
    StartBatch();
    const std::pair<const char*, int16_t> cases[] = {
        {"E60XX", 0}, {"E43XX", 0}, {"E70XX", 1},  {"E80XX", 2}, {"E55XX", 2},
        {"E90XX", 3}, {"E69XX", 4}, {"E110XX", 5}, {"E76XX", 5}, {"E99XX", 1},
    };
    for (const auto& [electrode, index] : cases) {
        ASSERT_EQ(ReadBlock(std::string("WELD ") + electrode + "\r\nEND\r\n"), KeywordBlock::Read);
        SetWeld();
        EXPECT_EQ(Attachments().ElectrodeList(0).ListIndex(), index) << electrode;
    }
    ASSERT_EQ(ReadBlock("END\r\nEND\r\n"), KeywordBlock::EndOfRun);
    ASSERT_EQ(ReadBlock("PAUSE\r\nEND\r\n"), KeywordBlock::Read);
    SetWeld();
    EXPECT_EQ(Attachments().ElectrodeList(0).ListIndex(), 1) << "no WELD: as it was";
}

TEST_F(BatchKeywordsTest, AWholeBlockSetsUpTheJointAsAUserWould) {
    StartBatch();
    Begin(BlockFixture("flange_joint.txt"));
    ASSERT_EQ(ConnectionTypeCode, kBeamToColumnFlange);
    ASSERT_TRUE(SetUpMemberData());
    ASSERT_TRUE(SeismicAISC());
    SetConnectionOptions();
    ASSERT_TRUE(SetAttachmentParameters());
    SetWeld();
    ASSERT_TRUE(PanelZoneShearForces());
    EXPECT_EQ(BatchError, 0);
    EXPECT_FLOAT_EQ(Column.p, 100);
    EXPECT_FLOAT_EQ(Column.V, 20);
    EXPECT_FLOAT_EQ(RBeam.M, 1800);
    EXPECT_FLOAT_EQ(LBeam.M, 1440);
    // Right: welded flange plates, bolted clip angles, the web bolts
    // slip-critical in slots on the angles' plies only.
    EXPECT_EQ(RBeam.MomentKind, "Flange Plates");
    EXPECT_EQ(RBeam.ShearKind, "Clip Angles");
    EXPECT_EQ(RClipAngle.BeamSide, "Bolted");
    EXPECT_EQ(RClipAngle.SupportSide, "Bolted");
    EXPECT_FLOAT_EQ(RClipWebBolts.Diameter, 0.875f);
    EXPECT_EQ(RClipWebBolts.ConnectionType, "SC");
    EXPECT_EQ(RClipWebBolts.HoleType, "SSLN");
    EXPECT_EQ(RClipWebBolts.SlotFlag0, 1);
    EXPECT_EQ(RClipWebBolts.SlotFlag1, 0);
    EXPECT_EQ(RClipOslBolts.HoleType, "STD ");
    // Left: bolted flange plates whose slots no hole key names, and the
    // single plate a beam with a moment gets without a shear keyword.
    EXPECT_EQ(LBeam.ShearKind, "Single Plate");
    EXPECT_EQ(LTopPlate.BoltedOrWelded, "Bolted");
    EXPECT_EQ(LTopPlateBolts.HoleType, "SSLN");
    EXPECT_EQ(LTopPlateBolts.SlotFlag0, 0);
    EXPECT_EQ(Attachments().ElectrodeList(0).ListIndex(), 2);
    // "2": (1200 + 1440) / dm beats "1": 1800 / dm alone.
    EXPECT_EQ(LoadCombinations[0].RightLabel, "2");
    EXPECT_FLOAT_EQ(LoadCombinations[0].RightMoment, 1200);
    EXPECT_FLOAT_EQ(LoadCombinations[0].LeftMoment, 1440);
    EXPECT_TRUE(platform::Silent().Messages().empty());
}

} // namespace
