// The DXF writer: the file's head as the format fixes it, numbers, the
// layer key, entities as a DXF reader sees them, and a failed export that
// keeps the old file and the screen's colours.
#include "graphics/dxf_writer.h"
#include "tests/graphics/graphics_fixture.h"

#include "graphics/callouts.h"
#include "graphics/dimensions.h"
#include "graphics/dxf_entities.h"
#include "records/dxf_setup.h"
#include "records/globals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace graphics_test {
namespace {

constexpr int32_t kMember = 0x0000FF, kAttachment = 0x00FF00, kBoltWeld = 0xFF0000,
                  kCallout = 0x808080;

class DxfWriterTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        MemberColor = kMember, AttachmentColor = kAttachment;
        BoltWeldColor = kBoltWeld, DimensionColor = kCallout;
        // A joint whose only drawer draws the fixture.
        Column.Name = "W14X90";
        IsBeamToColumn = -1;
        RegisterDrawer("DrawColumn", [](int16_t, const std::string&) { DrawFixture(); });
    }

    // Lines, a dashed line, boxes, a circle, arcs, a 3-line text, a
    // call-out and a dimension, in each item's colour.
    static void DrawFixture() {
        OKLine(0, 0, 12.5f, -7, MemberColor);
        OKDrawStyle(2);
        OKLine(1, 1, 2, 2, MemberColor);
        OKLine(3, 3, 5, 4, AttachmentColor, "B");
        OKDrawStyle(0);
        OKLine(6, 6, 7, 8, BoltWeldColor, "BF");
        OKCircle(10, 10, 2, AttachmentColor, 0.0f, 6.283185f);
        OKCircle(20, 20, 3, MemberColor, 1.5707963f, 6.283185f);
        OKCircle(30, 30, 4, MemberColor, 3.1415927f, 0.0f);
        OKCircle(40, 40, 5, 12345, 0.5f, 1.0f); // no item's colour
        OKCurrentX(-20);
        OKCurrentY(30);
        OKPrint("ONE\rTWO\rTHREE");
        CalloutID = -5;
        CallOuts(0, 0, "NOTE", -10, 20, 1);
        Uzaklik(int16_t{7}, 0, -20, 72, -20, "");
    }

    std::string Export(const std::string& name) {
        std::string failure;
        EXPECT_TRUE(WriteDxfFile(Path(name), failure)) << failure;
        return Path(name);
    }

    static std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_TRUE(!line.empty() && line.back() == '\r') << "every line ends CR LF";
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // The value lines of each entity's group codes, entity by entity.
    struct Entity {
        std::string type;
        std::multimap<std::string, std::string> values; // trimmed code -> value line
    };
    static std::vector<Entity> Entities(const std::vector<std::string>& lines) {
        std::vector<Entity> entities;
        size_t i = 0;
        while (i + 1 < lines.size() && lines[i + 1] != "ENTITIES")
            i += 2;
        for (i += 2; i + 1 < lines.size(); i += 2) {
            std::string code = lines[i];
            code.erase(0, code.find_first_not_of(' '));
            if (code == "0") {
                if (lines[i + 1] == "ENDSEC") break;
                entities.push_back({lines[i + 1], {}});
            } else if (!entities.empty()) {
                entities.back().values.emplace(code, lines[i + 1]);
            }
        }
        return entities;
    }
};

TEST_F(DxfWriterTest, NumbersAreWrittenAsTheFormatWants) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{12.5f, " 12.5 "}, Case{-7, "-7 "}, Case{1e-8f, " 1E-08 "}, Case{0, " 0 "},
          Case{6.283185f * 57.29578f, " 360 "}, Case{123456.7f, " 123456.7 "}})
        EXPECT_EQ(DxfNumber(c.value), c.text) << c.value;
}

