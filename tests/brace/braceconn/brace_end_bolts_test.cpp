// The bolt count that block shear of a brace's own bolted part needs, in
// one gage line and in two, side by side or staggered.
#include "brace/braceconn/brace_end_bolts.h"

#include "w_brace_fixture.h"

#include <cmath>
#include <string>

namespace {

using brace_conn_test::WBraceTest;

/// Brace 3 bolted with 3/4 in. bolts at 3 in., 1.5 in. from the end, in
/// 13/16 in. holes, of A36.
class BraceEndBolts : public WBraceTest {
  protected:
    void SetUp() override {
        WBraceTest::SetUp();
        brace::member[3].Fy = 36;
        brace::member[3].Fu = 58;
        brace::BraceBolts[3] = Bolt(0.75f, 15.90f, 3, 1.5f);
        brace::BraceBolts[3].MinEdgeRolled = 1.0f;
        brace::BraceSideHoles[3].WebHoleAlong = brace::BraceSideHoles[3].WebHoleAcross = 0.8125f;
    }

    /// An angle (legs d and bf, thickness t) or a tee as the section record holds it.
    static void Section(int16_t type, float d, float bf, float t, float gage) {
        brace::SectionType[3] = type;
        brace::SectionRecord s;
        s.d = d;
        s.BF = bf;
        s.tf = t;
        s.Gage = gage;
        brace::MemberSection[3] = s;
    }

    static int Count(float T, float t, const char* kind) {
        brace::MemberForces[3].Tension = T;
        return brace::BraceEndBoltsPerLine(3, t, kind);
    }
};

TEST_F(BraceEndBolts, OneLineOnAShortLeg) {
    // L4X4X1/2: no second gage on a 4 in. leg; 2, 3 and 4 bolts carry
    // 59.56, 83.86 and 108.16 kips.
    Section(2, 4, 4, 0.5f, 0);
    const struct {
        float T;
        int bolts;
    } cases[] = {{0, 2}, {59.5f, 2}, {59.6f, 3}, {83.8f, 3}, {83.9f, 4}, {100, 4}, {108.2f, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Count(c.T, 0.5f, "L"), c.bolts) << c.T;
    // The double angle passes both thicknesses: twice the force, same count.
    brace::SectionType[3] = 3;
    EXPECT_EQ(Count(200, 1.0f, "2L"), 4);
}

TEST_F(BraceEndBolts, TeeFlangeTakesASecondLineWhereItFits) {
    const struct {
        const char* name;
        float d, bf, tf, g, T;
        int bolts;
    } cases[] = {
        // WT7X45: room 4.5 - 1.0 beside the gage, held to 3 in.; from the
        // fourth bolt the block is two lines, weaker than the one-line four.
        {"WT7X45, two lines from 4 bolts", 7.01f, 14.5f, 0.71f, 5.5f, 220, 7},
        {"WT7X45, three in a line suffice", 7.01f, 14.5f, 0.71f, 5.5f, 211, 3},
        // WT8X28.5: 0.81 in. beside the gage is no room for a line.
        {"WT8X28.5, one line", 8.22f, 7.12f, 0.715f, 3.5f, 220, 6},
    };
    for (const auto& c : cases) {
        Section(1, c.d, c.bf, c.tf, c.g);
        EXPECT_EQ(Count(c.T, c.tf, "WT"), c.bolts) << c.name;
    }
}

TEST_F(BraceEndBolts, LinesAtTheStaggerLimitAreSideBySide) {
    // A 6 in. leg: gages 2.25 and 2.5 in.; at 125 kips two lines side by
    // side need 5 bolts, staggered ones 6.
    Section(2, 6, 4, 0.5f, 0);
    const float atLimit = 2.5f / 2.667f;
    ASSERT_FALSE(2.5f < 2.667f * atLimit);
    const struct {
        float db;
        int bolts;
    } cases[] = {{0.5f, 5}, {atLimit, 5}, {std::nextafter(atLimit, 2.0f), 6}, {1.2f, 6}};
    for (const auto& c : cases) {
        brace::BraceBolts[3].Diameter = c.db;
        EXPECT_EQ(Count(125, 0.5f, "L"), c.bolts) << c.db;
    }
}

TEST_F(BraceEndBolts, SearchWithoutStrengthStopsAtTheBound) {
    Section(2, 4, 4, 0.5f, 0);
    EXPECT_EQ(Count(100, 0, "L"), brace::kBraceEndMaxBolts);
    brace::member[3].Fu = brace::member[3].Fy = 0;
    EXPECT_EQ(Count(100, 0.5f, "L"), brace::kBraceEndMaxBolts);
    brace::member[3].Fu = 58, brace::member[3].Fy = 36;
    brace::BraceBolts[3].SpacingLong = 0.5f; // not larger than the hole
    EXPECT_EQ(Count(100, 0.5f, "L"), brace::kBraceEndMaxBolts);
    EXPECT_EQ(Count(std::nanf(""), 0.5f, "L"), brace::kBraceEndMaxBolts);
}

} // namespace
