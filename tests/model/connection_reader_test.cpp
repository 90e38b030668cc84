// The connection file reader: headers, files cut at each group, the rules it
// applies while reading, the switch to the file's method and units, the
// common tail, and files it must refuse with the program left as it was.
#include "tests/model/connection_fixture.h"

#include "kernel/helpers.h"
#include "model/session_files.h"
#include "tests/platform/files/bytes_read.h"
#include "windows/attachments.h"
#include "windows/seismic_design_2005.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>
#include <vector>

using connection_test::GroupOffsets;
using connection_test::WithHeader;

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

class ReaderTest : public ConnectionTest {
  protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        LoadTables("LRFD", "US");
    }

    /// The whole state as the writer sees it: what "nothing changed" means.
    static std::string State() { return Spec + "|" + Units + "|" + ConnectionFileBytes(); }

    /// Reading `bytes` is refused with a message naming the file and the
    /// reason, and changes nothing.
    void ExpectRefused(const std::string& bytes, const std::string& why) {
        const std::string path = FilePath("refused.ksm");
        WriteBytes(path, bytes);
        const std::string before = State();
        prompts_.Clear();
        EXPECT_FALSE(Read(path));
        EXPECT_EQ(State(), before);
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_EQ(prompts_.Messages()[0], UnreadableFileMessage(path, why));
    }
};

