#include "brace/ui/dialogs/page_handlers.h"

#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "more_data_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace brace_dialogs_test {
namespace {

using namespace brace;

class PageHandlersTest : public MoreDataTest {
  protected:
    void SetUp() override {
        MoreDataTest::SetUp();
        AngleRows(30, 25, "L3X2-1/2X3/8");
    }

    /// The form loaded with member m picked (its section defined first).
    AnglesAndPlatesForm& On(int16_t m, int16_t type = 0) {
        Define(m, "W14X90", type);
        CurrentMember = m;
        AnglesAndPlatesForm& f = Loaded();
        f.ComponentList.SetListIndex(static_cast<int16_t>(m - 1));
        prompts_.Clear();
        return f;
    }

    static void Type(platform::TextBox& box, const std::string& text) { box.SetText(text); }
};

TEST_F(PageHandlersTest, TheLegToggleFlipsTheTwoLegsAndMendsAnythingElse) {
    const std::pair<const char*, const char*> cases[] = {{"Long Leg", "Short Leg"},
                                                         {"Short Leg", "Long Leg"},
                                                         {"4", "Short Leg"},
                                                         {"", "Short Leg"},
                                                         {"short leg", "Short Leg"}};
    AnglesAndPlatesForm& f = On(3);
    for (const auto& [before, after] : cases) {
        f.ClipAngleProp(1).SetText(before);
        f.ClipAngleProp.onClick(1);
        EXPECT_EQ(f.ClipAngleProp(1).Text(), after) << before;
        f.ClawAngleProp(1).SetText(before);
        f.ClawAngleProp.onClick(1);
        EXPECT_EQ(f.ClawAngleProp(1).Text(), after) << before;
    }
    // The size list runs the same toggle.
    f.ClipAngleProp(1).SetText("Long Leg");
    AnglesAndPlates_ClipAngleList_Change();
    AnglesAndPlates_ClipAngleList_Change();
    EXPECT_EQ(f.ClipAngleProp(1).Text(), "Long Leg");
}

TEST_F(PageHandlersTest, DerivedDimensionsFollowTheTypedBoltLayout) {
    AnglesAndPlatesForm& f = On(1);
    // End plate: (n - 1) s + 2 e.
    Type(f.EndPlateProps(5), "3");
    Type(f.EndPlateProps(7), "3");
    Type(f.EndPlateProps(8), "1.25");
    EXPECT_EQ(f.EndPlateProps(0).Text(), "8.5");
    EXPECT_FLOAT_EQ(EndPlateBoltDefault.SpacingLong, 3);
    EXPECT_FLOAT_EQ(EndPlateBoltDefault.EdgeLongMember, 1.25f);
    // Tee: H from the bolt lines, L from the bolt rows.
    Type(f.FabTeeProps(9), "2");
    Type(f.FabTeeProps(10), "3");
    Type(f.FabTeeProps(11), "1.5");
    Type(f.FabTeeProps(12), "1.5");
    EXPECT_EQ(f.FabTeeProps(1).Text(), "6");
    Type(f.FabTeeProps(5), "4");
    Type(f.FabTeeProps(6), "3");
    Type(f.FabTeeProps(7), "1.25");
    Type(f.FabTeeProps(8), "1.5");
    EXPECT_EQ(f.FabTeeProps(0).Text(), "11.75");
}

TEST_F(PageHandlersTest, EndPlateWidthUsesTheGageOfTheFaceTheBoltsMeet) {
    // W14X90: flange gage 5.5, web gage 3.5; clicking and typing agree.
    MemberSection[0].Gage = 5.5f;
    MemberSection[0].g2 = 3.5f;
    struct Case {
        const char* orientation;
        const char* width;
    };
    for (const Case& c : {Case{"In Plane", "8"}, Case{"Out of Plane", "6"}}) {
        SCOPED_TRACE(c.orientation);
        member[0].WebOrientation = platform::Variant{std::string(c.orientation)};
        AnglesAndPlatesForm& f = On(1);
        Type(f.EndPlateProps(9), "");
        Type(f.EndPlateProps(9), "1.25");
        EXPECT_EQ(f.EndPlateProps(1).Text(), c.width);
        f.EndPlateProps(1).SetText("");
        f.EndPlateProps.onClick(9);
        EXPECT_EQ(f.EndPlateProps(1).Text(), c.width);
        EXPECT_FLOAT_EQ(EndPlateBoltDefault.EdgeTransMember, 1.25f);
    }
}

TEST_F(PageHandlersTest, BadTypedValuesGiveAPlainNumberNeverNaN) {
    AnglesAndPlatesForm& f = On(1);
    for (const char* text : {"", "abc", "-3", "1e38", "NaN"}) {
        SCOPED_TRACE(text);
        for (int16_t i : {7, 8})
            Type(f.EndPlateProps(i), "1");
        for (int16_t i : {9, 10})
            Type(f.FabTeeProps(i), "1");
        Type(f.EndPlateProps(5), "3");
        Type(f.EndPlateProps(7), text);
        Type(f.EndPlateProps(8), text);
        Type(f.FabTeeProps(9), text);
        Type(f.FabTeeProps(10), text);
        for (const std::string& shown : {f.EndPlateProps(0).Text(), f.FabTeeProps(1).Text()}) {
            EXPECT_EQ(shown.find("NaN"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("nf"), std::string::npos) << shown;
            EXPECT_FALSE(shown.empty());
        }
    }
    Type(f.EndPlateProps(7), "-3");
    Type(f.EndPlateProps(8), "0");
    EXPECT_EQ(f.EndPlateProps(0).Text(), "-6");
}

TEST_F(PageHandlersTest, FlangeGageCheckKeepsTheBoltsOnTheFlange) {
    struct Case {
        const char *edge, *gage;
        const char *edgeShown, *gageShown;
    };
    const Case cases[] = {
        {"1", "5.5", "1.25", "4.5"}, // edge below the minimum
        {"1.5", "5", "1.5", "4"},    // bolts past the flange tips
        {"1.5", "4", "1.5", "4"},    // fits: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edge) + " " + c.gage);
        AnglesAndPlatesForm& f = On(3);
        MemberSection[3].BF = 7;
        ClawBoltDefault = {};
        ClawBoltDefault.Diameter = 0.75f;
        ClawBoltDefault.HoleType = "STD ";
        f.BraceProp(1).SetText(c.edge);
        f.BraceProp(2).SetText(c.gage);
        f.BraceProp.onLostFocus(2);
        EXPECT_EQ(f.BraceProp(1).Text(), c.edgeShown);
        EXPECT_EQ(f.BraceProp(2).Text(), c.gageShown);
    }
}

TEST_F(PageHandlersTest, EndSetbackMustOverlapTheGussetExceptForAnHss) {
    int16_t enter = 13;
    {
        AnglesAndPlatesForm& f = On(3, 2);
        BraceOverlapSpecified[3] = -1;
        f.BraceProp(0).SetText("2");
        f.BraceProp.onKeyPress(0, enter);
        ASSERT_FALSE(prompts_.Messages().empty());
        EXPECT_EQ(prompts_.Messages()[0],
                  "Brace must overlap the gusset. Please specify a negative value.");
        EXPECT_EQ(f.BraceProp(0).Text(), "-1");
        EXPECT_EQ(BraceOverlapSpecified[3], 0);
        EXPECT_EQ(HSSSplicePlateOn[3], 0);
    }
    {
        // A typed overlap is kept, with the note that the design may lengthen it.
        AnglesAndPlatesForm& f = On(3, 2);
        GussetData[3].BraceGap = 0.5f;
        f.BraceProp(0).SetText("-4");
        f.BraceProp.onKeyPress(0, enter);
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_FLOAT_EQ(BraceOverlap[3], -4);
        EXPECT_EQ(BraceOverlapSpecified[3], -1);
    }
    {
        AnglesAndPlatesForm& f = On(4, 4);
        f.BraceProp(0).SetText("2");
        f.BraceProp.onKeyPress(0, enter);
        EXPECT_EQ(HSSSplicePlateOn[4], -1);
        EXPECT_TRUE(prompts_.Messages().empty());
        EXPECT_EQ(f.BraceProp(0).Text(), "2");
    }
}

TEST_F(PageHandlersTest, FlangesAndWebCannotBothBeLeftUnconnected) {
    ClawAnglesOn[3] = -1;
    WebPlatesOn[3] = -1;
    AnglesAndPlatesForm& f = On(3);
    ASSERT_GT(GussetData[3].BraceGap, 0);
    EXPECT_TRUE(f.FlangeandwebConn(0).Visible());
    EXPECT_EQ(f.FlangeandwebConn(1).Value(), platform::kUnchecked);
    f.FlangeandwebConn(0).SetValue(platform::kChecked);
    EXPECT_EQ(ClawAnglesOn[3], 0);
    EXPECT_EQ(WebPlatesOn[3], -1);
    EXPECT_EQ(ClawAngleData[3].Thickness, 0);
    prompts_.Clear();
    f.FlangeandwebConn(1).SetValue(platform::kChecked);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown()[0].prompt, "You cannot turn off web and flange connections together.");
    EXPECT_EQ(Shown()[0].title, "Error");
    EXPECT_EQ(f.FlangeandwebConn(1).Value(), platform::kUnchecked);
    EXPECT_EQ(f.FlangeandwebConn(0).Value(), platform::kChecked);
    EXPECT_EQ(WebPlatesOn[3], -1);
    // Connecting the flanges again gives the claw angle page its start values.
    f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
    EXPECT_EQ(ClawAnglesOn[3], -1);
    EXPECT_EQ(f.ClawAngleProp(1).Text(), "4");
    EXPECT_EQ(f.ClawAngleProp(4).Text(), "1.25");
    EXPECT_EQ(f.ClawAngleProp(2).Text(), "7/8\"\u00D8  A325-N-STD");
    EXPECT_EQ(ClawAngleData[3].Material, "A36");
}

TEST_F(PageHandlersTest, AnOverlappingWBraceGetsNeitherClawsNorSplices) {
    AnglesAndPlatesForm& f = On(3);
    GussetData[3].BraceGap = -1;
    f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
    f.FlangeandwebConn(1).SetValue(platform::kChecked);
    f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
    EXPECT_EQ(WebPlatesOn[3], 0);
    EXPECT_FLOAT_EQ(WebPlateData[3].Width, 0);
    f.FlangeandwebConn(0).SetValue(platform::kChecked);
    f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
    EXPECT_EQ(ClawAnglesOn[3], 0);
}

TEST_F(PageHandlersTest, NoConnectionToTheColumnDisablesTheClipAngleInputs) {
    AnglesAndPlatesForm& f = On(3);
    f.AnglePosition(4).SetValue(true);
    EXPECT_EQ(GussetData[3].LoadPathCase, 3);
    EXPECT_EQ(f.NoConnectionToColumn.Value(), platform::kChecked);
    EXPECT_FALSE(f.ClipAngleProp(0).Enabled());
    EXPECT_FALSE(f.ClipAngleList.Enabled());
    f.AnglePosition(1).SetValue(true);
    EXPECT_EQ(f.NoConnectionToColumn.Value(), platform::kUnchecked);
    EXPECT_TRUE(f.ClipAngleProp(3).Enabled());
    EXPECT_TRUE(f.ClipAngleLables(7).Enabled());
}

TEST_F(PageHandlersTest, MaterialChoiceFillsThePagesBoxAndStrengths) {
    AnglesAndPlatesForm& f = On(3);
    brace::MaterialFy[1] = 50;
    brace::MaterialFu[1] = 65;
    f.AtachmentMaterial(0).Clear();
    f.AtachmentMaterial(0).AddItem("A36");
    f.AtachmentMaterial(0).AddItem("A572-50");
    f.AtachmentMaterial(0).SetListIndex(1);
    f.AtachmentMaterial.onClick(0);
    EXPECT_EQ(f.GussetPlateProp(6).Text(), "A572-50");
    EXPECT_FLOAT_EQ(GussetMaterialFy, 50);
    EXPECT_FLOAT_EQ(GussetMaterialFu, 65);
    f.ClawAngleProp.onClick(5);
    EXPECT_EQ(MaterialListTarget, platform::Variant{int16_t{2}});
}

TEST_F(PageHandlersTest, TheTeeExplanationIsOneBoxOfSevenLines) {
    On(1);
    AnglesAndPlates_Define_ev2_Click();
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    const std::string text = prompts_.Messages()[0];
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 6);
    EXPECT_EQ(text.rfind("Ef is the effective throat thickness."),
              text.size() - std::string("Ef is the effective throat thickness.").size());
}

} // namespace
} // namespace brace_dialogs_test
