#include "brace/ui/main/excel_import.h"
#include "brace/ui/main/change_test.h"

#include "brace/kernel/number_text.h"
#include "brace/model/connection_file.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/member_panel_handlers.h"
#include "brace/ui/main/refresh.h"
#include "brace/windows/kes_brace.h"
#include "kernel/keyword_lookup.h"
#include "model/command_guard.h"
#include "model/default_folder.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/prompts/prompts.h"
#include "platform/sheet/sheet.h"
#include "records/main_selections.h"
#include "windows/excel_import.h"
#include "windows/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace brace {

namespace excel_import_detail {

constexpr const char* kNoFileCaption = "Please Choose a File";
constexpr const char* kSheet = "Sheet1";
constexpr const char* kTitle = "KestrumBrace";
constexpr std::size_t kFirstJointRow = 2; // rows 1 and 2 are headings
constexpr int16_t kLastColumn = 89;       // CL
constexpr int16_t kEnterKey = 13;
constexpr int16_t kMaterialBox = 1; // the member panel's material box
constexpr int16_t kGageBox = 4;     // the column's gage (a brace's slope)
constexpr int16_t kTensionBox = 5;
constexpr int16_t kCompressionBox = 9;
// The section frame's buttons.
constexpr int16_t kCloseFrame = 0;
constexpr int16_t kApply = 1;
constexpr int16_t kNext = 2;

constexpr std::array<const char*, 7> kFamilies{
    "Wide Flange",          "WT Section", "Single Angle",  "Double Angle",
    "Hollow Steel Section", "Channel",    "Double Channel"};
constexpr std::array<const char*, 4> kConnections{"Clip Angles", "Directly Welded", "Single Plate",
                                                  "End Plate"};

/// What a cell does, by its place in its member's group of columns.
enum class Cell {
    Family,        // starts the member: CurrentMember and its section family
    ColumnConn,    // GussetPLColOption
    BeamConn,      // GussetPLBeamOption
    BraceLength,   // BraceLengthProp
    Section,       // the name in the family's list, then Apply
    Box,           // a member panel box
    WebOrientation // WebOrient 0 or 1
};
struct CellRule {
    Cell kind;
    int16_t box = -1; // the panel box of a Box cell
};

constexpr std::array<CellRule, 10> kColumnCells{{{Cell::Family},
                                                 {Cell::Section},
                                                 {Cell::Box, 1},
                                                 {Cell::WebOrientation},
                                                 {Cell::Box, 2},
                                                 {Cell::Box, 3},
                                                 {Cell::Box, 4},
                                                 {Cell::Box, 5},
                                                 {Cell::Box, 9},
                                                 {Cell::Box, 6}}};
constexpr std::array<CellRule, 14> kBeamCells{{{Cell::Family},
                                               {Cell::ColumnConn},
                                               {Cell::BeamConn},
                                               {Cell::Section},
                                               {Cell::Box, 1},
                                               {Cell::WebOrientation},
                                               {Cell::Box, 2},
                                               {Cell::Box, 3},
                                               {Cell::Box, 4},
                                               {Cell::Box, 8},
                                               {Cell::Box, 11},
                                               {Cell::Box, 5},
                                               {Cell::Box, 9},
                                               {Cell::Box, 6}}};
constexpr std::array<CellRule, 13> kBraceCells{{{Cell::Family},
                                                {Cell::ColumnConn},
                                                {Cell::BeamConn},
                                                {Cell::BraceLength},
                                                {Cell::Section},
                                                {Cell::Box, 1},
                                                {Cell::WebOrientation},
                                                {Cell::Box, 2},
                                                {Cell::Box, 3},
                                                {Cell::Box, 4},
                                                {Cell::Box, 5},
                                                {Cell::Box, 9},
                                                {Cell::Box, 6}}};

/// The member of a column, its place in the member's group, and whether it
/// is the group's last (the shear, then "Next").
struct Place {
    int16_t member;
    CellRule rule;
    bool last;
};

std::optional<Place> PlaceOf(int16_t column) {
    if (column < 0 || column > kLastColumn) return std::nullopt;
    if (column < 10) return Place{0, kColumnCells[static_cast<std::size_t>(column)], column == 9};
    if (column < 38) {
        const int16_t at = static_cast<int16_t>((column - 10) % 14);
        return Place{static_cast<int16_t>(1 + (column - 10) / 14),
                     kBeamCells[static_cast<std::size_t>(at)], at == 13};
    }
    const int16_t at = static_cast<int16_t>((column - 38) % 13);
    return Place{static_cast<int16_t>(3 + (column - 38) / 13),
                 kBraceCells[static_cast<std::size_t>(at)], at == 12};
}

template <std::size_t N>
std::optional<int16_t> IndexOf(const std::array<const char*, N>& texts, const std::string& text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == texts[i]) return static_cast<int16_t>(i);
    return std::nullopt;
}

