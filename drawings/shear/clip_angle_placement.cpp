// Where each side's clip angles sit: the support face, the centre level by
// the side's position, and for "Match" the level that puts its support bolts
// on the other side's, stepped into its own beam.
#include "drawings/shear/clip_angles.h"

#include "kernel/helpers.h"
#include "records/globals.h"
#include "records/main_selections.h"

namespace {

struct ClipSide {
    bool right;
    ClipAngleData& c;
    BoltData& web;
    BoltData& osl;
    MemberData& beam;
    float tob;
};

ClipSide ClipSideOf(bool right) {
    return right
               ? ClipSide{true, RClipAngle, RClipWebBolts, RClipOslBolts, RBeam, RTobToFirstBolt}
               : ClipSide{false, LClipAngle, LClipWebBolts, LClipOslBolts, LBeam, LTobToFirstBolt};
}

bool BeamSideBolted(const ClipAngleData& c) {
    return c.BeamSide != "Welded";
}

// Top edge of the angles for "Top" by configuration and joint case.
float TopEdge(const ClipSide& s, const StaggerEdges& e) {
    const MemberData& b = s.beam;
    const float top = BeamTop(b);
    const bool beamBolted = BeamSideBolted(s.c);
    if (!beamBolted && s.c.SupportSide == "Bolted") return top - s.tob + s.osl.EdgeLong;
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
        return beamBolted ? top - s.tob + s.web.EdgeLong : top - b.k_Detailing;
    case kBeamToColumnWeb:
        return beamBolted ? top - b.Lv + e.beamTop : top - b.k_Detailing;
    case kBeamToGirder:
        if (beamBolted) return top - b.Lv + e.beamTop - (b.TopCope ? TopClearance(b) : 0.0f);
        return top - TopClearance(b) - s.c.BeamWeld;
    default: // 4
        return beamBolted ? top - b.Lv + e.beamTop : top - TopClearance(b) - s.c.BeamWeld;
    }
}

// Bottom edge of the angles for "Bottom".
float BottomEdge(const ClipSide& s, const StaggerEdges& e) {
    const MemberData& b = s.beam;
    const float bot = BeamBottom(b);
    const bool beamBolted = BeamSideBolted(s.c);
    switch (ConnectionTypeCode) {
    case kBeamToGirder:
        return bot + BottomClearance(b) + (beamBolted ? b.Lv - e.beamBottom : s.c.BeamWeld);
    case kBeamSplice: // a splice takes the top cope against the fillet at both ends
        return bot + TopClearance(b) + (beamBolted ? b.Lv - e.beamBottom : s.c.BeamWeld);
    default:
        return bot + b.k_Detailing;
    }
}

// The level for "Match". The other side's angles are taken where their own
// position puts them, so that the support bolts through the shared plate
// meet whether or not the other beam is coped.
std::optional<float> MatchLevel(const ClipSide& s, const StaggerEdges& e) {
    const ClipSide o = ClipSideOf(!s.right);
    const std::string& p = o.c.Position;
    const std::optional<float> other = ClipAngleOwnLevel(o.right, p);
    if (!other) return std::nullopt;
    const StaggerEdges oe = ClipStaggerEdges(o.right);
    const float L = s.c.Length / 2, Lo = o.c.Length / 2;
    if (ConnectionTypeCode == kBeamSplice) return other; // the lengths are equal here
    if (p == "Bottom") return *other - Lo + oe.supportBottom - e.supportBottom + L;
    return *other + Lo - oe.supportTop + e.supportTop - L;
}

float FitMatch(const ClipSide& s, float level) {
    const MemberData& b = s.beam;
    const float half = s.c.Length / 2, step = s.osl.SpacingLong;
    const std::string& other = ClipSideOf(!s.right).c.Position;
    if (ConnectionTypeCode == kBeamToGirder) {
        const float wB = s.c.BeamSide == "Welded" ? s.c.BeamWeld : 0.0f;
        const float topLimit = BeamTop(b) - max(b.DT + wB, b.k_Detailing);
        const float bottomLimit = BeamBottom(b) + max(b.DB + wB, b.k_Detailing);
        return FitAtGirder(level, half, step, topLimit, bottomLimit, s.right, other);
    }
    const float topLimit = BeamTop(b) - b.k_Detailing, bottomLimit = BeamBottom(b) + b.k_Detailing;
    return FitAtColumnWeb(level, half, step, topLimit, bottomLimit, other);
}

void PlaceSide(bool right) {
    const ClipSide s = ClipSideOf(right);
    const SupportFace face = SupportFaceOf(right);
    DrawingPoints pts = PointsOf(s.c);
    Keep(pts.ElevX, face.elevX);
    Keep(pts.SectionX, face.sectionX);
    Keep(pts.PlanX, face.planX);
    Keep(pts.PlanY, face.planY);
    if (s.c.Position == "Match") {
        if (ConnectionTypeCode == kBeamToColumnWeb || ConnectionTypeCode == kBeamToGirder ||
            (ConnectionTypeCode == kBeamSplice && right)) {
            const std::optional<float> level = MatchLevel(s, ClipStaggerEdges(right));
            if (level) Keep(pts.ElevY, *level);
            if (ConnectionTypeCode != kBeamSplice && (level || ConnectionTypeCode == kBeamToGirder))
                Keep(pts.ElevY, FitMatch(s, pts.ElevY));
        }
    } else if (const std::optional<float> level = ClipAngleOwnLevel(right, s.c.Position)) {
        Keep(pts.ElevY, *level);
    }
    if (ConnectionTypeCode == kBeamSplice && !right) Keep(pts.ElevY, RClipAngle.DrawRef2);
    pts.SectionY = pts.ElevY;
}

} // namespace

StaggerEdges ClipStaggerEdges(bool right) {
    const ClipSide s = ClipSideOf(right);
    return StaggerEdgesOf(right ? RClipStagger : LClipStagger, s.web, s.osl);
}

std::optional<float> ClipAngleOwnLevel(bool right, const std::string& position) {
    if (!PlacingConfiguration()) return std::nullopt;
    const ClipSide s = ClipSideOf(right);
    const StaggerEdges e = ClipStaggerEdges(right);
    const float half = s.c.Length / 2;
    const MemberData& b = s.beam;
    if (position == "Top") return TopEdge(s, e) - half;
    if (position == "Bottom") return BottomEdge(s, e) + half;
    if (position == "Center") {
        if (ConnectionTypeCode == kBeamToGirder || ConnectionTypeCode == kBeamSplice)
            return BeamTop(b) - TopClearance(b) - b.Tclear / 2;
        return MemberElevY(b);
    }
    return std::nullopt;
}

void PlaceClipAngles() {
    if (!PlacingConfiguration()) return;
    if (ConnectionTypeCode == kBeamSplice) {
        const float longer = max(RClipAngle.Length, LClipAngle.Length);
        RClipAngle.Length = LClipAngle.Length = longer;
    }
    PlaceSide(true);
    PlaceSide(false);
}
