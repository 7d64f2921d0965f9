#pragma once
// The temperature axis of the diagram as the plot layers lay it out.

namespace velt {

// The axis from Cfg.TempMin and Cfg.TempMax: its range, isotherm count and x units per degree
// and per 10 degrees (Layout).
void ScaleFactors();

}  // namespace velt
