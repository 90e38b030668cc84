// Control arrays: controls of one name addressed by index, with gaps allowed
// (`MemProp(3)`, `ShearOptions(0..4)`), elements loaded and unloaded at run
// time, and handlers that receive the element's index.
#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// The index-independent part of a control array; a form lists its arrays.
class ControlArrayBase {
  public:
    ControlArrayBase(Control* container, std::string name);
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const std::string& Name() const { return name_; }
    Form& GetForm() const { return *form_; }
    Control* Container() const { return container_; }
    bool Exists(int16_t index) const { return elements_.count(index) != 0; }
    int16_t Count() const { return static_cast<int16_t>(elements_.size()); }
    /// Lowest and highest index; both -1 when the array is empty.
    int16_t LBound() const;
    int16_t UBound() const;
    /// The element at `index`, null when there is none. Asked for thousands
    /// of times a redraw: the usual small indexes are looked up directly.
    Control* At(int16_t index) const {
        if (index >= 0 && index < kDirectIndexes) {
            const auto at = static_cast<std::size_t>(index);
            return at < byIndex_.size() ? byIndex_[at] : nullptr;
        }
        return Lookup(index);
    }
    /// The indexes in order.
    std::vector<int16_t> Indexes() const;
    /// Whether the element was loaded at run time (not declared with the form).
    bool LoadedAtRunTime(int16_t index) const;
    /// Unloads a run-time element; false for a declared one or a gap.
    bool Unload(int16_t index);
    /// Unloads every run-time element (the form does this when it unloads).
    void UnloadRunTimeElements();

    // Handlers shared by the elements that have none of their own.
    std::function<void(int16_t index)> onClick;
    std::function<void(int16_t index)> onDblClick;
    std::function<void(int16_t index)> onChange;
    std::function<void(int16_t index)> onGotFocus;
    std::function<void(int16_t index)> onLostFocus;
    std::function<void(int16_t index, int16_t& keyAscii)> onKeyPress;
    std::function<void(int16_t index, int16_t& keyCode, int16_t shift)> onKeyDown;
    std::function<void(int16_t index, int16_t& keyCode, int16_t shift)> onKeyUp;
    std::function<void(int16_t index, int16_t button, int16_t shift, float x, float y)> onMouseDown;
    std::function<void(int16_t index, int16_t button, int16_t shift, float x, float y)> onMouseMove;
    std::function<void(int16_t index, int16_t button, int16_t shift, float x, float y)> onMouseUp;
    std::function<void(int16_t index)> onScroll;
    std::function<void(int16_t index)> onResize;
    std::function<void(int16_t index)> onPaint;

  protected:
    /// Takes ownership of a new element and ties it to the array.
    Control& Adopt(std::unique_ptr<Control> element, bool runTime);
    std::map<int16_t, std::unique_ptr<Control>> elements_;

  private:
    static constexpr int16_t kDirectIndexes = 1024;
    Control* Lookup(int16_t index) const;

    std::string name_;
    Form* form_;
    Control* container_;
    std::map<int16_t, bool> runTime_;
    /// The elements of indexes below kDirectIndexes, null for a gap; the
    /// elements themselves are owned by elements_.
    std::vector<Control*> byIndex_;
};

/// A control array of one control type:
///   platform::ControlArray<platform::TextBox> MemProp{this, "MemProp", {0, 1, 2, 3, 5}};
///   MemProp(3).SetText("W14X90");
///   MemProp.onChange = [this](int16_t index) { MemProp_Change(index); };
template <class T> class ControlArray : public ControlArrayBase {
  public:
    ControlArray(Control* container, std::string name, std::initializer_list<int16_t> indexes = {})
        : ControlArrayBase(container, std::move(name)) {
        for (int16_t i : indexes)
            Create(i, false);
    }

    /// The element at `index`; throws std::out_of_range for a gap, as the
    /// toolkit stops with "Control array element doesn't exist".
    T& operator()(int16_t index) const {
        Control* c = At(index);
        if (!c)
            throw std::out_of_range("Control array element '" + std::to_string(index) +
                                    "' doesn't exist");
        return static_cast<T&>(*c);
    }

    /// Loads a new element at `index` as a copy of the lowest element, but
    /// hidden; an index that exists already is returned unchanged.
    T& Load(int16_t index) {
        if (Control* c = At(index)) return static_cast<T&>(*c);
        Control* first = LBound() >= 0 ? At(LBound()) : nullptr;
        T& made = Create(index, true);
        if (first) made.CopyPropertiesFrom(*first);
        made.SetVisible(false);
        return made;
    }

    /// The elements in index order.
    std::vector<T*> Elements() const {
        std::vector<T*> list;
        for (auto& [i, c] : elements_)
            list.push_back(static_cast<T*>(c.get()));
        return list;
    }

  private:
    T& Create(int16_t index, bool runTime) {
        return static_cast<T&>(Adopt(std::make_unique<T>(Container(), Name(), index), runTime));
    }
};

} // namespace platform