TEST_F(DxfWriterTest, TheHeadIsTheFormatsFixedText) {
    ViewX1 = -12, ViewY1 = 22, ViewX2 = 32, ViewY2 = -7;
    const std::vector<std::string> lines = Lines(Export("head.dxf"));
    // The head as the format fixes it, group codes' blanks included; the
    // view comes from grscreen, so only the places of its numbers are fixed.
    const std::vector<std::string> head = {
        "0",    "SECTION",    "2",    "HEADER",     "  9", "$EXTMIN",     " 10", "*",
        " 20",  "*",          "  9",  "$EXTMAX",    " 10", "*",           " 20", "*",
        "9",    "$LIMMIN",    "10",   "*",          "20",  "*",           "9",   "$LIMMAX",
        "10",   "*",          "20",   "*",          "9",   "$CELTYPE",    "6",   "BYLAYER",
        "9",    "$CECOLOR",   " 62",  "   256",     "  0", "ENDSEC",      "  0", "SECTION",
        "  2",  "TABLES",     "  0",  "TABLE",      "  2", "LTYPE",       " 70", "   2",
        "  0",  "LTYPE",      "  2",  "CONTINUOUS", " 70", "  64",        "  3", "Solid line",
        " 72",  "   65",      " 73",  "0",          " 40", "0.0",         "  0", "LTYPE",
        "  2",  "HIDDEN",     " 70",  "   64",      "  3", "- - - - - -", " 72", "   65",
        " 73",  "2",          " 40",  "*",          " 49", "*",           " 49", "*",
        "  0",  "ENDTAB",     "  0",  "TABLE",      "  2", "LAYER",       " 70", " 6",
        "  0",  "LAYER",      "  2",  "0",          " 70", "  64",        " 62", "1",
        "  6",  "CONTINUOUS", "  0",  "LAYER",      "  2", "KSM1",        " 70", "   0",
        " 62",  "1",          "  6",  "CONTINUOUS", "  0", "LAYER",       "  2", "KSM2",
        " 70",  "   64",      " 62",  "2",          "  6", "CONTINUOUS",  "  0", "LAYER",
        "  2",  "KSM3",       " 70",  "  64",       " 62", "2",           "  6", "CONTINUOUS",
        "  0",  "LAYER",      "  2",  "KSM4",       " 70", "   64",       " 62", "3",
        "  6",  "CONTINUOUS", "  0",  "LAYER",      "  2", "KSM5",        " 70", "  64",
        " 62",  "3",          "  6",  "CONTINUOUS", "  0", "ENDTAB",      "  0", "TABLE",
        "  2",  "STYLE",      "  70", "  1",        "  0", "STYLE",       "  2", "NORMAL",
        "  70", "  64",       " 40",  " 0.0",       " 41", " 1.0",        "50",  "0.0",
        " 71",  "0",          "42",   "1",          "3",   "txt",         "  0", "ENDTAB",
        "  0",  "ENDSEC",     "  0",  "SECTION",    "  2", "ENTITIES"};
    ASSERT_GT(lines.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i] != std::string("*")) {
            EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
        }
    EXPECT_EQ(lines[7], DxfNumber(ViewX1));
    EXPECT_EQ(lines[9], DxfNumber(ViewY2));
    EXPECT_EQ(lines[13], DxfNumber(ViewX2));
    EXPECT_EQ(lines[15], DxfNumber(ViewY1));
    // The dash: d = the width of "-" on the drawing area; 2 d, d, -d.
    size_t dash = 0;
    while (dash < head.size() && head[dash] != std::string("- - - - - -"))
        ++dash;
    dash += 6; // past 72 and 73 to the value of 40
    const float d = std::stof(lines[dash]) / 2;
    EXPECT_GT(d, 0);
    EXPECT_EQ(lines[dash + 2], DxfNumber(d));
    EXPECT_EQ(lines[dash + 4], DxfNumber(-d));
    const size_t n = lines.size();
    EXPECT_EQ(lines[n - 4], "0");
    EXPECT_EQ(lines[n - 3], "ENDSEC");
    EXPECT_EQ(lines[n - 2], " 0");
    EXPECT_EQ(lines[n - 1], "EOF");
}

