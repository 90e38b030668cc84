// Time of the brace XML result file of the four-brace joint: writing its body
// on channel 14, and reading the whole file back into the stored connection
// with the replays sent to spies (no design runs).
#include "brace/model/connection_file.h"
#include "brace/model/xml_elements.h"
#include "brace/model/xml_read_back.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/main_selections.h"
#include "tests/brace/model/xml_joint.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Session {
    Session() {
        folder = std::filesystem::temp_directory_path() / "bench-brace-xml";
        std::filesystem::create_directories(folder);
        setenv("KESTRUM_HOME", folder.c_str(), 1);
        platform::ResetAllGlobals();
        platform::InstallPrompts(&prompts);
        brace::AnglesAndPlates().RunEventsInAnglesAndPlates.onChange = [this] { ++replays; };
        brace::KesBrace().RunEventsInKesBrace.onChange = [this] { ++replays; };
        brace_test::FourBraceJoint("US");
        brace::InterfaceFolder = folder.string() + "/";
        brace::InterfaceConnectionId = "J1";
        ::CurrentFilePath = (folder / "J1.kbr").string();
        brace::WriteConnectionFile();
        text = brace_test::WriteResultFile((folder / "J1.XML").string());
    }
    ~Session() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    platform::SilentPrompts prompts;
    std::string text;
    long replays = 0;
};

Session& TheSession() {
    static Session session;
    return session;
}

void BM_WriteXmlBody(benchmark::State& state) {
    TheSession();
    // The lines go nowhere: the file would otherwise grow with every round.
    platform::Open(kXmlChannel, "/dev/null", platform::OpenMode::Output);
    for (auto _ : state) {
        ::XmlIndent = 2;
        brace::WriteXmlBody();
    }
    platform::Close(kXmlChannel);
}
BENCHMARK(BM_WriteXmlBody)->Unit(benchmark::kMicrosecond);

void BM_ReadXmlResults(benchmark::State& state) {
    Session& s = TheSession();
    for (auto _ : state) {
        TextXmlLines lines(s.text);
        brace::ReadXmlResults(lines);
    }
}
BENCHMARK(BM_ReadXmlResults)->Unit(benchmark::kMicrosecond);

} // namespace
