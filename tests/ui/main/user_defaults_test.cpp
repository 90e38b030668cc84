// The Defaults frame: Save and Recall through the defaults file of the units.
#include "ui/main/user_defaults.h"

#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/forms/driver.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/defaults_records.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "windows/kestrum_win.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

class UserDefaults : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetAllGlobals();
        platform::CloseAll();
        previous_ = platform::InstallPrompts(&prompts_);
        AttachUserDefaults();
        Units = "US";
        for (const char* name : {"Defaults", "DefaultsM"}) {
            Units = name == std::string("Defaults") ? "US" : "Metric";
            std::filesystem::remove_all(DefaultsFilePath());
        }
        Units = "US";
        for (int16_t i = 0; i < 5; ++i)
            KestrumWin().OptionChecks(i).SetValue(platform::kChecked);
        MemberColor = 0x0000FF;
        BackgroundColor = 0xFFFFFF;
        GraphicsTextColor = 0x000080;
        KestrumWin().resim.SetFontName("Arial");
        KestrumWin().resim.SetFontSize(8);
        Report().CalcPage.SetFontName("Courier New");
        Report().CalcPage.SetFontSize(10);
        LastBolt.NumberOfBolts = 4;
        LastBolt.Diameter = 0.875f;
        Column.Name = "W14X90";
        Column.Material = "A992";
        Column.Fy = 50;
        Column.Fu = 65;
        // What the last material look-up left: not the column's.
        CurrentFy = 36;
        CurrentFu = 58;
    }
    void TearDown() override {
        platform::CloseAll();
        platform::InstallPrompts(previous_);
    }
    void Press(int16_t index) { KestrumWin().OptionsComm(index).RaiseClick(); }
    static void WriteDefaults(const std::string& bytes) {
        platform::SaveReplacing(
            DefaultsFilePath(), platform::OpenMode::Binary,
            [&](platform::Channel& out) { out.PutBytes(bytes.data(), bytes.size()); });
    }

    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
};

TEST_F(UserDefaults, SaveWritesBothRecordsWithTheMembersStrengths) {
    KestrumWin().OptionsFrame.SetVisible(true);
    Press(1);
    EXPECT_FALSE(KestrumWin().OptionsFrame.Visible());
    const std::string bytes = platform::ReadFileBytes(DefaultsFilePath());
    // 76 bytes before the bolt group, 126 of it, "A992" 50 65 in 14.
    ASSERT_EQ(bytes.size(), 216u);
    EXPECT_EQ(bytes.substr(28, 7), std::string("\x05\x00"
                                               "Arial",
                                               7));
    EXPECT_EQ(bytes.substr(39, 13), std::string("\x0B\x00"
                                                "Courier New",
                                                13));
    const DefaultsFileContents read = ReadDefaultsBytes(bytes);
    EXPECT_EQ(read.defaults.Bolt.NumberOfBolts, 4);
    ASSERT_TRUE(read.material.has_value());
    EXPECT_EQ(*read.material, (DefaultsMaterialRecord{"A992", 50, 65}));
}

TEST_F(UserDefaults, RecallGivesBackWhatWasSaved) {
    Press(1);
    MemberColor = 0;
    GraphicsTextColor = 0;
    KestrumWin().resim.SetFontName("Times");
    Report().CalcPage.SetFontSize(14);
    CurrentBolt = BoltData{};
    Press(2);
    EXPECT_EQ(MemberColor, 0x0000FF);
    EXPECT_EQ(GraphicsTextColor, 0x000080);
    EXPECT_EQ(KestrumWin().resim.BackColor(), 0xFFFFFF);
    EXPECT_EQ(KestrumWin().resim.FontName(), "Arial");
    EXPECT_FLOAT_EQ(Report().CalcPage.FontSize(), 10);
    EXPECT_EQ(CurrentBolt.NumberOfBolts, 4);
    EXPECT_EQ(CurrentMaterial, "A992");
    EXPECT_FLOAT_EQ(CurrentFy, 50);
}

