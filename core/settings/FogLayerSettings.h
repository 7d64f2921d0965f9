#pragma once
// Fog layer detection and drawing (VELT<cfg>.FOG): the humidity threshold, the height limits
// and the line and fill colours of ice (1), freezing (2) and wet (3) fog. Colours are
// red + 256 x green + 65536 x blue.

#include <cstdint>

#include "core/VbArray.h"

namespace velt {

struct FogLayerSettings {
    int16_t FogRHThreshold = 95;  // % RH (water) and RHi (ice)
    int16_t FogMaxHeight = 1000;  // m AGL
    int16_t FogMaxBase = 10;      // m AGL, 0: surface-based fog only
    vb::Array<int32_t> FogLineColor{3L};
    vb::Array<int32_t> FogFillColor{3L};

    FogLayerSettings();
    bool operator==(const FogLayerSettings&) const = default;
};
inline FogLayerSettings FogLayers;

void GetFogs();
void SaveFogs();
// The six default colours; the limits and the file are not touched.
void FogDefaults();

}  // namespace velt
