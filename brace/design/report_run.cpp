#include "brace/design/report_run.h"

#include "brace/design/drawing_hooks.h"
#include "brace/gusset/gusset_thickness.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/section_properties.h"
#include "brace/model/drawing_hooks.h"
#include "brace/model/xml_results.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "kernel/xml_lines.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "records/batch_state.h"
#include "windows/report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

namespace brace {

namespace {

bool On(int16_t flag) {
    return flag != 0;
}

void Line(const std::string& text) {
    PrintReportLine(std::string(text));
}

std::string N(float value) {
    return PlainNumberText(value);
}

std::string L(float value) {
    return PlainNumberText(value) + LengthUnit;
}

std::string F(float value) {
    return PlainNumberText(value) + ForceUnit;
}

/// f_ of a length with its unit.
std::string FL(float value) {
    return f_(value) + LengthUnit;
}

std::string TextOf(const platform::Variant& v) {
    const auto* text = std::get_if<std::string>(&v.value);
    return text ? *text : std::string();
}

std::string MemberName(int m) {
    return AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1));
}

void SeismicBlock() {
    if (!On(SeismicDesign)) {
        Line("1 Non-Seismic Design");
        return;
    }
    Line("1 Seismic Design");
    if (On(RGreaterThan3)) {
        if (On(SCBFSelected)) {
            Line("Framing Type: SCBF");
        } else if (On(OCBFSelected)) {
            Line("Framing Type: OCBF");
        }
        Line("Seismic Resp. Modification Coeff.: R >> 3");
        Line("");
        Line("1See Section 7.2 of Seismic Provisions 2005");
        Line("1for available shear strength of bolts.");
        Line("");
    } else {
        Line("Seismic Resp. Modification Coeff.: R <_ 3");
    }
}

void ColumnBlock() {
    const MemberRecord& c = member[0];
    Line("1Column:");
    Line("  Size: " + c.Section);
    Line("  Material: " + c.Material);
    Line("  Orientation: Web " + TextOf(c.WebOrientation));
    Line("  Axial Force (Tension): " + F(MemberForces[0].Tension));
    Line("  Axial Force (Compression): " + F(MemberForces[0].Compression));
    Line("  Shear Force: " + F(c.ShearForce));
    Line(" ");
}

void BasePlateBlock() {
    Line("1Base Plate:");
    Line("  Length: " + FL(BasePlate.LengthLeft + BasePlate.LengthRight));
    Line("  Thickness: " + FL(BasePlate.Thickness));
    Line("  Material: " + BasePlate.Material);
    Line(" ");
    Line("3Design of the Base Plate and its connection to the");
    Line("3column is beyond the scope of Kestrum Brace.");
}

/// The report line of each member's clip angle length in the basic data, 0
/// for none: the reported design after them may find no angle that fits.
std::array<int32_t, MemberCount>& SummaryClipAngleLine() {
    static std::array<int32_t, MemberCount> lines{};
    return lines;
}

/// The basic data say what the reported design ended at: clip angles it
/// found none for (the fallback angle it checked, or the angle an earlier
/// design left, are no angles of the joint) are named not designed.
void SummariseClipAnglesNotDesigned() {
    for (int m = 0; m < MemberCount; ++m) {
        const int32_t line = SummaryClipAngleLine()[static_cast<std::size_t>(m)];
        if (line == 0 || ClipAngles[m].AngleIndex != -1) continue;
        ReplaceReportLine(line, "  Length: not designed, no clip angle fits");
        ReplaceReportLine(line + 1, "  OSL: not designed, no clip angle fits");
    }
}

