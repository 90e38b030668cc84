// The sheet reader on workbooks saved by a spreadsheet program (.xlsx and
// .xls), on the same rows as .csv, on small packages and workbooks of other
// writers, and on damaged and hostile ones: each of those a message naming
// the file and the reason.
#include "platform/sheet/sheet.h"

#include "tests/platform/files/test_folder.h"
#include "tests/platform/sheet/package_writer.h"
#include "tests/platform/sheet/xls_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using platform::ReadSheetRows;
using platform::SheetRow;
using platform::SheetRows;
using Rows = std::vector<SheetRow>;

std::string Fixture(const std::string& name) {
    return std::string(KESTRUM_TEST_SOURCE_DIR) + "/" + name;
}

// Sheet1 of cells.fods: shared strings, 12.5 and 3, an empty cell between
// two filled ones, a boolean, a number formula and a text formula with
// their cached values, a rich-text run, a blank row 4.
const Rows kCells = {
    {"Connection", "Column"},
    {"type", "section"},
    {"Beam To Column Flange", "12.5", "", "3", "TRUE", "25", "W18X50", "W14X90"},
    {},
    {"Beam To Column Web", "A992", "FALSE", "3/4", "A992"},
};

// The same sheet as Calc saves it in the older format, which keeps no text
// for a formula's text result: the formula's cell holds the number 0.
Rows CellsAsXls() {
    Rows rows = kCells;
    rows[2][6] = "0";
    return rows;
}

struct HostileCase {
    const char* name;
    std::string reason; // a part of the message
    std::function<void(const std::string& path)> make;
};

class SheetReaderTest : public ScratchFolder {
  protected:
    // Each case's file made under its name and `extension`, then refused
    // with nothing read and a message naming the file and the reason.
    void ExpectRefused(const std::vector<HostileCase>& cases, const std::string& extension) {
        for (const HostileCase& c : cases) {
            const std::string path = Path(std::string(c.name) + extension);
            c.make(path);
            const SheetRows read = ReadSheetRows(path, "Sheet1");
            EXPECT_FALSE(read.Read()) << c.name;
            EXPECT_TRUE(read.rows.empty()) << c.name;
            EXPECT_EQ(read.message.rfind("The workbook " + path + " cannot be read: ", 0), 0u)
                << c.name << ": " << read.message;
            EXPECT_NE(read.message.find(c.reason), std::string::npos)
                << c.name << ": " << read.message;
        }
    }
    SheetRows ReadPackage(const std::vector<PackagePart>& parts,
                          const std::string& name = "book.xlsx") {
        WritePackage(Path(name), parts);
        return ReadSheetRows(Path(name), "Sheet1");
    }
    SheetRows ReadSheet(const std::string& rows) {
        std::vector<PackagePart> parts = WorkbookParts("Sheet1");
        parts.push_back({"xl/worksheets/sheet1.xml", WorksheetPart(rows)});
        return ReadPackage(parts);
    }

