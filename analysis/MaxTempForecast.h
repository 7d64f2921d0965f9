#pragma once
// The afternoon maximum surface temperature from a morning sounding by the equal-area method of
// Gold (1933): the sun's elevation and the season give the depth that the day's heating mixes,
// the surface warms along the dry adiabat from the top of that layer, and the cloud, wind and
// month restrictions reduce the warming. The forecast replaces the surface temperature, runs
// the analysis again and mixes the lowest layer; the main window refreshes itself afterwards.

#include <string>

namespace velt {

// The worst cloud retention of the current sounding's cloud layers: the smallest retention
// percentage / 100 of the layers the restriction table counts, with that layer's label
// ("ST-OVC"); 1 and an empty label when none counts or no sounding is loaded.
struct CloudRetention {
    float factor = 1;
    std::string label;
};
CloudRetention WorstCloud();

// The sine of the sun's elevation (0 when below the horizon) at latitude phi (degrees) on the
// day of the year, at the local hour h as the forecast takes it (hours after noon count as
// morning hours of the next turn: the hour angle is (min(12 - h, 12) - 12) x 15 degrees).
double SunElevationSine(double phi, int dayOfYear, double h);

// Runs the forecast. False when it was cancelled at the evening-sounding question or a
// run-time error ended it (reported through Errors); then nothing after the failing step has
// been changed.
bool MaxTempForecast();

}  // namespace velt
