// Seat angles without a stiffener, bolted or welded to the support, and the
// top angle every seat kind shares.
#include "design/shear/seat_checks.h"
#include "design/shear/seat_parts.h"
#include "design/shear/seats.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "model/section_lookup.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace {

/// A bolt count worked out in floats, as a small whole number: more than
/// any seat pattern holds stays more.
int SmallCount(float n) {
    if (!(n > 0)) return 0;
    return n > 1000 ? 1000 : static_cast<int>(n);
}

/// Where the beam's flange bolts stand on a seat leg `shortLeg` long: at the
/// distance `entryEf` from the beam end, or moved toward the end so that the
/// bolt keeps its edge distance on the leg. False when that move would bring
/// the bolt nearer the beam end than a sheared edge allows.
bool FlangeBoltOnLeg(float shortLeg, float entryEf, float& ef) {
    ef = entryEf;
    const float C = Beam.EndOffset;
    if (C + ef + SeatBolts.EdgeLong <= shortLeg) return true;
    ef = shortLeg - (C + SeatBolts.EdgeLong);
    return Meets(ef, ShearedEdge(SeatBolts.Diameter));
}

/// Angle row `row` as the seat: the flange bolt placed on its leg (from
/// the distance `entryEf` the design began with) and the beam web and angle
/// strengths for it. False when the leg cannot hold the bolt.
bool TrySeatAngle(int16_t row, float entryEf, float& tMin, float& capacity) {
    const AngleData& a = Angles[row];
    float ef = 0;
    if (!FlangeBoltOnLeg(a.ShortLeg, entryEf, ef)) return false;
    Beam.ef = ef;
    SeatedBeamNewCalc(Seat.SeatLength, a.k, a.t, tMin, SeatBearingLength, capacity);
    return true;
}

/// Sets the seat angle to table row `row` with its legs on the seat.
void TakeSeatAngle(int16_t row) {
    SeatAngle = Angles[row];
    SeatAngle.ListIndex = static_cast<int16_t>(row - 1);
    Seat.SeatOutstandingLeg = SeatAngle.ShortLeg;
    Seat.SeatSupportLeg = SeatAngle.LongLeg;
}

/// Room along the beam flange for its two bolts at the beam gage.
float BeamBoltRoom() {
    return 2 * ShearedEdge(max(0.75f * BirInchN, SeatBolts.Diameter)) + Beam.Gage;
}

} // namespace

SeatOutcome NoSeatAngle() {
    const std::string text =
        "A seat angle with reasonable thickness and leg dimensions cannot be found.";
    DesignMessage(text);
    SeatAngle.Name = "????";
    return SeatOutcome::Failed(text);
}

void DefaultTopAngle() {
    const SeatDimensions& D = SeatDims();
    if (!(TopAngle.t < D.QuarterInch)) return;
    const std::string name = Units == "Metric" ? "L102X102X6.4" : "L4X4X1/4";
    TopAngle.ListIndex = FindAngleIndex(name);
    const int16_t row = MatchAngleName(name);
    if (row > 0) {
        const AngleData& table = Angles[row];
        TopAngle.Name = table.Name;
        TopAngle.LongLeg = table.LongLeg;
        TopAngle.ShortLeg = table.ShortLeg;
        TopAngle.t = table.t;
        TopAngle.k = table.k;
    } else {
        TopAngle.Name = name;
        TopAngle.LongLeg = TopAngle.ShortLeg = 4 * D.OneInch;
        TopAngle.t = 0.25f * D.OneInch;
    }
    Seat.TopAngleBeamLeg = TopAngle.LongLeg;
    Seat.TopAngleSupportLeg = TopAngle.ShortLeg;
}

void TopAngleWelds(float tSupport) {
    const float ta = TopAngle.t;
    const float most = WeldAlongEdge(ta);
    Seat.TopAngleBeamWeld = Min(MinimumWeld(ta, Beam.tf), most);
    Seat.TopAngleSupportWeld = Min(MinimumWeld(ta, tSupport), most);
}

void ReportTopAngleThickness() {
    if (TopAngle.t < SeatDims().QuarterInch)
        ReportOut("Top Angle thickness must be at least " + ceyrekinch + " " + LengthUnit +
                  " (NG)");
}

std::string ShownName(const std::string& name) {
    return TrimRight(name);
}