    // Every size field of `entry` in the zip's local and central headers made
    // to claim `size` bytes uncompressed.
    static void ClaimSize(const std::string& path, const std::string& entry, std::uint32_t size) {
        std::string bytes = ReadBytes(path);
        const auto put = [&](std::size_t at) {
            for (int k = 0; k < 4; ++k)
                bytes[at + static_cast<std::size_t>(k)] =
                    static_cast<char>((size >> (8 * k)) & 0xFF);
        };
        for (std::size_t at = 0; (at = bytes.find(entry, at)) != std::string::npos;
             at += entry.size()) {
            if (at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04") == 0) put(at - 30 + 22);
            if (at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02") == 0) put(at - 46 + 24);
        }
        WriteBytes(path, bytes);
    }
};

TEST_F(SheetReaderTest, ASavedWorkbookGivesSheet1ByNameWithEveryKindOfCell) {
    const std::pair<const char*, Rows> saved[] = {{"cells.xlsx", kCells},
                                                  {"cells.xls", CellsAsXls()}};
    for (const auto& [name, rows] : saved) {
        const SheetRows read = ReadSheetRows(Fixture(name), "Sheet1");
        ASSERT_TRUE(read.Read()) << name << ": " << read.message;
        EXPECT_EQ(read.rows, rows) << name;
        // The sheet before it is found by its own name, and names are
        // compared as the spreadsheet programs compare them.
        EXPECT_EQ(ReadSheetRows(Fixture(name), "Other").rows, Rows{{"not this sheet"}}) << name;
        EXPECT_EQ(ReadSheetRows(Fixture(name), "SHEET1").rows, rows) << name;
    }
}

TEST_F(SheetReaderTest, TheSameRowsAsCsvReadEqual) {
    const SheetRows read = ReadSheetRows(Fixture("cells.csv"), "whatever the name");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, kCells);
}

TEST_F(SheetReaderTest, TheExtensionDecidesInAnyCase) {
    std::filesystem::copy_file(Fixture("cells.xlsx"), Path("CELLS.XLSX"));
    std::filesystem::copy_file(Fixture("cells.csv"), Path("Cells.Csv"));
    EXPECT_EQ(ReadSheetRows(Path("CELLS.XLSX"), "Sheet1").rows, kCells);
    EXPECT_EQ(ReadSheetRows(Path("Cells.Csv"), "Sheet1").rows, kCells);
    std::filesystem::copy_file(Fixture("cells.xls"), Path("OLD.XLS"));
    EXPECT_EQ(ReadSheetRows(Path("OLD.XLS"), "Sheet1").rows, CellsAsXls());
    for (const char* name : {"rows.txt", "rows.xlsx.bak", "rows"}) {
        const SheetRows other = ReadSheetRows(Path(name), "Sheet1");
        EXPECT_FALSE(other.Read()) << name;
        EXPECT_NE(other.message.find(Path(name) + " is not a workbook"), std::string::npos)
            << other.message;
    }
}

TEST_F(SheetReaderTest, InlineStringsAndCellsPlacedByTheirReferences) {
    // Calc never writes inline strings, nor cells out of order, nor rows and
    // cells without a reference; other writers do. A cell without one
    // follows the cell before it.
    const SheetRows read = ReadSheet(
        "<row r=\"2\"><c r=\"C2\" t=\"inlineStr\"><is><t>right</t></is></c>"
        "<c r=\"A2\" t=\"inlineStr\"><is><r><t>le</t></r><r><t>ft</t></r>"
        "<rPh><t>phonetic</t></rPh></is></c><c t=\"e\"><v>#DIV/0!</v></c></row>"
        "<row><c><v>0.1</v></c><c t=\"str\"><v> padded </v></c><c r=\"B3\" s=\"4\"/></row>"
        "<row r=\"5\"><c r=\"B5\"><v>1E-3</v></c><c r=\"C5\"><v>304.8</v></c></row>");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(
        read.rows,
        (Rows{{}, {"left", "#DIV/0!", "right"}, {"0.1", " padded "}, {}, {"", "0.001", "304.8"}}));
}

TEST_F(SheetReaderTest, AnEmptySheetHasNoRows) {
    const SheetRows read = ReadSheet("<row r=\"7\"><c r=\"A7\" s=\"1\"/></row>");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_TRUE(read.rows.empty());
}

struct CsvCase {
    const char* name;
    std::string bytes;
    Rows rows;
};

TEST_F(SheetReaderTest, CsvFieldsQuotesLineEndsAndCodePages) {
    const std::vector<CsvCase> cases = {
        {"quoted comma and doubled quote",
         "\"W14X90, A992\",\"3/4\"\"\"\n",
         {{"W14X90, A992", "3/4\""}}},
        {"line end inside quotes", "\"two\nlines\",x\r\ny", {{"two\nlines", "x"}, {"y"}}},
        {"LF only, no last line end", "a,b\nc", {{"a", "b"}, {"c"}}},
        {"empty fields and trailing rows", ",,x,,\r\n,,\r\n\r\n", {{"", "", "x"}}},
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\n",
         {{"caf\xC3\xA9"}}},
        {"code page 1252", "caf\xE9,\x93q\x94\n", {{"caf\xC3\xA9", "\xE2\x80\x9Cq\xE2\x80\x9D"}}},
        {"a quote left open runs to the end", "a,\"b,c\nd", {{"a", "b,c\nd"}}},
    };
    for (const CsvCase& c : cases) {
        WriteBytes(Path("rows.csv"), c.bytes);
        const SheetRows read = ReadSheetRows(Path("rows.csv"), "Sheet1");
        ASSERT_TRUE(read.Read()) << c.name << ": " << read.message;
        EXPECT_EQ(read.rows, c.rows) << c.name;
    }
}

