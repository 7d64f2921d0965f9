// The distance, volume, filter decision and path check of the plot layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/LayerUtilities.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

// Each test runs on global program state that is emptied around it, with prompts answered from a
// script, so no test depends on its neighbours or on a user.
class LayerUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The filter window is a callable kept in a global: left installed, it would answer FilterTest
    // in later tests in place of the scripted prompts.
    static void Reset() {
        Modes = {};
        Words = {};
        Display = {};
        Sys = {};
        Snd = {};
        Analysis = {};
        Start = {};
        FilterNoteWindow = nullptr;
    }

    // n pressure levels `spacing` feet apart.
    static void Levels(long n, double spacing) {
        // The level count and the height array must agree, and heights are filled from index 1.
        // With 101 levels 99 feet apart they run from 1000 to 10900.
        Snd.PresLvl = static_cast<int16_t>(n);
        Analysis.LvlHgt.redim(n);
        for (long i = 1; i <= n; ++i) Analysis.LvlHgt(i) = static_cast<int32_t>(1000 + (i - 1) * spacing);
    }

    // Declared before the scope object that refers to it, so it is built first and destroyed last.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(LayerUtilitiesTest, DistancesInNauticalMiles) {
    struct Case {
        double lat1, lon1, lat2, lon2;
        float nm;
    };
    // The expected values fit about 59.7 miles a degree, rounded to whole miles: 60 degrees of
    // latitude give 3583 and one gives 60. Longitudes -179 and 179 are 2 degrees apart across the
    // date line, not 358, hence 119 both ways. At 45 degrees north a degree of longitude shrinks
    // by the cosine, to 42.
    for (const Case& c : {Case{0, 0, 1, 0, 60}, Case{0, -179, 0, 179, 119}, Case{0, 179, 0, -179, 119},
                          Case{45, 10, 45, 11, 42}, Case{-30, 20, 30, 20, 3583}}) {
        EXPECT_EQ(CoordinateCheck(c.lat1, c.lon1, c.lat2, c.lon2), c.nm) << c.lat1 << " " << c.lon1;
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LayerUtilitiesTest, IdenticalPointsWarnAndGiveMinus999) {
    prompts.answer(platform::answer::OK);
    EXPECT_EQ(CoordinateCheck(0, 0, 0, 0), -999);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Coordinate (lat/lon) error = A409");
    // A search from position 0 that returns 0 is a prefix test; the rest of the message is left
    // open.
    EXPECT_EQ(prompts.asked()[0].text.rfind("Contact NIV for assistance ... ", 0), 0u);
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Exclamation);
}

