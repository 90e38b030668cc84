#include "ui/dialogs/connection_options.h"

#include "kernel/coped_beam.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "model/fatal_error.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/beam_page.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/more_attachments.h"
#include "windows/window.h"

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

// The four side codes as the last initialising activation left them: OK
// resets the annotation placements of a carrier that changed since. Cancel
// puts them back, so a cancelled dialog changes no code.
struct SideCodes {
    int16_t rShear = 0, rMoment = 0, lShear = 0, lMoment = 0;
};
SideCodes activationCodes;

// What the dialog and the pages it opens write before anything is confirmed:
// the edited codes, the working beam and the working records the activation
// loads, the option clicks reword and the page fills default, the bolt being
// edited. Taken when an initialising activation begins; Cancel puts it all
// back, so that looking at the options and cancelling leaves the connection
// as it was (a page confirmed with its own OK keeps what it stored).
std::vector<std::function<void()>> restoreOnCancel;

template <class T> void Keep(T& global) {
    restoreOnCancel.push_back([&global, kept = global] { global = kept; });
}

void KeepWhatTheDialogWrites() {
    restoreOnCancel.clear();
    Keep(ShearCode), Keep(MomentCode), Keep(RShearCode), Keep(RMomentCode);
    Keep(LShearCode), Keep(LMomentCode), Keep(Beam), Keep(BeamSkew), Keep(FlangeTeeEndOffset);
    Keep(CurrentBolt), Keep(FlangePlatePR), Keep(AttachmentMaterialIndex);
    Keep(ClipAngle), Keep(ClipOslBolts), Keep(ClipWebBolts), Keep(ClipOslBoltsEdit);
    Keep(ClipWebBoltsEdit), Keep(Seat), Keep(SeatBolts), Keep(SeatKind);
    Keep(ShearEndPlate), Keep(ShearEndPlateBolts), Keep(WebPlate), Keep(ShearPlateBolts);
    Keep(WebTee), Keep(WebTeeFlangeBolts), Keep(WebTeeStemBolts), Keep(WebTeeFlangeBoltsEdit);
    Keep(WebTeeStemBoltsEdit), Keep(TopPlate), Keep(BotPlate), Keep(TopPlateBolts);
    Keep(BotPlateBolts), Keep(SpliceTopPlate), Keep(SpliceBotPlate), Keep(MomToWeb);
    Keep(MomToWebTopPlate), Keep(MomToWebBotPlate), Keep(MomToWebBolts), Keep(FlangeTee);
    Keep(TopTee), Keep(TeeFlangeBolts), Keep(TeeStemBolts), Keep(FlangeAngle);
    Keep(FlangeAngleBeamBolts), Keep(FlangeAngleColumnBolts);
}

using pages::Hss;
bool ColumnWeb() {
    return ConnectionTypeCode == kBeamToColumnWeb;
}
bool BeamSplice() {
    return ConnectionTypeCode == kBeamSplice;
}
bool Right() {
    return RightSideActive != 0;
}

int16_t& SideShear(bool right) {
    return right ? RShearCode : LShearCode;
}
int16_t& SideMoment(bool right) {
    return right ? RMomentCode : LMomentCode;
}
int16_t& ActiveShear() {
    return SideShear(Right());
}
int16_t& ActiveMoment() {
    return SideMoment(Right());
}

void Select(platform::OptionButton& o) {
    o.SetValue(true);
}
void Disable(platform::OptionButton& o) {
    o.SetEnabled(false);
    o.SetValue(false);
}

// --- Loading the side's records into the working records -------------------

