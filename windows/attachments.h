// The connection detail dialog `Attachments`: its controls and their
// design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/framed_option_array.h"
#include "platform/forms/picture_box.h"

#include <memory>
#include <stdexcept>
#include <string>

/// An option array whose elements sit in more than one frame, each frame its
/// own option group (the position options of the clip angle and the shear
/// end plate pages share one array).
class SplitOptionArray : public platform::ControlArrayBase {
  public:
    struct Group {
        platform::Control* frame;
        std::initializer_list<int16_t> indexes;
    };
    SplitOptionArray(platform::Control* form, std::string name, std::initializer_list<Group> groups)
        : ControlArrayBase(form, name) {
        for (const Group& g : groups)
            for (int16_t i : g.indexes)
                Adopt(std::make_unique<platform::OptionButton>(g.frame, name, i), false);
    }
    platform::OptionButton& operator()(int16_t index) const {
        platform::Control* c = At(index);
        if (!c)
            throw std::out_of_range("Control array element '" + std::to_string(index) +
                                    "' doesn't exist");
        return static_cast<platform::OptionButton&>(*c);
    }
};

// The box arrays of the pages index their boxes by what each box holds.
// Where a page's label array has a label beside each box, the label has the
// box's index, so these names index those labels too.

/// ClipAngleProp: the support side is the outstanding leg, the beam side the
/// leg on the beam web (the two columns of rows on the right of the page).
struct ClipAngleField {
    enum : int16_t {
        SupportBoltRows = 0,
        SupportGage = 1,
        SupportBolts = 2,
        SupportBoltSpacing = 3,
        SupportEdgeLong = 4,
        BeamBolts = 5,
        Length = 6,
        SupportWeld = 7,
        SupportEdgeTrans = 8,
        BeamWeld = 9,
        BeamEdgeLong = 10,
        BeamBoltSpacing = 11,
        BeamBoltRows = 12,
        BeamEdgeTrans = 13,
        TopOfBeamToFirstBolt = 14,
    };
};

/// FlangePlateProp: the top and bottom plates and the bolts they share. The
/// outer gage shows twice, on either side of the inner gage.
struct FlangePlateField {
    enum : int16_t {
        BoltEdgeTrans = 0,
        TopThickness = 1,
        Bolts = 2,
        BoltSpacing = 3,
        InnerGage = 4,
        OuterGage = 5,
        BoltRows = 6,
        BoltEdgeLong = 7,
        BottomSupportWeld = 8,
        TopBeamWeld = 9,
        TopLength = 10,
        TopWidth = 11,
        BottomWidth = 12,
        BottomLength = 13,
        BottomThickness = 14,
        BottomBeamWeld = 15,
        OuterGageMirror = 16,
        TopSupportWeld = 17,
    };
};

/// CutOutPLProp: the dimensions the diaphragm sketch letters a, b, c and d.
struct DiaphragmField {
    enum : int16_t { A = 0, B = 1, C = 2, D = 3 };
};

/// WebPlateProp, the single plate page: the plate, its bolts and welds, and
/// the column web stiffeners (or girder web) beside it.
struct SinglePlateField {
    enum : int16_t {
        StiffenerTopDistance = 0,
        Thickness = 1,
        Width = 2,
        Length = 3,
        Bolts = 4,
        BoltLines = 5,
        BoltRows = 6,
        HorizontalBoltSpacing = 7,
        VerticalBoltSpacing = 8,
        StiffenerClearSpacing = 9,
        SupportWeld = 10,
        BeamWeld = 11,
        BoltToHorizontalEdge = 12,
        BoltToVerticalEdge = 13,
        StiffenerThickness = 14,
    };
};

/// ShearEndPlateProp: the outer gage shows twice, on either side of the
/// inner gage.
struct ShearEndPlateField {
    enum : int16_t {
        InnerGage = 0,
        Width = 1,
        Length = 2,
        Thickness = 3,
        Bolts = 4,
        TopOfBeamToFirstBolt = 5,
        BoltRows = 6,
        OuterGage = 7,
        VerticalBoltSpacing = 8,
        OuterGageMirror = 9,
        BeamWeld = 10,
        BoltToVerticalEdge = 11,
        BoltToHorizontalEdge = 12,
    };
};

