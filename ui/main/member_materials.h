// The member panel's grade lists and the user's own grades ("Add Material"). Private to ui/main.
#pragma once

#include <cstdint>
#include <string>

/// A grade was chosen in list `index` (0..2). The last entry of list 0,
/// "Add Material", asks for a new grade instead: a name without a double
/// quote and Fy, Fu above 0, then a confirmation; OK appends it to the user
/// grade file of the unit system, to every grade list of the program and
/// to the strength tables, and chooses it. Cancel or refused input changes
/// nothing: the list goes back to the member's grade. Any other entry gives
/// the list's member that grade (AssignMaterial, which designs).
void KestrumWin_MaterialList_Click(int16_t index);

/// Each grade list shows the grade its member holds for the configuration
/// (the first entry for a grade the list does not hold), without the lists'
/// handler: nothing is assigned and nothing designed.
void ShowMemberMaterials();

/// The file "Add Material" appends to, the one the start-up loads the
/// user's grades from: usermaterial.txt in the user folder (US units), or
/// MetricMaterialFile (its default when empty).
std::string UserMaterialFilePath();

/// One line of that file: the name in double quotes, a comma, Fy and Fu as
/// the toolkit prints numbers (a blank before and after each), a comma
/// between: "A913-65", 65 , 80 (no line end).
std::string UserMaterialLine(const std::string& name, float fy, float fu);
