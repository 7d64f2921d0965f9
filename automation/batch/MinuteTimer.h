#pragma once
// The minute timer of timer mode: each tick of the Batch & Timer window's one-second timer
// compares the minute of the day with the next start minute, and at that minute closes the
// other windows, asks before it disturbs an unsaved sounding, runs the input of the configured
// kind and schedules the next start. Between starts it shows the clock and the schedule.
//
// The tick reads the time of day from TimerClock, so a test steps minutes without waiting.

#include <cstdint>
#include <functional>
#include <string>

#include "core/VbDate.h"

namespace velt {

// The clock of the tick; empty: vb::Now.
inline std::function<vb::Date()> TimerClock;
vb::Date TimerNow();

// The next start after a run that started at StartTime (the minute of the day currentTime),
// took batchLength minutes and ended at the minute of the day endMinute: one interval on; two
// when the run took longer than one interval, raised to currentTime when below it; a start that
// still lies at or before the run's end moves on by whole intervals until it lies after it, so
// a long run does not silence the timer for a day. Above 1440 it is reduced by 1440; exactly
// 1440 stays and means midnight.
int16_t NextStartTime(int16_t startTime, int16_t interval, int16_t currentTime, double batchLength,
                      int16_t endMinute);

// A minute of the day as "hh:mm" (1440 as "24:00").
std::string MinuteText(long minute);

// The texts the window shows between starts.
struct TimerDisplayTexts {
    std::string clock;  // "Download Timer: " + hh:mm:ss
    std::string next;   // "Next Download: " + hh:mm
    std::string last;   // "Last Download: " + hh:mm; empty: the label keeps its text
    std::string caption;
    bool beep = false;  // the completion beeping sounds once this second
};
TimerDisplayTexts TimerDisplayFor(vb::Date now, long next, long last);

// One tick of Timer1. Does nothing while the timer is not enabled (TimerForm.Timer1Enabled).
void TimerTick();

// Runs the start of one scheduled run by input kind (the step the tick runs at its minute).
void RunScheduledInput();

}  // namespace velt
