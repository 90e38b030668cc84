// make_batch_input: writes a keyword input of mixed joints for a batch run
// of either program (see mixed_batch_input.h). Usage:
//   make_batch_input win7|brace <blocks> <working folder> [<file>]
// without a file it writes the input to the standard output.
#include "tools/batchinput/mixed_batch_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 ||
        (std::strcmp(argv[1], "win7") != 0 && std::strcmp(argv[1], "brace") != 0)) {
        std::fprintf(stderr, "usage: %s win7|brace <blocks> <working folder> [<file>]\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long blocks = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || blocks < 1 || blocks > 10000000) {
        std::fprintf(stderr, "%s: the number of blocks must be 1 or more\n", argv[0]);
        return 2;
    }
    const batchinput::Program program = std::strcmp(argv[1], "win7") == 0
                                            ? batchinput::Program::KestrumWin7
                                            : batchinput::Program::KestrumBrace7;
    const std::string text =
        batchinput::MixedBatchInput(program, static_cast<int>(blocks), argv[3]);
    if (argc == 5) {
        std::ofstream file(argv[4], std::ios::binary);
        file << text;
        if (!file) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[4]);
            return 1;
        }
        return 0;
    }
    std::cout << text;
    return std::cout ? 0 : 1;
}
