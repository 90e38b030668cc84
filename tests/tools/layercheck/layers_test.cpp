// The layer rules as tables of cases: one include each, then the cycles.
#include "tools/layercheck/layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layercheck::Check;
using layercheck::SourceFile;

SourceFile Includes(const std::string& path, std::vector<std::string> includes,
                    std::vector<std::string> system = {}) {
    SourceFile file;
    file.path = path;
    file.includes = std::move(includes);
    file.systemIncludes = std::move(system);
    return file;
}

// A header whose opening comment says "Private to <folder>.".
SourceFile PrivateHeader(const std::string& path, const std::string& folder) {
    SourceFile file = Includes(path, {});
    file.privateTo = folder;
    return file;
}

} // namespace

TEST(LayerRules, OneIncludeAgainstTheLayerOrder) {
    struct Case {
        const char* file;
        const char* header;
        const char* breach; // a part of the one breach expected, or "" for none
    };
    const Case cases[] = {
        {"model/a.cpp", "kernel/b.h", ""},
        {"kernel/a.cpp", "model/b.h", "wrong layer direction: model is above kernel"},
        {"kernel/a.cpp", "windows/b.h", ""},
        {"kernel/a.cpp", "records/b.h", ""},
        {"records/a.cpp", "windows/b.h", "wrong layer direction"},
        {"records/a.cpp", "platform/files/b.h", ""},
        {"platform/forms/a.cpp", "records/b.h", "wrong layer direction"},
        {"platform/qt/a.cpp", "platform/forms/b.h", ""},
        {"windows/a.cpp", "platform/forms/b.h", ""},
        {"windows/a.cpp", "records/b.h", ""},
        {"windows/a.cpp", "windows/b.h", ""},
        {"windows/a.cpp", "platform/files/b.h", "windows/ includes only platform/forms, records"},
        {"windows/a.cpp", "platform/shell/b.h", "windows/ includes only"},
        {"windows/a.cpp", "kernel/b.h", "windows/ includes only"},
        {"design/shear/a.cpp", "design/b.h", "wrong layer direction: design is above"},
        {"design/a.cpp", "design/shear/b.h", ""},
        {"design/moment/a.cpp", "design/seismic/b.h", ""}, // designers beside each other
        {"design/shear/a.cpp", "model/b.h", ""},
        {"model/a.cpp", "design/shear/b.h", "wrong layer direction"},
        {"graphics/a.cpp", "design/b.h", ""},
        {"graphics/a.cpp", "drawings/shear/b.h", "wrong layer direction"},
        {"drawings/moment/a.cpp", "graphics/b.h", ""},
        {"exchange/a.cpp", "drawings/shear/b.h", ""},
        {"ui/main/a.cpp", "exchange/b.h", ""},
        {"exchange/a.cpp", "ui/dialogs/b.h", ""},
        {"exchange/a.cpp", "apps/b.h", "wrong layer direction"},
        {"apps/a.cpp", "ui/main/b.h", ""},
        {"apps/a.cpp", "platform/qt/b.h", ""},
        {"benchmarks/a.cpp", "model/b.h", ""},
        {"fuzz/a.cpp", "platform/files/b.h", ""},
        {"model/a.cpp", "benchmarks/b.h", "wrong layer direction"},
        {"tools/shapetables/a.cpp", "platform/files/b.h", ""},
        {"tools/shapetables/a.cpp", "kernel/b.h", "tools/shapetables/ includes only platform"},
        {"tools/shapetables/a.cpp", "tools/weldtables/b.h", "includes only platform"},
        {"kernel/a.cpp", "tools/shapetables/b.h", "wrong layer direction"},
        // Tests stand where their library stands.
        {"tests/kernel/a.cpp", "kernel/b.h", ""},
        {"tests/kernel/a.cpp", "records/b.h", ""},
        {"tests/kernel/a.cpp", "model/b.h", "wrong layer direction: model is above kernel"},
        {"tests/model/a.cpp", "tests/model/fixture.h", ""},
        {"tests/model/a.cpp", "tests/kernel/fixture.h", ""},
        {"tests/kernel/a.cpp", "tests/model/fixture.h", "wrong layer direction"},
        {"tests/windows/a.cpp", "kernel/b.h", "windows/ includes only"},
        {"kernel/a.cpp", "tests/kernel/b.h", "a test header"},
        {"benchmarks/a.cpp", "tests/brace/model/joint.h", ""},
        {"fuzz/a.cpp", "tests/model/joint.h", ""},
        // The brace program on the shared lower layers.
        {"brace/kernel/a.cpp", "platform/files/b.h", ""},
        {"brace/kernel/a.cpp", "kernel/b.h", ""},
        {"brace/kernel/a.cpp", "brace/records/b.h", ""},
        {"brace/kernel/a.cpp", "brace/design/b.h", "wrong layer direction"},
        {"brace/kernel/a.cpp", "design/shear/b.h", "brace/kernel/ includes only"},
        {"brace/model/a.cpp", "ui/main/b.h", "brace/model/ includes only"},
        {"brace/windows/a.cpp", "kernel/b.h", "brace/windows/ includes only"},
        {"brace/graphics/a.cpp", "graphics/b.h", ""},
        {"brace/ui/main/a.cpp", "exchange/b.h", ""},
        {"brace/ui/dialogs/a.cpp", "brace/graphics/b.h", ""},
        {"kernel/a.cpp", "brace/kernel/b.h", "wrong layer direction"},
        {"apps/a.cpp", "brace/ui/main/b.h", ""},
        {"tests/brace/records/a.cpp", "brace/records/b.h", ""},
        // Folders the table does not place.
        {"brace/nowhere/a.cpp", "platform/files/b.h", "no place in the layer table"},
        {"kernel/a.cpp", "nowhere/b.h", "a folder with no place"},
        {"tests/nowhere/a.cpp", "kernel/b.h", "no place in the layer table"},
    };
    for (const Case& c : cases) {
        const auto breaches = Check({Includes(c.file, {c.header})});
        const std::string what = std::string(c.file) + " -> " + c.header;
        if (*c.breach == '\0') {
            EXPECT_TRUE(breaches.empty()) << what << ": " << breaches.front();
        } else {
            ASSERT_EQ(breaches.size(), 1u) << what;
            EXPECT_NE(breaches[0].find(c.breach), std::string::npos) << what << ": " << breaches[0];
            EXPECT_EQ(breaches[0].rfind(c.file, 0), 0u) << breaches[0]; // names the file
        }
    }
}

