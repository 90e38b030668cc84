#include "brace/ui/dialogs/more_data_apply.h"

#include "apply_fixture.h"
#include "brace/kernel/messages.h"
#include "brace/kernel/number_text.h"
#include "brace/records/batch_state.h"
#include "brace/records/gusset_state.h"
#include "brace/ui/dialogs/more_data_form.h"

#include <gtest/gtest.h>

#include <string>

namespace brace_dialogs_test {
namespace more_data_apply_tests {

using namespace brace;

class MoreDataApplyTest : public ApplyTest {
  protected:
    void Send(const std::string& command) {
        AnglesAndPlatesForm& f = AnglesAndPlates();
        f.RunEventsInAnglesAndPlates.SetText("");
        f.RunEventsInAnglesAndPlates.SetText(command);
    }
};

TEST_F(MoreDataApplyTest, AnUnchangedSecondApplyKeepsEveryFlagAndConfirmsAgain) {
    WBraceW8(3);
    AnglesAndPlatesForm& f = Pick(3);
    f.GussetPlateProp(3).SetText("0.5");
    f.ClawAngleProp(0).SetText("6");
    f.BraceProp(10).SetText("12");
    BoltRecord marked = ApplyStdBolt();
    marked.Diameter = 1.25f;
    marked.Grade = "A490";
    CurrentBolt = marked;
    DesignEditMode = platform::Variant{platform::VariantBoolean{true}};
    f.AnglePlateCmdApply(0).SetValue(true);
    EXPECT_EQ(DesignEditFlag[3], DesignEditMode);
    const std::vector<int16_t> first = AllFlags();
    EXPECT_EQ(GussetThicknessSpecified[3], -1);
    EXPECT_EQ(BraceSetbackSpecified[3], -1);
    f.AnglePlateCmdApply(0).SetValue(true);
    EXPECT_EQ(AllFlags(), first);
    // The brace bolt text is written through the dialog's record, which is
    // left as it was.
    EXPECT_EQ(CurrentBolt, marked);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.prompt, "Applied to Upper Right Brace");
        EXPECT_EQ(box.title, "Confirming");
    }
    // Designed values the pages show stay the design's.
    for (int16_t* flag :
         {&GussetThicknessSpecified[3], &BraceSetbackSpecified[3], &ClawBoltsSpecified[3],
          &ClipRowsSpecified[3], &ClipWeldSpecified[3], &GussetBeamWeldSpecified[3],
          &SplicePlateRowsSpecified[3], &SplicePlateLinesSpecified[3],
          &SplicePlateWidthSpecified[3], &SplicePlateThicknessSpecified[3]})
        *flag = 0;
    const std::vector<int16_t> designed = AllFlags();
    Apply();
    EXPECT_EQ(AllFlags(), designed);
    EXPECT_TRUE(RedrawFlag);
    EXPECT_EQ(MessageCode, 0);
}

TEST_F(MoreDataApplyTest, AMemberWithoutASectionAppliesNothingButTheBasePlateAlways) {
    {
        // Member 2 has no section: no record, flag or box changes.
        AnglesAndPlatesForm& f = Pick(2);
        RedrawFlag = false;
        f.SinglePlateProps(2).SetText("0.75");
        ColumnConnectionType[2] = "Single Plate";
        const SinglePlateRecord before = SinglePlates[2];
        Apply();
        EXPECT_EQ(SinglePlates[2], before);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_FALSE(RedrawFlag);
    }
    {
        // The column base's plate has no depth of its own and still applies.
        JointConfiguration = 2;
        member[1].Section = "Base Plate";
        MemberSection[1].d = 0;
        AnglesAndPlates().Unload();
        AnglesAndPlatesForm& f = Pick(1);
        f.BeamProp(2).SetText("1.5");
        f.BeamProp(3).SetText("10");
        f.BeamProp(4).SetText("12");
        Apply();
        EXPECT_FLOAT_EQ(BasePlate.Thickness, 1.5f);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0], "Applied to Base Plate");
    }
}

TEST_F(MoreDataApplyTest, MessageCodeMinus100SilencesOneApplyOnly) {
    RightBeamW18();
    Pick(1);
    MessageCode = -100;
    Apply();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(MessageCode, 0);
    Apply();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Applied to Right Side Beam"});
}

TEST_F(MoreDataApplyTest, AMessageLeftPendingShowsBeforeTheConfirmation) {
    RightBeamW18();
    Pick(1);
    MessageCode = 7;
    Apply();
    const std::vector<std::string> expected = {
        "Can't find a suitable angle for Clip Angles, will show L8X8X1-1/8 to continue.",
        "Applied to Right Side Beam"};
    EXPECT_EQ(Boxes(), expected);
    EXPECT_EQ(MessageCode, 0);
}

