#include "design/moment/flange_forces.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <string>

namespace {

/// What one side of the joint reads and writes: its beam, moment records and
/// result globals. Right and left differ only in these.
struct FlangeForceSide {
    const char* name; ///< "Right" or "Left"
    MemberData& beam;
    const EndPlateData& endPlate;
    const FlangeTeeData& topTee;
    const FlangeTeeData& botTee;
    const FlangeAngleData& angle;
    const BoltData& angleBeamBolts;
    const PlateData& topPlate;
    const PlateData& botPlate;
    const float& hingeModulus;
    const float& hingeDistance;
    float& puf;
    float& dm;
    float& ry;
    float& extension;
};

FlangeForceSide RightSide() {
    return {"Right",
            RBeam,
            REndPlate,
            RTopTee,
            RBotTee,
            RFlangeAngle,
            RFlangeAngleBeamBolts,
            RTopPlate,
            RBotPlate,
            RPlasticModulusAtHinge,
            RHingeDistance,
            PufRight,
            dmRight,
            RyRight,
            DoublerExtensionRight};
}

FlangeForceSide LeftSide() {
    return {"Left",
            LBeam,
            LEndPlate,
            LTopTee,
            LBotTee,
            LFlangeAngle,
            LFlangeAngleBeamBolts,
            LTopPlate,
            LBotPlate,
            LPlasticModulusAtHinge,
            LHingeDistance,
            PufLeft,
            dmLeft,
            RyLeft,
            DoublerExtensionLeft};
}

bool Handled(const FlangeForceSide& s) {
    return s.beam.Name != "None" && s.beam.MomentKind != "None" && !s.beam.MomentKind.empty();
}

/// Lever arm and doubler extension of one moment connection kind.
struct KindGeometry {
    float dm = 0;
    float e = 0;
};

KindGeometry GeometryOf(const FlangeForceSide& s) {
    const MemberData& b = s.beam;
    const float k = Column.k_Detailing;
    const std::string& kind = b.MomentKind;
    if (kind == "Direct Welding") return {b.d - b.tf, 2.5f * k};
    if (kind == "End Plate") return {b.d - b.tf, 3 * k + s.endPlate.Thickness};
    if (kind == "Tee") return {b.d + (s.topTee.tw + s.botTee.tw) / 2, 3 * k + s.topTee.tf};
    if (kind == "Angles")
        return {b.d + s.angle.Thickness, 3 * k + (s.angle.OslLeg - s.angleBeamBolts.EdgeLong)};
    if (kind == "Flange Plates")
        return {b.d + (s.topPlate.Thickness + s.botPlate.Thickness) / 2, 2.5f * k};
    return {};
}

/// Anything but "High" is designed as low seismic: an unknown level must not
/// leave the flange forces at 0.
bool HighSeismic() {
    return SeismicLoading == "High";
}

bool HingeFraming() {
    return Framing == "IMF" || Framing == "SMF";
}

float ExpectedYieldRatio(float Fy) {
    const bool us = Units == "US";
    if (Fy < (us ? 40.0f : 275.0f)) return 1.5f;
    if (Fy < (us ? 48.0f : 330.0f)) return 1.3f;
    return 1.1f;
}

/// Lever arm, extension, Ry and flange force of a handled side, stored into
/// its globals; M is the side's moment (small unit).
void ComputeSide(const FlangeForceSide& s, float M) {
    const MemberData& b = s.beam;
    KindGeometry g = GeometryOf(s);
    if (UseExtendedDoublerPlate != -1) g.e = 0;
    float ry = 0, puf = 0;
    if (!HighSeismic()) {
        puf = Quotient(M, g.dm) + b.p / 2;
    } else {
        ry = ExpectedYieldRatio(b.Fy);
        if (Framing == "OMF")
            puf = Quotient(Min(M, 1.1f * ry * b.Fy * b.Zx), g.dm);
        else if (HingeFraming())
            puf = Min(Quotient(M, g.dm),
                      Quotient(1.1f * ry * b.Fy * s.hingeModulus + b.V * s.hingeDistance, g.dm));
    }
    s.dm = g.dm;
    s.extension = g.e;
    s.ry = ry;
    s.puf = puf;
}

void WriteHingeLines(const float& modulus, const float& distance) {
    ReportOut("Plastic Section Modulus at Plastic Hinge = " + f_(modulus) + " " +
              SectionModulusUnit);
    ReportOut("Plastic Hinge Distance to Column Face = " + f_(distance) + " " + LengthUnit);
    ReportOut("");
}

void ReportSide(const FlangeForceSide& s, float M, bool hingeLines) {
    if (!Handled(s)) return;
    const std::string label = std::string("Puf") + s.name;
    ReportOut(std::string("2") + s.name + " Side Beam Flange Forces:");
    ReportOut("");
    if (hingeLines) WriteHingeLines(s.hingeModulus, s.hingeDistance);
    ComputeSide(s, M);
    const MemberData& b = s.beam;
    if (!HighSeismic()) {
        ReportOut("");
        ReportOut(label + " = Mu / dm + Pu / 2");
        ReportOut("= " + f_(M) + "/" + f_(s.dm) + " + " + f_(b.p) + "/2");
    } else if (Framing == "OMF") {
        ReportOut(label + " = Min(Mu; 1.1*Ry*Fy*Z)/dm");
        ReportOut("= Min(" + f_(M) + "; 1.1 * " + f_(s.ry) + " * " + f_(b.Fy) + " * " + f_(b.Zx) +
                  ") / " + f_(s.dm));
    } else if (HingeFraming()) {
        ReportOut(label + " = Min(Mu/dm; (1.1*Ry*Fy*Z + Vus*a)/dm)");
        ReportOut("= Min(" + f_(M) + "/" + f_(s.dm) + "; (1.1*" + f_(s.ry) + "*" + f_(b.Fy) + "*" +
                  f_(s.hingeModulus) + " + " + f_(b.V) + "*" + f_(s.hingeDistance) + ")/" +
                  f_(s.dm));
    }
    if (s.dm <= 0) ReportOut("Lever arm dm is 0: the beam's depth is missing (NG)");
    ReportOut("= " + f_(s.puf) + " " + ForceUnit);
}

} // namespace

