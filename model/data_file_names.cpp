#include "model/data_file_names.h"

#include "platform/shell/globals_reset.h"

#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/shell.h"
#include "records/main_selections.h"

#include <string_view>

std::string MetricIShapesFile;
std::string MetricTeeShapesFile;
std::string MetricAnglesFile;
std::string MetricChannelsShapeFile;
std::string MetricHSSFile;
std::string MetricMaterialFile;
std::string MetricBoltFile;
std::string MetricWeldFile;

namespace {

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Sets the global whose key is `key` from the saved value, when the global is
// still empty or still holds the default an earlier load gave it (a US start
// defaults all eight, and a later switch to metric units must still bring
// back the saved names); unknown keys set nothing.
void ApplySavedLine(const std::string& line) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) return;
    const std::string_view key = TrimBlanks(std::string_view(line).substr(0, eq));
    const std::string_view value = TrimBlanks(std::string_view(line).substr(eq + 1));
    for (const DataFileNameEntry& e : DataFileNameEntries()) {
        if (key == e.key) {
            if (e.name->empty() || *e.name == UserDataPath(e.defaultName))
                *e.name = std::string(value);
            return;
        }
    }
}

} // namespace

const std::array<DataFileNameEntry, 8>& DataFileNameEntries() {
    static const std::array<DataFileNameEntry, 8> entries{{
        {"MetricIShapesFile", "User Metric I-Shapes.txt", &MetricIShapesFile},
        {"MetricTeeShapesFile", "User Metric Tees.txt", &MetricTeeShapesFile},
        {"MetricAnglesFile", "User Metric Angles.txt", &MetricAnglesFile},
        {"MetricChannelsShapeFile", "User Metric Channels.txt", &MetricChannelsShapeFile},
        {"MetricHSSFile", "User Metric HSS.txt", &MetricHSSFile},
        {"MetricMaterialFile", "User Metric Material.txt", &MetricMaterialFile},
        {"MetricBoltFile", "User Metric Bolts.txt", &MetricBoltFile},
        {"MetricWeldFile", "User Metric Weld.txt", &MetricWeldFile},
    }};
    return entries;
}

std::string UserDataPath(const std::string& name) {
    return platform::JoinPath(platform::UserFolder(), name);
}

std::string ProgramDataPath(const std::string& name) {
    return platform::JoinPath(platform::DataFolder(), name);
}

std::string MetricDataFileNamesPath() {
    return UserDataPath("MetricDataFileNames");
}

void VerifyFileNames() {
    if (Units == "Metric" && BatchMode == 0) {
        const std::string path = MetricDataFileNamesPath();
        if (platform::FileExists(path)) {
            try {
                for (const std::string& line : platform::ReadTextLines(path))
                    ApplySavedLine(line);
            } catch (const platform::FileError&) {
                // An unreadable file leaves the names to their defaults.
            }
        }
    }
    for (const DataFileNameEntry& e : DataFileNameEntries()) {
        if (e.name->empty()) *e.name = UserDataPath(e.defaultName);
    }
}

void SaveMetricDataFileNames() {
    // The writer's order differs from the boxes' order: HSS before channels.
    const std::string* const order[] = {
        &MetricIShapesFile,       &MetricTeeShapesFile, &MetricAnglesFile, &MetricHSSFile,
        &MetricChannelsShapeFile, &MetricMaterialFile,  &MetricBoltFile,   &MetricWeldFile};
    platform::SaveReplacing(MetricDataFileNamesPath(), platform::OpenMode::Output,
                            [&](platform::Channel& ch) {
                                for (const std::string* name : order) {
                                    for (const DataFileNameEntry& e : DataFileNameEntries()) {
                                        if (e.name == name)
                                            ch.Print(std::string(e.key) + " = " + *name);
                                    }
                                }
                            });
}

void ResetDataFileNames() {
    for (const DataFileNameEntry& e : DataFileNameEntries())
        e.name->clear();
}

namespace {
const bool kResetDataFileNamesRegistered = platform::RegisterGlobalsReset(&ResetDataFileNames);
} // namespace
