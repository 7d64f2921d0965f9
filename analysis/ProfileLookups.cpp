#include "analysis/ProfileLookups.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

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

class LevelLogs;

// Levels 1..n of a level array for a scan that reads each of them: the range is checked once
// (error 9 as any reading beyond it), and element k of the answer is level k.
template <class T>
const T* Levels(const vb::Array<T>& a, long n) {
    if (n < 1) return nullptr;
    (void)a(1);
    (void)a(n);
    return a.data() + (1 - a.lbound()) - 1;
}

// Where a pressure lies on the profile, as GetTEMP finds it: outside it, at a level, or between
// (or beyond the end pair of) two levels, whose logarithms the interpolation takes when it needs
// them (once per lookup object when it keeps them).
struct Place {
    bool inside = false;  // inside the profile (or extrapolated in a lifted copy)
    long at = 0;          // the first level whose pressure is P, 0 for none
    long L = 0, U = 0;    // the level pair, 0 when it cannot be formed
    LevelLogs* logs = nullptr;
    bool logged = false;
    double lnL = 0, lnU = 0, lnP = 0;
};

// The logarithm of a level's pressure, each taken once per lookup object.
class LevelLogs {
public:
    double operator()(long k) {
        const auto i = static_cast<std::size_t>(k);
        if (i >= logs_.size()) logs_.resize(static_cast<std::size_t>(Snd.PresLvl) + 2, kUnknown);
        double& v = logs_[i];
        if (std::isnan(v)) v = vb::Log(Snd.PRS(k));
        return v;
    }

private:
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> logs_;
};

// The first level from 1 up whose pressure is below P (n + 1 for none), the pressures falling
// strictly: from the level found last when P lies next to it, else by bisection.
long FirstBelow(float P, long n, long& hint) {
    auto below = [&](long k) { return k > n || Snd.PRS(k) < P; };
    for (long k : {hint, hint + 1, hint - 1}) {
        if (k >= 1 && k <= n + 1 && below(k) && (k == 1 || !below(k - 1))) return hint = k;
    }
    long lo = 1, hi = n + 1;
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (Snd.PRS(mid) < P) hi = mid;
        else lo = mid + 1;
    }
    return hint = hi;
}

// GetTEMP's search for the levels of P: by bisection when the pressures are known to fall
// strictly, otherwise by its scans from both ends.
Place Locate(float P, bool falling, long& hint, LevelLogs* logs) {
    Place w;
    const long n = Snd.PresLvl;
    // A pressure up to 0.005 mb above the surface still counts as inside the profile (the
    // rounding compared never puts a pressure at or below the surface's above it).
    if (!Modes.LiftedSoundingFlag &&
        (P < Snd.PRS(n) ||
         (P > Snd.PRS(1) && vb::RoundEven(P * 100.0) > vb::RoundEven(Snd.PRS(1) * 100.0))))
        return w;
    w.inside = true;
    // Strictly falling pressures (P a number): the first level below P, and any level at P just
    // under it, are the only candidates the scans find.
    const bool bisect = falling && P == P;
    const long below = bisect ? FirstBelow(P, n, hint) : n + 1;
    // The scans read levels 1..n, checked once here.
    const float* prs = Levels(Snd.PRS, n);
    for (long k = bisect ? std::max(below - 1, 1L) : 1; k <= (bisect ? std::min(below - 1, n) : n); ++k) {
        if (prs[k] == P) {
            w.at = k;
            return w;  // a level's own value; no pair needed
        }
    }
    if (n < 2) return w;
    long U = 0, L = 0;
    if (bisect) {
        U = below <= n ? below : 0;
        L = below - 1;
    } else {
        for (long k = 1; k <= n && U == 0; ++k)
            if (prs[k] < P) U = k;
        for (long k = n; k >= 1 && L == 0; --k)
            if (prs[k] >= P) L = k;
    }
    if (U == 1) L = 1, U = 2;
    if (L == n) L = n - 1, U = n;
    if (U == 0 || L == 0) return w;
    w.L = L;
    w.U = U;
    w.logs = logs;
    return w;
}

bool KnownQuantity(int code) {
    return code >= 1 && code <= 24 && !(code == quantity::LiquidWaterColumn && !Snd.LiquidWaterFlag) &&
           !(code == quantity::VapourDensity && !Snd.VaporDensityFlag);
}

