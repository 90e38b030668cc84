// Forms: the registry by name, control arrays with gaps, load/show/hide/unload
// with their events, the design state restored on unload, modal shows under
// the headless host and the bounded wait.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct PanelForm : Form {
    PanelForm() : Form("Panel") {
        Title.SetCaption("Member");
        Material.AddItem("A992");
        MemProp(0).Move(100, 100, 1200, 285);
        MemProp(3).SetText("W14X90");
    }
    Label Title{this, "Title"};
    ComboBox Material{this, "Material"};
    ControlArray<TextBox> MemProp{this, "MemProp", {0, 1, 3}};
    Frame Options{this, "Options"};
    ControlArray<OptionButton> ShearOptions{&Options, "ShearOptions", {0, 1, 2, 3, 4}};
    Menu FileMenu{this, "FileMenu"};
    Menu ExitItem{&FileMenu, "ExitItem"};
};

struct DialogForm : Form {
    DialogForm() : Form("Dialog") {
        Ok.SetDefault(true);
        Ok.onClick = [this] { Hide(); };
    }
    TextBox Value{this, "Value"};
    CommandButton Ok{this, "Ok"};
};

class Forms : public ::testing::Test {
  protected:
    void SetUp() override { Headless().Reset(); }
    void TearDown() override { Headless().Reset(); }
};

TEST_F(Forms, RegistryFindsFormsAndControlsByName) {
    PanelForm panel;
    DialogForm dialog;
    EXPECT_EQ(FindForm("Panel"), &panel);
    EXPECT_EQ(FindForm("dialog"), &dialog); // names are not case-sensitive
    EXPECT_EQ(FindForm("Nothing"), nullptr);
    EXPECT_EQ(panel.Find<ComboBox>("Material"), &panel.Material);
    EXPECT_EQ(panel.Find<TextBox>("MemProp", 3), &panel.MemProp(3));
    EXPECT_EQ(panel.FindControl("MemProp"), &panel.MemProp(0)); // lowest element
    EXPECT_EQ(panel.FindControl("MemProp", 2), nullptr);
    EXPECT_EQ(panel.Find<ListBox>("Material"), nullptr); // wrong kind
    EXPECT_EQ(panel.MemProp(3).Index(), 3);
    EXPECT_EQ(&panel.ShearOptions(2).GetForm(), &panel);
}

TEST_F(Forms, WalkOverEveryFormRewritesCaptions) {
    PanelForm panel;
    DialogForm dialog;
    dialog.Ok.SetCaption("OK");
    int captions = 0;
    for (Form* form : AllForms())
        for (Control* c : form->Controls())
            if (c->HasCaption() && c->Caption() == "OK") {
                c->SetCaption("Accept");
                ++captions;
            }
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(dialog.Ok.Caption(), "Accept");
    EXPECT_FALSE(panel.MemProp(0).HasCaption());
}

TEST_F(Forms, ControlArraysHaveGapsAndIndexedHandlers) {
    PanelForm panel;
    EXPECT_EQ(panel.MemProp.Count(), 3);
    EXPECT_EQ(panel.MemProp.LBound(), 0);
    EXPECT_EQ(panel.MemProp.UBound(), 3);
    EXPECT_FALSE(panel.MemProp.Exists(2));
    EXPECT_THROW(panel.MemProp(2), std::out_of_range);

    std::vector<int16_t> changed;
    panel.MemProp.onChange = [&](int16_t i) { changed.push_back(i); };
    int own = 0;
    panel.MemProp(1).onChange = [&] { ++own; }; // an element's own handler wins
    panel.MemProp(0).SetText("a");
    panel.MemProp(1).SetText("b");
    panel.MemProp(3).SetText("c");
    EXPECT_EQ(changed, (std::vector<int16_t>{0, 3}));
    EXPECT_EQ(own, 1);

    // The array of options in a frame is one group.
    std::vector<int16_t> clicked;
    panel.ShearOptions.onClick = [&](int16_t i) { clicked.push_back(i); };
    panel.ShearOptions(4).SetValue(true);
    panel.ShearOptions(0).SetValue(true);
    EXPECT_EQ(clicked, (std::vector<int16_t>{4, 0}));
    EXPECT_EQ(panel.ShearOptions(4).Value(), 0);
}

TEST_F(Forms, RunTimeElementsCopyTheFirstAndGoOnUnload) {
    PanelForm panel;
    panel.Load();
    TextBox& made = panel.MemProp.Load(7);
    EXPECT_EQ(made.Width(), 1200);
    EXPECT_FALSE(made.Visible());
    EXPECT_EQ(panel.MemProp.UBound(), 7);
    EXPECT_FALSE(panel.MemProp.Unload(1)); // declared with the form
    EXPECT_TRUE(panel.Unload());
    EXPECT_FALSE(panel.MemProp.Exists(7));
    EXPECT_TRUE(panel.MemProp.Exists(1));
}

