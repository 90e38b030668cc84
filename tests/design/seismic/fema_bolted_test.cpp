// The FEMA-350 bolted types on the welded types' joint: a W24X76 beam of
// A992 on a W14X132 column (gage 5.5 in.), 30 ft span, 12 ft story,
// 1.2 k/ft, the far hinge taken as the near one, E70XX; flange bolts 1 in.
// A490-X of 75 ksi shear on their area, spacing 3 in., edge 1.5 in.
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

#define FEMA_BOLTED_NEAR_PCT(actual, expected, pct)                                                \
    EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * (pct) / 100.0)

class FemaBoltedTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Joint();
    }

    static void Joint() {
        Section(Column, "W14X132", "A992", 50, 65);
        Section(Beam, "W24X76", "A992", 50, 65);
        Column.Gage = 5.5f;
        Beam.EndOffset = 0.5f;
        Beam.ef = 1.5f;
        Beam.FlangeHoleTrans = 1.0625f;
        Fema = FemaData{};
        Fema.L = 360;
        Fema.H = 144;
        Fema.Wg = 0.1f;
        Fema.Shf = -100;
        Framing = "OMF";
        Fexx = 70;
        BoltData b;
        b.Diameter = 1;
        b.Grade = "A490";
        b.ConnectionType = "X ";
        b.HoleType = "STD ";
        b.BoltStrength = 75;
        b.SpacingLong = 3;
        b.EdgeLong = 1.5f;
        b.Tb = 64;
        EndPlateBolts = b;
        TopPlateBolts = b;
        EndPlate = EndPlateData{};
        EndPlate.BoltText = "1\"\u00D8 A490-X -STD ";
        TopPlate = PlateData{};
        TopPlate.Material = "A36";
        TopPlate.Fy = 36;
        TopPlate.Fu = 58;
        TopPlate.HoleLateral = 1.25f;
        EndPlateWeldType.clear();
    }

    /// The split tees' bolts and material on the joint.
    static void SplitTeeJoint() {
        TeeStemBolts = EndPlateBolts;
        TeeStemBolts.EdgeTrans = 1.5f;
        TeeStemBolts.SpacingTrans = 3;
        TeeFlangeBolts = TeeStemBolts;
        FlangeTee = FlangeTeeData{};
        FlangeTee.Material = "A572-50";
        FlangeTee.Fy = 50;
        FlangeTee.Fu = 65;
        FlangeTee.b = 2;
        TopTee = FlangeTeeData{};
        TopTee.StemBoltLines = 2;
    }
};

TEST_F(FemaBoltedTest, UnstiffenedEndPlateSettlesItsThicknessWithTheHinge) {
    BoltedUnstiffenedEndPlateConnection();
    // Pass 1 from no plate: sh 15.32, Mf 13393, A_t 1.276 > A_v 0.422 gives
    // 1 3/8 in.; tpM 1.517 > tpS 1.458 gives 1.75. Pass 2 at 1.75 in.
    FEMA_BOLTED_NEAR_PCT(Fema.Sh, 17.07f, 0.5);
    FEMA_BOLTED_NEAR_PCT(Fema.Mf, 13563, 0.5);
    EXPECT_EQ(Fema.Myf, 0);
    EXPECT_FLOAT_EQ(EndPlate.Thickness, 1.75f);
    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 1.375f);
    EXPECT_EQ(EndPlate.BoltText, " 1.375\" \u00D8 A490-X -STD ");
    EXPECT_EQ(EndPlate.Material, "A36");
    EXPECT_FLOAT_EQ(EndPlate.Fy, 36);
    EXPECT_FLOAT_EQ(EndPlate.Width, 10);
    EXPECT_FLOAT_EQ(EndPlate.Length, 31);
    EXPECT_EQ(EndPlate.TensionBolts, 4);
    // The gage the 1 3/8 in. bolts leave: the flange 8.99 - 2 x 1.71875 =
    // 5.55, the plate 9.99 - 2 x 2.40625 = 5.18 and the column's 5.5 give
    // 5 in. in quarter steps, not the column's 5.5.
    EXPECT_FLOAT_EQ(EndPlate.g, 5);
    EXPECT_FLOAT_EQ(EndPlate.pf, 2);
    EXPECT_FLOAT_EQ(fema350::pf, 2);
    EXPECT_EQ(EndPlateWeldType, "FP");
    EXPECT_FLOAT_EQ(Beam.EndOffset, 1.75f);
    // w_req 0.081 and w_min below w_dev 0.289, which takes 5/16.
    EXPECT_FLOAT_EQ(EndPlate.WebWeld, 0.3125f);
}