// GetTEMP's answer for a quantity at a pressure it has located.
double ValueAt(Place& w, float P, int code, int16_t precise) {
    double result = code == quantity::Temperature || code == quantity::ParcelTemp ? 9999.0 : 999.9;
    bool asFloat = true;  // the stored values and the interpolation are 32-bit
    auto answer = [&]() { return RoundResult(result, code, precise, asFloat); };
    if (!w.inside || !KnownQuantity(code)) return answer();
    const long n = Snd.PresLvl;
    if (code == quantity::ParcelTemp) {
        if (P <= Snd.PRS(1) && P >= Snd.PRS(n)) result = Analysis.ParcelTmb(static_cast<long>(std::floor(P)));
        return answer();
    }
    if (w.at != 0) {
        const long k = w.at;
        if (code != quantity::Temperature && Snd.DPT(k) == kMissingDewPoint) return answer();
        result = LevelValue(code, k);
        if (code == quantity::ThetaESaturatedWetBulb && result == kMoistureFailed) result = 999.9;
        asFloat = code != quantity::ThetaESaturatedWetBulb;
        return answer();
    }
    // Interpolation between the bracketing levels, or extrapolation from the end pair.
    if (w.L == 0) return answer();
    const long L = w.L, U = w.U;
    if (DewPointTestBetween(code) && (Snd.DPT(L) == kMissingDewPoint || Snd.DPT(U) == kMissingDewPoint))
        return answer();
    const double vL = LevelValue(code, L), vU = LevelValue(code, U);
    if (!w.logged) {
        w.lnL = w.logs ? (*w.logs)(L) : vb::Log(Snd.PRS(L));
        w.lnU = w.logs ? (*w.logs)(U) : vb::Log(Snd.PRS(U));
        w.lnP = vb::Log(P);
        w.logged = true;
    }
    double s = vb::Div(vL - vU, w.lnL - w.lnU);
    if (s == 0) s = 0.001;
    result = static_cast<float>(vL - (w.lnL - w.lnP) * s);
    return answer();
}

double TempAt(double pressure, int code, int16_t precise) {
    const float P = static_cast<float>(pressure);
    Place none;
    if (Snd.PresLvl == 0 || !KnownQuantity(code)) return ValueAt(none, P, code, precise);
    long hint = 0;
    Place w = Locate(P, false, hint, nullptr);
    return ValueAt(w, P, code, precise);
}

}  // namespace

double GetTEMP(double pressure, int code, int16_t precise) { return TempAt(pressure, code, precise); }

double GetTEMPMissing(int code) {
    const double marker = code == quantity::Temperature || code == quantity::ParcelTemp ? 9999.0 : 999.9;
    return RoundResult(marker, code, 0, true);
}

struct ProfileLookup::Memory {
    LevelLogs logs;
    long hint = 0;
    bool placed = false;
    float P = 0;  // the pressure placed last, and where it lies
    Place place;
};

ProfileLookup::ProfileLookup() : memory_(std::make_unique<Memory>()) {
    const long n = Snd.PresLvl;
    // Levels that cannot all be read are left to GetTEMP's scans, which stop where they always
    // stopped.
    falling_ = n >= 1 && Snd.PRS.covers(1, n);
    for (long k = 1; k < n && falling_; ++k) falling_ = Snd.PRS(k) > Snd.PRS(k + 1);
}

ProfileLookup::~ProfileLookup() = default;

double ProfileLookup::operator()(double pressure, int code, int16_t precise) const {
    const float P = static_cast<float>(pressure);
    Place none;
    if (Snd.PresLvl == 0 || !KnownQuantity(code)) return ValueAt(none, P, code, precise);
    Memory& m = *memory_;
    if (!m.placed || std::bit_cast<uint32_t>(m.P) != std::bit_cast<uint32_t>(P)) {
        m.place = Locate(P, falling_, m.hint, &m.logs);
        m.P = P;
        m.placed = true;
    }
    return ValueAt(m.place, P, code, precise);
}

namespace {

// GetPRESS between levels L and U (or beyond the end pair), the logarithms given by `ln`.
template <class Logs>
double PressureBetween(long L, long U, double Hf, const Logs& ln) {
    const long n = Snd.PresLvl;
    const auto& Z = Analysis.LvlHgt;
    if (U == 1) L = 1, U = 2;
    if (L == n) L = n - 1, U = n;
    const double dz = static_cast<double>(Z(U)) - Z(L);
    if (dz < 0.00001) return Snd.PRS(U);
    const double lnL = ln(L);
    return vb::Exp(lnL + (ln(U) - lnL) * (Hf - Z(L)) / dz);
}

}  // namespace

