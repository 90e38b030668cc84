/*
 * Drives the bolt selection dialog without a screen and checks the records it leaves behind. A
 * test loads the form through Begin, sets the globals its case depends on, then hands Show a
 * script that clicks and types while the form is modal. The scripts finish with OK or Cancel, and
 * the checks after Show read what that button left in CurrentBolt, the component's own bolts, the
 * prompts or the bolt file. Those globals and the form outlive a single showing, so table tests
 * call Begin again for each case.
 */
#include "ui/dialogs/bolt_selection.h"

#include "dialog_fixture.h"
#include "kernel/bolt_globals.h"
#include "model/data_file_names.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/shared/min_spacing.h"
#include "windows/bolt_selection.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class BoltSelectionDialogTest : public dialog_test::DialogTest {
  protected:
    /// A fresh start and a freshly loaded dialog (the load commits the bolt).
    void Begin(const char* units, const char* spec = "LRFD", const BoltData& bolt = {}) {
        // Units must be settled before the load, because the load commits a bolt in them: an empty
        // record becomes 7/8 in. or 22 mm.
        Start(spec, units);
        AttachBoltSelection();
        // Load reads the bolt list from this path, so a test that needs its own list writes
        // bolts.txt before it calls Begin.
        MetricBoltFile = PathOf("bolts.txt");
        // Table tests come here with the form of the last case still loaded. It is dropped before
        // the record is set, so the new load starts from `bolt` and not from old controls.
        BoltSelection().Unload();
        CurrentBolt = bolt;
        BoltSelection().Load();
        // Drops whatever the load itself reported, so prompt counts in a test cover only what its
        // script caused.
        prompts_.Clear();
    }
    /// Shows the dialog modally; `person` acts while it is shown.
    void Show(const std::function<void(BoltSelectionForm&)>& person) {
        // Queued before Show, since the modal showing is what runs the script. `person` is
        // captured by value, so the queued entry keeps its own copy.
        platform::Headless().QueueModal("BoltSelection",
                                        [person](platform::Form&) { person(BoltSelection()); });
        BoltSelection().Show(platform::kModal);
    }
    static platform::OptionButton& Option(int16_t k) { return BoltSelection().BoltProp(k); }
    // A failed ASSERT returns only from this helper: the refused click is recorded as a failure,
    // but the calling script goes on.
    static void Press(platform::CommandButton& button) { ASSERT_TRUE(platform::Click(button)); }
};

// The load ends in an OK pass, so an empty record becomes a whole bolt.
TEST_F(BoltSelectionDialogTest, LoadCommitsAnEmptyRecordAsTheStandardBolt) {
    struct Case {
        const char* units;
        float diameter, spacing;
    };
    for (const Case& c : {Case{"US", 0.875f, 3}, Case{"Metric", 22, 75}}) {
        Begin(c.units);
        EXPECT_EQ(CurrentBolt.Grade, "A325") << c.units;
        // Codes are compared with their trailing blanks: "N " and "STD " are padded, while "SC"
        // and "LSLP" are not.
        EXPECT_EQ(CurrentBolt.ConnectionType, "N ");
        EXPECT_EQ(CurrentBolt.SurfaceClass, "A");
        EXPECT_EQ(CurrentBolt.HoleType, "STD ");
        EXPECT_FLOAT_EQ(CurrentBolt.Diameter, c.diameter);
        EXPECT_FLOAT_EQ(CurrentBolt.SpacingLong, c.spacing);
        EXPECT_FLOAT_EQ(CurrentBolt.SpacingTrans, c.spacing);
        EXPECT_FALSE(BoltSelection().Shown());
    }
}

