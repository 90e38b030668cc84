// Grades, bolt grades and electrodes: built-in tables, the user's files, the
// lists of every window, and the member, clip angle and bolt defaults.
#include "model/materials.h"
#include "tests/model/startup_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> GradeNames(bool us) {
    std::vector<std::string> names;
    if (us) {
        for (const SteelGrade& g : USSteelGrades())
            names.push_back(g.name);
    } else {
        for (const SteelGrade& g : MetricSteelGrades())
            names.push_back(g.name);
    }
    return names;
}

std::string UserMaterialLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\"G" + std::to_string(i) + "\"," + std::to_string(40 + i) + ",60\r\n";
    return text;
}

} // namespace

TEST(BuiltInGrades, TablesHoldTheirGradesInListOrder) {
    ASSERT_EQ(USSteelGrades().size(), 16u);
    EXPECT_STREQ(USSteelGrades()[0].name, "A992");
    EXPECT_STREQ(USSteelGrades()[2].name, "A36");
    EXPECT_FLOAT_EQ(USSteelGrades()[2].Fy, 36);
    EXPECT_FLOAT_EQ(USSteelGrades()[2].Fu, 58);
    EXPECT_STREQ(USSteelGrades()[15].name, "A500-C");
    EXPECT_FLOAT_EQ(USSteelGrades()[15].Fu, 62);
    ASSERT_EQ(MetricSteelGrades().size(), 14u);
    EXPECT_STREQ(MetricSteelGrades()[2].name, "A36M");
    EXPECT_STREQ(MetricSteelGrades()[13].name, "A500-C");
    EXPECT_FLOAT_EQ(MetricSteelGrades()[13].Fy, 345);
    EXPECT_FLOAT_EQ(MetricSteelGrades()[13].Fu, 425);
    EXPECT_STREQ(USElectrodes()[1], "E70XX");
    EXPECT_STREQ(MetricElectrodes()[1], "E48XX");
}

TEST_F(StartupTest, UsGradesFillEveryListWithTheUserGradesAfterThem) {
    WriteText(HomePath("usermaterial.txt"), "\"A913-65\",65,80\r\n\"A709-50\",50,65\r\n");
    Units = "US";
    LoadWeldsandMaterials();

    std::vector<std::string> grades = GradeNames(true);
    grades.push_back("A913-65");
    grades.push_back("A709-50");
    std::vector<std::string> member = grades;
    member.push_back("Add Material");
    EXPECT_EQ(Items(KestrumWin().MaterialList(0)), member);
    EXPECT_EQ(Items(KestrumWin().MaterialList(1)), grades);
    EXPECT_EQ(Items(KestrumWin().MaterialList(2)), grades);
    for (platform::ComboBox* box : Attachments().AttachmentMaterial.Elements()) {
        EXPECT_EQ(Items(*box), grades);
        EXPECT_EQ(box->ListIndex(), 2);
    }
    EXPECT_EQ(Items(MoreAttachments().AttachmentMaterial(1)), grades);
    EXPECT_EQ(Items(SeismicDesign2005().ConnectorMaterial), GradeNames(true));
    EXPECT_FLOAT_EQ(MaterialFy[16], 65);
    EXPECT_FLOAT_EQ(MaterialFu[16], 80);
    EXPECT_FLOAT_EQ(MaterialFy[17], 50);
    EXPECT_FLOAT_EQ(MaterialFy[2], 36);
    EXPECT_EQ(AttachmentMaterialIndex, 2);

    EXPECT_EQ(Items(Attachments().ElectrodeList(7)),
              (std::vector<std::string>{"E60XX", "E70XX", "E80XX", "E90XX", "E100XX", "E110XX"}));
    EXPECT_EQ(Attachments().ElectrodeList(0).ListIndex(), 1);
    EXPECT_EQ(MoreAttachments().ElectrodeList(1).ListIndex(), 1);
    EXPECT_EQ(ElectrodeName, "E70XX");
    EXPECT_FLOAT_EQ(Fexx, 70);

    // Members take A992; the clip angles two A36 angles.
    EXPECT_EQ(KestrumWin().MaterialList(0).ListIndex(), 0);
    for (const MemberData* m : {&Column, &TColumn, &BColumn, &RBeam, &LBeam, &Girder}) {
        EXPECT_EQ(m->Material, "A992");
        EXPECT_FLOAT_EQ(m->Fy, 50);
        EXPECT_FLOAT_EQ(m->Fu, 65);
    }
    EXPECT_EQ(ClipAngle.NumberOfAngles, 2);
    EXPECT_FLOAT_EQ(ClipAngle.Fy, 36);
    EXPECT_FLOAT_EQ(LClipAngle.Fu, 58);
    EXPECT_EQ(RClipAngle, ClipAngle);
    EXPECT_FLOAT_EQ(CurrentFy, 36);
}

TEST_F(StartupTest, UserGradesStopAtPosition29) {
    WriteText(HomePath("usermaterial.txt"), UserMaterialLines(20));
    MetricMaterialFile = HomePath("metric material.txt");
    WriteText(MetricMaterialFile, UserMaterialLines(20));
    const struct {
        const char* units;
        int user;
    } cases[] = {{"US", 14}, {"Metric", 16}};
    for (const auto& c : cases) {
        Units = c.units;
        LoadWeldsandMaterials();
        EXPECT_EQ(KestrumWin().MaterialList(1).ListCount(), 30) << c.units;
        EXPECT_EQ(KestrumWin().MaterialList(0).List(30), "Add Material");
        EXPECT_EQ(KestrumWin().MaterialList(1).List(29), "G" + std::to_string(c.user - 1));
        EXPECT_FLOAT_EQ(MaterialFy[29], 40.0f + c.user - 1);
    }
}

