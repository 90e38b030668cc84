// Report lines the moment tee and flange angle designers write alike: the
// weld size limits, the bolt hole sizes and the block shear areas. Private to design/moment.
#pragma once

#include <string>

/// The two lines of a fillet weld w against its least size wmin and its
/// largest wmax ("Weld Size = " ...).
void WeldSizeLines(float w, float wmin, float wmax);

/// head, the first hole dimension, the length unit, `across`, the second
/// and the unit again, then `along`: "Bolt Holes on Tee: 0.8125 in.  Vert. X
/// 0.8125 in.  Horiz.".
void HoleLine(const std::string& head, float first, const std::string& across, float second,
              const std::string& along);

/// The net tension area of a block from its gross area Agt, less one hole
/// (dh, the hole plus 1/16 in.) of thickness t, or three with `threeHoles`:
/// the two "Ant = " lines and "= Ant AreaUnit". Returns Ant.
float NetTensionLines(float Agt, float dh, float t, bool threeHoles);

/// The gross and net shear areas along nl bolt rows at the pitch s with the
/// end distance Le (written `LeName`), holes dhl (the hole plus 1/16 in.)
/// and thickness t: an empty line, the three "Agv" lines, an empty line and
/// the three "Anv" lines.
struct ShearPlaneAreas {
    float Agv = 0, Anv = 0;
};
ShearPlaneAreas ShearPlaneLines(float nl, float s, float Le, const std::string& LeName, float dhl,
                                float t);
