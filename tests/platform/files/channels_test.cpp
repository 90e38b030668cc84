#include "platform/files/channels.h"

#include "full_disk.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;

class Channels : public ScratchFolder {
  protected:
    void TearDown() override {
        CloseAll();
        ScratchFolder::TearDown();
    }
};

TEST_F(Channels, PrintAndWriteGiveCrlfLinesInTheCodePage) {
    Open(5, Path("scratch.123"), OpenMode::Output);
    Ch(5).Print("1Bolt Shear \xC3\x98");
    Ch(5).Print("part ", false);
    Ch(5).Print("two");
    Ch(5).Write({std::string("A36"), 36.0, 58.0f, 0.1f, -2.5, true});
    Close(5);
    EXPECT_EQ(ReadBytes(Path("scratch.123")),
              "1Bolt Shear \xD8\r\npart two\r\n\"A36\",36,58,0.1,-2.5,#TRUE#\r\n");
}

TEST(RecordNumberText, AFloatTakesTheFewestDigitsThatReadBackAsIt) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {2.0f / 3.0f, "0.6666667"},
        {3.14159265f, "3.1415927"},
        {123456.79f, "123456.79"},
        {0.001f, "0.001"},
        {0.000999f, "0.000999"},
        {999999.94f, "999999.94"},
        {16777215.0f, "16777215"},
        {16777216.0f, "16777216"},
        {1e10f, "10000000000"},
        {-7.0f, "-7"},
        {0.3, "0.3"}, // a double that is no float keeps its own digits
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortestNumberText(c.value), c.text) << c.value;
    // Every 4099th float, against the library's shortest fixed text.
    char buffer[512];
    for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 4099) {
        const auto pattern = static_cast<uint32_t>(bits);
        float f;
        std::memcpy(&f, &pattern, sizeof f);
        if (!std::isfinite(f)) continue;
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::fixed);
        std::string expected(buffer, end.ptr);
        if (expected == "-0") expected = "0";
        ASSERT_EQ(ShortestNumberText(f), expected) << std::hex << pattern;
    }
}

TEST_F(Channels, OutputPositionFollowsEveryWriteAndAReposition) {
    // The position of an output file is counted, not asked of the stream:
    // it must still be the byte the next write goes to, in the code page.
    Open(5, Path("scratch.124"), OpenMode::Output);
    EXPECT_EQ(Ch(5).Seek(), 1);
    Ch(5).Print("\xC3\x98Rn"); // 3 bytes and CRLF on disk
    EXPECT_EQ(Ch(5).Seek(), 6);
    Ch(5).Write({std::string("A"), 1.5}); // "A",1.5 and CRLF
    EXPECT_EQ(Ch(5).Seek(), 15);
    Ch(5).SetSeek(3);
    EXPECT_EQ(Ch(5).Seek(), 3);
    Ch(5).Print("x", false);
    EXPECT_EQ(Ch(5).Seek(), 4);
    Close(5);
    EXPECT_EQ(ReadBytes(Path("scratch.124")), "\xD8Rx\r\n\"A\",1.5\r\n");
}

