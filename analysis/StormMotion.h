#pragma once
// Layer mean winds, the storm motion (traditional, Bunkers right and left movers, manual or a
// trial motion of the hodograph), storm-relative helicity over fixed and chosen layers and the
// effective inflow layer. Winds are components u = speed sin(direction), v = speed
// cos(direction) in knots (pointing where the wind comes from); UV turns them back.

#include <cstdint>
#include <string_view>

namespace velt {

// The trial storm motion the hodograph's helicity contours set before each HelicityCalc with
// StormMode "CONTOURS" (degrees, knots).
struct HodoTrialMotion {
    float HodoDir = 0;
    float HodoSpd = 0;
};
inline HodoTrialMotion HodoTrial;

// Mean wind of the layer from `bottomKm` to `topKm` above ground: weighted by thickness, or by
// the standard-atmosphere pressure difference with mode "PRS". `count` gets the wind levels
// visited; u and v are left unchanged when no weight accumulates.
void MeanWind(double topKm, double bottomKm, int16_t& count, float& u, float& v, std::string_view mode);

// Storm-relative helicity. Standard (bottom = top = 0): the SRH globals from the ground to 500,
// 1000, 2000 and 3000 m and the energy-helicity sum to EHIdepth km. Layer (bottom or top above
// 0, both pressures in mb): SRH3km holds the whole layer. "storm" mode: top is a depth in metres
// and only positive, negative and total are filled. The storm motion used is written back into
// Snd.StormMotion. Results in m2/s2.
void HelicityCalc(double bottom, double top, std::string_view mode, float& positive, float& negative, float& total);
// Standard or layer mode without the storm-mode sums.
void HelicityCalc(double bottom, double top);

// The Bunkers storm motions; meanU, meanV get the pressure-weighted mean wind of its layer. Ends
// with the standard helicity of the right mover.
void Bunkers(float& meanU, float& meanV);

// The Bunkers layer of the effective inflow layer: its top a share of the most-unstable
// parcel's EL height, its base the effective base; both km above ground.
void EffectiveBunkers(double& topKm, double& bottomKm);

// The effective inflow layer by a 1 mb scan of trial parcels (each a run of the analysis):
// EffSRHbase, EffSRHtop and the helicity over it, EffSRH.
void EffectiveSRH();

}  // namespace velt
