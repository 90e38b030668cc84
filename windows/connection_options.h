// The connection options dialog `ConnectionOptions`: the shear and moment
// carriers of the edited side, bolted or welded on each side of them, the
// detail buttons and OK / Cancel, with their design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

struct ConnectionOptionsForm : platform::Form {
    ConnectionOptionsForm();
    /// "Shear Force Carried By": 0 "Clip Angles", 1 "Seat ", 2 "End Plate",
    /// 3 "Single Plate" ("Plate(s)" for a beam splice), 4 "Tee"; index = ShearCode.
    platform::Frame Shears{this, "Shears"};
    platform::ControlArray<platform::OptionButton> ShearOptions{
        &Shears, "ShearOptions", {0, 1, 2, 3, 4}};
    /// "Beam Side" (BeamSideWB 0 "Welded", 1 "Bolted") and "OSL" (OSLWB) of the
    /// clip angles, tee or single plate; inside Shears.
    platform::Frame BeamSide{&Shears, "BeamSide"};
    platform::ControlArray<platform::OptionButton> BeamSideWB{&BeamSide, "BeamSideWB", {0, 1}};
    platform::Frame ClipSupportSide{&Shears, "ClipSupportSide"};
    platform::ControlArray<platform::OptionButton> OSLWB{&ClipSupportSide, "OSLWB", {0, 1}};
    /// "Moment Carried By": 0 "No Moment ", 1 "Directly Welded Flanges",
    /// 2 "Flange Plates", 3 "End Plate", 4 "Tee's", 5 "Angles"; index = MomentCode.
    platform::Frame Moments{this, "Moments"};
    platform::ControlArray<platform::OptionButton> MomentOptions{
        &Moments, "MomentOptions", {0, 1, 2, 3, 4, 5}};
    /// 0 "Beam Side" (BeamCon 0 "Bolted", 1 "Welded"), 1 "Column Side"
    /// (ColumnCon, never shown); inside Moments.
    platform::ControlArray<platform::Frame> BoltorWeld{&Moments, "BoltorWeld", {0, 1}};
    platform::ControlArray<platform::OptionButton> BeamCon{&BoltorWeld(0), "BeamCon", {0, 1}};
    platform::ControlArray<platform::OptionButton> ColumnCon{&BoltorWeld(1), "ColumnCon", {0, 1}};
    /// "More Details": 0 "Beam", 1 "Column Stiffeners", 3 "Shear Connection",
    /// 4 "Moment Connection".
    platform::Frame MoreDetails{this, "MoreDetails"};
    platform::ControlArray<platform::CommandButton> MemberAndAttachmentDetails{
        &MoreDetails, "MemberAndAttachmentDetails", {0, 1, 3, 4}};
    /// The column splice types frame: "Splice Options" (BasicTypes 0 "Flange
    /// Plates", 1 "Butt Plate", 2 "Directly Welded", 3 "Flange and Web
    /// Plates"), how the plates join each column and whether the channels
    /// stay (FlangePlatesBoltedorWelded 0 "Bolted to Upper Col.", 1 "Welded to
    /// Upper Col.", 2 "Bolted to Lower Col.", 3 "Welded to Lower Col.", 4
    /// "Temporary", 5 "Permenant"), and ColDetCommand 0 "OK", 1 "Cancel", 2
    /// "Details".
    platform::Frame ColumnSpliceDetailsFrame{this, "ColumnSpliceDetailsFrame"};
    platform::Frame PrimaryOptions{&ColumnSpliceDetailsFrame, "PrimaryOptions"};
    platform::ControlArray<platform::OptionButton> BasicTypes{
        &PrimaryOptions, "BasicTypes", {0, 1, 2, 3}};
    platform::Frame SecondaryOptions{&ColumnSpliceDetailsFrame, "SecondaryOptions"};
    platform::ControlArray<platform::CheckBox> FlangePlatesBoltedorWelded{
        &SecondaryOptions, "FlangePlatesBoltedorWelded", {0, 1, 2, 3, 4, 5}};
    platform::ControlArray<platform::CommandButton> ColDetCommand{
        &ColumnSpliceDetailsFrame, "ColDetCommand", {0, 1, 2}};
    platform::CommandButton ConTypeOK{this, "ConTypeOK"};
    platform::CommandButton CancelCmd{this, "CancelCmd"};
};

/// The program's one connection options dialog; the first touch loads it.
ConnectionOptionsForm& ConnectionOptions();
