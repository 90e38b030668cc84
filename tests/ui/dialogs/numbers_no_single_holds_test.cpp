// Every detail page as a new user meets it, from the main window, typed
// with numbers no Single holds and with hostile texts, one box at a time,
// then its OK, in Design and in Check mode. A number beyond the float range
// ("1E39", "-1E39") or the text of a value that is not finite ("Infinity")
// is refused as the page refuses what it cannot store: one message, the page
// stays open, and once cancelled the records are as they were. What a Single
// holds, or a text without a number ("nan", "inf" read as 0, as "abc"
// does), the page may refuse or store; what it stores is numbers, also where
// it adds, scales or rounds them (a plate of two lengths of 3.4E+38, twelve
// times 1E38 feet).
#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "design/column_splice_binder.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/dialogs/column_splice_page.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/more_attachments.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Boxes = platform::ControlArray<platform::TextBox>;

// A comma is no decimal point and no thousands separator in a box: "2,5"
// is refused as a number no Single holds is, not stored as 2.5 or 25.
const char* const kNoSingle[] = {"1E39", "-1E39", "Infinity", "2,5", "1,500"};
const char* const kHostile[] = {"1E38", "3.4E+38", "3.4E++38", "nan", "inf"};

// The numbers of a record, floats and counts alike, in the order of its fields.
template <class R> void AppendNumbers(const R& record, std::vector<double>& numbers) {
    auto take = [&numbers](const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T>) numbers.push_back(static_cast<double>(field));
    };
    R::Fields(record, take);
}

// Every record a right-side page, the stiffener page or the splice page
// stores into, as numbers, with the distances its handlers store.
std::vector<double> RecordNumbers() {
    std::vector<double> n;
    auto add = [&n](const auto&... records) { (AppendNumbers(records, n), ...); };
    add(RBeam, Beam, Column, Girder, RBeamSkew, RClipAngle, RSeat, RWebTee, RWebPlate,
        RShearEndPlate, RTopPlate, RBotPlate, RMomToWeb, RMomToWebTopPlate, RMomToWebBotPlate,
        REndPlate, RTopTee, RBotTee, RFlangeAngle, ColumnStiffeners, DoublerPlate, ColSplice);
    add(RClipWebBolts, RClipOslBolts, RShearPlateBolts, RShearEndPlateBolts, RSeatBolts,
        RTopPlateBolts, RBotPlateBolts, REndPlateBolts, RTeeFlangeBolts, RTeeStemBolts,
        RMomToWebBolts, RFlangeAngleBeamBolts, RFlangeAngleColumnBolts, RWebTeeStemBolts,
        RWebTeeFlangeBolts, UpperSpliceBolts, LowerSpliceBolts, ColSpliceBolts);
    for (float f : {RTobToFirstBolt, REndOffset, RTopOfColumnDistance, LTopOfColumnDistance,
                    ColumnWebShear, SpliceSettingValue, SpliceFillerWeldThickness})
        n.push_back(f);
    return n;
}

bool HoldOnlyNumbers(const std::vector<double>& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [](double v) { return std::isfinite(v); });
}

// Equal as stored: a NaN equals itself.
bool Same(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](double x, double y) {
               return x == y || (std::isnan(x) && std::isnan(y));
           });
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const char kTooLarge[] = ": a smaller number, please.";

// The refusal of a moment, stiffener, beam or splice page names a box; a
// shear page's says what a box needs (a positive number no Single holds is
// too large), for the first box that cannot be stored.
bool RefusalNamesABox(const std::string& message, bool shearPage) {
    const std::string head = "The value in \"";
    const std::string tail = "\" cannot be used. Please correct it.";
    if (!shearPage)
        return message.rfind(head, 0) == 0 && EndsWith(message, tail) &&
               message.size() > head.size() + tail.size();
    return EndsWith(message, kTooLarge) || EndsWith(message, ": not below 0, please.") ||
           EndsWith(message, ": a number with a point for its decimals, no comma, please.") ||
           EndsWith(message, ": at least 1, please.");
}

/// A W18X50 with 49.6 kips on a W14X90's flange or web, with 150 kip-ft or
/// without (a seat carries no moment, a web tee stands on a web), or a
/// W14X90 spliced over a W14X145.
enum class Joint { ColumnFlange, ShearOnColumnFlange, ColumnWeb, ShearOnColumnWeb, ColumnSplice };

