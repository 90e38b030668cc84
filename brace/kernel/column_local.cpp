#include "brace/kernel/column_local.h"

#include "brace/kernel/beam_local.h"
#include "brace/kernel/column_flange.h"
#include "brace/kernel/column_web.h"
#include "brace/kernel/column_web_bending.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/hss_walls.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/report.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "windows/report.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace brace {

namespace {

/// A heading counted at the current line whose list entry may never come:
/// a gusset with no connection to the column keeps the count raised.
void CountHeading() {
    ++HeadingCount;
    const std::size_t entry = static_cast<std::size_t>(HeadingCount);
    if (HeadingLine.size() <= entry) HeadingLine.resize(entry + 1, 0);
    HeadingLine[entry] = ReportLineCount;
}

std::string MemberDisplayName(int m) {
    return AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1));
}

/// Step 2; false when the section ends with its heading (the upper of two
/// braces on one gusset).
bool WriteHeading(int m) {
    CountHeading();
    PrintReportLine(std::string(38, '-'));
    PrintReportLine("");
    if (IsBeam(m)) {
        PrintReportLine("1Beam and Column Local Stresses");
        PrintReportLine("1for " + MemberDisplayName(m));
        ::Report().HeadingList.AddItem(JointConfiguration == 2
                                           ? std::string("Column Local Stresses")
                                           : GussetSupportName + " and Column Local Stresses");
        PrintReportLine("  ");
        return true;
    }
    // A gusset with no connection to the column gets no heading.
    if (ClipAngles[m].Position > 3) return true;
    PrintReportLine("1Column Local Stresses");
    // Braces of one gusset on clip angles each stand on their own angles,
    // which the column carries one by one; a weld along the whole edge
    // brings both braces' forces to it at once.
    const bool shared = TwoBracesOnColumnSide[m] != 0 && !ClipAnglesWithoutBeam(m);
    if (shared)
        PrintReportLine(m <= 4 ? "1for right hand side connection"
                               : "1for left hand side connection");
    else
        PrintReportLine("1for " + MemberDisplayName(m));
    ::Report().HeadingList.AddItem("   Column Local Stresses");
    PrintReportLine("  ");
    if ((m == 3 || m == 5) && shared) {
        PrintReportLine(" (See Lower Brace Calculation.)");
        PrintReportLine("  ");
        return false;
    }
    return true;
}

void WColumnChecks(int m) {
    const std::string& type = ColumnConnectionType[m];
    const bool inPlane = ColumnWebInPlane();
    if (WeldedToColumn[m] != -1 && type != "Single Plate")
        RunLocalCheckStep([m] { ColumnBoltBearing(m); });
    if (inPlane && WeldedToColumn[m] == 0 && type != "Single Plate")
        RunLocalCheckStep([m] { ColumnFlangeBendingAndShear(m); });
    if (inPlane)
        RunLocalCheckStep([m] { ColumnWebYieldingAndCrippling(m); });
    else
        RunLocalCheckStep([m] { CheckColumnWebOutOfPlane(m); });
}

void HSSColumnChecks(int m) {
    const std::string& type = ColumnConnectionType[m];
    if (WeldedToColumn[m] == -1 || type == "Single Plate") {
        RunLocalCheckStep([m] { HSSWallShearCapacity(m); });
        RunLocalCheckStep([m] { HSSWallPunchingShear(m); });
        RunLocalCheckStep([m] { HSSWallFlexuralYielding(m); });
    } else if (type == "Fabricated Tee") {
        RunLocalCheckStep([m] { HSSSideWallYielding(m); });
        RunLocalCheckStep([m] { HSSSideWallCrippling(m); });
        const float B = ColumnWebInPlane() ? MemberSection[0].BF : MemberSection[0].d;
        // Only a flange plate narrower than the face bends the face.
        if (B > FabricatedTees[m].FlangeWidth)
            RunLocalCheckStep([m] { HSSWallFlexuralYielding(m); });
    } else if (type == "End Plate") {
        RunLocalCheckStep([m] { HSSSideWallYielding(m); });
        RunLocalCheckStep([m] { HSSSideWallCrippling(m); });
    }
}

} // namespace

void RunLocalCheckStep(const std::function<void()>& step) {
    for (int run = 0; run < kLocalCheckStepRuns; ++run) {
        try {
            step();
            return;
        } catch (const std::overflow_error&) {
            return;
        } catch (...) {
            // Run once more; a step that fails every time must not hold the report.
        }
    }
}

void CheckColumnLocalStresses(int m) {
    if (m < 1 || m > 6) return;
    // 1
    if (ReportOn == 0 && SecondReportFlag == 0) return;
    // 2
    if (ReportOn != 0) {
        bool goOn = true;
        RunLocalCheckStep([m, &goOn] { goOn = WriteHeading(m); });
        if (!goOn) return;
    }
    // 3
    if (IsBeam(m) && !MemberSection[m].Name.empty())
        RunLocalCheckStep([m] { CheckBeamLocalStresses(m); });
    // 4-6
    if (SectionType[0] == 0)
        WColumnChecks(m);
    else if (SectionType[0] == 4)
        HSSColumnChecks(m);
}

} // namespace brace
