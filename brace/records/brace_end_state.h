// The brace-end layout's per-brace results that the gusset design, the K/V
// checks and the drawing read: the end corner, the stub, the local brace
// points, the end corners on the column and beam side, the angle heel
// distances and the layout-only flags of each brace family.
#pragma once

#include "brace/records/members.h"

#include <array>
#include <cstdint>

namespace brace {

/// Highest local brace point (E1..E14) of the layout last run.
inline constexpr int BracePointLast = 14;

/// E1 of brace m's end (members 0..8; only 3..6 are written).
extern std::array<float, 9>& BraceEndCornerX;
extern std::array<float, 9>& BraceEndCornerY;
/// Length of the brace piece the detail view draws (in. or mm).
extern PerMember<float>& BraceStubLength;
/// E1..E14 of the brace laid out last (index 0 unused), overwritten by every call.
extern std::array<float, BracePointLast + 1>& BracePointX;
extern std::array<float, BracePointLast + 1>& BracePointY;
/// Brace m's end corner facing the column (in a V joint: the other brace)
/// and the one facing the beam; written by every layout call.
extern PerMember<float>& BraceEndColumnSideX;
extern PerMember<float>& BraceEndColumnSideY;
extern PerMember<float>& BraceEndBeamSideX;
extern PerMember<float>& BraceEndBeamSideY;
/// Angle brace: heel to brace line when the short leg is connected ("Out of
/// Plane") or the long leg ("In Plane"); the other array keeps its value.
extern PerMember<float>& HeelToLineShortLeg; ///< also called BraceGageOutOfPlane
extern PerMember<float>& HeelToLineLongLeg;  ///< also called BraceGageInPlane
/// -1 when two bolt lines of brace m are staggered.
extern PerMember<int16_t>& BraceBoltsStaggered;

// Layout-only flags: a caller that needs only the layout sets the family's
// flag before calling its brace-end routine. WT, HSS and channel routines
// clear theirs when they reach the drawing; the angle routines leave theirs set.
extern int16_t& SkipDrawWT;          ///< also called WTBraceLayoutOnly
extern int16_t& SkipDrawAngle;       ///< also called AngleBraceLayoutOnly
extern int16_t& SkipDrawDoubleAngle; ///< also called DoubleAngleBraceLayoutOnly
extern int16_t& SkipDrawHSS;
extern int16_t& SkipDrawChannel;

// The brace's reinforcement (cover plates) where its section is too weak
// at the connection, written by the brace checks of every family and read
// by the callouts (also called Reinforcement...; the throat also
// ReinforcementWeld, the excess force ReinforcementForce). Per member 3..6.
extern PerMember<float>& BraceReinforcementArea; ///< required area; 0 when none is needed
extern PerMember<float>& BraceExcessForce;       ///< tension beyond the brace's strength, 0 or more
extern PerMember<float>& BraceReinforcementThickness;
extern PerMember<float>& BraceReinforcementThroat; ///< fillet weld leg, a length
extern PerMember<float>& BraceReinforcementWidth;
extern PerMember<float>& BraceReinforcementLength;
/// W brace: the bolt gage on the brace flange the claw angles were sized
/// for, printed in the brace callout.
extern PerMember<float>& ClawBraceGage;
/// The tip of brace m's end facing the partner brace of its gusset (the other
/// V brace in a V joint, the other brace of the column side otherwise), set
/// after the layouts by the elevation from the layout's end corners; read by
/// the gusset stiffener drawing.
extern PerMember<float>& BraceEndTipX;
extern PerMember<float>& BraceEndTipY;

/// Puts every global above back to its start state; registered with the
/// program's one reset.
void ResetBraceEndState();

} // namespace brace
