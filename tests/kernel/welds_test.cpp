#include "kernel/welds.h"

#include "limit_state_fixture.h"
#include "platform/files/file_error.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

using kestrum_test::ExpectGolden;
using kestrum_test::ReportOf;
using limit_state_test::LimitStateTest;
using limit_state_test::WriteTestTable;

constexpr float kDegree = 3.1415926f / 180.0f;

float Coefficient(float k, float a, float degrees, const char* shape = "C") {
    float C = -1;
    EccentricWeld(k, a, C, degrees * kDegree, shape);
    return C;
}

class Welds : public LimitStateTest {};

// The test tables hold base(block) + 0.5 k^2 - a^2/4, so every expected value
// below is that curve's chord over the interval the lookup must use.
TEST_F(Welds, EccentricWeldInterpolatesInAAndK) {
    struct Case {
        float k, a, expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 3.0f},         // a = 0: the first column exactly
        {0.35f, 0.35f, 3.03125f},   // both chords of the 0.1 intervals
        {0.0f, 0.125f, 2.9959375f}, // a between 0.1 and 0.15
        {0.0f, 2.5f, 1.435f},       // a between 2.4 and 2.6
        {1.0f, 0.0f, 3.5f},         // rows 11 and 12 give row 11
        {1.1f, 0.0f, 3.61f},        // the 0.2 step above k = 1
        {1.9f, 0.0f, 4.81f},        // rows 15 and 16
        {2.0f, 0.0f, 5.0f},         // k = 2 gives row 16
        {2.5f, 0.0f, 5.0f},         // beyond the table: held at its edge
        {0.0f, 3.5f, 0.75f},        // a beyond 3 held at 3
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Coefficient(c.k, c.a, 0), c.expected, 2e-5) << "k " << c.k << " a " << c.a;
    }
}

TEST_F(Welds, EccentricWeldSnapsAndBracketsTheAngle) {
    struct Case {
        float degrees, k, expected;
    };
    const Case cases[] = {
        {44.5f, 0, 2.5f},  // snapped to 45: that block alone
        {46.5f, 0, 2.4f},  // 45 (2.5) and 60 (2.4): the smaller
        {20.0f, 0, 2.6f},  // 15 (2.6) and 30 (2.8): the lower block is smaller
        {50.0f, 0, 2.4f},  // 45 (2.5) and 60 (2.4): the upper block is smaller
        {14.5f, 0, 2.6f},  // snapped to 15
        {13.9f, 0, 2.6f},  // 0 (3.0) and 15 (2.6)
        {0.9f, 0, 3.0f},   // snapped to 0
        {80.0f, 0, 2.09f}, // 75 (2.2) against the 90-degree rule 2.09
        {80.0f, 0.5f, 2.325f}, {90.0f, 0.5f, 3.48f}, // 2.09 + 2.78 k, a ignored
        {120.0f, 1.0f, 4.87f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Coefficient(c.k, 0, c.degrees), c.expected, 2e-5) << c.degrees << " degrees";
    }
}

// At 90 degrees no table is read: the welds add up, 2.09 per unit length of
// the vertical weld and 1.39 k per horizontal weld, of which the L group has
// one and the C group two.
TEST_F(Welds, EccentricWeldAtRightAnglesAddsTheWeldsOfEachGroup) {
    struct Case {
        const char* shape;
        float degrees, k, a, expected;
    };
    const Case cases[] = {
        {"L", 90, 1.0f, 0.5f, 3.48f},  // 2.09 + 1.39, a ignored
        {"L", 90, 0.0f, 0.0f, 2.09f},  // the vertical weld alone
        {"L", 120, 2.0f, 3.0f, 4.87f}, // 2.09 + 1.39 x 2
        {"C", 90, 1.0f, 0.5f, 4.87f},  // 2.09 + 2 x 1.39
        {"C", 90, 0.5f, 0.0f, 3.48f},  //
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Coefficient(c.k, c.a, c.degrees, c.shape), c.expected, 2e-5)
            << c.shape << " " << c.degrees << " degrees, k " << c.k;
    }
}

TEST_F(Welds, EccentricWeldReadsTheLTableAndAppliesTheMethodFactor) {
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0, "L"), 2.03125f, 2e-5);
    Use("ASD", "US");
    EXPECT_NEAR(Coefficient(1.0f, 0, 0), 3.5f * 0.6666667f, 2e-5);
    FemaMode = -1;
    Use("ASD", "US");
    EXPECT_NEAR(Coefficient(1.0f, 0, 0), 3.5f, 2e-5);
    FemaMode = 0;
    Use("LRFD", "Metric");
    EXPECT_NEAR(Coefficient(1.0f, 0, 0), 3.5f * 6.85625f, 1e-4);
}

