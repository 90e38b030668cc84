// Members of the drawing tests with their sizes from the AISC shapes
// database, and the joint most drawing tests start from.
#pragma once

#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

namespace graphics_test {

inline void SetW18X50(MemberData& m) {
    m.Name = "W18X50", m.Material = "A992";
    m.d = 18.0f, m.tw = 0.355f, m.BF = 7.50f, m.tf = 0.570f, m.k_Detailing = 1.25f;
}
inline void SetW14X90(MemberData& m) {
    m.Name = "W14X90", m.Material = "A992";
    m.d = 14.0f, m.tw = 0.440f, m.BF = 14.5f, m.tf = 0.710f, m.k_Detailing = 2.0f;
}
inline void SetW24X76(MemberData& m) {
    m.Name = "W24X76", m.Material = "A992";
    m.d = 23.9f, m.tw = 0.440f, m.BF = 8.99f, m.tf = 0.680f, m.k_Detailing = 1.9375f;
}

/// A W18X50 on a W14X90 flange, top 0, end offset 0.5, clip angles.
inline void BeamOnColumnFlange() {
    ConnectionTypeCode = kBeamToColumnFlange;
    IsBeamToColumn = -1;
    SetW14X90(Column);
    SetW18X50(RBeam);
    RBeam.EndOffset = 0.5f;
    RShearType = "Clip Angles";
    RMomentType = "None";
}

} // namespace graphics_test
