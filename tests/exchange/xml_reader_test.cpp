// Reading a connection back from its result file: joint names, bolt groups,
// the side beams and their parts by their tags (a template of another state
// reads in step), the repeated member pair, round trips through the writer,
// and files that are cut short, hold bad lines or an id that leaves the folder.
#include "tests/exchange/xml_result_fixture.h"

#include "exchange/xml_reader.h"
#include "kernel/globals.h"
#include "model/shape_tables.h"
#include "platform/files/file_in_folder.h"
#include "platform/shell/shell.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/attachments.h"
#include "windows/kestrum_win.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace xml_reader_test {

using namespace exchange_test;
using Lines = std::vector<std::string>;

std::string Element(const std::string& tag, const std::string& value) {
    return "<" + tag + " value = \"" + value + "\"/>";
}

std::string Join(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

/// The frame of a result file around `body`.
Lines Frame(const std::string& joint, const Lines& body, const std::string& units = "US",
            const std::string& id = "C7") {
    Lines lines{"<KestrumWin6_XML_OUTPUT version = \"2.0\">",
                "<CONNECTION_ID value = \"" + id + "\">",
                Element("WORKING_DIRECTORY", "/tmp/h64-jobs/"),
                "<" + joint + ">",
                Element("SPECIFICATION", "LRFD"),
                Element("UNITS", units)};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(),
                 {"</" + joint + ">", "</CONNECTION_ID>", "</KestrumWin6_XML_OUTPUT>"});
    return lines;
}

Lines BoltGroup(const std::string& type, const std::string& surface = "") {
    Lines lines{Element("DIAMETER", "0.75 in."), Element("ASTM_DESIGNATION", "A325"),
                Element("CONNECTION_TYPE", type)};
    if (!surface.empty()) lines.push_back(Element("SURFACE_CONDITION", surface));
    lines.push_back(Element("HOLE_TYPE", "STD "));
    return lines;
}

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The right W18X50 side beam, top cope 2 in. deep.
Lines RightBeam() {
    return {"<RIGHT_SIDE_BEAM>",
            Element("SIZE", "W18X50"),
            Element("MATERIAL", "A992"),
            Element("TOP_OF_BEAM_ELEVATION", "0 in."),
            Element("TOP_COPE_LENGTH", "4 in."),
            Element("TOP_COPE_DEPTH", "2 in."),
            Element("BOTTOM_COPE_LENGTH", "0 in."),
            Element("BOTTOM_COPE_DEPTH", "0 in."),
            Element("END_OFFSET", "0.5 in."),
            Element("WEB_BOLT_DISTANCE_TO_BEAM_END", "1.75 in."),
            Element("FLANGE_BOLT_DISTANCE_TO_BEAM_END", "1.5 in.")};
}

/// Bolted-bolted double clip angles on the right beam.
Lines ClipAnglesBlock() {
    return Lines{Element("COLUMN_SIZE", "W14X90"), Element("COLUMN_MATERIAL", "A992")} +
           RightBeam() +
           Lines{"<SHEAR_CONNECTION>",
                 "<CLIP_ANGLES>",
                 Element("SIZE", "2L4X4X3/8"),
                 Element("MATERIAL", "A36"),
                 Element("LENGTH", "8.5 in."),
                 Element("BEAM_SIDE_LEG", "4 in."),
                 Element("DISTANCE_FROM_TOP_OF_ANGLE_TO_TOP_OF_BEAM", "3 in."),
                 "<BOLTS_ON_BEAM_SIDE>"} +
           BoltGroup("SC", "CLASS B") +
           Lines{Element("NUMBER_OF_BOLTS", "3"),
                 Element("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", "3 in."),
                 Element("SPACING", "3 in."),
                 Element("EDGE_DISTANCE", "1.25 in."),
                 Element("GAGE_ON_ANGLES", "2.5 in."),
                 "</BOLTS_ON_BEAM_SIDE>",
                 "<BOLTS_ON_SUPPORT_SIDE>"} +
           BoltGroup("N ") +
           Lines{Element("NUMBER_OF_BOLTS", "6"),
                 Element("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", "4 in."),
                 Element("SPACING", "3 in."),
                 Element("EDGE_DISTANCE", "1.25 in."),
                 Element("GAGE_ON_SUPPORT", "5.5 in."),
                 "</BOLTS_ON_SUPPORT_SIDE>",
                 "</CLIP_ANGLES>",
                 "</SHEAR_CONNECTION>",
                 "</RIGHT_SIDE_BEAM>"};
}

