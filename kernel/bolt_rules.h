// Bolt strengths, pretension, hole dimensions, minimum edge distances and the
// edge increment of oversized and slotted holes, by bolt size, grade and hole
// type, in US and metric units and for both specification editions.
#pragma once

#include <string_view>

/// Area of a bolt of diameter d: d^2 x 3.1415926 / 4.
float BoltArea(float d);

/// Stress per unit bolt area of CurrentBolt for the current Spec, Units,
/// AiscEdition and SlipLimitState: the factored nominal shear stress of a
/// bearing bolt ("N " or "X "), or for an "SC" bolt the slip resistance of one
/// slip plane divided by the bolt area. Multiply by BoltArea(Diameter) for the
/// per-bolt strength. Sets CurrentBolt.Tb (kips or N). A non-ASTM metric bolt
/// takes Fu from BoltGradeFu at BoltGradeIndex. Any other connection type
/// gives 0; Units neither "US" nor "Metric" gives 0 and leaves Tb alone.
/// `method` is accepted for the callers' sake; the method is always Spec.
float BoltFv(std::string_view method = "LRFD");

/// Sets CurrentBolt.HoleLength, HoleWidth (0 for an unknown hole type) and
/// StdHole from its Diameter and HoleType. Units neither "US" nor "Metric"
/// changes nothing.
void BoltHoleSize();

/// Edge-distance increment C2 of CurrentBolt's hole type and diameter
/// (0 for standard holes and for Units neither "US" nor "Metric").
float EdgeInc();

/// Spacing increment of the hole type: always 0.
float SpacingInc();

/// Minimum edge distance at a sheared edge for bolt diameter d (in. or whole
/// mm); 0 for Units neither "US" nor "Metric".
float MinShearedEdge(float d);

/// Minimum edge distance at a rolled edge for CurrentBolt.Diameter (in. or
/// whole mm); 0 for Units neither "US" nor "Metric".
float MinrolledEdge();
