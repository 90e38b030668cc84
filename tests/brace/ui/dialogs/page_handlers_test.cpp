#include "brace/ui/dialogs/page_handlers.h"

#include "brace/kernel/bolt_holes.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "kernel/bolt_globals.h"
#include "kernel/number_text.h"
#include "more_data_fixture.h"
#include "platform/forms/driver.h"
#include "ui/shared/min_spacing.h"
#include "windows/bolt_selection.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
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

// ------------------------------------------------------- bolt launchers

/// The bolt a person accepts in Bolt Selection: slip-critical, class A, an
/// edge distance below the minimum.
BoltRecord AcceptedBolt() {
    BoltRecord b;
    b.Diameter = 0.875f;
    b.Grade = "A325";
    b.ConnectionType = "SC";
    b.HoleType = "STD ";
    b.SurfaceClass = "A";
    b.SpacingLong = 3;
    b.SpacingTrans = 2.5f;
    b.EdgeLongMember = 0.5f;
    return b;
}

class BoltLaunchersTest : public PageHandlersTest {
  protected:
    void SetUp() override {
        PageHandlersTest::SetUp();
        platform::Headless().Reset();
    }
    void TearDown() override {
        platform::Headless().Reset();
        PageHandlersTest::TearDown();
    }

    /// What the dialog was handed when it showed.
    struct Handed {
        std::string component;
        std::array<std::string, 4> captions;
        std::array<bool, 4> enabled{};
        float diameter = 0;
    };

    /// Queues a person who looks at the dialog and accepts `accepted`.
    Handed& Accepting(const BoltRecord& accepted) {
        handed_ = {};
        platform::Headless().QueueModal("BoltSelection", [this, accepted](platform::Form&) {
            handed_.component = ::BoltComponent;
            for (int16_t k = 0; k < 4; ++k) {
                handed_.captions[static_cast<size_t>(k)] = BoltSelection().Slots(k).Caption();
                handed_.enabled[static_cast<size_t>(k)] = BoltSelection().Slots(k).Enabled();
            }
            handed_.diameter = CurrentBolt.Diameter;
            CurrentBolt = accepted;
            BoltSelection().Hide();
        });
        return handed_;
    }

    Handed handed_;
};

