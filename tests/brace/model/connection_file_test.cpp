// The brace connection file: byte counts of the layout, writes that repeat and
// replace, round trips, earlier versions' ends, headers, materials, sides and
// the refusal of damaged files.
#include "brace/kernel/bolts.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_io.h"
#include "brace/model/connection_reader.h"
#include "brace/records/annotations.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/files/binary.h"
#include "platform/files/channels.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/main_selections.h"
#include "tests/platform/files/bytes_read.h"
#include "tests/platform/files/test_folder.h"
#include "windows/spec_and_us_or_metric.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace brace;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Where two byte strings first differ, or -1: keeps failures readable.
long FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class BraceConnectionFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = scratch_.Make("connection-file");
        scratch_.UseAsUserFolder();
        platform::ResetAllGlobals();
        previous_ = platform::InstallPrompts(&prompts_);
        ::Spec = "LRFD";
        ::Units = "US";
        ::AiscEdition = "AISC14";
        path_ = (folder_ / "joint.kbr").string();
        ::CurrentFilePath = path_;
        AnglesAndPlates().RunEventsInAnglesAndPlates.onChange = [] {
            const std::string t = AnglesAndPlates().RunEventsInAnglesAndPlates.Text();
            if (!t.empty()) sent.push_back(t);
        };
        KesBrace().RunEventsInKesBrace.onChange = [] {
            const std::string t = KesBrace().RunEventsInKesBrace.Text();
            if (!t.empty()) sent.push_back(t);
        };
        sent.clear();
        platform::ListBox& list = KesBrace().Materials;
        list.Clear();
        for (const char* m : {"A36", "A992", "A500-B-42", "A500-B-46"})
            list.AddItem(m);
    }
    void TearDown() override {
        AnglesAndPlates().RunEventsInAnglesAndPlates.onChange = nullptr;
        KesBrace().RunEventsInKesBrace.onChange = nullptr;
        platform::CloseAll();
        platform::InstallPrompts(previous_);
        platform::ResetAllGlobals();
        scratch_.Remove();
    }

    /// Clears what a state with nothing assigned does not hold: the header's
    /// texts, the record texts of row 2 and the unit texts.
    static void ClearToNothingAssigned() {
        ::Spec = "";
        ::Units = "";
    }

    /// Writes the joint and reads it back into a state with nothing of it:
    /// what comes back came from the file.
    void WriteAndReadAfresh() {
        WriteConnectionFile();
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::CurrentFilePath = path_;
        ReadConnectionFile();
    }

    /// A joint that looks designed: a W14X90 column, two W16X26 beams and
    /// four HSS6X6X3/8 braces.
    static void DesignedJoint() {
        member[0].Section = "W14X90";
        member[1].Section = member[2].Section = "W16X26";
        for (int i = 3; i <= 6; ++i) {
            member[i].Section = "HSS6X6X3/8";
            member[i].Material = "A500-B-46";
            member[i].AxialForce = 100.0f + i;
            member[i].Fy = 46;
            member[i].Fu = 58;
            BraceBolts[i].Diameter = 0;
            MemberForces[i].Tension = MemberForces[i].Compression = 100.0f + i;
        }
        member[0].Material = member[1].Material = member[2].Material = "A992";
        for (int i = 0; i <= 2; ++i)
            member[i].Fy = 50, member[i].Fu = 65;
        // The material list of SetUp: A36, A992, A500-B-42, A500-B-46.
        MaterialFy[1] = 50, MaterialFu[1] = 65;
        MaterialFy[3] = 46, MaterialFu[3] = 58;
        MemberSection[0].Name = "W14X90";
        MemberSection[0].d = 14.0f;
        GeomPointX[12] = 3.5f;
        WeldSymbolTable[3].Value = 0.25f;
        DimensionTable[7].Distance = platform::Variant{std::string("1'-2\"")};
        CapacityAllowance = platform::Variant{1.0};
        ShowCallouts = true;
        ElectrodeName = "E70XX";
        JointConfiguration = 0;
    }

    TestFolder scratch_;
    std::filesystem::path folder_;
    std::string path_;
    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
    static inline std::vector<std::string> sent;
};

