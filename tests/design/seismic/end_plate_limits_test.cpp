// The prequalification bounds of the three end plates, in inches and in
// whole millimetres, and the printed check of a side's plate and beam.
#include "design/seismic/end_plate_limits.h"
#include "tests/design/shear/design_fixture.h"

#include "design/seismic/seismic_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace design_test;

class EndPlateLimitsTest : public DesignTest {
  protected:
    /// A right W24X76 (A992) with a 4E plate that meets every bound, on a
    /// 28 ft clear span of an SMF.
    void RightSide() {
        Section(RBeam, "W24X76", "A992", 50, 65);
        REndPlate.Thickness = 1.5f;
        REndPlate.Width = 9;
        REndPlate.g = 5.5f;
        REndPlate.pf = 2;
        REndPlate.sv = 3.5f;
        RClearSpan = 336;
        FramingSMF = -1;
        RightSideActive = -1;
        LeftSideActive = 0;
    }

    /// The printed block of the parameters, in order, with printing on.
    std::vector<std::string> Printed(const std::string& kind,
                                     const std::vector<std::string>& parameters) {
        PrintPrequalification = true;
        return LinesOf(ReportOf([&] {
            for (const std::string& p : parameters) {
                float maximum = 0, minimum = 0;
                EndPlatePrequalifiedLimitations(kind, p, maximum, minimum);
            }
        }));
    }
};

struct Bound {
    const char* kind;
    const char* parameter;
    float min, max;
};

TEST_F(EndPlateLimitsTest, BoundsInInches) {
    const Bound bounds[] = {
        {"FourE", "tp", 0.5f, 2.25f},   {"FourES", "tp", 0.5f, 1.5f},
        {"EightES", "tp", 0.75f, 2.5f}, {"FourE", "bp", 7, 10.75f},
        {"EightES", "bp", 9, 15},       {"FourES", "g", 3.25f, 6},
        {"FourES", "Pf", 1.75f, 5.5f},  {"EightES", "Pf", 1.625f, 2},
        {"EightES", "Pb", 3.5f, 3.75f}, {"FourE", "d", 13.75f, 55},
        {"FourES", "d", 13.75f, 24},    {"EightES", "tbf", 0.5625f, 1},
        {"FourES", "bbf", 6, 9},        {"EightES", "bbf", 7.5f, 12.25f},
    };
    for (const Bound& b : bounds) {
        float maximum = -1, minimum = -1;
        EndPlatePrequalifiedLimitations(b.kind, b.parameter, maximum, minimum);
        EXPECT_FLOAT_EQ(minimum, b.min) << b.kind << " " << b.parameter;
        EXPECT_FLOAT_EQ(maximum, b.max) << b.kind << " " << b.parameter;
    }
}

TEST_F(EndPlateLimitsTest, MetricBoundsRoundInwardExceptTheEightBoltPlateThickness) {
    Restart("LRFD", "Metric");
    const Bound bounds[] = {
        // 18.75 and 62.5 mm to the nearest, halves away from zero.
        {"EightES", "tp", 19, 63},
        // 12.5 up, 37.5 down.
        {"FourES", "tp", 13, 37},
        {"FourE", "tp", 13, 56},
        {"FourES", "g", 82, 150},
        {"EightES", "Pf", 41, 50},
        {"EightES", "Pb", 88, 93},
        {"FourE", "d", 344, 1375},
        {"FourE", "tbf", 10, 18},
        {"EightES", "bbf", 188, 306},
    };
    for (const Bound& b : bounds) {
        float maximum = -1, minimum = -1;
        EndPlatePrequalifiedLimitations(b.kind, b.parameter, maximum, minimum);
        EXPECT_EQ(minimum, b.min) << b.kind << " " << b.parameter;
        EXPECT_EQ(maximum, b.max) << b.kind << " " << b.parameter;
    }
}

