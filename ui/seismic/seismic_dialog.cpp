#include "ui/seismic/seismic_dialog.h"

#include "design/moment/flange_forces.h"
#include "design/seismic/beam_web_weld.h"
#include "design/seismic/rbs.h"
#include "design/seismic/seismic_end_plate.h"
#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "graphics/graphics_globals.h"
#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/box_refusals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/command_guard.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/bolt_boxes.h"
#include "ui/dialogs/connection_options.h"
#include "ui/dialogs/seismic_binder_hooks.h"
#include "ui/main/calculate.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"
#include "windows/more_attachments.h"
#include "windows/seismic_design_2005.h"
#include "windows/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

bool DialogHasSection(const MemberData& m) {
    return !m.Name.empty() && m.Name != "None";
}

bool AnyEndPlate() {
    return PQ358FourES || PQ358FourE || PQ358EightES;
}

void SelectDialogOption(platform::OptionButton& option) {
    if (option.Value())
        option.RaiseClick();
    else
        option.SetValue(true);
}

void SetInputFactors() {
    const bool us = Units == "US";
    SpanInputFactor = us ? 12.0f : 1000.0f;
    LoadInputFactor = us ? 1.0f : 1000.0f;
}

void ShowAndEnable(platform::Control& c, bool on) {
    c.SetVisible(on);
    c.SetEnabled(on);
}

/// Fy and Fu of the grade at the connector list's index; false, leaving
/// both, for an index the strength tables do not hold.
bool ConnectorStrengths(float& Fy, float& Fu) {
    const int16_t at = SeismicDesign2005().ConnectorMaterial.ListIndex();
    if (at < 0 || at >= kMaterialSlots) return false;
    Fy = MaterialFy[static_cast<std::size_t>(at)];
    Fu = MaterialFu[static_cast<std::size_t>(at)];
    return true;
}

/// A number typed into a box as the design takes it: only a positive finite
/// value counts; anything else reads as 0 and so fails its check.
float TypedPositive(const platform::TextBox& box) {
    const float v = TextToSingle(box.Text());
    return std::isfinite(v) && v > 0 ? v : 0;
}

/// TypedPositive(box) in the program's units; 0 when the conversion leaves
/// the float range (a span of 3E+38 ft is no number in inches).
float TypedPositiveIn(const platform::TextBox& box, float factor) {
    const float v = TypedPositive(box) * factor;
    return std::isfinite(v) && v > 0 ? v : 0;
}

/// A bolt box that still asks for its bolt.
bool NoBoltChosen(const platform::TextBox& box) {
    return box.Text().empty() || box.Text() == kSeismicBoltPrompt;
}

/// Shows a check's message; always false, for `return Refuse(...)`.
bool Refuse(const std::string& message) {
    platform::MsgBox(message, platform::kOKOnly);
    return false;
}

/// The bolt selection's limit-state options preset from a side's suffix.
void PresetLimitState(const std::string& suffix) {
    BoltSelectionForm& b = BoltSelection();
    if (suffix == " (Serviceability  Limit-State)") {
        b.ServiceabilityOrStrength(0).SetValue(true);
        SlipLimitState = "Serviceability";
    } else if (suffix == " (Strength  Limit-State)") {
        b.ServiceabilityOrStrength(1).SetValue(true);
        SlipLimitState = "Strength";
    } else {
        b.ServiceabilityOrStrength(0).SetValue(false);
        b.ServiceabilityOrStrength(1).SetValue(false);
    }
}

/// The bolts each box shows as chosen in the bolt selection, with the text
/// the box showed for them: File > New puts CurrentBolt back to the default
/// and the dialog keeps its boxes, so CONTINUE takes a box's bolts from here.
struct ShownBolt {
    std::string text;
    BoltData bolt;
};
std::array<ShownBolt, 2> ShownBolts;

void ResetShownBolts() {
    ShownBolts = {};
}

const bool kShownBoltsReset = platform::RegisterGlobalsReset(&ResetShownBolts);

/// The bolts box `index` shows: those chosen for it while it still shows
/// their text, else CurrentBolt (a box that a file or a design filled).
BoltData BoltShown(SeismicDesign2005Form& d, int16_t index) {
    const ShownBolt& shown = ShownBolts[static_cast<std::size_t>(index)];
    const bool chosen = !shown.text.empty() && d.SeismicBoltSelection(index).Text() == shown.text;
    return chosen ? shown.bolt : CurrentBolt;
}

