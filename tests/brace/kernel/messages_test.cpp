// The brace program's coded messages, shown through scripted prompts.
#include "brace/kernel/messages.h"

#include "brace/records/batch_state.h"
#include "brace/windows/angles_and_plates.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BraceMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetAllGlobals();
        previous_ = platform::InstallPrompts(&prompts_);
    }
    void TearDown() override {
        platform::InstallPrompts(previous_);
        platform::ResetAllGlobals();
    }
    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
};

TEST_F(BraceMessages, EachCodeShowsItsBoxAndIsCleared) {
    brace::AnglesAndPlatesForm& detail = brace::AnglesAndPlates();
    detail.ComponentList.Clear();
    detail.ComponentList.AddItem("Right Side Beam");
    detail.ComponentList.AddItem("Upper Right Brace");
    detail.ComponentList.SetListIndex(1);
    struct Case {
        int16_t code;
        const char *text, *title;
        int16_t style;
    };
    const Case cases[] = {
        {1, "Component Not Active", "FYI", platform::kInformation},
        {6, "Can't find a suitable angle for Claw Angles, will show L8X8X1-1/8 to continue.",
         "Error", platform::kExclamation},
        {7, "Can't find a suitable angle for Clip Angles, will show L8X8X1-1/8 to continue.",
         "Error", platform::kExclamation},
        {9, "You must place a beam First.", "Error", platform::kExclamation},
        {brace::kNoContinuousClipAngleMessage,
         "Cannot find a suitable clipangle.\rYou might try selecting one from the list in 'More "
         "Data' window\rand see if it satisfies the requirements.",
         "Error", platform::kExclamation},
        {10, "You must define the column First.", "Error", platform::kExclamation},
        {201, "Invalid format! Correct formats are: 0.75, 3/4, or 1 1/2", "Error",
         platform::kExclamation},
        {-1, "Applied to Upper Right Brace", "Confirming", platform::kInformation},
    };
    for (const Case& c : cases) {
        prompts_.Clear();
        brace::MessageCode = c.code;
        brace::MessageByCode();
        SCOPED_TRACE(c.code);
        ASSERT_EQ(prompts_.Shown().size(), 1u);
        EXPECT_EQ(prompts_.Shown()[0].prompt, c.text);
        EXPECT_EQ(prompts_.Shown()[0].title, c.title);
        EXPECT_EQ(prompts_.Shown()[0].style, c.style);
        EXPECT_EQ(brace::MessageCode, 0);
    }
}

TEST_F(BraceMessages, CodesOutsideTheTableShowNothingAndAreCleared) {
    for (int16_t code : {int16_t(0), int16_t(-2), int16_t(-100), int16_t(2), int16_t(32767)}) {
        brace::MessageCode = code;
        brace::MessageByCode();
        EXPECT_EQ(brace::MessageCode, 0) << code;
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(BraceMessages, BatchRunsShowNothingAndKeepTheCode) {
    brace::InterfaceRun = -1;
    brace::MessageCode = 9;
    brace::MessageByCode();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(brace::MessageCode, 9);
}

} // namespace
