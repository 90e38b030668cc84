#include "records/connection_globals.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {
using Text = std::string;
using Single = float;
using Integer = int16_t;
using Long = int32_t;
using CalloutTable = std::array<AnnotationRow, 4>;
using WeldSymbolTable = std::array<AnnotationRow, 5>;
using IntegerRow = std::array<int16_t, kAnnotationIds>;
using Margins = std::array<float, 4>;
using LimitStateTexts = std::array<std::string, kBoltLimitStateTexts + 1>;
using Combinations = std::array<LoadCombinationRow, 101>;
using Reserved = ConnectionFileReservedItems;
} // namespace

// Every item is listed once, so that its definition and its reset cannot
// drift apart; each starts as its type's value-initialised state.
#define CONNECTION_GLOBALS(X)                                                                      \
    X(Long, MemberColor)                                                                           \
    X(Long, AttachmentColor)                                                                       \
    X(Long, BoltWeldColor)                                                                         \
    X(Long, DimensionColor)                                                                        \
    X(Long, BackgroundColor)                                                                       \
    X(Integer, LastMemberBox)                                                                      \
    X(Integer, IsBeamToGirder)                                                                     \
    X(Integer, IsBeamToColumn)                                                                     \
    X(Integer, IsBeamSplice)                                                                       \
    X(Integer, IsColumnSplice)                                                                     \
    X(Integer, ShearCode)                                                                          \
    X(Integer, MomentCode)                                                                         \
    X(Integer, RShearCode)                                                                         \
    X(Integer, RMomentCode)                                                                        \
    X(Integer, LShearCode)                                                                         \
    X(Integer, LMomentCode)                                                                        \
    X(Text, ShearType)                                                                             \
    X(Text, RShearType)                                                                            \
    X(Text, LShearType)                                                                            \
    X(Text, MomentType)                                                                            \
    X(Text, RMomentType)                                                                           \
    X(Text, LMomentType)                                                                           \
    X(Integer, LeftSideToDesign)                                                                   \
    X(Integer, RightSideToDesign)                                                                  \
    X(Text, MaterialMember)                                                                        \
    X(Integer, BeamLaterallySupported)                                                             \
    X(Integer, BeamPageOpen)                                                                       \
    X(Integer, MomentPageOpen)                                                                     \
    X(Integer, ShearPageOpen)                                                                      \
    X(Integer, StiffenerPageOpen)                                                                  \
    X(Integer, DoublerBoxChoice)                                                                   \
    X(Text, OutputTarget)                                                                          \
    X(Single, ViewX1)                                                                              \
    X(Single, ViewY1)                                                                              \
    X(Single, ViewX2)                                                                              \
    X(Single, ViewY2)                                                                              \
    X(Single, SavedViewX1)                                                                         \
    X(Single, SavedViewY1)                                                                         \
    X(Single, SavedViewX2)                                                                         \
    X(Single, SavedViewY2)                                                                         \
    X(CalloutTable, CalloutDragX)                                                                  \
    X(CalloutTable, CalloutDragY)                                                                  \
    X(CalloutTable, CalloutX)                                                                      \
    X(CalloutTable, CalloutY)                                                                      \
    X(AnnotationRow, DimDrag)                                                                      \
    X(IntegerRow, DimFromPoint)                                                                    \
    X(IntegerRow, DimToPoint)                                                                      \
    X(AnnotationRow, DimX1)                                                                        \
    X(AnnotationRow, DimX2)                                                                        \
    X(AnnotationRow, DimY1)                                                                        \
    X(AnnotationRow, DimY2)                                                                        \
    X(WeldSymbolTable, WeldSymX)                                                                   \
    X(WeldSymbolTable, WeldSymY)                                                                   \
    X(WeldSymbolTable, WeldSymDragX)                                                               \
    X(WeldSymbolTable, WeldSymDragY)                                                               \
    X(IntegerRow, CalloutPlaced)                                                                   \
    X(IntegerRow, WeldSymPlaced)                                                                   \
    X(Integer, AnnotationDragged)                                                                  \
    X(Single, ColumnExtentRight)                                                                   \
    X(Single, ColumnExtentLeft)                                                                    \
    X(Single, ColumnExtentTop)                                                                     \
    X(Single, ColumnDragRight)                                                                     \
    X(Single, ColumnDragLeft)                                                                      \
    X(Single, ColumnDragTop)                                                                       \
    X(Integer, FlareWeldSymbol)                                                                    \
    X(Integer, RClipAngleFlareWeld)                                                                \
    X(Integer, LClipAngleFlareWeld)                                                                \
    X(Text, PrintHeaderText)                                                                       \
    X(Margins, PrintMargins)                                                                       \
    X(Integer, InelasticPanelZone)                                                                 \
    X(Integer, BeamNearTopOfColumn)                                                                \
    X(Integer, UseExtendedDoublerPlate)                                                            \
    X(Single, DoublerExtensionRight)                                                               \
    X(Single, DoublerExtensionLeft)                                                                \
    X(Single, REndOffset)                                                                          \
    X(Single, LEndOffset)                                                                          \
    X(Text, Framing)                                                                               \
    X(Single, LHingeDistance)                                                                      \
    X(Single, RHingeDistance)                                                                      \
    X(Single, LPlasticModulusAtHinge)                                                              \
    X(Single, RPlasticModulusAtHinge)                                                              \
    X(Integer, RGreaterThan3)                                                                      \
    X(Integer, SeismicMode)                                                                        \
    X(Integer, Seismic341)                                                                         \
    X(Integer, Seismic358)                                                                         \
    X(Integer, PQ358RBS)                                                                           \
    X(Integer, PQ358FourES)                                                                        \
    X(Integer, PQ358FourE)                                                                         \
    X(Integer, PQ358EightES)                                                                       \
    X(Integer, FramingSMF)                                                                         \
    X(Integer, FramingIMF)                                                                         \
    X(Integer, FramingOMF)                                                                         \
    X(Single, RClearSpan)                                                                          \
    X(Single, RGravityLoad)                                                                        \
    X(Single, RGravityLoadDistance)                                                                \
    X(Single, LClearSpan)                                                                          \
    X(Single, LGravityLoad)                                                                        \
    X(Single, LGravityLoadDistance)                                                                \
    X(Integer, HighSeismicLegacy)                                                                  \
    X(Single, RStiffenerHst358)                                                                    \
    X(Single, RStiffenerLst358)                                                                    \
    X(Single, RStiffenerTs358)                                                                     \
    X(Single, LStiffenerHst358)                                                                    \
    X(Single, LStiffenerLst358)                                                                    \
    X(Single, LStiffenerTs358)                                                                     \
    X(LimitStateTexts, BoltLimitStateText)                                                         \
    X(Single, SpliceSettingValue)                                                                  \
    X(Single, SpliceFillerWeldThickness)                                                           \
    X(Single, WeldedLength)                                                                        \
    X(Single, SpliceShearDefault)                                                                  \
    X(Combinations, LoadCombinations)                                                              \
    X(Reserved, ConnectionFileReserved)                                                            \
    X(Integer, FileChanged)                                                                        \
    X(Integer, ConnectionDesigned)                                                                 \
    X(Text, WorkingDirectory)                                                                      \
    X(Integer, BatchError)                                                                         \
    X(CalloutTable, CalloutBaseX)                                                                  \
    X(CalloutTable, CalloutBaseY)                                                                  \
    X(WeldSymbolTable, WeldSymBaseX)                                                               \
    X(WeldSymbolTable, WeldSymBaseY)                                                               \
    X(Integer, ReadingOldFile)                                                                     \
    X(Single, RCapPlateGap)                                                                        \
    X(Single, LCapPlateGap)                                                                        \
    X(Single, RRbsA)                                                                               \
    X(Single, RRbsB)                                                                               \
    X(Single, RRbsC)                                                                               \
    X(Single, LRbsA)                                                                               \
    X(Single, LRbsB)                                                                               \
    X(Single, LRbsC)

