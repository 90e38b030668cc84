#include "design/seismic/seismic_globals.h"

#include "platform/shell/globals_reset.h"

float SpanInputFactor = 0;
float LoadInputFactor = 0;
float RVgr = 0;
float LVgr = 0;
bool PrintPrequalification = false;

void ResetSeismicGlobals() {
    SpanInputFactor = 0;
    LoadInputFactor = 0;
    RVgr = 0;
    LVgr = 0;
    PrintPrequalification = false;
}

namespace {

const bool kSeismicGlobalsResetRegistered = platform::RegisterGlobalsReset(&ResetSeismicGlobals);

} // namespace