TEST_F(Forms, EveryIndexFindsItsOwnElementAndAGapOrAnUnloadedOneNone) {
    PanelForm panel;
    panel.Load();
    // Small indexes, the far end of the index range and below zero.
    const int16_t loaded[] = {7, 1023, 1024, 2000, 32767, -5};
    for (int16_t index : loaded)
        panel.MemProp.Load(index).SetText("at " + std::to_string(index));
    for (int16_t index : loaded) {
        ASSERT_NE(panel.MemProp.At(index), nullptr) << index;
        EXPECT_EQ(panel.MemProp(index).Text(), "at " + std::to_string(index));
    }
    for (int16_t gap : {2, 8, 1022, 1025, 1999, 32766, -1, -32768})
        EXPECT_EQ(panel.MemProp.At(gap), nullptr) << gap;
    for (int16_t index : loaded) {
        EXPECT_TRUE(panel.MemProp.Unload(index)) << index;
        EXPECT_EQ(panel.MemProp.At(index), nullptr) << index;
        EXPECT_THROW(panel.MemProp(index), std::out_of_range) << index;
    }
    // A new element under an index that was unloaded is the one found.
    panel.MemProp.Load(7).SetText("again");
    EXPECT_EQ(panel.MemProp(7).Text(), "again");
    EXPECT_EQ(panel.MemProp(3).Text(), "W14X90");
}

TEST_F(Forms, UnloadRestoresTheDesignAndLoadFiresAgain) {
    PanelForm panel;
    int loads = 0;
    panel.onLoad = [&] {
        ++loads;
        panel.Material.AddItem("A36"); // what a load handler typically does
    };
    panel.Show();
    panel.MemProp(3).SetText("W24X55");
    panel.Title.SetCaption("Beam");
    EXPECT_EQ(panel.Material.ListCount(), 2);
    EXPECT_TRUE(panel.Unload());
    EXPECT_FALSE(panel.Loaded());
    EXPECT_EQ(panel.MemProp(3).Text(), "W14X90");
    EXPECT_EQ(panel.Title.Caption(), "Member");
    panel.Show();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(panel.Material.ListCount(), 2); // not doubled by the second load
}

TEST_F(Forms, QueryUnloadAndUnloadMayCancel) {
    DialogForm dialog;
    std::vector<std::string> events;
    int16_t refuse = -1;
    dialog.onQueryUnload = [&](int16_t& cancel, int16_t mode) {
        events.push_back("QueryUnload " + std::to_string(mode));
        cancel = refuse;
    };
    dialog.onUnload = [&](int16_t&) { events.push_back("Unload"); };
    dialog.Show();
    EXPECT_FALSE(Close(dialog));
    EXPECT_TRUE(dialog.Shown());
    refuse = 0;
    EXPECT_TRUE(dialog.Unload());
    EXPECT_EQ(events, (std::vector<std::string>{"QueryUnload 0", "QueryUnload 1", "Unload"}));
    EXPECT_FALSE(dialog.Shown());
}

TEST_F(Forms, ModalShowRunsTheQueuedScriptAndReturnsWhenHidden) {
    PanelForm panel;
    DialogForm dialog;
    std::vector<std::string> events;
    panel.onActivate = [&] { events.push_back("Panel.Activate"); };
    panel.onDeactivate = [&] { events.push_back("Panel.Deactivate"); };
    dialog.onLoad = [&] { events.push_back("Dialog.Load"); };
    dialog.onActivate = [&] { events.push_back("Dialog.Activate"); };
    panel.Show();
    Headless().QueueModal("Dialog", [&](Form& f) {
        EXPECT_TRUE(f.Shown());
        EXPECT_TRUE(f.Modal());
        EXPECT_EQ(ActiveForm(), &dialog);
        Type(dialog.Value, "12.5");
        PressKey(dialog.Value, kKeyReturn); // the default button hides it: Panel is active again
        events.push_back("script done");
    });
    dialog.Show(kModal);
    EXPECT_FALSE(dialog.Shown());
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_EQ(dialog.Value.Text(), "12.5");
    EXPECT_EQ(Headless().ModalShows(), (std::vector<std::string>{"Dialog"}));
    EXPECT_EQ(Headless().Pending("Dialog"), 0u);
    EXPECT_EQ(ActiveForm(), &panel);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Panel.Activate", "Dialog.Load", "Panel.Deactivate",
                                        "Dialog.Activate", "Panel.Activate", "script done"}));
}

TEST_F(Forms, ModalShowWithoutScriptReturnsAtOnce) {
    DialogForm dialog;
    dialog.Show(kModal);
    EXPECT_TRUE(dialog.Shown());
    EXPECT_FALSE(dialog.Modal());
    dialog.Unload();
}

