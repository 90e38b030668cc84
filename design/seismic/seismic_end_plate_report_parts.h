// What the per-side AISC 358 end plate report carries from the beam, bolt and
// plate sections to the column side and the results it writes back.
#pragma once

#include "design/seismic/end_plate_side.h"
#include "design/seismic/end_plate_yield_lines.h"
#include "records/globals.h"

#include <cstdint>
#include <string>

/// The working values the report's formulas are written with.
struct EndPlateReportWork {
    ExtendedEndPlateKind kind = ExtendedEndPlateKind::FourE;
    float pfi = 0, pfo = 0, pb = 0, bp = 0, g = 0, de = 0;
    EndPlateRowDistances h;
    float Fnt = 0, db = 0, Ffu = 0, s = 0;
    /// The bounds of the last prequalification lookup.
    float maximum = 0, minimum = 0;
};

/// One report line.
void EndPlateReportLine(std::string text);

/// A number of a formula line; a value that could not be computed shows 0.
std::string EndPlateReportNumber(float x);

/// The column side checks and the results written back to the connection.
void EndPlateColumnReport(const SeismicEndPlateSide& side, EndPlateReportWork& w);
