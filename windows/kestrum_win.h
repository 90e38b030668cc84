// The main window `KestrumWin` of the moment/shear program: its controls and
// their design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

#include <cstdint>

/// What the window's common dialog keeps between its font, colour and file
/// dialogs: the font and the colour chosen last.
struct CommonDialogState {
    platform::Font font;
    int32_t Color = 0;
};

/// The main window: the menus, the member panel (configuration list, row
/// captions, load boxes, section and grade lists, column splice options,
/// side buttons), the drawing area with its scroll bars and the getting
/// started frame, the seismic chooser, the FEMA-350 frame, the Defaults
/// frame and the batch result lists.
struct KestrumWinForm : platform::Form {
    KestrumWinForm();

    // Menus, in the order of the menu bar.
    platform::Menu FileMenu{this, "FileMenu"};
    platform::Menu NewFile{&FileMenu, "NewFile"};
    platform::Menu OpenFile{&FileMenu, "OpenFile"};
    platform::Menu CloseFile{&FileMenu, "CloseFile"};
    platform::Menu SaveFile{&FileMenu, "SaveFile"};
    platform::Menu savefileAs{&FileMenu, "savefileAs"};
    platform::Menu FileSeparator{&FileMenu, "FileSeparator"};
    /// "&Print" and "Write &Dxf".
    platform::Menu PrintFile{&FileMenu, "PrintFile"};
    platform::Menu WriteDxf{&FileMenu, "WriteDxf"};
    platform::Menu FileSeparator2{&FileMenu, "FileSeparator2"};
    platform::Menu ExitKestrum{&FileMenu, "ExitKestrum"};
    /// "Specification": the editions and "Switch Method" (no command, greyed).
    platform::Menu SpecificationMenu{this, "SpecificationMenu"};
    platform::Menu AISC13{&SpecificationMenu, "AISC13"};
    platform::Menu AISC14{&SpecificationMenu, "AISC14"};
    platform::Menu SwitchMethod{&SpecificationMenu, "SwitchMethod"};
    platform::Menu ModeMenu{this, "ModeMenu"};
    /// 0 "&Check", 1 "&Design" (ticked in the design).
    platform::ControlArray<platform::Menu> DesignOrCheck{&ModeMenu, "DesignOrCheck", {0, 1}};
    /// "&Calculate".
    platform::Menu DesignConnection{this, "DesignConnection"};
    /// "&Report".
    platform::Menu DesignReport{this, "DesignReport"};
    platform::Menu ViewMenu{this, "ViewMenu"};
    platform::Menu ZoomIn{&ViewMenu, "ZoomIn"};
    platform::Menu ZoomOut{&ViewMenu, "ZoomOut"};
    /// "Fit to Window".
    platform::Menu ShowAll{&ViewMenu, "ShowAll"};
    /// "&Thinner" or "Thicker".
    platform::Menu Kalinlik{&ViewMenu, "Kalinlik"};
    /// "&Enlarge Window" or "&Shrink Window".
    platform::Menu EnlargeWindow{&ViewMenu, "EnlargeWindow"};
    /// "&Fonts": the drawing font.
    platform::Menu Fonts{this, "Fonts"};
    /// "&Colors": 0 members, 1 attachments, 2 bolts and welds, 3 dimensions
    /// and call-outs, 4 background.
    platform::Menu ColorsMenu{this, "ColorsMenu"};
    platform::ControlArray<platform::Menu> Renk{&ColorsMenu, "Renk", {0, 1, 2, 3, 4}};
    platform::Menu ToolsMenu{this, "ToolsMenu"};
    /// "&Steel Shapes": the user I-shape editor.
    platform::Menu SteelShapes{&ToolsMenu, "SteelShapes"};
    platform::Menu ImportFromExcel{&ToolsMenu, "ImportFromExcel"};
    /// "&Defaults": shows OptionsFrame.
    platform::Menu OptionsSetup{&ToolsMenu, "OptionsSetup"};
    platform::Menu HelpMenu{this, "HelpMenu"};
    /// "&Support" and "Reference Manual": web pages.
    platform::Menu HelpIndex{&HelpMenu, "HelpIndex"};
    platform::Menu ReferenceManual{&HelpMenu, "ReferenceManual"};
    platform::Menu GettingStarted{&HelpMenu, "GettingStarted"};
    platform::Menu AboutKestrum{&HelpMenu, "AboutKestrum"};
    /// "Next": shown only in a batch run.
    platform::Menu NextConnection{this, "NextConnection"};
    /// Never shown: 0 "Batch" (run by code), 1 "Interactive".
    platform::Menu BatchOrInteractive{this, "BatchOrInteractive"};
    platform::ControlArray<platform::Menu> BatchRun{&BatchOrInteractive, "BatchRun", {0, 1}};

