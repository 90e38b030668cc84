#include "exchange/xml_reader.h"

#include "exchange/batch_bolts.h"
#include "exchange/keyword_block.h"
#include "exchange/xml_reading.h"
#include "exchange/xml_result.h"
#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/bolt_selection.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "model/connection_file.h"
#include "model/section_lookup.h"
#include "platform/files/file_error.h"
#include "platform/files/file_in_folder.h"
#include "platform/prompts/prompts.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/binders.h"
#include "ui/main/startup.h"
#include "windows/bolt_selection.h"
#include "windows/kestrum_win.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace exchange {

std::string XmlFileName;
std::string XmlReadMessage;
std::function<void(void (*binder)(int16_t))> XmlBinderRunHook;

// --- The reading cursor ----------------------------------------------------

void XmlReading::Fault(const std::string& what) const {
    throw XmlReadFault("line " + std::to_string(lines_.LinesTaken()) + ": " + what);
}

XmlLineKind XmlReading::Line() {
    const std::string line = lines_.Next();
    XmlLineKind kind = ParseXMLLine(line);
    if (kind.Tag.empty()) Fault("no element, opening or closing line: " + line);
    return kind;
}

std::string XmlReading::Value() {
    const XmlLineKind kind = Line();
    if (kind.Closing) Fault("a closing line where a value is due: </" + kind.Tag + ">");
    return kind.Value;
}

std::string XmlReading::Text() {
    const XmlLineKind kind = Line();
    if (kind.Closing) Fault("a closing line where a value is due: </" + kind.Tag + ">");
    return kind.Text;
}

std::string XmlReading::Grade() {
    const XmlLineKind kind = Line();
    if (kind.Closing) Fault("a closing line where a value is due: </" + kind.Tag + ">");
    if (kind.Text.empty()) return {};
    const std::optional<std::string> grade = KnownGradeName(kind.Text);
    if (!grade) Fault(kind.Tag + " " + kind.Text + " " + kUnknownGrade);
    return *grade;
}

float XmlReading::Number() {
    const std::string value = Value();
    // "NAN" or "INF" would read as 0 by the leading-number rule; a value
    // spelt so is no length of a part.
    const std::size_t start = value.find_first_not_of("+- ");
    const std::string_view word =
        start == std::string::npos ? std::string_view{} : std::string_view(value).substr(start);
    if (word.starts_with("NAN") || word.starts_with("INF")) Fault("a number that is not finite");
    const float x = TextToSingle(value);
    if (!std::isfinite(x)) Fault("a number that is not finite");
    return x;
}

int16_t XmlReading::Count() {
    const float x = Number();
    if (!(std::fabs(x) < 32767.5f)) Fault("a count beyond 16 bits");
    return RoundToInteger(x);
}

XmlLineKind XmlReading::Peek() {
    const std::string* next = lines_.Peek();
    return next ? ParseXMLLine(*next) : XmlLineKind{};
}

void ElementTake::operator()(XmlReading& r) const {
    struct Take {
        XmlReading& r;
        void operator()(float* number) const { *number = r.Number(); }
        void operator()(int16_t* count) const { *count = r.Count(); }
        void operator()(std::string* text) const { *text = r.Text(); }
        void operator()(const std::function<void(XmlReading&)>& convert) const { convert(r); }
    };
    std::visit(Take{r}, take_);
}

namespace {

/// Whether `path` ends in the groups of a row ("", "G", "P/G" or "*").
bool InGroups(const Path& path, std::string_view groups) {
    if (groups == "*") return true;
    std::size_t depth = 0;
    for (std::string_view rest = groups; !rest.empty(); ++depth) {
        const std::size_t slash = rest.rfind('/');
        const std::string_view group =
            slash == std::string_view::npos ? rest : rest.substr(slash + 1);
        if (depth >= path.size() || path[path.size() - 1 - depth] != group) return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
    }
    // "" is the part's own level only; a named group may stand anywhere.
    return depth > 0 || path.empty();
}

} // namespace

std::vector<ElementRow> Rows(std::initializer_list<std::span<const ElementRow>> runs) {
    std::vector<ElementRow> rows;
    for (std::span<const ElementRow> run : runs)
        rows.insert(rows.end(), run.begin(), run.end());
    return rows;
}

