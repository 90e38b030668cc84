// What the member drawers share: key point blocks, lines between key points,
// dotted lines and the break mark's geometry. Private to graphics.
#pragma once

#include "graphics/graphics_globals.h"
#include "records/member.h"

#include <cstdint>
#include <string>

namespace member_outline {

/// Half the angle a break mark's edge lines end at; its arcs span 0.4.
inline constexpr float kBreakAngle = 0.3f;
inline constexpr float kBreakSpan = 0.4f;
inline constexpr float kPi = 3.14159265f;

/// The break mark radius across a width w: w / (2 sin 0.3).
float BreakRadius(float w);
/// How far the break arc bows out over the radius r: r (1 - cos 0.3).
float BreakRise(float r);

/// Stores Xl/Yl(1..n) as key points base + i at (x0 + sign Xl(i), y0 + Yl(i)).
void StoreBlock(int base, int n, float x0, float y0, float sign = 1);

/// A line between two key points, solid or dotted (the style is set back
/// to solid after a dotted one).
void PointLine(int a, int b, int32_t colour, bool dotted = false);
/// A line between two points, solid or dotted.
void Segment(float x1, float y1, float x2, float y2, int32_t colour, bool dotted = false);
/// An arc about (x, y) counter-clockwise from start to end.
void Arc(float x, float y, float r, int32_t colour, float start, float end);

/// The annotations of a beam drawing (right or left beam), in the order
/// the beam drawer places them.
void BeamCallout(bool right);
void BeamFlangeWelds(bool right);
/// Whether the beam's plan shows a reduced beam section cut; then RbsCut
/// draws the flange edges with it.
bool RbsCutApplies(bool right);
void RbsCut(bool right);
/// The general weld note, once a drawing: by the right beam, or by the left
/// when there is no right beam.
void WeldNote(bool right);

} // namespace member_outline
