#include "model/connection_reader.h"

#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/connection_io.h"
#include "model/connection_rows.h"
#include "model/data_file_names.h"
#include "model/draw_hook.h"
#include "model/materials.h"
#include "model/member_panel_hook.h"
#include "model/older_layouts.h"
#include "model/session_files.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "records/batch_running.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "windows/attachments.h"
#include "windows/kestrum_win.h"
#include "windows/seismic_design_2005.h"
#include "windows/spec_and_us_or_metric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <variant>

namespace {

constexpr const char* kOlderLrfdHeader = "KestrumWin-LRFD (with new data structure)";
constexpr const char* kOlderAsdHeader = "KestrumWin-ASD (with new data structure)";

enum class Layout { Current, OlderAsd };

/// What the header says the file is.
struct FileKind {
    Layout layout = Layout::Current;
    std::string spec;
    std::string units;
    /// The older layouts switch the program even to the method and units it runs.
    bool alwaysSwitch = false;
};

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The method and units the header names, the two older headers, or nothing
/// for a header that names no layout of this program.
std::optional<FileKind> KindOf(const std::string& header) {
    const std::size_t blank = header.find(' ');
    const std::string head = blank == std::string::npos ? "" : Trimmed(header.substr(0, blank));
    const std::string tail = Trimmed(blank == std::string::npos ? header : header.substr(blank));
    if ((head == "ASD" || head == "LRFD") && (tail == "US" || tail == "Metric"))
        return FileKind{Layout::Current, head, tail, false};
    if (header == kOlderLrfdHeader) return FileKind{Layout::Current, "LRFD", "US", true};
    if (header == kOlderAsdHeader) return FileKind{Layout::OlderAsd, "ASD", "US", true};
    return std::nullopt;
}

constexpr const char* kNotAConnectionFile = "it is not a KestrumWin connection file.";

/// Why a file cannot be read, found before anything changes.
struct Refusal {
    std::string why;
};

void Refuse(const std::string& path, const std::string& why) {
    platform::MsgBox(UnreadableFileMessage(path, why), platform::kOKOnly + platform::kExclamation,
                     "KestrumWin");
}

connection_rows::Reader WalkCurrentLayout(platform::MemoryIn& in, bool commit) {
    in.GetText();
    connection_rows::Reader reader(in, commit);
    connection_rows::CurrentLayout(reader);
    return reader;
}

/// The bytes last found whole in the current layout, and what they held. A
/// batch run reads the same clean state back after every block, and a check
/// of the same bytes comes out the same: the walk depends on nothing else but
/// whether the name in memory is a snapshot's, which decides the file-name row.
struct ExaminedWhole {
    std::string bytes;
    bool snapshotName = false;
    FileKind kind;
};

std::optional<ExaminedWhole>& LastExaminedWhole() {
    static std::optional<ExaminedWhole> last;
    return last;
}

std::variant<FileKind, Refusal> ExamineUncached(const std::string& bytes);

/// Whether a record's grade is one this computer holds in `units`: a
/// built-in grade of those units, one of the user's file of them (which a
/// switch to them loads), or one the lists of the session's units hold.
bool GradeHeld(const std::string& grade, const std::string& units) {
    const std::string name =
        TrimRight(grade.substr(std::min(grade.size(), grade.find_first_not_of(' '))));
    if (name.empty()) return true;
    if (units == Units && KnownGradeName(name)) return true;
    const std::string sought = Upper(name);
    const auto listed = [&sought](const auto& grades) {
        return std::any_of(grades.begin(), grades.end(),
                           [&sought](const auto& g) { return Upper(g.name) == sought; });
    };
    if (units == "US")
        return listed(USSteelGrades()) ||
               listed(ReadUserMaterials(UserDataPath("usermaterial.txt"), kMaterialCapacity));
    return listed(MetricSteelGrades()) ||
           listed(ReadUserMaterials(MetricMaterialFile, kMaterialCapacity));
}

/// The file's kind when its bytes can be read whole, else why not.
std::variant<FileKind, Refusal> Examine(const std::string& bytes) {
    const bool snapshotName = connection_rows::IsSnapshotName(CurrentFileName);
    std::optional<ExaminedWhole>& last = LastExaminedWhole();
    if (last && last->snapshotName == snapshotName && last->bytes == bytes) return last->kind;
    std::variant<FileKind, Refusal> found = ExamineUncached(bytes);
    if (const auto* kind = std::get_if<FileKind>(&found); kind && kind->layout == Layout::Current)
        last = ExaminedWhole{bytes, snapshotName, *kind};
    return found;
}

std::variant<FileKind, Refusal> ExamineUncached(const std::string& bytes) {
    if (bytes.empty()) return Refusal{"the file is empty."};
    std::optional<FileKind> kind;
    try {
        platform::MemoryIn in(bytes);
        kind = KindOf(in.GetText());
    } catch (const std::exception&) {
    }
    if (!kind) return Refusal{kNotAConnectionFile};
    try {
        if (kind->layout == Layout::OlderAsd) {
            CheckOlderLayout(bytes);
        } else {
            platform::MemoryIn in(bytes);
            const connection_rows::Reader check = WalkCurrentLayout(in, false);
            // The settings would switch the program to what they name after
            // the tables were loaded for the header's method and units.
            if ((check.SettingsSpec() && *check.SettingsSpec() != kind->spec) ||
                (check.SettingsUnits() && *check.SettingsUnits() != kind->units))
                return Refusal{"its settings name another method or units than its header."};
            // A grade this computer does not hold would be designed with the
            // first grade's strengths.
            for (const std::string& grade : check.GradesNamed())
                if (!GradeHeld(grade, kind->units))
                    return Refusal{"it names the steel grade " + TrimRight(grade) +
                                   ", which the material lists of this computer do not hold."};
        }
    } catch (const platform::FileError& e) {
        if (e.number() == platform::InputPastEndOfFile)
            return Refusal{"the file ends before the connection is complete."};
        return Refusal{std::string("the file is damaged (") + e.what() + ")."};
    }
    return *kind;
}

/// The file's bytes, or why it cannot be read. The session's Init. snapshot
/// falls back on the bytes of its last save when the file cannot be read.
std::variant<std::string, Refusal> Load(const std::string& path, FileKind& kind) {
    std::variant<FileKind, Refusal> found = Refusal{"the file does not exist."};
    std::string bytes;
    if (platform::FileExists(path)) {
        try {
            // A file longer than any connection file can be is refused
            // before its bytes are read: they would all be held at once.
            std::optional<std::string> read =
                platform::ReadFileBytesUpTo(path, LargestConnectionFileBytes());
            if (read) {
                bytes = std::move(*read);
                found = Examine(bytes);
            } else {
                found = Refusal{kNotAConnectionFile};
            }
        } catch (const std::exception& e) {
            found = Refusal{std::string("the file cannot be opened (") + e.what() + ")."};
        }
    }
    if (std::holds_alternative<Refusal>(found) && IsInitSnapshotPath(path) &&
        !LastInitSnapshot().empty()) {
        bytes = LastInitSnapshot();
        found = Examine(bytes);
    }
    if (auto* refusal = std::get_if<Refusal>(&found)) return *refusal;
    kind = std::get<FileKind>(found);
    return bytes;
}

/// The start-up dialog's shape sets follow the units of the file.
void TickShapeSetsFor(const std::string& units) {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    const bool metric = units == "Metric";
    f.ShapeSelection(0).SetValue(metric ? platform::kUnchecked : platform::kChecked);
    f.ShapeSelection(2).SetValue(metric ? platform::kUnchecked : platform::kChecked);
    f.ShapeSelection(1).SetValue(metric ? platform::kChecked : platform::kUnchecked);
    f.ShapeSelection(3).SetValue(metric ? platform::kChecked : platform::kUnchecked);
}

/// A new text in the hidden box makes the start-up dialog load the tables
/// for Spec and Units (its change handler presses OK), which also rewrites
/// the Init. snapshot through CurrentFilePath, kept here.
void ReloadTablesForSpecAndUnits() {
    static unsigned pokes = 0;
    const std::string kept = CurrentFilePath;
    platform::TextBox& box = SpecAndUSorMetric().Text1;
    std::string text = std::to_string(100000 + (++pokes * 7919u) % 900000);
    if (text == box.Text()) text += "1";
    box.SetText(text);
    CurrentFilePath = kept;
}

/// Runs a handler of another window as a person's action would, also when
/// the control already holds that state.
void ClickOption(platform::OptionButton& option) {
    if (option.Value()) {
        option.RaiseClick();
    } else {
        option.SetValue(true);
    }
}

void SelectAndClick(platform::ComboBox& list, int16_t at) {
    if (at < 0 || at >= list.ListCount()) return;
    if (list.ListIndex() == at) {
        list.RaiseClick();
    } else {
        list.SetListIndex(at);
    }
}

/// The seismic dialog is brought back to the choices the file holds.
void ReplaySeismicChoices() {
    KestrumWinForm& main = KestrumWin();
    FileJustRead = -1;
    ClickOption(main.SeismicNonSeismic(0));
    main.CloseSeismicNonSeismicSelection.RaiseClick();
    SeismicDesign2005Form& seismic = SeismicDesign2005();
    if (PQ358RBS) seismic.ConnectorMaterial.SetText(WebPlate.Material);
    if (PQ358FourES || PQ358FourE || PQ358EightES) {
        seismic.ConnectorMaterial.SetListIndex(
            static_cast<int16_t>(std::lround(GetMaterialListIndex(EndPlate.Material))));
        CurrentBolt = EndPlateBolts;
        seismic.SeismicBoltSelection(0).SetText(EndPlate.BoltText);
        seismic.SeismicSelectionsDone.RaiseClick();
    }
}

bool replayingFileChoices = false;

/// The joint of a non-seismic file is read into the window's non-seismic
/// mode as a seismic file's is into its seismic one: the chooser's
/// Non-Seismic and CLOSE, so that the window offers Calculate and the side
/// buttons, whatever the joint before left, and the chooser New showed is
/// closed.
void ReplayNonSeismicChoice() {
    KestrumWinForm& main = KestrumWin();
    FileJustRead = -1;
    struct Replaying {
        Replaying() { replayingFileChoices = true; }
        ~Replaying() { replayingFileChoices = false; }
        Replaying(const Replaying&) = delete;
        Replaying& operator=(const Replaying&) = delete;
    } replaying;
    ClickOption(main.SeismicNonSeismic(1));
    main.CloseSeismicNonSeismicSelection.RaiseClick();
}

/// A welded top flange plate of a beam on an HSS column is bolted with the
/// current bolt, and the side's plates count as partly restrained.
void BoltWeldedTopPlatesOnHss() {
    struct Side {
        const std::string& momentType;
        PlateData& topPlate;
        int16_t& flangePlatePR;
        BoltData& topPlateBolts;
    };
    for (Side side : {Side{RMomentType, RTopPlate, RFlangePlatePR, RTopPlateBolts},
                      Side{LMomentType, LTopPlate, LFlangePlatePR, LTopPlateBolts}}) {
        if (side.momentType != "Flange Plates" || side.topPlate.BoltedOrWelded != "Welded")
            continue;
        side.flangePlatePR = -1;
        side.topPlate.BoltedOrWelded = "Bolted";
        side.topPlateBolts = CurrentBolt;
    }
}

/// The file holds each call-out's points as drawn and the user's drags,
/// not where the drawer placed them; the place is what a redraw starts
/// from, so it is brought back from the two. Otherwise a placed call-out
/// would be drawn from whatever place the session last held (nothing, in a
/// program started afresh) and its leader run off across the sheet.
void PlaceCalloutsAsSaved() {
    for (int id = 0; id < kAnnotationIds; ++id) {
        for (int k = 1; k <= 3; ++k) {
            CalloutBaseX[k][id] = CalloutX[k][id] - CalloutDragX[k][id];
            CalloutBaseY[k][id] = CalloutY[k][id] - CalloutDragY[k][id];
        }
    }
}

/// Matches names, fills the windows and redraws: the part of reading that
/// the older layout shares.
void CommonTail() {
    // A batch reads its own snapshots between blocks, which are no joint
    // of the user's: its window keeps the state the run gives it.
    if (!SeismicMode && !BatchRunning) ReplayNonSeismicChoice();
    MatchAnglesAndTees();
    FileJustRead = -1;
    SelectAndClick(KestrumWin().ConnectionType, static_cast<int16_t>(ConnectionTypeCode + 1));
    if (ConnectionTypeCode == kBeamToHssColumn) BoltWeldedTopPlatesOnHss();
    if (IsColumnSplice) ColSplice.BoltText = ColumnSpliceBoltText(ColSpliceBolts);
    KestrumWin_assigndatajustread();
    SetMaterialListIndex();
    KestrumWin_SetWeldIndex();
    if (SeismicMode != -1) FileJustRead = 0;
    if (FemaMode) KestrumWin().DesignConnection.RaiseClick();
    Draw();
}

} // namespace