TEST_F(UserDefaults, AnUntickedGroupIsSavedAsLastRecalled) {
    Press(1);
    Press(2);
    MemberColor = 0x00FF00;
    KestrumWin().OptionChecks(0).SetValue(platform::kUnchecked);
    Press(1);
    EXPECT_EQ(ReadDefaultsBytes(platform::ReadFileBytes(DefaultsFilePath())).defaults.MemberColor,
              0x0000FF);
}

TEST_F(UserDefaults, EachSystemOfUnitsHasItsFileAndItsFallbackGrade) {
    struct Case {
        std::string units, stored;
        float fy;
        std::string name;
        float expectFy, expectFu;
    };
    const std::vector<Case> cases = {
        {"US", "A500-B", 46, "A992", 50, 65},     {"US", "A36", 0, "A992", 50, 65},
        {"US", "A36", 36, "A36", 36, 58},         {"Metric", "A500-B", 315, "A992M", 345, 450},
        {"Metric", "S275", 0, "A992M", 345, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units + " " + c.stored);
        Units = c.units;
        Column.Material = c.stored;
        Column.Fy = c.fy;
        Column.Fu = 58;
        Press(1);
        CurrentMaterial.clear();
        Press(2);
        EXPECT_EQ(CurrentMaterial, c.name);
        EXPECT_FLOAT_EQ(CurrentFy, c.expectFy);
        EXPECT_FLOAT_EQ(CurrentFu, c.expectFu);
    }
    // The metric Save went to DefaultsM; the US file holds the last US Save.
    Units = "US";
    Press(2);
    EXPECT_EQ(CurrentMaterial, "A36");
}

TEST_F(UserDefaults, ShortOrDamagedFilesChangeOnlyWhatTheyHoldWhole) {
    DefaultsRecord stored;
    stored.MemberColor = 0x00FF00;
    stored.GraphicsFontSize = 0;  // passed over
    stored.GraphicsFontName = ""; // passed over
    stored.ReportFontName = "Courier New";
    stored.ReportFontSize = 12;
    const std::string bytes = DefaultsBytes(stored, {"A572", 50, 65});
    // The older layout: the first record only; the material stays.
    platform::SaveReplacing(DefaultsFilePath(), platform::OpenMode::Binary,
                            [&](platform::Channel& out) { out.PutBytes(bytes.data(), 202); });
    CurrentMaterial = "A36";
    Press(2);
    EXPECT_EQ(MemberColor, 0x00FF00);
    EXPECT_EQ(KestrumWin().resim.FontName(), "Arial");
    EXPECT_FLOAT_EQ(KestrumWin().resim.FontSize(), 8);
    EXPECT_FLOAT_EQ(Report().CalcPage.FontSize(), 12);
    EXPECT_EQ(CurrentMaterial, "A36");
    EXPECT_TRUE(prompts_.Messages().empty());

    // A first record cut short: said, and nothing changes.
    platform::SaveReplacing(DefaultsFilePath(), platform::OpenMode::Binary,
                            [&](platform::Channel& out) { out.PutBytes(bytes.data(), 100); });
    MemberColor = 0x123456;
    Press(2);
    EXPECT_EQ(MemberColor, 0x123456);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_NE(prompts_.Messages()[0].find(DefaultsFilePath()), std::string::npos);
    EXPECT_FALSE(KestrumWin().OptionsFrame.Visible());
}

