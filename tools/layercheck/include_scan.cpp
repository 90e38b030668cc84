#include "tools/layercheck/include_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace layercheck {

namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

bool IsHeader(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp";
}

// "a/b/../c" -> "a/c"; empty when the path climbs out of the root.
std::string Normalized(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return {};
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

} // namespace

bool SkippedFolder(const fs::path& dir) {
    const std::string name = dir.filename().string();
    if (name.empty()) return false;
    if (name[0] == '.' || name.rfind("build", 0) == 0) return true;
    std::error_code ec;
    return fs::exists(dir / "CMakeCache.txt", ec);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string PrivateMark(const std::string& text) {
    std::istringstream lines(text);
    std::string line, comment;
    while (std::getline(lines, line)) {
        const std::size_t at = line.find_first_not_of(" \t\r");
        if (at == std::string::npos) {
            if (comment.empty()) continue;
            break;
        }
        if (line.compare(at, 2, "//") != 0) break;
        const std::size_t words = line.find_first_not_of("/ \t", at);
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (words != std::string::npos && words <= last)
            comment += ' ' + line.substr(words, last + 1 - words);
    }
    static const std::string kMark = "Private to ";
    for (std::size_t at = comment.find(kMark); at != std::string::npos;
         at = comment.find(kMark, at + 1)) {
        const std::size_t start = at + kMark.size();
        std::size_t end = start;
        while (end < comment.size() && (std::isalnum(static_cast<unsigned char>(comment[end])) ||
                                        comment[end] == '_' || comment[end] == '/'))
            ++end;
        // "Private to the Qt host: ..." says whose, but names no folder.
        if (end > start && end < comment.size() && comment[end] == '.')
            return comment.substr(start, end - start);
    }
    return {};
}

std::pair<std::vector<std::string>, std::vector<std::string>>
IncludeNames(const std::string& text) {
    std::pair<std::vector<std::string>, std::vector<std::string>> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos) continue;
        const char open = line[at];
        const char close = open == '"' ? '"' : (open == '<' ? '>' : '\0');
        if (!close) continue;
        const std::size_t end = line.find(close, at + 1);
        if (end == std::string::npos) continue;
        const std::string name = line.substr(at + 1, end - at - 1);
        (open == '"' ? names.first : names.second).push_back(name);
    }
    return names;
}

std::vector<SourceFile> ScanTree(const fs::path& root) {
    std::vector<SourceFile> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) {
            if (SkippedFolder(it->path())) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec) || !IsSource(it->path())) continue;
        SourceFile file;
        file.path = fs::relative(it->path(), root).generic_string();
        const std::string folder = fs::path(file.path).parent_path().generic_string();
        const std::string text = ReadAll(it->path());
        auto [quoted, angled] = IncludeNames(text);
        for (const std::string& name : quoted) {
            // Beside the including file first, then from the root, as the
            // compiler finds it with the root on the include path.
            const std::string beside = Normalized(folder.empty() ? name : folder + "/" + name);
            const std::string fromRoot = Normalized(name);
            if (!beside.empty() && fs::is_regular_file(root / beside, ec))
                file.includes.push_back(beside);
            else if (!fromRoot.empty() && fs::is_regular_file(root / fromRoot, ec))
                file.includes.push_back(fromRoot);
        }
        file.systemIncludes = std::move(angled);
        if (IsHeader(it->path())) file.privateTo = PrivateMark(text);
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

} // namespace layercheck
