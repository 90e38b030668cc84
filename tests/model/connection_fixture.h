// A fixture for the connection file, snapshot, File menu and shut-down tests:
// the start-up fixture's scratch folders and reset, a session number, the
// code behind the main window and the shapes dialog attached, tables loaded
// on request, and every item of the file set to a value of its own.
#pragma once

#include "tests/model/startup_fixture.h"
#include "tests/records/record_sampler.h"

#include "kernel/conversions.h"
#include "model/connection_file.h"
#include "model/connection_io.h"
#include "model/connection_reader.h"
#include "model/draw_hook.h"
#include "model/file_menu.h"
#include "model/member_panel_hook.h"
#include "model/program_title.h"
#include "model/shape_tables.h"
#include "model/shut_down.h"
#include "model/user_shapes.h"
#include "platform/forms/driver.h"
#include "records/connection_globals.h"
#include "windows/connection_options.h"
#include "windows/report.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace connection_test {

/// Sets every item of the file to a value of its own, walking the same rows
/// the writer walks.
struct SampleRows {
    test_model::Sampler s{11};

    void Set(int16_t& v) { s(v); }
    void Set(int32_t& v) { s(v); }
    void Set(float& v) { s(v); }
    void Set(std::string& v) { s(v); }
    template <std::size_t N> void Set(std::array<uint8_t, N>& b) { s(b); }
    template <class R> void Set(R& r) {
        R::Fields(r, s);
        // A grade is one of the program's, in either units, or the file is
        // refused.
        if constexpr (requires { r.Material; }) r.Material = "A500-B";
    }

    template <class T> void operator()(T& item) { Set(item); }
    template <class T> void operator()(connection_rows::VectorEntry<T> e) {
        if (e.table.size() <= e.index) e.table.resize(e.index + 1);
        Set(e.table[e.index]);
    }
    bool Group(connection_rows::GroupKind) { return true; }
    void After(connection_rows::Event) {}
    void Constant(int16_t) {}
    void Kept(int16_t&) {}
    void Dropped(float& v) { s(v); }
    void SingleAsInteger(int16_t& v) { s(v); }
    void Edition(std::string& e) { e = "AISC14"; }
    void Font(connection_rows::FontSlot slot) {
        platform::PictureBox& box = connection_rows::FontControl(slot);
        box.SetFontName("Font " + std::to_string(s.Take()));
        box.SetFontSize(static_cast<float>(s.Take() % 40 + 6) + 0.5f);
        box.SetForeColor(s.Take());
    }
    void FileNameRow() { s(CurrentFileName); }
};

/// Offsets (from the start of the file) at which the writer begins each group.
struct GroupStarts {
    platform::MemoryOut& out;
    std::vector<std::size_t> starts;
    connection_rows::Writer writer{out};

    template <class T> void operator()(const T& item) { writer(item); }
    bool Group(connection_rows::GroupKind kind) {
        starts.push_back(out.size());
        return writer.Group(kind);
    }
    void After(connection_rows::Event e) { writer.After(e); }
    void Constant(int16_t v) { writer.Constant(v); }
    void Kept(const int16_t& v) { writer.Kept(v); }
    void Dropped(const float& v) { writer.Dropped(v); }
    void SingleAsInteger(const int16_t& v) { writer.SingleAsInteger(v); }
    void Edition(const std::string& e) { writer.Edition(e); }
    void Font(connection_rows::FontSlot slot) { writer.Font(slot); }
    void FileNameRow() { writer.FileNameRow(); }
};

inline std::vector<std::size_t> GroupOffsets() {
    platform::MemoryOut out;
    Putv(out, Spec + " " + Units);
    GroupStarts walk{out, {}};
    connection_rows::CurrentLayout(walk);
    return walk.starts;
}

