/*
 * Builds the seismic force window as three frames stacked in the same place, each with its own
 * labels, boxes and Close button. The constructor sizes the window and frames, hands each control
 * index to a frame, sets the captions and then positions the rows by index. It only lays out: no
 * force is computed and no box is filled here. Callers reach the window through the accessor at
 * the end, which returns the loaded instance.
 */
#include "brace/windows/seismic_force_calculation.h"

#include "windows/window.h"

namespace brace {

namespace seismic_force_window_detail {

// Positions below are measured inside the enclosing frame. A label runs from 120 to 6960 and its
// box from 7080 to 8760, which leaves a gap of 120 between them and 240 free at the frame's right
// edge.
constexpr float kFrameWidth = 9000, kFrameHeight = 4200;
constexpr float kLabelWidth = 6840, kBoxLeft = 7080, kBoxWidth = 1680, kRowHeight = 315;

/// One row of a frame: its label on the left, its box on the right.
void Row(platform::Label& label, platform::TextBox& box, float top, const char* caption) {
    // A null caption keeps the text the label already has, so captions set before the row is
    // placed survive.
    if (caption) label.SetCaption(caption);
    // The label starts 45 lower and is 45 shorter, so its bottom edge meets the box's: at top 840
    // both end at 1155.
    label.Move(120, top + 45, kLabelWidth, kRowHeight - 45);
    box.Move(kBoxLeft, top, kBoxWidth, kRowHeight);
}

} // namespace seismic_force_window_detail

SeismicForceCalculationForm::SeismicForceCalculationForm() : Form("SeismicForceCalculation") {
    using namespace seismic_force_window_detail;
    SetCaption("Seismic Forces");
    SetBorderStyle(platform::kBorderFixedDialog);
    // The extra 240 leaves a margin of 120 on every side of the frames, giving 9240 by 4440.
    SetInsideSize(kFrameWidth + 240, kFrameHeight + 240);

    OcbfFrame.SetCaption("Required Strength (OCBF)");
    ScbfFrame.SetCaption("Required Strength (SCBF)");
    NonSeismicFrame.SetCaption("Enter Brace Forces (Non-Seismic Design)");
    // All three frames cover the same rectangle, so only one can usefully show at a time; which
    // one is not chosen here.
    for (platform::Frame* frame : {&OcbfFrame, &ScbfFrame, &NonSeismicFrame})
        frame->Move(120, 120, kFrameWidth, kFrameHeight);
    UseSmallestFrame.SetCaption("Use Smallest");
    UseSmallestFrame.Move(kBoxLeft - 1440, 2520, kBoxWidth + 1560, 720);

    // The indexes skip 6 to 9, so a loop from 0 to 17 would touch boxes that were given no frame
    // here.
    SeismicForces.Place(&OcbfFrame, {0, 1, 2, 3, 4});
    SeismicForces.Place(&UseSmallestFrame, {5});
    SeismicForces.Place(&ScbfFrame, {10, 11, 12, 13, 14, 15, 16, 17});
    SeismicLabels.Place(&OcbfFrame, {19, 16, 12, 11, 3, 13});
    SeismicLabels.Place(&ScbfFrame, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 14});
    SeismicLabels.Place(&NonSeismicFrame, {15, 17, 18});
    NoneSeismicForceLabel.Place(&NonSeismicFrame, {0, 1});
    NoneSeismicForceValue.Place(&NonSeismicFrame, {0, 1});
    Command2.Place(&OcbfFrame, {0});
    Command2.Place(&ScbfFrame, {1});
    Command2.Place(&NonSeismicFrame, {2});

    // The captions with a unit are the unit set-up's; these are the US ones.
    NoneSeismicForceLabel(0).SetCaption("Tension(kips) =");
    NoneSeismicForceLabel(1).SetCaption("Compression (kips) =");
    SeismicLabels(0).SetCaption("Tension(kips) =");
    SeismicLabels(1).SetCaption("Flexure (k-ft) =");
    SeismicLabels(2).SetCaption("Compression (kips) =");
    SeismicLabels(11).SetCaption("(a) Max. Force System can Develop ..............(kips) = ");
    SeismicLabels(12).SetCaption("(For ASD) Ry Fy Ag/1.5 (kips)= ");
    SeismicLabels(13).SetCaption("(a) Max. Force System can Develop ..............(kips) = ");
    SeismicLabels(16).SetCaption("(For LRFD)  Ry Fy Ag (kips)= ");
    SeismicLabels(19).SetCaption(
        "(1) For Bolt Slip (From Load Comb. w/o Amplified Seismic Load) User Input (kips) = ");