TEST_F(Channels, ARewriteReplacesTheWholeFileAtTheFlushAndNeverMixes) {
    // Shorter, as long and longer than the bytes before: after the flush the
    // file is exactly the new text; before it, exactly the old one.
    const std::string path = Path("scratch.125");
    Open(5, path, OpenMode::Output);
    Ch(5).Print("first run, line one");
    Ch(5).Print("first run, line two");
    Ch(5).Flush();
    for (const std::string& line :
         {std::string("short"), std::string(39, 'x'), std::string(90, 'y')}) {
        const std::string before = ReadBytes(path);
        Ch(5).Rewrite();
        EXPECT_EQ(Ch(5).Seek(), 1) << line;
        Ch(5).Print(line);
        EXPECT_EQ(Ch(5).Seek(), static_cast<int64_t>(line.size() + 3)) << line;
        EXPECT_EQ(Ch(5).Lof(), static_cast<int64_t>(line.size() + 2)) << line;
        EXPECT_EQ(ReadBytes(path), before) << line;
        Ch(5).Flush();
        EXPECT_EQ(ReadBytes(path), line + "\r\n") << line;
    }

    // Writes after the flush go on at its end; a close writes what is held.
    Ch(5).Print("after");
    Ch(5).Rewrite();
    Ch(5).Print("\xC3\x98", false);
    Close(5);
    EXPECT_EQ(ReadBytes(path), "\xD8");

    // A rewrite that writes nothing empties the file; a reposition writes
    // what is held first; only an Output file starts over.
    Open(5, path, OpenMode::Output);
    Ch(5).Print("gone");
    Ch(5).Rewrite();
    Ch(5).Print("ab", false);
    Ch(5).SetSeek(2);
    Ch(5).Print("c", false);
    Ch(5).Flush();
    EXPECT_EQ(ReadBytes(path), "ac");
    Ch(5).Rewrite();
    Close(5);
    EXPECT_EQ(ReadBytes(path), "");
    Open(6, path, OpenMode::Append);
    EXPECT_THROW(Ch(6).Rewrite(), FileError);
}

TEST_F(Channels, OpenRewritingKeepsTheOldBytesUntilTheCloseReplacesThem) {
    // An existing file, a missing one, and one that cannot be read (opened
    // truncating, as Open does).
    const std::string path = Path("scratch.127");
    WriteBytes(path, "the old report, longer than the new\r\n");
    Channel& ch = OpenRewriting(5, path);
    EXPECT_EQ(ch.mode(), OpenMode::Output);
    ch.Print("new");
    EXPECT_EQ(ch.Seek(), 6);
    EXPECT_EQ(ReadBytes(path), "the old report, longer than the new\r\n");
    Close(5);
    EXPECT_EQ(ReadBytes(path), "new\r\n");

    OpenRewriting(5, Path("missing"));
    EXPECT_TRUE(FileExists(Path("missing")));
    Ch(5).Print("made");
    Close(5);
    EXPECT_EQ(ReadBytes(Path("missing")), "made\r\n");

    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    OpenRewriting(5, path);
    Ch(5).Print("write only");
    Close(5);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(path), "write only\r\n");

    OpenRewriting(5, path);
    EXPECT_THROW(OpenRewriting(5, path), FileError);
    EXPECT_THROW(OpenRewriting(0, path), FileError);
    EXPECT_THROW(OpenRewriting(6, ""), FileError);
}

TEST_F(Channels, APathNamesTheOpenFileUntilItIsRemovedOrReplaced) {
    const std::string path = Path("scratch.126");
    Open(5, path, OpenMode::Output);
    EXPECT_TRUE(Ch(5).PathNamesOpenFile());
    std::filesystem::rename(path, Path("moved"));
    EXPECT_FALSE(Ch(5).PathNamesOpenFile());
    WriteBytes(path, "another file");
    EXPECT_FALSE(Ch(5).PathNamesOpenFile());
    std::filesystem::remove(path);
    EXPECT_FALSE(Ch(5).PathNamesOpenFile());
}

TEST_F(Channels, ListInputReadsQuotedAndBareItems) {
    WriteBytes(
        Path("t.txt"),
        "\"L4X4X1/4\", 4 ,4,.25\r\n\"A, B\",x y ,3 4\n\n  \"W200X46.1\" 5890 203\r\n\"last\"\r\n");
    Open(1, Path("t.txt"), OpenMode::Input);
    Channel& ch = Ch(1);
    EXPECT_EQ(ch.InputText(), "L4X4X1/4");
    EXPECT_EQ(ch.InputNumber(), 4);
    EXPECT_EQ(ch.InputSingle(), 4.0f);
    EXPECT_EQ(ch.InputSingle(), 0.25f);
    EXPECT_EQ(ch.InputText(), "A, B");
    EXPECT_EQ(ch.InputText(), "x y");
    EXPECT_EQ(ch.InputNumber(), 3); // a bare number also ends at a blank
    EXPECT_EQ(ch.InputNumber(), 4);
    // Blank-separated items after a quoted name.
    EXPECT_EQ(ch.InputText(), "W200X46.1");
    EXPECT_EQ(ch.InputNumber(), 5890);
    EXPECT_EQ(ch.InputNumber(), 203);
    EXPECT_EQ(ch.InputText(), "last");
    EXPECT_TRUE(ch.Eof());
    try {
        ch.InputText();
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 62);
    }
}

