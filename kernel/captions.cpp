// SetCaptions: the unit words in the captions of the input windows.
#include "kernel/conversions.h"

#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"
#include "windows/kestrum_win.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace {
using platform::Control;
constexpr std::size_t npos = std::string::npos;
} // namespace

// Replaces a caption while keeping the control's right edge in place.
void SetCaptionKeepingRightEdge(Control& c, const std::string& caption) {
    const float right = c.Left() + c.Width();
    // Labels size themselves to the new caption and grow to the left, so that
    // the box beside them stays where it is; a tall label wraps its words.
    if (auto* label = dynamic_cast<platform::Label*>(&c)) {
        if (c.Height() > 400) label->SetWordWrap(true);
        label->SetAutoSize(true);
    }
    c.SetCaption(caption);
    if (c.Left() + c.Width() != right) c.SetLeft(right - c.Width());
}

std::string UnitCaption(const std::string& caption, std::size_t open, std::string_view unit) {
    std::string text = caption.substr(0, open + 1);
    text += unit;
    text += "):";
    return text;
}

namespace {

/// True when the caption already is UnitCaption(caption, open, unit) and
/// putting it back would change nothing: a label that sizes itself already,
/// wrapping if tall, or any other control. Most captions are so at every
/// read of a file after the first.
bool AlreadySaysUnit(const Control& c, std::size_t open, std::string_view unit) {
    const std::string& caption = c.Caption();
    if (caption.size() != open + 1 + unit.size() + 2 ||
        caption.compare(open + 1, unit.size(), unit) != 0 ||
        caption.compare(open + 1 + unit.size(), 2, "):") != 0)
        return false;
    if (c.Kind() != platform::ControlKind::Label) return true;
    const auto& label = static_cast<const platform::Label&>(c);
    return label.AutoSize() && (c.Height() <= 400 || label.WordWrap());
}

/// The bare unit-word labels beside the boxes ("in.", "mm ", "in.X" ...).
void RewriteUnitWordLabel(Control& c, bool moreAttachments) {
    // The words are a few characters long: a longer caption is none of them
    // (this runs for every control of both windows at each read).
    const std::string& was = c.Caption();
    if (was.size() > 5 && was.size() != LengthUnit.size() + 1) return;
    if (was.size() == LengthUnit.size() + 1 && was[0] == ' ' &&
        was.compare(1, std::string::npos, LengthUnit) == 0)
        c.SetCaption(LengthUnit);
    const std::string caption = c.Caption();
    if (Units != "US") {
        if (caption == "in.X")
            c.SetCaption(LengthUnit + "X");
        else if (caption == "in.")
            c.SetCaption(LengthUnit);
    } else {
        if (caption == "mm X")
            c.SetCaption(LengthUnit + "X");
        else if (caption == "mm ")
            c.SetCaption(LengthUnit);
    }
    if (moreAttachments) {
        const std::string now = c.Caption();
        if (now == "in. ")
            c.SetCaption(LengthUnit);
        else if (now == "in. X")
            c.SetCaption(LengthUnit + "X");
    }
}

/// The controls whose caption went from sixteenths of an inch to
/// millimetres. Metric weld sizes read "(mm )" like any length, so without
/// this a weld box other than a "Weld Size" one would come back to US units
/// labelled in inches while it takes sixteenths.
std::set<std::string>& SixteenthsCaptions() {
    static std::set<std::string> controls;
    return controls;
}

void ResetSixteenthsCaptions() {
    SixteenthsCaptions().clear();
}

const bool kResetSixteenthsCaptionsRegistered =
    platform::RegisterGlobalsReset(&ResetSixteenthsCaptions);

std::string CaptionKey(const Control& c, bool moreAttachments) {
    return (moreAttachments ? "MoreAttachments." : "Attachments.") + c.Name() + "(" +
           std::to_string(c.Index()) + ")";
}

/// The unit in brackets of one caption of Attachments or MoreAttachments.
void RewriteUnitInBrackets(Control& c, bool moreAttachments) {
    // Read in place: each branch builds its new caption before setting it.
    const std::string& caption = c.Caption();
    const std::size_t inch = caption.find("(in.)");
    const std::size_t sixteenths = caption.find("(1/16 in.)");
    const std::size_t mm = caption.find("(mm )");
    const std::size_t weldSize = caption.find("Weld Size");
    if (Units == "Metric" && sixteenths != npos) {
        SixteenthsCaptions().insert(CaptionKey(c, moreAttachments));
        c.SetCaption(UnitCaption(caption, sixteenths, LengthUnit));
    } else if (Units == "US" && mm != npos && weldSize == npos &&
               SixteenthsCaptions().erase(CaptionKey(c, moreAttachments)) != 0) {
        c.SetCaption(UnitCaption(caption, mm, "1/16 in."));
    } else if (Units == "US" && weldSize != npos) {
        // Weld sizes are typed in sixteenths in US units.
        const std::size_t open = caption.find('(');
        if (open != npos) c.SetCaption(caption.substr(0, open + 1) + "1/16 in.)");
    } else if (inch != npos || mm != npos) {
        const std::size_t open = inch != npos ? inch : mm;
        if (!AlreadySaysUnit(c, open, LengthUnit))
            SetCaptionKeepingRightEdge(c, UnitCaption(caption, open, LengthUnit));
    }
}

/// One control of Attachments or MoreAttachments.
void RewriteAttachmentCaption(Control& c, bool moreAttachments) {
    if (!c.HasCaption()) return;
    // Every unit rewritten in a caption is in brackets.
    if (c.Caption().find('(') != npos) RewriteUnitInBrackets(c, moreAttachments);
    // Both windows carry bare unit-word labels; each must turn back as well as
    // forth, or a box typed in inches would stay labelled in millimetres.
    RewriteUnitWordLabel(c, moreAttachments);
}

/// The first of two texts in a caption.
std::size_t FindEither(const std::string& caption, std::string_view a, std::string_view b) {
    const std::size_t at = caption.find(a);
    return at != npos ? at : caption.find(b);
}

/// One control of Utilities (the steel shapes table).
void RewriteUtilitiesCaption(Control& c) {
    if (!c.HasCaption() || c.Caption().find('(') == npos) return;
    const std::string& caption = c.Caption();
    const std::size_t length = FindEither(caption, "(in.", "(mm ");
    const std::size_t area = FindEither(caption, "(in^2", "(mm^2");
    const std::size_t modulus = FindEither(caption, "(in^3", "(cm^3");
    if (length != npos) {
        if (!AlreadySaysUnit(c, length, LengthUnit))
            SetCaptionKeepingRightEdge(c, UnitCaption(caption, length, LengthUnit));
    } else if (area != npos) {
        if (!AlreadySaysUnit(c, area, AreaUnit))
            SetCaptionKeepingRightEdge(c, UnitCaption(caption, area, AreaUnit));
    } else if (modulus != npos && (Units == "Metric" || Units == "US")) {
        // The table shows section moduli in cm^3 in metric units (mm^3 / 1000);
        // back in US units the caption must say in^3 again. The words are
        // fixed here, so that a caption rewritten before the unit words are
        // set (or under an unknown unit system) never loses its unit.
        SetCaptionKeepingRightEdge(
            c, UnitCaption(caption, modulus, Units == "Metric" ? "cm^3" : "in^3"));
    }
}

void SetCaption(platform::Form* form, const std::string& name, int16_t index,
                const std::string& caption) {
    if (!form) return;
    Control* c = nullptr;
    if (index < 0) {
        c = form->FindControl(name);
    } else if (platform::ControlArrayBase* array = form->FindArray(name)) {
        c = array->At(index);
    }
    if (c && c->HasCaption()) c->SetCaption(caption);
}

void SetFixedCaptions() {
    const bool metric = Units == "Metric";

    KestrumWinForm& main = KestrumWin();
    static constexpr int16_t kFemaLabels[6] = {0, 1, 2, 3, 4, 9};
    static constexpr const char* kFemaUs[6] = {"L (ft)",    "H (ft)",  "Wg (k/ft)",
                                               "Pg (kips)", "Lp (ft)", "Shf (in.)"};
    static constexpr const char* kFemaMetric[6] = {"L (m)",   "H (m)",  "Wg (kN/m)",
                                                   "Pg (kN)", "Lp (m)", "Shf (mm)"};
    for (int i = 0; i < 6; ++i)
        SetCaption(&main, "FemaParameters", kFemaLabels[i], metric ? kFemaMetric[i] : kFemaUs[i]);

    for (int16_t i = 0; i <= 4; ++i) {
        platform::Label& label = main.BeamLabels(i);
        std::string caption = label.Caption();
        const std::size_t at = caption.find(metric ? "in." : " mm");
        if (at == npos) continue;
        caption.replace(at, 3, metric ? " mm" : "in.");
        label.SetCaption(caption);
    }

    const bool lrfd = Spec == "LRFD";
    ShearLoadSymbol = lrfd ? "Vu" : "Va";
    MomentLoadSymbol = lrfd ? "Mu" : "Ma";
    AxialLoadSymbol = lrfd ? "Pu" : "Pa";

    platform::Form* seismic = platform::FindForm("SeismicDesign2005");
    SetCaption(seismic, "LengthofBeams", -1,
               metric ? "ClearSpan of Beams (m)" : "ClearSpan of Beams (Feet)");
    SetCaption(seismic, "Label2", 1,
               metric ? "Total Gravity Load (kN)" : "Total Gravity Load (kips)");
    SetCaption(seismic, "Label2", 2,
               metric
                   ? "Distance from Column Face to Center of Gravity of Total Gravity Load(m)"
                   : "Distance from Column Face to Center of Gravity of Total Gravity Load(Feet)");
}

} // namespace

// The list is copied because a caption's Change handler may load or unload
// controls.
void ForEachControlOf(const char* formName, const std::function<void(Control&)>& visit) {
    platform::Form* form = platform::FindForm(formName);
    if (!form) return;
    const std::vector<Control*> controls = form->Controls();
    for (Control* c : controls)
        visit(*c);
}

void SetCaptions() {
    ForEachControlOf("Attachments", [](Control& c) { RewriteAttachmentCaption(c, false); });
    ForEachControlOf("MoreAttachments", [](Control& c) { RewriteAttachmentCaption(c, true); });
    ForEachControlOf("Utilities", [](Control& c) { RewriteUtilitiesCaption(c); });
    SetFixedCaptions();
}