TEST_F(EndPlateLimitsTest, UnboundedOrUnknownRowsAndPrintingOff) {
    float maximum = 7, minimum = 3;
    EndPlatePrequalifiedLimitations("FourE", "Pb", maximum, minimum);
    EXPECT_EQ(maximum, 0.0f);
    EXPECT_EQ(minimum, 0.0f);
    maximum = 7, minimum = 3;
    EndPlatePrequalifiedLimitations("FourES", "Pb", maximum, minimum);
    EndPlatePrequalifiedLimitations("fourE", "tp", maximum, minimum);
    EndPlatePrequalifiedLimitations("FourE", "TP", maximum, minimum);
    EXPECT_EQ(maximum, 7.0f);
    EXPECT_EQ(minimum, 3.0f);
    // With the report on but printing off nothing is written or copied.
    RightSide();
    Beam.Name = "kept";
    const std::string report = ReportOf([&] {
        for (const char* p : {"tp", "bp", "bbf"})
            EndPlatePrequalifiedLimitations("FourE", p, maximum, minimum);
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(Beam.Name, "kept");
    EXPECT_EQ(EndPlate.Thickness, 0.0f);
}

TEST_F(EndPlateLimitsTest, PrintedBlockOfTheRightSide) {
    RightSide();
    const std::vector<std::string> lines =
        Printed("FourE", {"tp", "bp", "g", "Pf", "Pb", "d", "tbf", "bbf"});
    // The working records are the side's.
    EXPECT_EQ(Beam.Name, "W24X76");
    EXPECT_EQ(EndPlate.Thickness, 1.5f);
    // The block opens with its heading, registered once.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[2], "1Right Side End Plate Prequalification: ");
    EXPECT_EQ(HeadingCount, 1);
    EXPECT_EQ(Report().HeadingList.List(1), "Right Side End Plate Prequalification:");
    EXPECT_EQ(LineAfter(lines, "3Plate Thickness:", 2), "Min_tp = 0.5       Max_tp = 2.25 in. ");
    EXPECT_EQ(LineAfter(lines, "3Plate Thickness:", 3), "0.5  <<_  1.5  <_  2.25 in. (OK) ");
    EXPECT_EQ(LineAfter(lines, "3End Plate Width:", 3), " 7  <<_  9 <_  10.75 in. (OK) ");
    EXPECT_EQ(LineAfter(lines, "3Beam Depth:", 3), " 13.75  <_  23.9  <_  55 in. (OK) ");
    // Pb is not bounded for a 4E: no section for it.
    EXPECT_EQ(LineStarting(lines, "3Bolt Vertical Spacing:"), "");
    // 336 / 23.9 = 14.06 >= 7; 8.99 / 2 / 0.68 = 6.61 <= 9.15; 20 / 0.44 = 45.5 <= 90.6.
    EXPECT_EQ(LineAfter(lines, "3Beam Span to Depth Ratio:", 2), " L/d = 336/23.9 ");
    EXPECT_EQ(LineAfter(lines, "3Beam Span to Depth Ratio:", 3), "= 14.059 >_ 7 (OK) ");
    EXPECT_EQ(LineAfter(lines, "3Beam Flange:", 1),
              "Limiting b/t = 0.38 * (E/Fy)^0.5 = 0.38 * (29000/50)^0.5 = 9.1516 ");
    EXPECT_EQ(LineAfter(lines, "3Beam Web:", 3), "= 20/0.44 = 45.455 <_ 90.553 (OK) ");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("(NG)"), std::string::npos) << line;
}

TEST_F(EndPlateLimitsTest, FailingBoundsAndFramingWithoutASpanLimit) {
    RightSide();
    RBeam.tf = 0.8125f;            // above 0.75
    REndPlate.Thickness = 0.4375f; // below 0.5
    REndPlate.Width = 11;          // above 10.75
    FramingSMF = 0;
    FramingOMF = -1;
    const std::vector<std::string> lines = Printed("FourE", {"tp", "bp", "tbf", "bbf"});
    EXPECT_EQ(LineAfter(lines, "3Plate Thickness:", 3), " tp = 0.4375  <<  0.5 in. (NG) ");
    EXPECT_EQ(LineAfter(lines, "3End Plate Width:", 3), " bp = 11 >>  10.75 in. (NG) ");
    // The flange thickness's NG follows the unit without a blank.
    EXPECT_EQ(LineAfter(lines, "3Beam Flange Thickness:", 3), " tbf = 0.8125 >>  0.75 in.(NG) ");
    // OMF: the heading, no ratio.
    EXPECT_EQ(LineAfter(lines, "3Beam Span to Depth Ratio:", 2), " ");
    EXPECT_EQ(LineAfter(lines, "3Beam Span to Depth Ratio:", 3), "3Slenderness Check of Beam ");
    EXPECT_EQ(LineStarting(lines, " L/d = "), "");
}

TEST_F(EndPlateLimitsTest, ABlockStartedElsewhereHasNoHeadingAndTheLeftSideIsItsOwn) {
    Section(LBeam, "W21X62", "A992", 50, 65);
    LEndPlate.Thickness = 1;
    LClearSpan = 300;
    FramingIMF = -1;
    LeftSideActive = -1;
    RightSideActive = 0;
    const std::vector<std::string> lines = Printed("FourES", {"d", "bbf"});
    EXPECT_EQ(HeadingCount, 0);
    EXPECT_EQ(LineStarting(lines, "1Left Side"), "");
    EXPECT_EQ(Beam.Name, "W21X62");
    // IMF: the ratio against 5; 300 / 21 = 14.3.
    EXPECT_NE(LineAfter(lines, "3Beam Span to Depth Ratio:", 3).find(" >_ 5 (OK)"),
              std::string::npos);
}

} // namespace
