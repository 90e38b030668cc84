// The redraw of the whole joint, which the lower layers reach as `Draw`:
// the members present and their common top level, the view set-up, then
// the member drawers and each side's shear and moment drawers, found by
// routine name in a registry that the drawing libraries fill at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// A drawer: view 0 draws everything, 1 the geometry, 2 the annotations;
/// side "Right", "Left" (or "Both") for the connection drawers, empty for
/// the member drawers.
using Drawer = std::function<void(int16_t view, const std::string& side)>;

/// Registers (or replaces) the drawer of a routine name: "DrawColumn",
/// "DrawGirder", "DrawRBeam", "DrawLBeam", "DrawBColumn", "DrawTColumn",
/// "DrawColSplice", "DrawStiffAndDoubl", "DrawClipAngles", "DrawWebPlate",
/// "DrawMomToWebShear", "DrawShearEndPlate", "DrawSeat", "DrawWebTee",
/// "DrawMomToWebMoment", "DrawMomentEndPlate", "DrawFlangeAngles",
/// "DrawFlangeTees", "DrawFlangePlates", "BeamWebToColumnWeld".
void RegisterDrawer(const std::string& name, Drawer drawer);
/// Whether a drawer is registered under the name.
bool DrawerRegistered(const std::string& name);

/// What CallDrawer throws for a routine name that nothing registered: a
/// drawing that lacks a part says which, rather than leaving it blank.
struct UnregisteredDrawer : std::logic_error {
    explicit UnregisteredDrawer(const std::string& name);
    std::string name;
};

/// Whether the joint's drawing adds the seismic beam-web weld symbols (a
/// special frame's reduced beam section, or an AISC 358 end plate).
bool DrawsBeamWebWeld();

/// Runs the drawer of the name; throws UnregisteredDrawer for a name with
/// none registered. In DrawJoint that is a failing step like any other.
void CallDrawer(const std::string& name, int16_t view, const std::string& side = "");
/// Back to the drawers registered at start: the seismic beam-web weld, the
/// member drawers (column, girder, both beams) and the stiffeners', and the
/// column splice's drawers, which draw nothing until column splices come.
void ResetDrawers();

/// Every routine name DrawJoint and the report pages may call, each once:
/// the member drawers, the column splice, the stiffeners, the seismic
/// beam-web weld and every drawer of the choice rules.
std::vector<std::string> DrawerNamesAsked();
/// Those of DrawerNamesAsked that have no drawer registered; the program
/// start refuses to go on unless this is empty.
std::vector<std::string> UnregisteredDrawers();

/// The connection drawers of one side in the order Draw calls them: the
/// shear carrier's, then the moment carrier's, by the one table of choice
/// rules (carrier text, ConnectionTypeCode, the side beam's moment, the
/// seismic flags). Side "Right" or "Left".
std::vector<std::string> ConnectionDrawersOf(const std::string& side);

/// Redraws the joint on OutputTarget. Nothing at all when no beam, column
/// or girder is present and no column splice is set. Sets the members' top
/// levels and TopReferenceLevel, runs grscreen, the members, each present
/// side's connections, the stiffeners (views 0 and 1) and the seismic
/// beam-web weld (which leaves the side flags as it set them), then closes
/// channel 12. A failing step: in BatchMode BatchError -1 and the rest is
/// skipped; otherwise the error box of CloseOnFatalError("Draw",
/// "KestrumWin - Error", ...), then the next step.
void DrawJoint();

/// Installs DrawJoint as the data model's `Draw` (DrawHook); called once at
/// program start.
void InstallDrawing();