TEST_F(LayerUtilitiesTest, UnattendedRunsKeepTheCoordinateNoticeForTheLog) {
    // No answer is queued: a box would fail the test.
    for (int16_t RunModes::*mode : {&RunModes::BatchActive, &RunModes::TimerMode, &RunModes::ScanMode, &RunModes::MergeMode}) {
        // Clears the mode set in the previous round, so that each flag is tried alone, and empties
        // StoredError, so that the notice found below comes from this round.
        Reset();
        Modes.*mode = -1;
        EXPECT_EQ(CoordinateCheck(0, 0, 0, 0), -999);
        EXPECT_NE(Words.StoredError.find("Coordinate (lat/lon) error = A409"), std::string::npos);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LayerUtilitiesTest, SetVolumeChangesNothing) {
    // Values below, on and between the ends of 0 to 100, and just above, all give false.
    for (long p : {-1L, 0L, 50L, 100L, 101L}) EXPECT_FALSE(SetVolume(p)) << p;
}

TEST_F(LayerUtilitiesTest, TheFilterDecision) {
    const int16_t month = static_cast<int16_t>(vb::Month(vb::Now()));
    struct Case {
        const char* name;
        long levels;
        double spacing;
        int16_t ask;
        int16_t filtered;
        std::string msg;
        std::string expected;
        int16_t askAfter;
    };
    // Both limits are strict: 100 levels are too few even at 10 feet, and 101 levels filter at 99
    // feet but not at 100. Rows that still hold "forcefilter" afterwards show that no decision was
    // made, which differs from "no filter". The last row needs a month other than the current one:
    // month % 12 + 1 turns 12 into 1 and 5 into 6. A stored 0 stays 0, while an older month is
    // replaced by the current one.
    const std::vector<Case> cases{
        {"100 levels are never filtered", 100, 10, 0, 0, "forcefilter", "no filter", 0},
        {"101 dense levels, forced", 101, 99, 0, 0, "forcefilter", "filter", 0},
        {"101 levels of 100 ft", 101, 100, 0, 0, "forcefilter", "no filter", 0},
        {"asked this month already", 101, 99, month, 0, "forcefilter", "forcefilter", month},
        {"never ask", 101, 99, 13, 0, "forcefilter", "forcefilter", 13},
        {"already filtered", 101, 99, 0, -1, "forcefilter", "forcefilter", 0},
        {"asked another month", 101, 99, static_cast<int16_t>(month % 12 + 1), 0, "forcefilter", "filter", month},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Levels(c.levels, c.spacing);
        Sys.FilterNoteMonth = c.ask;
        Display.FilteredFlag = c.filtered;
        Words.MSG = c.msg;
        FilterTest();
        EXPECT_EQ(Words.MSG, c.expected);
        EXPECT_EQ(Sys.FilterNoteMonth, c.askAfter);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LayerUtilitiesTest, ADenseSoundingAsksTheUserUnlessNobodyIsThere) {
    Levels(101, 99);
    // The answers are used in order, one for each call. FilterNoteMonth is 0 after the reset, so
    // the first answer does not silence the second question.
    prompts.answer(platform::answer::Yes).answer(platform::answer::No);
    FilterTest();
    EXPECT_EQ(Words.MSG, "filter");
    FilterTest();
    EXPECT_EQ(Words.MSG, "no filter");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, " High Density Sounding");

    // Unattended: no question, and the sounding is left as it is unless the caller forced it.
    prompts.clear();
    Modes.TimerActive = -1;
    // The previous call left "no filter" here; without clearing it the next check would pass even
    // if FilterTest wrote nothing.
    Words.MSG.clear();
    FilterTest();
    EXPECT_EQ(Words.MSG, "no filter");
    Words.MSG = "forcefilter";
    FilterTest();
    EXPECT_EQ(Words.MSG, "filter");
    EXPECT_TRUE(prompts.asked().empty());

    // A run nobody attends asks nothing either once its batch or timer modes are off again (a
    // view its main window brings back after the batch), even with a window that would answer.
    Modes = {};
    Start.Unattended = true;
    // This window would write "filter", so the "no filter" below proves that it was not called.
    FilterNoteWindow = [] { Words.MSG = "filter"; };
    Words.MSG.clear();
    FilterTest();
    EXPECT_EQ(Words.MSG, "no filter");
    EXPECT_TRUE(prompts.asked().empty());
    // Must be off again before the last part, because an unattended run passes over the installed
    // window.
    Start.Unattended = false;

    // The editors' window answers in its place once it is installed.
    Modes = {};
    // The window returns its answer through Words.MSG, and the empty prompt list shows that it
    // replaces the question box.
    FilterNoteWindow = [] { Words.MSG = "filter"; };
    Words.MSG.clear();
    FilterTest();
    EXPECT_EQ(Words.MSG, "filter");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LayerUtilitiesTest, FileCheckerLooksAtTheFolderOrOpensTheFile) {
    test::TempDir dir;
    const std::string full = dir.path() + "/full/", empty = dir.path() + "/empty/";
    // One folder directly holds a file, the other holds nothing but a sub-folder, which must not
    // count as a file.
    std::filesystem::create_directories(full);
    std::filesystem::create_directories(empty + "sub");
    std::ofstream(full + "a.txt") << "x";
    struct Case {
        int16_t mode;
        std::string path;
        int16_t answer;
    };
    // Mode 1 looks at the part of the path up to the last folder, so full/sub/ gives 1 although it
    // was never created: full/ holds a.txt. Mode 2 needs a file it can open, so a folder gives 0.
    // The mode 3 row comes back as 3, its argument unchanged.
    const std::vector<Case> cases{
        {1, full + "missing.txt", 1},      // the folder holds a file
        {1, empty + "missing.txt", 0},     // only a sub-folder
        {1, empty + "sub/", 0},            // a folder path tests the folder above it
        {1, full + "sub/", 1},
        {1, "nofolder.txt", 1},            // no "/": nothing to test
        {1, dir.path() + "/gone/x.txt", 0},
        {2, full + "a.txt", 1},
        {2, full + "b.txt", 0},
        {2, full, 0},
        {3, full + "a.txt", 3},
    };
    for (const Case& c : cases) {
        // FileChecker writes its answer over the mode it is given, so it gets a copy and the case
        // keeps the original for the failure message.
        int16_t mode = c.mode;
        FileChecker(mode, c.path);
        EXPECT_EQ(mode, c.answer) << c.mode << " " << c.path;
    }
}

}  // namespace
}  // namespace velt
