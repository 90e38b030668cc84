// The brace XML result file: the body of each joint to the character, and an
// edited file read back into its stored connection (values taken and marked
// as given, the rest kept), refused when it no longer lines up with it.
#include "brace/model/xml_elements.h"
#include "brace/model/xml_read_back.h"
#include "brace/model/xml_results.h"

#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/records/batch_state.h"
#include "brace/windows/angles_and_plates.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/main_selections.h"
#include "tests/brace/model/xml_joint.h"
#include "tests/kernel/report_golden.h"
#include "tests/kernel/xml_well_formed.h"
#include "tests/platform/files/test_folder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace brace;
using brace_test::FileText;
using brace_test::WriteResultFile;

std::vector<std::string> editorCommands;

class BraceXmlResults : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = scratch_.Make("xml-results");
        scratch_.UseAsUserFolder();
        previous_ = platform::InstallPrompts(&prompts_);
        Fresh();
    }

    void TearDown() override {
        platform::Close(kXmlChannel);
        platform::InstallPrompts(previous_);
        platform::ResetAllGlobals();
        scratch_.Remove();
    }

    void Fresh() {
        platform::ResetAllGlobals();
        prompts_.Clear();
        editorCommands.clear();
        AnglesAndPlates().RunEventsInAnglesAndPlates.onChange = [] {
            const std::string t = AnglesAndPlates().RunEventsInAnglesAndPlates.Text();
            if (!t.empty()) editorCommands.push_back(t);
        };
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    /// The folder as the batch run keeps it, with its trailing "\".
    std::string BatchFolder() const { return folder_.string() + "\\"; }

    /// The stored connection J1.kbr and its result file J1.XML, as a batch
    /// run leaves them; returns the result file's text.
    std::string StoreJoint(const std::function<void()>& joint) {
        joint();
        InterfaceFolder = BatchFolder();
        InterfaceConnectionId = "J1";
        ::CurrentFilePath = Path("J1.kbr");
        WriteConnectionFile();
        return brace_test::Lf(WriteResultFile(Path("J1.XML")));
    }

    TestFolder scratch_;
    std::filesystem::path folder_;
    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
};

