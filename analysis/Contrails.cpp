/*
 * Fills the contrail thresholds in one pass over the merged levels, from pressures, dew points and
 * humidities that must already be in Analysis.
 */
#include "analysis/Contrails.h"

#include "analysis/BatteryNeighbours.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void Contrails() {
    WHATSUB("Contrails");
    TraceCall("Contrails");
    auto& a = Analysis;
    // 0 until a level above 40 mb is met, 1 on that level, 2 above it.
    int above40 = 0;
    for (long i = 1; i <= a.AllLvl; ++i) {
        a.ContrailLvl(i) = kMissingDewPoint;
        const float p = a.AllPRS(i);
        if (p > 0 && p < 40 && above40 == 0) above40 = 1;
        const bool computed = (p >= 40 && p <= 1000) || above40 == 1;
        if (computed && a.AllDPT(i) != kMissingDewPoint) {
            const double L = vb::Log(p);
            // AllRH is a fraction but the formula takes percent, so 0.5 becomes 50.
            const double R = a.AllRH(i) * 100.0;
            const double t = 0.45 * L * L + (4.92 * L - 93.9) + 0.000053 * R * R * R + (0.3 * R - 0.0074 * R * R);
            a.ContrailLvl(i) = static_cast<float>(vb::RoundAsFormatted(t, 1));
        }
        // Moves on even when the dew point was missing, so that level still uses up the single
        // allowance: with 45, 38 and 35 mb, 35 keeps 999.9.
        if (above40 == 1) above40 = 2;
    }
}

}  // namespace velt
