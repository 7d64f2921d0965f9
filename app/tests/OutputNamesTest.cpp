// The names of what a batch line writes, run by the real program without a display: a name the
// file system cannot take, a letter outside ASCII, a folder that cannot be written, a picture
// that does not fit where it goes and a file that is not a regular file are each told in words,
// the program's own; no library's notice is printed beside them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QProcess>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/support/ProgramRun.h"
#include "core/tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using velt::test::FilesIn;
using velt::test::Has;

// A small VELT/CSV sounding with the information line `info`.
std::string Csv(const std::string& info) {
    return "VELT/CSV, " + info +
           "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
           "PRES, TEMP, TD, WIND, SPEED, GPM\r\n1000, 20, 10, 180, 10, 357\r\n850, 10, 5, 200, 20, 1857\r\n"
           "700, 0, -5, 220, 30, 3357\r\n500, -15, -25, 250, 40, 6000\r\n";
}

// Whether a file can be made in `folder` (the probe is removed again).
bool Writable(const std::string& folder) {
    const std::string probe = folder + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// A folder nobody may write: its modes, and for a user whom the modes do not stop (root), the
// immutable attribute where the file system has one.
bool MakeUnwritable(const std::string& folder) {
    ::chmod(folder.c_str(), 0555);
    if (Writable(folder)) QProcess::execute("chattr", {"+i", QString::fromStdString(folder)});
    return !Writable(folder);
}

void MakeWritable(const std::string& folder) {
    QProcess::execute("chattr", {"-i", QString::fromStdString(folder)});
    ::chmod(folder.c_str(), 0755);
}

class OutputNamesTest : public velt::test::ProgramRunTest {
protected:
    void TearDown() override { MakeWritable(data("locked")); }
};

TEST_F(OutputNamesTest, EveryNameTheRunCannotWriteIsToldInWords) {
    const std::string longInfo(260, 'x');
    struct Case {
        const char* what;
        std::function<bool()> prepare;  // false: the case cannot be made on this machine
        std::string line;
        int status;
        std::string said;         // on the error or the standard output
        std::string picture;      // the start of the one picture written, "" for none
        std::string besideInput;  // the folder whose files are checked, "" for none
        rlim_t fileLimit = 0;     // the largest file the run may write, as on a nearly full disk; 0: any
    } cases[] = {
        {"a name longer than the file system takes",
         [&] {
             dir.write("data/long.csv", Csv(longInfo));
             return true;
         },
         data("long.csv") + ",SOUNDING/F", 4, "the name is too long for the file system", "", ""},
        {"a letter outside ASCII",
         [&] {
             dir.write("data/Z\xC3\xBCrich.csv", Csv("Station"));
             return true;
         },
         data("Z\xC3\xBCrich.csv") + ",SOUNDING/F", 0, "the run wrote", "Z_rich_Station", ""},
        {"a coded message beside an input in a folder that cannot be written",
         [&] {
             dir.write("data/locked/in.csv", Csv("Locked"));
             return MakeUnwritable(data("locked"));
         },
         data("locked/in.csv") + ",ENCODE", 4, "cannot be written", "", data("locked")},
        {"a named pipe",
         [&] { return ::mkfifo(data("pipe.csv").c_str(), 0644) == 0; },
         data("pipe.csv") + ",SOUNDING/F", 3, "is a named pipe, not a regular file", "", ""},
        // The settings and work files of the run fit; the picture does not.
        {"a picture larger than the room left for it",
         [&] {
             dir.write("data/full.csv", Csv("Full"));
             return true;
         },
         data("full.csv") + ",SOUNDING/F", 4, "No diagram picture was written for", "", "", 48 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.prepare()) {
            std::printf("[  NOTE    ] not run on this machine: %s\n", c.what);
            continue;
        }
        for (const std::string& f : FilesIn(pictures())) fs::remove(pictures() + f);
        const std::vector<std::string> before = c.besideInput.empty() ? std::vector<std::string>{}
                                                                       : FilesIn(c.besideInput);
        std::function<void()> limited;
        if (c.fileLimit > 0)
            limited = [limit = c.fileLimit] {
                // The file-size signal as a shell leaves it for the programs it starts: its
                // default ends the program unless the program keeps its writes failing instead.
                ::signal(SIGXFSZ, SIG_DFL);
                const rlimit l{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &l);
            };
        const velt::test::ProgramRun r = Velt({QString::fromStdString(c.line)}, 60000, {}, {}, limited);
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        EXPECT_TRUE(Has(r.err + r.out, c.said)) << r.out << r.err;
        EXPECT_FALSE(Has(r.err, "qt.gui.")) << r.err;
        const std::vector<std::string> pictures = FilesIn(this->pictures());
        if (c.picture.empty()) {
            EXPECT_EQ(pictures.size(), 0u) << r.out;
        } else {
            ASSERT_EQ(pictures.size(), 1u) << r.out << r.err;
            EXPECT_EQ(pictures[0].rfind(c.picture, 0), 0u) << pictures[0];
        }
        if (!c.besideInput.empty()) {
            EXPECT_EQ(FilesIn(c.besideInput), before);
        }
    }
}

// A settings folder that takes no new file stops the start with status 1 and says which folder:
// an empty one, and a copy of the settings an earlier start wrote (whose files are there to read
// but could not be saved again); no picture is made.
TEST_F(OutputNamesTest, ASettingsFolderThatCannotBeWrittenStopsTheStart) {
    dir.write("data/in.csv", Csv("Settings"));
    const velt::test::ProgramRun first = Velt({});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::string locked = data("locked");
    for (const bool settingsThere : {false, true}) {
        SCOPED_TRACE(settingsThere ? "a copy of the settings" : "an empty folder");
        MakeWritable(locked);
        fs::remove_all(locked);
        if (settingsThere) fs::copy(conf(), locked, fs::copy_options::recursive);
        else fs::create_directories(locked);
        if (!MakeUnwritable(locked)) {
            std::printf("[  NOTE    ] not run on this machine: no folder here can be made unwritable\n");
            return;
        }
        const velt::test::ProgramRun r =
            Velt({QString::fromStdString(data("in.csv") + ",SOUNDING/F")}, 60000,
                 {{"VELT_CONFIG_DIR", QString::fromStdString(locked)}});
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "Problem path = " + locked + "/")) << r.err;
        EXPECT_TRUE(Has(r.err, "Write/Read permission is required for the above Path.")) << r.err;
        EXPECT_TRUE(FilesIn(pictures()).empty()) << r.out;
    }
}

}  // namespace
