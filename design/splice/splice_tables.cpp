#include "design/splice/splice_tables.h"

#include "kernel/connecting_elements.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <span>

namespace {

/// One size group: the splice belongs to it when either column reaches both
/// the depth and the area (inches and square inches, scaled to the units).
struct SpliceSizeGroup {
    float depth;
    float area;
    float thickness;
    float horizWeld;
    float vertWeld;
};

/// Plates bolted to both columns; the weld lengths are not read.
constexpr SpliceSizeGroup kAllBoltedGroups[] = {
    {19.0f, 134.0f, 0.75f, 0, 0}, {16.4f, 75.6f, 0.625f, 0, 0}, {14.8f, 42.7f, 0.5f, 0, 0},
    {14.0f, 26.5f, 0.375f, 0, 0}, {13.7f, 12.6f, 0.375f, 0, 0}, {13.1f, 35.3f, 0.625f, 0, 0},
};
constexpr SpliceSizeGroup kAllBoltedOtherwise = {0, 0, 0.375f, 0, 0};

/// Plates welded to at least one column.
constexpr SpliceSizeGroup kWeldedGroups[] = {
    {19.0f, 134.0f, 0.625f, 5, 7}, {17.1f, 91.4f, 0.625f, 4, 6},  {15.7f, 62.0f, 0.5f, 4, 6},
    {14.0f, 26.5f, 0.375f, 4, 6},  {13.9f, 17.9f, 0.375f, 3, 6},  {13.7f, 12.6f, 0.3125f, 2, 5},
    {13.1f, 35.3f, 0.5f, 3, 6},    {12.1f, 15.6f, 0.375f, 3, 6},  {11.9f, 11.7f, 0.3125f, 2, 5},
    {9.98f, 14.4f, 0.375f, 3, 6},  {9.73f, 9.71f, 0.3125f, 2, 5}, {8.0f, 9.12f, 0.375f, 2, 5},
};
constexpr SpliceSizeGroup kWeldedOtherwise = {0, 0, 0.3125f, 2, 4};

bool ColumnReaches(const MemberData& column, const SpliceSizeGroup& group) {
    return column.d >= group.depth * BirInchN && column.A >= group.area * BirInchN * BirInchN;
}

/// The first group in the table's order that either column reaches: the order
/// is fixed, not sorted by either key, so a later row may catch a column an
/// earlier one let pass.
const SpliceSizeGroup& GroupOf(std::span<const SpliceSizeGroup> groups,
                               const SpliceSizeGroup& otherwise) {
    for (const SpliceSizeGroup& group : groups)
        if (ColumnReaches(TColumn, group) || ColumnReaches(BColumn, group)) return group;
    return otherwise;
}

/// Minimum throat by the thinner part, "up to" in inches or millimetres.
constexpr SizeStep kPJPThroatUS[] = {{0.25f, 0.125f}, {0.5f, 0.1875f}, {0.75f, 0.25f},
                                     {1.5f, 0.3125f}, {2.25f, 0.375f}, {6.0f, 0.5f}};
constexpr SizeStep kPJPThroatSI[] = {{6, 3}, {13, 5}, {19, 6}, {38, 8}, {57, 10}, {150, 13}};

/// A range of sections, both ends included, and its weld lengths.
struct WeldLengthRange {
    const char* from;
    const char* to;
    float horiz;
    float vert;
};

constexpr WeldLengthRange kWeldLengthRanges[] = {
    {"W8X24", "W8X28", 2, 4},    {"W8X31", "W8X67", 2, 5},   {"W10X33", "W10X45", 2, 5},
    {"W12X40", "W12X50", 2, 5},  {"W14X43", "W14X53", 2, 5}, {"W10X49", "W10X112", 3, 6},
    {"W12X53", "W12X336", 3, 6}, {"W14X61", "W14X82", 3, 6}, {"W14X90", "W14X426", 4, 6},
};

} // namespace

void ColSpliceMinPLThickness(std::string_view combination, float& horizWeldLength,
                             float& vertWeldLength, float& thickness) {
    if (combination == "AllBolted") {
        thickness = GroupOf(kAllBoltedGroups, kAllBoltedOtherwise).thickness * BirInchN;
    } else if (combination == "AllWelded" || combination == "LCWeldedUCBolted" ||
               combination == "UCWeldedLCBolted") {
        const SpliceSizeGroup& group = GroupOf(kWeldedGroups, kWeldedOtherwise);
        thickness = group.thickness * BirInchN;
        horizWeldLength = group.horizWeld * BirInchN;
        vertWeldLength = group.vertWeld * BirInchN;
    }
    thickness = PlateThickness(thickness);
}

float MinimumPJPSize(float t1, float t2) {
    const float t = Min(t1, t2);
    float throat =
        Units == "US" ? ByDiameter(kPJPThroatUS, t, 0.625f) : ByDiameter(kPJPThroatSI, t, 16.0f);
    if (throat > t1) throat = t1;
    if (throat > t2) throat = t2;
    return throat;
}

void MinimumWeldLength(float& horizWeldLength, float& vertWeldLength) {
    const bool upperWelded = ColSplice.UpperBoltedWelded == "Welded";
    const bool lowerWelded = ColSplice.LowerBoltedWelded == "Welded";
    int position;
    if (upperWelded && lowerWelded)
        position = Min(ShapeIndex(BColumn.Name), ShapeIndex(TColumn.Name));
    else
        position = ShapeIndex(lowerWelded ? BColumn.Name : TColumn.Name);
    // A section the table does not hold has no place among the ranges.
    if (position == 0) return;
    for (const WeldLengthRange& range : kWeldLengthRanges) {
        const int a = ShapeIndex(range.from);
        const int b = ShapeIndex(range.to);
        if (a == 0 || b == 0) continue;
        if (position >= Min(a, b) && position <= max(a, b)) {
            horizWeldLength = range.horiz;
            vertWeldLength = range.vert;
            return;
        }
    }
    const int heaviest = ShapeIndex("W14X455");
    if (heaviest != 0 && position >= heaviest) {
        horizWeldLength = 5;
        vertWeldLength = 7;
    }
}

float ColumnSpliceBlockShear(const SpliceBlockShearPath& path, float t, float Fy, float Fu,
                             float demand) {
    float Ubs = 1;
    return BlockShearNew(Fu, path.Lnv, Ubs, path.Lnt, path.Lgv, Fy, t, demand);
}
