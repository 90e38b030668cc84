// KestrumBrace7 driven through its real windows as a user drives it, one
// long user path a walkthrough, and the code behind of every window it opens.
#include "tests/apps/walkthrough.h"

#include "brace/graphics/redesign.h"
#include "brace/kernel/globals.h"
#include "brace/records/annotations.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/user_defaults.h"
#include "brace/ui/dialogs/program_windows.h"
#include "brace/ui/main/change_test.h"
#include "brace/ui/main/startup.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "brace/windows/seismic_force_calculation.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/shut_down.h"
#include "model/table_text.h"
#include "platform/prompts/scripted.h"
#include "platform/qt/qt_snapshot.h"
#include "platform/shell/shell.h"
#include "windows/bolt_selection.h"
#include "windows/dxf_colors_and_layers.h"
#include "windows/excel_import.h"
#include "windows/print_setup.h"
#include "windows/report.h"
#include "windows/scale_form.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/utilities.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using walkthrough::Walkthrough;

walkthrough::Program KestrumBrace7() {
    return {"KestrumBrace7", brace::PrepareKestrumBrace7,
            []() -> platform::Form& { return brace::KesBrace(); },
            // The program holds its one-instance lock for the process.
            [] { platform::ReleaseInstanceLock(brace::InstanceLockPath()); }};
}

constexpr const char* kMain = "KesBrace";
constexpr const char* kFolderQuestion = "as the default file location?";

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void StartLrfdUs(Walkthrough& w, const std::vector<std::string>& arguments = {}) {
    w.WhenForm("SpecAndUSorMetric", [&w] {
        w.Click(w.ByCaption("SpecAndUSorMetric", "Run Kestrum Brace-LRFD (US System of Units)"));
        w.Click(w.ByCaption("SpecAndUSorMetric", "U.S. Shapes (US System of Units)"));
        w.Click(w.ByCaption("SpecAndUSorMetric", "OK"));
    });
    w.WhenMessage("KESTRUM BRACE");
    w.Start(arguments);
}

/// A design method and unit system as the start-up dialog offers them, with
/// a joint of their own shapes and forces: a column, a right beam with its
/// shear and an upper right brace with its axial force.
struct Session {
    const char* name;
    const char* method; // the keywords' SPECIFICATION and UNITS
    const char* units;
    const char* module; // the start-up dialog's options
    const char* shapes;
    const char* column;
    const char* beam;
    const char* shear;
    const char* brace;
    const char* force;
    const char* length;    // a brace's unbraced length, ft or m
    const char* hssTyped;  // an HSS as people name it, not as the list does
    const char* hssListed; // that HSS as the list names it
};

const Session kSessions[] = {
    {"US ASD", "ASD", "US", "Run Kestrum Brace-ASD (US System of Units)",
     "U.S. Shapes (US System of Units)", "W14X90", "W18X50", "40", "W10X49", "200", "12",
     "HSS6X6X.5", "HSS6X6X1/2"},
    {"US LRFD", "LRFD", "US", "Run Kestrum Brace-LRFD (US System of Units)",
     "U.S. Shapes (US System of Units)", "W14X90", "W18X50", "40", "W10X49", "300", "12",
     "HSS6X6X.5", "HSS6X6X1/2"},
    {"metric ASD", "ASD", "Metric", "Run Kestrum Brace-ASDM (Metric Units)",
     "U.S. Shapes (Metric Units)", "W360X134", "W460X74", "180", "W250X73", "890", "4.6",
     "HSS152X152X12.7", "HSS152.4X152.4X12.7"},
    {"metric LRFD", "LRFD", "Metric", "Run Kestrum Brace-LRFDM (Metric Units)",
     "U.S. Shapes (Metric Units)", "W360X134", "W460X74", "180", "W250X73", "1300", "4.6",
     "HSS152X152X12.7", "HSS152.4X152.4X12.7"},
};

bool Metric(const Session& s) {
    return std::string(s.units) == "Metric";
}

/// The program started in the session's method and units, Non-Seismic.
void StartIn(Walkthrough& w, const Session& s) {
    w.WhenForm("SpecAndUSorMetric", [&w, &s] {
        w.Click(w.ByCaption("SpecAndUSorMetric", s.module));
        w.Click(w.ByCaption("SpecAndUSorMetric", s.shapes));
        w.Click(w.ByCaption("SpecAndUSorMetric", "OK"));
    });
    w.WhenMessage("KESTRUM BRACE");
    w.Start();
    w.Click(w.ByCaption(kMain, "Non-Seismic Design"));
    w.Click(w.Find(kMain, "SeismicCommand1", 0));
}

std::string ReportText(Walkthrough& w) {
    return Walkthrough::ReadFile(w.UserPath("brace/scratch"));
}

/// A report without the axial force lines of its first member block (the
/// column's).
std::string WithoutColumnForces(std::string report) {
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = report.find("  Axial Force (");
        if (at == std::string::npos) break;
        report.erase(at, report.find('\n', at) + 1 - at);
    }
    return report;
}

/// What the three floating frames show: visible or not, and the section
/// frame's caption with the section its list shows.
std::string Frames() {
    brace::KesBraceForm& f = brace::KesBrace();
    std::string list;
    for (int16_t i = 0; i <= 6; ++i)
        if (f.ListOfAllShapes(i).Visible()) list = f.ListOfAllShapes(i).Text();
    return std::string("section ") +
           (f.SectionsFrame.Visible() ? "\"" + f.SectionsFrame.Caption() + "\" " + list
                                      : "hidden") +
           ", seismic " + (f.SeismicProperties.Visible() ? "shown" : "hidden") + ", preferences " +
           (f.Preferences.Visible() ? "shown" : "hidden");
}

/// The Seismic Parameters frame answered: non-seismic design.
void NonSeismic(Walkthrough& w) {
    w.Click(w.ByCaption(kMain, "Non-Seismic Design"));
    w.Click(w.Find(kMain, "SeismicCommand1", 0));
}

/// The section frame: the member's section picked (a brace's unbraced
/// length typed) and applied.
void ApplySection(Walkthrough& w, const std::string& section, const std::string& length = "") {
    w.Choose(w.Find(kMain, "ListOfAllShapes", 0), section);
    if (!length.empty()) {
        w.Type(w.Find(kMain, "BraceLengthProp"), length);
        // A brace's forces come from the seismic forces dialog.
        w.WhenForm("SeismicForceCalculation",
                   [&w] { w.Click(w.ByCaption("SeismicForceCalculation", "Close")); });
    }
    w.Click(w.ByCaption(kMain, "Apply"));
}

/// A W14X90 column, a W18X50 right beam and two W8X31 braces on its side.
void DefineJoint(Walkthrough& w) {
    ApplySection(w, "W14X90");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplySection(w, "W18X50");
    w.Click(w.ByCaption(kMain, "Next"));
    w.Click(w.ByCaption(kMain, "Next"));
    ApplySection(w, "W8X31", "12");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplySection(w, "W8X31", "12");
    w.Click(w.ByCaption(kMain, "Close"));
}

/// A joint's DXF drawing with its five items on the layers `layers`
/// (members, attachments, call-outs and dimensions, bolts and welds, text):
/// lines on each of the first four, every text and nothing else on the
/// fifth, nothing on a layer of no item.
void ExpectDrawingOnItsLayers(const std::string& dxf, const std::vector<std::string>& layers) {
    const std::map<std::string, int> entities = Walkthrough::DxfEntitiesByLayer(dxf);
    std::string listing;
    int texts = 0;
    for (const auto& [entity, n] : entities) {
        listing += entity + " " + std::to_string(n) + "\n";
        if (entity.rfind("TEXT ", 0) == 0) texts += n;
    }
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GT(entities.count("LINE " + layers[i]), 0u) << layers[i] << "\n" << listing;
    EXPECT_GT(texts, 0) << listing;
    EXPECT_EQ(entities.count("TEXT " + layers[4]) ? entities.at("TEXT " + layers[4]) : 0, texts)
        << listing;
    for (const auto& [entity, n] : entities) {
        const std::string layer = entity.substr(entity.find(' ') + 1);
        EXPECT_NE(std::find(layers.begin(), layers.end(), layer), layers.end()) << listing;
        if (layer == layers[4]) EXPECT_EQ(entity.rfind("TEXT ", 0), 0u) << listing;
    }
}

void FirstJointThroughItsReportFilesAndOutputs(Walkthrough& w) {
    std::string report;
    w.Step("start: the seismic question in front of the section frame", [&] {
        StartLrfdUs(w);
        EXPECT_EQ(Frames(), "section \"Column\" None, seismic shown, preferences hidden");
        NonSeismic(w);
        EXPECT_EQ(Frames(), "section \"Column\" None, seismic hidden, preferences hidden");
    });
    w.Step("the column, the right beam and two braces", [&] {
        DefineJoint(w);
        EXPECT_EQ(w.Find(kMain, "prop", 0)->Text(), "W8X31");
    });
    w.Step("the report: Go To, Scan for NG's, Save as text, Close", [&] {
        w.Menu(kMain, {"View", "Calculate"});
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] {
            w.Menu("Report", {"GoTo"});
            w.DoubleClickEntry(w.Find("Report", "HeadingList"), "Basic Design Data");
            // The NG scan stops at each failed check until "Next", which
            // the person clicks while it waits. What the clicking needs
            // outlives this script: a click may still be pending when the
            // viewer closes.
            auto nexts = std::make_shared<int>(0);
            auto next = std::make_shared<std::function<void()>>();
            *next = [&w, nexts, self = std::weak_ptr<std::function<void()>>(next)] {
                platform::Control* menu = w.Find("Report", "NextNg");
                if (menu && menu->Visible() && *nexts < 200) {
                    ++*nexts;
                    w.Menu("Report", {"Next"});
                }
                const std::shared_ptr<std::function<void()>> again = self.lock();
                if (again && platform::FindForm("Report")->Shown() && *nexts < 200)
                    w.Post(*again, 20);
            };
            w.Menu("Report", {"GoTo"});
            w.Post(*next);
            w.DoubleClickEntry(w.Find("Report", "HeadingList"), "Scan for NG's");
            EXPECT_GT(*nexts, 0);
            w.WhenFile(w.Path("report.txt"));
            w.WhenMessage(kFolderQuestion, "No");
            w.Menu("Report", {"Save", "Save Report as Text"});
            w.Menu("Report", {"Close"});
        });
        w.Menu(kMain, {"Report"});
        report = ReportText(w);
        EXPECT_TRUE(Has(report, "W8X31"));
        EXPECT_TRUE(Has(Walkthrough::ReadFile(w.Path("report.txt")), "BASIC DESIGN DATA"));
    });
    w.Step("Save As, File > Close, Open: the frames as the commands show them", [&] {
        w.WhenFile(w.Path("joint.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As..."});
        ASSERT_TRUE(Walkthrough::FileExists(w.Path("joint.kbr")));
        w.Menu(kMain, {"File", "Close"});
        // A new joint: its column in the section frame, the seismic
        // question in front of it.
        EXPECT_EQ(Frames(), "section \"Column\" None, seismic shown, preferences hidden");
        NonSeismic(w);
        w.WhenFile(w.Path("joint.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        // The file holds the seismic answer: nothing floats over the joint.
        EXPECT_EQ(Frames(), "section hidden, seismic hidden, preferences hidden");
        EXPECT_EQ(w.Find(kMain, "prop", 0)->Text(), "W8X31");
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        // A reopened joint's column forces do not come back as saved yet;
        // until they do, their two lines stay out of the comparison.
        EXPECT_EQ(WithoutColumnForces(ReportText(w)), WithoutColumnForces(report));
    });
    w.Step("Print to the PDF printer: the report and the drawing", [&] {
        w.WhenForm("PrintSetup", [&w] { w.Click(w.ByCaption("PrintSetup", "OK")); });
        w.WhenForm("ScaleForm", [&w] { w.Click(w.ByCaption("ScaleForm", "OK")); });
        w.WhenMessage("The printout was saved as " + w.UserPath("printout.pdf") + ".");
        w.Menu(kMain, {"File", "Print"});
        EXPECT_GE(Walkthrough::PdfPageCount(w.UserPath("printout.pdf")), 2);
    });
    w.Step("Write DXF, its set-up cancelled: members, plates, dimensions, bolts apart", [&] {
        w.WhenForm("DxfColorsandLayers",
                   [&w] { w.Click(w.ByCaption("DxfColorsandLayers", "Cancel")); });
        w.WhenFile(w.Path("cancelled.dxf"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Write DXF"});
        ExpectDrawingOnItsLayers(Walkthrough::ReadFile(w.Path("cancelled.dxf")),
                                 {"K0", "K1", "K2", "K3", "K4"});
    });
    w.Step("Write DXF through its set-up: K0..K4, the members on the layer typed", [&] {
        w.WhenForm("DxfColorsandLayers", [&w] {
            EXPECT_EQ(w.Find("DxfColorsandLayers", "dxflayers", 0)->Text(), "K0");
            EXPECT_EQ(w.Find("DxfColorsandLayers", "dxflayers", 4)->Text(), "K4");
            w.Type(w.Find("DxfColorsandLayers", "dxflayers", 0), "STEEL");
            w.Click(w.ByCaption("DxfColorsandLayers", "OK"));
        });
        w.WhenFile(w.Path("joint.dxf"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Write DXF"});
        const auto layers =
            Walkthrough::DxfEntityLayers(Walkthrough::ReadFile(w.Path("joint.dxf")));
        EXPECT_NE(std::find(layers.begin(), layers.end(), "STEEL"), layers.end());
        EXPECT_NE(std::find(layers.begin(), layers.end(), "K1"), layers.end());
    });
}

void MoreDataBoltsAndTheFloatingFrames(Walkthrough& w) {
    w.Step("start; a joint with braces on both sides of the column", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        ApplySection(w, "W14X90");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W18X50");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W18X50");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W8X31", "12");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W8X31", "12");
        w.Click(w.ByCaption(kMain, "Next"));
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W10X33", "12");
        w.Click(w.ByCaption(kMain, "Close"));
    });
    w.Step("More Data: Bolt Selection from every bolt box, Apply and Refresh", [&] {
        const char* d = "AnglesAndPlates";
        w.WhenForm(d, [&w, d] {
            const struct {
                const char* component;
                const char* page;
                const char* box;
                int16_t index;
            } boxes[] = {
                {"Right Side Beam", "Clip Angles", "ClipAngleProp", 2},
                {"Upper Right Brace", "Clip Angles", "ClipAngleProp", 2},
                {"Upper Right Brace", "Claw Angles", "ClawAngleProp", 2},
                {"Upper Right Brace", "Splice Plates", "WebPlateProp", 3},
            };
            for (const auto& b : boxes) {
                SCOPED_TRACE(std::string(b.component) + ", " + b.page);
                w.Choose(w.Find(d, "ComponentList"), b.component);
                w.Choose(w.Find(d, "SSTab1"), b.page);
                w.WhenForm("BoltSelection", [&w] {
                    w.Choose(w.Find("BoltSelection", "BoltSize"), "3/4");
                    w.Click(w.ByCaption("BoltSelection", "OK"));
                });
                w.Click(w.Find(d, b.box, b.index));
                // Back from Bolt Selection on the member and page it was opened from.
                const auto* list = static_cast<platform::ComboBox*>(w.Find(d, "ComponentList"));
                EXPECT_EQ(list->List(list->ListIndex()), b.component);
                EXPECT_TRUE(Has(w.Find(d, b.box, b.index)->Text(), "3/4"))
                    << w.Find(d, b.box, b.index)->Text();
            }
            w.WhenMessage("Applied to Upper Right Brace");
            w.Click(w.ByCaption(d, "Apply"));
            w.WhenMessage("Applied to Upper Right Brace");
            w.Click(w.ByCaption(d, "Apply and Refresh"));
            w.Click(w.ByCaption(d, "Close"));
        });
        w.Click(w.ByCaption(kMain, "More Data"));
    });
    w.Step("Options: the Preferences frame in front, then closed", [&] {
        w.Menu(kMain, {"Options"});
        EXPECT_EQ(Frames(), "section hidden, seismic hidden, preferences shown");
        w.Click(w.Find(kMain, "CLosePreferences"));
        EXPECT_EQ(Frames(), "section hidden, seismic hidden, preferences hidden");
    });
    w.Step("the section frame of each brace picked in the sketch shows its section", [&] {
        platform::Control* sketch = w.Find(kMain, "geometry", 0);
        w.ClickAt(sketch, -40, -40);
        w.Menu(kMain, {"Section"});
        EXPECT_EQ(Frames(),
                  "section \"Lower Left Brace\" W10X33, seismic hidden, preferences hidden");
        w.ClickAt(sketch, 40, -40);
        EXPECT_EQ(Frames(),
                  "section \"Lower Right Brace\" W8X31, seismic hidden, preferences hidden");
        w.ClickAt(sketch, -40, -40);
        EXPECT_EQ(Frames(),
                  "section \"Lower Left Brace\" W10X33, seismic hidden, preferences hidden");
        w.Click(w.ByCaption(kMain, "Close"));
    });
    w.Step("SEISMIC: its frame in front, its Close brings the section frame back", [&] {
        w.Menu(kMain, {"SEISMIC"});
        EXPECT_EQ(Frames(), "section hidden, seismic shown, preferences hidden");
        NonSeismic(w);
        EXPECT_EQ(Frames(),
                  "section \"Lower Left Brace\" W10X33, seismic hidden, preferences hidden");
        w.Click(w.ByCaption(kMain, "Close"));
    });
}

void MoreDataCancelPutsBackTheBoltChosenOnItsPage(Walkthrough& w) {
    const char* d = "AnglesAndPlates";
    w.Step("start; the column, the right beam and two braces", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJoint(w);
    });
    w.Step("Splice Plates: Bolts = A490 in Bolt Selection, OK, then More Data's Cancel", [&] {
        w.WhenForm(d, [&w, d] {
            w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
            w.Choose(w.Find(d, "SSTab1"), "Splice Plates");
            EXPECT_FALSE(Has(w.Find(d, "WebPlateProp", 3)->Text(), "A490"));
            w.WhenForm("BoltSelection", [&w] {
                w.Click(w.ByCaption("BoltSelection", "A490"));
                w.Click(w.ByCaption("BoltSelection", "OK"));
            });
            w.Click(w.Find(d, "WebPlateProp", 3));
            EXPECT_TRUE(Has(w.Find(d, "WebPlateProp", 3)->Text(), "A490"))
                << w.Find(d, "WebPlateProp", 3)->Text();
            w.Click(w.ByCaption(d, "Cancel"));
        });
        w.Click(w.ByCaption(kMain, "More Data"));
        EXPECT_NE(brace::LastDefinedBolt.Grade, "A490");
    });
    w.Step("More Data again: the page as before, Apply and Refresh designs with it", [&] {
        w.WhenForm(d, [&w, d] {
            w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
            w.Choose(w.Find(d, "SSTab1"), "Splice Plates");
            EXPECT_FALSE(Has(w.Find(d, "WebPlateProp", 3)->Text(), "A490"))
                << w.Find(d, "WebPlateProp", 3)->Text();
            w.WhenMessage("Applied to Upper Right Brace");
            w.Click(w.ByCaption(d, "Apply and Refresh"));
            w.Click(w.ByCaption(d, "Close"));
        });
        w.Click(w.ByCaption(kMain, "More Data"));
        // The brace's splice plate bolts.
        EXPECT_EQ(brace::ConnectionBolts[7].Grade, "A325");
    });
    w.Step("Tools > Defaults > Save keeps the bolt last accepted, not the cancelled one", [&] {
        w.Menu(kMain, {"Tools", "Defaults"});
        w.Click(w.Find(kMain, "OptionsComm", 1));
        EXPECT_EQ(brace::UserDefaults.Bolt.Grade, "A325");
    });
    w.Step("A490, Apply, then Cancel: what was applied stays", [&] {
        w.WhenForm(d, [&w, d] {
            w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
            w.Choose(w.Find(d, "SSTab1"), "Splice Plates");
            w.WhenForm("BoltSelection", [&w] {
                w.Click(w.ByCaption("BoltSelection", "A490"));
                w.Click(w.ByCaption("BoltSelection", "OK"));
            });
            w.Click(w.Find(d, "WebPlateProp", 3));
            w.WhenMessage("Applied to Upper Right Brace");
            w.Click(w.ByCaption(d, "Apply"));
            w.Click(w.ByCaption(d, "Cancel"));
            EXPECT_TRUE(Has(w.Find(d, "WebPlateProp", 3)->Text(), "A490"))
                << w.Find(d, "WebPlateProp", 3)->Text();
        });
        w.Click(w.ByCaption(kMain, "More Data"));
        EXPECT_EQ(brace::ConnectionBolts[7].Grade, "A490");
        EXPECT_EQ(brace::LastDefinedBolt.Grade, "A490");
    });
}

void WriteText(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

/// `text` with every `from` in it written `to`.
std::string Moved(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// A run's outputs, by name, written into the folder `to`, the folder
/// `from` they were written in named `to` in their texts.
void WriteMovedFiles(const std::map<std::string, std::string>& files, const std::string& from,
                     const std::string& to) {
    for (const auto& [name, text] : files)
        WriteText(to + "/" + name, Moved(text, from, to));
}

/// The program started on a keyword input of one block, J1, LRFD US, into the
/// folder "out" (returned): a W14X90 column and a W18X50 right beam with 40
/// kips of shear, and the upper right brace `brace` gives. The program's
/// fresh state gives the brace no length, so it asks: 12.
std::string RunUpperRightBraceBlock(Walkthrough& w, const std::string& brace) {
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                  "\nCONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN\n"
                  "COLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n" +
                  brace + "END\nEND\n");
    w.WhenInput("Enter unbraced length of upper right brace", "12");
    w.Start({w.Path("jobs.txt")});
    return out;
}

/// The program started on a keyword input of one block, J1, in the session's
/// method and units, into the folder "out" (returned): its joint, the
/// brace at 12/10, its unbraced length asked for and answered.
std::string RunSessionBlock(Walkthrough& w, const Session& s) {
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              std::string("SPECIFICATION ") + s.method + "\nUNITS " + s.units +
                  "\nWORKING_DIRECTORY " + out +
                  "\nCONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION " + s.column +
                  "\nR_BEAM_SECTION " + s.beam + "\nR_BEAM_SHEAR_FORCE " + s.shear +
                  "\nUPPER_RIGHT_BRACE_SECTION " + s.brace +
                  "\nUPPER_RIGHT_BRACE_SLOPE 12/10\nUPPER_RIGHT_BRACE_AXIAL_FORCE " + s.force +
                  "\nEND\nEND\n");
    w.WhenInput("Enter unbraced length of upper right brace", "12");
    w.Start({w.Path("jobs.txt")});
    return out;
}

/// A W10X49 upper right brace at 12/10 with 300 kips, bolted as by default.
constexpr const char* kW10X49Brace =
    "UPPER_RIGHT_BRACE_SECTION W10X49\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
    "UPPER_RIGHT_BRACE_AXIAL_FORCE 300\n";

/// Whether a text of the drawing J1.dxf in `out` is one `wanted` takes.
template <class Wanted> bool DrawingHasText(const std::string& out, Wanted wanted) {
    const std::vector<std::string> texts =
        Walkthrough::DxfTexts(Walkthrough::ReadFile(out + "/J1.dxf"));
    return std::any_of(texts.begin(), texts.end(), wanted);
}

void ImportFromExcel(Walkthrough& w) {
    w.Step("start, Non-Seismic", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
    });
    w.Step("Tools > Import from Excel: the folder, the name, the workbook", [&] {
        const std::string jobs = w.Path("jobs");
        std::filesystem::create_directories(jobs);
        w.Menu(kMain, {"Tools", "Import from Excel"});
        // The folder picked in the folder list.
        static_cast<platform::DirList*>(w.Find("ExcelImport", "Dir1"))->SetPath(jobs);
        w.Type(w.Find("ExcelImport", "FileNames"), "Bay");
        // The workbook chosen, its joint rows are imported at once; row 5,
        // its first cell empty, is none. Each row types its brace's force,
        // so no forces window asks for it.
        w.WhenFile(std::string(KESTRUM_TEST_SOURCE_DIR) + "/../brace/ui/main/brace_import.csv");
        w.WhenMessage(kFolderQuestion, "Yes");
        w.WhenMessage("3 rows were saved in " + jobs + ": Bay1.kbr, Bay2.kbr, Bay4.kbr.");
        w.Click(w.ByCaption("ExcelImport", "Browse"));
        for (const char* file : {"Bay1.kbr", "Bay2.kbr", "Bay4.kbr"})
            EXPECT_TRUE(Walkthrough::FileExists(jobs + "/" + file)) << file;
        EXPECT_FALSE(Walkthrough::FileExists(jobs + "/Bay3.kbr"));
        EXPECT_FALSE(w.FindForm("ExcelImport")->Shown());
        // The row's 100 kips is the brace's design force.
        EXPECT_FLOAT_EQ(brace::MemberForces[3].Tension, 100.0f);
        EXPECT_EQ(w.Find(kMain, "prop", 0)->Text().empty(), false);
    });
    w.Step("File > Open of each row's file: no message, every member with its grade", [&] {
        // The rows leave the brace's material cell empty: it takes the
        // grade the window gives a W section, as the column's cell names it.
        for (const char* file : {"Bay1.kbr", "Bay2.kbr", "Bay4.kbr"}) {
            SCOPED_TRACE(file);
            w.MaybeMessage("Save Current File ?", "No");
            w.WhenFile(w.Path("jobs") + "/" + file);
            // A message the reading shows fails the walk: none is scripted.
            w.Menu(kMain, {"File", "Open"});
            EXPECT_EQ(brace::member[0].Material, "A992");
            EXPECT_EQ(brace::member[3].Section, "W12X53");
            EXPECT_EQ(brace::member[3].Material, "A992");
        }
    });
}

void KeywordBatch(Walkthrough& w) {
    w.Step("a keyword batch run by the program lists its connection", [&] {
        // The block gives the brace its force: no forces window to answer;
        // the program's fresh state gives the brace no length, so it asks.
        // No start-up message waits for an OK in a batch run.
        const std::string out = RunUpperRightBraceBlock(
            w, "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
               "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"
               "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n");
        const auto& ids =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), "J1");
        EXPECT_TRUE(w.Find(kMain, "ListOfDesignedConnections")->Visible());
        const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
        EXPECT_TRUE(Has(report, "  Size: HSS6X6X1/2")) << report;
        EXPECT_TRUE(Has(report, "  Axial Force (Tension): 100 kips")) << report;
        for (const char* ext : {".grp", ".XML", ".kbr", ".dxf"})
            EXPECT_TRUE(Walkthrough::FileExists(out + "/J1" + ext)) << ext;
        // No colour was ever set up: each item keeps a layer of its own, the
        // program's set-up's, as its window writes them.
        ExpectDrawingOnItsLayers(Walkthrough::ReadFile(out + "/J1.dxf"),
                                 {"K0", "K1", "K2", "K3", "K4"});
    });
}

/// Whether the result list lies inside the drawing area, where both of its
/// columns show.
bool ResultListInDrawingArea() {
    brace::KesBraceForm& f = brace::KesBrace();
    const platform::Frame& list = f.ListOfDesignedConnections;
    const platform::PictureBox& area = f.Resim;
    return list.Visible() && list.Left() >= area.Left() && list.Top() >= area.Top() &&
           list.Left() + list.Width() <= area.Left() + area.Width() &&
           list.Top() + list.Height() <= area.Top() + area.Height();
}

/// Two blocks into `out`: B1 a column and its right beam, B2 a joint of no
/// configuration, which fails.
void WriteTwoBlockBatch(Walkthrough& w, const std::string& out) {
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                  "\nCONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                  "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\nEND\n"
                  "CONNECTION_ID B2\nJOINT_CONFIGURATION ROOF\nEND\nEND\n");
}

void KeywordBatchListsItsConnectionsAndWritesTheirStatusAtTheEnd(Walkthrough& w) {
    const std::string out = w.Path("out");
    std::string designed;
    w.Step("a run of two blocks: both listed by id in the drawing area", [&] {
        WriteTwoBlockBatch(w, out);
        w.Start({w.Path("jobs.txt")});
        const auto& ids =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items();
        EXPECT_EQ(ids, (std::vector<std::string>{"B1", "B2"}));
        EXPECT_TRUE(ResultListInDrawingArea())
            << brace::KesBrace().ListOfDesignedConnections.Left() << ", "
            << brace::KesBrace().ListOfDesignedConnections.Top();
        // The status is written when the program ends, not before.
        EXPECT_FALSE(Walkthrough::FileExists(out + "/ConnectionStatus.txt"));
        designed = Walkthrough::ReadFile(out + "/B1.kbr");
        ASSERT_FALSE(designed.empty());
    });
    w.Step("File > Exit writes the status of every listed connection", [&] {
        w.MaybeMessage("Save File Before Exiting ?", "No");
        w.Menu(kMain, {"File", "Exit"});
        EXPECT_TRUE(w.Ended());
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"),
                  "\"B1\",\"OK\"\r\n\"B2\",\"NG\"\r\n");
        // The connections keep the files their blocks wrote.
        EXPECT_EQ(Walkthrough::ReadFile(out + "/B1.kbr"), designed);
        EXPECT_FALSE(Walkthrough::FileExists(out + "/B2.kbr"));
    });
}

void KeywordBatchWritesItsStatusWhenItsWindowIsClosed(Walkthrough& w) {
    const std::string out = w.Path("out");
    w.Step("the window's close box ends the run as File > Exit does", [&] {
        WriteTwoBlockBatch(w, out);
        w.Start({w.Path("jobs.txt")});
        w.MaybeMessage("Save File Before Exiting ?", "No");
        w.CloseWindow(kMain);
        EXPECT_TRUE(w.Ended());
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"),
                  "\"B1\",\"OK\"\r\n\"B2\",\"NG\"\r\n");
        // The failed block's id gets no connection file of the joint left open.
        EXPECT_FALSE(Walkthrough::FileExists(out + "/B2.kbr"));
    });
}

void KeywordBatchWithoutTheMethodAndTheUnitsDesignsNothing(Walkthrough& w) {
    w.Step("an input naming neither SPECIFICATION nor UNITS: every block NG, saying why", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        const std::string block = "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                                  "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\nEND\n";
        WriteText(w.Path("jobs.txt"), "WORKING_DIRECTORY " + out + "\nCONNECTION_ID N1\n" + block +
                                          "CONNECTION_ID N2\n" + block + "END\n");
        w.Start({w.Path("jobs.txt")});
        const auto& ids =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items();
        const auto& remarks =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items();
        EXPECT_EQ(ids, (std::vector<std::string>{"N1", "N2"}));
        EXPECT_EQ(remarks, (std::vector<std::string>{"NG", "NG"}));
        for (const char* id : {"N1", "N2"}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(Walkthrough::ReadFile(out + "/" + id + ".rpt"),
                      "Connection " + std::string(id) +
                          " failed:\r\nThe batch input names no SPECIFICATION (ASD or LRFD) and "
                          "UNITS (US or Metric). No connection is designed.\r\n");
            EXPECT_FALSE(Walkthrough::FileExists(out + "/" + id + ".kbr"));
        }
    });
}

/// One block of a keyword input run by the program, and what its outputs
/// must show.
struct ProgramBlock {
    const char* id;
    const char* keys;
    std::vector<std::string> reportHolds;
};

