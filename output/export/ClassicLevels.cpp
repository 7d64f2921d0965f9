#include "output/export/ClassicLevels.h"

#include <cmath>

#include "analysis/Hypsometric.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/Vb.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr float kNoDewPoint = 999.9f;
constexpr double kLookupMissing = 999.9;

bool Fahrenheit(const DumpOptions& o) { return o.DumpTemp_s == "F"; }
bool MetresPerSecond(const DumpOptions& o) { return o.DumpWind_s == "M/S"; }

double InUnit(double celsius, const DumpOptions& o) { return Fahrenheit(o) ? TempCF(celsius) : celsius; }

// A per-level array that the analysis has not filled reads as 0.
float At(const vb::Array<float>& a, long i) { return a.allocated() && i <= a.ubound() ? a(i) : 0.0f; }

// Rounded as a number mask of `decimals` places writes it; -999 stays.
double Decimals(double x, int decimals) {
    return x == kReportMissing ? x : vb::RoundAsFormatted(static_cast<float>(x), decimals);
}

// The pressure of a level without one, interpolated in ln p between the nearest levels with a
// pressure above and below its height; 0 when one side has none.
double InterpolatedPressure(long level) {
    const auto& a = Analysis;
    const double h = Snd.HT(level);
    long above = 0, below = 0;
    for (long k = 1; k <= a.AllLvl && !above; ++k)
        if (a.AllPRS(k) > 0 && Snd.HT(k) >= h) above = k;
    for (long k = a.AllLvl; k >= 1 && !below; --k)
        if (a.AllPRS(k) > 0 && Snd.HT(k) < h) below = k;
    if (!above || !below) return 0;
    const double f = (h - Snd.HT(below)) / (Snd.HT(above) - Snd.HT(below));
    const double lnBelow = std::log(a.AllPRS(below)), lnAbove = std::log(a.AllPRS(above));
    return vb::RoundEven(std::exp(lnBelow + (lnAbove - lnBelow) * f) * 10) / 10;
}

// Potential temperature of the virtual temperature.
double VirtualTheta(double vt, double pr) { return vt * std::pow(1000 / pr, 0.2856); }

}  // namespace

double ReportHeight(long level, const DumpOptions& o) {
    double h = Snd.HT(level);
    if (o.DumpHeightMode_s == "AGL") h = vb::RoundEven(h - Snd.ElevF);
    if (o.DumpHeight_s == "M") h = vb::RoundEven(h * kFeetToMetres);
    return h;
}

std::array<double, 16> DosLevelValues(long i, const DumpOptions& o) {
    const auto& a = Analysis;
    double pr = kReportMissing, t = kReportMissing, td = kReportMissing, dd = kReportMissing, ff = kReportMissing;
    double pt = kReportMissing, ept = kReportMissing, rh = kReportMissing, mixr = kReportMissing;
    double water = kReportMissing, den = kReportMissing, virt = kReportMissing, wet = kReportMissing;
    double shr = kReportMissing, ri = 0;
    const double ht = ReportHeight(i, o);

    if (a.AllPRS(i) > 0) {
        pr = a.AllPRS(i);
        t = a.AllTMP(i);
        if (Fahrenheit(o) && t != kReportMissing) t = TempCF(t);
        const bool dew = a.AllDPT(i) != kNoDewPoint;
        if (dew) td = InUnit(a.AllDPT(i), o);
        pt = a.AllTheta(i);
        if (dew) {
            ept = a.AllThetaE(i);
            if (ept > 1000) ept = kReportMissing;
        }
        // The humidities need the dew point: without one they are missing, not 0. The density
        // of such air is the dry air's, of its dry virtual temperature.
        if (dew) {
            rh = vb::RoundEven(a.AllRH(i) * 100.0);
            mixr = a.AllMixRatio(i) * 1000.0;
        }
        water = At(a.Water, i);
        if (o.DumpHeight_s == "M") water *= 2.54;
        den = dew ? a.AllDensity(i) : AirDensity(pr, a.AllVirtTemp(i));
        virt = InUnit(a.AllVirtTemp(i) - 273.15, o);
        const double w = GetTEMP(pr, quantity::WetBulb, 0);
        wet = w == kLookupMissing ? kReportMissing : InUnit(w, o);
    } else {
        pr = InterpolatedPressure(i);
    }
    if (a.LvlDir(i) > 0) {
        dd = a.LvlDir(i);
        ff = a.LvlSpd(i);
        if (MetresPerSecond(o)) ff *= kKnotsToMetresPerSecond;
    }
    if (At(a.ShearSecLvl, i) > 0) shr = At(a.ShearLvl, i);
    if (At(a.RiLvl, i) != 0) ri = At(a.RiLvl, i);

    if (o.DumpHeight_s == "M") ff = Decimals(ff, 1);
    return {pr,
            ht,
            Decimals(t, 1),
            Decimals(td, 1),
            dd,
            ff,
            Decimals(pt, 1),
            Decimals(ept, 1),
            Decimals(rh, 1),
            Decimals(mixr, 2),
            Decimals(water, 3),
            Decimals(den, 3),
            Decimals(virt, 1),
            Decimals(wet, 1),
            Decimals(shr, 1),
            Decimals(ri, 1)};
}

