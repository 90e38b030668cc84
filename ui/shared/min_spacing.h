// The Bolt Selection dialog's minimum spacing direction, its size box keys
// and the texts it keeps while hidden, which the brace program shares with
// the moment/shear program.
#pragma once

#include <cstdint>
#include <string>

/// The bolt size text of the dialog's last filling or OK (" .875", "7/8").
extern std::string BoltSizeText;
/// Minimum spacing texts kept by "Apply Selected Min. Spacing": along and
/// across the brace axis; empty until an option of that frame is chosen.
/// MinSpacingNormalText is also called NormalSpacingText.
extern std::string MinSpacingText;
extern std::string MinSpacingNormalText;
/// -1 while the brace program asks for the spacing's direction (its web-plate
/// bolt boxes set it before opening the dialog); the moment/shear program
/// never sets it. Also called OfferSpacingDirection.
extern int16_t MinSpacingByBraceAxis;

/// A choice in the minimum spacing list: shows and enables MinSpFrame while
/// MinSpacingByBraceAxis is set, and then clears the flag.
void BoltSelection_MinSpacing_Click();
/// k 0: MinSpacingText := the spacing box's text; 1: MinSpacingNormalText;
/// 2: both; any other k neither. Then MinSpFrame is hidden.
void BoltSelection_MinSpOp_Click(int16_t k);
/// Keys typed in the size box have no effect of their own.
void BoltSelection_BoltSize_KeyPress(int16_t& keyAscii);

/// Puts the four globals above back to their start.
void ResetMinSpacingGlobals();
