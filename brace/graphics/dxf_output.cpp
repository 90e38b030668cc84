#include "brace/graphics/dxf_output.h"

#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/primitives.h"
#include "brace/graphics/view_scale.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "graphics/dxf_setup_dialog.h"
#include "platform/files/channels.h"

namespace brace {

bool DxfExport = false;

void WriteDxfFile() {
    // Header.
    WriteDxfLines({"0",   "SECTION",
                   "2",   "HEADER",
                   "  9", "$EXTMIN",
                   " 10", DxfNumber(DxfExtMinX),
                   " 20", DxfNumber(DxfExtMinY),
                   "  9", "$EXTMAX",
                   " 10", DxfNumber(DxfExtMaxX),
                   " 20", DxfNumber(DxfExtMaxY),
                   "9",   "$LIMMIN",
                   "10",  DxfNumber(DxfExtMinX),
                   "20",  DxfNumber(DxfExtMinY),
                   "9",   "$LIMMAX",
                   "10",  DxfNumber(DxfExtMaxX),
                   "20",  DxfNumber(DxfExtMaxY),
                   "9",   "$CELTYPE",
                   "6",   "BYLAYER",
                   "9",   "$CECOLOR",
                   " 62", "   256",
                   "  0", "ENDSEC"});
    // Tables: line types.
    const std::string saved = OutputDevice;
    OutputDevice = "dxf";
    const float w = GrTextWidth("-");
    OutputDevice = saved;
    WriteDxfLines({"  0", "SECTION",        "  2", "TABLES",     "  0", "TABLE",
                   "  2", "LTYPE",          " 70", "   2",       "  0", "LTYPE",
                   "  2", "CONTINUOUS",     " 70", "  64",       "  3", "Solid line",
                   " 72", "   65",          " 73", "0",          " 40", "0.0",
                   "  0", "LTYPE",          "  2", "HIDDEN",     " 70", "   64",
                   "  3", "- - - - - -",    " 72", "   65",      " 73", "2",
                   " 40", DxfNumber(2 * w), " 49", DxfNumber(w), " 49", DxfNumber(-w),
                   "  0", "ENDTAB"});
    // Layers: the table keeps its fixed names whatever DxfSetup calls them;
    // the readers take the entities' own layer names as they come.
    WriteDxfLines({"  0", "TABLE", "  2", "LAYER", " 70", " 6"});
    struct LayerRow {
        const char *name, *flags, *colour;
    };
    for (const LayerRow& row :
         {LayerRow{"0", "  64", "1"}, LayerRow{"K0", "   0", "1"}, LayerRow{"K1", "   64", "2"},
          LayerRow{"K2", "  64", "2"}, LayerRow{"K3", "   64", "3"}, LayerRow{"K4", "   64", "3"}})
        WriteDxfLines({"  0", "LAYER", "  2", row.name, " 70", row.flags, " 62", row.colour, "  6",
                       "CONTINUOUS"});
    WriteDxfLines({"  0", "ENDTAB"});
    // Text style.
    WriteDxfLines({"  0",   "TABLE", "  2",    "STYLE", "  70",   "  1", "  0",
                   "STYLE", "  2",   "NORMAL", "  70",  "  64",   " 40", " 0.0",
                   " 41",   " 1.0",  "50",     "0.0",   " 71",    "0",   "42",
                   "1",     "3",     "txt",    "  0",   "ENDTAB", "  0", "ENDSEC"});
    // Entities: a redraw on the DXF target. A batch writes the DXF of the
    // design its report run has just made; any other time the redraw re-runs
    // the design.
    WriteDxfLines({"  0", "SECTION", "  2", "ENTITIES"});
    NormalView();
    RedesignFlag = InterfaceRun == 0;
    RedrawFlag = true;
    DxfExport = true;
    OutputDevice = "dxf";
    if (RedesignAndDrawHook) {
        try {
            RedesignAndDrawHook();
        } catch (...) {
            // The redraw reports its own failures; the file still gets its end.
        }
    }
    RedrawFlag = false;
    DxfExport = false;
    OutputDevice = "Ekran";
    WriteDxfLines({"0", "ENDSEC", " 0", "EOF"});
    platform::Close(kDxfChannel);
}

void AttachBraceDxfSetup() {
    AttachDxfColorsandLayers();
}

} // namespace brace
