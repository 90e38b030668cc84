#include "ui/dialogs/page_helpers.h"

#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/material_globals.h"
#include "windows/attachments.h"
#include "windows/more_attachments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace pages {

namespace {

// Every list and picture that lies on an attachment form itself, with the
// page it belongs to.
struct FormList {
    platform::Control* control;
    const platform::Frame* page;
};

std::vector<FormList> FormLists() {
    AttachmentsForm& a = Attachments();
    MoreAttachmentsForm& m = MoreAttachments();
    return {
        {&a.ClipAngleList, &a.ClipAngleFrame},
        {&a.AttachmentMaterial(0), &a.ClipAngleFrame},
        {&a.ElectrodeList(0), &a.ClipAngleFrame},
        {&a.AttachmentMaterial(1), &a.FlangePlates},
        {&a.ElectrodeList(1), &a.FlangePlates},
        {&a.AttachmentMaterial(2), &a.WebPlateFrame},
        {&a.ElectrodeList(2), &a.WebPlateFrame},
        {&a.AttachmentMaterial(3), &a.EndPlateShear},
        {&a.ElectrodeList(3), &a.EndPlateShear},
        {&a.AttachmentMaterial(4), &a.Seated},
        {&a.ElectrodeList(4), &a.Seated},
        {&a.SeatAngle(0), &a.Seated},
        {&a.SeatAngle(1), &a.Seated},
        {&a.SeatAngle(2), &a.Seated},
        {&a.TeeList(2), &a.Seated},
        {&a.SeatIcon, &a.Seated},
        {&a.FlangeAngleList, &a.FlangeAngles},
        {&a.AttachmentMaterial(5), &a.FlangeAngles},
        {&a.ElectrodeList(5), &a.FlangeAngles},
        {&a.AttachmentMaterial(6), &a.EndPlateMoment},
        {&a.ElectrodeList(6), &a.EndPlateMoment},
        {&a.TeeList(0), &a.FlangeTee},
        {&a.TeeList(1), &a.FlangeTee},
        {&a.AttachmentMaterial(7), &a.FlangeTee},
        {&a.ElectrodeList(7), &a.FlangeTee},
        {&a.AttachmentMaterial(9), &a.FlangeTee},
        {&a.ElectrodeList(9), &a.FlangeTee},
        {&a.TeeBoltLayout(0), &a.FlangeTee},
        {&a.TeeBoltLayout(1), &a.FlangeTee},
        {&a.AttachmentMaterial(8), &a.MomContoWeb},
        {&a.ElectrodeList(8), &a.MomContoWeb},
        {&a.ChannelList, &a.ColumnSpliceFrame},
        {&a.AttachmentMaterial(10), &a.ColumnSpliceFrame},
        {&a.ElectrodeList(10), &a.ColumnSpliceFrame},
        {&a.BeamSketch, &a.BeamDataFrame},
        {&m.AttachmentMaterial(0), &m.DblPlateandStiffeners},
        {&m.ElectrodeList(0), &m.DblPlateandStiffeners},
        {&m.WebTeeList, &m.WebTeeFrame},
        {&m.AttachmentMaterial(1), &m.WebTeeFrame},
        {&m.ElectrodeList(1), &m.WebTeeFrame},
    };
}

} // namespace

void ShowListsOf(const platform::Frame& page) {
    for (const FormList& l : FormLists()) {
        const bool own = l.page == &page;
        l.control->SetVisible(own);
        // A list stays in front of the page it lies over.
        if (own && dynamic_cast<platform::ComboBox*>(l.control)) l.control->ZOrder(0);
    }
}

float Number(const platform::TextBox& box) {
    return TextToSingle(box.Text());
}

bool HoldsNoSingle(const platform::TextBox& box) {
    const std::string text = box.Text();
    // Read as a decimal comma, "1,500" would give a part for 1.5; a
    // thousands separator read as a point makes it a thousand times too
    // small, so neither reading is taken.
    if (text.find(',') != std::string::npos) return true;
    return !(std::fabs(TextToDouble(text)) <= std::numeric_limits<float>::max()) ||
           HoldsNoNumberText(text);
}