void FlangeForces(int16_t& flag) {
    // Every result of the call starts from 0; the extensions keep theirs.
    PufLeft = PufRight = RyLeft = RyRight = dmLeft = dmRight = 0;

    // A full batch run takes the combination that governs the panel zone,
    // and names it; a row that names none says nothing.
    float Mr = RBeam.M, Ml = LBeam.M;
    if (BatchMode != 0 && flag != 0 && ShortBatch == 0) {
        const LoadCombinationRow& governing = LoadCombinations[0];
        Mr = governing.RightMoment;
        Ml = governing.LeftMoment;
        const std::string& name =
            governing.RightLabel.empty() ? governing.LeftLabel : governing.RightLabel;
        if (!name.empty()) {
            ReportOut("Column Panel Zone Shear Controlled by");
            ReportOut("Load Combination " + name);
        }
    }

    // Right side, then left side.
    const FlangeForceSide right = RightSide(), left = LeftSide();
    if (Handled(right)) ComputeSide(right, Mr);
    if (Handled(left)) ComputeSide(left, Ml);

    // Silent run ends here.
    if (ReportOn == 0) return;

    // Heading by joint and run.
    std::string entry = "Column Stiffeners";
    if (ConnectionTypeCode == kBeamToHssColumn)
        entry = "HSS Column Panel Zone";
    else if (flag != 0)
        entry = "Column Web Shear Reinforcement";
    BeginReportHeading(entry);
    ReportOut("2" + entry);

    // Framing and the inelastic panel zone note.
    ReportOut("");
    ReportOut("Framing System: " + Framing);
    if (InelasticPanelZone != 0) {
        ReportOut("(User specified that inelastic deformation of the");
        ReportOut("column panel zone was considered in the analysis");
        ReportOut("of the frame stability.)");
    }

    // The reduced sections of an AISC 358 reduced beam section design.
    const bool rbs = PQ358RBS != 0 && HingeFraming();
    if (rbs) {
        if (RBeam.Name != "None") {
            ReportOut("Right Side Beam:");
            ReportOut("Reduced Plastic Section Modulus = " + f_(RPlasticModulusAtHinge) + " " +
                      SectionModulusUnit);
            ReportOut("Plastic Hinge Distance to Column Face = " + f_(RHingeDistance) + " " +
                      LengthUnit);
        }
        if (LBeam.Name != "None") {
            ReportOut("Left Side Beam:");
            ReportOut("Reduced Plastic Section Modulus = " + f_(LPlasticModulusAtHinge) + " " +
                      SectionModulusUnit);
            ReportOut("Plastic Hinge Distance to Column Face = " + f_(LHingeDistance) + " " +
                      LengthUnit);
        }
    }

    // The column's forces.
    ReportOut("");
    ReportOut("Column Axial Force, Pu = " + f_(Column.p) + " " + ForceUnit);
    if (Column.p > 0.85f * Column.A * Column.Fy)
        ReportOut("(Column axial force is excessive!! (NG))");
    ReportOut("Column Shear Force, Vus = " + f_(Column.V) + " " + ForceUnit);
    ReportOut("");

    // Each side's force again with its lines; the left side writes
    // its hinge lines for any hinge framing.
    ReportSide(right, Mr, rbs);
    ReportSide(left, Ml, HingeFraming());
}

void MomentKindGeometry(bool right, float& dm, float& extension) {
    const KindGeometry g = GeometryOf(right ? RightSide() : LeftSide());
    dm = g.dm;
    extension = g.e;
}
