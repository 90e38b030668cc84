#include "brace/graphics/dxf_entities.h"

#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/windows/kes_brace.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "records/dxf_setup.h"

#include <cmath>

namespace brace {

int16_t DxfTextJustify = 0;
float DxfTextAlignX = 0;
float DxfTextAngle = 0;

void ResetBraceDxfText() {
    DxfTextJustify = 0;
    DxfTextAlignX = 0;
    DxfTextAngle = 0;
}

namespace {
const bool kBraceDxfTextResetRegistered = platform::RegisterGlobalsReset(&ResetBraceDxfText);

std::string N(double v) {
    return DxfNumber(v);
}

std::string LayerOf(int32_t colour) {
    const int32_t pens[4] = {MemberPen, AttachmentPen, DimensionPen, BoltPen};
    for (int i = 0; i < 4; ++i)
        if (colour == pens[i]) return DxfSetup.Layer[i];
    return "0";
}

void OneLine(const std::string& layer, float x1, float y1, float x2, float y2, int32_t colour) {
    WriteDxfLines({"  0", "LINE", "  8", layer, "  10", N(x1), "  20", N(y1), "  11", N(x2), "  21",
                   N(y2), "  62", N(colour)});
}

/// The angle as the file spells a rotation: no surrounding blanks.
std::string AngleText(float angle) {
    return platform::ShortestNumberText(angle);
}

} // namespace

void WriteDxfLines(std::initializer_list<std::string> items) {
    if (!platform::IsOpen(kDxfChannel)) return;
    // An entity's lines go to the file in one piece.
    static std::string lines;
    lines.clear();
    for (const std::string& item : items) {
        lines += item;
        lines += "\r\n";
    }
    platform::Ch(kDxfChannel).Print(lines, false);
}

std::string DxfNumber(double value) {
    const std::string text = platform::ShortestNumberText(value);
    return text.front() == '-' ? text : " " + text;
}

void WriteDxfLine(float x1, float y1, float x2, float y2, int32_t colour, const std::string& mode) {
    const std::string layer = LayerOf(colour);
    if (mode.empty()) {
        OneLine(layer, x1, y1, x2, y2, colour);
    } else if (mode == "B") {
        OneLine(layer, x1, y1, x2, y1, colour);
        OneLine(layer, x2, y1, x2, y2, colour);
        OneLine(layer, x2, y2, x1, y2, colour);
        OneLine(layer, x1, y2, x1, y1, colour);
    } else {
        WriteDxfLines({"  0",  "SOLID", "  8",  layer, "  10", N(x1),    "  20", N(y1),
                       "  11", N(x2),   "  21", N(y1), "  12", N(x1),    "  22", N(y2),
                       "  13", N(x2),   "  23", N(y2), "  62", N(colour)});
    }
}

void WriteDxfCurve(float x, float y, float r, int32_t colour, float start, float end,
                   int16_t /*discFlag*/) {
    const std::string layer = LayerOf(colour);
    float startDeg = start * 57.29578f, endDeg = end * 57.29578f;
    if (std::fabs(startDeg) < 1e-3f) startDeg = 0;
    if (std::fabs(endDeg) < 1e-3f) endDeg = 0;
    if (std::fabs(endDeg - 360) < 1e-3f) endDeg = 360;
    if (startDeg == 0 && (endDeg == 360 || endDeg == 0)) {
        WriteDxfLines({"0", "CIRCLE", "8", layer, "10", N(x), "20", N(y), "40", N(r)});
    } else {
        if (endDeg == 0) endDeg = 360;
        WriteDxfLines({"0", "ARC", "8", layer, "10", N(x), "20", N(y), "40", N(r), "50",
                       N(startDeg), "51", N(endDeg)});
    }
    WriteDxfLines({"  62", N(colour)});
}

void WriteDxfText(float x, float y, const std::string& text) {
    const int32_t colour = DxfSetup.Color[4];
    const std::string& layer = DxfSetup.Layer[4];
    const float hh = std::fabs(KesBrace().Resim.TextHeight(text)) / 2;
    WriteDxfLines({"0", "TEXT", "8", layer, "10", N(x), "20", N(y - hh), "  62", N(colour), "40",
                   N(hh), "1", text, " 50", AngleText(DxfTextAngle), "7", "NORMAL"});
    if (DxfTextJustify >= 1)
        WriteDxfLines({"72", N(DxfTextJustify), "11",
                       N(DxfTextAlignX + 2 * hh * std::sin(DxfTextAngle * DegToRad)), "21",
                       N(y - hh)});
}

} // namespace brace
