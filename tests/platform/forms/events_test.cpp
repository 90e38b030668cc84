// The toolkit's event rules: what fires, how often and in which order, when
// code or a person changes a control.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct EventForm : Form {
    EventForm() : Form("EventForm") {
        Combo.AddItem("A36");
        Combo.AddItem("A572");
        List.AddItem("one");
        List.AddItem("two");
        DropList.SetStyle(kDropDownList);
        DropList.AddItem("X");
        DropList.AddItem("Y");
        auto log = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        Box.onChange = log("Box.Change");
        Box.onGotFocus = log("Box.GotFocus");
        Box.onLostFocus = log("Box.LostFocus");
        Caption1.onChange = log("Caption1.Change");
        Combo.onChange = log("Combo.Change");
        Combo.onClick = log("Combo.Click");
        DropList.onChange = log("DropList.Change");
        DropList.onClick = log("DropList.Click");
        List.onClick = log("List.Click");
        Check.onClick = log("Check.Click");
        Opt1.onClick = log("Opt1.Click");
        Opt2.onClick = log("Opt2.Click");
        Other.onClick = log("Other.Click");
        Bar.onChange = log("Bar.Change");
        Tabs.onClick = log("Tabs.Click");
        Ok.onClick = log("Ok.Click");
        Ok.onGotFocus = log("Ok.GotFocus");
    }
    std::vector<std::string> events;
    TextBox Box{this, "Box"};
    Label Caption1{this, "Caption1"};
    ComboBox Combo{this, "Combo"};
    ComboBox DropList{this, "DropList"};
    ListBox List{this, "List"};
    CheckBox Check{this, "Check"};
    Frame Group{this, "Group"};
    OptionButton Opt1{&Group, "Opt1"};
    OptionButton Opt2{&Group, "Opt2"};
    OptionButton Other{this, "Other"}; // a different group: the form itself
    HScrollBar Bar{this, "Bar"};
    TabStrip Tabs{this, "Tabs"};
    CommandButton Ok{this, "Ok"};
};

using Events = std::vector<std::string>;

struct Case {
    const char* what;
    void (*act)(EventForm&);
    Events expected;
};

class EventRules : public ::testing::TestWithParam<Case> {};

TEST_P(EventRules, FireAsTheToolkitDoes) {
    EventForm form;
    form.Load();
    GetParam().act(form);
    EXPECT_EQ(form.events, GetParam().expected) << GetParam().what;
}

const Case kCases[] = {
    {"text set from code fires Change once",
     [](EventForm& f) { f.Box.SetText("W8X10"); },
     {"Box.Change"}},
    {"setting the same text fires nothing",
     [](EventForm& f) {
         f.Box.SetText("a");
         f.Box.SetText("a");
     },
     {"Box.Change"}},
    {"setting empty on empty fires nothing", [](EventForm& f) { f.Box.SetText(""); }, {}},
    {"label caption change fires Change",
     [](EventForm& f) { f.Caption1.SetCaption("Span"); },
     {"Caption1.Change"}},
    {"list index from code fires Click",
     [](EventForm& f) { f.List.SetListIndex(1); },
     {"List.Click"}},
    {"same list index fires nothing",
     [](EventForm& f) {
         f.List.SetListIndex(0);
         f.List.SetListIndex(0);
     },
     {"List.Click"}},
    {"list index out of range is refused", [](EventForm& f) { f.List.SetListIndex(5); }, {}},
    {"list Text selects the equal entry",
     [](EventForm& f) {
         f.List.SetText("two");
         f.List.SetText("none");
     },
     {"List.Click"}},
    {"combo ListIndex fires Click, not Change",
     [](EventForm& f) { f.Combo.SetListIndex(1); },
     {"Combo.Click"}},
    {"editable combo Text fires Change, not Click",
     [](EventForm& f) { f.Combo.SetText("A572"); },
     {"Combo.Change"}},
    {"drop-down list Text selects its entry",
     [](EventForm& f) { f.DropList.SetText("Y"); },
     {"DropList.Click"}},
    {"drop-down list refuses a text it lacks", [](EventForm& f) { f.DropList.SetText("Z"); }, {}},
    {"check value change fires Click",
     [](EventForm& f) {
         f.Check.SetValue(kChecked);
         f.Check.SetValue(kChecked);
         f.Check.SetValue(kGrayed);
     },
     {"Check.Click", "Check.Click"}},
    {"check value out of range is refused", [](EventForm& f) { f.Check.SetValue(3); }, {}},
    {"selecting an option fires its Click only",
     [](EventForm& f) {
         f.Opt1.SetValue(true);
         f.Opt2.SetValue(true);
     },
     {"Opt1.Click", "Opt2.Click"}},
    {"selecting the selected option fires nothing",
     [](EventForm& f) {
         f.Opt1.SetValue(true);
         f.Opt1.SetValue(true);
     },
     {"Opt1.Click"}},
    {"clearing an option fires nothing",
     [](EventForm& f) {
         f.Opt1.SetValue(true);
         f.Opt1.SetValue(false);
     },
     {"Opt1.Click"}},
    {"scroll value change fires Change, clamped",
     [](EventForm& f) {
         f.Bar.SetMax(10);
         f.Bar.SetValue(50);
         f.Bar.SetValue(10);
     },
     {"Bar.Change"}},
    {"tab change fires Click", [](EventForm& f) { f.Tabs.SetTab(2); }, {"Tabs.Click"}},
    {"button Value fires Click", [](EventForm& f) { f.Ok.SetValue(true); }, {"Ok.Click"}},
    {"focus moves: LostFocus then GotFocus",
     [](EventForm& f) {
         f.Box.SetFocus();
         f.Ok.SetFocus();
     },
     {"Box.GotFocus", "Box.LostFocus", "Ok.GotFocus"}},
    {"a disabled control takes no focus",
     [](EventForm& f) {
         f.Box.SetEnabled(false);
         f.Box.SetFocus();
     },
     {}},
    {"code changes fire even on a disabled control",
     [](EventForm& f) {
         f.Box.SetEnabled(false);
         f.Box.SetText("x");
     },
     {"Box.Change"}},
};

