#pragma once
// The steps the wind-profiler and sodar decoders share beside the frame's toolkit: their speed
// and vertical-wind roundings, the wind arrays of one profile, and the own surface wind level
// the decoders that do not use AddSurfaceWind place under a profile.

#include <string>
#include <vector>

namespace velt::frame {

// Metres per second to knots to one decimal: knots x 10 rounded (halves to the even
// neighbour) / 10.
float ProfilerSpeed(double metresPerSecond);
// A vertical wind in m/s to knots to one decimal: as ProfilerSpeed when positive; when 0 or
// negative knots x 10 rounded down (towards minus infinity) / 10, so -0.1166 kt gives -0.2.
float ProfilerVertical(double metresPerSecond);

// HGT, DIR, SPD and VVEL sized 0..n (cleared); PRS, TMP, DPT and HT emptied (element 0 only);
// PresLvl = WindLvl = 0.
void SizeProfilerWinds(long n);
// HGT, DIR, SPD and VVEL cut to 0..WindLvl, their contents kept.
void TrimProfilerWinds();
// The wind levels 1..WindLvl in the reverse order (a file listing its heights top down).
void ReverseProfilerWinds();

// The levels moved one place up and level 1 at 0 m: the lowest direction, `percent` percent of
// the lowest speed in whole knots (halves to even), vertical wind 0. The caller keeps its own
// conditions for when the level is added.
void InsertSurfaceWind(double percent);

// A Scintec date-time line, "yyyy-mm-dd hh:mm:ss ...": its first "-" at position 5, its second
// at position 8.
bool ScintecDateLine(const std::string& line);

// The program runs as the merge utility: its own mode, or its input run, which decodes the
// input files with the merge mode off.
bool MergeUtilityRun();

}  // namespace velt::frame