/// `text` with the first `from` after each anchor in turn replaced by `to`.
std::string EditXml(std::string text, const std::vector<std::string>& anchors,
                    const std::string& from, const std::string& to) {
    std::size_t at = 0;
    for (const std::string& a : anchors) {
        at = text.find(a, at);
        EXPECT_NE(at, std::string::npos) << a;
        if (at == std::string::npos) return text;
    }
    at = text.find(from, at);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::size_t XmlLineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// ---------------------------------------------------------------------------
// Writing

TEST_F(BraceXmlResults, EachJointWritesItsGoldenFileAsWellFormedXml) {
    struct Case {
        const char* golden;
        std::function<void()> joint;
    };
    const std::vector<Case> cases = {
        {"four_brace_lrfd_us.xml", [] { brace_test::FourBraceJoint("US"); }},
        {"four_brace_lrfd_metric.xml", [] { brace_test::FourBraceJoint("Metric"); }},
        {"v_brace_beam.xml", [] { brace_test::VBraceJoint(); }},
        {"column_base.xml", [] { brace_test::ColumnBaseJoint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        Fresh();
        c.joint();
        InterfaceFolder = "WD\\";
        InterfaceConnectionId = "J1";
        const std::string text = WriteResultFile(Path(c.golden));
        EXPECT_TRUE(XmlWellFormed(Path(c.golden)));
        kestrum_test::ExpectGolden(c.golden, text);
        // Every element the body opened is closed again, also for members
        // without a support connection.
        EXPECT_TRUE(::XmlOpenElements.empty());
    }
}

TEST_F(BraceXmlResults, BoltGroupsCountsAndUnitsAsTheReaderExpectsThem) {
    brace_test::FourBraceJoint("US");
    const std::string us = brace_test::Lf(WriteResultFile(Path("us.XML")));
    // Body 2, brace 4, brace-to-gusset connection 6.
    EXPECT_NE(us.find("\n      <BRACE_SETBACK_FROM_WORK_POINT value = \"12.5 in.\"/>\n"),
              std::string::npos);
    // The slip-critical group of the left beam's column bolts alone names
    // its surface, between the connection type and the hole type.
    EXPECT_NE(us.find("<CONNECTION_TYPE value = \"SC\"/>\n"
                      "          <SURFACE_CONDITION value = \"CLASS A\"/>\n"
                      "          <HOLE_TYPE value = \"OVS \"/>"),
              std::string::npos);
    EXPECT_EQ(us.find("SURFACE_CONDITION"), us.rfind("SURFACE_CONDITION"));
    // Three bolts per angle on the support side are six bolts.
    EXPECT_NE(us.find("<BOLTS_ON_SUPPORT_SIDE>"), std::string::npos);
    EXPECT_NE(us.find("<NUMBER_OF_BOLTS value = \"6\"/>", us.find("<BOLTS_ON_SUPPORT_SIDE>")),
              std::string::npos);
    // The WT's bolts on both flange halves and the section's gage.
    const std::size_t wt = us.find("<LOWER_LEFT_BRACE>");
    EXPECT_NE(us.find("<NUMBER_OF_BOLTS value = \"6\"/>", wt), std::string::npos);
    EXPECT_NE(us.find("<TRANSVERSE_SPACING2 value = \"3.5 in.\"/>", wt), std::string::npos);
    // The overlap stored as a negative gap is written as its magnitude.
    EXPECT_NE(us.find("<BRACE_OVERLAP_ON_GUSSET_PLATE value = \"2.25 in.\"/>", wt),
              std::string::npos);

    Fresh();
    brace_test::FourBraceJoint("Metric");
    const std::string metric = WriteResultFile(Path("metric.XML"));
    EXPECT_EQ(metric.find(" in.\""), std::string::npos);
    EXPECT_NE(metric.find("<TRANSVERSE_SPACING value = \"76.2 mm \"/>"), std::string::npos);
}

TEST_F(BraceXmlResults, HeaderEscapesItsRawLinesAndNeverOpensAnElementForAnEmptyValue) {
    brace_test::VBraceJoint();
    InterfaceFolder = "C:\\R&D \"A\"\\";
    InterfaceConnectionId = "J<1>";
    ::Spec = "";
    const std::string text = brace_test::Lf(WriteResultFile(Path("header.XML")));
    EXPECT_TRUE(XmlWellFormed(Path("header.XML")));
    EXPECT_NE(text.find("<CONNECTION_ID value=\"J&lt;1&gt;\">\n"
                        "<WORKING_DIRECTORY value=\"C:\\R&amp;D &quot;A&quot;\\\"/>\n"
                        "  <SPECIFICATION value = \"\"/>\n"),
              std::string::npos)
        << text.substr(0, 200);
}

TEST_F(BraceXmlResults, ASupportConnectionThatIsNoXmlNameFailsBeforeAnyBodyLine) {
    for (const char* text : {"Clip Angles, Bolted", "Clip Angles Bolted", "2 Plates", "Tee<"}) {
        SCOPED_TRACE(text);
        Fresh();
        brace_test::FourBraceJoint("US");
        ColumnConnectionType[5] = text;
        ::XmlIndent = 2;
        platform::Open(kXmlChannel, Path("bad.XML"), platform::OpenMode::Output);
        WriteXmlResultHeader();
        EXPECT_THROW(WriteXmlResults(), XmlResultError);
        platform::Close(kXmlChannel);
        EXPECT_EQ(FileText(Path("bad.XML")).find("COLUMN_SIZE"), std::string::npos);
    }
    ColumnConnectionType[5] = "Base Plate";
    EXPECT_EQ(SupportElementName(5), "BASE_PLATE");
}

// ---------------------------------------------------------------------------
// The update rule and the numbers read

TEST(BraceXmlNumbers, UpdateRuleComparesAtItsTextTakesMagnitudesAndNeverBringsInNonFinite) {
    struct Case {
        float field;
        int16_t flag;
        const char* text;
        float after;
        int16_t result;
    };
    const Case cases[] = {
        {0.43751f, 0, "0.4375 in.", 0.43751f, 0}, // as its text gives it: left, unrounded
        {0.4375f, -1, "0.4375 in.", 0.4375f, -1}, // unchanged keeps its flag
        {0.4375f, 0, "0.5 in.", 0.5f, -1},        // changed: given
        {0.4375f, -1, "0", 0.4375f, 0},           // a 0 clears the flag
        {-2.25f, 0, "3", -3.0f, -1},              // the sign of the stored value
        {0.0f, 0, "2", 0.0f, 0},                  // a 0 field cannot be set
        {0.4375f, -1, "NaN", 0.4375f, 0},         // no number
        {0.4375f, -1, "", 0.4375f, 0},            // empty
        {0.4375f, 0, "1e40", FLT_MAX, -1},        // clamped to the float range
        {0.4375f, 0, "-1e999", 0.4375f, 0},       // beyond the double range
        {0.3125f, 0, "0.3125 in. Double-Fillet", 0.3125f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " over " + std::to_string(c.field));
        float field = c.field;
        EXPECT_EQ(UpdateFromXml(field, c.flag, c.text), c.result);
        EXPECT_EQ(field, c.after);
        EXPECT_TRUE(std::isfinite(field));
    }
    EXPECT_EQ(XmlNumber("nan"), 0.0f);
    EXPECT_EQ(XmlNumber("-1e40"), -FLT_MAX);
}

TEST(BraceXmlNumbers, HalvesRoundToTheEvenNumber) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1},   {3, 2},  {5, 2},
                                         {6, 3}, {7, 4}, {-3, -2}, {-5, -2}};
    for (const auto& [n, half] : cases)
        EXPECT_EQ(HalfRoundedEven(n), half) << n;
}

