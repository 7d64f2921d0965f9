#pragma once
// Fog layers and the single-number fog values of the analysed sounding. Fogs fills
// Analysis.FogLayerTable with at most ten wet, freezing and ice fog layers; FogCalc the fog
// stability index, fog point and fog threat; FogGone the fog dissipation temperature. None
// traps its errors (the analysis run's trap reports them).

#include <cstdint>

namespace velt {

// Largest number of fog layers the table holds.
inline constexpr int kMaxFogLayers = 10;
// Secant steps of the fog point before its latest estimate is kept.
inline constexpr int kFogPointSteps = 100;

void Fogs();
void FogCalc();
void FogGone();

// The fog stability index 4 Ts - 2 (T850 + Tds) + V850 (knots); -999 with a missing input.
float FogStabilityIndex(double Ts, double Tds, double T850, double V850);

// The whole-millibar top that the dissipation temperature mixes to: P + 0.5 rounded half to
// even.
double FogGoneTop(double P);

}  // namespace velt
