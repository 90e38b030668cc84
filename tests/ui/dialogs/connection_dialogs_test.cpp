#include "ui/dialogs/attachments.h"
#include "ui/dialogs/beam_page.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/connection_options.h"

#include "dialog_fixture.h"
#include "kernel/design_sides.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "tests/records/section_sizes.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/more_attachments.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using kestrum_test::ISection;

class ConnectionDialogsTest : public dialog_test::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        Begin("US");
    }
    void Begin(const char* units) {
        Start("LRFD", units);
        AttachAttachments();
        AttachBeamPage();
        AttachConnectionOptions();
        RightSideActive = -1;
        CurrentBolt.Diameter = 0.75f;
    }
    static void Activate() {
        ConnectionOptionsPending = -1;
        ConnectionOptions_Form_Activate();
    }
};

// --- The attachment forms --------------------------------------------------

TEST_F(ConnectionDialogsTest, PageLayoutSizesTheFormAroundThePage) {
    AttachmentsForm& a = Attachments();
    a.BeamDataFrame.Move(0, 0, 9210, 5220);
    LayOutPage(a, a.BeamDataFrame, BeamPageOpen);
    EXPECT_FLOAT_EQ(a.Width(), 9435);
    EXPECT_FLOAT_EQ(a.Height(), 6195);
    EXPECT_FLOAT_EQ(a.AttachmentsOK.Top(), 5345);
    EXPECT_FLOAT_EQ(a.AtachmentsCancel.Top(), 5345);
    EXPECT_FLOAT_EQ(a.AttachmentsOK.Left(), 9435 - 150 - a.AttachmentsOK.Width());
    EXPECT_FLOAT_EQ(a.BeamDataFrame.Left(), 75);
    EXPECT_TRUE(a.BeamDataFrame.Visible());
    EXPECT_EQ(BeamPageOpen, -1);
}

TEST_F(ConnectionDialogsTest, CancelledPageLeavesNoFlagAndOkReadsOnlyOnePage) {
    AttachmentsForm& a = Attachments();
    LayOutPage(a, a.ClipAngleFrame, ShearPageOpen);
    Attachments_AtachmentsCancel_Click();
    EXPECT_EQ(ShearPageOpen, 0);
    EXPECT_EQ(ConnectionOptionsPending, 0);

    // Both flags, as a file may leave them: the beam page alone is read back.
    BeamPageOpen = -1;
    ShearPageOpen = -1;
    a.BeamData(BeamField::TopToFirstWebBolt).SetText("3.25");
    Attachments_AttachmentsOK_Click();
    EXPECT_EQ(BeamPageOpen, 0);
    EXPECT_EQ(ShearPageOpen, -1);
    EXPECT_FLOAT_EQ(RBeam.Lv, 3.25f);
}

TEST_F(ConnectionDialogsTest, BeamPageOkKeepsTheCurrentMaterial) {
    CurrentMaterial = "A992";
    CurrentFy = 50;
    Attachments().AttachmentMaterial(2).AddItem("A36");
    Attachments().AttachmentMaterial(2).SetListIndex(0);
    AttachmentMaterialIndex = 2;
    BeamPageOpen = -1;
    Attachments_AttachmentsOK_Click();
    EXPECT_EQ(CurrentMaterial, "A992");
    EXPECT_FLOAT_EQ(CurrentFy, 50);
}

TEST_F(ConnectionDialogsTest, CloseBoxAsksForOkOrCancel) {
    int16_t cancel = 0;
    Attachments_Form_QueryUnload(cancel, platform::kFormControlMenu);
    EXPECT_NE(cancel, 0);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0], "Use \"OK\" or \"Cancel\" to close!");
    cancel = 0;
    Attachments_Form_QueryUnload(cancel, platform::kFormCode);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(MoreAttachments().AttachmentsOK.Default());
    EXPECT_TRUE(MoreAttachments().AtachmentsCancel.Cancel());
}

