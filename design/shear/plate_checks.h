// Report lines the single plate designers share: a distance checked against
// its minimum, a bolt spacing against its minimum, and the shear yielding of
// an HSS face under the plate. Private to design/shear.
#pragma once

#include <string>

/// Writes "= value >_ minimum unit  (OK)", or with " << " and "  (NG)" when
/// the value falls short (Meets decides), the unit LengthUnit.
void AtLeastLine(float value, float minimum);

/// Writes `label` followed by the spacing and " >_ Minimum Spacing = " (or
/// " << Minimum Spacing = ") the minimum, LengthUnit and "  (OK)" / "  (NG)".
void SpacingLine(const std::string& label, float spacing, float minimum);

/// Writes the shear yielding check of the HSS face (Column) under a plate of
/// thickness t and yield stress Fyp: the title, the formula and
/// " t*Fyp  <_  Fu*t (OK)" or with " >> " and " (NG)". The check passes when
/// t <= Column.Fu x Column.tf / Fyp.
void ReportHssFaceYielding(float t, float Fyp);