/// The designation a bolt box shows for CurrentBolt.
std::string SeismicBoltText() {
    return BoltBoxText() + BoltClassText();
}

void DefaultVerticalSpacing() {
    if (CurrentBolt.SpacingLong == 0)
        CurrentBolt.SpacingLong = std::max(3 * BirInchN, 8.0f / 3.0f * CurrentBolt.Diameter);
}

/// The beam web (single plate) bolts of box 1, through the single plate page.
void BeamWebBolts(SeismicDesign2005Form& d) {
    ShearPlateBolts = CurrentBolt;
    LShearPlateBolts = CurrentBolt;
    RShearPlateBolts = CurrentBolt;
    BoltComponent = "Web Plate";
    ShearCode = 3;
    if (FramingIMF && PQ358RBS) {
        CurrentBolt.ConnectionType = "SC";
        SlipLimitState = "Strength";
    }
    const bool right = RightSideActive != 0;
    if (right || LeftSideActive) {
        (right ? RShearPlateBolts : LShearPlateBolts).ConnectionType = CurrentBolt.ConnectionType;
        const bool sc = CurrentBolt.ConnectionType == "SC";
        if (sc) PresetLimitState(right ? RWebPlateBoltLimitState : LWebPlateBoltLimitState);
        if (right || sc) {
            ConnectionOptions().SetVisible(false);
            ConnectionOptions_MemberAndAttachmentDetails_Click(3);
            Attachments_WebPlateProp_Click(SinglePlateField::Bolts);
            Attachments().WebPlateFrame.SetVisible(false);
        }
    }
    d.SeismicBoltSelection(1).SetText(SeismicBoltText());
    DefaultVerticalSpacing();
    platform::ControlArray<platform::TextBox>& b = Attachments().WebPlateProp;
    b(SinglePlateField::BoltLines).SetText(DefaultNumberText(WebPlate.BoltLines));
    b(SinglePlateField::BoltRows).SetText(DefaultNumberText(WebPlate.BoltRows));
    b(SinglePlateField::HorizontalBoltSpacing).SetText(DefaultNumberText(CurrentBolt.SpacingTrans));
    b(SinglePlateField::BoltToVerticalEdge).SetText(DefaultNumberText(CurrentBolt.EdgeTrans));
    b(SinglePlateField::VerticalBoltSpacing).SetText(DefaultNumberText(CurrentBolt.SpacingLong));
    b(SinglePlateField::BoltToHorizontalEdge).SetText(DefaultNumberText(CurrentBolt.EdgeLong));
}

/// The single plate and end plate records of both sides from CurrentBolt,
/// and box `index` showing its designation.
void BothBoltRecords(SeismicDesign2005Form& d, int16_t index) {
    platform::ControlArray<platform::TextBox>& web = Attachments().WebPlateProp;
    const float lines = TextToSingle(web(SinglePlateField::BoltLines).Text());
    web(SinglePlateField::Width)
        .SetText(DefaultNumberText(
            (lines - 1) * TextToSingle(web(SinglePlateField::HorizontalBoltSpacing).Text()) +
            TextToSingle(web(SinglePlateField::BoltToVerticalEdge).Text()) + Beam.Lh +
            Beam.EndOffset));
    DeactivateBolts();
    RShearPlateBolts = CurrentBolt;
    LShearPlateBolts = CurrentBolt;
    ShearPlateBolts = CurrentBolt;
    const bool sc = CurrentBolt.ConnectionType == "SC";
    const bool limitState = SlipLimitState == "Serviceability" || SlipLimitState == "Strength";
    if (sc && limitState) {
        LWebPlateBoltLimitState = " (" + SlipLimitState + "  Limit-State)";
        RWebPlateBoltLimitState = LWebPlateBoltLimitState;
    } else if (sc && SeismicMode && RGreaterThan3) {
        LWebPlateBoltLimitState = " ";
        RWebPlateBoltLimitState = "  ";
    } else {
        LWebPlateBoltLimitState.clear();
        RWebPlateBoltLimitState.clear();
    }
    RightSideActive = -1;
    LeftSideActive = -1;
    SeismicSinglePlateInOut(0);
    SeismicSinglePlateInOut(1);
    RWebPlate.BoltText += "\r(Design as Bearing Bolts)";
    LWebPlate.BoltText += "\r (Design as Bearing Bolts)";
    // The end plate bolts.
    BoltComponent = "End Plate";
    MomentCode = 3;
    REndPlateBolts.ConnectionType = CurrentBolt.ConnectionType;
    if (sc) PresetLimitState(REndPlateBoltLimitState);
    ConnectionOptions().SetVisible(false);
    Attachments().EndPlateMoment.SetVisible(false);
    d.SeismicBoltSelection(index).SetText(SeismicBoltText());
    DefaultVerticalSpacing();
    platform::ControlArray<platform::TextBox>& plate = Attachments().EndPlateMomentProp;
    plate(MomentEndPlateField::Gage).SetText(DefaultNumberText(CurrentBolt.SpacingTrans));
    plate(MomentEndPlateField::VerticalBoltSpacing)
        .SetText(DefaultNumberText(CurrentBolt.SpacingLong));
    plate(MomentEndPlateField::BoltToHorizontalEdge)
        .SetText(DefaultNumberText(CurrentBolt.EdgeLong));
    plate(MomentEndPlateField::Width).SetText(DefaultNumberText(EndPlate.Width));
    DeactivateBolts();
    EndPlateBolts = CurrentBolt;
    REndPlateBolts = CurrentBolt;
    LEndPlateBolts = CurrentBolt;
    if (sc && limitState) {
        LEndPlateBoltLimitState = " (" + SlipLimitState + "  Limit-State)";
        REndPlateBoltLimitState = LEndPlateBoltLimitState;
    } else {
        LEndPlateBoltLimitState = sc && SeismicMode && RGreaterThan3 ? " " : "";
        REndPlateBoltLimitState.clear();
    }
    RightSideActive = -1;
    LeftSideActive = -1;
    if (sc) {
        SeismicMomentEndPlateInOut(0);
        SeismicMomentEndPlateInOut(1);
    }
    ShownBolts[static_cast<std::size_t>(index)] = {d.SeismicBoltSelection(index).Text(),
                                                   CurrentBolt};
}

