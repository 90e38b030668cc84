// The interface through which forms reach whatever shows them: the Qt host for
// people, the headless host for tests and batch runs. Also the event-loop
// yield and the bounded wait for a flag.
#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Form;

/// What a form tells its host. Every call has an empty default, so a host
/// overrides only what it renders.
class FormHost {
  public:
    virtual ~FormHost() = default;
    virtual void FormLoaded(Form&) {}
    /// The form became visible (modeless, or just before RunModal).
    virtual void FormShown(Form&) {}
    /// Runs until the form is no longer visible (the Qt host: a nested event
    /// loop). May return earlier; Show then leaves the form visible.
    virtual void RunModal(Form&) {}
    virtual void FormHidden(Form&) {}
    virtual void FormUnloaded(Form&) {}
    /// The form, not on the screen, was unloaded to be loaded again at once,
    /// its controls back at their design: the host may keep its window and
    /// show the design in it. The default forgets the window, as an unload.
    virtual void FormReset(Form& form) { FormUnloaded(form); }
    /// The form object is being destroyed, or the program ends and every
    /// form's window goes at once (ReleaseWindows): forget everything about it.
    virtual void FormDestroyed(Form&) {}
    /// A property of a control (or form) changed.
    virtual void PropertyChanged(Control&, Property) {}
    /// A control array element was loaded or unloaded at run time.
    virtual void ControlAdded(Control&) {}
    virtual void ControlRemoved(Control&) {}
    /// The focus moved to the control (of its form).
    virtual void FocusMoved(Control&) {}
    /// Lets pending events run once.
    virtual void DoEvents() {}
    /// Delivers the events posted so far (layouts, repaints, queued calls);
    /// a person's input and the window system's news (a window's new size)
    /// wait for the next DoEvents.
    virtual void DeliverPostedEvents() {}
    /// Yields to events until done() holds or maxMilliseconds pass; true when
    /// done() held. The default loops over DoEvents with the time bound.
    virtual bool WaitUntil(const std::function<bool()>& done, int32_t maxMilliseconds);
    /// A run that nobody watches (a batch) begins (true) or ends (false):
    /// meanwhile the host may keep what the controls change from its
    /// widgets and its windows from painting, and brings them up to date
    /// when the run ends and whenever someone is waited for in it (a
    /// message, a modal window, a wait for the user). The controls stay the
    /// one truth: nothing the run reads is held.
    virtual void ScreenHeld(bool held) { (void)held; }
    /// How wide a line of text and how tall a line are on screen, in twips,
    /// for controls that size themselves to their caption. The headless host
    /// measures with the fixed metrics.
    virtual float TextWidthTwips(std::string_view line, const Font& font) const {
        return FixedTextWidthTwips(line, font);
    }
    virtual float LineHeightTwips(const Font& font) const { return FixedLineHeightTwips(font); }
    /// The pointer changed (platform/forms/screen.h numbers).
    virtual void MousePointerChanged(int16_t) {}
    /// The screen's work area in twips; the default is 1280 x 800 pixels.
    virtual std::pair<float, float> ScreenSizeTwips() const { return {19200.0f, 12000.0f}; }
    /// The font families of the screen and of the printer; the default lists
    /// the families the fixed text metrics stand for.
    virtual std::vector<std::string> ScreenFontNames() const;
    virtual std::vector<std::string> PrinterFontNames() const { return ScreenFontNames(); }
};

/// The installed host (the built-in headless one until another is installed).
FormHost& CurrentFormHost();
/// Installs a host (null: back to the built-in headless one); returns the previous.
FormHost* InstallFormHost(FormHost* host);

/// Yields once to the event loop.
void DoEvents();
/// Delivers the events posted so far, no person's input and no news of the
/// window system: a run that does not return to the event loop calls it
/// between its steps, so that what each step posts does not pile up and slow
/// every later one, and nothing a person does reaches the run's windows.
void DeliverPostedEvents();
/// Yields to the event loop until done() holds, for at most maxMilliseconds
/// (the bound keeps a wait for a flag that never changes from hanging).
bool WaitUntil(const std::function<bool()>& done, int32_t maxMilliseconds);

/// Holds the screen for a run nobody watches (FormHost::ScreenHeld) until
/// it goes out of scope; holds within a held run change nothing.
class ScreenHold {
  public:
    ScreenHold();
    ~ScreenHold();
    ScreenHold(const ScreenHold&) = delete;
    ScreenHold& operator=(const ScreenHold&) = delete;

  private:
    FormHost* host_;
};

} // namespace platform
