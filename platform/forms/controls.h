// The standard controls: labels, frames, text boxes, lists and combos, check
// and option boxes, buttons, scroll bars, menu items, a tab strip, and drive,
// folder and file lists. Properties and events follow control.h's rules.
#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Text alignment of labels and text boxes.
inline constexpr int16_t kAlignLeft = 0;
inline constexpr int16_t kAlignRight = 1;
inline constexpr int16_t kAlignCenter = 2;

/// A container with a caption; its option buttons form one group.
class Frame : public Control {
  public:
    Frame(Control* container, std::string name, int16_t index = -1);
};

/// A caption on the form. Setting the caption fires Change.
class Label : public Control {
  public:
    Label(Control* container, std::string name, int16_t index = -1);
    int16_t Alignment() const { return alignment_; }
    void SetAlignment(int16_t a);
    /// A label that sizes itself to its caption: without WordWrap it takes
    /// the width of its longest line and the height of its lines; with
    /// WordWrap it keeps its width and grows or shrinks in height to the
    /// caption wrapped at word boundaries. Left and Top stay where they are.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    /// Resizes the label to its caption when AutoSize is on.
    void FitCaption();
    void CaptureDesign() override;
    void RestoreDesign() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    int16_t alignment_ = kAlignLeft, designAlignment_ = kAlignLeft;
    bool autoSize_ = false, designAutoSize_ = false;
    bool wordWrap_ = false, designWordWrap_ = false;
};

/// A text box, single or multi-line. Change fires whenever Text changes (from
/// code too), never when it is set to the text it already holds.
class TextBox : public Control {
  public:
    TextBox(Control* container, std::string name, int16_t index = -1);
    std::string Text() const override { return p_.text; }
    void SetText(const std::string& text) override;
    bool MultiLine() const { return p_.multiLine; }
    void SetMultiLine(bool m);
    /// A locked box shows its text but a person cannot edit it.
    bool Locked() const { return p_.locked; }
    void SetLocked(bool l);
    /// The most characters a person may type (0 = no limit); code is not limited.
    int32_t MaxLength() const { return p_.maxLength; }
    void SetMaxLength(int32_t n) { p_.maxLength = n < 0 ? 0 : n; }
    int16_t Alignment() const { return p_.alignment; }
    void SetAlignment(int16_t a);
    /// The selection, in characters; setting SelText replaces the selection.
    int32_t SelStart() const { return p_.selStart; }
    int32_t SelLength() const { return p_.selLength; }
    void SetSelStart(int32_t s);
    void SetSelLength(int32_t n);
    std::string SelText() const;
    void SetSelText(const std::string& text);
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    struct Props {
        std::string text;
        bool multiLine = false;
        bool locked = false;
        int32_t maxLength = 0;
        int16_t alignment = kAlignLeft;
        int32_t selStart = 0, selLength = 0;
        bool operator==(const Props&) const = default;
    } p_, design_, keptProps_;
};

/// What the last change of a list's entries was, for the host that shows
/// them: one entry put in, taken out or replaced at `at`, or the entries
/// replaced wholesale (cleared, read again, restored), which the host shows
/// anew.
struct ListChange {
    enum class Kind { Reset, Insert, Remove, Replace };
    Kind kind = Kind::Reset;
    int32_t at = -1;
};

/// The entries of a list box or combo box, with the selected index.
class ListControl : public Control {
  public:
    ListControl(ControlKind kind, Control* container, std::string name, int16_t index);
    /// Appends an entry, or inserts it before `at` (0-based); in a sorted list
    /// the entry goes to its sorted place. An `at` past the end appends.
    void AddItem(const std::string& item, int32_t at = -1);
    /// Removes an entry (out of range: nothing). Removing the selected entry
    /// leaves no selection; entries after it move up one. Fires nothing.
    void RemoveItem(int32_t at);
    /// Removes every entry; ListIndex becomes -1. Fires nothing.
    void Clear();
    int32_t ListCount() const { return static_cast<int32_t>(items_.size()); }
    /// The entry at `at`; empty out of range.
    std::string List(int32_t at) const;
    /// Replaces the entry at `at` (out of range: nothing).
    void SetList(int32_t at, const std::string& item);
    const std::vector<std::string>& Items() const { return items_; }
    /// -1 when nothing is selected. Setting a different index fires Click
    /// (also from code); out-of-range indexes other than -1 are refused.
    int32_t ListIndex() const { return listIndex_; }
    void SetListIndex(int32_t at);
    /// Index of the entry added last (-1 after Clear).
    int32_t NewIndex() const { return newIndex_; }
    int32_t ItemData(int32_t at) const;
    void SetItemData(int32_t at, int32_t value);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool s) { sorted_ = s; }
    /// Index of the first entry equal to `item`, -1 when none.
    int32_t FindItem(const std::string& item) const;
    /// The change the last List notification told of.
    const ListChange& LastChange() const { return lastChange_; }
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    /// ListIndex changed (already stored); subclasses keep Text in step.
    /// entryRemoved: the selected entry itself went away.
    virtual void SelectionMoved(bool entryRemoved) {}
    /// Tells the host that the entries changed as `change` says.
    void ListChanged(ListChange change);
    std::vector<std::string> items_;
    std::vector<int32_t> itemData_;
    int32_t listIndex_ = -1;
    int32_t newIndex_ = -1;
    bool sorted_ = false;
    ListChange lastChange_;

  private:
    struct Saved {
        std::vector<std::string> items;
        std::vector<int32_t> itemData;
        int32_t listIndex = -1;
        bool sorted = false;
    } designList_, keptList_;
};