// A package whose sheet part inflates to more than the limit: 65 MiB of
// blanks inside one text element, a few hundred kilobytes deflated; made
// once, copied for each case that needs it.
std::string BombPackage(const std::string& folder) {
    const std::string path = folder + "/bomb.zip";
    if (std::filesystem::exists(path)) return path;
    std::vector<PackagePart> parts = WorkbookParts("Sheet1");
    const std::string blanks(std::size_t{65} << 20, ' ');
    parts.push_back(
        {"xl/worksheets/sheet1.xml",
         WorksheetPart("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>" + blanks + "</v></c></row>")});
    WritePackage(path, parts);
    return path;
}

TEST_F(SheetReaderTest, DamagedAndHostileWorkbooksAreRefusedWithTheirReason) {
    const auto sheetWith = [](const std::string& rows, bool shared = false,
                              const std::string& sst = "") {
        std::vector<PackagePart> parts = WorkbookParts("Sheet1", shared);
        parts.push_back({"xl/worksheets/sheet1.xml", WorksheetPart(rows)});
        if (shared) parts.push_back({"xl/sharedStrings.xml", sst});
        return parts;
    };
    const std::vector<HostileCase> cases = {
        {"not a zip", "not an .xlsx package",
         [](const std::string& p) { WriteBytes(p, "Configuration,Column\r\n"); }},
        {"truncated", "package",
         [](const std::string& p) {
             const std::string whole = ReadBytes(Fixture("cells.xlsx"));
             WriteBytes(p, whole.substr(0, whole.size() / 2));
         }},
        {"no workbook part", "no workbook part",
         [&](const std::string& p) {
             WritePackage(p, {{"xl/worksheets/sheet1.xml", WorksheetPart("")}});
         }},
        {"no sheet Sheet1", "no sheet named Sheet1",
         [&](const std::string& p) {
             std::vector<PackagePart> parts = WorkbookParts("Data");
             parts.push_back({"xl/worksheets/sheet1.xml", WorksheetPart("")});
             WritePackage(p, parts);
         }},
        {"shared string out of range", "names a shared string it does not hold",
         [&](const std::string& p) {
             WritePackage(p, sheetWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>", true,
                                       "<sst><si><t>a</t></si><si><t>b</t></si></sst>"));
         }},
        {"column past XFD", "XFE1 lies beyond XFD1048576",
         [&](const std::string& p) {
             WritePackage(p, sheetWith("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"));
         }},
        {"row past 1048576", "A1048577 lies beyond XFD1048576",
         [&](const std::string& p) {
             WritePackage(p, sheetWith("<row><c r=\"A1048577\"><v>1</v></c></row>"));
         }},
        {"a reference of digits overflowing", "lies beyond XFD1048576",
         [&](const std::string& p) {
             WritePackage(p,
                          sheetWith("<row><c r=\"A99999999999999999999999\"><v>1</v></c></row>"));
         }},
        {"more than 64 MiB inflated", "inflates to more than 64 MiB",
         [&](const std::string& p) { std::filesystem::copy_file(BombPackage(folder_), p); }},
        {"an entry that claims 4 GB", "inflates to more than 64 MiB",
         [&](const std::string& p) {
             std::filesystem::copy_file(BombPackage(folder_), p);
             ClaimSize(p, "xl/worksheets/sheet1.xml", 0xFFFFFFF0u);
         }},
        {"more XML items than a sheet may hold", "holds more than 4194304 XML elements",
         [&](const std::string& p) {
             std::string sst = "<sst>";
             for (std::size_t i = 0; i <= platform::kMaxPartItems; ++i)
                 sst += "<si/>";
             WritePackage(p, sheetWith("", true, sst + "</sst>"));
         }},
        {"more shared strings than cells", "holds more than 2097152 shared strings",
         [&](const std::string& p) {
             std::string sst = "<sst>";
             for (std::size_t i = 0; i <= platform::kMaxSheetCells; ++i)
                 sst += "<si/>";
             WritePackage(p, sheetWith("", true, sst + "</sst>"));
         }},
        {"not XML", "is not well-formed XML",
         [&](const std::string& p) {
             std::vector<PackagePart> parts = WorkbookParts("Sheet1");
             parts.push_back({"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"});
             WritePackage(p, parts);
         }},
    };
    ExpectRefused(cases, ".xlsx");
}

