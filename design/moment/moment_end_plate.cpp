// The extended moment end plate: the routine's frame, the sizing on a
// column flange (bolt search, plate by the four- or eight-bolt method,
// welds) and the quantities its report shares.
#include "design/moment/moment_end_plate.h"

#include "design/moment/moment_end_plate_parts.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/bolt_tension.h"
#include "kernel/edges_spacing.h"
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

EndPlateGrade EndPlateGradeOf() {
    const bool us = Units != "Metric";
    EndPlateGrade g;
    const std::string& grade = EndPlateBolts.Grade;
    if (grade == "A490") {
        g.a = BoltFntShearA490;
        g.Fnt = BoltFntA490;
        g.Fbu = us ? 115.0f : 780.0f;
        g.Fbt = us ? 54.0f : 390.0f;
        return g;
    }
    g.Fbu = us ? 93.0f : 620.0f;
    g.Fbt = us ? 44.0f : 310.0f;
    if (grade == "A325") {
        g.a = BoltFntShearA325;
        g.Fnt = BoltFntA325;
        return g;
    }
    // The grade table holds N/mm^2.
    g.astm = false;
    const float fu = us ? ChosenBoltGradeFu() / 6.894757f : ChosenBoltGradeFu();
    g.a = 1.25f * fu;
    g.Fnt = 0.75f * fu;
    const float scale = fu / (us ? 120.0f : 830.0f);
    g.Fbu *= scale;
    g.Fbt *= scale;
    return g;
}

float EndPlateFlangeForce() {
    return Quotient(std::fabs(Beam.M), Beam.d - Beam.tf) + std::fabs(Beam.p) / 2;
}

bool EndPlateBoltChecks::Passes(float Ff) const {
    return Meets(Tcap, Ff) && Meets(Vcap, std::fabs(Beam.V));
}

EndPlateBoltChecks CheckEndPlateBolts(int n, int Z, float C0, float Ff, bool designRule) {
    EndPlateBoltChecks c;
    const BoltData& bolts = EndPlateBolts;
    const float V = std::fabs(Beam.V);
    const float phiRn = bolts.BoltStrength;
    c.Ntotal = Z + 2 * n;
    c.Ab = 0.785398f * bolts.Diameter * bolts.Diameter;
    c.Vt = Quotient(n * V, static_cast<float>(c.Ntotal));
    if (bolts.ConnectionType == "SC") {
        const EndPlateGrade g = EndPlateGradeOf();
        c.Fnt = g.Fnt;
        c.rt = FiOmega0_75N * g.Fnt * c.Ab;
        c.Tcap = C0 * n * c.rt;
        c.Vcap = phiRn * c.Ntotal;
        return c;
    }
    c.rt = BoltsForTension(bolts, Ff, c.Vt, static_cast<float>(n));
    c.Tcap = C0 * n * c.rt;
    const EndPlateGrade g = EndPlateGradeOf();
    const float kA = Spec == "ASD" ? 1.5f : 1.0f;
    c.a = g.a;
    c.Fnt = g.Fnt;
    c.b = kA * (bolts.ConnectionType == "N " ? 2.5f : 2.0f);
    const float nAb = n * c.Ab;
    if (designRule) {
        const float reduced = Min(c.a - c.b * Quotient(c.Vt, nAb), c.Fnt);
        c.carriesShear = Meets(nAb * FiOmega0_75N * reduced, Ff);
    } else {
        c.carriesShear = Meets(c.Tcap, Ff);
    }
    if (c.carriesShear) {
        c.Fv = Min(Quotient(c.a - Min(c.Fnt, Quotient(Ff, nAb)), c.b),
                   Quotient(phiRn, FiOmega0_75N * c.Ab));
        c.Rt = FiOmega0_75N * nAb * c.Fv;
    }
    c.Vcap = c.Rt + phiRn * (c.Ntotal - n);
    return c;
}

float EndPlateEffectiveWidth() {
    const float wide = Beam.BF + BirInchN;
    return EndPlate.Width > wide ? wide : EndPlate.Width;
}

