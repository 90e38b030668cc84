// The records of one side's shear tee, shared by its placement and drawing.
// Private to drawings/shear.
#pragma once

#include "drawings/shear/drawer_frame.h"

#include <string>

struct TeeSide {
    bool right;
    float sign;
    int base; // 0 right, 50 left: key points are numbered from it
    WebTeeData& t;
    BoltData& stem;
    BoltData& flange;
    MemberData& beam;
    float tob;
    const std::string& moment;
    StaggerEdges e; // beam = stem bolts, support = flange bolts
};

TeeSide TeeSideOf(bool right);
/// The stem is bolted unless "Welded"; the flange only when "Bolted".
bool StemBolted(const WebTeeData& t);
bool FlangeBolted(const WebTeeData& t);
