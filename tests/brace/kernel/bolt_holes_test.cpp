// Bolt Selection's rules: holes, edges and increments by size and hole type
// in both unit systems, the size and spacing texts, what OK writes into the
// record, and the user's non-ASTM bolt file.
#include "brace/kernel/bolt_holes.h"

#include "brace/records/bolt_record.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"
#include "windows/bolt_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using brace::BoltRecord;

class BoltHoles : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetAllGlobals();
        Units = "US";
    }
    void TearDown() override { platform::ResetAllGlobals(); }

    static void Metric() {
        Units = "Metric";
        brace::LengthFactor = 25;
        brace::StdSpacing = 75;
    }
};

BoltRecord Bolt(float d, const std::string& hole) {
    BoltRecord b;
    b.Diameter = d;
    b.HoleType = hole;
    return b;
}

TEST_F(BoltHoles, HolesEdgesAndIncrementsBySizeAndHoleType) {
    struct Case {
        bool metric;
        float d;
        const char* hole;
        float length, width, standard, edge, rolled, edgeInc, spacingInc;
    } cases[] = {
        // US: 7/8 in. standard; 1 in. oversized (hole 1 1/4 - standard 1 1/16 = 3/16).
        {false, 0.875f, "STD ", 0.9375f, 0.9375f, 0.9375f, 1.5f, 1.125f, 0, 0},
        {false, 1, "OVS ", 1.25f, 1.25f, 1.0625f, 1.75f, 1.25f, 0.125f, 0.1875f},
        {false, 0.75f, "SSLN", 1.0f, 0.8125f, 0.8125f, 1.25f, 1.0f, 0.125f, 0.1875f},
        {false, 1.125f, "LSLP", 2.8125f, 1.1875f, 1.1875f, 2, 1.5f, 0.84375f, 1.625f},
        // Metric holes of AISC 360 Table J3.3M, increments of Table J3.5M; the
        // spacing increment is what the hole is longer than the standard hole.
        {true, 24, "SSLN", 32, 27, 27, 42, 30, 3, 5},
        {true, 22, "SSLN", 30, 24, 24, 38, 28, 3, 6},
        {true, 24, "OVS ", 30, 30, 27, 42, 30, 3, 3},
        {true, 20, "OVS ", 24, 24, 22, 34, 26, 2, 2},
        {true, 30, "LSLN", 75, 33, 33, 52, 38, 23, 42},
        {true, 36, "OVS ", 44, 44, 39, 64, 46, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " " + c.hole);
        Units = c.metric ? "Metric" : "US";
        BoltRecord b = Bolt(c.d, c.hole);
        brace::SetHoleSizes(b);
        EXPECT_FLOAT_EQ(b.HoleLength, c.length);
        EXPECT_FLOAT_EQ(b.HoleWidth, c.width);
        EXPECT_FLOAT_EQ(b.StdHole, c.standard);
        EXPECT_FLOAT_EQ(brace::MinimumEdgeDistance(b), c.edge);
        EXPECT_FLOAT_EQ(brace::MinimumEdgeDistanceRolled(b), c.rolled);
        EXPECT_FLOAT_EQ(brace::EdgeDistanceIncrement(b), c.edgeInc);
        EXPECT_FLOAT_EQ(brace::SpacingIncrement(b), c.spacingInc);
    }
}

TEST_F(BoltHoles, SizeAndSpacingTexts) {
    struct Case {
        bool metric;
        const char* text;
        float size;
    } sizes[] = {{false, "1 1/8", 1.125f}, {false, "7/8", 0.875f}, {false, " 1 ", 1},
                 {false, "1/0", 0},        {false, "abc", 0},      {false, "1 1/0", 0},
                 {true, "M22", 22},        {true, "22", 22},       {true, "M", 0},
                 {false, "1e39", 0},       {true, "M1e39", 0}};
    for (const Case& c : sizes) {
        Units = c.metric ? "Metric" : "US";
        EXPECT_FLOAT_EQ(brace::BoltSizeFromText(c.text), c.size) << c.text;
    }
    Units = "US";
    EXPECT_FLOAT_EQ(brace::SpacingFromText("3d", 0.875f), 2.625f);
    EXPECT_FLOAT_EQ(brace::SpacingFromText("2 2/3d", 0.875f), 2.33625f);
    EXPECT_FLOAT_EQ(brace::SpacingFromText("2 1/2", 0.875f), 2.5f);
    EXPECT_FLOAT_EQ(brace::SpacingFromText("3", 0.875f), 3);
    Units = "Metric";
    EXPECT_FLOAT_EQ(brace::SpacingFromText("2,67d", 20), 53.4f);
    EXPECT_FLOAT_EQ(brace::SpacingFromText("75", 20), 75);
}

