#include "brace/records/gusset.h"

#include "brace/records/units.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "platform/shell/globals_reset.h"

namespace brace {

void Put(platform::BinaryOut& out, const GussetRecord& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, GussetRecord& r) {
    model_detail::GetFields(in, r);
}

namespace {

PerMember<GussetRecord> gussetState{};

void ResetGussets() {
    gussetState = PerMember<GussetRecord>{};
}

const bool kGussetsResetRegistered = platform::RegisterGlobalsReset(&ResetGussets);

} // namespace

PerMember<GussetRecord>& GussetData = gussetState;

void SetGussetDefaults(GussetRecord& gusset, bool keepOutline) {
    if (!keepOutline) {
        gusset.ColumnSide = 20 * LengthFactor;
        gusset.BeamSide = 20 * LengthFactor;
        gusset.BeamFreeEdgeX = 0;
        gusset.ColumnFreeEdgeY = 0;
        gusset.BeamFreeEdgeY = 10 * LengthFactor;
        gusset.ColumnFreeEdgeX = 10 * LengthFactor;
    }
    gusset.Thickness = ::FractionofinchN(6);
    gusset.Hb = gusset.Vb = gusset.Hc = gusset.Vc = gusset.Mb = gusset.Mc = 0;
    gusset.Material = ::Units == "Metric" ? "A36M" : "A36";
    gusset.ColumnSetback = HalfInch;
    gusset.BoltEdgeDistance = StdEdgeDistance;
    gusset.BraceGap = HalfInch;
    gusset.TransverseEdgeDistance = StdEdgeDistance;
}

void ChooseClipAnglesWithoutBeam(int m) {
    if (!IsBrace(m)) return;
    ColumnConnectionType[m] = "Clip Angles";
    WeldedToColumn[m] = 0;
    if (GussetData[m].ColumnSetback == 0) GussetData[m].ColumnSetback = HalfInch;
}

} // namespace brace
