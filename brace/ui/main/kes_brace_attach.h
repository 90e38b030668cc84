// Attaching the code behind the brace program's main window and its start-up
// options dialog.
#pragma once

namespace brace {

// Sets every handler of the main window and the start-up options dialog.
void AttachKesBrace();

} // namespace brace
