// Every record against its file layout: field count, fixed bytes, texts and
// tagged texts, round trips with every field set, and reads cut short.
#include "platform/files/file_error.h"
#include "records/bolts.h"
#include "records/member.h"
#include "records/moment_records.h"
#include "records/seismic_records.h"
#include "records/shapes.h"
#include "records/shear_records.h"
#include "records/splice_records.h"
#include "records/stiffener_records.h"
#include "tests/records/record_sampler.h"

#include <gtest/gtest.h>

namespace {

using platform::MemoryIn;
using platform::MemoryOut;
using test_model::Describe;
using test_model::Encode;
using test_model::Sample;
using test_model::Size;

/// What the file layout says of each record: fields in the record, bytes of
/// its fixed part, variable-length texts and tagged texts.
struct Layout {
    std::size_t fields;
    std::size_t fixedBytes;
    std::size_t texts;
    std::size_t variants;
};

template <class R> Layout LayoutOf();
template <> Layout LayoutOf<MemberData>() {
    return {65, 230, 4, 0};
}
template <> Layout LayoutOf<SkewData>() {
    return {10, 36, 0, 0};
}
template <> Layout LayoutOf<ShapeData>() {
    return {15, 54, 1, 0};
}
template <> Layout LayoutOf<AngleData>() {
    return {9, 46, 0, 0};
}
template <> Layout LayoutOf<OldShapeData>() {
    return {12, 42, 1, 0};
}
template <> Layout LayoutOf<BoltData>() {
    return {37, 126, 0, 0};
}
template <> Layout LayoutOf<OldBoltData>() {
    return {35, 118, 0, 0};
}
template <> Layout LayoutOf<HoleSize>() {
    return {2, 8, 0, 0};
}
template <> Layout LayoutOf<ClipAngleData>() {
    return {37, 132, 5, 2};
}
template <> Layout LayoutOf<SeatData>() {
    return {42, 156, 4, 0};
}
template <> Layout LayoutOf<WebTeeData>() {
    return {49, 182, 7, 0};
}
template <> Layout LayoutOf<WebPlateExtData>() {
    return {11, 44, 0, 0};
}
template <> Layout LayoutOf<WebPlateOptionsData>() {
    return {4, 12, 0, 0};
}
template <> Layout LayoutOf<WebPlateStiffenerData>() {
    return {2, 8, 0, 0};
}
template <> Layout LayoutOf<CopeReinforcementData>() {
    return {7, 100, 1, 0};
}
template <> Layout LayoutOf<PlateData>() {
    return {24, 72, 5, 0};
}
template <> Layout LayoutOf<MomentToWebData>() {
    return {25, 86, 2, 0};
}
template <> Layout LayoutOf<EndPlateData>() {
    return {28, 100, 2, 0};
}
template <> Layout LayoutOf<FlangeTeeData>() {
    return {47, 154, 5, 0};
}
template <> Layout LayoutOf<FlangeAngleData>() {
    return {39, 140, 3, 2};
}
template <> Layout LayoutOf<StiffenerData>() {
    return {13, 41, 1, 0};
}
template <> Layout LayoutOf<DoublerPlateData>() {
    return {20, 82, 2, 0};
}
template <> Layout LayoutOf<ColSpliceData>() {
    return {112, 390, 10, 0};
}
template <> Layout LayoutOf<OldColSpliceData>() {
    return {111, 386, 10, 0};
}
template <> Layout LayoutOf<FemaData>() {
    return {28, 78, 8, 0};
}

template <class R> class RecordEncoding : public ::testing::Test {};

using Records =
    ::testing::Types<MemberData, SkewData, ShapeData, AngleData, OldShapeData, BoltData,
                     OldBoltData, HoleSize, ClipAngleData, SeatData, WebTeeData, WebPlateExtData,
                     WebPlateOptionsData, WebPlateStiffenerData, CopeReinforcementData, PlateData,
                     MomentToWebData, EndPlateData, FlangeTeeData, FlangeAngleData, StiffenerData,
                     DoublerPlateData, ColSpliceData, OldColSpliceData, FemaData>;
TYPED_TEST_SUITE(RecordEncoding, Records);

TYPED_TEST(RecordEncoding, FieldsMatchTheFileLayout) {
    const Layout layout = LayoutOf<TypeParam>();
    const TypeParam sample = Sample<TypeParam>(10);
    const auto size = Size(sample);
    EXPECT_EQ(Describe(sample).size(), layout.fields);
    EXPECT_EQ(size.fixed, layout.fixedBytes);
    EXPECT_EQ(size.texts, layout.texts);
    EXPECT_EQ(size.variants, layout.variants);
    EXPECT_EQ(Encode(sample).size(), layout.fixedBytes + size.variable);
}

TYPED_TEST(RecordEncoding, EmptyRecordTakesTwoBytesPerText) {
    const Layout layout = LayoutOf<TypeParam>();
    EXPECT_EQ(Encode(TypeParam{}).size(), layout.fixedBytes + 2 * (layout.texts + layout.variants));
}

TYPED_TEST(RecordEncoding, SampleSetsEveryFieldAwayFromItsDefault) {
    const auto defaults = Describe(TypeParam{});
    const auto sample = Describe(Sample<TypeParam>(10));
    ASSERT_EQ(defaults.size(), sample.size());
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_NE(defaults[i], sample[i]) << "field " << i;
}

TYPED_TEST(RecordEncoding, RoundTripIsByteIdentical) {
    const TypeParam original = Sample<TypeParam>(10);
    const std::string first = Encode(original);

    // Read into a record whose every field differs, so that a field the
    // reader skipped would show.
    TypeParam read = Sample<TypeParam>(5000);
    MemoryIn in(first);
    Get(in, read);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Describe(read), Describe(original));
    EXPECT_TRUE(read == original);
    EXPECT_EQ(Encode(read), first);
}

TYPED_TEST(RecordEncoding, RecordCutShortFailsAndLeavesTargetUnchanged) {
    const std::string bytes = Encode(Sample<TypeParam>(10));
    for (std::size_t cut : {std::size_t{0}, bytes.size() / 2, bytes.size() - 1}) {
        const TypeParam before = Sample<TypeParam>(5000);
        TypeParam target = before;
        MemoryIn in(std::string_view(bytes).substr(0, cut));
        try {
            Get(in, target);
            ADD_FAILURE() << "no error for " << cut << " of " << bytes.size() << " bytes";
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.number(), platform::InputPastEndOfFile);
        }
        EXPECT_TRUE(target == before) << "cut at " << cut;
    }
}

} // namespace