TEST_F(SheetReaderTest, AnEntryIsCountedAsItInflatesNotAsItClaims) {
    // A small part that claims 4 GB is read for what it holds.
    std::vector<PackagePart> parts = WorkbookParts("Sheet1");
    parts.push_back(
        {"xl/worksheets/sheet1.xml", WorksheetPart("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")});
    WritePackage(Path("claims.xlsx"), parts);
    ClaimSize(Path("claims.xlsx"), "xl/worksheets/sheet1.xml", 0xFFFFFFF0u);
    const SheetRows read = ReadSheetRows(Path("claims.xlsx"), "Sheet1");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, Rows{{"1"}});
}

TEST_F(SheetReaderTest, ASheetPastTheCellLimitIsRefusedNotPadded) {
    // Two short cells far apart would pad out to millions of empty ones.
    std::string rows;
    for (int r = 1; r <= 200; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) +
                "\"><v>1</v></c></row>";
    const SheetRows read = ReadSheet(rows);
    EXPECT_FALSE(read.Read());
    EXPECT_NE(read.message.find("larger than"), std::string::npos) << read.message;
}

TEST_F(SheetReaderTest, XlsCellsOfEveryKindReadAsTheXlsxReaderGivesThem) {
    using namespace xls_test;
    // XF 16 shows a date (built-in format 14), 17 a date and time and 18 a
    // length in mm (formats of the workbook's own), 19 a time (built-in 20).
    const std::string globals = Format(164, "yyyy-mm-dd hh:mm") + Format(165, "0.00\" mm\"") +
                                Xfs({14, 164, 165, 20}) +
                                Sst({"Beam To Column Flange", "W14X90", "not this sheet"});
    const std::string sheet1 =
        Dimension(4, 8) + LabelSst(0, 0, 0) + Number(0, 1, 12.5) + Rk(0, 2, 3, false) +
        Rk(0, 3, 1250, true) + BoolErr(0, 4, 1, false) + BoolErr(0, 5, 0, false) +
        BoolErr(0, 6, 0x07, true) + LabelSst(0, 7, 1) +
        // Numbers shown as dates and times stay numbers, as an .xlsx holds them.
        Number(1, 0, 45306.75, 16) + Number(1, 1, 45306.333333333336, 17) + Number(1, 2, 0.5, 19) +
        Number(1, 3, 304.8, 18) +
        // Formulas give the value they last gave.
        Formula(2, 0, NumberResult(25)) + Formula(2, 1, SpecialResult(0)) + String("W18X50") +
        Formula(2, 2, SpecialResult(1, 1)) + Formula(2, 3, SpecialResult(2, 0x2A)) +
        Formula(2, 4, SpecialResult(3)) + Number(2, 5, 1) +
        // A text of UTF-16 units carried on into a CONTINUE record.
        Formula(2, 6, SpecialResult(0)) +
        Record(0x0207, std::string("\x04\x00\x01"
                                   "f\0y\0",
                                   7)) +
        Record(0x003C, "\x01\x35\xD8\x0E\xDF");
    WriteBytes(Path("kinds.xls"),
               CompoundFile(WorkbookStream(
                   globals, {{"Data", Dimension(1, 1) + LabelSst(0, 0, 2)}, {"sheet1", sheet1}})));
    const SheetRows read = ReadSheetRows(Path("kinds.xls"), "Sheet1");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, (Rows{{"Beam To Column Flange", "12.5", "3", "12.5", "TRUE", "FALSE",
                                "#DIV/0!", "W14X90"},
                               {"45306.75", "45306.333333333336", "0.5", "304.8"},
                               {"25", "W18X50", "TRUE", "#N/A", "", "1", "fy\xF0\x9D\x9C\x8E"}}));
    EXPECT_EQ(ReadSheetRows(Path("kinds.xls"), "Data").rows, Rows{{"not this sheet"}});
}

