// Labels that size themselves to their caption, measured with the headless
// host's fixed metrics (10 twips per point of font size a character, 24 per
// point a line).
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct LabelForm : Form {
    LabelForm() : Form("LabelSizing") {}
    Label Caption{this, "Caption"};
};

class LabelAutoSize : public ::testing::Test {
  protected:
    void SetUp() override {
        Headless().Reset();
        form.Caption.Move(300, 200, 2000, 300);
        form.Caption.SetFontSize(10);
    }
    void TearDown() override { Headless().Reset(); }
    LabelForm form;
};

TEST_F(LabelAutoSize, OffTheLabelKeepsItsSize) {
    form.Caption.SetCaption("Weld Size (mm):");
    EXPECT_EQ(form.Caption.Width(), 2000);
    EXPECT_EQ(form.Caption.Height(), 300);
}

TEST_F(LabelAutoSize, OnTheLabelTakesTheWidthOfItsLongestLine) {
    int resized = 0;
    form.Caption.onResize = [&] { ++resized; };
    form.Caption.SetAutoSize(true);
    form.Caption.SetCaption("Sx (cm^3):"); // 10 characters
    EXPECT_EQ(form.Caption.Left(), 300);
    EXPECT_EQ(form.Caption.Top(), 200);
    EXPECT_EQ(form.Caption.Width(), 1000);
    EXPECT_EQ(form.Caption.Height(), 240);
    form.Caption.SetCaption("ab\r\nabcd");
    EXPECT_EQ(form.Caption.Width(), 400);
    EXPECT_EQ(form.Caption.Height(), 480);
    form.Caption.SetFontSize(20); // a new font refits the caption
    EXPECT_EQ(form.Caption.Width(), 800);
    EXPECT_GE(resized, 3);
}

TEST_F(LabelAutoSize, WithWordWrapTheWidthStaysAndLinesBreakAtBlanks) {
    form.Caption.SetWordWrap(true);
    form.Caption.SetAutoSize(true);
    // 2000 twips hold 20 characters a line.
    form.Caption.SetCaption("Horizontal distance to first bolt line (in.):");
    EXPECT_EQ(form.Caption.Width(), 2000);
    EXPECT_EQ(form.Caption.Height(), 3 * 240);
    // A word wider than the label stands on a line of its own.
    form.Caption.SetCaption("a abcdefghijklmnopqrstuvwxyz b");
    EXPECT_EQ(form.Caption.Height(), 3 * 240);
}

TEST_F(LabelAutoSize, ReloadRestoresTheDesignedSetting) {
    form.Load();
    form.Caption.SetAutoSize(true);
    form.Unload();
    form.Load();
    EXPECT_FALSE(form.Caption.AutoSize());
    form.Unload();
}

} // namespace
