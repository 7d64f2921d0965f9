// The battery of the analysis run: its checkpoints and run order, the parcel passes, the run
// modes that stop part way, the effective-inflow search, storm motion and the closing list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/AnalysisHooks.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLookups.h"
#include "analysis/tests/ParcelTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/RecordingSurface.h"

namespace velt {
namespace {

namespace ans = platform::answer;

class IndexBatteryTest : public test::ParcelTest {
protected:
    test::TempDir dir;
    // The hooks as the program installed them: a test that puts its own in puts these back.
    AnalysisHookSet keptHooks = AnalysisHooks;

    void TearDown() override {
        Draw = {};
        Display = {};
        Log = {};
        AnalysisHooks = keptHooks;
        test::ParcelTest::TearDown();
    }
    // The log on, in a fresh file.
    void LogOn() {
        Log = {};
        Log.LogFlag = -1;
        Log.DriveLog = dir.path() + "/";
        Log.LogLine = 32000;
    }
    // The checkpoint numbers of the analysis run written since the log was switched on.
    std::vector<std::string> Checkpoints() const {
        const std::string text = test::ReadAll(dir.file("veltlog.txt"));
        const std::string mark = "VELTMATH:VeltCalc:";
        std::vector<std::string> found;
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
            found.push_back(text.substr(at + mark.size(), 3));
        return found;
    }
    bool Checkpoint(const std::string& n) const {
        const auto c = Checkpoints();
        return std::find(c.begin(), c.end(), n) != c.end();
    }
    // A full analysis, then the trace and the log cleared for the run under test.
    void Analysed() {
        SetNormanSounding();
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        RunTrace.Calls.clear();
        LogOn();
    }
};

TEST_F(IndexBatteryTest, AFullRunWritesItsCheckpointsInOrder) {
    SetNormanSounding();
    LogOn();
    VeltCalc(0);
    const std::vector<std::string> c = Checkpoints();
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(c.begin(), c.begin() + 3), (std::vector<std::string>{"099", "100", "101"}));
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    const auto battery = std::find(c.begin(), c.end(), "500");
    ASSERT_NE(battery, c.end());
    const std::vector<std::string> expected{"500", "550", "599", "600", "650", "700", "800", "801", "805", "806",
                                            "807", "808", "809", "815", "816", "817", "825", "826", "830", "835",
                                            "840", "841", "842", "843", "844", "845", "846", "847", "848", "849",
                                            "850", "851", "852", "853", "854", "855", "856", "858", "859", "860",
                                            "900", "920", "999"};
    EXPECT_EQ(std::vector<std::string>(battery, c.end()), expected);
    Log = {};
}

TEST_F(IndexBatteryTest, TheUsersParcelIsLiftedLast) {
    struct Case {
        int16_t mode;
        std::vector<std::string> passes;
    } cases[] = {
        {0, {"pass 1", "pass 2", "pass 0"}},
        {1, {"pass 0", "pass 2", "pass 1"}},
        {2, {"pass 0", "pass 1", "pass 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Reset();
        RunTrace.Calls.clear();
        SetNormanSounding();
        Pgm.LPLmode = c.mode;
        VeltCalc(0);
        const auto& a = Analysis;
        EXPECT_EQ(Passes(), c.passes);
        EXPECT_EQ(Pgm.LPLmode, c.mode);
        EXPECT_GT(a.SBCAPE, 1000);
        EXPECT_GT(a.MLCAPE, 1000);
        EXPECT_GT(a.MUCAPE, a.SBCAPE);
        // The level results are those of the user's parcel.
        const float copy[] = {a.MLCAPE, a.SBCAPE, a.MUCAPE};
        EXPECT_EQ(a.CAPEplus, copy[c.mode]);
        if (c.mode == 0) {
            EXPECT_EQ(a.LCLhgt, a.MLLCLhgt);
        }
        if (c.mode == 1) {
            EXPECT_NEAR(a.LCLprs, 949, 1);
        }
        if (c.mode == 2) {
            EXPECT_EQ(a.ELhgt, a.MUELhgt);
        }
        EXPECT_EQ(Words.MSG, "");
    }
}

TEST_F(IndexBatteryTest, ShortenedRunsStopWhereTheyShould) {
    struct Case {
        int16_t mode;
        const char* from;      // the first step it runs
        const char* skipped;   // a step before it that does not run
        const char* last;      // its last call
        bool commonExit;
    } cases[] = {
        {10, "ClearAnalyses", "Height100mb", "SmithFeddesCalc", true},
        {11, "pass 0", "ClearAnalyses", "CriticalAngleWinds", false},
        {12, "pass 3", "ClearAnalyses", "CAPE", false},
        {13, "pass 1", "ClearAnalyses", "SmithFeddesCalc", true},
        {15, "", "Height100mb", "", false},
        {22, "", "Height100mb", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Reset();
        Analysed();
        if (c.mode == 12) {
            Pgm.LPLmode = 3;
            Engine.LiftPrs = 850;
        }
        Engine.RecalcMode = c.mode;
        VeltCalc(0);
        EXPECT_EQ(Engine.RecalcMode, 0);
        EXPECT_EQ(Checkpoint("999"), c.commonExit);
        EXPECT_FALSE(Called(c.skipped));
        const auto& calls = RunTrace.Calls;
        if (*c.from) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.front(), c.from);
            EXPECT_EQ(calls.back(), c.last);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        if (c.mode == 11) {
            EXPECT_EQ(Passes(), (std::vector<std::string>{"pass 0", "pass 2", "pass 1"}));
        }
        if (c.mode == 12 || c.mode == 13) {
            EXPECT_EQ(Passes().size(), 1u);
        }
        if (c.mode == 15) {
            EXPECT_TRUE(Checkpoint("200"));
            EXPECT_FALSE(Checkpoint("300"));
        }
        if (c.mode == 22) {
            EXPECT_TRUE(Checkpoint("500"));
            EXPECT_FALSE(Checkpoint("550"));
        }
        Log = {};
    }
}

// The soaring window's and the indices listing's shortened runs recompute the levels' potential
// temperatures but not the lower layer: they lift the same lower-layer parcel as the full run.
TEST_F(IndexBatteryTest, ShortenedRunsLiftTheSameLowerLayerParcel) {
    SetNormanSounding();
    Pgm.LPLmode = 0;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const AnalysisResults full = Analysis;
    ASSERT_GT(full.LFCprs, 0);
    for (int16_t mode : {11, 13}) {
        SCOPED_TRACE(mode);
        Engine.RecalcMode = mode;
        VeltCalc(0);
        const auto& a = Analysis;
        EXPECT_EQ(Pgm.LPLmode, 0);
        EXPECT_EQ(a.CAPval, full.CAPval);
        EXPECT_EQ(a.LCLprs, full.LCLprs);
        EXPECT_EQ(a.LFCprs, full.LFCprs);
        EXPECT_EQ(a.ELprs, full.ELprs);
        EXPECT_EQ(a.CAPEplus, full.CAPEplus);
        EXPECT_EQ(a.CINval, full.CINval);
        EXPECT_EQ(a.LIval, full.LIval);
        EXPECT_EQ(a.Theta(0), full.Theta(0));
    }
}

// The trial runs of the most unstable search keep their own progress steps: a failure of the
// outer run right after a trial reports the outer run's step (65, the first pass done), not the
// trial's last (60).
TEST_F(IndexBatteryTest, ATrialRunLeavesTheOuterRunsProgressStep) {
    SetNormanSounding();
    Pgm.BestParcelMethod = 1;
    int steps = 0;
    const auto kept = AnalysisHooks.ProgressBox;
    AnalysisHooks.ProgressBox = [&steps](const std::string&, const std::string&) {
        ++steps;
        vb::Raise(6);
    };
    prompts.answer(ans::OK);
    VeltCalc(1);  // quick: no downdraft search, whose progress goes the same way
    AnalysisHooks.ProgressBox = kept;
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Called("pass 3"));
    EXPECT_EQ(Words.MSG, "QC-ERROR");
    EXPECT_EQ(Engine.ProgressStep, 65);
}

TEST_F(IndexBatteryTest, AParcelWithoutADewPointHasNoLevelsButThePassGoesOn) {
    SetNormanSounding();
    Snd.DPT(1) = 999.9f;  // the lower-layer parcel has no dew point either
    Pgm.LPLmode = 0;
    VeltCalc(0);
    const auto& a = Analysis;
    EXPECT_EQ(a.LCLprs, 0);
    EXPECT_EQ(a.LIval, 99999);
    EXPECT_EQ(a.MLCAPE, 0);
    EXPECT_TRUE(CalledBefore("pass 0", "CAPE"));
    EXPECT_FALSE(CalledBefore("pass 0", "LCL"));
    EXPECT_GT(a.MUCAPE, 0);
}

TEST_F(IndexBatteryTest, WindsWithoutPressureLevels) {
    SetSounding({}, {{0, 180, 5}, {1000, 200, 15}, {3000, 250, 30}}, 500);
    VeltCalc(0);
    EXPECT_TRUE(Passes().empty());
    EXPECT_FALSE(Called("ULII"));
    EXPECT_FALSE(Called("KIndex"));
    EXPECT_TRUE(Called("BRNnbr"));
    EXPECT_TRUE(Called("ManualStormMotion"));
    EXPECT_TRUE(Called("SmithFeddesCalc"));
    for (long k = 1; k <= Analysis.AllLvl; ++k) EXPECT_EQ(Analysis.ContrailLvl(k), 999.9f);
}

TEST_F(IndexBatteryTest, StormMotionFromASingleWind) {
    struct Case {
        float speed;
        const char* mode;
        const char* text;
        int16_t unavailable;
        const char* motionAfter;
    } cases[] = {
        {17.5f, "AUTO", "245/18", -1, ""},  // halves round to the even number
        {16.5f, "AUTO", "245/16", -1, ""},
        {16.5f, "MANUAL", "245/16", 0, "250/30"},  // a manual storm motion stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reset();
        SetPlainSounding();
        Snd.WindLvl = Snd.WindLvlBase = 1;
        Snd.DIR(1) = 245;
        Snd.SPD(1) = c.speed;
        Snd.StormMode = c.mode;
        Snd.StormMotion = "250/30";
        VeltCalc(0);
        EXPECT_EQ(Analysis.StormText, c.text);
        EXPECT_EQ(Analysis.StormMotionNA, c.unavailable);
        EXPECT_EQ(Snd.StormMotion, c.motionAfter);
    }
}

TEST_F(IndexBatteryTest, AStormMotionThatCannotBeFoundIsMissingWithoutAText) {
    // Both winds lie above the storm-relative layer: the mean wind over it (or the Bunkers
    // motion) has nothing to weigh, so the storm motion is 999/999 and no text is written.
    for (int16_t method : {1, 2}) {
        SCOPED_TRACE(method);
        Reset();
        SetSounding({{980, 20, 12}, {850, 10, 2}, {700, 0, -10}, {500, -15, -30}, {300, -40, -55}, {200, -55, -70}},
                    {{7000, 250, 40}, {8000, 260, 50}}, 300);
        Pgm.StormMethod = method;
        VeltCalc(0);
        EXPECT_EQ(Analysis.StormText, "");
        EXPECT_EQ(Analysis.StormDir, kNoWindDir);
        EXPECT_EQ(Analysis.StormSpd, kNoWindSpd);
    }
}

TEST_F(IndexBatteryTest, TheQuickFlagSkipsTheSearchAndTheDowndraft) {
    for (int16_t quick : {0, 1}) {
        SCOPED_TRACE(quick);
        Reset();
        RunTrace.Calls.clear();
        SetNormanSounding();
        Pgm.EffectiveSRHflag = -1;
        VeltCalc(quick);
        EXPECT_EQ(Called("EffectiveSRH"), quick == 0);
        EXPECT_EQ(Called("DCAPEcalc"), quick == 0);
        // The effective layer's shear is looked for (right before the supercell parameter) with
        // the flag on.
        const auto scp = std::find(RunTrace.Calls.rbegin(), RunTrace.Calls.rend(), "SCPcalc");
        ASSERT_NE(scp, RunTrace.Calls.rend());
        EXPECT_EQ(*std::next(scp), "ShearCalc");
    }
    Reset();
    RunTrace.Calls.clear();
    SetNormanSounding();
    VeltCalc(0);
    EXPECT_EQ(Analysis.EffShear, -999);
    const auto scp = std::find(RunTrace.Calls.rbegin(), RunTrace.Calls.rend(), "SCPcalc");
    ASSERT_NE(scp, RunTrace.Calls.rend());
    EXPECT_NE(*std::next(scp), "ShearCalc");
}

TEST_F(IndexBatteryTest, TheEffectiveInflowSearchAndItsGate) {
    struct Case {
        const char* name;
        int16_t flag, method, universal, dragEdit, editDone;
        bool runs;
    } cases[] = {
        {"effective helicity", -1, 2, 0, 0, 0, true},
        {"Bunkers with the universal wind", 0, 1, -1, 0, 0, true},
        {"neither", 0, 1, 0, 0, 0, false},
        {"during a drag", -1, 2, 0, -1, 0, false},
        {"after an edit", -1, 2, 0, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        RunTrace.Calls.clear();
        test::PanelRecorder panel;
        SearchProgress.ProcessPanel = &panel;
        SetNormanSounding();
        Pgm.EffectiveSRHflag = c.flag;
        Pgm.StormMethod = c.method;
        Pgm.BunkersUniversalWind = c.universal;
        Modes.DragEdit = c.dragEdit;
        Display.EditDone = c.editDone;
        VeltCalc(0);
        EXPECT_EQ(Called("EffectiveSRH"), c.runs);
        if (c.runs) {
            ASSERT_GE(panel.calls.size(), 3u);
            EXPECT_EQ(panel.calls[0], "flood 1");
            EXPECT_EQ(panel.calls[1], c.flag ? "line 1 Calculating Effective Storm-Relative Helicity (ESRH)"
                                             : "line 1 Calculating Effective Inflow-Layer Base (EffB)");
            EXPECT_TRUE(CalledBefore("MaxWindX", "EffectiveSRH"));
            EXPECT_TRUE(CalledBefore("EffectiveSRH", "LR700500calc"));
        }
    }
}

TEST_F(IndexBatteryTest, ATrialParcelOfTheEffectiveInflowSearch) {
    Analysed();
    platform::RecordingSurface surface;
    Draw.DrawSurface = &surface;
    Pgm.EffectiveSRHflag = -1;
    Pgm.LPLmode = 3;
    Engine.LiftPrs = 900;
    Engine.ESRHsearch = 1;
    VeltCalc(0);
    // One pass from 900 mb, back right after its CAPE, without the common exit.
    EXPECT_EQ(Passes(), std::vector<std::string>{"pass 3"});
    EXPECT_EQ(RunTrace.Calls.back(), "CAPE");
    EXPECT_TRUE(CalledBefore("LowerCalc", "pass 3"));
    EXPECT_FALSE(Called("Cap"));
    EXPECT_FALSE(Checkpoint("999"));
    EXPECT_GT(Analysis.CAPEplus, 0);
    EXPECT_EQ(Engine.ESRHsearch, 1);
    // Its progress drawn on the diagram: a box, the line with one dot, the hint below.
    std::vector<std::string> prints;
    for (const std::string& call : surface.calls())
        if (call.rfind("Print", 0) == 0) prints.push_back(call.substr(0, call.find("\" ") + 1));
    EXPECT_EQ(prints, (std::vector<std::string>{"Print \"Calculating Effective Storm-Relative Helicity (ESRH) .\"",
                                                "Print \"Reconfigure using Program Options (F9), Tab 2\""}));
    // With the process panel shown, the bar moves instead.
    test::PanelRecorder panel;
    panel.visible = true;
    SearchProgress.ProcessPanel = &panel;
    surface.clearCalls();
    VeltCalc(0);
    EXPECT_EQ(panel.calls, std::vector<std::string>{"percent 0.200000"});
    EXPECT_TRUE(surface.calls().empty());
    Log = {};
}

// The inversion from 890 to 850 mb is frontal once its top is moister than its base.
TEST_F(IndexBatteryTest, TheFrontalZoneFromTheInversions) {
    struct Case {
        const char* mode;
        float topDewPoint;
        float kind;
        const char* before;
        const char* zone;
    } cases[] = {{"AUTO", 21, 2, "NO", "YES"}, {"AUTO", 6, 3, "YES", "NO"}, {"MANUAL", 6, 3, "YES", "YES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.topDewPoint));
        Reset();
        Analysed();
        ASSERT_EQ(Snd.PRS(4), 850);
        Snd.DPT(4) = c.topDewPoint;
        Analysis.FrontalZoneMode = c.mode;
        Analysis.FrontalZone = c.before;
        Engine.RecalcMode = 10;
        VeltCalc(0);
        const auto& t = Analysis.XInversions;
        ASSERT_GE(t(0, 0), 1);
        EXPECT_EQ(t(1, 1), 850);
        EXPECT_EQ(t(1, 3), c.kind);
        EXPECT_EQ(Analysis.FrontalZone, c.zone);
        Log = {};
    }
}

TEST_F(IndexBatteryTest, AFailedPassLeavesTheUsersParcel) {
    Analysed();
    Analysis.LvlHgt.redim(1);  // damaged level heights: the first pass fails
    prompts.answer(ans::OK);
    Engine.RecalcMode = 11;
    VeltCalc(0);
    EXPECT_EQ(Words.MSG, "QC-ERROR");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(Pgm.LPLmode, 1);
    Log = {};
}

}  // namespace
}  // namespace velt