void LoadFlangePlates(bool r) {
    TopPlate = r ? RTopPlate : LTopPlate;
    BotPlate = r ? RBotPlate : LBotPlate;
    TopPlateBolts = r ? RTopPlateBolts : LTopPlateBolts;
    BotPlateBolts = r ? RBotPlateBolts : LBotPlateBolts;
}
void LoadMomentTee(bool r) {
    FlangeTee = r ? RTopTee : LTopTee;
    TopTee = FlangeTee;
    TeeFlangeBolts = r ? RTeeFlangeBolts : LTeeFlangeBolts;
    TeeStemBolts = r ? RTeeStemBolts : LTeeStemBolts;
}
void LoadFlangeAngles(bool r) {
    FlangeAngle = r ? RFlangeAngle : LFlangeAngle;
    FlangeAngleBeamBolts = r ? RFlangeAngleBeamBolts : LFlangeAngleBeamBolts;
    FlangeAngleColumnBolts = r ? RFlangeAngleColumnBolts : LFlangeAngleColumnBolts;
}
void LoadMomToWebBolts(bool r) {
    MomToWebBolts = r ? RMomToWebBolts : LMomToWebBolts;
}
void LoadClipAngles(bool r) {
    ClipAngle = r ? RClipAngle : LClipAngle;
    ClipOslBolts = r ? RClipOslBolts : LClipOslBolts;
    ClipWebBolts = r ? RClipWebBolts : LClipWebBolts;
}
void LoadWebTee(bool r) {
    WebTee = r ? RWebTee : LWebTee;
    WebTeeFlangeBolts = r ? RWebTeeFlangeBolts : LWebTeeFlangeBolts;
    WebTeeStemBolts = r ? RWebTeeStemBolts : LWebTeeStemBolts;
}
void LoadShearEndPlate(bool r) {
    ShearEndPlate = r ? RShearEndPlate : LShearEndPlate;
    ShearEndPlateBolts = r ? RShearEndPlateBolts : LShearEndPlateBolts;
}
void LoadSinglePlate(bool r) {
    WebPlate = r ? RWebPlate : LWebPlate;
    ShearPlateBolts = r ? RShearPlateBolts : LShearPlateBolts;
}

// BeamCon (or ColumnCon) follows a word; a word that is not "Welded" becomes
// "Bolted".
void FollowWord(std::string& word, platform::ControlArray<platform::OptionButton>& options) {
    if (word == "Welded") {
        Select(options(1));
    } else {
        Select(options(0));
        word = "Bolted";
    }
}

// --- Enabling rules (they disable and deselect; they never select) ---------

void RuleE1() {
    platform::OptionButton& plate = ConnectionOptions().ShearOptions(3);
    if (Beam.M != 0 || Beam.p == 0)
        plate.SetEnabled(true);
    else
        Disable(plate);
}

// True when the second test took the seat away.
bool RuleE2() {
    platform::OptionButton& seat = ConnectionOptions().ShearOptions(1);
    if (Beam.p == 0) return false;
    Disable(seat);
    if (ConnectionTypeCode < kColumnSplice && Beam.M == 0) {
        seat.SetEnabled(true);
        return false;
    }
    Disable(seat);
    return true;
}

void RuleE3() {
    platform::OptionButton& seat = ConnectionOptions().ShearOptions(1);
    if (Beam.p == 0 && Beam.M == 0 && ConnectionTypeCode < kColumnSplice)
        seat.SetEnabled(true);
    else
        Disable(seat);
}

// The options of one side as the dialog opens: its carriers and their
// choices.
void LoadSideOptions(bool r) {
    ConnectionOptionsForm& d = ConnectionOptions();
    Beam = r ? RBeam : LBeam;
    int16_t& shear = SideShear(r);
    int16_t& moment = SideMoment(r);
    // The halves of a new splice are joined by splice plates, as a batch
    // joins them: clip angles are a support's connection, and neither half
    // is the other's support. The working code too: a moment option clicked
    // below puts back the working shear.
    if (BeamSplice() && RShearType.empty() && LShearType.empty() && (Beam.M != 0 || Beam.p == 0))
        shear = ShearCode = 3;
    if (shear >= 0 && shear <= 4) Select(d.ShearOptions(shear));
    if (moment >= 0 && moment <= 5) Select(d.MomentOptions(moment));
    RuleE1();
    if (RuleE2() && shear == 1) shear = 0;
    if (Beam.M == 0)
        moment = 0;
    else if (moment == 0)
        moment = 2;
    if (moment >= 0 && moment <= 5) Select(d.MomentOptions(moment));
    if (moment == 3) {
        for (int16_t i = 0; i <= 3; ++i)
            d.ShearOptions(i).SetValue(false);
        d.Shears.SetEnabled(false);
    } else {
        if (shear < 0) shear = 0;
        if (shear <= 4) Select(d.ShearOptions(shear));
    }
    switch (moment) {
    case 2:
        if (ColumnWeb()) {
            LoadMomToWebBolts(r);
        } else {
            LoadFlangePlates(r);
            FollowWord(TopPlate.BoltedOrWelded, d.BeamCon);
            if (Hss()) {
                d.BoltorWeld(0).SetVisible(false);
                Select(d.BeamCon(0));
            } else {
                d.BoltorWeld(0).SetVisible(true);
            }
        }
        break;
    case 4:
        LoadMomentTee(r);
        FollowWord(FlangeTee.StemConnection, d.BeamCon);
        break;
    case 5:
        LoadFlangeAngles(r);
        FollowWord(FlangeAngle.BeamSide, d.BeamCon);
        FollowWord(FlangeAngle.SupportSide, d.ColumnCon);
        break;
    default:
        break;
    }
    auto supportAndBeamWords = [&](std::string& osl, std::string& beamSide) {
        if (osl != "Welded" && !Hss()) {
            Select(d.OSLWB(1));
            osl = "Bolted";
        } else {
            Select(d.OSLWB(0));
        }
        if (beamSide != "Welded") {
            Select(d.BeamSideWB(1));
            beamSide = "Bolted";
        } else {
            Select(d.BeamSideWB(0));
        }
    };
    switch (shear) {
    case 0:
        LoadClipAngles(r);
        supportAndBeamWords(ClipAngle.SupportSide, ClipAngle.BeamSide);
        break;
    case 4:
        LoadWebTee(r);
        // The tee keeps no flange word of its own: its flange follows the
        // clip angles' outstanding-leg word, which OSLWB writes.
        supportAndBeamWords(ClipAngle.SupportSide, WebTee.BeamSide);
        break;
    case 2:
        LoadShearEndPlate(r);
        break;
    case 3:
        LoadSinglePlate(r);
        if (WebPlate.BoltedOrWelded != "Welded") {
            Select(d.BeamSideWB(1));
            WebPlate.BoltedOrWelded = "Bolted";
        } else {
            Select(d.BeamSideWB(0));
        }
        break;
    default:
        break;
    }
    RuleE1();
    RuleE3();
    MomentCode = moment;
    ShearCode = shear;
}

