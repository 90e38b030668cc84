// Entry point of KestrumWin7.
#include "platform/forms/form.h"
#include "platform/shell/shell.h"

#ifdef KESTRUM_WITH_QT
#include "platform/qt/qt_host.h"
#endif

#include <cstdio>
#include <cstring>

namespace {

// The main window, empty until its own form class takes its place.
struct KestrumWinForm : platform::Form {
    KestrumWinForm() : Form("KestrumWin") {
        SetCaption("KestrumWin7");
        SetInsideSize(12000, 8000);
    }
};

} // namespace

int main(int argc, char** argv) {
    platform::SetCommandLine(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("KestrumWin7 %s\n", platform::ProgramVersion().c_str());
            return 0;
        }
    }
#ifdef KESTRUM_WITH_QT
    platform::qt::Application app(argc, argv);
    KestrumWinForm main;
    main.Show();
    return app.Exec();
#else
    std::printf("KestrumWin7 %s started\n", platform::ProgramVersion().c_str());
    return 0;
#endif
}
