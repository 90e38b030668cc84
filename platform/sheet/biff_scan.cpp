// The records of an .xls workbook's stream walked as FreeXL walks them.
// FreeXL gives every sheet a table of rows x columns cells when it opens a
// workbook, as the sheet's DIMENSION record says (or as its cells reach),
// and counts a date out day by day: a few bytes can make it ask for
// gigabytes or spend minutes. It takes a text's length from the text's
// record and reads that many characters, past the record if need be, and
// keeps a text to the end of the run that no cell of its table holds. So
// the walk adds up what FreeXL would hold, checks every text against its
// record, and refuses the workbook before FreeXL sees it.
#include "platform/sheet/biff_scan.h"

#include "platform/files/channels.h"
#include "platform/files/codepage.h"
#include "platform/sheet/compound_document.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/sheet_cells.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_set>

namespace platform::sheet {

namespace {

// No BIFF record is longer; FreeXL copies every record into a buffer of
// that size.
constexpr std::size_t kMaxRecordBytes = 8224;
// FreeXL names its sheets by a 16-bit index.
constexpr std::size_t kMaxSheets = 65536;
// FreeXL turns a date into its text one day at a time: the days of all the
// dates it turns, in all (about a second's work, or some 5,900 dates of
// this century).
constexpr std::uint64_t kMaxDateDays = std::uint64_t{1} << 28;

const char* const kBadRecords = "its workbook records are damaged";
const char* const kPhonetic = "its texts carry phonetic guides, which cannot be read";

double F64(std::string_view b, std::size_t at) {
    const std::uint64_t bits =
        static_cast<std::uint64_t>(U32(b, at)) | static_cast<std::uint64_t>(U32(b, at + 4)) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// ---- The workbook's records ------------------------------------------

enum class DateKind { None, Date, DateTime, Time };

DateKind FormatKind(std::string_view letters) {
    int y = 0, m = 0, d = 0, h = 0, s = 0;
    for (const char c : letters) {
        switch (c | 0x20) {
        case 'y':
            ++y;
            break;
        case 'm':
            ++m;
            break;
        case 'd':
            ++d;
            break;
        case 'h':
            ++h;
            break;
        case 's':
            ++s;
            break;
        default:
            break;
        }
    }
    if (y && m && d && h) return DateKind::DateTime;
    if ((y && m) || (m && d)) return DateKind::Date;
    if ((h && m) || (m && s)) return DateKind::Time;
    return DateKind::None;
}

std::string ErrorText(unsigned char code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    default:
        return "#N/A";
    }
}

double RkValue(std::uint32_t rk) {
    double value = 0;
    if ((rk & 2) != 0) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) != 0 ? value / 100.0 : value;
}

// Where a BIFF8 text's characters lie in its record, and the bytes of its
// formatting runs after them.
struct TextHead {
    std::size_t chars = 0;
    bool wide = false;
    std::size_t start = 0;
    std::size_t runBytes = 0;
    std::size_t End() const { return start + chars * (wide ? 2 : 1) + runBytes; }
};

/// At most `count` characters of a BIFF8 text, 16-bit (`wide`) or 8-bit
/// (the low half of each), from `chars` onto `out` as UTF-8: a surrogate
/// pair is one character, a lone surrogate U+FFFD. Gives how many of the
/// text's characters it took (fewer when `chars` ends first).
std::size_t AppendBiff8Chars(std::string& out, std::string_view chars, bool wide,
                             std::size_t count) {
    const std::size_t width = wide ? 2 : 1;
    count = std::min(count, chars.size() / width);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = wide ? U16(chars, 2 * i) : static_cast<unsigned char>(chars[i]);
        if (wide && c >= 0xD800 && c <= 0xDBFF && i + 1 < count) {
            const char32_t low = U16(chars, 2 * i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        AppendUtf8(out, c);
    }
    return count;
}

/// A cell's place as the spreadsheet programs name it: "B7".
std::string CellReference(std::size_t row, std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

/// Why a shared text of `chars` characters that FreeXL cannot take whole
/// is refused, after what holds it.
std::string TooLongForFreeXl(std::size_t chars) {
    return " holds a text of " + std::to_string(chars) +
           " characters laid over more records than can be read (about 16,000 8-bit or "
           "8,000 16-bit characters can be); shorten it, or save the workbook as .xlsx";
}

/// Why a shared text is refused whose formatting runs, carried past the
/// record that holds its characters, fill the next record or more: FreeXL
/// skips them there and takes the bytes after the record for the next text.
std::string RunsOverRecords() {
    return " holds a text whose formatting runs fill a record of their own, which cannot be "
           "read; clear the text's formatting, or save the workbook as .xlsx";
}

struct SheetState {
    std::uint32_t offset = 0;
    std::string name;
    bool dimension = false;
    // The size the sheet's DIMENSION declares.
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::size_t maxRow = 0;
    std::size_t maxColumn = 0;
};

class RecordWalk {
  public:
    explicit RecordWalk(std::string_view stream) : stream_(stream) {}
    XlsScan Run();

  private:
    void Record(std::uint16_t type, std::string_view body, std::size_t at);
    void Need(std::string_view body, std::size_t bytes) const {
        if (body.size() < bytes) throw XlsRefusal{kBadRecords};
    }
    TextHead Head(std::string_view body, std::size_t at, bool byteCount) const;
    std::size_t WholeText(std::string_view body, std::size_t at, bool byteCount = false) const;
    /// The text WholeText finds at `at`, as UTF-8 (BIFF5's bytes in code
    /// page 1252), without its formatting.
    std::string TextOf(std::string_view body, std::size_t at, bool byteCount = false) const;
    void TextCell(std::uint16_t type, std::string_view body);
    DateKind KindOfXf(std::uint16_t xf) const;
    void Reach(std::size_t row, std::size_t column);
    void Occupy(std::size_t row, std::size_t column);
    void Number(std::size_t row, std::size_t column, std::uint16_t xf, double value);
    void Put(std::size_t row, std::size_t column, std::string text);
    void FormatRecord(std::string_view body);
    void FormulaRecord(std::string_view body);
    void StringPiece(std::string_view chars, bool wide);
    void SharedStrings(std::string_view body, bool continued);

    std::string_view stream_;
    int biff_ = 0;
    int okBof_ = -1;
    std::uint16_t previous_ = 0;
    std::vector<SheetState> sheets_;
    int active_ = -1;
    // The places of the active sheet's LABEL cells, row and column.
    std::unordered_set<std::uint32_t> labels_;
    std::vector<std::uint16_t> xfFormats_;
    std::map<std::uint16_t, DateKind> formats_;
    std::uint64_t cells_ = 0;
    std::uint64_t dateDays_ = 0;
    std::size_t placed_ = 0;
    bool sharedStrings_ = false;
    // The shared strings as FreeXL walks them, into CONTINUE records: how
    // many, how many read, the characters and the bytes after them of a
    // string the record before cut.
    std::uint32_t sstCount_ = 0;
    std::uint32_t sstIndex_ = 0;
    std::size_t sstPending_ = 0;
    std::size_t sstSkip_ = 0;
    // The formatting runs of a whole string that go on into the next record.
    std::size_t sstCarry_ = 0;
    // The characters of the string last begun.
    std::size_t sstChars_ = 0;
    // The strings, by index, that FreeXL cannot take whole (their texts or
    // their formatting runs go on over more than one record after the
    // first, or their runs fill the next record), each with why, after
    // what holds it.
    std::map<std::uint32_t, std::string> unreadable_;
    XlsScan scan_;
    // A formula's text result comes in the STRING record after it.
    std::optional<CellPlace> pendingString_;
    std::size_t stringLeft_ = 0;
    std::string stringText_;
};

XlsScan RecordWalk::Run() {
    std::size_t at = 0;
    while (at + 4 <= stream_.size()) {
        const std::uint16_t type = U16(stream_, at);
        const std::uint16_t size = U16(stream_, at + 2);
        // A record of type 0 and no length ends the stream for FreeXL, and
        // so does a record the stream cuts.
        if (type == 0 && size == 0) break;
        if (size > kMaxRecordBytes) throw XlsRefusal{kBadRecords};
        if (at + 4 + size > stream_.size()) break;
        Record(type, stream_.substr(at + 4, size), at);
        at += 4 + std::size_t{size};
    }
    if (sheets_.size() > kMaxSheets) throw XlsRefusal{kBadRecords};
    // A string no cell shows still puts FreeXL's table out of step.
    if (!unreadable_.empty()) {
        if (sstPending_ > 0 || sstCarry_ > 0) throw XlsRefusal{kBadRecords};
        throw XlsRefusal{"one of its shared texts" + unreadable_.begin()->second};
    }
    // FreeXL sizes a sheet that declares no size of its own once it has read
    // them all, as far as its cells reach, but in the table of the sheet it
    // read last: another such sheet (a chart sheet, or a sheet whose records
    // are missing) would empty that one, and with no word.
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        const SheetState& s = sheets_[i];
        if (s.dimension) continue;
        if (static_cast<int>(i) != active_)
            throw XlsRefusal{
                "it holds a sheet without cells of its own (a chart, say) before its "
                "last sheet; move that sheet to the end, or save the workbook as .xlsx"};
        cells_ += (std::uint64_t{s.maxRow} + 1) * (s.maxColumn + 1);
    }
    if (cells_ > kMaxSheetCells) throw XlsRefusal{TooManyCells()};
    if (dateDays_ > kMaxDateDays)
        throw XlsRefusal{"it holds dates too many or too late to be read"};
    scan_.cells.resize(sheets_.size());
    return std::move(scan_);
}

DateKind RecordWalk::KindOfXf(std::uint16_t xf) const {
    if (xf >= xfFormats_.size()) return DateKind::None;
    const std::uint16_t format = xfFormats_[xf];
    if (format >= 14 && format <= 17) return DateKind::Date;
    if ((format >= 18 && format <= 21) || (format >= 45 && format <= 47)) return DateKind::Time;
    if (format == 22) return DateKind::DateTime;
    const auto f = formats_.find(format);
    return f == formats_.end() ? DateKind::None : f->second;
}

void RecordWalk::Reach(std::size_t row, std::size_t column) {
    if (active_ < 0) return;
    SheetState& s = sheets_[static_cast<std::size_t>(active_)];
    s.maxRow = std::max(s.maxRow, row);
    s.maxColumn = std::max(s.maxColumn, column);
}

void RecordWalk::Occupy(std::size_t row, std::size_t column) {
    // FreeXL keeps a LABEL's text to the end of the run when another cell
    // takes its place.
    if (active_ < 0) return;
    const std::uint32_t place = static_cast<std::uint32_t>(row << 16 | column);
    if (labels_.count(place) != 0) throw XlsRefusal{kBadRecords};
}

void RecordWalk::Put(std::size_t row, std::size_t column, std::string text) {
    if (active_ < 0) return;
    if (scan_.cells.size() <= static_cast<std::size_t>(active_))
        scan_.cells.resize(static_cast<std::size_t>(active_) + 1);
    // No more of them than the cells FreeXL may hold.
    if (++placed_ > kMaxSheetCells) throw XlsRefusal{TooManyCells()};
    scan_.cells[static_cast<std::size_t>(active_)][{row, column}] = std::move(text);
}

void RecordWalk::Number(std::size_t row, std::size_t column, std::uint16_t xf, double value) {
    const DateKind kind = KindOfXf(xf);
    if (kind == DateKind::None) return;
    // FreeXL counts whole days from the start of its calendar.
    if (kind != DateKind::Time) {
        constexpr double kMaxDays = 2147483648.0;
        const double days = std::isnan(value) ? kMaxDays : std::min(std::floor(value), kMaxDays);
        if (days >= 1) dateDays_ += static_cast<std::uint64_t>(days);
    }
    Put(row, column, ShortestNumberText(value));
}

TextHead RecordWalk::Head(std::string_view body, std::size_t at, bool byteCount) const {
    // A count of characters (8 bits in a sheet's name, else 16), a flags
    // byte, and the count of formatting runs when the flags say so.
    const std::size_t flagsAt = at + (byteCount ? 1 : 2);
    Need(body, flagsAt + 1);
    TextHead text;
    text.chars = byteCount ? static_cast<unsigned char>(body[at]) : U16(body, at);
    const unsigned char flags = static_cast<unsigned char>(body[flagsAt]);
    if ((flags & 0xF2) != 0) throw XlsRefusal{kBadRecords};
    // FreeXL misreads the length of phonetic guides.
    if ((flags & 0x04) != 0) throw XlsRefusal{kPhonetic};
    text.wide = (flags & 0x01) != 0;
    text.start = flagsAt + 1;
    if ((flags & 0x08) != 0) {
        Need(body, text.start + 2);
        text.runBytes = std::size_t{U16(body, text.start)} * 4;
        text.start += 2;
    }
    return text;
}

std::size_t RecordWalk::WholeText(std::string_view body, std::size_t at, bool byteCount) const {
    if (biff_ != 8) {
        // A byte string: its count of characters, then the characters.
        const std::size_t countBytes = byteCount ? 1 : 2;
        Need(body, at + countBytes);
        const std::size_t end =
            at + countBytes + (byteCount ? static_cast<unsigned char>(body[at]) : U16(body, at));
        Need(body, end);
        return end;
    }
    const std::size_t end = Head(body, at, byteCount).End();
    Need(body, end);
    return end;
}

std::string RecordWalk::TextOf(std::string_view body, std::size_t at, bool byteCount) const {
    const std::size_t end = WholeText(body, at, byteCount);
    if (biff_ != 8) {
        const std::size_t start = at + (byteCount ? 1 : 2);
        return Cp1252ToUtf8(body.substr(start, end - start));
    }
    const TextHead head = Head(body, at, byteCount);
    std::string text;
    AppendBiff8Chars(text, body.substr(head.start, end - head.start), head.wide, head.chars);
    return text;
}

void RecordWalk::TextCell(std::uint16_t type, std::string_view body) {
    Need(body, 6);
    const std::size_t end = WholeText(body, 6);
    const std::size_t row = U16(body, 0);
    const std::size_t column = U16(body, 2);
    Reach(row, column);
    if (type == 0x00D6) { // RSTRING: the formatting runs after the text
        const std::size_t countBytes = biff_ == 8 ? 2 : 1;
        Need(body, end + countBytes);
        const std::size_t runs =
            biff_ == 8 ? U16(body, end) : static_cast<unsigned char>(body[end]);
        Need(body, end + countBytes + runs * (biff_ == 8 ? 4 : 2));
        // FreeXL gives such a cell no text at all: its text is the walk's,
        // read as a LABEL's, without the formatting.
        Put(row, column, TextOf(body, 6));
        return;
    }
    // FreeXL keeps a text that no sheet of the workbook's holds, or that
    // lies outside the size its sheet declares.
    if (active_ < 0) throw XlsRefusal{kBadRecords};
    Occupy(row, column);
    const SheetState& s = sheets_[static_cast<std::size_t>(active_)];
    if (s.dimension && (row >= s.rows || column >= s.columns)) throw XlsRefusal{kBadRecords};
    if (labels_.size() == kMaxSheetCells) throw XlsRefusal{TooManyCells()};
    labels_.insert(static_cast<std::uint32_t>(row << 16 | column));
}

void RecordWalk::FormatRecord(std::string_view body) {
    std::uint16_t index = 0;
    std::string letters;
    if (biff_ == 8) {
        Need(body, 2);
        index = U16(body, 0);
        const TextHead text = Head(body, 2, false);
        Need(body, text.End());
        for (std::size_t i = 0; i < text.chars; ++i) {
            const std::uint16_t c = text.wide ? U16(body, text.start + 2 * i)
                                              : static_cast<unsigned char>(body[text.start + i]);
            if (c < 0x80) letters += static_cast<char>(c);
        }
    } else {
        Need(body, 4);
        index = U16(body, 0);
        const std::size_t chars = static_cast<unsigned char>(body[3]);
        Need(body, 3 + chars);
        letters = body.substr(3, chars);
    }
    const DateKind kind = FormatKind(letters);
    if (kind != DateKind::None) formats_.emplace(index, kind);
}

void RecordWalk::StringPiece(std::string_view chars, bool wide) {
    stringLeft_ -= AppendBiff8Chars(stringText_, chars, wide, stringLeft_);
}

void RecordWalk::SharedStrings(std::string_view body, bool continued) {
    std::size_t p = continued ? 0 : 8;
    if (continued && sstPending_ > 0) {
        // The rest of a cut string, after a byte that says its width here.
        Need(body, 1);
        const std::size_t width = (body[0] & 0x01) != 0 ? 2 : 1;
        const std::size_t here = (body.size() - 1) / width;
        if (sstPending_ > here) {
            // It goes on into yet another record: FreeXL takes the rest of a
            // cut string, and its formatting runs, from one record alone.
            sstPending_ -= here;
            unreadable_.emplace(sstIndex_, TooLongForFreeXl(sstChars_));
            return;
        }
        p = 1 + sstPending_ * width + sstSkip_;
        sstPending_ = 0;
        if (p > body.size()) {
            unreadable_.emplace(sstIndex_, TooLongForFreeXl(sstChars_));
            sstCarry_ = p - body.size();
            ++sstIndex_;
            return;
        }
        ++sstIndex_;
    } else if (continued && sstCarry_ > 0) {
        // The runs of a string the record before held whole go on here.
        // FreeXL skips them and then takes a string's head without looking
        // where the record ends: runs that reach its end, or go on past it,
        // put every string after them out of step.
        if (sstCarry_ >= body.size()) {
            unreadable_.emplace(sstIndex_ - 1, RunsOverRecords());
            sstCarry_ -= body.size();
            return;
        }
        p = sstCarry_;
        sstCarry_ = 0;
    }
    while (sstIndex_ < sstCount_ && p < body.size()) {
        // Each string's header whole in its record, as every writer keeps it.
        const TextHead text = Head(body, p, false);
        const std::size_t width = text.wide ? 2 : 1;
        const std::size_t available = body.size() - text.start;
        sstChars_ = text.chars;
        if (text.chars * width > available) {
            sstPending_ = text.chars - available / width;
            sstSkip_ = text.runBytes;
            return;
        }
        p = text.End();
        ++sstIndex_;
        if (p > body.size()) {
            sstCarry_ = p - body.size();
            return;
        }
    }
}

void RecordWalk::FormulaRecord(std::string_view body) {
    Need(body, 14);
    const std::size_t row = U16(body, 0);
    const std::size_t column = U16(body, 2);
    Reach(row, column);
    pendingString_.reset();
    if (U16(body, 12) != 0xFFFF) {
        Put(row, column, ShortestNumberText(F64(body, 6)));
        return;
    }
    switch (static_cast<unsigned char>(body[6])) {
    case 0:
        pendingString_ = CellPlace{row, column};
        break;
    case 1:
        Put(row, column, body[8] != 0 ? "TRUE" : "FALSE");
        break;
    case 2:
        Put(row, column, ErrorText(static_cast<unsigned char>(body[8])));
        break;
    default:
        Put(row, column, "");
        break;
    }
}

void RecordWalk::Record(std::uint16_t type, std::string_view body, std::size_t at) {
    constexpr std::uint16_t kContinue = 0x003C, kBof = 0x0809, kEof = 0x000A;
    if (type == kContinue) {
        if (previous_ == 0x00FC) SharedStrings(body, true);
        // The rest of a formula's text, after a byte that says its width.
        if (previous_ == 0x0207 && stringLeft_ > 0 && !body.empty())
            StringPiece(body.substr(1), (body[0] & 0x01) != 0);
        if (previous_ == 0x0207 && stringLeft_ == 0 && pendingString_) {
            Put(pendingString_->first, pendingString_->second, std::move(stringText_));
            pendingString_.reset();
        }
        return;
    }
    previous_ = type;
    if (okBof_ != 1) {
        // The stream opens with a workbook's BOF; a sheet's BOF follows
        // each EOF and makes the sheet it starts the active one.
        if (type != kBof) throw XlsRefusal{kBadRecords};
        Need(body, 4);
        if (okBof_ == -1) {
            const std::uint16_t version = U16(body, 0);
            if (version != 0x0500 && version != 0x0600)
                throw XlsRefusal{"it is not a workbook of Excel 5.0 to 2003"};
            biff_ = version == 0x0600 ? 8 : 5;
        } else {
            active_ = -1;
            labels_.clear();
            for (std::size_t i = 0; i < sheets_.size(); ++i)
                if (sheets_[i].offset == at) {
                    active_ = static_cast<int>(i);
                    break;
                }
        }
        okBof_ = 1;
        return;
    }
    switch (type) {
    case kEof:
        okBof_ = 0;
        pendingString_.reset();
        break;
    case 0x002F: // FILEPASS
        throw XlsRefusal{"it is protected by a password"};
    case 0x0085: { // BOUNDSHEET, the offset of a sheet and its name
        sheets_.push_back({U32(body, 0), TextOf(body, 6, true)});
        if (sheets_.size() > kMaxSheets) throw XlsRefusal{kBadRecords};
        break;
    }
    case 0x0200: { // DIMENSION
        Need(body, biff_ == 8 ? 12 : 8);
        const std::uint64_t rows = biff_ == 8 ? U32(body, 4) : U16(body, 2);
        const std::uint64_t columns = biff_ == 8 ? U16(body, 10) : U16(body, 6);
        // A sheet of rows and no column holds no cell, but is read row by row.
        cells_ += rows * columns;
        if (rows > kMaxSheetRows || cells_ > kMaxSheetCells) throw XlsRefusal{TooManyCells()};
        if (active_ >= 0) {
            // FreeXL sizes a sheet again at its second DIMENSION, and keeps
            // the table it made at the first one to the end of the run.
            SheetState& s = sheets_[static_cast<std::size_t>(active_)];
            if (s.dimension) throw XlsRefusal{kBadRecords};
            s.dimension = true;
            s.rows = static_cast<std::size_t>(rows);
            s.columns = static_cast<std::size_t>(columns);
        }
        break;
    }
    case 0x0042: // CODEPAGE, the character set of the texts
    case 0x0022: // DATEMODE
        Need(body, 2);
        break;
    case 0x041E: // FORMAT
        FormatRecord(body);
        break;
    case 0x00E0: // XF
        Need(body, 4);
        xfFormats_.push_back(U16(body, 2));
        break;
    case 0x0203: // NUMBER
        Need(body, 14);
        Reach(U16(body, 0), U16(body, 2));
        Occupy(U16(body, 0), U16(body, 2));
        Number(U16(body, 0), U16(body, 2), U16(body, 4), F64(body, 6));
        break;
    case 0x027E: // RK
        Need(body, 10);
        Reach(U16(body, 0), U16(body, 2));
        Occupy(U16(body, 0), U16(body, 2));
        Number(U16(body, 0), U16(body, 2), U16(body, 4), RkValue(U32(body, 6)));
        break;
    case 0x00BD: { // MULRK
        Need(body, 6);
        if ((body.size() - 6) % 6 != 0) throw XlsRefusal{kBadRecords};
        const std::size_t row = U16(body, 0);
        const std::size_t first = U16(body, 2);
        const std::size_t count = (body.size() - 6) / 6;
        Reach(row, std::max<std::size_t>(U16(body, body.size() - 2), first + count));
        for (std::size_t i = 0; i < count; ++i) {
            Occupy(row, first + i);
            Number(row, first + i, U16(body, 4 + 6 * i), RkValue(U32(body, 6 + 6 * i)));
        }
        break;
    }
    case 0x0205: { // BOOLERR
        Need(body, 8);
        const std::size_t row = U16(body, 0);
        const std::size_t column = U16(body, 2);
        Reach(row, column);
        Occupy(row, column);
        const unsigned char value = static_cast<unsigned char>(body[6]);
        Put(row, column, body[7] != 0 ? ErrorText(value) : value != 0 ? "TRUE" : "FALSE");
        break;
    }
    case 0x0006: // FORMULA
        FormulaRecord(body);
        break;
    case 0x0207: // STRING, the text a formula gave
        if (!pendingString_) break;
        Need(body, biff_ == 8 ? 3 : 2);
        stringText_.clear();
        stringLeft_ = U16(body, 0);
        if (biff_ == 8) {
            const unsigned char flags = static_cast<unsigned char>(body[2]);
            const std::size_t start =
                3 + ((flags & 0x08) != 0 ? 2 : 0) + ((flags & 0x04) != 0 ? 4 : 0);
            if (start <= body.size()) StringPiece(body.substr(start), (flags & 0x01) != 0);
        } else {
            stringText_ = Cp1252ToUtf8(body.substr(2, stringLeft_));
            stringLeft_ = 0;
        }
        if (stringLeft_ == 0) {
            Put(pendingString_->first, pendingString_->second, std::move(stringText_));
            pendingString_.reset();
        }
        break;
    case 0x00FD: { // LABELSST
        Need(body, 10);
        Reach(U16(body, 0), U16(body, 2));
        Occupy(U16(body, 0), U16(body, 2));
        const auto unreadable = unreadable_.find(U32(body, 6));
        if (unreadable != unreadable_.end() && active_ >= 0) {
            // A text cut that never ends is no text at all.
            if (sstPending_ > 0 || sstCarry_ > 0) throw XlsRefusal{kBadRecords};
            throw XlsRefusal{"its cell " + CellReference(U16(body, 0), U16(body, 2)) +
                             " of sheet " + sheets_[static_cast<std::size_t>(active_)].name +
                             unreadable->second};
        }
        break;
    }
    case 0x0201: // BLANK
        Need(body, 6);
        Reach(U16(body, 0), U16(body, 2));
        break;
    // FreeXL takes a text's length and flags from where its record says,
    // even past the record's end.
    case 0x0204: // LABEL
    case 0x00D6: // RSTRING
        TextCell(type, body);
        break;
    case 0x00BE: // MULBLANK
        Need(body, 6);
        Reach(U16(body, 0), std::max<std::size_t>(U16(body, 2), U16(body, body.size() - 2)));
        break;
    case 0x00FC: // SST
        // One table, of no more strings than its bytes could hold: FreeXL
        // reads a second one as the first one's continuation, out of step.
        Need(body, 8);
        if (sharedStrings_ || std::uint64_t{U32(body, 4)} * 3 > stream_.size())
            throw XlsRefusal{kBadRecords};
        // No sheet can use more strings than it has cells.
        if (U32(body, 4) > kMaxSheetCells)
            throw XlsRefusal{"it holds more than " + std::to_string(kMaxSheetCells) +
                             " shared strings"};
        sharedStrings_ = true;
        sstCount_ = U32(body, 4);
        SharedStrings(body, false);
        break;
    default:
        break;
    }
}

} // namespace

XlsScan ScanXlsWorkbook(std::string_view file) {
    try {
        std::string stream = WorkbookStream(file);
        XlsScan scan = RecordWalk(stream).Run();
        scan.stream = std::move(stream);
        return scan;
    } catch (const XlsRefusal& r) {
        return {r.reason, {}, {}};
    } catch (const std::bad_alloc&) {
        return {"it is too large", {}, {}};
    }
}

} // namespace platform::sheet