void ConfigurationRules() {
    ConnectionOptionsForm& d = ConnectionOptions();
    auto& m = d.MomentOptions;
    auto& s = d.ShearOptions;
    const bool moment = Beam.M != 0;
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
        if (!moment) {
            m(0).SetEnabled(true);
            Select(m(0));
            s(1).SetEnabled(true);
        } else {
            Disable(m(0));
        }
        m(1).SetEnabled(true);
        m(2).SetEnabled(true);
        if (SeismicLoading != "High") {
            m(3).SetEnabled(true);
            m(4).SetEnabled(true);
            m(5).SetEnabled(!Hss());
        } else {
            for (int16_t i : {3, 4, 5})
                m(i).SetEnabled(false);
        }
        for (int16_t i : {0, 2, 3})
            s(i).SetEnabled(true);
        break;
    case kBeamToColumnWeb:
        if (!moment) {
            m(0).SetEnabled(true);
            Select(m(0));
            for (int16_t i = 0; i <= 4; ++i)
                s(i).SetEnabled(true);
            if (ShearCode >= 0 && ShearCode <= 4) Select(s(ShearCode));
        } else {
            Disable(m(0));
            m(1).SetEnabled(true);
            m(2).SetEnabled(true);
            for (int16_t i : {3, 4, 5})
                m(i).SetEnabled(false);
            if (m(2).Value() == 0) Select(m(1));
            for (int16_t i : {0, 1, 2, 4})
                s(i).SetEnabled(false);
            s(3).SetEnabled(true);
            Select(s(3));
        }
        break;
    case kBeamToGirder:
    case kBeamSplice:
        if (!moment) {
            m(0).SetEnabled(true);
            Select(m(0));
        } else {
            Disable(m(0));
            d.BoltorWeld(0).SetVisible(true);
            m(2).SetEnabled(true);
            Select(m(2));
        }
        for (int16_t i : {1, 3, 4, 5})
            m(i).SetEnabled(false);
        for (int16_t i : {0, 2, 3})
            s(i).SetEnabled(true);
        s(1).SetEnabled(false);
        break;
    default:
        break;
    }
    RuleE1();
    RuleE3();
}

int16_t FirstSelected(platform::ControlArray<platform::OptionButton>& options, int16_t none) {
    for (int16_t i : options.Indexes())
        if (options(i).Value() != 0) return i;
    return none;
}

// --- OK ---------------------------------------------------------------------

void SizeCopesAgainstGirder() {
    const float o = (Girder.BF - Girder.tw) / 2 - Beam.EndOffset;
    const float h = Girder.TopElevation - Beam.TopElevation;
    if (h < Girder.k_Detailing && o > 0) {
        Beam.DT = ConvertInteger(max(max(Beam.DT, Girder.k_Detailing - h), Beam.k_Detailing), 8);
        Beam.LT = ConvertInteger(max(max(Beam.LT, ceyrekinchn), o + YarimInchN), 8);
    } else {
        Beam.DT = 0;
        Beam.LT = 0;
    }
    const float g = (Beam.TopElevation - Beam.d) - (Girder.TopElevation - Girder.d);
    if (g < Girder.k_Detailing && o > 0) {
        Beam.DB = ConvertInteger(max(max(Beam.DB, Girder.k_Detailing - g), Beam.k_Detailing), 8);
        Beam.LB = ConvertInteger(max(max(Beam.LB, ceyrekinchn), o + YarimInchN), 8);
    } else {
        Beam.DB = 0;
        Beam.LB = 0;
    }
    // Sized copes carry their flags at once, not only after a redraw.
    Beam.TopCope = Beam.DT > 0 && Beam.LT > 0 ? -1 : 0;
    Beam.BotCope = Beam.DB > 0 && Beam.LB > 0 ? -1 : 0;
}

