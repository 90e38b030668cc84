// The brace XML read-back on mutated result files of one stored joint: a file
// is taken in step or refused with a reason, and no field it reaches becomes
// NaN or infinite.
#include "fuzz/fuzz_support.h"

#include "brace/model/connection_file.h"
#include "brace/model/xml_elements.h"
#include "brace/model/xml_read_back.h"
#include "brace/records/batch_state.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/main_selections.h"
#include "tests/brace/model/xml_joint.h"
#include "windows/spec_and_us_or_metric.h"

#include <cmath>
#include <string>

namespace {

/// The stored joint's folder stands as this text in the seeds.
constexpr std::string_view kFolderMark = "@FOLDER@";

bool Finite() {
    using namespace brace;
    for (int m = 1; m <= 6; ++m) {
        const GussetRecord& g = GussetData[m];
        for (float v :
             {g.BeamSide, g.ColumnSide, g.Thickness, g.BraceGap, g.BeamWeld, BraceSetback[m],
              BraceWelds[m].WeldSize, BraceWelds[m].WeldLength, WebPlateData[m].Width,
              ClipAngles[m].OslLeg, ConnectionColumnGage[m], EndPlates[m].Gage, HSSBoltClearance[m],
              FabricatedTees[m].Depth, ConnectionBolts[m].Diameter})
            if (!std::isfinite(v)) return false;
    }
    return std::isfinite(BasePlate.LengthLeft) && std::isfinite(BasePlate.Thickness);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static platform::SilentPrompts prompts;
    static bool installed = false;
    if (!installed) platform::InstallPrompts(&prompts), installed = true;
    platform::ResetAllGlobals();
    platform::CloseAll();
    prompts.Clear();
    brace::AnglesAndPlates().RunEventsInAnglesAndPlates.onChange = nullptr;
    brace::KesBrace().RunEventsInKesBrace.onChange = nullptr;
    SpecAndUSorMetric().Text1.onChange = nullptr;
    // The stored joint, the same for every input.
    brace_test::FourBraceJoint("US");
    ::CurrentFilePath = fuzz::ScratchPath("J1.kbr");
    brace::WriteConnectionFile();

    std::string text(fuzz::AsText(data, size));
    const std::string folder = fuzz::ScratchFolder();
    for (std::size_t at = text.find(kFolderMark); at != std::string::npos;
         at = text.find(kFolderMark, at + folder.size()))
        text.replace(at, kFolderMark.size(), folder);
    brace::InterfaceRun = -1;
    try {
        TextXmlLines lines(text);
        brace::ReadXmlResults(lines);
    } catch (const brace::XmlResultError&) {
    } catch (const XmlEndOfFile&) {
    } catch (const XmlFormatError&) {
    }
    fuzz::Check(Finite(), "a field became NaN or infinite");
    return 0;
}
