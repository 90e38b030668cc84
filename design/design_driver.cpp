#include "design/design_driver.h"

#include "design/column_side.h"
#include "design/column_splice_binder.h"
#include "design/design_guards.h"
#include "design/design_stage.h"
#include "design/dispatch.h"
#include "design/report_header.h"
#include "design/seismic/seismic_end_plate.h"
#include "design/shear/interface_summary.h"
#include "design/side_copies.h"
#include "design/splice/column_splice.h"
#include "kernel/coped_beam.h"
#include "kernel/design_sides.h"
#include "kernel/drawing_flags.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/report.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "model/fatal_error.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

bool IsRight(Side side) {
    return side == Side::Right;
}

MemberData& SideBeam(Side side) {
    return IsRight(side) ? RBeam : LBeam;
}

const std::string& SideShearType(Side side) {
    return IsRight(side) ? RShearType : LShearType;
}

const std::string& SideMomentType(Side side) {
    return IsRight(side) ? RMomentType : LMomentType;
}

/// The web depth each beam offers its web connection.
void SetBeamWebDepths() {
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToHssColumn || code == kBeamToColumnFlange || code == kBeamToColumnWeb) {
        // A moment tee's design sets the clear depth itself.
        if (RMomentType != "Tee") RBeam.Tclear = RBeam.T;
        if (LMomentType != "Tee") LBeam.Tclear = LBeam.T;
    } else if (code == kBeamSplice && HasSection(RBeam) && HasSection(LBeam)) {
        RBeam.Tclear = RBeam.T;
        LBeam.Tclear = LBeam.T;
        const float shared = Min(RBeam.Tclear, LBeam.Tclear);
        RBeam.Tclear = shared;
        LBeam.Tclear = shared;
    } else if (code == kBeamToGirder) {
        // A beam on a girder gives its web connection the web between its
        // copes, or its fillets where it is not coped, however the joint
        // came to the design: typed, batched or read from its file.
        for (const Side side : {Side::Right, Side::Left}) {
            MemberData& beam = SideBeam(side);
            if (HasSection(beam) && SideMomentType(side) != "Tee")
                beam.Tclear = CopedWebClearHeight(beam);
        }
    }
}

/// The splice page's rules, then the splice design.
void DesignSplice() {
    if (ConnectionTypeCode != kColumnSplice || !HasSection(TColumn) || !HasSection(BColumn)) return;
    EnterRoutine("ColumnSpliceInOut");
    int16_t direction = 0;
    ColumnSpliceInOut(direction);
    direction = 1;
    ColumnSpliceInOut(direction);
    EnterRoutine("DesignColumnSplice");
    DesignColumnSplice();
}

void DesignMomentPart(Side side) {
    const CarrierCopies* copies = MomentCopies(SideBeam(side).MomentKind, ConnectionTypeCode);
    if (!copies) return;
    LoadSide(*copies, side);
    EnterRoutine("DesignBeamtoColumnMoment");
    DesignBeamtoColumnMoment();
    StoreSide(*copies, side);
}

/// The flare-bevel mark that chooses the support weld factor of clip angles
/// and tees: this side's own, so that the symbol last drawn for the other
/// side does not change this side's weld strength.
void SetSideFlare(const std::string& kind, Side side) {
    if (kind == "Clip Angles")
        LastWeldSymbolFlare = IsRight(side) ? RClipAngleFlareWeld : LClipAngleFlareWeld;
    else if (kind == "Tee")
        LastWeldSymbolFlare = WebTee.NearFlareWeld;
    else
        LastWeldSymbolFlare = 0;
}

/// The shear part of a side; in a column joint a single plate also marks
/// the side as designed and hands its bolts to the FEMA-350 records.
void DesignShearPart(Side side, bool columnJoint) {
    const MemberData& beam = SideBeam(side);
    const std::string& kind = beam.ShearKind;
    const bool withMoment = IsMomentCarrier(beam.MomentKind);
    const bool withMomentToWeb =
        ConnectionTypeCode == kBeamToColumnWeb && withMoment && kind == "Single Plate";
    const ShearSetting setting = !columnJoint      ? ShearSetting::GirderOrSplice
                                 : withMomentToWeb ? ShearSetting::ColumnWebWithMoment
                                                   : ShearSetting::ColumnJoint;
    const CarrierCopies* copies = ShearCopies(kind, setting);
    if (!copies) return;
    const bool singlePlate = columnJoint && kind == "Single Plate";
    BoltData& femaWebBolts = IsRight(side) ? RFemaWebBolts : LFemaWebBolts;

    LoadSide(*copies, side);
    if (singlePlate && FemaMode && withMoment)
        FemaWebBolts = IsRight(side) ? RShearPlateBolts : LShearPlateBolts;
    SideName = IsRight(side) ? "Right" : "Left";
    SetSideFlare(kind, side);
    EnterRoutine("DesignBeamtoColumnShear");
    DesignBeamtoColumnShear();
    StoreSide(*copies, side);
    if (!singlePlate) return;
    (IsRight(side) ? RightShearDesigned : LeftShearDesigned) = -1;
    if (FemaMode) {
        femaWebBolts = ShearPlateBolts;
        if (withMoment) FemaWebBolts = ShearPlateBolts;
    }
}

