// The main window's start-up: the command line, the settings file, the batch
// or interactive start, the defaults it leaves, the version and about texts,
// the fonts, and the first activation that opens a named file once.
#include "tests/ui/main/main_window_fixture.h"

#include "graphics/graphics_globals.h"
#include "model/connection_file.h"
#include "model/session_files.h"
#include "platform/files/file_error.h"
#include "platform/forms/screen.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/dxf_setup.h"
#include "records/main_window_globals.h"
#include "ui/main/main_window_state.h"
#include "ui/main/menus.h"
#include "ui/main/startup.h"
#include "ui/main/startup_inputs.h"

#include <algorithm>

namespace {

TEST(CommandLine, IsTakenWholeComparedInUpperCaseAndKeptAsTyped) {
    struct Case {
        const char* argument;
        const char* commandFile;
        const char* connectionFile;
    };
    const Case cases[] = {
        // A quoted path with blanks names a connection file, spelled as typed.
        {"\"/home/Eng Team/Job 12/Frame A.ksm\"", "", "/home/Eng Team/Job 12/Frame A.ksm"},
        // ".KSM" anywhere counts, in any case.
        {"/jobs/frame.Ksm.bak", "", "/jobs/frame.Ksm.bak"},
        // The updater option in any case, with or without blanks.
        {"updater = false", "", ""},
        {"Updater=FALSE", "", ""},
        // ... but only in that order: otherwise it is a batch input.
        {"FALSE = UPDATER", "FALSE = UPDATER", ""},
        {"  /Batch Jobs/Input.txt  ", "/Batch Jobs/Input.txt", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const CommandLineRequest r = ParseCommandLine(c.argument, ".KSM");
        EXPECT_EQ(r.commandFile, c.commandFile) << c.argument;
        EXPECT_EQ(r.connectionFile, c.connectionFile) << c.argument;
    }
}

TEST(SettingsFile, ReadsKeysAfterTheHeaderUpToAnEmptyLineOrTwentyLines) {
    std::vector<std::string> lines{"junk before",      "AISC = /not/this",
                                   " [ KestrumWin ] ", "aisc = /Docs/Aisc Specs\\",
                                   "Outputs = /x",     "= /y",
                                   "no equals here",   "scr=  Scratch  "};
    std::vector<IniSetting> settings = ParseKestrumWinIni(lines, "[KESTRUMWIN]");
    ASSERT_EQ(settings.size(), 3u);
    EXPECT_EQ(settings[0].key, "AISC");
    EXPECT_EQ(settings[0].value, "/Docs/Aisc Specs") << "as typed, one backslash cut";
    EXPECT_EQ(settings[1].key, "OUTPUTS");
    EXPECT_EQ(settings[2].key, "SCR");
    EXPECT_EQ(settings[2].value, "Scratch");

    // An empty line ends the section.
    lines = {"[KESTRUMWIN]", "AISC = a", "", "OUTP = b"};
    EXPECT_EQ(ParseKestrumWinIni(lines, "[KESTRUMWIN]").size(), 1u);
    // Twenty lines after the header are read, the 21st is not.
    lines = {"[KESTRUMWIN]"};
    for (int i = 1; i <= 20; ++i)
        lines.push_back("EXEC = " + std::to_string(i));
    lines.push_back("SCR = late");
    settings = ParseKestrumWinIni(lines, "[KESTRUMWIN]");
    ASSERT_EQ(settings.size(), 20u);
    EXPECT_EQ(settings.back().value, "20");
    // No header, no settings.
    EXPECT_TRUE(ParseKestrumWinIni({"AISC = a"}, "[KESTRUMWIN]").empty());
}

TEST(StartupTexts, VersionAboutAndFontRules) {
    EXPECT_EQ(VersionTextFor(7, 1, 5), "7.1.05 ");
    EXPECT_EQ(VersionTextFor(7, 2, 12), "7.2.12 ");
    EXPECT_EQ(
        AboutTextFor(7, 1).rfind("KestrumWin\nDesign of Steel Connections\nVersion 7.1\r\r", 0),
        0u);
    EXPECT_EQ(AboutTextFor(7, 1).back(), '\n');
    const struct {
        std::vector<std::string> families;
        const char* font;
    } fonts[] = {{{"Courier New", "Arial", "Modern"}, "Arial"},
                 {{"Modern", "MS Sans Serif"}, "Modern"},
                 {{"MS Sans Serif"}, "MS Sans Serif"},
                 {{"DejaVu Sans", "Liberation Serif"}, "Times"},
                 {{}, "Times"}};
    for (const auto& f : fonts)
        EXPECT_EQ(ChooseDrawingFont(f.families), f.font);
}

TEST(BatchInput, ALockedFileIsTriedABoundedNumberOfTimes) {
    int calls = 0;
    const auto locked = [&calls](const std::string&) -> std::vector<std::string> {
        ++calls;
        throw platform::FileError(platform::PathFileAccessError, "locked");
    };
    std::string why;
    EXPECT_FALSE(ReadBatchInput("/any/input.txt", kLockedInputTries, 1, locked, &why));
    EXPECT_EQ(calls, kLockedInputTries);
    EXPECT_EQ(why, "locked") << "the last try's reason is kept";
    calls = 0;
    const auto missing = [&calls](const std::string&) -> std::vector<std::string> {
        ++calls;
        throw platform::FileError(platform::FileNotFound, "missing");
    };
    EXPECT_FALSE(ReadBatchInput("/any/input.txt", kLockedInputTries, 1, missing));
    EXPECT_EQ(calls, 1) << "a missing file is not waited for";
    EXPECT_FALSE(ReadBatchInput("", kLockedInputTries, 1, missing, &why));
    EXPECT_EQ(why, "") << "no input named, none missed";
    // The reason a file error gives names the path once.
    EXPECT_EQ(UnopenedInputMessage("in/typo.txt", "File not found (in/typo.txt)"),
              "The batch input in/typo.txt cannot be opened: File not found. No batch is run; "
              "the program starts for work in its windows.");
}

TEST(BatchInput, EveryLineOfALongInputIsRead) {
    // A building's connections run to far more lines than a 16-bit count.
    const auto building = [](const std::string&) {
        std::vector<std::string> lines(100000, "RBEAMV 40");
        lines.back() = "END";
        return lines;
    };
    const auto lines = ReadBatchInput("/any/input.txt", kLockedInputTries, 1, building);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 100000u);
    EXPECT_EQ(lines->back(), "END");
}

using Startup = MainWindowTest;

TEST_F(Startup, InteractiveStartLeavesTheDefaultsAndTheCleanState) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    EXPECT_EQ(platform::Headless().ModalShows(), std::vector<std::string>{"SpecAndUSorMetric"});
    EXPECT_EQ(BatchMode, 0);
    EXPECT_FALSE(main.NextConnection.Visible());
    EXPECT_EQ(LastFailedStartupStep(), 0);
    // Colours: palette entries 9, 2, 4, 6 and 0.
    EXPECT_EQ(MemberColor, 16711680);
    EXPECT_EQ(AttachmentColor, 32768);
    EXPECT_EQ(BoltWeldColor, 128);
    EXPECT_EQ(DimensionColor, 32896);
    EXPECT_EQ(BackgroundColor, 0);
    EXPECT_EQ(main.resim.BackColor(), 0);
    EXPECT_FLOAT_EQ(LineWidth, 2);
    EXPECT_EQ(BetaChar, "\xC3\x9F");
    EXPECT_EQ(PrintOrientation, 1);
    EXPECT_EQ(OutputTarget, "Ekran");
    EXPECT_EQ(SeismicLoading, "Low");
    EXPECT_EQ(Framing, "OMF");
    EXPECT_EQ(ColSplice.WebShearIsVs, -1);
    EXPECT_EQ(DxfSetup.Layer, (std::array<std::string, 5>{"KSM1", "KSM2", "KSM3", "KSM4", "KSM5"}));
    EXPECT_FLOAT_EQ(ViewX1, -125);
    EXPECT_FLOAT_EQ(ViewY2, 125);
    EXPECT_EQ(main.HsResim.Value(), 0);
    EXPECT_EQ(ConnectionFileReserved.AfterLateralSupport, (std::array<int16_t, 2>{-1, -1}));
    EXPECT_EQ(TablesLoaded, -1);
    // Windows the start-up writes into were loaded for it.
    EXPECT_TRUE(PrintSetup().Loaded());
    EXPECT_EQ(PrintSetup().printbw.Value(), platform::kChecked);
    EXPECT_TRUE(SeismicDesign2005().Loaded());
    // Title, mode and the seven configurations, Beam To Column Flange chosen.
    EXPECT_EQ(main.Caption(), "KestrumWin7-LRFD-AISC13 [Design] - Newconn.ksm");
    EXPECT_EQ(DesignMode, "Design");
    ASSERT_EQ(main.ConnectionType.ListCount(), 7);
    EXPECT_EQ(main.ConnectionType.List(6), "FEMA-350 Connections");
    EXPECT_EQ(main.ConnectionType.ListIndex(), 1);
    EXPECT_EQ(ConnectionTypeCode, 0);
    EXPECT_EQ(FemaMode, 0);
    EXPECT_EQ(Column.Name, "None");
    EXPECT_EQ(RBeam.Material, "A992");
    EXPECT_EQ(ClipAngle.Material, "A36");
    EXPECT_EQ(ClipAngle.NumberOfAngles, 2);
    EXPECT_EQ(RClipWebBolts, CurrentBolt);
    // Maximised over the screen, the drawing area beside the panel.
    EXPECT_EQ(main.WindowState(), platform::kWindowMaximized);
    EXPECT_FLOAT_EQ(main.Width(), platform::ScreenWidth());
    EXPECT_FLOAT_EQ(main.MemberFrame.Height(), main.ScaleHeight());
    EXPECT_FLOAT_EQ(main.resim.Left(), main.MemberFrame.Width());
    EXPECT_FLOAT_EQ(main.resim.Width(), main.ScaleWidth() - main.MemberFrame.Width());
    EXPECT_FLOAT_EQ(main.selconoptions(0).Top(),
                    main.MemberFrame.Height() - 1.1f * main.selconoptions(0).Height());
    EXPECT_FALSE(main.Instructions.Visible());
    EXPECT_FLOAT_EQ(main.Instructions.Left() + main.Instructions.Width(),
                    main.resim.Width() - main.VsResim.Width());
    EXPECT_TRUE(main.SeismicOrNonSeismicSelection.Visible());
    // The about box, then the clean state of this session.
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), AboutText);
    EXPECT_EQ(VersionText, VersionTextFor(platform::VersionMajor(), platform::VersionMinor(),
                                          platform::VersionRevision()));
    EXPECT_TRUE(platform::FileExists(SessionFilePath("Init.")));
    EXPECT_EQ(platform::ReadFileBytes(SessionFilePath("Init.")), LastInitSnapshot());
    EXPECT_TRUE(platform::FileExists(SessionFilePath("scratch."))) << "the number is reserved";
}

