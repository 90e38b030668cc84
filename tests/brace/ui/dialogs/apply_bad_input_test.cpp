#include "apply_fixture.h"
#include "brace/kernel/conversions.h"
#include "brace/records/gusset_state.h"
#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace brace_dialogs_test {
namespace apply_bad_input_tests {

using namespace brace;

class ApplyBadInputTest : public ApplyTest {
  protected:
    /// Every number box of every page takes `text`; the leg and material
    /// boxes keep their words.
    static void TypeEverywhere(AnglesAndPlatesForm& f, const std::string& text) {
        auto fill = [&](auto& boxes, std::initializer_list<int16_t> words) {
            for (int16_t i : boxes.Indexes()) {
                bool word = false;
                for (int16_t w : words)
                    word = word || w == i;
                if (!word) boxes(i).SetText(text);
            }
        };
        fill(f.ClipAngleProp, {1, 2, 5, 8});
        fill(f.SinglePlateProps, {12});
        fill(f.FabTeeProps, {15});
        fill(f.EndPlateProps, {12});
        fill(f.ClawAngleProp, {1, 2, 5});
        fill(f.GussetPlateProp, {6});
        fill(f.WebPlateProp, {3, 8});
        fill(f.BeamProp, {});
        fill(f.BraceProp, {3});
        fill(f.Vforce, {});
    }

    /// The first record holding a float that is not finite; empty when none.
    static std::string NonFiniteRecord() {
        for (int m = 0; m < MemberCount; ++m) {
            const std::string at = "(" + std::to_string(m) + ")";
            if (!AllFinite(ClipAngles[m])) return "ClipAngles" + at;
            if (!AllFinite(SinglePlates[m])) return "SinglePlates" + at;
            if (!AllFinite(FabricatedTees[m])) return "FabricatedTees" + at;
            if (!AllFinite(EndPlates[m])) return "EndPlates" + at;
            if (!AllFinite(ClawAngleData[m])) return "ClawAngleData" + at;
            if (!AllFinite(WebPlateData[m])) return "WebPlateData" + at;
            if (!AllFinite(BraceWelds[m])) return "BraceWelds" + at;
            if (!AllFinite(SupportPlyHoles[m])) return "SupportPlyHoles" + at;
            if (!AllFinite(BraceSideHoles[m])) return "BraceSideHoles" + at;
            if (!AllFinite(GussetData[m])) return "GussetData" + at;
            if (!AllFinite(MemberSection[m])) return "MemberSection" + at;
            if (!AllFinite(BraceBolts[m])) return "BraceBolts" + at;
            for (float v : {ClipBoltTopDistance[m], ClipWeldSize[m], ClipGussetGage[m],
                            FlangeGage[m], ConnectionPlateThickness[m], GussetColumnWeld[m],
                            BraceSetback[m], BeamEndSetback[m]})
                if (!std::isfinite(v)) return "a per-member value" + at;
        }
        for (size_t j = 0; j < ConnectionBolts.size(); ++j)
            if (!AllFinite(ConnectionBolts[j])) return "ConnectionBolts(" + std::to_string(j) + ")";
        const std::pair<const char*, BoltRecord*> defaults[] = {
            {"ClipBoltDefault", &ClipBoltDefault},
            {"ClawBoltDefault", &ClawBoltDefault},
            {"WebPlateBoltDefault", &WebPlateBoltDefault},
            {"SinglePlateBoltDefault", &SinglePlateBoltDefault},
            {"TeeBoltDefault", &TeeBoltDefault},
            {"EndPlateBoltDefault", &EndPlateBoltDefault},
            {"BraceBoltDefault", &BraceBoltDefault},
            {"GussetClipBoltDefault", &GussetClipBoltDefault}};
        for (const auto& [name, record] : defaults)
            if (!AllFinite(*record)) return name;
        return AllFinite(BasePlate) ? std::string() : "BasePlate";
    }
};

TEST_F(ApplyBadInputTest, BadTextInEveryBoxOfEveryPageStoresNoNaNAndCapsCounts) {
    struct Page {
        const char* name;
        int16_t member;
        std::function<void()> define;
    };
    const Page pages[] = {
        {"beam clip angles", 1, [] { RightBeamW18("Clip Angles"); }},
        {"beam single plate", 1, [] { RightBeamW18("Single Plate"); }},
        {"beam tee", 1, [] { RightBeamW18("Fabricated Tee"); }},
        {"beam end plate", 1, [] { RightBeamW18("End Plate"); }},
        {"W brace", 3, [] { WBraceW8(3); }},
        {"HSS brace", 4, [] { HssBrace(4); }},
        {"angle brace bolted", 5, [] { AngleBrace(5); }},
        {"angle brace welded", 5,
         [] {
             AngleBrace(5);
             BraceEndConnection[5] = "Welded";
         }},
        {"base plate", 1,
         [] {
             JointConfiguration = 2;
             member[1].Section = "Base Plate";
         }},
    };
    for (const Page& page : pages) {
        for (const char* text : {"", "abc", "-1", "1e38", "1e39", "NaN"}) {
            SCOPED_TRACE(std::string(page.name) + " '" + text + "'");
            platform::ResetAllGlobals();
            ::Spec = "LRFD";
            ::Units = "US";
            UnitConversions();
            AngleRows(30, 25, "L3X2-1/2X3/8");
            SevenEighthsBolts();
            ColumnW14();
            page.define();
            AnglesAndPlates().Unload();
            AnglesAndPlatesForm& f = Pick(page.member);
            TypeEverywhere(f, text);
            Apply();
            Apply();
            EXPECT_EQ(NonFiniteRecord(), "");
            for (int16_t flag : AllFlags())
                EXPECT_TRUE(flag == 0 || flag == -1) << flag;
            if (std::string(text) == "1e38" && std::string(page.name) == "beam single plate") {
                EXPECT_EQ(SinglePlates[1].Rows, 32767);
                EXPECT_EQ(SinglePlates[1].Lines, 32767);
            }
            if (std::string(text) == "1e38" && std::string(page.name) == "beam clip angles")
                EXPECT_EQ(ConnectionBolts[1].Rows, 32767);
        }
    }
}

} // namespace apply_bad_input_tests
} // namespace brace_dialogs_test