/// SeatAngleProp: the seat angle or plate, its bolts and welds, and the
/// stiffener rows (plate, two angles, tee). SeatAngleLabels do not follow
/// these indexes (SeatLabel names them).
struct SeatField {
    enum : int16_t {
        SupportGage = 0,
        StiffenerThickness = 1,
        SeatPlateLength = 2,
        SeatLength = 3,
        Bolts = 4,
        BoltRows = 5,
        BoltsPerRow = 6,
        StiffenerWidth = 7,
        RowSpacing = 8,
        BeamSideWeld = 9,
        SupportWeld = 10,
        SeatPlateWidth = 11,
        SeatPlateThickness = 12,
        StiffenerLength = 13,
        StiffenerAnglesLength = 14,
        StiffenerTeeLength = 15,
    };
};

/// SeatAngleLabels: the captions of the seat page's lists and boxes, and the
/// unit words after the plate dimensions.
struct SeatLabel {
    enum : int16_t {
        Material = 0,
        SeatLength = 1,
        Bolts = 2,
        BoltRows = 3,
        BoltsPerRow = 4,
        SupportGage = 5,
        RowSpacing = 6,
        Electrode = 7,
        SupportWeld = 8,
        BeamSideWeld = 9,
        TopAngle = 10,
        StiffenerThicknessUnit = 11,
        SeatAngle = 12,
        StiffenerWidthUnit = 13,
        SeatPlate = 14,
        SeatPlateLengthUnit = 15,
        SeatPlateWidthUnit = 16,
        SeatPlateThicknessUnit = 17,
        StiffenerLengthUnit = 18,
        StiffenerPlate = 19,
        StiffenerAngles = 20,
        StiffenerAnglesLength = 21,
        StiffenerTee = 22,
        StiffenerTeeLength = 23,
    };
};

/// FlangeAngleProp: the support side is the column side's leg. On either leg
/// the outer gage shows twice, on either side of the middle gage.
struct FlangeAngleField {
    enum : int16_t {
        SupportGage = 0,
        Length = 1,
        BeamBolts = 2,
        SupportBolts = 3,
        BeamBoltToRolledEdge = 4,
        SupportOuterGage = 5,
        BeamOuterGage = 6,
        BeamGage = 7,
        BeamOuterGageMirror = 8,
        SupportOuterGageMirror = 9,
        BeamWeld = 10,
        BeamRowSpacing = 11,
        SupportBoltToRolledEdge = 12,
        SupportWeld = 13,
        BeamBoltToEnd = 14,
        SupportBoltToEnd = 15,
    };
};

/// EndPlateMomentProp: the outer gage shows twice, on either side of the
/// gage.
struct MomentEndPlateField {
    enum : int16_t {
        Gage = 0,
        Width = 1,
        Length = 2,
        Thickness = 3,
        Bolts = 4,
        TensionBolts = 5,
        ShearBolts = 6,
        VerticalBoltSpacing = 7,
        OuterGage = 8,
        FlangeToFirstBolt = 9,
        OuterGageMirror = 10,
        FlangeWeld = 11,
        WebWeldNearFlange = 12,
        WebWeld = 13,
        WebWeldNearFlangeLength = 14,
        BoltToHorizontalEdge = 15,
    };
};

/// TeeProp, the flange tee page: the top tee's (or both tees') lengths and
/// weld, the bottom tee's, and the flange and stem bolt lay-outs.
struct FlangeTeeField {
    enum : int16_t {
        FlangeGage1 = 0,
        TopLengthAtFlange = 1,
        TopLengthAtStemEnd = 2,
        FlangeBolts = 3,
        FlangeGage = 4,
        StemBoltRows = 5,
        StemGage1 = 6,
        StemGage = 7,
        StemEndDistance = 8,
        FlangeBoltToStem = 9,
        FlangeEdge = 10,
        TopStemWeld = 11,
        FlangeRowSpacing = 12,
        StemRowSpacing = 13,
        StemEdge = 14,
        StemBolts = 15,
        BottomStemWeld = 16,
        BottomLengthAtStemEnd = 17,
        BottomLengthAtFlange = 18,
        FlangeEdgeLong = 19,
    };
};

