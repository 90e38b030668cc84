// The rows of the connection file, listed once: the writer, the checking
// pass and the reader all walk this list, so the three cannot disagree on
// the order or the width of any item. Private to model.
#pragma once

#include "kernel/bolt_globals.h"
#include "kernel/globals.h"
#include "model/data_file_names.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include "platform/files/binary.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace connection_rows {

/// What a group of the file gives when the file ended before it.
enum class GroupKind {
    Plain,            ///< the items keep their values
    TobToFirstBolt,   ///< RTobToFirstBolt, LTobToFirstBolt take StdSpacing
    OlderTob,         ///< the older layout's default: both 3
    LoadCombinations, ///< row 0 takes RBeam.M and LBeam.M
};

/// Points after which the reader brings related values in line.
enum class Event {
    CarrierTexts,   ///< the moment codes follow the moment texts
    ReportCounters, ///< ReportOn read is switched off
    FileName,       ///< a stored "Newconn.ksm" takes the opened file's name
    ColumnSplice,   ///< a column splice takes its bolts into CurrentBolt
    Settings,       ///< the program title follows the method and units read
    Edition,        ///< the edition is checked and the title follows it
    OlderMoments,   ///< older files hold the beam and splice moments in kip-ft
    OlderOutput,    ///< an older batch target "Interface" is the screen
    OlderSeismic,   ///< older flags of the column top and of high seismic loading
};

/// Where a font row's values belong.
enum class FontSlot { DrawingArea, ReportPage };

/// One entry of a growable table (the non-ASTM bolt grades): written as held
/// (default when the table is shorter), read with the table grown to hold it.
template <class T> struct VectorEntry {
    std::vector<T>& table;
    std::size_t index;
};

// Items of the tables that the file holds as plain runs of values.
template <class V, class T, std::size_t N> void Each(V& v, std::array<T, N>& items) {
    for (T& item : items)
        v(item);
}

/// One annotation id of the drawing tables (row 37; row 57 holds the
/// call-outs of id 0 only).
template <class V> void AnnotationId(V& v, int id) {
    for (int k = 1; k <= 3; ++k) {
        v(CalloutDragX[k][id]), v(CalloutDragY[k][id]);
        v(CalloutX[k][id]), v(CalloutY[k][id]);
    }
    v(DimDrag[id]);
    v(DimFromPoint[id]), v(DimToPoint[id]);
    v(DimX1[id]), v(DimX2[id]), v(DimY1[id]), v(DimY2[id]);
    for (int k = 1; k <= 4; ++k) {
        v(WeldSymX[k][id]), v(WeldSymY[k][id]);
        v(WeldSymDragX[k][id]), v(WeldSymDragY[k][id]);
    }
}

template <class V> void CalloutsOfIdZero(V& v) {
    for (int k = 1; k <= 3; ++k) {
        v(CalloutDragX[k][0]), v(CalloutDragY[k][0]);
        v(CalloutX[k][0]), v(CalloutY[k][0]);
    }
}

/// Rows 2 to 5 (the same in both layouts).
template <class V> void ColoursAndMembers(V& v) {
    v(MemberColor), v(AttachmentColor), v(BoltWeldColor), v(DimensionColor);
    Each(v, ConnectionFileReserved.AfterColors);
    v(BlankMember), v(Column), v(Girder), v(Beam), v(RBeam), v(LBeam), v(TColumn), v(BColumn);
    v(SupportHoles);
}

/// The configuration flags and attachment rows from 10 to 13.
template <class V> void ConfigurationAndClipAngles(V& v) {
    v(ConnectionTypeCode), v(LastMemberBox), v(IsBeamToGirder), v(IsBeamToColumn);
    v(IsBeamSplice), v(IsColumnSplice);
    Each(v, ConnectionFileReserved.AfterCodes);
    v(ClipAngle), v(RClipAngle), v(LClipAngle);
    v(RBotTee), v(RTopTee), v(LBotTee), v(LTopTee), v(FlangeTee), v(BotTee), v(TopTee);
}

