#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "platform/shell/globals_reset.h"
#include "windows/kestrum_win.h"

#include "platform/forms/form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stand-ins for the detail dialogs: a few labels of the kinds their pages carry.
struct AttachmentsForm : platform::Form {
    AttachmentsForm() : Form("Attachments") {
        ClipWeld.SetCaption("Weld Size (1/16 in.):");
        FilletSize.SetCaption("Size (1/16 in.):");
        WeldNote.SetCaption("Weld Size");
        PlateLength.SetCaption("Plate Length (in.)");
        PlateLength.Move(1000, 200, 600, 500);
        UnitWord.SetCaption("in.");
        UnitWordX.SetCaption("in.X");
        Sketch.SetCaption("Bolts (in.)");
        Box.SetText("(in.)");
    }
    platform::Label ClipWeld{this, "ClipWeld"};
    platform::Label FilletSize{this, "FilletSize"};
    platform::Label WeldNote{this, "WeldNote"};
    platform::Label PlateLength{this, "PlateLength"};
    platform::Label UnitWord{this, "UnitWord"};
    platform::Label UnitWordX{this, "UnitWordX"};
    platform::Frame Sketch{this, "Sketch"};
    platform::TextBox Box{this, "Box"};
};

struct MoreAttachmentsForm : platform::Form {
    MoreAttachmentsForm() : Form("MoreAttachments") {
        UnitWord.SetCaption("in. ");
        UnitWordX.SetCaption("in. X");
    }
    platform::Label UnitWord{this, "UnitWord"};
    platform::Label UnitWordX{this, "UnitWordX"};
};

struct UtilitiesForm : platform::Form {
    UtilitiesForm() : Form("Utilities") {
        Depth.SetCaption("d (in.)");
        Area.SetCaption("Area (in^2)");
        Sx.SetCaption("Sx (in^3)");
        Sx.Move(3000, 100, 800, 300);
    }
    platform::Label Depth{this, "Depth"};
    platform::Label Area{this, "Area"};
    platform::Label Sx{this, "Sx"};
};

struct SeismicForm : platform::Form {
    SeismicForm() : Form("SeismicDesign2005") {}
    platform::Frame LengthofBeams{this, "LengthofBeams"};
    platform::ControlArray<platform::Label> Label2{this, "Label2", {0, 1, 2}};
};

class Captions : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetAllGlobals();
        Spec = "LRFD";
        AiscEdition = "AISC13";
        KestrumWinForm& main = KestrumWin();
        main.BeamLabels(0).SetCaption("End Offset (in.) =");
        main.BeamLabels(3).SetCaption("Dist. from TOB to First Bolt in Web (in.) =");
        main.BeamLabels(4).SetCaption("Gage on Flange");
    }
    void Switch(const char* units) {
        Units = units;
        Conversions();
    }
};

TEST_F(Captions, AttachmentCaptionsGoToMetricAndBack) {
    AttachmentsForm a;
    Switch("US");
    EXPECT_EQ(a.ClipWeld.Caption(), "Weld Size (1/16 in.)"); // US drops the colon
    EXPECT_EQ(a.PlateLength.Caption(), "Plate Length (in.):");
    EXPECT_EQ(a.UnitWord.Caption(), "in.");

    Switch("Metric");
    EXPECT_EQ(a.ClipWeld.Caption(), "Weld Size (mm ):");
    EXPECT_EQ(a.FilletSize.Caption(), "Size (mm ):");
    EXPECT_EQ(a.PlateLength.Caption(), "Plate Length (mm ):");
    EXPECT_EQ(a.UnitWord.Caption(), "mm ");
    EXPECT_EQ(a.UnitWordX.Caption(), "mm X");
    EXPECT_EQ(a.Sketch.Caption(), "Bolts (mm ):");
    EXPECT_EQ(a.Box.Text(), "(in.)"); // text boxes have no caption to rewrite

    Switch("Metric"); // idempotent for one unit system
    EXPECT_EQ(a.PlateLength.Caption(), "Plate Length (mm ):");
    EXPECT_EQ(a.UnitWord.Caption(), "mm ");

    Switch("US");
    EXPECT_EQ(a.ClipWeld.Caption(), "Weld Size (1/16 in.)");
    // A weld box captioned otherwise still takes sixteenths back in US units,
    // and says so, while a length box says inches.
    EXPECT_EQ(a.FilletSize.Caption(), "Size (1/16 in.):");
    EXPECT_EQ(a.PlateLength.Caption(), "Plate Length (in.):");
    EXPECT_EQ(a.UnitWord.Caption(), "in.");
    EXPECT_EQ(a.UnitWordX.Caption(), "in.X");
    // A weld caption without a bracket has no unit to replace: it stays whole.
    EXPECT_EQ(a.WeldNote.Caption(), "Weld Size");
}

