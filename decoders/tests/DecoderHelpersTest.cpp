// The decoder helpers: the surface wind, the duplicate-level decision, the radiometer station
// elevation (with the multi-view load that must not end the program), and the text helpers.
#include <gtest/gtest.h>

#include "core/settings/ProgramPreferences.h"
#include "core/Vb.h"
#include "decoders/tests/DecoderTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// Runs the helpers on the shared records and checks both what they store and what they ask.
// Options, run modes and the file name are set in the globals first, then the helper is called and
// Snd, Helpers, Words and the recorded prompts are read. Many steps build on the one before: the
// elevation remembered for one file becomes the proposal for the next, and prompt counts add up
// until prompts.clear(). Where a result could equal a default, the field is first given another
// value so that the check proves a write.
class HelpersTest : public DecoderTest {};

// Loads a wind profile into Snd, moving the vectors' elements from 0 onwards to array places from
// 1. The level count comes from the heights alone, so the other two vectors must be at least as
// long. The vertical wind is set to the level number, which lets a test see where a level has
// moved.
void Winds(std::vector<double> heights, std::vector<int16_t> dirs, std::vector<float> speeds) {
    const long n = static_cast<long>(heights.size());
    Snd.WindLvl = static_cast<int16_t>(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.VVEL.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.HGT(i) = heights[static_cast<std::size_t>(i - 1)];
        Snd.DIR(i) = dirs[static_cast<std::size_t>(i - 1)];
        Snd.SPD(i) = speeds[static_cast<std::size_t>(i - 1)];
        Snd.VVEL(i) = static_cast<float>(i);
    }
}

}  // namespace