TEST_F(ReaderTest, HeadersNameTheMethodAndUnitsOrTheFileIsRefused) {
    RBeam.Name = "W18X50";
    const std::string path = SaveAs("job.ksm");
    const std::string good = Bytes(path);
    struct Case {
        const char* header;
        bool read;
        const char* spec;
        const char* units;
        bool reloads;
    };
    const std::vector<Case> cases{
        {"LRFD US", true, "LRFD", "US", false},
        {"KestrumWin-LRFD (with new data structure)", true, "LRFD", "US", true},
        {"LRFD", false, "LRFD", "US", false},
        {"US LRFD", false, "LRFD", "US", false},
        {"Connection file", false, "LRFD", "US", false},
        {"", false, "LRFD", "US", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        RBeam.Name = "None";
        WriteBytes(path, WithHeader(good, c.header));
        const std::string text = SpecAndUSorMetric().Text1.Text();
        prompts_.Clear();
        EXPECT_EQ(Read(path), c.read);
        EXPECT_EQ(Spec, c.spec);
        EXPECT_EQ(Units, c.units);
        EXPECT_EQ(SpecAndUSorMetric().Text1.Text() != text, c.reloads);
        EXPECT_EQ(RBeam.Name, c.read ? "W18X50" : "None");
        if (!c.read) {
            ASSERT_EQ(prompts_.Messages().size(), 1u);
            EXPECT_EQ(prompts_.Messages()[0],
                      UnreadableFileMessage(path, "it is not a KestrumWin connection file."));
        }
    }
}

TEST_F(ReaderTest, AMetricAsdFileSwitchesAUsLrfdSessionFirst) {
    ResetAll();
    LoadTables("ASD", "Metric");
    RBeam.Name = "W460X74";
    RBeam.Material = "A992M";
    const std::string path = SaveAs("metric.ksm");
    ResetAll();
    LoadTables("LRFD", "US");
    const std::string text = SpecAndUSorMetric().Text1.Text();
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(Spec, "ASD");
    EXPECT_EQ(Units, "Metric");
    const SpecAndUSorMetricForm& d = SpecAndUSorMetric();
    EXPECT_EQ(d.ShapeSelection(0).Value(), platform::kUnchecked);
    EXPECT_EQ(d.ShapeSelection(1).Value(), platform::kChecked);
    EXPECT_EQ(d.ShapeSelection(2).Value(), platform::kUnchecked);
    EXPECT_EQ(d.ShapeSelection(3).Value(), platform::kChecked);
    EXPECT_NE(d.Text1.Text(), text);
    // The tables and constants of the file's units, the path as it was.
    EXPECT_EQ(KestrumWin().MaterialList(0).List(0), "A992M");
    EXPECT_FLOAT_EQ(StdSpacing, 75);
    EXPECT_FLOAT_EQ(FiOmega0_75N, 0.5f);
    EXPECT_EQ(CurrentFilePath, path);
    EXPECT_EQ(RBeam.Name, "W460X74");
    EXPECT_EQ(ProgramTitle, "KestrumWin7-ASD-M-AISC14");
    // The metric grade is selected in the right beam's list.
    EXPECT_EQ(KestrumWin().MaterialList(2).Text(), "A992M");
}

TEST_F(ReaderTest, AFileCutAtAGroupKeepsTheLaterGroupsValues) {
    for (const char* units : {"US", "Metric"}) {
        SCOPED_TRACE(units);
        ResetAll();
        LoadTables("LRFD", units);
        const std::string path = SaveAs("whole.ksm");
        const std::string whole = Bytes(path);
        const std::vector<std::size_t> starts = GroupOffsets();
        // Groups: 54, 55, 56, 57, 58, 59-67, 68 (index 6), ...
        ASSERT_GE(starts.size(), 7u);
        WriteBytes(path, whole.substr(0, starts[6]));
        RTobToFirstBolt = LTobToFirstBolt = 1;
        ColSplice.SpliceType = "Butt Plate";
        WebTee.TeeName = "WT7X45";
        Fema.Vf = 12;
        SeismicMode = 0;
        AiscEdition = "AISC13";
        ProgramTitle = "kept";
        KestrumWin().resim.SetFontName("Kept Font");
        ASSERT_TRUE(Read(path));
        const float standard = std::string(units) == "US" ? 3.0f : 75.0f;
        EXPECT_FLOAT_EQ(RTobToFirstBolt, standard);
        EXPECT_FLOAT_EQ(LTobToFirstBolt, standard);
        EXPECT_EQ(ColSplice.SpliceType, "Butt Plate");
        EXPECT_EQ(WebTee.TeeName, "WT7X45");
        EXPECT_FLOAT_EQ(Fema.Vf, 12);
        EXPECT_EQ(KestrumWin().resim.FontName(), "Kept Font");
        EXPECT_EQ(AiscEdition, "AISC13");
        EXPECT_EQ(ProgramTitle, "kept");
    }
}

TEST_F(ReaderTest, EveryGroupBoundaryReadsAndACutInsideOneIsRefused) {
    const std::string path = SaveAs("whole.ksm");
    const std::string whole = Bytes(path);
    const std::vector<std::size_t> starts = GroupOffsets();
    // 23 groups: rows 54 .. 98-100, the batch moments inside the settings,
    // and the beam skews.
    ASSERT_EQ(starts.size(), 23u);
    for (std::size_t at : starts) {
        SCOPED_TRACE(at);
        // Cut at the group, or one byte into it: the rest is passed over.
        for (std::size_t extra : {0u, 1u}) {
            WriteBytes(path, whole.substr(0, at + extra));
            EXPECT_TRUE(Read(path));
        }
        ExpectRefused(whole.substr(0, at + 3), "the file ends before the connection is complete.");
    }
}

TEST_F(ReaderTest, FilesThatCannotBeReadChangeNothing) {
    const std::string whole = Bytes(SaveAs("whole.ksm"));
    ExpectRefused("", "the file is empty.");
    ExpectRefused(whole.substr(0, 1), "it is not a KestrumWin connection file.");
    ExpectRefused(whole.substr(0, 9), "the file ends before the connection is complete.");
    ExpectRefused(whole.substr(0, 14753 + 100), "the file ends before the connection is complete.");
    ExpectRefused(WithHeader(whole, "ASD Metric").substr(0, 5000),
                  "the file ends before the connection is complete.");
    // Settings of another method than the header's would switch the program
    // to them after its tables were loaded for the header's.
    ExpectRefused(WithHeader(whole, "ASD US"),
                  "its settings name another method or units than its header.");
    // A grade this computer does not hold, a member's or a part's, would
    // be designed with the first grade's strengths.
    for (std::string* grade : {&RBeam.Material, &ClipAngle.Material}) {
        const std::string kept = *grade;
        *grade = "A63";
        const std::string strange = Bytes(SaveAs("strange.ksm"));
        *grade = kept;
        ExpectRefused(strange,
                      "it names the steel grade A63, which the material lists of this computer "
                      "do not hold.");
    }
    // A file that is not there is named and not made by the attempt.
    const std::string missing = FilePath("missing.ksm");
    prompts_.Clear();
    const std::string before = State();
    EXPECT_FALSE(Read(missing));
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(platform::FileExists(missing));
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0], UnreadableFileMessage(missing, "the file does not exist."));
}

