#include "brace/ui/dialogs/apply_support.h"

#include "apply_fixture.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/number_text.h"
#include "kernel/globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace brace_dialogs_test {
namespace apply_support_tests {

using namespace brace;

class ApplySupportTest : public ApplyTest {
  protected:
    /// Beam 1 on clip angles with 3 rows at 3, edge 1.25, on the page.
    AnglesAndPlatesForm& ClipPage() {
        RightBeamW18();
        AnglesAndPlatesForm& f = Pick(1);
        f.ClipAngleList.SetListIndex(25);
        f.ClipAngleProp(0).SetText("3");
        f.ClipAngleProp(1).SetText("Short Leg");
        f.ClipAngleProp(2).SetText("7/8 bolts");
        f.ClipAngleProp(3).SetText("3");
        f.ClipAngleProp(4).SetText("1.25");
        f.ClipAngleProp(5).SetText("A36");
        f.ClipAngleProp(6).SetText("4");
        f.ClipAngleProp(7).SetText("3");
        f.ClipAngleProp(9).SetText("1.5");
        return f;
    }

    /// Member m's single plate page, every box filled.
    AnglesAndPlatesForm& SinglePlatePage(int16_t m) {
        ColumnConnectionType[m] = "Single Plate";
        AnglesAndPlatesForm& f = Pick(m);
        const char* texts[13] = {"9", "4.5", "0.375", "4", "1",   "3",    "3",
                                 "3", "1.5", "1.5",   "3", "1.5", "bolts"};
        for (int16_t i = 0; i <= 12; ++i)
            f.SinglePlateProps(i).SetText(texts[i]);
        return f;
    }

    AnglesAndPlatesForm& TeePage(int16_t m) {
        ColumnConnectionType[m] = "Fabricated Tee";
        AnglesAndPlatesForm& f = Pick(m);
        const char* texts[16] = {"9",   "6", "6", "0.5", "0.375", "3", "3", "1.5",
                                 "1.5", "1", "3", "1.5", "1.5",   "4", "5", "bolts"};
        for (int16_t i = 0; i <= 15; ++i)
            f.FabTeeProps(i).SetText(texts[i]);
        return f;
    }

    AnglesAndPlatesForm& EndPlatePage(int16_t m) {
        ColumnConnectionType[m] = "End Plate";
        AnglesAndPlatesForm& f = Pick(m);
        for (int16_t i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10})
            f.EndPlateProps(i).SetText("1");
        f.EndPlateProps(12).SetText("bolts");
        return f;
    }
};

TEST_F(ApplySupportTest, AnEmptyOrZeroSpacingTakesTheStandardSpacingOfTheUnits) {
    struct Case {
        const char* units;
        const char* typed;
        const char* shown;
        float spacing;
    };
    for (const Case& c : {Case{"US", "", "3", 3}, Case{"US", " 0 ", "3", 3},
                          Case{"Metric", "", "75", 75}, Case{"Metric", "0", "75", 75}}) {
        SCOPED_TRACE(std::string(c.units) + " '" + c.typed + "'");
        ::Units = c.units;
        UnitConversions();
        AnglesAndPlatesForm& f = ClipPage();
        f.ClipAngleProp(3).SetText(c.typed);
        f.ClipAngleProp(7).SetText(c.typed);
        ApplyClipAnglePage(1, 0);
        EXPECT_EQ(f.ClipAngleProp(3).Text(), c.shown);
        EXPECT_EQ(f.ClipAngleProp(7).Text(), c.shown);
        EXPECT_FLOAT_EQ(ClipAngles[1].BoltSpacing, c.spacing);
        EXPECT_FLOAT_EQ(ClipBoltTopDistance[1], c.spacing);
    }
}

