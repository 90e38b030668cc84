// The complete-joint-penetration weld symbol of a seismic beam web.
#pragma once

/// Draws the symbol of each active side's beam web to column CJP weld in an
/// AISC 358 joint (a reduced beam section in a special frame, or a bolted
/// end plate), with the length between the weld access holes; nothing for a
/// side whose web is a single plate, and nothing at all when the right
/// beam's is.
void DrawSeismicBeamWebWeld();
