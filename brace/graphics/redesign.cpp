#include "brace/graphics/redesign.h"

#include "brace/design/design_driver.h"
#include "brace/geometry/brace_end.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/graphics/view_scale.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/messages.h"
#include "brace/model/connection_file.h"
#include "brace/model/new_connection.h"
#include "brace/model/xml_results.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "graphics/dxf_setup_dialog.h"
#include "kernel/number_text.h"
#include "platform/files/file_in_folder.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/surface/surface.h"
#include "records/dxf_setup.h"
#include "records/main_selections.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brace {

namespace {

constexpr int16_t kNoColumnConnection = 4; ///< clip angle Position "No Conn. to Col."
constexpr int16_t kCopyPen = 13;

bool Present(int m) {
    return !member[m].Section.empty();
}
bool Set(int16_t flag) {
    return flag != 0;
}
bool Typed(int16_t flag) {
    return flag == -1;
}

/// A failing step is skipped and the pass goes on with the next one.
template <class F> void Step(F&& body) {
    try {
        body();
    } catch (const std::exception&) {
    }
}

void CleanUpBeamToBeamJoint() {
    if (JointConfiguration != 1) return;
    for (int m = 1; m <= 6; ++m) {
        ClipAngleRecord& clip = ClipAngles[m];
        clip.Position = kNoColumnConnection;
        clip.Length = clip.OslLeg = clip.ShortLeg = clip.LongLeg = 0;
        GussetData[m].ColumnSetback = 0;
        SinglePlates[m].Length = SinglePlates[m].Width = 0;
        ColumnConnectionType[m].clear();
    }
    BeamEndSetback[1] = BeamEndSetback[2] = 0;
}

void ResetUntypedConnectors() {
    for (int m = 1; m <= 6; ++m) {
        if (!Typed(SinglePlateThicknessSpecified[m])) SinglePlates[m].Thickness = QuarterInch;
        if (!Typed(SinglePlateRowsSpecified[m]))
            SinglePlates[m].Length = 0, SinglePlates[m].Rows = 0;
        if (!Typed(SinglePlateLinesSpecified[m]))
            SinglePlates[m].Width = 0, SinglePlates[m].Lines = 0;
        if (!Typed(EndPlateThicknessSpecified[m])) EndPlates[m].Thickness = 0;
        if (!Typed(ConnectionPlateThicknessSpecified[m])) ConnectionPlateThickness[m] = 0;
        if (!Typed(EndPlateRowsSpecified[m])) EndPlates[m].Length = 0, EndPlates[m].Rows = 0;
        EndPlateFlangeRows[m] = 0;
    }
}

/// Clip angles the design chose go back to the new joint's angle: the brace
/// end steps back from the angles' legs before the design of the round
/// chooses them again.
void ResetUntypedClipAngle(int m) {
    if (ColumnConnectionType[m] != "Clip Angles" || Typed(ClipAngleSizeSpecified[m])) return;
    // Angles the user applied in the design editor are checked, not chosen.
    const platform::Variant& edited = DesignEditFlag[m];
    const auto* flag = std::get_if<platform::VariantBoolean>(&edited.value);
    if (flag ? flag->value : ConnectorForceValue(edited) != 0) return;
    ClipAngleRecord& c = ClipAngles[m];
    const int16_t seed = DefaultAngleIndex();
    c.AngleIndex = seed;
    if (seed > 0) {
        const AngleRecord& a = AngleTable[seed];
        c.OslLeg = c.ShortLeg = a.ShortLeg;
        c.LongLeg = a.LongLeg;
        c.Thickness = a.t;
    }
    if (!Typed(ClipRowsSpecified[m])) ConnectionBolts[m].Rows = 0;
}

void ResetUntypedGussets() {
    const float threeEighths = FractionofinchN(6);
    for (int m = 3; m <= 6; ++m) {
        // The outline of the gusset's support connector is the last design's
        // until the design lays it out again; the brace end must not step
        // back from a connector the design before this one chose.
        for (int i = 81; i <= 88; ++i)
            GeomPointX[8 * (m - 1) + i] = GeomPointY[8 * (m - 1) + i] = 0;
        // The brace's welds start again from nothing: a weld the design
        // may only lengthen or thicken would otherwise start from the last
        // design's, and never come back.
        BraceWeldRecord& weld = BraceWelds[m];
        if (!Typed(BraceWeldSizeSpecified[m])) weld.WeldSize = weld.SecondWeldSize = 0;
        if (!Typed(BraceWeldLengthSpecified[m])) weld.WeldLength = weld.ToeWeldLength = 0;
        // So does a splice plate's thickness, which the welds of an HSS
        // brace are sized against before the plate is.
        if (!Typed(SplicePlateThicknessSpecified[m])) WebPlateData[m].Thickness = HalfInch;
        ResetUntypedClipAngle(m);
        GussetRecord& g = GussetData[m];
        if (!Set(ManualGussetSize[m]) && !Set(GussetThicknessSpecified[m])) {
            g.Thickness = threeEighths;
            g.BeamSide = g.ColumnSide = 0;
            if (Set(WeldedToColumn[m]) && !Set(GussetColumnWeldSpecified[m]))
                GussetColumnWeld[m] = FractionofinchN(1);
            // The gusset's distance to its brace edge goes with the setback:
            // the outline reads the one the last design left, and a design
            // is to start from the joint, not from the design before it.
            if (!Typed(BraceSetbackSpecified[m])) BraceSetback[m] = g.WpToGap = 0;
            // The partner on a shared gusset starts from the same seed.
            if (Set(SharedColumnGusset[m]) && (m == 3 || m == 5)) {
                GussetData[m + 1].Thickness = threeEighths;
                GussetData[m + 1].BeamSide = 0;
            }
            if (Set(SharedBeamGusset[m]) && (m == 3 || m == 4)) {
                GussetData[m + 2].Thickness = threeEighths;
                GussetData[m + 2].ColumnSide = 0;
            }
        }
        // Continuous clip angles run along the beam web and the gussets of
        // that side, so those gussets are as thick as the web.
        if (Set(ContinuousClipAngles) && !Set(SharedColumnGusset[m]) && !Set(GussetColumnOnly[m]) &&
            !Set(SharedBeamGusset[m]) && !Set(GussetThicknessSpecified[m])) {
            const float tw = MemberSection[m <= 4 ? 1 : 2].tw;
            GussetData[m].Thickness = tw;
            if (m == 3 || m == 5) GussetData[m + 1].Thickness = tw;
        }
    }
}

/// Continuous clip angles that no size carries are said once a design is
/// done, with where to look; the message stands for the clip angle search's
/// own "no suitable angle" of the same angles. Said after the first pass, it
/// came before the pass that may still find them, and beside that message.
void WarnOfMissingClipAngles() {
    if (!Set(ContinuousClipAngles) || Set(InterfaceRun)) return;
    for (int b = 1; b <= 2; ++b)
        if (ClipAngles[b].AngleIndex < 1 && Present(b)) {
            MessageCode = kNoContinuousClipAngleMessage;
            return;
        }
}

void EqualiseSharedGussets() {
    const auto thicker = [](int a, int b) {
        const float t = std::max(GussetData[a].Thickness, GussetData[b].Thickness);
        GussetData[a].Thickness = GussetData[b].Thickness = t;
    };
    if (Set(SharedColumnGusset[3]) && Set(SharedColumnGusset[4])) thicker(3, 4);
    if (Set(SharedColumnGusset[5]) && Set(SharedColumnGusset[6])) thicker(5, 6);
    if (Set(SharedBeamGusset[3]) && Set(SharedBeamGusset[5])) thicker(3, 5);
    if (Set(SharedBeamGusset[4]) && Set(SharedBeamGusset[6])) thicker(4, 6);
}

void Redesign() {
    DesignedUnder = DesignRules();
    const int16_t report = ReportOn, second = SecondReportFlag;
    ReportOn = SecondReportFlag = 0;
    Step(ResetUntypedConnectors);
    Step(ResetUntypedGussets);
    Step(DesignBraceConnection);
    Step(EqualiseSharedGussets);
    ReportOn = report, SecondReportFlag = second;
    // The first pass ran before the shared gussets were settled: a part it
    // could not find, this pass, the one the report and drawing show, may
    // find, and only what this pass lacks is said.
    if (MessageCode > 0) MessageCode = 0;
    Step(DesignBraceConnection);
    Step(WarnOfMissingClipAngles);
    Step(TrimColumnAndBeamEnds);
    if (JointConfiguration == 2 && !Set(BasePlateLengthSpecified)) Step(SizeBasePlate);
}

void PensForTheTarget() {
    if (OutputDevice == "dxf") {
        MemberPen = DxfItemColour(0);
        AttachmentPen = DxfItemColour(1);
        DimensionPen = CalloutPen = DxfItemColour(2);
        BoltPen = WeldPen = DxfItemColour(3);
    } else if (OutputDevice == "Ekran") {
        MemberPen = MemberColor, AttachmentPen = AttachmentColor;
        DimensionPen = DimensionColor, CalloutPen = CalloutColor;
        BoltPen = BoltColor, WeldPen = WeldColor;
    } else if (OutputDevice == "hardcopy") {
        const int32_t black = GrColor(0);
        MemberPen = AttachmentPen = DimensionPen = CalloutPen = BoltPen = WeldPen = black;
        platform::Printer().SetForeColor(black);
    }
}

bool Shown(int m) {
    switch (m) {
    case 3:
        return ShowUpperRight;
    case 4:
        return ShowLowerRight;
    case 5:
        return ShowUpperLeft;
    default:
        return ShowLowerLeft;
    }
}

void DrawBrace(int m) {
    switch (SectionType[m]) {
    case 0:
        DrawWBrace(m);
        DrawBraceSlope(m);
        break;
    case 1:
        DrawWTBrace(m);
        break;
    case 2:
        DrawAngleBrace(m);
        break;
    case 3:
        DrawDoubleAngleBrace(m);
        break;
    case 4:
        if (Set(HSSSplicePlateOn[m])) {
            DrawHSSSplicePlates(m);
        } else {
            DrawHSSBrace(m);
        }
        break;
    case 5:
    case 6:
        DrawChannelBrace(m);
        break;
    default:
        break;
    }
}

void OriginMark(float half) {
    GrLine(-half, 0, half, 0, MemberPen);
    GrLine(0, -half, 0, half, MemberPen);
}

void DrawBraces() {
    for (int m = 3; m <= 6; ++m)
        if (Shown(m) && Present(m)) {
            Step([m] { DrawBrace(m); });
            // A brace that failed half way owns no texts of the next one.
            SetTextOwner(-1);
        }
}

/// The weld symbols of the joint, in the bolts' pen.
void DrawWeldSymbols() {
    Step([] {
        GrDrawWidth(1);
        GrDrawStyle(platform::kSolid);
        CurrentPen = BoltPen;
    });
    for (const int k : WeldSymbolCalls())
        Step([k] { BraceWeldSymbols(k); });
}

/// Where the braces' detail drawings and the weld symbols, which lie over
/// the call-outs, print their texts (and weld symbols draw their reference
/// lines) in this pass: they are measured without being drawn, and the
/// device is left in the state it had.
std::vector<PrintedText> TextsOfBracesAndWelds() {
    const int16_t style =
        (CurrentOutputTarget() == OutputTarget::Printer ? platform::Printer() : DrawingSurface())
            .DrawStyle();
    const int32_t pen = CurrentPen;
    StartMeasuringTexts();
    DrawBraces();
    DrawWeldSymbols();
    std::vector<PrintedText> boxes = StopMeasuringTexts();
    Step([style, pen] {
        GrDrawStyle(style);
        GrDrawWidth(1);
        CurrentPen = pen;
    });
    return boxes;
}

void DrawElevation() {
    Step(GrScale);
    Step(PensForTheTarget);
    Step([] {
        GrDrawMode(kCopyPen);
        GrDrawWidth(1);
    });
    // The call-outs keep clear of the texts printed before them: the work
    // point and gusset dimensions and the bolt row dimensions, which are
    // laid out from the bolts alone; and of those the braces and the weld
    // symbols print after them, measured first.
    std::vector<PrintedText> later;
    Step([&later] { later = TextsOfBracesAndWelds(); });
    StartRecordingTexts();
    for (const PrintedText& box : later)
        ReserveText(box);
    Step(DrawWorkPoints);
    Step(BoltSpacingDimensions);
    Step(BraceCallOuts);
    Step([] {
        CurrentPen = MemberPen;
        GrDrawWidth(1);
    });
    Step(DrawColumnAndBeams);
    Step(DrawGussetsAndConnectors);
    // The braces' callouts keep clear as the call-outs do.
    DrawBraces();
    StopRecordingTexts();
    DrawWeldSymbols();
    Step(DrawConnectionBolts);
    Step([] { OriginMark(TwoInchN); });
    Step(DrawGussetStiffeners);
    Step([] { OriginMark(2); });
    Step(KBraceNotice);
    if (OutputDevice == "hardcopy") Step(DrawPrintedFrame);
}

} // namespace