/// The support connector of member m; true when a block was written that
/// wants its closing blank line.
bool ConnectorBlock(int m) {
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles") {
        const ClipAngleRecord& a = ClipAngles[m];
        Line("3 Clip Angles:");
        SummaryClipAngleLine()[static_cast<std::size_t>(m)] = ReportLineCount + 1;
        Line("  Length: " + L(a.Length));
        Line("  OSL: " + L(a.OslLeg));
        Line("  Material: " + a.Material);
        Line("  Bolts: " + TextOf(a.ColumnBolts));
        Line("  Bolt Spacing: " + L(a.BoltSpacing));
        Line("  Bolt Edge Distance: " + L(a.EdgeDistance));
        Line(" ");
        return true;
    }
    if (type == "Fabricated Tee") {
        const FabricatedTeeRecord& t = FabricatedTees[m];
        Line("3 Fabricated Tee:");
        Line("  Stem: PL" + N(t.StemThickness) + " X " + N(t.Depth - t.FlangeThickness) + " X " +
             L(t.Length));
        Line("  Flange: PL" + N(t.FlangeThickness) + " X " + N(t.FlangeWidth) + " X " +
             L(t.Length));
        Line("  Material: " + t.Material);
        Line("  Bolts: " + t.Bolts);
        Line("  Bolt Vertical Spacing: " + L(TeeBolts[m].SpacingLong));
        Line("  Bolt Vertical edge Distance: " + L(t.Ev1));
        Line("  Bolt Horizontal Spacing: " + L(TeeBolts[m].SpacingTrans));
        Line("  Bolt Horizontal edge Distance: " + L(t.Eh1));
        Line(" ");
        return true;
    }
    if (type == "Single Plate") {
        const SinglePlateRecord& p = SinglePlates[m];
        Line("3 Single Plate:");
        Line("  Length: " + L(p.Length));
        Line("  Material: " + p.Material);
        Line("  Bolts: " + p.Bolts);
        Line("  Bolt Vertical Spacing: " + L(SinglePlateBolts[m].SpacingLong));
        // The vertical edge distance runs to the plate's horizontal edge.
        Line("  Bolt Vertical Edge Distance: " + L(p.HorizontalEdgeDistance));
        Line("  Bolt Horizontal Spacing: " + L(SinglePlateBolts[m].SpacingTrans));
        Line("  Bolt Horizontal Edge Distance: " + L(p.VerticalEdgeDistance));
        Line(" ");
        return true;
    }
    if (type == "End Plate") {
        const EndPlateRecord& p = EndPlates[m];
        Line("3 End Plate:");
        Line("  Length: " + L(p.Length));
        Line("  Width: " + L(p.Width));
        Line("  Thickness: " + L(p.Thickness));
        Line("  Material: " + p.Material);
        Line("  Bolts: " + p.Bolts);
    }
    return false;
}

void BeamBlock(int b) {
    const MemberRecord& beam = member[b];
    Line("1" + MemberName(b) + ":");
    Line("  Size: " + beam.Section);
    Line("  Material: " + beam.Material);
    Line("  Axial Force (Tension): " + F(MemberForces[b].Tension));
    Line("  Axial Force (Compression): " + F(MemberForces[b].Compression));
    Line("  Shear Force: " + F(beam.ShearForce));
    Line("  Work Point X: " + L(beam.WorkPointX));
    Line("  Work Point Y: " + L(beam.WorkPointY));
    Line(" ");
    ConnectorBlock(b);
}

/// The slenderness of brace m under R > 3 (K = 1).
void SlendernessCheck(int m) {
    float Ix = 0, Iy = 0, Iz = 0, Ip = 0, Iw = 0, rx = 0, ry = 0, rz = 0, rw = 0;
    float least = 0, rxsA = 0, rysA = 0;
    MomentOfInertia(m, Ix, Iy, Iz, Ip, Iw, rx, ry, rz, rw, least, rxsA, rysA);
    const float A = MemberSection[m].A;
    const float r = A > 0 && least > 0 ? std::sqrt(least / A) : 0;
    const float L = MemberForces[m].UnbracedLength * (Units == "Metric" ? 1000.0f : 12.0f);
    // Without a radius the brace proves nothing: an infinite ratio fails.
    const float klr = r > 0 ? L / r : std::numeric_limits<float>::infinity();
    const float Fy = member[m].Fy;
    const bool strict =
        On(SCBFSelected) ||
        (On(OCBFSelected) && (JointConfiguration == 1 || On(TwoBracesOnColumnSide[m])));
    const float limit = strict ? (Fy > 0 ? 4 * std::sqrt(ElasticModulus / Fy) : 0) : 200;
    if (klr <= limit) {
        Line("2KL/r = " + f_(klr) + " <_  4*(E/Fy)^0.5 = " + f_(limit) + " (OK)");
    } else {
        Line("2KL/r = " + f_(klr) + " >  4*(E/Fy)^0.5 = " + f_(limit) + " (NG)");
        if (On(SCBFSelected) && klr <= 200) {
            Line("(See Seismic Provisions 2005, Section 13.2a for exception.)");
            Line("");
        }
    }
    Line("");
}

