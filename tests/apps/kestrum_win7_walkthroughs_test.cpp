// KestrumWin7 driven through its real windows as a user drives it, one long
// user path a walkthrough, and the code behind of every window it opens.
#include "tests/apps/walkthrough.h"

#include "exchange/program_windows.h"
#include "graphics/graphics_globals.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/session_files.h"
#include "model/shut_down.h"
#include "platform/qt/qt_snapshot.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "tests/platform/qt/window_fit.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"
#include "windows/dxf_colors_and_layers.h"
#include "windows/excel_import.h"
#include "windows/kestrum_win.h"
#include "windows/more_attachments.h"
#include "windows/print_setup.h"
#include "windows/report.h"
#include "windows/scale_form.h"
#include "windows/seismic_design_2005.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

using walkthrough::Walkthrough;

walkthrough::Program KestrumWin7() {
    return {
        "KestrumWin7", PrepareKestrumWin7, []() -> platform::Form& { return KestrumWin(); }, {}};
}

constexpr const char* kMain = "KestrumWin";
constexpr const char* kFolderQuestion = "as the default file location?";

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// The program started in LRFD and US units, the start-up dialog answered
/// by its options and OK, the about box by OK.
void StartLrfdUs(Walkthrough& w, const std::vector<std::string>& arguments = {}) {
    w.WhenForm("SpecAndUSorMetric", [&w] {
        w.Click(w.ByCaption("SpecAndUSorMetric", "Run KestrumWin-LRFD (US System of Units)"));
        w.Click(w.ByCaption("SpecAndUSorMetric", "U.S. Shapes (US System of Units)"));
        w.Click(w.ByCaption("SpecAndUSorMetric", "OK"));
    });
    w.WhenMessage("Design of Steel Connections");
    w.Start(arguments);
}

/// A design method and unit system as the start-up dialog offers them, a
/// flange joint and a column splice of their own shapes and loads, and the
/// grade of the default bolt as a bolt designation shows it.
struct Session {
    const char* name;
    const char* method; // the batch keywords' SPECIFICATION and UNITS
    const char* units;
    const char* module; // the start-up dialog's options
    const char* shapes;
    const char* column;
    const char* beam;
    const char* shear;
    const char* compression;
    const char* tension;
    const char* grade;
};

const Session kSessions[] = {
    {"US ASD", "ASD", "US", "Run KestrumWin-ASD (US System of Units)",
     "U.S. Shapes (US System of Units)", "W14X90", "W18X50", "40", "300", "50", " A325-N"},
    {"US LRFD", "LRFD", "US", "Run KestrumWin-LRFD (US System of Units)",
     "U.S. Shapes (US System of Units)", "W14X90", "W18X50", "40", "300", "50", " A325-N"},
    {"metric ASD", "ASD", "Metric", "Run KestrumWin-ASDM (Metric Units)",
     "U.S. Shapes (Metric Units)", "W360X134", "W410X60", "200", "1300", "220", " A325M-N"},
    {"metric LRFD", "LRFD", "Metric", "Run KestrumWin-LRFDM (Metric Units)",
     "U.S. Shapes (Metric Units)", "W360X134", "W410X60", "200", "1300", "220", " A325M-N"},
};

/// The program started in the session's method and units, Non-Seismic.
void StartIn(Walkthrough& w, const Session& s) {
    w.WhenForm("SpecAndUSorMetric", [&w, &s] {
        w.Click(w.ByCaption("SpecAndUSorMetric", s.module));
        w.Click(w.ByCaption("SpecAndUSorMetric", s.shapes));
        w.Click(w.ByCaption("SpecAndUSorMetric", "OK"));
    });
    w.WhenMessage("Design of Steel Connections");
    w.Start();
    w.Click(w.ByCaption(kMain, "Non-Seismic"));
    w.Click(w.ByCaption(kMain, "CLOSE"));
}

/// The start as above, and the seismic question answered Non-Seismic.
void StartNonSeismic(Walkthrough& w) {
    StartLrfdUs(w);
    w.Click(w.ByCaption(kMain, "Non-Seismic"));
    w.Click(w.ByCaption(kMain, "CLOSE"));
}

/// The report the viewer shows: the session's report file.
std::string ReportText(Walkthrough& w) {
    return Walkthrough::ReadFile(w.UserPath("scratch." + SessionNumber));
}

/// A W14X90 column and a W18X50 right beam with 40 kips of shear, on
/// double clip angles picked in the right side's connection options, whose
/// page takes a 3/4 in. bolt from the bolt selection of its support-side box.
void FirstJoint(Walkthrough& w) {
    w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
    w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
    w.Type(w.Find(kMain, "MemProp", 10), "40");
    w.Press(w.Find(kMain, "MemProp", 10), kestrum_test::Key::Tab);
    w.WhenForm("ConnectionOptions", [&w] {
        w.Click(w.ByCaption("ConnectionOptions", "Clip Angles"));
        w.WhenForm("Attachments", [&w] {
            w.WhenForm("BoltSelection", [&w] {
                w.Choose(w.Find("BoltSelection", "BoltSize"), "3/4");
                w.Click(w.ByCaption("BoltSelection", "OK"));
            });
            w.Click(w.Find("Attachments", "ClipAngleProp", 2));
            EXPECT_TRUE(Has(w.Find("Attachments", "ClipAngleProp", 2)->Text(), "3/4"))
                << w.Find("Attachments", "ClipAngleProp", 2)->Text();
            w.Click(w.ByCaption("Attachments", "OK"));
        });
        w.Click(w.ByCaption("ConnectionOptions", "Shear Connection"));
        w.Click(w.ByCaption("ConnectionOptions", "OK"));
    });
    w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
}

