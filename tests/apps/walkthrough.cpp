#include "tests/apps/walkthrough.h"

#include "apps/program_start.h"
#include "model/shut_down.h"
#include "platform/files/channels.h"
#include "platform/qt/qt_host.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "tests/platform/files/test_folder.h"
#include "windows/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <utility>

namespace walkthrough {

namespace {

/// Every handler of a control or a control array set to nothing.
template <class HasHandlers> void DropHandlers(HasHandlers& c) {
    c.onClick = nullptr;
    c.onDblClick = nullptr;
    c.onChange = nullptr;
    c.onGotFocus = nullptr;
    c.onLostFocus = nullptr;
    c.onKeyPress = nullptr;
    c.onKeyDown = nullptr;
    c.onKeyUp = nullptr;
    c.onMouseDown = nullptr;
    c.onMouseMove = nullptr;
    c.onMouseUp = nullptr;
    c.onScroll = nullptr;
    c.onResize = nullptr;
    c.onPaint = nullptr;
}

void DropFormHandlers(platform::Form& f) {
    DropHandlers(static_cast<platform::Control&>(f));
    f.onLoad = nullptr;
    f.onActivate = nullptr;
    f.onDeactivate = nullptr;
    f.onQueryUnload = nullptr;
    f.onUnload = nullptr;
    for (platform::Control* c : f.Controls())
        DropHandlers(*c);
    for (platform::ControlArrayBase* a : f.Arrays())
        DropHandlers(*a);
}

} // namespace

void ExpectCodeBehind(const std::vector<WindowAttach>& windows) {
    for (const WindowAttach& a : windows) {
        SCOPED_TRACE(a.window);
        platform::Control* c = a.touch().FindControl(a.control, a.index);
        if (!c) {
            ADD_FAILURE() << "no control " << a.control;
            continue;
        }
        EXPECT_TRUE(c->onClick || (c->Array() && c->Array()->onClick))
            << a.control << " has no handler";
    }
}

struct Walkthrough::Folders {
    Program program;
    TestFolder root;
    std::filesystem::path home, work, keptFolder;
    std::optional<std::string> keptHome;
    std::function<void()> keptEnd;
    int argc = 0;
    std::vector<std::string> arguments;
    std::vector<char*> argv;
    std::unique_ptr<platform::qt::Application> app;
    bool ended = false;
};

Walkthrough::Walkthrough(Program program) : run_(std::make_unique<Folders>()) {
    Folders& m = *run_;
    m.program = std::move(program);
    const std::filesystem::path& root = m.root.Make("walk");
    m.home = root / "home";
    m.work = root / "work";
    std::filesystem::create_directories(m.home);
    std::filesystem::create_directories(m.work);
    if (const char* home = std::getenv("KESTRUM_HOME")) m.keptHome = home;
    ::setenv("KESTRUM_HOME", m.home.c_str(), 1);
    m.keptFolder = std::filesystem::current_path();
    // Whatever the program writes by a relative name lands here, and is
    // caught at the end: nothing goes into the build tree.
    std::filesystem::current_path(m.work);
    m.keptEnd = EndProgramAction;
    EndProgramAction = [&m] { m.ended = true; };
    platform::CloseAll();
    platform::ResetAllGlobals();
}

Walkthrough::~Walkthrough() {
    Folders& m = *run_;
    if (m.app) {
        StopWatching();
        // The windows go without their handlers running: the run is over.
        for (platform::Form* f : platform::AllForms())
            DropFormHandlers(*f);
        for (platform::Form* f : platform::LoadedForms())
            f->Unload();
        // The next run touches its windows afresh, as a program's start does.
        windows::TouchAfresh();
        Settle();
        if (m.program.afterRun) m.program.afterRun();
        m.app.reset();
    }
    platform::CloseAll();
    platform::ResetAllGlobals();
    platform::SetCommandLineText("");
    EndProgramAction = m.keptEnd;
    ExpectAllAnswered();
    std::filesystem::current_path(m.keptFolder);
    for (const auto& entry : std::filesystem::directory_iterator(m.work))
        ADD_FAILURE() << "written to the working folder: " << entry.path().filename();
    if (m.keptHome)
        ::setenv("KESTRUM_HOME", m.keptHome->c_str(), 1);
    else
        ::unsetenv("KESTRUM_HOME");
}

void Walkthrough::Start(const std::vector<std::string>& arguments) {
    Folders& m = *run_;
    Doing("start " + m.program.name, [&] {
        m.arguments = {m.program.name};
        m.arguments.insert(m.arguments.end(), arguments.begin(), arguments.end());
        m.argv.clear();
        for (std::string& a : m.arguments)
            m.argv.push_back(a.data());
        m.argv.push_back(nullptr);
        m.argc = static_cast<int>(m.arguments.size());
        m.app = std::make_unique<platform::qt::Application>(m.argc, m.argv.data());
        Watch(m.app->FormsHost());
        OpenProgram(m.argc, m.argv.data(), m.program.prepare, m.program.mainWindow);
        Settle();
    });
}

bool Walkthrough::Ended() const {
    return run_->ended;
}

std::string Walkthrough::UserPath(const std::string& name) const {
    return (run_->home / name).string();
}

std::string Walkthrough::Path(const std::string& name) const {
    return run_->root.Path(name);
}

std::string Walkthrough::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Walkthrough::FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

int Walkthrough::PdfPageCount(const std::string& path) {
    const std::string pdf = ReadFile(path);
    if (pdf.rfind("%PDF", 0) != 0) return 0;
    static const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

namespace {

/// The group code and value pairs of a DXF file's ENTITIES section, the
/// codes trimmed, the values as written.
std::vector<std::pair<std::string, std::string>> DxfEntityPairs(const std::string& dxf) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : dxf) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    const auto trim = [](const std::string& s) {
        const size_t a = s.find_first_not_of(' ');
        const size_t b = s.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    bool entities = false;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string code = trim(lines[i]), value = trim(lines[i + 1]);
        if (code == "2" && value == "ENTITIES") entities = true;
        if (code == "0" && value == "ENDSEC") entities = false;
        if (entities) pairs.emplace_back(code, lines[i + 1]);
    }
    return pairs;
}

} // namespace

