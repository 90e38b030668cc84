// Entry point of KestrumBrace7.
#include "platform/shell/shell.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    platform::SetCommandLine(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("KestrumBrace7 %s\n", platform::ProgramVersion().c_str());
            return 0;
        }
    }
    std::printf("KestrumBrace7 %s started\n", platform::ProgramVersion().c_str());
    return 0;
}