TEST_F(DxfWriterTest, EntitiesCarryTheirGeometryLayerAndColour) {
    DxfSetup = DefaultDxfSetup(); // the names start-up gives
    DxfSetup.Color = {1, 5, 2, 4, 6};
    const std::vector<Entity> entities = Entities(Lines(Export("entities.dxf")));
    std::map<std::string, int> count;
    for (const Entity& e : entities)
        ++count[e.type];
    EXPECT_EQ(count["SOLID"], 1);
    EXPECT_EQ(count["CIRCLE"], 1);
    EXPECT_EQ(count["ARC"], 3);
    EXPECT_GE(count["TEXT"], 4); // three lines, the call-out, the dimension
    const Entity& first = entities.at(0);
    EXPECT_EQ(first.type, "LINE");
    EXPECT_EQ(first.values.find("8")->second, "KSM1");
    EXPECT_EQ(first.values.find("10")->second, " 0 ");
    EXPECT_EQ(first.values.find("11")->second, " 12.5 ");
    EXPECT_EQ(first.values.find("21")->second, "-7 ");
    EXPECT_EQ(first.values.find("62")->second, " 1 ");
    EXPECT_EQ(first.values.count("6"), 0u);
    const Entity& dashed = entities.at(1);
    EXPECT_EQ(dashed.values.find("6")->second, "HIDDEN");
    // The dashed box: four edges on the attachments' layer, no line type.
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(entities[i].values.find("8")->second, "KSM2");
        EXPECT_EQ(entities[i].values.count("6"), 0u);
    }
    std::vector<const Entity*> arcs, texts;
    for (const Entity& e : entities) {
        if (e.type == "ARC") arcs.push_back(&e);
        if (e.type == "TEXT") texts.push_back(&e);
    }
    // pi/2 to 2 pi ends at 360; pi to 0 ends at 360 too, not cut to 359.
    EXPECT_EQ(arcs[0]->values.find("51")->second, " 360 ");
    EXPECT_EQ(arcs[1]->values.find("50")->second, " 180 ");
    EXPECT_EQ(arcs[1]->values.find("51")->second, " 360 ");
    EXPECT_EQ(arcs[2]->values.find("8")->second, "0") << "a colour of no item";
    EXPECT_EQ(arcs[2]->values.find("62")->second, " 256 ") << "no colour number: by layer";
    // Three lines one "A" height apart, on the text layer in its colour.
    ASSERT_GE(texts.size(), 3u);
    const float a = OKTextHeight("A");
    const char* const words[] = {"ONE", "TWO", "THREE"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i]->values.find("1")->second, words[i]);
        EXPECT_EQ(texts[i]->values.find("8")->second, "KSM5");
        EXPECT_EQ(texts[i]->values.find("62")->second, " 6 ");
        EXPECT_EQ(texts[i]->values.find("50")->second, " 0 ");
        if (i > 0) {
            EXPECT_NEAR(std::stod(texts[i - 1]->values.find("20")->second) -
                            std::stod(texts[i]->values.find("20")->second),
                        a, 1e-4);
        }
    }
    // The dimension's centred text has its second point one width right.
    bool centred = false;
    for (const Entity* t : texts)
        if (t->values.count("72") && t->values.find("72")->second == " 1 ") {
            centred = true;
            EXPECT_GT(std::stod(t->values.find("11")->second),
                      std::stod(t->values.find("10")->second));
        }
    EXPECT_TRUE(centred);
    // Colours and target are the screen's again.
    EXPECT_EQ(MemberColor, kMember);
    EXPECT_EQ(DimensionColor, kCallout);
    EXPECT_EQ(OutputTarget, "Ekran");
}

