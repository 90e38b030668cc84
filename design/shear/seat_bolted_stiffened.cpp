// Bolted stiffened seats: a seat plate ("w/PL") or a seat angle ("w/L") on a
// stiffener of a tee or two angles whose flange is bolted to the support with
// two vertical lines of bolts.
#include "design/shear/seat_parts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <array>
#include <cmath>
#include <string>

namespace {

/// The standard seat widths of the two kinds, in inches.
constexpr std::array<float, 3> kPlateSeatWidths{3.5f, 4, 5};
constexpr std::array<float, 6> kAngleSeatWidths{3.5f, 4, 5, 6, 7, 8};

/// An inch width in the current unit: the seat dimension table's metric sizes.
float InUnits(float inches) {
    const SeatDimensions& D = SeatDims();
    if (inches == 3.5f) return D.ThreeAndHalfInch;
    if (inches == 4) return D.FourInch;
    if (inches == 5) return D.FiveInch;
    return inches * D.OneInch;
}

/// The first standard width that holds c + N, or 0 when none does.
template <std::size_t Count> float SeatWidth(const std::array<float, Count>& widths, float need) {
    for (const float inches : widths)
        if (Meets(InUnits(inches), need)) return InUnits(inches);
    return 0;
}

bool OnWeb() {
    return ConnectionTypeCode == kBeamToColumnWeb;
}

/// Two stiffener angles whose short legs take the support bolts.
bool AnglesFitSupport(const AngleData& a) {
    const bool boltsFit = Meets(a.ShortLeg, Seat.SupportGage / 2 + SeatBolts.EdgeTrans);
    return OnWeb() ? boltsFit && Meets(Column.T, 2 * a.ShortLeg) : boltsFit;
}

/// A tee flange that takes the support bolts.
bool TeeFitsSupport(const ShapeData& t) {
    const float e = SeatBolts.EdgeTrans;
    if (OnWeb()) return Meets(Column.T, t.BF) && Meets(t.BF, Seat.SupportGage + 2 * e);
    return Meets(t.BF, Column.Gage + 2 * e);
}

void TakeStiffenerAngles(int16_t row) {
    const AngleData& a = Angles[row];
    SeatStiffenerAngle.ListIndex = static_cast<int16_t>(row - 1);
    Seat.StiffenerAngleName = a.Name;
    Seat.StiffenerWidth = a.LongLeg;
    Seat.StiffenerThickness = 2 * a.t;
    Seat.StiffenerFlangeThickness = a.t;
    Seat.StiffenerFlangeWidth = 2 * a.ShortLeg;
}

void TakeStiffenerTee(int16_t row) {
    const ShapeData& t = Tees[row];
    SeatListIndex = static_cast<int16_t>(row - 1);
    SeatStiffenerTee = t;
    Seat.StiffenerWidth = t.d;
    Seat.StiffenerThickness = t.tw;
    Seat.StiffenerFlangeThickness = t.tf;
    Seat.StiffenerFlangeWidth = t.BF;
}

/// The first tee cut from a W shape that passes `fits`; 0 when none does.
template <class Fits> int16_t FirstTee(Fits fits) {
    for (int16_t row = 1; row <= nTees; ++row)
        if (Tees[row].Name.rfind('W', 0) == 0 && fits(Tees[row])) return row;
    return 0;
}

template <class Fits> int16_t FirstAngle(Fits fits) {
    for (int16_t row = 1; row <= nAngles; ++row)
        if (fits(Angles[row])) return row;
    return 0;
}

/// Thickness the beam's bearing needs on a stiffener of seat width W.
float BearingThickness(float W, float c) {
    return max(Quotient(Beam.V, FiOmega0_75N * 1.8f * Min(Beam.Fy, Seat.Fy) * (W - c)),
               Quotient(Beam.tw * Beam.Fy, Seat.Fy));
}

/// The net length of the stiffener part bolted to the support.
float NetStiffenerLength(float L) {
    return L - Seat.BoltRows * (Seat.SupportLegHoleA + FractionofinchN(1));
}

int16_t Rows(float n) {
    if (!(n > 0)) return 0;
    return n >= 2 * 32767.0f ? int16_t{32767} : static_cast<int16_t>(n / 2);
}

/// Bolt bearing on the stiffener part against the support, per unit thickness.
float StiffenerBearingThickness(float n) {
    const float d = SeatBolts.Diameter;
    const float dh = Seat.SupportLegHoleA;
    const std::string& hole = SeatBolts.HoleType;
    const float Fbs = SpacingBearing(0, SeatBolts.SpacingTrans, dh, d, hole, Seat.Fu);
    const float Fbe = EdgeBearing(0, SeatBolts.EdgeLong, dh, d, Seat.Fu, hole);
    return Quotient(Beam.V, 2 * Fbe + (n - 2) * Fbs);
}

SeatOutcome DesignWithPlate(const SeatSupport& sup, float c, float N, float n) {
    const SeatDimensions& D = SeatDims();
    const float V = Beam.V;
    const float Fys = Seat.Fy;
    const float Fus = Seat.Fu;

    float W = SeatWidth(kPlateSeatWidths, c + N);
    if (W == 0) {
        DesignMessage("Seat width too large.");
        W = D.FiveInch;
    }
    const float tBearing = BearingThickness(W, c);
    float tBolts = StiffenerBearingThickness(n);

    // Bearing on the support; a thin one takes more bolts.
    const float FbsSupport = SpacingBearing(0, SeatBolts.SpacingTrans, SupportHoles.HoleVert,
                                            SeatBolts.Diameter, SeatBolts.HoleType, sup.Fu);
    const float tSupport = Quotient(V, FbsSupport * n);
    if (sup.tEff > 0 && sup.tEff < tSupport) {
        n = 2 * std::ceil(Quotient(n * tSupport, 2 * sup.tEff));
        Seat.BoltRows = Rows(n);
        tBolts = StiffenerBearingThickness(n);
    }
    if (Seat.BoltRows > 1 && !(Seat.RowSpacing > 0))
        return SeatOutcome::BadInput("Seat bolt row spacing = " + f_(Seat.RowSpacing) + " " +
                                     TrimRight(LengthUnit) + " with " + f_(Seat.BoltRows) +
                                     " rows: the seat is not designed.");
    Seat.StiffenerLength = StiffenerLengthRule();
    const float L = Seat.StiffenerLength;
    const float Lnet = NetStiffenerLength(L);

    if (Seat.StiffenerKind == "2L") {
        const float tRupture = Quotient(V, Lnet * FiOmega0_75N * 0.6f * Fus);
        const float tYield = Quotient(V, FiOmega1N * 0.6f * Fys * L);
        const float tEach = max(max(tBearing, tYield), max(tRupture, tBolts)) / 2;
        const float a = 0.56f * std::sqrt(Quotient(ElasticModulus, Fys));
        const int16_t row = FirstAngle([&](const AngleData& x) {
            return Quotient(x.LongLeg - x.t, x.t) <= a && Meets(x.t, tEach) &&
                   Meets(x.LongLeg, W) && AnglesFitSupport(x);
        });
        if (!row) return NoSeatAngle();
        TakeStiffenerAngles(row);
    } else if (Seat.StiffenerKind == "Tee") {
        const float tFlange = max(Quotient(V, 2 * FiOmega1N * 0.6f * Fys * L),
                                  Quotient(V, Lnet * 2 * FiOmega0_75N * 0.6f * Fus));
        // The stem bears the beam and carries the shear as a plate stiffener
        // does: a stem thinner than that fails its own report.
        const float tStemShear = Quotient(V, FiOmega1N * 0.6f * Fys * L);
        const float tStem = max(max(tBearing, tStemShear), max(tFlange, tBolts));
        const float a = 0.75f * std::sqrt(Quotient(ElasticModulus, Fys));
        const int16_t row = FirstTee([&](const ShapeData& t) {
            return Quotient(t.d - t.tf, t.tw) <= a && Meets(t.tw, tStem) && Meets(t.tf, tFlange) &&
                   Meets(t.d, W) && TeeFitsSupport(t);
        });
        if (!row) return NoSeatAngle();
        TakeStiffenerTee(row);
    } else {
        return SeatOutcome::Sized();
    }
    Seat.SeatPlateLength = ConvertInteger(Seat.StiffenerFlangeWidth + D.OneInch, 8);
    Seat.SeatPlateWidth = ConvertInteger(Seat.StiffenerWidth + D.HalfInch, 8);
    Seat.SeatPlateThickness = D.ThreeEighths;
    return SeatOutcome::Sized();
}

SeatOutcome DesignWithAngle(float c, float N) {
    const SeatDimensions& D = SeatDims();
    const float W = SeatWidth(kAngleSeatWidths, c + N);
    if (W == 0) {
        DesignMessage("Seat width too large.");
        return SeatOutcome::Failed("Seat width too large.");
    }
    const int16_t seatRow = FirstAngle([&](const AngleData& x) {
        return Meets(x.LongLeg, D.FourInch) && Meets(x.ShortLeg, W) && Meets(x.t, D.ThreeEighths);
    });
    if (!seatRow) {
        SeatAngle.Name = "????";
        return SeatOutcome::Failed(
            "A seat angle with reasonable thickness and leg dimensions cannot be found.");
    }
    SeatAngle = Angles[seatRow];
    SeatAngle.ListIndex = static_cast<int16_t>(seatRow - 1);
    Seat.SeatOutstandingLeg = SeatAngle.ShortLeg;
    Seat.SeatSupportLeg = SeatAngle.LongLeg;
    Seat.RowSpacing = SeatBolts.SpacingTrans;
    SeatAngle.BeamBoltDistance = Beam.ef + c;
    SeatAngle.AngleRowSpacing = Seat.RowSpacing;

    const float tReq = BearingThickness(W, c);
    if (Seat.StiffenerKind == "2L") {
        const int16_t row = FirstAngle([&](const AngleData& x) {
            return Meets(x.t, tReq / 2) && Meets(x.LongLeg, W) && AnglesFitSupport(x);
        });
        if (!row) return NoSeatAngle();
        TakeStiffenerAngles(row);
        Seat.SeatLength = ConvertInteger(Seat.StiffenerFlangeWidth, 8);
        Seat.StiffenerLength = StiffenerLengthRule();
        SeatAngle.BeamBoltDistance = Beam.ef + c;
    } else if (Seat.StiffenerKind == "Tee") {
        const float a = 0.75f * std::sqrt(Quotient(ElasticModulus, Seat.Fy));
        const int16_t row = FirstTee([&](const ShapeData& t) {
            return Quotient(t.d - t.tf, t.tw) <= a && Meets(t.tw, tReq) && Meets(t.d, W) &&
                   TeeFitsSupport(t);
        });
        if (!row) {
            SeatStiffenerTee.Name = "????";
            return SeatOutcome::Failed("No tee of the table makes the seat's stiffener.");
        }
        TakeStiffenerTee(row);
        Seat.SeatLength = ConvertInteger(Seat.StiffenerFlangeWidth, 8);
        Seat.StiffenerLength = StiffenerLengthRule();
    }
    return SeatOutcome::Sized();
}

/// "= a (>_ or <<) V unit (OK)": a strength against the beam's shear.
std::string AgainstShear(const std::string& head, float strength) {
    const bool ok = Meets(strength, Beam.V);
    return head + f_(strength) + (ok ? " >_ " : " << ") + f_(Beam.V) + " " + ForceUnit +
           (ok ? " (OK)" : " (NG)");
}

void ReportStiffenerShear(float L, float tF, float ts, bool tee) {
    const std::string phi = TrimRight(PhiSymbol);
    const std::string t16 = Fractionofinch(1);
    const float Fys = Seat.Fy;
    const float Fus = Seat.Fu;
    const float dh = Seat.SupportLegHoleA;
    const std::string t = tee ? "tf" : "t";
    ReportOut(tee ? "3Yielding of Tee Flange:" : "3Yielding:");
    ReportOut("");
    ReportOut(phi + "Rn = 2*" + FiOmega1 + "  *0.6*L*" + t + "*Fy");
    ReportOut("= 2*" + FiOmega1 + "  *0.6*" + f_(L) + "*" + f_(tF) + "*" + f_(Fys));
    ReportOut(StrengthResultLine(2 * FiOmega1N * 0.6f * L * tF * Fys, Beam.V));
    ReportOut("");
    ReportOut(tee ? "3Rupture of Tee Flange:" : "3Rupture:");
    ReportOut("");
    ReportOut(phi + "Rn = 2*" + FiOmega0_75 + "*0.6*(L - Nr*(dh + " + t16 + "))*" + t + "*Fu");
    ReportOut("= 2*" + FiOmega0_75 + "  *0.6*(" + f_(L) + " - " + f_(Seat.BoltRows) + "*(" +
              f_(dh) + " + " + t16 + "))*" + f_(tF) + "*" + f_(Fus));
    ReportOut(
        StrengthResultLine(2 * FiOmega0_75N * 0.6f * NetStiffenerLength(L) * tF * Fus, Beam.V));
    if (!tee) return;
    ReportOut("");
    ReportOut("3Yielding of Tee Stem:");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega1 + "  *0.6*L*ts*Fy");
    ReportOut("= " + FiOmega1 + "  *0.6*" + f_(L) + "*" + f_(ts) + "*" + f_(Fys));
    ReportOut(StrengthResultLine(FiOmega1N * 0.6f * L * ts * Fys, Beam.V));
}

} // namespace