// Size and spacing texts as a person types them or as the fill shows them.
TEST_F(BoltSelectionDialogTest, OkReadsSizeAndSpacingTexts) {
    struct Case {
        const char* units;
        const char* size;
        const char* spacing;
        float diameter, spacingValue;
    };
    // A trailing d makes the spacing a multiple of the diameter: 3d at 1 1/8 in. is 3 x 1.125 =
    // 3.375. Without it the text is a length, so "3 1/2" is 3.5 at any size. "2 2/3d" counts as
    // 2.67 diameters, and a decimal comma is read like a point. An empty spacing gives the
    // standard 75 mm.
    const Case cases[] = {
        {"US", "1 1/8", "3d", 1.125f, 3.375f},
        {"US", " .875", "2 2/3d", 0.875f, 2.67f * 0.875f},
        {"US", "7/8", "3 1/2", 0.875f, 3.5f},
        {"Metric", "M24", "3d", 24, 72},
        {"Metric", "24", "75", 24, 75},
        // 2.67 x 22 mm: the metric list's own entry is a multiple of d.
        {"Metric", "M22", "2,67d", 22, 58.74f},
        {"Metric", "M22", "", 22, 75},
    };
    for (const Case& c : cases) {
        Begin(c.units);
        Show([&](BoltSelectionForm& d) {
            d.BoltSize.SetText(c.size);
            d.MinSpacing.SetText(c.spacing);
            Press(d.CmdOK);
        });
        EXPECT_NEAR(CurrentBolt.Diameter, c.diameter, 1e-5f) << c.size;
        // The tolerance still tells 2.67d from an exact 2 2/3 d: at 7/8 in. these are 2.33625 and
        // 2.33333.
        EXPECT_NEAR(CurrentBolt.SpacingLong, c.spacingValue, 1e-3f) << c.spacing;
    }
}

// Bad sizes and spacings are refused before anything is committed.
TEST_F(BoltSelectionDialogTest, OkRefusesNoSizeAndNegativeSpacingNamingTheBox) {
    struct Case {
        const char* size;
        const char* spacing;
        const char* box;
    };
    for (const Case& c : {Case{"0", "3", "Bolt Size"}, Case{"abc", "3", "Bolt Size"},
                          Case{"-7/8", "3", "Bolt Size"}, Case{"7/8", "-3", "Min. Spacing"}}) {
        Begin("US");
        // Taken after the load, so this is the whole standard bolt and not the empty record passed
        // to Begin.
        const BoltData before = CurrentBolt;
        bool stillShown = false;
        Show([&](BoltSelectionForm& d) {
            d.BoltSize.SetText(c.size);
            d.MinSpacing.SetText(c.spacing);
            Press(d.CmdOK);
            // Read between the two buttons: a refused OK must leave the dialog open, and Cancel
            // then closes it.
            stillShown = d.Shown();
            Press(d.Cancel);
        });
        EXPECT_TRUE(stillShown) << c.size;
        EXPECT_TRUE(CurrentBolt == before) << c.size;
        ASSERT_EQ(prompts_.Messages().size(), 1u) << c.size;
        // rfind with position 0 matches only at the start, so the message has to begin with the
        // name of the box.
        EXPECT_EQ(prompts_.Messages()[0].rfind(c.box, 0), 0u) << prompts_.Messages()[0];
    }
}

