#pragma once
// The reference-curve tables VELT.WET (lines of constant saturation mixing ratio) and VELT.SAT
// (saturated adiabats), computed with the program's own moisture formulas, so they follow
// the ice option like the analysis does. Both are item files without marker lines; the
// pressures are not stored: writer and reader share the fixed lists below.
//
// VELT.WET: 40, then per line its mixing ratio (g/kg) and 10, then its 10 temperatures.
// VELT.SAT: 32, then per adiabat its wet-bulb potential temperature (deg C) and 28, then its
// 28 temperatures. Temperatures in deg C rounded to two decimals.

#include <array>
#include <string_view>

namespace velt {

inline constexpr std::string_view kWetTableName = "VELT.WET";
inline constexpr std::string_view kSatTableName = "VELT.SAT";

inline constexpr std::array<float, 10> kWetTablePressures{1050, 1000, 900, 800, 700, 600, 500, 400, 300, 200};
inline constexpr std::array<float, 28> kSatTablePressures{
    1050, 1000, 950, 900, 850, 800, 750, 700, 650, 600, 550, 500, 475, 450,
    425,  400,  375, 350, 325, 300, 275, 250, 225, 200, 175, 150, 125, 100};

// The most secant steps the mixing-ratio search takes; it settles in a handful.
inline constexpr int kMaxMixRatioSteps = 100;

// Writes VELT.WET into Paths.DriveAllUsers when Paths.ServerPC is -1 (this run may write the
// shared tables); otherwise does nothing. The file is replaced only when complete: a
// temperature search that does not settle raises run-time error 6 and leaves the old table.
void MakeWETFile();
// The same for VELT.SAT; a saturated adiabat that cannot be followed raises error 6 too.
// LPLindex is left as it was.
void MakeSATFile();

// Temperature (deg C) at p (mb) whose saturation mixing ratio is w (g/kg), by a secant search
// from T to within w/1000 g/kg. Raises error 6 when it has not settled after
// kMaxMixRatioSteps steps.
double MixRatioTemperature(double p, double w, double T);

// Temperature (deg C) at p (mb) on the saturated adiabat of wet-bulb potential temperature
// thetaW (deg C), searched from the first guess (the caller keeps LPLindex at no parcel level).
// Raises error 6 naming the adiabat and the pressure when the search fails.
float SaturatedAdiabatAt(float thetaW, float p, double guess);

// A temperature as the tables keep it: rounded to two decimals, halves away from zero.
float TableValue(double T);

}  // namespace velt
