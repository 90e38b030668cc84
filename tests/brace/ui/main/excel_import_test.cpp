// The spreadsheet import of brace joints: which rows become files, under
// which names, what a cell does to the main window, and the refusals.
#include "tests/brace/ui/main/main_window_fixture.h"
#include "tests/kernel/report_golden.h"

#include "brace/model/connection_reader.h"
#include "brace/records/members.h"
#include "brace/ui/main/excel_import.h"
#include "platform/files/channels.h"
#include "platform/forms/host.h"
#include "records/main_selections.h"
#include "windows/excel_import.h"

#include <algorithm>
#include <vector>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

constexpr int kSheetColumns = 90;

/// One sheet row of 90 cells; `cells` fills them from column A on.
std::string ImportRowText(const std::vector<std::pair<int, std::string>>& cells) {
    std::vector<std::string> row(kSheetColumns);
    for (const auto& [column, text] : cells)
        row[static_cast<std::size_t>(column)] = text;
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i)
        line += (i ? "," : "") + row[i];
    return line + "\r\n";
}

/// A joint of a W14X90 column and an upper right W12X53 brace.
std::string JointRowText(const std::string& first = "Wide Flange") {
    return ImportRowText({{0, first},
                          {1, "W14X90"},
                          {2, "A992"},
                          {38, "Wide Flange"},
                          {39, "Clip Angles"},
                          {41, "10"},
                          {42, "W12X53"},
                          {48, "100"}});
}

std::string HeadingRows() {
    std::vector<std::pair<int, std::string>> names;
    for (int c = 0; c < kSheetColumns; ++c)
        names.push_back({c, "h" + std::to_string(c)});
    return ImportRowText(names) + ImportRowText({{0, "units"}});
}

class ExcelImportTest : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        LoadTables();
        out_ = (folder_ / "out").string();
        std::filesystem::create_directories(out_);
        ExcelImportForm& f = ExcelImport();
        f.Dir1.SetPath(out_);
        f.FileNames.SetText("Bay");
        f.FilePathLabel.SetCaption("Please Choose a File");
    }
    std::string Workbook(const std::string& text, const std::string& name = "joints.csv") {
        const std::string path = (folder_ / name).string();
        WriteText(path, text);
        return path;
    }
    bool Saved(const std::string& name) const { return platform::FileExists(out_ + "/" + name); }
    std::string out_;
};

TEST_F(ExcelImportTest, EveryFilledRowAfterTheHeadingsIsSavedUnderItsRowNumber) {
    // Rows 3, 4 and 6 hold joints; row 5's first cell is empty. The same
    // sheet as a .csv file and as the .xlsx and .xls workbooks a spreadsheet
    // program saved from it: the same joints saved from each.
    std::vector<std::string> first;
    for (const char* name : {"brace_import.csv", "brace_import.xlsx", "brace_import.xls"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(out_);
        std::filesystem::create_directories(out_);
        std::filesystem::remove(UserFile("kbrlrfddefault.txt"));
        prompts_.Clear();
        prompts_.AnswerMessage(platform::kAnswerYes); // the folder becomes the default
        ExcelImport().FilePathLabel.SetCaption(std::string(KESTRUM_TEST_SOURCE_DIR) + "/" + name);
        ExcelImport_ImportButton_Click();
        EXPECT_TRUE(Saved("Bay1.kbr"));
        EXPECT_TRUE(Saved("Bay2.kbr"));
        EXPECT_FALSE(Saved("Bay3.kbr"));
        EXPECT_TRUE(Saved("Bay4.kbr"));
        EXPECT_EQ(::CurrentFileName, "Bay4.kbr");
        EXPECT_EQ(::CurrentFilePath, out_ + "/Bay4.kbr");
        EXPECT_NE(KesBrace().Caption().find("(" + out_ + "/Bay4.kbr)"), std::string::npos);
        // The cells reached the members through the main window.
        EXPECT_EQ(member[0].Section, "W14X90");
        EXPECT_EQ(member[3].Section, "W12X53");
        // Asked once: Yes made the folder the default for the rows after.
        int asked = 0;
        for (const std::string& m : prompts_.Messages())
            asked += m.find(" as the default file location?") != std::string::npos;
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(ExcelImport().Visible());
        std::vector<std::string> files;
        for (const char* saved : {"Bay1.kbr", "Bay2.kbr", "Bay4.kbr"})
            files.push_back(kestrum_test::ReadBytes(out_ + "/" + saved));
        if (first.empty()) first = files;
        EXPECT_EQ(files, first);
    }
}

TEST_F(ExcelImportTest, AnEmptyMaterialCellTakesTheGradeTheWindowGivesTheSection) {
    struct Case {
        const char* family;
        const char* section;
        const char* material; ///< the brace's cell
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Wide Flange", "W12X53", "", "A992"},
        {"WT Section", "WT7X45", "", "A992"},
        {"Hollow Steel Section", "HSS6X6X1/2", "", "A500-B-46"},
        {"Single Angle", "L4X4X1/2", "", "A36"},
        {"Channel", "C12X30", "", "A36"},
        {"Wide Flange", "W12X53", "A572-50", "A572-50"},
    };
    std::string rows = HeadingRows();
    for (const Case& c : cases)
        rows += ImportRowText({{0, "Wide Flange"},
                               {1, "W14X90"},
                               {38, c.family},
                               {39, "Clip Angles"},
                               {41, "10"},
                               {42, c.section},
                               {43, c.material},
                               {48, "100"}});
    prompts_.AnswerMessage(platform::kAnswerYes);
    ExcelImport().FilePathLabel.SetCaption(Workbook(rows));
    ExcelImport_ImportButton_Click();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.family) + " " + c.material);
        const std::string file = "Bay" + std::to_string(i + 1) + ".kbr";
        ASSERT_TRUE(Saved(file));
        prompts_.Clear();
        ::CurrentFilePath = out_ + "/" + file;
        ASSERT_TRUE(ReadConnectionFile());
        // The file opens without a word about its materials.
        EXPECT_TRUE(prompts_.Messages().empty()) << prompts_.Messages().front();
        EXPECT_EQ(member[0].Material, "A992");
        EXPECT_EQ(member[3].Material, c.expected);
    }
}

