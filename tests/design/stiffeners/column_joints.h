// Joints for the column side: a W14X61 column between two direct welded
// W24X76 beams, as the member panel and the column page leave them.
#pragma once

#include "tests/design/shear/design_fixture.h"

#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

namespace design_test {

/// A beam with a moment connection kind and its moment (k-in. or N-mm).
inline void MomentBeam(MemberData& beam, const std::string& name, const std::string& kind,
                       float M) {
    const bool us = Units == "US";
    Section(beam, name, us ? "A992" : "A992M", us ? 50.0f : 345.0f, us ? 65.0f : 450.0f);
    beam.MomentKind = kind;
    beam.M = M;
    beam.Layout2 = 0; // both centre lines drawn at the same level
}

/// The golden joint: W14X61 A992 column with V 40, two W24X76 direct welded
/// at 300 k-ft each, A36 doubler and stiffener material, extended doublers,
/// low seismic, no stiffeners from an earlier run.
inline void GoldenJoint() {
    ConnectionTypeCode = kBeamToColumnFlange;
    SeismicLoading = "Low";
    Framing = "OMF";
    Section(Column, "W14X61", "A992", 50, 65);
    Column.V = 40;
    MomentBeam(RBeam, "W24X76", "Direct Welding", 3600);
    MomentBeam(LBeam, "W24X76", "Direct Welding", 3600);
    DoublerPlate.Material = ColumnStiffeners.Material = "A36";
    DoublerPlate.Fy = ColumnStiffeners.Fy = 36;
    DoublerPlate.Fu = ColumnStiffeners.Fu = 58;
    UseExtendedDoublerPlate = -1;
}

} // namespace design_test
