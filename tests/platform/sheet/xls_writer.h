// Small .xls workbooks made in a test: BIFF8 records laid into a compound
// document of 512-byte sectors, for the cells and the damage no
// spreadsheet program writes on request.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace xls_test {

inline void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
inline void PutDouble(std::string& out, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Put32(out, static_cast<std::uint32_t>(bits));
    Put32(out, static_cast<std::uint32_t>(bits >> 32));
}

/// One record: its type, its length and its body.
inline std::string Record(std::uint16_t type, const std::string& body) {
    std::string out;
    Put16(out, type);
    Put16(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

/// A BIFF8 BOF of the workbook (globals) or of a worksheet.
inline std::string Bof(bool globals, std::uint16_t version = 0x0600) {
    std::string b;
    Put16(b, version);
    Put16(b, globals ? 0x0005 : 0x0010);
    b += std::string(12, '\0');
    return Record(0x0809, b);
}
inline std::string Eof() {
    return Record(0x000A, "");
}

/// A cell's row, column and XF, as every cell record opens.
inline std::string Cell(std::uint32_t row, std::uint32_t column, std::uint32_t xf = 15) {
    std::string b;
    Put16(b, row);
    Put16(b, column);
    Put16(b, xf);
    return b;
}
inline std::string Dimension(std::uint32_t rows, std::uint32_t columns) {
    std::string b;
    Put32(b, 0);
    Put32(b, rows);
    Put16(b, 0);
    Put16(b, columns);
    Put16(b, 0);
    return Record(0x0200, b);
}
inline std::string Number(std::uint32_t row, std::uint32_t column, double v,
                          std::uint32_t xf = 15) {
    std::string b = Cell(row, column, xf);
    PutDouble(b, v);
    return Record(0x0203, b);
}
/// An RK number: an integer when `integer`, else the high half of a double;
/// either divided by 100 when `hundredths`.
inline std::string Rk(std::uint32_t row, std::uint32_t column, std::int32_t integer,
                      bool hundredths) {
    std::string b = Cell(row, column);
    Put32(b, (static_cast<std::uint32_t>(integer) << 2) | 2u | (hundredths ? 1u : 0u));
    return Record(0x027E, b);
}
inline std::string BoolErr(std::uint32_t row, std::uint32_t column, unsigned char value,
                           bool error) {
    std::string b = Cell(row, column);
    b += static_cast<char>(value);
    b += static_cast<char>(error ? 1 : 0);
    return Record(0x0205, b);
}
/// A formula whose last result is `result` (8 bytes as the record holds
/// them), with a one-token formula.
inline std::string Formula(std::uint32_t row, std::uint32_t column, const std::string& result) {
    std::string b = Cell(row, column) + result;
    Put16(b, 0);
    Put32(b, 0);
    Put16(b, 1);
    b += '\x17'; // a token; the reader never evaluates it
    return Record(0x0006, b);
}
inline std::string NumberResult(double v) {
    std::string r;
    PutDouble(r, v);
    return r;
}
/// A result of kind 0 (text, in the STRING record after), 1 (boolean),
/// 2 (error) or 3 (empty text).
inline std::string SpecialResult(unsigned char kind, unsigned char value = 0) {
    std::string r(8, '\0');
    r[0] = static_cast<char>(kind);
    r[2] = static_cast<char>(value);
    r[6] = r[7] = '\xFF';
    return r;
}
/// A STRING record of 8-bit characters.
inline std::string String(const std::string& latin1) {
    std::string b;
    Put16(b, static_cast<std::uint32_t>(latin1.size()));
    b += '\0';
    return Record(0x0207, b + latin1);
}
/// A shared string table of 8-bit strings.
inline std::string Sst(const std::vector<std::string>& strings) {
    std::string b;
    Put32(b, static_cast<std::uint32_t>(strings.size()));
    Put32(b, static_cast<std::uint32_t>(strings.size()));
    for (const std::string& s : strings) {
        Put16(b, static_cast<std::uint32_t>(s.size()));
        b += '\0';
        b += s;
    }
    return Record(0x00FC, b);
}
/// A shared string table of 8-bit strings laid over an SST and CONTINUE
/// records of at most 8224 bytes, as writers lay a long one: a string's
/// header is never cut, and a string cut where its record ends goes on in
/// the next, after a byte that gives its width.
inline std::string SstOverRecords(const std::vector<std::string>& strings) {
    constexpr std::size_t kMaxBody = 8224;
    std::string records;
    std::string body;
    Put32(body, static_cast<std::uint32_t>(strings.size()));
    Put32(body, static_cast<std::uint32_t>(strings.size()));
    bool first = true;
    const auto close = [&] {
        records += Record(first ? 0x00FC : 0x003C, body);
        first = false;
        body.clear();
    };
    for (const std::string& s : strings) {
        if (body.size() + 3 > kMaxBody) close();
        Put16(body, static_cast<std::uint32_t>(s.size()));
        body += '\0';
        for (std::size_t at = 0;;) {
            const std::size_t piece = std::min(kMaxBody - body.size(), s.size() - at);
            body += s.substr(at, piece);
            at += piece;
            if (at == s.size()) break;
            close();
            body += '\0';
        }
    }
    close();
    return records;
}
/// A LABEL of 8-bit characters.
inline std::string Label(std::uint32_t row, std::uint32_t column, const std::string& latin1) {
    std::string b = Cell(row, column);
    Put16(b, static_cast<std::uint32_t>(latin1.size()));
    b += '\0';
    return Record(0x0204, b + latin1);
}
inline std::string LabelSst(std::uint32_t row, std::uint32_t column, std::uint32_t index) {
    std::string b = Cell(row, column);
    Put32(b, index);
    return Record(0x00FD, b);
}
/// An XF record naming number format `format`.
inline std::string Xf(std::uint32_t format) {
    std::string b;
    Put16(b, 0);
    Put16(b, format);
    b += std::string(16, '\0');
    return Record(0x00E0, b);
}
inline std::string Format(std::uint32_t index, const std::string& text) {
    std::string b;
    Put16(b, index);
    Put16(b, static_cast<std::uint32_t>(text.size()));
    b += '\0';
    return Record(0x041E, b + text);
}

/// The 16 XFs a workbook opens with (0 to 15, all general), then `more`.
inline std::string Xfs(const std::vector<std::uint32_t>& more = {}) {
    std::string out;
    for (int i = 0; i < 16; ++i)
        out += Xf(0);
    for (const std::uint32_t f : more)
        out += Xf(f);
    return out;
}

/// A workbook stream: the globals' records, then each sheet's records
/// between its BOF and EOF, the BOUNDSHEET records placing them.
inline std::string WorkbookStream(const std::string& globals,
                                  const std::vector<std::pair<std::string, std::string>>& sheets) {
    const auto boundSheet = [](std::uint32_t offset, const std::string& name) {
        std::string b;
        Put32(b, offset);
        Put16(b, 0);
        b += static_cast<char>(name.size());
        b += '\0';
        return Record(0x0085, b + name);
    };
    std::size_t head = Bof(true).size() + globals.size() + Eof().size();
    for (const auto& s : sheets)
        head += boundSheet(0, s.first).size();
    std::string bound;
    std::string bodies;
    for (const auto& [name, records] : sheets) {
        bound += boundSheet(static_cast<std::uint32_t>(head + bodies.size()), name);
        bodies += Bof(false) + records + Eof();
    }
    return Bof(true) + globals + bound + Eof() + bodies;
}

/// A compound document holding `stream` as its only stream, named `name`
/// ("Workbook" for a workbook), stored in whole 512-byte sectors (padded to
/// 4096 bytes, so never in the mini stream).
inline std::string CompoundFile(std::string stream, const std::u16string& name = u"Workbook") {
    constexpr std::uint32_t kSector = 512;
    const std::uint32_t size =
        static_cast<std::uint32_t>(std::max<std::size_t>(stream.size(), 4096));
    stream.resize((size + kSector - 1) / kSector * kSector, '\0');
    const std::uint32_t streamSectors = static_cast<std::uint32_t>(stream.size() / kSector);
    std::uint32_t fatSectors = 1;
    while (fatSectors * 128 < streamSectors + fatSectors + 1)
        ++fatSectors;
    const std::uint32_t directory = streamSectors + fatSectors;
    std::string header = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    header += std::string(16, '\0');
    Put16(header, 0x3E);
    Put16(header, 3);
    Put16(header, 0xFFFE);
    Put16(header, 9);
    Put16(header, 6);
    header += std::string(10, '\0');
    Put32(header, fatSectors);
    Put32(header, directory);
    Put32(header, 0);
    Put32(header, 4096);
    Put32(header, 0xFFFFFFFE); // no mini FAT
    Put32(header, 0);
    Put32(header, 0xFFFFFFFE); // no DIFAT
    Put32(header, 0);
    for (std::uint32_t i = 0; i < 109; ++i)
        Put32(header, i < fatSectors ? streamSectors + i : 0xFFFFFFFF);
    std::string fat;
    for (std::uint32_t i = 0; i + 1 < streamSectors; ++i)
        Put32(fat, i + 1);
    Put32(fat, 0xFFFFFFFE);
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        Put32(fat, 0xFFFFFFFD);
    Put32(fat, 0xFFFFFFFE); // the directory
    fat.resize(std::size_t{fatSectors} * kSector, '\xFF');
    const auto entry = [](const std::u16string& entryName, unsigned char type, std::uint32_t child,
                          std::uint32_t start, std::uint32_t bytes) {
        std::string e;
        for (const char16_t c : entryName)
            Put16(e, c);
        e.resize(64, '\0');
        Put16(e, static_cast<std::uint32_t>((entryName.size() + 1) * 2));
        e += static_cast<char>(type);
        e += '\x01';
        Put32(e, 0xFFFFFFFF);
        Put32(e, 0xFFFFFFFF);
        Put32(e, child);
        e.resize(116, '\0');
        Put32(e, start);
        Put32(e, bytes);
        Put32(e, 0);
        return e;
    };
    std::string dir =
        entry(u"Root Entry", 5, 1, 0xFFFFFFFE, 0) + entry(name, 2, 0xFFFFFFFF, 0, size);
    dir.resize(kSector, '\0');
    return header + stream + fat + dir;
}

/// A workbook of one sheet "Sheet1" holding `records` (after the
/// globals' `globals`).
inline std::string Workbook(const std::string& records, const std::string& globals = Xfs()) {
    return CompoundFile(WorkbookStream(globals, {{"Sheet1", records}}));
}

} // namespace xls_test