TEST_F(ReaderTest, AFileLongerThanAnyConnectionFileIsRefusedUnread) {
    const std::string whole = Bytes(SaveAs("whole.ksm"));
    const auto largest = static_cast<off_t>(LargestConnectionFileBytes());
    // Every text at its longest is some thousands of 32 KB; a saved joint
    // some tens of kilobytes.
    EXPECT_GT(largest, 100 * static_cast<off_t>(whole.size()));
    EXPECT_LT(largest, off_t{256} << 20);
    const std::string path = FilePath("grown.ksm");
    const off_t twoGiB = off_t{2} << 30;
    // The rows are read to their end and what follows is passed over: a
    // whole file with a tail up to the bound is still one.
    WriteBytes(path, whole);
    ASSERT_EQ(::truncate(path.c_str(), largest), 0);
    EXPECT_TRUE(Read(path));
    const struct {
        std::string head;
        off_t size;
    } cases[] = {
        {whole, largest + 1}, {whole, twoGiB}, {"", twoGiB}, // nothing but zeros
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.head);
        ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
        const std::string before = State();
        prompts_.Clear();
        const int64_t read = kestrum_test::BytesReadSoFar();
        EXPECT_FALSE(Read(path)) << c.size;
        EXPECT_LT(kestrum_test::BytesReadSoFar() - read, 1 << 20) << c.size;
        EXPECT_EQ(State(), before);
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_EQ(prompts_.Messages()[0],
                  UnreadableFileMessage(path, "it is not a KestrumWin connection file."));
    }
}

TEST_F(ReaderTest, ReadingBringsRelatedValuesInLine) {
    RMomentType = "Tee";
    RMomentCode = 1;
    LMomentType = "";
    LMomentCode = 3;
    ReportOn = -1;
    ReportLineCount = 12;
    CurrentFileName = "Newconn.ksm";
    const std::string path = SaveAs("job7.ksm");
    ResetAll();
    LoadTables("LRFD", "US");
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(RMomentCode, 4);
    EXPECT_EQ(LMomentCode, 0);
    EXPECT_EQ(ReportOn, 0);
    EXPECT_EQ(ReportLineCount, 12);
    // A connection saved without a name of its own takes the file's name.
    EXPECT_EQ(CurrentFileName, "job7.ksm");
    // The tail ran: panel filled, joint drawn.
    EXPECT_EQ(panelFills_, 1);
    EXPECT_EQ(draws_, 1);
}

TEST_F(ReaderTest, TheEditionIsCheckedAndTheTitleFollowsIt) {
    struct Case {
        const char* edition;
        const char* expected;
        const char* title;
    };
    for (const Case c : {Case{"AISC14", "AISC14", "KestrumWin7-LRFD-AISC14"},
                         Case{"AISC13", "AISC13", "KestrumWin7-LRFD-AISC13"},
                         Case{"XYZ123", "AISC13", "KestrumWin7-LRFD-AISC13"}}) {
        SCOPED_TRACE(c.edition);
        AiscEdition = "AISC14";
        std::string bytes = ConnectionFileBytes();
        bytes.replace(bytes.size() - 72 - 6, 6, c.edition);
        const std::string path = FilePath("edition.ksm");
        WriteBytes(path, bytes);
        AiscEdition = "";
        ASSERT_TRUE(Read(path));
        EXPECT_EQ(AiscEdition, c.expected);
        EXPECT_EQ(ProgramTitle, c.title);
    }
}

