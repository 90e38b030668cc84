// The "Column Splice Types" frame of the connection options and the splice
// page's OK: what each choice shows, what OK, "Details" and Cancel store and
// design, and the boxes the page refuses.
#include "column_splice_fixture.h"

#include "platform/forms/driver.h"
#include "records/main_window_globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/connection_options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dialog_test;
using F = ColumnSpliceField;

class ColumnSpliceTypesTest : public ColumnSpliceFixture {
  protected:
    /// The options dialog activated for the splice, as the main window's
    /// button shows it.
    void Activate() {
        ConnectionOptionsPending = -1;
        ConnectionOptions().Load();
        ConnectionOptions_Form_Activate();
    }
    static platform::OptionButton& Type(int16_t i) { return ConnectionOptions().BasicTypes(i); }
    static platform::CommandButton& Command(int16_t i) {
        return ConnectionOptions().ColDetCommand(i);
    }
};

TEST_F(ColumnSpliceTypesTest, DirectWeldingNeedsColumnsOfOneNominalDepth) {
    BeginSplice(kW14X90, kW12X65);
    Activate();
    ASSERT_TRUE(Type(0).Value());
    ASSERT_TRUE(platform::Click(Type(2)));
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].prompt,
              "For directly welded splices the nominal depth of top and bottom columns must be "
              "the same.");
    EXPECT_EQ(prompts_.Shown()[0].title, "KestrumWin");
    // The frame stays as it was, but the option clicked stays selected, and
    // OK stores that type.
    EXPECT_EQ(ConnectionOptions().SecondaryOptions.Caption(), "Flange Plates");
    EXPECT_TRUE(Type(2).Value());
    ASSERT_TRUE(platform::Click(Command(0)));
    EXPECT_EQ(ColSplice.SpliceType, "Directly Welded");
    EXPECT_EQ(designs, 1);
    // Columns of one nominal depth are accepted.
    prompts_.Clear();
    BeginSplice(kW14X90, kW14X145);
    Activate();
    ASSERT_TRUE(platform::Click(Type(2)));
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(ConnectionOptions().SecondaryOptions.Caption(), "Web Splice Channels");
}

// The captions by type, and the channels' pair only for channels.
TEST_F(ColumnSpliceTypesTest, EachTypeShowsItsOwnChoices) {
    BeginSplice(kW14X90, kW14X145);
    Activate();
    ConnectionOptionsForm& d = ConnectionOptions();
    auto& c = d.FlangePlatesBoltedorWelded;
    struct Case {
        int16_t index;
        const char* caption;
        bool frameEnabled, channelsShown, columnsEnabled;
    };
    for (const Case& k :
         {Case{2, "Web Splice Channels", true, true, true},
          Case{0, "Flange Plates", true, false, true}, Case{1, "Butt Plate", false, false, false},
          Case{3, "Flange And Web Plates", true, false, true}}) {
        ConnectionOptions_BasicTypes_Click(k.index);
        EXPECT_EQ(d.SecondaryOptions.Caption(), k.caption);
        EXPECT_EQ(d.SecondaryOptions.Enabled(), k.frameEnabled) << k.caption;
        EXPECT_EQ(c(4).Visible(), k.channelsShown) << k.caption;
        EXPECT_EQ(c(5).Visible(), k.channelsShown) << k.caption;
        for (int16_t i = 0; i <= 3; ++i)
            EXPECT_EQ(c(i).Enabled(), k.columnsEnabled) << k.caption << i;
    }
    // Flange and web plates stay: permanent.
    EXPECT_FALSE(c(4).Value());
    EXPECT_TRUE(c(5).Value());
    EXPECT_EQ(Command(2).ToolTipText(), "You could skip 'Details' and see what you get.");
    EXPECT_EQ(Type(3).Caption(), "Flange and Web Plates");
}

TEST_F(ColumnSpliceTypesTest, EachPairIsAChoiceOfOne) {
    BeginSplice(kW14X90, kW14X145);
    // Both channel boxes left checked while hidden by an earlier splice: a
    // temporary record opens with only "Temporary" checked, and reads back
    // as temporary.
    ConnectionOptions().Load();
    for (int16_t i : {4, 5}) {
        Join(i).SetVisible(false);
        Join(i).SetValue(true);
    }
    ColSplice.ChannelUse = "Temporary";
    Activate();
    EXPECT_TRUE(Join(4).Value());
    EXPECT_FALSE(Join(5).Value());
    Fill();
    ReadBack();
    EXPECT_EQ(ColSplice.ChannelUse, "Temporary");
    ASSERT_TRUE(platform::Click(Type(2)));
    auto& c = ConnectionOptions().FlangePlatesBoltedorWelded;
    for (int16_t i : {1, 3, 5}) {
        ASSERT_TRUE(platform::Click(c(i)));
        EXPECT_TRUE(c(i).Value()) << i;
        EXPECT_FALSE(c(static_cast<int16_t>(i - 1)).Value()) << i;
        ASSERT_TRUE(platform::Click(c(static_cast<int16_t>(i - 1))));
        EXPECT_FALSE(c(i).Value()) << i;
    }
}