TEST_F(ApplySupportTest, ClipAnglesTakeTheirLengthBoltsAndWorkableGage) {
    AnglesAndPlatesForm& f = ClipPage();
    f.ClipAngleBoltedOrWelded.SetValue(platform::kChecked);
    f.ClipAngleProp(9).SetText("0");
    ClipAngles[1].AngleIndex = 3;
    Apply();
    const ClipAngleRecord& clip = ClipAngles[1];
    // (3 - 1) x 3 + 2 x 1.25.
    EXPECT_FLOAT_EQ(clip.Length, 8.5f);
    EXPECT_EQ(clip.AngleIndex, 25);
    EXPECT_FLOAT_EQ(clip.Thickness, 0.375f);
    EXPECT_EQ(std::get<std::string>(clip.ColumnBolts.value), "7/8 bolts");
    EXPECT_EQ(ConnectionBolts[1].Rows, 3);
    EXPECT_EQ(ConnectionBolts[31].Rows, 3);
    EXPECT_FLOAT_EQ(ClipWeldSize[1], 0.25f);
    // min(0.875 + k 0.75, 1/4 + 1 + 2 x 0.875 + 3/8): the bolt and its wrench
    // clearance both fit the 2 1/2 in. leg.
    EXPECT_FLOAT_EQ(ClipGussetGage[1], 1.625f);
    EXPECT_EQ(ClipAngleSizeSpecified[1], -1);
}

TEST_F(ApplySupportTest, ContinuousClipAnglesCarryANewSizeAlongTheSide) {
    ContinuousClipAngles = -1;
    WBraceW8(3);
    WBraceW8(4);
    WBraceW8(5);
    AnglesAndPlatesForm& f = ClipPage();
    ClipMaterialFy = 50;
    f.ClipAngleProp(1).SetText("Long Leg");
    f.ClipAngleProp(5).SetText("A572");
    ClipAngles[1].AngleIndex = 3;
    ApplyClipAnglePage(1, 0);
    for (int16_t k : {1, 3, 4}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ClipAngles[k].AngleIndex, 25);
        EXPECT_FLOAT_EQ(ClipAngles[k].OslLeg, 3);
        EXPECT_EQ(ClipAngleOsl[k], "Long Leg");
        EXPECT_EQ(ClipAngles[k].Material, "A572");
        EXPECT_FLOAT_EQ(ClipAngles[k].Fy, 50);
        EXPECT_EQ(ClipAngleSizeSpecified[k], -1);
    }
    // The other side is left alone.
    EXPECT_NE(ClipAngles[5].Material, "A572");
    EXPECT_EQ(ClipAngleSizeSpecified[5], 0);
    // "Auto" hands the size back to the design on the whole side.
    f.ClipAngleList.SetListIndex(0);
    ApplyClipAnglePage(1, 0);
    for (int16_t k : {1, 3, 4})
        EXPECT_EQ(ClipAngleSizeSpecified[k], 0) << k;
}

TEST_F(ApplySupportTest, AnOutOfPlaneColumnSharesTheWebBoltsKeepingTheOtherSidesRows) {
    member[0].WebOrientation = platform::Variant{std::string("Out of Plane")};
    Define(2, "W16X26");
    MemberSection[2].d = 16;
    ConnectionBolts[2].Rows = ConnectionBolts[2].Count = 5;
    ConnectionBolts[2].Diameter = 0.75f;
    ClipPage();
    ClipBoltDefault.Diameter = 1;
    ClipBoltDefault.StdHole = 1.0625f;
    Apply();
    EXPECT_FLOAT_EQ(ConnectionBolts[2].Diameter, 1);
    EXPECT_EQ(ConnectionBolts[2].Rows, 5);
    EXPECT_EQ(ConnectionBolts[2].Count, 5);
    EXPECT_EQ(std::get<std::string>(ClipAngles[2].ColumnBolts.value), "7/8 bolts");
    EXPECT_FLOAT_EQ(SupportPlyHoles[2].HoleAlong, 1.0625f);
    EXPECT_FLOAT_EQ(ClipAngles[2].HoleAcross, 1.0625f);
}