inline int16_t Int16At(const std::string& bytes, std::size_t at) {
    int16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
}
inline float SingleAt(const std::string& bytes, std::size_t at) {
    float v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

/// A file whose header is `header` and whose body is that of `bytes`.
inline std::string WithHeader(const std::string& bytes, const std::string& header) {
    platform::MemoryIn in(bytes);
    in.GetText();
    platform::MemoryOut out;
    out.PutText(header);
    return out.bytes() + bytes.substr(in.position());
}

} // namespace connection_test

class ConnectionTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        savedEnd_ = EndProgramAction;
        EndProgramAction = [this] { ++ended_; };
        ResetMoreWindows();
        AttachKestrumWinFile();
        AttachUtilities();
        SessionNumber = "123";
        DrawHook = [this] { ++draws_; };
        AssignDataJustReadHook = [this] { ++panelFills_; };
    }

    void TearDown() override {
        KestrumWin().onQueryUnload = nullptr;
        ResetMoreWindows();
        StartupTest::TearDown();
        EndProgramAction = savedEnd_;
        DrawHook = nullptr;
        AssignDataJustReadHook = nullptr;
    }

    // The windows the start-up fixture does not put back.
    static void ResetMoreWindows() {
        for (platform::Form* f : std::vector<platform::Form*>{&Report(), &ConnectionOptions()}) {
            f->Load();
            f->Unload();
        }
    }

    /// Every global and window back at the start, without the main window's
    /// close running Exit on the way; the code behind attached again.
    void ResetAll() {
        KestrumWin().onQueryUnload = nullptr;
        ResetEverything();
        ResetMoreWindows();
        AttachKestrumWinFile();
        prompts_.Clear();
        SessionNumber = "123";
    }

    /// The section tables, grades and constants of a method and units, as
    /// the start-up dialog's OK loads them (this writes Init. too).
    static void LoadTables(const char* spec, const char* units) {
        Spec = spec;
        Units = units;
        AiscEdition = "AISC14";
        const bool metric = std::string(units) == "Metric";
        TickShapeSets(metric ? std::initializer_list<int16_t>{1}
                             : std::initializer_list<int16_t>{0});
        LoadShapeTables();
        Conversions();
    }

    /// Every item of the file set to a value of its own, then the values
    /// that the reader derives on reading made consistent with the rest, so
    /// that a read gives back exactly what was written.
    static void SetEveryItem(const char* spec, const char* units) {
        connection_test::SampleRows sample;
        connection_rows::CurrentLayout(sample);
        Spec = spec;
        Units = units;
        AiscEdition = "AISC14";
        FemaMode = 0; // a FEMA connection takes the LRFD factors
        Conversions();
        ProgramTitle = ProgramTitleFor(Spec, Units, AiscEdition);
        TablesLoaded = -1;
        ConnectionTypeCode = kBeamToColumnFlange;
        IsColumnSplice = 0;
        SeismicMode = 0;
        ReportOn = 0;
        // The non-US data files a file names must exist to be taken.
        for (const DataFileNameEntry& e : DataFileNameEntries()) {
            *e.name = UserDataPath(std::string("sample ") + e.key);
            WriteText(*e.name, "");
        }
        RMomentType = "Tee";
        RMomentCode = 4;
        LMomentType = "Angles";
        LMomentCode = 5;
    }

    std::string FilePath(const std::string& name) const { return HomePath(name); }

    static std::string Bytes(const std::string& path) { return platform::ReadFileBytes(path); }

    /// Saves the current state to `name` in the user folder; gives its path.
    std::string SaveAs(const std::string& name) {
        CurrentFilePath = FilePath(name);
        Save_File();
        return CurrentFilePath;
    }

    /// Reads `path` with the reader; CurrentFilePath is set to it first.
    static bool Read(const std::string& path) {
        CurrentFilePath = path;
        return KestrumWin_ReadFile();
    }

    std::function<void()> savedEnd_;
    int ended_ = 0;
    int draws_ = 0;
    int panelFills_ = 0;
};
