// The brace program's kernel state: the report switches, counters and line
// tables, and the specification and unit words and stresses that follow
// Spec, Units and AiscEdition. The unit factors and standard dimensions are
// in brace/records/units.h; Spec, Units and AiscEdition are the shared ones
// of kernel/globals.h.
#pragma once

#include "brace/records/units.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brace {

// ---------------------------------------------------------------------------
// Report run. Flags hold 0 or -1.

extern int16_t ReportOn;         ///< design routines write their lines while it is set
extern int16_t SecondReportFlag; ///< a second switch tested with ReportOn; never set here
extern int16_t ReportLineCount;  ///< lines written since the report run reset it
/// ReportLinePos[n]: the 1-based byte position in the report file at which
/// line n begins (entry 0 unused). Grows with the report, so that every line
/// of a long report keeps its position.
extern std::vector<int32_t> ReportLinePos;
extern int32_t NGCount; ///< lines written that hold "NG"; its callers reset it
/// Entries the failure line table keeps (1..100); later NG lines are counted only.
inline constexpr int kNGLineEntries = 100;
/// NGLine[k]: the line number of the k-th line holding "NG" (entry 0 unused).
extern std::array<int16_t, kNGLineEntries + 1> NGLine;
extern int32_t HeadingCount; ///< headings recorded since the report run began
/// HeadingLine[k]: the line count at which heading k was recorded (entry 0 unused).
extern std::vector<int16_t> HeadingLine;
/// MemberReportLine[m]: line count at which member m's section begins (1, 2
/// beams; 3..6 braces); entry 0 unused (also called MemberReportStart).
extern std::array<int32_t, 7> MemberReportLine;
extern int16_t ReportStale; ///< the report file must be rebuilt before it is shown or printed

// ---------------------------------------------------------------------------
// Resistance factors (multipliers in both methods: ASD holds 1/Omega) with
// their printed forms, and the method words. Set by UnitConversions from Spec.

extern float PhiY;                      ///< 1/1.67 or 0.9
extern float PhiU;                      ///< 0.5 or 0.75
extern float PhiV;                      ///< 1/1.5 or 1
extern std::array<float, 2> Phi95And85; ///< 1/1.58, 1/1.76 or 0.95, 0.85
extern std::string PhiYText;            ///< "(1/1.67)" or "0.9"; metric decimal commas
extern std::string PhiUText;            ///< "(1/2)" or "0.75"
extern std::string PhiVText;            ///< "(1/1.5)" or "1"
extern std::string Phi95Text;           ///< "(1/1.58)" or "0.95"
extern std::string Phi85Text;           ///< "(1/1.76)" or "0.85"
/// Always 6 characters, blank-padded: "(1/FS)" (ASD) or the factor symbol,
/// code page 1252 character 216 (LRFD).
extern std::string PhiSymbol;
extern std::string StrengthWord;      ///< "Allowable Strength" or "Design Strength"
extern std::string StrengthAdjective; ///< "Allowable" or "Design"

// ---------------------------------------------------------------------------
// Unit words (a leading blank joins them to a number) and printed standard
// dimensions and bolt stresses. Set by UnitConversions from Units and AiscEdition.

extern std::string LengthUnit;            ///< " in." or " mm "
extern std::string ForceUnit;             ///< " kips" or " N"
extern std::string ForceUnitK;            ///< " kips" or " kN"
extern std::string MomentUnitLarge;       ///< " k-ft" or " kN-m"
extern std::string MomentUnit;            ///< " k-in." or " N-mm"
extern std::string StressUnit;            ///< " ksi" or " N/mm^2"
extern std::string AreaUnit;              ///< " in^2" or " mm^2"
extern std::string SectionModulusUnit;    ///< " in^3" or " mm^3"
extern std::string InertiaUnit;           ///< " in^4" or " mm^4"
extern std::string ForcePerLengthUnit;    ///< " kips/in." or " N/mm"
extern std::string MomentPerLengthUnit;   ///< " kip-in/in." or " N-mm/mm"
extern std::string DefaultPlateMaterial;  ///< "A36" or "A36M"
extern std::string WeldSizeUnitText;      ///< "1/16 in." or " mm"
extern int16_t WeldSizeDivisor;           ///< 16 or 1: typed weld sizes per inch
extern std::string StdSpacingText;        ///< "3" or "75"
extern std::string ThreeAndHalfInch;      ///< "3.5" or "88"
extern std::string StdEdgeDistanceText;   ///< "1.5" or "38"
extern std::string FiveAndHalfInch;       ///< "5.5" or "140"
extern std::string FiveInch;              ///< "5" or "125"
extern std::string TwoInch;               ///< "2" or "50"
extern std::string FourInch;              ///< "4" or "100"
extern std::string TwoAndHalfInch;        ///< "2.5" or "64"
extern std::string SevenAndHalfInch;      ///< "7.5" or "190"
extern std::string ColumnAreaLimitText;   ///< "29.38" or "18950"
extern std::string ModulusLetter;         ///< "E"
extern std::string BirInch;               ///< "1" or "25"
extern std::string ceyrekinch;            ///< "0.25" or "6"
extern std::string YarimInch;             ///< "0.5" or "13"
extern std::string MetricSuffix;          ///< "" or "M"
extern std::string SectionUnitFactorText; ///< "10^3" in metric units; US leaves it
extern std::string MomentUnitFactorText;  ///< "12" or "10^6"

// Bolt stresses, ksi or N/mm^2. The texts follow AiscEdition; the numbers
// keep the AISC13 values in both editions.
extern std::string BoltFntShearA325Text;  ///< "117" or "807"
extern std::string BoltFntShearA490Text;  ///< "147" or "1010"
extern std::string BoltFntA325Text;       ///< "90" or "621"
extern std::string BoltFntA490Text;       ///< "113" or "779"
extern std::string BoltFnvA325NText;      ///< "48" ("54" AISC14) or "330" ("372")
extern std::string BoltFnvA325XText;      ///< "60" ("68") or "414" ("457")
extern std::string BoltFnvA490XText;      ///< "75" ("84") or "520" ("579")
extern std::array<float, 2> BoltFntShear; ///< A325, A490: 117, 147 or 807, 1010
extern std::array<float, 2> BoltFnt;      ///< A325, A490: 90, 113 or 621, 779
extern float BoltFnvA325N;                ///< 48 or 330
extern float BoltFnvA325X;                ///< 60 or 414
extern float BoltFnvA490X;                ///< 75 or 520

/// Factor on the weld group coefficients: 2/3 (US ASD), 1 (US LRFD),
/// 4.570833 (metric ASD), 6.85625 (metric LRFD).
extern float EccentricWeldFactor;

/// Puts every global above back to its start state (reporting off, counters
/// zero, tables empty, texts empty, numbers 0); registered with the program's
/// one reset, beside the reset of brace/records/units.h.
void ResetBraceKernelGlobals();

} // namespace brace