// CTest lists each case by its sentence, run together in words ("list index
// from code fires Click" is ListIndexFromCodeFiresClick), so a failing rule
// reads in the list without looking up its place in the table.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (std::isalnum(ch) == 0) {
            wordStart = true;
            continue;
        }
        name += static_cast<char>(wordStart ? std::toupper(ch) : ch);
        wordStart = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, EventRules, ::testing::ValuesIn(kCases), CaseName);

TEST(OptionGroups, MayHaveNoneSelectedAndStaySeparate) {
    EventForm form;
    EXPECT_EQ(form.Opt1.Value(), 0);
    EXPECT_EQ(form.Opt2.Value(), 0);
    form.Opt1.SetValue(true);
    form.Other.SetValue(true); // another container: Opt1 stays selected
    EXPECT_EQ(form.Opt1.Value(), -1);
    EXPECT_EQ(form.Other.Value(), -1);
    form.Opt2.SetValue(true);
    EXPECT_EQ(form.Opt1.Value(), 0);
    EXPECT_EQ(form.Opt2.Value(), -1);
    form.Opt2.SetValue(false);
    EXPECT_EQ(form.Opt1.Value(), 0);
    EXPECT_EQ(form.Opt2.Value(), 0);
}

TEST(Lists, RemoveAndInsertKeepTheSelectionOnItsEntry) {
    EventForm form;
    ListBox& list = form.List;
    list.AddItem("three");
    list.SetListIndex(1); // "two"
    list.AddItem("zero", 0);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), "two");
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), "");
    list.RemoveItem(9); // out of range: nothing
    EXPECT_EQ(list.ListCount(), 2);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.List(0), "");
}

// A run's result list takes a row a connection, and a building has more of
// them than a 16-bit count: every row is kept, counted and reached.
TEST(Lists, AListHoldsMoreEntriesThanASixteenBitCount) {
    EventForm form;
    ListBox& list = form.List;
    list.Clear();
    constexpr int32_t kRows = 40000;
    for (int32_t row = 0; row < kRows; ++row)
        list.AddItem("C" + std::to_string(row));
    EXPECT_EQ(list.ListCount(), kRows);
    EXPECT_EQ(list.NewIndex(), kRows - 1);
    EXPECT_EQ(list.List(kRows - 1), "C39999");
    list.SetListIndex(39000);
    EXPECT_EQ(list.Text(), "C39000");
    list.AddItem("first", 0);
    EXPECT_EQ(list.ListIndex(), 39001);
    EXPECT_EQ(list.FindItem("C39999"), kRows);
    list.RemoveItem(kRows);
    EXPECT_EQ(list.ListCount(), kRows);
}

TEST(Lists, SortedListsInsertInOrderIgnoringCase) {
    EventForm form;
    ListBox& list = form.List;
    list.Clear();
    list.SetSorted(true);
    for (const char* s : {"W8", "c10", "L4", "HSS6"})
        list.AddItem(s);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"c10", "HSS6", "L4", "W8"}));
    EXPECT_EQ(list.NewIndex(), 1); // "HSS6" went in second
}

TEST(Combos, PickingSetsTextAndClearEmptiesIt) {
    EventForm form;
    form.Combo.SetListIndex(0);
    EXPECT_EQ(form.Combo.Text(), "A36");
    form.Combo.SetText("A992"); // typed, not in the list
    EXPECT_EQ(form.Combo.ListIndex(), -1);
    form.Combo.SetText("A572");
    EXPECT_EQ(form.Combo.ListIndex(), 1);
    form.Combo.Clear();
    EXPECT_EQ(form.Combo.Text(), "");
}

TEST(Geometry, ResizeFiresOnlyWhenTheSizeChanges) {
    EventForm form;
    int resized = 0;
    form.Box.onResize = [&] { ++resized; };
    form.Box.Move(100, 100, 1200, 285);
    form.Box.SetLeft(300);
    form.Box.SetWidth(1500);
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(form.Box.Left(), 300);
    EXPECT_EQ(form.Box.Width(), 1500);
}

} // namespace