TEST_F(BraceConnectionFile, ByteCountsOfTheFirstRows) {
    ClearToNothingAssigned();
    ShowLowerRight = true;
    SeismicDesign = -1;
    GeomPointX[1] = 1.5f;
    GeomPointY[300] = 2.5f;
    std::vector<std::size_t> boundaries;
    const std::string bytes = ConnectionFileBytes(&boundaries);
    const auto singleAt = [&](std::size_t at) {
        platform::MemoryIn in(std::string_view(bytes).substr(at, 4));
        return in.GetSingle();
    };
    // " " as a counted text.
    EXPECT_EQ(std::string("\x01\x00 ", 3), bytes.substr(0, 3));
    // Row 2: seven members of 553 bytes; row 3: 300 points of 8.
    constexpr std::size_t kRow2End = 3 + 7 * 553;
    EXPECT_EQ(3874u, kRow2End);
    // Row 2 ends with member 6's nine empty tagged values.
    EXPECT_EQ(std::string(18, '\0'), bytes.substr(kRow2End - 18, 18));
    EXPECT_EQ(1.5f, singleAt(kRow2End));
    EXPECT_EQ(2.5f, singleAt(6274 - 4));
    // Row 4 starts with weld symbol 1's value.
    EXPECT_EQ(0.0f, singleAt(6274));
    // The edition, six bare bytes, ends the file.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ("AISC14", bytes.substr(bytes.size() - 6));
    // Row 13 ends with the tagged Boolean ShowLowerRight (4 bytes) and the
    // empty CapacityAllowance; row 52 is the Integer flag SeismicDesign.
    ASSERT_GE(boundaries.size(), 6u);
    EXPECT_EQ(std::string("\x0b\x00\xff\xff\x00\x00", 6), bytes.substr(boundaries[0] - 6, 6));
    EXPECT_EQ(std::string("\xff\xff", 2), bytes.substr(boundaries[5] - 2, 2));
}

TEST_F(BraceConnectionFile, RepeatedWritesAreIdenticalAndReplaceLongerFiles) {
    DesignedJoint();
    WriteBytes(path_, std::string(200000, 'x'));
    WriteConnectionFile();
    const std::string first = FileBytes(path_);
    WriteConnectionFile();
    EXPECT_EQ(first, FileBytes(path_));
    EXPECT_EQ(first, ConnectionFileBytes());
    EXPECT_EQ(std::string::npos, first.find(std::string(64, 'x')));
}

TEST_F(BraceConnectionFile, FailedSaveKeepsTheOldFile) {
    WriteBytes(path_, "old joint");
    // A text too long for a counted text fails the write.
    LastPickedSection = std::string(40000, 'W');
    EXPECT_THROW(WriteConnectionFile(), std::exception);
    EXPECT_EQ("old joint", FileBytes(path_));
}

TEST_F(BraceConnectionFile, DesignedJointReadsBackToTheSameBytes) {
    DesignedJoint();
    WriteConnectionFile();
    const std::string written = FileBytes(path_);
    platform::ResetAllGlobals();
    ::Spec = "LRFD";
    ::Units = "US";
    ::CurrentFilePath = path_;
    prompts_.Clear();
    ReadConnectionFile();
    EXPECT_EQ("W16X26", member[1].Section);
    EXPECT_EQ("1'-2\"", std::get<std::string>(DimensionTable[7].Distance.value));
    EXPECT_EQ(platform::Variant::Double, CapacityAllowance.code());
    EXPECT_EQ("AISC14", ::AiscEdition);
    EXPECT_FALSE(platform::IsOpen(6));
    // What the read derives (member materials against the list, bolt
    // strengths, the replays) is put back before the bytes are compared.
    DesignedJoint();
    std::vector<std::size_t> boundaries;
    const std::string again = ConnectionFileBytes(&boundaries);
    EXPECT_EQ(-1, FirstDifference(written, again)) << ::testing::PrintToString(boundaries);
}

/// A flag array and the members whose flag the file keeps.
struct FlagRange {
    PerMember<int16_t>* flags;
    int first, last;
};

/// Every typed-value flag with the members that have it: the brace-only
/// flags of the braces, the gusset-to-column weld of the braces (the beams
/// keep their web weld's flag in its place).
std::vector<FlagRange> SavedFlags() {
    std::vector<FlagRange> ranges;
    for (PerMember<int16_t>* flags : SpecifiedFlagArrays()) {
        const bool braceOnly = flags == &BraceBoltLinesSpecified;
        const bool gussetWeld = flags == &GussetColumnWeldSpecified;
        const bool beamOnly = flags == &BeamWebWeldSizeSpecified;
        ranges.push_back({flags, braceOnly || gussetWeld ? 3 : 1, beamOnly ? 2 : 6});
    }
    return ranges;
}

TEST_F(BraceConnectionFile, EveryTypedValueFlagComesBackInItsOwnPlace) {
    // A value of its own for each flag and member, so that two flags that
    // shared a place, or one the file dropped, would show.
    const std::vector<FlagRange> ranges = SavedFlags();
    const auto valueOf = [](std::size_t k, int m) { return static_cast<int16_t>(-(10 * k + m)); };
    for (std::size_t k = 0; k < ranges.size(); ++k)
        for (int m = ranges[k].first; m <= ranges[k].last; ++m)
            (*ranges[k].flags)[m] = valueOf(k, m);
    BasePlateLengthSpecified = -1;
    WriteAndReadAfresh();
    for (std::size_t k = 0; k < ranges.size(); ++k)
        for (int m = ranges[k].first; m <= ranges[k].last; ++m)
            EXPECT_EQ((*ranges[k].flags)[m], valueOf(k, m)) << "flag " << k << " member " << m;
    EXPECT_EQ(BasePlateLengthSpecified, -1);
}

