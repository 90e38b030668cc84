// Attaching the code behind the More Data detail editor.
#pragma once

namespace brace {

/// Sets the handlers of the More Data form built so far.
void AttachAnglesAndPlates();

} // namespace brace