TEST_F(StartupTest, MetricGradesElectrodesAndTheFemaLists) {
    MetricWeldFile = HomePath("weld.txt");
    WriteText(MetricWeldFile, "\"E49XX\" 490\r\n\"\" 0\r\n\"E99XX\" 990\r\n");
    Units = "Metric";
    LoadWeldsandMaterials();
    std::vector<std::string> grades = GradeNames(false);
    EXPECT_EQ(Items(Attachments().AttachmentMaterial(10)), grades);
    grades.push_back("Add Material");
    EXPECT_EQ(Items(KestrumWin().MaterialList(0)), grades);
    EXPECT_EQ(Items(KestrumWin().FemaMaterial),
              (std::vector<std::string>{"A36M", "A572M-290", "A572M-345"}));
    // An empty name ends the electrode file.
    const std::vector<std::string> electrodes{"E43XX", "E48XX", "E55XX", "E62XX",
                                              "E69XX", "E76XX", "E49XX"};
    EXPECT_EQ(Items(Attachments().ElectrodeList(3)), electrodes);
    EXPECT_EQ(Items(KestrumWin().FemaWelds), electrodes);
    EXPECT_EQ(ElectrodeNames[6], "E49XX");
    EXPECT_FLOAT_EQ(ElectrodeStrengths[6], 490);
    EXPECT_EQ(ElectrodeNames[1], "");
    EXPECT_FLOAT_EQ(ElectrodeStrengths[1], 0);
    EXPECT_EQ(ElectrodeName, "E48XX");
    EXPECT_FLOAT_EQ(Fexx, 480);
    EXPECT_EQ(Attachments().AttachmentMaterial(4).Text(), "A36M");
    EXPECT_EQ(Column.Material, "A992M");
    EXPECT_FLOAT_EQ(Column.Fy, 345);
    EXPECT_FLOAT_EQ(Girder.Fu, 450);
    EXPECT_FLOAT_EQ(ClipAngle.Fy, 250);
    EXPECT_FLOAT_EQ(ClipAngle.Fu, 400);

    // Without the electrode file the six built-in electrodes, E48XX chosen.
    std::filesystem::remove(MetricWeldFile);
    LoadWeldsandMaterials();
    EXPECT_EQ(Attachments().ElectrodeList(0).ListCount(), 6);
    EXPECT_EQ(Attachments().ElectrodeList(0).Text(), "E48XX");
}

// A reload (a switch of units or method) gives the members the current grade
// at its own strengths, not the plate strengths the clip angle defaults left
// in CurrentFy, nor a grade of the other unit system.
TEST_F(StartupTest, AReloadKeepsMemberStrengthsWithTheirGrade) {
    Units = "US";
    LoadWeldsandMaterials();
    Units = "Metric";
    LoadWeldsandMaterials();
    EXPECT_EQ(RBeam.Material, "A992M");
    EXPECT_FLOAT_EQ(RBeam.Fy, 345);
    EXPECT_FLOAT_EQ(RBeam.Fu, 450);
    Units = "US";
    LoadWeldsandMaterials();
    EXPECT_EQ(Column.Material, "A992");
    EXPECT_FLOAT_EQ(Column.Fy, 50);
    CurrentMaterial = "A572-50"; // a pick on the main window, then a switch of method
    LoadWeldsandMaterials();
    EXPECT_EQ(LBeam.Material, "A572-50");
    EXPECT_FLOAT_EQ(LBeam.Fy, 50);
    EXPECT_FLOAT_EQ(LBeam.Fu, 65);
    EXPECT_EQ(KestrumWin().MaterialList(2).Text(), "A572-50");
}

TEST_F(StartupTest, BoltGradesEndWithAddBolt) {
    MetricBoltFile = HomePath("bolts.txt");
    Units = "Metric";
    struct Case {
        const char* file; // nullptr: no file
        std::vector<std::string> list;
        std::vector<float> fu;
    };
    const Case cases[] = {
        {"\"8.8\" 800\r\n\"10.9\" 1000\r\n", {"8.8", "10.9", "Add Bolt"}, {800, 1000, 0}},
        {"\"8.8\" 800\r\n\"Add Bolt\"\r\n\"12.9\" 1200\r\n", {"8.8", "Add Bolt"}, {800, 0}},
        {nullptr, {"Add Bolt"}, {0}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(MetricBoltFile);
        if (c.file) WriteText(MetricBoltFile, c.file);
        LoadWeldsandMaterials();
        EXPECT_EQ(Items(BoltSelection().NonASTMBoltList), c.list);
        EXPECT_EQ(BoltGradeFu, c.fu);
        EXPECT_EQ(BoltGradeNames.back(), "");
    }
}

TEST_F(StartupTest, DefaultBoltGoesToTheClipAngleAndTeeGroups) {
    DefaultBolt.Grade = "A490";
    DefaultBolt.Diameter = 0.875f;
    Units = "US";
    LoadWeldsandMaterials();
    EXPECT_EQ(CurrentBolt, DefaultBolt);
    for (const BoltData* b :
         {&ClipWebBoltsEdit, &ClipOslBoltsEdit, &RClipWebBolts, &LClipOslBolts, &ClipWebBolts,
          &RWebTeeStemBolts, &LWebTeeFlangeBolts, &WebTeeStemBolts, &WebTeeFlangeBolts})
        EXPECT_EQ(*b, DefaultBolt);
    EXPECT_NE(ShearPlateBolts, DefaultBolt);
    EXPECT_FALSE(SpecAndUSorMetric().Shown());
    EXPECT_TRUE(BoltSelection().Loaded());
}