TEST_F(Channels, LineInputTakesEitherLineEnd) {
    WriteBytes(Path("l.txt"), "[KESTRUMWIN]\r\nA = 1\nlast");
    EXPECT_EQ(ReadTextLines(Path("l.txt")),
              (std::vector<std::string>{"[KESTRUMWIN]", "A = 1", "last"}));
}

TEST_F(Channels, BinaryWritesThenReadsBackAtPositions) {
    Open(2, Path("c.ksm"), OpenMode::Binary);
    Ch(2).PutText("LRFD US");
    Ch(2).PutSingle(29000.0f);
    Close(2);
    EXPECT_EQ(FileLength(Path("c.ksm")), 13);
    Open(6, Path("c.ksm"), OpenMode::Binary);
    EXPECT_EQ(Ch(6).GetText(), "LRFD US");
    EXPECT_EQ(Ch(6).Seek(), 10);
    EXPECT_EQ(Ch(6).GetSingle(), 29000.0f);
    EXPECT_TRUE(Ch(6).Eof());
    EXPECT_THROW(Ch(6).GetInt16(), FileError);
    Ch(6).SetSeek(1);
    EXPECT_EQ(Ch(6).GetInt16(), 7);
}

TEST_F(Channels, RandomRecordsCountFromOneAndPad) {
    Open(1, Path("w.rnd"), OpenMode::Random, 4);
    MemoryOut rec;
    rec.PutSingle(1.392f);
    Ch(1).PutRecord(3, rec.bytes());
    Ch(1).PutRecord(1, "ab");
    EXPECT_EQ(Ch(1).RecordCount(), 3);
    EXPECT_EQ(Ch(1).GetRecord(1), std::string("ab\0\0", 4));
    const std::string third = Ch(1).GetRecord(3);
    MemoryIn in(third);
    EXPECT_EQ(in.GetSingle(), 1.392f);
    EXPECT_EQ(Ch(1).GetRecord(9), std::string(4, '\0'));
    EXPECT_THROW(Ch(1).GetRecord(0), FileError);
}

TEST_F(Channels, OpenErrorsNameTheProblem) {
    struct Case {
        std::function<void()> call;
        int number;
    };
    Open(3, Path("open.txt"), OpenMode::Output);
    const Case cases[] = {
        {[&] { Open(1, Path("missing.txt"), OpenMode::Input); }, FileNotFound},
        {[&] { Open(1, Path("no/folder/x.txt"), OpenMode::Output); }, PathNotFound},
        {[&] { Open(3, Path("other.txt"), OpenMode::Output); }, FileAlreadyOpen},
        {[&] { Open(0, Path("x.txt"), OpenMode::Output); }, BadFileNameOrNumber},
        {[&] { Ch(9); }, BadFileNameOrNumber},
        {[&] { Ch(3).LineInput(); }, BadFileMode},
        {[&] { Open(1, folder_.string(), OpenMode::Output); }, PathFileAccessError},
        {[&] { Kill(Path("missing.txt")); }, FileNotFound},
        // The system would cut the name at the NUL and write "cut" instead.
        {[&] { Open(1, Path(std::string("cut\0.txt", 8)), OpenMode::Output); },
         BadFileNameOrNumber},
        {[&] { OpenRewriting(1, Path(std::string("cut\0.grp", 8))); }, BadFileNameOrNumber},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "expected error " << c.number;
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
        }
    }
    EXPECT_EQ(FreeFile(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "cut"));
    Close(3);
    Close(3); // closing twice is harmless
}

