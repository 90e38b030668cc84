#include "graphics/graphics_globals.h"

#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

float DrawMaxX = 0;
float DrawMaxY = 0;
float DrawMinX = 0;
float DrawMinY = 0;
float TextUnitHeight = 0;
float TopReferenceLevel = 0;
std::array<float, 51> Xl{};
std::array<float, 51> Yl{};
std::array<float, kKeyPointCount + 1> PointX{};
std::array<float, kKeyPointCount + 1> PointY{};
int16_t CalloutID = 0;
int16_t DimensionID = 0;
int16_t WeldSymbolID = 0;
std::array<float, 101> DimOffset{};
int16_t WeldTailHasLength = 0;
float DxfTextWidth = 0;
int16_t DxfTextJustification = 0;
int16_t DxfTextCentred = 0;
float DxfTextAngle = 0;
float PaperX1 = 0;
float PaperY1 = 0;
float PaperX2 = 0;
float PaperY2 = 0;
float PrintFrameX1 = 0;
float PrintFrameY1 = 0;
float PrintFrameX2 = 0;
float PrintFrameY2 = 0;
float DrawingScale = 0;
float DrawingScaleMetric = 0;
std::string DrawingScaleCaption;
std::string PrintTitle;
int16_t PrintBlackWhite = 0;
int16_t PrintDrawing = 0;
int16_t PrintReport = 0;
int16_t PrintOrientation = 1;
int16_t ArcsFollowBeamSkew = 0;
float LineWidth = 2;
int16_t ZoomInMode = 0;
int16_t ZoomOutMode = 0;
int16_t FitView = 0;
int16_t DraggingCallout = 0;
int16_t DraggingDimension = 0;
int16_t DraggingWeldSymbol = 0;
int16_t CapPlateDrawn = 0;

void ResetGraphicsGlobals() {
    DrawMaxX = DrawMaxY = DrawMinX = DrawMinY = 0;
    TextUnitHeight = 0;
    TopReferenceLevel = 0;
    Xl = {};
    Yl = {};
    PointX = {};
    PointY = {};
    CalloutID = DimensionID = WeldSymbolID = 0;
    DimOffset = {};
    WeldTailHasLength = 0;
    DxfTextWidth = 0;
    DxfTextJustification = 0;
    DxfTextCentred = 0;
    DxfTextAngle = 0;
    PaperX1 = PaperY1 = PaperX2 = PaperY2 = 0;
    PrintFrameX1 = PrintFrameY1 = PrintFrameX2 = PrintFrameY2 = 0;
    DrawingScale = 0;
    DrawingScaleMetric = 0;
    DrawingScaleCaption.clear();
    PrintTitle.clear();
    PrintBlackWhite = PrintDrawing = PrintReport = 0;
    PrintOrientation = 1;
    ArcsFollowBeamSkew = 0;
    LineWidth = 2;
    ZoomInMode = ZoomOutMode = FitView = 0;
    DraggingCallout = DraggingDimension = DraggingWeldSymbol = 0;
    CapPlateDrawn = 0;
}

bool IsMetric() {
    return Units == "Metric";
}

namespace {
const bool kResetGraphicsGlobalsRegistered = platform::RegisterGlobalsReset(&ResetGraphicsGlobals);
// What the connection's drawing found; the print set-up and the view are the
// session's.
const bool kGraphicsGlobalsSnapshotRegistered = platform::RegisterSnapshotState(
    DrawMaxX, DrawMaxY, DrawMinX, DrawMinY, TextUnitHeight, TopReferenceLevel, Xl, Yl, PointX,
    PointY, CalloutID, DimensionID, WeldSymbolID, DimOffset, WeldTailHasLength, ArcsFollowBeamSkew,
    CapPlateDrawn);
} // namespace
