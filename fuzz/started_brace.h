// The brace program as the fuzz targets start it: its windows at their
// design, LRFD US with the US shape tables, and for whole batch runs its
// hooks with a report run whose input is checked. Header only, so that each
// target links only the layers of the parts it calls. Private to fuzz.
#pragma once

#include "fuzz/fuzz_support.h"

#include "brace/kernel/conversions.h"
#include "brace/kernel/report.h"
#include "brace/model/batch_run.h"
#include "brace/model/connection_file.h"
#include "brace/model/drawing_hooks.h"
#include "brace/model/section_tables.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/program_windows.h"
#include "brace/ui/main/batch_hooks.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/forms/driver.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "windows/bolt_selection.h"
#include "windows/report.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/window.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

/// The silent prompts, but a brace's unbraced length, which every batch
/// block asks for each of its braces, is answered as a user answers it: 15.
class BraceLengthAnswers : public platform::SilentPrompts {
  public:
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        SilentPrompts::Input(prompt, title, defaultText);
        if (prompt.rfind("Enter unbraced length of ", 0) == 0) return std::string("15");
        return defaultText;
    }
};

inline BraceLengthAnswers& BracePrompts() {
    static BraceLengthAnswers prompts;
    return prompts;
}

/// The brace main window, the report and the bolt selection loaded once and
/// unloaded, so that their controls stand as the program's design has them.
inline void LoadAndUnloadBraceWindows() {
    for (platform::Form* f :
         std::vector<platform::Form*>{&brace::KesBrace(), &::Report(), &::BoltSelection()}) {
        f->Load();
        f->Unload();
    }
}

/// The first steps of every started brace program: the scratch folder as the
/// user folder with the build's own tables, the silent prompts, the globals
/// at their start and the windows at their design.
inline void BeginBraceProgram() {
    ScratchFolder();
    // The tables are the build's own; the user folder stays the scratch one.
    ::unsetenv("KESTRUM_DATA");
    platform::InstallPrompts(&BracePrompts());
    platform::ResetAllGlobals();
    LoadAndUnloadBraceWindows();
}

/// The main window's code behind without its start-up steps: the start-up
/// dialog is not run, the tables are loaded by LoadBraceUSTables.
inline void WithoutBraceStartUp() {
    windows::AttachCodeBehind<brace::KesBraceForm>([](brace::KesBraceForm& f) {
        f.onLoad = nullptr;
        f.onActivate = nullptr;
    });
}

/// LRFD US and the US shape tables loaded, as the start-up dialog's OK loads
/// them.
inline void LoadBraceUSTables() {
    ::Spec = "LRFD";
    ::Units = "US";
    ::AiscEdition = "AISC14";
    brace::UnitConversions();
    for (int16_t i = 0; i < 4; ++i)
        SpecAndUSorMetric().ShapeSelection(i).SetValue(i == 0 ? platform::kChecked
                                                              : platform::kUnchecked);
    brace::FillBraceShapeTables();
    Check(brace::KesBrace().ListOfAllShapes(0).ListCount() > 1, "the shape tables did not load");
}

/// Whether the bolt in use and every bolt group hold only numbers.
inline bool BraceBoltsFinite() {
    bool finite = AllFloatsFinite(brace::CurrentBolt);
    for (const brace::BoltRecord& group : brace::ConnectionBolts)
        finite = finite && AllFloatsFinite(group);
    for (const brace::BoltRecord& group : brace::BraceBolts)
        finite = finite && AllFloatsFinite(group);
    return finite;
}

/// The brace program's hooks and windows with their code behind, as the
/// program prepares them, for whole batch runs: LRFD US, the US shape tables,
/// "Next" ending every pause.
inline void StartBraceForBatchRuns() {
    BeginBraceProgram();
    brace::PrepareKestrumBrace7();
    WithoutBraceStartUp();
    LoadBraceUSTables();
    brace::Pi = 3.14159265f;
    brace::DegToRad = brace::Pi / 180;
    brace::KesBrace().ConfigType(0).SetValue(true);
    // "Next" ends every pause of a block at once.
    platform::Headless().onDoEvents = [] {
        if (brace::InterfacePause == -1) brace::KesBrace_NextConnection_Click();
    };
}

/// What a report run may not start from, each named by its own text.
struct ReportInputTexts {
    const char* member; ///< a member's force, work point or slope not finite
    const char* force;  ///< a member's forces not finite
    const char* bolt;   ///< a bolt size not finite
};

/// From now on every report run first checks that its members' forces, work
/// points and slopes and its bolt sizes are numbers.
inline void CheckBeforeReportRuns(ReportInputTexts texts) {
    std::function<void()> report = brace::CalculationReportHook;
    Check(static_cast<bool>(report), "no report run is installed");
    brace::CalculationReportHook = [report, texts] {
        using namespace brace;
        for (std::size_t m = 0; m < 7; ++m) {
            Check(std::isfinite(member[m].AxialForce) && std::isfinite(member[m].ShearForce) &&
                      std::isfinite(member[m].WorkPointX) && std::isfinite(member[m].WorkPointY) &&
                      std::isfinite(member[m].Angle),
                  texts.member);
            Check(AllFloatsFinite(MemberForces[m]), texts.force);
        }
        for (int i = 1; i <= ConnectionBoltsLast; ++i)
            Check(std::isfinite(ConnectionBolts[static_cast<std::size_t>(i)].Diameter), texts.bolt);
        report();
    };
}

/// The brace batch run ("Batch") of the input file, whose outputs go to the
/// working folder `out`: it returns and changes no file outside `out` but the
/// report file and the change test's snapshot that New takes.
inline void RunBraceBatchInto(const std::filesystem::path& out, const std::string& input) {
    // The report file and the change test's snapshot are the run's to write.
    const std::vector<std::string> allowed = {brace::ReportFilePath(),
                                              brace::BraceSnapshotPath(brace::kTemp1SnapshotName)};
    const FolderState before = FilesOutside(out, allowed);
    brace::InterfaceRun = -1;
    brace::InterfaceInputPath = input;
    try {
        brace::KesBrace_BatchRun_Click(0);
    } catch (...) {
        Fail("an exception left the batch run");
    }
    CheckSameFiles(before, FilesOutside(out, allowed),
                   "the run changed a file outside the working folder");
}

} // namespace fuzz
