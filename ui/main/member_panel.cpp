#include "ui/main/member_panel.h"

#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "model/design_driver.h"
#include "model/file_menu.h"
#include "model/member_assignment.h"
#include "model/section_lookup.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "ui/main/calculate.h"
#include "ui/main/main_window_state.h"
#include "ui/main/member_materials.h"
#include "ui/main/outside_calls.h"
#include "ui/main/panel_layout.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"

#include <cctype>
#include <string>
#include <utility>

namespace {

// Set while code puts a list back after a refused choice: the list's click
// handler then does nothing.
bool restoringList = false;

/// Puts `list` on entry `at` without running its click handler.
void SelectSilently(platform::ComboBox& list, int16_t at) {
    restoringList = true;
    list.SetListIndex(at);
    restoringList = false;
}

void SetMaterial(MemberData& m, const char* name, float fy, float fu) {
    m.Material = name;
    m.Fy = fy;
    m.Fu = fu;
}

/// The default grades of the members of a new configuration.
void DefaultMaterials() {
    const bool us = Units == "US";
    for (MemberData* m : {&RBeam, &LBeam, &Girder})
        SetMaterial(*m, us ? "A992" : "A992M", us ? 50.0f : 345.0f, us ? 65.0f : 450.0f);
    for (MemberData* m : {&Column, &TColumn, &BColumn}) {
        if (HssColumn)
            SetMaterial(*m, "A500-B", us ? 46.0f : 315.0f, us ? 58.0f : 400.0f);
        else
            SetMaterial(*m, us ? "A992" : "A992M", us ? 50.0f : 345.0f, us ? 65.0f : 450.0f);
    }
}

/// While a file is read: each member with a section shows its stored grade.
void ShowStoredMaterials(int16_t code) {
    KestrumWinForm& main = KestrumWin();
    const bool beamSplice = code == kBeamSplice;
    const std::pair<const MemberData*, int16_t> lists[] = {
        {&Column, 0}, {&Girder, 0}, {&RBeam, beamSplice ? 1 : 2}, {&LBeam, beamSplice ? 0 : 1}};
    for (const auto& [member, list] : lists) {
        if (!HasSection(*member)) continue;
        const int16_t at = main.MaterialList(list).FindItem(member->Material);
        if (at >= 0) main.MaterialList(list).SetListIndex(at);
    }
}

/// The details buttons after a section choice.
void UpdateDetailsButtons() {
    KestrumWinForm& main = KestrumWin();
    main.selconoptions(0).SetCaption("Right Side Conn. Details");
    ConnectionOptionsForm& options = ConnectionOptions();
    options.Load();
    options.ColumnSpliceDetailsFrame.SetVisible(false);
    main.selconoptions(0).SetEnabled(HasSection(RBeam));
    main.selconoptions(1).SetEnabled(HasSection(LBeam));
    if (ConnectionTypeCode != kColumnSplice) return;
    if (HasSection(TColumn) && HasSection(BColumn)) {
        main.selconoptions(0).SetCaption("Column Splice Details");
        main.selconoptions(0).SetVisible(true);
        main.selconoptions(0).SetEnabled(true);
        options.ColumnSpliceDetailsFrame.SetVisible(true);
    } else {
        main.selconoptions(0).SetEnabled(false);
    }
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

} // namespace

void KestrumWin_ConnectionType_Click() {
    if (restoringList) return;
    KestrumWinForm& main = KestrumWin();
    const int16_t chosen = main.ConnectionType.ListIndex();
    if (chosen < 0) return;
    const bool another = chosen != ConnectionTypeCode + 1;
    // A changed connection is asked about before anything of it is lost.
    if (another && !AskToSaveChanges("Save File ?")) {
        SelectSilently(main.ConnectionType, static_cast<int16_t>(ConnectionTypeCode + 1));
        return;
    }
    // Not FEMA-350 until the configuration says so.
    FemaMode = 0;
    // The HSS list, wider for HSS names.
    platform::ComboBox& hssList = main.ShapeTable(3);
    if (chosen == 0)
        hssList.Move(930, hssList.Top(), 2010, hssList.Height());
    else if (HssListWidth > 0)
        hssList.Move(HssListLeft, hssList.Top(), HssListWidth, hssList.Height());
    // Another configuration starts from a new connection: the members
    // lose their sections ("None"), not take the last section chosen.
    if (another) {
        SelectedShape = ShapeData{};
        SelectedShape.Name = "None";
        for (const char* member : {"Column", "TColumn", "BColumn", "Girder", "RBeam", "LBeam"})
            AssignShapeData(member);
        KestrumWin_NewFile_Click();
    }
    // The configuration chosen.
    const int16_t code = static_cast<int16_t>(chosen - 1);
    ConnectionTypeCode = code;
    ResetBeamSkewInclined();
    // The HSS list in front for an HSS column.
    if (code == kBeamToHssColumn) {
        hssList.ZOrder(0);
        if (!FileJustRead) hssList.SetListIndex(0);
        HssColumn = -1;
        main.RotateHSS.SetVisible(true);
    } else {
        main.ShapeTable(0).ZOrder(0);
        main.RotateHSS.SetVisible(false);
    }
    // Clear the panel.
    ClearPanel(false);
    // Row 11 back to its row.
    if (code != kColumnSplice) {
        platform::Label& c11 = main.ComponentLabel(11);
        c11.SetTop(2 * main.ComponentLabel(10).Top() - main.ComponentLabel(9).Top());
        main.MemProp(11).SetTop(c11.Top());
    }
    if (code != kBeamSplice) {
        main.MemProp(11).SetVisible(true);
        main.ComponentLabel(11).SetVisible(true);
    }
    // Flags and members; layout.
    SetConfigurationFlags(code);
    LayOutPanel(code, false);
    // Materials.
    if (FileJustRead) {
        ShowStoredMaterials(code);
    } else {
        // The boxes show the grades the design takes: an HSS column's
        // box would otherwise stay empty over its A500-B.
        DefaultMaterials();
        ShowMemberMaterials();
    }
}

namespace {
int sectionsChosenBeforeTheDesign = 0;
} // namespace

SectionsChosenBeforeTheDesign::SectionsChosenBeforeTheDesign() {
    ++sectionsChosenBeforeTheDesign;
}
SectionsChosenBeforeTheDesign::~SectionsChosenBeforeTheDesign() {
    --sectionsChosenBeforeTheDesign;
}

void KestrumWin_ShapeTable_Click(int16_t index) {
    if (restoringList || index < 0 || index > 3) return;
    KestrumWinForm& main = KestrumWin();
    const int16_t entry = main.ShapeTable(index).ListIndex();
    if (entry < 0) return;
    // Member and sides.
    const ListMember member = MemberOfList(index, ConnectionTypeCode);
    CurrentMemberName = member.word;
    RightSideActive = member.right ? -1 : 0;
    LeftSideActive = member.left ? -1 : 0;
    // The row chosen; an HSS has no T, gage, g2, Sx or Zx of its own, so
    // none may stay from the I-shape chosen before.
    SelectedShape = ShapeData{};
    if (index == 3) {
        if (entry <= nHSS) {
            SelectedShape = HSSShapeAsSection(HSSShapes[static_cast<std::size_t>(entry)]);
            if (entry == 0) SelectedShape.Name = "None";
        }
    } else if (entry <= nIShapes) {
        SelectedShape = IShapes[static_cast<std::size_t>(entry)];
        if (entry == 0) SelectedShape.Name = "None";
    }
    // The section's data.
    AssignShapeData(CurrentMemberName);
    UpdateDetailsButtons();
    // A chosen entry designs at once.
    if (entry != 0) {
        design();
        if (sectionsChosenBeforeTheDesign == 0) design();
    }
}

void KestrumWin_ShapeTable_KeyPress(int16_t index, int16_t& keyAscii) {
    if (index < 0 || index > 3) return;
    const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(keyAscii & 0xFF)));
    if ((typed >= '0' && typed <= '9') || typed == 'X')
        ShapeSearchText += typed;
    else
        ShapeSearchText = std::string(1, typed);
    platform::ComboBox& list = KestrumWin().ShapeTable(index);
    for (int16_t i = 0; i < list.ListCount(); ++i) {
        if (list.List(i).rfind(ShapeSearchText, 0) == 0) {
            list.SetListIndex(i);
            break;
        }
    }
    if (keyAscii == 13) ShapeSearchText.clear();
    keyAscii = 0;
}