TEST_F(Captions, RewrittenCaptionKeepsTheRightEdge) {
    AttachmentsForm a;
    Switch("Metric");
    EXPECT_FLOAT_EQ(a.PlateLength.Left() + a.PlateLength.Width(), 1600);
    UtilitiesForm u;
    Switch("Metric");
    EXPECT_FLOAT_EQ(u.Sx.Left() + u.Sx.Width(), 3800);
}

// A caption that already names the unit is still a label sized to its words,
// wrapping when tall, with its right edge kept; one so already stays as it is.
TEST_F(Captions, ACaptionAlreadyInTheUnitIsStillSizedToItsWords) {
    AttachmentsForm a;
    platform::Label wide{&a, "Wide"};
    wide.SetCaption("Gap (in.):");
    wide.Move(1000, 200, 2000, 300);
    platform::Label tall{&a, "Tall"};
    tall.SetCaption("Gap between the two plates (in.):");
    tall.Move(1000, 800, 600, 500);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Switch("US");
        EXPECT_EQ(wide.Caption(), "Gap (in.):");
        EXPECT_TRUE(wide.AutoSize());
        EXPECT_LT(wide.Width(), 2000);
        EXPECT_FLOAT_EQ(wide.Left() + wide.Width(), 3000);
        EXPECT_TRUE(tall.AutoSize());
        EXPECT_TRUE(tall.WordWrap());
        EXPECT_FLOAT_EQ(tall.Left() + tall.Width(), 1600);
    }
}

TEST_F(Captions, MoreAttachmentsUnitWordsTurnBackToInches) {
    MoreAttachmentsForm m;
    Switch("Metric");
    EXPECT_EQ(m.UnitWord.Caption(), "mm ");
    EXPECT_EQ(m.UnitWordX.Caption(), "mm X");
    Switch("US");
    EXPECT_EQ(m.UnitWord.Caption(), "in.");
    EXPECT_EQ(m.UnitWordX.Caption(), "in.X");
    Switch("Metric");
    EXPECT_EQ(m.UnitWord.Caption(), "mm ");
    EXPECT_EQ(m.UnitWordX.Caption(), "mm X");
}

TEST_F(Captions, UtilitiesSectionModulusReturnsToInches) {
    UtilitiesForm u;
    Switch("US");
    EXPECT_EQ(u.Depth.Caption(), "d (in.):");
    EXPECT_EQ(u.Area.Caption(), "Area (in^2):");
    EXPECT_EQ(u.Sx.Caption(), "Sx (in^3):");
    Switch("Metric");
    EXPECT_EQ(u.Depth.Caption(), "d (mm ):");
    EXPECT_EQ(u.Area.Caption(), "Area (mm^2):");
    EXPECT_EQ(u.Sx.Caption(), "Sx (cm^3):"); // shown as mm^3 / 1000
    Switch("US");
    EXPECT_EQ(u.Depth.Caption(), "d (in.):");
    EXPECT_EQ(u.Area.Caption(), "Area (in^2):");
    EXPECT_EQ(u.Sx.Caption(), "Sx (in^3):");
}

