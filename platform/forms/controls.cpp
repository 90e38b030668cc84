#include "platform/forms/controls.h"

#include "platform/forms/form.h"
#include "platform/forms/host.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

template <class T> const T& Same(const Control& other) {
    return static_cast<const T&>(other);
}

} // namespace

Frame::Frame(Control* container, std::string name, int16_t index)
    : Control(ControlKind::Frame, container, std::move(name), index) {}

// Labels ---------------------------------------------------------------------

Label::Label(Control* container, std::string name, int16_t index)
    : Control(ControlKind::Label, container, std::move(name), index) {}

void Label::SetAlignment(int16_t a) {
    if (alignment_ == a) return;
    alignment_ = a;
    Notify(Property::Style);
}

void Label::SetAutoSize(bool on) {
    if (autoSize_ == on) return;
    autoSize_ = on;
    FitCaption();
    Notify(Property::Style);
}

void Label::SetWordWrap(bool on) {
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    FitCaption();
    Notify(Property::Style);
}

namespace {

// The caption's lines as the label shows them: its own line breaks, and with
// a width to wrap at, breaks at the last blank that keeps a line within it.
std::vector<std::string> CaptionLines(const std::string& caption, const Font& font,
                                      float wrapWidth) {
    const FormHost& host = CurrentFormHost();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= caption.size()) {
        std::size_t end = caption.find('\n', start);
        if (end == std::string::npos) end = caption.size();
        std::string line = caption.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        while (wrapWidth > 0 && host.TextWidthTwips(line, font) > wrapWidth) {
            std::size_t cut = line.rfind(' ');
            while (cut != std::string::npos && cut > 0 &&
                   host.TextWidthTwips(std::string_view(line).substr(0, cut), font) > wrapWidth)
                cut = line.rfind(' ', cut - 1);
            // A word wider than the label stands on a line of its own.
            if (cut == std::string::npos || cut == 0) cut = line.find(' ');
            if (cut == std::string::npos || cut == 0) break;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut + 1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

void Label::FitCaption() {
    if (!autoSize_) return;
    const FormHost& host = CurrentFormHost();
    const auto lines = CaptionLines(Caption(), GetFont(), wordWrap_ ? Width() : 0.0f);
    float width = Width();
    if (!wordWrap_) {
        width = 0;
        for (const auto& line : lines)
            width = std::max(width, host.TextWidthTwips(line, GetFont()));
    }
    const float height = static_cast<float>(lines.size()) * host.LineHeightTwips(GetFont());
    if (width != Width() || height != Height()) Move(Left(), Top(), width, height);
}

void Label::CaptureDesign() {
    Control::CaptureDesign();
    designAlignment_ = alignment_;
    designAutoSize_ = autoSize_;
    designWordWrap_ = wordWrap_;
}

void Label::RestoreDesign() {
    Control::RestoreDesign();
    alignment_ = designAlignment_;
    autoSize_ = designAutoSize_;
    wordWrap_ = designWordWrap_;
}

void Label::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (other.Kind() == Kind()) {
        const auto& label = Same<Label>(other);
        alignment_ = label.alignment_;
        autoSize_ = label.autoSize_;
        wordWrap_ = label.wordWrap_;
    }
}

// Text boxes -----------------------------------------------------------------

TextBox::TextBox(Control* container, std::string name, int16_t index)
    : Control(ControlKind::TextBox, container, std::move(name), index) {}

void TextBox::SetText(const std::string& text) {
    if (p_.text == text) return;
    p_.text = text;
    const auto length = static_cast<int32_t>(p_.text.size());
    p_.selStart = std::min(p_.selStart, length);
    p_.selLength = 0;
    Notify(Property::Text);
    RaiseChange();
}

void TextBox::SetMultiLine(bool m) {
    if (p_.multiLine == m) return;
    p_.multiLine = m;
    Notify(Property::Style);
}

void TextBox::SetLocked(bool l) {
    if (p_.locked == l) return;
    p_.locked = l;
    Notify(Property::Style);
}

void TextBox::SetAlignment(int16_t a) {
    if (p_.alignment == a) return;
    p_.alignment = a;
    Notify(Property::Style);
}

void TextBox::SetSelStart(int32_t s) {
    const auto length = static_cast<int32_t>(p_.text.size());
    p_.selStart = std::clamp(s, 0, length);
    p_.selLength = 0;
    Notify(Property::Selection);
}

void TextBox::SetSelLength(int32_t n) {
    const auto length = static_cast<int32_t>(p_.text.size());
    p_.selLength = std::clamp(n, 0, length - p_.selStart);
    Notify(Property::Selection);
}

std::string TextBox::SelText() const {
    return p_.text.substr(static_cast<size_t>(p_.selStart), static_cast<size_t>(p_.selLength));
}

void TextBox::SetSelText(const std::string& text) {
    std::string next = p_.text;
    next.replace(static_cast<size_t>(p_.selStart), static_cast<size_t>(p_.selLength), text);
    const int32_t caret = p_.selStart + static_cast<int32_t>(text.size());
    if (next != p_.text) {
        p_.text = next;
        p_.selStart = caret;
        p_.selLength = 0;
        Notify(Property::Text);
        RaiseChange();
    } else {
        p_.selStart = caret;
        p_.selLength = 0;
    }
}

void TextBox::CaptureDesign() {
    Control::CaptureDesign();
    design_ = p_;
}

void TextBox::RestoreDesign() {
    Control::RestoreDesign();
    p_ = design_;
}

void TextBox::KeepState() {
    Control::KeepState();
    keptProps_ = p_;
}

void TextBox::PutBackState() {
    Control::PutBackState();
    if (!stateKept_ || keptProps_ == p_) return;
    const bool style = keptProps_.multiLine != p_.multiLine || keptProps_.locked != p_.locked ||
                       keptProps_.alignment != p_.alignment;
    const bool text = keptProps_.text != p_.text;
    p_ = keptProps_;
    if (style) Notify(Property::Style);
    if (text) Notify(Property::Text);
}

void TextBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (other.Kind() == Kind()) p_ = Same<TextBox>(other).p_;
}

// Check boxes ----------------------------------------------------------------

CheckBox::CheckBox(Control* container, std::string name, int16_t index)
    : Control(ControlKind::CheckBox, container, std::move(name), index) {}

void CheckBox::SetValue(int16_t value) {
    if (value < kUnchecked || value > kGrayed) return;
    if (value_ == value) return;
    value_ = value;
    Notify(Property::Value);
    RaiseClick();
}

void CheckBox::CaptureDesign() {
    Control::CaptureDesign();
    designValue_ = value_;
}

void CheckBox::RestoreDesign() {
    Control::RestoreDesign();
    value_ = designValue_;
}

void CheckBox::KeepState() {
    Control::KeepState();
    keptValue_ = value_;
}

void CheckBox::PutBackState() {
    Control::PutBackState();
    if (!stateKept_ || keptValue_ == value_) return;
    value_ = keptValue_;
    Notify(Property::Value);
}

void CheckBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (other.Kind() == Kind()) value_ = Same<CheckBox>(other).value_;
}

