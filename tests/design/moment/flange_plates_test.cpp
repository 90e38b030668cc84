// Flange plates to a column flange or an HSS column: the sizing, the report
// and the FEMA-350 report path, against golden sections, hand checks and the
// published design examples.
#include "design/moment/flange_plates.h"
#include "design/moment/flange_plates_joint.h"
#include "design/shear/interface_summary.h"
#include "tests/design/moment/flange_joints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace design_test;

class FlangePlatesTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Use13("LRFD", "US");
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }
    /// A fresh session of the method and units under AISC13, which the
    /// Design Examples v13.0 follow (AISC 360-05).
    void Use13(const std::string& spec, const std::string& units) {
        Restart(spec, units);
        AiscEdition = "AISC13";
        Conversions();
    }
    /// The right side's flange plates as the design run does them, with the
    /// report; returns the report.
    std::string DesignRight() {
        LoadRightFlangePlates();
        const std::string report = ReportOf([] { DesignFlangePlates(); });
        StoreRightFlangePlates();
        return report;
    }
    /// The same without a report (a silent design run).
    void DesignRightSilently() {
        LoadRightFlangePlates();
        DesignFlangePlates();
        StoreRightFlangePlates();
    }
    int Shown(const std::string& text) const {
        int n = 0;
        for (const std::string& m : Messages())
            if (m == text) ++n;
        return n;
    }
};

/// The line after the first line `title` of a report's lines, or "".
std::string After(const std::vector<std::string>& lines, const std::string& title, int n = 1) {
    return LineAfter(lines, title, static_cast<std::size_t>(n));
}

// flange_plates_bolted_lrfd_us.txt: Design Example II.B-1 (v13.0), designed.
// Ff = 252 x 12 / 18 = 168 kips (the example divides by d + tp and gets 161).
// 7/8 in. A325-N: 0.75 x 48 x 0.6013 = 21.648 kips; rows Ceil(168 / (2 x
// 21.648)) = 4, eight bolts. Gages: gmin = max(0.355 + 2 x 1.375, 2 x
// (0.8125 + 0.875)) = 3.375, gmax = 7.5 - 2 x 1.125 = 5.25, g 4 stays; room
// Int(2 x 1.25) / 4 = 0.5 < 2.67 x 0.875: two lines. Width 2 x 1.5 + 4 = 7.
// Thickness: yielding 168 / (0.9 x 36 x 7) = 0.741, net section 168 / (0.75
// x 58 x (7 - 2 x 1)) = 0.772, block shear 168 / (0.75 x Min(0.6 x 58 x 14 +
// 58 x 2, 0.6 x 36 x 21 + 58 x 2)) = 168 / 427.2 = 0.393, bearing 168 / (2 x
// (53.83 + 3 x 91.35)) = 0.256: 7/8. Length 3 x 3 + 1.5 + 1.5 + 0.5 = 12.5.
// Bottom plate KL/r = 0.65 x 2 x 3.464 / 0.875 = 5.15: Fcr = Fy, 198.4 >_
// 168 at 7/8. Beam: Afn = 0.57 x (7.5 - 2) = 3.135, Mn = 65 x 3.135 x 88.9 /
// 4.275 = 4238 k-in., 0.9 x 4238 / 12 = 317.8 k-ft. Welds: 168 / (0.75 x 2
// x 1.5 x 0.4242 x 70 x 7) = 0.359 -> 3/8, above the minimum 5/16 for the
// 0.78 in. column flange.
TEST_F(FlangePlatesTest, BoltedPlatesOfDesignExampleIIB1) {
    FlangePlatesToColumnFlange("Bolted");
    const std::string report = DesignRight();
    ExpectGolden("flange_plates_bolted_lrfd_us.txt", report);
    EXPECT_EQ(RTopPlate.BoltRows, 4);
    EXPECT_EQ(RTopPlateBolts.NumberOfBolts, 8);
    EXPECT_EQ(RTopPlate.Width, 7.0f);
    EXPECT_EQ(RTopPlate.Thickness, 0.875f);
    EXPECT_EQ(RTopPlate.Length, 12.5f);
    EXPECT_EQ(RBotPlate, RTopPlate);
    EXPECT_EQ(RTopPlate.SupportWeld, 0.375f);
    EXPECT_EQ(RBeam.tpTop, 0.875f);
    EXPECT_EQ(RBeam.tpBot, 0.875f);
    EXPECT_EQ(NGCount, 0);
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Right Side Beam - W18X50 Moment Connection",
                                                    "  Check Beam", "  Ceck Bolts",
                                                    "  Plate Tension Design Strength",
                                                    "  Plate to Support Weld"}));
}

// The example's own plate, PL 3/4 x 7 with eight bolts, checked. Published
// (v13.0): block shear of the plate 320 kips, beam flexure with holes 318
// kip-ft. Here 0.75 x 569.6 x 0.75 = 320.4 and 317.8. Its rupture, 0.75 x 58
// x 5 x 0.75 = 163.1, falls short of Ff = M/d = 168 (the example's M/(d +
// tp) = 161 is met).
TEST_F(FlangePlatesTest, ExampleIIB1PlateChecked) {
    FlangePlatesToColumnFlange("Bolted");
    DesignMode = "Check";
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        p->Width = 7;
        p->Thickness = 0.75f;
        p->Length = 12.5f;
        p->BoltRows = 4;
        p->SupportWeld = 0.375f;
    }
    RTopPlateBolts.NumberOfBolts = 8;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "\xD8Mn = 0.9"), "\xD8Mn = 0.9  *Mn = 317.8 >_ 252 k-ft (OK) ");
    EXPECT_EQ(After(lines, "= 0.75* Min((0.6 * 58 * 10.5"), "= 320.4 >_ 168 kips (OK) ");
    EXPECT_EQ(After(lines, "= 0.75  * 58 * 5 * 0.75"), "= 163.1 << 168 kips (NG) ");
    EXPECT_EQ(NGCount, 1);
}

