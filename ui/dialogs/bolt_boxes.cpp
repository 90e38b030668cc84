#include "ui/dialogs/bolt_boxes.h"

#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "platform/forms/control_array.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/more_attachments.h"
#include "windows/seismic_design_2005.h"
#include "windows/window.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pages::Boxes;

constexpr const char* kTwoBlanks = "  ";
constexpr const char* kBearing = "  (Design as Bearing Bolts)";

enum class SideOrder { RightFirst, LeftFirst, None };
enum class Suffix { EveryClick, AfterSelection, Never };

// One bolted component of the pages.
struct Member {
    std::string_view word;
    std::function<Boxes&()> boxes;
    int16_t box;
    SideOrder order;
    BoltData* right;
    BoltData* left;
    std::string* rightSuffix; // the column splice keeps its one suffix here
    std::string* leftSuffix;
    bool onlyWithDiameter; // a side record never designed is not loaded
    bool carryType;        // the dialog opens on the last connection type
    Suffix suffix;
    const char* bearing;
    std::function<void(Boxes&)> dependents; // boxes written after the dialog
};

std::string NumberText(float v) {
    return PlainNumberText(v);
}

void SpacingInto(Boxes& b, int16_t box) {
    b(box).SetText(NumberText(CurrentBolt.SpacingLong));
}

Boxes& ClipBoxes() {
    return Attachments().ClipAngleProp;
}

