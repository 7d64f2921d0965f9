#pragma once
// Layer and height arithmetic on the loaded sounding: layer thickness and lapse rate, height
// and temperature at any pressure, the 1000-mb height and heights below the station, height
// conversions, the pressure carried in an icing value and the lapse rate over 1000 ft.
// Heights of the sounding are whole feet above mean sea level (LvlHgt). Nothing here traps
// errors: an arithmetic failure reaches the caller's error trap.

#include <cstdint>

#include "analysis/ProfileLookups.h"

namespace velt {

struct LayerThickness {
    double metres = 0;       // 0 when the layer cannot be measured
    double topTemp = 0;      // deg C at the layer top (also left in Engine.x when measured)
    double lapseRate = -999; // deg C per km, negative when cooling upward (also Engine.Scratch1)
};
// Thickness of the layer from the bottom pressure P1 to the top pressure P2 (mb). A bottom
// below the station is measured only when it is 1000 mb (from Hgt1000mb, lapse rate 0); a layer
// outside the profile or deeper than 32000 ft gives 0.
LayerThickness Thickness(double P1, double P2);

struct HeightAndTemp {
    float height = 0;       // feet above mean sea level, to 0.1
    double temperature = 0; // deg C
};
// Height and temperature at pressure P, interpolated (or extrapolated) linearly in ln p.
HeightAndTemp IntervalCalc(double P);

// Sets Analysis.Hgt1000mb: the height of 1000 mb in whole metres above mean sea level.
void Height100mb();

// Height (whole metres above mean sea level, never below 0) of a pressure below the station:
// the mean of the extrapolation of the two lowest levels and of the lowest 100 mb's gradient
// carried down; the first alone when the second has no height to start from.
int16_t HeightBelowSurface(int16_t P);

// Whole feet above mean sea level of a height given as: 1 feet above ground, 2 feet above mean
// sea level, 3 metres above ground, 4 metres above mean sea level; other modes unchanged.
int32_t ConvertHeight(int mode, double H);

// The whole-millibar pressure kept in an icing value -999 - p/10000.
int16_t BasePres(double v);

// Temperature fall per 1000 ft (deg C) at merged level k, which must carry a pressure level:
// over the 1000 ft above it, or the 1000 ft below the top level; 0 for a layer under 1 ft.
float LapseRate1000ft(long k);
// The same for many levels of one profile, its lookups made once by the caller.
float LapseRate1000ft(long k, const PressureLookup& pressureAt, const ProfileLookup& temperatureAt);

}  // namespace velt
