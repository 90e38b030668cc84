// Where the build's targets are made: every library, test program and
// program comes from the helpers in cmake/Kestrum.cmake, so that each one
// gets the build's precompiled headers, unity batches and linker. A plain
// add_library or add_executable in a folder's CMakeLists.txt would build
// without them, unnoticed. Private to tools/layercheck.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

/// The calls of add_library and add_executable in one CMake file's text
/// (any letter case, spaces before the parenthesis allowed, comments and
/// quoted strings skipped), one line each: "<path>:<line>: <command> outside
/// the helpers of cmake/Kestrum.cmake".
std::vector<std::string> TargetCallsOutsideHelpers(const std::string& path,
                                                   const std::string& text);

/// The same for every CMakeLists.txt and .cmake file under `root`, except
/// those in root/cmake/, where the helpers live. Folders are skipped as
/// ScanTree skips them (hidden, "build...", build trees). Sorted by path.
std::vector<std::string> TargetsOutsideHelpers(const std::filesystem::path& root);

} // namespace layercheck
