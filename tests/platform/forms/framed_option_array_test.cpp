// Framed option arrays: one array of option buttons spread over several
// frames, each frame its own option group.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

/// Two groups of one array, as a dialog lays out grade and hole options:
/// 0, 1, 9 in frame 0 and 2, 3, 4 in frame 1, with an index gap between.
struct OptionsForm : Form {
    OptionsForm() : Form("Options") {
        Prop.Place(&Groups(0), {0, 1, 9});
        Prop.Place(&Groups(1), {2, 3, 4});
    }
    ControlArray<Frame> Groups{this, "Groups", {0, 1}};
    FramedOptionArray Prop{this, "Prop"};
};

class FramedOptions : public ::testing::Test {
  protected:
    void SetUp() override { Headless().Reset(); }
    void TearDown() override { Headless().Reset(); }

    /// The indexes of the selected elements, in index order.
    static std::vector<int16_t> Selected(const OptionsForm& form) {
        std::vector<int16_t> on;
        for (int16_t i : form.Prop.Indexes())
            if (form.Prop(i).Value() != 0) on.push_back(i);
        return on;
    }
};

TEST_F(FramedOptions, ElementsSitInTheirFramesAndBelongToTheForm) {
    OptionsForm form;
    EXPECT_EQ(form.Prop.Indexes(), (std::vector<int16_t>{0, 1, 2, 3, 4, 9}));
    EXPECT_EQ(form.Prop(9).Container(), &form.Groups(0));
    EXPECT_EQ(form.Prop(3).Container(), &form.Groups(1));
    EXPECT_EQ(&form.Prop(3).GetForm(), &form);
    EXPECT_EQ(form.Find<OptionButton>("Prop", 9), &form.Prop(9));
    EXPECT_FALSE(form.Prop.LoadedAtRunTime(9)); // declared with the form
    EXPECT_THROW(form.Prop(5), std::out_of_range);

    // Placing an index again leaves the element where it was.
    form.Prop.Place(&form.Groups(1), {9});
    EXPECT_EQ(form.Prop(9).Container(), &form.Groups(0));
    EXPECT_EQ(form.Prop.Count(), 6);
}

TEST_F(FramedOptions, EachFrameIsAnIndependentGroup) {
    OptionsForm form;
    std::vector<int16_t> clicked;
    form.Prop.onClick = [&](int16_t i) { clicked.push_back(i); };

    form.Prop(1).SetValue(true);
    form.Prop(3).SetValue(true); // the other frame: 1 stays selected
    EXPECT_EQ(Selected(form), (std::vector<int16_t>{1, 3}));

    form.Prop(9).SetValue(true); // same frame as 1: only 1 is cleared
    EXPECT_EQ(Selected(form), (std::vector<int16_t>{3, 9}));

    form.Prop(2).SetValue(true);
    EXPECT_EQ(Selected(form), (std::vector<int16_t>{2, 9}));
    EXPECT_EQ(clicked, (std::vector<int16_t>{1, 3, 9, 2}));

    // A group may be left with none selected without touching the other.
    form.Prop(2).SetValue(false);
    EXPECT_EQ(Selected(form), (std::vector<int16_t>{9}));
}

} // namespace
