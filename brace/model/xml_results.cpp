#include "brace/model/xml_results.h"

#include "brace/model/xml_elements.h"
#include "brace/records/output_device.h"
#include "kernel/globals.h"
#include "kernel/xml_lines.h"
#include "platform/files/channels.h"

#include <string>

namespace brace {

namespace {

const std::string kQuote = "\"";

void PrintXmlLine(const std::string& line) {
    platform::Ch(kXmlChannel).Print(line);
}

} // namespace

void WriteXmlResultHeader() {
    if (!platform::IsOpen(kXmlChannel)) return;
    PrintXmlLine("<KestrumBrace6_XML_OUTPUT version = " + kQuote + "2.0" + kQuote + ">");
    PrintXmlLine("<CONNECTION_ID value=" + kQuote + XmlEscape(InterfaceConnectionId) + kQuote +
                 ">");
    PrintXmlLine("<WORKING_DIRECTORY value=" + kQuote + XmlEscape(InterfaceFolder) + kQuote + "/>");
    // Element lines whatever the text: an empty one must not open an element.
    WriteXMLElement("SPECIFICATION", Spec);
    WriteXMLElement("UNITS", Units);
}

void WriteXmlResultClosing() {
    if (!platform::IsOpen(kXmlChannel)) return;
    PrintXmlLine("</CONNECTION_ID>");
    PrintXmlLine("</KestrumBrace6_XML_OUTPUT>");
}

void WriteXmlResults() {
    WriteXmlBody();
}

} // namespace brace
