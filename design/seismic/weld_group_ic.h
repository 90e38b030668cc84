// A fillet weld group's strength by the instantaneous centre of rotation:
// the group cut into short elements, each loaded perpendicular to its radius
// from a trial centre with a load-deformation law of the angle between its
// force and its axis, the centre moved until the forces balance the load.
#pragma once

#include <array>

namespace weld_group_ic {

/// Slots of the element tables (index 0 unused). The three welds of the
/// near side take up to 200 points, the far weld points 201..301.
inline constexpr int kWeldSlots = 302;

/// The outline's points, origin at the group's centroid in x and at
/// mid-height in y, and each element's first and last point (0 and 0: a
/// slot not built for the current outline).
extern std::array<float, kWeldSlots> WeldPointX;
extern std::array<float, kWeldSlots> WeldPointY;
extern std::array<int, kWeldSlots> WeldElementStart;
extern std::array<int, kWeldSlots> WeldElementEnd;

} // namespace weld_group_ic

/// C of a trapezoidal outline of height L: two inclined edges of horizontal
/// projection k1 L and vertical projection k2 L joined by a near vertical
/// weld, a far vertical weld of length L at k3 L, loaded at the eccentricity
/// ex from the centroid at `angle` (radians) from the vertical. C is the
/// capacity per length of L per sixteenth of weld size.
void TrapezoidalWeld(float k1, float k2, float k3, float ex, float angle, float L, float& C);

/// C of the first n elements of the tables for a load at ex and `angle`,
/// referred to the length L (times EccentricWeldFactor).
float EccIncLoadOnWG(float ex, float angle, float L, int n);

/// The forces of the last trial of EccIncLoadOnWG: across the load and the
/// moment about the centre (both near 0 for a balanced group).
struct WeldGroupBalance {
    float P = 0;
    float T = 0;
    float F = 0;
    int trials = 0;
};
const WeldGroupBalance& LastWeldGroupBalance();
