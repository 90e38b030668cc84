#include "brace/ui/main/refresh.h"

#include "brace/kernel/messages.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/records/user_defaults.h"
#include "brace/windows/kes_brace.h"

namespace brace {

namespace {
int quietScopes = 0;
// Set while the option shows the design's connection.
bool showingColumnConnection = false;
} // namespace

bool ShowingColumnConnection() {
    return showingColumnConnection;
}

void ShowColumnConnectionOption(int16_t m) {
    if (m < 1 || m >= MemberCount) return;
    static const char* const kTypes[4] = {"Clip Angles", "Direct Welding", "Single Plate",
                                          "End Plate"};
    const std::string& type = ColumnConnectionType[m];
    int16_t k = type == "Fabricated Tee" ? 0 : -1;
    for (int16_t i = 0; i < 4; ++i)
        if (type == kTypes[i]) k = i;
    if (k < 0) return;
    struct Showing {
        Showing() { showingColumnConnection = true; }
        ~Showing() { showingColumnConnection = false; }
    } showing;
    KesBrace().GussetPLColOption(k).SetValue(true);
}

QuietDesignMessages::QuietDesignMessages() {
    ++quietScopes;
}

QuietDesignMessages::~QuietDesignMessages() {
    --quietScopes;
}

void RefreshJoint() {
    // A block being staged is designed by its replay; a design of the
    // half-staged joint would be thrown away.
    if (RedesignAndDrawHook && !StagingBatchBlock) RedesignAndDrawHook();
    // The design may weld a gusset chosen otherwise: the options say so.
    if (JointConfiguration == 0) ShowColumnConnectionOption(CurrentMember);
    // A design that found no suitable part went on with a stand-by size and
    // left its message: the user sees it once the joint is drawn. The codes
    // below 1 belong to the detail editor's Apply and stay for it.
    if (MessageCode <= 0) return;
    if (quietScopes > 0) {
        // Dropped, not kept: a later refresh whose design finds its part
        // must not show it.
        if (!InterfaceRun) MessageCode = 0;
        return;
    }
    MessageByCode();
}

std::string MemberTitle(int16_t m) {
    const bool base = JointConfiguration == 2;
    switch (m) {
    case 0:
        return "Column";
    case 1:
        return JointConfiguration == 1 ? "Beam" : "Right Side Beam";
    case 2:
        return "Left Side Beam";
    case 3:
        return base ? "Right Brace" : "Upper Right Brace";
    case 4:
        return "Lower Right Brace";
    case 5:
        return base ? "Left Brace" : "Upper Left Brace";
    case 6:
        return "Lower Left Brace";
    default:
        return "";
    }
}

std::string FamilyDefaultMaterial(int16_t m) {
    if (m < 0 || m >= MemberCount) return DefaultPlateMaterialName;
    switch (SectionType[m]) {
    case 0:
        return DefaultWMaterial;
    case 1:
        return DefaultWTMaterial;
    case 4:
        return !member[m].Section.empty() && member[m].Section[0] == 'P' ? DefaultPipeMaterial
                                                                         : DefaultHSSMaterial;
    default:
        return DefaultPlateMaterialName;
    }
}

} // namespace brace
