// A batch block's seismic data: the seismic level, framing and plastic hinge
// data of every joint, and a FEMA-350 joint's types, spans, loads and bolts
// put into the main window's FEMA-350 frame as a user fills it.
#pragma once

#include <cstdint>

/// Reads the seismic keywords (level, framing, beam near the column top,
/// hinge data, the splice's seismic switches). Numbers are read with a
/// point for the decimal whatever the system's locale, flags as a number or
/// TRUE/FALSE. A value that is neither fails the block (BatchError -1, a
/// message naming the key) and false is returned; the run goes on.
bool SeismicAISC();

/// Each side's FEMA-350 type, framing, spans, loads and plate grade into
/// its record and the frame (right first), its bolt boxes completed, then
/// SetFEMA350_Variables; a side without a beam is not closed. Then
/// DesignFEMA: the sides with a beam are the ones designed. A number of a
/// side that is no number (or a concentrated load past kLargestLoad) fails
/// the block: false, BatchError -1 and a message naming the key.
bool CloseFemaFrameClick();

/// Completes bolt box 5 (web) or 6 (flange) of the FEMA-350 frame: the
/// bolt group preset by the connection type when it has no diameter, then
/// the frame's own box rules (FemaBoltBoxRules). Other boxes do nothing.
void FemaParameterValuesClick(int16_t index);

/// Makes active exactly the sides that have a beam, and loads their side
/// records into the working FEMA record and bolt groups, right first.
void DesignFEMA();