    /// The member panel, at the window's left.
    platform::Frame MemberFrame{this, "MemberFrame"};
    /// The seven configurations in the order of ConnectionTypeCode + 1
    /// (filled at start-up).
    platform::ComboBox ConnectionType{&MemberFrame, "ConnectionType"};
    /// Row captions and load boxes; rows from the top 0, 1, 13, 2, 3 .. 12.
    /// Boxes 5..8 carry the column splice capacity hints.
    platform::ControlArray<platform::Label> ComponentLabel{
        &MemberFrame, "ComponentLabel", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
    platform::ControlArray<platform::TextBox> MemProp{
        &MemberFrame, "MemProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
    /// Section lists, over the boxes of their rows: 0..2 "None" and every
    /// I-shape (item k = IShapes entry k), 3 "None" and every HSS (HSSShapes
    /// entry k), over list 0.
    platform::ControlArray<platform::ComboBox> ShapeTable{&MemberFrame, "ShapeTable", {0, 1, 2, 3}};
    /// Grade lists under the section lists; list 0 ends with "Add Material".
    platform::ControlArray<platform::ComboBox> MaterialList{
        &MemberFrame, "MaterialList", {0, 1, 2}};
    /// "Rotate Col.": an HSS column turned by 90 degrees.
    platform::CommandButton RotateHSS{&MemberFrame, "RotateHSS"};
    /// Column splice options: "Design Web Splice for:" with 0 "Vs", 1 "Vs -
    /// 0.33*Cmin" and "Read Me"; the seismic check boxes and the load link.
    platform::Frame ColumnShearFrame{&MemberFrame, "ColumnShearFrame"};
    platform::ControlArray<platform::OptionButton> columnshear{
        &ColumnShearFrame, "columnshear", {0, 1}};
    platform::CommandButton Command1{&ColumnShearFrame, "Command1"};
    platform::ControlArray<platform::CheckBox> UseSeismicForColSplice{
        &MemberFrame, "UseSeismicForColSplice", {0, 1}};
    platform::Label SeismicColumnLoadsForSeismic{&MemberFrame, "SeismicColumnLoadsForSeismic"};
    /// Side buttons: 0 "Right Side Conn. Details", 1 "Left Side Conn.
    /// Details", 2 "Seismic Design" (hidden in the design).
    platform::ControlArray<platform::CommandButton> selconoptions{
        &MemberFrame, "selconoptions", {0, 1, 2}};

    /// The drawing area, its scroll bars and the getting-started frame over it.
    platform::PictureBox resim{this, "resim"};
    platform::HScrollBar HsResim{&resim, "HsResim"};
    platform::VScrollBar VsResim{&resim, "VsResim"};
    platform::Frame Instructions{&resim, "Instructions"};
    platform::TextBox Text2{&Instructions, "Text2"};
    platform::ControlArray<platform::CommandButton> CloseInstructions{
        &Instructions, "CloseInstructions", {0}};

    /// "Seismic or Non-Seismic Design?": 0 "Seismic", 1 "Non-Seismic", the
    /// label shown once a choice is made, and "CLOSE".
    platform::Frame SeismicOrNonSeismicSelection{this, "SeismicOrNonSeismicSelection"};
    platform::ControlArray<platform::OptionButton> SeismicNonSeismic{
        &SeismicOrNonSeismicSelection, "SeismicNonSeismic", {0, 1}};
    platform::Label SelectSectionsLabel{&SeismicOrNonSeismicSelection, "SelectSectionsLabel"};
    platform::CommandButton CloseSeismicNonSeismicSelection{&SeismicOrNonSeismicSelection,
                                                            "CloseSeismicNonSeismicSelection"};

    /// "FEMA-350 Connections": the type list, the framing options, the
    /// parameter boxes with their labels (label 9 names box 7; 7 and 8 the
    /// grade and electrode lists), the beam parameters and "Close" / "Read me".
    platform::Frame FEMAframe{this, "FEMAframe"};
    platform::ControlArray<platform::ComboBox> FemaConTypeList{&FEMAframe, "FemaConTypeList", {0}};
    platform::Frame FramingSystem{&FEMAframe, "FramingSystem"};
    platform::ControlArray<platform::OptionButton> FemaFraming{
        &FramingSystem, "FemaFraming", {0, 1}};
    platform::ControlArray<platform::Label> FemaParameters{
        &FEMAframe, "FemaParameters", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    platform::ControlArray<platform::TextBox> FemaParameterValues{
        &FEMAframe, "FemaParameterValues", {0, 1, 2, 3, 4, 5, 6, 7}};
    platform::CheckBox Sh_Shf{&FEMAframe, "Sh_Shf"};
    /// FEMA-350 grade and electrode lists (refilled in metric units only).
    platform::ComboBox FemaMaterial{&FEMAframe, "FemaMaterial"};
    platform::ComboBox FemaWelds{&FEMAframe, "FemaWelds"};
    platform::Frame BeamParameters{&FEMAframe, "BeamParameters"};
    platform::ControlArray<platform::Label> BeamLabels{
        &BeamParameters, "BeamLabels", {0, 1, 2, 3, 4}};
    platform::ControlArray<platform::TextBox> BeamData{
        &BeamParameters, "BeamData", {0, 1, 2, 3, 4}};
    platform::ControlArray<platform::CommandButton> CloseFemaFrame{
        &FEMAframe, "CloseFemaFrame", {0, 1}};

    /// The Defaults frame: the five groups and 0 "Cancel", 1 "Save", 2 "Recall".
    platform::Frame OptionsFrame{this, "OptionsFrame"};
    platform::ControlArray<platform::CheckBox> OptionChecks{
        &OptionsFrame, "OptionChecks", {0, 1, 2, 3, 4}};
    platform::ControlArray<platform::CommandButton> OptionsComm{
        &OptionsFrame, "OptionsComm", {0, 1, 2}};

    /// The batch run's results: 0 the connection ids, 1 the remark of each.
    platform::Frame ListOfDesignedConnections{this, "ListOfDesignedConnections"};
    platform::ControlArray<platform::ListBox> DesignedConnections{
        &ListOfDesignedConnections, "DesignedConnections", {0, 1}};

    /// The common dialog's memory (not a control of its own on screen).
    CommonDialogState DialogBox;
};

/// The program's one main window; the first touch loads it.
KestrumWinForm& KestrumWin();