// --- CONTINUE

/// A span or load box of a side in use that holds a comma, refused by name
/// before anything is read: "1,500" would be read as a load of 1.5.
bool RefusesAComma(SeismicDesign2005Form& d, bool right, bool left) {
    struct Box {
        const platform::TextBox& box;
        const char* what;
        bool right;
    };
    const Box boxes[] = {{d.BeamLength(0), "clear span", true},
                         {d.GravityLoads(2), "total gravity load", true},
                         {d.GravityLoads(3), "distance to the gravity load", true},
                         {d.BeamLength(1), "clear span", false},
                         {d.GravityLoads(0), "total gravity load", false},
                         {d.GravityLoads(1), "distance to the gravity load", false}};
    for (const Box& b : boxes) {
        if (!(b.right ? right : left) || b.box.Text().find(',') == std::string::npos) continue;
        const std::string message = std::string("The ") + b.what + " \"" + b.box.Text() +
                                    "\" of the " + (b.right ? "Right" : "Left") + " Side Beam" +
                                    kCommaRefusal;
        return !Refuse(message);
    }
    return false;
}

/// Steps 4 to 7 of a pass: spans, loads and their checks.
bool ReadSpansAndLoads(SeismicDesign2005Form& d, bool right, bool left) {
    if (RefusesAComma(d, right, left)) return false;
    if (right) {
        RClearSpan = TypedPositiveIn(d.BeamLength(0), SpanInputFactor);
        RGravityLoad = TypedPositiveIn(d.GravityLoads(2), LoadInputFactor);
        if (RClearSpan <= 0) return Refuse("Right Side Beam Clear Span must be entered");
    }
    if (left) {
        LClearSpan = TypedPositiveIn(d.BeamLength(1), SpanInputFactor);
        LGravityLoad = TypedPositiveIn(d.GravityLoads(0), LoadInputFactor);
        if (LClearSpan <= 0) return Refuse("Left Side Beam Clear Span must be entered");
    }
    LVgr = LGravityLoad;
    RVgr = RGravityLoad;
    LGravityLoadDistance = TypedPositiveIn(d.GravityLoads(1), SpanInputFactor);
    RGravityLoadDistance = TypedPositiveIn(d.GravityLoads(3), SpanInputFactor);
    const auto anySelected = [](platform::ControlArray<platform::OptionButton>& options) {
        for (platform::OptionButton* o : options.Elements())
            if (o->Value()) return true;
        return false;
    };
    if (!anySelected(d.SeismicDesignOptions))
        return Refuse("You must select a Seismic Design Type");
    if (d.SeismicDesignOptions(1).Value() && !PQ358RBS && !AnyEndPlate())
        return Refuse("You must select a prequalified Connection");
    if (!anySelected(d.RMF)) return Refuse("You must select R<= 3 or R>3");
    if (!anySelected(d.SeismicFramingTypes))
        return Refuse("You must select one of SMF, IMF, Or OMF");
    if (right) {
        if (RGravityLoad <= 0) return Refuse("Check the Gravity Load on Right Side Beam");
        if (RGravityLoadDistance <= 0)
            return Refuse("Check the Distance from column face to Center of Gravity of Total "
                          "Gravity Load on Right Side Beam");
    }
    if (left) {
        if (LGravityLoad <= 0) return Refuse("Check the Gravity Load on left Side Beam");
        if (LGravityLoadDistance <= 0)
            return Refuse("Check the Distance from column face to Center of Gravity of Total "
                          "Gravity Load on left Side Beam");
    }
    return true;
}

