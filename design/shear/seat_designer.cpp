#include "design/shear/seats.h"

#include "design/shear/interface_summary.h"
#include "design/shear/seat_parts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>
#include <string>

float SeatBearingLength = 0;

void ResetSeatDesign() {
    SeatBearingLength = 0;
}

namespace {

const bool kResetSeatDesignRegistered = platform::RegisterGlobalsReset(&ResetSeatDesign);
const bool kSeatDesignerSnapshotRegistered = platform::RegisterSnapshotState(SeatBearingLength);

/// Everything a seat design may change, so that input it refuses leaves the
/// connection as it was.
struct SeatState {
    SeatData seat = Seat;
    AngleData seatAngle = SeatAngle;
    AngleData topAngle = TopAngle;
    AngleData stiffenerAngle = SeatStiffenerAngle;
    ShapeData tee = SeatStiffenerTee;
    int16_t listIndex = SeatListIndex;
    BoltData bolts = SeatBolts;
    float ef = Beam.ef;
    float bearing = SeatBearingLength;

    void Restore() const {
        Seat = seat;
        SeatAngle = seatAngle;
        TopAngle = topAngle;
        SeatStiffenerAngle = stiffenerAngle;
        SeatStiffenerTee = tee;
        SeatListIndex = listIndex;
        SeatBolts = bolts;
        Beam.ef = ef;
        SeatBearingLength = bearing;
    }
};

bool IsBoltedKind() {
    return SeatKind == "Bolted Seat" || SeatKind == "Bolted Stiffened Seat w/PL" ||
           SeatKind == "Bolted Stiffened Seat w/L";
}

bool IsWeldedKind() {
    return SeatKind == "Welded Seat" || SeatKind == "Welded Stiffened Seat";
}

std::string Length(float value) {
    return f_(value) + " " + TrimRight(LengthUnit);
}

/// The value that the seat cannot be designed or checked with, as "what =
/// value", or "" when there is none.
std::string BadValue() {
    const int16_t code = ConnectionTypeCode;
    if (code != kBeamToHssColumn && code != kBeamToColumnFlange && code != kBeamToColumnWeb)
        return "Connection type = " + f_(code) + " (not an HSS, a column flange or a column web)";
    if (!(Beam.Gage > 0)) return "Beam gage = " + Length(Beam.Gage);
    if (IsBoltedKind()) {
        if (!(SeatBolts.Diameter > 0)) return "Seat bolt diameter = " + Length(SeatBolts.Diameter);
        if (!(SeatBolts.BoltStrength > 0))
            return "Seat bolt strength = " + f_(SeatBolts.BoltStrength) + " " + ForceUnit;
    }
    if (DesignMode == "Design") return {};
    if (IsWeldedKind() && !(Seat.SupportWeld > 0))
        return "Support weld size = " + Length(Seat.SupportWeld);
    if (SeatKind == "Bolted Stiffened Seat w/PL" && Seat.BoltRows > 1 && !(Seat.RowSpacing > 0))
        return "Seat bolt row spacing = " + Length(Seat.RowSpacing) + " with " + f_(Seat.BoltRows) +
               " rows";
    const bool teeReload =
        Seat.StiffenerKind == "Tee" &&
        (SeatKind == "Welded Stiffened Seat" || SeatKind == "Bolted Stiffened Seat w/PL");
    if (teeReload && (SeatListIndex < 0 || SeatListIndex >= nTees))
        return "Stiffener tee index = " + f_(SeatListIndex) + " (the tee table holds 0 to " +
               f_(nTees - 1) + ")";
    const bool angleReload = Seat.StiffenerKind == "2L" && SeatKind == "Bolted Stiffened Seat w/PL";
    const int16_t angleIndex = SeatStiffenerAngle.ListIndex;
    if (angleReload && (angleIndex < 0 || angleIndex >= nAngles))
        return "Stiffener angle index = " + f_(angleIndex) + " (the angle table holds 0 to " +
               f_(nAngles - 1) + ")";
    return {};
}

/// The message of a value the seat is refused for.
std::string RefusedText(const std::string& badValue) {
    return badValue +
           (DesignMode == "Design" ? ": the seat is not designed." : ": the seat is not checked.");
}

SeatOutcome SizeKind(const SeatSupport& sup, float c) {
    if (SeatKind == "Bolted Seat") return DesignBoltedSeat(sup, c);
    if (SeatKind == "Welded Seat") return DesignWeldedSeat(sup, c);
    if (SeatKind == "Welded Stiffened Seat") return DesignWeldedStiffenedSeat(sup, c);
    if (SeatKind == "Bolted Stiffened Seat w/PL") return DesignBoltedStiffenedSeat(sup, c, true);
    if (SeatKind == "Bolted Stiffened Seat w/L") return DesignBoltedStiffenedSeat(sup, c, false);
    return SeatOutcome::Sized();
}

/// The stiffener tee of row SeatListIndex + 1 (checked before).
const ShapeData& ReloadTee() {
    SeatStiffenerTee = Tees[SeatListIndex + 1];
    return SeatStiffenerTee;
}

/// The bolt positions the drawing reads, and in both modes the stiffener
/// dimensions from the chosen table rows.
void PositionsAndReloads(float c) {
    const SeatDimensions& D = SeatDims();
    TopAngle.BeamBoltDistance = Beam.ef + c;
    TopAngle.SupportBoltDistance = D.TwoAndHalfInch;
    SeatAngle.BeamBoltDistance = Beam.ef + c;
    SeatAngle.SupportBoltDistance = max(SeatAngle.k + SeatBolts.Diameter, D.TwoAndHalfInch);
    SeatAngle.AngleRowSpacing = Seat.RowSpacing;

    if (SeatKind == "Welded Stiffened Seat" && Seat.StiffenerKind == "Tee") {
        const ShapeData& tee = ReloadTee();
        Seat.StiffenerThickness = tee.tw;
        Seat.StiffenerFlangeThickness = tee.tf;
        Seat.StiffenerFlangeWidth = tee.BF;
        Seat.StiffenerLength = tee.d - tee.tf;
    }
    if (SeatKind != "Bolted Stiffened Seat w/PL") return;
    if (Seat.StiffenerKind == "Tee") {
        const ShapeData& tee = ReloadTee();
        Seat.StiffenerWidth = tee.d;
        Seat.StiffenerThickness = tee.tw;
        Seat.StiffenerFlangeThickness = tee.tf;
        Seat.StiffenerFlangeWidth = tee.BF;
        Seat.SeatPlateLength = ConvertInteger(tee.BF + D.OneInch, 8);
        Seat.SeatPlateWidth = ConvertInteger(tee.d + D.HalfInch, 8);
        Seat.SeatPlateThickness = D.ThreeEighths;
        Seat.StiffenerLength = StiffenerLengthRule();
    } else if (Seat.StiffenerKind == "2L") {
        const AngleData& angle = Angles[SeatStiffenerAngle.ListIndex + 1];
        Seat.StiffenerAngleName = angle.Name;
        Seat.StiffenerWidth = angle.LongLeg;
        Seat.StiffenerThickness = 2 * angle.t;
        Seat.StiffenerFlangeThickness = angle.t;
        Seat.StiffenerFlangeWidth = 2 * angle.ShortLeg;
        Seat.SeatLength = ConvertInteger(2 * angle.ShortLeg, 8);
        Seat.StiffenerLength = StiffenerLengthRule();
        SeatAngle.BeamBoltDistance = Beam.ef + c;
    }
}

void ReportFrame() {
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Shear Connection");
    ReportOut("1" + SideBeamLabel + " Seated Shear Connection");
    ReportOut("");
    ReportOut("Attachment Material: " + Seat.Material);
    ReportOut("");
}

void ReportKind(const SeatSupport& sup, float c) {
    if (SeatKind == "Bolted Seat")
        ReportBoltedSeat(sup);
    else if (SeatKind == "Welded Seat")
        ReportWeldedSeat(sup);
    else if (SeatKind == "Welded Stiffened Seat")
        ReportWeldedStiffenedSeat(sup, c);
    else if (SeatKind == "Bolted Stiffened Seat w/PL")
        ReportBoltedStiffenedSeat(sup, c, true);
    else if (SeatKind == "Bolted Stiffened Seat w/L")
        ReportBoltedStiffenedSeat(sup, c, false);
}

} // namespace

