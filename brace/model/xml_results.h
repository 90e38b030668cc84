// The brace XML result file of a batch connection: its header, its closing
// lines and the body of the designed connection, all on channel 14.
#pragma once

namespace brace {

/// The header lines of InterfaceFolder + InterfaceConnectionId + ".XML" on
/// channel 14, which the caller has opened: the root element, the
/// CONNECTION_ID element left open, WORKING_DIRECTORY, then SPECIFICATION
/// (Spec) and UNITS (Units) through WriteXMLLine. The id and the folder are
/// escaped as XML values. Nothing while channel 14 is not open.
void WriteXmlResultHeader();

/// The closing lines "</CONNECTION_ID>" and "</KestrumBrace6_XML_OUTPUT>",
/// unindented. Nothing while channel 14 is not open.
void WriteXmlResultClosing();

/// The result elements of the designed connection on channel 14, between the
/// header and the closing lines (WriteXmlBody of brace/model/xml_elements.h).
/// Throws XmlResultError, before any line, for a support connection whose
/// element would be no XML name.
void WriteXmlResults();

} // namespace brace
