#pragma once
// Forecast > "Forecast Sounding Profile": the shown sounding prepared for the forecast window
// (optional columns it cannot forecast dropped after a notice, dense soundings filtered, the
// sounding kept in "Forecasted.dat"), the window opened modally, and afterwards the main window
// put back together: the sounding as it was becomes the reference copy for Restore, a forecast
// profile the window made becomes the current sounding in the RAW form, and the diagram is
// redrawn. The forecast itself is the forecast window's work.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

inline constexpr const char* kForecastedFile = "Forecasted.dat";

// The forecast window (mainwindow/ui/ForecastWindow), installed with the main window: it runs
// modally, and when it replaces the current sounding by a forecast profile it sets
// MainWin.SoundingAltered to -1. Not installed: HookMissing.
inline std::function<void()> ForecastHodo;

struct ForecastCommandState {
    // -1 while the current sounding is a forecast profile: Restore then reloads the sounding kept
    // in "Forecasted.dat" in its kept file format.
    int16_t ForecastShown = 0;
    std::string ForecastFileFormat;
};
inline ForecastCommandState Forecasting;

void mnuFrcstSounding_Click();

}  // namespace velt