void WalkPart(XmlReading& r, const std::string& part, std::span<const ElementRow> rows,
              const std::function<void(const Path&)>& open) {
    Path path;
    const auto take = [&](const std::string& tag) {
        for (const ElementRow& row : rows) {
            if (row.tag != tag || !InGroups(path, row.groups)) continue;
            // A part's grade is one the lists hold, or the file is refused.
            if (tag == "MATERIAL") {
                const XmlLineKind grade = r.Peek();
                if (!grade.Text.empty() && !KnownGradeName(grade.Text))
                    r.Fault(grade.Tag + " " + grade.Text + " " + kUnknownGrade);
            }
            row.take(r);
            return true;
        }
        return false;
    };
    // Every turn takes one line at least, so the walk ends with the file.
    for (;;) {
        const XmlLineKind next = r.Peek();
        if (next.Tag.empty()) {
            if (!r.Lines().Peek()) r.Fault("the file ends inside " + part);
            r.Skip(); // faults on a line of no kind
        } else if (next.Closing) {
            if (path.empty()) {
                if (next.Tag == part) return;
                r.Fault("</" + next.Tag + "> closes nothing open in " + part);
            }
            if (next.Tag != path.back())
                r.Fault("</" + next.Tag + "> where </" + path.back() + "> is due");
            r.Skip();
            path.pop_back();
        } else if (next.Open != 0 && next.Text == next.Tag) {
            r.Skip();
            path.push_back(next.Tag);
            if (open) open(path);
        } else if (!take(next.Tag)) {
            r.Skip();
        }
    }
}

void RunXmlBinder(void (*binder)(int16_t)) {
    if (XmlBinderRunHook) {
        XmlBinderRunHook(binder);
        return;
    }
    binder(0);
    binder(1);
}

// --- Bolt groups -------------------------------------------------------------

void ReadBolts(XmlLineSource& lines, BoltData& bolt, std::string& text) {
    const XmlBoltGroup group = ReadBoltGroupLines(lines);
    const float diameter = TextToSingle(group.Diameter);
    if (!std::isfinite(diameter))
        throw XmlFormatError("line " + std::to_string(lines.LinesTaken()) +
                             ": a bolt diameter that is not finite");
    bolt.Diameter = diameter;
    bolt.Grade = FixedWidth(group.Grade, 4);
    bolt.ConnectionType = FixedWidth(group.ConnectionType, 2);
    if (bolt.ConnectionType == "SC") {
        // "CLASS B": the class is the last character; a group written
        // without the line is class A.
        const std::size_t last = group.SurfaceCondition.find_last_not_of(' ');
        bolt.SurfaceClass =
            last == std::string::npos ? std::string("A") : group.SurfaceCondition.substr(last, 1);
    }
    bolt.HoleType = FixedWidth(group.HoleType, 4);
    // The derived values (holes, strengths) come from the Bolt Selection
    // form, as when a person picks the bolt.
    CurrentBolt = bolt;
    BoltSelection().Reload();
    ActivateBolts();
    BoltHoleSize();
    DeactivateBolts();
    bolt = CurrentBolt;
    text = BoltBoxText() + BoltClassText();
}

void ReadBoltGroup(XmlReading& r, BoltData& bolt, std::string& text) {
    ReadBolts(r.Lines(), bolt, text);
}

ElementTake BoltGroupOf(const char* component, BoltData& bolt, std::string& text) {
    return [component, &bolt, &text](XmlReading& r) {
        BoltComponent = component;
        ReadBoltGroup(r, bolt, text);
    };
}

ElementTake BoltGroupOf(const char* component, BoltData& bolt, platform::Variant& text) {
    return [component, &bolt, &text](XmlReading& r) {
        BoltComponent = component;
        std::string designation;
        ReadBoltGroup(r, bolt, designation);
        text = platform::Variant{designation};
    };
}

// --- Joint element -------------------------------------------------------------

