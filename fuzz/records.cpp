// Every record's Get on any bytes: a read either fails with a file error and
// leaves the record as it was, or gives a record whose Put writes exactly the
// bytes it was read from, and reading those again gives the same record.
#include "fuzz/fuzz_support.h"

#include "platform/files/binary.h"
#include "platform/files/file_error.h"
#include "platform/shell/globals_reset.h"
#include "records/bolts.h"
#include "records/member.h"
#include "records/moment_records.h"
#include "records/seismic_records.h"
#include "records/shapes.h"
#include "records/shear_records.h"
#include "records/splice_records.h"
#include "records/stiffener_records.h"

#include <string>
#include <tuple>

namespace {

using Records =
    std::tuple<MemberData, SkewData, ShapeData, AngleData, OldShapeData, BoltData, OldBoltData,
               HoleSize, ClipAngleData, SeatData, WebTeeData, WebPlateExtData, WebPlateOptionsData,
               WebPlateStiffenerData, CopeReinforcementData, PlateData, MomentToWebData,
               EndPlateData, FlangeTeeData, FlangeAngleData, StiffenerData, DoublerPlateData,
               ColSpliceData, OldColSpliceData, FemaData>;

template <class R> std::string Encoded(const R& record) {
    platform::MemoryOut out;
    Put(out, record);
    return out.bytes();
}

template <class R> void RoundTrip(std::string_view bytes) {
    R record{};
    const std::string untouched = Encoded(record);
    platform::MemoryIn in(bytes);
    try {
        Get(in, record);
    } catch (const platform::FileError&) {
        fuzz::Check(Encoded(record) == untouched, "a failed read changed the record");
        return;
    }
    const std::string written = Encoded(record);
    fuzz::Check(written == bytes.substr(0, in.position()),
                "a record does not write back as the bytes it was read from");
    R again{};
    platform::MemoryIn second(written);
    Get(second, again);
    fuzz::Check(second.AtEnd() && Encoded(again) == written, "a record reads back otherwise");
}

template <std::size_t... I>
void RoundTripOf(std::size_t which, std::string_view bytes, std::index_sequence<I...>) {
    ((which == I ? RoundTrip<std::tuple_element_t<I, Records>>(bytes) : void()), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::ResetAllGlobals();
    constexpr std::size_t kCount = std::tuple_size_v<Records>;
    RoundTripOf(data[0] % kCount, fuzz::AsText(data + 1, size - 1),
                std::make_index_sequence<kCount>{});
    return 0;
}
