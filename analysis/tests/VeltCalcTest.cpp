// The entry, run modes, first data checks, level frame, exit and error trap of the analysis run.

#include <gtest/gtest.h>

#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/DrawState.h"
#include "diagram/Transforms.h"
#include "platform/ScreenPointer.h"

namespace velt {
namespace {

namespace ans = platform::answer;

// Runs VeltCalc(0) on a sounding held in global state and reads the outcome back from the same
// globals: Snd, Analysis, Words, Engine and the recorded prompts. A test loads the sounding first,
// then sets modes or spoils single values, and queues an answer for a message box it expects
// before it starts the run. The tests that run several cases call Reset at the top of the loop,
// because a run leaves its levels, messages and modes behind.
class VeltCalcTest : public test::PipelineTest {};

// The run must leave before it touches anything. RecalcMode shows this best: a run that goes ahead
// in mode 15 puts it back to 0, as the forecast test below expects, while here it stays 15.
TEST_F(VeltCalcTest, ScanFilesAreLeftAlone) {
    SetPlainSounding("HALO/VAD");
    Words.ErrorMSG = "kept";
    Modes.BlankData = -1;
    Engine.RecalcMode = 15;
    VeltCalc(0);
    EXPECT_EQ(Words.ErrorMSG, "kept");
    EXPECT_EQ(Modes.BlankData, -1);
    EXPECT_EQ(Engine.RecalcMode, 15);
    EXPECT_EQ(Analysis.AllLvl, 0);
}

// The zero at level 3 cuts the sounding to the two levels before it and is not treated as an
// error. The merged levels still begin at 980.
TEST_F(VeltCalcTest, APressureOfZeroEndsTheSounding) {
    SetPlainSounding();
    Snd.PRS(3) = 0;
    VeltCalc(0);
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Analysis.AllPRS(1), 980);
    EXPECT_NE(Words.MSG, "QC-ERROR");
}

TEST_F(VeltCalcTest, ASoundingWithoutLevels) {
    struct Case {
        const char* name;
        int16_t timer, scan, download, multiFile;
        bool scrolling;
        int16_t skiploop;
        bool box;
        const char* msg;
        const char* stored;
        bool nameKept;
        int16_t errorFlag;
    } cases[] = {
        {"interactive", 0, 0, 0, 0, false, 0, true, "QC-ERROR", "", true, 0},
        // A batch run makes nothing of the sounding: flagged as well as left without its name.
        {"timer", -1, 0, 0, 0, false, 0, false, "before", "Sounding must have at least 1 data level.", false, -1},
        {"scan", 0, -1, 0, 0, false, 0, false, "before", "Sounding must have at least 1 data level.", false, 0},
        {"timer, multi-file", -1, 0, 0, -1, false, 0, false, "before", "Sounding must have at least 1 data level.",
         true, -1},
        {"multi-file", 0, 0, 0, -1, false, 0, false, "before", "Sounding must have at least 1 data level.", true,
         -1},
        {"scrolling with skip", 0, 0, 0, 0, true, -1, false, "before", "", false, 0},
        {"scrolling without skip", 0, 0, 0, 0, true, 0, true, "QC-ERROR", "", true, 0},
        {"download", 0, 0, -1, 0, false, 0, false, "before", "", false, 0},
    };
    // In the table "before" marks a run that shows no box. Such a run must end with MSG at "OK",
    // so the text set ahead of the call has to be overwritten.
    for (const Case& c : cases) {
        Reset();
        prompts.clear();
        SetSounding({}, {}, 0);
        Modes.TimerMode = c.timer;
        Modes.ScanMode = c.scan;
        Modes.DownloadMode = c.download;
        Modes.MultiFileRun = c.multiFile;
        if (c.scrolling) Modes.ScrollKey = "38";
        Pgm.Skiploop = c.skiploop;
        // An answer is queued just for the cases that expect the box; the others must finish with
        // no prompt asked.
        if (c.box) prompts.answer(ans::OK);
        Words.MSG = "before";
        Engine.RecalcMode = 0;
        Modes.NoDataChecks = -1;  // leave MSG to this check alone
        VeltCalc(0);
        SCOPED_TRACE(c.name);
        if (c.box) {
            // An assertion that stops the test, since the next check indexes the first prompt.
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text,
                      "Insufficient data found for Test sounding\r\n\r\nVELT thinks this data format is:  RAW\r\n\r\n"
                      "Upon clicking Ok, you will be able to view the data in its DeCoded and Source data modes in "
                      "an effort to better determine and possibly fix the problem.\r\n\r\n"
                      "If you need assistance, please contact NIV.");
        } else {
            EXPECT_TRUE(prompts.asked().empty());
        }
        EXPECT_EQ(Words.MSG, c.msg == std::string("before") ? "OK" : c.msg);
        EXPECT_EQ(Words.StoredError, c.stored);
        // The name is dropped by the timer, scan, download and skipping scroll cases. A multi-file
        // run keeps it and raises ErrorFlag instead, even when the timer is on too.
        EXPECT_EQ(Paths.DataFileName.empty(), !c.nameKept);
        EXPECT_EQ(Words.ErrorFlag, c.errorFlag);
    }
}

