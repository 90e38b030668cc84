// The connection file's row items that are not records of their own: the
// selections, flags, colours, view and drawing tables that the file keeps and
// several layers read. Each name is declared once here; where other code knows
// a thing by another name, the declaration's comment lists it.
#pragma once

#include "records/shapes.h"

#include <array>
#include <cstdint>
#include <string>

// --- Colours (Longs, RGB as the toolkit holds them)
extern int32_t MemberColor;
extern int32_t AttachmentColor;
extern int32_t BoltWeldColor;
/// dimensions and call-outs; also called CallOutColor
extern int32_t DimensionColor;
/// back colour of the drawing area
extern int32_t BackgroundColor;

// --- The joint's configuration and sides
/// index of the member panel box last clicked; also called MemPropIndex
extern int16_t LastMemberBox;
/// -1 for the configuration they name, else 0
extern int16_t IsBeamToGirder;
extern int16_t IsBeamToColumn;
extern int16_t IsBeamSplice;
extern int16_t IsColumnSplice;
/// codes of the shear and moment carriers: working and per side
/// (moment: 1 "Direct Welding", 2 "Flange Plates", 3 "End Plate", 4 "Tee",
/// 5 "Angles", 0 none)
extern int16_t ShearCode;
extern int16_t MomentCode;
extern int16_t RShearCode;
extern int16_t RMomentCode;
extern int16_t LShearCode;
extern int16_t LMomentCode;
/// texts of the shear and moment carriers ("Clip Angles", "Flange Plates" ...)
extern std::string ShearType;
extern std::string RShearType;
extern std::string LShearType;
extern std::string MomentType;
extern std::string RMomentType;
extern std::string LMomentType;
/// -1 when that side's beam is designed
extern int16_t LeftSideToDesign;
extern int16_t RightSideToDesign;
/// the member word whose material was chosen last
extern std::string MaterialMember;
/// -1 when the beam has lateral support (the single plate adds a bolt row
/// when it has none)
extern int16_t BeamLaterallySupported;

// --- Pages of the detail dialogs last opened
extern int16_t BeamPageOpen;
extern int16_t MomentPageOpen;
extern int16_t ShearPageOpen;
extern int16_t StiffenerPageOpen;
/// -1 or 0 as the stiffener page switches between its two groups of doubler boxes
extern int16_t DoublerBoxChoice;

// --- Drawing: view, output, annotations
/// "Ekran" or empty: the drawing area; "hardcopy", "dxf", "Interface"
extern std::string OutputTarget;
/// the view window and the one kept by the zoom commands
extern float ViewX1;
extern float ViewY1;
extern float ViewX2;
extern float ViewY2;
extern float SavedViewX1;
extern float SavedViewY1;
extern float SavedViewX2;
extern float SavedViewY2;

/// Annotation ids 0..100; call-out points k = 1..3, weld symbols k = 1..4
/// (index 0 of k unused).
inline constexpr int kAnnotationIds = 101;
using AnnotationRow = std::array<float, kAnnotationIds>;
/// call-out drag offsets and drawn positions, [k][id]
extern std::array<AnnotationRow, 4> CalloutDragX;
extern std::array<AnnotationRow, 4> CalloutDragY;
extern std::array<AnnotationRow, 4> CalloutX;
extern std::array<AnnotationRow, 4> CalloutY;
/// dimension lines, [id]
extern AnnotationRow DimDrag;
extern std::array<int16_t, kAnnotationIds> DimFromPoint;
extern std::array<int16_t, kAnnotationIds> DimToPoint;
extern AnnotationRow DimX1;
extern AnnotationRow DimX2;
extern AnnotationRow DimY1;
extern AnnotationRow DimY2;
/// weld symbols: drawn positions and drag offsets, [k][id]
extern std::array<AnnotationRow, 5> WeldSymX;
extern std::array<AnnotationRow, 5> WeldSymY;
extern std::array<AnnotationRow, 5> WeldSymDragX;
extern std::array<AnnotationRow, 5> WeldSymDragY;
/// -1 once the call-out / weld symbol of the id was placed
extern std::array<int16_t, kAnnotationIds> CalloutPlaced;
extern std::array<int16_t, kAnnotationIds> WeldSymPlaced;
/// set by the drawing area's mouse handlers when an annotation was moved;
/// also called AnnotationsMoved
extern int16_t AnnotationDragged;
/// lengths added to the drawn column's right, left and top extent; also
/// called SupportExtraRight / SupportExtraLeft / SupportExtraTop
extern float ColumnExtentRight;
extern float ColumnExtentLeft;
extern float ColumnExtentTop;
/// the dragged column section ends (used when set: right and top > 0, left
/// < 0); also called SupportDrawRightX / SupportDrawLeftX / SupportDrawTopY
extern float ColumnDragRight;
extern float ColumnDragLeft;
extern float ColumnDragTop;
/// -1: the next weld symbol is a flare-bevel weld; also called FlareBevelWeld
/// and WeldSizeInParentheses (the kernel's LastWeldSymbolFlare is the flag
/// the weld strength uses)
extern int16_t FlareWeldSymbol;
/// the HSS support weld the clip angle drawing last showed for that side:
/// -1 a flare-bevel weld (the legs reach the face's edge), 0 a fillet; also
/// called RHssClipWeldCase / LHssClipWeldCase
extern int16_t RClipAngleFlareWeld;
extern int16_t LClipAngleFlareWeld;

