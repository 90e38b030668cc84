// The brace connection file reader: loads a .kbr (current, earlier or legacy
// layout) and brings the windows and the derived state in line with it.
#pragma once

#include "brace/model/reader_steps.h"
#include "platform/files/binary.h"
#include "platform/forms/controls.h"

#include <cstddef>
#include <string>

namespace brace {

/// Reads the file named by CurrentFilePath. A file of the other method or
/// unit system switches the program through SpecAndUSorMetric.Text1 first;
/// the legacy ASD header goes to ReadLegacyConnectionFile. A file that ends
/// at a version boundary reads as far as it goes. A damaged or unknown file
/// (empty, an unknown header, a bad count or type code, a row cut short) is
/// refused: every global goes back to its state before the read and, outside
/// a batch run (InterfaceRun), a message names the file and the reason.
/// Channel 6 is closed afterwards whatever happened. True when the file was
/// read, false when it was refused.
/// Every typed-value flag is cleared before the rows are read, so that the
/// file alone (not the joint of before, when no New came first) says which
/// values the user gave. A file that holds every row (through rows 80 to 84)
/// keeps its member forces as read and is not applied through the detail
/// editor again; one of an earlier version that ends before them takes the
/// forces of members without any from the member records and has each
/// member's pages applied again. The configuration's sketch is shown in
/// either case, with LoadingFile set while the members are picked.
bool ReadConnectionFile();

/// Takes back a snapshot of this session's joint in the file layout
/// (ConnectionFileBytes, in the method and units in use): every row read as
/// a file's rows are, with the state that follows from them, the typed-value
/// flags the rows give, the windows that show them and the current member
/// picked on the sketch, as ReadConnectionFile reads a file that holds every
/// row: the joint is as it was when the snapshot was taken. UserFileLoaded
/// is cleared, as for the clean state. Throws platform::FileError for bytes
/// cut short.
void RestoreConnectionSnapshot(const std::string& snapshot);

/// Puts the joint's rows back from `snapshot` (ConnectionFileBytes of this
/// session, in the method and units in use) as they were written: the
/// windows follow, and nothing is derived, replayed or drawn. For taking back
/// what an output (a report, a DXF drawing) of an unchanged joint redesigned.
/// Throws platform::FileError for bytes cut short.
void TakeBackConnectionRows(const std::string& snapshot);

/// The most bytes a connection file can take: its header and every row of
/// the longer layout, each counted text and tagged value at the longest its
/// count allows. A longer file is refused unread as no brace connection file.
std::size_t LargestConnectionFileBytes();

/// Reads row 79, the specification and unit constants, from `in`.
void ReadUnitConstants(platform::MemoryIn& in);

/// Each member's section and component angles point at the current tables
/// again: list positions (and for W and WT a copy of the entry) by name, and
/// the angle indexes of ClipAngles and ClawAngleData by legs and thickness.
void RelinkSections();

/// Sends one command to a window's command box: the box is cleared, then
/// takes the text, so that a command repeated is still a change.
void SendRunEventsCommand(platform::TextBox& box, const std::string& text);

} // namespace brace
