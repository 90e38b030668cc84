#include "windows/connection_options.h"

#include "windows/window.h"

ConnectionOptionsForm::ConnectionOptionsForm() : Form("ConnectionOptions") {
    SetCaption("Connection Options");
    SetBorderStyle(platform::kBorderFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 8820, 5010);
    Shears.SetCaption("Shear Force Carried By");
    Shears.Move(120, 120, 4080, 3240);
    const char* shear[] = {"Clip Angles", "Seat ", "End Plate", "Single Plate", "Tee"};
    for (int16_t i = 0; i < 5; ++i) {
        ShearOptions(i).SetCaption(shear[i]);
        ShearOptions(i).Move(120, 300 + 360 * i, 1800, 255);
    }
    BeamSide.SetCaption("Beam Side");
    BeamSide.Move(2040, 300, 1900, 1080);
    ClipSupportSide.SetCaption("OSL");
    ClipSupportSide.Move(2040, 1500, 1900, 1080);
    for (auto* group : {&BeamSideWB, &OSLWB}) {
        (*group)(0).SetCaption("Welded");
        (*group)(0).Move(120, 300, 1500, 255);
        (*group)(1).SetCaption("Bolted");
        (*group)(1).Move(120, 660, 1500, 255);
    }
    BeamSide.SetVisible(false);
    ClipSupportSide.SetVisible(false);
    Moments.SetCaption("Moment Carried By");
    Moments.Move(4320, 120, 4080, 3240);
    const char* moment[] = {
        "No Moment ", "Directly Welded Flanges", "Flange Plates", "End Plate", "Tee's", "Angles"};
    for (int16_t i = 0; i < 6; ++i) {
        MomentOptions(i).SetCaption(moment[i]);
        MomentOptions(i).Move(120, 300 + 360 * i, 2400, 255);
    }
    BoltorWeld(0).SetCaption("Beam Side");
    BoltorWeld(0).Move(2640, 300, 1620, 1080);
    BoltorWeld(1).SetCaption("Column Side");
    BoltorWeld(1).Move(2640, 1500, 1620, 1080);
    for (auto* group : {&BeamCon, &ColumnCon}) {
        (*group)(0).SetCaption("Bolted");
        (*group)(0).Move(120, 300, 1300, 255);
        (*group)(1).SetCaption("Welded");
        (*group)(1).Move(120, 660, 1300, 255);
        (*group)(0).SetValue(true);
    }
    BoltorWeld(0).SetVisible(false);
    BoltorWeld(1).SetVisible(false);
    MoreDetails.SetCaption("More Details");
    MoreDetails.Move(120, 3480, 6400, 900);
    const std::pair<int16_t, const char*> details[] = {
        {0, "Beam"}, {1, "Column Stiffeners"}, {3, "Shear Connection"}, {4, "Moment Connection"}};
    float left = 120;
    for (const auto& [index, caption] : details) {
        MemberAndAttachmentDetails(index).SetCaption(caption);
        MemberAndAttachmentDetails(index).Move(left, 300, 1530, 420);
        left += 1560;
    }
    ColumnSpliceDetailsFrame.SetCaption("Column Splice Types");
    ColumnSpliceDetailsFrame.Move(120, 120, 8460, 3240);
    ColumnSpliceDetailsFrame.SetVisible(false);
    PrimaryOptions.SetCaption("Splice Options");
    PrimaryOptions.Move(120, 300, 3000, 1800);
    const char* types[] = {"Flange Plates", "Butt Plate", "Directly Welded",
                           "Flange and Web Plates"};
    for (int16_t i = 0; i < 4; ++i) {
        BasicTypes(i).SetCaption(types[i]);
        BasicTypes(i).Move(240, 330 + 360 * i, 2640, 255);
    }
    // Each column's pair on a row of its own, the channels' pair under them.
    SecondaryOptions.SetCaption("Flange Plates");
    SecondaryOptions.Move(3300, 300, 5040, 1800);
    const char* joins[] = {"Bolted to Upper Col.",
                           "Welded to Upper Col.",
                           "Bolted to Lower Col.",
                           "Welded to Lower Col.",
                           "Temporary",
                           "Permenant"};
    for (int16_t i = 0; i < 6; ++i) {
        const float left = i % 2 == 0 ? 240 : 2640;
        const float top = i < 4 ? 330 + 360 * (i / 2) : 1230;
        FlangePlatesBoltedorWelded(i).SetCaption(joins[i]);
        FlangePlatesBoltedorWelded(i).Move(left, top, 2280, 255);
    }
    // Cancel first from the right, OK beside it, "Details" on the left.
    const char* buttons[] = {"OK", "Cancel", "Details"};
    const float buttonLefts[] = {5880, 7140, 3300};
    for (int16_t i = 0; i < 3; ++i) {
        ColDetCommand(i).SetCaption(buttons[i]);
        ColDetCommand(i).Move(buttonLefts[i], 2400, 1200, 420);
    }
    ColDetCommand(2).SetToolTipText("You could skip 'Details' and see what you get.");
    ConTypeOK.SetCaption("OK");
    ConTypeOK.SetDefault(true);
    ConTypeOK.Move(6600, 3780, 960, 420);
    CancelCmd.SetCaption("Cancel");
    CancelCmd.SetCancel(true);
    CancelCmd.Move(7680, 3780, 960, 420);
}

ConnectionOptionsForm& ConnectionOptions() {
    return windows::LoadedWindow<ConnectionOptionsForm>();
}