void BraceBlock(int m) {
    const MemberRecord& brace = member[m];
    Line("1" + MemberName(m) + ":");
    // The angle lists pad their names to a column; the report shows the name.
    Line("  Size: " + TrimText(brace.Section));
    Line("  Length: " + N(MemberForces[m].UnbracedLength) + " " + (Units == "Metric" ? "m" : "Ft"));
    if (On(SeismicDesign) && On(RGreaterThan3)) {
        SlendernessCheck(m);
        Line(SeismicWidthThickness(m) ? "2Brace is Seismically Compact (OK)"
                                      : "2Brace is Not Seismically Compact (NG)");
    }
    Line("");
    Line("  Material: " + brace.Material);
    Line("  Axial Force (Tension): " + F(MemberForces[m].Tension));
    Line("  Axial Force (Compression): " + F(MemberForces[m].Compression));
    Line("  Work Point X: " + L(brace.WorkPointX));
    Line("  Work Point Y: " + L(brace.WorkPointY));
    // Padded to the file's width, never cut: a slope typed as 12/9.5 is kept
    // as 1.2632/1, one character past it.
    std::string slope = brace.Slope;
    if (slope.size() < MemberRecord::SlopeWidth) slope.resize(MemberRecord::SlopeWidth, ' ');
    Line("  Rise/Run: " + slope);
    const GussetRecord& g = GussetData[m];
    Line("  Bolt Edge Distance: " + L(g.BoltEdgeDistance));
    Line(" ");
    if (On(ClawAnglesOn[m])) {
        const ClawAngleRecord& a = ClawAngleData[m];
        Line("3 Claw Angles:");
        Line("  Length: " + L(a.Length));
        Line("  OSL: " + L(a.OslLeg));
        Line("  Material: " + a.Material);
        Line("  Bolts: " + TextOf(a.Bolts));
        Line("  Bolt Spacing: " + L(a.BoltSpacing));
        Line("  Bolt Edge Distance: " + L(a.EdgeDistance));
        Line(" ");
    }
    if (On(WebPlatesOn[m])) {
        const WebPlateRecord& p = WebPlateData[m];
        Line("3 Splice Plates:");
        Line("  Width: " + L(p.Width));
        Line("  Length: " + L(p.Length));
        Line("  Thickness: " + L(p.Thickness));
        Line("  Material: " + p.Material);
        Line("  Bolts: " + TextOf(p.Bolts));
        Line("  Bolt Spacing (Transv.): " + L(p.TransverseSpacing));
        Line("  Bolt Spacing (Long.): " + L(p.LongitudinalSpacing));
        Line("  Bolt Edge Dist.: " + L(p.LongitudinalEdgeDistance));
        Line("  Number of Longitudinal Bolt Lines: " + N(p.Lines));
        Line(" ");
    }
    // The brace's own support: the name the last gusset design left is
    // another brace's, or a previous run's.
    const std::string support = GussetSupportWord(m);
    Line("3 Gusset Plate:");
    Line("  Material: " + g.Material);
    Line("  Column Side Length: " + FL(g.ColumnSide));
    Line(support + "  Side Length: " + FL(g.BeamSide));
    Line("  Brace Side Length: " + FL(g.BraceSide));
    Line("  Column Side Free Edge: x= " + FL(g.ColumnFreeEdgeX) + ", y= " + FL(g.ColumnFreeEdgeY));
    Line(support + " Side Free Edge: x= " + FL(g.BeamFreeEdgeX) + ", y= " + FL(g.BeamFreeEdgeY));
    Line("  Thickness: " + L(g.Thickness));
    Line("  Setback from Column: " + L(g.ColumnSetback));
    Line("  Bolt Edge Distance: " + L(g.BoltEdgeDistance));
    Line("  Gusset-Brace Gap: " + L(g.BraceGap));
    Line(" ");
    if (On(TwoBracesOnColumnSide[m]) || On(GussetColumnOnly[m]) || On(SharedBeamGusset[m])) return;
    if (ConnectorBlock(m)) Line(" ");
}

