// The redraw the main window's drawing area shows, with every drawer it
// calls: the graphics core's own and those of the shear and moment drawing
// libraries, installed together at program start.
#pragma once

/// Installs DrawJoint as the data model's `Draw` and registers the shear and
/// moment connection drawers beside the graphics core's. Throws
/// std::logic_error naming every routine name the redraw asks for that is
/// still without a drawer, so that a program lacking a drawing stops at its
/// start instead of leaving that part of every joint blank.
void InstallRedrawAndDrawers();