struct Page {
    const char* name;
    Joint joint;
    int16_t moment, shear; ///< the options chosen before the page; -1 none
    int16_t details;       ///< "More Details" button
    bool more;             ///< on MoreAttachments
    bool shearPage;        ///< its refusals say what the box needs
    std::function<platform::Control&()> frame;
    std::function<std::vector<Boxes*>()> boxes;
    /// Bolt texts, read as bolts, and boxes the page does not read.
    std::vector<const platform::TextBox*> unread;
    std::function<void()> prepare = [] {}; ///< on the page, before typing
};

class NumbersNoSingleHolds : public DialogsFromMainWindowTest {
  protected:
    void SetUp() override {
        DialogsFromMainWindowTest::SetUp();
        AttachColumnSplicePage();
    }
    void TearDown() override {
        ColumnSpliceInOutHook = nullptr;
        DialogsFromMainWindowTest::TearDown();
    }

    int tooLargeSaid_ = 0; ///< shear page refusals that said a number was too large

    void TypeTheJoint(Joint joint) {
        // The joint of the page before counts as saved: a new one asks nothing.
        int16_t changed = 0;
        CheckIfSaved(1, changed);
        if (joint == Joint::ColumnSplice) {
            StartProgram(2);
            KestrumWinForm& main = KestrumWin();
            ASSERT_TRUE(ChooseConfiguration(3));
            ASSERT_TRUE(platform::Choose(main.ShapeTable(0), "W14X90"));
            ASSERT_TRUE(platform::Choose(main.ShapeTable(1), "W14X145"));
            return;
        }
        const bool web = joint == Joint::ColumnWeb || joint == Joint::ShearOnColumnWeb;
        const bool shearOnly =
            joint == Joint::ShearOnColumnFlange || joint == Joint::ShearOnColumnWeb;
        TypeJoint(web ? "Beam To Column Web" : "Beam To Column Flange", "W14X90", "W18X50", "49.6",
                  shearOnly ? "" : "150");
    }

    static platform::CommandButton& CancelOf(const Page& page) {
        return page.more ? MoreAttachments().AtachmentsCancel : Attachments().AtachmentsCancel;
    }

    /// Opens the page from the dialog `d` shows, `script` working it.
    static void OnThePage(const Page& page, ConnectionOptionsForm& d,
                          std::function<void(platform::Form&)> script) {
        platform::Headless().QueueModal(page.more ? "MoreAttachments" : "Attachments",
                                        std::move(script));
        if (page.joint == Joint::ColumnSplice)
            platform::Click(d.ColDetCommand(2));
        else
            platform::Click(d.MemberAndAttachmentDetails(page.details));
    }

    /// The boxes of the page a user can type into and the page reads.
    static std::vector<platform::TextBox*> TypedBoxes(const Page& page) {
        std::vector<platform::TextBox*> typed;
        for (Boxes* boxes : page.boxes())
            for (platform::TextBox* box : boxes->Elements()) {
                bool unread = false;
                for (const platform::TextBox* b : page.unread)
                    unread = unread || b == box;
                if (!unread && box->Reachable()) typed.push_back(box);
            }
        return typed;
    }

    /// One case: `text` typed into `box` and OK, in the dialog `d` shows.
    void TypeAndOk(const Page& page, ConnectionOptionsForm& d, platform::TextBox& box,
                   const std::string& text, bool mustRefuse) {
        prompts_.Clear();
        bool typed = false;
        bool refused = false;
        std::vector<double> before, after;
        OnThePage(page, d, [&](platform::Form& form) {
            EXPECT_TRUE(page.frame().Reachable()) << page.name;
            page.prepare();
            // The records as the page's fill and the choices on it left them.
            before = RecordNumbers();
            if (!box.Reachable()) {
                platform::Click(CancelOf(page));
                return;
            }
            platform::Type(box, text);
            // A box the page works out from others may have been rewritten.
            typed = box.Text() == text;
            platform::Click(page.more ? MoreAttachments().AttachmentsOK
                                      : Attachments().AttachmentsOK);
            refused = form.Visible();
            if (!refused) return;
            platform::Click(CancelOf(page));
            after = RecordNumbers();
        });
        const std::string what = std::string(page.name) +
                                 (DesignMode == "Check" ? " (Check) " : " ") + box.Name() + "(" +
                                 std::to_string(box.Index()) + ") \"" + text + "\"";
        if (mustRefuse && typed) EXPECT_TRUE(refused) << what;
        if (refused) {
            EXPECT_EQ(Messages().size(), 1u) << what;
            if (!Messages().empty()) {
                EXPECT_TRUE(RefusalNamesABox(Messages()[0], page.shearPage))
                    << what << ": " << Messages()[0];
                tooLargeSaid_ += EndsWith(Messages()[0], kTooLarge) ? 1 : 0;
            }
            EXPECT_TRUE(Same(after, before)) << what << ": nothing stored once cancelled";
        }
        EXPECT_TRUE(HoldOnlyNumbers(RecordNumbers())) << what;
    }

