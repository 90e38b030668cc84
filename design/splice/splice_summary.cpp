#include "design/splice/splice_summary.h"

#include "design/splice/splice_contact.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <string>

namespace {

/// Summary sizes are written as typed: no rounding to report precision.
std::string Size(float v) {
    return DefaultNumberText(v);
}

std::string Holes(float vertical, float horizontal) {
    return Size(vertical) + " X " + Size(horizontal);
}

std::string Piece(float length, float width, float thickness) {
    return Size(length) + " X " + Size(width) + " X " + Size(thickness) + " " + LengthUnit;
}

void BoltAndHoleLines(const ColSpliceData& s) {
    const bool upper = s.UpperBoltedWelded == "Bolted";
    const bool lower = s.LowerBoltedWelded == "Bolted";
    if (!upper && !lower) return;
    ReportOut("Bolts: " + s.BoltText);
    ReportOut("Bolt Holes (Vert X Horiz.):");
    if (upper) ReportOut("Upper Column: " + Holes(s.HoleVertUC, s.HoleHorizUC));
    if (lower) ReportOut("Lower Column: " + Holes(s.HoleVertLC, s.HoleHorizLC));
    if (upper) ReportOut("PLates on Up. Col.: " + Holes(s.HoleVertUPL, s.HoleHorizUPL));
    if (lower) ReportOut("Plates on Low. Col.: " + Holes(s.HoleVertLPL, s.HoleHorizLPL));
    ReportOut("");
}

void FillerLines(const ColSpliceData& s) {
    struct Face {
        const char* label;
        float length, width, thickness;
    };
    const Face faces[] = {
        {"Upper Column Flange: ", s.FillerLengthUCFl, s.FillerWidthUCFl, s.FillerThickUCFl},
        {"Lower Column Flange: ", s.FillerLengthLCFl, s.FillerWidthLCFl, s.FillerThickLCFl},
        {"Upper Column Web: ", s.FillerLengthUCW, s.FillerWidthUCW, s.FillerThickUCW},
        {"Lower Column Web: ", s.FillerLengthLCW, s.FillerWidthLCW, s.FillerThickLCW},
    };
    float total = 0;
    for (const Face& f : faces)
        total += f.thickness;
    if (!(total > 0)) return;
    ReportOut("Fillers:");
    for (const Face& f : faces)
        if (f.thickness > 0) ReportOut(f.label + Piece(f.length, f.width, f.thickness));
    ReportOut("");
}

std::string ChannelName(int index) {
    if (index < 1 || index >= static_cast<int>(Channel.size())) return {};
    return Channel[index].Name;
}

} // namespace

void SplicePartsSummary() {
    const ColSpliceData& s = ColSplice;
    if (s.SpliceType != "Butt Plate") {
        BoltAndHoleLines(s);
        FillerLines(s);
    }
    ReportOut("Splice Plates and Stabilizers:");
    if (s.SpliceType == "Butt Plate") {
        ReportOut("Butt Plate: " + Piece(s.ButtPLLength, s.ButtPLWidth, s.ButtPLThickness));
        ReportOut("Stabilizers per usual practice");
    } else if (s.SpliceType == "Directly Welded") {
        ReportOut("Web Splice/Stabilizer Channel(s): " + std::to_string(s.nNumChannels) +
                  ChannelName(s.ChannelIndex) + " (" + s.ChannelUse + ")");
    } else if (IsFlangePlateKind(s.SpliceType)) {
        ReportOut("Flange Splice: 2PL - " + Piece(s.FlPLLength, s.FlPLWidth, s.FlPLThickness));
        if (s.SpliceType == "Flange And Web Plates")
            ReportOut("Web Splice: 2PL - " + Piece(s.WPLLength, s.WPLWidth, s.WPLThickness));
    }
    ReportOut("");
}

void ColumnSpliceCapacityPart1(SpliceWork& w) {
    // The forces start from nothing: only the load cases below raise them.
    w.FfillerC = w.FSpliceC = w.FSpliceT = 0;
    w.FillerForce = w.SpliceForce = w.UpperFillerForce = w.LowerFillerForce = 0;
    SplicePartsSummary();
    if (!IsFlangePlateKind(ColSplice.SpliceType)) return;
    SpliceContactSurfaceLines(w);
    SpliceDesignForces(w);
}
