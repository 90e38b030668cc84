#include "records/dxf_setup.h"

#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/shell/globals_reset.h"

#include <utility>

DxfLayerSetup DxfSetup;

void Put(platform::BinaryOut& out, const DxfLayerSetup& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, DxfLayerSetup& r) {
    model_detail::GetFields(in, r);
}

bool UsableDxfLayerName(const std::string& name) {
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return name.find_first_of(kLayerNameForbidden) == std::string::npos;
}

bool UsableDxfColour(int32_t colour) {
    return colour >= 0 && colour <= 255;
}

bool ReadDxfSetupFile(const std::string& path) {
    if (!platform::FileExists(path)) return false;
    DxfLayerSetup read;
    try {
        const std::string bytes = platform::ReadFileBytes(path);
        platform::MemoryIn in(bytes);
        Get(in, read);
    } catch (const platform::FileError&) {
        return false;
    }
    // Nothing of ours writes the file: it comes from other machines and
    // hand edits, and every entity of a DXF export carries these values.
    for (const int32_t colour : read.Color)
        if (!UsableDxfColour(colour)) return false;
    for (std::string& name : read.Layer) {
        if (!UsableDxfLayerName(name)) return false;
        if (name.empty()) name = "0";
    }
    DxfSetup = std::move(read);
    return true;
}

DxfLayerSetup DefaultDxfSetup() {
    DxfLayerSetup s;
    for (size_t i = 0; i < s.Layer.size(); ++i)
        s.Layer[i] = "KSM" + std::to_string(i + 1);
    return s;
}

void ResetDxfSetup() {
    DxfSetup = DxfLayerSetup{};
}

namespace {
const bool kResetDxfSetupRegistered = platform::RegisterGlobalsReset(&ResetDxfSetup);
} // namespace
