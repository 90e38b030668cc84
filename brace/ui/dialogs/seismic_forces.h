// The seismic choices of the brace main window (the Seismic Parameters frame:
// seismic or not, OCBF or SCBF, R) and the Seismic Forces dialog, which finds
// the current brace's required tension and compression from the brace itself.
#pragma once

#include <cstdint>

namespace brace {

/// The required forces of brace m, which every caller passes as
/// CurrentMember (section, material and forces are CurrentMember's). With
/// SeismicDesign and RGreaterThan3: OCBF Ry Fy Ag (ASD / 1.5) limited by the
/// user limits of boxes 3 and 4, shown in boxes 1, 2 and 5, and taken for the
/// slip force of box 0 when that reads 0; SCBF tension Ry Fy Ag limited by box
/// 12 (box 13) and compression 1.1 Ry Pn (box 16 LRFD, 17 ASD); neither type:
/// nothing. Otherwise PhiY Fy Ag and PhiY Ag Fcr in NoneSeismicForceValue.
/// Writes MemberForces(m) Tension and Compression (OCBF also SeismicForce, the
/// slip force), then shows both in KesBrace.prop 5 and 9. Boxes are typed in
/// kips or kN (ForceFactor); unreadable text reads 0.
void CalculateSeismicForces(int16_t m);

/// SEISMIC menu: remembers whether seismic design with R > 3 was on, shows
/// the frame in front and sets its options from SeismicDesign; R > 3 follows
/// seismic design.
void KesBrace_SeismicDesign_Click();
/// 0 seismic design (bracing frames enabled), 1 non-seismic (disabled).
void KesBrace_SeismicOrNonSeismic_Click(int16_t index);
/// 0 OCBF, 1 SCBF; either clears EBFSelected.
void KesBrace_BraceOptions_Click(int16_t index);
/// 1 "Cancel" leaves the frame as it is. 0 "Close": the stiffened gusset
/// preference off, the section frame back, the bracing and R flags from the
/// options; with seismic design and R > 3 every bolt group becomes a 1 in.
/// (25 mm) "SC" bolt in standard holes, with its designations; leaving
/// seismic design with R > 3 starts a new connection, which keeps the answer
/// just given.
void KesBrace_SeismicCommand1_Click(int16_t index);

/// Shows the frame of the design (non-seismic, OCBF or SCBF) and computes.
void SeismicForceCalculation_Form_Activate();
/// Box 12 typed: box 13 = the smaller of box 10 (LRFD) or 11 (ASD) and a
/// box 12 above 0.
void SeismicForceCalculation_SeismicForces_Change(int16_t index);
/// "Close" of frame `index`: hides the dialog; seismic with R > 3 computes
/// again and hides that frame, otherwise the two typed forces are taken.
void SeismicForceCalculation_Command2_Click(int16_t index);

/// The Seismic Parameters frame's handlers on KesBrace.
void AttachKesBraceSeismic();
/// The dialog's handlers, and CalculateSeismicForcesHook.
void AttachSeismicForceCalculation();

} // namespace brace