/// Each bolt group of the rows 6 to 35, in file order, given to `bolt`;
/// the records between them given to `v`. The older layout stores the bolt
/// groups in a shorter record, so the two layouts differ only in `bolt`.
template <class V, class B> void AttachmentRows(V& v, B&& bolt, bool olderElectrode) {
    for (BoltData* b : {&RClipOslBolts, &LClipOslBolts, &RClipWebBolts, &LClipWebBolts,
                        &ClipWebBolts, &ClipOslBolts, &DefaultBolt})
        bolt(*b);
    v(ElectrodeName);
    if (olderElectrode) {
        // The older layout's electrode strength is not the one used now.
        float dropped = Fexx;
        v.Dropped(dropped);
    } else {
        v(Fexx);
    }
    v(SelectedShape);
    for (BoltData* b : {&CurrentBolt, &ClipOslBoltsEdit, &ClipWebBoltsEdit})
        bolt(*b);
    ConfigurationAndClipAngles(v);
    for (BoltData* b : {&RTeeFlangeBolts, &RTeeStemBolts, &LTeeFlangeBolts, &LTeeStemBolts,
                        &TeeFlangeBolts, &TeeStemBolts})
        bolt(*b);
    v(RFlangeAngle), v(LFlangeAngle), v(FlangeAngle);
    for (BoltData* b : {&SpareBolts1, &SpareBolts2, &SpareBolts3, &RFlangeAngleColumnBolts,
                        &LFlangeAngleColumnBolts, &FlangeAngleColumnBolts, &RFlangeAngleBeamBolts,
                        &LFlangeAngleBeamBolts, &FlangeAngleBeamBolts})
        bolt(*b);
    v(TopPlate), v(BotPlate), v(RTopPlate), v(RBotPlate), v(LTopPlate), v(LBotPlate);
    for (BoltData* b : {&TopPlateBolts, &RTopPlateBolts, &LTopPlateBolts, &BotPlateBolts,
                        &RBotPlateBolts, &LBotPlateBolts})
        bolt(*b);
    v(SpliceTopPlate), v(SpliceBotPlate), v(RSpliceTopPlate), v(RSpliceBotPlate);
    v(LSpliceTopPlate), v(LSpliceBotPlate);
    for (BoltData* b : {&SpliceTopBolts, &RSpliceTopBolts, &LSpliceTopBolts, &SpliceBotBolts,
                        &RSpliceBotBolts, &LSpliceBotBolts})
        bolt(*b);
    v(ConnectionFileReserved.BeforeSpliceCheck), v(SpliceCheckPlate), v(SpliceCheckCase);
    v(SpliceCheckValue);
    v(EndPlate), v(LEndPlate), v(REndPlate);
    for (BoltData* b : {&EndPlateBolts, &LEndPlateBolts, &REndPlateBolts})
        bolt(*b);
    v(WebPlate), v(RWebPlate), v(LWebPlate);
    for (BoltData* b : {&ShearPlateBolts, &RShearPlateBolts, &LShearPlateBolts})
        bolt(*b);
    v(MomToWeb), v(RMomToWeb), v(LMomToWeb), v(MomToWebTopPlate), v(RMomToWebTopPlate);
    v(LMomToWebTopPlate), v(MomToWebBotPlate), v(RMomToWebBotPlate), v(LMomToWebBotPlate);
    for (BoltData* b : {&MomToWebBolts, &RMomToWebBolts, &LMomToWebBolts})
        bolt(*b);
    v(WebPlateExt), v(LWebPlateExt), v(RWebPlateExt);
    for (BoltData* b : {&WebPlateExtBolts, &LWebPlateExtBolts, &RWebPlateExtBolts})
        bolt(*b);
    v(ShearEndPlate), v(RShearEndPlate), v(LShearEndPlate);
    for (BoltData* b : {&ShearEndPlateBolts, &RShearEndPlateBolts, &LShearEndPlateBolts})
        bolt(*b);
    v(SeatKind), v(RSeatKind), v(LSeatKind);
    v(Seat), v(RSeat), v(LSeat);
    v(TopAngle), v(SeatAngle), v(LTopAngle), v(LSeatAngle), v(RTopAngle), v(RSeatAngle);
    for (BoltData* b : {&SeatBolts, &RSeatBolts, &LSeatBolts})
        bolt(*b);
    v(SeatStiffenerTee), v(RSeatStiffenerTee), v(LSeatStiffenerTee);
}