// A new type forgets where the drawing's annotations were placed and
// dragged; choosing it again does not.
TEST_F(ColumnSpliceTypesTest, ANewTypeClearsThePlacementsOnce) {
    BeginSplice(kW14X90, kW14X145);
    Activate();
    auto place = [] {
        CalloutPlaced[7] = WeldSymPlaced[100] = -1;
        CalloutDragX[3][7] = CalloutDragY[1][7] = 2;
        WeldSymDragX[4][100] = WeldSymDragY[1][100] = 3;
        CalloutPlaced[0] = -1;
    };
    ConnectionOptions_BasicTypes_Click(0);
    place();
    ASSERT_TRUE(platform::Click(Type(3)));
    EXPECT_EQ(CalloutPlaced[7], 0);
    EXPECT_EQ(WeldSymPlaced[100], 0);
    EXPECT_EQ(CalloutDragX[3][7], 0);
    EXPECT_EQ(CalloutDragY[1][7], 0);
    EXPECT_EQ(WeldSymDragX[4][100], 0);
    EXPECT_EQ(WeldSymDragY[1][100], 0);
    EXPECT_EQ(CalloutPlaced[0], -1); // id 0 is not the splice's
    place();
    ConnectionOptions_BasicTypes_Click(3);
    EXPECT_EQ(CalloutPlaced[7], -1);
    EXPECT_EQ(CalloutDragX[3][7], 2);
}

// OK stores the frame's choice and designs; "Details" opens the page and,
// once it closes, fills and reads it back and designs; Cancel stores
// nothing and designs nothing.
TEST_F(ColumnSpliceTypesTest, OkDetailsAndCancel) {
    BeginSplice(kW14X90, kW14X145);
    Activate();
    ASSERT_TRUE(platform::Click(Type(3)));
    ASSERT_TRUE(platform::Click(Join(1)));
    const ColSpliceData before = ColSplice;
    ASSERT_TRUE(platform::Click(Command(1)));
    EXPECT_EQ(ColSplice, before);
    EXPECT_EQ(designs, 0);
    EXPECT_FALSE(ConnectionOptions().ColumnSpliceDetailsFrame.Visible());

    Activate();
    ASSERT_TRUE(platform::Click(Type(3)));
    ASSERT_TRUE(platform::Click(Join(1)));
    ASSERT_TRUE(platform::Click(Command(0)));
    EXPECT_EQ(ColSplice.SpliceType, "Flange And Web Plates");
    EXPECT_EQ(ColSplice.UpperBoltedWelded, "Welded");
    EXPECT_EQ(ColSplice.ChannelUse, "Permenant");
    EXPECT_EQ(designs, 1);
    EXPECT_EQ(ConnectionDesigned, -1);
    EXPECT_FALSE(Attachments().ColumnSpliceFrame.Visible());

    // "Details": the page's own OK stores and designs, then the frame runs
    // the binder with 0 and 1 and designs once more.
    Activate();
    int16_t rowsSeen = 0;
    platform::Headless().QueueModal("Attachments", [&](platform::Form&) {
        rowsSeen = static_cast<int16_t>(Attachments().ColumnSpliceFrame.Visible());
        ASSERT_TRUE(platform::Type(Box(F::RowsLowerFlange), "5"));
        ASSERT_TRUE(platform::Click(Attachments().AttachmentsOK));
    });
    ASSERT_TRUE(platform::Click(Command(2)));
    EXPECT_EQ(rowsSeen, 1);
    EXPECT_EQ(ColSplice.BoltRowsLCFl, 5);
    EXPECT_EQ(designs, 3);
    // A page cancelled stores nothing typed into it.
    Activate();
    platform::Headless().QueueModal("Attachments", [&](platform::Form&) {
        ASSERT_TRUE(platform::Type(Box(F::RowsLowerFlange), "7"));
        ASSERT_TRUE(platform::Click(Attachments().AtachmentsCancel));
    });
    ASSERT_TRUE(platform::Click(Command(2)));
    EXPECT_EQ(ColSplice.BoltRowsLCFl, 5);
}

// The page's OK refuses a negative size in an enabled box, naming it, and
// the page stays open; a disabled box is not the user's to mend.
TEST_F(ColumnSpliceTypesTest, ThePageRefusesANegativeSize) {
    BeginSplice(kW14X90, kW14X145);
    Activate();
    // The frame's caption, whose unit words follow the units, and the row
    // and column of the box.
    struct Case {
        int16_t box;
        const char* frame;
        const char* rest;
    };
    for (const Case& c :
         {Case{F::FlangeWidth, "Splice Plate Dimensions (in.)", " Flange Width:\""},
          Case{F::FlangeThickness, "Splice Plate Dimensions (in.)", " Flange Thickness:\""},
          Case{F::GageUpperFlange, "Bolt Gage (in.)", " Upper Col. Flange:\""},
          Case{F::FillerLengthUpperFlange, "Filler Dimensions (in.)",
               " Upper Col. Flange Length\""}}) {
        prompts_.Clear();
        const int before = designs;
        platform::Headless().QueueModal("Attachments", [&](platform::Form&) {
            Box(c.box).SetText("-1");
            ASSERT_TRUE(platform::Click(Attachments().AttachmentsOK));
            EXPECT_TRUE(Attachments().Visible()) << c.rest;
            Box(c.box).SetText("1");
            ASSERT_TRUE(platform::Click(Attachments().AttachmentsOK));
        });
        ASSERT_TRUE(platform::Click(Command(2)));
        ASSERT_FALSE(prompts_.Shown().empty()) << c.rest;
        const std::string& message = prompts_.Shown()[0].prompt;
        EXPECT_EQ(message.rfind(std::string("The value in \"") + c.frame, 0), 0u) << message;
        EXPECT_NE(message.find(std::string(c.rest) + " cannot be used. Please correct it."),
                  std::string::npos)
            << message;
        EXPECT_EQ(designs, before + 2);
        Activate();
    }
    // The web boxes of a flange plate splice are closed: not refused.
    EXPECT_FALSE(Box(F::WebWidth).Enabled());
    Box(F::WebWidth).SetText("-1");
    EXPECT_EQ(ColumnSplicePageRefusal(), "");
}

} // namespace
