// The brace connection file writer: the whole state of one joint in the one
// layout that .kbr files and the brace session snapshots share.
#pragma once

#include "platform/files/binary.h"

#include <cstddef>
#include <string>
#include <vector>

namespace brace {

/// The snapshot files of a brace session, each with its one spelling; they
/// live in BraceUserFolder().
inline constexpr const char* kInitSnapshotName = "Init.000";
inline constexpr const char* kInterfaceSnapshotName = "Interface.ini";
inline constexpr const char* kTemp1SnapshotName = "temp1";
inline constexpr const char* kTemp2SnapshotName = "temp2";
/// BraceUserFolder() + "/" + name.
std::string BraceSnapshotPath(const std::string& name);

/// The whole joint in the file layout: the header "Spec Units", rows 2 to 84
/// and the edition. Takes the drawing font of KesBrace().Resim into the font
/// globals first. When `boundaries` is given it receives the byte counts at
/// which a file of an earlier version may end, in file order. Throws
/// platform::FileError for a text too long for the file.
std::string ConnectionFileBytes(std::vector<std::size_t>* boundaries = nullptr);

/// Writes the joint to CurrentFilePath: the bytes go to a temporary file
/// beside it that then takes its name, so a failed save leaves the old file
/// as it was. Throws platform::FileError naming the file when it cannot be
/// written.
void WriteConnectionFile();

/// Every bolt record the connection file holds takes its shear strength
/// under AiscEdition, as reading the joint's file under that edition gives.
void SetEveryBoltShearStrength();

/// Writes row 79, the specification and unit constants, to `out`.
void WriteUnitConstants(platform::MemoryOut& out);

} // namespace brace
