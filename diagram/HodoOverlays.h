#pragma once
// Three overlays of the hodograph: the whole-kilometre marks along the trace, the two anvil
// circles around the tip of the anvil-level storm-relative wind (their radii of 58 and 35 knots
// bound the regions of classic and of high-precipitation storms), and the shear table beside
// the panel with the bulk and positive turning shear of the analysis box's shear items.

#include <cstdint>
#include <string>

namespace velt {

// A red circle of `radius` units at every whole kilometre from `firstM` to `lastM` metres above
// ground that the trace passes inside the frame, with the height in km beside it (none at 0).
// Mode "mini": the small hodograph inside the diagram, its labels nearer to the mark.
void HodoKmMarks(int16_t radius, double firstM, double lastM, const char* mode);

// The grey (classic) and blue (high-precipitation) discs around the tip of the 9-11 km
// storm-relative wind, or of the wind at the tropopause without it.
void AnvilCircles();

// The table headed "Shear:" below the right of the panel, one row per "Shear1 xkm",
// "Shear2 xkm" or "Shear3 xkm" item of the analysis box, in the box's order.
void ShearTable();
// A row's values: the bulk shear per km (m/s per km, x 10^-3/s) or "--", and the positive
// turning shear per km right-aligned in 7 characters.
std::string ShearBulkText(float bulkKt, double depthKm);

}  // namespace velt
