#pragma once
// Analyses of the low atmosphere: the strongest wind of a low layer, the low-level stability,
// the transport wind of the mixed layer and the Froude number of the flow over the sounding's
// mountain (or a 1000 m obstacle).

#include <cstdint>
#include <string>

namespace velt {

// LLJ: the strongest wind (knots) between bottomKm and topKm above ground.
void LLJet(double bottomKm, double topKm);
void LLstability();
void TransportWind();
// The mixed-layer mean wind ("Mean") or the wind at the mixing height as text, one decimal,
// unit code and unit text as WindGroup_s.
std::string TransportVector_s(int16_t unit, int16_t showUnit, const std::string& which);

// The Froude number of the flow over the mountain from the mean buoyancy frequency (BruntVaisala.h)
// under its top; none with fewer than three pressure levels or two wind levels.
void FroudeCalc();

// The message of a negative mean stability under the mountain top.
inline constexpr const char* kFroudeProblemText = "N calculation problem.";
inline constexpr const char* kFroudeProblemTitle = "Froude error";

}  // namespace velt