SeatBoltPattern SeatPattern(int16_t code, int n, float Lmax) {
    constexpr SeatBoltPattern A{'A', 2, 2, 1}, B{'B', 4, 2, 2}, C{'C', 6, 2, 3};
    constexpr SeatBoltPattern D{'D', 3, 3, 1}, E{'E', 6, 3, 2}, F{'F', 9, 3, 3};
    if (code != kBeamToColumnWeb) {
        if (n == 2) return A;
        if (n == 4) return B;
        if (n == 6) return C;
        return {};
    }
    // A column web takes three bolt lines only where the seat may be 8 in. long.
    const bool threeLines = Meets(Lmax, 8 * SeatDims().OneInch);
    if (n == 1) n = 2;
    if (n == 5) n = 6;
    if (n == 7 || n == 8) n = 9;
    switch (n) {
    case 2:
        return A;
    case 3:
        return threeLines ? D : B;
    case 4:
        return B;
    case 6:
        return threeLines ? E : C;
    case 9:
        return threeLines ? F : SeatBoltPattern{};
    default:
        return {};
    }
}

SeatOutcome DesignBoltedSeat(const SeatSupport& sup, float c) {
    const SeatDimensions& D = SeatDims();
    const float V = Beam.V;
    const float rv = SeatBolts.BoltStrength;
    const float d = SeatBolts.Diameter;
    const float s = SeatBolts.SpacingTrans;
    const int16_t code = ConnectionTypeCode;
    const float Lmax = Column.T;

    // Bolts for the shear, then for bearing on the support.
    float n = 0;
    if (code == kBeamToColumnWeb) {
        if (Seat.BoltRows <= 0) Seat.BoltRows = 1;
        const float rows = Seat.BoltRows;
        n = rows * std::ceil(Quotient(V, rv * rows));
    } else {
        n = 2 * std::ceil(Quotient(V, 2 * rv));
    }
    const float Fbs = SpacingBearing(0, s, SupportHoles.HoleVert, d, SeatBolts.HoleType, sup.Fu);
    const float tReq = Quotient(V, Fbs * n);
    if (sup.tEff < tReq && (code == kBeamToColumnWeb || sup.tEff != 0)) {
        if (code == kBeamToColumnWeb)
            n = std::ceil(Quotient(n * tReq, sup.tEff));
        else
            n = 2 * std::ceil(Quotient(n * tReq, 2 * sup.tEff));
    }
    const SeatBoltPattern pattern = SeatPattern(code, SmallCount(n), Lmax);
    if (!pattern.letter) return NoSeatAngle();
    SeatBolts.NumberOfBolts = pattern.bolts;
    Seat.BoltLines = pattern.lines;
    Seat.BoltRows = pattern.rows;

    // Seat length, and the outer bolt lines of three.
    const bool threeLines = pattern.lines == 3;
    const bool wideGage = Column.Gage > D.ThreeAndHalfInch || Beam.Gage > D.ThreeAndHalfInch;
    Seat.SeatLength = Min((threeLines || wideGage ? 8 : 6) * D.OneInch, Column.BF);
    Seat.OuterGage = threeLines ? Seat.SupportGage : 0;

    // The first angle of the table that carries the beam with room for the bolts.
    const float edge = SeatBolts.EdgeTrans;
    const float groupDepth = edge + (pattern.rows - 1) * s;
    const float entryEf = Beam.ef;
    for (int16_t row = 1; row <= nAngles; ++row) {
        float tMin = 0, capacity = 0;
        if (!TrySeatAngle(row, entryEf, tMin, capacity)) continue;
        const AngleData& a = Angles[row];
        const float toBolts = a.k + d;
        if (Meets(capacity, V) && Meets(a.ShortLeg, SeatBearingLength + Beam.EndOffset) &&
            Meets(a.LongLeg, toBolts + groupDepth) && Meets(a.t, tMin) &&
            Meets(a.ShortLeg - (Beam.ef + Beam.EndOffset), edge)) {
            TakeSeatAngle(row);
            Seat.RowSpacing = s;
            SeatAngle.BeamBoltDistance = Beam.ef + c;
            SeatAngle.SupportBoltDistance = toBolts;

            // The top angle is bolted: no welds.
            DefaultTopAngle();
            Seat.TopAngleLength =
                max(Column.Gage + 2 * SeatBolts.EdgeLong, Beam.Gage + 2 * SeatBolts.EdgeLong);
            TopAngle.BeamBoltDistance = Beam.ef + c;
            SeatAngle.AngleRowSpacing = Seat.RowSpacing;
            return SeatOutcome::Sized();
        }
    }
    Beam.ef = entryEf;
    return NoSeatAngle();
}