// flange_plates_welded_lrfd_us.txt: Design Example II.B-2's members and
// load, welded. Top plate: Ag = 168 / (0.9 x 36) = 5.185; width Int(8 x
// (7.5 - 1.14)) / 8 = 6.25; t = 5.185 / 6.25 = 0.83 -> 7/8; weld 1/4 (the
// 0.57 flange); 6.25 <_ 7.5 - 2 x 0.5. Welds: Lt = 168 / (0.75 x 0.4242 x 70
// x 0.25) = 30.17, Lw = (30.17 - 6.25) / 2 = 11.96 >_ 1.6667 b; length 0.5 +
// 11.96 + 0.25 -> 12 3/4; Lw 12: 5.567 x (2 x 12 + 6.25) = 168.4. Bottom:
// width 7.5 + 1.14 -> 8 3/4, t = 5.185 / 8.75 = 0.593 (Fcr = Fy, 0.9 x 36 x
// 8.75 x 0.593 = 168.0 by construction, no sixteenth added) -> 5/8; weld
// 1/4; Lt = 30.17 >_ 4 bf, U 0.85: rupture needs 0.52 in.; length 0.5 +
// 15.09 + 0.25 -> 15 7/8. Column welds: top 168 / (0.75 x 2 x 1.5 x 0.4242 x
// 70 x 6.25) = 0.4023 -> 7/16 (published Dmin 6.44 sixteenths), bottom
// 168 / (... x 8.75) = 0.287 -> 5/16. The 0.57 flange allows 0.57 - 1/16 =
// 0.5075, written rounded down: 1/2.
TEST_F(FlangePlatesTest, WeldedPlatesOfDesignExampleIIB2) {
    FlangePlatesToColumnFlange("Welded");
    ExpectGolden("flange_plates_welded_lrfd_us.txt", DesignRight());
    EXPECT_EQ(NGCount, 0);
    EXPECT_EQ(Headings(), (std::vector<std::string>{
                              "Right Side Beam - W18X50 Moment Connection",
                              "  Top Plate Tension Strength", "  Plate to Beam Weld",
                              "    Bottom Plate Tension Strength", "  Plate to Support Weld"}));
    EXPECT_NEAR(WeldedLength, 30.174f / 2, 1e-3f) << "the bottom plate weld, checked last";
}

// The same plates in ASD for the service moment 168 kip-ft (Ff 112); a
// partially restrained top plate of 1.5 b + Lw = 9.375 + 11.96 -> 21 3/8
// with the closing note, which a fully restrained one lacks.
TEST_F(FlangePlatesTest, WeldedPlatesAcrossMethodAndRestraint) {
    struct Case {
        const char* spec;
        float moment;
        int16_t restrained;
        float topLength;
    };
    for (const Case c : {Case{"LRFD", 252, -1, 12.75f}, Case{"ASD", 168, -1, 12.75f},
                         Case{"LRFD", 252, 0, 21.375f}}) {
        SCOPED_TRACE(std::string(c.spec) + (c.restrained ? " FR" : " PR"));
        Use13(c.spec, "US");
        FlangePlatesToColumnFlange("Welded");
        RBeam.M = c.moment * 12;
        RFlangePlatePR = c.restrained;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(RTopPlate.Width, 6.25f);
        EXPECT_EQ(RTopPlate.Thickness, 0.875f);
        EXPECT_EQ(RTopPlate.Length, c.topLength);
        EXPECT_EQ(RBotPlate.Width, 8.75f);
        EXPECT_EQ(RBotPlate.Thickness, 0.625f);
        EXPECT_EQ(RBotPlate.Length, 15.875f);
        EXPECT_EQ(RTopPlate.SupportWeld, 0.4375f);
        EXPECT_EQ(RBotPlate.SupportWeld, 0.3125f);
        EXPECT_EQ(LineStarting(lines, "Note: Kestrum").empty(), c.restrained != 0);
        EXPECT_EQ(NGCount, 0);
    }
}