/// A list box. Text is the selected entry; setting Text selects the entry
/// equal to it (firing Click); a text no entry holds changes nothing.
class ListBox : public ListControl {
  public:
    ListBox(Control* container, std::string name, int16_t index = -1);
    std::string Text() const override { return List(listIndex_); }
    void SetText(const std::string& text) override;
    /// Whether entry `at` is selected (single selection: the ListIndex entry).
    bool Selected(int32_t at) const { return at >= 0 && at == listIndex_; }
    void SetSelected(int32_t at, bool selected);
    /// The first entry shown.
    int32_t TopIndex() const { return topIndex_; }
    void SetTopIndex(int32_t at);

  private:
    int32_t topIndex_ = 0;
};

/// Combo box styles.
inline constexpr int16_t kDropDownCombo = 0;
inline constexpr int16_t kSimpleCombo = 1;
inline constexpr int16_t kDropDownList = 2;

/// A combo box: editable (drop-down combo) or a drop-down list. Picking an
/// entry (ListIndex, from code too) fires Click and sets Text without Change;
/// setting Text of an editable combo fires Change and selects the equal entry
/// (or none) without Click; a drop-down list accepts only the text of one of
/// its entries, which it selects (Click); any other text is refused.
class ComboBox : public ListControl {
  public:
    ComboBox(Control* container, std::string name, int16_t index = -1);
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    int16_t Style() const { return style_; }
    void SetStyle(int16_t style);
    bool Locked() const { return locked_; }
    void SetLocked(bool l) { locked_ = l; }
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void SelectionMoved(bool entryRemoved) override;

  private:
    std::string text_, designText_, keptText_;
    int16_t style_ = kDropDownCombo, designStyle_ = kDropDownCombo, keptStyle_ = kDropDownCombo;
    bool locked_ = false;
};

/// Check box values.
inline constexpr int16_t kUnchecked = 0;
inline constexpr int16_t kChecked = 1;
inline constexpr int16_t kGrayed = 2;

/// A check box. Setting a different Value (0, 1, 2) fires Click, from code too.
class CheckBox : public Control {
  public:
    CheckBox(Control* container, std::string name, int16_t index = -1);
    int16_t Value() const { return value_; }
    void SetValue(int16_t value);
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    int16_t value_ = kUnchecked, designValue_ = kUnchecked, keptValue_ = kUnchecked;
};

/// An option button. The option buttons directly inside one container form a
/// group with at most one selected; a group may have none. Value is -1 when
/// selected, 0 when not. Selecting one (from code too) clears the others of its
/// group silently and fires its Click; selecting the selected one fires
/// nothing; clearing fires nothing.
class OptionButton : public Control {
  public:
    OptionButton(Control* container, std::string name, int16_t index = -1);
    int16_t Value() const { return value_ ? -1 : 0; }
    void SetValue(bool selected);
    /// The other option buttons of its group.
    std::vector<OptionButton*> Group() const;
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    bool value_ = false, designValue_ = false, keptValue_ = false;
};

/// A push button. Value = true presses it from code (fires Click). Default
/// answers Enter on the form, Cancel answers Escape.
class CommandButton : public Control {
  public:
    CommandButton(Control* container, std::string name, int16_t index = -1);
    void SetValue(bool pressed);
    bool Default() const { return default_; }
    void SetDefault(bool d);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool c);

  private:
    bool default_ = false, cancel_ = false;
};

