// The brace program's batch-run state that lower layers read: whether a batch
// run is under way. The batch run owns the rest of its state and its meaning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brace {

/// -1 while a batch run designs the connections of an input file (set by the
/// start-up from the command line), else 0. Coded messages stay silent while
/// it is set.
extern int16_t InterfaceRun;
/// The batch input the command line names (empty for none).
extern std::string InterfaceInputPath;
/// -1 when neither the named batch input nor the default one could be opened.
extern int16_t InterfaceInputFailed;
/// -1 when the batch input is an XML file.
extern int16_t InterfaceXmlInput;
/// The keyword batch input's lines, upper-cased, from entry 1 (entry 0 unused).
extern std::vector<std::string> InterfaceLines;
extern int16_t InterfaceLineCount;

/// Puts the batch state above back to its start (no batch run); registered
/// with the program's one reset.
void ResetBraceBatchState();

} // namespace brace