BoltData ChosenBolts(const BoltData& working) {
    return working.Diameter > 0 ? working : CurrentBolt;
}

const char* MomentText(int16_t code) {
    static const char* texts[] = {"None", "Direct Welding", "Flange Plates", "End Plate",
                                  "Tee",  "Angles"};
    return code >= 0 && code <= 5 ? texts[code] : "None";
}

const char* ShearText(int16_t code) {
    static const char* texts[] = {"Clip Angles", "Seated", "End Plate", "Single Plate", "Tee"};
    return code >= 0 && code <= 4 ? texts[code] : "None";
}

// OK: the choices of one side into its records.
void StoreSide(bool r) {
    ConnectionOptionsForm& d = ConnectionOptions();
    MemberData& beam = r ? RBeam : LBeam;
    MemberData& other = r ? LBeam : RBeam;
    beam = Beam;
    SideMoment(r) = MomentCode;
    SideShear(r) = ShearCode;
    if (BeamSplice()) SideShear(!r) = ShearCode;
    // The halves of a splice share one moment connection: the other half's
    // carrier follows, or the splice plates, which need both, design nothing.
    if (BeamSplice()) SideMoment(!r) = MomentCode;
    if ((ConnectionTypeCode > kColumnSplice && MomentCode != 0) || BeamSplice())
        other.TopElevation = Beam.TopElevation;
    std::string& momentType = r ? RMomentType : LMomentType;
    std::string& shearType = r ? RShearType : LShearType;
    const bool welded = d.BeamCon(1).Value() != 0;
    momentType = MomentText(MomentCode);
    switch (MomentCode) {
    case 2:
        if (!ColumnWeb()) {
            PlateData& top = r ? RTopPlate : LTopPlate;
            PlateData& bot = r ? RBotPlate : LBotPlate;
            if (welded) {
                top.BoltedOrWelded = bot.BoltedOrWelded = "Welded";
            } else {
                top.BoltedOrWelded = bot.BoltedOrWelded = "Bolted";
                BoltData& topBolts = r ? RTopPlateBolts : LTopPlateBolts;
                BoltData& botBolts = r ? RBotPlateBolts : LBotPlateBolts;
                topBolts = ChosenBolts(TopPlateBolts);
                botBolts = ChosenBolts(BotPlateBolts);
                topBolts.MemberEdgeTrans = botBolts.MemberEdgeTrans = Beam.ef;
            }
        }
        break;
    case 3:
        SideShear(r) = -1;
        break;
    case 4:
        (r ? RTeeFlangeBolts : LTeeFlangeBolts) = ChosenBolts(TeeFlangeBolts);
        (r ? RTeeStemBolts : LTeeStemBolts) = ChosenBolts(TeeStemBolts);
        break;
    case 5: {
        BoltData& beamBolts = r ? RFlangeAngleBeamBolts : LFlangeAngleBeamBolts;
        beamBolts = ChosenBolts(FlangeAngleBeamBolts);
        (r ? RFlangeAngleColumnBolts : LFlangeAngleColumnBolts) =
            ChosenBolts(FlangeAngleColumnBolts);
        FlangeAngleData& angle = r ? RFlangeAngle : LFlangeAngle;
        if (welded) {
            angle.BeamSide = "Welded";
        } else {
            angle.BeamSide = "Bolted";
            beamBolts.MemberEdgeTrans = Beam.ef;
        }
        break;
    }
    default:
        break;
    }
    const bool oslWelded = d.OSLWB(0).Value() != 0;
    const bool beamWelded = d.BeamSideWB(0).Value() != 0;
    shearType = ShearText(SideShear(r));
    switch (SideShear(r)) {
    case 0: {
        ClipAngleData& angle = r ? RClipAngle : LClipAngle;
        angle = ClipAngle;
        angle.SupportSide = oslWelded ? "Welded" : "Bolted";
        if (!oslWelded) (r ? RClipOslBolts : LClipOslBolts) = ClipOslBolts;
        angle.BeamSide = beamWelded ? "Welded" : "Bolted";
        if (!beamWelded) {
            BoltData& web = r ? RClipWebBolts : LClipWebBolts;
            web = ClipWebBolts;
            web.MemberEdgeTrans = Beam.Lh;
        }
        break;
    }
    case 3:
        (r ? RWebPlate : LWebPlate) = WebPlate;
        (r ? RShearPlateBolts : LShearPlateBolts) = ShearPlateBolts;
        break;
    case 4: {
        WebTeeData& tee = r ? RWebTee : LWebTee;
        tee = WebTee;
        if (!oslWelded) (r ? RWebTeeFlangeBolts : LWebTeeFlangeBolts) = WebTeeFlangeBolts;
        tee.BeamSide = beamWelded ? "Welded" : "Bolted";
        if (!beamWelded) {
            BoltData& stem = r ? RWebTeeStemBolts : LWebTeeStemBolts;
            stem = WebTeeStemBolts;
            stem.MemberEdgeTrans = Beam.Lh;
        }
        break;
    }
    default:
        break;
    }
    if (BeamSplice()) {
        (r ? LShearType : RShearType) = shearType;
        (r ? LMomentType : RMomentType) = momentType;
    }
}