// ---------------------------------------------------------------------------
// Reading back

TEST_F(BraceXmlResults, AnEditedFileChangesWhatWasEditedAndMarksItGiven) {
    struct Case {
        const char* name;
        std::function<void()> before; ///< stored state beyond the joint
        std::function<std::string(const std::string&)> edit;
        std::function<void()> check;
    };
    const std::string ur = "<UPPER_RIGHT_BRACE>", gusset = "<GUSSET_PLATE>";
    const std::vector<Case> cases = {
        {"unedited", [] { GussetData[4].Thickness = 0.43751f; },
         [](const std::string& t) { return t; },
         [] {
             EXPECT_EQ(InterfaceConnectionId, "J1");
             // A value left as written keeps the precision it had.
             EXPECT_EQ(GussetData[4].Thickness, 0.43751f);
             EXPECT_EQ(GussetThicknessSpecified[4], 0);
             EXPECT_EQ(GussetData[6].BraceGap, -2.25f);
             EXPECT_EQ(BraceOverlapSpecified[6], 0);
             EXPECT_EQ(BraceSetbackSpecified[3], 0);
             for (int m = 1; m <= 6; ++m)
                 EXPECT_EQ(ManualGussetSize[m], 0) << m;
             EXPECT_EQ(ClipRowsSpecified[1], 0);
             EXPECT_EQ(ConnectionBolts[1].Count, 3);
             EXPECT_EQ(ClipAngleSizeSpecified[1], 0);
             EXPECT_EQ(ClipAngles[1].AngleIndex, 2);
             EXPECT_EQ(BraceBolts[6].Count, 3);
             EXPECT_EQ(BraceBoltsSpecified[6], 0);
             EXPECT_EQ(BraceBoltLines[6], 1);
             EXPECT_EQ(FabricatedTees[6].Depth, 5.5f);
             EXPECT_EQ(SinglePlateLengthSpecified[4], 0);
             EXPECT_EQ(BasePlateLengthSpecified, 0);
             // The claw angle rows as written are no override.
             EXPECT_EQ(ClawBoltsSpecified[4], 0);
             EXPECT_EQ(ConnectionBolts[15].Count, 2);
             EXPECT_EQ(ConnectionBolts[16].Count, 2);
             // Each group read back carries its designation to its part.
             EXPECT_NE(BraceBoltText[6].find("A325-N -STD "), std::string::npos);
             EXPECT_NE(SinglePlates[4].Bolts.find("A325-N -STD "), std::string::npos);
         }},
        {"claw angle rows 2 to 3", nullptr,
         [](const std::string& t) {
             return EditXml(t, {"<LOWER_RIGHT_BRACE>"},
                            "<NUMBER_OF_ROWS_OF_BOLTS_ON_GUSSET_OR_BRACE value = \"2\"/>",
                            "<NUMBER_OF_ROWS_OF_BOLTS_ON_GUSSET_OR_BRACE value = \"3\"/>");
         },
         [] {
             EXPECT_EQ(ClawBoltsSpecified[4], -1);
             EXPECT_EQ(ConnectionBolts[15].Count, 3);
             EXPECT_EQ(ConnectionBolts[16].Count, 3);
         }},
        {"gusset thickness 7/16 to 1/2", nullptr,
         [&](const std::string& t) {
             return EditXml(t, {ur, gusset}, "<THICKNESS value = \"0.4375 in.\"/>",
                            "<THICKNESS value = \"0.5 in.\"/>");
         },
         [] {
             EXPECT_EQ(GussetData[3].Thickness, 0.5f);
             EXPECT_EQ(GussetThicknessSpecified[3], -1);
             EXPECT_EQ(GussetData[6].Thickness, 0.4375f);
             EXPECT_EQ(GussetThicknessSpecified[6], 0);
         }},
        {"gusset thickness edited to 0", [] { GussetThicknessSpecified[3] = -1; },
         [&](const std::string& t) {
             return EditXml(t, {ur, gusset}, "<THICKNESS value = \"0.4375 in.\"/>",
                            "<THICKNESS value = \"0\"/>");
         },
         [] {
             EXPECT_EQ(GussetData[3].Thickness, 0.4375f);
             EXPECT_EQ(GussetThicknessSpecified[3], 0);
         }},
        {"overlap stored -2.25 edited to 3", nullptr,
         [](const std::string& t) {
             return EditXml(t, {"<LOWER_LEFT_BRACE>"}, "\"2.25 in.\"", "\"3\"");
         },
         [] {
             EXPECT_EQ(GussetData[6].BraceGap, -3.0f);
             EXPECT_EQ(BraceOverlapSpecified[6], -1);
             EXPECT_EQ(BraceOverlap[6], -3.0f);
         }},
        {"a stored 0 edited to 2 stays 0", nullptr,
         [&](const std::string& t) {
             return EditXml(t, {ur, gusset, "VERTICAL_PROJECTION_OF_INCLINED_EDGE_ON_COLUMN_SIDE"},
                            "\"0 in.\"", "\"2\"");
         },
         [] {
             // The file holds magnitudes and a 0 may stand for a part not
             // used: a field that is 0 is not taken from the file.
             EXPECT_EQ(GussetData[3].ColumnFreeEdgeY, 0.0f);
             EXPECT_EQ(ManualGussetSize[3], 0);
         }},
        {"one gusset dimension changed", nullptr,
         [&](const std::string& t) {
             return EditXml(t, {ur, gusset}, "\"20 in.\"", "\"22 in.\"");
         },
         [] {
             EXPECT_EQ(GussetData[3].BeamSide, 22.0f);
             EXPECT_EQ(ManualGussetSize[3], -1);
             EXPECT_EQ(ManualGussetSize[4], 0);
         }},
        {"N to SC without a SURFACE_CONDITION line", nullptr,
         [](const std::string& t) {
             return EditXml(t, {"<RIGHT_SIDE_BEAM>", "<BOLTS_ON_SUPPORT_SIDE>"},
                            "<CONNECTION_TYPE value = \"N \"/>",
                            "<CONNECTION_TYPE value = \"SC\"/>");
         },
         [] {
             EXPECT_EQ(ConnectionBolts[1].ConnectionType, "SC");
             EXPECT_EQ(ConnectionBolts[1].SurfaceClass, "A");
             EXPECT_EQ(ConnectionBolts[1].HoleType, "STD ");
             EXPECT_EQ(ClipRowsSpecified[1], 0);
         }},
        {"N to SC with a SURFACE_CONDITION line added", nullptr,
         [](const std::string& t) {
             return EditXml(t, {"<RIGHT_SIDE_BEAM>", "<BOLTS_ON_SUPPORT_SIDE>"},
                            "<CONNECTION_TYPE value = \"N \"/>",
                            "<CONNECTION_TYPE value = \"SC\"/>\n"
                            "          <SURFACE_CONDITION value = \"CLASS B\"/>");
         },
         [] {
             EXPECT_EQ(ConnectionBolts[1].ConnectionType, "SC");
             EXPECT_EQ(ConnectionBolts[1].SurfaceClass, "B");
             // The next values land where they belong.
             EXPECT_EQ(ConnectionBolts[1].HoleType, "STD ");
             EXPECT_EQ(ConnectionBolts[1].Count, 3);
             EXPECT_EQ(ConnectionColumnGage[1], 5.5f);
         }},
        {"SC to N drops the surface line", nullptr,
         [](const std::string& t) {
             std::string e =
                 EditXml(t, {"<LEFT_SIDE_BEAM>", "<BOLTS_ON_SUPPORT_SIDE>"},
                         "<CONNECTION_TYPE value = \"SC\"/>", "<CONNECTION_TYPE value = \"N\"/>");
             return EditXml(e, {"<LEFT_SIDE_BEAM>"},
                            "          <SURFACE_CONDITION value = \"CLASS A\"/>\n", "");
         },
         [] {
             EXPECT_EQ(ConnectionBolts[2].ConnectionType, "N ");
             EXPECT_EQ(ConnectionBolts[2].HoleType, "OVS ");
         }},
        {"clip angle size not in the table", [] { ClipAngleSizeSpecified[1] = -1; },
         [](const std::string& t) {
             return EditXml(t, {"<RIGHT_SIDE_BEAM>"}, "\"2L4X3-1/2X5/16\"", "\"2L9X9X1\"");
         },
         [] {
             EXPECT_EQ(ClipAngles[1].AngleIndex, 0);
             EXPECT_EQ(ClipAngleSizeSpecified[1], 0);
         }},
        {"clip angle size of another angle", nullptr,
         [](const std::string& t) {
             return EditXml(t, {"<RIGHT_SIDE_BEAM>"}, "\"2L4X3-1/2X5/16\"", "\"2L5X3-1/2X3/8\"");
         },
         [] {
             EXPECT_EQ(ClipAngles[1].AngleIndex, 4);
             EXPECT_EQ(ClipAngleSizeSpecified[1], -1);
             EXPECT_EQ(ClipAngles[1].LongLeg, 5.0f);
             EXPECT_EQ(ClipAngles[1].Thickness, 0.375f);
         }},
        // The outstanding leg of each clip angle pair: kept when the file
        // cannot tell it (an equal-leg angle), and the leg that is not on
        // the beam side when it can.
        {"clip angles unedited keep their outstanding legs",
         [] {
             ClipAngleOsl[1] = "Long Leg";  // the 4 in. leg of the 4 x 3-1/2
             ClipAngleOsl[2] = "Short Leg"; // an equal-leg 4 x 4
             ClipAngles[2].AngleIndex = 3;
             ClipAngles[2].ShortLeg = 4;
             ClipAngles[2].Thickness = 0.375f;
         },
         [](const std::string& t) { return t; },
         [] {
             EXPECT_EQ(ClipAngleOsl[1], "Long Leg");
             EXPECT_EQ(ClipAngles[1].OslLeg, 4.0f);
             EXPECT_EQ(ClipAngleOsl[2], "Short Leg");
             EXPECT_EQ(ClipAngles[2].OslLeg, 4.0f);
         }},
        {"beam-side leg edited to the long leg", [] { ClipAngleOsl[1] = "Long Leg"; },
         [](const std::string& t) {
             return EditXml(t, {"<RIGHT_SIDE_BEAM>"}, "<BEAM_SIDE_LEG value = \"3.5 in.\"/>",
                            "<BEAM_SIDE_LEG value = \"4 in.\"/>");
         },
         [] {
             EXPECT_EQ(ClipAngleOsl[1], "Short Leg");
             EXPECT_EQ(ClipAngles[1].OslLeg, 3.5f);
         }},
        {"WT bolts doubled", nullptr,
         [](const std::string& t) {
             return EditXml(t, {"<LOWER_LEFT_BRACE>", "<BOLTS>"},
                            "<NUMBER_OF_BOLTS value = \"6\"/>",
                            "<NUMBER_OF_BOLTS value = \"10\"/>");
         },
         [] {
             EXPECT_EQ(BraceBolts[6].Count, 5);
             EXPECT_EQ(BraceBoltsSpecified[6], 10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::string written = StoreJoint([&] {
            brace_test::FourBraceJoint("US");
            if (c.before) c.before();
        });
        const std::string edited = c.edit(written);
        InterfaceFolder.clear();
        InterfaceConnectionId.clear();
        TextXmlLines lines(edited);
        ASSERT_NO_THROW(ReadXmlResults(lines));
        c.check();
    }
}

TEST_F(BraceXmlResults, MetricUnitsAreReadBackAsTheProgramSpellsThem) {
    const std::string written = StoreJoint([] { brace_test::FourBraceJoint("Metric"); });
    ASSERT_NE(written.find("<UNITS value = \"Metric\"/>"), std::string::npos);
    ::Units = "US";
    TextXmlLines lines(written);
    ASSERT_NO_THROW(ReadXmlResults(lines));
    EXPECT_EQ(::Units, "Metric");
    EXPECT_EQ(GussetThicknessSpecified[3], 0);
    EXPECT_NEAR(GussetData[3].Thickness, 11.1125f, 1e-3f);
}

TEST_F(BraceXmlResults, ConfigurationsWithoutBeamsOrWithABasePlateReadBackInStep) {
    for (const auto& joint :
         std::vector<std::function<void()>>{brace_test::VBraceJoint, brace_test::ColumnBaseJoint}) {
        Fresh();
        std::string written = StoreJoint(joint);
        // Two base plate lengths edited: the one flag of the base plate.
        if (JointConfiguration == 2)
            written = EditXml(written, {"<BASE_PLATE>"}, "\"24 in.\"", "\"26 in.\"");
        TextXmlLines lines(written);
        ASSERT_NO_THROW(ReadXmlResults(lines));
        if (JointConfiguration == 2) {
            EXPECT_EQ(BasePlate.LengthRight, 26.0f);
            EXPECT_EQ(BasePlateLengthSpecified, -1);
            EXPECT_EQ(BasePlate.Thickness, 1.25f);
        } else {
            EXPECT_EQ(GussetData[4].BraceGap, -6.0f);
        }
    }
}

TEST_F(BraceXmlResults, ReadingBackReplaysTheDetailEditorAndSavesTheConnection) {
    const std::string written = StoreJoint([] { brace_test::FourBraceJoint("US"); });
    const std::string edited =
        EditXml(written, {"<UPPER_RIGHT_BRACE>", "<GUSSET_PLATE>"},
                "<THICKNESS value = \"0.4375 in.\"/>", "<THICKNESS value = \"0.5 in.\"/>");
    std::ofstream(Path("edited.XML"), std::ios::binary) << edited;
    editorCommands.clear();
    InterfaceRun = -1;
    platform::Open(kXmlChannel, Path("edited.XML"), platform::OpenMode::Input);
    ASSERT_TRUE(ReadXmlConnection());
    EXPECT_FALSE(platform::IsOpen(kXmlChannel));
    ASSERT_GE(editorCommands.size(), 12u);
    const std::vector<std::string> tail(editorCommands.end() - 12, editorCommands.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "ComponentList,1", "AnglePlateCmdApply,1", "ComponentList,2",
                        "AnglePlateCmdApply,2", "ComponentList,3", "AnglePlateCmdApply,3",
                        "ComponentList,4", "AnglePlateCmdApply,4", "ComponentList,5",
                        "AnglePlateCmdApply,5", "ComponentList,6", "AnglePlateCmdApply,6"}));
    EXPECT_EQ(::CurrentFilePath, Path("J1.kbr"));
    EXPECT_EQ(GussetThicknessSpecified[3], -1);
    // The saved connection holds the edited thickness.
    Fresh();
    ::Spec = "LRFD";
    ::Units = "US";
    ::CurrentFilePath = Path("J1.kbr");
    ReadConnectionFile();
    EXPECT_EQ(GussetData[3].Thickness, 0.5f);
}

TEST_F(BraceXmlResults, AFileOutOfStepOrNamingNoStoredConnectionFailsAndSavesNothing) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> edit;
        const char* message; ///< part of the reason given
    };
    const std::vector<Case> cases = {
        {"a line added",
         [](const std::string& t) {
             return EditXml(t, {"<UPPER_RIGHT_BRACE>"}, "    <SIZE value",
                            "    <SIZE value = \"X\"/>\n    <SIZE value");
         },
         "holds SIZE where MATERIAL was expected"},
        {"a line removed",
         [](const std::string& t) {
             return EditXml(t, {"<UPPER_RIGHT_BRACE>"}, "    <MATERIAL value = \"A500-B-46\"/>\n",
                            "");
         },
         "where MATERIAL was expected"},
        {"two lines swapped",
         [](const std::string& t) {
             return EditXml(
                 t, {"<UPPER_RIGHT_BRACE>"},
                 "    <SIZE value = \"HSS6X6X3/8\"/>\n    <MATERIAL value = \"A500-B-46\"/>",
                 "    <MATERIAL value = \"A500-B-46\"/>\n    <SIZE value = \"HSS6X6X3/8\"/>");
         },
         "holds MATERIAL where SIZE was expected"},
        {"a bolt line removed",
         [](const std::string& t) {
             return EditXml(t, {"<LOWER_LEFT_BRACE>", "<BOLTS>"},
                            "        <ASTM_DESIGNATION value = \"A325\"/>\n", "");
         },
         "holds CONNECTION_TYPE where ASTM_DESIGNATION was expected"},
        {"cut short",
         [](const std::string& t) { return t.substr(0, t.find("  <LOWER_LEFT_BRACE>")); },
         "no line after line"},
        {"an id that leaves the folder",
         [](const std::string& t) {
             return EditXml(t, {}, "<CONNECTION_ID value=\"J1\">",
                            "<CONNECTION_ID value=\"../J1\">");
         },
         "does not name a file of its folder"},
        {"a folder that climbs out",
         [](const std::string& t) {
             return EditXml(t, {"<WORKING_DIRECTORY"}, "value=\"", "value=\"../");
         },
         "does not name a file of its folder"},
        {"a part's grade the material list lacks",
         [](const std::string& t) {
             return EditXml(t, {"<UPPER_RIGHT_BRACE>", "<GUSSET_PLATE>"},
                            "<MATERIAL value = \"A36\"/>", "<MATERIAL value = \"A999\"/>");
         },
         "MATERIAL A999 is not a steel grade of the material list."},
        {"no stored connection",
         [](const std::string& t) {
             return EditXml(t, {}, "<CONNECTION_ID value=\"J1\">", "<CONNECTION_ID value=\"J2\">");
         },
         "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::string written = StoreJoint([] { brace_test::FourBraceJoint("US"); });
        const std::string stored = FileText(Path("J1.kbr"));
        std::ofstream(Path("edited.XML"), std::ios::binary) << c.edit(written);
        InterfaceRun = 0;
        platform::Open(kXmlChannel, Path("edited.XML"), platform::OpenMode::Input);
        EXPECT_FALSE(ReadXmlConnection());
        EXPECT_FALSE(platform::IsOpen(kXmlChannel));
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_NE(prompts_.Messages()[0].find(c.message), std::string::npos)
            << prompts_.Messages()[0];
        EXPECT_EQ(FileText(Path("J1.kbr")), stored);
        EXPECT_FALSE(std::filesystem::exists(Path("J2.kbr")));
    }
    // In a batch run the connection fails without a message.
    Fresh();
    const std::string written = StoreJoint([] { brace_test::FourBraceJoint("US"); });
    std::ofstream(Path("edited.XML"), std::ios::binary) << written.substr(0, 400);
    InterfaceRun = -1;
    platform::Open(kXmlChannel, Path("edited.XML"), platform::OpenMode::Input);
    EXPECT_FALSE(ReadXmlConnection());
    EXPECT_TRUE(prompts_.Messages().empty());
}

