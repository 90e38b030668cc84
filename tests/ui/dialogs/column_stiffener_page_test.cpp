// The column stiffener and web reinforcement page: what a fill shows and a
// store keeps, the near-top distances, the web shear override, the layout,
// Cancel and the OK button's refusal.
#include "page_fixture.h"

#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"

#include <string>

namespace {

// Fixture for the column stiffener page. The records, flags and units are globals, so a test sets
// them first, opens the page, acts on its boxes, and then reads the globals back. The session
// starts in US units; a test that needs metric or another design mode calls Begin again or sets
// the global itself.
class ColumnStiffenerPageTest : public dialog_test::PageTest {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        Begin("US");
    }
    static MoreAttachmentsForm& M() { return MoreAttachments(); }
    // ColumnInOut(0) fills the boxes from the records and ColumnInOut(1) stores the boxes back
    // into them. The records must therefore be set before this call, because later changes to them
    // are not on the page until it is filled again.
    static void OpenPage() {
        LayOutPage(M(), M().DblPlateandStiffeners, StiffenerPageOpen);
        ColumnInOut(0);
        M().Show();
    }
    // Two beams with sections on a column, plates in the records.
    static void TwoBeams() {
        RBeam.Name = "W18X50";
        LBeam.Name = "W16X26";
        DoublerPlate.Material = "A572-50";
        DoublerPlate.Fy = 50;
        DoublerPlate.Fu = 65;
        DoublerPlate.PlateCount = 2;
        DoublerPlate.Width = 12.5f;
        // Left and right lengths start equal, and Thickness2 equals Thickness for a count of 2,
        // because the store forces both. Unequal values here would make an unedited round trip
        // change the record.
        DoublerPlate.LengthRight = DoublerPlate.LengthLeft = 20.25f;
        DoublerPlate.Thickness = DoublerPlate.Thickness2 = 0.375f;
        DoublerPlate.FlangeWeld = 0.3125f;
        DoublerPlate.WebWeld = 0.25f;
        // Assigned empty first, so that a field not set below holds its default and nothing left
        // over from earlier use of the global.
        ColumnStiffeners = {};
        ColumnStiffeners.Material = "A572-50";
        ColumnStiffeners.Fy = 50;
        ColumnStiffeners.Fu = 65;
        ColumnStiffeners.LengthKind = "H";
        ColumnStiffeners.Thickness = 0.5f;
        ColumnStiffeners.Width = 6.5f;
        ColumnStiffeners.Length = 7.25f;
        ColumnStiffeners.WebWeld = 0.25f;
        ColumnStiffeners.FlangeWeld = 0.375f;
    }
};

// Fills and stores without touching a box, then compares whole records, so a field that loses its
// value on the way through the text boxes shows up here.
TEST_F(ColumnStiffenerPageTest, UneditedFillAndStoreKeepTheRecordsAndFlags) {
    struct Case {
        const char* units;
        const char* mode;
        int16_t nearTop;
        int16_t override;
    };
    // The four rows pair both unit systems with both modes, and also run through the four
    // combinations of the two flags, where -1 is on and 0 is off.
    for (const Case& c : {Case{"US", "Design", 0, 0}, Case{"US", "Check", -1, -1},
                          Case{"Metric", "Check", 0, -1}, Case{"Metric", "Design", -1, 0}}) {
        SCOPED_TRACE(std::string(c.units) + " " + c.mode);
        Begin(c.units, c.mode);
        TwoBeams();
        const float scale = Units == "Metric" ? 25.4f : 1.0f;
        DoublerPlate.Width *= scale;
        // The US weld box counts sixteenths, so 0.375 in. stands there as 6. The metric box takes
        // millimetres, so the record gets a plain 8.
        ColumnStiffeners.FlangeWeld = Units == "Metric" ? 8.0f : 0.375f;
        BeamNearTopOfColumn = c.nearTop;
        UseExtendedDoublerPlate = -1;
        RTopOfColumnDistance = 4.5f;
        LTopOfColumnDistance = 6.5f;
        OverrideColumnWebShear = c.override;
        ColumnWebShear = 312.5f;
        // Copied before the page opens, so the comparison catches a change made by the fill as
        // well as one made by the store.
        const DoublerPlateData doubler = DoublerPlate;
        const StiffenerData stiffeners = ColumnStiffeners;
        OpenPage();
        ColumnInOut(1);
        EXPECT_EQ(DoublerPlate, doubler);
        EXPECT_EQ(ColumnStiffeners, stiffeners);
        EXPECT_EQ(BeamNearTopOfColumn, c.nearTop);
        EXPECT_EQ(UseExtendedDoublerPlate, -1);
        EXPECT_EQ(OverrideColumnWebShear, c.override);
        EXPECT_FLOAT_EQ(ColumnWebShear, 312.5f);
        EXPECT_FLOAT_EQ(RTopOfColumnDistance, 4.5f);
        EXPECT_FLOAT_EQ(LTopOfColumnDistance, 6.5f);
        // The plate count and the stiffener weld can be edited in Check mode but not in Design
        // mode. The web shear box below is open in both, whether the override flag is on or off.
        EXPECT_EQ(M().DBlPlProp(DoublerPlateField::PlateCount).Enabled(),
                  std::string(c.mode) == "Check");
        EXPECT_EQ(M().StiffProp(StiffenerField::FlangeWeld).Enabled(),
                  std::string(c.mode) == "Check");
        EXPECT_TRUE(M().DBlPlProp(DoublerPlateField::ColumnWebShear).Enabled());
    }
}