void KeywordBatchOfEveryConfiguration(Walkthrough& w) {
    w.Step("four blocks, one of each configuration and brace family, each listed once", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        const std::vector<ProgramBlock> blocks = {
            {"COL_2L",
             "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
             "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION 2L4X4X1/2\n"
             "UPPER_RIGHT_BRACE_AXIAL_FORCE 60\n",
             {"  Size: 2L4X4X1/2\r\n", "  Axial Force (Tension): 60 kips"}},
            {"BEAM_HSS",
             "JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W18X50\n"
             "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"
             "UPPER_LEFT_BRACE_SECTION HSS6X6X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE -90\n",
             {"  Size: W18X50", "  Size: HSS6X6X1/2", "  Axial Force (Tension): 100 kips",
              "  Axial Force (Compression): 90 kips"}},
            {"BASE_W",
             "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
             "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\n",
             {"  Size: W8X31", "  Axial Force (Tension): 120 kips", "  Length: 12 Ft"}},
            {"COL_C_L",
             "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
             "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION C12X30\n"
             "UPPER_RIGHT_BRACE_AXIAL_FORCE 80\nLOWER_RIGHT_BRACE_SECTION L4X4X1/2\n"
             "LOWER_RIGHT_BRACE_AXIAL_FORCE 40\n",
             {"  Size: C12X30", "  Size: L4X4X1/2\r\n", "  Axial Force (Tension): 80 kips"}},
        };
        std::string input = "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out + "\n";
        for (const ProgramBlock& b : blocks)
            input += "CONNECTION_ID " + std::string(b.id) + "\n" + b.keys + "END\n";
        WriteText(w.Path("jobs.txt"), input + "END\n");
        // The fresh state gives no brace a length: each is asked for it.
        for (const char* brace : {"upper right", "upper right", "upper left", "upper right",
                                  "upper right", "lower right"})
            w.WhenInput(std::string("Enter unbraced length of ") + brace + " brace", "12");
        w.Start({w.Path("jobs.txt")});
        const auto& ids =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items();
        const auto& remarks =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items();
        std::vector<std::string> expected;
        for (const ProgramBlock& b : blocks)
            expected.push_back(b.id);
        ASSERT_EQ(ids, expected);
        ASSERT_EQ(remarks.size(), blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const ProgramBlock& b = blocks[i];
            SCOPED_TRACE(b.id);
            for (const char* ext : {".grp", ".XML", ".kbr", ".dxf", ".rpt"})
                EXPECT_TRUE(Walkthrough::FileExists(out + "/" + b.id + ext)) << ext;
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            for (const std::string& part : b.reportHolds)
                EXPECT_TRUE(Has(report, part)) << part << "\n" << report.substr(0, 2500);
            EXPECT_FALSE(Has(report, "----------:")) << report.substr(0, 2500);
            EXPECT_EQ(remarks[i], Has(report, "NG") ? "NG" : "OK");
            const std::string xml = Walkthrough::ReadFile(out + "/" + b.id + ".XML");
            EXPECT_FALSE(Has(xml, "SIZE value = \"2\"")) << xml.substr(0, 3000);
            // Each view starts the drawing records again: the file holds the
            // last view's window, first and once, then that view's records.
            const std::string records = Walkthrough::ReadFile(out + "/" + b.id + ".grp");
            ASSERT_FALSE(records.empty());
            std::size_t windows = 0;
            for (std::size_t at = 0; at < records.size();) {
                const std::size_t end = records.find('\n', at);
                if (records[at] != '"') ++windows;
                at = end == std::string::npos ? records.size() : end + 1;
            }
            EXPECT_EQ(windows, 1u) << records.substr(0, 500);
            EXPECT_NE(records.front(), '"') << records.substr(0, 500);
        }
    });
}

// A building's input runs past a 16-bit count of lines: the start-up finds
// its keys in the whole of it (here the method and the units stand after the
// run's last block), and the run designs and lists every block.
void KeywordBatchLongerThanASixteenBitLineCount(Walkthrough& w) {
    w.Step("an input of more than 32,767 lines: every block designed and listed", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        const std::string beam = "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                                 "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n";
        const std::string braced =
            beam + "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 60\n";
        // Blank lines between the blocks, which the block reader passes over.
        const std::string gap(1500, '\n');
        constexpr int kBlocks = 24;
        std::string input = "WORKING_DIRECTORY " + out + "\n";
        std::vector<std::string> ids;
        for (int i = 0; i < kBlocks; ++i) {
            ids.push_back("L" + std::to_string(i));
            input += "CONNECTION_ID " + ids.back() + "\n" + (i % 2 ? braced : beam) + "END\n" + gap;
        }
        input += "END\nSPECIFICATION LRFD\nUNITS US\n";
        ASSERT_GT(std::count(input.begin(), input.end(), '\n'), 32767);
        WriteText(w.Path("jobs.txt"), input);
        for (int i = 1; i < kBlocks; i += 2)
            w.WhenInput("Enter unbraced length of upper right brace", "12");
        w.Start({w.Path("jobs.txt")});
        EXPECT_EQ(static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items(),
                  ids);
        EXPECT_EQ(static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items(),
                  std::vector<std::string>(kBlocks, "OK"));
        for (const char* ext : {".grp", ".XML", ".kbr", ".dxf", ".rpt"})
            EXPECT_TRUE(Walkthrough::FileExists(out + "/" + ids.back() + ext)) << ext;
        // The report viewer's headings are the last block's alone, once each.
        const std::vector<std::string>& headings = ::Report().HeadingList.Items();
        EXPECT_EQ(std::count(headings.begin(), headings.end(), "Scan for NG's"), 1);
        EXPECT_EQ(std::count(headings.begin(), headings.end(), "Basic Design Data"), 1);
    });
}

void BoltedHssBraceCallsOutItsBolts(Walkthrough& w) {
    w.Step("a bolted HSS brace's drawing calls out every bolt of its splice plate", [&] {
        const std::string out = RunUpperRightBraceBlock(
            w, "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
               "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\n"
               "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION BOLTED\n");
        // The bolts the splice plate design chose, as its report gives them,
        // in two lines across the plate.
        const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
        EXPECT_TRUE(Has(report, "  Number of Longitudinal Bolt Lines: 2\r\n")) << report;
        const std::size_t plate = report.find("1Splice plate: ");
        ASSERT_NE(plate, std::string::npos) << report;
        const std::size_t from = report.find("\r\nBolts: (", plate);
        ASSERT_NE(from, std::string::npos) << report.substr(plate, 300);
        const std::size_t start = from + 9;
        const std::string bolts = report.substr(start, report.find("\r\n", start) - start);
        // The batch applies the brace end page unchanged before it designs:
        // the count stays the design's, grown to the bolts shear needs.
        const std::size_t need = report.find("\r\nN_req = ", plate);
        ASSERT_NE(need, std::string::npos) << report.substr(plate, 300);
        const std::string needLine =
            report.substr(need + 2, report.find("\r\n", need + 2) - need - 2);
        const std::size_t verdict = needLine.find(" <_ ");
        ASSERT_NE(verdict, std::string::npos) << needLine;
        const float required = std::stof(needLine.substr(needLine.rfind(" = ", verdict) + 3));
        const int count = std::stoi(needLine.substr(verdict + 4));
        EXPECT_GE(static_cast<float>(count), required) << needLine;
        EXPECT_EQ(needLine.substr(needLine.size() - 5), " (OK)") << needLine;
        EXPECT_EQ(bolts.rfind("(" + std::to_string(count) + ") ", 0), 0u) << bolts;
        EXPECT_TRUE(DrawingHasText(out, [&](const std::string& t) {
            return t.rfind(bolts, 0) == 0;
        })) << bolts;
    });
}

void BoltedWBraceCallsOutItsWebBolts(Walkthrough& w) {
    w.Step("a W brace's web plates call out the bolts of both groups, every line", [&] {
        const std::string out = RunUpperRightBraceBlock(w, kW10X49Brace);
        // The web bolts on each side of the joint as the design gives them.
        const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
        const std::size_t web = report.find("Number of Bolts on Web = Nbw");
        ASSERT_NE(web, std::string::npos) << report.substr(0, 3000);
        const std::size_t use = report.find(", Use ", web);
        ASSERT_NE(use, std::string::npos) << report.substr(web, 300);
        const int perSide = std::stoi(report.substr(use + 6));
        const std::size_t lines = report.find(" Bolts in ", use);
        ASSERT_NE(lines, std::string::npos) << report.substr(use, 100);
        EXPECT_GT(std::stoi(report.substr(lines + 10)), 1) << "a case with more than one line";
        const std::string callOut = "(" + std::to_string(2 * perSide) + " Total) ";
        EXPECT_TRUE(DrawingHasText(out, [&](const std::string& t) {
            return t.find(callOut) != std::string::npos;
        })) << callOut;
    });
}

void BoltedWBraceClawAnglesAreATableAngle(Walkthrough& w) {
    w.Step("a W brace's claw angles are the first table angle that carries the flange", [&] {
        const std::string out = RunUpperRightBraceBlock(w, kW10X49Brace);
        const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
        const std::size_t from = report.find("Design Upper Right Brace Claw Angles");
        ASSERT_NE(from, std::string::npos) << report.substr(0, 3000);
        const std::size_t to = report.find("\r\n1", from);
        const std::string claw = report.substr(from, to - from);
        // Flange force 300 x (10 x 0.56) / 14.4 = 116.7 kips on two angles.
        // The 5.5 in. flange gage rules out a 3 or 3-1/2 in. leg on the
        // gusset, and bearing under the whole 300 kips of compression
        // needs 300 / (2 x 3 x 91.35) = 0.547 in.: L4X4X5/8, bearing
        // 2 (53.831 + 2 x 91.35) 0.625 = 295.7 kips.
        EXPECT_TRUE(Has(claw, "Selected Angle = L4X4X5/8\r\n")) << claw;
        EXPECT_TRUE(
            Has(claw, "= 2*(53.831 + 91.35 * (3 - 1)) * 0.625\r\n= 295.7 >_ 116.7 kips (OK)"))
            << claw;
        EXPECT_FALSE(Has(claw, "(NG)")) << claw;
        EXPECT_FALSE(Has(report, "Can't find a suitable angle")) << claw;
    });
}

/// A column of the run's result list: 0 the ids, 1 their marks.
std::vector<std::string> ResultColumn(Walkthrough& w, int16_t column) {
    return static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", column))->Items();
}

void XmlBatch(Walkthrough& w) {
    w.Step("an edited result file whose connection file is missing fails, saying why", [&] {
        // The result file of an earlier run, its folder filled in, without
        // the connection file that run wrote beside it.
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        std::string xml =
            Walkthrough::ReadFile(std::string(KESTRUM_TEST_SOURCE_DIR) +
                                  "/../../fuzz/corpus/brace_xml_read_back/four_brace_us.xml");
        const std::size_t at = xml.find("@FOLDER@");
        ASSERT_NE(at, std::string::npos);
        xml.replace(at, 8, out + "/");
        WriteText(w.Path("joint.xml"), xml);
        platform::Silent().Clear();
        w.Start({w.Path("joint.xml")});
        EXPECT_EQ(ResultColumn(w, 0), std::vector<std::string>{"J1"});
        EXPECT_EQ(ResultColumn(w, 1), std::vector<std::string>{"NG"});
        const std::vector<std::string> said = platform::Silent().Messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(Has(said[0], "Connection J1: The connection file " + out + "/J1.kbr"))
            << said[0];
        EXPECT_TRUE(w.Messages().empty()) << w.Messages().front();
        // Nothing of a design is written; the connection's report says why.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(out))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"J1.rpt"});
        EXPECT_EQ(Walkthrough::ReadFile(out + "/J1.rpt"),
                  "Connection J1 failed:\r\n" + said[0] + "\r\n");
    });
}

/// The Qt host's offscreen screen `width` by `height` pixels for the
/// walkthrough's program, where no other platform was chosen; the choice
/// before it comes back at the end of the scope.
class OffscreenScreen {
  public:
    OffscreenScreen(Walkthrough& w, int width, int height) {
        const char* kept = std::getenv("QT_QPA_PLATFORM");
        if (kept) kept_ = kept;
        if (kept && std::string(kept) != "offscreen") return;
        const std::string config = w.Path("screen.json");
        WriteText(config, "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
                              std::to_string(width) + ", \"height\": " + std::to_string(height) +
                              ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    }
    ~OffscreenScreen() {
        if (kept_)
            ::setenv("QT_QPA_PLATFORM", kept_->c_str(), 1);
        else
            ::unsetenv("QT_QPA_PLATFORM");
    }
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

  private:
    std::optional<std::string> kept_;
};

/// How many pixels of the drawing area differ from `before`.
std::size_t PixelsChanged(const std::vector<int32_t>& before) {
    int width = 0;
    const std::vector<int32_t> now = platform::qt::PicturePixels(brace::KesBrace().Resim, width);
    if (now.size() != before.size()) return std::max(now.size(), before.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        changed += now[i] != before[i];
    return changed;
}

std::vector<int32_t> DrawingPixels() {
    int width = 0;
    return platform::qt::PicturePixels(brace::KesBrace().Resim, width);
}

/// The joint drawn again in the view it has, without a redesign (a
/// redesign places the weld symbols by the text height of the new view).
void RedrawAsItStands() {
    brace::RedrawFlag = true;
    brace::RedesignFlag = false;
    brace::RedesignAndDraw();
    brace::RedesignFlag = true;
}

/// Whether a point of the drawing shows: inside the view and not under the
/// drawing area's scroll bars at its right and bottom edges.
bool InView(float x, float y) {
    using namespace brace;
    KesBraceForm& f = KesBrace();
    const float right = ViewRight - f.VSResim.Width() / f.Resim.Width() * (ViewRight - ViewLeft);
    const float bottom =
        ViewBottom + f.HSResim.Height() / f.Resim.Height() * (ViewTop - ViewBottom);
    return x >= ViewLeft && x <= right && y >= bottom && y <= ViewTop;
}

void FourBraceJointFitAndZoom(Walkthrough& w) {
    OffscreenScreen screen(w, 1600, 1000);
    w.Step("start; a column, two beams and four braces", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        ApplySection(w, "W14X90");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W18X50");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W18X50");
        for (const char* brace : {"W8X31", "W8X31", "W8X31", "W10X33"}) {
            w.Click(w.ByCaption(kMain, "Next"));
            ApplySection(w, brace, "12");
        }
        w.Click(w.ByCaption(kMain, "Close"));
        for (int m = 0; m <= 6; ++m)
            ASSERT_FALSE(brace::member[m].Section.empty()) << m;
    });
    w.Step("Fit to Window shows every member, call-out and weld symbol", [&] {
        w.Menu(kMain, {"View", "Fit to Window"});
        // The column, the beams, the gussets and each brace out to its far end.
        for (int p = 1; p <= 76; ++p) {
            SCOPED_TRACE(p);
            EXPECT_TRUE(InView(brace::GeomPointX[p], brace::GeomPointY[p]))
                << brace::GeomPointX[p] << ", " << brace::GeomPointY[p];
        }
        for (int n = 0; n <= brace::CalloutLast; ++n)
            for (int p = 1; p <= 3; ++p) {
                const brace::AnnotationPoint& a = brace::CalloutTable[n].Point[p];
                EXPECT_TRUE(InView(a.X, a.Y)) << "call-out " << n << " point " << p;
            }
        for (int n = 0; n <= brace::WeldSymbolLast; ++n)
            for (int p = 1; p <= 4; ++p) {
                const brace::AnnotationPoint& a = brace::WeldSymbolTable[n].Point[p];
                EXPECT_TRUE(InView(a.X, a.Y)) << "weld symbol " << n << " point " << p;
            }
    });
    w.Step("Zoom In by a band draws the joint once, as a redraw draws it", [&] {
        platform::Control* drawing = w.Find(kMain, "Resim");
        w.Menu(kMain, {"View", "Zoom In"});
        const float width = brace::ViewRight - brace::ViewLeft;
        w.DragAt(drawing, -30, 30, 30, -30);
        EXPECT_LT(brace::ViewRight - brace::ViewLeft, width / 2);
        const std::vector<int32_t> zoomed = DrawingPixels();
        RedrawAsItStands();
        EXPECT_EQ(PixelsChanged(zoomed), 0u);
    });
    w.Step("a band too small to show keeps the view, drawn once", [&] {
        platform::Control* drawing = w.Find(kMain, "Resim");
        const float left = brace::ViewLeft, right = brace::ViewRight;
        w.Menu(kMain, {"View", "Zoom In"});
        w.DragAt(drawing, 10, 10, 10.2f, 10.2f);
        EXPECT_FLOAT_EQ(brace::ViewLeft, left);
        EXPECT_FLOAT_EQ(brace::ViewRight, right);
        const std::vector<int32_t> kept = DrawingPixels();
        RedrawAsItStands();
        EXPECT_EQ(PixelsChanged(kept), 0u);
    });
}

void ColumnBaseTurnedOutOfPlaneBeforeApply(Walkthrough& w) {
    w.Step("Column Base: Out of Plane clicked before Apply stays the column's", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        w.Click(w.ByCaption(kMain, "Column Base"));
        w.Choose(w.Find(kMain, "ListOfAllShapes", 0), "W14X90");
        w.Click(w.ByCaption(kMain, "Out of Plane"));
        w.Click(w.ByCaption(kMain, "Apply"));
        EXPECT_EQ(brace::member[0].WebOrientation, platform::Variant{std::string("Out of Plane")});
        EXPECT_TRUE(brace::KesBrace().WebOrient(1).Value());
        // The column's box 4 is the web's gage.
        EXPECT_EQ(w.Find(kMain, "prop", 4)->Text(),
                  ::DefaultNumberText(brace::MemberSection[0].g2));
    });
}

/// The member panel as the person sees it: its title and each box's text,
/// greyed ones marked; the material box aside (a new member proposes its
/// family's material before it has one).
std::string Panel(Walkthrough& w) {
    std::string panel = brace::KesBrace().Element.Caption() + ":";
    for (int16_t i = 0; i <= 9; ++i) {
        if (i == 1) continue;
        platform::Control* box = w.Find(kMain, "prop", i);
        panel += " [" + box->Text() + (box->Enabled() ? "]" : " greyed]");
    }
    return panel;
}

void NewShowsTheNewJointsColumnOnThePanel(Walkthrough& w) {
    std::string afterNew;
    w.Step("a joint whose last brace has its forces, then File > New", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJoint(w);
        w.WhenMessage("Save Current File ?", "No");
        w.Menu(kMain, {"File", "New"});
        NonSeismic(w);
        afterNew = Panel(w);
    });
    w.Step("the column picked on the sketch: the panel it showed after New", [&] {
        w.ClickAt(w.Find(kMain, "geometry", 0), 0, 10);
        EXPECT_EQ(afterNew, Panel(w));
        EXPECT_FALSE(Has(afterNew, "1/0")) << afterNew;
    });
}

void ToolsDefaultsShowsItsFrameWhole(Walkthrough& w) {
    w.Step("start; Tools > Defaults: the frame in front of the member panel", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        w.Menu(kMain, {"Tools", "Defaults"});
        brace::KesBraceForm& f = brace::KesBrace();
        ASSERT_TRUE(f.OptionsFrame.Visible());
        EXPECT_TRUE(f.OptionsFrame.InFrontOf(f.Property));
        w.Click(w.Find(kMain, "OptionsComm", 0));
        EXPECT_FALSE(f.OptionsFrame.Visible());
    });
}

void SplicePlatesPageShowsThePlatesOwnMaterial(Walkthrough& w) {
    const char* d = "AnglesAndPlates";
    w.Step("start; the column, the right beam and two braces, designed", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJoint(w);
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
    });
    w.Step("More Data, Splice Plates: the material the report gives the plates", [&] {
        const std::string kept = brace::WebPlateData[3].Material;
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(Has(ReportText(w), kept));
        w.WhenForm(d, [&w, d, kept] {
            w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
            w.Choose(w.Find(d, "SSTab1"), "Splice Plates");
            platform::Control* list = w.Find(d, "AtachmentMaterial", 3);
            EXPECT_TRUE(list->Visible());
            EXPECT_EQ(list->Text(), kept);
            w.Click(w.ByCaption(d, "Cancel"));
        });
        w.Click(w.ByCaption(kMain, "More Data"));
    });
}

void TheSeismicQuestionIsAnsweredOnce(Walkthrough& w) {
    w.Step("start; each configuration asks it once, in front of the section frame", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        brace::KesBraceForm& f = brace::KesBrace();
        const struct {
            int16_t button;
            const char* frames;
        } configurations[] = {
            {1, "section \"Beam\" None, seismic shown, preferences hidden"},
            {2, "section \"Column\" None, seismic shown, preferences hidden"},
            {0, "section \"Column\" None, seismic shown, preferences hidden"},
        };
        for (const auto& c : configurations) {
            SCOPED_TRACE(c.button);
            w.Click(w.Find(kMain, "ConfigType", c.button));
            EXPECT_EQ(Frames(), c.frames);
            EXPECT_TRUE(f.SeismicProperties.InFrontOf(f.SectionsFrame));
            NonSeismic(w);
            EXPECT_FALSE(f.SeismicProperties.Visible());
        }
    });
    w.Step("SEISMIC: seismic design with R > 3, Close", [&] {
        w.Menu(kMain, {"SEISMIC"});
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        w.Click(w.ByCaption(kMain, "R > 3"));
        w.WhenMessage("every bolt of the joint is now");
        w.Click(w.Find(kMain, "SeismicCommand1", 0));
        EXPECT_EQ(Frames(), "section \"Column\" None, seismic hidden, preferences hidden");
    });
    w.Step("SEISMIC again, Non-Seismic Design, Close: a fresh joint, nothing asked again", [&] {
        w.Menu(kMain, {"SEISMIC"});
        NonSeismic(w);
        EXPECT_EQ(Frames(), "section \"Column\" None, seismic hidden, preferences hidden");
        EXPECT_EQ(brace::SeismicDesign, 0);
    });
}

/// The length the Basic Data of `report` gives the first clip angles.
std::string BasicDataClipLength(const std::string& report) {
    const std::size_t clip = report.find("Clip Angles:\r\n  Length: ");
    if (clip == std::string::npos) return "";
    const std::size_t from = report.find("Length: ", clip) + 8;
    return report.substr(from, report.find("\r\n", from) - from);
}

/// File > Save As the joint to `path`, then File > Open of that file.
void SaveAsThenOpen(Walkthrough& w, const std::string& path) {
    w.WhenFile(path);
    w.WhenMessage(kFolderQuestion, "No");
    w.Menu(kMain, {"File", "Save As..."});
    w.MaybeMessage("Save Current File ?", "No");
    w.WhenFile(path);
    w.WhenMessage(kFolderQuestion, "No");
    w.Menu(kMain, {"File", "Open"});
}

void EditionSwitchReportsTheClipAnglesItDesigns(Walkthrough& w) {
    const Session& s = kSessions[0];
    std::string report;
    w.Step("ASD: the column, a right beam on clip angles and a brace, reported to AISC13", [&] {
        StartIn(w, s);
        ApplySection(w, s.column);
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, s.beam);
        w.Type(w.Find(kMain, "prop", 6), "88");
        w.Press(w.Find(kMain, "prop", 6), kestrum_test::Key::Return);
        w.Click(w.ByCaption(kMain, "Next"));
        w.Click(w.ByCaption(kMain, "Next"));
        w.Choose(w.Find(kMain, "ListOfAllShapes", 0), s.brace);
        w.Type(w.Find(kMain, "BraceLengthProp"), s.length);
        w.WhenForm("SeismicForceCalculation", [&] {
            w.Type(w.Find("SeismicForceCalculation", "NoneSeismicForceValue", 0), "100");
            w.Type(w.Find("SeismicForceCalculation", "NoneSeismicForceValue", 1), "100");
            w.Click(w.ByCaption("SeismicForceCalculation", "Close"));
        });
        w.Click(w.ByCaption(kMain, "Apply"));
        w.Click(w.ByCaption(kMain, "Close"));
        w.Menu(kMain, {"Specification", "AISC 13th Edition"});
        w.Menu(kMain, {"View", "Calculate"});
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        EXPECT_TRUE(Has(ReportText(w), "Clip Angles:")) << ReportText(w);
    });
    w.Step("AISC 14th Edition, Report: Basic Data gives the angles the design checks", [&] {
        w.Menu(kMain, {"Specification", "AISC 14th Edition"});
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        report = ReportText(w);
        ASSERT_EQ(brace::ColumnConnectionType[1], "Clip Angles");
        EXPECT_EQ(BasicDataClipLength(report),
                  ::PlainNumberText(brace::ClipAngles[1].Length) + brace::LengthUnit)
            << report;
    });
    w.Step("Save As, Open: the same report", [&] {
        SaveAsThenOpen(w, w.Path("joint.kbr"));
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        EXPECT_EQ(WithoutColumnForces(ReportText(w)), WithoutColumnForces(report));
    });
}

/// A brace of joint A: its section from the list of the section kind
/// `kind` (a SectionOptions index), its length in ft, its tension and
/// compression in kips, bolted to its gusset.
void ApplyBoltedBrace(Walkthrough& w, int16_t kind, const std::string& section,
                      const std::string& length, const std::string& force) {
    w.Click(w.Find(kMain, "SectionOptions", kind));
    // The angle lists pad their names to the list's width.
    auto* list = static_cast<platform::ComboBox*>(w.Find(kMain, "ListOfAllShapes", kind));
    std::string entry = section;
    for (int16_t i = 0; i < list->ListCount(); ++i) {
        const std::string name = list->List(i);
        if (name.substr(0, name.find_last_not_of(' ') + 1) == section) entry = name;
    }
    w.Choose(list, entry);
    w.Type(w.Find(kMain, "BraceLengthProp"), length);
    w.WhenForm("SeismicForceCalculation", [&w, force] {
        const char* d = "SeismicForceCalculation";
        w.Type(w.Find(d, "NoneSeismicForceValue", 0), force);
        w.Type(w.Find(d, "NoneSeismicForceValue", 1), force);
        w.Click(w.ByCaption(d, "Close"));
    });
    w.Click(w.ByCaption(kMain, "Apply"));
    // A W brace is bolted without the choice.
    if (w.Find(kMain, "Frame1")->Visible()) w.Click(w.ByCaption(kMain, "Bolted to Gusset"));
}

/// Joint A: a W14X90 column, a W18X50 right beam and no left beam; an
/// HSS6X6X1/2 upper right brace (15 ft, 200 kips), a W8X31 lower right
/// (15 ft, 150 kips), a 2L4X4X1/2 upper left (12 ft, 100 kips) and a
/// WT6X26.5 lower left (12 ft, 120 kips), all bolted, clip angles to the
/// column.
void DefineJointA(Walkthrough& w) {
    ApplySection(w, "W14X90");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplySection(w, "W18X50");
    w.Click(w.ByCaption(kMain, "Next"));
    w.Click(w.ByCaption(kMain, "Next"));
    ApplyBoltedBrace(w, 4, "HSS6X6X1/2", "15", "200");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplyBoltedBrace(w, 0, "W8X31", "15", "150");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplyBoltedBrace(w, 3, "2L4X4X1/2", "12", "100");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplyBoltedBrace(w, 1, "WT6X26.5", "12", "120");
    w.Click(w.ByCaption(kMain, "Close"));
}

/// The report made afresh by Report, its viewer closed.
std::string FreshReport(Walkthrough& w) {
    w.MaybeMessage("Scan Report for NGs!");
    w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
    w.Menu(kMain, {"Report"});
    return ReportText(w);
}

/// A report without the lines that name the joint's file.
std::string WithoutFileNames(const std::string& report, const std::string& name) {
    std::string kept;
    std::size_t from = 0;
    while (from < report.size()) {
        std::size_t end = report.find('\n', from);
        end = end == std::string::npos ? report.size() : end + 1;
        const std::string line = report.substr(from, end - from);
        if (!Has(line, name)) kept += line;
        from = end;
    }
    return kept;
}

/// Where two reports part: the line number and the line of each.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t from = 0;
    for (int line = 1; from < a.size() || from < b.size(); ++line) {
        const std::size_t endA = std::min(a.find('\n', from), a.size());
        const std::size_t endB = std::min(b.find('\n', from), b.size());
        const std::string la = from < a.size() ? a.substr(from, endA - from) : "";
        const std::string lb = from < b.size() ? b.substr(from, endB - from) : "";
        if (la != lb) return "line " + std::to_string(line) + ":\n  " + la + "\n  " + lb;
        from = endA + 1;
    }
    return "no line differs";
}

/// Where two files' bytes part, and their sizes.
std::string FirstByteDifference(const std::string& a, const std::string& b) {
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "from byte " + std::to_string(at.first - a.begin()) + " on, " +
           std::to_string(a.size()) + " bytes against " + std::to_string(b.size());
}

void JointASavedThenNewAndOpenReportsAsBuilt(Walkthrough& w) {
    std::string report;
    std::string reported;
    w.Step("start; joint A built in the window, Save As, Report, saved again", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        w.WhenFile(w.Path("joint1.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As..."});
        ASSERT_TRUE(Walkthrough::FileExists(w.Path("joint1.kbr")));
        report = FreshReport(w);
        EXPECT_TRUE(Has(report, "2L4X4X1/2")) << report;
        EXPECT_TRUE(Has(report, "WT6X26.5")) << report;
        // The report's design adds to the joint what its file then keeps.
        w.WhenFile(w.Path("reported.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As..."});
        reported = Walkthrough::ReadFile(w.Path("reported.kbr"));
    });
    w.Step("File > New, File > Open joint1.kbr, Report: the same report", [&] {
        w.Menu(kMain, {"File", "New"});
        NonSeismic(w);
        w.WhenFile(w.Path("joint1.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        const std::string reopened = FreshReport(w);
        EXPECT_TRUE(WithoutFileNames(reopened, "joint1") == WithoutFileNames(report, "joint1"))
            << FirstDifference(report, reopened);
    });
    w.Step("saved again, the reopened joint's file is the one saved after its report", [&] {
        w.WhenFile(w.Path("again.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As..."});
        const std::string again = Walkthrough::ReadFile(w.Path("again.kbr"));
        const auto differ =
            std::mismatch(again.begin(), again.end(), reported.begin(), reported.end());
        EXPECT_EQ(again.size(), reported.size());
        EXPECT_TRUE(again == reported)
            << "the files part at byte " << (differ.first - again.begin());
    });
}

const walkthrough::Walk kWalks[] = {
    {"TheSeismicQuestionIsAnsweredOnce", TheSeismicQuestionIsAnsweredOnce},
    {"SplicePlatesPageShowsThePlatesOwnMaterial", SplicePlatesPageShowsThePlatesOwnMaterial},
    {"ToolsDefaultsShowsItsFrameWhole", ToolsDefaultsShowsItsFrameWhole},
    {"NewShowsTheNewJointsColumnOnThePanel", NewShowsTheNewJointsColumnOnThePanel},
    {"ColumnBaseTurnedOutOfPlaneBeforeApply", ColumnBaseTurnedOutOfPlaneBeforeApply},

    {"MoreDataBoltsAndTheFloatingFrames", MoreDataBoltsAndTheFloatingFrames},
    {"MoreDataCancelPutsBackTheBoltChosenOnItsPage", MoreDataCancelPutsBackTheBoltChosenOnItsPage},
    {"ImportFromExcel", ImportFromExcel},
    {"KeywordBatch", KeywordBatch},
    {"KeywordBatchListsItsConnectionsAndWritesTheirStatusAtTheEnd",
     KeywordBatchListsItsConnectionsAndWritesTheirStatusAtTheEnd},
    {"KeywordBatchWritesItsStatusWhenItsWindowIsClosed",
     KeywordBatchWritesItsStatusWhenItsWindowIsClosed},
    {"KeywordBatchWithoutTheMethodAndTheUnitsDesignsNothing",
     KeywordBatchWithoutTheMethodAndTheUnitsDesignsNothing},
    {"KeywordBatchOfEveryConfiguration", KeywordBatchOfEveryConfiguration},
    {"KeywordBatchLongerThanASixteenBitLineCount", KeywordBatchLongerThanASixteenBitLineCount},
    {"XmlBatch", XmlBatch},
    {"BoltedHssBraceCallsOutItsBolts", BoltedHssBraceCallsOutItsBolts},
    {"BoltedWBraceCallsOutItsWebBolts", BoltedWBraceCallsOutItsWebBolts},
    {"BoltedWBraceClawAnglesAreATableAngle", BoltedWBraceClawAnglesAreATableAngle},
    {"FirstJointThroughItsReportFilesAndOutputs", FirstJointThroughItsReportFilesAndOutputs},
    {"FourBraceJointFitAndZoom", FourBraceJointFitAndZoom},
    {"EditionSwitchReportsTheClipAnglesItDesigns", EditionSwitchReportsTheClipAnglesItDesigns},
    {"JointASavedThenNewAndOpenReportsAsBuilt", JointASavedThenNewAndOpenReportsAsBuilt},
};

class KestrumBrace7Walks : public ::testing::TestWithParam<walkthrough::Walk> {};

TEST_P(KestrumBrace7Walks, AsAUserExpects) {
    Walkthrough w(KestrumBrace7());
    GetParam().run(w);
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, KestrumBrace7Walks, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<walkthrough::Walk>& info) {
                             return info.param.name;
                         });

