// The three walks over the connection file's rows: the writer, and the
// reader in its two passes (a check that reads everything into scratch
// values and changes nothing, then the pass that takes the values). Internal
// to the connection file code. Private to model.
#pragma once

#include "model/connection_rows.h"
#include "model/older_layouts.h"
#include "model/program_title.h"
#include "platform/files/binary.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "records/record_codec.h"
#include "windows/kestrum_win.h"
#include "windows/report.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace connection_rows {

// --- One item on disk, by type: the primitives, raw bytes, and every record
// through its own Put and Get.
inline void WriteItem(platform::BinaryOut& out, const int16_t& v) {
    out.PutInt16(v);
}
inline void WriteItem(platform::BinaryOut& out, const int32_t& v) {
    out.PutInt32(v);
}
inline void WriteItem(platform::BinaryOut& out, const float& v) {
    out.PutSingle(v);
}
inline void WriteItem(platform::BinaryOut& out, const std::string& v) {
    out.PutText(v);
}
template <std::size_t N>
void WriteItem(platform::BinaryOut& out, const std::array<uint8_t, N>& bytes) {
    out.PutBytes(bytes.data(), N);
}
template <class R> auto WriteItem(platform::BinaryOut& out, const R& r) -> decltype(Put(out, r)) {
    Put(out, r);
}

inline void ReadItem(platform::BinaryIn& in, int16_t& v) {
    v = in.GetInt16();
}
inline void ReadItem(platform::BinaryIn& in, int32_t& v) {
    v = in.GetInt32();
}
inline void ReadItem(platform::BinaryIn& in, float& v) {
    v = in.GetSingle();
}
inline void ReadItem(platform::BinaryIn& in, std::string& v) {
    v = in.GetText();
}
template <std::size_t N> void ReadItem(platform::BinaryIn& in, std::array<uint8_t, N>& bytes) {
    in.GetBytes(bytes.data(), N);
}
template <class R> auto ReadItem(platform::BinaryIn& in, R& r) -> decltype(Get(in, r)) {
    Get(in, r);
}

inline platform::PictureBox& FontControl(FontSlot slot) {
    return slot == FontSlot::DrawingArea ? KestrumWin().resim : Report().CalcPage;
}

/// True when the name in memory is one of this session's snapshots, whose
/// name the file does not keep.
inline bool IsSnapshotName(const std::string& name) {
    return name == "Temp1." + SessionNumber || name == "Temp2." + SessionNumber;
}

/// The moment code of a moment carrier's text.
inline int16_t MomentCodeOf(const std::string& type) {
    if (type == "Direct Welding") return 1;
    if (type == "Flange Plates") return 2;
    if (type == "End Plate") return 3;
    if (type == "Tee") return 4;
    if (type == "Angles") return 5;
    return 0;
}

/// Writes every item at its width, as the program holds it.
class Writer {
  public:
    explicit Writer(platform::BinaryOut& out) : out_(out) {}

    template <class T> void operator()(const T& item) { WriteItem(out_, item); }
    template <class T> void operator()(const VectorEntry<T>& e) {
        WriteItem(out_, e.index < e.table.size() ? e.table[e.index] : T{});
    }
    bool Group(GroupKind) { return true; }
    void After(Event) {}
    void Constant(int16_t value) { out_.PutInt16(value); }
    void Kept(const int16_t& v) { out_.PutInt16(v); }
    void Dropped(const float& v) { out_.PutSingle(v); }
    void SingleAsInteger(const int16_t& v) { out_.PutSingle(static_cast<float>(v)); }
    /// The edition closes the settings-era rows without a count, always six
    /// characters so that the rows after it stay where a reader looks.
    void Edition(const std::string& edition) { out_.PutFixedText(edition, 6); }
    void Font(FontSlot slot) {
        const platform::PictureBox& box = FontControl(slot);
        out_.PutText(box.FontName());
        out_.PutSingle(box.FontSize());
        out_.PutInt32(box.ForeColor());
    }
    void FileNameRow() {
        if (!IsSnapshotName(CurrentFileName)) out_.PutText(CurrentFileName);
    }

  private:
    platform::BinaryOut& out_;
};