TEST_F(ReaderTest, TheInitSnapshotStopsAfterConversionsAndSurvivesItsFile) {
    const std::string init = SessionFilePath("Init.");
    ASSERT_TRUE(platform::FileExists(init)); // the table load wrote it
    RBeam.Name = "W18X50";
    ASSERT_TRUE(Read(init));
    EXPECT_EQ(RBeam.Name, ""); // as the clean state holds it
    EXPECT_EQ(draws_, 0);
    EXPECT_EQ(panelFills_, 0);
    EXPECT_FLOAT_EQ(StdSpacing, 3);
    // The clean state comes back from memory when its file is gone or damaged.
    const std::string clean = ConnectionFileBytes();
    for (const std::string& damaged : {std::string(), std::string("\x07\x00LRF", 5)}) {
        platform::KillIfExists(init);
        if (!damaged.empty()) WriteBytes(init, damaged);
        RBeam.Name = "W18X50";
        prompts_.Clear();
        ASSERT_TRUE(Read(init));
        EXPECT_TRUE(prompts_.Messages().empty());
        EXPECT_EQ(ConnectionFileBytes(), clean);
    }
}

TEST_F(ReaderTest, ASeismicFileReplaysTheSeismicChoices) {
    std::vector<std::string> calls;
    KestrumWinForm& main = KestrumWin();
    main.SeismicNonSeismic.onClick = [&](int16_t i) {
        calls.push_back("seismic " + std::to_string(i));
    };
    main.CloseSeismicNonSeismicSelection.onClick = [&] { calls.push_back("close"); };
    SeismicDesign2005().SeismicSelectionsDone.onClick = [&] {
        calls.push_back("continue " + SeismicDesign2005().SeismicBoltSelection(0).Text() + " " +
                        SeismicDesign2005().ConnectorMaterial.Text());
    };
    SeismicMode = -1;
    PQ358FourE = -1;
    EndPlate.Material = "A572-50";
    EndPlate.BoltText = "1\"Ø A325-N -STD ";
    EndPlateBolts.Diameter = 1;
    const std::string path = SaveAs("seismic.ksm");
    ResetAll();
    LoadTables("LRFD", "US");
    main.SeismicNonSeismic.onClick = [&](int16_t i) {
        calls.push_back("seismic " + std::to_string(i));
    };
    main.CloseSeismicNonSeismicSelection.onClick = [&] { calls.push_back("close"); };
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(calls, (std::vector<std::string>{"seismic 0", "close",
                                               "continue 1\"Ø A325-N -STD  A572-50"}));
    EXPECT_FLOAT_EQ(CurrentBolt.Diameter, 1);
    // Left set after a seismic file, for the seismic dialog.
    EXPECT_EQ(FileJustRead, -1);
    main.SeismicNonSeismic.onClick = nullptr;
    main.CloseSeismicNonSeismicSelection.onClick = nullptr;
    SeismicDesign2005().SeismicSelectionsDone.onClick = nullptr;
}

