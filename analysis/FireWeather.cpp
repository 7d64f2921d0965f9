/*
 * Derives fire-weather, ventilation, wind-chill, heat and moisture indices from the surface level,
 * a few fixed pressure levels and the mixing results. The routines write to the shared Analysis
 * state and do not depend on one another's results; only WindChiller uses a helper here,
 * FrostbiteMinutes. Values such as relative humidity, mixing height, transport wind and the
 * standard-level temperatures must already be there. When input is missing a routine returns early
 * with a marker, usually -999, which readers must not take for a result.
 */
#include "analysis/FireWeather.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;          // m per ft
constexpr double kKnotMs = 0.514444;      // m/s per knot
constexpr double kKnotMph = 1.15155;      // mph per knot
constexpr double kKnotKmh = 1.85325;      // km/h per knot, as the fire danger index takes it
constexpr int kVentMaximum = 32000;       // m2/s

double Fahrenheit(double c) { return c * 9 / 5 + 32; }
double Celsius(double f) { return (f - 32) * 5 / 9; }

// The level count is tested first, so the dew point is not read from an empty sounding.
bool NoSurfaceDew() { return Snd.PresLvl == 0 || MissingDew(Snd.DPT(1)); }

}  // namespace

void VentIndexCalc() {
    WHATSUB("VentIndexCalc");
    TraceCall("VentIndexCalc");
    auto& a = Analysis;
    // A missing mixing height counts as no ventilation, 0 and "Poor", and is tested before missing
    // wind or levels, which give -999 and dashes instead.
    if (a.MixHgt == -999) {
        a.VentIndexVal = 0;
        a.VentIndex_s = "Poor";
        return;
    }
    if (Snd.WindLvl == 0 || Snd.PresLvl < 2) {
        a.VentIndex_s = "  --";
        a.VentIndexVal = -999;
        return;
    }
    // Mixing height is in feet above sea level, so the station elevation comes off first; the
    // transport speed is in knots. A height of 6000 over a station at 1000 with 10 knots gives
    // 1524 m times 5.144 m/s, about 7840.
    double index = (a.MixHgt - static_cast<double>(Snd.ElevF)) * kFoot * (a.TransportSpdM * kKnotMs);
    if (index > kVentMaximum) index = kVentMaximum;
    a.VentIndexVal = vb::CInt(index);

    // The categories are walked from the last enabled one (the lowest limit) upward, so the
    // first enabled category from Excellent down whose limit the index reaches wins.
    std::string result = "Poor";
    const std::string& flags = Vent.VentCategoryFlags;
    for (int p = 6; p >= 1; --p) {
        // Character p - 1 switches category p, and a flag string that is too short counts as off
        // for the rest. With none switched on, "Poor" stands.
        if (static_cast<std::size_t>(p) > flags.size() || flags[static_cast<std::size_t>(p - 1)] != '1') continue;
        if (a.VentIndexVal >= vb::CInt(vb::Val(Vent.VentCategoryLimits(p))))
            result = kVentCategoryNames[static_cast<std::size_t>(p - 1)];
    }
    a.VentIndex_s = result;
}

void HainesCalc() {
    WHATSUB("HainesCalc");
    TraceCall("HainesCalc");
    auto& a = Analysis;
    // Set before any test, so each early return leaves dashes and 0.
    a.Haines_s = "--";
    a.HainesIndex = 0;
    if (Snd.PresLvl < 2) return;
    // One elevation variant of the index: its two temperature differences, whether any of their
    // inputs is missing, and the limits that score each difference.
    struct Variant {
        double stability, moisture;  // the two differences
        bool missing;
        double aLow, aHigh, bLow, bHigh;
    };
    const double p1 = Snd.PRS(1);
    Variant v{};
    // Surface pressure picks the layer, so that it lies above the ground: 900 mb uses 850 and 700.
    // A surface below 700 mb gets no index.
    if (p1 >= 950)
        v = {a.T950 - static_cast<double>(a.T850), a.T850 - static_cast<double>(a.Td850),
             MissingTemp(a.T950) || MissingTemp(a.T850) || MissingDew(a.Td850), 3, 8, 5, 10};
    else if (p1 >= 850)
        v = {a.T850 - static_cast<double>(a.T700), a.T850 - static_cast<double>(a.Td850),
             MissingTemp(a.T850) || MissingTemp(a.T700) || MissingDew(a.Td850), 5, 11, 5, 13};
    else if (p1 >= 700)
        v = {a.T700 - static_cast<double>(a.T500), a.T700 - static_cast<double>(a.Td700),
             MissingTemp(a.T700) || MissingTemp(a.T500) || MissingDew(a.Td700), 17, 22, 14, 21};
    else
        return;
    if (v.missing) return;
    // Scores 1, 2 or 3, with both limits belonging to the outer scores. In the first variant a
    // stability of 6 gives 2 and a moisture difference of 10 gives 3; the sum 5 is "Moderate".
    // Sums run from 2 to 6.
    auto term = [](double d, double low, double high) { return d <= low ? 1 : d >= high ? 3 : 2; };
    const int sum = term(v.stability, v.aLow, v.aHigh) + term(v.moisture, v.bLow, v.bHigh);
    a.HainesIndex = static_cast<float>(sum);
    a.Haines_s = sum <= 3 ? "Very Low" : sum == 4 ? "Low" : sum == 5 ? "Moderate" : "High";
}

