#include "design/shear/single_plate_moment.h"

#include "design/shear/single_plate_moment_parts.h"
#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/eccentric_bolts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>
#include <string>

namespace single_plate_moment {

bool WithMoment() {
    return Beam.M != 0;
}

float PlateCount() {
    return WebPlateCount == 2 ? 2.0f : 1.0f;
}

float BoltDistanceFromSupport() {
    return Beam.EndOffset + Beam.Lh;
}

float ColumnFlangeOutstand() {
    return (Column.BF - Column.tw) / 2;
}

bool LeftSide() {
    return SideName == "Left";
}

void RunEccentricity(Call& c) {
    const int16_t code = ConnectionTypeCode;
    const bool moment = WithMoment();
    const float co = BoltDistanceFromSupport();
    const float lines = (WebPlate.BoltLines - 1) * ShearPlateBolts.SpacingTrans;
    const float eh = ShearPlateBolts.EdgeTrans;
    float& b = WebPlate.Width;
    if (code == kBeamToColumnWeb) {
        const float inside = ColumnFlangeOutstand();
        b = inside + co + lines + eh;
        c.eb = moment ? 0 : inside + co + lines / 2;
        c.a = moment ? co : inside + co;
    } else if (code == kBeamToGirder) {
        b = co + lines + eh;
        if (moment) {
            c.eb = (Girder.BF - Girder.tw) / 2 + co + lines / 2;
            c.a = co;
        } else {
            c.eb = Girder.tw / 2 + co + lines / 2;
            c.a = Girder.tw / 2 + co;
        }
    } else if (code == kBeamToHssColumn || code == kBeamToColumnFlange || code == kFema350) {
        if (moment && WebPlateEccentricityAISC) {
            // The AISC method: the moment connection takes the eccentricity.
            c.eb = 0;
            c.a = 0;
            return;
        }
        b = co + lines + eh;
        if (moment) {
            // The column flange is taken to restrain the plate: half the
            // eccentricity on each side of the inflection point.
            c.eb = (co + lines / 2) / 2;
            c.a = co / 2;
        } else if (!WebPlateOptions.WithStiffeners) {
            c.eb = co + lines / 2;
            c.a = co;
        }
    } else if (code == kBeamSplice) {
        c.eb = co + lines;
        c.a = co;
    }
}

namespace {

/// The vertical hole of the plate as the net sections take it.
float NetHole() {
    return WebPlate.HoleLateral + FractionofinchN(1);
}

} // namespace

float Zg(float L) {
    return L * L / 4;
}

float Sg(float L) {
    return L * L / 6;
}

float Zn(float L, float nR) {
    const float s = ShearPlateBolts.SpacingLong;
    const float dh = NetHole();
    const int rows = static_cast<int>(nR);
    if (rows % 2 == 0) return L * L / 4 - s * dh * nR * nR / 4;
    // An odd row count puts a hole on the neutral axis: its own two halves
    // take dh^2 / 4 off the section besides the holes at s, 2 s, ... out.
    return L * L / 4 - s * dh * (nR * nR - 1) / 4 - dh * dh / 4;
}

float Sn(float t, float L, float nR) {
    const float s = ShearPlateBolts.SpacingLong;
    return t * L * L / 6 - Quotient(t * NetHole() * s * s * nR * (nR * nR - 1), 6 * L);
}

Buckling PlateBuckling(float t, float c, float L, float nR) {
    Buckling k;
    const float Fy = WebPlate.Fy;
    const float ratio = Quotient(L, c);
    k.lambda =
        Quotient(L * std::sqrt(std::fmax(Fy, 0.0f)), 10 * t * std::sqrt(475 + 280 * ratio * ratio));
    if (k.lambda <= 0.7f)
        k.Q = 1;
    else if (k.lambda <= 1.41f)
        k.Q = 1.34f - 0.486f * k.lambda;
    else
        k.Q = 1.30f / (k.lambda * k.lambda);
    k.phiFcr = FiOmega0_9N * k.Q * Fy;
    k.Sn = Sn(t, L, nR);
    k.Rn = Quotient(k.phiFcr * k.Sn, c);
    return k;
}

float BucklingThickness(float tReq, float c, float L, float nR, float V) {
    const float step = FractionofinchN(1);
    float tb = tReq - step;
    // A plate without strength or free length never carries V: the bound
    // keeps the last trial, whose check the report shows failing.
    for (int i = 0; i < kMaxBucklingSteps; ++i) {
        tb += step;
        if (Meets(PlateBuckling(tb, c, L, nR).Rn, V)) break;
    }
    return tb;
}

float BucklingFreeLength() {
    float c = WebPlate.Width - ShearPlateBolts.EdgeTrans -
              ShearPlateBolts.SpacingTrans * (WebPlate.BoltLines - 1);
    if (ConnectionTypeCode == kBeamToColumnWeb && WithMoment()) c -= ColumnFlangeOutstand();
    return c;
}

FlexureWithShear PlateFlexureWithShear(float t, float L, float V) {
    FlexureWithShear f;
    // The factor goes on the yield stress inside the root, so that the shear
    // is measured against the factored Fy. On the root as a whole the shear
    // took its share of the nominal Fy only, and the plate kept more
    // flexural strength beside it than it has (most in ASD).
    const float phiFy = FiOmega0_9N * WebPlate.Fy;
    f.fv = Quotient(V, t * L);
    f.term = phiFy * phiFy - 3 * f.fv * f.fv;
    f.Z = PlateCount() * t * Zg(L);
    if (f.term > 0 && std::isfinite(f.term)) {
        f.Fcr = std::sqrt(f.term);
        f.Mn = f.Fcr * f.Z;
    }
    return f;
}

int MaxThicknessExemption(float t) {
    const BoltData& b = ShearPlateBolts;
    const float db = b.Diameter;
    const float limit = db / 2 + FractionofinchN(1);
    const bool A = t <= limit;
    const bool B = Beam.tw <= limit;
    const bool G = b.EdgeTrans >= 2 * db;
    const bool H = Beam.Lh >= 2 * db;
    const int16_t nL = WebPlate.BoltLines;
    if (H && G && (A || B) && nL == 1) return 1;
    if (H && G && A && B && nL == 2) return 2;
    return 0;
}

float PureMomentCoefficient() {
    const BoltData& b = ShearPlateBolts;
    float C = 0;
    EccentricBolt(1000, b.SpacingLong, b.SpacingTrans, WebPlate.BoltLines, WebPlate.BoltRows, C);
    if (C < 10) return RoundToInteger(C * 100) / 100.0f;
    if (C < 98) return RoundToInteger(C * 10) / 10.0f;
    return RoundToInteger(C);
}

namespace {

/// Nominal shear stress of one bolt for the maximum thickness check, by
/// grade, units and edition; a non-ASTM bolt takes its share of its Fu.
float MaxThicknessBoltStress() {
    const std::string grade = TrimRight(ShearPlateBolts.Grade);
    const bool us = Units == "US";
    const bool aisc14 = AiscEdition == "AISC14";
    if (grade == "A325") return us ? (aisc14 ? 54.0f : 48.0f) : (aisc14 ? 372.0f : 330.0f);
    if (grade == "A490") return us ? (aisc14 ? 68.0f : 60.0f) : (aisc14 ? 457.0f : 414.0f);
    return (aisc14 ? 0.45f : 0.4f) * ChosenBoltGradeFu();
}

} // namespace

MaxThickness PlateMaxThickness(float t) {
    MaxThickness m;
    if (WithMoment()) return m;
    m.exemption = MaxThicknessExemption(t);
    if (m.exemption != 0) return m;
    m.checked = true;
    const float db = ShearPlateBolts.Diameter;
    const float L = WebPlate.Length;
    m.FvAb = MaxThicknessBoltStress() * 3.1415926f * db * db / 4;
    m.Cp = PureMomentCoefficient();
    m.Mmax = 1.25f * m.FvAb * m.Cp;
    m.tmax = Quotient(6 * m.Mmax, WebPlate.Fy * L * L);
    return m;
}

float MomentPlateThickness() {
    const bool welded = Beam.MomentKind == "Direct Welding";
    const float top = welded ? MomToWebTopPlate.ExtensionThickness : MomToWebTopPlate.Thickness;
    const float bottom = welded ? MomToWebBotPlate.ExtensionThickness : MomToWebBotPlate.Thickness;
    return max(top, bottom);
}

float CoupleEccentricity() {
    const float setback =
        WebPlateEccentricityAISC ? Beam.EndOffset : ColumnFlangeOutstand() + Beam.EndOffset;
    return setback + Beam.Lh + (WebPlate.BoltLines - 1) * ShearPlateBolts.SpacingTrans / 2;
}

void MomentExtension(WebPlateExtData& ext, const MomentToWebData& common,
                     const MomentToWebData& bottom, const MemberData& beam) {
    if (beam.MomentKind != "Flange Plates") {
        ext.WidthInsideColumnWeb = ColumnFlangeOutstand() + common.a - beam.EndOffset;
        ext.LengthInColumnWeb = beam.d - beam.tf - (bottom.ExtensionThickness + beam.tf) / 2;
    } else {
        ext.WidthInsideColumnWeb = ColumnFlangeOutstand();
        ext.LengthInColumnWeb = beam.d;
    }
}

SupportWeldGroup SupportWeld(const Call& c) {
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToColumnWeb && WithMoment())
        return {WebPlateExt.LengthInColumnWeb - c.weldDeduction, 0};
    if (code == kBeamToHssColumn || code == kBeamToColumnFlange) {
        const float L = WebPlate.Length;
        const float co = BoltDistanceFromSupport();
        return {L, WebPlateEccentricityAISC ? 0 : Quotient(co, 2 * L)};
    }
    const float L =
        WebPlateOptions.WithStiffeners ? WebPlateOptions.StiffenerClearSpacing : WebPlate.Length;
    return {L - c.weldDeduction, 0};
}

} // namespace single_plate_moment