void StoreChoices() {
    ConnectionOptionsForm& d = ConnectionOptions();
    // The choices applied, the dialog gone, the beams' and (for a moment)
    // the column's pages stored.
    ConnectionOptions_ColumnCon_Click(d.ColumnCon(1).Value() != 0 ? 1 : 0);
    ConnectionOptions_BeamCon_Click(d.BeamCon(1).Value() != 0 ? 1 : 0);
    d.Hide();
    BeamDataInOut(0);
    BeamDataInOut(1);
    if (ConnectionTypeCode < kColumnSplice && (RBeam.M != 0 || LBeam.M != 0)) {
        ColumnInOut(0);
        ColumnInOut(1);
    }
    // The active side's carriers; a splice gives both beams the same.
    if (RightSideActive != 0) {
        ShearCode = RShearCode;
        MomentCode = RMomentCode;
        if (BeamSplice()) {
            LShearCode = ShearCode;
            LMomentCode = MomentCode;
        }
    }
    if (LeftSideActive != 0) {
        ShearCode = LShearCode;
        MomentCode = LMomentCode;
        if (BeamSplice()) {
            RShearCode = ShearCode;
            RMomentCode = MomentCode;
        }
    }
    // Every chosen page gets its defaults, opened or not.
    ShearBinder(0);
    ShearBinder(1);
    MomentBinder(0);
    MomentBinder(1);
    // Copes against a girder, and the web depth between them.
    if (IsBeamToGirder != 0 && DesignMode == "Design") SizeCopesAgainstGirder();
    if (IsBeamToGirder != 0) Beam.Tclear = CopedWebClearHeight(Beam);
    // The carriers chosen.
    MomentCode = FirstSelected(d.MomentOptions, MomentCode);
    ShearCode = FirstSelected(d.ShearOptions, -1);
    // Into the records of the active sides.
    if (RightSideActive != 0) StoreSide(true);
    if (LeftSideActive != 0) StoreSide(false);
}

void OkSteps() {
    StoreChoices();
    // The design, run three times.
    for (int run = 0; run < 3; ++run)
        design();
    if (DesignMode == "Design") ConnectionDesigned = -1;
    // A carrier changed forgets where its call-outs and weld symbols were
    // dragged.
    if (LShearCode != activationCodes.lShear) ResetPlacements(4, 6, 1, 10);
    if (RShearCode != activationCodes.rShear) ResetPlacements(7, 10, 11, 20);
    if (LMomentCode != activationCodes.lMoment) ResetPlacements(11, 15, 21, 30);
    if (RMomentCode != activationCodes.rMoment) ResetPlacements(16, 20, 31, 40);
    Draw();
}

// The connection to a column web offers two families of configurations:
// 0 to 5 join flange plates to the beam, 6 to 10 take a directly welded
// beam's flanges. The page shows the picture and options of the edited
// carrier's family and selects the side's configuration in it (the family's
// first when the side holds one of the other family), running its handler
// even when that option was selected already, so the page follows it.
void ShowMomentToWebFamily(bool directWelding) {
    AttachmentsForm& a = Attachments();
    a.MomentToWeb(1).SetVisible(directWelding);
    a.MomentToWeb(0).SetVisible(!directWelding);
    const int16_t first = directWelding ? 6 : 0;
    const int16_t last = directWelding ? 10 : 5;
    for (int16_t i = 0; i <= 10; ++i)
        if (i < first || i > last) a.MomContoWebOptions(i).SetValue(false);
    a.MomContoWebOptions(5).SetVisible(!directWelding);
    MomToWeb.Configuration = (Right() ? RMomToWeb : LMomToWeb).Configuration;
    const int16_t configuration = MomToWeb.Configuration;
    const int16_t own = configuration >= first && configuration <= last ? configuration : first;
    a.MomContoWebOptions(own).SetValue(false);
    a.MomContoWebOptions(own).SetValue(true);
}

} // namespace

