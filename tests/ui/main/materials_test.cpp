// The member panel's grade lists and "Add Material": the grade of a list's
// member, a new grade in every list and its file, the last room in the
// tables, refused input, Cancel, and the metric file.
#include "tests/ui/main/main_window_fixture.h"

#include "kernel/design_sides.h"
#include "model/data_file_names.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/main/member_materials.h"

namespace {

using Materials = MainWindowTest;

constexpr const char* kSaved =
    "\r\n\r\nThis information will be saved in the file 'usermaterial.txt' in the KestrumWin "
    "folder and will be available for use in this session and subsequent sessions of "
    "KestrumWin as well. You can remove this and other user defined materials from the "
    "database by editing the file 'usermaterial.txt', making sure no blank lines are left in "
    "the file.  However, you should not remove any material that was used in a saved design.  "
    "If you do, although KestrumWin may still use that material on the sketch and in the "
    "calculations, it will show A992 in the material selection box.";

/// Chooses "Add Material" in list 0 with the three inputs and the answer.
void Add(platform::ScriptedPrompts& prompts, const std::string& name, const std::string& fy,
         const std::string& fu, int16_t answer = platform::kAnswerOK) {
    prompts.AnswerInput(name);
    prompts.AnswerInput(fy);
    prompts.AnswerInput(fu);
    prompts.AnswerMessage(answer);
    platform::ComboBox& list = KestrumWin().MaterialList(0);
    ASSERT_TRUE(platform::Choose(list, static_cast<int16_t>(list.ListCount() - 1)));
}

TEST_F(Materials, AChosenGradeGoesToItsListsMemberAndSides) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Choose(main.ShapeTable(1), "W18X50"));
    const int before = designs_;
    ASSERT_TRUE(platform::Choose(main.MaterialList(1), "A572-50"));
    EXPECT_EQ(LBeam.Material, "A572-50");
    EXPECT_FLOAT_EQ(LBeam.Fy, 50);
    EXPECT_FLOAT_EQ(LBeam.Fu, 65);
    EXPECT_EQ(CurrentMemberName, "LBeam");
    EXPECT_EQ(LeftSideActive, -1);
    EXPECT_EQ(RightSideActive, 0);
    EXPECT_EQ(designs_, before + 1) << "a member with a section is designed";
    EXPECT_TRUE(main.resim.HasFocus());
    // The last entry of lists 1 and 2 is a grade, never the command.
    platform::ComboBox& list2 = main.MaterialList(2);
    const size_t shown = prompts_.Shown().size();
    ASSERT_TRUE(platform::Choose(list2, static_cast<int16_t>(list2.ListCount() - 1)));
    EXPECT_EQ(RBeam.Material, "A500-C");
    EXPECT_EQ(prompts_.Shown().size(), shown) << "nothing asked";
}

TEST_F(Materials, ANewGradeJoinsEveryListTheTablesAndTheFile) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    const int16_t slot = static_cast<int16_t>(main.MaterialList(0).ListCount() - 1);
    Add(prompts_, "A913-65", "65", "80");
    EXPECT_EQ(Messages().back(),
              std::string("New Material: A913-65, Fy = 65ksi , Fu = 80 ksi") + kSaved);
    EXPECT_EQ(prompts_.Shown().back().title, "New Material");
    EXPECT_EQ(prompts_.Shown().back().style, platform::kOKCancel);
    EXPECT_EQ(platform::ReadFileBytes(HomePath("usermaterial.txt")), "\"A913-65\", 65 , 80 \r\n");
    platform::ComboBox& first = main.MaterialList(0);
    EXPECT_EQ(first.List(slot), "A913-65");
    EXPECT_EQ(first.List(static_cast<int16_t>(slot + 1)), "Add Material");
    EXPECT_EQ(first.ListIndex(), slot);
    for (int16_t i = 1; i <= 2; ++i)
        EXPECT_EQ(main.MaterialList(i).List(slot), "A913-65") << i;
    for (platform::ComboBox* list : Attachments().AttachmentMaterial.Elements())
        EXPECT_GE(list->FindItem("A913-65"), 0);
    for (platform::ComboBox* list : MoreAttachments().AttachmentMaterial.Elements())
        EXPECT_GE(list->FindItem("A913-65"), 0);
    EXPECT_FLOAT_EQ(MaterialFy[static_cast<std::size_t>(slot)], 65);
    EXPECT_FLOAT_EQ(MaterialFu[static_cast<std::size_t>(slot)], 80);
    EXPECT_EQ(Column.Material, "A913-65");
    EXPECT_FLOAT_EQ(Column.Fy, 65);
    // The next start offers it from the file.
    ResetAll();
    StartProgram(2);
    EXPECT_EQ(KestrumWin().MaterialList(0).List(slot), "A913-65");
    EXPECT_FLOAT_EQ(MaterialFy[static_cast<std::size_t>(slot)], 65);
}

TEST_F(Materials, TheThirtiethMaterialTakesTheLastRoomAndTheCommandGoes) {
    // Fourteen grades of the user's behind the sixteen built in: 30 in all.
    std::string file;
    for (int i = 1; i <= 14; ++i)
        file += "\"G" + std::to_string(i) + "\", " + std::to_string(30 + i) + " , 70 \r\n";
    WriteText(HomePath("usermaterial.txt"), file);
    StartProgram(2);
    platform::ComboBox& first = KestrumWin().MaterialList(0);
    ASSERT_EQ(first.ListCount(), 31);
    ASSERT_EQ(first.List(30), "Add Material");
    Add(prompts_, "A913-70", "70", "90");
    EXPECT_EQ(first.ListCount(), 31);
    EXPECT_EQ(first.List(30), "A913-70");
    EXPECT_EQ(first.FindItem("Add Material"), -1);
    EXPECT_EQ(first.ListIndex(), 30);
    EXPECT_FLOAT_EQ(MaterialFy[30], 70);
    EXPECT_FLOAT_EQ(MaterialFu[30], 90);
    EXPECT_FLOAT_EQ(Column.Fy, 70);
    // The last entry is a grade now: choosing it again asks nothing.
    ASSERT_TRUE(platform::Choose(first, 0));
    const int asked = static_cast<int>(prompts_.Shown().size());
    ASSERT_TRUE(platform::Choose(first, 30));
    EXPECT_EQ(static_cast<int>(prompts_.Shown().size()), asked);
    EXPECT_EQ(Column.Material, "A913-70");
    EXPECT_FLOAT_EQ(Column.Fy, 70);
}

