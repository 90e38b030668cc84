// The member panel: the slope of a brace, the forces, the typed numbers a
// box refuses, and the material list's pick.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/graphics/view_scale.h"
#include "brace/kernel/bolts.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/user_defaults.h"
#include "brace/ui/main/member_panel_handlers.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/angles_and_plates.h"
#include "platform/forms/driver.h"

#include <vector>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class MemberPanelTest : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        DefaultJoint();
    }
    static void Enter(int16_t box, const std::string& text) {
        KesBrace().prop(box).SetText(text);
        int16_t key = 13;
        KesBrace_prop_KeyPress(box, key);
        EXPECT_EQ(key, 0);
    }
};

TEST_F(MemberPanelTest, SlopeOutsideFifteenToSeventyFiveDegreesIsClampedWithTheMessage) {
    const std::string message = "Slope = Rise/Run should be between 0.268/1 and 3.732/1 (15 to "
                                "75 degrees from the horizontal.)";
    struct Case {
        int16_t brace;
        const char* typed;
        float angle;
        const char* shown;
        bool said;
    };
    for (const Case& c :
         {Case{3, "4/1", 75, "3.732/1", true}, Case{3, "1/5", 15, "0.2679/1", true},
          Case{4, "4/1", 285, "3.732/1", true}, Case{5, "12/9", 126.8699f, "1.3333/1", false},
          Case{6, "1/1", 225, "1/1", false},
          // Whole ratios stay whole: taken back from the angle they would
          // read "3./1".
          Case{3, "3/1", 71.56505f, "3/1", false}, Case{6, "1/3", 198.43495f, "1/3", false},
          Case{5, "6/2", 108.43495f, "3/1", false}, Case{4, "2/1", 296.56505f, "2/1", false}}) {
        prompts_.Clear();
        CurrentMember = c.brace;
        Enter(4, c.typed);
        EXPECT_NEAR(member[c.brace].Angle, c.angle, 1e-3) << c.typed;
        EXPECT_EQ(KesBrace().prop(4).Text(), c.shown) << c.typed;
        EXPECT_EQ(member[c.brace].Slope.substr(0, std::string(c.shown).size()), c.shown);
        EXPECT_EQ(Said(message), c.said) << c.typed;
    }
}

// A slope is applied when it is typed whole, by Enter or by leaving the
// box: "12/9" typed key by key would be applied as "1/1", "1/12" and so on.
TEST_F(MemberPanelTest, SlopeAppliesOnceItIsTyped) {
    CurrentMember = 3;
    Enter(4, "1/1");
    for (const char* keys : {"1", "12", "12/", "12/9"})
        KesBrace().prop(4).SetText(keys);
    EXPECT_FLOAT_EQ(member[3].Angle, 45);
    EXPECT_EQ(KesBrace().prop(4).Text(), "12/9");
    KesBrace_prop_LostFocus(4);
    EXPECT_NEAR(member[3].Angle, 53.13010f, 1e-4);
    EXPECT_EQ(KesBrace().prop(4).Text(), "1.3333/1");
}

// What is not two numbers above 0 is no slope: it is refused by name, the
// box shows the brace's slope again and the brace keeps its angle.
TEST_F(MemberPanelTest, ASlopeThatIsNotTwoNumbersAboveZeroIsRefused) {
    CurrentMember = 4;
    Enter(4, "2/1");
    for (const char* typed :
         {"0/1", "1/0", "12/0", "-12/9", "abc", "", "12", "12/9x", "12,5/9", "1e40/1", "12/9/3"}) {
        prompts_.Clear();
        KesBrace().prop(4).SetText(typed);
        KesBrace_prop_LostFocus(4);
        EXPECT_NEAR(member[4].Angle, 296.56505f, 1e-3) << typed;
        EXPECT_EQ(KesBrace().prop(4).Text(), "2/1") << typed;
        EXPECT_TRUE(Said("The slope \"" + std::string(typed) +
                         "\" of the Lower Right Brace is not a slope rise/run of two numbers "
                         "above 0."))
            << typed;
    }
}