TEST_F(BraceConnectionFile, AReadKeepsNoneOfThePreviousJointsFlags) {
    DesignedJoint();
    std::vector<std::size_t> boundaries;
    const std::string whole = ConnectionFileBytes(&boundaries);
    // The whole file, and one of an earlier version that ends before the
    // single plate, tee and end plate rows (the group of rows 56 to 60).
    ASSERT_GT(boundaries.size(), 7u);
    for (const std::string& bytes : {whole, whole.substr(0, boundaries[7])}) {
        SCOPED_TRACE(bytes.size());
        for (const FlagRange& r : SavedFlags())
            r.flags->fill(-1);
        BasePlateLengthSpecified = -1;
        WriteBytes(path_, bytes);
        ASSERT_TRUE(ReadConnectionFile());
        for (const FlagRange& r : SavedFlags())
            for (int m = 0; m < MemberCount; ++m)
                EXPECT_EQ((*r.flags)[m], 0) << m;
        EXPECT_EQ(BasePlateLengthSpecified, 0);
    }
}

TEST_F(BraceConnectionFile, DesignStateAndTypedValuesComeBackFromTheirRows) {
    struct Values {
        const char* name;
        float* first; // member 0
        int from, to; // members the file keeps
    };
    const Values singles[] = {
        {"BraceEndCornerX", BraceEndCornerX.data(), 0, 6},
        {"BraceEndCornerY", BraceEndCornerY.data(), 0, 6},
        {"BraceStubLength", BraceStubLength.data(), 0, 6},
        {"AdditionalBeamMoment", AdditionalBeamMoment.data(), 0, 6},
        {"AdditionalColumnMoment", AdditionalColumnMoment.data(), 0, 6},
        {"BraceOverlap", BraceOverlap.data(), 1, 6},
        {"BeamWebWeldSize", BeamWebWeldSize.data(), 1, 2},
        {"GussetColumnWeld", GussetColumnWeld.data(), 3, 6},
        {"ClipBoltTopDistance", ClipBoltTopDistance.data(), 1, 6},
        {"ClipGussetGage", ClipGussetGage.data(), 1, 6},
        {"ConnectionPlateThickness", ConnectionPlateThickness.data(), 1, 6},
        {"HSSBoltClearance", HSSBoltClearance.data(), 1, 6},
        {"BraceEndColumnSideX", BraceEndColumnSideX.data(), 0, 6},
        {"BraceEndColumnSideY", BraceEndColumnSideY.data(), 0, 6},
        {"BraceEndBeamSideX", BraceEndBeamSideX.data(), 0, 6},
        {"BraceEndBeamSideY", BraceEndBeamSideY.data(), 0, 6},
        {"BraceReinforcementArea", BraceReinforcementArea.data(), 0, 6},
        {"BraceExcessForce", BraceExcessForce.data(), 0, 6},
        {"BraceReinforcementThickness", BraceReinforcementThickness.data(), 0, 6},
        {"BraceReinforcementThroat", BraceReinforcementThroat.data(), 0, 6},
        {"BraceReinforcementWidth", BraceReinforcementWidth.data(), 0, 6},
        {"BraceReinforcementLength", BraceReinforcementLength.data(), 0, 6},
    };
    const auto valueOf = [](std::size_t k, int m) { return 0.25f * static_cast<float>(k) + m + 1; };
    for (std::size_t k = 0; k < std::size(singles); ++k)
        for (int m = singles[k].from; m <= singles[k].to; ++m)
            singles[k].first[m] = valueOf(k, m);
    for (int m = 0; m < MemberCount; ++m) {
        BraceBoltLines[m] = static_cast<int16_t>(m + 1);
        GussetStiffenerCount[m] = static_cast<int16_t>(2 * m);
        ClipGussetBolts[m] = "3/4 A325-N-" + std::to_string(m);
    }
    GussetEdgeMoments = -1;
    ClipAnglesBoltedToGusset = {0, -1, 0, -1, 0, -1, 0};
    SinglePlateBoltsCentered = {0, 0, -1, 0, 0, -1, 0};
    WriteAndReadAfresh();
    for (std::size_t k = 0; k < std::size(singles); ++k)
        for (int m = singles[k].from; m <= singles[k].to; ++m)
            EXPECT_EQ(singles[k].first[m], valueOf(k, m)) << singles[k].name << " " << m;
    for (int m = 1; m <= 6; ++m) {
        EXPECT_EQ(BraceBoltLines[m], m + 1);
        EXPECT_EQ(ClipGussetBolts[m], "3/4 A325-N-" + std::to_string(m));
    }
    for (int m = 0; m < MemberCount; ++m)
        EXPECT_EQ(GussetStiffenerCount[m], 2 * m);
    EXPECT_EQ(GussetEdgeMoments, -1);
    EXPECT_EQ(ClipAnglesBoltedToGusset, (PerMember<int16_t>{0, -1, 0, -1, 0, -1, 0}));
    EXPECT_EQ(SinglePlateBoltsCentered, (PerMember<int16_t>{0, 0, -1, 0, 0, -1, 0}));
}

