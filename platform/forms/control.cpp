#include "platform/forms/control.h"

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

#include <algorithm>

namespace platform {

int32_t DefaultBackColor(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::PictureBox:
    case ControlKind::DirList:
    case ControlKind::FileList:
    case ControlKind::DriveList:
        return 0xFFFFFF;
    default:
        return 0xF0F0F0;
    }
}

Control::Control(ControlKind kind, Control* container, std::string name, int16_t index)
    : kind_(kind), name_(std::move(name)), index_(index), form_(nullptr), container_(container) {
    if (container_) {
        form_ = container_->form_;
        container_->children_.push_back(this);
        if (form_) form_->AddControl(this);
    }
    common_.backColor = DefaultBackColor(kind_);
    if (kind_ == ControlKind::Label || kind_ == ControlKind::Frame || kind_ == ControlKind::Menu)
        common_.tabStop = false;
}

Control::~Control() {
    if (container_) {
        auto& siblings = container_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (form_ && form_ != this) form_->RemoveControl(this);
    // Children outlive their container only during destruction of the whole
    // form; cut their link so that they do not reach back into it.
    for (Control* child : children_)
        child->container_ = nullptr;
}

bool Control::HasCaption() const {
    switch (kind_) {
    case ControlKind::Form:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::Menu:
        return true;
    default:
        return false;
    }
}

void Control::Notify(Property what) {
    if (form_) CurrentFormHost().PropertyChanged(*this, what);
}

void Control::SetCaption(const std::string& caption) {
    if (common_.caption == caption) return;
    common_.caption = caption;
    Notify(Property::Caption);
    if (kind_ == ControlKind::Label) {
        static_cast<Label*>(this)->FitCaption();
        RaiseChange();
    }
}

void Control::SetEnabled(bool enabled) {
    if (common_.enabled == enabled) return;
    common_.enabled = enabled;
    Notify(Property::Enabled);
}

void Control::SetVisible(bool visible) {
    if (kind_ == ControlKind::Form) {
        auto* form = static_cast<Form*>(this);
        if (visible)
            form->Show(kModeless);
        else
            form->Hide();
        return;
    }
    if (common_.visible == visible) return;
    common_.visible = visible;
    Notify(Property::Visible);
}

bool Control::Reachable() const {
    for (const Control* c = this; c; c = c->container_) {
        if (c->kind_ == ControlKind::Form) return c->common_.enabled;
        if (!c->common_.enabled || !c->common_.visible) return false;
        const Control* up = c->container_;
        if (up && up->kind_ == ControlKind::TabStrip &&
            static_cast<const TabStrip*>(up)->Tab() != c->common_.tabPage)
            return false;
    }
    return true;
}

void Control::SetLeft(float v) {
    Move(v, common_.top, common_.width, common_.height);
}
void Control::SetTop(float v) {
    Move(common_.left, v, common_.width, common_.height);
}
void Control::SetWidth(float v) {
    Move(common_.left, common_.top, v, common_.height);
}
void Control::SetHeight(float v) {
    Move(common_.left, common_.top, common_.width, v);
}

void Control::Move(float left, float top, float width, float height) {
    width = std::max(0.0f, width);
    height = std::max(0.0f, height);
    if (left == common_.left && top == common_.top && width == common_.width &&
        height == common_.height)
        return;
    const bool resized = width != common_.width || height != common_.height;
    common_.left = left;
    common_.top = top;
    common_.width = width;
    common_.height = height;
    GeometryChanged();
    Notify(Property::Geometry);
    if (resized) RaiseResize();
}

void Control::SetForeColor(int32_t c) {
    if (common_.foreColor == c) return;
    common_.foreColor = c;
    Notify(Property::ForeColor);
}

void Control::SetBackColor(int32_t c) {
    if (common_.backColor == c) return;
    common_.backColor = c;
    Notify(Property::BackColor);
}

void Control::SetFont(const Font& f) {
    if (common_.font == f) return;
    common_.font = f;
    Notify(Property::Font);
    if (kind_ == ControlKind::Label) static_cast<Label*>(this)->FitCaption();
}

void Control::SetFontName(const std::string& n) {
    Font f = common_.font;
    f.name = n;
    SetFont(f);
}

void Control::SetFontSize(float s) {
    if (s <= 0) return;
    Font f = common_.font;
    f.size = s;
    SetFont(f);
}

void Control::SetFontBold(bool b) {
    Font f = common_.font;
    f.bold = b;
    SetFont(f);
}

void Control::SetToolTipText(const std::string& t) {
    if (common_.toolTipText == t) return;
    common_.toolTipText = t;
    Notify(Property::ToolTipText);
}

void Control::SetTabIndex(int16_t i) {
    if (common_.tabIndex == i) return;
    common_.tabIndex = i;
    Notify(Property::TabIndex);
}

void Control::SetTabPage(int16_t page) {
    if (common_.tabPage == page) return;
    common_.tabPage = page;
    Notify(Property::Geometry);
}

bool Control::SetFocus() {
    switch (kind_) {
    case ControlKind::Form:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Menu:
        return false;
    default:
        break;
    }
    if (!form_ || !Reachable()) return false;
    form_->MoveFocus(this);
    return true;
}

bool Control::HasFocus() const {
    return form_ && form_->ActiveControl() == this;
}

void Control::Refresh() {
    Notify(Property::Picture);
}

void Control::ZOrder(int16_t position) {
    if (!container_) return;
    auto& siblings = container_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The front is the end of the list: later children are drawn over earlier ones.
    if (position == 0)
        siblings.push_back(this);
    else
        siblings.insert(siblings.begin(), this);
    Notify(Property::ZOrder);
}

bool Control::InFrontOf(const Control& other) const {
    if (!container_ || container_ != other.container_) return false;
    const auto& siblings = container_->children_;
    const auto mine = std::find(siblings.begin(), siblings.end(), this);
    const auto theirs = std::find(siblings.begin(), siblings.end(), &other);
    return mine != siblings.end() && theirs != siblings.end() && mine > theirs;
}

// Each raise calls the control's own handler, else its array's with the index.
#define KESTRUM_RAISE(Handler, ...)                                                                \
    if (Handler)                                                                                   \
        Handler(__VA_ARGS__);                                                                      \
    else if (array_ && array_->Handler)                                                            \
        array_->Handler(index_ __VA_OPT__(, ) __VA_ARGS__);

void Control::RaiseClick() {
    KESTRUM_RAISE(onClick)
}
void Control::RaiseDblClick() {
    KESTRUM_RAISE(onDblClick)
}
void Control::RaiseChange() {
    KESTRUM_RAISE(onChange)
}
void Control::RaiseGotFocus() {
    KESTRUM_RAISE(onGotFocus)
}
void Control::RaiseLostFocus() {
    KESTRUM_RAISE(onLostFocus)
}
void Control::RaiseKeyPress(int16_t& keyAscii) {
    KESTRUM_RAISE(onKeyPress, keyAscii)
}
void Control::RaiseKeyDown(int16_t& keyCode, int16_t shift) {
    KESTRUM_RAISE(onKeyDown, keyCode, shift)
}
void Control::RaiseKeyUp(int16_t& keyCode, int16_t shift) {
    KESTRUM_RAISE(onKeyUp, keyCode, shift)
}
void Control::RaiseMouseDown(int16_t button, int16_t shift, float x, float y) {
    KESTRUM_RAISE(onMouseDown, button, shift, x, y)
}
void Control::RaiseMouseMove(int16_t button, int16_t shift, float x, float y) {
    KESTRUM_RAISE(onMouseMove, button, shift, x, y)
}
void Control::RaiseMouseUp(int16_t button, int16_t shift, float x, float y) {
    KESTRUM_RAISE(onMouseUp, button, shift, x, y)
}
void Control::RaiseScroll() {
    KESTRUM_RAISE(onScroll)
}
void Control::RaiseResize() {
    KESTRUM_RAISE(onResize)
}
void Control::RaisePaint() {
    KESTRUM_RAISE(onPaint)
}

#undef KESTRUM_RAISE

void Control::CaptureDesign() {
    design_ = common_;
    designChildren_ = children_;
}

void Control::KeepState() {
    kept_ = common_;
    stateKept_ = true;
}

void Control::PutBackState() {
    if (!stateKept_ || kept_ == common_) return;
    const CommonProps was = common_;
    common_ = kept_;
    if (was.left != common_.left || was.top != common_.top || was.width != common_.width ||
        was.height != common_.height) {
        GeometryChanged();
        Notify(Property::Geometry);
    }
    if (was.caption != common_.caption) Notify(Property::Caption);
    if (was.enabled != common_.enabled) Notify(Property::Enabled);
    if (was.visible != common_.visible) Notify(Property::Visible);
    if (was.foreColor != common_.foreColor) Notify(Property::ForeColor);
    if (was.backColor != common_.backColor) Notify(Property::BackColor);
    if (!(was.font == common_.font)) Notify(Property::Font);
    if (was.toolTipText != common_.toolTipText) Notify(Property::ToolTipText);
    if (was.tabIndex != common_.tabIndex) Notify(Property::TabIndex);
    if (was.tabPage != common_.tabPage) Notify(Property::Tab);
}

void Control::RestoreDesign() {
    const bool moved = design_.left != common_.left || design_.top != common_.top ||
                       design_.width != common_.width || design_.height != common_.height;
    common_ = design_;
    if (moved) GeometryChanged();
    // The children stack as designed again; any made since go in front.
    const auto rank = [this](const Control* c) {
        const auto at = std::find(designChildren_.begin(), designChildren_.end(), c);
        return at - designChildren_.begin();
    };
    std::stable_sort(children_.begin(), children_.end(),
                     [&rank](const Control* a, const Control* b) { return rank(a) < rank(b); });
}

void Control::CopyPropertiesFrom(const Control& other) {
    CommonProps copy = other.common_;
    common_ = copy;
    GeometryChanged();
}

} // namespace platform
