#include "graphics/draw.h"

#include "design/seismic/beam_web_weld.h"
#include "graphics/graphics_globals.h"
#include "graphics/member_drawing.h"
#include "graphics/member_outline.h"
#include "graphics/primitives.h"
#include "graphics/view_setup.h"
#include "kernel/design_sides.h"
#include "model/draw_hook.h"
#include "model/fatal_error.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <map>

namespace {

std::map<std::string, Drawer>& Registry() {
    static std::map<std::string, Drawer> drawers;
    return drawers;
}

void RegisterBuiltInDrawers() {
    Registry()["BeamWebToColumnWeld"] = [](int16_t, const std::string&) { BeamWebToColumnWeld(); };
    RegisterMemberDrawers();
    // The column splice drawers are the shear drawings'; until those register
    // theirs (a program of the graphics alone never does) the names draw
    // nothing, so that an unregistered name stays an error elsewhere.
    for (const char* name : {"DrawBColumn", "DrawTColumn", "DrawColSplice"})
        Registry()[name] = [](int16_t, const std::string&) {};
}

const bool kBuiltInDrawersRegistered = (RegisterBuiltInDrawers(), true);

// Whether a member is there, as the member drawers decide it.

// The choice rules: which drawers a side's carriers take. One row per
// drawer call, in the order Draw makes them.

struct SideState {
    bool right;
    float moment; // the side beam's M
};

bool Always(const SideState&) {
    return true;
}
bool ToColumnWeb(const SideState&) {
    return ConnectionTypeCode == kBeamToColumnWeb;
}
bool NotToColumnWeb(const SideState&) {
    return ConnectionTypeCode != kBeamToColumnWeb;
}
bool ToColumnWebWithMoment(const SideState& s) {
    return ConnectionTypeCode == kBeamToColumnWeb && s.moment != 0;
}
bool NotToColumnWebWithMoment(const SideState& s) {
    return !ToColumnWebWithMoment(s);
}
bool ReducedBeamSectionSmf() {
    return SeismicMode && PQ358RBS && FramingSMF;
}
bool SeismicEndPlate() {
    return SeismicMode && (PQ358FourE || PQ358FourES || PQ358EightES);
}
bool RightWithRbsSmf(const SideState& s) {
    return s.right && ReducedBeamSectionSmf();
}
bool RightWithSeismicEndPlate(const SideState& s) {
    return s.right && !ReducedBeamSectionSmf() && SeismicEndPlate();
}

enum class Carrier { Shear, Moment };

struct ChoiceRule {
    Carrier carrier;
    const char* kind; // the side's carrier text
    bool (*applies)(const SideState&);
    const char* drawer;
    bool setsRightSideActive = false;
};

const ChoiceRule kChoiceRules[] = {
    {Carrier::Shear, "Clip Angles", Always, "DrawClipAngles"},
    {Carrier::Shear, "Single Plate", ToColumnWebWithMoment, "DrawMomToWebShear"},
    {Carrier::Shear, "Single Plate", NotToColumnWebWithMoment, "DrawWebPlate"},
    {Carrier::Shear, "End Plate", Always, "DrawShearEndPlate"},
    {Carrier::Shear, "Seated", Always, "DrawSeat"},
    {Carrier::Shear, "Tee", Always, "DrawWebTee"},
    // Directly welded flanges elsewhere are drawn with the beam's weld notes.
    {Carrier::Moment, "Direct Welding", ToColumnWeb, "DrawMomToWebMoment"},
    {Carrier::Moment, "End Plate", Always, "DrawMomentEndPlate"},
    {Carrier::Moment, "End Plate", RightWithRbsSmf, "BeamWebToColumnWeld"},
    {Carrier::Moment, "End Plate", RightWithSeismicEndPlate, "BeamWebToColumnWeld", true},
    {Carrier::Moment, "Angles", Always, "DrawFlangeAngles"},
    {Carrier::Moment, "Tee", Always, "DrawFlangeTees"},
    {Carrier::Moment, "Flange Plates", ToColumnWeb, "DrawMomToWebMoment"},
    {Carrier::Moment, "Flange Plates", NotToColumnWeb, "DrawFlangePlates"},
};

// The member drawers in the order Draw calls them, each behind its flag.
const char* const kMemberDrawers[] = {"DrawColumn", "DrawGirder",  "DrawRBeam",
                                      "DrawLBeam",  "DrawBColumn", "DrawTColumn"};

std::vector<const ChoiceRule*> RulesOf(bool right) {
    const SideState state{right, right ? RBeam.M : LBeam.M};
    const std::string& shear = right ? RShearType : LShearType;
    const std::string& moment = right ? RMomentType : LMomentType;
    std::vector<const ChoiceRule*> rules;
    for (Carrier carrier : {Carrier::Shear, Carrier::Moment}) {
        const std::string& kind = carrier == Carrier::Shear ? shear : moment;
        for (const ChoiceRule& rule : kChoiceRules)
            if (rule.carrier == carrier && kind == rule.kind && rule.applies(state))
                rules.push_back(&rule);
    }
    return rules;
}

/// Top levels of the members compared, the lowest at 0.
void SetTopLevels(bool right, bool left) {
    const auto levelOf = [](std::initializer_list<MemberData*> members) {
        float lowest = (*members.begin())->TopElevation;
        for (MemberData* m : members)
            lowest = std::min(lowest, m->TopElevation);
        TopReferenceLevel = lowest;
        for (MemberData* m : members)
            m->TopLevel = m->TopElevation - lowest;
    };
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
    case kFema350:
    case kBeamSplice:
        if (right && left)
            levelOf({&RBeam, &LBeam});
        else if (ConnectionTypeCode != kBeamSplice && (right || left))
            levelOf({right ? &RBeam : &LBeam});
        break;
    case kBeamToGirder:
        if (right && left)
            levelOf({&RBeam, &LBeam, &Girder});
        else if (right || left)
            levelOf({right ? &RBeam : &LBeam, &Girder});
        break;
    default:
        break;
    }
}

