#include "kernel/conversions.h"
#include "platform/shell/globals_reset.h"

#include "kernel/globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextConstant {
    const char* name;
    std::string* value;
    const char* us;
    const char* metric;
};
struct NumberConstant {
    const char* name;
    float* value;
    float us;
    float metric;
};

// Unit words keep their blanks exactly: "mm ", " kips/in.", " N/mm".
const std::vector<TextConstant> kUnitTexts = {
    {"LengthUnit", &LengthUnit, "in.", "mm "},
    {"ForceUnit", &ForceUnit, "kips", "N"},
    {"ForceUnitK", &ForceUnitK, "kips", "kN"},
    {"MomentUnitLarge", &MomentUnitLarge, "k-ft", "kN-m"},
    {"MomentUnit", &MomentUnit, "k-in.", "N-mm"},
    {"StressUnit", &StressUnit, "ksi", "N/mm^2"},
    {"AreaUnit", &AreaUnit, "in^2", "mm^2"},
    {"SectionModulusUnit", &SectionModulusUnit, "in^3", "mm^3"},
    {"InertiaUnit", &InertiaUnit, "in^4", "mm^4"},
    {"ForcePerLengthUnit", &ForcePerLengthUnit, " kips/in.", " N/mm"},
    {"DefaultPlateMaterial", &DefaultPlateMaterial, "A36", "A36M"},
    {"WeldSizeUnitText", &WeldSizeUnitText, "1/16 in.", "mm"},
    {"MetricSuffix", &MetricSuffix, "", "M"},
    {"ESymbol", &ESymbol, "E", "E"},
    {"ForceFactorText", &ForceFactorText, "", "10^3"},
    {"MomentUnitFactorText", &MomentUnitFactorText, "12", "10^6"},
    {"BirInch", &BirInch, "1", "25"},
    {"ceyrekinch", &ceyrekinch, "0.25", "6"},
    {"YarimInch", &YarimInch, "0.5", "13"},
    {"StdEdgeDistanceText", &StdEdgeDistanceText, "1.5", "38"},
    {"TwoInch", &TwoInch, "2", "50"},
    {"TwoAndHalfInch", &TwoAndHalfInch, "2.5", "64"},
    {"StdSpacingText", &StdSpacingText, "3", "75"},
    {"ThreeAndHalfInch", &ThreeAndHalfInch, "3.5", "88"},
    {"FourInch", &FourInch, "4", "100"},
    {"FiveInch", &FiveInch, "5", "125"},
    {"FiveAndHalfInch", &FiveAndHalfInch, "5.5", "140"},
    {"SevenAndHalfInch", &SevenAndHalfInch, "7.5", "190"},
    {"HeavyColumnAreaText", &HeavyColumnAreaText, "29.38", "18950"},
};

const std::vector<NumberConstant> kUnitNumbers = {
    {"ElasticModulus", &ElasticModulus, 29000, 200000},
    {"ForceFactor", &ForceFactor, 1, 1000},
    {"MomentUnitFactor", &MomentUnitFactor, 12, 1000000},
    {"MomentScale", &MomentScale, 1, 1},
    {"BirInchN", &BirInchN, 1, 25},
    {"ceyrekinchn", &ceyrekinchn, 0.25f, 6},
    {"YarimInchN", &YarimInchN, 0.5f, 13},
    {"StdEdgeDistance", &StdEdgeDistance, 1.5f, 38},
    {"TwoInchN", &TwoInchN, 2, 50},
    {"TwoAndHalfInchN", &TwoAndHalfInchN, 2.5f, 64},
    {"StdSpacing", &StdSpacing, 3, 75},
    {"ThreeAndHalfInchN", &ThreeAndHalfInchN, 3.5f, 88},
    {"FourInchN", &FourInchN, 4, 100},
    {"FiveInchN", &FiveInchN, 5, 125},
    {"FiveAndHalfInchN", &FiveAndHalfInchN, 5.5f, 140},
    {"SevenAndHalfInchN", &SevenAndHalfInchN, 7.5f, 190},
    {"HeavyColumnArea", &HeavyColumnArea, 29.38f, 18950},
};

struct FactorSet {
    float n0_9, n0_75, n1, n0_95, n0_85;
    const char *t0_9, *t0_75, *t1, *t0_95, *t0_85, *phi, *word, *adjective;
};
const FactorSet kAsd{
    0.5988024f, 0.5f,       0.6666667f, 0.6329114f, 0.5681818f,           "(1/1.67)", "(1/2)",
    "(1/1.5)",  "(1/1.58)", "(1/1.76)", "(1/FS)",   "Allowable Strength", "Allowable"};
const FactorSet kLrfd{0.9f,    0.75f, 1,      0.95f,  0.85f,    "0.9",
                      "0.75",  "1",   "0.95", "0.85", "\u00D8", "Design Strength",
                      "Design"};

void ExpectFactors(const FactorSet& f, const std::string& context) {
    SCOPED_TRACE(context);
    EXPECT_EQ(FiOmega0_9N, f.n0_9);
    EXPECT_EQ(FiOmega0_75N, f.n0_75);
    EXPECT_EQ(FiOmega1N, f.n1);
    EXPECT_EQ(FiOmega0_95N, f.n0_95);
    EXPECT_EQ(FiOmega0_85N, f.n0_85);
    EXPECT_EQ(FiOmega0_9, f.t0_9);
    EXPECT_EQ(FiOmega0_75, f.t0_75);
    EXPECT_EQ(FiOmega1, f.t1);
    EXPECT_EQ(FiOmega0_95, f.t0_95);
    EXPECT_EQ(FiOmega0_85, f.t0_85);
    EXPECT_EQ(PhiSymbol, f.phi);
    EXPECT_EQ(StrengthWord, f.word);
    EXPECT_EQ(StrengthAdjective, f.adjective);
}