bool FemaTypeDesignsWithoutShear(Side side) {
    const std::string& type = (IsRight(side) ? RFema : LFema).TypeCode;
    // A double split tee carries the right beam's shear; on the left it does not count.
    return type == "BUEP" || type == "BSEP" || (IsRight(side) && type == "DST");
}

/// A beam whose end plate the AISC 358 design sized: that design, written
/// first, is its whole connection, the plate's bolts carrying its shear.
bool Aisc358EndPlateSide(Side side) {
    return SeismicMode && !FemaMode && (PQ358EightES || PQ358FourES || PQ358FourE) &&
           SideMomentType(side) == "End Plate";
}

/// The report lines a beam's moment and shear parts wrote in a run; a side
/// whose whole connection another part designed (the AISC 358 end plate)
/// is owned.
struct PartLines {
    int moment = 0;
    int shear = 0;
    bool owned = false;
};

/// One beam of a column joint.
PartLines DesignColumnJointSide(Side side) {
    PartLines lines;
    MemberData& beam = SideBeam(side);
    const bool active = IsRight(side) ? RightSideActive : LeftSideActive;
    if (FemaMode && !active) return lines;
    if (!HasSection(beam)) return lines;
    if (Aisc358EndPlateSide(side)) {
        lines.owned = true;
        // No ordinary end plate re-sizes the plate and no web connection is
        // added, whatever shear kind the side's record still holds; the
        // column side that follows reads the side's moment kind.
        beam.MomentKind = "End Plate";
        beam.ShearKind.clear();
        (IsRight(side) ? RShearType : LShearType).clear();
        return lines;
    }
    if (SideShearType(side).empty() && !(FemaMode && FemaTypeDesignsWithoutShear(side)))
        return lines;

    SideName = IsRight(side) ? "Right" : "Left";
    (IsRight(side) ? RightSideActive : LeftSideActive) = -1;
    (IsRight(side) ? RightSideToDesign : LeftSideToDesign) = -1;
    beam.MomentKind = SideMomentType(side);
    beam.ShearKind = SideShearType(side);
    SideBeamLabel = IsRight(side) ? "Right Side Beam" : "Left Side Beam";
    (IsRight(side) ? RBeamMomentLine : LBeamMomentLine) = ReportLineCount;
    EndPlateBoltSets = IsRight(side) ? REndPlateBoltSets : LEndPlateBoltSets;

    const int16_t beforeMoment = ReportLineCount;
    DesignMomentPart(side);
    lines.moment = ReportLineCount - beforeMoment;
    (IsRight(side) ? REndPlateBoltSets : LEndPlateBoltSets) = EndPlateBoltSets;
    (IsRight(side) ? RBeamShearLine : LBeamShearLine) = ReportLineCount;
    const int16_t beforeShear = ReportLineCount;
    DesignShearPart(side, true);
    lines.shear = ReportLineCount - beforeShear;

    if (beam.TopCope || beam.BotCope) {
        Beam = beam;
        EnterRoutine("CopedBeam");
        CopedBeam();
        beam = Beam;
    }
    return lines;
}

bool HasShearSide(Side side) {
    return HasSection(SideBeam(side)) && !SideShearType(side).empty();
}

void SetSideKinds(Side side) {
    SideBeam(side).MomentKind = SideMomentType(side);
    SideBeam(side).ShearKind = SideShearType(side);
}

/// The beams of a girder joint or a beam splice; the plates across the
/// joint carry the moment of both.
std::array<PartLines, 2> DesignGirderOrSpliceSides() {
    std::array<PartLines, 2> lines;
    const bool right = HasShearSide(Side::Right);
    const bool left = HasShearSide(Side::Left);
    if (right && left) {
        RightSideToDesign = -1;
        LeftSideToDesign = -1;
        SetSideKinds(Side::Right);
        SetSideKinds(Side::Left);
        Beam.MomentKind = "Flange Plates";
        // The splice plates serve both beams; whether there is a moment to
        // carry is each beam's own, not what the working record kept from
        // the side designed last. A moment goes to them even where a beam has
        // no plates, so that the report says it is not carried.
        const bool rightMoment = RBeam.M != 0;
        const bool leftMoment = LBeam.M != 0;
        if (rightMoment || leftMoment) {
            Beam.M = rightMoment ? RBeam.M : LBeam.M;
            const int16_t before = ReportLineCount;
            EnterRoutine("DesignBeamtoColumnMoment");
            DesignBeamtoColumnMoment();
            lines[0].moment = lines[1].moment = ReportLineCount - before;
        }
    }
    for (Side side : {Side::Right, Side::Left}) {
        if (!(IsRight(side) ? right : left)) continue;
        const bool isRight = IsRight(side);
        if (IsMomentCarrier(SideMomentType(side)) && BatchMode && ReportOn) {
            SideName = isRight ? "Right" : "Left";
            RightSideActive = isRight ? -1 : 0;
            LeftSideActive = isRight ? 0 : -1;
            EnterRoutine("PrintSummaryForInterface");
            PrintSummaryForInterface("Flange Splice_Plates", "Moment");
        }
        (isRight ? RightSideToDesign : LeftSideToDesign) = -1;
        SetSideKinds(side);
        SideBeamLabel = isRight ? "Right Side Beam" : "Left Side Beam";
        SideName = isRight ? "Right" : "Left";
        RightSideActive = isRight ? -1 : 0;
        LeftSideActive = isRight ? 0 : -1;
        (isRight ? RBeamShearLine : LBeamShearLine) = ReportLineCount;
        const int16_t before = ReportLineCount;
        DesignShearPart(side, false);
        lines[isRight ? 0 : 1].shear = ReportLineCount - before;
    }
    return lines;
}