// 12/9 is atan(12/9) = 53.1301 deg, shown as 1.3333/1, whose own angle is
// 53.1294 deg: the brace shown again (picked, or its file read) keeps the
// angle its design used, and only a slope typed anew moves it.
TEST_F(MemberPanelTest, ABracesOwnSlopeShownAgainKeepsItsAngle) {
    CurrentMember = 3;
    Enter(4, "12/9");
    EXPECT_EQ(KesBrace().prop(4).Text(), "1.3333/1");
    EXPECT_NEAR(member[3].Angle, 53.13010f, 1e-4);
    // The column shown in between, then the brace again.
    CurrentMember = 0;
    KesBrace().prop(4).SetText("5.5");
    CurrentMember = 3;
    KesBrace().prop(4).SetText("1.3333/1");
    EXPECT_NEAR(member[3].Angle, 53.13010f, 1e-4);
    Enter(4, "1.3333/1");
    EXPECT_NEAR(member[3].Angle, 53.13010f, 1e-4);
    Enter(4, "1.3334/1");
    EXPECT_NEAR(member[3].Angle, 53.13148f, 1e-4);
}

TEST_F(MemberPanelTest, ForcesAreTypedInKipsOrKilonewtons) {
    struct Case {
        const char* units;
        const char* tension;
        const char* compression;
        float t, c;
    };
    for (const Case& c : {Case{"Metric", "50", "40", 50000, 40000}, Case{"US", "50", "40", 50, 40},
                          Case{"US", "0", "12.5", 0, 12.5f}, Case{"US", "", "12.5", 0, 12.5f}}) {
        ::Units = c.units;
        UnitConversions();
        CurrentMember = 3;
        member[3].Section = "W12X53";
        KesBrace().prop(5).SetText(c.tension);
        KesBrace().prop(9).SetText(c.compression);
        KesBrace_prop_LostFocus(9);
        EXPECT_FLOAT_EQ(MemberForces[3].Tension, c.t) << c.tension;
        EXPECT_FLOAT_EQ(MemberForces[3].Compression, c.c) << c.compression;
        EXPECT_FLOAT_EQ(MemberForces[3].GoverningForce, std::max(c.t, c.c));
        EXPECT_FLOAT_EQ(member[3].GoverningForce, std::max(c.t, c.c));
        EXPECT_FLOAT_EQ(member[3].AxialForce, c.t);
    }
}

// A force box that holds no force is refused by name, as a batch block
// refuses it, and both boxes show the brace's forces again: the joint keeps
// them. A negative tension is no tension: the compression has its own box.
TEST_F(MemberPanelTest, AnAxialForceThatIsNoForceIsRefused) {
    CurrentMember = 3;
    member[3].Section = "W12X53";
    struct Case {
        int16_t box;
        const char* typed;
        const char* reason;
    };
    for (const Case& c :
         {Case{5, "abc", "is not a number. Type a number there; nothing was designed."},
          Case{5, "", "is not a number."}, Case{9, "NaN", "is not a number."},
          Case{5, "1e30", "is larger than 100000, more than any rolled section carries."},
          Case{9, "-1e30", "is larger than 100000"},
          Case{5, "2,5", "holds a comma. Type the number with a point for its decimals"},
          Case{5, "-60", "is below 0. Type the brace's compression in its Compression box"},
          Case{9, "-60", "is below 0. Type the brace's tension in its Tension box"}}) {
        for (bool enter : {true, false}) {
            SCOPED_TRACE(std::string(c.typed) + (enter ? " Enter" : " left"));
            prompts_.Clear();
            MemberForces[3].Tension = 150;
            MemberForces[3].Compression = 120;
            KesBrace().prop(5).SetText("150.0");
            KesBrace().prop(9).SetText("120.0");
            KesBrace().prop(c.box).SetText(c.typed);
            if (enter) {
                int16_t key = 13;
                KesBrace_prop_KeyPress(c.box, key);
            } else {
                KesBrace_prop_LostFocus(c.box);
            }
            EXPECT_FLOAT_EQ(MemberForces[3].Tension, 150);
            EXPECT_FLOAT_EQ(MemberForces[3].Compression, 120);
            EXPECT_EQ(KesBrace().prop(5).Text(), "150.0");
            EXPECT_EQ(KesBrace().prop(9).Text(), "120.0");
            const std::string force = c.box == 5 ? "tension" : "compression";
            EXPECT_TRUE(
                Said("The " + force + " \"" + c.typed + "\" of the Upper Right Brace " + c.reason));
        }
    }
}

