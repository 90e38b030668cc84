#include "brace/kernel/connection_start.h"

#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"

#include <cmath>
#include <string>
#include <variant>

namespace brace {

namespace {

// The connector's length, top distance, clearance and position code.
struct ColumnConnector {
    float L = 0;
    float h = 0;
    float u = 0;
    int code = 0;
};

ColumnConnector ColumnConnectorOf(int m) {
    const std::string& type = ColumnConnectionType[m];
    const bool upperBrace = m == 3 || m == 5;
    ColumnConnector c;
    if (type == "Clip Angles") {
        c = {ClipAngles[m].Length, ClipBoltTopDistance[m], ClipAngles[m].Thickness,
             ClipAngles[m].Position};
    } else if (type == "Single Plate") {
        c = {SinglePlates[m].Length, SinglePlates[m].TopDistance, 0, upperBrace ? 2 : 0};
    } else if (type == "Fabricated Tee") {
        c = {FabricatedTees[m].Length, FabricatedTees[m].Ev2, 0,
             upperBrace ? 2 : (IsBeam(m) ? 1 : 0)};
    } else if (type == "End Plate") {
        int code = upperBrace ? 2 : 0;
        if (IsBeam(m)) {
            // Both beams on an out-of-plane column web share its bolts: start at the top.
            const bool bothBeams = !member[1].Section.empty() && !member[2].Section.empty();
            const platform::Variant& web = member[0].WebOrientation;
            const auto* text = std::get_if<std::string>(&web.value);
            const bool outOfPlane = text != nullptr && *text == "Out of Plane";
            code = bothBeams && outOfPlane ? 0 : 1;
        }
        c = {EndPlates[m].Length, EndPlates[m].TopDistance, 0, code};
    }
    return c;
}

struct StartReference {
    int top;
    int bottom;
    int otherGroup;
    int otherTop;
};

// Indexed by member; 0 unused.
constexpr StartReference kStartReferences[7] = {
    {0, 0, 0, 0},     {12, 9, 2, 92},   {20, 17, 1, 84}, {29, 25, 5, 116},
    {30, 34, 6, 124}, {39, 35, 3, 100}, {40, 44, 4, 108}};

// d less the whole spacings it holds; a spacing of 0 has none to take.
float LessWholeSpacings(float d, float s) {
    if (s == 0 || !std::isfinite(d) || !std::isfinite(s)) return d;
    return d - std::floor(d / s) * s;
}

float SignOfOffset(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

} // namespace

float ConnectionStartY(int m) {
    if (m < 1 || m > 6) return 0;
    const ColumnConnector c = ColumnConnectorOf(m);
    if (c.code < 0 || c.code > 3) return 0;
    const StartReference& ref = kStartReferences[m];
    const BoltRecord& bolts = ConnectionBolts[m];
    const BoltRecord& other = ConnectionBolts[ref.otherGroup];
    const float e = bolts.EdgeLongMember;
    const float s = bolts.SpacingLong;
    const float yT = GeomPointY[ref.top];
    const float yB = GeomPointY[ref.bottom];
    // The search for the other side's bolts starts from one bound in every
    // unit system: 100 in. or its millimetre equivalent.
    const float bound = 100 * LengthFactor;
    // Y of bolt i (1-based) of the other side's group.
    auto otherBoltY = [&](int i) {
        return GeomPointY[ref.otherTop] - other.EdgeLongMember - (i - 1) * other.SpacingLong;
    };

    if (IsBeam(m)) {
        switch (c.code) {
        case 0:
            return yT - c.h + e - c.L;
        case 1:
            return (yT + yB - c.L) / 2;
        case 2:
            return yB + c.h - e;
        default: {
            // The highest first bolt the beam allows, lowered onto the other side's rows.
            const float highest = yT - MemberSection[m].k_Detailing - e;
            float d = bound;
            bool found = false;
            for (int i = 1; i <= other.Rows; ++i) {
                const float diff = highest - otherBoltY(i);
                if (diff >= 0 && (!found || diff < d)) {
                    d = diff;
                    found = true;
                }
            }
            const float firstBolt = highest - LessWholeSpacings(d, s);
            return firstBolt + e - c.L;
        }
        }
    }

    const bool upper = m == 3 || m == 5;
    // A gusset on clip angles where its side has no beam is laid out around
    // them, their middle on the brace's axis at the column: a gusset on the
    // column alone is centred there, and the part of a gusset both braces
    // share starts 1 (in. or mm alike, as its outline takes it) short of
    // its brace's angles.
    if (ClipAnglesWithoutBeam(m)) {
        const int corner = 25 + 5 * (m - 3);
        if (SharedColumnGusset[m] == 0)
            return (GeomPointY[corner] + GeomPointY[corner + 4] - c.L) / 2;
        return upper ? GeomPointY[corner] + 1 : GeomPointY[corner] - 1 - c.L;
    }
    switch (c.code) {
    case 0:
        if (upper) return yT - c.u - c.L;
        return GeomPointY[m == 4 ? 9 : 40] - c.h + e - c.L;
    case 1:
        return (yT + yB - c.L) / 2;
    case 2:
        return upper ? yB + c.h - e : yB + c.u;
    default: {
        // Start centred and move the bolts by the nearest offset onto the other
        // side's rows that still keeps the connector on the gusset.
        const float centredFirstBolt = (yT + yB + c.L) / 2 - e;
        float limit = (GussetData[m].ColumnSide - c.L) / 2 - c.u;
        if (!upper) limit -= GussetData[m].Thickness;
        float w = bound;
        for (int i = 1; i <= other.Rows; ++i) {
            const float di = centredFirstBolt - otherBoltY(i);
            if (limit < -di && std::fabs(di) < std::fabs(w)) w = di;
        }
        const float firstBolt =
            centredFirstBolt - SignOfOffset(w) * LessWholeSpacings(std::fabs(w), s);
        return firstBolt + e - c.L;
    }
    }
}

} // namespace brace