TEST_F(SheetReaderTest, DamagedHostileAndProtectedXlsWorkbooksAreRefusedWithTheirReason) {
    using namespace xls_test;
    const auto sheet = [](const std::string& records, const std::string& globals = Xfs()) {
        return [=](const std::string& p) { WriteBytes(p, Workbook(records, globals)); };
    };
    std::vector<std::pair<std::string, std::string>> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back({i == 0 ? "Sheet1" : "S" + std::to_string(i), Dimension(1024, 256)});
    const std::vector<HostileCase> cases = {
        {"not a compound document", "it is not an .xls workbook (no compound document)",
         [](const std::string& p) { WriteBytes(p, "Configuration,Column\r\n"); }},
        {"an .xlsx package named .xls", "it is not an .xls workbook",
         [](const std::string& p) { std::filesystem::copy_file(Fixture("cells.xlsx"), p); }},
        {"cut in half", "its compound document is damaged or cut short",
         [](const std::string& p) {
             const std::string whole = ReadBytes(Fixture("cells.xls"));
             WriteBytes(p, whole.substr(0, whole.size() / 2));
         }},
        {"a DIFAT chain longer than the file", "damaged or cut short",
         [](const std::string& p) {
             std::string bytes = Workbook(Dimension(1, 1));
             bytes.replace(0x48, 4, "\xFF\xFF\xFF\x7F");
             WriteBytes(p, bytes);
         }},
        {"a password", "it is protected by a password",
         sheet(Dimension(1, 1), Record(0x002F, std::string(6, '\x01')) + Xfs())},
        {"an encrypted .xlsx package", "it is protected by a password",
         [](const std::string& p) {
             WriteBytes(p, CompoundFile(std::string(5000, 'x'), u"EncryptedPackage"));
         }},
        {"another kind of compound document", "it holds no workbook",
         [](const std::string& p) {
             WriteBytes(p, CompoundFile(std::string(5000, 'x'), u"WordDocument"));
         }},
        {"no sheet Sheet1", "it has no sheet named Sheet1",
         [](const std::string& p) {
             WriteBytes(p, CompoundFile(WorkbookStream(Xfs(), {{"Data", Dimension(1, 1)}})));
         }},
        {"an Excel 4.0 workbook", "it is not a workbook of Excel 5.0 to 2003",
         [](const std::string& p) { WriteBytes(p, CompoundFile(Bof(true, 0x0400) + Eof())); }},
        {"a record longer than any", "its workbook records are damaged",
         sheet(Record(0x0203, std::string(9000, '\0')))},
        {"a number cut short", "its workbook records are damaged",
         sheet(Record(0x0203, std::string(4, '\0')))},
        // FreeXL reads past its buffers on shared strings out of step.
        {"a second shared string table", "its workbook records are damaged",
         sheet(Dimension(1, 1), Xfs() + Sst({"a"}) + Sst({"b"}))},
        {"a string's header cut by its record", "its workbook records are damaged",
         sheet(Dimension(1, 1), Xfs() + Record(0x00FC, std::string("\x02\0\0\0\x02\0\0\0"
                                                                   "\x01\0\0a\x05",
                                                                   13)))},
        {"a string cut, the rest not whole in the next record", "its workbook records are damaged",
         sheet(Dimension(1, 1), Xfs() +
                                    Record(0x00FC, std::string("\x01\0\0\0\x01\0\0\0"
                                                               "\x0A\0\0abcd",
                                                               15)) +
                                    Record(0x003C, std::string("\0efg", 4)))},
        {"phonetic guides", "its texts carry phonetic guides",
         sheet(Dimension(1, 1), Xfs() + Record(0x00FC, std::string("\x01\0\0\0\x01\0\0\0"
                                                                   "\x01\0\x04\0\0\0\0a",
                                                                   16)))},
        // FreeXL would make room for every cell a sheet declares, or its
        // cells reach, before reading one; each of these a few kilobytes.
        {"a sheet of 65536 x 256 cells", "its sheet is larger than", sheet(Dimension(65536, 256))},
        {"nine sheets, together past the limit", "its sheet is larger than",
         [&](const std::string& p) { WriteBytes(p, CompoundFile(WorkbookStream(Xfs(), nine))); }},
        {"a sheet without its size, a cell in its last row and column", "its sheet is larger than",
         sheet(Number(65535, 255, 1))},
        // FreeXL would size a chart sheet in the last sheet's table, and
        // Sheet1 would read empty.
        {"a chart sheet before Sheet1", "it holds a sheet without cells of its own (a chart, say)",
         [](const std::string& p) {
             WriteBytes(
                 p, CompoundFile(WorkbookStream(
                        Xfs(), {{"Chart", ""}, {"Sheet1", Dimension(1, 1) + Number(0, 0, 42)}})));
         }},
        // FreeXL counts a date out day by day.
        {"a date two billion days on", "it holds dates too many or too late to be read",
         sheet(Dimension(1, 1) + Number(0, 0, 2e9, 16), Xfs({14}))},
        // A sheet of no columns holds no cell, but FreeXL gives its rows.
        {"four billion rows and no column", "its sheet is larger than 1048576 rows",
         sheet(Dimension(0xFFFFFFFFu, 0))},
    };
    ExpectRefused(cases, ".xls");
}

