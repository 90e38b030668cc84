// The brace connection file reader on any bytes, its replays sent to spies:
// a file it refuses leaves the program's state as it was before the read,
// and one it takes leaves a method and units.
#include "fuzz/fuzz_support.h"

#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/main_selections.h"
#include "windows/spec_and_us_or_metric.h"

#include <string>
#include <vector>

namespace {

std::string State() {
    return ::Spec + "|" + ::Units + "|" + ::AiscEdition + "|" + brace::ConnectionFileBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::ResetAllGlobals();
    platform::CloseAll();
    static platform::SilentPrompts prompts;
    static bool installed = false;
    if (!installed) platform::InstallPrompts(&prompts), installed = true;
    prompts.Clear();
    // The replays go to spies instead of the windows' receivers.
    static std::vector<std::string> sent;
    sent.clear();
    platform::TextBox& editor = brace::AnglesAndPlates().RunEventsInAnglesAndPlates;
    platform::TextBox& main = brace::KesBrace().RunEventsInKesBrace;
    editor.onChange = [&editor] { sent.push_back(editor.Text()); };
    main.onChange = [&main] { sent.push_back(main.Text()); };
    SpecAndUSorMetric().Text1.onChange = nullptr;
    ::Spec = "LRFD";
    ::Units = "US";
    ::AiscEdition = "AISC14";
    const std::string path = fuzz::ScratchPath("fuzz.kbr");
    fuzz::WriteFile(path, fuzz::AsText(data, size));
    ::CurrentFilePath = path;
    const std::string before = State();
    const bool taken = brace::ReadConnectionFile();
    fuzz::Check(!platform::IsOpen(6), "channel 6 left open");
    // A joint taken has a method and units: saved, it is a file a read takes.
    fuzz::Check(!taken || ((::Spec == "ASD" || ::Spec == "LRFD") &&
                           (::Units == "US" || ::Units == "Metric")),
                "a file taken left no method or units");
    fuzz::Check(::CurrentFilePath == path, "the path changed");
    if (!prompts.Messages().empty() && prompts.Messages().front().rfind("The file ", 0) == 0) {
        fuzz::Check(State() == before, "a refused file changed the state");
        fuzz::Check(sent.empty(), "a refused file replayed actions");
    }
    return 0;
}