class XmlReader : public XmlResultTest {
  protected:
    void SetUp() override {
        XmlResultTest::SetUp();
        exchange::XmlBinderRunHook = [this](void (*)(int16_t)) { ++binderRuns_; };
        // A template of another state: welded, "N " bolts, a left beam.
        RClipAngle.BeamSide = RClipAngle.SupportSide = "Welded";
        RClipWebBolts.ConnectionType = RClipOslBolts.ConnectionType = "N ";
        LBeam.Name = "W16X26";
        RBeam.Name = "None";
    }
    void TearDown() override {
        exchange::XmlBinderRunHook = nullptr;
        XmlResultTest::TearDown();
    }

    bool Read(const Lines& lines) {
        TextXmlLines source(Join(lines));
        return exchange::ReadSummaryFrom(source, "C7.xml");
    }

    int binderRuns_ = 0;
};

TEST_F(XmlReader, JointNamesGiveTheirCodeFemaModeAndListIndex) {
    struct Case {
        const char* name;
        int16_t code;
        int16_t fema;
        int16_t listIndex;
    };
    const Case cases[] = {
        {"HSS COLUMN", -1, 0, 0},
        {"CONNECTION_TO_HSS_COLUMN", -1, 0, 0},
        {"FLANGE", 0, 0, 1},
        {"CONNECTION_TO_COLUMN_FLANGE", 0, 0, 1},
        {"WEB", 1, 0, 2},
        {"CONNECTION_TO_COLUMN_WEB", 1, 0, 2},
        {"COLUMN SPLICE", 2, 0, 3},
        {"COLUMN_SPLICE", 2, 0, 3},
        {"GIRDER", 3, 0, 4},
        {"CONNECTION_TO_GIRDER", 3, 0, 4},
        {"BEAM SPLICE", 4, 0, 5},
        {"BEAM_SPLICE", 4, 0, 5},
        {"FEMA350", 5, -1, 6},
        {"FEMA350_CONNECTIONS", 5, -1, 6}, // the writer's name reads back
    };
    platform::ComboBox& types = KestrumWin().ConnectionType;
    if (types.ListCount() == 0)
        for (int i = 0; i < 7; ++i)
            types.AddItem("type " + std::to_string(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exchange::GetJointTypeIndex(c.name), c.code);
        EXPECT_EQ(FemaMode, c.fema);
        EXPECT_EQ(KestrumWin().ConnectionType.ListIndex(), c.listIndex);
    }
    // A stranger: 100, the list as it was; the message only outside a batch.
    const std::size_t shown = Messages().size();
    EXPECT_EQ(exchange::GetJointTypeIndex("CONNECTION_TO_NOTHING"), 100);
    EXPECT_EQ(KestrumWin().ConnectionType.ListIndex(), 6);
    EXPECT_EQ(Messages().size(), shown);
    BatchMode = 0;
    EXPECT_EQ(exchange::GetJointTypeIndex("flange"), 100);
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_NE(Messages().back().find("Missing data: Joint type is incorrect or not specified!"),
              std::string::npos);
}

