#include "graphics/dxf_writer.h"

#include "graphics/draw.h"
#include "graphics/dxf_entities.h"
#include "graphics/dxf_setup_dialog.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/view_setup.h"
#include "kernel/number_text.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/dxf_setup.h"

#include <cmath>
#include <exception>

namespace {

platform::Channel& Out() {
    return platform::Ch(kDxfChannel);
}

/// The pairs of the entity being written, which go to the file together.
std::string& PendingPairs() {
    static std::string pending;
    return pending;
}

void Pair(const char* code, const std::string& value) {
    std::string& pending = PendingPairs();
    pending += code;
    pending += "\r\n";
    pending += value;
    pending += "\r\n";
}

/// DxfNumber(value) added to the end of `text`.
void AppendDxfNumber(std::string& text, float value) {
    if (!(value < 0)) text += ' ';
    AppendPlainNumberText(text, value);
    text += ' ';
}

/// A pair whose value is a number, built in place: a drawing's entities are
/// mostly coordinates.
void PairNumber(const char* code, float value) {
    std::string& pending = PendingPairs();
    pending += code;
    pending += "\r\n";
    AppendDxfNumber(pending, value);
    pending += "\r\n";
}

void PairNumber(const char* code, double value) {
    Pair(code, DxfNumber(value));
}

/// Writes the pending pairs; they are gone whether or not the file takes them.
void WritePairs() {
    std::string& pending = PendingPairs();
    struct Cleared {
        std::string& text;
        ~Cleared() { text.clear(); }
    } cleared{pending};
    if (!pending.empty()) Out().Print(pending, false);
}

// The item whose colour a drawing colour is; -1 for none.
int ItemOf(int32_t colour) {
    if (colour == MemberColor) return 0;
    if (colour == AttachmentColor) return 1;
    if (colour == BoltWeldColor || colour == 0) return 3;
    if (colour == DimensionColor) return 2;
    return -1;
}

// A colour that is none of the items' goes to layer "0", which every
// reader has, rather than to a layer without a name.
std::string LayerOf(int32_t colour) {
    const int item = ItemOf(colour);
    return item < 0 ? "0" : DxfSetup.Layer[item];
}

// The colour of an entity: a colour that is no DXF colour number (a screen
// colour that reached the writer) takes its layer's colour, which readers
// would otherwise drop or refuse.
float ColourValue(int32_t colour) {
    return static_cast<float>(colour >= 0 && colour <= 256 ? colour : 256);
}

void Header() {
    const float x1 = ViewX1, y1 = ViewY2, x2 = ViewX2, y2 = ViewY1;
    Pair("0", "SECTION");
    Pair("2", "HEADER");
    Pair("  9", "$EXTMIN");
    PairNumber(" 10", x1);
    PairNumber(" 20", y1);
    Pair("  9", "$EXTMAX");
    PairNumber(" 10", x2);
    PairNumber(" 20", y2);
    Pair("9", "$LIMMIN");
    PairNumber("10", x1);
    PairNumber("20", y1);
    Pair("9", "$LIMMAX");
    PairNumber("10", x2);
    PairNumber("20", y2);
    Pair("9", "$CELTYPE");
    Pair("6", "BYLAYER");
    Pair("9", "$CECOLOR");
    Pair(" 62", "   256");
    Pair("  0", "ENDSEC");
}

void Tables(float dash) {
    Pair("  0", "SECTION");
    Pair("  2", "TABLES");
    Pair("  0", "TABLE");
    Pair("  2", "LTYPE");
    Pair(" 70", "   2");
    Pair("  0", "LTYPE");
    Pair("  2", "CONTINUOUS");
    Pair(" 70", "  64");
    Pair("  3", "Solid line");
    Pair(" 72", "   65");
    Pair(" 73", "0");
    Pair(" 40", "0.0");
    Pair("  0", "LTYPE");
    Pair("  2", "HIDDEN");
    Pair(" 70", "   64");
    Pair("  3", "- - - - - -");
    Pair(" 72", "   65");
    Pair(" 73", "2");
    PairNumber(" 40", 2 * dash);
    PairNumber(" 49", dash);
    PairNumber(" 49", -dash);
    Pair("  0", "ENDTAB");
    // The layer table is fixed; entities name the set-up's layers.
    Pair("  0", "TABLE");
    Pair("  2", "LAYER");
    Pair(" 70", " 6");
    struct Layer {
        const char *name, *flags, *colour;
    };
    for (const Layer& l :
         {Layer{"0", "  64", "1"}, Layer{"KSM1", "   0", "1"}, Layer{"KSM2", "   64", "2"},
          Layer{"KSM3", "  64", "2"}, Layer{"KSM4", "   64", "3"}, Layer{"KSM5", "  64", "3"}}) {
        Pair("  0", "LAYER");
        Pair("  2", l.name);
        Pair(" 70", l.flags);
        Pair(" 62", l.colour);
        Pair("  6", "CONTINUOUS");
    }
    Pair("  0", "ENDTAB");
    Pair("  0", "TABLE");
    Pair("  2", "STYLE");
    Pair("  70", "  1");
    Pair("  0", "STYLE");
    Pair("  2", "NORMAL");
    Pair("  70", "  64");
    Pair(" 40", " 0.0");
    Pair(" 41", " 1.0");
    Pair("50", "0.0");
    Pair(" 71", "0");
    Pair("42", "1");
    Pair("3", "txt");
    Pair("  0", "ENDTAB");
    Pair("  0", "ENDSEC");
    Pair("  0", "SECTION");
    Pair("  2", "ENTITIES");
}

void Line(const std::string& layer, float x1, float y1, float x2, float y2, int32_t colour,
          bool dashed) {
    Pair("  0", "LINE");
    Pair("  8", layer);
    if (dashed) Pair("  6", "HIDDEN");
    PairNumber("  10", x1);
    PairNumber("  20", y1);
    PairNumber("  11", x2);
    PairNumber("  21", y2);
    PairNumber("  62", ColourValue(colour));
}

// The screen colours and OutputTarget, put back however the export ends.
class ScreenColours {
  public:
    ScreenColours()
        : member_(MemberColor), attachment_(AttachmentColor), callout_(DimensionColor),
          boltWeld_(BoltWeldColor) {}
    ~ScreenColours() {
        MemberColor = member_, AttachmentColor = attachment_;
        DimensionColor = callout_, BoltWeldColor = boltWeld_;
        OutputTarget = "Ekran";
    }
    ScreenColours(const ScreenColours&) = delete;
    ScreenColours& operator=(const ScreenColours&) = delete;