/// Step 8: the bolts of the chosen connection, whichever beams the joint has,
/// so that a joint with a right beam alone gets its plates' bolt texts too;
/// the working plate takes the text as well, since reopening a file shows
/// the working plate's bolts in the bolt box.
bool TakeSeismicBolts(SeismicDesign2005Form& d) {
    if (PQ358RBS && FramingIMF) {
        if (NoBoltChosen(d.SeismicBoltSelection(1)))
            return Refuse("You must select Beam Web Connection Bolts.");
        CurrentBolt = BoltShown(d, 1);
        RShearPlateBolts = CurrentBolt;
        LShearPlateBolts = CurrentBolt;
        RWebPlate.BoltText = d.SeismicBoltSelection(1).Text();
        LWebPlate.BoltText = d.SeismicBoltSelection(1).Text();
        // The working plate too: a reopened file shows its bolts.
        WebPlate.BoltText = d.SeismicBoltSelection(1).Text();
    }
    if (AnyEndPlate()) {
        if (NoBoltChosen(d.SeismicBoltSelection(0)))
            return Refuse("You must select End Plate Connection Bolts.");
        CurrentBolt = BoltShown(d, 0);
        REndPlateBolts = CurrentBolt;
        LEndPlateBolts = CurrentBolt;
        REndPlate.BoltText = d.SeismicBoltSelection(0).Text();
        LEndPlate.BoltText = d.SeismicBoltSelection(0).Text();
        EndPlate.BoltText = d.SeismicBoltSelection(0).Text();
    }
    return true;
}

/// Step 9: the connector grade into every plate the seismic designs size.
bool TakeConnectorMaterial(SeismicDesign2005Form& d) {
    // The column page stores its own grade list into the doublers and
    // stiffeners when the design runs; it shows the connector grade as the
    // box's change handler leaves it, also when the box held that grade
    // already (a joint opened after File > New) and no change was raised.
    SeismicDesign2005_ConnectorMaterial_Change();
    if (CurrentMaterial.empty()) return Refuse("You must select a Connector Material");
    ConnectorStrengths(CurrentFy, CurrentFu);
    const auto give = [](auto& record) {
        record.Material = CurrentMaterial;
        record.Fy = CurrentFy;
        record.Fu = CurrentFu;
    };
    give(EndPlate);
    give(WebPlate);
    give(REndPlate);
    give(RWebPlate);
    give(LEndPlate);
    give(LWebPlate);
    give(DoublerPlate);
    give(ColumnStiffeners);
    return true;
}

/// Step 2: the main window's side buttons for the seismic class of R.
void SideButtonsForR() {
    KestrumWinForm& main = KestrumWin();
    if (SeismicMode && RGreaterThan3) {
        ShowAndEnable(main.selconoptions(0), false);
        ShowAndEnable(main.selconoptions(1), false);
        ShowAndEnable(main.selconoptions(2), true);
        main.selconoptions(2).Move(main.selconoptions(0).Left(), main.selconoptions(0).Top(),
                                   main.selconoptions(2).Width(), main.selconoptions(2).Height());
    } else {
        ShowAndEnable(main.selconoptions(0), true);
        ShowAndEnable(main.selconoptions(1), true);
        ShowAndEnable(main.selconoptions(2), false);
    }
}

