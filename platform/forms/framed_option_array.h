// Control arrays whose elements sit in several frames: the buttons of one
// frame form one option group, so one array can hold several groups, and one
// text-box or label array can be shown frame by frame.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace platform {

/// A control array declared empty on its form, whose elements are then placed
/// frame by frame:
///   platform::FramedControlArray<platform::TextBox> Boxes{this, "Boxes"};
///   Boxes.Place(&Frames(0), {0, 1, 2});
///   Boxes.Place(&Frames(1), {10, 11});
/// Hiding or disabling a frame hides or disables only its own elements.
template <class T> class FramedControlArray : public ControlArray<T> {
  public:
    FramedControlArray(Control* form, std::string name) : ControlArray<T>(form, std::move(name)) {}

    /// Creates the elements `indexes` inside `frame`, as declared (not run-time)
    /// elements; an index the array holds already is left where it is.
    void Place(Control* frame, std::initializer_list<int16_t> indexes) {
        for (int16_t i : indexes)
            if (!this->Exists(i)) this->Adopt(std::make_unique<T>(frame, this->Name(), i), false);
    }
};

/// An option-button array placed frame by frame:
///   platform::FramedOptionArray BoltProp{this, "BoltProp"};
///   BoltProp.Place(&Options(0), {0, 1, 14});
///   BoltProp.Place(&Options(1), {2, 3, 4});
/// Selecting an element clears only the other elements of its own frame.
class FramedOptionArray : public FramedControlArray<OptionButton> {
  public:
    FramedOptionArray(Control* form, std::string name)
        : FramedControlArray<OptionButton>(form, std::move(name)) {}
};

} // namespace platform
