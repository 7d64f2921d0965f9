#pragma once
// The lifted parcel of the current analysis as a line on the diagram: the dry adiabat from
// the lifted parcel level to the condensation level with the constant-mixing-ratio line from
// its dew point, then the saturated path to the equilibrium level (or the maximum parcel
// level, or the top of the sounding). It reads the parcel levels and the per-millibar parcel
// table the analysis left; it computes nothing of the parcel but the mixing-ratio line.

namespace velt {

// Draws the parcel line with the dry-bulb base in the trace colour setting (Cfg.ParcelColor,
// an RGB value). A point at the diagram's top or at the plot's left edge ends the line; no
// LCL (or no CCL with the CCL base) draws nothing. Errors reach the caller.
void ParcelLine();

}  // namespace velt
