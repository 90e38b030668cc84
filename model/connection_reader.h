// The connection file reader: a whole file checked, then taken into the
// records, the program switched to the file's method and units, stored names
// linked to the current tables, and the windows brought in line.
#pragma once

#include "platform/files/binary.h"
#include "records/bolts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Reads the connection file named by CurrentFilePath (a file of the current
/// layout, or of either older layout). The whole file is checked before
/// anything changes: a file that does not exist, is empty, ends before its
/// data are complete or is no connection file of this program is refused
/// with a message naming it (title "KestrumWin"), and the program stays as
/// it was; reading the session's Init. snapshot falls back on the bytes kept
/// from its last save. A file of other method or units switches the program
/// first (the start-up dialog's hidden Text1 reloads the tables; the
/// ShapeSelection boxes follow the units). Then the records take the file's
/// values, the seismic choices are replayed for a file saved in seismic mode,
/// Conversions runs, and, except for Init., the stored names are matched to
/// the tables, the main window and the dialogs are filled and the joint is
/// redrawn (Calculate runs first in FEMA mode). True when the file was read.
bool KestrumWin_ReadFile();

/// The most bytes a connection file can take: its header and every row of
/// the longer layout, each counted text at the longest its count allows. A
/// longer file is refused unread as no connection file of this program.
std::size_t LargestConnectionFileBytes();

/// Why the file named by CurrentFilePath cannot be read ("the file is
/// empty." ...), checked as KestrumWin_ReadFile checks it; nothing when it
/// reads. Changes nothing.
std::optional<std::string> ConnectionFileProblem();

/// One text: an Integer count, then that many characters (code page 1252).
std::string Getv(platform::BinaryIn& in);

/// Reads the settings block from `in` into the program's values (the
/// table-load flag keeps its own, the weld factor is left to Conversions,
/// the batch moments of row 0 take RBeam.M and LBeam.M when the input ends
/// before them) and rebuilds ProgramTitle. Throws platform::FileError 62 when
/// the input ends inside it.
void ReadMore(platform::MemoryIn& in);

/// Selects the members' materials in KestrumWin.MaterialList 0..2 by
/// ConnectionTypeCode: -1, 0, 1 Column, LBeam, RBeam; 2 TColumn, BColumn;
/// 3 Girder, LBeam, RBeam; 4 LBeam, RBeam; others none.
void SetMaterialListIndex();

/// Sets the table row of every stored clip angle, flange angle, web tee and
/// flange tee from its stored name (angles through MatchAngleName, whose
/// whole table name they take again; tees by exact name). A name not found
/// leaves the record as read.
void MatchAnglesAndTees();

/// The electrode list's index of an electrode named in either unit system:
/// "E60XX" or "E43XX" 0, "E80XX" or "E55XX" 2, "E90XX" or "E62XX" 3,
/// "E100XX" or "E69XX" 4, "E110XX" or "E76XX" 5, any other 1.
int16_t ElectrodeListIndex(std::string_view name);

/// Selects the electrode of ElectrodeName in Attachments.ElectrodeList(0)
/// at its ElectrodeListIndex.
void KestrumWin_SetWeldIndex();

/// The bolt text of a column splice: ftin_ of the diameter, the character
/// "Ø", a blank, the grade (4 characters, with MetricSuffix after an ASTM
/// grade), "-", the connection type (2),
/// "-", the hole type (4), and for slip-critical bolts "-Class " and the
/// surface class (1). 7/8 A325 SC STD class A: `7/8"Ø A325-SC-STD -Class A`.
std::string ColumnSpliceBoltText(const BoltData& bolts);

/// Whether the reader is running the seismic chooser's handlers for the
/// file it reads: the joint read then chooses its own configuration after
/// its mode, and the chooser leaves the configuration list as it is.
bool ReplayingFileChoices();

/// The message a refused file gives, naming the file and why.
std::string UnreadableFileMessage(const std::string& path, const std::string& why);