TEST_F(XmlReader, ABoltGroupTellsItsSurfaceConditionByTheTag) {
    struct Case {
        const char* name;
        const char* templateType;
        Lines lines;
        const char* type;
        const char* surface;
    };
    const Case cases[] = {
        {"SC with its line", "N ", BoltGroup("SC", "CLASS B"), "SC", "B"},
        {"SC without the line", "SC", BoltGroup("SC"), "SC", "A"},
        {"N after an SC template", "SC", BoltGroup("N "), "N ", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoltData bolt = DefaultBolt;
        bolt.ConnectionType = c.templateType;
        bolt.SurfaceClass = "C";
        BoltComponent = "Clip Angles Web";
        TextXmlLines source(Join(c.lines + Lines{Element("NEXT", "1")}));
        std::string text;
        exchange::ReadBolts(source, bolt, text);
        EXPECT_EQ(bolt.ConnectionType, c.type);
        EXPECT_EQ(bolt.SurfaceClass, c.surface);
        EXPECT_EQ(bolt.HoleType, "STD ");
        EXPECT_FLOAT_EQ(bolt.Diameter, 0.75f);
        EXPECT_EQ(bolt.Grade, "A325");
        EXPECT_NE(text.find(std::string("-") + c.type + "-STD"), std::string::npos) << text;
        EXPECT_EQ(std::string(c.type) == "SC", text.find("-Class ") != std::string::npos);
        // Nothing after the group was taken.
        EXPECT_EQ(source.LinesTaken(), c.lines.size());
    }
}

TEST_F(XmlReader, BoltedClipAnglesReadIntoTheRightSideOverAWeldedTemplate) {
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", ClipAnglesBlock())));
    EXPECT_EQ(BatchJobName, "C7");
    EXPECT_EQ(WorkingDirectory, "/tmp/h64-jobs/"); // the case of a path is kept
    EXPECT_EQ(CurrentFilePath, "/tmp/h64-jobs/C7.ksm");
    EXPECT_EQ(ConnectionTypeCode, 0);
    EXPECT_EQ(Column.Name, "W14X90");
    EXPECT_EQ(RBeam.Name, "W18X50");
    EXPECT_FLOAT_EQ(RBeam.DT, 2);
    EXPECT_FLOAT_EQ(RBeam.EndOffset, 0.5f);
    // "2" before the name is the number of angles; equal legs: short leg out.
    EXPECT_EQ(RClipAngle.AngleName, "L4X4X3/8        ");
    EXPECT_EQ(RClipAngle.NumberOfAngles, 2);
    EXPECT_EQ(RClipAngle.OutstandingLeg, "Short Leg");
    EXPECT_TRUE(Attachments().ShortLong(1).Value());
    EXPECT_EQ(RClipAngle.BeamSide, "Bolted");
    EXPECT_EQ(RClipAngle.SupportSide, "Bolted");
    EXPECT_FLOAT_EQ(RClipAngle.Length, 8.5f);
    EXPECT_FLOAT_EQ(RClipAngle.SupportGage, 5.5f);
    // The beam is coped 2 in. deep: the file's 3 in. is 1 in. below the cope.
    EXPECT_FLOAT_EQ(RTobToFirstBolt, 4); // the support bolts' distance comes last
    EXPECT_FLOAT_EQ(RBeam.Lv, 1);
    EXPECT_EQ(RClipWebBolts.ConnectionType, "SC");
    EXPECT_EQ(RClipWebBolts.SurfaceClass, "B");
    EXPECT_EQ(RClipWebBolts.NumberOfBolts, 3);
    EXPECT_FLOAT_EQ(RClipWebBolts.EdgeTrans, 4 - 2.5f);
    EXPECT_EQ(RClipOslBolts.ConnectionType, "N ");
    EXPECT_EQ(RClipOslBolts.NumberOfBolts, 3); // six over two angles
    EXPECT_EQ(RShearCode, 0);
    // The file carries no loads: the shear is assumed, and a side without a
    // moment part has no moment.
    EXPECT_FLOAT_EQ(RBeam.V, 10);
    EXPECT_FLOAT_EQ(RBeam.M, 0);
    EXPECT_FLOAT_EQ(Beam.M, 0);
    // The side loop ended at the joint's closing line, over a left beam.
    // The beam page, bound again without the assumed moment before the clip
    // angle page.
    EXPECT_EQ(binderRuns_, 3);
}

TEST_F(XmlReader, TheBeamSideFirstBoltRuleTakesTheCopeOff) {
    // Uncoped: the file's distance; coped 2 in.: 1 in. for TobToFirstBolt,
    // and the single plate gives the beam its own distance in both cases.
    struct Case {
        const char* depth;
        float tob;
        float lv;
    };
    for (const Case& c : {Case{"0 in.", 3, 3}, Case{"2 in.", 1, 1}}) {
        SCOPED_TRACE(c.depth);
        Lines beam = RightBeam();
        beam[5] = Element("TOP_COPE_DEPTH", c.depth);
        const Lines body = beam +
                           Lines{"<SHEAR_CONNECTION>",
                                 "<SINGLE_PLATE>",
                                 Element("LENGTH", "9 in."),
                                 Element("WIDTH", "4.5 in."),
                                 Element("THICKNESS", "0.375 in."),
                                 Element("MATERIAL", "A36"),
                                 "<BOLTS_ON_BEAM_SIDE>"} +
                           BoltGroup("N ") +
                           Lines{Element("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", "3 in."),
                                 Element("NUMBER_OF_BOLTS", "3"),
                                 Element("VERTICAL_SPACING", "3 in."),
                                 Element("BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", "1.5 in."),
                                 "</BOLTS_ON_BEAM_SIDE>",
                                 Element("WELD", "E70XX"),
                                 Element("WELD_ON_SUPPORT_SIDE", "0.25in.  Double-Fillet"),
                                 "</SINGLE_PLATE>",
                                 "</SHEAR_CONNECTION>",
                                 "</RIGHT_SIDE_BEAM>"};
        RWebPlate.BoltLines = 2; // the template's two-row form
        ASSERT_TRUE(Read(Frame(
            "CONNECTION_TO_COLUMN_FLANGE",
            Lines{Element("COLUMN_SIZE", "W14X90"), Element("COLUMN_MATERIAL", "A992")} + body)));
        EXPECT_FLOAT_EQ(RTobToFirstBolt, c.tob);
        EXPECT_FLOAT_EQ(RBeam.Lv, c.lv);
        EXPECT_EQ(RWebPlate.BoltRows, 3);
        EXPECT_EQ(RWebPlate.BoltLines, 1);
        EXPECT_FLOAT_EQ(RWebPlate.SupportWeld, 0.25f);
        EXPECT_EQ(RShearCode, 3);
    }
}

TEST_F(XmlReader, AShearEndPlateAndATeeOnAnHssWallReadAsWritten) {
    // Two vertical rows, five bolts: three horizontal rows.
    Lines endPlate = Lines{"<SHEAR_CONNECTION>",
                           "<END_PLATE>",
                           Element("LENGTH", "9 in."),
                           Element("WIDTH", "8 in."),
                           Element("THICKNESS", "0.25 in."),
                           Element("MATERIAL", "A36"),
                           "<BOLTS>"} +
                     BoltGroup("N ") +
                     Lines{Element("NUMBER_OF_BOLTS", "5"),
                           Element("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", "3 in."),
                           Element("VERTICAL_SPACING", "3 in."),
                           Element("HORIZONTAL_SPACING", "5.5 in."),
                           Element("BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", "1.25 in."),
                           "</BOLTS>",
                           Element("WELD", "E70XX"),
                           Element("WELD_SIZE", "0.1875in.  Double-Fillet"),
                           "</END_PLATE>",
                           "</SHEAR_CONNECTION>",
                           "</RIGHT_SIDE_BEAM>"};
    RShearEndPlate.BoltLines = 2;
    ASSERT_TRUE(
        Read(Frame("CONNECTION_TO_COLUMN_FLANGE",
                   Lines{Element("COLUMN_SIZE", "W14X90"), Element("COLUMN_MATERIAL", "A992")} +
                       RightBeam() + endPlate)));
    EXPECT_EQ(RShearEndPlateBolts.NumberOfBolts, 5);
    EXPECT_EQ(RShearEndPlate.BoltRows, 3);
    EXPECT_FLOAT_EQ(RShearEndPlate.InnerGage, 5.5f);
    EXPECT_FLOAT_EQ(RShearEndPlate.BeamWeld, 0.1875f);
    EXPECT_EQ(RShearCode, 2);

    // A welded tee on an HSS wall with neither fillet flag: the effective
    // size over 0.707, which cannot undo the writer's rounding up.
    Lines tee =
        Lines{"<SHEAR_CONNECTION>",         "<TEE>",
              Element("NAME", "WT5X22.5"),  Element("MATERIAL", "A992"),
              Element("LENGTH", "11.5in."), "<WELD_ON_BEAM_SIDE>",
              Element("WELD", "E70XX"),     Element("SIZE", "0.25in. Fillet"),
              "</WELD_ON_BEAM_SIDE>",       "<WELD_ON_SUPPORT_SIDE>",
              Element("WELD", "E70XX"),     Element("SIZE", "0.1875in. EFFECTIVE SIZE FLARE WELD"),
              "</WELD_ON_SUPPORT_SIDE>",    "</TEE>",
              "</SHEAR_CONNECTION>",        "</RIGHT_SIDE_BEAM>"};
    RWebTee.FarFilletWeld = RWebTee.NearFilletWeld = 0;
    RWebTee.BeamSide = "Bolted";
    // The column must be one of the HSS table's.
    ReadHSSFile(platform::JoinPath(platform::DataFolder(), "HSS.txt"));
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_HSS_COLUMN", Lines{Element("COLUMN_SIZE", "HSS12X12X1/2"),
                                                             Element("COLUMN_MATERIAL", "A500-B")} +
                                                           RightBeam() + tee)));
    EXPECT_NEAR(RWebTee.SupportWeld, 0.2652f, 5e-5f);
    EXPECT_FLOAT_EQ(RWebTee.BeamWeld, 0.25f);
    EXPECT_EQ(RWebTee.BeamSide, "Welded");
    EXPECT_EQ(RWebTee.SupportSide, "Welded");
    EXPECT_EQ(RShearCode, 4);
}

