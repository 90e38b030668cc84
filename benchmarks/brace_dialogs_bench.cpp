// The brace dialogs: Bolt Selection's OK on a slip-critical bolt in long
// slots, and the report viewer's page of 60 report lines drawn on the
// recording surface (headings, failed lines, exponents and the overprint).
#include "brace/ui/dialogs/bolt_selection.h"
#include "brace/ui/dialogs/report_viewer.h"

#include "brace/kernel/conversions.h"
#include "brace/records/bolt_record.h"
#include "kernel/bolt_globals.h"
#include "kernel/globals.h"
#include "windows/bolt_selection.h"

#include "platform/shell/globals_reset.h"
#include "windows/report.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_BraceBoltSelectionOk(benchmark::State& state) {
    platform::ResetAllGlobals();
    ::Spec = "LRFD";
    ::Units = "US";
    ::AiscEdition = "AISC13";
    brace::UnitConversions();
    brace::AttachBraceBoltSelection();
    BoltSelectionForm& d = BoltSelection();
    brace::CurrentBolt = brace::BoltRecord{};
    brace::CurrentBolt.Diameter = 0.875f;
    brace::CurrentBolt.Grade = "A325";
    brace::CurrentBolt.ConnectionType = "SC";
    brace::CurrentBolt.HoleType = "LSLP";
    brace::CurrentBolt.SurfaceClass = "B";
    ::BoltComponent = "Claw Angle";
    brace::ShowBraceBoltSelection();
    d.BoltSize.SetText("1 1/8");
    d.MinSpacing.SetText("2 2/3d");
    d.Slots(2).SetValue(1);
    for (auto _ : state) {
        brace::BoltSelection_CmdOK_Click();
        benchmark::DoNotOptimize(brace::CurrentBolt.ShearStrength);
    }
    d.Unload();
}
BENCHMARK(BM_BraceBoltSelectionOk)->Unit(benchmark::kMicrosecond);

void BM_ReportPageOf60Lines(benchmark::State& state) {
    platform::ResetAllGlobals();
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) {
        switch (i % 6) {
        case 0:
            lines.push_back("1With Tensile Brace Force:");
            break;
        case 1:
            lines.push_back("Ag = 7.58 in^2, Fy = 46 ksi");
            break;
        case 2:
            lines.push_back("Block shear = 25.3 kips (NG)");
            break;
        case 3:
            lines.push_back("= 0.9 * 46 * 7.58 = 313.8 kips");
            break;
        case 4:
            lines.push_back("Edge distance = 1.5 in. >_ 1.25 in. (OK)");
            break;
        default:
            lines.push_back("");
            break;
        }
    }
    platform::PictureBox& page = Report().CalcPage;
    for (auto _ : state) {
        page.Cls();
        for (const std::string& l : lines)
            brace::DrawReportLine(page, l);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReportPageOf60Lines)->Unit(benchmark::kMicrosecond);

} // namespace
