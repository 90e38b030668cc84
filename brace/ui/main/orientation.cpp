#include "brace/ui/main/orientation.h"

#include "brace/records/members.h"
#include "brace/windows/kes_brace.h"

#include <algorithm>
#include <string>

namespace brace {

bool MemberInPlane(int m) {
    return !(member[m].WebOrientation == platform::Variant{std::string("Out of Plane")});
}

int16_t MemberFamily(int m) {
    return std::clamp<int16_t>(SectionType[m], 0, 6);
}

void LockOrientation(bool locked, int16_t selected) {
    KesBraceForm& f = KesBrace();
    f.WebOrient(selected).SetValue(true);
    f.WebOrient(0).SetEnabled(!locked || selected == 0);
    f.WebOrient(1).SetEnabled(!locked || selected == 1);
}

void ShowOrientationOptions(int16_t m) {
    if (m < 0 || m >= MemberCount) return;
    static const char* const kCaptions[7] = {
        "Web Orientation:", "Web Orientation:", "Long Leg:",       "Long Legs:",
        "Long Side:",       "Back of Channel:", "Back of Channel:"};
    const int16_t family = MemberFamily(m);
    KesBrace().proptyp(2).SetCaption(kCaptions[family]);
    const int16_t stored = MemberInPlane(m) ? 0 : 1;
    switch (family) {
    case 0:
        // Only the column turns its web; a W beam or brace stays in plane.
        if (m == 0)
            LockOrientation(false, stored);
        else
            LockOrientation(true, IsBrace(m) ? stored : int16_t{0});
        break;
    case 1:
    case 5:
    case 6:
        LockOrientation(true, 1);
        break;
    default:
        LockOrientation(false, stored);
        break;
    }
}

} // namespace brace