TEST_F(XmlReader, TheMemberPairBeforeEveryBlockIsTakenAsTheMemberPair) {
    // Flange plates and a single plate on one side: the writer repeats the
    // column pair between the two blocks.
    const Lines body = Lines{Element("COLUMN_SIZE", "W14X90"), Element("COLUMN_MATERIAL", "A992")} +
                       RightBeam() +
                       Lines{"<MOMENT_CONNECTION>",
                             "<FLANGE_PLATES>",
                             "<TOP_PLATE>",
                             Element("LENGTH", "12 in."),
                             Element("WIDTH", "7 in."),
                             Element("THICKNESS", "0.75 in."),
                             Element("MATERIAL", "A36"),
                             "</TOP_PLATE>",
                             "<BOTTOM_PLATE>",
                             Element("LENGTH", "12 in."),
                             Element("WIDTH", "9 in."),
                             Element("THICKNESS", "0.625 in."),
                             Element("MATERIAL", "A36"),
                             "</BOTTOM_PLATE>",
                             Element("WELD", "E70XX"),
                             Element("TOP_PLATE_TO_BEAM_WELD_SIZE", "0.3125 in."),
                             Element("FLEXIBLE_MOMENT_CONNECTION", "FALSE"),
                             Element("BOTTOM_PLATE_TO_BEAM_WELD_SIZE", "0.25 in."),
                             "</FLANGE_PLATES>",
                             "</MOMENT_CONNECTION>",
                             Element("COLUMN_SIZE", "W14X120"),
                             Element("COLUMN_MATERIAL", "A992"),
                             "<SHEAR_CONNECTION>",
                             "<SINGLE_PLATE>",
                             Element("LENGTH", "9 in."),
                             Element("WIDTH", "4.5 in."),
                             Element("THICKNESS", "0.375 in."),
                             Element("MATERIAL", "A36"),
                             "<BOLTS_ON_BEAM_SIDE>"} +
                       BoltGroup("N ") +
                       Lines{Element("DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", "5 in."),
                             Element("NUMBER_OF_BOLTS", "3"),
                             Element("VERTICAL_SPACING", "3 in."),
                             Element("BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", "1.5 in."),
                             "</BOLTS_ON_BEAM_SIDE>",
                             Element("WELD", "E70XX"),
                             Element("WELD_ON_SUPPORT_SIDE", "0.25in.  Double-Fillet"),
                             "</SINGLE_PLATE>",
                             "</SHEAR_CONNECTION>",
                             "</RIGHT_SIDE_BEAM>"};
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", body)));
    EXPECT_EQ(Column.Name, "W14X120");
    EXPECT_FLOAT_EQ(RTopPlate.Width, 7);
    EXPECT_FLOAT_EQ(RBotPlate.Width, 9);
    EXPECT_EQ(RTopPlate.BoltedOrWelded, "Welded");
    EXPECT_EQ(RFlangePlatePR, -1);
    EXPECT_FLOAT_EQ(RBotPlate.BeamWeld, 0.25f);
    EXPECT_EQ(RMomentCode, 2);
    EXPECT_FLOAT_EQ(RWebPlate.Length, 9);
    EXPECT_EQ(RShearCode, 3);
    // A side with a moment part keeps the assumed moment.
    EXPECT_FLOAT_EQ(RBeam.M, 100 * MomentUnitFactor);
    EXPECT_FLOAT_EQ(RBeam.V, 10);
}