// The store's normalisations: one vertical dimension for both beams, the
// second plate's thickness from the count, a length code of F or H, and the
// typed weld sizes in sixteenths.
TEST_F(ColumnStiffenerPageTest, StoreNormalisesThePlates) {
    TwoBeams();
    DesignMode = "Check";
    // The left length differs from the right one's 20.25 on purpose: the store has to overwrite
    // the 3 with the right value.
    DoublerPlate.LengthLeft = 3;
    // A code that is neither F nor H. The fill selects option 0 for it, and the store then writes
    // that option back as "F".
    ColumnStiffeners.LengthKind = "x";
    OpenPage();
    EXPECT_NE(M().StiffLength(0).Value(), 0);
    ColumnInOut(1);
    EXPECT_FLOAT_EQ(DoublerPlate.LengthLeft, 20.25f);
    EXPECT_EQ(ColumnStiffeners.LengthKind, "F");

    struct Case {
        const char* plates;
        float second;
    };
    // The second plate has a thickness when the count is above 1, so 1.5 and 2.5 give 0.375 just
    // as 2 does, while 1 gives 0.
    for (const Case& c :
         {Case{"2", 0.375f}, Case{"1", 0}, Case{"2.5", 0.375f}, Case{"1.5", 0.375f}}) {
        SCOPED_TRACE(c.plates);
        M().DBlPlProp(DoublerPlateField::PlateCount).SetText(c.plates);
        M().DBlPlProp(DoublerPlateField::Thickness).SetText("0.375");
        // Typed in sixteenths: 5 / 16 = 0.3125 in. in the record.
        M().DBlPlProp(DoublerPlateField::WebWeld).SetText("5");
        ColumnInOut(1);
        EXPECT_FLOAT_EQ(DoublerPlate.Thickness2, c.second);
        EXPECT_FLOAT_EQ(DoublerPlate.WebWeld, 0.3125f);
    }
}

TEST_F(ColumnStiffenerPageTest, NearTopDistancesFollowTheBeams) {
    RBeam.Name = "W18X50";
    // A side without a beam has its distance box disabled and blank, although its record still
    // holds 7. The blank must not be written back over that record.
    LBeam.Name = "None";
    BeamNearTopOfColumn = -1;
    LTopOfColumnDistance = 7;
    RTopOfColumnDistance = 3;
    OpenPage();
    EXPECT_FALSE(M().TOCDistance(TopOfColumnField::LeftBeam).Enabled());
    EXPECT_EQ(M().TOCDistance(TopOfColumnField::LeftBeam).Text(), "");
    EXPECT_TRUE(M().TOCDistance(TopOfColumnField::RightBeam).Enabled());
    EXPECT_EQ(M().TOCDistance(TopOfColumnField::RightBeam).Text(), "3");
    // Showing the distances rewrote neither.
    EXPECT_FLOAT_EQ(LTopOfColumnDistance, 7);

    // The left beam 2 in. higher than the right: 6 below the top for the left
    // beam is 8 for the right one.
    LBeam.Name = "W16X26";
    // With the left beam at 100 and 6 below the top, the column top is at 106, which is 8 above
    // the right beam at 98. Typing 10 on the right puts the top at 108, so the left distance
    // becomes 8.
    LBeam.TopLevel = 100;
    RBeam.TopLevel = 98;
    OpenPage();
    ASSERT_TRUE(platform::Type(M().TOCDistance(TopOfColumnField::LeftBeam), "6"));
    // The typed side's record is up to date before the focus moves. The other side's box and
    // record are read after the focus has reached that box.
    EXPECT_FLOAT_EQ(LTopOfColumnDistance, 6);
    ASSERT_TRUE(platform::Focus(M().TOCDistance(TopOfColumnField::RightBeam)));
    EXPECT_EQ(M().TOCDistance(TopOfColumnField::RightBeam).Text(), "8");
    EXPECT_FLOAT_EQ(RTopOfColumnDistance, 8);
    ASSERT_TRUE(platform::Type(M().TOCDistance(TopOfColumnField::RightBeam), "10"));
    ASSERT_TRUE(platform::Focus(M().TOCDistance(TopOfColumnField::LeftBeam)));
    EXPECT_EQ(M().TOCDistance(TopOfColumnField::LeftBeam).Text(), "8");
}

