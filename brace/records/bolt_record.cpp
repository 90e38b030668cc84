#include "brace/records/bolt_record.h"

#include "platform/shell/globals_reset.h"

#include <cmath>
#include <memory>
#include <utility>

namespace brace {

namespace {

int16_t boltScratchPly = 0;

} // namespace

int16_t& BoltRecord::SlottedPly(int k) {
    switch (k) {
    case 1:
        return SlottedPly1;
    case 2:
        return SlottedPly2;
    case 3:
        return SlottedPly3;
    case 4:
        return SlottedPly4;
    default:
        boltScratchPly = 0;
        return boltScratchPly;
    }
}

int16_t BoltRecord::SlottedPly(int k) const {
    switch (k) {
    case 1:
        return SlottedPly1;
    case 2:
        return SlottedPly2;
    case 3:
        return SlottedPly3;
    case 4:
        return SlottedPly4;
    default:
        return 0;
    }
}

void Put(platform::BinaryOut& out, const BoltRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, BoltRecord& r) {
    model_detail::GetFields(in, r);
}

namespace {

// Every global of bolt_record.h lives in this one object, so that the reset
// cannot miss one.
struct BoltState {
    BoltRecord CurrentBolt{};
    BoltRecord LastDefinedBolt{};
    BoltRecord HeldBolt{};
    std::array<BoltRecord, ConnectionBoltsLast + 1> ConnectionBolts{};
    std::array<BoltRecord, 7> BraceBolts{};
    std::array<std::string, 7> BraceBoltText{};
    BoltRecord ClipBoltDefault{};
    BoltRecord ClawBoltDefault{};
    BoltRecord WebPlateBoltDefault{};
    BoltRecord SinglePlateBoltDefault{};
    BoltRecord TeeBoltDefault{};
    BoltRecord EndPlateBoltDefault{};
    BoltRecord BraceBoltDefault{};
    BoltRecord GussetClipBoltDefault{};
    std::vector<std::string> BoltGradeNames{};
    std::vector<float> BoltGradeFu{};
    int16_t BoltGradeIndex = 0;
    int16_t BoltSelectionClosed = 0;
};

BoltState boltState;

void ResetBraceBolts() {
    boltState = BoltState{};
}

const bool kBoltsResetRegistered = platform::RegisterGlobalsReset(&ResetBraceBolts);

} // namespace

BoltRecord& CurrentBolt = boltState.CurrentBolt;
BoltRecord& LastDefinedBolt = boltState.LastDefinedBolt;
BoltRecord& HeldBolt = boltState.HeldBolt;
int16_t& BoltSelectionClosed = boltState.BoltSelectionClosed;
std::array<BoltRecord, ConnectionBoltsLast + 1>& ConnectionBolts = boltState.ConnectionBolts;
std::array<BoltRecord, 7>& BraceBolts = boltState.BraceBolts;
std::array<std::string, 7>& BraceBoltText = boltState.BraceBoltText;
BoltRecord& ClipBoltDefault = boltState.ClipBoltDefault;
BoltRecord& ClawBoltDefault = boltState.ClawBoltDefault;
BoltRecord& WebPlateBoltDefault = boltState.WebPlateBoltDefault;
BoltRecord& SinglePlateBoltDefault = boltState.SinglePlateBoltDefault;
BoltRecord& TeeBoltDefault = boltState.TeeBoltDefault;
BoltRecord& EndPlateBoltDefault = boltState.EndPlateBoltDefault;
BoltRecord& BraceBoltDefault = boltState.BraceBoltDefault;
BoltRecord& GussetClipBoltDefault = boltState.GussetClipBoltDefault;
std::vector<std::string>& BoltGradeNames = boltState.BoltGradeNames;
std::vector<float>& BoltGradeFu = boltState.BoltGradeFu;
int16_t& BoltGradeIndex = boltState.BoltGradeIndex;

int NonAstmEntry(const BoltRecord& bolt) {
    // Reserve2 is a float on disk; anything but a whole positive entry number
    // (a record written before it kept one, or a damaged file) falls back to
    // the list's current choice.
    const float kept = bolt.Reserve2;
    if (std::isfinite(kept) && kept >= 1 && kept <= 32767 && kept == std::floor(kept))
        return static_cast<int>(kept) - 1;
    return BoltGradeIndex;
}

void SetNonAstmEntry(BoltRecord& bolt, int entry) {
    bolt.Grade = std::string(BoltRecord::GradeWidth, ' ');
    bolt.Reserve2 = entry >= 0 && entry < 32767 ? static_cast<float>(entry + 1) : 0.0f;
}

} // namespace brace
