// Report runs whose text stays in memory. A batch run writes a report for
// every connection, and opening, truncating and writing the report file each
// time costs a hundred designs; the text of the last run is put into the
// report file when the holding ends, so the viewer and every reader find the
// file as they did.
#pragma once

#include <string>

/// From now on OpenReportFile starts an empty text in memory instead of
/// truncating the report file, and OKPrintToFile appends its lines to it in
/// the bytes the file would hold (LineOffset the same positions).
void HoldReportText();

/// Ends the holding: the last run's text (when a run was held) is written
/// into the report file, and the runs write to the file again. False when
/// that file could not be written; the holding ends all the same.
bool ReleaseReportText();

/// True while the report runs are held in memory.
bool ReportTextHeld();

/// The held text of the last run as the report file would hold it.
const std::string& HeldReportBytes();

/// Writes the held text of the last run into `path` in one write. False
/// when the file could not be written (nothing held writes an empty file).
bool WriteHeldReport(const std::string& path);
