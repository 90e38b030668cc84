// The headless driver: a person's typing, clicks, choices and keys reach the
// controls and their handlers as they would through the window.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct InputForm : Form {
    InputForm() : Form("Input") {
        Sizes.AddItem("3/4");
        Sizes.AddItem("7/8");
        Close.SetCancel(true);
    }
    TextBox Box{this, "Box"};
    TextBox Notes{this, "Notes"};
    ComboBox Sizes{this, "Sizes"};
    CheckBox Check{this, "Check"};
    OptionButton Opt{this, "Opt"};
    CommandButton Close{this, "Close"};
    Frame Hidden{this, "Hidden"};
    CommandButton Inner{&Hidden, "Inner"};
    Menu Edit{this, "Edit"};
    Menu Undo{&Edit, "Undo"};
    PictureBox Picture{this, "Picture"};
};

TEST(Driver, TypingFiresKeysAndChangePerCharacter) {
    InputForm form;
    form.Box.SetText("old");
    std::vector<std::string> events;
    form.Box.onKeyPress = [&](int16_t& key) {
        events.push_back("KeyPress " + std::string(1, static_cast<char>(key)));
        if (key == 'x') key = 0;                 // cancelled
        if (key >= 'a' && key <= 'z') key -= 32; // upper-cased
    };
    form.Box.onChange = [&] { events.push_back("Change " + form.Box.Text()); };
    EXPECT_TRUE(Type(form.Box, "axb"));
    EXPECT_EQ(form.Box.Text(), "AB");
    EXPECT_EQ(events, (std::vector<std::string>{"KeyPress a", "Change A", "KeyPress x",
                                                "KeyPress b", "Change AB"}));
}

TEST(Driver, TypingHonoursMaxLengthLockedAndBackspace) {
    InputForm form;
    form.Box.SetMaxLength(3);
    Type(form.Box, "12345");
    EXPECT_EQ(form.Box.Text(), "123");
    Type(form.Box, "\b\b9", false);
    EXPECT_EQ(form.Box.Text(), "19");
    form.Box.SetLocked(true);
    int presses = 0;
    form.Box.onKeyPress = [&](int16_t&) { ++presses; };
    Type(form.Box, "zz");
    EXPECT_EQ(form.Box.Text(), "19");
    EXPECT_EQ(presses, 2);
    form.Notes.SetMultiLine(true);
    Type(form.Notes, "a\nb");
    EXPECT_EQ(form.Notes.Text(), "a\r\nb");
    Type(form.Notes, "°", false); // a character beyond ASCII goes in whole
    EXPECT_EQ(form.Notes.Text(), "a\r\nb°");
}

TEST(Driver, BackspaceTakesAWholeCharacterInTextAndComboBoxes) {
    InputForm form;
    Type(form.Box, "a°\b°°\b");
    EXPECT_EQ(form.Box.Text(), "a°");
    Type(form.Sizes, "7°\b8");
    EXPECT_EQ(form.Sizes.Text(), "78");
    Type(form.Sizes, "\b\b\b", false); // one more than there is
    EXPECT_EQ(form.Sizes.Text(), "");
}

TEST(Driver, ClicksAndChoicesReachTheModel) {
    InputForm form;
    int clicks = 0;
    form.Check.onClick = [&] { ++clicks; };
    Click(form.Check);
    EXPECT_EQ(form.Check.Value(), kChecked);
    Click(form.Check);
    EXPECT_EQ(form.Check.Value(), kUnchecked);
    EXPECT_EQ(clicks, 2);
    Click(form.Opt);
    Click(form.Opt);
    EXPECT_EQ(form.Opt.Value(), -1);
    EXPECT_TRUE(Choose(form.Sizes, "7/8"));
    EXPECT_EQ(form.Sizes.Text(), "7/8");
    EXPECT_FALSE(Choose(form.Sizes, "1"));
    EXPECT_TRUE(Type(form.Sizes, "1-1/8"));
    EXPECT_EQ(form.Sizes.Text(), "1-1/8");
    EXPECT_EQ(form.Sizes.ListIndex(), -1);
    EXPECT_TRUE(form.Loaded()); // touching a form loads it
}

TEST(Driver, UnreachableControlsRefuseAndFireNothing) {
    InputForm form;
    int clicks = 0;
    form.Inner.onClick = [&] { ++clicks; };
    form.Undo.onClick = [&] { ++clicks; };
    form.Hidden.SetVisible(false);
    EXPECT_FALSE(Click(form.Inner));
    form.Edit.SetEnabled(false);
    EXPECT_FALSE(Click(form.Undo));
    form.Box.SetEnabled(false);
    EXPECT_FALSE(Type(form.Box, "1"));
    EXPECT_EQ(clicks, 0);
    form.Edit.SetEnabled(true);
    EXPECT_TRUE(Click(form.Undo));
    EXPECT_EQ(clicks, 1);
}

TEST(Driver, KeysGoThroughPreviewAndEscapePressesCancel) {
    InputForm form;
    std::vector<std::string> events;
    form.SetKeyPreview(true);
    form.onKeyDown = [&](int16_t& code, int16_t) {
        events.push_back("Form.KeyDown " + std::to_string(code));
    };
    form.Box.onKeyDown = [&](int16_t& code, int16_t shift) {
        events.push_back("Box.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    form.Close.onClick = [&] { events.push_back("Close.Click"); };
    PressKey(form.Box, kKeyF1, kShiftMask);
    PressKey(form.Box, kKeyEscape);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Form.KeyDown 112", "Box.KeyDown 112 1", "Close.Click"}));
}

TEST(Driver, PictureClicksArriveInItsUserScale) {
    InputForm form;
    form.Picture.Move(0, 0, 2000, 1000);
    form.Picture.Scale(0, 10, 100, 0); // y up
    std::vector<float> at;
    form.Picture.onMouseDown = [&](int16_t b, int16_t, float x, float y) {
        at = {static_cast<float>(b), x, y};
    };
    Click(form.Picture);
    EXPECT_EQ(at, (std::vector<float>{1, 50, 5}));
    MouseDown(form.Picture, kRightButton, 0, 25, 2);
    EXPECT_EQ(at, (std::vector<float>{2, 25, 2}));
}

} // namespace
