// The note on the support's local bending under the beam's axial force.
#include "design/stiffeners/local_stress.h"
#include "tests/design/shear/design_fixture.h"

#include <gtest/gtest.h>

namespace {

using design_test::DesignTest;
using design_test::LinesOf;
using design_test::ReportOf;

class ColumnLocalStressTest : public DesignTest {};

TEST_F(ColumnLocalStressTest, NoteByConfigurationWhenTheBeamCarriesAnAxialForce) {
    struct Case {
        int16_t code;
        float p;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {kBeamToColumnFlange, 20, {" ", "1Column flange local bending was not checked! "}},
        {kBeamToColumnWeb,
         -15,
         {" ", "1Column Web local bending was not checked! "}}, // compression too
        {kBeamToGirder, 5, {" ", "1Girder web local bending was not checked! "}},
        {kBeamToHssColumn, 20, {" "}}, // an HSS column: the empty line only
        {kBeamSplice, 20, {" "}},      // a beam splice: the empty line only
        {kBeamToColumnFlange, 0, {}},  // no axial force: not even the empty line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ConnectionTypeCode = c.code;
        Beam.p = c.p;
        EXPECT_EQ(LinesOf(ReportOf([] { ColumnLocalStress(); })), c.lines);
        EXPECT_EQ(HeadingCount, 0) << "the note is no heading";
    }
}

} // namespace