TEST_F(FemaBoltedTest, UnstiffenedEndPlateKeepsALargerChosenBolt) {
    EndPlateBolts.Diameter = 1.5f;
    EndPlate.BoltText = "1 1/2\"\u00D8 A490-X -STD ";
    BoltedUnstiffenedEndPlateConnection();
    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 1.5f);
    EXPECT_EQ(EndPlate.BoltText, " 1.5\" \u00D8 A490-X -STD ");
}

// The hinge lies at the stiffener's toe, dc/2 + tp + Ls behind the final
// plate, wherever the plate entered: the sizing repeats until the thickness
// settles. W24X76 on W14X132: Ls = 1 + (6.625 - 1) / tan 30 = 10.74 ->
// 10.75; at 2 in. sh = 7.35 + 2 + 10.75 = 20.1, L' = 360 - 40.2 = 319.8, Vp
// = 25,300 / 319.8 + 0.1 x 319.8 / 2 = 95.10, Mf = 12,650 + 95.10 x 12.75
// = 13,863; Ffu 597.0, A_t 0.832: 1 1/8 in.; tpMin1 1.941, tpMin2 1.977: 2
// in., where Tub 112.3 reaches Tub_min 95.29. The plate that entered gave
// the hinge of the first pass, 7.35 + 1 + 7.25 = 15.6, and Mf 13,420.
// W21X62 on W14X120 (2 k/ft, 13 ft story): Ls = 1 + 5.5 / tan 30 = 10.53
// -> 10.625; at 2.5 in. sh = 7.25 + 2.5 + 10.625 = 20.375, L' = 319.25, Vp
// = 18,216 / 319.25 + 0.16667 x 319.25 / 2 = 83.66, Mf = 9108 + 83.66 x
// 13.125 = 10,206; Ffu 500.7 takes tpMin1 1.965, 2 in., and the 1 in.
// bolts' prying (Tub 88.75 against Tub_min 91.7 at 2 in., 89.0 at 2.25)
// 2.5 in. The plate that entered gave 15.5 in. and Mf 9791, 4.1 % low, and
// a 2.25 in. plate.
TEST_F(FemaBoltedTest, StiffenedEndPlateTakesTheHingeOfItsFinalPlate) {
    const struct {
        const char* beam;
        const char* column;
        float wg, h, tpIn, lsIn;
        float sh, mf, tp, ls, length, db;
    } cases[] = {
        {"W24X76", "W14X132", 0.1f, 144, 1, 7.25f, 20.1f, 13863, 2, 10.75f, 37, 1.125f},
        {"W24X76", "W14X132", 0.1f, 144, 2.5f, 12, 20.1f, 13863, 2, 10.75f, 37, 1.125f},
        {"W21X62", "W14X120", 2.0f / 12, 156, 1, 7.25f, 20.375f, 10206, 2.5f, 10.625f, 34, 1},
        {"W21X62", "W14X120", 2.0f / 12, 156, 2.5f, 12, 20.375f, 10206, 2.5f, 10.625f, 34, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.beam) + " from " + std::to_string(c.tpIn));
        Joint();
        Section(Beam, c.beam, "A992", 50, 65);
        Section(Column, c.column, "A992", 50, 65);
        Column.Gage = 5.5f;
        Fema.Wg = c.wg;
        Fema.H = c.h;
        EndPlate.Thickness = c.tpIn;
        EndPlate.StiffenerLength = c.lsIn;
        BoltedStiffenedEndPlateConnection();
        EXPECT_FLOAT_EQ(EndPlate.Thickness, c.tp);
        EXPECT_FLOAT_EQ(EndPlate.StiffenerLength, c.ls);
        EXPECT_FLOAT_EQ(Fema.Sh, Column.d / 2 + EndPlate.Thickness + EndPlate.StiffenerLength);
        FEMA_BOLTED_NEAR_PCT(Fema.Sh, c.sh, 0.01);
        // The far hinge taken as the near one is the final plate's too.
        EXPECT_FLOAT_EQ(Fema.Shf, Fema.Sh);
        FEMA_BOLTED_NEAR_PCT(Fema.Mf, c.mf, 0.05);
        EXPECT_EQ(Fema.Myf, 0);
        EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, c.db);
        EXPECT_FLOAT_EQ(EndPlateBolts.Tb, 64);
        EXPECT_FLOAT_EQ(EndPlate.Length, c.length);
        EXPECT_EQ(EndPlate.TensionBolts, 8);
        EXPECT_FLOAT_EQ(EndPlate.sv, 3);
        EXPECT_FLOAT_EQ(EndPlate.StiffenerThickness, PlateThickness(Beam.tw));
        EXPECT_EQ(EndPlateWeldType, "FP");
        EXPECT_FLOAT_EQ(Beam.EndOffset, c.tp);
    }
    // The W24X76's records in full.
    Joint();
    EndPlate.Thickness = 1;
    EndPlate.StiffenerLength = 7.25f;
    BoltedStiffenedEndPlateConnection();
    EXPECT_EQ(EndPlate.BoltText, " 1.125\" \u00D8 A490-X -STD ");
    EXPECT_FLOAT_EQ(EndPlate.Width, 10);
    EXPECT_FLOAT_EQ(EndPlate.StiffenerThickness, 0.5f);
}