// --- Print settings
/// the page header text of printouts
extern std::string PrintHeaderText;
/// top, bottom, left, right (in. or mm)
extern std::array<float, 4> PrintMargins;

// --- Column side and beam ends
/// -1: the panel zone may yield inelastically
extern int16_t InelasticPanelZone;
/// -1 when the top of the beam is less than the column depth below the column top
extern int16_t BeamNearTopOfColumn;
extern int16_t UseExtendedDoublerPlate;
/// the doubler plate's extension beyond the beam flanges
extern float DoublerExtensionRight;
extern float DoublerExtensionLeft;
/// the beam end offsets kept by the beam data binder; also called
/// REndOffsetCopy / LEndOffsetCopy
extern float REndOffset;
extern float LEndOffset;

// --- Seismic choices and data
/// "OMF" or "SMF" (the FEMA-350 framing)
extern std::string Framing;
/// distance of the plastic hinge from the column face and the plastic
/// modulus there, per side
extern float LHingeDistance;
extern float RHingeDistance;
extern float LPlasticModulusAtHinge;
extern float RPlasticModulusAtHinge;
/// -1 when R > 3 (the AISC 341 seismic provisions apply)
extern int16_t RGreaterThan3;
/// -1 while the joint is designed as a seismic connection
extern int16_t SeismicMode;
extern int16_t Seismic341;
extern int16_t Seismic358;
/// the AISC 358 prequalified connection chosen: reduced beam section,
/// four-bolt stiffened, four-bolt unstiffened, eight-bolt stiffened end plate
extern int16_t PQ358RBS;
extern int16_t PQ358FourES;
extern int16_t PQ358FourE;
extern int16_t PQ358EightES;
/// the frame system: special, intermediate, ordinary moment frame
extern int16_t FramingSMF;
extern int16_t FramingIMF;
extern int16_t FramingOMF;
/// clear span, gravity load and its distance from the column face, per side
extern float RClearSpan;
extern float RGravityLoad;
extern float RGravityLoadDistance;
extern float LClearSpan;
extern float LGravityLoad;
extern float LGravityLoadDistance;
/// an older file's "high seismic" mark: non-zero turns SeismicLoading to "High"
extern int16_t HighSeismicLegacy;
/// the AISC 358 end plate stiffener of each side: height, length and
/// thickness as the seismic end plate design sizes it (the design also
/// writes the length and thickness into the side's end plate record)
extern float RStiffenerHst358;
extern float RStiffenerLst358;
extern float RStiffenerTs358;
extern float LStiffenerHst358;
extern float LStiffenerLst358;
extern float LStiffenerTs358;

// --- Slip-critical limit-state suffix texts of the bolt boxes
/// The 34 texts in file order, 1-based (entry 0 unused). Positions 7 to 10,
/// 17, 18, 23, 24 and 26 are carried in the file for no bolt box.
inline constexpr int kBoltLimitStateTexts = 34;
extern std::array<std::string, kBoltLimitStateTexts + 1> BoltLimitStateText;
extern std::string& RClipAngleOslLimitState;   // 1
extern std::string& LClipAngleOslLimitState;   // 2
extern std::string& RClipAngleWebLimitState;   // 3
extern std::string& LClipAngleWebLimitState;   // 4
extern std::string& RWebPlateBoltLimitState;   // 5
extern std::string& LWebPlateBoltLimitState;   // 6
extern std::string& LFlangeAngleOslLimitState; // 11
extern std::string& RFlangeAngleOslLimitState; // 12
extern std::string& RFlangeAngleFLimitState;   // 13
extern std::string& LFlangeAngleFLimitState;   // 14
extern std::string& RFlangePlateLimitState;    // 15
extern std::string& LFlangePlateLimitState;    // 16
extern std::string& LEndPlateBoltLimitState;   // 19
extern std::string& REndPlateBoltLimitState;   // 20
extern std::string& RMomentToWebLimitState;    // 21
extern std::string& LMomentToWebLimitState;    // 22
extern std::string& ColumnSpliceLimitState;    // 25
extern std::string& RWebTeeFlangeLimitState;   // 27
extern std::string& RWebTeeStemLimitState;     // 28
extern std::string& LWebTeeFlangeLimitState;   // 29
extern std::string& LWebTeeStemLimitState;     // 30
extern std::string& RShearEndPlateLimitState;  // 31
extern std::string& LShearEndPlateLimitState;  // 32
extern std::string& RSeatAngleLimitState;      // 33
extern std::string& LSeatAngleLimitState;      // 34