  private:
    int32_t member_, attachment_, callout_, boltWeld_;
};

} // namespace

std::string DxfNumber(float value) {
    std::string text;
    AppendDxfNumber(text, value);
    return text;
}

std::string DxfNumber(double value) {
    return (value < 0 ? "" : " ") + PlainNumberText(value) + " ";
}

void DXFLINE(float x1, float y1, float x2, float y2, int32_t colour, const std::string& mode,
             int16_t dashed) {
    const std::string layer = LayerOf(colour);
    if (mode.empty()) {
        Line(layer, x1, y1, x2, y2, colour, dashed != 0);
    } else if (mode == "B") {
        Line(layer, x1, y1, x2, y1, colour, false);
        Line(layer, x2, y1, x2, y2, colour, false);
        Line(layer, x2, y2, x1, y2, colour, false);
        Line(layer, x1, y2, x1, y1, colour, false);
    } else {
        Pair("  0", "SOLID");
        Pair("  8", layer);
        PairNumber("  10", x1);
        PairNumber("  20", y1);
        PairNumber("  11", x2);
        PairNumber("  21", y1);
        PairNumber("  12", x1);
        PairNumber("  22", y2);
        PairNumber("  13", x2);
        PairNumber("  23", y2);
        PairNumber("  62", ColourValue(colour));
    }
    WritePairs();
}

