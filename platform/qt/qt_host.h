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
    void ScreenHeld(bool held) override;

    /// The top-level window of a loaded form, or null; its widgets show
    /// what the controls hold.
    QWidget* WindowOf(const Form& form) const;
    /// The widget that shows a control, or null (menu items have actions);
    /// it shows what the control holds, its visibility too.
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const Menu& menu) const;
    /// The top-level window as it stands, its widgets not brought up to
    /// date first: for the owner of a prompt, which reads nothing of them.
    QWidget* WindowAsItStands(const Form& form) const;

    /// Someone is waited for while it lives (a message, a modal window, a
    /// wait for the user): a held screen shows what the controls hold and
    /// paints until it ends.
    class Waiting {
      public:
        explicit Waiting(Host* host);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

      private:
        Host* host_;
    };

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
    /// Whether a list box's last change emptied it or added a row at its
    /// end, and its widget shows the rows before that change.
    bool ListGrowsByARow(View& view, const Control& control) const;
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

    /// Whether what the controls change waits for the widgets now: the
    /// screen is held and nobody is waited for.
    bool Holding() const { return screenHeld_ && waiting_ == 0; }
    /// Every window's widgets built and given what their controls changed
    /// while the screen was held, the focus where the program put it.
    void TakeHeldChanges();
    void TakeHeldChanges(View& view);
    void BuildWidgets(View& view);
    /// The focus to the control's widget, as the program moved it.
    void MoveFocus(Control& control);
    /// The widgets of a hidden dialog put back at its design (all: every
    /// control, not only those changed since it last showed it).
    void PutBackAtDesign(View& view, bool all);
    /// Whether the windows paint.
    void SetPainting(bool on);

    std::unique_ptr<Relay> relay_;
    mutable bool visibilityPosted_ = false;
    std::unordered_map<const Form*, std::unique_ptr<View>> views_;
    std::unordered_map<const QObject*, Control*> owners_;
    friend class Application;
    bool quitWhenNoForms_ = false;
    bool screenHeld_ = false;
    int waiting_ = 0;
    bool takingHeld_ = false;
    /// The control the program gave the focus to while the screen was held.
    const Control* focusHeld_ = nullptr;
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
