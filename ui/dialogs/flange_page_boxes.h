// What the flange angle, flange tee and column web pages share beyond the
// helpers of every attachment page: a list entry selected by position, the
// slack their rounded-up weld sizes allow, and the label an OK names. Private to ui/dialogs.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "ui/dialogs/page_helpers.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace flange_pages {

using pages::Boxes;

using pages::Check;
using pages::Count;
using pages::EmptyAndDisable;
using pages::Enable;
using pages::FillEmptyBoltBox;
using pages::FirstUnusable;
using pages::Number;
using pages::SelectMaterial;
using pages::Show;
using pages::ShowWeld;
using pages::ShowWeldRoundedUp;
using pages::StoreMaterial;
using pages::TextIn;
using pages::Weld;

/// A weld size stored as a length may carry float noise: 5/16 in. shows as
/// 5, not 6, when rounded up to whole sixteenths.
inline constexpr float kWeldSlack = 1e-3f;

/// The list selects entry `at`; nothing selected when `at` lies outside it
/// (a record without a section, or one a failed search left behind).
void SelectEntry(platform::ComboBox& list, int at);

/// The caption of the label of the first box of `checks` that cannot be
/// stored (FirstUnusable); empty when every box can be.
std::string FirstUnusableCaption(const Boxes& boxes,
                                 const platform::ControlArray<platform::Label>& labels,
                                 std::initializer_list<Check> checks);

} // namespace flange_pages
