// A column splice as the splice page leaves it, for the splice tests: case A
// (W14X90 over W14X145, "Flange Plates" bolted to both) and a report run.
#pragma once

#include "design/splice/column_splice.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace splice_test {

using namespace design_test;

class SpliceTest : public DesignTest {
  protected:
    /// Case A, as the splice page leaves it: W14X90 (A992) over W14X145,
    /// "Flange Plates" bolted to both, A36, 7/8 in. A325-N in standard
    /// holes, Check mode, 2PL 36 X 9 X 1 with 6 rows on each flange, filler
    /// widths 8.5 (upper) and 0; C 1600, Ms 6000 k-in., T 0, Cmin 400, V 40.
    void CaseA() {
        AiscEdition = "AISC13";
        DesignMode = "Check";
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X145", "A992", 50, 65);
        ColSpliceBolts = Bolts(0.875f, "N ", 3, 1.5f, 1.5f);
        UpperSpliceBolts = ColSpliceBolts;
        LowerSpliceBolts = ColSpliceBolts;
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Flange Plates";
        s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
        s.BoltText = kBoltText78;
        s.Material = "A36";
        s.Fy = 36;
        s.Fu = 58;
        s.FlPLTopLength = s.FlPLBotLength = 18;
        s.FlPLLength = 36;
        s.FlPLWidth = 9;
        s.FlPLThickness = 1;
        s.BoltRowsUCFl = s.BoltRowsLCFl = 6;
        for (float* hole : {&s.HoleVertUC, &s.HoleHorizUC, &s.HoleVertLC, &s.HoleHorizLC,
                            &s.HoleVertUPL, &s.HoleHorizUPL, &s.HoleVertLPL, &s.HoleHorizLPL})
            *hole = 0.9375f;
        s.FillerLengthUCFl = 18;
        s.FillerWidthUCFl = 8.5f;
        s.FillerWidthLCFl = 0;
        s.Tension = 0;
        s.Cmin = 400;
        s.WebShearIsVs = 0;
        Column.p = 1600;
        Column.M = 6000;
        Column.V = 40;
    }

    /// The report lines of one splice run.
    std::vector<std::string> Run() {
        return LinesOf(ReportOf([] { DesignColumnSplice(); }));
    }
};

} // namespace splice_test
