#include "records/main_selections.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

int16_t ConnectionTypeCode = kBeamToColumnFlange;
int16_t HssColumn = 0;
std::string SeismicLoading;
int16_t FileJustRead = 0;
int16_t BatchMode = 0;
std::string BatchJobName;
std::string DesignMode;
std::string CurrentFileName;
std::string CurrentFilePath;
std::string CommandLineFile;
int16_t OpenDirectly = 0;
std::string ProgramTitle;
std::string BetaChar = "\u00DF";

void ResetMainSelections() {
    ConnectionTypeCode = kBeamToColumnFlange;
    HssColumn = 0;
    SeismicLoading.clear();
    FileJustRead = 0;
    BatchMode = 0;
    BatchJobName.clear();
    DesignMode.clear();
    CurrentFileName.clear();
    CurrentFilePath.clear();
    CommandLineFile.clear();
    OpenDirectly = 0;
    ProgramTitle.clear();
    BetaChar = "\u00DF";
}

namespace {
const bool kResetMainSelectionsRegistered = platform::RegisterGlobalsReset(&ResetMainSelections);
// The connection's part; the run's, the file's and the program's names are
// the session's.
const bool kMainSelectionsSnapshotRegistered =
    platform::RegisterSnapshotState(ConnectionTypeCode, HssColumn, SeismicLoading, FileJustRead);
} // namespace