std::vector<std::string> Walkthrough::DxfEntityLayers(const std::string& dxf) {
    std::vector<std::string> layers;
    for (const auto& [code, value] : DxfEntityPairs(dxf)) {
        const size_t a = value.find_first_not_of(' '), b = value.find_last_not_of(' ');
        const std::string layer =
            a == std::string::npos ? std::string() : value.substr(a, b - a + 1);
        if (code == "8" && std::find(layers.begin(), layers.end(), layer) == layers.end())
            layers.push_back(layer);
    }
    return layers;
}

std::map<std::string, int> Walkthrough::DxfEntitiesByLayer(const std::string& dxf) {
    std::map<std::string, int> counts;
    std::string kind;
    for (const auto& [code, value] : DxfEntityPairs(dxf)) {
        const size_t a = value.find_first_not_of(' '), b = value.find_last_not_of(' ');
        const std::string v = a == std::string::npos ? std::string() : value.substr(a, b - a + 1);
        if (code == "0") kind = v;
        if (code == "8" && !kind.empty()) ++counts[kind + " " + v];
    }
    return counts;
}

std::vector<std::string> Walkthrough::DxfTexts(const std::string& dxf) {
    std::vector<std::string> texts;
    for (const auto& [code, value] : DxfEntityPairs(dxf))
        if (code == "1") texts.push_back(value);
    return texts;
}

void ExpectTheUnopenedInputSaid(Walkthrough& w,
                                const std::function<void(const std::vector<std::string>&)>& start) {
    const std::string typo = w.Path("in/typo.txt");
    const std::string said = "The batch input " + typo +
                             " cannot be opened: Path not found. No batch is run; the program "
                             "starts for work in its windows.";
    w.WhenMessage(said);
    testing::internal::CaptureStderr();
    start({typo});
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find(said + "\n"), std::string::npos) << error;
}

std::string StatusNotWritten(const std::string& folder) {
    return "The status file of the batch run, " + folder +
           "/ConnectionStatus.txt, could not be written";
}

std::string ExitOverAnUnwritableStatusFile(Walkthrough& w, const std::string& mainForm,
                                           const std::string& folder) {
    w.MaybeMessage("Save File Before Exiting ?", "No");
    w.WhenMessage(StatusNotWritten(folder));
    testing::internal::CaptureStderr();
    w.Menu(mainForm, {"File", "Exit"});
    return testing::internal::GetCapturedStderr();
}

} // namespace walkthrough
