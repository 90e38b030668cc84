// The detail dialogs and tool windows whose section, grade and electrode lists
// the table loading fills, declared with just those controls; the dialogs' own
// code adds the rest of their controls and their handlers.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

/// The connection detail dialog.
struct AttachmentsForm : platform::Form {
    AttachmentsForm();
    /// Tee lists: item i is Tees entry i + 1.
    platform::ControlArray<platform::ComboBox> TeeList{this, "TeeList", {0, 1, 2}};
    /// "None" and every channel: item k is Channel entry k.
    platform::ComboBox ChannelList{this, "ChannelList"};
    /// Angle lists of 16-character padded names: item i is Angles entry i + 1.
    platform::ComboBox ClipAngleList{this, "ClipAngleList"};
    platform::ControlArray<platform::ComboBox> SeatAngle{this, "SeatAngle", {0, 1, 2}};
    platform::ComboBox FlangeAngleList{this, "FlangeAngleList"};
    /// Attachment grade lists: the member grades without "Add Material".
    platform::ControlArray<platform::ComboBox> AttachmentMaterial{
        this, "AttachmentMaterial", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    platform::ControlArray<platform::ComboBox> ElectrodeList{
        this, "ElectrodeList", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    /// Sketches of the seat, the tee bolt layouts and the beam end.
    platform::PictureBox SeatIcon{this, "SeatIcon"};
    platform::ControlArray<platform::PictureBox> TeeBoltLayout{this, "TeeBoltLayout", {0, 1}};
    platform::PictureBox BeamSketch{this, "BeamSketch"};
};

/// The second detail dialog (stiffeners and doublers, shear tee of a splice).
struct MoreAttachmentsForm : platform::Form {
    MoreAttachmentsForm();
    /// Tee list: item i is Tees entry i + 1.
    platform::ComboBox WebTeeList{this, "WebTeeList"};
    platform::ControlArray<platform::ComboBox> AttachmentMaterial{
        this, "AttachmentMaterial", {0, 1}};
    platform::ControlArray<platform::ComboBox> ElectrodeList{this, "ElectrodeList", {0, 1}};
};

/// The "Steel Shapes" dialog of the user I-shapes.
struct UtilitiesForm : platform::Form {
    UtilitiesForm();
    /// "None" and every I-shape: item k is IShapes entry k.
    platform::ComboBox ShapeTable{this, "ShapeTable"};
};

/// The seismic design dialog.
struct SeismicDesign2005Form : platform::Form {
    SeismicDesign2005Form();
    /// Connector and plate grades: the built-in grades of the unit system.
    platform::ComboBox ConnectorMaterial{this, "ConnectorMaterial"};
};

/// The program's one instance of each, created on first use.
AttachmentsForm& Attachments();
MoreAttachmentsForm& MoreAttachments();
UtilitiesForm& Utilities();
SeismicDesign2005Form& SeismicDesign2005();
