#pragma once
// Edit > "Filter Sounding Data using WMO Coded rules ..." (Ctrl+Y): the run around the two
// selection stages of LevelFilter.h. It decides what the user sees (the advice for soundings
// that are not dense, the notice before, the standby panel and progress bar during, the
// summary after), keeps the station header through the reset of the sounding, analyses between
// and after the stages and redraws. Other commands call it quietly through the mode flags of
// RunModes: EncodingWMO, EncodingCSV, ForecastMode, SectionSounding.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The caption of the standby panel while the run works.
inline constexpr const char* kFilterStandbyText = "Standby while data is being filtered  .  .  .  .  .";
inline constexpr const char* kFilterNoticeTitle = " VELT sounding filter process . . .";
inline constexpr const char* kFilterResultsTitle = " Filter results";
// Below this many merged levels the sounding is not dense and the run gives its advice.
inline constexpr long kDenseMergedLevels = 100;

// The check boxes of the notice and of the summary set FilterNoticeOff and FilterResultOff of
// the main window's display options (DisplayOptions.h), which its settings file keeps.
struct LevelFilterState {
    std::string A_s;  // the advice's and the summary's text
    int test1 = 0;    // 1 when the notice's or the summary's check box was ticked
};
inline LevelFilterState Filtering;

// The windows the run shows. The main window installs the panel and the bar; the notice and
// the summary are installed by their own windows. An empty notice or summary is asked through
// the prompts (no check box there: test1 stays 0); an empty panel or bar shows nothing.
struct FilterRunWindows {
    // The notice: leaves MSG "Exit" when closed without Continue, "Continue" otherwise, and test1.
    std::function<void()> FilterSoundOne;
    // The summary of A_s: leaves test1.
    std::function<void()> FilterSoundTwo;
    // SSPanel1 with its caption, shown and repainted at once, or hidden.
    std::function<void(bool shown, const std::string& caption)> StandbyPanel;
    // ProgressBar1 (0 to 30000) shown at its place and SSPanel2 hidden, or the bar hidden.
    std::function<void(bool shown)> ProgressBar;
    // ProgressBar1's value, painted at once.
    std::function<void(int value)> ProgressValue;
    // The main window's picture refreshed after the notice, and cleared (Cls) for the forecast.
    std::function<void()> RefreshSurface;
    std::function<void()> ClearSurface;
};
inline FilterRunWindows FilterWindows;

// The run. The sounding holds the filtered levels afterwards (analysed unless SectionSounding
// or ForecastMode), FilteredFlag is -1 after a completed run, and the format words are "RAW".
// The advice answered Cancel or the notice closed without Continue leaves the sounding as it
// was.
void mnuFilter_Click();

// The summary's text for the level counts before and after.
std::string FilterSummary(long presBefore, long presAfter, long windBefore, long windAfter);

}  // namespace velt
