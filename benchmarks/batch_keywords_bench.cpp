// Time of one 60-line keyword block through every keyword group, as the
// batch run takes it: the block read, the joint type, the members and loads,
// the seismic data, the connection kinds with their bolts, slots and
// binders (headless), the electrode and the panel zone combination.
#include "benchmarks/fresh_start.h"
#include "exchange/batch_attachments.h"
#include "exchange/batch_members.h"
#include "exchange/batch_seismic.h"
#include "exchange/keyword_block.h"
#include "model/design_driver.h"
#include "model/shut_down.h"
#include "model/startup_options.h"
#include "platform/files/list_input.h"
#include "platform/forms/driver.h"
#include "platform/shell/globals_reset.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/beam_page.h"
#include "ui/dialogs/bolt_boxes.h"
#include "ui/dialogs/bolt_selection.h"
#include "ui/dialogs/connection_options.h"
#include "ui/dialogs/flange_plate_page.h"
#include "ui/dialogs/shear_page_set.h"
#include "ui/main/kestrum_win_attach.h"
#include "windows/kestrum_win.h"
#include "windows/spec_and_us_or_metric.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Every keyword group's keys, some given loosely as people type them.
constexpr const char* kBlock =
    "CONNECTION_ID BENCH1\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nCOLUMNMATERIAL A992\r\n"
    "COLUMNCOMPRESSION 100\r\nCOLUMNSHEAR 20\r\nRBEAM W18X50\r\nRBEAMMATERIAL A992\r\n"
    "LBEAM W18X50\r\nLBEAMMATERIAL A992\r\nRBEAMV 40\r\nRBEAMM 1, 150, 2, 100, 3, 120\r\n"
    "RBEAMP 0\r\nLBEAMV 30\r\nLBEAMM 2, 120, 3, 90\r\nLBEAMP 0\r\nSEISMICAISC LOW\r\n"
    "FRAMINGSYSTEM OMF\r\nTOPOFCOLUMN FALSE\r\nRDISTANCETOCOLUMNEND 0\r\n"
    "LDISTANCETOCOLUMNEND 0\r\nEXTENDEDDOUBLERPLATE FALSE\r\nLHINGEDISTANCE 0\r\n"
    "RHINGEDISTANCE 0\r\nLPLASTICSECTIONMODULUSATHINGE 0\r\nRPLASTICSECTIONMODULUSATHINGE 0\r\n"
    "INELASTICPANELZONE FALSE\r\nMATERIALFORANGLESANDPLATES A36\r\nMATERIALFORTEES A992\r\n"
    "RMOMENTCON FLANGE PLATES, WELDED, FR\r\nLMOMENTCON FLANGE PLATES, BOLTED\r\n"
    "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\nLSHEARCON SINGLE PLATE\r\n"
    "BEAMSHEARBOLTS 7/8 A325-N-SSLN\r\nSUPPORTSHEARBOLTS 7/8 A325-N-STD\r\n"
    "BEAMMOMENTBOLTS 7/8 A325-SC-OVS-A\r\nSUPPORTMOMENTBOLTS 7/8 A325-N-STD\r\n"
    "RHOLESWITHCLIPANGLESONWEB ANGLES ON BEAM SIDE\r\nRHOLESWITHCLIPANGLESONOSL SUPPORT\r\n"
    "LHOLESWITHSINGLEPLATE PLATE\r\nLHOLESWITHFLANGEPLATE PLATE, FLANGE\r\n"
    "RHOLESWITHSINGLEPLATE PLATE\r\nRHOLESWITHENDPLATE PLATE\r\nRHOLESWITHSEAT SUPPORT\r\n"
    "LHOLESWITHENDPLATE PLATE\r\nLHOLESWITHSEAT SUPPORT\r\nRHOLESWITHFLANGEPLATE PLATE\r\n"
    "RHOLESWITHWEBTEEONWEB TEE\r\nLHOLESWITHWEBTEEONWEB TEE\r\nRHOLESWITHWEBTEEONSUPPORT TEE\r\n"
    "LHOLESWITHWEBTEEONSUPPORT TEE\r\nRHOLESWITHFLANGTEEONSTEM TEESTEM\r\n"
    "LHOLESWITHFLANGETEEONSTEM TEESTEM\r\nRHOLESWITHFLANGETEEONFLANGE TEEFLANGE\r\n"
    "LHOLESWITHFLANGETEEONFLANGE TEEFLANGE\r\nRHOLESWITHFLANGEANGLEONFLANGE ANGLE\r\n"
    "LHOLESWITHFLANGEANGLEONFLANGE ANGLE\r\nRHOLESWITHFLANGEANGLEONOSL ANGLE\r\n"
    "WELD E70XX\r\nEND\r\n";

void StartProgram() {
    const auto home = std::filesystem::temp_directory_path() / "kestrum-bench-batch-keywords";
    bench::EmptyUserFolder(home);
    EndProgramAction = [] {};
    platform::Headless().Reset();
    platform::ResetAllGlobals();
    AttachSpecAndUSorMetric();
    AttachKestrumWin();
    AttachBoltSelection();
    AttachBoltBoxes();
    AttachAttachments();
    AttachBeamPage();
    AttachShearPages();
    AttachFlangePlatePage();
    AttachConnectionOptions();
    DesignHook = [] {};
    bench::AnswerStartUpWindow();
    KestrumWin().Load();
    BatchMode = -1;
    BatchDefaultMaterial = "A992";
}

bool RunBlock() {
    platform::MemoryListIn in(kBlock);
    if (ReadKeywordBlock(in) != KeywordBlock::Read) return false;
    ConnectionTypeCode = GetJointType();
    return SetUpMemberData() && SeismicAISC() && (SetConnectionOptions(), true) &&
           SetAttachmentParameters() && (SetWeld(), true) && PanelZoneShearForces();
}

void BM_KeywordBlock(benchmark::State& state) {
    // The library runs this more than once; the program starts only once.
    static const bool started = (StartProgram(), true);
    benchmark::DoNotOptimize(started);
    if (!RunBlock() || BatchLineCount != 60) {
        state.SkipWithError("the block did not read whole");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunBlock());
    if (BatchError != 0) state.SkipWithError("the block failed");
}
BENCHMARK(BM_KeywordBlock)->Unit(benchmark::kMillisecond);

} // namespace
