#include "design/report_header.h"

#include "design/design_stage.h"
#include "design/seismic/rbs.h"
#include "design/splice/column_splice.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <string>

namespace {

/// The publisher of the FEMA-350 guidelines and their errata.
constexpr const char* kFemaAddress = "https://www.fema.gov";

void MemberLine(const std::string& title, const MemberData& m) {
    ReportOut(title + m.Name + " - " + m.Material);
}

/// A beam's title line and, when asked, its three load lines; a beam
/// without a section has none.
void BeamLines(const std::string& title, const MemberData& beam, bool loads) {
    if (beam.Name.empty() || beam.Name == "None") return;
    MemberLine(title, beam);
    if (!loads) return;
    ReportOut("Moment: " + f_(beam.M / MomentUnitFactor) + " " + MomentUnitLarge);
    ReportOut("Shear: " + LoadForceText(beam.V));
    ReportOut("Axial Force: " + LoadForceText(beam.p));
    // An XML result file run again holds no loads: these are the run's own.
    if (XmlInput != 0 && BatchMode != 0)
        ReportOut("(Loads assumed: the XML input file carries none.)");
}

void HssColumnHeader() {
    ReportOut("2Beam Connection to HSS Column");
    MemberLine("Column: ", Column);
    std::string line = "Axial Force: " + LoadForceText(Column.p);
    if (Column.p > 0) line += " Compression";
    if (Column.p < 0) line += " Tension";
    ReportOut(line);
}

void BeamsHeader(const std::string& title, const std::string& supportTitle,
                 const MemberData& support) {
    ReportOut(title);
    MemberLine(supportTitle, support);
    BeamLines("Left Side Beam: ", LBeam, true);
    BeamLines("Right Side Beam: ", RBeam, true);
}

void FemaReference() {
    AddReportHeading("Reference");
    for (const char* line :
         {"1Reference:", "Recommended Seismic Design Criteria For",
          "New Steel Moment-Frame Buildings", "FEMA 350, July 2000",
          "Federal Emergency Management Agency.", "",
          "The above reference includes the design procedure,",
          "equations, and notations used in the calculations below.",
          "The user is advised to review this calculation report in",
          "view of the information provided in the above reference,",
          "where additional detailing and quality assurance", "requirements are also available.",
          "See, also, -- Errata FEMA 350, April 22, 2003 --"})
        ReportOut(line);
    ReportOut(std::string("which is available for download at ") + kFemaAddress);
    for (const char* line : {"", "These seismic connections have been prequalified only",
                             "for applications using rolled structural steel shapes,",
                             "with certain size and material limitations, and conforming",
                             "to ASTM A6/A6M-04a Standard Specification.", ""})
        ReportOut(line);
}

/// Yield moment Mn of a column: the plastic moment, at most 1.5 times the
/// yield moment.
float ColumnYieldMoment(const MemberData& c) {
    return Min(c.Fy * c.Zx, 1.5f * c.Fy * c.Sx);
}

void ColumnSpliceHeader() {
    AddReportHeading("Column Splice");
    if (ColSplice.SpliceType == "Directly Welded")
        ReportOut("2Directly Welded Column Splice");
    else
        ReportOut("2Column Splice with " + ColSplice.SpliceType);
    ReportSpliceKindReason();
    ReportOut("");
    MemberLine("Top Column: ", TColumn);
    MemberLine("Bottom Column: ", BColumn);
    ReportOut("");
    ReportOut("Axial Force (Compression), C = " + LoadForceText(Column.p));
    ReportOut("Axial Force (Tension), T = " + LoadForceText(ColSplice.Tension));
    ReportOut("Moment (Strong Axis), Ms = " + f_(Column.M / MomentUnitFactor) + MomentUnitLarge);
    ReportOut("Shear Force (Strong Axis), Vs = " + LoadForceText(Column.V));
    ReportOut("Minimum Compr. Axial Force, Cmin = " + LoadForceText(ColSplice.Cmin));
    // The least compression takes a third of itself off the shear, never
    // more than the shear: the line shows what the web splice is designed for.
    ColSplice.DesignShear =
        ColSplice.WebShearIsVs ? Column.V : max(Column.V - 0.33f * ColSplice.Cmin, 0.0f);
    ReportOut("Shear Force for Design, Vs = " + LoadForceText(ColSplice.DesignShear));
    ReportOut("");
    if (ColSplice.UseSeismic) {
        ReportOut("3Forces per Seismic Provisions:");
        const auto flangeYieldForce = [](const MemberData& c) {
            return c.BF * c.tf * c.Fy * static_cast<float>(ExpYieldStr(c.Fy));
        };
        ReportOut("Ry*Fy*Af / 2 = " +
                  LoadForceText(0.5f * Min(flangeYieldForce(BColumn), flangeYieldForce(TColumn))));
        if (ColSplice.SMFraming) {
            const float force = Min(Quotient(ColumnYieldMoment(TColumn), TColumn.d - TColumn.tf),
                                    Quotient(ColumnYieldMoment(BColumn), BColumn.d - BColumn.tf));
            ReportOut("Flange Force to Develop Mn of Smaller Column = " + LoadForceText(force));
        }
    }
    if (ColSplice.UseSeismic && ColSplice.SMFraming) {
        ColSplice.DesignShear = ColSplice.VReq;
        ReportOut("Req. Shear Str. Based on Col. End Expected Yield Mom. = " +
                  LoadForceText(ColSplice.DesignShear));
    }
    ReportOut("");
    ReportOut("All Attachments Are " + ColSplice.Material);
}

} // namespace

void WriteReportHeader() {
    if (SeismicMode && RGreaterThan3 && PQ358RBS) {
        ConnectionTypeCode = kBeamToColumnFlange;
        EnterRoutine("RBS_Design_358");
        RBS_Design_358();
        EnterRoutine("design");
    }
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
        HssColumnHeader();
        break;
    case kBeamToColumnFlange:
        BeamsHeader("2Beam Connection to Column Flange", "Column: ", Column);
        break;
    case kBeamToColumnWeb:
        BeamsHeader("2Beam Connection to Column Web", "Column: ", Column);
        break;
    case kColumnSplice:
        ColumnSpliceHeader();
        break;
    case kBeamToGirder:
        BeamsHeader("2Beam Connection to Girder", "Girder: ", Girder);
        break;
    case kBeamSplice:
        ReportOut("2Beam Splice Connection");
        BeamLines("Left Side Beam: ", LBeam, false);
        BeamLines("Right Side Beam: ", RBeam, true);
        break;
    case kFema350:
        FemaReference();
        break;
    default:
        break;
    }
    ReportOut("");
    ReportOut("********** All Welds Are " + ElectrodeName + " **********");
    ReportOut("");
}
