#include "ui/dialogs/beam_page.h"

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
    return ConnectionTypeCode == 4 && Beam.M != 0;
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
    return c == -1 || c == 0 || c == 1 || c == 3;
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
        side->InclineA = BeamNumber(19);
        side->InclineB = BeamNumber(20);
        Ratio(side->InclineA, side->InclineB, side->InclineRatio);
    } else if (side->Skewed != 0) {
        side->SkewA = BeamNumber(17);
        side->SkewB = BeamNumber(18);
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
        SetBox(19, side->InclineA);
        SetBox(20, side->InclineB);
        Attachments().BeamSkewOrInclined(1).SetValue(true);
    } else if (side->Skewed != 0) {
        SetBox(17, side->SkewA);
        SetBox(18, side->SkewB);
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
    // Step 2: Check mode opens the cope boxes.
    if (DesignMode == "Check") {
        for (int16_t i = 0; i < 4; ++i) {
            a.BeamLabels(i).SetEnabled(true);
            a.BeamData(i).SetEnabled(true);
        }
    }
    SetBox(4, Beam.Lv);
    // Step 3: the sketch and the boxes of the configuration.
    const bool girder = ConnectionTypeCode == 3;
    a.BeamSketch.LoadPicture(platform::DataFolder() + (girder ? "/bmskg.bmp" : "/bmskc.bmp"));
    a.BeamLabels(7).SetCaption(ElevationCaption("Top El."));
    if (girder) {
        SetBox(0, Beam.LT);
        SetBox(1, Beam.DT);
        SetBox(2, Beam.LB);
        SetBox(3, Beam.DB);
        ShowBoxes({16}, true);
        ShowBoxes({8, 9, 10, 13, 14, 15}, !Metric());
        ShowLabels({8, 10, 12, 13}, !Metric());
        ShowLabels({14}, true);
        a.BeamLabels(14).SetCaption(ElevationCaption("Girder Top El."));
    } else {
        a.BeamData(0).SetText("");
        a.BeamData(1).SetText("");
        if (ConnectionTypeCode > 2) {
            a.BeamData(2).SetText("");
            a.BeamData(3).SetText("");
        } else {
            SetBox(0, Beam.LT);
            SetBox(1, Beam.DT);
            SetBox(2, Beam.LB);
            SetBox(3, Beam.DB);
        }
        ShowBoxes({13, 14, 15, 16}, false);
        ShowLabels({12, 13, 14}, false);
        ShowBoxes({8, 9, 10}, !Metric());
        ShowLabels({8, 10}, !Metric());
    }
    // Step 4: record defaults.
    if (Beam.ef == 0) Beam.ef = TwoInchN;
    if (Beam.Lh == 0) Beam.Lh = StdEdgeDistance;
    // Step 5: the first web bolt clears the fillet and the bolt head.
    Beam.Lv = BeamNumber(4);
    if (Beam.TopCope != 0) {
        if (Beam.Lv == 0) Beam.Lv = StdEdgeDistance;
    } else if (Beam.Lv < Kdet(Beam) + CurrentBolt.Diameter) {
        Beam.Lv = ConvertInteger(Kdet(Beam) + CurrentBolt.Diameter, 4);
    }
    // Step 6.
    if (Beam.EndOffset == 0 && !SpliceWithMoment()) Beam.EndOffset = YarimInchN;
    // Step 7.
    SetBox(4, Beam.Lv);
    SetBox(5, Beam.Lh);
    if (!(ConnectionTypeCode == 1 && Beam.M != 0)) SetBox(6, Beam.EndOffset);
    SetBox(11, Beam.Gage);
    SetBox(12, Beam.ef);
    for (int16_t i = 0; i <= 6; ++i)
        a.BeamData(i).SetEnabled(true);
    ShowElevation(Beam.TopElevation, 7, 8, 9, 10);
    ShowElevation(Girder.TopElevation, 16, 15, 14, 13);
    // Step 8: in Design mode the copes are what the user typed.
    if (DesignMode == "Design") {
        for (int16_t i = 0; i < 4; ++i)
            a.BeamLabels(i).SetEnabled(true);
        if (ConnectionTypeCode > 3) {
            for (int16_t i = 0; i < 4; ++i)
                a.BeamData(i).SetEnabled(false);
        } else {
            Beam.LT = CopeUp(BeamNumber(0));
            Beam.DT = CopeUp(BeamNumber(1));
            Beam.LB = CopeUp(BeamNumber(2));
            Beam.DB = CopeUp(BeamNumber(3));
        }
    }
    // Step 9: box defaults.
    if (BeamNumber(6) == 0 && !SpliceWithMoment()) a.BeamData(6).SetText(YarimInch);
    if (BeamNumber(11) == 0) {
        const float gage = LeftSideActive != 0 ? LBeam.Gage : RightSideActive != 0 ? RBeam.Gage : 0;
        SetBox(11, gage);
    }
    for (int16_t i : {12, 4, 5})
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
    // Step 1.
    Beam.LT = CopeUp(BeamNumber(0));
    Beam.DT = CopeUp(BeamNumber(1));
    Beam.LB = CopeUp(BeamNumber(2));
    Beam.DB = CopeUp(BeamNumber(3));
    Beam.Lv = BeamNumber(4);
    Beam.Lh = BeamNumber(5);
    Beam.ef = BeamNumber(12);
    Beam.Gage = BeamNumber(11);
    Beam.EndOffset = BeamNumber(6);
    FlangeTeeEndOffset = Beam.EndOffset;
    // Steps 2-4.
    Beam.TopElevation = ReadElevation(7, 8, 9, 10);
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
    Beam.T = Beam.d - max(Beam.DB, Kdet(Beam)) - max(Beam.DT, Kdet(Beam));
    // Step 5: the side, the first bolts of a splice level with each other.
    const bool splice = ConnectionTypeCode == 4;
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
    // Step 6.
    if (ConnectionTypeCode == 3) Girder.TopElevation = ReadElevation(16, 15, 14, 13);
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

void Attachments_BeamSkewOrInclined_Click(int16_t index) {
    AttachmentsForm& a = Attachments();
    const bool skewed = index == 0;
    const bool inclined = index == 1;
    if (index < 0 || index > 2) return;
    a.BeamLabels(15).SetEnabled(skewed);
    a.BeamData(17).SetEnabled(skewed);
    a.BeamData(18).SetEnabled(skewed);
    a.BeamLabels(17).SetEnabled(inclined);
    a.BeamData(19).SetEnabled(inclined);
    a.BeamData(20).SetEnabled(inclined);
    BeamSkew.Skewed = skewed ? -1 : 0;
    BeamSkew.Inclined = inclined ? -1 : 0;
}

void KestrumWin_ResetBeamSkewInclined() {
    if (!(Beam.M != 0 || ConnectionTypeCode == 2 || ConnectionTypeCode == 4)) return;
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
