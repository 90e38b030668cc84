// What the design benchmarks share: a fresh LRFD session in US units in a
// scratch user folder, with the US I-shape table read, and members given
// their table sections. Private to benchmarks.
#pragma once

#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/shape_tables.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

/// Every global at its start, then LRFD, US units, the edition, Design
/// mode, E70XX and the I-shapes beside the executable.
inline void StartUsSession(const std::string& edition) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "kestrum-bench";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    unsetenv("KESTRUM_DATA"); // the tables beside the executable
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    AiscEdition = edition;
    Conversions();
    SessionNumber = "999";
    DesignMode = "Design";
    ElectrodeName = "E70XX";
    Fexx = 70;
    ReadIShapeFile(platform::JoinPath(platform::DataFolder(), "ShpNew.dat"));
}

inline const ShapeData& Shape(const std::string& name) {
    for (int16_t i = 1; i <= nIShapes; ++i)
        if (IShapes[i].Name == name) return IShapes[i];
    static const ShapeData none;
    return none;
}

/// A member of A992 with the section's table values.
inline void Section(MemberData& m, const std::string& name) {
    const ShapeData& s = Shape(name);
    m.Name = s.Name;
    m.A = s.A;
    m.d = s.d;
    m.tw = s.tw;
    m.BF = s.BF;
    m.tf = s.tf;
    m.k_Design = s.k_Design;
    m.k_Detailing = s.k_Detailing;
    m.k1 = s.k1;
    m.T = m.Tclear = s.T;
    m.Gage = s.Gage;
    m.Sx = s.Sx;
    m.Zx = s.Zx;
    m.Material = "A992";
    m.Fy = 50;
    m.Fu = 65;
}

/// A 3/4 in. A325-N bolt in standard holes at a 3 in. pitch both ways, with
/// the edge distances given, as the bolt selection leaves it in CurrentBolt.
inline BoltData Bolts(float edgeLong, float edgeTrans) {
    CurrentBolt = BoltData{};
    CurrentBolt.Diameter = 0.75f;
    CurrentBolt.Grade = "A325";
    CurrentBolt.ConnectionType = "N ";
    CurrentBolt.HoleType = "STD ";
    CurrentBolt.SurfaceClass = "A";
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(0.75f);
    BoltHoleSize();
    CurrentBolt.SpacingLong = CurrentBolt.SpacingTrans = 3;
    CurrentBolt.EdgeLong = edgeLong;
    CurrentBolt.EdgeTrans = edgeTrans;
    return CurrentBolt;
}

} // namespace bench
