/*
 * Keeps the three bolt-row tables in one object behind the public references, so that a single
 * assignment, registered with the program's reset, zeroes them all while the references stay
 * valid.
 */
#include "brace/records/bolt_rows.h"

#include "platform/shell/globals_reset.h"

namespace brace {

namespace {
struct BoltRowsState {
    PerMember<float> minRows{};
    PerMember<float> maxRows{};
    RowBoltGrid rowBolts{};
};
BoltRowsState rowsState;
} // namespace

PerMember<float>& MinBoltRows = rowsState.minRows;
PerMember<float>& MaxBoltRows = rowsState.maxRows;
RowBoltGrid& RowBoltCount = rowsState.rowBolts;

void ResetBoltRows() {
    rowsState = BoltRowsState{};
}

namespace {
const bool kBoltRowsResetRegistered = platform::RegisterGlobalsReset(&ResetBoltRows);
} // namespace

} // namespace brace