/// FEMA-350 takes its connection per side in the main window's frame: the
/// dialog goes, both side buttons open that frame, "Seismic Design" stays
/// beside them to come back here, and the first beam's frame opens at once.
void ContinueToFemaFrame(SeismicDesign2005Form& d) {
    KestrumWinForm& main = KestrumWin();
    RGreaterThan3 = d.RMF(1).Value() ? -1 : 0;
    d.Hide();
    platform::CommandButton& right = main.selconoptions(0);
    platform::CommandButton& left = main.selconoptions(1);
    platform::CommandButton& back = main.selconoptions(2);
    right.SetVisible(true);
    left.SetVisible(true);
    right.SetEnabled(DialogHasSection(RBeam));
    left.SetEnabled(DialogHasSection(LBeam));
    // An end plate or RBS run may have moved it over the right side's button.
    back.Move(back.Left(), 2 * left.Top() - right.Top(), back.Width(), back.Height());
    ShowAndEnable(back, true);
    int16_t side = DialogHasSection(RBeam) ? 0 : 1;
    if (DialogHasSection(RBeam) || DialogHasSection(LBeam)) KestrumWin_selconoptions_Click(side);
}

/// Steps 11 and 12: the chosen AISC 358 connection designed for the side,
/// and the side's beam as the working beam.
void DesignSeismicSide(SeismicDesign2005Form& d) {
    if (!d.SeismicDesignOptions(0).Value() && d.SeismicDesignOptions(1).Value()) {
        PQ358RBS = d.PQ_OPTIONS(0).Value() ? -1 : 0;
        PQ358FourES = d.PQ_OPTIONS(1).Value() ? -1 : 0;
        PQ358FourE = d.PQ_OPTIONS(2).Value() ? -1 : 0;
        PQ358EightES = d.PQ_OPTIONS(3).Value() ? -1 : 0;
        if (PQ358RBS)
            RBS_Design_358();
        else if (AnyEndPlate())
            SeismicEndPlate();
    }
    if (RightSideActive) {
        SideName = "Right";
        if (RMomentType == "End Plate") {
            RBeam.MomentKind = "End Plate";
            REndPlateWeldType = "CJP";
        }
        Beam = RBeam;
    }
    if (LeftSideActive) {
        SideName = "Left";
        if (LMomentType == "End Plate") {
            LBeam.MomentKind = "End Plate";
            LEndPlateWeldType = "CJP";
        }
        Beam = LBeam;
    }
}

/// One pass of CONTINUE for the beam of one side; false when a check failed.
bool SeismicPass(SeismicDesign2005Form& d, bool rightPass) {
    const bool right = DialogHasSection(RBeam);
    const bool left = DialogHasSection(LBeam);
    // Step 1.
    RightSideActive = rightPass ? -1 : 0;
    LeftSideActive = rightPass ? 0 : -1;
    // Steps 2 and 3.
    SideButtonsForR();
    SetInputFactors();
    // Steps 4 to 9.
    if (!ReadSpansAndLoads(d, right, left)) return false;
    if (!TakeSeismicBolts(d)) return false;
    if (!TakeConnectorMaterial(d)) return false;
    // Step 10.
    d.Hide();
    SeismicColumnInOut(1);
    // Steps 11 and 12.
    DesignSeismicSide(d);
    return true;
}

} // namespace

void SeismicDesign2005_Form_Activate() {
    SetInputFactors();
    if (FileJustRead != -1) return;
    SeismicDesign2005Form& d = SeismicDesign2005();
    // Step 1: the AISC 358 connection.
    if (PQ358RBS || AnyEndPlate()) {
        SelectDialogOption(d.SeismicDesignOptions(1));
        if (PQ358RBS)
            SelectDialogOption(d.PQ_OPTIONS(0));
        else if (PQ358FourE)
            SelectDialogOption(d.PQ_OPTIONS(2));
        else if (PQ358FourES)
            SelectDialogOption(d.PQ_OPTIONS(1));
        else
            SelectDialogOption(d.PQ_OPTIONS(3));
    }
    // Steps 2 to 4.
    if (FemaMode) SelectDialogOption(d.SeismicDesignOptions(2));
    SelectDialogOption(d.RMF(RGreaterThan3 ? 1 : 0));
    if (FramingSMF)
        SelectDialogOption(d.SeismicFramingTypes(0));
    else if (FramingIMF)
        SelectDialogOption(d.SeismicFramingTypes(1));
    else if (FramingOMF)
        SelectDialogOption(d.SeismicFramingTypes(2));
    // Step 5. A value the file does not hold (0) leaves its box as the
    // chooser left it, rather than writing a 0 the checks would refuse.
    const auto show = [](platform::TextBox& box, float held, float factor) {
        if (held > 0) box.SetText(DefaultNumberText(held / factor));
    };
    show(d.BeamLength(0), RClearSpan, SpanInputFactor);
    show(d.BeamLength(1), LClearSpan, SpanInputFactor);
    show(d.GravityLoads(0), LGravityLoad, LoadInputFactor);
    show(d.GravityLoads(2), RGravityLoad, LoadInputFactor);
    show(d.GravityLoads(1), LGravityLoadDistance, SpanInputFactor);
    show(d.GravityLoads(3), RGravityLoadDistance, SpanInputFactor);
    // Step 6.
    // The reduced beam section's plates take the connector grade in every
    // frame, so the box shows it in every frame: CONTINUE on an opened joint
    // must not hand its doublers and stiffeners the list's first grade.
    if (PQ358RBS) {
        d.ConnectorMaterial.SetText(WebPlate.Material);
        if (FramingIMF) d.SeismicBoltSelection(1).SetText(WebPlate.BoltText);
    } else if (AnyEndPlate()) {
        d.ConnectorMaterial.SetText(EndPlate.Material);
        d.SeismicBoltSelection(0).SetText(EndPlate.BoltText);
    }
}