TEST_F(Captions, SectionModulusCaptionNeedsAKnownUnitSystem) {
    UtilitiesForm u;
    // SetCaptions before any Conversions: the unit words are still empty.
    Units = "US";
    SetCaptions();
    EXPECT_EQ(u.Sx.Caption(), "Sx (in^3):");
    Switch("Metric");
    EXPECT_EQ(u.Sx.Caption(), "Sx (cm^3):");
    // A unit system that is neither word leaves the caption as it stands.
    Switch("Imperial");
    EXPECT_EQ(u.Sx.Caption(), "Sx (cm^3):");
}

TEST_F(Captions, MainWindowAndSeismicDialogCaptions) {
    SeismicForm s;
    Switch("Metric");
    KestrumWinForm& main = KestrumWin();
    EXPECT_EQ(main.FemaParameters(0).Caption(), "L (m)");
    EXPECT_EQ(main.FemaParameters(3).Caption(), "Pg (kN)");
    EXPECT_EQ(main.FemaParameters(9).Caption(), "Shf (mm)");
    EXPECT_EQ(main.BeamLabels(0).Caption(), "End Offset ( mm) =");
    EXPECT_EQ(main.BeamLabels(4).Caption(), "Gage on Flange");
    EXPECT_EQ(s.LengthofBeams.Caption(), "ClearSpan of Beams (m)");
    EXPECT_EQ(s.Label2(1).Caption(), "Total Gravity Load (kN)");
    EXPECT_EQ(s.Label2(2).Caption(),
              "Distance from Column Face to Center of Gravity of Total Gravity Load(m)");
    EXPECT_EQ(s.Label2(0).Caption(), "");

    Spec = "ASD";
    Switch("US");
    EXPECT_EQ(main.FemaParameters(2).Caption(), "Wg (k/ft)");
    EXPECT_EQ(main.FemaParameters(9).Caption(), "Shf (in.)");
    EXPECT_EQ(main.BeamLabels(0).Caption(), "End Offset (in.) =");
    EXPECT_EQ(main.BeamLabels(3).Caption(), "Dist. from TOB to First Bolt in Web (in.) =");
    EXPECT_EQ(s.LengthofBeams.Caption(), "ClearSpan of Beams (Feet)");
    EXPECT_EQ(s.Label2(1).Caption(), "Total Gravity Load (kips)");
    EXPECT_EQ(ShearLoadSymbol, "Va");
}

TEST_F(Captions, MissingWindowsAreSkipped) {
    // No detail dialog or seismic dialog exists: only the main window's captions change.
    Switch("Metric");
    EXPECT_EQ(KestrumWin().FemaParameters(1).Caption(), "H (m)");
    EXPECT_EQ(platform::FindForm("Attachments"), nullptr);
}

TEST_F(Captions, WalkMakesAndLoadsNoWindow) {
    // No code of this test touches a detail dialog, the shapes table or the
    // seismic dialog: walking the captions in both unit systems makes none of
    // them, as touching them would (and load them).
    Switch("Metric");
    Switch("US");
    for (const char* name : {"Attachments", "MoreAttachments", "Utilities", "SeismicDesign2005"})
        EXPECT_EQ(platform::FindForm(name), nullptr) << name;
}

TEST(MaterialList, IndexOfTheFirstEqualEntry) {
    platform::ComboBox& list = KestrumWin().MaterialList(0);
    list.Clear();
    EXPECT_EQ(GetMaterialListIndex("A36"), 0);
    for (const char* grade : {"A36", "A572-50", "A992", "A572-50", "Add Material"})
        list.AddItem(grade);
    EXPECT_EQ(GetMaterialListIndex("A992"), 2);
    EXPECT_EQ(GetMaterialListIndex("A572-50"), 1);
    EXPECT_EQ(GetMaterialListIndex("A36"), 0);
    EXPECT_EQ(GetMaterialListIndex("a992"), 0); // exact match only; none gives the first
    EXPECT_EQ(GetMaterialListIndex("A500"), 0);
    list.Clear();
}

} // namespace