TEST_F(FemaBoltedTest, StiffenedEndPlateThickensUntilTheBoltsTakeThePrying) {
    EndPlate.Thickness = 1;
    EndPlate.StiffenerLength = 7.25f;
    // A pretension of 90 kips: at the hinge of a 2.75 in. plate (sh 20.85,
    // Mf 13,938, Ffu 600.3) Tub_min is 113.9 > Tub 112.3, so 3 in.; there
    // (sh 21.1, Mf 13,963, Ffu 601.3) 112.2, within it.
    EndPlateBolts.Tb = 90;
    BoltedStiffenedEndPlateConnection();
    EXPECT_FLOAT_EQ(EndPlate.Thickness, 3);
    FEMA_BOLTED_NEAR_PCT(Fema.Sh, 21.1f, 0.01);

    // A grade without tension strength never reaches it: four inches.
    Joint();
    EndPlate.Thickness = 1;
    EndPlate.StiffenerLength = 7.25f;
    EndPlateBolts.Grade = "F159";
    BoltedStiffenedEndPlateConnection();
    EXPECT_FLOAT_EQ(EndPlate.Thickness, 4);
}

TEST_F(FemaBoltedTest, MetricStiffenedEndPlateMatchesItsUsTwin) {
    // A wide column gage, where the first regression formula governs; the
    // metric joint is the US one converted, sections and all.
    const MemberData usBeam = Beam;
    const MemberData usColumn = Column;
    const auto run = [&](bool metric) {
        const float in = metric ? 25.4f : 1.0f;
        const float ksi = metric ? 6.894757f : 1.0f;
        const float kip = metric ? 4448.222f : 1.0f;
        Beam = usBeam;
        Column = usColumn;
        for (MemberData* m : {&Beam, &Column}) {
            m->d *= in;
            m->tf *= in;
            m->tw *= in;
            m->BF *= in;
            m->k_Detailing *= in;
            m->Sx *= in * in * in;
            m->Zx *= in * in * in;
            m->Fy *= ksi;
            m->Fu *= ksi;
        }
        Column.Gage = 7.5f * in;
        Fema = FemaData{};
        Fema.L = 360 * in;
        Fema.H = 144 * in;
        Fema.Wg = 0.1f * kip / in;
        Fema.Shf = -100;
        Framing = "OMF";
        Fexx = 70 * ksi;
        BoltData b;
        b.Diameter = 1.125f * in;
        b.Grade = "A490";
        b.BoltStrength = 75 * ksi;
        b.SpacingLong = 3 * in;
        b.EdgeLong = 1.5f * in;
        b.Tb = 64 * kip;
        EndPlateBolts = b;
        EndPlate = EndPlateData{};
        EndPlate.Thickness = 1 * in;
        EndPlate.StiffenerLength = 7.25f * in;
        BoltedStiffenedEndPlateConnection();
        return EndPlate.Thickness;
    };
    // At the hinge of the entering plate tpMin1 is 2.269 in. over tpMin2
    // 2.003 in.; at that of the 2.5 in. plate it takes (sh 20.6, Mf 13,913,
    // Ffu 599.2 against 578.0) 2.269 x (599.2 / 578.0)^0.9 = 2.344 in.: 2.5
    // in. in quarters either way.
    EXPECT_FLOAT_EQ(run(false), 2.5f);
    Restart("LRFD", "Metric");
    // At the entering plate's hinge tpMin1 is 56.9 mm (2.269 in. is 57.6 mm;
    // 50 mm pf and a 25 mm margin on the flange width for 2 and 1 in.) over
    // tpMin2 50.7 mm; at that of a 59 mm plate (sh 20.42 in., Mf 13,895,
    // Ffu 598.4) 56.9 x (598.4 / 578.0)^0.9 = 58.7 mm: 59. A first
    // constant taken as if the force went in whole would make it 24.6 mm
    // and leave the second formula's 51 mm.
    EXPECT_FLOAT_EQ(run(true), 59);
}

