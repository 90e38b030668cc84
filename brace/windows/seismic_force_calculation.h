// The seismic force window `SeismicForceCalculation` of the brace program:
// its controls and their design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/framed_option_array.h"

namespace brace {

/// The seismic forces of a brace (caption "Seismic Forces"): three frames of
/// which one shows, the OCBF and SCBF required strengths and the forces
/// without seismic design.
struct SeismicForceCalculationForm : platform::Form {
    SeismicForceCalculationForm();

    /// "Required Strength (OCBF)": boxes 0..5 (5 in "Use Smallest").
    platform::Frame OcbfFrame{this, "OcbfFrame"};
    platform::Frame UseSmallestFrame{&OcbfFrame, "UseSmallestFrame"};
    /// "Required Strength (SCBF)": boxes 10..17 (14 and 15 hidden).
    platform::Frame ScbfFrame{this, "ScbfFrame"};
    /// "Enter Brace Forces (Non-Seismic Design)": NoneSeismicForceValue.
    platform::Frame NonSeismicFrame{this, "NonSeismicFrame"};

    /// The force boxes, typed in kips or kN: 0 the bolt slip force (user
    /// input, 0 takes the result), 1 Ry Fy Ag, 2 Ry Fy Ag/1.5, 3 and 4 the
    /// user limits (a) and (b), 5 the OCBF result; 10 Ry Fy Ag (LRFD), 11 Ry Fy
    /// Ag/1.5 (ASD), 12 the user limit (b), 13 the SCBF tension, 14 and 15 the
    /// flexure (hidden, never written), 16 and 17 the compression 1.1 Ry Pn
    /// (LRFD) and 1.1 Ry Pn/1.5 (ASD).
    platform::FramedControlArray<platform::TextBox> SeismicForces{this, "SeismicForces"};
    /// 0 "Tension(kips) =", 1 "Compression (kips) =": the forces without
    /// seismic design.
    platform::FramedControlArray<platform::Label> NoneSeismicForceLabel{this,
                                                                        "NoneSeismicForceLabel"};
    /// The tension and compression without seismic design: computed, and
    /// taken as typed on Close.
    platform::FramedControlArray<platform::TextBox> NoneSeismicForceValue{this,
                                                                          "NoneSeismicForceValue"};
    /// The seismic force labels 0..19; 0, 1, 2, 11, 12, 13, 16 and 19 carry
    /// the force or moment unit. By box: 19 box 0, 16 box 1, 12 box 2, 11 box
    /// 3, 3 box 4; 4 box 10, 5 box 11, 6 box 12, 7 box 13, 10 box 16, 14 box
    /// 17; 0 and 2 head the SCBF tension and compression; 15, 17 and 18 the
    /// non-seismic notes; 1, 8, 9 and 13 hidden.
    platform::FramedControlArray<platform::Label> SeismicLabels{this, "SeismicLabels"};
    /// "Close" of each frame: 0 OCBF, 1 SCBF, 2 non-seismic.
    platform::FramedControlArray<platform::CommandButton> Command2{this, "Command2"};
};

/// The brace program's one seismic force window; the first touch loads it.
SeismicForceCalculationForm& SeismicForceCalculation();

} // namespace brace
