#include "ui/dialogs/beam_page.h"

#include "kernel/coped_beam.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "platform/shell/shell.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/attachments.h"
#include "windows/window.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

float BeamNumber(int16_t i) {
    return TextToSingle(Attachments().BeamData(i).Text());
}

void SetBox(int16_t i, float v) {
    Attachments().BeamData(i).SetText(PlainNumberText(v));
}

void ShowBoxes(std::initializer_list<int16_t> boxes, bool shown) {
    for (int16_t i : boxes)
        Attachments().BeamData(i).SetVisible(shown);
}

void ShowLabels(std::initializer_list<int16_t> labels, bool shown) {
    for (int16_t i : labels)
        Attachments().BeamLabels(i).SetVisible(shown);
}

bool Metric() {
    return Units == "Metric";
}

bool SpliceWithMoment() {
    return ConnectionTypeCode == kBeamSplice && Beam.M != 0;
}

float Kdet(const MemberData& m) {
    return m.k_Detailing;
}

float CopeUp(float x) {
    return ConvertInteger(x, 8);
}

// Boxes feet, inches, numerator, denominator (US) or millimetres (metric).
void ShowElevation(float elevation, int16_t feet, int16_t inches, int16_t numerator,
                   int16_t denominator) {
    if (Metric()) {
        SetBox(feet, elevation);
        return;
    }
    const ElevationParts p = SplitElevation(elevation);
    SetBox(feet, p.feet);
    SetBox(inches, p.inches);
    SetBox(numerator, p.numerator);
    SetBox(denominator, p.denominator);
}

float ReadElevation(int16_t feet, int16_t inches, int16_t numerator, int16_t denominator) {
    if (Metric()) return BeamNumber(feet);
    float value = 12 * BeamNumber(feet) + BeamNumber(inches);
    // A fraction over 0 adds nothing.
    if (BeamNumber(denominator) > 0) value += BeamNumber(numerator) / BeamNumber(denominator);
    return value;
}

std::string ElevationCaption(const char* words) {
    return Metric() ? std::string(words) + " (mm):" : std::string(words) + " (xx'- x  x/x):";
}

// The skew record of the edited beam: only a beam without moment has one.
SkewData* SideSkew() {
    if (LBeam.M == 0 && LeftSideActive != 0) return &LBeamSkew;
    if (RBeam.M == 0 && RightSideActive != 0) return &RBeamSkew;
    return nullptr;
}

bool SkewConfiguration() {
    const int16_t c = ConnectionTypeCode;
    return c == kBeamToHssColumn || c == kBeamToColumnFlange || c == kBeamToColumnWeb ||
           c == kBeamToGirder;
}

// a / b, a run of 0 taken as 10.
void Ratio(float a, float& b, float& ratio) {
    if (b == 0) b = 10;
    ratio = a / b;
}

void SkewRules() {
    if (!SkewConfiguration()) return;
    SkewData* side = SideSkew();
    if (!side) return;
    side->Skewed = BeamSkew.Skewed;
    side->Inclined = BeamSkew.Inclined;
    if (side->Inclined != 0) {
        side->InclineA = BeamNumber(BeamField::InclineA);
        side->InclineB = BeamNumber(BeamField::InclineB);
        Ratio(side->InclineA, side->InclineB, side->InclineRatio);
    } else if (side->Skewed != 0) {
        side->SkewA = BeamNumber(BeamField::SkewA);
        side->SkewB = BeamNumber(BeamField::SkewB);
        Ratio(side->SkewA, side->SkewB, side->SkewRatio);
        side->SkewAngle = std::atan(side->SkewRatio);
        if (side == &RBeamSkew && DesignMode == "Design" && Beam.TopCope != 0) {
            const float length = max(0.0f, (Girder.BF - Girder.tw) / 2);
            RBeam.LT = length;
            Beam.LT = length;
        }
    }
}

void ShowSkew() {
    if (!SkewConfiguration()) return;
    const SkewData* side = SideSkew();
    if (!side) return;
    if (side->Inclined != 0) {
        SetBox(BeamField::InclineA, side->InclineA);
        SetBox(BeamField::InclineB, side->InclineB);
        Attachments().BeamSkewOrInclined(1).SetValue(true);
    } else if (side->Skewed != 0) {
        SetBox(BeamField::SkewA, side->SkewA);
        SetBox(BeamField::SkewB, side->SkewB);
        Attachments().BeamSkewOrInclined(0).SetValue(true);
    }
}