TEST_F(ExcelImportTest, EveryJointRowIsSavedWhereverItEndsAndTheSummarySaysSo) {
    // A sheet program writes a row only as far as its last filled cell: a
    // row that ends before column CL is a joint all the same.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> saved;
        std::string said;
    };
    const std::string wt = ImportRowText(
        {{0, "Wide Flange"}, {1, "W14X90"}, {38, "WT Section"}, {41, "10"}, {42, "WT99X1"}});
    const Case cases[] = {
        {"two heading rows", HeadingRows(), {}, "No row was saved: the sheet holds no joint"},
        {"a row ending at column C",
         "a,b\r\nc,d\r\nWide Flange,W14X90,A992\r\n",
         {"Bay1.kbr"},
         "1 row was saved in " + out_ + ": Bay1.kbr."},
        {"a row ending at its brace's compression cell",
         "a\r\nb\r\nWide Flange,W14X90,A992" + std::string(36, ',') +
             "Wide Flange,Clip Angles,,10,W12X53,,,,,,100,100\r\n",
         {"Bay1.kbr"},
         "1 row was saved in " + out_ + ": Bay1.kbr."},
        {"a refused row between two short ones",
         "a\r\nb\r\nWide Flange,W14X90\r\n" + wt + "Wide Flange,W14X90\r\n",
         {"Bay1.kbr", "Bay3.kbr"},
         "2 rows were saved in " + out_ +
             ": Bay1.kbr, Bay3.kbr.\rRow 4: the section \"WT99X1\" of the Upper Right Brace is "
             "not in the WT Section list, so the row is not imported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(out_);
        std::filesystem::create_directories(out_);
        prompts_.Clear();
        prompts_.AnswerMessage(platform::kAnswerYes);
        ExcelImport().FilePathLabel.SetCaption(Workbook(c.text));
        ExcelImport_ImportButton_Click();
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(out_))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.saved);
        ASSERT_FALSE(prompts_.Messages().empty());
        EXPECT_EQ(prompts_.Messages().back().substr(0, c.said.size()), c.said);
    }
}

TEST_F(ExcelImportTest, AWtBraceIsChosenInTheTeeList) {
    const auto wtRow = [](const std::string& section) {
        return ImportRowText(
            {{0, "Wide Flange"}, {1, "W14X90"}, {38, "WT Section"}, {41, "10"}, {42, section}});
    };
    const std::string path = Workbook(HeadingRows() + wtRow("WT99X1") + wtRow("WT7X45"));
    prompts_.AnswerMessage(platform::kAnswerYes);
    ExcelImport().FilePathLabel.SetCaption(path);
    ExcelImport_ImportButton_Click();
    EXPECT_FALSE(Saved("Bay1.kbr"));
    EXPECT_TRUE(Said("Row 3: the section \"WT99X1\" of the Upper Right Brace is not in the WT "
                     "Section list, so the row is not imported."));
    EXPECT_TRUE(Saved("Bay2.kbr"));
    EXPECT_EQ(member[3].Section, "WT7X45");
    EXPECT_EQ(SectionType[3], 1);
    // The refused row's half-made joint is not offered for saving by the
    // next row's New.
    EXPECT_FALSE(Said("Save Current File ?"));
}

/// The windows an import opens modally, by name, each closed at once.
class ModalWindows : public platform::FormHost {
  public:
    void RunModal(platform::Form& form) override {
        shown.push_back(form.Name() + " " + std::to_string(CurrentMember));
        form.Hide();
    }
    std::vector<std::string> shown;
};

