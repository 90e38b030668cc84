// The brace program's handlers on the shared Bolt Selection dialog: loading
// and activating it for the component a More Data page edits, the option
// rules, the slotted-ply rules, the non-ASTM grade list with "Add Bolt", and
// OK and Cancel, which hide the form and keep it for the next use.
#pragma once

#include <cstdint>

namespace brace {

/// Enables the dialog, fills it from CurrentBolt and shows it modally for
/// BoltComponent (the caller sets both and the Slots captions); returns once
/// OK or Cancel has hidden the form, CurrentBolt then holds the accepted bolt.
void ShowBraceBoltSelection();

/// Once per loading: BoltSelectionClosed set, a choice in every option group
/// (A325, N, A, STD), the slot boxes from CurrentBolt, the size and spacing
/// lists (metric: the user bolt file into the grade list), and the size and
/// spacing texts of the last OK ("7/8", metric "22", and StdSpacingText
/// before any).
void BoltSelection_Form_Load();
/// Every showing: the unit captions (metric: A325M, A490M and the non-ASTM
/// option with the list on BoltGradeIndex; US: no non-ASTM option) and the
/// seismic restriction.
void BoltSelection_Form_Activate();
/// The option rules of option k (0..14), then the seismic restriction:
/// under seismic design with R > 3 no "SSLP", "LSLN" nor "LSLP", and "OVS"
/// only for "Brace", "Claw Angle" and "Web Plate" bolts.
void BoltSelection_BoltProp_Click(int16_t k);
/// Ticking slot box k clears the boxes the component's plies may not slot
/// together with it.
void BoltSelection_Slots_Click(int16_t k);
/// A grade chooses that entry (BoltGradeIndex); "Add Bolt" asks a name and
/// an Fu and adds the bolt to the list and the user bolt file. Moves made
/// from code run nothing.
void BoltSelection_NonASTMBoltList_Click();
/// CurrentBolt from the options and texts (the chosen non-ASTM entry kept in
/// the record), hidden, LastDefinedBolt a copy, BoltSelectionClosed set.
void BoltSelection_CmdOK_Click();
/// The controls back to CurrentBolt and the texts of the last OK, the grade
/// entry as it was shown; hidden, BoltSelectionClosed set. CurrentBolt stays.
void BoltSelection_Cancel_Click();
/// "CmdOK" (before any comma) presses OK; anything else does nothing.
void BoltSelection_RunEventsInBoltSelection_Change();

/// Attaches the brace handlers to the shared Bolt Selection dialog; program
/// start and tests.
void AttachBraceBoltSelection();

} // namespace brace