double GetPRESS(double heightM) {
    const long n = Snd.PresLvl;
    if (n < 2) return static_cast<float>(StandardPressure(heightM, "METER"));
    const double Hf = vb::RoundEven(heightM / kFoot);
    const int32_t* Z = Levels(Analysis.LvlHgt, n);
    long U = 0, L = 0;
    for (long k = 1; k <= n && U == 0; ++k)
        if (Z[k] >= Hf) U = k;
    for (long k = n; k >= 1 && L == 0; --k)
        if (Z[k] < Hf) L = k;
    return PressureBetween(L, U, Hf, [](long k) { return vb::Log(Snd.PRS(k)); });
}

struct PressureLookup::Memory {
    LevelLogs logs;
    long hint = 1;
};

PressureLookup::PressureLookup() : memory_(std::make_unique<Memory>()) {
    const long n = Snd.PresLvl;
    rising_ = n >= 2 && Analysis.LvlHgt.covers(1, n);  // else GetPRESS itself
    for (long k = 1; k < n && rising_; ++k) rising_ = Analysis.LvlHgt(k) < Analysis.LvlHgt(k + 1);
}

PressureLookup::~PressureLookup() = default;

double PressureLookup::operator()(double heightM) const {
    if (!rising_) return GetPRESS(heightM);
    const long n = Snd.PresLvl;
    const double Hf = vb::RoundEven(heightM / kFoot);
    const auto& Z = Analysis.LvlHgt;
    // With the heights rising strictly, the first level at or above Hf (n + 1 for none) has the
    // last level below it just under it: near the one found last, else by bisection.
    long& h = memory_->hint;
    auto atOrAbove = [&](long k) { return k > n || Z(k) >= Hf; };
    long U = 0;
    for (long k : {h, h + 1, h - 1}) {
        if (k >= 1 && k <= n + 1 && atOrAbove(k) && (k == 1 || !atOrAbove(k - 1))) {
            U = k;
            break;
        }
    }
    if (U == 0) {
        long lo = 1, hi = n + 1;
        while (lo < hi) {
            const long mid = lo + (hi - lo) / 2;
            if (Z(mid) >= Hf) hi = mid;
            else lo = mid + 1;
        }
        U = hi;
    }
    h = U;
    const long L = U - 1;
    return PressureBetween(L, U > n ? 0 : U, Hf, [this](long k) { return memory_->logs(k); });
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

namespace {

// HeightPressure once the level at or below the height is known: `below` gives, for a height in
// feet above mean sea level, the highest level whose height is not above it (n when no level lies
// above it, 0 when every level does).
template <class Below>
double PressureOfHeight(double height, std::string_view unit, const Below& below) {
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
    long i = below(target);
    if (i == n) i = n - 1;
    if (i == 0) i = 1;
    const long j = i + 1;

    const double hi = levelHeight(i), hj = levelHeight(j);
    const double f = hj == hi ? 0 : (target - hi) / (hj - hi);
    const double lnI = vb::Log(Snd.PRS(i));
    return vb::Exp(lnI + (vb::Log(Snd.PRS(j)) - lnI) * f);
}

// The walk down from the top level to the first one not above the height.
long WalkDown(double target) {
    long i = Snd.PresLvl;
    while (i >= 1 && static_cast<double>(Analysis.LvlHgt(i)) > target) --i;
    return i;
}

}  // namespace

double HeightPressure(double height, std::string_view unit) { return PressureOfHeight(height, unit, WalkDown); }

HeightPressureLookup::HeightPressureLookup() {
    const long n = Snd.PresLvl;
    const auto& Z = Analysis.LvlHgt;
    rising_ = n >= 2 && Z.covers(1, n);
    for (long k = 1; k < n && rising_; ++k) rising_ = Z(k) <= Z(k + 1);
}

double HeightPressureLookup::operator()(double height, std::string_view unit) const {
    if (!rising_) return HeightPressure(height, unit);
    // Heights that do not fall: the levels above the height are the last ones, and the first of
    // them is found by bisection (a height that is no number lies above none of them).
    return PressureOfHeight(height, unit, [](double target) {
        const auto& Z = Analysis.LvlHgt;
        long lo = 1, hi = Snd.PresLvl + 1;
        while (lo < hi) {
            const long mid = lo + (hi - lo) / 2;
            if (static_cast<double>(Z(mid)) > target) hi = mid;
            else lo = mid + 1;
        }
        return lo - 1;
    });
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
