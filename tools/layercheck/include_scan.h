// The include lines of the project's C++ sources: which files the checker
// looks at, and what each of them includes, resolved to paths in the tree.
// Private to tools/layercheck.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

/// One source or header file and its includes.
struct SourceFile {
    /// Path from the source root with '/' separators ("kernel/report.cpp").
    std::string path;
    /// Quoted includes that name a file of the tree, as paths from the root
    /// (a name is looked up beside the including file first, then at the root).
    std::vector<std::string> includes;
    /// Angle-bracket includes as written ("QWidget", "vector").
    std::vector<std::string> systemIncludes;
    /// For a header whose opening comment says "Private to <folder>.", that
    /// folder; empty for a header any library above may include, and for code.
    std::string privateTo;
};

/// The include targets of one file's text: quoted names (first) and angle
/// names (second), in the order written. Only lines that start with "#"
/// count, so an include behind "//" is none.
std::pair<std::vector<std::string>, std::vector<std::string>> IncludeNames(const std::string& text);

/// The folder that a "Private to <folder>." sentence of the text's opening
/// comment names, or empty when it names none. The opening comment is the
/// run of "//" lines before the first other line (blank lines above it
/// aside), read as one text, so that the sentence may break across lines; a
/// mark further down is no mark, as it is not where a reader looks first.
std::string PrivateMark(const std::string& text);

/// Whether a scan of the tree passes over `dir`: a hidden folder, one whose
/// name starts with "build", or any folder holding a CMakeCache.txt (a build
/// tree).
bool SkippedFolder(const std::filesystem::path& dir);

/// The bytes of a file; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& p);

/// Every .h, .hpp, .cpp and .cc file under `root` with its includes and, for
/// a header, its private mark, in the folders SkippedFolder does not pass
/// over. Sorted by path.
std::vector<SourceFile> ScanTree(const std::filesystem::path& root);

} // namespace layercheck
