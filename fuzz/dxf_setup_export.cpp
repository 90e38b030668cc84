// dxfdefault.bin as the start-up reads it, then a DXF export of a drawing in
// every item's colour, on any bytes: whatever set-up the reader takes, the
// file written is DXF a reader can follow: group code and value lines in
// step, each code a number, each entity a kind the writer writes, its layer
// a name DXF readers take, its colour a DXF colour number, its coordinates
// numbers.
#include "fuzz/fuzz_support.h"

#include "graphics/draw.h"
#include "graphics/dxf_writer.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/print_dialogs.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/draw_hook.h"
#include "platform/files/channels.h"
#include "platform/forms/driver.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/dxf_setup.h"
#include "records/globals.h"
#include "windows/kestrum_win.h"
#include "windows/print_setup.h"
#include "windows/scale_form.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool Integer(std::string_view text, long low, long high, long& value) {
    const std::string s(Trimmed(text));
    if (s.empty()) return false;
    char* end = nullptr;
    value = std::strtol(s.c_str(), &end, 10);
    return end == s.c_str() + s.size() && value >= low && value <= high;
}

bool Number(std::string_view text) {
    const std::string s(Trimmed(text));
    if (s.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(value);
}

/// Why the text is no DXF file a reader can follow; null when it is one.
const char* Malformed(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos) return "the last line has no CR LF";
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    if (lines.size() % 2 != 0) return "an odd number of lines: codes and values out of step";
    for (const std::string_view line : lines)
        for (const char ch : line)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                return "a control character inside a line";
    static const std::set<std::string_view> kKinds = {
        "SECTION", "ENDSEC", "TABLE",  "ENDTAB", "LTYPE", "LAYER", "STYLE",
        "LINE",    "SOLID",  "CIRCLE", "ARC",    "TEXT",  "EOF"};
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        long code = 0, value = 0;
        const std::string_view v = lines[i + 1];
        if (!Integer(lines[i], 0, 1071, code)) return "a group code that is no code";
        if (code == 0 && !kKinds.contains(v)) return "an entity of no kind the writer writes";
        if (code == 8 && (v.empty() || !UsableDxfLayerName(std::string(v))))
            return "a layer name DXF readers refuse";
        if (code == 62 && !Integer(v, 0, 256, value)) return "a colour that is no colour number";
        if (code >= 10 && code <= 59 && !Number(v)) return "a coordinate that is no number";
        if (code >= 70 && code <= 79 && !Integer(v, -32768, 32767, value))
            return "a flag that is no integer";
    }
    if (lines.size() < 4 || Trimmed(lines[0]) != "0" || lines[1] != "SECTION")
        return "the file does not open a section";
    if (Trimmed(lines[lines.size() - 2]) != "0" || lines.back() != "EOF")
        return "the file does not end with EOF";
    return nullptr;
}

platform::SilentPrompts& Prompts() {
    static platform::SilentPrompts prompts;
    return prompts;
}

/// The graphics core on its own, as its tests have it: the member drawing
/// draws lines, boxes, circles, arcs and a text of three lines in every
/// item's colour and one that is no item's; the connections draw nothing.
void StartGraphics() {
    platform::ResetAllGlobals();
    platform::CloseAll();
    Prompts().Clear();
    platform::InstallPrompts(&Prompts());
    AttachPrintSetup();
    AttachScaleForm();
    ResetDrawers();
    for (const std::string& name : UnregisteredDrawers())
        RegisterDrawer(name, [](int16_t, const std::string&) {});
    RegisterDrawer("DrawColumn", [](int16_t, const std::string&) {
        OKLine(0, 0, 12.5f, -7, MemberColor);
        OKDrawStyle(2);
        OKLine(1, 1, 2, 2, AttachmentColor);
        OKLine(3, 3, 5, 4, DimensionColor, "B");
        OKDrawStyle(0);
        OKLine(6, 6, 7, 8, BoltWeldColor, "BF");
        OKCircle(10, 10, 2, AttachmentColor, 0.0f, 6.283185f);
        OKCircle(30, 30, 4, MemberColor, 3.1415927f, 0.0f);
        OKCircle(40, 40, 5, 12345, 0.5f, 1.0f);
        OKCurrentX(-20);
        OKCurrentY(30);
        OKPrint("ONE\rTWO\rTHREE");
    });
    DrawHook = nullptr;
    platform::Headless().Reset();
    for (platform::Form* f :
         {static_cast<platform::Form*>(&KestrumWin()), static_cast<platform::Form*>(&PrintSetup()),
          static_cast<platform::Form*>(&ScaleForm())}) {
        f->Load();
        f->Unload();
    }
    KestrumWin().resim.Move(0, 0, 6000, 4000);
    KestrumWin().resim.Cls();
    Spec = "LRFD";
    Units = "US";
    Conversions();
    Column.Name = "W14X90";
    IsBeamToColumn = -1;
    // The screen colours of a started program.
    MemberColor = 0x0000FF, AttachmentColor = 0x00FF00;
    BoltWeldColor = 0xFF0000, DimensionColor = 0x808080;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    StartGraphics();
    const std::string setup = fuzz::ScratchPath("dxfdefault.bin");
    fuzz::WriteFile(setup, fuzz::AsText(data, size));
    // The start-up's names first, then the file.
    DxfSetup = DefaultDxfSetup();
    const DxfLayerSetup before = DxfSetup;
    if (!ReadDxfSetupFile(setup))
        fuzz::Check(DxfSetup == before, "a refused file changed DxfSetup");
    for (int i = 0; i < 5; ++i) {
        fuzz::Check(UsableDxfColour(DxfSetup.Color[i]), "a set-up colour off the palette");
        fuzz::Check(!DxfSetup.Layer[i].empty() && UsableDxfLayerName(DxfSetup.Layer[i]),
                    "a set-up layer name DXF readers refuse");
    }
    const std::string dxf = fuzz::ScratchPath("export.dxf");
    std::string failure;
    fuzz::Check(WriteDxfFile(dxf, failure), "the export failed");
    if (const char* why = Malformed(fuzz::ReadFile(dxf))) fuzz::Fail(why);
    return 0;
}