/// MomtoWebProp, the page of a connection to a column web: each quantity of
/// the top plate and of the bottom plate, named as the page's sketch names
/// them (MomtoWebLabel captions quantities, not boxes).
struct ColumnWebField {
    enum : int16_t {
        TopPlateThickness = 0,
        TopA = 1,
        TopStiffenerThickness = 2,
        TopW1 = 3,
        TopGage = 4,
        Bolts = 5,
        TopEb = 6,
        TopBoltSpacing = 7,
        TopEdgeLong = 8,
        TopEdgeTrans = 9,
        TopLength = 10,
        TopB = 11,
        TopExtensionThickness = 12,
        TopW2 = 13,
        TopW3 = 14,
        BottomExtensionThickness = 15,
        BottomB = 16,
        BottomLength = 17,
        BottomEdgeTrans = 18,
        BottomEdgeLong = 19,
        BottomBoltSpacing = 20,
        BottomEb = 21,
        BottomGage = 22,
        BottomStiffenerThickness = 23,
        BottomA = 24,
        BottomPlateThickness = 25,
        BottomW3 = 26,
        BottomW2 = 27,
        BottomW1 = 28,
    };
};

/// MomtoWebLabel: the captions of the quantities (each beside a top and a
/// bottom plate box), the headings and the captions of the lists.
struct ColumnWebLabel {
    enum : int16_t {
        StiffenerThickness = 0,
        PlateThickness = 1,
        ExtensionThickness = 2,
        W1 = 3,
        W2 = 4,
        W3 = 5,
        Eb = 6,
        BoltSpacing = 7,
        EdgeLong = 8,
        EdgeTrans = 9,
        Gage = 10,
        A = 11,
        Length = 12,
        B = 13,
        TopPlateHeading = 14,
        BottomPlateHeading = 15,
        WeldSizeHeading = 16,
        Bolts = 17,
        Material = 18,
        Electrode = 19,
    };
};

/// BeamData, the beam page: copes, bolt distances, the elevations (feet,
/// inches and a fraction; in metric the feet box holds millimetres) and the
/// skew and incline ratios a/b.
struct BeamField {
    enum : int16_t {
        TopCopeLength = 0,
        TopCopeDepth = 1,
        BottomCopeLength = 2,
        BottomCopeDepth = 3,
        TopToFirstWebBolt = 4,
        WebBoltsToEnd = 5,
        Setback = 6,
        TopElevationFeet = 7,
        TopElevationInches = 8,
        TopElevationNumerator = 9,
        TopElevationDenominator = 10,
        FlangeGage = 11,
        FlangeBoltsToEnd = 12,
        GirderElevationDenominator = 13,
        GirderElevationNumerator = 14,
        GirderElevationInches = 15,
        GirderElevationFeet = 16,
        SkewA = 17,
        SkewB = 18,
        InclineA = 19,
        InclineB = 20,
    };
};

/// The connection detail dialog, with the section, grade and electrode lists
/// the table loading fills and the sketches of its pages.
/// ColumnSpliceProps: rows, gages and the plate, filler and weld boxes of
/// the upper ("Upper") and lower ("Lower") column; flange ("Flange") and web
/// ("Web") parts.
struct ColumnSpliceField {
    enum : int16_t {
        RowsUpperFlange = 0,
        RowsLowerFlange = 1,
        RowsUpperWeb = 2,
        RowsLowerWeb = 3,
        GageUpperFlange = 4,
        GageLowerFlange = 5,
        GageUpperWeb = 6,
        GageLowerWeb = 7,
        FlangeLengthLower = 8,
        FlangeWidth = 9,
        FlangeThickness = 10,
        WebLengthLower = 11,
        WebWidth = 12,
        WebThickness = 13,
        ButtLength = 14,
        ButtWidth = 15,
        ButtThickness = 16,
        Spacing = 17,
        EdgeOnColumn = 18,
        EdgeOnPlate = 19,
        WebLengthUpper = 20,
        WeldUpperFlange = 21,
        WeldLowerFlange = 22,
        WeldUpperWeb = 23,
        WeldLowerWeb = 24,
        ButtWeldUpper = 25,
        ButtWeldLower = 26,
        FlangeLengthUpper = 27,
        Bolts = 28,
        HorizEdgeFlange = 29,
        HorizEdgeWeb = 30,
        FillerLengthUpperFlange = 31,
        FillerLengthUpperWeb = 32,
        FillerThickLowerWeb = 33,
        FillerWidthLowerWeb = 34,
        FillerThickLowerFlange = 35,
        FillerThickUpperWeb = 36,
        FillerWidthUpperWeb = 37,
        FillerLengthLowerWeb = 38,
        FillerThickUpperFlange = 39,
        FillerWidthUpperFlange = 40,
        FillerLengthLowerFlange = 41,
        FillerWidthLowerFlange = 42,
    };
};

