#include "kernel/report_markup.h"

#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <string>

namespace {

/// Length of the number that opens `text` as it stands there (digits with
/// one decimal point or comma), so that the text after the exponent goes on
/// where the number ended, whichever way the number is written back.
std::size_t NumberLength(std::string_view text) {
    std::size_t n = 0;
    bool point = false;
    while (n < text.size()) {
        const char c = text[n];
        if (c >= '0' && c <= '9') {
            ++n;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            ++n;
        } else {
            break;
        }
    }
    return n;
}

std::string ExponentText(std::string_view number) {
    std::string e = PlainNumberText(TextToSingle(number));
    if (!e.empty() && e.front() == '.') return "0" + e;
    return e;
}

} // namespace

void PrintSuper(platform::Surface& page, std::string_view text, int16_t flag) {
    const bool endLine = flag != 1;
    // Each pass consumes one "^" and what it raises, so the loop ends.
    while (true) {
        const std::size_t caret = text.find('^');
        if (caret == std::string_view::npos) {
            page.Print(text, endLine);
            return;
        }
        page.Print(text.substr(0, caret), false);
        const float size = page.FontSize();
        const float y = page.CurrentY();
        const float h = page.TextHeight("10");
        page.SetCurrentY(y - h / 6);
        page.SetFontSize(size / 1.25f);

        std::string_view rest = text.substr(caret + 1);
        if (rest.size() >= 3 && rest.substr(0, 6) == "(Lc^2)") {
            page.Print("(Lc", false);
            page.SetCurrentY(y - h / 2);
            page.Print("2", false);
            page.SetCurrentY(y - h / 4);
            page.Print(")", false);
            rest.remove_prefix(6);
        } else {
            // A "^" before a bracket, or before anything that is no number,
            // raises only the blank; what follows stays on the line.
            const std::size_t length =
                rest.empty() || rest.front() == '(' || rest.front() == ')' ? 0 : NumberLength(rest);
            const std::string e = length > 0 ? ExponentText(rest.substr(0, length)) : "";
            page.Print(e + " ", false);
            rest.remove_prefix(length);
        }
        page.SetCurrentY(y);
        page.SetFontSize(size);
        text = rest;
    }
}

void PrintReportPiece(platform::Surface& page, const std::string& piece, bool raised) {
    const auto print = [&](std::string_view text, bool endLine) {
        if (raised) {
            PrintSuper(page, text, endLine ? 0 : 1);
        } else {
            page.Print(text, endLine);
        }
    };
    const auto position = [&](char c) {
        const std::size_t at = piece.find(c);
        return at == std::string::npos ? 0 : at + 1;
    };
    const std::size_t p = position('<') + position('>');
    if (p == 0 || p > piece.size()) {
        print(piece, true);
        return;
    }
    print(std::string_view(piece).substr(0, p - 1), false);
    const bool underline = page.FontUnderline();
    if (p < piece.size() && piece[p] == '_') page.SetFontUnderline(true);
    print(std::string_view(piece).substr(p - 1, 1), false);
    page.SetFontUnderline(underline);
    print(std::string_view(piece).substr(std::min(p + 1, piece.size())), true);
}

ReportHeading ReportHeadingLevel(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const bool parenthesised = line[first] == '(';
    const std::size_t at = parenthesised ? first + 1 : first;
    if (at >= line.size() || line[at] < '1' || line[at] > '3') return {};
    if (at + 1 < line.size()) {
        const char next = line[at + 1];
        if ((next >= '0' && next <= '9') || next == '.' || next == ',') return {};
    }
    ReportHeading heading;
    heading.level = static_cast<int16_t>(line[at] - '0');
    if (!parenthesised) heading.markAt = at;
    return heading;
}

void PrintWithLineWrap(std::string& pending, int mode, float col2x, std::string& piece, float x,
                       const ReportColumns& page) {
    // The room of the column.
    const float room = mode == 1 ? col2x - x - 0.06f * page.width : page.width - x - page.right;
    // All of it fits.
    if (platform::Printer().TextWidth(pending) <= room) {
        piece = pending;
        pending.clear();
        return;
    }
    // The cut: at the last blank that fits, else inside the word; one
    // character at least, so that a column too narrow for any still moves on.
    const std::string text = pending;
    size_t lastBlank = 0, i = 1;
    for (; i <= text.size(); ++i) {
        if (text[i - 1] == ' ') lastBlank = i;
        if (platform::Printer().TextWidth(text.substr(0, i)) > room) break;
    }
    if (lastBlank > 1) {
        piece = text.substr(0, lastBlank - 1);
        pending = text.substr(lastBlank);
    } else {
        const size_t keep = std::max<size_t>(i - 1, 1);
        piece = text.substr(0, keep);
        pending = text.substr(keep);
    }
    // An exponent stays with its base: back to the last operator, unless
    // that would leave nothing to print.
    if (!piece.empty() && piece.back() == '^') {
        const size_t j = piece.find_last_of("/-+*(");
        if (j != std::string::npos && j > 0) {
            pending = text.substr(j);
            piece = piece.substr(0, j);
        }
    }
}