TEST_F(BoltHoles, OkWritesTheChoicesHolesAndEdges) {
    brace::BoltChoices c;
    c.grade = 1;
    c.connectionType = 2;
    c.surfaceClass = 6;
    c.holeType = 9;
    c.slots = {1, 0, 1, 0};
    c.sizeText = " 1 ";
    c.spacingText = "3d";
    c.component = "Brace";
    BoltRecord b;
    std::string sizeText, spacingText;
    int calls = 0;
    auto fv = [&calls](BoltRecord& r) {
        ++calls;
        return r.HoleType == "STD " ? 50.0f : 40.0f;
    };
    brace::AcceptBoltChoices(b, c, fv, sizeText, spacingText);
    EXPECT_EQ(b.Grade, "A490");
    EXPECT_EQ(b.ConnectionType, "SC");
    EXPECT_EQ(b.SurfaceClass, "B");
    EXPECT_EQ(b.HoleType, "OVS ");
    EXPECT_EQ(b.SlotDirection, "B");
    EXPECT_EQ(b.SlottedPly1, 1);
    EXPECT_EQ(b.SlottedPly2, 0);
    EXPECT_EQ(b.SlottedPly3, 1);
    EXPECT_EQ(sizeText, "1");
    EXPECT_EQ(spacingText, "3d");
    EXPECT_FLOAT_EQ(b.Diameter, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(b.ShearStrength, 40 * brace::Pi / 4);
    EXPECT_FLOAT_EQ(b.ShearStrengthStd, 50 * brace::Pi / 4);
    EXPECT_FLOAT_EQ(b.SpacingLong, 3);
    EXPECT_FLOAT_EQ(b.SpacingTrans, 3); // 0 becomes the standard spacing
    EXPECT_FLOAT_EQ(b.HoleLength, 1.25f);
    EXPECT_FLOAT_EQ(b.EdgeIncrement, 0.125f);
    EXPECT_FLOAT_EQ(b.SpacingIncrement, 0.1875f);
    EXPECT_FLOAT_EQ(b.EdgeLongGusset, 1.75f + 0.125f);
    EXPECT_FLOAT_EQ(b.EdgeTransGusset, 1.875f);
    EXPECT_FLOAT_EQ(b.EdgeLongMember, 1.875f);
    EXPECT_FLOAT_EQ(b.EdgeTransMember, 1.75f);

    // Metric, slots across the load, the spacing across the brace: the
    // longitudinal spacing is kept.
    Metric();
    b.SpacingLong = 80;
    c.grade = 0;
    c.connectionType = 3;
    c.holeType = 10;
    c.sizeText = "M24";
    c.spacingText = "";
    c.component = "BraceTrans";
    brace::AcceptBoltChoices(b, c, nullptr, sizeText, spacingText);
    EXPECT_EQ(b.Grade, "A325");
    EXPECT_EQ(b.ConnectionType, "N ");
    EXPECT_EQ(b.SlotDirection, "T");
    EXPECT_FLOAT_EQ(b.Diameter, 24);
    EXPECT_FLOAT_EQ(b.StdHole, 27);
    EXPECT_FLOAT_EQ(b.HoleWidth, 27);
    EXPECT_FLOAT_EQ(b.HoleLength, 32);
    EXPECT_FLOAT_EQ(b.SpacingLong, 80);
    EXPECT_FLOAT_EQ(b.SpacingTrans, 75);
    EXPECT_FLOAT_EQ(b.ShearStrength, 40 * brace::Pi / 4); // no rule given: kept

    // An unreadable size: no diameter, no holes, no division by zero.
    c.sizeText = "1/0";
    Units = "US";
    brace::AcceptBoltChoices(b, c, nullptr, sizeText, spacingText);
    EXPECT_EQ(b.Diameter, 0);
    EXPECT_EQ(b.HoleLength, 0);
    EXPECT_EQ(b.HoleWidth, 0);
    EXPECT_EQ(b.StdHole, 0);
    EXPECT_EQ(b.SpacingIncrement, 0);
}

TEST_F(BoltHoles, EachNonAstmBoltKeepsItsOwnGrade) {
    Metric();
    brace::BoltGradeIndex = 0;
    brace::BoltChoices c;
    c.grade = 14;
    c.sizeText = "M20";
    std::string sizeText, spacingText;
    BoltRecord first, second;
    c.nonAstmEntry = 2;
    brace::AcceptBoltChoices(first, c, nullptr, sizeText, spacingText);
    c.nonAstmEntry = 0;
    brace::AcceptBoltChoices(second, c, nullptr, sizeText, spacingText);
    EXPECT_EQ(first.Grade, "    ");
    EXPECT_EQ(brace::NonAstmEntry(first), 2);
    EXPECT_EQ(brace::NonAstmEntry(second), 0);
    // Chosen again as an ASTM bolt, the record keeps no entry.
    c.grade = 0;
    brace::BoltGradeIndex = 5;
    brace::AcceptBoltChoices(first, c, nullptr, sizeText, spacingText);
    EXPECT_EQ(first.Reserve2, 0);
}

TEST_F(BoltHoles, UserBoltFileFillsTheTablesAndTheList) {
    const auto path =
        (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / "user-bolts-test.txt").string();
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"closed", "\"8.8\",800\r\n\"10.9\",1000\r\n\"Add Bolt\"\r\n", {"8.8", "10.9"}},
        {"not closed", "\"8.8\",800\r\n\"10.9\"", {"8.8"}},
        {"empty name", "\"8.8\",800\r\n\"\",5\r\n\"10.9\",1000\r\n", {"8.8"}},
        {"no Fu", "\"8.8\",0\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_TRUE(brace::ReadUserBoltFile(path));
        std::vector<std::string> listed = c.names;
        listed.push_back("Add Bolt");
        EXPECT_EQ(BoltSelection().NonASTMBoltList.Items(), listed);
        ASSERT_EQ(brace::BoltGradeNames.size(), c.names.size() + 1);
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(brace::BoltGradeNames[i], c.names[i]);
        if (!c.names.empty()) {
            EXPECT_EQ(brace::BoltGradeFu[0], 800);
        }
        EXPECT_EQ(brace::BoltGradeNames.back(), "");
        EXPECT_EQ(brace::BoltGradeFu.back(), 0);
    }
    std::filesystem::remove(path);
    // No file: no bolts, and "Add Bolt" to make the first one.
    EXPECT_FALSE(brace::ReadUserBoltFile(path));
    EXPECT_EQ(BoltSelection().NonASTMBoltList.Items(), std::vector<std::string>{"Add Bolt"});
}