void SeismicDesign2005_SeismicDesignOptions_Click(int16_t index) {
    SeismicDesign2005Form& d = SeismicDesign2005();
    KestrumWinForm& main = KestrumWin();
    main.ConnectionType.SetEnabled(true);
    // The FEMA-350 frame belongs to that type alone.
    if (index != 2) main.FEMAframe.SetVisible(false);
    d.PQCONFrame.SetVisible(false);
    d.READMECOM.SetVisible(false);
    if (index == 0) {
        for (int16_t i = 0; i < 3; ++i)
            d.SeismicFramingTypes(i).SetEnabled(true);
        Seismic341 = -1;
        Seismic358 = 0;
        FemaMode = 0;
    } else if (index == 1) {
        d.SeismicFramingTypes(0).SetEnabled(true);
        d.SeismicFramingTypes(1).SetEnabled(true);
        d.SeismicFramingTypes(2).SetEnabled(false);
        d.PQCONFrame.SetVisible(true);
        d.READMECOM.SetVisible(true);
        Seismic358 = -1;
        Seismic341 = 0;
        FemaMode = 0;
    } else if (index == 2) {
        d.SeismicFramingTypes(0).SetEnabled(true);
        d.SeismicFramingTypes(2).SetEnabled(true);
        d.SeismicFramingTypes(1).SetEnabled(false);
        FemaMode = -1;
        Seismic341 = 0;
        Seismic358 = 0;
        // FEMA-350 takes its bolts in its own frame: an AISC 358 connection
        // chosen before is dropped, lest its bolt box stay or the report run
        // design it in place of the FEMA-350 type.
        PQ358RBS = PQ358FourES = PQ358FourE = PQ358EightES = 0;
        for (int16_t i = 0; i < 4; ++i)
            d.PQ_OPTIONS(i).SetValue(false);
        for (int16_t i = 0; i < 2; ++i) {
            d.SeismicBolts(i).SetVisible(false);
            ShowAndEnable(d.SeismicBoltSelection(i), false);
        }
    }
    // The configuration follows: FEMA-350 is a configuration of its own.
    // The code is set before the list, so the list sees no other joint.
    ConnectionTypeCode = FemaMode ? kFema350 : kBeamToColumnFlange;
    const bool femaChosen = FemaMode != 0;
    platform::ComboBox& list = main.ConnectionType;
    const int16_t entry = static_cast<int16_t>(ConnectionTypeCode + 1);
    if (entry < list.ListCount()) {
        if (list.ListIndex() == entry)
            list.RaiseClick();
        else
            list.SetListIndex(entry);
    }
    // The list's handler clears FemaMode until the configuration sets it.
    if (femaChosen) FemaMode = -1;
    if (Seismic341 || Seismic358 || FemaMode) list.SetEnabled(false);
}

