#include "brace/ui/dialogs/seismic_forces.h"

#include "brace/braceconn/brace_critical_stress.h"
#include "brace/kernel/bolts.h"
#include "brace/kernel/conversions.h"
#include "brace/kernel/expected_strength.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/section_properties.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/member_panel_handlers.h"
#include "brace/ui/main/startup.h"
#include "brace/windows/kes_brace.h"
#include "brace/windows/seismic_force_calculation.h"
#include "kernel/box_refusals.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/command_guard.h"
#include "model/table_text.h"
#include "platform/prompts/prompts.h"
#include "windows/window.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace brace {

namespace seismic_forces_detail {

/// The typed force unit (kips or kN) of an internal force (kips or N).
float ForceUnit() {
    return ForceFactor != 0 ? ForceFactor : 1.0f;
}

/// A force as a box shows it: kips or kN, one decimal at most.
std::string ShownForce(float force) {
    return FixedNumberText(force / ForceUnit(), 5, 1);
}

/// A force as the toolkit writes a number into a box.
std::string PlainForce(float force) {
    return ::DefaultNumberText(force / ForceUnit());
}

/// A typed box as an internal force; unreadable text, or a value beyond the
/// float range, reads 0.
float TypedForce(const platform::TextBox& box) {
    const float force = PanelNumber(box.Text()) * ForceUnit();
    return std::isfinite(force) ? force : 0.0f;
}

bool SeismicRGreaterThan3() {
    return SeismicDesign != 0 && RGreaterThan3 != 0;
}

/// Whether the seismic bolt (a 1 in. or 25 mm slip-critical bolt in
/// standard holes) differs from any bolt group of the joint.
bool SeismicBoltsChangeAny() {
    for (const BoltRecord& b : ConnectionBolts)
        if (b.Diameter != LengthFactor || b.ConnectionType != "SC" || b.HoleType != "STD ")
            return true;
    return false;
}

bool Asd() {
    return ::Spec == "ASD";
}

void ShowOnlyFrame(SeismicForceCalculationForm& f, platform::Frame& shown) {
    for (platform::Frame* frame : {&f.OcbfFrame, &f.ScbfFrame, &f.NonSeismicFrame})
        frame->SetVisible(frame == &shown);
    shown.ZOrder(0);
}

void ShowPanelForces(const MemberForcesRecord& forces) {
    KesBrace().prop(5).SetText(ShownForce(forces.Tension));
    KesBrace().prop(9).SetText(ShownForce(forces.Compression));
}

} // namespace seismic_forces_detail

namespace sfd = seismic_forces_detail;

void CalculateSeismicForces(int16_t m) {
    const int16_t c = CurrentMember;
    if (c < 0 || c >= MemberCount || m < 0 || m >= MemberCount) return;
    SeismicForceCalculationForm& f = SeismicForceCalculation();
    MemberForcesRecord& forces = MemberForces[c];
    const float Ag = MemberSection[c].A * (SectionType[m] == 6 ? 2.0f : 1.0f);
    const float Ry = RyRtByMaterial(member[c].Material, "Ry");
    const float Fy = member[c].Fy;
    if (sfd::SeismicRGreaterThan3() && OCBFSelected) {
        // 1: the slip force and the two user limits as typed.
        float slip = sfd::TypedForce(f.SeismicForces(0));
        const OcbfForces r = OcbfRequiredStrength(Ag, Ry, Fy, sfd::TypedForce(f.SeismicForces(3)),
                                                  sfd::TypedForce(f.SeismicForces(4)), ::Spec);
        f.SeismicForces(1).SetText(sfd::ShownForce(r.Y));
        f.SeismicForces(2).SetText(sfd::ShownForce(r.Y / 1.5f));
        // 4: a slip force left at 0 takes the required strength.
        if (slip == 0) slip = r.required;
        f.SeismicForces(5).SetText(sfd::ShownForce(r.required));
        f.SeismicForces(0).SetText(sfd::ShownForce(slip));
        BraceCriticalStress(m);
        forces.Compression = r.required;
        forces.Tension = r.required;
        forces.SeismicForce = slip;
    } else if (sfd::SeismicRGreaterThan3() && SCBFSelected) {
        const float limit = sfd::TypedForce(f.SeismicForces(12));
        f.SeismicForces(12).SetText(sfd::PlainForce(limit));
        const ScbfForces r =
            ScbfRequiredStrength(Ag, Ry, Fy, BraceCriticalStress(m), limit, ::Spec);
        f.SeismicForces(sfd::Asd() ? 11 : 10).SetText(sfd::PlainForce(r.Y));
        f.SeismicForces(13).SetText(sfd::PlainForce(r.limited));
        forces.Tension = r.tension;
        forces.Compression = r.compression;
        f.SeismicForces(sfd::Asd() ? 17 : 16).SetText(sfd::ShownForce(r.compression));
    } else if (!sfd::SeismicRGreaterThan3()) {
        const BraceStrengthForces r = BraceStrengthRequired(Ag, Fy, BraceCriticalStress(m), PhiY);
        forces.Tension = r.tension;
        forces.Compression = r.compression;
        f.NoneSeismicForceValue(0).SetText(sfd::ShownForce(r.tension));
        f.NoneSeismicForceValue(1).SetText(sfd::ShownForce(r.compression));
    }
    sfd::ShowPanelForces(forces);
}

