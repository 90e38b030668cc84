#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "platform/shell/state_snapshot.h"
#include "tests/platform/files/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

TEST(CommandLine, JoinsArgumentsAndQuotesThoseWithBlanks) {
    const char* argv[] = {"prog", "a.ksm", "my file.ksm", "UPDATER"};
    platform::SetCommandLine(4, const_cast<char**>(argv));
    EXPECT_EQ(platform::CommandLine(), "a.ksm \"my file.ksm\" UPDATER");
    const char* none[] = {"prog"};
    platform::SetCommandLine(1, const_cast<char**>(none));
    EXPECT_EQ(platform::CommandLine(), "");
}

TEST(UserFolder, FollowsKestrumHomeAndIsCreated) {
    TestFolder scratch("shell");
    const auto dir = scratch.path() / "nested" / "deeper";
    scratch.UseAsUserFolder(); // gives the variable back afterwards
    setenv("KESTRUM_HOME", dir.c_str(), 1);
    EXPECT_EQ(platform::UserFolder(), dir.string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(DataFolder, EnvironmentOverridesThenBesideTheExecutable) {
    setenv("KESTRUM_DATA", "/some/where/", 1);
    EXPECT_EQ(platform::DataFolder(), "/some/where");
    unsetenv("KESTRUM_DATA");
    // Tests run from the build tree, where the tables sit in bin/data.
    EXPECT_EQ(platform::DataFolder(), platform::JoinPath(platform::ProgramFolder(), "data"));
}

TEST(JoinPath, OneSlashBetween) {
    EXPECT_EQ(platform::JoinPath("/a", "b"), "/a/b");
    EXPECT_EQ(platform::JoinPath("/a/", "\\Cweld.rnd"), "/a/Cweld.rnd");
    EXPECT_EQ(platform::JoinPath("", "x"), "x");
}

TEST(FileAddress, EscapesWhatAnAddressCannotHoldAndNamesTheFragment) {
    EXPECT_EQ(platform::FileAddress("/opt/k/manual/KestrumWin7.html", "support"),
              "file:///opt/k/manual/KestrumWin7.html#support");
    EXPECT_EQ(platform::FileAddress("/my data/a#b%c.html"), "file:///my%20data/a%23b%25c.html");
    EXPECT_EQ(platform::FileAddress("/d/\xc3\xa9.html"), "file:///d/%C3%A9.html");
    EXPECT_EQ(platform::FileAddress("/a/./b/../c.html"), "file:///a/c.html");
}

TEST(LocalPageOf, OnlyAnHtmlPageOfThisMachineThatIsThere) {
    TestFolder scratch;
    const auto folder = scratch.Make("a b");
    const std::string page = (folder / "Manual.HTML").string();
    std::ofstream(page) << "<p id=\"support\">";
    std::ofstream((folder / "tool.sh").string()) << "echo";
    std::filesystem::create_directories(folder / "dir.html");
    const std::string at = platform::FileAddress(folder.string());
    struct Case {
        std::string address;
        bool opens;
    };
    const Case cases[] = {
        {platform::FileAddress(page, "support"), true},
        {platform::FileAddress(page), true},
        {"FILE://localhost" + at.substr(7) + "/Manual.HTML", true},
        {at + "/tool.sh", false},                                 // no page: it might be run
        {at + "/dir.html", false},                                // a folder
        {at + "/missing.html", false},                            // not there
        {"file://server" + at.substr(7) + "/Manual.HTML", false}, // another machine
        {at + "/Manual.HTML?x=1", false},
        {at + "/Manual.HTML%00.sh", false},
        {at + "/Manual.HTM%4", false},
        {"https://example.org/Manual.HTML", false},
        {"file:Manual.HTML", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<std::string> path = platform::LocalPageOf(c.address);
        EXPECT_EQ(path.has_value(), c.opens);
        if (path && c.opens) {
            EXPECT_TRUE(std::filesystem::equivalent(*path, page));
        }
    }
}

TEST(HelpFile, SetByTheStartUpAndClearedByTheReset) {
    platform::SetHelpFile("/opt/k/manual/KestrumBrace7.html");
    EXPECT_EQ(platform::HelpFile(), "/opt/k/manual/KestrumBrace7.html");
    platform::ResetAllGlobals();
    EXPECT_EQ(platform::HelpFile(), "");
}

TEST(HostHooks, WithoutAHostNothingOpens) {
    platform::InstallShellHost({});
    EXPECT_FALSE(platform::OpenWebAddress("https://example.org"));
    bool started = false;
    platform::InstallShellHost({nullptr,
                                [&](const std::string& p, const std::vector<std::string>& a) {
                                    started = p == "upd" && a.size() == 1;
                                    return true;
                                },
                                nullptr});
    EXPECT_TRUE(platform::StartProgram("upd", {"x y"}));
    EXPECT_TRUE(started);
    platform::InstallShellHost({});
}

std::string snapshotText;
int snapshotCount = 0;
const bool kSnapshotTestStateRegistered =
    platform::RegisterSnapshotState(snapshotText, snapshotCount);

// A snapshot puts back what it took as often as it is restored; a later
// snapshot takes the state as it is then.
TEST(StateSnapshot, PutsBackWhatItTookEveryTime) {
    snapshotText = "start";
    snapshotCount = 1;
    const platform::StateSnapshot start = platform::StateSnapshot::Take();
    for (int turn = 0; turn < 2; ++turn) {
        snapshotText = "block";
        snapshotCount = 7;
        start.Restore();
        EXPECT_EQ(snapshotText, "start");
        EXPECT_EQ(snapshotCount, 1);
    }
    snapshotCount = 3;
    const platform::StateSnapshot later = platform::StateSnapshot::Take();
    start.Restore();
    later.Restore();
    EXPECT_EQ(snapshotCount, 3);
}

} // namespace

namespace {

/// A folder and everything below it made another user's (root alone may).
bool GiveToAnotherUser(const std::filesystem::path& folder) {
    return ::geteuid() == 0 && ::chown(folder.c_str(), 65534, 65534) == 0;
}

} // namespace

// The one-instance lock is never made through a link planted under its
// name: such a lock counts as held, and where the link points nothing is
// made. A folder that cannot hold a lock at all keeps no program from
// starting.
TEST(InstanceLock, ALinkUnderItsNameIsALockHeld) {
    TestFolder scratch("lock");
    const std::filesystem::path lock = scratch.path() / "KestrumBrace.lock";
    const std::filesystem::path target = scratch.path() / "made-by-the-link";
    std::filesystem::create_symlink(target, lock);
    EXPECT_FALSE(platform::ClaimInstanceLock(lock.string()));
    EXPECT_FALSE(std::filesystem::exists(target));
    std::filesystem::remove(lock);
    EXPECT_TRUE(platform::ClaimInstanceLock(lock.string()));
    platform::ReleaseInstanceLock(lock.string());
    EXPECT_TRUE(platform::ClaimInstanceLock((scratch.path() / "no/such/folder.lock").string()));
}

// Where no home names the user folder it lies in the shared temporary
// folder: each folder of it is made for this user alone, and one that a link
// stands for, another user owns or others may write in is named and refused.
TEST(UserFolder, InTheSharedFolderItIsThisUsersAloneOrRefused) {
    TestFolder scratch("shared");
    const std::filesystem::path base = scratch.path();
    EXPECT_EQ(platform::PrivateFolderProblem(base.string(), ".local/share/kestrum"), "");
    for (const char* folder : {".local", ".local/share", ".local/share/kestrum"}) {
        const auto mode = std::filesystem::status(base / folder).permissions();
        EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_all) << folder;
    }
    std::filesystem::create_directories(base / "open");
    std::filesystem::permissions(base / "open", std::filesystem::perms::all);
    EXPECT_EQ(platform::PrivateFolderProblem(base.string(), "open/kestrum"),
              (base / "open").string() + " may be written by other users");
    std::filesystem::create_directories(base / "theirs");
    std::filesystem::create_symlink(base / "theirs", base / "linked");
    EXPECT_EQ(platform::PrivateFolderProblem(base.string(), "linked/kestrum"),
              (base / "linked").string() + " is a link");
    if (!GiveToAnotherUser(base / "theirs")) GTEST_SKIP() << "no other user to give a folder";
    EXPECT_EQ(platform::PrivateFolderProblem(base.string(), "theirs/kestrum"),
              (base / "theirs").string() + " belongs to another user");
    EXPECT_FALSE(std::filesystem::exists(base / "theirs/kestrum"));
}
