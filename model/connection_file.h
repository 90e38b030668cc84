// The connection file writer, as far as the table loading needs it: the
// clean-state snapshot Init. is written through it.
#pragma once

/// Writes the whole connection state to the path in CurrentFilePath, replacing
/// any file there. The writer itself comes with the connection file; until
/// then this writes nothing.
void Save_File();
