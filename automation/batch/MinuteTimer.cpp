/*
 * Starts the scheduled runs of the Batch & Timer window. A tick turns the clock into a minute of
 * the day and compares it with the start minute kept in TimerForm. When they differ, only the
 * displayed texts are refreshed; when they are equal, the input chosen by the settings is run as
 * an unattended run. Afterwards the start minute is moved past the end of the run, and the timer
 * is armed again if Modes.TimerActive is still set.
 */
#include "automation/batch/MinuteTimer.h"

#include <cmath>

#include "automation/batch/AutoMerge.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/RunDriver.h"
#include "automation/batch/SpecialDownloads.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Services.h"

namespace velt {

namespace {

void Checkpoint(const std::string& step) { LogCheck("DownloadTimerForm:Timer:" + step); }

std::string Two(long v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// TimerClock, when set, replaces the system clock for both the start test and the measured run
// length, so the two stay consistent.
vb::Date TimerNow() { return TimerClock ? TimerClock() : vb::Now(); }

int16_t NextStartTime(int16_t startTime, int16_t interval, int16_t currentTime, double batchLength,
                      int16_t endMinute) {
    // The minutes of the run on the count of the start minute: a start at midnight is counted
    // as 1440 while the clock's minute of the day is 0.
    const long dayOffset = startTime >= 1440 ? 1440 : 0;
    // For a start at 1440 with an interval of 30, the clock reads 0 and begun is 1440. A run
    // ending at minute 5 has its end at 1445, next is 1470, and the result is 30.
    const long begun = currentTime + dayOffset;
    long next = startTime + interval;
    // A run longer than the interval gives up one more start: start 600, interval 60 and a run of
    // 75 minutes ending at 675 move next from 660 to 720.
    if (batchLength > interval) {
        next += interval;
        if (next < begun) next = begun;
    }
    // The run's end on the same count (a run past midnight ends on the next day).
    long end = endMinute + dayOffset;
    // An end before the beginning means that midnight was passed: begun at 1430 and ended at
    // minute 5 gives 1445.
    if (end < begun) end += 1440;
    // The next start must lie after the minute in which the run ended, because a start minute
    // already passed would not be met again until the next day. An interval of 0 would keep this
    // loop from ending, hence the test.
    if (interval > 0)
        while (next <= end) next += interval;
    while (next > 1440) next -= 1440;
    // The result stays within 1440, and midnight may come out as 1440 instead of 0. TimerTick
    // allows for that with FDGR.
    return static_cast<int16_t>(next);
}

std::string MinuteText(long minute) {
    const long h = minute / 60;
    return Two(h) + ":" + Two(minute - 60 * h);
}

TimerDisplayTexts TimerDisplayFor(vb::Date now, long next, long last) {
    TimerDisplayTexts t;
    t.beep = Sys.Beeping && Batch.BeepCount == 1;
    const std::string clock = vb::FormatDate(now, "hh:nn:ss");
    t.clock = "Download Timer: " + clock;
    t.next = "Next Download: " + MinuteText(next);
    t.caption = clock + " > " + MinuteText(next);
    // A last start of 0 stands for "none" and leaves this text empty.
    if (last != 0) t.last = "Last Download: " + MinuteText(last);
    return t;
}

// The order decides: an Internet address comes before the special downloads, and these come before
// the automatic merge. What remains is the plain file or folder search.
void RunScheduledInput() {
    if (Sys.DownloadLocation_s == "URL") {
        DownloadTimerDataURL();
    } else if (Sys.SpecialOptions) {
        SpecialProcessor();
    } else if (Sys.DownloadLocation_s == "PCpath" && Sys.DownloadTypeMode_s == "AutoMerge") {
        AutoMergeCode();
    } else {
        DownloadTimerData();
    }
}

void TimerTick() {
    DownloadTimerFormState& t = TimerForm;
    if (!t.Timer1Enabled) return;
    // 1.
    const vb::Date now = TimerNow();
    const std::string A = vb::FormatDate(now, "hh:nn");
    Checkpoint("100  A$ = " + A);
    const int16_t CurrentTime = static_cast<int16_t>(vb::Hour(now) * 60 + vb::Minute(now));
    Checkpoint("101  CurrentTime =" + vb::Str(CurrentTime));
    Checkpoint("102  StartTime =" + vb::Str(t.StartTime));
    // 2. Only equality starts a run.
    const int16_t FDGR = t.StartTime >= 1440 ? 1440 : 0;
    // For a start at 1440 the clock's minute 0 becomes 1440 and matches, while minute 600 becomes
    // 2040 and does not.
    if (CurrentTime + FDGR != t.StartTime) {
        Need(BatchWindows.TimerDisplay, "BatchWindows.TimerDisplay", TimerDisplayFor(now, t.StartTime, t.LastDownloadTime));
        return;
    }
    // 3.
    t.Timer1Enabled = 0;
    Checkpoint("111  StartTime =" + vb::Str(t.StartTime));
    Checkpoint("112  FDGR =" + vb::Str(FDGR));
    const vb::Date runStart = now;
    // 4.
    Need(BatchWindows.UnloadOtherWindows, "BatchWindows.UnloadOtherWindows");
    // 5.
    if (MainWin.SoundingAltered || MainWin.DragPending || MainWin.MouseDragMark) {
        Checkpoint("150  TIMER CHANGE");
        Words.MSG = Need(BatchWindows.ShowDownloadNotice, "BatchWindows.ShowDownloadNotice");
        if (Words.MSG == "cancel timer") {
            Checkpoint("150  CANCEL TIMER");
            StopBatchRun();
            return;
        }
    }
    // 6.
    t.LastDownloadTime = CurrentTime;
    // Emptied so that the test for "no file found" after the run sees only this run's word.
    Words.MSG.clear();
    PlotState.PlotCount = 0;
    Modes.DownloadMode = -1;
    Checkpoint("222");
    // 7. The run nobody watches: its boxes go to the quiet-mode store.
    {
        const int16_t kept = Batch.TimerTickRun;
        Batch.TimerTickRun = -1;
        struct PutBack {
            int16_t kept;
            // The destructor restores the earlier value even when the run leaves by an exception,
            // so later message boxes are not silenced by mistake.
            ~PutBack() { Batch.TimerTickRun = kept; }
        } putBack{kept};
        RunScheduledInput();
    }
    // 8.
    const vb::Date runEnd = TimerNow();
    Checkpoint("333");
    if (Paths.DataFileName == "error") {
        Checkpoint("444");
        SoundingTitle();
        if (Draw.DrawSurface) {
            const std::string lines[] = {"No data found or data error ...", "Confirm by manually loading data.",
                                         Paths.DriveFileName, vb::FormatDate(runEnd, "mm/dd/yyyy")};
            const double ys[] = {1500, 1800, 2100, 2300};
            for (int i = 0; i < 4; ++i) {
                Fontz(Fonts.FontArial8Bold);
                Prints(1800, ys[i], lines[i], Draw.ForeColorNum);
            }
        }
    }
    // 9. The length of the run in minutes, across midnight too.
    const double seconds = std::round((runEnd - runStart) * 86400.0);
    const double BatchLength = seconds / 60.0;
    Modes.DownloadMode = 0;
    const int16_t endMinute = static_cast<int16_t>(vb::Hour(runEnd) * 60 + vb::Minute(runEnd));
    t.StartTime = NextStartTime(t.StartTime, t.DownloadTimeInterval, CurrentTime, BatchLength, endMinute);
    Checkpoint("450  CurrentTime =" + vb::Str(CurrentTime));
    Checkpoint("451  StartTime =" + vb::Str(t.StartTime));
    Checkpoint("452  DownloadTimeInterval =" + vb::Str(t.DownloadTimeInterval));
    Checkpoint("453  BatchLength =" + vb::Str(BatchLength));
    Checkpoint("555  StartTime =" + vb::Str(t.StartTime));
    // 11.
    Checkpoint("666  MSG = " + Words.MSG);
    // With 0 the display drops its "Last Download" text, since this start brought no data.
    if (Words.MSG == kNoFileFound) t.LastDownloadTime = 0;
    Checkpoint("777");
    // A one-time run, or a run the search stopped, has closed the timer window: nothing to arm.
    if (Modes.TimerActive) t.Timer1Enabled = -1;
    Checkpoint("888");
}

}  // namespace velt