// flange_plates_welded_lrfd_metric.txt: the metric twin, W460X74 (bf 191,
// tf 14.5) on a W360X147 (tf 19.8), A36M, E48XX, 341.7 kN-m, setback 13: Ff
// = 341.7e6 / 457 = 747.7 kN. Top: width Int(8 x (191 - 29)) / 8 = 162, Ag
// = 747,702 / (0.9 x 250) = 3323, t = 20.5 -> 21, weld 6 (191 - 2 x 12 =
// 167 >_ 162); Lt = 747,702 / (0.75 x 0.4242 x 480 x 6) = 816.0, Lw = (816.0
// - 162) / 2 = 327.0 >_ 1.6667 x 162; length 13 + 327.0 + 6 -> 347 (the
// report's Lw 328 gives 916.3 x 818 = 749.5 kN). Bottom: 191 + 29 = 220,
// t = 3323 / 220 = 15.1 -> 16, weld 6, Lt 816 >_ 4 x 191 (U 0.85: rupture
// 13.3 needed), length 13 + 408.0 + 6 -> 428 (427 needed). Column welds:
// 747,702 / (0.75 x 2 x 1.5 x 0.4242 x 480 x 162) = 10.07 -> 11 (minimum 8
// for the 19.8 flange), and 7.42 -> 8 mm. The 14.5 flange allows 14.5 - 2 =
// 12.5, written rounded down: 12 mm. Decimal commas.
TEST_F(FlangePlatesTest, WeldedPlatesMetric) {
    Use13("LRFD", "Metric");
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W360X147", "A992M", 345, 450);
    Section(RBeam, "W460X74", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.M = 341.7e6f;
    RBeam.EndOffset = 13;
    RMomentType = "Flange Plates";
    RFlangePlatePR = -1;
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        p->Material = "A36M";
        p->Fy = 250;
        p->Fu = 400;
        p->BoltedOrWelded = "Welded";
        p->SupportWeldType = "FF";
    }
    ExpectGolden("flange_plates_welded_lrfd_metric.txt", DesignRight());
    EXPECT_EQ(RTopPlate.Width, 162.0f);
    EXPECT_EQ(RTopPlate.Thickness, 21.0f);
    EXPECT_EQ(RTopPlate.Length, 347.0f);
    EXPECT_EQ(RBotPlate.Width, 220.0f);
    EXPECT_EQ(RBotPlate.Thickness, 16.0f);
    EXPECT_EQ(RBotPlate.Length, 428.0f);
    EXPECT_EQ(RTopPlate.SupportWeld, 11.0f);
    EXPECT_EQ(RBotPlate.SupportWeld, 8.0f);
    EXPECT_EQ(NGCount, 0);
}

// Welded plates under small and particular forces, where the literal sizing
// failed: 20 kip-ft (Lt 4.79 < b 6.25) never ended; 45 kip-ft (Lt < 1.5 b)
// gave a plate ending 1/2 in. short of the beam; 147 kip-ft (Ff 98) added a
// sixteenth to a compression trial equal to Ff by construction or read its
// bottom weld "97.9 << 98"; Gr. 50 at 220 kip-ft was sized with U up to 1.0
// and reported with 0.85 (136.0 << 146.7). Each ends, keeps the plate on
// the beam and meets its own report.
TEST_F(FlangePlatesTest, SmallAndParticularForcesMeetTheirOwnChecks) {
    struct Case {
        float moment, Fy, Fu;
        float topLength, botThickness;
        const char* bottomWeldLine;
    };
    const Case cases[] = {
        // 20: 13.33 kips; 1/8 top plate welded across its end only: c + w
        // = 0.625.
        {20, 36, 58, 0.625f, 0.0625f, nullptr},
        // 45: Ff 30, Lw 0 -> 0.5 + 3/16 -> 3/4; the end weld 1.5 b x 5.567 x
        // 3/4 = 39.6 kips.
        {45, 36, 58, 0.75f, 0.125f, nullptr},
        // 147: bottom 98 / (32.4 x 8.75) = 0.3457 -> 3/8, its weld 98 >_ 98.
        {147, 36, 58, 9, 0.375f, "= 98 >_ 98kips (OK) "},
        // 220, Gr. 50: Ff 146.67, U 0.85: 146.67 / (0.75 x 0.85 x 65 x 8.75)
        // = 0.405 -> 1/2 (3/8 with U 1.0 failed its rupture check).
        {220, 50, 65, 10.75f, 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Use13("LRFD", "US");
        FlangePlatesToColumnFlange("Welded");
        RBeam.M = c.moment * 12;
        for (PlateData* p : {&RTopPlate, &RBotPlate}) {
            p->Fy = c.Fy;
            p->Fu = c.Fu;
        }
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(RTopPlate.Length, c.topLength);
        EXPECT_GE(RTopPlate.Length, RBeam.EndOffset + RTopPlate.BeamWeld);
        EXPECT_EQ(RBotPlate.Thickness, c.botThickness);
        EXPECT_EQ(NGCount, 0);
        const std::string lw = LineStarting(lines, "Welded length of PL, Lw = ");
        EXPECT_EQ(lw.find("(-"), std::string::npos) << lw;
        if (c.bottomWeldLine) {
            EXPECT_EQ(After(lines, "= 0.75* 0.4242 * 70 * 0.1875 * 2 * "), c.bottomWeldLine);
        }
    }
}

// A welded top plate is sized for the rupture its report checks. On a W
// column flange the report takes 0.75 x 0.85 Fu b t: W24X76 (bf 8.99, tf
// 0.68, d 23.9) at 400 kip-ft on a W14X61, A572-50 plates: Ff = 4800 / 23.9
// = 200.8 kips, b = Int(8 x (8.99 - 1.36)) / 8 = 7.625, yielding 200.8 /
// (0.9 x 50 x 7.625) = 0.585, rupture 200.8 / (0.75 x 0.85 x 65 x 7.625) =
// 0.6355 -> 3/4, which carries 0.75 x 0.85 x 65 x 7.625 x 0.75 = 237.0
// kips (5/8 carried 197.5). On an HSS the report takes 0.75 Fu b t, as the
// sizing does: an A572-50 plate sized by its yielding and one of a steel
// with Fu < 1.2 Fy (100 and 110 ksi) by its rupture each pass it.
TEST_F(FlangePlatesTest, WeldedTopPlateIsSizedForTheRuptureItsReportChecks) {
    struct Case {
        bool hss;
        float Fy, Fu;
        const char* rupture; ///< the result line of the top plate's rupture
    };
    const Case cases[] = {
        {false, 50, 65, "= 237. >_ 200.8 kips (OK) "},
        {true, 50, 65, nullptr},
        {true, 100, 110, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hss ? "HSS " : "W flange ") + std::to_string(int(c.Fy)));
        Use13("LRFD", "US");
        if (c.hss) {
            FlangePlatesToHss("Welded");
        } else {
            FlangePlatesToColumnFlange("Welded");
            Section(Column, "W14X61", "A992", 50, 65);
            Section(RBeam, "W24X76", "A992", 50, 65);
            RBeam.M = 400 * 12;
        }
        for (PlateData* p : {&RTopPlate, &RBotPlate}) {
            p->Fy = c.Fy;
            p->Fu = c.Fu;
        }
        const auto lines = LinesOf(DesignRight());
        std::size_t at = 0;
        while (at < lines.size() &&
               lines[at].find("Top Plate Tension Strength:") == std::string::npos)
            ++at;
        while (at < lines.size() && lines[at].find("Tension Rupture:") == std::string::npos)
            ++at;
        ASSERT_LT(at + 4, lines.size()) << "the top plate's rupture lines";
        const std::string& result = lines[at + 4];
        EXPECT_NE(result.find("(OK)"), std::string::npos) << result;
        if (c.rupture) {
            EXPECT_EQ(result, c.rupture);
            EXPECT_EQ(RTopPlate.Width, 7.625f);
            EXPECT_EQ(RTopPlate.Thickness, 0.75f);
        }
        EXPECT_EQ(NGCount, 0);
    }
}