void FirstJointThroughItsReportFilesAndOutputs(Walkthrough& w) {
    std::string report;
    w.Step("start in LRFD and US units", [&] {
        StartLrfdUs(w);
        EXPECT_TRUE(w.Find(kMain, "SeismicOrNonSeismicSelection")->Visible());
    });
    w.Step("Non-Seismic, then CLOSE", [&] {
        w.Click(w.ByCaption(kMain, "Non-Seismic"));
        w.Click(w.ByCaption(kMain, "CLOSE"));
        EXPECT_FALSE(w.Find(kMain, "SeismicOrNonSeismicSelection")->Visible());
    });
    w.Step("the members, a load and clip angles with their bolts", [&] { FirstJoint(w); });
    w.Step("Calculate", [&] { w.Menu(kMain, {"Calculate"}); });
    w.Step("the report: Go To a heading, Scan NGs, Save as text, Close", [&] {
        w.WhenForm("Report", [&w] {
            w.Menu("Report", {"GoTo"});
            auto* headings = static_cast<platform::ListBox*>(w.Find("Report", "HeadingList"));
            ASSERT_TRUE(headings && headings->Visible() && headings->ListCount() > 1);
            // A heading moves the page to it.
            const int16_t top =
                static_cast<platform::ScrollBar*>(w.Find("Report", "ReportVScroll"))->Value();
            w.DoubleClickEntry(headings, headings->List(headings->ListCount() - 1));
            EXPECT_NE(static_cast<platform::ScrollBar*>(w.Find("Report", "ReportVScroll"))->Value(),
                      top);
            w.Menu("Report", {"GoTo"});
            w.WhenMessage("There are No NG's!");
            w.DoubleClickEntry(headings, "Scan NGs");
            w.WhenFile(w.Path("report.txt"));
            w.WhenMessage(kFolderQuestion, "No");
            w.Menu("Report", {"Save"});
            w.Menu("Report", {"Close"});
        });
        w.Menu(kMain, {"Report"});
        report = ReportText(w);
        EXPECT_TRUE(Has(report, "W18X50")) << report.substr(0, 400);
        EXPECT_TRUE(Walkthrough::FileExists(w.Path("report.txt")));
    });
    w.Step("Save As, New, Open: the same report", [&] {
        w.WhenFile(w.Path("joint.ksm"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Save As"});
        ASSERT_TRUE(Walkthrough::FileExists(w.Path("joint.ksm")));
        w.Menu(kMain, {"File", "New"});
        EXPECT_EQ(w.Find(kMain, "ShapeTable", 2)->Text(), "None");
        w.WhenFile(w.Path("joint.ksm"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        EXPECT_EQ(w.Find(kMain, "ShapeTable", 2)->Text(), "W18X50");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        EXPECT_EQ(ReportText(w), report);
    });
    w.Step("Print to the PDF printer: the report and the drawing", [&] {
        w.WhenForm("PrintSetup", [&w] { w.Click(w.ByCaption("PrintSetup", "OK")); });
        w.WhenForm("ScaleForm", [&w] { w.Click(w.ByCaption("ScaleForm", "OK")); });
        w.WhenMessage("The printout was saved as " + w.UserPath("printout.pdf") + ".");
        w.Menu(kMain, {"File", "Print"});
        EXPECT_GE(Walkthrough::PdfPageCount(w.UserPath("printout.pdf")), 2);
    });
    w.Step("Write Dxf through its set-up: the members on the layer typed", [&] {
        w.WhenForm("DxfColorsandLayers", [&w] {
            w.Type(w.Find("DxfColorsandLayers", "dxflayers", 0), "STEEL");
            w.Click(w.ByCaption("DxfColorsandLayers", "OK"));
        });
        w.WhenFile(w.Path("joint.dxf"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Write Dxf"});
        const auto layers =
            Walkthrough::DxfEntityLayers(Walkthrough::ReadFile(w.Path("joint.dxf")));
        EXPECT_NE(std::find(layers.begin(), layers.end(), "STEEL"), layers.end());
        EXPECT_EQ(std::find(layers.begin(), layers.end(), "KSM1"), layers.end());
    });
    w.Step("Exit: the DXF set-up changed the connection, so it asks", [&] {
        w.WhenMessage("Save File Before Exiting ?", "No");
        w.Menu(kMain, {"File", "Exit"});
        EXPECT_TRUE(w.Ended());
    });
}

/// The session's report as the Report command writes and shows it.
std::string ReportShown(Walkthrough& w) {
    w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
    w.Menu(kMain, {"Report"});
    return ReportText(w);
}

void TypeRightShear(Walkthrough& w, const std::string& text) {
    w.Type(w.Find(kMain, "MemProp", 10), text);
    w.Press(w.Find(kMain, "MemProp", 10), kestrum_test::Key::Tab);
}

void CalculateANewJointAndItsLoads(Walkthrough& w) {
    w.Step("start, Non-Seismic; the members and 40 kips, no details opened", [&] {
        StartNonSeismic(w);
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        TypeRightShear(w, "40");
    });
    w.Step("Calculate designs the clip angles the connection options show", [&] {
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, "Clip Angles")) << report.substr(0, 800);
        EXPECT_TRUE(Has(report, "Shear: 40 kips")) << report.substr(0, 800);
    });
    w.Step("a shear that is no number is refused by name, as typed", [&] {
        TypeRightShear(w, "abc");
        EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "abc");
        w.WhenMessage("The load \"abc\" in the row R-Beam");
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "abc");
    });
    w.Step("a shear with a comma is refused by name, not designed at 1.5 kips", [&] {
        TypeRightShear(w, "1,500");
        w.WhenMessage("The load \"1,500\" in the row R-Beam Vu (kips) = holds a comma.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "1,500");
    });
    w.Step("a negative shear is designed at its size", [&] {
        TypeRightShear(w, "-60");
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, "Shear: 60 kips")) << report.substr(0, 800);
    });
}

/// How many pixels of the main window's drawing area are not its background.
std::size_t DrawnPixels() {
    int width = 0;
    const std::vector<int32_t> pixels = platform::qt::PicturePixels(KestrumWin().resim, width);
    const int32_t background = KestrumWin().resim.BackColor();
    return static_cast<std::size_t>(
        std::count_if(pixels.begin(), pixels.end(), [&](int32_t p) { return p != background; }));
}

void EmptyRightShear(Walkthrough& w) {
    w.Type(w.Find(kMain, "MemProp", 10), "");
    w.Press(w.Find(kMain, "MemProp", 10), kestrum_test::Key::Backspace);
    w.Press(w.Find(kMain, "MemProp", 10), kestrum_test::Key::Tab);
}

void RefusedLoadsLeaveNoDesignStanding(Walkthrough& w) {
    const std::string row = "\" in the row R-Beam Vu (kips) = is ";
    w.Step("start, Non-Seismic; the members and 40 kips, calculated", [&] {
        StartNonSeismic(w);
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        TypeRightShear(w, "40");
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_TRUE(Has(ReportShown(w), "Shear: 40 kips"));
        EXPECT_GT(DrawnPixels(), 0u);
    });
    w.Step("a shear that is no number: refused, and the design of 40 kips is gone", [&] {
        TypeRightShear(w, "abc");
        w.WhenMessage("The load \"abc" + row + "not a number.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(DrawnPixels(), 0u) << "the drawing of 40 kips still stands";
        // The report says there is no design rather than show the old one.
        w.WhenMessage("The connection is not designed. The load \"abc" + row + "not a number.");
        w.Menu(kMain, {"Report"});
        EXPECT_EQ(DrawnPixels(), 0u);
        // Nor can the old design be checked as this joint's.
        w.WhenMessage("You should let the program design the connection first");
        w.Menu(kMain, {"Mode", "Check"});
    });
    w.Step("the box emptied: refused as no number, not designed at 1 kip", [&] {
        TypeRightShear(w, "40");
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        EmptyRightShear(w);
        EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "");
        w.WhenMessage("The load \"" + row + "not a number.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "");
        EXPECT_EQ(DrawnPixels(), 0u);
    });
    w.Step("a shear typed below 1 kip is still designed at 1 kip", [&] {
        TypeRightShear(w, "0.4");
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "1");
        EXPECT_TRUE(Has(ReportShown(w), "Shear: 1 kips"));
        EXPECT_GT(DrawnPixels(), 0u);
    });
    w.Step("a shear no connection carries is refused past its bound", [&] {
        TypeRightShear(w, "1e30");
        w.WhenMessage("The load \"1e30" + row +
                      "larger than 100000, more than any rolled section carries.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(DrawnPixels(), 0u);
        w.WhenMessage("The connection is not designed. The load \"1e30");
        w.Menu(kMain, {"Report"});
    });
}

/// The seismic design dialog, open: the AISC 358 end plate or reduced
/// beam section `type` for a special moment frame with R > 3, the right
/// beam's span and gravity load, an end plate's bolts from the bolt box,
/// then CONTINUE.
void SeismicDesign(Walkthrough& w, const std::string& type) {
    const char* d = "SeismicDesign2005";
    w.Click(w.ByCaption(d, "Prequalified Connections, ANSI/AISC 358-05"));
    w.Click(w.ByCaption(d, "R >  3"));
    w.Click(w.ByCaption(d, "SMF"));
    w.Click(w.ByCaption(d, type));
    w.Type(w.Find(d, "BeamLength", 0), "20");
    w.Type(w.Find(d, "GravityLoads", 2), "12");
    w.Type(w.Find(d, "GravityLoads", 3), "10");
    if (type != "RBS") {
        // The bolt box opens the bolt selection at a click.
        w.WhenForm("BoltSelection", [&w] { w.Click(w.ByCaption("BoltSelection", "OK")); });
        w.Click(w.Find(d, "SeismicBoltSelection", 0));
    }
    w.Click(w.ByCaption(d, "CONTINUE"));
}

/// Every call-out the drawing placed (its arrow, knee and shelf's end), and
/// all it drew with their texts, inside the window the drawing area shows.
void ExpectCalloutsInView() {
    const float left = std::min(ViewX1, ViewX2), right = std::max(ViewX1, ViewX2);
    const float bottom = std::min(ViewY1, ViewY2), top = std::max(ViewY1, ViewY2);
    EXPECT_TRUE(DrawMinX >= left && DrawMaxX <= right && DrawMinY >= bottom && DrawMaxY <= top)
        << "drawn x " << DrawMinX << ".." << DrawMaxX << ", y " << DrawMinY << ".." << DrawMaxY
        << " outside x " << left << ".." << right << ", y " << bottom << ".." << top;
    for (int id = 1; id < kAnnotationIds; ++id)
        for (int k = 1; k <= 3; ++k) {
            const float x = CalloutX[k][id], y = CalloutY[k][id];
            if (x == 0 && y == 0) continue;
            EXPECT_TRUE(x >= left && x <= right && y >= bottom && y <= top)
                << "call-out " << id << " point " << k << " at (" << x << ", " << y
                << ") outside x " << left << ".." << right << ", y " << bottom << ".." << top;
        }
}

void SeismicChooserBothWaysAndTheAisc358Designs(Walkthrough& w) {
    w.Step("start, Non-Seismic, CLOSE", [&] { StartNonSeismic(w); });
    w.Step("File > New asks afresh: Seismic can be chosen", [&] {
        w.Menu(kMain, {"File", "New"});
        EXPECT_TRUE(w.Find(kMain, "SeismicOrNonSeismicSelection")->Visible());
        w.Click(w.ByCaption(kMain, "Seismic"));
        // Until the chooser is shown afresh, the choice stands.
        EXPECT_FALSE(w.ByCaption(kMain, "Non-Seismic")->Enabled());
        EXPECT_FALSE(w.Find(kMain, "MemProp", 10)->Enabled());
    });
    w.Step("the members, CLOSE: the seismic design dialog", [&] {
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        w.WhenForm("SeismicDesign2005", [&w] { SeismicDesign(w, "4E"); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
    });
    const struct {
        const char* type;
        const char* reportLine;
    } designs[] = {
        {"4E", "Connection Type:4-Bolt_Unstiffened End PLate"},
        {"4ES", "Connection Type:4-Bolt_Stiffened End PLate"},
        {"8ES", "Connection Type:8-Bolt_Stiffened End PLate"},
        {"RBS", "Connection Type:RBS"},
    };
    for (const auto& design : designs) {
        const std::string type = design.type;
        w.Step("the seismic design of a " + type + " connection and its report", [&] {
            if (type != "4E") {
                w.WhenForm("SeismicDesign2005", [&w, type] { SeismicDesign(w, type); });
                w.Click(w.ByCaption(kMain, "Seismic Design"));
            }
            w.MaybeMessage("Scan Report for NG's.");
            w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
            w.Menu(kMain, {"Report"});
            EXPECT_TRUE(Has(ReportText(w), design.reportLine)) << type;
        });
    }
}

/// FEMA-350 chosen in the seismic design dialog and CONTINUE: the right
/// beam's FEMA-350 frame, its welded-web type with span, story height and
/// gravity load, and its Close, which designs it.
void ReducedBeamSectionDrawingShowsItsNotes(Walkthrough& w) {
    w.Step("start, Seismic, the members, CLOSE: an RBS design, CONTINUE", [&] {
        StartLrfdUs(w);
        w.Click(w.ByCaption(kMain, "Seismic"));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        w.WhenForm("SeismicDesign2005", [&w] { SeismicDesign(w, "RBS"); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        w.MaybeMessage("Scan Report for NG's.");
    });
    w.Step("the doubler and stiffener notes are in the view", [&] {
        EXPECT_GT(DoublerPlate.Thickness, 0);
        ExpectCalloutsInView();
    });
    // W14X90 (tf 0.71, k 2) with a W18X50: the reduced section's panel zone
    // asks 3/16 in. from strength and its minimum (17.43 + 12.58) / 90 =
    // 0.333, so 3/8 in.; the column's fillet weld detail asks 2 - 0.71 -
    // 3/8 = 0.915, ordered as 1 in. Each panel zone section of the report and
    // the drawing's call-out carry that one plate.
    w.Step("the report and the drawing carry one doubler, 1 in.", [&] {
        const std::string report = ReportShown(w);
        std::vector<std::string> doublers;
        const std::string head = "Doubler Plate Thickness = ";
        for (size_t at = report.find(head); at != std::string::npos; at = report.find(head, at + 1))
            doublers.push_back(report.substr(at, report.find_first_of("\r\n", at) - at));
        EXPECT_EQ(doublers, std::vector<std::string>(2, head + "1 in. ")) << report;
        w.WhenForm("DxfColorsandLayers",
                   [&w] { w.Click(w.ByCaption("DxfColorsandLayers", "OK")); });
        w.WhenFile(w.Path("rbs.dxf"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Write Dxf"});
        std::vector<std::string> plates;
        for (const std::string& text :
             Walkthrough::DxfTexts(Walkthrough::ReadFile(w.Path("rbs.dxf"))))
            if (text.rfind("PL ", 0) == 0 && Has(text, "X 12.625IN.X")) plates.push_back(text);
        ASSERT_EQ(plates.size(), 1u) << "the doubler's call-out, by its width 14 - 2 x 0.71";
        // The drawing writes its texts in capitals.
        EXPECT_TRUE(Has(plates[0], "X 12.625IN.X 1IN. - ")) << plates[0];
    });
}

void FemaDesign(Walkthrough& w) {
    const char* d = "SeismicDesign2005";
    w.Click(w.ByCaption(d, "Prequalified Connections, FEMA-350"));
    // Nothing of an AISC 358 connection chosen before stays on offer.
    for (int16_t box = 0; box < 2; ++box)
        EXPECT_FALSE(w.Find(d, "SeismicBoltSelection", box)->Visible()) << box;
    w.Click(w.ByCaption(d, "R >  3"));
    w.Click(w.ByCaption(d, "SMF"));
    w.Click(w.ByCaption(d, "CONTINUE"));
}

void FillFemaFrame(Walkthrough& w) {
    ASSERT_TRUE(w.Find(kMain, "FEMAframe")->Visible());
    w.Choose(w.Find(kMain, "FemaConTypeList", 0),
             "Welded Unreinforced Flanges - Welded Web (WUF-W)");
    // L, H, Wg, Pg, Lp and Shf.
    const char* typed[] = {"30", "12", "1.2", "0", "0", nullptr, nullptr, "15"};
    for (int16_t i = 0; i < 8; ++i)
        if (typed[i]) w.Type(w.Find(kMain, "FemaParameterValues", i), typed[i]);
    w.Click(w.ByCaption(kMain, "Close"));
    EXPECT_FALSE(w.Find(kMain, "FEMAframe")->Visible());
}

void EachSeismicDesignTypeAfterStartAndAfterAnother(Walkthrough& w) {
    w.Step("start, Seismic, the members, CLOSE: FEMA-350 at once", [&] {
        StartLrfdUs(w);
        w.Click(w.ByCaption(kMain, "Seismic"));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X76");
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        EXPECT_FALSE(w.FindForm("SeismicDesign2005")->Shown());
        EXPECT_TRUE(w.ByCaption(kMain, "Right Side Conn. Details")->Visible());
        EXPECT_TRUE(w.ByCaption(kMain, "Seismic Design")->Enabled());
    });
    const auto femaReported = [&w](const std::string& when) {
        w.MaybeMessage("Scan Report for NG's.");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        EXPECT_TRUE(Has(ReportText(w), "Welded Unreinforced Flanges - Welded Web")) << when;
    };
    w.Step("the FEMA-350 frame designs the welded-web type", [&] {
        FillFemaFrame(w);
        femaReported("right after start");
    });
    w.Step("an AISC 358 end plate after FEMA-350", [&] {
        w.WhenForm("SeismicDesign2005", [&w] { SeismicDesign(w, "4E"); });
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        w.MaybeMessage("Scan Report for NG's.");
        w.WhenForm("Report", [&w] { w.Menu("Report", {"Close"}); });
        w.Menu(kMain, {"Report"});
        EXPECT_TRUE(Has(ReportText(w), "Connection Type:4-Bolt_Unstiffened End PLate"));
        EXPECT_FALSE(w.Find(kMain, "FEMAframe")->Visible());
    });
    w.Step("FEMA-350 again after the end plate", [&] {
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        FillFemaFrame(w);
        femaReported("after an end plate");
        EXPECT_FALSE(Has(ReportText(w), "End PLate"));
    });
}

/// The bolt selection, open: A490 bolts of `size`, threads excluded, then OK.
void A490XBolts(Walkthrough& w, const char* size) {
    w.Choose(w.Find("BoltSelection", "BoltSize"), size);
    w.Click(w.ByCaption("BoltSelection", "A490"));
    w.Click(w.ByCaption("BoltSelection", "X"));
    w.Click(w.ByCaption("BoltSelection", "OK"));
}

/// A W24X68 right beam on a W14X132 column of a special frame with R > 3:
/// a 30 ft span and 30 kips of gravity load 15 ft from the column face.
void StartSeismicJoint(Walkthrough& w) {
    StartLrfdUs(w);
    w.Click(w.ByCaption(kMain, "Seismic"));
    w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
    w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X68");
}

/// The seismic design dialog, open: the AISC 358 end plate `type` of that
/// joint in A572-50 with A490-X bolts of `bolt` (1 in. unless told), then
/// CONTINUE.
void EndPlateOfTheSeismicJoint(Walkthrough& w, const std::string& type, const char* bolt = "1") {
    const char* d = "SeismicDesign2005";
    w.Click(w.ByCaption(d, "Prequalified Connections, ANSI/AISC 358-05"));
    w.Click(w.ByCaption(d, "R >  3"));
    w.Click(w.ByCaption(d, "SMF"));
    w.Click(w.ByCaption(d, type));
    w.Choose(w.Find(d, "ConnectorMaterial"), "A572-50");
    w.Type(w.Find(d, "BeamLength", 0), "30");
    w.Type(w.Find(d, "GravityLoads", 2), "30");
    w.Type(w.Find(d, "GravityLoads", 3), "15");
    w.WhenForm("BoltSelection", [&w, bolt] { A490XBolts(w, bolt); });
    w.Click(w.Find(d, "SeismicBoltSelection", 0));
    w.MaybeMessage("Scan Report for NG's.");
    w.Click(w.ByCaption(d, "CONTINUE"));
}

/// The seismic design dialog, open: the AISC 358 reduced beam section of
/// that joint in A572-50, its total gravity load `load` typed as given.
void RbsOfTheSeismicJoint(Walkthrough& w, const char* load) {
    const char* d = "SeismicDesign2005";
    w.Click(w.ByCaption(d, "Prequalified Connections, ANSI/AISC 358-05"));
    w.Click(w.ByCaption(d, "R >  3"));
    w.Click(w.ByCaption(d, "SMF"));
    w.Click(w.ByCaption(d, "RBS"));
    w.Choose(w.Find(d, "ConnectorMaterial"), "A572-50");
    w.Type(w.Find(d, "BeamLength", 0), "30");
    w.Type(w.Find(d, "GravityLoads", 2), load);
    w.Type(w.Find(d, "GravityLoads", 3), "15");
}

/// The FEMA-350 frame, open: `type` with L 30, H 13, Wg 2, the far hinge
/// at the near one's distance, and 1 in. A490-X bolts in every bolt box the
/// type has, then Close.
void FemaTypeOfTheSeismicJoint(Walkthrough& w, const std::string& type) {
    ASSERT_TRUE(w.Find(kMain, "FEMAframe")->Visible());
    w.Choose(w.Find(kMain, "FemaConTypeList", 0), type);
    const char* typed[] = {"30", "13", "2"};
    for (int16_t i = 0; i < 3; ++i)
        w.Type(w.Find(kMain, "FemaParameterValues", i), typed[i]);
    auto* nearHinge = static_cast<platform::CheckBox*>(w.Find(kMain, "Sh_Shf"));
    if (nearHinge->Value() != platform::kChecked) w.Click(nearHinge);
    for (int16_t box : {5, 6})
        if (w.Find(kMain, "FemaParameterValues", box)->Enabled()) {
            w.WhenForm("BoltSelection", [&w] { A490XBolts(w, "1"); });
            w.Click(w.Find(kMain, "FemaParameterValues", box));
        }
    w.MaybeMessage("Scan Report for NG's.");
    w.Click(w.ByCaption(kMain, "Close"));
    EXPECT_FALSE(w.Find(kMain, "FEMAframe")->Visible());
}

/// The report from its connection head on (the file head names the
/// session), and the texts of the drawing's DXF file.
struct ReportAndDrawing {
    std::string report;
    std::vector<std::string> dxf;
};

ReportAndDrawing ReportAndDrawingOf(Walkthrough& w) {
    ReportAndDrawing shown;
    const std::string report = ReportShown(w);
    const std::size_t head = report.find("Beam Connection to Column Flange");
    shown.report = head == std::string::npos ? report : report.substr(head);
    w.WhenForm("DxfColorsandLayers", [&w] { w.Click(w.ByCaption("DxfColorsandLayers", "OK")); });
    w.WhenFile(w.Path("joint.dxf"));
    w.WhenMessage(kFolderQuestion, "No");
    w.Menu(kMain, {"File", "Write Dxf"});
    shown.dxf = Walkthrough::DxfTexts(Walkthrough::ReadFile(w.Path("joint.dxf")));
    return shown;
}

/// Each AISC 358 end plate after a FEMA-350 bolted flange plate reports and
/// draws as the same end plate designed right after the start: nothing of
/// the flange plates, their web plate or its bolts stays.
TEST(KestrumWin7Seismic, AnEndPlateAfterABoltedFlangePlateIsTheEndPlateOfAFreshStart) {
    for (const char* type : {"4E", "4ES", "8ES"}) {
        ReportAndDrawing fresh, after;
        {
            Walkthrough w(KestrumWin7());
            StartSeismicJoint(w);
            w.WhenForm("SeismicDesign2005", [&w, type] { EndPlateOfTheSeismicJoint(w, type); });
            w.Click(w.ByCaption(kMain, "CLOSE"));
            fresh = ReportAndDrawingOf(w);
        }
        {
            Walkthrough w(KestrumWin7());
            StartSeismicJoint(w);
            w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
            w.Click(w.ByCaption(kMain, "CLOSE"));
            FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
            EXPECT_TRUE(Has(ReportShown(w), "Shear Connection Using One Plate"));
            w.WhenForm("SeismicDesign2005", [&w, type] { EndPlateOfTheSeismicJoint(w, type); });
            w.Click(w.ByCaption(kMain, "Seismic Design"));
            after = ReportAndDrawingOf(w);
        }
        EXPECT_TRUE(Has(fresh.report, "Connection Type:")) << type;
        EXPECT_FALSE(Has(after.report, "Shear Connection Using One Plate")) << type;
        EXPECT_EQ(after.report, fresh.report) << type;
        EXPECT_EQ(after.dxf, fresh.dxf) << type;
    }
}

/// File > New, answering No to saving, Seismic, and the joint's members.
void NewSeismicJoint(Walkthrough& w) {
    w.MaybeMessage("Scan Report for NG's.");
    w.MaybeMessage("Save File ?", "No");
    w.Menu(kMain, {"File", "New"});
    w.Click(w.ByCaption(kMain, "Seismic"));
    w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
    w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X68");
}

// An AISC 358 end plate designed after File > New reports and draws as the
// same end plate designed right after the start. Its dialog keeps what was
// typed and the bolts chosen, which it designs: the joint designed again
// took no bolt ("Moment: 0", no design), and a 4E after an 8ES printed
// the 8ES's stiffener height.
TEST(KestrumWin7Seismic, AnEndPlateAfterFileNewIsTheEndPlateOfAFreshStart) {
    const struct {
        const char* before;
        const char* type;
        bool choosesBolts; ///< the bolts chosen again in the second dialog
    } joints[] = {
        {"8ES", "8ES", false},
        {"4E", "4E", false},
        {"8ES", "4E", true},
        {"8ES", "4E", false},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(std::string(j.type) + " after " + j.before);
        ReportAndDrawing fresh, after;
        {
            Walkthrough w(KestrumWin7());
            StartSeismicJoint(w);
            w.WhenForm("SeismicDesign2005", [&w, &j] { EndPlateOfTheSeismicJoint(w, j.type); });
            w.Click(w.ByCaption(kMain, "CLOSE"));
            fresh = ReportAndDrawingOf(w);
        }
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w, &j] { EndPlateOfTheSeismicJoint(w, j.before); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        EXPECT_TRUE(Has(ReportShown(w), "Connection Type:"));
        NewSeismicJoint(w);
        std::string boltBox;
        w.WhenForm("SeismicDesign2005", [&w, &j, &boltBox] {
            const char* d = "SeismicDesign2005";
            boltBox = w.Find(d, "SeismicBoltSelection", 0)->Text();
            w.Click(w.ByCaption(d, "Prequalified Connections, ANSI/AISC 358-05"));
            w.Click(w.ByCaption(d, "R >  3"));
            w.Click(w.ByCaption(d, "SMF"));
            w.Click(w.ByCaption(d, j.type));
            if (j.choosesBolts) {
                w.WhenForm("BoltSelection", [&w] { A490XBolts(w, "1"); });
                w.Click(w.Find(d, "SeismicBoltSelection", 0));
            }
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.ByCaption(d, "CONTINUE"));
        });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        after = ReportAndDrawingOf(w);
        EXPECT_EQ(boltBox, "1\"\xC3\x98 A490-X -STD ") << "the dialog keeps the bolts chosen";
        EXPECT_FALSE(Has(after.report, "(NG)"));
        EXPECT_EQ(after.report, fresh.report);
        EXPECT_EQ(after.dxf, fresh.dxf);
    }
}

/// The box a text of the drawing area covers whose text starts with `start`.
std::optional<platform::qt::PictureText> TextStarting(const std::string& start) {
    for (const auto& t : platform::qt::PictureTextBoxes(KestrumWin().resim))
        if (t.text.rfind(start, 0) == 0) return t;
    return std::nullopt;
}

// An AISC 358 end plate on 7/8 in. A490-X bolts draws the column's doubler
// plate note below the beam-web weld symbol and its length, not through them.
TEST(KestrumWin7Drawing, AnEndPlatesDoublerNoteLeavesTheWebWeldSymbolClear) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { EndPlateOfTheSeismicJoint(w, "4E", "7/8"); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    ASSERT_TRUE(Has(ReportShown(w), "Doubler"));
    // The web weld symbol carries its length, 18.5 in.: the note's first
    // line starts below it (it ran through the symbol's line).
    const auto weld = TextStarting("18.5");
    const auto note = TextStarting("PL  40.625in.X 12.6875in.X 1in.");
    ASSERT_TRUE(weld && note);
    EXPECT_GT(note->top, weld->bottom + 2) << "the note at " << note->top << " px, the weld's "
                                           << "length down to " << weld->bottom << " px";
    // And the whole note is still in sight.
    int width = 0;
    const auto pixels = platform::qt::PicturePixels(KestrumWin().resim, width);
    ASSERT_GT(width, 0);
    const double height = static_cast<double>(pixels.size()) / width;
    for (const auto& t : platform::qt::PictureTextBoxes(KestrumWin().resim))
        EXPECT_LE(t.bottom, height) << t.text;
}

/// The seismic design dialog, open: the reduced beam section of the
/// seismic joint in A572-50, then CONTINUE.
void ReducedBeamSectionOfTheSeismicJoint(Walkthrough& w) {
    RbsOfTheSeismicJoint(w, "30");
    w.MaybeMessage("Scan Report for NG's.");
    w.Click(w.ByCaption("SeismicDesign2005", "CONTINUE"));
}

/// The doubler plates' notes the drawing area shows, each once: the plate
/// texts as wide as the W14X132 column's web between its flanges (12.64
/// in., 12.6875 in. to the sixteenth).
std::set<std::string> DoublerNotes() {
    std::set<std::string> texts;
    for (const auto& t : platform::qt::PictureTextBoxes(KestrumWin().resim))
        if ((t.text.rfind("PL", 0) == 0 || t.text.rfind("2PL", 0) == 0) &&
            (Has(t.text, "in.X 12.64in.X") || Has(t.text, "in.X 12.6875in.X")))
            texts.insert(t.text);
    return texts;
}

// A seismic joint's doubler plate is one design however the joint arrives:
// right after the start, or after another joint and File > New, each type
// reports and draws the same doubler, as soon as it is designed and after
// its report. A doubler's length depends on the continuity plates it meets,
// which the column's design decides after placing it: it was placed by the
// plates the joint before left. The AISC 358 4E on 7/8 in. A490-X bolts
// draws 40.625 in. (it drew 39.9375 in. until a report designed it again);
// the reduced beam section, 35.125 in. by its 1/2 in. continuity plates, drew
// 35.25 in. after its report and after a bolted flange plate, by the beam
// flange's thickness its own pass left as the plates' before the column's
// design sized them; the FEMA-350 welded web, 23.7 - 1/2 = 23.2 in. by its
// A36 continuity plates, drew 23.3875 in. from 5/16 in. plates sized by the
// width the joint before left (none), and after an AISC 358 joint in
// A572-50 its plates took that grade from the seismic dialog, 23.075 in.
TEST(KestrumWin7Drawing, AnEndPlatesDoublerIsOneDesignHoweverTheJointArrives) {
    const auto aisc358 = [](const char* type) {
        return [type](Walkthrough& w) {
            w.WhenForm("SeismicDesign2005",
                       [&w, type] { EndPlateOfTheSeismicJoint(w, type, "7/8"); });
            w.Click(w.ByCaption(kMain, "CLOSE"));
        };
    };
    const auto fema = [](const char* type) {
        return [type](Walkthrough& w) {
            w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
            w.Click(w.ByCaption(kMain, "CLOSE"));
            FemaTypeOfTheSeismicJoint(w, type);
        };
    };
    const struct {
        const char* name;
        std::function<void(Walkthrough&)> design;
        const char* doubler;      ///< the doubler note's first line, where a test knows it
        bool wholeDrawing = true; ///< its drawing is compared whole, not only its doubler
    } joints[] = {
        {"4E", aisc358("4E"), "PL  40.625in.X 12.6875in.X 1in."},
        {"4ES", aisc358("4ES"), nullptr},
        {"8ES", aisc358("8ES"), nullptr},
        {"RBS",
         [](Walkthrough& w) {
             w.WhenForm("SeismicDesign2005", [&w] { ReducedBeamSectionOfTheSeismicJoint(w); });
             w.Click(w.ByCaption(kMain, "CLOSE"));
         },
         "PL  35.125in.X 12.6875in.X 1in."},
        {"WUF-W", fema("Welded Unreinforced Flanges - Welded Web (WUF-W)"),
         "2PL  23.2in.X 12.64in.X 1in. - A36"},
        {"WFP", fema("Welded Flange Plate (WFP)"), nullptr},
        {"BUEP", fema("Bolted Unstiffened End Plate (BUEP)"), nullptr},
        // Its stiffener note shows the AISC 358 stiffener the joint before
        // left (0 by 0 by 0 after the start).
        {"BSEP", fema("Bolted Stiffened End Plate (BSEP)"), nullptr, false},
        {"BFP", fema("Bolted Flange Plate (BFP)"), nullptr},
    };
    const struct {
        const char* before;
        std::function<void(Walkthrough&)> joint;
    } ways[] = {
        {"the start", nullptr},
        {"an eight-bolt stiffened end plate",
         [](Walkthrough& w) {
             StartSeismicJoint(w);
             w.WhenForm("SeismicDesign2005", [&w] { EndPlateOfTheSeismicJoint(w, "8ES", "7/8"); });
             w.Click(w.ByCaption(kMain, "CLOSE"));
         }},
        {"a FEMA-350 bolted flange plate",
         [](Walkthrough& w) {
             StartSeismicJoint(w);
             w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
             w.Click(w.ByCaption(kMain, "CLOSE"));
             FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
         }},
        {"a reduced beam section",
         [](Walkthrough& w) {
             StartSeismicJoint(w);
             w.WhenForm("SeismicDesign2005", [&w] { SeismicDesign(w, "RBS"); });
             w.Click(w.ByCaption(kMain, "CLOSE"));
         }},
    };
    for (const auto& joint : joints) {
        std::optional<ReportAndDrawing> alone;
        std::set<std::string> aloneNotes;
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(joint.name) + " after " + way.before);
            Walkthrough w(KestrumWin7());
            if (way.joint) {
                way.joint(w);
                NewSeismicJoint(w);
            } else {
                StartSeismicJoint(w);
            }
            joint.design(w);
            w.MaybeMessage("Scan Report for NG's.");
            const std::set<std::string> designed = DoublerNotes();
            const ReportAndDrawing shown = ReportAndDrawingOf(w);
            const std::set<std::string> reported = DoublerNotes();
            EXPECT_LE(reported.size(), 1u) << "one doubler note at most";
            EXPECT_EQ(designed, reported) << "designed, before its report";
            if (joint.doubler) EXPECT_TRUE(TextStarting(joint.doubler));
            if (!alone) {
                alone = shown;
                aloneNotes = reported;
                continue;
            }
            EXPECT_EQ(reported, aloneNotes);
            EXPECT_EQ(shown.report, alone->report);
            if (joint.wholeDrawing) EXPECT_EQ(shown.dxf, alone->dxf);
        }
    }
}

// A FEMA-350 bolted stiffened end plate draws the plate its report gives, as
// soon as it is designed and after its report: W24X68 on 1 in. A490-X bolts,
// db + 2 (pf + pb + de) = 23.7 + 2 (2 + 3 + 1.75) = 37.2 in., rounded up to
// 37.25 in. The report's pass wrote the unrounded length over the design's.
TEST(KestrumWin7Drawing, AStiffenedEndPlateIsOneLengthBeforeAndAfterItsReport) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    FemaTypeOfTheSeismicJoint(w, "Bolted Stiffened End Plate (BSEP)");
    w.MaybeMessage("Scan Report for NG's.");
    const char* plate = "PL 37.25in.X 10in.X 2.75in. - A36";
    EXPECT_TRUE(TextStarting(plate)) << "designed";
    const ReportAndDrawing shown = ReportAndDrawingOf(w);
    EXPECT_TRUE(Has(shown.report, "    Length = 37.25in."));
    EXPECT_TRUE(TextStarting(plate)) << "after its report";
}

// An AISC 358 end plate's bolts are the ones its design sizes, the least
// diameter of at least db_req = (2 Mf / (pi 0.75 Fnt (h0 + h1)))^0.5, not
// the one picked in the bolt selection, which gives their grade: the
// drawing's bolt call-out names the bolt the report says to use, whichever
// of 7/8 or 1 in. was picked (W24X68: db_req = 1.4058 in., 1 1/2 in. bolts).
TEST(KestrumWin7Drawing, AnEndPlatesBoltCallOutNamesTheBoltItsDesignUses) {
    const struct {
        const char* beam;
        const char* use; ///< the report's bolt
        const char* callout;
    } joints[] = {
        {"W16X26", "Use 0.875 in.Bolts", "8 Bolts 7/8\"\xC3\x98 A490-X -STD"},
        {"W24X68", "Use 1.5 in.Bolts", "8 Bolts 1 1/2\"\xC3\x98 A490-X -STD"},
    };
    for (const auto& j : joints)
        for (const char* picked : {"7/8", "1"}) {
            SCOPED_TRACE(std::string(j.beam) + ", " + picked + " in. picked");
            Walkthrough w(KestrumWin7());
            StartLrfdUs(w);
            w.Click(w.ByCaption(kMain, "Seismic"));
            w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
            w.Choose(w.Find(kMain, "ShapeTable", 2), j.beam);
            w.WhenForm("SeismicDesign2005",
                       [&w, picked] { EndPlateOfTheSeismicJoint(w, "4E", picked); });
            w.Click(w.ByCaption(kMain, "CLOSE"));
            EXPECT_TRUE(TextStarting(j.callout)) << j.callout;
            EXPECT_TRUE(Has(ReportShown(w), j.use)) << j.use;
        }
}

/// Texts of the drawing area that overlap a text starting with one of
/// `starts`, each pair as "a / b"; a text drawn again where it was is one
/// text, and lines of one note that touch by a pixel do not overlap.
std::vector<std::string> TextsOver(const std::vector<std::string>& starts) {
    const auto texts = platform::qt::PictureTextBoxes(KestrumWin().resim);
    const auto watched = [&starts](const std::string& text) {
        return std::any_of(starts.begin(), starts.end(),
                           [&text](const std::string& s) { return text.rfind(s, 0) == 0; });
    };
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const auto& a = texts[i];
            const auto& b = texts[j];
            if (!watched(a.text) && !watched(b.text)) continue;
            if (a.text == b.text && a.left == b.left && a.top == b.top) continue;
            const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (across > 1 && down > 1) pairs.push_back(a.text + " / " + b.text);
        }
    return pairs;
}

// An AISC 358 end plate chosen after FEMA-350 joints of other types draws
// its call-outs and weld symbols where its own parts are, as right after
// the start: none is left where the flange plates of before were, over the
// plate's call-out, and its view is fitted to its own drawing, not widened
// by theirs (the bolt call-out, placed before the fit, then ran into the
// gage dimension above it). No text of the drawing prints over another, and
// each stands where the fresh start's does, to a pixel.
TEST(KestrumWin7Drawing, AnEndPlateAfterFemaJointsPrintsNoTextOverAnother) {
    std::vector<platform::qt::PictureText> fresh;
    {
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w] { EndPlateOfTheSeismicJoint(w, "4E", "7/8"); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        fresh = platform::qt::PictureTextBoxes(KestrumWin().resim);
    }
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    FemaTypeOfTheSeismicJoint(w, "Welded Unreinforced Flanges - Bolted Web (WUF-B)");
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
    w.Click(w.ByCaption(kMain, "Seismic Design"));
    FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
    w.WhenForm("SeismicDesign2005", [&w] { EndPlateOfTheSeismicJoint(w, "4E", "7/8"); });
    w.Click(w.ByCaption(kMain, "Seismic Design"));
    // The plate's call-out, the weld symbols' sizes, lengths and notes, the
    // gage dimension and the bolt call-out under it.
    for (const char* text : {"PL 32.95in.X 9.97in.X 1.5in.", "5/16", "Typ.", " Both Flanges",
                             "18.5", "5 1/2\"", "8 Bolts 1 1/2\""})
        ASSERT_TRUE(TextStarting(text)) << text;
    const auto texts = platform::qt::PictureTextBoxes(KestrumWin().resim);
    std::vector<std::string> every;
    for (const auto& t : texts)
        every.push_back(t.text);
    const std::vector<std::string> overprinted = TextsOver(every);
    EXPECT_TRUE(overprinted.empty()) << ::testing::PrintToString(overprinted);
    ASSERT_EQ(texts.size(), fresh.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& a = texts[i];
        const auto& b = fresh[i];
        EXPECT_EQ(a.text, b.text);
        EXPECT_TRUE(std::abs(a.left - b.left) < 1 && std::abs(a.top - b.top) < 1 &&
                    std::abs(a.right - b.right) < 1 && std::abs(a.bottom - b.bottom) < 1)
            << a.text << " at " << a.left << "," << a.top << ", after the start at " << b.left
            << "," << b.top;
    }
}

/// The bolted flange plate's flange bolts as the frame's bolt box offers
/// them, taken by OK, and picked as 1 in. A490-X: bearing bolts with their
/// threads excluded in the plate's oversized holes, never slip-critical.
TEST(KestrumWin7Seismic, TheBoltedFlangePlateKeepsItsA490XBoltsInOversizedHoles) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.Choose(w.Find(kMain, "FemaConTypeList", 0), "Bolted Flange Plate (BFP)");
    w.WhenForm("BoltSelection", [&w] { w.Click(w.ByCaption("BoltSelection", "OK")); });
    w.Click(w.Find(kMain, "FemaParameterValues", 6));
    const std::string offered = w.Find(kMain, "FemaParameterValues", 6)->Text();
    EXPECT_TRUE(Has(offered, "A490-X -OVS")) << offered;
    FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
    const std::string picked = w.Find(kMain, "FemaParameterValues", 6)->Text();
    EXPECT_TRUE(Has(picked, "1\"") && Has(picked, "A490-X -OVS")) << picked;
    const std::string report = ReportShown(w);
    EXPECT_FALSE(Has(report, "A490-SC")) << report;
    EXPECT_FALSE(Has(report, "Bolt threads included in shear plane (NG)")) << report;
}

/// The welded bolted web in a special frame designs nothing: the report
/// says so in its head and shows no limit, panel zone or plate of zeros,
/// and the drawing calls out no plate of zeros.
TEST(KestrumWin7Seismic, TheBoltedWebInASpecialFrameReportsOnlyThatItIsNotQualified) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    FemaTypeOfTheSeismicJoint(w, "Welded Unreinforced Flanges - Bolted Web (WUF-B)");
    const ReportAndDrawing shown = ReportAndDrawingOf(w);
    EXPECT_TRUE(Has(shown.report, "Framing Type, SMF is not Qualified.  (NG)")) << shown.report;
    for (const char* never : {"Max. thickness = 0", "Beam Material", "tpz", "Doubler", "Mpr"})
        EXPECT_FALSE(Has(shown.report, never)) << never;
    for (const std::string& text : shown.dxf)
        EXPECT_FALSE(Has(text, "PL0IN.")) << "a plate of zeros: " << text;
}

void EachColumnSpliceKind(Walkthrough& w) {
    w.Step("start; Column Splice; Non-Seismic", [&] {
        StartNonSeismic(w);
        // Another configuration is a new connection, which asks again.
        w.Choose(w.Find(kMain, "ConnectionType"), "Column Splice");
        w.Click(w.ByCaption(kMain, "Non-Seismic"));
        w.Click(w.ByCaption(kMain, "CLOSE"));
        EXPECT_EQ(w.Find(kMain, "ComponentLabel", 0)->Caption(), "T-Column:");
    });
    w.Step("two W14X90 columns with compression, tension and shear", [&] {
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 1), "W14X90");
        w.Type(w.Find(kMain, "MemProp", 5), "300");
        w.Type(w.Find(kMain, "MemProp", 6), "50");
        w.Type(w.Find(kMain, "MemProp", 7), "20");
        w.Press(w.Find(kMain, "MemProp", 7), kestrum_test::Key::Tab);
    });
    const struct {
        int16_t kind;
        const char* name;
        const char* heading; // of the report's heading list
        const char* notice;  // the dialog's word on the choice, if any
    } kinds[] = {
        {0, "flange plates", "Connection to Upper Column Flanges", nullptr},
        {1, "butt plate", "Butt Plate", nullptr},
        {2, "directly welded", "Directly Welded Columns",
         "The channels should not be removed when the design"},
        {3, "flange and web plates", "Web Splice", nullptr},
    };
    for (const auto& k : kinds) {
        w.Step(std::string("the ") + k.name + " splice, designed and reported", [&] {
            w.WhenForm("ConnectionOptions", [&w, &k] {
                if (k.notice) w.WhenMessage(k.notice);
                w.Click(w.Find("ConnectionOptions", "BasicTypes", k.kind));
                w.Click(w.Find("ConnectionOptions", "ColDetCommand", 0));
            });
            w.Click(w.Find(kMain, "selconoptions", 0));
            w.MaybeMessage("Scan Report for NG's.");
            w.WhenForm("Report", [&w, &k] {
                const auto& headings =
                    static_cast<platform::ListBox*>(w.Find("Report", "HeadingList"))->Items();
                EXPECT_NE(std::find(headings.begin(), headings.end(), k.heading), headings.end());
                w.Menu("Report", {"Close"});
            });
            w.Menu(kMain, {"Report"});
        });
    }
}

/// Most of what the drawing drew (at least half of its extent either way)
/// lies in the window the drawing area shows: the drawing is seen without
/// Fit to Window.
void ExpectDrawingSeen() {
    const auto shown = [](float a1, float a2, float d1, float d2) {
        const float lo = std::max(std::min(a1, a2), d1), hi = std::min(std::max(a1, a2), d2);
        return d2 > d1 && hi - lo >= 0.5f * (d2 - d1);
    };
    EXPECT_TRUE(shown(ViewX1, ViewX2, DrawMinX, DrawMaxX) &&
                shown(ViewY1, ViewY2, DrawMinY, DrawMaxY))
        << "drawn x " << DrawMinX << ".." << DrawMaxX << ", y " << DrawMinY << ".." << DrawMaxY
        << "; window x " << ViewX1 << ".." << ViewX2 << ", y " << ViewY2 << ".." << ViewY1;
}

/// The report's heading line of a column splice of `kind`.
std::string SpliceHeading(const std::string& kind) {
    return kind == "Directly Welded" ? "2Directly Welded Column Splice"
                                     : "2Column Splice with " + kind;
}

void EachColumnSpliceKindFromItsDialogThenCalculate(Walkthrough& w) {
    w.Step("start; Column Splice of two W14X90; 300 kips down, 50 up, no shear", [&] {
        StartNonSeismic(w);
        w.Choose(w.Find(kMain, "ConnectionType"), "Column Splice");
        w.Click(w.ByCaption(kMain, "Non-Seismic"));
        w.Click(w.ByCaption(kMain, "CLOSE"));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 1), "W14X90");
        w.Type(w.Find(kMain, "MemProp", 5), "300");
        w.Type(w.Find(kMain, "MemProp", 6), "50");
        w.Press(w.Find(kMain, "MemProp", 6), kestrum_test::Key::Tab);
    });
    const char* const kinds[] = {"Flange Plates", "Butt Plate", "Directly Welded",
                                 "Flange And Web Plates"};
    // (kind chosen, shear typed, kind designed): each kind after each other
    // one; a shear on flange plates calls for the web plates, and once it is
    // taken off flange plates are designed again.
    const struct {
        int16_t kind;
        const char* shear;
        int16_t designed;
    } turns[] = {{0, "0", 0}, {3, "0", 3}, {0, "0", 0}, {1, "0", 1},  {2, "0", 2}, {1, "0", 1},
                 {3, "0", 3}, {2, "0", 2}, {0, "0", 0}, {0, "20", 3}, {0, "0", 0}};
    for (const auto& t : turns) {
        const std::string chosen = kinds[t.kind], designed = kinds[t.designed];
        w.Step(chosen + " with a shear of " + t.shear + ", OK, Calculate", [&] {
            w.Type(w.Find(kMain, "MemProp", 7), t.shear);
            w.Press(w.Find(kMain, "MemProp", 7), kestrum_test::Key::Tab);
            w.WhenForm("ConnectionOptions", [&w, &t] {
                w.MaybeMessage("The channels should not be removed when the design");
                w.Click(w.Find("ConnectionOptions", "BasicTypes", t.kind));
                w.Click(w.Find("ConnectionOptions", "ColDetCommand", 0));
            });
            w.Click(w.Find(kMain, "selconoptions", 0));
            w.MaybeMessage("Scan Report for NG's.");
            w.Menu(kMain, {"Calculate"});
            ExpectDrawingSeen();
            EXPECT_EQ(ColSplice.SpliceType, designed);
            w.MaybeMessage("Scan Report for NG's.");
            const std::string report = ReportShown(w);
            EXPECT_TRUE(Has(report, SpliceHeading(designed) + " \r\n")) << report.substr(0, 300);
            for (const char* other : kinds)
                if (other != designed)
                    EXPECT_FALSE(Has(report, SpliceHeading(other) + " \r\n")) << other;
            // The web splice is reported where the kind has one.
            const bool web = designed == "Flange And Web Plates";
            EXPECT_EQ(Has(report, "Web Splice: 2PL - "), web) << report.substr(0, 300);
        });
    }
}

/// Start, Column Splice, Non-Seismic; two W14X90 columns with 300 kips of
/// compression.
/// Start, Non-Seismic; the configuration (a new connection, which asks
/// again, Non-Seismic) and its two members.
void StartTwoMemberJoint(Walkthrough& w, const char* configuration, const char* first,
                         const char* second) {
    StartNonSeismic(w);
    w.Choose(w.Find(kMain, "ConnectionType"), configuration);
    w.Click(w.ByCaption(kMain, "Non-Seismic"));
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.Choose(w.Find(kMain, "ShapeTable", 0), first);
    w.Choose(w.Find(kMain, "ShapeTable", 1), second);
}

void StartColumnSplice(Walkthrough& w) {
    StartTwoMemberJoint(w, "Column Splice", "W14X90", "W14X90");
    w.Type(w.Find(kMain, "MemProp", 5), "300");
    w.Press(w.Find(kMain, "MemProp", 5), kestrum_test::Key::Tab);
}

