#include "brace/model/connection_reader.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/messages.h"
#include "brace/kernel/number_text.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_io.h"
#include "brace/model/legacy_file.h"
#include "brace/records/batch_state.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/prompts/prompts.h"
#include "records/main_selections.h"
#include "windows/spec_and_us_or_metric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

namespace brace {

namespace connection_rows {

void Reader::After(Event event, int i) {
    if (event == Event::LastRows) lastRowsRead_ = true;
    if (work_ == ReadWork::Restore && event != Event::BackColor) return;
    switch (event) {
    case Event::MemberRecords:
        WebPlatesOn[i] = WebPlateData[i].Fy != 0 ? -1 : 0;
        ClawAnglesOn[i] = ClawAngleData[i].Fy != 0 ? -1 : 0;
        break;
    case Event::BraceBolts:
        if (BraceBolts[i].Diameter > 0) {
            const BoltRecord held = CurrentBolt;
            CurrentBolt = BraceBolts[i];
            SetBoltDesignation(i, "Brace");
            CurrentBolt = held;
        }
        break;
    case Event::BraceSupport:
        if (!legacy_ && member[i].Section.empty()) GussetColumnOnly[i] = 0;
        break;
    case Event::BackColor:
        KesBrace().Resim.SetBackColor(DrawBackColor);
        break;
    case Event::WeldPen:
        WeldColor = WeldPen;
        break;
    case Event::CalloutPen:
        if (CalloutPen == 0) CalloutPen = WeldPen;
        CalloutColor = CalloutPen;
        break;
    case Event::LegacyPens:
        WeldColor = WeldPen;
        CalloutColor = CalloutPen;
        break;
    case Event::UnitConstants:
        break;
    case Event::LastRows:
        break;
    }
}

void Reader::PastEnd(const std::function<void()>& read) {
    // Row 60 is 8 bytes; when fewer remain, the file ends inside it and the
    // items past the end read as zeros.
    constexpr std::size_t kRow60Bytes = 8;
    if (Remaining() >= kRow60Bytes) {
        read();
        return;
    }
    std::string padded(Remaining(), '\0');
    if (!padded.empty()) in_->GetBytes(padded.data(), padded.size());
    padded.append(kRow60Bytes, '\0');
    platform::MemoryIn tail(padded);
    platform::MemoryIn* own = in_;
    in_ = &tail;
    read();
    in_ = own;
}

void Reader::FontAfter() {
    platform::PictureBox& box = KesBrace().Resim;
    platform::Font font = box.GetFont();
    if (!DrawingFontName.empty()) font.name = DrawingFontName;
    const double size = NumberOf(DrawingFontSize);
    // A size the control cannot take is passed over, as an invalid property is.
    if (std::isfinite(size) && size > 0 && size < 2000) font.size = static_cast<float>(size);
    font.bold = DrawingFontStyle[0] != 0;
    font.italic = DrawingFontStyle[1] != 0;
    font.underline = DrawingFontStyle[2] != 0;
    font.strikethrough = DrawingFontStyle[3] != 0;
    box.SetFont(font);
    box.SetForeColor(DrawingForeColor);
    box.Scale(ViewLeft, ViewTop, ViewRight, ViewBottom);
}

void Reader::Edition() {
    editionRead_ = true;
    // A file of a version before the edition ends where it would stand; one
    // that ends inside it is cut, and would be taken for another edition.
    if (Remaining() == 0) {
        ::AiscEdition = "AISC13";
        return;
    }
    if (Remaining() < 6)
        throw platform::FileError(platform::InputPastEndOfFile, "Input past end of file");
    const std::string read = in_->GetFixedText(6);
    ::AiscEdition = read.find("AISC") == std::string::npos ? "AISC13" : read;
}

} // namespace connection_rows

namespace {

constexpr const char* kLegacyLrfdHeader = "Kestrum Brace LRFD (with new data structure)";
constexpr const char* kLegacyAsdHeader = "Kestrum Brace ASD (with new data structure)";

constexpr const char* kNotAConnectionFile = "it is not a brace connection file.";
constexpr const char* kNotItsHeadersMethod =
    "it is damaged: its rows name another method or unit system than its header.";

/// Why a file is refused; the message names it.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Switches the program to another method or unit system through the
/// start-up window's hidden box, whose change handler reloads the tables.
void SwitchProgramTo(const std::string& spec, const std::string& units) {
    const std::string path = ::CurrentFilePath;
    ::Spec = spec;
    ::Units = units;
    platform::TextBox& box = SpecAndUSorMetric().Text1;
    static int switches = 0;
    std::string text;
    do
        text = std::to_string(++switches);
    while (text == box.Text());
    box.SetText(text);
    ::CurrentFilePath = path;
}

/// Step 7: a file without member forces takes them from the member records.
void MemberForcesFromRecords() {
    for (int i = 0; i < MemberCount; ++i) {
        if (MemberForces[i].Tension + MemberForces[i].Compression != 0) continue;
        const float axial = std::fabs(member[i].AxialForce);
        MemberForces[i].Tension = MemberForces[i].Compression = axial;
        const GussetRecord& g = GussetData[i];
        for (InterfaceForcesRecord& f : InterfaceForces[i])
            f = InterfaceForcesRecord{g.Vc, g.Vb, g.Hc, g.Hb, g.Mc, g.Mb};
    }
}

/// Steps 10 to 12: the seismic options, the transfer force boxes and the
/// sides without a beam.
void WindowsAndSides() {
    KesBraceForm& w = KesBrace();
    w.SeismicProperties.SetVisible(false);
    w.SeismicOrNonSeismic(0).SetValue(SeismicDesign != 0);
    w.RMFOptions(1).SetValue(RGreaterThan3 != 0);
    if (OCBFSelected)
        w.BraceOptions(0).SetValue(true);
    else if (SCBFSelected)
        w.BraceOptions(1).SetValue(true);
    else if (EBFSelected)
        w.BraceOptions(2).SetValue(true);
    else
        EBFSelected = OCBFSelected = SCBFSelected = SeismicDesign = 0;
    ShowTransferForceOptions();
    ApplySideRules();
    // The report names the members by the detail editor's list, which a
    // change of method or units empties with the editor.
    SetComponentNames(JointConfiguration);
}

bool IsInitSnapshot(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return path.substr(slash == std::string::npos ? 0 : slash + 1) == kInitSnapshotName;
}

/// Step 16: the detail editor applies each member's values again, then the
/// main window sketches the configuration. A file that holds every row holds
/// every value the detail editor stores, with its flag: applying the pages
/// again could only change the joint the user saved (a designed value taken
/// for a typed one, a gusset rounded to the page's decimals, a length or
/// gage derived afresh), so only a file of an earlier version that ends
/// before its last rows is applied again.
void ReplayUserActions(bool applyPages) {
    platform::TextBox& editor = AnglesAndPlates().RunEventsInAnglesAndPlates;
    for (int i = 1; i <= 6 && applyPages; ++i) {
        if (member[i].Section.empty() || member[i].Section == "None") continue;
        if (i == 2 && JointConfiguration == 2) continue;
        MessageCode = -100;
        SendRunEventsCommand(editor, "ComponentList," + f_(i, 1, 0));
        SendRunEventsCommand(editor, "AnglePlateCmdApply," + f_(i, 1, 0));
    }
    const std::string configuration = std::to_string(JointConfiguration);
    SendRunEventsCommand(KesBrace().RunEventsInKesBrace,
                         "Geometry," +
                             (JointConfiguration >= 0 ? " " + configuration : configuration));
}

/// What a read changes besides the file's own items: the colours that
/// follow the pens and the pending message.
struct DerivedState {
    int32_t weldColor = WeldColor;
    int32_t calloutColor = CalloutColor;
    int16_t messageCode = MessageCode;
    bool userFileLoaded = UserFileLoaded;
};

/// Takes back the state of before the read from its snapshot.
void Restore(const std::string& snapshot, const DerivedState& derived, const std::string& spec,
             const std::string& units, const std::string& path) {
    if (::Spec != spec || ::Units != units) SwitchProgramTo(spec, units);
    TakeBackConnectionRows(snapshot);
    ::Spec = spec;
    ::Units = units;
    ::CurrentFilePath = path;
    WeldColor = derived.weldColor;
    CalloutColor = derived.calloutColor;
    MessageCode = derived.messageCode;
    UserFileLoaded = derived.userFileLoaded;
}

/// Every design of a joint with a brace ends with a pass run again from
/// the results of the one before it, and the file holds that pass's joint:
/// the joint read designs on from there, as it did before it was saved, and
/// not as the first design of a new joint, whatever was designed before it.
void DesignPassOfTheJointRead() {
    DesignPass = 0;
    for (int m = 3; m <= 6; ++m)
        if (!member[m].Section.empty()) DesignPass = 4;
}

} // namespace

std::size_t LargestConnectionFileBytes() {
    static const std::size_t largest = [] {
        connection_rows::Largest current;
        connection_rows::CurrentLayout(current);
        connection_rows::Largest legacy;
        connection_rows::LegacyLayout(legacy);
        return platform::kLongestTextBytes + std::max(current.bytes(), legacy.bytes());
    }();
    return largest;
}

void ReadUnitConstants(platform::MemoryIn& in) {
    connection_rows::Reader reader(in, connection_rows::ReadWork::Full);
    connection_rows::UnitConstants(reader);
}

void SendRunEventsCommand(platform::TextBox& box, const std::string& text) {
    box.SetText("");
    box.SetText(text);
}

void RelinkSections() {
    for (int i = 0; i < MemberCount; ++i) {
        SectionRecord& section = MemberSection[i];
        const std::string& name = member[i].Section;
        if (section.Name != "None" && !name.empty()) {
            switch (SectionType[i]) {
            case 0:
            case 1: {
                const bool w = SectionType[i] == 0;
                const int count = w ? IShapeCount : TeeCount;
                for (int k = 1; k <= count && k <= (w ? BraceIShapeCapacity : BraceTeeCapacity);
                     ++k) {
                    const SectionRecord& entry = w ? IShapeTable[k] : TeeTable[k];
                    if (entry.Name != name) continue;
                    SectionListIndex[i] = static_cast<int16_t>(k);
                    const float gage = section.Gage, g2 = section.g2;
                    section = entry;
                    if (w && gage > 0) section.Gage = gage;
                    if (w && g2 > 0) section.g2 = g2;
                    if (w && !UserFileLoaded) FlangeGage[i] = entry.Gage;
                    break;
                }
                break;
            }
            case 2:
            case 3:
                for (int k = 1; k <= AngleCount && k <= BraceAngleCapacity; ++k) {
                    // The name as the list shows it ("2" and the angle's for a
                    // pair), or cut to the list's old width as earlier files
                    // keep a longer one.
                    std::string entry = AngleTable[k].Name;
                    if (entry.size() < AngleRecord::NameWidth)
                        entry.resize(AngleRecord::NameWidth, ' ');
                    std::string cut = entry.substr(0, AngleRecord::NameWidth);
                    if (SectionType[i] == 3) entry = "2" + entry, cut = "2" + cut;
                    if (entry != name && cut != name) continue;
                    SectionListIndex[i] = static_cast<int16_t>(k);
                    break;
                }
                break;
            case 4:
                for (int k = 1; k <= HSSCount && k <= BraceHSSCapacity; ++k)
                    if (HSSTable[k].Name == name) {
                        SectionListIndex[i] = static_cast<int16_t>(k);
                        break;
                    }
                break;
            case 5:
            case 6:
                for (int k = 1; k <= ChannelCount && k <= BraceChannelCapacity; ++k)
                    if (ChannelTable[k].Name + (SectionType[i] == 6 ? "2" : "") == name) {
                        SectionListIndex[i] = static_cast<int16_t>(k);
                        break;
                    }
                break;
            default:
                break;
            }
        }
        for (int k = 1; k <= AngleCount && k <= BraceAngleCapacity; ++k) {
            const AngleRecord& a = AngleTable[k];
            if (a.LongLeg == ClipAngles[i].LongLeg && a.ShortLeg == ClipAngles[i].ShortLeg &&
                a.t == ClipAngles[i].Thickness) {
                ClipAngles[i].AngleIndex = static_cast<int16_t>(k);
                break;
            }
        }
        for (int k = 1; k <= AngleCount && k <= BraceAngleCapacity; ++k) {
            const AngleRecord& a = AngleTable[k];
            if (a.LongLeg == ClawAngleData[i].LongLeg && a.ShortLeg == ClawAngleData[i].ShortLeg &&
                a.t == ClawAngleData[i].Thickness) {
                ClawAngleData[i].AngleIndex = static_cast<int16_t>(k);
                break;
            }
        }
    }
}

void RestoreConnectionSnapshot(const std::string& snapshot) {
    platform::MemoryIn in(snapshot);
    ReadCountedText(in);
    for (int m = 0; m < MemberCount; ++m)
        ClearSpecifiedFlags(m);
    BasePlateLengthSpecified = 0;
    connection_rows::Reader reader(in, connection_rows::ReadWork::Full);
    connection_rows::CurrentLayout(reader);
    reader.SetBoltStrengths();
    for (int k = 1; k <= 30; ++k)
        SetBoltShearStrength(ConnectionBolts[k]);
    WindowsAndSides();
    UserFileLoaded = false;
    RelinkSections();
    RelinkMaterials();
    if (CheckGussetBetweenBraces) KesBrace().PreferenceChecks(4).SetValue(platform::kChecked);
    const int16_t loading = LoadingFile;
    LoadingFile = -1;
    ReplayUserActions(false);
    LoadingFile = loading;
}

void TakeBackConnectionRows(const std::string& snapshot) {
    platform::MemoryIn in(snapshot);
    in.GetText();
    connection_rows::Reader reader(in, connection_rows::ReadWork::Restore);
    connection_rows::CurrentLayout(reader);
}

bool ReadConnectionFile() {
    // Step 1
    platform::Close(6);
    const std::string path = ::CurrentFilePath;
    const std::string specBefore = ::Spec, unitsBefore = ::Units;
    const std::string snapshot = ConnectionFileBytes();
    const DerivedState derived;
    try {
        if (!platform::FileExists(path)) throw Refused("the file does not exist.");
        // A file longer than any connection file can be is refused before
        // its bytes are read: they would all be held at once.
        std::optional<std::string> read =
            platform::ReadFileBytesUpTo(path, LargestConnectionFileBytes());
        if (!read) throw Refused(kNotAConnectionFile);
        const std::string bytes = std::move(*read);
        if (bytes.empty()) throw Refused("the file is empty.");
        platform::MemoryIn in(bytes);
        // Steps 2 to 4
        const std::string header = ReadCountedText(in);
        const std::size_t blank = header.find(' ');
        const std::string method =
            blank == std::string::npos ? "" : TrimText(header.substr(0, blank));
        const std::string system = blank == std::string::npos ? "" : TrimText(header.substr(blank));
        std::string spec, units;
        bool legacy = false;
        if ((method == "ASD" || method == "LRFD") && (system == "US" || system == "Metric")) {
            spec = method;
            units = system;
        } else if (header == kLegacyLrfdHeader) {
            spec = "LRFD";
            units = "US";
        } else if (header == kLegacyAsdHeader) {
            spec = "ASD";
            units = "US";
            legacy = true;
        } else {
            // Without a method and units every factor of the constants would
            // stay unset: such a file is not one of ours.
            throw Refused(kNotAConnectionFile);
        }
        if (spec != specBefore || units != unitsBefore) SwitchProgramTo(spec, units);
        ::Spec = spec;
        ::Units = units;
        // The file decides which values the user gave: a file opened without
        // New first, or one of an earlier version that ends before some of
        // the flags, keeps none of the previous joint's. A failed read takes
        // them back with the rest of the snapshot.
        for (int m = 0; m < MemberCount; ++m)
            ClearSpecifiedFlags(m);
        BasePlateLengthSpecified = 0;
        if (legacy) {
            ReadLegacyConnectionFile(bytes);
            MemberForcesFromRecords();
            SetComponentNames(JointConfiguration);
            DesignPassOfTheJointRead();
            platform::Close(6);
            return true;
        }
        // Steps 5 and 6, with the edition of step 8
        connection_rows::Reader reader(in, connection_rows::ReadWork::Full);
        connection_rows::CurrentLayout(reader);
        // The rows name the method and units once more (row 79); a file
        // whose rows say otherwise than its header is damaged, and a joint
        // taken from it would be saved as a file no read takes.
        if (::Spec != spec || ::Units != units) throw Refused(kNotItsHeadersMethod);
        if (!reader.EditionRead()) ::AiscEdition = "AISC13";
        // Only a file of a version that kept no member forces (rows 80 to
        // 84) takes them from the member records: in one that keeps them, 0
        // is the forces the user left.
        if (!reader.LastRowsRead()) MemberForcesFromRecords();
        // Step 9: every bolt read takes its strength under the file's
        // edition, not the one in use when the file was opened.
        reader.SetBoltStrengths();
        for (int k = 1; k <= 30; ++k)
            SetBoltShearStrength(ConnectionBolts[k]);
        platform::Close(6);
        // Steps 10 to 16
        WindowsAndSides();
        UserFileLoaded = !IsInitSnapshot(path);
        RelinkSections();
        // A member's grade this computer does not hold would be designed with
        // the first grade's strengths.
        if (const std::optional<std::string> unlisted = UnlistedMemberGrade())
            throw Refused(*unlisted);
        RelinkMaterials();
        if (CheckGussetBetweenBraces) KesBrace().PreferenceChecks(4).SetValue(platform::kChecked);
        // The replays pick the members as the user would; what the picks
        // show of the joint read must not change it.
        const int16_t loading = LoadingFile;
        LoadingFile = -1;
        ReplayUserActions(!reader.LastRowsRead());
        LoadingFile = loading;
        DesignPassOfTheJointRead();
        return true;
    } catch (const std::exception& e) {
        platform::Close(6);
        Restore(snapshot, derived, specBefore, unitsBefore, path);
        if (!InterfaceRun)
            platform::MsgBox("The file " + path + " cannot be read: " + e.what() +
                                 " The connection in memory is kept as it was.",
                             platform::kOKOnly + platform::kExclamation);
        return false;
    }
}

} // namespace brace
