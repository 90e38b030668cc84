// Copies of globals taken at one moment and put back as often as wanted: a
// program that starts many connections in a row takes one of the state a new
// connection starts from and puts it back before each. Every subsystem whose
// globals describe the connection registers them beside its reset; what
// describes the run or the session (the batch's own counters, the files of
// the session, caches) is not registered and outlives the put-back.
#pragma once

#include <functional>
#include <tuple>
#include <vector>

namespace platform {

/// A function that copies some globals and returns the function that puts
/// that copy back.
using StateTaker = std::function<std::function<void()>()>;

/// Adds a taker to the program's list; returns true so that a subsystem can
/// register from a namespace-scope initializer.
bool RegisterStateTaker(StateTaker take);

/// Registers `globals` (objects that live as long as the program) to be
/// copied whole by a snapshot and assigned back by its Restore.
template <class... T> bool RegisterSnapshotState(T&... globals) {
    return RegisterStateTaker([&globals...]() -> std::function<void()> {
        return
            [copies = std::tuple<T...>(globals...), &globals...] { std::tie(globals...) = copies; };
    });
}

/// Every registered state as it stood when Take ran.
class StateSnapshot {
  public:
    static StateSnapshot Take();
    /// Puts every copy back; the snapshot stays, to be put back again.
    void Restore() const;

  private:
    std::vector<std::function<void()>> putBack_;
};

} // namespace platform
