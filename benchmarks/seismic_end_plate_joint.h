// The two-beam joint of the seismic end plate benchmarks: W24X76 each side
// of a W14X132, SMF, 28 ft spans with 40 kips at mid-span, A572-50 plates,
// 1 1/4 in. A490-X bolts; `kind` is the end plate kind's flag to set.
// Private to benchmarks.
#pragma once

#include "benchmarks/bench_session.h"
#include "design/seismic/seismic_globals.h"
#include "records/connection_globals.h"

#include <cstdint>

namespace bench {

inline void SetUpSeismicJoint(int16_t& kind) {
    bench::StartUsSession("AISC14");
    SeismicMode = RGreaterThan3 = FramingSMF = -1;
    PQ358FourE = PQ358FourES = PQ358EightES = 0;
    kind = -1;
    bench::Section(Column, "W14X132");
    Column.Gage = 5.5f;
    bench::Section(RBeam, "W24X76");
    bench::Section(LBeam, "W24X76");
    RClearSpan = LClearSpan = 336;
    RGravityLoad = LGravityLoad = RVgr = LVgr = 40;
    RGravityLoadDistance = LGravityLoadDistance = 168;
    RTopOfColumnDistance = LTopOfColumnDistance = 120;
    for (EndPlateData* p : {&REndPlate, &LEndPlate, &EndPlate}) {
        p->Material = "A572-50";
        p->Fy = 50;
        p->Fu = 65;
    }
    BoltData bolts;
    bolts.Diameter = 1.25f;
    bolts.Grade = "A490";
    bolts.ConnectionType = "X ";
    bolts.HoleType = "STD ";
    bolts.EdgeLong = bolts.EdgeTrans = 1.75f;
    bolts.SpacingLong = bolts.SpacingTrans = 3.5f;
    CurrentBolt = REndPlateBolts = LEndPlateBolts = bolts;
}

} // namespace bench
