#include "model/design_driver.h"

// The design driver is not built yet; the member assignment already calls it
// where a changed material asks for a new design.
void design() {}
