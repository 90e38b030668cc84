#include "kernel/conversions.h"

#include "kernel/globals.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

namespace {

/// The resistance factors and method words of one design method.
struct MethodFactors {
    float n0_9, n0_75, n1, n0_95, n0_85;
    const char *t0_9, *t0_75, *t1, *t0_95, *t0_85;
    const char *phi, *strengthWord, *strengthAdjective;
};

// ASD: 1/1.67, 1/2, 1/1.5, 1/1.58, 1/1.76 as the files and reports have always held them.
constexpr MethodFactors kAsdFactors{.n0_9 = 0.5988024f,
                                    .n0_75 = 0.5f,
                                    .n1 = 0.6666667f,
                                    .n0_95 = 0.6329114f,
                                    .n0_85 = 0.5681818f,
                                    .t0_9 = "(1/1.67)",
                                    .t0_75 = "(1/2)",
                                    .t1 = "(1/1.5)",
                                    .t0_95 = "(1/1.58)",
                                    .t0_85 = "(1/1.76)",
                                    .phi = "(1/FS)",
                                    .strengthWord = "Allowable Strength",
                                    .strengthAdjective = "Allowable"};
constexpr MethodFactors kLrfdFactors{.n0_9 = 0.9f,
                                     .n0_75 = 0.75f,
                                     .n1 = 1.0f,
                                     .n0_95 = 0.95f,
                                     .n0_85 = 0.85f,
                                     .t0_9 = "0.9",
                                     .t0_75 = "0.75",
                                     .t1 = "1",
                                     .t0_95 = "0.95",
                                     .t0_85 = "0.85",
                                     // phi in report formulas: code page 1252 character 216
                                     .phi = "\u00D8",
                                     .strengthWord = "Design Strength",
                                     .strengthAdjective = "Design"};

void SetFactors(const MethodFactors& m) {
    FiOmega0_9N = m.n0_9;
    FiOmega0_75N = m.n0_75;
    FiOmega1N = m.n1;
    FiOmega0_95N = m.n0_95;
    FiOmega0_85N = m.n0_85;
    FiOmega0_9 = m.t0_9;
    FiOmega0_75 = m.t0_75;
    FiOmega1 = m.t1;
    FiOmega0_95 = m.t0_95;
    FiOmega0_85 = m.t0_85;
    PhiSymbol = m.phi;
    StrengthWord = m.strengthWord;
    StrengthAdjective = m.strengthAdjective;
}

/// The unit words, factors and standard dimensions of one unit system; each
/// dimension is a number and its printed form.
struct UnitSystem {
    const char *length, *force, *forceK, *momentLarge, *moment, *stress, *area, *sectionModulus,
        *inertia, *forcePerLength, *plateMaterial, *weldSizeUnit;
    int16_t weldSizeDivisor;
    const char *metricSuffix, *eSymbol;
    float elasticModulus, forceFactor;
    const char* forceFactorText;
    float momentUnitFactor;
    const char* momentUnitFactorText;
    float momentScale;
    struct Dimension {
        float number;
        const char* text;
    };
    // 1, 1/4, 1/2 in., edge distance, 2, 2 1/2 in., spacing, 3 1/2, 4, 5, 5 1/2,
    // 7 1/2 in., heavy column area.
    Dimension dimensions[13];
};

constexpr UnitSystem kUsUnits{.length = "in.",
                              .force = "kips",
                              .forceK = "kips",
                              .momentLarge = "k-ft",
                              .moment = "k-in.",
                              .stress = "ksi",
                              .area = "in^2",
                              .sectionModulus = "in^3",
                              .inertia = "in^4",
                              .forcePerLength = " kips/in.",
                              .plateMaterial = "A36",
                              .weldSizeUnit = "1/16 in.",
                              .weldSizeDivisor = 16,
                              .metricSuffix = "",
                              .eSymbol = "E",
                              .elasticModulus = 29000,
                              .forceFactor = 1,
                              .forceFactorText = "",
                              .momentUnitFactor = 12,
                              .momentUnitFactorText = "12",
                              .momentScale = 1,
                              .dimensions = {{1, "1"},
                                             {0.25f, "0.25"},
                                             {0.5f, "0.5"},
                                             {1.5f, "1.5"},
                                             {2, "2"},
                                             {2.5f, "2.5"},
                                             {3, "3"},
                                             {3.5f, "3.5"},
                                             {4, "4"},
                                             {5, "5"},
                                             {5.5f, "5.5"},
                                             {7.5f, "7.5"},
                                             {29.38f, "29.38"}}};

constexpr UnitSystem kMetricUnits{.length = "mm ",
                                  .force = "N",
                                  .forceK = "kN",
                                  .momentLarge = "kN-m",
                                  .moment = "N-mm",
                                  .stress = "N/mm^2",
                                  .area = "mm^2",
                                  .sectionModulus = "mm^3",
                                  .inertia = "mm^4",
                                  .forcePerLength = " N/mm",
                                  .plateMaterial = "A36M",
                                  .weldSizeUnit = "mm",
                                  .weldSizeDivisor = 1,
                                  .metricSuffix = "M",
                                  .eSymbol = "E",
                                  .elasticModulus = 200000,
                                  .forceFactor = 1000,
                                  .forceFactorText = "10^3",
                                  .momentUnitFactor = 1000000,
                                  .momentUnitFactorText = "10^6",
                                  .momentScale = 1,
                                  // Whole millimetres on a 25 mm inch, as the
                                  // fabricators' metric sizes go.
                                  .dimensions = {{25, "25"},
                                                 {6, "6"},
                                                 {13, "13"},
                                                 {38, "38"},
                                                 {50, "50"},
                                                 {64, "64"},
                                                 {75, "75"},
                                                 {88, "88"},
                                                 {100, "100"},
                                                 {125, "125"},
                                                 {140, "140"},
                                                 {190, "190"},
                                                 {18950, "18950"}}};

void SetUnits(const UnitSystem& u) {
    LengthUnit = u.length;
    ForceUnit = u.force;
    ForceUnitK = u.forceK;
    MomentUnitLarge = u.momentLarge;
    MomentUnit = u.moment;
    StressUnit = u.stress;
    AreaUnit = u.area;
    SectionModulusUnit = u.sectionModulus;
    InertiaUnit = u.inertia;
    ForcePerLengthUnit = u.forcePerLength;
    DefaultPlateMaterial = u.plateMaterial;
    WeldSizeUnitText = u.weldSizeUnit;
    WeldSizeDivisor = u.weldSizeDivisor;
    MetricSuffix = u.metricSuffix;
    ESymbol = u.eSymbol;
    ElasticModulus = u.elasticModulus;
    ForceFactor = u.forceFactor;
    ForceFactorText = u.forceFactorText;
    MomentUnitFactor = u.momentUnitFactor;
    MomentUnitFactorText = u.momentUnitFactorText;
    MomentScale = u.momentScale;
    const std::pair<float*, std::string*> dimensions[] = {{&BirInchN, &BirInch},
                                                          {&ceyrekinchn, &ceyrekinch},
                                                          {&YarimInchN, &YarimInch},
                                                          {&StdEdgeDistance, &StdEdgeDistanceText},
                                                          {&TwoInchN, &TwoInch},
                                                          {&TwoAndHalfInchN, &TwoAndHalfInch},
                                                          {&StdSpacing, &StdSpacingText},
                                                          {&ThreeAndHalfInchN, &ThreeAndHalfInch},
                                                          {&FourInchN, &FourInch},
                                                          {&FiveInchN, &FiveInch},
                                                          {&FiveAndHalfInchN, &FiveAndHalfInch},
                                                          {&SevenAndHalfInchN, &SevenAndHalfInch},
                                                          {&HeavyColumnArea, &HeavyColumnAreaText}};
    static_assert(std::size(dimensions) == std::extent_v<decltype(UnitSystem::dimensions)>);
    for (std::size_t i = 0; i < std::size(dimensions); ++i) {
        *dimensions[i].first = u.dimensions[i].number;
        *dimensions[i].second = u.dimensions[i].text;
    }
}

/// The bolt stresses of one unit system and edition; each printed form is the
/// same whole number as text.
struct BoltStresses {
    float fnvA325N, fnvA325X, fnvA490X, fntA325, fntA490, fntShearA325, fntShearA490;
    const char* texts[7];
};

constexpr BoltStresses kUsAisc13{48,  60,  75,  90,
                                 113, 117, 147, {"48", "60", "75", "90", "113", "117", "147"}};
constexpr BoltStresses kUsAisc14{54,  68,  84,  90,
                                 113, 117, 147, {"54", "68", "84", "90", "113", "117", "147"}};
constexpr BoltStresses kMetricAisc13{
    330, 414, 520, 621, 779, 807, 1010, {"330", "414", "520", "621", "779", "807", "1010"}};
constexpr BoltStresses kMetricAisc14{
    372, 457, 579, 621, 779, 807, 1010, {"372", "457", "579", "621", "779", "807", "1010"}};

void SetBoltStresses(const BoltStresses& s) {
    BoltFnvA325N = s.fnvA325N;
    BoltFnvA325X = s.fnvA325X;
    BoltFnvA490X = s.fnvA490X;
    BoltFntA325 = s.fntA325;
    BoltFntA490 = s.fntA490;
    BoltFntShearA325 = s.fntShearA325;
    BoltFntShearA490 = s.fntShearA490;
    BoltFnvA325NText = s.texts[0];
    BoltFnvA325XText = s.texts[1];
    BoltFnvA490XText = s.texts[2];
    BoltFntA325Text = s.texts[3];
    BoltFntA490Text = s.texts[4];
    BoltFntShearA325Text = s.texts[5];
    BoltFntShearA490Text = s.texts[6];
}

} // namespace

