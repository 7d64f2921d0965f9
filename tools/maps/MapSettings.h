#pragma once
// The grid map's settings file, one per grid kind and configuration: DriveConfigs + "VELT" +
// CFGnum$ + ".GRB" or ".CDF". It keeps the window's position, the last location a click made a
// sounding at (and its readout text) and the transect's point count.

namespace velt::gridmap {

// Fills SavedTop, SavedLeft, LastLat, LastLon, TransectPoints and PriorLocationText. A missing
// or damaged file keeps what was read before the damage, takes the defaults (top 1000, left
// 2000, 10 points) and is written again at once. A point count below 2 becomes 10.
void GetMapSettings();
// Writes the file (only while SettingsWritable is set).
void SaveMapSettings();

}  // namespace velt::gridmap
