#include "design/seismic/seismic_globals.h"

#include "platform/shell/globals_reset.h"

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

void ResetSeismicGlobals() {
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

} // namespace