// The winds' heights count from the release point at 500 m, so the frame spans 500 m to 3000 + 500
// = 3500 m. In feet that is 1640.4 and 11482.9, hence 1640 and 11483. PresLvl stays 0 although
// PRS(1) and PRS(2) are filled, so code that loops to PresLvl does not meet the two frame
// pressures.
TEST_F(VeltCalcTest, WindsOnlyGetATwoLevelPressureFrame) {
    SetSounding({}, {{0, 180, 5}, {1000, 200, 15}, {3000, 250, 30}}, 500);
    VeltCalc(0);
    EXPECT_EQ(Snd.PresLvl, 0);
    // The expected pressure takes the same way as the stored one, through text with two decimals
    // and back to float; the unrounded Scaler result could differ in the last digits.
    EXPECT_EQ(Snd.PRS(1), static_cast<float>(vb::Val(vb::Format(Scaler(500, "METER", "P"), "0.00"))));
    EXPECT_EQ(Snd.PRS(2), static_cast<float>(vb::Val(vb::Format(Scaler(3500, "METER", "P"), "0.00"))));
    EXPECT_EQ(Analysis.LvlHgt(1), 1640);
    EXPECT_EQ(Analysis.LvlHgt(2), 11483);
    // Every merged level is wind-only, at the wind's height above sea level; the frame's two
    // pressures let the winds be looked up by pressure.
    ASSERT_EQ(Analysis.AllLvl, 3);
    for (long k = 1; k <= 3; ++k) EXPECT_EQ(Analysis.AllToWind(k), k) << k;
    EXPECT_NEAR(Snd.HT(3), (3000 + 500) / 0.3048, 0.01);
    // With no temperatures the results hold their missing marks, and these differ by field: 9999
    // for T500, 999.9 for Td850 and the contrail level.
    EXPECT_EQ(Analysis.T500, 9999);
    EXPECT_EQ(Analysis.Td850, 999.9f);
    EXPECT_EQ(Analysis.ContrailLvl(2), 999.9f);
}

// The first run, with all its checks, supplies a finished analysis. The second must take the
// edited dew point through to Td850 without a question, and must clear mode 10 so that the next
// run is a full one.
TEST_F(VeltCalcTest, QuickRecalculationSkipsTheChecks) {
    SetPlainSounding();
    VeltCalc(0);
    ASSERT_GT(Analysis.AllLvl, 0);
    Snd.DPT(4) = 15;  // above the temperature: the data check would question it
    Engine.RecalcMode = 10;
    VeltCalc(0);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Analysis.Td850, 15.0f);
    EXPECT_EQ(Engine.RecalcMode, 0);
}

// Cancel ends the run before the levels are merged, so AllLvl is still 0. RecalcMode is back at 0
// on this early way out as well.
TEST_F(VeltCalcTest, TheDataCheckCanStopTheRun) {
    SetPlainSounding();
    Snd.TMP(2) = 150;  // above 100 deg C
    prompts.answer(ans::Cancel);
    VeltCalc(0);
    EXPECT_EQ(Words.MSG, "QC-CANCEL");
    EXPECT_EQ(Analysis.AllLvl, 0);
    EXPECT_EQ(Engine.RecalcMode, 0);
}

