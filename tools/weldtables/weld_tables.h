// The weld group coefficient tables Cweld.rnd and Lweld.rnd: their axes, their
// record numbering, their computation and their little-endian file form.
// Private to tools/weldtables.
#pragma once

#include "tools/weldtables/weld_group.h"

#include <array>
#include <string>
#include <vector>

namespace weldtables {

inline constexpr int kAngleBlocks = 6; ///< 0, 15, ... 75 degrees
inline constexpr int kRows = 16;       ///< k values of one block
inline constexpr int kColumns = 23;    ///< a values of one row
inline constexpr int kRecords = kAngleBlocks * kRows * kColumns;
inline constexpr int kRecordLength = 4; ///< one IEEE single per record

/// Load angle of block g (0..5) in degrees: 15 g.
inline constexpr std::array<double, kAngleBlocks> kAngles = {0, 15, 30, 45, 60, 75};
/// k of row r = 1..16 at index r - 1: 0, 0.1 .. 1.0, then 1.2 .. 2.0.
inline constexpr std::array<double, kRows> kKValues = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7,
                                                       0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};
/// a of column c = 1..23 at index c - 1.
inline constexpr std::array<double, kColumns> kAValues = {0.0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5,
                                                          0.6, 0.7, 0.8,  0.9, 1.0,  1.2, 1.4, 1.6,
                                                          1.8, 2.0, 2.2,  2.4, 2.6,  2.8, 3.0};

/// Record number, counted from 1, of angle block g (0..5), row r (1..16) and
/// column c (1..23): 23 x (16 g + r - 1) + c.
constexpr int RecordNumber(int g, int r, int c) {
    return kColumns * (kRows * g + r - 1) + c;
}

/// File name of the table of a shape: "Cweld.rnd" or "Lweld.rnd".
std::string TableFileName(GroupShape shape);

/// The concentric strength (a = 0) where the design rules give one, else a
/// negative value. Under a load along the vertical weld (angle 0) the group is
/// one of longitudinal (the vertical weld) and transverse (the returns) welds:
/// the larger of their plain sum and 0.85 of the longitudinal plus 1.5 times
/// the transverse strength. A single line (k = 0) at any angle:
/// (1 + 0.5 sin^1.5 angle) times its longitudinal strength.
double ConcentricCoefficient(GroupShape shape, double k, double angleDeg);

/// The coefficient of one table cell: block g, row index ri (0..15), column
/// index ci (0..22). Concentric cells with a rule above take it; every other
/// cell is solved by the instantaneous centre. Throws std::runtime_error when
/// a case does not converge.
float TableCell(GroupShape shape, int g, int ri, int ci,
                int elementsPerLength = kDefaultElementsPerLength);

/// The whole table of a shape in record order (element i is record i + 1).
/// Blocks are computed on separate threads. Throws std::runtime_error when a
/// case does not converge.
std::vector<float> MakeTable(GroupShape shape, int elementsPerLength = kDefaultElementsPerLength);

/// The file image of a table: every value as a little-endian IEEE single.
std::string EncodeTable(const std::vector<float>& values);

/// Decodes a file image written by EncodeTable (a trailing partial record is
/// ignored).
std::vector<float> DecodeTable(const std::string& bytes);

/// Writes the table to `path` through a temporary file renamed over it, so a
/// failed run never leaves a short table behind. Throws platform::FileError
/// (a std::runtime_error).
void WriteTableFile(const std::string& path, const std::vector<float>& values);

} // namespace weldtables
