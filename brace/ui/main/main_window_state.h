// The brace main window's own state: the start-up texts and the flags of the
// start-up, the sketch and the commands that no lower layer reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brace {

/// The start-up message: "KESTRUM BRACE", "Design of Braced Frame
/// Connections", "Version " major.minor, each line ended by a carriage return,
/// then two more.
extern std::string StartupText;
/// The configuration shown before the last change; -1 at start-up.
extern int16_t LastConfigType;
/// Preference flags set at start-up (KBraceNoteOff, which the elevation
/// reads, is in brace/records/output_device.h).
extern int16_t BeamFxIsInput;
/// A result within this factor of its limit is not called NG by the viewer.
extern float NGCloseFactor;
/// The dragged offsets of the numbered dimensions, 1..60.
extern std::array<float, 61> DimensionDrag;
/// True until the clip angle note has been shown once.
extern bool ClipAngleNoteArmed;
/// The drawing area's text colour after a Fonts change.
extern int32_t DrawingTextColor;
/// True once the first activation has run its one-time steps.
extern bool BraceMainWindowActivated;
/// -1 when the last New was cancelled at its save question (read by the
/// joint configuration buttons), else 0.
extern int16_t NewCancelled;
/// The unload mode of the last close request: 0 the close box, 1 the
/// program closing itself (after a program update).
extern int16_t UnloadMode;

/// The start-up message for the program's version numbers.
std::string StartupTextFor(int major, int minor);

} // namespace brace
