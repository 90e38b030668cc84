// Sizing rules the flange plate designers share: the width, thickness and
// beam welds of welded plates, the thickness a plate strip needs in
// compression, and the bolt layout, edges and thicknesses of plates bolted
// to a beam flange. Private to design/moment.
#pragma once

#include "records/bolts.h"
#include "records/member.h"
#include "records/moment_records.h"

#include <cstdint>
#include <functional>

/// Most rounds a sizing loop here takes. Each loop ends by itself well before
/// (every round raises a size by a fixed step against a fixed demand); the
/// bound only stops it on input that could not end it (a size that never
/// grows), and the loop then keeps its last trial.
inline constexpr int kMaxSizingRounds = 400;

/// Strength of a fillet weld of size w per unit length: FiOmega0_75N x
/// 0.4242 x Fexx x w.
float FilletStrength(float w);

/// Strength of the welds of a top plate of width b across its end and along
/// both edges Lw long: FilletStrength(w) x max(2 Lw + b, 1.7 Lw + 1.5 b).
float TopPlateWeldCapacity(float w, float Lw, float b);

/// Compression strength FiOmega0_9N Fcr A t of a plate strip of width
/// `width` and thickness t over the unbraced length L with K = 0.65
/// (Fcr from BucklingStress, which writes its lines while ReportOn is set).
float CompressionCapacity(float width, float t, float Fy, float L);

/// The first thickness from tStart up by sixteenths (FractionofinchN(1))
/// whose compression strength over the unbraced length L (K = 0.65) reaches
/// Ff (Meets), by the column web plates' search. A strip that can carry
/// nothing (no width or no yield stress) or no force at all keeps tStart.
float FlangePlateCompressionThickness(float Ff, float width, float Fy, float L, float tStart);

/// The largest fillet weld along the edge of a part t thick: t up to 1/4 in.
/// (6 mm), else t less a sixteenth.
float MaximumEdgeWeld(float t);

/// A welded plate inside the beam flange: width b, thickness t and the
/// weld size w along its edges.
struct WeldedPlateSize {
    float b = 0, t = 0, w = 0;
};

/// The top plate inside the flange of `beam`: the width starts at bf - 2 tf,
/// rounded down to 1/8; `thickness` gives the thickness for a width; the
/// weld is MinimumWeld(t, tf), at most MaximumEdgeWeld(t); the width is
/// narrowed until the welds fit, b <= bf - 2 (w + 1/4 in.).
WeldedPlateSize SizeWeldedTopPlate(const MemberData& beam,
                                   const std::function<float(float b)>& thickness);

/// Length Lw of each longitudinal weld of a top plate of width b welded
/// across its end and along both edges (the rule 2 Lw + b, or 1.7 Lw + 1.5 b
/// when Lw would be shorter than 1.6667 b) for the force Ff; the weld size w
/// is raised by sixteenths until Lw is no longer than 100 w. Never
/// negative: the weld across the end alone carries a small force, and a
/// force the end weld carries without longitudinal welds ends the search.
float TopPlateWeldLength(float Ff, float b, float& w);

/// A welded plate wider than the beam flange, fillet welded along the flange
/// edges: its size, weld size and the total weld length Lt of both welds.
struct WeldedBottomPlate {
    float b = 0, t = 0, w = 0, Lt = 0;
};

/// The bottom plate for the force Ff: width from bf + 2 tf rounded up to
/// 1/8, thickness for yielding (Fy) and compression over L, raised for
/// tension rupture (Fu, shear lag U up to 0.85), weld size MinimumWeld(t,
/// tf) at most the edge weld of the flange, weld length for Ff and at least
/// 2 bf; widened until the welds fit, b >= bf + 2 (w + 1/4 in.).
/// `edgeRuleByPlate`: the flange's edge weld limit follows the plate's
/// thickness (t up to 1/4 in.: tf rounded down to a sixteenth) instead of
/// the flange's own.
WeldedBottomPlate SizeWeldedBottomPlate(const MemberData& beam, float Ff, float Fy, float Fu,
                                        float L, bool edgeRuleByPlate);

/// Rows of bolts along the beam for the force Ff on `lines` lines of bolts
/// of strength `strength` each: Ceil(Ff / (lines x strength)). Without a
/// strength or lines the rows stay as they are (at least 1).
int16_t BoltRowsFor(float Ff, int16_t lines, float strength, int16_t rows);

/// The gage limits of bolts of diameter d on the flange of `beam`:
/// gmin = max(tw + 2 (d + 1/2 in.), 2 (k1 + d)), gmax = bf - 2 RolledEdge(d).
struct GageLimits {
    float gmin = 0, gmax = 0;
};
GageLimits FlangeGageLimits(const MemberData& beam, float d);

/// InnerGage held within the limits; gmin wins where they cross.
void ClampInnerGage(PlateData& plate, const GageLimits& limits);

/// The outer bolt lines beside the inner gage: with room for them (room >=
/// 2.67 d) OuterGage is held to the room, and one of 2.67 d or less becomes
/// Min(room, 2.67 d rounded up to 1/4); without, the plate falls back to two
/// lines with OuterGage 0, and its rows and the bolt count become those two
/// lines need for the force Ff.
void FitOuterLines(PlateData& plate, BoltData& bolts, float room, float Ff);

/// b - max(0.15 b, nT (dh + a sixteenth)): the net width across nT holes dh.
float NetWidth(float b, float nT, float dh);

/// Block shear lengths (per unit thickness) of a plate bolted in BoltLines
/// lines of BoltRows rows, the transverse edge e from the outer line.
struct BlockShearLengths {
    float Agt = 0, Ant = 0, Agv = 0, Anv = 0;
};
BlockShearLengths PlateBlockShearLengths(const PlateData& plate, const BoltData& bolts, float e);

/// Thickness for block shear of the plate (Ubs 1) for the force Ff.
float BlockShearThickness(float Ff, const PlateData& plate, const BoltData& bolts, float e);

/// Thickness for bolt bearing on the plate: Ff / (nT (Fbe + Fbs (nl - 1))).
float BearingThickness(float Ff, const PlateData& plate, const BoltData& bolts);

/// Distance from the beam end to the first flange bolt: the end distance the
/// bolts need on the beam flange, or the beam's own when larger.
float FlangeEndBoltDistance(float Ff, const MemberData& beam, const BoltData& bolts);
