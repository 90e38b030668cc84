// The critical compressive stress of a brace: the slenderness each family
// takes from its section properties, flexural-torsional buckling of tees,
// slender elements, and sections that give no strength.
#include "brace/braceconn/brace_critical_stress.h"

#include "brace/kernel/compression.h"
#include "brace/kernel/section_properties.h"
#include "brace/records/file_rows.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "w_brace_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using brace_conn_test::WBraceTest;

struct Shape {
    const char* name;
    int16_t family;
    float A, d, bf, tf, tw, kdes;
};

// Dimensions of the shapes database (angles and HSS: legs or faces, wall).
const Shape kW10X33{"W10X33", 0, 9.71f, 9.73f, 7.96f, 0.435f, 0.29f, 0.935f};
const Shape kWT7X45{"WT7X45", 1, 13.2f, 7.01f, 14.5f, 0.71f, 0.44f, 1.31f};
const Shape kL6X4{"L6X4X5/16", 2, 3.03f, 6, 4, 0.3125f, 0.3125f, 0.813f};
const Shape kL4X4{"L4X4X1/2", 2, 3.75f, 4, 4, 0.5f, 0.5f, 0.875f};
const Shape k2L4X4{"2L4X4X1/2", 3, 7.5f, 4, 4, 0.5f, 0.5f, 0.875f};
const Shape kHSS6{"HSS6X6X3/8", 4, 7.58f, 6, 6, 0.349f, 0.349f, 0};
const Shape kHSS12{"HSS12X12X3/16", 4, 7.78f, 12, 12, 0.174f, 0.174f, 0};
const Shape kC10X20{"C10X20", 5, 5.87f, 10, 2.74f, 0.436f, 0.379f, 1.0f};
const Shape k2C10X20{"2C10X20", 6, 5.87f, 10, 2.74f, 0.436f, 0.379f, 1.0f};

class CriticalStress : public WBraceTest {
  protected:
    static void Brace(const Shape& s, float Fy, float lengthFeet) {
        brace::SectionType[3] = s.family;
        brace::SectionRecord r;
        r.Name = s.name;
        r.A = s.A, r.d = s.d, r.BF = s.bf, r.tf = s.tf, r.tw = s.tw, r.k_Design = s.kdes;
        brace::MemberSection[3] = r;
        brace::member[3].Section = s.name;
        brace::member[3].Fy = Fy;
        brace::member[3].WebOrientation.value = std::string("In Plane");
        brace::MemberForces[3].UnbracedLength = lengthFeet;
        brace::GussetData[3].Thickness = 0.375f;
    }

    struct Radii {
        float rx = 0, ry = 0, rz = 0, rw = 0, rib = 0, Ix = 0, Iy = 0;
    };
    static Radii RadiiOf() {
        Radii r;
        float Iz = 0, Ip = 0, Iw = 0, least = 0, rxs = 0;
        brace::MomentOfInertia(3, r.Ix, r.Iy, Iz, Ip, Iw, r.rx, r.ry, r.rz, r.rw, least, rxs,
                               r.rib);
        return r;
    }
};

TEST_F(CriticalStress, PublishedColumnsAndAngles) {
    const struct {
        const Shape& shape;
        float Fy, feet, Fcr;
        int16_t slender;
    } cases[] = {
        // L/r 92.78, Fe 33.25 ksi: Manual Table 4-22 at 93.
        {kW10X33, 50, 15, 26.64f, 0},
        // b/t 19.2, Qs 0.826, Q taken once; at the tabulated rz 0.874 (L/r
        // 82.38) Fcr is 22.13, at the section properties' rz 0.882 22.25.
        {kL6X4, 36, 6, 22.25f, -1},
    };
    for (const auto& c : cases) {
        Brace(c.shape, c.Fy, c.feet);
        EXPECT_NEAR(brace::BraceCriticalStress(3), c.Fcr, 0.05f) << c.shape.name;
        EXPECT_EQ(brace::SlenderBraceSection[3], c.slender) << c.shape.name;
    }
}

