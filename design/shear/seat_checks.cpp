#include "design/shear/seat_checks.h"

#include "design/shear/seat_parts.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

WebCrippling CripplingForm(bool shortBearing) {
    const float tw = Beam.tw;
    const float tf = Beam.tf;
    const float d = Beam.d;
    WebCrippling c;
    c.shortBearing = shortBearing;
    c.X1 = FiOmega0_75N * 0.4f * tw * tw * std::sqrt(Quotient(ElasticModulus * Beam.Fy * tf, tw));
    const float ratio = std::pow(Quotient(tw, tf), 1.5f);
    if (shortBearing) {
        c.X2 = c.X1 * Quotient(3, d) * ratio;
    } else {
        c.X2 = c.X1 * Quotient(4, d) * ratio;
        c.X3 = -0.2f * c.X1 * ratio;
    }
    return c;
}

WebCrippling CripplingFor(float N) {
    return CripplingForm(Quotient(N, Beam.d) <= 0.2f);
}

namespace {

/// Rounds of the bearing-length iteration at the most. It settles in two or
/// three; only a length that keeps jumping across N/d = 0.2 needs the bound.
constexpr int kMaxBearingRounds = 50;

/// The bearing length web yielding and crippling need for Beam.V, never
/// below k.
float BearingLength() {
    const float V = Beam.V;
    const float k = Beam.k_Design;
    const float N0 = max(Quotient(V, FiOmega1N * Beam.Fy * Beam.tw) - 2.5f * k, k);
    float N = N0;
    float before = N;
    for (int round = 0; round < kMaxBearingRounds; ++round) {
        const WebCrippling c = CripplingFor(N);
        const float next = max(Quotient(V - c.X1 - c.X3, c.X2), N0);
        if (next == N) return N;
        before = N;
        N = next;
    }
    // Still jumping between the two forms: the longer length serves both.
    return max(N, before);
}

bool IsUnstiffened() {
    return SeatKind == "Bolted Seat" || SeatKind == "Welded Seat";
}

/// The arm of the reaction on an unstiffened seat angle of thickness t, from
/// the critical section of its outstanding leg, t + 3/8 in. (10 mm) out from
/// the heel, to the middle of the bearing length N. The beam end may stand
/// 1/4 in. (6 mm) farther out than the setback when the beam is cut short,
/// which lengthens the arm. Negative where the bearing ends inside the
/// critical section.
float SeatBendingArm(float N, float t) {
    const SeatDimensions& D = SeatDims();
    return N / 2 + (Beam.EndOffset + D.QuarterInch) - (t + D.ThreeEighths);
}

/// The beam web and angle check lines end "  >_  " or "  <<  " with V.
std::string SeatCheckLine(float strength) {
    const bool ok = Meets(strength, Beam.V);
    return "= " + f_(strength) + (ok ? "  >_  " : "  <<  ") + f_(Beam.V) + " " + ForceUnit +
           (ok ? " (OK)" : " (NG)");
}

void CheckLine(float strength) {
    ReportOut(SeatCheckLine(strength));
    ReportOut("");
}

void ReportCrippling(float N) {
    const float tw = Beam.tw;
    const float tf = Beam.tf;
    const float d = Beam.d;
    const WebCrippling c = CripplingFor(N);
    const std::string phi = TrimRight(PhiSymbol);
    ReportOut("3Beam web crippling:");
    ReportOut("");
    ReportOut("N/d  = " + f_(N) + " / " + f_(d) + " = " + f_(Quotient(N, d)) +
              (c.shortBearing ? " <_  0.2 " : " >>  0.2"));
    ReportOut("X1 = " + FiOmega0_75 + " * 0.4 * tw^2 * (E * Fy * tf / tw)^0.5");
    ReportOut("= " + FiOmega0_75 + " * 0.4 * " + f_(tw) + "^2 * (" + f_(ElasticModulus) + " * " +
              f_(Beam.Fy) + " * " + f_(tf) + " / " + f_(tw) + ")^0.5");
    ReportOut("= " + f_(c.X1));
    ReportOut("");
    const std::string three = c.shortBearing ? "3" : "4";
    ReportOut("X2 = X1 * (" + three + " / d) * (tw / tf)^1.5");
    ReportOut("= " + f_(c.X1) + " * (" + three + " / " + f_(d) + ") * (" + f_(tw) + " / " + f_(tf) +
              ")^1.5");
    ReportOut("= " + f_(c.X2));
    if (c.shortBearing) {
        ReportOut("");
        ReportOut(phi + "Rn = X1 + X2 * N");
        ReportOut("= X1 + X2 * N = " + f_(c.X1) + " + " + f_(c.X2) + " * " + f_(N));
    } else {
        ReportOut("X3 = -X1 * 0.2 * (Beam.tw / Beam.tf)^1.5");
        ReportOut("= -" + f_(c.X1) + " * 0.2 * (" + f_(tw) + " / " + f_(tf) + ")^1.5");
        ReportOut("= " + f_(c.X3));
        ReportOut("");
        ReportOut(phi + "Rn = X1 + X3 + X2 * N = " + f_(c.X1) + " + " + f_(c.X3) + " + " +
                  f_(c.X2) + " * " + f_(N));
    }
    CheckLine(c.Strength(N));
}

void ReportAngle(float L, float t, float N) {
    const float C = Beam.EndOffset;
    const SeatDimensions& D = SeatDims();
    const std::string phi = TrimRight(PhiSymbol);
    // The arm as it stands, negative too: it shows where the bearing lies.
    const float e = SeatBendingArm(N, t);
    const char* form = Units == "Metric" ? "e = N / 2 + (C + 6) - (t + 10) = "
                                         : "e = N / 2 + (C + 1/4) - (t + 3/8) = ";
    ReportOut("3Seat Angle Bending:");
    ReportOut("");
    ReportOut(form + f_(N) + " / 2 + (" + f_(C) + " + " + f_(D.QuarterInch) + ") - (" + f_(t) +
              " + " + f_(D.ThreeEighths) + ") = " + f_(e) + " " + LengthUnit);
    ReportOut("");
    if (e > 0) {
        ReportOut(phi + "Rn = " + FiOmega0_9 + "   * Fy * L * t^2 / (4 * e)");
        ReportOut("= " + FiOmega0_9 + "   * " + f_(Seat.Fy) + " * " + f_(L) + " * " + f_(t) +
                  "^2 / (4 * " + f_(e) + ")");
        CheckLine(FiOmega0_9N * Seat.Fy * L * t * t / (4 * e));
    } else {
        // The bearing ends inside the leg's critical section: the leg is not bent.
        ReportOut("e <_ 0: no bending of the outstanding leg");
        ReportOut("");
    }

    ReportOut("3Seat Angle Shear:");
    ReportOut("");
    ReportOut("3Yielding");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega1 + "   * 0.6 * Fy * L * t =  " + FiOmega1 + "   * 0.6 * " +
              f_(Seat.Fy) + " * " + f_(L) + " * " + f_(t));
    CheckLine(FiOmega1N * 0.6f * Seat.Fy * L * t);
    ReportOut("3Rupture");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega0_75 + "   * 0.6 * Fu * L * t =  " + FiOmega0_75 +
              "   * 0.6 * " + f_(Seat.Fu) + " * " + f_(L) + " * " + f_(t));
    CheckLine(FiOmega0_75N * 0.6f * Seat.Fu * L * t);
}

} // namespace