SeatOutcome DesignWeldedSeat(const SeatSupport& sup, float c) {
    const SeatDimensions& D = SeatDims();
    const float V = Beam.V;
    float Lmax = 0;
    if (SeatOnHss())
        Lmax = HssFaceWidth() - 3 * Column.tf - D.EdgeDistance;
    else if (ConnectionTypeCode == kBeamToColumnFlange)
        Lmax = Column.BF - D.EdgeDistance;
    else
        Lmax = Column.T - 0.75f * BirInchN;
    Seat.SeatLength = ConvertInteger(Min(Lmax, BeamBoltRoom()), 8);

    const float entryEf = Beam.ef;
    for (int16_t row = 1; row <= nAngles; ++row) {
        float tMin = 0, capacity = 0;
        if (!TrySeatAngle(row, entryEf, tMin, capacity)) continue;
        const AngleData& a = Angles[row];
        const bool candidate = Meets(a.LongLeg, D.FourInch) && Meets(capacity, V) &&
                               Meets(a.t, tMin) && Meets(a.ShortLeg, D.ThreeAndHalfInch) &&
                               Meets(a.ShortLeg, SeatBearingLength + Beam.EndOffset) &&
                               a.ShortLeg <= 1.05f * D.FourInch;
        if (!candidate) continue;
        const float w = max(MinimumWeld(sup.tSup, a.t), SeatWeld(V, a.ShortLeg, a.LongLeg));
        if (w > WeldAlongEdge(a.t) || (w > D.FiveSixteenths && a.LongLeg < 8 * D.OneInch)) continue;

        TakeSeatAngle(row);
        Seat.SupportWeld = w;
        Seat.BeamSideWeld = Min(MinimumWeld(a.t, Beam.tf), WeldAlongEdge(Beam.tf));
        Seat.TopAngleLength = ConvertInteger(Beam.BF - D.EdgeDistance, 8);
        DefaultTopAngle();
        TopAngleWelds(sup.tSup);
        return SeatOutcome::Sized();
    }
    Beam.ef = entryEf;
    return NoSeatAngle();
}

void ReportBoltedSeat(const SeatSupport& sup) {
    const float V = Beam.V;
    const float n = static_cast<float>(Seat.BoltRows) * Seat.BoltLines;
    const float rv = SeatBolts.BoltStrength;
    const float d = SeatBolts.Diameter;
    const float s = SeatBolts.SpacingTrans;
    const std::string& hole = SeatBolts.HoleType;

    ReportOut("1^Connection Type: " + SeatKind);
    ReportOut("Seat Angle: " + ShownName(SeatAngle.Name) + " with " + f_(n) + " " +
              Seat.BoltDescription);
    ReportOut("Top Angle: " + ShownName(TopAngle.Name) + " (Bolts per Shop Practice)");
    ReportTopAngleThickness();

    BeginReportHeading("  Bolts");
    ReportOut("1Bolts:");
    ReportOut("");
    const float shear = n * rv;
    const bool ok = Meets(shear, V);
    ReportOut(" Shear Strength = n*Fv = " + f_(n) + " * " + f_(rv) + " = " + f_(shear) +
              (ok ? " >_ " : " << ") + f_(V) + " " + ForceUnit + (ok ? " (OK)" : " (NG)"));

    ReportOut("");
    ReportOut("3Bolt Bearing on Angle:");
    ReportOut("");
    const float Fbs = SpacingBearing(1, s, Seat.SupportLegHoleA, d, hole, Seat.Fu);
    ReportOut("");
    ReportOut(" Bearing Strength on Angle");
    ReportOut("= n * Fbs * t");
    ReportOut("= " + f_(n) + " * " + f_(Fbs) + " * " + f_(SeatAngle.t));
    ReportOut(StrengthResultLine(n * Fbs * SeatAngle.t, V));

    ReportOut("");
    ReportOut("3Bolt Bearing on Support:");
    const float FbsSupport = SpacingBearing(1, s, SupportHoles.HoleVert, d, hole, sup.Fu);
    ReportOut("");
    ReportOut(" Bearing Strength on Support");
    ReportOut("= n * Fbs * t");
    ReportOut("= " + f_(n) + " * " + f_(FbsSupport) + " * " + f_(sup.tEff) + " ");
    ReportOut(StrengthResultLine(n * FbsSupport * sup.tEff, V));

    AddReportHeading("  Beam Web and Angle");
    float tMin = 0, capacity = 0;
    SeatedBeamNewCalc(Seat.SeatLength, SeatAngle.k, SeatAngle.t, tMin, SeatBearingLength, capacity);
}