TEST_F(ConnectionDialogsTest, OneElectrodeOnEveryList) {
    struct Case {
        const char* units;
        const char* name;
        float fexx;
    };
    for (const Case& c : {Case{"US", "E70XX", 70}, Case{"Metric", "E48XX", 480}}) {
        Begin(c.units);
        std::vector<platform::ComboBox*> lists = Attachments().ElectrodeList.Elements();
        for (platform::ComboBox* box : MoreAttachments().ElectrodeList.Elements())
            lists.push_back(box);
        for (platform::ComboBox* box : lists) {
            box->Clear();
            box->AddItem("E60XX");
            box->AddItem(c.name);
        }
        platform::Choose(Attachments().ElectrodeList(4), 1);
        EXPECT_EQ(ElectrodeName, c.name);
        EXPECT_FLOAT_EQ(Fexx, c.fexx);
        for (platform::ComboBox* box : lists)
            EXPECT_EQ(box->ListIndex(), 1);
    }
}

// A splice page of 20000 x 11000 twips, larger than the 19200 x 12000-twip
// screen, first placed: the form 15 percent of the screen down (1800), as
// large as the screen lets it, 19080 wide inside (19200 outside) and 12000
// - 1800 - 420 = 9780 high inside (10200 outside); a page that fits is held
// whole with 75 around it and the strip under it. Bars 255 thick: the
// vertical one at 19080 - 255 = 18825, the horizontal one at 9780 - 255 =
// 9525. OK (1095 x 375) at 9525 - 1.2 x 375 = 9075, left min(18825, 20000)
// - 1.1 x 1095 = 17620.5; Cancel at 0.2 x 1095 = 219. The strip from 9075 -
// 187.5 = 8887.5 down to 9780: 892.5 high. Ranges: 20000 - (19080 - 225) =
// 1145 across; 11000 - (9780 - 225) + 892.5 = 2337.5 down, which rounds to
// the even 2338. Changes: 18825 / 100 = 188.25 -> 188, 9525 / 100 = 95.25 ->
// 95; 1882.5 -> 1882 and 952.5 -> 952. A butt plate splice opens at the
// bottom of the range: the page's top at 75 - 2338.
TEST_F(ConnectionDialogsTest, SplicePageGetsBarsWhereItOverflowsTheForm) {
    AttachmentsForm& a = Attachments();
    IsColumnSplice = -1;
    ColSplice.SpliceType = "Butt Plate";
    a.ColumnSpliceFrame.Move(0, 0, 20000, 11000);
    LayOutColumnSplicePage();
    EXPECT_FLOAT_EQ(a.Top(), 1800);
    EXPECT_FLOAT_EQ(a.Width(), 19200);
    EXPECT_FLOAT_EQ(a.Height(), 10200);
    EXPECT_FLOAT_EQ(a.VScroll1.Left(), 18825);
    EXPECT_FLOAT_EQ(a.HScroll1.Top(), 9525);
    EXPECT_FLOAT_EQ(a.AttachmentsOK.Top(), 9075);
    EXPECT_FLOAT_EQ(a.AttachmentsOK.Left(), 17620.5f);
    EXPECT_FLOAT_EQ(a.AtachmentsCancel.Top(), 9075);
    EXPECT_FLOAT_EQ(a.AtachmentsCancel.Left(), 219);
    EXPECT_FLOAT_EQ(a.Frame3.Top(), 8887.5f);
    EXPECT_FLOAT_EQ(a.Frame3.Height(), 892.5f);
    EXPECT_FLOAT_EQ(a.Frame3.Width(), 20000);
    EXPECT_TRUE(a.HScroll1.Visible());
    EXPECT_TRUE(a.VScroll1.Visible());
    EXPECT_EQ(a.HScroll1.Max(), 1145);
    EXPECT_EQ(a.VScroll1.Max(), 2338);
    EXPECT_FLOAT_EQ(a.HScroll1.Width(), 18825);
    EXPECT_FLOAT_EQ(a.VScroll1.Height(), 9525);
    EXPECT_EQ(a.HScroll1.SmallChange(), 188);
    EXPECT_EQ(a.VScroll1.SmallChange(), 95);
    EXPECT_EQ(a.HScroll1.LargeChange(), 1882);
    EXPECT_EQ(a.VScroll1.LargeChange(), 952);
    EXPECT_EQ(a.VScroll1.Value(), 2338);
    EXPECT_FLOAT_EQ(a.ColumnSpliceFrame.Top(), 75 - 2338);
    // The strip, the buttons and the bars lie over the page, in that order.
    EXPECT_TRUE(a.Frame3.InFrontOf(a.ColumnSpliceFrame));
    EXPECT_TRUE(a.AttachmentsOK.InFrontOf(a.Frame3));
    EXPECT_TRUE(a.VScroll1.InFrontOf(a.HScroll1));
    EXPECT_TRUE(a.HScroll1.InFrontOf(a.AtachmentsCancel));

    // The user narrows the form to 10000 (inside 9880): the vertical bar
    // moves to 9625, OK to 9625 - 1204.5; the ranges are measured with the
    // resize's margins: 20000 - (9880 - 225) = 10345 across, 11000 - (9780 -
    // 75) + 892.5 = 2187.5 -> 2188 down.
    a.SetWidth(10000);
    EXPECT_FLOAT_EQ(a.VScroll1.Left(), 9625);
    EXPECT_FLOAT_EQ(a.AttachmentsOK.Left(), 9625 - 1204.5f);
    EXPECT_EQ(a.HScroll1.Max(), 10345);
    EXPECT_EQ(a.VScroll1.Max(), 2188);
    EXPECT_FLOAT_EQ(a.HScroll1.Width(), 9625);
    // Scrolling moves the page.
    ASSERT_TRUE(platform::Scroll(a.HScroll1, 100));
    EXPECT_FLOAT_EQ(a.ColumnSpliceFrame.Left(), -25);
    // A form larger than the page and its strip needs no bars, and the page
    // goes back to its place.
    a.Move(a.Left(), a.Top(), 21000, 15000);
    EXPECT_FALSE(a.HScroll1.Visible());
    EXPECT_FALSE(a.VScroll1.Visible());
    EXPECT_FLOAT_EQ(a.ColumnSpliceFrame.Left(), 75);
    EXPECT_FLOAT_EQ(a.ColumnSpliceFrame.Top(), 75);

    // A page the screen can hold opens whole, the strip under it, no bars:
    // 9000 x 4800 inside 9225 x (4800 + 150 + 892.5).
    a.ColumnSpliceFrame.Move(0, 0, 9000, 4800);
    LayOutColumnSplicePage();
    EXPECT_FLOAT_EQ(a.ScaleWidth(), 9225);
    EXPECT_FLOAT_EQ(a.ScaleHeight(), 4800 + 150 + 892.5f);
    EXPECT_FALSE(a.HScroll1.Visible());
    EXPECT_FALSE(a.VScroll1.Visible());
    EXPECT_FLOAT_EQ(a.ColumnSpliceFrame.Top(), 75);
    EXPECT_LE(a.ColumnSpliceFrame.Top() + a.ColumnSpliceFrame.Height(), a.Frame3.Top());

    // Other pages keep their own layout when the form is resized.
    IsColumnSplice = 0;
    LayOutPage(a, a.ClipAngleFrame, ShearPageOpen);
    const float okLeft = a.AttachmentsOK.Left();
    a.SetWidth(a.Width() + 500);
    EXPECT_FLOAT_EQ(a.AttachmentsOK.Left(), okLeft);
}