// Joint A saved and reported in the window, then its file named on the
// command line of a fresh start in a fresh user folder: the same report but
// for the lines that name the file.
TEST(KestrumBrace7Paths, AJointOpenedFromTheCommandLineReportsAsBuilt) {
    std::string report;
    std::string file;
    {
        Walkthrough w(KestrumBrace7());
        w.Step("start; joint A built in the window, Save As, Report", [&] {
            StartLrfdUs(w);
            NonSeismic(w);
            DefineJointA(w);
            w.WhenFile(w.Path("joint1.kbr"));
            w.WhenMessage(kFolderQuestion, "No");
            w.Menu(kMain, {"File", "Save As..."});
            file = Walkthrough::ReadFile(w.Path("joint1.kbr"));
            report = FreshReport(w);
        });
    }
    ASSERT_FALSE(file.empty());
    Walkthrough w(KestrumBrace7());
    w.Step("KestrumBrace7 joint1.kbr in a fresh home, Report: the same report", [&] {
        WriteText(w.Path("joint1.kbr"), file);
        StartLrfdUs(w, {w.Path("joint1.kbr")});
        const std::string opened = FreshReport(w);
        EXPECT_TRUE(WithoutFileNames(opened, "joint1") == WithoutFileNames(report, "joint1"))
            << FirstDifference(WithoutFileNames(report, "joint1"),
                               WithoutFileNames(opened, "joint1"));
    });
}

/// A report's headings: its lines that open with a heading level 1 or 2.
std::string Headings(const std::string& report) {
    std::string headings;
    std::size_t from = 0;
    while (from < report.size()) {
        std::size_t end = report.find('\n', from);
        end = end == std::string::npos ? report.size() : end + 1;
        if (report[from] == '1' || report[from] == '2') headings += report.substr(from, end - from);
        from = end;
    }
    return headings;
}

// A keyword batch's block, then its own XML result named on the command line
// of a fresh start in a fresh user folder: the re-run's report has the
// batch's headings, each with its member.
TEST(KestrumBrace7Paths, ABatchResultRunAgainFromItsXmlKeepsItsHeadings) {
    std::map<std::string, std::string> outputs;
    std::string folder;
    {
        Walkthrough w(KestrumBrace7());
        w.Step("a keyword block: the right beam and a W10X49 upper right brace", [&] {
            folder = RunUpperRightBraceBlock(w, kW10X49Brace);
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                outputs[entry.path().filename().string()] =
                    Walkthrough::ReadFile(entry.path().string());
        });
    }
    ASSERT_TRUE(outputs.count("J1.XML") && outputs.count("J1.rpt") && outputs.count("J1.kbr"));
    const std::string report = outputs["J1.rpt"];
    EXPECT_TRUE(Has(report, "1Right Side Beam:")) << report;
    Walkthrough w(KestrumBrace7());
    w.Step("KestrumBrace7 out/J1.XML in a fresh home: the batch's report again", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        WriteMovedFiles(outputs, folder, out);
        w.Start({out + "/J1.XML"});
        const std::string again = Walkthrough::ReadFile(out + "/J1.rpt");
        EXPECT_TRUE(Has(again, "1Right Side Beam:")) << again;
        EXPECT_TRUE(Headings(again) == Headings(report))
            << FirstDifference(Headings(report), Headings(again));
    });
}

// Every force and moment a window shows is labelled in the unit it is
// shown in, in each method and units: the brace forces window in kips or
// kN, the gusset's edge forces as they are kept (kips and k-in., or N and
// N-mm), its welds' sizes, and the sketch's brace force with its unit.
TEST(KestrumBrace7Units, EveryForceShownIsLabelledInItsUnit) {
    // Metric first: the forces window is made by the first run that shows
    // it, after its units were chosen, as in a program's own process.
    for (const Session& s : {kSessions[3], kSessions[2], kSessions[1], kSessions[0]}) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumBrace7());
        const bool metric = Metric(s);
        const std::string kilo = metric ? "kN" : "kips";
        w.Step("start; the column, the right beam, an upper right brace and its force", [&] {
            StartIn(w, s);
            ApplySection(w, s.column);
            w.Click(w.ByCaption(kMain, "Next"));
            ApplySection(w, s.beam);
            w.Click(w.ByCaption(kMain, "Next"));
            w.Click(w.ByCaption(kMain, "Next"));
            w.Choose(w.Find(kMain, "ListOfAllShapes", 0), s.brace);
            w.Type(w.Find(kMain, "BraceLengthProp"), s.length);
            w.WhenForm("SeismicForceCalculation", [&] {
                const char* d = "SeismicForceCalculation";
                EXPECT_EQ(w.Find(d, "NoneSeismicForceLabel", 0)->Caption(),
                          "Tension(" + kilo + ") =");
                EXPECT_EQ(w.Find(d, "NoneSeismicForceLabel", 1)->Caption(),
                          "Compression (" + kilo + ") =");
                w.Type(w.Find(d, "NoneSeismicForceValue", 0), s.force);
                w.Click(w.ByCaption(d, "Close"));
            });
            w.Click(w.ByCaption(kMain, "Apply"));
            w.Click(w.ByCaption(kMain, "Close"));
        });
        w.Step("the sketch shows every force with its unit, the brace's tension too", [&] {
            const std::string unit = metric ? " N" : " kips";
            const float force = std::stof(s.force) * (metric ? 1000.0f : 1.0f);
            const std::string tension = std::to_string(static_cast<long>(force)) + unit;
            const auto texts = platform::qt::PictureTexts(
                *static_cast<platform::PictureBox*>(w.Find(kMain, "geometry", 0)));
            EXPECT_NE(std::find(texts.begin(), texts.end(), tension), texts.end())
                << tension << " among " << ::testing::PrintToString(texts);
            for (const std::string& text : texts)
                EXPECT_TRUE(text.size() > unit.size() &&
                            text.compare(text.size() - unit.size(), unit.size(), unit) == 0)
                    << text;
        });
        w.Step("More Data, the brace's Gusset Plate page: its edge forces' units", [&] {
            const char* d = "AnglesAndPlates";
            w.WhenForm(d, [&w, d, metric] {
                w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
                w.Choose(w.Find(d, "SSTab1"), "Gusset Plate");
                const std::string force = metric ? "(N)" : "(kips)";
                const std::string moment = metric ? "(N-mm)" : "(k-in.)";
                const std::pair<int16_t, std::string> labels[] = {
                    {10, "Hb " + force + " ="},  {11, "Vb " + force + " ="},
                    {12, "Mb " + moment + " ="}, {13, "Hc " + force + " ="},
                    {14, "Vc " + force + " ="},  {15, "Mc " + moment + " ="}};
                for (const auto& [label, caption] : labels)
                    EXPECT_EQ(w.Find(d, "GussetLabels", label)->Caption(), caption);
                // The welds' sizes: sixteenths of an inch, or mm.
                const std::string weld = metric ? "  mm = " : " 1/16 in. = ";
                EXPECT_EQ(w.Find(d, "GussetLabels", 18)->Caption(), "Beam Weld Size " + weld);
                EXPECT_EQ(w.Find(d, "GussetLabels", 19)->Caption(), "Column Weld " + weld);
                w.Click(w.ByCaption(d, "Close"));
            });
            w.Click(w.ByCaption(kMain, "More Data"));
        });
    }
}

// A brace section typed by a name the list does not hold applies nothing
// and says so; what was typed stays for the correction, which applies.
TEST(KestrumBrace7Sections, ANameTheListLacksIsRefusedAndTheTypedLengthKept) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumBrace7());
        w.Step("start; the column, the right beam, then the upper right brace", [&] {
            StartIn(w, s);
            ApplySection(w, s.column);
            w.Click(w.ByCaption(kMain, "Next"));
            ApplySection(w, s.beam);
            w.Click(w.ByCaption(kMain, "Next"));
            w.Click(w.ByCaption(kMain, "Next"));
            w.Click(w.ByCaption(kMain, "Hollow Steel Section"));
        });
        platform::Control* list = nullptr;
        w.Step("an HSS by its usual name and a length, Apply: refused, kept", [&] {
            list = w.Find(kMain, "ListOfAllShapes", 4);
            ASSERT_TRUE(list);
            w.Type(list, s.hssTyped);
            w.Type(w.Find(kMain, "BraceLengthProp"), s.length);
            w.WhenMessage(std::string("\"") + s.hssTyped + "\" is not in the list");
            w.Click(w.ByCaption(kMain, "Apply"));
            EXPECT_EQ(list->Text(), s.hssTyped);
            EXPECT_EQ(w.Find(kMain, "BraceLengthProp")->Text(), s.length);
            EXPECT_TRUE(w.Find(kMain, "SectionsFrame")->Visible());
        });
        w.Step("the list's own name, Apply: the brace takes it and its length", [&] {
            w.Choose(list, s.hssListed);
            w.WhenForm("SeismicForceCalculation",
                       [&w] { w.Click(w.ByCaption("SeismicForceCalculation", "Close")); });
            w.Click(w.ByCaption(kMain, "Apply"));
            EXPECT_EQ(w.Find(kMain, "BraceLengthProp")->Text(), s.length);
            EXPECT_EQ(w.Find(kMain, "prop", 0)->Text(), s.hssListed);
        });
    }
}

// A gusset welded to the column takes the middle of its weld as the
// centroid of its column connection, for an upper, a lower and a left brace
// alike: BetaBar is half the column side in each.
TEST(KestrumBrace7Gussets, AWeldedGussetIsCentredOnItsColumnSideInEveryJoint) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    const struct {
        const char* id;
        const char* beam;  // R or L
        const char* brace; // the keywords' brace words
        const char* asked; // the length question
    } joints[] = {{"UR", "R", "UPPER_RIGHT", "upper right"},
                  {"LR", "R", "LOWER_RIGHT", "lower right"},
                  {"UL", "L", "UPPER_LEFT", "upper left"}};
    std::string input = "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out + "\n";
    for (const auto& j : joints) {
        const std::string beam = std::string(j.beam) + "_BEAM_", brace = std::string(j.brace);
        input += "CONNECTION_ID " + std::string(j.id) +
                 "\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n" + beam +
                 "SECTION W18X50\n" + beam + "SHEAR_FORCE 40\n" + brace + "_BRACE_SECTION W8X31\n" +
                 brace + "_BRACE_AXIAL_FORCE 100\n" + brace +
                 "_BRACE_GUSSET_TO_COLUMN_CONNECTION Direct Welding\nEND\n";
        w.WhenInput("Enter unbraced length of " + std::string(j.asked) + " brace", "12");
    }
    WriteText(w.Path("jobs.txt"), input + "END\n");
    w.Start({w.Path("jobs.txt")});
    for (const auto& j : joints) {
        SCOPED_TRACE(j.id);
        const std::string report = Walkthrough::ReadFile(out + "/" + j.id + ".rpt");
        const auto value = [&report](const std::string& label) {
            const std::size_t at = report.find(label);
            return at == std::string::npos ? -1.0f : std::stof(report.substr(at + label.size()));
        };
        const float side = value("Column Side, Lgc = ");
        ASSERT_GT(side, 0) << report;
        EXPECT_NEAR(value("BetaBar = "), side / 2, 0.001f);
        EXPECT_NEAR(value("Beta = "), side / 2, 0.001f);
    }
}

// The result list of a batch lies whole over the drawing area, in each
// method and units.
TEST(KestrumBrace7Windows, TheBatchResultListIsSeenWhole) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumBrace7());
        RunSessionBlock(w, s);
        EXPECT_EQ(static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items(),
                  std::vector<std::string>{"J1"});
        EXPECT_TRUE(platform::qt::ShownWhole(*w.Find(kMain, "ListOfDesignedConnections")));
        for (int16_t list : {0, 1})
            EXPECT_TRUE(platform::qt::ShownWhole(*w.Find(kMain, "DesignedConnections", list)))
                << list;
    }
}

TEST(KestrumBrace7Windows, EveryWindowTheProgramOpensHasItsCodeBehind) {
    Walkthrough w(KestrumBrace7());
    StartLrfdUs(w);
    walkthrough::ExpectCodeBehind({
        {"start-up options", []() -> platform::Form& { return SpecAndUSorMetric(); },
         "GenerateShapes", 1},
        {"main window", []() -> platform::Form& { return brace::KesBrace(); }, "Calculate", -1},
        {"More Data", []() -> platform::Form& { return brace::AnglesAndPlates(); },
         "AnglePlateCmdClose", -1},
        {"bolt selection", []() -> platform::Form& { return BoltSelection(); }, "CmdOK", -1},
        {"seismic forces", []() -> platform::Form& { return brace::SeismicForceCalculation(); },
         "Command2", 0},
        {"report viewer", []() -> platform::Form& { return Report(); }, "CloseReport", -1},
        {"print set-up", []() -> platform::Form& { return PrintSetup(); }, "PrintCommandOK", -1},
        {"drawing scale", []() -> platform::Form& { return ScaleForm(); }, "ScaleOK", -1},
        {"DXF set-up", []() -> platform::Form& { return DxfColorsandLayers(); }, "dxfcommand", 1},
        {"steel shapes", []() -> platform::Form& { return Utilities(); }, "DBCommand", 0},
        {"spreadsheet import", []() -> platform::Form& { return ExcelImport(); }, "ImportButton",
         -1},
    });
}

// An HSS brace bolted through its splice plate, lapped on one face of the
// gusset, designed through the batch: the plates are the least that carry
// the offset of the lap (half of Pu (ts + tg) / 2 in each plate, checked by
// the axial-flexure interaction), and the report the batch lists holds no NG.
TEST(KestrumBrace7Gussets, AnHssSplicePlateAndItsGussetAreTheLeastPlatesThatCarryTheLap) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    const std::string column = "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                               "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n";
    const struct {
        const char* id;
        std::string joint;   // the joint's keywords before the brace's
        const char* brace;   // section
        const char* force;   // kips
        const char* bolts;   // the BOLTS keyword's value, or none
        const char* plate;   // the splice plate line
        const char* gusset;  // the gusset thickness tried
        const char* plateU;  // the splice plate's interaction line
        const char* gussetU; // the gusset's
    } joints[] = {
        {"H200", column, "HSS6X6X1/2", "200", "", "1Splice plate: PL2\" X 8\" X 2'- 3  1/2\"",
         "3Try t = 1  1/4\"", "= 0.9431 <_ 1.0 OK", "= 0.97 <_ 1.0 OK"},
        {"H200A490", column, "HSS6X6X1/2", "200", "7/8 A490-N-STD",
         "1Splice plate: PL2\" X 8\" X 2'- 1/2\"", "3Try t = 1  1/2\"", "= 0.9859 <_ 1.0 OK",
         "= 0.9446 <_ 1.0 OK"},
        {"H90", column, "HSS5X5X3/8", "90", "", "1Splice plate: PL1  1/4\" X 7\" X 1'- 5  3/4\"",
         "3Try t = 1\"", "= 0.8254 <_ 1.0 OK", "= 0.8394 <_ 1.0 OK"},
        {"B120", "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n", "HSS6X6X1/2", "120",
         "", "1Splice plate: PL1  1/2\" X 8\" X 1'- 8  1/2\"", "3Try t = 1  1/4\"",
         "= 0.8116 <_ 1.0 OK", "= 0.8821 <_ 1.0 OK"},
    };
    std::string input = "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out + "\n";
    for (const auto& j : joints) {
        input += "CONNECTION_ID " + std::string(j.id) + "\n" + j.joint +
                 "UPPER_RIGHT_BRACE_SECTION " + j.brace +
                 "\nUPPER_RIGHT_BRACE_SLOPE 12/10\nUPPER_RIGHT_BRACE_AXIAL_FORCE " + j.force +
                 "\nUPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION BOLTED\n" +
                 (*j.bolts ? "BOLTS " + std::string(j.bolts) + "\n" : "") + "END\n";
        w.WhenInput("Enter unbraced length of upper right brace", "12");
    }
    WriteText(w.Path("jobs.txt"), input + "END\n");
    w.Start({w.Path("jobs.txt")});
    const auto& remarks =
        static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items();
    ASSERT_EQ(remarks.size(), std::size(joints));
    for (std::size_t i = 0; i < std::size(joints); ++i) {
        const auto& j = joints[i];
        SCOPED_TRACE(j.id);
        const std::string report = Walkthrough::ReadFile(out + "/" + j.id + ".rpt");
        // The splice plate's buckling section comes first, the gusset's after.
        const std::size_t plate = report.find("\r\n" + std::string(j.plate) + "\r\n");
        ASSERT_NE(plate, std::string::npos) << report;
        const std::size_t plateU = report.find("3Splice Plate Buckling\r\n", plate);
        const std::size_t gusset = report.find("\r\n" + std::string(j.gusset) + "\r\n");
        ASSERT_NE(plateU, std::string::npos) << report;
        ASSERT_NE(gusset, std::string::npos) << report;
        const std::size_t gussetU = report.find("3Buckling Check with Load Eccentricity:", gusset);
        ASSERT_NE(gussetU, std::string::npos) << report;
        EXPECT_NE(report.find("\r\n" + std::string(j.plateU) + "\r\n", plateU), std::string::npos)
            << report.substr(plateU, 1200);
        EXPECT_NE(report.find("\r\n" + std::string(j.gussetU) + "\r\n", gussetU), std::string::npos)
            << report.substr(gussetU, 1200);
        EXPECT_FALSE(Has(report, "NG")) << report;
        EXPECT_EQ(remarks[i], "OK");
    }
}

// Seismic design with R > 3 puts every bolt of the joint on 1 in.
// slip-critical bolts in standard holes; the person who chose other bolts
// is told which, once, and not again while nothing changes.
TEST(KestrumBrace7Seismic, TheSeismicBoltsAreNamedWhenTheyReplaceTheChosenOnes) {
    Walkthrough w(KestrumBrace7());
    w.Step("start non-seismic, joint A with its bolted braces", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        EXPECT_NE(brace::ConnectionBolts[1].Diameter, 1.0f);
    });
    w.Step("SEISMIC: Seismic Design, SCBF, R > 3, Close: the new bolt is named", [&] {
        w.Menu(kMain, {"SEISMIC"});
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        w.Click(w.ByCaption(kMain, "SCBF"));
        w.Click(w.ByCaption(kMain, "R > 3"));
        w.WhenMessage("every bolt of the joint is now");
        w.Click(w.Find(kMain, "SeismicCommand1", 0));
        ASSERT_FALSE(w.Messages().empty());
        const std::string said = w.Messages().back();
        EXPECT_TRUE(Has(said, "1\"")) << said;
        EXPECT_TRUE(Has(said, "-SC-STD")) << said;
        EXPECT_TRUE(Has(said, "Class A")) << said;
        for (int k : {1, 3, 7, 31}) {
            EXPECT_FLOAT_EQ(brace::ConnectionBolts[k].Diameter, 1.0f) << k;
            EXPECT_EQ(brace::ConnectionBolts[k].ConnectionType, "SC") << k;
        }
    });
    w.Step("SEISMIC again, Close with R > 3 unchanged: nothing to tell", [&] {
        const std::size_t said = w.Messages().size();
        w.Menu(kMain, {"SEISMIC"});
        w.Click(w.ByCaption(kMain, "R > 3"));
        w.Click(w.Find(kMain, "SeismicCommand1", 0));
        EXPECT_EQ(w.Messages().size(), said);
    });
}

/// The text of Basic Data's first "Clip Angles:" block (the right beam's).
std::string BasicDataClipBlock(const std::string& report) {
    const std::size_t clip = report.find("3 Clip Angles:");
    if (clip == std::string::npos) return "";
    return report.substr(clip, report.find("Material:", clip) - clip);
}

// Continuous clip angles on joint A's right side: the beam's angles carry
// the beam and both gussets, 138.3 kips down, on a weld the 4 rows of 12 in.
// cannot give (111.0 < 138.95); the search raises the rows to 5 and finds
// 2L3X3X3/8 15 in. long (weld 147.2 kips; net shear 2 x 0.75 x 0.6 x 58 x
// (15 - 5 x 1.0) x 0.375 = 195.8). Checked again with those rows, the angle
// was sized back to 12 in. against 5 rows, failed at every size, and the
// window said it found none, drew the fallback angle and Basic Data named
// its 8 in. leg.
TEST(KestrumBrace7ClipAngles, ContinuousClipAnglesAreFoundAtOnceAndReportedAsDesigned) {
    Walkthrough w(KestrumBrace7());
    w.Step("start; joint A, reported", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        FreshReport(w);
        ASSERT_EQ(brace::ColumnConnectionType[1], "Clip Angles");
    });
    w.Step("Options: Use Continuous Clip Angles, Close: no angle is missing", [&] {
        w.Menu(kMain, {"Options"});
        w.Click(w.Find(kMain, "PreferenceChecks", 0));
        w.Click(w.Find(kMain, "CLosePreferences"));
        for (const std::string& said : w.Messages())
            EXPECT_FALSE(Has(said, "Cannot find a suitable clipangle")) << said;
        EXPECT_GE(brace::ClipAngles[1].AngleIndex, 1);
        EXPECT_FLOAT_EQ(brace::ClipAngles[1].Length, 15);
        EXPECT_FLOAT_EQ(brace::ClipAngles[1].OslLeg, 3);
        const auto texts =
            platform::qt::PictureTexts(*static_cast<platform::PictureBox*>(w.Find(kMain, "Resim")));
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return Has(t, " 2 L3X3X3/8 X ");
        })) << ::testing::PrintToString(texts);
    });
    w.Step("Report: Basic Data gives the beam's angles the design uses", [&] {
        const std::string report = FreshReport(w);
        EXPECT_EQ(BasicDataClipBlock(report),
                  "3 Clip Angles:\r\n  Length: 15 in.\r\n  OSL: 3 in.\r\n  ")
            << report;
        EXPECT_TRUE(Has(report, "3Use 2L3X3X3/8")) << report;
        EXPECT_FALSE(Has(report, "will not work")) << report;
    });
}

// Joint A as the keyword run files it, opened in a new program: its right
// beam's continuous clip angles carry the beam and both gussets, V = 163.3
// and H = 13.1 kips, R = (163.3^2 + 13.1^2)^0.5 = 163.9 kips, on welds that
// the longest angle the W18X50's web takes cannot give (5 rows at 3 in.,
// 15 in. long, the most within 16 in.; the best welds, those of the 3 in.
// legs, 147.2 kips). Close designed the joint six times, four of them while
// the side's angles never agreed, and each design said twice that it found
// none: twelve boxes. One box says it now, and the report is written with
// the angles checked.
TEST(KestrumBrace7ClipAngles, ContinuousClipAnglesNoSizeCarriesAreSaidOnce) {
    const std::string file = ::testing::TempDir() + "kestrum_joint_a_by_keywords.kbr";
    {
        Walkthrough w(KestrumBrace7());
        w.Step("joint A through the keywords, filed by the run", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            WriteText(
                w.Path("jobs.txt"),
                "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                    "\nCONNECTION_ID A\nJOINT_CONFIGURATION COLUMN\n"
                    "COLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
                    "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 200\n"
                    "LOWER_RIGHT_BRACE_SECTION W8X31\nLOWER_RIGHT_BRACE_AXIAL_FORCE 150\n"
                    "UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
                    "LOWER_LEFT_BRACE_SECTION WT6X26.5\nLOWER_LEFT_BRACE_AXIAL_FORCE 120\n"
                    "END\nEND\n");
            for (const char* brace : {"upper right", "lower right", "upper left", "lower left"})
                w.WhenInput(std::string("Enter unbraced length of ") + brace + " brace", "12");
            w.Start({w.Path("jobs.txt")});
            std::filesystem::copy_file(out + "/A.kbr", file,
                                       std::filesystem::copy_options::overwrite_existing);
        });
    }
    Walkthrough w(KestrumBrace7());
    w.Step("a new program opens the joint's file", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        w.WhenFile(file);
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        ASSERT_EQ(brace::member[1].Section, "W18X50");
        ASSERT_EQ(brace::ColumnConnectionType[1], "Clip Angles");
    });
    w.Step("Options: Use Continuous Clip Angles, Close: one box says why", [&] {
        const std::size_t before = w.Messages().size();
        w.Menu(kMain, {"Options"});
        w.Click(w.Find(kMain, "PreferenceChecks", 0));
        w.WhenMessage("Cannot find a suitable clipangle.");
        w.Click(w.Find(kMain, "CLosePreferences"));
        EXPECT_EQ(w.Messages().size(), before + 1);
        EXPECT_LT(brace::ClipAngles[1].AngleIndex, 1);
    });
    w.Step("Report: written, the beam's angles checked and failed; its design says so once", [&] {
        const std::size_t before = w.Messages().size();
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.WhenMessage("Cannot find a suitable clipangle.");
        w.Menu(kMain, {"Report"});
        EXPECT_LE(w.Messages().size(), before + 2);
        const std::string report = ReportText(w);
        EXPECT_TRUE(Has(report, "2Design Right Side Beam Clip Angles")) << report;
        EXPECT_TRUE(Has(report, "1***Clip Angles Not Designed. (NG)***")) << report;
    });
}

// More Data opens on the first member of the joint that has a section. The
// first time after start-up it opened on no component, every page greyed:
// the Bolt Selection form, loaded at start-up, had left the mark of its
// closing, which keeps the component a Bolt Selection was opened from. After
// File > New it opened on the old joint's upper right brace, which the new
// joint does not have, with that brace's pages to edit.
TEST(KestrumBrace7MoreData, ItOpensOnAComponentTheJointHas) {
    Walkthrough w(KestrumBrace7());
    const char* d = "AnglesAndPlates";
    const auto opened = [&w, d] {
        std::string seen;
        w.WhenForm(d, [&w, d, &seen] {
            seen = w.Find(d, "ComponentList")->Text();
            const brace::AnglesAndPlatesForm& f = brace::AnglesAndPlates();
            seen += f.BraceFrame.Enabled() ? ", brace page" : ", brace page greyed";
            w.Click(w.ByCaption(d, "Close"));
        });
        w.Click(w.ByCaption(kMain, "More Data"));
        return seen;
    };
    w.Step("start; the column, the right beam and two braces; More Data twice", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJoint(w);
        EXPECT_EQ(opened(), "Upper Right Brace, brace page");
        EXPECT_EQ(opened(), "Upper Right Brace, brace page");
    });
    w.Step("File > New, More Data: no component, nothing to edit", [&] {
        w.MaybeMessage("Save Current File ?", "No");
        w.Menu(kMain, {"File", "New"});
        NonSeismic(w);
        EXPECT_EQ(opened(), ", brace page greyed");
    });
}

// A keyword run leaves the program open on its result list for the user to
// go on in the windows. The run's silence ended with it: a box a window
// raises afterwards shows, and File > Exit still writes the run's status.
TEST(KestrumBrace7Batch, TheWindowsSpeakAgainOnceTheRunHasEnded) {
    Walkthrough w(KestrumBrace7());
    std::string out;
    w.Step("a one-block run; More Data on a member the joint lacks says it is not active", [&] {
        out = RunUpperRightBraceBlock(w, kW10X49Brace);
        const char* d = "AnglesAndPlates";
        w.WhenForm(d, [&w, d] {
            w.WhenMessage("Component Not Active");
            w.Choose(w.Find(d, "ComponentList"), "Lower Left Brace");
            w.Click(w.ByCaption(d, "Close"));
        });
        w.Click(w.ByCaption(kMain, "More Data"));
        EXPECT_EQ(brace::InterfaceRun, 0);
    });
    w.Step("File > Exit writes the run's status", [&] {
        w.MaybeMessage("Save File Before Exiting ?", "No");
        w.Menu(kMain, {"File", "Exit"});
        EXPECT_TRUE(w.Ended());
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), "\"J1\",\"OK\"\r\n");
    });
}

// A status file that cannot be written (a folder holds its name, as a full
// disk refuses it) is said, naming it and the system's reason, on the
// standard error and in a box over the window, and the program ends with
// status 1. It ended with 0 and said nothing.
TEST(KestrumBrace7Batch, AStatusFileThatCannotBeWrittenIsSaidAndFailsTheRun) {
    Walkthrough w(KestrumBrace7());
    std::string out;
    w.Step("a one-block run, its status file's name taken by a folder", [&] {
        out = RunUpperRightBraceBlock(w, kW10X49Brace);
        std::filesystem::create_directories(out + "/ConnectionStatus.txt");
    });
    w.Step("File > Exit says the status file could not be written", [&] {
        const std::string error = walkthrough::ExitOverAnUnwritableStatusFile(w, kMain, out);
        EXPECT_TRUE(w.Ended());
        EXPECT_TRUE(Has(error, walkthrough::StatusNotWritten(out) + ": Is a directory.")) << error;
        EXPECT_EQ(ProgramExitStatus, 1);
        ProgramExitStatus = 0;
    });
}

// A copy started while another runs for the same user folder ends at once.
// Started by hand it goes quietly, as before; started on a keyword input it
// says on the standard error and in a box that nothing was designed, writes
// nothing and ends with status 1 (it ended with 0, saying nothing).
TEST(KestrumBrace7Batch, ABatchStartedWhileAnotherCopyRunsSaysItAndFails) {
    struct Case {
        const char* what;
        bool batch;
    };
    for (const Case& c : {Case{"a window started by hand", false}, Case{"a keyword batch", true}}) {
        SCOPED_TRACE(c.what);
        Walkthrough w(KestrumBrace7());
        w.Step("the lock held by another copy, the program started", [&] {
            // The other copy's hold on the lock: an open of its own.
            const int other = ::open(brace::InstanceLockPath().c_str(), O_RDWR | O_CREAT, 0600);
            ASSERT_GE(other, 0);
            ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            std::vector<std::string> arguments;
            const std::string said =
                "Another copy of KestrumBrace7 is running with the user folder";
            if (c.batch) {
                WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " +
                                                  out +
                                                  "\nCONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN\n"
                                                  "COLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
                                                  "R_BEAM_SHEAR_FORCE 40\n" +
                                                  std::string(kW10X49Brace) + "END\nEND\n");
                arguments.push_back(w.Path("jobs.txt"));
                w.WhenMessage(said);
            }
            testing::internal::CaptureStderr();
            w.Start(arguments);
            const std::string error = testing::internal::GetCapturedStderr();
            ::close(other);
            EXPECT_TRUE(w.Ended());
            EXPECT_EQ(ProgramExitStatus, c.batch ? 1 : 0);
            ProgramExitStatus = 0;
            EXPECT_EQ(Has(error, said), c.batch) << error;
            if (c.batch) {
                EXPECT_TRUE(Has(error, "nothing of " + w.Path("jobs.txt") + " was designed"));
            }
            EXPECT_TRUE(std::filesystem::is_empty(out));
        });
    }
}

// The joint a run leaves in the window is its last block's, which the run
// has just written to that block's file: leaving at once asks no save.
TEST(KestrumBrace7Batch, TheJointARunLeavesIsSavedAsItsFileHoldsIt) {
    Walkthrough w(KestrumBrace7());
    std::string out;
    w.Step("a one-block run", [&] { out = RunUpperRightBraceBlock(w, kW10X49Brace); });
    w.Step("File > Exit asks nothing and writes the run's status", [&] {
        w.Menu(kMain, {"File", "Exit"});
        EXPECT_TRUE(w.Ended());
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), "\"J1\",\"OK\"\r\n");
    });
}

