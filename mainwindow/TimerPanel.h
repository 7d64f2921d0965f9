#pragma once
// Sounding.TimerDisplay: the download-timer panel drawn on the main window: three green boxes
// with the clock, the next start and (when there was one) the last start. No command calls it;
// the Batch & Timer window shows the same values in its own labels.

#include <cstdint>
#include <string>

namespace velt {

struct TimerPanelState {
    int16_t BeepPending = 0;  // 1: the next panel beeps once (with the beep option on)
    // -1 while the download-timer processor works through its soundings (also TimerProcessing):
    // the METAR line is not drawn meanwhile.
    int16_t TimerProcessing = 0;
};
inline TimerPanelState TimerPanel;

// A minute of the day as two-digit hours ":" two-digit minutes (75 gives "01:15").
std::string MinuteOfDayText(long minute);
// Draws the panel; `nextStart` and `lastStart` are minutes of the day, 0 for no last start.
void TimerDisplay(long nextStart, long lastStart);

}  // namespace velt
