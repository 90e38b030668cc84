// Where the brace program's drawing goes, and the batch run's folder and
// connection id that name its drawing-record and DXF files.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// The target of the drawing primitives: "Ekran" or "" the drawing area,
/// "Interface" the drawing area and the drawing-record file, "hardcopy" the
/// printer, "dxf" the DXF file; any other text draws nothing. Every writer of
/// another value sets "Ekran" back when it is done.
extern std::string OutputDevice;
/// The batch run's output folder and the id of the connection being drawn;
/// the .grp and .dxf files are named from them.
extern std::string InterfaceFolder;
extern std::string InterfaceConnectionId;
/// -1 while the design run sets the drawing scale up: GrScale then shows no
/// Drawing Scale dialog.
extern int16_t ScalingForDesign;
/// The start-up preference that keeps the K-brace notice off (-1, the start
/// value) or shows it on every elevation pass (0).
extern int16_t KBraceNoteOff;

/// Puts them back to "Ekran", "", "", 0, -1 (registered with the program's one
/// reset).
void ResetBraceOutputDevice();

} // namespace brace
