#include "brace/windows/kes_brace.h"

#include "windows/window.h"

namespace brace {

KesBraceForm::KesBraceForm() : Form("KesBrace") {
    SetCaption("KestrumBrace7");
    LayOut();
    TransferForceFrame.SetCaption("Transfer Force(kips):");
    AXialForceFrame.SetCaption("Axial Force(kips):");
    proptyp(4).SetCaption("Y (in.):");
    proptyp(7).SetCaption("Shear Force(kips):");
    proptyp(8).SetCaption("X (in.):");
    BraceLengthLabel.SetCaption("Laterally Unbraced Length (ft)=");
    Sections.SetVisible(false);
    prop(0).SetLocked(true);
    WebOrient(0).SetCaption("In Plane");
    WebOrient(1).SetCaption("Out of Plane");
    OptionsFrame.SetCaption("Defaults");
    int16_t option = 0;
    for (const char* caption : {"Graphics Color Scheme", "Bolts (Last Defined)",
                                "Graphics Text Font", "Report Text Font", "Material"}) {
        OptionChecks(option).SetCaption(caption);
        OptionChecks(option++).SetValue(1);
    }
    for (const char* pullBack : {"2t", "3t", "4t"})
        BracePullBack.AddItem(pullBack);
    BracePullBack.SetText("2t");
    AutoGusset.SetCaption("Undo G.Pl. Resizing");
    AutoGusset.SetVisible(false);
    SetMenuCaptions();
    int16_t k = 0;
    for (const char* tip :
         {"Brace Connection to a column or Beam-Column Joints",
          "V and Inverted V Brace Connections to a Beam", "Brace to Column Base Connection"})
        ConfigType(k++).SetToolTipText(tip);
    geometry(1).SetVisible(false);
    geometry(2).SetVisible(false);
    k = 0;
    for (const char* family : {"Wide Flange and More...", "WT Section and More...", "Single Angle",
                               "Double Angle", "Hollow Steel Section", "Channel", "Double Channel"})
        SectionOptions(k++).SetCaption(family);
    k = 0;
    for (const char* option : {"Clip Angles", "Directly Welded", "Single Plate", "End Plate"}) {
        GussetPLColOption(k).SetCaption(option);
        GussetPLBeamOption(k++).SetCaption(option);
    }
    GussetPLColFrame.SetCaption("Gusset/Column Conn.");
    GussetPLBeamFrame.SetCaption("Gusset/Beam Conn.");
    k = 0;
    for (const char* button : {"Close", "Apply", "Next"})
        CloseSectionsFrame(k++).SetCaption(button);
    Frame1.SetCaption("Brace");
    BracetoGussetOption(0).SetCaption("Welded to Gusset");
    BracetoGussetOption(1).SetCaption("Bolted to Gusset");
    BraceOsl.SetCaption("OSL on Beam Side");
    BraceOsl.SetVisible(false);
    GussetWeldedOrBolted.SetCaption("Gusset");
    GussetWeldedOrBolted.SetVisible(false);
    Check1(0).SetCaption("Welded to Col.");
    Check1(1).SetCaption("Welded to B. PL.");
    FontCmd.SetCaption("Fonts");
    Instructions.SetVisible(false);
    CloseInstructions(0).SetCaption("Close");
    for (int16_t box = 0; box < 2; ++box)
        Text1(box).SetLocked(true);
    SetDrawingAreaCaptions();
    SetFileAndOptionsCaptions();
    SetSeismicCaptions();
}

void KesBraceForm::SetDrawingAreaCaptions() {
    ViewMenu.SetCaption("&View");
    RefreshCommand.SetCaption("&Refresh");
    Calculate.SetCaption("C&alculate");
    ZoomIn.SetCaption("Zoom &In");
    ZoomOut.SetCaption("Zoom &Out");
    NormalView.SetCaption("&Normal");
    FitToWindow.SetCaption("&Fit to Window");
    Kalinlik.SetCaption("&Thinner");
    ShowView.SetCaption("&Show");
    ColorsMenu.SetCaption("&Colors");
    int16_t k = 0;
    for (const char* colour :
         {"&Member", "&Attachment", "&Bolt", "&Dimension", "&BackGround", "&Weld", "&Call-Out"})
        Renk(k++).SetCaption(colour);
    EditMenu.SetCaption("&Edit");
    EditCopy.SetCaption("&Copy");
    ToolsMenu.SetCaption("&Tools");
    SteelShapes.SetCaption("&Steel Shapes");
    ImportFromExcel.SetCaption("&Import from Excel");
    ShowFrame.SetCaption("Show");
    ShowFrame.SetVisible(false);
    k = 0;
    for (const char* item : {"Dimensions", "Callouts", "Welds", "Upper Left", "Lower Left",
                             "Upper Right", "Lower Right"}) {
        ShowChecks(k).SetCaption(item);
        ShowChecks(k).Move(120, 240 + 300 * k, 1800, 255);
        ShowChecks(k++).SetValue(1);
    }
    ShowFrame.Move(0, 0, 2040, 2760);
    ShowOK.SetCaption("OK");
    ShowOK.Move(480, 2340, 1080, 330);
    gussetcorners.SetVisible(false);
    for (platform::ScrollBar* bar : {static_cast<platform::ScrollBar*>(&HSResim),
                                     static_cast<platform::ScrollBar*>(&VSResim)}) {
        bar->SetMin(-300);
        bar->SetMax(300);
        bar->SetSmallChange(10);
        bar->SetLargeChange(50);
    }
}

void KesBraceForm::SetMenuCaptions() {
    FileMenu.SetCaption("&File");
    NewFile.SetCaption("&New");
    OpenFile.SetCaption("&Open");
    WriteDxf.SetCaption("Write &DXF");
    PrintDialog.SetCaption("&Print");
    Update.SetCaption("Program &Update");
    Update.SetVisible(false);
    SpecificationMenu.SetCaption("Specification");
    AISC13.SetCaption("AISC 13th Edition");
    AISC14.SetCaption("AISC 14th Edition");
    SwitchMethod.SetCaption("Switch Method (LRFD/ASD)");
    SectionMenu.SetCaption("&Section");
    Material.SetCaption("&Material");
    Welds.SetCaption("&Welds");
    DefineFonts.SetCaption("Fonts");
    PrintCalcs.SetCaption("&Report");
    EditDesign.SetCaption("&Design");
    DefineProperties.SetCaption("&Define Data");
    HelpMenu.SetCaption("&Help");
    kbrhlp.SetCaption("Support");
    RefManual.SetCaption("Reference Manual");
    DemoSlides.SetCaption("&Getting Started");
    Practice.SetCaption("Practice Sequence");
    Practice.SetVisible(false);
    NewTips.SetCaption("&Tips");
    about.SetCaption("About");
    NextConnection.SetCaption("Next");
    NextConnection.SetVisible(false);
}

void KesBraceForm::SetFileAndOptionsCaptions() {
    CloseFile.SetCaption("&Close");
    SaveFile.SetCaption("&Save");
    savefileAs.SetCaption("Save &As...");
    ExitProgram.SetCaption("E&xit");
    OptionsSetup.SetCaption("&Defaults");
    UserOptions.SetCaption("&Options");
    BatchOrInteractive.SetVisible(false);
    BatchRun(0).SetCaption("Batch");
    BatchRun(1).SetCaption("Interactive");
    int16_t k = 0;
    for (const char* button : {"Cancel", "Save", "Recall"}) {
        OptionsComm(k).SetCaption(button);
        OptionsComm(k).Move(120 + 1080 * k, 1860, 960, 330);
        OptionChecks(k).Move(120, 300 + 300 * k, 3000, 255);
        ++k;
    }
    OptionChecks(3).Move(120, 1200, 3000, 255);
    OptionChecks(4).Move(120, 1500, 3000, 255);
    OptionsFrame.Move(2400, 1200, 3480, 2340);
    OptionsFrame.SetVisible(false);
    Preferences.SetCaption("Preferences");
    k = 0;
    for (const char* check :
         {"Use Continuous Clip Angles",
          "Use Brace Force as Both Tension and Compression Except When Combining Brace and "
          "Beam Forces",
          "Beam Fx is input.  Program calculates Transfer Force.",
          "Use Stiffened Gusset Plate for Chevron and  K-Brace",
          "Check Gusset Sresses Between Braces for K- and V-Braces",
          "End of Brace Pulled Back to Allow for Gusset Bending If Brace Buckles."}) {
        // The hidden boxes keep a row of their own below the shown ones.
        const bool shown = k != 1 && k != 2 && k != 4;
        PreferenceChecks(k).SetCaption(check);
        PreferenceChecks(k).Move(120,
                                 shown ? 300 + 300 * (k == 0   ? 0
                                                      : k == 3 ? 1
                                                               : 2)
                                       : 1260,
                                 6600, 255);
        PreferenceChecks(k).SetVisible(shown);
        ++k;
    }
    CLosePreferences.SetCaption("Close");
    CLosePreferences.Move(4200, 1260, 1080, 330);
    Command1.SetCaption("Read Me");
    Command1.Move(5520, 1260, 1080, 330);
    Preferences.Move(4080, 1200, 6960, 1740);
    Preferences.SetVisible(false);
    ListOfDesignedConnections.SetCaption("Designed Connections");
    DesignedConnectionsHeading(0).SetCaption("Connection ID");
    DesignedConnectionsHeading(1).SetCaption("Remarks");
    for (int16_t list = 0; list < 2; ++list) {
        DesignedConnectionsHeading(list).Move(120 + 2160 * list, 240, 2040, 255);
        DesignedConnections(list).Move(120 + 2160 * list, 540, 2040, 3000);
    }
    ListOfDesignedConnections.Move(600, 600, 4440, 3720);
    ListOfDesignedConnections.SetVisible(false);
}

void KesBraceForm::SetSeismicCaptions() {
    SeismicDesign.SetCaption("SEISMIC");
    SeismicProperties.SetCaption("Seismic Parameters");
    SeismicOrNonSeismic(0).SetCaption("Seismic Design");
    SeismicOrNonSeismic(1).SetCaption("Non-Seismic Design");
    BracingTypeFrame(0).SetCaption("Bracing Types");
    BracingTypeFrame(1).SetCaption("Response Modification Factor, R");
    BraceOptions.Place(&BracingTypeFrame(0), {0, 1, 2});
    RMFOptions.Place(&BracingTypeFrame(1), {0, 1});
    int16_t k = 0;
    for (const char* option : {"OCBF", "SCBF", "EBF"}) {
        BraceOptions(k).SetCaption(option);
        BraceOptions(k).Move(240, 300 + 300 * k, 1200, 255);
        ++k;
    }
    BraceOptions(2).SetVisible(false);
    BraceOptions(1).SetValue(true);
    RMFOptions(0).SetCaption("R < = 3");
    RMFOptions(1).SetCaption("R > 3");
    for (k = 0; k < 2; ++k) {
        SeismicOrNonSeismic(k).Move(240, 300 + 300 * k, 2400, 255);
        RMFOptions(k).Move(240, 300 + 300 * k, 1800, 255);
        BracingTypeFrame(k).Move(240 + 2760 * k, 1020, 2640, 1260);
        SeismicCommand1(k).Move(1440 + 1440 * k, 2460, 1200, 375);
    }
    SeismicCommand1(0).SetCaption("Close");
    SeismicCommand1(1).SetCaption("Cancel");
    // Right of the member panel, over the drawing area.
    SeismicProperties.Move(4080, 1500, 5880, 3000);
}

KesBraceForm& KesBrace() {
    return windows::LoadedWindow<KesBraceForm>();
}

} // namespace brace