TEST_F(CriticalStress, SlendernessTakesTheLeastRadiusOfTheSection) {
    // Stocky sections: the plain column curve at L over the radius the
    // section properties give (rz for a single angle).
    const struct {
        const Shape& shape;
        float Fy;
        float (*radius)(const Radii&);
    } cases[] = {
        {kW10X33, 50, [](const Radii& r) { return std::min(r.rx, r.ry); }},
        {kL4X4, 36, [](const Radii& r) { return r.rz; }},
        {kHSS6, 46, [](const Radii& r) { return std::min(r.rx, r.ry); }},
        {kC10X20, 36, [](const Radii& r) { return std::min(r.rx, r.ry); }},
        {k2C10X20, 36, [](const Radii& r) { return std::min(r.rx, r.ry); }},
    };
    for (const auto& c : cases) {
        Brace(c.shape, c.Fy, 12);
        const float r = c.radius(RadiiOf());
        ASSERT_GT(r, 0) << c.shape.name;
        const double expected = brace::CriticalBucklingStress(144 / r, c.Fy);
        EXPECT_NEAR(brace::BraceCriticalStress(3), expected, 0.01 * expected) << c.shape.name;
        EXPECT_EQ(brace::SlenderBraceSection[3], 0) << c.shape.name;
    }
    // The double angle buckles about the built-up axis with its modified
    // slenderness and torsion: never above flexure about either axis.
    Brace(k2L4X4, 36, 12);
    const Radii r = RadiiOf();
    const double flexure = std::min(brace::CriticalBucklingStress(144 / r.rx, 36),
                                    brace::CriticalBucklingStress(144 / r.ry, 36));
    const float Fcr = brace::BraceCriticalStress(3);
    EXPECT_LE(Fcr, flexure * 1.0001);
    EXPECT_GT(Fcr, 0.8 * flexure);
}

TEST_F(CriticalStress, TeeBucklesFlexuralTorsionally) {
    // WT7X45 at 5 ft with the shapes database's ro 4.12 and H 0.968:
    // Fez = G J / (A ro^2), combined with flexure about the stem.
    Brace(kWT7X45, 50, 5);
    const Radii r = RadiiOf();
    double J = 0, Cw = 0;
    brace::BraceSectionProperties(3, r.Ix, r.Iy, J, Cw);
    const double Fez = 11200 * J / (13.2 * 4.12 * 4.12), H = 0.968;
    const double Fcry = brace::CriticalBucklingStress(60 / r.ry, 50);
    const double sum = Fcry + Fez;
    const double Fft = sum / (2 * H) * (1 - std::sqrt(1 - 4 * Fcry * Fez * H / (sum * sum)));
    const double expected = std::min(Fft, brace::CriticalBucklingStress(60 / r.rx, 50));
    EXPECT_NEAR(brace::BraceCriticalStress(3), expected, 0.005 * expected);
    EXPECT_EQ(brace::SlenderBraceSection[3], 0);
    // A slender stem still buckles about the axis across it when that is
    // lower: never above the flexural value.
    brace::MemberSection[3].tw = 0.25f;
    const float slender = brace::BraceCriticalStress(3);
    EXPECT_EQ(brace::SlenderBraceSection[3], -1);
    EXPECT_LT(slender, expected);
}

TEST_F(CriticalStress, ShearCentreTermsMatchTheShapesDatabase) {
    const struct {
        const Shape& shape;
        float ro, H, tolerance;
    } cases[] = {
        {kWT7X45, 4.12f, 0.968f, 0.01f},
        // The section's rectangles put the centroid 0.669 in. from the web
        // (tabulated 0.606, with the flange slope): ro 3.95, H 0.891.
        {kC10X20, 3.93f, 0.900f, 0.025f},
    };
    for (const auto& c : cases) {
        Brace(c.shape, 50, 10);
        const brace::BraceShearCentreTerms t = brace::BraceTorsionTerms(3);
        EXPECT_NEAR(t.ro, c.ro, c.tolerance * c.ro) << c.shape.name;
        EXPECT_NEAR(t.H, c.H, c.tolerance * c.H) << c.shape.name;
    }
    Brace(kW10X33, 50, 10);
    EXPECT_EQ(brace::BraceTorsionTerms(3).ro, 0);
}

