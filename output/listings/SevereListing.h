#pragma once
// The severe-weather checklist (the listings window's Severe Weather tab): one line per row of
// the severe-weather parameter table that has a weight, with the weight, the parameter's name
// and its value in the Weak, Moderate or Strong column, then the weighted category totals and
// the VPM, the share of the listed weight that is Strong. It is written to Weather.Dat, with
// one record per listed row in Weather.Txt ("row,"short label",value"), both in the user folder.
//
// The analysis run (its VPM step), the scanner and the Severe display mode run it without the
// window: they put "VORTEX" in MSG first, and the run then stores the three totals and empties
// MSG instead of handing back the text.

#include <string>

namespace velt {

inline constexpr const char* kWeatherFile = "Weather.Dat";
inline constexpr const char* kWeatherRecordsFile = "Weather.Txt";
inline constexpr const char* kComputeOnlyWord = "VORTEX";

struct WeatherListing {
    bool display = false;  // false after a compute-only run
    std::string text;      // Weather.Dat as read back, in display mode
};

// Rewrites both work files and sets Analysis.VPM (-999 when no listed row has a value); with
// MSG "VORTEX" also Analysis.SvrWeakTotal, SvrModerateTotal, SvrStrongTotal, and MSG emptied.
// Run-time failures (a work file that cannot be written) reach the caller.
WeatherListing LoadWeather();

// Makes LoadWeather the analysis's compute-only checklist (SevereChecklist in
// analysis/ClassicIndices.h).
void InstallSevereChecklist();

// The weight field, the label and the blanks after it: 57 characters for a name of up to 45.
std::string WeatherRowLead(long i);

}  // namespace velt
