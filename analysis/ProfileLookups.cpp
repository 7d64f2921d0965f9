#include "analysis/ProfileLookups.h"

#include <algorithm>
#include <cmath>

#include "analysis/Moisture.h"
#include "analysis/StandardAtmosphere.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m
constexpr double kFeetPerMile = 5280;

// The quantity's value at pressure level k (before the dew-point test).
double LevelValue(int code, long k) {
    const auto& a = Analysis;
    switch (code) {
        case quantity::Temperature: return Snd.TMP(k);
        case quantity::DewPoint: return Snd.DPT(k);
        case quantity::WetBulb: return a.WetBulbT(k);
        case quantity::ThetaE: return a.ThetaE(k);
        case quantity::Theta: return a.Theta(k);
        case quantity::RelHumidity: return a.RHpct(k);
        case quantity::MixingRatio: return a.MixRatio(k);
        case quantity::VirtualTemp: return a.VirtTemp(k);
        case quantity::Height: return a.LvlHgt(k);
        case quantity::PrecipWater: return a.Water(a.PTtoAll(k));
        case quantity::ThetaEIce: return a.ThetaEice(k);
        case quantity::Density: return a.Density(k);
        case quantity::DensityAltitude: return a.DensityAlt(k);
        case quantity::Refractivity: return a.RefracN(k);
        case quantity::PotentialRefractivity: return a.RefracK(k);
        case quantity::RelHumidityIce: return a.RHicePct(k);
        case quantity::LiquidWater: return a.LWC(k);
        case quantity::LiquidWaterColumn: return Snd.LIQW(k);
        case quantity::VapourDensity: return Snd.VDEN(k);
        case quantity::PotentialVorticity: return a.PVU(k);
        case quantity::AbsoluteHumidity: return a.AbsHum(k);
        case quantity::ThetaV: return a.ThetaV(k);
        case quantity::ThetaESaturatedWetBulb: return Moisture(Snd.PRS(k), a.WetBulbT(k)).thetaE;
        default: return 999.9;
    }
}

// Between two levels the dew-point test applies to every quantity but the temperature, the
// potential temperature, the height and the parcel temperature.
bool DewPointTestBetween(int code) {
    return code != quantity::Temperature && code != quantity::Theta && code != quantity::Height &&
           code != quantity::ParcelTemp;
}

// Decimal rounding of the printed value, halves away from zero; the markers pass unchanged.
double Decimals(double v, int n, bool asFloat) {
    return asFloat ? vb::RoundAsFormatted(static_cast<float>(v), n) : vb::RoundAsFormatted(v, n);
}

double RoundResult(double v, int code, int16_t precise, bool asFloat) {
    using namespace quantity;
    switch (code) {
        case MixingRatio:
            return Decimals(v * 1000, 3, false);
        case Temperature: case DewPoint: case WetBulb: case ThetaE: case Theta: case VirtualTemp: case ParcelTemp:
            return Decimals(v, precise ? 3 : 1, asFloat);
        case RelHumidity: case PrecipWater: case ThetaEIce: case Density: case DensityAltitude: case Refractivity:
        case PotentialRefractivity: case RelHumidityIce: case AbsoluteHumidity: case ThetaV:
        case ThetaESaturatedWetBulb:
            return Decimals(v, precise ? 3 : 2, asFloat);
        case LiquidWater: case LiquidWaterColumn: case VapourDensity: case PotentialVorticity:
            return static_cast<float>(v);
        default:
            return v;  // the height, unrounded
    }
}

// GetTEMP, with the levels found by bisection when the pressures are known to fall strictly.
double TempAt(double pressure, int code, int16_t precise, bool falling) {
    const float P = static_cast<float>(pressure);
    const bool known = code >= 1 && code <= 24;
    double result = code == quantity::Temperature || code == quantity::ParcelTemp ? 9999.0 : 999.9;
    bool asFloat = true;  // the stored values and the interpolation are 32-bit
    const long n = Snd.PresLvl;

    auto answer = [&]() { return RoundResult(result, code, precise, asFloat); };
    if (n == 0 || !known || (code == quantity::LiquidWaterColumn && !Snd.LiquidWaterFlag) ||
        (code == quantity::VapourDensity && !Snd.VaporDensityFlag))
        return answer();
    // A pressure up to 0.005 mb above the surface still counts as inside the profile.
    if (!Modes.LiftedSoundingFlag &&
        (P < Snd.PRS(n) || vb::RoundEven(P * 100.0) > vb::RoundEven(Snd.PRS(1) * 100.0)))
        return answer();

    // Strictly falling pressures (P a number): the first level below P, and any level at P just
    // under it, are the only candidates the scans below can find.
    const bool bisect = falling && P == P;
    long below = n + 1;
    if (bisect) {
        long lo = 1;
        while (lo < below) {
            const long mid = lo + (below - lo) / 2;
            if (Snd.PRS(mid) < P) below = mid;
            else lo = mid + 1;
        }
    }

    if (code != quantity::ParcelTemp) {
        for (long k = bisect ? std::max(below - 1, 1L) : 1; k <= (bisect ? std::min(below - 1, n) : n); ++k) {
            if (Snd.PRS(k) != P) continue;
            if (code != quantity::Temperature && Snd.DPT(k) == kMissingDewPoint) return answer();
            result = LevelValue(code, k);
            if (code == quantity::ThetaESaturatedWetBulb && result == kMoistureFailed) result = 999.9;
            asFloat = code != quantity::ThetaESaturatedWetBulb;
            return answer();
        }
    } else {
        if (P <= Snd.PRS(1) && P >= Snd.PRS(n)) result = Analysis.ParcelTmb(static_cast<long>(std::floor(P)));
        return answer();
    }

    // Interpolation between the bracketing levels, or extrapolation from the end pair.
    if (n < 2) return answer();
    long U = 0, L = 0;
    if (bisect) {
        U = below <= n ? below : 0;
        L = below - 1;
    } else {
        for (long k = 1; k <= n && U == 0; ++k)
            if (Snd.PRS(k) < P) U = k;
        for (long k = n; k >= 1 && L == 0; --k)
            if (Snd.PRS(k) >= P) L = k;
    }
    if (U == 1) L = 1, U = 2;
    if (L == n) L = n - 1, U = n;
    if (U == 0 || L == 0) return answer();
    if (DewPointTestBetween(code) && (Snd.DPT(L) == kMissingDewPoint || Snd.DPT(U) == kMissingDewPoint))
        return answer();
    const double vL = LevelValue(code, L), vU = LevelValue(code, U);
    const double lnL = vb::Log(Snd.PRS(L));
    double s = vb::Div(vL - vU, lnL - vb::Log(Snd.PRS(U)));
    if (s == 0) s = 0.001;
    result = static_cast<float>(vL - (lnL - vb::Log(P)) * s);
    return answer();
}

}  // namespace

