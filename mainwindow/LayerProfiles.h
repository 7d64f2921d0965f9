#pragma once
// The one-millibar profiles of the loaded sounding (temperature, potential temperature,
// dew-point depression, relative humidity), the mean bulk Richardson number of a layer, and the
// layer quantities the advanced export asks for. Plain logic: reads the current sounding and its
// analysis results, draws nothing.

#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr float kNoLayerValue = -999;

// The profiles, indexed by whole millibars 1..Int(PRS(1) + 0.5); only the millibars from the
// surface down to the top (both rounded down) are filled, -999 where a value is missing, 0
// outside that range.
struct SliceProfiles {
    vb::Array<float> TempProfile, ThetaProfile, DpdProfile, RhProfile;
};
inline SliceProfiles Slices;

// The layer the advanced export hands over and the answer it reads back. In pressure mode
// LayerBound2 is the bottom and LayerBound1 the top pressure (mb); in height mode LayerBound1 is
// the bottom and LayerBound2 the top height (km above ground). -999 = not available.
struct LayerExportCells {
    float LayerBound1 = 0, LayerBound2 = 0;
    float LayerExportValue = kNoLayerValue;
};
inline LayerExportCells LayerExport;

// Rebuilds the four profiles, then the surface-to-750 mb means.
void SliceGenerateRH();
// Empties the profiles (the analyzer closed).
void ReleaseSliceProfiles();

// The mean bulk Richardson number between pressures a and b (either order, each rounded to a
// whole millibar), from one-millibar steps; -999 when no step has a usable shear.
float SliceRi(float a, float b);

// The sum and count of the entries of a profile over every whole millibar from `from` to `to`
// inclusive (either order) that are not missing; millibars outside the profile are skipped.
struct ProfileSum {
    double sum = 0;
    long count = 0;
};
ProfileSum SumProfile(const vb::Array<float>& profile, long from, long to);

// Precipitable water (inches) of the merged levels between the two pressures (either order);
// the per-level value at the middle pressure when no merged level falls inside.
double LayerWater(double p1, double p2);

// One layer quantity ("DPD", "Temp", "Theta", "RH", "Water", "Ri", "CAPE") into
// LayerExport.LayerExportValue. `unit` is the export column's label: a final "F" gives deg F for
// "Temp" and "DPD", a final "cm" centimetres for "Water". `mode` "hgt" reads the bounds as
// heights.
void SliceDataExport(const std::string& quantity, const std::string& unit, const std::string& mode);

}  // namespace velt