void Conversions() {
    // Resistance factors: FEMA-350 connections always take the LRFD ones.
    if (Spec == "ASD" && FemaMode == 0)
        SetFactors(kAsdFactors);
    else if (FemaMode != 0 || Spec == "LRFD")
        SetFactors(kLrfdFactors);

    // Unit words, factors, dimensions and bolt stresses.
    const bool aisc14 = AiscEdition == "AISC14";
    float weldFactorLrfd = 0;
    float weldFactorAsd = 0;
    if (Units == "US") {
        SetUnits(kUsUnits);
        SetBoltStresses(aisc14 ? kUsAisc14 : kUsAisc13);
        weldFactorLrfd = 1;
        weldFactorAsd = 0.6666667f;
    } else if (Units == "Metric") {
        SetUnits(kMetricUnits);
        SetBoltStresses(aisc14 ? kMetricAisc14 : kMetricAisc13);
        weldFactorLrfd = 6.85625f;
        weldFactorAsd = 4.570833f;
    } else {
        SetCaptions();
        return;
    }

    // Weld group factor of the method.
    if (Spec == "LRFD" || (Spec == "ASD" && FemaMode != 0))
        EccentricWeldFactor = weldFactorLrfd;
    else if (Spec == "ASD")
        EccentricWeldFactor = weldFactorAsd;

    // The captions in the units and method now set.
    SetCaptions();
}