    /// Every box the page offers as it opens, typed with each text in turn,
    /// in one opening of the connection options as long as it stays open.
    void Run(const Page& page) {
        ASSERT_TRUE(HoldOnlyNumbers(RecordNumbers())) << page.name;
        std::vector<std::pair<platform::TextBox*, const char*>> cases;
        std::size_t next = 0;
        bool counted = false;
        while (!counted || next < cases.size()) {
            const std::size_t done = next;
            const bool counting = !counted;
            platform::Headless().QueueModal("ConnectionOptions", [&](platform::Form&) {
                ConnectionOptionsForm& d = ConnectionOptions();
                if (page.moment >= 0) EXPECT_TRUE(platform::Click(d.MomentOptions(page.moment)));
                if (page.shear >= 0) EXPECT_TRUE(platform::Click(d.ShearOptions(page.shear)));
                if (!counted) {
                    // The boxes the page offers as it opens.
                    OnThePage(page, d, [&](platform::Form&) {
                        page.prepare();
                        for (platform::TextBox* box : TypedBoxes(page)) {
                            for (const char* text : kNoSingle)
                                cases.emplace_back(box, text);
                            for (const char* text : kHostile)
                                cases.emplace_back(box, text);
                        }
                        platform::Click(CancelOf(page));
                    });
                    counted = true;
                }
                while (next < cases.size() && d.Visible()) {
                    const auto& [box, text] = cases[next++];
                    const bool noSingle = std::find(std::begin(kNoSingle), std::end(kNoSingle),
                                                    text) != std::end(kNoSingle);
                    TypeAndOk(page, d, *box, text, noSingle);
                }
                if (d.Visible())
                    platform::Click(page.joint == Joint::ColumnSplice ? d.ColDetCommand(1)
                                                                      : d.CancelCmd);
            });
            ASSERT_TRUE(platform::Click(KestrumWin().selconoptions(0)));
            ASSERT_TRUE(counted && (counting || next > done)) << page.name << ": stuck";
        }
        EXPECT_FALSE(cases.empty()) << page.name;
        EXPECT_EQ(ended_, 0) << page.name;
    }

    /// The joint designed with the page's options, then Check mode.
    void CheckTheJoint(const Page& page) {
        platform::Headless().QueueModal("ConnectionOptions", [&](platform::Form&) {
            ConnectionOptionsForm& d = ConnectionOptions();
            if (page.moment >= 0) EXPECT_TRUE(platform::Click(d.MomentOptions(page.moment)));
            if (page.shear >= 0) EXPECT_TRUE(platform::Click(d.ShearOptions(page.shear)));
            EXPECT_TRUE(platform::Click(page.joint == Joint::ColumnSplice ? d.ColDetCommand(0)
                                                                          : d.ConTypeOK));
        });
        ASSERT_TRUE(platform::Click(KestrumWin().selconoptions(0)));
        ASSERT_TRUE(platform::Click(KestrumWin().DesignOrCheck(0)));
        ASSERT_EQ(DesignMode, "Check") << page.name;
    }
};