// Which options each click enables and disables. 1 enabled, 0 disabled,
// '.' not looked at; index 0..13.
TEST_F(BoltSelectionDialogTest, OptionRulesEnableAndDisable) {
    // `clicks` are made in order on one showing, and the other fields describe the dialog after
    // the last of them. `forcedSc` tells whether option 2 is then the chosen type.
    struct Case {
        std::vector<int16_t> clicks;
        const char* seismic;
        const char* enabled;
        bool slotsShown;
        bool forcedSc;
    };
    // Read the strings by index: 2 to 4 are SC, N and X, 5 to 7 the classes, 8 to 13 the holes. In
    // the row {2, 3} index 9 is 0, so OVS is shut, and index 12 is 1, so LSLN stays. The row with
    // "High" has 0 at index 12 as well.
    const Case cases[] = {
        // SC opens every class and hole.
        {{2}, "Low", "..1111111111111", false, true},
        // N: no classes, no OVS, SSLP or LSLP; LSLN stays.
        {{2, 3}, "Low", "...11000101010", false, false},
        {{2, 4}, "High", "...11000101000", false, false},
        // OVS, SSLP, LSLP force SC and shut N and X (reached through SC:
        // the bolt opens as N, which shuts them).
        {{2, 9}, "Low", "..100.........", true, true},
        {{2, 11}, "Low", "..100.........", true, true},
        {{2, 13}, "Low", "..100.........", true, true},
        {{10}, "Low", "..111.........", true, false},
        {{12, 8}, "Low", "..111.........", false, false},
    };
    for (const Case& c : cases) {
        Begin("US");
        // The load has already run, so this value acts only on the showing and the clicks.
        SeismicLoading = c.seismic;
        Show([&](BoltSelectionForm& d) {
            for (int16_t k : c.clicks)
                ASSERT_TRUE(platform::Click(Option(k))) << k;
            for (int16_t k = 0; k <= 13; ++k) {
                const char want = c.enabled[k];
                if (want == '.') continue;
                EXPECT_EQ(Option(k).Enabled(), want == '1')
                    << "option " << k << " after " << c.clicks.back();
            }
            EXPECT_EQ(d.Slots(0).Visible(), c.slotsShown) << c.clicks.back();
            // A chosen option holds -1, not 1, hence the comparison with zero.
            EXPECT_EQ(Option(2).Value() != 0, c.forcedSc) << c.clicks.back();
            EXPECT_EQ(d.SCBoltLimitState.Visible(), c.forcedSc);
            Press(d.Cancel);
        });
    }
}

// A click on SC opens the classes and slots even in this mode, and the mode's own rule takes hold
// with the following click. Option 9 stays open here, unlike after a click on N.
TEST_F(BoltSelectionDialogTest, FemaModeShutsClassesAndLongerSlotsOnEveryClick) {
    Begin("US");
    FemaMode = -1;
    Show([&](BoltSelectionForm& d) {
        ASSERT_TRUE(platform::Click(Option(2)));
        // SC opened them again ...
        EXPECT_TRUE(Option(5).Enabled());
        ASSERT_TRUE(platform::Click(Option(1)));
        // ... until the next click.
        for (int16_t k : {5, 6, 7, 11, 12, 13})
            EXPECT_FALSE(Option(k).Enabled()) << k;
        for (int16_t k : {0, 1, 2, 3, 4, 8, 9, 10})
            EXPECT_TRUE(Option(k).Enabled()) << k;
        Press(d.Cancel);
    });
}

// The bolt is loaded with long slots before the component is known. Showing the dialog for a plate
// that is not extended must then shut the holes it may not have and move the choice to standard
// holes without a click.
TEST_F(BoltSelectionDialogTest, ConventionalSinglePlateTakesOnlyStandardOrShortSlots) {
    BoltData slotted;
    slotted.HoleType = "LSLP";
    slotted.ConnectionType = "SC";
    slotted.Diameter = 0.875f;
    Begin("US", "LRFD", slotted);
    BoltComponent = "Web Plate";
    WebPlateOptions.Extended = 0;
    Show([&](BoltSelectionForm& d) {
        for (int16_t k : {9, 11, 12, 13})
            EXPECT_FALSE(Option(k).Enabled()) << k;
        EXPECT_NE(Option(8).Value(), 0);
        Press(d.CmdOK);
    });
    // Not long slots of no size: standard holes, 15/16 in.
    EXPECT_EQ(CurrentBolt.HoleType, "STD ");
    // 7/8 + 1/16 = 15/16 in., the standard hole for the loaded diameter.
    EXPECT_FLOAT_EQ(CurrentBolt.HoleWidth, 0.9375f);
    // With "Web Plate" as the component, OK also hands the bolt to ShearPlateBolts.
    EXPECT_EQ(ShearPlateBolts.HoleType, "STD ");

    WebPlateOptions.Extended = -1;
    Show([&](BoltSelectionForm& d) {
        // Disabled by the last showing, the long slots open again with SC.
        ASSERT_TRUE(platform::Click(Option(3)));
        ASSERT_TRUE(platform::Click(Option(2)));
        ASSERT_TRUE(platform::Click(Option(13)));
        Press(d.CmdOK);
    });
    EXPECT_EQ(CurrentBolt.HoleType, "LSLP");
}

