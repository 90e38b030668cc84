#include "brace/ui/main/user_defaults.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/geometry.h"
#include "brace/model/user_defaults.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/records/user_defaults.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/refresh.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "model/command_guard.h"
#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/prompts/prompts.h"
#include "windows/report.h"
#include "windows/window.h"

#include <array>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>

namespace brace {

namespace user_defaults_detail {

using Part = UserDefaultsRecord::Part;

bool Ticked(int16_t box) {
    return KesBrace().OptionChecks(box).Value() == platform::kChecked;
}

/// The ticked groups of the record taken from the window.
void FillFromWindow(UserDefaultsRecord& d) {
    KesBraceForm& f = KesBrace();
    if (Ticked(0)) {
        d.Color1 = MemberColor;
        d.Color2 = AttachmentColor;
        d.Color3 = BoltColor;
        d.Color4 = DimensionColor;
        d.BackgroundColor = f.Resim.BackColor();
        d.PictureForeColor = f.Resim.ForeColor();
    }
    if (Ticked(2)) {
        d.DrawingFontSize = f.Resim.FontSize();
        d.DrawingFontName = f.Resim.FontName();
        d.DrawingFontColor = f.Resim.ForeColor();
    }
    if (Ticked(3)) {
        platform::PictureBox& page = ::Report().CalcPage;
        d.ReportFontName = page.FontName();
        d.ReportFontSize = page.FontSize();
        d.ReportFontColor = page.ForeColor();
    }
    if (Ticked(1)) {
        if (LastDefinedBolt.Diameter == 0) LastDefinedBolt = CurrentBolt;
        d.Bolt = LastDefinedBolt;
    }
    if (Ticked(4)) {
        // The grade's own strengths from the material table: CurrentFy and
        // CurrentFu hold whatever material was chosen last (after New the
        // members' W grade), which would give the plate grade wrong ones.
        const int16_t at = DefaultPlateMaterialIndex;
        const bool listed = at >= 0 && at < static_cast<int16_t>(MaterialFy.size());
        d.MaterialName = DefaultPlateMaterialName;
        d.MaterialFy = listed ? MaterialFy[static_cast<std::size_t>(at)] : 0.0f;
        d.MaterialFu = listed ? MaterialFu[static_cast<std::size_t>(at)] : 0.0f;
        d.MaterialPosition = at;
    }
}

void SaveDefaults() {
    platform::Close(kDefaultsChannel);
    FillFromWindow(UserDefaults);
    platform::ChannelCloser closer(kDefaultsChannel);
    platform::Channel& out =
        platform::OpenOwnFile(kDefaultsChannel, UserDefaultsFilePath(), platform::OpenMode::Binary);
    Put(out, UserDefaults);
    out.PutInt32(WeldColor);
    out.PutInt32(CalloutColor);
    for (const std::string* name : {&DefaultWMaterial, &DefaultWTMaterial, &DefaultHSSMaterial})
        PutDefaultsText(*name);
    closer.Close();
}

/// What follows the record in the file; each field only when the file holds
/// it whole.
struct DefaultsTrailer {
    std::optional<int32_t> weldColor;
    std::optional<int32_t> calloutColor;
    std::array<std::optional<std::string>, 3> materials;
};

DefaultsTrailer ReadTrailer(platform::Channel& in) {
    DefaultsTrailer t;
    try {
        t.weldColor = in.GetInt32();
        t.calloutColor = in.GetInt32();
        for (std::optional<std::string>& name : t.materials)
            name = GetDefaultsText();
    } catch (const platform::FileError&) {
        // A file cut short keeps what it held whole.
    }
    return t;
}

// A size of 0 or an empty name is no font a surface can take.
// A hand-edited or damaged file may hold any bits in a Single: what the
// bolt groups and parts of the next joint would take from it must be a
// usable number.
bool UsableStrength(float value) {
    return std::isfinite(value) && value > 0;
}

void ApplyFont(platform::PictureBox& target, float size, const std::string& name, int32_t color) {
    if (std::isfinite(size) && size > 0) target.SetFontSize(size);
    if (!name.empty()) target.SetFontName(name);
    target.SetForeColor(color);
}

void UseMaterial(std::string& name, int16_t& index, const char* grade) {
    name = grade;
    index = MaterialIndex(grade);
}

/// The built-in default materials of the units.
void BuiltInMaterials() {
    const bool us = ::Units == "US";
    UseMaterial(DefaultPlateMaterialName, DefaultPlateMaterialIndex, us ? "A36" : "A36M");
    UseMaterial(DefaultWMaterial, DefaultWMaterialIndex, us ? "A992" : "A992M");
    UseMaterial(DefaultWTMaterial, DefaultWTMaterialIndex, us ? "A992" : "A992M");
    UseMaterial(DefaultHSSMaterial, DefaultHSSMaterialIndex, "A500-B-46");
    UseMaterial(DefaultPipeMaterial, DefaultPipeMaterialIndex, us ? "A53-B" : "A53M-B");
}

void ApplyRecalled(const UserDefaultsRecord& d, int whole, const DefaultsTrailer& t) {
    KesBraceForm& f = KesBrace();
    // The colours that follow the record are no ticked group: they come back
    // whenever the file holds them.
    if (t.weldColor) WeldColor = *t.weldColor;
    if (t.calloutColor) CalloutColor = *t.calloutColor;
    std::string* names[] = {&DefaultWMaterial, &DefaultWTMaterial, &DefaultHSSMaterial};
    int16_t* indexes[] = {&DefaultWMaterialIndex, &DefaultWTMaterialIndex,
                          &DefaultHSSMaterialIndex};
    for (int k = 0; k < 3; ++k) {
        if (!t.materials[k] || t.materials[k]->empty()) continue;
        *names[k] = *t.materials[k];
        *indexes[k] = MaterialIndex(*names[k]);
    }
    if (Ticked(0) && whole > Part::Colours) {
        MemberColor = d.Color1;
        AttachmentColor = d.Color2;
        BoltColor = d.Color3;
        DimensionColor = d.Color4;
        f.Resim.SetBackColor(d.BackgroundColor);
        DrawBackColor = d.BackgroundColor;
        f.Resim.SetForeColor(d.PictureForeColor);
    }
    if (Ticked(2) && whole > Part::DrawingFont)
        ApplyFont(f.Resim, d.DrawingFontSize, d.DrawingFontName, d.DrawingFontColor);
    if (Ticked(3) && whole > Part::ReportFont)
        ApplyFont(::Report().CalcPage, d.ReportFontSize, d.ReportFontName, d.ReportFontColor);
    // A bolt cut short would give every bolt group a diameter of 0.
    if (Ticked(1) && whole > Part::BoltPart && UsableDefaultsBolt(d.Bolt)) {
        BoltRecord bolt = d.Bolt;
        if (bolt.SpacingLong == 0) bolt.SpacingLong = StdSpacing;
        ApplyDefaultsBolt(bolt);
    }
    if (Ticked(4) && whole == Part::PartCount) {
        // A plate grade without usable strengths is no stored grade.
        if (!UsableStrength(d.MaterialFy) || !UsableStrength(d.MaterialFu)) {
            BuiltInMaterials();
        } else {
            DefaultPlateMaterialName = d.MaterialName;
            CurrentFy = d.MaterialFy;
            CurrentFu = d.MaterialFu;
            DefaultPlateMaterialIndex = MaterialIndex(d.MaterialName);
        }
    }
}

void RecallDefaults() {
    platform::Close(kDefaultsChannel);
    const std::string path = UserDefaultsFilePath();
    if (!platform::FileExists(path)) return;
    UserDefaultsRecord d = UserDefaults;
    int whole = 0;
    DefaultsTrailer trailer;
    {
        platform::ChannelCloser closer(kDefaultsChannel);
        platform::Channel& in = platform::Open(kDefaultsChannel, path, platform::OpenMode::Input);
        whole = GetPartial(in, d);
        if (whole == Part::PartCount) trailer = ReadTrailer(in);
        closer.Close();
    }
    UserDefaults = d;
    ApplyRecalled(d, whole, trailer);
    RedrawFlag = true;
    RedesignFlag = true;
    RefreshJoint();
}

int16_t& PreferenceFlag(int16_t index) {
    static int16_t none = 0;
    switch (index) {
    case 0:
        return ContinuousClipAngles;
    case 1:
        return BraceForceBothWays;
    case 2:
        return BeamFxIsInput;
    case 3:
        return StiffenedGussetSeismic;
    case 4:
        return CheckGussetBetweenBraces;
    case 5:
        return SeismicDesign;
    default:
        none = 0;
        return none;
    }
}

bool SameClipAngles(std::initializer_list<int> members) {
    const int16_t first = ClipAngles[static_cast<std::size_t>(*members.begin())].AngleIndex;
    for (int m : members)
        if (ClipAngles[static_cast<std::size_t>(m)].AngleIndex != first) return false;
    return true;
}

/// Refreshes until the members' clip angles agree, at most four times.
void EqualiseClipAngles(std::initializer_list<int> members) {
    for (int pass = 0; pass < 4 && !SameClipAngles(members); ++pass)
        KesBrace_Refresh_Click();
}

void EqualiseSide(int beam) {
    const int upper = FirstBraceOfSide(beam);
    const int lower = upper + 1;
    if (IsEmptySlot(beam)) return;
    const bool first = !IsEmptySlot(upper);
    const bool second = !IsEmptySlot(lower);
    if (first && second) {
        EqualiseClipAngles({beam, upper, lower});
    } else if (first) {
        EqualiseClipAngles({beam, upper});
    } else if (second) {
        EqualiseClipAngles({beam, lower});
    }
}

} // namespace user_defaults_detail

using namespace user_defaults_detail;

void KesBrace_OptionsSetup_Click() {
    // In front of the member panel it overlaps, or its checks and its
    // Cancel would lie under the panel.
    KesBrace().OptionsFrame.SetVisible(true);
    KesBrace().OptionsFrame.ZOrder(0);
}

void KesBrace_OptionsComm_Click(int16_t index) {
    KesBraceForm& f = KesBrace();
    switch (index) {
    case 0:
        platform::Close(kDefaultsChannel);
        break;
    case 1:
        SaveDefaults();
        break;
    case 2:
        RecallDefaults();
        break;
    default:
        return;
    }
    f.OptionsFrame.SetVisible(false);
}

void PutDefaultsText(const std::string& text) {
    platform::Ch(kDefaultsChannel).PutText(text);
}

std::string GetDefaultsText() {
    return platform::Ch(kDefaultsChannel).GetText();
}

void KesBrace_UserOptions_Click() {
    KesBraceForm& f = KesBrace();
    f.PreferenceChecks(0).SetEnabled(JointConfiguration == 0 &&
                                     (!IsEmptySlot(1) || !IsEmptySlot(2)));
    for (int16_t box = 0; box <= 5; ++box)
        f.PreferenceChecks(box).SetValue(PreferenceFlag(box) ? platform::kChecked
                                                             : platform::kUnchecked);
    f.Preferences.SetVisible(true);
    f.Preferences.ZOrder(0);
}

namespace {

/// The brace end pulled back for the gusset's hinge is a detail of a braced
/// frame with R > 3: seismic design, R > 3 and a bracing type (the one the
/// Seismic Parameters frame shows, SCBF unless OCBF is chosen) are one state
/// for the design, the report and the frame. Unticked, the design is not
/// seismic.
void TakePullBackSystem(bool ticked) {
    KesBraceForm& f = KesBrace();
    RGreaterThan3 = ticked ? -1 : 0;
    f.RMFOptions(ticked ? 1 : 0).SetValue(true);
    f.SeismicOrNonSeismic(ticked ? 0 : 1).SetValue(true);
    if (ticked && !OCBFSelected && !SCBFSelected && !EBFSelected) {
        const bool ocbf = f.BraceOptions(0).Value() != 0;
        OCBFSelected = ocbf ? -1 : 0;
        SCBFSelected = ocbf ? 0 : -1;
        f.BraceOptions(ocbf ? 0 : 1).SetValue(true);
    }
}

} // namespace

void KesBrace_PreferenceChecks_Click(int16_t index) {
    if (index < 0 || index > 5) return;
    const bool ticked = KesBrace().PreferenceChecks(index).Value() == platform::kChecked;
    if (index == 3) {
        StiffenedGussetSeismic = ticked && ::AiscEdition == "AISC13" ? -1 : 0;
        // Under another edition the tick would change nothing, silently: the
        // person is told why, and the box shows the preference in force.
        if (ticked && !StiffenedGussetSeismic && !InterfaceRun) {
            platform::MsgBox(
                "Stiffened gusset plates for chevron and K-braces are designed to "
                "the AISC 13th Edition only." +
                std::string(1, char(13)) + "Under the " +
                (::AiscEdition == "AISC14" ? std::string("14th Edition") : ::AiscEdition) +
                " this preference is not used.");
            KesBrace().PreferenceChecks(3).SetValue(platform::kUnchecked);
        }
        return;
    }
    PreferenceFlag(index) = ticked ? -1 : 0;
    if (index == 5) TakePullBackSystem(ticked);
}

void KesBrace_CLosePreferences_Click() {
    KesBrace().Preferences.SetVisible(false);
    {
        // The last design is the one drawn: what it cannot find is said
        // once, by it. The designs before it, up to four a side while the
        // angles of a side differ (they never agree when one was not found),
        // would each say it again.
        const QuietDesignMessages quiet;
        KesBrace_Refresh_Click();
        if (ContinuousClipAngles) {
            EqualiseSide(1);
            EqualiseSide(2);
        }
    }
    KesBrace_Refresh_Click();
}

void KesBrace_Command1_Click() {
    platform::MsgBox("Here you can specify the distance parallel to the brace axis\r"
                     "from the end of the brace to the end of the Gusset/Beam weld.\r"
                     "\r"
                     "You can either type in a number (inches) or select from the list\r"
                     "2t, 3t, or 4t, where t is the thickness of the gusset plate.\r"
                     "\r"
                     "\r"
                     "To pull back the brace end from the hard point on the column side\r"
                     "change the Brace to W.P. distance.",
                     platform::kOKOnly);
}

void AttachBraceUserDefaults() {
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.OptionsSetup.onClick = Guarded(KesBrace_OptionsSetup_Click);
        f.OptionsComm.onClick = [](int16_t index) {
            RunGuarded([&] { KesBrace_OptionsComm_Click(index); });
        };
        f.UserOptions.onClick = Guarded(KesBrace_UserOptions_Click);
        f.PreferenceChecks.onClick = [](int16_t index) {
            RunGuarded([&] { KesBrace_PreferenceChecks_Click(index); });
        };
        f.CLosePreferences.onClick = Guarded(KesBrace_CLosePreferences_Click);
        f.Command1.onClick = Guarded(KesBrace_Command1_Click);
    });
}

} // namespace brace