bool ReplayingFileChoices() {
    return replayingFileChoices;
}

std::size_t LargestConnectionFileBytes() {
    static const std::size_t largest = [] {
        connection_rows::Largest current;
        connection_rows::CurrentLayout(current);
        connection_rows::Largest older;
        connection_rows::OlderLayout(older);
        return platform::kLongestTextBytes + std::max(current.bytes(), older.bytes());
    }();
    return largest;
}

std::string UnreadableFileMessage(const std::string& path, const std::string& why) {
    return "Cannot read " + path + ": " + why;
}

bool KestrumWin_ReadFile() {
    platform::Close(2);
    const std::string path = CurrentFilePath;
    FileKind kind;
    std::variant<std::string, Refusal> loaded = Load(path, kind);
    if (auto* refusal = std::get_if<Refusal>(&loaded)) {
        Refuse(path, refusal->why);
        return false;
    }
    const std::string bytes = std::move(std::get<std::string>(loaded));

    // The file reads whole: only now does anything change. Its splice
    // halves hold the fastenings it was saved with, each its own.
    SpliceFasteningProposed = 0;
    SpliceKindReplaced.clear();
    const bool otherSpecOrUnits = kind.spec != Spec || kind.units != Units;
    Spec = kind.spec;
    Units = kind.units;
    TickShapeSetsFor(Units);
    if (otherSpecOrUnits || kind.alwaysSwitch) ReloadTablesForSpecAndUnits();

    if (kind.layout == Layout::OlderAsd) {
        // The bytes checked above, not the file again: it may have changed
        // since, and the program has switched to the file's method already.
        ReadKwASD41(bytes);
        if (IsInitSnapshotPath(CurrentFilePath)) return true;
    } else {
        platform::MemoryIn in(bytes);
        const bool editionRead = WalkCurrentLayout(in, true).EditionRead();
        if (editionRead && SeismicMode) ReplaySeismicChoices();
        Conversions();
        if (IsInitSnapshotPath(CurrentFilePath)) return true;
    }
    PlaceCalloutsAsSaved();
    CommonTail();
    return true;
}

