/*
 * Averages layers of the loaded sounding and derives surface-layer, vorticity and icing values
 * from it. MeanDPDRH gathers its samples in Sums, whose vapour pressures pass through a small
 * cache, and MeanSFC750 calls it for two layers that start at the surface. Results go to the
 * global Analysis, except that MeanDPDRH and CBIcalc return theirs. The level arrays (virtual
 * temperature, density, theta, heights) must already be filled for the pressure levels.
 */
#include "analysis/LayerMeans.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/Constants.h"
#include "analysis/Hypsometric.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The saturation vapour pressure of the temperatures and dew points the layer means read, which
// the profile lookups give to a tenth of a degree: the same values come back from millibar to
// millibar and from one mean to the next, and are taken once.
double RememberedVapor(double T) {
    struct Kept {
        uint64_t bits = 0;
        bool ice = false, used = false;
        double e = 0;
    };
    static Kept kept[256];
    const bool ice = Pgm.SatVaporPres_s == "Ice";
    const uint64_t bits = std::bit_cast<uint64_t>(T);
    // Whole and half degrees have zeros in their low bits, so higher bits are folded in; without
    // them such values would crowd into one slot.
    Kept& k = kept[(bits ^ bits >> 29 ^ bits >> 43) & 255];
    // A value landing on an occupied slot replaces it, so a collision costs time but not accuracy.
    // The ice flag is compared because the preference may change between calls, and used tells an
    // empty slot from 0 degrees, whose bits are also all zero.
    if (!k.used || k.bits != bits || k.ice != ice) k = {bits, ice, true, Vapor(T)};
    return k.e;
}

// Running totals with two divisors: nt counts samples with a temperature (t, tv, rho), nh those
// that also have a dew point (dpd, rh). Dividing a total by the other count would bias the mean.
struct Sums {
    double t = 0, dpd = 0, rh = 0, tv = 0, rho = 0;
    long nt = 0, nh = 0;

    // A value looked up at pressure p. Air without a dew point counts in the virtual temperature
    // and density with its dry values, as the height integration takes it.
    void addAt(const ProfileLookup& at, double p) {
        const double T = at(p, quantity::Temperature);
        if (MissingTemp(T)) return;
        t += T;
        ++nt;
        const double Td = at(p, quantity::DewPoint);
        if (MissingDew(Td)) {
            const double dry = DryVirtualTemperature(static_cast<float>(T));
            tv += dry;
            rho += AirDensity(p, dry);
            return;
        }
        dpd += T - Td;
        rh += RememberedVapor(Td) / RememberedVapor(T);
        tv += at(p, quantity::VirtualTemp);
        rho += at(p, quantity::Density);
        ++nh;
    }
};

}  // namespace

LayerMean MeanDPDRH(double bottom, double top) {
    LayerMean m;
    const double bot = std::max(bottom, top);
    top = std::min(bottom, top);
    Sums s;
    const auto& a = Analysis;
    const ProfileLookup at;
    if (!Modes.ScrollKey.empty()) {
        long last = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            const float p = Snd.PRS(i);
            // Both limits belong to the layer; written as a negation, the test also skips a NaN
            // pressure.
            if (!(bot >= p && p >= top)) continue;
            last = i;
            s.t += Snd.TMP(i);
            ++s.nt;
            if (Snd.DPT(i) == kMissingDewPoint) {
                // The level arrays hold the dry virtual temperature, and no density, of such a level.
                s.tv += a.VirtTemp(i);
                s.rho += AirDensity(p, a.VirtTemp(i));
                continue;
            }
            s.dpd += Snd.TMP(i) - Snd.DPT(i);
            s.rh += a.RHpct(i);
            s.tv += a.VirtTemp(i);
            s.rho += a.Density(i);
            ++s.nh;
        }
        if (last == 0) return m;
        // When the sounding goes on above a limit that no level reports, one interpolated sample
        // closes the layer there. With levels at 1000, 900 and 700 mb and a top of 750, the
        // samples are 1000, 900 and 750.
        if (Snd.PRS(Snd.PresLvl) < top && Snd.PRS(last) != top) s.addAt(at, top);
    } else {
        // The limits are rounded first, so 1000 to 750 mb takes 251 samples, and a layer whose
        // limits round alike still takes one.
        for (long p = vb::CLng(bot); p >= vb::CLng(top); --p) s.addAt(at, static_cast<double>(p));
    }
    if (s.nt > 0) {
        m.T = static_cast<float>(s.t / s.nt);
        m.Tv = static_cast<float>(s.tv / s.nt);
        m.Density = static_cast<float>(s.rho / s.nt);
    }
    if (s.nh > 0) {
        m.DPD = static_cast<float>(s.dpd / s.nh);
        m.RH = static_cast<float>(vb::CLng(100 * s.rh / s.nh));
    }
    return m;
}

