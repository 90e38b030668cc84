#include "ui/main/calculate.h"

#include "ui/main/side_details.h"

#include "design/seismic/fema_setup.h"
#include "design/seismic/seismic_globals.h"
#include "graphics/view_setup.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "model/design_driver.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/dialogs/connection_options.h"
#include "ui/main/outside_calls.h"
#include "ui/main/panel_layout.h"
#include "ui/main/panel_loads.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"
#include "windows/seismic_design_2005.h"

#include <array>
#include <optional>
#include <string>

namespace {

/// The panel read into the records, and the sides a file or batch flagged
/// for design marked active.
void ReadPanelAndSides() {
    int16_t index = 0;
    KestrumWin_MemProp_LostFocus(index);
    if (LeftSideToDesign) LeftSideActive = -1;
    if (RightSideToDesign) RightSideActive = -1;
}

void SelectFirstEqual(platform::ComboBox& list, const std::string& text) {
    const int16_t at = list.FindItem(text);
    if (at >= 0) list.SetListIndex(at);
}

/// The FEMA-350 frame from one side's record, beam and bolt groups.
void FillFemaFrame(bool right, bool show) {
    KestrumWinForm& main = KestrumWin();
    const FemaData& side = right ? RFema : LFema;
    const BoltData& web = right ? RFemaWebBolts : LFemaWebBolts;
    const BoltData& flange = right ? RFemaFlangeBolts : LFemaFlangeBolts;
    const bool us = Units == "US";
    // The framing the design will take, before the type's options move it.
    const std::string framing = FemaFramingTaken();
    // The type (its click handler sets the options of the type).
    if (side.TypeIndex >= 0 && side.TypeIndex < main.FemaConTypeList(0).ListCount())
        main.FemaConTypeList(0).SetListIndex(side.TypeIndex);
    // Span, height and gravity loads in the units they are typed in.
    const std::array<float, 5> typed =
        us ? std::array<float, 5>{side.L / 12, side.H / 12, side.Wg * 12, side.Pg, side.Lp / 12}
           : std::array<float, 5>{side.L / 1000, side.H / 1000, side.Wg, side.Pg / 1000,
                                  side.Lp / 1000};
    for (int16_t i = 0; i < 5; ++i)
        main.FemaParameterValues(i).SetText(BoxText(typed[static_cast<std::size_t>(i)]));
    // Plate grade and electrode defaults, for either side alike, so that
    // the frame never shows the lists of the side opened before.
    // A side without a grade of its own takes the connector and plate
    // material chosen in the seismic dialog, when the frame offers it.
    if (Fema.PlateMaterial.empty()) {
        const std::string chosen = SeismicDesign2005().ConnectorMaterial.Text();
        const bool offered = !chosen.empty() && main.FemaMaterial.FindItem(chosen) >= 0;
        Fema.PlateMaterial = offered ? chosen : us ? "A36" : "A36M";
    }
    SelectFirstEqual(main.FemaMaterial, Fema.PlateMaterial);
    if (ElectrodeName.empty()) ElectrodeName = "E70XX";
    SelectFirstEqual(main.FemaWelds, ElectrodeName);
    // The bolt groups' designations.
    CurrentBolt = web;
    main.FemaParameterValues(5).SetText(SetBoltName());
    CurrentBolt = flange;
    main.FemaParameterValues(6).SetText(SetBoltName());
    CurrentBolt = web.Diameter > 0 && !(flange.Diameter > 0) ? web : flange;
    // Shf.
    main.FemaParameterValues(7).SetText(BoxText(side.Shf));
    // The type that allows no special moment frame.
    if (side.TypeCode == "WUF-B") {
        main.FemaFraming(1).SetEnabled(false);
        main.FemaFraming(0).SetValue(true);
    } else {
        main.FemaFraming(1).SetEnabled(true);
    }
    FillFemaBeamBoxes(right);
    // Framing, and whether Sh is Shf.
    main.FemaFraming(framing == "SMF" ? 1 : 0).SetValue(true);
    if (Fema.Shf == Fema.Sh) main.Sh_Shf.SetValue(platform::kChecked);
    // The frame in front.
    main.FEMAframe.ZOrder(0);
    main.FEMAframe.SetVisible(show);
}

/// The details handler: the side made ready, then the dialog it needs shown.
/// Outside seismic mode the seismic question stays until it is answered.
void Details(int16_t& index, bool fromCalculate) {
    if (!SeismicMode && !SeismicChoiceClosed)
        KestrumWin().SeismicOrNonSeismicSelection.SetVisible(true);
    switch (KestrumWin_PrepareSideDetails(index, fromCalculate)) {
    case SideDetailsDialog::SeismicDesign:
        // A new seismic design; a file just read keeps what the dialog shows of it.
        if (FileJustRead != -1) RestoreSeismicStartRecords();
        SeismicDesign2005().Show(platform::kModal);
        break;
    case SideDetailsDialog::ConnectionOptions:
        ConnectionOptions().Show(platform::kModal);
        break;
    case SideDetailsDialog::None:
        break;
    }
}

/// One FEMA-350 side: its record and bolts into the working copies, the
/// frame loaded from them, and the frame's "Close", which designs it.
void DesignFemaSide(bool right) {
    KestrumWinForm& main = KestrumWin();
    if (right) {
        RightSideActive = -1;
        Fema = RFema;
        FemaWebBolts = RFemaWebBolts;
        FemaFlangeBolts = RFemaFlangeBolts;
    } else {
        LeftSideActive = -1;
        Fema = LFema;
        FemaWebBolts = LFemaWebBolts;
        FemaFlangeBolts = LFemaFlangeBolts;
    }
    int16_t index = right ? 2 : 3;
    Details(index, true);
    main.CloseFemaFrame(0).RaiseClick();
}

/// Whether the beam of `side` (0 right, 1 left) has had a carrier chosen.
bool HasCarrier(int16_t side) {
    const std::string& shear = side == 0 ? RShearType : LShearType;
    const std::string& moment = side == 0 ? RMomentType : LMomentType;
    return !shear.empty() || !(moment.empty() || moment == "None");
}

/// A beam that has had no carrier chosen yet (a new joint, its details
/// never opened) gets what the connection options open with, clip angles
/// and for a moment flange plates, stored as the dialog's OK stores them:
/// Calculate designs the connection the dialog shows rather than nothing.
/// The halves of a beam splice share one set of options, which the right
/// side's store for both. Seismic and FEMA-350 sides are set up by their own
/// dialogs, and a batch names its carriers.
void ChooseShownCarriers() {
    if (BatchMode || XmlInput || SeismicMode || FemaMode) return;
    const bool splice = ConnectionTypeCode == kBeamSplice;
    if (!IsBeamToColumnCode(ConnectionTypeCode) && ConnectionTypeCode != kBeamToGirder && !splice)
        return;
    // Without a bolt to propose, the pages have no connection to offer yet:
    // the details must name one.
    if (!(CurrentBolt.Diameter > 0) && !(DefaultBolt.Diameter > 0)) return;
    if (splice && (!HasSection(RBeam) || !HasSection(LBeam) || HasCarrier(0) || HasCarrier(1)))
        return;
    for (int16_t side = 0; side < (splice ? 1 : 2); ++side) {
        if (!HasSection(side == 0 ? RBeam : LBeam) || HasCarrier(side)) continue;
        int16_t index = side;
        if (KestrumWin_PrepareSideDetails(index, true) != SideDetailsDialog::ConnectionOptions)
            continue;
        ConnectionOptions_Form_Activate();
        ConnectionOptions_StoreShownChoices();
    }
    // The halves were given one fastening that nobody chose.
    if (splice) SpliceFasteningProposed = -1;
}

} // namespace

