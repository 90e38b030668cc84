// The report text of a run and its comparison with a golden file: every test
// program that checks what the report writer wrote reads, runs and compares
// reports the one way, so a golden file means the same bytes everywhere.
#pragma once

#include "kernel/globals.h"
#include "kernel/report.h"
#include "platform/files/channels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace kestrum_test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Where a golden file lives: the golden/ folder beside the test's own source.
inline std::string GoldenPath(const std::string& name) {
    return std::string(KESTRUM_TEST_SOURCE_DIR) + "/golden/" + name;
}

/// The bytes of <test source>/golden/<name>.
inline std::string GoldenBytes(const std::string& name) {
    return ReadBytes(GoldenPath(name));
}

/// Runs `body` as the report run does: the session's report file open on
/// channel 5 (counters reset, the heading list at "Scan NGs"), ReportOn set;
/// returns the file's bytes (code page 1252, CRLF lines).
inline std::string ReportOf(const std::function<void()>& body) {
    OpenReportFile();
    ReportOn = -1;
    body();
    ReportOn = 0;
    platform::Close(kReportChannel);
    return ReadBytes(ReportFilePath());
}

/// Compares a report with <test source>/golden/<name>. With
/// KESTRUM_UPDATE_GOLDEN set the file is (re)written instead, for review.
inline void ExpectGolden(const std::string& name, const std::string& report) {
    const std::string path = GoldenPath(name);
    if (std::getenv("KESTRUM_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << report;
        return;
    }
    EXPECT_EQ(ReadBytes(path), report) << "golden file " << name;
}

} // namespace kestrum_test