TEST_F(BoltHoles, AddedBoltJoinsListTablesAndTheRewrittenFile) {
    const auto path =
        (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / "user-bolts-add-test.txt").string();
    std::ofstream(path, std::ios::binary) << "\"8.8\",800\r\n\"Add Bolt\"\r\n";
    ASSERT_TRUE(brace::ReadUserBoltFile(path));
    EXPECT_EQ(brace::AddUserBolt(path, " 10.9 ", 1000), 1);
    EXPECT_EQ(BoltSelection().NonASTMBoltList.Items(),
              (std::vector<std::string>{"8.8", "10.9", "Add Bolt"}));
    EXPECT_EQ(brace::BoltGradeFu[1], 1000);
    EXPECT_EQ(brace::BoltGradeNames[2], "");
    // Read back from the file as the next start reads it.
    ASSERT_TRUE(brace::ReadUserBoltFile(path));
    EXPECT_EQ(brace::BoltGradeNames, (std::vector<std::string>{"8.8", "10.9", ""}));
    EXPECT_EQ(brace::BoltGradeFu, (std::vector<float>{800, 1000, 0}));
    // Names the file could not hold, and strengths that are none, change nothing.
    for (const char* bad : {"", "Add Bolt", "12\"9"})
        EXPECT_EQ(brace::AddUserBolt(path, bad, 1200), -1) << bad;
    EXPECT_EQ(brace::AddUserBolt(path, "12.9", 0), -1);
    ASSERT_TRUE(brace::ReadUserBoltFile(path));
    EXPECT_EQ(BoltSelection().NonASTMBoltList.ListCount(), 3);
    std::filesystem::remove(path);
}

} // namespace