TEST_F(XmlReader, UnitsComeBackAsTheProgramSpellsThem) {
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", ClipAnglesBlock(), "Metric")));
    EXPECT_EQ(Units, "Metric");
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", ClipAnglesBlock(), "US")));
    EXPECT_EQ(Units, "US");
}

TEST_F(XmlReader, ATruncatedFileStopsAtTheFirstMissingLine) {
    const Lines full = Frame("CONNECTION_TO_COLUMN_FLANGE", ClipAnglesBlock());
    for (std::size_t keep = 0; keep < full.size(); ++keep) {
        SCOPED_TRACE(keep);
        BatchError = 0;
        const Lines cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_FALSE(Read(cut));
        EXPECT_EQ(BatchError, -1);
    }
    // Outside a batch run the message names the file and the line.
    BatchMode = 0;
    const Lines cut(full.begin(), full.begin() + 20);
    EXPECT_FALSE(Read(cut));
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("C7.xml"), std::string::npos) << Messages().back();
    EXPECT_NE(Messages().back().find("20"), std::string::npos) << Messages().back();
}

TEST_F(XmlReader, ABadLineWhereAValueIsDueRefusesTheConnection) {
    struct Case {
        const char* name;
        std::size_t line; // index into the block
        std::string text;
    };
    const Case cases[] = {
        {"plain text", 3, "SIZE W18X50"},
        {"a value without its quotes", 3, "<SIZE value = W18X50/>"},
        {"a count beyond 16 bits", 26, Element("NUMBER_OF_BOLTS", "70000")},
        {"NaN", 26, Element("NUMBER_OF_BOLTS", "NaN")},
        {"an infinite length", 7, Element("TOP_COPE_DEPTH", "-Infinity in.")},
        {"a closing line as a value", 3, "</SIZE>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines block = ClipAnglesBlock();
        ASSERT_LT(c.line, block.size());
        block[c.line] = c.text;
        BatchError = 0;
        EXPECT_FALSE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", block)));
        EXPECT_EQ(BatchError, -1);
    }
}

// A grade the material lists lack would be designed with the first grade's
// strengths: a member's or a part's refuses the file, naming its line's tag
// and value. A grade of the lists in another case is that grade.
TEST_F(XmlReader, AGradeTheListsLackRefusesTheFileByName) {
    const struct {
        std::size_t line; // index into the block
        const char* tag;
        const char* grade;
    } cases[] = {{1, "COLUMN_MATERIAL", "A999"}, {4, "MATERIAL", "A63"}, {16, "MATERIAL", "A999"}};
    BatchMode = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Lines block = ClipAnglesBlock();
        ASSERT_NE(block[c.line].find(c.tag), std::string::npos);
        block[c.line] = Element(c.tag, c.grade);
        EXPECT_FALSE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", block)));
        ASSERT_FALSE(Messages().empty());
        EXPECT_NE(Messages().back().find(std::string(c.tag) + " " + c.grade +
                                         " is not a steel grade of the material lists"),
                  std::string::npos)
            << Messages().back();
    }
    Lines block = ClipAnglesBlock();
    block[1] = Element("COLUMN_MATERIAL", "a572-50");
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", block)));
    EXPECT_EQ(Column.Material, "A572-50");
}