FourBoltPlate FourBoltPlateOf(float Ff, float bp) {
    FourBoltPlate p;
    const EndPlateData& E = EndPlate;
    const float db = EndPlateBolts.Diameter;
    const EndPlateGrade g = EndPlateGradeOf();
    p.Af = Beam.tf * Beam.BF;
    p.Aw = (Beam.d - 2 * Beam.tf) * Beam.tw;
    p.Favg = (Beam.Fy + E.Fy) / 2;
    p.Fb = FiOmega0_75N * E.Fy;
    p.Fbu = g.Fbu;
    p.Fbt = g.Fbt;
    p.Ca = 1.2f * 1.29f * std::pow(max(Quotient(p.Favg, p.Fbu), 0.0f), 0.4f) *
           std::sqrt(max(Quotient(p.Fbt, p.Fb), 0.0f));
    p.wt = EndPlateWeldType == "FP" ? E.FlangeWeld : E.FlangeWeld * 0.707f;
    p.Pe = E.pf - db / 4 - p.wt;
    // A bolt that does not lie beyond the weld leaves no lever arm: the
    // method has nothing to say and the plate gets no bending thickness.
    if (p.Pe > 0 && db > 0 && bp > 0 && p.Aw > 0) {
        p.alpha = p.Ca * std::sqrt(Beam.BF / bp) * std::pow(p.Pe / db, 0.25f) *
                  std::pow(p.Af / p.Aw, 1.0f / 3.0f);
        p.Me = p.alpha * Ff * p.Pe / 4;
        p.tb = std::sqrt(max(Quotient(4 * p.Me, FiOmega0_9N * bp * E.Fy), 0.0f));
    }
    return p;
}

EightBoltPlate EightBoltPlateOf(float Ff, float bp, int sets) {
    EightBoltPlate p;
    const EndPlateData& E = EndPlate;
    p.ru = Ff / (6.0f * sets);
    p.Peff = E.pf * std::sqrt(E.g * E.g + E.pf * E.pf) / (4.17f * BirInchN);
    p.Meu = sets * p.Peff * p.ru;
    p.tb = std::sqrt(max(Quotient(4 * p.Meu, FiOmega0_9N * bp * E.Fy), 0.0f));
    return p;
}

float EndPlateShearThickness(float Ff, float bp) {
    return Quotient(Ff, 2 * FiOmega1N * 0.6f * bp * EndPlate.Fy);
}

float EndPlateWebWeldLength(int n) {
    const EndPlateData& E = EndPlate;
    const float db = EndPlateBolts.Diameter;
    return Min(Beam.d / 2 - Beam.tf,
               Beam.d - 2 * Beam.tf - E.pf - 2 * db - ((n - 4) / 4.0f) * E.sv);
}

float EndPlateWebTensionWeld() {
    return Quotient(FiOmega0_9N * Beam.Fy * Beam.tw, 2 * FiOmega0_75N * 0.4242f * Fexx);
}

namespace {

/// Required fillet of the beam flange to the plate.
float FlangeFillet(float Ff) {
    return Quotient(Ff, FiOmega0_75N * 0.4242f * Fexx * (2 * (Beam.BF + Beam.tf) - Beam.tw));
}

/// One hole dimension of the old bolt mapped to the same kind of hole of
/// the new bolt (standard, or the slot's length or width).
float SameHole(float hole, const BoltData& before, const BoltData& after) {
    if (hole == before.HoleLength) return after.HoleLength;
    if (hole == before.HoleWidth) return after.HoleWidth;
    return after.StdHole;
}

/// The bolt text with its diameter part (up to the first blank) written for
/// the new diameter in the form the bolt box gives it (7/8"<mark>, 22<mark>),
/// keeping the mark after the size and everything from the blank on.
std::string WithDiameter(const std::string& text, float d) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return text;
    const std::size_t inch = text.find('"');
    const std::size_t sign = text.find("\xC3\x98");
    std::size_t mark = blank;
    if (inch < blank)
        mark = inch + 1;
    else if (sign < blank)
        mark = sign;
    return ftin_(d) + text.substr(mark);
}