/// The limit of the web's h / tw under the compression ratio Ca.
float WebLimit(float s, float Ca) {
    if (Ca <= 0.125f) return 3.14f * s * (1 - 1.54f * Ca);
    return std::max(1.12f * s * (2.33f - Ca), 1.49f * s);
}

/// a / b, or infinity where b is no positive number (such a part is never
/// compact).
float Ratio(float a, float b) {
    return b > 0 ? a / b : std::numeric_limits<float>::infinity();
}

struct WidthThicknessCheck {
    std::string label; ///< "" when the family has no check
    float ratio = 0;
    float limit = 0;
    bool compact = false;
};

WidthThicknessCheck CheckOf(int m) {
    const SectionRecord& sec = MemberSection[m];
    const float Fy = member[m].Fy;
    const float s = Fy > 0 ? std::sqrt(ElasticModulus / Fy) : 0;
    const float Py = sec.A * Fy * (SectionType[m] == 6 ? 2.0f : 1.0f);
    const float Ca = PhiY * Py > 0 ? MemberForces[m].Compression / (PhiY * Py) : 0;
    WidthThicknessCheck c;
    const auto decide = [&c](const std::string& label, float ratio, float limit) {
        c.label = label, c.ratio = ratio, c.limit = limit;
        c.compact = ratio <= limit;
    };
    switch (SectionType[m]) {
    case 0:
    case 5:
    case 6: {
        decide("b/tf = ", Ratio(sec.BF / (SectionType[m] == 0 ? 2 : 1), sec.tf), 0.3f * s);
        if (!c.compact) break;
        const float web = Ratio(sec.d - 2 * sec.k_Design, sec.tw), webLimit = WebLimit(s, Ca);
        // A failing web is shown by its own ratio and limit; a passing one
        // leaves the flange line.
        if (!(web <= webLimit)) decide("h/tw = ", web, webLimit);
        break;
    }
    case 1:
        decide("b/tf = ", Ratio(sec.BF / 2, sec.tf), 0.3f * s);
        break;
    case 2:
    case 3:
        decide("b/t = ", Ratio(sec.BF, sec.tf), 0.3f * s);
        break;
    case 4: {
        const float t = sec.tf, d = sec.d, bf = sec.BF;
        const float rectangular = 2 * t * (d + bf);
        const float round = std::numbers::pi_v<float> / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
        const float A = sec.A;
        const bool isRound = !(std::fabs(round - A) > std::fabs(rectangular - A)) || bf <= 0;
        if (isRound) {
            decide("D/t = ", Ratio(d, t), Fy > 0 ? 0.044f * ElasticModulus / Fy : 0);
        } else {
            decide("b/t = ", Ratio(std::max(d - 3 * t, bf - 3 * t), t), 0.64f * s);
        }
        break;
    }
    default:
        break;
    }
    if (!(s > 0)) c.compact = false;
    return c;
}

} // namespace

bool SeismicWidthThickness(int m) {
    const WidthThicknessCheck c = CheckOf(m);
    if (On(ReportOn) && !c.label.empty())
        Line(c.label + f_(c.ratio) + (c.compact ? " <_ Limit = " : " >> Limit = ") + f_(c.limit));
    return c.compact;
}