// A spacing typed negative makes the plate lengths negative as well: the
// refusal names the box the user typed in, not a length made from it.
void TheSplicePageNamesTheBoxTyped(Walkthrough& w) {
    w.Step("start; a column splice of two W14X90 with 300 kips", [&] { StartColumnSplice(w); });
    w.Step("Flange Plates, Details; a vertical spacing of -10, Tab, OK", [&] {
        w.WhenForm("ConnectionOptions", [&w] {
            w.Click(w.Find("ConnectionOptions", "BasicTypes", 0));
            w.WhenForm("Attachments", [&w] {
                platform::Control* spacing = w.Find("Attachments", "ColumnSpliceProps", 17);
                const std::string typed = spacing->Text();
                w.Type(spacing, "-10");
                w.Press(spacing, kestrum_test::Key::Tab);
                w.WhenMessage("Vert. Spacing of Bolts:\" cannot be used.");
                w.Click(w.ByCaption("Attachments", "OK"));
                EXPECT_TRUE(w.FindForm("Attachments")->Shown()) << "the page stays open";
                w.Type(spacing, typed);
                w.Press(spacing, kestrum_test::Key::Tab);
                w.Click(w.ByCaption("Attachments", "OK"));
            });
            w.Click(w.Find("ConnectionOptions", "ColDetCommand", 2));
        });
        w.Click(w.Find(kMain, "selconoptions", 0));
        w.MaybeMessage("Scan Report for NG's.");
    });
}

/// A keyword batch of one connection in `folder`.
std::string KeywordBatch(const std::string& folder) {
    return "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID C1\r\nWORKING_DIRECTORY " + folder +
           "/\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n"
           "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\nEND\r\nEND\r\n";
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// The ids of the main window's result list.
std::vector<std::string> ListedIds(Walkthrough& w) {
    return static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0))->Items();
}

/// The program ended as a user ends it after a batch, which writes the
/// status file of the run.
void ExitAfterTheRun(Walkthrough& w) {
    w.MaybeMessage("Save File Before Exiting ?", "No");
    w.Menu(kMain, {"File", "Exit"});
    EXPECT_TRUE(w.Ended());
}

// Each run starts with nobody at the screen: no answer is scripted before
// it, so any box the start-up or the run showed would fail the test.
/// The lines of a report that hold `part`, in order.
std::vector<std::string> LinesHolding(const std::string& report, const std::string& part) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = std::min(report.find('\n', start), report.size());
        const std::string line = report.substr(start, end - start);
        if (Has(line, part)) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void KeywordAndXmlBatches() {
    std::string xml, firstOut, keywordReport;
    {
        Walkthrough w(KestrumWin7());
        w.Step("a keyword batch run by the program: five outputs and the status", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            WriteText(w.Path("jobs.txt"), KeywordBatch(out));
            w.Start({w.Path("jobs.txt")});
            for (const char* ext : {".XML", ".dxf", ".grp", ".ksm", ".rpt"})
                EXPECT_TRUE(Walkthrough::FileExists(out + "/C1" + ext)) << ext;
            EXPECT_TRUE(Has(Walkthrough::ReadFile(out + "/C1.rpt"), "W18X50"));
            EXPECT_TRUE(w.Find(kMain, "ListOfDesignedConnections")->Visible());
            ExitAfterTheRun(w);
            EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), "\"C1\",\"OK\"\r\n");
            xml = Walkthrough::ReadFile(out + "/C1.XML");
            keywordReport = Walkthrough::ReadFile(out + "/C1.rpt");
            firstOut = out;
        });
    }
    Walkthrough w(KestrumWin7());
    w.Step("its XML result file run again as an XML batch", [&] {
        ASSERT_FALSE(xml.empty());
        // The result file names the folder it was written in, and the batch
        // writes there: moved to this run's folder, it is made to name it.
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        const std::size_t at = xml.find(firstOut);
        ASSERT_NE(at, std::string::npos) << "the result file names no folder";
        WriteText(out + "/C1.XML", xml.replace(at, firstOut.size(), out));
        w.Start({out + "/C1.XML"});
        EXPECT_EQ(ListedIds(w), std::vector<std::string>{"C1"});
        for (const char* ext : {".dxf", ".grp", ".ksm", ".rpt"})
            EXPECT_TRUE(Walkthrough::FileExists(out + "/C1" + ext)) << ext;
        // The file holds clip angles and no moment part: the beam is given
        // the assumed shear and no moment, and the report says so.
        const std::string report = Walkthrough::ReadFile(out + "/C1.rpt");
        EXPECT_TRUE(Has(report, "W18X50"));
        EXPECT_TRUE(Has(report, "Moment: 0 k-ft")) << report.substr(0, 800);
        EXPECT_TRUE(Has(report, "Shear: 10 kips")) << report.substr(0, 800);
        EXPECT_TRUE(Has(report, "(Loads assumed: the XML input file carries none.)"));
        EXPECT_FALSE(Has(report, "Moment Connection")) << report.substr(0, 800);
        EXPECT_TRUE(Has(report, "Clip Angles")) << report.substr(0, 800);
        // The members are checked at the strengths of the grades the file
        // names, as the keyword run checked them: the bolts bear on the
        // A992 column and beam at Fu = 65 ksi, not at another grade's.
        const std::vector<std::string> bearing = LinesHolding(keywordReport, "* Fu =");
        EXPECT_FALSE(bearing.empty()) << keywordReport;
        EXPECT_EQ(LinesHolding(report, "* Fu ="), bearing);
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), "\"C1\",\"OK\"\r\n");
    });
}

// A building's input runs past a 16-bit count of lines: the start-up finds
// its keys in the whole of it (here the method and the units stand after the
// run's last block), and the run designs and lists every block.
void AnInputLongerThanASixteenBitLineCountIsReadWhole() {
    Walkthrough w(KestrumWin7());
    w.Step("an input of more than 32,767 lines: every block designed and listed", [&] {
        const std::string out = w.Path("out");
        const std::string kinds[] = {
            "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n"
            "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n",
            "JOINTTYPE GIRDER\r\nGIRDER W24X76\r\nRBEAM W16X26\r\nRBEAMV 20\r\n"
            "RTOBABOVETOG 0\r\nRSHEARCON SINGLE PLATE\r\n"};
        // Blank lines between the blocks, which the block reader passes over.
        std::string gap;
        for (int i = 0; i < 1000; ++i)
            gap += "\r\n";
        constexpr int kBlocks = 40;
        std::string input = "WORKING_DIRECTORY " + out + "/\r\n";
        std::vector<std::string> ids;
        for (int i = 0; i < kBlocks; ++i) {
            ids.push_back("L" + std::to_string(i));
            input += "CONNECTION_ID " + ids.back() + "\r\n" + kinds[i % 2] + "END\r\n" + gap;
        }
        input += "END\r\nSPECIFICATION LRFD\r\nUNITS US\r\n";
        ASSERT_GT(std::count(input.begin(), input.end(), '\n'), 32767);
        WriteText(w.Path("jobs.txt"), input);
        w.Start({w.Path("jobs.txt")});
        EXPECT_EQ(ListedIds(w), ids);
        EXPECT_EQ(static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1))->Items(),
                  std::vector<std::string>(kBlocks, "OK"));
        for (const char* ext : {".XML", ".dxf", ".grp", ".ksm", ".rpt"})
            EXPECT_TRUE(Walkthrough::FileExists(out + "/" + ids.back() + ext)) << ext;
        ExitAfterTheRun(w);
        std::string status;
        for (const std::string& id : ids)
            status += "\"" + id + "\",\"OK\"\r\n";
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
    });
}

/// The keyword `blocks` run as an LRFD US batch with nobody at the screen,
/// into the folder out of the walkthrough's, which is given.
std::string RunLrfdUsBlocks(Walkthrough& w, const std::string& blocks) {
    const std::string out = w.Path("out");
    WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out +
                                      "/\r\n" + blocks + "END\r\n");
    w.Start({w.Path("jobs.txt")});
    return out;
}

/// One block of a beam W18X50 on a W14X90 column flange, on clip angles,
/// with `lines` of its own.
std::string RefusedValueBlock(const std::string& id, const std::string& lines) {
    return "CONNECTION_ID " + id + "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n" +
           lines + "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\nEND\r\n";
}

// A keyword takes only what the window takes: a value that is no number,
// none at all, a load no rolled section carries or a connection kind the
// program does not design fails its block, whose report names the keyword
// and the value; a block without the keyword keeps the least shear.
void ValuesTheWindowRefusesFailTheirBlocksByName() {
    Walkthrough w(KestrumWin7());
    const struct {
        const char* id;
        const char* lines;
        const char* why; ///< the report's reason; none for a block designed OK, "" for
                         ///< one designed NG
    } blocks[] = {
        {"N1", "RBEAMV abc\r\n", "RBEAMV ABC is not a valid value"},
        {"N2", "RBEAMV\r\n", "RBEAMV has no value"},
        {"N3", "", nullptr},
        {"N4", "RBEAMV 1e30\r\n",
         "RBEAMV 1E30 is larger than 100000 kips, more than any rolled section carries"},
        {"N5", "RBEAMV 40\r\nRBEAMM 100\r\nRMOMENTCON DIRECTLY WELDED\r\n",
         "RMOMENTCON DIRECTLY WELDED is not a valid value"},
        {"N6", "RBEAMV 40\r\nRBEAMM 1, abc\r\n", "RBEAMM 1, ABC is not a valid value"},
        {"N7", "RBEAMV 40\r\nRBEAMP -2e6\r\n",
         "RBEAMP -2E6 is larger than 100000 kips, more than any rolled section carries"},
        {"N8", "RBEAMV 100000\r\n", ""},
    };
    w.Step("a batch of blocks with values the window refuses, nobody at the screen", [&] {
        std::string input;
        for (const auto& b : blocks)
            input += RefusedValueBlock(b.id, b.lines);
        const std::string out = RunLrfdUsBlocks(w, input);
        std::string status;
        for (const auto& b : blocks) {
            SCOPED_TRACE(b.id);
            status += std::string("\"") + b.id + "\",\"" + (b.why ? " (NG)" : "OK") + "\"\r\n";
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            if (!b.why) {
                EXPECT_TRUE(Has(report, "Shear: 1 kips")) << report.substr(0, 300);
                continue;
            }
            if (!*b.why) {
                // The largest load taken is designed, and fails: every
                // number its report and drawing give is one, every part
                // named is one.
                EXPECT_TRUE(Has(report, "Shear: 100x10^3 kips")) << report.substr(0, 300);
                const std::string dxf = Walkthrough::ReadFile(out + "/" + b.id + ".dxf");
                for (const std::string& text : {report, dxf})
                    for (const char* mark : {"Infinity", "NaN", "???!!!"})
                        EXPECT_FALSE(Has(text, mark)) << mark;
                // The drawing's call-out says what the report says (the DXF
                // writes its texts in capitals).
                EXPECT_TRUE(Has(dxf, "DID NOT FIND AN ANGLE!"));
                continue;
            }
            EXPECT_EQ(report, "Connection " + std::string(b.id) + " failed:\r\n" + b.why + "\r\n");
            EXPECT_FALSE(Walkthrough::FileExists(out + "/" + b.id + ".dxf")) << "nothing drawn";
        }
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
    });
}

// A block is designed from what it names or fails saying what is wrong: a
// block whose END was left out ends at the next connection's id, which is
// read and designed as its own; a grade no material list holds (a user's
// grade added in the options is one they hold), a joint without a beam and
// a bolt of no size fail by the keyword's name.
void ABlockFailsByNameOrIsDesignedAsItNamesIt() {
    Walkthrough w(KestrumWin7());
    const std::string beam = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n";
    const std::string plate = "RSHEARCON SINGLE PLATE\r\nEND\r\n";
    const struct {
        const char* id;
        std::string lines;
        const char* why;                   ///< the report's reason; none for a block designed OK
        std::vector<const char*> reported; ///< texts of a designed block's report
    } blocks[] = {
        {"E1",
         beam + "RSHEARCON CLIP ANGLES\r\n",
         "The block has no END before the next CONNECTION_ID.",
         {}},
        {"E2",
         "JOINTTYPE FLANGE\r\nCOLUMN W14X120\r\nRBEAM W21X62\r\nRBEAMV 90\r\nRBEAMM 250\r\n"
         "RSHEARCON SINGLE PLATE\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\nEND\r\n",
         nullptr,
         {"Column: W14X120 - A992", "Right Side Beam: W21X62 - A992", "Moment: 250 k-ft"}},
        {"G1",
         "RBEAMMATERIAL A63\r\n" + beam + plate,
         "RBEAMMATERIAL A63 is not a steel grade of the material lists",
         {}},
        {"G2",
         beam + "COLUMNMATERIAL A999\r\n" + plate,
         "COLUMNMATERIAL A999 is not a steel grade of the material lists",
         {}},
        {"G3",
         beam + "MATERIALFORANGLESANDPLATES A999\r\nRSHEARCON CLIP ANGLES\r\nEND\r\n",
         "MATERIALFORANGLESANDPLATES A999 is not a steel grade of the material lists",
         {}},
        // The user's grade: the beam's web shear 0.6 Fy Aw at its 65 ksi.
        {"G4",
         beam + "RBEAMMATERIAL a913-65\r\n" + plate,
         nullptr,
         {"Right Side Beam: W18X50 - A913-65", "= 0.6 * 65 * 6.39"}},
        {"N1",
         "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAMV 60\r\n" + plate,
         "RBEAM has no value: the block names no beam",
         {}},
        // A bolt size that is no number, or none, is no bolt to design.
        {"S1",
         beam + "BEAMSHEARBOLTS ABC A325-N-STD\r\n" + plate,
         "BEAMSHEARBOLTS ABC A325-N-STD is not a valid value",
         {}},
        {"S2",
         beam + "BEAMSHEARBOLTS 0 A325-N-STD\r\n" + plate,
         "BEAMSHEARBOLTS 0 A325-N-STD is not a valid value",
         {}},
    };
    w.Step("a batch of blocks, one without its END, nobody at the screen", [&] {
        WriteText(w.UserPath("usermaterial.txt"), "\"A913-65\",65,80\r\n");
        std::string input;
        for (const auto& b : blocks)
            input += "CONNECTION_ID " + std::string(b.id) + "\r\n" + b.lines;
        const std::string out = RunLrfdUsBlocks(w, input);
        std::string status;
        for (const auto& b : blocks) {
            SCOPED_TRACE(b.id);
            status += std::string("\"") + b.id + "\",\"" + (b.why ? " (NG)" : "OK") + "\"\r\n";
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            if (b.why) {
                EXPECT_EQ(report,
                          "Connection " + std::string(b.id) + " failed:\r\n" + b.why + "\r\n");
                EXPECT_FALSE(Walkthrough::FileExists(out + "/" + b.id + ".dxf")) << "nothing drawn";
                continue;
            }
            for (const char* part : b.reported)
                EXPECT_TRUE(Has(report, part)) << part << "\n" << report.substr(0, 1500);
        }
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
    });
}

// An input that names neither the method nor the units designs nothing,
// and says so in each block's report and the list, not in a box that waits.
void AnInputWithoutMethodAndUnitsSaysWhyInEveryReport() {
    Walkthrough w(KestrumWin7());
    w.Step("the run ends with every block listed and its report saying why", [&] {
        const std::string out = w.Path("out");
        const std::string block = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                                  "RBEAMV 40\r\nEND\r\n";
        WriteText(w.Path("jobs.txt"), "WORKING_DIRECTORY " + out + "/\r\nCONNECTION_ID B1\r\n" +
                                          block + "CONNECTION_ID B2\r\n" + block + "END\r\n");
        w.Start({w.Path("jobs.txt")});
        EXPECT_EQ(ListedIds(w), (std::vector<std::string>{"B1", "B2"}));
        for (const char* id : {"B1", "B2"})
            EXPECT_EQ(Walkthrough::ReadFile(out + "/" + id + ".rpt"),
                      "Connection " + std::string(id) +
                          " failed:\r\nThe batch input names no SPECIFICATION (ASD or LRFD) and "
                          "UNITS (US or Metric). No connection is designed.\r\n")
                << id;
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"),
                  "\"B1\",\" (NG)\"\r\n\"B2\",\" (NG)\"\r\n");
    });
}

/// A keyword block of a FEMA-350 joint: the right beam `beam` of type
/// `type` on the column `column` with 300 kips, a special frame, A572-50
/// plates, span `span` ft, story height `story` ft, `load` k/ft.
std::string FemaBlock(const std::string& id, const char* column, const char* beam, const char* type,
                      const char* span, const char* story, const char* load) {
    return "CONNECTION_ID " + id + "\r\nJOINTTYPE FEMA350\r\nCOLUMN " + column +
           "\r\nCOLUMNCOMPRESSION 300\r\nRBEAM " + beam + "\r\nRCONTYPE " + type +
           "\r\nFRAMING SMF\r\nRBEAMLENGTH " + span + "\r\nRSTORYHEIGHT " + story +
           "\r\nRUNIFORMGRAVITYLOAD " + load + "\r\nFEMAMATERIAL A572-50\r\nEND\r\n";
}

// FEMA-350 joints of the batch: a bolted unstiffened end plate puts its
// bolts at a gage the beam flange and the plate hold at their edge
// distances, within the column's workable gage, or says that none fits (the
// column's 7.5 in. put them on the plate's edges, outside a 6.5 in. flange,
// and passed); its yield line takes the s that makes it weakest; a doubler
// whose fillet the plate's edge cannot take is welded with CJP groove welds,
// checked (the report ended at the fillet size).
void FemaBatchGagesYieldLinesAndDoublerWelds() {
    Walkthrough w(KestrumWin7());
    const std::string out = w.Path("out");
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n" +
                  FemaBlock("NOFIT", "W14X145", "W21X44", "BUEP", "25", "12", "1.3") +
                  FemaBlock("FITS", "W14X90", "W24X68", "BUEP", "30", "13", "1.5") +
                  FemaBlock("CJP", "W14X132", "W27X94", "WUF-W", "30", "13", "1.5") + "END\r\n");
    w.Start({w.Path("jobs.txt")});
    const auto report = [&out](const char* id) {
        return Walkthrough::ReadFile(out + "/" + id + ".rpt");
    };
    const std::string noFit = report("NOFIT");
    EXPECT_EQ(
        LinesHolding(noFit, "Bolt Gage on Column and Beam"),
        std::vector<std::string>{"Bolt Gage on Column and Beam, g = 4in. << 5.125in. (NG) \r"});
    EXPECT_TRUE(Has(noFit, "Most the beam flange holds = bf - 2 * e = 6.5 - 2 * 1.25 = 4in."));
    EXPECT_TRUE(Has(noFit, "s = (bp*g)^0.5 / 2 = 2.7386in."));
    const std::string fits = report("FITS");
    EXPECT_EQ(
        LinesHolding(fits, "Bolt Gage on Column and Beam"),
        std::vector<std::string>{"Bolt Gage on Column and Beam, g = 5.5in. >_ 5.375in. (OK) \r"});
    EXPECT_TRUE(Has(fits, "s = (bp*g)^0.5 / 2 = 3.7081in."));
    const std::string cjp = report("CJP");
    EXPECT_TRUE(Has(cjp, "Maximum fillet weld size along the plate edge = tp - 0.0625 = 0.9375 << "
                         "1.2124in."));
    EXPECT_TRUE(Has(cjp, "Use CJP groove welds:"));
    EXPECT_TRUE(Has(cjp, " = 33.6 >_ 0.9 * 0.6 * tp * Fy = 0.9 * 0.6 * 1 * 50 = 27 kips/in. (OK)"));
    EXPECT_TRUE(Has(Walkthrough::ReadFile(out + "/CJP.dxf"), "CJP Typ."));
    ExitAfterTheRun(w);
    EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"),
              "\"NOFIT\",\" (NG)\"\r\n\"FITS\",\"OK\"\r\n\"CJP\",\"OK\"\r\n");
}

// A splice kind the design replaces is reported as the kind designed, and
// the report says why; a kind designed as chosen says nothing of the kind,
// also after a block whose kind was replaced.
void AReplacedSpliceKindIsReportedWithItsReason() {
    Walkthrough w(KestrumWin7());
    const std::string bearing = "\"Directly Welded\" was chosen.";
    const std::string shear = "\"Flange Plates\" was chosen.";
    const struct {
        const char* id;
        const char* columns; ///< upper over lower
        const char* lines;
        const char* heading;
        std::string reason; ///< "" for none
    } blocks[] = {
        {"S1", "W14X90\r\nBOTTOMCOLUMN W14X120", "COLUMNSPLICETYPE DIRECTLY WELDED\r\n",
         "Column Splice with Butt Plate", bearing},
        {"S2", "W14X90\r\nBOTTOMCOLUMN W14X120", "COLUMNSPLICETYPE BUTT PLATE\r\n",
         "Column Splice with Butt Plate", ""},
        {"S3", "W14X90\r\nBOTTOMCOLUMN W14X90",
         "COLUMNSHEAR 20\r\nCOLUMNSPLICETYPE FLANGE PLATES\r\n",
         "Column Splice with Flange And Web Plates",
         shear + " Flange plates alone carry no \r\nshear, so for the shear for design, Vs = "
                 "20 kips, \r\nthe splice is designed with flange and web plates. \r\n"},
        {"S4", "W14X90\r\nBOTTOMCOLUMN W14X90", "COLUMNSPLICETYPE FLANGE PLATES\r\n",
         "Column Splice with Flange Plates", ""},
        {"S5", "W14X90\r\nBOTTOMCOLUMN W14X90",
         "COLUMNSHEAR 20\r\nCOLUMNSPLICETYPE FLANGE AND WEB PLATES\r\n",
         "Column Splice with Flange And Web Plates", ""},
    };
    w.Step("a batch of splices whose kinds are kept or replaced, nobody at the screen", [&] {
        const std::string out = w.Path("out");
        std::string input = "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n";
        for (const auto& b : blocks)
            input += std::string("CONNECTION_ID ") + b.id +
                     "\r\nJOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN " + b.columns +
                     "\r\nCOLUMNCOMPRESSION 300\r\n" + b.lines + "END\r\n";
        WriteText(w.Path("jobs.txt"), input + "END\r\n");
        w.Start({w.Path("jobs.txt")});
        for (const auto& b : blocks) {
            SCOPED_TRACE(b.id);
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            EXPECT_TRUE(Has(report, std::string(b.heading) + " \r\n")) << report.substr(0, 400);
            if (!b.reason.empty()) {
                EXPECT_TRUE(Has(report, b.reason)) << report.substr(0, 600);
            }
            for (const std::string& other : {bearing, shear}) {
                if (b.reason.rfind(other, 0) != 0) EXPECT_FALSE(Has(report, other)) << other;
            }
        }
        ExitAfterTheRun(w);
    });
}

/// The one-row sheet of the import walkthroughs: clip angles and flange
/// plates on both W18X50 beams of a W14X90 column.
void WriteOneRowSheet(Walkthrough& w) {
    const std::string side = "Clip Angles,Bolted,Bolted,,A36,,,3,2L,Flange Plates,Welded,"
                             "A36,E70XX,,,3/4,18,,5,3/4,18,,5";
    WriteText(w.Path("rows.csv"),
              "Configuration,Column\r\nheadings,\r\nBeam To Column Flange,W14X90,A992,100,"
              "20,W18X50,A992,40,150,0,W18X50,A992,40,150,0," +
                  side + "," + side + "\r\n");
}

/// Tools > Import from Excel of rows.csv into the folder `folder` of the
/// test, its files named Job1, Job2 ...
void ImportRowsInto(Walkthrough& w, const std::string& folder) {
    const std::string jobs = w.Path(folder);
    std::filesystem::create_directories(jobs);
    w.Menu(kMain, {"Tools", "Import from Excel"});
    w.WhenFile(w.Path("rows.csv"));
    w.Click(w.ByCaption("ExcelImport", "Browse"));
    // The folder picked in the folder list.
    static_cast<platform::DirList*>(w.Find("ExcelImport", "Dir1"))->SetPath(jobs);
    w.Type(w.Find("ExcelImport", "FileNames"), "Job");
    w.WhenMessage(kFolderQuestion, "No");
    w.WhenMessage("1 connection imported and saved, 0 not saved.");
    w.Click(w.ByCaption("ExcelImport", "Import"));
    EXPECT_FALSE(w.FindForm("ExcelImport")->Shown());
    ASSERT_TRUE(Walkthrough::FileExists(jobs + "/Job1.ksm"));
}