// --- The beam page ---------------------------------------------------------

TEST_F(ConnectionDialogsTest, BeamPageRaisesTheFirstBoltAndDropsHalfCopes) {
    // No top cope: Lv 1 rises over kdet 1.25 + a 3/4 bolt to 2.0 (next 1/4).
    RBeam = ISection({.d = 18, .bf = 7.5f, .tw = 0.355f, .kdet = 1.25f});
    RBeam.T = 15.625f; // the table's, which the page keeps
    RBeam.Lv = 1;
    BeamDataInOut(0);
    EXPECT_EQ(Attachments().BeamData(BeamField::TopToFirstWebBolt).Text(), "2");
    // A top cope: an Lv of 0 becomes 1.5.
    RBeam.TopCope = -1;
    RBeam.DT = 2;
    RBeam.LT = 4;
    RBeam.Lv = 0;
    DesignMode = "Check";
    BeamDataInOut(0);
    EXPECT_EQ(Attachments().BeamData(BeamField::TopToFirstWebBolt).Text(), "1.5");
    // A cope 2 deep and 0 long is no cope.
    Attachments().BeamData(BeamField::TopCopeLength).SetText("0");
    Attachments().BeamData(BeamField::TopCopeDepth).SetText("2");
    BeamDataInOut(1);
    EXPECT_EQ(RBeam.TopCope, 0);
    EXPECT_FLOAT_EQ(RBeam.DT, 0);
    EXPECT_FLOAT_EQ(RBeam.LT, 0);
    EXPECT_FLOAT_EQ(RBeam.Tclear, 18 - 2 * 1.25f);
    EXPECT_FLOAT_EQ(RBeam.T, 15.625f);
}

