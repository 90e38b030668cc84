// The code behind the Bolt Selection dialog: filling it from CurrentBolt,
// the option rules, the non-ASTM grade list with "Add Bolt", and OK and
// Cancel, of which only OK hands the bolt to the component being edited.
#pragma once

// BoltSizeText, the size text shown when the dialog was last filled, is the
// dialog's own state, which both programs share.
#include "ui/shared/min_spacing.h"

#include <cstdint>
#include <string>

/// Load: fills the controls from CurrentBolt, the size and spacing lists
/// (metric: the grade list from MetricBoltFile, with a message naming a
/// damaged entry), gives CurrentBolt a spacing, commits it with one OK pass
/// and copies it into the edit copy BoltComponent names.
void BoltSelection_Form_Load();
/// Every showing: unit captions (metric: option 14 enabled, the grade entry
/// BoltGradeIndex selected without running the list's rules; US: option 14
/// disabled), slot captions by BoltComponent, then SetBoltProps. Keeps the
/// bolt as shown, which Cancel puts back.
void BoltSelection_Form_Activate();
/// Hands CurrentBolt to the component (DeactivateBolts) after an OK, and
/// only then.
void BoltSelection_Form_Deactivate();
/// The captions of the four Slots boxes for the plies of BoltComponent;
/// a component without plies of its own leaves them as they are.
void BoltSelection_SetSlotCaptions();
/// Selects the options of CurrentBolt's grade, type, class and hole (each
/// running its rules), the slot boxes and the size and spacing texts.
void BoltSelection_SetBoltProps();
/// The option rules of option k (0..14).
void BoltSelection_BoltProp_Click(int16_t k);
/// A person's choice in the grade list: a grade name makes CurrentBolt
/// non-ASTM at that index; "Add Bolt" asks a name and an Fu and adds the
/// grade to the list and to MetricBoltFile. Choices made from code run
/// nothing.
void BoltSelection_NonASTMBoltList_Click();
/// OK: SlipLimitState from the options (for an "SC" bolt), then BoltsOK; a
/// size of 0 or less or a negative spacing is refused with a message naming
/// the box, and nothing is committed. Hides the dialog.
void BoltSelection_CmdOK_Click();
/// Cancel: CurrentBolt as it was shown, the options back to it; hides.
void BoltSelection_Cancel_Click();

/// Attaches the handlers above to BoltSelection's events.
void AttachBoltSelection();