TEST_F(ColumnStiffenerPageTest, NearTopCheckBoxClearsTheBeamsWeldSymbolsEachTime) {
    RBeam.Name = "W18X50";
    OpenPage();
    EXPECT_FALSE(M().TOCDistance(TopOfColumnField::RightBeam).Enabled());
    // Two turns, so that clearing the symbols just the first time the box is clicked would fail.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        // Marks all placements as set, so that a cleared entry stands out as 0. The checks below
        // look at both ends: 21 and 40 are cleared, while their neighbours 20 and 41 keep -1.
        WeldSymPlaced.fill(-1);
        ASSERT_TRUE(platform::Click(M().BeamPositionAndExtDblPL(0)));
        EXPECT_EQ(BeamNearTopOfColumn, -1);
        EXPECT_TRUE(M().TOCDistance(TopOfColumnField::RightBeam).Enabled());
        EXPECT_EQ(WeldSymPlaced[20], -1);
        EXPECT_EQ(WeldSymPlaced[21], 0);
        EXPECT_EQ(WeldSymPlaced[40], 0);
        EXPECT_EQ(WeldSymPlaced[41], -1);
        // Marked again, because unchecking the box has to clear the symbols too, not just checking
        // it.
        WeldSymPlaced.fill(-1);
        ASSERT_TRUE(platform::Click(M().BeamPositionAndExtDblPL(0)));
        EXPECT_EQ(BeamNearTopOfColumn, 0);
        EXPECT_FALSE(M().TOCDistance(TopOfColumnField::RightBeam).Enabled());
        EXPECT_EQ(WeldSymPlaced[30], 0);
    }
    // The extended doubler box opened cleared, as the flag was.
    ASSERT_TRUE(platform::Click(M().BeamPositionAndExtDblPL(1)));
    EXPECT_EQ(UseExtendedDoublerPlate, -1);
}

TEST_F(ColumnStiffenerPageTest, WebShearOverrideIsPositiveAndInTheSessionsForceUnit) {
    ColumnWebShear = 120;
    OpenPage();
    EXPECT_EQ(M().WebShearLabel(1).Caption(), "kips");
    ASSERT_TRUE(platform::Click(M().Overridewebshear));
    ASSERT_TRUE(platform::Type(M().DBlPlProp(DoublerPlateField::ColumnWebShear), "-250"));
    // Moving the focus away is what turns the typed -250 into 250. It goes to the check box
    // without clicking it, so the override stays on for the store.
    ASSERT_TRUE(platform::Focus(M().Overridewebshear));
    EXPECT_EQ(M().DBlPlProp(DoublerPlateField::ColumnWebShear).Text(), "250");
    ColumnInOut(1);
    EXPECT_EQ(OverrideColumnWebShear, -1);
    EXPECT_FLOAT_EQ(ColumnWebShear, 250);

    Begin("Metric");
    OpenPage();
    EXPECT_EQ(M().WebShearLabel(1).Caption(), "N");
}

