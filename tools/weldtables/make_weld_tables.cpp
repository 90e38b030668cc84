// Writes the weld group coefficient tables Cweld.rnd and Lweld.rnd into the
// folder named by the only argument.
#include "tools/weldtables/weld_tables.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_weld_tables <output folder>\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    try {
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        for (auto shape : {weldtables::GroupShape::C, weldtables::GroupShape::L}) {
            const auto path = folder / weldtables::TableFileName(shape);
            weldtables::WriteTableFile(path.string(), weldtables::MakeTable(shape));
        }
    } catch (const std::exception& e) {
        std::cerr << "make_weld_tables: " << e.what() << '\n';
        return 1;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    std::cout << "make_weld_tables: " << weldtables::kRecords << " records per table in " << ms
              << " ms\n";
    return 0;
}