TEST_F(NumbersNoSingleHolds, EveryPageRefusesThemAndStoresOnlyNumbers) {
    AttachmentsForm& a = Attachments();
    MoreAttachmentsForm& m = MoreAttachments();
    auto of = [](auto& control) { return [&control]() -> platform::Control& { return control; }; };
    const Page pages[] = {
        {"beam",
         Joint::ShearOnColumnFlange,
         -1,
         -1,
         0,
         false,
         false,
         of(a.BeamDataFrame),
         [&] { return std::vector{&a.BeamData}; },
         {}},
        {"flange plates",
         Joint::ColumnFlange,
         2,
         -1,
         4,
         false,
         false,
         of(a.FlangePlates),
         [&] {
             return std::vector{&a.FlangePlateProp, &a.CutOutPLProp};
         },
         {&a.FlangePlateProp(FlangePlateField::Bolts)}},
        {"moment end plate",
         Joint::ColumnFlange,
         3,
         -1,
         4,
         false,
         false,
         of(a.EndPlateMoment),
         [&] { return std::vector{&a.EndPlateMomentProp}; },
         {&a.EndPlateMomentProp(MomentEndPlateField::Bolts)}},
        {"flange tees",
         Joint::ColumnFlange,
         4,
         -1,
         4,
         false,
         false,
         of(a.FlangeTee),
         [&] { return std::vector{&a.TeeProp}; },
         {&a.TeeProp(FlangeTeeField::FlangeBolts), &a.TeeProp(FlangeTeeField::StemBolts)}},
        {"flange angles",
         Joint::ColumnFlange,
         5,
         -1,
         4,
         false,
         false,
         of(a.FlangeAngles),
         [&] { return std::vector{&a.FlangeAngleProp}; },
         {&a.FlangeAngleProp(FlangeAngleField::BeamBolts),
          &a.FlangeAngleProp(FlangeAngleField::SupportBolts)}},
        {"column web",
         Joint::ColumnWeb,
         2,
         -1,
         4,
         false,
         false,
         of(a.MomContoWeb),
         [&] { return std::vector{&a.MomtoWebProp}; },
         {&a.MomtoWebProp(ColumnWebField::Bolts)},
         [&] { EXPECT_TRUE(platform::Click(a.MomContoWebOptions(1))); }},
        {"clip angles",
         Joint::ShearOnColumnFlange,
         -1,
         0,
         3,
         false,
         true,
         of(a.ClipAngleFrame),
         [&] { return std::vector{&a.ClipAngleProp}; },
         {&a.ClipAngleProp(ClipAngleField::SupportBolts),
          &a.ClipAngleProp(ClipAngleField::BeamBolts)}},
        {"seat",
         Joint::ShearOnColumnFlange,
         -1,
         1,
         3,
         false,
         true,
         of(a.Seated),
         [&] { return std::vector{&a.SeatAngleProp}; },
         {&a.SeatAngleProp(SeatField::Bolts)}},
        {"shear end plate",
         Joint::ShearOnColumnFlange,
         -1,
         2,
         3,
         false,
         true,
         of(a.EndPlateShear),
         [&] { return std::vector{&a.ShearEndPlateProp}; },
         {&a.ShearEndPlateProp(ShearEndPlateField::Bolts)}},
        {"single plate",
         Joint::ShearOnColumnFlange,
         -1,
         3,
         3,
         false,
         true,
         of(a.WebPlateFrame),
         [&] { return std::vector{&a.WebPlateProp}; },
         {&a.WebPlateProp(SinglePlateField::Bolts)}},
        {"web tee",
         Joint::ShearOnColumnWeb,
         -1,
         4,
         3,
         true,
         true,
         of(m.WebTeeFrame),
         [&] { return std::vector{&m.WebTeeProp}; },
         {&m.WebTeeProp(WebTeeField::SupportBolts), &m.WebTeeProp(WebTeeField::BeamBolts),
          &m.WebTeeProp(15), &m.WebTeeProp(16)}},
        {"column stiffeners",
         Joint::ColumnFlange,
         2,
         -1,
         1,
         true,
         false,
         of(m.DblPlateandStiffeners),
         [&] {
             return std::vector{&m.DBlPlProp, &m.StiffProp, &m.TOCDistance};
         },
         {},
         [&] {
             // The web shear typed over the program's, the beam near the top.
             for (platform::CheckBox* c : {&m.Overridewebshear, &m.BeamPositionAndExtDblPL(0)})
                 if (c->Value() != platform::kChecked) EXPECT_TRUE(platform::Click(*c));
         }},
        {"column splice",
         Joint::ColumnSplice,
         -1,
         -1,
         -1,
         false,
         false,
         of(a.ColumnSpliceFrame),
         [&] { return std::vector{&a.ColumnSpliceProps}; },
         {&a.ColumnSpliceProps(ColumnSpliceField::Bolts)}},
    };
    for (const Page& page : pages)
        for (const bool check : {false, true}) {
            TypeTheJoint(page.joint);
            if (check)
                CheckTheJoint(page);
            else
                ASSERT_TRUE(platform::Click(KestrumWin().DesignOrCheck(1)));
            ASSERT_EQ(DesignMode, check ? "Check" : "Design") << page.name;
            Run(page);
        }
    EXPECT_GT(tooLargeSaid_, 0);
}

} // namespace
