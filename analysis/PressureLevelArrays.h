#pragma once
// The moisture, density, refractivity and potential-temperature arrays of every pressure
// level, the level heights integrated upward from the surface, the integrated water vapour
// and the lapse of the equivalent potential temperature: one stage of the analysis run.

namespace velt {

// Fills the pressure-level arrays of velt::Analysis from PRS, TMP and DPT. LvlHgt(1) must hold
// the surface height. A level with a missing dew point gets the dry values and the height step
// on its dry virtual temperature (analysis/Hypsometric.h holds the step both ways).
void PressureLevelArrays();

}  // namespace velt
