// The base of every control of a form: name and index, the properties all
// controls share, the standard event handlers, focus, and change notification.
//
// Property style, used by every control: a getter named as the property
// (`box.Text()`, `box.Enabled()`) and a setter `SetX` (`box.SetText("W8")`).
// Setters fire the toolkit's events exactly as it does, also when code sets
// them: see each control for which one.
//
// Event handlers are std::function members named `onEvent`; an empty handler
// is skipped. A control that belongs to a control array and has no handler of
// its own calls the array's handler with its index instead.
#pragma once

#include "platform/surface/surface.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;
class ControlArrayBase;

enum class ControlKind {
    Form,
    Frame,
    Label,
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    CommandButton,
    PictureBox,
    HScrollBar,
    VScrollBar,
    Menu,
    TabStrip,
    DriveList,
    DirList,
    FileList
};

/// What changed, for the host that keeps widgets in step.
enum class Property {
    Text,
    Caption,
    Value,
    ListIndex,
    List,
    Enabled,
    Visible,
    Geometry,
    ForeColor,
    BackColor,
    Font,
    ToolTipText,
    TabIndex,
    Checked,
    Style,
    Range,
    Tab,
    Path,
    Selection,
    Picture,
    ZOrder
};

/// Mouse buttons and shift state, as the handlers receive them.
inline constexpr int16_t kLeftButton = 1;
inline constexpr int16_t kRightButton = 2;
inline constexpr int16_t kMiddleButton = 4;
inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;
/// Key codes used by KeyDown/KeyUp (KeyPress receives the character code).
inline constexpr int16_t kKeyBack = 8;
inline constexpr int16_t kKeyTab = 9;
inline constexpr int16_t kKeyReturn = 13;
inline constexpr int16_t kKeyEscape = 27;
inline constexpr int16_t kKeySpace = 32;
inline constexpr int16_t kKeyLeft = 37;
inline constexpr int16_t kKeyUp = 38;
inline constexpr int16_t kKeyRight = 39;
inline constexpr int16_t kKeyDown = 40;
inline constexpr int16_t kKeyDelete = 46;
inline constexpr int16_t kKeyF1 = 112;

/// The back colour a control of `kind` starts with: white for the kinds that
/// hold text, lists or pictures, the button face 0xF0F0F0 for the rest.
int32_t DefaultBackColor(ControlKind kind);

/// Properties every control has; kept together so that a form can remember
/// and restore its controls' design state.
struct CommonProps {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    float left = 0, top = 0, width = 0, height = 0; // twips, in the container
    int32_t foreColor = 0x000000;
    int32_t backColor = 0xF0F0F0;
    Font font;
    std::string toolTipText;
    int16_t tabIndex = 0;
    bool tabStop = true;
    std::string tag;
    int16_t tabPage = 0; // the page of a tab strip container that holds the control
    bool operator==(const CommonProps&) const = default;
};

