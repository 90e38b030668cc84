// What the main window keeps for itself: the designed place of the HSS list,
// the about text, the type-ahead prefix of the section lists, the drawing
// area's place while it is enlarged, and whether the window was activated. Private to ui/main.
#pragma once

#include <string>

/// Left and width of ShapeTable(3) as designed, kept by the start-up.
extern float HssListLeft;
extern float HssListWidth;
/// The about text built by the start-up.
extern std::string AboutText;
/// The type-ahead prefix of the section lists.
extern std::string ShapeSearchText;
/// The drawing area's left, top, width and height while it is enlarged.
extern float ResimNormalLeft;
extern float ResimNormalTop;
extern float ResimNormalWidth;
extern float ResimNormalHeight;
/// True once the window's first activation has run (it runs once a process).
extern bool MainWindowActivated;

/// Puts every value above back to its start state.
void ResetMainWindowState();
