// "Apply" of a W brace with claw angles and web splice plates in the More
// Data editor, headless: every page read back into the records and confirmed.
#include "brace/kernel/conversions.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/ui/dialogs/more_data_apply.h"
#include "brace/ui/dialogs/more_data_attach.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ApplyWBraceWithClawsAndSplices(benchmark::State& state) {
    platform::SilentPrompts prompts;
    platform::PromptBackend* previous = platform::InstallPrompts(&prompts);
    platform::ResetAllGlobals();
    ::Spec = "LRFD";
    ::Units = "US";
    brace::UnitConversions();
    brace::AngleCount = 200;
    for (int16_t k = 1; k <= brace::AngleCount; ++k) {
        brace::AngleTable[k].Name = "L" + std::to_string(k);
        brace::AngleTable[k].LongLeg = brace::AngleTable[k].ShortLeg = 3;
        brace::AngleTable[k].t = 0.375f;
    }
    brace::AngleTable[25].Name = "L3X2-1/2X3/8";
    brace::AttachAnglesAndPlates();
    brace::member[0].Section = "W14X90";
    brace::member[0].WebOrientation = platform::Variant{std::string("In Plane")};
    brace::MemberSection[0].d = 14;
    brace::member[3].Section = "W8X31";
    brace::SectionType[3] = 0;
    brace::MemberSection[3].d = 8;
    brace::MemberSection[3].T = 6.125f;
    brace::MemberSection[3].Gage = 5.5f;
    brace::WeldedToBasePlate[3] = -1;
    brace::ColumnConnectionType[3] = "Clip Angles";
    brace::BraceEndConnection[3] = "Bolted";
    brace::ClawAnglesOn[3] = -1;
    brace::WebPlatesOn[3] = -1;
    brace::BoltRecord bolt;
    bolt.Diameter = 0.875f;
    bolt.HoleType = "STD ";
    bolt.StdHole = bolt.HoleLength = bolt.HoleWidth = 0.9375f;
    bolt.MinEdge = bolt.MinEdgeRolled = 1.125f;
    bolt.Rows = bolt.Count = 3;
    for (brace::BoltRecord& b : brace::ConnectionBolts)
        b = bolt;
    brace::BraceBolts[3] = bolt;
    brace::AnglesAndPlatesForm& f = brace::AnglesAndPlates();
    f.Load();
    f.ComponentList.SetListIndex(2);
    f.ClawAngleProp(0).SetText("6");
    f.WebPlateProp(7).SetText("2");
    f.WebPlateProp(9).SetText("3");
    for (auto _ : state) {
        brace::AnglesAndPlates_AnglePlateCmdApply_Click(0);
        prompts.Clear();
        benchmark::DoNotOptimize(brace::ClawAngleData[3].Length);
    }
    f.Unload();
    platform::InstallPrompts(previous);
    platform::ResetAllGlobals();
}
BENCHMARK(BM_ApplyWBraceWithClawsAndSplices)->Unit(benchmark::kMicrosecond);

} // namespace
