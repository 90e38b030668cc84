#include "brace/kernel/report.h"

#include "brace/kernel/globals.h"
#include "brace/records/user_folder.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "platform/files/codepage.h"
#include "platform/files/file_error.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "windows/report.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace brace {

namespace {

/// After each occurrence of `word`, the first "," at or after it becomes ";",
/// wherever that comma stands (also past the closing parenthesis).
void SeparateArguments(std::string& text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t comma = text.find(',', at);
        if (comma != std::string::npos) text[comma] = ';';
    }
}

void ShowLineError(int number, const char* description) {
    platform::MsgBox("Error# " + std::to_string(number) + " - " + description);
}

/// The report text of a held run: `open` once OpenReportFile started one.
struct HeldBraceReport {
    bool held = false;
    bool open = false;
    std::string bytes;
};

HeldBraceReport& HeldBraceText() {
    static HeldBraceReport held;
    return held;
}

/// A line as the report file holds it: code page 1252, CRLF.
void AppendHeldBraceLine(const std::string& text) {
    std::string& bytes = HeldBraceText().bytes;
    platform::AppendCp1252(bytes, text);
    bytes.append("\r\n");
}

} // namespace

std::string ReportFilePath() {
    return platform::JoinPath(BraceUserFolder(), "scratch");
}

void OpenReportFile() {
    HeldBraceReport& held = HeldBraceText();
    if (held.held) {
        platform::Close(kReportChannel);
        held.bytes.clear(); // its capacity serves the next run
        held.open = true;
    } else {
        // Opening and truncating the file took more time than writing the
        // report into it: a run after a run starts the same file over.
        const std::string path = ReportFilePath();
        if (!platform::StartOverIfOpenOn(kReportChannel, path)) {
            platform::Close(kReportChannel);
            platform::OpenRewriting(kReportChannel, path);
        }
    }
    ReportLineCount = 0;
    ReportLinePos.assign(1, 0);
}

void FlushReportFile() {
    if (!platform::IsOpen(kReportChannel)) return;
    try {
        platform::Ch(kReportChannel).Flush();
    } catch (const platform::FileError&) {
        // Lost, as a line that cannot be written is; the run goes on.
    }
}

void PrintReportLine(std::string& text) {
    // A value that is not finite proves no comparison its line states.
    MarkNoNumberLine(text);
    JoinExponents(text);
    SeparateArguments(text, "Max(");
    SeparateArguments(text, "Min(");
    if (Units == "Metric") MetricDecimalCommas(text);

    // The line is counted and its position kept whether or not it can be
    // written: the viewer pages by these numbers.
    platform::Channel* channel =
        platform::IsOpen(kReportChannel) ? &platform::Ch(kReportChannel) : nullptr;
    if (ReportLineCount < std::numeric_limits<int16_t>::max()) {
        ++ReportLineCount;
    } else {
        ShowLineError(6, "Overflow");
    }
    const std::size_t line = static_cast<std::size_t>(ReportLineCount);
    if (ReportLinePos.size() <= line) ReportLinePos.resize(line + 1, 0);
    HeldBraceReport& held = HeldBraceText();
    if (held.held && held.open) {
        ReportLinePos[line] = static_cast<int32_t>(held.bytes.size() + 1);
        AppendHeldBraceLine(text);
    } else if (channel) {
        ReportLinePos[line] = static_cast<int32_t>(channel->Seek());
        try {
            WriteReportText(*channel, text);
        } catch (const platform::FileError&) {
            // A line that cannot be written is lost; the report goes on.
        }
    } else {
        ReportLinePos[line] = 0;
        ShowLineError(platform::BadFileNameOrNumber, "Bad file name or number");
    }

    if (text.find("NG") != std::string::npos) {
        ++NGCount;
        if (NGCount >= 1 && NGCount <= kNGLineEntries) NGLine[NGCount] = ReportLineCount;
    }
}

void PrintReportLine(std::string&& text) {
    PrintReportLine(text);
}

void HoldBraceReportText() {
    HeldBraceReport& held = HeldBraceText();
    held.held = true;
    held.open = false;
    held.bytes.clear();
}

bool ReleaseBraceReportText() {
    HeldBraceReport& held = HeldBraceText();
    const bool wasRun = held.held && held.open;
    const bool written = !wasRun || platform::WriteFileBytes(ReportFilePath(), held.bytes);
    held = HeldBraceReport{};
    return written;
}

bool BraceReportTextHeld() {
    return HeldBraceText().held;
}

const std::string& HeldBraceReportBytes() {
    return HeldBraceText().bytes;
}

void ReplaceReportLine(int32_t line, const std::string& text) {
    if (line < 1 || line > ReportLineCount ||
        static_cast<std::size_t>(line) >= ReportLinePos.size())
        return;
    HeldBraceReport& held = HeldBraceText();
    const bool inMemory = held.held && held.open;
    std::string fileBytes;
    if (!inMemory) {
        platform::Close(kReportChannel);
        try {
            fileBytes = platform::ReadFileBytes(ReportFilePath());
        } catch (const platform::FileError&) {
            return;
        }
    }
    std::string& bytes = inMemory ? held.bytes : fileBytes;
    const std::size_t n = static_cast<std::size_t>(line);
    const std::size_t from = static_cast<std::size_t>(ReportLinePos[n]) - 1;
    const std::size_t to =
        n + 1 < ReportLinePos.size() && n < static_cast<std::size_t>(ReportLineCount)
            ? static_cast<std::size_t>(ReportLinePos[n + 1]) - 1
            : bytes.size();
    if (ReportLinePos[n] < 1 || from > to || to > bytes.size()) return;
    std::string replacement;
    platform::AppendCp1252(replacement, text);
    replacement.append("\r\n");
    bytes.replace(from, to - from, replacement);
    const auto moved = static_cast<int32_t>(replacement.size()) - static_cast<int32_t>(to - from);
    for (std::size_t k = n + 1; k < ReportLinePos.size(); ++k)
        if (ReportLinePos[k] > 0) ReportLinePos[k] += moved;
    if (!inMemory) platform::WriteFileBytes(ReportFilePath(), bytes);
}

void AddReportHeading(const std::string& title) {
    ++HeadingCount;
    const std::size_t entry = static_cast<std::size_t>(HeadingCount);
    if (HeadingLine.size() <= entry) HeadingLine.resize(entry + 1, 0);
    HeadingLine[entry] = ReportLineCount;
    ::Report().HeadingList.AddItem(title);
}

} // namespace brace
