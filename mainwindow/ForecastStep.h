#pragma once
// The forecast window's work on the main window's sounding (no Qt): the copies it keeps, the
// forecast step that turns the unforecast sounding into the forecast for ForecastHour, analyses
// it, filters it quietly and draws it on the main diagram, and the thermal-wind pass it prepares
// when it opens. The window itself is mainwindow/ui/ForecastWindow.

#include <cstdint>
#include <optional>
#include <string>

#include "core/MakerAddresses.h"
#include "sounding/CurrentSounding.h"

namespace velt {

inline constexpr const char* kForecastForm = "ForecastHodo";
inline constexpr const char* kForecastCaption = " Forecast . . .";
inline constexpr const char* kForecastSurface = "forecasthodo";
inline constexpr int16_t kForecastHelpTopic = 2050;

// The form variables of the forecast window. Flags hold -1/0.
struct ForecastFormState {
    std::string StepWord_s;       // "up" after a forward step, "down" after a backward one or Restore
    int16_t Loading = 0;          // -1 while the window opens
    int16_t AutoSaveOn = 0;       // the time-series file gets a record per hour shown
    int16_t SearchPending = 0;    // multi-station mode before its search
    int16_t ThermalToo = 0;       // multi-station mode with the single-station rules as well
    int16_t ManualUpwind = 0;
    int16_t MaxHourShown = 0;     // -1 once "Max forecast hour reached" was shown for this search
    int16_t ForecastDrawing = 0;  // -1 while a step draws the forecast
    std::string SavedDataForm_s;  // DataForm$ as the base copy found it
    // The whole sounding the base copy was taken from: a step's level filter resets the sounding
    // to its levels, and hour 0 is that sounding again with its station, time, clouds and storm.
    std::optional<CurrentSounding> WholeBase;
    std::string SeriesFile;       // the time-series file (the auto-save options' choice)
    bool test = false;            // the auto-save options closed confirmed
};
inline ForecastFormState FcstForm;

// The address of the forecast help video: a setting an installation may point elsewhere; only
// http and https addresses are opened.
struct ForecastWindowSettings {
    std::string VideoAddress = std::string(MakerVideoPage) + "ForecastSounding.mp4";
};
inline ForecastWindowSettings FcstSettings;

// BaseSounding: the sounding (and its format word, which becomes "RAW") copied, and back whole
// with the old-sounding copy refilled.
void SaveBaseSounding();
void RestoreBaseSounding();
// StartSounding: the sounding and its whole-metre elevation copied (and the old-sounding copy
// set), and back, then analysed.
void SaveStartSounding();
void RestoreStartSounding();

// ThermalToo off, the thermal-wind pass on the base copy, the toolbar's profiles cleared.
void PrepareHodoFront();

// The multi-station limits strip of the search's layers drawn on the main diagram.
void ShowForecastLimits();

// The unforecast sounding shown again: analysed, drawn and titled.
void ShowHourZero();

// The forecast for ForecastHour from BaseSounding: the rules of the mode, the conditioning,
// the quiet analysis and level filter, the drawing.
void ForecastStep();

}  // namespace velt
