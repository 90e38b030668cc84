#include "design/seismic/seismic_globals.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <optional>
#include <string>

float SpanInputFactor = 0;
float LoadInputFactor = 0;
float RVgr = 0;
float LVgr = 0;
bool PrintPrequalification = false;
float RRbsRadius = 0;
float LRbsRadius = 0;
float RMf = 0;
float LMf = 0;
float RVu = 0;
float LVu = 0;
float RSh = 0;
float LSh = 0;
int16_t WebWeldSymbolPlaced[2] = {0, 0};

namespace {

/// Every record of the working set and both sides that a type writes.
struct SeismicTypeRecords {
    std::string shearType, rShearType, lShearType, momentType, rMomentType, lMomentType;
    PlateData webPlate, rWebPlate, lWebPlate;
    int16_t webPlateCount = 0, rWebPlateCount = 0, lWebPlateCount = 0;
    PlateData topPlate, botPlate, rTopPlate, rBotPlate, lTopPlate, lBotPlate;
    BoltData shearPlateBolts, rShearPlateBolts, lShearPlateBolts;
    BoltData topPlateBolts, botPlateBolts, rTopPlateBolts, rBotPlateBolts, lTopPlateBolts,
        lBotPlateBolts;
    EndPlateData endPlate, rEndPlate, lEndPlate;
    BoltData endPlateBolts, rEndPlateBolts, lEndPlateBolts;
    std::string endPlateWeldType, rEndPlateWeldType, lEndPlateWeldType;
    FlangeTeeData flangeTee, topTee, botTee, rTopTee, rBotTee, lTopTee, lBotTee;
    BoltData teeFlangeBolts, rTeeFlangeBolts, lTeeFlangeBolts;
    BoltData teeStemBolts, rTeeStemBolts, lTeeStemBolts;
    BoltData femaWebBolts, rFemaWebBolts, lFemaWebBolts;
    BoltData femaFlangeBolts, rFemaFlangeBolts, lFemaFlangeBolts;
    int16_t femaDirectFlangeWeld = 0, rFemaDirectFlangeWeld = 0, lFemaDirectFlangeWeld = 0;
    FemaData fema, rFema, lFema;
};

std::optional<SeismicTypeRecords> seismicStart;

/// Copies between the records and a kept set, one list for both ways.
template <typename Kept, typename Live> void CopySeismicTypeRecords(Kept& to, Live& from) {
    to.shearType = from.shearType;
    to.rShearType = from.rShearType;
    to.lShearType = from.lShearType;
    to.momentType = from.momentType;
    to.rMomentType = from.rMomentType;
    to.lMomentType = from.lMomentType;
    to.webPlate = from.webPlate;
    to.rWebPlate = from.rWebPlate;
    to.lWebPlate = from.lWebPlate;
    to.webPlateCount = from.webPlateCount;
    to.rWebPlateCount = from.rWebPlateCount;
    to.lWebPlateCount = from.lWebPlateCount;
    to.topPlate = from.topPlate;
    to.botPlate = from.botPlate;
    to.rTopPlate = from.rTopPlate;
    to.rBotPlate = from.rBotPlate;
    to.lTopPlate = from.lTopPlate;
    to.lBotPlate = from.lBotPlate;
    to.shearPlateBolts = from.shearPlateBolts;
    to.rShearPlateBolts = from.rShearPlateBolts;
    to.lShearPlateBolts = from.lShearPlateBolts;
    to.topPlateBolts = from.topPlateBolts;
    to.botPlateBolts = from.botPlateBolts;
    to.rTopPlateBolts = from.rTopPlateBolts;
    to.rBotPlateBolts = from.rBotPlateBolts;
    to.lTopPlateBolts = from.lTopPlateBolts;
    to.lBotPlateBolts = from.lBotPlateBolts;
    to.endPlate = from.endPlate;
    to.rEndPlate = from.rEndPlate;
    to.lEndPlate = from.lEndPlate;
    to.endPlateBolts = from.endPlateBolts;
    to.rEndPlateBolts = from.rEndPlateBolts;
    to.lEndPlateBolts = from.lEndPlateBolts;
    to.endPlateWeldType = from.endPlateWeldType;
    to.rEndPlateWeldType = from.rEndPlateWeldType;
    to.lEndPlateWeldType = from.lEndPlateWeldType;
    to.flangeTee = from.flangeTee;
    to.topTee = from.topTee;
    to.botTee = from.botTee;
    to.rTopTee = from.rTopTee;
    to.rBotTee = from.rBotTee;
    to.lTopTee = from.lTopTee;
    to.lBotTee = from.lBotTee;
    to.teeFlangeBolts = from.teeFlangeBolts;
    to.rTeeFlangeBolts = from.rTeeFlangeBolts;
    to.lTeeFlangeBolts = from.lTeeFlangeBolts;
    to.teeStemBolts = from.teeStemBolts;
    to.rTeeStemBolts = from.rTeeStemBolts;
    to.lTeeStemBolts = from.lTeeStemBolts;
    to.femaWebBolts = from.femaWebBolts;
    to.rFemaWebBolts = from.rFemaWebBolts;
    to.lFemaWebBolts = from.lFemaWebBolts;
    to.femaFlangeBolts = from.femaFlangeBolts;
    to.rFemaFlangeBolts = from.rFemaFlangeBolts;
    to.lFemaFlangeBolts = from.lFemaFlangeBolts;
    to.femaDirectFlangeWeld = from.femaDirectFlangeWeld;
    to.rFemaDirectFlangeWeld = from.rFemaDirectFlangeWeld;
    to.lFemaDirectFlangeWeld = from.lFemaDirectFlangeWeld;
    to.fema = from.fema;
    to.rFema = from.rFema;
    to.lFema = from.lFema;
}

/// The live records under the kept set's names.
struct LiveSeismicTypeRecords {
    std::string &shearType = ShearType, &rShearType = RShearType, &lShearType = LShearType;
    std::string &momentType = MomentType, &rMomentType = RMomentType, &lMomentType = LMomentType;
    PlateData &webPlate = WebPlate, &rWebPlate = RWebPlate, &lWebPlate = LWebPlate;
    int16_t &webPlateCount = WebPlateCount, &rWebPlateCount = RWebPlateCount,
            &lWebPlateCount = LWebPlateCount;
    PlateData &topPlate = TopPlate, &botPlate = BotPlate, &rTopPlate = RTopPlate,
              &rBotPlate = RBotPlate, &lTopPlate = LTopPlate, &lBotPlate = LBotPlate;
    BoltData &shearPlateBolts = ShearPlateBolts, &rShearPlateBolts = RShearPlateBolts,
             &lShearPlateBolts = LShearPlateBolts;
    BoltData &topPlateBolts = TopPlateBolts, &botPlateBolts = BotPlateBolts,
             &rTopPlateBolts = RTopPlateBolts, &rBotPlateBolts = RBotPlateBolts,
             &lTopPlateBolts = LTopPlateBolts, &lBotPlateBolts = LBotPlateBolts;
    EndPlateData &endPlate = EndPlate, &rEndPlate = REndPlate, &lEndPlate = LEndPlate;
    BoltData &endPlateBolts = EndPlateBolts, &rEndPlateBolts = REndPlateBolts,
             &lEndPlateBolts = LEndPlateBolts;
    std::string &endPlateWeldType = EndPlateWeldType, &rEndPlateWeldType = REndPlateWeldType,
                &lEndPlateWeldType = LEndPlateWeldType;
    FlangeTeeData &flangeTee = FlangeTee, &topTee = TopTee, &botTee = BotTee, &rTopTee = RTopTee,
                  &rBotTee = RBotTee, &lTopTee = LTopTee, &lBotTee = LBotTee;
    BoltData &teeFlangeBolts = TeeFlangeBolts, &rTeeFlangeBolts = RTeeFlangeBolts,
             &lTeeFlangeBolts = LTeeFlangeBolts;
    BoltData &teeStemBolts = TeeStemBolts, &rTeeStemBolts = RTeeStemBolts,
             &lTeeStemBolts = LTeeStemBolts;
    BoltData &femaWebBolts = FemaWebBolts, &rFemaWebBolts = RFemaWebBolts,
             &lFemaWebBolts = LFemaWebBolts;
    BoltData &femaFlangeBolts = FemaFlangeBolts, &rFemaFlangeBolts = RFemaFlangeBolts,
             &lFemaFlangeBolts = LFemaFlangeBolts;
    int16_t &femaDirectFlangeWeld = FemaDirectFlangeWeld,
            &rFemaDirectFlangeWeld = RFemaDirectFlangeWeld,
            &lFemaDirectFlangeWeld = LFemaDirectFlangeWeld;
    FemaData &fema = Fema, &rFema = RFema, &lFema = LFema;
};

} // namespace