// Option buttons -------------------------------------------------------------

OptionButton::OptionButton(Control* container, std::string name, int16_t index)
    : Control(ControlKind::OptionButton, container, std::move(name), index) {}

std::vector<OptionButton*> OptionButton::Group() const {
    std::vector<OptionButton*> group;
    if (!Container()) return group;
    for (Control* c : Container()->Children())
        if (c != this && c->Kind() == ControlKind::OptionButton)
            group.push_back(static_cast<OptionButton*>(c));
    return group;
}

void OptionButton::SetValue(bool selected) {
    if (value_ == selected) return;
    if (selected) {
        for (OptionButton* other : Group()) {
            if (!other->value_) continue;
            other->value_ = false;
            other->Notify(Property::Value);
        }
    }
    value_ = selected;
    Notify(Property::Value);
    if (selected) RaiseClick();
}

void OptionButton::CaptureDesign() {
    Control::CaptureDesign();
    designValue_ = value_;
}

void OptionButton::RestoreDesign() {
    Control::RestoreDesign();
    value_ = designValue_;
}

void OptionButton::KeepState() {
    Control::KeepState();
    keptValue_ = value_;
}

void OptionButton::PutBackState() {
    Control::PutBackState();
    if (!stateKept_ || keptValue_ == value_) return;
    value_ = keptValue_;
    Notify(Property::Value);
}

void OptionButton::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // A copy never starts selected: that would leave two selected in a group.
    value_ = false;
}

// Command buttons ------------------------------------------------------------

CommandButton::CommandButton(Control* container, std::string name, int16_t index)
    : Control(ControlKind::CommandButton, container, std::move(name), index) {}

void CommandButton::SetValue(bool pressed) {
    if (pressed) RaiseClick();
}

