#include "design/side_copies.h"

#include "kernel/globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

namespace {

SideCopy BeamCopy() {
    return {Beam, RBeam, LBeam};
}

SideCopy ShearHoles() {
    return {SupportHoles, RShearSupportHoles, LShearSupportHoles};
}

SideCopy MomentHoles() {
    return {SupportHoles, RMomentSupportHoles, LMomentSupportHoles};
}

/// A value that is only loaded.
template <class T> SideCopy LoadOnly(T& working, T& right, T& left) {
    return {[&working, &right, &left](Side s) { working = s == Side::Right ? right : left; }, {}};
}

/// The support-side bolts of clip angles or a tee placed "Match": the other
/// side's layout with this side's bolt count and edge distance, so that both
/// sides share their holes through the support. Stored into this side.
SideCopy MatchedBolts(BoltData& working, BoltData& right, BoltData& left,
                      const std::string& position) {
    return {[&working, &right, &left, &position](Side s) {
                const BoltData& own = s == Side::Right ? right : left;
                if (position != "Match") {
                    working = own;
                    return;
                }
                working = s == Side::Right ? left : right;
                working.NumberOfBolts = own.NumberOfBolts;
                working.EdgeLong = own.EdgeLong;
            },
            [&working, &right, &left](Side s) { (s == Side::Right ? right : left) = working; }};
}

/// A stagger that takes one bolt off the beam or the support is a checked
/// layout, not one to design: in Design mode it becomes "None" on the side too.
SideCopy Stagger(std::string& working, std::string& right, std::string& left) {
    return {[&working, &right, &left](Side s) {
                std::string& own = s == Side::Right ? right : left;
                if (DesignMode == "Design" &&
                    (own == "OneLessBoltOnBeam" || own == "OneLessBoltOnSupport"))
                    own = "None";
                working = own;
            },
            {}};
}

/// FEMA-350 directly welded flanges carry the single plate bolts of the side.
SideCopy FemaDirectWeldBolts() {
    return {[](Side s) {
                if (s == Side::Right) {
                    ShearPlateBolts = RFemaWebBolts;
                } else {
                    ShearPlateBolts = LShearPlateBolts;
                    FemaWebBolts = LShearPlateBolts;
                }
            },
            [](Side s) {
                FemaWebBolts = ShearPlateBolts;
                (s == Side::Right ? RFemaWebBolts : LFemaWebBolts) = ShearPlateBolts;
            }};
}

const CarrierCopies& DirectWelding() {
    static const CarrierCopies c{
        {BeamCopy(),
         {MomToWeb, RMomToWeb, LMomToWeb},
         {MomToWebTopPlate, RMomToWebTopPlate, LMomToWebTopPlate},
         {MomToWebBotPlate, RMomToWebBotPlate, LMomToWebBotPlate},
         {MomToWebW1CJP, RMomToWebW1CJP, LMomToWebW1CJP},
         {MomToWebW2CJP, RMomToWebW2CJP, LMomToWebW2CJP}},
        {LoadOnly(FShear, RFShear, LFShear),
         LoadOnly(MomToWebKeepWeldType, RMomToWebKeepWeldType, LMomToWebKeepWeldType)},
        {{Fema, RFema, LFema}, FemaDirectWeldBolts()}};
    return c;
}

const CarrierCopies& MomentTee() {
    static const CarrierCopies c{
        {BeamCopy(),
         {TopTee, RTopTee, LTopTee},
         {BotTee, RBotTee, LBotTee},
         {TeeFlangeBolts, RTeeFlangeBolts, LTeeFlangeBolts},
         {TeeStemBolts, RTeeStemBolts, LTeeStemBolts}},
        {LoadOnly(FlangeTee, RTopTee, LTopTee),
         {[](Side s) { FlangeTeeEndOffset = (s == Side::Right ? RBeam : LBeam).EndOffset; }, {}},
         MomentHoles()},
        {}};
    return c;
}

const CarrierCopies& MomentEndPlate() {
    static const CarrierCopies c{
        {BeamCopy(),
         {EndPlate, REndPlate, LEndPlate},
         {EndPlateBolts, REndPlateBolts, LEndPlateBolts},
         {EndPlateWeldType, REndPlateWeldType, LEndPlateWeldType},
         {EndPlateConnPlateThickness, REndPlateConnPlateThickness, LEndPlateConnPlateThickness}},
        {MomentHoles()},
        {}};
    return c;
}

const CarrierCopies& FlangeAngles() {
    static const CarrierCopies c{
        {BeamCopy(),
         {FlangeAngle, RFlangeAngle, LFlangeAngle},
         {FlangeAngleBeamBolts, RFlangeAngleBeamBolts, LFlangeAngleBeamBolts},
         {FlangeAngleColumnBolts, RFlangeAngleColumnBolts, LFlangeAngleColumnBolts}},
        {MomentHoles()},
        {}};
    return c;
}

const CarrierCopies& FlangePlatesToWeb() {
    static const CarrierCopies c{
        {BeamCopy(),
         {MomToWeb, RMomToWeb, LMomToWeb},
         {MomToWebTopPlate, RMomToWebTopPlate, LMomToWebTopPlate},
         {MomToWebBotPlate, RMomToWebBotPlate, LMomToWebBotPlate},
         {MomToWebBolts, RMomToWebBolts, LMomToWebBolts},
         {MomToWebW1CJP, RMomToWebW1CJP, LMomToWebW1CJP},
         {MomToWebW2CJP, RMomToWebW2CJP, LMomToWebW2CJP}},
        {LoadOnly(FShear, RFShear, LFShear),
         LoadOnly(MomToWebKeepWeldType, RMomToWebKeepWeldType, LMomToWebKeepWeldType),
         LoadOnly(TopOfColumnDistance, RTopOfColumnDistance, LTopOfColumnDistance)},
        {}};
    return c;
}

const CarrierCopies& FlangePlates() {
    static const CarrierCopies c{
        {BeamCopy(),
         {TopPlate, RTopPlate, LTopPlate},
         {BotPlate, RBotPlate, LBotPlate},
         {TopPlateBolts, RTopPlateBolts, LTopPlateBolts},
         {BotPlateBolts, RBotPlateBolts, LBotPlateBolts},
         {TopPlateWs, RTopPlateWs, LTopPlateWs},
         {BotPlateWs, RBotPlateWs, LBotPlateWs},
         {TopPlateLw, RTopPlateLw, LTopPlateLw},
         {BotPlateLw, RBotPlateLw, LBotPlateLw},
         {HssPlateValueA, RHssPlateValueA, LHssPlateValueA},
         {HssPlateValueB, RHssPlateValueB, LHssPlateValueB}},
        {LoadOnly(FlangePlatePR, RFlangePlatePR, LFlangePlatePR),
         LoadOnly(TopOfColumnDistance, RTopOfColumnDistance, LTopOfColumnDistance)},
        {}};
    return c;
}

const CarrierCopies& ClipAngles() {
    static const CarrierCopies c{
        {BeamCopy(),
         {ClipAngle, RClipAngle, LClipAngle},
         {ClipWebBolts, RClipWebBolts, LClipWebBolts},
         MatchedBolts(ClipOslBolts, RClipOslBolts, LClipOslBolts, ClipAngle.Position),
         {CopeReinforcement, RCopeReinforcement, LCopeReinforcement},
         {TobToFirstBolt, RTobToFirstBolt, LTobToFirstBolt}},
        {ShearHoles(), Stagger(ClipStagger, RClipStagger, LClipStagger)},
        {}};
    return c;
}

const CarrierCopies& ShearTee() {
    static const CarrierCopies c{
        {BeamCopy(),
         {WebTee, RWebTee, LWebTee},
         {WebTeeStemBolts, RWebTeeStemBolts, LWebTeeStemBolts},
         MatchedBolts(WebTeeFlangeBolts, RWebTeeFlangeBolts, LWebTeeFlangeBolts, WebTee.Position),
         {CopeReinforcement, RCopeReinforcement, LCopeReinforcement},
         {TobToFirstBolt, RTobToFirstBolt, LTobToFirstBolt}},
        {ShearHoles(), Stagger(WebTeeStagger, RWebTeeStagger, LWebTeeStagger)},
        {}};
    return c;
}

const CarrierCopies& ShearEndPlates() {
    static const CarrierCopies c{{BeamCopy(),
                                  {ShearEndPlate, RShearEndPlate, LShearEndPlate},
                                  {ShearEndPlateBolts, RShearEndPlateBolts, LShearEndPlateBolts},
                                  {CopeReinforcement, RCopeReinforcement, LCopeReinforcement}},
                                 {ShearHoles()},
                                 {}};
    return c;
}

std::vector<SideCopy> SeatRecords() {
    return {BeamCopy(),
            {Seat, RSeat, LSeat},
            {SeatBolts, RSeatBolts, LSeatBolts},
            {SeatAngle, RSeatAngle, LSeatAngle},
            {TopAngle, RTopAngle, LTopAngle},
            {SeatStiffenerAngle, RSeatStiffenerAngle, LSeatStiffenerAngle},
            {SeatStiffenerTee, RSeatStiffenerTee, LSeatStiffenerTee},
            {SeatListIndex, RSeatListIndex, LSeatListIndex},
            {CopeReinforcement, RCopeReinforcement, LCopeReinforcement}};
}

const CarrierCopies& Seats() {
    static const CarrierCopies c{
        SeatRecords(), {LoadOnly(SeatKind, RSeatKind, LSeatKind), ShearHoles()}, {}};
    return c;
}

const CarrierCopies& SeatsOnGirder() {
    static const CarrierCopies c{SeatRecords(), {ShearHoles()}, {}};
    return c;
}

const CarrierCopies& SinglePlateWithMomentToWeb() {
    static const CarrierCopies c{
        {BeamCopy(),
         {WebPlateExt, RWebPlateExt, LWebPlateExt},
         {WebPlateExtBolts, RWebPlateExtBolts, LWebPlateExtBolts},
         {WebPlate, RWebPlate, LWebPlate},
         {ShearPlateBolts, RShearPlateBolts, LShearPlateBolts},
         {WebPlateOptions, RWebPlateOptions, LWebPlateOptions},
         {FShear, RFShear, LFShear},
         {WebPlateBeamWeld, RWebPlateBeamWeld, LWebPlateBeamWeld},
         {CopeReinforcement, RCopeReinforcement, LCopeReinforcement}},
        {LoadOnly(WebPlateCount, RWebPlateCount, LWebPlateCount),
         LoadOnly(MomToWeb, RMomToWeb, LMomToWeb),
         LoadOnly(MomToWebTopPlate, RMomToWebTopPlate, LMomToWebTopPlate),
         LoadOnly(MomToWebBotPlate, RMomToWebBotPlate, LMomToWebBotPlate),
         LoadOnly(WebPlateEccentricityAISC, RWebPlateEccentricityAISC, LWebPlateEccentricityAISC)},
        {}};
    return c;
}

const CarrierCopies& SinglePlate() {
    static const CarrierCopies c{
        {BeamCopy(),
         {WebPlate, RWebPlate, LWebPlate},
         {ShearPlateBolts, RShearPlateBolts, LShearPlateBolts},
         {WebPlateOptions, RWebPlateOptions, LWebPlateOptions},
         {WebPlateStiffener, RWebPlateStiffener, LWebPlateStiffener},
         {CopeReinforcement, RCopeReinforcement, LCopeReinforcement}},
        {LoadOnly(WebPlateCount, RWebPlateCount, LWebPlateCount),
         LoadOnly(WebPlateEccentricityAISC, RWebPlateEccentricityAISC, LWebPlateEccentricityAISC)},
        {}};
    return c;
}

const CarrierCopies& SinglePlateOnGirder() {
    static const CarrierCopies c{{BeamCopy(),
                                  {WebPlate, RWebPlate, LWebPlate},
                                  {ShearPlateBolts, RShearPlateBolts, LShearPlateBolts},
                                  {WebPlateOptions, RWebPlateOptions, LWebPlateOptions},
                                  {CopeReinforcement, RCopeReinforcement, LCopeReinforcement}},
                                 {LoadOnly(WebPlateCount, RWebPlateCount, LWebPlateCount)},
                                 {}};
    return c;
}

void LoadAll(const std::vector<SideCopy>& copies, Side side) {
    for (const SideCopy& c : copies)
        c.Load(side);
}

} // namespace