/// A batch block's report says, as a failed check, each part it names that
/// the run designed nothing for: a beam's moment kind under a moment, its
/// shear kind, or, naming none, any connection at all. A listed block is OK
/// only when its report holds what it names.
void ReportUndesignedParts(const std::array<PartLines, 2>& lines) {
    if (!BatchMode || !ReportOn) return;
    bool anyDesigned = false;
    std::vector<std::string> missing;
    for (Side side : {Side::Right, Side::Left}) {
        const PartLines& part = lines[IsRight(side) ? 0 : 1];
        const MemberData& beam = SideBeam(side);
        if (part.owned || part.moment > 0 || part.shear > 0) anyDesigned = true;
        if (!HasSection(beam) || part.owned) continue;
        const std::string label = IsRight(side) ? "Right Side Beam" : "Left Side Beam";
        if (IsMomentCarrier(SideMomentType(side)) && beam.M != 0 && part.moment == 0)
            missing.push_back(label + ": " + SideMomentType(side) +
                              " Moment Connection Not Designed (NG)");
        // A FEMA-350 type designs its web connection with its flanges, and
        // a moment end plate, whose shear kind is "None", carries the shear.
        const std::string& shear = SideShearType(side);
        if (!FemaMode && !shear.empty() && shear != "None" && part.shear == 0)
            missing.push_back(label + ": " + shear + " Shear Connection Not Designed (NG)");
    }
    if (missing.empty() && !anyDesigned) missing.push_back("No Connection Designed (NG)");
    if (missing.empty()) return;
    ReportOut("");
    for (const std::string& line : missing)
        ReportOut(line);
}

/// A result the run made into no number (a division by a strength or a
/// size of almost nothing) is not kept in the records the file saves; the
/// report says that the design failed.
void KeepOnlyNumbers(DesignResultSnapshot& before) {
    if (before.RestoreNonFinite() == 0 || !ReportOn) return;
    ReportOut("");
    ReportOut("Results that are not numbers were not kept (NG)");
}

void RunDesign() {
    EnterRoutine("design");
    DesignResultSnapshot before;
    // The AISC 358 end plate writes its part first.
    if (SeismicMode && ReportOn && (PQ358EightES || PQ358FourES || PQ358FourE)) {
        EnterRoutine("SeismicEndPlate");
        SeismicEndPlate();
        EnterRoutine("design");
    }
    // The report head.
    if (ReportOn) WriteReportHeader();
    // The beams' web depths, and a splice's design.
    SetBeamWebDepths();
    DesignSplice();
    // The beams.
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToHssColumn || code == kBeamToColumnFlange || code == kBeamToColumnWeb ||
        code == kFema350) {
        const PartLines right = DesignColumnJointSide(Side::Right);
        const PartLines left = DesignColumnJointSide(Side::Left);
        ReportUndesignedParts({right, left});
    } else if (code == kColumnSplice) {
        DesignColumnJointSide(Side::Right);
        DesignColumnJointSide(Side::Left);
    } else if (code == kBeamToGirder || code == kBeamSplice) {
        ReportUndesignedParts(DesignGirderOrSpliceSides());
    }
    // The column side.
    DesignColumnSide();
    MatchHssFlangePlates();
    KeepOnlyNumbers(before);
    // The redraw.
    EnterRoutine("Draw");
    Draw();
}

} // namespace

void DesignJoint() {
    try {
        // A section no table holds designs to infinities; it is named
        // instead, and the records stay as they were.
        if (const std::optional<std::string> refusal = UnusableSectionDimension()) {
            if (BatchMode)
                BatchError = -1;
            else
                platform::MsgBox(*refusal, platform::kExclamation, "KestrumWin");
            return;
        }
        RunDesign();
    } catch (...) {
        CloseOnFatalError("Design", "KestrumWin", CurrentRoutine(), std::current_exception());
    }
}

void InstallDesignDriver() {
    DesignHook = DesignJoint;
}
