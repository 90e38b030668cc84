// The column splice record, its older layout without the required shear, and
// their file encodings.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <cstdint>
#include <string>

/// The column splice as the older file layout holds it: every field of
/// ColSpliceData but the last. "U"/"UC" is the upper column (TColumn),
/// "L"/"LC" the lower (BColumn); "Fl" flange, "W" web, "PL" plate. Weld sizes
/// are lengths.
struct OldColSpliceData {
    /// "Flange Plates", "Flange And Web Plates", "Directly Welded", "Butt Plate"
    std::string SpliceType;
    float Tension = 0;             ///< splice tension T
    float Cmin = 0;                ///< minimum axial compression
    int16_t WebShearIsVs = -1;     ///< -1: web splice designed for Vs; 0: for Vs - 0.33 Cmin
    float DesignShear = 0;         ///< design shear of the web splice
    std::string UpperBoltedWelded; ///< "Bolted" or "Welded" on the upper column
    std::string LowerBoltedWelded; ///< "Bolted" or "Welded" on the lower column
    std::string ChannelUse;        ///< "Temporary" or "Permenant"
    int16_t BoltRowsUCFl = 0;
    int16_t BoltRowsLCFl = 0;
    int16_t BoltRowsUCW = 0;
    int16_t BoltRowsLCW = 0;
    float GageUCFl = 0;
    float GageLCFl = 0;
    float GageUCW = 0;
    float GageLCW = 0;
    float SpacingUCFl = 0;
    float SpacingLCFl = 0;
    float SpacingUCW = 0;
    float SpacingLCW = 0;
    float VertEdgeUC = 0;
    float VertEdgeLC = 0;
    float VertEdgeTopPLFl = 0;
    float VertEdgeBotPLFl = 0;
    float VertEdgeTopPLW = 0;
    float VertEdgeBotPLW = 0;
    float HorizEdgeFlPLUC = 0;
    float HorizEdgeFlPLLC = 0;
    float HorizEdgeWPLUC = 0;
    float HorizEdgeWPLLC = 0;
    float WeldSizeUCFl = 0;
    float HorizWeldHalfLengthUCFl = 0;
    float VertWeldLengthUCFl = 0;
    float WeldSizeUCW = 0;
    float HorizWeldHalfLengthUCW = 0;
    float VertWeldLengthUCW = 0;
    float WeldSizeLCFl = 0;
    float HorizWeldHalfLengthLCFl = 0;
    float VertWeldLengthLCFl = 0;
    float WeldSizeLCW = 0;
    float HorizWeldHalfLengthLCW = 0;
    float VertWeldLengthLCW = 0;
    std::string DWFlangeWeldType; ///< "CJP" or "PJP"
    std::string DWWebWeldType;    ///< "CJP" or "PJP"
    std::string UCButtWeldType;   ///< "Fillet", "PJP" or "CJP"
    std::string LCButtWeldType;   ///< "Fillet", "PJP" or "CJP"
    float DWFlangeWeldSize = 0;
    float DWWebWeldSize = 0;
    float UCButtWeldSize = 0;
    float LCButtWeldSize = 0;
    float FlPLLength = 0; ///< FlPLTopLength + FlPLBotLength
    float FlPLWidth = 0;
    float FlPLThickness = 0;
    float FlPLTopLength = 0;
    float FlPLBotLength = 0;
    float WPLLength = 0; ///< WPLTopLength + WPLBotLength
    float WPLWidth = 0;
    float WPLThickness = 0;
    float WPLTopLength = 0;
    float WPLBotLength = 0;
    float ButtPLLength = 0;
    float ButtPLWidth = 0;
    float ButtPLThickness = 0;
    int16_t ChannelIndex = 0; ///< row of the web channel in Channel
    int16_t nNumChannels = 0; ///< 1 or 2
    std::string BoltText;
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float HoleVertUPL = 0;
    float HoleHorizUPL = 0;
    float HoleVertUC = 0;
    float HoleHorizUC = 0;
    float HoleVertLPL = 0;
    float HoleHorizLPL = 0;
    float HoleVertLC = 0;
    float HoleHorizLC = 0;
    float WebHoleVertUPL = 0;
    float WebHoleHorizUPL = 0;
    float WebHoleVertUC = 0;
    float WebHoleHorizUC = 0;
    float WebHoleVertLPL = 0;
    float WebHoleHorizLPL = 0;
    float WebHoleVertLC = 0;
    float WebHoleHorizLC = 0;
    float FillerThickUCFl = 0;
    float FillerThickUCW = 0;
    float FillerThickLCFl = 0;
    float FillerThickLCW = 0;
    float FillerLengthUCFl = 0;
    float FillerLengthUCW = 0;
    float FillerLengthLCFl = 0;
    float FillerLengthLCW = 0;
    float FillerWidthUCFl = 0;
    float FillerWidthUCW = 0;
    float FillerWidthLCFl = 0;
    float FillerWidthLCW = 0;
    float FillerWeldSizeUCFl = 0;
    float FillerWeldLengthUCFl = 0;
    float FillerWeldSizeLCFl = 0;
    float FillerWeldLengthLCFl = 0;
    float FillerWeldSizeUCW = 0;
    float FillerWeldLengthUCW = 0;
    float FillerWeldSizeLCW = 0;
    float FillerWeldLengthLCW = 0;
    float FillerBoltRowsUCFl = 0; ///< whole numbers held as Singles
    float FillerBoltRowsLCFl = 0;
    float FillerBoltRowsUCW = 0;
    float FillerBoltRowsLCW = 0;
    int16_t UseSeismic = 0;
    int16_t SMFraming = 0; ///< set only together with UseSeismic

