// The brace program's "Steel Shapes" editor on the shared Utilities window:
// the loaded I-shapes shown, I-shapes of the user's own added to the tables,
// the lists and the user I-shape file, and a user file of the older layout
// converted to the current one.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// "User I-Shapes.txt" in the brace user folder.
std::string BraceUserIShapeFilePath();

/// Attaches the editor's handlers to Utilities and the Tools menu's "&Steel
/// Shapes" to KesBrace.
void AttachBraceSteelShapes();

/// Opens the user I-shape file for appending on channel 10 (closed first)
/// and shows Utilities modally with its "Convert My Old Shape File" button.
void KesBrace_SteelShapes_Click();

/// List position p shows IShapeTable entry p + 1: the name in box 0, each
/// value as the shortest decimal text of the stored single; boxes 1 (group)
/// and 9 (g2) emptied.
void Utilities_ShapeTable_Click();

/// 0 "Clear": boxes 0..11 emptied (k_Detailing, k1 and T keep their text).
/// 1 "Add": the boxes as a new I-shape (name trimmed and upper-cased, values
/// by ParseNumber, group and g2 0) appended to IShapeTable and SectionsTable,
/// written as three lines to the user file (reopened when a conversion
/// closed it) and listed in ListOfAllShapes(0), Sections and ShapeTable; a
/// name holding a double quote, which would break the file, or a full table
/// is refused with a message. 2 "Close": channel 10 closed, the window
/// hidden. 4 "Convert My Old Shape File": the user file of the older layout
/// rewritten in the current one (the old file kept as "User
/// I-ShapesOld.txt"); a file of the current layout is left as it is.
void Utilities_DBCommand_Click(int16_t index);

} // namespace brace