// --- Values of the settings block that no routine here computes
/// a column splice value kept with the file: the least web plate thickness
/// the splice page's read-back last worked out (SpliceMinWebPlateThickness)
extern float SpliceSettingValue;
/// the filler thickness that develops the flange fillet weld of a welded
/// splice, as the splice page's read-back last worked it out; not kept with
/// the file
extern float SpliceFillerWeldThickness;
/// a moment-connection value kept with the file; also called WeldedLength
extern float WeldedLength;
/// the column splice default kept with the file (an older splice record's
/// required shear stays 0 when read)
extern float SpliceShearDefault;

// --- Batch load combinations
/// One row of the batch run's combinations; row 0 holds the right and left
/// beam moments that govern the panel zone, kept with the file.
struct LoadCombinationRow {
    std::string RightLabel;
    float RightMoment = 0;
    int16_t RightCount = 0;
    std::string LeftLabel;
    float LeftMoment = 0;
    int16_t LeftCount = 0;
};
/// rows 0..100; also called BatchLoadCombinations
extern std::array<LoadCombinationRow, 101> LoadCombinations;

// --- Items the file carries that nothing uses
/// Held as read from the last connection file (0 or empty in a new
/// connection; -1 for the two after BeamLaterallySupported, which start-up
/// sets: another description calls them the two format flags of the file).
struct ConnectionFileReservedItems {
    std::array<int32_t, 2> AfterColors{};         ///< two Longs after the colours
    std::array<std::string, 3> AfterCodes{};      ///< three texts after the configuration flags
    int16_t BeforeSpliceCheck = 0;                ///< before the splice check plate
    int16_t AmongPageFlags = 0;                   ///< between BeamPageOpen and MomentPageOpen
    std::string AfterBoltComponent;               ///< after BoltComponent
    std::array<uint8_t, 4> BeforeDoublerChoice{}; ///< 4 bytes before DoublerBoxChoice
    std::array<int16_t, 2> AfterDoublerChoice{};  ///< the first marks an older file's
                                                  ///< beam near the column top
    std::array<int16_t, 2> AfterLateralSupport{-1, -1};
    std::array<ShapeData, 3> Shapes{}; ///< three shape rows after the web tees
    int16_t BeforeTablesLoaded = 0;    ///< settings block
    std::string BeforeUnits;           ///< settings block
};
extern ConnectionFileReservedItems ConnectionFileReserved;

// --- State of the open connection
/// -1 when the change test found the state different from the last clean snapshot
extern int16_t FileChanged;
/// -1 once the connection was designed or read from a file; also called DesignDone
extern int16_t ConnectionDesigned;
/// the batch run's working folder, ending in "/"
extern std::string WorkingDirectory;

/// Puts every item declared here back to its start value.
void ResetConnectionGlobals();

/// -1 when a design or drawing error ended this connection's run in a batch
/// (not a file row; the batch run reads it).
extern int16_t BatchError;

// Drawing items kept with the annotation tables above
/// Another name of the id count of the annotation tables.
inline constexpr int kAnnotationIdCount = kAnnotationIds;
using AnnotationFlags = std::array<int16_t, kAnnotationIds>;
/// Call-out points 1..3 and weld symbol points 1..4 per id, as Table[point][id].
using CalloutPoints = std::array<AnnotationRow, 4>;
using WeldSymbolPoints = std::array<AnnotationRow, 5>;
/// Call-out bases are not stored in the file, so a reader gives each placed
/// call-out base = drawn point less drag; the drawers set the weld symbol bases.
extern CalloutPoints CalloutBaseX;
extern CalloutPoints CalloutBaseY;
extern WeldSymbolPoints WeldSymBaseX;
extern WeldSymbolPoints WeldSymBaseY;
/// -1 while a file of the older layout is read; its call-out knees and
/// shelves then stay where they were loaded.
extern int16_t ReadingOldFile;

// --- Member drawing
/// gap between each side's top flange plate and the column's cap plate (the
/// connection file and the flange plate page's side copy set them; 0 for a
/// new connection); a gap up to 3/4 in. draws the column capped
extern float RCapPlateGap;
extern float LCapPlateGap;
/// the reduced beam section of each side: distance a from the column face,
/// length b and depth c of the flange cut (0: none)
extern float RRbsA;
extern float RRbsB;
extern float RRbsC;
extern float LRbsA;
extern float LRbsB;
extern float LRbsC;
