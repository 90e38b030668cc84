// The connection file writer: the layout by byte offsets counted from the
// record sizes, the rules it applies while writing, a save that cannot be
// written, and a whole state written, read and written again unchanged.
#include "tests/model/connection_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using connection_test::Int16At;
using connection_test::SingleAt;

namespace {

// Rows 1 to 36 of a connection with nothing set, counted by hand from the
// record sizes: header 2 + 7, colours 16, reserved 8, eight members of 238,
// holes 8, seven bolt groups of 126, electrode 2 + 4, shape 56, three bolts,
// six Integers, three texts, clip angles 3 x 146, flange tees 7 x 164, six
// bolts, flange angles 3 x 150, nine bolts, plates 6 x 82, six bolts, splice
// plates 6 x 82, six bolts, 2 + 82 + 2 + 4, end plates 3 x 104, three bolts,
// plates 3 x 82, three bolts, 9 x 90, three bolts, 3 x 44, three bolts,
// 3 x 82, three bolts, three texts, seats 3 x 164, angles 6 x 46, three
// bolts, three shapes of 56.
constexpr std::size_t kRow37 = 14753;
constexpr std::size_t kAnnotationBytes = 13600;
// Row 10 follows rows 1 to 9: 9 + 16 + 8 + 1904 + 8 + 882 + 6 + 56 + 378.
constexpr std::size_t kRow10 = 3267;
// The two beam skews after the edition, 36 bytes each.
constexpr std::size_t kSkewBytes = 72;

} // namespace

TEST_F(ConnectionTest, EmptyUsLrfdConnectionLaysOutItsRows) {
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "AISC14";
    CalloutDragX[1][1] = 1.5f;   // first value of row 37
    WeldSymDragY[4][100] = 2.5f; // last value of row 37
    CurrentMaterial = "A992";    // first item of row 38
    const std::string bytes = ConnectionFileBytes();

    ASSERT_GT(bytes.size(), kRow37 + kAnnotationBytes);
    EXPECT_EQ(Int16At(bytes, 0), 7);
    EXPECT_EQ(bytes.substr(2, 7), "LRFD US");
    EXPECT_EQ(SingleAt(bytes, kRow37), 1.5f);
    EXPECT_EQ(SingleAt(bytes, kRow37 + kAnnotationBytes - 4), 2.5f);
    EXPECT_EQ(Int16At(bytes, kRow37 + kAnnotationBytes), 4);
    EXPECT_EQ(bytes.substr(kRow37 + kAnnotationBytes + 2, 4), "A992");
    // The edition is raw, six characters, the last of the rows before the skews.
    EXPECT_EQ(bytes.substr(bytes.size() - kSkewBytes - 6, 6), "AISC14");
    platform::MemoryIn skews(std::string_view(bytes).substr(bytes.size() - kSkewBytes));
    SkewData right, left;
    Get(skews, right);
    Get(skews, left);
    EXPECT_EQ(right, SkewData{});
    EXPECT_TRUE(skews.AtEnd());
}

TEST_F(ConnectionTest, MetricAsdHeaderAndAShortEditionKeepTheirWidths) {
    Spec = "ASD";
    Units = "Metric";
    AiscEdition = "";
    const std::string bytes = ConnectionFileBytes();
    EXPECT_EQ(Int16At(bytes, 0), 10);
    EXPECT_EQ(bytes.substr(2, 10), "ASD Metric");
    // An edition shorter than its six characters still takes six bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - kSkewBytes - 6, 6), "      ");
}

TEST_F(ConnectionTest, SnapshotNamesAreNotKeptInTheFile) {
    struct Case {
        const char* name;
        bool written;
    };
    for (const Case c : {Case{"Temp1.123", false}, Case{"Temp2.123", false},
                         Case{"Temp1.999", true}, Case{"job.ksm", true}, Case{"", true}}) {
        CurrentFileName = "x";
        const std::size_t withOneCharacter = ConnectionFileBytes().size();
        CurrentFileName = c.name;
        const std::size_t size = ConnectionFileBytes().size();
        const std::size_t expected =
            c.written ? withOneCharacter - 1 + std::strlen(c.name) : withOneCharacter - 3;
        EXPECT_EQ(size, expected) << c.name;
    }
}

