// Member assignment: the chosen section into the member, the material checks,
// and the column splice capacity hints.
#include "model/member_assignment.h"
#include "tests/model/startup_fixture.h"

#include "kernel/conversions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ShapeData Shape(const std::string& name, float A) {
    ShapeData s;
    s.Name = name;
    s.A = A;
    s.d = 20.8f;
    s.tw = 0.35f;
    s.BF = 6.5f;
    s.tf = 0.45f;
    s.k_Design = 0.95f;
    s.k_Detailing = 1.125f;
    s.k1 = 0.875f;
    s.T = 18.375f;
    s.Gage = 3.5f;
    s.g2 = 1;
    s.Sx = 81.6f;
    s.Zx = 95.4f;
    return s;
}

} // namespace

class MemberAssignment : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        Spec = "LRFD";
        Units = "US";
        Conversions();
        LoadWeldsandMaterials(); // grade lists, A992 in every member
    }
};

TEST_F(MemberAssignment, BeamsCopyTheSectionAndTakeTheAreaFromTheWeight) {
    struct Case {
        const char* units;
        const char* name;
        float tableArea;
        float area;
    };
    const Case cases[] = {
        {"US", "W21X44", 13.0f, 12.930588f},
        {"US", "W18X50", 14.7f, 14.69385f},
        {"US", "USERBEAM", 9.1f, 9.1f},    // no weight in the name: the table area
        {"Metric", "W530X66", 8370, 8370}, // kg/m is no area: the table area
    };
    for (const Case& c : cases) {
        RBeam = BlankMember;
        Units = c.units;
        Conversions();
        SelectedShape = Shape(c.name, c.tableArea);
        AssignShapeData("RBeam");
        EXPECT_EQ(RBeam.Name, c.name);
        EXPECT_NEAR(RBeam.A, c.area, 1e-4f * c.area) << c.name;
        EXPECT_FLOAT_EQ(RBeam.Tclear, 18.375f);
        EXPECT_FLOAT_EQ(RBeam.T, 18.375f);
        EXPECT_FLOAT_EQ(RBeam.Zx, 95.4f);
        EXPECT_FLOAT_EQ(RBeam.g2, 1);
        EXPECT_FLOAT_EQ(RBeam.Lv, StdSpacing);
        EXPECT_FLOAT_EQ(RBeam.Lh, StdEdgeDistance);
        EXPECT_FLOAT_EQ(RBeam.EndOffset, YarimInchN);
    }
}

TEST_F(MemberAssignment, FemaFileReadKeepsTheBeamEndsAtZero) {
    FemaMode = -1;
    FileJustRead = -1;
    SelectedShape = Shape("W21X44", 13);
    AssignShapeData("LBeam");
    EXPECT_FLOAT_EQ(LBeam.Lv, 0);
    EXPECT_FLOAT_EQ(LBeam.Lh, 0);
    EXPECT_FLOAT_EQ(LBeam.EndOffset, 0);
}

TEST_F(MemberAssignment, GirderTakesNeitherAreaNorZx) {
    SelectedShape = Shape("W24X68", 20.1f);
    AssignShapeData("Girder");
    EXPECT_EQ(Girder.Name, "W24X68");
    EXPECT_FLOAT_EQ(Girder.A, 0);
    EXPECT_FLOAT_EQ(Girder.Zx, 0);
    EXPECT_FLOAT_EQ(Girder.Sx, 81.6f);
    EXPECT_FLOAT_EQ(Girder.Tclear, 18.375f);
}

TEST_F(MemberAssignment, NoneClearsAMemberAndKeepsWhatTheWordKeeps) {
    SelectedShape = Shape("W14X90", 26.5f);
    for (const char* word : {"Column", "TColumn", "RBeam"})
        AssignShapeData(word);
    Column.HSSWideFace = -1;
    Column.Material = "A572-50";
    Column.Fy = 50;
    TColumn.Material = "A36";

    SelectedShape = ShapeData{}; // an empty choice is "None"
    AssignShapeData("Column");
    EXPECT_EQ(SelectedShape.Name, "None");
    EXPECT_EQ(Column.Material, "A572-50");
    EXPECT_FLOAT_EQ(Column.Fy, 50);
    EXPECT_EQ(Column.HSSWideFace, -1);
    EXPECT_FLOAT_EQ(Column.d, 0);
    AssignShapeData("TColumn");
    EXPECT_EQ(TColumn, BlankMember);
    AssignShapeData("RBeam");
    EXPECT_EQ(RBeam.Material, "A992");
    EXPECT_FLOAT_EQ(RBeam.Fu, 65);
    EXPECT_FLOAT_EQ(RBeam.A, 0);
}

TEST_F(MemberAssignment, LoadBoxesFollowTheBeamsThatHaveASection) {
    ConnectionTypeCode = kBeamToColumnFlange;
    SelectedShape = Shape("W21X44", 13);
    AssignShapeData("LBeam");
    KestrumWinForm& main = KestrumWin();
    EXPECT_TRUE(main.MemProp(5).Enabled());
    SelectedShape.Name = "None";
    AssignShapeData("RBeam");
    EXPECT_FALSE(main.MemProp(10).Enabled());
    EXPECT_TRUE(main.MemProp(6).Enabled());
    AssignShapeData("LBeam"); // cleared: no section, no loads
    EXPECT_FALSE(main.MemProp(7).Enabled());
    // A beam splice needs both beams.
    ConnectionTypeCode = kBeamSplice;
    SelectedShape = Shape("W21X44", 13);
    AssignShapeData("LBeam");
    EXPECT_FALSE(main.MemProp(5).Enabled());
    AssignShapeData("RBeam");
    EXPECT_TRUE(main.MemProp(5).Enabled());
}