SeatSupport SeatSupportOf() {
    SeatSupport s;
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToColumnFlange || code == kBeamToHssColumn)
        return {Column.tf, Column.tf, Column.Fy, Column.Fu};
    if (code != kBeamToColumnWeb && code != kBeamToGirder) return s;
    // A web carrying beams on both sides gives each its share by shear.
    const MemberData& support = code == kBeamToColumnWeb ? Column : Girder;
    const float VR = HasBeamSection(RBeam.Name) ? std::fabs(RBeam.V) : 0.0f;
    const float VL = HasBeamSection(LBeam.Name) ? std::fabs(LBeam.V) : 0.0f;
    const float share = Quotient(SideName == "Left" ? VL : VR, VL + VR);
    return {support.tw * share, support.tw, support.Fy, support.Fu};
}

const SeatDimensions& SeatDims() {
    return Units == "Metric" ? SeatDimensionsMetric : SeatDimensionsUS;
}

bool HasBeamSection(const std::string& name) {
    return !name.empty() && name != "None";
}

bool SeatOnHss() {
    return HssColumn != 0;
}

float HssFaceWidth() {
    return Column.HSSWideFace ? Column.d : Column.BF;
}

float WeldAlongEdge(float t) {
    const SeatDimensions& D = SeatDims();
    return t >= D.QuarterInch ? t - D.Sixteenth : t;
}

std::string SizeVerdict(bool ok) {
    return ok ? "  (OK)" : "  (NG)";
}

void DesignSeat(float& /*V*/) {
    const SeatState entry;
    const float c = Beam.EndOffset + SeatDims().QuarterInch;
    const SeatSupport sup = SeatSupportOf();
    SeatOutcome outcome;
    {
        SilentReport silent;
        const std::string bad = BadValue();
        if (!bad.empty()) {
            outcome = SeatOutcome::BadInput(RefusedText(bad));
        } else if (DesignMode == "Design") {
            SeatBolts.EdgeTrans = RolledEdge(SeatBolts.Diameter);
            outcome = SizeKind(sup, c);
        }
        if (outcome.ok()) PositionsAndReloads(c);
    }
    if (outcome.kind == SeatOutcome::Kind::BadInput) {
        entry.Restore();
        DesignMessage(outcome.text);
    }
    if (!ReportOn) return;

    ReportFrame();
    if (!outcome.ok()) {
        // A seat that was not designed must not read as a good one.
        ReportOut(outcome.text + " (NG)");
        return;
    }
    ReportKind(sup, c);
    if (BatchMode) PrintSummaryForInterface("Seated", "Shear");
}
