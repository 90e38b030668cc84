#include "ui/main/member_materials.h"

#include "kernel/box_refusals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/data_file_names.h"
#include "model/member_assignment.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/main/panel_layout.h"
#include "windows/attachments.h"
#include "windows/kestrum_win.h"
#include "windows/more_attachments.h"

#include <exception>

namespace {

/// List 0 takes the add command while it holds fewer entries than this.
constexpr int16_t kListRoom = 32;
/// "Add Material" is offered again while list 0 holds at most this many.
constexpr int16_t kOfferAddUpTo = 30;
constexpr const char* kAddMaterial = "Add Material";

// Set while code puts list 0 back after a refused or cancelled addition.
bool restoring = false;

/// A number as the toolkit prints it: a blank in the sign's place.
std::string Printed(float value) {
    return (value >= 0 ? " " : "") + PlainNumberText(value);
}

/// List `index` back on its member's grade, without the list's handler.
void PutListBack(int16_t index) {
    platform::ComboBox& list = KestrumWin().MaterialList(index);
    const MemberData* member = MemberNamed(MemberOfList(index, ConnectionTypeCode).word);
    const int16_t at = member ? list.FindItem(member->Material) : -1;
    restoring = true;
    list.SetListIndex(at >= 0 ? at : 0);
    restoring = false;
}

void Refuse(const std::string& why) {
    platform::MsgBox(why, platform::kOKOnly + platform::kExclamation, kAddMaterial);
    PutListBack(0);
}

std::string Confirmation(const std::string& name, float fy, float fu) {
    return "New Material: " + name + ", Fy =" + Printed(fy) + StressUnit + " , Fu =" + Printed(fu) +
           " " + StressUnit +
           "\r\n\r\nThis information will be saved in the file 'usermaterial.txt' in the "
           "KestrumWin folder and will be available for use in this session and subsequent "
           "sessions of KestrumWin as well. You can remove this and other user defined "
           "materials from the database by editing the file 'usermaterial.txt', making sure "
           "no blank lines are left in the file.  However, you should not remove any material "
           "that was used in a saved design.  If you do, although KestrumWin may still use "
           "that material on the sketch and in the calculations, it will show A992 in the "
           "material selection box.";
}

void AppendLine(const std::string& path, const std::string& line) {
    const int channel = platform::FreeFile();
    platform::OpenOwnFile(channel, path, platform::OpenMode::Append);
    platform::ChannelCloser closer(channel);
    platform::Ch(channel).Print(line);
    closer.Close();
}

/// The new grade in every grade list of the program and in the tables, at
/// the place of "Add Material"; then chosen in list 0.
void AddToLists(const std::string& name, float fy, float fu) {
    KestrumWinForm& main = KestrumWin();
    platform::ComboBox& first = main.MaterialList(0);
    const int16_t slot = static_cast<int16_t>(first.ListCount() - 1);
    MaterialFy[static_cast<std::size_t>(slot)] = fy;
    MaterialFu[static_cast<std::size_t>(slot)] = fu;
    first.RemoveItem(slot);
    for (platform::ComboBox* list : main.MaterialList.Elements())
        list->AddItem(name);
    if (first.ListCount() <= kOfferAddUpTo) first.AddItem(kAddMaterial);
    AttachmentsForm& attachments = Attachments();
    attachments.Load();
    for (platform::ComboBox* list : attachments.AttachmentMaterial.Elements())
        list->AddItem(name);
    MoreAttachmentsForm& more = MoreAttachments();
    more.Load();
    for (platform::ComboBox* list : more.AttachmentMaterial.Elements())
        list->AddItem(name);
    first.SetListIndex(slot);
}

void AddMaterial() {
    // Trimmed as the start-up reads the name back from the file.
    const std::string name = TrimText(platform::InputBox("Material Name:", kAddMaterial));
    if (name.empty() || name.find('"') != std::string::npos) {
        Refuse("A material needs a name, and the name cannot hold a double quote.");
        return;
    }
    const std::string fyText = platform::InputBox("Fy (" + StressUnit + " ):", kAddMaterial);
    const std::string fuText = platform::InputBox("Fu (" + StressUnit + " ):", kAddMaterial);
    if (fyText.find(',') != std::string::npos || fuText.find(',') != std::string::npos) {
        Refuse(kMaterialStrengthsHoldAComma);
        return;
    }
    const float fy = TextToSingle(fyText);
    const float fu = TextToSingle(fuText);
    if (!(fy > 0) || !(fu > 0)) {
        Refuse("Fy and Fu of a material must be numbers greater than 0.");
        return;
    }
    const int16_t answer =
        platform::MsgBox(Confirmation(name, fy, fu), platform::kOKCancel, "New Material");
    if (answer != platform::kAnswerOK) {
        PutListBack(0);
        return;
    }
    // The file first: a grade the file cannot keep is not offered as kept.
    const std::string path = UserMaterialFilePath();
    try {
        AppendLine(path, UserMaterialLine(name, fy, fu));
    } catch (const std::exception& e) {
        Refuse("The material could not be saved in " + path + ": " + e.what());
        return;
    }
    CurrentMaterial = name;
    CurrentFy = fy;
    CurrentFu = fu;
    AddToLists(name, fy, fu);
}

} // namespace

void ShowMemberMaterials() {
    for (int16_t index = 0; index <= 2; ++index)
        PutListBack(index);
}

std::string UserMaterialFilePath() {
    if (Units == "US") return UserDataPath("usermaterial.txt");
    if (!MetricMaterialFile.empty()) return MetricMaterialFile;
    for (const DataFileNameEntry& e : DataFileNameEntries())
        if (e.name == &MetricMaterialFile) return UserDataPath(e.defaultName);
    return UserDataPath("User Metric Material.txt");
}

std::string UserMaterialLine(const std::string& name, float fy, float fu) {
    return "\"" + name + "\"," + Printed(fy) + " ," + Printed(fu) + " ";
}

void KestrumWin_MaterialList_Click(int16_t index) {
    if (restoring || index < 0 || index > 2) return;
    KestrumWinForm& main = KestrumWin();
    platform::ComboBox& list = main.MaterialList(index);
    const int16_t at = list.ListIndex();
    if (at < 0) return;
    // Only the entry that is the command counts as the command: once the
    // list is full its last entry is a grade like any other.
    if (index == 0 && at == list.ListCount() - 1 && list.List(at) == kAddMaterial &&
        list.ListCount() < kListRoom) {
        AddMaterial();
        return;
    }
    CurrentMaterial = list.List(at);
    if (at < kMaterialSlots) {
        CurrentFy = MaterialFy[static_cast<std::size_t>(at)];
        CurrentFu = MaterialFu[static_cast<std::size_t>(at)];
    }
    const ListMember member = MemberOfList(index, ConnectionTypeCode);
    CurrentMemberName = member.word;
    RightSideActive = member.right ? -1 : 0;
    LeftSideActive = member.left ? -1 : 0;
    AssignMaterial(CurrentMemberName, index);
    main.resim.SetFocus();
}
