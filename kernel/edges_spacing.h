// Bolt geometry checks of every bolted connection: minimum edge distances
// (sheared, rolled, framing-angle ends), the edge distance of oversized and
// slotted holes, spacing for a bearing demand, angle gages, staggered gages,
// and the bearing strength per bolt per unit thickness from spacing and edge.
#pragma once

#include <string>

/// Minimum edge distance at a sheared edge for bolt diameter d (in. or mm);
/// 0 for Units neither "US" nor "Metric".
float ShearedEdge(float d);

/// As ShearedEdge, with the reduced values allowed at the ends of framing
/// angles and shear end plates (7/8 and 1 in. bolts: 1 1/4 in.; M22, M24: 32).
float ShearedEdgeforAngle(float d);

/// Minimum edge distance at a rolled or gas-cut edge; 0 for other Units.
float RolledEdge(float d);

/// Least gage of two bolt lines of diameter d on a flange whose web is tw
/// thick with the fillet k1 from its centre: room to tighten each bolt beside
/// the web, max(tw + 2 (d + 1/2 in.), 2 (k1 + d)).
float FlangeLeastGage(float tw, float k1, float d);

/// Edge distance required in one direction: Lemin (the tabular minimum the
/// caller chose) plus the increment of an oversized or slotted hole that
/// measures `hole` in that direction (none when hole <= d + 1/16 in. / 2 mm or
/// for "STD "). Ru, FuT and edgeInc do not enter the result. An FuT of 0 is
/// replaced by 1000 in the caller's variable.
float MinimumEdgeDist(float d, float Ru, float& FuT, float Lemin, float edgeInc, float hole,
                      const std::string& holeType);
/// The same for an FuT that is a value, not a variable.
float MinimumEdgeDist(float d, float Ru, const float& FuT, float Lemin, float edgeInc, float hole,
                      const std::string& holeType);

/// Bolt spacing needed for a force per bolt Ru on a ply of strength x
/// thickness FuT: hole + Ru / (FuT x 1.2 x FiOmega0_75N) (without the 1.2 for
/// "LSLN"), limited to 3 d and at least 2.66666667 d; 3 d in FEMA mode; whole
/// millimetres (up) in metric Units. A ply without strength (FuT 0) needs the
/// largest spacing, 3 d, under any force.
float MinimumSpacing(float d, float Ru, float FuT, float hole, const std::string& holeType);

/// Minimum gage of an angle or tee leg on a support web for diameter d:
/// mode 2 when the bolts of both sides pass through the web, else 1. Whole
/// inches (US) or whole millimetres of a whole-inch gage (metric).
float AngleGageMinimum(float d, float mode);

/// Gage needed for staggered bolts of diameter d with the given vertical
/// stagger, plus offset; the table gage is 0 (result = offset) for a stagger
/// below the table or d above 1 1/2 in. Metric: d and stagger in mm, the gage
/// rounded up to a whole millimetre.
float StaggeredBoltGage(float d, float stagger, float offset);

/// Bearing strength per bolt per unit thickness from the bolt spacing s:
/// phi k (s - hole) Fu, at most phi m d Fu (k = 1.0, m = 2 for "LSLN", else 1.2
/// and 2.4; phi 1 in FEMA mode, else FiOmega0_75N). Writes its formula lines
/// when flag > 0 and ReportOn is set.
float SpacingBearing(float flag, float s, float hole, float d, const std::string& holeType,
                     float Fu);

/// As SpacingBearing from the edge distance Le, with Lc = Le - hole / 2. Note
/// the argument order: Fu before holeType.
float EdgeBearing(float flag, float Le, float hole, float d, float Fu, const std::string& holeType);