TEST_F(BoltSelectionDialogTest, SlipLimitStateFollowsTheOptionsOfAnScBolt) {
    struct Case {
        const char* type;
        int16_t click;  // a type option clicked before OK, or -1
        int16_t choice; // ServiceabilityOrStrength option, or -1
        bool seismicOver3;
        const char* expected;
    };
    // The two seismic flags, set together, override the chosen option: choice 0 gives "Design as
    // Bearing Bolt" instead of "Serviceability". With no option chosen, or with an N bolt, OK must
    // not write the text at all.
    const Case cases[] = {
        {"SC", -1, 0, false, "Serviceability"},
        {"SC", -1, 1, false, "Strength"},
        {"SC", -1, -1, false, "unchanged"},
        {"SC", -1, 0, true, "Design as Bearing Bolt"},
        // The record is still "SC" when OK reads the options.
        {"SC", 3, 1, false, "Strength"},
        {"N ", -1, 0, false, "unchanged"},
        // A click on SC marks the bolt at once.
        {"N ", 2, 0, false, "Serviceability"},
    };
    for (const Case& c : cases) {
        BoltData bolt;
        bolt.ConnectionType = c.type;
        bolt.Diameter = 0.875f;
        Begin("US", "LRFD", bolt);
        // A marker that the dialog does not produce, so a case can prove that OK left the text
        // alone. It is set after Begin because the load makes an OK pass of its own.
        SlipLimitState = "unchanged";
        SeismicMode = c.seismicOver3 ? -1 : 0;
        RGreaterThan3 = c.seismicOver3 ? -1 : 0;
        Show([&](BoltSelectionForm& d) {
            if (c.click >= 0) {
                ASSERT_TRUE(platform::Click(Option(c.click)));
            }
            if (c.choice >= 0) d.ServiceabilityOrStrength(c.choice).SetValue(true);
            Press(d.CmdOK);
        });
        EXPECT_EQ(SlipLimitState, c.expected) << c.type << " " << c.click << " " << c.choice;
    }
}

// A 7/8 in. A325-N bolt, LRFD, AISC 360-10: phi Fnv Ab = 0.75 x 54 ksi x
// 0.6013 in^2 = 24.35 kips. Holes of AISC 360-10 Table J3.3 and J3.3M.
TEST_F(BoltSelectionDialogTest, CommitsStrengthAndHolesOfThePublishedTables) {
    Begin("US");
    Show([&](BoltSelectionForm& d) { Press(d.CmdOK); });
    EXPECT_NEAR(CurrentBolt.BoltStrength, 24.35f, 0.01f);

    struct Case {
        const char* units;
        const char* size;
        int16_t hole;
        float width, length;
    };
    // Width comes first, then length. The long slots are 2.5 diameters long: 2.5 x 0.875 = 2.1875
    // in. and 2.5 x 22 = 55 mm. Standard and oversize holes are round, so both values agree.
    const Case cases[] = {
        {"US", "7/8", 8, 0.9375f, 0.9375f}, {"US", "7/8", 9, 1.0625f, 1.0625f},
        {"US", "7/8", 10, 0.9375f, 1.125f}, {"US", "7/8", 12, 0.9375f, 2.1875f},
        {"Metric", "M22", 8, 24, 24},       {"Metric", "M22", 9, 28, 28},
        {"Metric", "M22", 10, 24, 30},      {"Metric", "M22", 12, 24, 55},
    };
    for (const Case& c : cases) {
        Begin(c.units);
        Show([&](BoltSelectionForm& d) {
            d.BoltSize.SetText(c.size);
            // The bolt opens as N, which shuts the oversize hole (9), so SC has to be clicked
            // before the hole.
            ASSERT_TRUE(platform::Click(Option(2)));
            ASSERT_TRUE(platform::Click(Option(c.hole)));
            Press(d.CmdOK);
        });
        EXPECT_FLOAT_EQ(CurrentBolt.HoleWidth, c.width) << c.units << " " << c.hole;
        EXPECT_FLOAT_EQ(CurrentBolt.HoleLength, c.length) << c.units << " " << c.hole;
    }
}

