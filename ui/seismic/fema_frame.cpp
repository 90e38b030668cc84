#include "ui/seismic/fema_frame.h"

#include "design/seismic/fema_setup.h"
#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/bolt_selection.h"
#include "kernel/box_refusals.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/command_guard.h"
#include "model/design_driver.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "windows/bolt_selection.h"
#include "windows/kestrum_win.h"
#include "windows/seismic_design_2005.h"
#include "windows/window.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// The code between "(" and the last character of the selected type.
std::string FemaFrameTypeCode() {
    const std::string text = KestrumWin().FemaConTypeList(0).Text();
    const std::size_t open = text.find('(');
    if (open == std::string::npos || text.size() < open + 2) return {};
    return text.substr(open + 1, text.size() - open - 2);
}

void FemaFrameBoltBox(int16_t box, bool enabled) {
    KestrumWinForm& main = KestrumWin();
    main.FemaParameterValues(box).SetEnabled(enabled);
    main.FemaParameters(box).SetEnabled(enabled);
    if (!enabled) main.FemaParameterValues(box).SetText("");
}

/// A spacing of at least `perDiameter` / 4 times d, in quarter units.
float FemaFrameSpacing(float spacing, float perDiameter, float d) {
    return std::max(spacing, std::ceil(perDiameter * d) / 4);
}

/// Both spacings and edge distances raised to the FEMA minimums.
void FemaFrameRaiseBolt(float perDiameter) {
    BoltData& b = CurrentBolt;
    b.SpacingLong = FemaFrameSpacing(b.SpacingLong, perDiameter, b.Diameter);
    b.SpacingTrans = FemaFrameSpacing(b.SpacingTrans, perDiameter, b.Diameter);
    const float edge = FemaBoltLeastEdge(b.Diameter);
    b.EdgeLong = std::max(b.EdgeLong, edge);
    b.EdgeTrans = std::max(b.EdgeTrans, edge);
}

void FemaFrameFlangeBolts() {
    const std::string code = FemaFrameTypeCode();
    CurrentBolt = FemaFlangeBolts;
    if (CurrentBolt.Diameter == 0) {
        CurrentBolt.Diameter = FractionofinchN(16);
        CurrentBolt.ConnectionType = "X ";
        CurrentBolt.Grade = "A490";
        if (code == "BFP") {
            CurrentBolt.HoleType = "OVS ";
            CurrentBolt.SlotFlag0 = -1;
            CurrentBolt.SlotFlag1 = 0;
        } else if (code == "BUEP" || code == "BSEP" || code == "DST") {
            CurrentBolt.HoleType = "STD ";
            CurrentBolt.SlotFlag0 = 0;
        }
    }
    if (code == "BFP")
        BoltComponent = "Flange Plate";
    else if (code == "BUEP" || code == "BSEP")
        BoltComponent = "End Plate";
    else if (code == "DST")
        BoltComponent = "Flange Tee Stem";
    BoltSelection().Show(platform::kModal);
    FemaBoltBoxRules(6);
}

void FemaFrameWebBolts() {
    const std::string code = FemaFrameTypeCode();
    CurrentBolt = FemaWebBolts;
    if (CurrentBolt.Diameter == 0) {
        CurrentBolt.Diameter = Units == "US" ? 1.0f : 24.0f;
        CurrentBolt.Grade = "A490";
        CurrentBolt.ConnectionType = "X ";
        if (code == "BFP" || code == "DST") {
            CurrentBolt.HoleType = "SSLN";
            CurrentBolt.SlotFlag0 = -1;
            CurrentBolt.SlotFlag1 = 0;
        } else {
            CurrentBolt.HoleType = "STD ";
            CurrentBolt.SlotFlag0 = 0;
        }
        BoltComponent = "Web Plate";
    }
    BoltSelection().Show(platform::kModal);
    CurrentBolt.EdgeLong = CurrentBolt.ShearedEdgeMin;
    CurrentBolt.EdgeTrans = CurrentBolt.ShearedEdgeMin;
    BoltComponent = "Web Plate";
    FemaBoltBoxRules(5);
}

void FemaFrameIncomplete() {
    platform::MsgBox("Incomplete Data!");
}

/// A number box holding a comma, refused by its label: "2,5" would be read
/// as a load of 2.5.
bool FemaFrameRefusesAComma() {
    KestrumWinForm& main = KestrumWin();
    for (int16_t i : {0, 1, 2, 3, 4, 7}) {
        const platform::TextBox& box = main.FemaParameterValues(i);
        if (!box.Enabled() || box.Text().find(',') == std::string::npos) continue;
        std::string label = main.FemaParameters(i == 7 ? 9 : i).Caption();
        label = label.substr(0, label.find(" ="));
        platform::MsgBox("The value \"" + box.Text() + "\" of " + label + kCommaRefusal);
        return true;
    }
    return false;
}

} // namespace

