// The change test through the session snapshots, the choice of a session
// number, and the shut-down.
#include "tests/model/connection_fixture.h"

#include "model/session_files.h"
#include "model/snapshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

TEST_F(ConnectionTest, TheChangeTestSeesEveryChangeAndOnlyChanges) {
    Spec = "LRFD";
    Units = "US";
    struct Case {
        const char* what;
        std::function<void()> change;
        int16_t changed;
    };
    const std::vector<Case> cases{
        {"unchanged", [] {}, 0},
        {"a number, same length", [] { RBeam.V = 4; }, -1},
        {"a longer text", [] { RBeam.Name = "W18X50"; }, -1},
        {"the file name", [] { CurrentFileName = "other.ksm"; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RBeam.V = 3;
        RBeam.Name = "";
        CurrentFileName = "job.ksm";
        CurrentFilePath = "/keep/me.ksm";
        int16_t changed = -1;
        CheckIfSaved(1, changed);
        EXPECT_EQ(changed, 0);
        c.change();
        changed = 5;
        CheckIfSaved(2, changed);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(CurrentFilePath, "/keep/me.ksm");
    }
}

TEST_F(ConnectionTest, AChangeTestThatCannotTellCountsAsChanged) {
    // No clean snapshot was taken in this session.
    int16_t changed = 0;
    CheckIfSaved(2, changed);
    EXPECT_EQ(changed, -1);
    // Other modes write nothing and leave the answer.
    for (int16_t mode : {0, 3}) {
        changed = 5;
        CurrentFilePath = "/keep/me.ksm";
        CheckIfSaved(mode, changed);
        EXPECT_EQ(changed, 5);
        EXPECT_EQ(CurrentFilePath, "/keep/me.ksm");
        EXPECT_FALSE(platform::FileExists(SessionFilePath("Temp1.")));
    }
    // A snapshot save makes FEMA mode and the configuration agree.
    FemaMode = -1;
    ConnectionTypeCode = kBeamToColumnFlange;
    CheckIfSaved(1, changed);
    EXPECT_EQ(ConnectionTypeCode, 5);
}

TEST_F(ConnectionTest, TheSessionNumberAvoidsNumbersInUseAndReservesItsOwn) {
    WriteText(HomePath("Init.456"), "x");
    WriteText(HomePath("Temp2.457"), "x");
    std::vector<int> draws{456, 457, 458};
    std::size_t next = 0;
    ChooseSessionNumber([&] { return draws[next++]; });
    EXPECT_EQ(SessionNumber, "458");
    EXPECT_TRUE(platform::FileExists(HomePath("scratch.458")));
    // A second program drawing the same number draws again.
    draws = {458, 459};
    next = 0;
    ChooseSessionNumber([&] { return draws[next++]; });
    EXPECT_EQ(SessionNumber, "459");
    // Random numbers are three digits.
    for (int i = 0; i < 20; ++i) {
        ChooseSessionNumber();
        ASSERT_EQ(SessionNumber.size(), 3u);
        EXPECT_GE(std::stoi(SessionNumber), 100);
    }
}

TEST_F(ConnectionTest, ShutDownRemovesTheSessionFilesAndEnds) {
    for (const char* prefix : {"Temp1.", "Temp2.", "Init."})
        WriteText(SessionFilePath(prefix), "x");
    // This session made no report: its scratch file is passed over.
    Utilities().Show();
    ExitKestrum_Click1();
    for (const char* prefix : {"Temp1.", "Temp2.", "Init.", "scratch."})
        EXPECT_FALSE(platform::FileExists(SessionFilePath(prefix))) << prefix;
    EXPECT_FALSE(Utilities().Loaded());
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(platform::FileExists(HomePath("ConnectionStatus.txt")));
}

TEST_F(ConnectionTest, ABatchShutDownWritesOneStatusLinePerConnection) {
    BatchMode = -1;
    WorkingDirectory = HomePath("");
    platform::ListBox& ids = KestrumWin().DesignedConnections(0);
    platform::ListBox& remarks = KestrumWin().DesignedConnections(1);
    for (const char* id : {"C1", "C2", "C3"})
        ids.AddItem(id);
    for (const char* remark : {"OK", " (NG)", "OK"})
        remarks.AddItem(remark);
    ExitKestrum_Click1();
    EXPECT_EQ(platform::ReadTextLines(HomePath("ConnectionStatus.txt")),
              (std::vector<std::string>{"\"C1\",\"OK\"", "\"C2\",\" (NG)\"", "\"C3\",\"OK\""}));
    EXPECT_EQ(ended_, 1);
}
