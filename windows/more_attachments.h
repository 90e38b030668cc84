// The second detail dialog `MoreAttachments` (stiffeners and doublers, the
// shear tee of a splice): its controls and their design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

// The box arrays of the pages index their boxes by what each box holds; the
// label beside a box has the box's index.

/// DBlPlProp: the doubler plate, and the panel zone shear ColumnWebShear.
struct DoublerPlateField {
    enum : int16_t {
        PlateCount = 0,
        Width = 1,
        Length = 2,
        Thickness = 3,
        FlangeWeld = 4,
        WebWeld = 5,
        ColumnWebShear = 6,
    };
};

/// StiffProp: the column stiffener.
struct StiffenerField {
    enum : int16_t { Thickness = 0, Width = 1, Length = 2, WebWeld = 3, FlangeWeld = 4 };
};

/// TOCDistance: each beam's top of beam to top of column distance.
struct TopOfColumnField {
    enum : int16_t { LeftBeam = 0, RightBeam = 1 };
};

/// WebTeeProp: laid out as the clip angle page's boxes, the support side
/// being the tee flange and the beam side the stem.
struct WebTeeField {
    enum : int16_t {
        SupportBoltRows = 0,
        SupportGage = 1,
        SupportBolts = 2,
        SupportBoltSpacing = 3,
        SupportEdgeLong = 4,
        BeamBolts = 5,
        Length = 6,
        SupportWeld = 7,
        SupportEdgeTrans = 8,
        BeamWeld = 9,
        BeamEdgeLong = 10,
        BeamBoltSpacing = 11,
        BeamBoltRows = 12,
        BeamEdgeTrans = 13,
        TopOfBeamToFirstBolt = 14,
    };
};

/// The second detail dialog, with the tee, grade and electrode lists the
/// table loading fills.
struct MoreAttachmentsForm : platform::Form {
    MoreAttachmentsForm();
    /// The design-time layout of the stiffener page (moment_page_layouts.cpp);
    /// the constructor's.
    void LayOutStiffenerPage();
    /// Tee list: item i is Tees entry i + 1.
    platform::ComboBox WebTeeList{this, "WebTeeList"};
    platform::ControlArray<platform::ComboBox> AttachmentMaterial{
        this, "AttachmentMaterial", {0, 1}};
    platform::ControlArray<platform::ComboBox> ElectrodeList{this, "ElectrodeList", {0, 1}};
    /// The two pages: "Column Stiffeners and Web Reinforcement" (its boxes
    /// DBlPlProp; 6 shows the panel zone shear ColumnWebShear) and "Web
    /// Connection - Tee".
    platform::Frame DblPlateandStiffeners{this, "DblPlateandStiffeners"};
    /// The stiffener page's frames, drawn behind its boxes.
    platform::Frame DblPlateFrame{&DblPlateandStiffeners, "DblPlateFrame"};
    platform::Frame StiffenerFrame{&DblPlateandStiffeners, "StiffenerFrame"};
    platform::Frame Columnwebshearframe{&DblPlateandStiffeners, "Columnwebshearframe"};
    platform::ControlArray<platform::TextBox> DBlPlProp{
        &DblPlateandStiffeners, "DBlPlProp", {0, 1, 2, 3, 4, 5, 6}};
    /// Stiffener page: 0 "Beam Near Top of Column", 1 "Use Extended Doubler
    /// Plate"; the left and right beams' top-of-column distances.
    platform::ControlArray<platform::CheckBox> BeamPositionAndExtDblPL{
        &DblPlateandStiffeners, "BeamPositionAndExtDblPL", {0, 1}};
    platform::ControlArray<platform::TextBox> TOCDistance{
        &DblPlateandStiffeners, "TOCDistance", {0, 1}};
    /// 0 the distance caption, 1 "Left Beam", 2 "Right Beam".
    platform::ControlArray<platform::Label> TOCLabel{&DblPlateandStiffeners, "TOCLabel", {0, 1, 2}};
    /// The labels of DBlPlProp 0 to 5.
    platform::ControlArray<platform::Label> DblPlLabel{
        &DblPlateandStiffeners, "DblPlLabel", {0, 1, 2, 3, 4, 5}};
    /// "Use " before box 6 and the force unit after it.
    platform::ControlArray<platform::Label> WebShearLabel{
        &DblPlateandStiffeners, "WebShearLabel", {0, 1}};
    /// "Stiffener Length": 0 "Full Length of Web", 1 "Partial Length of Web".
    platform::Frame StiffLengthFrame{&DblPlateandStiffeners, "StiffLengthFrame"};
    platform::ControlArray<platform::OptionButton> StiffLength{
        &StiffLengthFrame, "StiffLength", {0, 1}};
    /// Stiffener thickness, width, length, web weld, flange weld.
    platform::ControlArray<platform::TextBox> StiffProp{
        &DblPlateandStiffeners, "StiffProp", {0, 1, 2, 3, 4}};
    platform::ControlArray<platform::Label> StiffLabel{
        &DblPlateandStiffeners, "StiffLabel", {0, 1, 2, 3, 4}};
    /// The page's "Material:" and "Welding Electrode:" captions.
    platform::ControlArray<platform::Label> StiffListLabel{
        &DblPlateandStiffeners, "StiffListLabel", {0, 1}};
    platform::Frame WebTeeFrame{this, "WebTeeFrame"};
    platform::ControlArray<platform::TextBox> WebTeeProp{
        &WebTeeFrame, "WebTeeProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    /// The tee page's labels (index = the box beside it; 15 "Size:", 16
    /// "Material:", 17 "Welding Electrode:", 18 "Tee Flange", 19 "Tee Stem"),
    /// its position and stagger options, laid out by LayOutWebTeePage.
    void LayOutWebTeePage();
    platform::ControlArray<platform::Label> WebTeeLabels{
        &WebTeeFrame, "WebTeeLabels", {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19}};
    platform::Frame WebTeePositionFrame{&WebTeeFrame, "WebTeePositionFrame"};
    platform::ControlArray<platform::OptionButton> WebTeePosition{
        &WebTeePositionFrame, "WebTeePosition", {0, 1, 2, 3}};
    platform::Frame BoltStagger{&WebTeeFrame, "BoltStagger"};
    platform::ControlArray<platform::OptionButton> StaggeredBolts{
        &BoltStagger, "StaggeredBolts", {0, 1, 2, 3}};
    platform::Label StaggerLabel{&BoltStagger, "StaggerLabel"};
    platform::CommandButton staggerhelp{&BoltStagger, "staggerhelp"};
    /// OK (default, Enter) and Cancel (Esc).
    platform::CommandButton AttachmentsOK{this, "AttachmentsOK"};
    platform::CommandButton AtachmentsCancel{this, "AtachmentsCancel"};
    /// "Override Program's Calculation" of the panel zone shear.
    platform::CheckBox Overridewebshear{&DblPlateandStiffeners, "Overridewebshear"};
};

/// The program's one second detail dialog; the first touch loads it.
MoreAttachmentsForm& MoreAttachments();
