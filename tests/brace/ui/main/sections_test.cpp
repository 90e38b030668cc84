// The section frame and the section assignment: how a brace's gusset
// attaches when its side has no beam, the narrow-flange refusal, the beams'
// work points, the order of "Next" and the base plate of a column base.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/records/annotations.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/ui/main/sections.h"
#include "brace/ui/main/sketch.h"

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class SectionsTest : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        LoadTables();
        DefaultJoint();
    }
    /// Assigns the W `name` to member m as Apply does.
    void Assign(int16_t m, const std::string& name, int16_t family = 0) {
        CurrentMember = m;
        SectionType[m] = family;
        const int16_t at = Position(family, name);
        ASSERT_GE(at, 0) << name;
        SectionListIndex[m] = at;
        AssignSections();
    }
};

TEST_F(SectionsTest, BraceWithoutItsBeamMeetsTheColumn_TwoShareOneGusset) {
    Assign(0, "W14X90");
    Assign(3, "W12X53");
    EXPECT_EQ(member[3].Section, "W12X53");
    EXPECT_EQ(GussetColumnOnly[3], -1);
    EXPECT_EQ(SharedColumnGusset[3], 0);
    EXPECT_EQ(WeldedToBasePlate[3], 0);
    Assign(4, "W12X53");
    EXPECT_EQ(SharedColumnGusset[3], -1);
    EXPECT_EQ(SharedColumnGusset[4], -1);
    EXPECT_EQ(GussetColumnOnly[4], 0);
}

// The gusset-to-column choice is offered only where it can be designed: a
// brace with no beam on its side, placed or about to be, is welded to the
// column whatever the choice would say.
TEST_F(SectionsTest, ABraceWithoutItsBeamIsOfferedNoColumnConnection) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(5, "W12X53");
    const struct {
        int16_t brace;
        bool offered;
    } cases[] = {{3, true}, {4, true}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        CurrentMember = c.brace;
        KesBrace_Section_Click();
        EXPECT_EQ(KesBrace().GussetPLColFrame.Visible(), c.offered) << c.brace;
    }
}

// A brace placed where its side has no beam is welded to the column. The
// clip angles chosen for it since stay when its section is applied again,
// and a brace placed beside it shares their gusset and stands on angles too.
TEST_F(SectionsTest, ClipAnglesChosenWithoutABeamStayAndTheBraceBesideTakesThem) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(5, "W12X53");
    EXPECT_EQ(WeldedToColumn[5], -1);
    EXPECT_FALSE(ClipAnglesWithoutBeam(5));
    GussetData[5].ColumnSetback = 0; // as a weld leaves it
    ChooseClipAnglesWithoutBeam(5);
    EXPECT_FLOAT_EQ(GussetData[5].ColumnSetback, HalfInch);
    Assign(5, "W12X65");
    EXPECT_TRUE(ClipAnglesWithoutBeam(5));
    Assign(6, "W12X53");
    EXPECT_EQ(SharedColumnGusset[6], -1);
    EXPECT_TRUE(ClipAnglesWithoutBeam(6));
    // The other side's braces, with their beam, are not touched.
    Assign(3, "W12X53");
    EXPECT_FALSE(ClipAnglesWithoutBeam(3));
}

TEST_F(SectionsTest, BeamSetToNoneTurnsItsBracesIntoOneColumnGusset) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(3, "W12X53");
    Assign(4, "W12X53");
    EXPECT_EQ(SharedColumnGusset[3], 0);
    EXPECT_EQ(WeldedToBasePlate[3], -1);
    Assign(1, "None");
    EXPECT_TRUE(member[1].Section.empty());
    for (int m : {3, 4}) {
        EXPECT_EQ(SharedColumnGusset[m], -1) << m;
        EXPECT_EQ(WeldedToColumn[m], -1) << m;
        EXPECT_EQ(WeldedToBasePlate[m], 0) << m;
    }
}

