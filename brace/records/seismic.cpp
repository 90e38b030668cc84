#include "brace/records/seismic.h"

#include "platform/shell/globals_reset.h"

namespace brace {

int16_t SeismicDesign = 0;
int16_t RGreaterThan3 = 0;
int16_t OCBFSelected = 0;
int16_t SCBFSelected = 0;
int16_t EBFSelected = 0;
int16_t SeismicStateAtMenu = 0;

void ResetBraceSeismic() {
    SeismicDesign = RGreaterThan3 = OCBFSelected = SCBFSelected = EBFSelected = 0;
    SeismicStateAtMenu = 0;
}

namespace {
const bool kBraceSeismicResetRegistered = platform::RegisterGlobalsReset(&ResetBraceSeismic);
} // namespace

} // namespace brace