TEST_F(XmlReader, ASpliceChannelOfTwoBlanksIsNoChannel) {
    Lines splice{Element("COLUMN_SPLICE_TYPE", "Flange Plates"),
                 Element("PLATE_OR_CHANNEL_BOLTED_OR_WELDED_TO_UPPER_COLUMN", "Bolted"),
                 Element("PLATE_OR_CHANNEL_BOLTED_OR_WELDED_TO_LOWER_COLUMN", "Bolted"),
                 Element("CHANNELS_TEMPORARY_OR_PERMENANT", "Temporary"),
                 Element("CHANNEL_NAME", "  "),
                 Element("NUMBER_OF_CHANNELS", "0"),
                 Element("CHANNEL_OR_PLATE_MATERIAL", "A36"),
                 "<BOLTS>"};
    splice = splice + BoltGroup("N ");
    for (int i = 0; i < 4; ++i)
        splice.push_back(Element("ROWS", "2"));
    float x = 1;
    for (const exchange::SpliceLengthRow& row : exchange::SpliceBoltRows())
        splice.push_back(Element(row.tag, std::to_string(x++) + " in."));
    splice.push_back("</BOLTS>");
    for (const exchange::SpliceLengthRow& row : exchange::SpliceWeldRows())
        splice.push_back(Element(row.tag, std::to_string(x++) + " in."));
    for (const char* type : {"FILLET", "FILLET", "CJP", "CJP"})
        splice.push_back(Element("TYPE", type));
    for (const exchange::SpliceLengthRow& row : exchange::SplicePlateRows())
        splice.push_back(Element(row.tag, std::to_string(x++) + " in."));
    ColSplice.ChannelIndex = 3;
    ASSERT_TRUE(Read(Frame("COLUMN_SPLICE", Lines{Element("TOP_COLUMN_SIZE", "W14X90"),
                                                  Element("TOP_COLUMN_MATERIAL", "A992"),
                                                  Element("BOTTOM_COLUMN_SIZE", "W14X120"),
                                                  Element("BOTTOM_COLUMN_MATERIAL", "A992")} +
                                                splice)));
    EXPECT_EQ(ColSplice.ChannelIndex, 0);
    EXPECT_EQ(ColSplice.SpliceType, "Flange Plates");
    EXPECT_EQ(ColSplice.BoltRowsLCW, 2);
    EXPECT_EQ(BColumn.Name, "W14X120");
    // Every length row in its own field, in the writer's order.
    x = 1;
    for (auto rows :
         {exchange::SpliceBoltRows(), exchange::SpliceWeldRows(), exchange::SplicePlateRows()})
        for (const exchange::SpliceLengthRow& row : rows)
            EXPECT_FLOAT_EQ(ColSplice.*row.field, x++) << row.tag;
}

