// The drawing's annotation tables: weld symbols, call-outs and dimensions,
// with the points the program placed and the user's drags.
#pragma once

#include "platform/files/binary.h"

#include <array>
#include <cstdint>

namespace brace {

/// One point of a weld symbol or call-out: as drawn, as the program placed
/// it, and the user's drag offset (drawn = placed + drag). Drawing units.
struct AnnotationPoint {
    float X = 0, Y = 0;
    float PlacedX = 0, PlacedY = 0;
    float DragX = 0, DragY = 0;
    bool operator==(const AnnotationPoint&) const = default;
};

/// A weld symbol: its value, its four points and whether it is shown.
struct WeldSymbolEntry {
    float Value = 0;
    std::array<AnnotationPoint, 5> Point{}; ///< 1..4
    int16_t Flag = 0;
    bool operator==(const WeldSymbolEntry&) const = default;
};

/// A call-out: its three points.
struct CalloutEntry {
    std::array<AnnotationPoint, 4> Point{}; ///< 1..3
    bool operator==(const CalloutEntry&) const = default;
};

/// A dimension: the user's drag of the line's offset and the offset the
/// program gave it, the line's ends as drawn, the two points measured and
/// the distance shown (a tagged value: a number or a text).
struct DimensionEntry {
    float Drag = 0, Offset = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int16_t FromPoint = 0, ToPoint = 0;
    platform::Variant Distance;
    bool operator==(const DimensionEntry&) const = default;
};

inline constexpr int WeldSymbolLast = 30;
inline constexpr int CalloutLast = 25;
inline constexpr int DimensionLast = 111;

extern std::array<WeldSymbolEntry, WeldSymbolLast + 1> WeldSymbolTable; ///< 0..30
extern std::array<CalloutEntry, CalloutLast + 1> CalloutTable;          ///< 0..25
extern std::array<DimensionEntry, DimensionLast + 1> DimensionTable;    ///< 1..111

/// The numbers of the elevation's call-outs, weld symbols and dimensions,
/// per member m (0..6; braces 3..6, k = m - 3). Several routines write the
/// same table, so each number has one owner here; the bolt edge dimensions
/// share 101..104 with the column-only gusset offsets and, drawn later in a
/// redraw, win there.
namespace annotation {
constexpr int MemberCallout(int m) {
    return m;
} ///< 0..6
constexpr int ConnectorCallout(int m) {
    return 6 + m;
} ///< beams 7, 8; braces 9..12
constexpr int ClawCallout(int m) {
    return 10 + m;
} ///< 13..16
constexpr int WebPlateCallout(int m) {
    return 14 + m;
} ///< 17..20
constexpr int GussetCallout(int m) {
    return 18 + m;
} ///< 21..24
constexpr int GeneralWeldNote = 0; ///< "All Welds Are ..."
constexpr int BeamWeldSymbol(int b) {
    return b;
} ///< 1, 2
constexpr int GussetSupportWeldSymbol(int m) {
    return m;
} ///< 3..6
constexpr int GussetColumnWeldSymbol(int m) {
    return m + 4;
} ///< 7..10
constexpr int BraceWeldSymbol(int m) {
    return 11 + 2 * (m - 3);
} ///< 11, 13, 15, 17
constexpr int ToeWeldSymbol(int m) {
    return 12 + 2 * (m - 3);
} ///< 12, 14, 16, 18
constexpr int FlangeWeldSymbol(int m) {
    return 18 + m;
} ///< 19..24
/// Gusset dimension j (0..6) of brace m: 1..28.
constexpr int GussetDimension(int m, int j) {
    return 1 + 7 * (m - 3) + j;
}
constexpr int ConnectorLengthDimension(int m) {
    return 28 + m;
} ///< 29..34
/// The bolt spacing dimensions: one per member (35, 36, 37, 42, 47, 52) and,
/// for a brace, four more after it (claw, claw, splice, splice).
constexpr int BoltSpacingDimension(int m) {
    return m <= 2 ? 34 + m : 37 + 5 * (m - 3);
}
constexpr int ClawGroupsDimension(int m) {
    return 61 + (m - 3);
} ///< 61..64
constexpr int WorkPointDimension(int m) {
    return 65 + (m - 3);
} ///< 65..68
constexpr int BraceEndViewDimension(int m) {
    return 69 + 4 * (m - 3);
} ///< 69..84, four each
constexpr int BoltEdgeDimension(int m) {
    return 100 + m;
} ///< 101..106
constexpr int ColumnOnlyOffsetDimension(int m) {
    return 101 + (m - 3);
} ///< 101..104
constexpr int BraceClearanceDimension(int m) {
    return 107 + (m - 3);
} ///< 107..110
constexpr int HssColumnFaceDimension = 111;
} // namespace annotation

/// Empties the three tables (registered with the program's one reset).
void ResetAnnotations();

} // namespace brace