// The bottom plate's shear lag follows its welded length l = L - c: 0.85
// from 1.5 bf, 0.75 from bf, and no rupture strength below (Check mode,
// typed lengths on the 7.5 in. flange).
TEST_F(FlangePlatesTest, BottomPlateShearLagByWeldedLength) {
    struct Case {
        float length;
        const char* line;
    };
    for (const Case c : {Case{12.5f, "= 0.75 *0.85 * 58 * 8.75 * 0.625"},
                         Case{8.5f, "= 0.75 *0.75 * 58 * 8.75 * 0.625"},
                         Case{7, "Welded length of the plate << Beam flange width (NG)"}}) {
        SCOPED_TRACE(c.length);
        Use13("LRFD", "US");
        FlangePlatesToColumnFlange("Welded");
        DesignRightSilently();
        DesignMode = "Check";
        RBotPlate.Length = c.length;
        const auto lines = LinesOf(DesignRight());
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != "3Bottom Plate Tension Strength: ")
            ++at;
        while (at < lines.size() && lines[at] != "Tension Rupture: ")
            ++at;
        std::size_t found = at;
        while (found < lines.size() && lines[found].rfind(c.line, 0) != 0)
            ++found;
        EXPECT_LT(found, at + 4) << "the rupture lines of the bottom plate";
    }
}

// The full penetration alternative of the welds to a column flange is a
// counted verdict: a 7/16 in. bottom plate of a steel with Fu < 1.2 Fy (50
// and 55 ksi) whose yield strength develops Ff, 0.9 x 0.4375 x 50 x 8.75 =
// 172.3, but whose 0.75 x 55 x 0.4375 x 8.75 = 157.9 does not. The groove
// weld is as strong as the plate it joins: the A36 top plate's yielding
// governs, 0.875 x Min(0.9 x 36, 0.75 x 58) x 6.25 = 177.2, not its rupture
// 0.75 x 58 x 0.875 x 6.25 = 237.9.
TEST_F(FlangePlatesTest, FullPenetrationAlternativeIsACountedVerdict) {
    FlangePlatesToColumnFlange("Welded");
    DesignRightSilently();
    DesignMode = "Check";
    RBotPlate.Thickness = 0.4375f;
    RBotPlate.Fy = 50;
    RBotPlate.Fu = 55;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(After(lines, "If Using Full Penetration Weld ", 3), "= 157.9 << 168 kips (NG) ");
    EXPECT_EQ(After(lines, "If using Full Penetration Weld: ", 1),
              "Capacity = tp * Min(0.9 * Fy, 0.75 * Fu) * Min(PL_Width, Column.BF) ");
    EXPECT_EQ(After(lines, "If using Full Penetration Weld: ", 2),
              "= 0.875 * Min(0.9 * 36, 0.75 * 58) * Min(6.25 , 14.6) ");
    EXPECT_EQ(After(lines, "If using Full Penetration Weld: ", 3), "= 177.2 >_ 168 kips (OK) ");
}

