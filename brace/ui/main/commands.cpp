#include "brace/ui/main/commands.h"

#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/dxf_output.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/globals.h"
#include "brace/model/connection_file.h"
#include "brace/model/drawing_hooks.h"
#include "brace/model/new_connection.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/user_folder.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/refresh.h"
#include "brace/ui/main/seismic_and_report.h"
#include "brace/ui/main/startup_options.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "model/default_folder.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "windows/dxf_colors_and_layers.h"
#include "windows/print_setup.h"
#include "windows/report.h"
#include "windows/spec_and_us_or_metric.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>

#ifndef KESTRUM_BRACE_SUPPORT_PAGE
#define KESTRUM_BRACE_SUPPORT_PAGE ""
#endif
#ifndef KESTRUM_BRACE_MANUAL_PAGE
#define KESTRUM_BRACE_MANUAL_PAGE ""
#endif

namespace brace {

namespace {

void SetEdition(const char* edition) {
    ::AiscEdition = edition;
    SetBraceCaption();
    // Every bolt of the joint, the braces' own and the connectors', or the
    // report would mix the two editions' strengths.
    SetEveryBoltShearStrength();
}

void ShowInstructions(int16_t text) {
    KesBraceForm& f = KesBrace();
    f.Text1(0).SetVisible(text == 0);
    f.Text1(1).SetVisible(text == 1);
    f.Instructions.SetVisible(true);
    f.Instructions.ZOrder(0);
}

void OpenBraceHelpPage(const std::string& address) {
    if (platform::OpenWebAddress(address)) return;
    // The number the shell gives a call that fails.
    platform::MsgBox("Error# 5 - The web page " + address + " could not be opened.",
                     platform::kOKOnly);
}

} // namespace

std::string BraceDefaultFolderFile() {
    return BraceUserFolder() + "/kbrlrfddefault.txt";
}

void SetBraceCaption() {
    ::ProgramTitle = BraceTitleFor(::Spec, ::Units, ::AiscEdition);
    BraceProgramTitle = ::ProgramTitle;
    KesBrace().SetCaption(::CurrentFileName.empty()
                              ? ::ProgramTitle
                              : ::ProgramTitle + " (" + ::CurrentFilePath + ")");
}

void KesBrace_AISC13_Click() {
    SetEdition("AISC13");
}

void KesBrace_AISC14_Click() {
    SetEdition("AISC14");
}

void KesBrace_SwitchMethod_Click() {
    // 1: No changes nothing.
    if (platform::MsgBox("Switching Design Method (LRFD/ASD)! Do you want to continue?",
                         platform::kYesNo) != platform::kAnswerYes)
        return;
    // 2-3: a new joint, and the method, units and shape sets chosen again.
    KesBrace().NewFile.RaiseClick();
    SpecAndUSorMetricForm& dialog = SpecAndUSorMetric();
    for (int16_t i = 0; i < 4; ++i) {
        dialog.SelectModule(i).SetValue(false);
        dialog.ShapeSelection(i).SetValue(platform::kUnchecked);
    }
    dialog.StartUpPage.SetVisible(true);
    dialog.Show(platform::kModal);
    // 4: the constants of the choice, and a new joint in them.
    UnitConversions();
    KesBrace().NewFile.RaiseClick();
    SetBraceCaption();
}

void KesBrace_DefineFonts_Click() {
    KesBraceForm& f = KesBrace();
    const bool report = FontDialogTarget == "Report";
    if (report) Report().ZOrder(0);
    platform::PictureBox& target = report ? Report().CalcPage : f.Resim;
    const platform::FontChoice choice = platform::ShowFont(target.GetFont(), target.ForeColor());
    if (choice.cancelled) return;
    if (report) {
        // The report page takes the font and its colour; the printer follows
        // it in black, and the report is made again in the new font.
        Report().CalcPage.SetFont(choice.font);
        Report().CalcPage.SetForeColor(choice.color);
        ReportStale = 0;
        platform::Font printed = choice.font;
        printed.size = 8;
        platform::Printer().SetFont(printed);
        platform::Printer().SetForeColor(platform::QBColor(0));
        RegenerateReport();
        return;
    }
    FontDialogTarget = "Resim";
    f.Resim.SetFont(choice.font);
    f.Resim.SetForeColor(choice.color);
    DrawingTextColor = choice.color;
    RefreshJoint();
}

void KesBrace_FontCmd_Click() {
    KesBraceForm& f = KesBrace();
    const platform::FontChoice choice = platform::ShowFont(f.prop(0).GetFont(), 0);
    if (choice.cancelled) return;
    for (platform::Label* label : f.proptyp.Elements())
        label->SetFont(choice.font);
    for (platform::TextBox* box : f.prop.Elements())
        box->SetFont(choice.font);
    for (platform::OptionButton* option : f.WebOrient.Elements())
        option->SetFont(choice.font);
    f.Element.SetFont(choice.font);
    f.PropType.SetFont(choice.font);
}

void KesBrace_WriteDxf_Click() {
    const std::string kept = ::CurrentFilePath;
    const std::string keptName = ::CurrentFileName;
    try {
        // 1: layers and colours.
        DxfColorsandLayers().Show(platform::kModal);
        // 2-3: the file, proposed from the connection's name.
        platform::FileDialogOptions options;
        options.filter = "Kestrum Graphics (*.dxf)|*.dxf";
        options.defaultExt = ".dxf";
        options.overwritePrompt = true;
        options.fileName = ProposedDxfName(::CurrentFilePath, BraceDefaultFolderFile());
        const std::optional<std::string> folder = ReadDefaultFolder(BraceDefaultFolderFile());
        const platform::FileChoice choice = platform::ShowSave(options);
        if (choice.cancelled || choice.path.empty()) {
            platform::CloseAll();
            ::CurrentFilePath = kept;
            return;
        }
        // 4: the folder as the default.
        const std::string title = choice.FileTitle();
        ::CurrentFilePath = choice.path;
        OfferDefaultFolder(choice.path.substr(0, choice.path.size() - title.size()), folder,
                           BraceDefaultFolderFile());
        // 5: the whole joint into the file.
        platform::Close(kDxfChannel);
        platform::Open(kDxfChannel, choice.path, platform::OpenMode::Output);
        OutputDevice = "dxf";
        DxfExport = true;
        RedrawFlag = true;
        if (GrScaleHook) GrScaleHook();
        WriteDxfFile();
    } catch (const std::exception&) {
        platform::CloseAll();
    }
    DxfExport = false;
    RedrawFlag = false;
    OutputDevice = "Ekran";
    // 6: the connection keeps its file.
    ::CurrentFilePath = kept;
    ::CurrentFileName = keptName;
}

void KesBrace_PrintDialog_Click() {
    PrintSetup().Unload();
    PrintSetup().Show(platform::kModal);
    FontDialogTarget = "Resim";
    OutputDevice = "Ekran";
}

std::string BraceManualPath() {
    return platform::JoinPath(platform::DataFolder(), "manual/KestrumBrace7.html");
}

std::string BraceManualAddress(const std::string& section) {
    return platform::FileAddress(BraceManualPath(), section);
}

std::string BraceSupportAddress() {
    const std::string setting = KESTRUM_BRACE_SUPPORT_PAGE;
    return setting.empty() ? BraceManualAddress("support") : setting;
}

std::string BraceReferenceAddress() {
    const std::string setting = KESTRUM_BRACE_MANUAL_PAGE;
    return setting.empty() ? BraceManualAddress("reference") : setting;
}

void KesBrace_kbrhlp_Click() {
    OpenBraceHelpPage(BraceSupportAddress());
}

void KesBrace_RefManual_Click() {
    OpenBraceHelpPage(BraceReferenceAddress());
}

void KesBrace_DemoSlides_Click() {
    ShowInstructions(0);
}

void KesBrace_Practice_Click() {
    // The help file the start-up set; the manual it names before then.
    const std::string& helpFile = platform::HelpFile();
    OpenBraceHelpPage(
        platform::FileAddress(helpFile.empty() ? BraceManualPath() : helpFile, "practice"));
}

void KesBrace_NewTips_Click() {
    ShowInstructions(1);
}

std::string BraceAboutText() {
    const std::string word = "Version";
    const std::size_t at = StartupText.find(word);
    const std::string head =
        at == std::string::npos ? StartupText : StartupText.substr(0, at + word.size());
    return head + " " + ::VersionText + "\r\n\n" +
           "This computer program is to be used by competent and licensed engineers only. "
           "The user must verify the design and calculations produced by this program. "
           "The indications (OK) and NG shown in the calculation report are for information "
           "only and do not replace the need for user verification of the design." +
           "\n\n";
}

void KesBrace_about_Click() {
    platform::MsgBox(BraceAboutText(), platform::kOKOnly | platform::kExclamation, "Kestrum Brace");
}

void KesBrace_CloseInstructions_Click(int16_t) {
    KesBrace().Instructions.SetVisible(false);
}

void KesBrace_Form_Resize() {
    KesBraceForm& f = KesBrace();
    if (f.WindowState() == platform::kWindowMinimized) return;
    const float insideWidth = f.ScaleWidth(), insideHeight = f.ScaleHeight();
    // 1: the drawing area fills the rest of the window, its scroll bars at
    // its edges.
    platform::PictureBox& area = f.Resim;
    area.SetHeight(std::max(0.0f, insideHeight - area.Top()));
    area.SetWidth(std::max(0.0f, insideWidth - area.Left()));
    f.HSResim.Move(0, area.Height() - f.HSResim.Height(), area.Width() - f.VSResim.Width(),
                   f.HSResim.Height());
    f.VSResim.Move(area.Width() - f.VSResim.Width(), 0, f.VSResim.Width(),
                   area.Height() - f.HSResim.Height());
    // 2: the member panel reaches the bottom.
    platform::Frame& panel = f.Property;
    const float before = panel.Height();
    const float after = std::max(0.0f, insideHeight - panel.Top());
    panel.SetHeight(after);
    // 3: the sketches as wide as the panel, the configuration buttons above.
    for (int16_t k = 0; k <= 2; ++k) {
        platform::PictureBox& sketch = f.geometry(k);
        sketch.SetWidth(panel.Width());
        platform::OptionButton& button = f.ConfigType(k);
        button.Move(panel.Width() / 3 * k, sketch.Top() - button.Height(), panel.Width() / 3,
                    button.Height());
    }
    // 4: the panel's controls keep their places in proportion to its height.
    if (before > 0) {
        const float ratio = after / before;
        auto move = [ratio](platform::Control& c) { c.SetTop(c.Top() * ratio); };
        for (platform::Label* label : f.proptyp.Elements())
            move(*label);
        for (platform::TextBox* box : f.prop.Elements())
            move(*box);
        for (platform::OptionButton* option : f.WebOrient.Elements())
            move(*option);
        for (platform::OptionButton* option : f.BeamFxorTransfer.Elements())
            move(*option);
        // The panel's buttons move with the rows above them, so that a taller
        // panel does not leave them under the options.
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &f.AutoGusset, &f.PropType, &f.BraceOsl, &f.Frame1, &f.GussetWeldedOrBolted,
                 &f.FontCmd, &f.Achilar})
            move(*c);
        for (platform::Frame* frame : {&f.TransferForceFrame, &f.AXialForceFrame}) {
            move(*frame);
            frame->SetHeight(frame->Height() * ratio);
        }
    }
    // 5: the instructions at the right of the drawing area.
    f.Instructions.SetLeft(area.Width() - f.Instructions.Width() - f.VSResim.Width());
}

} // namespace brace
