// Calculate and the connection details buttons of the main window.
#pragma once

#include <cstdint>
#include <string>

/// When the member panel holds a load Calculate refuses (UnreadableLoadBox):
/// the connection marked not designed (ConnectionDesigned 0), the drawing
/// area cleared and the refusal shown after `lead`; true. False, with
/// nothing done, when every load reads.
bool RefusedLoads(const std::string& lead = "");

/// The FEMA-350 frame's beam boxes (end offset, Lh, ef, top of beam to the
/// first bolt, gage) from the right or left beam, a value of 0 shown as its
/// standard value, as the frame opens on a side.
void FillFemaBeamBoxes(bool right);

/// Calculate: a load box it refuses stops it (RefusedLoads) with a message
/// naming the row. Otherwise, under the hourglass: the panel is read, the
/// sides flagged for design are marked, the connection marked designed
/// (ConnectionDesigned -1), `design` runs; the panel is read and
/// the sides marked again, and `design` runs a second time, or for FEMA-350
/// each side with a beam is loaded into the frame and closed (which designs
/// it), right first. The pointer comes back however the design ends.
void KestrumWin_DesignConnection_Click();

/// A details button: 0 right side, 1 left side, 2 "Seismic Design" (or the
/// right side's FEMA-350 record without showing the frame), 3 the left
/// side's FEMA-350 record without showing the frame; `index` 2 becomes 0
/// and 3 becomes 1. Shows the connection options dialog for the side, the
/// seismic dialog, or for FEMA-350 fills the frame from the side's record.
void KestrumWin_selconoptions_Click(int16_t& index);
