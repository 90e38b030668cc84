#include "brace/model/reader_steps.h"

#include "brace/kernel/geometry.h"
#include "brace/records/batch_state.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "brace/windows/kes_brace.h"
#include "model/table_text.h"
#include "platform/prompts/prompts.h"

#include <cmath>
#include <string>

namespace brace {

std::string TransferForceBoxText(float force) {
    const float divided = ForceFactor != 0 ? force / ForceFactor : force;
    const double whole = std::isfinite(divided) ? std::floor(divided) : 0;
    const std::string digits = std::to_string(static_cast<long long>(whole));
    return whole >= 0 ? " " + digits : digits;
}

void ShowTransferForceOptions() {
    KesBraceForm& w = KesBrace();
    if (TransferForceInput) {
        w.BeamFxorTransfer(1).SetValue(true);
        if (JointConfiguration == 0 && CurrentMember == 1)
            w.prop(7).SetText(TransferForceBoxText(TransferForceRightTension));
        if (JointConfiguration == 0 && CurrentMember == 2)
            w.prop(8).SetText(TransferForceBoxText(TransferForceLeftTension));
    } else {
        w.BeamFxorTransfer(0).SetValue(true);
    }
    if (CheckGussetBetweenBraces) w.PreferenceChecks(4).SetValue(platform::kChecked);
}

void ApplySideRules() {
    for (int beam = 1; beam <= 2; ++beam) {
        if (!member[beam].Section.empty()) continue;
        const int upper = FirstBraceOfSide(beam), lower = upper + 1;
        if (!member[upper].Section.empty() && !member[lower].Section.empty()) {
            TwoBracesOnColumnSide[upper] = TwoBracesOnColumnSide[lower] = -1;
            GussetColumnOnly[upper] = GussetColumnOnly[lower] = 0;
        } else {
            for (int brace : {upper, lower}) {
                if (member[brace].Section.empty()) continue;
                GussetColumnOnly[brace] = -1;
                TwoBracesOnColumnSide[brace] = 0;
                break;
            }
        }
    }
}

std::string ReadCountedText(platform::BinaryIn& in) {
    return in.GetText();
}

const std::string& MemberLabel(int member) {
    static const std::string labels[MemberCount] = {"Column",
                                                    "Right Side Beam",
                                                    "Left Side Beam",
                                                    "Upper Right Brace",
                                                    "Lower Right Brace",
                                                    "Uper Left Brace",
                                                    "Lower Left Brace"};
    static const std::string none;
    return member >= 0 && member < MemberCount ? labels[member] : none;
}

namespace {

/// The grade name of this program for a member grade an earlier version
/// spelt otherwise.
std::string CurrentGradeName(const MemberRecord& m) {
    if (m.Material == "A500-GR B") return m.Fy == 42 ? "A500-B-42" : "A500-B-46";
    if (m.Material == "A500-GR C") return "A500-B-46";
    if (m.Material == "A53-GR B") return "A53-B";
    return m.Material;
}

} // namespace

std::optional<std::string> UnlistedMemberGrade() {
    for (int i = 0; i < MemberCount; ++i) {
        const MemberRecord& m = member[i];
        if (m.Section.empty() || m.Section == "None" || m.Section == "Base Plate") continue;
        const std::string grade = CurrentGradeName(m);
        // A member with no grade named keeps what the relinking gives it.
        if (TrimText(grade).empty()) continue;
        if (!ListedGrade(grade))
            return "it names the steel grade " + TrimText(grade) + " for the " + MemberLabel(i) +
                   ", which the material list of this computer does not hold.";
    }
    return std::nullopt;
}

void RelinkMaterials() {
    const platform::ListBox& list = KesBrace().Materials;
    for (int i = 0; i < MemberCount; ++i) {
        MemberRecord& m = member[i];
        // The two slots of a column base that stand for its base plate hold
        // the plate's strengths, not those of a member grade: relinked, they
        // would take the list's first grade (and a message about a grade
        // nobody chose) at every read.
        if (m.Section == "Base Plate") continue;
        m.Material = CurrentGradeName(m);
        const int16_t at = MaterialIndex(m.Material);
        if (at >= 0 && at < static_cast<int16_t>(MaterialFy.size())) {
            m.Fy = MaterialFy[at];
            m.Fu = MaterialFu[at];
        }
        if (m.Section.empty() || m.Section == "None") continue;
        const std::string listed = at < list.ListCount() ? list.List(at) : std::string();
        if (listed == m.Material) continue;
        const std::string read = m.Material;
        m.Material = listed;
        if (!InterfaceRun)
            platform::MsgBox("The material read from file," + read + ", for the " + MemberLabel(i) +
                                 " is not in the database. Add the material or select another "
                                 "material from the list after the file is loaded.",
                             platform::kOKOnly);
    }
}

} // namespace brace