/// Rows 37 to 48: drawing tables, view, carriers, pages, material, column
/// side, mode, report counters, print header.
template <class V> void DrawingAndSelections(V& v) {
    for (int id = 1; id < kAnnotationIds; ++id)
        AnnotationId(v, id);
    v(CurrentMaterial), v(OutputTarget);
    v(ViewX1), v(ViewY1), v(ViewX2), v(ViewY2);
    v(SavedViewX1), v(SavedViewY1), v(SavedViewX2), v(SavedViewY2);
    v(ShearCode), v(MomentCode), v(RShearCode), v(RMomentCode), v(LShearCode), v(LMomentCode);
    v(ShearType), v(RShearType), v(LShearType), v(MomentType), v(RMomentType), v(LMomentType);
    v.After(Event::CarrierTexts);
    v(LeftSideToDesign), v(RightSideToDesign), v(BeamPageOpen);
    v(ConnectionFileReserved.AmongPageFlags), v(MomentPageOpen), v(ShearPageOpen);
    v(MaterialMember), v(CurrentFy), v(CurrentFu);
    v(DoublerPlate), v(ColumnStiffeners);
    v(StiffenerPageOpen);
    v(DesignMode);
    v(ReportLineCount), v(ReportOn);
    v.After(Event::ReportCounters);
    v(PrintHeaderText), v(BoltComponent), v(ConnectionFileReserved.AfterBoltComponent);
}

/// Rows 50 to 53.
template <class V> void PrintAndPlacedFlags(V& v) {
    Each(v, PrintMargins);
    v(BackgroundColor);
    v(RWebPlateCount), v(LWebPlateCount), v(WebPlateCount);
    for (int id = 0; id < kAnnotationIds; ++id)
        v(CalloutPlaced[id]), v(WeldSymPlaced[id]);
}

/// Rows 54 to 57, each a group of its own in both layouts.
template <class V> void GroupsFrom54To57(V& v) {
    if (v.Group(GroupKind::Plain)) v(EndPlateWeldType), v(REndPlateWeldType), v(LEndPlateWeldType);
    if (v.Group(GroupKind::Plain)) {
        v(ConnectionFileReserved.BeforeDoublerChoice), v(DoublerBoxChoice);
        Each(v, ConnectionFileReserved.AfterDoublerChoice);
        v(ColumnExtentRight), v(ColumnExtentLeft), v(ColumnExtentTop);
    }
    if (v.Group(GroupKind::Plain)) {
        v(RShearSupportHoles), v(RMomentSupportHoles), v(LShearSupportHoles);
        v(LMomentSupportHoles);
    }
    if (v.Group(GroupKind::Plain)) CalloutsOfIdZero(v);
}

/// The seismic framing and the column-side rows 61 to 67 after the column
/// drags; the older layout replaces the column-top flag in between.
template <class V> void FramingToLateralSupport(V& v, bool older) {
    v(Framing), v(SeismicLoading);
    v(LHingeDistance), v(RHingeDistance), v(LPlasticModulusAtHinge), v(RPlasticModulusAtHinge);
    v(InelasticPanelZone), v(BeamNearTopOfColumn);
    v(RTopOfColumnDistance), v(LTopOfColumnDistance);
    v(UseExtendedDoublerPlate);
    v(DoublerOffsetLeft), v(DoublerOffsetRight), v(DoublerExtensionRight), v(DoublerExtensionLeft);
    v(LTFrc), v(RTFrc), v(LCFrc), v(RCFrc);
    v(BeamLaterallySupported);
    Each(v, ConnectionFileReserved.AfterLateralSupport);
    if (older) {
        v(HighSeismicLegacy);
        v.After(Event::OlderSeismic);
    }
}

/// Rows 74 and 75.
template <class V> void Fonts(V& v) {
    v.Font(FontSlot::DrawingArea);
    v.Font(FontSlot::ReportPage);
}