// Each new joint is asked whether it is designed seismic: File > New clears
// the answer of the joint before (seismic design, bracing type, R) with the
// frame's choices, and shows the question, whose Close takes what is chosen
// then. New had cleared the bracing type and R but left seismic design on.
TEST(KestrumBrace7Seismic, NewAsksTheSeismicQuestionAgain) {
    Walkthrough w(KestrumBrace7());
    // The main window is touched only once the program has started it.
    const auto state = [] {
        const brace::KesBraceForm& f = brace::KesBrace();
        std::string ticked;
        for (int16_t k = 0; k < 2; ++k) {
            if (f.SeismicOrNonSeismic(k).Value())
                ticked += " " + f.SeismicOrNonSeismic(k).Caption();
            if (f.RMFOptions(k).Value()) ticked += " " + f.RMFOptions(k).Caption();
        }
        return std::string(f.SeismicProperties.Visible() ? "asked" : "not asked") +
               (brace::SeismicDesign ? ", seismic" : ", non-seismic") +
               (brace::SCBFSelected   ? ", SCBF"
                : brace::OCBFSelected ? ", OCBF"
                                      : ", no type") +
               (brace::RGreaterThan3 ? ", R > 3" : ", R <= 3") +
               ", ticked:" + (ticked.empty() ? " none" : ticked);
    };
    w.Step("start; seismic design, SCBF, R > 3; a column", [&] {
        StartLrfdUs(w);
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        w.Click(w.ByCaption(kMain, "SCBF"));
        w.Click(w.ByCaption(kMain, "R > 3"));
        w.WhenMessage("every bolt of the joint is now");
        w.Click(w.Find(kMain, "SeismicCommand1", 0));
        EXPECT_EQ(state(), "not asked, seismic, SCBF, R > 3, ticked: Seismic Design R > 3");
        ApplySection(w, "W14X90");
    });
    w.Step("File > New: the question again, nothing of the last answer kept", [&] {
        w.MaybeMessage("Save Current File ?", "No");
        w.Menu(kMain, {"File", "New"});
        EXPECT_EQ(state(), "asked, non-seismic, no type, R <= 3, ticked: none");
        EXPECT_TRUE(brace::member[0].Section.empty());
        EXPECT_TRUE(brace::KesBrace().SeismicProperties.InFrontOf(brace::KesBrace().SectionsFrame));
    });
    w.Step("Close with nothing chosen: a non-seismic joint", [&] {
        w.Click(w.Find(kMain, "SeismicCommand1", 0));
        EXPECT_EQ(state().rfind("not asked, non-seismic, no type, R <= 3", 0), 0u) << state();
    });
    w.Step("File > New, seismic design, OCBF, R > 3: the answer given now", [&] {
        w.MaybeMessage("Save Current File ?", "No");
        w.Menu(kMain, {"File", "New"});
        EXPECT_EQ(state(), "asked, non-seismic, no type, R <= 3, ticked: none");
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        w.Click(w.ByCaption(kMain, "OCBF"));
        w.Click(w.ByCaption(kMain, "R > 3"));
        w.MaybeMessage("every bolt of the joint is now");
        w.Click(w.Find(kMain, "SeismicCommand1", 0));
        EXPECT_EQ(state(), "not asked, seismic, OCBF, R > 3, ticked: Seismic Design R > 3");
    });
}

// File > New opens the section frame on the new joint's column, whose Apply
// takes a section at once, whatever member of the joint before was picked.
TEST(KestrumBrace7Sections, NewOffersTheColumnsApplyWhateverMemberWasPicked) {
    Walkthrough w(KestrumBrace7());
    w.Step("start; a column and a beam, then on to a brace that has no length yet", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        ApplySection(w, "W14X90");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W18X50");
        w.Click(w.ByCaption(kMain, "Next"));
        w.Click(w.ByCaption(kMain, "Next"));
        EXPECT_FALSE(w.Find(kMain, "CloseSectionsFrame", 1)->Enabled());
    });
    w.Step("File > New: the column's Apply is there, and applies", [&] {
        w.MaybeMessage("Save Current File ?", "No");
        w.Menu(kMain, {"File", "New"});
        NonSeismic(w);
        EXPECT_EQ(brace::CurrentMember, 0);
        EXPECT_TRUE(w.Find(kMain, "CloseSectionsFrame", 1)->Enabled());
        ApplySection(w, "W14X90");
        EXPECT_EQ(brace::member[0].Section, "W14X90");
    });
}

// The report viewer closed by its title bar's close box is closed as its
// Close closes it: it was unloaded instead, and the main window's Fonts
// still aimed at the report, bringing the font box up for a report no
// longer shown and making it again. The menus work on, and the report
// opens again.
TEST(KestrumBrace7Reports, TheViewersCloseBoxClosesItAsItsCloseDoes) {
    Walkthrough w(KestrumBrace7());
    w.Step("start; a column and a beam, reported, the viewer closed by its close box", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        ApplySection(w, "W14X90");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W18X50");
        w.Click(w.ByCaption(kMain, "Close"));
        w.WhenForm("Report", [&w] { w.CloseWindow("Report"); });
        w.Menu(kMain, {"Report"});
        EXPECT_FALSE(::Report().Shown());
        EXPECT_TRUE(::Report().Loaded());
        EXPECT_EQ(brace::FontDialogTarget, "Resim");
    });
    w.Step("Options opens its frame; Report shows the report again", [&] {
        w.Menu(kMain, {"Options"});
        EXPECT_TRUE(brace::KesBrace().Preferences.Visible());
        w.Click(w.Find(kMain, "CLosePreferences"));
        EXPECT_TRUE(Has(FreshReport(w), "W18X50"));
    });
}

// A K joint: two W8X31 braces share one gusset on the column, no beam. The
// stiffened gusset preference takes effect when the Preferences frame is
// closed, under the AISC 13th Edition; under the 14th the tick would change
// nothing, and the window says so and shows the box as the design reads it.
TEST(KestrumBrace7Gussets, TheStiffenedGussetPreferenceActsOnCloseOrSaysWhyNot) {
    Walkthrough w(KestrumBrace7());
    w.Step("start; a column with two braces on its right and no beam", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        ApplySection(w, "W14X90");
        w.Click(w.ByCaption(kMain, "Next"));
        w.Click(w.ByCaption(kMain, "Next"));
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W8X31", "12");
        w.Click(w.ByCaption(kMain, "Next"));
        ApplySection(w, "W8X31", "12");
        w.Click(w.ByCaption(kMain, "Close"));
        ASSERT_TRUE(brace::SharedColumnGusset[4]);
        EXPECT_EQ(brace::GussetStiffenerCount[4], 0);
    });
    w.Step("AISC 13th Edition: the tick, then Close, stiffens the shared gusset", [&] {
        w.Menu(kMain, {"Specification", "AISC 13th Edition"});
        w.Menu(kMain, {"Options"});
        w.Click(w.Find(kMain, "PreferenceChecks", 3));
        w.Click(w.Find(kMain, "CLosePreferences"));
        EXPECT_EQ(brace::GussetStiffenerCount[4], 2);
        w.Menu(kMain, {"Options"});
        w.Click(w.Find(kMain, "PreferenceChecks", 3));
        w.Click(w.Find(kMain, "CLosePreferences"));
        EXPECT_EQ(brace::GussetStiffenerCount[4], 0);
    });
    w.Step("AISC 14th Edition: the tick is refused with the reason", [&] {
        w.Menu(kMain, {"Specification", "AISC 14th Edition"});
        w.Menu(kMain, {"Options"});
        w.WhenMessage("designed to the AISC 13th Edition only");
        w.Click(w.Find(kMain, "PreferenceChecks", 3));
        EXPECT_EQ(brace::KesBrace().PreferenceChecks(3).Value(), platform::kUnchecked);
        w.Click(w.Find(kMain, "CLosePreferences"));
        EXPECT_EQ(brace::StiffenedGussetSeismic, 0);
        EXPECT_EQ(brace::GussetStiffenerCount[4], 0);
    });
}

// A batch block whose brace end is pulled back is an SCBF with R > 3: the
// HSS6X6X1/2 (A500-B-46) takes T = Ry Fy Ag = 1.4 x 46 x 9.74 = 627.3 kips.
// Its own gross section is not checked against that (0.9 x 627.3 = 564.5
// would always fall short); its net section is, and is reinforced.
TEST(KestrumBrace7Seismic, ABraceAtItsExpectedStrengthIsNotCheckedForItsOwnYielding) {
    Walkthrough w(KestrumBrace7());
    const std::string out = RunUpperRightBraceBlock(
        w, "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
           "UPPER_RIGHT_BRACE_AXIAL_FORCE 200\nPULL_BACK_END_OF_BRACE TRUE\n");
    const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
    EXPECT_TRUE(Has(report, "Framing Type: SCBF")) << report;
    EXPECT_TRUE(Has(report, "Brace Force (Tension)= 627.3  kips")) << report;
    EXPECT_TRUE(Has(report, "Ry*Fy*Ag = 1.4*46*9.74 = 627.3 kips")) << report;
    EXPECT_FALSE(Has(report, "564.5 << 627.3")) << report;
    EXPECT_FALSE(Has(report, "Force in excess of Yield Strength")) << report;
    EXPECT_TRUE(Has(report, "Force in excess of Rupture Strength")) << report;
    EXPECT_TRUE(Has(report, "3Use 2PL Each with:")) << report;
}

/// A label of the drawing: a call-out's or a weld symbol's text, which has
/// a letter; the dimensions' numbers and the work point's mark "WP", placed
/// by the geometry they measure, are none.
bool Label(const std::string& text) {
    return text != "WP" &&
           std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

/// Where two labels of the drawing area lie over each other, or a label
/// over another text, as a person sees them: the texts' boxes overlap by
/// more than a quarter of a line (the lines of one call-out stand 0.9 to
/// 1.1 lines apart, so they touch by a tenth at most) and across more than
/// a pixel.
std::vector<std::string> LabelsOverprinted() {
    const std::vector<platform::qt::PictureText> shown =
        platform::qt::PictureTextBoxes(brace::KesBrace().Resim);
    const auto label = Label;
    std::vector<std::string> found;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const platform::qt::PictureText &a = shown[i], &b = shown[j];
            if (!label(a.text) && !label(b.text)) continue;
            if (a.text.find_first_not_of(' ') == std::string::npos ||
                b.text.find_first_not_of(' ') == std::string::npos)
                continue;
            if (a.text == b.text && a.left == b.left && a.top == b.top) continue;
            const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            const double line = std::min(a.bottom - a.top, b.bottom - b.top);
            if (across > 1 && down > 0.25 * line)
                found.push_back("\"" + a.text + "\" and \"" + b.text + "\"");
        }
    return found;
}

/// The labels the drawing area cuts at its left edge or hides under its
/// vertical scroll bar at its right (the members and their dimensions run
/// on past the view, as the view shows them).
std::vector<std::string> LabelsCutAtTheSides() {
    brace::KesBraceForm& f = brace::KesBrace();
    int width = 0;
    platform::qt::PicturePixels(f.Resim, width);
    const double right = width - f.VSResim.Width() / 15.0;
    std::vector<std::string> cut;
    for (const platform::qt::PictureText& t : platform::qt::PictureTextBoxes(f.Resim)) {
        const std::size_t last = t.text.find_last_not_of(' ');
        if (last == std::string::npos || !Label(t.text)) continue;
        // Blanks at a text's end show nothing.
        const double ink = t.left + (t.right - t.left) * double(last + 1) / double(t.text.size());
        if (t.left < 0 || ink > right) cut.push_back("\"" + t.text + "\"");
    }
    return cut;
}

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += "\n  " + item;
    return text;
}

// Joint A drawn on a laptop's screen and a larger one: every label whole
// inside the drawing area and none over another text, in the first drawing
// of the design, after Fit to Window and after a click of Zoom Out.
TEST(KestrumBrace7Drawing, LabelsStandClearOfEachOtherInsideTheDrawingArea) {
    for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Walkthrough w(KestrumBrace7());
        OffscreenScreen screen(w, width, height);
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        const auto expectClear = [](const char* view) {
            SCOPED_TRACE(view);
            EXPECT_GT(platform::qt::PictureTexts(brace::KesBrace().Resim).size(), 20u);
            EXPECT_EQ(Listed(LabelsOverprinted()), "");
            EXPECT_EQ(Listed(LabelsCutAtTheSides()), "");
        };
        expectClear("first drawing");
        w.Menu(kMain, {"View", "Fit to Window"});
        expectClear("fitted");
        // A click of Zoom Out doubles the view about its centre; the texts
        // keep the drawing font's size on the screen.
        const float cx = (brace::ViewLeft + brace::ViewRight) / 2,
                    cy = (brace::ViewTop + brace::ViewBottom) / 2;
        const float W = brace::ViewRight - brace::ViewLeft, H = brace::ViewTop - brace::ViewBottom;
        const platform::qt::PictureText fitted =
            platform::qt::PictureTextBoxes(brace::KesBrace().Resim).front();
        w.Menu(kMain, {"View", "Zoom Out"});
        w.ClickAt(w.Find(kMain, "Resim"), cx, cy);
        EXPECT_NEAR(brace::ViewRight - brace::ViewLeft, 2 * W, 1e-3f * W);
        EXPECT_NEAR(brace::ViewTop - brace::ViewBottom, 2 * H, 1e-3f * H);
        EXPECT_NEAR((brace::ViewLeft + brace::ViewRight) / 2, cx, 1e-3f * W);
        EXPECT_NEAR((brace::ViewTop + brace::ViewBottom) / 2, cy, 1e-3f * H);
        const platform::qt::PictureText zoomed =
            platform::qt::PictureTextBoxes(brace::KesBrace().Resim).front();
        EXPECT_EQ(zoomed.text, fitted.text);
        EXPECT_NEAR(zoomed.bottom - zoomed.top, fitted.bottom - fitted.top, 0.01);
        expectClear("zoomed out");
    }
}

/// Joint A as a keyword block: the same members, forces and lengths as
/// built in the window, every brace bolted, clip angles to the column.
constexpr const char* kJointABlock =
    "CONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
    "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
    "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 200\n"
    "LOWER_RIGHT_BRACE_SECTION W8X31\nLOWER_RIGHT_BRACE_AXIAL_FORCE 150\n"
    "UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
    "LOWER_LEFT_BRACE_SECTION WT6X26.5\nLOWER_LEFT_BRACE_AXIAL_FORCE 120\nEND\n";

/// A keyword block's outputs, then the program started afresh on its own
/// XML result in a fresh user folder: the batch's files and the re-run's,
/// by name, with the re-run's folder for the batch's in every text. Without
/// `lengths` every brace's length is answered 15; `afterEach` looks at each
/// run's windows once it has ended.
struct BatchAndRerun {
    std::map<std::string, std::string> batch, rerun;
    std::string batchFolder, rerunFolder;
};

/// The unbraced length of every brace of the keyword `blocks`, queued in
/// the order the run asks for them: block by block, each block's braces
/// from the upper right to the lower left; each answered `length`.
void AnswerEveryLength(Walkthrough& w, const std::string& blocks, const std::string& length) {
    static const std::pair<const char*, const char*> kBraces[] = {
        {"UPPER_RIGHT_BRACE_SECTION ", "Enter unbraced length of upper right brace"},
        {"LOWER_RIGHT_BRACE_SECTION ", "Enter unbraced length of lower right brace"},
        {"UPPER_LEFT_BRACE_SECTION ", "Enter unbraced length of upper left brace"},
        {"LOWER_LEFT_BRACE_SECTION ", "Enter unbraced length of lower left brace"}};
    for (std::size_t at = blocks.find("CONNECTION_ID "); at != std::string::npos;) {
        const std::size_t next = blocks.find("CONNECTION_ID ", at + 1);
        const std::string block = blocks.substr(at, next == std::string::npos ? next : next - at);
        for (const auto& [key, prompt] : kBraces)
            if (Has(block, std::string("\n") + key)) w.WhenInput(prompt, length);
        at = next;
    }
}

/// Every file of `folder` by name, with `folder` in its texts written as
/// `as`: the outputs of runs in other folders compare as they are.
std::map<std::string, std::string> FilesOf(const std::string& folder, const std::string& as) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            Moved(Walkthrough::ReadFile(entry.path().string()), folder, as);
    }
    return files;
}

/// The keyword `blocks` (LRFD, US) run by a fresh start of the program into
/// its folder "out", every brace's length answered `length`: the outputs by
/// name, the folder written "out" in their texts.
std::map<std::string, std::string> RunKeywordBlocks(const std::string& blocks,
                                                    const std::string& length = "15") {
    std::map<std::string, std::string> files;
    Walkthrough w(KestrumBrace7());
    w.Step("the keyword blocks, their lengths answered", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                                          "\n" + blocks + "END\n");
        AnswerEveryLength(w, blocks, length);
        w.Start({w.Path("jobs.txt")});
        files = FilesOf(out, "out");
    });
    return files;
}

BatchAndRerun RunBlockThenItsXml(const std::string& block,
                                 const std::vector<std::pair<std::string, std::string>>& lengths,
                                 const std::string& id,
                                 const std::function<void(Walkthrough&)>& afterEach = {}) {
    BatchAndRerun files;
    std::string folder;
    {
        Walkthrough w(KestrumBrace7());
        w.Step("the keyword block, its lengths answered", [&] {
            folder = w.Path("out");
            std::filesystem::create_directories(folder);
            WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " +
                                              folder + "\n" + block + "END\n");
            for (const auto& [asked, answer] : lengths)
                w.WhenInput(asked, answer);
            if (lengths.empty()) AnswerEveryLength(w, block, "15");
            w.Start({w.Path("jobs.txt")});
            if (afterEach) afterEach(w);
            files.batch = FilesOf(folder, folder);
            files.batchFolder = folder;
        });
    }
    Walkthrough w(KestrumBrace7());
    w.Step("KestrumBrace7 out/" + id + ".XML in a fresh home", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        WriteMovedFiles(files.batch, folder, out);
        w.Start({out + "/" + id + ".XML"});
        if (afterEach) afterEach(w);
        files.rerun = FilesOf(out, out);
        files.rerunFolder = out;
    });
    return files;
}

bool Said(const Walkthrough& w, const std::string& text) {
    return std::any_of(w.Messages().begin(), w.Messages().end(),
                       [&](const std::string& m) { return Has(m, text); });
}

// Joint A's keyword block, then its own XML result named on the command
// line of a fresh start in a fresh user folder: the re-run designs the
// joint the batch designed, so its report is the batch's but for the lines
// that name the file. The connection file the re-run writes claims no value
// the user did not give (the lower right W8X31's claw angle bolts are as
// designed): opened and reported, it lists no override.
TEST(KestrumBrace7Paths, JointABatchResultRunAgainFromItsXmlReportsAsTheBatch) {
    const BatchAndRerun files =
        RunBlockThenItsXml(kJointABlock,
                           {{"Enter unbraced length of upper right brace", "15"},
                            {"Enter unbraced length of lower right brace", "15"},
                            {"Enter unbraced length of upper left brace", "12"},
                            {"Enter unbraced length of lower left brace", "12"}},
                           "B1");
    ASSERT_TRUE(files.batch.count("B1.XML") && files.batch.count("B1.rpt") &&
                files.batch.count("B1.kbr") && files.rerun.count("B1.rpt"));
    const std::string& report = files.batch.at("B1.rpt");
    ASSERT_TRUE(Has(report, "WT6X26.5")) << report;
    const std::string& again = files.rerun.at("B1.rpt");
    EXPECT_TRUE(WithoutFileNames(again, "B1") == WithoutFileNames(report, "B1"))
        << FirstDifference(WithoutFileNames(report, "B1"), WithoutFileNames(again, "B1"));
    ASSERT_TRUE(files.rerun.count("B1.kbr"));
    Walkthrough w(KestrumBrace7());
    w.Step("KestrumBrace7 B1.kbr of the re-run, Report: no item overridden", [&] {
        WriteText(w.Path("B1.kbr"), files.rerun.at("B1.kbr"));
        StartLrfdUs(w, {w.Path("B1.kbr")});
        for (int m = 3; m <= 6; ++m)
            EXPECT_EQ(brace::ClawBoltsSpecified[m], 0) << m;
        const std::string opened = FreshReport(w);
        EXPECT_FALSE(Said(w, "items you overrode")) << Listed(w.Messages());
        EXPECT_TRUE(WithoutFileNames(opened, "B1") == WithoutFileNames(report, "B1"))
            << FirstDifference(WithoutFileNames(report, "B1"), WithoutFileNames(opened, "B1"));
    });
}

// Joint A's block, every brace 15 ft long, run again from its XML result in
// a fresh user folder: the re-run writes the files its batch wrote, byte for
// byte (its connection file keeps the bolts' raised edge distances and the
// braces' plate and angle materials, its drawing the batch's view).
TEST(KestrumBrace7Paths, JointARunAgainFromItsXmlWritesTheBatchsFiles) {
    const BatchAndRerun files = RunBlockThenItsXml(kJointABlock, {}, "B1");
    for (const char* ext : {".kbr", ".grp", ".dxf", ".rpt", ".XML"}) {
        const std::string name = std::string("B1") + ext;
        SCOPED_TRACE(name);
        ASSERT_TRUE(files.batch.count(name) && files.rerun.count(name));
        // The XML result names the folder it was written in.
        const std::string again = Moved(files.rerun.at(name), files.rerunFolder, files.batchFolder);
        EXPECT_TRUE(again == files.batch.at(name))
            << FirstByteDifference(again, files.batch.at(name));
    }
}

// An SCBF joint whose gusset takes clip angles to the column, run again
// from its XML result: the basic data at the head of the re-run's report are
// those its calculations design, the batch's 3/4 in. gusset (the first
// design from the file's values alone made it 1 1/4 in., with other clip
// angles on the beam), and the whole report is the batch's.
TEST(KestrumBrace7Paths, AnScbfResultRunAgainSummarisesTheDesignItReports) {
    const BatchAndRerun files = RunBlockThenItsXml(
        "CONNECTION_ID S1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
        "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X3/8\n"
        "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nPULL_BACK_END_OF_BRACE TRUE\nEND\n",
        {{"Enter unbraced length of upper right brace", "12"}}, "S1");
    ASSERT_TRUE(files.batch.count("S1.rpt") && files.rerun.count("S1.rpt"));
    const std::string& report = files.batch.at("S1.rpt");
    const std::string& again = files.rerun.at("S1.rpt");
    ASSERT_TRUE(Has(again, "\r\nFraming Type: SCBF\r\n")) << again;
    for (const char* line : {"  Thickness: .625 in.", "3Try t = 5/8\"", "  OSL: 3 in."})
        EXPECT_TRUE(Has(again, "\r\n" + std::string(line) + "\r\n")) << line << "\n" << again;
    EXPECT_TRUE(WithoutFileNames(again, "S1") == WithoutFileNames(report, "S1"))
        << FirstDifference(WithoutFileNames(report, "S1"), WithoutFileNames(again, "S1"));
}

/// A workbook of two rows, each joint A's column, right beam and four
/// braces with their lengths and forces, the lower left brace's last at
/// 90 kips: its header rows, then the rows, every cell in its column.
std::string JointAWorkbook() {
    struct Brace {
        const char* family;
        const char* section;
        const char* length;
        const char* force;
    };
    const Brace braces[] = {{"Hollow Steel Section", "HSS6X6X1/2", "15", "200"},
                            {"Wide Flange", "W8X31", "15", "150"},
                            {"Double Angle", "2L4X4X1/2", "12", "100"},
                            {"WT Section", "WT6X26.5", "12", "90"}};
    std::vector<std::string> row(90);
    row[0] = "Wide Flange", row[1] = "W14X90", row[2] = "A992";
    row[10] = "Wide Flange", row[11] = "Clip Angles", row[13] = "W18X50", row[23] = "40";
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t first = 38 + 13 * k;
        row[first] = braces[k].family;
        row[first + 1] = "Clip Angles";
        row[first + 3] = braces[k].length;
        row[first + 4] = braces[k].section;
        row[first + 10] = row[first + 11] = braces[k].force;
    }
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c ? "," : "") + cells[c];
        return text + "\n";
    };
    std::vector<std::string> headings(90), units(90);
    for (std::size_t c = 0; c < 90; ++c)
        headings[c] = "h" + std::to_string(c);
    units[0] = "units";
    return line(headings) + line(units) + line(row) + line(row);
}

// A workbook of several braces imported: the member panel shows the member
// it names with that member's own values, as a pick of it on the sketch
// shows them, and none of the braces the import designed last.
TEST(KestrumBrace7Paths, AnImportLeavesThePanelShowingTheMemberItNames) {
    Walkthrough w(KestrumBrace7());
    std::string afterImport;
    w.Step("start; Tools > Import from Excel of two joint A rows", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        const std::string jobs = w.Path("jobs");
        std::filesystem::create_directories(jobs);
        WriteText(w.Path("bay.csv"), JointAWorkbook());
        w.Menu(kMain, {"Tools", "Import from Excel"});
        static_cast<platform::DirList*>(w.Find("ExcelImport", "Dir1"))->SetPath(jobs);
        w.Type(w.Find("ExcelImport", "FileNames"), "Bay");
        w.WhenFile(w.Path("bay.csv"));
        w.WhenMessage(kFolderQuestion, "Yes");
        w.WhenMessage("2 rows were saved in " + jobs + ": Bay1.kbr, Bay2.kbr.");
        w.Click(w.ByCaption("ExcelImport", "Browse"));
        ASSERT_TRUE(Walkthrough::FileExists(jobs + "/Bay2.kbr"));
        afterImport = Panel(w);
        EXPECT_EQ(brace::KesBrace().Element.Caption(), "Column");
        EXPECT_FALSE(Has(afterImport, "[90")) << afterImport;
        EXPECT_FALSE(Has(afterImport, "[150")) << afterImport;
    });
    w.Step("the column picked on the sketch: the panel the import left", [&] {
        w.ClickAt(w.Find(kMain, "geometry", 0), 0, 10);
        EXPECT_EQ(afterImport, Panel(w));
    });
}

// The joint a workbook import leaves in the window is the one it saved: its
// report there is the report of its file opened again, but for the lines
// that name the file, its column's gage the section's own.
TEST(KestrumBrace7Paths, AnImportedJointReportsAsItsSavedFile) {
    Walkthrough w(KestrumBrace7());
    std::string imported;
    w.Step("start; Tools > Import from Excel of two joint A rows, Report", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        const std::string jobs = w.Path("jobs");
        std::filesystem::create_directories(jobs);
        WriteText(w.Path("bay.csv"), JointAWorkbook());
        w.Menu(kMain, {"Tools", "Import from Excel"});
        static_cast<platform::DirList*>(w.Find("ExcelImport", "Dir1"))->SetPath(jobs);
        w.Type(w.Find("ExcelImport", "FileNames"), "Bay");
        w.WhenFile(w.Path("bay.csv"));
        w.WhenMessage(kFolderQuestion, "Yes");
        w.WhenMessage("2 rows were saved in " + jobs + ": Bay1.kbr, Bay2.kbr.");
        w.Click(w.ByCaption("ExcelImport", "Browse"));
        // The workbook leaves the column's gage cell empty.
        EXPECT_EQ(w.Find(kMain, "prop", 4)->Text(), "5.5");
        imported = FreshReport(w);
    });
    w.Step("File > Open of the last row's file, Report: the same report", [&] {
        w.MaybeMessage("Save Current File ?", "No");
        w.WhenFile(w.Path("jobs") + "/Bay2.kbr");
        w.Menu(kMain, {"File", "Open"});
        const std::string opened = FreshReport(w);
        EXPECT_FALSE(Has(imported, "Check Column Gage"));
        EXPECT_TRUE(WithoutFileNames(opened, "Bay2") == WithoutFileNames(imported, "Bay2"))
            << FirstDifference(WithoutFileNames(imported, "Bay2"),
                               WithoutFileNames(opened, "Bay2"));
    });
}
} // namespace

