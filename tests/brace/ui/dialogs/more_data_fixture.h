// The More Data editor under test: scripted prompts, the code behind
// attached, a small angle table and a joint built through the records.
#pragma once

#include "brace/kernel/conversions.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/ui/dialogs/more_data_attach.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brace_dialogs_test {

class MoreDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = platform::InstallPrompts(&prompts_);
        platform::ResetAllGlobals();
        ::Spec = "LRFD";
        ::Units = "US";
        ::AiscEdition = "AISC13";
        brace::UnitConversions();
        brace::AttachAnglesAndPlates();
        // The form outlives a test; each starts from its design state.
        brace::AnglesAndPlates().Unload();
        // The touch loaded it, and its load gave the components that held
        // nothing the defaults of an empty angle table: each test's joint
        // starts with none, so that its own load gives them.
        for (int16_t m = 1; m <= 6; ++m) {
            brace::ClipAngles[m] = {};
            brace::ClawAngleData[m] = {};
            brace::WebPlateData[m] = {};
        }
        brace::BeamEndSetback.fill(0);
        for (int16_t b = 1; b <= 2; ++b)
            brace::ConnectionBolts[b].EdgeTransGusset = 0;
    }

    void TearDown() override {
        brace::AnglesAndPlates().Unload();
        // Other suites of this program drive the form without this code behind.
        brace::AnglesAndPlates().onLoad = nullptr;
        brace::AnglesAndPlates().onActivate = nullptr;
        platform::InstallPrompts(previous_);
        platform::ResetAllGlobals();
    }

    /// An angle table of `count` rows named "L<k>", with `name` at `row`.
    static void AngleRows(int16_t count, int16_t row, const std::string& name) {
        brace::AngleCount = count;
        for (int16_t k = 1; k <= count; ++k) {
            brace::AngleTable[k] = {};
            brace::AngleTable[k].Name = "L" + std::to_string(k);
            brace::AngleTable[k].LongLeg = 1.0f * k;
            brace::AngleTable[k].ShortLeg = 0.5f * k;
            brace::AngleTable[k].t = 0.125f;
        }
        if (row > 0) {
            brace::AngleTable[row].Name = name;
            brace::AngleTable[row].LongLeg = name[0] == 'L' && name[1] == '7' ? 76 : 3;
            brace::AngleTable[row].ShortLeg = name[1] == '7' ? 64 : 2.5f;
            brace::AngleTable[row].t = name[1] == '7' ? 9.5f : 0.375f;
        }
    }

    static void Define(int16_t m, const std::string& section, int16_t type = 0) {
        brace::member[m].Section = section;
        brace::SectionType[m] = type;
        // A gusset that meets its beam, as a new connection makes it.
        brace::WeldedToBasePlate[m] = -1;
    }

    /// Loads the form, firing its Load handler.
    static brace::AnglesAndPlatesForm& Loaded() {
        brace::AnglesAndPlatesForm& f = brace::AnglesAndPlates();
        f.Load();
        return f;
    }

    std::vector<platform::PromptRecord> Shown() const { return prompts_.Shown(); }

    platform::ScriptedPrompts prompts_;

  private:
    platform::PromptBackend* previous_ = nullptr;
};

} // namespace brace_dialogs_test
