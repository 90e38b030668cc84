#include "brace/records/user_defaults.h"

#include "platform/files/file_error.h"
#include "platform/shell/globals_reset.h"

namespace brace {

namespace {

// Reads field after field until the input gives out; the fields after that
// keep their zeros, as a short file reads back.
struct TolerantReader {
    model_detail::FieldReader reader;
    bool ok = true;

    template <class F> void operator()(F&& field) {
        if (!ok) return;
        try {
            reader(std::forward<F>(field));
        } catch (const platform::FileError&) {
            ok = false;
        }
    }
};

} // namespace

void Put(platform::BinaryOut& out, const UserDefaultsRecord& r) {
    model_detail::PutFields(out, r);
}

int GetPartial(platform::BinaryIn& in, UserDefaultsRecord& r) {
    UserDefaultsRecord copy{};
    TolerantReader walk{{in}};
    int whole = 0;
    for (int p = 0; p < UserDefaultsRecord::PartCount; ++p) {
        UserDefaultsRecord::PartFields(copy, walk, static_cast<UserDefaultsRecord::Part>(p));
        if (!walk.ok) break;
        ++whole;
    }
    r = std::move(copy);
    return whole;
}

namespace {

// Every global of user_defaults.h lives in this one object, so that the reset
// cannot miss one.
struct UserDefaultsState {
    UserDefaultsRecord UserDefaults{};
    std::string DefaultWMaterial;
    int16_t DefaultWMaterialIndex = 0;
    std::string DefaultWTMaterial;
    int16_t DefaultWTMaterialIndex = 0;
    std::string DefaultHSSMaterial;
    int16_t DefaultHSSMaterialIndex = 0;
    std::string DefaultMaterialRoundHSS;
    int16_t DefaultMaterialRoundHSSIndex = 0;
    std::string DefaultPipeMaterial;
    int16_t DefaultPipeMaterialIndex = 0;
    std::string DefaultPlateMaterialName;
    int16_t DefaultPlateMaterialIndex = 0;
    float CurrentFy = 0;
    float CurrentFu = 0;
    int16_t QuietClipAngleWarning = 0;
};

UserDefaultsState userDefaultsState;

} // namespace

UserDefaultsRecord& UserDefaults = userDefaultsState.UserDefaults;
std::string& DefaultWMaterial = userDefaultsState.DefaultWMaterial;
int16_t& DefaultWMaterialIndex = userDefaultsState.DefaultWMaterialIndex;
std::string& DefaultWTMaterial = userDefaultsState.DefaultWTMaterial;
int16_t& DefaultWTMaterialIndex = userDefaultsState.DefaultWTMaterialIndex;
std::string& DefaultHSSMaterial = userDefaultsState.DefaultHSSMaterial;
int16_t& DefaultHSSMaterialIndex = userDefaultsState.DefaultHSSMaterialIndex;
std::string& DefaultMaterialRoundHSS = userDefaultsState.DefaultMaterialRoundHSS;
int16_t& DefaultMaterialRoundHSSIndex = userDefaultsState.DefaultMaterialRoundHSSIndex;
std::string& DefaultPipeMaterial = userDefaultsState.DefaultPipeMaterial;
int16_t& DefaultPipeMaterialIndex = userDefaultsState.DefaultPipeMaterialIndex;
std::string& DefaultPlateMaterialName = userDefaultsState.DefaultPlateMaterialName;
int16_t& DefaultPlateMaterialIndex = userDefaultsState.DefaultPlateMaterialIndex;
float& CurrentFy = userDefaultsState.CurrentFy;
float& CurrentFu = userDefaultsState.CurrentFu;
int16_t& QuietClipAngleWarning = userDefaultsState.QuietClipAngleWarning;

void ResetBraceUserDefaults() {
    userDefaultsState = UserDefaultsState{};
}

namespace {
const bool kUserDefaultsResetRegistered = platform::RegisterGlobalsReset(&ResetBraceUserDefaults);
} // namespace

} // namespace brace
