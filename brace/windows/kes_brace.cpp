#include "brace/windows/kes_brace.h"

#include "windows/window.h"

namespace brace {

KesBraceForm::KesBraceForm() : Form("KesBrace") {
    SetCaption("KestrumBrace7");
    SetInsideSize(12000, 8000);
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
    EditDesign.SetCaption("&Design");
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

KesBraceForm& KesBrace() {
    return windows::LoadedWindow<KesBraceForm>();
}

} // namespace brace