TEST_F(ExcelImportTest, ARowsBraceForcesAreTakenAsTypedWithoutTheForcesWindow) {
    // Upper right brace: tension in column 48, compression in column 49.
    const auto row = [](const std::string& tension, const std::string& compression) {
        return ImportRowText({{0, "Wide Flange"},
                              {1, "W14X90"},
                              {38, "Wide Flange"},
                              {41, "10"},
                              {42, "W12X53"},
                              {48, tension},
                              {49, compression}});
    };
    struct Case {
        const char* name;
        std::string tension, compression;
        std::vector<std::string> shown;
        float designTension, designCompression;
    };
    const std::vector<Case> cases = {
        {"both forces", "150", "120", {}, 150, 120},
        {"tension only", "150", "", {}, 150, 0},
        {"compression only", "", "90", {}, 0, 90},
        // Nothing typed: the forces window asks, as for a brace picked by hand.
        {"none", "", "", {"SeismicForceCalculation 3"}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(out_);
        std::filesystem::create_directories(out_);
        prompts_.AnswerMessage(platform::kAnswerYes);
        ExcelImport().FilePathLabel.SetCaption(
            Workbook(HeadingRows() + row(c.tension, c.compression)));
        ModalWindows windows;
        platform::FormHost* const previous = platform::InstallFormHost(&windows);
        ExcelImport_ImportButton_Click();
        platform::InstallFormHost(previous);
        EXPECT_EQ(windows.shown, c.shown);
        ASSERT_TRUE(Saved("Bay1.kbr"));
        if (c.designTension >= 0) {
            EXPECT_FLOAT_EQ(MemberForces[3].Tension, c.designTension);
            EXPECT_FLOAT_EQ(MemberForces[3].Compression, c.designCompression);
        }
    }
}

TEST_F(ExcelImportTest, RefusalsImportNothing) {
    struct Case {
        const char* name;
        std::string file; // the workbook's caption; "" none chosen
        std::string stem; // the name typed
        const char* message;
    };
    const std::string good = Workbook(HeadingRows() + JointRowText());
    const std::string truncated = Workbook("PK\x03\x04 not a whole package", "cut.xlsx");
    const Case cases[] = {
        {"no workbook", "Please Choose a File", "Bay", "Please select a file."},
        {"no name", good, "", "Please specify a name for your file(s)."},
        {"name leaving the folder", good, "../Bay", "cannot be used"},
        {"a name with a slash", good, "a/b", "cannot be used"},
        {"truncated workbook", truncated, "Bay", "cut.xlsx"},
        {"text named .xls", Workbook("x", "old.xls"), "Bay",
         "old.xls cannot be read: it is not an .xls workbook (no compound document)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        ExcelImport().FilePathLabel.SetCaption(c.file);
        ExcelImport().FileNames.SetText(c.stem);
        ExcelImport_ImportButton_Click();
        EXPECT_TRUE(Said(c.message));
        EXPECT_TRUE(std::filesystem::is_empty(out_));
        EXPECT_FALSE(std::filesystem::exists(folder_ / "Bay1.kbr"));
    }
}

TEST_F(ExcelImportTest, BrowseStartsTheImportAtOnce) {
    const std::string path = Workbook(HeadingRows() + JointRowText());
    ExcelImport().FileNames.SetText("");
    prompts_.AnswerFile(path);
    ExcelImport_BrowseButton_Click();
    EXPECT_EQ(ExcelImport().FilePathLabel.Caption(), path);
    EXPECT_TRUE(Said("Please specify a name for your file(s)."));
    EXPECT_TRUE(std::filesystem::is_empty(out_));
    const auto& shown = prompts_.Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().title, "Select File");
    EXPECT_EQ(shown.front().filter, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|All files (*.*)|*.*");
    EXPECT_EQ(shown.front().defaultExt, "xls");

    ExcelImport().FileNames.SetText("Bay");
    prompts_.AnswerFile(path);
    prompts_.AnswerMessage(platform::kAnswerYes);
    ExcelImport_BrowseButton_Click();
    EXPECT_TRUE(Saved("Bay1.kbr"));
}

TEST_F(ExcelImportTest, ASheetPastTheLastRowTheImportReadsIsSaid) {
    std::string text = HeadingRows();
    text.reserve(text.size() + kMaxImportedSheetRows * 2);
    for (std::size_t r = 3; r <= kMaxImportedSheetRows; ++r)
        text += "\r\n";
    text += JointRowText(); // row 32768
    prompts_.AnswerMessage(platform::kAnswerYes);
    ExcelImport().FilePathLabel.SetCaption(Workbook(text));
    ExcelImport_ImportButton_Click();
    EXPECT_TRUE(Said("rows after row 32767 are not imported"));
    EXPECT_TRUE(std::filesystem::is_empty(out_));
}

} // namespace
