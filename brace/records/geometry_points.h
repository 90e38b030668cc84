// The numbered points of the joint's elevation and the positions of every
// bolt of every bolt group, in drawing coordinates (in. or mm, origin at the
// work point, x to the right, y upwards).
#pragma once

#include <array>

namespace brace {

/// Highest geometry point number; point 0 is not used.
inline constexpr int GeomPointLast = 700;
/// Highest bolt number of a group, and highest bolt group (the ConnectionBolts
/// numbering); index 0 of either is not used.
inline constexpr int BoltNumberLast = 60;
inline constexpr int BoltGroupLast = 36;

/// Points 1..8 column, 9..24 beams, 25..44 gusset corners, 45..76 W brace
/// outlines, 77..80 hidden column faces, 81..128 support connector corners,
/// then the brace-end points; filled by the design run and the layouts.
extern std::array<float, GeomPointLast + 1>& GeomPointX;
extern std::array<float, GeomPointLast + 1>& GeomPointY;

/// The point numbers every reader of the tables uses: the first point of
/// each group and, for groups repeated per member, the stride between two
/// members (brace b's group starts at first + stride (b - 3); member m's
/// connector at kConnectorStart + kConnectorStride (m - 1)).
inline constexpr int kOrigin = 0;
inline constexpr int kColumnBottom = 1; ///< 1..4: outer face, inner flange line, left to right
inline constexpr int kColumnTop = 5;    ///< 5..8: the same four at the column's top
inline constexpr int kRightBeamEnd = 9; ///< 9..12: bottom flange bottom ... top flange top
inline constexpr int kRightBeamFarEnd = 13;
inline constexpr int kLeftBeamEnd = 17;
inline constexpr int kLeftBeamFarEnd = 21;
inline constexpr int kGussetCorner = 25; ///< five gusset corners per brace
inline constexpr int kGussetCornerStride = 5;
inline constexpr int kBraceEnd = 45; ///< 45..48 the brace end, 49..52 the far end
inline constexpr int kBraceFarEnd = 49;
inline constexpr int kBraceOutlineStride = 8;
/// 77..80: the column segment ends on the side of braces 4, 3, 6 and 5.
inline constexpr int kColumnSegmentEnd = 77;
inline constexpr int kConnectorStart = 81; ///< eight connector outline points per member
inline constexpr int kConnectorStride = 8;
inline constexpr int kSplicePlate = 129; ///< eight splice plate points per brace
inline constexpr int kSplicePlateStride = 8;
inline constexpr int kClawAngle = 161; ///< eighteen claw angle points per brace
inline constexpr int kClawAngleStride = 18;
inline constexpr int kBraceLine = 233; ///< 233 on X = 0, 234 and 235 at the far end
inline constexpr int kBraceLineStride = 3;
/// 301 and 303 (+ 8 (b - 3)): the brace end's corners the layouts leave.
inline constexpr int kBraceEndReference = 301;
inline constexpr int kBraceEndReferenceStride = 8;

/// Bolt records of BoltX/BoltY: 1..6 the support connector of members 1..6;
/// six brace-side records per brace from 7 + 6 (b - 3).
inline constexpr int kBraceBoltRecord = 7;
inline constexpr int kBraceBoltRecordStride = 6;

/// BoltX[i][k], BoltY[i][k]: bolt i (1..60) of bolt group k (1..36).
using BoltGrid = std::array<std::array<float, BoltGroupLast + 1>, BoltNumberLast + 1>;
extern BoltGrid& BoltX;
extern BoltGrid& BoltY;

} // namespace brace
