// The flange splice plate itself: its tension on one column's side, welded
// or bolted, and its buckling between the two connections, with the pieces
// the sizing shares. Private to design/splice.
#pragma once

#include "design/splice/flange_plate_side.h"

/// Shear lag factor of a plate welded along both sides over Ly, W wide: 1
/// from Ly = 2 W, 0.87 from 1.5 W, else 0.75.
float SplicePlateShearLag(float Ly, float W);

/// Net area of a plate W wide and t thick across its two bolt holes, each
/// `hole` wide plus 1/16 in. (2 mm).
float SplicePlateNetArea(float W, float hole, float t);

/// Effective net area: the net area, at most 0.85 W t.
float SplicePlateEffectiveArea(float W, float hole, float t);

/// Slenderness K L / r of a plate strip t thick and L long with K 0.65 and
/// r = t / sqrt(12); 0 for a plate without thickness, whose strength then
/// reads 0.
float SplicePlateSlenderness(float L, float t);

/// Free length of the plate between the two connections: on each column the
/// plate beyond its side welds, or the bolts' end distance on the column.
float SplicePlateUnbracedLength();

/// Report: the splice plate in tension on one side against FSpliceT, on the
/// gross area, then on the net area (bolted) or the effective net area
/// (welded).
void SplicePlateTensionReport(const FlangePlateSide& side, float FSpliceT);

/// Report: the splice plate buckling between the connections under FSpliceC.
void SplicePlateBucklingReport(float FSpliceC);