void Say(const std::string& text) {
    platform::MsgBox(text, platform::kOKOnly, kTitle);
}

/// Why the row being imported stopped, for the import's summary; "" while
/// it goes on.
std::string rowRefusal;

/// The section family whose option is set (0 when none is).
int16_t ChosenFamily() {
    KesBraceForm& f = KesBrace();
    for (int16_t k = 0; k < 7; ++k)
        if (f.SectionOptions(k).Value()) return k;
    return 0;
}

/// The list position of `name` in the family's list, compared trimmed and
/// in upper case (the angle lists pad their names); -1 when it is not there.
int16_t ListPosition(int16_t family, const std::string& name) {
    platform::ComboBox& list = KesBrace().ListOfAllShapes(family);
    const std::string wanted = ::Upper(TrimText(name));
    if (wanted.empty()) return -1;
    for (int16_t i = 0; i < list.ListCount(); ++i)
        if (::Upper(TrimText(list.List(i))) == wanted) return i;
    return -1;
}

/// A panel box as the user fills it: the text typed, then Enter (the
/// transfer compressions are taken when the box is left).
void FillBox(int16_t box, const std::string& text) {
    platform::TextBox& b = KesBrace().prop(box);
    b.SetText(text);
    if (box == 10 || box == 11) {
        b.RaiseLostFocus();
        return;
    }
    int16_t key = kEnterKey;
    b.RaiseKeyPress(key);
}

bool ApplySection(int16_t member, const std::string& text, int row) {
    KesBraceForm& f = KesBrace();
    // A joint without this member leaves its section cell empty.
    if (TrimText(text).empty()) return true;
    const int16_t family = ChosenFamily();
    const int16_t at = ListPosition(family, text);
    if (at < 0) {
        rowRefusal = "Row " + std::to_string(row + 1) + ": the section \"" + text + "\" of the " +
                     MemberTitle(member) + " is not in the " +
                     kFamilies[static_cast<std::size_t>(family)] +
                     " list, so the row is not imported.";
        return false;
    }
    f.ListOfAllShapes(family).SetListIndex(at);
    f.CloseSectionsFrame(kApply).RaiseClick();
    return true;
}

/// The stem of the row's file: the typed name and the row's number among
/// the rows after the headings (the third sheet row gives 1).
std::string FileStem(int row) {
    return ExcelImport().FileNames.Text() + std::to_string(row - 1);
}

/// A row that could not be finished leaves a half-made joint behind, which
/// the next row's New must not offer for saving.
void ForgetUnfinishedJoint() {
    bool ask = false;
    CheckIfSaved(1, ask);
}

/// The brace forces a row types after each brace's section: staged for the
/// row, so that the section's Apply takes them as typed instead of asking
/// for them in the forces window; the row's own force boxes follow.
class StagedRowForces {
  public:
    StagedRowForces(const platform::SheetRow& cells)
        : keptForces_(BatchAxialForces), keptApplying_(StagedJointApplying) {
        bool any = false;
        for (int16_t m = 3; m <= 6; ++m) {
            float force = 0;
            for (const int16_t offset : {kTensionCell, kCompressionCell}) {
                const std::size_t c = static_cast<std::size_t>(38 + 13 * (m - 3) + offset);
                if (c < cells.size()) force = std::max(force, std::fabs(CellForce(cells[c])));
            }
            BatchAxialForces[static_cast<std::size_t>(m)] = force;
            any = any || force > 0;
        }
        if (any) StagedJointApplying = -1;
    }
    ~StagedRowForces() {
        BatchAxialForces = keptForces_;
        StagedJointApplying = keptApplying_;
    }
    StagedRowForces(const StagedRowForces&) = delete;
    StagedRowForces& operator=(const StagedRowForces&) = delete;

  private:
    // The tension and compression boxes' places in a brace's group.
    static constexpr int16_t kTensionCell = 10;
    static constexpr int16_t kCompressionCell = 11;
    static float CellForce(const std::string& text) {
        const std::string trimmed = TrimText(text);
        if (trimmed.empty()) return 0;
        const float value = static_cast<float>(ParseNumber(trimmed));
        return std::isfinite(value) ? value : 0.0f;
    }
    std::array<float, 7> keptForces_;
    int16_t keptApplying_;
};

