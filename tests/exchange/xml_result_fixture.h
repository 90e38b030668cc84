// The XML result file's tests: designed joints from the design tests'
// fixtures, the batch exchange installed, and channel 14 open on a file of
// the test's own folder that xmllint reads when the test is done with it.
#pragma once

#include "design/shear/interface_summary.h"
#include "exchange/install.h"
#include "exchange/xml_result.h"
#include "kernel/design_sides.h"
#include "kernel/xml_lines.h"
#include "model/materials.h"
#include "platform/files/channels.h"
#include "records/batch_state.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "tests/design/clip_angle_joints.h"
#include "tests/kernel/xml_well_formed.h"
#include "ui/main/outside_calls.h"
#include "ui/main/report_run.h"
#include "windows/kestrum_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace exchange_test {

class XmlResultTest : public design_test::ClipAngleTest {
  protected:
    void SetUp() override {
        ClipAngleTest::SetUp();
        // The main window's code behind is no part of these tests; a handler
        // an earlier test of the process attached would answer the joint list.
        KestrumWin().ConnectionType.onClick = nullptr;
        InstallExchange();
        BatchMode = -1;
        XmlOutput = -1;
        // The grades a file may name are the main window's, of both units.
        platform::ComboBox& grades = KestrumWin().MaterialList(0);
        grades.Clear();
        for (const SteelGrade& g : USSteelGrades())
            grades.AddItem(g.name);
        for (const SteelGrade& g : MetricSteelGrades())
            grades.AddItem(g.name);
        grades.AddItem("Add Material");
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        ConNameHook = nullptr;
        ClipAngleTest::TearDown();
    }

    /// Channel 14 open on a fresh file, inside a wrapper element so that a
    /// block alone is a document.
    void OpenBlockFile() {
        blockPath_ = (folder_ / "block.xml").string();
        platform::Close(kXmlChannel);
        platform::Open(kXmlChannel, blockPath_, platform::OpenMode::Output);
        platform::Ch(kXmlChannel).Print("<BLOCK>");
    }

    /// The lines written since OpenBlockFile, without the wrapper; the file
    /// must be well-formed XML.
    std::vector<std::string> BlockLines() {
        platform::Ch(kXmlChannel).Print("</BLOCK>");
        platform::Close(kXmlChannel);
        EXPECT_TRUE(XmlWellFormed(blockPath_));
        std::vector<std::string> lines = platform::ReadTextLines(blockPath_);
        if (lines.size() < 2) return {};
        return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
    }

    /// One designer's summary call, as the hook makes it.
    void Summary(const std::string& part, const std::string& kind) {
        PrintSummaryForInterface(part, kind);
    }

    /// The lines of one block written by `write` (XmlIndent from 0). What
    /// the block leaves open is kept in openAfter_ and then closed, so that
    /// the file can be read as XML.
    std::vector<std::string> Block(const std::function<void()>& write) {
        XmlIndent = 0;
        XmlOpenElements.clear();
        OpenBlockFile();
        write();
        openAfter_ = XmlOpenElements;
        indentAfter_ = XmlIndent;
        XmlCloseOpenElements(0);
        std::vector<std::string> lines = BlockLines();
        lines.resize(lines.size() - std::min(lines.size(), openAfter_.size()));
        return lines;
    }

    std::string blockPath_;
    std::vector<std::string> openAfter_;
    int16_t indentAfter_ = 0;
};

/// The element names of the lines, in order ("<SIZE value = ..." -> "SIZE",
/// "</BOLTS>" -> "/BOLTS").
inline std::vector<std::string> Tags(const std::vector<std::string>& lines) {
    std::vector<std::string> tags;
    for (const std::string& line : lines) {
        const std::size_t lt = line.find('<');
        if (lt == std::string::npos) continue;
        const std::size_t end = line.find_first_of(" >", lt + 1);
        tags.push_back(line.substr(lt + 1, end - lt - 1));
    }
    return tags;
}

/// The value of the first element line of `tag` at or after line `from`,
/// "" when there is none.
inline std::string ValueOf(const std::vector<std::string>& lines, const std::string& tag,
                           std::size_t from = 0) {
    const std::string start = "<" + tag + " value = \"";
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::size_t at = lines[i].find(start);
        if (at == std::string::npos) continue;
        const std::size_t begin = at + start.size();
        return lines[i].substr(begin, lines[i].find('"', begin) - begin);
    }
    return "";
}

/// The first line holding `text`, lines.size() when none does.
inline std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find(text) == std::string::npos)
        ++i;
    return i;
}

/// How many lines are the element line or opening line of `tag`.
inline int Count(const std::vector<std::string>& lines, const std::string& tag) {
    int n = 0;
    for (const std::string& t : Tags(lines))
        n += t == tag;
    return n;
}

/// Writes the right beam's blocks with the writer into a whole result file
/// "round.xml" of `folder`, with the id "R1" and `folder` as the working
/// folder, and gives its lines.
inline std::vector<std::string>
WrittenFile(const std::vector<std::pair<std::string, std::string>>& parts,
            const std::filesystem::path& folder) {
    const std::string path = (folder / "round.xml").string();
    XmlIndent = 0;
    XmlOpenElements.clear();
    platform::Close(kXmlChannel);
    platform::Open(kXmlChannel, path, platform::OpenMode::Output);
    platform::Ch(kXmlChannel).Print("<KestrumWin6_XML_OUTPUT version = \"2.0\">");
    platform::Ch(kXmlChannel).Print("<CONNECTION_ID value = \"R1\">");
    WriteXMLLine("WORKING_DIRECTORY", folder.string() + "/");
    WriteXMLLine(exchange::ConName(), "");
    WriteXMLLine("SPECIFICATION", Spec);
    WriteXMLLine("UNITS", Units);
    for (auto [part, kind] : parts)
        exchange::PrintSummaryForInterface(part, kind);
    XmlCloseOpenElements(0); // the side beam, if open, and the joint
    WriteXMLLine("CONNECTION_ID", "/");
    platform::Ch(kXmlChannel).Print("</KestrumWin6_XML_OUTPUT>");
    platform::Close(kXmlChannel);
    return platform::ReadTextLines(path);
}

} // namespace exchange_test