/// The settings block, row 93: unit and specification constants, factors,
/// texts, the electrode and non-ASTM bolt tables and the data file names.
template <class V> void SettingsBlock(V& v) {
    v.Constant(0), v.Constant(0);
    v(ConnectionFileReserved.BeforeTablesLoaded), v.Kept(TablesLoaded);
    v(HighSeismicLegacy), v(BoltGradeIndex);
    v.SingleAsInteger(WeldSizeDivisor), v(StdSpacing);
    v(StdEdgeDistance), v(FiveAndHalfInchN);
    v(FiveInchN), v(TwoInchN);
    v(FourInchN), v(HeavyColumnArea);
    v(ElasticModulus), v(BirInchN);
    v(ceyrekinchn), v(MomentScale);
    v(BoltFntShearA325), v(BoltFntShearA490);
    v(BoltFntA325), v(BoltFntA490);
    v(TwoAndHalfInchN), v(SevenAndHalfInchN);
    v.Dropped(EccentricWeldFactor), v(ForceFactor);
    v(MomentUnitFactor), v(BoltFnvA325N);
    v(BoltFnvA325X), v(BoltFnvA490X);
    v(YarimInchN), v(ThreeAndHalfInchN);
    v(SpliceSettingValue), v(FiOmega0_9N);
    v(FiOmega0_75N), v(FiOmega1N);
    v(FiOmega0_95N), v(FiOmega0_85N);
    for (std::size_t i = 0; i <= 20; ++i)
        v(ElectrodeStrengths[i]), v(VectorEntry<float>{BoltGradeFu, i});
    v(WeldedLength), v(SpliceShearDefault);
    v(ConnectionFileReserved.BeforeUnits), v(Units);
    v(LengthUnit), v(ForceUnit), v(MomentUnitLarge), v(MomentUnit), v(StressUnit), v(AreaUnit);
    v(SectionModulusUnit), v(WeldSizeUnitText), v(StdSpacingText), v(StdEdgeDistanceText);
    v(FiveAndHalfInch), v(FiveInch), v(TwoInch), v(FourInch), v(HeavyColumnAreaText), v(ESymbol);
    v(BirInch), v(ceyrekinch), v(InertiaUnit), v(ForcePerLengthUnit), v(BoltFntShearA325Text);
    v(BoltFntShearA490Text), v(BoltFntA325Text), v(BoltFntA490Text), v(MetricSuffix);
    v(TwoAndHalfInch), v(SevenAndHalfInch), v(ForceFactorText), v(MomentUnitFactorText);
    v(ForceUnitK), v(BoltFnvA325NText), v(BoltFnvA325XText), v(BoltFnvA490XText), v(YarimInch);
    v(ThreeAndHalfInch), v(DefaultPlateMaterial);
    v(FiOmega0_9), v(FiOmega0_75), v(FiOmega1), v(FiOmega0_95), v(FiOmega0_85);
    v(Spec), v(ProgramTitle), v(StrengthWord), v(StrengthAdjective);
    v(MetricIShapesFile), v(MetricTeeShapesFile), v(MetricAnglesFile), v(MetricHSSFile);
    v(MetricChannelsShapeFile), v(MetricMaterialFile), v(MetricBoltFile), v(MetricWeldFile);
    for (std::size_t i = 0; i <= 20; ++i)
        v(ElectrodeNames[i]), v(VectorEntry<std::string>{BoltGradeNames, i});
    // Files written before the batch load combinations were kept end here.
    if (v.Group(GroupKind::LoadCombinations))
        v(LoadCombinations[0].RightMoment), v(LoadCombinations[0].LeftMoment);
}

