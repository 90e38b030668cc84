// What the moment/shear start-up reads from outside beyond the shared start-up
// inputs (model/startup_inputs.h): the about text and the drawing font the
// machine offers. Private to ui/main.
#pragma once

#include "model/startup_inputs.h"

#include <string>
#include <vector>

/// The about text: "KestrumWin", line feed, "Design of Steel Connections",
/// line feed, "Version major.minor", two carriage returns, the closing line
/// and a line feed.
std::string AboutTextFor(int major, int minor);

/// The drawing font among `families`: "Arial", else "Modern", else "MS Sans
/// Serif", else "Times".
std::string ChooseDrawingFont(const std::vector<std::string>& families);