// --- the Seismic Parameters frame -------------------------------------------

void KesBrace_SeismicDesign_Click() {
    KesBraceForm& f = KesBrace();
    SeismicStateAtMenu = sfd::SeismicRGreaterThan3() ? -1 : 0;
    f.SeismicProperties.ZOrder(0);
    f.SeismicProperties.SetVisible(true);
    f.SeismicOrNonSeismic(SeismicDesign ? 0 : 1).SetValue(true);
    RGreaterThan3 = SeismicDesign ? -1 : 0;
    f.RMFOptions(1).SetValue(RGreaterThan3 != 0);
}

void KesBrace_SeismicOrNonSeismic_Click(int16_t index) {
    KesBraceForm& f = KesBrace();
    const bool seismic = index == 0;
    f.BracingTypeFrame(0).SetEnabled(seismic);
    f.BracingTypeFrame(1).SetEnabled(seismic);
    SeismicDesign = seismic ? -1 : 0;
}

void KesBrace_BraceOptions_Click(int16_t index) {
    if (index != 0 && index != 1) return;
    OCBFSelected = index == 0 ? -1 : 0;
    SCBFSelected = index == 1 ? -1 : 0;
    EBFSelected = 0;
}

void KesBrace_SeismicCommand1_Click(int16_t index) {
    if (index != 0) return;
    KesBraceForm& f = KesBrace();
    // 1: the stiffened gusset is not a seismic detail.
    f.PreferenceChecks(3).SetValue(platform::kUnchecked);
    StiffenedGussetSeismic = 0;
    // 2: the section frame back in place of this one.
    f.SectionsFrame.SetVisible(true);
    if (JointConfiguration == 0) f.GussetPLColOption(1).SetEnabled(false);
    f.SeismicProperties.SetVisible(false);
    // 3: the bracing type; seismic design without one is no seismic design.
    if (!SeismicDesign) {
        OCBFSelected = SCBFSelected = EBFSelected = 0;
        f.RMFOptions(1).SetValue(false);
    } else {
        int16_t* const flags[3] = {&OCBFSelected, &SCBFSelected, &EBFSelected};
        bool any = false;
        for (int16_t k = 0; k < 3; ++k) {
            const bool chosen = f.BraceOptions(k).Value();
            *flags[k] = chosen ? -1 : 0;
            any = any || chosen;
        }
        if (!any) SeismicDesign = 0;
    }
    // 4: R.
    RGreaterThan3 = f.RMFOptions(1).Value() && !f.RMFOptions(0).Value() ? -1 : 0;
    // 5: slip-critical 1 in. bolts in standard holes for every group, each
    // component's designation made again so that call-outs and the report
    // name the bolt in use.
    if (sfd::SeismicRGreaterThan3()) {
        const bool changes = sfd::SeismicBoltsChangeAny();
        CurrentBolt.Diameter = LengthFactor;
        CurrentBolt.ConnectionType = "SC";
        CurrentBolt.HoleType = "STD ";
        HeldBolt = CurrentBolt;
        SetBoltShearStrength(CurrentBolt);
        ConnectionBolts[0] = CurrentBolt;
        SetBoltDefaults();
        // Bolts chosen before are replaced: the person is told with what.
        if (changes && !InterfaceRun)
            platform::MsgBox("Seismic design with R > 3: every bolt of the joint is now" +
                             std::string(1, char(13)) + BoltDesignationText() + ".");
    }
    // 6: leaving seismic design with R > 3 starts afresh. The fresh joint
    // keeps the answer just given, so New's seismic question is not put
    // again: asked, it would look as if this Close had been ignored.
    if (SeismicStateAtMenu && !sfd::SeismicRGreaterThan3()) {
        SeismicStateAtMenu = 0;
        NewCancelled = 0;
        const int16_t seismic = SeismicDesign, ocbf = OCBFSelected, scbf = SCBFSelected;
        f.NewFile.RaiseClick();
        if (!NewCancelled) {
            // New cleared the choices and asks afresh: they are the ones just
            // given, shown as the frame had them.
            f.SeismicOrNonSeismic(seismic ? 0 : 1).SetValue(true);
            if (ocbf || scbf) f.BraceOptions(ocbf ? 0 : 1).SetValue(true);
            f.RMFOptions(0).SetValue(true);
            SeismicDesign = seismic;
            OCBFSelected = ocbf;
            SCBFSelected = scbf;
            f.SeismicProperties.SetVisible(false);
        }
    }
}