class Control {
  public:
    /// Creates a control named `name` inside `container` (the form, a frame,
    /// a picture box, a tab strip, or for a menu item its parent menu);
    /// `index` >= 0 for an element of a control array.
    Control(ControlKind kind, Control* container, std::string name, int16_t index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    /// The index within its control array, -1 when not in one.
    int16_t Index() const { return index_; }
    /// The form that holds the control (a form is its own form).
    Form& GetForm() const { return *form_; }
    /// The container it was created in; null for a form.
    Control* Container() const { return container_; }
    ControlArrayBase* Array() const { return array_; }

    /// Caption of forms, frames, labels, buttons, check and option boxes,
    /// menu items. Setting a label's caption fires its Change.
    const std::string& Caption() const { return common_.caption; }
    void SetCaption(const std::string& caption);
    /// True for the kinds that show a caption.
    bool HasCaption() const;
    /// Text of text boxes, combo boxes and lists (their selected entry);
    /// other controls have none (empty, setting it does nothing).
    virtual std::string Text() const { return {}; }
    virtual void SetText(const std::string&) {}

    bool Enabled() const { return common_.enabled; }
    void SetEnabled(bool enabled);
    /// The Visible property as set (a control of a hidden form keeps true).
    bool Visible() const { return common_.visible; }
    void SetVisible(bool visible);
    /// Whether a person could reach it: visible and enabled up to the form.
    bool Reachable() const;

    float Left() const { return common_.left; }
    float Top() const { return common_.top; }
    float Width() const { return common_.width; }
    float Height() const { return common_.height; }
    void SetLeft(float v);
    void SetTop(float v);
    void SetWidth(float v);
    void SetHeight(float v);
    /// Moves and sizes at once (one Resize, one notification); twips.
    void Move(float left, float top, float width, float height);

    int32_t ForeColor() const { return common_.foreColor; }
    void SetForeColor(int32_t c);
    int32_t BackColor() const { return common_.backColor; }
    void SetBackColor(int32_t c);
    const Font& GetFont() const { return common_.font; }
    void SetFont(const Font& f);
    const std::string& FontName() const { return common_.font.name; }
    void SetFontName(const std::string& n);
    float FontSize() const { return common_.font.size; }
    void SetFontSize(float s);
    bool FontBold() const { return common_.font.bold; }
    void SetFontBold(bool b);
    const std::string& ToolTipText() const { return common_.toolTipText; }
    void SetToolTipText(const std::string& t);
    int16_t TabIndex() const { return common_.tabIndex; }
    void SetTabIndex(int16_t i);
    bool TabStop() const { return common_.tabStop; }
    void SetTabStop(bool b) { common_.tabStop = b; }
    const std::string& Tag() const { return common_.tag; }
    void SetTag(const std::string& t) { common_.tag = t; }
    /// For a control inside a tab strip: the page (0-based) it sits on.
    int16_t TabPage() const { return common_.tabPage; }
    void SetTabPage(int16_t page);

    /// Gives the control the focus: LostFocus on the control that had it,
    /// then GotFocus here. False (nothing fires) when it cannot take focus.
    bool SetFocus();
    bool HasFocus() const;

    /// Asks the host to repaint the control.
    void Refresh();

    /// Moves the control in front of (position 0) or behind (any other
    /// position) the other controls of its container, as the toolkit's
    /// ZOrder does. Fires nothing; the host restacks.
    void ZOrder(int16_t position = 0);
    /// Whether the control lies in front of `other`, a control of the same
    /// container; false for controls of different containers.
    bool InFrontOf(const Control& other) const;

    // Standard events; not every kind raises every one.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int16_t& keyAscii)> onKeyPress;
    std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;
    std::function<void(int16_t& keyCode, int16_t shift)> onKeyUp;
    std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseDown;
    std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseMove;
    std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseUp;
    std::function<void()> onScroll;
    std::function<void()> onResize;
    std::function<void()> onPaint;

    /// Raise an event: the handler of the control, else of its array. The
    /// headless driver and the Qt host use these for what a person does.
    void RaiseClick();
    void RaiseDblClick();
    void RaiseChange();
    void RaiseGotFocus();
    void RaiseLostFocus();
    void RaiseKeyPress(int16_t& keyAscii);
    void RaiseKeyDown(int16_t& keyCode, int16_t shift);
    void RaiseKeyUp(int16_t& keyCode, int16_t shift);
    void RaiseMouseDown(int16_t button, int16_t shift, float x, float y);
    void RaiseMouseMove(int16_t button, int16_t shift, float x, float y);
    void RaiseMouseUp(int16_t button, int16_t shift, float x, float y);
    void RaiseScroll();
    void RaiseResize();
    void RaisePaint();

    /// The controls created inside this one, in creation order.
    const std::vector<Control*>& Children() const { return children_; }

    /// Remembers the current properties as the design state / puts them back
    /// (a form does this for all its controls on first load and on unload).
    virtual void CaptureDesign();
    virtual void RestoreDesign();
    /// Remembers the current properties / puts them back, beside the design
    /// state and leaving it alone: a program that starts connection after
    /// connection puts its dialogs back as a new connection finds them. The
    /// put-back fires no event; the host learns what changed. A control
    /// nothing was kept of stays as it is.
    virtual void KeepState();
    virtual void PutBackState();
    /// Copies the properties of another control of the same kind (a control
    /// array's new element starts as a copy of its first element).
    virtual void CopyPropertiesFrom(const Control& other);

  protected:
    /// Tells the host that a property changed.
    void Notify(Property what);
    /// Called after Left/Top/Width/Height changed (before Resize fires).
    virtual void GeometryChanged() {}
    CommonProps common_;
    /// Whether KeepState ran: only then does PutBackState change anything.
    bool stateKept_ = false;

  private:
    friend class ControlArrayBase;
    friend class Form;
    ControlKind kind_;
    std::string name_;
    int16_t index_;
    Form* form_;
    Control* container_;
    ControlArrayBase* array_ = nullptr;
    std::vector<Control*> children_;
    /// The stacking of the children at design time (front last).
    std::vector<Control*> designChildren_;
    CommonProps design_;
    CommonProps kept_;
};

} // namespace platform
