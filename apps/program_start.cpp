#include "apps/program_start.h"

#include "platform/shell/shell.h"

#ifdef KESTRUM_WITH_QT
#include "platform/qt/qt_host.h"
#endif

#include <cstdio>
#include <cstring>

int RunProgram(int argc, char** argv, const char* name,
               const std::function<std::unique_ptr<platform::Form>()>& makeMainForm) {
    platform::SetCommandLine(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", name, platform::ProgramVersion().c_str());
            return 0;
        }
    }
#ifdef KESTRUM_WITH_QT
    platform::qt::Application app(argc, argv);
    const std::unique_ptr<platform::Form> main = makeMainForm();
    main->Show();
    return app.Exec();
#else
    std::printf("%s %s started\n", name, platform::ProgramVersion().c_str());
    return 0;
#endif
}
