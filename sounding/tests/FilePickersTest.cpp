/*
 * Runs the file-open dialogs against scripted answers and checks what they leave in the shared
 * state. A test queues the answer in the probe, calls the picker, then reads the result from the
 * global Pickers and the dialog's set-up from the probe. The pickers take their start folder and
 * filter from the globals Paths, Modes and Sys, so the fixture fills these before a test and
 * resets them around it. Answers are used in the order they were queued, so they must be queued
 * before the call.
 */
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/FilePickers.h"

using namespace velt;

namespace {
// Keeps the last open dialog's set-up.
struct DialogProbe : platform::ScriptedPrompts {
    platform::FileDialogRequest last;
    std::vector<std::string> OpenFiles(const platform::FileDialogRequest& r) override {
        // The request is copied before the base class answers, so a test can read the set-up of a
        // cancelled dialog as well.
        last = r;
        return ScriptedPrompts::OpenFiles(r);
    }
};

class FilePickersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveD = "/data/soundings/";
        Sys.FilterIndexNum = 4;
        Pickers.FileSelections.redim(kMaxFileSelections);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Pickers = {};
        Paths = {};
        Modes = {};
        Words = {};
        Sys = {};
    }
    DialogProbe prompts;
    // Declared after prompts, so it is destroyed first and the probe outlives the scope that
    // refers to it.
    platform::ScopedPrompts scope{prompts};
};
}  // namespace

TEST_F(FilePickersTest, OneFile) {
    prompts.answerFiles({"/data/soundings/OUN.RAW"});
    MultiGetter("OUN.RAW");
    EXPECT_EQ(Pickers.e_s, "");
    EXPECT_EQ(Pickers.SelectCount, 1);
    // The list was sized to kMaxFileSelections before the call and is cut to one entry; slots 0
    // and 1 both hold the full path.
    EXPECT_EQ(Pickers.FileSelections.ubound(), 1);
    EXPECT_EQ(Pickers.FileSelections(0), "/data/soundings/OUN.RAW");
    EXPECT_EQ(Pickers.FileSelections(1), "/data/soundings/OUN.RAW");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Open");
    EXPECT_EQ(prompts.last.filter, kDataFileFilter);
    EXPECT_EQ(prompts.last.filterIndex, 4);
    EXPECT_EQ(prompts.last.initialFolder, "/data/soundings/");
    EXPECT_EQ(prompts.last.fileName, "OUN.RAW");
    EXPECT_TRUE(prompts.last.multiSelect);

    // The lidar scan window keeps its own data folder.
    Modes.LidarWindowOpen = -1;
    // With LidarWindowOpen set, this folder replaces DriveD as the start folder.
    Sys.LidarDataFolder = "/data/lidar/";
    prompts.answerFiles({"/data/lidar/scan.hpl"});
    MultiGetter("");
    EXPECT_EQ(prompts.last.initialFolder, "/data/lidar/");
}

