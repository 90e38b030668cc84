#include "records/batch_state.h"
#include "records/batch_running.h"

#include "platform/shell/globals_reset.h"

std::string CommandFile;
int16_t InputFileMissing = 0;
int16_t XmlInput = 0;
int16_t ShortBatch = 0;
int16_t PauseBatch = 0;
std::vector<std::string> BatchLines;
int32_t BatchLineCount = 0;
int16_t KeywordFound = 0;
int32_t BatchLineIndex = 0;
std::string KeywordName;
std::string KeywordValue;
std::string KeywordItem1;
std::string KeywordItem2;
std::string KeywordItem3;
std::string KeywordItem4;
std::string KeywordFirstItem;
std::string BatchDefaultMaterial;
std::string BatchConnectionID;
int32_t BatchBlockCount = 0;
int16_t BatchRunning = 0;
std::array<XmlTag, 1> XmlTags{};
int16_t XmlIndent = 0;
std::vector<std::string> XmlOpenElements;
int16_t XmlOutput = 0;

void ResetBatchState() {
    CommandFile.clear();
    InputFileMissing = 0;
    XmlInput = 0;
    ShortBatch = 0;
    PauseBatch = 0;
    BatchLines.clear();
    BatchLineCount = 0;
    KeywordFound = 0;
    BatchLineIndex = 0;
    KeywordName.clear();
    KeywordValue.clear();
    KeywordItem1.clear();
    KeywordItem2.clear();
    KeywordItem3.clear();
    KeywordItem4.clear();
    KeywordFirstItem.clear();
    BatchDefaultMaterial.clear();
    BatchConnectionID.clear();
    BatchBlockCount = 0;
    BatchRunning = 0;
    XmlTags.fill(XmlTag{});
    XmlIndent = 0;
    XmlOpenElements.clear();
    XmlOutput = 0;
}

namespace {
const bool kResetBatchStateRegistered = platform::RegisterGlobalsReset(&ResetBatchState);
} // namespace