// 3e38 still fits a float, whose limit is about 3.4e38, so the value can be stored and fails only
// in the arithmetic. Both modes are needed to let it get that far: with the checks on, a question
// about the temperature would come first.
TEST_F(VeltCalcTest, ARunTimeErrorIsReportedAsBadData) {
    SetPlainSounding();
    Snd.TMP(3) = 3e38f;  // overflows the vapour pressure
    Modes.NoDataChecks = -1;
    Modes.XSoundingMode = -1;  // no temperature range check either
    prompts.answer(ans::OK);
    VeltCalc(0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("This sounding has bad data or a non-standard format."), std::string::npos);
    EXPECT_EQ(Words.MSG, "QC-ERROR");
    EXPECT_EQ(Engine.ProgressStep, 6);
}

// The hourglass over the run and the default pointer at its end; no hourglass while the run
// serves the printer, a drag or the arrow-key scroll; the report of a run-time error gives the
// default pointer back.
TEST_F(VeltCalcTest, TheBusyPointerOverTheRun) {
    struct Case {
        const char* name;
        int16_t print, drag;
        const char* scroll;
        bool fail;
        std::vector<int> shown;
    } cases[] = {
        {"plain", 0, 0, "", false, {11, 0}},
        {"printer", -1, 0, "", false, {0}},
        {"drag", 0, -1, "", false, {0}},
        {"scroll", 0, 0, "Down", false, {0}},
        {"run-time error", 0, 0, "", true, {11, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        prompts.clear();
        std::vector<int> shown;
        // The callback holds a reference to `shown`, so the display is declared after the vector
        // and is destroyed before it.
        const platform::ScopedPointerDisplay display([&shown](int p) { shown.push_back(p); });
        SetPlainSounding();
        Draw.PrintFlag = c.print;
        Modes.DragEdit = c.drag;
        Modes.ScrollKey = c.scroll;
        if (c.fail) {
            Snd.TMP(3) = 3e38f;
            Modes.NoDataChecks = -1;
            Modes.XSoundingMode = -1;
            prompts.answer(ans::OK);
        }
        VeltCalc(0);
        EXPECT_EQ(Words.MSG == "QC-ERROR", c.fail);
        // The whole sequence is compared. {11, 0} is the hourglass followed by the default
        // pointer; {0} means that a run without the hourglass still sets the default pointer at
        // its end.
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
        // Takes back the PrintFlag of the printer case before the next case starts.
        Draw = {};
    }
}

// The sounding's own letter wins over the program setting: "N" gives 1 although the setting is -1.
// The setting decides only when the letter is empty, and the run must not change it.
TEST_F(VeltCalcTest, HemisphereOfTheRun) {
    struct Case {
        const char* hem;
        int16_t setting, expected;
    } cases[] = {{"N", -1, 1}, {"S", 1, -1}, {"", -1, -1}, {"", 1, 1}};
    for (const Case& c : cases) {
        Reset();
        SetPlainSounding();
        Snd.LatHem = c.hem;
        Pgm.Hemisphere = c.setting;
        VeltCalc(0);
        EXPECT_EQ(Analysis.HemiSign, c.expected) << c.hem << c.setting;
        EXPECT_EQ(Pgm.Hemisphere, c.setting);
    }
}

// Mode 15 computes the values at the pressure levels, such as Theta, then ends before the merge.
// AllLvl of 0 is therefore the normal result here, and the mode is cleared.
TEST_F(VeltCalcTest, TheForecastRunStopsAfterThePressureLevels) {
    SetPlainSounding();
    Engine.RecalcMode = 15;
    VeltCalc(0);
    EXPECT_EQ(Engine.RecalcMode, 0);
    EXPECT_GT(Analysis.Theta(3), 0);
    EXPECT_EQ(Analysis.AllLvl, 0);  // no merge
}

}  // namespace
}  // namespace velt
