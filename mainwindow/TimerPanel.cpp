/*
 * Paints the timer panel from top to bottom, each filled box before its heading and value, since a
 * box drawn later would cover them. The optional beep comes first, and the times are formatted
 * from minutes of the day.
 */
#include "mainwindow/TimerPanel.h"

#include "core/DrawState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Services.h"

namespace velt {

namespace {

constexpr long kGreen = 2;  // colour number of the boxes

void Box(double top) { Lines(50, top, 50 + 825, top + 350, kGreen, 2); }

}  // namespace

std::string MinuteOfDayText(long minute) {
    // Hours are not wrapped at 24, so 1500 gives "25:00".
    const long hours = minute / 60;
    return vb::Format(hours, "00") + ":" + vb::Format(minute - 60 * hours, "00");
}

void TimerDisplay(long nextStart, long lastStart) {
    // The request is cleared only when the beep sounds; with the option off it stays pending.
    if (Sys.Beeping && TimerPanel.BeepPending == 1) {
        platform::CurrentServices().Beep();
        TimerPanel.BeepPending = 0;
    }
    const long text = Draw.BackColorNum;
    Box(200);
    Prints(100, 250, "Download Timer", text);
    Prints(275, 400, vb::FormatDate(vb::Now(), "hh:nn:ss"), text);
    Box(800);
    Prints(120, 850, "Next Download", text);
    Prints(335, 1000, MinuteOfDayText(nextStart), text);
    if (lastStart != 0) {
        Box(1400);
        Prints(120, 1450, "Last Download", text);
        Prints(335, 1600, MinuteOfDayText(lastStart), text);
    }
}

}  // namespace velt