TEST_F(DxfWriterTest, TheLayerKeyTakesTheFirstItemOfAColour) {
    // A colour never chosen (0) is drawn in the default the set-up dialog
    // shows for its item (1, 5, 2, 4, 6), so the items keep their layers.
    struct Case {
        std::array<int32_t, 5> colours;
        std::array<const char*, 4> layers; // of a member, attachment, call-out, bolt line
        std::array<const char*, 5> drawn;  // the colour lines of those and of a text
    };
    for (const Case& c : {Case{{1, 5, 2, 4, 6},
                               {"KSM1", "KSM2", "KSM3", "KSM4"},
                               {" 1 ", " 5 ", " 2 ", " 4 ", " 6 "}},
                          Case{{1, 1, 2, 4, 6},
                               {"KSM1", "KSM1", "KSM3", "KSM4"},
                               {" 1 ", " 1 ", " 2 ", " 4 ", " 6 "}},
                          Case{{0, 0, 0, 0, 0},
                               {"KSM1", "KSM2", "KSM3", "KSM4"},
                               {" 1 ", " 5 ", " 2 ", " 4 ", " 6 "}},
                          Case{{3, 0, 9, 0, 0},
                               {"KSM1", "KSM2", "KSM3", "KSM4"},
                               {" 3 ", " 5 ", " 9 ", " 4 ", " 6 "}},
                          // A colour chosen for the members that is the attachments' default.
                          Case{{5, 0, 0, 0, 7},
                               {"KSM1", "KSM1", "KSM3", "KSM4"},
                               {" 5 ", " 5 ", " 2 ", " 4 ", " 7 "}}}) {
        DxfSetup = DefaultDxfSetup();
        DxfSetup.Color = c.colours;
        RegisterDrawer("DrawColumn", [](int16_t, const std::string&) {
            OKLine(0, 0, 1, 1, MemberColor);
            OKLine(0, 0, 1, 2, AttachmentColor);
            OKLine(0, 0, 1, 3, DimensionColor);
            OKLine(0, 0, 1, 4, BoltWeldColor);
            OKCurrentX(0);
            OKCurrentY(0);
            OKPrint("T");
        });
        const std::vector<Entity> entities = Entities(Lines(Export("key.dxf")));
        ASSERT_EQ(entities.size(), 5u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(entities[i].values.find("8")->second, c.layers[i]) << c.colours[0] << i;
        EXPECT_EQ(entities[4].type, "TEXT");
        EXPECT_EQ(entities[4].values.find("8")->second, "KSM5");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(entities[i].values.find("62")->second, c.drawn[i]) << c.colours[0] << i;
    }
    // The screen's colours come back.
    EXPECT_EQ(MemberColor, kMember);
    EXPECT_EQ(BoltWeldColor, kBoltWeld);
}

TEST_F(DxfWriterTest, AReaderOpensTheFileAndSeesTheDrawing) {
    DxfSetup = DefaultDxfSetup(); // the names start-up gives
    DxfSetup.Color = {1, 5, 2, 4, 6};
    const std::string path = Export("read.dxf");
    const std::string out = Path("read.txt");
    // Debian's interpreter, which has the packaged ezdxf, before any other.
    const std::string python =
        platform::FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string command =
        python + " \"" KESTRUM_TEST_SOURCE_DIR "/dxf_check.py\" \"" + path + "\" > \"" + out + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << "ezdxf (python3-ezdxf) must read the file:\n"
                                               << platform::ReadFileBytes(out);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "audit 0 0") << "no errors and nothing to fix";
    std::map<std::string, int> perTypeAndLayer;
    std::vector<std::array<double, 4>> lines;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string type, layer;
        fields >> type >> layer;
        ++perTypeAndLayer[type + "/" + layer];
        if (type == "LINE") {
            std::array<double, 4> v{};
            for (double& x : v)
                fields >> x;
            lines.push_back(v);
        }
    }
    EXPECT_EQ(perTypeAndLayer["SOLID/KSM4"], 1);
    EXPECT_EQ(perTypeAndLayer["CIRCLE/KSM2"], 1);
    EXPECT_EQ(perTypeAndLayer["ARC/KSM1"], 2);
    EXPECT_EQ(perTypeAndLayer["ARC/0"], 1);
    EXPECT_EQ(perTypeAndLayer["LINE/KSM2"], 4);
    EXPECT_GE(perTypeAndLayer["TEXT/KSM5"], 4);
    ASSERT_GE(lines.size(), 2u);
    const std::array<double, 4> first{0, 0, 12.5, -7}, dashed{1, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(lines[0][i], first[i], 1e-6);
        EXPECT_NEAR(lines[1][i], dashed[i], 1e-6);
    }
}

