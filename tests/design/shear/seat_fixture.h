// Seated connections for the seat designer's tests: the angle tables beside
// the section tables, and joints set up in the working records as the design
// run leaves them for the seat of the right beam.
#pragma once

#include "design/shear/interface_summary.h"
#include "design/shear/seats.h"
#include "kernel/helpers.h"
#include "model/shape_tables.h"
#include "tests/design/shear/design_fixture.h"
#include "tests/design/shear/tee_joints.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace design_test {

/// The table row of an angle name (1-based), 0 when there is none.
inline int16_t AngleRow(const std::string& name) {
    return MatchAngleName(name);
}

/// The "3Seat Angle Bending:" block of a report: its arm line, and the
/// strength and verdict of its check line; strength -1 where the block says
/// the leg is not bent or the report has no such block.
struct SeatBendingBlock {
    std::string arm;
    float strength = -1;
    bool ok = false;
};
inline SeatBendingBlock SeatBendingOf(const std::vector<std::string>& lines) {
    const std::string head = "3Seat Angle Bending:";
    SeatBendingBlock b;
    b.arm = LineAfter(lines, head, 2);
    const std::string check = LineAfter(lines, head, 6);
    const std::size_t pass = check.find("  >_  ");
    const std::size_t fail = check.find("  <<  ");
    if (check.rfind("= ", 0) != 0 || (pass == std::string::npos && fail == std::string::npos))
        return b;
    // Report numbers: a decimal comma in metric units, "ddd" + "x10^e" for
    // the large ones.
    std::string number = check.substr(2, std::min(pass, fail) - 2);
    std::replace(number.begin(), number.end(), ',', '.');
    const std::size_t power = number.find("x10^");
    b.strength = std::stof(number);
    if (power != std::string::npos)
        b.strength *= std::pow(10.0f, std::stof(number.substr(power + 4)));
    b.ok = pass != std::string::npos && check.find(" (OK)") != std::string::npos;
    return b;
}

class SeatTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        LoadAngles();
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    /// A fresh session of the method and units with the angle tables.
    void Session(const std::string& spec, const std::string& units) {
        Restart(spec, units);
        LoadAngles();
    }

    /// The angle table of the units, sorted (which also sorts the tees).
    static void LoadAngles() {
        nAngles = 0;
        const std::string file = Units == "US" ? "Angles.txt" : "A-Metric Angles.txt";
        ReadAngleFile(platform::JoinPath(platform::DataFolder(), file));
        Sorter();
    }

    /// The seat designed or checked; its report section when `report`.
    std::string Run(bool report = true) {
        float V = Beam.V;
        if (!report) {
            DesignSeat(V);
            return {};
        }
        return ReportOf([&] { DesignSeat(V); });
    }

    /// The beam on the right of the support, alone, in the working record.
    static void RightBeam(const std::string& name, float V, float setback) {
        Section(Beam, name, "A992", Units == "US" ? 50.0f : 345.0f, Units == "US" ? 65.0f : 450.0f);
        Beam.V = V;
        Beam.EndOffset = setback;
        Beam.ef = StdEdgeDistance;
        Beam.ShearKind = "Seated";
        RBeam = Beam;
        LBeam.Name = "None";
        SideName = "Right";
        SideBeamLabel = "Right Side Beam";
    }

    /// Seat bolts with standard holes in the seat and the support.
    static void SeatBoltsOf(float d, float spacing, float edge, const char* text) {
        SeatBolts = Bolts(d, "N ", spacing, edge, edge);
        Seat.BoltDescription = text;
        Seat.SupportLegHoleA = Seat.SupportLegHoleB = SeatBolts.StdHole;
        Seat.BeamLegHoleA = Seat.BeamLegHoleB = SeatBolts.StdHole;
        SupportHoles = {SeatBolts.StdHole, SeatBolts.StdHole};
    }

    /// A36 (A36M) seat parts.
    static void SeatSteel() {
        const bool us = Units == "US";
        Seat.Material = us ? "A36" : "A36M";
        Seat.Fy = us ? 36.0f : 250.0f;
        Seat.Fu = us ? 58.0f : 400.0f;
    }

    /// The angle of a table name as the seat angle (or top angle) record.
    static void AngleFromTable(AngleData& record, const std::string& name) {
        const int16_t row = AngleRow(name);
        ASSERT_GT(row, 0) << name;
        record = Angles[row];
        record.ListIndex = static_cast<int16_t>(row - 1);
    }
};

} // namespace design_test
