#pragma once
// Layer means of a pressure layer (temperature, dew-point depression, relative humidity,
// virtual temperature, density), the surface-layer values built on them, the potential
// vorticity of each level and the carburettor-icing category of a temperature and dew point.

#include <cstdint>

namespace velt {

struct LayerMean {
    float T = -999;        // deg C
    float DPD = -999;      // deg C
    float RH = -999;       // whole percent
    float Tv = -999;       // K
    float Density = -999;  // kg/m3
};
// Means over the layer between two pressures (mb, either order). While a sounding is stepped
// through (Modes.ScrollKey set) only the reported levels are averaged, otherwise every whole
// millibar. The humidity means count only where a dew point exists; the virtual temperature and
// density wherever there is a temperature, with the dry air's values where there is no dew
// point; -999 where nothing counted.
LayerMean MeanDPDRH(double bottom, double top);

// MeanDPD and MeanRH from the surface to 750 mb, Tdiff3000ft, RH3000ft and ThetaE4000ft.
void MeanSFC750();

// Analysis.PVU of every pressure level.
void PotVortCalc();

// Carburettor-icing category 0 (none) to 4 (serious) of air at T with dew point Td (deg C).
int16_t CBIcalc(double T, double Td);

}  // namespace velt
