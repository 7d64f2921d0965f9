#pragma once
// The stability bar: a narrow strip right of the diagram frame in which every layer of the
// sounding is painted, at its own height on the diagram, in one of four columns by its static
// stability (left to right autoconvective, absolutely unstable, conditionally unstable,
// absolutely stable). The user may choose the wind-speed colour bar in its place.

#include <functional>
#include <string>

namespace velt {

// Which of the two is drawn is the configuration's BarsMode_s ("Temp" or "Wind").
struct StabilityBarState {
    // The wind-speed colour bar, installed by the part that draws it; without it the
    // stability bar is drawn.
    std::function<void()> WindSpeedBar;
};
inline StabilityBarState StabilityBarSettings;

// The lapse rate (deg C per km) above which an unstable layer is autoconvective.
inline constexpr double kAutoconvectiveLapse = 34.1;

// The column (0 autoconvective .. 3 absolutely stable) of the layer from level L to L + 1.
int StabilityColumn(long L);
// The column of an unstable layer of that lapse rate: 1 absolutely unstable up to and
// including kAutoconvectiveLapse, 0 autoconvective above it.
int UnstableColumn(double lapse);

void StabilityBar4();

}  // namespace velt