/// ColumnSpliceLabel: a box with a label of its own has the label of its
/// index (the plate rows' labels are the flange boxes'); the headings and
/// list captions follow.
struct ColumnSpliceLabelId {
    enum : int16_t {
        PlateFlange = 43,
        PlateWeb = 44,
        WeldUpper = 45,
        WeldLower = 46,
        WeldFlange = 47,
        WeldWeb = 48,
        WeldButt = 49,
        FillerUpperFlange = 50,
        FillerUpperWeb = 51,
        FillerLowerFlange = 52,
        FillerLowerWeb = 53,
        FillerThickness = 54,
        FillerWidth = 55,
        FillerLength = 56,
        Electrode = 57,
        Material = 58,
    };
};

struct AttachmentsForm : platform::Form {
    AttachmentsForm();
    /// The design-time layout of the flange plate and moment end plate pages
    /// (moment_page_layouts.cpp); the constructor's.
    void LayOutFlangePlatePage();
    void LayOutEndPlateMomentPage();
    /// The design-time layout of the flange angle, flange tee and column web
    /// pages (angle_tee_web_layouts.cpp); the constructor's.
    void LayOutFlangeAnglePage();
    void LayOutFlangeTeePage();
    void LayOutMomContoWebPage();
    /// The page frames, one per attachment (captions as the pages read).
    platform::Frame ClipAngleFrame{this, "ClipAngleFrame"};
    platform::Frame FlangePlates{this, "FlangePlates"};
    platform::Frame WebPlateFrame{this, "WebPlateFrame"};
    platform::Frame EndPlateShear{this, "EndPlateShear"};
    platform::Frame Seated{this, "Seated"};
    platform::Frame FlangeAngles{this, "FlangeAngles"};
    platform::Frame EndPlateMoment{this, "EndPlateMoment"};
    platform::Frame FlangeTee{this, "FlangeTee"};
    platform::Frame MomContoWeb{this, "MomContoWeb"};
    platform::Frame ColumnSpliceFrame{this, "ColumnSpliceFrame"};
    platform::Frame BeamDataFrame{this, "BeamDataFrame"};
    /// The box arrays of the pages; bolt boxes among them open the bolt selection.
    platform::ControlArray<platform::TextBox> ClipAngleProp{
        &ClipAngleFrame, "ClipAngleProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    platform::ControlArray<platform::TextBox> FlangePlateProp{
        &FlangePlates,
        "FlangePlateProp",
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
    platform::ControlArray<platform::TextBox> WebPlateProp{
        &WebPlateFrame, "WebPlateProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    platform::ControlArray<platform::TextBox> ShearEndPlateProp{
        &EndPlateShear, "ShearEndPlateProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    platform::ControlArray<platform::TextBox> SeatAngleProp{
        &Seated, "SeatAngleProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    platform::ControlArray<platform::TextBox> FlangeAngleProp{
        &FlangeAngles, "FlangeAngleProp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    platform::ControlArray<platform::TextBox> EndPlateMomentProp{
        &EndPlateMoment,
        "EndPlateMomentProp",
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    platform::ControlArray<platform::TextBox> TeeProp{
        &FlangeTee, "TeeProp", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    platform::ControlArray<platform::TextBox> MomtoWebProp{
        &MomContoWeb, "MomtoWebProp", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}};
    platform::ControlArray<platform::TextBox> ColumnSpliceProps{
        &ColumnSpliceFrame,
        "ColumnSpliceProps",
        {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
         22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}};
    /// The beam page: boxes 0..20 with their labels, the skew options.
    platform::ControlArray<platform::TextBox> BeamData{
        &BeamDataFrame, "BeamData", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
    platform::ControlArray<platform::Label> BeamLabels{
        &BeamDataFrame, "BeamLabels", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
    /// "Skew or Inclined Beam": 0 "Beam is Skewed", 1 "Beam is Inclined",
    /// 2 "Beam is Perpendicular to Support".
    platform::Frame SkewOrInclined{&BeamDataFrame, "SkewOrInclined"};
    platform::ControlArray<platform::OptionButton> BeamSkewOrInclined{
        &SkewOrInclined, "BeamSkewOrInclined", {0, 1, 2}};
    /// Flange plate page: bolt frame, "Two" / "Four" transverse bolt lines,
    /// FR or PR.
    platform::Frame BoltedFrame{&FlangePlates, "BoltedFrame"};
    platform::ControlArray<platform::OptionButton> NumbOfTrBoltLines{
        &BoltedFrame, "NumbOfTrBoltLines", {0, 1}};
    platform::Frame FRorPRframe{&FlangePlates, "FRorPRframe"};
    platform::ControlArray<platform::OptionButton> FRorPR{&FRorPRframe, "FRorPR", {0, 1}};
    /// Flange plate page: the labels of FlangePlateProp, the top and bottom
    /// plate frames, "Plate to Support Weld type" (0 "Fillet", 1 "CJP"), the
    /// label of the line options and the diaphragm plate of an HSS column
    /// (CutOutPLProp a, b, c, d with their labels and sketch).
    platform::ControlArray<platform::Label> FlangePlateLabel{
        &FlangePlates,
        "FlangePlateLabel",
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
    platform::ControlArray<platform::Frame> PlateFrames{&FlangePlates, "PlateFrames", {0, 1}};
    platform::Frame FilletOrCJPFrame{&FlangePlates, "FilletOrCJPFrame"};
    platform::ControlArray<platform::OptionButton> FilletOrCJP{
        &FilletOrCJPFrame, "FilletOrCJP", {0, 1}};
    platform::Label BoltLinesLabel{&BoltedFrame, "BoltLinesLabel"};
    platform::Frame DiaphragmFrame{&FlangePlates, "DiaphragmFrame"};
    platform::ControlArray<platform::TextBox> CutOutPLProp{
        &DiaphragmFrame, "CutOutPLProp", {0, 1, 2, 3}};
    platform::ControlArray<platform::Label> CutOutPLLabel{
        &DiaphragmFrame, "CutOutPLLabel", {0, 1, 2, 3}};
    platform::PictureBox DiaphragmSketch{&DiaphragmFrame, "DiaphragmSketch"};
    /// Moment end plate page: the labels of EndPlateMomentProp (16 "Near
    /// Tension Flange:", 17 "Rest of the Web:"), the "Flange Weld" frame with
    /// EndPlateFlangeWeld (0 "Fillet", 1 "Full Penetration") and "Web Weld".
    platform::ControlArray<platform::Label> EndPlateMomentLabel{
        &EndPlateMoment,
        "EndPlateMomentLabel",
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
    platform::Frame EndPlateFlangeWeldFrame{&EndPlateMoment, "EndPlateFlangeWeldFrame"};
    platform::ControlArray<platform::OptionButton> EndPlateFlangeWeld{
        &EndPlateFlangeWeldFrame, "EndPlateFlangeWeld", {0, 1}};
    platform::Frame EndPlateWebWeldFrame{&EndPlateMoment, "EndPlateWebWeldFrame"};
    /// The "Material:" and "Welding Electrode:" captions of the two pages.
    platform::ControlArray<platform::Label> FlangePlateListLabel{
        &FlangePlates, "FlangePlateListLabel", {0, 1}};
    platform::ControlArray<platform::Label> EndPlateListLabel{
        &EndPlateMoment, "EndPlateListLabel", {0, 1}};
    /// Seat kinds: 0 "Bolted", 1 "Welded", 2 "Bolted-Stiffened (Seat Plate)",
    /// 3 "Welded-Stiffened", 4 "Bolted-Stiffened (Seat Angle)".
    platform::ControlArray<platform::OptionButton> SeatOptions{
        &Seated, "SeatOptions", {0, 1, 2, 3, 4}};
    /// The shear pages' labels (index = the box beside it), option frames,
    /// options and buttons, laid out by LayOutShearPages.
    void LayOutShearPages();
    platform::ControlArray<platform::Label> ClipAngleLabels{
        &ClipAngleFrame, "ClipAngleLabels", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                             10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    platform::Frame AngleCountFrame{&ClipAngleFrame, "AngleCountFrame"};
    platform::ControlArray<platform::OptionButton> L{&AngleCountFrame, "L", {0, 1}};
    platform::Frame OslFrame{&ClipAngleFrame, "OslFrame"};
    platform::ControlArray<platform::OptionButton> ShortLong{&OslFrame, "ShortLong", {0, 1}};
    platform::Frame AnglePositionFrame{&ClipAngleFrame, "AnglePositionFrame"};
    platform::Frame BoltStagger{&ClipAngleFrame, "BoltStagger"};
    platform::ControlArray<platform::OptionButton> StaggeredBolts{
        &BoltStagger, "StaggeredBolts", {0, 1, 2, 3}};
    platform::Label StaggerLabel{&BoltStagger, "StaggerLabel"};
    platform::CommandButton staggerhelp{&BoltStagger, "staggerhelp"};
    platform::ControlArray<platform::Label> WebPlateLabels{
        &WebPlateFrame,
        "WebPlateLabels",
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
    platform::Frame NumberWebPlFrame{&WebPlateFrame, "NumberWebPlFrame"};
    platform::ControlArray<platform::OptionButton> NumberWebPl{
        &NumberWebPlFrame, "NumberWebPl", {0, 1}};
    platform::Frame StiffenerOptionFrame{&WebPlateFrame, "StiffenerOptionFrame"};
    platform::ControlArray<platform::OptionButton> WithOrWithoutColumnWebStiffener{
        &StiffenerOptionFrame, "WithOrWithoutColumnWebStiffener", {0, 1}};
    platform::Frame EccentricityFrame{&WebPlateFrame, "EccentricityFrame"};
    platform::ControlArray<platform::OptionButton> EccentricityOption{
        &EccentricityFrame, "EccentricityOption", {0, 1}};
    platform::CommandButton Eccentricity{&EccentricityFrame, "Eccentricity"};
    platform::CheckBox BeamLateralSupport{&WebPlateFrame, "BeamLateralSupport"};
    platform::ControlArray<platform::Label> ShearEndPlateLabels{
        &EndPlateShear,
        "ShearEndPlateLabels",
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    platform::Frame ShPlVertLinesFrame{&EndPlateShear, "ShPlVertLinesFrame"};
    platform::ControlArray<platform::OptionButton> ShPlVertLines{
        &ShPlVertLinesFrame, "ShPlVertLines", {0, 1}};
    platform::Frame EndPlatePositionFrame{&EndPlateShear, "EndPlatePositionFrame"};
    /// Position options: 0-3 of the clip angles, 4-7 of the shear end plate.
    SplitOptionArray AnglePosition{
        this,
        "AnglePosition",
        {{&AnglePositionFrame, {0, 1, 2, 3}}, {&EndPlatePositionFrame, {4, 5, 6, 7}}}};
    platform::ControlArray<platform::Label> SeatAngleLabels{
        &Seated, "SeatAngleLabels", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}};
    /// 1 "Short Leg On", 2 "Stiffener".
    platform::ControlArray<platform::Frame> OslOpFrm{&Seated, "OslOpFrm", {1, 2}};
    platform::Frame StiffenerFrame{&Seated, "StiffenerFrame"};
    /// 2 "Support Side", 3 "Beam Side"; 4 "Tee", 5 "2 L's", 6 "Plate".
    SplitOptionArray oslOptions{
        this, "oslOptions", {{&OslOpFrm(1), {2, 3}}, {&OslOpFrm(2), {4, 5, 6}}}};
    /// Flange tee page: 1 "Beam Side Bolt Lay-Out"; 0 "Top Tee" / "Top and
    /// Bottom Tee's", 1 "Bottom Tee".
    platform::ControlArray<platform::Frame> TeeColSide{&FlangeTee, "TeeColSide", {0, 1}};
    platform::ControlArray<platform::Frame> TopandBottom{&FlangeTee, "TopandBottom", {0, 1}};
    /// Flange angle page: 0 "Column Side Bolts", 1 "Beam Side Bolts".
    platform::ControlArray<platform::Frame> Frames{&FlangeAngles, "Frames", {0, 1}};
    /// Flange angle page: the labels of FlangeAngleProp; the bolt count
    /// frames 0 "No. of Rows of Bolts" and 1 "No. of Bolts on One Row" (beam
    /// side) and 2 "Number of Bolts" (column side), each its own group of
    /// MClipBeamSide: 0 "One" and 1 "Two" rows, 2 "Four" and 3 "Two" bolts on
    /// one row, 4 "Four" and 5 "Two" column-side bolts; the captions of the
    /// size, material and electrode lists.
    platform::ControlArray<platform::Label> FlangeAngleLabel{
        &FlangeAngles, "FlangeAngleLabel", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    platform::ControlArray<platform::Frame> AngleBoltFrames{
        &FlangeAngles, "AngleBoltFrames", {0, 1, 2}};
    platform::FramedOptionArray MClipBeamSide{this, "MClipBeamSide"};
    platform::ControlArray<platform::Label> FlangeAngleListLabel{
        &FlangeAngles, "FlangeAngleListLabel", {0, 1, 2}};
    /// Flange tee page: the labels of TeeProp; TeeBoltOptions 0 "4", 1 "8",
    /// 2 "16" flange bolts (in TeeColSide 0) and 3 "2", 4 "4" stem bolt lines
    /// (in TeeColSide 1), with their captions 0 "Number of Bolts:" and 1 "No.
    /// of Longitudinal Bolt Lines:"; the captions of the tee, material and
    /// electrode lists.
    platform::ControlArray<platform::Label> TeeLabel{
        &FlangeTee, "TeeLabel", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    platform::FramedOptionArray TeeBoltOptions{this, "TeeBoltOptions"};
    platform::ControlArray<platform::Label> TeeOptionLabel{&FlangeTee, "TeeOptionLabel", {0, 1}};
    platform::ControlArray<platform::Label> TeeListLabel{&FlangeTee, "TeeListLabel", {0, 1, 2, 3}};
    /// Single plate page: "Extended Configuration".
    platform::CheckBox ShearTabExtended{&WebPlateFrame, "ShearTabExtended"};
    /// Connection to a column web: the two configuration pictures and options.
    platform::ControlArray<platform::PictureBox> MomentToWeb{&MomContoWeb, "MomentToWeb", {0, 1}};
    platform::ControlArray<platform::OptionButton> MomContoWebOptions{
        &MomContoWeb, "MomContoWebOptions", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    /// Column web page: the labels of MomtoWebProp by quantity (0 stiffener,
    /// 1 flange plate and 2 extension plate thickness, 3 w1, 4 w2, 5 w3, 6 eb,
    /// 7 s, 8 el, 9 et, 10 g, 11 a, 12 L, 13 b), the headings 14 "Top Plate",
    /// 15 "Bottom Plate", 16 "Fillet Weld Size (1/16 in.)" and 17 "Bolts",
    /// and the captions of its material and electrode lists (18, 19); the
    /// frame "Weld Type" with the frames 0 "w1" and 1 "w2" of CJPorFillet
    /// (0 "CJP", 1 "Fillet" in w1; 2 "Fillet", 3 "CJP" in w2) and "Keep My
    /// Selection"; the "Read me" label.
    platform::ControlArray<platform::Label> MomtoWebLabel{
        &MomContoWeb, "MomtoWebLabel", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                        10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    platform::Frame WeldTypeFrame{&MomContoWeb, "WeldTypeFrame"};
    platform::ControlArray<platform::Frame> CJPorFilletFrame{
        &WeldTypeFrame, "CJPorFilletFrame", {0, 1}};
    platform::FramedOptionArray CJPorFillet{this, "CJPorFillet"};
    platform::CheckBox UserSelectionOfWeldType{&WeldTypeFrame, "UserSelectionOfWeldType"};
    platform::Label Label1{&MomContoWeb, "Label1"};
    /// Column splice page (ColumnSpliceProps by ColumnSpliceField): the
    /// frames the boxes sit on (the boxes lie on the page itself, in front of
    /// the frames), their labels by ColumnSpliceLabelId, the weld type
    /// options (FlangeWeldOption and WebWeldOption 1 "CJP", 2 "PJP"; the butt
    /// plate weld options 0 "Fillet", 1 "CJP", 2 "PJP") and the number of
    /// channels (NumCh 0 "1", 1 "2") beside ChannelList.
    void LayOutColumnSpliceFrame();
    /// The page's lists lie on the form, not on the page: this puts them
    /// over the page where it now stands (after a scroll or a move).
    void PlaceColumnSpliceLists();
    platform::Frame SpliceBoltRowsFrame{&ColumnSpliceFrame, "SpliceBoltRowsFrame"};
    platform::Frame SpliceGageFrame{&ColumnSpliceFrame, "SpliceGageFrame"};
    platform::Frame SpliceSpacingFrame{&ColumnSpliceFrame, "SpliceSpacingFrame"};
    platform::Frame SplicePlateFrame{&ColumnSpliceFrame, "SplicePlateFrame"};
    platform::Frame SpliceWeldFrame{&ColumnSpliceFrame, "SpliceWeldFrame"};
    platform::Frame SpliceFillerFrame{&ColumnSpliceFrame, "SpliceFillerFrame"};
    platform::Frame ButtPlateFrame{&ColumnSpliceFrame, "ButtPlateFrame"};
    platform::ControlArray<platform::Label> ColumnSpliceLabel{
        &ColumnSpliceFrame,
        "ColumnSpliceLabel",
        {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 15, 16, 17, 18, 19, 27, 28,
         29, 30, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58}};
    platform::Frame FlangeWeldFrame{&ColumnSpliceFrame, "FlangeWeldFrame"};
    platform::ControlArray<platform::OptionButton> FlangeWeldOption{
        &FlangeWeldFrame, "FlangeWeldOption", {1, 2}};
    platform::Frame WebWeldFrame{&ColumnSpliceFrame, "WebWeldFrame"};
    platform::ControlArray<platform::OptionButton> WebWeldOption{
        &WebWeldFrame, "WebWeldOption", {1, 2}};
    platform::Frame UpColButtWeldFrame{&ColumnSpliceFrame, "UpColButtWeldFrame"};
    platform::ControlArray<platform::OptionButton> UpColButtWeldOption{
        &UpColButtWeldFrame, "UpColButtWeldOption", {0, 1, 2}};
    platform::Frame LowColButtWeldFrame{&ColumnSpliceFrame, "LowColButtWeldFrame"};
    platform::ControlArray<platform::OptionButton> LowColButtWeldOption{
        &LowColButtWeldFrame, "LowColButtWeldOption", {0, 1, 2}};
    platform::Frame ChannelFrame{&ColumnSpliceFrame, "ChannelFrame"};
    platform::ControlArray<platform::OptionButton> NumCh{&ChannelFrame, "NumCh", {0, 1}};
    /// The column splice page's strip behind OK and Cancel, and its scroll bars.
    platform::Frame Frame3{this, "Frame3"};
    platform::VScrollBar VScroll1{this, "VScroll1"};
    platform::HScrollBar HScroll1{this, "HScroll1"};
    platform::CommandButton AttachmentsOK{this, "AttachmentsOK"};
    platform::CommandButton AtachmentsCancel{this, "AtachmentsCancel"};
    /// Tee lists: item i is Tees entry i + 1.
    platform::ControlArray<platform::ComboBox> TeeList{this, "TeeList", {0, 1, 2}};
    /// "None" and every channel: item k is Channel entry k.
    platform::ComboBox ChannelList{this, "ChannelList"};
    /// Angle lists of 16-character padded names: item i is Angles entry i + 1.
    platform::ComboBox ClipAngleList{this, "ClipAngleList"};
    platform::ControlArray<platform::ComboBox> SeatAngle{this, "SeatAngle", {0, 1, 2}};
    platform::ComboBox FlangeAngleList{this, "FlangeAngleList"};
    /// Attachment grade lists: the member grades without "Add Material".
    platform::ControlArray<platform::ComboBox> AttachmentMaterial{
        this, "AttachmentMaterial", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    platform::ControlArray<platform::ComboBox> ElectrodeList{
        this, "ElectrodeList", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    /// Sketches of the seat, the tee bolt layouts and the beam end.
    platform::PictureBox SeatIcon{this, "SeatIcon"};
    platform::ControlArray<platform::PictureBox> TeeBoltLayout{this, "TeeBoltLayout", {0, 1}};
    platform::PictureBox BeamSketch{this, "BeamSketch"};
};

/// The program's one connection detail dialog; the first touch loads it.
AttachmentsForm& Attachments();