TEST_F(HelpersTest, AddSurfaceWind) {
    struct Case {
        std::string what;
        std::vector<double> heights;
        int16_t percent;
        int16_t flag;
        long levels;         // afterwards
        float surfaceSpeed;  // of level 1 when one was added
    };
    // The added speed is a percentage of the lowest measured one: 50 percent of 10 gives 5, 20
    // percent gives 2. No level is added when the lowest lies at 2 m, when there are only two
    // levels, or when the option is off.
    const std::vector<Case> cases = {
        {"defaults", {30, 60, 90}, 50, -1, 4, 5.0f},
        {"20 percent", {30, 60, 90}, 20, -1, 4, 2.0f},
        {"lowest level at 2 m", {2, 60, 90}, 50, -1, 3, 0},
        {"two levels", {30, 60}, 50, -1, 2, 0},
        {"switched off", {30, 60, 90}, 50, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> dirs = {200, 210, 220};
        std::vector<float> speeds = {10, 12, 15};
        // The two-level case needs its third direction and speed dropped to match its heights.
        dirs.resize(c.heights.size());
        speeds.resize(c.heights.size());
        Winds(c.heights, dirs, speeds);
        Pgm.SurfaceWindPct = c.percent;
        Pgm.SodarOption = c.flag;
        AddSurfaceWind();
        ASSERT_EQ(Snd.WindLvl, c.levels);
        // An unchanged count means that nothing was inserted, so level 1 must still be the
        // measured one.
        if (c.levels == static_cast<long>(c.heights.size())) {
            EXPECT_EQ(Snd.HGT(1), c.heights[0]);
            continue;
        }
        EXPECT_EQ(Snd.HGT(1), 0.0);
        // The surface level borrows the direction of the lowest measured level, and its vertical
        // wind is zero.
        EXPECT_EQ(Snd.DIR(1), 200);
        EXPECT_FLOAT_EQ(Snd.SPD(1), c.surfaceSpeed);
        EXPECT_EQ(Snd.VVEL(1), 0.0f);
        // The measured levels moved up one place with their vertical wind.
        EXPECT_EQ(Snd.HGT(2), 30.0);
        EXPECT_EQ(Snd.HGT(4), 90.0);
        EXPECT_EQ(Snd.DIR(4), 220);
        EXPECT_EQ(Snd.SPD(4), 15.0f);
        // The 3 is the mark that Winds gave to the third level, now in fourth place.
        EXPECT_EQ(Snd.VVEL(4), 3.0f);
    }
}

TEST_F(HelpersTest, DupeDataPreProcessorAsksOnlyWhereSomeoneCanAnswer) {
    Snd.DataForm_s = "CSV";
    prompts.answer(platform::answer::No);
    DupeDataPreProcessor(3, 2);
    // No gives an action of -1 and an answer of 2; Yes, further down, gives 0 and 1.
    EXPECT_EQ(Helpers.DupeAction, -1);
    EXPECT_EQ(Helpers.DupeAnswer, 2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, " CSV Data -- Duplicate Level Report");
    EXPECT_TRUE(Contains(prompts.asked()[0].text, "pressure/temperature levels: 3"));
    EXPECT_TRUE(Contains(prompts.asked()[0].text, "height/wind levels: 2"));
    prompts.answer(platform::answer::Yes);
    DupeDataPreProcessor(1, 0);
    EXPECT_EQ(Helpers.DupeAction, 0);
    EXPECT_EQ(Helpers.DupeAnswer, 1);

    // Removed without asking.
    const std::vector<std::function<void()>> silent = {
        [] { Modes.ScrollKey = "38"; },          [] { Helpers.ActivationFlag = -1; }, [] { Modes.DownloadMode = -1; },
        [] { Modes.ScanMode = -1; },             [] { Words.LoadType_s = "VELTmultiCROS"; },
        [] { Snd.PresLvl = 1001; },              [] { Modes.MergeMode = -1; },
        [] { Snd.DataForm_s = "University of Wyoming"; }, [] { Modes.TimerActive = -1; }, [] { Modes.BatchActive = -1; },
    };
    // Everything is reset on each turn so that just one condition is in force. A mode left over
    // from the turn before could silence the question by itself.
    for (std::size_t k = 0; k < silent.size(); ++k) {
        Modes = {};
        Words = {};
        Helpers = {};
        Snd.PresLvl = 0;
        Snd.DataForm_s = "CSV";
        // Set to -1 beforehand, so that the 0 expected below must come from the call.
        Helpers.DupeAction = -1;
        silent[k]();
        DupeDataPreProcessor(1, 1);
        EXPECT_EQ(Helpers.DupeAction, 0) << k;
    }
    // The total is still the two questions asked at the start, so none of the silent conditions
    // led to a prompt.
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(HelpersTest, RDXelevationAsksOncePerFileAndProposesTheLastValue) {
    Snd.VELTNAME = "a.rdx";
    // Whole metres only: a decimal is refused and asked again, not rounded behind the user's back.
    prompts.answerText("355.5");
    prompts.answer(platform::answer::OK);
    prompts.answerText("356");
    ASSERT_TRUE(RDXelevation());
    EXPECT_EQ(Snd.ElevM, 356.0f);
    // The three prompts are the first question, the refusal of 355.5 and the repeated question.
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[1].title, "Enter a different value");
    EXPECT_TRUE(Contains(prompts.asked()[1].text, "Only integers can be used for this value."));
    prompts.clear();
    // The same file again: no question.
    Snd.ElevM = 0;
    // ElevM was set to 0 just before, so the 356 has to come from the remembered value.
    ASSERT_TRUE(RDXelevation());
    EXPECT_EQ(Snd.ElevM, 356.0f);
    // Another file: asked again, with the last value proposed (the box closed keeps it).
    Snd.VELTNAME = "b.rdx";
    prompts.answerText(std::nullopt);
    ASSERT_TRUE(RDXelevation());
    EXPECT_EQ(Snd.ElevM, 356.0f);
    Snd.VELTNAME = "b2.rdx";
    prompts.answerText("120");
    ASSERT_TRUE(RDXelevation());
    EXPECT_EQ(Snd.ElevM, 120.0f);
    // Counted since the clear: one question for b.rdx and one for b2.rdx, none for the repeated
    // a.rdx.
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Enter station elevation");
    EXPECT_EQ(prompts.asked()[0].text, "meters");

    // A batch run takes the last value; so does the file given at start-up.
    Modes.BatchActive = -1;
    Snd.VELTNAME = "c.rdx";
    ASSERT_TRUE(RDXelevation());
    EXPECT_EQ(Snd.ElevM, 120.0f);
    Modes = {};
    // The elevation of the program options for files without GPS elevation, without a
    // question; the override for files that carry one does not count here.
    Pgm.RDXElevFlag = -1;
    // Both pairs of settings are switched on with different values, 5 and 1609, so the result
    // shows which pair was used.
    Pgm.RDXElevM = 5;
    Pgm.RDXOption = -1;
    Pgm.RDXValue = 1609;
    Snd.VELTNAME = "d.rdx";
    ASSERT_TRUE(RDXelevation());
    EXPECT_EQ(Snd.ElevM, 1609.0f);
    EXPECT_EQ(Helpers.RDXlastFile, "d.rdx");
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(HelpersTest, AnUnattendedRunWithoutALastElevationIsNotHeldByThePrompt) {
    // No answer is queued: a question would fail the test.
    for (auto run : {&RunModes::TimerActive, &RunModes::BatchActive}) {
        Modes = {};
        Modes.*run = -1;
        // Clearing Helpers removes the elevation remembered from an earlier turn, so the run has
        // nothing to fall back on. The 77 put into ElevM must then give way to 0.
        Helpers = {};
        Snd.VELTNAME = "night.rdx";
        Snd.ElevM = 77;
        ASSERT_TRUE(RDXelevation());
        EXPECT_EQ(Snd.ElevM, 0.0f);
    }
    Modes = {};
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(HelpersTest, AMultiViewLoadWithoutElevationLeavesTheProgramRunningAndTheFileUnloaded) {
    Helpers.MultiViewRun = -1;
    Snd.VELTNAME = "scan.rdx";
    Paths.DataFileName = "scan.rdx";
    int tabOpened = 0;
    // The hook is replaced by one that only notes the tab number, so the test can check that tab 5
    // was requested.
    ProgramOptionsAt.Open = [&](int tab) { tabOpened = tab; };
    prompts.answer(1);
    EXPECT_FALSE(RDXelevation());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Program Abort");
    EXPECT_TRUE(BeginsWith(prompts.asked()[0].text, "Filename:  scan.rdx"));
    EXPECT_TRUE(Contains(prompts.asked()[0].text, "Press OK to access this configuration tab . . ."));
    EXPECT_EQ(tabOpened, 5);
    // A false result goes with a full withdrawal of the file: both names are emptied and Load.c_s
    // reads "NODATA". RDXlastFile stays empty too, so the file does not count as one whose
    // elevation is known.
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(Load.c_s, "NODATA");
    EXPECT_EQ(Helpers.RDXlastFile, "");

    // Unattended, the explanation goes to the quiet reporter.
    prompts.clear();
    Modes.TimerMode = -1;
    Snd.VELTNAME = "scan2.rdx";
    // MultiViewRun is still set from the first half. With no answer queued, the same explanation
    // must end up in StoredError.
    EXPECT_FALSE(RDXelevation());
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(BeginsWith(Words.StoredError, "Filename:  scan2.rdx"));
    EXPECT_EQ(Words.ErrorFlag, -1);
}

TEST_F(HelpersTest, TextHelpers) {
    const std::string path = dir.write("lf.txt", "one\ntwo\nthree\n");
    EXPECT_EQ(RemoveCHR10s_s(path), "one\r\ntwo\r\nthree\r\n");
    // A line end that is already complete is not doubled, and a last line without one receives it.
    EXPECT_EQ(RemoveCHR10s_s(dir.write("mixed.txt", "a\nb\r\nc")), "a\r\nb\r\nc\r\n");
    EXPECT_THROW(RemoveCHR10s_s(dir.file("missing.txt")), vb::RuntimeError);

    EXPECT_EQ(UnitsTransform("m^2"), "m\xB2");
    EXPECT_EQ(UnitsTransform("g/m^3"), "g/m\xB3");
    // The exponent is replaced only at the end of the text, so "m^2/s" stays as it is. The raised
    // digit is a single byte, \xB2 or \xB3, not a UTF-8 sequence.
    EXPECT_EQ(UnitsTransform("m^2/s"), "m^2/s");
    EXPECT_EQ(UnitsTransform("m^"), "m^");
    EXPECT_EQ(UnitsTransform("K"), "K");

    // Copies the values to places 1 onwards and puts a number with five decimals in place 0. If
    // that element were counted, the expected formats would come out longer.
    auto scale = [](std::vector<float> v) {
        vb::Array<float> a(static_cast<long>(v.size()));
        a(0) = 1.23456f;  // element 0 is not looked at
        for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<long>(i + 1)) = v[i];
        return AutoScale(a);
    };
    // The value that needs the most decimals sets the format for all: 2.25 asks for two, and 1.125
    // below asks for three.
    EXPECT_EQ(scale({1.5f, 2.25f, 3.0f}), "0.00");
    EXPECT_EQ(scale({10.0f, 20.0f}), "0");
    EXPECT_EQ(scale({0.5f}), "0.0");
    EXPECT_EQ(scale({1.125f, 2.0f}), "0.000");
    // A value as tiny as 1e-10 falls back to the whole-number format instead of a long row of
    // decimals.
    EXPECT_EQ(scale({1e-10f}), "0");
}
