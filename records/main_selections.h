// The main window's selection globals that the data model reads and writes:
// connection type, HSS column, seismic level, mode, file names, batch flag,
// the report font's beta.
// The main window and the batch run set them; they live here because the
// model, below those windows, reads them.
#pragma once

#include <cstdint>
#include <string>

/// The joint configuration: one of the codes below, kept as the number the
/// connection file stores.
extern int16_t ConnectionTypeCode;

// The values of ConnectionTypeCode. The main window's configuration list shows
// them in this order, so a code is its list index less one, and the design code
// compares them by order too (below kColumnSplice a beam meets a column).
inline constexpr int16_t kBeamToHssColumn = -1;
inline constexpr int16_t kBeamToColumnFlange = 0;
inline constexpr int16_t kBeamToColumnWeb = 1;
inline constexpr int16_t kColumnSplice = 2;
inline constexpr int16_t kBeamToGirder = 3;
inline constexpr int16_t kBeamSplice = 4;
inline constexpr int16_t kFema350 = 5;

/// True for the three configurations where a beam frames into a column (an
/// HSS column, a column's flange or its web).
inline constexpr bool IsBeamToColumnCode(int16_t code) {
    return code >= kBeamToHssColumn && code <= kBeamToColumnWeb;
}
/// -1 when the column is an HSS (beam to HSS column).
extern int16_t HssColumn;
/// Seismic level of the joint ("High" restricts some grades).
extern std::string SeismicLoading;
/// -1 while a connection file's data are being applied to the windows.
extern int16_t FileJustRead;
/// -1 during a command-line batch run.
extern int16_t BatchMode;
/// Id of the batch run's current connection: the stem of its output files.
extern std::string BatchJobName;
/// "Design" or "Check".
extern std::string DesignMode;
/// Title of the open connection ("Newconn.ksm" for a new one).
extern std::string CurrentFileName;
/// Full path the connection file writer and reader work on.
extern std::string CurrentFilePath;
/// The connection file named on the command line, until the first
/// activation of the main window opens it.
extern std::string CommandLineFile;
/// -1 while File Open reads CurrentFilePath (or CommandLineFile) without its
/// dialog; also called OpenWithoutDialog.
extern int16_t OpenDirectly;

/// "KestrumWin7-LRFD", "KestrumWin7-LRFD-M", "KestrumWin7-ASD-M" or
/// "KestrumWin7-ASD", then "-AISC13" or "-AISC14"; built by the start-up
/// dialog's OK and by the connection file reader.
extern std::string ProgramTitle;
/// The beta of the report font (code page 1252 character 223), which weld
/// strength lines print; the main window sets it at start-up, and it starts
/// as that character.
extern std::string BetaChar;

/// Puts the globals above back to their start values (0 and empty texts).
void ResetMainSelections();
