// What a program's start-up reads from outside, alike in both programs: the
// command line, the settings file (KestrumWin.ini, KestrumBrace.ini) and the
// batch input, and the version text.
#pragma once

#include "kernel/keyword_lookup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What one command-line argument asks for. Texts are as typed (trimmed,
/// surrounding double quotes removed); only the tests upper-case them.
struct CommandLineRequest {
    /// The batch input to open; empty for none.
    std::string commandFile;
    /// The connection file to open at the first activation; empty for none.
    std::string connectionFile;
};

/// The argument taken whole: `extension` (upper case with its dot, ".KSM" or
/// ".KBR") anywhere (any case) names a connection file; "UPDATER", then "=",
/// then "FALSE" in that order (any case) is the updater option and asks for
/// nothing; anything else is the batch input.
CommandLineRequest ParseCommandLine(const std::string& argument, const std::string& extension);

/// The updater option of ParseCommandLine: "UPDATER", "=", "FALSE" in order.
bool IsUpdaterOff(const std::string& argument);

/// One setting of a settings file: the key upper-cased, the value as typed.
struct IniSetting {
    std::string key;
    std::string value;
};

/// The settings of the file's lines: lines before the first that reads
/// `header` (upper-cased, blanks removed; "[KESTRUMWIN]", "[KESTRUMBRACE]")
/// are skipped; then at most 20 lines up to the first empty one. A setting
/// holds "=" at its second character or later: the key is the trimmed text
/// before the first "=", the value the trimmed text after it less one
/// trailing "\".
std::vector<IniSetting> ParseKestrumWinIni(const std::vector<std::string>& lines,
                                           const std::string& header);

/// What the settings file gave: every setting read, and the folder settings
/// not applied because their folder lies outside the base folder.
struct IniApplied {
    std::vector<IniSetting> settings;
    std::vector<IniSetting> outside;
};

/// Reads the settings file at `path` under `header` (a missing file: none)
/// and creates the folders that AISC, OUTP and SCR name, each inside
/// `baseFolder`: a relative value below it, an absolute one only when it
/// lies below it too. A value that leaves it (an absolute folder elsewhere,
/// or ".." past it) is not applied and is listed in `outside`; a folder that
/// cannot be made is passed over.
IniApplied ApplyKestrumWinIni(const std::string& path, const std::string& baseFolder,
                              const std::string& header);

/// "major.minor.rr " with the revision in two digits: 7, 1, 5 -> "7.1.05 ".
std::string VersionTextFor(int major, int minor, int revision);

/// The lines of the batch input at `path` through `read` (by default the
/// whole-file reader); nullopt when it cannot be opened, with the reason in
/// `why` when one is given ("" for an empty path). A file another program
/// holds locked (access error) is tried `tries` times in all, `pauseMs`
/// apart, and then counts as missing. Every line, however many.
std::optional<std::vector<std::string>>
ReadBatchInput(const std::string& path, int tries, int pauseMs,
               const std::function<std::vector<std::string>(const std::string&)>& read = {},
               std::string* why = nullptr);

/// The words a start-up says when the batch input the command line names
/// cannot be opened, `why` being ReadBatchInput's reason, before it goes on
/// without a batch.
std::string UnopenedInputMessage(const std::string& path, const std::string& why);

/// Says UnopenedInputMessage in a box titled `title` and on the standard
/// error, so that a script that named the wrong file is told, not left
/// waiting at the start-up options dialog.
void TellInputNotOpened(const std::string& path, const std::string& why, const std::string& title);
