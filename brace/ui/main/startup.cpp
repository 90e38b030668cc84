#include "brace/ui/main/startup.h"
#include "brace/ui/main/change_test.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/globals.h"
#include "brace/model/batch_keywords.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/model/new_connection.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/section_tables.h"
#include "brace/records/seismic.h"
#include "brace/records/user_folder.h"
#include "brace/ui/main/batch_hooks.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/refresh.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "kernel/xml_lines.h"
#include "model/data_file_names.h"
#include "model/shut_down.h"
#include "model/startup_inputs.h"
#include "platform/files/channels.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "platform/surface/surface.h"
#include "records/batch_state.h"
#include "records/dxf_setup.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "windows/bolt_selection.h"
#include "windows/report.h"
#include "windows/spec_and_us_or_metric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace brace {

namespace {

constexpr int kLockedInputTries = 5;
constexpr int kLockedInputPauseMs = 100;

template <class F> void Step(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

std::string UserPath(const std::string& name) {
    return BraceUserFolder() + "/" + name;
}

bool EndsWithXml(const std::string& path) {
    return path.size() >= 4 && Upper(path.substr(path.size() - 4)) == ".XML";
}

std::string UnitsWord(const std::string& value) {
    return value == "METRIC" ? "Metric" : value;
}

/// Step 8's batch forms: the method, units and non-US files from the input.
void ReadBatchChoices(const std::vector<std::string>& lines) {
    if (EndsWithXml(InterfaceInputPath)) {
        InterfaceXmlInput = -1;
        // Lines 4 and 5 carry the method and the units; a damaged line leaves
        // them as they were.
        try {
            if (lines.size() >= 4) {
                GetXMLvalue(lines[3]);
                ::Spec = XmlTags[0].Value;
            }
            if (lines.size() >= 5) {
                GetXMLvalue(lines[4]);
                ::Units = UnitsWord(XmlTags[0].Value);
            }
        } catch (const std::exception&) {
        }
        return;
    }
    InterfaceLines.assign(1, std::string());
    for (const std::string& line : lines)
        InterfaceLines.push_back(Upper(line));
    InterfaceLineCount = static_cast<int32_t>(lines.size());
    std::string value;
    if (FindBraceBatchKeyword("SPECIFICATION", value)) ::Spec = value;
    if (FindBraceBatchKeyword("UNITS", value)) ::Units = UnitsWord(value);
    static const char* const kKeys[8] = {
        "METRIC_I_SHAPE_FILE_PATH_AND_NAME",     "METRIC_TEE_SHAPE_FILE_PATH_AND_NAME",
        "METRIC_ANGLE_SHAPE_FILE_PATH_AND_NAME", "METRIC_CHANNEL_SHAPE_FILE_PATH_AND_NAME",
        "METRIC_HSS_SHAPE_FILE_PATH_AND_NAME",   "METRIC_MATERIAL_FILE_PATH_AND_NAME",
        "METRIC_BOLT_FILE_PATH_AND_NAME",        "METRIC_WELD_FILE_PATH_AND_NAME"};
    std::string* const names[8] = {
        &MetricIShapesFile, &MetricTeeShapesFile, &MetricAnglesFile, &MetricChannelsShapeFile,
        &MetricHSSFile,     &MetricMaterialFile,  &MetricBoltFile,   &MetricWeldFile};
    // Found or not, each name takes what the look-up leaves: an empty name
    // loads the default file.
    for (int i = 0; i < 8; ++i) {
        FindBraceBatchKeyword(kKeys[i], value);
        *names[i] = value;
    }
}

/// Steps 5-8: the command line, the batch input or the start-up dialog.
void ChooseBatchOrInteractive() {
    KesBraceForm& f = KesBrace();
    const std::string line = platform::CommandLine();
    const CommandLineRequest request = ParseCommandLine(line, ".KBR");
    ::CommandLineFile = request.connectionFile;
    if (request.connectionFile.empty() && IsUpdaterOff(line)) f.Update.SetVisible(false);
    InterfaceInputPath = request.commandFile;
    InterfaceRun = -1;
    InterfaceInputFailed = 0;
    const std::string named = InterfaceInputPath;
    std::string unopened;
    std::optional<std::vector<std::string>> lines =
        ReadBatchInput(named, kLockedInputTries, kLockedInputPauseMs, {}, &unopened);
    if (!lines) {
        InterfaceInputPath = UserPath("kblrfdinpM.txt");
        lines = ReadBatchInput(InterfaceInputPath, kLockedInputTries, kLockedInputPauseMs);
        if (!lines) InterfaceInputFailed = -1;
    }
    if (InterfaceInputFailed) InterfaceRun = 0;
    InterfaceXmlInput = 0;
    SpecAndUSorMetricForm& dialog = SpecAndUSorMetric();
    if (!InterfaceRun) {
        if (!unopened.empty()) TellInputNotOpened(named, unopened, "KestrumBrace");
        dialog.Show(platform::kModal);
        return;
    }
    ReadBatchChoices(*lines);
    dialog.Load();
    const bool us = ::Units == "US";
    for (int16_t box = 0; box < 4; ++box) {
        const bool tick = us ? (box == 0 || box == 2) : (box == 1 || box == 3);
        dialog.ShapeSelection(box).SetValue(tick ? platform::kChecked : platform::kUnchecked);
    }
    if (dialog.Text1.Text().empty())
        dialog.Text1.RaiseChange();
    else
        dialog.Text1.SetText("");
}

} // namespace

void SetBoltDefaults() {
    for (int i = 1; i <= ConnectionBoltsLast; ++i) {
        ConnectionBolts[static_cast<std::size_t>(i)] = CurrentBolt;
        if (i <= 6) {
            for (const char* kind :
                 {"Clip", "Single Plate", "End Plate", "Fabricated Tee", "Brace"})
                SetBoltDesignation(i, kind);
        } else if (i <= 30) {
            const int within = (i - 1) % 6;
            if (within < 2)
                SetBoltDesignation(i / 6 + 2, "Web");
            else
                SetBoltDesignation((i - 1) / 6 + 2, "Claw");
        } else {
            SetBoltDesignation(i, "ClipBoltsonGusset");
            GussetClipBoltDefault = CurrentBolt;
        }
    }
}

namespace {

/// Step 14: the member panel in the detail editor's font size, at most
/// 8.25 points, bold.
void SetPanelFonts() {
    const std::vector<platform::Control*>& controls = AnglesAndPlates().Controls();
    if (controls.size() < 2) return;
    const float size = std::min(controls[1]->GetFont().size, 8.25f);
    KesBraceForm& f = KesBrace();
    std::vector<platform::Control*> panel;
    for (platform::Label* label : f.proptyp.Elements())
        if (label->Index() <= 9) panel.push_back(label);
    for (platform::TextBox* box : f.prop.Elements())
        if (box->Index() <= 8) panel.push_back(box);
    for (platform::OptionButton* option : f.WebOrient.Elements())
        panel.push_back(option);
    panel.push_back(&f.Element);
    panel.push_back(&f.PropType);
    for (platform::Control* c : panel) {
        c->SetFontSize(size);
        c->SetFontBold(true);
    }
}

/// Step 16: the font dialog opens on plain 8 pt Arial in blue.
void PresetFontDialog() {
    KesBraceForm& f = KesBrace();
    f.DialogFont = platform::Font{};
    f.DialogFont.name = "Arial";
    f.DialogFont.size = 8;
    f.DialogColor = platform::QBColor(9);
}

void SetFonts() {
    KesBraceForm& f = KesBrace();
    const platform::Font font = f.DialogFont;
    platform::Printer().SetFont(font);
    platform::Printer().SetForeColor(platform::QBColor(0));
    f.Resim.SetBackColor(platform::QBColor(0));
    f.Resim.SetFont(font);
    f.Resim.SetForeColor(platform::QBColor(13));
    // The report page starts in the same font, blue on light grey.
    Report().CalcPage.SetFont(font);
    Report().CalcPage.SetForeColor(platform::QBColor(9));
    Report().CalcPage.SetBackColor(platform::QBColor(7));
    MemberColor = platform::QBColor(12);
    AttachmentColor = platform::QBColor(9);
    BoltColor = platform::QBColor(14);
    DimensionColor = platform::QBColor(10);
    WeldColor = platform::QBColor(14);
    CalloutColor = platform::QBColor(10);
    CalloutPen = platform::QBColor(10);
    ClipAngleNoteArmed = true;
    ShowCallouts = ShowDimensions = ShowWelds = true;
    ShowUpperRight = ShowUpperLeft = ShowLowerLeft = ShowLowerRight = true;
    for (int16_t i = 0; i <= 4; ++i)
        f.OptionChecks(i).SetValue(platform::kChecked);
}

} // namespace

std::string InstanceLockPath() {
    return UserPath("KestrumBrace.lock");
}

void KesBrace_Form_Load() {
    KesBraceForm& f = KesBrace();
    // 1-3: the edition, the settings file, one copy of the program only.
    ::AiscEdition = "AISC13";
    Step([] {
        ApplyKestrumWinIni(UserPath("KestrumBrace.ini"), BraceUserFolder(), "[KESTRUMBRACE]");
    });
    if (!platform::ClaimInstanceLock(InstanceLockPath())) {
        // A window started by hand goes quietly; a batch must not pass for
        // one that ran.
        const std::string input = ParseCommandLine(platform::CommandLine(), ".KBR").commandFile;
        if (!input.empty())
            SayBatchFailure("Another copy of KestrumBrace7 is running with the user folder " +
                                BraceUserFolder() + ": nothing of " + input +
                                " was designed. Run it again once that copy has ended.",
                            "Kestrum Brace", true);
        if (EndProgramAction) EndProgramAction();
        return;
    }
    // 4: the brace end flags.
    for (int m = 1; m <= 6; ++m) {
        ClawAnglesOn[m] = WebPlatesOn[m] = BraceOslOnBeamSide[m] = WeldedToBasePlate[m] = -1;
        ClipGussetGage[m] = 0;
    }
    PhiSymbol = "\xC3\x98     ";
    ::BetaChar = "\xC3\x9F";
    LineWidth = 2;
    // 5-8: the command line, batch or interactive, and the tables.
    Step(ChooseBatchOrInteractive);
    // 9-11: the joint flags.
    for (int m = 0; m <= 6; ++m)
        ColumnConnectionType[m] = SectionType[0] == 4 ? "Fabricated Tee" : "Clip Angles";
    for (int m = 3; m <= 6; ++m)
        HSSSplicePlateOn[m] = 0;
    SeismicDesign = 0;
    ContinuousClipAngles = 0;
    BraceForceBothWays = KBraceNoteOff = CheckGussetBetweenBraces = BeamFxIsInput = -1;
    StiffenedGussetSeismic = ::AiscEdition == "AISC13" ? -1 : 0;
    StartupFlag50 = -1;
    LastConfigType = -1;
    DesignEditMode = platform::Variant{platform::VariantBoolean{false}};
    for (int m = 1; m <= 6; ++m)
        DesignEditFlag[m] = platform::Variant{platform::VariantBoolean{false}};
    GussetSupportName = "Beam";
    // The help file is the manual installed with the program.
    platform::SetHelpFile(BraceManualPath());
    Pi = 4 * std::atan(1.0f);
    DefaultJointPending = -1;
    DegToRad = Pi / 180;
    for (int m = 1; m <= 6; ++m)
        ClawAnglesOn[m] = WebPlatesOn[m] = BraceOslOnBeamSide[m] = -1;
    // 12-16: the window, the DXF layers, the panel fonts.
    Step([&] {
        f.SetLeft(0);
        f.SetTop(0);
        f.SetWindowState(platform::kWindowMaximized);
    });
    Step([] {
        AnglesAndPlatesForm& editor = AnglesAndPlates();
        editor.SetTop(0.05f * platform::ScreenHeight());
        editor.SetLeft(0.04f * platform::ScreenWidth());
    });
    DxfSetup.Layer = {"K0", "K1", "K2", "K3", "K4"};
    Step(SetPanelFonts);
    Step(PresetFontDialog);
    NGCloseFactor = 1.02f;
    // 17-19: a new connection (no member yet, so no question), the Bolt
    // Selection form afresh and the bolt defaults.
    Step(KesBrace_NewFile_Click);
    Step([] { BoltSelection().Reload(); });
    Step(SetBoltDefaults);
    // 20-21: drawing defaults, colours and fonts.
    AskColumnOnlyConnection = -1;
    RedesignFlag = true;
    DimensionDrag.fill(0);
    Step(SetFonts);
    // 22: the default joint.
    Step(KesBrace_File_Click);
    // 23: the start-up message; a batch run goes on unattended, so nobody
    // is there to answer it.
    StartupText = StartupTextFor(platform::VersionMajor(), platform::VersionMinor());
    ::VersionText = VersionTextFor(platform::VersionMajor(), platform::VersionMinor(),
                                   platform::VersionRevision());
    if (!InterfaceRun)
        Step(
            [] { platform::MsgBox(StartupText, platform::kOKOnly | platform::kExclamation, " "); });
    // 24-26: the instructions, the sketch, the section frame.
    Step([&] {
        f.Instructions.SetVisible(false);
        f.Instructions.SetLeft(f.Resim.Width() - f.Instructions.Width() - f.VSResim.Width());
    });
    for (int m = 0; m <= 6; ++m)
        DesignEditFlag[m] = platform::Variant{platform::VariantBoolean{false}};
    f.geometry(0).SetVisible(true);
    f.geometry(1).SetVisible(false);
    f.geometry(2).SetVisible(false);
    f.SectionsFrame.SetEnabled(true);
    // 27-28: the change test's snapshot and the clean-state snapshot.
    Step([] {
        bool ask = false;
        CheckIfSaved(1, ask);
    });
    Step([] {
        const std::string kept = ::CurrentFilePath;
        ::CurrentFilePath = BraceSnapshotPath(kInitSnapshotName);
        try {
            WriteConnectionFile();
        } catch (const std::exception&) {
        }
        ::CurrentFilePath = kept;
    });
    // 29: "Next" of a batch run.
    f.NextConnection.SetVisible(InterfaceRun != 0);
    if (InterfaceRun) f.SectionsFrame.SetVisible(false);
}

void KesBrace_Form_Activate() {
    KesBraceForm& f = KesBrace();
    // 1: a batch run starts while nothing is designed yet.
    const bool runs =
        ::CommandLineFile.empty() && InterfaceRun && f.DesignedConnections(0).ListCount() == 0;
    if (runs) Step([] { KesBrace_BatchRun_Click(0); });
    // 2: the restart after a program update.
    Step([] { platform::Close(1); });
    Step([&] {
        const std::string scratch = UserPath("scratch.tmp");
        if (!platform::FileExists(scratch)) return;
        const std::vector<std::string> lines = platform::ReadTextLines(scratch);
        platform::KillIfExists(scratch);
        if (lines.size() < 2 || lines[1] != "Completed Updating") return;
        const std::string saved = UserPath("savedfilebeforeupdate.kbr");
        ::CurrentFilePath = saved;
        ReadConnectionFile();
        ::CurrentFilePath = lines[0];
        platform::KillIfExists(saved);
        // The joint read back keeps its own values while its configuration
        // shows.
        LoadingFile = -1;
        for (int16_t i = 0; i <= 2; ++i)
            f.geometry(i).SetVisible(i == JointConfiguration);
        if (JointConfiguration >= 0 && JointConfiguration <= 2)
            f.ConfigType(JointConfiguration).SetValue(true);
        LoadingFile = 0;
        for (int16_t m = 0; m < MemberCount; ++m) {
            if (member[m].Section.empty()) continue;
            RepickMember(m, 5);
            if (FlangeGage[m] != 0) continue;
            // Files of older versions carry no gage: the I-shape table has it.
            for (int16_t i = 1; i <= IShapeCount; ++i)
                if (IShapeTable[static_cast<std::size_t>(i)].Name == member[m].Section) {
                    FlangeGage[m] = IShapeTable[static_cast<std::size_t>(i)].Gage;
                    break;
                }
        }
        SetBraceCaption();
        f.SectionsFrame.SetVisible(false);
    });
    // 3: the command line's connection file, once.
    if (!::CommandLineFile.empty()) {
        ::CurrentFilePath = ::CommandLineFile;
        ::OpenDirectly = -1;
        Step(KesBrace_OpenFile_Click);
        ::CommandLineFile.clear();
        ::OpenDirectly = 0;
    }
    // 4: the joint drawn. The joint a run leaves is its last block's, whose
    // report says what its design could not find: drawn, it shows no box of
    // that, or a run nobody watches would end at one.
    if (runs && InterfaceRunEnded) {
        const QuietDesignMessages quiet;
        Step(KesBrace_Refresh_Click);
    } else {
        Step(KesBrace_Refresh_Click);
    }
    // The joint a run leaves is its last block's, already written to that
    // block's own file: drawn, it is where the change test starts, so New,
    // Open and Exit ask to save only what is changed afterwards.
    if (runs && InterfaceRunEnded)
        Step([] {
            bool ask = false;
            CheckIfSaved(1, ask);
        });
}

} // namespace brace
