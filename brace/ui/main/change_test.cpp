#include "brace/ui/main/change_test.h"

#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/records/annotations.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace brace {

namespace change_test_detail {

/// Puts CurrentFilePath back however the snapshot write ends.
class KeepFilePath {
  public:
    KeepFilePath() : kept_(::CurrentFilePath) {}
    ~KeepFilePath() { ::CurrentFilePath = kept_; }
    KeepFilePath(const KeepFilePath&) = delete;
    KeepFilePath& operator=(const KeepFilePath&) = delete;

  private:
    std::string kept_;
};

// A snapshot serves only this session's change test, which runs after every
// edit: it is written straight, without the synced save-and-rename that
// guards a connection file, which would cost the test a disk flush each time.
// It is a new file of the user folder, made by this write alone: a link
// planted under its name goes, never written through.
void WriteSnapshot(const char* name) {
    const std::string path = BraceSnapshotPath(name);
    ::CurrentFilePath = path;
    const std::string bytes = ConnectionFileBytes();
    const int n = platform::FreeFile();
    platform::ChannelCloser closer(n);
    platform::OpenOwnFile(n, path, platform::OpenMode::Output).PutBytes(bytes.data(), bytes.size());
    closer.Close();
}

/// What a drawing lays out for itself and keeps with the joint.
struct DrawingPlacements {
    std::array<CalloutEntry, CalloutLast + 1> callouts = CalloutTable;
    std::array<WeldSymbolEntry, WeldSymbolLast + 1> weldSymbols = WeldSymbolTable;
    std::array<DimensionEntry, DimensionLast + 1> dimensions = DimensionTable;
    std::array<float, 4> view{ViewLeft, ViewRight, ViewTop, ViewBottom};

    void PutBack() const {
        CalloutTable = callouts;
        WeldSymbolTable = weldSymbols;
        DimensionTable = dimensions;
        ViewLeft = view[0], ViewRight = view[1], ViewTop = view[2], ViewBottom = view[3];
    }
};

/// The joint's bytes as a snapshot of it holds them: the file's path is
/// among them, and a snapshot's is its own.
std::string SnapshotBytes() {
    KeepFilePath keep;
    ::CurrentFilePath = BraceSnapshotPath(kTemp1SnapshotName);
    return ConnectionFileBytes();
}

/// Whether the joint's bytes are those of the clean snapshot.
bool MatchesCleanSnapshot(const std::string& bytes) {
    try {
        return bytes == platform::ReadFileBytes(BraceSnapshotPath(kTemp1SnapshotName));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace change_test_detail

using namespace change_test_detail;

void KeepingDrawingPlacements(const std::function<void()>& command) {
    if (InterfaceRun) {
        command();
        return;
    }
    KeepFilePath keep;
    const std::string before = SnapshotBytes();
    const DrawingPlacements placements;
    command();
    const DrawingPlacements drawn;
    placements.PutBack();
    // Anything else the command changed is the joint's: it stays, and the
    // placements of its drawing with it.
    if (SnapshotBytes() != before) drawn.PutBack();
}

std::function<void()> KeepingAnUnchangedJoint(std::function<void()> command) {
    return [command = std::move(command)] {
        if (InterfaceRun || !MatchesCleanSnapshot(SnapshotBytes()))
            command();
        else
            KeepingDrawingPlacements(command);
    };
}

std::function<void()> LeavingAnUnchangedJointWhole(std::function<void()> command) {
    return [command = std::move(command)] {
        if (InterfaceRun) {
            command();
            return;
        }
        const std::string before = SnapshotBytes();
        const bool unchanged = MatchesCleanSnapshot(before);
        command();
        // An output designs the joint afresh for itself; what that run set
        // of the joint's rows is not the user's and goes back.
        if (unchanged && SnapshotBytes() != before) TakeBackConnectionRows(before);
    };
}

void CheckIfSaved(int16_t mode, bool& ask) {
    if (mode != 1 && mode != 2) return;
    KeepFilePath keep;
    if (mode == 1) {
        try {
            WriteSnapshot(kTemp1SnapshotName);
        } catch (const std::exception&) {
            // A stale clean snapshot could later hide a change: none is safer.
            platform::KillIfExists(BraceSnapshotPath(kTemp1SnapshotName));
        }
        ask = false;
        return;
    }
    try {
        WriteSnapshot(kTemp2SnapshotName);
        const std::string first = platform::ReadFileBytes(BraceSnapshotPath(kTemp1SnapshotName));
        const std::string second = platform::ReadFileBytes(BraceSnapshotPath(kTemp2SnapshotName));
        ask = first != second;
    } catch (const std::exception&) {
        // A test that cannot tell must not pass for "nothing changed": the
        // question is asked rather than the work lost.
        ask = true;
    }
}

} // namespace brace
