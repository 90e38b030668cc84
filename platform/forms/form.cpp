#include "platform/forms/form.h"

#include "platform/forms/host.h"
#include "platform/forms/screen.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

namespace {

// Both lists outlive every form: a window held in a global is destroyed at
// exit, after function statics made later than it, and still unlists itself.
std::vector<Form*>& Registry() {
    static auto* forms = new std::vector<Form*>;
    return *forms;
}

// The shown forms, the active one last.
std::vector<Form*>& ActivationOrder() {
    static auto* order = new std::vector<Form*>;
    return *order;
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void Erase(std::vector<Form*>& list, Form* form) {
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

// Deepest nesting of modal shows; a runaway chain of dialogs that each show
// another stops here instead of exhausting the stack.
constexpr int kMaxModalDepth = 64;
int modalDepth = 0;

// Ends a modal show however it ends: an error out of a handler inside the
// modal loop would otherwise leave the form marked modal, so that every later
// modal show of it returned at once, and the depth counting one show too many.
class ModalShowScope {
  public:
    explicit ModalShowScope(bool& modal) : modal_(modal) { modal_ = true; }
    ModalShowScope(const ModalShowScope&) = delete;
    ModalShowScope& operator=(const ModalShowScope&) = delete;
    ~ModalShowScope() {
        if (entered_) --modalDepth;
        modal_ = false;
    }
    /// The modal loop begins: the show counts in the depth until it ends.
    void Enter() {
        ++modalDepth;
        entered_ = true;
    }

  private:
    bool& modal_;
    bool entered_ = false;
};

} // namespace

Form::Form(std::string name) : Control(ControlKind::Form, nullptr, std::move(name)) {
    Control::form_ = this;
    common_.visible = false;
    common_.width = 4800;
    common_.height = 3600;
    common_.tabStop = false;
    Registry().push_back(this);
}

Form::~Form() {
    CurrentFormHost().FormDestroyed(*this);
    Erase(ActivationOrder(), this);
    Erase(Registry(), this);
}

void Form::AddControl(Control* c) {
    controls_.push_back(c);
}

void Form::RemoveControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::Load() {
    if (loaded_) return;
    if (!designCaptured_) {
        CaptureDesign();
        for (Control* c : controls_)
            c->CaptureDesign();
        designCaptured_ = true;
    }
    loaded_ = true;
    CurrentFormHost().FormLoaded(*this);
    if (onLoad) onLoad();
}

void Form::Show(int16_t style) {
    Load();
    if (!loaded_) return; // its Load handler unloaded it again
    // The host learns that the show is modal before the window appears.
    const bool modal = style == kModal && !modal_ && modalDepth < kMaxModalDepth;
    std::optional<ModalShowScope> scope;
    if (modal) scope.emplace(modal_);
    if (!common_.visible) {
        common_.visible = true;
        CurrentFormHost().FormShown(*this);
    }
    Activate();
    if (!modal) return;
    scope->Enter();
    if (Shown()) CurrentFormHost().RunModal(*this); // Activate may have hidden it
}

void Form::Hide() {
    if (!common_.visible) return;
    common_.visible = false;
    CurrentFormHost().FormHidden(*this);
    Deactivate(true);
}

bool Form::Unload(int16_t unloadMode) {
    return UnloadFor(unloadMode, false);
}

bool Form::Reload() {
    // A window on the screen is built anew, as a person sees it close and
    // open again.
    if (!UnloadFor(kFormCode, !common_.visible && !modal_)) return false;
    Load();
    return true;
}

bool Form::UnloadFor(int16_t unloadMode, bool reloading) {
    if (!loaded_ || unloading_) return true;
    unloading_ = true;
    int16_t cancel = 0;
    if (onQueryUnload) onQueryUnload(cancel, unloadMode);
    if (cancel == 0 && onUnload) onUnload(cancel);
    if (cancel != 0) {
        unloading_ = false;
        return false;
    }
    if (common_.visible) {
        common_.visible = false;
        CurrentFormHost().FormHidden(*this);
    }
    Deactivate(false);
    for (ControlArrayBase* array : arrays_)
        array->UnloadRunTimeElements();
    activeControl_ = nullptr;
    loaded_ = false;
    if (!reloading) CurrentFormHost().FormUnloaded(*this);
    // The next load starts from the design, as if the form were built anew.
    RestoreDesign();
    for (Control* c : controls_)
        c->RestoreDesign();
    if (reloading) CurrentFormHost().FormReset(*this);
    unloading_ = false;
    return true;
}

void Form::KeepControlStates() {
    for (Control* c : controls_)
        c->KeepState();
}

void Form::PutBackControlStates() {
    for (Control* c : controls_)
        c->PutBackState();
}

void Form::Activate() {
    auto& order = ActivationOrder();
    if (!order.empty() && order.back() == this) return;
    Form* previous = order.empty() ? nullptr : order.back();
    Erase(order, this);
    order.push_back(this);
    if (previous && previous->onDeactivate) previous->onDeactivate();
    if (onActivate) onActivate();
}

void Form::Deactivate(bool fire) {
    auto& order = ActivationOrder();
    auto it = std::find(order.begin(), order.end(), this);
    if (it == order.end()) return;
    const bool wasActive = order.back() == this;
    order.erase(it);
    if (!wasActive) return;
    if (fire && onDeactivate) onDeactivate();
    if (!order.empty() && order.back()->onActivate) order.back()->onActivate();
}

void Form::MoveFocus(Control* to) {
    if (activeControl_ == to) return;
    Control* from = activeControl_;
    activeControl_ = to;
    if (from) from->RaiseLostFocus();
    // A LostFocus handler may have sent the focus elsewhere; then that stands.
    if (activeControl_ != to) return;
    CurrentFormHost().FocusMoved(*to);
    to->RaiseGotFocus();
}

Control* Form::FindControl(const std::string& name, int16_t index) const {
    if (index < 0) {
        for (Control* c : controls_)
            if (c->Index() < 0 && SameName(c->Name(), name)) return c;
    }
    ControlArrayBase* array = FindArray(name);
    if (!array) return nullptr;
    return array->At(index < 0 ? array->LBound() : index);
}

ControlArrayBase* Form::FindArray(const std::string& name) const {
    for (ControlArrayBase* a : arrays_)
        if (SameName(a->Name(), name)) return a;
    return nullptr;
}

std::vector<Menu*> Form::Menus() const {
    std::vector<Menu*> menus;
    for (Control* c : Children())
        if (c->Kind() == ControlKind::Menu) menus.push_back(static_cast<Menu*>(c));
    return menus;
}

CommandButton* Form::DefaultButton() const {
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Default())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Cancel())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

namespace {
bool HasVisibleMenu(const Form& form) {
    for (Menu* m : form.Menus())
        if (m->Visible()) return true;
    return false;
}
} // namespace

float Form::ScaleWidth() const {
    return std::max(0.0f, Width() - kFormFrameWidth);
}

float Form::ScaleHeight() const {
    const float menu = HasVisibleMenu(*this) ? kMenuBarHeight : 0.0f;
    return std::max(0.0f, Height() - kFormFrameHeight - menu);
}

void Form::SetInsideSize(float w, float h) {
    const float menu = HasVisibleMenu(*this) ? kMenuBarHeight : 0.0f;
    Move(Left(), Top(), w + kFormFrameWidth, h + kFormFrameHeight + menu);
}

void Form::SetBorderStyle(int16_t s) {
    if (s < kBorderNone || s > 5 || s == borderStyle_) return;
    borderStyle_ = s;
    Notify(Property::Style);
}

void Form::SetWindowState(int16_t s) {
    if (s < kWindowNormal || s > kWindowMaximized || s == windowState_) return;
    windowState_ = s;
    // A maximised window covers the screen's work area (Resize fires); the
    // Qt host then reports the size the window manager really gave it.
    if (s == kWindowMaximized) Move(0, 0, ScreenWidth(), ScreenHeight());
    Notify(Property::Style);
}

void Form::CaptureDesign() {
    Control::CaptureDesign();
    designWindowState_ = windowState_;
}

void Form::RestoreDesign() {
    Control::RestoreDesign();
    if (windowState_ != designWindowState_) {
        windowState_ = designWindowState_;
        Notify(Property::Style);
    }
}

const std::vector<Form*>& AllForms() {
    return Registry();
}

Form* FindForm(const std::string& name) {
    for (Form* f : Registry())
        if (SameName(f->Name(), name)) return f;
    return nullptr;
}

void ReleaseWindows() {
    for (Form* form : Registry())
        CurrentFormHost().FormDestroyed(*form);
}

std::vector<Form*> LoadedForms() {
    std::vector<Form*> list;
    for (Form* f : Registry())
        if (f->Loaded()) list.push_back(f);
    return list;
}

Form* ActiveForm() {
    auto& order = ActivationOrder();
    return order.empty() ? nullptr : order.back();
}

} // namespace platform
