// Forms: a window with named controls, loaded, shown (modal or modeless),
// hidden and unloaded with the toolkit's events, and the registry of every
// form of the program by name.
//
// A form is a class with its controls as members:
//   struct ReportForm : platform::Form {
//       ReportForm() : Form("Report") { HeadingList.Move(120, 120, 3000, 4000); }
//       platform::ListBox HeadingList{this, "HeadingList"};
//   };
// Set design properties in the constructor. The state at the first Load is
// the design state: Unload puts every control back to it, as the toolkit
// rebuilds an unloaded form from its design.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Show's style argument.
inline constexpr int16_t kModeless = 0;
inline constexpr int16_t kModal = 1;
/// Why a form unloads (QueryUnload's unloadMode).
inline constexpr int16_t kFormControlMenu = 0;
inline constexpr int16_t kFormCode = 1;
inline constexpr int16_t kAppWindows = 2;
inline constexpr int16_t kAppTaskManager = 3;
/// Border styles.
inline constexpr int16_t kBorderNone = 0;
inline constexpr int16_t kBorderFixedSingle = 1;
inline constexpr int16_t kBorderSizable = 2;
inline constexpr int16_t kBorderFixedDialog = 3;
/// Window states.
inline constexpr int16_t kWindowNormal = 0;
inline constexpr int16_t kWindowMinimized = 1;
inline constexpr int16_t kWindowMaximized = 2;

/// Difference between a form's Width/Height and its inside (ScaleWidth/ScaleHeight).
constexpr float kFormFrameWidth = 120;
constexpr float kFormFrameHeight = 420;
constexpr float kMenuBarHeight = 300;

class Form : public Control {
  public:
    /// A form named `name`, registered under that name until destroyed.
    explicit Form(std::string name);
    ~Form() override;

    /// Loads the form (once per load cycle): the first time remembers the
    /// design state, then fires Load.
    void Load();
    /// Loads if needed and shows. Modal: activates it and returns when it is
    /// hidden or unloaded (through the host). Modeless: shows and returns.
    void Show(int16_t style = kModeless);
    /// Hides; the form stays loaded. A modal Show returns.
    void Hide();
    /// QueryUnload then Unload fire (either may cancel: returns false). Then
    /// the form hides, its run-time array elements go and every control takes
    /// its design state again.
    bool Unload(int16_t unloadMode = kFormCode);
    /// Unload then Load, as a program puts a dialog back at its design for
    /// the next job. The same events fire and the form ends in the same
    /// state; a form not on the screen keeps its window for the host to
    /// bring back to the design, which costs far less than building it anew.
    bool Reload();

    bool Loaded() const { return loaded_; }
    /// KeepState / PutBackState of every control of the form (array elements
    /// made later stay as they are), the form's own properties left alone.
    void KeepControlStates();
    void PutBackControlStates();
    /// Shown on screen (Visible property and loaded).
    bool Shown() const { return loaded_ && Visible(); }
    /// True while a modal Show of this form runs.
    bool Modal() const { return modal_; }

    /// Every control of the form (array elements too), in creation order.
    const std::vector<Control*>& Controls() const { return controls_; }
    /// The control named `name`: with index -1 the one outside any array, or
    /// else the lowest element of the array of that name; null when none.
    Control* FindControl(const std::string& name, int16_t index = -1) const;
    template <class T> T* Find(const std::string& name, int16_t index = -1) const {
        return dynamic_cast<T*>(FindControl(name, index));
    }
    ControlArrayBase* FindArray(const std::string& name) const;
    const std::vector<ControlArrayBase*>& Arrays() const { return arrays_; }
    /// The top-level menu items, in creation order.
    std::vector<Menu*> Menus() const;

    /// The control that has the focus, or null.
    Control* ActiveControl() const { return activeControl_; }
    /// The default (Enter) and cancel (Escape) buttons, or null.
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    /// The inside of the form, in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;
    /// Sizes the form so that its inside is w x h twips.
    void SetInsideSize(float w, float h);

    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t s);
    int16_t WindowState() const { return windowState_; }
    void SetWindowState(int16_t s);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool b) { controlBox_ = b; }
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool b) { minButton_ = b; }
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool b) { maxButton_ = b; }
    /// With KeyPreview the form's KeyDown/KeyPress/KeyUp see keys first.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool k) { keyPreview_ = k; }

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(int16_t& cancel, int16_t unloadMode)> onQueryUnload;
    std::function<void(int16_t& cancel)> onUnload;

    /// The host's own data for this form (the Qt host keeps its widgets here).
    void* hostData = nullptr;

    /// The window state is part of the design a reload goes back to.
    void CaptureDesign() override;
    void RestoreDesign() override;

  private:
    friend class Control;
    friend class ControlArrayBase;
    void AddControl(Control* c);
    void RemoveControl(Control* c);
    void MoveFocus(Control* to);
    void Activate();
    void Deactivate(bool fire);
    bool UnloadFor(int16_t unloadMode, bool reloading);

    std::vector<Control*> controls_;
    std::vector<ControlArrayBase*> arrays_;
    Control* activeControl_ = nullptr;
    bool loaded_ = false;
    bool designCaptured_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    int16_t borderStyle_ = kBorderSizable;
    int16_t windowState_ = kWindowNormal;
    int16_t designWindowState_ = kWindowNormal;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true;
    bool keyPreview_ = false;
};

/// Every form that exists, in creation order.
const std::vector<Form*>& AllForms();
/// The form named `name`, null when none.
Form* FindForm(const std::string& name);
/// The loaded forms, in creation order.
std::vector<Form*> LoadedForms();
/// The active form (the last shown that is still shown), or null.
Form* ActiveForm();
/// Takes every form's window from the host at once, firing no event and
/// leaving the forms as they stand: for a program about to end with exit(),
/// which destroys forms held in globals only after parts of the toolkit
/// their windows still need.
void ReleaseWindows();

} // namespace platform