// Four lines of 3/4 in. bolts asked for on the 7.5 in. flange at a 3 1/2
// in. gage: room Int(2 x (5.5 - 3.5)) / 4 = 1 < 2.67 x 0.75, two lines. The
// rows follow the two lines, Ceil(168 / (2 x 15.9)) = 6 (they stayed at 3
// for four: "6 x 15.9 = 95.4 << 168 (NG)").
TEST_F(FlangePlatesTest, FourLinesFallingToTwoTakeTheRowsTwoNeed) {
    FlangePlatesToColumnFlange("Bolted");
    RTopPlateBolts = Bolts(0.75f, "N ", 3, 1.5f, 1.5f);
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        Plate(*p, "A36", 36, 58, RTopPlateBolts);
        p->BoltLines = 4;
        p->OuterGage = 3;
        p->InnerGage = 3.5f;
    }
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(RTopPlate.BoltLines, 2);
    EXPECT_EQ(RTopPlate.OuterGage, 0.0f);
    EXPECT_EQ(RTopPlate.BoltRows, 6);
    EXPECT_EQ(RTopPlateBolts.NumberOfBolts, 12);
    EXPECT_EQ(LineStarting(lines, " Shear Strength of Bolts"),
              " Shear Strength of Bolts = \xD8n*Fv = 12 *  15.904 =  190.9 >_ 168 kips (OK) ");
}

// The inner gage is held between gmin and gmax, the outer lines to the room
// beside it; a flange too narrow for the bolts says so, never in batch.
// W18X50: gmin 3.375, gmax 5.25. W14X90 (bf 14.5, tw 0.44, k1 1 7/16) with
// 7/8 in. bolts: gmin = max(0.44 + 2.75, 2 x 2.3125) = 4.625, gmax = 14.5 -
// 2.25 = 12.25; at g 5 the room is Int(2 x 7.25) / 4 = 3.5 >_ 2.336. W12X14
// (bf 3.97, tw 0.2, k1 9/16): gmax 1.72 < gmin max(2.95, 2.875) = 2.95,
// g = gmin.
TEST_F(FlangePlatesTest, GageLimitsAndOuterLines) {
    struct Case {
        const char* beam;
        float g, g2;
        int16_t lines;
        float gExpected, g2Expected;
        bool narrow;
    };
    const Case cases[] = {
        {"W18X50", 2, 0, 2, 3.375f, 0, false}, // raised to gmin
        {"W18X50", 6, 0, 2, 5.25f, 0, false},  // lowered to gmax
        {"W14X90", 5, 0, 4, 5, 2.5f, false},   // short: 2.67 d rounded up to 1/4
        {"W14X90", 5, 3, 4, 5, 3, false},      // fits
        {"W14X90", 5, 6, 4, 5, 3.5f, false},   // held to the room
        {"W12X14", 3, 0, 2, 2.95f, 0, true},   // limits cross: gmin wins
    };
    for (const Case& c : cases) {
        for (const int16_t batch : {0, -1}) {
            SCOPED_TRACE(std::string(c.beam) + " g " + std::to_string(c.g) + " batch " +
                         std::to_string(batch));
            Use13("LRFD", "US");
            FlangePlatesToColumnFlange("Bolted");
            Section(RBeam, c.beam, "A992", 50, 65);
            RBeam.M = 150 * 12;
            RBeam.EndOffset = 0.5f;
            RBeam.ef = 1.5f;
            RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RTopPlateBolts.StdHole;
            RTopPlate.InnerGage = c.g;
            RTopPlate.OuterGage = c.g2;
            RTopPlate.BoltLines = c.lines;
            BatchMode = batch;
            prompts_.Clear();
            DesignRightSilently();
            EXPECT_NEAR(RTopPlate.InnerGage, c.gExpected, 1e-5f);
            EXPECT_EQ(RTopPlate.OuterGage, c.g2Expected);
            EXPECT_EQ(RTopPlate.BoltLines, c.lines);
            EXPECT_EQ(Shown("Beam flange is not wide enough for .875 in.   bolts."), 0)
                << "one blank after the unit word";
            EXPECT_EQ(Shown("Beam flange is not wide enough for .875 in.  bolts."),
                      c.narrow && !batch ? 1 : 0);
        }
    }
}

// A beam at the very top of the column takes a top plate no thinner than
// the column stiffeners (1 1/4 in.); a beam below it, or without the flag,
// keeps its own.
TEST_F(FlangePlatesTest, BeamAtTheColumnTop) {
    struct Case {
        int16_t near;
        float distance;
        float top;
    };
    for (const Case c : {Case{-1, 0, 1.25f}, Case{-1, 5, 0.875f}, Case{0, 0, 0.875f}}) {
        SCOPED_TRACE(std::to_string(c.near) + " " + std::to_string(c.distance));
        Use13("LRFD", "US");
        FlangePlatesToColumnFlange("Welded");
        ColumnStiffeners.Thickness = 1.25f;
        BeamNearTopOfColumn = c.near;
        RTopOfColumnDistance = LTopOfColumnDistance = c.distance;
        DesignRightSilently();
        EXPECT_EQ(RTopPlate.Thickness, c.top);
        EXPECT_EQ(RBeam.tpTop, c.top);
    }
}