// Cancel leaves CurrentBolt as it was shown, SC click included, and hands that
// bolt (not the half-edited one) to the component.
TEST_F(BoltSelectionDialogTest, CancelPutsTheShownBoltBack) {
    Begin("US");
    BoltComponent = "Shear End Plate";
    const BoltData shown = CurrentBolt;
    ASSERT_EQ(shown.ConnectionType, "N ");
    Show([&](BoltSelectionForm& d) {
        ASSERT_TRUE(platform::Click(Option(2)));
        ASSERT_TRUE(platform::Click(Option(9)));
        d.BoltSize.SetText("1");
        Press(d.Cancel);
    });
    EXPECT_TRUE(CurrentBolt == shown);
    // The component receives the restored N bolt, although SC and an oversize hole were chosen
    // when Cancel was pressed.
    EXPECT_EQ(ShearEndPlateBolts.ConnectionType, "N ");
    // The controls go back too. They can still be read here because closing the dialog does not
    // unload it.
    EXPECT_EQ(Option(3).Value(), -1);
    EXPECT_EQ(Option(8).Value(), -1);
    EXPECT_EQ(BoltSelection().BoltSize.Text(), BoltSizeText);

    // OK hands the choice over.
    Show([&](BoltSelectionForm& d) {
        ASSERT_TRUE(platform::Click(Option(2)));
        Press(d.CmdOK);
    });
    EXPECT_EQ(ShearEndPlateBolts.ConnectionType, "SC");
}

TEST_F(BoltSelectionDialogTest, NonAstmGradesAreMetricOnlyAndSurviveReopening) {
    Begin("US");
    Show([&](BoltSelectionForm& d) {
        EXPECT_FALSE(Option(14).Enabled());
        Press(d.CmdOK);
    });
    EXPECT_EQ(CurrentBolt.Grade, "A325");

    // Each record is a quoted name and its strength, and the list is closed by a bare "Add Bolt"
    // record without one.
    WriteFile("bolts.txt", "\"X1\",800\r\n\"Add Bolt\"\r\n");
    Begin("Metric");
    ASSERT_EQ(BoltSelection().NonASTMBoltList.Items(),
              (std::vector<std::string>{"X1", "Add Bolt"}));
    Show([&](BoltSelectionForm& d) {
        ASSERT_TRUE(platform::Click(Option(14)));
        ASSERT_TRUE(platform::Choose(d.NonASTMBoltList, 0));
        Press(d.CmdOK);
    });
    // A grade from the file is stored as four blanks. Which one it is lives only in
    // BoltGradeIndex, so the two must be kept together.
    EXPECT_EQ(CurrentBolt.Grade, "    ");
    EXPECT_EQ(BoltGradeIndex, 0);
    // Opened again and confirmed untouched, it stays the X1 bolt.
    Show([&](BoltSelectionForm& d) { Press(d.CmdOK); });
    EXPECT_EQ(CurrentBolt.Grade, "    ");
    EXPECT_EQ(prompts_.Shown().size(), 0u);
}