void SeismicDesign2005_SeismicFramingTypes_Click(int16_t index) {
    SeismicDesign2005Form& d = SeismicDesign2005();
    platform::TextBox& endPlateBox = d.SeismicBoltSelection(0);
    platform::TextBox& webBox = d.SeismicBoltSelection(1);
    if (index == 0 || index == 1) {
        const bool smf = index == 0;
        Framing = smf ? "SMF" : "IMF";
        d.SeismicDesignOptions(0).SetEnabled(true);
        d.SeismicDesignOptions(1).SetEnabled(true);
        d.SeismicDesignOptions(2).SetEnabled(smf);
        if (AnyEndPlate()) {
            ShowAndEnable(endPlateBox, true);
            if (smf) webBox.SetVisible(false);
        } else {
            endPlateBox.SetVisible(false);
            if (PQ358RBS) {
                if (smf)
                    webBox.SetVisible(false);
                else
                    ShowAndEnable(webBox, true);
            }
        }
        FramingSMF = smf ? -1 : 0;
        FramingIMF = smf ? 0 : -1;
        FramingOMF = 0;
    } else if (index == 2) {
        Framing = "OMF";
        d.SeismicDesignOptions(0).SetEnabled(true);
        d.SeismicDesignOptions(2).SetEnabled(true);
        d.SeismicDesignOptions(1).SetEnabled(false);
        FramingSMF = 0;
        FramingIMF = 0;
        FramingOMF = -1;
    }
}

void SeismicDesign2005_PQ_OPTIONS_Click(int16_t index) {
    SeismicDesign2005Form& d = SeismicDesign2005();
    platform::ComboBox& grades = d.ConnectorMaterial;
    // A connection needs a plate grade: A572-50 (A572M-450) unless one was
    // chosen beyond the first two.
    if (grades.ListIndex() <= 1 && grades.ListCount() > 8) grades.SetListIndex(8);
    const std::array<int16_t, 4> before{PQ358RBS, PQ358FourES, PQ358FourE, PQ358EightES};
    PQ358RBS = 0;
    PQ358FourES = 0;
    PQ358FourE = 0;
    PQ358EightES = 0;
    float Fy = 0, Fu = 0;
    const bool strengths = ConnectorStrengths(Fy, Fu);
    if (index == 0) {
        PQ358RBS = -1;
        const bool webBolts = FramingIMF != 0;
        d.SeismicBolts(0).SetVisible(webBolts);
        d.SeismicBolts(1).SetVisible(false);
        ShowAndEnable(d.SeismicBoltSelection(0), false);
        ShowAndEnable(d.SeismicBoltSelection(1), webBolts);
        if (!webBolts) d.SeismicBolts(0).SetVisible(false);
        if (webBolts && strengths) {
            for (PlateData* p : {&WebPlate, &RWebPlate, &LWebPlate}) {
                p->Fu = Fu;
                p->Fy = Fy;
            }
        }
    } else if (index >= 1 && index <= 3) {
        d.SeismicBolts(1).SetVisible(true);
        d.SeismicBolts(0).SetVisible(false);
        ShowAndEnable(d.SeismicBoltSelection(0), true);
        ShowAndEnable(d.SeismicBoltSelection(1), false);
        if (strengths) {
            for (EndPlateData* p : {&EndPlate, &REndPlate, &LEndPlate}) {
                p->Fu = Fu;
                p->Fy = Fy;
            }
        }
        if (index == 1) PQ358FourES = -1;
        if (index == 2) PQ358FourE = -1;
        if (index == 3) PQ358EightES = -1;
    }
    // Another connection, or one chosen after FEMA-350, places its drawing's
    // call-outs and weld symbols afresh: kept, their knees and shelves stood
    // where the parts of the connection drawn before were, over this one's.
    // Its view is fitted to its own drawing too: the extents of the one
    // before widened it, and the call-outs placed before that fit took their
    // offsets of a few text lines from a window of smaller texts.
    if (before != std::array<int16_t, 4>{PQ358RBS, PQ358FourES, PQ358FourE, PQ358EightES}) {
        ResetPlacements(0, kAnnotationIds - 1, 0, kAnnotationIds - 1, true);
        DrawMaxX = DrawMaxY = DrawMinX = DrawMinY = 0;
    }
}

void SeismicDesign2005_RMF_Click(int16_t index) {
    RGreaterThan3 = index == 1 ? -1 : 0;
}

void SeismicDesign2005_PZONE_Click(int16_t index) {
    InelasticPanelZone = index == 0 ? -1 : 0;
}

void SeismicDesign2005_ColumnTopDist_Click(int16_t index) {
    BeamNearTopOfColumn = index == 1 ? -1 : 0;
}

void SeismicDesign2005_ConnectorMaterial_Change() {
    SeismicDesign2005Form& d = SeismicDesign2005();
    CurrentMaterial = d.ConnectorMaterial.Text();
    const int16_t at = static_cast<int16_t>(std::lround(GetMaterialListIndex(CurrentMaterial)));
    platform::ComboBox& stiffenerGrades = MoreAttachments().AttachmentMaterial(0);
    if (at < stiffenerGrades.ListCount()) stiffenerGrades.SetListIndex(at);
    stiffenerGrades.SetText(CurrentMaterial);
}