TEST_F(XmlReader, ReadXmlSavesTheConnectionInItsFolderAndRefusesAnIdThatLeavesIt) {
    const std::string folder = (folder_ / "jobs").string() + "/";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* id;
        bool saved;
    };
    for (const Case& c : {Case{"C7", true}, Case{"../C7", false}, Case{"..", false}}) {
        SCOPED_TRACE(c.id);
        Lines lines = Frame("CONNECTION_TO_COLUMN_FLANGE", ClipAnglesBlock(), "US", c.id);
        lines[2] = Element("WORKING_DIRECTORY", folder);
        const std::string path = (folder_ / "C7.xml").string();
        {
            std::ofstream out(path);
            out << Join(lines);
        }
        platform::Close(kXmlChannel);
        platform::Open(kXmlChannel, path, platform::OpenMode::Input);
        BatchError = 0;
        EXPECT_EQ(exchange::ReadXML(), c.saved);
        platform::Close(kXmlChannel);
        EXPECT_EQ(std::filesystem::exists(folder + "C7.ksm"), c.saved);
        EXPECT_EQ(BatchError, c.saved ? 0 : -1);
        EXPECT_FALSE(std::filesystem::exists(folder_ / "C7.ksm"));
        std::filesystem::remove(folder + "C7.ksm");
    }
}

TEST_F(XmlReader, AngleLegsComeFromTheTableOrFromTheWholeName) {
    // L4X3-1/2: legs 4 and 3 1/2, whether from the table or, for a name the
    // table does not have, from the fraction after the dash.
    Lines block = ClipAnglesBlock();
    block[15] = Element("SIZE", "2L4X3-1/2X3/8");
    block[18] = Element("BEAM_SIDE_LEG", "3.5 in.");
    ASSERT_TRUE(Read(Frame("CONNECTION_TO_COLUMN_FLANGE", block)));
    EXPECT_EQ(RClipAngle.OutstandingLeg, "Long Leg");
    EXPECT_FLOAT_EQ(RClipAngle.BeamLeg, 3.5f);
    EXPECT_FLOAT_EQ(RClipAngle.OslLeg, 4);
}

TEST_F(XmlReader, PartsWrittenFromDesignedRecordsReadBackOverATemplateOfAnotherState) {
    ConnectionTypeCode = 0;
    design_test::Section(Column, "W14X90", "A992", 50, 65);
    design_test::Section(RBeam, "W18X50", "A992", 50, 65);
    RBeam.M = 0;
    Beam = RBeam;
    SideName = "Right";
    RightSideActive = -1;
    LeftSideActive = 0;
    // Bolted clip angles with slip-critical web bolts.
    ClipAngle.NumberOfAngles = 2;
    ClipAngle.AngleName = "L4X4X3/8";
    ClipAngle.Material = "A36";
    ClipAngle.Length = 8.5f;
    ClipAngle.BeamLeg = 4;
    ClipAngle.BeamSide = ClipAngle.SupportSide = "Bolted";
    ClipAngle.SupportGage = 5.5f;
    ClipWebBolts = design_test::Bolts(0.75f, "SC", 3, 1.25f, 1.25f);
    ClipWebBolts.SurfaceClass = "B";
    ClipWebBolts.NumberOfBolts = 3;
    ClipOslBolts = design_test::Bolts(0.75f, "N ", 3, 1.25f, 1.25f);
    ClipOslBolts.NumberOfBolts = 3;
    TobToFirstBolt = 3;
    const ClipAngleData angles = ClipAngle;
    const BoltData web = ClipWebBolts;
    const BoltData osl = ClipOslBolts;
    const Lines file = WrittenFile({{"Clip Angles", "Shear"}}, folder_);
    ASSERT_FALSE(file.empty());

    // The template: welded both sides, "N " web bolts.
    RClipAngle = ClipAngleData{};
    RClipAngle.BeamSide = RClipAngle.SupportSide = "Welded";
    RClipWebBolts = design_test::Bolts(0.875f, "N ", 3, 1.5f, 1.5f);
    RClipOslBolts = RClipWebBolts;
    ASSERT_TRUE(Read(file)) << exchange::XmlReadMessage;
    EXPECT_EQ(BatchJobName, "R1");
    EXPECT_EQ(TrimRight(RClipAngle.AngleName), "L4X4X3/8");
    EXPECT_EQ(RClipAngle.NumberOfAngles, angles.NumberOfAngles);
    EXPECT_EQ(RClipAngle.Material, angles.Material);
    EXPECT_FLOAT_EQ(RClipAngle.Length, angles.Length);
    EXPECT_FLOAT_EQ(RClipAngle.BeamLeg, angles.BeamLeg);
    EXPECT_FLOAT_EQ(RClipAngle.SupportGage, angles.SupportGage);
    EXPECT_EQ(RClipAngle.BeamSide, "Bolted");
    EXPECT_EQ(RClipAngle.SupportSide, "Bolted");
    for (auto [read, designed] :
         {std::pair{&RClipWebBolts, &web}, std::pair{&RClipOslBolts, &osl}}) {
        EXPECT_FLOAT_EQ(read->Diameter, designed->Diameter);
        EXPECT_EQ(read->ConnectionType, designed->ConnectionType);
        EXPECT_EQ(read->HoleType, designed->HoleType);
        EXPECT_EQ(read->NumberOfBolts, designed->NumberOfBolts);
        EXPECT_FLOAT_EQ(read->SpacingLong, designed->SpacingLong);
        EXPECT_FLOAT_EQ(read->EdgeLong, designed->EdgeLong);
    }
    EXPECT_EQ(RClipWebBolts.SurfaceClass, "B");
    EXPECT_FLOAT_EQ(RClipWebBolts.EdgeTrans, web.EdgeTrans);
    EXPECT_FLOAT_EQ(RTobToFirstBolt, 3);
}