/// Rows 2 to 101 of the current layout, after the header. Rows 1 to 53 are
/// always there; from row 54 on the file may end before any group.
template <class V> void CurrentLayout(V& v) {
    ColoursAndMembers(v);
    AttachmentRows(
        v, [&v](BoltData& b) { v(b); }, false);
    DrawingAndSelections(v);
    v.FileNameRow();
    v.After(Event::FileName);
    PrintAndPlacedFlags(v);
    GroupsFrom54To57(v);
    if (v.Group(GroupKind::Plain)) v(LClipStagger), v(RClipStagger);
    if (v.Group(GroupKind::Plain)) {
        v(RFlangePlatePR), v(LFlangePlatePR);
        v(ColumnDragRight), v(ColumnDragLeft), v(ColumnDragTop);
        FramingToLateralSupport(v, false);
    }
    if (v.Group(GroupKind::TobToFirstBolt)) v(RTobToFirstBolt), v(LTobToFirstBolt);
    if (v.Group(GroupKind::Plain)) {
        v(RWebPlateEccentricityAISC), v(LWebPlateEccentricityAISC);
        v(RWebPlateBeamWeld), v(LWebPlateBeamWeld);
    }
    if (v.Group(GroupKind::Plain)) {
        v(ColSplice), v(ColSpliceBolts);
        v.After(Event::ColumnSplice);
    }
    if (v.Group(GroupKind::Plain)) v(RMomToWebW1CJP), v(RMomToWebW2CJP);
    if (v.Group(GroupKind::Plain)) v(LMomToWebW1CJP), v(LMomToWebW2CJP);
    if (v.Group(GroupKind::Plain)) Fonts(v);
    if (v.Group(GroupKind::Plain)) {
        v(OverrideColumnWebShear), v(ColumnWebShear);
        v(RMomToWebKeepWeldType), v(LMomToWebKeepWeldType);
    }
    if (v.Group(GroupKind::Plain)) {
        v.Constant(0), v(HssColumn), v(FlareWeldSymbol);
        v(WebTee), v(RWebTee), v(LWebTee);
        Each(v, ConnectionFileReserved.Shapes);
        v(WebTeeFlangeBolts), v(WebTeeStemBolts), v(RWebTeeFlangeBolts), v(RWebTeeStemBolts);
        v(LWebTeeFlangeBolts), v(LWebTeeStemBolts);
        v(WebTeeStagger), v(LWebTeeStagger), v(RWebTeeStagger);
        v(WebTeeStemBoltsEdit), v(WebTeeFlangeBoltsEdit);
        v(HssPlateValueA), v(RHssPlateValueA), v(LHssPlateValueA), v(FlangeTeeEndOffset);
        v(REndOffset), v(LEndOffset);
        v(EndPlateConnPlateThickness), v(REndPlateConnPlateThickness);
        v(LEndPlateConnPlateThickness);
        v.Constant(-1), v(RClipAngleFlareWeld), v(LClipAngleFlareWeld);
    }
    if (v.Group(GroupKind::Plain)) v(RHssPlateValueB), v(LHssPlateValueB);
    if (v.Group(GroupKind::Plain)) {
        v(WebPlateStiffener), v(RWebPlateStiffener), v(LWebPlateStiffener);
        v(CopeReinforcement), v(RCopeReinforcement), v(LCopeReinforcement);
        v(FemaMode);
        v(Fema), v(RFema), v(LFema);
        v(FemaWebBolts), v(FemaFlangeBolts), v(RFemaWebBolts), v(RFemaFlangeBolts);
        v(LFemaWebBolts), v(LFemaFlangeBolts);
        v(FemaDirectFlangeWeld), v(RFemaDirectFlangeWeld), v(LFemaDirectFlangeWeld);
    }
    if (v.Group(GroupKind::Plain)) v(RWebPlateOptions), v(LWebPlateOptions), v(FlangePlatePR);
    if (v.Group(GroupKind::Plain)) {
        SettingsBlock(v);
        v.After(Event::Settings);
    }
    if (v.Group(GroupKind::Plain)) {
        v(HssPlateValueA), v(RHssPlateValueA), v(LHssPlateValueA);
        v(BotPlateWs), v(RBotPlateWs), v(LBotPlateWs), v(TopPlateWs), v(RTopPlateWs);
        v(LTopPlateWs), v(HssPlateValueB), v(RHssPlateValueB), v(LHssPlateValueB);
        v(TopPlateLw), v(RTopPlateLw), v(LTopPlateLw), v(BotPlateLw), v(RBotPlateLw);
        v(LBotPlateLw);
    }
    if (v.Group(GroupKind::Plain)) {
        v(SlipLimitState);
        for (int i = 1; i <= kBoltLimitStateTexts; ++i)
            v(BoltLimitStateText[i]);
        v(RGreaterThan3), v(SeismicMode);
    }
    if (v.Group(GroupKind::Plain)) {
        v(Seismic341), v(Seismic358), v(PQ358RBS), v(PQ358FourES), v(PQ358FourE);
        v(PQ358EightES), v(FramingSMF), v(FramingIMF), v(FramingOMF);
        v(RClearSpan), v(RGravityLoad), v(RGravityLoadDistance);
        v(LClearSpan), v(LGravityLoad), v(LGravityLoadDistance);
        v.Edition(AiscEdition);
        v.After(Event::Edition);
    }
    // The beam skews came after the edition, so files without them still
    // read whole.
    if (v.Group(GroupKind::Plain)) v(RBeamSkew), v(LBeamSkew);
}