TEST_F(ColumnStiffenerPageTest, PageSizesItsForm) {
    RBeam.M = 1000;
    ConnectionTypeCode = kBeamToColumnFlange;
    // The click below shows the form modally, and this queued handler stands in for the user. It
    // does nothing, so the form keeps the size the page gave it and StiffenerPageOpen stays -1,
    // which OK or Cancel would have set to 0.
    platform::Headless().QueueModal("MoreAttachments", [](platform::Form&) {});
    ConnectionOptions_MemberAndAttachmentDetails_Click(1);
    EXPECT_FLOAT_EQ(M().Width(), 8715);
    EXPECT_FLOAT_EQ(M().Height(), 6975);
    EXPECT_FLOAT_EQ(M().AttachmentsOK.Top(), 6125);
    EXPECT_FLOAT_EQ(M().AtachmentsCancel.Top(), 6125);
    EXPECT_EQ(StiffenerPageOpen, -1);
    EXPECT_EQ(M().TOCDistance(TopOfColumnField::LeftBeam).ToolTipText(),
              "This is used only when the beam is near the top of the column.");
    EXPECT_EQ(M().BeamPositionAndExtDblPL(1).ToolTipText(),
              "If this is checked the doubler plate(s) extend beyond the stiffeners.");
    EXPECT_EQ(M().DblPlLabel(DoublerPlateField::FlangeWeld).Caption(),
              "Flange Weld Size (1/16 in.):");
}

// What the page's handlers wrote as the user clicked and typed goes back on
// Cancel, with the weld symbol placements the check box cleared.
TEST_F(ColumnStiffenerPageTest, CancelRestoresTheFlagsAndDistances) {
    TwoBeams();
    UseExtendedDoublerPlate = -1;
    LTopOfColumnDistance = 2;
    RTopOfColumnDistance = 2;
    // Entry 25 lies among the placements that the near-top check box clears, so it reads -1 at the
    // end only if Cancel puts it back.
    WeldSymPlaced[25] = -1;
    OpenPage();
    // This click has to come before the typing, since the distance boxes are disabled while the
    // near-top flag is off.
    ASSERT_TRUE(platform::Click(M().BeamPositionAndExtDblPL(0)));
    ASSERT_TRUE(platform::Click(M().BeamPositionAndExtDblPL(1)));
    ASSERT_TRUE(platform::Type(M().TOCDistance(TopOfColumnField::RightBeam), "9"));
    ASSERT_TRUE(platform::Focus(M().TOCDistance(TopOfColumnField::LeftBeam)));
    ASSERT_TRUE(platform::Click(M().AtachmentsCancel));
    EXPECT_EQ(BeamNearTopOfColumn, 0);
    EXPECT_EQ(UseExtendedDoublerPlate, -1);
    EXPECT_FLOAT_EQ(LTopOfColumnDistance, 2);
    EXPECT_FLOAT_EQ(RTopOfColumnDistance, 2);
    EXPECT_EQ(WeldSymPlaced[25], -1);
    EXPECT_EQ(StiffenerPageOpen, 0);
}

TEST_F(ColumnStiffenerPageTest, OkButtonRefusesWhatCannotBeStored) {
    TwoBeams();
    DesignMode = "Check";
    struct Case {
        // An index into the stiffener boxes when the next member is true, and into the doubler
        // plate boxes otherwise.
        int16_t box;
        bool stiffener;
        const char* text;
        const char* label;
    };
    // A count may not exceed 2 or be negative, and neither a thickness nor a weld size may be
    // negative. The message has to quote the label of the box at fault.
    for (const Case& c :
         {Case{DoublerPlateField::PlateCount, false, "3", "Number of Plates:"},
          Case{DoublerPlateField::PlateCount, false, "-1", "Number of Plates:"},
          Case{DoublerPlateField::Thickness, false, "-0.5", "Thickness (in.):"},
          Case{StiffenerField::FlangeWeld, true, "-3", "Flange Weld Size (1/16 in.):"}}) {
        SCOPED_TRACE(c.text);
        prompts_.Clear();
        // Opening again refills the boxes from the records, which removes the refused text of the
        // previous row. Otherwise that row's box could be refused again in place of this one.
        OpenPage();
        (c.stiffener ? M().StiffProp(c.box) : M().DBlPlProp(c.box)).SetText(c.text);
        // Taken after the text is set, because SetText changes the box and not the record.
        // Equality afterwards shows that a refused OK stored nothing of the doubler plate.
        const DoublerPlateData doubler = DoublerPlate;
        ASSERT_TRUE(platform::Click(M().AttachmentsOK));
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_NE(prompts_.Messages()[0].find(std::string("\"") + c.label + "\""),
                  std::string::npos)
            << prompts_.Messages()[0];
        EXPECT_TRUE(M().Visible());
        EXPECT_EQ(StiffenerPageOpen, -1);
        EXPECT_EQ(DoublerPlate, doubler);
    }
    // Unreadable text reads 0 and is stored.
    OpenPage();
    // "two" reads as 0, which is an accepted count, so no message appears. As the count is not
    // above 1, the second plate's thickness becomes 0 as well.
    M().DBlPlProp(DoublerPlateField::PlateCount).SetText("two");
    prompts_.Clear();
    ASSERT_TRUE(platform::Click(M().AttachmentsOK));
    EXPECT_TRUE(prompts_.Messages().empty());
    EXPECT_FLOAT_EQ(DoublerPlate.PlateCount, 0);
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness2, 0);
    EXPECT_EQ(StiffenerPageOpen, 0);
}

