// Where each side's shear tee sits: the support face, the centre level by
// the tee's position and fastenings, and for "Match" the level that puts its
// flange bolts on the other tee's, stepped into its own beam.
#include "drawings/shear/shear_tee.h"

#include "drawings/shear/drawer_frame.h"
#include "drawings/shear/shear_tee_parts.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

TeeSide TeeSideOf(bool right) {
    return right ? TeeSide{true,
                           1,
                           0,
                           RWebTee,
                           RWebTeeStemBolts,
                           RWebTeeFlangeBolts,
                           RBeam,
                           RTobToFirstBolt,
                           RMomentType,
                           StaggerEdgesOf(RWebTeeStagger, RWebTeeStemBolts, RWebTeeFlangeBolts)}
                 : TeeSide{false,
                           -1,
                           50,
                           LWebTee,
                           LWebTeeStemBolts,
                           LWebTeeFlangeBolts,
                           LBeam,
                           LTobToFirstBolt,
                           LMomentType,
                           StaggerEdgesOf(LWebTeeStagger, LWebTeeStemBolts, LWebTeeFlangeBolts)};
}

bool StemBolted(const WebTeeData& t) {
    return t.BeamSide != "Welded";
}

bool FlangeBolted(const WebTeeData& t) {
    return t.SupportSide == "Bolted";
}

namespace {

float StemWeldIfWelded(const WebTeeData& t) {
    return StemBolted(t) ? 0.0f : t.BeamWeld;
}

// The level for "Match": the other tee where its own position puts it,
// shifted so that the flange bolts of the two tees meet (a splice lays the
// two tees level).
std::optional<float> MatchLevel(const TeeSide& s) {
    const TeeSide o = TeeSideOf(!s.right);
    const std::string& p = o.t.Position;
    const std::optional<float> other = WebTeeOwnLevel(o.right, p);
    if (!other) return std::nullopt;
    const float L = s.t.Length / 2, Lo = o.t.Length / 2;
    if (ConnectionTypeCode == kBeamSplice) return *other;
    if (p == "Bottom") return *other - Lo + o.e.supportBottom - s.e.supportBottom + L;
    return *other + Lo - o.e.supportTop + s.e.supportTop - L;
}

float FitMatch(const TeeSide& s, float level) {
    const MemberData& b = s.beam;
    const float half = s.t.Length / 2, step = s.flange.SpacingLong;
    const std::string& other = TeeSideOf(!s.right).t.Position;
    if (ConnectionTypeCode == kBeamToGirder) {
        const float w = StemWeldIfWelded(s.t);
        const float topLimit = BeamTop(b) - max(b.DT + w, b.k_Detailing);
        const float bottomLimit = BeamBottom(b) + max(b.DB + w, b.k_Detailing);
        return FitAtGirder(level, half, step, topLimit, bottomLimit, s.right, other);
    }
    if (ConnectionTypeCode != kBeamToColumnWeb) return level;
    const float topLimit = BeamTop(b) - b.k_Detailing, bottomLimit = BeamBottom(b) + b.k_Detailing;
    return FitAtColumnWeb(level, half, step, topLimit, bottomLimit, other);
}

void PlaceWebTee(bool right) {
    const TeeSide s = TeeSideOf(right);
    SupportFace face = SupportFaceOf(right);
    const float stem = s.beam.tw / 2 + s.t.tw / 2;
    DrawingPoints pts = PointsOf(s.t);
    Keep(pts.ElevX, face.elevX);
    Keep(pts.SectionX, face.sectionX - s.sign * stem);
    Keep(pts.PlanX, face.planX);
    Keep(pts.PlanY, face.planY - stem);
    if (s.t.Position == "Match") {
        if (ConnectionTypeCode == kBeamToColumnWeb || ConnectionTypeCode == kBeamToGirder ||
            ConnectionTypeCode == kBeamSplice) {
            const std::optional<float> level = MatchLevel(s);
            if (level) Keep(pts.ElevY, *level);
            if (level || ConnectionTypeCode == kBeamToGirder)
                Keep(pts.ElevY, FitMatch(s, pts.ElevY));
        }
    } else if (const std::optional<float> level = WebTeeOwnLevel(right, s.t.Position)) {
        Keep(pts.ElevY, *level);
    }
    pts.SectionY = pts.ElevY;
}

} // namespace

std::optional<float> WebTeeOwnLevel(bool right, const std::string& position) {
    if (!PlacingConfiguration()) return std::nullopt;
    const TeeSide s = TeeSideOf(right);
    const WebTeeData& t = s.t;
    const MemberData& b = s.beam;
    const float half = t.Length / 2, top = BeamTop(b), bot = BeamBottom(b);
    const float eS = s.stem.EdgeLong, eF = s.flange.EdgeLong, k = b.k_Detailing;
    const bool girder = ConnectionTypeCode == kBeamToGirder,
               splice = ConnectionTypeCode == kBeamSplice;
    const bool stemBolted = StemBolted(t), flangeBolted = FlangeBolted(t);
    if (position == "Top") {
        if (!stemBolted && flangeBolted) return top - s.tob + eF - half;
        if (!stemBolted)
            return (girder || splice ? top - TopClearance(b) - t.BeamWeld : top - k) - half;
        if (girder) return top - (b.TopCope ? TopClearance(b) : 0.0f) - b.Lv + s.e.beamTop - half;
        return top - s.tob + eS - half;
    }
    if (position == "Center")
        return girder || splice ? top - TopClearance(b) - b.Tclear / 2 : MemberElevY(b);
    if (position == "Bottom") {
        if (!girder && !splice) return bot + k + half;
        return bot + BottomClearance(b) + (stemBolted ? b.Lv - s.e.beamBottom : t.BeamWeld) + half;
    }
    return std::nullopt;
}

void PlaceWebTees() {
    if (!PlacingConfiguration()) return;
    if (ConnectionTypeCode == kBeamSplice) {
        const float longer = max(RWebTee.Length, LWebTee.Length);
        RWebTee.Length = LWebTee.Length = longer;
    }
    PlaceWebTee(true);
    PlaceWebTee(false);
    if (ConnectionTypeCode == kBeamSplice) {
        Keep(LWebTee.CentreLevel, RWebTee.CentreLevel);
        LWebTee.DrawRef3 = LWebTee.CentreLevel;
    }
}
