// The kernel's program-wide state: the selection texts, the report counters and
// indexes, and the specification, unit and standard-dimension constants.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// Selection texts and flags that the start-up choices, the connection file and
// the seismic frames set; the kernel reads them everywhere, so they live here.

extern std::string Spec;          ///< "ASD" or "LRFD"
extern std::string Units;         ///< "US" or "Metric"
extern std::string AiscEdition;   ///< "AISC13" or "AISC14"
extern int16_t FemaMode;          ///< -1 while a FEMA-350 connection is designed
extern std::string SessionNumber; ///< three digits naming this session's files

// ---------------------------------------------------------------------------
// Report run: counters and indexes the report viewer pages with.

/// Highest line (and failure) number a report can hold: the counters are 16-bit.
inline constexpr int16_t kReportLineCapacity = 32767;

extern int16_t ReportOn;        ///< -1 while a report run writes the report file
extern int16_t ReportLineCount; ///< lines written in this report run
/// LineOffset[n]: 1-based byte position of line n in the report file (1..ReportLineCount).
extern std::array<int32_t, kReportLineCapacity + 1> LineOffset;
extern int16_t NGCount; ///< lines written that contain "(NG)"
/// NGLine[k]: line number of the k-th failed line (1..NGCount).
extern std::array<int16_t, kReportLineCapacity + 1> NGLine;
extern int16_t HeadingCount; ///< headings listed in Report.HeadingList after "Scan NGs"
/// HeadingLine[k]: line number at which heading k starts (1..HeadingCount).
extern std::array<int16_t, kReportLineCapacity + 1> HeadingLine;

// ---------------------------------------------------------------------------
// Resistance factors: "N" names hold the number, the plain names the printed form.

extern float FiOmega0_9N;
extern float FiOmega0_75N;
extern float FiOmega1N;
extern float FiOmega0_95N;
extern float FiOmega0_85N;
extern std::string FiOmega0_9;
extern std::string FiOmega0_75;
extern std::string FiOmega1;
extern std::string FiOmega0_95;
extern std::string FiOmega0_85;
extern std::string PhiSymbol; ///< "(1/FS)" in ASD, else the phi character (code page 1252 216)
extern std::string StrengthWord;
extern std::string StrengthAdjective;

// ---------------------------------------------------------------------------
// Unit words (blanks are part of them), unit factors and standard dimensions.

extern std::string LengthUnit;
extern std::string ForceUnit;
extern std::string ForceUnitK;
extern std::string MomentUnitLarge;
extern std::string MomentUnit;
extern std::string StressUnit;
extern std::string AreaUnit;
extern std::string SectionModulusUnit;
extern std::string InertiaUnit;
extern std::string ForcePerLengthUnit;
extern std::string DefaultPlateMaterial;
extern std::string WeldSizeUnitText;
extern int16_t WeldSizeDivisor;
extern std::string MetricSuffix;
extern std::string ESymbol;
extern float ElasticModulus;
extern float ForceFactor; ///< typed force unit -> internal force unit
extern std::string ForceFactorText;
extern float MomentUnitFactor; ///< typed moment unit -> internal moment unit
extern std::string MomentUnitFactorText;
extern float MomentScale;

extern float BirInchN;
extern std::string BirInch;
extern float ceyrekinchn;
extern std::string ceyrekinch;
extern float YarimInchN;
extern std::string YarimInch;
extern float StdEdgeDistance;
extern std::string StdEdgeDistanceText;
extern float TwoInchN;
extern std::string TwoInch;
extern float TwoAndHalfInchN;
extern std::string TwoAndHalfInch;
extern float StdSpacing;
extern std::string StdSpacingText;
extern float ThreeAndHalfInchN;
extern std::string ThreeAndHalfInch;
extern float FourInchN;
extern std::string FourInch;
extern float FiveInchN;
extern std::string FiveInch;
extern float FiveAndHalfInchN;
extern std::string FiveAndHalfInch;
extern float SevenAndHalfInchN;
extern std::string SevenAndHalfInch;
extern float HeavyColumnArea;
extern std::string HeavyColumnAreaText;

// ---------------------------------------------------------------------------
// Bolt stresses (ksi or N/mm^2) with their printed forms.

extern float BoltFnvA325N;
extern float BoltFnvA325X;
extern float BoltFnvA490X;
extern float BoltFntA325;
extern float BoltFntA490;
extern float BoltFntShearA325;
extern float BoltFntShearA490;
extern std::string BoltFnvA325NText;
extern std::string BoltFnvA325XText;
extern std::string BoltFnvA490XText;
extern std::string BoltFntA325Text;
extern std::string BoltFntA490Text;
extern std::string BoltFntShearA325Text;
extern std::string BoltFntShearA490Text;

/// Factor applied to the weld group coefficients of the coefficient tables.
extern float EccentricWeldFactor;

// Load symbols of the member panel captions ("Vu" / "Va" ...), set by SetCaptions.
extern std::string ShearLoadSymbol;
extern std::string MomentLoadSymbol;
extern std::string AxialLoadSymbol;

/// Puts every global above back to its start state (empty texts, zero numbers,
/// clear flags and tables). Every test of the kernel begins with it.
void ResetKernelGlobals();
