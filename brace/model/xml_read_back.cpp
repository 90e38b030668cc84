#include "brace/model/xml_read_back.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/number_text.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/model/xml_elements.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/bolt_globals.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/prompts/prompts.h"
#include "records/main_selections.h"
#include "windows/bolt_selection.h"

#include <exception>
#include <string>
#include <tuple>
#include <vector>

namespace brace {

namespace {

std::string Fixed(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string Shown(const XmlLineKind& kind) {
    if (kind.Tag.empty()) return "no element";
    if (kind.Closing) return "</" + kind.Tag + ">";
    if (kind.Open != 0 && kind.Value == kind.Tag) return "<" + kind.Tag + ">";
    return kind.Tag;
}

XmlResultError OutOfStep(std::size_t line, const XmlLineKind& found, const std::string& expected) {
    return XmlResultError("Line " + std::to_string(line) + " of the XML file holds " +
                          Shown(found) + " where " + expected +
                          " was expected; the file no longer matches its connection.");
}

/// The next line, which must be `what` (an opening, closing or value line)
/// of `tag`; anything else means the file no longer lines up with the
/// stored connection, and reading on would put values into other fields.
XmlLineKind Expect(XmlLineSource& lines, std::string_view tag, char what) {
    const std::string line = lines.Next();
    const XmlLineKind kind = ParseXMLLine(line);
    bool fits = kind.Tag == tag;
    if (what == 'o') fits = fits && kind.Open != 0 && !kind.Closing;
    if (what == 'c') fits = fits && kind.Closing;
    if (what == 'v') fits = fits && kind.Open == 0 && !kind.Closing;
    if (!fits) {
        const std::string expected = what == 'o'   ? "<" + std::string(tag) + ">"
                                     : what == 'c' ? "</" + std::string(tag) + ">"
                                                   : std::string(tag);
        throw OutOfStep(lines.LinesTaken(), kind, expected);
    }
    return kind;
}

/// True when a folder named in the file climbs out of where it points
/// ("..") or holds a NUL: the file could then send the connection anywhere.
bool FolderClimbs(const std::string& folder) {
    if (folder.find('\0') != std::string::npos) return true;
    std::size_t start = 0;
    while (start <= folder.size()) {
        std::size_t end = folder.find_first_of("/\\", start);
        if (end == std::string::npos) end = folder.size();
        if (folder.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

/// The lines a bolt group takes, kept so that their tags can be checked
/// after the shared group reader has cut out their values.
class KeptLines final : public XmlLineSource {
  public:
    explicit KeptLines(XmlLineSource& inner) : inner_(inner) {}
    const std::string* Peek() override { return inner_.Peek(); }
    std::string Next() override {
        kept_.push_back(inner_.Next());
        return kept_.back();
    }
    std::size_t LinesTaken() const override { return inner_.LinesTaken(); }
    const std::vector<std::string>& Kept() const { return kept_; }

  private:
    XmlLineSource& inner_;
    std::vector<std::string> kept_;
};

class XmlReader final : public XmlBodyVisitor {
  public:
    explicit XmlReader(XmlLineSource& lines) : lines_(lines) {}

    void Open(std::string_view tag) override { Expect(lines_, tag, 'o'); }
    void Close(std::string_view tag) override { Expect(lines_, tag, 'c'); }
    void Value(std::string_view tag, const std::function<std::string()>&,
               const std::function<void(const std::string&)>& read) override {
        const XmlLineKind kind = Expect(lines_, tag, 'v');
        if (read) read(kind.Text);
    }
    void Bolts(BoltRecord& bolt, const std::function<void(const std::string&)>& store,
               std::string_view component) override {
        if (!component.empty()) ::BoltComponent = std::string(component);
        const std::string text = ReadXmlBolts(lines_, bolt);
        if (store) store(text);
    }

  private:
    XmlLineSource& lines_;
};

} // namespace

std::string ReadXmlBolts(XmlLineSource& lines, BoltRecord& bolt) {
    KeptLines kept(lines);
    const XmlBoltGroup group = ReadBoltGroupLines(kept);
    std::vector<std::string_view> tags = {"DIAMETER", "ASTM_DESIGNATION", "CONNECTION_TYPE"};
    if (!group.SurfaceCondition.empty()) tags.push_back("SURFACE_CONDITION");
    tags.push_back("HOLE_TYPE");
    const std::size_t first = lines.LinesTaken() - kept.Kept().size() + 1;
    for (std::size_t i = 0; i < tags.size() && i < kept.Kept().size(); ++i) {
        const XmlLineKind kind = ParseXMLLine(kept.Kept()[i]);
        if (kind.Tag != tags[i]) throw OutOfStep(first + i, kind, std::string(tags[i]));
    }
    const BoltRecord stored = bolt;
    const bool wasSlipCritical = bolt.ConnectionType == "SC";
    bolt.Diameter = XmlNumber(group.Diameter);
    bolt.Grade = Fixed(group.Grade, BoltRecord::GradeWidth);
    bolt.ConnectionType = Fixed(group.ConnectionType, BoltRecord::ConnectionTypeWidth);
    if (!group.SurfaceCondition.empty())
        bolt.SurfaceClass = group.SurfaceCondition.substr(group.SurfaceCondition.size() - 1);
    else if (bolt.ConnectionType == "SC" && !wasSlipCritical)
        bolt.SurfaceClass = "A";
    bolt.HoleType = Fixed(group.HoleType, BoltRecord::HoleTypeWidth);
    // The bolt the record holds already, as its connection file stored it
    // complete: the design's spacings and edge distances stay, which the
    // Bolt Selection form would put back to its minimums.
    const auto named = [](const BoltRecord& b) {
        return std::tie(b.Diameter, b.Grade, b.ConnectionType, b.SurfaceClass, b.HoleType);
    };
    if (stored.StdHole > 0 && named(bolt) == named(stored)) {
        bolt = stored;
        const BoltRecord work = CurrentBolt;
        CurrentBolt = bolt;
        const std::string text = BoltDesignationText();
        CurrentBolt = work;
        return text;
    }
    CurrentBolt = bolt;
    // The Bolt Selection form completes the record (strengths, holes, edge
    // distances): loaded afresh, shown the bolt and accepted through its
    // command box, as a replayed OK. The bolt the user last confirmed is not
    // this reader's to change.
    const BoltRecord lastDefined = LastDefinedBolt;
    BoltSelection().Reload();
    LoadBoltSelection();
    SendRunEventsCommand(BoltSelection().RunEventsInBoltSelection, "CmdOK");
    LastDefinedBolt = lastDefined;
    bolt = CurrentBolt;
    return BoltDesignationText();
}

namespace {

/// The connection id of the file being read, for a failure's status line.
std::string& IdRead() {
    static std::string id;
    return id;
}

/// The working folder the file being read names, where a failure is told.
std::string& FolderRead() {
    static std::string folder;
    return folder;
}

} // namespace

bool ReadXmlResults(XmlLineSource& lines) {
    const std::string root = lines.Next();
    if (root.find("<KestrumBrace6_XML_OUTPUT") == std::string::npos)
        throw XmlResultError("Line 1 of the XML file is not the root of a brace result file.");
    const std::string id = Expect(lines, "CONNECTION_ID", 'o').Text;
    IdRead() = id;
    const std::string folder = Expect(lines, "WORKING_DIRECTORY", 'v').Text;
    const std::string spec = Expect(lines, "SPECIFICATION", 'v').Value;
    const std::string units = Expect(lines, "UNITS", 'v').Value;
    const std::string path = ::FileInFolder(folder, id, "kbr");
    if (!FolderClimbs(folder)) FolderRead() = folder;
    if (path.empty() || id.empty() || FolderClimbs(folder))
        throw XmlResultError("The connection id \"" + id + "\" or the folder \"" + folder +
                             "\" of the XML file does not name a file of its folder.");
    if (!platform::FileExists(path))
        throw XmlResultError("The connection file " + path + " of the XML file does not exist.");
    InterfaceConnectionId = id;
    InterfaceFolder = folder;
    ::CurrentFilePath = path;
    ::Spec = spec == "ASD" ? "ASD" : "LRFD";
    ::Units = ::Upper(units) == "METRIC" ? "Metric" : "US";
    // The file's values go over the stored joint: without it they would go
    // over the joint of before, and the save after the read would put that
    // over the stored file.
    if (!ReadConnectionFile())
        throw XmlResultError("The connection file " + path + " of the XML file cannot be read.");
    XmlReader reader(lines);
    const std::string stored = ConnectionFileBytes();
    WalkXmlBody(reader);
    return ConnectionFileBytes() != stored;
}

bool ReadXmlResults() {
    ChannelXmlLines lines;
    return ReadXmlResults(lines);
}

bool ReadXmlConnection(std::string* why, std::string* id, std::string* folder) {
    IdRead().clear();
    FolderRead().clear();
    try {
        const bool edited = ReadXmlResults();
        platform::Close(kXmlChannel);
        platform::TextBox& editor = AnglesAndPlates().RunEventsInAnglesAndPlates;
        // The detail editor stores each member's values again, deriving what
        // follows from an edited value. A file that changes nothing leaves
        // the joint as its connection file holds it: applied to the designed
        // joint, the pages could only change it (a material box nobody
        // filled, the lengths and sizes to search again), and the re-run
        // would write another connection file than its batch.
        for (int n = 1; n <= 6 && edited; ++n) {
            if (IsEmptySlot(n)) continue;
            SendRunEventsCommand(editor, "ComponentList," + f_(n, 1, 0));
            SendRunEventsCommand(editor, "AnglePlateCmdApply," + f_(n, 1, 0));
        }
        const std::string path = ::FileInFolder(InterfaceFolder, InterfaceConnectionId, "kbr");
        if (path.empty()) throw XmlResultError("The connection id leaves its folder.");
        ::CurrentFilePath = path;
        WriteConnectionFile();
        return true;
    } catch (const std::exception& e) {
        platform::Close(kXmlChannel);
        if (why) *why = e.what();
        if (id) *id = IdRead();
        if (folder) *folder = FolderRead();
        if (!InterfaceRun)
            platform::MsgBox(std::string("The XML file cannot be read back: ") + e.what(),
                             platform::kOKOnly + platform::kExclamation);
        return false;
    }
}

} // namespace brace
