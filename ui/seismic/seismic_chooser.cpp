#include "ui/seismic/seismic_chooser.h"

#include "design/seismic/seismic_globals.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/command_guard.h"
#include "model/connection_reader.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "ui/seismic/fema_frame.h"
#include "windows/kestrum_win.h"
#include "windows/seismic_design_2005.h"
#include "windows/window.h"

#include <string>
#include <utility>

namespace {

bool ChooserHasSection(const MemberData& m) {
    return !m.Name.empty() && m.Name != "None";
}

/// Selects an option as a click would, running its handler also when it is
/// selected already.
void SelectSeismicOption(platform::OptionButton& option) {
    if (option.Value())
        option.RaiseClick();
    else
        option.SetValue(true);
}

/// The configuration list at item 1, its handler run even when it is there.
void BeamToColumnFlangeListed() {
    platform::ComboBox& list = KestrumWin().ConnectionType;
    if (list.ListCount() < 2) return;
    if (list.ListIndex() == 1)
        list.RaiseClick();
    else
        list.SetListIndex(1);
}

/// The dialog's frames that the seismic path fills, open for input.
void OpenSeismicDialogFrames() {
    SeismicDesign2005Form& d = SeismicDesign2005();
    for (platform::Frame* frame : {&d.SeismicDesignFrame, &d.RFrame, &d.FramingFrame,
                                   &d.LengthofBeams, &d.GravityLoadFrame}) {
        frame->SetVisible(true);
        frame->SetEnabled(true);
    }
    d.SeismicSelectionsDone.SetEnabled(true);
}

void ChooseSeismic() {
    KestrumWinForm& main = KestrumWin();
    // Step 1: the procedures are for US sections; metric sections are their
    // equivalents, so this is a notice and the choice stands.
    if (Units == "Metric") {
        platform::MsgBox("Prequalified Seismic Design Procedures have been developed\r"
                         "for U.S. Steel Sections in Imperial and equivalent metric unit "
                         "Sections.");
    }
    // Step 2: the choice is final until the frame is shown afresh.
    main.SeismicNonSeismic(1).SetEnabled(false);
    // Step 3.
    main.SelectSectionsLabel.SetCaption(
        "Select Column and Beam sections and Materials now. Then Click Close");
    main.SelectSectionsLabel.SetVisible(true);
    // Step 4: the seismic designs compute the beam loads.
    SeismicMode = -1;
    KeepSeismicStartRecords();
    main.DesignConnection.SetVisible(false);
    // Step 5.
    OpenSeismicDialogFrames();
    // Step 6.
    BeamToColumnFlangeListed();
    // Step 7: one "Seismic Design" button, enabled by CONTINUE.
    main.selconoptions(0).SetVisible(false);
    main.selconoptions(1).SetVisible(false);
    main.selconoptions(2).SetVisible(true);
    main.selconoptions(2).SetEnabled(false);
    // Step 8: the beam loads are not typed.
    main.MemProp(2).SetText("");
    for (int16_t box : {5, 6, 7, 10, 11, 12}) {
        main.MemProp(box).SetText("N/A");
        main.MemProp(box).SetEnabled(false);
    }
    main.MemProp(2).SetEnabled(true);
    main.MemProp(13).SetEnabled(true);
}

void ChooseNonSeismic() {
    KestrumWinForm& main = KestrumWin();
    main.SeismicNonSeismic(0).SetEnabled(false);
    main.SelectSectionsLabel.SetCaption("Click Close and select Joint Configuration, member "
                                        "sections, materials, Forces and Moments as Applicable");
    for (int16_t box : {2, 5, 6, 7, 10, 11, 12})
        main.MemProp(box).SetText("");
    for (int16_t box : {2, 13, 5, 6, 7, 10, 11, 12})
        main.MemProp(box).SetEnabled(true);
    main.SelectSectionsLabel.SetVisible(true);
    main.DesignConnection.SetVisible(true);
    SeismicMode = 0;
    // A file's joint read in chooses its own configuration after its mode:
    // the flange joint chosen first would start a new joint over another.
    if (!ReplayingFileChoices()) BeamToColumnFlangeListed();
    main.selconoptions(0).SetVisible(true);
    main.selconoptions(1).SetVisible(true);
    main.selconoptions(2).SetVisible(false);
}

/// A stored value as its box shows it.
void ShowStored(platform::TextBox& box, float held, float factor) {
    if (factor != 0) box.SetText(DefaultNumberText(held / factor));
}

/// The seismic dialog brought back to the choices a connection file holds.
void RestoreSeismicDialog() {
    SeismicDesign2005Form& d = SeismicDesign2005();
    // Design alternative, first match only.
    if (Seismic341)
        SelectSeismicOption(d.SeismicDesignOptions(0));
    else if (Seismic358)
        SelectSeismicOption(d.SeismicDesignOptions(1));
    else if (FemaMode)
        SelectSeismicOption(d.SeismicDesignOptions(2));
    // The AISC 358 connection.
    if (PQ358RBS)
        SelectSeismicOption(d.PQ_OPTIONS(0));
    else if (PQ358FourES)
        SelectSeismicOption(d.PQ_OPTIONS(1));
    else if (PQ358FourE)
        SelectSeismicOption(d.PQ_OPTIONS(2));
    else if (PQ358EightES)
        SelectSeismicOption(d.PQ_OPTIONS(3));
    // Framing.
    if (FramingSMF)
        SelectSeismicOption(d.SeismicFramingTypes(0));
    else if (FramingIMF)
        SelectSeismicOption(d.SeismicFramingTypes(1));
    else if (FramingOMF)
        SelectSeismicOption(d.SeismicFramingTypes(2));
    // R.
    SelectSeismicOption(d.RMF(RGreaterThan3 ? 1 : 0));
    // The factors of the units.
    const bool us = Units == "US";
    SpanInputFactor = us ? 12.0f : 1000.0f;
    LoadInputFactor = us ? 1.0f : 1000.0f;
    // Spans and loads; a zero leaves its box as it is.
    if (RClearSpan > 0) ShowStored(d.BeamLength(0), RClearSpan, SpanInputFactor);
    if (LClearSpan > 0) ShowStored(d.BeamLength(1), LClearSpan, SpanInputFactor);
    if (LGravityLoad > 0) {
        ShowStored(d.GravityLoads(0), LGravityLoad, LoadInputFactor);
        ShowStored(d.GravityLoads(1), LGravityLoadDistance, SpanInputFactor);
    }
    if (RGravityLoad > 0) {
        ShowStored(d.GravityLoads(2), RGravityLoad, LoadInputFactor);
        ShowStored(d.GravityLoads(3), RGravityLoadDistance, SpanInputFactor);
    }
    // The bolt box of the connection.
    if (PQ358RBS)
        d.SeismicBoltSelection(1).SetText(WebPlate.BoltText);
    else if (PQ358FourES || PQ358FourE || PQ358EightES)
        d.SeismicBoltSelection(0).SetText(EndPlate.BoltText);
}

/// A new seismic joint's dialog offers no connector grade, as at start-up:
/// the grade the joint before took is no choice made for this one. A
/// FEMA-350 frame takes the dialog's grade for its plates, so a FEMA-350
/// joint after an AISC 358 joint in A572-50 took A572-50 where a fresh one
/// takes A36, and an end plate after a FEMA-350 joint took the frame's A36
/// where a fresh one is offered A572-50. The box's click handler stays out:
/// nothing is chosen, so nothing is handed on.
void OfferNoConnectorGrade() {
    SeismicDesign2005Form* d = windows::detail::WindowSlot<SeismicDesign2005Form>::made;
    if (d == nullptr || !d->Loaded()) return;
    platform::ComboBox& grades = d->ConnectorMaterial;
    auto click = std::move(grades.onClick);
    grades.onClick = nullptr;
    grades.SetListIndex(-1);
    grades.onClick = std::move(click);
}

} // namespace