TEST_F(Forms, NestedModalShowsRunInOrder) {
    DialogForm first;
    PanelForm second;
    std::vector<std::string> order;
    Headless().onModal = [&](Form& f) {
        order.push_back(f.Name());
        if (&f == &first) second.Show(kModal);
        f.Hide();
    };
    first.Show(kModal);
    EXPECT_EQ(order, (std::vector<std::string>{"Dialog", "Panel"}));
}

// A handler that throws inside a modal show (no dialog's handlers run under
// a guard of their own) ends the show, and the form can be shown modally
// again: once more than the deepest nesting allowed, so that a depth that
// kept counting the ended shows would turn the last show modeless.
TEST_F(Forms, AnErrorOutOfAModalShowLeavesTheFormReadyForTheNextOne) {
    DialogForm dialog;
    dialog.Ok.onClick = [] { throw std::runtime_error("handler failed"); };
    for (int i = 0; i < 70; ++i) {
        Headless().QueueModal("Dialog", [&](Form&) { Click(dialog.Ok); });
        EXPECT_THROW(dialog.Show(kModal), std::runtime_error);
        ASSERT_FALSE(dialog.Modal()) << "after show " << i;
    }
    dialog.Ok.onClick = [&] { dialog.Hide(); };
    bool ranModal = false;
    Headless().QueueModal("Dialog", [&](Form& f) {
        ranModal = f.Modal();
        Click(dialog.Ok);
    });
    dialog.Show(kModal);
    EXPECT_TRUE(ranModal);
    EXPECT_FALSE(dialog.Modal());
    EXPECT_FALSE(dialog.Shown());
    EXPECT_EQ(Headless().ModalShows().size(), 71u);
    EXPECT_EQ(Headless().Pending("Dialog"), 0u);

    // An error from the form's own Activate, before the loop starts, too.
    dialog.onActivate = [] { throw std::runtime_error("activate failed"); };
    EXPECT_THROW(dialog.Show(kModal), std::runtime_error);
    EXPECT_FALSE(dialog.Modal());
}

TEST_F(Forms, WaitUntilIsBoundedAndSeesDoEvents) {
    bool flag = false;
    // Nothing can change the flag headless: the wait answers at once.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitUntil([&] { return flag; }, 10000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    int yields = 0;
    Headless().onDoEvents = [&] { flag = ++yields == 3; };
    EXPECT_TRUE(WaitUntil([&] { return flag; }, 10000));
    EXPECT_EQ(yields, 3);
    Headless().onDoEvents = [] {};
    flag = false;
    EXPECT_FALSE(WaitUntil([&] { return flag; }, 20)); // the bound ends it
}

TEST_F(Forms, InsideSizeAccountsForFrameAndMenu) {
    PanelForm panel; // has a menu
    panel.SetInsideSize(6000, 4000);
    EXPECT_EQ(panel.ScaleWidth(), 6000);
    EXPECT_EQ(panel.ScaleHeight(), 4000);
    EXPECT_EQ(panel.Menus().size(), 1u);
    EXPECT_EQ(panel.FileMenu.Items().size(), 1u);
}

// A kept state comes back whole and quietly: no handler runs on the way,
// so a dialog put back between connections does nothing a person's change
// would; the design state, which Unload restores, is not touched.
TEST_F(Forms, KeptStatesComeBackWithoutEventsAndLeaveTheDesign) {
    PanelForm panel;
    panel.Load();
    panel.MemProp(0).SetText("W18X50");
    panel.Material.AddItem("A36");
    panel.Material.SetListIndex(1);
    panel.ShearOptions(2).SetValue(true);
    panel.Title.SetEnabled(false);
    panel.KeepControlStates();
    panel.MemProp(0).SetText("W24X84");
    panel.Material.RemoveItem(0);
    panel.Material.SetListIndex(-1);
    panel.ShearOptions(4).SetValue(true);
    panel.Title.SetEnabled(true);
    int events = 0;
    for (Control* c : panel.Controls())
        c->onClick = c->onChange = [&events] { ++events; };
    panel.PutBackControlStates();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(panel.MemProp(0).Text(), "W18X50");
    EXPECT_EQ(panel.Material.Items(), (std::vector<std::string>{"A992", "A36"}));
    EXPECT_EQ(panel.Material.ListIndex(), 1);
    EXPECT_EQ(panel.Material.Text(), "A36");
    EXPECT_TRUE(panel.ShearOptions(2).Value());
    EXPECT_FALSE(panel.ShearOptions(4).Value());
    EXPECT_FALSE(panel.Title.Enabled());
    EXPECT_TRUE(panel.Unload());
    EXPECT_EQ(panel.MemProp(0).Text(), "");
    EXPECT_EQ(panel.MemProp(3).Text(), "W14X90");
    EXPECT_EQ(panel.Material.Items(), std::vector<std::string>{"A992"});
    EXPECT_FALSE(panel.ShearOptions(2).Value());
    EXPECT_TRUE(panel.Title.Enabled());
}

} // namespace
