// The complete batch input of the program's manual, run as the program runs
// it: the example a user copies designs every connection it holds.
#include "exchange/batch_run.h"

#include "tests/exchange/started_program.h"
#include "tests/platform/shell/html_page.h"

#include "platform/prompts/scripted.h"
#include "platform/shell/shell.h"
#include "records/batch_state.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ManualExample : public StartedProgramTest {};

TEST_F(ManualExample, TheCompleteBatchInputDesignsEveryConnectionOk) {
    const std::string page =
        html_page::Read(platform::JoinPath(platform::DataFolder(), "manual/KestrumWin7.html"));
    const fs::path out = folder_ / "out";
    const std::string input = html_page::WithLineValue(html_page::PreAfter(page, "example"),
                                                       "WORKING_DIRECTORY", out.string() + "/");
    ASSERT_NE(input.find("\nEND\nEND"), std::string::npos) << input;
    const std::string path = (folder_ / "jobs.txt").string();
    WriteText(path, input);
    BatchMode = -1;
    CommandFile = path;
    platform::Silent().Clear();
    platform::InstallPrompts(&platform::Silent());
    KestrumWin_BatchRun_Click(0);
    platform::InstallPrompts(&prompts_);

    std::vector<std::pair<std::string, std::string>> listed;
    platform::ListBox& ids = KestrumWin().DesignedConnections(0);
    platform::ListBox& remarks = KestrumWin().DesignedConnections(1);
    for (int16_t i = 0; i < ids.ListCount(); ++i)
        listed.emplace_back(ids.List(i), remarks.List(i));
    EXPECT_EQ(listed,
              (std::vector<std::pair<std::string, std::string>>{{"C1", "OK"}, {"C2", "OK"}}));
    for (const char* file : {"C1.grp", "C1.XML", "C1.rpt", "C1.ksm", "C1.dxf", "C2.rpt"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
}

} // namespace