void ImportFromExcel(Walkthrough& w) {
    w.Step("start, Non-Seismic", [&] { StartNonSeismic(w); });
    w.Step("Tools > Import from Excel: one row designed and saved", [&] {
        WriteOneRowSheet(w);
        ImportRowsInto(w, "jobs");
    });
    w.Step("the imported connection opens with the row's members", [&] {
        w.WhenFile(w.Path("jobs/Job1.ksm"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        EXPECT_EQ(w.Find(kMain, "ShapeTable", 0)->Text(), "W14X90");
        EXPECT_EQ(w.Find(kMain, "ShapeTable", 2)->Text(), "W18X50");
        // The read put the units into the captions again: a length label of
        // the beam page still says inches, sized to its words beside its box.
        auto* length = static_cast<platform::Label*>(w.Find("Attachments", "BeamLabels", 0));
        EXPECT_EQ(length->Caption(), "LT (in.):");
        EXPECT_TRUE(length->AutoSize());
        EXPECT_FLOAT_EQ(length->Left() + length->Width(), 2880);
    });
}

/// A fresh user folder's bolt, in each method and unit system: a new joint
/// (another configuration and back) designs and shows it with its grade, and
/// the bolt selection opens on that grade.
void NewJointBoltsHaveTheirGrade(Walkthrough& w, const Session& s) {
    w.Step("start; Column Splice, then Beam To Column Flange: each a new joint", [&] {
        StartIn(w, s);
        for (const char* configuration : {"Column Splice", "Beam To Column Flange"}) {
            w.MaybeMessage("Save File ?", "No");
            w.Choose(w.Find(kMain, "ConnectionType"), configuration);
            w.Click(w.ByCaption(kMain, "Non-Seismic"));
            w.Click(w.ByCaption(kMain, "CLOSE"));
        }
    });
    w.Step("a column and a left beam with its shear, Calculate", [&] {
        w.Choose(w.Find(kMain, "ShapeTable", 0), s.column);
        w.Choose(w.Find(kMain, "ShapeTable", 1), s.beam);
        w.Type(w.Find(kMain, "MemProp", 5), s.shear);
        w.Press(w.Find(kMain, "MemProp", 5), kestrum_test::Key::Tab);
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        const std::string report = ReportShown(w);
        for (const char* side : {"Support Side Connection: ", "Beam Side Connection: "}) {
            const std::size_t at = report.find(side);
            ASSERT_NE(at, std::string::npos) << side << report.substr(0, 600);
            const std::string line = report.substr(at, report.find('\r', at) - at);
            EXPECT_TRUE(Has(line, s.grade)) << line;
        }
        EXPECT_FALSE(Has(report, "No bolt strength")) << report.substr(0, 600);
    });
    w.Step("the left clip angle and single plate pages' bolt boxes, a bolt selection", [&] {
        w.WhenForm("ConnectionOptions", [&w, &s] {
            w.Click(w.ByCaption("ConnectionOptions", "Clip Angles"));
            w.WhenForm("Attachments", [&w, &s] {
                for (int16_t box : {2, 5})
                    EXPECT_TRUE(Has(w.Find("Attachments", "ClipAngleProp", box)->Text(), s.grade))
                        << w.Find("Attachments", "ClipAngleProp", box)->Text();
                w.WhenForm("BoltSelection", [&w] {
                    auto grade = [&w](int16_t k) {
                        return static_cast<platform::OptionButton*>(
                                   w.Find("BoltSelection", "BoltProp", k))
                            ->Value();
                    };
                    EXPECT_TRUE(grade(0)) << "A325 not chosen";
                    EXPECT_FALSE(grade(14)) << "Non-ASTM chosen";
                    w.Click(w.ByCaption("BoltSelection", "OK"));
                });
                w.Click(w.Find("Attachments", "ClipAngleProp", 5));
                EXPECT_TRUE(Has(w.Find("Attachments", "ClipAngleProp", 5)->Text(), s.grade));
                w.Click(w.ByCaption("Attachments", "OK"));
            });
            w.Click(w.ByCaption("ConnectionOptions", "Shear Connection"));
            w.Click(w.ByCaption("ConnectionOptions", "Single Plate"));
            w.WhenForm("Attachments", [&w, &s] {
                const auto* box = w.Find("Attachments", "WebPlateProp", SinglePlateField::Bolts);
                EXPECT_TRUE(Has(box->Text(), s.grade)) << box->Text();
                w.Click(w.ByCaption("Attachments", "OK"));
            });
            w.Click(w.ByCaption("ConnectionOptions", "Shear Connection"));
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.ByCaption("ConnectionOptions", "OK"));
        });
        w.Click(w.ByCaption(kMain, "Left Side Conn. Details"));
        EXPECT_FALSE(Has(ReportShown(w), "No bolt strength"));
    });
}

// Each row starts a new connection: the same row imported again in the
// same run writes the file the first import wrote, byte for byte.
void ASecondImportWritesTheFileOfTheFirst(Walkthrough& w) {
    w.Step("start, Non-Seismic", [&] { StartNonSeismic(w); });
    w.Step("the one-row sheet imported into two folders, one after the other", [&] {
        WriteOneRowSheet(w);
        ImportRowsInto(w, "first");
        w.MaybeMessage("Save File ?", "No");
        ImportRowsInto(w, "second");
        const std::string first = Walkthrough::ReadFile(w.Path("first/Job1.ksm"));
        const std::string second = Walkthrough::ReadFile(w.Path("second/Job1.ksm"));
        ASSERT_EQ(first.size(), second.size());
        const auto at = std::mismatch(first.begin(), first.end(), second.begin()).first;
        EXPECT_EQ(at, first.end()) << "first difference at byte " << (at - first.begin());
    });
}

// The imported clip angle joint switched to an end plate on its right side:
// the plate takes its own bolt edge distance, as a joint built new does, and
// not one the clip angles left behind.
void AnImportedJointSwitchedToAnEndPlate(Walkthrough& w) {
    w.Step("start, Non-Seismic; the one-row sheet imported and opened", [&] {
        StartNonSeismic(w);
        WriteOneRowSheet(w);
        ImportRowsInto(w, "jobs");
        w.WhenFile(w.Path("jobs/Job1.ksm"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
    });
    w.Step("the right side's shear on an end plate, Calculate", [&] {
        w.WhenForm("ConnectionOptions", [&w] {
            w.Click(w.Find("ConnectionOptions", "ShearOptions", 2));
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.ByCaption("ConnectionOptions", "OK"));
        });
        w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        const std::string report = ReportShown(w);
        const std::size_t at = report.find("Shear Connection Using End Plate: ");
        ASSERT_NE(at, std::string::npos) << report.substr(0, 600);
        const std::size_t plate = report.find("Plate: ", at + 34);
        ASSERT_NE(plate, std::string::npos) << report.substr(at, 1200);
        const std::string line = report.substr(plate, report.find('\r', plate) - plate);
        EXPECT_TRUE(Has(line, "Plate: 8.5 in.  X ")) << line;
    });
}

/// Whether a message of the list from `from` on holds `text`.
bool ShownSince(const std::vector<std::string>& messages, size_t from, const std::string& text) {
    for (size_t i = from; i < messages.size(); ++i)
        if (Has(messages[i], text)) return true;
    return false;
}

// Tees at both the web and the flanges of a W18X50 on a W14X90 flange, 60
// kips and 150 kip-ft: each Calculate gives one verdict. A tee search that
// said it found no tee leaves a report that says NG, and a report without
// NG follows no such message; the tees the report names are the tees it
// checks.
void TeeShearAndTeeMomentCalculate(Walkthrough& w) {
    StartNonSeismic(w);
    w.Step("W14X90, W18X50, 60 kips, 150 kip-ft; tee shear and tee moment", [&] {
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        TypeRightShear(w, "60");
        w.Type(w.Find(kMain, "MemProp", 11), "150");
        w.Press(w.Find(kMain, "MemProp", 11), kestrum_test::Key::Tab);
        w.WhenForm("ConnectionOptions", [&w] {
            w.Click(w.ByCaption("ConnectionOptions", "Tee"));
            w.Click(w.ByCaption("ConnectionOptions", "Tee's"));
            w.MaybeMessage("Cannot find a suitable Tee section!");
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.ByCaption("ConnectionOptions", "OK"));
        });
        w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
    });
    for (int run = 1; run <= 2; ++run) {
        w.Step("Calculate, then the report (" + std::to_string(run) + ")", [&] {
            const size_t before = w.Messages().size();
            w.MaybeMessage("Cannot find a suitable Tee section!");
            w.MaybeMessage("Scan Report for NG's.");
            w.Menu(kMain, {"Calculate"});
            const bool notFound = ShownSince(w.Messages(), before, "Cannot find");
            const std::string report = ReportShown(w);
            EXPECT_TRUE(Has(report, "Shear Connection Using a Tee")) << report.substr(0, 600);
            EXPECT_TRUE(Has(report, "Moment Connection Using Tee Stubs")) << report.substr(0, 600);
            if (notFound)
                EXPECT_TRUE(Has(report, "Cannot find a suitable Tee section! (NG)")) << report;
            EXPECT_EQ(notFound, Has(report, "(NG)")) << report;
            for (size_t i = before; i < w.Messages().size(); ++i)
                ADD_FAILURE() << "message: " << w.Messages()[i];
        });
    }
}

// A bolted/bolted shear tee designed for 40 kips on the W14X90 flange: the
// tee the design takes passes the tension and prying of its flange bolts
// that its report checks at the column flange, so the report has no NG.
void ShearTeeOnAColumnFlangeCalculate(Walkthrough& w) {
    StartNonSeismic(w);
    w.Step("W14X90, W18X50, 40 kips, a tee bolted both sides, Calculate", [&] {
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        TypeRightShear(w, "40");
        w.WhenForm("ConnectionOptions", [&w] {
            w.Click(w.ByCaption("ConnectionOptions", "Tee"));
            w.Click(w.ByCaption("ConnectionOptions", "OK"));
        });
        w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, "Shear Connection Using a Tee")) << report.substr(0, 600);
        EXPECT_TRUE(Has(report, " Tension Strength:")) << report;
        EXPECT_FALSE(Has(report, "(NG)")) << report;
    });
}

const walkthrough::Walk kWalks[] = {
    {"FirstJointThroughItsReportFilesAndOutputs", FirstJointThroughItsReportFilesAndOutputs},
    {"SeismicChooserBothWaysAndTheAisc358Designs", SeismicChooserBothWaysAndTheAisc358Designs},
    {"EachSeismicDesignTypeAfterStartAndAfterAnother",
     EachSeismicDesignTypeAfterStartAndAfterAnother},
    {"ReducedBeamSectionDrawingShowsItsNotes", ReducedBeamSectionDrawingShowsItsNotes},
    {"EachColumnSpliceKind", EachColumnSpliceKind},
    {"EachColumnSpliceKindFromItsDialogThenCalculate",
     EachColumnSpliceKindFromItsDialogThenCalculate},
    {"CalculateANewJointAndItsLoads", CalculateANewJointAndItsLoads},
    {"RefusedLoadsLeaveNoDesignStanding", RefusedLoadsLeaveNoDesignStanding},
    {"ImportFromExcel", ImportFromExcel},
    {"TheSplicePageNamesTheBoxTyped", TheSplicePageNamesTheBoxTyped},
    {"ASecondImportWritesTheFileOfTheFirst", ASecondImportWritesTheFileOfTheFirst},
    {"AnImportedJointSwitchedToAnEndPlate", AnImportedJointSwitchedToAnEndPlate},
    {"TeeShearAndTeeMomentCalculate", TeeShearAndTeeMomentCalculate},
    {"ShearTeeOnAColumnFlangeCalculate", ShearTeeOnAColumnFlangeCalculate},
};

class KestrumWin7Walks : public ::testing::TestWithParam<walkthrough::Walk> {};

TEST_P(KestrumWin7Walks, AsAUserExpects) {
    Walkthrough w(KestrumWin7());
    GetParam().run(w);
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, KestrumWin7Walks, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<walkthrough::Walk>& info) {
                             return info.param.name;
                         });

TEST(KestrumWin7Batches, AKeywordBatchThenItsXmlResultAsAnXmlBatch) {
    KeywordAndXmlBatches();
}

TEST(KestrumWin7Batches, ValuesTheWindowRefusesFailTheirBlocksByName) {
    ValuesTheWindowRefusesFailTheirBlocksByName();
}

TEST(KestrumWin7Batches, ABlockFailsByNameOrIsDesignedAsItNamesIt) {
    ABlockFailsByNameOrIsDesignedAsItNamesIt();
}

TEST(KestrumWin7Batches, AnInputWithoutMethodAndUnitsSaysWhyInEveryReport) {
    AnInputWithoutMethodAndUnitsSaysWhyInEveryReport();
}

TEST(KestrumWin7Batches, AnInputLongerThanASixteenBitLineCountIsReadWhole) {
    AnInputLongerThanASixteenBitLineCountIsReadWhole();
}

TEST(KestrumWin7Batches, FemaBatchGagesYieldLinesAndDoublerWelds) {
    FemaBatchGagesYieldLinesAndDoublerWelds();
}

TEST(KestrumWin7Batches, AReplacedSpliceKindIsReportedWithItsReason) {
    AReplacedSpliceKindIsReportedWithItsReason();
}

TEST(KestrumWin7Windows, EveryWindowTheProgramOpensHasItsCodeBehind) {
    Walkthrough w(KestrumWin7());
    StartLrfdUs(w);
    walkthrough::ExpectCodeBehind({
        {"start-up options", []() -> platform::Form& { return SpecAndUSorMetric(); },
         "GenerateShapes", 1},
        {"main window", []() -> platform::Form& { return KestrumWin(); }, "DesignConnection", -1},
        {"connection options", []() -> platform::Form& { return ConnectionOptions(); }, "ConTypeOK",
         -1},
        {"attachment pages", []() -> platform::Form& { return Attachments(); }, "AttachmentsOK",
         -1},
        {"more attachment pages", []() -> platform::Form& { return MoreAttachments(); },
         "AttachmentsOK", -1},
        {"bolt selection", []() -> platform::Form& { return BoltSelection(); }, "CmdOK", -1},
        {"report viewer", []() -> platform::Form& { return Report(); }, "CloseReport", -1},
        {"print set-up", []() -> platform::Form& { return PrintSetup(); }, "PrintCommandOK", -1},
        {"drawing scale", []() -> platform::Form& { return ScaleForm(); }, "ScaleOK", -1},
        {"DXF set-up", []() -> platform::Form& { return DxfColorsandLayers(); }, "dxfcommand", 1},
        {"seismic design", []() -> platform::Form& { return SeismicDesign2005(); },
         "SeismicSelectionsDone", -1},
        {"steel shapes", []() -> platform::Form& { return Utilities(); }, "DBCommand", 0},
        {"spreadsheet import", []() -> platform::Form& { return ExcelImport(); }, "ImportButton",
         -1},
    });
}

// A joint designed by Calculate alone, its details never opened, may be
// checked: Mode > Check takes it, and the check reports the same joint.
TEST(KestrumWin7CheckMode, AJointDesignedByCalculateAloneMayBeChecked) {
    for (const Session& s : kSessions)
        for (const bool splice : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (splice ? ", column splice" : ", flange joint"));
            Walkthrough w(KestrumWin7());
            const std::string heading =
                splice ? "Column Splice with Flange Plates" : "Shear Connection Using Clip Angle";
            w.Step("start; the members and loads; Calculate", [&] {
                StartIn(w, s);
                if (splice) {
                    w.Choose(w.Find(kMain, "ConnectionType"), "Column Splice");
                    w.Click(w.ByCaption(kMain, "Non-Seismic"));
                    w.Click(w.ByCaption(kMain, "CLOSE"));
                    w.Choose(w.Find(kMain, "ShapeTable", 0), s.column);
                    w.Choose(w.Find(kMain, "ShapeTable", 1), s.column);
                    w.Type(w.Find(kMain, "MemProp", 5), s.compression);
                    w.Type(w.Find(kMain, "MemProp", 6), s.tension);
                    w.Press(w.Find(kMain, "MemProp", 6), kestrum_test::Key::Tab);
                } else {
                    w.Choose(w.Find(kMain, "ShapeTable", 0), s.column);
                    w.Choose(w.Find(kMain, "ShapeTable", 2), s.beam);
                    TypeRightShear(w, s.shear);
                }
                w.MaybeMessage("Scan Report for NG's.");
                w.Menu(kMain, {"Calculate"});
                EXPECT_TRUE(Has(ReportShown(w), heading));
            });
            w.Step("Mode > Check, then Calculate checks the design", [&] {
                w.Menu(kMain, {"Mode", "Check"});
                EXPECT_TRUE(
                    static_cast<platform::Menu*>(w.Find(kMain, "DesignOrCheck", 0))->Checked());
                w.MaybeMessage("Scan Report for NG's.");
                w.Menu(kMain, {"Calculate"});
                EXPECT_TRUE(Has(ReportShown(w), heading));
            });
        }
}

/// The single plate page of the right beam opened from its details in Check
/// mode.
void OpenRightSinglePlatePage(Walkthrough& w, const std::function<void()>& onPage) {
    w.WhenForm("ConnectionOptions", [&w, onPage] {
        w.WhenForm("Attachments", [&w, onPage] {
            onPage();
            w.Click(w.ByCaption("Attachments", "OK"));
        });
        w.Click(w.ByCaption("ConnectionOptions", "Shear Connection"));
        w.MaybeMessage("Scan Report for NG's.");
        w.Click(w.ByCaption("ConnectionOptions", "OK"));
    });
    w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
    w.MaybeMessage("Scan Report for NG's.");
}

// What a user typed on a page in Check mode is what is checked: choosing the
// bolts again keeps the rows typed, and a splice plate typed thinner than
// the page would make it is checked at its typed thickness.
TEST(KestrumWin7CheckMode, ASizeTypedInCheckModeIsTheSizeChecked) {
    {
        Walkthrough w(KestrumWin7());
        StartNonSeismic(w);
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
        TypeRightShear(w, "40");
        w.WhenForm("ConnectionOptions", [&w] {
            w.Click(w.ByCaption("ConnectionOptions", "Single Plate"));
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.ByCaption("ConnectionOptions", "OK"));
        });
        w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        {
            const std::string r = ReportShown(w);
            ASSERT_TRUE(Has(r, "Shear Connection Using One Plate")) << r.substr(0, 400);
        }
        w.Menu(kMain, {"Mode", "Check"});
        OpenRightSinglePlatePage(w, [&w] {
            platform::Control* rows = w.Find("Attachments", "WebPlateProp", 6);
            w.Type(rows, "2");
            w.Press(rows, kestrum_test::Key::Tab);
            EXPECT_EQ(w.Find("Attachments", "WebPlateProp", 3)->Text(), "6");
            w.WhenForm("BoltSelection", [&w] { w.Click(w.ByCaption("BoltSelection", "OK")); });
            w.Click(w.Find("Attachments", "WebPlateProp", 4));
            EXPECT_EQ(rows->Text(), "2") << "the bolt selection put back the designed rows";
            EXPECT_EQ(w.Find("Attachments", "WebPlateProp", 3)->Text(), "6");
        });
        EXPECT_EQ(RWebPlate.BoltRows, 2);
    }
    Walkthrough w(KestrumWin7());
    StartColumnSplice(w);
    w.Type(w.Find(kMain, "MemProp", 5), "200");
    w.Type(w.Find(kMain, "MemProp", 6), "50");
    w.Type(w.Find(kMain, "MemProp", 7), "20");
    w.Type(w.Find(kMain, "MemProp", 10), "100");
    w.Press(w.Find(kMain, "MemProp", 10), kestrum_test::Key::Tab);
    w.WhenForm("ConnectionOptions", [&w] {
        w.Click(w.Find("ConnectionOptions", "BasicTypes", 3));
        w.Click(w.Find("ConnectionOptions", "ColDetCommand", 0));
    });
    w.Click(w.Find(kMain, "selconoptions", 0));
    w.MaybeMessage("Scan Report for NG's.");
    w.Menu(kMain, {"Calculate"});
    ASSERT_TRUE(Has(ReportShown(w), "Web Splice: 2PL - "));
    w.Menu(kMain, {"Mode", "Check"});
    w.WhenForm("ConnectionOptions", [&w] {
        w.WhenForm("Attachments", [&w] {
            for (int16_t box :
                 {ColumnSpliceField::FlangeThickness, ColumnSpliceField::WebThickness}) {
                w.Type(w.Find("Attachments", "ColumnSpliceProps", box), ".125");
                w.Press(w.Find("Attachments", "ColumnSpliceProps", box), kestrum_test::Key::Tab);
            }
            w.Click(w.ByCaption("Attachments", "OK"));
        });
        w.Click(w.Find("ConnectionOptions", "ColDetCommand", 2));
        w.MaybeMessage("Scan Report for NG's.");
    });
    w.Click(w.Find(kMain, "selconoptions", 0));
    w.MaybeMessage("Scan Report for NG's.");
    w.Menu(kMain, {"Calculate"});
    const std::string report = ReportShown(w);
    EXPECT_TRUE(Has(report, "Flange Splice: 2PL - ") && Has(report, " X 0.125 in.")) << report;
    const std::size_t web = report.find("Web Splice: 2PL - ");
    ASSERT_NE(web, std::string::npos);
    const std::string line = report.substr(web, report.find('\r', web) - web);
    EXPECT_TRUE(Has(line, "X 0.125 in.")) << line;
}

// A new beam splice typed in the window opens its options on the splice
// plates that join its webs, and Calculate alone designs them on both
// beams, as a batch block of the same splice does; clip angles are a
// support's connection, and neither half is the other's support.
TEST(KestrumWin7BeamSplice, ANewSpliceIsJoinedByThePlatesItsOptionsShow) {
    Walkthrough w(KestrumWin7());
    StartTwoMemberJoint(w, "Beam Splice", "W18X50", "W18X50");
    w.Type(w.Find(kMain, "MemProp", 6), "40");
    w.Type(w.Find(kMain, "MemProp", 7), "150");
    w.Press(w.Find(kMain, "MemProp", 7), kestrum_test::Key::Tab);
    w.WhenForm("ConnectionOptions", [&w] {
        const auto shown = [&w](const char* caption) {
            return static_cast<platform::OptionButton*>(w.ByCaption("ConnectionOptions", caption))
                ->Value();
        };
        EXPECT_NE(shown("Plate(s)"), 0);
        EXPECT_EQ(shown("Clip Angles"), 0);
        w.Click(w.ByCaption("ConnectionOptions", "Cancel"));
    });
    w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
    w.MaybeMessage("Scan Report for NG's.");
    w.Menu(kMain, {"Calculate"});
    const std::string report = ReportShown(w);
    EXPECT_FALSE(Has(report, "Clip Angle"));
    std::size_t plates = 0;
    for (std::size_t at = report.find("1Shear Connection Using One Plate:");
         at != std::string::npos; at = report.find("1Shear Connection Using One Plate:", at + 1))
        ++plates;
    EXPECT_EQ(plates, 2u) << "one plate section a beam";
    EXPECT_TRUE(Has(report, "Plate: 9 in.  X 7 in.  X 0.375 in. ")) << report;
}

// A beam splice with a moment typed in the window and the same splice in a
// keyword batch are one design: both halves stand off the splice line by
// the setback the beam page shows, so the flange plates, their unbraced
// length and every other line of the report are the same.
TEST(KestrumWin7BeamSplice, AMomentSpliceTypedIsTheSpliceBatched) {
    std::string typed, batched;
    {
        Walkthrough w(KestrumWin7());
        StartTwoMemberJoint(w, "Beam Splice", "W18X50", "W18X50");
        w.Type(w.Find(kMain, "MemProp", 6), "40");
        w.Type(w.Find(kMain, "MemProp", 7), "150");
        w.Press(w.Find(kMain, "MemProp", 7), kestrum_test::Key::Tab);
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        typed = ReportShown(w);
        // What the beam page shows of each half's setback.
        for (int16_t side : {0, 1}) {
            w.WhenForm("ConnectionOptions", [&w] {
                w.WhenForm("Attachments", [&w] {
                    EXPECT_EQ(w.Find("Attachments", "BeamData", BeamField::Setback)->Text(), ".5");
                    w.Click(w.ByCaption("Attachments", "Cancel"));
                });
                w.Click(w.Find("ConnectionOptions", "MemberAndAttachmentDetails", 0));
                w.Click(w.ByCaption("ConnectionOptions", "Cancel"));
            });
            w.Click(w.Find(kMain, "selconoptions", side));
        }
        ExitAfterTheRun(w);
    }
    Walkthrough w(KestrumWin7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID B1\r\nWORKING_DIRECTORY " + out +
                  "/\r\nJOINTTYPE BEAM SPLICE\r\nRBEAM W18X50\r\nLBEAM W18X50\r\nRBEAMV 40\r\n"
                  "RBEAMM 150\r\nRSHEARCON SINGLE PLATE\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\n"
                  "END\r\nEND\r\n");
    w.Start({w.Path("jobs.txt")});
    batched = Walkthrough::ReadFile(out + "/B1.rpt");
    ExitAfterTheRun(w);
    EXPECT_TRUE(Has(typed, "Top Plate: 19.5 in.  X ")) << typed;
    EXPECT_EQ(batched, typed);
}

/// The whole of what the drawing drew lies in the window the drawing area
/// shows.
void ExpectDrawingWhole() {
    EXPECT_TRUE(DrawMaxX > DrawMinX && DrawMaxY > DrawMinY);
    EXPECT_TRUE(ViewX1 <= DrawMinX && DrawMaxX <= ViewX2 && ViewY2 <= DrawMinY &&
                DrawMaxY <= ViewY1)
        << "drawn x " << DrawMinX << ".." << DrawMaxX << ", y " << DrawMinY << ".." << DrawMaxY
        << "; window x " << ViewX1 << ".." << ViewX2 << ", y " << ViewY2 << ".." << ViewY1;
}

// The first drawing of a column splice is seen whole without Fit to Window.
TEST(KestrumWin7Drawing, AColumnSplicesFirstDrawingIsSeenWhole) {
    Walkthrough w(KestrumWin7());
    StartTwoMemberJoint(w, "Column Splice", "W14X90", "W14X120");
    w.Type(w.Find(kMain, "MemProp", 5), "300");
    w.Type(w.Find(kMain, "MemProp", 6), "50");
    w.Press(w.Find(kMain, "MemProp", 6), kestrum_test::Key::Tab);
    w.MaybeMessage("Scan Report for NG's.");
    w.Menu(kMain, {"Calculate"});
    ExpectDrawingWhole();
}

// The first design of a column splice reached through its options' OK, or
// through the splice page's OK from Details, is seen whole too.
TEST(KestrumWin7Drawing, AColumnSplicesFirstDrawingFromItsOptionsIsSeenWhole) {
    for (const int16_t command : {0, 2}) {
        SCOPED_TRACE(command == 0 ? "options OK" : "Details, page OK");
        Walkthrough w(KestrumWin7());
        StartTwoMemberJoint(w, "Column Splice", "W14X90", "W14X120");
        w.Type(w.Find(kMain, "MemProp", 5), "300");
        w.Type(w.Find(kMain, "MemProp", 6), "50");
        w.Press(w.Find(kMain, "MemProp", 6), kestrum_test::Key::Tab);
        w.WhenForm("ConnectionOptions", [&w, command] {
            w.Click(w.Find("ConnectionOptions", "BasicTypes", 0));
            if (command == 2)
                w.WhenForm("Attachments", [&w] { w.Click(w.ByCaption("Attachments", "OK")); });
            w.Click(w.Find("ConnectionOptions", "ColDetCommand", command));
        });
        w.Click(w.Find(kMain, "selconoptions", 0));
        w.MaybeMessage("Scan Report for NG's.");
        ExpectDrawingWhole();
    }
}

TEST(KestrumWin7DefaultBolt, ANewJointsBoltsHaveTheirGradeInEachMethodAndUnits) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumWin7());
        NewJointBoltsHaveTheirGrade(w, s);
    }
}

/// The program started on a keyword input of one column splice block, S1,
/// in the session's method and units, of flange plates with no bolts named,
/// into the folder "out" (returned).
std::string RunSpliceBatch(Walkthrough& w, const Session& s) {
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), std::string("SPECIFICATION ") + s.method + "\r\nUNITS " +
                                      s.units + "\r\nCONNECTION_ID S1\r\nWORKING_DIRECTORY " + out +
                                      "/\r\nJOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN " + s.column +
                                      "\r\nBOTTOMCOLUMN " + s.column + "\r\nCOLUMNCOMPRESSION " +
                                      s.compression + "\r\nCOLUMNTENSION " + s.tension +
                                      "\r\nCOLUMNSPLICETYPE FLANGE PLATES\r\nEND\r\nEND\r\n");
    // A batch run shows no start-up message.
    w.Start({w.Path("jobs.txt")});
    return out;
}

// A column splice block that names no bolts takes the default bolt.
TEST(KestrumWin7DefaultBolt, ASpliceBatchWithoutItsBoltsIsDesignedWithTheDefaultBolt) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumWin7());
        const std::string out = RunSpliceBatch(w, s);
        const std::string report = Walkthrough::ReadFile(out + "/S1.rpt");
        const std::size_t bolts = report.find("Bolts: ");
        ASSERT_NE(bolts, std::string::npos) << report.substr(0, 600);
        const std::string line = report.substr(bolts, report.find('\r', bolts) - bolts);
        EXPECT_TRUE(Has(line, s.grade)) << line;
        EXPECT_FALSE(Has(report, "(NG)")) << report;
        w.Menu(kMain, {"File", "Exit"});
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), "\"S1\",\"OK\"\r\n");
    }
}

// The windows a person reads show all they hold, in each method and units:
// the result list of a batch lies whole in the main window, and the column
// splice page of each kind opens with all its boxes in sight.
TEST(KestrumWin7Windows, TheBatchResultListIsSeenWhole) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumWin7());
        RunSpliceBatch(w, s);
        for (const char* name : {"ListOfDesignedConnections", "DesignedConnections"})
            for (int16_t index : std::string(name) == "DesignedConnections"
                                     ? std::vector<int16_t>{0, 1}
                                     : std::vector<int16_t>{-1})
                EXPECT_TRUE(platform::qt::ShownWhole(*w.Find(kMain, name, index)))
                    << name << " " << index;
        EXPECT_TRUE(platform::qt::WindowInsideScreen(*w.FindForm(kMain)));
    }
}

TEST(KestrumWin7Windows, EachColumnSplicePageOpensWithAllItsBoxesInSight) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Walkthrough w(KestrumWin7());
        w.Step("start; a column splice of two columns under compression", [&] {
            StartIn(w, s);
            w.Choose(w.Find(kMain, "ConnectionType"), "Column Splice");
            w.Click(w.ByCaption(kMain, "Non-Seismic"));
            w.Click(w.ByCaption(kMain, "CLOSE"));
            w.Choose(w.Find(kMain, "ShapeTable", 0), s.column);
            w.Choose(w.Find(kMain, "ShapeTable", 1), s.column);
            w.Type(w.Find(kMain, "MemProp", 5), s.compression);
            w.Press(w.Find(kMain, "MemProp", 5), kestrum_test::Key::Tab);
        });
        const char* const kinds[] = {"flange plates", "butt plate", "directly welded",
                                     "flange and web plates"};
        for (int16_t kind = 0; kind < 4; ++kind)
            w.Step(std::string("Column Splice Details, ") + kinds[kind] + ", Details", [&] {
                w.WhenForm("ConnectionOptions", [&w, kind] {
                    w.MaybeMessage("The channels should not be removed when the design");
                    w.Click(w.Find("ConnectionOptions", "BasicTypes", kind));
                    w.WhenForm("Attachments", [&w] {
                        const platform::Form& page = *w.FindForm("Attachments");
                        kestrum_test::ExpectWindowFits(page, "the column splice page");
                        kestrum_test::ExpectContentShown(page, "the column splice page");
                        w.Click(w.ByCaption("Attachments", "Cancel"));
                    });
                    w.Click(w.Find("ConnectionOptions", "ColDetCommand", 2));
                    w.MaybeMessage("Scan Report for NG's.");
                });
                w.Click(w.Find(kMain, "selconoptions", 0));
            });
    }
}

