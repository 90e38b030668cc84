// The Qt host: turns each form into widgets, keeps model and widgets in step
// in both directions, runs modal shows in nested event loops and the
// event-loop waits; and the application object that installs it all.
#pragma once

#include "platform/forms/forms.h"
#include "platform/prompts/prompts.h"

#include <QAction>
#include <QWidget>

#include <memory>
#include <unordered_map>

class QApplication;

namespace platform::qt {

/// Twips -> screen pixels and back (the program lays out at 96 dpi).
int ToPixels(float twips);
float ToTwips(int pixels);

class Relay;
struct View;

class Host : public FormHost {
  public:
    Host();
    ~Host() override;

    void FormLoaded(Form& form) override;
    void FormShown(Form& form) override;
    void RunModal(Form& form) override;
    void FormHidden(Form& form) override;
    void FormUnloaded(Form& form) override;
    void FormReset(Form& form) override;
    void FormDestroyed(Form& form) override;
    void PropertyChanged(Control& control, Property what) override;
    void ControlAdded(Control& control) override;
    void ControlRemoved(Control& control) override;
    void FocusMoved(Control& control) override;
    void DoEvents() override;
    void DeliverPostedEvents() override;
    bool WaitUntil(const std::function<bool()>& done, int32_t maxMilliseconds) override;
    float TextWidthTwips(std::string_view line, const Font& font) const override;
    float LineHeightTwips(const Font& font) const override;
    void MousePointerChanged(int16_t pointer) override;
    std::pair<float, float> ScreenSizeTwips() const override;
    std::vector<std::string> ScreenFontNames() const override;

    /// The top-level window of a loaded form, or null.
    QWidget* WindowOf(const Form& form) const;
    /// The widget that shows a control, or null (menu items have actions);
    /// its visibility is the control's.
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const Menu& menu) const;

    // Called by the widgets for what a person does.
    bool HandleEvent(QObject* watched, QEvent* event);
    bool WindowClosing(Form& form);
    void WindowResized(Form& form);
    void FocusChanged(QWidget* now);

  private:
    View* ViewOf(const Form& form) const;
    Control* ControlOf(QObject* object) const;
    /// The control of the widget or of its nearest mapped parent.
    Control* OwnerAbove(QWidget* widget) const;
    void Build(View& view, Control& control);
    void BuildMenu(View& view, Menu& menu);
    void Connect(View& view, Control& control, QWidget* widget);
    void Apply(View& view, Control& control, Property what);
    void ApplyAll(View& view, Control& control);
    /// A list's or combo's entries and selection into its widget: the one
    /// change the list tells of, or with `whole` every entry.
    void ApplyList(QWidget* widget, Control& control, bool whole);
    void ApplyForm(View& view, Property what);
    /// The controls stacked and the window's own properties, as a window
    /// just built or put back at its design takes them.
    void ApplyStackingAndWindow(View& view);
    /// The widgets of `container`'s children stacked in the model's order,
    /// front last; only those out of that order are moved.
    void Restack(View& view, Control& container);
    void Forget(View& view, Control& control);
    void Destroy(Form& form);
    QWidget* ParentFor(View& view, Control& control);

    /// A control shown or hidden: its widget follows when the toolkit next
    /// turns its loop, before it paints, or when the widget is asked for.
    void HoldVisibility(View& view, const Control& control);
    void ShowHeldVisibility() const;

    std::unique_ptr<Relay> relay_;
    mutable bool visibilityPosted_ = false;
    std::unordered_map<const Form*, std::unique_ptr<View>> views_;
    std::unordered_map<const QObject*, Control*> owners_;
    friend class Application;
    bool quitWhenNoForms_ = false;
};

/// The Qt host that shows the forms now, or null when another host does.
const Host* InstalledHost();

/// The windowed program: creates the QApplication and installs the Qt host,
/// the Qt prompts, the shell hooks and a printer (PDF until one is chosen).
class Application {
  public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs the event loop until no form is loaded any more; 0 at once when none is.
    int Exec();
    Host& FormsHost() { return *host_; }

  private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<PromptBackend> prompts_;
    FormHost* previousHost_ = nullptr;
    PromptBackend* previousPrompts_ = nullptr;
};

} // namespace platform::qt