TEST_F(ConnectionDialogsTest, ElevationsShowInFeetInchesAndSixteenths) {
    struct Case {
        float elevation;
        ElevationParts parts;
    };
    const Case cases[] = {{120.5f, {10, 0, 1, 2}},
                          {120.25f, {10, 0, 1, 4}},
                          {121, {10, 1, 0, 16}},
                          {-6.5f, {0, -6, -1, 2}}};
    for (const Case& c : cases) {
        const ElevationParts p = SplitElevation(c.elevation);
        EXPECT_FLOAT_EQ(p.feet, c.parts.feet) << c.elevation;
        EXPECT_FLOAT_EQ(p.inches, c.parts.inches) << c.elevation;
        EXPECT_FLOAT_EQ(p.numerator, c.parts.numerator) << c.elevation;
        EXPECT_FLOAT_EQ(p.denominator, c.parts.denominator) << c.elevation;
        RBeam = ISection({.d = 18, .bf = 7.5f, .tw = 0.355f, .kdet = 1.25f});
        RBeam.TopElevation = c.elevation;
        BeamDataInOut(0);
        BeamDataInOut(1);
        EXPECT_FLOAT_EQ(RBeam.TopElevation, c.elevation);
    }
    // A fraction over 0 adds nothing; metric reads millimetres from box 7.
    AttachmentsForm& a = Attachments();
    a.BeamData(BeamField::TopElevationFeet).SetText("10");
    a.BeamData(BeamField::TopElevationInches).SetText("2");
    a.BeamData(BeamField::TopElevationNumerator).SetText("3");
    a.BeamData(BeamField::TopElevationDenominator).SetText("0");
    BeamDataInOut(1);
    EXPECT_FLOAT_EQ(RBeam.TopElevation, 122);
    Begin("Metric");
    RBeam.TopElevation = 3050;
    BeamDataInOut(0);
    EXPECT_FALSE(Attachments().BeamData(BeamField::TopElevationInches).Visible());
    EXPECT_EQ(Attachments().BeamData(BeamField::TopElevationFeet).Text(), "3050");
    EXPECT_EQ(Attachments().BeamLabels(7).Caption(), "Top El. (mm):");
}

TEST_F(ConnectionDialogsTest, SkewOfNoRunTakesTen) {
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam = ISection({.d = 18, .bf = 7.5f, .tw = 0.355f, .kdet = 1.25f});
    Attachments().BeamSkewOrInclined(0).SetValue(true);
    EXPECT_EQ(BeamSkew.Skewed, -1);
    Attachments().BeamData(BeamField::SkewA).SetText("1");
    Attachments().BeamData(BeamField::SkewB).SetText("0");
    BeamDataInOut(1);
    EXPECT_EQ(RBeamSkew.Skewed, -1);
    EXPECT_FLOAT_EQ(RBeamSkew.SkewB, 10);
    EXPECT_FLOAT_EQ(RBeamSkew.SkewRatio, 0.1f);
    EXPECT_NEAR(RBeamSkew.SkewAngle, 0.0996687f, 1e-6f);

    Beam.M = 100;
    KestrumWin_ResetBeamSkewInclined();
    EXPECT_TRUE(RBeamSkew == SkewData{});
    EXPECT_NE(Attachments().BeamSkewOrInclined(2).Value(), 0);
}

// The build draws the two sketches into the data folder; a missing picture
// leaves the box blank.
TEST_F(ConnectionDialogsTest, BeamPageShowsTheSketchOfItsSupport) {
    ConnectionTypeCode = kBeamToGirder;
    BeamDataInOut(0);
    const std::string& girder = Attachments().BeamSketch.Picture();
    ASSERT_GE(girder.size(), 9u);
    EXPECT_EQ(girder.substr(girder.size() - 9), "bmskg.bmp");
    ConnectionTypeCode = kBeamToColumnFlange;
    BeamDataInOut(0);
    EXPECT_NE(Attachments().BeamSketch.Picture().find("bmskc.bmp"), std::string::npos);
    EXPECT_FALSE(Attachments().BeamSketch.LoadPicture(PathOf("none.bmp")));
    EXPECT_TRUE(Attachments().BeamSketch.Picture().empty());
}

