#include "exchange/batch_attachments.h"

#include "exchange/batch_bolts.h"
#include "exchange/keyword_block.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/keyword_lookup.h"
#include "model/batch_keywords.h"
#include "model/connection_reader.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/more_attachments.h"

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace batch_attachments {

/// Everything of one beam's side that the carriers write.
struct AttachmentSide {
    bool right;
    const char* prefix; ///< "R" or "L"
    MemberData& beam;
    int16_t& shearCode;
    int16_t& momentCode;
    std::string& shearType;
    std::string& momentType;
    ClipAngleData& clip;
    BoltData& clipWebBolts;
    BoltData& clipOslBolts;
    PlateData& webPlate;
    BoltData& shearPlateBolts;
    PlateData& shearEndPlate;
    BoltData& shearEndPlateBolts;
    SeatData& seat;
    BoltData& seatBolts;
    std::string& seatKind;
    WebTeeData& webTee;
    BoltData& webTeeStemBolts;
    BoltData& webTeeFlangeBolts;
    MomentToWebData& momToWeb;
    MomentToWebData& momToWebTop;
    MomentToWebData& momToWebBot;
    BoltData& momToWebBolts;
    PlateData& topPlate;
    PlateData& botPlate;
    BoltData& topPlateBolts;
    BoltData& botPlateBolts;
    int16_t& flangePlatePR;
    FlangeTeeData& topTee;
    FlangeTeeData& botTee;
    BoltData& teeStemBolts;
    BoltData& teeFlangeBolts;
    const char* teeStemHoleKey; ///< the two sides' keys are spelled differently
    EndPlateData& endPlate;
    BoltData& endPlateBolts;
    FlangeAngleData& flangeAngle;
    BoltData& flangeAngleBeamBolts;
    BoltData& flangeAngleColumnBolts;
};

AttachmentSide RightSide() {
    return {true,
            "R",
            RBeam,
            RShearCode,
            RMomentCode,
            RShearType,
            RMomentType,
            RClipAngle,
            RClipWebBolts,
            RClipOslBolts,
            RWebPlate,
            RShearPlateBolts,
            RShearEndPlate,
            RShearEndPlateBolts,
            RSeat,
            RSeatBolts,
            RSeatKind,
            RWebTee,
            RWebTeeStemBolts,
            RWebTeeFlangeBolts,
            RMomToWeb,
            RMomToWebTopPlate,
            RMomToWebBotPlate,
            RMomToWebBolts,
            RTopPlate,
            RBotPlate,
            RTopPlateBolts,
            RBotPlateBolts,
            RFlangePlatePR,
            RTopTee,
            RBotTee,
            RTeeStemBolts,
            RTeeFlangeBolts,
            "RHOLESWITHFLANGTEEONSTEM",
            REndPlate,
            REndPlateBolts,
            RFlangeAngle,
            RFlangeAngleBeamBolts,
            RFlangeAngleColumnBolts};
}

AttachmentSide LeftSide() {
    return {false,
            "L",
            LBeam,
            LShearCode,
            LMomentCode,
            LShearType,
            LMomentType,
            LClipAngle,
            LClipWebBolts,
            LClipOslBolts,
            LWebPlate,
            LShearPlateBolts,
            LShearEndPlate,
            LShearEndPlateBolts,
            LSeat,
            LSeatBolts,
            LSeatKind,
            LWebTee,
            LWebTeeStemBolts,
            LWebTeeFlangeBolts,
            LMomToWeb,
            LMomToWebTopPlate,
            LMomToWebBotPlate,
            LMomToWebBolts,
            LTopPlate,
            LBotPlate,
            LTopPlateBolts,
            LBotPlateBolts,
            LFlangePlatePR,
            LTopTee,
            LBotTee,
            LTeeStemBolts,
            LTeeFlangeBolts,
            "LHOLESWITHFLANGETEEONSTEM",
            LEndPlate,
            LEndPlateBolts,
            LFlangeAngle,
            LFlangeAngleBeamBolts,
            LFlangeAngleColumnBolts};
}

bool IsItem(std::string_view word) {
    return KeywordItem2 == word || KeywordItem3 == word || KeywordItem4 == word;
}

std::string ListMaterial(int16_t list) {
    return Attachments().AttachmentMaterial(list).Text();
}

/// The other option of the pair first, so that the wanted one's click runs
/// even when it was selected already.
template <class Options> void Select(Options& options, int16_t wanted, int16_t other) {
    options(other).SetValue(true);
    options(wanted).SetValue(true);
}

void SelectOnly(platform::OptionButton& option) {
    option.SetValue(false);
    option.SetValue(true);
}

void RunBinder(void (*binder)(int16_t)) {
    binder(0);
    binder(1);
}

/// The bolt step of a bolted part: the designation of `boltKey` into
/// CurrentBolt (and back into `text` for the part's bolt box), the slots of
/// its hole key's plies, the bolt filed for `component` and copied into
/// `groups`. False when the designation fails the block.
bool BoltStep(const std::string& boltKey, const char* component, const std::string& holeKey,
              std::initializer_list<BoltData*> groups, std::string& text) {
    FindBatchKeyword(boltKey, KeywordValue);
    BoltComponent = component;
    const std::string typed = KeywordValue;
    if (!SetBolts(KeywordValue)) return RefuseKeywordValue(boltKey, typed);
    text = KeywordValue;
    if (CurrentBolt.HoleType != "STD ")
        FindBatchKeyword(holeKey, KeywordValue);
    else
        KeywordValue.clear();
    FindHoles();
    SetBoltHoles();
    DeactivateBolts();
    for (BoltData* group : groups)
        *group = CurrentBolt;
    return true;
}

platform::Variant Tagged(const std::string& text) {
    return platform::Variant{text};
}

// --- Shear carriers -------------------------------------------------------

bool ClipAngles(const AttachmentSide& s) {
    ConnectionOptionsForm& options = ConnectionOptions();
    const std::string p = s.prefix;
    const std::string material = ListMaterial(0);
    s.clip.Material = ClipAngle.Material = material;
    // The angles keep the position of a new joint's angles, which their page
    // shows and stores, as a shear tee does.
    if (!IsItem("BEAMSIDEBOLTED")) {
        Select(options.BeamSideWB, 0, 1);
        s.clip.BeamSide = "Welded";
    } else {
        Select(options.BeamSideWB, 1, 0);
        s.clip.BeamSide = "Bolted";
        std::string text;
        if (!BoltStep("BEAMSHEARBOLTS", "Clip Angles Web", p + "HOLESWITHCLIPANGLESONWEB",
                      {&s.clipWebBolts, &ClipWebBolts, &ClipWebBoltsEdit}, text))
            return false;
        s.clip.WebBoltText = Tagged(text);
        s.clip.BeamLegHoleVertical = ClipAngle.BeamLegHoleVertical;
        s.clip.BeamLegHoleHorizontal = ClipAngle.BeamLegHoleHorizontal;
    }
    // The bolt step cut its hole words into the items: the kind's own again.
    FindBatchKeyword(p + "SHEARCON", KeywordValue);
    FindHoles();
    if (!IsItem("SUPPORTSIDEBOLTED") || ConnectionTypeCode == kBeamToHssColumn) {
        Select(options.OSLWB, 0, 1);
        s.clip.SupportSide = "Welded";
    } else {
        Select(options.OSLWB, 1, 0);
        s.clip.SupportSide = "Bolted";
        std::string text;
        if (!BoltStep("SUPPORTSHEARBOLTS", "Clip Angles Osl", p + "HOLESWITHCLIPANGLESONOSL",
                      {&s.clipOslBolts, &ClipOslBolts, &ClipOslBoltsEdit}, text))
            return false;
        s.clip.OslBoltText = Tagged(text);
        s.clip.OslHoleVertical = ClipAngle.OslHoleVertical;
        s.clip.OslHoleHorizontal = ClipAngle.OslHoleHorizontal;
        s.clip.Material = ClipAngle.Material;
    }
    ClipAngle = s.clip;
    RunBinder(ClipAngleInOut);
    return true;
}

bool SinglePlate(const AttachmentSide& s) {
    s.webPlate.Material = WebPlate.Material = ListMaterial(2);
    std::string text;
    if (!BoltStep("BEAMSHEARBOLTS", "Web Plate", std::string(s.prefix) + "HOLESWITHSINGLEPLATE",
                  {&s.shearPlateBolts, &ShearPlateBolts}, text))
        return false;
    s.webPlate.BoltText = text;
    // The bolt step cut the plate's holes into the current record, which the
    // side's is about to replace: without them the plate would be checked
    // with holes of no size.
    s.webPlate.HoleLateral = WebPlate.HoleLateral;
    s.webPlate.HoleLongitudinal = WebPlate.HoleLongitudinal;
    WebPlate = s.webPlate;
    RunBinder(SinglePlateInOut);
    return true;
}

bool ShearEndPlateCarrier(const AttachmentSide& s) {
    s.shearEndPlate.Material = ShearEndPlate.Material = ListMaterial(3);
    // The plate keeps the position of a new joint's plate, which its page
    // shows and stores, as clip angles and a shear tee do.
    std::string text;
    if (!BoltStep("SUPPORTSHEARBOLTS", "Shear End Plate",
                  std::string(s.prefix) + "HOLESWITHENDPLATE",
                  {&s.shearEndPlateBolts, &ShearEndPlateBolts}, text))
        return false;
    s.shearEndPlate.BoltText = text;
    // The design takes the plate from the side's record: its holes too.
    s.shearEndPlate.HoleLateral = ShearEndPlate.HoleLateral;
    s.shearEndPlate.HoleLongitudinal = ShearEndPlate.HoleLongitudinal;
    RunBinder(ShearEndPlateInOut);
    return true;
}

bool Seated(const AttachmentSide& s) {
    AttachmentsForm& a = Attachments();
    s.seat.Material = Seat.Material = ListMaterial(4);
    const bool teeStiffener = KeywordItem3 == "TEESTIFFENER";
    if (KeywordItem2 == "BOLTED") {
        Select(a.SeatOptions, 0, 1);
        s.seatKind = "Bolted Seat";
    } else if (KeywordItem2 == "WELDED") {
        Select(a.SeatOptions, 1, 0);
        s.seatKind = "Welded Seat";
    } else if (KeywordItem2 == "BOLTEDSTIFFENED") {
        Select(a.SeatOptions, 2, 0);
        s.seatKind = "Bolted Stiffened Seat w/PL";
        SelectOnly(a.oslOptions(teeStiffener ? 4 : 5));
    } else if (KeywordItem2 == "WELDEDSTIFFENED") {
        Select(a.SeatOptions, 3, 0);
        s.seatKind = "Welded Stiffened Seat";
        SelectOnly(a.oslOptions(teeStiffener ? 4 : 6));
    }
    std::string text;
    if (!BoltStep("SUPPORTSHEARBOLTS", "Seat Angle", std::string(s.prefix) + "HOLESWITHSEAT",
                  {&s.seatBolts, &SeatBolts}, text))
        return false;
    s.seat.BoltDescription = text;
    s.seat.BeamLegHoleA = Seat.BeamLegHoleA;
    s.seat.BeamLegHoleB = Seat.BeamLegHoleB;
    s.seat.SupportLegHoleA = Seat.SupportLegHoleA;
    s.seat.SupportLegHoleB = Seat.SupportLegHoleB;
    Seat = s.seat;
    RunBinder(SeatedInOut);
    return true;
}

bool WebTeeCarrier(const AttachmentSide& s) {
    ConnectionOptionsForm& options = ConnectionOptions();
    const std::string p = s.prefix;
    s.webTee.Material = WebTee.Material = MoreAttachments().AttachmentMaterial(1).Text();
    // Either side's tee keeps the position of a new joint's tee, which its
    // page shows and stores: no keyword names one, and the block designs
    // the joint the window designs when the same joint is typed in.
    if (!IsItem("BEAMSIDEBOLTED")) {
        Select(options.BeamSideWB, 0, 1);
        s.webTee.BeamSide = "Welded";
    } else {
        Select(options.BeamSideWB, 1, 0);
        s.webTee.BeamSide = "Bolted";
        std::string text;
        if (!BoltStep("BEAMSHEARBOLTS", "Web Tee Stem", p + "HOLESWITHWEBTEEONWEB",
                      {&s.webTeeStemBolts, &WebTeeStemBolts, &WebTeeStemBoltsEdit}, text))
            return false;
        s.webTee.StemBoltText = text;
        // Either side's tee takes the holes its bolt step cut: a left tee
        // without them is checked with holes of no size.
        s.webTee.StemHoleHoriz = WebTee.StemHoleHoriz;
        s.webTee.StemHoleVert = WebTee.StemHoleVert;
    }
    FindBatchKeyword(p + "SHEARCON", KeywordValue);
    FindHoles();
    if (!IsItem("SUPPORTSIDEBOLTED") || ConnectionTypeCode == kBeamToHssColumn) {
        Select(options.OSLWB, 0, 1);
        s.webTee.SupportSide = "Welded";
    } else {
        Select(options.OSLWB, 1, 0);
        s.webTee.SupportSide = "Bolted";
        std::string text;
        if (!BoltStep("SUPPORTSHEARBOLTS", "Web Tee Flange", p + "HOLESWITHWEBTEEONSUPPORT",
                      {&s.webTeeFlangeBolts, &WebTeeFlangeBolts, &WebTeeFlangeBoltsEdit}, text))
            return false;
        s.webTee.FlangeBoltText = text;
        s.webTee.FlangeHoleHoriz = WebTee.FlangeHoleHoriz;
        s.webTee.FlangeHoleVert = WebTee.FlangeHoleVert;
    }
    WebTee = s.webTee;
    RunBinder(WebTeeInOut);
    return true;
}

struct Carrier {
    std::string_view kind;
    int16_t code;
    bool (*apply)(const AttachmentSide&);
};
constexpr Carrier kShearCarriers[] = {
    {"Clip Angles", 0, ClipAngles},
    {"Single Plate", 3, SinglePlate},
    {"End Plate", 2, ShearEndPlateCarrier},
    {"Seated", 1, Seated},
    {"Tee", 4, WebTeeCarrier},
};

// --- Moment carriers ------------------------------------------------------

void MomentToWebOption(const AttachmentSide& s, int16_t option) {
    AttachmentsForm& a = Attachments();
    for (int16_t i = 0; i <= 10; ++i)
        a.MomContoWebOptions(i).SetValue(false);
    a.MomContoWebOptions(option).SetValue(true);
    s.momToWeb.Configuration = s.momToWebTop.Configuration = s.momToWebBot.Configuration = option;
}

bool DirectWelding(const AttachmentSide& s) {
    if (ConnectionTypeCode != kBeamToColumnWeb) return true;
    s.momToWeb.Material = s.momToWebTop.Material = ListMaterial(8);
    // Three inches is 76 mm, not 3 mm.
    s.beam.EndOffset = Units == "Metric" ? 76.0f : 3.0f;
    MomentToWebOption(s, KeywordItem2 == "WITHSTIFFENER" ? 7 : 6);
    RunBinder(MomConToWebInOut);
    return true;
}

bool FlangePlates(const AttachmentSide& s) {
    ConnectionOptionsForm& options = ConnectionOptions();
    const std::string p = s.prefix;
    const std::string material = ListMaterial(1);
    TopPlate.Material = BotPlate.Material = s.topPlate.Material = s.botPlate.Material = material;
    const bool bolted = KeywordItem2 == "BOLTED";
    const bool stiffened = KeywordItem3 == "WITHSTIFFENER";
    if (ConnectionTypeCode == kBeamToColumnWeb) {
        if (!bolted) {
            MomentToWebOption(s, stiffened ? 4 : 3);
        } else {
            MomentToWebOption(s, stiffened ? 1 : 0);
            std::string text;
            if (!BoltStep("BEAMMOMENTBOLTS", "MomenttoWeb", p + "HOLESWITHFLANGEPLATE",
                          {&s.momToWebBolts, &MomToWebBolts}, text))
                return false;
            s.momToWeb.BoltText = s.momToWebTop.BoltText = s.momToWebBot.BoltText = text;
            // The plates' holes are filed in the working records; the page
            // binder loads the side's records over them, so the side takes
            // them first, as it does the bolt text.
            MomToWeb = s.momToWeb;
            MomToWebTopPlate = s.momToWebTop;
            MomToWebBotPlate = s.momToWebBot;
            BoltComponent = "MomenttoWeb";
            DeactivateBolts();
            s.momToWeb = MomToWeb;
            s.momToWebTop = MomToWebTopPlate;
            s.momToWebBot = MomToWebBotPlate;
        }
        RunBinder(MomConToWebInOut);
        return true;
    }
    if (!bolted) {
        Select(options.BeamCon, 1, 0);
        const bool fullyRestrained = KeywordItem3 == "FR";
        Select(Attachments().FRorPR, fullyRestrained ? 0 : 1, fullyRestrained ? 1 : 0);
        s.flangePlatePR = fullyRestrained ? int16_t{-1} : int16_t{0};
        for (PlateData* plate : {&TopPlate, &BotPlate, &s.topPlate, &s.botPlate})
            plate->BoltedOrWelded = "Welded";
    } else {
        Select(options.BeamCon, 0, 1);
        std::string text;
        if (!BoltStep("BEAMMOMENTBOLTS", "Flange Plate", p + "HOLESWITHFLANGEPLATE",
                      {&s.topPlateBolts, &s.botPlateBolts}, text))
            return false;
        s.topPlate.BoltText = s.botPlate.BoltText = text;
        s.topPlate.BoltedOrWelded = s.botPlate.BoltedOrWelded = "Bolted";
        TopPlate = s.topPlate;
        BotPlate = s.botPlate;
        BoltComponent = "Flange Plate";
        DeactivateBolts();
        s.topPlate = TopPlate;
        s.botPlate = BotPlate;
    }
    RunBinder(FlangePlateInOut);
    return true;
}

bool FlangeTees(const AttachmentSide& s) {
    const std::string p = s.prefix;
    const std::string material = ListMaterial(7);
    TopTee.Material = BotTee.Material = s.topTee.Material = s.botTee.Material = material;
    if (s.right) FlangeTee.Material = material;
    if (!KeywordItem2.empty() && KeywordItem2 != "BOLTED") {
        Select(ConnectionOptions().BeamCon, 1, 0);
        s.topTee.StemConnection = s.botTee.StemConnection = "Welded";
    } else {
        Select(ConnectionOptions().BeamCon, 0, 1);
        std::string text;
        if (!BoltStep("BEAMMOMENTBOLTS", "Flange Tee Stem", s.teeStemHoleKey,
                      {&s.teeStemBolts, &TeeStemBolts}, text))
            return false;
        s.topTee.StemBoltText = s.botTee.StemBoltText = text;
    }
    std::string text;
    if (!BoltStep("SUPPORTMOMENTBOLTS", "Flange Tee Flange", p + "HOLESWITHFLANGETEEONFLANGE",
                  {&s.teeFlangeBolts, &TeeFlangeBolts}, text))
        return false;
    s.topTee.FlangeBoltText = s.botTee.FlangeBoltText = text;
    TopTee = s.topTee;
    BotTee = s.botTee;
    s.topTee = TopTee;
    s.botTee = BotTee;
    RunBinder(MomentTeeInOut);
    return true;
}

bool MomentEndPlate(const AttachmentSide& s) {
    s.shearType = "None";
    s.beam.ShearKind = "None";
    EndPlate.Material = s.endPlate.Material = ListMaterial(6);
    std::string text;
    if (!BoltStep("BEAMMOMENTBOLTS", "End Plate", std::string(s.prefix) + "HOLESWITHENDPLATE",
                  {&s.endPlateBolts}, text))
        return false;
    s.endPlate.BoltText = text;
    s.endPlate.HoleVertical = EndPlate.HoleVertical;
    s.endPlate.HoleHorizontal = EndPlate.HoleHorizontal;
    EndPlate = s.endPlate;
    s.endPlate = EndPlate;
    RunBinder(MomentEndPlateInOut);
    return true;
}

bool FlangeAngles(const AttachmentSide& s) {
    const std::string p = s.prefix;
    FlangeAngle.Material = s.flangeAngle.Material = ListMaterial(5);
    if (KeywordItem2 != "BOLTED") {
        Select(ConnectionOptions().BeamCon, 1, 0);
        FlangeAngle.BeamSide = "Welded";
    } else {
        Select(ConnectionOptions().BeamCon, 0, 1);
        FlangeAngle.BeamSide = "Bolted";
        std::string text;
        if (!BoltStep("BEAMMOMENTBOLTS", "Flange Angle F", p + "HOLESWITHFLANGEANGLEONFLANGE",
                      {&s.flangeAngleBeamBolts, &FlangeAngleBeamBolts}, text))
            return false;
        FlangeAngle.BeamBoltText = s.flangeAngle.BeamBoltText = Tagged(text);
    }
    std::string text;
    if (!BoltStep("SUPPORTMOMENTBOLTS", "Flange Angle Osl", p + "HOLESWITHFLANGEANGLEONOSL",
                  {&s.flangeAngleColumnBolts, &FlangeAngleColumnBolts}, text))
        return false;
    FlangeAngle.OslBoltText = s.flangeAngle.OslBoltText = Tagged(text);
    FlangeAngle.SupportSide = "Bolted";
    s.flangeAngle = FlangeAngle;
    RunBinder(FlangeAngleInOut);
    return true;
}

constexpr Carrier kMomentCarriers[] = {
    {"Direct Welding", 1, DirectWelding},
    {"Flange Plates", 2, FlangePlates},
    {"Tee", 4, FlangeTees},
    {"End Plate", 3, MomentEndPlate},
    {"Angles", 5, FlangeAngles},
};

bool ApplyCarrier(const Carrier* table, std::size_t count, const std::string& kind, int16_t& code,
                  const AttachmentSide& s) {
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].kind != kind) continue;
        code = table[i].code;
        return table[i].apply(s);
    }
    return true;
}

