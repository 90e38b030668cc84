// make_shape_tables: writes the programs' section tables from the AISC
// shapes database. Run by the build; usage:
//   make_shape_tables <aisc-shapes-database.csv> <output folder>
#include "platform/files/file_error.h"
#include "tools/shapetables/shape_database.h"
#include "tools/shapetables/shape_tables.h"
#include "tools/shapetables/table_files.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_shape_tables <aisc-shapes-database.csv> <output folder>\n";
        return 2;
    }
    try {
        const auto db = shapetables::ShapeDatabase::Load(argv[1]);
        const auto tables = shapetables::BuildShapeTables(db);
        std::filesystem::create_directories(argv[2]);
        shapetables::WriteShapeTables(tables, argv[2]);
        std::cout << "make_shape_tables: " << tables.iShapes.size() << " I-shapes, "
                  << tables.channels.size() << " channels, " << tables.angles.size() << " angles, "
                  << tables.hss.size() << " HSS into " << argv[2] << "\n";
    } catch (const std::exception& e) {
        // A failed run must fail the build, never leave stale tables passing for new.
        std::cerr << "make_shape_tables: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
