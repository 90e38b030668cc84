// What the end plate, flange angle and flange tee drawers share beyond the
// drawer frame: weld symbols with every flag, dimensions passed with a
// negated id, bolts seen from the side with their axis reaching past both
// faces, thickness texts, and one side of a flange tee joint. Private to
// drawings/moment.
#pragma once

#include "drawings/shear/drawer_frame.h"
#include "records/bolts.h"
#include "records/member.h"
#include "records/moment_records.h"

#include <cstdint>
#include <string>

/// The flags of a weld symbol after its size (set when not 0).
struct SymbolFlags {
    float arrow = 0, other = 0, groove = 0, backing = 0, allAround = 0, field = 0;
};

/// Weld symbol id from its four points with all its flags.
void DrawFlaggedWeldSymbol(int16_t id, const WeldPoints& points, float size,
                           const SymbolFlags& flags, const std::string& tail = "");

/// A weld symbol's points: the arrow point, the knee (also the reference
/// start) and a point along the reference line `reference` beyond it.
WeldPoints KneeWeldPoints(float x1, float y1, float x2, float y2, float reference);

/// Dimension id between key points from and to, passed negated so that the
/// text of a short vertical dimension stands below its lower end.
void NegatedDimensionBetween(int16_t id, int from, int to, float offset,
                             const std::string& label = "");

/// A bolt seen from the side along a horizontal axis from x1 to x2 at y: a
/// filled box one diameter high and a centre line reaching `beyond` past
/// both faces. Nothing for a diameter that is not positive.
void HorizontalBolt(float x1, float x2, float y, float diameter, float beyond);
/// The same along a vertical axis from y1 to y2 at x.
void VerticalBolt(float x, float y1, float y2, float diameter, float beyond);

/// A thickness as a blank, the integer part (at least one digit), the point
/// and at most `decimals` decimals with trailing zeros dropped: " 0.875",
/// " 1.". Empty for a value that is no finite number.
std::string ThicknessText(float t, int decimals);

/// A count taken from a record, limited to 0..limit so that a damaged count
/// draws nothing below 1 and never loops for long.
int DrawnCount(float count, int limit = 100);

/// One side of a flange tee joint: its records and what both tee stages
/// derive from them.
struct FlangeTeeSide {
    bool right;
    float m; ///< +1 right, -1 left
    MemberData& beam;
    FlangeTeeData& top;
    FlangeTeeData& bot;
    BoltData& flangeBolts;
    BoltData& stemBolts;
    float xf; ///< the support face
    float ts; ///< the support plate the flange bolts pass through
};
FlangeTeeSide FlangeTeeSideOf(bool right);

/// The bolts, welds, bolt call-outs and dimensions of one side's tees.
void DrawFlangeTeeBoltsAndWelds(const FlangeTeeSide& s);
