// The seismic choices of the main window and the Seismic Forces dialog: the
// option groups of the frame, what Close does to the bolts and the
// connection, and the required forces of OCBF, SCBF and non-seismic braces
// as the dialog shows them and the records keep them.
#include "brace/ui/dialogs/seismic_forces.h"

#include "brace/braceconn/brace_critical_stress.h"
#include "brace/kernel/bolts.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/section_properties.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/windows/kes_brace.h"
#include "brace/windows/seismic_force_calculation.h"
#include "kernel/globals.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace brace_seismic_test {
namespace {

using namespace brace;

// Shared fixture. Each test starts in LRFD and US units with member 3 as an HSS brace and no
// seismic choice made. A test then sets the flags, types into boxes of the two forms, computes
// through CalculateSeismicForces, Show or a Close click, and reads the outcome from MemberForces
// and the main window's prop boxes. The forms and globals are shared by all tests, so both ends of
// a test put them back.
class SeismicForcesTest : public ::testing::Test {
  protected:
    // The order matters. The options are cleared before the reset, so anything their handlers
    // write to the flags is wiped with the rest. Units and brace data come after it, or the reset
    // would wipe them too.
    void SetUp() override {
        previous_ = platform::InstallPrompts(&prompts_);
        ClearSeismicFrame();
        platform::ResetAllGlobals();
        Use("LRFD", "US");
        AttachKesBraceSeismic();
        AttachSeismicForceCalculation();
        SeismicForceCalculation().Unload();
        CurrentMember = 3;
        Hss6x6(3);
    }
    void TearDown() override {
        SeismicForceCalculation().Hide();
        // Some tests install a handler that captures a local counter by reference. The form
        // outlives the test, so the handler has to go before it can touch a counter that no longer
        // exists.
        KesBrace().NewFile.onClick = nullptr;
        // prompts_ dies with the fixture, so the earlier backend must be back in place by then.
        platform::InstallPrompts(previous_);
        platform::ResetAllGlobals();
    }

    /// The main window outlives a test: its seismic options back to none
    /// chosen, the frames enabled.
    static void ClearSeismicFrame() {
        KesBraceForm& f = KesBrace();
        for (int16_t k = 0; k < 2; ++k) {
            f.SeismicOrNonSeismic(k).SetValue(false);
            f.RMFOptions(k).SetValue(false);
            // Choosing non-seismic design disables both of these frames, and a later test would
            // otherwise inherit them disabled.
            f.BracingTypeFrame(k).SetEnabled(true);
        }
        for (int16_t k = 0; k < 3; ++k)
            f.BraceOptions(k).SetValue(false);
        f.SeismicProperties.SetVisible(true);
    }

    static void Use(const char* spec, const char* units) {
        ::Spec = spec;
        ::Units = units;
        ::AiscEdition = "AISC13";
        // Runs last so that it sees the new Spec and Units. It does not convert section data
        // already stored, so a metric test has to enter its own.
        UnitConversions();
    }

    /// HSS6X6X3/8 of A500-B-46 (A 7.58 in^2, design wall 0.349 in.), 10 ft.
    static void Hss6x6(int16_t m) {
        SectionType[m] = 4;
        SectionRecord r;
        r.Name = "HSS6X6X3/8";
        r.A = 7.58f, r.d = 6, r.BF = 6, r.tf = 0.349f, r.tw = 0.349f;
        MemberSection[m] = r;
        member[m].Section = r.Name;
        member[m].Material = "A500-B-46";
        member[m].Fy = 46;
        member[m].WebOrientation.value = std::string("In Plane");
        MemberForces[m].UnbracedLength = 10;
        GussetData[m].Thickness = 0.375f;
    }

    /// A brace whose Ry Fy Ag is `yield` kips: a material without an Ry row
    /// (Ry 1), Fy 50 ksi.
    static void YieldOf(float yield) {
        member[3].Material = "Plain";
        member[3].Fy = 50;
        // Chosen so that Fy times A gives the wanted yield: 500 kips makes A 10 in^2, and 50 x 10
        // = 500.
        MemberSection[3].A = yield / 50;
    }

    // Flags hold -1 for on and 0 for off. RGreaterThan3 is set as well, because without it the
    // forces are computed as for a non-seismic brace whatever the bracing type.
    static void Seismic(bool ocbf) {
        SeismicDesign = RGreaterThan3 = -1;
        OCBFSelected = ocbf ? -1 : 0;
        SCBFSelected = ocbf ? 0 : -1;
    }

