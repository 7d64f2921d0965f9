// The input search of the unattended runs over a scratch folder whose file times are set with
// touch -d, the merge-pattern file, and the wind heights of the merge input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "automation/batch/BatchConfig.h"
#include "automation/batch/BatchDataFiles.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/RunDriver.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        fs::create_directories(dir.file("data"));
        fs::create_directories(dir.file("user"));
        Paths.DriveUser = dir.file("user") + "/";
        Paths.DriveConfigs = dir.file("user") + "/";
        Paths.DriveP = dir.path() + "/";
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Sys = {};
        Paths = {};
        Words = {};
        Modes = {};
        Start = {};
        Batch = {};
        TimerForm = {};
        Draw = {};
        Layout = {};
        BatchWindows = {};
        RunOutputs = {};
    }
    // A file of the data folder, last modified at `when` ("2018-12-01 12:00:00").
    std::string Touch(const std::string& name, const std::string& when) {
        const std::string path = dir.write("data/" + name, name);
        const std::string command = "touch -d '" + when + "' '" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }
    std::string Data() const { return dir.file("data") + "/"; }
    // The folder's files in the order the folder listing gives them.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.file("data")))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        return names;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(FileSearchTest, PatternsMatchByHeadMiddleAndTail) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"DATA.CSV", "*.csv", true},     {"data.csv", "*.CSV", true},    {"data.csv.bak", "*.csv", false},
        {"temp123.txt", "temp*", true},  {"atemp.txt", "temp*", false},  {"abyz", "ab*yz", true},
        {"ab_yz", "ab*yz", true},        {"abz", "ab*yz", false},        {"aba", "ab*ba", true},
        {"abc", "a*b*c", true},          {"axbyc", "a*b*c", true},       {"axc", "a*b*c", false},
        {"a1b*c2d", "a*b*c*d", true},    {"abcd", "a*b*c*d", false},     {"anything", "*.*", true},
        // Without an asterisk the whole name, letter case aside.
        {"Sounding.RAW", "sounding.raw", true}, {"Sounding.RAW2", "sounding.raw", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PatternMatch(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
}

TEST_F(FileSearchTest, TheNewestFileWinsAndFoldersAreNeverTaken) {
    Touch("old.csv", "2018-12-01 10:00:00");
    Touch("tie1.csv", "2018-12-01 12:00:00");
    Touch("tie2.csv", "2018-12-01 12:00:00");
    Touch("newest.txt", "2018-12-02 00:00:00");
    for (const char* d : {"MiniVELT", "newer.csv", "sub"}) fs::create_directories(dir.file("data/") + d);
    Sys.DownloadTypeMode_s = "Recent";
    EXPECT_EQ(GetMostRecentFile(Data(), "*.*"), "newest.txt");
    EXPECT_EQ(GetMostRecentFile(Data(), ""), "newest.txt");
    // Of two equal times the one listed first.
    std::string firstTie;
    for (const std::string& n : Listed())
        if (firstTie.empty() && n.rfind("tie", 0) == 0) firstTie = n;
    EXPECT_EQ(GetMostRecentFile(Data(), "*.CSV"), firstTie);
    Paths.DataFileName = "kept";
    EXPECT_EQ(GetMostRecentFile(Data(), "*.nc"), "");
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(FileSearchTest, AllListsEveryMatchAndPurgeDeletesOnlyOlderFiles) {
    Touch("a.csv", "2018-12-01 10:00:00");
    Touch("b.csv", "2018-12-01 11:00:00");
    Touch("c.csv", "2018-12-01 12:00:00");
    Touch("notes.txt", "2018-12-01 12:00:00");
    fs::create_directories(dir.file("data/MiniVELT"));
    Sys.DownloadTypeMode_s = "All";
    const std::vector<std::string> order = [&] {
        std::vector<std::string> v;
        for (const std::string& n : Listed())
            if (n.size() > 4 && n.substr(n.size() - 4) == ".csv") v.push_back(n);
        return v;
    }();
    EXPECT_EQ(GetMostRecentFile(Data(), "*.csv"), order.front());
    std::string expected = "3\r\n";
    for (const std::string& n : order) expected += "\"" + n + "\"\r\n";
    EXPECT_EQ(test::ReadAll(dir.file("user/DownloadFiles.txt")), expected);

    vb::Date cutoff = 0;
    Sys.DownloadTypeMode_s = "test";
    EXPECT_EQ(PurgeFiles(Data(), "*.csv", cutoff), " 3");
    // A cut-off 24 hours back from the newest file's time.
    Touch("c.csv", "2018-12-02 11:30:00");
    cutoff = FileDateTime(Data() + "c.csv") - 1.0;
    Sys.DownloadTypeMode_s = "purge";
    EXPECT_EQ(PurgeFiles(Data(), "*.csv", cutoff), "");
    EXPECT_FALSE(fs::exists(Data() + "a.csv"));
    EXPECT_FALSE(fs::exists(Data() + "b.csv"));
    EXPECT_TRUE(fs::exists(Data() + "c.csv"));
    EXPECT_TRUE(fs::exists(Data() + "notes.txt"));
    EXPECT_TRUE(fs::is_directory(Data() + "MiniVELT"));

    Sys.DownloadTypeMode_s = "Other";
    PurgeFiles(Data(), "*.*", cutoff);
    const std::string merge = test::ReadAll(dir.file("user/DownloadMergeFiles.txt"));
    EXPECT_NE(merge.find("\"c.csv\"\r\n"), std::string::npos);
    EXPECT_NE(merge.find("\"notes.txt\"\r\n"), std::string::npos);
    EXPECT_EQ(merge.find("MiniVELT"), std::string::npos);
}

TEST_F(FileSearchTest, ATimerStartOverAnEmptyFolderSaysWhenItTriesAgain) {
    platform::RecordingSurface surface;
    Draw.DrawSurface = &surface;
    Layout.DiagLeft = 1000;
    Layout.DiagTop = 300;
    Sys.DownloadLocation_s = "PCpath";
    Sys.DownloadNamePCpath_s = Data();
    Sys.StartMode_s = "Timer";
    Sys.DownloadHours = 1;
    Sys.DownloadMinutes = 30;
    Batch.TimerTickRun = -1;
    SetDownloadTimerActive(true);
    DownloadTimerData();
    EXPECT_EQ(Words.MSG, kNoFileFound);
    const std::string drawn = [&] {
        std::string all;
        for (const std::string& op : surface.calls()) all += op + "\n";
        return all;
    }();
    EXPECT_NE(drawn.find(Data() + " -- could not be found."), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("VELT will try again in 90 minutes ..."), std::string::npos) << drawn;
    EXPECT_EQ(services.requests.back(), "PlaySound " + dir.path() + "/notify.wav");
    // The run stays armed for the next start.
    EXPECT_EQ(Modes.TimerActive, -1);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(FileSearchTest, AMissingBatchFileIsToldOnlyToSomeoneWhoWatches) {
    long closed = 0, ended = 0;
    BatchWindows.UnloadTimerWindow = [&] { ++closed; };
    BatchWindows.ExitProgram = [&] { ++ended; };
    struct Case {
        const char* origin;
        bool watched;
    } cases[] = {{"window", true}, {"command line", false}, {"START-TIMER", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        Words = {};
        Batch = {};
        Start = {};
        prompts.clear();
        RunOutputs = {};
        const long endedBefore = ended;
        if (std::string(c.origin) == "command line") Start.CommandLine = Data() + "gone.raw";
        if (std::string(c.origin) == "START-TIMER") Batch.BatchLaunchTF = -1;
        if (c.watched) prompts.answer(platform::answer::OK);
        Sys.DownloadLocation_s = "PC";
        Sys.StartMode_s = "Now";
        Batch.DownloadFilename_s = Data() + "gone.raw";
        SetDownloadTimerActive(true);
        DownloadTimerData();
        // Either way the run stops, as after the box.
        EXPECT_EQ(Modes.TimerActive, 0);
        EXPECT_EQ(Modes.BatchActive, 0);
        if (c.watched) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, "Data Processing Problem");
            EXPECT_NE(prompts.asked()[0].text.find(Data() + "gone.raw"), std::string::npos);
        } else {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_EQ(Words.StoredError.rfind("Data Processing Problem: Check batch command or filename for accuracy.", 0),
                      0u)
                << Words.StoredError;
            EXPECT_EQ(Words.ErrorFlag, -1);
        }
        // Only a START-TIMER run has nothing left to wait for: it ends the program, its notice
        // kept as what it could not make.
        const bool timer = std::string(c.origin) == "START-TIMER";
        EXPECT_EQ(ended - endedBefore, timer ? 1 : 0);
        ASSERT_EQ(RunOutputs.NotWritten.size(), timer ? 1u : 0u);
        if (timer) {
            EXPECT_NE(RunOutputs.NotWritten[0].find(Data() + "gone.raw"), std::string::npos);
        }
    }
    EXPECT_EQ(closed, 3);
}

TEST_F(FileSearchTest, AnErrorThatEndsTheRunLeavesNoQuietModeBehind) {
    // No drawing surface: the processor's first drawing raises a run-time error.
    Sys.DownloadLocation_s = "PC";
    Sys.StartMode_s = "Now";
    Sys.DownloadDisplay_s = "None";
    Batch.DownloadFilename_s = Touch("one.raw", "2018-12-01 00:00:00");
    SetDownloadTimerActive(true);
    Modes.DownloadMode = -1;
    EXPECT_NO_THROW(DownloadTimerData());
    EXPECT_FALSE(Words.StoredError.empty());
    EXPECT_EQ(Modes.TimerMode, 0);
    EXPECT_EQ(Modes.BatchActive, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(FileSearchTest, TheTimerStartModeArmsTheMinuteTimerAndRunsNothing) {
    // No window is installed but the timer window's own: any step of a run would throw for the
    // missing window.
    int timerWindowModes = 0;
    BatchWindows.TimerWindowMode = [&] { ++timerWindowModes; };
    Sys.StartMode_s = "Timer";
    Sys.DownloadTimeBase = 0;
    Sys.DownloadHours = 2;
    Sys.DownloadMinutes = 15;
    Sys.DownloadLocation_s = "PC";
    Sys.DownloadNamePC_s = Touch("one.raw", "2018-12-01 00:00:00");
    Pgm.Skiploop = 0;
    StartUpCode();
    EXPECT_EQ(TimerForm.StartTime, 0);  // midnight
    EXPECT_EQ(TimerForm.Timer1Enabled, -1);
    EXPECT_EQ(TimerForm.DownloadTimeInterval, 135);
    EXPECT_EQ(Batch.SoundingsStepped, 0);
    EXPECT_EQ(Batch.DownloadFilename_s, Sys.DownloadNamePC_s);
    EXPECT_EQ(Modes.TimerActive, -1);
    EXPECT_EQ(Modes.TimerMode, 0);
    EXPECT_EQ(Modes.DownloadMode, 0);
    EXPECT_EQ(Pgm.Skiploop, 0);
    EXPECT_TRUE(Paths.DataFileName.empty());
    EXPECT_EQ(timerWindowModes, 1);
}

TEST_F(FileSearchTest, TheMergePatternFileFallsBackAndIsRewritten) {
    const std::string file = dir.file("user/VELT0.DTF");
    dir.write("user/VELT0.DTF", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n");
    TimerForm.SearchPattern1 = "kept";
    GetBatchConfig();
    EXPECT_EQ(TimerForm.SearchPattern1, "*.*");
    EXPECT_EQ(TimerForm.SearchPattern2, "*.*");
    EXPECT_EQ(test::ReadAll(file),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"*.*\",\"*.*\"\r\n,,,,,,,\r\n");
    EXPECT_EQ(test::ReadAll(file + ".bad"), "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n");

    // Two empty patterns are patterns too; another version code is accepted.
    dir.write("user/VELT0.DTF", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6000\"\r\n\"\",\"\"\r\n,,,,,,,\r\n");
    GetBatchConfig();
    EXPECT_EQ(TimerForm.SearchPattern1, "");
    EXPECT_EQ(TimerForm.SearchPattern2, "");

    // A folder that cannot be written: the error reporter says so, and the run goes on.
    Paths.DriveConfigs = dir.file("no such folder") + "/";
    TimerForm.SearchPattern1 = "rad*.csv";
    prompts.answer(platform::answer::OK);
    SaveBatchConfig();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(TimerForm.SearchPattern1, "rad*.csv");
}

TEST_F(FileSearchTest, WindHeightsFollowTheTemperatureStation) {
    struct Case {
        int16_t tempElev;
        std::vector<double> heights, expected;
    } cases[] = {
        // The temperature station 100 m higher: every height 100 m lower, the highest level
        // below ground set to 0, those below it keep their negative heights.
        {600, {0, 50, 150, 400}, {-100, 0, 50, 300}},
        // 100 m lower: every height 100 m higher and the first level on the ground.
        {400, {0, 50, 150, 400}, {0, 150, 250, 500}},
    };
    for (const Case& c : cases) {
        Snd = {};
        Snd.ElevM = 500;
        Snd.WindLvl = 4;
        Snd.HGT.redim(4);
        for (long i = 1; i <= 4; ++i) Snd.HGT(i) = c.heights[static_cast<std::size_t>(i - 1)];
        MergeInput = {};
        MergeInput.ElevDiffMergeTF = -1;
        MergeInput.TempStationElev = c.tempElev;
        AdjustWindHeights();
        for (long i = 1; i <= 4; ++i) {
            EXPECT_DOUBLE_EQ(Snd.HGT(i), c.expected[static_cast<std::size_t>(i - 1)]) << c.tempElev << " level " << i;
            EXPECT_NEAR(Snd.HT(i), (c.expected[static_cast<std::size_t>(i - 1)] + 500) / 0.3048, 1e-9);
        }
    }
    // Merging couplets leaves the heights alone.
    MergeInput.MergeCoupletsTF = -1;
    Snd.HGT(4) = 7;
    AdjustWindHeights();
    EXPECT_DOUBLE_EQ(Snd.HGT(4), 7);
    MergeInput = {};
    Snd = {};
}


// A batch input named without its folder, as a command line typed in the data folder gives it:
// the run reads it from the working folder, which becomes the data folder of the run.
TEST_F(FileSearchTest, AFileNamedWithoutItsFolderIsTheWorkingFoldersFile) {
    dir.write("data/one.raw", "one.raw");
    const fs::path kept = fs::current_path();
    fs::current_path(dir.file("data"));
    Sys.DownloadLocation_s = "PC";
    Sys.StartMode_s = "Now";
    Sys.DownloadDisplay_s = "None";
    Batch.DownloadFilename_s = "one.raw";
    Start.CommandLine = "one.raw,SOUNDING/F";
    SetDownloadTimerActive(true);
    Modes.DownloadMode = -1;
    // No drawing surface: the run stops at its first drawing, after the input is placed.
    EXPECT_NO_THROW(DownloadTimerData());
    fs::current_path(kept);
    const std::string data = fs::canonical(dir.file("data")).string() + "/";
    EXPECT_EQ(Paths.DriveD, data) << "the outputs would go beside the program instead";
    EXPECT_EQ(Paths.DataFileName, data + "one.raw");
    EXPECT_EQ(Start.LoadQueue, "one.raw");
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt
