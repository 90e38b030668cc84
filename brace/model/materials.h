// The brace program's steel grades and weld electrodes: the built-in tables,
// the user's and the non-US grade and electrode files, the material and
// electrode lists of the main window and the detail editor, the non-ASTM bolt
// list, and a grade the user adds.
#pragma once

#include "model/materials.h"

#include <array>
#include <string>

namespace brace {

/// The fifteen built-in grades of each unit system, list positions 0..14
/// (US in ksi, metric in N/mm^2).
const std::array<SteelGrade, 15>& BraceUSGrades();
const std::array<SteelGrade, 15>& BraceMetricGrades();
/// The six built-in electrodes of each unit system, positions 0..5.
const std::array<const char*, 6>& BraceUSElectrodes();
const std::array<const char*, 6>& BraceMetricElectrodes();

/// Where the user's grades are kept: usermaterial.txt in BraceUserFolder().
std::string UserMaterialPath();

/// Fills the material and electrode lists of the current Units and their
/// tables: KesBrace.Materials with the built-in grades, then (US) up to 16
/// grades of usermaterial.txt at positions 15..30 or (metric) the grades of
/// MetricMaterialFile at 15..29, and "Add Material" last; the eight
/// AtachmentMaterial lists of the detail editor cleared and given the
/// built-in (and metric file) grades; the electrodes (metric: MetricWeldFile
/// from position 6) with the unit's default electrode; the default materials
/// with their positions; AssignDefaultMaterials; the non-ASTM bolts of
/// MetricBoltFile (both unit systems); UnitConversions; and the clean-state
/// snapshot Init.000 written through the connection file writer. A file
/// that does not open is skipped; a failing step is passed over.
void LoadWeldsandMaterials();

/// Adds the grade `name` with `fy` and `fu` (the units' stresses) in place
/// of "Add Material" at the end of KesBrace.Materials and into the eight
/// AtachmentMaterial lists, adds "Add Material" again while the list holds
/// fewer than 31 entries, selects the new grade, and appends the line
/// "name",Fy,Fu to usermaterial.txt. Returns the grade's list position, or
/// -1 with nothing changed for an empty name, one holding a double quote,
/// a full list (32 entries) or a list not ending in "Add Material".
int AddUserMaterial(const std::string& name, float fy, float fu);

} // namespace brace