TEST_F(Startup, SettingsFileFoldersAreMadeAsTypedAndDxfDefaultsReplaceTheNames) {
    WriteText(HomePath("KestrumWin.ini"), "old line\r\n[KESTRUMWIN]\r\nAISC = Specs/Aisc Docs\\\r\n"
                                          "OUTPUTS = Outputs Here\r\nSCR = " +
                                              HomePath("Scratch Files") + "\r\n");
    DxfLayerSetup stored;
    stored.Color = {1, 5, 2, 4, 6};
    stored.Layer = {"Members", "Plates", "Notes", "Bolts", "Text"};
    platform::MemoryOut out;
    Put(out, stored);
    WriteText(HomePath("dxfdefault.bin"), out.bytes());
    StartProgram(2);
    EXPECT_TRUE(std::filesystem::is_directory(HomePath("Specs/Aisc Docs")));
    EXPECT_FALSE(std::filesystem::exists(HomePath("Outputs Here")));
    EXPECT_TRUE(std::filesystem::is_directory(HomePath("Scratch Files")));
    EXPECT_EQ(DxfSetup, stored);
}

TEST_F(Startup, SettingsFileFoldersOutsideTheUserFolderAreNotMadeAndAreSaid) {
    // The user folder's parent is this test's own, removed at its end.
    const std::filesystem::path outside = std::filesystem::path(HomePath("..")).lexically_normal();
    struct Case {
        std::string line;
        std::string made; // below the user folder; empty: nothing made
    };
    const std::vector<Case> cases = {
        {"AISC = ../Escaped", ""},
        {"OUTP = Docs/../../Escaped Too", ""},
        {"SCR = " + (outside / "Absolute").string(), ""},
        {"AISC = /", ""},
        {"OUTP = Docs/../Kept", "Kept"},
        {"SCR = " + HomePath("Absolute Inside") + "\\", "Absolute Inside"},
        {"AISC = .", ""},
        // Links in the user folder: one out of it, one to a folder inside.
        {"OUTP = Link Out/Made", ""},
        {"SCR = " + HomePath("Link Out") + "/Made Too", ""},
        {"AISC = Link In/Sub", "Real/Sub"},
    };
    std::string ini = "[KESTRUMWIN]\r\n";
    for (const Case& c : cases)
        ini += c.line + "\r\n";
    WriteText(HomePath("KestrumWin.ini"), ini);
    std::filesystem::create_directories(outside / "Target");
    std::filesystem::create_directories(HomePath("Real"));
    std::filesystem::create_directory_symlink(outside / "Target", HomePath("Link Out"));
    std::filesystem::create_directory_symlink(HomePath("Real"), HomePath("Link In"));
    StartProgram(2);
    for (const char* name : {"Made", "Made Too"})
        EXPECT_FALSE(std::filesystem::exists(outside / "Target" / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(HomePath("Real/Sub")));
    EXPECT_EQ(LastFailedStartupStep(), 0);
    for (const char* name : {"Escaped", "Escaped Too", "Absolute"})
        EXPECT_FALSE(std::filesystem::exists(outside / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(HomePath("Kept")));
    EXPECT_TRUE(std::filesystem::is_directory(HomePath("Absolute Inside")));
    // One box before the about box names each folder not made, and only those.
    ASSERT_GE(Messages().size(), 2u);
    const std::string said = Messages().front();
    EXPECT_NE(said.find(HomePath("KestrumWin.ini")), std::string::npos) << said;
    for (const Case& c : cases) {
        const std::string value = c.line.substr(c.line.find('=') + 2);
        const bool refused = c.made.empty() && value != ".";
        EXPECT_EQ(said.find("= " + value + "\n") != std::string::npos ||
                      said.ends_with("= " + value),
                  refused)
            << c.line << "\n"
            << said;
    }
    EXPECT_EQ(Messages()[1], AboutText);
}

TEST_F(Startup, AKeywordInputInTheUserFolderMakesABatchRunWithoutTheDialog) {
    WriteText(HomePath("kwlrfdinp.txt"),
              "specification LRFD\r\nunits metric\r\nconnectionid A1\r\n");
    int batchRuns = 0;
    InterfaceFrontHook = [&batchRuns] { ++batchRuns; };
    AnswerStartupDialog(2);
    KestrumWin().Load();
    KestrumWin().Show();
    InterfaceFrontHook = nullptr;
    EXPECT_EQ(BatchMode, -1);
    EXPECT_EQ(platform::Headless().Pending("SpecAndUSorMetric"), 1u) << "the dialog was not shown";
    EXPECT_EQ(BatchLineCount, 3);
    EXPECT_EQ(BatchLines[2], "UNITS METRIC");
    EXPECT_EQ(Spec, "LRFD");
    EXPECT_EQ(Units, "Metric");
    EXPECT_GT(nIShapes, 0) << "the tables were loaded without the dialog";
    EXPECT_EQ(SpecAndUSorMetric().ShapeSelection(1).Value(), platform::kChecked);
    EXPECT_TRUE(KestrumWin().NextConnection.Visible());
    EXPECT_EQ(batchRuns, 1);
    // Activated again (a dialog above it closed): no second batch run.
    Report().Show();
    Report().Hide();
    EXPECT_EQ(batchRuns, 1);
}

TEST_F(Startup, AQuotedConnectionFileIsOpenedOnceAsSpelled) {
    // A connection saved earlier, under a folder and name with blanks and capitals.
    StartProgram(2);
    std::filesystem::create_directories(HomePath("Eng Team"));
    const std::string path = HomePath("Eng Team/Frame A.ksm");
    RBeam.Name = "W18X50";
    RBeam.V = 40;
    CurrentFilePath = path;
    Save_File();
    ResetAll();
    platform::SetCommandLineText("\"" + path + "\"");
    StartProgram(2);
    EXPECT_EQ(CurrentFilePath, path);
    EXPECT_EQ(RBeam.Name, "W18X50");
    EXPECT_FLOAT_EQ(RBeam.V, 40);
    EXPECT_TRUE(CommandLineFile.empty());
    EXPECT_EQ(OpenDirectly, 0);
    EXPECT_EQ(CommandFile, "") << "a connection file is no batch input";
    // Later activations leave the connection alone.
    RBeam.V = 55;
    Report().Show();
    Report().Hide();
    EXPECT_FLOAT_EQ(RBeam.V, 55);
}

TEST_F(Startup, AnXmlInputTakesMethodAndUnitsFromLinesFiveAndSix) {
    const std::string path = HomePath("Job One.XML");
    WriteText(path, "<?xml?>\r\n<a>\r\n<b>\r\n<c>\r\n<SPEC value = \"ASD\"/>\r\n"
                    "<UNITS value = \"METRIC\"/>\r\n");
    platform::SetCommandLineText(path);
    KestrumWin().Load();
    EXPECT_EQ(XmlInput, -1);
    // The last line parsed is line six.
    EXPECT_EQ(XmlTags[0].Tag, "UNITS");
    EXPECT_EQ(XmlTags[0].Value, "METRIC");
    EXPECT_EQ(Spec, "ASD");
    EXPECT_EQ(Units, "Metric");
    EXPECT_EQ(CommandFile, path) << "kept as typed";
}

TEST_F(Startup, TheDrawingFontFallsBackToTimes) {
    platform::Headless().screenFonts = {"DejaVu Sans", "Courier New"};
    platform::Headless().printerFonts = {"MS Sans Serif"};
    StartProgram(2);
    EXPECT_EQ(KestrumWin().resim.FontName(), "Times");
    EXPECT_FLOAT_EQ(KestrumWin().resim.FontSize(), 8);
    EXPECT_EQ(KestrumWin().resim.ForeColor(), platform::RGB(255, 0, 0));
    EXPECT_EQ(KestrumWin().DialogBox.font.name, "Times");
    EXPECT_FLOAT_EQ(KestrumWin().DialogBox.font.size, 12);
    EXPECT_EQ(platform::Printer().FontName(), "MS Sans Serif");
}

} // namespace
