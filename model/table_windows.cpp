#include "model/table_windows.h"

AttachmentsForm::AttachmentsForm() : Form("Attachments") {
    ChannelList.SetStyle(platform::kDropDownList);
    ClipAngleList.SetStyle(platform::kDropDownList);
    FlangeAngleList.SetStyle(platform::kDropDownList);
    for (auto* lists : {&TeeList, &SeatAngle, &AttachmentMaterial, &ElectrodeList}) {
        for (platform::ComboBox* box : lists->Elements())
            box->SetStyle(platform::kDropDownList);
    }
}

MoreAttachmentsForm::MoreAttachmentsForm() : Form("MoreAttachments") {
    WebTeeList.SetStyle(platform::kDropDownList);
    for (auto* lists : {&AttachmentMaterial, &ElectrodeList}) {
        for (platform::ComboBox* box : lists->Elements())
            box->SetStyle(platform::kDropDownList);
    }
}

UtilitiesForm::UtilitiesForm() : Form("Utilities") {
    SetCaption("Steel Shapes");
    SetControlBox(false);
    ShapeTable.SetStyle(platform::kDropDownList);
}

SeismicDesign2005Form::SeismicDesign2005Form() : Form("SeismicDesign2005") {
    ConnectorMaterial.SetStyle(platform::kDropDownList);
}

AttachmentsForm& Attachments() {
    static AttachmentsForm form;
    return form;
}

MoreAttachmentsForm& MoreAttachments() {
    static MoreAttachmentsForm form;
    return form;
}

UtilitiesForm& Utilities() {
    static UtilitiesForm form;
    return form;
}

SeismicDesign2005Form& SeismicDesign2005() {
    static SeismicDesign2005Form form;
    return form;
}
