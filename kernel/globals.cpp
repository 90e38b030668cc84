#include "kernel/globals.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {
using Text = std::string;
using Single = float;
using Integer = int16_t;
using LongTable = std::array<int32_t, kReportLineCapacity + 1>;
using IntegerTable = std::array<int16_t, kReportLineCapacity + 1>;
} // namespace

// Every kernel global is listed once, so that its definition and its reset
// cannot drift apart.
#define KERNEL_GLOBALS(X)                                                                          \
    X(Text, Spec)                                                                                  \
    X(Text, Units)                                                                                 \
    X(Text, AiscEdition)                                                                           \
    X(Integer, FemaMode)                                                                           \
    X(Text, SessionNumber)                                                                         \
    X(Integer, ReportOn)                                                                           \
    X(Integer, ReportLineCount)                                                                    \
    X(LongTable, LineOffset)                                                                       \
    X(Integer, NGCount)                                                                            \
    X(IntegerTable, NGLine)                                                                        \
    X(Integer, HeadingCount)                                                                       \
    X(IntegerTable, HeadingLine)                                                                   \
    X(Single, FiOmega0_9N)                                                                         \
    X(Single, FiOmega0_75N)                                                                        \
    X(Single, FiOmega1N)                                                                           \
    X(Single, FiOmega0_95N)                                                                        \
    X(Single, FiOmega0_85N)                                                                        \
    X(Text, FiOmega0_9)                                                                            \
    X(Text, FiOmega0_75)                                                                           \
    X(Text, FiOmega1)                                                                              \
    X(Text, FiOmega0_95)                                                                           \
    X(Text, FiOmega0_85)                                                                           \
    X(Text, PhiSymbol)                                                                             \
    X(Text, StrengthWord)                                                                          \
    X(Text, StrengthAdjective)                                                                     \
    X(Text, LengthUnit)                                                                            \
    X(Text, ForceUnit)                                                                             \
    X(Text, ForceUnitK)                                                                            \
    X(Text, MomentUnitLarge)                                                                       \
    X(Text, MomentUnit)                                                                            \
    X(Text, StressUnit)                                                                            \
    X(Text, AreaUnit)                                                                              \
    X(Text, SectionModulusUnit)                                                                    \
    X(Text, InertiaUnit)                                                                           \
    X(Text, ForcePerLengthUnit)                                                                    \
    X(Text, DefaultPlateMaterial)                                                                  \
    X(Text, WeldSizeUnitText)                                                                      \
    X(Integer, WeldSizeDivisor)                                                                    \
    X(Text, MetricSuffix)                                                                          \
    X(Text, ESymbol)                                                                               \
    X(Single, ElasticModulus)                                                                      \
    X(Single, ForceFactor)                                                                         \
    X(Text, ForceFactorText)                                                                       \
    X(Single, MomentUnitFactor)                                                                    \
    X(Text, MomentUnitFactorText)                                                                  \
    X(Single, MomentScale)                                                                         \
    X(Single, BirInchN)                                                                            \
    X(Text, BirInch)                                                                               \
    X(Single, ceyrekinchn)                                                                         \
    X(Text, ceyrekinch)                                                                            \
    X(Single, YarimInchN)                                                                          \
    X(Text, YarimInch)                                                                             \
    X(Single, StdEdgeDistance)                                                                     \
    X(Text, StdEdgeDistanceText)                                                                   \
    X(Single, TwoInchN)                                                                            \
    X(Text, TwoInch)                                                                               \
    X(Single, TwoAndHalfInchN)                                                                     \
    X(Text, TwoAndHalfInch)                                                                        \
    X(Single, StdSpacing)                                                                          \
    X(Text, StdSpacingText)                                                                        \
    X(Single, ThreeAndHalfInchN)                                                                   \
    X(Text, ThreeAndHalfInch)                                                                      \
    X(Single, FourInchN)                                                                           \
    X(Text, FourInch)                                                                              \
    X(Single, FiveInchN)                                                                           \
    X(Text, FiveInch)                                                                              \
    X(Single, FiveAndHalfInchN)                                                                    \
    X(Text, FiveAndHalfInch)                                                                       \
    X(Single, SevenAndHalfInchN)                                                                   \
    X(Text, SevenAndHalfInch)                                                                      \
    X(Single, HeavyColumnArea)                                                                     \
    X(Text, HeavyColumnAreaText)                                                                   \
    X(Single, BoltFnvA325N)                                                                        \
    X(Single, BoltFnvA325X)                                                                        \
    X(Single, BoltFnvA490X)                                                                        \
    X(Single, BoltFntA325)                                                                         \
    X(Single, BoltFntA490)                                                                         \
    X(Single, BoltFntShearA325)                                                                    \
    X(Single, BoltFntShearA490)                                                                    \
    X(Text, BoltFnvA325NText)                                                                      \
    X(Text, BoltFnvA325XText)                                                                      \
    X(Text, BoltFnvA490XText)                                                                      \
    X(Text, BoltFntA325Text)                                                                       \
    X(Text, BoltFntA490Text)                                                                       \
    X(Text, BoltFntShearA325Text)                                                                  \
    X(Text, BoltFntShearA490Text)                                                                  \
    X(Single, EccentricWeldFactor)                                                                 \
    X(Text, ShearLoadSymbol)                                                                       \
    X(Text, MomentLoadSymbol)                                                                      \
    X(Text, AxialLoadSymbol)

#define DEFINE_GLOBAL(type, name) type name{};
KERNEL_GLOBALS(DEFINE_GLOBAL)
#undef DEFINE_GLOBAL

void ResetKernelGlobals() {
#define RESET_GLOBAL(type, name) name = type{};
    KERNEL_GLOBALS(RESET_GLOBAL)
#undef RESET_GLOBAL
}

namespace {
const bool kResetKernelGlobalsRegistered = platform::RegisterGlobalsReset(&ResetKernelGlobals);
// The session's number and the last report's lines and marks (the viewer
// shows that report after a run) outlive a snapshot's put-back.
constexpr std::string_view kSessionItems[] = {"SessionNumber", "ReportOn",   "ReportLineCount",
                                              "LineOffset",    "NGCount",    "NGLine",
                                              "HeadingCount",  "HeadingLine"};

bool IsSessionItem(std::string_view name) {
    return std::find(std::begin(kSessionItems), std::end(kSessionItems), name) !=
           std::end(kSessionItems);
}

#define SNAPSHOT_GLOBAL(type, name)                                                                \
    &&(IsSessionItem(#name) || platform::RegisterSnapshotState(name))
const bool kKernelGlobalsSnapshotRegistered = true KERNEL_GLOBALS(SNAPSHOT_GLOBAL);
#undef SNAPSHOT_GLOBAL
} // namespace