void FillBeamPage() {
    AttachmentsForm& a = Attachments();
    pages::ShowListsOf(a.BeamDataFrame);
    if (RightSideActive != 0)
        Beam = RBeam;
    else if (LeftSideActive != 0)
        Beam = LBeam;
    // Check mode opens the cope boxes.
    if (DesignMode == "Check") {
        for (int16_t i = 0; i < 4; ++i) {
            a.BeamLabels(i).SetEnabled(true);
            a.BeamData(i).SetEnabled(true);
        }
    }
    SetBox(BeamField::TopToFirstWebBolt, Beam.Lv);
    // The sketch and the boxes of the configuration.
    const bool girder = ConnectionTypeCode == kBeamToGirder;
    a.BeamSketch.LoadPicture(platform::DataFolder() + (girder ? "/bmskg.bmp" : "/bmskc.bmp"));
    a.BeamLabels(7).SetCaption(ElevationCaption("Top El."));
    if (girder) {
        SetBox(BeamField::TopCopeLength, Beam.LT);
        SetBox(BeamField::TopCopeDepth, Beam.DT);
        SetBox(BeamField::BottomCopeLength, Beam.LB);
        SetBox(BeamField::BottomCopeDepth, Beam.DB);
        ShowBoxes({BeamField::GirderElevationFeet}, true);
        ShowBoxes({BeamField::TopElevationInches, BeamField::TopElevationNumerator,
                   BeamField::TopElevationDenominator, BeamField::GirderElevationDenominator,
                   BeamField::GirderElevationNumerator, BeamField::GirderElevationInches},
                  !Metric());
        ShowLabels({8, 10, 12, 13}, !Metric());
        ShowLabels({14}, true);
        a.BeamLabels(14).SetCaption(ElevationCaption("Girder Top El."));
    } else {
        a.BeamData(BeamField::TopCopeLength).SetText("");
        a.BeamData(BeamField::TopCopeDepth).SetText("");
        if (ConnectionTypeCode > kColumnSplice) {
            a.BeamData(BeamField::BottomCopeLength).SetText("");
            a.BeamData(BeamField::BottomCopeDepth).SetText("");
        } else {
            SetBox(BeamField::TopCopeLength, Beam.LT);
            SetBox(BeamField::TopCopeDepth, Beam.DT);
            SetBox(BeamField::BottomCopeLength, Beam.LB);
            SetBox(BeamField::BottomCopeDepth, Beam.DB);
        }
        ShowBoxes({BeamField::GirderElevationDenominator, BeamField::GirderElevationNumerator,
                   BeamField::GirderElevationInches, BeamField::GirderElevationFeet},
                  false);
        ShowLabels({12, 13, 14}, false);
        ShowBoxes({BeamField::TopElevationInches, BeamField::TopElevationNumerator,
                   BeamField::TopElevationDenominator},
                  !Metric());
        ShowLabels({8, 10}, !Metric());
    }
    // Record defaults.
    if (Beam.ef == 0) Beam.ef = TwoInchN;
    if (Beam.Lh == 0) Beam.Lh = StdEdgeDistance;
    // The first web bolt clears the fillet and the bolt head.
    Beam.Lv = BeamNumber(BeamField::TopToFirstWebBolt);
    if (Beam.TopCope != 0) {
        if (Beam.Lv == 0) Beam.Lv = StdEdgeDistance;
    } else if (Beam.Lv < Kdet(Beam) + CurrentBolt.Diameter) {
        Beam.Lv = ConvertInteger(Kdet(Beam) + CurrentBolt.Diameter, 4);
    }
    // A half-inch setback unless a splice carries a moment.
    if (Beam.EndOffset == 0 && !SpliceWithMoment()) Beam.EndOffset = YarimInchN;
    // The bolt distances, setback and flange gage.
    SetBox(BeamField::TopToFirstWebBolt, Beam.Lv);
    SetBox(BeamField::WebBoltsToEnd, Beam.Lh);
    if (!(ConnectionTypeCode == kBeamToColumnWeb && Beam.M != 0))
        SetBox(BeamField::Setback, Beam.EndOffset);
    SetBox(BeamField::FlangeGage, Beam.Gage);
    SetBox(BeamField::FlangeBoltsToEnd, Beam.ef);
    for (int16_t i = 0; i <= 6; ++i)
        a.BeamData(i).SetEnabled(true);
    ShowElevation(Beam.TopElevation, BeamField::TopElevationFeet, BeamField::TopElevationInches,
                  BeamField::TopElevationNumerator, BeamField::TopElevationDenominator);
    ShowElevation(Girder.TopElevation, BeamField::GirderElevationFeet,
                  BeamField::GirderElevationInches, BeamField::GirderElevationNumerator,
                  BeamField::GirderElevationDenominator);
    // In Design mode the copes are what the user typed.
    if (DesignMode == "Design") {
        for (int16_t i = 0; i < 4; ++i)
            a.BeamLabels(i).SetEnabled(true);
        if (ConnectionTypeCode > kBeamToGirder) {
            for (int16_t i = 0; i < 4; ++i)
                a.BeamData(i).SetEnabled(false);
        } else {
            Beam.LT = CopeUp(BeamNumber(BeamField::TopCopeLength));
            Beam.DT = CopeUp(BeamNumber(BeamField::TopCopeDepth));
            Beam.LB = CopeUp(BeamNumber(BeamField::BottomCopeLength));
            Beam.DB = CopeUp(BeamNumber(BeamField::BottomCopeDepth));
        }
    }
    // Box defaults.
    if (BeamNumber(BeamField::Setback) == 0 && !SpliceWithMoment())
        a.BeamData(BeamField::Setback).SetText(YarimInch);
    if (BeamNumber(BeamField::FlangeGage) == 0) {
        const float gage = LeftSideActive != 0 ? LBeam.Gage : RightSideActive != 0 ? RBeam.Gage : 0;
        SetBox(BeamField::FlangeGage, gage);
    }
    for (int16_t i :
         {BeamField::FlangeBoltsToEnd, BeamField::TopToFirstWebBolt, BeamField::WebBoltsToEnd})
        if (BeamNumber(i) == 0) a.BeamData(i).SetText(StdEdgeDistanceText);
    ShowSkew();
    SkewRules();
}

