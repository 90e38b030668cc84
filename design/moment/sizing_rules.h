// Rules the moment designers share while they size: what a demand asks of a
// strength, the largest fillet along an edge, and the bolt gages that fit
// across a rolled flange. Private to design/moment.
#pragma once

#include "records/member.h"

/// A requirement no section of any table meets: what a demand asks of a
/// strength of 0 (a material without Fy, bolts without strength). Finite, so
/// that a report written after a failed search shows a number.
inline constexpr float kUnreachable = 10000;

/// demand / strength; kUnreachable when the strength is 0 or less or the
/// quotient is not below it; 0 when there is no demand.
float Needed(float demand, float strength);

/// Largest fillet weld along an edge of thickness t: t - 1/16 in. (2 mm)
/// from 1/4 in. (6 mm) up, else t. Unlike MaximumEdgeWeld, a part exactly
/// 1/4 in. thick takes 3/16 in.: the welds of angle legs and of the stem
/// report are held to this rule.
float MaxFillet(float t);

/// The gages of bolts of diameter d across the flange of member m: the
/// inner gage raised to Max(tw + 2 (d + 1/2 in.), 2 (k1 + d)), and the outer
/// lines W = (bf - 2 RolledEdge(d) - gage) / 2 beyond it, which fit when W is
/// at least 2.67 d.
struct FlangeGages {
    float gage = 0, outer = 0;
    bool outerFits = false;
};
FlangeGages GagesAcross(const MemberData& m, float d, float gage);