// flange_plates_hss_welded_lrfd_us.txt: W18X50 on an HSS14X14X1/2 (t
// 0.465), 252 kip-ft. Ag 5.185; top width 7.5 - 2 = 5.5, t = 0.943 -> 1;
// bottom 9.5, t = 0.546 -> 5/8; weld MinimumWeld(1, 0.57) = 1/4. The top
// plate's welds by the rule its report checks: Lw = (30.17 - 5.5) / 2 =
// 12.34 (the literal (30.17 - 1.5 x 5.5) / 2 = 10.96 gave 152.7 << 168).
// Lengths: (14 + 2 x 2.75 - 5.5) / 2 / 0.57735 + 2.75 + 12.34 = 27.21 and
// 12.12 + 4.75 + 15.09 = 31.96. The bottom plate buckles over 31.96 - 15.09
// = 16.87: at 5/8, KL/r = 60.8, Fcr = 29.6, 158.3 << 168; at 11/16, KL/r
// 55.3, 180 >_ 168 -> 3/4: KL/r 50.66, Fe 111.5, Fcr = 0.658^0.3228 x 36 =
// 31.45, 0.9 x 31.45 x 9.5 x 0.75 = 201.7. Walls: bottom weld 168 / (2 x
// 0.75 x 0.4242 x 70 x 2 x 11.5) = 0.164 -> 3/16 (the minimum for the 0.465
// wall); side shear 4 x 0.6 x 46 x 11.5 x 0.465 = 590.4, plate shear 2 x 0.6
// x 36 x 11.5 x 0.75 = 372.6. Plate sizes: 1.5 x 0.465 + 27.21 = 27.91;
// widths 2 x 2.75 + 14 = 19.5 and 23.5; b/t 4.75 / 0.75 = 6.33 <_ 0.56 x
// (29000 / 36)^0.5 = 15.89.
TEST_F(FlangePlatesTest, WeldedPlatesOnAnHss) {
    FlangePlatesToHss("Welded");
    ExpectGolden("flange_plates_hss_welded_lrfd_us.txt", DesignRight());
    EXPECT_NEAR(HssTopBeamWeldLength, 12.337f, 1e-3f);
    EXPECT_NEAR(HssBotBeamWeldLength, 15.087f, 1e-3f);
    EXPECT_EQ(RTopPlate.Thickness, 1.0f);
    EXPECT_EQ(RBotPlate.Thickness, 0.75f);
    EXPECT_EQ(RTopPlate.SupportWeldType, "FF");
    EXPECT_EQ(RTopPlate.SupportWeld, 0.1875f);
    EXPECT_NEAR(RTopPlateLw, 14 - 3 * 0.465f, 1e-5f);
    EXPECT_EQ(NGCount, 0);
}

// The beam weld lengths follow from the stored plates: a check after the
// program started again (or after another joint) prints the same lines as
// the design run that sized them.
TEST_F(FlangePlatesTest, HssWeldsCheckedAfterARestart) {
    FlangePlatesToHss("Welded");
    const auto designed = LinesOf(DesignRight());
    const PlateData top = RTopPlate, bot = RBotPlate;
    const float Ws = RTopPlateWs, Wb = RBotPlateWs, Lw = RTopPlateLw;
    Use13("LRFD", "US");
    FlangePlatesToHss("Welded");
    RTopPlate = top;
    RBotPlate = bot;
    RTopPlateWs = Ws;
    RBotPlateWs = Wb;
    RTopPlateLw = Lw;
    DesignMode = "Check";
    EXPECT_EQ(HssTopBeamWeldLength, 0.0f);
    EXPECT_EQ(LinesOf(DesignRight()), designed);
}

// Near the column top the top plate is welded to each wall on one side: its
// fillet is sized for two weld lines, as its report checks it, over the
// walls' share of the beams (nb 1 or 2). Lw = (14 - 3 x 0.465) / nb: one
// beam 168 / (2 x 22.27 x 12.605) = 0.299 -> 5/16; two beams 0.598: full
// penetration.
TEST_F(FlangePlatesTest, HssTopPlateWeldNearTheColumnTop) {
    struct Case {
        int nb;
        const char* type;
        float weld;
        const char* line;
    };
    for (const Case c :
         {Case{1, "FF", 0.3125f, "= 0.2992 <_ 5/16in. (OK) "}, Case{2, "FP", 0, "= 0.5985in. "}}) {
        SCOPED_TRACE(c.nb);
        Use13("LRFD", "US");
        FlangePlatesToHss("Welded");
        if (c.nb == 2) {
            LBeam = RBeam;
            LMomentType = RMomentType;
        }
        BeamNearTopOfColumn = -1;
        RTopOfColumnDistance = 0.5f;
        const auto lines = LinesOf(DesignRight());
        EXPECT_NEAR(RTopPlateLw, (14 - 3 * 0.465f) / c.nb, 1e-5f);
        EXPECT_EQ(RTopPlate.SupportWeldType, c.type);
        EXPECT_EQ(RTopPlate.SupportWeld, c.weld);
        EXPECT_EQ(After(lines, "Required Fillet Weld Size = Ff/(2*0.75 * 0.4242*E*Lw)", 2), c.line);
        if (c.nb == 2) {
            EXPECT_EQ(After(lines, "= 0.5985in. "), "Use Full Penetration Weld. ");
        }
        EXPECT_FALSE(LineStarting(lines, "3At top plate weld:").empty());
    }
}

// Both sides of an HSS with flange plates report the thicker plates of the
// two, the side being reported with its plates as just sized: a first run
// that is a report run (as in batch) keeps its sizes instead of the empty
// side copies'.
TEST_F(FlangePlatesTest, BothSidesOfAnHssShareTheThickerPlates) {
    FlangePlatesToHss("Welded");
    LBeam = RBeam;
    LMomentType = RMomentType;
    LTopPlate.Thickness = 1.25f;
    DesignRight();
    EXPECT_EQ(RTopPlate.Thickness, 1.25f);
    EXPECT_EQ(LTopPlate.Thickness, 1.25f);
    EXPECT_EQ(RBotPlate.Thickness, 0.75f);
    EXPECT_EQ(LBotPlate.Thickness, 0.75f);
}

