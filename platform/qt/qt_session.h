// The windowed program driven without a person, for checks of real widgets:
// a Qt application for as long as a session lives, the keys and the work a
// person's hands would give it, and pictures of its windows. Includes no Qt
// header, so that code outside platform/qt may use it.
#pragma once

#include "platform/forms/form.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::qt {

/// A Qt application with its host, prompts and shell hooks (the offscreen
/// platform when none is chosen). Must not be made while another Qt
/// application runs; the host and prompts installed before come back when
/// it ends.
class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs `work` from the event loop as soon as it turns, also inside a
    /// modal window's loop (a person answering a dialog).
    void Post(std::function<void()> work);
    /// Lets every pending event run.
    void ProcessEvents();
    /// Sends the keys of `text` to the widget that shows `control`, one key
    /// press and release each, as a keyboard does; false when the control
    /// has no widget. An edit box's text is first selected, so that the
    /// keys replace it, as a person's double-click would.
    bool TypeKeys(const Control& control, const std::string& text);
    /// Enter on that widget.
    bool PressReturn(const Control& control);
    /// Counts the paints of the widget that shows `control` from now on;
    /// false when the control has no widget.
    bool CountPaints(const Control& control);
    /// How many times that widget has painted since.
    int Paints(const Control& control) const;
    /// Gives the form's window `width` x `height` pixels (a maximised one
    /// is restored first), lets it lay out and paint, and saves a grab as
    /// a PNG file at `path`.
    bool SaveWindow(const Form& form, const std::string& path, int width, int height);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::qt
