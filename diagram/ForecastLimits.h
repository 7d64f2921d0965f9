#pragma once
// The strip along the right edge of the sounding diagram that marks, layer by layer, where the
// multi-station forecast has no data behind it: yellow for a layer without upwind soundings,
// magenta where the advection distance passes the farthest one, with the two legends above
// the frame.

#include <cstdint>

namespace velt {

inline constexpr long kNoUpwindColour = 14;    // light yellow
inline constexpr long kDataExceededColour = 13;  // light magenta
inline constexpr double kLimitsStripWidth = 50;

// Draws the strip of the search's layers on the main diagram. When every layer is marked after
// a forward step (`stepUp`) and `MaxHourShown` is still 0, tells the user once that further
// forecasts run beyond the data and sets `MaxHourShown` to -1.
void DrawForecastLimits(bool stepUp, int16_t& MaxHourShown);

}  // namespace velt