int16_t GetJointTypeIndex(const std::string& name) {
    struct Joint {
        std::string_view keyword;
        std::string_view element;
        int16_t code;
    };
    // The writer names a FEMA-350 joint "FEMA350_CONNECTIONS": both spellings
    // must read back.
    static constexpr std::array<Joint, 7> joints{{
        {"HSS COLUMN", "CONNECTION_TO_HSS_COLUMN", -1},
        {"FLANGE", "CONNECTION_TO_COLUMN_FLANGE", 0},
        {"WEB", "CONNECTION_TO_COLUMN_WEB", 1},
        {"COLUMN SPLICE", "COLUMN_SPLICE", 2},
        {"GIRDER", "CONNECTION_TO_GIRDER", 3},
        {"BEAM SPLICE", "BEAM_SPLICE", 4},
        {"FEMA350", "FEMA350_CONNECTIONS", 5},
    }};
    for (const Joint& joint : joints) {
        if (name != joint.keyword && name != joint.element) continue;
        FemaMode = joint.code == 5 ? int16_t{-1} : int16_t{0};
        KestrumWin().ConnectionType.SetListIndex(static_cast<int16_t>(joint.code + 1));
        return joint.code;
    }
    FemaMode = 0;
    if (!BatchMode) platform::MsgBox("Missing data: Joint type is incorrect or not specified!");
    return 100;
}

// --- Column splice ---------------------------------------------------------------

void ReadColumnSpliceXML(XmlLineSource& lines) {
    XmlReading r(lines);
    ColSpliceData& s = ColSplice;
    s.SpliceType = r.Text();
    s.UpperBoltedWelded = r.Text();
    s.LowerBoltedWelded = r.Text();
    s.ChannelUse = r.Text();
    const std::string channel = r.Text(); // trimmed: two blanks read as none
    s.ChannelIndex = channel.empty() ? int16_t{0} : MatchChannel(channel);
    s.nNumChannels = r.Count();
    s.Material = r.Grade();
    r.Skip(); // BOLTS
    BoltComponent = "Column Splice";
    ReadBolts(lines, ColSpliceBolts, s.BoltText);
    for (int16_t* rows : {&s.BoltRowsUCFl, &s.BoltRowsLCFl, &s.BoltRowsUCW, &s.BoltRowsLCW})
        *rows = r.Count();
    for (const SpliceLengthRow& row : SpliceBoltRows())
        s.*row.field = r.Number();
    r.Skip(); // </BOLTS>
    for (const SpliceLengthRow& row : SpliceWeldRows())
        s.*row.field = r.Number();
    s.DWFlangeWeldType = r.Text();
    s.DWWebWeldType = r.Text();
    s.UCButtWeldType = r.Text();
    s.LCButtWeldType = r.Text();
    for (const SpliceLengthRow& row : SplicePlateRows())
        s.*row.field = r.Number();
}

// --- The frame and the sides ------------------------------------------------------

