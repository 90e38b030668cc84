#include "platform/forms/control_array.h"

#include "platform/forms/form.h"
#include "platform/forms/host.h"

#include <algorithm>

namespace platform {

ControlArrayBase::ControlArrayBase(Control* container, std::string name)
    : name_(std::move(name)), form_(&container->GetForm()), container_(container) {
    form_->arrays_.push_back(this);
}

ControlArrayBase::~ControlArrayBase() {
    auto& arrays = form_->arrays_;
    arrays.erase(std::remove(arrays.begin(), arrays.end(), this), arrays.end());
}

int16_t ControlArrayBase::LBound() const {
    return elements_.empty() ? int16_t{-1} : elements_.begin()->first;
}

int16_t ControlArrayBase::UBound() const {
    return elements_.empty() ? int16_t{-1} : elements_.rbegin()->first;
}

Control* ControlArrayBase::Lookup(int16_t index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.get();
}

std::vector<int16_t> ControlArrayBase::Indexes() const {
    std::vector<int16_t> list;
    for (auto& [i, c] : elements_)
        list.push_back(i);
    return list;
}

bool ControlArrayBase::LoadedAtRunTime(int16_t index) const {
    auto it = runTime_.find(index);
    return it != runTime_.end() && it->second;
}

Control& ControlArrayBase::Adopt(std::unique_ptr<Control> element, bool runTime) {
    const int16_t index = element->Index();
    if (Control* existing = At(index)) return *existing; // a repeated index in the list
    element->array_ = this;
    Control& made = *element;
    elements_[index] = std::move(element);
    runTime_[index] = runTime;
    if (index >= 0 && index < kDirectIndexes) {
        const auto at = static_cast<std::size_t>(index);
        if (at >= byIndex_.size()) byIndex_.resize(at + 1, nullptr);
        byIndex_[at] = &made;
    }
    if (runTime) CurrentFormHost().ControlAdded(made);
    return made;
}

bool ControlArrayBase::Unload(int16_t index) {
    if (!LoadedAtRunTime(index)) return false;
    CurrentFormHost().ControlRemoved(*At(index));
    elements_.erase(index);
    runTime_.erase(index);
    if (index >= 0 && static_cast<std::size_t>(index) < byIndex_.size())
        byIndex_[static_cast<std::size_t>(index)] = nullptr;
    return true;
}

void ControlArrayBase::UnloadRunTimeElements() {
    for (int16_t index : Indexes())
        if (LoadedAtRunTime(index)) Unload(index);
}

} // namespace platform