// Plates bolted to the beam flanges on a column web follow the beam's flange
// bolts: a new distance to the beam end moves the first bolt and lengthens
// the plate by as much, so the rows and the last bolt's edge distance stay;
// the bolt gage is the beam's. Only the bolted configurations have bolts to
// move: a plate welded to the beam is as long as its weld and taper, and a
// directly welded beam's extension plates keep no bolt pattern at all.
void FollowFlangeBolts(MomentToWebData& common, MomentToWebData& topPlate) {
    if (common.Configuration < 0 || common.Configuration > 2) return;
    if (Beam.ef != common.eb) {
        common.TotalLength += Beam.ef - common.eb;
        common.eb = Beam.ef;
        topPlate.eb = common.eb;
        topPlate.TotalLength = common.TotalLength;
    }
    // The gage follows on its own: the page's store of the plates takes the
    // beam's gage back from them, and would undo a gage typed here alone.
    common.g = Beam.Gage;
    topPlate.g = common.g;
}

void StoreBeamPage() {
    // Copes, rounded up, and the bolt distances.
    Beam.LT = CopeUp(BeamNumber(BeamField::TopCopeLength));
    Beam.DT = CopeUp(BeamNumber(BeamField::TopCopeDepth));
    Beam.LB = CopeUp(BeamNumber(BeamField::BottomCopeLength));
    Beam.DB = CopeUp(BeamNumber(BeamField::BottomCopeDepth));
    Beam.Lv = BeamNumber(BeamField::TopToFirstWebBolt);
    Beam.Lh = BeamNumber(BeamField::WebBoltsToEnd);
    Beam.ef = BeamNumber(BeamField::FlangeBoltsToEnd);
    Beam.Gage = BeamNumber(BeamField::FlangeGage);
    Beam.EndOffset = BeamNumber(BeamField::Setback);
    FlangeTeeEndOffset = Beam.EndOffset;
    // Elevation; a cope without both depth and length is none.
    Beam.TopElevation =
        ReadElevation(BeamField::TopElevationFeet, BeamField::TopElevationInches,
                      BeamField::TopElevationNumerator, BeamField::TopElevationDenominator);
    if (!(Beam.DB > 0 && Beam.LB > 0)) {
        Beam.BotCope = 0;
        Beam.DB = 0;
        Beam.LB = 0;
    } else {
        Beam.BotCope = -1;
    }
    if (!(Beam.DT > 0 && Beam.LT > 0)) {
        Beam.TopCope = 0;
        Beam.DT = 0;
        Beam.LT = 0;
    } else {
        Beam.TopCope = -1;
    }
    // The web depth between the copes; the section's own T stays the
    // table's, which a beam on a column offers its web connection.
    Beam.Tclear = CopedWebClearHeight(Beam);
    // The side, the first bolts of a splice level with each other.
    const bool splice = ConnectionTypeCode == kBeamSplice;
    if (RightSideActive != 0) {
        RBeam = Beam;
        REndOffset = Beam.EndOffset;
        if (splice) LBeam.Lv = RBeam.Lv - RBeam.TopLevel + LBeam.TopLevel;
        FollowFlangeBolts(RMomToWeb, RMomToWebTopPlate);
        RTobToFirstBolt = Beam.Lv + Beam.DT;
    } else {
        LBeam = Beam;
        LEndOffset = Beam.EndOffset;
        if (splice) RBeam.Lv = LBeam.Lv - LBeam.TopLevel + RBeam.TopLevel;
        FollowFlangeBolts(LMomToWeb, LMomToWebTopPlate);
        if (Beam.DT != 0) LTobToFirstBolt = Beam.Lv + Beam.DT + ClipAngle.BeamWeld;
    }
    // A girder's elevation, and the skew rules.
    if (ConnectionTypeCode == kBeamToGirder)
        Girder.TopElevation = ReadElevation(
            BeamField::GirderElevationFeet, BeamField::GirderElevationInches,
            BeamField::GirderElevationNumerator, BeamField::GirderElevationDenominator);
    SkewRules();
}

} // namespace