const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        {"Clip Angles Osl", ClipBoxes, ClipAngleField::SupportBolts, SideOrder::LeftFirst,
         &RClipOslBolts, &LClipOslBolts, &RClipAngleOslLimitState, &LClipAngleOslLimitState, true,
         true, Suffix::AfterSelection, kTwoBlanks,
         [](Boxes& b) { SpacingInto(b, ClipAngleField::SupportBoltSpacing); }},
        {"Clip Angles Web", ClipBoxes, ClipAngleField::BeamBolts, SideOrder::LeftFirst,
         &RClipWebBolts, &LClipWebBolts, &RClipAngleWebLimitState, &LClipAngleWebLimitState, true,
         true, Suffix::AfterSelection, kTwoBlanks,
         [](Boxes& b) { SpacingInto(b, ClipAngleField::BeamBoltSpacing); }},
        {"Web Tee Flange", []() -> Boxes& { return MoreAttachments().WebTeeProp; },
         WebTeeField::SupportBolts, SideOrder::LeftFirst, &RWebTeeFlangeBolts, &LWebTeeFlangeBolts,
         &RWebTeeFlangeLimitState, &LWebTeeFlangeLimitState, true, true, Suffix::AfterSelection,
         kBearing, [](Boxes& b) { SpacingInto(b, WebTeeField::SupportBoltSpacing); }},
        {"Web Tee Stem", []() -> Boxes& { return MoreAttachments().WebTeeProp; },
         WebTeeField::BeamBolts, SideOrder::LeftFirst, &RWebTeeStemBolts, &LWebTeeStemBolts,
         &RWebTeeStemLimitState, &LWebTeeStemLimitState, true, true, Suffix::AfterSelection,
         kBearing, [](Boxes& b) { SpacingInto(b, WebTeeField::BeamBoltSpacing); }},
        {"Web Plate", []() -> Boxes& { return Attachments().WebPlateProp; },
         SinglePlateField::Bolts, SideOrder::RightFirst, &RShearPlateBolts, &LShearPlateBolts,
         &RWebPlateBoltLimitState, &LWebPlateBoltLimitState, false, true, Suffix::EveryClick,
         kBearing,
         [](Boxes& b) {
             // The bolt chosen brings its spacings and edges; the lines and
             // rows stay as the page shows them, typed or not yet stored.
             SeismicDesign2005().SeismicBoltSelection(1).SetText(b(SinglePlateField::Bolts).Text());
             b(SinglePlateField::HorizontalBoltSpacing)
                 .SetText(NumberText(CurrentBolt.SpacingTrans));
             b(SinglePlateField::BoltToVerticalEdge).SetText(NumberText(CurrentBolt.EdgeTrans));
             b(SinglePlateField::VerticalBoltSpacing).SetText(NumberText(CurrentBolt.SpacingLong));
             b(SinglePlateField::BoltToHorizontalEdge).SetText(NumberText(CurrentBolt.EdgeLong));
         }},
        {"Shear End Plate", []() -> Boxes& { return Attachments().ShearEndPlateProp; },
         ShearEndPlateField::Bolts, SideOrder::RightFirst, &RShearEndPlateBolts,
         &LShearEndPlateBolts, &RShearEndPlateLimitState, &LShearEndPlateLimitState, false, true,
         Suffix::EveryClick, kBearing,
         [](Boxes& b) {
             b(ShearEndPlateField::BoltToVerticalEdge).SetText(NumberText(CurrentBolt.EdgeTrans));
             b(ShearEndPlateField::VerticalBoltSpacing)
                 .SetText(NumberText(CurrentBolt.SpacingLong));
             b(ShearEndPlateField::BoltToHorizontalEdge).SetText(NumberText(CurrentBolt.EdgeLong));
         }},
        {"Seat Angle", []() -> Boxes& { return Attachments().SeatAngleProp; }, SeatField::Bolts,
         SideOrder::RightFirst, &RSeatBolts, &LSeatBolts, &RSeatAngleLimitState,
         &LSeatAngleLimitState, false, true, Suffix::EveryClick, kBearing, nullptr},
        {"Flange Plate", []() -> Boxes& { return Attachments().FlangePlateProp; },
         FlangePlateField::Bolts, SideOrder::RightFirst, &RTopPlateBolts, &LTopPlateBolts,
         &RFlangePlateLimitState, &LFlangePlateLimitState, false, true, Suffix::EveryClick,
         kBearing,
         [](Boxes& b) {
             SpacingInto(b, FlangePlateField::BoltSpacing);
             b(FlangePlateField::BoltEdgeLong).SetText(NumberText(CurrentBolt.EdgeLong));
             b(FlangePlateField::InnerGage).SetText(NumberText(Beam.Gage));
             AttachmentsForm& a = Attachments();
             if (a.NumbOfTrBoltLines(1).Value() == 0) a.NumbOfTrBoltLines(0).SetValue(true);
         }},
        {"Flange Angle F", []() -> Boxes& { return Attachments().FlangeAngleProp; },
         FlangeAngleField::BeamBolts, SideOrder::RightFirst, &RFlangeAngleBeamBolts,
         &LFlangeAngleBeamBolts, &RFlangeAngleFLimitState, &LFlangeAngleFLimitState, false, true,
         Suffix::AfterSelection, kBearing, nullptr},
        {"Flange Angle Osl", []() -> Boxes& { return Attachments().FlangeAngleProp; },
         FlangeAngleField::SupportBolts, SideOrder::RightFirst, &RFlangeAngleColumnBolts,
         &LFlangeAngleColumnBolts, &RFlangeAngleOslLimitState, &LFlangeAngleOslLimitState, false,
         true, Suffix::AfterSelection, kBearing, nullptr},
        {"Flange Tee Flange", []() -> Boxes& { return Attachments().TeeProp; },
         FlangeTeeField::FlangeBolts, SideOrder::RightFirst, &RTeeFlangeBolts, &LTeeFlangeBolts,
         nullptr, nullptr, false, false, Suffix::Never, "",
         [](Boxes&) { TeeFlangeBolts = CurrentBolt; }},
        {"Flange Tee Stem", []() -> Boxes& { return Attachments().TeeProp; },
         FlangeTeeField::StemBolts, SideOrder::RightFirst, &RTeeStemBolts, &LTeeStemBolts, nullptr,
         nullptr, false, false, Suffix::Never, "",
         [](Boxes&) {
             TeeStemBolts = CurrentBolt;
             TeeStemBolts.MemberEdgeTrans = Beam.ef;
         }},
        {"End Plate", []() -> Boxes& { return Attachments().EndPlateMomentProp; },
         MomentEndPlateField::Bolts, SideOrder::RightFirst, &REndPlateBolts, &LEndPlateBolts,
         &REndPlateBoltLimitState, &LEndPlateBoltLimitState, false, true, Suffix::EveryClick, "",
         [](Boxes& b) {
             if (CurrentBolt.ConnectionType == "SC")
                 SeismicDesign2005().SeismicBoltSelection(0).SetText(
                     b(MomentEndPlateField::Bolts).Text() + " (Design As Bearing Bolts)");
         }},
        // The connection to a column web opens on the last bolt chosen
        // anywhere: its side records are not read.
        {"MomenttoWeb", []() -> Boxes& { return Attachments().MomtoWebProp; },
         ColumnWebField::Bolts, SideOrder::RightFirst, nullptr, nullptr, &RMomentToWebLimitState,
         &LMomentToWebLimitState, false, false, Suffix::EveryClick, kBearing,
         [](Boxes& b) { SpacingInto(b, ColumnWebField::TopBoltSpacing); }},
        {"Column Splice", []() -> Boxes& { return Attachments().ColumnSpliceProps; }, 28,
         SideOrder::None, &ColSpliceBolts, &ColSpliceBolts, &ColumnSpliceLimitState,
         &ColumnSpliceLimitState, false, true, Suffix::EveryClick, kTwoBlanks, nullptr},
    };
    return members;
}