// --- the Seismic Forces dialog -----------------------------------------------

void SeismicForceCalculation_Form_Activate() {
    SeismicForceCalculationForm& f = SeismicForceCalculation();
    if (!sfd::SeismicRGreaterThan3()) {
        f.SetCaption("");
        sfd::ShowOnlyFrame(f, f.NonSeismicFrame);
    } else if (OCBFSelected) {
        sfd::ShowOnlyFrame(f, f.OcbfFrame);
    } else if (SCBFSelected) {
        sfd::ShowOnlyFrame(f, f.ScbfFrame);
    }
    CalculateSeismicForces(CurrentMember);
}

void SeismicForceCalculation_SeismicForces_Change(int16_t index) {
    if (index != 12) return;
    SeismicForceCalculationForm& f = SeismicForceCalculation();
    const float a = PanelNumber(f.SeismicForces(sfd::Asd() ? 11 : 10).Text());
    const float b = PanelNumber(f.SeismicForces(12).Text());
    f.SeismicForces(13).SetText(::DefaultNumberText(b > 0 ? std::min(a, b) : a));
}

namespace {

/// A force box the Close takes that holds a comma, refused by name with the
/// window kept open: "2,5" would be a force of 2.5.
bool RefusesAComma(SeismicForceCalculationForm& f) {
    const auto refused = [](const platform::TextBox& box, const std::string& name) {
        if (box.Text().find(',') == std::string::npos) return false;
        platform::MsgBox("The force \"" + box.Text() + "\" of " + name + kCommaRefusal,
                         platform::kOKOnly + platform::kExclamation);
        return true;
    };
    if (!sfd::SeismicRGreaterThan3()) {
        for (int16_t k = 0; k < 2; ++k) {
            std::string label = f.NoneSeismicForceLabel(k).Caption();
            label = TrimText(label.substr(0, label.find('=')));
            if (refused(f.NoneSeismicForceValue(k), label)) return true;
        }
        return false;
    }
    for (int16_t k : {0, 3, 4, 12})
        if (refused(f.SeismicForces(k), "the window's box " + std::to_string(k))) return true;
    return false;
}

} // namespace

void SeismicForceCalculation_Command2_Click(int16_t index) {
    SeismicForceCalculationForm& f = SeismicForceCalculation();
    if (!InterfaceRun && RefusesAComma(f)) return;
    f.Hide();
    if (sfd::SeismicRGreaterThan3()) {
        CalculateSeismicForces(CurrentMember);
        if (index == 0) f.OcbfFrame.SetVisible(false);
        if (index == 1) f.ScbfFrame.SetVisible(false);
        return;
    }
    if (CurrentMember < 0 || CurrentMember >= MemberCount) return;
    MemberForcesRecord& forces = MemberForces[CurrentMember];
    forces.Tension = sfd::TypedForce(f.NoneSeismicForceValue(0));
    forces.Compression = sfd::TypedForce(f.NoneSeismicForceValue(1));
    sfd::ShowPanelForces(forces);
}

void AttachKesBraceSeismic() {
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.SeismicDesign.onClick = Guarded(KesBrace_SeismicDesign_Click);
        f.SeismicOrNonSeismic.onClick = [](int16_t k) {
            RunGuarded([k] { KesBrace_SeismicOrNonSeismic_Click(k); });
        };
        f.BraceOptions.onClick = [](int16_t k) {
            RunGuarded([k] { KesBrace_BraceOptions_Click(k); });
        };
        f.SeismicCommand1.onClick = [](int16_t k) {
            RunGuarded([k] { KesBrace_SeismicCommand1_Click(k); });
        };
    });
}

void AttachSeismicForceCalculation() {
    CalculateSeismicForcesHook = [](int16_t m) { CalculateSeismicForces(m); };
    windows::AttachCodeBehind<SeismicForceCalculationForm>([](SeismicForceCalculationForm& f) {
        // The window is made when a brace first needs it, after the units
        // were chosen: it takes their captions then.
        f.onLoad = Guarded(SetForceWindowCaptions);
        f.onActivate = Guarded(SeismicForceCalculation_Form_Activate);
        f.SeismicForces.onChange = [](int16_t k) {
            RunGuarded([k] { SeismicForceCalculation_SeismicForces_Change(k); });
        };
        f.Command2.onClick = [](int16_t k) {
            RunGuarded([k] { SeismicForceCalculation_Command2_Click(k); });
        };
    });
}

} // namespace brace
