// The main window's own commands: the specification edition, Design/Check,
// the drawing font and colours, the help pages, the getting-started frame,
// the about box, enlarging the drawing area and the layout after a resize. Private to ui/main.
#pragma once

#include <cstdint>
#include <string>

/// The program's reference manual as installed: manual/KestrumWin7.html
/// in the data folder.
std::string ManualPath();
/// The file: address of the manual's section `section` ("support",
/// "reference" ...).
std::string ManualAddress(const std::string& section);
/// The pages of the Help menu: the build's settings KESTRUM_SUPPORT_PAGE
/// and KESTRUM_MANUAL_PAGE, or while a setting is empty the manual's
/// "support" or "reference" section.
std::string SupportWebAddress();
std::string ReferenceManualWebAddress();

/// The edition: AiscEdition, the title and the window caption, every stored
/// bolt strength and the edition's bolt stresses (UseAiscEdition).
void KestrumWin_AISC13_Click();
void KestrumWin_AISC14_Click();
/// 0 Check (only once the connection was designed or in FEMA-350 mode), 1
/// Design: the ticks, the caption ProgramTitle + " [Design] - " +
/// CurrentFileName and DesignMode. An empty CurrentFileName becomes
/// "Newconn.ksm" first.
void KestrumWin_DesignOrCheck_Click(int16_t index);
/// The drawing font from the font dialog, then a redraw.
void KestrumWin_Fonts_Click();
/// A drawing colour from the colour dialog, then a redraw.
void KestrumWin_Renk_Click(int16_t index);
/// The support and the reference manual pages in the user's browser.
void KestrumWin_HelpIndex_Click();
void KestrumWin_ReferenceManual_Click();
void KestrumWin_GettingStarted_Click();
void KestrumWin_CloseInstructions_Click(int16_t index);
void KestrumWin_AboutKestrum_Click();
/// The text of the about box.
std::string AboutBoxText();
/// "&Enlarge Window" gives the drawing area the whole window; "&Shrink
/// Window" puts it back.
void KestrumWin_EnlargeWindow_Click();
/// Unless minimised: the panel, its buttons, the drawing area and its
/// scroll bars laid out for the window's size, then a redraw; a joint the
/// change test finds unchanged before it takes its clean snapshot after.
void KestrumWin_Form_Resize();
/// The same layout without the redraw (the start-up's).
void LayOutMainWindow();