TEST_F(SheetReaderTest, XlsTextsLongerThanTheirRecordsOrThatFreeXlWouldKeepAreRefused) {
    using namespace xls_test;
    const auto sheet = [](const std::string& records, const std::string& globals = Xfs()) {
        return [=](const std::string& p) { WriteBytes(p, Workbook(records, globals)); };
    };
    // FreeXL copies every record into one buffer: what a record cut short
    // leaves out, FreeXL takes from the longer record before it.
    const std::string longRecord = Record(0x00EF, std::string(8224, '\xFF'));
    const std::string cell = Cell(0, 0);
    std::string sheetName;
    Put32(sheetName, 0);
    sheetName += std::string("\0\0\xC8\0Sheet1", 10);
    std::string strings;
    Put32(strings, 1 << 22);
    Put32(strings, (1 << 21) + 1);
    for (int i = 0; i <= 1 << 21; ++i)
        strings += std::string("\0\0\0", 3);
    // The walk's own reason, not FreeXL's (which names its error number).
    const std::string damaged = "its workbook records are damaged.";
    const std::vector<HostileCase> cases = {
        {"a LABEL of 5 bytes after a long record", damaged,
         sheet(Dimension(1, 1) + longRecord + Record(0x0204, cell.substr(0, 5)))},
        {"a LABEL of 8 bytes after a long record", damaged,
         sheet(Dimension(1, 1) + longRecord + Record(0x0204, cell + std::string("\xFF\x0F", 2)))},
        {"a LABEL of 16 wide characters and none in its record", damaged,
         sheet(Dimension(1, 1) + Record(0x0204, cell + std::string("\x10\0\x01", 3)))},
        {"an RSTRING without its formatting runs", damaged,
         sheet(Dimension(1, 1) + Record(0x00D6, cell + std::string("\x01\0\0a\x02\0", 6)))},
        {"a sheet name of 200 characters in a record of 6", damaged,
         [&](const std::string& p) {
             WriteBytes(p, CompoundFile(Bof(true) + Xfs() + Record(0x0085, sheetName) + Eof()));
         }},
        // FreeXL keeps a text, to the end of the run, that another cell takes
        // the place of, that lies outside its sheet or that no sheet holds;
        // and the cells of a sheet it sizes twice.
        {"a LABEL a number takes the place of", damaged,
         sheet(Dimension(1, 1) + Label(0, 0, "W14X90") + Number(0, 0, 1))},
        {"two LABELs in one cell", damaged,
         sheet(Dimension(1, 1) + Label(0, 0, "W14X90") + Label(0, 0, "W18X50"))},
        {"a LABEL past the sheet's size", damaged, sheet(Dimension(1, 1) + Label(0, 1, "W14X90"))},
        {"a LABEL among the globals", damaged,
         sheet(Dimension(1, 1), Xfs() + Label(0, 0, "W14X90"))},
        {"a sheet sized twice", damaged, sheet(Dimension(1, 1) + Dimension(2, 2))},
        // FreeXL makes room for every string the table says it holds.
        {"more shared strings than cells", "it holds more than 2097152 shared strings",
         sheet(
             Dimension(1, 1), Xfs() + Record(0x00FC, strings.substr(0, 8224)) +
                                  [&] {
                                      std::string more;
                                      for (std::size_t at = 8224; at < strings.size(); at += 8224)
                                          more += Record(0x003C, strings.substr(at, 8224));
                                      return more;
                                  }())},
    };
    ExpectRefused(cases, ".xls");
}

TEST_F(SheetReaderTest, XlsSharedStringsReadWhereTheirFormattingRunsGoOnIntoTheNextRecord) {
    using namespace xls_test;
    // "ab" with two runs, four of whose bytes open the next record; then a
    // string of 6 characters cut after 3, the rest wide.
    std::string first;
    Put32(first, 3);
    Put32(first, 3);
    first += std::string("\x02\0\x08\x02\0ab", 7) + std::string(4, '\0');
    const std::string second = std::string(4, '\0') + std::string("\x06\0\0cde", 6);
    const std::string third = std::string("\x01"
                                          "f\0g\0h\0\x01\0\0i",
                                          11);
    WriteBytes(
        Path("runs.xls"),
        Workbook(Dimension(1, 3) + LabelSst(0, 0, 0) + LabelSst(0, 1, 1) + LabelSst(0, 2, 2),
                 Xfs() + Record(0x00FC, first) + Record(0x003C, second) + Record(0x003C, third)));
    const SheetRows read = ReadSheetRows(Path("runs.xls"), "Sheet1");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, (Rows{{"ab", "cdefgh", "i"}}));
}

