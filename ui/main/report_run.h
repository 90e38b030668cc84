// The report run of the main window ("&Report") and the batch result list
// ("Designed Connections"): the design once more with the report written,
// the connection's XML result file in a batch run, and the viewer. Private to ui/main.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Writes one XML line on channel 14 at the current indentation (an empty
/// value opens the element, "/" closes it). The batch exchange installs it;
/// until then it is empty and the call writes nothing.
extern std::function<void(const std::string& tag, const std::string& value)> WriteXMLLineHook;
/// The joint element name of ConnectionTypeCode ("CONNECTION_TO_COLUMN_FLANGE"
/// ...). The batch exchange installs it; until then it gives "".
extern std::function<std::string()> ConNameHook;
void WriteXMLLine(const std::string& tag, const std::string& value);
std::string ConName();

/// "&Report": each side to design made active, every part's start line put
/// at 10000, then DetailedReport.
void KestrumWin_DesignReport_Click();
/// The report run: design with ReportOn set into a fresh report file; in a
/// batch run, around it, the XML result file of the connection chosen in
/// the result list (none when no id is chosen or the input is XML). Then
/// the viewer, modally, unless the kept OutputTarget is "Interface" (a batch
/// run must not stop on a window). OutputTarget, ReportOn (0), the pointer
/// and channels 5 and 14 are put back also when the design throws; then the
/// stiffeners are drawn on the main window.
void DetailedReport();
/// The path of the XML result file of `id` in WorkingDirectory, or "" when
/// the id is empty or would leave that folder.
std::string ResultFilePath(const std::string& id);
/// Keeps the id and remark lists on the same rows.
void KestrumWin_DesignedConnections_Scroll(int16_t index);
/// Reopens the connection chosen in the id list from its connection file,
/// designs it and writes its report and result file, waits while the user
/// changes it until "Next" (PauseBatch cleared), designs and writes both
/// again, replaces its remark in place (" (NG)" or "OK") and offers to save
/// the changes. No selection: nothing. An id that leaves WorkingDirectory or
/// names no connection file is said; list and remark stay.
void KestrumWin_DesignedConnections_DblClick(int16_t index);
/// Attaches the result lists' handlers to the main window.
void AttachReportRun();
