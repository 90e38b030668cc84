// The joint's elevation geometry after a design: the numbered points of the
// column, beams, braces and connectors, the bolt positions of every support
// and brace-side bolt record and the placed and drawn weld-symbol points.
#pragma once

namespace brace {

/// Lays out the designed joint in drawing coordinates (in. or mm; origin at
/// the column centre line and the right beam's centre line, x right, y up).
/// Reads member, MemberSection, SectionType, the joint flags, GussetData, the
/// connector records, ConnectionBolts, BeamEndSetback, the view window,
/// LengthFactor, the gusset corners 25..44 and the brace-end corners 301 and
/// 303 (+ 8k); TeeWiderThanColumnFace and GrTextHeightHook (0 while empty).
/// Writes GeomPointX/Y 1..24, 45..244 (the column segment ends 77..80 among
/// them), BoltX/Y of records 1..30 (never past the table: a record's counts
/// are bounded by its size) and WeldSymbolTable items 0..10 and 19..24
/// (placed points) with the drawn points of items 0..14 and 19..24.
/// Records 7, 9 and 11 + 6k hold the gusset-side bolts of a W brace (web
/// splice, claw angle of the +n side, of the -n side), records 10 and 12 + 6k
/// the claw bolts in the brace flanges, record 8 + 6k the splice bolts in the
/// brace.
void BraceJointGeometry();

} // namespace brace