TEST_F(FemaBoltedTest, MetricUnstiffenedBoltTextHasNoInchMark) {
    const MemberData usBeam = Beam;
    const MemberData usColumn = Column;
    Restart("LRFD", "Metric");
    Beam = usBeam;
    Column = usColumn;
    for (MemberData* m : {&Beam, &Column}) {
        m->d *= 25.4f;
        m->tf *= 25.4f;
        m->tw *= 25.4f;
        m->BF *= 25.4f;
        m->k_Detailing *= 25.4f;
        m->Sx *= 16387.064f;
        m->Zx *= 16387.064f;
        m->Fy = 345;
        m->Fu = 450;
    }
    Column.Gage = 140;
    Fema = FemaData{};
    Fema.L = 9144;
    Fema.H = 3658;
    Fema.Wg = 17.5f;
    Fema.Shf = -100;
    Framing = "OMF";
    Fexx = 700;
    EndPlateBolts = BoltData{};
    EndPlateBolts.Grade = "A490";
    EndPlateBolts.Diameter = 25;
    EndPlateBolts.BoltStrength = 517;
    EndPlateBolts.EdgeLong = 38;
    EndPlate = EndPlateData{};
    EndPlate.BoltText = "25\u00D8 A490-X -STD ";
    BoltedUnstiffenedEndPlateConnection();
    // A_t 823 mm^2 (1.276 in.^2 of the US joint is 823): 32.4 -> 33 mm.
    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 33);
    EXPECT_EQ(EndPlate.BoltText, " 33 \u00D8 A490-X -STD ");
    EXPECT_EQ(EndPlate.Material, "A36M");
    EXPECT_FLOAT_EQ(EndPlate.Fy, 250);
    // The yield line at its weakest s = (bp g)^0.5 / 2 and the gage the
    // plate's edges leave ask a thicker plate than the column's gage and
    // s = (bp g)^0.5 did (39 mm): the next whole millimetre, where the US
    // plate goes up to the quarter inch.
    EXPECT_FLOAT_EQ(EndPlate.Thickness, 40);
    EXPECT_FLOAT_EQ(Beam.EndOffset, 40);
}

TEST_F(FemaBoltedTest, FlangePlateSettlesItsLengthAndThickensForTheNetSection) {
    BoltedFlangePlateConnection();
    FEMA_BOLTED_NEAR_PCT(fema350::Ze, 173.3f, 0.5);
    FEMA_BOLTED_NEAR_PCT(fema350::Sb, 141.5f, 0.5);
    FEMA_BOLTED_NEAR_PCT(Fema.Cy, 0.7099f, 0.5);
    FEMA_BOLTED_NEAR_PCT(Fema.FlangeReduction, 2.25f, 0.5);
    // 12 in. to start; at the 0.5 in. setback S1 is raised to 0.5 + 1 +
    // 1.162, four bolts a line; the 1.5 in. plates then set the beam back
    // 0.75 and its first bolt 0.75 + 1.5 = 2.25 beyond that, so S1 = 3 >
    // 0.5 + 1 + tp and the plates are 3 + 3 * 3 + 1.5 = 13.5 long.
    EXPECT_NEAR(fema350::PlateLength, 13.5f, 0.003f);
    EXPECT_FLOAT_EQ(TopPlate.Length, fema350::PlateLength);
    FEMA_BOLTED_NEAR_PCT(Fema.Sh, 7.35f + 13.5f, 0.5);
    FEMA_BOLTED_NEAR_PCT(Fema.Myf, Fema.Cy * Fema.Mf, 0.01);
    EXPECT_EQ(TopPlate.BoltRows, 4);
    EXPECT_EQ(TopPlateBolts.NumberOfRows, 4);
    EXPECT_EQ(TopPlateBolts.NumberOfBolts, 8);
    EXPECT_FLOAT_EQ(TopPlate.Width, 9);
    // 1.162 for the moment, 1.287 for the net section: 1.5 in.
    EXPECT_FLOAT_EQ(TopPlate.Thickness, 1.5f);
    EXPECT_EQ(TopPlate.SupportWeldType, "FP");
    EXPECT_FLOAT_EQ(Beam.tpTop, 1.5f);
    EXPECT_FLOAT_EQ(Beam.tpBot, 1.5f);
    EXPECT_FLOAT_EQ(Beam.EndOffset, 0.75f);
    EXPECT_FLOAT_EQ(Beam.ef, 2.25f);
    // Designed again from its own setback and first bolt, it is the same.
    const float length = TopPlate.Length;
    BoltedFlangePlateConnection();
    EXPECT_FLOAT_EQ(TopPlate.Length, length);
    EXPECT_FLOAT_EQ(TopPlate.Thickness, 1.5f);
    EXPECT_FLOAT_EQ(Beam.EndOffset, 0.75f);
    EXPECT_FLOAT_EQ(Beam.ef, 2.25f);
}

