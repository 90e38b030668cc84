// The change test that decides whether the user is asked to save: two
// snapshots of the joint in the user folder, compared byte for byte.
#pragma once

#include <cstdint>

namespace brace {

/// The change test. Mode 1 writes the snapshot temp1 (user folder) of the
/// joint as it stands and sets `ask` false; mode 2 writes temp2 and sets
/// `ask` true when the two snapshots differ in any byte. A test that cannot
/// tell (a snapshot missing or not written) sets `ask` true, so that no
/// change is dropped unasked. Other modes do nothing. CurrentFilePath is the
/// same afterwards.
void CheckIfSaved(int16_t mode, bool& ask);

} // namespace brace
