#pragma once
// The largest hail diameter (inches) that convection from the convective condensation level can
// produce: a nomogram of the updraft's buoyancy at the -5 deg C level, then a second one for
// melting below a high wet-bulb zero. HailVal (after melting) and HailBeforeMelt.

namespace velt {

void Hail();

// The nomograms on their own: the unmelted size for buoyancy B and parcel parameter P (both
// deg C, before their limits), and the melted size of an unmelted size S under a wet-bulb zero
// of H hundred feet. Two decimals.
double HailNomogram(double B, double P);
double HailMelted(double S, double H);
// The melting correction as the estimate applies it: sizes from 0.25 in under a wet-bulb zero
// above 10500 ft (feet above sea level).
double HailAfterMelting(double size, double wbzFt);

}  // namespace velt
