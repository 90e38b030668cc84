// The walks over the brace connection file's rows: the writer (which also
// reports where an earlier version's file may end) and the reader (with or
// without the work that brings derived state in line). Private to brace/model.
#pragma once

#include "brace/kernel/bolts.h"
#include "brace/model/connection_rows.h"
#include "brace/windows/kes_brace.h"
#include "platform/files/binary.h"
#include "platform/files/file_error.h"
#include "records/record_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace brace::connection_rows {

template <class R>
concept HasPut = requires(platform::BinaryOut& out, const R& r) {
    Put(out, r);
};

/// The value of a tagged item held as a plain number: what the file's type
/// code gives, 0 for empty, null, text or Boolean false.
inline double NumberOf(const platform::Variant& v) {
    switch (v.code()) {
    case platform::Variant::Integer:
        return std::get<int16_t>(v.value);
    case platform::Variant::Long:
        return std::get<int32_t>(v.value);
    case platform::Variant::Single:
        return std::get<float>(v.value);
    case platform::Variant::Double:
        return std::get<double>(v.value);
    case platform::Variant::Date:
        return std::get<platform::VariantDate>(v.value).days;
    case platform::Variant::Boolean:
        return std::get<platform::VariantBoolean>(v.value).value ? -1 : 0;
    default:
        return 0;
    }
}

/// Writes every item at its width, as the program holds it.
class Writer {
  public:
    explicit Writer(platform::MemoryOut& out) : out_(out) {}

    void operator()(const int16_t& v) { out_.PutInt16(v); }
    void operator()(const int32_t& v) { out_.PutInt32(v); }
    void operator()(const float& v) { out_.PutSingle(v); }
    void operator()(const std::string& v) { out_.PutText(v); }
    void operator()(const platform::Variant& v) { out_.PutVariant(v); }
    template <std::size_t N> void operator()(const std::array<uint8_t, N>& bytes) {
        out_.PutBytes(bytes.data(), N);
    }
    void operator()(const InterfaceForcesRecord& r) {
        for (float f : {r.Vc, r.Vb, r.Hc, r.Hb, r.Mc, r.Mb})
            out_.PutSingle(f);
    }
    template <class R> void operator()(const R& r) {
        if constexpr (HasPut<R>)
            Put(out_, r);
        else
            model_detail::PutFields(out_, r);
    }
    void Bolt(const BoltRecord& b) { Put(out_, b); }
    /// The positions of a bolt group's 60 bolts, x then y of each: these are
    /// most of a file's numbers, so they go in one piece.
    void BoltPositions(int k) {
        std::array<float, 2 * BoltNumberLast> xy;
        for (int j = 1; j <= BoltNumberLast; ++j) {
            xy[2 * (j - 1)] = BoltX[j][k];
            xy[2 * (j - 1) + 1] = BoltY[j][k];
        }
        out_.PutSingles(xy.data(), xy.size());
    }
    void Tagged(const float& v) { out_.PutVariant(platform::Variant{v}); }
    void Tagged(const bool& v) { out_.PutVariant(platform::Variant{platform::VariantBoolean{v}}); }
    /// A tagged item the program holds as a plain number or flag: empty while
    /// it is 0 (as an item never assigned is written), else a Single or a
    /// Boolean. A reader takes both forms back to the same value.
    void TaggedUnlessZero(const float& v) {
        out_.PutVariant(v == 0 ? platform::Variant{} : platform::Variant{v});
    }
    void TaggedUnlessZero(const int16_t& flag) {
        out_.PutVariant(flag == 0 ? platform::Variant{}
                                  : platform::Variant{platform::VariantBoolean{true}});
    }
    /// A count kept in a tagged item: empty while 0, else an Integer.
    void CountUnlessZero(const int16_t& n) {
        out_.PutVariant(n == 0 ? platform::Variant{} : platform::Variant{n});
    }
    void Dropped(const float& v) { Tagged(v); }
    void Electrode(const float& v) { Tagged(v); }
    void AsSingle(const int16_t& v) { out_.PutSingle(static_cast<float>(v)); }
    template <class T> void Entry(const std::vector<T>& table, std::size_t i) {
        (*this)(i < table.size() ? table[i] : T{});
    }
    bool More() { return Mark(); }
    bool MoreThanOne() { return Mark(); }
    bool Group() { return Mark(); }
    void After(Event, int) {}
    void LegacyElectrode(bool) {}
    void PastEnd(const std::function<void()>& read) { read(); }
    /// The font row holds what the drawing area shows now: the size and the
    /// fore colour are kept in their globals as well.
    void FontBefore() {
        const platform::PictureBox& box = KesBrace().Resim;
        DrawingFontName = box.FontName();
        DrawingFontSize = platform::Variant{box.FontSize()};
        const platform::Font& font = box.GetFont();
        DrawingFontStyle = {static_cast<int16_t>(font.bold ? -1 : 0),
                            static_cast<int16_t>(font.italic ? -1 : 0),
                            static_cast<int16_t>(font.underline ? -1 : 0),
                            static_cast<int16_t>(font.strikethrough ? -1 : 0)};
        DrawingForeColor = box.ForeColor();
    }
    void FontAfter() {}
    void PullBack() { out_.PutText(KesBrace().BracePullBack.Text()); }
    void Edition() { out_.PutFixedText(::AiscEdition, 6); }

