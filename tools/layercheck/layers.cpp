#include "tools/layercheck/layers.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

namespace layercheck {

namespace {

bool Within(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

bool IsTest(const std::string& path) {
    return path.rfind("tests/", 0) == 0;
}

bool OnTop(const std::string& path) {
    return path.rfind("benchmarks/", 0) == 0 || path.rfind("fuzz/", 0) == 0;
}

bool IsImplementation(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : path.substr(dot);
    return ext == ".cpp" || ext == ".cc";
}

// The module a file belongs to: its path without the extension, so that a
// header and its .cpp count as one.
std::string ModuleOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash)
               ? path.substr(0, dot)
               : path;
}

bool IsQtHeader(const std::string& name) {
    return name.size() > 1 && name[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(name[1])) || name.rfind("Qt", 0) == 0);
}

// The groups of nodes that reach each other (strongly connected components
// of more than one node), each sorted, found with Tarjan's algorithm.
std::vector<std::vector<std::string>>
Cycles(const std::map<std::string, std::set<std::string>>& edges) {
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> cycles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (auto it = edges.find(v); it != edges.end()) {
            for (const std::string& w : it->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            cycles.push_back(group);
        }
    };
    for (const auto& [v, targets] : edges)
        if (!index.count(v)) visit(v);
    std::sort(cycles.begin(), cycles.end());
    return cycles;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : ", ") + n;
    return text;
}

// Why `from` may not include `to`, or empty when it may.
std::string DirectionBreach(const Placement& from, const Placement& to) {
    if (from.folder == to.folder) return {};
    if (!from.onlyFrom.empty()) {
        const bool listed = std::any_of(
            from.onlyFrom.begin(), from.onlyFrom.end(), [&](const std::string& allowed) {
                return to.folder == allowed || Within(to.folder, allowed);
            });
        if (!listed) return from.folder + "/ includes only " + Joined(from.onlyFrom);
    }
    if (to.level > from.level)
        return "wrong layer direction: " + to.folder + " is above " + from.folder;
    return {};
}

} // namespace

const std::vector<Placement>& LayerTable() {
    static const std::vector<Placement> table = [] {
        std::vector<Placement> t;
        const auto add = [&t](std::initializer_list<const char*> folders, int level,
                              std::vector<std::string> onlyFrom = {}, bool qt = false) {
            for (const char* f : folders)
                t.push_back({f, level, onlyFrom, qt});
        };
        add({"platform/files", "platform/shell", "platform/forms", "platform/prompts",
             "platform/surface", "platform/sheet"},
            0);
        add({"platform/qt"}, 0, {}, true);
        add({"records"}, 1);
        add({"windows"}, 2, {"platform/forms", "records"});
        add({"kernel"}, 3);
        add({"model"}, 4);
        add({"design/shear", "design/moment", "design/stiffeners", "design/splice",
             "design/seismic"},
            5);
        // The routines both programs' dialogs share, above the model and below
        // every library that shows those dialogs.
        add({"ui/shared"}, 5, {"platform", "records", "windows", "kernel", "model"});
        add({"design"}, 6);
        add({"graphics"}, 7);
        add({"drawings/shear", "drawings/moment"}, 8);
        add({"exchange", "ui/main", "ui/dialogs", "ui/seismic"}, 9);
        // The brace program stands on the shared lower layers only: outside
        // brace/ its libraries reach the platform, the records, the shared
        // windows, the kernel and the model, and nothing of the moment/shear
        // designs, drawings or windows' code behind.
        const std::vector<std::string> shared = {"platform", "records", "windows",
                                                 "kernel",   "model",   "brace"};
        const auto with = [&shared](std::initializer_list<const char*> more) {
            std::vector<std::string> list = shared;
            list.insert(list.end(), more.begin(), more.end());
            return list;
        };
        add({"brace/records"}, 10, shared);
        add({"brace/windows"}, 11, {"platform/forms", "records", "windows", "brace/records"});
        add({"brace/kernel"}, 12, shared);
        add({"brace/model"}, 13, shared);
        add({"brace/geometry"}, 14, shared);
        add({"brace/gusset"}, 15, shared);
        add({"brace/braceconn"}, 16, shared);
        add({"brace/interfaces"}, 17, shared);
        add({"brace/design"}, 18, shared);
        add({"brace/graphics"}, 19, with({"graphics", "ui/shared"}));
        add({"brace/ui/main", "brace/ui/dialogs"}, 20, with({"exchange", "ui/shared"}));
        add({"apps"}, 21);
        // On top, included by nothing: the benchmarks and fuzz targets, which
        // may reach every library, and the table makers and this checker,
        // which stand on the platform alone.
        add({"benchmarks", "fuzz"}, 22);
        add({"tools/shapetables", "tools/weldtables", "tools/layercheck", "tools/sketches"}, 22,
            {"platform"});
        add({"tools/dxfpalette"}, 22, {"platform"});
        // The maker of the mixed batch inputs stands on nothing of ours; the
        // benchmarks, on top with it, start from its inputs.
        add({"tools/batchinput"}, 22, {"tools/batchinput"});
        return t;
    }();
    return table;
}

