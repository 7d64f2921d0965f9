#pragma once
// The pressures of a radiometer profile: the heights above the instrument turned into pressures
// by integrating the hydrostatic equation upward from the surface pressure the file gives, with
// the virtual temperature of each level. The level and the scan decoders both use it.

namespace velt::frame {

class HydrostaticColumn {
public:
    // `elevation`: the station elevation (m above sea level).
    explicit HydrostaticColumn(double elevation) : elevation_(elevation) {}

    // The first-guess pressure (mb; to two decimals when `rounded`) at z metres above the
    // instrument: the standard atmosphere at z + elevation, shifted so that the first level
    // added lies at `surface`, the file's surface pressure.
    double FirstGuess(double z, double surface, bool rounded = true) const;
    // Adds a level at z with its first-guess pressure, temperature and dew point (deg C, 999.9
    // missing) and returns its pressure: the first level's first guess (the surface pressure),
    // then p(below) / 10^(dz / (67.442 Tm)), Tm the mean virtual temperature of the layer. A
    // level never added (a failed read) leaves the column as it was.
    double Add(double z, double firstGuess, double temperature, double dewPoint);

    // The virtual temperature (K) at pressure p (mb): (w / 0.62198 + 1) / (w + 1) (273.15 + T),
    // w = 0.62198 e / (p - e), e the vapour pressure at the dew point; a missing dew point (999.9)
    // is dry air (e = 0).
    static double VirtualTemperature(double pressure, double temperature, double dewPoint);

private:
    double offset(double z, double surface) const;

    double elevation_;
    bool started_ = false;
    double offset_ = 0;
    double z_ = 0, p_ = 0, tv_ = 0;
};

}  // namespace velt::frame