void SeismicDesign2005_SeismicBoltSelection_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    SeismicDesign2005Form& d = SeismicDesign2005();
    BoltSelection().Show(platform::kModal);
    if (index == 1) BeamWebBolts(d);
    BothBoltRecords(d, index);
}

void SeismicDesign2005_ReadMeforGravityLoad_Click() {
    platform::MsgBox(" Input the gravity loads from the load combination = 1.2D + f1 * L + 0.2S\r"
                     "Where, D = Dead load, L = Live load, f1=Load factor for live load not less "
                     "than 0.5, S = Snow load ");
}

void SeismicDesign2005_READMECOM_Click() {
    platform::MsgBox("RBS = Reduced Beam Section\r4E = Four-Bolt Unstiffened End Plate\r"
                     "4ES = Four-Bolt Stiffened End Plate\r8ES = Eight-Bolt Stiffened End Plate");
}

void SeismicDesign2005_SeismicSelectionsDone_Click() {
    if (!SeismicMode) return;
    SeismicDesign2005Form& d = SeismicDesign2005();
    if (FemaMode) {
        ContinueToFemaFrame(d);
        return;
    }
    RGreaterThan3 = d.RMF(1).Value() ? -1 : 0;
    const bool right = DialogHasSection(RBeam);
    const bool left = DialogHasSection(LBeam);
    // Nothing to design without a beam.
    if (!right && !left) return;
    // A pass per beam the joint has, the right first.
    if (right && !SeismicPass(d, true)) return;
    if (left && !SeismicPass(d, false)) return;
    KestrumWin().resim.Cls();
    design();
    FitView = -1;
    Draw();
    if ((PQ358RBS && FramingSMF) || AnyEndPlate()) BeamWebToColumnWeld();
}

/// The dialog is where the joint's seismic choices live between its shows:
/// an opened file's choices are put into it before it is shown, and a
/// reopened file's CONTINUE runs on it after. Its close box hides it, as
/// CONTINUE does, rather than unloading it to empty boxes that a later
/// CONTINUE would take as spans and loads of 0.
void SeismicDesign2005_Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    if (unloadMode != platform::kFormControlMenu) return;
    cancel = -1;
    SeismicDesign2005().Hide();
}

void AttachSeismicDesign2005() {
    InstallSeismicBinderHooks();
    SeismicCalculateHook = [] { KestrumWin().DesignConnection.RaiseClick(); };
    PanelZoneFlangeForcesHook = [] {
        int16_t panelZone = -1;
        FlangeForces(panelZone);
    };
    windows::AttachCodeBehind<SeismicDesign2005Form>([](SeismicDesign2005Form& f) {
        const auto indexed = [](void (*handler)(int16_t)) {
            return [handler](int16_t index) { RunGuarded([&] { handler(index); }); };
        };
        f.onActivate = Guarded(SeismicDesign2005_Form_Activate);
        f.onQueryUnload = [](int16_t& cancel, int16_t unloadMode) {
            RunGuarded([&] { SeismicDesign2005_Form_QueryUnload(cancel, unloadMode); });
        };
        f.SeismicDesignOptions.onClick = indexed(SeismicDesign2005_SeismicDesignOptions_Click);
        f.SeismicFramingTypes.onClick = indexed(SeismicDesign2005_SeismicFramingTypes_Click);
        f.PQ_OPTIONS.onClick = indexed(SeismicDesign2005_PQ_OPTIONS_Click);
        f.RMF.onClick = indexed(SeismicDesign2005_RMF_Click);
        f.PZONE.onClick = indexed(SeismicDesign2005_PZONE_Click);
        f.ColumnTopDist.onClick = indexed(SeismicDesign2005_ColumnTopDist_Click);
        f.ConnectorMaterial.onChange = Guarded(SeismicDesign2005_ConnectorMaterial_Change);
        f.ConnectorMaterial.onClick = Guarded(SeismicDesign2005_ConnectorMaterial_Change);
        f.SeismicBoltSelection.onClick = indexed(SeismicDesign2005_SeismicBoltSelection_Click);
        f.ReadMeforGravityLoad.onClick = Guarded(SeismicDesign2005_ReadMeforGravityLoad_Click);
        f.READMECOM.onClick = Guarded(SeismicDesign2005_READMECOM_Click);
        f.SeismicSelectionsDone.onClick = Guarded(SeismicDesign2005_SeismicSelectionsDone_Click);
    });
}
