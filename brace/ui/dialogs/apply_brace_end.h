// Apply of a brace's end connectors: the switches of the claw angles and web
// splice plates, the claw angle and splice plate pages, the hole records of
// every bolted ply of the brace end, and the brace bolts or welds of the
// sections other than W.
#pragma once

#include <cstdint>

namespace brace {

/// The gusset's claw and brace holes from the bolt defaults, and whether
/// member m's claw angles and web plates are on (every member).
void ApplyBraceEndSwitches(int16_t m);
/// The claw angle page of brace m (3..6), or an empty record without claws.
void ApplyClawAnglePage(int16_t m);
/// The splice plate page of brace m (3..6): the web plates of a W brace or
/// the splice plate of an HSS brace; an empty record for the sections
/// without them (an HSS brace keeps its record).
void ApplyWebPlatePage(int16_t m);
/// The holes and their increments of every bolted ply of brace m's end.
void ApplyBraceEndHoles(int16_t m);
/// The bolts ("Bolted") or welds ("Welded") of brace m to its gusset, for the
/// sections other than W.
void ApplyBraceBoltsOrWelds(int16_t m);

} // namespace brace
