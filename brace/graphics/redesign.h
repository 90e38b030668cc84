// The one routine every change of the brace joint ends in: reset what the user
// did not type, design twice, trim the members to the joint and draw the
// elevation on OutputDevice's target; a batch connection is written out.
#pragma once

#include <vector>

namespace brace {

/// Does nothing unless RedrawFlag is set. Joint configuration 1 (no column)
/// clears the column-side connectors on every call. With RedesignFlag: the
/// untyped connector sizes, gusset sizes and setbacks go back to their
/// seeds, the design runs with the report off, shared gussets take the
/// thicker of the two, the design runs again with the report as the caller
/// set it, and the column and beam ends are trimmed to the joint (the base
/// plate sized when its lengths were not typed). Then the elevation is drawn
/// with the pens of the target, RedrawFlag is cleared, and a batch run's
/// report pass writes InterfaceFolder + InterfaceConnectionId + ".kbr" and
/// the XML result body (WriteXmlResults) on channel 14. A
/// failing step is skipped; the rest of the pass goes on.
void RedesignAndDraw();

/// Shortens the column and the beams, laid out to the view window's edges, to
/// the box of the joint's members and gussets with a margin of the member
/// depths.
void TrimColumnAndBeamEnds();
/// The base plate's lengths left and right of the column centre line from the
/// column and the gussets of braces 5 and 3, when they were not typed.
void SizeBasePlate();
/// The weld symbols the pass draws, in order (an index may come twice).
std::vector<int> WeldSymbolCalls();

} // namespace brace