// flange_plates_hss_bolted_lrfd_us.txt: the bolted plate that wraps the HSS.
// b = 7.5, Ws = Ceil(15) / 4 = 3.75, U = 2 x 3.75 + 14 = 21.5; walls 14 - 3 x
// 0.465 = 12.605 for both welds (nb 1, Ws > 3/4). Not near the top: yielding
// over Min(We, 7.5), bn = Min(We - 2, 1.7 x 3.75 = 6.375). Designed twice
// (the effective width reads the length the first run left, 12.5): We =
// Min(21.5, 7.5 + 14 x (12.5 - 2) / (12.5 - 3.75)) = 21.5. t: yielding 168 /
// (32.4 x 7.5) = 0.691, net 168 / (43.5 x 6.375) = 0.606, legs 168 / (2 x
// 32.4 x 3.75) = 0.691, b/t 3.75 / 15.89, wall shear 168 / (2 x 0.6 x 12.605
// x 36) = 0.309, block shear over e = (21.5 - 4) / 2 (Min(g, 2e) = 4): 168 /
// 470.4 = 0.357 -> 3/4. Report: 0.75 x 58 x 6.375 x 0.75 = 208.0; block shear
// 0.75 x Min(0.6 x 58 x 10.5 + 58 x 2.25, 0.6 x 36 x 15.75 + 130.5) = 353.0.
TEST_F(FlangePlatesTest, BoltedPlatesOnAnHss) {
    FlangePlatesToHss("Bolted");
    DesignRightSilently();
    const std::string report = DesignRight();
    ExpectGolden("flange_plates_hss_bolted_lrfd_us.txt", report);
    const auto lines = LinesOf(report);
    EXPECT_EQ(After(lines, "bn1= b - max(0.15 * b; nT* (dh +  .0625)) "),
              "= 21.5 - max(0.15 * 21.5; 2 * (0.9375 +  .0625)) = 18.275 in. ");
    EXPECT_EQ(LineStarting(lines, "bn = Min(bn1,bn2)"),
              "bn = Min(bn1,bn2) =  Min(18.275;6.375) = 6.375 in. ");
    EXPECT_EQ(LineStarting(lines, "Agt = Min(g,2*e)*t"), "Agt = Min(g,2*e)*t = 4 * 0.75 ");
    EXPECT_EQ(RTopPlateWs, 3.75f);
    EXPECT_NEAR(RBotPlateLw, 12.605f, 1e-5f);
    // The column top distance is raised in the working copy only.
    EXPECT_EQ(TopOfColumnDistance, 0.75f);
    EXPECT_EQ(RTopOfColumnDistance, 0.0f);
    EXPECT_EQ(NGCount, 0);
}

// Near the top of an HSS the bolted plate yields over the whole effective
// width and its net width is not held to 1.7 Ws: the "bn=" line alone.
TEST_F(FlangePlatesTest, BoltedHssPlateNearTheColumnTop) {
    FlangePlatesToHss("Bolted");
    BeamNearTopOfColumn = -1;
    const auto lines = LinesOf(DesignRight());
    EXPECT_FALSE(LineStarting(lines, "bn= b - max(0.15 * b; nT* (dh + ").empty());
    EXPECT_TRUE(LineStarting(lines, "bn2 = ").empty());
    EXPECT_FALSE(LineStarting(lines, "3At top plate weld:").empty());
}

/// FEMA-350 mode: the plates of Example II.B-1 as a FEMA type left them.
void FemaBoltedPlates() {
    FemaMode = -1;
    Conversions();
    FlangePlatesToColumnFlange("Bolted");
    ConnectionTypeCode = kFema350;
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        p->Width = 7;
        p->Thickness = 0.75f;
        p->Length = 12.5f;
        p->BoltRows = 4;
    }
}

// flange_plates_fema_bolted.txt: the FEMA-350 path prints the head, the
// FEMA-350 report (this fixture sets no FEMA-350 type or framing, so its
// limits read NG), then bearing (factor 1 by the kernel's own FEMA rule: 1.2 x 1.03125 x 58 =
// 71.78 and 2.4 x 0.875 x 58 = 121.8; 2 x (71.78 + 3 x 121.8) x 0.75 =
// 655.8) and the two block shears with the factor "1", the plate's edge
// from its own width, e = (7 - 4) / 2: plate Min(0.6 x 58 x 10.5 + 58 x 1.5,
// 0.6 x 36 x 15.75 + 87) = 427.2, flange Min(0.6 x 65 x 7.98 + 65 x 1.425,
// 0.6 x 50 x 11.97 + 92.6) = 403.8; nothing after, no XML. The factor is 0.75
// again afterwards, and nothing was sized.
TEST_F(FlangePlatesTest, FemaBoltedPlatesReportBearingAndBlockShear) {
    FemaBoltedPlates();
    const PlateData before = RTopPlate;
    int summaries = 0;
    PrintSummaryForInterfaceHook = [&](const std::string&, const std::string&) { ++summaries; };
    BatchMode = -1;
    ExpectGolden("flange_plates_fema_bolted.txt", DesignRight());
    EXPECT_EQ(RTopPlate, before);
    EXPECT_EQ(FiOmega0_75N, 0.75f);
    EXPECT_EQ(FiOmega0_75, "0.75");
    EXPECT_EQ(summaries, 0);
}

