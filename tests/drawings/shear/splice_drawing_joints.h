// Column splices for the splice drawers, as the splice page and designers
// leave the records: a W14X90 over a W14X145 with bolted flange plates and
// an upper flange filler, with a butt plate, and directly welded with an
// erection channel; and the drawing pass of the three splice drawers.
#pragma once

#include "drawings/shear/column_splice.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "tests/drawings/shear/drawing_fixture.h"

namespace drawing_test {

/// The two columns of every splice here, no splice parts yet.
inline void SpliceColumns() {
    ConnectionTypeCode = kColumnSplice;
    IsColumnSplice = -1;
    Section(TColumn, "W14X90");
    Section(BColumn, "W14X145");
    ColSplice = ColSpliceData{};
    ColSplice.Material = "A36";
    ColSpliceBolts.Diameter = 0.875f;
    LowerSpliceBoltText = "7/8\"\u00D8 A325-N -STD";
    UpperSpliceBoltText = "7/8\"\u00D8 A325-N -STD";
}

/// Bolted flange plates 36 x 9 x 1 at 18 + 18: six rows at 3 on each
/// column, edges 1.5, gages 5.5 (upper) and 6 (lower), holes 15/16; an
/// upper flange filler 1/4 x 27 x 9 with three rows of its own.
inline void FlangePlateSplice() {
    SpliceColumns();
    OldColSpliceData& c = ColSplice;
    c.SpliceType = "Flange Plates";
    c.UpperBoltedWelded = c.LowerBoltedWelded = "Bolted";
    c.FlPLLength = 36;
    c.FlPLWidth = 9;
    c.FlPLThickness = 1;
    c.FlPLTopLength = c.FlPLBotLength = 18;
    c.BoltRowsUCFl = c.BoltRowsLCFl = 6;
    c.SpacingUCFl = c.SpacingLCFl = 3;
    c.VertEdgeTopPLFl = c.VertEdgeBotPLFl = 1.5f;
    c.GageUCFl = 5.5f;
    c.GageLCFl = 6;
    c.FillerThickUCFl = 0.25f;
    c.FillerLengthUCFl = 27;
    c.FillerWidthUCFl = 9;
    c.FillerBoltRowsUCFl = 3;
    for (float* hole : {&c.HoleHorizUC, &c.HoleVertUC, &c.HoleHorizLC, &c.HoleVertLC,
                        &c.HoleHorizUPL, &c.HoleVertUPL, &c.HoleHorizLPL, &c.HoleVertLPL})
        *hole = 0.9375f;
}

/// A butt plate 17.875 x 15.5 x 2 with CJP welds to both columns.
inline void ButtPlateSplice() {
    SpliceColumns();
    OldColSpliceData& c = ColSplice;
    c.SpliceType = "Butt Plate";
    c.ButtPLLength = 17.875f;
    c.ButtPLWidth = 15.5f;
    c.ButtPLThickness = 2;
    c.UCButtWeldType = c.LCButtWeldType = "CJP";
}

/// Directly welded with one temporary C9X15, 10 + 10, bolted two rows on
/// each column; PJP flanges 3/8 and web 1/8.
inline void DirectlyWeldedSplice() {
    SpliceColumns();
    nChannels = 1;
    Channel[1] = ShapeData{};
    Channel[1].Name = "C9X15";
    Channel[1].d = 9;
    Channel[1].tw = 0.285f;
    Channel[1].BF = 2.49f;
    Channel[1].tf = 0.413f;
    OldColSpliceData& c = ColSplice;
    c.SpliceType = "Directly Welded";
    c.ChannelIndex = 1;
    c.nNumChannels = 1;
    c.ChannelUse = "Temporary";
    c.WPLLength = 20;
    c.WPLTopLength = c.WPLBotLength = 10;
    c.UpperBoltedWelded = c.LowerBoltedWelded = "Bolted";
    c.BoltRowsUCW = c.BoltRowsLCW = 2;
    c.GageUCW = c.GageLCW = 3;
    c.SpacingUCW = c.SpacingLCW = 3;
    c.VertEdgeTopPLW = c.VertEdgeBotPLW = 1.5f;
    c.DWFlangeWeldType = c.DWWebWeldType = "PJP";
    c.DWFlangeWeldSize = 0.375f;
    c.DWWebWeldSize = 0.125f;
    for (float* hole : {&c.HoleHorizUC, &c.HoleVertUC, &c.HoleHorizLC, &c.HoleVertLC,
                        &c.HoleHorizUPL, &c.HoleVertUPL, &c.HoleHorizLPL, &c.HoleVertLPL})
        *hole = 0.9375f;
}

/// The splice drawers as a redraw calls them.
inline void DrawSpliceJoint() {
    if (BColumn.Name != "None") DrawBColumn(0);
    if (TColumn.Name != "None") DrawTColumn(0);
    DrawColSplice(1);
}

} // namespace drawing_test
