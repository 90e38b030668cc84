#include "tools/layercheck/build_targets.h"

#include "tools/layercheck/include_scan.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace layercheck {

namespace {

namespace fs = std::filesystem;

bool IsCMakeFile(const fs::path& p) {
    return p.filename() == "CMakeLists.txt" || p.extension() == ".cmake";
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::vector<std::string> TargetCallsOutsideHelpers(const std::string& path,
                                                   const std::string& text) {
    std::vector<std::string> found;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '#') {
            // A comment runs to the end of its line ("#[[ ... ]]" blocks are
            // not used in this tree).
            while (i < n && text[i] != '\n')
                ++i;
        } else if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < n) ++i;
                if (text[i] == '\n') ++line;
            }
            ++i;
        } else if (IsNameChar(c) && (i == 0 || !IsNameChar(text[i - 1]))) {
            std::size_t end = i;
            while (end < n && IsNameChar(text[end]))
                ++end;
            const std::string word = Lower(text.substr(i, end - i));
            std::size_t after = end;
            while (after < n && (text[after] == ' ' || text[after] == '\t'))
                ++after;
            if ((word == "add_library" || word == "add_executable") && after < n &&
                text[after] == '(')
                found.push_back(path + ":" + std::to_string(line) + ": " + word +
                                " outside the helpers of cmake/Kestrum.cmake");
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

std::vector<std::string> TargetsOutsideHelpers(const fs::path& root) {
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) {
            const std::string relative = fs::relative(it->path(), root).generic_string();
            if (SkippedFolder(it->path()) || relative == "cmake") it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec) && IsCMakeFile(it->path()))
            files.emplace_back(fs::relative(it->path(), root).generic_string(), it->path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> found;
    for (const auto& [relative, full] : files) {
        for (std::string& call : TargetCallsOutsideHelpers(relative, ReadAll(full)))
            found.push_back(std::move(call));
    }
    return found;
}

} // namespace layercheck
