// Time of the gusset limit states at the lapped brace bolts of one WT brace:
// the Whitmore set-up with one trial thickness, bolt bearing, and the block
// shear bolt count search from 4 to 10 bolts.
#include "brace/gusset/gusset_limit_states.h"
#include "brace/gusset/whitmore.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// Brace 3, a WT bolted on one line at 45 degrees on an A36 gusset.
void WtBrace() {
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    brace::UnitConversions();
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    brace::member[0].WebOrientation.value = std::string("In Plane");
    brace::MemberSection[0].tw = 0.44f;
    brace::MemberSection[1].tw = 0.355f;
    brace::member[3].Angle = 45;
    brace::SectionType[3] = 1;
    brace::BraceEndConnection[3] = "Bolted";
    brace::MemberSection[3].Gage = 3.5f;
    brace::MemberSection[3].BF = 7.12f;
    brace::WeldedToBasePlate[3] = -1;
    brace::BraceBoltLines[3] = 1;
    brace::BoltRecord& b = brace::BraceBolts[3];
    b.Count = 4;
    b.Diameter = 0.75f;
    b.HoleType = "STD ";
    b.SpacingLong = 3;
    b.EdgeLongGusset = 1.5f;
    brace::GussetRecord& g = brace::GussetData[3];
    g.Fy = 36;
    g.Fu = 58;
    g.BraceHoleAlong = 0.8125f;
    g.BraceHoleAcross = 0.8125f;
    g.Thickness = 0.5f;
    brace::MemberForces[3].Tension = 200;
    brace::MemberForces[3].Compression = 150;
    const float corners[5][2] = {{7, 10}, {30, 10}, {30, 15}, {13, 32}, {7, 32}};
    for (int i = 0; i < 5; ++i) {
        brace::GeomPointX[25 + i] = corners[i][0];
        brace::GeomPointY[25 + i] = corners[i][1];
    }
    brace::GeomPointX[455] = brace::GeomPointY[455] = 14.142f;
    brace::GeomPointX[475] = 19.269f, brace::GeomPointY[475] = 21.744f;
    brace::GeomPointX[477] = 21.744f, brace::GeomPointY[477] = 19.269f;
}

void BM_WhitmoreSetUpAndOneTrial(benchmark::State& state) {
    WtBrace();
    for (auto _ : state) {
        const brace::WhitmoreSection w = brace::WhitmoreSetUp(3);
        benchmark::DoNotOptimize(brace::WhitmoreAtThickness(3, w, 0.5f));
    }
}
BENCHMARK(BM_WhitmoreSetUpAndOneTrial);

void BM_GussetBoltBearing(benchmark::State& state) {
    WtBrace();
    for (auto _ : state) {
        float result = 0;
        brace::GussetBoltBearing(0, 3, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GussetBoltBearing);

void BM_BlockShearCountToTenBolts(benchmark::State& state) {
    WtBrace();
    // Thin enough that the search climbs from 4 to 10 bolts.
    brace::GussetData[3].Thickness = 0.2f;
    for (auto _ : state) {
        float nb = 4;
        benchmark::DoNotOptimize(brace::GussetBlockShear(0, 3, nb));
    }
}
BENCHMARK(BM_BlockShearCountToTenBolts);

} // namespace
