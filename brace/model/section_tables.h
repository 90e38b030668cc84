// Loading the brace program's section tables from the shape set files chosen
// on the start-up options form, deriving tees, sorting the angles, and filling
// the main window's family lists so that list position p is table entry p.
#pragma once

#include <string>

namespace brace {

/// Loads every table for the shape sets ticked in SpecAndUSorMetric's
/// ShapeSelection boxes (0 US shapes, 2 user shapes, 1 US shapes in metric
/// units, 3 non-US shapes), each set appending behind the ones before; fills
/// KesBrace.ListOfAllShapes 0..6 and KesBrace.Sections ("None" first) and
/// Utilities.ShapeTable (no "None"), copies IShapeTable into SectionsTable,
/// sorts the angles (Sorter), runs LoadWeldsandMaterials, sets TablesLoaded
/// and enables SpecAndUSorMetric.GenerateShapes(1). Names the non-US files
/// first (VerifyFileNames). The user sets come from BraceUserFolder(), the
/// others from the data folder. Every file is optional; a short, unreadable
/// or non-finite entry, or a full table, ends that file with what was read.
/// I-shapes whose g2 is 0 take their Gage as g2.
void FillBraceShapeTables();

/// Appends the entries of an HSS file with designations (the first item
/// begins with "H") to HSSTable and list 4: rectangular (two "X": wide face,
/// narrow face, t, A; corner 1.5 t), round (one "X": diameter as wide face,
/// t, A) and others such as pipes (wide face, narrow face, t, A). HSSCount
/// counts every entry listed.
void ReadHSSWithName(const std::string& path);
/// Appends the entries of an HSS file without designations: "PIPE" entries
/// (diameter, an item not kept, t, A), "R" round entries (diameter, thickness
/// text, t, A), each with the diameter as narrow face, and rectangular entries
/// led by their wide face (narrow face, thickness text, t, A; corner 3 t).
/// A round or pipe entry of diameter 0 is dropped; any other first item is a
/// blank entry (see FillBraceShapeTables).
void ReadHSSWithoutName(const std::string& path);

/// Sorts AngleTable by long leg, then short leg, then thickness, keeping the
/// order of entries equal in all three (each keeps its FilePosition), and
/// rebuilds lists 2 and 3: "None", then each entry's 16-character name (list
/// 3: "2" and the name).
void Sorter();

} // namespace brace