void Activate(const AttachmentSide& s) {
    RightSideActive = s.right ? -1 : 0;
    LeftSideActive = s.right ? 0 : -1;
}

bool ShearCarrier(const AttachmentSide& s) {
    if (!HasSection(s.beam)) return true;
    Activate(s);
    FindBatchKeyword(std::string(s.prefix) + "SHEARCON", KeywordValue);
    const std::string momentKind = Upper(s.beam.MomentKind);
    const bool endPlate = momentKind == "END PLATE";
    if (s.beam.M > 0 && !endPlate && !momentKind.empty() &&
        (KeywordValue.empty() || KeywordValue == "SEATED"))
        KeywordValue = "SINGLE PLATE";
    else if (endPlate && s.beam.M > 0)
        KeywordValue.clear();
    if (ConnectionTypeCode == kBeamToColumnWeb && s.beam.M != 0) KeywordValue = "SINGLE PLATE";
    FindHoles();
    s.beam.ShearKind = s.shearType = ChangeCase(KeywordFirstItem);
    const bool ok =
        ApplyCarrier(kShearCarriers, std::size(kShearCarriers), s.beam.ShearKind, s.shearCode, s);
    Beam = s.beam;
    return ok;
}

bool MomentCarrier(const AttachmentSide& s) {
    if (!HasSection(s.beam) || s.beam.M == 0) return true;
    Activate(s);
    FindBatchKeyword(std::string(s.prefix) + "MOMENTCON", KeywordValue);
    FindHoles();
    s.beam.MomentKind = s.momentType = ChangeCase(KeywordFirstItem);
    const bool ok = ApplyCarrier(kMomentCarriers, std::size(kMomentCarriers), s.beam.MomentKind,
                                 s.momentCode, s);
    Beam = s.beam;
    return ok;
}

