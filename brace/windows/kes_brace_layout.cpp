// The design-time places of the brace main window's controls: the
// configuration buttons and the joint sketch at the top left, the member
// panel under them, the drawing area to the right with the section frame
// floating over it.
#include "brace/windows/kes_brace.h"

#include <initializer_list>

namespace brace {

namespace kes_brace_layout {

constexpr float kPanelWidth = 3840;
constexpr float kButtonHeight = 420;
/// The sketch keeps the proportions of its user scale, 480 by 312 units.
constexpr float kSketchHeight = kPanelWidth * 312 / 480;
constexpr float kPanelTop = kButtonHeight + kSketchHeight;
constexpr float kRowHeight = 315;
constexpr float kLabelHeight = 255;
constexpr float kLabelLeft = 120;
constexpr float kLabelWidth = 1560;
constexpr float kBoxLeft = 1740;
constexpr float kBoxWidth = 1920;
constexpr float kCommandHeight = 375;

float RowTop(int row) {
    return 480 + 360 * static_cast<float>(row);
}

/// A label beside its box, set a little lower so the texts line up.
void PlaceRow(platform::Label& label, platform::TextBox& box, float top) {
    label.Move(kLabelLeft, top + 30, kLabelWidth, kLabelHeight);
    box.Move(kBoxLeft, top, kBoxWidth, kRowHeight);
}

/// A frame lies behind the panel's boxes placed over it.
void PlaceFrame(platform::Frame& frame, float top, float height) {
    frame.Move(60, top, kPanelWidth - 180, height);
    frame.ZOrder(1);
}

void LayOutSketch(KesBraceForm& f) {
    int16_t button = 0;
    for (const char* caption : {"Column/Beam", "V Brace", "Column Base"})
        f.ConfigType(button++).SetCaption(caption);
    for (int16_t k = 0; k <= 2; ++k) {
        f.ConfigType(k).Move(kPanelWidth / 3 * k, 0, kPanelWidth / 3, kButtonHeight);
        f.geometry(k).Move(0, kButtonHeight, kPanelWidth, kSketchHeight);
    }
}

void LayOutMemberPanel(KesBraceForm& f) {
    f.Property.Move(0, kPanelTop, kPanelWidth, 9000 - kPanelTop);
    f.Element.Move(kLabelLeft, 150, kPanelWidth - 240, kLabelHeight);
    f.Element.SetAlignment(platform::kAlignCenter);
    f.proptyp(0).SetCaption("Section:");
    f.proptyp(1).SetCaption("Material:");
    PlaceRow(f.proptyp(0), f.prop(0), RowTop(0));
    PlaceRow(f.proptyp(1), f.prop(1), RowTop(1));
    f.proptyp(2).Move(kLabelLeft, RowTop(2) + 30, kLabelWidth, kLabelHeight);
    f.WebOrient(0).Move(kBoxLeft - 120, RowTop(2), 900, kRowHeight);
    f.WebOrient(1).Move(kBoxLeft + 780, RowTop(2), 1260, kRowHeight);
    // The work point: X and Y side by side.
    f.proptyp(8).Move(kLabelLeft, RowTop(3) + 30, 720, kLabelHeight);
    f.prop(2).Move(860, RowTop(3), 900, kRowHeight);
    f.proptyp(4).Move(1880, RowTop(3) + 30, 720, kLabelHeight);
    f.prop(3).Move(2700, RowTop(3), 960, kRowHeight);
    // The slope row, or the column's gage.
    f.PropType.Move(kLabelLeft, RowTop(4) + 30, 720, kLabelHeight);
    f.proptyp(11).Move(860, RowTop(4) + 30, 1200, kLabelHeight);
    f.prop(4).Move(2100, RowTop(4), 1560, kRowHeight);

    // The axial forces in their frame, the shear under it.
    const float axialTop = RowTop(5);
    PlaceFrame(f.AXialForceFrame, axialTop, 1020);
    f.proptyp(5).SetCaption("Tension:");
    f.proptyp(9).SetCaption("Compression:");
    PlaceRow(f.proptyp(5), f.prop(5), axialTop + 270);
    PlaceRow(f.proptyp(9), f.prop(9), axialTop + 630);
    const float shearTop = axialTop + 1100;
    PlaceRow(f.proptyp(7), f.prop(6), shearTop);

    // A beam's transfer forces; a brace's end and the column base gusset in
    // the same place, since the two never show together.
    const float lowerTop = shearTop + 380;
    PlaceFrame(f.TransferForceFrame, lowerTop, 1020);
    f.TransferForceFrame.SetVisible(false);
    f.proptyp(12).SetCaption("Tension:");
    f.proptyp(13).SetCaption("Compression:");
    f.proptyp(12).Move(kLabelLeft + 120, lowerTop + 300, kLabelWidth - 120, kLabelHeight);
    f.proptyp(13).Move(kLabelLeft + 120, lowerTop + 660, kLabelWidth - 120, kLabelHeight);
    for (int16_t k : {7, 8})
        f.prop(k).Move(kBoxLeft, lowerTop + 270, kBoxWidth - 120, kRowHeight);
    for (int16_t k : {10, 11})
        f.prop(k).Move(kBoxLeft, lowerTop + 630, kBoxWidth - 120, kRowHeight);
    for (int16_t k : {7, 8, 10, 11})
        f.prop(k).SetVisible(false);
    for (int16_t k : {3, 6, 10})
        f.proptyp(k).SetVisible(false);
    f.proptyp(12).SetVisible(false);
    f.proptyp(13).SetVisible(false);

    f.Frame1.Move(60, lowerTop, 1740, 1020);
    f.Frame1.SetVisible(false);
    f.BracetoGussetOption(0).Move(120, 300, 1560, 285);
    f.BracetoGussetOption(1).Move(120, 640, 1560, 285);
    f.GussetWeldedOrBolted.Move(1860, lowerTop, 1860, 1020);
    f.Check1(0).Move(120, 300, 1440, 285);
    f.Check1(1).Move(120, 640, 1440, 285);

    const float optionsTop = lowerTop + 1100;
    f.BraceOsl.Move(kLabelLeft, optionsTop, 2400, 285);
    f.BeamFxorTransfer(0).SetCaption("Input Beam Axial Force");
    f.BeamFxorTransfer(1).SetCaption("Input Transfer Force");
    f.BeamFxorTransfer(0).Move(kLabelLeft, optionsTop + 340, 1860, 285);
    f.BeamFxorTransfer(1).Move(2040, optionsTop + 340, 1740, 285);
    const float buttonsTop = optionsTop + 700;
    f.FontCmd.Move(kLabelLeft, buttonsTop, 900, kCommandHeight);
    f.Achilar.SetCaption("More Data");
    f.Achilar.Move(1080, buttonsTop, 1020, kCommandHeight);
    f.AutoGusset.Move(2160, buttonsTop, 1560, kCommandHeight);
}

void LayOutPanelLists(KesBraceForm& f) {
    // The material and electrode lists drop below the material box.
    const float top = kPanelTop + RowTop(1) + kRowHeight;
    f.Materials.Move(kBoxLeft, top, kBoxWidth, 2880);
    f.Materials.SetVisible(false);
    f.Electrodes.Move(kBoxLeft, top, kBoxWidth, 1620);
    f.Electrodes.SetVisible(false);
}

void LayOutSectionFrame(KesBraceForm& f) {
    f.SectionsFrame.Move(kPanelWidth + 120, 120, 5280, 5100);
    for (int16_t k = 0; k <= 6; ++k) {
        f.SectionOptions(k).Move(120, 300 + 330 * k, 2400, 285);
        f.ListOfAllShapes(k).Move(2640, 300, 2520, kRowHeight);
        f.ListOfAllShapes(k).SetVisible(k == 0);
    }
    f.Sections.Move(2640, 720, 2520, 1500);
    f.BraceLengthLabel.Move(120, 2700, 3300, kLabelHeight);
    f.BraceLengthProp.Move(3480, 2670, 1680, kRowHeight);
    f.GussetPLColFrame.Move(120, 3060, 2460, 1380);
    f.GussetPLBeamFrame.Move(2700, 3060, 2460, 1380);
    for (int16_t k = 0; k <= 3; ++k) {
        f.GussetPLColOption(k).Move(120, 270 + 270 * k, 2220, 255);
        f.GussetPLBeamOption(k).Move(120, 270 + 270 * k, 2220, 255);
    }
    for (int16_t k = 0; k <= 2; ++k)
        f.CloseSectionsFrame(k).Move(600 + 1540 * k, 4560, 1000, kCommandHeight);
}

void LayOutDrawingArea(KesBraceForm& f) {
    const float width = 12000 - kPanelWidth, height = 9000;
    f.Resim.Move(kPanelWidth, 0, width, height);
    f.HSResim.Move(0, height - 255, width - 255, 255);
    f.VSResim.Move(width - 255, 0, 255, height - 255);
    f.Instructions.Move(width - 4800 - 255, 120, 4800, 6000);
    for (int16_t k = 0; k <= 1; ++k) {
        f.Text1(k).SetMultiLine(true);
        f.Text1(k).Move(60, 240, 4680, 5160);
    }
    f.CloseInstructions(0).Move(1800, 5520, 1200, kCommandHeight);

    f.RunEventsInKesBrace.SetVisible(false);
}

} // namespace kes_brace_layout

void KesBraceForm::LayOut() {
    using namespace kes_brace_layout;
    SetInsideSize(12000, 9000);
    LayOutSketch(*this);
    LayOutMemberPanel(*this);
    LayOutPanelLists(*this);
    LayOutSectionFrame(*this);
    LayOutDrawingArea(*this);
    // The panel stays clear of the frames shown over the drawing area; the
    // section frame and the panel's lists float over both.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Property, &SectionsFrame,
                                                                          &Materials, &Electrodes})
        c->ZOrder(0);
}

} // namespace brace
