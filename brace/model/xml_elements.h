// The body of the brace XML result file as one walk over the joint's records:
// the writer and the reader of an edited file take the same branches from the
// same records, so a file read back lines up with the file written.
#pragma once

#include "brace/records/bolt_record.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brace {

/// A brace XML result file that cannot be written or read back: a support
/// connection whose element name is no XML name, a line out of step with the
/// stored connection, a connection id or folder that leaves its folder, a
/// missing connection file. The text is the message for the user.
class XmlResultError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What the walk does at each line of the body. The writer puts the lines on
/// channel 14; the reader takes them and checks each line's tag.
class XmlBodyVisitor {
  public:
    virtual ~XmlBodyVisitor() = default;
    virtual void Open(std::string_view tag) = 0;
    virtual void Close(std::string_view tag) = 0;
    /// A value line: `write` gives the value the writer puts; `read` takes
    /// the value read back (trimmed, upper-cased); an empty `read` drops it.
    virtual void Value(std::string_view tag, const std::function<std::string()>& write,
                       const std::function<void(const std::string&)>& read) = 0;
    /// The bolt elements of one bolt group; `store` takes the designation
    /// text of the group read back. `component` names the part for the Bolt
    /// Selection form (BoltComponent) while the group is read; "" keeps it.
    virtual void Bolts(BoltRecord& bolt, const std::function<void(const std::string&)>& store,
                       std::string_view component) = 0;
};

/// The element of member m's connection to its support: ColumnConnectionType
/// with its first blank turned into "_", upper-cased ("CLIP_ANGLES"); "" for
/// none. Throws XmlResultError when that is no XML name (a blank, a symbol or
/// a leading digit left in it), as free text from a batch block can be.
std::string SupportElementName(int m);

/// Walks the body: the main member, members 1..6 with their brace-to-gusset
/// connection, gusset and support connection, and the base plate of the
/// column base. Checks every support element name before the first line.
void WalkXmlBody(XmlBodyVisitor& visitor);

/// The body on channel 14 at the current indentation (values escaped), every
/// element it opens closed again. Throws XmlResultError, before writing any
/// line, for a support connection whose element would be no XML name.
/// Nothing while channel 14 is not open.
void WriteXmlBody();

/// The bolt elements of `bolt`: DIAMETER, ASTM_DESIGNATION, CONNECTION_TYPE,
/// SURFACE_CONDITION ("CLASS " + class, slip-critical bolts only), HOLE_TYPE.
void WriteXmlBolts(const BoltRecord& bolt);

/// A number read from the file: ParseNumber, 0 for a text that is no finite
/// number, clamped to the float range, so a field never becomes infinite.
float XmlNumber(std::string_view text);

/// The update rule of a read-back value: the field is compared as its own
/// report text gives it (the file's precision); the value read, times the
/// sign of the field, replaces it when not 0 and different, returning -1;
/// otherwise the field stays unrounded and the
/// result is -1 when the value is not 0 and `flag` was set, else 0. A field
/// that is 0 is never changed: the file holds magnitudes, and a 0 there may
/// stand for a part not used, so the file cannot bring it in.
int16_t UpdateFromXml(float& field, int16_t flag, std::string_view text);

/// n / 2 rounded to the nearest whole number, an exact half to the even one.
int16_t HalfRoundedEven(int n);

} // namespace brace