RbsBoltLevel RbsFirstBoltLevel(float d, float tf, float edgeLong) {
    RbsBoltLevel r;
    r.a = max(FractionofinchN(12), 0.75f * tf) + FractionofinchN(6);
    r.webDepth = d - 2 * (r.a + tf);
    // Down to the quarter inch (6 mm) below, not above: the bolt must stay
    // clear of the protected zone. The small allowance keeps a level that
    // lies on a step from dropping a whole step through float noise.
    const float q = ceyrekinchn;
    const float below = edgeLong + (d - r.webDepth) / 2;
    r.Lv = q > 0 ? std::floor(below / q + 1e-5f) * q : below;
    r.availableDepth = d - 2 * r.Lv;
    return r;
}

namespace {

using namespace single_plate_moment;

bool IsWeldedWebType(const std::string& type) {
    return type == "WUF-W" || type == "FF" || type == "WFP";
}

/// The first bolt level of each active side's beam under a reduced beam
/// section; the working beam and the web depths take the side being
/// designed.
void SetRbsBoltLevels(float& availableWebDepth, float& halfWebDepth) {
    const bool designingLeft = LeftSide();
    for (const bool right : {true, false}) {
        if (!(right ? RightSideActive : LeftSideActive)) continue;
        MemberData& beam = right ? RBeam : LBeam;
        const BoltData& bolts = right ? RShearPlateBolts : LShearPlateBolts;
        const RbsBoltLevel level = RbsFirstBoltLevel(beam.d, beam.tf, bolts.EdgeLong);
        beam.Lv = level.Lv;
        if (right == designingLeft) continue;
        Beam.Lv = level.Lv;
        halfWebDepth = level.webDepth;
        availableWebDepth = level.availableDepth;
    }
}

/// The options a moment connection forces on the plate.
void ForceOptions() {
    if (!WithMoment()) return;
    WebPlateOptionsData& o = WebPlateOptions;
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToColumnWeb) {
        o.Extended = -1;
        o.WithStiffeners = -1;
    } else if (code == kBeamToGirder) {
        o.Extended = 0;
        o.WithStiffeners = 0;
        if (Beam.EndOffset > YarimInchN) Beam.EndOffset = YarimInchN;
    } else if (code < kBeamToColumnWeb || code == kFema350) {
        o.Extended = -1;
        o.WithStiffeners = 0;
    }
}