TEST_F(FilePickersTest, SeveralFilesWarnInAnOrdinaryLoadOnly) {
    struct Case {
        const char* what;
        void (*arrange)();
        bool warned;
    } cases[] = {
        {"ordinary load", [] {}, true},
        {"merging", [] { Modes.MergeMode = -1; }, false},
        {"section builder taking the whole list", [] { Words.LoadType_s = "VELTCROS"; }, false},
        {"section builder adding by itself", [] { Words.LoadType_s = "VELTCROS"; Modes.XSAutoBuild = -1; }, true},
    };
    for (const auto& c : cases) {
        Modes = {};
        Words = {};
        prompts.clear();
        // The case before cut the list to 3, so it must be sized again.
        Pickers.FileSelections.redim(kMaxFileSelections);
        c.arrange();
        prompts.answerFiles({"/data/D/a.csv", "/data/D/b.csv"});
        if (c.warned) prompts.answer(platform::answer::OK);
        MultiGetter("");
        // Two files count as 3 entries: slot 1 holds the folder, slots 2 and 3 the bare names.
        // Slot 0 joins the folder and the first name, so /data/D and a.csv give /data/D/a.csv.
        EXPECT_EQ(Pickers.SelectCount, 3) << c.what;
        EXPECT_EQ(Pickers.FileSelections.ubound(), 3) << c.what;
        EXPECT_EQ(Pickers.FileSelections(1), "/data/D") << c.what;
        EXPECT_EQ(Pickers.FileSelections(2), "a.csv") << c.what;
        EXPECT_EQ(Pickers.FileSelections(3), "b.csv") << c.what;
        EXPECT_EQ(Pickers.FileSelections(0), "/data/D/a.csv") << c.what;
        EXPECT_EQ(prompts.messages().size(), c.warned ? 1u : 0u) << c.what;
        if (c.warned) {
            EXPECT_EQ(prompts.messages()[0], "Only the first selection will be used.");
            EXPECT_EQ(prompts.asked().back().title, "Too many files selected");
            EXPECT_EQ(prompts.asked().back().style, 64);
        }
    }
}

TEST_F(FilePickersTest, CancelIsAnAnswer) {
    Pickers.FileSelections(1) = "kept";
    prompts.answerFiles({});
    MultiGetter("OUN.RAW");
    EXPECT_EQ(Pickers.e_s, "error");
    EXPECT_EQ(Pickers.SelectCount, 0);
    // Cancelling must leave the caller's list as it was, in size and in content.
    EXPECT_EQ(Pickers.FileSelections.ubound(), kMaxFileSelections);
    EXPECT_EQ(Pickers.FileSelections(1), "kept");

    // A list the caller did not size is a failure with the same answer.
    Pickers.FileSelections.erase();
    prompts.answerFiles({"/data/a.raw"});
    MultiGetter("");
    EXPECT_EQ(Pickers.e_s, "error");
}

TEST_F(FilePickersTest, MoreNamesThanTheListHoldsKeepsTheFirst) {
    Pickers.FileSelections.redim(3);
    // Slot 1 goes to the folder /d, which leaves slots 2 and 3 for the names 1 and 2. The names 3
    // and 4 are dropped and e_s stays empty.
    prompts.answerFiles({"/d/1", "/d/2", "/d/3", "/d/4"}).answer(platform::answer::OK);
    MultiGetter("");
    EXPECT_EQ(Pickers.e_s, "");
    EXPECT_EQ(Pickers.SelectCount, 3);
    EXPECT_EQ(Pickers.FileSelections(0), "/d/1");
    EXPECT_EQ(Pickers.FileSelections(3), "2");
}

TEST_F(FilePickersTest, SingleFileDialogs) {
    Paths.DataFileName = "OUN.RAW";  // the sounding in memory
    // The two answers serve the two FindDataFile calls below in turn: a path, then a cancel.
    prompts.answerFiles({"/data/soundings/auto.txt"}).answerFiles({});
    EXPECT_EQ(FindDataFile(), "/data/soundings/auto.txt");
    EXPECT_FALSE(prompts.last.multiSelect);
    EXPECT_EQ(prompts.last.filterIndex, 4);
    EXPECT_EQ(prompts.last.initialFolder, "/data/soundings/");
    EXPECT_EQ(FindDataFile(), "");
    EXPECT_EQ(Paths.DataFileName, "OUN.RAW");

    prompts.answerFiles({"/pictures/logo.png"});
    EXPECT_EQ(FindImageFile(), "/pictures/logo.png");
    EXPECT_EQ(Pickers.F_s, "/pictures/logo.png");
    prompts.answerFiles({});
    EXPECT_EQ(FindImageFile(), "");
    // A cancel clears the path left by the pick before it.
    EXPECT_EQ(Pickers.F_s, "");
    EXPECT_EQ(prompts.last.filter, kImageFileFilter);
    EXPECT_EQ(prompts.last.filterIndex, 2);
}
