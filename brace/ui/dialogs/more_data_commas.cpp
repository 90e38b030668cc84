#include "brace/ui/dialogs/more_data_commas.h"

#include "brace/records/batch_state.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/box_refusals.h"
#include "platform/prompts/prompts.h"

#include <initializer_list>
#include <utility>

namespace brace {

namespace {

// A label's caption without the " = " or ":" that leads to its box.
std::string BoxName(const platform::Label& label) {
    std::string name = label.Caption();
    while (!name.empty() && (name.back() == ' ' || name.back() == '=' || name.back() == ':'))
        name.pop_back();
    return name;
}

} // namespace

std::string VerticalForceName(AnglesAndPlatesForm& f, int16_t i) {
    return "Vertical Force " + BoxNameOn(f.VforceLabels(i), f.LoadAdjustment);
}

namespace {

using Indexes = std::initializer_list<int16_t>;
using Pairs = std::initializer_list<std::pair<int16_t, int16_t>>;

// The page's number boxes: `same` named by the label of their own index,
// `moved` as (box, label) pairs; `frame` gives the page's caption.
bool PageRefuses(const platform::ControlArray<platform::TextBox>& boxes,
                 const platform::ControlArray<platform::Label>& labels,
                 const platform::Frame& frame, Indexes same, Pairs moved = {}) {
    const auto refuses = [&](int16_t box, int16_t label) {
        return boxes.Exists(box) &&
               RefusesComma(boxes(box), labels.Exists(label) ? BoxNameOn(labels(label), frame)
                                                             : frame.Caption());
    };
    for (int16_t box : same)
        if (refuses(box, box)) return true;
    for (const auto& [box, label] : moved)
        if (refuses(box, label)) return true;
    return false;
}

bool SupportPageRefuses(AnglesAndPlatesForm& f, int16_t m) {
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles")
        return PageRefuses(f.ClipAngleProp, f.ClipAngleLables, f.ClipAngleFrame, {0, 3, 4},
                           {{6, 8}, {7, 9}, {9, 11}});
    if (type == "Single Plate")
        return PageRefuses(f.SinglePlateProps, f.SinglePlateLabels, f.ShearPlateFrame,
                           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    if (type == "Fabricated Tee")
        return PageRefuses(f.FabTeeProps, f.FabTeeLabels, f.FabTeeFrame,
                           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    if (type == "End Plate")
        return PageRefuses(f.EndPlateProps, f.EndPlateLabels, f.EndPlateFrame,
                           {0, 1, 2, 3, 4, 5, 7, 8, 9, 10});
    return false;
}

bool BracePagesRefuse(AnglesAndPlatesForm& f) {
    if (PageRefuses(f.ClawAngleProp, f.ClawAngleLabels, f.ClawAngleFrame, {0, 3, 4})) return true;
    if (PageRefuses(f.GussetPlateProp, f.GussetLabels, f.GussetPlateFrame,
                    {0, 1, 2, 3, 4, 5, 7, 8, 9}, {{10, 18}, {11, 19}}))
        return true;
    for (int16_t i : {0, 1})
        if (RefusesComma(f.Vforce(i), VerticalForceName(f, i))) return true;
    if (PageRefuses(f.WebPlateProp, f.WebPlateLabels, f.WebPlateFrame,
                    {0, 1, 2, 4, 5, 6, 7, 9, 10}))
        return true;
    return PageRefuses(f.BraceProp, f.BraceLabels, f.BraceFrame,
                       {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11});
}

} // namespace

std::string BoxNameOn(const platform::Label& label, const platform::Frame& page) {
    return BoxName(label) + " in " + page.Caption();
}

bool HoldsComma(const platform::TextBox& box) {
    return box.Text().find(',') != std::string::npos;
}

bool RefusesComma(const platform::TextBox& box, const std::string& name) {
    if (!HoldsComma(box)) return false;
    if (InterfaceRun == 0)
        platform::MsgBox("The value \"" + box.Text() + "\" of " + name + kCommaRefusal,
                         platform::kOKOnly + platform::kExclamation);
    return true;
}

bool MoreDataPagesRefuseComma(int16_t m) {
    if (m < 0 || m > 6) return false;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (SupportPageRefuses(f, m)) return true;
    if (IsBeam(m)) return PageRefuses(f.BeamProp, f.BeamLabels, f.BeamFrame, {0, 1, 2, 3, 4});
    if (IsBrace(m)) return BracePagesRefuse(f);
    return false;
}

} // namespace brace
