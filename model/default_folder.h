// The default folder of the file dialogs (a one-line file in the user
// folder: ksmdefault.txt, or the brace program's kbrlrfddefault.txt) and the
// file name a dialog proposes.
#pragma once

#include <optional>
#include <string>

/// Path of ksmdefault.txt.
std::string DefaultFolderFilePath();

/// The first line of the default-folder file `file` (a folder ending in
/// "/"); nothing when the file is missing or empty, or names a folder that
/// no longer exists.
std::optional<std::string> ReadDefaultFolder(const std::string& file = DefaultFolderFilePath());

/// Rewrites the default-folder file `file` with `folder` as its only line.
/// Throws platform::FileError when it cannot be written (the old file is kept).
void WriteDefaultFolder(const std::string& folder,
                        const std::string& file = DefaultFolderFilePath());

/// When `folder` is not the default folder (or there is none), asks "Do you
/// want to use the folder" ... " as the default file location?" (Yes/No)
/// and on Yes makes it the default in `file`; a file that cannot be written
/// is said.
void OfferDefaultFolder(const std::string& folder, const std::optional<std::string>& current,
                        const std::string& file = DefaultFolderFilePath());

/// `path` with the extension of its file name made `extension` (given
/// without the dot): "/w/job.v2/a.rpt" -> "/w/job.v2/a.ksm"; a name without
/// one gets it added; an empty path gives "*." + extension.
std::string ProposeFileName(const std::string& path, const std::string& extension);

/// The name a DXF save dialog proposes: the default folder of `file` +
/// "*.dxf" when there is one; else the connection file's path with its
/// extension made "dxf" when the path has a "." after its first character;
/// else "*.dxf".
std::string ProposedDxfName(const std::string& connectionPath,
                            const std::string& file = DefaultFolderFilePath());