TEST_F(ApplySupportTest, TheSupportHolesFollowTheSlotLetterOfEachPly) {
    struct Case {
        const char* letter;
        float along, across, spacingIncrement, edgeIncrement;
    };
    // Length 1.375, width 0.9375; "N" leaves the standard holes.
    const Case cases[] = {{"B", 1.375f, 0.9375f, 0.4375f, 0.125f},
                          {"L", 1.375f, 0.9375f, 0.4375f, 0.125f},
                          {"T", 0.9375f, 1.375f, 0, 0},
                          {"N", 1, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        RightBeamW18();
        ColumnConnectionType[1] = "";
        BoltRecord& b = ConnectionBolts[1];
        b.SlottedPly1 = b.SlottedPly2 = 1;
        b.SlotDirection = c.letter;
        b.HoleLength = 1.375f;
        b.HoleWidth = 0.9375f;
        ClipBoltDefault.SpacingIncrement = 0.4375f;
        ClipBoltDefault.EdgeIncrement = 0.125f;
        SupportPlyHoles[1] = {1, 1, 9};
        ClipAngles[1].HoleAlong = ClipAngles[1].HoleAcross = 1;
        ApplySupportHoles(1, 0);
        EXPECT_FLOAT_EQ(SupportPlyHoles[1].HoleAlong, c.along);
        EXPECT_FLOAT_EQ(SupportPlyHoles[1].HoleAcross, c.across);
        EXPECT_FLOAT_EQ(SupportPlyHoles[1].HoleSpacingIncrement, c.spacingIncrement);
        EXPECT_FLOAT_EQ(ClipAngles[1].HoleAlong, c.along);
        EXPECT_FLOAT_EQ(ClipAngles[1].HoleAcross, c.across);
        EXPECT_FLOAT_EQ(ClipAngles[1].HoleEdgeIncrement, c.edgeIncrement);
        EXPECT_FLOAT_EQ(ClipAngles[1].HoleSpacingIncrement, c.spacingIncrement);
    }
}

TEST_F(ApplySupportTest, ABeamsSinglePlateStaysCentredUntilAFirstBoltIsTyped) {
    RightBeamW18();
    AnglesAndPlatesForm& f = SinglePlatePage(1);
    f.SinglePlateProps(10).SetText("0");
    ApplySinglePlatePage(1);
    // (18 - 2 x 3) / 2.
    EXPECT_FLOAT_EQ(SinglePlates[1].TopDistance, 6);
    EXPECT_EQ(SinglePlateBoltsCentered[1], -1);
    // The page now shows 6: applying it again keeps the bolts centred, also
    // on a deeper beam.
    f.SinglePlateProps(10).SetText("6");
    MemberSection[1].d = 20;
    ApplySinglePlatePage(1);
    EXPECT_FLOAT_EQ(SinglePlates[1].TopDistance, 7);
    f.SinglePlateProps(10).SetText("4");
    ApplySinglePlatePage(1);
    EXPECT_EQ(SinglePlateBoltsCentered[1], 0);
    EXPECT_FLOAT_EQ(SinglePlates[1].TopDistance, 4);
}

TEST_F(ApplySupportTest, ABracesFirstBoltClearsThePlateEdge) {
    struct Case {
        const char *edge, *typed;
        float stored;
    };
    // At least the edge + 1/2 in., and then at least 3 in.
    const Case cases[] = {{"1.5", "1", 3}, {"1.5", "2.5", 2.5f}, {"3", "1", 3.5f}};
    WBraceW8(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edge) + " " + c.typed);
        AnglesAndPlatesForm& f = SinglePlatePage(3);
        f.SinglePlateProps(8).SetText(c.edge);
        f.SinglePlateProps(10).SetText(c.typed);
        ApplySinglePlatePage(3);
        EXPECT_FLOAT_EQ(SinglePlates[3].TopDistance, c.stored);
        EXPECT_EQ(SinglePlateBoltsCentered[3], 0);
    }
}