#define DEFINE_GLOBAL(type, name) type name{};
CONNECTION_GLOBALS(DEFINE_GLOBAL)
#undef DEFINE_GLOBAL

// The named limit-state texts are positions of the one table.
std::string& RClipAngleOslLimitState = BoltLimitStateText[1];
std::string& LClipAngleOslLimitState = BoltLimitStateText[2];
std::string& RClipAngleWebLimitState = BoltLimitStateText[3];
std::string& LClipAngleWebLimitState = BoltLimitStateText[4];
std::string& RWebPlateBoltLimitState = BoltLimitStateText[5];
std::string& LWebPlateBoltLimitState = BoltLimitStateText[6];
std::string& LFlangeAngleOslLimitState = BoltLimitStateText[11];
std::string& RFlangeAngleOslLimitState = BoltLimitStateText[12];
std::string& RFlangeAngleFLimitState = BoltLimitStateText[13];
std::string& LFlangeAngleFLimitState = BoltLimitStateText[14];
std::string& RFlangePlateLimitState = BoltLimitStateText[15];
std::string& LFlangePlateLimitState = BoltLimitStateText[16];
std::string& LEndPlateBoltLimitState = BoltLimitStateText[19];
std::string& REndPlateBoltLimitState = BoltLimitStateText[20];
std::string& RMomentToWebLimitState = BoltLimitStateText[21];
std::string& LMomentToWebLimitState = BoltLimitStateText[22];
std::string& ColumnSpliceLimitState = BoltLimitStateText[25];
std::string& RWebTeeFlangeLimitState = BoltLimitStateText[27];
std::string& RWebTeeStemLimitState = BoltLimitStateText[28];
std::string& LWebTeeFlangeLimitState = BoltLimitStateText[29];
std::string& LWebTeeStemLimitState = BoltLimitStateText[30];
std::string& RShearEndPlateLimitState = BoltLimitStateText[31];
std::string& LShearEndPlateLimitState = BoltLimitStateText[32];
std::string& RSeatAngleLimitState = BoltLimitStateText[33];
std::string& LSeatAngleLimitState = BoltLimitStateText[34];

void ResetConnectionGlobals() {
#define RESET_GLOBAL(type, name) name = type{};
    CONNECTION_GLOBALS(RESET_GLOBAL)
#undef RESET_GLOBAL
}

namespace {
const bool kResetConnectionGlobalsRegistered =
    platform::RegisterGlobalsReset(&ResetConnectionGlobals);

// The items of the run and of the session outlive a snapshot's put-back:
// the working folder the run writes to, the block's failure flag and
// whether the connection changed since it was saved.
constexpr std::string_view kRunItems[] = {"WorkingDirectory", "BatchError", "FileChanged"};

bool IsRunItem(std::string_view name) {
    return std::find(std::begin(kRunItems), std::end(kRunItems), name) != std::end(kRunItems);
}

#define SNAPSHOT_GLOBAL(type, name) &&(IsRunItem(#name) || platform::RegisterSnapshotState(name))
const bool kConnectionGlobalsSnapshotRegistered = true CONNECTION_GLOBALS(SNAPSHOT_GLOBAL);
#undef SNAPSHOT_GLOBAL
} // namespace