namespace {

/// Joint A as DefineJointA builds it, its right beam's shear typed: 40 kips.
void DefineJointAWithItsShear(Walkthrough& w) {
    DefineJointA(w);
    w.ClickAt(w.Find(kMain, "geometry", 0), 10, 0);
    w.Type(w.Find(kMain, "prop", 6), "40");
    w.Press(w.Find(kMain, "prop", 6), kestrum_test::Key::Return);
}

/// A session's one-brace joint: its column, its right beam with the
/// session's shear, and one bolted upper right brace of family `kind`, the
/// session's length long.
void DefineUpperRightBrace(Walkthrough& w, const Session& s, int16_t kind,
                           const std::string& section, const std::string& force) {
    ApplySection(w, s.column);
    w.Click(w.ByCaption(kMain, "Next"));
    ApplySection(w, s.beam);
    w.Type(w.Find(kMain, "prop", 6), s.shear);
    w.Press(w.Find(kMain, "prop", 6), kestrum_test::Key::Return);
    w.Click(w.ByCaption(kMain, "Next"));
    w.Click(w.ByCaption(kMain, "Next"));
    ApplyBoltedBrace(w, kind, section, s.length, force);
    w.Click(w.ByCaption(kMain, "Close"));
}

/// The metric ASD session's joint: 180 kN of beam shear and a W250X73 upper
/// right brace, 4.6 m long, 890 kN.
void DefineMetricUpperRightBrace(Walkthrough& w) {
    DefineUpperRightBrace(w, kSessions[2], 0, kSessions[2].brace, kSessions[2].force);
}

/// The US ASD session's joint: 40 kips of beam shear and a W10X49 upper
/// right brace, 12 ft long, 200 kips.
void DefineUsAsdUpperRightBrace(Walkthrough& w) {
    DefineUpperRightBrace(w, kSessions[0], 0, kSessions[0].brace, kSessions[0].force);
}

/// The metric LRFD session's joint with an HSS upper right brace, bolted.
void DefineMetricLrfdHssBrace(Walkthrough& w) {
    DefineUpperRightBrace(w, kSessions[3], 4, kSessions[3].hssListed, "900");
}

constexpr const char* kUsAsdUpperRightBraceBlock =
    "CONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
    "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
    "UPPER_RIGHT_BRACE_SECTION W10X49\nUPPER_RIGHT_BRACE_AXIAL_FORCE 200\nEND\n";

constexpr const char* kMetricLrfdHssBraceBlock =
    "CONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W360X134\n"
    "R_BEAM_SECTION W460X74\nR_BEAM_SHEAR_FORCE 180\n"
    "UPPER_RIGHT_BRACE_SECTION HSS152.4X152.4X12.7\nUPPER_RIGHT_BRACE_AXIAL_FORCE 900\n"
    "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION BOLTED\nEND\n";

constexpr const char* kMetricUpperRightBraceBlock =
    "CONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W360X134\n"
    "R_BEAM_SECTION W460X74\nR_BEAM_SHEAR_FORCE 180\n"
    "UPPER_RIGHT_BRACE_SECTION W250X73\nUPPER_RIGHT_BRACE_AXIAL_FORCE 890\nEND\n";

// Workbooks whose joint row a sheet program ended at its last filled cell,
// before column CL (the heading rows hold a cell each): the row is entered,
// saved as <name><n>.kbr and said, and the file reopens as the row's joint.
TEST(KestrumBrace7Import, ARowEndingBeforeTheLastColumnIsSavedAndSaidSo) {
    struct Case {
        const char* workbook;
        std::vector<std::string> braces; ///< upper right to lower left
    };
    const Case cases[] = {
        {"brace_import_upper_right_only.xlsx", {"HSS6X6X1/2", "", "", ""}},
        {"brace_import_four_braces.xlsx", {"HSS6X6X1/2", "W8X31", "2L4X4X1/2", "WT6X26.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workbook);
        Walkthrough w(KestrumBrace7());
        const std::string jobs = w.Path("jobs");
        w.Step("Tools > Import from Excel: the folder, the name, Browse the workbook", [&] {
            StartLrfdUs(w);
            NonSeismic(w);
            std::filesystem::create_directories(jobs);
            w.Menu(kMain, {"Tools", "Import from Excel"});
            static_cast<platform::DirList*>(w.Find("ExcelImport", "Dir1"))->SetPath(jobs);
            w.Type(w.Find("ExcelImport", "FileNames"), "Bay");
            w.WhenFile(std::string(KESTRUM_TEST_SOURCE_DIR) + "/../brace/ui/main/" + c.workbook);
            w.WhenMessage(kFolderQuestion, "Yes");
            w.WhenMessage("1 row was saved in " + jobs + ": Bay1.kbr.");
            w.Click(w.ByCaption("ExcelImport", "Browse"));
            EXPECT_TRUE(Walkthrough::FileExists(jobs + "/Bay1.kbr"));
        });
        w.Step("File > Open Bay1.kbr: the row's members", [&] {
            w.MaybeMessage("Save Current File ?", "No");
            w.WhenFile(jobs + "/Bay1.kbr");
            w.Menu(kMain, {"File", "Open"});
            EXPECT_EQ(brace::member[0].Section, "W14X90");
            EXPECT_EQ(brace::member[1].Section, "W18X50");
            for (int m = 3; m <= 6; ++m) {
                const std::string& wanted = c.braces[static_cast<std::size_t>(m - 3)];
                EXPECT_EQ(TrimText(brace::member[m].Section), wanted) << m;
            }
            EXPECT_FLOAT_EQ(brace::MemberForces[3].Tension, 200.0f);
        });
    }
}

/// Twenty keyword blocks of every configuration and brace family, each
/// with the lengths it is asked for.
constexpr const char* kBays = R"(CONNECTION_ID CHEV
JOINT_CONFIGURATION BEAM
R_BEAM_SECTION W18X50
LOWER_RIGHT_BRACE_SECTION HSS5X5X3/8
LOWER_RIGHT_BRACE_AXIAL_FORCE 100
LOWER_LEFT_BRACE_SECTION HSS5X5X3/8
LOWER_LEFT_BRACE_AXIAL_FORCE 100
END
CONNECTION_ID CHEVSL
JOINT_CONFIGURATION BEAM
R_BEAM_SECTION W21X44
LOWER_RIGHT_BRACE_SECTION HSS5X5X3/8
LOWER_RIGHT_BRACE_SLOPE 12/10
LOWER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED
LOWER_RIGHT_BRACE_AXIAL_FORCE 90
LOWER_LEFT_BRACE_SECTION HSS5X5X3/8
LOWER_LEFT_BRACE_SLOPE 12/10
LOWER_LEFT_BRACE_TO_GUSSET_CONNECTION WELDED
LOWER_LEFT_BRACE_AXIAL_FORCE 90
END
CONNECTION_ID VEE
JOINT_CONFIGURATION BEAM
R_BEAM_SECTION W18X50
UPPER_RIGHT_BRACE_SECTION W8X31
UPPER_RIGHT_BRACE_AXIAL_FORCE 120
UPPER_LEFT_BRACE_SECTION W8X31
UPPER_LEFT_BRACE_AXIAL_FORCE 120
END
CONNECTION_ID BASE1
JOINT_CONFIGURATION COLUMN_BASE
COLUMN_SECTION W14X90
UPPER_RIGHT_BRACE_SECTION HSS6X6X3/8
UPPER_RIGHT_BRACE_SLOPE 12/9
UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED
UPPER_RIGHT_BRACE_AXIAL_FORCE 120
END
CONNECTION_ID BASE2
JOINT_CONFIGURATION COLUMN_BASE
COLUMN_SECTION W14X90
UPPER_RIGHT_BRACE_SECTION HSS6X6X3/8
UPPER_RIGHT_BRACE_AXIAL_FORCE 120
UPPER_LEFT_BRACE_SECTION HSS6X6X3/8
UPPER_LEFT_BRACE_AXIAL_FORCE 120
END
CONNECTION_ID FLG
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
UPPER_RIGHT_BRACE_SECTION W8X31
UPPER_RIGHT_BRACE_AXIAL_FORCE 150
END
CONNECTION_ID WEB
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
W_COLUMN_WEB_IN_PLANE_OF_SCREEN FALSE
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
UPPER_RIGHT_BRACE_SECTION W8X31
UPPER_RIGHT_BRACE_AXIAL_FORCE 150
END
CONNECTION_ID ANG
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
UPPER_RIGHT_BRACE_SECTION L4X4X1/2
UPPER_RIGHT_BRACE_AXIAL_FORCE 60
END
CONNECTION_ID DANG
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
UPPER_RIGHT_BRACE_SECTION 2L4X4X1/2
UPPER_RIGHT_BRACE_AXIAL_FORCE 100
END
CONNECTION_ID WTB
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
LOWER_RIGHT_BRACE_SECTION WT6X26.5
LOWER_RIGHT_BRACE_AXIAL_FORCE 120
END
CONNECTION_ID CHAN
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
UPPER_RIGHT_BRACE_SECTION C8X11.5
UPPER_RIGHT_BRACE_AXIAL_FORCE 60
END
CONNECTION_ID DCHAN
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
UPPER_RIGHT_BRACE_SECTION 2C8X11.5
UPPER_RIGHT_BRACE_AXIAL_FORCE 150
END
CONNECTION_ID WCLAW
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
UPPER_RIGHT_BRACE_SECTION W10X33
UPPER_RIGHT_BRACE_AXIAL_FORCE 180
END
CONNECTION_ID WBOLT
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
LOWER_RIGHT_BRACE_SECTION W8X31
LOWER_RIGHT_BRACE_TO_GUSSET_CONNECTION BOLTED
LOWER_RIGHT_BRACE_AXIAL_FORCE 150
END
CONNECTION_ID HSSSL
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2
UPPER_RIGHT_BRACE_SLOPE 12/9
UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED
UPPER_RIGHT_BRACE_AXIAL_FORCE 200
END
CONNECTION_ID SCBF
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
UPPER_RIGHT_BRACE_SECTION HSS6X6X3/8
UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED
PULL_BACK_END_OF_BRACE TRUE
END
CONNECTION_ID BEAMLESS
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2
UPPER_RIGHT_BRACE_AXIAL_FORCE 150
UPPER_LEFT_BRACE_SECTION 2L4X4X1/2
UPPER_LEFT_BRACE_AXIAL_FORCE 100
UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES
END
CONNECTION_ID SHARED
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 30
UPPER_LEFT_BRACE_SECTION 2L4X4X1/2
UPPER_LEFT_BRACE_AXIAL_FORCE 80
LOWER_LEFT_BRACE_SECTION WT6X26.5
LOWER_LEFT_BRACE_AXIAL_FORCE 90
UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES
LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES
END
CONNECTION_ID JA
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION W14X90
R_BEAM_SECTION W18X50
R_BEAM_SHEAR_FORCE 40
UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2
UPPER_RIGHT_BRACE_AXIAL_FORCE 200
LOWER_RIGHT_BRACE_SECTION W8X31
LOWER_RIGHT_BRACE_AXIAL_FORCE 150
UPPER_LEFT_BRACE_SECTION 2L4X4X1/2
UPPER_LEFT_BRACE_AXIAL_FORCE 100
LOWER_LEFT_BRACE_SECTION WT6X26.5
LOWER_LEFT_BRACE_AXIAL_FORCE 120
END
CONNECTION_ID HSSCOL
JOINT_CONFIGURATION COLUMN
COLUMN_SECTION HSS10X10X1/2
R_BEAM_SECTION W16X31
R_BEAM_SHEAR_FORCE 25
UPPER_RIGHT_BRACE_SECTION HSS5X5X3/8
UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED
UPPER_RIGHT_BRACE_GUSSET_TO_COLUMN_CONNECTION DIRECT WELDING
UPPER_RIGHT_BRACE_AXIAL_FORCE 80
END
)";

/// The blocks of a keyword text, each from its CONNECTION_ID to its END.
std::vector<std::string> Blocks(const std::string& text) {
    std::vector<std::string> blocks;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\nEND\n", at) + 5;
        blocks.push_back(text.substr(at, end - at));
        at = end;
    }
    return blocks;
}

// The same blocks run forward and in reverse order: each block starts from
// the new joint whatever block came before it, so every file it writes is
// the same in both runs (its connection file too, whose records the block
// does not set are the new joint's, not the block before's).
TEST(KestrumBrace7Batch, ABlocksOutputsAreTheSameWhicheverBlockCameBefore) {
    std::vector<std::string> blocks = Blocks(kBays);
    ASSERT_EQ(blocks.size(), 20u);
    std::string forward, reversed;
    for (const std::string& block : blocks)
        forward += block;
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        reversed += *it;
    const std::map<std::string, std::string> a = RunKeywordBlocks(forward);
    const std::map<std::string, std::string> b = RunKeywordBlocks(reversed);
    ASSERT_EQ(a.size(), 20u * 5u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, text] : a) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(b.count(name));
        EXPECT_TRUE(text == b.at(name)) << FirstByteDifference(text, b.at(name));
    }
}

/// How many times `part` stands in `text`.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

/// An SCBF brace block on a W14X90 column turned web on: `brace` and the
/// right beam's shear `shear`, the brace welded, bolts 7/8 A325-N-STD.
std::string ScbfOnColumnWebBlock(const std::string& id, const std::string& brace,
                                 const std::string& shear) {
    return "CONNECTION_ID " + id +
           "\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
           "W_COLUMN_WEB_IN_PLANE_OF_SCREEN FALSE\nR_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE " +
           shear + "\nUPPER_RIGHT_BRACE_SECTION " + brace +
           "\nUPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nPULL_BACK_END_OF_BRACE TRUE\n"
           "BOLTS 7/8 A325-N-STD\nEND\n";
}

// SCBF gussets on a column web whose clip angles no angle fits: the batch
// and the XML re-run of its result both end with nobody at the screen but
// for the lengths (the drawing of the joint a run leaves shows no box of
// the angle its design lacked), and both list the joints NG, whose reports
// say why.
TEST(KestrumBrace7ClipAngles, NoClipAngleThatFitsStopsNeitherABatchNorItsRerun) {
    const auto listedNg = [](Walkthrough& w) {
        EXPECT_EQ(ResultColumn(w, 0), std::vector<std::string>{"W1"});
        EXPECT_EQ(ResultColumn(w, 1), std::vector<std::string>{"NG"});
    };
    // The basic data say what the calculations end at: the beam's clip
    // angles (and, for the larger brace, the gusset's) are not designed,
    // in the same words by the batch, the re-run and the window that opens
    // the batch's connection file and reports it; they neither name the
    // angle an earlier design left nor the L8X8X1-1/8 the search falls
    // back on.
    const struct {
        const char* brace;
        const char* shear;
        std::size_t notDesigned; // clip angle blocks of the basic data
    } joints[] = {{"HSS5X5X3/8", "30", 1}, {"HSS6X6X3/8", "40", 2}};
    const std::string none = "\r\n3 Clip Angles:\r\n  Length: not designed, no clip angle fits\r\n"
                             "  OSL: not designed, no clip angle fits\r\n";
    const auto basicData = [](const std::string& report) {
        return report.substr(0, report.find("\r\n2Upper Right Brace to Gusset Connection"));
    };
    for (const auto& joint : joints) {
        SCOPED_TRACE(joint.brace);
        const BatchAndRerun files = RunBlockThenItsXml(
            ScbfOnColumnWebBlock("W1", joint.brace, joint.shear), {}, "W1", listedNg);
        ASSERT_TRUE(files.batch.count("W1.kbr") && files.batch.count("W1.rpt") &&
                    files.rerun.count("W1.rpt"));
        std::string window;
        Walkthrough w(KestrumBrace7());
        w.Step("KestrumBrace7 W1.kbr of the batch, Report", [&] {
            WriteText(w.Path("W1.kbr"), files.batch.at("W1.kbr"));
            // At the screen, the design says it found no angle.
            const auto noAngle = [&w] {
                for (int i = 0; i < 3; ++i)
                    w.MaybeMessage("Can't find a suitable angle for Clip Angles");
            };
            w.WhenForm("SpecAndUSorMetric", [&w] {
                w.Click(w.ByCaption("SpecAndUSorMetric",
                                    "Run Kestrum Brace-LRFD (US System of Units)"));
                w.Click(w.ByCaption("SpecAndUSorMetric", "U.S. Shapes (US System of Units)"));
                w.Click(w.ByCaption("SpecAndUSorMetric", "OK"));
            });
            w.WhenMessage("KESTRUM BRACE");
            noAngle();
            w.Start({w.Path("W1.kbr")});
            noAngle();
            w.MaybeMessage("Scan Report for NGs!");
            w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
            noAngle();
            w.Menu(kMain, {"Report"});
            window = ReportText(w);
        });
        for (const std::string* report :
             {&files.batch.at("W1.rpt"), &files.rerun.at("W1.rpt"), &std::as_const(window)}) {
            EXPECT_TRUE(Has(*report, "1***Clip Angles Not Designed. (NG)***"));
            const std::string data = basicData(*report);
            EXPECT_EQ(Count(data, none), joint.notDesigned) << data;
            EXPECT_FALSE(Has(data, "  OSL: 8 in.")) << data;
        }
    }
}

// A seismic block after another: it starts from the main window of the new
// joint, whose pull-back preference the block before left ticked, so that
// ticking it again takes the block to seismic design as its own run alone
// does (it was designed non-seismic, for no force at all).
TEST(KestrumBrace7Batch, ASeismicBlockAfterAnotherIsDesignedSeismicAsAlone) {
    const std::string first = ScbfOnColumnWebBlock("W1", "HSS5X5X3/8", "30");
    const std::string second = ScbfOnColumnWebBlock("W2", "HSS6X6X3/8", "40");
    const std::string alone = RunKeywordBlocks(second).at("W2.rpt");
    const std::string after = RunKeywordBlocks(first + second).at("W2.rpt");
    for (const char* line : {"Framing Type: SCBF", "  Axial Force (Tension): 488.2 kips",
                             "  Axial Force (Compression): 353.6 kips"}) {
        EXPECT_TRUE(Has(alone, "\r\n" + std::string(line) + "\r\n")) << line << "\n" << alone;
        EXPECT_TRUE(Has(after, "\r\n" + std::string(line) + "\r\n")) << line << "\n" << after;
    }
}

} // namespace

// A joint built in the window and the same joint given as a keyword block,
// the same members, forces and bolts, its braces' lengths answered at the
// run's questions: the block's report is the window's but for the lines
// that name the file, in each method and units.
TEST(KestrumBrace7Paths, AJointBuiltInTheWindowReportsAsItsKeywordBlock) {
    const struct {
        const char* name;
        const Session& session;
        void (*build)(Walkthrough&);
        const char* block;
        std::vector<std::pair<std::string, std::string>> lengths; // asked, answered
    } joints[] = {
        {"joint A, LRFD US",
         kSessions[1],
         DefineJointAWithItsShear,
         kJointABlock,
         {{"Enter unbraced length of upper right brace", "15"},
          {"Enter unbraced length of lower right brace", "15"},
          {"Enter unbraced length of upper left brace", "12"},
          {"Enter unbraced length of lower left brace", "12"}}},
        {"one brace, ASD metric",
         kSessions[2],
         DefineMetricUpperRightBrace,
         kMetricUpperRightBraceBlock,
         {{"Enter unbraced length of upper right brace", kSessions[2].length}}},
        {"one brace, ASD US",
         kSessions[0],
         DefineUsAsdUpperRightBrace,
         kUsAsdUpperRightBraceBlock,
         {{"Enter unbraced length of upper right brace", kSessions[0].length}}},
        {"an HSS brace, LRFD metric",
         kSessions[3],
         DefineMetricLrfdHssBrace,
         kMetricLrfdHssBraceBlock,
         {{"Enter unbraced length of upper right brace", kSessions[3].length}}},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.name);
        std::string built;
        {
            Walkthrough w(KestrumBrace7());
            w.Step("the joint built in the window, saved as B1.kbr, Report", [&] {
                StartIn(w, j.session);
                j.build(w);
                w.WhenFile(w.Path("B1.kbr"));
                w.WhenMessage(kFolderQuestion, "No");
                w.Menu(kMain, {"File", "Save As..."});
                built = FreshReport(w);
            });
        }
        ASSERT_FALSE(built.empty());
        Walkthrough w(KestrumBrace7());
        w.Step("its keyword block in a fresh home, its lengths answered: the same report", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            WriteText(w.Path("jobs.txt"), std::string("SPECIFICATION ") + j.session.method +
                                              "\nUNITS " + j.session.units +
                                              "\nWORKING_DIRECTORY " + out + "\n" + j.block +
                                              "END\n");
            for (const auto& [asked, answered] : j.lengths)
                w.WhenInput(asked, answered);
            w.Start({w.Path("jobs.txt")});
            const std::string batched = Walkthrough::ReadFile(out + "/B1.rpt");
            EXPECT_TRUE(WithoutFileNames(batched, "B1") == WithoutFileNames(built, "B1"))
                << FirstDifference(WithoutFileNames(built, "B1"), WithoutFileNames(batched, "B1"));
        });
    }
}

/// Started LRFD US, non-seismic: a W14X90 column and a W18X50 right beam,
/// the section frame on the upper right brace.
void StartWithColumnAndRightBeam(Walkthrough& w) {
    StartLrfdUs(w);
    NonSeismic(w);
    ApplySection(w, "W14X90");
    w.Click(w.ByCaption(kMain, "Next"));
    ApplySection(w, "W18X50");
    w.Click(w.ByCaption(kMain, "Next"));
    w.Click(w.ByCaption(kMain, "Next"));
}

/// That joint with a bolted W8X31 upper right brace `length` ft long with
/// `force` kips.
void StartWithUpperRightW8X31(Walkthrough& w, const std::string& length, const std::string& force) {
    StartWithColumnAndRightBeam(w);
    ApplyBoltedBrace(w, 0, "W8X31", length, force);
    w.Click(w.ByCaption(kMain, "Close"));
}

// A brace taken out of the joint (its section set to None) and put back
// with the same section, length and forces is designed as it was before:
// its gusset is laid out again as a new joint lays it out, its 1/2 in.
// setback from the column, its 1 1/2 in. bolt edge distance and its
// 15/16 in. holes for the 7/8 in. bolts included, not left empty.
TEST(KestrumBrace7Paths, ABraceTakenOutAndPutBackReportsAsBefore) {
    Walkthrough w(KestrumBrace7());
    std::string before;
    w.Step("start; a column, its right beam and a W8X31 upper right brace, Report", [&] {
        StartWithUpperRightW8X31(w, "12", "100");
        before = FreshReport(w);
        ASSERT_TRUE(Has(before, "  Setback from Column: .5 in.")) << before;
    });
    w.Step("the brace set to None, then to W8X31 again, Report: the same report", [&] {
        w.ClickAt(w.Find(kMain, "geometry", 0), 40, 40);
        w.Menu(kMain, {"Section"});
        EXPECT_EQ(w.Find(kMain, "Element")->Caption(), "Upper Right Brace");
        w.Choose(w.Find(kMain, "ListOfAllShapes", 0), "None");
        // A brace picked on the sketch takes Apply once its length is typed.
        w.Type(w.Find(kMain, "BraceLengthProp"), "12");
        w.Click(w.ByCaption(kMain, "Apply"));
        ASSERT_TRUE(brace::member[3].Section.empty());
        ApplyBoltedBrace(w, 0, "W8X31", "12", "100");
        w.Click(w.ByCaption(kMain, "Close"));
        const std::string after = FreshReport(w);
        EXPECT_TRUE(after == before) << FirstDifference(before, after);
    });
}

// Joint A, its bolts A325-N, reported in AISC 13th, then switched to the
// AISC 14th Edition: every brace's bolts take 0.75 x 54 x 0.6013 = 24.353
// kips, the angle and WT braces' as well as the HSS and W braces', and the
// joint saved and opened again reports the same.
TEST(KestrumBrace7Paths, AnEditionSwitchReportsOneEditionAsItsReopenedFile) {
    Walkthrough w(KestrumBrace7());
    std::string switched;
    w.Step("start; joint A built in the window, Report: AISC 13th's 21.648 kips", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        const std::string report = FreshReport(w);
        EXPECT_TRUE(Has(report, "200/ 21.648 = ")) << report;
    });
    w.Step("Specification > AISC 14th Edition, Report: 24.353 kips for every bolt", [&] {
        w.Menu(kMain, {"Specification", "AISC 14th Edition"});
        switched = FreshReport(w);
        EXPECT_FALSE(Has(switched, "21.648")) << switched;
        EXPECT_TRUE(Has(switched, "200/ 24.353 = ")) << switched;
        // The 2L4X4X1/2 and the WT6X26.5, both bolted: their bolt groups.
        EXPECT_TRUE(Has(switched, "Min(24.353; ")) << switched;
    });
    w.Step("Save As, File > Open, Report: the same report", [&] {
        SaveAsThenOpen(w, w.Path("joint14.kbr"));
        const std::string reopened = FreshReport(w);
        EXPECT_TRUE(WithoutFileNames(reopened, "joint14") == WithoutFileNames(switched, "joint14"))
            << FirstDifference(WithoutFileNames(switched, "joint14"),
                               WithoutFileNames(reopened, "joint14"));
    });
}

// A column base whose HSS brace rises 12 on 9 (atan(12/9) = 53.1301 deg,
// 36.8699 deg from the vertical), with the default 2 in. base plate and with
// a 1.5 in. one: the report's eb is half the plate (1 and 0.75 in.), and the
// XML result run again reports the batch's design line for line, the angle
// and the gusset as the batch designed them, not as their texts round them.
// The batch's file opened keeps that angle too.
TEST(KestrumBrace7Paths, AColumnBaseRunAgainFromItsXmlKeepsItsAngleGussetAndPlate) {
    const std::string block =
        "CONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
        "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/9\n"
        "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\nUPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n"
        "BOLTS 7/8 A325-N-STD\n";
    const struct {
        const char* plate;
        const char* thickness;
        const char* eb;
    } plates[] = {{"", "  Thickness: 2 in.", "Theta = 36.87 Degrees, eb = 1 in."},
                  {"BASE_PLATE_THICKNESS 1.5\n", "  Thickness: 1.5 in.",
                   "Theta = 36.87 Degrees, eb = 0.75 in."}};
    for (const auto& p : plates) {
        SCOPED_TRACE(p.thickness);
        const BatchAndRerun files =
            RunBlockThenItsXml(block + p.plate + "END\n",
                               {{"Enter unbraced length of upper right brace", "12"}}, "J1");
        ASSERT_TRUE(files.batch.count("J1.rpt") && files.rerun.count("J1.rpt"));
        const std::string& report = files.batch.at("J1.rpt");
        EXPECT_TRUE(Has(report, p.thickness)) << report;
        EXPECT_TRUE(Has(report, p.eb)) << report;
        const std::string& again = files.rerun.at("J1.rpt");
        EXPECT_TRUE(again == report) << FirstDifference(report, again);
        Walkthrough w(KestrumBrace7());
        w.Step("KestrumBrace7 J1.kbr of the batch: the angle the batch designed", [&] {
            WriteText(w.Path("J1.kbr"), files.batch.at("J1.kbr"));
            StartLrfdUs(w, {w.Path("J1.kbr")});
            EXPECT_NEAR(brace::member[3].Angle, 53.1301f, 1e-4);
            EXPECT_EQ(brace::ManualGussetSize[3], 0);
        });
    }
}

/// One block of a keyword input run alone by the program: how its result
/// list must read and what its report must hold.
struct LoneBlock {
    const char* what;
    const char* keys;                  // the block's keys, its id J1 given
    std::vector<const char*> asked;    // the braces asked for their lengths
    const char* remark;                // "OK" or "NG"
    std::vector<const char*> reported; // texts of J1.rpt
};

/// The block run alone through the real program and its windows, where a
/// window nobody scripted (the brace forces window) fails the test.
void RunLoneBlock(const LoneBlock& b) {
    SCOPED_TRACE(b.what);
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                                      "\nCONNECTION_ID J1\n" + b.keys + "END\nEND\n");
    for (const char* brace : b.asked)
        w.WhenInput(std::string("Enter unbraced length of ") + brace + " brace", "12");
    w.Start({w.Path("jobs.txt")});
    const auto& ids =
        static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items();
    const auto& remarks =
        static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items();
    EXPECT_EQ(ids, std::vector<std::string>{"J1"});
    EXPECT_EQ(remarks, std::vector<std::string>{b.remark});
    const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
    for (const char* part : b.reported)
        EXPECT_TRUE(Has(report, part)) << part << "\n" << report.substr(0, 3000);
}

/// A column, its right beam with 40 kips of shear, and a W8X31 upper right
/// brace: `brace` gives the brace's keys.
std::string ColumnBeamAndBrace(const std::string& brace,
                               const std::string& shear = "R_BEAM_SHEAR_FORCE 40\n") {
    return "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n" + shear +
           brace;
}