TEST_F(DxfWriterTest, AFailedExportKeepsTheOldFileAndTheScreensColours) {
    const std::string path = Path("old.dxf");
    std::ofstream(path) << "old";
    // The channel lost in the middle of the drawing: the end cannot be written.
    RegisterDrawer("DrawColumn", [](int16_t, const std::string&) {
        OKLine(0, 0, 1, 1, MemberColor);
        platform::Close(kDxfChannel);
    });
    DxfSetup = DefaultDxfSetup(); // the names start-up gives
    DxfSetup.Color = {1, 5, 2, 4, 6};
    std::string failure;
    EXPECT_FALSE(WriteDxfFile(path, failure));
    EXPECT_EQ(failure.rfind(path + ": ", 0), 0u) << failure;
    EXPECT_EQ(platform::ReadFileBytes(path), "old");
    EXPECT_EQ(MemberColor, kMember);
    EXPECT_EQ(BoltWeldColor, kBoltWeld);
    EXPECT_EQ(OutputTarget, "Ekran");
    // A folder that is not there: the path and a reason.
    EXPECT_FALSE(WriteDxfFile(Path("none/x.dxf"), failure));
    EXPECT_NE(failure.find("none/x.dxf: "), std::string::npos);
    EXPECT_GT(failure.size(), Path("none/x.dxf: ").size());
}

TEST_F(DxfWriterTest, EverySetUpFileGivesAFileEzdxfAuditsClean) {
    // dxfdefault.bin as other machines and hand edits leave it: a record the
    // set-up dialog could not have stored is passed over whole, and the
    // start-up's set-up (the default names, colours never set) is exported.
    const DxfLayerSetup good{{1, 5, 2, 4, 6}, {"Members", "Plates", "Notes", "Bolts", "Text"}};
    struct Case {
        const char* what;
        void (*spoil)(DxfLayerSetup&);
        bool taken;
    };
    const Case cases[] = {
        {"as the dialog stores it", [](DxfLayerSetup&) {}, true},
        {"an empty name", [](DxfLayerSetup& s) { s.Layer[1].clear(); }, true},
        {"a text colour of 1000", [](DxfLayerSetup& s) { s.Color[4] = 1000; }, false},
        {"a colour of 256", [](DxfLayerSetup& s) { s.Color[0] = 256; }, false},
        {"a colour below 0", [](DxfLayerSetup& s) { s.Color[3] = -1; }, false},
        {"a line end in a name", [](DxfLayerSetup& s) { s.Layer[0] = "A\r\n0"; }, false},
        {"a control character", [](DxfLayerSetup& s) { s.Layer[2] = std::string("N\0T", 3); },
         false},
        {"a character readers refuse", [](DxfLayerSetup& s) { s.Layer[4] = "A:B"; }, false},
    };
    const std::string python =
        platform::FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfLayerSetup stored = good;
        c.spoil(stored);
        platform::MemoryOut out;
        Put(out, stored);
        const std::string setup = Path("dxfdefault.bin");
        std::ofstream(setup, std::ios::binary) << out.bytes();
        DxfSetup = DefaultDxfSetup();
        const DxfLayerSetup startup = DxfSetup;
        EXPECT_EQ(ReadDxfSetupFile(setup), c.taken);
        DxfLayerSetup expected = c.taken ? stored : startup;
        for (std::string& name : expected.Layer)
            if (name.empty()) name = "0";
        EXPECT_EQ(DxfSetup, expected);

        const std::string dxf = Export("setup.dxf"), audit = Path("setup.txt");
        const std::string command = python + " \"" KESTRUM_TEST_SOURCE_DIR "/dxf_check.py\" \"" +
                                    dxf + "\" > \"" + audit + "\" 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << platform::ReadFileBytes(audit);
        std::ifstream in(audit);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "audit 0 0") << platform::ReadFileBytes(audit);
        for (const Entity& e : Entities(Lines(dxf))) {
            const std::string layer = e.values.find("8")->second;
            EXPECT_TRUE(layer == "0" || std::find(expected.Layer.begin(), expected.Layer.end(),
                                                  layer) != expected.Layer.end())
                << e.type << " " << layer;
            for (auto [at, end] = e.values.equal_range("62"); at != end; ++at) {
                const int colour = std::stoi(at->second);
                EXPECT_TRUE(colour >= 0 && colour <= 256) << e.type << " " << at->second;
            }
        }
    }
    // A text colour that reaches the writer by another way takes its layer's.
    DxfSetup = good;
    DxfSetup.Color[4] = 1000;
    int texts = 0;
    for (const Entity& e : Entities(Lines(Export("text.dxf"))))
        if (e.type == "TEXT") {
            ++texts;
            EXPECT_EQ(e.values.find("62")->second, " 256 ");
        }
    EXPECT_GE(texts, 3);
}

} // namespace
} // namespace graphics_test
