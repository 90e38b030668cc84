#include "platform/shell/state_snapshot.h"

#include <utility>

namespace platform {

namespace {

std::vector<StateTaker>& StateTakers() {
    static std::vector<StateTaker> takers;
    return takers;
}

} // namespace

bool RegisterStateTaker(StateTaker take) {
    if (take) StateTakers().push_back(std::move(take));
    return true;
}

StateSnapshot StateSnapshot::Take() {
    StateSnapshot snapshot;
    snapshot.putBack_.reserve(StateTakers().size());
    for (const StateTaker& take : StateTakers())
        snapshot.putBack_.push_back(take());
    return snapshot;
}

void StateSnapshot::Restore() const {
    for (const std::function<void()>& putBack : putBack_)
        putBack();
}

} // namespace platform