TEST_F(MemberAssignment, MaterialChecks) {
    KestrumWinForm& main = KestrumWin();
    SelectedShape = Shape("W21X44", 13);
    AssignShapeData("RBeam");
    struct Case {
        const char* material;
        const char* seismic;
        int16_t answer; // 0: no question expected
        bool stored;
        const char* message;
    };
    const Case cases[] = {
        {"A500-B", "", 0, false,
         "This material (A500-B) is for HSS only.  Select another material."},
        {"A441-46", "", 0, false,
         "This material is not included in the list of steels approved for LRFD."},
        {"A572-60", "High", platform::kAnswerNo, false, "Warning: For high seismic"},
        {"A572-60", "High", platform::kAnswerYes, true, "Warning: For high seismic"},
        {"A572-60", "Low", 0, true, ""},
    };
    for (const Case& c : cases) {
        RBeam.Material = "A992";
        main.MaterialList(1).SetListIndex(main.MaterialList(1).FindItem(c.material));
        CurrentMaterial = c.material;
        CurrentFy = 60;
        SeismicLoading = c.seismic;
        prompts_.Clear();
        if (c.answer) prompts_.AnswerMessage(c.answer);
        AssignMaterial("RBeam", 1);
        EXPECT_EQ(RBeam.Material, c.stored ? c.material : "A992") << c.material;
        if (*c.message) {
            ASSERT_EQ(prompts_.Messages().size(), 1u);
            EXPECT_EQ(prompts_.Messages()[0].rfind(c.message, 0), 0u);
        } else {
            EXPECT_TRUE(prompts_.Messages().empty());
        }
        if (!c.stored && std::string(c.material) != "A500-B") {
            EXPECT_EQ(main.MaterialList(1).ListIndex(), 0);
        }
    }
    // The first entry of the list skips every check.
    main.MaterialList(1).SetListIndex(0);
    CurrentMaterial = "A441-42";
    prompts_.Clear();
    AssignMaterial("RBeam", 1);
    EXPECT_EQ(RBeam.Material, "A441-42");
    EXPECT_TRUE(prompts_.Messages().empty());
}

TEST_F(MemberAssignment, HssColumnTakesA500AtTheGradeTableStrengths) {
    HssColumn = -1;
    struct Case {
        const char* units;
        const char* chosen;
        const char* material;
        float fy, fu;
    };
    const Case cases[] = {
        {"US", "A572-50", "A500-B", 46, 58},
        {"US", "A500-C", "A500-C", 50, 62},
        {"Metric", "A572M-345", "A500-B", 315, 400},
        {"Metric", "A500-C", "A500-C", 345, 425},
    };
    for (const Case& c : cases) {
        Units = c.units;
        LoadWeldsandMaterials();
        CurrentMaterial = c.chosen;
        CurrentFy = 1;
        AssignMaterial("Column", 0);
        EXPECT_EQ(Column.Material, c.material) << c.units << " " << c.chosen;
        EXPECT_FLOAT_EQ(Column.Fy, c.fy);
        EXPECT_FLOAT_EQ(Column.Fu, c.fu);
        EXPECT_EQ(KestrumWin().MaterialList(0).Text(), c.material);
    }
}

TEST_F(MemberAssignment, SpliceHintsNameTheWeakerColumn) {
    TColumn.Fy = BColumn.Fy = 50;
    SelectedShape = Shape("W14X90", 26.5f);
    SelectedShape.d = 14;
    SelectedShape.tw = 0.44f;
    SelectedShape.Sx = 143;
    SelectedShape.Zx = 157;
    AssignShapeData("BColumn");
    SelectedShape = Shape("W14X61", 17.9f);
    SelectedShape.d = 13.9f;
    SelectedShape.tw = 0.375f;
    SelectedShape.Sx = 92.1f;
    SelectedShape.Zx = 102;
    AssignShapeData("TColumn");
    KestrumWinForm& main = KestrumWin();
    EXPECT_EQ(main.MemProp(5).ToolTipText(),
              "Column Axial Force (Compression) -- FYI: FyA = 895kips");
    EXPECT_EQ(main.MemProp(6).ToolTipText(), "Column Axial Force (Tension) -- FYI: FyA = 895kips");
    EXPECT_EQ(main.MemProp(7).ToolTipText(),
              "Column Strong Axis Shear -- FYI: 0.6Fy (Aw) = 156kips");
    EXPECT_EQ(main.MemProp(8).ToolTipText(), "Column Strong Axis Moment -- FYI: Fy Z = 425k-ft");
    Spec = "ASD";
    MaxColumnForces();
    EXPECT_EQ(main.MemProp(8).ToolTipText(), "Column Strong Axis Moment -- FYI: Fy S = 383k-ft");
}
