// The steps the current and the legacy connection file readers share: the
// counted texts, the transfer force options and the material relinking.
#pragma once

#include "platform/files/binary.h"

#include <optional>
#include <string>

namespace brace {

/// A 16-bit count, then that many characters; a negative count throws
/// platform::FileError.
std::string ReadCountedText(platform::BinaryIn& in);

/// A transfer force box's text: the force over ForceFactor cut to a whole
/// number, with a leading blank when it is not negative.
std::string TransferForceBoxText(float force);

/// The transfer force options of the main window: "Input Transfer Force"
/// (BeamFxorTransfer(1)) when TransferForceInput is set, with the transfer
/// force of the current beam in prop(7) or prop(8) in configuration 0, else
/// "Input Beam Axial Force"; PreferenceChecks(4) ticked when
/// CheckGussetBetweenBraces is set.
void ShowTransferForceOptions();

/// What a side without a beam means for its braces: two braces there share
/// the column (TwoBracesOnColumnSide, no gusset to the column only), a lone
/// brace's gusset goes to the column only (GussetColumnOnly).
void ApplySideRules();

/// The member labels of the material messages, members 0 to 6.
const std::string& MemberLabel(int member);

/// The material renames and the material list: old grade names take their
/// current names, each member's Fy and Fu come from the list, and a grade the
/// list lacks is replaced by the list's text with one message per member
/// (none during a batch run). The base plate slots of a column base
/// (section "Base Plate") keep what they hold.
void RelinkMaterials();

/// Why a file read is refused when a member with a section names a grade
/// (as RelinkMaterials names it) the material list does not hold, which
/// RelinkMaterials would replace by the list's first grade; none when every
/// member's grade is listed.
std::optional<std::string> UnlistedMemberGrade();

} // namespace brace