/// The older ASD layout, after the header: the current rows with the bolt
/// groups and the column splice in their shorter records, and a tail of its
/// own order that ends after row 85.
template <class V> void OlderLayout(V& v) {
    ColoursAndMembers(v);
    v.After(Event::OlderMoments);
    AttachmentRows(
        v, [&v](BoltData& b) { v.OlderBolt(b); }, true);
    DrawingAndSelections(v);
    v.After(Event::OlderOutput);
    v(CurrentFileName);
    PrintAndPlacedFlags(v);
    GroupsFrom54To57(v);
    if (v.Group(GroupKind::Plain)) v(RWebPlateOptions), v(LWebPlateOptions), v(FlangePlatePR);
    if (v.Group(GroupKind::Plain)) v(LClipStagger), v(RClipStagger);
    if (v.Group(GroupKind::Plain)) {
        v(RFlangePlatePR), v(LFlangePlatePR);
        FramingToLateralSupport(v, true);
    }
    if (v.Group(GroupKind::OlderTob)) v(RTobToFirstBolt), v(LTobToFirstBolt);
    if (v.Group(GroupKind::Plain)) {
        v(RWebPlateEccentricityAISC), v(LWebPlateEccentricityAISC);
        v(RWebPlateBeamWeld), v(LWebPlateBeamWeld);
    }
    if (v.Group(GroupKind::Plain)) {
        v.OlderSplice(ColSplice);
        v.OlderBolt(ColSpliceBolts);
    }
    // The older writer crossed the CJP flags of the two sides: its order is
    // kept, so each flag lands where that file meant it.
    if (v.Group(GroupKind::Plain)) v(RMomToWebW1CJP), v(LMomToWebW2CJP);
    if (v.Group(GroupKind::Plain)) v(LMomToWebW1CJP), v(RMomToWebW2CJP);
    if (v.Group(GroupKind::Plain)) Fonts(v);
    if (v.Group(GroupKind::Plain)) v(RMomToWebKeepWeldType), v(LMomToWebKeepWeldType);
    if (v.Group(GroupKind::Plain)) {
        v.Constant(0), v(HssColumn), v(FlareWeldSymbol);
        v(WebTee), v(RWebTee), v(LWebTee);
        Each(v, ConnectionFileReserved.Shapes);
        for (BoltData* b : {&WebTeeFlangeBolts, &WebTeeStemBolts, &RWebTeeFlangeBolts,
                            &RWebTeeStemBolts, &LWebTeeFlangeBolts, &LWebTeeStemBolts})
            v.OlderBolt(*b);
        v(WebTeeStagger), v(LWebTeeStagger), v(RWebTeeStagger);
        v.OlderBolt(WebTeeStemBoltsEdit), v.OlderBolt(WebTeeFlangeBoltsEdit);
        v(HssPlateValueA), v(RHssPlateValueA), v(LHssPlateValueA), v(FlangeTeeEndOffset);
        v(REndOffset), v(LEndOffset);
        v(EndPlateConnPlateThickness), v(REndPlateConnPlateThickness);
        v(LEndPlateConnPlateThickness);
        v.Constant(-1);
        v(ColumnDragRight), v(ColumnDragLeft), v(ColumnDragTop);
        v(RClipAngleFlareWeld), v(LClipAngleFlareWeld);
    }
    if (v.Group(GroupKind::Plain)) v(RHssPlateValueB), v(LHssPlateValueB);
}

} // namespace connection_rows
