// The records, globals and main window boxes of one beam of an AISC 358
// extended end plate joint, the right or the left one, as the design and the
// per-side report read and write them. Private to design/seismic.
#pragma once

#include "records/globals.h"

#include <cstdint>
#include <string>

struct SeismicEndPlateSide {
    bool right;
    MemberData& beam;
    EndPlateData& plate;
    BoltData& bolts;
    float& clearSpan;
    float& gravityLoad;
    float& gravityDistance;
    float& topDistance;
    float& sh;
    float& vu;
    float& mf;
    float& vgr;
    float& hst;
    float& lst;
    float& ts;
    int16_t& active;
    std::string& momentType;
    int16_t shearBox;  ///< member panel box of the side's shear
    int16_t momentBox; ///< member panel box of the side's moment
};

SeismicEndPlateSide RightEndPlateSide();
SeismicEndPlateSide LeftEndPlateSide();

/// The side's bolts with diameter db and what follows from it: the strength
/// of one bolt, the holes and the sheared-edge distance of that diameter.
/// A diameter they already have changes nothing.
void SetEndPlateBoltDiameter(BoltData& bolts, float db);

/// The bolt designation of the side's plate, built from the side's bolts
/// as a bolt box gives it, so a diameter the design changed is the one the
/// drawing names. The left side's text keeps its leading blank.
std::string EndPlateSideBoltText(const SeismicEndPlateSide& side);
