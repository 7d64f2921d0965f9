#pragma once
// The hypsometric equation as the analysis integrates the level heights, both ways: the
// thickness of a layer from the pressures and virtual temperatures of its two levels, and the
// pressures of a column whose heights are measured and whose pressures are not (RASS and
// radar profilers, tables of heights and temperatures). A reader that gave such a column the
// standard atmosphere's pressures would see its levels integrated to other heights than its
// own as soon as the air is warmer or colder than standard (1.3 % for 4 K); with the
// pressures from here the analysis integrates them back to the heights the file gives.

namespace velt {

// The mixing ratio (kg/kg) the level arrays keep for a vapour pressure e at P (mb): to 32
// bits, never negative.
float LevelMixingRatio(float P, double e);

// The virtual temperature (K) of a level without a dew point: its dry temperature T (deg C).
float DryVirtualTemperature(float T);
// The virtual temperature (K) of a level with temperature T (deg C) and mixing ratio w as kept.
float MoistVirtualTemperature(float T, float w);
// The virtual temperature the height integration takes for a level at P with temperature T and
// dew point Td (deg C, 999.9 for none): one of the two above.
float LevelVirtualTemperature(float P, float T, float Td);
// The density (kg/m3) of air at P (mb) with virtual temperature Tv (K), as the level arrays have
// it: P / Tv times 100 / Rd.
double AirDensity(double P, double Tv);

// The thickness (feet) of the layer from a level at Pbelow up to one at P (mb), the levels'
// virtual temperatures TvBelow and Tv (K): 221.266 ft/K times their mean times log10(Pbelow/P).
double LayerThicknessFeet(float Pbelow, float P, float TvBelow, float Tv);

// A column of levels with measured heights, from the lowest up: each level gets the pressure
// at which the layer from the level below is as thick as the file says.
class MeasuredHeightColumn {
public:
    // The lowest level: the pressure it is given, its height (m, in the reference of the
    // heights that follow), temperature and dew point (deg C, 999.9 for none).
    MeasuredHeightColumn(float pressure, double height, float temperature, float dewPoint);

    // The pressure (mb) of the next level, at `height` with its temperature and dew point.
    // The analysis keeps every level's height in whole feet and adds the next layer to that
    // rounded height; each layer is therefore aimed at the measured height from the rounded
    // one below, so that the roundings do not add up over a profile of a hundred levels.
    float Above(double height, float temperature, float dewPoint);

private:
    double base_;     // the lowest level's height (m)
    float p_;         // the pressure of the level below
    float tv_;        // its virtual temperature
    long roundedFt_;  // its height above the lowest level as the analysis keeps it (feet)
};

}  // namespace velt
