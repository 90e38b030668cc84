// The rows of the brace connection file, listed once: the writer, the reader,
// the legacy reader and the in-memory snapshot all walk this list, so none of
// them can disagree on the order or the width of an item, nor on where an
// earlier version's file may end. Private to brace/model.
#pragma once

#include "brace/kernel/globals.h"
#include "brace/kernel/welds.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "kernel/globals.h"
#include "records/dxf_setup.h"

#include <array>
#include <cstdint>
#include <string>

namespace brace::connection_rows {

/// Points of the walk where a reader brings derived state in line.
enum class Event {
    MemberRecords, ///< row 2: a member's component flags follow the component Fy
    BraceBolts,    ///< row 44: a brace's bolt designation follows its bolt record
    BraceSupport,  ///< row 44: a brace without a section has no column-only gusset
    BackColor,     ///< row 47: the drawing area takes DrawBackColor
    WeldPen,       ///< row 68: WeldColor follows WeldPen
    CalloutPen,    ///< row 68: CalloutColor follows CalloutPen (0 takes WeldPen)
    LegacyPens,    ///< the legacy pen group: both colours follow the pens as stored
    UnitConstants, ///< row 79 was read
    LastRows,      ///< rows 80 to 84 were read: the file holds every row
};

// --- Items that recur in several rows

template <class V> void Point(V& v, AnnotationPoint& p) {
    v(p.X), v(p.Y), v(p.PlacedX), v(p.PlacedY), v(p.DragX), v(p.DragY);
}

template <class V> void Dimension(V& v, DimensionEntry& d) {
    v(d.Drag), v(d.Offset), v(d.X1), v(d.Y1), v(d.X2), v(d.Y2), v(d.FromPoint), v(d.ToPoint);
    v(d.Distance);
}

template <class V> void GeomPoints(V& v, int first, int last) {
    for (int i = first; i <= last; ++i)
        v(GeomPointX[i]), v(GeomPointY[i]);
}

/// The bolt groups with their bolts' positions and the bolts in the first
/// `values` transverse rows of each (row 1 also gives the group's lines).
template <class V> void BoltGroups(V& v, int values) {
    for (int k = 1; k <= 30; ++k) {
        v.Bolt(ConnectionBolts[k]);
        v.BoltPositions(k); // bolts 1 to 60: BoltX[j][k], then BoltY[j][k]
        for (int j = 1; j <= values; ++j)
            v.CountUnlessZero(RowBoltCount[j][k]);
    }
}

/// The moments the work point at a gusset corner adds to the beam and the
/// column, which the gusset edge forces keep for their report (also called
/// E1 and E2); empty until a design computed them.
template <class V> void GussetMoments(V& v, int i) {
    v.TaggedUnlessZero(AdditionalBeamMoment[i]), v.TaggedUnlessZero(AdditionalColumnMoment[i]);
}

template <class V> void MemberRecords(V& v, int i) {
    v(SupportPlyHoles[i]), v(BraceSideHoles[i]), v(member[i]), v(MemberSection[i]);
    v(GussetData[i]), v(WebPlateData[i]);
}

/// Row 8 and its copy, row 27: the Fy and Fu kept by the detail editor.
template <class V> void DetailMaterials(V& v) {
    v.Tagged(ClipMaterialFy), v.Tagged(ClipMaterialFu), v.Tagged(ClawMaterialFy);
    v.Tagged(ClawMaterialFu), v.Tagged(GussetMaterialFy), v.Tagged(GussetMaterialFu);
    v.Tagged(WebPlateMaterialFy), v.Tagged(WebPlateMaterialFu);
}

/// The file's copies of the material list are read and dropped: the list of
/// the running program stays.
template <class V> void MaterialCopies(V& v, int first, int last) {
    for (int i = first; i <= last; ++i)
        v.Dropped(MaterialFy[i]), v.Dropped(MaterialFu[i]);
}

/// Row 12 and its copy in row 30.
template <class V> void PrintSettings(V& v) {
    v(MarginTop), v(MarginBottom), v(MarginLeft), v(MarginRight);
    v(PageLength), v(PageWidth);
    v(MemberPen), v(AttachmentPen), v(BoltPen), v(DimensionPen);
}

template <class V> void WeldSymbolPointsThenValue(V& v, WeldSymbolEntry& e) {
    for (int j = 1; j <= 4; ++j) {
        Point(v, e.Point[j]);
        // The entry's value follows each of its points.
        v(e.Value);
    }
}

// --- Rows

template <class V> void Row2(V& v) {
    for (int i = 0; i < MemberCount; ++i) {
        MemberRecords(v, i);
        v(ClipAngles[i]), v(ClawAngleData[i]), v(ClipWeldSize[i]);
        v(DesignEditFlag[i]);
        for (int copy = 0; copy < 3; ++copy)
            v(ConnectorHorizontalForce[i]), v(ConnectorVerticalForce[i]);
        GussetMoments(v, i);
        v.After(Event::MemberRecords, i);
    }
}

template <class V> void Rows3To13(V& v) {
    GeomPoints(v, 1, 300);
    for (int i = 1; i <= 10; ++i) {
        v(WeldSymbolTable[i].Value);
        for (int j = 1; j <= 4; ++j)
            Point(v, WeldSymbolTable[i].Point[j]);
    }
    BoltGroups(v, 10);
    v(ElectrodeName), v.Electrode(ElectrodeStrength);
    v.Tagged(BeamEndSetback[1]), v.Tagged(BeamEndSetback[2]);
    MaterialCopies(v, 1, 12);
    DetailMaterials(v);
    for (int i = 1; i <= 25; ++i)
        for (int j = 1; j <= 3; ++j)
            Point(v, CalloutTable[i].Point[j]);
    for (int i = 1; i <= 60; ++i)
        v(DimensionTable[i].Drag), v(DimensionTable[i].Offset);
    v(PrintHeaderText);
    PrintSettings(v);
    v.Tagged(ShowCallouts), v.Tagged(ShowDimensions), v.Tagged(ShowUpperRight);
    v.Tagged(ShowUpperLeft), v.Tagged(ShowLowerLeft), v.Tagged(ShowLowerRight);
    v(CapacityAllowance);
}

template <class V> void Row13View(V& v) {
    v.Tagged(ViewLeft), v.Tagged(ViewRight), v.Tagged(ViewTop), v.Tagged(ViewBottom);
}

template <class V> void Row14(V& v) {
    for (int i = 3; i <= 6; ++i)
        v(FlangeGage[i]);
}

template <class V> void Row15(V& v) {
    for (int i = 0; i < MemberCount; ++i) {
        MemberRecords(v, i);
        v(FileCarried.Member15[i]);
        v(ClipAngles[i]), v(ClawAngleData[i]), v(ClipWeldSize[i]);
        for (platform::Variant& carried : FileCarried.Member15b[i])
            v(carried);
        v(DesignEditMode), v(DesignEditFlag[i]);
        v(ConnectorHorizontalForce[i]), v(ConnectorVerticalForce[i]);
        for (platform::Variant& saved : LoadAdjustmentSaved[i])
            v(saved);
        v.Tagged(MaxBoltRows[i]);
        GussetMoments(v, i);
        v(FlangeGage[i]);
        v(ClawAnglesOn[i]), v(WebPlatesOn[i]);
        v(BraceWelds[i]), v(WeldedToBasePlate[i]);
    }
}

template <class V> void Rows16To40(V& v) {
    v(LastPickedSection);
    for (float& f : SketchMemberLine)
        v(f);
    v(CurrentMember), v(DefaultJointPending);
    GeomPoints(v, 1, 400);
    for (int i = 0; i <= 20; ++i)
        WeldSymbolPointsThenValue(v, WeldSymbolTable[i]);
    for (platform::Variant& carried : FileCarried.View19)
        v(carried);
    v.Tagged(ViewLeft), v.Tagged(ViewTop), v.Tagged(ViewRight), v.Tagged(ViewBottom);
    v(SavedViewLeft), v(SavedViewRight), v(SavedViewTop), v(SavedViewBottom);
    v(FileCarried.View19Last);
    BoltGroups(v, 20);
    v.Bolt(CurrentBolt);
    v(ElectrodeName), v.Electrode(ElectrodeStrength);
    v.Bolt(ClipBoltDefault), v.Bolt(ClawBoltDefault), v.Bolt(WebPlateBoltDefault);
    v.Tagged(BeamEndSetback[1]), v.Tagged(BeamEndSetback[2]);
    v(FileCarried.Row25), v(MaterialListTarget), v.Tagged(RedesignFlag), v(CurrentPenColor);
    MaterialCopies(v, 0, 16);
    DetailMaterials(v);
    for (int i = 0; i <= 25; ++i)
        for (int j = 1; j <= 3; ++j)
            Point(v, CalloutTable[i].Point[j]);
    for (int i = 1; i <= 100; ++i)
        Dimension(v, DimensionTable[i]);
    v(ReportPageWidth), v(PrintHeaderText);
    PrintSettings(v);
    v(MemberColor), v(AttachmentColor), v(BoltColor), v(DimensionColor);
    v(MinSpacingOption), v.Tagged(ShowCallouts), v.Tagged(ShowDimensions), v.Tagged(ShowWelds);
    v.Tagged(ShowUpperRight), v.Tagged(ShowUpperLeft), v.Tagged(ShowLowerLeft);
    v.Tagged(ShowLowerRight);
    v(ClipLengthMemberName), v.TaggedUnlessZero(GussetEdgeMoments);
    v(BlankMemberRecord), v(BlankSectionRecord), v(BlankBoltRecord), v(BlankGussetRecord);
    v(BlankWebPlateRecord), v(BlankAngleEntry), v(BlankClipAngleRecord), v(BlankClawAngleRecord);
    v(BlankBraceHoles), v(BlankConnectionHoles);
    // Row 36: the list position and family of each member, then the brace
    // end's corner E1 and the length of the stub the detail view draws.
    for (int i = 0; i <= 8; ++i) {
        if (i < MemberCount)
            v(SectionListIndex[i]), v(SectionType[i]);
        else
            v(FileCarried.SectionIndex78[i - 7]), v(FileCarried.SectionType78[i - 7]);
        v(BraceEndCornerX[i]), v(BraceEndCornerY[i]);
        v(i < MemberCount ? BraceStubLength[i] : FileCarried.StubLength78[i - 7]);
    }
    for (int i = 1; i <= 100; ++i)
        v(BraceEndTableX[i]), v(BraceEndTableY[i]);
    for (int16_t& n : MemberPanelState)
        v(n);
    v(DxfSetup);
    v(DimensionTextDirection[0]), v(DimensionTextDirection[1]);
}

/// Row 41, the drawing area's font: the writer takes it from the drawing
/// area first, a reader gives it to the drawing area.
template <class V> void Row41(V& v) {
    v.FontBefore();
    v(DrawingFontName), v(DrawingFontSize);
    for (int16_t& style : DrawingFontStyle)
        v(style);
    v(DrawingForeColor);
    v.FontAfter();
}

template <class V> void Rows42To46(V& v) {
    GeomPoints(v, 401, 550);
    for (int i = 101; i <= 110; ++i)
        Dimension(v, DimensionTable[i]);
    // Row 44: the brace's welds and its typed overlap on the gusset, its bolts
    // with their lines and the bolt count the user gave, and the weld of a
    // gusset welded directly to the column (of a beam's web to the column
    // for the two beams).
    for (int i = 1; i <= 6; ++i) {
        v(BraceWelds[i]), v(WeldedToBasePlate[i]), v(BraceOverlap[i]);
        v(BraceOslOnBeamSide[i]), v(BraceEndConnection[i]), v(BraceBoltText[i]);
        v.Bolt(BraceBolts[i]);
        v.After(Event::BraceBolts, i);
        v(BraceBoltLines[i]), v(BraceBoltsSpecified[i]), v(WeldedToColumn[i]);
        v(i <= 2 ? BeamWebWeldSize[i] : GussetColumnWeld[i]);
        v(TwoBracesOnColumnSide[i]), v(GussetColumnOnly[i]);
        v.After(Event::BraceSupport, i);
        v(BraceDesignFlag44[i]);
    }
    for (int i = 1; i <= 2; ++i)
        v(BeamCopeLength[i]), v(BeamCopeDepth[i]);
    v(DrawingForeColor), v.Bolt(BraceBoltDefault);
    v(ConnectorLoopFlag), v(BraceForceBothWays), v(FileCarried.Row46);
}

/// Row 49's thirteen flags of the detail editor, by member: the clip angle
/// size and weld, the gusset thickness and its welds to the beam and the
/// column (for the beams: the weld of the web directly to the column; the
/// fifth is the clip angle bolt rows), the claw angle size and
/// bolts, the web splice plate thickness, a flag carried as read (the tenth),
/// the splice plate bolts and bolt lines, and the brace weld size. The other
/// typed-value flags have rows of their own: the brace setback (51), the
/// brace overlap (64), the single plate (58), the tee (66), the end plate
/// (70), the splice plate width (74), the HSS splice plate length on the
/// brace (76) and the brace bolt lines (78).
template <class V> void DetailEditorFlags(V& v, int i) {
    v(ClipAngleSizeSpecified[i]), v(ClipWeldSpecified[i]), v(GussetThicknessSpecified[i]);
    v(GussetBeamWeldSpecified[i]), v(ClipRowsSpecified[i]);
    v(i <= 2 ? BeamWebWeldSizeSpecified[i] : GussetColumnWeldSpecified[i]);
    v(ClawAngleSizeSpecified[i]), v(ClawBoltsSpecified[i]), v(SplicePlateThicknessSpecified[i]);
    v(FileCarried.Row49[i]), v(SplicePlateRowsSpecified[i]), v(SplicePlateLinesSpecified[i]);
    v(BraceWeldSizeSpecified[i]);
}

template <class V> void Rows47To50(V& v) {
    v(DrawBackColor);
    v.After(Event::BackColor, 0);
    for (int i = 1; i <= 2; ++i)
        v(BeamCopeLength[i]), v(BeamCopeDepth[i]);
    for (int i = 1; i <= 6; ++i) {
        v(ConnectionColumnGage[i]), v(FlangeGage[i]);
        DetailEditorFlags(v, i);
        v(ClipAngleOsl[i]), v(ClawAngleOsl[i]);
    }
    v(LShapedWeldGroup), v(DrawingFlag50), v(ConnectorChoice), v(StiffenedGussetPreference);
    v(StartupFlag50);
}

template <class V> void Row51(V& v) {
    for (int i = 1; i <= 6; ++i) {
        // The distance from the beam's top to the first clip angle bolt sits
        // with the gusset values the gusset outline reads.
        v(ManualGussetSize[i]), v(ClipBoltTopDistance[i]), v(BraceSetbackSpecified[i]);
        v(BraceSetback[i]), v(FillerAdditionalBolts[i]);
    }
}

template <class V> void Rows54To55(V& v) {
    v(JointConfiguration), v(BasePlate);
    for (int i = 1; i <= 6; ++i)
        v(SharedBeamGusset[i]);
}

template <class V> void Rows56To59(V& v) {
    v(LastChannelCount), v.Bolt(SinglePlateBoltDefault);
    for (int k = 1; k <= 100; ++k)
        v(CarriedTable57[0]), v(CarriedTable57[1]);
    for (int i = 1; i <= 6; ++i) {
        // The single plate's flags: rows (which give its length), vertical
        // bolt lines, thickness, weld.
        v(SinglePlates[i]), v.Bolt(SinglePlateBolts[i]);
        v(SinglePlateRowsSpecified[i]), v(SinglePlateLinesSpecified[i]);
        v(SinglePlateThicknessSpecified[i]), v(SinglePlateWeldSpecified[i]);
        v(ColumnConnectionType[i]);
    }
    GeomPoints(v, 551, 700);
}

template <class V> void Row60(V& v) {
    v(CheckGussetBetweenBraces), v(TransferForceInput), v(FileCarried.Row60);
}

template <class V> void Row61(V& v) {
    for (int j = 1; j <= 4; ++j)
        Point(v, WeldSymbolTable[0].Point[j]);
}

template <class V> void Row62(V& v) {
    for (int i = 1; i <= 20; ++i)
        v(WeldSymbolTable[i].Flag);
}

template <class V> void Row63First(V& v) {
    v(TransferForceRightTension), v(TransferForceLeftTension);
}

/// The third item of row 63 with row 64.
template <class V> void Rows63To64(V& v) {
    // The one base plate flag of the joint (also called BasePlateSpecified).
    v(BasePlateLengthSpecified);
    for (int i = 1; i <= 6; ++i)
        v(BraceOverlapSpecified[i]);
}

template <class V> void Rows66To67(V& v) {
    for (int i = 1; i <= 6; ++i) {
        // The tee's flags: flange width, flange thickness, stem thickness, bolt
        // rows, vertical bolt lines, stem-to-flange weld, flange-to-column weld.
        v(FabricatedTees[i]), v.Bolt(TeeBolts[i]), v.Bolt(TeeBoltDefault);
        v(TeeFlangeWidthSpecified[i]), v(TeeFlangeThicknessSpecified[i]);
        v(TeeStemThicknessSpecified[i]), v(TeeRowsSpecified[i]), v(TeeLinesSpecified[i]);
        v(TeeStemWeldSpecified[i]), v(TeeFlangeWeldSpecified[i]);
    }
    for (int i = 21; i <= 30; ++i) {
        WeldSymbolPointsThenValue(v, WeldSymbolTable[i]);
        v(WeldSymbolTable[i].Flag);
    }
}

template <class V> void Row69(V& v) {
    for (int i = 1; i <= 6; ++i)
        v(SinglePlateBoltsCentered[i]);
}

template <class V> void Row70(V& v) {
    for (int i = 1; i <= 6; ++i) {
        // The end plate's flags (thickness, connection plate thickness, bolt
        // rows, weld), the plate at an HSS column face and the bolt lines'
        // distance from its sides, with the flag that this gage was given.
        v(EndPlates[i]), v.Bolt(EndPlateBolts[i]), v.Bolt(EndPlateBoltDefault);
        v(EndPlateThicknessSpecified[i]), v(ConnectionPlateThicknessSpecified[i]);
        v(EndPlateRowsSpecified[i]), v(EndPlateWeldSpecified[i]);
        v(ConnectionPlateThickness[i]), v(HSSBoltClearance[i]), v(EndPlateGageSpecified[i]);
    }
}

template <class V> void Row71(V& v) {
    Dimension(v, DimensionTable[111]);
}

template <class V> void Rows74To75(V& v) {
    for (int i = 1; i <= 6; ++i) {
        // The clip angle legs on the beam web or gusset: bolted or welded, the
        // gage of their bolts, the bolts' designation and record; between
        // them the web splice plate width flag.
        v(ClipAnglesBoltedToGusset[i]), v(ClipGussetGage[i]), v(HSSSplicePlateOn[i]);
        v(SplicePlateWidthSpecified[i]), v(ClipGussetBolts[i]), v.Bolt(ConnectionBolts[30 + i]);
    }
    v.Bolt(GussetClipBoltDefault);
}

template <class V> void Row76(V& v) {
    // The HSS splice plate's length on the brace (its weld length) flag.
    for (int i = 1; i <= 6; ++i)
        v(BraceWeldLengthSpecified[i]);
}

template <class V> void Row78(V& v) {
    for (int i = 3; i <= 6; ++i)
        v(BraceBoltLinesSpecified[i]);
}

/// Row 79: the specification and unit constants, the start-up lists, the
/// user metric data files and the method and units.
template <class V> void UnitConstants(V& v) {
    v(UnitConstantFlags[0]), v(UnitConstantFlags[1]), v(UnitConstantFlags[2]);
    v(BoltGradeIndex);
    v(ColumnAreaLimit), v(FiveAndHalfInchN), v(FiveInchN), v(StdEdgeDistance), v(LengthFactor);
    v(QuarterInch), v(FourInchN);
    for (float& strength : ElectrodeStrengths)
        v(strength);
    v(PhiU), v(Phi95And85[1]), v(Phi95And85[0]), v(PhiY), v(PhiV), v(TwoAndHalfInchN);
    v(TwoInchN), v(MomentUnitFactor), v(ForceFactor), v(BoltFnt[1]), v(BoltFntShear[0]);
    v(BoltFntShear[1]), v(BoltFnvA325N), v(BoltFnvA325X), v(BoltFnvA490X), v(BoltFnt[0]);
    v(FactorOne), v(StressFactor);
    for (int i = 0; i <= 20; ++i)
        v.Entry(BoltGradeFu, i);
    v(ThreeAndHalfInchN), v(StdSpacing), v.AsSingle(WeldSizeDivisor), v(EccentricWeldFactor);
    v(HalfInch), v(SevenAndHalfInchN), v(ElasticModulus);
    v(ColumnAreaLimitText), v(AreaUnit), v(FileCarried.Row79Text), v(FiveAndHalfInch);
    v(FiveInch), v(StdEdgeDistanceText), v(BirInch), v(ceyrekinch), v(DefaultPlateMaterial);
    v(BraceProgramTitle), v(StrengthAdjective), v(StrengthWord), v(LengthUnit), v(FourInch);
    v(PhiUText), v(Phi85Text), v(PhiYText), v(Phi95Text), v(PhiVText), v(ForcePerLengthUnit);
    v(ForceUnit), v(ForceUnitK), v(TwoAndHalfInch), v(TwoInch), v(SectionUnitFactorText);
    v(MomentUnitFactorText), v(BoltFntA490Text), v(BoltFntShearA325Text);
    v(BoltFntShearA490Text), v(BoltFnvA325NText), v(BoltFnvA325XText), v(BoltFnvA490XText);
    v(BoltFntA325Text), v(MetricSuffix);
    for (int p = 0; p < 6; ++p)
        v(UserMetricFilePaths[p]);
    v(::Units), v(UserMetricFilePaths[6]), v(UserMetricFilePaths[7]);
    v(MomentPerLengthUnit), v(MomentUnitLarge), v(MomentUnit), v(InertiaUnit);
    v(SectionModulusUnit), v(::Spec), v(StressUnit);
    for (int i = 0; i <= 20; ++i)
        v.Entry(BoltGradeNames, i);
    v(ThreeAndHalfInch), v(StdSpacingText);
    for (std::string& name : ElectrodeNames)
        v(name);
    v(WeldSizeUnitText), v(YarimInch), v(SevenAndHalfInch), v(ModulusLetter);
    v.After(Event::UnitConstants, 0);
}

template <class V> void Rows80To84(V& v) {
    for (int i = 0; i < MemberCount; ++i)
        v(MemberForces[i]), v(InterfaceForces[i][0]), v(InterfaceForces[i][1]);
    v(SCBFSelected), v(OCBFSelected), v(EBFSelected), v(RGreaterThan3);
    v(FileCarried.Row82);
    v(TransferForceRightTension), v(TransferForceRightCompression);
    v(TransferForceLeftTension), v(TransferForceLeftCompression);
    for (int i = 0; i < MemberCount; ++i) {
        // Then the stiffeners of a shared gusset, the brace end's corners on
        // the column and the beam side, and the brace's reinforcement.
        v(ConnectorTension[i]), v(ConnectorCompression[i]), v(BeamConnectionType[i]);
        v(WeldedToBeam[i]), v(BraceCriticalStressFlag[i]), v(FileCarried.Row84[i]);
        v(GussetStiffenerCount[i]);
        v(BraceEndColumnSideX[i]), v(BraceEndColumnSideY[i]);
        v(BraceEndBeamSideX[i]), v(BraceEndBeamSideY[i]);
        v(BraceReinforcementArea[i]), v(BraceExcessForce[i]), v(BraceReinforcementThickness[i]);
        v(BraceReinforcementThroat[i]), v(BraceReinforcementWidth[i]);
        v(BraceReinforcementLength[i]);
    }
}

/// Rows 2 to 53, alike in both layouts, with their ends of the first kind
/// (`More()`: go on only when a byte remains); false when the file ended at
/// one of them.
template <class V> bool Rows2To53(V& v) {
    Row2(v);
    Rows3To13(v);
    if (!v.More()) return false;
    Row13View(v);
    Row14(v);
    if (!v.More()) return false;
    Row15(v);
    Rows16To40(v);
    Row41(v);
    if (!v.More()) return false;
    Rows42To46(v);
    if (!v.More()) return false;
    Rows47To50(v);
    if (!v.More()) return false;
    Row51(v);
    v(SeismicDesign);
    if (!v.More()) return false;
    MaterialCopies(v, 17, 30);
    return true;
}

/// Rows 2 to 85 of the current layout after the header, with the points
/// where an earlier version's file may end: `More()` a point of the first
/// kind (go on only when a byte remains), `Group()` a group of the second
/// kind (read only when two bytes remain).
template <class V> void CurrentLayout(V& v) {
    if (!Rows2To53(v) || !v.MoreThanOne()) return;
    Rows54To55(v);
    if (v.Group()) Rows56To59(v), Row60(v);
    if (v.Group()) Row61(v), Row62(v);
    if (v.Group()) Row63First(v);
    if (v.Group()) Rows63To64(v);
    if (v.Group()) v.PullBack();
    if (v.Group()) Rows66To67(v);
    if (v.Group()) {
        v(WeldPen);
        v.After(Event::WeldPen, 0);
        v(CalloutPen);
        v.After(Event::CalloutPen, 0);
    }
    if (v.Group()) Row69(v);
    if (v.Group()) Row70(v);
    if (v.Group()) Row71(v);
    if (v.Group())
        for (int i = 1; i <= 6; ++i)
            v(HSSSplicePlateOn[i]);
    if (v.Group()) v(LineWidth), Rows74To75(v);
    if (v.Group()) Row76(v);
    if (v.Group()) v(ClipAngleDesignValue);
    if (v.Group()) Row78(v);
    if (v.Group()) UnitConstants(v);
    if (v.Group()) {
        Rows80To84(v);
        v.After(Event::LastRows, 0);
    }
    v.Edition();
}

/// The legacy layout after its header: rows 2 to 67, 69 to 71, the pen group
/// (WeldPen, CalloutPen, LineWidth), then rows 74 to 78, with the legacy
/// version's own ends. The electrode strength of these files is not the one
/// in use now, so it is read and dropped.
template <class V> void LegacyLayout(V& v) {
    v.LegacyElectrode(true);
    if (!Rows2To53(v) || !v.More()) return;
    Rows54To55(v);
    if (v.Group()) Rows56To59(v);
    // Row 60 was written by every version that reached row 59's place.
    v.PastEnd([&] { Row60(v); });
    if (v.Group()) Row61(v);
    if (v.Group()) Row62(v);
    if (v.Group()) Row63First(v);
    if (v.Group()) Rows63To64(v);
    if (v.Group()) v.PullBack();
    if (v.Group()) Rows66To67(v);
    if (v.Group()) Row69(v);
    if (v.Group()) Row70(v);
    if (v.Group()) Row71(v);
    if (v.Group()) {
        v(WeldPen), v(CalloutPen), v(LineWidth);
        v.After(Event::LegacyPens, 0);
        Rows74To75(v);
    }
    if (v.Group()) Row76(v);
    if (v.Group()) v(ClipAngleDesignValue);
    if (v.Group()) Row78(v);
}

} // namespace brace::connection_rows