void BasicDesignData() {
    AddReportHeading("Basic Design Data");
    Line("2BASIC DESIGN DATA");
    Line("");
    SeismicBlock();
    for (int i = 0; i <= 6; ++i) {
        if (member[i].Section.empty()) continue;
        if (i == 0) {
            if (JointConfiguration != 1) ColumnBlock();
        } else if (i == 1) {
            if (JointConfiguration == 1) {
                Line("1Beam:");
                Line("  Size: " + member[1].Section);
                Line("  Material: " + member[1].Material);
            } else if (JointConfiguration == 2) {
                BasePlateBlock();
            } else {
                BeamBlock(1);
            }
            Line(" ");
        } else if (i == 2) {
            if (JointConfiguration == 0) BeamBlock(2);
        } else {
            BraceBlock(i);
        }
    }
}

void CalculationReport() {
    const std::string device = OutputDevice;
    struct Restore {
        std::string device;
        ~Restore() {
            // Reached on the way out of an error: a result file that cannot
            // be closed whole is no file, and the error goes on.
            try {
                platform::Close(kXmlChannel);
            } catch (const platform::FileError&) {
            }
            OutputDevice = device;
            ReportOn = 0;
        }
    } restore{device};
    ReportOn = -1;
    SecondReportFlag = 0;
    if (On(ReportStale)) {
        // The basic data come before the design in the report but tell what
        // the design uses: a joint designed last under other rules (another
        // edition, say) is designed once without a report first, so that its
        // connectors are those the design sections check. A keyword block's
        // replay has just designed its joint: under these rules, it has them.
        const bool designedForTheBatch =
            device == "Interface" && InterfaceXmlInput == 0 && DesignedUnder == DesignRules();
        if (RedesignAndDrawHook && !designedForTheBatch) {
            ReportOn = 0;
            RedesignFlag = true;
            RedrawFlag = true;
            try {
                RedesignAndDrawHook();
                // A joint read from a result file meets its first design
                // with the file's values and none of the state a design
                // leaves behind, and the reported design below starts from
                // what that first design left: one more design from it
                // makes the basic data those of the reported design.
                if (On(InterfaceXmlInput)) {
                    RedesignFlag = true;
                    RedrawFlag = true;
                    RedesignAndDrawHook();
                }
            } catch (...) {
                // The reported design below runs the same design again and
                // meets the same failure, with the report and the result
                // file open to close whole.
            }
            ReportOn = -1;
        }
        OpenReportFile();
        bool xml = false;
        if (On(InterfaceRun)) {
            platform::Close(kXmlChannel);
            // An id or folder that would leave the batch folder gets no file.
            if (const std::optional<std::string> path =
                    platform::FileInFolder(InterfaceFolder, InterfaceConnectionId, "XML")) {
                // The file takes its name only when written whole.
                platform::OpenReplacing(kXmlChannel, *path);
                xml = true;
                WriteXmlResultHeader();
            }
        }
        const std::size_t openBefore = ::XmlOpenElements.size();
        const auto closeXml = [&] {
            if (!xml) return;
            // Elements a design left open are closed, so that the file stays whole.
            XmlCloseOpenElements(openBefore);
            WriteXmlResultClosing();
        };
        try {
            Report().HeadingList.AddItem("Scan for NG's", 0);
            ReportLineCount = 0;
            HeadingCount = 0;
            SummaryClipAngleLine().fill(0);
            BasicDesignData();
            if (NormalViewHook)
                NormalViewHook();
            else
                platform::SetMousePointer(platform::kArrowPointer);
            RedesignFlag = true;
            RedrawFlag = true;
            if (RedesignAndDrawHook) RedesignAndDrawHook();
        } catch (...) {
            closeXml();
            FlushReportFile();
            throw;
        }
        closeXml();
        // The file holds the whole report when the run returns, viewer or not.
        FlushReportFile();
        SummariseClipAnglesNotDesigned();
    }
    platform::Close(kXmlChannel);
    // The report is whole. The viewer reads it on channel 5 and closes the
    // channel when it goes, and the main window's activation under it
    // redesigns the joint: with reporting still on, that redesign would
    // write every line of a report to the closed channel.
    ReportOn = 0;
    // The target as the caller set it: the redraw inside the run puts the
    // screen back, and a batch run must not stop at a viewer.
    if (device != "Interface") Report().Show(platform::kModal);
}

} // namespace brace
