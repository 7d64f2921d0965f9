#pragma once
// The list of the mountain waves of the loaded sounding: one fixed-column line per level that
// carries a wave (mountain 1's wave, and mountain 2's with two mountains), its heading and
// units line, the comparison with the predominant wavelength and the text file Waves.Doc.
//
// Reads the merged-level arrays (heights, pressures, winds), the turbulence analysis's wave
// results for mountain 1 and Waves' for mountain 2. Wavelengths and amplitudes are nautical
// miles in memory, vertical velocities feet per minute.

#include <string>
#include <vector>

namespace velt {

struct WaveListUnits {
    std::string Hgt_s = "ft";   // "ft" or " m"
    std::string Spd_s = "kts";  // or "m/s"
    std::string VV_s = "fpm";   // or "m/s"
    std::string Dist_s = "nm";  // "nm", "km" or "mi"
};

// The levels (1..AllLvl) with a wavelength above 0, lowest first.
std::vector<long> CollectWaves();
// The 1-based ordinal of the longest wavelength among `waves` (the first of equal ones); 0
// when there is none.
long LongestWave(const std::vector<long>& waves);

// The heading always names both mountains; the units line and the lines carry mountain 2's
// columns only with two mountains.
std::string WaveListHeading();
std::string WaveUnitsLine(const WaveListUnits& u, const std::string& pressureUnits, bool twoMountains);
// The line of the j-th wave (level i); `longest` marks it with "*". A value wider than its
// column is written whole and pushes the rest of the line.
std::string WaveLine(long j, long i, bool longest, const WaveListUnits& u, bool twoMountains);
std::vector<std::string> BuildWaveLines(const std::vector<long>& waves, long longest, const WaveListUnits& u,
                                        bool twoMountains);

// "Total Waves = n", the predominant wave and what is plotted, 12 blanks between.
std::string WaveListSummary(long count, long waveNumber, bool allWaves, long selPos);
// The k-th wave's wavelength a against the predominant one b; "" when b is 0.
std::string WavePercentLine(long k, double a, double b);

// Waves.Doc: the title, the sounding's name and information, the heading, the units line and
// the wave lines lowest first, each ended by CR LF.
std::string WavesDocText(const std::string& veltName, const std::string& veltInfo, const std::string& heading,
                         const std::string& unitsLine, const std::vector<std::string>& lines);

}  // namespace velt