// Welded FEMA plates print the head and the FEMA-350 report, none of the
// bolted plates' checks; with the report off the designer touches nothing.
TEST_F(FlangePlatesTest, FemaWeldedPlatesAndASilentRun) {
    FemaBoltedPlates();
    for (PlateData* p : {&RTopPlate, &RBotPlate})
        p->BoltedOrWelded = "Welded";
    const auto lines = LinesOf(DesignRight());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "2Right Side Beam ");
    EXPECT_EQ(lines[2], "2Connection to Column Flange Using FEMA-350 ");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Bolt Bearing"), std::string::npos) << line;
    const PlateData top = RTopPlate;
    const MemberData beam = RBeam;
    DesignRightSilently();
    EXPECT_EQ(RTopPlate, top);
    EXPECT_EQ(RBeam, beam);
}

// A report that fails inside the FEMA block shear (the report file full)
// leaves the factor as it was.
TEST_F(FlangePlatesTest, FemaFactorBackAfterAFailure) {
    FemaBoltedPlates();
    const auto lines = LinesOf(DesignRight());
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "3Block shear rupture of the Plate: ")
        ++at;
    ASSERT_LT(at, lines.size());
    LoadRightFlangePlates();
    OpenReportFile();
    ReportOn = -1;
    ReportLineCount = static_cast<int16_t>(kReportLineCapacity - (at + 4));
    EXPECT_THROW(DesignFlangePlates(), std::overflow_error);
    ReportOn = 0;
    EXPECT_EQ(FiOmega0_75N, 0.75f);
    EXPECT_EQ(FiOmega0_75, "0.75");
}

// In batch the section ends by asking for its XML elements, once; a run
// with the window does not.
TEST_F(FlangePlatesTest, XmlSummaryInBatch) {
    for (const int16_t batch : {0, -1}) {
        Use13("LRFD", "US");
        FlangePlatesToColumnFlange("Welded");
        std::vector<std::string> calls;
        PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
            calls.push_back(part + "/" + kind);
        };
        BatchMode = batch;
        DesignRight();
        EXPECT_EQ(calls, batch ? std::vector<std::string>{"Flange Plates/Moment"}
                               : std::vector<std::string>{});
    }
}

// Records the windows left empty never divide by zero or loop for ever:
// each run ends with failing checks and finite records.
TEST_F(FlangePlatesTest, UnfilledRecordsGiveFailingChecksNeverInfinities) {
    // Which joints read the value: bolted plates their bolts, an HSS its
    // bottom wall weld length (a bolted HSS design computes it itself).
    enum Reads { Every, Bolted, BoltedCheck, HssWall };
    struct Case {
        const char* what;
        Reads reads;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"no beam depth", Every, [] { RBeam.d = 0; }},
        {"no flange width", Every, [] { RBeam.BF = 0; }},
        {"no plate strength", Every,
         [] {
             for (PlateData* p : {&RTopPlate, &RBotPlate})
                 p->Fy = p->Fu = 0;
         }},
        {"no electrode", Every, [] { Fexx = 0; }},
        {"no bolt strength", Bolted, [] { RTopPlateBolts.BoltStrength = 0; }},
        {"no bolt spacing", Bolted, [] { RTopPlateBolts.SpacingLong = 0; }},
        // (A design on a flange without room for four lines makes it two.)
        {"no bolt lines", BoltedCheck, [] { RTopPlate.BoltLines = RBotPlate.BoltLines = 0; }},
        {"no bottom weld length", HssWall, [] { RBotPlateLw = 0; }},
    };
    for (const Case& c : cases) {
        for (const char* fastening : {"Welded", "Bolted"}) {
            for (const bool hss : {false, true}) {
                for (const char* mode : {"Design", "Check"}) {
                    const bool bolted = std::string(fastening) == "Bolted";
                    if ((c.reads == Bolted || c.reads == BoltedCheck) && !bolted) continue;
                    if (c.reads == BoltedCheck && std::string(mode) != "Check") continue;
                    if (c.reads == HssWall && !(hss && (!bolted || std::string(mode) == "Check")))
                        continue;
                    SCOPED_TRACE(std::string(c.what) + " " + fastening + (hss ? " HSS " : " W ") +
                                 mode);
                    Use13("LRFD", "US");
                    if (hss)
                        FlangePlatesToHss(fastening);
                    else
                        FlangePlatesToColumnFlange(fastening);
                    // The plates a design would leave, for Check mode.
                    DesignRightSilently();
                    DesignMode = mode;
                    c.empty();
                    const std::string report = DesignRight();
                    EXPECT_GT(NGCount, 0);
                    EXPECT_FALSE(HasNonFiniteNumber(report));
                    for (const PlateData* p : {&RTopPlate, &RBotPlate})
                        for (float v :
                             {p->Length, p->Width, p->Thickness, p->BeamWeld, p->SupportWeld})
                            EXPECT_TRUE(std::isfinite(v));
                    EXPECT_TRUE(std::isfinite(RBeam.ef));
                    EXPECT_TRUE(std::isfinite(HssTopBeamWeldLength));
                }
            }
        }
    }
}

} // namespace
