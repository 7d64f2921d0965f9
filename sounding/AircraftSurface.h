#pragma once
// What the aircraft decoder and the aircraft surface entry window share about the loaded
// sounding: an aircraft profile has no ground level until the user adds one.

#include <cstdint>

namespace velt {

struct AircraftSurfaceState {
    // 0 after an aircraft profile is loaded; -1 once the user added a surface level under it.
    int16_t SurfaceAdded = 0;
};
inline AircraftSurfaceState AircraftSurface;

}  // namespace velt
