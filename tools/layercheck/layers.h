// The layer order of the libraries and the checks over the includes: no
// library includes a higher one, windows/ includes only the forms layer and
// the records, Qt stays in platform/qt, a header marked private stays in its
// folder, and neither two libraries nor two files of one library include
// each other. Private to tools/layercheck.
#pragma once

#include "tools/layercheck/include_scan.h"

#include <string>
#include <vector>

namespace layercheck {

/// Where one library folder sits.
struct Placement {
    /// The folder from the source root ("kernel", "platform/forms").
    std::string folder;
    /// Its place in the layer order: a library may include its own files and
    /// those of libraries at its level or below, never above.
    int level = 0;
    /// When not empty, the only folders (prefixes) it may include besides its own.
    std::vector<std::string> onlyFrom;
    /// Whether it may include Qt's headers.
    bool qt = false;
};

/// The libraries in the layer order: platform <- records <- windows <- kernel
/// <- model <- design/* <- design <- graphics <- drawings <- exchange, ui <-
/// apps; the table makers and benchmarks on top.
const std::vector<Placement>& LayerTable();

/// The placement of the library that holds `path`: the longest folder of the
/// table that `path` lies in; a test under tests/<folder>/ takes the place of
/// <folder>. Null for a path outside every placed folder.
const Placement* PlacementOf(const std::string& path, const std::vector<Placement>& table);

/// Every breach of the rules among `files`, one line each, naming the file,
/// what it includes and the rule; empty when the layering holds. Two files of
/// one library include each other when the code (.cpp) of each, directly or
/// around a ring, includes the header of the other; a header and its own .cpp
/// count as one file. A header marked "Private to <folder>." may be included
/// only from that folder and its tests under tests/<folder>/, and the folder
/// it names must be its own. Tests take part in the direction and privacy
/// rules only.
std::vector<std::string> Check(const std::vector<SourceFile>& files,
                               const std::vector<Placement>& table = LayerTable());

} // namespace layercheck