// A shared text's formatting runs may go on into the next record, but not
// fill it: FreeXL skips them there and takes the bytes past that record's
// end for the next text's head, so every text after it comes out of step
// (or FreeXL opens nothing). Such a workbook is refused naming the cell
// that shows the text; the same texts laid otherwise are read.
TEST_F(SheetReaderTest, XlsSharedTextsWhoseFormattingRunsFillARecordAreRefusedByTheirCell) {
    using namespace xls_test;
    // "ab" with four runs (16 bytes), then "cd".
    std::string counts;
    Put32(counts, 2);
    Put32(counts, 2);
    const std::string rich = std::string("\x02\0\x08\x04\0ab", 7);
    const std::string runs(16, '\0');
    const std::string next = std::string("\x02\0\0cd", 5);
    const auto sst = [](const std::vector<std::string>& bodies) {
        std::string records = Record(0x00FC, bodies.front());
        for (std::size_t i = 1; i < bodies.size(); ++i)
            records += Record(0x003C, bodies[i]);
        return records;
    };
    const auto workbook = [&](const std::vector<std::string>& bodies) {
        return Workbook(Dimension(1, 2) + LabelSst(0, 0, 0) + LabelSst(0, 1, 1),
                        Xfs() + sst(bodies));
    };
    const std::vector<std::vector<std::string>> read = {
        {counts + rich + runs.substr(0, 4), runs.substr(4) + next},
        {counts, rich + runs.substr(0, 4), runs.substr(4) + next},
        {counts, rich + runs, next},
    };
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        WriteBytes(Path("read.xls"), workbook(read[i]));
        const SheetRows rows = ReadSheetRows(Path("read.xls"), "Sheet1");
        ASSERT_TRUE(rows.Read()) << rows.message;
        EXPECT_EQ(rows.rows, (Rows{{"ab", "cd"}}));
    }
    const std::string fills = "its cell A1 of sheet Sheet1 holds a text whose formatting runs fill "
                              "a record of their own, which cannot be read";
    const auto refused = [&](const std::vector<std::string>& bodies) {
        return [=](const std::string& p) { WriteBytes(p, workbook(bodies)); };
    };
    ExpectRefused(
        {{"the text in a CONTINUE, 12 of its run bytes alone in the next", fills,
          refused({counts, rich + runs.substr(0, 4), runs.substr(4), next})},
         {"the text in the SST record, 12 of its run bytes alone in a CONTINUE", fills,
          refused({counts + rich + runs.substr(0, 4), runs.substr(4), next})},
         {"the text in the SST record, all its runs alone in a CONTINUE", fills,
          refused({counts + rich, runs, next})},
         {"its runs over two CONTINUE records after it", fills,
          refused({counts + rich + runs.substr(0, 4), runs.substr(4, 8), runs.substr(12) + next})}},
        ".xls");
}

