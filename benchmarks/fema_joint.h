// The FEMA-350 joint of the benchmarks: a W24X76 beam on the right of a
// W14X132 column, 30 ft span, 1.2 k/ft, A36 plates, E70XX, the type chosen
// by its list index in the main window's FEMA-350 frame. Private to
// benchmarks.
#pragma once

#include "benchmarks/bench_session.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "platform/forms/controls.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "windows/kestrum_win.h"

#include <cstdint>

namespace bench {

inline void SetUpFemaJoint(int16_t type) {
    bench::StartUsSession("AISC14");
    bench::Section(Column, "W14X132");
    bench::Section(RBeam, "W24X76");
    RBeam.EndOffset = 0.5f;
    RightSideActive = -1;
    LeftSideActive = 0;
    Framing = "OMF";
    KestrumWinForm& main = KestrumWin();
    main.FemaConTypeList(0).SetListIndex(type);
    const char* typed[] = {"30", "12", "1.2", "0", "0", "", "", ""};
    for (int16_t i = 0; i < 8; ++i)
        main.FemaParameterValues(i).SetText(typed[i]);
    main.Sh_Shf.SetValue(platform::kChecked);
    // A36 plates at the first grade position, as the start-up loads it.
    main.MaterialList(0).Clear();
    main.MaterialList(0).AddItem("A36");
    main.FemaMaterial.Clear();
    main.FemaMaterial.AddItem("A36");
    main.FemaMaterial.SetListIndex(0);
    MaterialFy[0] = 36;
    MaterialFu[0] = 58;
    main.FemaWelds.SetText("E70XX");
    main.BeamData(0).SetText("0.5");
    main.BeamData(1).SetText("1.5");
    main.BeamData(2).SetText("2");
    main.BeamData(3).SetText("3");
}

} // namespace bench