TEST_F(CriticalStress, SlenderChannelBucklesBelowItsFlexuralStress) {
    // C10X20 at 120 ksi: the web is slender; flexural-torsional buckling
    // about the axis of symmetry joins flexure about the weak axis.
    Brace(kC10X20, 120, 4);
    const Radii r = RadiiOf();
    const double flexure = brace::CriticalBucklingStress(48 / std::min(r.rx, r.ry), 120);
    const float Fcr = brace::BraceCriticalStress(3);
    EXPECT_EQ(brace::SlenderBraceSection[3], -1);
    EXPECT_LE(Fcr, flexure * 1.0001);
    EXPECT_GT(Fcr, 0.5 * flexure);
}

TEST_F(CriticalStress, SlenderHssSettlesOnItsEffectiveArea) {
    Brace(kHSS12, 46, 20);
    const float Fcr = brace::BraceCriticalStress(3);
    EXPECT_EQ(brace::SlenderBraceSection[3], -1);
    const Radii r = RadiiOf();
    const double gross = brace::CriticalBucklingStress(240 / r.rx, 46);
    EXPECT_GT(Fcr, 0.5 * gross);
    EXPECT_LT(Fcr, gross);
}

TEST_F(CriticalStress, SectionsWithoutStrengthGiveZero) {
    const struct {
        const char* name;
        void (*spoil)();
    } cases[] = {
        {"no area", [] { brace::MemberSection[3].A = 0; }},
        {"no section", [] { brace::MemberSection[3] = brace::SectionRecord{}; }},
        {"no yield stress", [] { brace::member[3].Fy = 0; }},
        {"no web", [] { brace::MemberSection[3].tw = 0; }},
        {"area not a number", [] { brace::MemberSection[3].A = std::nanf(""); }},
        {"length not a number", [] { brace::MemberForces[3].UnbracedLength = std::nanf(""); }},
    };
    for (const Shape* shape : {&kW10X33, &kWT7X45, &kL6X4, &k2L4X4, &kHSS12, &kC10X20, &k2C10X20})
        for (const auto& c : cases) {
            Brace(*shape, 50, 10);
            c.spoil();
            const float Fcr = brace::BraceCriticalStress(3);
            const bool webless = std::string(c.name) == "no web" &&
                                 (shape->family == 2 || shape->family == 3 || shape->family == 4);
            if (webless)
                EXPECT_TRUE(std::isfinite(Fcr)) << shape->name << ", " << c.name;
            else
                EXPECT_EQ(Fcr, 0) << shape->name << ", " << c.name;
        }
    // A brace without length does not buckle.
    Brace(kW10X33, 50, 0);
    EXPECT_FLOAT_EQ(brace::BraceCriticalStress(3), 50);
}

TEST_F(CriticalStress, ColumnOnlyGussetTurnsSeismicDesignOff) {
    Brace(kW10X33, 50, 15);
    brace::SeismicDesign = -1;
    brace::BraceCriticalStress(3);
    EXPECT_EQ(brace::SeismicDesign, -1);
    brace::GussetColumnOnly[3] = -1;
    brace::BraceCriticalStress(3);
    EXPECT_EQ(brace::SeismicDesign, 0);
    brace::GussetColumnOnly[3] = 0;
    brace::SeismicDesign = -1;
    brace::SharedColumnGusset[3] = -1;
    brace::BraceCriticalStress(3);
    EXPECT_EQ(brace::SeismicDesign, 0);
}

} // namespace
