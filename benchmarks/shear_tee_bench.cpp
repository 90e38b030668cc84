// Time of the shear tee design of a W16X50 on a W14X90 flange over the whole
// sorted US tee table: a bolted tee that the search finds, and the worst
// search, a tee welded to the beam web and to the column that no row of the
// table carries (the web between deep copes is too weak), so every row is
// taken through its checks and weld rounds.
#include "benchmarks/bench_session.h"
#include "design/shear/shear_tee.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/shape_tables.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using bench::Section;

/// A 3/4 in. A325-N bolt at a 3 in. pitch, 1 1/4 in. from the end.
BoltData Bolts(float edgeTrans) {
    return bench::Bolts(1.25f, edgeTrans);
}

/// The working records of the right side, as the design run loads them.
struct Joint {
    MemberData beam;
    WebTeeData tee;
    BoltData stem, flange;
};

Joint SetUpJoint(bool welded) {
    bench::StartUsSession("AISC14");
    Sorter();
    ConnectionTypeCode = kBeamToColumnFlange;
    SideName = "Right";
    Section(Column, "W14X90");
    Section(RBeam, "W16X50");
    LBeam.Name = "None";

    Joint j;
    j.beam = RBeam;
    j.beam.ShearKind = "Tee";
    j.beam.MomentKind = "None";
    j.beam.V = welded ? 80.0f : 36.0f;
    j.beam.EndOffset = 0.5f;
    j.beam.Lh = 1.75f;
    if (welded) {
        j.beam.TopCope = j.beam.BotCope = -1;
        j.beam.DT = j.beam.DB = 5;
        j.beam.LT = j.beam.LB = 4;
    }
    j.stem = Bolts(2.05f);
    j.flange = Bolts(1.26f);
    j.beam.WebHoleVert = j.beam.WebHoleHoriz = j.stem.StdHole;
    SupportHoles = {j.flange.StdHole, j.flange.StdHole};
    WebTeeData& t = j.tee;
    t.Material = "A992";
    t.Fy = 50;
    t.Fu = 65;
    t.BeamSide = t.SupportSide = welded ? "Welded" : "Bolted";
    t.BeamWeld = 0.1875f;
    t.SupportWeld = 0.25f;
    t.Position = "Center";
    t.FlangeGage = 5.5f;
    t.StemHoleVert = t.StemHoleHoriz = j.stem.StdHole;
    t.FlangeHoleVert = t.FlangeHoleHoriz = j.flange.StdHole;
    t.V = j.beam.V;
    WebTeeStagger = "None";
    return j;
}

void DesignTee(const Joint& j) {
    Beam = j.beam;
    WebTee = j.tee;
    WebTeeStemBolts = j.stem;
    WebTeeFlangeBolts = j.flange;
    TobToFirstBolt = 3;
    float maxLength = Beam.Tclear - (WebTee.BeamSide == "Welded" ? 2 * WebTee.BeamWeld : 0.0f);
    float minLength = Beam.Tclear / 2;
    DesignWebTee(maxLength, minLength);
}

void BM_ShearTeeFound(benchmark::State& state) {
    const Joint j = SetUpJoint(false);
    DesignTee(j); // reads the weld tables once
    for (auto _ : state) {
        DesignTee(j);
        benchmark::DoNotOptimize(WebTee.TeeIndex);
    }
    state.counters["row"] = WebTee.TeeIndex;
}
BENCHMARK(BM_ShearTeeFound)->Unit(benchmark::kMicrosecond);

void BM_ShearTeeWorstSearch(benchmark::State& state) {
    const Joint j = SetUpJoint(true);
    BatchMode = -1; // no message box for the tee that is not found
    DesignTee(j);
    for (auto _ : state) {
        DesignTee(j);
        benchmark::DoNotOptimize(WebTee.TeeIndex);
    }
    state.counters["rows"] = nTees;
    state.counters["found"] = WebTee.TeeName == "\?\?\?!!!" ? 0 : 1;
}
BENCHMARK(BM_ShearTeeWorstSearch)->Unit(benchmark::kMicrosecond);

} // namespace