const Member* Find(std::string_view word) {
    for (const Member& m : Members())
        if (m.word == word) return &m;
    return nullptr;
}

// The side record and its suffix: right first means R when RightSideActive,
// else L; left first means L when LeftSideActive, else R.
bool RightSide(const Member& m) {
    if (m.order == SideOrder::RightFirst) return RightSideActive != 0;
    return LeftSideActive == 0;
}

void PresetLimitState(const std::string& suffix) {
    BoltSelectionForm& d = BoltSelection();
    if (suffix == " (Serviceability  Limit-State)") {
        d.ServiceabilityOrStrength(0).SetValue(true);
        SlipLimitState = "Serviceability";
    } else if (suffix == " (Strength  Limit-State)") {
        d.ServiceabilityOrStrength(1).SetValue(true);
        SlipLimitState = "Strength";
    } else {
        d.ServiceabilityOrStrength(0).SetValue(false);
        d.ServiceabilityOrStrength(1).SetValue(false);
    }
}

void WriteSuffix(const Member& m) {
    std::string* target = nullptr;
    if (m.order == SideOrder::None)
        target = m.rightSuffix;
    else if (LeftSideActive != 0)
        target = m.leftSuffix;
    else if (RightSideActive != 0)
        target = m.rightSuffix;
    if (!target) return;
    const bool sc = CurrentBolt.ConnectionType == "SC";
    if (sc && (SlipLimitState == "Serviceability" || SlipLimitState == "Strength"))
        *target = " (" + SlipLimitState + "  Limit-State)";
    else if (sc && SeismicMode != 0 && RGreaterThan3 != 0)
        *target = m.bearing;
    else
        *target = "";
}

// Only the bolt dialog's OK may change a record: the side record is read,
// never written, here (the last connection type goes into CurrentBolt alone).
void OpenBoltSelection(const Member& m) {
    BoltComponent = std::string(m.word);
    const bool right = RightSide(m);
    BoltData* side = right ? m.right : m.left;
    const std::string* suffix = right ? m.rightSuffix : m.leftSuffix;
    const bool load = side && (!m.onlyWithDiameter || side->Diameter > 0);
    std::string type = CurrentBolt.ConnectionType;
    if (load) {
        const std::string lastType = CurrentBolt.ConnectionType;
        CurrentBolt = *side;
        if (m.carryType) CurrentBolt.ConnectionType = lastType;
        type = CurrentBolt.ConnectionType;
    } else if (side && m.word == "Web Tee Flange") {
        // Its limit-state preset follows the side record even so.
        type = side->ConnectionType;
    }
    const bool preset = suffix && (load || m.word == "Web Tee Flange" || !side);
    if (preset && type == "SC") PresetLimitState(*suffix);
    BoltSelection().Show(platform::kModal);
    Boxes& boxes = m.boxes();
    boxes(m.box).SetText(BoltBoxText());
    if (CurrentBolt.ConnectionType == "SC")
        boxes(m.box).SetText(boxes(m.box).Text() + BoltClassText());
    if (m.dependents) m.dependents(boxes);
}

void ClickOf(std::string_view firstWord, std::string_view secondWord, int16_t index) {
    for (std::string_view word : {firstWord, secondWord}) {
        const Member* m = word.empty() ? nullptr : Find(word);
        if (!m || m->box != index) continue;
        OpenBoltSelection(*m);
        if (m->suffix != Suffix::Never) WriteSuffix(*m);
        return;
    }
    const Member* first = Find(firstWord);
    if (first && first->suffix == Suffix::EveryClick) WriteSuffix(*first);
}

bool IsBoltBox(std::string_view firstWord, std::string_view secondWord, int16_t index) {
    for (std::string_view word : {firstWord, secondWord}) {
        const Member* m = word.empty() ? nullptr : Find(word);
        if (m && m->box == index) return true;
    }
    return false;
}

