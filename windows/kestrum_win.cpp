#include "windows/kestrum_win.h"

#include "windows/window.h"

#include <array>
#include <string>

namespace {

// Member panel rows, from the top.
constexpr std::array<int16_t, 14> kRowOrder{0, 1, 13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr float kFirstRowTop = 780;
constexpr float kRowPitch = 420;
constexpr float kCaptionLeft = 90;
constexpr float kCaptionWidth = 1455;
constexpr float kBoxLeft = 1590;
constexpr float kBoxWidth = 1350;
// The panel's width; the drawing area takes the rest of the window.
constexpr float kPanelWidth = 3060;
constexpr float kRowHeight = 315;

float RowTop(int16_t row) {
    for (std::size_t k = 0; k < kRowOrder.size(); ++k)
        if (kRowOrder[k] == row) return kFirstRowTop + static_cast<float>(k) * kRowPitch;
    return kFirstRowTop;
}

// The getting-started walk through the program, shown from the Help menu.
const char* const kInstructions =
    "Follow these steps to get acquainted with KestrumWin.\r\n"
    "\r\n"
    "1. Pick the joint configuration at the top of the member panel, for example "
    "\"Beam To Column Flange\".\r\n"
    "2. Choose the column section in the first list; typing W14X90 finds it.\r\n"
    "3. Leave the column material at A992 or pick another grade under the section.\r\n"
    "4. Type the column loads, if any, in the boxes under the column.\r\n"
    "5. Choose the left beam section, for example W18X50.\r\n"
    "6. Type the left beam shear, moment and axial load.\r\n"
    "7. Choose the right beam section and type its loads in the same way.\r\n"
    "8. Press Enter in a load box or choose Calculate: the joint is designed and drawn.\r\n"
    "9. Press \"Right Side Conn. Details\" to choose the shear and moment connections of "
    "the right beam.\r\n"
    "10. Edit the bolts, welds and plates on the pages of the details dialog and press OK.\r\n"
    "11. Do the same for the left beam with \"Left Side Conn. Details\".\r\n"
    "12. Choose Report to read the calculation with every limit state.\r\n"
    "13. Scroll through the report page by page or jump to a heading.\r\n"
    "14. Use \"Scan NGs\" to step through the checks that did not pass.\r\n"
    "15. Close the report and look at the drawing of the joint.\r\n"
    "16. Drag a dimension line with the left mouse button to move it.\r\n"
    "17. Drag a call-out or a weld symbol in the same way.\r\n"
    "18. Drag the end of the column with the right mouse button to shorten or lengthen it.\r\n"
    "19. Choose Zoom In and draw a box around a detail; Zoom Out and Fit to Window bring the "
    "whole joint back.\r\n"
    "20. Try other colours and fonts for the drawing from the Colors and Fonts menus.\r\n"
    "21. Print the drawing and the report, or write the drawing to a DXF file.\r\n"
    "22. Switch to Check mode, change a plate or a bolt in the details and see the checks "
    "of your own sizes.\r\n"
    "23. Switch back to Design mode to let the program size the connection again, and "
    "save the connection from the File menu.";

void LayOutMenus(KestrumWinForm& f) {
    f.FileMenu.SetCaption("&File");
    f.NewFile.SetCaption("&New");
    f.OpenFile.SetCaption("&Open");
    f.CloseFile.SetCaption("&Close");
    f.SaveFile.SetCaption("&Save");
    f.savefileAs.SetCaption("Save &As");
    f.FileSeparator.SetCaption("-");
    f.PrintFile.SetCaption("&Print");
    f.WriteDxf.SetCaption("Write &Dxf");
    f.FileSeparator2.SetCaption("-");
    f.ExitKestrum.SetCaption("&Exit");
    f.SpecificationMenu.SetCaption("Specification");
    f.AISC13.SetCaption("AISC13");
    f.AISC14.SetCaption("AISC14");
    f.SwitchMethod.SetCaption("Switch Method");
    // The method and units are chosen once, at the start; the entry has no
    // command and is shown greyed, not as one that does nothing.
    f.SwitchMethod.SetEnabled(false);
    f.ModeMenu.SetCaption("&Mode");
    f.DesignOrCheck(0).SetCaption("&Check");
    f.DesignOrCheck(1).SetCaption("&Design");
    f.DesignOrCheck(1).SetChecked(true);
    f.DesignConnection.SetCaption("&Calculate");
    f.DesignReport.SetCaption("&Report");
    f.ViewMenu.SetCaption("&View");
    f.ZoomIn.SetCaption("Zoom &In");
    f.ZoomOut.SetCaption("Zoom &Out");
    f.ShowAll.SetCaption("Fit to Window");
    f.Kalinlik.SetCaption("&Thinner");
    f.EnlargeWindow.SetCaption("&Enlarge Window");
    f.Fonts.SetCaption("&Fonts");
    f.ColorsMenu.SetCaption("&Colors");
    f.Renk(0).SetCaption("&Member");
    f.Renk(1).SetCaption("&Attachment");
    f.Renk(2).SetCaption("Bolt and &Weld");
    f.Renk(3).SetCaption("&Dimension and Call-out");
    f.Renk(4).SetCaption("&Background");
    f.ToolsMenu.SetCaption("&Tools");
    f.SteelShapes.SetCaption("&Steel Shapes");
    f.ImportFromExcel.SetCaption("&Import from Excel");
    f.OptionsSetup.SetCaption("&Defaults");
    f.HelpMenu.SetCaption("&Help");
    f.HelpIndex.SetCaption("&Support");
    f.ReferenceManual.SetCaption("Reference Manual");
    f.GettingStarted.SetCaption("&Getting Started");
    f.AboutKestrum.SetCaption("&About Kestrum");
    f.NextConnection.SetCaption("Next");
    f.NextConnection.SetVisible(false);
    f.BatchOrInteractive.SetCaption("BatchOrInteractive");
    f.BatchOrInteractive.SetVisible(false);
    f.BatchRun(0).SetCaption("Batch");
    f.BatchRun(1).SetCaption("Interactive");
}

void LayOutMemberPanel(KestrumWinForm& f) {
    f.MemberFrame.Move(0, 0, kPanelWidth, 8000);
    f.ConnectionType.SetStyle(platform::kDropDownList);
    f.ConnectionType.Move(kCaptionLeft, 300, kBoxLeft + kBoxWidth - kCaptionLeft, kRowHeight);
    for (int16_t row : kRowOrder) {
        f.ComponentLabel(row).Move(kCaptionLeft, RowTop(row) + 30, kCaptionWidth, 285);
        f.ComponentLabel(row).SetAlignment(platform::kAlignRight);
        f.MemProp(row).Move(kBoxLeft, RowTop(row), kBoxWidth, kRowHeight);
    }
    // The lists lie over the boxes of their rows.
    const std::array<int16_t, 4> shapeRows{0, 3, 8, 0};
    for (int16_t i = 0; i < 4; ++i) {
        platform::ComboBox& list = f.ShapeTable(i);
        list.Move(kBoxLeft, RowTop(shapeRows[static_cast<std::size_t>(i)]), kBoxWidth, kRowHeight);
        list.SetStyle(platform::kDropDownList);
    }
    const std::array<int16_t, 3> materialRows{1, 4, 9};
    for (int16_t i = 0; i < 3; ++i) {
        platform::ComboBox& list = f.MaterialList(i);
        list.Move(kBoxLeft, RowTop(materialRows[static_cast<std::size_t>(i)]), kBoxWidth,
                  kRowHeight);
        list.SetStyle(platform::kDropDownList);
    }
    f.RotateHSS.SetCaption("Rotate Col.");
    f.RotateHSS.Move(kCaptionLeft, 6700, 1200, 375);
    f.RotateHSS.SetVisible(false);

    f.ColumnShearFrame.SetCaption("Design Web Splice for:");
    f.ColumnShearFrame.Move(kBoxLeft + kBoxWidth - 1890, 6000, 1890, 1260);
    f.ColumnShearFrame.SetVisible(false);
    f.columnshear(0).SetCaption("Vs");
    f.columnshear(0).Move(120, 240, 1650, 285);
    f.columnshear(1).SetCaption("Vs - 0.33*Cmin");
    f.columnshear(1).Move(120, 540, 1650, 285);
    f.Command1.SetCaption("Read Me");
    f.Command1.Move(480, 840, 930, 330);
    f.UseSeismicForColSplice(0).SetCaption("Use Seismic Provisions");
    f.UseSeismicForColSplice(1).SetCaption("Framing Type is SMF");
    for (platform::CheckBox* box : f.UseSeismicForColSplice.Elements()) {
        box->Move(kBoxLeft + kBoxWidth - 1890, 7300, 1890, 285);
        box->SetVisible(false);
    }
    f.SeismicColumnLoadsForSeismic.SetCaption("Click hear for Load reference");
    f.SeismicColumnLoadsForSeismic.Move(kBoxLeft + kBoxWidth - 2190, 7700, 2190, 285);
    f.SeismicColumnLoadsForSeismic.SetForeColor(platform::RGB(0, 0, 255));
    f.SeismicColumnLoadsForSeismic.SetVisible(false);

    f.selconoptions(0).SetCaption("Right Side Conn. Details");
    f.selconoptions(1).SetCaption("Left Side Conn. Details");
    f.selconoptions(2).SetCaption("Seismic Design");
    for (int16_t i = 0; i < 3; ++i)
        f.selconoptions(i).Move(kCaptionLeft, 7490 - 460 * i, kBoxLeft + kBoxWidth - kCaptionLeft,
                                420);
    f.selconoptions(2).SetVisible(false);
}

void LayOutDrawingArea(KestrumWinForm& f) {
    f.resim.Move(kPanelWidth, 0, 12000 - kPanelWidth, 8000);
    f.HsResim.Move(0, 7745, 12000 - kPanelWidth - 255, 255);
    f.VsResim.Move(12000 - kPanelWidth - 255, 0, 255, 7745);
    f.Instructions.Move(3100, 120, 4800, 6000);
    f.Instructions.SetVisible(false);
    f.Text2.SetMultiLine(true);
    f.Text2.SetLocked(true);
    f.Text2.Move(60, 60, 4680, 5400);
    f.Text2.SetText(kInstructions);
    f.CloseInstructions(0).SetCaption("Close");
    f.CloseInstructions(0).Move(1800, 5535, 1200, 375);
}

void LayOutSeismicChooser(KestrumWinForm& f) {
    f.SeismicOrNonSeismicSelection.SetCaption("Seismic or Non-Seismic Design?");
    f.SeismicOrNonSeismicSelection.Move(4800, 2400, 3600, 1900);
    f.SeismicOrNonSeismicSelection.SetVisible(false);
    f.SeismicNonSeismic(0).SetCaption("Seismic");
    f.SeismicNonSeismic(0).Move(240, 360, 1500, 285);
    f.SeismicNonSeismic(1).SetCaption("Non-Seismic");
    f.SeismicNonSeismic(1).Move(1900, 360, 1500, 285);
    // The help text takes two lines.
    f.SelectSectionsLabel.Move(240, 720, 3120, 540);
    f.SelectSectionsLabel.SetVisible(false);
    f.CloseSeismicNonSeismicSelection.SetCaption("CLOSE");
    f.CloseSeismicNonSeismicSelection.Move(1200, 1320, 1200, 420);
}

void LayOutFemaFrame(KestrumWinForm& f) {
    f.FEMAframe.SetCaption("FEMA-350 Connections");
    f.FEMAframe.Move(3720, 120, 7200, 6300);
    f.FEMAframe.SetVisible(false);
    platform::ComboBox& types = f.FemaConTypeList(0);
    types.SetStyle(platform::kDropDownCombo);
    types.Move(120, 300, 5400, kRowHeight);
    for (const char* type :
         {"Welded Unreinforced Flanges - Bolted Web (WUF-B)",
          "Welded Unreinforced Flanges - Welded Web (WUF-W)", "Free Flange (FF)",
          "Reduced Beam Section (RBS)", "Welded Flange Plate (WFP)",
          "Bolted Unstiffened End Plate (BUEP)", "Bolted Stiffened End Plate (BSEP)",
          "Bolted Flange Plate (BFP)", "Double Split Tee (DST)"})
        types.AddItem(type);
    types.SetText("Select Connection Type");

    f.FramingSystem.SetCaption("Framing System");
    f.FramingSystem.Move(5640, 240, 1440, 900);
    f.FemaFraming(0).SetCaption("OMF");
    f.FemaFraming(0).SetToolTipText("Ordinary Moment Frame");
    f.FemaFraming(0).Move(120, 240, 1100, 285);
    f.FemaFraming(0).SetValue(true);
    f.FemaFraming(1).SetCaption("SMF");
    f.FemaFraming(1).SetToolTipText("Special Moment Frame");
    f.FemaFraming(1).Move(120, 540, 1100, 285);

    static const char* const kLabels[10] = {
        "L (Ft) =",        "H (Ft) =",           "Wg (k/ft) =",     "Pg (kips) =", "Lp (ft) =",
        "Web Con. Bolts:", "Flange Con. Bolts:", "Plate Material:", "Weld:",       "Shf (in.) ="};
    static const char* const kTips[8] = {
        "Beam span from cL to cL of columns",
        "Average story height of the stories above and below the joint",
        "Uniformly distributed gravity load on the beam",
        "Total concentrated gravity load on the beam",
        ("Distance from the column face to the resultant of the total concentrated gravity "
         "load on the beam"),
        "",
        "",
        "Distance to far end hinge from the far end col. CL."};
    // Boxes 0..4 and 7 in a column, the bolt boxes beside them below the
    // framing options, each labelled on its left as the lists under them.
    const std::array<float, 8> tops{780, 1160, 1540, 1920, 2300, 1160, 1540, 2680};
    const std::array<float, 8> lefts{1560, 1560, 1560, 1560, 1560, 4560, 4560, 1560};
    for (int16_t i = 0; i < 8; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        platform::TextBox& box = f.FemaParameterValues(i);
        box.Move(lefts[k], tops[k], i == 5 || i == 6 ? 2520 : 1200, kRowHeight);
        box.SetToolTipText(kTips[k]);
        const int16_t label = i == 7 ? 9 : i;
        const bool beside = i == 5 || i == 6;
        f.FemaParameters(label).Move(beside ? 2820 : 120, tops[k] + 30, beside ? 1680 : 1380, 285);
        f.FemaParameters(label).SetAlignment(platform::kAlignRight);
    }
    for (int16_t i = 0; i < 10; ++i)
        f.FemaParameters(i).SetCaption(kLabels[i]);
    f.FemaParameters(7).Move(2880, 2330, 1620, 285);
    f.FemaParameters(7).SetAlignment(platform::kAlignRight);
    f.FemaMaterial.Move(4560, 2300, 2520, kRowHeight);
    f.FemaParameters(8).Move(2880, 2710, 1620, 285);
    f.FemaParameters(8).SetAlignment(platform::kAlignRight);
    f.FemaWelds.Move(4560, 2680, 2520, kRowHeight);
    for (const char* grade : {"A36", "A572-42", "A572-50"})
        f.FemaMaterial.AddItem(grade);
    for (const char* electrode : {"E60XX", "E70XX", "E80XX", "E90XX", "E100XX", "E110XX"})
        f.FemaWelds.AddItem(electrode);
    f.FemaWelds.SetText("E70XX");
    f.Sh_Shf.SetCaption("Use Near End Hinge Dist. to Near End Col. CL for Shf");
    f.Sh_Shf.Move(120, 3100, 6900, 285);

    f.BeamParameters.SetCaption("Beam Parameters");
    f.BeamParameters.Move(120, 3480, 6960, 2160);
    static const char* const kBeamLabels[5] = {
        "End Offset (in.) =", "Bolt Edge Dist. on Web (in.) =",
        "Bolt Edge Dist. on Flange, ef, (in.) =", "Dist. from TOB to First Bolt in Web (in.) =",
        "Gage on Flange (in.) ="};
    for (int16_t i = 0; i < 5; ++i) {
        platform::Label& label = f.BeamLabels(i);
        label.SetCaption(kBeamLabels[i]);
        label.SetAlignment(platform::kAlignRight);
        label.Move(120, 300 + 360 * i + 30, 4920, 285);
        f.BeamData(i).Move(5160, 300 + 360 * i, 1200, kRowHeight);
    }
    f.BeamLabels(3).SetEnabled(false);
    f.BeamData(3).SetEnabled(false);
    f.CloseFemaFrame(0).SetCaption("Close");
    f.CloseFemaFrame(0).Move(4560, 5760, 1200, 375);
    f.CloseFemaFrame(1).SetCaption("Read me");
    f.CloseFemaFrame(1).Move(1440, 5760, 1200, 375);
}

void LayOutDefaultsAndBatch(KestrumWinForm& f) {
    f.OptionsFrame.SetCaption("Defaults");
    f.OptionsFrame.Move(4200, 1200, 3600, 2700);
    f.OptionsFrame.SetVisible(false);
    static const char* const kGroups[5] = {"Graphics Color Scheme", "Bolts (Last Defined)",
                                           "Graphics Text Font", "Report Text Font", "Material"};
    for (int16_t i = 0; i < 5; ++i) {
        f.OptionChecks(i).SetCaption(kGroups[i]);
        f.OptionChecks(i).Move(240, 300 + 360 * i, 3120, 285);
        f.OptionChecks(i).SetValue(platform::kChecked);
    }
    f.OptionsComm(0).SetCaption("Cancel");
    f.OptionsComm(1).SetCaption("Save");
    f.OptionsComm(2).SetCaption("Recall");
    for (int16_t i = 0; i < 3; ++i)
        f.OptionsComm(i).Move(240 + 1080 * i, 2160, 1000, 375);

    f.ListOfDesignedConnections.Move(4200, 600, 4200, 4200);
    f.ListOfDesignedConnections.SetVisible(false);
    f.DesignedConnections(0).Move(120, 300, 2400, 3780);
    f.DesignedConnections(1).Move(2580, 300, 1500, 3780);
}

} // namespace

KestrumWinForm::KestrumWinForm() : Form("KestrumWin") {
    SetCaption("KestrumWin7");
    LayOutMenus(*this);
    SetInsideSize(12000, 8000);
    LayOutMemberPanel(*this);
    LayOutDrawingArea(*this);
    LayOutSeismicChooser(*this);
    LayOutFemaFrame(*this);
    LayOutDefaultsAndBatch(*this);
}

KestrumWinForm& KestrumWin() {
    return windows::LoadedWindow<KestrumWinForm>();
}