/// A horizontal or vertical scroll bar. Setting a different Value (clamped to
/// Min..Max, which may run backwards) fires Change; a drag fires Scroll.
class ScrollBar : public Control {
  public:
    ScrollBar(ControlKind kind, Control* container, std::string name, int16_t index = -1);
    int16_t Value() const { return p_.value; }
    void SetValue(int16_t value);
    int16_t Min() const { return p_.min; }
    int16_t Max() const { return p_.max; }
    void SetMin(int16_t v);
    void SetMax(int16_t v);
    int16_t SmallChange() const { return p_.smallChange; }
    int16_t LargeChange() const { return p_.largeChange; }
    void SetSmallChange(int16_t v) { p_.smallChange = v < 1 ? 1 : v; }
    void SetLargeChange(int16_t v) { p_.largeChange = v < 1 ? 1 : v; }
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    int16_t Clamp(int16_t v) const;
    struct Props {
        int16_t value = 0, min = 0, max = 32767, smallChange = 1, largeChange = 1;
        bool operator==(const Props&) const = default;
    } p_, design_, keptProps_;
};

class HScrollBar : public ScrollBar {
  public:
    HScrollBar(Control* container, std::string name, int16_t index = -1)
        : ScrollBar(ControlKind::HScrollBar, container, std::move(name), index) {}
};
class VScrollBar : public ScrollBar {
  public:
    VScrollBar(Control* container, std::string name, int16_t index = -1)
        : ScrollBar(ControlKind::VScrollBar, container, std::move(name), index) {}
};

/// A menu item; created with the form (a top-level menu) or another menu item
/// as container. Click fires when chosen (only while enabled and visible, when
/// a person chooses it). A caption of "-" is a separator.
class Menu : public Control {
  public:
    Menu(Control* container, std::string name, int16_t index = -1);
    bool Checked() const { return checked_; }
    void SetChecked(bool c);
    /// The sub-items, in creation order.
    std::vector<Menu*> Items() const;
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    bool checked_ = false, designChecked_ = false, keptChecked_ = false;
};

/// A tabbed container: Tabs() pages with captions; each child sits on the page
/// given by its TabPage, placed in the strip's coordinates (the row of tabs
/// included, as TabHeight measures it). Setting a different Tab fires Click,
/// with PreviousTab holding the page that was shown.
class TabStrip : public Control {
  public:
    TabStrip(Control* container, std::string name, int16_t index = -1);
    int16_t Tabs() const { return static_cast<int16_t>(captions_.size()); }
    /// Sets the page count (at least 1); captions of new pages are "Tab n".
    void SetTabs(int16_t count);
    int16_t Tab() const { return tab_; }
    void SetTab(int16_t tab);
    int16_t PreviousTab() const { return previousTab_; }
    std::string TabCaption(int16_t tab) const;
    void SetTabCaption(int16_t tab, const std::string& caption);
    bool TabEnabled(int16_t tab) const;
    void SetTabEnabled(int16_t tab, bool enabled);
    /// Height of the row of tabs, twips (375 unless set; a value not above 0
    /// is refused). Pages are often laid out in tab heights.
    float TabHeight() const { return tabHeight_; }
    void SetTabHeight(float twips) {
        if (twips > 0) tabHeight_ = twips;
    }
    void CaptureDesign() override;
    void RestoreDesign() override;
    void KeepState() override;
    void PutBackState() override;

  private:
    std::vector<std::string> captions_, designCaptions_, keptCaptions_;
    std::vector<bool> enabled_, designEnabled_, keptEnabled_;
    int16_t tab_ = 0, designTab_ = 0, keptTab_ = 0, previousTab_ = 0;
    float tabHeight_ = 375;
};

/// A list of drives. On this system there is one: "/". Change fires when Drive changes.
class DriveList : public ListControl {
  public:
    DriveList(Control* container, std::string name, int16_t index = -1);
    const std::string& Drive() const { return drive_; }
    void SetDrive(const std::string& drive);
    std::string Text() const override { return drive_; }

  private:
    std::string drive_ = "/";
};

/// The sub-folders of Path, sorted. Change fires when Path changes; a folder
/// that does not exist is refused.
class DirList : public ListControl {
  public:
    DirList(Control* container, std::string name, int16_t index = -1);
    const std::string& Path() const { return path_; }
    /// False (nothing changes) when the folder does not exist.
    bool SetPath(const std::string& path);
    std::string Text() const override { return path_; }
    /// Re-reads the folder.
    void Reload();

  private:
    std::string path_;
};

/// The files of Path matching Pattern ("*.kes;*.txt", case-insensitive),
/// sorted. FileName is the selected file. Changing Path or Pattern re-reads.
class FileList : public ListControl {
  public:
    FileList(Control* container, std::string name, int16_t index = -1);
    const std::string& Path() const { return path_; }
    bool SetPath(const std::string& path);
    const std::string& Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    std::string FileName() const { return List(listIndex_); }
    std::string Text() const override { return FileName(); }
    void Reload();
    /// Whether `name` matches one of the ';'-separated wildcard patterns.
    static bool Matches(const std::string& name, const std::string& patterns);

  private:
    std::string path_;
    std::string pattern_ = "*.*";
};

} // namespace platform
