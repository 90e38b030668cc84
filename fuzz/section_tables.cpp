// The section table readers on any file: the I-shape record files, the text
// tables of user and non-US I-shapes, tees, channels, angles and HSS, each
// followed by the sort and the section lists. Every table stays within its
// capacity, every kept entry has a name, and list item k is entry k.
#include "fuzz/fuzz_support.h"

#include "model/shape_tables.h"
#include "platform/shell/globals_reset.h"
#include "records/globals.h"
#include "windows/attachments.h"
#include "windows/kestrum_win.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <exception>
#include <string>

namespace {

using Reader = void (*)(const std::string&);

constexpr Reader kReaders[] = {ReadIShapeFile,      ReadOldMetricIShapeFile, ReadUserIShapeFile,
                               ReadNonUSIShapeFile, ReadNonUSTeeFile,        ReadChannelFile,
                               ReadAngleFile,       ReadHSSWithName,         ReadHSSWithoutName,
                               ReadHSSFile,         ReadMetricHSSFile,       ReadNonUSHSSFile};

void CheckTables() {
    fuzz::Check(nIShapes >= 0 && nIShapes < IShapeCapacity, "I-shape count");
    fuzz::Check(nTees >= 0 && nTees < TeeCapacity, "tee count");
    fuzz::Check(nChannels >= 0 && nChannels < ChannelCapacity, "channel count");
    fuzz::Check(nAngles >= 0 && nAngles < AngleCapacity, "angle count");
    fuzz::Check(nHSS >= 0 && nHSS < HSSCapacity, "HSS count");
    for (int i = 1; i <= nIShapes; ++i)
        fuzz::Check(!IShapes[i].Name.empty(), "an I-shape without a name");
    for (int i = 1; i <= nAngles; ++i)
        fuzz::Check(Angles[i].ListIndex == i - 1, "an angle's list position");
    AttachmentsForm& att = Attachments();
    fuzz::Check(att.ClipAngleList.ListCount() == nAngles, "the angle list");
    fuzz::Check(att.ChannelList.ListCount() == nChannels + 1, "the channel list");
    for (int i = 1; i <= nChannels; ++i)
        fuzz::Check(att.ChannelList.List(static_cast<int16_t>(i)) == Channel[i].Name,
                    "channel list item k is not entry k");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    platform::ResetAllGlobals();
    const Reader reader = input.PickValueInArray(kReaders);
    const std::string path = fuzz::ScratchPath("section-table");
    fuzz::WriteFile(path, input.ConsumeRemainingBytesAsString());
    nIShapes = nTees = nAngles = nChannels = nHSS = 0;
    // The load runs each reader as a step that may fail with a standard error,
    // keeping what was read before it.
    try {
        reader(path);
    } catch (const std::exception&) {
    }
    Sorter();
    CheckTables();
    return 0;
}
