// Finding a section of the loaded tables by its name, for the designers that
// pick a part by name and for the readers of stored and batch connections.
#pragma once

#include "records/shapes.h"

#include <cstdint>
#include <string>
#include <string_view>

/// 0-based position in the angle lists of the angle called `name` (trailing
/// blanks do not count; a record's 16-character cut of a longer name finds
/// the whole one, as MatchAngleName does); 0 when no angle has that name, as
/// for the first angle.
int16_t FindAngleIndex(std::string_view name);

/// 0-based position in the tee lists of the first tee called `name`; 0 when
/// none is, as for the first tee.
int16_t GetTeeIndex(std::string_view name);

/// Row (1..nChannels) of the first channel called `name`; 0 when none is.
int16_t MatchChannel(std::string_view name);

/// An HSS table entry as the section record a member takes: the wide face
/// as the depth, the narrow face as the flange width, the wall as both
/// thicknesses and its corner dimension as every k.
ShapeData HSSShapeAsSection(const HSSData& h);

/// Finds KeywordValue as the section of the member called `word` in the
/// message ("Column", "Top Column", "Bottom Column", "Girder", "RBeam",
/// "LBeam"): a name holding "HSS" among the HSS shapes (a match also names
/// Column), any other among the I-shapes. A match fills SelectedShape and
/// returns true. Without one SelectedShape holds the name and no properties
/// (never the last section's under the new name), the message `word` +
/// " section is not in the database" is given (silently in BatchMode, where
/// BatchError becomes -1) and false is returned.
bool MatchSection(const std::string& word);

/// Whether the loaded tables hold the section `name`, looked for as
/// MatchSection looks for it; nothing is changed.
bool SectionInTables(const std::string& name);
