// The number boxes of the More Data editor that hold a comma: "2,5" read with
// a decimal comma, or "1,500" with a thousands separator, would store a plate,
// bolt count or weld far from what was meant, so such a box is refused by
// name and nothing of it is taken.
#pragma once

#include "platform/forms/controls.h"

#include <cstdint>
#include <string>

namespace brace {

struct AnglesAndPlatesForm;

/// True when the box's text holds a comma.
bool HoldsComma(const platform::TextBox& box);

/// When box holds a comma: says so, naming the box by `name` and quoting its
/// text (a box unless a batch runs), and gives true. Otherwise false.
bool RefusesComma(const platform::TextBox& box, const std::string& name);

/// The name a box of a page goes by: its label's caption without the " ="
/// or ":" that leads to the box, and the page's caption ("End Setback (in.)
/// in BRACE").
std::string BoxNameOn(const platform::Label& label, const platform::Frame& page);

/// The name of the load adjustment's vertical force box i (0 the column's,
/// 1 the beam's): "Vertical Force Column in LOAD ADJUSTMENT".
std::string VerticalForceName(AnglesAndPlatesForm& f, int16_t i);

/// The first number box that the Apply of member m reads from its pages and
/// that holds a comma, refused by name as RefusesComma does: true when one
/// was refused, and then nothing of the pages is to be stored.
bool MoreDataPagesRefuseComma(int16_t m);

} // namespace brace