void MeanSFC750() {
    WHATSUB("MeanSFC750");
    TraceCall("MeanSFC750");
    auto& a = Analysis;
    a.Tdiff3000ft = a.RH3000ft = a.ThetaE4000ft = -999;
    if (Snd.PresLvl == 0) return;
    const LayerMean low = MeanDPDRH(Snd.PRS(1), 750);
    a.MeanDPD = low.DPD;
    a.MeanRH = low.RH;
    // 914.4 m is 3000 ft and 1219.2 m below is 4000 ft, both above the station; GetPRESS takes
    // metres above mean sea level.
    const double p3 = GetPRESS(Snd.ElevM + 914.4);
    const double t3 = GetTEMP(p3, quantity::Temperature, 0);
    a.Tdiff3000ft = MissingTemp(t3) ? -999.0f : static_cast<float>(t3 - Snd.TMP(1));
    a.RH3000ft = MeanDPDRH(Snd.PRS(1), p3).RH;
    const double e4 = GetTEMP(GetPRESS(Snd.ElevM + 1219.2), quantity::ThetaE, 0);
    // The missing marker is tested before the conversion to Celsius, which would otherwise shift
    // it into an ordinary-looking number.
    a.ThetaE4000ft = MissingDew(e4) ? -999.0f : static_cast<float>(e4 - KelvinOffset);
}

void PotVortCalc() {
    WHATSUB("PotVortCalc");
    TraceCall("PotVortCalc");
    auto& a = Analysis;
    const long n = Snd.PresLvl;
    if (n < 1) return;
    vb::Array<double> pv(n);
    double dz = 0;
    auto z = [](long i) { return (a.LvlHgt(i) - static_cast<double>(Snd.ElevF)) * 0.3048; };
    // Reads dz from the enclosing function, so dz must be set for layer lo to hi before each call.
    // A layer too thin to divide by gives 0. A 3-degree rise in theta over 500 m at density 1
    // gives 6e-7, stored as 0.6.
    auto at = [&](long i, long lo, long hi) {
        if (dz < 0.00001 || a.Density(i) == 0) return 0.0;
        return 0.0001 * (a.Theta(hi) - static_cast<double>(a.Theta(lo))) / dz / a.Density(i);
    };
    for (long i = 1; i <= n - 1; ++i) {
        dz = z(i + 1) - z(i);
        pv(i) = at(i, i, i + 1);
    }
    // The top level has no layer above it, so it takes the one beneath; dz still holds that
    // layer's depth from the last pass.
    if (n >= 2) pv(n) = at(n, n - 1, n);
    if (!a.PVU.allocated() || a.PVU.ubound() < n) a.PVU.redimPreserve(n);
    for (long i = 1; i <= n; ++i) a.PVU(i) = a.Density(i) != 0 ? static_cast<float>(pv(i) / 1e-6) : -999.0f;
}

int16_t CBIcalc(double T, double Td) {
    if (T <= -20) return 0;
    // The four curves bound the categories. For Td = 5, D is 25 and L1 to L4 are about 30.9, 25.4,
    // 22.5 and 14.1, so T = 10, 20, 24, 28 and 35 give 4, 3, 2, 1 and 0.
    const double D = Td + 20;
    const double L1 = 4.3379 * D - 39.99133 - 0.06006 * D * D;
    const double L2 = 4.49496 * D - 47.6762 - 0.06282 * D * D;
    const double L3 = 125.2757 - 1.43903 * D - (D == 0 ? 0 : 1670.477 / D);
    const double L4 = 73.76204 - 0.84968 * D - (D == 0 ? 0 : 961.3313 / D);
    int16_t c = 0;
    if (T <= L2) {
        c = T > L3 ? 2 : T > L4 ? 3 : 4;
    } else if (T <= L1) {
        c = 1;
    } else if (T <= L3) {
        c = T > L4 ? 3 : 4;
    } else {
        c = T > L4 ? 0 : 4;
    }
    // Overrides the choice above where the curves cross. Any dew point of -20 or lower ends here:
    // at D = 0, L4 is 73.8 and L1 is -40.
    if (L4 >= L1) c = 0;
    return c;
}

}  // namespace velt
