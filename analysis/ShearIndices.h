#pragma once
// Bulk wind shear over fixed and chosen layers, the bulk Richardson number shear, the vorticity
// generation parameter, the composite supercell, tornado and hail parameters, the Corfidi
// propagation vectors and the wind texts they are shown with.

#include <cstdint>
#include <string>

namespace velt {

// Shear from `bottomM` to `topM` metres above ground: the direction the shear vector (top wind
// minus bottom wind) comes from, and its magnitude in knots, or m/s with units 2. A missing
// wind at either end makes the magnitude 999 and leaves the direction.
void ShearCalc(double bottomM, double topM, int16_t& dir, float& magnitude, int16_t units);

void ShearLayer();
void BRNnbr();
void VGPcalc();
void CravenCalc();
// The supercell composite with the effective bulk shear in knots.
void SCPcalc(float& effectiveShear);
// The significant and violent tornado parameters with the effective-layer base (metres above
// ground) and the effective bulk shear (knots).
void STPcalc(float& effectiveBaseM, float& effectiveShear);
void SHIPcalc();
void MesoBetaCalc();

// A wind as text: direction "/" (left out for direction -1) and the speed converted by the unit
// code (1 knots " kts", 2 m/s " m/s", 3 mph " mph", other codes as given without unit), with
// one decimal unless decimals is 0, the unit text unless showUnit is 0.
std::string WindGroup_s(double dir, double spd, int16_t unit, int16_t decimals, int16_t showUnit);

}  // namespace velt
