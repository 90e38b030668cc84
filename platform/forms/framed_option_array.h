// Option-button arrays whose elements sit in several frames: the buttons of
// one frame form one option group, so one array can hold several groups.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace platform {

/// An option-button array declared empty on its form, whose elements are then
/// placed frame by frame:
///   platform::FramedOptionArray BoltProp{this, "BoltProp"};
///   BoltProp.Place(&Options(0), {0, 1, 14});
///   BoltProp.Place(&Options(1), {2, 3, 4});
/// Selecting an element clears only the other elements of its own frame.
class FramedOptionArray : public ControlArray<OptionButton> {
  public:
    FramedOptionArray(Control* form, std::string name) : ControlArray(form, std::move(name)) {}

    /// Creates the elements `indexes` inside `frame`, as declared (not run-time)
    /// elements; an index the array holds already is left where it is.
    void Place(Control* frame, std::initializer_list<int16_t> indexes) {
        for (int16_t i : indexes)
            Adopt(std::make_unique<OptionButton>(frame, Name(), i), false);
    }
};

} // namespace platform
