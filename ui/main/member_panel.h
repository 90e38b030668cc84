// The member panel's configuration and section handlers: the configuration
// list, the section lists with their type-ahead, "Rotate Col." and the
// column splice options.
#pragma once

#include <cstdint>

/// The configuration was chosen (also run by code that changes the list's
/// selection). Another configuration asks first whether to save a changed
/// connection (Cancel puts the list back and changes nothing), then clears
/// the members and starts New; then lays the panel out and gives the members
/// their default (or, while FileJustRead, their stored) materials.
void KestrumWin_ConnectionType_Click();

/// A section was chosen in list `index`: the list's member takes it (an HSS
/// row fills only its own values; the rest of SelectedShape is cleared), the
/// side buttons follow, and any section but "None" is designed twice (once
/// inside a SectionsChosenBeforeTheDesign scope).
void KestrumWin_ShapeTable_Click(int16_t index);

/// While one lives, a section chosen in a list designs the joint once: the
/// sections of a batch block are chosen before the block's own design of
/// the whole joint, which reads nothing of the second design.
class SectionsChosenBeforeTheDesign {
  public:
    SectionsChosenBeforeTheDesign();
    ~SectionsChosenBeforeTheDesign();
    SectionsChosenBeforeTheDesign(const SectionsChosenBeforeTheDesign&) = delete;
    SectionsChosenBeforeTheDesign& operator=(const SectionsChosenBeforeTheDesign&) = delete;
};

/// Type-ahead: a digit or "X" extends the prefix, any other key starts a new
/// one; the first entry beginning with the prefix is chosen. The key is then
/// taken (keyAscii 0), so that the list's own letter search cannot move the
/// choice; after Enter the prefix is emptied.
void KestrumWin_ShapeTable_KeyPress(int16_t index, int16_t& keyAscii);

/// "Rotate Col.": the column's d and bf exchanged, then Calculate.
void KestrumWin_RotateHSS_Click();

/// Column splice options: the web splice design shear, the seismic check
/// boxes, "Read Me" and the load reference link.
void KestrumWin_columnshear_Click(int16_t index);
void KestrumWin_UseSeismicForColSplice_Click(int16_t index);
void KestrumWin_Command1_Click();
void KestrumWin_SeismicColumnLoadsForSeismic_Click();
