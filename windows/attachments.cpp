#include "windows/attachments.h"

#include "windows/window.h"

AttachmentsForm::AttachmentsForm() : Form("Attachments") {
    SetCaption("Attachments");
    ClipAngleFrame.SetCaption("Web Connection - Clip Angles");
    ClipAngleFrame.Move(75, 75, 9000, 4800);
    ClipAngleFrame.SetVisible(false);
    FlangePlates.SetCaption("Flange Connection - Plates");
    FlangePlates.Move(75, 75, 9000, 4800);
    FlangePlates.SetVisible(false);
    WebPlateFrame.SetCaption("Web Connection - Single Plate");
    WebPlateFrame.Move(75, 75, 9000, 4800);
    WebPlateFrame.SetVisible(false);
    EndPlateShear.SetCaption("End Plate - Shear Only");
    EndPlateShear.Move(75, 75, 9000, 4800);
    EndPlateShear.SetVisible(false);
    Seated.SetCaption("Shear Connection - Seated");
    Seated.Move(75, 75, 9000, 4800);
    Seated.SetVisible(false);
    FlangeAngles.SetCaption("Flange Connection - Angles");
    FlangeAngles.Move(75, 75, 9000, 4800);
    FlangeAngles.SetVisible(false);
    EndPlateMoment.SetCaption("End Plate -  Shear and Moment");
    EndPlateMoment.Move(75, 75, 9000, 4800);
    EndPlateMoment.SetVisible(false);
    FlangeTee.SetCaption("Flange Connection - Tee's");
    FlangeTee.Move(75, 75, 9000, 4800);
    FlangeTee.SetVisible(false);
    MomContoWeb.SetCaption("Moment Conn. to Col. Web");
    MomContoWeb.Move(75, 75, 9000, 4800);
    MomContoWeb.SetVisible(false);
    ColumnSpliceFrame.SetCaption("Column Splice");
    ColumnSpliceFrame.Move(75, 75, 9000, 4800);
    ColumnSpliceFrame.SetVisible(false);
    BeamDataFrame.SetCaption("Beam");
    BeamDataFrame.Move(75, 75, 9000, 4800);
    BeamDataFrame.SetVisible(false);
    SkewOrInclined.SetCaption("Skew or Inclined Beam");
    const char* skew[] = {"Beam is Skewed", "Beam is Inclined", "Beam is Perpendicular to Support"};
    for (int16_t i = 0; i < 3; ++i)
        BeamSkewOrInclined(i).SetCaption(skew[i]);
    const char* labels[] = {"LT (in.) =",
                            "DT (in.) =",
                            "LB (in.) =",
                            "DB (in.) =",
                            "Lv (in.) =",
                            "Lh (in.) =",
                            "C (in.) =",
                            "Top El. (xx'- x  x/x):",
                            "",
                            "",
                            "",
                            "Gage on Flange (in.) =",
                            "Bolt Edge Dist. on Flange, ef, (in.) =",
                            "",
                            "",
                            "",
                            "Girder Top El. (xx'- x  x/x):",
                            "Skew Angle (Horizontal) (a/b)=",
                            "",
                            "Incline Angle (Vertical) (a/b)=",
                            ""};
    for (int16_t i = 0; i <= 20; ++i)
        BeamLabels(i).SetCaption(labels[i]);
    // The beam page's boxes in two columns, each beside its label.
    for (int16_t i = 0; i <= 20; ++i) {
        const float left = i < 11 ? 120 : 4560;
        const float top = 300 + 390 * (i % 11);
        BeamLabels(i).Move(left, top, 2760, 255);
        BeamData(i).Move(left + 2820, top, 1200, 315);
    }
    SkewOrInclined.Move(120, 4620, 8700, 660);
    // The three choices side by side in their frame, the long one last.
    const float skewLefts[] = {120, 2400, 4680};
    const float skewWidths[] = {2160, 2160, 3900};
    for (int16_t i = 0; i < 3; ++i)
        BeamSkewOrInclined(i).Move(skewLefts[i], 270, skewWidths[i], 255);
    NumbOfTrBoltLines(0).SetCaption("Two");
    NumbOfTrBoltLines(1).SetCaption("Four");
    const char* seats[] = {"Bolted", "Welded", "Bolted-Stiffened (Seat Plate)", "Welded-Stiffened",
                           "Bolted-Stiffened (Seat Angle)"};
    for (int16_t i = 0; i < 5; ++i)
        SeatOptions(i).SetCaption(seats[i]);
    TeeColSide(1).SetCaption("Beam Side Bolt Lay-Out");
    TopandBottom(0).SetCaption("Top and Bottom Tee's");
    TopandBottom(1).SetCaption("Bottom Tee");
    Frames(0).SetCaption("Column Side Bolts");
    Frames(1).SetCaption("Beam Side Bolts");
    ShearTabExtended.SetCaption("Extended Configuration");
    LayOutShearPages();
    Frame3.SetVisible(false);
    VScroll1.Move(9000, 0, 255, 4800);
    VScroll1.SetVisible(false);
    HScroll1.Move(0, 4800, 9000, 255);
    HScroll1.SetVisible(false);
    AttachmentsOK.SetCaption("OK");
    AttachmentsOK.Move(7320, 5880, 1095, 375);
    AtachmentsCancel.SetCaption("Cancel");
    AtachmentsCancel.Move(480, 5880, 1095, 375);
    ChannelList.SetStyle(platform::kDropDownList);
    ClipAngleList.SetStyle(platform::kDropDownList);
    FlangeAngleList.SetStyle(platform::kDropDownList);
    for (auto* lists : {&TeeList, &SeatAngle, &AttachmentMaterial, &ElectrodeList}) {
        for (platform::ComboBox* box : lists->Elements())
            box->SetStyle(platform::kDropDownList);
    }
    LayOutFlangePlatePage();
    LayOutEndPlateMomentPage();
    LayOutFlangeAnglePage();
    LayOutFlangeTeePage();
    LayOutMomContoWebPage();
    LayOutColumnSpliceFrame();
}

AttachmentsForm& Attachments() {
    return windows::LoadedWindow<AttachmentsForm>();
}