/// A tee table of the named rows for one test, the full table put back after.
class SplitTeeTable {
  public:
    explicit SplitTeeTable(const std::vector<std::string>& names) : saved_(Tees), count_(nTees) {
        std::vector<ShapeData> rows;
        for (const std::string& name : names)
            for (int16_t i = 1; i <= count_; ++i)
                if (saved_[i].Name == name) rows.push_back(saved_[i]);
        EXPECT_EQ(rows.size(), names.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            Tees[i + 1] = rows[i];
        nTees = static_cast<int16_t>(rows.size());
    }
    ~SplitTeeTable() {
        Tees = saved_;
        nTees = count_;
    }
    SplitTeeTable(const SplitTeeTable&) = delete;
    SplitTeeTable& operator=(const SplitTeeTable&) = delete;

  private:
    std::array<ShapeData, TeeCapacity + 1> saved_;
    int16_t count_;
};

TEST_F(FemaBoltedTest, SplitTeeTakesTheFirstTeeThatCarriesTheFlange) {
    // WT12X27.5 leaves no stem end for four rows of 3 in.; the thin stem of
    // WT13.5X42 breaks (5870 kips in. against its 1.2 Myf of 10300); the
    // heavy WT22X204 carries it all.
    SplitTeeTable table({"WT12X27.5", "WT13.5X42", "WT22X204"});
    SplitTeeJoint();
    DoubleSplitTeeConnection();
    EXPECT_EQ(FlangeTee.TeeIndex, 3);
    EXPECT_EQ(FlangeTee.Name, "WT22X204");
    const ShapeData& t = Tees[3];
    FEMA_BOLTED_NEAR_PCT(Fema.Sh, Column.d / 2 + t.d, 0.5);
    FEMA_BOLTED_NEAR_PCT(fema350::PlateLength, t.d, 0.5);
    FEMA_BOLTED_NEAR_PCT(Fema.Cy, 0.7099f, 0.5);
    FEMA_BOLTED_NEAR_PCT(Fema.Myf, Fema.Cy * Fema.Mf, 0.01);
    // 0.6 Myf / (2 db Fv Ab) = 1.95: two rows a line, doubled to four.
    EXPECT_EQ(FlangeTee.StemBoltRows, 4);
    EXPECT_EQ(FlangeTee.StemBoltLines, 2);
    // The flange cut to its bolts, 5.5 + 2 x 1.5 = 8.5 in.: a' = 1.5 + 0.5
    // = 2.0, b' = (5.5 - 1.22) / 2 - (1.8125 / 2 - 1.22 / 4) - 0.5 = 1.039,
    // W = min(11.6, 11.39, 5.5 + 9 tan 30) = 10.70; four flange bolts carry
    // 4 x (23.9 + 1.22) x (88.75 + 10.70 x 50 x 2.17^2 / (16 x 2.0)) x 2.0 /
    // 3.039 = 11,074 > 1.2 Myf = 11,019.
    EXPECT_EQ(FlangeTee.FlangeBoltCount, 4);
    EXPECT_FLOAT_EQ(FlangeTee.bf, 8.5f);
    EXPECT_FLOAT_EQ(FlangeTee.b, (5.5f - 1.22f) / 2);
    EXPECT_FLOAT_EQ(FlangeTee.StemGage, Beam.Gage);
    EXPECT_FLOAT_EQ(FlangeTee.FlangeGage, Column.Gage);
    EXPECT_LE(FlangeTee.bf, t.BF);
    EXPECT_FLOAT_EQ(Beam.EndOffset, t.tf);
    EXPECT_FLOAT_EQ(Beam.tpTop, t.tw);
    EXPECT_FLOAT_EQ(Beam.tpBot, t.tw);
}

// The four flange bolts' prying moment acts over the beam depth plus the
// stem, not the bolt diameter. A WT18X462.5 (tf 4.53, tw 3.02, bf 18.6,
// gage 7.5, k1 2.3125) on a W21X44 (d 20.66, gage 7, stem bolts 4 in.
// apart, four a line) needs 1.2 Myf = 4910; the stem's width at the first
// search is W1 = 8.25 + 15.52 x 3.35 / 17.02 = 11.30. The flange is cut to
// its bolts, 7.5 + 2 x 1.5 = 10.5 in. With 1 1/2 in. A490 flange bolts (Tub
// 199.7, a' 2.25, b' 1.089) four carry 4 x (20.66 + 3.02) x (199.7 + 11.30 x
// 50 x 4.53^2 / (16 x 2.25)) x 2.25 / 3.339 = 33,300, with 1 in. bolts (Tub
// 88.75, a' 2.0, b' 1.339) 4 x 23.68 x (88.75 + 11.30 x 50 x 4.53^2 / 32) x
// 2.0 / 3.339 = 25,590: four either way (the arm of the bolt diameter, 1 +
// 3.02 in place of 23.68, gave 4345 < 4910 for the 1 in. bolts).
TEST_F(FemaBoltedTest, SplitTeeAsWideAsTheColumnChecksFourBoltsAgain) {
    struct Case {
        float df;
        int16_t bolts;
    };
    for (const Case& c : {Case{1.5f, 4}, Case{1.0f, 4}}) {
        SCOPED_TRACE(c.df);
        SplitTeeTable table({"WT18X462.5"});
        Joint();
        SplitTeeJoint();
        Section(Beam, "W21X44", "A992", 50, 65);
        Beam.Gage = 7;
        TeeStemBolts.SpacingLong = 4;
        TeeFlangeBolts.Diameter = c.df;
        DoubleSplitTeeConnection();
        ASSERT_EQ(FlangeTee.TeeIndex, 1);
        FEMA_BOLTED_NEAR_PCT(1.2f * Fema.Myf, 4909.6f, 0.5);
        EXPECT_EQ(FlangeTee.StemBoltRows, 4);
        EXPECT_EQ(FlangeTee.FlangeBoltCount, c.bolts);
    }
}

TEST_F(FemaBoltedTest, SplitTeeWithoutAPassingTeeMarksItAndKeepsTheResults) {
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"WT12X27.5", "WT13.5X42"}, std::vector<std::string>{}}) {
        SCOPED_TRACE(names.size());
        SplitTeeTable table(names);
        Joint();
        SplitTeeJoint();
        Fema.Mf = 1234;
        Fema.Myf = 567;
        DoubleSplitTeeConnection();
        EXPECT_EQ(FlangeTee.TeeIndex, -1);
        EXPECT_FLOAT_EQ(Fema.Mf, 1234);
        EXPECT_FLOAT_EQ(Fema.Myf, 567);
        EXPECT_FLOAT_EQ(Beam.EndOffset, 0.5f);
    }
}