TEST_F(ColumnStiffenerPageTest, MaterialComesFromTheListOrStays) {
    TwoBeams();
    ColumnStiffeners.Material = "";
    DoublerPlate.Material = "";
    DoublerPlate.Fy = 0;
    OpenPage();
    // Neither had one: the default, with its strengths, on the list.
    EXPECT_EQ(M().AttachmentMaterial(0).Text(), "A36");
    // One list serves both the doubler plate and the stiffeners: the choice writes its name and
    // strengths to both records and becomes CurrentMaterial.
    ASSERT_TRUE(platform::Choose(M().AttachmentMaterial(0), "A992"));
    ColumnInOut(1);
    EXPECT_EQ(DoublerPlate.Material, "A992");
    EXPECT_FLOAT_EQ(DoublerPlate.Fy, 50);
    EXPECT_EQ(ColumnStiffeners.Material, "A992");
    EXPECT_FLOAT_EQ(ColumnStiffeners.Fu, 65);
    EXPECT_EQ(CurrentMaterial, "A992");

    // With no list entry selected, the store keeps a material that the record already names.
    M().AttachmentMaterial(0).SetListIndex(-1);
    DoublerPlate.Material = "A572-50";
    ColumnInOut(1);
    EXPECT_EQ(DoublerPlate.Material, "A572-50");
    EXPECT_FLOAT_EQ(DoublerPlate.Fy, 50);

    // Nothing chosen and nothing in the records: the default, with strengths.
    DoublerPlate.Material = ColumnStiffeners.Material = "";
    // The strengths are zeroed too, so the 36 read below must come from the default material and
    // not from an earlier store.
    DoublerPlate.Fy = ColumnStiffeners.Fy = 0;
    ColumnInOut(1);
    EXPECT_EQ(DoublerPlate.Material, "A36");
    EXPECT_FLOAT_EQ(DoublerPlate.Fy, 36);
    EXPECT_FLOAT_EQ(ColumnStiffeners.Fy, 36);
}

} // namespace

namespace {

// The unit words of the three moment pages turn metric with the session's
// units.
TEST_F(ColumnStiffenerPageTest, PageCaptionsFollowTheUnits) {
    struct Case {
        // Held as a pointer, so the same label is read before and after the change of units.
        // Captions are compared exactly, including the space in "(mm )".
        platform::Label* label;
        const char* us;
        const char* metric;
    };
    AttachmentsForm& a = Attachments();
    const Case cases[] = {
        {&M().DblPlLabel(DoublerPlateField::Width),
         "Horizontal Dimension (in.):", "Horizontal Dimension (mm ):"},
        {&M().StiffLabel(StiffenerField::WebWeld),
         "Web Weld Size (1/16 in.):", "Web Weld Size (mm ):"},
        {&M().TOCLabel(0), "Top of Beam-to-Top of Column Distance (in.) :",
         "Top of Beam-to-Top of Column Distance (mm ):"},
        {&a.FlangePlateLabel(FlangePlateField::TopBeamWeld),
         "Plate to Beam Flange Weld Size (1/16 in.):", "Plate to Beam Flange Weld Size (mm ):"},
        {&a.CutOutPLLabel(DiaphragmField::C), "c (in.) = ", "c (mm ):"},
        {&a.EndPlateMomentLabel(MomentEndPlateField::FlangeToFirstBolt),
         "Distance to First Bolt from Beam Flange Face (in.):",
         "Distance to First Bolt from Beam Flange Face (mm ):"},
        {&a.EndPlateMomentLabel(MomentEndPlateField::WebWeldNearFlange),
         "Size (1/16 in.):", "Size (mm ):"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.label->Caption(), c.us);
    // Setting Units is followed by Conversions(), which brings the captions of both forms into
    // line without opening a page again.
    Units = "Metric";
    Conversions();
    for (const Case& c : cases)
        EXPECT_EQ(c.label->Caption(), c.metric);
}

} // namespace