TEST_F(Welds, EccentricWeldFailsLoudlyOnAMissingOrShortTable) {
    std::filesystem::remove(DataPath("Cweld.rnd"));
    for (int ask = 1; ask <= 2; ++ask) {
        try {
            Coefficient(0.5f, 0.5f, 0);
            ADD_FAILURE() << "a missing table must raise a file error, ask " << ask;
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.number(), platform::FileNotFound);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath("Cweld.rnd"))) << "no empty table is created";
    EXPECT_FALSE(platform::IsOpen(kWeldTableChannel));
    // The 90-degree rule needs no table.
    EXPECT_NEAR(Coefficient(0.5f, 0.5f, 90), 3.48f, 2e-5);

    WriteTestTable(DataPath("Cweld.rnd"), 'C', 23 * 16 * 2); // blocks 0 and 1 only
    for (int ask = 1; ask <= 2; ++ask) {
        EXPECT_NEAR(Coefficient(0, 0, 15), 2.6f, 2e-5);
        try {
            Coefficient(0, 0, 45);
            ADD_FAILURE() << "a short table must raise a file error, ask " << ask;
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.number(), platform::InputPastEndOfFile);
        }
    }
    // Completed, it is read at the next lookup.
    WriteTestTable(DataPath("Cweld.rnd"), 'C');
    EXPECT_NEAR(Coefficient(0, 0, 45), 2.5f, 2e-5);
    EXPECT_FALSE(platform::IsOpen(kWeldTableChannel));
    float C = 0;
    EXPECT_THROW(EccentricWeld(0, 0, C, 0, "X"), std::invalid_argument);
}

// A table read complete stays in memory: rewriting its file changes nothing
// until the tables are dropped or the data folder changes.
TEST_F(Welds, EccentricWeldKeepsItsTablesUntilTheDataFolderChanges) {
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0), 3.03125f, 2e-5);
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0, "L"), 2.03125f, 2e-5);
    std::filesystem::remove(DataPath("Cweld.rnd"));
    std::filesystem::remove(DataPath("Lweld.rnd"));
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0), 3.03125f, 2e-5) << "kept, not read again";
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0, "L"), 2.03125f, 2e-5);
    EXPECT_FALSE(platform::IsOpen(kWeldTableChannel));

    // Another folder with other tables: the L table written as a C table
    // gives the C values there.
    const std::filesystem::path other = folder_ / "other";
    std::filesystem::create_directories(other);
    WriteTestTable((other / "Cweld.rnd").string(), 'L');
    WriteTestTable((other / "Lweld.rnd").string(), 'C');
    ::setenv("KESTRUM_DATA", other.string().c_str(), 1);
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0), 2.03125f, 2e-5);
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0, "L"), 3.03125f, 2e-5);

    // Rewritten in place: read again only once the kept tables are dropped.
    WriteTestTable((other / "Cweld.rnd").string(), 'C');
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0), 2.03125f, 2e-5);
    ForgetWeldTables();
    EXPECT_NEAR(Coefficient(0.35f, 0.35f, 0), 3.03125f, 2e-5);

    // Back in the first folder, whose tables are gone now.
    ::setenv("KESTRUM_DATA", folder_.string().c_str(), 1);
    EXPECT_THROW(Coefficient(0.35f, 0.35f, 0), platform::FileError);
}

TEST_F(Welds, EccentricWeldPrintsOnlyOnRequestAndClearsTheRequest) {
    PrintWeldCoefficient = -1;
    const std::string silent = ReportOf([] {
        ReportOn = 0;
        Coefficient(0.35f, 0.35f, 0);
    });
    EXPECT_EQ(silent, "");
    EXPECT_EQ(PrintWeldCoefficient, 0);

    const std::string unasked = ReportOf([] { Coefficient(0.35f, 0.35f, 0); });
    EXPECT_EQ(unasked, "");

    const std::string asked = ReportOf([] {
        PrintWeldCoefficient = -1;
        Coefficient(0.35f, 0.35f, 44.5f);
    });
    // The angle is printed as given, before it is snapped to 45 degrees.
    EXPECT_EQ(asked, "k = 0.35,  a = 0.35,  Theta = 44.5 \r\n\xD8"
                     "C = 2.5313 \r\n \r\n");
    EXPECT_EQ(PrintWeldCoefficient, 0);
}

