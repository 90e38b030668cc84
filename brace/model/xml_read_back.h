// Reading an edited brace XML result file back into the connection it was
// written for: every value the user changed is taken and marked as given, so
// the next design keeps it, and the connection is saved again.
#pragma once

#include "brace/records/bolt_record.h"
#include "kernel/xml_lines.h"

#include <string>

namespace brace {

/// The batch run's reading of an XML input on channel 14: ReadXmlResults,
/// channel 14 closed, the detail editor's "ComponentList," and
/// "AnglePlateCmdApply," replayed for every member with a section when the
/// file changed a value of the joint (else the joint stays as read), then the
/// connection written to InterfaceFolder + InterfaceConnectionId + ".kbr".
/// Returns false when the connection failed (a line out of step, the end of
/// the file, a name that leaves its folder, no connection file): nothing is
/// written then, and outside a batch run a message says why; a batch run
/// gets the reason in `why`, the connection id the file names (empty
/// before its id line) in `id` and the working folder it names (empty
/// before its line, or when the folder climbs out of where it points) in
/// `folder`.
bool ReadXmlConnection(std::string* why = nullptr, std::string* id = nullptr,
                       std::string* folder = nullptr);

/// Reads the result file on channel 14 (ReadXmlResults of its lines).
bool ReadXmlResults();

/// Reads a result file line by line: the header (CONNECTION_ID and
/// WORKING_DIRECTORY set InterfaceConnectionId and InterfaceFolder, UNITS
/// "METRIC" is "Metric"), loads InterfaceFolder + id + ".kbr" with
/// ReadConnectionFile, then takes the body as the walk of the stored
/// connection expects it, line by line, each line's tag checked. Throws
/// XmlResultError naming the line and both tags for a line out of step, or
/// for an id or folder that leaves the folder or a missing connection file;
/// XmlEndOfFile past the last line. True when the values read changed the
/// joint the connection file held.
bool ReadXmlResults(XmlLineSource& lines);

/// Reads one bolt group into `bolt` (SURFACE_CONDITION by its tag: a
/// slip-critical bolt without it takes class "A" unless it was slip-critical
/// before), lets the Bolt Selection form complete it through CurrentBolt
/// (a group that names the bolt the record holds keeps the record as it is)
/// and returns its designation text.
std::string ReadXmlBolts(XmlLineSource& lines, BoltRecord& bolt);

} // namespace brace