bool SpliceColumns() {
    return ConnectionTypeCode == kColumnSplice && HasSection(TColumn) && HasSection(BColumn);
}

/// The parts' grade keyword into their lists; false, the block failed
/// naming the key, for a grade the lists do not hold.
bool SelectMaterial(const std::string& key, const std::string& fallback,
                    std::initializer_list<int16_t> attachments,
                    std::initializer_list<int16_t> more) {
    FindBatchKeyword(key, KeywordValue);
    std::string name = fallback;
    if (!KeywordValue.empty()) {
        const std::optional<std::string> grade = KnownGradeName(KeywordValue);
        if (!grade) return RefuseKeywordValue(key, KeywordValue, kUnknownGrade);
        name = *grade;
    }
    const auto index = static_cast<int16_t>(GetMaterialListIndex(name));
    for (int16_t i : attachments)
        Attachments().AttachmentMaterial(i).SetListIndex(index);
    for (int16_t i : more)
        MoreAttachments().AttachmentMaterial(i).SetListIndex(index);
    return true;
}

} // namespace batch_attachments

void SetConnectionOptions() {
    using namespace batch_attachments;
    if (FemaMode != 0) return;
    for (const AttachmentSide& s : {RightSide(), LeftSide()}) {
        if (!HasSection(s.beam)) {
            s.beam.MomentKind.clear();
            s.beam.ShearKind.clear();
            continue;
        }
        FindBatchKeyword(std::string(s.prefix) + "MOMENTCON", KeywordValue);
        FindHoles();
        s.beam.MomentKind = s.beam.M != 0 ? KeywordFirstItem : std::string();
    }
    if (!SpliceColumns()) return;
    ConnectionOptionsForm& options = ConnectionOptions();
    FindBatchKeyword("COLUMNSPLICETYPE", KeywordValue);
    KeywordValue = ChangeCase(KeywordValue);
    FindHoles();
    ColSplice.SpliceType = KeywordFirstItem;
    SpliceKindReplaced.clear();
    constexpr std::string_view kinds[] = {"Flange Plates", "Butt Plate", "Directly Welded",
                                          "Flange And Web Plates"};
    for (int16_t i = 0; i < 4; ++i)
        if (ColSplice.SpliceType == kinds[i]) SelectOnly(options.BasicTypes(i));
    const auto welded = [](std::string_view word) {
        return Upper(KeywordItem2) == word || Upper(KeywordItem3) == word;
    };
    const auto side = [&options](bool weld, int16_t boltedBox, int16_t weldedBox,
                                 std::string& word) {
        options.FlangePlatesBoltedorWelded(weld ? boltedBox : weldedBox)
            .SetValue(platform::kUnchecked);
        options.FlangePlatesBoltedorWelded(weld ? weldedBox : boltedBox)
            .SetValue(platform::kChecked);
        word = weld ? "Welded" : "Bolted";
    };
    side(welded("WELDEDTOUPPERCOLUMN"), 0, 1, ColSplice.UpperBoltedWelded);
    side(welded("WELDEDTOLOWERCOLUMN"), 2, 3, ColSplice.LowerBoltedWelded);
    options.FlangePlatesBoltedorWelded(4).SetValue(platform::kChecked);
    ColSplice.ChannelUse = "Temporary";
    options.FlangePlatesBoltedorWelded(5).SetValue(platform::kUnchecked);
}

bool SetAttachmentParameters() {
    using namespace batch_attachments;
    if (FemaMode != 0) return true;
    if (!SelectMaterial("MATERIALFORANGLESANDPLATES", DefaultPlateMaterial,
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1}) ||
        !SelectMaterial("MATERIALFORTEES", BatchDefaultMaterial, {7}, {1}))
        return false;
    const AttachmentSide right = RightSide();
    const AttachmentSide left = LeftSide();
    if (!ShearCarrier(right) || !ShearCarrier(left)) return false;
    if (!MomentCarrier(right) || !MomentCarrier(left)) return false;
    if (SpliceColumns()) {
        std::string text;
        if (!BoltStep("COLUMNSPLICEBOLTS", "Column Splice", "COLSPLICEBOLTHOLES", {&ColSpliceBolts},
                      text))
            return false;
        ColSplice.BoltText = text;
        ColSplice.Material = ListMaterial(10);
        BoltComponent = "Column Splice";
        DeactivateBolts();
    }
    return true;
}

void SetWeld() {
    using namespace batch_attachments;
    FindBatchKeyword("WELD", KeywordValue);
    if (KeywordFound == 0) return;
    Attachments().ElectrodeList(0).SetListIndex(ElectrodeListIndex(KeywordValue));
}