// A brace that laps its gusset starts with an overlap, so that its own
// design sizes it; only a W brace and an HSS on a splice plate stop short of
// the gusset and take the gap. Given a gap, a lapping brace would go to the
// W brace's claw angles and web plates and get no bolts at all.
TEST_F(SectionsTest, ALappingBraceStartsWithAnOverlapAndTheOthersWithAGap) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    const struct {
        const char* section;
        int16_t family;
        bool welded;
        float gap;
    } cases[] = {{"W12X53", 0, false, 0.5f},        {"WT6X26.5", 1, false, -1},
                 {"L4X4X1/2        ", 2, true, -1}, {"2L4X4X1/2        ", 3, false, -1},
                 {"HSS6X6X1/2", 4, false, 0.5f},    {"HSS6X6X1/2", 4, true, -1},
                 {"C8X11.5", 5, false, -1},         {"2C8X11.5", 6, true, -1}};
    for (const auto& c : cases) {
        KesBrace().BracetoGussetOption(0).SetValue(c.welded);
        KesBrace().BracetoGussetOption(1).SetValue(!c.welded);
        Assign(3, c.section, c.family);
        EXPECT_EQ(member[3].Section, c.section);
        EXPECT_FLOAT_EQ(GussetData[3].BraceGap, c.gap) << c.section << (c.welded ? " welded" : "");
    }
}

TEST_F(SectionsTest, MembersBeforeTheColumnAreRefused) {
    Assign(3, "W12X53");
    EXPECT_TRUE(member[3].Section.empty());
    EXPECT_TRUE(Said("You must define the column First."));
}

TEST_F(SectionsTest, FlangeTooNarrowForTwoBoltsIsRefused) {
    Assign(0, "W14X90");
    const int16_t at = Position(0, "W12X53");
    SectionsTable[at].Gage = 0;
    Assign(3, "W12X53");
    EXPECT_TRUE(Said("Flange of W12X53 is too narrow for two bolts."));
    EXPECT_TRUE(member[3].Section.empty());
}

TEST_F(SectionsTest, LeftBeamTopFlangeLevelWithTheRightBeam) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(2, "W16X26");
    EXPECT_NEAR(member[2].WorkPointY, 1.15f, 1e-3);
    EXPECT_FLOAT_EQ(member[1].Fy, 50);
    EXPECT_EQ(member[1].Material, "A992");
}

TEST_F(SectionsTest, NextVisitsTheMembersOfEachConfiguration) {
    struct Case {
        int16_t configuration;
        std::vector<int16_t> order;
    };
    for (const Case& c :
         {Case{0, {0, 1, 2, 3, 4, 5, 6, 0}}, Case{1, {1, 3, 5, 4, 6, 1}}, Case{2, {0, 3, 5, 0}}}) {
        JointConfiguration = c.configuration;
        for (std::size_t i = 0; i + 1 < c.order.size(); ++i)
            EXPECT_EQ(NextSectionMember(c.order[i]), c.order[i + 1])
                << "configuration " << c.configuration << " after " << c.order[i];
    }
}

TEST_F(SectionsTest, ColumnBaseClosesIntoTheBasePlate) {
    KesBrace_ConfigType_Click(2);
    EXPECT_EQ(JointConfiguration, 2);
    Assign(0, "W14X90");
    CurrentMember = 0;
    KesBrace_CloseSectionsFrame_Click(0);
    EXPECT_FALSE(KesBrace().SectionsFrame.Visible());
    for (int m : {1, 2}) {
        EXPECT_EQ(member[m].Section, "Base Plate");
        EXPECT_FLOAT_EQ(member[m].Fy, 36);
        EXPECT_FLOAT_EQ(member[m].Fu, 58);
        EXPECT_FLOAT_EQ(MemberSection[m].tf, 2);
    }
    EXPECT_EQ(GussetSupportName, "Base Plate");
}