// A beam's shear typed in kN is kept in N: a number the conversion takes
// past the float range counts as none, as a number past it does, and the
// beam's shear never becomes infinite.
TEST_F(MemberPanelTest, AShearTheConversionOverflowsReadsAsNone) {
    ::Units = "Metric";
    UnitConversions();
    CurrentMember = 1;
    struct Case {
        const char* typed;
        float stored;
    };
    for (const Case& c : {Case{"50", 50000}, Case{"1E38", 0}, Case{"-3E36", 0}, Case{"1e40", 0},
                          Case{"-50", -50000}}) {
        member[1].ShearForce = 7;
        KesBrace().prop(6).SetText(c.typed);
        KesBrace_prop_LostFocus(6);
        EXPECT_FLOAT_EQ(member[1].ShearForce, c.stored) << c.typed;
        member[1].ShearForce = 7;
        Enter(6, c.typed);
        EXPECT_FLOAT_EQ(member[1].ShearForce, c.stored) << c.typed;
    }
}

TEST_F(MemberPanelTest, BoxesOfTheWrongMemberGoBackToZero) {
    CurrentMember = 0;
    member[0].WorkPointX = 3;
    Enter(2, "5");
    EXPECT_EQ(KesBrace().prop(2).Text(), "0");
    EXPECT_FLOAT_EQ(member[0].WorkPointX, 3);
    CurrentMember = 1;
    Enter(4, "3/1");
    EXPECT_EQ(KesBrace().prop(4).Text(), "0/1");
    CurrentMember = 4;
    Enter(6, "9");
    EXPECT_EQ(KesBrace().prop(6).Text(), "0");
    CurrentMember = 2;
    Enter(3, "1e40");
    EXPECT_FLOAT_EQ(member[2].WorkPointY, 0);
}

TEST_F(MemberPanelTest, MoreDataAndDesignOpenTheDetailEditorModally) {
    const platform::Variant on{platform::VariantBoolean{true}};
    const platform::Variant off{platform::VariantBoolean{false}};
    std::vector<bool> editModeWhileOpen;
    for (int i = 0; i < 2; ++i)
        platform::Headless().QueueModal("AnglesAndPlates", [&](platform::Form&) {
            editModeWhileOpen.push_back(DesignEditMode == on);
        });
    KesBrace_Achilar_Click();
    KesBrace_EditDesign_Click();
    EXPECT_EQ(editModeWhileOpen, (std::vector<bool>{false, true}));
    EXPECT_EQ(DesignEditMode, off);
    EXPECT_EQ(platform::Headless().Pending("AnglesAndPlates"), 0u);
}

TEST_F(MemberPanelTest, TypedForceDropsTheUsersVerticalSplitOnceItNoLongerAddsUp) {
    // Brace 3 at 45 degrees with 100 kips: 70.71 kips vertical, split 40 + 30.71.
    CurrentMember = 3;
    member[3].Section = "W12X53";
    member[3].Angle = 45;
    member[3].AxialForce = 100;
    GussetData[3].LoadPathCase = 2;
    GussetData[3].Vc = 40;
    GussetData[3].Vb = 30.71f;
    AnglesAndPlates().VForceOptions(1).SetValue(true);
    KesBrace().prop(5).SetText("100");
    KesBrace_prop_GotFocus(5);
    EXPECT_EQ(GussetData[0].Material, "100");
    // Within 1 % the split holds.
    KesBrace_prop_Change(5);
    EXPECT_EQ(GussetData[3].LoadPathCase, 2);
    member[3].AxialForce = 120;
    KesBrace_prop_Change(5);
    EXPECT_EQ(GussetData[3].LoadPathCase, 0);
    EXPECT_EQ(GussetData[0].Material, "");
    EXPECT_TRUE(AnglesAndPlates().VForceOptions(0).Value());
    // A computed split leaves no mark.
    KesBrace_prop_GotFocus(9);
    EXPECT_EQ(GussetData[0].Material, "");
}