TEST_F(MoreDataApplyTest, ABatchRunShowsNoBoxButStillCorrects) {
    WBraceW8(3);
    AnglesAndPlatesForm& f = Pick(3);
    InterfaceRun = -1;
    MemberSection[3].T = 15;
    f.WebPlateProp(4).SetText("3");
    f.WebPlateProp(10).SetText("1.5");
    f.WebPlateProp(7).SetText("6");
    f.WebPlateProp(9).SetText("3");
    MessageCode = 7;
    Apply();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(WebPlateData[3].Lines, 5);
    // A batch run keeps the code for its own status line.
    EXPECT_EQ(MessageCode, -1);
}

TEST_F(MoreDataApplyTest, TheCommandBoxFillsAndAppliesByMemberNumber) {
    WBraceW8(3);
    RightBeamW18();
    AnglesAndPlatesForm& f = Pick(1);
    // After the form's load, which gives every gusset its defaults.
    GussetData[3].Thickness = 0.625f;
    struct Case {
        const char* command;
        int16_t listIndex; ///< selection afterwards
        bool confirmed;
    };
    const std::string huge(10000, '9');
    const Case cases[] = {
        {"ComponentList,3", 2, false},
        {"AnglePlateCmdApply,3", 2, true},
        {"AnglePlateCmdApply,1", 0, true},
        {"Other,3", 0, false},
        {"AnglePlateCmdApply", 0, false},
        {"ComponentList 3", 0, false},
        {"AnglePlateCmdApply,99999", 0, false},
        {"AnglePlateCmdApply,1e30", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        prompts_.Clear();
        Send(c.command);
        EXPECT_EQ(f.ComponentList.ListIndex(), c.listIndex);
        EXPECT_EQ(Boxes().size(), c.confirmed ? 1u : 0u);
    }
    prompts_.Clear();
    Send(huge);
    Send("AnglePlateCmdApply," + huge);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(f.ComponentList.ListIndex(), 0);
    // "ComponentList,3" filled member 3's pages from its records.
    Send("ComponentList,3");
    EXPECT_FLOAT_EQ(static_cast<float>(ParseNumber(f.GussetPlateProp(3).Text())), 0.625f);
}

TEST_F(MoreDataApplyTest, AReplayedFileAppliesEachMemberSilentlyAndDerivesItsValues) {
    RightBeamW18();
    WBraceW8(3);
    Pick(1);
    // What a connection file read leaves: records whose derived values are stale.
    ConnectionBolts[9].Rows = 3;
    ClawAngleData[3].Length = 999;
    ClipAngles[1].Length = 999;
    BraceBoltText[3].clear();
    for (int16_t m : {1, 3}) {
        MessageCode = -100;
        Send("ComponentList," + std::to_string(m));
        Send("AnglePlateCmdApply," + std::to_string(m));
    }
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(MessageCode, 0);
    const ClawAngleRecord& claw = ClawAngleData[3];
    EXPECT_NE(claw.Length, 999);
    EXPECT_FLOAT_EQ(claw.GussetLength,
                    2 * claw.BoltSpacing + claw.EdgeDistance + GussetData[3].BoltEdgeDistance);
    EXPECT_NE(ClipAngles[1].Length, 999);
    EXPECT_FALSE(BraceBoltText[3].empty());
}

TEST_F(MoreDataApplyTest, ApplyingMemberZeroWorksOnTheIndexZeroEntries) {
    WBraceW8(3);
    AnglesAndPlatesForm& f = Pick(3);
    ColumnConnectionType[0] = "";
    ClawBoltDefault.StdHole = 1.0625f;
    BraceBolts[0].Diameter = 1;
    Send("AnglePlateCmdApply,0");
    EXPECT_EQ(f.ComponentList.ListIndex(), -1);
    EXPECT_FLOAT_EQ(GussetData[0].ClawHoleAlong, 1.0625f);
    EXPECT_FALSE(BraceBoltText[0].empty());
    // Brace 3's own records are not touched.
    EXPECT_NE(GussetData[3].ClawHoleAlong, 1.0625f);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Applied to "});
}

TEST_F(MoreDataApplyTest, ApplyAndRefreshRefillsThePagesOnTheSameTab) {
    WBraceW8(3);
    AnglesAndPlatesForm& f = Pick(3);
    f.SSTab1.SetTab(2);
    f.GussetPlateProp(3).SetText("0.75");
    f.AnglePlateCmdApply(1).SetValue(true);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_EQ(KeptTab, -1);
    EXPECT_EQ(GussetThicknessSpecified[3], -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Applied to Upper Right Brace"});
    EXPECT_TRUE(RedrawFlag);
}

} // namespace more_data_apply_tests
} // namespace brace_dialogs_test