// Values that are no numbers: a damaged table cell, a load angle beyond any
// float once in degrees, a load angle from a load that is not a number. Each
// lookup returns at once (the report lines used to spin forever in f_) and
// its lines say plainly what they hold.
TEST_F(Welds, EccentricWeldReportsValuesThatAreNoNumbers) {
    // Block 0, row 2 (k = 0.1), column 1 (a = 0): record 24 is +inf.
    std::string table = kestrum_test::ReadBytes(DataPath("Cweld.rnd"));
    const float inf = INFINITY;
    std::memcpy(table.data() + 23 * 4, &inf, sizeof inf);
    std::ofstream(DataPath("Cweld.rnd"), std::ios::binary) << table;
    float C = 0;
    const std::string infiniteCell = ReportOf([&] {
        PrintWeldCoefficient = -1;
        EccentricWeld(0.05f, 0.05f, C, 0, "C");
    });
    EXPECT_TRUE(std::isinf(C));
    EXPECT_EQ(infiniteCell, "k = 0.05,  a = 0.05,  Theta = 0 \r\n\xD8"
                            "C = Infinity \r\n \r\n");

    const std::string hugeAngle = ReportOf([&] {
        PrintWeldCoefficient = -1;
        EccentricWeld(0.5f, 0.5f, C, 1e38f, "C");
    });
    EXPECT_NEAR(C, 3.48f, 2e-5) << "beyond 90 degrees: 2.09 + 2.78 k";
    EXPECT_EQ(hugeAngle, "k = 0.5,  a = 0.5,  Theta = Infinity \r\n\xD8"
                         "C = 3.48 \r\n \r\n");

    // A load angle that is no number takes the first two blocks, the weaker
    // of them: 0 degrees (3.0 + 0.5 k^2) against 15 (2.6 + 0.5 k^2).
    const std::string noAngle = ReportOf([&] {
        PrintWeldCoefficient = -1;
        EccentricWeld(0.5f, 0, C, NAN, "C");
    });
    EXPECT_NEAR(C, 2.725f, 2e-5);
    EXPECT_EQ(noAngle, "k = 0.5,  a = 0,  Theta = NaN \r\n\xD8"
                       "C = 2.725 \r\n \r\n");
}

TEST_F(Welds, AFailedLookupClearsTheCoefficientRequestToo) {
    std::filesystem::remove(DataPath("Cweld.rnd"));
    PrintWeldCoefficient = -1;
    float C = 0;
    EXPECT_THROW(EccentricWeld(0.5f, 0.5f, C, 0, "C"), platform::FileError);
    EXPECT_EQ(PrintWeldCoefficient, 0) << "the next lookup must not print unasked";
}

// ---------------------------------------------------------------------------

class ClipWeldsTest : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        Beam.ShearKind = "Clip Angles";
        Beam.tw = 0.355f;
        Beam.Fu = 65;
        Beam.EndOffset = 0.5f;
        Beam.V = 60;
        ClipAngle.BeamLeg = 3;
        ClipAngle.Length = 8.5f;
        ClipAngle.Thickness = 0.375f;
        ClipAngle.NumberOfAngles = 2;
    }
    // k = 2.5/8.5, a = 0.298475 about the centroid, theta = 0: C = 3.0212391.
    static constexpr float kC = 3.0212391f;
};

TEST_F(ClipWeldsTest, DoubleAnglesSizeForHalfTheForceAndReport) {
    float strength = 0;
    const std::string report = ReportOf([&] { ClipWelds(Beam, ClipAngle, strength, 0); });
    // 30 kips per angle needs 2/16; the minimum for the 0.355 in. web is 3/16.
    EXPECT_FLOAT_EQ(ClipAngle.BeamWeld, 0.1875f);
    EXPECT_NEAR(strength, 0.1875f * 16 * 8.5f * kC * 2, 1e-3); // 154.083 kips
    ExpectGolden("welds_clip_double_lrfd_us.txt", report);
}