/// A batch report without the two lines that name the load combination
/// governing the column's panel zone: only a batch block has a list of
/// combinations to name one from.
std::string WithoutTheGoverningCombination(std::string report) {
    const std::string lines = "Column Panel Zone Shear Controlled by \r\nLoad Combination";
    const std::size_t at = report.find(lines);
    if (at == std::string::npos) return report;
    const std::size_t end = report.find("\r\n", at + lines.size());
    return report.erase(at, end == std::string::npos ? std::string::npos : end + 2 - at);
}

/// The right beam's tee stub stands beside its web connection as last
/// drawn: the flange, less the stem, is no wider than twice the nearer
/// clearance between a beam flange and the connection, less an inch.
void ExpectTheTeeFitsBesideTheWebConnection() {
    const float clearance = std::min(RBeam.TopLevel - RBeam.WebConnTop,
                                     RBeam.WebConnBottom - (RBeam.TopLevel - RBeam.d));
    EXPECT_LE(RTopTee.bf - RTopTee.tw, 2 * clearance - 1)
        << RTopTee.Name << " beside " << RBeam.WebConnTop << " .. " << RBeam.WebConnBottom;
}

// A W18X50 on a W14X90 flange, 60 kips and 150 kip-ft, on tee stubs and a
// web connection bolted both sides: the joint typed in the window and the
// same joint in a keyword block are one joint, whose web connection stands
// where the window puts it, and their reports say the same. The single
// plate stands at mid-depth under the tees: the design's 9 in. plate leaves
// (18 - 9) / 2 = 4.5 in. to each flange and room for a flange of 2 x 4.5 - 1
// = 8 in. beside the stem, where WT12X47 (9.07 - 0.515 = 8.555) and WT12X51.5
// (9.00 - 0.55 = 8.45) are too wide and ST12X53 (7.87 - 0.62 = 7.25) fits. A
// block designed first as if its plate stood at the beam's top edge found
// no tee with no room at all, and kept a 12 in. plate that leaves none.
TEST(KestrumWin7Batches, ATeeStubJointInABatchIsTheJointTypedInTheWindow) {
    const struct {
        const char* caption; ///< the web connection in the connection options
        const char* keyword; ///< and as RSHEARCON gives it
        std::vector<std::string> has;
    } joints[] = {
        {"Tee", "TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED", {}},
        {"Clip Angles", "CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED", {}},
        {"Single Plate",
         "SINGLE PLATE",
         {"Tee on Top Flange: ST12X53 \r\n", "Plate: 9 in.  X 8.125 in.  X 0.875 in. \r\n"}},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.caption);
        std::string typed, batched;
        {
            Walkthrough w(KestrumWin7());
            w.Step("the joint typed in the window, Calculate", [&] {
                StartNonSeismic(w);
                w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
                w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
                TypeRightShear(w, "60");
                w.Type(w.Find(kMain, "MemProp", 11), "150");
                w.Press(w.Find(kMain, "MemProp", 11), kestrum_test::Key::Tab);
                w.WhenForm("ConnectionOptions", [&w, &j] {
                    w.Click(w.ByCaption("ConnectionOptions", j.caption));
                    w.Click(w.ByCaption("ConnectionOptions", "Tee's"));
                    w.MaybeMessage("Cannot find a suitable Tee section!");
                    w.MaybeMessage("Scan Report for NG's.");
                    w.Click(w.ByCaption("ConnectionOptions", "OK"));
                });
                w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
                w.MaybeMessage("Cannot find a suitable Tee section!");
                w.MaybeMessage("Scan Report for NG's.");
                w.Menu(kMain, {"Calculate"});
                typed = ReportShown(w);
                ExpectTheTeeFitsBesideTheWebConnection();
                ExitAfterTheRun(w);
            });
        }
        Walkthrough w(KestrumWin7());
        w.Step("the same joint in a keyword batch", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            WriteText(w.Path("jobs.txt"),
                      "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID T1\r\nWORKING_DIRECTORY " +
                          out +
                          "/\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV "
                          "60\r\nRBEAMM 150\r\nRSHEARCON " +
                          j.keyword + "\r\nRMOMENTCON TEE\r\nEND\r\nEND\r\n");
            w.Start({w.Path("jobs.txt")});
            batched = Walkthrough::ReadFile(out + "/T1.rpt");
            ExitAfterTheRun(w);
            EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), "\"T1\",\"OK\"\r\n");
        });
        ASSERT_TRUE(Has(typed, "Moment Connection Using Tee Stubs")) << typed.substr(0, 600);
        EXPECT_FALSE(Has(typed, "(NG)")) << typed;
        for (const std::string& line : j.has)
            EXPECT_TRUE(Has(typed, line)) << line << "\n" << typed;
        EXPECT_EQ(WithoutTheGoverningCombination(batched), typed);
    }
}

// The program's batch on column splices: joints whose columns bear pass
// their compression in bearing and the report scans clean; a joint that no
// size makes pass is listed NG and its report names the limit. (W14X90s
// directly welded under C 1000 and 200 k-ft, whose flange welds were held to
// the whole 559.9 kips of flange compression; a W14X90 on a W14X145 on a
// butt plate under C 1000; flange plates welded to the W14X90 and bolted to
// the W14X145 under T 200, C 1600 and 500 k-ft, whose 1/4 in. filler above
// takes at most a 3/16 in. fillet: 281.9 << 505.4 kips.)
TEST(KestrumWin7SpliceBatch, BearingSplicesScanCleanAndOneNoSizePassesNamesItsLimit) {
    Walkthrough w(KestrumWin7());
    const struct {
        const char* id;
        const char* lines;
        bool ng;
        std::vector<std::string> has;
    } blocks[] = {
        {"D1",
         "TOPCOLUMN W14X90\r\nBOTTOMCOLUMN W14X90\r\nCOLUMNCOMPRESSION 1000\r\n"
         "COLOMMOMENT 200\r\nCOLUMNSPLICETYPE DIRECTLY WELDED\r\n",
         false,
         {"Ffc = 559.9 kips passes in bearing of the finished \r\n"}},
        {"B1",
         "TOPCOLUMN W14X90\r\nBOTTOMCOLUMN W14X145\r\nCOLUMNCOMPRESSION 1000\r\n"
         "COLUMNSPLICETYPE BUTT PLATE\r\n",
         false,
         {"Fw_cu and Fw_cl pass in bearing on the plate (checked above); \r\n"}},
        {"F1",
         "TOPCOLUMN W14X90\r\nBOTTOMCOLUMN W14X145\r\nCOLUMNCOMPRESSION 1600\r\n"
         "COLUMNTENSION 200\r\nCOLOMMOMENT 500\r\n"
         "COLUMNSPLICETYPE FLANGE PLATES, WELDEDTOUPPERCOLUMN\r\n",
         true,
         {"= 281.9 << Fsplice + Ffiller = 505.4 kips (NG) \r\n",
          "No size carries it either: a fillet on the filler is at most \r\n"
          "t_fill - 0.0625 = 0.1875 in. and develops at most 281.9 kips (NG) \r\n"}},
    };
    w.Step("a batch of three column splices, nobody at the screen", [&] {
        const std::string out = w.Path("out");
        std::string input = "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n";
        std::string status;
        for (const auto& b : blocks) {
            input += std::string("CONNECTION_ID ") + b.id + "\r\nJOINTTYPE COLUMN SPLICE\r\n" +
                     b.lines + "END\r\n";
            status += std::string("\"") + b.id + "\",\"" + (b.ng ? " (NG)" : "OK") + "\"\r\n";
        }
        WriteText(w.Path("jobs.txt"), input + "END\r\n");
        w.Start({w.Path("jobs.txt")});
        for (const auto& b : blocks) {
            SCOPED_TRACE(b.id);
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            EXPECT_EQ(Has(report, "(NG)"), b.ng) << report;
            for (const std::string& line : b.has)
                EXPECT_TRUE(Has(report, line)) << line << "\n" << report;
        }
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
    });
}

/// The report of a directly welded splice of two `column`s typed in the
/// window: C 450, T 70, Vs 25 kips, seismic provisions ticked, Calculate.
std::string TypedDirectlyWeldedSplice(const std::string& column) {
    std::string report;
    Walkthrough w(KestrumWin7());
    w.Step("a directly welded splice typed in the window, Calculate", [&] {
        StartNonSeismic(w);
        w.Choose(w.Find(kMain, "ConnectionType"), "Column Splice");
        w.MaybeMessage("Scan Report for NG's.");
        w.Choose(w.Find(kMain, "ShapeTable", 0), column);
        w.Choose(w.Find(kMain, "ShapeTable", 1), column);
        for (const auto& [box, text] :
             std::vector<std::pair<int16_t, std::string>>{{5, "450"}, {6, "70"}, {7, "25"}}) {
            w.Type(w.Find(kMain, "MemProp", box), text);
            w.Press(w.Find(kMain, "MemProp", box), kestrum_test::Key::Tab);
        }
        w.Click(w.Find(kMain, "UseSeismicForColSplice", 0));
        w.WhenForm("ConnectionOptions", [&w] {
            w.MaybeMessage("The channels should not be removed when the design");
            w.Click(w.Find("ConnectionOptions", "BasicTypes", 2));
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.Find("ConnectionOptions", "ColDetCommand", 0));
            w.MaybeMessage("Scan Report for NG's.");
        });
        w.Click(w.Find(kMain, "selconoptions", 0));
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        report = ReportShown(w);
    });
    return report;
}

// The bolts of a directly welded splice's web channels stand the column's
// own edge distance from the column end, 1.5 in. for 7/8 in. bolts, as on a
// flange plate: the fillers are that much longer, the group's eccentricity
// is s (k - 1) / 2 + 1.5, and the channels' block shear runs over their own
// 1.5 in. end; the block's report is the one of the splice typed in the
// window.
TEST(KestrumWin7SpliceBatch, ADirectlyWeldedSplicesWebBoltsKeepTheirColumnEdge) {
    const std::string typed = TypedDirectlyWeldedSplice("W14X109");
    Walkthrough w(KestrumWin7());
    const struct {
        const char* id;
        const char* lines;
        std::vector<std::string> has;
    } blocks[] = {
        // Two rows: 1.5 + 3 + 1.5 = 6 in. of filler, e = 3 / 2 + 1.5; the
        // column web's end bolt bears on Lc = 1.5 - 0.9375 / 2 and its block
        // shears along 2 * (1.5 + 3) in.
        {"W1",
         "TOPCOLUMN W14X109\r\nBOTTOMCOLUMN W14X109\r\nCOLUMNSHEAR 25\r\n",
         {"Upper Column Web: 6 X 9 X 0.125 in. \r\n", "Eccentricity = 3 in. \r\n",
          "Bolt Capacity Coefficient, C = 2.3183 \r\n",
          "= 0.75 * 1.2 * 1.0313 * 65 = 60.328  kips/in. \r\n",
          "= 2 * (60.328 + (2 - 1) * 102.4) * 0.525 \r\n",
          "Lgv = 2*(e + (N - 1)*s) = 2*(1.5 + (2 - 1) * 3) = 9 in. \r\n",
          "= 168.9 >_ 15.067 kips (OK) \r\n",
          "= 0.75* Min((0.6 * 58 * 6 + 1 * 58 * 3); (0.6 * 36 * 9 + 1 * 58 * 3)) * 0.285 \r\n"
          "= 78.746 kips \r\n",
          "= 157.5 >_ 15.067 kips (OK) \r\n"}},
        // Three rows: 1.5 + 2 * 3 + 1.5 = 9 in., e = 3 + 1.5.
        {"W2",
         "TOPCOLUMN W14X90\r\nBOTTOMCOLUMN W14X90\r\nCOLUMNSHEAR 20\r\n",
         {"Upper Column Web: 9 X 9 X 0.125 in. \r\n", "Eccentricity = 4.5 in. \r\n"}},
    };
    w.Step("a batch of two directly welded splices with shear", [&] {
        const std::string out = w.Path("out");
        std::string input = "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n";
        std::string status;
        for (const auto& b : blocks) {
            input += std::string("CONNECTION_ID ") + b.id + "\r\nJOINTTYPE COLUMN SPLICE\r\n" +
                     b.lines +
                     "COLUMNCOMPRESSION 450\r\nCOLUMNTENSION 70\r\n"
                     "COLUMNSPLICETYPE DIRECTLY WELDED\r\nEND\r\n";
            status += std::string("\"") + b.id + "\",\"OK\"\r\n";
        }
        WriteText(w.Path("jobs.txt"), input + "END\r\n");
        w.Start({w.Path("jobs.txt")});
        for (const auto& b : blocks) {
            SCOPED_TRACE(b.id);
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            EXPECT_FALSE(Has(report, "(NG)")) << report;
            EXPECT_FALSE(Has(report, "Evc = 0")) << report;
            EXPECT_TRUE(Has(report, "Evc = 1.5 >_ 1.5 in.  (OK) \r\n")) << report;
            for (const std::string& line : b.has)
                EXPECT_TRUE(Has(report, line)) << line << "\n" << report;
        }
        EXPECT_EQ(Walkthrough::ReadFile(out + "/W1.rpt"), typed);
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
    });
}

/// The report without the line of numbers under the column flange check.
std::string WithoutFlangeCheckNumbers(std::string report) {
    const std::size_t at = report.find("Tfc_min = max(0.4 * (1.8 * max(Bf_R");
    if (at == std::string::npos) return report;
    const std::size_t from = report.find("\r\n", at) + 2;
    const std::size_t to = report.find("\r\n", from);
    return report.erase(from, to == std::string::npos ? std::string::npos : to + 2 - from);
}

/// A FEMA-350 joint of a W24X68 on one side of a W14X132 in a special
/// frame, 30 ft long, 13 ft stories, 2 k/ft of gravity load.
std::string FemaOneSideLines(const std::string& type, bool right) {
    const std::string p = right ? "R" : "L";
    return "JOINTTYPE FEMA350\r\nCOLUMN W14X132\r\n" + p + "BEAM W24X68\r\n" + p + "CONTYPE " +
           type + "\r\nFRAMING SMF\r\n" + p + "BEAMLENGTH 30\r\n" + p + "STORYHEIGHT 13\r\n" + p +
           "UNIFORMGRAVITYLOAD 2\r\n";
}

std::string FemaOneSideBlock(const std::string& id, const std::string& type, bool right) {
    return "CONNECTION_ID " + id + "\r\n" + FemaOneSideLines(type, right) + "END\r\n";
}

/// A left beam's report read as the right's: the sides' words swapped,
/// its own flange named as the right's, and without the numbers of the
/// column flange check, which lists the right beam's flange first.
std::string AsTheRightSide(const std::string& report) {
    const std::vector<std::pair<std::string, std::string>> swaps = {{"Right", "Left"},
                                                                    {"Left", "Right"},
                                                                    {"right", "left"},
                                                                    {"left", "right"},
                                                                    {"tf_L/2", "tf_R/2"}};
    std::string out;
    for (std::size_t i = 0; i < report.size();) {
        const auto swap = std::find_if(swaps.begin(), swaps.end(), [&](const auto& pair) {
            return report.compare(i, pair.first.size(), pair.first) == 0;
        });
        if (swap == swaps.end()) {
            out += report[i++];
            continue;
        }
        out += swap->second;
        i += swap->first.size();
    }
    return WithoutFlangeCheckNumbers(out);
}

// A FEMA-350 block designs the side that has a beam, as the window designs
// the block's own connection file opened and calculated: a beam alone on
// the left is designed as one alone on the right, and each side is read
// from its own beam (the continuity plates from its own flange, 0.585 / 2,
// the doubler's (dm - ts + dc - 2 tfc) / 90 of the special frame), and the
// bolted flange plates are as long as the bolts they hold at the setback
// they give the beam, so that the joint designed again from its own file is
// the joint designed once.
TEST(KestrumWin7Seismic, AFemaBlockDesignsItsBeamsSideAsTheWindowDoes) {
    const char* types[] = {"RBS", "BFP", "WUF-W"};
    std::map<std::string, std::string> batched, files;
    {
        Walkthrough w(KestrumWin7());
        w.Step("a batch of each type on the right, then on the left", [&] {
            const std::string out = w.Path("out");
            std::string input =
                "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n";
            std::string status;
            for (bool right : {true, false})
                for (const char* type : types) {
                    const std::string id = std::string(right ? "R" : "L") + type;
                    input += FemaOneSideBlock(id, type, right);
                }
            WriteText(w.Path("jobs.txt"), input + "END\r\n");
            w.Start({w.Path("jobs.txt")});
            for (bool right : {true, false})
                for (const char* type : types) {
                    const std::string id = std::string(right ? "R" : "L") + type;
                    batched[id] = Walkthrough::ReadFile(out + "/" + id + ".rpt");
                    files[id] = Walkthrough::ReadFile(out + "/" + id + ".ksm");
                    status += "\"" + id + "\",\"" + (Has(batched[id], "(NG)") ? " (NG)" : "OK") +
                              "\"\r\n";
                }
            ExitAfterTheRun(w);
            EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
        });
    }
    for (const char* type : types) {
        SCOPED_TRACE(type);
        const std::string& right = batched["R" + std::string(type)];
        EXPECT_TRUE(Has(right, "1Beam and Column Requirements:")) << right.substr(0, 1200);
        EXPECT_TRUE(Has(right, "2Column Panel Zone")) << right.substr(0, 1200);
        EXPECT_TRUE(Has(right, std::string(type) == "BFP" ? "1Flange Plates and Bolts: \r\n"
                                                          : "1Beam Flange: \r\n"))
            << right;
        EXPECT_EQ(AsTheRightSide(batched["L" + std::string(type)]),
                  WithoutFlangeCheckNumbers(right));
    }
    const std::string& welded = batched["RWUF-W"];
    EXPECT_TRUE(Has(welded, "Tcp = max(tf_R/2; W * 1.79 * (Fyp / E)^0.5) \r\n"
                            " = max(0.585 / 2; 7.0275 * 1.79 * (50 / 290x10^2)^0.5) \r\n"))
        << welded;
    EXPECT_TRUE(Has(welded, " = max[(14.7 - 2 * 1.63) * (50)^0.5 / (2.24 * (290x10^2)^0.5); "
                            "(23.7 - 0.625 + 14.7 - 2 * 1.03) / 90] \r\n"))
        << welded;
    // The bolted flange plates reach from the column face over the setback
    // they give the beam, half their 1.25 in., the 2 in. to the first bolt,
    // three 3 in. spaces and the 1.75 in. end distance: 0.625 + 2 + 9 +
    // 1.75 = 13.375. The web plate, 0.625 + 1.75 + 1.875 = 4.25 wide, keeps
    // the beam's 1.75 in. end distance of its standard holes; the plate's
    // own edge is 1.875 for its short slots.
    const std::string& bolted = batched["RBFP"];
    EXPECT_TRUE(Has(bolted, "Flange Plates: Two PL 13.375 X 9 X 1.25in. \r\n")) << bolted;
    EXPECT_TRUE(Has(bolted, "(2 * 2.625 + 9)) = 1.043 \r\n")) << bolted;
    EXPECT_TRUE(Has(bolted, "Plate: 12.5 in.  X 4.25 in.  X 0.5 in. \r\n")) << bolted;
    {
        // The welded web after two other special frame blocks is the block
        // run alone.
        Walkthrough w(KestrumWin7());
        w.Step("the welded web alone in a batch", [&] {
            const std::string out = w.Path("out");
            WriteText(w.Path("jobs.txt"),
                      "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n" +
                          FemaOneSideBlock("RWUF-W", "WUF-W", true) + "END\r\n");
            w.Start({w.Path("jobs.txt")});
            EXPECT_EQ(Walkthrough::ReadFile(out + "/RWUF-W.rpt"), welded);
            ExitAfterTheRun(w);
        });
    }
    for (bool right : {true, false})
        for (const char* type : types) {
            const std::string id = std::string(right ? "R" : "L") + type;
            SCOPED_TRACE(id);
            Walkthrough w(KestrumWin7());
            w.Step("the block's connection file opened in the window and reported", [&] {
                StartNonSeismic(w);
                // The batch's folder went with its program: the file is
                // opened from this one's.
                WriteText(w.Path(id + ".ksm"), files[id]);
                w.WhenFile(w.Path(id + ".ksm"));
                w.WhenMessage(kFolderQuestion, "No");
                w.MaybeMessage("Scan Report for NG's.");
                w.Menu(kMain, {"File", "Open"});
                // The file keeps the batch's output target: the report is
                // written, not shown.
                w.Menu(kMain, {"Report"});
                EXPECT_EQ(ReportText(w), batched[id]);
            });
        }
}

// A block is listed OK only when its report holds what it names: a beam
// splice carries one shear and one moment, given on either beam with the
// kinds on either beam, in flange splice plates (M / d = 1800 / 18 = 100
// kips a flange) and a web splice plate; a splice that cannot be designed
// fails naming, in its keywords, what it lacks or what its beams disagree on.
TEST(KestrumWin7Batches, ABlockIsListedOkOnlyWhenItsReportHoldsItsDesign) {
    const std::string splice =
        "JOINTTYPE BEAM SPLICE\r\nLBEAM W18X50\r\nRBEAM W18X50\r\n"
        "BEAMSHEARBOLTS 7/8 A325-N-STD\r\nBEAMMOMENTBOLTS 7/8 A325-N-STD\r\n";
    const std::vector<std::string> plates = {
        "Moment: 150 k-ft \r\nShear: 40 kips \r\n",
        "1Moment Connection Using Flange Plate:  \r\n",
        "Ff = Max(RFf;LFf) = 100 kips \r\n",
        "Top Plate: 19.5 in.  X 6.5 in.  X 0.625 in. \r\n",
        "=  129.9 >_ 100 kips (OK) \r\n",
        "= 0.75  * 58 * (6.5 - Max(0.15*6.5 ; 2 *(0.9375 +  .0625)))* 0.625 \r\n"
        "= 122.3 >_ 100 kips (OK) \r\n",
        "= 206.3 >_ 100 kips (OK) \r\n",
        "1Shear Connection Using One Plate: \r\n"};
    const struct {
        const char* id;
        std::string lines;
        std::vector<std::string> has;  ///< empty: the report is S1's
        const char* failure = nullptr; ///< the reason of a block that fails
        const char* ng = nullptr;      ///< the failed check of a block designed NG
    } blocks[] = {
        {"S1", splice + "RBEAMV 40\r\nRBEAMM 150\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\n", plates},
        {"S2", splice + "LBEAMV 40\r\nLBEAMM 150\r\nLMOMENTCON FLANGE PLATES, BOLTED\r\n", {}},
        {"S3",
         splice + "RBEAMV 40\r\nRBEAMM 150\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\n"
                  "RSHEARCON SINGLE PLATE\r\n",
         {}},
        {"S4",
         splice + "LBEAMV 40\r\nLBEAMM 150\r\nLMOMENTCON FLANGE PLATES, BOLTED\r\n"
                  "RSHEARCON SINGLE PLATE\r\nLSHEARCON SINGLE PLATE\r\n",
         {}},
        {"S5",
         splice + "RBEAMV 40\r\nRBEAMM 150\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\n"
                  "LMOMENTCON FLANGE PLATES, BOLTED\r\nRSHEARCON SINGLE PLATE\r\n"
                  "LSHEARCON SINGLE PLATE\r\n",
         {}},
        {"S6", splice + "RBEAMV 40\r\n", {}, "RSHEARCON has no value"},
        {"S7", splice + "RBEAMV 40\r\nLBEAMM 150\r\n", {}, "RMOMENTCON has no value"},
        {"S8",
         splice + "RBEAMV 40\r\nRBEAMM 150\r\nLBEAMM 100\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\n",
         {},
         "LBEAMM 100 is not RBEAMM 150: the halves of a beam splice carry the same loads and "
         "connections"},
        // A FEMA-350 beam alone, on either side, is designed.
        {"F1",
         FemaOneSideLines("RBS", true),
         {"1Beam and Column Requirements:", "2Beam Flange Reduction:", "2Column Panel Zone"}},
        {"F2",
         FemaOneSideLines("WUF-W", false),
         {"1Beam and Column Requirements:", "1Shear Connection:", "2Column Panel Zone"}},
        // A moment end plate carries the beam's shear: it names no shear
        // connection to miss.
        {"E1",
         "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 20\r\nRBEAMM 60\r\n"
         "RMOMENTCON END PLATE\r\n",
         {"1Moment Connection Using End Plate: \r\n"}},
        // A joint that names no connection has no design to list as OK.
        {"N1",
         "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n",
         {},
         nullptr,
         "\r\n \r\nNo Connection Designed (NG) \r\n"},
    };
    Walkthrough w(KestrumWin7());
    w.Step("a batch of the blocks, then the program closed", [&] {
        const std::string out = w.Path("out");
        std::string input = "SPECIFICATION LRFD\r\nUNITS US\r\nWORKING_DIRECTORY " + out + "/\r\n";
        std::string status;
        for (const auto& b : blocks) {
            input += std::string("CONNECTION_ID ") + b.id + "\r\n" + b.lines + "END\r\n";
            status += std::string("\"") + b.id + "\",\"" + (b.failure || b.ng ? " (NG)" : "OK") +
                      "\"\r\n";
        }
        WriteText(w.Path("jobs.txt"), input + "END\r\n");
        w.Start({w.Path("jobs.txt")});
        const std::string first = Walkthrough::ReadFile(out + "/S1.rpt");
        for (const auto& b : blocks) {
            SCOPED_TRACE(b.id);
            const std::string report = Walkthrough::ReadFile(out + "/" + b.id + ".rpt");
            if (b.failure) {
                EXPECT_EQ(report,
                          std::string("Connection ") + b.id + " failed:\r\n" + b.failure + "\r\n");
                continue;
            }
            if (b.ng) {
                EXPECT_TRUE(Has(report, b.ng)) << report;
                continue;
            }
            EXPECT_FALSE(Has(report, "(NG)")) << report;
            if (b.has.empty()) EXPECT_EQ(report, first);
            for (const std::string& line : b.has)
                EXPECT_TRUE(Has(report, line)) << line << "\n" << report;
            // No plate of the design is written 0 thick; a joint without
            // stiffeners writes their thickness as 0, right after the
            // element opens.
            const std::string xml = Walkthrough::ReadFile(out + "/" + b.id + ".XML");
            const std::string zero = "<THICKNESS value = \"0 in.\"/>";
            for (std::size_t at = xml.find(zero); at != std::string::npos;
                 at = xml.find(zero, at + 1)) {
                const std::size_t opened = xml.rfind('<', at - 1);
                EXPECT_EQ(xml.compare(opened, 12, "<STIFFENERS>"), 0) << xml.substr(0, at);
            }
        }
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(out + "/ConnectionStatus.txt"), status);
    });
}

/// The seismic design dialog, open: FEMA-350 in the frame `framing` ("SMF"
/// or "OMF") with R > 3, the connector and plate material `grade` unless
/// empty, then CONTINUE.
void FemaDesignIn(Walkthrough& w, const std::string& framing, const std::string& grade) {
    const char* d = "SeismicDesign2005";
    if (!grade.empty()) w.Choose(w.Find(d, "ConnectorMaterial"), grade);
    w.Click(w.ByCaption(d, "Prequalified Connections, FEMA-350"));
    w.Click(w.ByCaption(d, "R >  3"));
    w.Click(w.ByCaption(d, framing));
    w.Click(w.ByCaption(d, "CONTINUE"));
}

bool FemaFramingShown(Walkthrough& w, int16_t option) {
    return static_cast<platform::OptionButton*>(w.Find(kMain, "FemaFraming", option))->Value();
}

