#pragma once
// Keeping forecast soundings: the names proposed for a forecast file, and the forecast
// time-series file, a banner and then one small VELT/CSV-like record per forecast hour shown,
// each record appended in its own open-append-close cycle so the file is whole after every
// step. Lines end in CR LF.

#include <cstdint>
#include <string>

namespace velt {

inline constexpr const char* kSeriesBanner = "This is a VELT Forecast Time-Series CSV File.";
inline constexpr const char* kForecastSuffix = "_Forecast";

// The name "Save" proposes: the text before the first ".", "_Forecast" and the text from the
// last "." on (KDEN.0612.csv gives KDEN_Forecast.csv).
std::string ForecastSaveName(const std::string& veltName);
// The name the auto-save options propose: "_Forecast" before the last "." only
// (a.b.csv gives a.b_Forecast.csv).
std::string AutoSaveFileName(const std::string& veltName);

// The hour as the window and the records show it: "+6", "0", "-12".
std::string ForecastHourText(int16_t hour);

// The two banner lines: the banner, then the path padded to the next 14-character print zone
// and the date as mm-dd-yyyy.
std::string SeriesBanner(const std::string& path, int year, int month, int day);
// The record of the analysed sounding for the hour.
std::string SeriesRecord(int16_t hour);

// Creates (replaces) the file with its banner dated today. A file that cannot be written
// raises run-time error 75.
void StartSeriesFile(const std::string& path);
// Appends the record of the analysed sounding for ForecastHour. Error 75 as above.
void WriteSeriesRecord(const std::string& path);

}  // namespace velt
