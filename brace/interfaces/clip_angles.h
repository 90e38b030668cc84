// A pair of clip angles from a gusset plate or a side beam web to the column
// flange or web: the angle search and its report.
#pragma once

#include <string>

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

/// The normal force on a group of clip angles of length L (in. or mm) that
/// carries the horizontal force H and the moment M (kip-in. or N-mm) about
/// its middle: the force whose even spread along L has the peak intensity of
/// the linear one, H + 6 |M| / L. H alone without a length.
float ClipNormalForceWithMoment(float H, float M, float L);

/// "Normal Force with Moment = Hc + 6 * Mc / L = H + 6 * M / L = N" and the
/// unit, N = ClipNormalForceWithMoment(H, M, L).
std::string NormalForceWithMomentLine(float H, float M, float L);

/// The moment member m's clip angles take into their normal force: a
/// gusset's (3..6) at its column edge in the case of the tension they carry;
/// 0 for a beam.
float ClipGroupMoment(int m);

} // namespace brace