// The angle's k distance places the bolts (the callers do that); the leg
// bends about its critical section, which the thickness alone fixes.
void SeatedBeamNewCalc(float& L, float /*ka*/, float t, float& treq, float& N, float& R) {
    const float V = Beam.V;
    const float k = Beam.k_Design;
    const bool unstiffened = IsUnstiffened();

    // Checking needs the bearing length as much as sizing does: the report
    // of a checked seat must not take the length some earlier design left.
    N = BearingLength();
    const float R1 = FiOmega1N * (N + 2.5f * k) * Beam.Fy * Beam.tw;
    const float R2 = CripplingFor(N).Strength(N);
    if (unstiffened) {
        const float e = max(SeatBendingArm(N, t), 0.0f);
        if (e != 0)
            treq = Min(std::sqrt(Quotient(4 * V * e, FiOmega0_9N * Seat.Fy * L)),
                       Quotient(V, FiOmega1N * 0.6f * Seat.Fy * L));
        else
            treq = 0;
        const float R3 = FiOmega1N * 0.6f * Seat.Fy * L * t;
        R = Min(Min(R1, R2), R3);
        if (e > 0) R = Min(R, FiOmega0_9N * Seat.Fy * L * t * t / (4 * e));
    }

    if (!ReportOn) return;
    const std::string phi = TrimRight(PhiSymbol);
    ReportOut("");
    ReportOut(unstiffened ? "1Check Beam Web and Seat Angle" : "1Check Beam Web");
    ReportOut("");
    ReportOut("Minimum Bearing Length Required, N = " + f_(N) + " " + LengthUnit);
    ReportOut("");
    ReportOut("3Beam web yielding:");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega1 + " *(N + 2.5 * k) * Fy * tw");
    ReportOut("= " + FiOmega1 + " *(" + f_(N) + " + 2.5 * " + f_(k) + ") * " + f_(Beam.Fy) + " * " +
              f_(Beam.tw));
    CheckLine(R1);
    ReportCrippling(N);
    if (unstiffened) ReportAngle(L, t, N);
}

