// A keyword input of a building's worth of joints for either program: the
// joint kinds one after another, each at one of five load levels in turn,
// so that a run of any length designs a mix of joints rather than one joint
// over and over. The same arguments give the same text, byte for byte.
#pragma once

#include <string>

namespace batchinput {

enum class Program { KestrumWin7, KestrumBrace7 };

/// How many joint kinds the input of `program` cycles through.
int JointKinds(Program program);

/// The whole input of `blocks` blocks (LRFD, US units), its outputs
/// written into `workingFolder`: block i (0 first) is joint kind
/// i % JointKinds at load level (i / JointKinds) % 5, with the id "B<i+1>".
/// Lines end in CR LF for KestrumWin7 and in LF for KestrumBrace7, as each
/// program's own examples do.
std::string MixedBatchInput(Program program, int blocks, const std::string& workingFolder);

} // namespace batchinput