TEST_F(XmlReader, TwoBlocksOnOneSideWrittenInMetricReadBackInStep) {
    // Bolted flange plates and a single plate: the writer puts the column
    // pair before each block, the second inside the open side beam.
    Session("LRFD", "Metric");
    BatchMode = -1;
    XmlOutput = -1;
    ConnectionTypeCode = 0;
    design_test::Section(Column, "W360X134", "A992M", 345, 450);
    design_test::Section(RBeam, "W460X74", "A992M", 345, 450);
    RBeam.M = 200;
    Beam = RBeam;
    SideName = "Right";
    RightSideActive = -1;
    LeftSideActive = 0;
    TopPlate.BoltedOrWelded = "Bolted";
    TopPlate.Material = "A36M";
    TopPlate.Length = 500;
    TopPlate.Width = 200;
    TopPlate.Thickness = 22;
    TopPlate.BoltLines = 2;
    TopPlate.BoltRows = 4;
    TopPlate.InnerGage = 140;
    TopPlate.SupportWeldType = "FF";
    TopPlate.SupportWeld = 10;
    BotPlate.SupportWeld = 12;
    TopPlateBolts = design_test::Bolts(22, "SC", 75, 38, 38);
    TopPlateBolts.SurfaceClass = "A";
    WebPlate.Material = "A36M";
    WebPlate.Length = 230;
    WebPlate.Width = 115;
    WebPlate.Thickness = 10;
    WebPlate.BoltLines = 1;
    WebPlate.SupportWeld = 6;
    ShearPlateBolts = design_test::Bolts(22, "N ", 75, 38, 38);
    ShearPlateBolts.NumberOfBolts = 3;
    const PlateData top = TopPlate;
    const PlateData web = WebPlate;
    const Lines file =
        WrittenFile({{"Flange Plates", "Moment"}, {"Single Plate", "Shear"}}, folder_);
    EXPECT_EQ(Count(file, "COLUMN_SIZE"), 2);

    // The template: welded plates, no fillet welds to the column.
    RTopPlate = RBotPlate = PlateData{};
    RTopPlate.BoltedOrWelded = "Welded";
    RWebPlate = PlateData{};
    RWebPlate.BoltLines = 2;
    Units = "US";
    ASSERT_TRUE(Read(file)) << exchange::XmlReadMessage;
    EXPECT_EQ(Units, "Metric");
    EXPECT_EQ(Column.Name, "W360X134");
    EXPECT_EQ(RTopPlate.BoltedOrWelded, "Bolted");
    EXPECT_FLOAT_EQ(RTopPlate.Length, top.Length);
    EXPECT_FLOAT_EQ(RTopPlate.Width, top.Width);
    EXPECT_FLOAT_EQ(RTopPlate.Thickness, top.Thickness);
    EXPECT_EQ(RTopPlate.BoltLines, top.BoltLines);
    EXPECT_EQ(RTopPlate.BoltRows, top.BoltRows);
    EXPECT_FLOAT_EQ(RTopPlate.InnerGage, top.InnerGage);
    EXPECT_EQ(RTopPlate.SupportWeldType, "FF");
    EXPECT_FLOAT_EQ(RTopPlate.SupportWeld, 10);
    EXPECT_FLOAT_EQ(RBotPlate.SupportWeld, 12);
    EXPECT_EQ(RTopPlateBolts.ConnectionType, "SC");
    EXPECT_EQ(RTopPlateBolts.SurfaceClass, "A");
    EXPECT_FLOAT_EQ(RTopPlateBolts.Diameter, 22);
    EXPECT_FLOAT_EQ(RWebPlate.Length, web.Length);
    EXPECT_FLOAT_EQ(RWebPlate.Thickness, web.Thickness);
    EXPECT_EQ(RWebPlate.BoltLines, 1);
    EXPECT_EQ(RShearPlateBolts.NumberOfBolts, 3);
    EXPECT_FLOAT_EQ(RWebPlate.SupportWeld, web.SupportWeld);
    EXPECT_EQ(RMomentCode, 2);
    EXPECT_EQ(RShearCode, 3);
}

} // namespace xml_reader_test