/// Once `after` has passed without Stop(), opens the FIFO for writing again
/// and again, which lets go of an open for reading that waits for a writer:
/// a test of such an open fails instead of hanging.
class FifoWatchdog {
  public:
    FifoWatchdog(const std::string& fifo, std::chrono::seconds after)
        : thread_([this, fifo, after] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (stopped_.wait_for(lock, after, [this] { return stop_; })) return;
              fired_ = true;
              while (!stop_) {
                  lock.unlock();
                  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  lock.lock();
              }
          }) {}
    ~FifoWatchdog() { Stop(); }
    /// Ends the watch; true when it had to let an open go.
    bool Stop() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    bool fired_ = false;
    std::thread thread_;
};

TEST_F(Channels, AFifoUnderTheNameOfAFileToReadIsRefusedWithoutWaitingForAWriter) {
    // What a swap between a reader's look at the name and its open leaves:
    // a FIFO that no one writes, which an open for reading waits on for good.
    const std::string fifo = Path("swapped.ksm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    FifoWatchdog watchdog(fifo, std::chrono::seconds(5));
    const std::function<void()> reads[] = {
        [&] { Open(1, fifo, OpenMode::Input); },
        [&] { ReadFileBytes(fifo); },
        [&] { ReadFileBytesUpTo(fifo, 1 << 20); },
        [&] { ReadTextLines(fifo); },
    };
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "a FIFO was opened for reading";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), PathFileAccessError) << e.what();
        }
        CloseAll();
    }
    EXPECT_FALSE(watchdog.Stop()) << "an open waited for a writer";
    EXPECT_EQ(FreeFile(), 1);
    WriteBytes(Path("plain.ksm"), "bytes");
    EXPECT_EQ(ReadFileBytes(Path("plain.ksm")), "bytes");
    EXPECT_EQ(ReadFileBytesUpTo(Path("plain.ksm"), 5), "bytes");
    EXPECT_EQ(ReadFileBytesUpTo(Path("plain.ksm"), 4), std::nullopt);
}

