// Private to exchange: the reading cursor the connection reader and its part
// readers share, over a line source with one line of look-ahead, and the
// table of elements by which a part reader takes its part's lines.
#pragma once

#include "kernel/design_sides.h"
#include "kernel/xml_lines.h"
#include "platform/forms/controls.h"
#include "records/bolts.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace exchange {

/// A result file that cannot be read on: the message names the line.
class XmlReadFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class XmlReading {
  public:
    explicit XmlReading(XmlLineSource& lines) : lines_(lines) {}

    /// The value of the next line: an element line, or an opening line that
    /// carries a value (or its tag as the value, for one that does not).
    std::string Value();
    /// The same value as written, its case kept: for names, materials and
    /// the other texts the records hold as typed.
    std::string Text();
    /// The text of the next line, a steel grade, as the material lists
    /// spell it; a fault naming the line's tag and value for a grade they do
    /// not hold, which would be designed with the first grade's strengths.
    /// An empty text names no grade and stays empty.
    std::string Grade();
    /// The next line, of any of the three kinds.
    XmlLineKind Line();
    /// Takes the next line and drops it.
    void Skip() { (void)Line(); }
    /// The leading number of the next value; a number that is not finite
    /// is refused.
    float Number();
    /// The next value's number rounded, within 16 bits.
    int16_t Count();
    /// The next line's kind without taking it; Tag empty at the end.
    XmlLineKind Peek();
    /// Stops the reading with `what` and the number of the line last taken.
    [[noreturn]] void Fault(const std::string& what) const;

    XmlLineSource& Lines() { return lines_; }

  private:
    XmlLineSource& lines_;
};

using Path = std::vector<std::string>;

/// What the value of an element line becomes: a number, count or text field
/// of a record (the field's type says which: float, int16_t or std::string),
/// or a conversion of its own that takes the line.
class ElementTake {
  public:
    ElementTake(float& number) : take_(&number) {}
    ElementTake(int16_t& count) : take_(&count) {}
    ElementTake(std::string& text) : take_(&text) {}
    template <class Convert>
    requires(std::invocable<Convert&, XmlReading&> &&
             !std::same_as<std::remove_cvref_t<Convert>, ElementTake>) ElementTake(Convert convert)
        : take_(std::function<void(XmlReading&)>(std::move(convert))) {}

    /// Takes the line the row matched.
    void operator()(XmlReading& r) const;

  private:
    std::variant<float*, int16_t*, std::string*, std::function<void(XmlReading&)>> take_;
};

/// One element a part reader takes: where it stands, its tag and what its
/// value becomes. `groups` is "" for the part's own level, "G" for the
/// innermost group G, "P/G" for G inside P, "*" for any level.
struct ElementRow {
    std::string_view groups;
    std::string_view tag;
    ElementTake take;
};

/// A part's table made of runs of rows, in order: shared runs (a plate's
/// sizes, say) and the part's own rows.
std::vector<ElementRow> Rows(std::initializer_list<std::span<const ElementRow>> runs);

/// LENGTH, WIDTH, THICKNESS and MATERIAL of a plate record in `groups`.
template <class Plate> std::array<ElementRow, 4> PlateSizeRows(std::string_view groups, Plate& p) {
    return {{{groups, "LENGTH", p.Length},
             {groups, "WIDTH", p.Width},
             {groups, "THICKNESS", p.Thickness},
             {groups, "MATERIAL", p.Material}}};
}

/// Walks the lines of a part element from the line after its opening line
/// up to, not taking, its closing line `part`. An element line goes to the
/// first of `rows` whose groups and tag it matches; a line no row names is
/// skipped. An opening line is given to `open` with the groups it is in,
/// outermost first, and then itself. A closing line that closes no group of
/// the part, or the end of the file, is a fault.
void WalkPart(XmlReading& r, const std::string& part, std::span<const ElementRow> rows,
              const std::function<void(const Path&)>& open = {});

// What the part readers share.

inline bool RightActive() {
    return RightSideActive != 0;
}

template <class T> T& ActiveSide(T& right, T& left) {
    return RightActive() ? right : left;
}

/// The innermost group of `path`, "" at the part's own level.
inline const std::string& Group(const Path& path) {
    static const std::string none;
    return path.empty() ? none : path.back();
}

/// The other option of the pair first, then the chosen one, so the chosen
/// option's click runs even where it was selected already.
template <class Options> void SelectPair(Options& options, int16_t wanted, int16_t other) {
    options(other).SetValue(true);
    options(wanted).SetValue(true);
}

inline void SelectAlone(platform::OptionButton& option) {
    option.SetValue(false);
    option.SetValue(true);
}

/// A fixed-width text as the records hold it: cut or padded with blanks.
inline std::string FixedWidth(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

/// Runs a page binder with 0 (records to page) and then 1 (page to
/// records), through XmlBinderRunHook when it is set.
void RunXmlBinder(void (*binder)(int16_t));

/// Reads a bolt group into `bolt` and its designation into `text`.
void ReadBoltGroup(XmlReading& r, BoltData& bolt, std::string& text);

/// The DIAMETER line of a bolt group: the group read into `bolt` for the
/// Bolt Selection form's `component`, its designation into `text`.
ElementTake BoltGroupOf(const char* component, BoltData& bolt, std::string& text);
ElementTake BoltGroupOf(const char* component, BoltData& bolt, platform::Variant& text);

/// The moment part `element` ("END_PLATE" ...); a name no moment part has
/// reads nothing.
void ReadMomentPart(XmlReading& r, const std::string& element);
/// The shear part `element` ("CLIP_ANGLES" ...); a name no shear part has
/// ("NONE") reads nothing.
void ReadShearPart(XmlReading& r, const std::string& element);

} // namespace exchange