/// Gives the bolt group a new diameter with everything that follows from
/// it: strength per bolt and pretension, holes in the plate and in the
/// support, minimum edges and the bolt text.
void ChangeBoltDiameter(float d) {
    BoltData& bolts = EndPlateBolts;
    if (d == bolts.Diameter) return;
    const BoltData before = bolts;
    const BoltData keep = CurrentBolt;
    CurrentBolt = bolts;
    CurrentBolt.Diameter = d;
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(d);
    BoltHoleSize();
    CurrentBolt.ShearedEdgeMin = MinShearedEdge(d);
    bolts = CurrentBolt;
    CurrentBolt = keep;
    EndPlate.HoleVertical = SameHole(EndPlate.HoleVertical, before, bolts);
    EndPlate.HoleHorizontal = SameHole(EndPlate.HoleHorizontal, before, bolts);
    SupportHoles.HoleVert = SameHole(SupportHoles.HoleVert, before, bolts);
    SupportHoles.HoleHoriz = SameHole(SupportHoles.HoleHoriz, before, bolts);
    // The design driver does not copy the support holes back to the side.
    (SideName == "Left" ? LMomentSupportHoles : RMomentSupportHoles) = SupportHoles;
    EndPlate.BoltText = WithDiameter(EndPlate.BoltText, d);
}

int ShearBoltLimit(float depthLeft) {
    const float sv = EndPlate.sv;
    if (!(sv > 0)) return 0;
    const float rows = std::floor(depthLeft / sv) - 1;
    // A depth that holds no rows, or a pitch far too small for a real
    // beam, cannot give more bolts than a short int counts.
    return static_cast<int>(2 * Min(max(rows, 0.0f), 8000.0f));
}

/// The bolt search: four, then (A325 only) eight, then two sets of eight
/// tension bolts, each with 0, 2, 4 ... shear bolts. A search in which
/// nothing passes ends with the last trial of the sixteen-bolt pass, whose
/// report lines show the failing checks.
void SearchBolts(float Ff, bool eightAllowed) {
    EndPlateData& E = EndPlate;
    const float d = Beam.d, tf = Beam.tf;
    EndPlateBoltSets = 1;
    int n = 4;
    float C0 = 1;
    int Zmax = ShearBoltLimit(d - 2 * (tf + E.pf));
    for (int pass = 1; pass <= 3; ++pass) {
        int Z = 0;
        for (;; Z += 2) {
            if (CheckEndPlateBolts(n, Z, C0, Ff, true).Passes(Ff)) break;
            if (Z + 2 > Zmax) break;
        }
        E.ShearBolts = static_cast<int16_t>(Z);
        E.TensionBolts = static_cast<int16_t>(n);
        if (CheckEndPlateBolts(n, Z, C0, Ff, true).Passes(Ff) || n == 16) return;
        if (n == 4 && eightAllowed) {
            float db = EndPlateBolts.Diameter;
            db = max(db, FractionofinchN(12));
            db = Min(db, Units == "Metric" ? 38.0f : 1.5f);
            ChangeBoltDiameter(db);
            n = 8;
        } else {
            EndPlateBoltSets = 2;
            n = 16;
        }
        C0 = 0.75f;
        Zmax = ShearBoltLimit(d - 2 * (tf + E.pf + E.sv));
    }
}

void FourBoltMethod(float Ff, float bp) {
    EndPlateData& E = EndPlate;
    const FourBoltPlate p = FourBoltPlateOf(Ff, bp);
    E.Thickness = ConvertInteger(max(p.tb, EndPlateShearThickness(Ff, bp)), 16);
    E.Length = Beam.d + 2 * (E.pf + EndPlateBolts.EdgeLong);
    E.WebWeldNearFlangeLength = ConvertInteger(2 * EndPlateBolts.Diameter + E.pf, 8);
}

void EightBoltMethod(float Ff, float bp) {
    EndPlateData& E = EndPlate;
    const float db = EndPlateBolts.Diameter;
    E.pf = Min(E.pf, TwoAndHalfInchN);
    E.sv = Min(E.sv, 3 * db);
    const EightBoltPlate p = EightBoltPlateOf(Ff, bp, EndPlateBoltSets);
    E.Thickness = ConvertInteger(max(p.tb, EndPlateShearThickness(Ff, bp)), 16);
    E.Length = Beam.d + 2 * (E.pf + E.sv + EndPlateBolts.EdgeLong);
    E.StiffenerLength = E.pf + E.sv + EndPlateBolts.EdgeLong - ceyrekinchn;
    E.StiffenerWeld = 0;
    E.WebWeldNearFlangeLength = ConvertInteger(2 * db + E.pf + E.sv / 2, 8);
    if (EndPlateBolts.Grade != "A325")
        DesignMessage("4 tension bolts are not adequate, and only A325 Bolts are allowed with 8 "
                      "tension bolt design.");
}