// The single plate's width: (n - 1) s + e + Lh + C.
void SinglePlateLength() {
    Boxes& b = Attachments().WebPlateProp;
    // A box holding a comma derives nothing: the page's OK refuses it.
    for (int16_t field : {SinglePlateField::BoltLines, SinglePlateField::HorizontalBoltSpacing,
                          SinglePlateField::BoltToVerticalEdge})
        if (b(field).Text().find(',') != std::string::npos) return;
    const float n = TextToSingle(b(SinglePlateField::BoltLines).Text());
    const float s = TextToSingle(b(SinglePlateField::HorizontalBoltSpacing).Text());
    const float e = TextToSingle(b(SinglePlateField::BoltToVerticalEdge).Text());
    b(SinglePlateField::Width).SetText(NumberText((n - 1) * s + e + Beam.Lh + Beam.EndOffset));
}

} // namespace

void Attachments_ClipAngleProp_Click(int16_t index) {
    ClickOf("Clip Angles Osl", "Clip Angles Web", index);
}

void MoreAttachments_WebTeeProp_Click(int16_t index) {
    ClickOf("Web Tee Flange", "Web Tee Stem", index);
}

void Attachments_WebPlateProp_Click(int16_t index) {
    if (index == SinglePlateField::Bolts) ShearPlateBolts = CurrentBolt;
    const Member& m = *Find("Web Plate");
    if (index == SinglePlateField::Bolts) OpenBoltSelection(m);
    SinglePlateLength();
    WriteSuffix(m);
}

void Attachments_ShearEndPlateProp_Click(int16_t index) {
    Boxes& b = Attachments().ShearEndPlateProp;
    using F = ShearEndPlateField;
    if (index == F::OuterGage) b(F::OuterGageMirror).SetText(b(F::OuterGage).Text());
    if (index == F::OuterGageMirror) b(F::OuterGage).SetText(b(F::OuterGageMirror).Text());
    ClickOf("Shear End Plate", "", index);
}

void Attachments_SeatAngleProp_Click(int16_t index) {
    ClickOf("Seat Angle", "", index);
}

void Attachments_FlangePlateProp_Click(int16_t index) {
    ClickOf("Flange Plate", "", index);
}

void Attachments_FlangeAngleProp_Click(int16_t index) {
    ClickOf("Flange Angle F", "Flange Angle Osl", index);
}

void Attachments_TeeProp_Click(int16_t index) {
    ClickOf("Flange Tee Flange", "Flange Tee Stem", index);
}

void Attachments_EndPlateMomentProp_Click(int16_t index) {
    // The seismic end plate has its own bolt choice.
    if (SeismicMode != 0) return;
    ClickOf("End Plate", "", index);
}

void Attachments_MomtoWebProp_Click(int16_t index) {
    ClickOf("MomenttoWeb", "", index);
}

void Attachments_ColumnSpliceProps_Click(int16_t index) {
    ClickOf("Column Splice", "", index);
}

namespace {

void AttachArray(Boxes& boxes, void (*click)(int16_t), std::string_view first,
                 std::string_view second) {
    boxes.onClick = click;
    boxes.onKeyDown = [click, first, second](int16_t index, int16_t&, int16_t) {
        if (IsBoltBox(first, second, index)) click(index);
    };
}

} // namespace

void AttachBoltBoxes() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        AttachArray(a.ClipAngleProp, Attachments_ClipAngleProp_Click, "Clip Angles Osl",
                    "Clip Angles Web");
        AttachArray(a.WebPlateProp, Attachments_WebPlateProp_Click, "Web Plate", "");
        AttachArray(a.EndPlateMomentProp, Attachments_EndPlateMomentProp_Click, "End Plate", "");
        AttachArray(a.TeeProp, Attachments_TeeProp_Click, "Flange Tee Flange", "Flange Tee Stem");
        AttachArray(a.SeatAngleProp, Attachments_SeatAngleProp_Click, "Seat Angle", "");
        AttachArray(a.MomtoWebProp, Attachments_MomtoWebProp_Click, "MomenttoWeb", "");
        AttachArray(a.FlangePlateProp, Attachments_FlangePlateProp_Click, "Flange Plate", "");
        AttachArray(a.ShearEndPlateProp, Attachments_ShearEndPlateProp_Click, "Shear End Plate",
                    "");
        AttachArray(a.FlangeAngleProp, Attachments_FlangeAngleProp_Click, "Flange Angle F",
                    "Flange Angle Osl");
        a.ColumnSpliceProps.onClick = Attachments_ColumnSpliceProps_Click;
    });
    windows::AttachCodeBehind<MoreAttachmentsForm>([](MoreAttachmentsForm& m) {
        AttachArray(m.WebTeeProp, MoreAttachments_WebTeeProp_Click, "Web Tee Flange",
                    "Web Tee Stem");
    });
}
