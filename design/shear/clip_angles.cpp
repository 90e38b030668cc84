#include "design/shear/clip_angles.h"

#include "design/shear/clip_angle_parts.h"
#include "design/shear/interface_summary.h"
#include "kernel/coped_beam.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace clip_angles {

namespace {

bool HasBeam(const MemberData& beam) {
    return !beam.Name.empty() && beam.Name != "None";
}

bool RightSide() {
    return SideName != "Left";
}

} // namespace

Support SupportOf() {
    Support s;
    switch (ConnectionTypeCode) {
    case kBeamToColumnFlange:
    case kBeamToHssColumn:
        s = {Column.tf, Column.tf, Column.Fy, Column.Fu};
        break;
    case kBeamToColumnWeb:
    case kBeamToGirder: {
        // Both beams' angles sit on the same web: each side is left the share
        // of it that its shear is of the two.
        const MemberData& web = ConnectionTypeCode == kBeamToColumnWeb ? Column : Girder;
        const MemberData& own = RightSide() ? RBeam : LBeam;
        const float share = Quotient(std::fabs(own.V), std::fabs(LBeam.V) + std::fabs(RBeam.V));
        s = {web.tw * share, web.tw, web.Fy, web.Fu};
        break;
    }
    case kBeamSplice: {
        // In a splice the outstanding legs of the two beams bear on each other.
        const float t = ClipAngle.Thickness != 0 ? ClipAngle.Thickness : ceyrekinchn;
        s = {t, t, ClipAngle.Fy, ClipAngle.Fu};
        break;
    }
    default:
        break;
    }
    return s;
}

bool BeamSideBolted() {
    return ClipAngle.BeamSide == "Bolted";
}

bool SupportSideBolted() {
    return ClipAngle.SupportSide == "Bolted";
}

Fastening FasteningOf() {
    const std::string& beam = ClipAngle.BeamSide;
    const std::string& support = ClipAngle.SupportSide;
    const bool beamKnown = beam == "Bolted" || beam == "Welded";
    const bool supportKnown = support == "Bolted" || support == "Welded";
    if (!beamKnown || !supportKnown) return Fastening::Unknown;
    if (beam == "Bolted") return support == "Bolted" ? Fastening::BothBolted : Fastening::OslWelded;
    return support == "Bolted" ? Fastening::WebWelded : Fastening::BothWelded;
}

bool Staggered() {
    return !ClipStagger.empty() && ClipStagger != "None";
}

float LargestEdgeWeld(float t) {
    return t >= ceyrekinchn ? t - FractionofinchN(1) : t;
}

float OtherSideSupportWeld(float ws) {
    const bool right = RightSide();
    ClipAngleData& own = right ? RClipAngle : LClipAngle;
    ClipAngleData& other = right ? LClipAngle : RClipAngle;
    // The other side, designed next, reads this side's weld from its record.
    own.SupportWeld = ws;
    if (!HasBeam(right ? LBeam : RBeam))
        other.SupportWeld = 0;
    else if (other.SupportWeld == 0)
        other.SupportWeld = FractionofinchN(2);
    return other.SupportWeld;
}

float SupportWeldReduction(float ws, const Support& sup) {
    float welds = ws;
    if (ConnectionTypeCode == kBeamToColumnWeb || ConnectionTypeCode == kBeamToGirder)
        welds += OtherSideSupportWeld(ws);
    return Quotient(1.414f * sup.Fu * sup.ts, welds * Fexx);
}

float SingleOslWeldCoefficient(float osl, float L, float H, float V) {
    const float ak = Quotient(osl, L);
    const float a = ak + Quotient(Beam.tw, 2 * L) - ak * ak / (2 * (ak + 1));
    // The load leans from the vertical weld by the angle whose tangent is H / V.
    const float theta = V == 0 ? 1.5707963f : std::atan(std::fabs(H) / std::fabs(V));
    float C = 0;
    EccentricWeld(ak, a, C, theta, "L");
    return C;
}

VerticalEdges VerticalEdgesOf() {
    const float lw = ClipWebBolts.EdgeLong;
    const float sw = ClipWebBolts.SpacingLong / 2;
    const float lo = ClipOslBolts.EdgeLong;
    const float so = ClipOslBolts.SpacingLong / 2;
    const std::string& st = ClipStagger;
    if (st == "Support") return {lw, lw + sw, lo + so, lo};
    if (st == "Beam") return {lw + sw, lw, lo, lo + so};
    if (st == "OneLessBoltOnSupport") return {lw, lw, lo + so, lo + so};
    if (st == "OneLessBoltOnBeam") return {lw + sw, lw + sw, lo, lo};
    return {lw, lw, lo, lo};
}

namespace {

/// The legs, k and thickness of a table row, the outstanding leg by
/// OutstandingLeg.
void TakeTableFields(const AngleData& row) {
    ClipAngleData& c = ClipAngle;
    const bool shortOut = c.OutstandingLeg == "Short Leg";
    c.OslLeg = shortOut ? row.ShortLeg : row.LongLeg;
    c.BeamLeg = shortOut ? row.LongLeg : row.ShortLeg;
    c.ShortLeg = row.ShortLeg;
    c.LongLeg = row.LongLeg;
    c.k = row.k;
    c.Thickness = row.t;
}

} // namespace