void Chandler() {
    WHATSUB("Chandler");
    TraceCall("Chandler");
    auto& a = Analysis;
    a.ChandlerIdx = 0;
    if (NoSurfaceDew()) {
        a.ChandlerIdx = -999;
        return;
    }
    // RHpct holds a ratio, so it is scaled to percent here and in the two routines that follow.
    const double T = Snd.TMP(1), H = 100.0 * a.RHpct(1);
    // At 30 deg C and 20 % this works out at about 100.2.
    const double index = 124 * std::pow(10.0, -0.0142 * H) * (110 - 1.373 * H - 0.54 * (10.2 - T)) / 60;
    a.ChandlerIdx = static_cast<float>(vb::RoundAsFormatted(index, 1));
}

void FireDangerIndex() {
    WHATSUB("FireDangerIndex");
    TraceCall("FireDangerIndex");
    auto& a = Analysis;
    a.FireDangerIdx = 0;
    if (NoSurfaceDew() || Snd.WindLvl == 0) {
        a.FireDangerIdx = -999;
        return;
    }
    double D = 10 - (Snd.TMP(1) - 100.0 * a.RHpct(1)) / 4;
    // Air exactly at the balance point would divide by zero; the tiny divisor saturates the
    // index for any wind instead.
    if (std::fabs(D) < 0.0001) D = 0.0001;
    // At 30 deg C and 20 % D is 7.5, so a wind of 20 knots gives about 98.8.
    const double index = Snd.SPD(1) * kKnotKmh * 20 / D;
    a.FireDangerIdx = static_cast<float>(std::clamp(index, 0.0, 100.0));
}

void FireWeatherIndex() {
    WHATSUB("FireWeatherIndex");
    TraceCall("FireWeatherIndex");
    auto& a = Analysis;
    a.FireWeatherIdx = 0;
    if (NoSurfaceDew() || Snd.WindLvl == 0) {
        a.FireWeatherIdx = -999;
        return;
    }
    const double U = Snd.SPD(1) * kKnotMph, H = 100.0 * a.RHpct(1), T = Fahrenheit(Snd.TMP(1));
    // Equilibrium moisture content of fine fuels (Simard's three humidity ranges).
    double m = 0;
    // Humidities of exactly 10 and 50 % fall to the middle formula. Temperature is in deg F here.
    if (H < 10) m = 0.03229 + 0.281073 * H - 0.000578 * H * T;
    else if (H > 50) m = 21.0606 + 0.005565 * H * H - 0.00035 * H * T - 0.483199 * H;
    else m = 2.22749 + 0.160107 * H - 0.01478 * T;
    // Moisture is scaled by 30 %, where the damping polynomial reaches 0 (1 - 2 + 1.5 - 0.5) and
    // the index vanishes. At 20 %, 86 deg F and 10 mph, m is about 4.16, eta 0.75 and the index
    // 25.
    const double x = m / 30;
    const double eta = 1 - 2 * x + 1.5 * x * x - 0.5 * x * x * x;
    const double index = eta * std::sqrt(1 + U * U) / 0.3002;
    a.FireWeatherIdx = static_cast<float>(std::clamp(index, 0.0, 100.0));
}