void FemaBoltBoxRules(int16_t index) {
    if (index != 5 && index != 6) return;
    BoltsOK();
    DeactivateBolts();
    FemaFrameRaiseBolt(index == 6 ? 12 : 10.68f);
    KestrumWin().FemaParameterValues(index).SetText(FemaBoltDesignation());
    if (index == 5) {
        FemaWebBolts = CurrentBolt;
        return;
    }
    // The flange formulas take the strength per 0.75 of the bolt area.
    const float d = CurrentBolt.Diameter;
    if (d > 0) CurrentBolt.BoltStrength /= 2.35619445f * d * d / 4;
    FemaFlangeBolts = CurrentBolt;
}

std::string FemaBoltDesignation() {
    return CurrentBolt.Diameter == 0 ? std::string() : BoltBoxText() + BoltClassText();
}

void KestrumWin_FemaConTypeList_Click(int16_t /*index*/) {
    KestrumWinForm& main = KestrumWin();
    const std::string code = FemaFrameTypeCode();
    // The welded bolted web is designed in an ordinary frame only; every
    // other type, the double split tee among them, in both.
    if (code == "WUF-B") {
        main.FemaFraming(1).SetEnabled(false);
        main.FemaFraming(0).SetEnabled(true);
    } else {
        main.FemaFraming(1).SetEnabled(true);
    }
    FemaFrameBoltBox(5, true);
    FemaFrameBoltBox(6, true);
    if (code == "WUF-W" || code == "FF" || code == "WFP") {
        FemaFrameBoltBox(5, false);
        FemaFrameBoltBox(6, false);
        FemaFlangeBolts = DefaultBolt;
        FemaWebBolts = DefaultBolt;
    } else if (code == "WUF-B" || code == "RBS") {
        FemaFrameBoltBox(6, false);
        FemaFlangeBolts = DefaultBolt;
    } else if (code == "BUEP" || code == "BSEP") {
        FemaFrameBoltBox(5, false);
        FemaWebBolts = DefaultBolt;
    }
}

void KestrumWin_FemaFraming_Click(int16_t index) {
    if (index == 0) Framing = "OMF";
    if (index == 1) Framing = "SMF";
}

void KestrumWin_FemaParameterValues_Click(int16_t index) {
    if (index == 6)
        FemaFrameFlangeBolts();
    else if (index == 5)
        FemaFrameWebBolts();
}

void KestrumWin_CloseFemaFrame_Click(int16_t index) {
    KestrumWinForm& main = KestrumWin();
    if (index == 1) {
        platform::MsgBox(
            "L = Length of the beam from Centerline to Centerline of columns\r\n"
            "H = Average of the story heights above and below the joint\r\n"
            "Wg = Gravity load uniformly distributed along the beam\r\n"
            "Pg = Sum of concentrated gravity loads on the beam\r\n"
            "Lp = Distance from the column face to the resultant of the total concentrated "
            "gravity load on the beam\r\n"
            "Shf = Distance to far end hinge from the far end column CL.");
        return;
    }
    if (index != 0) return;
    platform::ComboBox& types = main.FemaConTypeList(0);
    if (types.ListIndex() < 0) types.SetListIndex(7);
    if (FemaFrameRefusesAComma()) return;
    const auto value = [&main](int16_t i) {
        return TextToSingle(main.FemaParameterValues(i).Text());
    };
    const auto filled = [&main](int16_t i) {
        platform::TextBox& box = main.FemaParameterValues(i);
        return !box.Enabled() || !box.Text().empty();
    };
    const bool complete = value(0) > 0 && value(1) > 0 && (value(3) == 0 || value(4) > 0) &&
                          (main.Sh_Shf.Value() == platform::kChecked || value(7) > 0) &&
                          filled(5) && filled(6);
    if (!complete) {
        FemaFrameIncomplete();
        return;
    }
    if (main.FemaMaterial.ListIndex() < 0 && main.FemaMaterial.ListCount() > 0)
        main.FemaMaterial.SetListIndex(0);
    if (main.FemaWelds.ListIndex() < 0 && main.FemaWelds.ListCount() > 1)
        main.FemaWelds.SetListIndex(1);
    main.FEMAframe.SetVisible(false);
    // One plate grade: the seismic dialog's connector material shows the
    // grade this design takes, so that a design chosen there next keeps it.
    platform::ComboBox& connector = SeismicDesign2005().ConnectorMaterial;
    const int16_t grade = connector.FindItem(main.FemaMaterial.Text());
    if (grade >= 0 && grade != connector.ListIndex()) connector.SetListIndex(grade);
    SetFEMA350_Variables();
    design();
}

void AttachFemaFrame() {
    windows::AttachCodeBehind<KestrumWinForm>([](KestrumWinForm& f) {
        f.FemaConTypeList.onClick = [](int16_t index) {
            RunGuarded([index] { KestrumWin_FemaConTypeList_Click(index); });
        };
        f.FemaFraming.onClick = [](int16_t index) {
            RunGuarded([index] { KestrumWin_FemaFraming_Click(index); });
        };
        f.FemaParameterValues.onClick = [](int16_t index) {
            RunGuarded([index] { KestrumWin_FemaParameterValues_Click(index); });
        };
        f.CloseFemaFrame.onClick = [](int16_t index) {
            RunGuarded([index] { KestrumWin_CloseFemaFrame_Click(index); });
        };
    });
}