void LoadSide(const CarrierCopies& copies, Side side) {
    LoadAll(copies.loadAndStore, side);
    LoadAll(copies.loadOnly, side);
    if (FemaMode) LoadAll(copies.femaLoadAndStore, side);
}

void StoreSide(const CarrierCopies& copies, Side side) {
    for (const SideCopy& c : copies.loadAndStore)
        c.Store(side);
    if (FemaMode)
        for (const SideCopy& c : copies.femaLoadAndStore)
            c.Store(side);
}

const CarrierCopies* MomentCopies(const std::string& kind, int code) {
    if (kind == "Direct Welding") return &DirectWelding();
    if (kind == "Tee") return &MomentTee();
    if (kind == "End Plate") return &MomentEndPlate();
    if (kind == "Angles") return &FlangeAngles();
    if (kind == "Flange Plates")
        return code == kBeamToColumnWeb ? &FlangePlatesToWeb() : &FlangePlates();
    return nullptr;
}

const CarrierCopies* ShearCopies(const std::string& kind, ShearSetting setting) {
    const bool girder = setting == ShearSetting::GirderOrSplice;
    if (kind == "Clip Angles") return &ClipAngles();
    if (kind == "Tee") return &ShearTee();
    if (kind == "End Plate") return &ShearEndPlates();
    if (kind == "Seated") return girder ? &SeatsOnGirder() : &Seats();
    if (kind == "Single Plate") {
        if (girder) return &SinglePlateOnGirder();
        return setting == ShearSetting::ColumnWebWithMoment ? &SinglePlateWithMomentToWeb()
                                                            : &SinglePlate();
    }
    return nullptr;
}