TEST_F(BraceConnectionFile, MemberForcesComeFromTheMemberOnlyInAFileWithoutThem) {
    DesignedJoint();
    MemberForces[3] = MemberForcesRecord{};
    std::vector<std::size_t> boundaries;
    const std::string whole = ConnectionFileBytes(&boundaries);
    // The last boundary comes before rows 80 to 84, which hold the forces.
    for (const auto& [bytes, tension] :
         {std::pair{whole, 0.0f}, std::pair{whole.substr(0, boundaries.back()), 103.0f}}) {
        SCOPED_TRACE(bytes.size());
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::CurrentFilePath = path_;
        WriteBytes(path_, bytes);
        ASSERT_TRUE(ReadConnectionFile());
        EXPECT_FLOAT_EQ(MemberForces[3].Tension, tension);
        EXPECT_FLOAT_EQ(MemberForces[3].Compression, tension);
        EXPECT_FLOAT_EQ(MemberForces[4].Tension, 104);
    }
}

TEST_F(BraceConnectionFile, EveryVersionBoundaryReads) {
    DesignedJoint();
    std::vector<std::size_t> boundaries;
    const std::string whole = ConnectionFileBytes(&boundaries);
    ASSERT_GT(boundaries.size(), 20u);
    for (std::size_t cut : boundaries) {
        SCOPED_TRACE(cut);
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::AiscEdition = "AISC14";
        ::CurrentFilePath = path_;
        WriteBytes(path_, whole.substr(0, cut));
        prompts_.Clear();
        ReadConnectionFile();
        EXPECT_TRUE(prompts_.Messages().empty()) << prompts_.Messages().front();
        EXPECT_EQ("W14X90", member[0].Section);
        EXPECT_EQ("AISC13", ::AiscEdition);
    }
}

TEST_F(BraceConnectionFile, CutAfterCapacityAllowanceKeepsTheRest) {
    DesignedJoint();
    std::vector<std::size_t> boundaries;
    const std::string whole = ConnectionFileBytes(&boundaries);
    platform::ResetAllGlobals();
    ::Spec = "LRFD";
    ::Units = "US";
    ::CurrentFilePath = path_;
    LastPickedSection = "kept";
    WriteBytes(path_, whole.substr(0, boundaries.front()));
    ReadConnectionFile();
    EXPECT_EQ("W14X90", member[0].Section);
    EXPECT_EQ(platform::Variant::Double, CapacityAllowance.code());
    EXPECT_EQ("kept", LastPickedSection);
    EXPECT_EQ("AISC13", ::AiscEdition);
}

