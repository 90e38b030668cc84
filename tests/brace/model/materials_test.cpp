// The grade and electrode lists the start-up loads, and a grade the user adds.
#include "tests/brace/model/new_connection_fixture.h"

#include "brace/model/materials.h"
#include "brace/windows/angles_and_plates.h"
#include "model/data_file_names.h"
#include "platform/files/channels.h"

#include <fstream>
#include <sstream>

namespace {

using brace::KesBrace;
using brace::MaterialFu;
using brace::MaterialFy;

class BraceMaterialsTest : public brace_test::BraceJointTest {
  protected:
    static std::string Grades(int count, int first) {
        std::ostringstream text;
        for (int i = 0; i < count; ++i)
            text << "\"U" << first + i << "\"," << 40 + i << "," << 60 + i << "\r\n";
        return text.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string MetricFile() { return brace::BraceUserFolder() + "/metric grades.txt"; }
};

TEST_F(BraceMaterialsTest, UsUserGradesFillPositions15To30ThenTheCommand) {
    Write(brace::UserMaterialPath(), Grades(20, 1));
    brace::LoadWeldsandMaterials();
    const auto& list = KesBrace().Materials;
    ASSERT_EQ(list.ListCount(), 32);
    EXPECT_EQ(list.List(0), "A992");
    EXPECT_EQ(list.List(14), "A588-50");
    EXPECT_EQ(list.List(15), "U1");
    EXPECT_EQ(list.List(30), "U16");
    EXPECT_EQ(list.List(31), "Add Material");
    EXPECT_FLOAT_EQ(MaterialFy[15], 40);
    EXPECT_FLOAT_EQ(MaterialFu[30], 75);
    // User grades stay out of the component lists.
    EXPECT_EQ(brace::AnglesAndPlates().AtachmentMaterial(0).ListCount(), 15);
    EXPECT_EQ(brace::ElectrodeName, "E70XX");
    EXPECT_FLOAT_EQ(brace::ElectrodeStrength, 70);
    EXPECT_EQ(brace::DefaultWMaterial, "A992");
    EXPECT_EQ(brace::DefaultPlateMaterialIndex, 4);
}

// A second OK used to append the metric grades behind the first ones, so the
// component lists no longer matched the strength tables.
TEST_F(BraceMaterialsTest, MetricFileGradesTakePositions15On_InEveryComponentListOnce) {
    SetUnits("Metric");
    Write(MetricFile(), "\"G1\" 300 450\r\n\"G2\" 310 460\r\n\"G3\" 320 470\r\n");
    ::MetricMaterialFile = MetricFile();
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        brace::LoadWeldsandMaterials();
        const auto& list = KesBrace().Materials;
        ASSERT_EQ(list.ListCount(), 19);
        EXPECT_EQ(list.List(0), "A992M");
        EXPECT_EQ(list.List(15), "G1");
        EXPECT_EQ(list.List(17), "G3");
        EXPECT_EQ(list.List(18), "Add Material");
        EXPECT_FLOAT_EQ(MaterialFy[16], 310);
        EXPECT_FLOAT_EQ(MaterialFu[17], 470);
        for (int16_t i = 0; i < 8; ++i) {
            const auto& component = brace::AnglesAndPlates().AtachmentMaterial(i);
            ASSERT_EQ(component.ListCount(), 18) << i;
            EXPECT_EQ(component.List(15), "G1") << i;
        }
        EXPECT_EQ(brace::ElectrodeName, "E48XX");
        EXPECT_FLOAT_EQ(brace::ElectrodeStrength, 480);
        EXPECT_EQ(KesBrace().Electrodes.ListIndex(), 1);
    }
}

TEST_F(BraceMaterialsTest, EachFamilyDefaultNamesItsGradeAndItsListPosition) {
    struct Case {
        const char* units;
        const char* w;
        const char* pipe;
        const char* plate;
        int16_t pipeAt, plateAt;
    };
    for (const Case& c : {Case{"US", "A992", "A53-B", "A36", 3, 4},
                          Case{"Metric", "A992M", "A53M-B", "A36M", 3, 4}}) {
        ::Units = c.units;
        brace::LoadWeldsandMaterials();
        EXPECT_EQ(brace::DefaultWMaterial, c.w) << c.units;
        EXPECT_EQ(brace::DefaultWTMaterial, c.w) << c.units;
        EXPECT_EQ(brace::DefaultHSSMaterial, "A500-B-46") << c.units;
        EXPECT_EQ(brace::DefaultHSSMaterialIndex, 2) << c.units;
        EXPECT_EQ(brace::DefaultMaterialRoundHSS, "A500-B-42") << c.units;
        EXPECT_EQ(brace::DefaultMaterialRoundHSSIndex, 1) << c.units;
        EXPECT_EQ(brace::DefaultPipeMaterial, c.pipe) << c.units;
        EXPECT_EQ(brace::DefaultPipeMaterialIndex, c.pipeAt) << c.units;
        EXPECT_EQ(brace::DefaultPlateMaterialName, c.plate) << c.units;
        EXPECT_EQ(brace::DefaultPlateMaterialIndex, c.plateAt) << c.units;
    }
}

TEST_F(BraceMaterialsTest, MissingFilesLeaveTheBuiltInGradesAndTheCommand) {
    ::MetricMaterialFile = brace::BraceUserFolder() + "/none.txt";
    ::MetricBoltFile = brace::BraceUserFolder() + "/none either.txt";
    brace::LoadWeldsandMaterials();
    EXPECT_EQ(KesBrace().Materials.ListCount(), 16);
    EXPECT_EQ(KesBrace().Materials.List(15), "Add Material");
    // The clean state of a new connection is written all the same.
    EXPECT_TRUE(platform::FileExists(brace::BraceUserFolder() + "/Init.000"));
}

TEST_F(BraceMaterialsTest, AddedGradeReplacesTheCommandAndIsSaved) {
    brace::LoadWeldsandMaterials();
    EXPECT_EQ(brace::AddUserMaterial("A588-55", 55, 70), 15);
    const auto& list = KesBrace().Materials;
    EXPECT_EQ(list.List(15), "A588-55");
    EXPECT_EQ(list.List(16), "Add Material");
    EXPECT_EQ(list.ListIndex(), 15);
    EXPECT_FLOAT_EQ(MaterialFy[15], 55);
    EXPECT_EQ(brace::AnglesAndPlates().AtachmentMaterial(3).List(15), "A588-55");
    EXPECT_EQ(Read(brace::UserMaterialPath()), "\"A588-55\",55,70\r\n");
    // Read back at the next start.
    brace::LoadWeldsandMaterials();
    EXPECT_EQ(list.List(15), "A588-55");
    EXPECT_FLOAT_EQ(MaterialFu[15], 70);
}

TEST_F(BraceMaterialsTest, AddedGradeRefusedWhenItCannotBeKept) {
    Write(brace::UserMaterialPath(), Grades(16, 1));
    brace::LoadWeldsandMaterials();
    // 32 entries: the last is no longer the command.
    EXPECT_EQ(brace::AddUserMaterial("X", 50, 65), -1);
    Write(brace::UserMaterialPath(), "");
    brace::LoadWeldsandMaterials();
    for (const char* name : {"", "A\"B"})
        EXPECT_EQ(brace::AddUserMaterial(name, 50, 65), -1) << name;
    EXPECT_EQ(KesBrace().Materials.ListCount(), 16);
}

} // namespace