TEST_F(UserDefaults, RecallPassesOverAMaterialWithoutUsableStrengths) {
    // Recall runs at start-up and on File New: the next members take these.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string units;
        float fy, fu;
        std::string name;
        float expectFy, expectFu;
    };
    const std::vector<Case> cases = {
        {"US", nan, 65, "A992", 50, 65},         {"US", 50, nan, "A992", 50, 65},
        {"US", inf, 65, "A992", 50, 65},         {"US", 50, -inf, "A992", 50, 65},
        {"US", -50, 65, "A992", 50, 65},         {"US", 50, 0, "A992", 50, 65},
        {"Metric", nan, nan, "A992M", 345, 450}, {"US", 36, 58, "A36", 36, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units + " " + std::to_string(c.fy) + " " + std::to_string(c.fu));
        Units = c.units;
        DefaultsRecord stored;
        stored.MemberColor = 0x00FF00;
        const std::string bytes = DefaultsBytes(stored, {"A36", c.fy, c.fu});
        WriteDefaults(bytes);
        MemberColor = 0;
        CurrentMaterial = "A572";
        CurrentFy = CurrentFu = 1;
        Press(2);
        EXPECT_EQ(MemberColor, 0x00FF00) << "the other groups are recalled";
        EXPECT_EQ(CurrentMaterial, c.name);
        EXPECT_FLOAT_EQ(CurrentFy, c.expectFy);
        EXPECT_FLOAT_EQ(CurrentFu, c.expectFu);
        EXPECT_TRUE(prompts_.Messages().empty());
    }
}

TEST_F(UserDefaults, RecallKeepsTheBoltGroupWhenTheStoredOneIsNoUsableBolt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    BoltData kept;
    kept.NumberOfBolts = 3;
    kept.Diameter = 0.75f;
    kept.BoltStrength = 15.9f;
    BoltData usable = kept;
    // Its texts at their widths in the file, so that it reads back equal.
    usable.ConnectionType = "N ";
    usable.HoleType = "STD ";
    usable.SurfaceClass = "A";
    usable.Grade = "A325";
    usable.SlotLetter = "N";
    usable.NumberOfBolts = 5;
    usable.Diameter = 1;
    usable.BoltStrength = 0; // never through the dialog's OK: taken
    struct Case {
        const char* what;
        void (*spoil)(BoltData&, float, float);
    };
    const Case cases[] = {
        {"diameter NaN", [](BoltData& b, float n, float) { b.Diameter = n; }},
        {"diameter 0", [](BoltData& b, float, float) { b.Diameter = 0; }},
        {"diameter below 0", [](BoltData& b, float, float) { b.Diameter = -0.875f; }},
        {"strength NaN", [](BoltData& b, float n, float) { b.BoltStrength = n; }},
        {"strength below 0", [](BoltData& b, float, float) { b.BoltStrength = -1; }},
        {"spacing infinite", [](BoltData& b, float, float i) { b.SpacingLong = i; }},
        {"edge NaN", [](BoltData& b, float n, float) { b.MemberEdgeTrans = n; }},
        {"pretension infinite", [](BoltData& b, float, float i) { b.Tb = -i; }},
        {"every field NaN",
         [](BoltData& b, float n, float) {
             auto spoil = [n](auto&& field) {
                 if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) field = n;
             };
             BoltData::Fields(b, spoil);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefaultsRecord stored;
        stored.MemberColor = 0x00FF00;
        stored.Bolt = usable;
        c.spoil(stored.Bolt, nan, inf);
        const std::string bytes = DefaultsBytes(stored, {"A992", 50, 65});
        WriteDefaults(bytes);
        CurrentBolt = kept;
        MemberColor = 0;
        Press(2);
        EXPECT_EQ(CurrentBolt, kept);
        EXPECT_EQ(MemberColor, 0x00FF00) << "the other groups are recalled";
    }
    DefaultsRecord stored;
    stored.Bolt = usable;
    const std::string bytes = DefaultsBytes(stored, {"A992", 50, 65});
    WriteDefaults(bytes);
    CurrentBolt = kept;
    Press(2);
    EXPECT_EQ(CurrentBolt, usable);
}

TEST_F(UserDefaults, ASaveThatFailsSaysWhereAndKeepsTheOldFile) {
    // A folder where the file should be: the replacing rename fails.
    std::filesystem::create_directories(DefaultsFilePath());
    Press(1);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_NE(prompts_.Messages()[0].find(DefaultsFilePath()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(DefaultsFilePath()));
    std::filesystem::remove_all(DefaultsFilePath());
}

TEST_F(UserDefaults, RecallWithoutAFileChangesNothing) {
    MemberColor = 0x123456;
    Press(2);
    EXPECT_EQ(MemberColor, 0x123456);
    EXPECT_TRUE(prompts_.Messages().empty());
}

} // namespace