namespace {

/// The members whose sections the file named, by the word the keyword run's
/// message gives each.
using SectionsNamed = std::vector<std::pair<const char*, const MemberData*>>;

/// `member` takes the section name the file gives next.
void ReadSectionName(XmlReading& r, SectionsNamed& named, const char* word, MemberData& member) {
    member.Name = r.Text();
    named.emplace_back(word, &member);
}

/// The side beam element's lines into the side's member record.
void ReadSideBeam(XmlReading& r, SectionsNamed& named, bool right) {
    RightSideActive = right ? int16_t{-1} : int16_t{0};
    LeftSideActive = right ? int16_t{0} : int16_t{-1};
    MemberData& beam = right ? RBeam : LBeam;
    ReadSectionName(r, named, right ? "RBeam" : "LBeam", beam);
    beam.Material = r.Grade();
    for (float* length : {&beam.TopElevation, &beam.LT, &beam.DT, &beam.LB, &beam.DB,
                          &beam.EndOffset, &beam.Lh, &beam.ef})
        *length = r.Number();
    beam.TopCope = beam.DT > 0 ? int16_t{-1} : int16_t{0};
    // The file carries no loads: a shear and a moment that design at all.
    beam.V = 10 * ForceFactor;
    beam.M = 100 * MomentUnitFactor;
    RunXmlBinder(BeamDataInOut);
    Beam = right ? RBeam : LBeam;
}

/// A side whose element held no moment part has no moment connection: its
/// assumed moment goes, so that no moment kind is designed for it.
void DropAssumedMoment(bool right) {
    RightSideActive = right ? int16_t{-1} : int16_t{0};
    LeftSideActive = right ? int16_t{0} : int16_t{-1};
    MemberData& beam = right ? RBeam : LBeam;
    beam.M = 0;
    RunXmlBinder(BeamDataInOut);
    Beam = beam;
}

/// The member pair the writer puts before every designer block.
bool IsMemberPairTag(const std::string& tag) {
    return tag == "COLUMN_SIZE" || tag == "COLUMN_MATERIAL" || tag == "GIRDER_SIZE" ||
           tag == "GIRDER_MATERIAL";
}

void ReadMemberLine(XmlReading& r, SectionsNamed& named, const std::string& tag) {
    if (tag == "COLUMN_SIZE") return ReadSectionName(r, named, "Column", Column);
    if (tag == "GIRDER_SIZE") return ReadSectionName(r, named, "Girder", Girder);
    const std::string value = r.Grade();
    if (tag == "COLUMN_MATERIAL") Column.Material = value;
    if (tag == "GIRDER_MATERIAL") Girder.Material = value;
}

/// MOMENT_CONNECTION { part { } } or SHEAR_CONNECTION { part { } }; false
/// for an empty wrapper.
bool ReadWrapper(XmlReading& r, const std::string& wrapper) {
    const XmlLineKind part = r.Line();
    if (part.Closing) { // an empty wrapper
        if (part.Tag != wrapper) r.Fault("</" + part.Tag + "> where </" + wrapper + "> is due");
        return false;
    }
    if (wrapper == "MOMENT_CONNECTION")
        ReadMomentPart(r, part.Tag);
    else
        ReadShearPart(r, part.Tag);
    WalkPart(r, part.Tag, {}); // what the part reader left of its element
    r.Skip();                  // the part's closing line
    const XmlLineKind close = r.Line();
    if (!close.Closing || close.Tag != wrapper) r.Fault("</" + wrapper + "> is missing");
    return true;
}

/// The blocks between the units and the joint element's closing line.
void ReadBlocks(XmlReading& r, SectionsNamed& named, const std::string& joint) {
    // The loop ends at the joint's closing line, whatever sides the
    // template had; every turn takes a line, so it ends with the file.
    // The side being read, until its moment is settled: a moment part
    // keeps the assumed moment; its shear part (the writer puts it after the
    // moment part) or its end without one drops it, before the shear page
    // is bound.
    std::optional<bool> side;
    const auto settleSide = [&](bool moment) {
        if (side && !moment) DropAssumedMoment(*side);
        side.reset();
    };
    for (;;) {
        const XmlLineKind next = r.Peek();
        if (next.Tag.empty()) {
            r.Skip(); // the end of the file or a line of no kind: a fault
        } else if (next.Closing && next.Tag == joint) {
            settleSide(false);
            return;
        } else if (next.Closing &&
                   (next.Tag == "RIGHT_SIDE_BEAM" || next.Tag == "LEFT_SIDE_BEAM")) {
            r.Skip();
            settleSide(false);
        } else if (next.Closing) {
            r.Fault("</" + next.Tag + "> closes nothing open");
        } else if (next.Open != 0 &&
                   (next.Tag == "RIGHT_SIDE_BEAM" || next.Tag == "LEFT_SIDE_BEAM")) {
            r.Skip();
            settleSide(false);
            const bool right = next.Tag == "RIGHT_SIDE_BEAM";
            ReadSideBeam(r, named, right);
            side = right;
        } else if (next.Open != 0 &&
                   (next.Tag == "MOMENT_CONNECTION" || next.Tag == "SHEAR_CONNECTION")) {
            r.Skip();
            const bool moment = next.Tag == "MOMENT_CONNECTION";
            // An empty moment wrapper is no moment part.
            if (!moment) settleSide(false);
            if (ReadWrapper(r, next.Tag) && moment) settleSide(true);
        } else if (IsMemberPairTag(next.Tag)) {
            ReadMemberLine(r, named, next.Tag);
        } else {
            r.Fault("<" + next.Tag + "> where a side beam or a connection is due");
        }
    }
}

/// The closing line of `tag`.
void ReadClosing(XmlReading& r, const std::string& tag) {
    const XmlLineKind close = r.Line();
    if (!close.Closing || close.Tag != tag) r.Fault("</" + tag + "> is missing");
}

/// A section the tables do not hold (a name of another table, or one whose
/// character references stay as written) would be designed as a member of
/// no size: a file that names one is refused, as a keyword block naming it
/// is, by the member's word in that message.
void RefuseSectionsNotInTables(const SectionsNamed& named) {
    for (const auto& [word, member] : named)
        if (HasSection(*member) && !SectionInTables(member->Name))
            throw XmlReadFault(std::string(word) + " section is not in the database");
}

/// The file names each member's grade only: the member takes that grade's
/// strengths from the grade table, as a grade chosen in its list gives
/// them, rather than whatever strengths the member held before.
void TakeStrengthsOfTheirGrades() {
    const platform::ComboBox& grades = KestrumWin().MaterialList(0);
    for (MemberData* m : {&Column, &Girder, &TColumn, &BColumn, &LBeam, &RBeam}) {
        if (!HasSection(*m)) continue;
        const int16_t at = grades.FindItem(m->Material);
        if (at < 0 || at >= kMaterialSlots || MaterialFy[static_cast<std::size_t>(at)] <= 0)
            continue;
        m->Fy = MaterialFy[static_cast<std::size_t>(at)];
        m->Fu = MaterialFu[static_cast<std::size_t>(at)];
    }
}

void ReadFile(XmlReading& r) {
    const XmlLineKind root = r.Line();
    if (root.Open == 0) r.Fault("the file opens with no root element");
    const XmlLineKind id = r.Line();
    // The id and the folder become a path: their case is kept.
    BatchJobName = id.Text;
    WorkingDirectory = r.Text();
    const XmlLineKind joint = r.Line();
    ConnectionTypeCode = GetJointTypeIndex(joint.Tag);
    Spec = r.Value();
    Units = UnitsWord(r.Value());
    CurrentFilePath = FileInFolder(WorkingDirectory, BatchJobName, "ksm");
    SectionsNamed named;
    switch (ConnectionTypeCode) {
    case -1:
    case 0:
    case 1:
        ReadSectionName(r, named, "Column", Column);
        Column.Material = r.Grade();
        break;
    case 3:
        ReadSectionName(r, named, "Girder", Girder);
        Girder.Material = r.Grade();
        break;
    case 2:
        ReadSectionName(r, named, "Top Column", TColumn);
        TColumn.Material = r.Grade();
        ReadSectionName(r, named, "Bottom Column", BColumn);
        BColumn.Material = r.Grade();
        ReadColumnSpliceXML(r.Lines());
        break;
    default:
        break;
    }
    if (ConnectionTypeCode != 2) ReadBlocks(r, named, joint.Tag);
    ReadClosing(r, joint.Tag);
    ReadClosing(r, id.Tag);
    // The root's opening line carries its version after the name.
    ReadClosing(r, root.Tag.substr(0, root.Tag.find(' ')));
    RefuseSectionsNotInTables(named);
    TakeStrengthsOfTheirGrades();
}

/// Says why the reading stopped: a message box outside a batch run; in one
/// the connection is marked failed.
void ReadFailed(const std::string& fileName, const std::string& why) {
    XmlReadMessage = "The XML file " + fileName + " cannot be read: " + why;
    if (BatchMode) {
        BatchError = -1;
        return;
    }
    platform::MsgBox(XmlReadMessage);
}

} // namespace