void ReportWeldedSeat(const SeatSupport& sup) {
    const std::string& LU = LengthUnit;
    const float V = Beam.V;
    const float L = Seat.SeatLength;
    const float w = Seat.SupportWeld;

    ReportOut("1^Connection Type: " + SeatKind);
    ReportOut("Seat Angle: " + ShownName(SeatAngle.Name));
    ReportOut("Top Angle: " + ShownName(TopAngle.Name));
    ReportTopAngleThickness();

    const float room = BeamBoltRoom();
    const bool fitsBolts = Meets(L, room);
    ReportOut("Seat Angle Length = " + f_(L) + (fitsBolts ? " >_  g+2*e = " : " <<  g+2*e = ") +
              f_(room) + " " + LU + SizeVerdict(fitsBolts));
    ReportOut("");
    float available = 0;
    std::string label;
    if (SeatOnHss()) {
        available = HssFaceWidth() - 2 * (w + 1.5f * Column.tf);
        label = "(HSS Flat Width) - 2w";
    } else if (ConnectionTypeCode != kBeamToColumnFlange) {
        available = Column.T - 2 * w;
        label = " (Column T-dist.) - 2w";
    } else {
        available = Column.BF - 2 * w;
        label = " Column bf - 2w";
    }
    const bool fitsSupport = Meets(available, L);
    ReportOut("Seat Angle Length = " + f_(L) + (fitsSupport ? " <_ " : " >> ") + label + " = " +
              f_(available) + " " + LU + SizeVerdict(fitsSupport));

    ReportOut("");
    AddReportHeading("Check Beam Web and Angle");
    float tMin = 0, capacity = 0;
    SeatedBeamNewCalc(Seat.SeatLength, SeatAngle.k, SeatAngle.t, tMin, SeatBearingLength, capacity);

    BeginReportHeading("  Weld");
    ReportOut("1Angle to Support Weld:");
    ReportOut("");
    const float wMin = MinimumWeld(sup.tSup, SeatAngle.t);
    const bool aboveMin = Meets(w, wMin);
    ReportOut("Minimum Weld Size = " + weldsize_(wMin) + (aboveMin ? " <_ " : " >> ") +
              weldsize_(w) + " " + LU + SizeVerdict(aboveMin));
    ReportOut("");
    const float wMax = WeldAlongEdge(SeatAngle.t);
    const bool belowMax = Meets(wMax, w);
    ReportOut("Maximum Weld Size = " + maxweldsize_(wMax) + (belowMax ? " >_ " : " << ") +
              weldsize_(w) + " " + LU + SizeVerdict(belowMax));
    ReportOut("");
    const float Rn = SeatWeld(0, SeatAngle.ShortLeg, SeatAngle.LongLeg);

    const float Rf = Quotient(Quotient(sup.Fu * sup.tEff, 0.707f * Fexx), w);
    ReportOut("");
    ReportOut("Strength Reduction Factor for Sup. Th., Rf");
    ReportOut("= 1.414*t*Fu/(Fexx*w)");
    ReportOut("= 1.414*" + f_(sup.tEff) + "*" + f_(sup.Fu) + "/(" + f_(Fexx) + "*" + f_(w) + ")");
    const std::string weld = "Weld " + StrengthWord + " = ";
    if (Rf >= 1) {
        ReportOut("= " + f_(Rf) + ", No Reduction");
        ReportOut("");
        const bool ok = Meets(Rn, V);
        ReportOut(weld + f_(Rn) + (ok ? " >_ " : " << ") + f_(V) + " " + ForceUnit +
                  (ok ? " (OK)" : " (NG)"));
    } else {
        ReportOut("= " + f_(Rf));
        ReportOut("");
        const float reduced = Rf * Rn;
        const bool ok = Meets(reduced, V);
        ReportOut(weld + f_(Rf) + " * " + f_(Rn) + " = " + f_(reduced) + (ok ? " >_ " : " << ") +
                  f_(V) + " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
    }
}
