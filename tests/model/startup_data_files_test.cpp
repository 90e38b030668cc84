// The eight non-US data file names: defaults, the saved file
// MetricDataFileNames, and its precedence against names already given.
#include "model/data_file_names.h"
#include "platform/shell/globals_reset.h"
#include "tests/model/startup_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST_F(StartupTest, EmptyNamesTakeTheirDefaultsInEveryMode) {
    for (const char* units : {"US", "Metric"}) {
        platform::ResetAllGlobals();
        Units = units;
        VerifyFileNames();
        EXPECT_EQ(MetricIShapesFile, HomePath("User Metric I-Shapes.txt"));
        EXPECT_EQ(MetricTeeShapesFile, HomePath("User Metric Tees.txt"));
        EXPECT_EQ(MetricAnglesFile, HomePath("User Metric Angles.txt"));
        EXPECT_EQ(MetricChannelsShapeFile, HomePath("User Metric Channels.txt"));
        EXPECT_EQ(MetricHSSFile, HomePath("User Metric HSS.txt"));
        EXPECT_EQ(MetricMaterialFile, HomePath("User Metric Material.txt"));
        EXPECT_EQ(MetricBoltFile, HomePath("User Metric Bolts.txt"));
        EXPECT_EQ(MetricWeldFile, HomePath("User Metric Weld.txt"));
    }
}

TEST_F(StartupTest, SavedNamesComeBackAfterARestartInMetricUnits) {
    int i = 0;
    for (const DataFileNameEntry& e : DataFileNameEntries())
        *e.name = "/steel/" + std::to_string(i++) + " file.txt";
    SaveMetricDataFileNames();
    // The writer's key order puts HSS before channels.
    const auto lines = platform::ReadTextLines(MetricDataFileNamesPath());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "MetricIShapesFile = /steel/0 file.txt");
    EXPECT_EQ(lines[3], "MetricHSSFile = /steel/4 file.txt");
    EXPECT_EQ(lines[4], "MetricChannelsShapeFile = /steel/3 file.txt");
    EXPECT_EQ(lines[7], "MetricWeldFile = /steel/7 file.txt");

    platform::ResetAllGlobals();
    Units = "Metric";
    VerifyFileNames();
    i = 0;
    for (const DataFileNameEntry& e : DataFileNameEntries())
        EXPECT_EQ(*e.name, "/steel/" + std::to_string(i++) + " file.txt") << e.key;

    // Batch runs and US units do not read the file.
    for (const auto& [units, batch] : {std::pair{"Metric", -1}, std::pair{"US", 0}}) {
        platform::ResetAllGlobals();
        Units = units;
        BatchMode = static_cast<int16_t>(batch);
        VerifyFileNames();
        EXPECT_EQ(MetricBoltFile, HomePath("User Metric Bolts.txt"));
    }
}

TEST_F(StartupTest, SavedLinesAreReadByKeyAndNeverReplaceAGivenName) {
    WriteText(MetricDataFileNamesPath(), "  MetricBoltFile   =   /a/bolts.txt  \r\n"
                                         "MetricWeldFile /a/weld.txt\r\n"
                                         "Unknown = /a/x.txt\r\n"
                                         "MetricHSSFile = /a/hss=1.txt\r\n"
                                         "MetricAnglesFile = /a/saved angles.txt\r\n");
    MetricAnglesFile = "/typed/angles.txt";
    Units = "Metric";
    VerifyFileNames();
    EXPECT_EQ(MetricBoltFile, "/a/bolts.txt");
    EXPECT_EQ(MetricWeldFile, HomePath("User Metric Weld.txt")); // no "=": nothing set
    EXPECT_EQ(MetricHSSFile, "/a/hss=1.txt");
    EXPECT_EQ(MetricAnglesFile, "/typed/angles.txt");
}

TEST_F(StartupTest, SavedNamesReplaceTheDefaultsOfAnEarlierUsLoad) {
    WriteText(MetricDataFileNamesPath(), "MetricChannelsShapeFile = /a/channels.txt\r\n"
                                         "MetricBoltFile = /a/bolts.txt\r\n");
    // A US start defaults every name without reading the saved file ...
    Units = "US";
    VerifyFileNames();
    EXPECT_EQ(MetricChannelsShapeFile, HomePath("User Metric Channels.txt"));
    // ... and the switch to metric units still brings the saved names back,
    // while a name the user gave in between stays.
    MetricBoltFile = "/typed/bolts.txt";
    Units = "Metric";
    VerifyFileNames();
    EXPECT_EQ(MetricChannelsShapeFile, "/a/channels.txt");
    EXPECT_EQ(MetricBoltFile, "/typed/bolts.txt");
    EXPECT_EQ(MetricWeldFile, HomePath("User Metric Weld.txt"));
}

TEST_F(StartupTest, SaveKeepsTheOldFileWhenTheFolderIsGone) {
    WriteText(MetricDataFileNamesPath(), "MetricBoltFile = /old.txt\r\n");
    setenv("KESTRUM_HOME", (folder_ / "gone" / "deeper").c_str(), 1);
    // A fresh user folder is made on demand; the file written there is new.
    EXPECT_NO_THROW(SaveMetricDataFileNames());
    setenv("KESTRUM_HOME", (folder_ / "home").c_str(), 1);
    EXPECT_EQ(platform::ReadTextLines(MetricDataFileNamesPath()).front(),
              "MetricBoltFile = /old.txt");
}