// Plates bolted to the beam on a column web follow the beam's flange bolts:
// ef 2 -> 3 moves the first bolt and lengthens the plate 10 -> 11. Plates
// welded to the beam (3 to 5) and a directly welded beam's extension plates
// (6 to 10) have no bolts to follow. A gage typed alone reaches the bolted
// plates too (their store gives the beam its gage back from them).
TEST_F(ConnectionDialogsTest, BoltedPlatesOnAColumnWebFollowTheFlangeBolts) {
    struct Case {
        int16_t configuration;
        float ef;
        float eb, length, gage; // of the common and the top plate record afterwards
    };
    const Case cases[] = {
        {0, 3, 3, 11, 4},    {2, 3, 3, 11, 4},    {1, 2, 2, 10, 4},
        {4, 3, 2, 10, 5.5f}, {7, 3, 2, 10, 5.5f},
    };
    for (const Case& c : cases) {
        Begin("US");
        ConnectionTypeCode = kBeamToColumnWeb;
        RBeam = ISection({.d = 18, .bf = 7.5f, .tw = 0.355f, .kdet = 1.25f});
        MomentToWebData plate;
        plate.Configuration = c.configuration;
        plate.eb = 2;
        plate.TotalLength = 10;
        plate.g = 5.5f;
        RMomToWeb = RMomToWebTopPlate = plate;
        RBeam.ef = 2;
        BeamDataInOut(0);
        Attachments().BeamData(BeamField::FlangeBoltsToEnd).SetText(c.ef == 3 ? "3" : "2");
        Attachments().BeamData(BeamField::FlangeGage).SetText("4");
        BeamDataInOut(1);
        for (const MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate}) {
            EXPECT_FLOAT_EQ(r->eb, c.eb) << c.configuration;
            EXPECT_FLOAT_EQ(r->TotalLength, c.length) << c.configuration;
            EXPECT_FLOAT_EQ(r->g, c.gage) << c.configuration;
        }
        EXPECT_FLOAT_EQ(RBeam.ef, c.ef);
        EXPECT_FLOAT_EQ(RBeam.Gage, 4);
    }
}

// --- The connection options ------------------------------------------------

// Copes of a beam framing into a girder (AISC shapes database v16.0):
// W18X50 (d 18.0, kdet 1 1/4) level with a W24X76 (bf 8.99, tw 0.440,
// kdet 1 15/16), end offset 0.5: overhang o = (8.99 - 0.44)/2 - 0.5 =
// 3.775; DT = max(1.9375, 1.25) up to 1/8 = 2.0, LT = 3.775 + 0.5 up to 1/8 =
// 4.375, clear web depth Tclear = 18 - 1.25 - 2.0 = 14.75. W16X26 (d 15.7, kdet 1 1/16) 2 in.
// below a W21X62 (bf 8.24, tw 0.400, d 21.0, kdet 1 1/2): h = 2 > 1.5, no
// cope, Tclear = 15.7 - 2 x 1.0625 = 13.575.
TEST_F(ConnectionDialogsTest, OkSizesCopesAgainstTheGirder) {
    struct Case {
        MemberData beam, girder;
        float below;
        float dt, lt, t;
    };
    const Case cases[] = {
        {ISection({.d = 18.0f, .bf = 7.5f, .tw = 0.355f, .kdet = 1.25f}),
         ISection({.d = 23.9f, .bf = 8.99f, .tw = 0.44f, .kdet = 1.9375f}), 0, 2.0f, 4.375f,
         14.75f},
        {ISection({.d = 15.7f, .bf = 5.5f, .tw = 0.25f, .kdet = 1.0625f}),
         ISection({.d = 21.0f, .bf = 8.24f, .tw = 0.4f, .kdet = 1.5f}), 2, 0, 0, 13.575f},
    };
    for (const Case& c : cases) {
        Begin("US");
        ConnectionTypeCode = kBeamToGirder;
        IsBeamToGirder = -1;
        RBeam = c.beam;
        Girder = c.girder;
        Girder.TopElevation = 120;
        RBeam.TopElevation = 120 - c.below;
        RShearCode = 0;
        Activate();
        ConnectionOptions_ConTypeOK_click();
        EXPECT_FLOAT_EQ(RBeam.DT, c.dt) << c.t;
        EXPECT_FLOAT_EQ(RBeam.LT, c.lt) << c.t;
        EXPECT_EQ(RBeam.TopCope, c.dt > 0 ? -1 : 0) << c.t;
        EXPECT_NEAR(RBeam.Tclear, c.t, 1e-4f);
        EXPECT_FLOAT_EQ(RBeam.EndOffset, 0.5f);
        EXPECT_EQ(RShearType, "Clip Angles");
        EXPECT_EQ(ConnectionDesigned, -1);
    }
}