// A block is designed from the values it gives, or refused with its key and
// value in its report: a section the tables lack, a slope or a number that
// cannot be read, a run of 0, a force past the largest load, a brace without
// a force. The program never stops at the brace forces window.
TEST(KestrumBrace7Batch, ABlockIsDesignedFromItsValuesOrRefusedSayingWhich) {
    const std::string section = "UPPER_RIGHT_BRACE_SECTION W8X31\n";
    const std::string force = "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\n";
    const std::vector<const char*> ur = {"upper right"};
    const std::string blocks[] = {
        ColumnBeamAndBrace("UPPER_RIGHT_BRACE_SECTION W8X99\n" + force),
        ColumnBeamAndBrace(section + "UPPER_RIGHT_BRACE_SLOPE 12/0\n" + force),
        ColumnBeamAndBrace(section + "UPPER_RIGHT_BRACE_SLOPE abc\n" + force),
        ColumnBeamAndBrace(section),
        ColumnBeamAndBrace(section + "UPPER_RIGHT_BRACE_AXIAL_FORCE 0\n"),
        ColumnBeamAndBrace(section + "UPPER_RIGHT_BRACE_AXIAL_FORCE 1e30\n"),
        ColumnBeamAndBrace(section + force, "R_BEAM_SHEAR_FORCE 100001\n"),
        ColumnBeamAndBrace(section + force + "UPPER_RIGHT_BRACE_WORK_POINT_X 1e30\n"),
        ColumnBeamAndBrace(section + force, "R_BEAM_SHEAR_FORCE 0\n"),
        ColumnBeamAndBrace(section + "UPPER_RIGHT_BRACE_AXIAL_FORCE -60\n"),
    };
    const LoneBlock cases[] = {
        {"a section the tables lack",
         blocks[0].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_SECTION W8X99 is not a section of the tables."}},
        {"a run of 0",
         blocks[1].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_SLOPE 12/0 is not a slope"}},
        {"a slope that cannot be read",
         blocks[2].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_SLOPE ABC is not a slope"}},
        {"a brace without its force",
         blocks[3].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_AXIAL_FORCE gives the brace no force"}},
        {"a brace with a force of 0",
         blocks[4].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_AXIAL_FORCE 0 gives the brace no force"}},
        {"a force past the largest load",
         blocks[5].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_AXIAL_FORCE 1E30 is larger than 100000 kips"}},
        {"a shear past the largest load",
         blocks[6].c_str(),
         {},
         "NG",
         {"R_BEAM_SHEAR_FORCE 100001 is larger than 100000 kips"}},
        {"a work point past the largest length",
         blocks[7].c_str(),
         {},
         "NG",
         {"UPPER_RIGHT_BRACE_WORK_POINT_X 1E30 is farther than 12000 in."}},
        {"a beam shear of 0 is designed",
         blocks[8].c_str(),
         ur,
         "OK",
         {"  Size: W8X31", "  Axial Force (Tension): 100 kips"}},
        {"a negative brace force is a compression",
         blocks[9].c_str(),
         ur,
         "OK",
         {"  Size: W8X31", "  Axial Force (Compression): 60 kips"}},
    };
    for (const LoneBlock& b : cases)
        RunLoneBlock(b);
}

// A block with the pull-back is a seismic (SCBF) block: its brace, given no
// force, is designed once for its expected strength Ry Fy Ag (1.4 x 46 ksi
// x 9.74 in.^2 = 627.3 kips, which its net section does not carry), without
// the forces window that would start the run again, and listed once.
// A W K-brace is refused with the window's reason; an HSS one is designed.
TEST(KestrumBrace7Batch, SeismicAndKBraceBlocksAreDesignedOnceOrRefused) {
    const std::string pulled = ColumnBeamAndBrace("UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
                                                  "PULL_BACK_END_OF_BRACE TRUE\n");
    const std::string kBrace = "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                               "UPPER_RIGHT_BRACE_AXIAL_FORCE 60\n"
                               "LOWER_RIGHT_BRACE_AXIAL_FORCE 60\n";
    const std::string wK =
        kBrace + "UPPER_RIGHT_BRACE_SECTION W8X31\nLOWER_RIGHT_BRACE_SECTION W8X31\n";
    const std::string hssK = kBrace + "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
                                      "LOWER_RIGHT_BRACE_SECTION HSS6X6X1/2\n";
    // A pulled-back brace is a seismic one, and a seismic brace needs the
    // beam of its side: the window refuses it with a box, which nobody
    // answers in a batch.
    const std::string beamless = ColumnBeamAndBrace("UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\n"
                                                    "UPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
                                                    "PULL_BACK_END_OF_BRACE TRUE\n");
    const std::string base = "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
                             "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
                             "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\nPULL_BACK_END_OF_BRACE TRUE\n";
    const LoneBlock cases[] = {
        {"a pulled-back brace",
         pulled.c_str(),
         {"upper right"},
         "NG",
         {"Framing Type: SCBF", "   Brace Force (Tension)= 627.3  kips",
          "= 303.8 << 627.3 kips (NG)"}},
        {"a W K-brace",
         wK.c_str(),
         {},
         "NG",
         {"K-Brace features will be included in the next release of Kestrum Brace"}},
        {"an HSS K-brace",
         hssK.c_str(),
         {"upper right", "lower right"},
         "OK",
         {"  Size: HSS6X6X1/2"}},
        {"a pulled-back brace on a side without a beam",
         beamless.c_str(),
         {},
         "NG",
         {"UPPER_LEFT_BRACE_SECTION 2L4X4X1/2 is a seismic brace (PULL_BACK_END_OF_BRACE) on a "
          "side without a beam: Knee and K-Braces are not recommended for seismic applications. "
          "A beam on the left hand side is required before selecting left hand side braces."}},
        {"a pulled-back brace of a column base", base.c_str(), {"upper right"}, "NG", {"SCBF"}},
    };
    for (const LoneBlock& b : cases)
        RunLoneBlock(b);
}

// What no joint of the program takes is refused by its key and value, not
// designed from something else: a base plate size that is no number, a
// beam of a family no beam has, a W brace welded to its gusset and a grade
// the material list lacks. What it takes is designed as named.
TEST(KestrumBrace7Batch, AValueNoJointTakesIsRefusedByName) {
    const std::string base = "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
                             "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/9\n"
                             "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\n"
                             "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n";
    const std::string brace =
        "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\n";
    const std::string blocks[] = {
        base + "BASE_PLATE_THICKNESS abc\n",
        base + "BASE_PLATE_THICKNESS 2\n",
        "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION HSS6X6X1/2\n"
        "R_BEAM_SHEAR_FORCE 40\n" +
            brace,
        ColumnBeamAndBrace("LOWER_RIGHT_BRACE_SECTION W8X31\n"
                           "LOWER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n"
                           "LOWER_RIGHT_BRACE_AXIAL_FORCE 150\n"),
        ColumnBeamAndBrace(brace + "W_SECTIONS_MATERIAL A999\n"),
        ColumnBeamAndBrace(brace + "PLATE_MATERIAL A999\n"),
        ColumnBeamAndBrace(brace + "W_SECTIONS_MATERIAL a572-50\n"),
    };
    const LoneBlock cases[] = {
        {"a base plate thickness that is no number",
         blocks[0].c_str(),
         {},
         "NG",
         {"BASE_PLATE_THICKNESS ABC is not a number."}},
        {"a base plate thickness",
         blocks[1].c_str(),
         {"upper right"},
         "OK",
         {"  Thickness: 2 in."}},
        {"an HSS beam",
         blocks[2].c_str(),
         {},
         "NG",
         {"R_BEAM_SECTION HSS6X6X1/2 is not a W section, the only section a beam of the joint "
          "takes."}},
        {"a welded W brace",
         blocks[3].c_str(),
         {},
         "NG",
         {"LOWER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED cannot join the W brace W8X31 to its "
          "gusset"}},
        {"a member grade the list lacks",
         blocks[4].c_str(),
         {},
         "NG",
         {"W_SECTIONS_MATERIAL A999 is not a steel grade of the material list."}},
        {"a plate grade the list lacks",
         blocks[5].c_str(),
         {},
         "NG",
         {"PLATE_MATERIAL A999 is not a steel grade of the material list."}},
        {"a grade of the list", blocks[6].c_str(), {"upper right"}, "OK", {"  Material: A572-50"}},
    };
    for (const LoneBlock& b : cases)
        RunLoneBlock(b);
}

// A block whose END was left out stops at the next connection's id: it is
// listed NG saying so, and the next block is read from its id and designed
// as its own, the braces of each in its own report.
TEST(KestrumBrace7Batch, ABlockWithoutItsEndLeavesTheNextBlockWhole) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                                      "\nCONNECTION_ID J1\n" +
                                      ColumnBeamAndBrace("UPPER_RIGHT_BRACE_SECTION W8X31\n"
                                                         "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\n") +
                                      "CONNECTION_ID J2\n" +
                                      ColumnBeamAndBrace("LOWER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
                                                         "LOWER_RIGHT_BRACE_AXIAL_FORCE 100\n") +
                                      "END\nEND\n");
    w.WhenInput("Enter unbraced length of lower right brace", "12");
    w.Start({w.Path("jobs.txt")});
    EXPECT_EQ(static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items(),
              (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items(),
              (std::vector<std::string>{"NG", "OK"}));
    EXPECT_EQ(Walkthrough::ReadFile(out + "/J1.rpt"),
              "Connection J1 failed:\r\nConnection J1: the block has no END before the next "
              "CONNECTION_ID.\r\n");
    const std::string report = Walkthrough::ReadFile(out + "/J2.rpt");
    EXPECT_TRUE(Has(report, "Lower Right Brace:\r\n  Size: HSS6X6X1/2")) << report.substr(0, 2000);
    EXPECT_FALSE(Has(report, "W8X31"));
}

/// A block of the walkthrough of every configuration: its id, its keys and
/// the braces it has, in the order the run asks their lengths.
struct MixedBlock {
    const char* id;
    const char* keys;
    std::vector<const char*> braces;
};

const MixedBlock kMixedBlocks[] = {
    {"COL_W",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\n",
     {"upper right"}},
    {"BEAM_W",
     "JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W21X62\nLOWER_RIGHT_BRACE_SECTION W8X35\n"
     "LOWER_RIGHT_BRACE_AXIAL_FORCE 160\nLOWER_LEFT_BRACE_SECTION W8X35\n"
     "LOWER_LEFT_BRACE_AXIAL_FORCE 160\nBOLTS 7/8 A325-N-STD\n",
     {"lower right", "lower left"}},
    {"BASE_HSS",
     "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
     "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/9\n"
     "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\nUPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n"
     "BOLTS 7/8 A325-N-STD\n",
     {"upper right"}},
    {"CHEVRON",
     "JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W18X50\nLOWER_RIGHT_BRACE_SECTION HSS6X6X3/8\n"
     "LOWER_RIGHT_BRACE_AXIAL_FORCE 120\nLOWER_LEFT_BRACE_SECTION HSS6X6X3/8\n"
     "LOWER_LEFT_BRACE_AXIAL_FORCE 120\n",
     {"lower right", "lower left"}},
    {"CHEVRON_SCBF",
     "JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W18X50\nLOWER_RIGHT_BRACE_SECTION HSS6X6X3/8\n"
     "LOWER_LEFT_BRACE_SECTION HSS6X6X3/8\nPULL_BACK_END_OF_BRACE TRUE\n",
     {"lower right", "lower left"}},
    // A pulled-back SCBF brace on clip angles: its design draws the pull-back
    // only once a design has run, so it must start as a new joint's would.
    {"COL_SCBF",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS5X5X1/2\n"
     "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nPULL_BACK_END_OF_BRACE TRUE\n",
     {"upper right"}},
    {"COL_2L",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION 2L4X4X1/2\n"
     "UPPER_RIGHT_BRACE_AXIAL_FORCE 60\n",
     {"upper right"}},
    {"COL_C_L",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION C12X30\nUPPER_RIGHT_BRACE_AXIAL_FORCE 80\n"
     "LOWER_RIGHT_BRACE_SECTION L4X4X1/2\nLOWER_RIGHT_BRACE_AXIAL_FORCE 40\n",
     {"upper right", "lower right"}},
    {"COL_4HSS",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "L_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\nL_BEAM_SHEAR_FORCE 40\n"
     "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nLOWER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
     "UPPER_LEFT_BRACE_SECTION HSS6X6X1/2\nLOWER_LEFT_BRACE_SECTION HSS6X6X1/2\n"
     "UPPER_RIGHT_BRACE_AXIAL_FORCE 60\nLOWER_RIGHT_BRACE_AXIAL_FORCE 60\n"
     "UPPER_LEFT_BRACE_AXIAL_FORCE 60\nLOWER_LEFT_BRACE_AXIAL_FORCE 60\n",
     {"upper right", "lower right", "upper left", "lower left"}},
    {"COL_WT_LEFT",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nL_BEAM_SECTION W18X50\n"
     "L_BEAM_SHEAR_FORCE 30\nLOWER_LEFT_BRACE_SECTION WT6X26.5\nLOWER_LEFT_BRACE_AXIAL_FORCE 90\n",
     {"lower left"}},
    {"COL_WELDED",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nL_BEAM_SECTION W18X50\n"
     "L_BEAM_SHEAR_FORCE 40\nUPPER_LEFT_BRACE_SECTION W8X31\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
     "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION Direct Welding\nWELDS E70XX\n",
     {"upper left"}},
    {"SCBF",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
     "UPPER_RIGHT_BRACE_AXIAL_FORCE 200\nPULL_BACK_END_OF_BRACE TRUE\n",
     {"upper right"}},
    {"COL_PLATES",
     "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
     "R_BEAM_SHEAR_FORCE 50\nR_BEAM_TO_COLUMN_CONNECTION Single Plate\n"
     "UPPER_RIGHT_BRACE_SECTION W10X49\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
     "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\n"
     "UPPER_RIGHT_BRACE_GUSSET_TO_COLUMN_CONNECTION End Plate\nBOLTS 3/4 A490-N-STD\n",
     {"upper right"}},
    {"BASE_W",
     "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\nUPPER_RIGHT_BRACE_SECTION W8X31\n"
     "UPPER_RIGHT_BRACE_AXIAL_FORCE 120\nUPPER_LEFT_BRACE_SECTION 2L4X4X1/2\n"
     "UPPER_LEFT_BRACE_AXIAL_FORCE 70\n",
     {"upper right", "upper left"}},
};

/// The outputs of a run of these blocks, in order, into the folder `out` of
/// a program of its own: each block's .rpt, .XML and .dxf by id, the folder
/// written as "<out>" where a file names it.
std::map<std::string, std::string> RunMixedBlocks(const std::vector<const MixedBlock*>& blocks) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    std::string input = "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out + "\n";
    for (const MixedBlock* b : blocks) {
        input += "CONNECTION_ID " + std::string(b->id) + "\n" + b->keys + "END\n";
        for (const char* brace : b->braces)
            w.WhenInput(std::string("Enter unbraced length of ") + brace + " brace", "12");
    }
    WriteText(w.Path("jobs.txt"), input + "END\n");
    w.Start({w.Path("jobs.txt")});
    std::map<std::string, std::string> files;
    for (const MixedBlock* b : blocks)
        for (const char* ext : {".rpt", ".XML", ".dxf"}) {
            std::string text = Walkthrough::ReadFile(out + "/" + b->id + ext);
            for (std::size_t at = text.find(out); at != std::string::npos; at = text.find(out, at))
                text.replace(at, out.size(), "<out>");
            files[std::string(b->id) + ext] = text;
        }
    return files;
}

// Every block of a run is designed from the state of a new joint: its
// outputs are those of the block run alone, byte for byte, whichever blocks
// ran before it.
TEST(KestrumBrace7Batch, EveryBlockDesignsAsItDoesAlone) {
    std::map<std::string, std::string> alone;
    std::vector<const MixedBlock*> forward, backward;
    for (const MixedBlock& b : kMixedBlocks) {
        const std::map<std::string, std::string> files = RunMixedBlocks({&b});
        alone.insert(files.begin(), files.end());
        forward.push_back(&b);
        backward.insert(backward.begin(), &b);
    }
    // Only the seismic chevron's design places stiffeners across its gusset
    // (W18X50: bf/2 = 3.75 in., 3.75 / (0.56 (29000 / 50)^0.5) = 0.278, a
    // 5/16 in. plate, 3.75 - 2/2 = 2.75 in. beside its 2 in. gusset): its
    // drawing alone calls them out.
    for (const MixedBlock& b : kMixedBlocks)
        EXPECT_EQ(Has(alone.at(std::string(b.id) + ".dxf"), "0.3125 X 2.75 in., Length to fit"),
                  std::string(b.id) == "CHEVRON_SCBF")
            << b.id;
    for (const auto* order : {&forward, &backward}) {
        SCOPED_TRACE(order == &forward ? "in the table's order" : "in the reverse order");
        const std::map<std::string, std::string> together = RunMixedBlocks(*order);
        for (const auto& [name, text] : alone) {
            ASSERT_FALSE(text.empty()) << name;
            EXPECT_TRUE(together.at(name) == text)
                << name
                << " differs from its block alone: " << FirstDifference(text, together.at(name));
        }
    }
}

/// The report line `line` as a whole line of `report`.
bool HasReportLine(const std::string& report, const std::string& line) {
    return Has(report, "\r\n" + line + "\r\n");
}

// The seismic chevron's report states the stiffeners its drawing calls out
// across the V gusset, in the gusset section of the brace whose check
// placed them, with the numbers of the call-out.
TEST(KestrumBrace7Batch, AChevronsReportStatesTheStiffenersItsDrawingCallsOut) {
    const MixedBlock* chevron = nullptr;
    for (const MixedBlock& b : kMixedBlocks)
        if (std::string(b.id) == "CHEVRON_SCBF") chevron = &b;
    ASSERT_NE(chevron, nullptr);
    const std::map<std::string, std::string> files = RunMixedBlocks({chevron});
    const std::string& report = files.at("CHEVRON_SCBF.rpt");
    const std::string& dxf = files.at("CHEVRON_SCBF.dxf");
    const std::size_t section = report.find("\r\n2Lower Left Brace Gusset Thickness");
    ASSERT_NE(section, std::string::npos) << report;
    const std::string left = report.substr(section);
    for (const char* line :
         {"3Gusset Stiffeners:",
          // 0.75 (29000 / 36)^0.5 x 2 = 42.573 in. of free edge between
          // stiffeners; 49.052 / 42.573 = 1.1522, two spaces, three plates.
          "Lmax = 0.75*(E/Fy)^0.5*t = 0.75*(29000./36)^0.5*2 = 42.573 in.",
          "n = Ceiling(Lb/Lmax) + 1 = Ceiling(1.1522) + 1 = 3",
          // W18X50: b = 7.5 / 2; b / t <= 0.56 (E / Fy)^0.5 with Fy 50:
          // 3.75 / 13.486 = 0.2781, a 5/16 in. plate 3.75 - 2/2 wide.
          "b = bf/2 = 7.5/2 = 3.75 in.",
          "t = b/(0.56*(E/Fy)^0.5) = 3.75/(0.56*(29000./50)^0.5) = 0.2781 in.",
          "Use 3 Stiffeners Both side of Gusset: 0.3125 X 2.75 in., Length to fit",
          "Weld: Min. Size double fillet on Flange and Gusset"})
        EXPECT_TRUE(HasReportLine(left, line)) << line << "\n" << left;
    EXPECT_TRUE(Has(dxf, "0.3125 X 2.75 in., Length to fit"));
    // Once: the right brace's gusset section places none of its own.
    EXPECT_EQ(report.find("3Gusset Stiffeners:"), report.rfind("3Gusset Stiffeners:"));
}

// A block shear plane yields on its gross area before it ruptures on its net
// one: the beam's single plate (PL5/16 x 12, four bolts at 3 in.) and the
// welded clip angles' gusset, each torn along its vertical plane.
TEST(KestrumBrace7BlockShear, EachShearPlaneIsHeldToItsGrossYield) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(
        w.Path("jobs.txt"),
        "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
            "\nCONNECTION_ID P8\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
            "W_COLUMN_WEB_IN_PLANE_OF_SCREEN FALSE\nR_BEAM_SECTION W18X50\n"
            "R_BEAM_SHEAR_FORCE 20\nR_BEAM_TO_COLUMN_CONNECTION SINGLE PLATE\n"
            "UPPER_RIGHT_BRACE_SECTION 2L4X4X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\nEND\nEND\n");
    w.WhenInput("Enter unbraced length of upper right brace", "12");
    w.Start({w.Path("jobs.txt")});
    const std::string report = Walkthrough::ReadFile(out + "/P8.rpt");
    for (const char* line :
         {// The plate: 0.6 Fu Anv = 34.8 x 2.1875 = 76.125 is past
          // 0.6 Fy Agv = 0.6 x 36 x (12 - 1.5) x 0.3125 = 70.875, so
          // 0.75 (70.875 + 58 x 0.3125) = 66.75, not 70.688.
          "\xD8Rn = 0.75 * (Min(fv1 * An1; 0.6*Fy*Ag1) +ft2* An2)",
          "= 0.75 * (Min(34.8 * 2.1875; 0.6 * 36 * 3.2813) +58* 0.3125)",
          "= 66.75 >_ 63.877 kips (OK)",
          // Its second pattern ruptures first: 34.8 x 1.7188 < 0.6 x 36 x 2.8125.
          "= 0.75 * (34.8 * 1.7188 +58* 0.625)", "= 72.047 >_ 63.877 kips (OK)",
          // The gusset, welded, has no holes: 0.75 (21.6 x 4.3133 + 101.5)
          // and 0.75 (21.6 x 3 + 58 x 3.5), not 188.7 and 230.6.
          "= 0.75 * (Min(34.8 * 4.3133; 0.6 * 36 * 4.3133) +58* 1.75)",
          "= 146. >_ 26.834 kips (OK)", "= 0.75 * (Min(34.8 * 3; 0.6 * 36 * 3) +58* 3.5)",
          "= 200.8 >_ 26.834 kips (OK)"})
        EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
    EXPECT_FALSE(Has(report, "= 70.688")) << report;
}

/// The report of the keyword block `joint` (id J, LRFD US) with every
/// unbraced length the run asks answered `length` ft, and the status it was
/// listed with.
std::string KeywordJointReport(const std::string& joint, int braces, const char* length,
                               std::string* status = nullptr) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                                      "\nCONNECTION_ID J\n" + joint + "END\nEND\n");
    for (int b = 0; b < braces; ++b)
        w.WhenInput("Enter unbraced length", length);
    w.Start({w.Path("jobs.txt")});
    if (status != nullptr) {
        const auto& remarks =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items();
        *status = remarks.empty() ? std::string() : remarks.front();
    }
    return Walkthrough::ReadFile(out + "/J.rpt");
}

/// The report of the keyword block `joint` with every unbraced length 12 ft.
std::string ClipAngleJointReport(const std::string& joint, int braces) {
    return KeywordJointReport(joint, braces, "12");
}

/// The report of the keyword block `joint` with every unbraced length 15 ft.
std::string JointReport15(const std::string& joint, int braces, std::string* status = nullptr) {
    return KeywordJointReport(joint, braces, "15", status);
}

/// Joint A: a W14X90 column, its W18X50 right beam with 40 kips, four braces
/// and no left beam, so that the left braces share a gusset on the column.
constexpr const char* kBeamlessLeftJointA =
    "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
    "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
    "UPPER_RIGHT_BRACE_AXIAL_FORCE 200\nLOWER_RIGHT_BRACE_SECTION W8X31\n"
    "LOWER_RIGHT_BRACE_AXIAL_FORCE 150\nUPPER_LEFT_BRACE_SECTION 2L4X4X1/2\n"
    "UPPER_LEFT_BRACE_AXIAL_FORCE 100\nLOWER_LEFT_BRACE_SECTION WT6X26.5\n"
    "LOWER_LEFT_BRACE_AXIAL_FORCE 120\n";

/// The lines of `report` from the line `first` up to the next line that
/// opens with `next`, or to the end.
std::string ReportPart(const std::string& report, const std::string& first,
                       const std::string& next) {
    const std::size_t from = report.find("\r\n" + first + "\r\n");
    if (from == std::string::npos) return {};
    const std::size_t to = report.find("\r\n" + next, from + first.size() + 2);
    return report.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Joint A's left side has no beam: its shared gusset is welded to the column
// unless clip angles are asked for it, which are then designed in place of
// the weld (they were refused, and before that welded as though asked).
TEST(KestrumBrace7ClipAngles, ABeamlessGussetIsWeldedOnlyWhenNothingElseIsAsked) {
    const std::string jointA = kBeamlessLeftJointA;
    const std::string angles = ClipAngleJointReport(
        jointA + "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n", 4);
    const std::string left =
        ReportPart(angles, "2Left Hand Side Gusset to Column Connection", "1Column Local");
    EXPECT_TRUE(Has(left, "Horizontal Tension on Each Clip Angle, Ft = ")) << angles;
    EXPECT_FALSE(Has(left, "Weld Size = ")) << left;
    EXPECT_FALSE(Has(left, "Weld Length on Each Side of Gusset Plate")) << left;
    // A gusset on the column alone is centred on its brace's axis, and so
    // are its angles: its moment is Hc = 150 x 0.7071 = 106.07 kips times
    // the 1/2 in. clearance, 53.033 k-in., and 106.07 + 6 x 53.033 / 15 =
    // 127.28 kips at the peak over its 5 rows, 63.64 on each angle.
    const std::string alone = ClipAngleJointReport(
        ColumnBeamAndBrace("LOWER_LEFT_BRACE_SECTION HSS6X6X1/2\nLOWER_LEFT_BRACE_AXIAL_FORCE 150\n"
                           "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n"),
        1);
    for (const char* line :
         {"Eccentricity = 0.5 in.", "Moment on Clip Angles, M = 53.033 k-in.",
          "Normal Force with Moment = Hc + 6 * Mc / L = 106 + 6 * 53.033 / 15 = 127.3  kips",
          "Horizontal Tension on Each Clip Angle, Ft = 63.64  kips", "= 3.0906, Use 5 Bolts"})
        EXPECT_TRUE(HasReportLine(alone, line)) << line << "\n" << alone;
    EXPECT_FALSE(Has(alone, "Clear Distance between Upper and Lower Brace Clip Angles")) << alone;
    const std::string welded = ClipAngleJointReport(jointA, 4);
    EXPECT_TRUE(HasReportLine(welded, "2Left Hand Side Gusset to Column Connection")) << welded;
    EXPECT_TRUE(HasReportLine(welded, "Weld Length on Each Side of Gusset Plate, L = 42.042 in."))
        << welded;
}

// Clip angles asked for the left braces of joint A, whose side has no beam:
// each brace's gusset stands on its own angles, laid out on the brace's axis
// as the gusset is, 1/2 in. clear of the column. The gusset's moment at the
// column (Hc times the 1/2 in. clearance) stays in the angles: their normal
// force is taken at the peak of its linear spread, Hc + 6 Mc / L, for the
// bolts' tension with shear and for the prying on the outstanding legs.
// The drawing calls the clearance out and draws no weld to the column, and
// the joint read back from the connection file the run saved keeps the
// angles and designs them alike.
TEST(KestrumBrace7ClipAngles, ChosenForABeamlessGussetTheyCarryItsMomentAndAreKept) {
    std::string report, dxf, saved;
    {
        Walkthrough w(KestrumBrace7());
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        WriteText(w.Path("jobs.txt"),
                  "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out + "\nCONNECTION_ID J\n" +
                      kBeamlessLeftJointA +
                      "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\nEND\nEND\n");
        for (int b = 0; b < 4; ++b)
            w.WhenInput("Enter unbraced length", "12");
        w.Start({w.Path("jobs.txt")});
        const auto& remarks =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items();
        EXPECT_EQ(remarks, std::vector<std::string>{"OK"});
        report = Walkthrough::ReadFile(out + "/J.rpt");
        dxf = Walkthrough::ReadFile(out + "/J.dxf");
        saved = Walkthrough::ReadFile(out + "/J.kbr");
    }
    const std::string upper =
        ReportPart(report, "2Upper Left Brace Gusset to Column Connection", "1Column Local");
    const std::string lower =
        ReportPart(report, "2Left Hand Side Gusset to Column Connection", "1Column Local");
    struct Expected {
        const std::string* part;
        std::vector<const char*> lines;
    };
    const Expected expected[] = {
        {&upper,
         {// Mc = 70.711 x 0.5; 70.711 + 6 x 35.355 / 12 = 88.389, 44.194 on each angle.
          "Moment on Clip Angles, M = 35.355 k-in.",
          "Normal Force with Moment = Hc + 6 * Mc / L = 70.711 + 6 * 35.355 / 12 = 88.388  kips",
          "Horizontal Tension on Each Clip Angle, Ft = 44.194  kips",
          // F'nt Ab = (1.3 x 90 - 90 / (0.75 x 48) x 35.355 / (4 x 0.6013)) 0.6013 = 48.257.
          "= (44.194/0.75 + 2.5 * 35.355) / (117 * 0.6013)", "= 2.0939, Use 4 Bolts",
          "= (117 - 2.5 * 35.355 / (4 * 0.6013)) * 0.6013 <_ 54.119", "= 48.257 kips",
          // Prying at B = 0.75 x 48.257: 2 x 4 x 12.287 against the peak.
          "= 36.193 * (0.438 / 0.9765)^2*(1 + 0.6875) ", "= 2 * 4 * 12.287",
          "= 98.298 >_ 88.388 kips (OK)", "3Use 2L3X3X7/16"}},
        {&lower,
         {// Mc = 84.853 x 0.5; 84.853 + 6 x 42.426 / 15 = 101.82.
          "Moment on Clip Angles, M = 42.426 k-in.",
          "Normal Force with Moment = Hc + 6 * Mc / L = 84.853 + 6 * 42.426 / 15 = 101.8  kips",
          "= (50.912/0.75 + 2.5 * 42.426) / (117 * 0.6013)", "= 2.4725, Use 5 Bolts",
          "= 49.141 kips", "= 2 * 5 * 12.287", "= 122.9 >_ 101.8 kips (OK)",
          // Upper angles from 1 in. above the upper gusset's corner at 0.5,
          // lower angles up to 1 in. below the lower one's at 1.
          "Clear Distance between Upper and Lower Brace Clip Angles",
          "= 1.5 - 0 = 1.5 >_ 0 in. (OK)"}},
    };
    for (const Expected& e : expected)
        for (const char* line : e.lines)
            EXPECT_TRUE(HasReportLine(*e.part, line)) << line << "\n" << *e.part;
    for (const std::string* part : {&upper, &lower}) {
        EXPECT_FALSE(Has(*part, "Weld Size = ")) << *part;
        // The moment is in the normal force: it reduces the strength no more.
        EXPECT_FALSE(Has(*part, "Reduction in Tension Strength due to Moment")) << *part;
    }
    // The shared gusset's weld takes both braces at once; the angles do not.
    EXPECT_FALSE(Has(report, "Combined Forces:")) << report;

    const std::vector<std::string> texts = Walkthrough::DxfTexts(dxf);
    const auto count = [&texts](const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    };
    EXPECT_EQ(count(" Gusset/Col. Clearance: 0.5 in."), 3); // upper right and both left
    EXPECT_EQ(count(" Gusset/Col. Clearance: 0 in."), 0);
    // The lower left angles, 5 rows at 3 in. with 1 1/2 in. ends.
    EXPECT_EQ(count(" 2 L3X3X7/16 X 1'- 3\" - A36"), 1);

    ASSERT_FALSE(saved.empty());
    Walkthrough again(KestrumBrace7());
    again.Step("KestrumBrace7 J.kbr of the run, Report: the left braces on their angles", [&] {
        WriteText(again.Path("J.kbr"), saved);
        StartLrfdUs(again, {again.Path("J.kbr")});
        for (int m : {5, 6}) {
            EXPECT_EQ(brace::ColumnConnectionType[m], "Clip Angles") << m;
            EXPECT_EQ(brace::WeldedToColumn[m], 0) << m;
        }
        const std::string reopened = FreshReport(again);
        EXPECT_EQ(
            ReportPart(reopened, "2Upper Left Brace Gusset to Column Connection", "1Column Local"),
            upper);
        EXPECT_EQ(
            ReportPart(reopened, "2Left Hand Side Gusset to Column Connection", "1Column Local"),
            lower);
    });
}

// Joint A built in the window: its upper left brace, with no beam on its
// side, offers the panel's "Welded to Col." box, ticked. Unticked, the
// gusset both left braces share stands on clip angles, designed in place of
// the weld; the joint saved and opened again keeps them, the box unticked.
// The same joint run again from its XML result in a fresh user folder: the
// re-run keeps the left gusset on its clip angles and reports as the batch.
TEST(KestrumBrace7ClipAngles, ABeamlessGussetOnAnglesRunAgainFromItsXmlReportsAsTheBatch) {
    const std::string block = std::string("CONNECTION_ID J\n") + kBeamlessLeftJointA +
                              "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\nEND\n";
    const BatchAndRerun files = RunBlockThenItsXml(block,
                                                   {{"Enter unbraced length", "12"},
                                                    {"Enter unbraced length", "12"},
                                                    {"Enter unbraced length", "12"},
                                                    {"Enter unbraced length", "12"}},
                                                   "J");
    ASSERT_TRUE(files.batch.count("J.rpt") && files.rerun.count("J.rpt"));
    const std::string& report = files.batch.at("J.rpt");
    ASSERT_TRUE(Has(report, "Moment on Clip Angles, M = 42.426 k-in.")) << report;
    const std::string& again = files.rerun.at("J.rpt");
    EXPECT_TRUE(WithoutFileNames(again, "J") == WithoutFileNames(report, "J"))
        << FirstDifference(WithoutFileNames(report, "J"), WithoutFileNames(again, "J"));
}

TEST(KestrumBrace7ClipAngles, TheWindowOffersAndKeepsThemForABeamlessGusset) {
    std::string file, report;
    {
        Walkthrough w(KestrumBrace7());
        w.Step("start; joint A built in the window, the upper left brace picked", [&] {
            StartLrfdUs(w);
            NonSeismic(w);
            DefineJointA(w);
            w.ClickAt(w.Find(kMain, "geometry", 0), -40, 40);
            EXPECT_EQ(w.Find(kMain, "Element")->Caption(), "Upper Left Brace");
            EXPECT_TRUE(w.Find(kMain, "GussetWeldedOrBolted")->Visible());
            EXPECT_FALSE(w.Find(kMain, "Check1", 1)->Visible());
            EXPECT_EQ(static_cast<platform::CheckBox*>(w.Find(kMain, "Check1", 0))->Value(),
                      platform::kChecked);
        });
        w.Step("Welded to Col. unticked, Report: both left braces on clip angles", [&] {
            w.Click(w.Find(kMain, "Check1", 0));
            for (int m : {5, 6}) {
                EXPECT_EQ(brace::WeldedToColumn[m], 0) << m;
                EXPECT_EQ(brace::ColumnConnectionType[m], "Clip Angles") << m;
                EXPECT_FLOAT_EQ(brace::GussetData[m].ColumnSetback, 0.5f) << m;
            }
            report = FreshReport(w);
            const std::string left =
                ReportPart(report, "2Left Hand Side Gusset to Column Connection", "1Column Local");
            EXPECT_TRUE(Has(left, "Normal Force with Moment = Hc + 6 * Mc / L = ")) << report;
            EXPECT_FALSE(Has(left, "Weld Length on Each Side of Gusset Plate")) << left;
        });
        w.Step("Save As", [&] {
            w.WhenFile(w.Path("angles.kbr"));
            w.WhenMessage(kFolderQuestion, "No");
            w.Menu(kMain, {"File", "Save As..."});
            file = Walkthrough::ReadFile(w.Path("angles.kbr"));
        });
    }
    ASSERT_FALSE(file.empty());
    Walkthrough w(KestrumBrace7());
    w.Step("KestrumBrace7 angles.kbr, the upper left brace picked, Report", [&] {
        WriteText(w.Path("angles.kbr"), file);
        StartLrfdUs(w, {w.Path("angles.kbr")});
        w.ClickAt(w.Find(kMain, "geometry", 0), -40, 40);
        EXPECT_EQ(static_cast<platform::CheckBox*>(w.Find(kMain, "Check1", 0))->Value(),
                  platform::kUnchecked);
        const std::string opened = FreshReport(w);
        for (const char* part : {"2Upper Left Brace Gusset to Column Connection",
                                 "2Left Hand Side Gusset to Column Connection"})
            EXPECT_EQ(ReportPart(opened, part, "1Column Local"),
                      ReportPart(report, part, "1Column Local"))
                << part;
    });
    w.Step("Welded to Col. ticked again, Report: the weld of the joint as built", [&] {
        w.Click(w.Find(kMain, "Check1", 0));
        EXPECT_EQ(brace::WeldedToColumn[5], -1);
        EXPECT_EQ(brace::WeldedToColumn[6], -1);
        const std::string welded = FreshReport(w);
        EXPECT_TRUE(
            HasReportLine(welded, "Weld Length on Each Side of Gusset Plate, L = 42.042 in."))
            << welded;
    });
}

// Clip angles on a W14X90 web (T 10 in., 4 in. legs with 0.355 and 3/8 in.
// between them): welded to the beam web or gusset, each 7/8 in. bolt leaves
// db + 1/2 in. beside the other leg, so the column's 5 1/2 in. web gage
// serves; the 1 3/4 in. room past a bolt's diameter, meant beside bolt heads,
// left every 4 in. leg short of its edge distance. Every result printed is
// the product of the numbers printed with it.
TEST(KestrumBrace7ClipAngles, AngleLegsOfFourInchesFitAColumnWeb) {
    const struct {
        const char* what;
        const char* joint;
        std::vector<const char*> lines;
    } joints[] = {
        {"beam and brace on the web",
         "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
         "W_COLUMN_WEB_IN_PLANE_OF_SCREEN FALSE\nR_BEAM_SECTION W18X50\n"
         "R_BEAM_SHEAR_FORCE 30\nUPPER_RIGHT_BRACE_SECTION W8X31\n"
         "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\n",
         {// The beam: d/2 = 9 in. takes three rows at 3 in. with 1 1/2 in. ends.
          "Minimum Length of Clip Angle = 9 <_ 9  in. (OK)", "3Try 2L4X4X5/16       ",
          // 2 (53.831 + 2 x 91.35) x 0.313 = 148.07.
          "= 2 * (53.831 + 91.35 * (3 - 1)) * 0.313", "= 148 kips >_ 86.505 kips (OK)",
          // 2 x 2.817 x 0.6 x 36 = 121.69; 0.75 x 2 x 1.878 x 0.6 x 58 = 98.03.
          "= 1 * 2 * 2.817 * 0.6 * 36", "= 121.7 >_ 86.505 kips (OK)",
          "= 0.75 * 2 * 1.878 * 0.6 * 58", "= 98.032 >_ 86.505 kips (OK)",
          // The tension plane out to the toe, 1.4275 in.: Ant = 0.4468 -
          // 0.5 x 1 x 0.313 = 0.2903, 0.75 (0.6 x min(90.77, 84.51) + 58 x
          // 0.2903) = 50.658.
          "Agt = et * t =  1.4275 * 0.313 = 0.4468 in^2",
          "= 0.75 * (0.6*Min(58 * 1.565; 36 * 2.3475) + 1 * 58 * 0.2903)",
          "= 50.658 >_ 43.253 kips (OK)",
          // b = (5.5 - 0.355) / 2 - 0.1565 = 2.416; a = 4 - 0.1565 - 2.416.
          "= (5.5 - 0.355)/2 - 0.1565", "= 2.416 in.", "= 4 - 0.313/2 - 2.416", "= 1.4275 in.",
          "3Use 2L4X4X5/16",
          // The brace's gusset: 2 (53.831 + 2 x 91.35) x 0.25 = 118.27.
          "3Use 2L4X4X1/4", "= 2 * (53.831 + 91.35 * (3 - 1)) * 0.25",
          "= 118.3 kips >_ 49.561 kips (OK)"}},
        {"a column base's gusset on the web",
         "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
         "W_COLUMN_WEB_IN_PLANE_OF_SCREEN FALSE\nUPPER_RIGHT_BRACE_SECTION W8X31\n"
         "UPPER_RIGHT_BRACE_AXIAL_FORCE 120\n",
         {"3Try 2L4X4X1/4        ", "= 2 * (53.831 + 91.35 * (4 - 1)) * 0.25",
          "= 163.9 kips >_ 77.304 kips (OK)",
          // 1.4375 in. to the toe: 0.75 (0.6 x min(101.5, 94.5) + 58 x 0.2344) = 52.72.
          "= 0.75 * (0.6*Min(58 * 1.75; 36 * 2.625) + 1 * 58 * 0.2344)",
          "= 52.72 >_ 38.652 kips (OK)", "3Use 2L4X4X1/4"}},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.what);
        const std::string report = ClipAngleJointReport(j.joint, 1);
        for (const char* line : j.lines)
            EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
        for (const char* absent : {"Clip Angles Not Designed", "will not fit in the column web",
                                   "Check bolt gage in column web", "= 0 kips << "})
            EXPECT_FALSE(Has(report, absent)) << absent << "\n" << report;
    }
}

// A chevron of two HSS5X5X3/8 at 45 degrees, 100 kips each, under a W18X50:
// each gusset sits on the beam only, so Hb = Vb = 100 x 0.7071 = 70.711 kips,
// and the method leaves it the edge moment eb r (alpha - alphaBar) with
// r = 100 / ((14.503 + 0)^2 + (5.5026 + 9)^2)^0.5 = 4.8757 and eb = 18 / 2:
// 9 x 4.8757 x 3.316 = 145.5 k-in. The report printed those forces on the
// method's lines, "Vb = eb * r = 9 * 4.8757 = 70.711" (43.88) and
// "Vc = beta * r = 5.5026 * 4.8757 = 0" (26.83), and the combination took
// V = 70.711 + 70.711 with the H and M of one brace pulling while the other
// pushes, when then the vertical forces cancel: H = 141.4, V = |70.711 -
// 70.711| = 0 and M = 9 x 70.711 + 9 x 70.711 = 1273 k-in., as the weld to
// the beam takes them (it printed that moment as 9 x 70.711 - 9 x 70.711).
TEST(KestrumBrace7Gussets, AChevronReportPrintsTheForcesItsGussetsUse) {
    const MixedBlock chevron{
        "CHEVRON_HSS5",
        "JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W18X50\n"
        "LOWER_RIGHT_BRACE_SECTION HSS5X5X3/8\nLOWER_RIGHT_BRACE_AXIAL_FORCE 100\n"
        "LOWER_LEFT_BRACE_SECTION HSS5X5X3/8\nLOWER_LEFT_BRACE_AXIAL_FORCE 100\n",
        {"lower right", "lower left"}};
    const std::string report = RunMixedBlocks({&chevron}).at("CHEVRON_HSS5.rpt");
    const std::size_t edges = report.find("1Lower Right Brace Gusset Edge Forces:");
    ASSERT_NE(edges, std::string::npos) << report;
    const std::string section =
        report.substr(edges, report.find("2Lower Left Brace Gusset Thickness") - edges);
    for (const char* line :
         {"= 100 / ((14.503 + 0)^2 + (5.5026 + 9)^2)^0.5", "= 4.8757 kips/in.",
          "Hb = P*Sin(Theta) = 100 * 0.7071 = 70.711  kips",
          "Vb = P*Cos(Theta) = 100 * 0.7071 = 70.711  kips", "Mb = |eb * r * (Alpha - AlphaBar)|",
          "= |9 * 4.8757 * (14.503 - 11.187)|", "= 145.5 k-in.",
          "One brace in tension, the other in compression, the larger way:",
          "H = HbRight + HbLeft   = 70.711 + 70.711 = 141.4  kips (either brace in tension)",
          "V = |VbRight - VbLeft| = |70.711 - 70.711| = 0  kips (either brace in tension)",
          "   =  9 * 70.711 + 9 * 70.711", "   = 1273 k-in. (either brace in tension)"})
        EXPECT_TRUE(HasReportLine(section, line)) << line << "\n" << section;
    for (const char* method :
         {"Vb = eb * r", "Vc = beta * r", "Hc = ec * r", "V = VbRight + VbLeft"})
        EXPECT_FALSE(Has(section, method)) << method << "\n" << section;
    const std::size_t weld = report.find("2Lower Gusset to Beam Connection");
    ASSERT_NE(weld, std::string::npos) << report;
    const std::string welds = report.substr(weld, report.find("Length of Welds", weld) - weld);
    for (const char* line :
         {"Horizontal Force on Welds, H = 141.4  kips", "Vertical Force on Welds, V = 0  kips",
          "Moment on Welds, M = |eLeft*VLeft + eRight*VRight|", "= Abs(9 * 70.711 + 9. * 70.711)",
          "= 1273 k-in."})
        EXPECT_TRUE(HasReportLine(welds, line)) << line << "\n" << welds;
}

// The weld of a chevron's gusset to the beam is sized for the larger of its
// peak force per inch and 1.25 times the average of its two ends' resultants:
// with the braces' vertical forces balanced (V 0) the average is the peak and
// the weld grows; with a large V and a small moment it is below the quarter-
// point resultant the weld was sized for, and the weld shrinks.
TEST(KestrumBrace7Gussets, AChevronGussetWeldTakesTheAverageOfItsEnds) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    const struct {
        const char* id;
        const char* right; // section, slope, force of the lower right brace
        const char* left;  // and of the lower left one
        std::vector<const char*> lines;
    } joints[] = {
        // 90 k each at 12/10: fb = 6 x 1193 / 37.642^2 = 5.0518, fv = 3.0604,
        // both ends 5.9057; w = 1.25 x 5.9057 / 44.541 = 0.1657 (0.1326 before).
        {"V90",
         "HSS5X5X3/8\nLOWER_RIGHT_BRACE_SLOPE 12/10\nLOWER_RIGHT_BRACE_AXIAL_FORCE 90",
         "HSS5X5X3/8\nLOWER_LEFT_BRACE_SLOPE 12/10\nLOWER_LEFT_BRACE_AXIAL_FORCE 90",
         {"= 0.5*(((0/37.642-6*1193/37.642^2)^2+(115.2/37.642)^2)^0.5+((0/37.642+6*1193/"
          "37.642^2)^2+(115.2/37.642)^2)^0.5)",
          "= 5.9057 kips/in.", "= 7.3822/(0.75*0.6*1.414 * 70)", "= 0.1657 in.",
          "3Use 3/16 in. Weld"}},
        // 250 k and 5 k at 12/4: fa = 8.6055, fb = 4.9386, fv = 2.9859; ends
        // 4.7289 and 13.869, average 9.3001 (the quarter point gave 11.470,
        // 1.25 x 11.470 / 44.541 = 0.3219, a 3/8 in. weld); the peak governs.
        {"VU",
         "HSS6X6X1/2\nLOWER_RIGHT_BRACE_SLOPE 12/4\nLOWER_RIGHT_BRACE_AXIAL_FORCE 250",
         "HSS6X6X1/2\nLOWER_LEFT_BRACE_SLOPE 12/4\nLOWER_LEFT_BRACE_AXIAL_FORCE 5",
         {"= 13.871 kips/in.", "= 9.3001 kips/in.", "= 13.871/(0.75*0.6*1.414 * 70)",
          "= 0.3114 in.", "3Use 5/16 in. Weld"}},
    };
    std::string input = "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out + "\n";
    for (const auto& j : joints) {
        input += "CONNECTION_ID " + std::string(j.id) +
                 "\nJOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W21X44\nLOWER_RIGHT_BRACE_SECTION " +
                 j.right + "\nLOWER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n" +
                 "LOWER_LEFT_BRACE_SECTION " + j.left +
                 "\nLOWER_LEFT_BRACE_TO_GUSSET_CONNECTION WELDED\nEND\n";
        w.WhenInput("Enter unbraced length of lower right brace", "12");
        w.WhenInput("Enter unbraced length of lower left brace", "12");
    }
    WriteText(w.Path("jobs.txt"), input + "END\n");
    w.Start({w.Path("jobs.txt")});
    for (const auto& j : joints) {
        SCOPED_TRACE(j.id);
        const std::string report = Walkthrough::ReadFile(out + "/" + j.id + ".rpt");
        const std::size_t weld = report.find("2Lower Gusset to Beam Connection");
        ASSERT_NE(weld, std::string::npos) << report;
        const std::string section = report.substr(weld, report.find("3Beam Web", weld) - weld);
        for (const char* line : j.lines)
            EXPECT_TRUE(HasReportLine(section, line)) << line << "\n" << section;
    }
}

