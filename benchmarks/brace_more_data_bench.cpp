// Filling every page of a W brace in the More Data editor, headless: the
// work a pick in the component list does.
#include "brace/kernel/conversions.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/ui/dialogs/more_data_attach.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FillWBracePages(benchmark::State& state) {
    platform::SilentPrompts prompts;
    platform::PromptBackend* previous = platform::InstallPrompts(&prompts);
    platform::ResetAllGlobals();
    ::Units = "US";
    brace::UnitConversions();
    brace::AngleCount = 200;
    for (int16_t k = 1; k <= brace::AngleCount; ++k)
        brace::AngleTable[k].Name = "L" + std::to_string(k);
    brace::AngleTable[25].Name = "L3X2-1/2X3/8";
    brace::AttachAnglesAndPlates();
    for (int16_t m : {1, 3}) {
        brace::member[m].Section = "W14X90";
        brace::SectionType[m] = 0;
        brace::WeldedToBasePlate[m] = -1;
        brace::ColumnConnectionType[m] = "Clip Angles";
    }
    brace::ClawAnglesOn[3] = -1;
    brace::WebPlatesOn[3] = -1;
    brace::AnglesAndPlatesForm& f = brace::AnglesAndPlates();
    f.Load();
    for (auto _ : state) {
        f.ComponentList.SetListIndex(-1);
        f.ComponentList.SetListIndex(2);
        benchmark::DoNotOptimize(f.GussetPlateProp(0).Text());
    }
    f.Unload();
    platform::InstallPrompts(previous);
    platform::ResetAllGlobals();
}
BENCHMARK(BM_FillWBracePages)->Unit(benchmark::kMicrosecond);

} // namespace