void ResetPlacements(int first, int last, int weldFirst, int weldLast, bool dragOffsets) {
    for (int i = first; i <= last; ++i) {
        const auto id = static_cast<size_t>(i);
        CalloutPlaced[id] = 0;
        if (!dragOffsets) continue;
        for (size_t k = 1; k <= 3; ++k)
            CalloutDragX[k][id] = CalloutDragY[k][id] = 0;
    }
    for (int i = weldFirst; i <= weldLast; ++i) {
        const auto id = static_cast<size_t>(i);
        WeldSymPlaced[id] = 0;
        if (!dragOffsets) continue;
        for (size_t k = 1; k <= 4; ++k)
            WeldSymDragX[k][id] = WeldSymDragY[k][id] = 0;
    }
}

void HideEveryAttachmentPage() {
    AttachmentsForm& a = Attachments();
    for (platform::Frame* page : {&a.ClipAngleFrame, &a.Seated, &a.EndPlateShear, &a.WebPlateFrame,
                                  &a.FlangePlates, &a.EndPlateMoment, &a.FlangeTee, &a.FlangeAngles,
                                  &a.BeamDataFrame, &a.MomContoWeb, &a.ColumnSpliceFrame})
        page->SetVisible(false);
    MoreAttachments().DblPlateandStiffeners.SetVisible(false);
    MoreAttachments().WebTeeFrame.SetVisible(false);
}

void ConnectionOptions_Form_Activate() {
    if (ConnectionOptionsPending != -1) return;
    ConnectionOptionsPending = 0;
    KeepWhatTheDialogWrites();
    ConnectionOptionsForm& d = ConnectionOptions();
    if (ConnectionTypeCode == kColumnSplice) {
        d.ColumnSpliceDetailsFrame.SetVisible(true);
        PrepareColumnSpliceTypes();
    } else {
        d.ColumnSpliceDetailsFrame.SetVisible(false);
        d.ShearOptions(3).SetCaption(BeamSplice() ? "Plate(s)" : "Single Plate");
        if (Hss()) {
            d.MomentOptions(2).SetCaption("Cut-Out/Diaphragm Plate");
            d.MomentOptions(5).SetEnabled(false);
            d.BoltorWeld(0).SetVisible(false);
            Select(d.BeamCon(0));
        } else {
            d.MomentOptions(2).SetCaption("Flange Plates");
            d.MomentOptions(5).SetEnabled(true);
        }
        if (RightSideActive != 0) LoadSideOptions(true);
        if (LeftSideActive != 0) LoadSideOptions(false);
        if (Beam.M != 0) {
            d.Moments.SetEnabled(true);
        } else {
            d.Moments.SetEnabled(false);
            Select(d.MomentOptions(0));
            for (int16_t i = 0; i <= 5; ++i)
                d.MomentOptions(i).SetEnabled(false);
        }
        ConfigurationRules();
    }
    activationCodes = {RShearCode, RMomentCode, LShearCode, LMomentCode};
    if (XmlInput != 0) ConnectionOptions_ConTypeOK_click();
}

void ConnectionOptions_ConTypeOK_click() {
    try {
        OkSteps();
    } catch (...) {
        CloseOnFatalError("Details", "KestrumWin", "ConnectionOptions.ConTypeOK_click",
                          std::current_exception());
    }
}

void ConnectionOptions_StoreShownChoices() {
    try {
        StoreChoices();
    } catch (...) {
        CloseOnFatalError("Details", "KestrumWin", "ConnectionOptions.ConTypeOK_click",
                          std::current_exception());
    }
}

void ConnectionOptions_CancelCmd_Click() {
    // The option clicks wrote the side codes and the working records at
    // once; a cancelled dialog puts back what stood before it opened.
    for (const auto& restore : restoreOnCancel)
        restore();
    restoreOnCancel.clear();
    ConnectionOptions().Hide();
}