TEST_F(ClipWeldsTest, SingleAngleAndTeeCarryTheWholeForce) {
    Beam.V = 120;
    ClipAngle.NumberOfAngles = 1;
    float strength = 0;
    ClipWelds(Beam, ClipAngle, strength, 0);
    // 120 kips on one group needs 5/16 (half the force would give 3/16 and fail).
    EXPECT_FLOAT_EQ(ClipAngle.BeamWeld, 0.3125f);
    EXPECT_NEAR(strength, 0.3125f * 16 * 8.5f * kC, 1e-3); // 128.40 kips
    EXPECT_GE(strength, Beam.V);

    Beam.ShearKind = "Tee";
    Tees[5].d = 3;
    Tees[5].tw = 0.375f;
    WebTee.Length = 8.5f;
    WebTee.BeamWeld = 0;
    ClipAngle.BeamWeld = 0;
    float teeStrength = 0;
    const std::string report = ReportOf([&] { ClipWelds(Beam, ClipAngle, teeStrength, 5); });
    EXPECT_FLOAT_EQ(WebTee.BeamWeld, 0.3125f);
    EXPECT_FLOAT_EQ(ClipAngle.BeamWeld, 0);
    EXPECT_NEAR(teeStrength, strength, 1e-3);
    ExpectGolden("welds_clip_tee_lrfd_us.txt", report);
}

TEST_F(ClipWeldsTest, DesignSizeIsCappedAndTheWebLimitsTheStrength) {
    Beam.V = 400; // needs 8/16 on each angle
    float strength = 0;
    ClipWelds(Beam, ClipAngle, strength, 0);
    EXPECT_FLOAT_EQ(ClipAngle.BeamWeld, 0.3125f); // 3/8 angle: at most 3/8 - 1/16
    const float webLimit = 0.355f * 65 / (2 * 0.707f * 70);
    EXPECT_NEAR(strength, webLimit * 16 * 8.5f * kC * 2, 1e-2);
    // The web reduces the weld: Rtw = 0.707 * 65 * 0.355 / (0.3125 * 70) = 0.7458; the
    // strength itself comes from the web-limited size (1/1.414 rather than 0.707).
    const std::string reduced = ReportOf([&] { ClipWelds(Beam, ClipAngle, strength, 0); });
    EXPECT_NE(reduced.find("= 0.7458 \r\n \r\nWeld Design Strength = 0.7458 * 256.8 = 191.6 kips "
                           "\r\n"),
              std::string::npos)
        << reduced;

    // Check mode keeps the typed size and still stores it.
    DesignMode = "Check";
    ClipAngle.BeamWeld = 0.125f;
    ClipWelds(Beam, ClipAngle, strength, 0);
    EXPECT_FLOAT_EQ(ClipAngle.BeamWeld, 0.125f);
    EXPECT_NEAR(strength, 0.125f * 16 * 8.5f * kC * 2, 1e-3);
}

TEST_F(ClipWeldsTest, WeldBeyondTheLegOrWithoutLengthGivesNothing) {
    ClipAngle.BeamLeg = 0.4f; // k < 0
    ClipAngle.BeamWeld = 0.25f;
    float strength = 99;
    const std::string report = ReportOf([&] { ClipWelds(Beam, ClipAngle, strength, 0); });
    EXPECT_EQ(strength, 0);
    EXPECT_FLOAT_EQ(ClipAngle.BeamWeld, 0.25f);
    EXPECT_EQ(report, "");

    ClipAngle.BeamLeg = 3;
    ClipAngle.Length = 0;
    strength = 99;
    ClipWelds(Beam, ClipAngle, strength, 0);
    EXPECT_EQ(strength, 0);
}

// ---------------------------------------------------------------------------

class OslWeldTest : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        Beam.ShearKind = "Clip Angles";
        ClipAngle.Length = 8.5f;
        ClipAngle.OslLeg = 3;
        ClipAngle.SupportWeld = 0.25f;
        ClipAngle.NumberOfAngles = 2;
    }
};

TEST_F(OslWeldTest, TwoLinesUseTheFilletOrTheFlareFactor) {
    // f = (1 + 12.96 * 9 / 72.25)^0.5 = 1.616909
    EXPECT_FLOAT_EQ(OslWeld(30), 0.3125f); // 0.2562 in. rounded up
    EXPECT_NEAR(OslWeld(0), 29.2687f, 1e-3);
    LastWeldSymbolFlare = -1;
    EXPECT_FLOAT_EQ(OslWeld(30), 0.1875f); // 0.1812 in. rounded up
    EXPECT_NEAR(OslWeld(0), 41.3984f, 1e-3);
}

TEST_F(OslWeldTest, SingleAngleUsesTheLShapedGroup) {
    ClipAngle.NumberOfAngles = 1;
    // k = 3/8.5, a = k(k+2)/(2(k+1)) = 0.306905: C = 2.0398210 from the L table.
    EXPECT_FLOAT_EQ(OslWeld(30), 0.125f); // 0.1081 in. rounded up
    EXPECT_NEAR(OslWeld(0), 16 * 0.25f * 2.039821f * 8.5f, 1e-3);
    ClipAngle.NumberOfAngles = 3;
    EXPECT_EQ(OslWeld(30), 0);
    ClipAngle.NumberOfAngles = 2;
    ClipAngle.Length = 0;
    EXPECT_EQ(OslWeld(30), 0);
}

