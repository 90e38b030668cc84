// Filling the member records from the main window's choices: the section just
// chosen, the checked material, and the column splice capacity hints.
#pragma once

#include <cstdint>
#include <string>

/// Copies SelectedShape into the member named by `memberWord` ("Column",
/// "TColumn", "BColumn", "RBeam", "LBeam", "Girder"; any other word changes no
/// member). An empty SelectedShape name becomes "None", which clears the
/// member (a column and the beams keep their material). Beams take the area
/// 0.293877 x the nominal weight in US units and the table area in metric
/// units or when the name gives no weight; their Lv, Lh and EndOffset get the
/// standard values when 0 (not while FemaMode applies a file). A member
/// without a material takes CurrentMaterial (AssignMaterial). Finally enables
/// the member panel's load boxes of the beams that have a section.
void AssignShapeData(const std::string& memberWord);

/// Checks CurrentMaterial for the member (A500-B only for columns, no A441 for
/// LRFD, a seismic warning for some grades under "High" seismic loading) when
/// the entry chosen in KestrumWin.MaterialList(listIndex) is not its first;
/// an HSS column gets A500-B or A500-C at the grade table's strengths. Stores
/// CurrentMaterial, CurrentFy and CurrentFu into the member and runs the
/// design when the member has a section. `listIndex` is only read.
void AssignMaterial(const std::string& memberWord, const int16_t& listIndex);

/// Writes the column splice capacity hints Fy A, Fy Z (LRFD) or Fy S, and
/// 0.6 Fy d tw of the weaker of TColumn and BColumn into the tool tips of the
/// member panel boxes 5 to 8.
void MaxColumnForces();