    bool operator==(const OldColSpliceData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.SpliceType), v(r.Tension), v(r.Cmin), v(r.WebShearIsVs), v(r.DesignShear);
        v(r.UpperBoltedWelded), v(r.LowerBoltedWelded), v(r.ChannelUse), v(r.BoltRowsUCFl);
        v(r.BoltRowsLCFl), v(r.BoltRowsUCW), v(r.BoltRowsLCW), v(r.GageUCFl), v(r.GageLCFl);
        v(r.GageUCW), v(r.GageLCW), v(r.SpacingUCFl), v(r.SpacingLCFl), v(r.SpacingUCW);
        v(r.SpacingLCW), v(r.VertEdgeUC), v(r.VertEdgeLC), v(r.VertEdgeTopPLFl);
        v(r.VertEdgeBotPLFl), v(r.VertEdgeTopPLW), v(r.VertEdgeBotPLW), v(r.HorizEdgeFlPLUC);
        v(r.HorizEdgeFlPLLC), v(r.HorizEdgeWPLUC), v(r.HorizEdgeWPLLC), v(r.WeldSizeUCFl);
        v(r.HorizWeldHalfLengthUCFl), v(r.VertWeldLengthUCFl), v(r.WeldSizeUCW);
        v(r.HorizWeldHalfLengthUCW), v(r.VertWeldLengthUCW), v(r.WeldSizeLCFl);
        v(r.HorizWeldHalfLengthLCFl), v(r.VertWeldLengthLCFl), v(r.WeldSizeLCW);
        v(r.HorizWeldHalfLengthLCW), v(r.VertWeldLengthLCW), v(r.DWFlangeWeldType);
        v(r.DWWebWeldType), v(r.UCButtWeldType), v(r.LCButtWeldType), v(r.DWFlangeWeldSize);
        v(r.DWWebWeldSize), v(r.UCButtWeldSize), v(r.LCButtWeldSize), v(r.FlPLLength);
        v(r.FlPLWidth), v(r.FlPLThickness), v(r.FlPLTopLength), v(r.FlPLBotLength), v(r.WPLLength);
        v(r.WPLWidth), v(r.WPLThickness), v(r.WPLTopLength), v(r.WPLBotLength), v(r.ButtPLLength);
        v(r.ButtPLWidth), v(r.ButtPLThickness), v(r.ChannelIndex), v(r.nNumChannels), v(r.BoltText);
        v(r.Material), v(r.Fy), v(r.Fu), v(r.HoleVertUPL), v(r.HoleHorizUPL), v(r.HoleVertUC);
        v(r.HoleHorizUC), v(r.HoleVertLPL), v(r.HoleHorizLPL), v(r.HoleVertLC), v(r.HoleHorizLC);
        v(r.WebHoleVertUPL), v(r.WebHoleHorizUPL), v(r.WebHoleVertUC), v(r.WebHoleHorizUC);
        v(r.WebHoleVertLPL), v(r.WebHoleHorizLPL), v(r.WebHoleVertLC), v(r.WebHoleHorizLC);
        v(r.FillerThickUCFl), v(r.FillerThickUCW), v(r.FillerThickLCFl), v(r.FillerThickLCW);
        v(r.FillerLengthUCFl), v(r.FillerLengthUCW), v(r.FillerLengthLCFl), v(r.FillerLengthLCW);
        v(r.FillerWidthUCFl), v(r.FillerWidthUCW), v(r.FillerWidthLCFl), v(r.FillerWidthLCW);
        v(r.FillerWeldSizeUCFl), v(r.FillerWeldLengthUCFl), v(r.FillerWeldSizeLCFl);
        v(r.FillerWeldLengthLCFl), v(r.FillerWeldSizeUCW), v(r.FillerWeldLengthUCW);
        v(r.FillerWeldSizeLCW), v(r.FillerWeldLengthLCW), v(r.FillerBoltRowsUCFl);
        v(r.FillerBoltRowsLCFl), v(r.FillerBoltRowsUCW), v(r.FillerBoltRowsLCW), v(r.UseSeismic);
        v(r.SMFraming);
    }
};

/// The column splice of the joint (instance ColSplice): the older fields,
/// then the required shear typed for SMF framing.
struct ColSpliceData : OldColSpliceData {
    float VReq = 0; ///< read only while SMFraming is set

    bool operator==(const ColSpliceData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        OldColSpliceData::Fields(r, v);
        v(r.VReq);
    }
};

/// 390 fixed bytes and 10 texts.
void Put(platform::BinaryOut& out, const ColSpliceData& r);
/// Throws platform::FileError 62 when the input ends inside the record, leaving r unchanged.
void Get(platform::BinaryIn& in, ColSpliceData& r);
/// The older layout: 386 fixed bytes and 10 texts.
void Put(platform::BinaryOut& out, const OldColSpliceData& r);
void Get(platform::BinaryIn& in, OldColSpliceData& r);

/// Copies the 111 fields of an older record into splice one by one; the
/// required shear, which the older layout lacks, becomes 0.
void MapColSpliceData(const OldColSpliceData& old, ColSpliceData& splice);