TEST_F(OslWeldTest, ReportLinesOfEveryForm) {
    const std::string report = ReportOf([] {
        OslWeld(30);
        OslWeld(0);
        Beam.ShearKind = "Tee";
        WebTee.Length = 10;
        WebTee.SupportWeld = 0.3125f;
        LastWeldSymbolFlare = -1;
        OslWeld(0);
        Beam.ShearKind = "Clip Angles";
        LastWeldSymbolFlare = 0;
        ClipAngle.NumberOfAngles = 1;
        OslWeld(30);
        OslWeld(0);
    });
    ExpectGolden("welds_osl_lrfd_us.txt", report);
}

// ---------------------------------------------------------------------------

TEST_F(Welds, MinimumWeldFollowsTheThinnerPly) {
    struct Case {
        const char* units;
        float t1, t2, expected;
    };
    const Case cases[] = {
        {"US", 0.1875f, 0.1875f, 0.1875f}, // 1/8 raised to the 3/16 floor
        {"US", 1, 0.5f, 0.1875f},
        {"US", 0.6f, 0.7f, 0.25f},
        {"US", 0.75f, 1, 0.25f},
        {"US", 1, 1, 0.3125f},
        {"Metric", 6, 10, 3}, // the 0.1875 floor never applies in mm
        {"Metric", 10, 12, 5},
        {"Metric", 13, 20, 5},
        {"Metric", 15, 20, 6},
        {"Metric", 19, 20, 6},
        {"Metric", 20, 25, 8},
    };
    for (const Case& c : cases) {
        Use("LRFD", c.units);
        EXPECT_FLOAT_EQ(MinimumWeld(c.t1, c.t2), c.expected) << c.units << " " << c.t1;
    }
}

TEST_F(Welds, CJPGrooveWeldCarriesTheMethodsFactor) {
    // 0.48 Fexx t L with the LRFD factor; in ASD the same weld is worth
    // (1/2) / 0.75 of it, 0.32 Fexx t L: E60 on a 1/2 x 5 in. weld gives
    // 72 and 48 kips; E48XX (480 N/mm^2) on 13 x 150 mm, 449,280 and
    // 299,520 N. FEMA-350 runs with the LRFD factor.
    struct Case {
        const char* spec;
        const char* units;
        int16_t fema;
        float fexx, t, L, coefficient;
        const char* text;
        float expected;
    };
    const Case cases[] = {
        {"LRFD", "US", 0, 60, 0.5f, 5, 0.48f, "0.48", 72},
        {"ASD", "US", 0, 60, 0.5f, 5, 0.32f, "0.32", 48},
        {"ASD", "US", -1, 60, 0.5f, 5, 0.48f, "0.48", 72},
        {"LRFD", "Metric", 0, 480, 13, 150, 0.48f, "0.48", 449280},
        {"ASD", "Metric", 0, 480, 13, 150, 0.32f, "0.32", 299520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.units + " " + std::to_string(c.fema));
        FemaMode = c.fema;
        Use(c.spec, c.units);
        Fexx = c.fexx;
        EXPECT_EQ(CJPWeldCoefficient(), c.coefficient);
        EXPECT_NEAR(CJPWeldStrength(c.t, c.L), c.expected, c.expected * 1e-6);
        EXPECT_EQ(CJPWeldCoefficientText(), c.text);
    }
    // No electrode, no strength.
    FemaMode = 0;
    Use("LRFD", "US");
    Fexx = 0;
    EXPECT_EQ(CJPWeldStrength(0.5f, 5), 0);
}

TEST_F(Welds, ElectrodeRatio) {
    struct Case {
        const char* units;
        float fexx, expected;
    };
    const Case cases[] = {
        {"US", 60, 0.857143f},      {"US", 70, 1},
        {"US", 80, 1.0285714f},     {"US", 100, 1.2142857f},
        {"Metric", 480, 1},         {"Metric", 550, 1.03125f},
        {"Metric", 700, 1.239583f}, {"Metric", 410, 0.854167f},
    };
    for (const Case& c : cases) {
        Units = c.units;
        Fexx = c.fexx;
        EXPECT_NEAR(weldtyperatio(), c.expected, 1e-5) << c.units << " " << c.fexx;
    }
    Units = "Imperial";
    EXPECT_EQ(weldtyperatio(), 0);
}

} // namespace
