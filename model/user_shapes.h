// The "Steel Shapes" dialog (Utilities): the I-shapes of the loaded tables
// shown, and I-shapes of the user's own added to the table, the section
// lists and the user I-shape file.
#pragma once

#include "records/shapes.h"

#include <cstdint>
#include <string>

/// The shape being added.
extern ShapeData NewShape;

/// The user I-shape file of the units: "User I-Shapes.txt" (US) or
/// "User Metric I-Shapes.txt" (metric), in the user folder.
std::string UserIShapeFilePath();

/// Attaches the dialog's handlers, before or after it is made.
void AttachUtilities();

/// The Tools menu's "Steel Shapes": opens the user I-shape file of the units
/// for appending on file 10 and shows the dialog modally.
void KestrumWin_SteelShapes_Click();

/// Shows the chosen shape in the boxes (entry k of IShapes; "None" an empty
/// one): the name and each value as plain text, Sx and Zx divided by
/// ForceFactor (10^3 mm^3 in metric units), the group and g2 boxes empty.
void Utilities_ShapeTable_Click();

/// 0 Clear (every box empty), 1 Add, 2 Close (file 10 closed, dialog hidden).
/// Add takes NewShape from the boxes (numbers read with TextToSingle, Sx and
/// Zx times ForceFactor, group and g2 0), appends it to IShapes, writes it to
/// file 10 (US: three lines "name" / A,d,tw,bf / tf,k_Design,k_Detailing,k1,
/// T,Gage,Sx,Zx; metric: the one-line layout "name" A d tw bf tf r g S Z with
/// r = k_Design - tf and S, Z in cm^3) and adds the name to
/// KestrumWin.ShapeTable 0..2 and Utilities.ShapeTable. An empty name, or
/// one holding a double quote, is refused with a message and nothing written.
void Utilities_DBCommand_Click(int16_t index);

/// True, once it has said so naming the box, when one of the Steel Shapes
/// value boxes holds a comma: "1,500" read with a decimal comma would add
/// a shape of a thousandth of what was typed, so no shape is added.
bool ShapeBoxRefusesComma();
