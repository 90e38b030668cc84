// The DXF set-up: the colour index and the layer name of each of the five
// groups a DXF drawing is written in, with its byte layout (the file
// dxfdefault.bin holds one record). Shared by both programs.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>

/// Groups: 0 members, 1 attachments, 2 call-outs and dimensions, 3 bolts and
/// welds, 4 text.
struct DxfLayerSetup {
    std::array<int32_t, 5> Color{}; ///< DXF colour indexes
    std::array<std::string, 5> Layer;

    bool operator==(const DxfLayerSetup&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        for (auto& c : r.Color)
            v(c);
        for (auto& name : r.Layer)
            v(name);
    }
};

/// Five Longs, then five texts with a 2-byte length each.
void Put(platform::BinaryOut& out, const DxfLayerSetup& r);
/// Throws platform::FileError 62 when the input ends inside the record,
/// leaving r unchanged.
void Get(platform::BinaryIn& in, DxfLayerSetup& r);

/// The set-up in use (also called DxfLayerSetup).
extern DxfLayerSetup DxfSetup;

/// The characters a DXF layer name may not hold (besides control
/// characters): DXF readers refuse such a layer.
inline constexpr const char* kLayerNameForbidden = "<>/\\\":;?*|=`";

/// A name the DXF set-up takes as a layer: none of kLayerNameForbidden and
/// no control character, which would put the file's lines out of step. An
/// empty name is taken, and stands for the drawing's layer "0".
bool UsableDxfLayerName(const std::string& name);

/// A colour number of the DXF set-up: one of the palette's, 1 to 255, or 0
/// for one never set.
bool UsableDxfColour(int32_t colour);

/// Replaces DxfSetup by the one record of the file at `path` when the file
/// exists, holds a whole record and the record keeps the DXF set-up
/// dialog's rules (UsableDxfColour, UsableDxfLayerName); an empty name is
/// read as "0", as the dialog stores it. False (DxfSetup unchanged)
/// otherwise.
bool ReadDxfSetupFile(const std::string& path);

/// Empty names and colour indexes 0.
void ResetDxfSetup();

/// The set-up with no file: colour indexes 0, layers "KSM1" to "KSM5".
DxfLayerSetup DefaultDxfSetup();
