// The DXF set-up file (dxfdefault.bin) on any bytes: a file that holds no
// whole record, or one the set-up dialog could not have stored (a colour
// off the palette, a layer name DXF readers refuse), leaves DxfSetup as it
// was; a record taken is the one in the file, with an empty name as "0",
// and it writes back as the bytes it came from.
#include "fuzz/fuzz_support.h"

#include "platform/files/binary.h"
#include "platform/shell/globals_reset.h"
#include "records/dxf_setup.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::ResetAllGlobals();
    const std::string path = fuzz::ScratchPath("dxfdefault.bin");
    const std::string bytes(fuzz::AsText(data, size));
    fuzz::WriteFile(path, bytes);
    DxfSetup = DefaultDxfSetup();
    const DxfLayerSetup before = DxfSetup;
    if (!ReadDxfSetupFile(path)) {
        fuzz::Check(DxfSetup == before, "a refused file changed the set-up");
        return 0;
    }
    // The record as it stands in the file.
    DxfLayerSetup stored;
    platform::MemoryIn in(bytes);
    Get(in, stored);
    platform::MemoryOut out;
    Put(out, stored);
    const std::string written = out.bytes();
    fuzz::Check(bytes.compare(0, written.size(), written) == 0,
                "the record read writes back as other bytes");
    for (int i = 0; i < 5; ++i) {
        fuzz::Check(UsableDxfColour(stored.Color[i]), "a colour off the palette was taken");
        fuzz::Check(UsableDxfLayerName(stored.Layer[i]), "a layer name readers refuse was taken");
        if (stored.Layer[i].empty()) stored.Layer[i] = "0";
    }
    fuzz::Check(DxfSetup == stored, "the set-up taken is not the file's record");
    return 0;
}