TEST(LayerRules, QtHeadersOnlyInTheQtHost) {
    struct Case {
        const char* file;
        const char* header;
        bool breach;
    };
    const Case cases[] = {
        {"platform/qt/a.cpp", "QWidget", false},
        {"tests/platform/qt/a.cpp", "QApplication", false},
        {"platform/qt/a.h", "QtWidgets/QWidget", false},
        {"platform/forms/a.cpp", "QWidget", true},
        {"kernel/a.cpp", "QtCore", true},
        {"apps/a.cpp", "QApplication", true},
        {"tests/kernel/a.cpp", "QString", true},
        {"kernel/a.cpp", "queue", false},
        {"kernel/a.cpp", "gtest/gtest.h", false},
    };
    for (const Case& c : cases) {
        const auto breaches = Check({Includes(c.file, {}, {c.header})});
        EXPECT_EQ(breaches.size(), c.breach ? 1u : 0u) << c.file << " <" << c.header << ">";
        if (c.breach && !breaches.empty()) {
            EXPECT_NE(breaches[0].find("Qt only in platform/qt"), std::string::npos);
        }
    }
}

TEST(LayerRules, PrivateHeadersStayInTheirFolder) {
    // The clip angle designer's shared parts, and a header of the same folder
    // that says nothing: any library above may include that one.
    const SourceFile parts = PrivateHeader("design/shear/clip_angle_parts.h", "design/shear");
    const SourceFile open = Includes("design/shear/clip_angles.h", {});
    struct Case {
        const char* file;
        const char* header;
        const char* breach; // a part of the one breach expected, or "" for none
    };
    const Case cases[] = {
        {"design/shear/clip_angle_sizing.cpp", parts.path.c_str(), ""},
        {"design/shear/clip_angle_parts.cpp", parts.path.c_str(), ""},
        {"tests/design/shear/clip_angles_test.cpp", parts.path.c_str(), ""},
        {"design/shear/clip_angles.h", parts.path.c_str(), ""},
        {"design/dispatch.cpp", parts.path.c_str(),
         "includes design/shear/clip_angle_parts.h: private to design/shear"},
        {"tests/design/report_test.cpp", parts.path.c_str(), "private to design/shear"},
        {"ui/dialogs/clip_angle_page.cpp", parts.path.c_str(), "private to design/shear"},
        {"design/moment/flange_angles.cpp", parts.path.c_str(), "private to design/shear"},
        // The layer order speaks first: one breach, not two.
        {"kernel/a.cpp", parts.path.c_str(), "wrong layer direction"},
        {"design/dispatch.cpp", open.path.c_str(), ""},
    };
    for (const Case& c : cases) {
        const auto breaches = Check({parts, open, Includes(c.file, {c.header})});
        const std::string what = std::string(c.file) + " -> " + c.header;
        if (*c.breach == '\0') {
            EXPECT_TRUE(breaches.empty()) << what << ": " << breaches.front();
        } else {
            ASSERT_EQ(breaches.size(), 1u) << what;
            EXPECT_NE(breaches[0].find(c.breach), std::string::npos) << what << ": " << breaches[0];
            EXPECT_EQ(breaches[0].rfind(c.file, 0), 0u) << breaches[0]; // names the file
        }
    }

    // A mark must name the header's own folder: one copied from a header of
    // another folder would keep out the wrong includers.
    const auto misplaced = Check({PrivateHeader("design/moment/lines.h", "design/shear")});
    ASSERT_EQ(misplaced.size(), 1u);
    EXPECT_EQ(
        misplaced[0],
        "design/moment/lines.h: says it is private to design/shear but lies in design/moment");
}