// A text cell stored with its formatting (an RSTRING record, as Excel 5.0
// and 95 and some writers lay one) reads as a LABEL's text: 8-bit and
// 16-bit characters, and the byte strings of Excel 5.0.
TEST_F(SheetReaderTest, XlsRichTextCellsReadTheirText) {
    using namespace xls_test;
    const auto rich = [](std::uint32_t column, const std::string& text, bool wide) {
        std::string b = Cell(0, column);
        Put16(b, static_cast<std::uint32_t>(wide ? text.size() / 2 : text.size()));
        b += wide ? '\x01' : '\0';
        b += text;
        Put16(b, 2); // two formatting runs
        b += std::string(8, '\0');
        return Record(0x00D6, b);
    };
    WriteBytes(Path("rich.xls"),
               Workbook(Dimension(1, 3) + Label(0, 0, "Column") + rich(1, "W14X90", false) +
                        rich(2, std::string("\xA9\0\x3A\x04", 4), true)));
    SheetRows read = ReadSheetRows(Path("rich.xls"), "Sheet1");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, (Rows{{"Column", "W14X90", "\xC2\xA9\xD0\xBA"}}));

    // Excel 5.0: byte strings in the code page, a byte counting the runs.
    const auto record5 = [](std::uint16_t type, const std::string& text, std::uint32_t column,
                            bool runs) {
        std::string b = Cell(0, column);
        Put16(b, static_cast<std::uint32_t>(text.size()));
        b += text;
        if (runs) b += std::string("\x01\0\0", 3);
        return Record(type, b);
    };
    std::string dimension;
    Put16(dimension, 0);
    Put16(dimension, 1);
    Put16(dimension, 0);
    Put16(dimension, 2);
    Put16(dimension, 0);
    const std::string sheet = Bof(false, 0x0500) + Record(0x0200, dimension) +
                              record5(0x0204, "Beam", 0, false) +
                              record5(0x00D6, "W18X50 \xB0", 1, true) + Eof();
    std::string codepage;
    Put16(codepage, 1252);
    const std::string head = Record(0x0042, codepage) + Xfs();
    std::string bound;
    const std::size_t boundBytes = 4 + 4 + 2 + 1 + 6;
    Put32(bound, static_cast<std::uint32_t>(Bof(true, 0x0500).size() + head.size() + boundBytes +
                                            Eof().size()));
    Put16(bound, 0);
    bound += '\x06';
    bound += "Sheet1";
    const std::string stream = Bof(true, 0x0500) + head + Record(0x0085, bound) + Eof() + sheet;
    WriteBytes(Path("rich5.xls"), CompoundFile(stream, u"Book"));
    read = ReadSheetRows(Path("rich5.xls"), "Sheet1");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, (Rows{{"Beam", "W18X50 \xC2\xB0"}}));
}

// A shared text laid over two records reads whole; one laid over three or
// more (Excel keeps 32,767 characters in a cell) cannot be read under the
// reader beneath, and the workbook is refused naming the cell that shows
// it, or saying a text no cell shows would put the others out of step.
TEST_F(SheetReaderTest, XlsSharedTextsOverMoreThanTwoRecordsAreRefusedByTheirCell) {
    using namespace xls_test;
    std::string twoRecords(12000, 'x');
    twoRecords.replace(0, 6, "W14X90");
    const std::string threeRecords(20000, 'y');
    const auto workbook = [&](const std::string& cells, const std::string& third) {
        return Workbook(Dimension(7, 2) + cells,
                        Xfs() + SstOverRecords({"Column", twoRecords, third, "Beam"}));
    };
    WriteBytes(Path("two.xls"), workbook(LabelSst(0, 0, 0) + LabelSst(0, 1, 1) + LabelSst(1, 0, 3) +
                                             LabelSst(1, 1, 2),
                                         "Girder"));
    const SheetRows read = ReadSheetRows(Path("two.xls"), "Sheet1");
    ASSERT_TRUE(read.Read()) << read.message;
    EXPECT_EQ(read.rows, (Rows{{"Column", twoRecords}, {"Beam", "Girder"}}));

    const std::string cannot = " holds a text of 20000 characters laid over more records than "
                               "can be read";
    const auto sheet = [&](const std::string& cells) {
        return [=](const std::string& p) { WriteBytes(p, workbook(cells, threeRecords)); };
    };
    ExpectRefused({{"a cell showing it", "its cell B7 of sheet Sheet1" + cannot,
                    sheet(LabelSst(0, 0, 0) + LabelSst(6, 1, 2))},
                   {"no cell showing it", "one of its shared texts" + cannot,
                    sheet(LabelSst(0, 0, 0) + LabelSst(1, 0, 3))}},
                  ".xls");
}

TEST_F(SheetReaderTest, AnXlsReadKilledHalfwayLeavesNothingInTheTemporaryFolder) {
    // A sheet at the cell limit keeps FreeXL busy a while; a child process
    // reads it over and over until it is killed.
    const std::filesystem::path temporary = Path("tmp");
    std::filesystem::create_directory(temporary);
    WriteBytes(Path("big.xls"), xls_test::Workbook(xls_test::Dimension(65536, 32)));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("TMPDIR", temporary.c_str(), 1);
        for (int i = 0; i < 1000; ++i)
            ReadSheetRows(Path("big.xls"), "Sheet1");
        ::_exit(0);
    }
    // Killed as soon as something shows in its temporary folder, or after
    // a few reads.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::filesystem::is_empty(temporary) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

} // namespace
