#include "design/moment/flange_splice_sizing.h"

#include "design/moment/flange_plate_rules.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

std::string UnsupportedSpliceLayout() {
    if (SpliceOverGirder() && RBeam.BotCope && LBeam.BotCope)
        return "Kestrum does not handle the moment connection when both beams are coped at "
               "bottom. If you encounter this condition often, fax us the detail you prefer and "
               "we might incorporate it in a future version of Kestrum.";
    if (ConnectionTypeCode == kBeamSplice && RBeam.d != LBeam.d)
        return "Kestrum does not handle the moment splice of different depth beams. If you "
               "encounter this condition often, fax us the detail you prefer and we might "
               "incorporate it in a future version of Kestrum.";
    return {};
}

void LoadSpliceSide(bool right) {
    SpliceTopPlate = right ? RSpliceTopPlate : LSpliceTopPlate;
    SpliceBotPlate = right ? RSpliceBotPlate : LSpliceBotPlate;
    SpliceTopBolts = right ? RSpliceTopBolts : LSpliceTopBolts;
    SpliceBotBolts = right ? RSpliceBotBolts : LSpliceBotBolts;
    Beam = right ? RBeam : LBeam;
}

float SpliceFlangeForce() {
    const auto force = [](const MemberData& b) {
        return std::fabs(b.p) / 2 + Quotient(std::fabs(b.M), b.d);
    };
    return max(force(RBeam), force(LBeam));
}

bool SpliceOverGirder() {
    return ConnectionTypeCode == kBeamToGirder;
}

SpliceUnbracedLength UnbracedLengthOf(const PlateData& right, const PlateData& left) {
    SpliceUnbracedLength u;
    u.gap = RBeam.EndOffset + LBeam.EndOffset;
    u.boltedRight = right.BoltedOrWelded == "Bolted";
    u.boltedLeft = left.BoltedOrWelded == "Bolted";
    u.efR = RBeam.ef;
    u.efL = LBeam.ef;
    u.bfG = SpliceOverGirder() ? Girder.BF : 0;
    u.L = u.gap + (u.boltedRight ? u.efR : 0) + (u.boltedLeft ? u.efL : 0) + u.bfG;
    return u;
}

void SizeWeldedSplicePlates(float Ff) {
    PlateData& top = SpliceTopPlate;
    const float c = Beam.EndOffset;

    // Top plate: inside the flange, in tension and, between the beams, in
    // compression; welded across its end and along its edges.
    const float L = UnbracedLengthOf(RSpliceTopPlate, LSpliceTopPlate).L;
    const float Ag =
        max(Quotient(Ff, FiOmega0_9N * top.Fy), Quotient(Ff, FiOmega0_75N * 0.85f * top.Fu));
    const float Fy = top.Fy;
    const WeldedPlateSize size = SizeWeldedTopPlate(Beam, [&](float b) {
        const float t0 = Quotient(Ag, b);
        return PlateThickness(FlangePlateCompressionThickness(Ff, b, Fy, L, t0));
    });
    float w = size.w;
    const float Lw = TopPlateWeldLength(Ff, size.b, w);
    top.Width = size.b;
    top.Thickness = size.t;
    top.BeamWeld = w;
    top.Length = ConvertInteger(c + Lw + w, 8);

    // Bottom plate: wider than the flange, welded along the flange edges.
    SpliceBotPlate = top;
    PlateData& bot = SpliceBotPlate;
    const float Lb = UnbracedLengthOf(RSpliceBotPlate, LSpliceBotPlate).L;
    const WeldedBottomPlate b = SizeWeldedBottomPlate(Beam, Ff, bot.Fy, bot.Fu, Lb, false);
    bot.Width = b.b;
    bot.Thickness = b.t;
    bot.BeamWeld = b.w;
    bot.Length = ConvertInteger(c + b.Lt / 2 + b.w, 8);
}

void SizeBoltedSplicePlates(float Ff, bool right) {
    PlateData& p = SpliceTopPlate;
    BoltData& bolts = SpliceTopBolts;
    const float d = bolts.Diameter;

    // Rows for the lines asked for.
    p.BoltRows = BoltRowsFor(Ff, p.BoltLines, bolts.BoltStrength, p.BoltRows);
    bolts.NumberOfBolts = static_cast<int16_t>(p.BoltRows * p.BoltLines);

    // Gages on the beam flange; outer lines where there is room.
    const float eMin = ShearedEdge(d);
    const GageLimits limits = FlangeGageLimits(Beam, d);
    ClampInnerGage(p, limits);
    FitOuterLines(p, bolts, ConvertInteger((limits.gmax - p.InnerGage) / 2, 4), Ff);

    // Width and the thickness every limit state needs.
    const float nT = p.BoltLines;
    p.Width = p.InnerGage + 2 * (nT == 4 ? eMin + p.OuterGage : eMin);
    const float b = p.Width;
    const float ty = Quotient(Ff, FiOmega0_9N * p.Fy * b);
    const float tr = Quotient(Ff, FiOmega0_75N * p.Fu * NetWidth(b, nT, p.HoleLateral));
    const float tb = BlockShearThickness(Ff, p, bolts, bolts.EdgeTrans);
    const float tp = BearingThickness(Ff, p, bolts);
    p.Thickness = ConvertInteger(max(max(ty, tr), max(tb, tp)), 16);

    // The beam end distance, then the plate length.
    Beam.ef = FlangeEndBoltDistance(Ff, Beam, bolts);
    (right ? RBeam : LBeam).ef = Beam.ef;
    bolts.MemberEdgeTrans = Beam.ef;
    p.Length = (p.BoltRows - 1) * bolts.SpacingLong + bolts.EdgeLong + Beam.ef + Beam.EndOffset;

    // The bottom plate is the top plate; both take the thickness that also
    // carries Ff in compression between the beams.
    SpliceBotPlate = SpliceTopPlate;
    SpliceBotBolts = SpliceTopBolts;
    const float L = UnbracedLengthOf(RSpliceTopPlate, LSpliceTopPlate).L;
    const float t = PlateThickness(FlangePlateCompressionThickness(
        Ff, SpliceBotPlate.Width, SpliceBotPlate.Fy, L, p.Thickness));
    SpliceTopPlate.Thickness = t;
    SpliceBotPlate.Thickness = t;
}
