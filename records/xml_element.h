// The names of the XML result elements that a record's fields are written as. Private to records.
#pragma once

#include <string_view>

/// One XML element of a record's result output and what it holds: a field of
/// the record, or a note for a containing element or a value taken elsewhere.
struct XmlElementName {
    std::string_view element;
    std::string_view holds;
};