TEST_F(SectionsTest, ClawAnglesAndWebPlatesComeBackAfterASectionOfAnotherFamily) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(3, "W8X31");
    ClawAngleRecord claws = ClawAngleData[3];
    claws.AngleIndex = 7;
    claws.Length = 11.5f;
    claws.BoltSpacing = 3;
    claws.Bolts = platform::Variant{std::string("3/4 A325-N-STD")};
    ClawAngleData[3] = claws;
    WebPlateRecord web = WebPlateData[3];
    web.Thickness = 0.5f;
    web.Lines = 2;
    web.Bolts = platform::Variant{std::string("7/8 A325-N-STD")};
    WebPlateData[3] = web;
    // The HSS has neither; back on a W the brace has them again.
    Assign(3, "HSS6X6X3/8", 4);
    EXPECT_FALSE(HasBoltText(ClawAngleData[3].Bolts));
    Assign(3, "W8X31");
    EXPECT_EQ(ClawAngleData[3], claws);
    EXPECT_EQ(WebPlateData[3], web);
    EXPECT_EQ(ClawAnglesOn[3], -1);
    EXPECT_EQ(WebPlatesOn[3], -1);
    // A W after a W keeps them as they are now, not as they were saved.
    ClawAngleData[3].AngleIndex = 9;
    const ClawAngleRecord edited = ClawAngleData[3];
    Assign(3, "W10X33");
    EXPECT_EQ(ClawAngleData[3], edited);
}

TEST_F(SectionsTest, ATeeBraceTakesItsWholeSectionRecord) {
    Assign(0, "W14X90");
    Assign(3, "W12X53");
    Assign(3, "WT6X25", 1);
    const int16_t at = Position(1, "WT6X25");
    ASSERT_GT(at, 0);
    EXPECT_EQ(MemberSection[3], TeeTable[static_cast<std::size_t>(at)]);
    EXPECT_EQ(member[0].Section, "W14X90");
}

TEST_F(SectionsTest, ABeamChangeUndoesTheDragsOfItsBracesGussetWeldSymbols) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(2, "W18X50");
    const AnnotationPoint dragged{5, 6, 4, 4, 1, 2};
    for (int m = 3; m <= 6; ++m) {
        WeldSymbolTable[m].Point[2] = dragged;
        GussetBeamWeldSpecified[m] = -1;
    }
    Assign(1, "W21X44");
    for (int m = 3; m <= 6; ++m) {
        const bool side = m <= 4;
        const AnnotationPoint placed{4, 4, 4, 4, 0, 0};
        EXPECT_EQ(WeldSymbolTable[m].Point[2], side ? placed : dragged) << m;
        EXPECT_EQ(GussetBeamWeldSpecified[m], side ? 0 : -1) << m;
    }
}

TEST_F(SectionsTest, ApplyOfNoneClearsTheMembersForcesAndInterfaceForces) {
    Assign(0, "W14X90");
    Assign(1, "W18X50");
    Assign(3, "W8X31");
    MemberForces[3].Tension = 50;
    InterfaceForces[3][0].Hb = 12;
    InterfaceForces[3][1].Vc = 3;
    InterfaceForces[4][0].Hb = 7; // another member's stay
    CurrentMember = 3;
    KesBrace().BraceLengthProp.SetText("15");
    KesBrace().ListOfAllShapes(0).SetListIndex(0);
    KesBrace_CloseSectionsFrame_Click(1);
    EXPECT_EQ(MemberForces[3], MemberForcesRecord{});
    EXPECT_EQ(InterfaceForces[3][0], InterfaceForcesRecord{});
    EXPECT_EQ(InterfaceForces[3][1], InterfaceForcesRecord{});
    EXPECT_FLOAT_EQ(InterfaceForces[4][0].Hb, 7);
}

TEST_F(SectionsTest, ApplyStaysEnabledUnlessABraceIsCurrentUnderSeismicDesign) {
    struct Case {
        int16_t seismic;
        int16_t member;
        bool enabled;
    };
    for (const Case& c : {Case{0, 3, true}, Case{-1, 3, false}, Case{-1, 6, false},
                          Case{-1, 0, true}, Case{-1, 1, true}}) {
        SeismicDesign = c.seismic;
        RGreaterThan3 = 0;
        CurrentMember = c.member;
        KesBrace().CloseSectionsFrame(1).SetEnabled(true);
        KesBrace_CloseSectionsFrame_Click(1);
        EXPECT_EQ(KesBrace().CloseSectionsFrame(1).Enabled(), c.enabled)
            << c.seismic << " " << c.member;
    }
}

} // namespace