/// The part of a column or girder web this plate's weld may use, from both
/// sides' shear per unit stiffener spacing.
void ShareSupportWeb(Call& c) {
    const int16_t code = ConnectionTypeCode;
    if (code != kBeamToColumnWeb && code != kBeamToGirder) return;
    const float tw = code == kBeamToColumnWeb ? Column.tw : Girder.tw;
    c.supportThickness = tw;
    c.supportShare = tw;
    if (!(RBeam.V > 0 && LBeam.V > 0)) return;
    const float HR = RWebPlateOptions.StiffenerClearSpacing;
    const float HL = LWebPlateOptions.StiffenerClearSpacing;
    if (HR > 0 && HL > 0 && RightShearDesigned && LeftShearDesigned)
        c.supportShare = tw * Quotient(Quotient(Beam.V, WebPlateOptions.StiffenerClearSpacing),
                                       RBeam.V / HR + LBeam.V / HL);
}

/// The plate's edge distances: sheared-edge minima, the vertical edge also
/// for the hole across it. A checked plate keeps the distances it was given,
/// so that a short one is reported.
void SetEdgeDistances(const Call& c) {
    if (DesignMode != "Design") return;
    BoltData& b = ShearPlateBolts;
    b.EdgeLong = ShearedEdge(b.Diameter);
    float FuT = WebPlate.Fu * WebPlate.Thickness;
    const float required = MinimumEdgeDist(b.Diameter, c.P, FuT, ShearedEdge(b.Diameter), b.C2,
                                           WebPlate.HoleLongitudinal, b.HoleType);
    if (b.EdgeTrans < required) b.EdgeTrans = required;
}

