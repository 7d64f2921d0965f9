#pragma once
// The rules of the Display Preferences tab of the Program Options: the start display
// (the display the program opens with, SSOption25) and the wind-plot interval boxes.

#include <cstdint>
#include <string>

namespace velt {

// One start display: what its option sets, and, when the window was opened from the main
// window, the display menu it checks there with the weather-mode flag and the mode word
// of the diagram drawing.
struct StartDisplay {
    const char* caption;
    const char* defaultDiagram;  // DefaultDiagram_s
    const char* autoType;        // nullptr: AutoType unchanged
    const char* menu;            // nullptr: no menu of the main window is touched
    int16_t weatherMode;         // Display.WxDisplay
    const char* modeSeq;         // Display.DisplayModeSeq_s
};
inline constexpr int kStartDisplays = 9;
inline constexpr int kCustomViewDisplay = 6;
const StartDisplay& StartDisplayOption(int index);

// The option shown for the stored words: Severe, Winter, Fire, Soundingram and XSection
// first, then the Custom View by the start-up type, then Doppler and Tropical; else Main.
int StartDisplayIndex(const std::string& defaultDiagram, const std::string& autoType);
// The time-series plotting rule belongs to the sounding displays only.
inline bool TimeSeriesRuleShown(int index) { return index >= 0 && index <= 3; }

// Plot every n-th wind: the box's number rounded (halves to even), within 1 to 999.
int16_t WindPlotInterval(const std::string& text);

}  // namespace velt