std::array<double, 13> DefaultLevelValues(long i, const DumpOptions& o) {
    const auto& a = Analysis;
    double pr = kReportMissing, t = kReportMissing, td = kReportMissing, dd = kReportMissing, ff = kReportMissing;
    double pt = kReportMissing, ept = kReportMissing, vt = kReportMissing, vpt = kReportMissing;
    double rh = kReportMissing, refrN = kReportMissing, refrK = kReportMissing;
    const double ht = ReportHeight(i, o);

    if (a.AllPRS(i) > 0) {
        pr = a.AllPRS(i);
        t = a.AllTMP(i);
        // The potential temperature needs only the temperature and pressure, and the virtual
        // temperature of air without a dew point is its dry one: both stand on every level.
        pt = a.AllTheta(i);
        vt = a.AllVirtTemp(i);
        vpt = VirtualTheta(vt, pr);
        if (a.AllDPT(i) != kNoDewPoint) {
            td = a.AllDPT(i);
            ept = a.AllThetaE(i);
            rh = vb::RoundEven(a.AllRH(i) * 100.0);
            refrN = vb::RoundEven(a.AllRefracN(i));
            refrK = a.AllRefracK(i);
        }
    }
    // What the level does not carry comes from the profile at its pressure. The pressure of a
    // level without one is looked up at its own height above sea level.
    auto lookup = [&](int code) {
        const double v = GetTEMP(pr, code, 0);
        return v == kLookupMissing ? kReportMissing : v;
    };
    if (pr == kReportMissing) pr = GetPRESS(Snd.HT(i) * kFeetToMetres);
    if (t == kReportMissing) {
        t = GetTEMP(pr, quantity::Temperature, 0);
        if (t == kMissingTemp) t = kReportMissing;
    }
    if (td == kReportMissing) td = lookup(quantity::DewPoint);
    if (pt == kReportMissing) pt = lookup(quantity::Theta);
    if (pt == kReportMissing && t != kReportMissing) pt = MoistureTheta(pr, t);
    if (vt == kReportMissing) {
        vt = lookup(quantity::VirtualTemp);
        // Where the profile has no humidity its air is dry.
        if (vt == kReportMissing && t != kReportMissing && td == kReportMissing)
            vt = DryVirtualTemperature(static_cast<float>(t));
        vpt = vt == kReportMissing ? kReportMissing : VirtualTheta(vt, pr);
    }
    if (ept == kReportMissing) ept = lookup(quantity::ThetaE);
    if (ept > 3000) ept = kReportMissing;
    if (rh == kReportMissing) {
        const double r = GetTEMP(pr, quantity::RelHumidity, 0);
        rh = r == kLookupMissing ? kReportMissing : vb::RoundEven(r * 100);
    }
    if (Fahrenheit(o)) {
        if (t != kReportMissing) t = TempCF(t);
        if (td != kReportMissing) td = TempCF(td);
    }

    if (a.LvlDir(i) > 0) {
        dd = a.LvlDir(i);
        ff = a.LvlSpd(i);
    } else {
        int16_t dir = 0;
        float spd = 0;
        double heightOut = 0;
        GetWIND(vb::CLng(pr), 0, dir, spd, heightOut, "");
        if (dir != kNoWindDir) {
            dd = dir;
            ff = spd;
        }
    }
    // Every speed of the FF column in the legend's unit, the profile's winds included.
    if (ff != kReportMissing && MetresPerSecond(o)) ff *= kKnotsToMetresPerSecond;

    if (o.DumpHeight_s == "M") ff = Decimals(ff, 1);
    return {Decimals(pr, 1), ht,          Decimals(t, 1),  Decimals(td, 1), dd,   ff,   Decimals(pt, 1),
            Decimals(ept, 1), Decimals(vt, 1), Decimals(vpt, 1), Decimals(rh, 1), refrN, refrK};
}

}  // namespace velt
