#include "ui/dialogs/seismic_binder_hooks.h"

#include "design/seismic/seismic_outside_calls.h"
#include "ui/dialogs/binders.h"

void InstallSeismicBinderHooks() {
    SinglePlateInOutHook = SinglePlateInOut;
    ColumnInOutHook = ColumnInOut;
    MomentEndPlateInOutHook = MomentEndPlateInOut;
}
