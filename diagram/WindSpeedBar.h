#pragma once
// The wind-speed colour bar: in place of the stability bar right of the diagram frame, every
// drawing row between the plotted wind levels takes the colour a gradient gives the wind speed
// at that height (interpolated between the levels), scaled to the sounding's strongest wind.

#include <cstdint>
#include <string>

namespace velt {

// The bar's colours: the default gradient's scale, loaded into Gradient.GradientColors.
void WindSpeedBarColors();

// The gradient index of speed w for a scale maximum m: ColorCount x w / m to the nearest
// whole number, kept within 0..ColorCount; 0 for a maximum of 0 (a calm profile).
int32_t WindBarIndex(double w, int32_t m);

// The top of the bar's scale. Off, the bar runs to the profile's strongest wind; on (the merge
// utility's colour-bar dialog sets it), to the chosen threshold in knots, which is printed at
// the top of the bar, so that bars of different soundings share one scale.
struct WindBarScaleState {
    int16_t CustomFlag = 0;   // -1 on
    int16_t Threshold = 100;  // knots, 10 to 500
};
inline WindBarScaleState WindBarScale;

void WindSpeedBar();

}  // namespace velt