    /// A designation as the connector records hold it.
    static decltype(platform::Variant::value) Text(const std::string& text) { return text; }

    // Box numbers used below. For OCBF: 0 slip force, 1 yield, 2 yield / 1.5, 3 and 4 the user's
    // limits, 5 the result. For SCBF: 10 and 11 the LRFD and ASD yield, 12 the user's limit, 13
    // the smaller of the two, 16 and 17 the LRFD and ASD compression.
    static platform::TextBox& Box(int16_t k) { return SeismicForceCalculation().SeismicForces(k); }

    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
};

// --- OCBF ------------------------------------------------------------------

TEST_F(SeismicForcesTest, OcbfTakesTheSmallestOfYieldAndTheUserLimits) {
    // The fields a and b are the two typed limits and slip is the typed slip force. A slip force
    // that is blank or "0" follows the result; a positive one is kept.
    struct Case {
        const char* spec;
        const char *a, *b, *slip;
        const char *box1, *box2, *result, *slipShown;
        float required, slipKept;
    };
    // Each result is the smallest of the base value and the limits above zero. In the second row
    // that is the least of 500, 400 and 350, so 350; a limit of "0" does not pull the force down
    // to zero. 1e39 lies beyond the range of a float, about 3.4e38.
    const Case cases[] = {
        {"LRFD", "400", "0", "0", "500.0", "333.3", "400.0", "400.0", 400, 400},
        {"LRFD", "400", "350", "0", "500.0", "333.3", "350.0", "350.0", 350, 350},
        {"LRFD", "0", "0", "", "500.0", "333.3", "500.0", "500.0", 500, 500},
        // A slip force the user gives stays.
        {"LRFD", "0", "450", "120", "500.0", "333.3", "450.0", "120.0", 450, 120},
        // ASD: the base value and box 2 are Ry Fy Ag / 1.5; box 1 stays Y.
        {"ASD", "0", "0", "0", "500.0", "333.3", "333.3", "333.3", 500 / 1.5f, 500 / 1.5f},
        {"ASD", "300", "0", "0", "500.0", "333.3", "300.0", "300.0", 300, 300},
        // Unreadable or out-of-range limits are no limits.
        {"LRFD", "abc", "1e39", "", "500.0", "333.3", "500.0", "500.0", 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " a=" + c.a + " b=" + c.b + " slip=" + c.slip);
        Use(c.spec, "US");
        YieldOf(500);
        Seismic(true);
        Box(3).SetText(c.a);
        Box(4).SetText(c.b);
        // Must be typed anew for each row: the calculation writes the slip force back into this
        // box, and the 400.0 left by one row would count as the user's own value in the next.
        Box(0).SetText(c.slip);
        CalculateSeismicForces(3);
        EXPECT_EQ(Box(1).Text(), c.box1);
        EXPECT_EQ(Box(2).Text(), c.box2);
        EXPECT_EQ(Box(5).Text(), c.result);
        EXPECT_EQ(Box(0).Text(), c.slipShown);
        EXPECT_NEAR(MemberForces[3].Tension, c.required, 1e-3f);
        // An OCBF brace gets the same required force in both directions, so both panel boxes below
        // show the one result.
        EXPECT_NEAR(MemberForces[3].Compression, c.required, 1e-3f);
        EXPECT_NEAR(MemberForces[3].SeismicForce, c.slipKept, 1e-3f);
        EXPECT_EQ(KesBrace().prop(5).Text(), c.result);
        EXPECT_EQ(KesBrace().prop(9).Text(), c.result);
    }
}

// --- SCBF ------------------------------------------------------------------

TEST_F(SeismicForcesTest, ScbfTensionIsLimitedAndCompressionIsExpectedBuckling) {
    Seismic(false);
    // Taken once, under LRFD, and used for the ASD rows as well; those apply the 1.5 separately.
    const float Fcr = BraceCriticalStress(3);
    // Guards the expected values built from Fcr: it must lie below Fy, 46 ksi, and well above
    // zero, or the compression checks would prove little.
    ASSERT_GT(Fcr, 20);
    ASSERT_LT(Fcr, 46);
    // A500-B-46: Ry 1.4. Ry Fy Ag = 1.4 x 46 x 7.58 = 488.152.
    const float Pn = 7.58f * Fcr;
    struct Case {
        const char* spec;
        const char* limit;
        int16_t yieldBox, compressionBox;
        float tension, compression;
        const char* box13;
    };
    // The limit acts on tension only; compression is 1.1 Ry Pn in each row, divided by 1.5 for
    // ASD. Forces are rounded up to a tenth, while box 13 keeps the unrounded value: 488.152
    // becomes 488.2, and 488.152 / 1.5 = 325.4347 becomes 325.5. An empty or negative limit is
    // ignored.
    const Case cases[] = {
        {"LRFD", "", 10, 16, 488.2f, RoundUpToTenth(1.1f * 1.4f * Pn), "488.152"},
        {"LRFD", "400", 10, 16, 400.0f, RoundUpToTenth(1.1f * 1.4f * Pn), "400"},
        {"ASD", "", 11, 17, 325.5f, RoundUpToTenth(1.1f * 1.4f * Pn / 1.5f), "325.4347"},
        {"ASD", "-5", 11, 17, 325.5f, RoundUpToTenth(1.1f * 1.4f * Pn / 1.5f), "325.4347"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " limit=" + c.limit);
        Use(c.spec, "US");
        Box(12).SetText(c.limit);
        CalculateSeismicForces(3);
        EXPECT_NEAR(MemberForces[3].Tension, c.tension, 1e-3f);
        EXPECT_NEAR(MemberForces[3].Compression, c.compression, 1e-3f);
        // Box 13 is not rounded to a fixed number of decimals, so only its leading characters are
        // compared.
        EXPECT_EQ(Box(13).Text().substr(0, std::string(c.box13).size()), c.box13);
        EXPECT_EQ(Box(c.compressionBox).Text(), FixedNumberText(c.compression, 5, 1));
        EXPECT_EQ(KesBrace().prop(5).Text(), FixedNumberText(c.tension, 5, 1));
    }
}

TEST_F(SeismicForcesTest, TypingTheScbfLimitShowsTheSmaller) {
    struct Case {
        const char* spec;
        const char* typed;
        const char* shown;
    };
    // LRFD compares the typed limit with box 10 and ASD with box 11. Thus 300 wins against 363 but
    // loses to 242. Text that is empty or not a number leaves the yield value standing.
    const Case cases[] = {
        {"LRFD", "300", "300"}, {"LRFD", "400", "363"}, {"LRFD", "", "363"},
        {"LRFD", "abc", "363"}, {"ASD", "300", "242"},  {"ASD", "200", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.typed);
        ::Spec = c.spec;
        Box(10).SetText("363");
        Box(11).SetText("242");
        // Another text goes in first, so that the case's own text is a change whatever the box
        // held before. No calculation is called here: typing alone has to update box 13.
        Box(12).SetText("x");
        Box(12).SetText(c.typed);
        EXPECT_EQ(Box(13).Text(), c.shown);
    }
}

// --- without seismic design -------------------------------------------------

TEST_F(SeismicForcesTest, NonSeismicForcesAreTheBracesStrength) {
    struct Case {
        const char* spec;
        const char* units;
        float tension;
        const char* shown;
    };
    // 0.9 x 46 x 7.58 = 313.812, rounded up to 313.9; ASD 348.68 / 1.67 =
    // 208.79 -> 208.8.
    const Case cases[] = {{"LRFD", "US", 313.9f, "313.9"}, {"ASD", "US", 208.8f, "208.8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        Use(c.spec, c.units);
        CalculateSeismicForces(3);
        EXPECT_NEAR(MemberForces[3].Tension, c.tension, 1e-3f);
        EXPECT_EQ(SeismicForceCalculation().NoneSeismicForceValue(0).Text(), c.shown);
        EXPECT_EQ(KesBrace().prop(5).Text(), c.shown);
        // PhiY is read after Use and the calculation, so that it belongs to this row's Spec.
        const float compression = RoundUpToTenth(PhiY * 7.58f * BraceCriticalStress(3));
        EXPECT_NEAR(MemberForces[3].Compression, compression, 1e-3f);
        EXPECT_EQ(KesBrace().prop(9).Text(), FixedNumberText(compression, 5, 1));
    }
    // R <= 3 is designed as non-seismic too.
    Use("LRFD", "US");
    // RGreaterThan3 is still 0 from the reset, so the OCBF choice has no effect and the LRFD
    // figure of the first row returns.
    SeismicDesign = -1;
    OCBFSelected = -1;
    CalculateSeismicForces(3);
    EXPECT_EQ(SeismicForceCalculation().NoneSeismicForceValue(0).Text(), "313.9");
}

TEST_F(SeismicForcesTest, MetricForcesAreNewtonsShownInKilonewtons) {
    Use("LRFD", "Metric");
    SectionType[3] = 4;
    // The brace from SetUp is in US units and has to be replaced. With mm^2 and N/mm^2 the product
    // comes out in newtons.
    MemberSection[3].A = 4890, MemberSection[3].d = 152, MemberSection[3].BF = 152;
    MemberSection[3].tf = MemberSection[3].tw = 8.9f;
    member[3].Fy = 317;
    member[3].Material = "Plain";
    MemberForces[3].UnbracedLength = 3;
    // 0.9 x 317 x 4890 = 1 395 117 N.
    CalculateSeismicForces(3);
    // Floats of this size are 0.125 apart, so the tolerance allows about one step. The metric
    // force is kept without rounding up to a tenth.
    EXPECT_NEAR(MemberForces[3].Tension, 1395117.0f, 0.2f);
    // 1395.117 kN is shown rounded to the nearest tenth; rounding up would give 1395.2.
    EXPECT_EQ(KesBrace().prop(5).Text(), "1395.1");
    // The OCBF limit is typed in kN.
    Seismic(true);
    Box(3).SetText("1000");
    Box(0).SetText("0");
    CalculateSeismicForces(3);
    // 1000 kN is stored as 1 000 000 N, which governs because it is below the yield of 1 550 130
    // N.
    EXPECT_NEAR(MemberForces[3].Tension, 1.0e6f, 1);
    EXPECT_EQ(Box(5).Text(), "1000.0");
    EXPECT_EQ(Box(1).Text(), "1550.1"); // 317 x 4890 = 1 550 130 N
}

TEST_F(SeismicForcesTest, NonSeismicCloseTakesTheTypedBoxesAsTheyStand) {
    struct Case {
        const char* units;
        const char *tension, *compression;
        float keptTension, keptCompression;
        const char *panelTension, *panelCompression;
    };
    // The record keeps the typed number while the panel rounds it: 180.25 stays 180.25 and shows
    // as 180.3. Text that is empty, not a number or too large for a float becomes 0, shown without
    // a decimal. A negative number is kept, unlike a negative limit in the SCBF frame. Metric
    // entries are in kN, so 1200 is stored as 1.2e6 N.
    const Case cases[] = {
        {"US", "250", "180.25", 250, 180.25f, "250.0", "180.3"},
        {"US", "", "abc", 0, 0, "0", "0"},
        {"US", "-1", "1e39", -1, 0, "-1.0", "0"},
        {"Metric", "1200", "950.5", 1.2e6f, 950500, "1200.0", "950.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.tension + " " + c.compression);
        Use("LRFD", c.units);
        SeismicForceCalculationForm& f = SeismicForceCalculation();
        // Show computes and fills the boxes, so the typing has to come after it or it would be
        // overwritten.
        f.Show(platform::kModal);
        f.NoneSeismicForceValue(0).SetText(c.tension);
        f.NoneSeismicForceValue(1).SetText(c.compression);
        // Button 2 closes the non-seismic frame. It stores what the boxes hold and does not
        // compute again, which is why the typed values survive.
        f.Command2(2).RaiseClick();
        EXPECT_FALSE(f.Visible());
        EXPECT_FLOAT_EQ(MemberForces[3].Tension, c.keptTension);
        EXPECT_FLOAT_EQ(MemberForces[3].Compression, c.keptCompression);
        EXPECT_FALSE(std::isnan(MemberForces[3].Tension));
        EXPECT_EQ(KesBrace().prop(5).Text(), c.panelTension);
        EXPECT_EQ(KesBrace().prop(9).Text(), c.panelCompression);
    }
}

// --- the dialog's frames ----------------------------------------------------

TEST_F(SeismicForcesTest, ActivateShowsTheFrameOfTheDesign) {
    struct Case {
        int16_t seismic, r, ocbf, scbf;
        bool ocbfShown, scbfShown, nonSeismicShown;
        const char* caption;
    };
    // The second row is seismic with R at most 3: it gets the non-seismic frame and an empty
    // caption although OCBF is chosen.
    const Case cases[] = {
        {0, 0, 0, 0, false, false, true, ""},
        {-1, 0, -1, 0, false, false, true, ""},
        {-1, -1, -1, 0, true, false, false, "Seismic Forces"},
        {-1, -1, 0, -1, false, true, false, "Seismic Forces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seismic << c.r << c.ocbf << c.scbf);
        // Starts each row from a fresh form, so that no frame left visible or hidden by the row
        // before can satisfy the checks.
        SeismicForceCalculation().Unload();
        // The flags must stand before Show, which picks the frame and the calculation from them.
        SeismicDesign = c.seismic, RGreaterThan3 = c.r;
        OCBFSelected = c.ocbf, SCBFSelected = c.scbf;
        SeismicForceCalculationForm& f = SeismicForceCalculation();
        f.Show(platform::kModal);
        EXPECT_EQ(f.OcbfFrame.Visible(), c.ocbfShown);
        EXPECT_EQ(f.ScbfFrame.Visible(), c.scbfShown);
        EXPECT_EQ(f.NonSeismicFrame.Visible(), c.nonSeismicShown);
        EXPECT_EQ(f.Caption(), c.caption);
        // Activate computed the forces of the current member.
        EXPECT_GT(MemberForces[3].Tension, 0);
        // Close: seismic with R > 3 computes again and hides its frame.
        f.Command2(c.scbf ? 1 : c.ocbfShown ? 0 : 2).RaiseClick();
        EXPECT_FALSE(f.Visible());
        if (c.ocbfShown) {
            EXPECT_FALSE(f.OcbfFrame.Visible());
        }
        if (c.scbfShown) {
            EXPECT_FALSE(f.ScbfFrame.Visible());
        }
        f.Hide();
    }
}

TEST_F(SeismicForcesTest, UserLimitsSurviveBetweenOpenings) {
    YieldOf(500);
    Seismic(true);
    SeismicForceCalculationForm& f = SeismicForceCalculation();
    f.Show(platform::kModal);
    // Below the 500 kips of yield, so the limit governs and the stored force shows whether it was
    // used.
    Box(3).SetText("420");
    f.Command2(0).RaiseClick();
    EXPECT_NEAR(MemberForces[3].Tension, 420, 1e-3f);
    // Cleared so that the 420 found after the second Show can only come from a new calculation
    // with the kept limit. The form is not unloaded in between, as that would start it afresh.
    MemberForces[3].Tension = 0;
    f.Show(platform::kModal);
    EXPECT_EQ(Box(3).Text(), "420");
    EXPECT_NEAR(MemberForces[3].Tension, 420, 1e-3f);
}

TEST_F(SeismicForcesTest, TheHookComputesForTheCurrentMember) {
    // An assertion, so the test ends here if the hook is unset and does not go on to call it.
    ASSERT_TRUE(CalculateSeismicForcesHook);
    CalculateSeismicForcesHook(CurrentMember);
    // No seismic flag is set, so this is 0.9 x 46 x 7.58 = 313.812 rounded up to a tenth.
    EXPECT_NEAR(MemberForces[3].Tension, 313.9f, 1e-3f);
}

// --- the Seismic Parameters frame -------------------------------------------

TEST_F(SeismicForcesTest, TheFramesOptionGroupsAreIndependent) {
    KesBraceForm& f = KesBrace();
    f.SeismicOrNonSeismic(0).SetValue(true);
    f.RMFOptions(1).SetValue(true);
    f.BraceOptions(0).SetValue(true);
    // Choosing a second option of the same group clears the first, while the choices in the other
    // two groups stay.
    f.BraceOptions(1).SetValue(true);
    EXPECT_TRUE(f.SeismicOrNonSeismic(0).Value());
    EXPECT_TRUE(f.RMFOptions(1).Value());
    EXPECT_FALSE(f.BraceOptions(0).Value());
    // The options write their flags at once, without waiting for Close. The OCBF flag set by the
    // first choice has gone back to 0.
    EXPECT_EQ(SeismicDesign, -1);
    EXPECT_EQ(SCBFSelected, -1);
    EXPECT_EQ(OCBFSelected, 0);
    EXPECT_TRUE(f.BracingTypeFrame(0).Enabled());
    // Non-seismic design disables both bracing frames but leaves the R choice made inside the form
    // as it was.
    f.SeismicOrNonSeismic(1).SetValue(true);
    EXPECT_EQ(SeismicDesign, 0);
    EXPECT_FALSE(f.BracingTypeFrame(0).Enabled());
    EXPECT_FALSE(f.BracingTypeFrame(1).Enabled());
    EXPECT_TRUE(f.RMFOptions(1).Value());
}

TEST_F(SeismicForcesTest, SeismicMenuShowsTheFrameAsTheFlagsStand) {
    KesBraceForm& f = KesBrace();
    for (int16_t seismic : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(seismic);
        f.SeismicProperties.SetVisible(false);
        SeismicDesign = seismic;
        // Set to on in both passes, so that the non-seismic pass shows the menu turning it off
        // again.
        RGreaterThan3 = -1;
        f.SeismicDesign.RaiseClick();
        EXPECT_TRUE(f.SeismicProperties.Visible());
        // The menu records the state at opening; Close later uses it to tell whether seismic
        // design with R above 3 has been left.
        EXPECT_EQ(SeismicStateAtMenu, seismic);
        EXPECT_TRUE(f.SeismicOrNonSeismic(seismic ? 0 : 1).Value());
        EXPECT_EQ(RGreaterThan3, seismic);
        EXPECT_EQ(f.RMFOptions(1).Value() != 0, seismic != 0);
    }
}

TEST_F(SeismicForcesTest, CloseWithRAbove3MakesEveryBoltGroupSlipCritical) {
    // The start-up's 7/8 in. bearing bolt in every group, with its designations.
    CurrentBolt.Diameter = 0.875f;
    CurrentBolt.ConnectionType = "N ";
    CurrentBolt.HoleType = "STD ";
    CurrentBolt.SurfaceClass = "A";
    CurrentBolt.Grade = "A325";
    // All groups start from the same bolt, so a group that Close missed would still show 0.875 in.
    for (BoltRecord& b : ConnectionBolts)
        b = CurrentBolt;
    const std::string oldText = BoltDesignationText();
    for (int m = 1; m <= 6; ++m)
        ClipAngles[m].ColumnBolts.value = oldText;

    KesBraceForm& f = KesBrace();
    // The flags are 0 from the reset when the menu is opened, so the choices below enter seismic
    // design and do not leave it.
    f.SeismicDesign.RaiseClick();
    f.SeismicOrNonSeismic(0).SetValue(true);
    f.BraceOptions(0).SetValue(true);
    f.RMFOptions(1).SetValue(true);
    // This preference and the flag below are turned on only so that Close can be seen to turn them
    // off.
    f.PreferenceChecks(3).SetValue(platform::kChecked);
    StiffenedGussetSeismic = -1;
    f.SeismicCommand1(0).RaiseClick();

    EXPECT_FALSE(f.SeismicProperties.Visible());
    EXPECT_TRUE(f.SectionsFrame.Visible());
    EXPECT_EQ(f.PreferenceChecks(3).Value(), platform::kUnchecked);
    EXPECT_EQ(StiffenedGussetSeismic, 0);
    EXPECT_EQ(OCBFSelected, -1);
    EXPECT_EQ(SCBFSelected, 0);
    EXPECT_EQ(RGreaterThan3, -1);
    // ConnectionBoltsLast is itself a valid index, hence the inclusive bound.
    for (int i = 0; i <= ConnectionBoltsLast; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ConnectionBolts[i].Diameter, 1.0f);
        EXPECT_EQ(ConnectionBolts[i].ConnectionType, "SC");
        EXPECT_EQ(ConnectionBolts[i].HoleType, "STD ");
        EXPECT_GT(ConnectionBolts[i].ShearStrength, 0);
    }
    EXPECT_EQ(HeldBolt.Diameter, 1.0f);
    // The call-outs and the report name the new bolt.
    const std::string newText = BoltDesignationText();
    // Without this difference the comparisons below would also pass on call-outs that Close had
    // left untouched.
    EXPECT_NE(newText, oldText);
    EXPECT_NE(newText.find("SC-STD"), std::string::npos) << newText;
    // Members are numbered from 1 to 6 in these records.
    for (int m = 1; m <= 6; ++m) {
        EXPECT_EQ(ClipAngles[m].ColumnBolts.value, Text(newText)) << m;
        EXPECT_EQ(SinglePlates[m].Bolts, newText) << m;
        EXPECT_EQ(BraceBoltText[m], newText) << m;
    }
    EXPECT_EQ(ClawAngleData[3].Bolts.value, Text(newText));
    EXPECT_EQ(WebPlateData[6].Bolts.value, Text(newText));
}

TEST_F(SeismicForcesTest, CloseInMetricUnitsTakes25mmBolts) {
    Use("LRFD", "Metric");
    // With both flags on before the menu opens, the frame comes up as seismic with R above 3 and
    // only the bracing type is left to choose.
    SeismicDesign = RGreaterThan3 = -1;
    KesBraceForm& f = KesBrace();
    f.SeismicDesign.RaiseClick();
    f.BraceOptions(1).SetValue(true);
    f.SeismicCommand1(0).RaiseClick();
    EXPECT_EQ(SCBFSelected, -1);
    EXPECT_EQ(ConnectionBolts[17].Diameter, 25.0f);
    EXPECT_EQ(ConnectionBolts[0].ConnectionType, "SC");
}

TEST_F(SeismicForcesTest, LeavingSeismicDesignAbove3StartsANewConnection) {
    struct Case {
        int16_t seismicAtMenu;
        int16_t choose; // SeismicOrNonSeismic option
        int16_t r;      // RMFOptions option
        int news;
    };
    // A new connection starts only if the design was seismic with R above 3 when the menu opened
    // and is no longer both at Close. The first two rows each give up one of the two conditions.
    const Case cases[] = {
        {-1, 1, 1, 1}, // to non-seismic
        {-1, 0, 0, 1}, // to R <= 3
        {-1, 0, 1, 0}, // stays seismic with R > 3
        {0, 1, 1, 0},  // was never seismic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seismicAtMenu << c.choose << c.r);
        int news = 0;
        KesBraceForm& f = KesBrace();
        // Replaces the button's handler with a counter, so a new connection is counted and not
        // carried out.
        f.NewFile.onClick = [&news] { ++news; };
        SeismicDesign = RGreaterThan3 = c.seismicAtMenu;
        // Comes after the flags and before the choices, because this click records the state that
        // Close compares with.
        f.SeismicDesign.RaiseClick();
        f.SeismicOrNonSeismic(c.choose).SetValue(true);
        // A bracing type is needed here: Close turns seismic design off without one, and the third
        // row would then count as leaving it.
        f.BraceOptions(1).SetValue(true);
        f.RMFOptions(c.r).SetValue(true);
        f.SeismicCommand1(0).RaiseClick();
        EXPECT_EQ(news, c.news);
        if (c.news) {
            EXPECT_EQ(SeismicStateAtMenu, 0);
        }
    }
}

TEST_F(SeismicForcesTest, CancelKeepsTheFrameAndTheFlags) {
    KesBraceForm& f = KesBrace();
    int news = 0;
    f.NewFile.onClick = [&news] { ++news; };
    SeismicDesign = RGreaterThan3 = -1;
    SCBFSelected = -1;
    f.SeismicDesign.RaiseClick();
    f.SeismicOrNonSeismic(1).SetValue(true);
    // A copy, so that it keeps the bolt as it was before the click.
    const BoltRecord before = ConnectionBolts[5];
    // Button 1 is Cancel. The choice just made leaves seismic design with R above 3, which on
    // Close would start a new connection; here the counter must stay at 0.
    f.SeismicCommand1(1).RaiseClick();
    EXPECT_TRUE(f.SeismicProperties.Visible());
    EXPECT_EQ(SCBFSelected, -1);
    EXPECT_EQ(RGreaterThan3, -1);
    EXPECT_EQ(ConnectionBolts[5], before);
    EXPECT_EQ(news, 0);
}

TEST_F(SeismicForcesTest, SeismicDesignWithoutABracingTypeIsOff) {
    KesBraceForm& f = KesBrace();
    SeismicDesign = -1;
    f.SeismicDesign.RaiseClick();
    // Done after the menu click, which sets the frame's options from the flags.
    for (int16_t k = 0; k < 3; ++k)
        f.BraceOptions(k).SetValue(false);
    f.SeismicCommand1(0).RaiseClick();
    EXPECT_EQ(SeismicDesign, 0);
    // The flags are 0 or -1, so their bitwise OR is 0 only when all three are off.
    EXPECT_EQ(OCBFSelected | SCBFSelected | EBFSelected, 0);
}

} // namespace
} // namespace brace_seismic_test