void KeepSeismicStartRecords() {
    LiveSeismicTypeRecords live;
    seismicStart.emplace();
    CopySeismicTypeRecords(*seismicStart, live);
}

void RestoreSeismicStartRecords() {
    // The bolt selection opens on the program's bolt, not the type's.
    CurrentBolt = DefaultBolt;
    for (MemberData* beam : {&Beam, &RBeam, &LBeam}) {
        beam->MomentKind.clear();
        beam->ShearKind.clear();
    }
    if (!seismicStart) return;
    LiveSeismicTypeRecords live;
    CopySeismicTypeRecords(live, *seismicStart);
}

void ResetSeismicGlobals() {
    seismicStart.reset();
    SpanInputFactor = 0;
    LoadInputFactor = 0;
    RVgr = 0;
    LVgr = 0;
    PrintPrequalification = false;
    RRbsRadius = LRbsRadius = 0;
    RMf = LMf = 0;
    RVu = LVu = 0;
    RSh = LSh = 0;
}

namespace {

const bool kSeismicGlobalsResetRegistered = platform::RegisterGlobalsReset(&ResetSeismicGlobals);
const bool kSeismicGlobalsSnapshotRegistered = platform::RegisterSnapshotState(
    SpanInputFactor, LoadInputFactor, RVgr, LVgr, PrintPrequalification, RRbsRadius, LRbsRadius,
    RMf, LMf, RVu, LVu, RSh, LSh, WebWeldSymbolPlaced[0], WebWeldSymbolPlaced[1]);

} // namespace