const Placement* PlacementOf(const std::string& path, const std::vector<Placement>& table) {
    const std::string subject = IsTest(path) ? path.substr(6) : path;
    const Placement* best = nullptr;
    for (const Placement& p : table) {
        if (Within(subject, p.folder) && (!best || p.folder.size() > best->folder.size()))
            best = &p;
    }
    return best;
}

std::vector<std::string> Check(const std::vector<SourceFile>& files,
                               const std::vector<Placement>& table) {
    std::vector<std::string> breaches;
    // The folder each marked header keeps itself to.
    std::map<std::string, std::string> privateTo;
    for (const SourceFile& file : files) {
        if (file.privateTo.empty()) continue;
        privateTo[file.path] = file.privateTo;
        const Placement* own = PlacementOf(file.path, table);
        if (own && own->folder != file.privateTo)
            breaches.push_back(file.path + ": says it is private to " + file.privateTo +
                               " but lies in " + own->folder);
    }
    std::map<std::string, std::set<std::string>> libraryEdges;
    std::map<std::string, std::map<std::string, std::set<std::string>>> moduleEdges;
    for (const SourceFile& file : files) {
        const Placement* from = PlacementOf(file.path, table);
        if (!from) {
            breaches.push_back(file.path + ": its folder has no place in the layer table "
                                           "(tools/layercheck/layers.cpp)");
            continue;
        }
        const bool test = IsTest(file.path);
        for (const std::string& name : file.systemIncludes) {
            if (IsQtHeader(name) && !from->qt)
                breaches.push_back(file.path + ": includes <" + name + ">: Qt only in platform/qt");
        }
        for (const std::string& header : file.includes) {
            const Placement* to = PlacementOf(header, table);
            if (!to) {
                breaches.push_back(file.path + ": includes " + header +
                                   ": a folder with no place in the layer table");
                continue;
            }
            // A benchmark or fuzz target may set up the same joint a test
            // fixture does rather than keep a copy of it.
            if (IsTest(header) && !test && !OnTop(file.path)) {
                breaches.push_back(file.path + ": includes " + header + ": a test header");
                continue;
            }
            if (const std::string why = DirectionBreach(*from, *to); !why.empty()) {
                breaches.push_back(file.path + ": includes " + header + ": " + why);
                continue;
            }
            if (const auto mark = privateTo.find(header);
                mark != privateTo.end() && from->folder != mark->second) {
                breaches.push_back(file.path + ": includes " + header + ": private to " +
                                   mark->second);
                continue;
            }
            if (test) continue;
            if (from->folder != to->folder) {
                libraryEdges[from->folder].insert(to->folder);
            } else if (IsImplementation(file.path) && ModuleOf(file.path) != ModuleOf(header)) {
                // The code of one file uses another's header. A header that
                // includes a header is a type built on another (a form on its
                // controls), no use of code, and takes no part here.
                moduleEdges[from->folder][ModuleOf(file.path)].insert(ModuleOf(header));
            }
        }
    }
    for (const auto& group : Cycles(libraryEdges))
        breaches.push_back("libraries include each other: " + Joined(group));
    for (const auto& [library, edges] : moduleEdges) {
        for (const auto& group : Cycles(edges))
            breaches.push_back("files of " + library + " include each other: " + Joined(group));
    }
    return breaches;
}

} // namespace layercheck