void Show(platform::TextBox& box, float value) {
    box.SetText(PlainNumberText(value));
}

int16_t Count(const platform::TextBox& box) {
    const float n = std::nearbyint(Number(box));
    return static_cast<int16_t>(std::clamp(n, -32768.0f, 32767.0f));
}

void Enable(platform::ControlArray<platform::TextBox>& boxes, std::initializer_list<int16_t> which,
            bool enabled) {
    for (int16_t i : which)
        boxes(i).SetEnabled(enabled);
}

void EmptyAndDisable(platform::ControlArray<platform::TextBox>& boxes,
                     std::initializer_list<int16_t> which) {
    for (int16_t i : which) {
        boxes(i).SetEnabled(false);
        boxes(i).SetText("");
    }
}

void ShowWeld(platform::TextBox& box, float size) {
    Show(box, size * static_cast<float>(WeldSizeDivisor));
}

float Weld(const platform::TextBox& box) {
    const float divisor = WeldSizeDivisor != 0 ? static_cast<float>(WeldSizeDivisor) : 1.0f;
    return Number(box) / divisor;
}

float WeldRoundedUp(float size, float slack) {
    const float shown = std::ceil(size * static_cast<float>(WeldSizeDivisor) - slack);
    return shown == 0 ? 0.0f : shown;
}

void ShowWeldRoundedUp(platform::TextBox& box, float size, float slack) {
    Show(box, WeldRoundedUp(size, slack));
}

std::string TextIn(const platform::Variant& v) {
    const std::string* text = std::get_if<std::string>(&v.value);
    return text ? *text : std::string();
}

void SelectMaterial(platform::ComboBox& list, const std::string& material) {
    const int16_t at = static_cast<int16_t>(GetMaterialListIndex(TrimRight(material)));
    if (at >= 0 && at < list.ListCount()) list.SetListIndex(at);
}

bool TakeMaterial(const platform::ComboBox& list) {
    // A grade "Add Material" gave a full list sits at the last slot the
    // strength tables hold.
    const int16_t at = list.ListIndex();
    if (at < 0 || at >= kMaterialSlots) return false;
    CurrentMaterial = list.Text();
    CurrentFy = MaterialFy[static_cast<size_t>(at)];
    CurrentFu = MaterialFu[static_cast<size_t>(at)];
    return true;
}

void StoreMaterial(const platform::ComboBox& list, std::string& material, float& Fy, float& Fu) {
    if (!TakeMaterial(list)) return;
    material = CurrentMaterial;
    Fy = CurrentFy;
    Fu = CurrentFu;
}

void FillEmptyBoltBox(platform::TextBox& box, const char* component, BoltText text) {
    if (!box.Enabled() || !box.Text().empty()) return;
    BoltComponent = component;
    BoltsOK();
    DeactivateBolts();
    box.SetText(text == BoltText::WithClass ? BoltBoxText() + BoltClassText() : BoltBoxText());
}

namespace detail {

bool PutBackLostNumbers(const std::vector<float*>& floats, const std::vector<float>& before) {
    bool putBack = false;
    for (std::size_t i = 0; i < floats.size() && i < before.size(); ++i) {
        if (!std::isfinite(before[i]) || std::isfinite(*floats[i])) continue;
        *floats[i] = before[i];
        putBack = true;
    }
    return putBack;
}

} // namespace detail

int16_t LargestNumberBox(const platform::ControlArray<platform::TextBox>& boxes,
                         const std::vector<int16_t>& which) {
    int16_t largest = -1;
    float size = -1;
    for (int16_t b : which) {
        const platform::TextBox& box = boxes(b);
        if (!box.Enabled()) continue;
        const float n = std::fabs(Number(box));
        if (n > size) {
            size = n;
            largest = b;
        }
    }
    return largest;
}

std::optional<Check> FirstUnusable(const platform::ControlArray<platform::TextBox>& boxes,
                                   std::initializer_list<Check> checks) {
    for (const Check& c : checks) {
        const platform::TextBox& box = boxes(c.box);
        if (box.Enabled() && (HoldsNoSingle(box) || (c.count ? Count(box) < 1 : Number(box) < 0)))
            return c;
    }
    return std::nullopt;
}

} // namespace pages