TEST_F(Channels, SaveReplacingKeepsTheOldFileWhenWritingFails) {
    const std::string target = Path("Newconn.ksm");
    WriteBytes(target, "old connection");
    EXPECT_THROW(SaveReplacing(target, 2, OpenMode::Binary,
                               [](Channel& ch) {
                                   ch.PutText("half");
                                   throw FileError(DeviceIOError, "disk full");
                               }),
                 FileError);
    EXPECT_EQ(ReadBytes(target), "old connection");
    EXPECT_FALSE(IsOpen(2));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);

    // A fill may close its channel itself.
    SaveReplacing(target, 2, OpenMode::Binary, [](Channel& ch) {
        ch.PutRawText("new");
        Close(2);
    });
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// Both parts of a temporary name ".NAME.saving-PID-N" can be guessed: links
// planted under the names a save would try, to a file outside the folder,
// are passed over, never written through, and the output's name ends up
// holding the file saved, not a link. A save, a replacing channel and a
// whole-file write alike, over a new name, an old file or a link.
TEST_F(Channels, ASaveNeverWritesThroughALinkPlantedUnderATemporaryName) {
    const std::filesystem::path outside = folder_ / "outside";
    const std::filesystem::path work = folder_ / "work";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(work);
    const std::string victim = (outside / "victim.ksm").string();
    WriteBytes(victim, "victim");
    const std::string pid = std::to_string(::getpid());
    enum class Writer { Save, Replacing, WholeFile };
    struct Case {
        const char* what;
        Writer writer;
        const char* before; ///< what the name holds first; "@" a link to the victim
    };
    const Case cases[] = {
        {"a save of a new name", Writer::Save, ""},
        {"a save over an old file", Writer::Save, "old"},
        {"a save over a link", Writer::Save, "@"},
        {"a replacing channel over an old file", Writer::Replacing, "old"},
        {"a whole-file write over a link", Writer::WholeFile, "@"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "K" + std::to_string(++k) + ".ksm";
        const std::string target = (work / name).string();
        // More names than this process has made temporary ones so far.
        for (int n = 0; n < 2000; ++n)
            std::filesystem::create_symlink(
                "../outside/victim.ksm",
                work / ("." + name + ".saving-" + pid + "-" + std::to_string(n)));
        if (std::string(c.before) == "@")
            std::filesystem::create_symlink(victim, target);
        else if (*c.before)
            WriteBytes(target, c.before);
        switch (c.writer) {
        case Writer::Save:
            SaveReplacing(target, OpenMode::Binary, [](Channel& ch) { ch.PutRawText("saved"); });
            break;
        case Writer::Replacing:
            OpenReplacing(3, target).PutRawText("saved");
            Close(3);
            break;
        case Writer::WholeFile:
            ASSERT_TRUE(WriteFileBytes(target, "saved"));
            break;
        }
        EXPECT_EQ(ReadBytes(victim), "victim");
        EXPECT_FALSE(std::filesystem::is_symlink(target));
        EXPECT_EQ(ReadBytes(target), "saved");
        EXPECT_EQ(WriteFailureOf(target), "");
    }
}

TEST_F(Channels, SaveReplacingThroughAChannelClosesItBeforeTheRename) {
    const std::string target = Path("Cweld.rnd");
    WriteBytes(target, "old");
    EXPECT_THROW(SaveReplacing(target, OpenMode::Random,
                               [](Channel& ch) {
                                   ch.PutRecord(1, "half");
                                   throw FileError(DeviceIOError, "disk full");
                               }),
                 FileError);
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(FreeFile(), 1);

    SaveReplacing(
        target, OpenMode::Random, [](Channel& ch) { ch.PutRecord(2, "ab"); }, 4);
    EXPECT_EQ(ReadBytes(target), std::string("\0\0\0\0ab\0\0", 8));
    EXPECT_EQ(FreeFile(), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// A save killed between its write and its rename, in a child process as a
// crash or a kill would end it: the old file stays whole, and beside it is
// at most a temporary file (where the file system cannot write a file
// without a name), which the next save in that folder removes; temporary
// files of a running process, or names that only look like one, are left
// alone.
TEST_F(Channels, AKilledSaveKeepsTheOldFileAndTheNextSaveClearsWhatItLeft) {
    const std::string target = Path("Newconn.ksm");
    WriteBytes(target, "old connection");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveReplacing(target, OpenMode::Binary, [](Channel& ch) {
            ch.PutRawText("half a connection");
            ch.Flush();
            ::raise(SIGKILL);
        });
        ::_exit(0); // not reached: the save is killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadBytes(target), "old connection");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().filename().string().front() == '.') left.push_back(entry.path().string());
    // Where the file system writes unnamed files, the save left nothing.
    const int unnamed = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) ::close(unnamed);
    EXPECT_LE(left.size(), unnamed >= 0 ? 0u : 1u);
    for (const std::string& path : left) {
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind(
                      ".Newconn.ksm.saving-" + std::to_string(child) + "-", 0),
                  0u)
            << path;
        EXPECT_EQ(ReadBytes(path), "half a connection");
    }
    // What a process no longer running left, as a file system without
    // unnamed files has it.
    left.push_back(Path(".Other.ksm.saving-" + std::to_string(child) + "-3"));
    WriteBytes(left.back(), "half");

    const std::vector<std::string> kept = {
        Path(".Other.ksm.saving-" + std::to_string(::getpid()) + "-7"), // this process runs
        Path(".Other.ksm.saving-x-1"), Path("Other.ksm.saving-" + std::to_string(child) + "-0"),
        Path(".Other.ksm.saving-" + std::to_string(child) + "-0.txt")};
    for (const std::string& path : kept)
        WriteBytes(path, "kept");
    SaveReplacing(Path("Report.txt"), OpenMode::Output, [](Channel& ch) { ch.Print("Line 1"); });
    for (const std::string& path : left)
        EXPECT_FALSE(FileExists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(FileExists(path)) << path;
    EXPECT_EQ(ReadBytes(target), "old connection");
    EXPECT_EQ(ReadBytes(Path("Report.txt")), "Line 1\r\n");
}

TEST_F(Channels, ChannelCloserClosesWhenAnErrorLeavesTheScope) {
    Open(3, Path("half.txt"), OpenMode::Output);
    EXPECT_THROW(
        {
            ChannelCloser closer(3);
            Ch(3).Print("half");
            throw FileError(DeviceIOError, "disk full");
        },
        FileError);
    EXPECT_FALSE(IsOpen(3));
    EXPECT_EQ(ReadBytes(Path("half.txt")), "half\r\n");
}

TEST_F(Channels, ChannelCloserClosesOnceWhenToldAndNotAfterARelease) {
    {
        Open(3, Path("done.txt"), OpenMode::Output);
        ChannelCloser closer(3);
        Ch(3).Print("done");
        closer.Close();
        EXPECT_FALSE(IsOpen(3));
        // The number is free again; leaving the scope must not close this one.
        Open(3, Path("next.txt"), OpenMode::Output);
    }
    EXPECT_TRUE(IsOpen(3));
    Close(3);

    {
        Open(4, Path("kept.txt"), OpenMode::Output);
        ChannelCloser closer(4);
        closer.Release();
    }
    EXPECT_TRUE(IsOpen(4));
    Close(4);
    EXPECT_EQ(ReadBytes(Path("done.txt")), "done\r\n");
}

// A held run saves whole files at once and syncs each folder when the hold
// ends; a folder gone by then is reported, not passed over.
TEST_F(Channels, HeldFolderSyncsComeAtTheReleaseAndReportAFolderGone) {
    const std::string other = Path("other");
    std::filesystem::create_directories(other);
    HoldFolderSyncs();
    SaveReplacing(Path("C1.ksm"), OpenMode::Output, [](Channel& ch) { ch.Print("one"); });
    SaveReplacing(other + "/C2.ksm", OpenMode::Output, [](Channel& ch) { ch.Print("two"); });
    EXPECT_EQ(ReadBytes(Path("C1.ksm")), "one\r\n");
    EXPECT_EQ(ReadBytes(other + "/C2.ksm"), "two\r\n");
    EXPECT_NO_THROW(ReleaseFolderSyncs());

    HoldFolderSyncs();
    SaveReplacing(other + "/C3.ksm", OpenMode::Output, [](Channel& ch) { ch.Print("three"); });
    std::filesystem::remove_all(other);
    EXPECT_THROW(ReleaseFolderSyncs(), FileError);
    // The hold has ended: a save syncs its folder again at once.
    SaveReplacing(Path("C4.ksm"), OpenMode::Output, [](Channel& ch) { ch.Print("four"); });
    EXPECT_EQ(ReadBytes(Path("C4.ksm")), "four\r\n");
}

// Under a hold, every save writes a file of its own that takes the name
// once it is whole, a new one as well as one that replaces a file the hold
// did not write, so that a failure keeps the old file and an interruption
// never leaves the name over part of one.
TEST_F(Channels, AHeldSaveWritesAFileOfItsOwnAndReplacesAnOldOneWhole) {
    WriteBytes(Path("old.ksm"), "old connection");
    WriteBytes(Path("elsewhere.txt"), "not an output");
    std::filesystem::create_symlink(Path("elsewhere.txt"), Path("linked.ksm"));
    struct Case {
        const char* name;
        bool fails;
        const char* left; ///< what the name holds afterwards, "" for nothing
    };
    const Case cases[] = {
        {"new.ksm", false, "written"},
        {"new-failed.ksm", true, ""},
        {"linked.ksm", false, "written"},
        {"old.ksm", true, "old connection"},
        {"old.ksm", false, "written"},
        // Now a file of the hold's own; a failed save of it keeps it too.
        {"new.ksm", false, "written"},
        {"new.ksm", true, "written"},
    };
    HoldFolderSyncs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A link under the name is removed, not written through, before a
        // held save writes.
        const std::string was =
            std::filesystem::is_symlink(Path(c.name)) || !std::filesystem::exists(Path(c.name))
                ? ""
                : ReadBytes(Path(c.name));
        const auto fill = [&](Channel& ch) {
            ch.PutRawText(c.fails ? "hal" : "written");
            ch.Flush();
            // The channel goes by the name, which holds what it held.
            EXPECT_EQ(ch.path(), Path(c.name));
            EXPECT_EQ(std::filesystem::exists(Path(c.name)) ? ReadBytes(Path(c.name)) : "", was);
            if (c.fails) throw FileError(DeviceIOError, "disk full");
        };
        if (c.fails)
            EXPECT_THROW(SaveReplacing(Path(c.name), 3, OpenMode::Binary, fill), FileError);
        else
            SaveReplacing(Path(c.name), 3, OpenMode::Binary, fill);
        EXPECT_FALSE(IsOpen(3));
        EXPECT_EQ(std::filesystem::exists(Path(c.name)) ? ReadBytes(Path(c.name)) : "", c.left);
    }
    EXPECT_FALSE(std::filesystem::is_symlink(Path("linked.ksm")));
    EXPECT_EQ(ReadBytes(Path("elsewhere.txt")), "not an output");
    EXPECT_NO_THROW(SyncHeldFiles());
    // Nothing but the names saved and the link's old target is left: no
    // temporary of a failed or a finished save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 4);
    EXPECT_NO_THROW(ReleaseFolderSyncs());

    // Without a hold, a new name too takes its file only once it is whole.
    SaveReplacing(Path("unheld.ksm"), 3, OpenMode::Binary, [&](Channel& ch) {
        ch.PutRawText("written");
        EXPECT_FALSE(std::filesystem::exists(Path("unheld.ksm")));
    });
    EXPECT_EQ(ReadBytes(Path("unheld.ksm")), "written");
}

// A replacing channel writes a temporary file beside its name, which takes
// the name at a close that finds every byte written: what the name held
// until then is whole, a link there is replaced and not written through, and
// a write that fails on a full disk, a Discard or a scope an error leaves
// drops the temporary and leaves the name as it was, with the reason kept.
TEST_F(Channels, AReplacingChannelPutsItsFileUnderTheNameOnlyWhenItIsWhole) {
    WriteBytes(Path("elsewhere.txt"), "not an output");
    const std::string big(256 * 1024, 'x'); // past the stream's buffer
    enum class End { Close, Discard, ErrorLeavesScope };
    struct Case {
        const char* what;
        const char* before; ///< what the name holds first; "@" a link, "" nothing
        std::string bytes;
        long diskLeft; ///< bytes a file may reach on the disk; -1 no limit
        End end;
        bool takesName;
    };
    const Case cases[] = {
        {"a new file", "", "new", -1, End::Close, true},
        {"over an old file", "old", "new", -1, End::Close, true},
        {"over a link", "@", "new", -1, End::Close, true},
        {"discarded", "old", "new", -1, End::Discard, false},
        {"an error leaves the scope", "old", "new", -1, End::ErrorLeavesScope, false},
        {"the disk full at the close", "old", "new", 2, End::Close, false},
        {"the disk full while writing", "old", big, 4096, End::Close, false},
        {"nothing fits", "", "new", 0, End::Close, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = Path("out.grp");
        std::filesystem::remove(name);
        if (std::string(c.before) == "@")
            std::filesystem::create_symlink(Path("elsewhere.txt"), name);
        else if (*c.before)
            WriteBytes(name, c.before);
        const std::string was = std::filesystem::exists(name) ? ReadBytes(name) : "";
        bool closeFailed = false;
        {
            std::optional<FileSizeLimit> full;
            if (c.diskLeft >= 0) full.emplace(static_cast<rlim_t>(c.diskLeft));
            try {
                ChannelCloser closer(7);
                Channel& ch = OpenReplacing(7, name);
                // Nothing takes the name before the close.
                EXPECT_EQ(std::filesystem::exists(name) ? ReadBytes(name) : "", was);
                ch.PutBytes(c.bytes.data(), c.bytes.size());
                if (c.end == End::ErrorLeavesScope) throw std::runtime_error("stopped");
                if (c.end == End::Discard) {
                    Discard(7);
                    closer.Release();
                } else {
                    closer.Close();
                }
            } catch (const FileError& e) {
                closeFailed = true;
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            } catch (const std::runtime_error&) {
            }
        }
        EXPECT_FALSE(IsOpen(7));
        EXPECT_EQ(closeFailed, c.diskLeft >= 0);
        EXPECT_EQ(std::filesystem::exists(name) ? ReadBytes(name) : "",
                  c.takesName ? c.bytes : was);
        EXPECT_EQ(WriteFailureOf(name), c.diskLeft >= 0 ? std::strerror(EFBIG) : "");
        EXPECT_EQ(ReadBytes(Path("elsewhere.txt")), "not an output");
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }

    // A process killed while it writes leaves the name as it was, and beside
    // it at most its temporary file (where the file system names one), which
    // the next process clears.
    WriteBytes(Path("out.grp"), "old");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OpenReplacing(7, Path("out.grp")).PutBytes(big.data(), big.size());
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadBytes(Path("out.grp")), "old");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().filename().string().front() == '.')
            left.push_back(entry.path().filename().string());
    EXPECT_LE(left.size(), 1u);
    for (const std::string& name : left)
        EXPECT_EQ(name.rfind(".out.grp.saving-" + std::to_string(child) + "-", 0), 0u) << name;
    RemoveAbandonedSaves(folder_.string());
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
}

