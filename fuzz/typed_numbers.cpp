// Numbers as people type them: TextToSingle on any text, against a plain
// decimal reading where the text is one; the bolt size and spacing texts of
// the Bolt Selection dialog through BoltsOK; tee names and their sort keys.
#include "fuzz/fuzz_support.h"

#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "model/shape_tables.h"
#include "platform/shell/globals_reset.h"
#include "records/globals.h"
#include "windows/bolt_selection.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A sign, digits and at most one point, nothing else: what strtod reads the
// same way TextToSingle must.
bool PlainDecimal(const std::string& text) {
    std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digit = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

void TypedNumber(const std::string& text) {
    const float value = TextToSingle(text);
    fuzz::Check(std::isfinite(value), "TextToSingle gave a value that is not finite");
    if (!PlainDecimal(text)) return;
    const double exact = std::strtod(text.c_str(), nullptr);
    const float want = std::fabs(exact) <= FLT_MAX ? static_cast<float>(exact) : 0.0f;
    // Digits past double precision may move the last bit of the float.
    fuzz::Check(value == want || std::nextafter(value, want) == want,
                "TextToSingle reads a plain decimal otherwise than strtod");
}

void BoltTexts(FuzzedDataProvider& input) {
    platform::ResetAllGlobals();
    Spec = input.ConsumeBool() ? "LRFD" : "ASD";
    Units = input.ConsumeBool() ? "US" : "Metric";
    AiscEdition = input.ConsumeBool() ? "AISC13" : "AISC14";
    Conversions();
    BoltSelectionForm& dialog = BoltSelection();
    for (int16_t i = 0; i <= 14; ++i)
        dialog.BoltProp(i).SetValue(false);
    for (int16_t i :
         {input.ConsumeIntegralInRange<int16_t>(0, 1), input.ConsumeIntegralInRange<int16_t>(2, 4),
          input.ConsumeIntegralInRange<int16_t>(5, 7),
          input.ConsumeIntegralInRange<int16_t>(8, 13)})
        dialog.BoltProp(i).SetValue(true);
    dialog.BoltSize.SetText(input.ConsumeRandomLengthString(24));
    dialog.MinSpacing.SetText(input.ConsumeRandomLengthString(24));
    BoltsOK();
}

void TeeName(const std::string& name) {
    const float depth = TeeNominalDepth(name);
    fuzz::Check(std::isfinite(depth), "a tee depth that is not finite");
    const std::string tee = TeeNameFromIShape(name);
    fuzz::Check(name.empty() || (tee.size() >= 2 && tee[1] == 'T'), "a tee name without its T");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        TypedNumber(input.ConsumeRemainingBytesAsString());
        break;
    case 1:
        BoltTexts(input);
        break;
    default:
        TeeName(input.ConsumeRemainingBytesAsString());
        break;
    }
    return 0;
}