void SizeWelds() {
    EndPlateData& E = EndPlate;
    const float t = E.Thickness;
    if (EndPlateWeldType == "F") E.FlangeWeld = max(E.FlangeWeld, MinimumWeld(t, Beam.tf));
    const float wminWeb = MinimumWeld(Beam.tw, t);
    E.WebWeldNearFlange = ConvertInteger(max(EndPlateWebTensionWeld(), wminWeb), 16);
    // No length of web weld left (a shallow beam with many bolt rows): the
    // minimum stays and the report fails the check.
    const float L = EndPlateWebWeldLength(E.TensionBolts);
    const float wv =
        L > 0 ? Quotient(std::fabs(Beam.V), 2 * L * FiOmega0_75N * 0.4242f * Fexx) : 0.0f;
    E.WebWeld = ConvertInteger(max(wv, MinimumWeld(t, Beam.tw)), 16);
}

void SizeOnColumnFlange(float Ff) {
    EndPlateData& E = EndPlate;
    const BoltData& bolts = EndPlateBolts;
    if (E.g == 0) E.g = Column.Gage;
    E.Width = ConvertInteger(max(Beam.BF + BirInchN, E.g + 2 * bolts.EdgeTrans), 16);
    const float bp = EndPlateEffectiveWidth();
    E.FlangeWeld = ConvertInteger(FlangeFillet(Ff), 16);
    if (E.FlangeWeld > YarimInchN || EndPlateWeldType == "FP") {
        EndPlateWeldType = "FP";
        E.FlangeWeld = Min(FractionofinchN(6), Beam.tf / 4);
    }
    E.pf = max(E.pf, bolts.Diameter + YarimInchN);
    const bool eightAllowed = Beam.d >= 2 * (Beam.tf + E.pf + E.sv) + E.sv && bolts.Grade == "A325";
    SearchBolts(Ff, eightAllowed);
    if (E.TensionBolts / EndPlateBoltSets < 5)
        FourBoltMethod(Ff, bp);
    else
        EightBoltMethod(Ff, bp);
    SizeWelds();
    Beam.EndOffset = E.Thickness;
}

} // namespace

void DesignMomentEndPlate() {
    if (FemaMode && !ReportOn) return;
    EndPlateData& E = EndPlate;
    bool failedHss = false;
    bool warned = false;
    int16_t report = 0;
    {
        const SilentReport silent;
        report = silent.Saved();
        // A zero pitch is the standard spacing, as the page stores it.
        if (E.sv == 0) E.sv = StdSpacing;
        if (DesignMode == "Design" && !FemaMode) {
            BoltData& bolts = EndPlateBolts;
            const float emin = ShearedEdge(bolts.Diameter);
            bolts.EdgeLong = max(bolts.EdgeLong, emin);
            bolts.EdgeTrans = max(bolts.EdgeTrans, emin);
            const float Ff = EndPlateFlangeForce();
            if (ConnectionTypeCode == kBeamToColumnFlange)
                SizeOnColumnFlange(Ff);
            else if (ConnectionTypeCode == kBeamToHssColumn)
                failedHss = !SizeEndPlateOnHss(Ff, warned);
        }
        const float ev = EndPlateBolts.EdgeLong;
        // A FEMA-350 plate keeps the length its own design gave it, rounded
        // up to the quarter inch and the height its stiffeners were sized
        // from: written here again unrounded, the joint drew one plate
        // length before its report and another after it.
        if (ConnectionTypeCode == kBeamToHssColumn) {
            // The connection plate's length, which the report prints.
            E.Length = Beam.d - Beam.tf + E.sv + 2 * ev;
        } else if (E.TensionBolts < 5) {
            if (!FemaMode) E.Length = Beam.d + 2 * (E.pf + ev);
        } else {
            E.StiffenerThickness = ConvertInteger(Beam.tw, 8);
            if (!FemaMode) E.Length = Beam.d + 2 * (E.pf + E.sv + ev);
        }
    }
    if (report) ReportMomentEndPlate(failedHss, warned);
}