// The remembered entry is "Add Bolt" when no grade was ever read: showing the
// dialog selects it from code and must ask nothing.
TEST_F(BoltSelectionDialogTest, ShowingOnAddBoltAsksNothing) {
    Begin("Metric");
    // No bolt file was written, so the list holds "Add Bolt" alone and index 0 points at it.
    BoltGradeIndex = 0;
    Show([&](BoltSelectionForm& d) {
        EXPECT_EQ(d.NonASTMBoltList.ListIndex(), -1);
        Press(d.Cancel);
    });
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(BoltSelectionDialogTest, AddBoltWritesTheListBeforeItsClosingRecord) {
    WriteFile("bolts.txt", "\"X1\",800\r\n\"Add Bolt\"\r\n");
    Begin("Metric");
    // Answers are used in the order they are queued: the name first, then the strength.
    prompts_.AnswerInput("B8");
    prompts_.AnswerInput("830");
    Show([&](BoltSelectionForm& d) {
        ASSERT_TRUE(platform::Click(Option(14)));
        ASSERT_TRUE(platform::Choose(d.NonASTMBoltList, 1));
        // The new grade is written as soon as it is entered, so Cancel does not take it out of the
        // list or the file.
        Press(d.Cancel);
    });
    EXPECT_EQ(BoltSelection().NonASTMBoltList.Items(),
              (std::vector<std::string>{"X1", "B8", "Add Bolt"}));
    EXPECT_EQ(ReadFile("bolts.txt"), "\"X1\",800\r\n\"B8\",830\r\n\"Add Bolt\"\r\n");
    // Strengths run parallel to the list, closing entry included, so B8 at list index 1 has its
    // 830 at index 1.
    ASSERT_EQ(BoltGradeFu.size(), 3u);
    EXPECT_FLOAT_EQ(BoltGradeFu[1], 830);
    EXPECT_EQ(prompts_.Shown()[1].prompt, "Fu (N/mm^2):");
}

TEST_F(BoltSelectionDialogTest, AddBoltRefusesWhatTheFileCouldNotHoldBack) {
    struct Case {
        std::vector<const char*> answers; // nullptr: cancelled
        bool message;
    };
    // A cancelled prompt or a blank name ends quietly; other bad input gets one message. A quote
    // would break the quoted name, and "Add Bolt" would look like the closing record. "830,5" is
    // refused because the comma separates fields in the file, although the spacing box accepts a
    // decimal comma.
    const Case cases[] = {
        {{nullptr}, false},    {{"   "}, false},         {{"B\"8"}, true},
        {{"Add Bolt"}, true},  {{"B8", nullptr}, false}, {{"B8", "0"}, true},
        {{"B8", "abc"}, true}, {{"B8", "-830"}, true},   {{"B8", "830,5"}, true},
    };
    const std::string file = "\"X1\",800\r\n\"Add Bolt\"\r\n";
    for (const Case& c : cases) {
        // Rewritten for each case, so an entry wrongly added by one cannot affect the next.
        WriteFile("bolts.txt", file);
        Begin("Metric");
        for (const char* a : c.answers)
            a ? prompts_.AnswerInput(a) : prompts_.CancelInput();
        Show([&](BoltSelectionForm& d) {
            ASSERT_TRUE(platform::Click(Option(14)));
            ASSERT_TRUE(platform::Choose(d.NonASTMBoltList, 1));
            Press(d.Cancel);
        });
        // Labels the case in failure output; the cancelled case has a null answer that cannot be
        // used as text.
        const char* first = c.answers[0] ? c.answers[0] : "(cancel)";
        EXPECT_EQ(BoltSelection().NonASTMBoltList.ListCount(), 2) << first;
        EXPECT_EQ(ReadFile("bolts.txt"), file) << first;
        EXPECT_EQ(prompts_.Messages().size(), c.message ? 1u : 0u) << first;
    }
}

TEST_F(BoltSelectionDialogTest, AddBoltThatCannotWriteNamesTheFile) {
    Begin("Metric");
    // Changed only after the load, so just the write fails, on a folder that does not exist.
    MetricBoltFile = PathOf("no-such-folder/bolts.txt");
    prompts_.AnswerInput("B8");
    prompts_.AnswerInput("830");
    Show([&](BoltSelectionForm& d) {
        ASSERT_TRUE(platform::Click(Option(14)));
        ASSERT_TRUE(platform::Choose(d.NonASTMBoltList, 0));
        Press(d.Cancel);
    });
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_NE(prompts_.Messages()[0].find(MetricBoltFile), std::string::npos);
    // The list must keep step with the file: a grade that could not be written is not offered
    // either.
    EXPECT_EQ(BoltSelection().NonASTMBoltList.Items(), (std::vector<std::string>{"Add Bolt"}));
}

// Entry 2 has no strength. Reading stops there, so X3 is left out though its own record is whole,
// and the list is still closed with "Add Bolt". Entries are counted from 1 in the message.
TEST_F(BoltSelectionDialogTest, LoadNamesADamagedEntryOfTheBoltFile) {
    WriteFile("bolts.txt", "\"X1\",800\r\n\"X2\"\r\n\"X3\",900\r\n");
    Begin("Metric");
    EXPECT_EQ(BoltSelection().NonASTMBoltList.Items(),
              (std::vector<std::string>{"X1", "Add Bolt"}));
    // The message came with the load, which Begin cleared: load again.
    BoltSelection().Unload();
    BoltSelection().Load();
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_NE(prompts_.Messages()[0].find("Entry 2"), std::string::npos);
}

TEST_F(BoltSelectionDialogTest, SlotCaptionsFollowTheComponent) {
    Begin("US");
    // Set after the load and changed again between showings, so the captions have to be worked out
    // each time the dialog is shown.
    BoltComponent = "Seat Angle";
    Show([&](BoltSelectionForm& d) {
        EXPECT_EQ(d.Slots(0).Caption(), "Angle/Plate on Beam Side");
        EXPECT_EQ(d.Slots(3).Caption(), "Support");
        Press(d.Cancel);
    });
    BoltComponent = "Clip Angles Osl";
    Show([&](BoltSelectionForm& d) {
        EXPECT_EQ(d.Slots(0).Caption(), "");
        EXPECT_EQ(d.Slots(2).Caption(), "Angles on Supp. Side");
        EXPECT_EQ(d.Label4.Caption(), "Bolt Size (in.)");
        Press(d.Cancel);
    });
}

// Calls the handlers directly on a loaded form that is not shown. The direction frame opens only
// if MinSpacingByBraceAxis is set, and opening it clears that flag. Choosing a direction closes
// the frame.
TEST_F(BoltSelectionDialogTest, MinimumSpacingDirectionKeepsItsTexts) {
    Begin("US");
    BoltSelectionForm& d = BoltSelection();
    d.MinSpacing.SetText("3d");
    BoltSelection_MinSpacing_Click();
    EXPECT_FALSE(d.MinSpFrame.Visible());
    MinSpacingByBraceAxis = -1;
    BoltSelection_MinSpacing_Click();
    EXPECT_TRUE(d.MinSpFrame.Visible());
    EXPECT_EQ(MinSpacingByBraceAxis, 0);
    BoltSelection_MinSpOp_Click(2);
    EXPECT_EQ(MinSpacingText, "3d");
    EXPECT_EQ(MinSpacingNormalText, "3d");
    EXPECT_FALSE(d.MinSpFrame.Visible());
    // Direction 2 left "3d" in both texts. Direction 1 must now replace only the normal one, so
    // "3d" and "4" stand side by side.
    d.MinSpacing.SetText("4");
    BoltSelection_MinSpOp_Click(1);
    EXPECT_EQ(MinSpacingText, "3d");
    EXPECT_EQ(MinSpacingNormalText, "4");
}

} // namespace
