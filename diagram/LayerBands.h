#pragma once
// The layers of the atmosphere that the graphic analyses mark on the diagram: the inversions,
// the fog layers and the frontal layer of the hodograph's thermal-wind pass. Each is drawn in
// two passes of the diagram build: the band pass (1), under the sounding's traces, draws a
// shaded band between the layer's top and base with a line at its top; the label pass (any
// other value), over the traces, a boxed label hanging below the top in the left part of the
// plot. On the tephigram the band is a run of isobars, one a millibar.
//
// The lists are the analysis results Analysis.XInversions and Analysis.FogLayerTable, and the
// frontal layer that the hodograph's front pass picked (HodoFront: FrontPres1 its top,
// FrontPres2 its base, FrontKind_s, FrontsFound). An empty list draws nothing.

#include <cstdint>
#include <vector>

#include "core/VbArray.h"

namespace velt {

struct LayerBandState {
    // Tephigram label y of each inversion and of each fog layer (index = layer number), from
    // the band pass to the label pass of the same build: each kind keeps its own list, so the
    // fog band pass cannot overwrite the inversions' places.
    vb::Array<float> TephiLabelY{0L};
    vb::Array<float> TephiFogLabelY{0L};
    float FrontLabelY = 0;       // tephigram y of the frontal layer's top
    int16_t FrontOverlap = 0;    // -1: the frontal layer would collide with an inversion (Overlap)
    // -1 while the mountain-wave hazard column draws the inversions into its own strip.
    int16_t WaveHazards = 0;
    // Width of the wall analyses in the tool strip (0 while none is on); the labels of the
    // boundary-layer tops start right of it.
    int16_t WallWidth = 0;
};
inline LayerBandState Bands;

// The analysis codes of the Analyze toolbar whose overlays the diagram build draws.
inline constexpr int kInversionCode = 17, kFrontCode = 23, kFogCode = 26, kTropoCode = 27, kFreezeCode = 28,
                     kMixingCode = 29;

// Sets the overlay switches of the diagram build (InversionOn, FrontOn, FogOn, TropoOn,
// FreezeOn, MixingOn: 1 while the analysis is listed, else 0) and the list itself (BosX and
// ActiveList) from the toolbar's analysis codes.
void SetOverlaySwitches(const std::vector<int>& codes);

// Whether the frontal layer would collide with an inversion: one lies wholly inside the
// other, or the frontal label's span reaches into an inversion label's. Sets FrontOverlap.
void Overlap();

// mode 1: the band pass; any other: the label pass. rightEnd is the right end of the band in
// the mountain-wave hazard column (WaveHazards); the diagram build passes 0.
void PlotInversions(int16_t mode, float& rightEnd);
void PlotFogs(int16_t mode);
// Moved 600 right of the inversions' labels while it overlaps them (not on the tephigram).
// The label pass leaves the label's box in Display.FrontBox (left, right, top, bottom).
void PlotFrontLayer(int16_t mode);

}  // namespace velt