void FillFemaBeamBoxes(bool right) {
    KestrumWinForm& main = KestrumWin();
    const MemberData& beam = right ? RBeam : LBeam;
    const float tobToFirstBolt = right ? RTobToFirstBolt : LTobToFirstBolt;
    const std::array<float, 5> beamValues{beam.EndOffset, beam.Lh, beam.ef, tobToFirstBolt,
                                          beam.Gage};
    const std::array<std::string, 5> defaults{YarimInch, StdEdgeDistanceText, TwoInch,
                                              StdSpacingText, FiveAndHalfInch};
    for (int16_t i = 0; i < 5; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        std::string text = BoxText(beamValues[k]);
        if (text.empty() || text == "0") text = defaults[k];
        main.BeamData(i).SetText(text);
    }
}

bool RefusedLoads(const std::string& lead) {
    const std::optional<std::string> refused = UnreadableLoadBox();
    if (!refused) return false;
    // The design of before is not this joint's: it is no longer offered as
    // if it were, on the screen or through the Check mode.
    ConnectionDesigned = 0;
    KestrumWin().resim.Cls();
    platform::MsgBox(lead + *refused, platform::kOKOnly + platform::kExclamation, "KestrumWin");
    return true;
}

void KestrumWin_DesignConnection_Click() {
    if (RefusedLoads()) return;
    const platform::HourglassPointer busy;
    const bool firstDesign = ConnectionDesigned == 0;
    ChooseShownCarriers();
    ReadPanelAndSides();
    ConnectionDesigned = -1;
    design();
    // The design may have rewritten boxes and records.
    ReadPanelAndSides();
    if (!FemaMode) {
        design();
    } else {
        if (HasSection(RBeam)) DesignFemaSide(true);
        if (HasSection(LBeam)) DesignFemaSide(false);
    }
    // A joint Calculate designed is designed as much as one a dialog's OK
    // designed: Check mode may take it up.
    if (DesignMode == "Design") ConnectionDesigned = -1;
    FitFirstColumnSpliceDesign(firstDesign);
}