float StiffenerLengthRule() {
    const SeatDimensions& D = SeatDims();
    const float ev = SeatBolts.EdgeLong;
    const float below = max(ev, SeatBolts.Diameter + D.HalfInch);
    return (Seat.BoltRows - 1) * Seat.RowSpacing + ev + max(D.TwentySixSixteenths, below);
}

SeatOutcome DesignBoltedStiffenedSeat(const SeatSupport& sup, float c, bool withPlate) {
    const float n = 2 * std::ceil(Quotient(Beam.V, 2 * SeatBolts.BoltStrength));
    Seat.BoltLines = 2;
    Seat.BoltRows = Rows(n);
    const float N = RequiredBearingLength();
    SeatOutcome outcome = withPlate ? DesignWithPlate(sup, c, N, n) : DesignWithAngle(c, N);
    if (!outcome.ok()) return outcome;

    const SeatDimensions& D = SeatDims();
    DefaultTopAngle();
    const float ev = SeatBolts.EdgeLong;
    Seat.TopAngleLength = max(Column.Gage + 2 * ev, Beam.Gage + 2 * ev);
    TopAngle.BeamBoltDistance = Beam.ef + c;
    TopAngle.SupportBoltDistance = D.TwoAndHalfInch;
    return outcome;
}

void ReportBoltedStiffenedSeat(const SeatSupport& sup, float c, bool withPlate) {
    const SeatDimensions& D = SeatDims();
    const std::string& LU = LengthUnit;
    const float V = Beam.V;
    const float n = static_cast<float>(Seat.BoltLines) * Seat.BoltRows;
    const float L = Seat.StiffenerLength;
    const float ts = Seat.StiffenerThickness;
    const float tF = Seat.StiffenerFlangeThickness;
    const float N = Seat.StiffenerWidth - c;
    const float d = SeatBolts.Diameter;
    const float dh = Seat.SupportLegHoleA;
    const std::string& hole = SeatBolts.HoleType;
    const float Fys = Seat.Fy;
    const float Fus = Seat.Fu;
    const bool angles = Seat.StiffenerKind == "2L";
    const bool tee = Seat.StiffenerKind == "Tee";

    ReportOut("1Connection Type: " + SeatKind);
    ReportOut("");
    if (withPlate)
        ReportOut("Seat Plate: PL" + f_(Seat.SeatPlateLength) + " X " + f_(Seat.SeatPlateWidth) +
                  " X " + f_(Seat.SeatPlateThickness) + " " + LU);
    else
        ReportOut("Seat Angle: " + ShownName(SeatAngle.Name) + "  Length = " + f_(Seat.SeatLength) +
                  " " + LU);
    const std::string stiffener = angles ? "Stiffener: 2" + ShownName(Seat.StiffenerAngleName)
                                         : "Stiffener: " + ShownName(SeatStiffenerTee.Name);
    ReportOut(stiffener + "X" + f_(L) + " " + LU + "  with (" + f_(n) + ") " +
              Seat.BoltDescription + " Bolts");
    ReportOut("Top Angle: " + ShownName(TopAngle.Name) + "X" + f_(Seat.TopAngleLength) + " " + LU +
              "  (Bolts per Shop Practice)");
    ReportTopAngleThickness();
    if (Seat.StiffenerWidth > D.FiveInch) {
        ReportOut("");
        ReportOut("Stiffener width is greater than five inches.");
        ReportOut("Stiffener and Bolts may have to be designed");
        ReportOut("as a bracket. (NG)");
    }

    BeginReportHeading("  Bolt Shear");
    ReportOut("1Bolt Shear:");
    ReportOut("");
    const float rv = SeatBolts.BoltStrength;
    ReportOut(AgainstShear("Capacity = n*Fv = " + f_(n) + " * " + f_(rv) + " = ", n * rv));

    // The report takes the bolt group's first spacing, as it always has.
    const float s = SeatBolts.SpacingLong;
    BeginReportHeading("  Bolt Bearing");
    ReportOut("1Bolt Bearing on Stiffener:");
    ReportOut("");
    const float Fbe = EdgeBearing(1, SeatBolts.EdgeLong, dh, d, Fus, hole);
    const float Fbs = SpacingBearing(1, s, dh, d, hole, Fus);
    ReportOut("");
    ReportOut(StrengthWord + " = (2*Fbe + (n-2)*Fbs)*t");
    ReportOut("= (2 * " + f_(Fbe) + " + (" + f_(n) + " - 2) * " + f_(Fbs) + ") * " + f_(tF));
    ReportOut(StrengthResultLine(tF * (2 * Fbe + (n - 2) * Fbs), V));

    ReportOut("");
    ReportOut("1Bolt Bearing on Support:");
    ReportOut("");
    const float FbsSupport = SpacingBearing(1, s, SupportHoles.HoleVert, d, hole, sup.Fu);
    ReportOut("");
    ReportOut(StrengthWord + " = n * Fbs * t");
    ReportOut("= " + f_(n) + " * " + f_(FbsSupport) + " * " + f_(sup.tEff));
    ReportOut(StrengthResultLine(n * FbsSupport * sup.tEff, V));

    ReportStiffenedBeamWeb(N, true);

    ReportStiffenerBearing("  Bearing Stress on Stiffener", "1Bearing Stress on Stiffener:", N, ts,
                           true);

    if (!angles && !tee) return;
    BeginReportHeading("  Stiffener Shear Strength");
    ReportOut("1Stiffener Shear Strength:");
    ReportOut("");
    ReportStiffenerShear(L, tF, ts, tee);

    AddReportHeading("  Stiffener Width/Thickness Ratio");
    ReportOut("1Stiffener Width/Thickness Ratio:");
    ReportOut("");
    const float outstand = Seat.StiffenerWidth - tF;
    float a = 0, ratio = 0;
    std::string over;
    if (angles) {
        a = 0.56f * std::sqrt(Quotient(ElasticModulus, Fys));
        ReportOut("Maximum Allowed = 0.56 * (E / Fy) ^ 0.5 = " + f_(a));
        ratio = Quotient(outstand, ts / 2);
        over = f_(ts / 2);
    } else {
        a = 0.75f * std::sqrt(Quotient(ElasticModulus, Fys));
        ReportOut("Maximum Allowed = 0.75*" + std::string("E") + "^0.5/(Fy)^0.5 = " + f_(a));
        ratio = Quotient(outstand, ts);
        over = f_(ts);
    }
    const bool stocky = Meets(a, ratio);
    ReportOut("Width/Thickness = " + f_(outstand) + " / " + over + " = " + f_(ratio) +
              (stocky ? " <_ " : " >> ") + f_(a) + (stocky ? " (OK)" : " (NG)"));
}
