#include "apps/program_start.h"

#include "platform/shell/shell.h"

#ifdef KESTRUM_WITH_QT
#include "platform/qt/qt_host.h"
#endif

#include <cstdio>
#include <cstring>
#include <string>

void OpenProgram(int argc, char** argv, const std::function<void()>& prepare,
                 const std::function<platform::Form&()>& mainWindow) {
    platform::SetCommandLine(argc, argv);
    if (prepare) prepare();
    mainWindow().Show();
}

int RunProgram(int argc, char** argv, const char* name, const std::function<void()>& prepare,
               const std::function<platform::Form&()>& mainWindow) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", name, platform::ProgramVersion().c_str());
            return 0;
        }
    }
    // A user folder that another user could reach would let that user
    // choose what the program reads and where it writes.
    if (const std::string problem = platform::UserFolderProblem(); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", name, problem.c_str());
        return 1;
    }
#ifdef KESTRUM_WITH_QT
    platform::qt::Application app(argc, argv);
    OpenProgram(argc, argv, prepare, mainWindow);
    return app.Exec();
#else
    platform::SetCommandLine(argc, argv);
    if (prepare) prepare();
    (void)mainWindow;
    std::printf("%s %s started\n", name, platform::ProgramVersion().c_str());
    return 0;
#endif
}