TEST_F(ConnectionDialogsTest, ActivationOffersWhatTheLoadsAllow) {
    ConnectionOptionsForm& d = ConnectionOptions();
    // An axial force and no moment: no single plate, no seat; the clip
    // angles' outstanding legs are bolted.
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam.p = 20;
    RShearCode = 3;
    Activate();
    EXPECT_FALSE(d.ShearOptions(3).Enabled());
    EXPECT_EQ(d.ShearOptions(3).Value(), 0);
    EXPECT_FALSE(d.ShearOptions(1).Enabled());
    ConnectionOptions_OSLWB_Click(0);
    EXPECT_EQ(ClipAngle.SupportSide, "Bolted");
    // A moment: "No Moment " closed, a moment code 0 becomes flange plates.
    RBeam.p = 0;
    RBeam.M = 100;
    RMomentCode = 0;
    RShearCode = 0;
    Activate();
    EXPECT_FALSE(d.MomentOptions(0).Enabled());
    EXPECT_EQ(RMomentCode, 2);
    EXPECT_NE(d.MomentOptions(2).Value(), 0);
    EXPECT_FALSE(d.ShearOptions(1).Enabled());
}

TEST_F(ConnectionDialogsTest, EndPlateClearsTheShearAndOkStoresNone) {
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam.M = 100;
    RMomentCode = 2;
    RShearCode = 0;
    Activate();
    ConnectionOptionsForm& d = ConnectionOptions();
    ASSERT_TRUE(platform::Click(d.MomentOptions(3)));
    EXPECT_FALSE(d.Shears.Enabled());
    for (int16_t i = 0; i <= 3; ++i)
        EXPECT_EQ(d.ShearOptions(i).Value(), 0);
    ConnectionOptions_ConTypeOK_click();
    EXPECT_EQ(RShearType, "None");
    EXPECT_EQ(RShearCode, -1);
    EXPECT_EQ(RMomentType, "End Plate");
}

TEST_F(ConnectionDialogsTest, CancelKeepsTheCodesOfTheActivation) {
    ConnectionTypeCode = kBeamToColumnFlange;
    RShearCode = 0;
    Activate();
    ASSERT_TRUE(platform::Click(ConnectionOptions().ShearOptions(2)));
    EXPECT_EQ(RShearCode, 2);
    ConnectionOptions_CancelCmd_Click();
    EXPECT_EQ(RShearCode, 0);
}

// Everything the options and a cancelled page wrote goes back: the codes as
// before the activation (which itself rewrote a moment code of 0 and the
// outstanding-leg word), the working beam and records.
TEST_F(ConnectionDialogsTest, CancelLeavesTheWorkingRecordsAsTheyWere) {
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam = ISection({.d = 18, .bf = 7.5f, .tw = 0.355f, .kdet = 1.25f});
    RBeam.M = 100;
    RMomentCode = 0;
    RShearCode = 0;
    RClipAngle.SupportSide = "";
    ClipAngle.AngleName = "kept";
    Beam.Name = "kept";
    const ClipAngleData clip = ClipAngle;
    const MemberData beam = Beam;
    const BoltData bolt = CurrentBolt;
    Activate();
    EXPECT_EQ(RMomentCode, 2);
    ConnectionOptionsForm& d = ConnectionOptions();
    ASSERT_TRUE(platform::Click(d.OSLWB(0)));
    ASSERT_TRUE(platform::Click(d.BeamSideWB(0)));
    ASSERT_TRUE(platform::Click(d.MomentOptions(4)));
    ConnectionOptions_MemberAndAttachmentDetails_Click(0);
    platform::Type(Attachments().BeamData(BeamField::TopToFirstWebBolt), "7");
    Attachments_AtachmentsCancel_Click();
    ConnectionOptions_CancelCmd_Click();
    EXPECT_EQ(RMomentCode, 0);
    EXPECT_EQ(RShearCode, 0);
    EXPECT_TRUE(ClipAngle == clip);
    EXPECT_TRUE(Beam == beam);
    EXPECT_TRUE(CurrentBolt == bolt);
    EXPECT_EQ(RBeam.Lv, 0);
    EXPECT_EQ(BeamPageOpen, 0);
}

