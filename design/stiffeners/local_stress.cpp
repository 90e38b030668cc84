#include "design/stiffeners/local_stress.h"

#include "kernel/report.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <string>

void ColumnLocalStress() {
    if (Beam.p == 0) return;
    std::string line;
    OKPrintToFile(line);
    switch (ConnectionTypeCode) {
    case kBeamToColumnFlange:
        line = "1Column flange local bending was not checked!";
        break;
    case kBeamToColumnWeb:
        line = "1Column Web local bending was not checked!";
        break;
    case kBeamToGirder:
        line = "1Girder web local bending was not checked!";
        break;
    default:
        return;
    }
    OKPrintToFile(line);
}
