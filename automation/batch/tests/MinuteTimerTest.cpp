// The minute timer with an injected clock: the start minute, midnight, the next start after
// short and long runs, the notice before an unsaved sounding is disturbed, and the display.
// The run is the file input over a named file that is not there, which ends at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/MinuteTimer.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {
namespace {

vb::Date At(int h, int m, int s = 0) { return vb::DateSerial(2018, 12, 1) + vb::TimeSerial(h, m, s); }

class MinuteTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Sys.DownloadLocation_s = "PC";
        Sys.StartMode_s = "Timer";
        Sys.Continuous = -1;
        Batch.DownloadFilename_s = dir.file("missing.txt");
        SetDownloadTimerActive(true);
        BatchWindows.UnloadOtherWindows = [this] { ++unloads; };
        BatchWindows.ShowDownloadNotice = [this] {
            ++notices;
            return noticeWord;
        };
        BatchWindows.TimerDisplay = [this](const TimerDisplayTexts& t) { shown.push_back(t); };
        BatchWindows.UnloadTimerWindow = [this] { ++timerWindowClosed; };
        TimerClock = [this] {
            // The tick reads the clock at its start and once the run has returned.
            const vb::Date now = clockAt + (reads % 2 == 1 ? runMinutes / 1440.0 : 0);
            ++reads;
            return now;
        };
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Sys = {};
        Paths = {};
        Words = {};
        Modes = {};
        Batch = {};
        TimerForm = {};
        MainWin = {};
        Draw = {};
        BatchWindows = {};
        TimerClock = nullptr;
    }
    void Arm(int16_t start, int16_t interval) {
        TimerForm.StartTime = start;
        TimerForm.DownloadTimeInterval = interval;
        TimerForm.Timer1Enabled = -1;
    }
    // One tick at h:m; a run started by it takes runMinutes.
    void TickAt(int h, int m) {
        clockAt = At(h, m);
        reads = 0;
        TimerTick();
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    vb::Date clockAt = 0;
    double runMinutes = 1;
    int reads = 0;
    int unloads = 0, notices = 0, timerWindowClosed = 0;
    std::string noticeWord;
    std::vector<TimerDisplayTexts> shown;
};

TEST(NextStart, FollowsThePeriodAndTheRunsLength) {
    struct Case {
        int16_t start, interval, current;
        double length;
        int16_t end, next;
    };
    const Case cases[] = {
        {1410, 60, 1410, 1, 1411, 30},     // 23:30 + 60 = 1470, the next day's 00:30
        {1380, 60, 1380, 1, 1381, 1440},   // lands on midnight: 1440 stays
        {600, 10, 600, 15, 615, 620},      // a run longer than the period: two periods on
        {600, 10, 600, 45, 645, 650},      // still behind the run's end: whole periods after it
        {600, 10, 600, 5, 605, 610},       // a short run: one period
        {1430, 10, 1430, 45, 35, 40},      // a run past midnight ends on the next day
        {1440, 10, 0, 25, 25, 30},         // a run begun at midnight: after its end at 00:25
        {1440, 3, 0, 10, 10, 12},          // the same with a short period: after 00:10
        {0, 0, 0, 3, 3, 0},                // no period: nothing to step (and no endless loop)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.interval << " run " << c.length);
        EXPECT_EQ(NextStartTime(c.start, c.interval, c.current, c.length, c.end), c.next);
    }
}

TEST_F(MinuteTimerTest, RunsOnlyAtTheStartMinuteAndSchedulesAcrossMidnight) {
    Arm(1410, 60);
    TickAt(23, 29);
    EXPECT_EQ(unloads, 0);  // not yet: only the display
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].next, "Next Download: 23:30");

    TickAt(23, 30);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(TimerForm.StartTime, 30);
    EXPECT_EQ(TimerForm.Timer1Enabled, -1);
    EXPECT_EQ(Words.MSG, kNoFileFound);
    EXPECT_EQ(TimerForm.LastDownloadTime, 0);  // no file: the last label keeps its text

    TickAt(0, 29);
    EXPECT_EQ(unloads, 1);
    TickAt(0, 30);
    EXPECT_EQ(unloads, 2);
    EXPECT_EQ(TimerForm.StartTime, 90);
}

TEST_F(MinuteTimerTest, MidnightStartsAtMinuteZero) {
    Arm(1440, 60);
    TickAt(23, 59);
    EXPECT_EQ(unloads, 0);
    TickAt(0, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(TimerForm.StartTime, 60);
}

TEST_F(MinuteTimerTest, LongRunsMoveTheNextStartPastTheirEnd) {
    struct Case {
        double runMinutes;
        int16_t next;
    };
    for (const Case c : {Case{15, 620}, Case{45, 650}}) {
        SCOPED_TRACE(c.runMinutes);
        Arm(600, 10);
        runMinutes = c.runMinutes;
        TickAt(10, 0);
        EXPECT_EQ(TimerForm.StartTime, c.next);
    }
}

TEST_F(MinuteTimerTest, TheNoticeIsShownOnlyForAnUnsavedSounding) {
    Arm(600, 10);
    TickAt(10, 0);
    EXPECT_EQ(notices, 0);

    MainWin.SoundingAltered = -1;
    Arm(600, 10);
    TickAt(10, 0);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(TimerForm.StartTime, 610);  // continued: the run went on

    noticeWord = "cancel timer";
    Arm(600, 10);
    TickAt(10, 0);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(timerWindowClosed, 1);
    EXPECT_EQ(Modes.TimerActive, 0);
    EXPECT_EQ(TimerForm.Timer1Enabled, 0);
    EXPECT_EQ(TimerForm.StartTime, 600);  // no run, no new schedule
}

TEST_F(MinuteTimerTest, ARunThatClosedTheTimerWindowLeavesTheTimerOff) {
    // A one-time run ends timer mode; the tick does not arm the closed window's timer.
    Arm(600, 10);
    BatchWindows.ShowDownloadNotice = nullptr;
    Batch.DownloadFilename_s.clear();
    Sys.DownloadLocation_s = "PC";
    Sys.DownloadOnly = -1;  // the search stops the run at once
    TickAt(10, 0);
    EXPECT_EQ(timerWindowClosed, 1);
    EXPECT_EQ(TimerForm.Timer1Enabled, 0);
}

TEST_F(MinuteTimerTest, TheDisplayShowsMidnightAs2400AndTheLastStart) {
    TimerDisplayTexts t = TimerDisplayFor(At(13, 5, 9), 1440, 0);
    EXPECT_EQ(t.clock, "Download Timer: 13:05:09");
    EXPECT_EQ(t.next, "Next Download: 24:00");
    EXPECT_EQ(t.caption, "13:05:09 > 24:00");
    EXPECT_EQ(t.last, "");  // 0: the label keeps its text
    EXPECT_FALSE(t.beep);
    Sys.Beeping = -1;
    Batch.BeepCount = 1;
    t = TimerDisplayFor(At(13, 5, 9), 75, 605);
    EXPECT_EQ(t.next, "Next Download: 01:15");
    EXPECT_EQ(t.last, "Last Download: 10:05");
    EXPECT_TRUE(t.beep);
}

}  // namespace
}  // namespace velt
