#include "ui/main/redraw_install.h"

#include "drawings/moment/moment_drawings.h"
#include "drawings/shear/shear_drawings.h"
#include "graphics/draw.h"

#include <stdexcept>
#include <string>

void InstallRedrawAndDrawers() {
    InstallDrawing();
    RegisterShearDrawings();
    RegisterMomentDrawings();
    std::string missing;
    for (const std::string& name : UnregisteredDrawers())
        missing += (missing.empty() ? "" : ", ") + name;
    if (!missing.empty()) throw std::logic_error("no drawer is registered under " + missing);
}