TEST_F(ConnectionDialogsTest, OkResetsPlacementsOfTheChangedCarrierOnly) {
    ConnectionTypeCode = kBeamToColumnFlange;
    RShearCode = 0;
    Activate();
    CalloutPlaced.fill(-1);
    WeldSymPlaced.fill(-1);
    ASSERT_TRUE(platform::Click(ConnectionOptions().ShearOptions(2)));
    ConnectionOptions_ConTypeOK_click();
    for (int i = 7; i <= 10; ++i)
        EXPECT_EQ(CalloutPlaced[static_cast<size_t>(i)], 0) << i;
    for (int i = 11; i <= 20; ++i)
        EXPECT_EQ(WeldSymPlaced[static_cast<size_t>(i)], 0) << i;
    EXPECT_EQ(CalloutPlaced[4], -1);
    EXPECT_EQ(WeldSymPlaced[21], -1);
    EXPECT_EQ(RShearType, "End Plate");
}

TEST_F(ConnectionDialogsTest, DialogHasItsFixedSizeAndNoCloseBox) {
    ConnectionOptionsForm& d = ConnectionOptions();
    EXPECT_FLOAT_EQ(d.Width(), 8820);
    EXPECT_FLOAT_EQ(d.Height(), 5010);
    EXPECT_FALSE(d.ControlBox());
    EXPECT_EQ(d.Caption(), "Connection Options");
}

// --- The pages More Details opens ------------------------------------------

// On a column web the page offers the carrier's own family of
// configurations: 6 to 10 for a directly welded beam, 0 to 5 for flange
// plates; a configuration of the other family opens as the family's first.
// The chosen option's handler runs even when it was selected already.
TEST_F(ConnectionDialogsTest, ColumnWebPageSelectsTheSidesConfigurationInItsFamily) {
    struct Case {
        int16_t momentCode, stored, selected;
    };
    const Case cases[] = {{1, 8, 8}, {1, 3, 6}, {2, 4, 4}, {2, 9, 0}};
    for (const Case& c : cases) {
        Begin("US");
        AttachmentsForm& a = Attachments();
        std::vector<int16_t> clicks;
        a.MomContoWebOptions.onClick = [&](int16_t i) { clicks.push_back(i); };
        for (int16_t i = 0; i <= 10; ++i)
            a.MomContoWebOptions(i).SetValue(true);
        ConnectionTypeCode = kBeamToColumnWeb;
        RBeam.M = 100;
        MomentCode = c.momentCode;
        RMomToWeb.Configuration = c.stored;
        clicks.clear();
        ConnectionOptions_MemberAndAttachmentDetails_Click(4);
        const bool direct = c.momentCode == 1;
        for (int16_t i = 0; i <= 10; ++i)
            EXPECT_EQ(a.MomContoWebOptions(i).Value() != 0, i == c.selected)
                << c.stored << " " << i;
        EXPECT_EQ(a.MomContoWebOptions(5).Visible(), !direct);
        EXPECT_EQ(a.MomentToWeb(1).Visible(), direct);
        EXPECT_EQ(a.MomentToWeb(0).Visible(), !direct);
        EXPECT_EQ(MomToWeb.Configuration, c.stored);
        ASSERT_FALSE(clicks.empty());
        EXPECT_EQ(clicks.back(), c.selected);
        EXPECT_EQ(MomentPageOpen, -1);
        EXPECT_EQ(AttachmentMaterialIndex, 8);
        EXPECT_TRUE(a.MomContoWeb.Visible());
    }
}