std::optional<std::string> ConnectionFileProblem() {
    FileKind kind;
    const std::variant<std::string, Refusal> loaded = Load(CurrentFilePath, kind);
    if (const auto* refusal = std::get_if<Refusal>(&loaded)) return refusal->why;
    return std::nullopt;
}

std::string Getv(platform::BinaryIn& in) {
    return in.GetText();
}

void ReadMore(platform::MemoryIn& in) {
    platform::MemoryIn probe = in;
    connection_rows::Reader check(probe, false);
    connection_rows::SettingsBlock(check);
    connection_rows::Reader take(in, true);
    connection_rows::SettingsBlock(take);
    take.After(connection_rows::Event::Settings);
}

void SetMaterialListIndex() {
    KestrumWinForm& main = KestrumWin();
    const auto select = [&main](int16_t list, const MemberData& member) {
        main.MaterialList(list).SetListIndex(
            static_cast<int16_t>(std::lround(GetMaterialListIndex(member.Material))));
    };
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
        select(0, Column), select(1, LBeam), select(2, RBeam);
        break;
    case kColumnSplice:
        select(0, TColumn), select(1, BColumn);
        break;
    case kBeamToGirder:
        select(0, Girder), select(1, LBeam), select(2, RBeam);
        break;
    case kBeamSplice:
        select(0, LBeam), select(1, RBeam);
        break;
    default:
        break;
    }
}

