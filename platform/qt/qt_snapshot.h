// Pictures of what the Qt host shows, for checks that code outside this
// folder makes without touching Qt: a form's window or a picture box's
// drawing saved as a PNG file, the colours of a picture box's pixels, the
// captions a shown window cannot hold and where the window lies.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::qt {

/// Saves the window the Qt host shows for `form` as a PNG file; false when
/// the host shows none or the file cannot be written.
bool SaveWindowPng(const Form& form, const std::string& path);

/// Saves what the picture box shows (its screen canvas) as a PNG file;
/// false when it has no screen canvas or the file cannot be written.
bool SavePicturePng(const PictureBox& picture, const std::string& path);

/// The picture box's pixels row by row as 0x00BBGGRR colours, `width` to a
/// row; empty when it has no screen canvas.
std::vector<int32_t> PicturePixels(const PictureBox& picture, int& width);

/// The texts printed on the picture box's screen canvas since it was last
/// cleared, in order; empty when it has no screen canvas.
std::vector<std::string> PictureTexts(const PictureBox& picture);

/// A text printed on a picture box's screen canvas since it was last
/// cleared, with the box it covers in pixels from the canvas's top left
/// (the width its font gives it, one line high).
struct PictureText {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};
/// Those texts in order; empty when it has no screen canvas.
std::vector<PictureText> PictureTextBoxes(const PictureBox& picture);

/// A caption that the host's font draws wider than the room its control
/// gives it (or, wrapped, taller): the control's name with its index, the
/// caption, and the width it needs and the width it has, in pixels (for a
/// frame's title that a control inside covers: the height the title needs
/// and the top of that control).
struct ClippedCaption {
    std::string control;
    std::string caption;
    int needed = 0;
    int room = 0;
};

/// Every visible control of the shown `form` whose caption does not fit:
/// labels, frames, buttons, check boxes, option buttons, and the text
/// shown in a list box's edit field. Empty when the host shows no window.
std::vector<ClippedCaption> ClippedCaptions(const Form& form);

/// True when the window of the shown `form`, with its frame, lies wholly
/// inside the available area of its screen.
bool WindowInsideScreen(const Form& form);

/// True when the control's widget is shown and a person sees all of it: no
/// part lies outside its window's inside or the controls that hold it, and,
/// but for a frame, no other control (not one it holds) lies over its middle.
bool ShownWhole(const Control& control);

/// The names (with their indexes) of the visible controls of the shown
/// `form` that are not shown whole; empty when the host shows no window.
std::vector<std::string> ControlsNotShownWhole(const Form& form);

} // namespace platform::qt
