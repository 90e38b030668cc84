// The brace program's start-up, the main window's Load, and what each of its
// activations does.
#pragma once

#include <string>

namespace brace {

/// The lock file that keeps a second copy of the program from running:
/// BraceUserFolder() + "/KestrumBrace.lock".
std::string InstanceLockPath();

/// The start-up, in order: the edition, KestrumBrace.ini (user folder), a
/// second instance ended at once, the brace flags, the command line (a .kbr
/// file opened at the first activation; UPDATER=FALSE; else the batch
/// input, or kblrfdinpM.txt in the user folder), the batch input's
/// specification, units and non-US files or the start-up options dialog,
/// the joint flags, the new connection, the bolt defaults, colours and fonts,
/// the default joint, the start-up message and the clean-state snapshot
/// Init.000. A step that fails is passed over.
void KesBrace_Form_Load();

/// The start-up's bolt defaults: ConnectionBolts 1..36 and
/// GussetClipBoltDefault become copies of CurrentBolt, and every component's
/// designation text (SetBoltDesignation) is made from it: members 1..6 their
/// clip angles, single plates, end plates, tees and brace bolts; groups 7..30
/// the web splice plates and claw angles of braces 3..6.
void SetBoltDefaults();

/// Every activation: a pending batch run; the restart after a program
/// update (scratch.tmp); the command line's connection file, once; a refresh.
void KesBrace_Form_Activate();

} // namespace brace
