// The brace program's report writer: the report file `scratch` on channel 5,
// the one routine every brace design hands its lines to, and the heading record.
#pragma once

#include <string>

namespace brace {

/// Channel number of the report file.
inline constexpr int kReportChannel = 5;

/// The report file: "scratch" in BraceUserFolder().
std::string ReportFilePath();

/// Starts a report file: channel 5 on ReportFilePath() for output, started
/// over (Channel::Rewrite: the lines are held and replace the file's bytes
/// when the channel is flushed or closed), and ReportLineCount 0. A channel
/// the last run left open on that very file is started over in place;
/// otherwise channel 5 is closed and the file opened (OpenRewriting). NGCount,
/// HeadingCount and ReportOn are the report run's to set.
void OpenReportFile();

/// The lines written so far reach the report file (a flush of channel 5,
/// when open). A failure loses them, as a line that cannot be written is.
void FlushReportFile();

/// Writes one report line to channel 5 with the report markup and records it.
/// In place, in this order: blanks on both sides of every "^" go ("x ^ 2" ->
/// "x^2"); after each "Max(" and each "Min(" the first "," becomes ";"
/// ("Max(a) * 2, 3" -> "Max(a) * 2; 3"); metric Units write decimal commas
/// (".5 in." -> "0,5 in.", "t = 6. mm" -> "t = 6,0 mm", "Use 3/4 in." kept);
/// a line holding a value that is not finite has its "(OK)" turned into
/// "(NG)". No blank is appended. Then ReportLineCount grows by one and
/// ReportLinePos[ReportLineCount] takes the line's 1-based byte position;
/// the line goes out with CRLF; a line holding "NG" anywhere (case counts:
/// "BRACING" does, "ng" does not) increments NGCount and, for the first
/// 100, is listed in NGLine. With channel 5 not open, a message box
/// "Error# 52 - ..." shows for the line, which is lost but counted. On
/// return `text` holds the line as written. Callers call it only while
/// ReportOn or SecondReportFlag is set; "" or " " writes an empty line.
void PrintReportLine(std::string& text);

/// PrintReportLine of a line the caller does not keep.
void PrintReportLine(std::string&& text);

/// From now on OpenReportFile starts an empty text in memory instead of
/// truncating the report file, and PrintReportLine appends to it the bytes
/// the file would hold (ReportLinePos the same positions). A batch run's
/// reports so cost no file each; the last one reaches the file at the end.
void HoldBraceReportText();

/// Ends the holding: the last run's text (when a run was held) is written
/// into the report file, and the runs write to the file again. False when
/// that file could not be written; the holding ends all the same.
bool ReleaseBraceReportText();

/// True while the report runs are held in memory.
bool BraceReportTextHeld();

/// The held text of the last run as the report file would hold it; "" when
/// nothing is held.
const std::string& HeldBraceReportBytes();

/// Puts `text` in place of report line `line` (1-based, written already),
/// the lines after it moved in ReportLinePos, their numbers kept: the held
/// text of a run, else the report file, which is closed on channel 5 for
/// it. A line the report does not hold changes nothing.
void ReplaceReportLine(int32_t line, const std::string& text);

/// Records a section heading at the last line written: HeadingCount grows by
/// one, HeadingLine[HeadingCount] takes ReportLineCount, and `title` is added
/// to Report().HeadingList. The caller writes the heading line itself.
void AddReportHeading(const std::string& title);

} // namespace brace
