// Small helpers the brace geometry, designs and input share: lines given by
// a slope and a point, a member's angle from its slope text, the centroid of
// a tee-like section, the usual gage of an angle leg and a material's place
// in the main window's material list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brace {

/// Slopes whose size is above this stand for vertical lines.
inline constexpr double kVerticalSlope = 99;

/// The point (X, Y) where the line of slope m1 through (x1, y1) meets the
/// line of slope m2 through (x2, y2). A slope above 99 in size is vertical.
/// Parallel lines (m1 = m2, or both vertical) leave X and Y as they were.
void IntersectLines(double m1, double x1, double y1, double m2, double x2, double y2, double& X,
                    double& Y);

/// Distance from the point (px, py) to the line of slope m through (x0, y0).
double PointToLineDistance(double m, double x0, double y0, double px, double py);

/// The angle in degrees of member CurrentMember from a slope text "rise/run"
/// (or "rise" over 1; a run of 0 counts as 1; numbers as ParseNumber reads
/// them): column 90, right beam 0, left beam 180, braces 3..6 a, 360 - a,
/// 180 - a, 180 + a with a = Atn(|rise / run|) in degrees (by DegToRad; a
/// ratio that is not a number gives a = 0). A brace whose angle comes out 0
/// gets 45; any other CurrentMember gives 0. Reads CurrentMember and DegToRad.
double SlopeToAngle(std::string_view slopeText);

/// Distance from the outer face of the flange to the centroid of a flanged
/// section (flange b x t, overall depth d, stem thickness w, area A):
/// (t^2 b + (d^2 - t^2) w) / (2 A); 0 for a section without area.
double CentroidDistance(double b, double t, double d, double w, double A);

/// The workable gage of an angle leg (in. or mm; a metric leg is taken in
/// inches first) for kind 0 (the usual gage g), 1 (g1) or 2 (g2), rounded up
/// to the next 1/8 in. or whole millimetre by ConvertInteger; 0 where the leg
/// is too short for that gage line, or for any other kind.
float AngleLegGage(int16_t kind, float leg);

/// Position (from 0) of the first entry of KesBrace().Materials equal to the
/// name (exact, case-sensitive); 0 when none is, the same as the first entry.
int16_t MaterialIndex(std::string_view name);

/// The grade `name` names (trimmed, in any case) as KesBrace().Materials
/// spells it: a grade this computer holds, built in or added in the options.
/// None for a name no grade of the list has, which MaterialIndex would take
/// for the first grade.
std::optional<std::string> ListedGrade(std::string_view name);

} // namespace brace
