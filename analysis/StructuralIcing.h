#pragma once
// Two of the structural-icing methods of the analysis run, per merged level (Pgm.IceType 1 and
// 2; the Smith-Feddes method 0 is SmithFeddes.h). Both read the merged level set and skip every
// level without pressure. Neither traps errors: a failure (two merged levels at one height)
// reaches the analysis run's trap.

namespace velt {

// USAF method: Analysis.IceUSAF of every merged level, re-made as zeros. An icing layer is a run
// of levels at or below 0 deg C whose relative humidity reaches Pgm.IcingRH percent, starting at
// a level below 0 deg C. The level below its first level carries the layer's base as the marker
// -999 - CInt(base pressure) / 10000; the base is interpolated to the 0 deg C or threshold
// crossing (or lies at the LCL when the LCL falls between the two levels and is at or below
// 0 deg C). Every level of the layer then carries the liquid water (g/m3) of air lifted from the
// base, negative (clear icing) where the equivalent potential temperature does not rise.
void IcingUSAF();

// AFGWC method: Analysis.IceLvl of every merged level, re-made as zeros, the two-digit code
// (intensity 1 trace, 2 light, 3 moderate; type 1 rime, 2 clear, 3 mixed) of the levels from 0 to
// -22 deg C with a dew point, by temperature band, dew-point spread and the lapse rate over
// 1000 ft.
void IcingVELT();

}  // namespace velt