void CommandButton::SetDefault(bool d) {
    if (d)
        for (Control* c : GetForm().Controls())
            if (c != this && c->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(c)->default_ = false;
    default_ = d;
    Notify(Property::Style);
}

void CommandButton::SetCancel(bool c) {
    if (c)
        for (Control* other : GetForm().Controls())
            if (other != this && other->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(other)->cancel_ = false;
    cancel_ = c;
}

// Scroll bars ----------------------------------------------------------------

ScrollBar::ScrollBar(ControlKind kind, Control* container, std::string name, int16_t index)
    : Control(kind, container, std::move(name), index) {}

int16_t ScrollBar::Clamp(int16_t v) const {
    const int16_t low = std::min(p_.min, p_.max);
    const int16_t high = std::max(p_.min, p_.max);
    return std::clamp(v, low, high);
}

void ScrollBar::SetValue(int16_t value) {
    value = Clamp(value);
    if (p_.value == value) return;
    p_.value = value;
    Notify(Property::Value);
    RaiseChange();
}

void ScrollBar::SetMin(int16_t v) {
    p_.min = v;
    Notify(Property::Range);
    SetValue(p_.value);
}

void ScrollBar::SetMax(int16_t v) {
    p_.max = v;
    Notify(Property::Range);
    SetValue(p_.value);
}

void ScrollBar::CaptureDesign() {
    Control::CaptureDesign();
    design_ = p_;
}

void ScrollBar::RestoreDesign() {
    Control::RestoreDesign();
    p_ = design_;
}

void ScrollBar::KeepState() {
    Control::KeepState();
    keptProps_ = p_;
}

void ScrollBar::PutBackState() {
    Control::PutBackState();
    if (!stateKept_ || keptProps_ == p_) return;
    const bool value = keptProps_.value != p_.value;
    p_ = keptProps_;
    Notify(Property::Range);
    if (value) Notify(Property::Value);
}

void ScrollBar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (other.Kind() == Kind()) p_ = Same<ScrollBar>(other).p_;
}

// Menus ----------------------------------------------------------------------

Menu::Menu(Control* container, std::string name, int16_t index)
    : Control(ControlKind::Menu, container, std::move(name), index) {}

void Menu::SetChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    Notify(Property::Checked);
}

std::vector<Menu*> Menu::Items() const {
    std::vector<Menu*> items;
    for (Control* c : Children())
        if (c->Kind() == ControlKind::Menu) items.push_back(static_cast<Menu*>(c));
    return items;
}

void Menu::CaptureDesign() {
    Control::CaptureDesign();
    designChecked_ = checked_;
}

void Menu::RestoreDesign() {
    Control::RestoreDesign();
    checked_ = designChecked_;
}

void Menu::KeepState() {
    Control::KeepState();
    keptChecked_ = checked_;
}

void Menu::PutBackState() {
    Control::PutBackState();
    if (!stateKept_ || keptChecked_ == checked_) return;
    checked_ = keptChecked_;
    Notify(Property::Checked);
}

void Menu::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (other.Kind() == Kind()) checked_ = Same<Menu>(other).checked_;
}

// Tab strips -----------------------------------------------------------------

TabStrip::TabStrip(Control* container, std::string name, int16_t index)
    : Control(ControlKind::TabStrip, container, std::move(name), index) {
    SetTabs(3);
}

void TabStrip::SetTabs(int16_t count) {
    count = std::max<int16_t>(1, count);
    while (static_cast<int16_t>(captions_.size()) < count) {
        captions_.push_back("Tab " + std::to_string(captions_.size()));
        enabled_.push_back(true);
    }
    captions_.resize(static_cast<size_t>(count));
    enabled_.resize(static_cast<size_t>(count));
    Notify(Property::Tab);
    if (tab_ >= count) SetTab(static_cast<int16_t>(count - 1));
}

void TabStrip::SetTab(int16_t tab) {
    if (tab < 0 || tab >= Tabs() || tab == tab_) return;
    previousTab_ = tab_;
    tab_ = tab;
    Notify(Property::Tab);
    RaiseClick();
}

std::string TabStrip::TabCaption(int16_t tab) const {
    return tab >= 0 && tab < Tabs() ? captions_[static_cast<size_t>(tab)] : std::string();
}

void TabStrip::SetTabCaption(int16_t tab, const std::string& caption) {
    if (tab < 0 || tab >= Tabs()) return;
    captions_[static_cast<size_t>(tab)] = caption;
    Notify(Property::Tab);
}

bool TabStrip::TabEnabled(int16_t tab) const {
    return tab >= 0 && tab < Tabs() && enabled_[static_cast<size_t>(tab)];
}

void TabStrip::SetTabEnabled(int16_t tab, bool enabled) {
    if (tab < 0 || tab >= Tabs()) return;
    enabled_[static_cast<size_t>(tab)] = enabled;
    Notify(Property::Tab);
}

void TabStrip::CaptureDesign() {
    Control::CaptureDesign();
    designCaptions_ = captions_;
    designEnabled_ = enabled_;
    designTab_ = tab_;
}

void TabStrip::RestoreDesign() {
    Control::RestoreDesign();
    captions_ = designCaptions_;
    enabled_ = designEnabled_;
    tab_ = designTab_;
    previousTab_ = designTab_;
}

void TabStrip::KeepState() {
    Control::KeepState();
    keptCaptions_ = captions_;
    keptEnabled_ = enabled_;
    keptTab_ = tab_;
}

void TabStrip::PutBackState() {
    Control::PutBackState();
    if (!stateKept_ || (keptCaptions_ == captions_ && keptEnabled_ == enabled_ && keptTab_ == tab_))
        return;
    captions_ = keptCaptions_;
    enabled_ = keptEnabled_;
    tab_ = keptTab_;
    previousTab_ = keptTab_;
    Notify(Property::Tab);
}

} // namespace platform
