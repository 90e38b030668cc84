// The fields of one column's side of a flange plate splice: the column, its
// bolt group, bolt layout, holes, filler, welds and plate length, so that the
// sizing and the report of the upper side are those of the lower one. Private
// to design/splice.
#pragma once

#include "design/splice/splice_work.h"
#include "records/bolts.h"
#include "records/globals.h"
#include "records/member.h"
#include "records/splice_records.h"

#include <cstdint>
#include <string>

/// References into TColumn or BColumn, UpperSpliceBolts or LowerSpliceBolts
/// and the side's fields of ColSplice.
struct FlangePlateSide {
    bool upper;
    MemberData& column;
    BoltData& bolts; ///< hole type and strength per bolt of the side
    const std::string& boltedWelded;
    int16_t& rows;       ///< bolt rows, two bolts a row
    float& fillerRows;   ///< filler bolt rows beyond the plate's
    float& gage;         ///< between the two bolt lines
    float& spacing;      ///< bolt rows apart
    float& plateEdge;    ///< end distance on the plate
    float& columnEdge;   ///< end distance on the column
    float& horizEdge;    ///< plate edge to the bolt line
    float& holeVertPL;   ///< plate hole along the force
    float& holeHorizPL;  ///< plate hole across the force
    float& holeVertC;    ///< column hole along the force
    float& holeHorizC;   ///< column hole across the force
    float& fillerThick;  ///< flange filler
    float& fillerLength; ///< flange filler length
    float& fillerWidth;  ///< flange filler width
    float& fillerWeldSize;
    float& fillerWeldLength; ///< filler weld on each side
    float& weldSize;         ///< plate weld
    float& horizWeldHalf;    ///< half the plate's end weld, Lx
    float& vertWeld;         ///< plate weld along each side, Ly
    float& plateLength;      ///< plate length on this column

    bool Bolted() const { return boltedWelded == "Bolted"; }
};

/// The upper (TColumn) or lower (BColumn) side's fields.
inline FlangePlateSide FlangePlateSideOf(SpliceSide which) {
    ColSpliceData& s = ColSplice;
    if (which == SpliceSide::Upper)
        return {true,
                TColumn,
                UpperSpliceBolts,
                s.UpperBoltedWelded,
                s.BoltRowsUCFl,
                s.FillerBoltRowsUCFl,
                s.GageUCFl,
                s.SpacingUCFl,
                s.VertEdgeTopPLFl,
                s.VertEdgeUC,
                s.HorizEdgeFlPLUC,
                s.HoleVertUPL,
                s.HoleHorizUPL,
                s.HoleVertUC,
                s.HoleHorizUC,
                s.FillerThickUCFl,
                s.FillerLengthUCFl,
                s.FillerWidthUCFl,
                s.FillerWeldSizeUCFl,
                s.FillerWeldLengthUCFl,
                s.WeldSizeUCFl,
                s.HorizWeldHalfLengthUCFl,
                s.VertWeldLengthUCFl,
                s.FlPLTopLength};
    return {false,
            BColumn,
            LowerSpliceBolts,
            s.LowerBoltedWelded,
            s.BoltRowsLCFl,
            s.FillerBoltRowsLCFl,
            s.GageLCFl,
            s.SpacingLCFl,
            s.VertEdgeBotPLFl,
            s.VertEdgeLC,
            s.HorizEdgeFlPLLC,
            s.HoleVertLPL,
            s.HoleHorizLPL,
            s.HoleVertLC,
            s.HoleHorizLC,
            s.FillerThickLCFl,
            s.FillerLengthLCFl,
            s.FillerWidthLCFl,
            s.FillerWeldSizeLCFl,
            s.FillerWeldLengthLCFl,
            s.WeldSizeLCFl,
            s.HorizWeldHalfLengthLCFl,
            s.VertWeldLengthLCFl,
            s.FlPLBotLength};
}