/// The FEMA-350 frame shows the framing the design takes and reports, as
/// chosen in the seismic dialog, and a framing picked in the frame is the one
/// reported.
TEST(KestrumWin7Seismic, TheFemaFrameShowsTheFramingItsDesignReports) {
    const struct {
        const char* chosen;
        int16_t option;
    } cases[] = {{"SMF", 1}, {"OMF", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w, &c] { FemaDesignIn(w, c.chosen, ""); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        EXPECT_TRUE(FemaFramingShown(w, c.option));
        EXPECT_FALSE(FemaFramingShown(w, static_cast<int16_t>(1 - c.option)));
        FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, std::string("Framing Type, ") + c.chosen + " is Qualified"))
            << report.substr(0, 2000);
    }
    // OMF picked in the frame after SMF in the dialog.
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesignIn(w, "SMF", ""); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.Click(w.Find(kMain, "FemaFraming", 0));
    FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
    EXPECT_TRUE(Has(ReportShown(w), "Framing Type, OMF is Qualified"));
}

/// The lines from the first that begins with `title` to the next blank line
/// after its verdict: a block shear check of a report.
std::vector<std::string> BlockShearLinesOf(const std::string& report, const std::string& title) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        inside = inside || line.rfind(title, 0) == 0;
        if (!inside) continue;
        lines.push_back(line);
        if (line.find("(OK)") != std::string::npos || line.find("(NG)") != std::string::npos) break;
    }
    return lines;
}

/// A FEMA-350 bolted flange plate in Design mode tries the layouts a joint
/// may take until its own report's block shear passes, or says why none
/// does: the W24X68 of the seismic joint (bf 8.97, tf 0.585, k1 1.4375) in
/// a special frame with the frame's default 1 in. A490-X bolts (1 1/4 in.
/// holes in the plate), A572-50 plates, H 13 ft, Wg 2 k/ft and 30 kips at
/// midspan. At 30 ft the four rows the bolts' shear needs tore the flange
/// out at the beam's 5.5 in. gage, Agt = (8.97 - 5.5) x 0.585 = 2.03 in^2:
/// 374.4 << 394.7 kips, and 383.9 and 393.4 at the smaller gages down to
/// the least, 2 (1.4375 + 1) = 4.875. Five rows, a plate of 0.625 + 2 + 4 x
/// 3 + 1.75 = 16.375 in. from the 0.625 in. setback its 1.25 in. gives the
/// beam, and the hinge 3 in. out (Ff = 1.2 x 8019 / 23.7 = 406): Agv = 2 x
/// (4 x 3 + 2) x 0.585 = 16.38, Anv = 16.38 - 9 x 1.3125 x 0.585 = 9.4697,
/// 0.6 x 65 x 9.4697 + 65 x 1.2621 = 451.4 >_ 406; the plate's 942.5. An 8 ft span
/// runs out of room between the hinges first.
TEST(KestrumWin7Seismic, TheBoltedFlangePlateDesignPassesItsOwnBlockShearOrSaysWhyNot) {
    const struct {
        const char* span;
        const char* flange; ///< the flange's block shear verdict
        bool note;
    } cases[] = {{"30", "= 451.4 >_ 406 kips (OK) ", false}, {"8", nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesignIn(w, "SMF", "A572-50"); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        ASSERT_TRUE(w.Find(kMain, "FEMAframe")->Visible());
        w.Choose(w.Find(kMain, "FemaConTypeList", 0), "Bolted Flange Plate (BFP)");
        const std::string lp = std::to_string(std::stoi(c.span) / 2);
        const char* typed[] = {c.span, "13", "2", "30", lp.c_str()};
        for (int16_t i = 0; i < 5; ++i)
            w.Type(w.Find(kMain, "FemaParameterValues", i), typed[i]);
        auto* nearHinge = static_cast<platform::CheckBox*>(w.Find(kMain, "Sh_Shf"));
        if (nearHinge->Value() != platform::kChecked) w.Click(nearHinge);
        for (int16_t box : {5, 6}) {
            w.WhenForm("BoltSelection", [&w] { w.Click(w.ByCaption("BoltSelection", "OK")); });
            w.Click(w.Find(kMain, "FemaParameterValues", box));
        }
        // The short span's shear is too high as well, at the design and
        // again at the report.
        const auto notices = [&w] {
            w.MaybeMessage("Beam shear is too high!");
            w.MaybeMessage("Scan Report for NG's.");
        };
        notices();
        w.Click(w.ByCaption(kMain, "Close"));
        notices();
        const std::string report = ReportShown(w);
        const std::vector<std::string> plate =
            BlockShearLinesOf(report, "3Block shear rupture of the Plate:");
        const std::vector<std::string> flange =
            BlockShearLinesOf(report, "3Block shear rupture of the Beam Flange:");
        ASSERT_FALSE(plate.empty());
        ASSERT_FALSE(flange.empty());
        if (c.flange) {
            EXPECT_TRUE(Has(report, "Flange Plates: Two PL 16.375 X 9 X 1.25in.")) << report;
            EXPECT_EQ(flange.back(), c.flange);
            EXPECT_EQ(plate.back(), "= 942.5 >_ 406 kips (OK) ");
        }
        EXPECT_EQ(Has(report, "No bolt layout passes block shear: "), c.note) << report;
        if (c.note) {
            const bool ng = Has(plate.back(), "(NG)") || Has(flange.back(), "(NG)");
            EXPECT_TRUE(ng) << plate.back() << "\n" << flange.back();
        }
    }
}

/// One plate grade for a FEMA-350 design: the connector and plate material
/// chosen in the seismic dialog is the frame's plate grade, and a grade
/// picked in the frame stays for the next FEMA-350 design and shows in the
/// dialog.
TEST(KestrumWin7Seismic, TheFemaPlateGradeIsTheOneTheUserChose) {
    {
        SCOPED_TRACE("chosen in the dialog");
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesignIn(w, "SMF", "A572-50"); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        EXPECT_EQ(w.Find(kMain, "FemaMaterial")->Text(), "A572-50");
        FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, "Plate Material: A572-50")) << report.substr(0, 2000);
        EXPECT_FALSE(Has(report, "A36")) << report;
    }
    SCOPED_TRACE("picked in the frame");
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesignIn(w, "SMF", ""); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.Choose(w.Find(kMain, "FemaMaterial"), "A572-42");
    FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
    EXPECT_TRUE(Has(ReportShown(w), "Plate Material: A572-42"));
    w.WhenForm("SeismicDesign2005", [&w] {
        EXPECT_EQ(w.Find("SeismicDesign2005", "ConnectorMaterial")->Text(), "A572-42");
        w.Click(w.ByCaption("SeismicDesign2005", "CONTINUE"));
    });
    w.Click(w.ByCaption(kMain, "Seismic Design"));
    EXPECT_EQ(w.Find(kMain, "FemaMaterial")->Text(), "A572-42");
    FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
    EXPECT_TRUE(Has(ReportShown(w), "Plate Material: A572-42"));
}

/// The beam loads a FEMA-350 design left, shown again when an AISC 358
/// connection is chosen next, read as the seismic designs write their loads
/// (as the report writes numbers), not with every digit of a float.
TEST(KestrumWin7Seismic, TheLoadBoxesShowAFemaDesignsLoadsAsTheOtherBoxes) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesignIn(w, "SMF", ""); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    FemaTypeOfTheSeismicJoint(w, "Bolted Flange Plate (BFP)");
    w.WhenForm("SeismicDesign2005", [&w] {
        w.Click(w.ByCaption("SeismicDesign2005", "Prequalified Connections, ANSI/AISC 358-05"));
        const std::string shear = w.Find(kMain, "MemProp", 10)->Text();
        const std::string moment = w.Find(kMain, "MemProp", 11)->Text();
        EXPECT_GT(RBeam.V, 0);
        EXPECT_EQ(shear, f_(RBeam.V / ForceFactor));
        EXPECT_EQ(moment, f_(RBeam.M / MomentUnitFactor));
        for (const std::string& text : {shear, moment})
            EXPECT_LE(text.find_first_of("123456789") == std::string::npos
                          ? 0u
                          : text.size() - text.find_first_of("123456789") -
                                (text.find('.') == std::string::npos ? 0 : 1),
                      5u)
                << text << ": at most five digits";
        w.Click(w.ByCaption("SeismicDesign2005", "Prequalified Connections, FEMA-350"));
        w.Click(w.ByCaption("SeismicDesign2005", "CONTINUE"));
    });
    w.Click(w.ByCaption(kMain, "Seismic Design"));
}

/// The seismic chooser's help text and the FEMA-350 frame's labels, options
/// and boxes are each seen whole: no caption cut off, none under another.
TEST(KestrumWin7Seismic, TheChoosersHelpAndTheFemaFrameAreShownWhole) {
    Walkthrough w(KestrumWin7());
    StartLrfdUs(w);
    w.Click(w.ByCaption(kMain, "Seismic"));
    const platform::Form& main = *w.FindForm(kMain);
    const auto clippedAmong = [&main](const std::vector<std::string>& names) {
        std::vector<std::string> cut;
        for (const platform::qt::ClippedCaption& c : platform::qt::ClippedCaptions(main))
            for (const std::string& name : names)
                if (c.control.rfind(name, 0) == 0)
                    cut.push_back(c.control + " \"" + c.caption + "\" needs " +
                                  std::to_string(c.needed) + " px, has " + std::to_string(c.room));
        return cut;
    };
    EXPECT_TRUE(platform::qt::ShownWhole(*w.Find(kMain, "SelectSectionsLabel")));
    EXPECT_EQ(clippedAmong(
                  {"SelectSectionsLabel", "SeismicNonSeismic", "CloseSeismicNonSeismicSelection"}),
              std::vector<std::string>{});
    w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
    w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X68");
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesignIn(w, "SMF", ""); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.Choose(w.Find(kMain, "FemaConTypeList", 0), "Bolted Flange Plate (BFP)");
    ASSERT_TRUE(w.Find(kMain, "FEMAframe")->Visible());
    for (const char* name : {"FemaFraming", "FemaParameters", "FemaParameterValues"})
        for (int16_t i = 0; i < 10; ++i) {
            if (std::string(name) == "FemaFraming" && i > 1) break;
            if (std::string(name) == "FemaParameterValues" && i > 7) break;
            EXPECT_TRUE(platform::qt::ShownWhole(*w.Find(kMain, name, i))) << name << " " << i;
        }
    for (const char* name : {"FramingSystem", "FemaMaterial", "FemaWelds", "Sh_Shf"})
        EXPECT_TRUE(platform::qt::ShownWhole(*w.Find(kMain, name))) << name;
    EXPECT_EQ(clippedAmong({"FemaFraming", "FemaParameters", "FramingSystem"}),
              std::vector<std::string>{});
}

/// The 4E of the seismic joint with its beam placed away from the column's
/// top ("Is Greater than Column Depth"): the column web's buckling and
/// crippling take the forms of a force away from the member end, 0.75 x 24
/// x 0.645^3 x (29000 x 50)^0.5 / 10 = 581.6 and 0.75 x 0.8 x 0.645^2 x (1 +
/// 3 x 0.585 / 14.7 x (0.645 / 1.03)^1.5) x (29000 x 50 x 1.03 / 0.645)^0.5 =
/// 402.3 kips; near the top, with the distance the page leaves (0), half.
TEST(KestrumWin7Seismic, AnEndPlateBeamAwayFromTheColumnTopTakesTheFullWebStrengths) {
    const struct {
        const char* place;
        const char* k;
        const char* buckling;
        const char* c;
        const char* crippling;
    } cases[] = {
        {"Is Greater than Column Depth", "24", "= 581.6 kips", "0.8", "= 402.3"},
        {"Is less thanColumn Depth", "12", "= 290.8 kips", "0.4", "= 201.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w, &c] {
            w.Click(w.ByCaption("SeismicDesign2005", c.place));
            EndPlateOfTheSeismicJoint(w, "4E");
        });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        const std::string report = ReportShown(w);
        EXPECT_TRUE(
            Has(report, std::string("FiRn = 0.75 * (") + c.k + " * tcw^3 * (E * Fyc)^0.5) / h"))
            << report;
        EXPECT_TRUE(Has(report, std::string("\n") + c.buckling)) << report;
        EXPECT_TRUE(Has(report, std::string("FiRn = 0.75 * ") + c.c + " * tcw^2")) << report;
        EXPECT_TRUE(Has(report, std::string("\n") + c.crippling + "  <<  ")) << report;
    }
}

/// An AISC 358 eight-bolt stiffened end plate of a W24X76 right beam alone
/// on a W14X109, the beam not near the column's top: with the 1 1/8 in.
/// bolts the design settles on and their 2 in. sheared edge (Hst 7.5, sh
/// 13.75, Ffu 598.7) its column side leaves the flanges 598.7 - 272.2 (web
/// crippling, 0.80 tcw^2 ...) = 326.5 kips, more than the column's own
/// 285.3, and the continuity plates are sized for it, as they are for two
/// beams: 326.5 / 45 / (2 (6.0375 - 1.3275)) = 0.7703 -> 13/16 in. alone, at
/// the width out to the 1 in. doublers, (14.6 - 0.525 - 2)/2 = 6.0375,
/// (326.5 + 326.5) / (0.9 x 0.6 x 50 (12.5625 - 2.655) x 2) = 1.2206 ->
/// 1 1/4 in. with the left beam, whose special frame asks at least the
/// thicker beam flange. The design's force is the one the report prints.
TEST(KestrumWin7Seismic, ARightBeamAloneOnAnEndPlateHasPlatesForItsColumnSideForce) {
    for (const bool leftBeam : {false, true}) {
        SCOPED_TRACE(leftBeam ? "two beams" : "a right beam alone");
        Walkthrough w(KestrumWin7());
        StartLrfdUs(w);
        w.Click(w.ByCaption(kMain, "Seismic"));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X109");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X76");
        if (leftBeam) w.Choose(w.Find(kMain, "ShapeTable", 1), "W24X76");
        w.WhenForm("SeismicDesign2005", [&w, leftBeam] {
            // The left beam as the right one: 30 ft, 30 kips 15 ft out.
            const char* d = "SeismicDesign2005";
            if (leftBeam) {
                w.Type(w.Find(d, "BeamLength", 1), "30");
                w.Type(w.Find(d, "GravityLoads", 0), "30");
                w.Type(w.Find(d, "GravityLoads", 1), "15");
            }
            EndPlateOfTheSeismicJoint(w, "8ES");
        });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, "= 598.7- 272.2 = 326.5 kips")) << report;
        EXPECT_TRUE(Has(report, "RTFrc = Max(285.3; End Plate Column Side Fsu = 326.5) = 326.5"))
            << report;
        EXPECT_EQ(Has(report, "LTFrc = Max(285.3; End Plate Column Side Fsu = 326.5)"), leftBeam)
            << report;
        EXPECT_TRUE(Has(report, leftBeam ? "= 1.2206 <_ 1.25in.  (OK)"
                                         : "= 7.2559/(2*(6.0375 - 1.3275)) = 0.7703 <_ 0.8125in."))
            << report;
        EXPECT_TRUE(Has(report, leftBeam ? "Minimum Thickness = Max(tm; bs"
                                         : "Minimum Thickness = Max(tm/2; bs"))
            << report;
    }
}

/// The double split tee in a special frame: the frame keeps SMF on offer
/// for it, and the report heads it qualified and holds the beam to the
/// special frame's limits (a W24 at most, flanges of 3/4 in. at most).
TEST(KestrumWin7Seismic, TheDoubleSplitTeeInASpecialFrameIsOfferedAndHeadedQualified) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.Choose(w.Find(kMain, "FemaConTypeList", 0), "Double Split Tee (DST)");
    EXPECT_TRUE(w.Find(kMain, "FemaFraming", 1)->Enabled());
    FemaTypeOfTheSeismicJoint(w, "Double Split Tee (DST)");
    const std::string report = ReportShown(w);
    EXPECT_TRUE(Has(report, "Framing Type, SMF is Qualified.  (OK)")) << report;
    EXPECT_FALSE(Has(report, "Framing Type, SMF is not Qualified")) << report;
    EXPECT_TRUE(Has(report, "Beam Depth is Qualified.  (OK)")) << report;
    EXPECT_TRUE(Has(report, " Max. thickness = 0.75")) << report;
}

/// The layers of the DXF set-up's items as the start-up names them:
/// members, attachments, call-outs and dimensions, bolts and welds, text.
const std::array<std::string, 5> kItemLayers = {"KSM1", "KSM2", "KSM3", "KSM4", "KSM5"};

/// A joint's DXF drawing with each item on its own layer: lines on the
/// layers of the first four items, the bolts' circles on the bolts and
/// welds layer, every text and nothing else on the text layer, and nothing
/// on a layer of no item. The file and its listing are named on a failure.
void ExpectItemsOnTheirLayers(const std::string& path) {
    const std::map<std::string, int> entities =
        Walkthrough::DxfEntitiesByLayer(Walkthrough::ReadFile(path));
    std::string listing = path + "\n";
    int texts = 0;
    for (const auto& [entity, n] : entities) {
        listing += entity + " " + std::to_string(n) + "\n";
        if (entity.rfind("TEXT ", 0) == 0) texts += n;
    }
    const auto count = [&entities](const std::string& key) {
        const auto at = entities.find(key);
        return at == entities.end() ? 0 : at->second;
    };
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GT(count("LINE " + kItemLayers[i]), 0) << kItemLayers[i] << "\n" << listing;
    EXPECT_GT(count("CIRCLE " + kItemLayers[3]), 0) << listing;
    EXPECT_GT(texts, 0) << listing;
    EXPECT_EQ(count("TEXT " + kItemLayers[4]), texts) << listing;
    for (const auto& [entity, n] : entities) {
        const std::string layer = entity.substr(entity.find(' ') + 1);
        EXPECT_NE(std::find(kItemLayers.begin(), kItemLayers.end(), layer), kItemLayers.end())
            << listing;
        if (layer == kItemLayers[4]) EXPECT_EQ(entity.rfind("TEXT ", 0), 0u) << listing;
    }
}

/// The joint's Write Dxf to `file` with the set-up dialog answered by
/// `answer`.
void WriteDxfAnswered(Walkthrough& w, const std::string& file,
                      const std::function<void()>& answer) {
    w.WhenForm("DxfColorsandLayers", answer);
    w.WhenFile(w.Path(file));
    w.WhenMessage(kFolderQuestion, "No");
    w.Menu(kMain, {"File", "Write Dxf"});
}

/// No DXF colour was ever chosen (no set-up file, the set-up dialog closed
/// by its close box or by Cancel): the window's drawing still puts members,
/// attachments, call-outs and dimensions, bolts and texts on their own
/// layers, in the colours the dialog showed, so that OK on the colours
/// shown writes the same file.
TEST(KestrumWin7Dxf, TheWindowsDrawingKeepsItsItemsApartWhenNoColourWasChosen) {
    Walkthrough w(KestrumWin7());
    StartNonSeismic(w);
    FirstJoint(w);
    w.Menu(kMain, {"Calculate"});
    struct Dismissal {
        const char* what;
        const char* file;
        std::function<void()> answer;
    };
    const Dismissal dismissals[] = {
        {"closed by its close box", "closed.dxf", [&w] { w.CloseWindow("DxfColorsandLayers"); }},
        {"Cancel", "cancelled.dxf", [&w] { w.Click(w.ByCaption("DxfColorsandLayers", "Cancel")); }},
    };
    for (const Dismissal& d : dismissals)
        w.Step(std::string("Write Dxf, its set-up ") + d.what, [&] {
            WriteDxfAnswered(w, d.file, d.answer);
            ExpectItemsOnTheirLayers(w.Path(d.file));
        });
    w.Step("Write Dxf, the colours shown taken by OK: the same file", [&] {
        WriteDxfAnswered(w, "confirmed.dxf",
                         [&w] { w.Click(w.ByCaption("DxfColorsandLayers", "OK")); });
        const std::string confirmed = Walkthrough::ReadFile(w.Path("confirmed.dxf"));
        EXPECT_FALSE(confirmed.empty());
        for (const Dismissal& d : dismissals)
            EXPECT_TRUE(Walkthrough::ReadFile(w.Path(d.file)) == confirmed) << d.what;
    });
}

/// A batch block's DXF drawing, no colour ever chosen: a beam on welded
/// flange plates and a bolted single plate, each item on its own layer.
TEST(KestrumWin7Dxf, ABatchBlocksDrawingKeepsItsItemsApart) {
    Walkthrough w(KestrumWin7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID M1\r\nWORKING_DIRECTORY " + out +
                  "/\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 30\r\n"
                  "RBEAMM 1, 100\r\nRMOMENTCON FLANGE PLATES\r\nRSHEARCON SINGLE PLATE\r\n"
                  "END\r\nEND\r\n");
    w.Start({w.Path("jobs.txt")});
    ASSERT_TRUE(Walkthrough::FileExists(out + "/M1.dxf"));
    ExpectItemsOnTheirLayers(out + "/M1.dxf");
    ExitAfterTheRun(w);
}

/// The double split tee of the seismic joint designed through the frame, in
/// the framing the frame shows (SMF as the seismic dialog chose it, or OMF
/// picked in the frame): the design gives the tee its lengths across the
/// beam, L_flange = (5.5 + 2 x 1.75 + 14.7) / 2 = 11.85 and L_stem = (5.5 +
/// 2 x 1.75 + 8.97) / 2 = 8.985 in., so that no check takes a width of 0.
/// WT15X105.5, the first tee whose stem and flange carry 1.2 Myf, has four
/// flange bolts that carry too little with their prying (7228 < 9354) and no
/// room for eight (5.5 + 2 (3 + 1.75) = 15 in. > 14.7); WT15X163 carries the
/// force on four: W = min(11.85, 11.445, 5.5 + 9 tan 30 = 10.696), stem
/// 65 (10.696 - 2.25) 1.14 (23.7 + 1.14) 1.024 = 15,920, flange bending and
/// prying (a' 2.25, b' 1.09) 33,300 and 10,120, all > 1.2 Myf = 9412.
TEST(KestrumWin7Seismic, TheDoubleSplitTeeTakesItsLengthsFromItsDesignInEitherFrame) {
    const struct {
        const char* framing;
        bool clicked;
        const char* thickness;
    } cases[] = {{"SMF", false, "0.75in."}, {"OMF", true, "1.25in."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framing);
        Walkthrough w(KestrumWin7());
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        w.Choose(w.Find(kMain, "FemaConTypeList", 0), "Double Split Tee (DST)");
        if (c.clicked) w.Click(w.Find(kMain, "FemaFraming", 0));
        FemaTypeOfTheSeismicJoint(w, "Double Split Tee (DST)");
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, std::string("Framing Type, ") + c.framing + " is Qualified.  (OK)"))
            << report;
        EXPECT_TRUE(Has(report, std::string(" Max. thickness = ") + c.thickness)) << report;
        const std::size_t from = report.find("1Tee Stubs and Bolts:");
        const std::size_t to = report.find("1Shear Connection Using One Plate:");
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << report;
        const std::string tee = report.substr(from, to - from);
        for (const char* line :
             {"Selected Tee: WT15X163 - A572-50", "Length of Tee at Flange:  11.85 in.",
              "Length of Tee at End of Stem:  8.985001 in.", "(4) on Flange + (8) on Stem",
              "W = Min(L_flange; Min(w1, w2)) = Min(11.85; Min(11.445, 10.696)) = 10.696in.",
              "a' = (bf_tee - g) / 2 + d_bolt / 2 = (9 - 5.5) / 2 + 1 / 2  = 2.25",
              "= 159.2x10^2 >> 1.2*Myf = 9412 k-in. (OK)", "= 333x10^2 >> 1.2*Myf = 9412",
              "= 101.2x10^2 >> 1.2*Myf = 9412", "Agt = Min(g,2*e)*t = 3.485 * 1.14"})
            EXPECT_TRUE(Has(tee, line)) << line << "\n" << tee;
        EXPECT_FALSE(Has(tee, "<_ 1.2*Myf")) << tee;
        EXPECT_FALSE(Has(tee, "(-")) << tee;
        std::istringstream lines(tee);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("   Plate thickness must be", 0) != 0)
                EXPECT_FALSE(Has(line, "(NG)")) << line;
    }
}

/// Top of the right beam to the first bolt of a part whose drawn middle is
/// at `centre`, `length` long, with its end bolts `edge` from its ends.
float DrawnFirstBolt(float centre, float length, float edge) {
    return RBeam.Layout2 + RBeam.d / 2 - (centre + length / 2) + edge;
}

// A W18X50 on a W14X90 flange, 40 kips, on each web connection typed in the
// window with the new joint's bolts and as a keyword block: one joint, one
// report. A new joint's end plate is drawn with its first bolt at the
// distance its page gives (3 in.), not with its middle at the beam's top.
TEST(KestrumWin7Batches, AShearJointInABatchIsTheJointTypedInTheWindow) {
    const struct {
        int16_t option; ///< the web connection in the connection options
        const char* keyword;
    } joints[] = {
        {0, "CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED"},
        {2, "END PLATE"},
        {3, "SINGLE PLATE"},
        {1, "SEATED, BOLTED"},
        {4, "TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED"},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.keyword);
        std::string typed, batched;
        {
            Walkthrough w(KestrumWin7());
            w.Step("the joint typed in the window, Calculate", [&] {
                StartNonSeismic(w);
                w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
                w.Choose(w.Find(kMain, "ShapeTable", 2), "W18X50");
                TypeRightShear(w, "40");
                w.WhenForm("ConnectionOptions", [&w, &j] {
                    w.Click(w.Find("ConnectionOptions", "ShearOptions", j.option));
                    w.Click(w.ByCaption("ConnectionOptions", "OK"));
                });
                w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
                w.MaybeMessage("Scan Report for NG's.");
                w.Menu(kMain, {"Calculate"});
                typed = ReportShown(w);
                if (j.option == 2)
                    EXPECT_FLOAT_EQ(DrawnFirstBolt(RShearEndPlate.DrawY1, RShearEndPlate.Length,
                                                   RShearEndPlateBolts.EdgeLong),
                                    3);
                ExitAfterTheRun(w);
            });
        }
        Walkthrough w(KestrumWin7());
        w.Step("the same joint in a keyword batch", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            WriteText(w.Path("jobs.txt"),
                      "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID S1\r\nWORKING_DIRECTORY " +
                          out +
                          "/\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV "
                          "40\r\nRSHEARCON " +
                          std::string(j.keyword) + "\r\nEND\r\nEND\r\n");
            w.Start({w.Path("jobs.txt")});
            batched = Walkthrough::ReadFile(out + "/S1.rpt");
            ExitAfterTheRun(w);
        });
        EXPECT_FALSE(Has(typed, "(NG)")) << typed;
        EXPECT_EQ(WithoutTheGoverningCombination(batched), typed);
    }
}

/// The value of the `nth` (from 0) element `name` of an XML result.
std::string XmlValue(const std::string& xml, const std::string& name, int nth = 0) {
    std::size_t at = 0;
    for (int i = 0; i <= nth; ++i) {
        at = xml.find("<" + name + " value = \"", at);
        if (at == std::string::npos) return "(none)";
        at += name.size() + 11;
    }
    return xml.substr(at, xml.find('"', at) - at);
}

