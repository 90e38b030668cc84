// The design driver, as far as the member assignment needs it: a changed
// material re-runs the design of the joint.
#pragma once

/// Designs the joint from the records and redraws it. The driver itself comes
/// with the design work; until then this does nothing.
void design();