/// Enters one joint row up to the layout's last column, which saves it: a
/// row that ends sooner has its missing cells empty, as a sheet program
/// leaves them. False, with rowRefusal saying why, when the row stopped.
bool ImportRow(const platform::SheetRow& cells, int row) {
    static const std::string empty;
    const StagedRowForces staged(cells);
    rowRefusal.clear();
    for (int16_t c = 0; c <= kLastColumn; ++c)
        if (!AssignValue(c, static_cast<std::size_t>(c) < cells.size() ? cells[c] : empty, row)) {
            ForgetUnfinishedJoint();
            return false;
        }
    return true;
}

/// What an import did, said once it ends: the rows saved and the files they
/// went to, then each row not saved with its reason.
std::string ImportSummary(const std::vector<std::string>& saved,
                          const std::vector<std::string>& refused) {
    // The file names are listed up to a screenful; the count says the rest.
    constexpr std::size_t kNamesListed = 20;
    const std::string folder = ExcelImport().Dir1.Path();
    std::string text;
    if (saved.empty()) {
        text = refused.empty() ? "No row was saved: the sheet holds no joint after its two "
                                 "heading rows (a joint row starts with its column's family)."
                               : "No row was saved.";
    } else {
        text = saved.size() == 1
                   ? "1 row was saved in " + folder + ": "
                   : std::to_string(saved.size()) + " rows were saved in " + folder + ": ";
        for (std::size_t i = 0; i < saved.size() && i < kNamesListed; ++i)
            text += (i ? ", " : "") + saved[i];
        text += saved.size() > kNamesListed ? ", ..." : ".";
    }
    for (const std::string& why : refused)
        text += "\r" + why;
    return text;
}

} // namespace excel_import_detail

using namespace excel_import_detail;

void AttachBraceExcelImport() {
    windows::AttachCodeBehind<ExcelImportForm>([](ExcelImportForm& f) {
        f.BrowseButton.onClick = Guarded(ExcelImport_BrowseButton_Click);
        f.ImportButton.onClick = Guarded(ExcelImport_ImportButton_Click);
    });
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.ImportFromExcel.onClick = Guarded(KesBrace_ImportFromExcel_Click);
    });
}

void KesBrace_ImportFromExcel_Click() {
    ExcelImport().Show();
}

void ExcelImport_BrowseButton_Click() {
    platform::FileDialogOptions options;
    options.title = "Select File";
    options.filter = "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|All files (*.*)|*.*";
    options.defaultExt = "xls";
    options.fileMustExist = true;
    const platform::FileChoice choice = platform::ShowOpen(options);
    if (choice.cancelled || choice.path.empty()) return;
    ExcelImport().FilePathLabel.SetCaption(choice.path);
    ExcelImport_ImportButton_Click();
}

void ExcelImport_ImportButton_Click() {
    ExcelImportForm& form = ExcelImport();
    const std::string path = form.FilePathLabel.Caption();
    if (path == kNoFileCaption || TrimText(path).empty()) {
        Say("Please select a file.");
        return;
    }
    const std::string name = form.FileNames.Text();
    if (name.empty()) {
        Say("Please specify a name for your file(s).");
        return;
    }
    // The name makes every row's file: it must keep them in the folder.
    if (!platform::FileInFolder(form.Dir1.Path(), name + "1", "kbr")) {
        Say("The name \"" + name + "\" cannot be used: the files must stay in the folder " +
            form.Dir1.Path() + ", so the name may hold neither \"/\", \"\\\" nor \"..\".");
        return;
    }
    if (ReadExcelFile(path)) form.Hide();
}

bool ReadExcelFile(const std::string& path) {
    const platform::SheetRows sheet = platform::ReadSheetRows(path, kSheet);
    if (!sheet.Read()) {
        Say(sheet.message);
        return false;
    }
    std::size_t last = sheet.rows.size();
    if (last > kMaxImportedSheetRows) {
        Say("The sheet has more than " + std::to_string(kMaxImportedSheetRows) +
            " rows; the rows after row " + std::to_string(kMaxImportedSheetRows) +
            " are not imported.");
        last = kMaxImportedSheetRows;
    }
    // Each joint row is saved whatever its width: the cells a sheet program
    // left off the end of a row are empty ones.
    std::vector<std::string> saved, refused;
    for (std::size_t r = kFirstJointRow; r < last; ++r) {
        const platform::SheetRow& cells = sheet.rows[r];
        if (cells.empty() || cells[0].empty()) continue;
        // Each row is a joint designed and saved unattended: what its
        // design could not find, its report says.
        const QuietDesignMessages quiet;
        if (ImportRow(cells, static_cast<int>(r)))
            saved.push_back(FileStem(static_cast<int>(r)) + ".kbr");
        else
            refused.push_back(rowRefusal);
    }
    Say(ImportSummary(saved, refused));
    return true;
}