// The XML result of a block gives the bolt level its parts have as drawn:
// clip angles and a tee stand at the middle of the W18X50's web (18 in.
// deep as detailed), 9 in. long with their end bolts 1.5 in. in, so their
// first bolts are (18 - 9) / 2 + 1.5 = 6 in. below the beam's top, not at the
// 3 in. a part at the top would take; an end plate at the top has its
// first bolt at the 3 in. its page gives. Run again, the file designs the
// same parts at the same level and writes itself again.
TEST(KestrumWin7Batches, TheXmlResultGivesTheBoltLevelOfTheDrawnParts) {
    const struct {
        const char* keyword;
        const char* length;
        const char* first; ///< each first-bolt distance of the file
        int groups;
        const char* moment = ""; ///< the block's moment keywords, if any
    } joints[] = {
        {"CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED", "9 in.", "6 in.", 2},
        {"TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED", "9in.", "6in.", 2},
        {"END PLATE", "9 in.", "3 in.", 1},
        // Under tee stubs the plate is drawn at mid-depth of the 18 in. beam:
        // its first bolt (18 - 9) / 2 + 1.5 = 6 in. down, not the beam's 3.
        {"SINGLE PLATE", "9 in.", "6 in.", 1, "RBEAMM 1, 150\r\nRMOMENTCON TEE, BOLTED\r\n"},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.keyword);
        std::string xml, firstOut;
        {
            Walkthrough w(KestrumWin7());
            w.Step("the joint in a keyword batch", [&] {
                firstOut = w.Path("out");
                std::filesystem::create_directories(firstOut);
                WriteText(w.Path("jobs.txt"),
                          "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID S1\r\n"
                          "WORKING_DIRECTORY " +
                              firstOut +
                              "/\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV "
                              "40\r\n" +
                              j.moment + "RSHEARCON " + std::string(j.keyword) +
                              "\r\nEND\r\nEND\r\n");
                w.Start({w.Path("jobs.txt")});
                xml = Walkthrough::ReadFile(firstOut + "/S1.XML");
                ExitAfterTheRun(w);
            });
        }
        EXPECT_EQ(XmlValue(xml, "LENGTH"), j.length) << xml;
        for (int g = 0; g < j.groups; ++g)
            EXPECT_EQ(XmlValue(xml, "DISTANCE_TO_FIRST_BOLT_FROM_TOP_OF_BEAM", g), j.first) << xml;
        Walkthrough w(KestrumWin7());
        w.Step("its XML result run again as an XML batch", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            std::string input = xml;
            const std::size_t at = input.find(firstOut);
            ASSERT_NE(at, std::string::npos);
            WriteText(out + "/S1.XML", input.replace(at, firstOut.size(), out));
            w.Start({out + "/S1.XML"});
            std::string again = Walkthrough::ReadFile(out + "/S1.XML");
            const std::size_t back = again.find(out);
            ASSERT_NE(back, std::string::npos);
            EXPECT_EQ(again.replace(back, out.size(), firstOut), xml);
            EXPECT_FALSE(Has(Walkthrough::ReadFile(out + "/S1.rpt"), "(NG)"));
            ExitAfterTheRun(w);
        });
    }
}

} // namespace

// A butt plate splice welded with fillets, typed in the window: a W14X90 on
// a W14X176 under 1000 kips of tension. Each flange takes 500 kips; the
// W14X90's carries only 0.9 x 50 x 0.71 x 14.5 = 463.3, and no fillet along
// either flange's end (5/8 and 1 3/16 in. at most) carries its share: the
// report says which limit no size meets. (It gave 1 9/16 and 1 7/16 in.
// fillets and a report without NG.)
TEST(KestrumWin7SpliceButtPlate, FilletsNoSizeMakesPassAreHeldToTheFlangeAndNamed) {
    Walkthrough w(KestrumWin7());
    w.Step("start; Column Splice of a W14X90 on a W14X176; 1000 kips up", [&] {
        StartNonSeismic(w);
        w.Choose(w.Find(kMain, "ConnectionType"), "Column Splice");
        w.Click(w.ByCaption(kMain, "Non-Seismic"));
        w.Click(w.ByCaption(kMain, "CLOSE"));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
        w.Choose(w.Find(kMain, "ShapeTable", 1), "W14X176");
        w.Type(w.Find(kMain, "MemProp", 5), "0");
        w.Type(w.Find(kMain, "MemProp", 6), "1000");
        w.Type(w.Find(kMain, "MemProp", 7), "0");
        w.Press(w.Find(kMain, "MemProp", 7), kestrum_test::Key::Tab);
    });
    w.Step("Butt Plate, Details: fillet welds to both columns, OK", [&] {
        w.WhenForm("ConnectionOptions", [&w] {
            w.Click(w.Find("ConnectionOptions", "BasicTypes", 1));
            w.WhenForm("Attachments", [&w] {
                w.Click(w.Find("Attachments", "UpColButtWeldOption", 0));
                w.Click(w.Find("Attachments", "LowColButtWeldOption", 0));
                w.Click(w.ByCaption("Attachments", "OK"));
            });
            w.Click(w.Find("ConnectionOptions", "ColDetCommand", 2));
        });
        w.Click(w.Find(kMain, "selconoptions", 0));
        w.MaybeMessage("Scan Report for NG's.");
    });
    w.Step("Calculate, Report: the report names the limits no size meets", [&] {
        w.Menu(kMain, {"Calculate"});
        EXPECT_EQ(ColSplice.UCButtWeldType, "Fillet");
        EXPECT_FLOAT_EQ(ColSplice.UCButtWeldSize, 0.625f);
        EXPECT_FLOAT_EQ(ColSplice.LCButtWeldSize, 1.1875f);
        w.MaybeMessage("Scan Report for NG's.");
        const std::string report = ReportShown(w);
        for (const char* line :
             {"Upper Column/Butt Plate Fillet Weld: 5/8 in. \r\n",
              "Maximum Weld Size = 0.625 >_ 0.625 in.  (OK) \r\n",
              "= 13.919 << 34.483  kips/in. (NG) \r\n",
              "No weld or plate carries it: the flange itself yields at \r\n"
              "tf * 0.9 * Fy_uc = 0.71 * 0.9 * 50 = 31.95 << 34.483  kips/in. (NG) \r\n",
              "No fillet size carries it: the largest, 1.1875 in., gives 26.446  kips/in. (NG) "
              "\r\n"})
            EXPECT_TRUE(Has(report, line)) << line << "\n" << report;
    });
}

// A reduced beam section joint's first report is the one it gives when
// asked again, or after CONTINUE once more: the runs before the report take
// the beam's face moment Mf = 8124.54 k-in. the design found, not the 677
// k-ft the load box shows of it, so the doublers' stiffener force is the
// one the stiffeners report, Puf - phiRn = 8124.54 / 23.115 - 281.70 =
// 69.78 kips.
TEST(KestrumWin7Seismic, AReducedBeamSectionsFirstReportIsItsReportAskedAgain) {
    Walkthrough w(KestrumWin7());
    StartSeismicJoint(w);
    w.WhenForm("SeismicDesign2005", [&w] {
        const char* d = "SeismicDesign2005";
        RbsOfTheSeismicJoint(w, "30");
        w.MaybeMessage("Scan Report for NG's.");
        w.Click(w.ByCaption(d, "CONTINUE"));
    });
    w.Click(w.ByCaption(kMain, "CLOSE"));
    w.MaybeMessage("Scan Report for NG's.");
    const std::string first = ReportShown(w);
    const std::string force = "= (69.78 + 0)/(0.9 *0.6*50*2*Min(2*(12.625 - 2*1.2825); 14.7)) \r\n";
    std::size_t lines = 0;
    for (std::size_t at = first.find(force); at != std::string::npos;
         at = first.find(force, at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << "both doubler sections: " << first;
    EXPECT_TRUE(Has(first, "= max(351.5 - 298.4; 351.5 - 281.7) = 69.78 kips")) << first;
    EXPECT_EQ(ReportShown(w), first) << "asked again";
    w.WhenForm("SeismicDesign2005",
               [&w] { w.Click(w.ByCaption("SeismicDesign2005", "CONTINUE")); });
    w.Click(w.ByCaption(kMain, "Seismic Design"));
    w.MaybeMessage("Scan Report for NG's.");
    EXPECT_EQ(ReportShown(w), first) << "after CONTINUE again";
}

/// An AISC 358 joint of a special frame (R > 3) typed in the seismic design
/// dialog, designed by CLOSE, saved, and opened again both ways a user
/// opens it (File > Open, and the file on the command line): the opened
/// joint reports the design the typed one did, byte for byte. The reduced
/// beam section takes its gravity load from the file. An end plate's
/// stiffener reaches the plate's edge beyond the bolts the design chose:
/// 7/8 in. bolts are picked, the 4ES needs 1.5 in. ones and the 8ES 1.25 in.,
/// whose sheared edges are 1.75 x 1.5 = 2.625 and 2.25 in., so Hst = 2 +
/// 2.625 and 2 + 3.5 + 2.25, not the 1.5 in. edge of the bolt picked, and
/// the end plate reports the same design when asked again.
TEST(KestrumWin7Seismic, AnAisc358JointReopensWithTheDesignItWasTypedWith) {
    const struct {
        const char* type;
        const char* column;
        const char* beam;
        const char* span;
        const char* load;
        const char* at;
        const char* line; // a line the typed joint's report holds
        bool endPlate;
    } joints[] = {
        {"RBS", "W14X132", "W24X68", "30", "30", "15", "Gravity Load: 30  kips", false},
        {"4ES", "W14X145", "W21X62", "28", "25", "14", "Hst = pfo + e = 2 + 2.625 = 4.625 in. \r\n",
         true},
        {"8ES", "W14X176", "W24X76", "32", "35", "16",
         "Hst = pfo + pb + e = 2 + 3.5 + 2.25 = 7.75 in. \r\n", true},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.type);
        std::string typed;
        std::string saved;
        {
            Walkthrough w(KestrumWin7());
            const std::string path = w.Path("seismic.ksm");
            StartLrfdUs(w);
            w.Click(w.ByCaption(kMain, "Seismic"));
            w.Choose(w.Find(kMain, "ShapeTable", 0), j.column);
            w.Choose(w.Find(kMain, "ShapeTable", 2), j.beam);
            w.WhenForm("SeismicDesign2005", [&w, &j] {
                const char* d = "SeismicDesign2005";
                w.Click(w.ByCaption(d, "Prequalified Connections, ANSI/AISC 358-05"));
                w.Click(w.ByCaption(d, "R >  3"));
                w.Click(w.ByCaption(d, "SMF"));
                w.Click(w.ByCaption(d, j.type));
                w.Choose(w.Find(d, "ConnectorMaterial"), "A572-50");
                w.Type(w.Find(d, "BeamLength", 0), j.span);
                w.Type(w.Find(d, "GravityLoads", 2), j.load);
                w.Type(w.Find(d, "GravityLoads", 3), j.at);
                if (std::string(j.type) != "RBS") {
                    w.WhenForm("BoltSelection",
                               [&w] { w.Click(w.ByCaption("BoltSelection", "OK")); });
                    w.Click(w.Find(d, "SeismicBoltSelection", 0));
                }
                w.MaybeMessage("Scan Report for NG's.");
                w.Click(w.ByCaption(d, "CONTINUE"));
            });
            w.Click(w.ByCaption(kMain, "CLOSE"));
            w.MaybeMessage("Scan Report for NG's.");
            typed = ReportShown(w);
            EXPECT_TRUE(Has(typed, j.line)) << typed;
            if (j.endPlate) EXPECT_EQ(ReportShown(w), typed) << "the report asked again";
            w.WhenFile(path);
            w.WhenMessage(kFolderQuestion, "No");
            w.Menu(kMain, {"File", "Save As"});
            ASSERT_TRUE(Walkthrough::FileExists(path));
            saved = Walkthrough::ReadFile(path);
            // The opened joint shows its seismic choices again; CONTINUE
            // takes them as they stand, and closing the dialog by its title
            // bar leaves the joint as the file holds it, designed as saved.
            const struct {
                const char* what;
                std::function<void()> answer;
            } dismissals[] = {
                {"CONTINUE", [&w] { w.Click(w.ByCaption("SeismicDesign2005", "CONTINUE")); }},
                {"closed by its title bar", [&w] { w.CloseWindow("SeismicDesign2005"); }},
            };
            for (const auto& d : dismissals) {
                SCOPED_TRACE(d.what);
                w.MaybeMessage("Save File ?", "No");
                w.Menu(kMain, {"File", "New"});
                w.WhenFile(path);
                w.WhenMessage(kFolderQuestion, "No");
                w.WhenForm("SeismicDesign2005", [&w, &d] {
                    w.MaybeMessage("Scan Report for NG's.");
                    d.answer();
                });
                w.Menu(kMain, {"File", "Open"});
                w.MaybeMessage("Scan Report for NG's.");
                const std::string opened = ReportShown(w);
                EXPECT_EQ(opened, typed) << "File > Open, " << d.what;
            }
        }
        {
            Walkthrough w(KestrumWin7());
            const std::string path = w.Path("seismic.ksm");
            std::ofstream(path, std::ios::binary) << saved;
            w.WhenForm("SpecAndUSorMetric", [&w] {
                w.Click(
                    w.ByCaption("SpecAndUSorMetric", "Run KestrumWin-LRFD (US System of Units)"));
                w.Click(w.ByCaption("SpecAndUSorMetric", "U.S. Shapes (US System of Units)"));
                w.Click(w.ByCaption("SpecAndUSorMetric", "OK"));
            });
            w.MaybeMessage("Design of Steel Connections");
            w.WhenForm("SeismicDesign2005", [&w] {
                w.MaybeMessage("Scan Report for NG's.");
                w.Click(w.ByCaption("SeismicDesign2005", "CONTINUE"));
            });
            w.Start({path});
            w.MaybeMessage("Scan Report for NG's.");
            EXPECT_EQ(ReportShown(w), typed) << "opened on the command line";
        }
    }
}

/// An ASD column splice block on 3/4 in. bolts, its connection file opened
/// in the window: the splice keeps the bolts it was designed with, their
/// 13/16 in. holes and their edge distances, and reports what the batch did.
TEST(KestrumWin7SpliceBatch, ASplicesConnectionFileReopensWithItsBolts) {
    const Session& asd = kSessions[0];
    std::string batch;
    std::string saved;
    {
        Walkthrough w(KestrumWin7());
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out);
        WriteText(w.Path("jobs.txt"),
                  "SPECIFICATION ASD\r\nUNITS US\r\nCONNECTION_ID S3\r\nWORKING_DIRECTORY " + out +
                      "/\r\nJOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN W14X68\r\nBOTTOMCOLUMN W14X90\r\n"
                      "COLUMNCOMPRESSION 220\r\nCOLUMNTENSION 30\r\nCOLUMNSHEAR 12\r\n"
                      "COLUMNSPLICETYPE FLANGE PLATES\r\nCOLUMNSPLICEBOLTS 3/4 A325-N-STD\r\n"
                      "END\r\nEND\r\n");
        w.Start({w.Path("jobs.txt")});
        batch = Walkthrough::ReadFile(out + "/S3.rpt");
        saved = Walkthrough::ReadFile(out + "/S3.ksm");
        w.Menu(kMain, {"File", "Exit"});
    }
    ASSERT_TRUE(Has(batch, "3/4")) << batch.substr(0, 800);
    ASSERT_TRUE(Has(batch, "0.8125")) << batch.substr(0, 2000);
    Walkthrough w(KestrumWin7());
    StartIn(w, asd);
    const std::string path = w.Path("S3.ksm");
    std::ofstream(path, std::ios::binary) << saved;
    w.WhenFile(path);
    w.WhenMessage(kFolderQuestion, "No");
    w.Menu(kMain, {"File", "Open"});
    w.MaybeMessage("Scan Report for NG's.");
    w.Menu(kMain, {"Report"});
    const std::string opened = ReportText(w);
    EXPECT_FALSE(Has(opened, "7/8")) << opened.substr(0, 2000);
    EXPECT_FALSE(Has(opened, "0.9375")) << opened.substr(0, 2000);
    EXPECT_TRUE(Has(opened, "0.8125")) << opened.substr(0, 2000);
}

/// After a FEMA-350 joint, File > New asks afresh, with neither option
/// left ticked: Seismic chosen again, the new joint has the Seismic Design
/// button and designs; Non-Seismic chosen, it has Calculate and designs.
TEST(KestrumWin7Seismic, ANewJointAfterAFemaJointOffersTheCommandsOfItsMode) {
    for (const char* choice : {"Seismic", "Non-Seismic"}) {
        SCOPED_TRACE(choice);
        Walkthrough w(KestrumWin7());
        StartLrfdUs(w);
        w.Click(w.ByCaption(kMain, "Seismic"));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X76");
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        FillFemaFrame(w);
        w.MaybeMessage("Scan Report for NG's.");
        w.MaybeMessage("Save File ?", "No");
        w.Menu(kMain, {"File", "New"});
        ASSERT_TRUE(w.Find(kMain, "SeismicOrNonSeismicSelection")->Visible());
        for (const char* option : {"Seismic", "Non-Seismic"})
            EXPECT_FALSE(static_cast<platform::OptionButton*>(w.ByCaption(kMain, option))->Value())
                << option << " is not left ticked";
        const bool seismic = std::string(choice) == "Seismic";
        w.Click(w.ByCaption(kMain, choice));
        w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X132");
        w.Choose(w.Find(kMain, "ShapeTable", 2), "W24X68");
        if (seismic) w.WhenForm("SeismicDesign2005", [&w] { SeismicDesign(w, "RBS"); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        w.MaybeMessage("Scan Report for NG's.");
        if (seismic) {
            EXPECT_TRUE(w.ByCaption(kMain, "Seismic Design")->Visible());
            EXPECT_TRUE(w.ByCaption(kMain, "Seismic Design")->Enabled());
            const std::string report = ReportShown(w);
            EXPECT_TRUE(Has(report, "Connection Type:RBS")) << report.substr(0, 3000);
            continue;
        }
        TypeRightShear(w, "40");
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        EXPECT_TRUE(Has(ReportShown(w), "Shear: 40 kips"));
    }
}

namespace block_order {

/// A keyword block: its id and its lines after CONNECTION_ID.
struct Block {
    const char* id;
    const char* lines;
};

// Every kind of joint and connection, one side or both, so that a block
// follows blocks that set what it leaves alone: the other side's moment and
// load rows, a splice's setback, a seismic frame's framing and sides.
const Block kBlocks[] = {
    {"A1", "JOINTTYPE FLANGE\nCOLUMN W14X61\nCOLUMNCOMPRESSION 250\nRBEAM W24X84\nRBEAMV 70\n"
           "RBEAMM 380\nLBEAM W24X84\nLBEAMV 70\nLBEAMM 300\nRSHEARCON SINGLE PLATE\n"
           "LSHEARCON SINGLE PLATE\nRMOMENTCON DIRECT WELDING\nLMOMENTCON DIRECT WELDING\n"
           "BEAMSHEARBOLTS 7/8 A325-N-STD\n"},
    {"A2", "JOINTTYPE FLANGE\nCOLUMN W14X145\nCOLUMNCOMPRESSION 500\nRBEAM W24X62\nRBEAMV 60\n"
           "RBEAMM 250\nRSHEARCON SINGLE PLATE\nRMOMENTCON DIRECT WELDING\n"
           "BEAMSHEARBOLTS 7/8 A325-N-STD\n"},
    {"A3", "JOINTTYPE FLANGE\nCOLUMN W14X145\nCOLUMNCOMPRESSION 500\nLBEAM W24X62\nLBEAMV 60\n"
           "LBEAMM 250\nLSHEARCON SINGLE PLATE\nLMOMENTCON DIRECT WELDING\n"
           "BEAMSHEARBOLTS 7/8 A325-N-STD\n"},
    {"C2", "JOINTTYPE WEB\nCOLUMN W14X120\nRBEAM W21X62\nLBEAM W21X62\nRBEAMV 40\nLBEAMV 40\n"
           "RBEAMM 200\nLBEAMM 200\nRMOMENTCON FLANGE PLATES, BOLTED\n"
           "LMOMENTCON FLANGE PLATES, BOLTED\nRSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n"
           "BEAMSHEARBOLTS 7/8 A325-N-STD\nBEAMMOMENTBOLTS 7/8 A325-N-STD\n"
           "MATERIALFORANGLESANDPLATES A36\nWELD E70XX\n"},
    {"G1", "JOINTTYPE GIRDER\nGIRDER W24X76\nRBEAM W16X26\nRBEAMV 20\nRTOBABOVETOG 0\n"
           "RSHEARCON SINGLE PLATE\n"},
    {"G2", "JOINTTYPE GIRDER\nGIRDER W24X76\nRBEAM W16X45\nLBEAM W18X35\nRBEAMV 25\nLBEAMV 20\n"
           "RTOBABOVETOG 0\nLTOBABOVETOG 0\nRSHEARCON CLIP ANGLES\nLSHEARCON SINGLE PLATE\n"},
    {"W1", "JOINTTYPE WEB\nCOLUMN W14X90\nRBEAM W18X50\nRBEAMV 30\nRBEAMM 100\n"
           "RMOMENTCON FLANGE PLATES\nRSHEARCON SINGLE PLATE\n"},
    {"F1", "JOINTTYPE FLANGE\nCOLUMN W14X90\nLBEAM W16X45\nLBEAMV 35\nLSHEARCON END PLATE\n"},
    {"F2", "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W16X45\nRBEAMV 30\nRSHEARCON SEATED\n"},
    {"F3", "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W16X45\nLBEAM W16X45\nRBEAMV 30\nLBEAMV 30\n"
           "RSHEARCON TEE\nLSHEARCON CLIP ANGLES\n"},
    {"M1", "JOINTTYPE FLANGE\nCOLUMN W14X120\nRBEAM W21X62\nRBEAMV 40\nRBEAMM 200\n"
           "RSHEARCON SINGLE PLATE\nRMOMENTCON FLANGE PLATES\nBEAMMOMENTBOLTS 7/8 A325-N-STD\n"},
    {"M2", "JOINTTYPE FLANGE\nCOLUMN W14X120\nRBEAM W21X62\nLBEAM W21X62\nRBEAMV 40\nLBEAMV 40\n"
           "RBEAMM 150\nLBEAMM 120\nRSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n"
           "RMOMENTCON END PLATE\nLMOMENTCON END PLATE\n"},
    {"M3", "JOINTTYPE FLANGE\nCOLUMN W14X120\nLBEAM W18X50\nLBEAMV 30\nLBEAMM 100\n"
           "LSHEARCON SINGLE PLATE\nLMOMENTCON TEE\n"},
    {"M4", "JOINTTYPE FLANGE\nCOLUMN W14X120\nRBEAM W18X50\nRBEAMV 30\nRBEAMM 90\n"
           "RSHEARCON CLIP ANGLES\nRMOMENTCON ANGLES\n"},
    {"S1", "JOINTTYPE COLUMN SPLICE\nTOPCOLUMN W14X90\nBOTTOMCOLUMN W14X90\n"
           "COLUMNCOMPRESSION 300\nCOLUMNTENSION 50\nCOLUMNSPLICETYPE FLANGE PLATES\n"},
    {"S2", "JOINTTYPE COLUMN SPLICE\nTOPCOLUMN W14X109\nBOTTOMCOLUMN W14X109\n"
           "COLUMNCOMPRESSION 450\nCOLUMNTENSION 70\nCOLUMNSPLICETYPE BUTT PLATE\n"},
    {"B1", "JOINTTYPE BEAM SPLICE\nLBEAM W18X50\nRBEAM W18X50\nRBEAMV 40\nRBEAMM 150\n"
           "LBEAMV 40\nLBEAMM 150\nRSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n"
           "RMOMENTCON FLANGE PLATES, BOLTED\nLMOMENTCON FLANGE PLATES, BOLTED\n"},
    {"B2", "JOINTTYPE BEAM SPLICE\nLBEAM W18X50\nRBEAM W18X50\nLBEAMV 40\nLBEAMM 150\n"
           "RSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n"
           "LMOMENTCON FLANGE PLATES, BOLTED\n"},
    {"H2", "JOINTTYPE HSS COLUMN\nCOLUMN HSS12X12X1/2\nRBEAM W18X50\nLBEAM W18X50\nRBEAMV 30\n"
           "LBEAMV 30\nRBEAMM 100\nLBEAMM 80\nRSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n"
           "RMOMENTCON FLANGE PLATES\nLMOMENTCON FLANGE PLATES\n"},
    {"E1", "JOINTTYPE FEMA350\nCOLUMN W14X132\nRBEAM W24X68\nLBEAM W24X68\nRCONTYPE WUF-W\n"
           "LCONTYPE WUF-W\nFRAMING SMF\nRBEAMLENGTH 30\nLBEAMLENGTH 30\nRSTORYHEIGHT 13\n"
           "LSTORYHEIGHT 13\nRUNIFORMGRAVITYLOAD 2\nLUNIFORMGRAVITYLOAD 2\n"},
    {"E2", "JOINTTYPE FEMA350\nCOLUMN W14X132\nRBEAM W24X68\nRCONTYPE WUF-W\nFRAMING SMF\n"
           "RBEAMLENGTH 30\nRSTORYHEIGHT 13\nRUNIFORMGRAVITYLOAD 2\n"},
};

/// A keyword input of `blocks` in LRFD and US units, writing to `folder`.
std::string Input(const std::vector<const Block*>& blocks, const std::string& folder) {
    std::string text = "SPECIFICATION LRFD\nUNITS US\n";
    for (const Block* b : blocks) {
        text += std::string("CONNECTION_ID ") + b->id + "\n";
        if (b == blocks.front()) text += "WORKING_DIRECTORY " + folder + "/\n";
        text += std::string(b->lines) + "END\n";
    }
    return text + "END\n";
}

/// A block's outputs that a user reads, with the run's own folder (which the
/// result file names) written as one word, and the block's row of the list.
struct Outputs {
    std::map<std::string, std::string> files;
    std::string listed;
};

/// The program run on `blocks` as a user starts it; each block's outputs.
std::map<std::string, Outputs> RunBlocks(const std::vector<const Block*>& blocks) {
    std::map<std::string, Outputs> found;
    Walkthrough w(KestrumWin7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), Input(blocks, out));
    w.Start({w.Path("jobs.txt")});
    const auto* ids = static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 0));
    const auto* remarks = static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1));
    EXPECT_EQ(ids->ListCount(), static_cast<int16_t>(blocks.size()));
    for (int16_t i = 0; i < ids->ListCount(); ++i)
        found[ids->List(i)].listed = remarks->List(i);
    for (const Block* b : blocks) {
        for (const char* ext : {".rpt", ".XML", ".dxf"}) {
            std::string text = Walkthrough::ReadFile(out + "/" + b->id + ext);
            for (std::size_t at = text.find(out); at != std::string::npos; at = text.find(out))
                text.replace(at, out.size(), "OUT");
            found[b->id].files[ext] = text;
        }
    }
    ExitAfterTheRun(w);
    return found;
}

} // namespace block_order

// A block designs as it does alone, whatever blocks come before it: each
// block's report, result file and drawing in two orders of one input are
// the same bytes as the block run alone.
TEST(KestrumWin7BatchOrder, EachBlockWritesWhatItWritesAlone) {
    using namespace block_order;
    std::vector<const Block*> inOrder;
    for (const Block& b : kBlocks)
        inOrder.push_back(&b);
    std::map<std::string, Outputs> alone;
    for (const Block* b : inOrder) {
        SCOPED_TRACE(b->id);
        const std::map<std::string, Outputs> one = RunBlocks({b});
        ASSERT_EQ(one.count(b->id), 1u);
        alone[b->id] = one.at(b->id);
        EXPECT_FALSE(Has(alone[b->id].files[".rpt"], "failed:")) << alone[b->id].files[".rpt"];
    }
    const std::vector<const Block*> reversed(inOrder.rbegin(), inOrder.rend());
    for (const std::vector<const Block*>& order : {inOrder, reversed}) {
        SCOPED_TRACE(std::string("after ") + order.front()->id);
        const std::map<std::string, Outputs> run = RunBlocks(order);
        for (const Block* b : order) {
            SCOPED_TRACE(b->id);
            ASSERT_EQ(run.count(b->id), 1u);
            EXPECT_EQ(run.at(b->id).listed, alone[b->id].listed);
            for (const auto& [ext, text] : alone[b->id].files)
                EXPECT_TRUE(run.at(b->id).files.at(ext) == text)
                    << ext << " differs from the block run alone; its start: "
                    << run.at(b->id).files.at(ext).substr(0, 300);
        }
    }
}