TEST_F(ReaderTest, TheTailBoltsWeldedTopPlatesOnAnHssColumnAndNamesSpliceBolts) {
    ConnectionTypeCode = kBeamToHssColumn;
    RMomentType = "Flange Plates";
    RTopPlate.BoltedOrWelded = "Welded";
    LMomentType = "Flange Plates";
    LTopPlate.BoltedOrWelded = "Bolted";
    CurrentBolt.Diameter = 0.875f;
    const std::string path = SaveAs("hss.ksm");
    ResetAll();
    LoadTables("LRFD", "US");
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(RTopPlate.BoltedOrWelded, "Bolted");
    EXPECT_EQ(RFlangePlatePR, -1);
    EXPECT_FLOAT_EQ(RTopPlateBolts.Diameter, 0.875f);
    EXPECT_EQ(LFlangePlatePR, 0);
    EXPECT_FLOAT_EQ(LTopPlateBolts.Diameter, 0);

    ConnectionTypeCode = kColumnSplice;
    IsColumnSplice = -1;
    ColSpliceBolts.Diameter = 0.875f;
    ColSpliceBolts.Grade = "A325";
    ColSpliceBolts.ConnectionType = "SC";
    ColSpliceBolts.HoleType = "STD ";
    ColSpliceBolts.SurfaceClass = "A";
    SaveAs("splice.ksm");
    ASSERT_TRUE(Read(FilePath("splice.ksm")));
    EXPECT_EQ(ColSplice.BoltText, "7/8\"Ø A325-SC-STD -Class A");
    // A column splice works on its own bolts.
    EXPECT_EQ(CurrentBolt, ColSpliceBolts);
}

