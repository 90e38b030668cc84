#include "brace/model/materials.h"

#include "brace/kernel/bolt_holes.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/geometry.h"
#include "brace/model/connection_file.h"
#include "brace/model/new_connection.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/user_defaults.h"
#include "brace/records/user_folder.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/data_file_names.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"
#include "windows/bolt_selection.h"
#include "windows/spec_and_us_or_metric.h"

#include <exception>
#include <vector>

namespace brace {

namespace {

constexpr const char* kAddMaterial = "Add Material";
/// The material list's size limit, "Add Material" included while it fits.
constexpr int kMaterialListRoom = 32;
constexpr int kFirstUserGrade = 15;
/// US: 16 user grades (positions 15..30); metric: up to position 29.
constexpr int kUSUserGrades = 16;
constexpr int kMetricGradeEnd = 30;
constexpr int kFirstFileElectrode = 6;

template <class F> void Step(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

std::vector<platform::ComboBox*> AttachmentLists() {
    return AnglesAndPlates().AtachmentMaterial.Elements();
}

template <std::size_t N> void FillBuiltInGrades(const std::array<SteelGrade, N>& grades) {
    platform::ListBox& materials = KesBrace().Materials;
    materials.Clear();
    // Cleared in both unit systems: a second OK must not leave the grades of
    // the first behind the new ones, or positions would no longer match the
    // strength tables.
    std::vector<platform::ComboBox*> lists = AttachmentLists();
    for (platform::ComboBox* list : lists)
        list->Clear();
    MaterialFy.fill(0);
    MaterialFu.fill(0);
    for (std::size_t i = 0; i < N; ++i) {
        materials.AddItem(grades[i].name);
        for (platform::ComboBox* list : lists)
            list->AddItem(grades[i].name);
        MaterialFy[i] = grades[i].Fy;
        MaterialFu[i] = grades[i].Fu;
    }
}

void SetDefaultMaterials(bool us) {
    DefaultWMaterial = us ? "A992" : "A992M";
    DefaultWTMaterial = DefaultWMaterial;
    DefaultHSSMaterial = "A500-B-46";
    DefaultMaterialRoundHSS = "A500-B-42";
    DefaultPipeMaterial = us ? "A53-B" : "A53M-B";
    DefaultPlateMaterialName = us ? "A36" : "A36M";
    DefaultWMaterialIndex = MaterialIndex(DefaultWMaterial);
    DefaultWTMaterialIndex = MaterialIndex(DefaultWTMaterial);
    DefaultHSSMaterialIndex = MaterialIndex(DefaultHSSMaterial);
    DefaultMaterialRoundHSSIndex = MaterialIndex(DefaultMaterialRoundHSS);
    DefaultPipeMaterialIndex = MaterialIndex(DefaultPipeMaterial);
    DefaultPlateMaterialIndex = MaterialIndex(DefaultPlateMaterialName);
}

void FillElectrodes(const std::array<const char*, 6>& names) {
    platform::ListBox& list = KesBrace().Electrodes;
    list.Clear();
    for (const char* name : names)
        list.AddItem(name);
}

/// Grades of a file from position 15 on, at most up to `end` (exclusive).
void AppendFileGrades(const std::string& path, int end, bool toAttachments) {
    const auto grades = ReadUserMaterials(path, end - kFirstUserGrade);
    int position = kFirstUserGrade;
    for (const NamedStrengths& g : grades) {
        if (position >= end || position >= static_cast<int>(MaterialFy.size())) break;
        MaterialFy[static_cast<std::size_t>(position)] = g.first;
        MaterialFu[static_cast<std::size_t>(position)] = g.second;
        KesBrace().Materials.AddItem(g.name);
        if (toAttachments)
            for (platform::ComboBox* list : AttachmentLists())
                list->AddItem(g.name);
        ++position;
    }
}

void LoadUSGrades() {
    Step([] { FillBuiltInGrades(BraceUSGrades()); });
    Step([] {
        SetDefaultMaterials(true);
        for (platform::ComboBox* list : AttachmentLists())
            list->SetListIndex(0);
    });
    Step([] { FillElectrodes(BraceUSElectrodes()); });
    Step([] { AppendFileGrades(UserMaterialPath(), kFirstUserGrade + kUSUserGrades, false); });
    Step([] { KesBrace().Materials.AddItem(kAddMaterial); });
    ElectrodeName = "E70XX";
    ElectrodeStrength = 70;
}

void LoadMetricGrades() {
    Step([] { FillBuiltInGrades(BraceMetricGrades()); });
    Step([] { SetDefaultMaterials(false); });
    Step([] { FillElectrodes(BraceMetricElectrodes()); });
    Step([] {
        const int room = static_cast<int>(ElectrodeNames.size()) - kFirstFileElectrode;
        int position = kFirstFileElectrode;
        for (const NamedStrengths& e : ReadElectrodes(MetricWeldFile, room)) {
            ElectrodeNames[static_cast<std::size_t>(position)] = e.name;
            ElectrodeStrengths[static_cast<std::size_t>(position)] = e.first;
            KesBrace().Electrodes.AddItem(e.name);
            ++position;
        }
    });
    Step([] { AppendFileGrades(MetricMaterialFile, kMetricGradeEnd, true); });
    Step([] { KesBrace().Materials.AddItem(kAddMaterial); });
    Step([] { KesBrace().Electrodes.SetListIndex(1); });
    ElectrodeName = "E48XX";
    ElectrodeStrength = 480;
}

} // namespace

const std::array<SteelGrade, 15>& BraceUSGrades() {
    static const std::array<SteelGrade, 15> grades{{{"A992", 50, 65},
                                                    {"A500-B-42", 42, 58},
                                                    {"A500-B-46", 46, 58},
                                                    {"A53-B", 35, 60},
                                                    {"A36", 36, 58},
                                                    {"A529-50", 50, 65},
                                                    {"A529-55", 55, 70},
                                                    {"A572-42", 42, 60},
                                                    {"A572-50", 50, 65},
                                                    {"A572-60", 60, 75},
                                                    {"A572-65", 65, 80},
                                                    {"A242-42", 42, 63},
                                                    {"A242-46", 46, 67},
                                                    {"A242-50", 50, 70},
                                                    {"A588-50", 50, 70}}};
    return grades;
}

const std::array<SteelGrade, 15>& BraceMetricGrades() {
    static const std::array<SteelGrade, 15> grades{{{"A992M", 345, 450},
                                                    {"A500-B-42", 290, 400},
                                                    {"A500-B-46", 315, 400},
                                                    {"A53M-B", 240, 415},
                                                    {"A36M", 250, 400},
                                                    {"A529M-290", 290, 415},
                                                    {"A529M-345", 345, 485},
                                                    {"A572M-290", 290, 415},
                                                    {"A572M-345", 345, 450},
                                                    {"A572M-415", 415, 520},
                                                    {"A572M-450", 450, 550},
                                                    {"A242M-290", 290, 435},
                                                    {"A242M-315", 315, 460},
                                                    {"A242M-345", 345, 485},
                                                    {"A588M-345", 345, 485}}};
    return grades;
}

const std::array<const char*, 6>& BraceUSElectrodes() {
    static const std::array<const char*, 6> names{"E60XX", "E70XX",  "E80XX",
                                                  "E90XX", "E100XX", "E110XX"};
    return names;
}

const std::array<const char*, 6>& BraceMetricElectrodes() {
    static const std::array<const char*, 6> names{"E43XX", "E48XX", "E55XX",
                                                  "E62XX", "E69XX", "E76XX"};
    return names;
}

std::string UserMaterialPath() {
    return BraceUserFolder() + "/usermaterial.txt";
}

void LoadWeldsandMaterials() {
    // 1-2: the grades and electrodes of the units.
    const bool us = Units != "Metric";
    if (us)
        LoadUSGrades();
    else
        LoadMetricGrades();
    // 3: a plate grade the list lacks falls back to the built-in one.
    Step([us] {
        const auto at = static_cast<std::size_t>(DefaultPlateMaterialIndex);
        if (at >= MaterialFy.size() || MaterialFy[at] == 0) {
            DefaultPlateMaterialName = us ? "A36" : "A36M";
            DefaultPlateMaterialIndex = MaterialIndex(DefaultPlateMaterialName);
        }
    });
    // 4-5: every member and component its default grade; the dialog hidden.
    Step(AssignDefaultMaterials);
    Step([] { SpecAndUSorMetric().Hide(); });
    Step([] { BoltSelection().Reload(); });
    // 6: the non-ASTM bolts, in both unit systems.
    Step([] { ReadUserBoltFile(MetricBoltFile); });
    // 7-8: the unit constants and the clean state of a new connection.
    Step(UnitConversions);
    Step([] {
        ::CurrentFilePath = BraceSnapshotPath(kInitSnapshotName);
        WriteConnectionFile();
    });
}

int AddUserMaterial(const std::string& name, float fy, float fu) {
    platform::ListBox& list = KesBrace().Materials;
    const int16_t count = list.ListCount();
    if (name.empty() || name.find('"') != std::string::npos) return -1;
    if (count == 0 || count >= kMaterialListRoom || list.List(count - 1) != kAddMaterial) return -1;
    const int16_t at = static_cast<int16_t>(count - 1);
    if (at >= static_cast<int16_t>(MaterialFy.size())) return -1;
    const std::string line =
        "\"" + name + "\"," + ::DefaultNumberText(fy) + "," + ::DefaultNumberText(fu);
    const int channel = platform::FreeFile();
    platform::OpenOwnFile(channel, UserMaterialPath(), platform::OpenMode::Append).Print(line);
    platform::Close(channel);
    MaterialFy[static_cast<std::size_t>(at)] = fy;
    MaterialFu[static_cast<std::size_t>(at)] = fu;
    list.RemoveItem(at);
    list.AddItem(name);
    for (platform::ComboBox* box : AttachmentLists())
        box->AddItem(name);
    if (list.ListCount() < kMaterialListRoom - 1) list.AddItem(kAddMaterial);
    list.SetListIndex(at);
    return at;
}

} // namespace brace