/// Counts the most bytes the rows can take: every counted text at the
/// longest its count allows, every group there.
class Largest {
  public:
    void operator()(const int16_t&) { bytes_ += 2; }
    void operator()(const int32_t&) { bytes_ += 4; }
    void operator()(const float&) { bytes_ += 4; }
    void operator()(const std::string&) { bytes_ += platform::kLongestTextBytes; }
    template <std::size_t N> void operator()(const std::array<uint8_t, N>&) { bytes_ += N; }
    template <class R> void operator()(const R&) {
        bytes_ += model_detail::LargestRecordBytes<R>();
    }
    template <class T> void operator()(const VectorEntry<T>&) { (*this)(T{}); }
    bool Group(GroupKind) { return true; }
    void After(Event) {}
    void Constant(int16_t) { bytes_ += 2; }
    void Kept(const int16_t&) { bytes_ += 2; }
    void Dropped(const float&) { bytes_ += 4; }
    void SingleAsInteger(const int16_t&) { bytes_ += 4; }
    void Edition(const std::string&) { bytes_ += 6; }
    void Font(FontSlot) { bytes_ += platform::kLongestTextBytes + 4 + 4; }
    void FileNameRow() { bytes_ += platform::kLongestTextBytes; }
    void OlderBolt(const BoltData&) { bytes_ += model_detail::LargestRecordBytes<OldBoltData>(); }
    void OlderSplice(const ColSpliceData&) {
        bytes_ += model_detail::LargestRecordBytes<OldColSpliceData>();
    }

    std::size_t bytes() const { return bytes_; }

  private:
    std::size_t bytes_ = 0;
};

/// Reads the rows from a byte buffer. With `commit` false it only checks:
/// every item is read into a scratch value, so a file that is cut, or whose
/// counts run past its end, throws before anything changed. With `commit`
/// true it takes the values, with the rules that bring related values in line.
class Reader {
  public:
    Reader(platform::MemoryIn& in, bool commit) : in_(in), commit_(commit) {
        for (std::size_t i = 0; i < DataFileNameEntries().size(); ++i)
            namesBefore_[i] = *DataFileNameEntries()[i].name;
    }

    template <class T> void operator()(T& target) {
        if (commit_) {
            ReadItem(in_, target);
        } else {
            T scratch{};
            ReadItem(in_, scratch);
            if constexpr (std::is_same_v<T, std::string>) {
                if (&target == &Spec) settingsSpec_ = scratch;
                if (&target == &Units) settingsUnits_ = scratch;
            }
            if constexpr (requires { scratch.Material; }) gradesNamed_.push_back(scratch.Material);
        }
    }
    template <class T> void operator()(VectorEntry<T> e) {
        T value{};
        ReadItem(in_, value);
        if (!commit_) return;
        if (e.table.size() <= e.index) e.table.resize(e.index + 1);
        e.table[e.index] = value;
    }
    /// A group is read only while at least two bytes of the file remain.
    bool Group(GroupKind kind) {
        if (in_.size() - in_.position() >= 2) return true;
        if (commit_) Default(kind);
        return false;
    }
    void After(Event event) {
        if (commit_) Apply(event);
    }
    void Constant(int16_t) { in_.GetInt16(); }
    /// The table-load flag says what this program loaded, not what the file's did.
    void Kept(int16_t& v) {
        in_.GetInt16();
        if (commit_) v = v ? -1 : 0;
    }
    void Dropped(float&) { in_.GetSingle(); }
    void SingleAsInteger(int16_t& v) {
        const float f = in_.GetSingle();
        if (commit_) v = std::isfinite(f) && std::fabs(f) < 32767 ? static_cast<int16_t>(f) : 0;
    }
    void Edition(std::string& edition) {
        const std::string read = in_.GetFixedText(6);
        if (commit_) edition = read;
        editionRead_ = true;
    }
    void Font(FontSlot slot) {
        const std::string name = in_.GetText();
        const float size = in_.GetSingle();
        const int32_t color = in_.GetInt32();
        if (!commit_) return;
        platform::PictureBox& box = FontControl(slot);
        // A value the control cannot take is passed over, as an invalid
        // property value is.
        if (!name.empty()) box.SetFontName(name);
        if (std::isfinite(size) && size > 0 && size < 2000) box.SetFontSize(size);
        box.SetForeColor(color);
    }
    void FileNameRow() {
        if (!IsSnapshotName(CurrentFileName)) (*this)(CurrentFileName);
    }
    void OlderBolt(BoltData& target) {
        OldBoltData old{};
        Get(in_, old);
        if (commit_) MapBoltData(old, target);
    }
    void OlderSplice(ColSpliceData& target) {
        OldColSpliceData old{};
        Get(in_, old);
        if (commit_) MapColSpliceData(old, target);
    }