TEST_F(Materials, RefusedInputAndCancelAddNothingAndChangeNoStrength) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    platform::ComboBox& first = main.MaterialList(0);
    const int16_t count = first.ListCount();
    const struct {
        const char* name;
        const char* fy;
        const char* fu;
        bool refused;
    } cases[] = {
        {"", "50", "65", true},     {"A\"B", "50", "65", true},  {"A1", "0", "65", true},
        {"A1", "50", "-5", true},   {"A1", "fifty", "65", true}, {"A1", "50,5", "65", true},
        {"A1", "50", "65,5", true}, {"A1", "55", "70", false}, // valid, then Cancel in the
                                                               // confirmation
    };
    for (const auto& c : cases) {
        const float fy = CurrentFy, fu = CurrentFu;
        const std::string name = c.name;
        if (name.empty() || name.find('"') != std::string::npos) {
            // A name that cannot be kept is refused before the strengths are asked.
            prompts_.AnswerInput(c.name);
            ASSERT_TRUE(platform::Choose(first, static_cast<int16_t>(count - 1)));
        } else {
            Add(prompts_, c.name, c.fy, c.fu, platform::kAnswerCancel);
        }
        EXPECT_EQ(first.ListCount(), count) << c.name << " " << c.fy;
        EXPECT_EQ(first.Text(), Column.Material) << "back on the member's grade";
        EXPECT_FLOAT_EQ(CurrentFy, fy);
        EXPECT_FLOAT_EQ(CurrentFu, fu);
        EXPECT_FLOAT_EQ(Column.Fy, 50);
        if (c.refused) {
            EXPECT_EQ(prompts_.Shown().back().title, "Add Material") << c.name << c.fy << c.fu;
        }
    }
    EXPECT_FALSE(platform::FileExists(HomePath("usermaterial.txt")));
}

TEST_F(Materials, AMetricGradeGoesToTheFileMetricUnitsReadFrom) {
    StartProgram(1);
    Add(prompts_, "S355", "355", "470");
    EXPECT_EQ(UserMaterialFilePath(), MetricMaterialFile);
    EXPECT_EQ(platform::ReadFileBytes(MetricMaterialFile), "\"S355\", 355 , 470 \r\n");
    EXPECT_FALSE(platform::FileExists(HomePath("usermaterial.txt")))
        << "N/mm^2 never go where ksi are read";
    EXPECT_EQ(Messages().back().rfind("New Material: S355, Fy = 355N/mm^2 , Fu = 470 N/mm^2", 0),
              0u);
}

// An HSS column is A500-B, or A500-C when the user picks it: its grade box
// shows the grade the design takes, on a new HSS joint, after another grade
// was picked (which an HSS column does not take) and after New.
TEST_F(Materials, AnHssColumnShowsTheGradeItIsDesignedWith) {
    StartProgram(2);
    KestrumWinForm& main = KestrumWin();
    platform::ComboBox& grade = main.MaterialList(0);
    ASSERT_TRUE(ChooseConfiguration(0));
    EXPECT_EQ(grade.Text(), "A500-B");
    ASSERT_TRUE(platform::Choose(main.ShapeTable(3), "HSS8X8X1/2"));
    ASSERT_TRUE(platform::Choose(main.ShapeTable(2), "W18X50"));
    const struct {
        const char* picked;
        const char* taken;
        float Fy, Fu;
    } cases[] = {
        {nullptr, "A500-B", 46, 58}, // as the joint starts
        {"A992", "A500-B", 46, 58},   {"A36", "A500-B", 46, 58},
        {"A500-C", "A500-C", 50, 62}, {"A500-B", "A500-B", 46, 58},
    };
    for (const auto& c : cases) {
        if (c.picked) {
            ASSERT_TRUE(platform::Choose(grade, c.picked));
        }
        const std::string what = c.picked ? c.picked : "none picked";
        EXPECT_EQ(Column.Material, c.taken) << what;
        EXPECT_FLOAT_EQ(Column.Fy, c.Fy) << what;
        EXPECT_FLOAT_EQ(Column.Fu, c.Fu) << what;
        EXPECT_EQ(grade.Text(), c.taken) << what;
    }
    EXPECT_EQ(main.MaterialList(2).Text(), RBeam.Material);
    // New keeps the HSS joint, and its column the HSS grade.
    int16_t changed = 0;
    CheckIfSaved(2, changed);
    if (changed) prompts_.AnswerMessage(platform::kAnswerNo);
    ASSERT_TRUE(platform::Click(main.NewFile));
    prompts_.Clear();
    ASSERT_EQ(ConnectionTypeCode, kBeamToHssColumn);
    EXPECT_EQ(grade.Text(), "A500-B");
    ASSERT_TRUE(platform::Choose(main.ShapeTable(3), "HSS8X8X1/2"));
    EXPECT_EQ(Column.Material, "A500-B");
    EXPECT_FLOAT_EQ(Column.Fy, 46);
    EXPECT_EQ(grade.Text(), "A500-B");
}

} // namespace
