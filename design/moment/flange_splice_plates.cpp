#include "design/moment/flange_splice_plates.h"

#include "design/moment/flange_plate_rules.h"
#include "design/moment/flange_splice_report.h"
#include "design/moment/flange_splice_sizing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

namespace {

/// Inverted on every Design-mode call; the warnings show on the calls that
/// leave it false (the second, fourth, ...).
bool warningToggle = false;

const bool kResetFlangeSpliceGlobalsRegistered =
    platform::RegisterGlobalsReset(&ResetFlangeSpliceGlobals);
const bool kFlangeSplicePlatesSnapshotRegistered = platform::RegisterSnapshotState(warningToggle);

/// The layouts the plates do not handle, on every second call.
void WarnOfUnsupportedLayouts() {
    warningToggle = !warningToggle;
    if (warningToggle) return;
    const std::string message = UnsupportedSpliceLayout();
    if (!message.empty()) DesignMessage(message);
}

/// One beam of the splice: its records into the working ones, its plates
/// sized, the girder details, and back.
void SizeBeam(bool right, float Ff) {
    LoadSpliceSide(right);
    // A beam without depth or flange keeps its plates; the report says why.
    if (!(Beam.d > 0) || !(Beam.BF > 0)) return;
    const bool bolted = SpliceTopPlate.BoltedOrWelded == "Bolted";
    if (bolted)
        SizeBoltedSplicePlates(Ff, right);
    else
        SizeWeldedSplicePlates(Ff);

    // Over a girder the bottom record is the beam's own flange,
    // welded to the girder; a beam not coped takes no plate at that flange.
    if (SpliceOverGirder()) {
        PlateData& bot = SpliceBotPlate;
        bot.Width = Beam.BF;
        bot.Thickness = Beam.tf;
        bot.Fy = Beam.Fy;
        bot.Fu = Beam.Fu;
        const float w =
            ConvertInteger(Quotient(Ff, FiOmega0_75N * 0.4242f * Fexx * Beam.BF * 2), 16);
        bot.SupportWeld = w;
        // 5/16 in. in either unit system (8 mm), as the report's fillet limit.
        if (w <= FractionofinchN(5)) {
            bot.SupportWeldType = "FF";
        } else if (w <= Beam.tf / 2) {
            bot.SupportWeldType = "FP";
            bot.SupportWeld = 0;
        } else {
            bot.SupportWeldType = "FFR";
        }
        if (!Beam.TopCope)
            SpliceTopPlate.Width = SpliceTopPlate.Length = SpliceTopPlate.Thickness = 0;
        if (!Beam.BotCope) bot.Width = bot.Length = bot.Thickness = 0;
    }
    (right ? RSpliceTopPlate : LSpliceTopPlate) = SpliceTopPlate;
    (right ? RSpliceTopBolts : LSpliceTopBolts) = SpliceTopBolts;
    (right ? RSpliceBotPlate : LSpliceBotPlate) = SpliceBotPlate;
    (right ? RSpliceBotBolts : LSpliceBotBolts) = SpliceBotBolts;
    (right ? RBeam : LBeam) = Beam;
    if (!SpliceOverGirder() && bolted) {
        (right ? RSpliceBotPlate : LSpliceBotPlate) = SpliceTopPlate;
        (right ? RSpliceBotBolts : LSpliceBotBolts) = SpliceTopBolts;
        SpliceBotBolts = SpliceTopBolts;
    }
}

/// Both sides take the thicker and wider plate at each flange.
void MatchSides() {
    const auto match = [](PlateData& working, PlateData& right, PlateData& left) {
        const float t = max(right.Thickness, left.Thickness);
        const float b = max(right.Width, left.Width);
        for (PlateData* p : {&working, &right, &left}) {
            p->Thickness = t;
            p->Width = b;
        }
    };
    match(SpliceTopPlate, RSpliceTopPlate, LSpliceTopPlate);
    match(SpliceBotPlate, RSpliceBotPlate, LSpliceBotPlate);
}

/// The part that joins bottom flanges at different levels, and
/// its fillet. A weld that cannot be sized (no length to spread the force
/// over, no force, no electrode) keeps its last size.
void MatchBottomFlangeLevels(float Ff, float tlim) {
    const float Db = (RBeam.TopLevel - RBeam.d) - (LBeam.TopLevel - LBeam.d);
    PlateData& part = SpliceCheckPlate;
    const auto halfFlange = [&part](const MemberData& beam) {
        part.Thickness = beam.tf;
        part.Width = beam.BF / 2;
        part.Fy = beam.Fy;
    };
    const auto plate = [&part](const PlateData& p) {
        part.Thickness = p.Thickness;
        part.Width = p.Width;
        part.Fy = p.Fy;
        part.Length = p.Length;
    };
    float tw = LBeam.tw;
    if (Db > LBeam.k_Detailing) {
        SpliceCheckCase = 1;
        halfFlange(RBeam);
        part.Length =
            Quotient(Ff / 2, 0.6f * FiOmega1N * Min(LBeam.Fy * LBeam.tw / 2, RBeam.Fy * RBeam.tf));
        tw = RBeam.tw;
    } else if (Db >= tlim) {
        SpliceCheckCase = 2;
        plate(RSpliceTopPlate);
        tw = RBeam.tw;
    } else if (Db < -RBeam.k_Detailing) {
        SpliceCheckCase = 3;
        halfFlange(LBeam);
        part.Length =
            Quotient(Ff / 2, 0.6f * FiOmega1N * Min(RBeam.Fy * RBeam.tw / 2, LBeam.Fy * LBeam.tf));
    } else if (Db <= -tlim) {
        SpliceCheckCase = 4;
        plate(LSpliceTopPlate);
    } else {
        SpliceCheckCase = 0;
        // Level bottom flanges over a girder need no part.
        if (SpliceOverGirder()) return;
        plate(LSpliceTopPlate);
    }
    const float strength = 4 * FilletStrength(1) * part.Length;
    if (!(Ff > 0) || !(strength > 0)) return;
    SpliceCheckValue = ConvertInteger(max(Ff / strength, MinimumWeld(part.Thickness, tw)), 16);
}

/// A beam whose moment connection is not flange plates leaves the moment of
/// the joint with nothing to carry it: each such beam's section says so.
void ReportSpliceMomentNotCarried() {
    for (const bool right : {true, false}) {
        const std::string& kind = right ? RMomentType : LMomentType;
        if (kind == "Flange Plates") continue;
        const MemberData& beam = right ? RBeam : LBeam;
        const std::string label = right ? "Right Side Beam" : "Left Side Beam";
        (right ? RBeamMomentLine : LBeamMomentLine) = ReportLineCount;
        BeginReportHeading(label + " - " + beam.Name + " Moment Connection");
        ReportOut("1" + label);
        ReportOut("1Moment Connection: " + (TrimRight(kind).empty() ? "None" : kind));
        ReportOut("Moment Not Carried: Flange Plates Are Needed on Both Beams (NG)");
    }
}

} // namespace

void ResetFlangeSpliceGlobals() {
    warningToggle = false;
}

void DesignFlangeSplicePlate() {
    if (RMomentType != "Flange Plates" || LMomentType != "Flange Plates") {
        if (ReportOn) ReportSpliceMomentNotCarried();
        return;
    }
    {
        const SilentReport silent;
        if (DesignMode == "Design") {
            WarnOfUnsupportedLayouts();
            const float Ff = SpliceFlangeForce();
            float tlim = max(RBeam.tf, LBeam.tf);
            if (SpliceOverGirder()) tlim = max(Girder.tw, tlim);
            SizeBeam(true, Ff);
            SizeBeam(false, Ff);
            MatchSides();
            MatchBottomFlangeLevels(Ff, tlim);
        }
    }
    if (ReportOn) ReportFlangeSplicePlates();
}