TEST_F(BraceConnectionFile, DamagedFilesAreRefusedAndTheStateKept) {
    DesignedJoint();
    WeldPen = CalloutPen = 5;
    std::vector<std::size_t> boundaries;
    const std::string whole = ConnectionFileBytes(&boundaries);
    std::string negative = whole;
    // After the header "LRFD US" (9 bytes) and member 0's holes (44 bytes):
    // its section name count, made negative.
    constexpr std::size_t kMember0 = 9;
    negative[kMember0 + 44] = '\xff';
    negative[kMember0 + 45] = '\xff';
    std::string oversized = whole;
    oversized[kMember0 + 44] = '\xff';
    oversized[kMember0 + 45] = '\x7f';
    // The tagged text of dimension 7 given the type code 9.
    std::string badType = whole;
    const std::size_t tagged = badType.find(std::string("\x08\x00\x05\x00", 4) + "1'-2\"");
    ASSERT_NE(std::string::npos, tagged);
    badType[tagged] = '\x09';
    // The last counted text `text` of the file, its characters changed.
    const auto rowsNaming = [&](const std::string& text, const std::string& other) {
        std::string changed = whole;
        const std::size_t at = changed.rfind(text);
        EXPECT_GT(at, boundaries[boundaries.size() - 2]) << "not in row 79";
        EXPECT_LT(at, boundaries.back()) << "not in row 79";
        changed.replace(at + 2, other.size(), other);
        return changed;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut inside row 2", whole.substr(0, 1000)},
        {"negative count", negative},
        {"count past the end", oversized},
        {"cut inside row 42", whole.substr(0, boundaries[2] + 10)},
        // After the pens of row 68 gave the colours.
        {"cut inside row 70", whole.substr(0, boundaries[15] + 10)},
        {"unknown tagged type", badType},
        {"unknown header", std::string("\x05\x00Hello", 7) + whole.substr(3)},
        // Row 79 names the method and the units again.
        {"rows of another method", rowsNaming("\x04\x00LRFD", "XXXX")},
        {"rows of another unit system", rowsNaming("\x02\x00US", "SI")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::AiscEdition = "AISC14";
        ::CurrentFilePath = path_;
        member[0].Section = "W10X49";
        LastPickedSection = "before";
        WeldColor = CalloutColor = 7;
        const std::string before = ConnectionFileBytes();
        WriteBytes(path_, c.bytes);
        prompts_.Clear();
        ReadConnectionFile();
        EXPECT_EQ(-1, FirstDifference(before, ConnectionFileBytes()));
        EXPECT_FALSE(platform::IsOpen(6));
        EXPECT_EQ(7, WeldColor);
        EXPECT_EQ(7, CalloutColor);
        EXPECT_EQ(path_, ::CurrentFilePath);
        ASSERT_EQ(1u, prompts_.Messages().size());
        EXPECT_NE(std::string::npos, prompts_.Messages()[0].find(path_));
        // No message in a batch run.
        InterfaceRun = -1;
        prompts_.Clear();
        ReadConnectionFile();
        EXPECT_TRUE(prompts_.Messages().empty());
        InterfaceRun = 0;
    }
}

TEST_F(BraceConnectionFile, AFileLongerThanAnyConnectionFileIsRefusedUnread) {
    DesignedJoint();
    const std::string whole = ConnectionFileBytes();
    const auto largest = static_cast<off_t>(LargestConnectionFileBytes());
    // Every text and tagged value at its longest is some thousands of 32 KB;
    // a saved joint some tens of kilobytes.
    EXPECT_GT(largest, 100 * static_cast<off_t>(whole.size()));
    EXPECT_LT(largest, off_t{256} << 20);
    // The rows are read to their end and what follows is passed over: a
    // whole file with a tail up to the bound is still one.
    WriteBytes(path_, whole);
    ASSERT_EQ(::truncate(path_.c_str(), largest), 0);
    EXPECT_TRUE(ReadConnectionFile());
    const off_t twoGiB = off_t{2} << 30;
    const struct {
        std::string head;
        off_t size;
    } cases[] = {
        {whole, largest + 1}, {whole, twoGiB}, {"", twoGiB}, // nothing but zeros
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        member[0].Section = "W10X49";
        const std::string before = ConnectionFileBytes();
        WriteBytes(path_, c.head);
        ASSERT_EQ(::truncate(path_.c_str(), c.size), 0);
        prompts_.Clear();
        const int64_t read = kestrum_test::BytesReadSoFar();
        EXPECT_FALSE(ReadConnectionFile());
        EXPECT_LT(kestrum_test::BytesReadSoFar() - read, 1 << 20);
        EXPECT_EQ(-1, FirstDifference(before, ConnectionFileBytes()));
        ASSERT_EQ(1u, prompts_.Messages().size());
        EXPECT_NE(std::string::npos,
                  prompts_.Messages()[0].find(path_ + " cannot be read: it is not a brace "
                                                      "connection file."));
    }
}

TEST_F(BraceConnectionFile, MaterialsAreRenamedOrReported) {
    KesBraceForm& w = KesBrace();
    w.Materials.Clear();
    for (const char* m : {"A36", "A992", "A500-B-42", "A500-B-46"})
        w.Materials.AddItem(m);
    MaterialFy[2] = 42;
    MaterialFu[2] = 58;
    member[3].Section = "HSS6X6X3/8";
    member[3].Material = "A500-GR B";
    member[3].Fy = 42;
    member[5].Section = "HSS6X6X3/8";
    member[5].Material = "A999";
    RelinkMaterials();
    EXPECT_EQ("A500-B-42", member[3].Material);
    EXPECT_EQ(42, member[3].Fy);
    ASSERT_EQ(1u, prompts_.Messages().size());
    EXPECT_EQ("The material read from file,A999, for the Uper Left Brace is not in the database. "
              "Add the material or select another material from the list after the file is "
              "loaded.",
              prompts_.Messages()[0]);
    EXPECT_EQ("A36", member[5].Material);
    member[5].Material = "A999";
    prompts_.Clear();
    InterfaceRun = -1;
    RelinkMaterials();
    EXPECT_TRUE(prompts_.Messages().empty());
}

// A file naming a member grade the list does not hold would have the member
// designed with the list's first grade: it is refused by name, the joint
// in memory kept. An old spelling of a listed grade is that grade.
TEST_F(BraceConnectionFile, AFileNamingAGradeTheListLacksIsRefusedAndTheJointKept) {
    DesignedJoint();
    KesBraceForm& w = KesBrace();
    w.Materials.Clear();
    for (const char* m : {"A36", "A992", "A500-B-42", "A500-B-46"})
        w.Materials.AddItem(m);
    member[0].Section = "W14X90";
    member[0].Material = "A63";
    WriteConnectionFile();
    member[0].Material = "A992";
    member[0].Section = "W10X49";
    const std::string before = ConnectionFileBytes();
    prompts_.Clear();
    EXPECT_FALSE(ReadConnectionFile());
    EXPECT_EQ(-1, FirstDifference(before, ConnectionFileBytes()));
    ASSERT_EQ(1u, prompts_.Messages().size());
    EXPECT_NE(std::string::npos,
              prompts_.Messages()[0].find(path_ + " cannot be read: it names the steel grade A63 "
                                                  "for the Column, which the material list of "
                                                  "this computer does not hold."))
        << prompts_.Messages()[0];
    member[0].Material = "A500-GR C";
    member[0].Section = "W14X90";
    WriteConnectionFile();
    EXPECT_TRUE(ReadConnectionFile());
    EXPECT_EQ("A500-B-46", member[0].Material);
}

TEST_F(BraceConnectionFile, SidesWithoutBeamAndReplays) {
    DesignedJoint();
    member[1].Section = "";
    JointConfiguration = 2;
    std::vector<std::size_t> boundaries;
    const std::string whole = ConnectionFileBytes(&boundaries);
    // A file of an earlier version, which ends before rows 80 to 84, has the
    // detail editor apply each member again; one that holds every row (with
    // every value the editor stores) only shows its configuration.
    const std::vector<std::string> replayed = {
        "ComponentList,3",      "AnglePlateCmdApply,3", "ComponentList,4",
        "AnglePlateCmdApply,4", "ComponentList,5",      "AnglePlateCmdApply,5",
        "ComponentList,6",      "AnglePlateCmdApply,6", "Geometry, 2"};
    const struct {
        std::string bytes;
        std::vector<std::string> sent;
    } cases[] = {{whole.substr(0, boundaries.back()), replayed}, {whole, {"Geometry, 2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::CurrentFilePath = path_;
        WriteBytes(path_, c.bytes);
        sent.clear();
        ReadConnectionFile();
        EXPECT_EQ(-1, TwoBracesOnColumnSide[3]);
        EXPECT_EQ(-1, TwoBracesOnColumnSide[4]);
        EXPECT_EQ(c.sent, sent);
    }
}

TEST_F(BraceConnectionFile, EveryBoltTakesItsStrengthUnderTheFilesEdition) {
    // Manual Table 7-1, 3/4 in. Group A bolts, threads included, single
    // shear: LRFD 15.9 kips (13th edition, Fnv 48) and 17.9 kips (14th, Fnv
    // 54); ASD 10.6 and 11.9 kips.
    BoltRecord bolt;
    bolt.Diameter = 0.75f;
    bolt.Grade = "A325";
    bolt.ConnectionType = "N ";
    bolt.HoleType = "STD ";
    bolt.SurfaceClass = "A";
    const std::vector<std::pair<const char*, BoltRecord*>> records = {
        {"ConnectionBolts[5]", &ConnectionBolts[5]},
        {"ConnectionBolts[31]", &ConnectionBolts[31]},
        {"BraceBolts[3]", &BraceBolts[3]},
        {"SinglePlateBolts[1]", &SinglePlateBolts[1]},
        {"TeeBolts[2]", &TeeBolts[2]},
        {"EndPlateBolts[4]", &EndPlateBolts[4]},
        {"ClipBoltDefault", &ClipBoltDefault},
        {"GussetClipBoltDefault", &GussetClipBoltDefault},
    };
    enum class Cut { None, BeforeEdition, BeforeTees };
    // Where a layout's file ends before the tee rows (66 and 67), whose group
    // opens at the thirteenth point of the current layout, the fourteenth of
    // the legacy one; the records of the rows after it are not in the file.
    const auto fileOf = [&](const char* edition, Cut cut, bool legacy = false) {
        DesignedJoint();
        ::AiscEdition = edition;
        for (const auto& [name, record] : records)
            *record = bolt; // no strength kept: the read sets it
        platform::MemoryOut out;
        std::vector<std::size_t> boundaries;
        std::string whole;
        if (legacy) {
            out.PutText("Kestrum Brace ASD (with new data structure)");
            connection_rows::Writer writer(out);
            connection_rows::LegacyLayout(writer);
            boundaries = writer.Boundaries();
            whole = out.bytes();
        } else {
            whole = ConnectionFileBytes(&boundaries);
        }
        if (cut == Cut::None) return whole;
        return whole.substr(0, cut == Cut::BeforeEdition ? boundaries.back()
                                                         : boundaries[legacy ? 13 : 12]);
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* inUse;
        const char* spec;
        const char* edition;
        float strength;
        bool legacy = false;
    } cases[] = {
        {"an AISC13 file", fileOf("AISC13", Cut::None), "AISC14", "LRFD", "AISC13", 15.90f},
        {"a file of an earlier version", fileOf("AISC14", Cut::BeforeEdition), "AISC14", "LRFD",
         "AISC13", 15.90f},
        {"an AISC14 file", fileOf("AISC14", Cut::None), "AISC13", "LRFD", "AISC14", 17.89f},
        {"a file ending before the tees", fileOf("AISC14", Cut::BeforeTees), "AISC14", "LRFD",
         "AISC13", 15.90f},
        // A legacy file has no edition of its own and is ASD.
        {"a legacy file", fileOf("AISC14", Cut::None, true), "AISC14", "ASD", "AISC14", 11.93f,
         true},
        {"a legacy file ending before the tees", fileOf("AISC14", Cut::BeforeTees, true), "AISC14",
         "ASD", "AISC14", 11.93f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::AiscEdition = c.inUse;
        ::CurrentFilePath = path_;
        // The joint open before holds the bolts with the strength of the
        // method and edition in use.
        for (const auto& [name, record] : records) {
            *record = bolt;
            SetBoltShearStrength(*record);
        }
        WriteBytes(path_, c.bytes);
        ASSERT_TRUE(ReadConnectionFile());
        EXPECT_EQ(c.spec, ::Spec);
        EXPECT_EQ(c.edition, ::AiscEdition);
        for (const auto& [name, record] : records)
            EXPECT_NEAR(record->ShearStrength, c.strength, 0.01) << name;
        // Saved and opened again, the file means what it meant (a legacy
        // file is saved in the current layout, whose read leaves the Bolt
        // Selection's record another bolt than the legacy read leaves it).
        WriteConnectionFile();
        const std::string saved = FileBytes(path_);
        ::AiscEdition = c.inUse;
        ASSERT_TRUE(ReadConnectionFile());
        for (const auto& [name, record] : records)
            EXPECT_NEAR(record->ShearStrength, c.strength, 0.01) << name << " opened again";
        WriteConnectionFile();
        if (!c.legacy) EXPECT_EQ(-1, FirstDifference(saved, FileBytes(path_)));
    }
}

TEST_F(BraceConnectionFile, LegacyHeadersAndThePenGroup) {
    DesignedJoint();
    const std::string current = ConnectionFileBytes();
    // The LRFD legacy header reads the current layout as LRFD US.
    const std::string lrfd = "Kestrum Brace LRFD (with new data structure)";
    std::string file =
        std::string(1, static_cast<char>(lrfd.size())) + '\0' + lrfd + current.substr(9);
    ::Spec = "LRFD";
    ::Units = "US";
    WriteBytes(path_, file);
    ReadConnectionFile();
    EXPECT_EQ("LRFD", ::Spec);
    EXPECT_EQ("W14X90", member[0].Section);
}

TEST_F(BraceConnectionFile, MetricFileSwitchesTheProgramFirstAndKeepsThePath) {
    DesignedJoint();
    ::Units = "Metric";
    const std::string metric = ConnectionFileBytes();
    ::Units = "US";
    WriteBytes(path_, metric);
    platform::ResetAllGlobals();
    ::Spec = "LRFD";
    ::Units = "US";
    ::CurrentFilePath = path_;
    std::string unitsAtSwitch, sectionAtSwitch;
    int switches = 0;
    SpecAndUSorMetric().Text1.onChange = [&] {
        ++switches;
        unitsAtSwitch = ::Units;
        sectionAtSwitch = member[0].Section;
        // The handler reloads the tables and may point the path elsewhere.
        ::CurrentFilePath = "elsewhere";
    };
    ReadConnectionFile();
    SpecAndUSorMetric().Text1.onChange = nullptr;
    EXPECT_EQ(1, switches);
    EXPECT_EQ("Metric", unitsAtSwitch);
    EXPECT_EQ("", sectionAtSwitch);
    EXPECT_EQ("W14X90", member[0].Section);
    EXPECT_EQ("Metric", ::Units);
    EXPECT_EQ(path_, ::CurrentFilePath);
    // The metric twin reads back to its own bytes, apart from what the read
    // derives (put back as in the US round trip).
    DesignedJoint();
    EXPECT_EQ(-1, FirstDifference(metric, ConnectionFileBytes()));
}

TEST_F(BraceConnectionFile, PensGiveTheColoursAndCalloutPenZeroTakesTheWeldPen) {
    DesignedJoint();
    WeldPen = 5;
    CalloutPen = 0;
    WriteAndReadAfresh();
    EXPECT_EQ(5, WeldColor);
    EXPECT_EQ(5, CalloutPen);
    EXPECT_EQ(5, CalloutColor);
}

// The edition is the file's last six bytes: a file that ends before them is
// of a version that kept none (AISC13); one that ends inside them is cut,
// and is refused as every cut file is, the joint in memory kept.
TEST_F(BraceConnectionFile, AFileEndingInsideItsEditionIsRefused) {
    DesignedJoint();
    ::AiscEdition = "AISC14";
    const std::string whole = ConnectionFileBytes();
    ASSERT_EQ(whole.substr(whole.size() - 6), "AISC14");
    for (std::size_t cut = 1; cut <= 6; ++cut) {
        SCOPED_TRACE(cut);
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::AiscEdition = "AISC14";
        ::CurrentFilePath = path_;
        member[0].Section = "W10X49";
        const std::string before = ConnectionFileBytes();
        WriteBytes(path_, whole.substr(0, whole.size() - cut));
        prompts_.Clear();
        const bool read = ReadConnectionFile();
        if (cut == 6) {
            EXPECT_TRUE(read);
            EXPECT_TRUE(prompts_.Messages().empty());
            EXPECT_EQ("W14X90", member[0].Section);
            EXPECT_EQ("AISC13", ::AiscEdition);
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(-1, FirstDifference(before, ConnectionFileBytes()));
        EXPECT_EQ("AISC14", ::AiscEdition);
        ASSERT_EQ(1u, prompts_.Messages().size());
        EXPECT_NE(std::string::npos, prompts_.Messages()[0].find(path_ + " cannot be read"));
    }
}

TEST_F(BraceConnectionFile, LegacyAsdFileHasItsPenGroupAfterRow71) {
    DesignedJoint();
    WeldPen = 9;
    CalloutPen = 0;
    LineWidth = 2;
    platform::MemoryOut out;
    out.PutText("Kestrum Brace ASD (with new data structure)");
    connection_rows::Writer writer(out);
    connection_rows::LegacyLayout(writer);
    const std::string legacy = out.bytes();
    // Seven ends of the first kind, then the groups from rows 56-59 to 71:
    // the eighteenth point opens the pen group.
    ASSERT_EQ(21u, writer.Boundaries().size());
    platform::MemoryIn pens(std::string_view(legacy).substr(writer.Boundaries()[17], 12));
    EXPECT_EQ(9, pens.GetInt32());
    EXPECT_EQ(0, pens.GetInt32());
    EXPECT_EQ(2.0f, pens.GetSingle());

    platform::ResetAllGlobals();
    ::Spec = "LRFD";
    ::Units = "US";
    ::AiscEdition = "AISC14";
    ::CurrentFilePath = path_;
    WeldColor = CalloutColor = 7;
    WriteBytes(path_, legacy);
    sent.clear();
    ReadConnectionFile();
    EXPECT_TRUE(prompts_.Messages().empty());
    EXPECT_EQ("ASD", ::Spec);
    EXPECT_EQ("US", ::Units);
    EXPECT_EQ("W14X90", member[0].Section);
    EXPECT_EQ(9, WeldColor);
    EXPECT_EQ(0, CalloutColor);
    EXPECT_EQ("AISC14", ::AiscEdition);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(UserFileLoaded);
}

TEST_F(BraceConnectionFile, ALegacyFilesSidesWithoutBeamMeanWhatTheyMeanOnceSaved) {
    // No beams: a lone upper right brace, and two left braces.
    DesignedJoint();
    member[1].Section = member[2].Section = "";
    member[4].Section = "";
    GussetColumnOnly[3] = 0;
    GussetColumnOnly[5] = GussetColumnOnly[6] = -1;
    TwoBracesOnColumnSide.fill(0);
    platform::MemoryOut out;
    out.PutText("Kestrum Brace ASD (with new data structure)");
    connection_rows::Writer writer(out);
    connection_rows::LegacyLayout(writer);
    platform::ResetAllGlobals();
    ::Spec = "ASD";
    ::Units = "US";
    ::CurrentFilePath = path_;
    WriteBytes(path_, out.bytes());
    ASSERT_TRUE(ReadConnectionFile());
    const auto sides = [] {
        std::vector<int> flags;
        for (int i = 3; i <= 6; ++i)
            if (!member[i].Section.empty())
                flags.insert(flags.end(), {i, GussetColumnOnly[i], TwoBracesOnColumnSide[i]});
        return flags;
    };
    const std::vector<int> opened = sides();
    EXPECT_EQ(opened, (std::vector<int>{3, -1, 0, 5, 0, -1, 6, 0, -1}));
    WriteConnectionFile();
    platform::ResetAllGlobals();
    ::Spec = "ASD";
    ::Units = "US";
    ::CurrentFilePath = path_;
    ASSERT_TRUE(ReadConnectionFile());
    EXPECT_EQ(sides(), opened);
}

TEST_F(BraceConnectionFile, LegacyRow60PastTheEndReadsAsZeros) {
    DesignedJoint();
    platform::MemoryOut out;
    out.PutText("Kestrum Brace ASD (with new data structure)");
    connection_rows::Writer writer(out);
    connection_rows::LegacyLayout(writer);
    // Cut before the group of rows 56 to 59: row 60 has no bytes.
    const std::string cut = out.bytes().substr(0, writer.Boundaries()[7] + 1);
    platform::ResetAllGlobals();
    ::Spec = "ASD";
    ::Units = "US";
    ::CurrentFilePath = path_;
    CheckGussetBetweenBraces = TransferForceInput = -1;
    WriteBytes(path_, cut);
    ReadConnectionFile();
    EXPECT_TRUE(prompts_.Messages().empty());
    EXPECT_EQ(0, CheckGussetBetweenBraces);
    EXPECT_EQ(0, TransferForceInput);
}

} // namespace

namespace {

// A pair of angles is named "2" and the angle's list name; a name longer
// than the old 16 characters is kept whole, and a file that kept it cut to
// them ("...X3/1") still finds its angle.
TEST_F(BraceConnectionFile, AngleSectionsFindTheirTableRowsByTheirWholeNames) {
    AngleCount = 2;
    AngleTable[1].Name = "L4X4X1/2        ";
    AngleTable[2].Name = "L2-1/2X1-1/2X3/16";
    const struct {
        int16_t type;
        const char* section;
        int16_t row;
    } cases[] = {{2, "L4X4X1/2        ", 1},
                 {3, "2L4X4X1/2        ", 1},
                 {2, "L2-1/2X1-1/2X3/16", 2},
                 {3, "2L2-1/2X1-1/2X3/16", 2},
                 {3, "2L2-1/2X1-1/2X3/1", 2}};
    for (const auto& c : cases) {
        SectionType[3] = c.type;
        member[3].Section = c.section;
        MemberSection[3].Name = c.section;
        SectionListIndex[3] = 0;
        RelinkSections();
        EXPECT_EQ(SectionListIndex[3], c.row) << c.section;
    }
}

} // namespace
