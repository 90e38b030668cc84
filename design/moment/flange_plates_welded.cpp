#include "design/moment/flange_plates_welded.h"

#include "design/moment/flange_plate_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <cmath>

namespace {

/// A plate's fillet weld to the walls of an HSS along weld lines of total
/// length `lines`: FF with the size, or FP above 3/8 in.
void SizeHssWallWeld(PlateData& plate, float Ff, float wmin, float lines) {
    const float w = ConvertInteger(max(wmin, Quotient(Ff, 2 * FilletStrength(1) * lines)), 16);
    if (w > 0.3751f * BirInchN) {
        plate.SupportWeldType = "FP";
        plate.SupportWeld = 0;
    } else {
        plate.SupportWeldType = "FF";
        plate.SupportWeld = w;
    }
}

void SizeOnColumnFlange(const FlangePlateJoint& j) {
    PlateData& top = TopPlate;
    const float Ff = j.Ff;
    const float c = Beam.EndOffset;

    // Top plate: inside the flange, welded across its end and along its edges.
    // Its rupture is taken on 0.85 of its area, as its report checks it.
    const float Ag =
        max(Quotient(Ff, FiOmega0_9N * top.Fy), Quotient(Ff, FiOmega0_75N * 0.85f * top.Fu));
    const WeldedPlateSize size =
        SizeWeldedTopPlate(Beam, [Ag](float b) { return PlateThickness(Quotient(Ag, b)); });
    float w = size.w;
    const float Lw = TopPlateWeldLength(Ff, size.b, w);
    top.Width = size.b;
    top.Thickness = size.t;
    top.BeamWeld = w;
    // A partially restrained plate leaves 1.5 b unwelded beyond the weld.
    const float L = size.b + 2 * Lw;
    top.Length = FlangePlatePR ? ConvertInteger(c + Lw + w, 8) : ConvertInteger(size.b + L / 2, 8);

    // Bottom plate: wider than the flange, welded along the flange edges.
    BotPlate = top;
    PlateData& bot = BotPlate;
    const WeldedBottomPlate b = SizeWeldedBottomPlate(Beam, Ff, bot.Fy, bot.Fu, c, true);
    bot.Width = b.b;
    bot.Thickness = b.t;
    bot.BeamWeld = b.w;
    bot.Length = ConvertInteger(c + b.Lt / 2 + b.w, 8);

    SizeColumnFlangeWeld(bot, j);
    SizeColumnFlangeWeld(top, j);
}

void SizeOnHss(const FlangePlateJoint& j) {
    PlateData& top = TopPlate;
    PlateData& bot = BotPlate;
    const float Ff = j.Ff;

    const float Ag = max(Quotient(Ff, FiOmega0_9N * top.Fy), Quotient(Ff, FiOmega0_75N * top.Fu));
    top.Width = Beam.BF - TwoInchN;
    bot.Width = Beam.BF + TwoInchN;
    TopPlateWs = top.Width / 2;
    BotPlateWs = bot.Width / 2;
    top.Thickness = PlateThickness(Quotient(Ag, top.Width));
    bot.Thickness = PlateThickness(Quotient(Ag, bot.Width));

    // Beam flange welds. The top plate's welds follow the rule its report
    // checks, 2 Lw + b (or 1.7 Lw + 1.5 b), where (Lt - 1.5 b) / 2 fell short
    // of it.
    const float w = MinimumWeld(top.Thickness, Beam.tf);
    float wTop = w;
    HssTopBeamWeldLength = TopPlateWeldLength(Ff, top.Width, wTop);
    HssBotBeamWeldLength = Quotient(Ff, FilletStrength(w)) / 2;
    top.BeamWeld = wTop;
    bot.BeamWeld = w;
    top.Length = HssPlateTaper(TopPlateWs, top.Width) + HssTopBeamWeldLength;
    bot.Length = HssPlateTaper(BotPlateWs, bot.Width) + HssBotBeamWeldLength;

    // The bottom plate buckles over its unwelded length, as its report
    // checks it: thicker by sixteenths until it carries Ff.
    const float unbraced = bot.Length - HssBotBeamWeldLength;
    bot.Thickness = PlateThickness(
        FlangePlateCompressionThickness(Ff, bot.Width, bot.Fy, unbraced, bot.Thickness));

    // Welds to the HSS walls.
    top.SupportWeldType = "FF";
    bot.SupportWeldType = "FF";
    const float wmin = MinimumWeld(top.Thickness, j.tc);
    const float nb = FlangePlateBeamsOnHss();
    TopPlateLw = (TopPlateWs <= 0.75f * BirInchN ? Column.d : HssSide() - 3 * j.tc) / nb;
    SizeHssWallWeld(bot, Ff, wmin, 2 * BotPlateLw);
    if (BeamNearTopOfColumn) {
        // At the column top the plate is welded to each wall on one side
        // only: two weld lines, as its report checks them.
        SizeHssWallWeld(top, Ff, wmin, TopPlateLw);
    } else {
        top.SupportWeld = bot.SupportWeld;
        top.SupportWeldType = bot.SupportWeldType;
    }
}

} // namespace

void SizeWeldedFlangePlates(const FlangePlateJoint& j) {
    if (OnHssColumn())
        SizeOnHss(j);
    else
        SizeOnColumnFlange(j);
}

void SizeColumnFlangeWeld(PlateData& plate, const FlangePlateJoint& j) {
    const float along = 2 * 1.5f * FilletStrength(1) * Min(plate.Width, Column.BF);
    plate.SupportWeld =
        max(MinimumWeld(plate.Thickness, j.tc), ConvertInteger(Quotient(j.Ff, along), 16));
}

float HssBeamWeldLength(const PlateData& plate, float Ws) {
    return plate.Length - HssPlateTaper(Ws, plate.Width);
}
