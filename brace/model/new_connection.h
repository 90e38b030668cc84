// The new connection of the brace program: every member, component, bolt and
// option record back to its default with the user's ticked defaults, the
// default materials of members and components, and the reset of a brace's
// claw angles and web plates when its section changes.
#pragma once

#include <cstdint>

namespace brace {

/// The whole new-connection reset (File New): clears forces, results, flags
/// and annotations; reads the user defaults file (ReadUserDefaults); gives
/// CurrentBolt the default 7/8 in. (22 mm) A325-N bolt in standard holes when
/// it has none and its shear strength; lays out the default clip angles and
/// end plates of members 1..6 and the claw angles, gusset, web plates and
/// brace bolts of braces 3..6 (the gusset outline and claw length kept while
/// DesignEditMode is set); copies CurrentBolt into ConnectionBolts 1..30 with
/// every designation (31..36 keep theirs); empties every member's section and
/// material; runs AssignDefaultMaterials; and names the connection Init.000
/// in BraceUserFolder(). SectionType is kept. A step that meets a list
/// position or table row that is not there is passed over.
void NewBraceConnection();

/// Gives members 1..6 the default material of their family (W, WT, HSS, pipe:
/// an HSS named "P...", else the plate material) with the Fy and Fu of its
/// list position, leaving those in CurrentFy and CurrentFu, and every
/// component of those members DefaultPlateMaterialName. The column gets
/// nothing. A list position outside the material table leaves that member
/// or the components as they were.
void AssignDefaultMaterials();

/// For a brace (3..6) whose section changes: keeps its claw angles and web
/// plates in SavedClawAngles and SavedWebPlates when they have bolts, clears
/// the claw angles (and, unless it is an HSS, the web plates and the rows of
/// ConnectionBolts 6(member - 3) + 7 .. + 12) to the plate material "A36"
/// or "A36M"; an HSS with a splice plate gets its saved web plates back.
/// Members below 3 or above 6 are left alone.
void ResetBraceComponents(int16_t member);

/// The gusset record of member m (0..6) cleared for a member whose section
/// is set to "None", its grade (Material, Fy, Fu) kept as the user's choice
/// for the next section. A brace's (3..6) gusset is put back as a new
/// connection lays it out (the default outline, thickness, setbacks and edge
/// distances, holes for CurrentBolt, no edge forces), so that a brace given
/// a section again is designed as one added to a new joint; another member's
/// is blank.
void ClearRemovedGusset(int16_t member);

/// The row of AngleTable that new clip and claw angles take: the angle
/// "L3X2-1/2X3/8" ("L76X64X9.5" in metric units), wherever the sort put it;
/// row 25 when the table lacks it; 0 when it has fewer rows.
int16_t DefaultAngleIndex();

} // namespace brace