ElevationParts SplitElevation(float elevation) {
    ElevationParts p;
    p.feet = std::trunc(elevation / 12);
    const float rest = elevation - 12 * p.feet;
    p.inches = std::trunc(rest);
    const float fraction = rest - p.inches;
    const float sign = fraction > 0 ? 1.0f : fraction < 0 ? -1.0f : 0.0f;
    p.numerator = std::trunc(16 * fraction + 0.5f * sign);
    p.denominator = 16;
    // Halving ends: a float numerator loses a factor each turn.
    for (int turn = 0; turn < 4 && p.numerator != 0 && std::fmod(p.numerator, 2.0f) == 0; ++turn) {
        p.numerator /= 2;
        p.denominator /= 2;
    }
    return p;
}

void BeamDataInOut(int16_t direction) {
    if (direction == 0)
        FillBeamPage();
    else
        StoreBeamPage();
}

std::string BeamPageRefusal() {
    AttachmentsForm& a = Attachments();
    // The parts of an elevation and of a ratio share the label before them;
    // the fill captions the girder's elevation on label 14.
    auto name = [&a](int16_t box) {
        int16_t label = box;
        if (box >= BeamField::TopElevationFeet && box <= BeamField::TopElevationDenominator)
            label = BeamField::TopElevationFeet;
        else if (box >= BeamField::GirderElevationDenominator &&
                 box <= BeamField::GirderElevationFeet)
            label = 14;
        else if (box == BeamField::SkewB)
            label = BeamField::SkewA;
        else if (box == BeamField::InclineB)
            label = BeamField::InclineA;
        return a.BeamLabels(label).Caption();
    };
    std::vector<int16_t> boxes;
    for (int16_t b = BeamField::TopCopeLength; b <= BeamField::InclineB; ++b) {
        if (a.BeamData(b).Enabled() && pages::HoldsNoSingle(a.BeamData(b))) return name(b);
        boxes.push_back(b);
    }
    // Feet in inches, rounded copes and the sums of the store may leave the
    // float range although each box fits it.
    const bool lost = pages::StoreLosesANumber(
        StoreBeamPage, Beam, RBeam, LBeam, Girder, RBeamSkew, LBeamSkew, RMomToWeb,
        RMomToWebTopPlate, LMomToWeb, LMomToWebTopPlate, REndOffset, LEndOffset, RTobToFirstBolt,
        LTobToFirstBolt, FlangeTeeEndOffset);
    if (!lost) return {};
    const int16_t largest = pages::LargestNumberBox(a.BeamData, boxes);
    return largest >= 0 ? name(largest) : a.BeamLabels(BeamField::TopElevationFeet).Caption();
}

void Attachments_BeamSkewOrInclined_Click(int16_t index) {
    AttachmentsForm& a = Attachments();
    const bool skewed = index == 0;
    const bool inclined = index == 1;
    if (index < 0 || index > 2) return;
    a.BeamLabels(15).SetEnabled(skewed);
    a.BeamData(BeamField::SkewA).SetEnabled(skewed);
    a.BeamData(BeamField::SkewB).SetEnabled(skewed);
    a.BeamLabels(17).SetEnabled(inclined);
    a.BeamData(BeamField::InclineA).SetEnabled(inclined);
    a.BeamData(BeamField::InclineB).SetEnabled(inclined);
    BeamSkew.Skewed = skewed ? -1 : 0;
    BeamSkew.Inclined = inclined ? -1 : 0;
}

void KestrumWin_ResetBeamSkewInclined() {
    if (!(Beam.M != 0 || ConnectionTypeCode == kColumnSplice || ConnectionTypeCode == kBeamSplice))
        return;
    AttachmentsForm& a = Attachments();
    a.BeamSkewOrInclined(2).SetValue(true);
    a.SkewOrInclined.SetVisible(false);
    BeamSkew = SkewData{};
    RBeamSkew = SkewData{};
    LBeamSkew = SkewData{};
}

void AttachBeamPage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.BeamSkewOrInclined.onClick = Attachments_BeamSkewOrInclined_Click;
    });
}