// A W column's orientation places the clip angles: on the flange at the
// centre of their connections, on the web the second of each pair of
// members facing each other through it matches the first's bolts; then
// the joint is designed and drawn again in its normal view.
TEST_F(MemberPanelTest, WColumnOrientationPlacesTheClipAngles) {
    int redesigns = 0;
    RedesignAndDrawHook = [&] { ++redesigns; };
    CurrentMember = 0;
    member[0].Section = "W14X90";
    SectionType[0] = 0;
    MemberSection[0].Gage = 5.5f;
    MemberSection[0].g2 = 3;
    member[0].WebOrientation = platform::Variant{std::string("In Plane")};
    struct Case {
        const char* name;
        int16_t option;
        std::vector<const char*> sections;  ///< members 1..6
        std::vector<int16_t> before, after; ///< clip angle positions, members 1..6
    };
    const Case cases[] = {
        {"on the flange every one is centred",
         0,
         {"W18X50", "", "W8X31", "W8X31", "", ""},
         {0, 2, 3, 4, 0, 2},
         {1, 1, 1, 1, 1, 1}},
        {"on the web the second of each pair matches",
         1,
         {"W18X50", "W18X50", "W8X31", "W8X31", "W8X31", "W8X31"},
         {0, 2, 1, 0, 2, 1},
         {0, 3, 1, 0, 3, 3}},
        {"a pair with a missing member or a code of 3 or more stays",
         1,
         {"W18X50", "", "W8X31", "W8X31", "W8X31", "W8X31"},
         {0, 1, 4, 0, 1, 3},
         {0, 1, 4, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t m = 1; m <= 6; ++m) {
            member[m].Section = c.sections[m - 1];
            ClipAngles[m].Position = c.before[m - 1];
        }
        // Chosen from the other orientation, so that the choice changes.
        member[0].WebOrientation =
            platform::Variant{std::string(c.option == 0 ? "Out of Plane" : "In Plane")};
        ZoomInMode = ZoomOutMode = -1;
        redesigns = 0;
        KesBrace_WebOrient_Click(c.option);
        std::vector<int16_t> after;
        for (int16_t m = 1; m <= 6; ++m)
            after.push_back(ClipAngles[m].Position);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(KesBrace().prop(4).Text(), c.option == 0 ? "5.5" : "3");
        EXPECT_EQ(ZoomInMode, 0);
        EXPECT_EQ(ZoomOutMode, 0);
        EXPECT_EQ(redesigns, 3) << "redesigned, then refreshed twice";
    }
    // Without a web gage "Out of Plane" changes nothing.
    MemberSection[0].g2 = 0;
    member[0].WebOrientation = platform::Variant{std::string("In Plane")};
    ClipAngles[2].Position = 0;
    redesigns = 0;
    KesBrace_WebOrient_Click(1);
    EXPECT_EQ(member[0].WebOrientation, platform::Variant{std::string("In Plane")});
    EXPECT_EQ(ClipAngles[2].Position, 0);
}

// A brace newly bolted to its gusset in a seismic frame with R > 3 takes
// 1 in. slip-critical bolts in standard holes, with their strength and
// designation; other changes keep the brace's bolts.
TEST_F(MemberPanelTest, SeismicBraceNewlyBoltedTakesSlipCriticalBolts) {
    RedesignAndDrawHook = [] {};
    struct Case {
        const char* name;
        bool seismic, rAbove3;
        const char* before;
        bool defaults;
    };
    const Case cases[] = {
        {"welded to bolted, R > 3", true, true, "Welded", true},
        {"R of 3 or less", true, false, "Welded", false},
        {"not seismic", false, true, "Welded", false},
        {"already bolted", true, true, "Bolted", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentMember = 3;
        member[3].Section = "W8X31";
        SeismicDesign = c.seismic ? -1 : 0;
        RGreaterThan3 = c.rAbove3 ? -1 : 0;
        BraceEndConnection[3] = c.before;
        BoltRecord& b = BraceBolts[3];
        b.Diameter = 0.75f;
        b.Grade = "A325";
        b.ConnectionType = "N ";
        b.HoleType = "OVS ";
        b.SurfaceClass = "A";
        b.ShearStrength = 0;
        BraceBoltText[3] = "kept";
        CurrentBolt.Diameter = 0.625f;
        KesBrace_BracetoGussetOption_Click(1);
        EXPECT_EQ(BraceEndConnection[3], "Bolted");
        EXPECT_FLOAT_EQ(CurrentBolt.Diameter, 0.625f) << "the dialog's work record is kept";
        if (!c.defaults) {
            EXPECT_FLOAT_EQ(b.Diameter, 0.75f);
            EXPECT_EQ(BraceBoltText[3], "kept");
            continue;
        }
        EXPECT_FLOAT_EQ(b.Diameter, 1);
        EXPECT_EQ(b.ConnectionType, "SC");
        EXPECT_EQ(b.HoleType, "STD ");
        BoltRecord copy = b;
        EXPECT_NEAR(b.ShearStrength, BoltDesignFv(copy) * 3.14159265f / 4, 1e-3f);
        EXPECT_GT(b.ShearStrength, 0);
        EXPECT_NE(BraceBoltText[3].find("A325-SC-STD"), std::string::npos) << BraceBoltText[3];
    }
}

class MaterialPickTest : public MemberPanelTest {
  protected:
    void SetUp() override {
        MemberPanelTest::SetUp();
        LoadTables();
    }
    static void Pick(const std::string& name) {
        auto& list = KesBrace().Materials;
        for (int16_t i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == name) list.SetListIndex(i);
        KesBrace_Materials_Click();
    }
};

TEST_F(MaterialPickTest, HssAndPipeGradesByShape) {
    struct Case {
        const char* section;
        float d, bf;
        const char* grade;
        const char* refusal;
        float fy, fu;
    };
    for (const Case& c :
         {Case{"HSS6X4X1/4", 6, 4, "A53-B", "A53-B steel is for pipes only!", 0, 0},
          Case{"PIPE4STD", 4.5f, 4.5f, "A500-B-46", "A500-B-46 steel is for HSS only!", 0, 0},
          Case{"HSS6X4X1/4", 6, 4, "A500-B-42", nullptr, 46, 58},
          Case{"HSS6.000X0.250", 6, 0, "A500-B-46", nullptr, 42, 58},
          Case{"PIPE4STD", 4.5f, 4.5f, "A53-B", nullptr, 35, 60}}) {
        prompts_.Clear();
        CurrentMember = 3;
        SectionType[3] = 4;
        member[3].Section = c.section;
        member[3].Fy = member[3].Fu = 0;
        MemberSection[3].d = c.d;
        MemberSection[3].BF = c.bf;
        Pick(c.grade);
        if (c.refusal) {
            EXPECT_TRUE(Said(c.refusal)) << c.grade;
            EXPECT_FLOAT_EQ(member[3].Fy, 0) << c.grade;
        } else {
            EXPECT_FLOAT_EQ(member[3].Fy, c.fy) << c.section << " " << c.grade;
            EXPECT_FLOAT_EQ(member[3].Fu, c.fu) << c.section << " " << c.grade;
        }
    }
}

TEST_F(MaterialPickTest, OtherFamiliesTakeTheTableStrengthsAndSetTheFamilyDefault) {
    CurrentMember = 3;
    SectionType[3] = 2;
    member[3].Section = "L4X4X1/2";
    Pick("A572-50");
    EXPECT_EQ(member[3].Material, "A572-50");
    EXPECT_FLOAT_EQ(member[3].Fy, 50);
    EXPECT_FLOAT_EQ(member[3].Fu, 65);
    EXPECT_EQ(DefaultPlateMaterialName, "A572-50");
    EXPECT_EQ(KesBrace().prop(1).Text(), "A572-50");
}

TEST_F(MaterialPickTest, TheLastEntryAddsAGradeThroughItsPrompts) {
    CurrentMember = 3;
    SectionType[3] = 0;
    member[3].Section = "W12X53";
    prompts_.AnswerInput("A588-55");
    prompts_.AnswerInput("55");
    prompts_.AnswerInput("70");
    prompts_.AnswerMessage(platform::kAnswerOK);
    Pick("Add Material");
    EXPECT_EQ(member[3].Material, "A588-55");
    EXPECT_FLOAT_EQ(member[3].Fy, 55);
    EXPECT_EQ(KesBrace().Materials.List(16), "Add Material");
    EXPECT_TRUE(Said("New Material: A588-55, Fy =55 ksi, Fu =70 ksi"));
}

// A strength typed with a comma adds no grade: "55,5" is neither 55.5 nor 555.
TEST_F(MaterialPickTest, AStrengthWithACommaAddsNoGrade) {
    CurrentMember = 3;
    SectionType[3] = 0;
    member[3].Section = "W12X53";
    const int16_t entries = KesBrace().Materials.ListCount();
    for (const auto& [fy, fu] : {std::pair{"55,5", "70"}, std::pair{"55", "70,5"}}) {
        prompts_.Clear();
        prompts_.AnswerInput("A588-55");
        prompts_.AnswerInput(fy);
        prompts_.AnswerInput(fu);
        Pick("Add Material");
        EXPECT_TRUE(Said("typed with a point for their decimals and no comma")) << fy << fu;
        EXPECT_FALSE(Said("New Material:")) << fy << fu;
        EXPECT_EQ(KesBrace().Materials.ListCount(), entries);
    }
}

} // namespace
