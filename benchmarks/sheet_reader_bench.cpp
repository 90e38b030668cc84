// Time of the sheet reader on a 1,000-row, 61-column .xlsx package (shared
// strings and numbers, as a spreadsheet program saves a sheet of imports),
// and of one connection row applied through the import, headless: the main
// window and the dialogs typed into, the OK handlers' designs and the save.
#include "benchmarks/fresh_start.h"
#include "design/design_driver.h"
#include "exchange/excel_import.h"
#include "kernel/bolt_box_text.h"
#include "model/shut_down.h"
#include "model/startup_options.h"
#include "platform/forms/driver.h"
#include "platform/sheet/sheet.h"
#include "platform/shell/globals_reset.h"
#include "records/globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/beam_page.h"
#include "ui/dialogs/bolt_boxes.h"
#include "ui/dialogs/bolt_selection.h"
#include "ui/dialogs/column_stiffener_page.h"
#include "ui/dialogs/column_web_page.h"
#include "ui/dialogs/connection_options.h"
#include "ui/dialogs/flange_angle_page.h"
#include "ui/dialogs/flange_plate_page.h"
#include "ui/dialogs/flange_tee_page.h"
#include "ui/dialogs/moment_end_plate_page.h"
#include "ui/dialogs/shear_page_set.h"
#include "ui/main/kestrum_win_attach.h"
#include "ui/main/outside_calls.h"
#include "ui/seismic/seismic_chooser.h"
#include "windows/excel_import.h"
#include "windows/kestrum_win.h"
#include "windows/spec_and_us_or_metric.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    const fs::path folder = fs::temp_directory_path() / "kestrum-bench-sheet-reader";
    fs::create_directories(folder);
    return folder;
}

void AddPart(zip_t* z, const char* name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    zip_file_add(z, name, source, ZIP_FL_OVERWRITE);
}

// One import row's 61 cells: texts as shared strings, numbers as numbers.
const std::vector<std::string> kRow = [] {
    std::vector<std::string> side = {
        "Clip Angles", "Bolted", "Bolted", "", "A36", "",     "",   "3", "2L", "Flange Plates",
        "Welded",      "A36",    "E70XX",  "", "",    "0.75", "18", "",  "5",  "0.75",
        "18",          "",       "5"};
    std::vector<std::string> row = {"Beam To Column Flange",
                                    "W14X90",
                                    "A992",
                                    "100",
                                    "20",
                                    "W18X50",
                                    "A992",
                                    "40",
                                    "150",
                                    "0",
                                    "W18X50",
                                    "A992",
                                    "40",
                                    "150",
                                    "0"};
    row.insert(row.end(), side.begin(), side.end());
    row.insert(row.end(), side.begin(), side.end());
    return row;
}();

std::string ColumnName(std::size_t c) {
    std::string name;
    for (++c; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

/// The 1,000-row workbook, written once.
std::string ThousandRowWorkbook() {
    const std::string path = (Scratch() / "rows.xlsx").string();
    std::vector<std::string> strings;
    std::string sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                        "main\"><sheetData>";
    for (int r = 1; r <= 1000; ++r) {
        sheet += "<row r=\"" + std::to_string(r) + "\">";
        for (std::size_t c = 0; c < kRow.size(); ++c) {
            const std::string& text = kRow[c];
            if (text.empty()) continue;
            const std::string ref = ColumnName(c) + std::to_string(r);
            if (text.find_first_not_of("0123456789.") == std::string::npos) {
                sheet += "<c r=\"" + ref + "\" t=\"n\"><v>" + text + "</v></c>";
                continue;
            }
            std::size_t index = 0;
            while (index < strings.size() && strings[index] != text)
                ++index;
            if (index == strings.size()) strings.push_back(text);
            sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(index) + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    std::string sst = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const std::string& s : strings)
        sst += "<si><t xml:space=\"preserve\">" + s + "</t></si>";
    sst += "</sst>";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    const std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                             "2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
                             rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    const std::string workbook =
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" +
        rel + "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const std::string links =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
        rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    AddPart(z, "_rels/.rels", rels);
    AddPart(z, "xl/workbook.xml", workbook);
    AddPart(z, "xl/_rels/workbook.xml.rels", links);
    AddPart(z, "xl/worksheets/sheet1.xml", sheet);
    AddPart(z, "xl/sharedStrings.xml", sst);
    zip_close(z);
    return path;
}

void BM_ReadThousandRowWorkbook(benchmark::State& state) {
    const std::string path = ThousandRowWorkbook();
    for (auto _ : state) {
        const platform::SheetRows read = platform::ReadSheetRows(path, "Sheet1");
        if (read.rows.size() != 1000) state.SkipWithError("the workbook did not read");
        benchmark::DoNotOptimize(read.rows.data());
    }
}
BENCHMARK(BM_ReadThousandRowWorkbook)->Unit(benchmark::kMillisecond);

/// The program started headless as a user starts it (LRFD, US units), with
/// the code behind of the main window, the dialogs and the import attached.
void StartProgram() {
    const fs::path home = Scratch() / "home";
    bench::EmptyUserFolder(home);
    EndProgramAction = [] {};
    platform::Headless().Reset();
    platform::ResetAllGlobals();
    AttachSpecAndUSorMetric();
    AttachKestrumWin();
    AttachKestrumWinSeismic();
    AttachBoltSelection();
    AttachBoltBoxes();
    AttachAttachments();
    AttachBeamPage();
    AttachShearPages();
    AttachColumnStiffenerPage();
    AttachFlangePlatePage();
    AttachMomentEndPlatePage();
    AttachFlangeAnglePage();
    AttachFlangeTeePage();
    AttachColumnWebPage();
    AttachConnectionOptions();
    AttachExcelImport();
    ResetBeamSkewInclinedHook = KestrumWin_ResetBeamSkewInclined;
    SetBoltNameHook = [] {
        return CurrentBolt.Diameter == 0 ? std::string() : BoltBoxText() + BoltClassText();
    };
    InstallDesignDriver();
    bench::AnswerStartUpWindow();
    KestrumWin().Load();
    KestrumWin().Show();
    ExcelImport().Dir1.SetPath(home.string());
    ExcelImport().FileNames.SetText("Job");
}

void BM_ApplyOneRow(benchmark::State& state) {
    StartProgram();
    for (auto _ : state) {
        for (int16_t column = 0; column <= 60; ++column)
            if (!AssignValue(column, kRow[static_cast<std::size_t>(column)], 2))
                state.SkipWithError("the row was refused");
    }
}
BENCHMARK(BM_ApplyOneRow)->Unit(benchmark::kMillisecond);

} // namespace