void MatchAnglesAndTees() {
    const auto matchAngle = [](int16_t& index, std::string& name) {
        const int16_t row = MatchAngleName(name);
        if (row <= 0) return;
        index = row;
        name = Angles[static_cast<std::size_t>(row)].Name;
    };
    matchAngle(RClipAngle.AngleIndex, RClipAngle.AngleName);
    matchAngle(LClipAngle.AngleIndex, LClipAngle.AngleName);
    matchAngle(LFlangeAngle.AngleIndex, LFlangeAngle.AngleName);
    matchAngle(RFlangeAngle.AngleIndex, RFlangeAngle.AngleName);
    const auto matchTee = [](int16_t& index, const std::string& name) {
        for (int16_t i = 1; i <= nTees; ++i) {
            if (Tees[static_cast<std::size_t>(i)].Name == name) {
                index = i;
                return;
            }
        }
    };
    matchTee(LWebTee.TeeIndex, LWebTee.TeeName);
    matchTee(RWebTee.TeeIndex, RWebTee.TeeName);
    matchTee(RBotTee.TeeIndex, RBotTee.Name);
    matchTee(LBotTee.TeeIndex, LBotTee.Name);
    matchTee(RTopTee.TeeIndex, RTopTee.Name);
    matchTee(LTopTee.TeeIndex, LTopTee.Name);
}