void ConnectionOptions_ShearOptions_Click(int16_t index) {
    ConnectionOptionsForm& d = ConnectionOptions();
    if (index == 1 && (MomentCode > 0 || ConnectionTypeCode > kBeamToColumnWeb)) index = 0;
    ShearCode = index;
    ActiveShear() = index;
    const bool frames = index == 0 || index == 4;
    d.BeamSide.SetVisible(frames);
    d.ClipSupportSide.SetVisible(frames);
    if (frames) {
        if (Hss()) {
            d.OSLWB(1).SetEnabled(false);
            Select(d.OSLWB(0));
        } else {
            d.OSLWB(1).SetEnabled(true);
        }
    }
    if (index == 1)
        for (int16_t kind : {0, 2, 4})
            Attachments().SeatOptions(kind).SetEnabled(!Hss());
}

void ConnectionOptions_MomentOptions_Click(int16_t index) {
    ConnectionOptionsForm& d = ConnectionOptions();
    MomentCode = index;
    ActiveMoment() = index;
    const int16_t remembered = ShearCode;
    d.MemberAndAttachmentDetails(4).SetEnabled(true);
    d.MemberAndAttachmentDetails(3).SetEnabled(true);
    auto selectRemembered = [&] {
        if (remembered >= 0 && remembered <= 4) Select(d.ShearOptions(remembered));
    };
    const bool r = Right();
    switch (index) {
    case 0:
    case 1:
        d.BoltorWeld(0).SetVisible(false);
        d.BoltorWeld(1).SetVisible(false);
        d.Shears.SetEnabled(true);
        selectRemembered();
        if (index == 0) d.MemberAndAttachmentDetails(4).SetEnabled(false);
        break;
    case 2:
        if (Hss()) Select(d.BeamCon(0));
        d.BoltorWeld(0).SetVisible(!ColumnWeb() && !Hss());
        d.BoltorWeld(1).SetVisible(false);
        d.Shears.SetEnabled(true);
        selectRemembered();
        if (ColumnWeb()) LoadMomToWebBolts(r);
        break;
    case 3:
        d.BoltorWeld(0).SetVisible(false);
        d.BoltorWeld(1).SetVisible(false);
        d.Shears.SetEnabled(false);
        for (int16_t i = 0; i <= 3; ++i)
            d.ShearOptions(i).SetValue(false);
        d.MemberAndAttachmentDetails(3).SetEnabled(false);
        break;
    case 4:
        d.BoltorWeld(0).SetVisible(!Hss());
        d.BoltorWeld(1).SetVisible(false);
        d.Shears.SetEnabled(true);
        selectRemembered();
        LoadMomentTee(r);
        break;
    case 5:
        d.BoltorWeld(0).SetVisible(true);
        d.BoltorWeld(1).SetVisible(false);
        d.Shears.SetEnabled(true);
        selectRemembered();
        LoadFlangeAngles(r);
        break;
    default:
        break;
    }
}

void ConnectionOptions_BeamCon_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    AttachmentsForm& a = Attachments();
    const bool welded = index == 1;
    const std::string word = welded ? "Welded" : "Bolted";
    TopPlate.BoltedOrWelded = BotPlate.BoltedOrWelded = word;
    a.BoltedFrame.SetVisible(!welded);
    a.FRorPRframe.SetVisible(welded);
    if (!welded) FlangePlatePR = -1;
    SpliceTopPlate.BoltedOrWelded = SpliceBotPlate.BoltedOrWelded = word;
    FlangeAngle.BeamSide = word;
    FlangeTee.StemConnection = TopTee.StemConnection = word;
    a.TeeColSide(1).SetVisible(!welded);
    a.TopandBottom(1).SetVisible(welded);
    a.TopandBottom(0).SetCaption(welded ? "Top Tee" : "Top and Bottom Tee's");
    a.Frames(1).SetEnabled(!welded);
}

void ConnectionOptions_ColumnCon_Click(int16_t index) {
    if (index != 0) return;
    FlangeAngle.SupportSide = "Bolted";
    Attachments().Frames(0).SetEnabled(true);
}

void ConnectionOptions_BeamSideWB_Click(int16_t index) {
    const std::string word = index == 0 ? "Welded" : "Bolted";
    ClipAngle.BeamSide = word;
    WebPlate.BoltedOrWelded = word;
}

void ConnectionOptions_OSLWB_Click(int16_t index) {
    if (BeamSplice() || (Beam.p != 0 && Beam.M == 0)) {
        index = 1;
        Select(ConnectionOptions().OSLWB(1));
    }
    ClipAngle.SupportSide = index == 0 ? "Welded" : "Bolted";
}

