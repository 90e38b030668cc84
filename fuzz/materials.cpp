// The user's grade, non-ASTM bolt and electrode files: the readers on any
// file, then the material load with that file in its place. Entries keep
// their names trimmed and non-empty, within the room given, and every grade
// and electrode list stays within its table.
#include "fuzz/fuzz_support.h"

#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/data_file_names.h"
#include "model/materials.h"
#include "platform/shell/globals_reset.h"
#include "records/material_globals.h"
#include "windows/kestrum_win.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace {

void CheckEntries(const std::vector<NamedStrengths>& entries, int room) {
    fuzz::Check(static_cast<int>(entries.size()) <= room, "more entries than room");
    for (const NamedStrengths& e : entries)
        fuzz::Check(!e.name.empty() && e.name.front() != ' ' && e.name.back() != ' ',
                    "an entry's name is empty or not trimmed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    platform::ResetAllGlobals();
    const int kind = input.ConsumeIntegralInRange<int>(0, 2);
    const bool metric = input.ConsumeBool();
    const int room = input.ConsumeIntegralInRange<int>(0, kMaterialCapacity);
    Units = metric ? "Metric" : "US";
    Spec = "LRFD";
    Conversions();
    VerifyFileNames();
    const std::string path = kind == 0
                                 ? (metric ? MetricMaterialFile : UserDataPath("usermaterial.txt"))
                             : kind == 1 ? MetricBoltFile
                                         : MetricWeldFile;
    fuzz::WriteFile(path, input.ConsumeRemainingBytesAsString());

    bool opened = false;
    switch (kind) {
    case 0:
        CheckEntries(ReadUserMaterials(path, room), room);
        break;
    case 1:
        CheckEntries(ReadBoltGrades(path, opened), kBoltGradeCapacity);
        break;
    default:
        CheckEntries(ReadElectrodes(path, room), room);
        break;
    }

    LoadWeldsandMaterials();
    for (platform::ComboBox* list : KestrumWin().MaterialList.Elements())
        fuzz::Check(list->ListCount() <= kMaterialCapacity, "a grade list beyond its table");
    return 0;
}
