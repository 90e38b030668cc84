// The beam transfer forces in both input modes and the connector forces of
// side beams and braces, with their report lines.
#include "brace/interfaces/connector_forces.h"

#include "brace/gusset/interface_hooks.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset_state.h"
#include "interfaces_fixture.h"
#include "kernel/globals.h"

#include <string>

namespace {

using brace::InterfaceForces;
using brace::kCompressionCase;
using brace::kTensionCase;
using brace::MemberForces;
using brace_interfaces_test::InterfacesTest;

class TransferForces : public InterfacesTest {
  protected:
    /// Brace 3 T 100 / C 80 at 45 degrees, brace 4 T 60 / C 50 at -45, with
    /// the right transfer forces TT 20, TC 10.
    void SetUp() override {
        InterfacesTest::SetUp();
        brace::member[3].Angle = 45;
        brace::member[4].Angle = -45;
        MemberForces[3].Tension = 100;
        MemberForces[3].Compression = 80;
        MemberForces[4].Tension = 60;
        MemberForces[4].Compression = 50;
        brace::TransferTensionRight = 20;
        brace::TransferCompressionRight = 10;
        InputTransferForce(true);
    }
};

TEST_F(TransferForces, BeamAxialForcesFollowTheTransferForcesTruncated) {
    brace::CurrentMember = 3; // the panel shows brace 3
    brace::BeamTransferForces(3);
    EXPECT_EQ(brace::TransferForceInput, -1);
    // hA 35.36, hB -14.14: N = 20 + 14.14 and -(-10 - 35.36), cut, not rounded.
    EXPECT_FLOAT_EQ(MemberForces[1].Tension, 34.1f);
    EXPECT_FLOAT_EQ(MemberForces[1].Compression, 45.3f);
    EXPECT_EQ(brace::KesBrace().prop(5).Text(), "100");
    EXPECT_EQ(brace::KesBrace().prop(9).Text(), "80");

    InputTransferForce(false);
    brace::BeamTransferForces(3);
    EXPECT_EQ(brace::TransferForceInput, 0);
    EXPECT_NEAR(brace::TransferTensionRight, 34.1 - 14.142, 1e-3);
    EXPECT_NEAR(brace::TransferCompressionRight, 45.3 - 35.355, 1e-3);
    EXPECT_FLOAT_EQ(MemberForces[1].Tension, 34.1f);
}

TEST_F(TransferForces, OneBraceAndNoTransferGivesItsHorizontalComponents) {
    brace::member[4].Section = "";
    brace::TransferTensionRight = brace::TransferCompressionRight = 0;
    brace::BeamTransferForces(1);
    // 80 cos 45 = 56.57 tension and 100 cos 45 = 70.71 compression.
    EXPECT_FLOAT_EQ(MemberForces[1].Tension, 56.5f);
    EXPECT_FLOAT_EQ(MemberForces[1].Compression, 70.7f);
}

TEST_F(TransferForces, ASideWithoutBeamTransfersNothing) {
    brace::member[1].Section = "";
    MemberForces[1].Tension = 7;
    brace::TransferTensionLeft = 5;
    brace::BeamTransferForces(3);
    EXPECT_EQ(brace::TransferTensionRight, 0);
    EXPECT_EQ(brace::TransferCompressionRight, 0);
    EXPECT_EQ(MemberForces[1].Tension, 0);
    EXPECT_EQ(brace::TransferTensionLeft, 5); // the left beam is there

    // In the other mode the axial forces go and the transfer forces stay.
    InputTransferForce(false);
    brace::TransferTensionRight = 3;
    MemberForces[1].Compression = 9;
    brace::BeamTransferForces(4);
    EXPECT_EQ(MemberForces[1].Compression, 0);
    EXPECT_EQ(brace::TransferTensionRight, 3);
}

TEST_F(TransferForces, BeamAxialInputLetsTransferForcesGoNegativeInThePanel) {
    InputTransferForce(false);
    brace::CurrentMember = 1;
    MemberForces[1].Tension = 10;
    MemberForces[1].Compression = 10;
    brace::BeamTransferForces(1);
    // 10 - 14.142 = -4.142, shown cut downwards.
    EXPECT_NEAR(brace::TransferTensionRight, -4.142, 1e-3);
    EXPECT_EQ(brace::KesBrace().prop(7).Text(), "-4.2");
}

TEST_F(TransferForces, MetricPanelBoxesShowKilonewtonsCutToATenth) {
    Use("LRFD", "Metric");
    ForceFactor = 1000;
    MemberForces[3].Tension = 123456;
    MemberForces[3].Compression = 98765;
    brace::TransferTensionRight = 20099;
    brace::TransferCompressionRight = 10049;
    brace::CurrentMember = 3;
    brace::BeamTransferForces(3);
    EXPECT_EQ(brace::KesBrace().prop(5).Text(), "123.4");
    EXPECT_EQ(brace::KesBrace().prop(9).Text(), "98.7");
    brace::CurrentMember = 1;
    brace::BeamTransferForces(3);
    EXPECT_EQ(brace::KesBrace().prop(7).Text(), "20");
    EXPECT_EQ(brace::KesBrace().prop(10).Text(), "10");
}

// The design runs every brace: each keeps its forces out of the boxes of a
// member the panel shows, whichever it is, and writes them into its own.
TEST_F(TransferForces, ABraceWritesItsForcesOnlyIntoItsOwnPanel) {
    brace::KesBraceForm& f = brace::KesBrace();
    for (const int16_t shown : {0, 1, 4, 6}) {
        SCOPED_TRACE(shown);
        brace::CurrentMember = shown;
        f.prop(5).SetText("7");
        f.prop(9).SetText(" ");
        brace::BeamTransferForces(3);
        EXPECT_EQ(f.prop(5).Text(), "7");
        EXPECT_EQ(f.prop(9).Text(), " ");
    }
    brace::CurrentMember = 4;
    brace::BeamTransferForces(4);
    EXPECT_EQ(f.prop(5).Text(), "60");
    EXPECT_EQ(f.prop(9).Text(), "50");
}

TEST_F(TransferForces, ReportListsTheTransferForcesForBracesOnly) {
    const std::string beam = BraceReportOf([] { brace::BeamTransferForces(1); });
    EXPECT_EQ(beam, "\r\n");
    const std::string brace3 = BraceReportOf([] { brace::BeamTransferForces(3); });
    EXPECT_NE(brace3.find("\r\nTransfer Force from Right = 10 kips Compression\r\n"),
              std::string::npos)
        << brace3;
    EXPECT_NE(brace3.find("Transfer Force from Right = 20 kips Tension\r\n"), std::string::npos);
    EXPECT_NE(brace3.find("Transfer Force from Left = 0 kips Tension\r\n\r\n"), std::string::npos);
}

class ConnectorForcesTest : public InterfacesTest {
  protected:
    static void Interface(int m, float vcT, float vbT, float hcT, float vcC, float vbC, float hcC) {
        InterfaceForces[m][kTensionCase].Vc = vcT;
        InterfaceForces[m][kTensionCase].Vb = vbT;
        InterfaceForces[m][kTensionCase].Hc = hcT;
        InterfaceForces[m][kCompressionCase].Vc = vcC;
        InterfaceForces[m][kCompressionCase].Vb = vbC;
        InterfaceForces[m][kCompressionCase].Hc = hcC;
    }
    static float Value(const platform::Variant& v) { return brace::ConnectorForceValue(v); }
};

TEST_F(ConnectorForcesTest, SideBeamCombinesShearTransferAndBothBraces) {
    brace::TransferTensionRight = 20;
    brace::TransferCompressionRight = 10;
    brace::member[1].ShearForce = -30;
    // Compression case: brace 3 at 0.8 of its tension case, brace 4 at 0.8333.
    Interface(3, 0, 40, 25, 0, 32, 20);
    Interface(4, 0, -30, 15, 0, -25, 12.5f);
    brace::ConnectorForcesHook(1);
    EXPECT_FLOAT_EQ(Value(brace::ConnectorVerticalForce[1]), 32);
    EXPECT_FLOAT_EQ(brace::ConnectorCompression[1], 22.5f);
    EXPECT_FLOAT_EQ(brace::ConnectorTension[1], 25);
    EXPECT_FLOAT_EQ(Value(brace::ConnectorHorizontalForce[1]), 25);
}

TEST_F(ConnectorForcesTest, BraceTakesItsColumnInterfaceForcesAndItsHorizontalForceFollows) {
    Interface(3, 50, 0, 25, 40, 0, 20);
    brace::ConnectorForces(3);
    EXPECT_FLOAT_EQ(Value(brace::ConnectorVerticalForce[3]), 50);
    EXPECT_FLOAT_EQ(brace::ConnectorTension[3], 25);
    EXPECT_FLOAT_EQ(brace::ConnectorCompression[3], 20);
    EXPECT_FLOAT_EQ(Value(brace::ConnectorHorizontalForce[3]), 25);
    // The clip angle leg bolts read this value: it must not keep an old one.
    Interface(3, 50, 0, 25, 40, 0, 31);
    brace::ConnectorForces(3);
    EXPECT_FLOAT_EQ(Value(brace::ConnectorHorizontalForce[3]), 31);
}

TEST_F(ConnectorForcesTest, ConnectorWordNamesTheConnectionType) {
    const struct {
        const char* type;
        const char* line;
    } cases[] = {{"Clip Angles", "Vertical Force on Clip Angles = V"},
                 {"Single Plate", "Vertical Force on Single Plate = V"},
                 {"Fabricated Tee", "Vertical Force on Tee = V"},
                 {"End Plate", "Vertical Force on End Plate = V"},
                 {"Direct Welding", "Vertical Force on  = V"},
                 {"", "Vertical Force on  = V"}};
    for (const auto& c : cases) {
        brace::ColumnConnectionType[1] = c.type;
        const std::string report = BraceReportOf([] { brace::ConnectorForces(1); });
        EXPECT_NE(report.find(std::string("\r\n") + c.line + "\r\n(Maximum Combined Force)\r\n"),
                  std::string::npos)
            << c.type << "\n"
            << report;
    }
}

TEST_F(ConnectorForcesTest, DirectlyWeldedBraceWritesNoLinesButKeepsItsForces) {
    Interface(4, 12, 0, 8, 10, 0, 6);
    brace::ColumnConnectionType[4] = "Direct Welding";
    const std::string welded = BraceReportOf([] { brace::ConnectorForces(4); });
    EXPECT_EQ(welded.find("force on"), std::string::npos) << welded;
    EXPECT_FLOAT_EQ(Value(brace::ConnectorVerticalForce[4]), 12);
    EXPECT_FLOAT_EQ(brace::ConnectorTension[4], 8);

    brace::ColumnConnectionType[4] = "Clip Angles";
    const std::string clips = BraceReportOf([] { brace::ConnectorForces(4); });
    EXPECT_NE(clips.find("Vertical force on Clip Angles = 12  kips\r\n  \r\n"
                         "Horizontal Tension on Clip Angles = 8  kips\r\n"
                         "Horizontal Compression on Clip Angles = 6  kips\r\n  \r\n"),
              std::string::npos)
        << clips;
}

} // namespace
