#include "windows/spec_and_us_or_metric.h"

#include "windows/window.h"

namespace {

const char* const kReadMe =
    "Non-US Metric Data File Contents\r\n"
    "\r\n"
    "Each file holds one kind of data, one entry per line: the name in double quotation "
    "marks, then the items separated by spaces.\r\n"
    "\r\n"
    "I-Shapes: \"Name\" A d tw bf tf r g S Z (areas in mm2, lengths in mm, S and Z in cm3)\r\n"
    "Tee-Shapes: \"Name\" A d tw bf tf r\r\n"
    "Angles: \"Name\" Long Short t r\r\n"
    "Channels: \"Name\" A d tw bf tf r\r\n"
    "HSS: \"Name\" Long Short t A (wide face, narrow face, thickness, area)\r\n"
    "Material: \"Name\" Fy Fu (MPa)\r\n"
    "Bolts: \"Name\" Fu (MPa)\r\n"
    "Welding Electrode: \"Name\" FEXX (MPa)";

// The captions of the eight file name boxes, in the order of the boxes.
const char* const kDataFileLabels[8] = {"I- SHAPES", "TEE-SHAPES", "ANGLES", "CHANNELS",
                                        "HSS",       "MATERIAL",   "BOLTS",  "WELD"};

void Layout(SpecAndUSorMetricForm& f) {
    f.SetInsideSize(6600, 5280);
    f.StartUpPage.Move(0, 0, 6600, 5280);
    // The page's own title runs along its top edge: its frames start below it.
    f.SelectOne.Move(240, 300, 6120, 1800);
    for (int16_t i = 0; i < 4; ++i)
        f.SelectModule(i).Move(240, 300 + 360.0f * i, 5640, 300);
    f.ShapeFrame.Move(240, 2220, 6120, 1800);
    // Top to bottom: 0, 2, 1, 3.
    const int16_t order[] = {0, 2, 1, 3};
    for (int16_t row = 0; row < 4; ++row)
        f.ShapeSelection(order[row]).Move(240, 300 + 360.0f * row, 5640, 300);
    f.GenerateShapes(0).Move(240, 4380, 2160, 420);
    f.EndProgram.Move(2640, 4380, 1560, 420);
    f.GenerateShapes(1).Move(4440, 4380, 1560, 420);

    f.DataFilesPage.Move(0, 0, 6600, 5280);
    f.FileNamesHeading.Move(2160, 120, 4200, 300);
    for (int16_t i = 0; i < 8; ++i) {
        f.MDataFileLabels(i).Move(240, 540 + 480.0f * i, 1800, 300);
        f.MDataFileNames(i).Move(2160, 500 + 480.0f * i, 4200, 360);
    }
    f.DataFileNameCommands(0).Move(240, 4560, 1800, 420);
    f.DataFileNameCommands(2).Move(2400, 4560, 1800, 420);
    f.DataFileNameCommands(1).Move(4560, 4560, 1800, 420);

    f.ReadMePage.Move(0, 0, 6600, 5280);
    f.ReadMeText.Move(240, 240, 6120, 4080);
    f.CloseReadMe.Move(2640, 4560, 1320, 420);
}

} // namespace

SpecAndUSorMetricForm::SpecAndUSorMetricForm() : Form("SpecAndUSorMetric") {
    SetControlBox(false);
    SetBorderStyle(platform::kBorderFixedDialog);
    Layout(*this);

    SelectOne.SetCaption("Select One");
    SelectModule(0).SetCaption("Run KestrumWin-ASD (US System of Units)");
    SelectModule(1).SetCaption("Run KestrumWin-ASDM (Metric Units)");
    SelectModule(2).SetCaption("Run KestrumWin-LRFD (US System of Units)");
    SelectModule(3).SetCaption("Run KestrumWin-LRFDM (Metric Units)");
    ShapeFrame.SetCaption("Select Structural Steel Shapes");
    ShapeSelection(0).SetCaption("U.S. Shapes (US System of Units)");
    ShapeSelection(2).SetCaption("User-Generated Shapes (US System of Units)");
    ShapeSelection(1).SetCaption("U.S. Shapes (Metric Units)");
    ShapeSelection(3).SetCaption("Non-US Shapes (Metric Units)");
    for (platform::CheckBox* box : ShapeSelection.Elements())
        box->SetEnabled(false);
    GenerateShapes(0).SetCaption("Non-US Data Files");
    GenerateShapes(1).SetCaption("OK");
    GenerateShapes(0).SetEnabled(false);
    GenerateShapes(1).SetEnabled(false);
    EndProgram.SetCaption("Cancel");
    // A new text box holds its own name; the main window empties it to ask
    // for a load, and that is a change only from a non-empty text.
    Text1.SetText("Text1");
    Text1.SetVisible(false);

    DataFilesPage.SetCaption("Non-US Metric Data Files");
    DataFilesPage.SetVisible(false);
    FileNamesHeading.SetCaption("FILE NAMES");
    for (int16_t i = 0; i < 8; ++i)
        MDataFileLabels(i).SetCaption(kDataFileLabels[i]);
    DataFileNameCommands(0).SetCaption("Read Me");
    DataFileNameCommands(1).SetCaption("OK");
    DataFileNameCommands(2).SetCaption("Save as Default");

    ReadMePage.SetVisible(false);
    ReadMeText.SetMultiLine(true);
    ReadMeText.SetLocked(true);
    ReadMeText.SetText(kReadMe);
    CloseReadMe.SetCaption("Close");
    StartUpPage.SetCaption("Start Up Options");
}

SpecAndUSorMetricForm& SpecAndUSorMetric() {
    return windows::LoadedWindow<SpecAndUSorMetricForm>();
}