float SeatWeld(float Pu, float W, float L) {
    // The reaction stands at the middle of the bearing beyond the setback,
    // and the setback is the one the seat bending takes: a beam cut short
    // stands 1/4 in. (6 mm) farther out, and its reaction with it.
    const float C = Beam.EndOffset + SeatDims().QuarterInch;
    const float c1 = weldtyperatio();
    const float e = C + (W - C) / 2;
    const float spread = std::sqrt(1 + 20.25f * Quotient(e * e, L * L));
    const float perSize = 2 * FiOmega0_75N * 0.4242f * Fexx * c1 * L;
    const char* form =
        Units == "Metric" ? "e = (W-(C+6))/2 + (C+6) = (" : "e = (W-(C+0.25))/2 + (C+0.25) = (";
    ReportOut(form + f_(W) + " - " + f_(C) + ") / 2 + " + f_(C) + " = " + f_(e) + " " + LengthUnit);
    if (Pu > 0) {
        const float w = Quotient(Pu * spread, perSize);
        ReportOut("Required Weld Size, w:");
        ReportOut("= Pu*(1+20.25*e^2/L^2)^0.5/(2*" + FiOmega0_75 + " *Fexx*c1*L)");
        ReportOut("= " + f_(Pu) + " * (1 + 20.25 * " + f_(e) + "^2/" + f_(L) + "^2)^0.5/(2*" +
                  FiOmega0_75 + " *" + f_(Fexx) + " * " + f_(c1) + " * " + f_(L) + ")");
        ReportOut("= " + f_(w) + " " + LengthUnit);
        return ConvertInteger(w, 16);
    }
    const float w = Seat.SupportWeld;
    const float strength = Quotient(perSize * w, spread);
    ReportOut("Weld " + StrengthWord + ", " + PhiSymbol + "Rn:");
    ReportOut("= 2*" + FiOmega0_75 + " *Fexx*c1*w*L/(1+20.25*e^2/L^2)^0.5");
    ReportOut("= 2*" + FiOmega0_75 + " *" + f_(Fexx) + " * " + f_(c1) + " * " + f_(w) + " * " +
              f_(L) + " /(1 + 20.25 * " + f_(e) + "^2 /" + f_(L) + "^2)^0.5");
    ReportOut("= " + f_(strength) + " " + ForceUnit);
    return strength;
}
