// The program's view of its process: command line, folders, version, and the
// hooks through which the windowed host opens web addresses, starts programs
// and puts a drawing on the clipboard.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Surface;

/// Records the process arguments; call once at start-up before anything asks
/// for the command line or the program folder.
void SetCommandLine(int argc, char** argv);

/// The raw command-line text after the program name, as the programs parse it:
/// the arguments joined by single blanks, each argument that holds a blank
/// wrapped in double quotes. Empty when no argument was given.
const std::string& CommandLine();

/// Replaces the recorded command line (tests and batch drivers).
void SetCommandLineText(const std::string& text);

/// The folder that holds the running executable, without a trailing slash.
std::string ProgramFolder();

/// The folder of the program's tables: $KESTRUM_DATA when set, else "data"
/// next to the executable (the build tree), else ../share/kestrum beside the
/// executable's folder (an installed program), found once per run. No
/// trailing slash. Cheap enough to ask for at every table look-up.
std::string DataFolder();

/// The per-user writable folder for session and settings files:
/// $KESTRUM_HOME when set, else ~/.local/share/kestrum, else (HOME unset or
/// empty) /tmp/.local/share/kestrum, each folder of which below /tmp is
/// made for this user alone (mode 0700). Created on first use.
std::string UserFolder();
/// Why the user folder must not be used, naming it: in the shared temporary
/// folder, a folder on its way that is a link, belongs to another user or
/// may be written by others (PrivateFolderProblem). "" when it may be used.
std::string UserFolderProblem();
/// Makes each missing folder of the path `relative` below `base` for this
/// user alone (mode 0700), and gives the mode 0700 to the last; "" when
/// every one is a folder of this user, the last this user's alone and none
/// before it writable by others, else the first that is not and why.
std::string PrivateFolderProblem(const std::string& base, const std::string& relative);

/// The program version as "major.minor.revision".
std::string ProgramVersion();
int VersionMajor();
int VersionMinor();
int VersionRevision();

/// Joins a folder and a file name with one slash between them.
std::string JoinPath(const std::string& folder, const std::string& name);

/// Opens a web address in the user's browser. Returns false when no host is
/// installed (headless runs) or the host could not open it.
bool OpenWebAddress(const std::string& address);

/// The file: address of the local file `path` (made absolute), every byte
/// but letters, digits, "-._~" and "/" written as %XX, with "#" and
/// `fragment` after it when the fragment is not empty.
std::string FileAddress(const std::string& path, const std::string& fragment = "");

/// The local path a file: address names, when that path is an HTML page
/// (a regular file ending in .html or .htm, any case) a browser shows as a
/// document: its fragment dropped, its %XX decoded. Nothing for any other
/// address, for a host other than none or "localhost", a query, a broken or
/// NUL escape, or a page that is not there: such an address may name a
/// program or a file that is no page, which no setting may open.
std::optional<std::string> LocalPageOf(const std::string& address);

/// The program's help file (a page of its own manual); "" until the
/// start-up sets it.
void SetHelpFile(const std::string& path);
const std::string& HelpFile();

/// Starts another program with the given arguments, without a shell, so that
/// no argument is ever interpreted. Returns false when it could not start.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);

/// Clears the clipboard and puts on it the image the windowed host shows for
/// `picture` (a picture box's drawing). Returns false when no host is
/// installed (headless runs) or the host shows no image of it.
bool CopyPictureToClipboard(const Surface& picture);

/// What the windowed host installs to serve the three calls above.
struct ShellHost {
    std::function<bool(const std::string&)> openWebAddress;
    std::function<bool(const std::string&, const std::vector<std::string>&)> startProgram;
    std::function<bool(const Surface&)> copyPicture;
};
void InstallShellHost(ShellHost host);

/// Claims the one-instance lock file at `lockPath` (created when missing)
/// for the rest of the process: an advisory lock the system drops when the
/// process ends, so a crashed program never blocks the next start. True when
/// this process holds it (again, on a later call), or when nothing stands
/// under the name and none can be made there; false when another process,
/// or another open of the file, holds it, and when what stands under the
/// name cannot be opened safely: a symbolic link (never followed), anything
/// but a regular file, or a file of another user.
bool ClaimInstanceLock(const std::string& lockPath);
/// Gives the lock at `lockPath` up (tests, which start the program many
/// times in one process).
void ReleaseInstanceLock(const std::string& lockPath);

} // namespace platform
