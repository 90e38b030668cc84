// The bolt-related globals the kernel reads and writes: the Bolt Selection
// dialog's own values, the non-ASTM bolt grade tables and the prying force of
// the last hanger check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Component whose bolts the Bolt Selection dialog edits ("Clip Angles Web",
/// "Web Plate", "Seat Angle", ...); set by the page that opens the dialog.
extern std::string BoltComponent;
/// List index of the non-ASTM bolt chosen in BoltSelection.NonASTMBoltList.
extern int16_t BoltGradeIndex;
/// "Serviceability", "Strength" or "Design as Bearing Bolt": which slip
/// resistance factors slip-critical bolts take.
extern std::string SlipLimitState;

/// Non-ASTM bolt grades in the order of BoltSelection.NonASTMBoltList (from 0):
/// names and tensile strengths Fu (N/mm^2). The grade table load fills them.
extern std::vector<std::string> BoltGradeNames;
extern std::vector<float> BoltGradeFu;

/// Prying force per bolt found by the last HangerStrength call.
extern float PryingForce;

/// Fu of the non-ASTM grade at BoltGradeIndex; 0 when the index lies outside
/// the table (no grade chosen, or the table not loaded).
float ChosenBoltGradeFu();

/// Puts every global above back to its start state (empty texts and tables, 0).
void ResetBoltGlobals();
