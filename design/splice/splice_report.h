// The column splice report's closing section. Private to design/splice.
#pragma once

/// The splice's strong-axis moment of inertia by its kind (0 for a kind
/// without one).
float SpliceInertia();

/// The "Moment of Inertia" section: the two columns' and the splice's, for
/// stiffness evaluation; no heading, no verdict.
void SpliceMomentOfInertia();