    /// Byte counts from the file's start at each point where an earlier
    /// version's file may end, in file order.
    const std::vector<std::size_t>& Boundaries() const { return boundaries_; }

  private:
    bool Mark() {
        boundaries_.push_back(out_.size());
        return true;
    }

    platform::MemoryOut& out_;
    std::vector<std::size_t> boundaries_;
};

/// A walk of every row and group that no file ends, bringing nothing in
/// line: the base of the walks that read no file.
class EveryRow {
  public:
    bool More() { return true; }
    bool MoreThanOne() { return true; }
    bool Group() { return true; }
    void After(Event, int) {}
    void LegacyElectrode(bool) {}
    void PastEnd(const std::function<void()>& read) { read(); }
    void FontBefore() {}
    void FontAfter() {}
};

/// Counts the most bytes the rows can take: every counted text and tagged
/// value at the longest its count allows, every row and group there.
class Largest : public EveryRow {
  public:
    void operator()(const int16_t&) { bytes_ += 2; }
    void operator()(const int32_t&) { bytes_ += 4; }
    void operator()(const float&) { bytes_ += 4; }
    void operator()(const std::string&) { bytes_ += platform::kLongestTextBytes; }
    void operator()(const platform::Variant&) { bytes_ += platform::kLongestVariantBytes; }
    template <std::size_t N> void operator()(const std::array<uint8_t, N>&) { bytes_ += N; }
    void operator()(const InterfaceForcesRecord&) { bytes_ += 6 * 4; }
    template <class R> void operator()(const R&) {
        bytes_ += model_detail::LargestRecordBytes<R>();
    }
    void Bolt(const BoltRecord& b) { (*this)(b); }
    void BoltPositions(int) { bytes_ += 2 * BoltNumberLast * 4; }
    template <class T> void Tagged(const T&) { bytes_ += platform::kLongestVariantBytes; }
    template <class T> void TaggedUnlessZero(const T&) { bytes_ += platform::kLongestVariantBytes; }
    void CountUnlessZero(const int16_t&) { bytes_ += platform::kLongestVariantBytes; }
    void Dropped(const float&) { bytes_ += platform::kLongestVariantBytes; }
    void Electrode(const float&) { bytes_ += platform::kLongestVariantBytes; }
    void AsSingle(const int16_t&) { bytes_ += 4; }
    template <class T> void Entry(const std::vector<T>&, std::size_t) { (*this)(T{}); }
    void PullBack() { bytes_ += platform::kLongestTextBytes; }
    void Edition() { bytes_ += 6; }

    std::size_t bytes() const { return bytes_; }

  private:
    std::size_t bytes_ = 0;
};

/// Every bolt record the rows hold, in file order: the walk reads and
/// writes nothing, and goes through every row and group.
class StoredBolts : public EveryRow {
  public:
    template <class T> void operator()(T&) {}
    void Bolt(BoltRecord& b) { bolts_.push_back(&b); }
    void BoltPositions(int) {}
    template <class T> void Tagged(T&) {}
    template <class T> void TaggedUnlessZero(T&) {}
    void CountUnlessZero(int16_t&) {}
    void Dropped(float&) {}
    void Electrode(float&) {}
    void AsSingle(int16_t&) {}
    template <class T> void Entry(std::vector<T>&, std::size_t) {}
    void PullBack() {}
    void Edition() {}

    const std::vector<BoltRecord*>& bolts() const { return bolts_; }

  private:
    std::vector<BoltRecord*> bolts_;
};

/// What a reader does beyond taking the values.
enum class ReadWork {
    Full,    ///< a user's file: derived state follows, windows are set
    Restore, ///< taking back a snapshot: windows follow, nothing is derived
};

/// Reads the rows from a byte buffer into the globals. Throws
/// platform::FileError for a damaged file (a bad count or type code, an item
/// cut by the end of the file); a file that ends at a version boundary is
/// not an error.
class Reader {
  public:
    Reader(platform::MemoryIn& in, ReadWork work, bool legacy = false)
        : in_(&in), work_(work), legacy_(legacy) {}

