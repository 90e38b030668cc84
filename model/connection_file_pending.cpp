#include "model/connection_file.h"

// The connection file layout and its writer are not built yet; the table
// loading already calls the writer at the point where the Init. snapshot
// belongs, so that nothing moves when the writer arrives.
void Save_File() {}