void TrimColumnAndBeamEnds() {
    auto& x = GeomPointX;
    auto& y = GeomPointY;
    float left = x[1], right = x[4], bottom = 0, top = 0;
    const auto widen = [&](float* edge, float v, bool lower) {
        *edge = lower ? std::min(*edge, v) : std::max(*edge, v);
    };
    if (Present(1)) widen(&bottom, y[9], true), widen(&top, y[12], false);
    if (Present(2)) widen(&bottom, y[17], true), widen(&top, y[20], false);
    if (Present(3))
        widen(&right, x[26], false), widen(&top, y[29], false), widen(&bottom, y[25], true);
    if (Present(4))
        widen(&right, x[31], false), widen(&top, y[30], false), widen(&bottom, y[34], true);
    if (Present(5))
        widen(&left, x[36], true), widen(&top, y[39], false), widen(&bottom, y[35], true);
    if (Present(6))
        widen(&left, x[41], true), widen(&top, y[40], false), widen(&bottom, y[44], true);
    const float d = MemberSection[0].d;
    const float beams = (MemberSection[1].d + MemberSection[2].d) / 2;
    // A column base stands on its plate: no margin below.
    if (JointConfiguration != 2) bottom -= d;
    top += d;
    left -= beams;
    right += beams;
    if (y[1] < bottom)
        for (int p = 1; p <= 4; ++p)
            y[p] = bottom;
    if (y[5] > top)
        for (int p = 5; p <= 8; ++p)
            y[p] = top;
    if (x[21] < left)
        for (int p = 21; p <= 24; ++p)
            x[p] = left;
    if (x[13] > right)
        for (int p = 13; p <= 16; ++p)
            x[p] = right;
}

