#include "brace/ui/main/change_test.h"

#include "brace/model/connection_file.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"

#include <exception>
#include <string>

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
void WriteSnapshot(const char* name) {
    const std::string path = BraceSnapshotPath(name);
    ::CurrentFilePath = path;
    const std::string bytes = ConnectionFileBytes();
    platform::KillIfExists(path);
    const int n = platform::FreeFile();
    platform::ChannelCloser closer(n);
    platform::Open(n, path, platform::OpenMode::Binary).PutBytes(bytes.data(), bytes.size());
    closer.Close();
}

} // namespace change_test_detail

using namespace change_test_detail;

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