// The tee the split tee design takes, and its lengths across the beam, from
// two tees of the table: WT15X105.5 (tf 1.32, tw 0.775) and WT15X163 (tf
// 2.05, tw 1.14), both of gage 5.5 and cut to 5.5 + 2 e. L_stem = (5.5 + 2 e
// + bf) / 2, L_flange = (5.5 + 2 e + 14.7) / 2; eight flange bolts need 5.5
// + 2 (3 + e).
// - W24X76, e 1.5: WT15X105.5's four bolts carry 7173 < 1.2 Myf = 10,465;
//   eight need 14.5 in., more than its 11.6 but not the column's 14.7, so
//   the tee is made 14.7 wide and carries on eight (14,346).
// - W24X68, 2 k/ft, e 1.75: WT15X105.5's four carry 7228 < 9354 and eight
//   need 15 in., more than the column has: WT15X163's four carry 4 x (23.7 +
//   1.14) x (88.75 + 10.70 x 50 x 2.05^2 / (16 x 2.25)) x 2.25 / 3.34 =
//   10,119 > 9412. L_stem = (9 + 8.97) / 2 = 8.985, L_flange = 11.85.
// - W24X76, e 1.75: WT15X163's four carry 10,201 < 10,521 and eight do not
//   fit: no tee.
TEST_F(FemaBoltedTest, SplitTeeTakesATeeWhoseFlangeBoltsCarryAndKeepsItsLengths) {
    const struct {
        const char* beam;
        float wg, edge;
        const char* tee;
        int16_t bolts;
        float Lflange, Lstem, bf;
    } cases[] = {
        {"W24X76", 0.1f, 1.5f, "WT15X105.5", 8, 14.7f, 8.745f, 8.5f},
        {"W24X68", 2.0f / 12, 1.75f, "WT15X163", 4, 11.85f, 8.985f, 9},
        {"W24X76", 0.1f, 1.75f, nullptr, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.beam) + " e " + std::to_string(c.edge));
        SplitTeeTable table({"WT15X105.5", "WT15X163"});
        Joint();
        Section(Beam, c.beam, "A992", 50, 65);
        Beam.EndOffset = 0.5f;
        Beam.ef = 1.5f;
        Beam.FlangeHoleTrans = 1.0625f;
        Beam.Gage = 5.5f;
        Fema.Wg = c.wg;
        SplitTeeJoint();
        TeeStemBolts.EdgeTrans = c.edge;
        TeeFlangeBolts.EdgeTrans = c.edge;
        DoubleSplitTeeConnection();
        if (!c.tee) {
            EXPECT_EQ(FlangeTee.TeeIndex, -1);
            continue;
        }
        ASSERT_GT(FlangeTee.TeeIndex, 0);
        EXPECT_EQ(FlangeTee.Name, c.tee);
        EXPECT_EQ(FlangeTee.FlangeBoltCount, c.bolts);
        EXPECT_NEAR(FlangeTee.LengthAtFlange, c.Lflange, 1e-4);
        EXPECT_NEAR(FlangeTee.LengthAtStemEnd, c.Lstem, 1e-4);
        EXPECT_NEAR(FlangeTee.bf, c.bf, 1e-4);
        EXPECT_NEAR(FlangeTee.b, (5.5f - Tees[FlangeTee.TeeIndex].tw) / 2, 1e-4);
    }
}

