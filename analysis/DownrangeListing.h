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

// The values of the shown wave that the wave window hands to the listing when it opens it.
struct WaveListingHandOver {
    float SepDist = 0;        // mountain separation, display units; 0 with one mountain
    float HarmonicDisp = 0;   // largest combined two-mountain displacement, feet
    float HarmonicVV = 0;     // largest combined two-mountain vertical velocity, feet per minute
    int16_t InterfacePress = 0;  // whole pressure units at the shown level
    double WaveK = 0;         // 2 pi / wavelength in the display unit, pi as 22/7
    float Vv1 = 0, Vv2 = 0;   // the mountains' vertical velocities, feet per minute
    float WaveLenNm = 0;
};

// The listing's head: the sounding, the station and mountain lines, the interface level, the
// decay and the wave line (or the three-column block of two mountains), from the loaded
// sounding, its mountain parameters and the wave display settings.
std::vector<std::string> WaveListingHeader(const WaveListingHandOver& h);

// The whole listing, head and table, one CR LF after each line.
std::string WaveListingText(const WaveListingHandOver& h, float start, float end, float interval);

}  // namespace velt