bool AssignValue(int16_t column, const std::string& text, int row) {
    const std::optional<Place> place = PlaceOf(column);
    if (!place) return true;
    KesBraceForm& f = KesBrace();
    const int16_t m = place->member;
    switch (place->rule.kind) {
    case Cell::Family:
        if (m == 0) {
            // A row is designed as the frame's choices say, which New
            // clears to ask a joint of the window's own afresh.
            const SeismicChoices shown = ShownSeismicChoices();
            KesBrace_NewFile_Click();
            ShowSeismicChoices(shown);
            f.SeismicCommand1(0).RaiseClick();
        }
        CurrentMember = m;
        if (const auto k = IndexOf(kFamilies, text)) {
            // The option may be set already from the member before: the
            // click gives this member the family all the same.
            platform::OptionButton& option = f.SectionOptions(*k);
            if (option.Value())
                option.RaiseClick();
            else
                option.SetValue(true);
        }
        break;
    case Cell::ColumnConn:
        if (const auto k = IndexOf(kConnections, text)) f.GussetPLColOption(*k).SetValue(true);
        break;
    case Cell::BeamConn:
        if (const auto k = IndexOf(kConnections, text)) f.GussetPLBeamOption(*k).SetValue(true);
        break;
    case Cell::BraceLength:
        f.BraceLengthProp.SetText(text);
        break;
    case Cell::Section:
        if (!ApplySection(m, text, row)) return false;
        break;
    case Cell::Box:
        // An empty material cell takes the grade the window gives the
        // member's section, as a user who types none keeps it; typed into
        // the box, the empty name would be the member's material.
        if (place->rule.box == kMaterialBox && TrimText(text).empty()) {
            if (!member[m].Section.empty() && member[m].Section != "None")
                PickMaterialForMember(m, FamilyDefaultMaterial(m));
            break;
        }
        // An empty gage cell keeps the gage the column's section brings, and
        // an empty slope cell the brace's slope, as a user who types none
        // keeps them; typed, the empty text would be a gage of 0, which the
        // saved joint does not keep, or a slope the box refuses.
        if (place->rule.box == kGageBox && TrimText(text).empty()) break;
        // An empty force cell is no force, which the box takes as 0; typed
        // empty, the box would refuse it as no number.
        if ((place->rule.box == kTensionBox || place->rule.box == kCompressionBox) &&
            TrimText(text).empty()) {
            FillBox(place->rule.box, "0");
            break;
        }
        FillBox(place->rule.box, text);
        break;
    case Cell::WebOrientation:
        if (text == "In Plane") f.WebOrient(0).SetValue(true);
        if (text == "Out of Plane") f.WebOrient(1).SetValue(true);
        break;
    }
    if (place->last) f.CloseSectionsFrame(kNext).RaiseClick();
    if (column == kLastColumn) {
        f.CloseSectionsFrame(kCloseFrame).RaiseClick();
        std::string failure;
        if (SaveFileAs(ExcelImport().Dir1.Path(), FileStem(row), failure)) return true;
        rowRefusal = "Row " + std::to_string(row + 1) + ": " + failure;
        return false;
    }
    return true;
}

bool SaveFileAs(const std::string& folder, const std::string& name, std::string& failure) {
    const std::optional<std::string> path = platform::FileInFolder(folder, name, "kbr");
    if (!path) {
        failure = "the connection cannot be saved as \"" + name + "\" in " + folder + ".";
        return false;
    }
    const std::string fileName = name + ".kbr";
    const std::string keptPath = ::CurrentFilePath;
    const std::string keptName = ::CurrentFileName;
    ::CurrentFilePath = *path;
    ::CurrentFileName = fileName;
    const std::string defaultFile = BraceDefaultFolderFile();
    OfferDefaultFolder(path->substr(0, path->size() - fileName.size()),
                       ReadDefaultFolder(defaultFile), defaultFile);
    try {
        WriteConnectionFile();
    } catch (const std::exception& e) {
        platform::CloseAll();
        failure = "the connection was not saved to " + *path + ": " + e.what();
        ::CurrentFilePath = keptPath;
        ::CurrentFileName = keptName;
        return false;
    }
    SetBraceCaption();
    bool ask = false;
    CheckIfSaved(1, ask);
    return true;
}

} // namespace brace
