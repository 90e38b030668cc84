// Field positions on disk, the older layouts and their conversion, and the
// data that travels with the records (usual angle gages, FEMA type codes).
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

#include <cstring>

namespace {

using platform::MemoryIn;
using platform::MemoryOut;
using test_model::Describe;
using test_model::Encode;
using test_model::Sample;

float SingleAt(const std::string& bytes, std::size_t offset) {
    float v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

int16_t IntegerAt(const std::string& bytes, std::size_t offset) {
    int16_t v;
    std::memcpy(&v, bytes.data() + offset, 2);
    return v;
}

TEST(BoltLayout, FieldsSitAtTheirOffsets) {
    BoltData bolt;
    bolt.NumberOfBolts = 4;
    bolt.Diameter = 0.75f;
    bolt.ConnectionType = "N";
    bolt.HoleType = "STD ";
    bolt.SurfaceClass = "A";
    bolt.SpacingLong = 3;
    bolt.Grade = "A325";
    bolt.BoltStrengthASD = 10.5f;
    bolt.SlotFlag0 = -1;
    bolt.HoleLength = 0.8125f;
    bolt.C2 = 0.125f;
    bolt.SlotLetter = "N";
    const std::string bytes = Encode(bolt);

    ASSERT_EQ(bytes.size(), 126u);
    EXPECT_EQ(IntegerAt(bytes, 0), 4);
    EXPECT_EQ(SingleAt(bytes, 6), 0.75f);
    EXPECT_EQ(bytes.substr(10, 2), "N "); // a short fixed text is blank-padded
    EXPECT_EQ(bytes.substr(12, 4), "STD ");
    EXPECT_EQ(bytes.substr(16, 1), "A");
    EXPECT_EQ(SingleAt(bytes, 17), 3.0f);
    EXPECT_EQ(bytes.substr(65, 4), "A325");
    EXPECT_EQ(SingleAt(bytes, 69), 10.5f);
    EXPECT_EQ(IntegerAt(bytes, 89), -1);
    EXPECT_EQ(SingleAt(bytes, 97), 0.8125f);
    EXPECT_EQ(SingleAt(bytes, 121), 0.125f);
    EXPECT_EQ(bytes.substr(125, 1), "N");

    BoltData read;
    MemoryIn in(bytes);
    Get(in, read);
    EXPECT_EQ(read.ConnectionType, "N "); // read back as the file holds it
}

TEST(ShapeLayout, RowOfW14X90Takes62Bytes) {
    ShapeData shape;
    shape.Name = "W14X90";
    shape.Group = 2;
    shape.A = 26.5f;
    shape.Zx = 157;
    const std::string bytes = Encode(shape);
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x06\x00W14X90", 8));
    EXPECT_EQ(IntegerAt(bytes, 8), 2);
    EXPECT_EQ(SingleAt(bytes, 10), 26.5f);
    EXPECT_EQ(SingleAt(bytes, 58), 157.0f);
}

TEST(AngleLayout, NameIsPaddedToSixteenCharacters) {
    AngleData angle;
    angle.Name = "L4X4X1/2";
    angle.LongLeg = 4;
    angle.ListIndex = 7;
    const std::string bytes = Encode(angle);
    ASSERT_EQ(bytes.size(), 46u);
    EXPECT_EQ(bytes.substr(0, 16), "L4X4X1/2        ");
    EXPECT_EQ(SingleAt(bytes, 16), 4.0f);
    EXPECT_EQ(IntegerAt(bytes, 44), 7);
}

TEST(MemberLayout, NumbersSitBetweenTheTexts) {
    MemberData member;
    member.Name = "W18X50";
    member.HSSWideFace = -1;
    member.Tclear = 15.5f;
    member.Spare7 = 9;
    member.ShearKind = "Clip Angles";
    member.WebHoleVert = 0.8125f;
    const std::string bytes = Encode(member);
    // name (2 + 6), empty material (2), Fy, Fu, then the flag
    EXPECT_EQ(IntegerAt(bytes, 18), -1);
    EXPECT_EQ(SingleAt(bytes, 20), 15.5f);
    EXPECT_EQ(SingleAt(bytes, 220), 9.0f); // the last of the 204-byte block
    EXPECT_EQ(IntegerAt(bytes, 224), 11);
    EXPECT_EQ(bytes.substr(226, 11), "Clip Angles");
    EXPECT_EQ(bytes.size(), 230u + 2 + 6 + 2 + 2 + 11 + 2);
    EXPECT_EQ(SingleAt(bytes, bytes.size() - 4), 0.8125f);
}

TEST(ClipAngleLayout, TaggedTextsCarryTheirTypeCode) {
    ClipAngleData angle;
    angle.AngleName = "\?\?\?!!!";
    EXPECT_EQ(Encode(angle).substr(2, 16), "\?\?\?!!!          ");

    const std::string empty = Encode(angle);
    EXPECT_EQ(IntegerAt(empty, 32), 0); // empty tagged texts: the type code alone
    EXPECT_EQ(IntegerAt(empty, 34), 0);
    EXPECT_EQ(empty.size(), 132u + 5 * 2 + 2 * 2);

    angle.OslBoltText.value = std::string("3/4\"\xC3\x98 A325-N -STD ");
    const std::string tagged = Encode(angle);
    EXPECT_EQ(IntegerAt(tagged, 32), 8);
    EXPECT_EQ(IntegerAt(tagged, 34), 18); // the diameter sign is one character on disk
    EXPECT_EQ(tagged.substr(36, 18), "3/4\"\xD8 A325-N -STD ");
    EXPECT_EQ(IntegerAt(tagged, 54), 0);
}

TEST(WebTeeLayout, SparesKeepTheirWidthsAndBytes) {
    WebTeeData tee;
    tee.T = 5.5f;
    tee.SpareA = {1, 2, 3, 4, 5, 6};
    tee.Gage = 3.5f;
    tee.SpareB.fill(0xAB);
    tee.BeamSide = "Bolted";
    const std::string bytes = Encode(tee);
    // index, three empty texts, Fy, Fu, two empty texts, 2 + 8 Singles
    EXPECT_EQ(SingleAt(bytes, 54), 5.5f);
    EXPECT_EQ(bytes.substr(58, 6), "\x01\x02\x03\x04\x05\x06");
    EXPECT_EQ(SingleAt(bytes, 64), 3.5f); // no alignment bytes after the 6-byte spare
    EXPECT_EQ(bytes.substr(72, 32), std::string(32, '\xAB'));
    EXPECT_EQ(bytes.substr(104, 8), std::string("\x06\x00"
                                                "Bolted",
                                                8));
}

TEST(ColumnSideLayout, StiffenerAndDoublerSizesFollowTheirTexts) {
    StiffenerData stiffeners;
    stiffeners.Material = "A572-50";
    stiffeners.LengthKind = "H";
    const std::string s = Encode(stiffeners);
    EXPECT_EQ(s.size(), 43u + 7);
    EXPECT_EQ(s.substr(2 + 7 + 24, 1), "H");

    DoublerPlateData doubler;
    doubler.Material = "A36";
    doubler.SpareText = "ab";
    doubler.SpareFlag = -1;
    const std::string d = Encode(doubler);
    EXPECT_EQ(d.size(), 86u + 3 + 2);
    EXPECT_EQ(IntegerAt(d, d.size() - 2), -1);
}

TEST(MomentRecordLayout, FixedPartsAfterTheirTexts) {
    EndPlateData endPlate;
    endPlate.Material = "A36";
    endPlate.FlangeWeld = 0.3125f;
    endPlate.TensionBolts = 8;
    endPlate.DrawY3 = 1;
    const std::string e = Encode(endPlate);
    ASSERT_EQ(e.size(), 2u + 3 + 2 + 100);
    EXPECT_EQ(SingleAt(e, 7), 0.3125f);
    EXPECT_EQ(IntegerAt(e, 7 + 32), 8);
    EXPECT_EQ(SingleAt(e, e.size() - 4), 1.0f);

    EXPECT_EQ(Encode(PlateData{}).size(), 82u);
    EXPECT_EQ(Encode(MomentToWebData{}).size(), 2u + 80 + 4 + 2 * 2);
    EXPECT_EQ(Encode(FlangeTeeData{}).size(), 154u + 5 * 2);
}

TEST(ColumnSpliceOlderLayout, MapsTheElevenFieldsAndLeavesRequiredShearZero) {
    // An older record followed by the splice bolts, as an older file holds them.
    const OldColSpliceData older = Sample<OldColSpliceData>(100);
    const BoltData bolts = Sample<BoltData>(900);
    MemoryOut out;
    Put(out, older);
    Put(out, bolts);
    EXPECT_EQ(out.size(), Encode(Sample<ColSpliceData>(100)).size() - 4 + 126);

    OldColSpliceData scratch;
    BoltData readBolts;
    MemoryIn in(out.bytes());
    Get(in, scratch);
    Get(in, readBolts);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_TRUE(readBolts == bolts);

    ColSpliceData splice = Sample<ColSpliceData>(5000);
    ASSERT_NE(splice.VReq, 0);
    MapColSpliceData(scratch, splice);
    EXPECT_EQ(Describe(static_cast<const OldColSpliceData&>(splice)), Describe(older));
    EXPECT_EQ(splice.VReq, 0);
    EXPECT_EQ(Describe(splice).size(), 112u);
}

TEST(ShapeOlderLayout, ConvertsOneKIntoTheFourValues) {
    OldShapeData old;
    old.Name = "W14X48";
    old.Group = 1;
    old.A = 14.1f;
    old.d = 14;
    old.tw = 0.44f;
    old.BF = 8.03f;
    old.tf = 0.71f;
    old.k = 1.31f;
    old.Gage = 5.5f;
    old.g2 = 2;
    old.Sx = 70.2f;
    old.Zx = 78.4f;
    ShapeData shape = Sample<ShapeData>(1);
    ConvertOldShapeDataToNew(old, shape);
    EXPECT_EQ(shape.Name, "W14X48");
    EXPECT_EQ(shape.Group, 1);
    EXPECT_EQ(shape.k_Design, 1.31f);
    EXPECT_EQ(shape.k_Detailing, 1.31f);
    EXPECT_NEAR(shape.k1, 0.82f, 1e-5);
    EXPECT_NEAR(shape.T, 11.38f, 1e-5);
    EXPECT_EQ(shape.Zx, 78.4f);
    EXPECT_EQ(shape.g2, 2.0f);
}

TEST(BoltOlderLayout, ValuesAfterTheGradeAreThree) {
    OldBoltData old;
    old.Grade = "A490";
    old.BoltStrengthASD = 1;
    old.Spare2 = 2;
    old.Tb = 3;
    old.SlotFlag3 = -1;
    old.SlotLetter = "L";
    const std::string bytes = Encode(old);
    ASSERT_EQ(bytes.size(), 118u);
    EXPECT_EQ(bytes.substr(65, 4), "A490");
    EXPECT_EQ(SingleAt(bytes, 69), 1.0f);
    EXPECT_EQ(SingleAt(bytes, 73), 2.0f);
    EXPECT_EQ(SingleAt(bytes, 77), 3.0f);
    EXPECT_EQ(IntegerAt(bytes, 87), -1);
    EXPECT_EQ(bytes.substr(117, 1), "L");
}

TEST(AngleStandardGage, UsualGagesByLegRange) {
    struct Case {
        int16_t kind;
        float leg;
        const char* units;
        float gage;
    };
    const Case cases[] = {
        {0, 4, "US", 2.5f},      {0, 3.99f, "US", 2},    {0, 8, "US", 4.5f},
        {0, 10, "US", 5.5f},     {0, 2, "US", 0},        {0, 2.5f, "US", 1.375f},
        {1, 6, "US", 2.25f},     {2, 6, "US", 2.5f},     {1, 4, "US", 0},
        {2, 4, "US", 0},         {1, 9, "US", 3.5f},     {2, 5, "US", 1.75f},
        {0, 100, "Metric", 50},  {0, 102, "Metric", 65}, {0, 203, "Metric", 114.5f},
        {0, 63.9f, "Metric", 0}, {1, 127, "Metric", 50}, {2, 178, "Metric", 75},
        {3, 6, "US", 0},         {-1, 6, "US", 0},       {0, 6, "SI", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleStandardGage(c.kind, c.leg, c.units), c.gage)
            << "kind " << c.kind << ", leg " << c.leg << " " << c.units;
}

TEST(FemaTypes, CodeIsTheTextInTheParentheses) {
    for (const FemaType& type : FemaTypes) {
        const auto open = type.listText.find('(');
        ASSERT_NE(open, std::string_view::npos);
        EXPECT_EQ(type.listText.substr(open + 1, type.listText.size() - open - 2), type.code);
        EXPECT_EQ(type.listText.back(), ')');
    }
}

} // namespace