void SizeBasePlate() {
    const float e = BasePlate.BasePlateExtension;
    const auto along = [](int m) { return GussetData[m].BeamSide + GussetData[m].ColumnSetback; };
    const SectionRecord& column = MemberSection[0];
    if (member[0].WebOrientation == platform::Variant{std::string("In Plane")}) {
        BasePlate.LengthLeft = column.d / 2 + e + along(5);
        BasePlate.LengthRight = column.d / 2 + e + along(3);
        return;
    }
    // Out of plane: an HSS face is B wide; a W is reached by its web where a
    // gusset stands, else by its flange.
    const bool hss = SectionType[0] == 4;
    const auto side = [&](int m) {
        if (hss) return column.BF / 2 + e + (Present(m) ? along(m) : 0);
        return Present(m) ? column.tw / 2 + e + along(m) : column.BF / 2 + e;
    };
    BasePlate.LengthLeft = side(5);
    BasePlate.LengthRight = side(3);
}

std::vector<int> WeldSymbolCalls() {
    const int16_t jc = JointConfiguration;
    const auto plate = [](int m) { return member[m].Section == "Base Plate"; };
    const auto onColumn = [](int m) { return ClipAngles[m].Position < kNoColumnConnection; };
    const auto scg = [](int m) { return Set(SharedColumnGusset[m]); };
    struct Row {
        int k;
        bool first, second;
    };
    std::vector<Row> rows;
    rows.push_back({0, true, false});
    for (int k = 1; k <= 2; ++k)
        rows.push_back({k, Present(k) && !plate(k) && jc != 1, false});
    rows.push_back(
        {3, jc == 0 && Present(1) && !scg(3), jc == 2 && Present(3) && Set(WeldedToBasePlate[3])});
    rows.push_back({4, jc == 0 && (Present(1) || scg(4)), false});
    rows.push_back(
        {5, jc != 2 && Present(2) && !scg(5), jc == 2 && Present(5) && Set(WeldedToBasePlate[5])});
    rows.push_back({6, jc != 2 && (Present(2) || scg(6)), false});
    for (int k = 7; k <= 10; ++k) {
        const int m = k - 4;
        rows.push_back({k, Present(m) && onColumn(m) && jc != 1 && !scg(m),
                        jc == 2 && ((k == 7 && Present(3)) || (k == 9 && Present(5)))});
    }
    for (int k = 11; k <= 18; ++k) {
        const bool angle = k % 2 == 0 && member[k / 2 - 3].Section.find('L') != std::string::npos;
        rows.push_back({k, k % 2 == 1 || angle, false});
    }
    for (int k = 19; k <= 24; ++k) {
        const int m = k - 18;
        rows.push_back({k, Present(m) && !plate(m) && onColumn(m) && jc != 1 && !scg(m),
                        jc == 2 && ((k == 21 && Present(3)) || (k == 23 && Present(5)))});
    }
    std::vector<int> calls;
    for (const Row& r : rows) {
        if (r.first) calls.push_back(r.k);
        if (r.second) calls.push_back(r.k);
    }
    return calls;
}

void RedesignAndDraw() {
    if (!RedrawFlag) return;
    Step(CleanUpBeamToBeamJoint);
    if (RedesignFlag) {
        for (int m = 1; m <= 6; ++m) {
            if (ColumnConnectionType[m] == "Clip Angles" && Set(ClipAnglesBoltedToGusset[m]) &&
                !Set(ClipRowsSpecified[m]))
                ConnectionBolts[m].Rows = ConnectionBolts[m + 30].Rows = 0;
        }
    }
    platform::SetMousePointer(platform::kHourglassPointer);
    if (RedesignFlag) Redesign();
    DrawElevation();
    RedrawFlag = false;
    platform::SetMousePointer(platform::kDefaultPointer);
    if (Set(InterfaceRun) && Set(ReportOn)) {
        // An id that would leave the batch folder writes nothing.
        if (const std::optional<std::string> path =
                platform::FileInFolder(InterfaceFolder, InterfaceConnectionId, "kbr")) {
            ::CurrentFilePath = *path;
            // A batch block's outputs write the connection file after the
            // report run, from the same joint.
            if (OutputDevice != "Interface") Step(WriteConnectionFile);
            Step(WriteXmlResults);
        }
    }
}

} // namespace brace