TEST_F(BoltLaunchersTest, EachBoltBoxOpensBoltSelectionOnItsGroupsBolts) {
    const std::string designation = "7/8\"\u00D8 A325-SC-STD -Class A";
    const float minimum = [] {
        BoltRecord b = AcceptedBolt();
        return MinimumEdgeDistance(b);
    }();
    ASSERT_GT(minimum, 0.5f);
    using Box = std::function<platform::TextBox&(AnglesAndPlatesForm&)>;
    struct Case {
        const char* name;
        int16_t m, type;
        std::function<void(AnglesAndPlatesForm&)> click;
        BoltRecord* source;
        const char* component;
        std::array<const char*, 4> captions;
        BoltRecord* defaults;
        Box box;
        std::vector<std::pair<Box, std::string>> layout;
    };
    auto clip = [](int16_t i) {
        return Box(
            [i](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.ClipAngleProp(i); });
    };
    const std::string raised = " " + PlainNumberText(minimum);
    const Case cases[] = {
        {"clip angles on the column",
         1,
         0,
         [](AnglesAndPlatesForm& f) { f.ClipAngleProp.onClick(3); },
         &ConnectionBolts[1],
         "Clip Angle",
         {"Column", "Angles", "", ""},
         &ClipBoltDefault,
         clip(2),
         {{clip(3), " 3"}, {clip(4), " .5"}}},
        {"clip angles on the gusset",
         4,
         0,
         [](AnglesAndPlatesForm& f) { f.ClipAngleProp.onClick(8); },
         &ConnectionBolts[34],
         "Clip Angle on Gusset",
         {"Gusset (Beam)", "Angles", "", ""},
         &GussetClipBoltDefault,
         clip(8),
         {{clip(3), " 3"}, {clip(4), raised}}},
        {"single plate",
         2,
         0,
         [](AnglesAndPlatesForm& f) { f.SinglePlateProps.onClick(12); },
         &ConnectionBolts[2],
         "Single Plate",
         {"Gusset/Beam", "Single Plate", "", ""},
         &SinglePlateBoltDefault,
         [](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.SinglePlateProps(12); },
         {}},
        {"fabricated tee",
         1,
         0,
         [](AnglesAndPlatesForm& f) { f.FabTeeProps.onClick(15); },
         &ConnectionBolts[1],
         "FabTee",
         {"Gusset/Beam", "Tee Stem", "", ""},
         &TeeBoltDefault,
         [](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.FabTeeProps(15); },
         {}},
        {"end plate",
         1,
         0,
         [](AnglesAndPlatesForm& f) { f.EndPlateProps.onClick(12); },
         &ConnectionBolts[1],
         "End Plate",
         {"Gusset/Beam", "End Plate", "", ""},
         &EndPlateBoltDefault,
         [](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.EndPlateProps(12); },
         {}},
        {"claw angles",
         5,
         0,
         [](AnglesAndPlatesForm& f) { f.ClawAngleProp.onClick(2); },
         &ConnectionBolts[21],
         "Claw Angle",
         {"Gusset", "Angles on Gusset", "Brace", "Angles on Brace"},
         &ClawBoltDefault,
         [](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.ClawAngleProp(2); },
         {{[](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.ClawAngleProp(3); }, " 3"}}},
        {"splice plates across",
         3,
         0,
         [](AnglesAndPlatesForm& f) { f.WebPlateProp.onClick(4); },
         &WebPlateBoltDefault,
         "Web PlateTrans",
         {"Gusset", "Plates on Gusset", "Brace", "Plates on Web"},
         &WebPlateBoltDefault,
         [](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.WebPlateProp(3); },
         {{[](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.WebPlateProp(4); }, " 2.5"},
          {[](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.WebPlateProp(5); }, " 3"}}},
        {"brace bolts across",
         6,
         2,
         [](AnglesAndPlatesForm& f) { f.BraceProp.onClick(7); },
         &BraceBoltDefault,
         "BraceTrans",
         {"Gusset", "Brace", "", ""},
         &BraceBoltDefault,
         [](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.BraceProp(3); },
         {{[](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.BraceProp(6); }, " 3"},
          {[](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.BraceProp(7); }, " 2.5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnglesAndPlates().Unload();
        AnglesAndPlatesForm& f = On(c.m, c.type);
        // The group's own bolts go in, whatever the page copied before.
        c.source->Diameter = 0.625f;
        Handed& handed = Accepting(AcceptedBolt());
        c.click(f);
        ASSERT_EQ(platform::Headless().Pending("BoltSelection"), 0u) << "the dialog did not show";
        EXPECT_EQ(handed.component, c.component);
        EXPECT_FLOAT_EQ(handed.diameter, 0.625f);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(handed.captions[k], c.captions[k]) << "slot " << k;
            if (k >= 2) EXPECT_EQ(handed.enabled[k], *c.captions[k] != '\0') << "slot " << k;
        }
        EXPECT_EQ(c.box(f).Text(), designation);
        for (const auto& [box, text] : c.layout)
            EXPECT_EQ(box(f).Text(), text);
        EXPECT_FLOAT_EQ(c.defaults->Diameter, 0.875f);
        EXPECT_EQ(c.defaults->ConnectionType, "SC");
        EXPECT_TRUE(prompts_.Messages().empty());
    }
    // The gusset side and the brace get at least the minimum edge; the
    // brace's holds on the gusset too. The column side keeps what was typed.
    EXPECT_FLOAT_EQ(ClipBoltDefault.EdgeLongMember, 0.5f);
    EXPECT_FLOAT_EQ(GussetClipBoltDefault.EdgeLongMember, minimum);
    EXPECT_FLOAT_EQ(BraceBoltDefault.EdgeLongMember, minimum);
    EXPECT_FLOAT_EQ(BraceBoltDefault.EdgeLongGusset, minimum);
    EXPECT_EQ(MinSpacingByBraceAxis, -1) << "splice bolts offer the spacing's direction";
}

TEST_F(BoltLaunchersTest, BoxesOutsideTheirMembersOrWithoutOneOpenNothing) {
    const std::function<void(AnglesAndPlatesForm&)> clicks[] = {
        [](AnglesAndPlatesForm& f) { f.ClawAngleProp.onClick(3); },
        [](AnglesAndPlatesForm& f) { f.WebPlateProp.onClick(5); },
        [](AnglesAndPlatesForm& f) { f.BraceProp.onClick(3); },
    };
    // The brace-end groups on a beam.
    AnglesAndPlatesForm& f = On(1);
    for (const auto& click : clicks) {
        Accepting(AcceptedBolt());
        click(f);
        EXPECT_EQ(platform::Headless().Pending("BoltSelection"), 1u);
        platform::Headless().Reset();
    }
    // Nothing picked.
    f.ComponentList.SetListIndex(-1);
    Accepting(AcceptedBolt());
    f.ClipAngleProp.onClick(2);
    EXPECT_EQ(platform::Headless().Pending("BoltSelection"), 1u);
    // Boxes that are not bolt boxes.
    for (int16_t i : {0, 4, 9}) {
        f.ComponentList.SetListIndex(0);
        f.ClipAngleProp.onClick(i);
        f.BraceProp.onClick(i);
    }
    EXPECT_EQ(platform::Headless().Pending("BoltSelection"), 1u);
}

TEST_F(BoltLaunchersTest, ContinuousClipAnglesAskForTheSameBoltsEverywhere) {
    ContinuousClipAngles = -1;
    AnglesAndPlatesForm& f = On(3);
    Accepting(AcceptedBolt());
    f.ClipAngleProp.onClick(2);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0], "You must define the same bolt properties for the beam and "
                                      "brace(s) clip angle connections.");
    EXPECT_EQ(f.ClipAngleProp(2).Text(), "7/8\"\u00D8 A325-SC-STD -Class A");
}

} // namespace
} // namespace brace_dialogs_test
