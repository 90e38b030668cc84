// The brace program's batch run: every block of a keyword input (or one
// edited XML result file) staged, applied to the windows, designed, and its
// five outputs written into the working folder with an "OK" or "NG" line in
// the main window's result list; every keyword block starts from the state
// of a new joint, taken once when the run starts and put back before it.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// The whole run; nothing unless InterfaceRun is -1. Reads the trimmed
/// InterfaceInputPath, or when it cannot be read kblrfdinpM.txt of the user
/// folder (neither: InterfaceRun 0, nothing else happens). A keyword run
/// takes the state of a new joint (New and the clean state Init.000) into
/// InterfaceNewJoint and puts it back before every block
/// (ReloadInterfaceTemplate), so that each block is designed from what it
/// names alone; when the clean state cannot be read every block fails. A
/// run started while one is under way (by a window a block shows) does
/// nothing. A keyword input while Spec or Units
/// is unknown (the input named no SPECIFICATION or UNITS) designs nothing
/// and takes no template: each block is listed "NG" and its report says why.
/// An input ending in ".XML" (any case)
/// is read back by ReadXmlConnection and designed as one connection; any
/// other is read block by block until a block "END" alone or the input's
/// end. Each block is staged (StageBatchBlock), applied
/// (ApplyBatchConnection), held while InterfacePause is set, written
/// (WriteInterfaceOutputs) and listed in KesBrace().DesignedConnections (0
/// the id, 1 "OK" or "NG"). A block is
/// "NG" when its id cannot name a file of the working folder (empty, "..",
/// a separator), its folder cannot be made, a key is wrong, the replay or
/// the design fails, an output cannot be written, or its report holds a
/// line marked "(NG)"; the run goes on with the next block. In the end the
/// result frame is shown over the drawing area, and InterfaceRun is cleared
/// (InterfaceRunEnded set): the windows go on as after a normal start.
void RunBatchInterface();

/// The block's "JOINT_CONFIGURATION": 0 "COLUMN", 1 "BEAM", 2
/// "COLUMN_BASE"; 100 for any other value or none, with the message
/// "Missing data: Joint type is incorrect or not specified!" (to the silent
/// prompts while InterfaceRun is set).
int16_t GetJointConfiguration();

/// The family (0..6) of the first of KesBrace().ListOfAllShapes that holds
/// `name` among its entries from position 1 on, compared upper-cased and
/// trimmed; -1 when none does.
int16_t FindSectionFamily(const std::string& name);

/// Fills CurrentBolt from a bolt text "<size> <grade or name>-<connection
/// type>-<hole type>[-<surface class>]", such as "3/4 A325-N-STD" or
/// "0.875 A490-SC-OVS-B". The size reads as the Bolt Selection form's size
/// box does ("3/4", "1 1/8", "0.875", metric "M22"). A text without "A325"
/// or "A490" names a non-ASTM bolt of the Bolt Selection form's list (the
/// last item "Add Bolt" excluded): its position becomes BoltGradeIndex and
/// the record's own entry, the grade blanks. Codes are padded to their
/// widths ("N ", "OVS "); the surface class is read for "SC" only. An empty
/// text changes nothing and gives true; false, with CurrentBolt as it was,
/// for a size that is not above 0 or a non-ASTM name the list does not hold.
bool ParseBatchBolts(const std::string& text);

/// "WELDS" of the block into ElectrodeName and ElectrodeStrength; none
/// changes nothing. US: "E60XX" .. "E110XX" by their numbers, any other
/// name "E70XX" 70. Metric: the six metric names join the main window's
/// electrode list; "E43XX", "E55XX" .. "E76XX" 430 .. 760, any other name
/// "E48XX" 480.
void ReadBatchElectrode();

/// Reads the keys of the block in InterfaceLines into the staging globals
/// and the shared records (the joint configuration first: its sketch shown
/// and its button pressed, which lays the configuration out on the joint as
/// it stands, the new joint the run put back). Absent keys take their
/// defaults (materials by Units, slopes "1/1", connections "Clip Angles" and
/// "Bolted", truth values true but the pull-back, forces and work points 0);
/// sections of a family the member does not allow become "None". Throws
/// BatchBlockFailed, naming the key and its value, for a wrong joint
/// configuration, a section no list holds, a slope that is not "rise/run"
/// of two numbers above 0, a force, work point or length that is not a
/// number, a force above kLargestLoad or a work point farther than 12000 in.
/// (300000 mm), a truth value that is neither a number nor TRUE or FALSE, a
/// bolt text ParseBatchBolts refuses, a brace without a force outside
/// seismic design (no PULL_BACK_END_OF_BRACE) and a W brace of a K-brace
/// (a column joint's side without a beam and with both braces).
void StageBatchBlock();

/// What writing a connection's outputs gave.
struct InterfaceOutputs {
    bool written = false;    ///< all five files written
    int32_t failedLines = 0; ///< report lines holding "NG"
    std::string failure;     ///< why not, when not written
};

/// Writes <id>.grp (the drawing records, channel 12), <id>.XML (by the
/// report run), <id>.rpt (the run's report: the text held in memory while
/// HoldBraceReportText holds it, else the report file), <id>.kbr (the
/// connection) and <id>.dxf into InterfaceFolder, with InterfaceConnectionId
/// as the stem, through CalculationReportHook, GrScaleHook and
/// WriteDxfFileHook; CurrentFilePath ends as the .kbr. Counts the report's
/// failure lines: every line that holds "NG" (" (NG)", " NG (Close)",
/// " ksi NG"), as the report viewer marks them. Nothing is written for an id that names no file of
/// the folder; a missing hook or a file not written makes the result unwritten.
InterfaceOutputs WriteInterfaceOutputs();

/// Puts the new joint back before a block: New (which clears what the file
/// layout does not hold), then the rows of InterfaceNewJoint by
/// RestoreConnectionSnapshot, and the detail editor's and the main
/// window's boxes (but the run's result list) as they stood when the new
/// joint was taken; nothing is drawn or designed. False when
/// no run has taken the new joint or it cannot be restored.
bool ReloadInterfaceTemplate();

} // namespace brace
