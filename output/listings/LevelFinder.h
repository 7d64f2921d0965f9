#pragma once
// Small level procedures of the listings window that other parts call too: the refractive
// ducting (trapping) test of a layer, the level at which the temperature reaches a value, the
// text pieces of the analyses listing, and the lightning marker and clear-air turbulence
// probability of a merged level.

#include <string>

namespace velt {

// The ducting test of the layer between level a (the upper) and level b (the lower). With mode
// "PRS" they are pressure levels, otherwise merged levels. The refractivity gradient
// -dN/dz in N units per km above DuctingThreshold marks a trapping layer: MSG is then "yes",
// else empty. Returns the same answer.
bool Duct(long a, long b, const std::string& mode);

// The line of the level at which the temperature reaches findTemp (deg C), in two pieces: the
// lead "The -20 C level " and the rest "is at 458 mb  19520 ft,AGL   20100 ft,MSL   Wind: 265/48
// kts", or "n/a" when the profile does not cross findTemp below its top. The highest crossing
// is found. Pressures are written with List.PressureFormat.
struct FoundLevel {
    std::string A_s;
    std::string b_s;
};
FoundLevel FindLevel(float findTemp);

// " 850 mb   12.3 C   4800 ft  ( 5200ft)": pressure, temperature (left out for -999 or less)
// and height above ground (feet) with its height above sea level.
std::string FormatLevel(double p, double t, double h);

// Knots to whole miles per hour (x 1.15155, halves to even).
long KnotsToMph(double knots);

// "Lightning" for a merged level at least 3000 ft above ground whose cloud category begins with
// "CB" or "CU", whose dew-point depression is below 5.1 deg C and whose temperature lies within
// 8 deg C of 0; otherwise empty.
std::string CloudLightningMark(long n);

// The clear-air turbulence probability of merged level i from its Richardson number, right
// aligned in three characters and followed by "%" (" 50%").
std::string TurbulencePercent(long i);

}  // namespace velt
