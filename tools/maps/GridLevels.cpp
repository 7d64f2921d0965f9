#include "tools/maps/GridLevels.h"

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/Moisture.h"
#include "analysis/StandardAtmosphere.h"
#include "core/Vb.h"
#include "sounding/CurrentSounding.h"

namespace velt::gridmap {

namespace {

constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr double kEpsilon = 0.62198;  // ratio of the gas constants of dry air and water vapour
constexpr double kKelvin = 273.15;
// The hypsometric factor in feet per kelvin for common logarithms: Rd / g / 0.3048 / log10(e).
constexpr double kHypsometric = 221.266;
constexpr float kMissing = -999;

}  // namespace

void SortByPressure(int16_t count, int16_t first) {
    if (first == 0) first = 1;
    for (long i = first; i <= count - 1; ++i) {
        for (long j = i; j <= count; ++j) {
            if (Snd.PRS(j) > Snd.PRS(i)) {
                std::swap(Snd.PRS(i), Snd.PRS(j));
                std::swap(Snd.TMP(i), Snd.TMP(j));
                std::swap(Snd.DPT(i), Snd.DPT(j));
                std::swap(Snd.HGT(i), Snd.HGT(j));
                std::swap(Snd.DIR(i), Snd.DIR(j));
                std::swap(Snd.SPD(i), Snd.SPD(j));
            }
        }
    }
}

void HydrostaticHeights(int16_t count) {
    const long n = count;
    // Level heights in feet above mean sea level, made whole.
    std::vector<long> LvlHgt(static_cast<std::size_t>(n + 1), 0);
    SortByPressure(count, 1);
    Snd.ElevF = static_cast<float>(Snd.ElevM / 0.3048);
    if (n >= 1) LvlHgt[1] = static_cast<long>(vb::RoundEven(Snd.ElevF));
    // Vapour pressures over water at every temperature. A level without a usable dew point but
    // with its temperature takes the dry virtual temperature, as the analysis does, so that the
    // winds of the grid's levels stand at the heights the analysis gives those levels; only a
    // level without a temperature takes the standard atmosphere's step.
    double Tv = 0, Tv0 = 0, z = 0;
    bool below = false;  // a virtual temperature exists for the level below
    for (long k = 1; k <= n; ++k) {
        bool missing = Snd.DPT(k) == kMissing;
        if (!missing) {
            const double e = VaporOver(Snd.DPT(k), false);
            const double r = kEpsilon * e / (Snd.PRS(k) - e);
            if (r < 0) {
                missing = true;
            } else {
                Tv = (r / kEpsilon + 1) / (r + 1) * (Snd.TMP(k) + kKelvin);
            }
        }
        if (missing && Snd.TMP(k) != kMissing) {
            Tv = Snd.TMP(k) + kKelvin;
            missing = false;
        }
        const double z0 = z;
        z = GPM(Snd.PRS(k), 0) * kFeetPerMetre;
        if (k > 1) {
            const std::size_t at = static_cast<std::size_t>(k);
            if (!missing && below) {
                const double mean = (Tv0 + Tv) / 2;
                LvlHgt[at] = static_cast<long>(
                    vb::RoundEven(LvlHgt[at - 1] + kHypsometric * mean * std::log(Snd.PRS(k - 1) / Snd.PRS(k)) / std::log(10.0)));
            } else {
                LvlHgt[at] = static_cast<long>(vb::RoundEven(LvlHgt[at - 1] + (z - z0)));
            }
        }
        if (!missing) below = true;
        Tv0 = Tv;
    }
    for (long k = 1; k <= n; ++k) Snd.HGT(k) = (LvlHgt[static_cast<std::size_t>(k)] - Snd.ElevF) * 0.3048;
}

}  // namespace velt::gridmap