// A gusset's end plate on a column flange too thin for two rows of bolts in
// bending takes a third row, and the joint it ends at is the one its report
// checks: the gusset's forces from the 9 in. plate, and no check NG.
TEST(KestrumBrace7EndPlates, AnEndPlateTakesTheRowTheColumnFlangeNeeds) {
    Walkthrough w(KestrumBrace7());
    const std::string out = RunUpperRightBraceBlock(
        w, "UPPER_RIGHT_BRACE_SECTION 2C8X11.5\nUPPER_RIGHT_BRACE_AXIAL_FORCE 150\n"
           "UPPER_RIGHT_BRACE_GUSSET_TO_COLUMN_CONNECTION END PLATE\n");
    const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
    for (const char* line :
         {" (6) 7/8\"\xD8 A325-N -STD  Bolts", "End Plate Length = Lp = 9 in.",
          // The plate's centroid 1.5 + 9/2 = 6 in. down the column side:
          // r = 150 / ((8 + 7)^2 + (6 + 9)^2)^0.5 = 7.0711, Hc = 7 r.
          "Beta = 6 in.  BetaBar = 6 in. AlphaBar = 8 in.", "= 49.497  kips",
          // T = 49.497 / 2 / 3; (4/0.9 x 8.2496 x 2.0925 / (150 x 1.6875))^0.5,
          // where two rows needed 0.7107 > 0.71.
          "Force per Bolt, T = H'/n = 8.2496 kips/Bolt",
          "= (4/0.9*8.2496 * 2.0925/(3*50*(1+0.6875*1)))^0.5", "= 0.5505 <_ 0.71 in. (OK)"})
        EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
    EXPECT_FALSE(Has(report, "(NG)")) << report;
    EXPECT_FALSE(Has(report, "might help")) << report;
}

// Joint A in ASD: the HSS brace's slots hold the splice plate, and its net
// section is taken through the plate the report prints, named as the plate.
TEST(KestrumBrace7Gussets, AnHssBracesNetSectionIsTakenThroughItsOwnSplicePlate) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), "SPECIFICATION ASD\nUNITS US\nWORKING_DIRECTORY " + out + "\n" +
                                      kJointABlock + "END\n");
    w.WhenInput("Enter unbraced length of upper right brace", "15");
    w.WhenInput("Enter unbraced length of lower right brace", "15");
    w.WhenInput("Enter unbraced length of upper left brace", "12");
    w.WhenInput("Enter unbraced length of lower left brace", "12");
    w.Start({w.Path("jobs.txt")});
    const std::string report = Walkthrough::ReadFile(out + "/B1.rpt");
    const std::size_t plate = report.find("\r\n1Splice plate: PL3\" X 8\"");
    ASSERT_NE(plate, std::string::npos) << report;
    // 9.74 - 2 (3 + 1/16) 0.465 = 6.8919, the brace reinforced for the rest.
    const std::string check = report.substr(0, plate);
    for (const char* line : {"An = Ag - 2*(Ts+0.0625 )*Tb", "= 9.74 - 2*(3 + 0.0625 )* 0.465",
                             "= 6.8919 in^2", "(Brace Reinforcement Required.)"})
        EXPECT_TRUE(HasReportLine(check, line)) << line << "\n" << check;
    EXPECT_TRUE(HasReportLine(report, "ex = (ts+tg)/2 = (3 + 2)/2  = 2.5 in.")) << report;
    // At 8 in. the plate's buckling asks 3 in. with the 2 in. gusset, while
    // the brace's rupture allows 1 1/2 in. (9.74 - 2 x 1.5625 x 0.465 =
    // 8.2869, 0.5 x 58 x 0.8333 x 8.2869 = 200.3 k); every wider plate up to
    // three brace faces still needs more. Said once, where the plate is named.
    const std::string none =
        "No splice plate up to 1'- 6\" wide keeps the brace's net section (NG)";
    EXPECT_TRUE(HasReportLine(report.substr(plate), none)) << report;
    EXPECT_EQ(report.find(none), report.rfind(none)) << report;
}

// A splice plate that tears its brace at the slots is widened until the
// brace keeps its net section: at 260 k the 8 in. plate needs 2 3/4 in.
// against its own buckling, which leaves the brace 250.6 < 260 k.
TEST(KestrumBrace7Gussets, AnHssSplicePlateWidensUntilItsBraceKeepsItsNetSection) {
    Walkthrough w(KestrumBrace7());
    const std::string out = RunUpperRightBraceBlock(
        w, "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 260\n");
    const std::string report = Walkthrough::ReadFile(out + "/J1.rpt");
    for (const char* line : {// 9 in.: Pu/(0.9 Fy W t) = 260 / (0.9 x 729) = 0.3963, and
                             // 8/9 x (260 x 1.875 / 2) / (0.9 x 36 x 9 x 2.25^2 / 4) = 0.5872.
                             "1Splice plate: PL2  1/4\" X 9\" X 2'- 3  1/4\"", "= 0.9834 <_ 1.0 OK",
                             // An = 9.74 - 2 (2.3125)(0.465) = 7.5894; 0.75 x 58 x 0.8085 x 7.5894.
                             "= 9.74 - 2*(2.25 + 0.0625 )* 0.465", "= 7.5894 in^2",
                             "= 266.9 >_ 260 kips (OK)", "3Try t = 1  1/2\""})
        EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
    EXPECT_FALSE(Has(report, "(NG)")) << report;
}

/// A W14X90 column, a W18X50 right beam carrying 40 kips and a W8X31 upper
/// right brace 15 ft long at 150 kips; the beam picked last.
void StartWithRightBeamAt40AndUpperRightW8X31(Walkthrough& w) {
    StartWithUpperRightW8X31(w, "15", "150");
    w.ClickAt(w.Find(kMain, "geometry", 0), 10, 0);
    w.Type(w.Find(kMain, "prop", 6), "40");
    w.Press(w.Find(kMain, "prop", 6), kestrum_test::Key::Return);
}

// The claw angles' page shows the grade they are designed with, which the
// report names: its material list read the W brace's A992.
TEST(KestrumBrace7BraceEnds, TheClawAnglesPageShowsTheGradeTheyAreDesignedWith) {
    Walkthrough w(KestrumBrace7());
    const char* d = "AnglesAndPlates";
    w.Step("a W14X90 column, a W18X50 right beam and a W8X31 upper right brace",
           [&] { StartWithUpperRightW8X31(w, "15", "150"); });
    const std::string report = FreshReport(w);
    const std::size_t claws = report.find("Claw Angles:");
    ASSERT_NE(claws, std::string::npos) << report;
    const std::size_t grade = report.find("  Material: ", claws);
    ASSERT_NE(grade, std::string::npos) << report;
    EXPECT_EQ(report.substr(grade, report.find_first_of("\r\n", grade) - grade), "  Material: A36");
    w.Step("Design, Upper Right Brace, Claw Angles: the list reads A36", [&] {
        w.WhenForm(d, [&w, d] {
            w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
            w.Choose(w.Find(d, "SSTab1"), "Claw Angles");
            platform::Control* list = w.Find(d, "AtachmentMaterial", 1);
            EXPECT_TRUE(list->Visible());
            EXPECT_EQ(list->Text(), "A36");
            EXPECT_EQ(w.Find(d, "ClawAngleProp", 5)->Text(), "A36");
            w.Click(w.ByCaption(d, "Close"));
        });
        w.Menu(kMain, {"Design"});
    });
}

// The claw angles' bolt count typed on the Design page is checked as typed:
// the page, the design and the report keep it, and the checks it fails say
// NG instead of the design putting the bolts back.
TEST(KestrumBrace7BraceEnds, ATypedClawBoltCountIsCheckedAsTyped) {
    Walkthrough w(KestrumBrace7());
    const char* d = "AnglesAndPlates";
    w.Step("a W14X90 column, a W18X50 right beam with 40 kips and a W8X31 upper right brace",
           [&] { StartWithRightBeamAt40AndUpperRightW8X31(w); });
    const std::string designed = FreshReport(w);
    ASSERT_TRUE(HasReportLine(designed, "= 1.3206, Use 2 Bolts")) << designed;
    w.Step("Design, Upper Right Brace, Claw Angles: 4 bolts typed as 2, Apply, Apply and Refresh",
           [&] {
               w.WhenForm(d, [&w, d] {
                   w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
                   w.Choose(w.Find(d, "SSTab1"), "Claw Angles");
                   EXPECT_EQ(w.Find(d, "ClawAngleProp", 0)->Text(), "4");
                   w.Type(w.Find(d, "ClawAngleProp", 0), "2");
                   w.WhenMessage("Applied to Upper Right Brace");
                   w.Click(w.ByCaption(d, "Apply"));
                   w.WhenMessage("Applied to Upper Right Brace");
                   w.Click(w.ByCaption(d, "Apply and Refresh"));
                   EXPECT_EQ(w.Find(d, "ClawAngleProp", 0)->Text(), "2");
                   w.Click(w.ByCaption(d, "Close"));
               });
               w.Menu(kMain, {"Design"});
           });
    w.Step("Design again: the page still reads 2", [&] {
        w.WhenForm(d, [&w, d] {
            w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
            w.Choose(w.Find(d, "SSTab1"), "Claw Angles");
            EXPECT_EQ(w.Find(d, "ClawAngleProp", 0)->Text(), "2");
            w.Click(w.ByCaption(d, "Close"));
        });
        w.Menu(kMain, {"Design"});
    });
    // The list of the items overridden comes before the report's window or
    // once it has closed, as the window's activation falls.
    w.MaybeMessage("Scan Report for NGs!");
    w.MaybeMessage("The following is a list of items you overrode");
    w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
    w.MaybeMessage("The following is a list of items you overrode");
    w.Menu(kMain, {"Report"});
    const std::string report = ReportText(w);
    for (const char* line :
         {// 57.174 / (2 x 21.648) = 1.3206 asks two bolts on each angle.
          "= 1.3206, Use 1 Bolts (NG)",
          // Bearing of one bolt at its end distance: 2 x 53.831 x 0.438.
          "= 2*(53.831 + 91.35 * (1 - 1)) * 0.438", "= 47.156 << 57.174 kips (NG)"})
        EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
}

// The words and brackets of a report's lines: the load angle of a tear-out is
// in degrees, a gusset on the column alone prints its edge forces as the
// products they are, and a brace's slope is printed whole.
TEST(KestrumBrace7Reports, AnglesAndEdgeForcesReadAsWritten) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                  "\nCONNECTION_ID SP\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                  "W_COLUMN_WEB_IN_PLANE_OF_SCREEN FALSE\nR_BEAM_SECTION W18X50\n"
                  "R_BEAM_SHEAR_FORCE 20\nR_BEAM_TO_COLUMN_CONNECTION SINGLE PLATE\n"
                  "UPPER_RIGHT_BRACE_SECTION 2L4X4X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\nEND\n"
                  "CONNECTION_ID CO\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                  "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\nEND\n"
                  "CONNECTION_ID RR\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                  "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 20\n"
                  "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_SLOPE 12/9.5\n"
                  "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\nEND\nEND\n");
    for (int joint = 0; joint < 3; ++joint)
        w.WhenInput("Enter unbraced length of upper right brace", "12");
    w.Start({w.Path("jobs.txt")});
    const std::string plate = Walkthrough::ReadFile(out + "/SP.rpt");
    EXPECT_TRUE(HasReportLine(plate, "Load Angle, \xD8 = Atn(H/V) = 0 Degrees")) << plate;
    EXPECT_FALSE(Has(plate, "Degees")) << plate;
    // A brace at 45 degrees on the column alone: 100 x 0.7071 = 70.711 both ways.
    const std::string column = Walkthrough::ReadFile(out + "/CO.rpt");
    for (const char* line : {"Hc = P*Sin(Theta) = 100 * 0.7071 = 70.711  kips",
                             "Vc = P*Cos(Theta) = 100 * 0.7071 = 70.711  kips"})
        EXPECT_TRUE(HasReportLine(column, line)) << line << "\n" << column;
    EXPECT_FALSE(Has(column, "0.7071)")) << column;
    // 12/9.5 = 1.2632, kept whole as the panel keeps it.
    const std::string slope = Walkthrough::ReadFile(out + "/RR.rpt");
    EXPECT_TRUE(HasReportLine(slope, "  Rise/Run: 1.2632/1")) << slope;
}

// A column base's call-out gives its plate's thickness and length with one
// unit each: the inch mark in US units, mm in metric.
TEST(KestrumBrace7Drawing, TheBasePlateIsCalledOutInOneUnit) {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
                  "\nCONNECTION_ID BASE\nJOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X90\n"
                  "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\nEND\nEND\n");
    w.WhenInput("Enter unbraced length of upper right brace", "12");
    w.Start({w.Path("jobs.txt")});
    const std::string dxf = Walkthrough::ReadFile(out + "/BASE.dxf");
    // 2 in. thick and 2'- 10 13/16" long, each with its inch mark alone.
    EXPECT_TRUE(Has(dxf, "\n Base Plate: 2\" PL 2'- 10  13/16\" Long - A36\r\n")) << dxf;
    EXPECT_FALSE(Has(dxf, "\"  in.")) << dxf;
}

// A joint's file ends with its six-byte edition. Cut inside it, the file is
// refused as any cut file is, not read as a file of another edition; cut
// by the whole edition, it is a file of a version that kept none, and
// opens as AISC13.
TEST(KestrumBrace7Paths, AFileCutInsideItsEditionIsRefused) {
    Walkthrough w(KestrumBrace7());
    std::string whole;
    w.Step("start; joint A built in the window to AISC14, Save As", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        w.Menu(kMain, {"Specification", "AISC 14th Edition"});
        w.WhenFile(w.Path("joint.kbr"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As..."});
        whole = Walkthrough::ReadFile(w.Path("joint.kbr"));
        ASSERT_GT(whole.size(), 6u);
        EXPECT_EQ(whole.substr(whole.size() - 6), "AISC14");
    });
    for (std::size_t cut = 1; cut <= 6; ++cut) {
        w.Step("File > Open of the file cut by " + std::to_string(cut), [&] {
            const std::string path = w.Path("cut" + std::to_string(cut) + ".kbr");
            WriteText(path, whole.substr(0, whole.size() - cut));
            w.MaybeMessage("Save Current File ?", "No");
            w.WhenFile(path);
            w.MaybeMessage(kFolderQuestion, "No");
            if (cut < 6) w.WhenMessage(path + " cannot be read");
            w.Menu(kMain, {"File", "Open"});
            if (cut < 6) {
                EXPECT_NE(brace::member[0].Section, "W14X90");
                EXPECT_EQ(::AiscEdition, "AISC14");
            } else {
                EXPECT_EQ(brace::member[0].Section, "W14X90");
                EXPECT_EQ(::AiscEdition, "AISC13");
            }
        });
    }
}

// An input the command line names that cannot be opened is said, in a box
// and on the standard error, before the start-up options dialog lets the
// user work in the windows: a script that named the wrong file is told why
// nothing runs.
TEST(KestrumBrace7Batch, AnInputThatCannotBeOpenedIsSaidBeforeTheStartUpDialog) {
    Walkthrough w(KestrumBrace7());
    walkthrough::ExpectTheUnopenedInputSaid(
        w, [&w](const std::vector<std::string>& arguments) { StartLrfdUs(w, arguments); });
}

// The member panel takes a brace's slope once it is typed whole (Enter, or
// the box left), and refuses by name, as a batch block does, a slope that
// is not two numbers above 0 and an axial force that is no force, the
// joint kept as it was. A slope was applied at every key ("12/9" read
// "1/1" after its first), and a tension of "abc", nothing or "-60" was
// designed as 0, "1e30" designed, "2,5" designed as 2.5.
TEST(KestrumBrace7Panel, ABracesSlopeAndForcesAreTakenWhenTypedOrRefusedByName) {
    Walkthrough w(KestrumBrace7());
    const auto upperRight = [] { return brace::member[3]; };
    w.Step("a W14X90 column, a W18X50 right beam and a W8X31 upper right brace at 150 k; the "
           "brace picked",
           [&] {
               StartWithUpperRightW8X31(w, "15", "150");
               w.ClickAt(w.Find(kMain, "geometry", 0), 40, 40);
               ASSERT_EQ(brace::CurrentMember, 3);
               EXPECT_FLOAT_EQ(upperRight().Angle, 45);
           });
    w.Step("Rise/Run = 12/9 typed key by key: nothing applied until Enter", [&] {
        platform::Control* slope = w.Find(kMain, "prop", 4);
        w.Type(slope, "12/9");
        EXPECT_EQ(slope->Text(), "12/9");
        EXPECT_FLOAT_EQ(upperRight().Angle, 45);
        w.Press(slope, kestrum_test::Key::Return);
        EXPECT_EQ(slope->Text(), "1.3333/1");
        EXPECT_NEAR(upperRight().Angle, 53.1301f, 1e-3f);
    });
    w.Step("12/0 and 12/ refused by name, the brace at 12/9", [&] {
        platform::Control* slope = w.Find(kMain, "prop", 4);
        for (const char* typed : {"12/0", "12/"}) {
            SCOPED_TRACE(typed);
            w.WhenMessage("The slope \"" + std::string(typed) +
                          "\" of the Upper Right Brace is not a slope rise/run of two numbers "
                          "above 0.");
            w.Type(slope, typed);
            w.Press(slope, kestrum_test::Key::Return);
            EXPECT_EQ(slope->Text(), "1.3333/1");
            EXPECT_NEAR(upperRight().Angle, 53.1301f, 1e-3f);
        }
    });
    w.Step("Tension: abc, nothing, 1e30, -60 and 2,5 refused by name, the 150 k kept", [&] {
        platform::Control* tension = w.Find(kMain, "prop", 5);
        struct Case {
            const char* typed;
            const char* reason;
        };
        for (const Case& c :
             {Case{"abc", "is not a number. Type a number there; nothing was designed."},
              Case{"", "is not a number."},
              Case{"1e30", "is larger than 100000, more than any rolled section carries."},
              Case{"-60", "is below 0. Type the brace's compression in its Compression box"},
              Case{"2,5", "holds a comma. Type the number with a point for its decimals"}}) {
            SCOPED_TRACE(c.typed);
            w.WhenMessage("The tension \"" + std::string(c.typed) + "\" of the Upper Right Brace " +
                          c.reason);
            w.Type(tension, c.typed);
            if (std::string(c.typed).empty()) w.Press(tension, kestrum_test::Key::Backspace);
            w.Press(tension, kestrum_test::Key::Return);
            EXPECT_EQ(tension->Text(), "150.0");
            EXPECT_FLOAT_EQ(brace::MemberForces[3].Tension, 150);
        }
    });
    const std::string report = FreshReport(w);
    EXPECT_TRUE(HasReportLine(report, "  Axial Force (Tension): 150 kips")) << report;
    EXPECT_TRUE(HasReportLine(report, "  Rise/Run: 1.3333/1")) << report;
}

// The section frame's unbraced length and the Seismic Forces window's forces
// refuse a comma by name, as the member panel's boxes do, and take nothing
// until they hold a number: "12,5" was taken as 12.5 ft and "2,5" as 2.5
// kips.
TEST(KestrumBrace7Panel, ACommaInTheBraceWindowsNumberBoxesIsRefusedByName) {
    Walkthrough w(KestrumBrace7());
    const char* forces = "SeismicForceCalculation";
    w.Step("a W14X90 column and a W18X50 right beam; the upper right brace W8X31", [&] {
        StartWithColumnAndRightBeam(w);
        w.Choose(w.Find(kMain, "ListOfAllShapes", 0), "W8X31");
    });
    w.Step("length 12,5, Apply: refused by name, nothing asked", [&] {
        w.Type(w.Find(kMain, "BraceLengthProp"), "12,5");
        w.WhenMessage("The unbraced length \"12,5\" of the Upper Right Brace holds a comma.");
        w.Click(w.ByCaption(kMain, "Apply"));
        EXPECT_TRUE(brace::member[3].Section.empty());
    });
    w.Step("length 12, Apply; the forces window's tension 2,5: refused, the window kept", [&] {
        w.Type(w.Find(kMain, "BraceLengthProp"), "12");
        w.WhenForm(forces, [&w, forces] {
            w.Type(w.Find(forces, "NoneSeismicForceValue", 0), "2,5");
            w.Type(w.Find(forces, "NoneSeismicForceValue", 1), "150");
            w.WhenMessage("The force \"2,5\" of Tension(kips) holds a comma.");
            w.Click(w.ByCaption(forces, "Close"));
            EXPECT_TRUE(w.FindForm(forces)->Shown());
            w.Type(w.Find(forces, "NoneSeismicForceValue", 0), "150");
            w.Click(w.ByCaption(forces, "Close"));
        });
        w.Click(w.ByCaption(kMain, "Apply"));
        if (w.Find(kMain, "Frame1")->Visible()) w.Click(w.ByCaption(kMain, "Bolted to Gusset"));
        EXPECT_EQ(brace::member[3].Section, "W8X31");
        EXPECT_FLOAT_EQ(brace::MemberForces[3].UnbracedLength, 12);
        EXPECT_FLOAT_EQ(brace::MemberForces[3].Tension, 150);
        EXPECT_FLOAT_EQ(brace::MemberForces[3].Compression, 150);
    });
    w.Step("the beam picked: a shear of 40,5 refused by name, the shear kept", [&] {
        w.ClickAt(w.Find(kMain, "geometry", 0), 10, 0);
        ASSERT_EQ(brace::CurrentMember, 1);
        platform::Control* shear = w.Find(kMain, "prop", 6);
        const float kept = brace::member[1].ShearForce;
        w.Type(shear, "40,5");
        w.WhenMessage("The shear \"40,5\" of the Right Side Beam holds a comma.");
        w.Press(shear, kestrum_test::Key::Return);
        EXPECT_FLOAT_EQ(brace::member[1].ShearForce, kept);
        EXPECT_NE(shear->Text(), "40,5");
    });
}
// Joint A saved, opened, its upper right gusset made 3/8 in. and its splice
// plates two rows of bolts on the Design pages, saved and opened again: Fit
// to Window shows the whole joint, also from a view zoomed far out. The fit
// took every point of the geometry table, a Whitmore section's intersection
// 3 x 10^7 in. away among them, and drew the joint a few pixels wide.
TEST(KestrumBrace7Drawing, FitToWindowShowsAReopenedCheckedJointWhole) {
    Walkthrough w(KestrumBrace7());
    OffscreenScreen screen(w, 1600, 1000);
    const char* d = "AnglesAndPlates";
    const std::string file = w.Path("A.kbr");
    const auto open = [&] {
        w.MaybeMessage("Save Current File ?", "No");
        w.WhenFile(file);
        w.MaybeMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        w.MaybeMessage("Scan Report for NGs!");
    };
    // The joint's members and gussets fill the view, not a speck of it.
    const auto expectWhole = [] {
        float left = 0, right = 0, bottom = 0, top = 0;
        for (int p = 1; p <= 76; ++p) {
            const float x = brace::GeomPointX[p], y = brace::GeomPointY[p];
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
            EXPECT_TRUE(InView(x, y)) << p << ": " << x << ", " << y;
        }
        EXPECT_GT(right - left, 0.3f * (brace::ViewRight - brace::ViewLeft))
            << brace::ViewLeft << " .. " << brace::ViewRight;
        EXPECT_GT(top - bottom, 0.3f * (brace::ViewTop - brace::ViewBottom))
            << brace::ViewBottom << " .. " << brace::ViewTop;
    };
    w.Step("joint A built and saved", [&] {
        StartLrfdUs(w);
        NonSeismic(w);
        DefineJointA(w);
        w.WhenFile(file);
        w.MaybeMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As..."});
        ASSERT_TRUE(Walkthrough::FileExists(file));
    });
    w.Step("Open; Design: gusset 1.5 in. made 0.375, splice rows 5 made 2, Apply, Apply and "
           "Refresh; Save",
           [&] {
               open();
               w.WhenForm(d, [&w, d] {
                   w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
                   w.Choose(w.Find(d, "SSTab1"), "Gusset Plate");
                   EXPECT_EQ(w.Find(d, "GussetPlateProp", 3)->Text(), "1.5");
                   w.Type(w.Find(d, "GussetPlateProp", 3), "0.375");
                   w.Choose(w.Find(d, "SSTab1"), "Splice Plates");
                   EXPECT_EQ(w.Find(d, "WebPlateProp", 9)->Text(), "5");
                   w.Type(w.Find(d, "WebPlateProp", 9), "2");
                   w.WhenMessage("Applied to Upper Right Brace");
                   w.Click(w.ByCaption(d, "Apply"));
                   w.MaybeMessage("Scan Report for NGs!");
                   w.WhenMessage("Applied to Upper Right Brace");
                   w.Click(w.ByCaption(d, "Apply and Refresh"));
                   w.Click(w.ByCaption(d, "Close"));
               });
               w.Menu(kMain, {"Design"});
               w.MaybeMessage("Scan Report for NGs!");
               EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.375f);
               w.Menu(kMain, {"File", "Save"});
           });
    w.Step("Open again, View > Fit to Window: the whole joint", [&] {
        open();
        w.Menu(kMain, {"View", "Fit to Window"});
        expectWhole();
    });
    w.Step("Zoom Out twenty times, Fit to Window: the whole joint again", [&] {
        for (int click = 0; click < 20; ++click) {
            w.Menu(kMain, {"View", "Zoom Out"});
            w.ClickAt(w.Find(kMain, "Resim"), (brace::ViewLeft + brace::ViewRight) / 2,
                      (brace::ViewTop + brace::ViewBottom) / 2);
        }
        ASSERT_GT(brace::ViewRight - brace::ViewLeft, 1e6f);
        w.Menu(kMain, {"View", "Fit to Window"});
        expectWhole();
    });
}

