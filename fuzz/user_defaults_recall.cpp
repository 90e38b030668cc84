// The user defaults file (Defaults / DefaultsM) through the main window's
// Recall, on any bytes and any ticked groups: Recall returns and hides the
// frame; a file whose first record is not whole is said and changes
// nothing; whatever the file holds, the material, the bolt group and the
// font sizes in use stay numbers the next members, bolt groups and drawings
// can take, and a group not ticked is not touched.
#include "fuzz/fuzz_support.h"

#include "kernel/globals.h"
#include "platform/files/file_error.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/defaults_records.h"
#include "records/globals.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/main/user_defaults.h"
#include "windows/kestrum_win.h"
#include "windows/report.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace {

/// What Recall may change, as the program uses it.
struct InUse {
    std::string material;
    float fy = 0, fu = 0;
    BoltData bolt;
    int32_t memberColour = 0, background = 0;
    float drawingFont = 0, reportFont = 0;
    std::string drawingFontName, reportFontName;
    bool operator==(const InUse&) const = default;
};

InUse Now() {
    return {CurrentMaterial,
            CurrentFy,
            CurrentFu,
            CurrentBolt,
            MemberColor,
            BackgroundColor,
            KestrumWin().resim.FontSize(),
            Report().CalcPage.FontSize(),
            KestrumWin().resim.FontName(),
            Report().CalcPage.FontName()};
}

bool Positive(float value) {
    return std::isfinite(value) && value > 0;
}

bool NumbersOnly(const BoltData& bolt) {
    bool finite = true;
    const auto field = [&finite](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>)
            finite = finite && std::isfinite(value);
    };
    BoltData::Fields(bolt, field);
    return finite;
}

platform::SilentPrompts& Prompts() {
    static platform::SilentPrompts prompts;
    return prompts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::ResetAllGlobals();
    Prompts().Clear();
    platform::InstallPrompts(&Prompts());
    AttachUserDefaults();
    // The groups ticked and the units from the input's last byte, the file
    // from the rest.
    FuzzedDataProvider input(data, size);
    const auto choice = input.ConsumeIntegral<uint8_t>();
    const auto ticked = [choice](int group) { return (choice >> group & 1) != 0; };
    Units = (choice & 0x20) != 0 ? "Metric" : "US";
    KestrumWinForm& main = KestrumWin();
    for (int16_t group = 0; group < 5; ++group)
        main.OptionChecks(group).SetValue(ticked(group) ? platform::kChecked
                                                        : platform::kUnchecked);
    // A started program's state: the rolled-shape grade, a bolt group
    // through the bolt dialog, the drawing and report fonts.
    CurrentMaterial = "A992";
    CurrentFy = 50;
    CurrentFu = 65;
    CurrentBolt.NumberOfBolts = 3;
    CurrentBolt.Diameter = 0.875f;
    CurrentBolt.BoltStrength = 27.1f;
    CurrentBolt.SpacingLong = CurrentBolt.SpacingTrans = 3;
    main.resim.SetFontName("Arial");
    main.resim.SetFontSize(8);
    Report().Load();
    Report().CalcPage.SetFontName("Courier New");
    Report().CalcPage.SetFontSize(10);

    const std::string bytes = input.ConsumeRemainingBytesAsString();
    fuzz::WriteFile(DefaultsFilePath(), bytes);
    const InUse before = Now();
    main.OptionsFrame.SetVisible(true);
    main.OptionsComm(2).RaiseClick();
    fuzz::Check(!main.OptionsFrame.Visible(), "Recall left the frame shown");

    bool whole = true;
    try {
        ReadDefaultsBytes(bytes);
    } catch (const platform::FileError&) {
        whole = false;
    }
    const InUse after = Now();
    if (!whole) {
        fuzz::Check(after == before, "a damaged defaults file changed the program");
        fuzz::Check(Prompts().Messages().size() == 1, "a damaged defaults file was not said");
        return 0;
    }
    fuzz::Check(Prompts().Messages().empty(), "a whole defaults file was said to be damaged");
    fuzz::Check(Positive(after.fy) && Positive(after.fu),
                "the material in use took a strength that is no number above 0");
    fuzz::Check(NumbersOnly(after.bolt) && after.bolt.Diameter > 0 && after.bolt.BoltStrength >= 0,
                "the bolt group in use took a value that is no usable number");
    fuzz::Check(Positive(after.drawingFont) && Positive(after.reportFont),
                "a font took a size that is no number above 0");
    if (!ticked(0))
        fuzz::Check(after.memberColour == before.memberColour &&
                        after.background == before.background,
                    "the colours changed, not ticked");
    if (!ticked(1)) fuzz::Check(after.bolt == before.bolt, "the bolt group changed, not ticked");
    if (!ticked(2))
        fuzz::Check(after.drawingFont == before.drawingFont &&
                        after.drawingFontName == before.drawingFontName,
                    "the drawing font changed, not ticked");
    if (!ticked(3))
        fuzz::Check(after.reportFont == before.reportFont &&
                        after.reportFontName == before.reportFontName,
                    "the report font changed, not ticked");
    if (!ticked(4))
        fuzz::Check(after.material == before.material && after.fy == before.fy &&
                        after.fu == before.fu,
                    "the material changed, not ticked");
    return 0;
}