// The panel zone of a full batch run is checked for the combination that
// governs it, and the report names that combination: W24X84 beams welded
// to both flanges, dm = 24.1 - 0.77 = 23.33 in.; "D+L" gives
// (380 + 300) * 12 / 23.33 = 349.8 kips, "EQ" (200 + 350) * 12 / 23.33 =
// 282.9 kips, so "D+L" governs and the right flange force is
// 380 * 12 / 23.33 = 195.5 kips. A single moment is combination "1".
TEST(KestrumWin7Batches, ThePanelZoneNamesTheCombinationThatGovernsIt) {
    using namespace block_order;
    const std::string joint = "JOINTTYPE FLANGE\nCOLUMN W14X61\nCOLUMNCOMPRESSION 250\n"
                              "RBEAM W24X84\nRBEAMV 70\nLBEAM W24X84\nLBEAMV 70\n"
                              "RSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n"
                              "RMOMENTCON DIRECT WELDING\nLMOMENTCON DIRECT WELDING\n"
                              "BEAMSHEARBOLTS 7/8 A325-N-STD\n";
    const std::string named = joint + "RBEAMM D+L, 380, EQ, 200\nLBEAMM D+L, 300, EQ, 350\n";
    const std::string single = joint + "RBEAMM 380\nLBEAMM 300\n";
    const Block blocks[] = {{"N1", named.c_str()}, {"N2", single.c_str()}};
    const std::map<std::string, Outputs> run = RunBlocks({&blocks[0], &blocks[1]});
    for (const auto& [id, combination] :
         {std::pair<std::string, std::string>{"N1", "D+L"}, {"N2", "1"}}) {
        SCOPED_TRACE(id);
        const std::string& report = run.at(id).files.at(".rpt");
        EXPECT_TRUE(Has(report, "Column Panel Zone Shear Controlled by \r\nLoad Combination " +
                                    combination + " \r\n"))
            << report.substr(0, 600);
        EXPECT_TRUE(Has(report, "PufRight = Mu / dm + Pu / 2 \r\n= 4560/23.33 + 0/2 \r\n"
                                "= 195.5 kips"));
        EXPECT_FALSE(Has(report, "Load Combination \r\n"));
    }
}

// Design mode ends at a joint whose report passes, and prints what AISC 360
// gives. F1, F2: flange angles of a W18X35 at 60 k-ft on 7/8 in. bolts
// (flange force 720 / 17.7 = 40.68 kips). The 3 in. leg's 1 3/4 in. gage
// leaves no room for the bolt of a 1/2 in. angle (t + d + 1/2 = 1.875): the
// design went on past L4X3X1/2 ("Check bolt gage on angle. (NG)") and past
// L4X3-1/2X1/2 (gage 2, b' = 1.3125, tc = 0.980: 2 x 18.8 = 37.6 < 40.68)
// to L4X4X5/8 (gage 2.5 >= 2.0; b' = 1.75, a' = 1.9375, tc = 1.1317, alpha'
// = 1.54 > 1: 2 x 40.589 x (0.625 / 1.1317)^2 x 1.7794 = 44.06). G1: the
// single plate across the girder web from clip angles takes the web's share
// the angles leave it, 0.44 x 27 / 49 = 0.2424 in. (it took 0.0528, as if
// the angles were 1 in. long). P1: the groove weld of a welded flange plate
// is as strong as the plate, Min(0.9 x 36, 0.75 x 58) x 0.5 x 6.25.
TEST(KestrumWin7Batches, DesignModeEndsAtAJointItsReportPasses) {
    using namespace block_order;
    const std::string angles = "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W18X35\nRBEAMV 20\n"
                               "RBEAMM 60\nRSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, "
                               "SUPPORTSIDEBOLTED\nRMOMENTCON ANGLES";
    const std::string welded = angles + "\n", bolted = angles + ", BOLTED\n";
    const Block blocks[] = {
        {"F1", welded.c_str()},
        {"F2", bolted.c_str()},
        {"G1", "JOINTTYPE GIRDER\nGIRDER W24X76\nRBEAM W16X40\nRBEAMV 27\nLBEAM W16X40\n"
               "LBEAMV 22\nRTOBABOVETOG 0\nLTOBABOVETOG 0\nRSHEARCON SINGLE PLATE\n"
               "LSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\n"},
        {"P1", "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W18X50\nRBEAMV 30\nRBEAMM 1, 120\n"
               "RMOMENTCON FLANGE PLATES\nRSHEARCON SINGLE PLATE\n"},
    };
    struct Case {
        const char* id;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"F1",
         {"Top and Bottom Angles: L4X4X5/8         \r\n",
          "= n*\xD8Tn = 2 * 22.029 = 44.058 >_ 40.678 kips (OK) \r\n"}},
        {"F2",
         {"Top and Bottom Angles: L4X4X5/8         \r\n",
          "= n*\xD8Tn = 2 * 22.029 = 44.058 >_ 40.678 kips (OK) \r\n"}},
        {"G1", {"= 65 * 0.2424 / (0.707 * 70) \r\n= 0.3184 >_ 0.1875 in.  (OK) \r\n"}},
        {"P1",
         {"Capacity = tp * Min(0.9 * Fy, 0.75 * Fu) * Min(PL_Width, Column.BF) \r\n"
          "= 0.5 * Min(0.9 * 36, 0.75 * 58) * Min(6.25 , 14.5) \r\n"
          "= 101.2 >_ 80 kips (OK) \r\n"}},
    };
    const std::map<std::string, Outputs> run =
        RunBlocks({&blocks[0], &blocks[1], &blocks[2], &blocks[3]});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Outputs& o = run.at(c.id);
        EXPECT_EQ(o.listed, "OK");
        EXPECT_FALSE(Has(o.files.at(".rpt"), "NG")) << o.files.at(".rpt");
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(o.files.at(".rpt"), line)) << line;
    }
}

// The metric girder of two W410X60, a single plate opposite clip angles, 120
// and 100 kN: the plate's side of the 11.9 mm web is 11.9 x 120 / 220 = 6.49
// mm, and its welds pass (they failed on 0.0629 mm).
TEST(KestrumWin7Batches, AMetricGirdersWebIsSharedByItsTwoSidesShears) {
    Walkthrough w(KestrumWin7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\nUNITS Metric\nCONNECTION_ID M1\nWORKING_DIRECTORY " + out +
                  "/\nJOINTTYPE GIRDER\nGIRDER W610X125\nRBEAM W410X60\nRBEAMV 120\n"
                  "LBEAM W410X60\nLBEAMV 100\nRTOBABOVETOG 0\nLTOBABOVETOG 0\n"
                  "RSHEARCON SINGLE PLATE\n"
                  "LSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\nEND\nEND\n");
    w.Start({w.Path("jobs.txt")});
    const std::string report = Walkthrough::ReadFile(out + "/M1.rpt");
    EXPECT_TRUE(Has(report, "= 450 * 6,4909 / (0,707 * 480) \r\n")) << report;
    EXPECT_FALSE(Has(report, "NG")) << report;
    ExitAfterTheRun(w);
}

// A status file that cannot be written (a folder holds its name, as a full
// disk refuses it) is said, naming it and the system's reason, on the
// standard error and in a box over the window; the program ends with status
// 1 and still removes its session files. It ended with 0 and said nothing,
// and left the session files behind.
TEST(KestrumWin7Batches, AStatusFileThatCannotBeWrittenIsSaidAndFailsTheRun) {
    Walkthrough w(KestrumWin7());
    w.Step("a one-block batch, its status file's name taken by a folder, File > Exit", [&] {
        const std::string out = w.Path("out");
        std::filesystem::create_directories(out + "/ConnectionStatus.txt");
        WriteText(w.Path("jobs.txt"), KeywordBatch(out));
        w.Start({w.Path("jobs.txt")});
        std::vector<std::string> session;
        for (const char* prefix : {"Temp1.", "Temp2.", "Init.", "scratch."})
            session.push_back(SessionFilePath(prefix));
        EXPECT_TRUE(Walkthrough::FileExists(session[2])) << session[2];
        const std::string error = walkthrough::ExitOverAnUnwritableStatusFile(w, kMain, out);
        EXPECT_TRUE(w.Ended());
        EXPECT_TRUE(Has(error, walkthrough::StatusNotWritten(out) + ": Is a directory.")) << error;
        EXPECT_EQ(ProgramExitStatus, 1);
        ProgramExitStatus = 0;
        for (const std::string& path : session)
            EXPECT_FALSE(Walkthrough::FileExists(path)) << path;
    });
}

// A working folder that cannot be made stops no run at a box: nobody is at
// the screen. Each block is listed NG with the reason, and the status file
// that the program's close writes goes beside the input, saying the same.
TEST(KestrumWin7Batches, AWorkingFolderThatCannotBeMadeFailsEveryBlockSayingWhy) {
    Walkthrough w(KestrumWin7());
    w.Step("a batch into a folder under a plain file, then File > Exit", [&] {
        const std::string plain = w.Path("plain");
        WriteText(plain, "x");
        const std::string block = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                                  "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n";
        WriteText(w.Path("jobs.txt"), "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID U1\r\n"
                                      "WORKING_DIRECTORY " +
                                          plain + "/out\r\n" + block + "CONNECTION_ID U2\r\n" +
                                          block + "END\r\n");
        w.Start({w.Path("jobs.txt")});
        const std::string why =
            " (NG) The working folder " + plain + "/out/ cannot be made: Not a directory.";
        const auto* remarks =
            static_cast<platform::ListBox*>(w.Find(kMain, "DesignedConnections", 1));
        EXPECT_EQ(ListedIds(w), (std::vector<std::string>{"U1", "U2"}));
        EXPECT_EQ(remarks->Items(), (std::vector<std::string>{why, why}));
        ExitAfterTheRun(w);
        EXPECT_EQ(Walkthrough::ReadFile(w.Path("ConnectionStatus.txt")),
                  "\"U1\",\"" + why + "\"\r\n\"U2\",\"" + why + "\"\r\n");
    });
}

// A beam's web depth clear for its connection is one value on every path:
// for a W16X45 to a column flange the shapes table's T, 13 5/8 in. (never
// d - 2 kdet = 16.1 - 2 x 1.25 = 13.6), typed in the window, run in a batch,
// or opened from the batch's connection file.
TEST(KestrumWin7Batches, TheBeamWebClearHeightIsTheSameTypedBatchedAndOpened) {
    const std::string line = "Beam Web Height: 13.625 in. \r\n";
    {
        Walkthrough w(KestrumWin7());
        w.Step("the joint typed in the window, Calculate", [&] {
            StartNonSeismic(w);
            w.Choose(w.Find(kMain, "ShapeTable", 0), "W14X90");
            w.Choose(w.Find(kMain, "ShapeTable", 2), "W16X45");
            TypeRightShear(w, "30");
            w.WhenForm("ConnectionOptions", [&w] {
                w.Click(w.Find("ConnectionOptions", "ShearOptions", 0));
                w.Click(w.ByCaption("ConnectionOptions", "OK"));
            });
            w.Click(w.ByCaption(kMain, "Right Side Conn. Details"));
            w.MaybeMessage("Scan Report for NG's.");
            w.Menu(kMain, {"Calculate"});
            const std::string report = ReportShown(w);
            EXPECT_TRUE(Has(report, line)) << report.substr(0, 1500);
            EXPECT_FLOAT_EQ(RBeam.Tclear, 13.625f);
            ExitAfterTheRun(w);
        });
    }
    std::string joint;
    {
        Walkthrough w(KestrumWin7());
        w.Step("the same joint in a keyword batch", [&] {
            const std::string out = w.Path("out");
            std::filesystem::create_directories(out);
            WriteText(w.Path("jobs.txt"),
                      "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID T1\r\nWORKING_DIRECTORY " +
                          out +
                          "/\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W16X45\r\n"
                          "RBEAMV 30\r\nRSHEARCON CLIP ANGLES\r\nEND\r\nEND\r\n");
            w.Start({w.Path("jobs.txt")});
            const std::string report = Walkthrough::ReadFile(out + "/T1.rpt");
            EXPECT_TRUE(Has(report, line)) << report.substr(0, 1500);
            joint = Walkthrough::ReadFile(out + "/T1.ksm");
            ExitAfterTheRun(w);
        });
    }
    Walkthrough w(KestrumWin7());
    w.Step("the batch's connection file opened in the window, Calculate", [&] {
        ASSERT_FALSE(joint.empty());
        StartNonSeismic(w);
        WriteText(w.Path("T1.ksm"), joint);
        w.WhenFile(w.Path("T1.ksm"));
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        w.Menu(kMain, {"Calculate"});
        // The value the report prints, read from the beam's record.
        EXPECT_FLOAT_EQ(RBeam.Tclear, 13.625f);
        ExitAfterTheRun(w);
    });
}

/// A block's report and connection file, the block run alone in a batch
/// of the session's method and units.
struct BatchedJoint {
    std::string report;
    std::string joint;
};

BatchedJoint RunBlockAlone(const Session& session, const std::string& id,
                           const std::string& lines) {
    BatchedJoint batched;
    Walkthrough w(KestrumWin7());
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"), std::string("SPECIFICATION ") + session.method + "\r\nUNITS " +
                                      session.units + "\r\nCONNECTION_ID " + id +
                                      "\r\nWORKING_DIRECTORY " + out + "/\r\n" + lines +
                                      "END\r\nEND\r\n");
    w.Start({w.Path("jobs.txt")});
    batched.report = Walkthrough::ReadFile(out + "/" + id + ".rpt");
    batched.joint = Walkthrough::ReadFile(out + "/" + id + ".ksm");
    ExitAfterTheRun(w);
    return batched;
}

// A joint batched, then its connection file opened in a window and
// calculated, reports as its batch did: a W16X31 on a W24X68 girder coped
// at its top gives its clip angles the web between the cope and the bottom
// fillet, 15.9 - 1.875 - 1.125 = 12.9 in. (not the shapes table's 13 5/8
// in.), and its block shear that web's edge; a W18X40 tee 2 in. below a
// W27X84 girder, uncoped, its web between the fillets, 17.9 - 2 x 1 3/16 =
// 15.525 in.; a metric column splice keeps its A325M bolts.
TEST(KestrumWin7Batches, AJointsConnectionFileOpenedAndCalculatedReportsAsItsBatch) {
    const struct {
        const char* id;
        const Session* session;
        const char* lines;
        const char* reportLine;
    } joints[] = {
        {"G3", &kSessions[1],
         "JOINTTYPE GIRDER\r\nGIRDER W24X68\r\nRBEAM W16X31\r\nRBEAMV 35\r\nRTOBABOVETOG 0\r\n"
         "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n",
         "= 65.959 kips \r\n"},
        {"T2", &kSessions[1],
         "JOINTTYPE GIRDER\r\nGIRDER W27X84\r\nRBEAM W18X40\r\nRBEAMV 45\r\nRTOBABOVETOG -2\r\n"
         "RSHEARCON TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\nRSHEARCONBOLTS 7/8 A325-N-STD\r\n",
         "Beam Web Height: 15.525 in. \r\n"},
        {"MS", &kSessions[3],
         "JOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN W310X97\r\nBOTTOMCOLUMN W310X129\r\n"
         "COLUMNCOMPRESSION 1200\r\nCOLUMNTENSION 200\r\nCOLUMNSHEAR 70\r\n"
         "COLUMNSPLICETYPE FLANGE AND WEB PLATES\r\nCOLUMNSPLICEBOLTS 20 A325M-N-STD\r\n",
         "A325M-N -STD"},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.id);
        const BatchedJoint batched = RunBlockAlone(*j.session, j.id, j.lines);
        const std::string& batch = batched.report;
        const std::string& joint = batched.joint;
        EXPECT_TRUE(Has(batch, j.reportLine)) << batch;
        ASSERT_FALSE(joint.empty());
        Walkthrough w(KestrumWin7());
        StartIn(w, *j.session);
        const std::string path = w.Path(std::string(j.id) + ".ksm");
        WriteText(path, joint);
        w.WhenFile(path);
        w.WhenMessage(kFolderQuestion, "No");
        // The batch's file names the metric tables of its own user folder.
        w.MaybeMessage("These data files named in the connection file are not on this computer");
        w.Menu(kMain, {"File", "Open"});
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Report"});
        EXPECT_EQ(ReportText(w), batch) << "opened";
        w.MaybeMessage("Scan Report for NG's.");
        w.Menu(kMain, {"Calculate"});
        w.Menu(kMain, {"Report"});
        EXPECT_EQ(ReportText(w), batch) << "opened and calculated";
        ExitAfterTheRun(w);
    }
}

// A non-seismic joint opened after seismic designs brings its own mode: the
// window offers Calculate and the side buttons, not the Seismic Design
// button, the seismic question is closed as the file answers it, and the
// joint calculates as it does opened in a program just started.
TEST(KestrumWin7Seismic, ANonSeismicFileOpenedAfterSeismicDesignsOpensNonSeismic) {
    const std::string joint =
        RunBlockAlone(kSessions[1], "D2",
                      "JOINTTYPE FLANGE\r\nCOLUMN W14X61\r\nCOLUMNCOMPRESSION 250\r\n"
                      "RBEAM W24X84\r\nRBEAMV 70\r\nRBEAMM 380\r\nLBEAM W24X84\r\nLBEAMV 70\r\n"
                      "LBEAMM 300\r\nRSHEARCON SINGLE PLATE\r\nLSHEARCON SINGLE PLATE\r\n"
                      "RMOMENTCON DIRECT WELDING\r\nLMOMENTCON DIRECT WELDING\r\n"
                      "BEAMSHEARBOLTS 7/8 A325-N-STD\r\n")
            .joint;
    ASSERT_FALSE(joint.empty());
    const auto openAndCalculate = [&joint](Walkthrough& w) {
        const std::string path = w.Path("D2.ksm");
        WriteText(path, joint);
        w.MaybeMessage("Save File Before Closing ?", "No");
        w.WhenFile(path);
        w.WhenMessage(kFolderQuestion, "No");
        w.Menu(kMain, {"File", "Open"});
        w.MaybeMessage("Scan Report for NG's.");
        EXPECT_EQ(SeismicMode, 0);
        EXPECT_TRUE(w.Find(kMain, "DesignConnection")->Visible());
        EXPECT_FALSE(w.Find(kMain, "SeismicOrNonSeismicSelection")->Visible());
        EXPECT_TRUE(w.ByCaption(kMain, "Right Side Conn. Details")->Visible());
        EXPECT_TRUE(w.ByCaption(kMain, "Left Side Conn. Details")->Visible());
        EXPECT_FALSE(w.ByCaption(kMain, "Seismic Design")->Visible());
        EXPECT_TRUE(
            static_cast<platform::OptionButton*>(w.ByCaption(kMain, "Non-Seismic"))->Value());
        w.Menu(kMain, {"Calculate"});
        w.Menu(kMain, {"Report"});
        const std::string report = ReportText(w);
        ExitAfterTheRun(w);
        return report;
    };
    std::string fresh;
    {
        Walkthrough w(KestrumWin7());
        w.Step("a program just started, Non-Seismic: File > Open, Calculate", [&] {
            StartNonSeismic(w);
            fresh = openAndCalculate(w);
        });
    }
    Walkthrough w(KestrumWin7());
    w.Step("Seismic: a FEMA-350 design, then an RBS", [&] {
        StartSeismicJoint(w);
        w.WhenForm("SeismicDesign2005", [&w] { FemaDesign(w); });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        FillFemaFrame(w);
        w.MaybeMessage("Scan Report for NG's.");
        w.WhenForm("SeismicDesign2005", [&w] { SeismicDesign(w, "RBS"); });
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        w.MaybeMessage("Scan Report for NG's.");
        EXPECT_FALSE(w.Find(kMain, "DesignConnection")->Visible());
    });
    w.Step("File > Open of the batch's two-sided direct-welded joint, Calculate", [&] {
        EXPECT_EQ(openAndCalculate(w), fresh);
        EXPECT_TRUE(Has(fresh, "Right Side Beam: W24X84")) << fresh.substr(0, 600);
    });
}

// An input the command line names that cannot be opened is said, in a box
// and on the standard error, before the start-up options dialog lets the
// user work in the windows: a script that named the wrong file is told why
// nothing runs.
TEST(KestrumWin7Batches, AnInputThatCannotBeOpenedIsSaidBeforeTheStartUpDialog) {
    Walkthrough w(KestrumWin7());
    walkthrough::ExpectTheUnopenedInputSaid(
        w, [&w](const std::vector<std::string>& arguments) { StartLrfdUs(w, arguments); });
}

// The seismic design dialog and the FEMA-350 frame refuse a number box that
// holds a comma, naming the box, and design nothing until it holds a
// number: "1,500" was designed as a gravity load of 1.5 kips, and a Wg of
// "2,5" as 2.5 k/ft, without a word.
TEST(KestrumWin7Seismic, ACommaInASeismicNumberBoxIsRefusedByName) {
    Walkthrough w(KestrumWin7());
    const char* d = "SeismicDesign2005";
    w.Step("W14X132, W24X68, CLOSE; RBS, span 30, gravity load 1,500 at 15: refused", [&] {
        StartSeismicJoint(w);
        w.WhenForm(d, [&w, d] {
            RbsOfTheSeismicJoint(w, "1,500");
            w.WhenMessage("The total gravity load \"1,500\" of the Right Side Beam holds a comma. "
                          "Type the number with a point for its decimals and no thousands "
                          "separator; nothing was designed.");
            w.Click(w.ByCaption(d, "CONTINUE"));
            EXPECT_TRUE(w.FindForm(d)->Shown());
            w.WhenMessage("The clear span \"30,5\" of the Right Side Beam holds a comma.");
            w.Type(w.Find(d, "BeamLength", 0), "30,5");
            w.Type(w.Find(d, "GravityLoads", 2), "30");
            w.Click(w.ByCaption(d, "CONTINUE"));
            EXPECT_TRUE(w.FindForm(d)->Shown());
            w.Type(w.Find(d, "BeamLength", 0), "30");
            w.MaybeMessage("Scan Report for NG's.");
            w.Click(w.ByCaption(d, "CONTINUE"));
        });
        w.Click(w.ByCaption(kMain, "CLOSE"));
        w.MaybeMessage("Scan Report for NG's.");
        const std::string report = ReportShown(w);
        EXPECT_TRUE(Has(report, "Gravity Load: 30  kips")) << report;
    });
    w.Step("FEMA-350, Wg 2,5: refused, the frame kept; Wg 2.5: designed", [&] {
        w.WhenForm(d, [&w] { FemaDesign(w); });
        w.Click(w.ByCaption(kMain, "Seismic Design"));
        ASSERT_TRUE(w.Find(kMain, "FEMAframe")->Visible());
        w.Choose(w.Find(kMain, "FemaConTypeList", 0),
                 "Welded Unreinforced Flanges - Welded Web (WUF-W)");
        const char* typed[] = {"30", "12", "2,5", "0", "0", nullptr, nullptr, "15"};
        for (int16_t i = 0; i < 8; ++i)
            if (typed[i]) w.Type(w.Find(kMain, "FemaParameterValues", i), typed[i]);
        w.WhenMessage("The value \"2,5\" of Wg (k/ft) holds a comma.");
        w.Click(w.ByCaption(kMain, "Close"));
        EXPECT_TRUE(w.Find(kMain, "FEMAframe")->Visible());
        w.Type(w.Find(kMain, "FemaParameterValues", 2), "2.5");
        w.MaybeMessage("Scan Report for NG's.");
        w.Click(w.ByCaption(kMain, "Close"));
        EXPECT_FALSE(w.Find(kMain, "FEMAframe")->Visible());
        EXPECT_TRUE(Has(ReportShown(w), "Welded Unreinforced Flanges - Welded Web"));
    });
}

namespace {

/// A run of two blocks as a new user's first: a flange joint on clip angles,
/// then a beam on a girder on a single plate, into the folder "out".
std::string RunFlangeThenGirderBlocks(Walkthrough& w) {
    const std::string out = w.Path("out");
    std::filesystem::create_directories(out);
    WriteText(w.Path("jobs.txt"),
              "SPECIFICATION LRFD\r\nUNITS US\r\nCONNECTION_ID FLC1\r\nWORKING_DIRECTORY " + out +
                  "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 32\r\n"
                  "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\nEND\r\n"
                  "CONNECTION_ID GSP2\r\nJOINTTYPE GIRDER\r\nGIRDER W24X76\r\nRBEAM W16X26\r\n"
                  "RBEAMV 16\r\nRTOBABOVETOG 0\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n");
    w.Start({w.Path("jobs.txt")});
    return out;
}

/// `file` written as GSP2.ksm in the walkthrough's folder (its path
/// returned) and the program started on it, as from the command line.
std::string StartOnGirderFile(Walkthrough& w, const std::string& file) {
    const std::string path = w.Path("GSP2.ksm");
    WriteText(path, file);
    w.MaybeMessage("Scan Report for NG's.");
    StartLrfdUs(w, {path});
    return path;
}

} // namespace

// What a run leaves in the window is the clean state between its blocks, no
// block's joint: leaving asks nothing, and a save of it goes to a file the
// user names, never over the last block's file.
TEST(KestrumWin7Batches, WhatARunLeavesIsSavedOverNoBlocksFile) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "File > Save" : "File > Exit");
        Walkthrough w(KestrumWin7());
        const std::string out = RunFlangeThenGirderBlocks(w);
        const std::string written = Walkthrough::ReadFile(out + "/GSP2.ksm");
        ASSERT_TRUE(Has(written, "W16X26")) << "the run wrote no girder joint";
        if (save) {
            w.WhenFile(w.Path("mine.ksm"));
            w.WhenMessage(kFolderQuestion, "No");
            w.Menu(kMain, {"File", "Save"});
            EXPECT_TRUE(Walkthrough::FileExists(w.Path("mine.ksm")));
        }
        w.Menu(kMain, {"File", "Exit"});
        EXPECT_TRUE(w.Ended());
        EXPECT_TRUE(Walkthrough::ReadFile(out + "/GSP2.ksm") == written) << "GSP2.ksm rewritten";
    }
}

// A file opened is the joint its file holds: leaving it unchanged asks
// nothing. A load typed and calculated is a change: New and Exit ask once,
// and Cancel keeps the joint with what was typed.
TEST(KestrumWin7Paths, AnOpenedJointAsksToBeSavedOnlyOnceChanged) {
    std::string saved;
    {
        Walkthrough w(KestrumWin7());
        const std::string out = RunFlangeThenGirderBlocks(w);
        saved = Walkthrough::ReadFile(out + "/GSP2.ksm");
        w.Menu(kMain, {"File", "Exit"});
    }
    ASSERT_FALSE(saved.empty());
    for (const char* leave : {"New", "Exit"}) {
        SCOPED_TRACE(leave);
        Walkthrough w(KestrumWin7());
        w.Step("opened from the command line, then left unchanged: no question", [&] {
            const std::string path = StartOnGirderFile(w, saved);
            w.MaybeMessage("Scan Report for NG's.");
            w.Menu(kMain, {"Calculate"});
            if (std::string(leave) == "New") {
                w.Menu(kMain, {"File", "New"});
                w.Menu(kMain, {"File", "Exit"});
            } else {
                w.Menu(kMain, {"File", "Exit"});
            }
            EXPECT_TRUE(w.Ended());
            EXPECT_TRUE(Walkthrough::ReadFile(path) == saved) << "GSP2.ksm rewritten";
        });
    }
    for (const char* leave : {"New", "Exit"}) {
        SCOPED_TRACE(leave);
        Walkthrough w(KestrumWin7());
        w.Step("a shear typed and calculated: asked once, Cancel keeps it", [&] {
            const std::string path = StartOnGirderFile(w, saved);
            TypeRightShear(w, "21");
            w.MaybeMessage("Scan Report for NG's.");
            w.Menu(kMain, {"Calculate"});
            const std::string question =
                std::string(leave) == "New" ? "Save File ?" : "Save File Before Exiting ?";
            w.WhenMessage(question, "Cancel");
            w.Menu(kMain, {"File", leave});
            EXPECT_FALSE(w.Ended());
            EXPECT_EQ(w.Find(kMain, "MemProp", 10)->Text(), "21");
            w.WhenMessage(question, "No");
            w.Menu(kMain, {"File", leave});
            if (std::string(leave) == "New") w.Menu(kMain, {"File", "Exit"});
            EXPECT_TRUE(w.Ended());
            EXPECT_TRUE(Walkthrough::ReadFile(path) == saved) << "GSP2.ksm rewritten";
        });
    }
}