// A group's sync reports a folder that is gone, as the release does; the
// hold goes on.
TEST_F(Channels, AGroupSyncReportsAFolderGone) {
    const std::string other = Path("other");
    std::filesystem::create_directories(other);
    HoldFolderSyncs();
    SaveReplacing(other + "/C1.ksm", OpenMode::Output, [](Channel& ch) { ch.Print("one"); });
    EXPECT_NO_THROW(SyncHeldFiles());
    std::filesystem::remove_all(other);
    EXPECT_THROW(SyncHeldFiles(), FileError);
    EXPECT_THROW(ReleaseFolderSyncs(), FileError);
    EXPECT_NO_THROW(SyncHeldFiles());
}

} // namespace

namespace {

/// What a link planted under a name of the user folder reaches: nothing
/// (a dangling link, whose target the open must not make) or a file of
/// another's that must keep its bytes.
struct PlantedLink {
    const char* what;
    bool targetExists;
};

} // namespace

// A file of the user folder opened by the programs is never reached through
// a link planted under its name: a whole-file write replaces the link with a
// file of its own, an open that keeps the bytes under the name refuses it,
// and neither makes nor changes what the link points to.
TEST_F(Channels, AnOwnFileIsNeverOpenedThroughALinkUnderItsName) {
    for (const PlantedLink planted :
         {PlantedLink{"dangling link", false}, PlantedLink{"link to another's file", true}}) {
        for (const OpenMode mode :
             {OpenMode::Output, OpenMode::Append, OpenMode::Binary, OpenMode::Random}) {
            SCOPED_TRACE(std::string(planted.what) + ", mode " +
                         std::to_string(static_cast<int>(mode)));
            const std::string target = Path("elsewhere");
            const std::string name = Path("temp1");
            std::filesystem::remove(name);
            std::filesystem::remove(target);
            if (planted.targetExists) std::ofstream(target) << "another's";
            std::filesystem::create_symlink(target, name);
            bool opened = false;
            try {
                OpenOwnFile(7, name, mode).PutBytes("mine", 4);
                opened = true;
                Close(7);
            } catch (const FileError& e) {
                EXPECT_EQ(e.number(), PathFileAccessError);
            }
            CloseAll();
            // Only a whole-file write may go on, into a file of its own.
            EXPECT_EQ(opened, mode == OpenMode::Output);
            if (opened) {
                EXPECT_FALSE(std::filesystem::is_symlink(name));
                EXPECT_EQ(ReadFileBytes(name), "mine");
            }
            EXPECT_EQ(std::filesystem::exists(target), planted.targetExists);
            if (planted.targetExists) EXPECT_EQ(ReadFileBytes(target), "another's");
        }
    }
}

// The report file is started over in place; a link under its name is
// replaced by a file of its own, never written through.
TEST_F(Channels, OpenRewritingReplacesALinkUnderTheName) {
    const std::string target = Path("elsewhere");
    const std::string name = Path("scratch");
    std::filesystem::create_symlink(target, name);
    OpenRewriting(7, name).Print("report");
    Close(7);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    EXPECT_EQ(ReadFileBytes(name), "report\r\n");
}