float FrostbiteMinutes(double T, double V) {
    constexpr double none = -std::numeric_limits<double>::infinity();
    // A wind limit in mph and the air temperatures in deg F below which frostbite takes 5, 10 or
    // 30 minutes. An entry of none can never be undercut, so that time is not returned for the
    // row.
    struct Row {
        double above, t5, t10, t30;
    };
    // From the strongest wind down; a row applies when V exceeds its limit, the last one to
    // any wind up to 5 mph.
    static constexpr std::array<Row, 13> kRows{{{60, -5, 5, 15},
                                                 {55, -12, 3, 12},
                                                 {50, -12, -2, 8},
                                                 {45, -13, -3, 7},
                                                 {40, -17, -3, 7},
                                                 {35, -17, -3, 7},
                                                 {30, -21, -6, 7},
                                                 {25, -25, -8, 4},
                                                 {20, -30, -10, 4},
                                                 {15, -35, -15, 3},
                                                 {10, none, -20, -1},
                                                 {5, none, -35, -6},
                                                 {none, none, none, -10}}};
    // The first row whose limit the wind exceeds decides alone. At 22 mph and -15 deg F the 20 mph
    // row applies: -15 is not below -30 but is below -10, giving 10 minutes. The value 60 means
    // that no limit was undercut.
    for (const Row& r : kRows) {
        if (!(V > r.above)) continue;
        if (T < r.t5) return 5;
        if (T < r.t10) return 10;
        if (T < r.t30) return 30;
        return 60;
    }
    return 60;
}

void WindChiller() {
    WHATSUB("WindChiller");
    TraceCall("WindChiller");
    auto& a = Analysis;
    if (Snd.PresLvl == 0 || Snd.WindLvl == 0) {
        a.WindChill = a.FrostbiteTime = -999;
        return;
    }
    const double T = Fahrenheit(Snd.TMP(1)), V = Snd.SPD(1) * kKnotMph;
    const double v16 = std::pow(V, 0.16);
    // The 2001 North American wind chill temperature (deg F, mph); never warmer than the air.
    const double chill = Celsius(35.74 + 0.6215 * T - 35.75 * v16 + 0.4275 * T * v16);
    // The cap matters in light wind: at 50 deg F and calm the formula yields about 66.8 deg F,
    // warmer than the air.
    a.WindChill = chill > Snd.TMP(1) ? Snd.TMP(1) : static_cast<float>(chill);
    a.FrostbiteTime = FrostbiteMinutes(T, V);
}

void HeatIndex() {
    WHATSUB("HeatIndex");
    TraceCall("HeatIndex");
    auto& a = Analysis;
    a.THI = -999;
    if (NoSurfaceDew()) return;
    const double T = Snd.TMP(1), Td = Snd.DPT(1);
    // The correction changes sign at a dew point of 14 deg C: moister air feels warmer, drier air
    // cooler. At 30 deg C with a dew point of 20 the result is about 32.1.
    a.THI = static_cast<float>(T - 1.0799 * std::exp(0.03755 * T) * (1 - std::exp(0.0801 * (Td - 14))));
}

void GOEShmi() {
    WHATSUB("GOEShmi");
    TraceCall("GOEShmi");
    auto& a = Analysis;
    a.HMIval = -999;
    const double T670 = GetTEMP(670, quantity::Temperature, 0), Td670 = GetTEMP(670, quantity::DewPoint, 0);
    if (MissingTemp(a.T850) || MissingTemp(T670) || MissingDew(a.Td850) || MissingDew(Td670)) return;
    const int32_t z850 = GetHeight(850), z670 = GetHeight(670);
    if (z850 == kNoHeight || z670 == kNoHeight) return;
    // Heights are in feet, and the factor turns the difference into kilometres. Equal heights
    // would divide by zero, so the lapse rate is then taken as 0.
    const double depthKm = (z670 - static_cast<double>(z850)) * 0.0003048;
    const double lapse = depthKm == 0 ? 0 : (a.T850 - T670) / depthKm;
    // Lapse rate plus the 850 mb dew-point spread minus the 670 mb one: 7 deg C per km with
    // spreads of 4 and 8 gives 3.
    a.HMIval = vb::CInt(lapse + (a.T850 - static_cast<double>(a.Td850)) - (T670 - Td670));
}

}  // namespace velt