// The pages' lists and pictures lie on the forms, over the pages: whichever
// page opens, whatever page was open before, only its own show.
TEST_F(ConnectionDialogsTest, OnlyTheOpenPagesListsAndPicturesShow) {
    AttachmentsForm& a = Attachments();
    MoreAttachmentsForm& m = MoreAttachments();
    struct Case {
        const char* page;
        int16_t details, shearCode, momentCode;
        std::vector<platform::Control*> own;
    };
    const Case cases[] = {
        {"clip angles", 3, 0, 0, {&a.ClipAngleList, &a.AttachmentMaterial(0), &a.ElectrodeList(0)}},
        {"flange plates", 4, 0, 2, {&a.AttachmentMaterial(1), &a.ElectrodeList(1)}},
        {"flange tees",
         4,
         0,
         4,
         {&a.TeeList(0), &a.TeeList(1), &a.AttachmentMaterial(7), &a.ElectrodeList(7),
          &a.AttachmentMaterial(9), &a.ElectrodeList(9), &a.TeeBoltLayout(0), &a.TeeBoltLayout(1)}},
        {"moment end plate", 4, 0, 3, {&a.AttachmentMaterial(6), &a.ElectrodeList(6)}},
        {"shear tee", 3, 4, 3, {&m.WebTeeList, &m.AttachmentMaterial(1), &m.ElectrodeList(1)}},
        {"seat",
         3,
         1,
         3,
         {&a.AttachmentMaterial(4), &a.ElectrodeList(4), &a.SeatAngle(0), &a.SeatAngle(1),
          &a.SeatAngle(2), &a.TeeList(2), &a.SeatIcon}},
        {"flange angles",
         4,
         0,
         5,
         {&a.FlangeAngleList, &a.AttachmentMaterial(5), &a.ElectrodeList(5)}},
        {"beam", 0, 0, 5, {&a.BeamSketch}},
    };
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam.M = Beam.M = 100;
    // Welded to the beam: the flange tee page shows its bottom tee too.
    ConnectionOptions().BeamCon(1).SetValue(true);
    for (const Case& c : cases) {
        ShearCode = c.shearCode;
        MomentCode = c.momentCode;
        ConnectionOptions_MemberAndAttachmentDetails_Click(c.details);
        for (platform::Form* form :
             {static_cast<platform::Form*>(&a), static_cast<platform::Form*>(&m)})
            for (platform::Control* control : form->Controls()) {
                if (control->Container() != form) continue;
                if (!dynamic_cast<platform::ComboBox*>(control) &&
                    !dynamic_cast<platform::PictureBox*>(control))
                    continue;
                const bool own = std::find(c.own.begin(), c.own.end(), control) != c.own.end();
                EXPECT_EQ(control->Visible(), own)
                    << c.page << ": " << form->Name() << "." << control->Name() << "("
                    << control->Index() << ")";
            }
        Attachments_AtachmentsCancel_Click();
        MoreAttachments_AtachmentsCancel_Click();
    }
}

// A hollow section column takes no bolted seat: the seat page opens with the
// bolted kinds closed and a bolted kind shown as its welded counterpart.
TEST_F(ConnectionDialogsTest, SeatPageOnAHollowSectionOffersWeldedKindsOnly) {
    struct Case {
        int16_t configuration;
        const char* kind;
        int16_t shown;
    };
    const Case cases[] = {{kBeamToHssColumn, "Bolted Seat", 1},
                          {kBeamToHssColumn, "Bolted Stiffened Seat w/L", 3},
                          {kBeamToHssColumn, "Welded Seat", 1},
                          {kBeamToColumnFlange, "Bolted Stiffened Seat w/PL", 2}};
    for (const Case& c : cases) {
        Begin("US");
        AttachmentsForm& a = Attachments();
        ConnectionTypeCode = c.configuration;
        ShearCode = 1;
        SeatKind = c.kind;
        RSeatKind = c.kind;
        ConnectionOptions_MemberAndAttachmentDetails_Click(3);
        EXPECT_TRUE(a.Seated.Visible());
        EXPECT_EQ(AttachmentMaterialIndex, 4);
        for (int16_t kind : {0, 2, 4})
            EXPECT_EQ(a.SeatOptions(kind).Enabled(), c.configuration != -1) << c.kind;
        Attachments_Form_Activate();
        EXPECT_NE(a.SeatOptions(c.shown).Value(), 0) << c.kind;
    }
}

} // namespace
