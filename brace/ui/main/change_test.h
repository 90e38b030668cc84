// The change test that decides whether the user is asked to save: two
// snapshots of the joint in the user folder, compared byte for byte.
#pragma once

#include <cstdint>
#include <functional>

namespace brace {

/// The change test. Mode 1 writes the snapshot temp1 (user folder) of the
/// joint as it stands and sets `ask` false; mode 2 writes temp2 and sets
/// `ask` true when the two snapshots differ in any byte. A test that cannot
/// tell (a snapshot missing or not written) sets `ask` true, so that no
/// change is dropped unasked. Other modes do nothing. CurrentFilePath is the
/// same afterwards.
void CheckIfSaved(int16_t mode, bool& ask);

/// `command` (a redesign, a redraw, a report, a printout, a DXF drawing, a
/// window closed) run so that a joint unchanged since its clean snapshot
/// stays so: the placements its drawing keeps (call-outs, weld symbols,
/// dimensions and the view window), which each drawing lays out afresh from
/// those of the drawing before, are put back as they were when nothing else
/// of the joint changed. A changed joint, or one in a batch run, runs the
/// command alone.
std::function<void()> KeepingAnUnchangedJoint(std::function<void()> command);
/// `command` (a report or a DXF drawing: an output, which changes nothing
/// the user gave) run so that a joint unchanged since its clean snapshot
/// stays so: every row of the joint its own design run set is put back as
/// the snapshot holds it. A changed joint, or one in a batch run, runs the
/// command alone.
std::function<void()> LeavingAnUnchangedJointWhole(std::function<void()> command);
/// Runs `command` and puts back the placements of the joint's drawing as
/// they were when they are all it changed of the joint (outside batch runs).
void KeepingDrawingPlacements(const std::function<void()>& command);

} // namespace brace
