// The brace program's batch-run state that lower layers read: whether a batch
// run is under way. The batch run owns the rest of its state and its meaning.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brace {

/// -1 while a batch run designs the connections of an input file (set by the
/// start-up from the command line), else 0. Coded messages stay silent while
/// it is set.
extern int16_t InterfaceRun;
/// -1 once a batch run has ended in this session (InterfaceRun clear again,
/// the windows as after a normal start): its result list is still owed to
/// ConnectionStatus.txt when the program ends.
extern int16_t InterfaceRunEnded;
/// The batch input the command line names (empty for none).
extern std::string InterfaceInputPath;
/// -1 when neither the named batch input nor the default one could be opened.
extern int16_t InterfaceInputFailed;
/// -1 when the batch input is an XML file.
extern int16_t InterfaceXmlInput;
/// The keyword batch input's lines, upper-cased, from entry 1 (entry 0 unused).
extern std::vector<std::string> InterfaceLines;
extern int32_t InterfaceLineCount;
/// Blocks begun in the current run (0 when a keyword run opens its input).
extern int32_t InterfaceBlockCount;
/// The state of a new joint in the connection file layout, taken when a
/// keyword run starts and put back before each of its blocks; empty before.
extern std::string InterfaceNewJoint;
/// -1 while the block's "PAUSE" holds its outputs back until "Next".
extern int16_t InterfacePause;

// A keyword block staged before it is applied to the windows. Members are
// numbered 0 column, 1 and 2 the beams, 3 upper right, 4 lower right, 5 upper
// left, 6 lower left brace. Tables kept "by brace position" use the keys'
// own numbers 1 upper right, 2 upper left, 3 lower left, 4 lower right.

/// Section name per member, or "None".
extern std::array<std::string, 7> BatchSections;
/// Family of that name (0 W, 1 WT, 2 single angle, 3 double angle, 4 HSS, 5
/// channel, 6 double channel; -1 none).
extern std::array<int16_t, 7> BatchSectionTypes;
/// Slope "rise/run" of members 1..6.
extern std::array<std::string, 7> BatchSlopes;
/// Axial forces of members 1..6 and shear forces of the beams 1, 2, in
/// program force units (kips or N).
extern std::array<float, 7> BatchAxialForces;
extern std::array<float, 3> BatchShearForces;
/// Materials of W and WT members, HSS members, angles and channels (also
/// clip and claw angles), and plates.
extern std::string BatchWMaterial;
extern std::string BatchHssMaterial;
extern std::string BatchAngleMaterial;
extern std::string BatchPlateMaterial;
/// Brace end pulled back for gusset bending.
extern int16_t BatchPullBack;
/// Orientation of a W or HSS column in the plane of the screen.
extern int16_t BatchColumnWebInPlane;
extern int16_t BatchHssColumnLongSideInPlane;
/// By brace position 1..4: an HSS brace's long side, an angle brace's long
/// leg in the plane of the screen, and its outstanding leg on the beam side.
extern std::array<int16_t, 5> BatchHssBraceLongSideInPlane;
extern std::array<int16_t, 5> BatchAngleLongLegInPlane;
extern std::array<int16_t, 5> BatchAngleOslOnBeamSide;
/// By member 3..6: -1 where the block puts the gusset of a brace whose side
/// has no beam on clip angles, which the window's replay would weld.
extern std::array<int16_t, 7> BatchClipAnglesWithoutBeam;
/// Work points of members 2..6, in program length units.
extern std::array<float, 7> BatchWorkPointX;
extern std::array<float, 7> BatchWorkPointY;

/// -1 while a staged joint (a batch block) is replayed through the windows'
/// handlers. A brace's section Apply then designs for the staged axial force
/// in place of proposing the brace's strength in the forces window.
extern int16_t StagedJointApplying;
/// -1 while a batch block is staged (its configuration pressed, its members'
/// sections set up): the windows' handlers then leave the joint undesigned,
/// since the block's replay designs it whole afterwards.
extern int16_t StagingBatchBlock;

/// The design force that the joint being replayed gives brace m (3..6): the
/// magnitude of its staged axial force, kips or N, taken for tension and
/// compression alike. 0 when no staged joint is being replayed, for any
/// other member, and for a brace whose block gives no force.
float StagedBraceForce(int m);

/// Puts the batch state above back to its start (no batch run); registered
/// with the program's one reset.
void ResetBraceBatchState();

} // namespace brace