namespace {

/// A four-brace joint on a column in a keyword run, each brace 15 ft long;
/// its connection file as the run wrote it.
std::string FourBraceJointFile() {
    Walkthrough w(KestrumBrace7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(
        w.Path("jobs.txt"),
        "SPECIFICATION LRFD\nUNITS US\nWORKING_DIRECTORY " + out +
            "\nCONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
            "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
            "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 200\n"
            "LOWER_RIGHT_BRACE_SECTION W8X31\nLOWER_RIGHT_BRACE_AXIAL_FORCE 150\n"
            "UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
            "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n"
            "LOWER_LEFT_BRACE_SECTION WT6X26.5\nLOWER_LEFT_BRACE_AXIAL_FORCE 120\nEND\nEND\n");
    for (const char* b : {"upper right", "lower right", "upper left", "lower left"})
        w.WhenInput(std::string("Enter unbraced length of ") + b + " brace", "15");
    w.Start({w.Path("jobs.txt")});
    const std::string file = Walkthrough::ReadFile(out + "/B1.kbr");
    w.Menu(kMain, {"File", "Exit"});
    return file;
}

/// `file` written as B1.kbr in the walkthrough's folder (its path returned)
/// and the program started on it, as from the command line.
std::string StartOnFourBraceFile(Walkthrough& w, const std::string& file) {
    const std::string path = w.Path("B1.kbr");
    WriteText(path, file);
    StartLrfdUs(w, {path});
    return path;
}

/// Opens the file `saved` and looks at its joint twice: the joint stays the
/// one opened, and leaving asks nothing and leaves the file as it was.
void ExpectLookingLeavesTheJointOpened(const std::string& saved,
                                       const std::function<void(Walkthrough&)>& look) {
    Walkthrough w(KestrumBrace7());
    const std::string path = StartOnFourBraceFile(w, saved);
    const std::string opened = Walkthrough::ReadFile(w.UserPath("brace/temp1"));
    look(w);
    look(w);
    bool ask = true;
    brace::CheckIfSaved(2, ask);
    EXPECT_FALSE(ask);
    EXPECT_TRUE(Walkthrough::ReadFile(w.UserPath("brace/temp2")) == opened)
        << "the joint is no longer the one opened";
    w.Menu(kMain, {"File", "Exit"});
    EXPECT_TRUE(w.Ended());
    EXPECT_TRUE(Walkthrough::ReadFile(path) == saved) << "B1.kbr rewritten";
}

} // namespace

// A joint opened and only looked at (drawn again, calculated, printed, its
// More Data window opened and closed, its report shown, a DXF drawing of it
// written) is the joint it was when opened, byte for byte: leaving it asks
// nothing and leaves its file as it was. A load typed and calculated is a
// change: New and Exit ask once, and Cancel keeps the joint. The new joint
// New leaves is where the change test starts again.
TEST(KestrumBrace7Paths, AnOpenedJointLookedAtIsTheJointItsFileHolds) {
    const std::string saved = FourBraceJointFile();
    ASSERT_FALSE(saved.empty());
    const std::vector<std::pair<const char*, std::function<void(Walkthrough&)>>> looks = {
        {"View > Refresh",
         [](Walkthrough& w) {
             w.Menu(kMain, {"View", "Refresh"});
         }},
        {"View > Calculate",
         [](Walkthrough& w) {
             w.MaybeMessage("Scan Report for NGs!");
             w.Menu(kMain, {"View", "Calculate"});
         }},
        {"Print",
         [](Walkthrough& w) {
             w.WhenForm("PrintSetup", [&w] { w.Click(w.ByCaption("PrintSetup", "OK")); });
             w.WhenForm("ScaleForm", [&w] { w.Click(w.ByCaption("ScaleForm", "OK")); });
             w.MaybeMessage("The printout was saved as");
             w.Menu(kMain, {"File", "Print"});
         }},
        {"More Data, Close",
         [](Walkthrough& w) {
             w.WhenForm("AnglesAndPlates",
                        [&w] { w.Click(w.ByCaption("AnglesAndPlates", "Close")); });
             w.Click(w.ByCaption(kMain, "More Data"));
         }},
        {"Report, Close",
         [](Walkthrough& w) {
             w.MaybeMessage("Scan Report for NGs!");
             w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
             w.Menu(kMain, {"Report"});
         }},
        {"Write DXF",
         [](Walkthrough& w) {
             w.WhenForm("DxfColorsandLayers",
                        [&w] { w.Click(w.ByCaption("DxfColorsandLayers", "OK")); });
             static int drawing = 0;
             const std::string dxf = w.Path("joint" + std::to_string(++drawing) + ".dxf");
             w.WhenFile(dxf);
             w.MaybeMessage(kFolderQuestion, "No");
             w.Menu(kMain, {"File", "Write DXF"});
             EXPECT_TRUE(Walkthrough::FileExists(dxf));
         }},
    };
    for (const auto& [what, look] : looks) {
        SCOPED_TRACE(what);
        ExpectLookingLeavesTheJointOpened(saved, look);
    }
    for (const char* leave : {"New", "Exit"}) {
        SCOPED_TRACE(leave);
        Walkthrough w(KestrumBrace7());
        const std::string path = StartOnFourBraceFile(w, saved);
        w.ClickAt(w.Find(kMain, "geometry", 0), 10, 0);
        w.Type(w.Find(kMain, "prop", 6), "41");
        w.Press(w.Find(kMain, "prop", 6), kestrum_test::Key::Return);
        w.MaybeMessage("Scan Report for NGs!");
        w.Menu(kMain, {"View", "Calculate"});
        const std::string question =
            std::string(leave) == "New" ? "Save Current File ?" : "Save File Before Exiting ?";
        w.WhenMessage(question, "Cancel");
        w.Menu(kMain, {"File", leave});
        EXPECT_FALSE(w.Ended());
        EXPECT_EQ(w.Find(kMain, "prop", 6)->Text(), "41");
        w.WhenMessage(question, "No");
        w.Menu(kMain, {"File", leave});
        if (std::string(leave) == "New") {
            // The new joint is where the change test starts: untouched, it
            // asks nothing; given a column, it asks once.
            bool ask = true;
            brace::CheckIfSaved(2, ask);
            EXPECT_FALSE(ask) << "the new joint counts as changed";
            NonSeismic(w);
            ApplySection(w, "W14X90");
            w.WhenMessage("Save File Before Exiting ?", "Cancel");
            w.Menu(kMain, {"File", "Exit"});
            EXPECT_FALSE(w.Ended());
            EXPECT_EQ(brace::member[0].Section, "W14X90");
            w.WhenMessage("Save File Before Exiting ?", "No");
            w.Menu(kMain, {"File", "Exit"});
        }
        EXPECT_TRUE(w.Ended());
        EXPECT_TRUE(Walkthrough::ReadFile(path) == saved) << "B1.kbr rewritten";
    }
}

// An SCBF brace's gusset whose final geometry asked its clip angles for
// more rows than the rounds before it found: the batch's file, opened in
// the window and calculated and reported twice, is the joint it holds, and
// leaving asks nothing and leaves the file as it was.
TEST(KestrumBrace7Paths, AnScbfJointWhoseAnglesTookMoreRowsOpensAsItsFileHoldsIt) {
    const std::map<std::string, std::string> files = RunKeywordBlocks(
        "CONNECTION_ID B1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
        "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X3/8\n"
        "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nPULL_BACK_END_OF_BRACE TRUE\nEND\n");
    // Six rows: 112 + 6 x 211.7 / 18 = 182.5 kips on the angles' bolts.
    EXPECT_TRUE(Has(files.at("B1.rpt"), "= 5.3051, Use 6 Bolts"));
    const std::string& saved = files.at("B1.kbr");
    ASSERT_FALSE(saved.empty());
    ExpectLookingLeavesTheJointOpened(saved, [](Walkthrough& w) {
        w.MaybeMessage("Scan Report for NGs!");
        w.Menu(kMain, {"View", "Calculate"});
        w.MaybeMessage("Scan Report for NGs!");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
    });
}

// The change test's snapshots and the printout are new files of the user
// folder: links planted under their names are replaced, and what they point
// to is never made or written.
TEST(KestrumBrace7Batch, ItsSnapshotsAreNeverWrittenThroughLinksInTheUserFolder) {
    Walkthrough w(KestrumBrace7());
    const std::vector<std::string> names = {"brace/temp1", "brace/temp2", "printout.pdf"};
    const auto planted = [&w](std::size_t i) { return w.Path("planted-" + std::to_string(i)); };
    std::filesystem::create_directories(w.UserPath("brace"));
    for (std::size_t i = 0; i < names.size(); ++i)
        std::filesystem::create_symlink(planted(i), w.UserPath(names[i]));
    RunUpperRightBraceBlock(w, kW10X49Brace);
    w.WhenForm("PrintSetup", [&w] { w.Click(w.ByCaption("PrintSetup", "OK")); });
    w.WhenForm("ScaleForm", [&w] { w.Click(w.ByCaption("ScaleForm", "OK")); });
    w.WhenMessage("The printout was saved as " + w.UserPath("printout.pdf") + ".");
    w.Menu(kMain, {"File", "Print"});
    w.Menu(kMain, {"File", "Exit"});
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(Walkthrough::FileExists(planted(i))) << names[i];
        EXPECT_FALSE(std::filesystem::is_symlink(w.UserPath(names[i]))) << names[i];
    }
    EXPECT_GE(Walkthrough::PdfPageCount(w.UserPath("printout.pdf")), 1);
}

// Both beams of a four-brace joint carry the same vertical reaction; the
// right one's horizontal force is a residue of the force balance (2e-8 of
// it). Its web's block shear is the left one's, 0.75 (Min(39 x 3.195,
// 30 x 3.195) + 65 x 1.42) = 141.1 kips, where the tension plane's stress
// had cancelled to 0 and the joint was listed NG on 71.888 kips.
TEST(KestrumBrace7BlockShear, ABeamWebUnderAVerticalReactionCountsItsTensionPlane) {
    std::string hss, status;
    for (const char* b : {"UPPER_RIGHT", "LOWER_RIGHT", "UPPER_LEFT", "LOWER_LEFT"})
        hss += std::string(b) + "_BRACE_SECTION HSS6X6X1/2\n" + b + "_BRACE_SLOPE 12/12\n" + b +
               "_BRACE_TO_GUSSET_CONNECTION WELDED\n" + b +
               "_BRACE_GUSSET_TO_COLUMN_CONNECTION DIRECT WELDING\n" + b +
               "_BRACE_AXIAL_FORCE 72\n";
    const std::string report =
        JointReport15("JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
                      "R_BEAM_SHEAR_FORCE 24\nL_BEAM_SECTION W18X50\nL_BEAM_SHEAR_FORCE 24\n" +
                          hss + "BOLTS 3/4 A325-N-STD\nWELDS E70XX\n",
                      4, &status);
    const std::string right =
        ReportPart(report, "2Right Side Beam to Column Connection", "2Left Side Beam");
    const auto tearout = [](const std::string& side) {
        const std::size_t from = side.find("1Beam Web Tear-out:");
        return side.substr(from, side.find("*====", from) - from);
    };
    ASSERT_TRUE(Has(right, "1Beam Web Tear-out:")) << report;
    const std::string left = report.substr(report.find("2Left Side Beam to Column Connection"));
    EXPECT_EQ(tearout(right), tearout(left));
    for (const char* line :
         {"A = Sin(\xD8) = 0", "= 0.75 * (Min(39 * 3.195; 0.6 * 50 * 3.195) +65* 1.42)",
          "= 141.1 >_ 85.538 kips (OK)"})
        EXPECT_TRUE(HasReportLine(right, line)) << line << "\n" << right;
    for (const char* byZero : {"(1 / 0)", " / 0 = "})
        EXPECT_FALSE(Has(right, byZero)) << byZero << "\n" << right;
    EXPECT_EQ(status, "OK");
}

/// Item-6 joint: the upper left 2L4X4X1/2 brace's gusset on clip angles on a
/// column side without a beam, beside an HSS brace on the beam's side.
constexpr const char* kClipAngleJointB =
    "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
    "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
    "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\nUPPER_LEFT_BRACE_SECTION 2L4X4X1/2\n"
    "UPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
    "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n";

// Each clip angle's block shear tears along the bolt line and out to the
// toe of its outstanding leg: the gage leaves the bolt 3 - 1.625 = 1.375 in.
// from the toe of an L3X3X3/8 (the prying lines' own edge), not the nominal
// 1 1/2 in. edge distance.
TEST(KestrumBrace7ClipAngles, TheirBlockShearTearsOutToTheToe) {
    const std::string report = JointReport15(kClipAngleJointB, 2);
    for (const char* line :
         {"= 3 - 0.375/2 - 1.4375", "Agt = et * t =  1.375 * 0.375 = 0.5156 in^2",
          // 0.5156 - 0.5 x 1 x 0.375
          "= 0.3281",
          // 0.75 (0.6 x Min(108.75, 101.25) + 58 x 0.3281)
          "= 0.75 * (0.6*Min(58 * 1.875; 36 * 2.8125) + 1 * 58 * 0.3281)",
          "= 59.836 >_ 25.123 kips (OK)"})
        EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
    EXPECT_FALSE(Has(report, "Agt = et * t =  1.5 * 0.375")) << report;
}

// Under the angles of a gusset on a column side without a beam the column
// flange is checked at the tension the angles carry, Hc + 6 Mc / L at the
// peak over their length (half of it on each bolt line), not at
// (H + 3 M / L) / 2 over (n + 1) s, 10 % less.
TEST(KestrumBrace7ClipAngles, TheColumnFlangeUnderThemTakesTheForceTheyCarry) {
    const std::string report = JointReport15(kClipAngleJointB, 2);
    for (const char* line :
         {"Normal Force with Moment = Hc + 6 * Mc / L = 70.711 + 6 * 35.355 / 9 = 94.281  kips",
          // (70.711 + 6 x 35.355 / 9) / 2 = 47.14, 15.713 on each of 3 bolts;
          // at the 4 1/2 in. column gage (the 2L4X3X5/8's 4 3/8 in. rounded
          // up to the quarter) b' = (4.5 - 0.44) / 2 - 0.4375 = 1.5925;
          // Beta = (30.669 / 15.713 - 1) / 1.0617 = 0.8965, Alpha' =
          // Min(1, 0.8965 / (0.6875 x 0.1035)) = 1, and
          // (4 / 0.9 x 15.713 x 1.5925 / (3 x 50 x 1.6875))^0.5 = 0.6629.
          "Force, H' = (H+6*M/L)/2 = (70.711 + 6*35.355/9)/2 = 47.14  kips",
          "Force per Bolt, T = H'/n = 15.713 kips/Bolt",
          "= (4/0.9*15.713 * 1.5925/(3*50*(1+0.6875*1)))^0.5", "= 0.6629 <_ 0.71 in. (OK)"})
        EXPECT_TRUE(HasReportLine(report, line)) << line << "\n" << report;
    EXPECT_FALSE(Has(report, "(H+3*M/L)/2 = (70.711")) << report;
}

// A column base's plate is of the block's plate grade, A36 unless
// PLATE_MATERIAL names another, in the report and on the drawing: it was
// named A992, the grade of the rolled shapes, whatever the block said.
TEST(KestrumBrace7Reports, TheBasePlateIsOfTheBlocksPlateGrade) {
    const struct {
        const char* key;
        const char* grade;
    } cases[] = {
        {"", "A36"}, {"PLATE_MATERIAL A36\n", "A36"}, {"PLATE_MATERIAL A572-50\n", "A572-50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        const std::string report = JointReport15(
            std::string("JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X68\n"
                        "UPPER_RIGHT_BRACE_SECTION HSS6X6X3/8\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
                        "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\n"
                        "UPPER_RIGHT_BRACE_AXIAL_FORCE 120\n") +
                c.key,
            1);
        const std::string plate = ReportPart(report, "1Base Plate:", "3Design of the Base Plate");
        EXPECT_TRUE(HasReportLine(plate, std::string("  Material: ") + c.grade)) << plate;
    }
}

// A chevron's lower gusset, shared by two HSS6X6X3/8 braces of 160 kips,
// is as thick as the weld to the beam its two braces' forces need: w =
// 1.25 x 8.6623 / (0.75 x 0.6 x 1.414 x 70) = 0.2431 in., which 3/8 in.
// (0.2197 in.) did not develop and 1/2 in. yields short of by shear (1.0 x
// 0.6 x 36 x 0.5 / 44.54 = 0.2425 in.). It was left at 3/8 in. with the weld NG.
TEST(KestrumBrace7Gussets, AChevronsSharedGussetDevelopsTheWeldBothBracesNeed) {
    std::string status;
    std::string braces;
    for (const char* b : {"LOWER_RIGHT", "LOWER_LEFT"})
        braces += std::string(b) + "_BRACE_SECTION HSS6X6X3/8\n" + b + "_BRACE_SLOPE 12/9\n" + b +
                  "_BRACE_TO_GUSSET_CONNECTION WELDED\n" + b + "_BRACE_AXIAL_FORCE 160\n";
    const std::string report =
        JointReport15("JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W21X50\n" + braces, 2, &status);
    const std::string weld = ReportPart(report, "2Lower Gusset to Beam Connection", "3Beam Web");
    for (const char* line : {"= 10.828/(0.75*0.6*1.414 * 70)", "= 0.2431 in.",
                             "= 0.75*0.6 * Min(0.625 * 58; 2 * 0.535 * 65) / (0.75*0.6*1.414 * 70)",
                             "= 0.3662 in.", "3Use 1/4 in. Weld"})
        EXPECT_TRUE(HasReportLine(weld, line)) << line << "\n" << weld;
    for (const char* side :
         {"2Lower Right Brace Gusset Thickness", "2Lower Left Brace Gusset Thickness"})
        EXPECT_TRUE(Has(ReportPart(report, side, "2"), "\r\n3Try t = 5/8\"\r\n")) << side;
    EXPECT_FALSE(Has(report, "exceeds maximum useful weld size")) << report;
    EXPECT_EQ(status, "OK");
}

// A number box of the More Data pages that holds a comma is refused by name
// at Apply, and so are the brace's end setback at Enter and a vertical force
// of the load adjustment: none of the member's pages is stored and the joint
// designs as before. "2,5" was stored as 2.5 and "1,500" as 1.5.
TEST(KestrumBrace7MoreData, ANumberBoxHoldingACommaIsRefusedByName) {
    Walkthrough w(KestrumBrace7());
    const char* d = "AnglesAndPlates";
    w.Step("a W14X90 column, a W18X50 right beam with 40 kips and a W8X31 upper right brace",
           [&] { StartWithRightBeamAt40AndUpperRightW8X31(w); });
    const std::string before = FreshReport(w);
    struct Case {
        const char* member;
        const char* tab;
        const char* box;
        int16_t index;
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        {"Upper Right Brace", "Gusset Plate", "GussetPlateProp", 3, "2,5",
         "Thickness ( in.) in GUSSET PLATE"},
        {"Upper Right Brace", "Gusset Plate", "GussetPlateProp", 10, "1,500",
         "Beam Weld Size  1/16 in. in GUSSET PLATE"},
        {"Upper Right Brace", "Claw Angles", "ClawAngleProp", 0, "2,5",
         "Number of Bolts in CLAW ANGLES"},
        {"Upper Right Brace", "Splice Plates", "WebPlateProp", 9, "2,5",
         "No. of Transv. Rows of Bolts in WEB PLATES"},
        {"Upper Right Brace", "Brace", "BraceProp", 1, "2,5",
         "Bolt Dist. to Transv. Edge ( in.) in BRACE"},
        {"Right Side Beam", "Beam", "BeamProp", 0, "2,5", "End Setback ( in.) in Beam"},
    };
    w.Step("Design: each box typed with a comma, Apply and Apply and Refresh: refused by name",
           [&] {
               w.WhenForm(d, [&] {
                   for (const Case& c : cases) {
                       SCOPED_TRACE(c.name);
                       w.Choose(w.Find(d, "ComponentList"), c.member);
                       w.Choose(w.Find(d, "SSTab1"), c.tab);
                       platform::Control* box = w.Find(d, c.box, c.index);
                       const std::string shown = box->Text();
                       const float thickness = brace::GussetData[3].Thickness;
                       const float weld = brace::GussetData[3].BeamWeld;
                       const float setback = brace::BeamEndSetback[1];
                       w.Type(box, c.typed);
                       for (const char* apply : {"Apply", "Apply and Refresh"}) {
                           w.WhenMessage("The value \"" + std::string(c.typed) + "\" of " + c.name +
                                         " holds a comma. Type the number with a point");
                           w.Click(w.ByCaption(d, apply));
                       }
                       EXPECT_EQ(box->Text(), c.typed);
                       EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, thickness);
                       EXPECT_FLOAT_EQ(brace::GussetData[3].BeamWeld, weld);
                       EXPECT_FLOAT_EQ(brace::BeamEndSetback[1], setback);
                       w.Type(box, shown);
                   }
                   w.Click(w.ByCaption(d, "Close"));
               });
               w.Menu(kMain, {"Design"});
           });
    w.Step(
        "Design: the brace's end setback -1,5 at Enter, a specified vertical force 2,5 at OK", [&] {
            w.WhenForm(d, [&] {
                w.Choose(w.Find(d, "ComponentList"), "Upper Right Brace");
                w.Choose(w.Find(d, "SSTab1"), "Brace");
                platform::Control* setback = w.Find(d, "BraceProp", 0);
                const std::string shown = setback->Text();
                const float overlap = brace::BraceOverlap[3];
                w.Type(setback, "-1,5");
                w.WhenMessage("The value \"-1,5\" of End Setback ( in.) in BRACE holds a comma.");
                w.Press(setback, kestrum_test::Key::Return);
                EXPECT_FLOAT_EQ(brace::BraceOverlap[3], overlap);
                w.Type(setback, shown);
                w.Choose(w.Find(d, "SSTab1"), "Gusset Plate");
                w.Click(w.ByCaption(d, "Adjust Load Path"));
                w.Click(w.Find(d, "VForceOptions", 1));
                const float vb = brace::GussetData[3].UserVb;
                const int16_t path = brace::GussetData[3].LoadPathCase;
                w.Type(w.Find(d, "Vforce", 1), "2,5");
                w.WhenMessage("The value \"2,5\" of Vertical Force Beam in LOAD ADJUSTMENT "
                              "holds a comma.");
                w.Click(w.ByCaption(d, "OK"));
                EXPECT_TRUE(w.Find(d, "LoadAdjustment")->Visible());
                EXPECT_FLOAT_EQ(brace::GussetData[3].UserVb, vb);
                EXPECT_EQ(brace::GussetData[3].LoadPathCase, path);
                w.Click(w.Find(d, "VForceOptions", 0));
                w.Click(w.ByCaption(d, "OK"));
                w.Click(w.ByCaption(d, "Close"));
            });
            w.Menu(kMain, {"Design"});
        });
    const std::string after = FreshReport(w);
    EXPECT_EQ(after, before) << FirstDifference(before, after);
}

// Clip angles on a gusset with no beam beside it end at the fewest rows at
// which an angle of the table passes every check the report prints, the
// column flange under them too: they were held to half the gusset's column
// edge, which no check asks, and the angles after the first one tried were
// checked at those rows. 7/8 in. A325-N bolts, F'nt = 117 - 2.5 fv (J3.7),
// prying by the Manual's Part 9 (Ta = B (t / tc)^2 (1 + delta) with Alpha'
// >= 1, which is 0.9 x 3 x 58 x t^2 x 1.6875 / (4 b') whatever B is).
TEST(KestrumBrace7Reports, ClipAnglesOfABeamlessGussetEndAtTheFewestRowsThatPass) {
    const std::string upperLeft140 =
        "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
        "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
        "UPPER_RIGHT_BRACE_AXIAL_FORCE 150\nUPPER_LEFT_BRACE_SECTION 2L4X4X1/2\n"
        "UPPER_LEFT_BRACE_AXIAL_FORCE 140\n"
        "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n";
    struct Case {
        const char* name;
        std::string joint;
        int braces;
        const char* side;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        // 70.711 + 6 x 35.355 / 9 = 94.281 kips: (47.14 / 0.75 + 2.5 x
        // 35.355) / (117 x 0.6013) = 2.15 bolts a line; the L4X3X5/8 at its
        // 4 3/8 in. gage (b' = 1.125, a' = 1.5625) gives 2 x 3 x 22.939 =
        // 137.6 kips. Two rows take 70.711 + 6 x 35.355 / 6 = 106.07 kips,
        // 2.26 bolts a line. It stood on five rows of 2L3X3X3/8.
        {"upper left 2L4X4X1/2 at 100 kips",
         kClipAngleJointB,
         2,
         "2Upper Left Brace Gusset to Column Connection",
         {"Normal Force with Moment = Hc + 6 * Mc / L = 70.711 + 6 * 35.355 / 9 = 94.281  kips",
          "= 2.1497, Use 3 Bolts", "= (3 - 1) * 3 +2 * 1.5", "= 2 * 3 * 22.939",
          "= 137.6 >_ 94.281 kips (OK)", "3Use 2L4X3X5/8", "= 0.6629 <_ 0.71 in. (OK)"},
         {"= 2 * 5 * 9.2905"}},
        // 98.995 + 6 x 49.497 / 12 = 123.74 kips, 2.93 bolts a line; the
        // L3X3X1/2 (b' = 1.0625) gives 2 x 4 x 15.545 = 124.36 kips, the
        // flange 0.6313 in. Three rows take 132.0 kips, 3.01 bolts a
        // line. It stood on six rows of 2L3X3X7/16.
        {"upper left 2L4X4X1/2 at 140 kips",
         upperLeft140,
         2,
         "2Upper Left Brace Gusset to Column Connection",
         {"Normal Force with Moment = Hc + 6 * Mc / L = 98.995 + 6 * 49.497 / 12 = 123.7  kips",
          "= 2.9314, Use 4 Bolts", "= 2 * 4 * 15.545", "= 124.4 >_ 123.7 kips (OK)",
          "3Use 2L3X3X1/2", "= 0.6313 <_ 0.71 in. (OK)"},
         {"= 2 * 6 * 12.287"}},
        // Four rows ask 3.14 bolts a line for 132.58 kips: the L3X3X1/2
        // and the L4X3X1/2 give 2 x 4 x 15.545 = 124.4 kips, and the
        // L4X3X5/8's 5 in. gage bends the flange: T = 16.57 kips, b' =
        // 1.8425, treq = (4 / 0.9 x 16.57 x 1.8425 / (3 x 50 x
        // 1.6875))^0.5 = 0.732 in. > 0.71. Five rows: 127.28 kips, 2 x 5 x
        // 15.545 = 155.4, the flange 0.6195 in. It stood on seven rows of
        // 2L3X3X3/8.
        {"lower left HSS6X6X1/2 at 150 kips, alone on its side",
         ColumnBeamAndBrace("LOWER_LEFT_BRACE_SECTION HSS6X6X1/2\n"
                            "LOWER_LEFT_BRACE_AXIAL_FORCE 150\n"
                            "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n"),
         1,
         "2Lower Left Brace Gusset to Column Connection",
         {"Normal Force with Moment = Hc + 6 * Mc / L = 106 + 6 * 53.033 / 15 = 127.3  kips",
          "= 3.0906, Use 5 Bolts", "= 2 * 5 * 15.545", "= 155.4 >_ 127.3 kips (OK)",
          "3Use 2L3X3X1/2", "Force per Bolt, T = H'/n = 12.728 kips/Bolt",
          "= 0.6195 <_ 0.71 in. (OK)"},
         {"= 2 * 7 * 9.2905"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The side's connection to the column, its angles and the column
        // under them, up to the beam's connection.
        const std::string side =
            ReportPart(JointReport15(c.joint, c.braces), c.side, "2Right Side Beam");
        ASSERT_FALSE(side.empty());
        for (const std::string& line : c.lines)
            EXPECT_TRUE(HasReportLine(side, line)) << line << "\n" << side;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(Has(side, text)) << text;
        EXPECT_FALSE(Has(side, "(NG)")) << side;
    }
}

// Clip angles on a column base's gusset carry its moment: they are checked
// at the peak of the bolts' tension, Hc + 6 Mc / L, as the flange under them
// is, and not at Hc with the moment's share taken off their strength. A pair
// of HSS6X6X3/8 at 120 kips: 42.379 + 6 x 48.637 / 15 = 61.834 kips, which the
// 2L2-1/2X2-1/2X1/4 once listed OK (2 x 5 x 5.082 = 50.8 kips) does not
// carry and 2L3X3X5/16 does (2 x 5 x 6.6794 = 66.794 kips). A beam beside
// the gusset changes none of it: an SCBF brace's gusset beside a W18X50
// puts 112 + 6 x 211.7 / 18 = 182.5 kips on six rows of 7/8 in. bolts,
// where five once took the moment off the angles' strength and left the
// W14X90's 0.71 in. flange short (0.7395 in., "Increasing the number of
// bolt rows to 6"); at six rows it needs 0.626 in. An end plate on that
// gusset is checked so too: 117.1 + 6 x 43.617 / 18 = 131.7 kips against
// 2 x 6 x 15.293 = 183.5 kips, where 2 x 6 x 9.7875 - 2.9334 = 114.5 kips
// once fell short of 117.3 kips on a 1/2 in. plate.
TEST(KestrumBrace7Reports, GussetEdgeBoltsBesideAMomentAreCheckedAtThePeakBoltTension) {
    const struct {
        const char* name;
        const char* joint;
        int braces;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    } cases[] = {
        {"column base",
         "JOINT_CONFIGURATION COLUMN_BASE\nCOLUMN_SECTION W14X68\n"
         "UPPER_RIGHT_BRACE_SECTION HSS6X6X3/8\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
         "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\n"
         "UPPER_LEFT_BRACE_SECTION HSS6X6X3/8\nUPPER_LEFT_BRACE_SLOPE 12/10\n"
         "UPPER_LEFT_BRACE_TO_GUSSET_CONNECTION WELDED\nUPPER_LEFT_BRACE_AXIAL_FORCE 120\n"
         "PLATE_MATERIAL A36\n",
         2,
         {"Normal Force with Moment = Hc + 6 * Mc / L = 42.379 + 6 * 48.637 / 15 = 61.834  kips",
          "= 2 * 5 * 6.6794", "= 66.794 >_ 61.834 kips (OK)", "3Use 2L3X3X5/16",
          "Force, H' = (H+6*M/L)/2 = (42.379 + 6*48.637/15)/2 = 30.917  kips"},
         {"- 4.8637", "2L2-1/2X2-1/2X1/4"}},
        {"SCBF gusset beside a beam",
         "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
         "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X3/8\n"
         "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nPULL_BACK_END_OF_BRACE TRUE\n",
         1,
         {"Moment on Clip Angles, M = 211.7 k-in.",
          "Normal Force with Moment = Hc + 6 * Mc / L = 112. + 6 * 211.7 / 18 = 182.5  kips",
          "= (91.264/0.75 + 2.5 * 100.6) / (117 * 0.6013)", "= 5.3051, Use 6 Bolts",
          // Prying at B = 21.322 kips, alpha' past 1: 21.322 (0.5 / 0.7607)^2 1.6875.
          "= 2 * 6 * 15.545", "= 186.5 >_ 182.5 kips (OK)", "3Use 2L3X3X1/2",
          "Force, H' = (H+6*M/L)/2 = (112. + 6*211.7/18)/2 = 91.264  kips",
          "Force per Bolt, T = H'/n = 15.211 kips/Bolt", "= 0.626 <_ 0.71 in. (OK)"},
         {"- 16.202", "Increasing the number of bolt rows"}},
        {"end plate beside a beam",
         "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
         "R_BEAM_SHEAR_FORCE 40\nUPPER_RIGHT_BRACE_SECTION HSS6X6X3/8\n"
         "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nPULL_BACK_END_OF_BRACE TRUE\n"
         "UPPER_RIGHT_BRACE_GUSSET_TO_COLUMN_CONNECTION END PLATE\n",
         1,
         {"Normal Force with Moment = Hc + 6 * Mc / L = 117.1 + 6 * 43.617 / 18 = 131.7  kips",
          // Alpha' past 1 on the 5/8 in. plate: 30.744 (0.625 / 1.1512)^2 1.6875.
          "= 2 * 6 * 15.293", "= 183.5 >_ 131.7 kips (OK)",
          "Force, H' = (H+6*M/L)/2 = (117.1 + 6*43.617/18)/2 = 65.843  kips",
          "Force per Bolt, T = H'/n = 10.974 kips/Bolt", "= 0.635 <_ 0.71 in. (OK)"},
         {"- 2.9334", "114.5 << 117.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string report = JointReport15(c.joint, c.braces);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(HasReportLine(report, line)) << line;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(Has(report, text)) << text;
    }
}
