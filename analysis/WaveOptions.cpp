/*
 * Steps the wave diagram's top pressure and range through uneven ladders for the arrow buttons,
 * fits a range to a new distance unit, and saves and restores the wave options.
 */
#include "analysis/WaveOptions.h"

#include <algorithm>
#include <cmath>

#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"

namespace velt {

namespace {
// Pressure falls with height, so the highest top is the smallest number.
constexpr int16_t kTopMost = 1, kTopLeast = 850;  // mb
constexpr int16_t kRangeLeast = 5, kRangeMost = 900;
}  // namespace

// Runs 1, 5, 10, 50, then in steps of 50, stopping at 850.
int16_t WaveTopDownArrow(int16_t top) {
    int v = top == 1 ? 5 : top == 5 ? 10 : top == 10 ? 50 : top + 50;
    return static_cast<int16_t>(std::min<int>(v, kTopLeast));
}

int16_t WaveTopUpArrow(int16_t top) {
    int v = top == 50 ? 10 : top == 10 ? 5 : top == 5 ? 1 : top - 50;
    return static_cast<int16_t>(std::max<int>(v, kTopMost));
}

// The limits sit one above those of the up arrow so that the steps mirror each other: 50 goes up
// to 60 and 60 comes back to 50. Only the smallest step can pass the minimum, so only it is held
// there.
int16_t WaveRangeDownArrow(int16_t range) {
    int v = range < 51 ? std::max<int>(range - 5, kRangeLeast) : range < 101 ? range - 10 : range < 301 ? range - 50
                                                                                                     : range - 100;
    return static_cast<int16_t>(v);
}

int16_t WaveRangeUpArrow(int16_t range) {
    int v = range < 50 ? range + 5 : range < 100 ? range + 10 : range < 300 ? range + 50 : range + 100;
    return static_cast<int16_t>(std::min<int>(v, kRangeMost));
}

int16_t ConvertRangeUnits(int16_t range, const std::string& shownUnit, const std::string& newUnit) {
    double v = range;
    if (shownUnit == "nm") {
        if (newUnit == "mi") v = vb::RoundEven(v / 0.868391);
        else if (newUnit == "km") v = vb::RoundEven(v / 0.539593);
    }
    // Rounds down to a multiple of the step for that size: 100 nm is 185 km, shown as 150.
    const int step = v < 50 ? 5 : v < 300 ? 50 : 100;
    v = std::floor(v / step) * step;
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

WaveOptionsSnapshot SnapshotWaveOptions() {
    return {WaveCfg, Cfg.WindShafts, Cfg.WindUnits_s, WaveCfg.WaveDistUnit_s};
}

// The distance unit needs no line of its own, being part of WaveCfg.
void RestoreWaveOptions(const WaveOptionsSnapshot& s) {
    WaveCfg = s.wave;
    Cfg.WindShafts = s.WindShafts;
    Cfg.WindUnits_s = s.WindUnits_s;
}

}  // namespace velt