void ConnectionOptions_MemberAndAttachmentDetails_Click(int16_t index) {
    platform::Form* form = ConnectionOptions_PrepareDetailsPage(index);
    if (form && (form == &MoreAttachments() || SeismicMode == 0)) form->Show(platform::kModal);
}

platform::Form* ConnectionOptions_PrepareDetailsPage(int16_t index) {
    ConnectionOptionsForm& d = ConnectionOptions();
    AttachmentsForm& a = Attachments();
    MoreAttachmentsForm& m = MoreAttachments();
    HideEveryAttachmentPage();
    ConnectionOptions_ColumnCon_Click(d.ColumnCon(1).Value() != 0 ? 1 : 0);
    ConnectionOptions_BeamCon_Click(d.BeamCon(1).Value() != 0 ? 1 : 0);
    bool more = false;
    auto page = [&](platform::Form& form, platform::Frame& frame, int16_t& flag, int16_t material) {
        LayOutPage(form, frame, flag);
        if (material >= 0) AttachmentMaterialIndex = material;
    };
    switch (index) {
    case 0:
        page(a, a.BeamDataFrame, BeamPageOpen, -1);
        a.SkewOrInclined.SetVisible(false);
        if (Beam.M != 0 || ConnectionTypeCode == kColumnSplice || BeamSplice())
            BeamSkew.Skewed = BeamSkew.Inclined = 0;
        BeamDataInOut(0);
        break;
    case 1:
        page(m, m.DblPlateandStiffeners, StiffenerPageOpen, 0);
        ColumnInOut(0);
        more = true;
        break;
    case 3: {
        struct ShearPage {
            platform::Frame* frame;
            int16_t material;
        };
        const ShearPage pages[] = {{&a.ClipAngleFrame, 0},
                                   {&a.Seated, 4},
                                   {&a.EndPlateShear, 3},
                                   {&a.WebPlateFrame, 2},
                                   {&m.WebTeeFrame, 1}};
        if (ShearCode < 0 || ShearCode > 4) return nullptr;
        more = ShearCode == 4;
        page(more ? static_cast<platform::Form&>(m) : a, *pages[ShearCode].frame, ShearPageOpen,
             pages[ShearCode].material);
        if (ShearCode == 3)
            a.ShearTabExtended.SetEnabled(Beam.M == 0 || ConnectionTypeCode != kBeamToGirder);
        // The seat page offers the bolted kinds only where a seat can be
        // bolted: never to the wall of a hollow section.
        if (ShearCode == 1)
            for (int16_t kind : {0, 2, 4})
                a.SeatOptions(kind).SetEnabled(!Hss());
        ShearBinder(0);
        break;
    }
    case 4: {
        platform::Frame* frame = nullptr;
        int16_t material = 0;
        if ((MomentCode == 1 || MomentCode == 2) && ColumnWeb()) {
            frame = &a.MomContoWeb;
            material = 8;
            ShowMomentToWebFamily(MomentCode == 1);
        } else if (MomentCode == 2) {
            frame = &a.FlangePlates;
            material = 1;
        } else if (MomentCode == 3) {
            frame = &a.EndPlateMoment;
            material = 6;
        } else if (MomentCode == 4) {
            frame = &a.FlangeTee;
            material = 7;
        } else if (MomentCode == 5) {
            frame = &a.FlangeAngles;
            material = 5;
        }
        // Direct welding to anything but a column web has no page.
        if (!frame) return nullptr;
        page(a, *frame, MomentPageOpen, material);
        MomentBinder(0);
        break;
    }
    default:
        return nullptr;
    }
    if (more) return &m;
    return &a;
}

void AttachConnectionOptions() {
    windows::AttachCodeBehind<ConnectionOptionsForm>([](ConnectionOptionsForm& d) {
        d.onActivate = ConnectionOptions_Form_Activate;
        d.ConTypeOK.onClick = ConnectionOptions_ConTypeOK_click;
        d.CancelCmd.onClick = ConnectionOptions_CancelCmd_Click;
        d.ShearOptions.onClick = ConnectionOptions_ShearOptions_Click;
        d.MomentOptions.onClick = ConnectionOptions_MomentOptions_Click;
        d.BeamCon.onClick = ConnectionOptions_BeamCon_Click;
        d.ColumnCon.onClick = ConnectionOptions_ColumnCon_Click;
        d.BeamSideWB.onClick = ConnectionOptions_BeamSideWB_Click;
        d.OSLWB.onClick = ConnectionOptions_OSLWB_Click;
        d.MemberAndAttachmentDetails.onClick = ConnectionOptions_MemberAndAttachmentDetails_Click;
    });
}