void DXFCIRCLE(float x, float y, float r, int32_t colour, float start, float end) {
    const std::string layer = LayerOf(colour);
    start = start * 57.29578f;
    end = end * 57.29578f;
    if (start == 0 && (end == 360 || end == 0)) {
        Pair("0", "CIRCLE");
        Pair("8", layer);
        PairNumber("10", x);
        PairNumber("20", y);
        PairNumber("40", r);
        PairNumber("  62", ColourValue(colour));
        WritePairs();
        return;
    }
    // An arc that ends at 0 ends where it closes, at 360; cutting it at 359
    // would leave a degree missing from every such arc.
    if (end == 0) end = 360;
    Pair("0", "ARC");
    Pair("8", layer);
    PairNumber("10", x);
    PairNumber("20", y);
    PairNumber("40", r);
    PairNumber("50", start);
    PairNumber("51", end);
    PairNumber("  62", ColourValue(colour));
    WritePairs();
}

void DxfText(float& x, float y, const std::string& text, int32_t) {
    if (DxfTextCentred != 0) x = x - DxfTextWidth / 2;
    const double h = static_cast<double>(OKTextHeight("A")) / 4;
    const double baseline = static_cast<double>(y) - 1.5 * h;
    Pair("0", "TEXT");
    Pair("8", DxfSetup.Layer[4]);
    PairNumber("10", x);
    PairNumber("20", baseline);
    PairNumber("  62", ColourValue(DxfItemColour(4)));
    PairNumber("40", static_cast<float>(2 * h));
    Pair("1", text);
    PairNumber(" 50", 0.0f);
    Pair("7", "NORMAL");
    const int16_t justification = DxfTextJustification;
    if (justification == 1 || justification == 2 || justification == 5) {
        PairNumber("72", static_cast<float>(justification));
        PairNumber("11", x + DxfTextWidth);
        PairNumber("21", baseline);
    }
    WritePairs();
}

void DXFWRITE() {
    const ScreenColours screen;
    // Draw with the DXF colour numbers (a colour never chosen is the one the
    // set-up dialog shows for its item, so that the items keep their layers
    // apart); the view and the dash.
    MemberColor = DxfItemColour(0);
    AttachmentColor = DxfItemColour(1);
    DimensionColor = DxfItemColour(2);
    BoltWeldColor = DxfItemColour(3);
    const float dash = OKTextWidth("-");
    // The head.
    PendingPairs().clear();
    Header();
    Tables(dash);
    WritePairs();
    // Out of the zoom modes.
    ZoomInMode = 0;
    ZoomOutMode = 0;
    // The joint as entities.
    OutputTarget = "dxf";
    DrawJoint();
    OutputTarget = "Ekran";
    // The end; a file whose last bytes never reached the disk fails.
    Pair("0", "ENDSEC");
    Pair(" 0", "EOF");
    WritePairs();
    const std::string path = Out().path();
    if (!Out().CloseFile()) {
        const std::string why = Out().WriteFailure();
        platform::Close(kDxfChannel);
        throw platform::FileError(61, "the file could not be written in full: " + path +
                                          (why.empty() ? "" : ": " + why));
    }
    platform::Close(kDxfChannel);
}

bool WriteDxfFile(const std::string& path, std::string& failure) {
    failure.clear();
    try {
        platform::SaveReplacing(path, kDxfChannel, platform::OpenMode::Output,
                                [](platform::Channel&) {
                                    try {
                                        OutputTarget = "dxf";
                                        grscreen();
                                        DXFWRITE();
                                    } catch (...) {
                                        // DXFWRITE closes the file itself when it is done, and
                                        // reports a short write; an error leaves it open, for the
                                        // save to drop.
                                        OutputTarget = "Ekran";
                                        throw;
                                    }
                                });
        return true;
    } catch (const std::exception& e) {
        failure = path + ": " + e.what();
    } catch (...) {
        failure = path + ": the DXF file could not be written";
    }
    return false;
}