bool ReadSummaryFrom(XmlLineSource& lines, const std::string& fileName) {
    XmlReading r(lines);
    XmlReadMessage.clear();
    try {
        ReadFile(r);
        return true;
    } catch (const XmlEndOfFile&) {
        ReadFailed(fileName, "it ends after line " + std::to_string(lines.LinesTaken()));
    } catch (const XmlFormatError& e) {
        ReadFailed(fileName, "line " + std::to_string(lines.LinesTaken()) + ": " + e.what());
    } catch (const std::exception& e) {
        // A fault of the reader, of a value the records refuse or of a
        // binder: the connection stops here, whatever threw.
        ReadFailed(fileName, e.what());
    }
    return false;
}

bool ReadSummaryForInterface() {
    ChannelXmlLines lines;
    return ReadSummaryFrom(lines, XmlFileName);
}

bool ReadXML() {
    if (!ReadSummaryForInterface()) return false;
    // The id comes from the file: one that would leave the working folder
    // names no connection file.
    CurrentFilePath = FileInFolder(WorkingDirectory, BatchJobName, "ksm");
    if (CurrentFilePath.empty()) {
        ReadFailed(XmlFileName, "the connection id " + BatchJobName + " names no file");
        return false;
    }
    try {
        Save_File();
    } catch (const std::exception& e) {
        ReadFailed(XmlFileName, e.what());
        return false;
    }
    return true;
}

} // namespace exchange
