// The .xls sheet (a workbook of Excel 5.0 to 2003) through FreeXL, once the
// walk over its records has found it safe to open: FreeXL's texts and
// numbers, and the walk's texts for the cells FreeXL gives otherwise.
// FreeXL opens a copy of the workbook stream the walk read, in a compound
// document of its own: never the file itself, which could have changed
// since, nor a container laid out to mislead it.
#include "platform/files/channels.h"
#include "platform/sheet/biff_scan.h"
#include "platform/sheet/compound_document.h"
#include "platform/sheet/sheet_cells.h"

#include <fcntl.h>
#include <freexl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::sheet {

namespace {

/// The bytes in a file of this process's own that no folder names (in
/// memory, or else unnamed in the temporary folder), so that it goes with
/// the process however the process ends; FreeXL opens it by a name of the
/// process's open files.
class PrivateCopy {
  public:
    explicit PrivateCopy(const std::string& bytes) {
        fd_ = ::memfd_create("kestrum-xls", MFD_CLOEXEC);
        if (fd_ < 0) {
            std::error_code failed;
            std::string folder = std::filesystem::temp_directory_path(failed).string();
            if (failed) folder = "/tmp";
            fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        }
        if (fd_ < 0) return;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        written_ = done == bytes.size();
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Written() const { return written_; }
    const std::string& Path() const { return path_; }

  private:
    int fd_ = -1;
    std::string path_;
    bool written_ = false;
};

struct HandleCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using Handle = std::unique_ptr<const void, HandleCloser>;

/// FreeXL's error code as the reason of the refusal.
std::string FreeXlProblem(int code) {
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return "it cannot be opened";
    case FREEXL_INSUFFICIENT_MEMORY:
        return "it is too large";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        return "it is not an .xls workbook (no compound document)";
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return "its compound document is damaged or cut short";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return "it holds no workbook (a compound document of another kind)";
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET:
        return "its texts are in a character set that cannot be read";
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
    case FREEXL_BIFF_UNSELECTED_SHEET:
    case FREEXL_ILLEGAL_CELL_ROW_COL:
    case FREEXL_ILLEGAL_RK_VALUE:
    case FREEXL_CRAFTED_FILE:
        return "its workbook records are damaged (FreeXL error " + std::to_string(code) + ")";
    default:
        break;
    }
    return "the .xls reader (FreeXL) refused it with a code this program cannot explain (" +
           std::to_string(code) + ")";
}

/// Why FreeXL opened no workbook and said nothing.
constexpr const char* kNoWorkbookNoReason =
    "the .xls reader (FreeXL) opened no workbook and gave no reason, which this program "
    "cannot explain";

/// A cell's text as FreeXL gives it; a date or a time FreeXL turned into
/// a text is no text of the workbook's, so nothing.
std::optional<std::string> FreeXlCellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return std::string();
    case FREEXL_CELL_INT:
        return ShortestNumberText(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return ShortestNumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return std::string(cell.value.text_value != nullptr ? cell.value.text_value : "");
    default:
        return std::nullopt;
    }
}

} // namespace

SheetRows ReadXls(const std::string& path, const std::string& sheetName) {
    std::string bytes;
    std::string reason;
    if (!ReadWorkbookBytes(path, bytes, reason)) return {{}, CannotRead(path, reason)};
    XlsScan scan = ScanXlsWorkbook(bytes);
    bytes = std::string();
    if (!scan.refusal.empty()) return {{}, CannotRead(path, scan.refusal)};
    const PrivateCopy copy(CompoundDocument(scan.stream));
    scan.stream = std::string();
    if (!copy.Written()) return {{}, CannotRead(path, "no private copy of it can be made")};

    const void* opened = nullptr;
    const int code = freexl_open(copy.Path().c_str(), &opened);
    const Handle handle(opened);
    if (code != FREEXL_OK) return {{}, CannotRead(path, FreeXlProblem(code))};
    // FreeXL may refuse a workbook and still say FREEXL_OK, without a handle.
    if (!handle) return {{}, CannotRead(path, kNoWorkbookNoReason)};
    unsigned int sheets = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK ||
        sheets != scan.cells.size())
        return {{}, CannotRead(path, FreeXlProblem(FREEXL_CRAFTED_FILE))};

    // The sheet by its name, as the spreadsheet programs compare names.
    unsigned short index = 0;
    bool found = false;
    for (unsigned int i = 0; i < sheets && !found; ++i) {
        const char* name = nullptr;
        index = static_cast<unsigned short>(i);
        found = freexl_get_worksheet_name(handle.get(), index, &name) == FREEXL_OK &&
                name != nullptr && SameSheetName(name, sheetName);
    }
    if (!found) return {{}, CannotRead(path, "it has no sheet named " + sheetName)};
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle.get(), index) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle.get(), &rows, &columns) != FREEXL_OK)
        return {{}, CannotRead(path, FreeXlProblem(FREEXL_BIFF_UNSELECTED_SHEET))};
    if (rows > kMaxSheetRows || std::size_t{rows} * columns > kMaxSheetCells)
        return {{}, CannotRead(path, TooManyCells())};

    const std::map<CellPlace, std::string>& own = scan.cells[index];
    RowBuilder built;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            if (own.count({r, c}) != 0) continue;
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle.get(), r, c, &cell) != FREEXL_OK)
                return {{}, CannotRead(path, FreeXlProblem(FREEXL_ILLEGAL_CELL_ROW_COL))};
            std::optional<std::string> text = FreeXlCellText(cell);
            if (!text) return {{}, CannotRead(path, FreeXlProblem(FREEXL_CRAFTED_FILE))};
            if (!built.Place(r, c, std::move(*text))) return {{}, CannotRead(path, TooManyCells())};
        }
    }
    for (const auto& [place, text] : own)
        if (!built.Place(place.first, place.second, text))
            return {{}, CannotRead(path, TooManyCells())};
    return {built.Take(), {}};
}

} // namespace platform::sheet
