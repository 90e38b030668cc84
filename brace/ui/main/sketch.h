// The joint configuration buttons and the joint sketch of the brace main
// window: the switch between configurations, the sketch with its force
// arrows, the pick of a member on it, and the default joint of the File menu.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// The angle of the vector (x, y) in degrees, 0..360: 90 straight up, 270
/// straight down, 0 along +x (also for (0, 0)), 180 along -x.
float MemberAngle(float x, float y);

/// The click angle of a sketch point folded onto the members: within 10
/// degrees of 270 it is the column (90), within 10 of 180 the left beam, and
/// above 350 or below 10 the right beam (0).
float SketchClickAngle(float x, float y);

/// The member a click at angle `e` (SketchClickAngle) picks in configuration
/// `configuration`: 0 the first of 0..6 within 10 degrees of its Angle; 1 the
/// first of 1..6, the left beam counting as the beam (1); 2 the column, else
/// braces 3 and 5. -1 when none.
int16_t PickedMember(int16_t configuration, float e);

/// Draws one force arrow with its tip at (x1, y1) on the visible sketch in
/// colour c (a QBColor index); nothing while the sketch draws dotted lines.
void LoadArrows(float x1, float y1, float x2, float y2, int16_t c);
/// Redraws the visible sketch: members at their angles (dotted without a
/// section), force arrows and values.
void DrawGeometry();

/// Configuration button k: a new connection from the clean-state snapshot
/// when k differs from the visible configuration, the sketch of k, the
/// detail editor's component names, the beam-gusset flags (and at a column
/// base its base plate members and the braces' work points), and a re-pick
/// of the current member. While LoadingFile is set (a joint read from its
/// file shows its configuration) the joint's own flags, members and base
/// plate stay.
void KesBrace_ConfigType_Click(int16_t k);

/// The pick: resolves the member under (x, y) and loads it into the panel and
/// the section frame; a click that picks nothing keeps the current member.
void KesBrace_geometry_MouseDown(int16_t k, int16_t button, int16_t shift, float x, float y);
void KesBrace_geometry_MouseUp(int16_t k, int16_t button, int16_t shift, float x, float y);
void KesBrace_geometry_Click(int16_t k);
/// Re-picks member m by a press and a release at `r` units along its line.
void RepickMember(int16_t m, float r);
/// Member m's values, title, slope or gage and which boxes it takes into
/// the member panel.
void ShowMemberOnPanel(int16_t m);
/// The slope the panel shows for CurrentMember, a brace, set there by the
/// program (the brace picked, its file read, its block staged): applied as
/// it stands, the joint redesigned when its angle changed. The member
/// panel's handlers define it with the slope typed.
void ApplyShownBraceSlope();
/// A force as the member panel's boxes show it: in kips or kN, one decimal.
std::string PanelForceText(float value);

/// True for a brace of a beam-column joint that meets the column only (its
/// side has no beam) on a W column: its gusset is welded to the column or
/// stands on clip angles, as the panel's "Welded to Col." box chooses.
bool ColumnWeldChoiceOffered(int16_t m);
/// In a beam-column joint, shows that box for brace m where it is offered,
/// ticked unless the gusset stands on the clip angles chosen for it
/// (ClipAnglesWithoutBeam), and hides its frame for any other member.
/// Showing it changes nothing.
void ShowColumnWeldChoice(int16_t m);
/// True while ShowColumnWeldChoice sets the box: its click is no choice.
bool ShowingColumnWeldChoice();

/// The File menu's opening: the default joint while DefaultJointPending is
/// set (forces, materials, panel, view, configuration 0), then the sketch,
/// the member panel and the drawing area.
void KesBrace_File_Click();

/// The transfer force boxes follow the panel's title.
void KesBrace_Element_Change();

} // namespace brace