TEST_F(ConnectionTest, FemaModeAndConnectionType5AgreeInTheFileAndAfter) {
    struct Case {
        int16_t fema, code;
    };
    Spec = "LRFD";
    Units = "US";
    for (const Case c : {Case{-1, kBeamToColumnFlange}, Case{0, kFema350}, Case{-1, kFema350}}) {
        FemaMode = c.fema;
        ConnectionTypeCode = c.code;
        const std::string bytes = ConnectionFileBytes();
        EXPECT_EQ(Int16At(bytes, kRow10), 5);
        EXPECT_EQ(ConnectionTypeCode, 5);
        EXPECT_EQ(FemaMode, -1);
    }
    FemaMode = 0;
    ConnectionTypeCode = kBeamToGirder;
    EXPECT_EQ(Int16At(ConnectionFileBytes(), kRow10), 3);
    EXPECT_EQ(FemaMode, 0);
}

TEST_F(ConnectionTest, AFailedSaveThrowsAndLeavesTheOldFileWhole) {
    Spec = "LRFD";
    Units = "US";
    const std::string path = SaveAs("job.ksm");
    const std::string before = Bytes(path);
    // A text too long for the file fails the save half way through the rows.
    PrintHeaderText.assign(40000, 'x');
    EXPECT_THROW(Save_File(), platform::FileError);
    EXPECT_EQ(Bytes(path), before);
    // A folder that is not there.
    PrintHeaderText.clear();
    CurrentFilePath = HomePath("missing/job.ksm");
    EXPECT_THROW(Save_File(), platform::FileError);
    // Nothing but the file itself is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(HomePath("")))
        files += entry.path().filename().string().find("job.ksm") != std::string::npos;
    EXPECT_EQ(files, 1);
}

TEST_F(ConnectionTest, EveryItemSetReadsBackAndWritesTheSameBytes) {
    for (const auto& [spec, units] : {std::pair{"LRFD", "US"}, std::pair{"ASD", "Metric"}}) {
        SCOPED_TRACE(std::string(spec) + " " + units);
        ResetAll();
        SetEveryItem(spec, units);
        const std::string path = SaveAs("every.ksm");
        const std::string written = Bytes(path);

        ResetAll();
        ASSERT_TRUE(Read(path));
        EXPECT_EQ(Spec, spec);
        EXPECT_EQ(Units, units);
        const std::string again = ConnectionFileBytes();
        std::size_t first = 0;
        while (first < written.size() && first < again.size() && written[first] == again[first])
            ++first;
        EXPECT_EQ(first, written.size()) << "first difference at byte " << first;
        EXPECT_EQ(again.size(), written.size());
    }
}

TEST_F(ConnectionTest, TheSettingsBlockReadsBackAndOlderOnesLackTheBatchMoments) {
    Spec = "ASD";
    Units = "Metric";
    AiscEdition = "AISC14";
    Conversions();
    LoadCombinations[0].RightMoment = 11;
    LoadCombinations[0].LeftMoment = 22;
    platform::MemoryOut out;
    SaveMore(out);
    const std::string block = out.bytes();
    Spec = Units = ProgramTitle = "";
    TablesLoaded = 0;
    {
        platform::MemoryIn in(block);
        ReadMore(in);
        EXPECT_TRUE(in.AtEnd());
    }
    EXPECT_EQ(Spec, "ASD");
    EXPECT_EQ(Units, "Metric");
    EXPECT_EQ(ProgramTitle, "KestrumWin7-ASD-M-AISC14");
    EXPECT_EQ(TablesLoaded, 0); // this program's, not the file's
    EXPECT_FLOAT_EQ(LoadCombinations[0].LeftMoment, 22);
    // A block that ends before the two moments takes the beams' moments.
    RBeam.M = 5;
    LBeam.M = 6;
    platform::MemoryIn older(std::string_view(block).substr(0, block.size() - 8));
    ReadMore(older);
    EXPECT_FLOAT_EQ(LoadCombinations[0].RightMoment, 5);
    EXPECT_FLOAT_EQ(LoadCombinations[0].LeftMoment, 6);
    platform::MemoryIn cut(std::string_view(block).substr(0, block.size() / 2));
    EXPECT_THROW(ReadMore(cut), platform::FileError);
}
