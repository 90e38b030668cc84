#include "brace/ui/dialogs/apply_gusset_beam.h"

#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "brace/ui/dialogs/apply_rules.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <cmath>

namespace brace {

namespace apply_gusset_detail {

// The brace across the joint at the same level, which shares its gusset in
// the V-brace configuration.
int16_t OppositeBrace(int16_t m) {
    return static_cast<int16_t>(m <= 4 ? m + 2 : m - 2);
}

bool GussetWithoutBeam(int16_t m) {
    return GussetColumnOnly[m] != 0 || SharedColumnGusset[m] != 0;
}

// The flags of the gusset welds that the beam weld box guards, all set alike.
void GussetWeldFlags(int16_t m, int16_t value) {
    GussetBeamWeldSpecified[m] = value;
    for (int16_t k : {static_cast<int16_t>(PartnerBrace(m)), m})
        if (GussetWithoutBeam(k)) GussetColumnWeldSpecified[k] = value;
    if (JointConfiguration == 1) GussetBeamWeldSpecified[OppositeBrace(m)] = value;
}

void GussetWelds(AnglesAndPlatesForm& f, int16_t m) {
    GussetRecord& g = GussetData[m];
    const float w = BoxNumber(f.GussetPlateProp(10));
    const float size = w / static_cast<float>(WeldSizeDivisor);
    const float held = GussetWithoutBeam(m) ? GussetColumnWeld[m] : g.BeamWeld;
    if (w == 0)
        GussetWeldFlags(m, 0);
    else if (size != held)
        GussetWeldFlags(m, -1);
    const int16_t partner = static_cast<int16_t>(PartnerBrace(m));
    if (GussetColumnOnly[m]) {
        GussetColumnWeld[m] = size;
    } else if (SharedColumnGusset[m]) {
        GussetColumnWeld[m] = size;
        GussetColumnWeld[partner] = size;
    } else if (JointConfiguration == 1) {
        GussetData[OppositeBrace(m)].BeamWeld = size;
        g.BeamWeld = size;
    } else {
        if (WeldedToColumn[m]) {
            const float column = BoxNumber(f.GussetPlateProp(11)) / WeldSizeDivisor;
            ApplyFlagRule(GussetColumnWeldSpecified[m], column, GussetColumnWeld[m]);
            GussetColumnWeld[m] = column;
        }
        g.BeamWeld = size;
    }
}

void ShareThickness(int16_t from, int16_t to) {
    GussetData[to].Thickness = GussetData[from].Thickness;
    GussetThicknessSpecified[to] = GussetThicknessSpecified[from] ? -1 : 0;
}

void ShareMaterial(int16_t from, int16_t to) {
    GussetData[to].Material = GussetData[from].Material;
    GussetData[to].Fy = GussetData[from].Fy;
    GussetData[to].Fu = GussetData[from].Fu;
}

} // namespace apply_gusset_detail

void ApplyGussetBeamConnection(int16_t m) {
    if (m < 0 || m > 6) return;
    WeldedToBasePlate[m] =
        AnglesAndPlates().NoConnectionToBeam.Value() == platform::kChecked ? 0 : -1;
}

void ApplyBeamPage(int16_t m) {
    if (!IsBeam(m)) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    BeamEndSetback[m] = BoxNumber(f.BeamProp(0));
    ConnectionBolts[static_cast<size_t>(m)].EdgeTransGusset = BoxNumber(f.BeamProp(1));
}

void ApplyBasePlatePage() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const float left = BoxNumber(f.BeamProp(3));
    const float right = BoxNumber(f.BeamProp(4));
    if (left == 0 || right == 0)
        BasePlateLengthSpecified = 0;
    else
        BasePlateLengthSpecified = BasePlateLengthSpecified == -1 || left != BasePlate.LengthLeft ||
                                           right != BasePlate.LengthRight
                                       ? -1
                                       : 0;
    BasePlate.BasePlateCornerClip = BoxNumber(f.BeamProp(0));
    BasePlate.BasePlateExtension = BoxNumber(f.BeamProp(1));
    BasePlate.Thickness = BoxNumber(f.BeamProp(2));
    // The two horizontal slots of the column base stand for the plate.
    MemberSection[1].d = BasePlate.Thickness;
    MemberSection[2].d = BasePlate.Thickness;
    BasePlate.LengthLeft = left;
    BasePlate.LengthRight = right;
    const platform::ComboBox& list = f.AtachmentMaterial(4);
    const int16_t at = list.ListIndex();
    if (at < 0) return;
    BasePlate.Material = list.Text();
    if (at < static_cast<int16_t>(MaterialFy.size())) {
        BasePlate.Fy = MaterialFy[static_cast<size_t>(at)];
        BasePlate.Fu = MaterialFu[static_cast<size_t>(at)];
    }
}