double GetTEMP(double pressure, int code, int16_t precise) { return TempAt(pressure, code, precise, false); }

ProfileLookup::ProfileLookup() {
    const long n = Snd.PresLvl;
    falling_ = n >= 1;
    for (long k = 1; k < n && falling_; ++k) falling_ = Snd.PRS(k) > Snd.PRS(k + 1);
}

double ProfileLookup::operator()(double P, int code, int16_t precise) const {
    return TempAt(P, code, precise, falling_);
}

double GetPRESS(double heightM) {
    const long n = Snd.PresLvl;
    if (n < 2) return static_cast<float>(StandardPressure(heightM, "METER"));
    const double Hf = vb::RoundEven(heightM / kFoot);
    const auto& Z = Analysis.LvlHgt;
    long U = 0, L = 0;
    for (long k = 1; k <= n && U == 0; ++k)
        if (Z(k) >= Hf) U = k;
    for (long k = n; k >= 1 && L == 0; --k)
        if (Z(k) < Hf) L = k;
    if (U == 1) L = 1, U = 2;
    if (L == n) L = n - 1, U = n;
    const double dz = static_cast<double>(Z(U)) - Z(L);
    if (dz < 0.00001) return Snd.PRS(U);
    const double lnL = vb::Log(Snd.PRS(L));
    return vb::Exp(lnL + (vb::Log(Snd.PRS(U)) - lnL) * (Hf - Z(L)) / dz);
}

int32_t GetHeight(double pressure) {
    Words.MSG.clear();
    const long n = Snd.PresLvl;
    try {
        if (Analysis.AllLvl == 0 || pressure < Snd.PRS(n)) return kNoHeight;
        long L = 0;
        for (long k = n; k >= 1 && L == 0; --k)
            if (Snd.PRS(k) >= pressure) L = k;
        if (L == 0) L = 1;  // below the station: extrapolate from the two lowest levels
        const long U = std::min<long>(L + 1, n);
        const auto& Z = Analysis.LvlHgt;
        if (U == L) return Z(L);
        const double lnL = vb::Log(Snd.PRS(L));
        const float f = static_cast<float>(vb::Div(vb::Log(pressure) - lnL, vb::Log(Snd.PRS(U)) - lnL));
        return vb::CLng(f * (static_cast<double>(Z(U)) - Z(L)) + Z(L));
    } catch (const vb::RuntimeError&) {
        Words.MSG = std::string(word::QcCancel);
        return kNoHeight;
    }
}

double HeightPressure(double height, std::string_view unit) {
    const long n = Snd.PresLvl;
    if (n < 2) return kNoHeightPlace;

    double H = height;
    if (unit == "METER") {
        H = height / kFoot;
    } else if (unit != "FEET") {
        H = height * kFeetPerMile;
    }
    const double base = Cfg.HeightMode_s == "AGL" ? Snd.ElevF : 0;
    const double target = H + base;

    // Heights of the pressure levels, whole feet above mean sea level.
    auto levelHeight = [](long i) { return static_cast<double>(Analysis.LvlHgt(i)); };
    long i = n;
    while (i >= 1 && levelHeight(i) > target) --i;
    if (i == n) i = n - 1;
    if (i == 0) i = 1;
    const long j = i + 1;

    const double hi = levelHeight(i), hj = levelHeight(j);
    const double f = hj == hi ? 0 : (target - hi) / (hj - hi);
    const double lnI = vb::Log(Snd.PRS(i));
    return vb::Exp(lnI + (vb::Log(Snd.PRS(j)) - lnI) * f);
}

double GetPRESStmp(double T, double limit) {
    for (long i = 1; i <= Snd.PresLvl - 1; ++i) {
        if (!(Snd.PRS(i) <= limit)) continue;
        const double t1 = Snd.TMP(i), t2 = Snd.TMP(i + 1);
        const bool warming = t1 <= T && T <= t2;
        const bool cooling = t1 >= T && T >= t2;
        if (!warming && !cooling) continue;
        // An isothermal pair at T: the profile reaches T at the lower level already.
        if (t1 == t2) return Snd.PRS(i);
        const double ln1 = vb::Log(Snd.PRS(i)), ln2 = vb::Log(Snd.PRS(i + 1));
        if (warming) {
            const float f = static_cast<float>((t2 - T) / (t2 - t1));
            return std::exp(ln2 - (ln2 - ln1) * f);
        }
        const float f = static_cast<float>((t1 - T) / (t2 - t1));
        return std::exp(ln1 - (ln2 - ln1) * f);
    }
    return 0;
}

}  // namespace velt
