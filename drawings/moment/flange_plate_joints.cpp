// Stage 4 of the flange plate drawer: where two beams meet over a girder or
// at a beam splice, the top plate over both beams, the continuous bottom
// plate of a level splice, the chamfered plates that carry one beam's
// bottom flange into the other's web when the bottoms are offset, their
// weld symbols and the joint's plate call-out.
#include "drawings/moment/flange_plate_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

namespace {

void Lines(std::initializer_list<std::pair<int, int>> lines, const std::string& mode = "") {
    for (const auto& [a, b] : lines)
        LineBetween(a, b, mode);
}

/// The girder's sizes at a girder joint; at a beam splice there is no girder,
/// and whatever the record still holds from an earlier joint counts nothing.
struct GirderSizes {
    float elevX = 0, tw = 0, bf = 0;
};
GirderSizes GirderOfJoint() {
    if (ConnectionTypeCode != kBeamToGirder) return {};
    return {MemberElevX(Girder), Girder.tw, Girder.BF};
}

bool BothCopedAtTop() {
    return RBeam.TopCope && LBeam.TopCope;
}

bool LevelBottoms() {
    return RBeam.TopLevel - RBeam.d == LBeam.TopLevel - LBeam.d;
}

// --- One top plate over both beams
void TopPlateOverBoth() {
    Lines({{805, 806}, {806, 808}, {808, 807}, {905, 906}});
    Lines({{906, 908}, {908, 907}, {805, 905}, {807, 907}});
    Lines({{849, 851}, {851, 854}, {854, 852}, {949, 951}});
    Lines({{951, 954}, {954, 952}, {849, 949}, {852, 952}});
    const bool splice = ConnectionTypeCode == kBeamSplice;
    if (splice && (RSpliceBotPlate.BoltedOrWelded == "Welded" ||
                   LSpliceBotPlate.BoltedOrWelded == "Welded")) {
        Lines({{943, 843}, {946, 846}, {943, 947}, {948, 946}, {843, 847}, {848, 846}});
        OKDrawStyle(2);
        Lines({{848, 847}, {948, 947}});
        OKDrawStyle(0);
        if (RSpliceBotPlate.BoltedOrWelded == "Welded") {
            const float u = TextUnitHeight;
            const float x1 = MemberElevX(RBeam) + RSpliceBotPlate.Length / 3;
            const float y1 = MemberPlanY(RBeam) + RBeam.BF / 2;
            PlateWeld(39, x1, y1, x1 + 3 * u, y1 + 9 * u, RBeam.d, RSpliceBotPlate.BeamWeld,
                      {-1, -1, 0, 0, 0, -1}, "");
        }
    }
    Lines({{825, 828}, {925, 928}}, "B");
    if (splice && LevelBottoms()) Lines({{821, 824}, {921, 924}}, "B");
}

/// A girder joint with a beam not coped at the top: the top flanges are
/// welded to the girder web, with a backing box under each.
void TopFlangesToGirderWeb(const GirderSizes& g) {
    const float u = TextUnitHeight, d = RBeam.d, tf = RBeam.tf;
    const float x1 = MemberElevX(RBeam) + tf / 2,
                y1 = MemberElevY(RBeam) + d / 2 + RTopPlate.Thickness;
    PlateWeld(38, x1, y1, x1 + 3 * u, y1 + 6.5f * u, d, 0, {-1, 0, -1, -1, 0, -1}, "Typ.");
    const float xr = g.elevX + g.tw / 2, yr = BeamTop(RBeam) - RBeam.tf;
    OKLine(xr, yr, xr + RBeam.tf, yr - RBeam.tf / 2, BoltWeldColor, "B");
    const float xl = g.elevX - g.tw / 2, yl = BeamTop(LBeam) - LBeam.tf;
    OKLine(xl, yl, xl - LBeam.tf, yl - LBeam.tf / 2, BoltWeldColor, "B");
}

// --- Plates joining offset bottom flanges
void BottomFlangePlates(const GirderSizes& g) {
    const int16_t c = SpliceCheckCase;
    if (c < 1 || c > 4) return;
    const PlateData& P = SpliceCheckPlate;
    const float t = P.Thickness, W = P.Width, L = P.Length, u = TextUnitHeight;
    // A size that is no number would leave the last joint's points in place
    // of these plates.
    for (const float v : {t, W, L, g.elevX, g.tw, RBeam.d, LBeam.d, RBeam.Layout2, LBeam.Layout2})
        if (!std::isfinite(v)) return;
    // Cases 1 and 4 run from the girder toward the left beam at the right
    // beam's bottom, 2 and 3 toward the right beam at the left beam's.
    const bool towardLeft = c == 1 || c == 4;
    const float e = towardLeft ? -1.0f : 1.0f;
    const MemberData& low = towardLeft ? RBeam : LBeam;
    const float x0 = g.elevX + e * g.tw / 2, y0 = BeamBottom(low);
    SetKeyPoint(871, x0, y0);
    SetKeyPoint(872, x0 + e * t, y0 + t);
    SetKeyPoint(873, x0 + e * L, y0 + t);
    SetKeyPoint(874, x0 + e * L, y0);
    // Section: two plates outside the web of the beam they run into, or one
    // centred under the beam whose flange they carry.
    const bool two = c == 1 || c == 3;
    const MemberData& into = towardLeft ? LBeam : RBeam;
    if (two) {
        const float inner = MemberSectionX(into) - e * into.tw / 2;
        const float outer = MemberSectionX(into) + e * into.tw / 2;
        SetKeyPoint(875, inner, y0);
        SetKeyPoint(876, inner, y0 + t);
        SetKeyPoint(877, inner - e * W, y0 + t);
        SetKeyPoint(878, inner - e * W, y0);
        SetKeyPoint(879, outer, y0);
        SetKeyPoint(880, outer, y0 + t);
        SetKeyPoint(881, outer + e * W, y0 + t);
        SetKeyPoint(882, outer + e * W, y0 + t);
    } else {
        const float x = c == 2 ? MemberSectionX(RBeam) - W / 2 : MemberSectionX(LBeam) + W / 2;
        const float w = c == 2 ? W : -W;
        SetKeyPoint(875, x, y0);
        SetKeyPoint(876, x, y0 + t);
        SetKeyPoint(877, x + w, y0 + t);
        SetKeyPoint(878, x + w, y0);
    }
    Lines({{871, 872}, {872, 873}, {873, 874}, {874, 871}});
    const float s = X(873) - X(872) < 0 ? -1.0f : 1.0f;
    const std::string text = "2PL" + f_(L) + "X" + f_(W) + "X" + f_(t) + LengthUnit;
    PlaceCallOut(19, X(873), Y(873), text, MemberElevX(RBeam) + 0.75f * s * RBeam.DrawLength,
                 BeamTop(RBeam) + 1.5f * u, 0.2f * s);
    LineBetween(875, 877, "B");
    if (two) LineBetween(879, 881, "B");
    // The weld leaders start from the beam whose flange the plates carry.
    const MemberData& b = two ? RBeam : LBeam;
    const float kneeY = BeamTop(b) + 4 * u;
    PlateWeld(36, (X(872) + X(873)) / 2, Y(873), MemberElevX(RBeam) + 0.75f * s * b.DrawLength,
              kneeY, s * b.d, SpliceCheckValue, {-1, -1, 0, 0, 0, 0},
              std::string("NS") + kCallOutBreak + "FS");
    PlateWeld(37, X(872), Y(872), MemberElevX(RBeam) + 0.25f * s * b.DrawLength, kneeY, s * b.d, 0,
              {-1, 0, -1, -1, 0, -1}, "");
    if (two) OKLine(X(871), Y(871), X(871) + s * t, Y(871) - t / 2, BoltWeldColor, "B");
}

/// The bottom plate across a splice whose beam bottoms are level.
void SpliceBottomPlate() {
    Lines({{801, 802}, {802, 804}, {804, 803}, {901, 902}});
    Lines({{902, 904}, {904, 903}, {801, 901}, {803, 903}});
}

std::string JointPlateText(const char* name, const PlateData& right, const PlateData& left,
                           float girderBf) {
    return name + ShortNumberText(right.Length + left.Length + girderBf) + LengthUnit + "X" +
           ShortNumberText(right.Width) + LengthUnit + "X" + ShortNumberText(right.Thickness) +
           LengthUnit + " - " + RTopPlate.Material;
}

void JointCallOut(const GirderSizes& g) {
    std::string text;
    if (LTopPlate.Thickness != 0) text = JointPlateText("TOP PL: ", RTopPlate, LTopPlate, g.bf);
    if (LBotPlate.Thickness != 0) {
        if (!text.empty()) text += kCallOutBreak;
        text += JointPlateText("BOT. PL: ", RBotPlate, LBotPlate, g.bf);
    }
    // Shims fill the gap between the girder top and the right beam top.
    if (ConnectionTypeCode == kBeamToGirder && Girder.TopLevel - RBeam.TopLevel > 0)
        text += std::string(1, kCallOutBreak) + "Shims as Required";
    if (!(BothCopedAtTop() || ConnectionTypeCode == kBeamSplice)) return;
    const float u = TextUnitHeight;
    PlaceCallOut(18, X(851), Y(851), text, X(851) + 4 * u, Y(851) - RBeam.BF - 3 * u, 0.2f);
}

} // namespace

void DrawFlangePlateJoint() {
    const GirderSizes g = GirderOfJoint();
    if (BothCopedAtTop() || ConnectionTypeCode == kBeamSplice)
        TopPlateOverBoth();
    else
        TopFlangesToGirderWeb(g);
    if (ConnectionTypeCode == kBeamSplice && SpliceCheckCase == 0)
        SpliceBottomPlate();
    else
        BottomFlangePlates(g);
    JointCallOut(g);
}
