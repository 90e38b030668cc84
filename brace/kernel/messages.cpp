#include "brace/kernel/messages.h"

#include "brace/records/batch_state.h"
#include "brace/windows/angles_and_plates.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"

#include <string>

namespace brace {

int16_t MessageCode = 0;

namespace {

struct CodedMessage {
    int16_t code;
    const char* text;
    const char* title;
    int16_t icon;
};

constexpr CodedMessage kMessages[] = {
    {1, "Component Not Active", "FYI", platform::kInformation},
    {6, "Can't find a suitable angle for Claw Angles, will show L8X8X1-1/8 to continue.", "Error",
     platform::kExclamation},
    {7, "Can't find a suitable angle for Clip Angles, will show L8X8X1-1/8 to continue.", "Error",
     platform::kExclamation},
    {9, "You must place a beam First.", "Error", platform::kExclamation},
    {kNoContinuousClipAngleMessage,
     "Cannot find a suitable clipangle.\rYou might try selecting one from the list in 'More "
     "Data' window\rand see if it satisfies the requirements.",
     "Error", platform::kExclamation},
    {10, "You must define the column First.", "Error", platform::kExclamation},
    {201, "Invalid format! Correct formats are: 0.75, 3/4, or 1 1/2", "Error",
     platform::kExclamation},
};

} // namespace

void MessageByCode() {
    if (InterfaceRun) return;
    if (MessageCode == -1) {
        platform::MsgBox("Applied to " + AnglesAndPlates().ComponentList.Text(),
                         platform::kOKOnly | platform::kInformation, "Confirming");
    } else {
        for (const CodedMessage& m : kMessages) {
            if (m.code != MessageCode) continue;
            platform::MsgBox(m.text, platform::kOKOnly | m.icon, m.title);
            break;
        }
    }
    MessageCode = 0;
}

void ResetBraceMessages() {
    MessageCode = 0;
}

namespace {
const bool kBraceMessagesResetRegistered = platform::RegisterGlobalsReset(&ResetBraceMessages);
}

} // namespace brace