/// Runs the steps of one redraw, each under the module's error handling.
class Steps {
  public:
    /// False once a batch run has failed: the rest is skipped.
    bool Run(const std::string& source, const std::function<void()>& step) {
        if (stopped_) return false;
        try {
            step();
        } catch (...) {
            CloseOnFatalError("Draw", "KestrumWin - Error", source, std::current_exception());
            if (BatchMode) stopped_ = true;
        }
        return !stopped_;
    }
    bool Call(const std::string& drawer, int16_t view, const std::string& side = "") {
        return Run(drawer, [&] { CallDrawer(drawer, view, side); });
    }
    bool Stopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

void DrawSide(Steps& steps, bool right) {
    const std::string side = right ? "Right" : "Left";
    for (const ChoiceRule* rule : RulesOf(right)) {
        if (rule->setsRightSideActive) RightSideActive = -1;
        if (!steps.Call(rule->drawer, 0, side)) return;
    }
}

} // namespace

bool DrawsBeamWebWeld() {
    return ReducedBeamSectionSmf() || SeismicEndPlate();
}

void RegisterDrawer(const std::string& name, Drawer drawer) {
    Registry()[name] = std::move(drawer);
}

bool DrawerRegistered(const std::string& name) {
    return Registry().count(name) != 0;
}

UnregisteredDrawer::UnregisteredDrawer(const std::string& routine)
    : std::logic_error("no drawer is registered under " + routine), name(routine) {}

void CallDrawer(const std::string& name, int16_t view, const std::string& side) {
    const auto it = Registry().find(name);
    if (it == Registry().end() || !it->second) throw UnregisteredDrawer(name);
    it->second(view, side);
}

void ResetDrawers() {
    (void)kBuiltInDrawersRegistered;
    Registry().clear();
    RegisterBuiltInDrawers();
}

std::vector<std::string> DrawerNamesAsked() {
    std::vector<std::string> names(std::begin(kMemberDrawers), std::end(kMemberDrawers));
    names.insert(names.end(), {"DrawColSplice", "DrawStiffAndDoubl", "BeamWebToColumnWeld"});
    for (const ChoiceRule& rule : kChoiceRules)
        if (std::find(names.begin(), names.end(), rule.drawer) == names.end())
            names.emplace_back(rule.drawer);
    return names;
}

std::vector<std::string> UnregisteredDrawers() {
    std::vector<std::string> missing;
    for (const std::string& name : DrawerNamesAsked())
        if (!DrawerRegistered(name)) missing.push_back(name);
    return missing;
}

std::vector<std::string> ConnectionDrawersOf(const std::string& side) {
    std::vector<std::string> names;
    for (const ChoiceRule* rule : RulesOf(side == "Right"))
        names.emplace_back(rule->drawer);
    return names;
}

void DrawJoint() {
    // Sides present.
    const bool right = HasSection(RBeam), left = HasSection(LBeam);
    if (!right && !left && !HasSection(Column) && !HasSection(Girder) && !IsColumnSplice) return;
    Steps steps;
    // Top levels; the view.
    if (!steps.Run("Draw", [&] { SetTopLevels(right, left); })) return;
    if (!steps.Run("grscreen", [] {
            // A window the set-up refuses (under one unit, or no number) leaves
            // the area as it was; the new picture still starts on a clear one,
            // at the scale in force, rather than over the last.
            const DrawingTarget target = CurrentTarget();
            if (target == DrawingTarget::Screen || target == DrawingTarget::Interface)
                DrawingArea().Cls();
            grscreen();
        }))
        return;
    // Supports and members.
    const bool members[] = {
        (HasSection(Column) && IsBeamToColumn) || ConnectionTypeCode == kFema350,
        HasSection(Girder) && IsBeamToGirder != 0,
        right && !IsColumnSplice,
        left && !IsColumnSplice,
        HasSection(BColumn) && IsColumnSplice != 0,
        HasSection(TColumn) && IsColumnSplice != 0,
    };
    for (int i = 0; i < 6; ++i)
        if (members[i] && !steps.Call(kMemberDrawers[i], 0)) return;
    if (IsColumnSplice && !steps.Call("DrawColSplice", 1)) return;
    // Each side's connections.
    if (right) DrawSide(steps, true);
    if (left && !steps.Stopped()) DrawSide(steps, false);
    if (steps.Stopped()) return;
    // Stiffeners and doubler plates.
    if (!steps.Call("DrawStiffAndDoubl", 0) || !steps.Call("DrawStiffAndDoubl", 1)) return;
    // The seismic beam-web weld; the side flags keep what is set here.
    if (ReducedBeamSectionSmf()) {
        if (right) {
            RightSideActive = -1;
            LeftSideActive = 0;
            if (!steps.Call("BeamWebToColumnWeld", 0)) return;
        }
        if (left) {
            LeftSideActive = -1;
            RightSideActive = 0;
            if (!steps.Call("BeamWebToColumnWeld", 0)) return;
        }
    } else if (SeismicEndPlate()) {
        if (!steps.Call("BeamWebToColumnWeld", 0)) return;
    }
    // The drawing-record file of a batch drawing.
    steps.Run("Draw", [] { platform::Close(kDrawingRecordChannel); });
}

void InstallDrawing() {
    DrawHook = DrawJoint;
}
