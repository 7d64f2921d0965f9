#pragma once
// The base pressure of the diagram (Layout.MBbase) that follows the surface pressure: set by the
// station stage of the analysis run and by the diagram build.

namespace velt {

// With an automatic base (AutoMBSelect2) and a sounding in memory: MBbase 1100 mb when the
// surface pressure is above 1050 mb, else 1050 mb.
void GetLBase();

}  // namespace velt
