// The seismic brace force dialog, the seismic brace forces and the report
// produced again, as the main window calls them; the seismic and report
// viewer work fills their bodies.
#pragma once

namespace brace {

/// Shows the seismic brace force dialog for CurrentMember, modally. Does
/// nothing yet.
void ShowSeismicForces();
/// The brace forces of CurrentMember from its seismic parameters. Does
/// nothing yet.
void CalculateSeismicForces();
/// Produces the report again with the report page's font (FontDialogTarget
/// "Report", then CalculationReport).
void RegenerateReport();

} // namespace brace