    /// Whether the file held the edition group (and so the seismic choices).
    bool EditionRead() const { return editionRead_; }
    /// The method and units the settings block names, when the check read
    /// it (the block holds them among its texts).
    const std::optional<std::string>& SettingsSpec() const { return settingsSpec_; }
    const std::optional<std::string>& SettingsUnits() const { return settingsUnits_; }
    /// The grades the records the check read name, in file order.
    const std::vector<std::string>& GradesNamed() const { return gradesNamed_; }

  private:
    void Default(GroupKind kind) {
        switch (kind) {
        case GroupKind::TobToFirstBolt:
            RTobToFirstBolt = LTobToFirstBolt = StdSpacing;
            break;
        case GroupKind::OlderTob:
            RTobToFirstBolt = LTobToFirstBolt = 3;
            break;
        case GroupKind::LoadCombinations:
            LoadCombinations[0].RightMoment = RBeam.M;
            LoadCombinations[0].LeftMoment = LBeam.M;
            break;
        case GroupKind::Plain:
            break;
        }
    }

    void Apply(Event event) {
        switch (event) {
        case Event::CarrierTexts:
            RMomentCode = MomentCodeOf(RMomentType);
            LMomentCode = MomentCodeOf(LMomentType);
            break;
        case Event::ReportCounters:
            ReportOn = 0;
            break;
        case Event::FileName:
            if (CurrentFileName == "Newconn.ksm") {
                const std::size_t slash = CurrentFilePath.rfind('/');
                if (slash != std::string::npos) CurrentFileName = CurrentFilePath.substr(slash + 1);
            }
            break;
        case Event::ColumnSplice:
            if (ConnectionTypeCode == kColumnSplice) CurrentBolt = ColSpliceBolts;
            break;
        case Event::Settings:
            ProgramTitle = ProgramTitleAfterRead(ProgramTitle, Spec, Units, AiscEdition);
            KeepDataFilesThatExist();
            break;
        case Event::Edition:
            if (AiscEdition.find("AISC") == std::string::npos) AiscEdition = "AISC13";
            ProgramTitle = WithEdition(ProgramTitle, AiscEdition);
            break;
        case Event::OlderMoments:
            for (MemberData* m : {&RBeam, &LBeam, &TColumn, &BColumn})
                m->M *= 12;
            break;
        case Event::OlderOutput:
            if (OutputTarget == "Interface") OutputTarget = "Ekran";
            break;
        case Event::OlderSeismic:
            BeamNearTopOfColumn = ConnectionFileReserved.AfterDoublerChoice[0] != 0 ? -1 : 0;
            if (HighSeismicLegacy != 0) SeismicLoading = "High";
            break;
        }
    }

    /// The non-US data files a file names are paths of the machine that
    /// saved it: one that is not here keeps the file this program uses, and
    /// the user is told which.
    void KeepDataFilesThatExist() {
        if (Units != "Metric") return;
        std::string kept;
        for (std::size_t i = 0; i < DataFileNameEntries().size(); ++i) {
            std::string& name = *DataFileNameEntries()[i].name;
            if (name == namesBefore_[i] || name.empty() || platform::FileExists(name)) continue;
            kept += "\r" + name;
            name = namesBefore_[i];
        }
        if (!kept.empty())
            platform::MsgBox("These data files named in the connection file are not on this "
                             "computer; the files in use are kept:" +
                                 kept,
                             platform::kOKOnly + platform::kExclamation, "KestrumWin");
    }

    platform::MemoryIn& in_;
    bool commit_;
    std::array<std::string, 8> namesBefore_;
    bool editionRead_ = false;
    std::optional<std::string> settingsSpec_;
    std::optional<std::string> settingsUnits_;
    std::vector<std::string> gradesNamed_;
};

} // namespace connection_rows