void KestrumWin_selconoptions_Click(int16_t& index) {
    Details(index, false);
}

SideDetailsDialog KestrumWin_PrepareSideDetails(int16_t& index, bool fromCalculate) {
    KestrumWinForm& main = KestrumWin();
    // Outside seismic mode the seismic options go.
    if (!SeismicMode) main.selconoptions(2).SetVisible(false);
    // A seismic moment connection opens the seismic dialog instead; from
    // Calculate the seismic dialog never replaces the design of a side.
    if (index == 2 && SeismicMode && RGreaterThan3 && !fromCalculate)
        return SideDetailsDialog::SeismicDesign;
    // Buttons 2 and 3 open the sides of 0 and 1, without showing the frame.
    const bool showFrame = index == 0 || index == 1;
    if (index == 2) index = 0;
    if (index == 3) index = 1;
    // No skew or incline; the panel read as if its box were left.
    ResetBeamSkewInclined();
    ConnectionOptionsPending = -1;
    int16_t panelIndex = 0;
    KestrumWin_MemProp_LostFocus(panelIndex);
    // The side.
    ConnectionOptionsForm& options = ConnectionOptions();
    options.Load();
    if (index == 1) {
        RightSideActive = 0;
        LeftSideActive = -1;
        options.SetCaption("Connection Options for Left Side");
    } else if (ConnectionTypeCode == kColumnSplice) {
        RightSideActive = LeftSideActive = 0;
        AttachmentsForm& attachments = Attachments();
        attachments.Load();
        for (platform::TextBox* box : attachments.ColumnSpliceProps.Elements())
            box->SetText("");
    } else {
        RightSideActive = -1;
        LeftSideActive = 0;
        options.SetCaption("Connection Options for Right Side");
    }
    // Beam details only where a beam meets a column.
    options.MemberAndAttachmentDetails(1).SetEnabled(IsBeamToColumnCode(ConnectionTypeCode));
    // Any configuration but FEMA-350 gets the connection options; from
    // Calculate the FEMA-350 frame is only loaded.
    if (ConnectionTypeCode != kFema350) {
        main.FEMAframe.SetVisible(false);
        return SideDetailsDialog::ConnectionOptions;
    }
    FillFemaFrame(RightSideActive != 0, showFrame);
    return SideDetailsDialog::None;
}