void KestrumWin_RotateHSS_Click() {
    std::swap(Column.d, Column.BF);
    KestrumWin_DesignConnection_Click();
}

void KestrumWin_columnshear_Click(int16_t index) {
    if (index == 0) ColSplice.WebShearIsVs = -1;
    if (index == 1) ColSplice.WebShearIsVs = 0;
}

void KestrumWin_UseSeismicForColSplice_Click(int16_t index) {
    KestrumWinForm& main = KestrumWin();
    platform::CheckBox& seismic = main.UseSeismicForColSplice(0);
    platform::CheckBox& smf = main.UseSeismicForColSplice(1);
    if (index == 0) {
        const bool on = seismic.Value() == platform::kChecked;
        ColSplice.UseSeismic = on ? -1 : 0;
        smf.SetVisible(on);
        main.SeismicColumnLoadsForSeismic.SetVisible(on);
        if (!on) {
            ColSplice.SMFraming = 0;
            smf.SetValue(platform::kUnchecked);
            HideRow(11);
        }
        return;
    }
    if (index != 1) return;
    if (smf.Value() == platform::kChecked && ColSplice.UseSeismic) {
        if (ColSplice.SpliceType != "Butt Plate") {
            ColSplice.SMFraming = -1;
            ShowSpliceRequiredShearRow();
        } else {
            smf.SetValue(platform::kUnchecked);
            platform::MsgBox("SMF option is not available for Butt Plated splice at this time.",
                             platform::kOKOnly, "KestrumWin");
        }
        return;
    }
    ColSplice.SMFraming = 0;
    smf.SetValue(platform::kUnchecked);
    HideRow(11);
}

void KestrumWin_Command1_Click() {
    platform::MsgBox(
        Lines({"Cmin = Minimum compressive column force at the splice.", "",
               "Cmin should not be greater than 75% of column compressive",
               "force due to DEAD LOAD only.", "",
               "Cmin is used to calculate the frictional resistance to shear at the",
               "bearing surface.  Coefficient of friction is assumed to be 0.33.", "",
               "Cmin is also used to calculate the tensile force on the \"tension side\"",
               "for combined axial compression and moment.", "",
               "If T is greater than zero, Vs will be used regardless of",
               "what you select or what Cmin value is.", "",
               "When using Seismic Provisions and Framing System is SMF,",
               "V-Req entered below is used."}),
        platform::kOKOnly, "KestrumWin");
}

void KestrumWin_SeismicColumnLoadsForSeismic_Click() {
    platform::MsgBox(
        Lines({"For seismic design, splice forces and moments must be defined as specified in", "",
               "1.  Seismic Provisions for Structural Steel Buildings, April 15, 1997, AISC",
               "2.  Seismic Provisions for Structural Steel Buildings (1997) Supplement No.2, "
               "November 10, 2000, AISC",
               "",
               "If you switch back and forth between \"Using\" and \"Not Using\" seismic "
               "provisions, you need to redefine the loading each time."}),
        platform::kOKOnly, "KestrumWin");
}
