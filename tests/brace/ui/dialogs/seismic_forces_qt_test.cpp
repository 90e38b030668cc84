// The Seismic Forces dialog under the Qt host, offscreen, as a person sees
// each of its frames: OCBF, SCBF and without seismic design, with the forces
// of an HSS brace, saved as PNG files beside the test program.
#include "brace/kernel/conversions.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/ui/dialogs/seismic_forces.h"
#include "brace/windows/seismic_force_calculation.h"
#include "kernel/globals.h"
#include "platform/qt/qt_snapshot.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace brace_seismic_qt_test {
namespace {

using namespace brace;

std::string SeismicPngPath(const std::string& name) {
    return (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
}

TEST(SeismicForcesQt, EveryFrameAsShown) {
    struct Case {
        const char* file;
        int16_t seismic, ocbf, scbf;
        const char* spec;
    };
    const Case cases[] = {
        {"seismic_forces_ocbf.png", -1, -1, 0, "LRFD"},
        {"seismic_forces_scbf.png", -1, 0, -1, "ASD"},
        {"seismic_forces_non_seismic.png", 0, 0, 0, "LRFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::ResetAllGlobals();
        ::Spec = c.spec;
        ::Units = "US";
        ::AiscEdition = "AISC13";
        UnitConversions();
        AttachSeismicForceCalculation();
        CurrentMember = 3;
        SectionType[3] = 4;
        MemberSection[3].Name = "HSS6X6X3/8";
        MemberSection[3].A = 7.58f, MemberSection[3].d = MemberSection[3].BF = 6;
        MemberSection[3].tf = MemberSection[3].tw = 0.349f;
        member[3].Material = "A500-B-46";
        member[3].Fy = 46;
        member[3].WebOrientation.value = std::string("In Plane");
        MemberForces[3].UnbracedLength = 10;
        GussetData[3].Thickness = 0.375f;
        SeismicDesign = RGreaterThan3 = c.seismic;
        OCBFSelected = c.ocbf;
        SCBFSelected = c.scbf;
        SeismicForceCalculationForm& f = SeismicForceCalculation();
        f.Unload();
        // A user limit typed before the dialog shows; Show computes.
        if (c.ocbf) f.SeismicForces(3).SetText("400");
        f.Show();
        const std::string path = SeismicPngPath(c.file);
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(f, path));
        EXPECT_GT(std::filesystem::file_size(path), 2000u);
        f.Hide();
    }
    platform::ResetAllGlobals();
}

} // namespace
} // namespace brace_seismic_qt_test
