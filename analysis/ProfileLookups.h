#pragma once
// Values of the loaded, analysed sounding at any level, interpolated linearly in ln p:
// GetTEMP (one of 24 per-level quantities at a pressure), GetPRESS (pressure at a height),
// GetHeight (height at a pressure) and GetPRESStmp (where the temperature first reaches a
// value). None keeps state between calls. GetTEMP, GetPRESS and GetPRESStmp trap nothing: an
// arithmetic failure (two levels with one pressure) reaches the caller's error trap.

#include <cstdint>
#include <memory>
#include <string_view>

namespace velt {

// Missing markers of the lookups.
inline constexpr float kMissingTemp = 9999.0f;
inline constexpr int32_t kNoHeight = -999;

// Quantity codes of GetTEMP.
namespace quantity {
inline constexpr int Temperature = 1;      // TMP, deg C (missing 9999)
inline constexpr int DewPoint = 2;         // DPT, deg C
inline constexpr int WetBulb = 3;          // WetBulbT, deg C
inline constexpr int ThetaE = 4;           // K
inline constexpr int Theta = 5;            // K
inline constexpr int RelHumidity = 6;      // ratio
inline constexpr int MixingRatio = 7;      // returned in g/kg (missing 999.9 x 1000)
inline constexpr int VirtualTemp = 8;      // K
inline constexpr int Height = 9;           // feet above mean sea level, unrounded
inline constexpr int PrecipWater = 10;     // inches, through PTtoAll
inline constexpr int ParcelTemp = 11;      // ParcelTmb of the whole millibar below (missing 9999)
inline constexpr int ThetaEIce = 12;       // K
inline constexpr int Density = 13;         // kg/m3
inline constexpr int DensityAltitude = 14; // feet
inline constexpr int Refractivity = 15;    // N units
inline constexpr int PotentialRefractivity = 16;
inline constexpr int RelHumidityIce = 17;  // ratio
inline constexpr int LiquidWater = 18;     // g/m3, unrounded
inline constexpr int LiquidWaterColumn = 19;  // LIQW, only with its flag
inline constexpr int VapourDensity = 20;      // VDEN, only with its flag
inline constexpr int PotentialVorticity = 21;
inline constexpr int AbsoluteHumidity = 22;   // g/m3
inline constexpr int ThetaV = 23;             // K
inline constexpr int ThetaESaturatedWetBulb = 24;  // K: saturated theta-e at the wet-bulb temperature
}  // namespace quantity

// The quantity at pressure P (mb). The result is rounded (halves away from zero) to one
// decimal for codes 1-5, 8 and 11, two for 6, 10, 12-17 and 22-24, three for 7, or to three
// for all of these when `precise` is non-zero; codes 9 and 18-21 are not rounded. Outside the
// profile (unless a lifted copy is shown, which extrapolates), for a missing dew point, an
// absent optional column or an unknown code the result is the missing marker: 9999 for codes 1
// and 11, 999.9 for the others (999900 for code 7).
double GetTEMP(double P, int code, int16_t precise);

// What GetTEMP answers for a missing value of quantity `code`, exactly as it answers it: 9999
// for codes 1 and 11, 999.9 x 1000 for code 7, the 32-bit 999.9 for codes 18-21 and the 64-bit
// 999.9 for the others. A caller tests a looked-up value against this, never against a marker
// of another width (a double never equals 999.9f).
double GetTEMPMissing(int code);

// GetTEMP for many pressures while the profile stays as it is: where the pressures fall strictly
// from level 1 up (checked once, when made) the levels are found next to the ones found last or
// by bisection, otherwise by GetTEMP's own scans; each level's logarithm is taken once, and
// several quantities at one pressure share its search. The answers are GetTEMP's.
class ProfileLookup {
public:
    ProfileLookup();
    ~ProfileLookup();
    ProfileLookup(const ProfileLookup&) = delete;
    ProfileLookup& operator=(const ProfileLookup&) = delete;
    double operator()(double P, int code, int16_t precise = 0) const;

private:
    struct Memory;
    bool falling_ = false;
    std::unique_ptr<Memory> memory_;
};

// Pressure (mb) at a height in metres above mean sea level; extrapolates beyond the profile,
// and with fewer than two pressure levels gives the standard atmosphere. Never fails for lack
// of data.
double GetPRESS(double heightM);

// GetPRESS for many heights while the profile stays as it is: where the level heights rise
// strictly (checked once, when made) the levels are found next to the ones found last or by
// bisection, each level's logarithm taken once; otherwise by GetPRESS itself. The answers are
// GetPRESS's.
class PressureLookup {
public:
    PressureLookup();
    ~PressureLookup();
    PressureLookup(const PressureLookup&) = delete;
    PressureLookup& operator=(const PressureLookup&) = delete;
    double operator()(double heightM) const;

private:
    struct Memory;
    bool rising_ = false;
    std::unique_ptr<Memory> memory_;
};

// Height in whole feet above mean sea level at pressure P (mb); kNoHeight above the top level or
// without merged levels. Empties MSG; leaves "QC-CANCEL" there after an arithmetic failure.
int32_t GetHeight(double P);

// What HeightPressure (and the diagram's HeightScaler) answer for a height they cannot place.
inline constexpr double kNoHeightPlace = 99999;

// Pressure (mb) of a height (unit "FEET", "METER", anything else statute miles; above ground
// when HeightMode_s is "AGL") on the loaded sounding by its level heights, extrapolating with
// the two top or the two bottom levels beyond the sounding; kNoHeightPlace with fewer than two
// pressure levels. Needs no diagram: the diagram's HeightScaler places its answer.
double HeightPressure(double height, std::string_view unit);

// HeightPressure for many heights while the profile stays as it is: where the level heights do
// not fall from level 1 up (checked once, when made), the levels around a height are found by
// bisection instead of by the walk down from the top level. The answers are HeightPressure's.
class HeightPressureLookup {
public:
    HeightPressureLookup();
    double operator()(double height, std::string_view unit) const;

private:
    bool rising_ = false;
};

// Pressure (mb) at which the temperature profile first reaches T (deg C), searching upward the
// level pairs whose lower level's pressure is at or below `limit` (PRS(1) searches the whole
// profile); 0 when it never does. A pair whose two levels both have T answers with the lower
// level's pressure.
double GetPRESStmp(double T, double limit);

}  // namespace velt