// The text names the bolt as its bolt box does: slip-critical bolts their
// surface class, metric ASTM bolts their metric grade.
TEST(ColumnSpliceBoltTextTest, TheTextNamesTheBoltAsItsBoltBoxDoes) {
    const struct {
        const char* units;
        const char* suffix;
        float diameter;
        const char* type;
        const char* surface;
        const char* text;
    } cases[] = {
        {"US", "", 0.75f, "N ", "", "3/4\"Ø A490-N -OVS "},
        {"US", "", 0.75f, "SC", "B", "3/4\"Ø A490-SC-OVS -Class B"},
        {"Metric", "M", 20, "N ", "", "20Ø A490M-N -OVS "},
        {"Metric", "M", 20, "SC", "A", "20Ø A490M-SC-OVS -Class A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::ResetAllGlobals();
        Units = c.units;
        MetricSuffix = c.suffix;
        BoltData b;
        b.Diameter = c.diameter;
        b.Grade = "A490";
        b.ConnectionType = c.type;
        b.HoleType = "OVS ";
        b.SurfaceClass = c.surface;
        EXPECT_EQ(ColumnSpliceBoltText(b), c.text);
    }
}

TEST_F(ReaderTest, MaterialListsFollowTheConfiguration) {
    Column.Material = "A36";    // position 2
    RBeam.Material = "A992";    // 0
    LBeam.Material = "A572-50"; // 8
    Girder.Material = "A529";   // 3
    TColumn.Material = "A500-B";
    BColumn.Material = "A588-50";
    struct Case {
        int16_t code;
        int16_t list0, list1, list2;
    };
    for (const Case c : {Case{kBeamToHssColumn, 2, 8, 0}, Case{kBeamToColumnWeb, 2, 8, 0},
                         Case{kColumnSplice, 1, 14, -1}, Case{kBeamToGirder, 3, 8, 0},
                         Case{kBeamSplice, 8, 0, -1}, Case{kFema350, -1, -1, -1}}) {
        SCOPED_TRACE(c.code);
        for (platform::ComboBox* list : KestrumWin().MaterialList.Elements())
            list->SetListIndex(-1);
        ConnectionTypeCode = c.code;
        SetMaterialListIndex();
        EXPECT_EQ(KestrumWin().MaterialList(0).ListIndex(), c.list0);
        EXPECT_EQ(KestrumWin().MaterialList(1).ListIndex(), c.list1);
        EXPECT_EQ(KestrumWin().MaterialList(2).ListIndex(), c.list2);
    }
}

TEST_F(ReaderTest, TheElectrodeListFollowsTheElectrode) {
    for (const auto& [name, at] : std::vector<std::pair<const char*, int16_t>>{{"E60XX", 0},
                                                                               {"E70XX", 1},
                                                                               {"E80XX", 2},
                                                                               {"E90XX", 3},
                                                                               {"E100XX", 4},
                                                                               {"E110XX", 5},
                                                                               {"E48XX", 1}}) {
        ElectrodeName = name;
        Attachments().ElectrodeList(0).SetListIndex(-1);
        KestrumWin_SetWeldIndex();
        EXPECT_EQ(Attachments().ElectrodeList(0).ListIndex(), at) << name;
    }
}

TEST_F(ReaderTest, StoredAngleAndTeeNamesFindTheirTableRows) {
    const int16_t angle = MatchAngleName("L4X4X1/4");
    ASSERT_GT(angle, 0);
    RClipAngle.AngleName = "L4X4X1/4";
    RClipAngle.AngleIndex = 1;
    LFlangeAngle.AngleName = "L9X9X9/9";
    LFlangeAngle.AngleIndex = 7;
    RWebTee.TeeName = "WT7X45";
    RTopTee.Name = "WT7x45"; // exact names only
    RTopTee.TeeIndex = 3;
    MatchAnglesAndTees();
    EXPECT_EQ(RClipAngle.AngleIndex, angle);
    EXPECT_EQ(LFlangeAngle.AngleIndex, 7);
    ASSERT_GT(RWebTee.TeeIndex, 0);
    EXPECT_EQ(Tees[static_cast<std::size_t>(RWebTee.TeeIndex)].Name, "WT7X45");
    EXPECT_EQ(RTopTee.TeeIndex, 3);

    // A 17-character table name comes back whole from the 16 a file keeps.
    int16_t longRow = 0;
    for (int16_t i = 1; i <= nAngles && !longRow; ++i)
        if (Angles[static_cast<std::size_t>(i)].Name.size() > 16) longRow = i;
    ASSERT_GT(longRow, 0);
    const std::string whole = Angles[static_cast<std::size_t>(longRow)].Name;
    LClipAngle.AngleName = whole.substr(0, 16);
    MatchAnglesAndTees();
    EXPECT_EQ(LClipAngle.AngleIndex, longRow);
    EXPECT_EQ(LClipAngle.AngleName, whole);
}

TEST_F(ReaderTest, DataFilesOfAnotherComputerKeepTheOnesInUse) {
    ResetAll();
    LoadTables("ASD", "Metric");
    const std::string here = MetricBoltFile;
    const std::string other = HomePath("my bolts.txt");
    WriteText(other, "");
    MetricBoltFile = "/elsewhere/bolts.txt";
    MetricWeldFile = other; // there: taken
    const std::string path = SaveAs("metric.ksm");
    MetricBoltFile = here;
    MetricWeldFile = here;
    prompts_.Clear();
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(MetricBoltFile, here);
    EXPECT_EQ(MetricWeldFile, other);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_NE(prompts_.Messages()[0].find("\r/elsewhere/bolts.txt"), std::string::npos);
}

// The check of a file before it is read is kept for bytes it found whole,
// and the same bytes are checked again where the name in memory decides
// the layout: a snapshot's name is not in the file, any other name is.
TEST_F(ReaderTest, TheSameBytesAreCheckedForTheNameTheyAreReadUnder) {
    CurrentFileName = "job.ksm";
    const std::string path = SaveAs("named.ksm");
    const std::string named = Bytes(path);
    const auto problemUnder = [&path](const std::string& name) {
        CurrentFileName = name;
        CurrentFilePath = path;
        return ConnectionFileProblem();
    };
    const std::optional<std::string> asSnapshot = problemUnder("Temp1.123");
    ASSERT_NE(asSnapshot, std::nullopt) << "the name row read as the rows after it";
    EXPECT_EQ(problemUnder("job.ksm"), std::nullopt);
    EXPECT_EQ(problemUnder("Temp1.123"), asSnapshot);
    EXPECT_EQ(problemUnder("job.ksm"), std::nullopt);
    // A file cut after it was found whole is found cut.
    WriteBytes(path, named.substr(0, named.size() / 2));
    EXPECT_EQ(problemUnder("job.ksm"), "the file ends before the connection is complete.");
    WriteBytes(path, named);
    EXPECT_EQ(problemUnder("job.ksm"), std::nullopt);
}