    // OCBF.
    Row(SeismicLabels(19), SeismicForces(0), 360, nullptr);
    Row(SeismicLabels(16), SeismicForces(1), 840, nullptr);
    Row(SeismicLabels(12), SeismicForces(2), 1260, nullptr);
    Row(SeismicLabels(11), SeismicForces(3), 1740, nullptr);
    Row(SeismicLabels(3), SeismicForces(4), 2160,
        "(b) A load effect with amplified Seismic Load (kips) = ");
    // This box sits in the nested frame, whose left edge is 5640; 5640 + 1440 = 7080 keeps it in
    // line with the boxes above.
    SeismicForces(5).Move(1440, 300, kBoxWidth, kRowHeight);
    // This label repeats the caption of label 11 and gets no position, so it stays hidden.
    SeismicLabels(13).SetVisible(false);

    // SCBF.
    SeismicLabels(0).Move(120, 300, kLabelWidth, kRowHeight - 45);
    Row(SeismicLabels(4), SeismicForces(10), 600, " (a)  (For LRFD) Ry Fy Ag =");
    Row(SeismicLabels(5), SeismicForces(11), 960, "(For ASD)  Ry Fy Ag/1.5 =");
    Row(SeismicLabels(6), SeismicForces(12), 1320,
        " (b) Max. Force System Can Develop (This is a User Input) =");
    Row(SeismicLabels(7), SeismicForces(13), 1680, " Use Smaller of (a) and (b) =");
    SeismicLabels(2).Move(120, 2160, kLabelWidth, kRowHeight - 45);
    Row(SeismicLabels(10), SeismicForces(16), 2460, "(For LRFD) 1.1RyPn  =");
    Row(SeismicLabels(14), SeismicForces(17), 2820, "(For ASD) 1.1RyPn/1.5 =");
    // The flexure rows: not part of a brace's design.
    Row(SeismicLabels(8), SeismicForces(14), 3180, nullptr);
    // Both flexure rows share top 3180 and would overlap if shown together.
    Row(SeismicLabels(9), SeismicForces(15), 3180, nullptr);
    for (int16_t hidden : {1, 8, 9})
        SeismicLabels(hidden).SetVisible(false);
    SeismicForces(14).SetVisible(false);
    SeismicForces(15).SetVisible(false);

    // Without seismic design.
    SeismicLabels(15).SetCaption("100% of Design or Allowable Strength in Tension");
    SeismicLabels(17).SetCaption("100% of Design or Allowable Strength in compression");
    SeismicLabels(18).SetCaption("You can enter a different value in these boxes");
    SeismicLabels(15).Move(120, 445, 4440, kRowHeight - 45);
    SeismicLabels(17).Move(120, 925, 4440, kRowHeight - 45);
    SeismicLabels(18).Move(120, 1500, kLabelWidth, kRowHeight - 45);
    for (int16_t k = 0; k < 2; ++k) {
        // The labels keep the 45 offset from their boxes: 445 against 400, then 925 against 880,
        // level with the two notes on the left.
        NoneSeismicForceLabel(k).Move(4680, 445 + 480 * k, 2280, kRowHeight - 45);
        NoneSeismicForceValue(k).Move(kBoxLeft, 400 + 480 * k, kBoxWidth, kRowHeight);
    }

    for (int16_t k = 0; k < 3; ++k) {
        Command2(k).SetCaption("Close");
        // The button is centred and spans 3600 to 4035, below the lowest SCBF row, which ends at
        // 3495.
        Command2(k).Move((kFrameWidth - 1215) / 2, kFrameHeight - 600, 1215, 435);
    }
}

SeismicForceCalculationForm& SeismicForceCalculation() {
    return windows::LoadedWindow<SeismicForceCalculationForm>();
}

} // namespace brace
