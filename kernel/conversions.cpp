#include "kernel/conversions.h"

#include "kernel/globals.h"

namespace {

void SetAsdFactors() {
    // 1/1.67, 1/2, 1/1.5, 1/1.58, 1/1.76 as the files and reports have always held them.
    FiOmega0_9N = 0.5988024f;
    FiOmega0_75N = 0.5f;
    FiOmega1N = 0.6666667f;
    FiOmega0_95N = 0.6329114f;
    FiOmega0_85N = 0.5681818f;
    FiOmega0_9 = "(1/1.67)";
    FiOmega0_75 = "(1/2)";
    FiOmega1 = "(1/1.5)";
    FiOmega0_95 = "(1/1.58)";
    FiOmega0_85 = "(1/1.76)";
    PhiSymbol = "(1/FS)";
    StrengthWord = "Allowable Strength";
    StrengthAdjective = "Allowable";
}

void SetLrfdFactors() {
    FiOmega0_9N = 0.9f;
    FiOmega0_75N = 0.75f;
    FiOmega1N = 1.0f;
    FiOmega0_95N = 0.95f;
    FiOmega0_85N = 0.85f;
    FiOmega0_9 = "0.9";
    FiOmega0_75 = "0.75";
    FiOmega1 = "1";
    FiOmega0_95 = "0.95";
    FiOmega0_85 = "0.85";
    PhiSymbol = "\u00D8"; // phi in report formulas: code page 1252 character 216
    StrengthWord = "Design Strength";
    StrengthAdjective = "Design";
}

/// One standard dimension: its number and its printed form.
void SetDimension(float& number, std::string& text, float value, const char* printed) {
    number = value;
    text = printed;
}

void SetUsUnits() {
    LengthUnit = "in.";
    ForceUnit = "kips";
    ForceUnitK = "kips";
    MomentUnitLarge = "k-ft";
    MomentUnit = "k-in.";
    StressUnit = "ksi";
    AreaUnit = "in^2";
    SectionModulusUnit = "in^3";
    InertiaUnit = "in^4";
    ForcePerLengthUnit = " kips/in.";
    DefaultPlateMaterial = "A36";
    WeldSizeUnitText = "1/16 in.";
    WeldSizeDivisor = 16;
    MetricSuffix = "";
    ESymbol = "E";
    ElasticModulus = 29000;
    ForceFactor = 1;
    ForceFactorText = "";
    MomentUnitFactor = 12;
    MomentUnitFactorText = "12";
    MomentScale = 1;
    SetDimension(BirInchN, BirInch, 1, "1");
    SetDimension(ceyrekinchn, ceyrekinch, 0.25f, "0.25");
    SetDimension(YarimInchN, YarimInch, 0.5f, "0.5");
    SetDimension(StdEdgeDistance, StdEdgeDistanceText, 1.5f, "1.5");
    SetDimension(TwoInchN, TwoInch, 2, "2");
    SetDimension(TwoAndHalfInchN, TwoAndHalfInch, 2.5f, "2.5");
    SetDimension(StdSpacing, StdSpacingText, 3, "3");
    SetDimension(ThreeAndHalfInchN, ThreeAndHalfInch, 3.5f, "3.5");
    SetDimension(FourInchN, FourInch, 4, "4");
    SetDimension(FiveInchN, FiveInch, 5, "5");
    SetDimension(FiveAndHalfInchN, FiveAndHalfInch, 5.5f, "5.5");
    SetDimension(SevenAndHalfInchN, SevenAndHalfInch, 7.5f, "7.5");
    SetDimension(HeavyColumnArea, HeavyColumnAreaText, 29.38f, "29.38");
}

void SetMetricUnits() {
    LengthUnit = "mm ";
    ForceUnit = "N";
    ForceUnitK = "kN";
    MomentUnitLarge = "kN-m";
    MomentUnit = "N-mm";
    StressUnit = "N/mm^2";
    AreaUnit = "mm^2";
    SectionModulusUnit = "mm^3";
    InertiaUnit = "mm^4";
    ForcePerLengthUnit = " N/mm";
    DefaultPlateMaterial = "A36M";
    WeldSizeUnitText = "mm";
    WeldSizeDivisor = 1;
    MetricSuffix = "M";
    ESymbol = "E";
    ElasticModulus = 200000;
    ForceFactor = 1000;
    ForceFactorText = "10^3";
    MomentUnitFactor = 1000000;
    MomentUnitFactorText = "10^6";
    MomentScale = 1;
    // Whole millimetres on a 25 mm inch, as the fabricators' metric sizes go.
    SetDimension(BirInchN, BirInch, 25, "25");
    SetDimension(ceyrekinchn, ceyrekinch, 6, "6");
    SetDimension(YarimInchN, YarimInch, 13, "13");
    SetDimension(StdEdgeDistance, StdEdgeDistanceText, 38, "38");
    SetDimension(TwoInchN, TwoInch, 50, "50");
    SetDimension(TwoAndHalfInchN, TwoAndHalfInch, 64, "64");
    SetDimension(StdSpacing, StdSpacingText, 75, "75");
    SetDimension(ThreeAndHalfInchN, ThreeAndHalfInch, 88, "88");
    SetDimension(FourInchN, FourInch, 100, "100");
    SetDimension(FiveInchN, FiveInch, 125, "125");
    SetDimension(FiveAndHalfInchN, FiveAndHalfInch, 140, "140");
    SetDimension(SevenAndHalfInchN, SevenAndHalfInch, 190, "190");
    SetDimension(HeavyColumnArea, HeavyColumnAreaText, 18950, "18950");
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
    // 1. Resistance factors: FEMA-350 connections always take the LRFD ones.
    if (Spec == "ASD" && FemaMode == 0)
        SetAsdFactors();
    else if (FemaMode != 0 || Spec == "LRFD")
        SetLrfdFactors();

    // 2.-4. Unit words, factors, dimensions and bolt stresses.
    const bool aisc14 = AiscEdition == "AISC14";
    float weldFactorLrfd = 0;
    float weldFactorAsd = 0;
    if (Units == "US") {
        SetUsUnits();
        SetBoltStresses(aisc14 ? kUsAisc14 : kUsAisc13);
        weldFactorLrfd = 1;
        weldFactorAsd = 0.6666667f;
    } else if (Units == "Metric") {
        SetMetricUnits();
        SetBoltStresses(aisc14 ? kMetricAisc14 : kMetricAisc13);
        weldFactorLrfd = 6.85625f;
        weldFactorAsd = 4.570833f;
    } else {
        SetCaptions();
        return;
    }

    // 5. Weld group factor of the method.
    if (Spec == "LRFD" || (Spec == "ASD" && FemaMode != 0))
        EccentricWeldFactor = weldFactorLrfd;
    else if (Spec == "ASD")
        EccentricWeldFactor = weldFactorAsd;

    // 6.
    SetCaptions();
}
