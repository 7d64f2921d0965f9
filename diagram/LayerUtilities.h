#pragma once
// Small shared procedures of the plot layers that other windows call: the great-circle distance
// between two stations, the speaker volume, the decision whether a high-density sounding should
// go through the level filter, and a quick check of a folder or a file.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

inline constexpr float kNoDistance = -999;

// Nautical miles between two points (decimal degrees), rounded to a whole number; -999 for
// two identical points (after the coordinate-error notice) or when the computation fails.
float CoordinateCheck(double lat1, double lon1, double lat2, double lon2);

// Sets the speaker volume to a percentage. This program drives no sound mixer: nothing changes
// and the answer is false.
bool SetVolume(long percent);

// Leaves "filter" or "no filter" in MSG for the loaded sounding, asking through the
// "High Density Sounding" prompt when its levels lie closer than 100 ft on average; MSG
// "forcefilter" decides without asking. Returns early, MSG unchanged, for a filtered sounding
// or while the reminder setting says not to ask. An unattended run never asks.
void FilterTest();

// The "High Density Sounding" prompt: its answer ("filter", "no filter", or empty when it was
// closed without one) in MSG. The editors' own window installs itself in FilterNoteWindow;
// until then the question is a message box.
void FilterNote();
inline std::function<void()> FilterNoteWindow;

// Mode 1: whether the folder of the path (up to its last "/", not counting a final one) holds
// a file (1) or not (0); a path without "/" answers 1. Mode 2: whether the path opens for
// reading. Any other mode is left as it was.
void FileChecker(int16_t& mode, const std::string& path);

// A run nobody watches: batch, timer, scan, download and merge runs.
bool UnattendedRun();

}  // namespace velt
