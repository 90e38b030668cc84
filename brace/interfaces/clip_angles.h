// A pair of clip angles from a gusset plate or a side beam web to the column
// flange or web: the angle search and its report.
#pragma once

namespace brace {

/// Sizes the bolt rows of member m's clip angles on the column and their
/// length (returned in length and ClipAngles(m).Length); writes ClipMinRows /
/// ClipMaxRows (MinBoltRows / MaxBoltRows). Welded legs: weldLength and
/// weldCapacity come from ClipAngleWelds. Nothing when m has no section.
void ClipAngleBoltRows(int m, float& length, float& weldLength, float& weldCapacity);

/// Chooses member m's (1..6) clip angles from AngleShapes and the bolt rows
/// on the column, n (raised and handed back when the search needs more), with
/// Ta the tension strength per bolt allowing for shear; checks every limit
/// state and writes the clip angle report section while ReportOn. No angle
/// fits: MessageCode 7 and entry 0 shown. ReportOn is the same on return.
void DesignClipAngleConnection(int m, int& n, float Ta);

} // namespace brace