TEST_F(BraceXmlResults, AStoredConnectionThatCannotBeReadFailsTheFileAndIsLeftAsItWas) {
    // The joint would be the one of before with the file's values over it,
    // and saving it would put that over the stored file.
    for (const char* stored : {"outside", ""}) {
        SCOPED_TRACE(std::string("stored \"") + stored + "\"");
        Fresh();
        const std::string written = StoreJoint([] { brace_test::FourBraceJoint("US"); });
        std::ofstream(Path("J1.kbr"), std::ios::binary | std::ios::trunc) << stored;
        std::ofstream(Path("edited.XML"), std::ios::binary) << written;
        InterfaceRun = -1;
        platform::Open(kXmlChannel, Path("edited.XML"), platform::OpenMode::Input);
        std::string why;
        EXPECT_FALSE(ReadXmlConnection(&why));
        EXPECT_NE(why.find(Path("J1.kbr") + " of the XML file cannot be read"), std::string::npos)
            << why;
        EXPECT_EQ(FileText(Path("J1.kbr")), stored);
    }
}

TEST_F(BraceXmlResults, TheOutOfStepMessageNamesTheLineAndBothTags) {
    const std::string written = StoreJoint([] { brace_test::FourBraceJoint("US"); });
    const std::string edited = EditXml(written, {"<UPPER_RIGHT_BRACE>"}, "    <MATERIAL value",
                                       "    <COLOR value = \"red\"/>\n    <MATERIAL value");
    const std::size_t line = XmlLineCount(edited.substr(0, edited.find("<COLOR"))) + 1;
    TextXmlLines lines(edited);
    try {
        ReadXmlResults(lines);
        FAIL() << "read on out of step";
    } catch (const XmlResultError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Line " + std::to_string(line) +
                      " of the XML file holds COLOR where MATERIAL was expected; the file no "
                      "longer matches its connection.");
    }
}

} // namespace
