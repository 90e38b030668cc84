#include "model/shut_down.h"

// The shut-down (session files, batch status) is not built yet; Cancel on the
// start-up dialog already calls it where it belongs.
void ExitKestrum_Click1() {}
