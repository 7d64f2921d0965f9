#pragma once
// Support for the tests of the load: a selector that answers from a queue and records what it
// was offered, and a clean load state around each test.

#include <spawn.h>
#include <sys/wait.h>

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/DrawState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "sounding/FilePickers.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadRequest.h"
#include "sounding/SoundingListing.h"
#include "sounding/tests/SoundingFileTest.h"

namespace velt::test {

// Runs an outside tool with an argument vector and waits for it: its exit status, or
// kToolMissing when it could not be started.
inline constexpr int kToolMissing = 127;
inline int RunTool(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return kToolMissing;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The lines as a file writes them, each ended by CR LF.
inline std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// A line with the given texts at their 1-based columns, blanks between.
inline std::string Columns(std::vector<std::pair<long, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        if (static_cast<long>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
        line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    }
    return line;
}

// A small station list VELT.STN in the folder `dir` (the program folder of the tests).
inline void WriteStationList(const TempDir& dir) {
    std::string text;
    for (int k = 1; k <= 10; ++k) text += "\"heading line " + std::to_string(k) + "\"\r\n";
    text += "\"WMO    Ident  Name\"\r\n\"=====\"\r\n";
    text += "72293,\"NKX\",\"SAN DIEGO/MIRAMAR\",\"CA\",128,32.85,N,117.11,W\r\n";
    text += "72357,\"OUN\",\"NORMAN/WESTHEIMER\",\"OK\",357,35.21,N,97.45,W\r\n";
    text += "99999,\"\",\"\",\"\",0,0.00,N,0.00,E\r\n";
    dir.write("VELT.STN", text);
}

struct QueuedSelector : SoundingSelector {
    std::deque<SelectorAnswer> soundings;
    std::deque<std::string> scanModes;
    std::vector<std::vector<std::string>> offered;  // the listing lines shown, per question
    std::vector<std::vector<std::string>> offeredModes;
    // Per question: the file name shown, the window that asked, the drawing scale meanwhile.
    std::vector<std::string> names, windows;
    std::vector<float> scales;

    SelectorAnswer ChooseSounding(const std::string& fileName) override {
        names.push_back(fileName);
        windows.push_back(Index.SelectorWindow);
        scales.push_back(Draw.DrawScale);
        std::vector<std::string> lines;
        for (long i = 1; i <= Index.NumVelts; ++i) lines.push_back(Index.SoundingList(i));
        offered.push_back(lines);
        if (soundings.empty()) throw std::logic_error("the sounding selector was not expected");
        SelectorAnswer a = soundings.front();
        soundings.pop_front();
        return a;
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>& names) override {
        offeredModes.push_back(names);
        if (scanModes.empty()) throw std::logic_error("the scan-mode choice was not expected");
        std::string m = scanModes.front();
        scanModes.pop_front();
        return m;
    }
};

class LoadTest : public SoundingFileTest {
protected:
    void SetUp() override {
        SoundingFileTest::SetUp();
        ResetLoad();
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveP = dir.path() + "/";
    }
    void TearDown() override {
        EXPECT_TRUE(selector.soundings.empty()) << "a queued sounding choice was not asked for";
        ResetLoad();
        // What the program installed for the load (all of it in a wired test program) is the
        // next test's again.
        LoadHooks = keptLoadHooks;
        CodedHooks = keptCodedHooks;
        RawFinders = keptFinders;
        RestoreReaders(keptReaders);
        SoundingFileTest::TearDown();
    }
    static void ResetLoad() {
        Sys = {};
        Start = {};
        Pickers = {};
        LoadHooks = {};
        CodedHooks = {};
        RawFinders = {};
        UnregisterReaders();
    }
    // Titles of the message boxes asked, in order.
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") t.push_back(q.title);
        return t;
    }

    QueuedSelector selector;
    ScopedSelector selectorScope{selector};

private:
    LoadServices keptLoadHooks = LoadHooks;
    CodedMessageServices keptCodedHooks = CodedHooks;
    RawRecognisers keptFinders = RawFinders;
    std::map<std::string, Reader> keptReaders = RegisteredReaders();
};

}  // namespace velt::test
