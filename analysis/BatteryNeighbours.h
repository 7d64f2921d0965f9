#pragma once
// The routines of the other analyses that the index battery calls at fixed places: the cloud,
// icing, turbulence, fog and fire analyses, the cloud and precipitation-type scheme and the
// hodograph's storm-motion helpers. Each records its call in RunTrace under its own name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// The order in which the battery called its steps, kept while On (tests and the diagnostic
// tools read it).
struct RunTraceState {
    bool On = false;
    std::vector<std::string> Calls;
};
inline RunTraceState RunTrace;

void TraceCall(std::string_view name);

// ---- Clouds, icing, turbulence, fog and fire weather ---------------------------------------
// Built: the tropopauses (Tropopause.h), the cloud layers (CloudLayers.h), the liquid water
// (LiquidWater.h), the precipitable water, precipitation decision and warm cloud depth
// (Precipitation.h), the inversions (Inversions.h), the buoyancy frequency (BruntVaisala.h), the
// contrail threshold (Contrails.h), the heat-burst index (HeatBurst.h), the icing methods
// (StructuralIcing.h, SmithFeddes.h), the fog layers and values (Fog.h), the fog indexes
// (FogIndexes.h), the fire-weather and comfort values (FireWeather.h), the ozone means
// (Ozone.h) and the tropical flooding and tornado scores (TropicalScores.h).
void Turbulence();
void HiTurb();

// ---- Cloud and precipitation-type scheme: built (CloudScheme.h) with its METAR-style report
// (MetarCode.h).

// ---- The indices and wind analyses (ClassicIndices.h, GustIndices.h, HailEstimate.h,
// Waterspouts.h, StormMotion.h, ShearIndices.h, LowLevelWinds.h, LayerMeans.h) and the reset
// before them (ClearAnalyses.h) are built; the battery includes them directly.

// ---- Hodograph and storm motion: built (WindLayers.h) -----------------------------------------

}  // namespace velt