void MarkFailedSearch(const Sizing& s) {
    DesignMessage("Did not find an angle!");
    ClipAngleData& c = ClipAngle;
    c.AngleIndex = 1;
    c.AngleName = kNoAngleName;
    TakeTableFields(Angles[1]);
    ClipWebBolts.EdgeTrans = s.keptWebEdgeTrans;
    ClipOslBolts.EdgeTrans = s.keptOslEdgeTrans;
}

namespace {

/// What a record lacks for the design to divide by, or "" when nothing.
std::string MissingInput() {
    const ClipAngleData& c = ClipAngle;
    if (c.NumberOfAngles != 1 && c.NumberOfAngles != 2) return "Number of angles must be 1 or 2!";
    const auto boltsLack = [](const BoltData& b, const char* side) -> std::string {
        if (!(b.Diameter > 0)) return std::string("No bolt diameter for the bolts on the ") + side;
        if (!(b.SpacingLong > 0))
            return std::string("No bolt spacing for the bolts on the ") + side;
        if (!(b.BoltStrength > 0))
            return std::string("No bolt strength for the bolts on the ") + side;
        return {};
    };
    if (BeamSideBolted()) {
        const std::string lack = boltsLack(ClipWebBolts, "beam side!");
        if (!lack.empty()) return lack;
    }
    if (SupportSideBolted()) {
        const std::string lack = boltsLack(ClipOslBolts, "support side!");
        if (!lack.empty()) return lack;
    }
    if (!(c.Fy > 0) || !(c.Fu > 0)) return "No yield or tensile strength for the angle material!";
    if (nAngles < 1) return "No angle table!";
    if (DesignMode != "Design" && (c.AngleIndex < 1 || c.AngleIndex > nAngles))
        return "The chosen angle is not in the angle table!";
    return {};
}

/// A welded beam-side leg lies below the beam's top fillet (or a girder's
/// cope): the first support bolt must clear its weld.
void RaiseFirstOslBolt() {
    const ClipAngleData& c = ClipAngle;
    if (c.BeamSide != "Welded" || c.SupportSide != "Bolted" || c.Position != "Top") return;
    const float below = c.BeamWeld + FractionofinchN(1) + ClipOslBolts.EdgeLong;
    if (ConnectionTypeCode == kBeamToGirder && Beam.TopCope)
        TobToFirstBolt = max(TobToFirstBolt, Beam.DT + below);
    else if (ConnectionTypeCode != kBeamToGirder && !Beam.TopCope)
        TobToFirstBolt = max(TobToFirstBolt, Beam.k_Detailing + below);
}

/// The edge distance along a bolt line of n bolts at spacing s in length L,
/// the stagger's half spacing shared between its ends.
float EdgeAlongOf(float L, float n, float s) {
    return (L - (n - 1) * s) / 2 - (Staggered() ? s / 4 : 0);
}

/// The table row's fields and, after a Design-mode search that found an
/// angle, the bolt edges its length leaves; then the coped web.
void Finish(bool failed) {
    ClipAngleData& c = ClipAngle;
    const AngleData& row = Angles[c.AngleIndex];
    // The mark of a failed search stays on the record; any angle that was
    // found or chosen is named by its row.
    if (!failed) c.AngleName = TrimRight(row.Name);
    TakeTableFields(row);

    if (DesignMode == "Design" && !failed) {
        if (BeamSideBolted()) {
            BoltData& w = ClipWebBolts;
            w.EdgeTrans = c.BeamLeg - Beam.EndOffset - Beam.Lh;
            w.MemberEdgeTrans = Beam.Lh;
            w.EdgeLong = EdgeAlongOf(c.Length, w.NumberOfBolts, w.SpacingLong);
        }
        if (SupportSideBolted()) {
            BoltData& o = ClipOslBolts;
            o.EdgeLong = EdgeAlongOf(c.Length, o.NumberOfBolts, o.SpacingLong);
        }
    }
    if (Beam.TopCope || Beam.BotCope) CopedBeam();
}

void ReportMissingInput(const std::string& missing) {
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Shear Connection");
    ReportOut("1" + SideBeamLabel);
    ReportOut("1Shear Connection Using Clip Angle(s): ");
    ReportOut("");
    ReportOut(missing + " (NG)");
}

} // namespace

} // namespace clip_angles

void DesignClipAngles(float& MaxLength, float& MinLength) {
    using namespace clip_angles;
    if (ClipAngle.BeamSide.empty() || ClipAngle.SupportSide.empty()) return;
    const Support sup = SupportOf();
    std::string missing;
    bool failed = false;
    {
        SilentReport silent;
        missing = MissingInput();
        if (!missing.empty()) {
            // Nothing can be sized or checked: the record only says so.
            DesignMessage(missing);
            ClipAngle.AngleName = kNoAngleName;
        } else {
            RaiseFirstOslBolt();
            if (DesignMode == "Design") {
                Sizing s;
                s.sup = sup;
                SizeBoltsAndLength(MaxLength, MinLength, s);
                failed = s.failed || !SearchAngle(MaxLength, s);
                if (failed) MarkFailedSearch(s);
            } else {
                ClipWebBolts.EdgeTrans = ClipAngle.BeamLeg - Beam.Lh - Beam.EndOffset;
            }
            Finish(failed);
        }
    }
    if (!ReportOn) return;
    if (!missing.empty()) {
        ReportMissingInput(missing);
    } else {
        ReportSupportSide(sup, failed);
        ReportBeamSide();
    }
    if (BatchMode) PrintSummaryForInterface("Clip Angles", "Shear");
}