void KestrumWin_SeismicNonSeismic_Click(int16_t index) {
    if (index == 0)
        ChooseSeismic();
    else if (index == 1)
        ChooseNonSeismic();
    else
        return;
    if (FileJustRead == -1)
        RestoreSeismicDialog();
    else if (index == 0)
        OfferNoConnectorGrade();
}

void KestrumWin_CloseSeismicNonSeismicSelection_Click() {
    KestrumWinForm& main = KestrumWin();
    SeismicChoiceClosed = -1;
    if (!SeismicMode) {
        main.SeismicOrNonSeismicSelection.SetVisible(false);
        return;
    }
    ConnectionTypeCode = kBeamToColumnFlange;
    SeismicDesign2005Form& d = SeismicDesign2005();
    const bool right = ChooserHasSection(RBeam);
    const bool left = ChooserHasSection(LBeam);
    d.BeamLength(0).SetEnabled(right);
    d.GravityLoads(2).SetEnabled(right);
    d.GravityLoads(3).SetEnabled(right);
    d.BeamLength(1).SetEnabled(left);
    d.GravityLoads(0).SetEnabled(left);
    d.GravityLoads(1).SetEnabled(left);
    if (ChooserHasSection(Column) && (right || left)) {
        main.SeismicOrNonSeismicSelection.SetVisible(false);
        if (FileJustRead != -1) RestoreSeismicStartRecords();
        d.Show(platform::kModal);
    } else {
        platform::MsgBox("You have to select Column and Beam Sections.");
    }
}

void AttachKestrumWinSeismic() {
    windows::AttachCodeBehind<KestrumWinForm>([](KestrumWinForm& f) {
        f.SeismicNonSeismic.onClick = [](int16_t index) {
            RunGuarded([index] { KestrumWin_SeismicNonSeismic_Click(index); });
        };
        f.CloseSeismicNonSeismicSelection.onClick =
            Guarded(KestrumWin_CloseSeismicNonSeismicSelection_Click);
    });
    AttachFemaFrame();
}