void ExpectUnits(bool metric, const std::string& context) {
    SCOPED_TRACE(context);
    for (const auto& c : kUnitTexts)
        EXPECT_EQ(*c.value, metric ? c.metric : c.us) << c.name;
    for (const auto& c : kUnitNumbers)
        EXPECT_EQ(*c.value, metric ? c.metric : c.us) << c.name;
    EXPECT_EQ(WeldSizeDivisor, metric ? 1 : 16);
}

struct Combination {
    const char* spec;
    const char* units;
    const char* edition;
    // Bolt stresses: Fnv A325-N, A325-X, A490-X, Fnt A325, A490, 1.3 Fnt A325, A490.
    float bolts[7];
    float weldFactor;
};

const Combination kCombinations[] = {
    {"ASD", "US", "AISC13", {48, 60, 75, 90, 113, 117, 147}, 0.6666667f},
    {"ASD", "US", "AISC14", {54, 68, 84, 90, 113, 117, 147}, 0.6666667f},
    {"LRFD", "US", "AISC13", {48, 60, 75, 90, 113, 117, 147}, 1},
    {"LRFD", "US", "AISC14", {54, 68, 84, 90, 113, 117, 147}, 1},
    {"ASD", "Metric", "AISC13", {330, 414, 520, 621, 779, 807, 1010}, 4.570833f},
    {"ASD", "Metric", "AISC14", {372, 457, 579, 621, 779, 807, 1010}, 4.570833f},
    {"LRFD", "Metric", "AISC13", {330, 414, 520, 621, 779, 807, 1010}, 6.85625f},
    {"LRFD", "Metric", "AISC14", {372, 457, 579, 621, 779, 807, 1010}, 6.85625f},
};

void ExpectBolts(const float (&bolts)[7]) {
    const float values[7] = {BoltFnvA325N, BoltFnvA325X,     BoltFnvA490X,    BoltFntA325,
                             BoltFntA490,  BoltFntShearA325, BoltFntShearA490};
    const std::string texts[7] = {BoltFnvA325NText,    BoltFnvA325XText, BoltFnvA490XText,
                                  BoltFntA325Text,     BoltFntA490Text,  BoltFntShearA325Text,
                                  BoltFntShearA490Text};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(values[i], bolts[i]) << i;
        EXPECT_EQ(texts[i], std::to_string(static_cast<int>(bolts[i]))) << i;
    }
}

class ConversionsTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::ResetAllGlobals(); }
};

TEST_F(ConversionsTest, EveryCombinationOfSpecUnitsAndEdition) {
    for (const auto& c : kCombinations) {
        const std::string context = std::string(c.spec) + " " + c.units + " " + c.edition;
        platform::ResetAllGlobals();
        Spec = c.spec;
        Units = c.units;
        AiscEdition = c.edition;
        Conversions();
        ExpectFactors(Spec == "ASD" ? kAsd : kLrfd, context);
        ExpectUnits(Units == "Metric", context);
        SCOPED_TRACE(context);
        ExpectBolts(c.bolts);
        EXPECT_EQ(EccentricWeldFactor, c.weldFactor);
        EXPECT_EQ(ShearLoadSymbol, Spec == "LRFD" ? "Vu" : "Va");
        EXPECT_EQ(MomentLoadSymbol, Spec == "LRFD" ? "Mu" : "Ma");
        EXPECT_EQ(AxialLoadSymbol, Spec == "LRFD" ? "Pu" : "Pa");
    }
}

TEST_F(ConversionsTest, FemaModeTakesTheLrfdFactorsInAsd) {
    Spec = "ASD";
    Units = "Metric";
    FemaMode = -1;
    Conversions();
    ExpectFactors(kLrfd, "ASD FEMA");
    EXPECT_EQ(PhiSymbol, "\u00D8");
    EXPECT_EQ(EccentricWeldFactor, 6.85625f);
    EXPECT_EQ(ShearLoadSymbol, "Va"); // the load symbols follow Spec alone
}

TEST_F(ConversionsTest, UnknownWordsLeaveTheirShareUnchanged) {
    Spec = "LRFD";
    Units = "Metric";
    AiscEdition = "AISC14";
    Conversions();

    // Neither method word: factors and weld factor stay; units still follow.
    Spec = "";
    Units = "US";
    Conversions();
    ExpectFactors(kLrfd, "empty Spec");
    EXPECT_EQ(EccentricWeldFactor, 6.85625f);
    ExpectUnits(false, "empty Spec");

    // Neither unit word: the unit table stays, factors still follow.
    Spec = "ASD";
    Units = "Imperial";
    Conversions();
    ExpectFactors(kAsd, "unknown Units");
    ExpectUnits(false, "unknown Units");
    EXPECT_EQ(EccentricWeldFactor, 6.85625f);
    EXPECT_EQ(ShearLoadSymbol, "Va");
}

TEST_F(ConversionsTest, EditionOtherThanAisc14GivesAisc13Stresses) {
    Spec = "LRFD";
    Units = "US";
    AiscEdition = "aisc14";
    Conversions();
    EXPECT_EQ(BoltFnvA325N, 48);
}

TEST_F(ConversionsTest, UsAfterMetricClearsTheForceFactorText) {
    Spec = "LRFD";
    Units = "Metric";
    Conversions();
    EXPECT_EQ(ForceFactorText, "10^3");
    Units = "US";
    Conversions();
    EXPECT_EQ(ForceFactorText, "");
    EXPECT_EQ(MetricSuffix, "");
    EXPECT_EQ(ForceFactor, 1);
}

} // namespace