void ApplyGussetPage(int16_t m) {
    if (!IsBrace(m)) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    auto box = [&](int16_t i) { return BoxNumber(f.GussetPlateProp(i)); };
    GussetRecord& g = GussetData[m];
    const int16_t partner = static_cast<int16_t>(PartnerBrace(m));
    // 1-2: outline and the edge forces of the load adjustment.
    g.ColumnSide = box(0);
    g.BeamSide = box(1);
    g.BeamFreeEdgeX = box(2);
    g.ColumnFreeEdgeY = box(7);
    g.BeamFreeEdgeY = box(8);
    g.ColumnFreeEdgeX = box(9);
    g.Vb = BoxNumber(f.Vforce(1));
    g.Vc = BoxNumber(f.Vforce(0));
    // 3: welds to the beam and the column.
    apply_gusset_detail::GussetWelds(f, m);
    // 4-5: thickness, shared where the braces share the gusset.
    const float t = box(3);
    ApplyPositiveFlagRule(GussetThicknessSpecified[m], t, g.Thickness);
    g.Thickness = t;
    if (SharedColumnGusset[m] || ContinuousClipAngles)
        apply_gusset_detail::ShareThickness(m, partner);
    if (JointConfiguration == 1)
        apply_gusset_detail::ShareThickness(m, apply_gusset_detail::OppositeBrace(m));
    // 6-7: setback from the column and the brace bolts' edge distance.
    g.ColumnSetback = box(4);
    BoltRecord& bolts = BraceBolts[static_cast<size_t>(m)];
    g.BoltEdgeDistance = box(5);
    if (g.BoltEdgeDistance < bolts.MinEdge) {
        g.BoltEdgeDistance = bolts.MinEdge;
        f.GussetPlateProp(5).SetText(DefaultNumberText(g.BoltEdgeDistance));
    }
    bolts.EdgeLongGusset = g.BoltEdgeDistance;
    bolts.Reserve1 = g.BraceEdgeIncrement;
    // 8: grade.
    g.Material = f.GussetPlateProp(6).Text();
    g.Fy = GussetMaterialFy;
    g.Fu = GussetMaterialFu;
    if (SharedColumnGusset[m]) apply_gusset_detail::ShareMaterial(m, partner);
    if (JointConfiguration == 1)
        apply_gusset_detail::ShareMaterial(m, apply_gusset_detail::OppositeBrace(m));
}

void ApplyBracePageValues(int16_t m) {
    if (!IsBrace(m)) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    GussetRecord& g = GussetData[m];
    // 9: the setback; a change below 0.01 in. is taken as the same value.
    const float v = BoxNumber(f.BraceProp(10));
    if (v == 0) BraceSetbackSpecified[m] = 0;
    if (std::fabs(BraceSetback[m] - v) > 0.01f * LengthFactor)
        BraceSetbackSpecified[m] = v > 0 ? -1 : 0;
    BraceSetback[m] = v;
    // 10: the gap; the sections welded to the gusset must overlap it.
    g.BraceGap = BoxNumber(f.BraceProp(0));
    const bool splicedHss = SectionType[m] == 4 && HSSSplicePlateOn[m] == -1;
    if (SectionType[m] > 0 && !splicedHss && g.BraceGap > -1) g.BraceGap = Min(-1.0f, -g.BraceGap);
    // 11-12: transverse edge distance and the flange gage (empty: the section's).
    g.TransverseEdgeDistance = BoxNumber(f.BraceProp(1));
    FlangeGage[m] = BoxNumber(f.BraceProp(2));
    if (FlangeGage[m] == 0) {
        f.BraceProp(2).SetText(PlainNumberText(MemberSection[m].Gage));
        FlangeGage[m] = BoxNumber(f.BraceProp(2));
    }
    MemberSection[m].Gage = FlangeGage[m];
}

} // namespace brace