TEST_F(ApplySupportTest, AWeldBoxThatIsNoNumberKeepsTheWeldAndClearsItsFlag) {
    RightBeamW18();
    struct Case {
        const char* typed;
        float weld;
        int16_t flag;
    };
    const Case cases[] = {{"abc", 0.25f, 0}, {"", 0.25f, 0}, {"5", 0.3125f, -1}, {"4", 0.25f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AnglesAndPlatesForm& f = SinglePlatePage(1);
        SinglePlates[1].WeldSize = 0.25f;
        SinglePlateWeldSpecified[1] = -1;
        EndPlates[1].WeldSize = 0.25f;
        EndPlateWeldSpecified[1] = -1;
        f.SinglePlateProps(3).SetText(c.typed);
        ApplySinglePlatePage(1);
        EXPECT_FLOAT_EQ(SinglePlates[1].WeldSize, c.weld);
        EXPECT_EQ(SinglePlateWeldSpecified[1], c.flag);
        f.EndPlateProps(3).SetText(c.typed);
        ApplyEndPlatePage(1);
        EXPECT_FLOAT_EQ(EndPlates[1].WeldSize, c.weld);
        EXPECT_EQ(EndPlateWeldSpecified[1], c.flag);
    }
}

TEST_F(ApplySupportTest, ATeeFlangeMayNotEndOnTheRoundedCornersOfTheHssFace) {
    // HSS face 10 wide, wall 0.5, weld 5/16: corners from 10 - 2 x 1.3125 = 7.375.
    MemberSection[0].BF = 10;
    MemberSection[0].tf = 0.5f;
    WBraceW8(3);
    struct Case {
        const char* typed;
        float width;
        int16_t flag;
        const char* shown;
    };
    const Case cases[] = {
        {"8.5", 7.25f, -1, "7.25"}, // stops short of the corners
        {"9", 10, 0, "10"},         // spans the face, as the design would
        {"6", 6, -1, "6"},          // clear of the corners: as typed
        {"10", 10, -1, "10"},       // the face itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AnglesAndPlatesForm& f = TeePage(3);
        FabricatedTees[3].FlangeWidth = 0;
        FabricatedTees[3].FlangeWeld = 0.3125f;
        f.FabTeeProps(2).SetText(c.typed);
        ApplyFabricatedTeePage(3);
        EXPECT_FLOAT_EQ(FabricatedTees[3].FlangeWidth, c.width);
        EXPECT_EQ(TeeFlangeWidthSpecified[3], c.flag);
        EXPECT_EQ(f.FabTeeProps(2).Text(), c.shown);
    }
}

TEST_F(ApplySupportTest, TeeEdgeDistancesBelowTheMinimumAreRaisedAndShown) {
    WBraceW8(3);
    AnglesAndPlatesForm& f = TeePage(3);
    f.FabTeeProps(7).SetText("0.5");
    f.FabTeeProps(11).SetText("1");
    f.FabTeeProps(12).SetText("2");
    ApplyFabricatedTeePage(3);
    EXPECT_FLOAT_EQ(FabricatedTees[3].Ev1, 1.125f);
    EXPECT_FLOAT_EQ(FabricatedTees[3].Eh1, 1.125f);
    EXPECT_FLOAT_EQ(FabricatedTees[3].Eh2, 2);
    EXPECT_FLOAT_EQ(ConnectionBolts[3].EdgeLongMember, 1.125f);
    EXPECT_EQ(f.FabTeeProps(7).Text(), "1.125");
    EXPECT_EQ(f.FabTeeProps(11).Text(), "1.125");
    EXPECT_EQ(f.FabTeeProps(12).Text(), "2");
    EXPECT_EQ(FabricatedTees[3].Nv, 3);
    // H as the page derives it from the bolt lines (3), + tf.
    EXPECT_FLOAT_EQ(FabricatedTees[3].Depth, 3.5f);
}

TEST_F(ApplySupportTest, EndPlateBoltsKeepTheTypedRowsAndTheDefaultsSpacing) {
    RightBeamW18();
    AnglesAndPlatesForm& f = EndPlatePage(1);
    f.EndPlateProps(5).SetText("4");
    f.EndPlateProps(7).SetText("2.5");
    f.EndPlateProps(8).SetText("2");
    // The bolt default as the Bolt Selection dialog last left it.
    EndPlateBoltDefault.SpacingLong = 3;
    EndPlateBoltDefault.EdgeLongMember = 1.25f;
    ApplyEndPlatePage(1);
    EXPECT_EQ(ConnectionBolts[1].Rows, 4);
    EXPECT_EQ(EndPlates[1].Rows, 4);
    EXPECT_FLOAT_EQ(ConnectionBolts[1].SpacingLong, 3);
    EXPECT_FLOAT_EQ(ConnectionBolts[1].EdgeLongMember, 1.25f);
    EXPECT_FLOAT_EQ(EndPlates[1].HorizontalEdgeDistance, 2);
    EXPECT_EQ(EndPlateBolts[1], ConnectionBolts[1]);
}

TEST_F(ApplySupportTest, SlotsOfAnEndPlatesColumnPlyGoToTheMembersOwnHoles) {
    member[0].WebOrientation = platform::Variant{std::string("Out of Plane")};
    RightBeamW18();
    Define(2, "W16X26");
    EndPlatePage(1);
    EndPlateBoltDefault.SlottedPly1 = 1;
    EndPlateBoltDefault.SlotDirection = "T";
    EndPlateBoltDefault.HoleLength = 1.375f;
    SupportPlyHoles[2] = {0.5f, 0.5f, 0};
    Apply();
    EXPECT_FLOAT_EQ(SupportPlyHoles[1].HoleAlong, 0.9375f);
    EXPECT_FLOAT_EQ(SupportPlyHoles[1].HoleAcross, 1.375f);
    EXPECT_FLOAT_EQ(SupportPlyHoles[2].HoleAlong, 0.5f);
    EXPECT_FLOAT_EQ(SupportPlyHoles[2].HoleAcross, 0.5f);
}

TEST_F(ApplySupportTest, SupportFlagsClearOnZeroSetOnANewValueAndKeepOnTheSame) {
    RightBeamW18();
    struct Case {
        const char* name;
        const char* connection;
        std::function<platform::TextBox&(AnglesAndPlatesForm&)> box;
        PerMember<int16_t>* flag;
        const char* value;
    };
    auto sp = [](int16_t i) {
        return [i](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.SinglePlateProps(i); };
    };
    auto tee = [](int16_t i) {
        return [i](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.FabTeeProps(i); };
    };
    auto ep = [](int16_t i) {
        return [i](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.EndPlateProps(i); };
    };
    auto clip = [](int16_t i) {
        return [i](AnglesAndPlatesForm& f) -> platform::TextBox& { return f.ClipAngleProp(i); };
    };
    const Case cases[] = {
        {"clip rows", "Clip Angles", clip(0), &ClipRowsSpecified, "4"},
        {"clip weld", "Clip Angles", clip(6), &ClipWeldSpecified, "5"},
        {"plate thickness", "Single Plate", sp(2), &SinglePlateThicknessSpecified, "0.5"},
        {"plate rows", "Single Plate", sp(5), &SinglePlateRowsSpecified, "4"},
        {"plate lines", "Single Plate", sp(4), &SinglePlateLinesSpecified, "2"},
        {"plate weld", "Single Plate", sp(3), &SinglePlateWeldSpecified, "5"},
        {"tee bf", "Fabricated Tee", tee(2), &TeeFlangeWidthSpecified, "7"},
        {"tee tf", "Fabricated Tee", tee(3), &TeeFlangeThicknessSpecified, "0.625"},
        {"tee tw", "Fabricated Tee", tee(4), &TeeStemThicknessSpecified, "0.5"},
        {"tee Nv", "Fabricated Tee", tee(5), &TeeRowsSpecified, "4"},
        {"tee Nh", "Fabricated Tee", tee(9), &TeeLinesSpecified, "2"},
        {"tee W", "Fabricated Tee", tee(13), &TeeStemWeldSpecified, "6"},
        {"tee Ef", "Fabricated Tee", tee(14), &TeeFlangeWeldSpecified, "6"},
        {"end plate t", "End Plate", ep(2), &EndPlateThicknessSpecified, "0.5"},
        {"connection plate t", "End Plate", ep(4), &ConnectionPlateThicknessSpecified, "0.75"},
        {"end plate rows", "End Plate", ep(5), &EndPlateRowsSpecified, "4"},
        {"end plate weld", "End Plate", ep(3), &EndPlateWeldSpecified, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnConnectionType[1] = c.connection;
        AnglesAndPlatesForm& f = Pick(1);
        int16_t& flag = (*c.flag)[1];
        flag = -1;
        c.box(f).SetText("0");
        ApplySupportPage(1, 0);
        EXPECT_EQ(flag, 0) << "0 hands the value back";
        c.box(f).SetText(c.value);
        ApplySupportPage(1, 0);
        EXPECT_EQ(flag, -1) << "a new value is typed";
        flag = 0;
        ApplySupportPage(1, 0);
        EXPECT_EQ(flag, 0) << "the stored value leaves the flag";
    }
}

} // namespace apply_support_tests
} // namespace brace_dialogs_test
