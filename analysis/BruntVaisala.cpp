/*
 * Derives the buoyancy frequency of each pressure layer from virtual potential temperature and
 * height, then spreads it over the merged levels, so those profiles must be filled first.
 */
#include "analysis/BruntVaisala.h"

#include "analysis/BatteryNeighbours.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void BruntVaisalaCalc() {
    TraceCall("BruntVaisalaCalc");
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    if (n < 3) return;
    const double g = a.Gravity / 100.0;  // m/s2
    a.BVF.redim(n);
    for (long i = 2; i <= n; ++i) {
        const double mean = (static_cast<double>(a.ThetaV(i - 1)) + a.ThetaV(i)) / 2;
        double rise = static_cast<double>(a.ThetaV(i)) - a.ThetaV(i - 1);
        // A negative rise would put a negative number under the root below.
        if (rise <= 0) rise = 0;  // unstable layers count as neutral
        const double dz = (static_cast<double>(a.LvlHgt(i)) - a.LvlHgt(i - 1)) * 0.3048;
        const double gradient = dz == 0 ? 0.0 : rise / dz;
        a.BVF(i) = static_cast<float>(vb::Sqr(g / mean * gradient));
        if (i == 2) a.BVF(1) = a.BVF(2) / 2;
    }
    a.LvlBVF.redim(a.AllLvl);
    long j = 0;  // pressure levels met
    for (long i = 1; i <= a.AllLvl; ++i) {
        if (a.AllPRS(i) > 0) {
            if (++j > n) break;
            a.LvlBVF(i) = a.BVF(j);
        } else {
            // Above the last pressure level there is no upper neighbour, so the level below pairs
            // with it: with n = 5 and j = 5, k is 4.
            const long k = j < n ? j + 1 : j - 1;
            a.LvlBVF(i) = (a.BVF(k) + a.BVF(j)) / 2;
        }
    }
}

}  // namespace velt
