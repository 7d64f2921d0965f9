#pragma once
// Fire-weather, comfort and downburst values of the analysed sounding: the ventilation index
// and its smoke-dispersion category, the Haines index, the Chandler burning index, the fire
// danger and Fosberg fire weather indices, the wind chill with the time to frostbite, the
// temperature-humidity index and the GOES hybrid microburst index. Each reads the current
// sounding and earlier analysis results and writes its own results in Analysis; none traps its
// errors (the analysis run's trap reports them).

#include <array>
#include <string>

namespace velt {

// The smoke-dispersion categories of the ventilation index, best first: the order of the
// category flags and lower limits of the .VAR file (Vent).
inline constexpr std::array<const char*, 6> kVentCategoryNames = {"Excellent", "Very Good", "Good",
                                                                 "Fair",      "Marginal",  "Poor"};

void VentIndexCalc();
void HainesCalc();
void Chandler();
void FireDangerIndex();
void FireWeatherIndex();
void WindChiller();
void HeatIndex();
void GOEShmi();

// Minutes until exposed skin freezes at T deg F in a wind of V mph: 5, 10, 30, or 60 for
// negligible.
float FrostbiteMinutes(double T, double V);

}  // namespace velt
