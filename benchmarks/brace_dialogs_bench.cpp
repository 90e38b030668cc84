// The brace report viewer: one page of 60 report lines drawn on the
// recording surface (headings, failed lines, exponents and the overprint).
#include "brace/ui/dialogs/report_viewer.h"

#include "platform/shell/globals_reset.h"
#include "windows/report.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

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
