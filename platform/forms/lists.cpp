#include "platform/forms/controls.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

namespace {

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool WildcardMatch(const char* pattern, const char* text) {
    // Iterative match with one backtrack point for '*': linear enough for
    // file names and never recursive.
    const char* starPattern = nullptr;
    const char* starText = nullptr;
    while (*text) {
        const char p = static_cast<char>(std::tolower(static_cast<unsigned char>(*pattern)));
        const char t = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
        if (*pattern == '*') {
            starPattern = pattern++;
            starText = text;
        } else if (*pattern && (*pattern == '?' || p == t)) {
            ++pattern;
            ++text;
        } else if (starPattern) {
            pattern = starPattern + 1;
            text = ++starText;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == 0;
}

std::vector<std::string> ListFolder(const std::string& path, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(path, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        if (typeError) continue;
        if (isFolder == folders) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}

/// The folder the program runs in; empty when it cannot be read.
std::string WorkingFolder() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

/// `path` in its canonical spelling when it names a folder; nullopt otherwise.
/// A folder whose canonical spelling cannot be made keeps the spelling given.
std::optional<std::string> FolderPath(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::string canonical = std::filesystem::weakly_canonical(path, ec).string();
    if (ec) return path;
    return canonical;
}

} // namespace

// Lists ----------------------------------------------------------------------

ListControl::ListControl(ControlKind kind, Control* container, std::string name, int16_t index)
    : Control(kind, container, std::move(name), index) {}

void ListControl::AddItem(const std::string& item, int32_t at) {
    size_t place = items_.size();
    if (sorted_) {
        place = static_cast<size_t>(
            std::upper_bound(items_.begin(), items_.end(), item, LessNoCase) - items_.begin());
    } else if (at >= 0 && static_cast<size_t>(at) < items_.size()) {
        place = static_cast<size_t>(at);
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(place), item);
    itemData_.insert(itemData_.begin() + static_cast<std::ptrdiff_t>(place), 0);
    newIndex_ = static_cast<int32_t>(place);
    if (listIndex_ >= newIndex_) ++listIndex_;
    ListChanged({ListChange::Kind::Insert, newIndex_});
}

void ListControl::RemoveItem(int32_t at) {
    if (at < 0 || at >= ListCount()) return;
    items_.erase(items_.begin() + at);
    itemData_.erase(itemData_.begin() + at);
    if (listIndex_ == at) {
        listIndex_ = -1;
        SelectionMoved(true);
    } else if (listIndex_ > at) {
        --listIndex_;
    }
    ListChanged({ListChange::Kind::Remove, at});
}

void ListControl::Clear() {
    items_.clear();
    itemData_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    SelectionMoved(false);
    ListChanged({});
}

std::string ListControl::List(int32_t at) const {
    return at >= 0 && at < ListCount() ? items_[static_cast<size_t>(at)] : std::string();
}

void ListControl::SetList(int32_t at, const std::string& item) {
    if (at < 0 || at >= ListCount()) return;
    items_[static_cast<size_t>(at)] = item;
    if (at == listIndex_) SelectionMoved(false);
    ListChanged({ListChange::Kind::Replace, at});
}

void ListControl::SetListIndex(int32_t at) {
    if (at < -1 || at >= ListCount() || at == listIndex_) return;
    listIndex_ = at;
    SelectionMoved(false);
    Notify(Property::ListIndex);
    RaiseClick();
}

void ListControl::ListChanged(ListChange change) {
    lastChange_ = change;
    Notify(Property::List);
}

int32_t ListControl::ItemData(int32_t at) const {
    return at >= 0 && at < ListCount() ? itemData_[static_cast<size_t>(at)] : 0;
}

void ListControl::SetItemData(int32_t at, int32_t value) {
    if (at >= 0 && at < ListCount()) itemData_[static_cast<size_t>(at)] = value;
}

int32_t ListControl::FindItem(const std::string& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? int32_t{-1} : static_cast<int32_t>(it - items_.begin());
}

void ListControl::CaptureDesign() {
    Control::CaptureDesign();
    designList_ = {items_, itemData_, listIndex_, sorted_};
}

void ListControl::RestoreDesign() {
    Control::RestoreDesign();
    items_ = designList_.items;
    itemData_ = designList_.itemData;
    listIndex_ = designList_.listIndex;
    sorted_ = designList_.sorted;
    newIndex_ = -1;
    lastChange_ = {};
}

void ListControl::KeepState() {
    Control::KeepState();
    keptList_ = {items_, itemData_, listIndex_, sorted_};
}

void ListControl::PutBackState() {
    Control::PutBackState();
    if (!stateKept_) return;
    const bool list = keptList_.items != items_ || keptList_.itemData != itemData_;
    const bool index = keptList_.listIndex != listIndex_;
    if (!list && !index && keptList_.sorted == sorted_) return;
    items_ = keptList_.items;
    itemData_ = keptList_.itemData;
    listIndex_ = keptList_.listIndex;
    sorted_ = keptList_.sorted;
    newIndex_ = -1;
    if (list) Notify(Property::List);
    if (index) Notify(Property::ListIndex);
}

void ListControl::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (other.Kind() != Kind()) return;
    const auto& list = static_cast<const ListControl&>(other);
    items_ = list.items_;
    itemData_ = list.itemData_;
    listIndex_ = list.listIndex_;
    sorted_ = list.sorted_;
    lastChange_ = {};
}

// List boxes -----------------------------------------------------------------

ListBox::ListBox(Control* container, std::string name, int16_t index)
    : ListControl(ControlKind::ListBox, container, std::move(name), index) {}

void ListBox::SetText(const std::string& text) {
    const int32_t at = FindItem(text);
    if (at >= 0) SetListIndex(at);
}

void ListBox::SetSelected(int32_t at, bool selected) {
    if (at < 0 || at >= ListCount()) return;
    if (selected)
        SetListIndex(at);
    else if (at == listIndex_)
        SetListIndex(-1);
}

void ListBox::SetTopIndex(int32_t at) {
    if (at < 0 || at >= ListCount()) return;
    topIndex_ = at;
    Notify(Property::Selection);
}

// Combo boxes ----------------------------------------------------------------

ComboBox::ComboBox(Control* container, std::string name, int16_t index)
    : ListControl(ControlKind::ComboBox, container, std::move(name), index) {}

void ComboBox::SelectionMoved(bool entryRemoved) {
    // An editable combo keeps its text when the chosen entry goes away.
    if (entryRemoved && style_ != kDropDownList) return;
    std::string next = List(listIndex_);
    if (next == text_) return;
    text_ = next;
    Notify(Property::Text);
}

void ComboBox::SetText(const std::string& text) {
    if (style_ == kDropDownList) {
        const int32_t at = FindItem(text);
        if (at >= 0) SetListIndex(at);
        return;
    }
    if (text == text_) return;
    text_ = text;
    listIndex_ = FindItem(text);
    Notify(Property::Text);
    RaiseChange();
}

void ComboBox::SetStyle(int16_t style) {
    if (style < kDropDownCombo || style > kDropDownList || style == style_) return;
    style_ = style;
    if (style_ == kDropDownList && listIndex_ < 0) text_.clear();
    Notify(Property::Style);
}

void ComboBox::CaptureDesign() {
    ListControl::CaptureDesign();
    designText_ = text_;
    designStyle_ = style_;
}

void ComboBox::RestoreDesign() {
    ListControl::RestoreDesign();
    text_ = designText_;
    style_ = designStyle_;
}

void ComboBox::KeepState() {
    ListControl::KeepState();
    keptText_ = text_;
    keptStyle_ = style_;
}

void ComboBox::PutBackState() {
    ListControl::PutBackState();
    if (!stateKept_ || (keptText_ == text_ && keptStyle_ == style_)) return;
    const bool style = keptStyle_ != style_;
    const bool text = keptText_ != text_;
    text_ = keptText_;
    style_ = keptStyle_;
    if (style) Notify(Property::Style);
    if (text) Notify(Property::Text);
}

void ComboBox::CopyPropertiesFrom(const Control& other) {
    ListControl::CopyPropertiesFrom(other);
    if (other.Kind() != Kind()) return;
    const auto& combo = static_cast<const ComboBox&>(other);
    text_ = combo.text_;
    style_ = combo.style_;
}

// Drive, folder and file lists ----------------------------------------------

DriveList::DriveList(Control* container, std::string name, int16_t index)
    : ListControl(ControlKind::DriveList, container, std::move(name), index) {
    items_ = {"/"};
    itemData_ = {0};
    listIndex_ = 0;
}

void DriveList::SetDrive(const std::string& drive) {
    // One file system root: any drive letter the code names means it.
    const std::string next = "/";
    if (next == drive_ && drive == drive_) return;
    drive_ = next;
    Notify(Property::Path);
    RaiseChange();
}

DirList::DirList(Control* container, std::string name, int16_t index)
    : ListControl(ControlKind::DirList, container, std::move(name), index), path_(WorkingFolder()) {
    Reload();
}

bool DirList::SetPath(const std::string& path) {
    const std::optional<std::string> next = FolderPath(path);
    if (!next) return false;
    if (*next == path_) return true;
    path_ = *next;
    Reload();
    Notify(Property::Path);
    RaiseChange();
    return true;
}

void DirList::Reload() {
    items_ = ListFolder(path_, true);
    itemData_.assign(items_.size(), 0);
    listIndex_ = -1;
    ListChanged({});
}

FileList::FileList(Control* container, std::string name, int16_t index)
    : ListControl(ControlKind::FileList, container, std::move(name), index),
      path_(WorkingFolder()) {
    Reload();
}

bool FileList::SetPath(const std::string& path) {
    const std::optional<std::string> next = FolderPath(path);
    if (!next) return false;
    if (*next == path_) return true;
    path_ = *next;
    Reload();
    Notify(Property::Path);
    return true;
}

void FileList::SetPattern(const std::string& pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    Reload();
}

void FileList::Reload() {
    items_.clear();
    for (auto& name : ListFolder(path_, false))
        if (Matches(name, pattern_)) items_.push_back(name);
    itemData_.assign(items_.size(), 0);
    listIndex_ = -1;
    ListChanged({});
}

bool FileList::Matches(const std::string& name, const std::string& patterns) {
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string one = patterns.substr(start, end - start);
        while (!one.empty() && one.front() == ' ')
            one.erase(0, 1);
        while (!one.empty() && one.back() == ' ')
            one.pop_back();
        // "*.*" means every file, also those without a dot, as it always has.
        if (one == "*.*" || one == "*") return true;
        if (!one.empty() && WildcardMatch(one.c_str(), name.c_str())) return true;
        start = end + 1;
    }
    return false;
}

} // namespace platform