// The tee's design is the joint's own: the stem bolt lines and the flange
// bolt distance the side's tee records held from a design before change
// neither the beam's net section (two lines of stem bolts, always) nor the
// tee's flange.
TEST_F(FemaBoltedTest, SplitTeeDesignTakesNothingFromTheTeeBefore) {
    SplitTeeTable table({"WT15X105.5", "WT15X163"});
    std::vector<FlangeTeeData> tees;
    std::vector<float> moments;
    for (const auto& before : {std::pair<int16_t, float>{2, 2.0f}, {0, 0.0f}, {4, 3.5f}}) {
        Joint();
        SplitTeeJoint();
        TopTee.StemBoltLines = before.first;
        FlangeTee.b = before.second;
        DoubleSplitTeeConnection();
        tees.push_back(FlangeTee);
        moments.push_back(Fema.Myf);
    }
    for (std::size_t i = 1; i < tees.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tees[i], tees[0]);
        EXPECT_FLOAT_EQ(moments[i], moments[0]);
    }
    // c = 2 (1.0625 + 0.0625) = 2.25: Sb = 176 - 2.25 (0.68 x 23.9 - 2 x
    // 0.68^2) = 141.5.
    FEMA_BOLTED_NEAR_PCT(fema350::Sb, 141.5f, 0.1);
}

TEST_F(FemaBoltedTest, LimitsFollowTheTypeAndFraming) {
    struct Case {
        const char* framing;
        void (*routine)();
        const char* depth;
        float ratio;
        float flange;
        const char* columns;
    };
    const std::vector<Case> cases = {
        {"OMF", BoltedUnstiffenedEndPlateConnection, "W30 W760", 5, 0.75f, "ALL"},
        {"SMF", BoltedUnstiffenedEndPlateConnection, "W24 W610", 7, 0.75f,
         "W8 W10 W12 W14 W200 W250 W310 W360"},
        {"OMF", BoltedStiffenedEndPlateConnection, "W36 W920", 5, 1, "ALL"},
        {"SMF", BoltedStiffenedEndPlateConnection, "W36 W920", 7, 1, "W12 W14 W310 W360"},
        {"OMF", BoltedFlangePlateConnection, "W36 W920", 5, 1.25f, "ALL"},
        {"SMF", BoltedFlangePlateConnection, "W36 W920", 8, 0.75f, "W12 W14 W310 W360"},
    };
    for (const Case& c : cases) {
        Joint();
        EndPlate.Thickness = 1;
        EndPlate.StiffenerLength = 7.25f;
        Framing = c.framing;
        c.routine();
        SCOPED_TRACE(std::string(c.framing) + " " + c.depth);
        EXPECT_EQ(Fema.MaxBeamDepth, c.depth);
        EXPECT_EQ(Fema.MinSpanDepthRatio, c.ratio);
        EXPECT_FLOAT_EQ(Fema.MaxFlangeThickness, c.flange);
        EXPECT_EQ(Fema.ColumnSections, c.columns);
        EXPECT_EQ(Fema.BeamMaterials.substr(0, 7), "A572-50");
    }
}

TEST_F(FemaBoltedTest, RefusedFramingOrUnusableInputLeavesThePreviousResults) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        bool endPlatesOnly;
    };
    const std::vector<Case> spoils = {
        {"IMF framing", [] { Framing = "IMF"; }, false},
        {"no bolt diameter",
         [] {
             EndPlateBolts.Diameter = 0;
             TopPlateBolts.Diameter = 0;
         },
         false},
        {"no bolt strength",
         [] {
             EndPlateBolts.BoltStrength = 0;
             TopPlateBolts.BoltStrength = 0;
         },
         false},
        {"span too short for the hinges", [] { Fema.L = 30; }, false},
        {"no electrode", [] { Fexx = 0; }, true},
    };
    const std::vector<std::pair<const char*, void (*)()>> routines = {
        {"BUEP", BoltedUnstiffenedEndPlateConnection},
        {"BSEP", BoltedStiffenedEndPlateConnection},
        {"BFP", BoltedFlangePlateConnection},
    };
    for (const auto& [type, routine] : routines) {
        for (const Case& c : spoils) {
            if (c.endPlatesOnly && routine == BoltedFlangePlateConnection) continue;
            SCOPED_TRACE(std::string(type) + ": " + c.name);
            Joint();
            EndPlate.Thickness = 1;
            EndPlate.StiffenerLength = 7.25f;
            Fema.Mf = 1234;
            Fema.Vf = 56;
            Fema.MaxBeamDepth = "before";
            c.spoil();
            routine();
            EXPECT_FLOAT_EQ(Fema.Mf, 1234);
            EXPECT_FLOAT_EQ(Fema.Vf, 56);
            EXPECT_EQ(Fema.MaxBeamDepth, "before");
            EXPECT_FLOAT_EQ(EndPlate.Thickness, 1);
            EXPECT_TRUE(EndPlate.Material.empty());
            EXPECT_EQ(TopPlate.Thickness, 0);
            EXPECT_FLOAT_EQ(Beam.EndOffset, 0.5f);
        }
    }
    // The unstiffened plate cannot size its bolts without a tension strength.
    Joint();
    Fema.Mf = 1234;
    EndPlateBolts.Grade = "F159";
    BoltedUnstiffenedEndPlateConnection();
    EXPECT_FLOAT_EQ(Fema.Mf, 1234);
    EXPECT_EQ(EndPlate.Thickness, 0);
}

} // namespace

