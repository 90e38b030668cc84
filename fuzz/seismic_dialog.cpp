// The seismic design dialog typed with any text, in a started program (LRFD,
// US) with its real binders: a W24X76 on each side of a W14X132, "Seismic",
// the design type, framing, R and prequalified connection from the input's
// last bytes, then texts from the input typed into the span, load and
// distance boxes and "CONTINUE". A refusal is one of the dialog's own
// messages, or names a box for the comma it holds; the spans, loads and
// distances it stores, and the members the design starts from, are numbers.
#include "fuzz/fuzz_support.h"
#include "fuzz/started_program.h"

#include "kernel/box_refusals.h"
#include "model/design_driver.h"
#include "model/snapshots.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/member.h"
#include "windows/seismic_design_2005.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

/// What "CONTINUE" may say when it refuses.
const std::vector<std::string> kRefusals = {
    "Right Side Beam Clear Span must be entered",
    "Left Side Beam Clear Span must be entered",
    "You must select a Seismic Design Type",
    "You must select a prequalified Connection",
    "You must select R<= 3 or R>3",
    "You must select one of SMF, IMF, Or OMF",
    "Check the Gravity Load on Right Side Beam",
    "Check the Distance from column face to Center of Gravity of Total Gravity Load on Right "
    "Side Beam",
    "Check the Gravity Load on left Side Beam",
    "Check the Distance from column face to Center of Gravity of Total Gravity Load on left Side "
    "Beam",
    "You must select Beam Web Connection Bolts.",
    "You must select End Plate Connection Bolts.",
    "You must select a Connector Material",
};

/// A span or load box of a side in use refused for the comma it holds: the
/// sentence names the box and quotes its text, which holds the comma.
bool RefusesABoxsComma(const std::string& m) {
    const std::string tail = kCommaRefusal;
    return m.starts_with("The ") && m.size() > tail.size() && m.ends_with(tail) &&
           m.find(',') < m.size() - tail.size();
}

void StartOnce() {
    static const bool started = [] {
        fuzz::StartKestrumWinOnce();
        // The joint, then "Seismic" and "CLOSE": the dialog stays shown for
        // every input, as it does for a user until the joint is designed.
        int16_t changed = 0;
        CheckIfSaved(1, changed);
        KestrumWinForm& main = KestrumWin();
        fuzz::Check(platform::Choose(main.ConnectionType, 1) &&
                        platform::Choose(main.ShapeTable(0), "W14X132") &&
                        platform::Choose(main.ShapeTable(2), "W24X76") &&
                        platform::Choose(main.ShapeTable(1), "W24X76"),
                    "the joint could not be chosen");
        platform::Click(main.SeismicNonSeismic(0));
        platform::Click(main.CloseSeismicNonSeismicSelection);
        std::function<void()> design = DesignHook;
        DesignHook = [design] {
            fuzz::CheckMembersFinite({&Column, &RBeam, &LBeam},
                                     "a design started from a member number not finite");
            design();
        };
        return true;
    }();
    (void)started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A file written by a relative name lands in the scratch folder and is seen.
    const fuzz::InScratchFolder ownFolder;
    StartOnce();
    FuzzedDataProvider input(data, size);
    const auto options = input.ConsumeIntegral<uint16_t>();
    SeismicDesign2005Form& d = SeismicDesign2005();
    // A design of the input before closed it: "Seismic" and "CLOSE" again.
    if (!d.Shown()) {
        platform::Click(KestrumWin().SeismicNonSeismic(0));
        platform::Click(KestrumWin().CloseSeismicNonSeismicSelection);
    }
    // Once the joint is seismic that choice is locked; the side's details
    // button shows the dialog again (modal there, left shown here).
    if (!d.Shown()) d.Show(platform::kModeless);
    fuzz::Check(d.Shown(), "the seismic dialog is not shown");
    fuzz::StartedPrompts().Clear();
    platform::Silent().Clear();
    platform::Click(d.SeismicDesignOptions(static_cast<int16_t>(options % 3)));
    platform::Click(d.SeismicFramingTypes(static_cast<int16_t>(options / 3 % 3)));
    platform::Click(d.RMF(static_cast<int16_t>(options / 9 % 2)));
    platform::Click(d.PQ_OPTIONS(static_cast<int16_t>(options / 18 % 4)));
    platform::TextBox* boxes[] = {&d.BeamLength(0),   &d.BeamLength(1),   &d.GravityLoads(0),
                                  &d.GravityLoads(1), &d.GravityLoads(2), &d.GravityLoads(3)};
    for (platform::TextBox* box : boxes)
        box->SetText("");
    while (input.remaining_bytes() > 0) {
        const auto which = input.ConsumeIntegralInRange<std::size_t>(0, 5);
        const std::string text = input.ConsumeRandomLengthString(24);
        if (boxes[which]->Enabled()) platform::Type(*boxes[which], text);
    }
    try {
        platform::Click(d.SeismicSelectionsDone);
    } catch (...) {
        fuzz::Fail("an exception left the seismic dialog");
    }
    for (const std::string& m : fuzz::StartedPrompts().Messages())
        if (d.Shown())
            fuzz::Check(std::find(kRefusals.begin(), kRefusals.end(), m) != kRefusals.end() ||
                            RefusesABoxsComma(m),
                        "the dialog refused with a message of no refusal");
    for (float v : {RClearSpan, LClearSpan, RGravityLoad, LGravityLoad, RGravityLoadDistance,
                    LGravityLoadDistance})
        fuzz::Check(std::isfinite(v) && v >= 0,
                    "a span, load or distance stored that is no number of 0 or more");
    return 0;
}
