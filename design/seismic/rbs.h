// The AISC 358 reduced beam section.
#pragma once

#include <string>

/// Designs and reports the reduced beam section connection of the beams.
/// Empty until its own work lands.
void RBS_Design_358();

/// A load for the member panel as the report writes it, as the seismic
/// designs write the beam loads they compute; a value the report would write
/// in another form than a plain number (a power of ten, a negative in
/// brackets) keeps the panel's own, which reads back as typed.
std::string LoadBoxText(float value);
