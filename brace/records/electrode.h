// The electrode the brace joint's fillet welds are made with.
#pragma once

namespace brace {

/// Fexx of the chosen electrode: 70 ksi (US) or 480 N/mm^2 (metric) unless
/// another is chosen; read by every weld strength of the brace designs.
extern float ElectrodeStrength;

/// The length factor beta of the brace-to-gusset weld last reported (a WT
/// brace's flange welds); 0 until a report writes it.
extern float WeldBeta;

/// Puts ElectrodeStrength back to 70 and WeldBeta to 0; registered with the program's one reset.
void ResetBraceElectrode();

} // namespace brace
