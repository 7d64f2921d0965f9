#pragma once
// The table of the mountain-wave downrange listing: the vertical velocity of the shown wave at
// regular distances downrange of the mountain(s), and the checks of its three boxes.

#include <string>
#include <vector>

namespace velt {

// The most rows one listing writes: the finest step the "##0.00" distance column tells apart,
// 0.01, over the longest range of the diagram options, 900, gives 90,001.
inline constexpr long kMaxDownrangeRows = 100000;

struct DownrangeInput {
    float ListStart = 0, ListEnd = 25, ListInterval = 1;
    std::string WaveDistUnit_s = "nm", WaveVVUnit_s = "fpm";
    double WaveK = 0;          // wave number, radians per display unit
    double Vv1 = 0, Vv2 = 0;   // the mountains' vertical velocities, feet per minute
    bool TwoMountains = false;
    double SepDist = 0;        // mountain separation, display units
    bool WaveDecay = false;
    double WaveDecayPct = 50, WaveDecayAt = 1;
};

// The rows of the listing a valid range gives.
long DownrangeRows(float start, float end, float interval);

// The word of the first failing rule ("Start", "Start or End", "Interval"), "" when all pass.
std::string CheckListingRange(float start, float end, float interval);

// The table's heading and rows, one text per line.
std::vector<std::string> WriteDownrangeTable(const DownrangeInput& in);

}  // namespace velt