    void operator()(int16_t& v) { v = in_->GetInt16(); }
    void operator()(int32_t& v) { v = in_->GetInt32(); }
    void operator()(float& v) { v = in_->GetSingle(); }
    void operator()(std::string& v) { v = in_->GetText(); }
    void operator()(platform::Variant& v) { v = in_->GetVariant(); }
    template <std::size_t N> void operator()(std::array<uint8_t, N>& bytes) {
        in_->GetBytes(bytes.data(), N);
    }
    void operator()(InterfaceForcesRecord& r) {
        InterfaceForcesRecord read;
        for (float* f : {&read.Vc, &read.Vb, &read.Hc, &read.Hb, &read.Mc, &read.Mb})
            *f = in_->GetSingle();
        r = read;
    }
    template <class R> void operator()(R& r) {
        if constexpr (HasPut<R>)
            Get(*in_, r);
        else
            model_detail::GetFields(*in_, r);
    }
    /// A bolt's strength depends on the edition, which is the file's last
    /// row: it is set for every bolt read by SetBoltStrengths, once the
    /// edition is known.
    void Bolt(BoltRecord& b) {
        Get(*in_, b);
        if (work_ == ReadWork::Full) boltsRead_.push_back(&b);
    }
    void BoltPositions(int k) {
        for (int j = 1; j <= BoltNumberLast; ++j)
            (*this)(BoltX[j][k]), (*this)(BoltY[j][k]);
    }
    /// The shear strength of every bolt record the layout holds under the
    /// method and edition in use now (the file's): first of those the file
    /// ended before, which keep the rest of what they held but not a
    /// strength of another edition or method, then of every one read, in
    /// the order read (CurrentBolt is left a copy of the last).
    void SetBoltStrengths();
    void Tagged(float& v) { v = static_cast<float>(NumberOf(in_->GetVariant())); }
    /// The legacy layout's electrode strength is not the one in use now.
    void Electrode(float& v) {
        const platform::Variant read = in_->GetVariant();
        if (!legacyElectrode_) v = static_cast<float>(NumberOf(read));
    }
    void Tagged(bool& v) { v = NumberOf(in_->GetVariant()) != 0; }
    void TaggedUnlessZero(float& v) { v = static_cast<float>(NumberOf(in_->GetVariant())); }
    void TaggedUnlessZero(int16_t& flag) { flag = NumberOf(in_->GetVariant()) != 0 ? -1 : 0; }
    void CountUnlessZero(int16_t& n) {
        const double read = NumberOf(in_->GetVariant());
        n = std::isfinite(read) && std::fabs(read) < 32767 ? static_cast<int16_t>(read) : 0;
    }
    void Dropped(float&) { in_->GetVariant(); }
    void AsSingle(int16_t& v) {
        const float f = in_->GetSingle();
        v = std::isfinite(f) && std::fabs(f) < 32767 ? static_cast<int16_t>(f) : 0;
    }
    template <class T> void Entry(std::vector<T>& table, std::size_t i) {
        T value{};
        (*this)(value);
        if (table.size() <= i) table.resize(i + 1);
        table[i] = value;
    }
    bool More() { return Remaining() >= 1; }
    bool MoreThanOne() { return Remaining() >= 2; }
    bool Group() { return Remaining() >= 2; }
    void After(Event event, int i);
    void LegacyElectrode(bool on) { legacyElectrode_ = on; }
    /// Items that an early end leaves without bytes read as zeros.
    void PastEnd(const std::function<void()>& read);
    void FontBefore() {}
    void FontAfter();
    void PullBack() {
        const std::string text = in_->GetText();
        KesBrace().BracePullBack.SetText(text);
    }
    void Edition();

    /// Whether the file went on to its last row.
    bool EditionRead() const { return editionRead_; }
    /// Whether the file held rows 80 to 84, the last rows before the edition.
    bool LastRowsRead() const { return lastRowsRead_; }

  private:
    std::size_t Remaining() const { return in_->size() - in_->position(); }

    platform::MemoryIn* in_;
    ReadWork work_;
    bool legacy_;
    bool legacyElectrode_ = false;
    bool editionRead_ = false;
    bool lastRowsRead_ = false;
    std::vector<BoltRecord*> boltsRead_;
};

inline void Reader::SetBoltStrengths() {
    StoredBolts stored;
    if (legacy_)
        LegacyLayout(stored);
    else
        CurrentLayout(stored);
    for (BoltRecord* b : stored.bolts())
        if (std::find(boltsRead_.begin(), boltsRead_.end(), b) == boltsRead_.end())
            SetBoltShearStrength(*b);
    for (BoltRecord* b : boltsRead_)
        SetBoltShearStrength(*b);
}

} // namespace brace::connection_rows