namespace {

// The bolted flange plate tries the layouts a W24X68 (bf 8.97, tf 0.585,
// tw 0.415, k1 1.4375) may take until the block shear of its flange and
// plate passes at 1.2 Myf / d, at the nominal strength: 30 k 15 ft out and
// 2 k/ft on the span, A572-50 plates, 1 in. bolts at 3 in. in 1 1/4 in.
// holes (1.3125 with the sixteenth), 1.75 in. from the plate end, at the
// beam's 5.5 in. gage; c 0.625 and ef 1.875 as the 1 1/4 in. plate leaves
// them.
// - 30 ft: the bolts' shear needs 4 rows (a 13.03 in. plate, Myf 7770.9,
//   Ff 393.46); the flange's Anv = 2 x (3 x 3 + 1.875) x 0.585 - 7 x 1.3125
//   x 0.585 = 7.349 gives 0.6 x 65 x 7.349 = 286.6 and its tension 65 x
//   ((8.97 - g) - 1.3125) x 0.585: 82.0, 91.6 and 101.1 at 5.5, 5.25 and 5
//   (368.7, 378.2, 387.7 << 393.46). The least gage 2 (1.4375 + 1) = 4.875
//   stops there: 5 rows (Myf 7994.5, Ff 404.8) at 5.5, Anv 9.3237, 363.6 +
//   82.0 = 445.7 >_ 404.8; the plate 0.6 x 65 x 19.609 + 65 x 2.7344 =
//   942.5.
// - k1 1: the least gage max(0.415 + 2 x 1.5, 2 x 2, 3 x 1) = 4 lets 4.75
//   in.: 286.6 + 65 x (4.22 - 1.3125) x 0.585 = 397.2 >_ 393.46 with 4 rows;
//   the plate Agt = Min(4.75, 2 x 2.125) x 1.25 = 5.3125, 838.9.
// - 8 ft: each row shortens the span between the hinges and raises the
//   force more than the shear planes gain; 11 rows leave none, and the
//   design says so.
TEST_F(FemaBoltedTest, FlangePlateTriesSmallerGagesAndMoreRowsUntilItsBlockShearPasses) {
    struct Case {
        float span, k1;
        int16_t rows;
        float gage;
        bool note;
    };
    const Case cases[] = {
        {360, 1.4375f, 5, 5.5f, false},
        {360, 1, 4, 4.75f, false},
        {96, 1.4375f, 4, 5.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.span) + " " + std::to_string(c.k1));
        Joint();
        Section(Beam, "W24X68", "A992", 50, 65);
        Beam.k1 = c.k1;
        Beam.EndOffset = 0.5f;
        Beam.ef = 1.5f;
        Beam.FlangeHoleTrans = 1.0625f;
        Framing = "SMF";
        Fema.L = c.span;
        Fema.Wg = 2.0f / 12;
        Fema.Pg = 30;
        Fema.Lp = 180;
        TopPlate.Fy = 50;
        TopPlate.Fu = 65;
        TopPlate.HoleLateral = TopPlate.HoleLongitudinal = 1.25f;
        TopPlateBolts.EdgeLong = 1.75f;
        TopPlate.InnerGage = TopPlate.OuterGage = 5.5f;
        BoltedFlangePlateConnection();
        EXPECT_EQ(TopPlate.BoltRows, c.rows);
        EXPECT_EQ(TopPlateBolts.NumberOfBolts, 2 * c.rows);
        EXPECT_EQ(TopPlate.InnerGage, c.gage);
        EXPECT_EQ(TopPlate.OuterGage, c.gage);
        const std::vector<std::string> note = FemaPlateBlockShearNote();
        if (!c.note) {
            EXPECT_TRUE(note.empty());
            continue;
        }
        EXPECT_EQ(note, (std::vector<std::string>{
                            "No bolt layout passes block shear: 4 to 10 rows a line were tried",
                            "at gages from 5.5 down to 5 in.; 11 rows leave no span between the "
                            "hinges."}));
    }
}

} // namespace