TEST(LayerRules, FilesOfOneLibraryThatIncludeEachOther) {
    // The table loading and the start-up dialog as they stood: each .cpp
    // includes the other's header.
    const auto pair = Check({
        Includes("model/shape_tables.cpp", {"model/shape_tables.h", "model/startup_options.h"}),
        Includes("model/shape_tables.h", {}),
        Includes("model/startup_options.cpp", {"model/startup_options.h", "model/shape_tables.h"}),
        Includes("model/startup_options.h", {}),
    });
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair[0],
              "files of model include each other: model/shape_tables, model/startup_options");

    // A longer ring is one finding naming every file in it.
    const auto ring = Check({
        Includes("kernel/a.cpp", {"kernel/b.h"}), Includes("kernel/b.cpp", {"kernel/c.h"}),
        Includes("kernel/c.cpp", {"kernel/a.h"}),
        Includes("kernel/d.cpp", {"kernel/a.h"}), // reaches the ring, is not in it
    });
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0], "files of kernel include each other: kernel/a, kernel/b, kernel/c");

    // A file and its own header, a one-way chain, a header built on another
    // (a form on its controls, whose code calls the form), and tests are no ring.
    EXPECT_TRUE(Check({
                          Includes("model/a.cpp", {"model/a.h", "model/b.h"}),
                          Includes("model/a.h", {"model/b.h"}),
                          Includes("model/b.cpp", {"model/b.h"}),
                          Includes("platform/forms/form.h", {"platform/forms/control.h"}),
                          Includes("platform/forms/control.cpp", {"platform/forms/form.h"}),
                          Includes("tests/model/x.cpp", {"tests/model/y.h"}),
                          Includes("tests/model/y.h", {"tests/model/x.h"}),
                      })
                    .empty());
}

TEST(LayerRules, LibrariesOfOneLevelThatIncludeEachOther) {
    const auto breaches = Check({
        Includes("design/moment/a.cpp", {"design/seismic/b.h"}),
        Includes("design/seismic/b.cpp", {"design/moment/a.h"}),
        Includes("ui/main/a.cpp", {"exchange/b.h"}),
    });
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_EQ(breaches[0], "libraries include each other: design/moment, design/seismic");
}

TEST(LayerRules, PlacementTakesTheLongestFolder) {
    const auto& table = layercheck::LayerTable();
    struct Case {
        const char* path;
        const char* folder; // "" for none
    };
    const Case cases[] = {
        {"design/a.cpp", "design"},
        {"design/shear/a.cpp", "design/shear"},
        {"tests/design/shear/a.cpp", "design/shear"},
        {"tests/platform/qt/a.cpp", "platform/qt"},
        {"windows/window.h", "windows"},
        {"windowsx/a.h", ""},
        {"platform/a.h", ""},
        {"a.cpp", ""},
    };
    for (const Case& c : cases) {
        const layercheck::Placement* p = layercheck::PlacementOf(c.path, table);
        EXPECT_EQ(p ? p->folder : std::string(), c.folder) << c.path;
    }
}