/// The other side's plate, until designed, counts as 1 long; a plate that is
/// not extended has its whole length on the column web.
void OtherSideDefaults() {
    const bool left = LeftSide();
    PlateData& plate = left ? RWebPlate : LWebPlate;
    WebPlateExtData& ext = left ? RWebPlateExt : LWebPlateExt;
    const WebPlateOptionsData& options = left ? RWebPlateOptions : LWebPlateOptions;
    if (plate.Length == 0) plate.Length = 1;
    if (options.Extended != -1) ext.LengthInColumnWeb = plate.Length;
}

/// The extension geometry and the support values by configuration.
void SetExtension(Call& c) {
    const int16_t code = ConnectionTypeCode;
    const bool left = LeftSide();
    MemberData& beam = left ? LBeam : RBeam;
    PlateData& plate = left ? LWebPlate : RWebPlate;
    WebPlateExtData& ext = left ? LWebPlateExt : RWebPlateExt;
    if (code == kBeamToColumnWeb && WithMoment()) {
        for (WebPlateExtData* e : {&RWebPlateExt, &LWebPlateExt})
            if (e->LengthInColumnWeb == 0) e->LengthInColumnWeb = 1;
        OtherSideDefaults();
        c.supportThickness = Column.tw;
        ext.LengthInBeamWeb = plate.Length;
        ext.Thickness = plate.Thickness;
        MomentExtension(ext, left ? LMomToWeb : RMomToWeb,
                        left ? LMomToWebBotPlate : RMomToWebBotPlate, beam);
        if (left) {
            const float q = std::fabs(Quotient(LBeam.V, LWebPlateExt.LengthInColumnWeb));
            const float qOther = std::fabs(Quotient(RBeam.V, RWebPlateExt.LengthInColumnWeb));
            c.supportShare = Column.tw * Quotient(q, q + qOther);
        }
        ext.WidthOutsideColumnWeb = plate.Width - ext.WidthInsideColumnWeb;
        WebPlateExt = ext;
        c.supportFu = Column.Fu;
    } else if (code == kBeamToColumnWeb) {
        WebPlateOptionsData& o = WebPlateOptions;
        if (o.StiffenerClearSpacing < FiveInchN && o.Extended && o.WithStiffeners)
            o.StiffenerClearSpacing = Beam.d;
        OtherSideDefaults();
        c.supportThickness = Column.tw;
        ext.LengthInBeamWeb = plate.Length;
        ext.Thickness = plate.Thickness;
        ext.WidthInsideColumnWeb = ColumnFlangeOutstand();
        ext.LengthInColumnWeb = (left ? LWebPlateOptions : RWebPlateOptions).StiffenerClearSpacing;
        ext.WidthOutsideColumnWeb = plate.Width - ext.WidthInsideColumnWeb;
        WebPlateExt = ext;
        c.supportFu = Column.Fu;
    } else if (code == kBeamToGirder) {
        c.supportShare =
            Girder.tw * Quotient(std::fabs(beam.V), std::fabs(LBeam.V) + std::fabs(RBeam.V));
        c.supportThickness = Girder.tw;
        c.supportFu = Girder.Fu;
    } else if (code == kColumnSplice || code == kBeamSplice) {
        c.supportShare = 0;
    } else if (code == kBeamToHssColumn || code == kBeamToColumnFlange || code == kFema350) {
        c.supportShare = Column.tf;
        c.supportThickness = Column.tf;
        c.supportFu = Column.Fu;
    }
}

