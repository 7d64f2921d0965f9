/*
 * Checks which panel StatusScreen and StatusUpdate talk to, and when they stay silent, by
 * comparing recorded calls. StatusScreen announces the file once, and StatusUpdate then sends the
 * information, type and progress texts and a refresh. The run modes in Modes, Load, Words and
 * Progress decide whether the calls go through, and the form pointers in Progress decide where
 * they go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/tests/PanelRecorder.h"

using namespace velt;

namespace {

using PanelLog = test::PanelRecorder;

class ProgressPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Progress.ProgressForm = &main;
        Paths.DataFileName = "OUN.RAW";
        Snd.VELTINFO = "OUN 2011052212";
        Snd.DataForm_s = "RAW";
        Progress.ProgressText = "Unpacking datafile . . .";
    }
    // Progress points at the recorders inside this fixture, so it is emptied before they are
    // destroyed.
    void TearDown() override { Reset(); }
    static void Reset() {
        Progress = {};
        Modes = {};
        Words = {};
        Paths = {};
        Snd = {};
        Load = {};
    }
    PanelLog main, builder, customView;
    // What one complete StatusUpdate sends with the texts from SetUp, whichever panel receives it.
    const std::vector<std::string> full = {"info OUN 2011052212", "type RAW", "progress Unpacking datafile . . .", "refresh"};
};

}  // namespace

TEST_F(ProgressPanelTest, AnInteractiveLoadShowsTheFileThenEachStage) {
    StatusScreen();
    StatusUpdate();
    // With DataForm_s empty the type text falls back to Load.FileFormat, hence "type CODED" in the
    // second round.
    Snd.DataForm_s.clear();
    Load.FileFormat = "CODED";
    Progress.ProgressText = "Decoding . . .";
    StatusUpdate();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"show OUN.RAW", "info OUN 2011052212", "type RAW",
                                                    "progress Unpacking datafile . . .", "refresh", "info OUN 2011052212",
                                                    "type CODED", "progress Decoding . . .", "refresh"}));
}

// The two columns say whether StatusScreen and StatusUpdate may reach the panel. Some states
// silence both; others, such as a forecast load, let the file be announced but suppress the
// stages.
TEST_F(ProgressPanelTest, UnattendedAndEmbeddedRunsLeaveThePanelAlone) {
    struct Case {
        const char* what;
        void (*arrange)();
        bool screen, update;
    } cases[] = {
        {"batch run", [] { Modes.BatchActive = -1; }, false, false},
        {"timer processing", [] { Modes.TimerActive = -1; }, false, false},
        {"merge", [] { Modes.MergeMode = -1; }, false, false},
        {"dataset builder", [] { Modes.NoDataChecks = -1; }, false, false},
        {"lidar window", [] { Modes.LidarWindowOpen = -1; }, false, false},
        {"live Custom View", [] { Modes.RealTimeMode = -1; Modes.CustomViewMode = -1; }, false, false},
        {"next sounding of a listed file", [] { Load.SoundingsListed = -1; }, false, false},
        {"several soundings in one run", [] { Load.MultiLoadWord_s = "multi"; }, false, false},
        {"multi-file run", [] { Modes.MultiFileRun = -1; }, false, false},
        {"stepping through soundings", [] { Modes.SequenceState = -1; }, false, false},
        {"section re-reading", [] { Progress.SectionRereading = -1; }, false, false},
        {"section window plots", [] { Modes.CrossSectionFlag = -1; }, true, false},
        {"level filter", [] { Modes.FilterRun = -1; }, true, false},
        {"forecast load", [] { Words.LoadType_s = "FORECAST"; }, true, false},
        {"binary hand-over pending", [] { Load.LoadedName = "a.vsf"; }, true, false},
        {"hodograph refresh", [] { Progress.HodoRefreshing = -1; }, true, false},
    };
    for (const auto& c : cases) {
        Modes = {};
        Words = {};
        Load = {};
        // Only the two flags are cleared. Emptying Progress as a whole would drop the pointer to
        // the main panel, and the silent cases would then pass for the wrong reason.
        Progress.SectionRereading = Progress.HodoRefreshing = 0;
        main.calls.clear();
        c.arrange();
        StatusScreen();
        EXPECT_EQ(!main.calls.empty(), c.screen) << c.what;
        // Emptied between the two calls so that a line from StatusScreen is not counted for
        // StatusUpdate.
        main.calls.clear();
        StatusUpdate();
        EXPECT_EQ(!main.calls.empty(), c.update) << c.what;
    }
}

TEST_F(ProgressPanelTest, TheSectionBuilderAndTheCustomViewTakeThePanelsPlace) {
    Progress.SectionBuilderForm = &builder;
    Progress.CustomViewForm = &customView;

    // With the builder open its panel shows the load, even for a dataset run.
    Modes.CrossXActive = -1;
    // On its own this mode silences both calls, as in the table above. With the section builder
    // active the file name still goes to the main panel and the stages go to the builder.
    Modes.NoDataChecks = -1;
    StatusScreen();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"show OUN.RAW"}));
    StatusUpdate();
    EXPECT_EQ(builder.calls, full);
    // The builder's own loads only name the data type on the main panel.
    Words.LoadType_s = "VELTCROS";
    main.calls.clear();
    StatusUpdate();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"typeRAW"}));

    Modes = {};
    Words = {};
    main.calls.clear();
    // Custom View without real-time mode: the update is redirected, not suppressed as in the live
    // case.
    Modes.CustomViewMode = -1;
    StatusUpdate();
    EXPECT_EQ(customView.calls, full);
    EXPECT_TRUE(main.calls.empty());
    // The redirection must not change the installed pointer, or later loads would keep writing to
    // the other view.
    EXPECT_EQ(Progress.ProgressForm, &main);
}

TEST_F(ProgressPanelTest, TheLockNoticeAndFailingSteps) {
    Progress.LockText = "If you can read this, then VELT has probably encountered non-ASCII characters";
    Words.MSG = "lock";
    StatusUpdate();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"lock " + Progress.LockText}));

    // One label that fails does not stop the others.
    Words.MSG.clear();
    main.calls.clear();
    // The recorder now throws from SetInfoText. The exception must stay inside StatusUpdate, and
    // the three steps after it still run.
    main.failInfo = true;
    StatusUpdate();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"type RAW", "progress Unpacking datafile . . .", "refresh"}));

    // Nothing installed: nothing happens.
    Progress.ProgressForm = nullptr;
    StatusScreen();
    StatusUpdate();
    HideProcessPanel();
    SetProgressForeColor(12);
}
