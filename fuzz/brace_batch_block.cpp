// A brace batch block on any bytes: its keys staged (taken or refused with a
// reason), its bolt texts and its lines read as window commands; no staged
// value becomes NaN or infinite and every bolt code keeps its width.
#include "fuzz/fuzz_support.h"

#include "brace/model/batch_run.h"
#include "brace/model/run_events.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "windows/bolt_selection.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string TrimmedLine(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

void FillLists() {
    const std::vector<std::vector<const char*>> families = {
        {"W14X90", "W12X50"}, {"WT7X45"}, {"L4X4X1/2"}, {"2L4X4X1/2"},
        {"HSS6X6X1/2"},       {"C12X30"}, {"2C12X30"}};
    for (int16_t f = 0; f < 7; ++f) {
        platform::ComboBox& list = brace::KesBrace().ListOfAllShapes(f);
        list.Clear();
        list.AddItem("None");
        for (const char* name : families[static_cast<std::size_t>(f)])
            list.AddItem(name);
    }
    platform::ListBox& bolts = BoltSelection().NonASTMBoltList;
    bolts.Clear();
    bolts.AddItem("F10T");
    bolts.AddItem("Add Bolt");
}

bool BoltWhole(const brace::BoltRecord& b) {
    return std::isfinite(b.Diameter) && b.Diameter >= 0 &&
           (b.ConnectionType.empty() ||
            b.ConnectionType.size() == brace::BoltRecord::ConnectionTypeWidth) &&
           (b.Grade.empty() || b.Grade.size() == brace::BoltRecord::GradeWidth) &&
           (b.HoleType.empty() || b.HoleType.size() == brace::BoltRecord::HoleTypeWidth);
}

bool StagedFinite() {
    using namespace brace;
    for (int m = 0; m < 7; ++m) {
        if (!std::isfinite(BatchAxialForces[static_cast<std::size_t>(m)]) ||
            !std::isfinite(BatchWorkPointX[static_cast<std::size_t>(m)]) ||
            !std::isfinite(BatchWorkPointY[static_cast<std::size_t>(m)]))
            return false;
        const std::string& section = BatchSections[static_cast<std::size_t>(m)];
        if (section != "None" && FindSectionFamily(section) < 0) return false;
    }
    return std::isfinite(BatchShearForces[1]) && std::isfinite(BatchShearForces[2]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static platform::SilentPrompts prompts;
    static bool installed = false;
    if (!installed) platform::InstallPrompts(&prompts), installed = true;
    platform::ResetAllGlobals();
    prompts.Clear();
    platform::Silent().Clear();
    ::Units = size % 2 ? "Metric" : "US";
    FillLists();

    // The block as the run stores it.
    const std::string text(fuzz::AsText(data, size));
    brace::InterfaceLines.assign(1, std::string());
    std::vector<std::string> raw;
    std::size_t start = 0;
    while (start <= text.size() && brace::InterfaceLines.size() < 2000) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = TrimmedLine(text.substr(start, end - start));
        raw.push_back(line);
        if (!line.empty()) brace::InterfaceLines.push_back(Upper(line));
        start = end + 1;
    }
    brace::InterfaceLineCount = static_cast<int16_t>(brace::InterfaceLines.size() - 1);
    brace::InterfaceRun = -1;
    try {
        brace::StageBatchBlock();
        fuzz::Check(StagedFinite(), "a staged value is not finite or not a listed section");
    } catch (const brace::BatchBlockFailed&) {
    }
    fuzz::Check(BoltWhole(brace::CurrentBolt), "the staged bolt lost its codes' widths");

    for (const std::string& line : raw) {
        const brace::BoltRecord before = brace::CurrentBolt;
        if (!brace::ParseBatchBolts(Upper(line)))
            fuzz::Check(brace::CurrentBolt == before, "a refused bolt text changed the bolt");
        fuzz::Check(BoltWhole(brace::CurrentBolt), "a bolt text broke the bolt's codes");
        if (const auto command = brace::ParseRunEventsCommand(line))
            fuzz::Check(command->name.find(',') == std::string::npos,
                        "a command's name holds its comma");
    }
    return 0;
}
