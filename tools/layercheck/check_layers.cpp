// check_layers: checks the includes of the source tree against the layer
// order, and that every build target comes from the helpers of
// cmake/Kestrum.cmake; run by CTest. Usage:
//   check_layers <source root>
// Prints one line per breach and exits 1 when there is any, 0 when none.
#include "tools/layercheck/build_targets.h"
#include "tools/layercheck/include_scan.h"
#include "tools/layercheck/layers.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_layers <source root>\n";
        return 2;
    }
    const auto files = layercheck::ScanTree(argv[1]);
    if (files.empty()) {
        std::cerr << "check_layers: no sources under " << argv[1] << "\n";
        return 2;
    }
    auto breaches = layercheck::Check(files);
    for (std::string& call : layercheck::TargetsOutsideHelpers(argv[1]))
        breaches.push_back(std::move(call));
    for (const std::string& b : breaches)
        std::cout << b << "\n";
    std::cout << "check_layers: " << files.size() << " files, " << breaches.size() << " breaches\n";
    return breaches.empty() ? 0 : 1;
}