/// The support weld length lost at the ends: at the column web's
/// stiffeners, or the girder's fillets.
float WeldLengthDeduction() {
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToColumnWeb)
        return !WithMoment() && !WebPlateOptions.WithStiffeners ? 0 : BirInchN;
    if (code == kBeamToGirder && WebPlateOptions.WithStiffeners)
        return 2 * (Girder.k_Design - Girder.tf);
    return 0;
}

/// Bolt count, the couple force of a column-web plate with a moment, the
/// column web stiffener of one without, and the checked plate's width.
void Finish(const Call& c) {
    ShearPlateBolts.NumberOfBolts = static_cast<int16_t>(WebPlate.BoltLines * WebPlate.BoltRows);
    if (ConnectionTypeCode != kBeamToColumnWeb) return;
    // The run stores the working extension only beside a moment connection;
    // without one the side's record would show the plate of the run before.
    (LeftSide() ? LWebPlateExt : RWebPlateExt) = WebPlateExt;
    if (WithMoment()) {
        FShear = Quotient(c.V * CoupleEccentricity(), WebPlateExt.LengthInColumnWeb);
    } else if (WebPlateOptions.WithStiffeners) {
        WebPlateStiffener.StiffenerWidth = ColumnFlangeOutstand();
        if (DesignMode != "Check")
            WebPlateStiffener.StiffenerThickness =
                PlateThickness(WebPlateStiffener.StiffenerWidth *
                               std::sqrt(Quotient(WebPlate.Fy, ElasticModulus)) / 0.56f);
    }
    if (DesignMode == "Check" && !WithMoment())
        WebPlate.Width = ColumnFlangeOutstand() + BoltDistanceFromSupport() +
                         (WebPlate.BoltLines - 1) * ShearPlateBolts.SpacingTrans +
                         ShearPlateBolts.EdgeTrans;
}

} // namespace

void DesignSinglePlatewMoment(float& H, float& V, float& MaxLength, float& MinLength) {
    Call c;
    c.P = H;
    c.V = V;
    // A FEMA-350 connection with a welded web has no plate; the others carry
    // the shear at the column face.
    if (FemaMode) {
        if (IsWeldedWebType(Fema.TypeCode)) return;
        c.V = Fema.Vf;
    }
    // A reduced beam section places the first bolt below its protected zone;
    // outside an intermediate moment frame the plate is not this designer's.
    if (SeismicMode && PQ358RBS) {
        if (!FramingIMF) return;
        SetRbsBoltLevels(MaxLength, MinLength);
    }
    ForceOptions();
    ShareSupportWeb(c);
    SetEdgeDistances(c);
    if (ConnectionTypeCode == kBeamToGirder && WebPlateOptions.Extended &&
        WebPlateOptions.WithStiffeners) {
        WebPlateOptions.StiffenerTopDistance = Girder.TopLevel - Beam.TopLevel - Girder.tf;
        WebPlateOptions.StiffenerClearSpacing = Girder.d - 2 * Girder.tf;
    }

    bool designed = true;
    {
        SilentReport silent;
        if (WebPlateOptions.Extended) {
            const bool left = LeftSide();
            WebPlateExtData& ext = left ? LWebPlateExt : RWebPlateExt;
            if (ext.LengthInColumnWeb == 0) {
                const float T = (left ? LBeam : RBeam).T;
                ext.LengthInColumnWeb = T;
                WebPlateExt.LengthInColumnWeb = T;
                // The working options are what the run stores as the side's:
                // set there too, the length stays the next run's.
                (left ? LWebPlateOptions : RWebPlateOptions).StiffenerClearSpacing = T;
                WebPlateOptions.StiffenerClearSpacing = T;
            }
        }
        SetExtension(c);
        c.weldDeduction = WeldLengthDeduction();
        if (DesignMode == "Design") designed = SizePlate(c, MaxLength);
        if (designed) Finish(c);
    }
    if (!ReportOn) return;
    if (!designed) {
        ReportShearTooHigh();
        return;
    }
    ReportPlate(c);
}