int16_t ElectrodeListIndex(std::string_view name) {
    for (int16_t i = 0; i < static_cast<int16_t>(USElectrodes().size()); ++i)
        if (name == USElectrodes()[static_cast<std::size_t>(i)] ||
            name == MetricElectrodes()[static_cast<std::size_t>(i)])
            return i;
    return 1;
}

void KestrumWin_SetWeldIndex() {
    Attachments().ElectrodeList(0).SetListIndex(ElectrodeListIndex(ElectrodeName));
}

std::string ColumnSpliceBoltText(const BoltData& bolts) {
    const auto cut = [](const std::string& text, std::size_t width) {
        std::string s = text.substr(0, width);
        s.resize(width, ' ');
        return s;
    };
    // An ASTM grade is named as its bolt box names it, with the letter of
    // the metric grade in metric units: A325M, not A325.
    std::string grade = cut(bolts.Grade, 4);
    if (grade != "    ") grade += MetricSuffix;
    std::string text = ftin_(bolts.Diameter) + "\xC3\x98 " + grade + "-" +
                       cut(bolts.ConnectionType, 2) + "-" + cut(bolts.HoleType, 4);
    if (bolts.ConnectionType == "SC") text += "-Class " + cut(bolts.SurfaceClass, 1);
    return text;
}
