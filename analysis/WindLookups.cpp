#include "analysis/WindLookups.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "analysis/Constants.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m

double Sin(double deg) { return std::sin(deg / DegPerRad); }
double Cos(double deg) { return std::cos(deg / DegPerRad); }

// Across north the smaller direction is taken one turn on (350 and 10 become 350 and 370).
void Unwrap(double& a, double& b) {
    if (std::fabs(a - b) > 180) {
        if (a < b) a += 360;
        else b += 360;
    }
}

// An interpolated direction in whole degrees, rounded before it is taken back across north: a
// value just past north (360.4) stays 360, which a 0 would turn into calm or no wind.
int16_t Direction(double d) {
    int16_t whole = vb::CInt(d);
    if (whole > 360) whole = static_cast<int16_t>(whole - 360);
    return whole;
}

// The wind level a merged level carries; a merged level carries a wind when its direction is
// above 0.
long WindOf(long merged) { return Analysis.AllToWind(merged); }
bool CarriesWind(long merged) { return Snd.DIR(WindOf(merged)) > 0; }

}  // namespace

namespace {

// Where GetWIND's levels lie: the merged levels either side of a pressure, and the levels carrying
// a wind either side of a height, each as its scans from both ends find them.
struct LevelScans {
    // U: the first merged level from 1 up with 0 < AllPRS <= P; L: the first from AllLvl down
    // with AllPRS > P.
    static void PressurePair(double P, long& U, long& L) {
        const long all = Analysis.AllLvl;
        const auto& AllPRS = Analysis.AllPRS;
        for (long j = 1; j <= all && U == 0; ++j)
            if (AllPRS(j) > 0 && AllPRS(j) <= P) U = j;
        for (long j = all; j >= 1 && L == 0; --j)
            if (AllPRS(j) > P) L = j;
    }
    // The first merged level above level 1 with a pressure; 0 for none.
    static long NextWithPressure() {
        for (long j = 2; j <= Analysis.AllLvl; ++j)
            if (Analysis.AllPRS(j) > 0) return j;
        return 0;
    }
    // U: the first level carrying a wind from 1 up at or above Hf; L: the first from AllLvl down
    // below it.
    static void WindPair(float Hf, long& U, long& L) {
        const long all = Analysis.AllLvl;
        const auto& HT = Snd.HT;
        for (long j = 1; j <= all && U == 0; ++j)
            if (CarriesWind(j) && HT(j) >= Hf) U = j;
        for (long j = all; j >= 1 && L == 0; --j)
            if (CarriesWind(j) && HT(j) < Hf) L = j;
    }
    static long NextWithWind() {
        for (long j = 2; j <= Analysis.AllLvl; ++j)
            if (CarriesWind(j)) return j;
        return 0;
    }
};

template <class Levels>
void WindAt(double pressure, double height, int16_t& dir, float& spd, double& heightOut, std::string_view mode,
            const Levels& levels) {
    if (Snd.DataForm_s == "SigmaSpace") return;
    dir = kNoWindDir;
    spd = kNoWindSpd;
    heightOut = -999;
    const long all = Analysis.AllLvl;
    if (Snd.WindLvl == 0 || all == 0) return;
    const auto& HT = Snd.HT;
    const auto& AllPRS = Analysis.AllPRS;
    try {
        float Hf = 0;
        if (pressure > 0) {
            double P = pressure;
            const double bottom = Snd.PRS(1), top = Snd.PRS(Snd.PresLvl);
            // Up to 1 mb beyond either end of the profile counts as that end.
            if (P > bottom) {
                if (P - 1 > bottom) return;
                P = bottom;
            }
            if (P < top) {
                if (P + 1 < top) return;
                P = top;
            }
            long U = 0, L = 0;
            levels.PressurePair(P, U, L);
            if (U == 1) {
                L = 1;
                U = levels.NextWithPressure();
            }
            if (U == 0 || L == 0 || AllPRS(U) == 0) return;
            const double zL = vb::RoundEven(HT(L)), zU = vb::RoundEven(HT(U));
            double o = 0;
            if (zL != zU && AllPRS(L) != AllPRS(U)) o = (zL - zU) / (vb::Log(AllPRS(L)) - vb::Log(AllPRS(U)));
            if (o == 0) o = 0.001;
            const double h = vb::Round(zL - (vb::Log(AllPRS(L)) - vb::Log(P)) * o, 2);
            Hf = static_cast<float>(h);
            heightOut = h - Snd.ElevF;
        } else {
            Hf = static_cast<float>(Snd.ElevF + height / kFoot);
        }

        // The reported winds either side of the height.
        long U = 0, L = 0;
        levels.WindPair(Hf, U, L);
        if (U == 1) {
            L = 1;
            U = levels.NextWithWind();
        }
        if (U != 0 && L == 0) L = U;  // below the lowest report: that report
        if (U == 0 || L == 0) return;

        const float f = std::fabs(HT(U) - HT(L)) < 1 ? 0.0f : static_cast<float>((Hf - HT(L)) / (HT(U) - HT(L)));
        const double sL = Snd.SPD(WindOf(L)), sU = Snd.SPD(WindOf(U));
        spd = static_cast<float>(vb::Round(sL + (sU - sL) * f, 1));
        double a = Snd.DIR(WindOf(U)), b = Snd.DIR(WindOf(L));
        Unwrap(a, b);
        dir = Direction(b + (a - b) * f);
        if (mode != "hodo") return;

        // The speed where the direction meets the straight chord between the two reported
        // vectors on the hodograph: the sine rule in the triangle origin - lower tip - point.
        const double s1 = sL == 0 ? 0.1 : sL, s2 = sU == 0 ? 0.1 : sU;
        const double D = a - b;
        double k = 0;
        if (D != 0) k = vb::Div(s2 * Sin(D), vb::Sqr(s1 * s1 + s2 * s2 - 2 * s1 * s2 * Cos(D)));
        double A = std::atan(vb::Div(k, vb::Sqr(1 - k * k))) * DegPerRad;
        if (s1 <= s2) {
            A = std::fabs(A);
            if (A > 0 && s2 * Cos(std::fabs(D)) >= s1 && A < 90) A = 180 - A;
            if (A == 0 && std::fabs(D) < 90) A = 180;
        }
        A = std::fabs(A);
        double dr = dir, bl = Snd.DIR(WindOf(L));
        Unwrap(dr, bl);
        const double B = std::fabs(dr - bl);
        const double C = 180 - (A + B);
        if (k != 0) spd = static_cast<float>(vb::Round(vb::Div(s1 * std::fabs(k), Sin(C)), 1));
    } catch (const vb::RuntimeError&) {
        // The lookup delivers what it found so far.
    }
}

}  // namespace

void GetWIND(double pressure, double height, int16_t& dir, float& spd, double& heightOut, std::string_view mode) {
    WindAt(pressure, height, dir, spd, heightOut, mode, LevelScans{});
}

// The levels with a pressure and the levels carrying a wind, each in their order: where the
// pressures fall and the heights rise along them, the levels a scan from either end would stop
// at stand next to each other, where a bisection finds them.
struct WindLookup::Levels {
    std::vector<long> pressured, windy;
    bool listed = false;                 // both lists hold every such level
    bool falling = false, rising = false;

    // The first of `levels` above level 1.
    static long AboveFirst(const std::vector<long>& levels) {
        const auto k = std::upper_bound(levels.begin(), levels.end(), 1L);
        return k == levels.end() ? 0 : *k;
    }

    void PressurePair(double P, long& U, long& L) const {
        // A pressure at or below 0 would find the levels without one: the scans answer it.
        if (!falling || !(P > 0)) return LevelScans::PressurePair(P, U, L);
        const auto& AllPRS = Analysis.AllPRS;
        const auto k = std::partition_point(pressured.begin(), pressured.end(), [&](long j) { return AllPRS(j) > P; });
        if (k != pressured.end()) U = *k;
        if (k != pressured.begin()) L = *(k - 1);
    }
    long NextWithPressure() const { return listed ? AboveFirst(pressured) : LevelScans::NextWithPressure(); }
    void WindPair(float Hf, long& U, long& L) const {
        if (!rising || Hf != Hf) return LevelScans::WindPair(Hf, U, L);
        const auto& HT = Snd.HT;
        const auto k = std::partition_point(windy.begin(), windy.end(), [&](long j) { return HT(j) < Hf; });
        if (k != windy.end()) U = *k;
        if (k != windy.begin()) L = *(k - 1);
    }
    long NextWithWind() const { return listed ? AboveFirst(windy) : LevelScans::NextWithWind(); }
};

WindLookup::WindLookup() : levels_(std::make_unique<Levels>()) {
    Levels& l = *levels_;
    // A level whose values cannot be read leaves the lookups to the scans, which stop where they
    // always stopped.
    try {
        const auto& AllPRS = Analysis.AllPRS;
        const auto& HT = Snd.HT;
        l.falling = l.rising = true;
        for (long j = 1; j <= Analysis.AllLvl; ++j) {
            if (AllPRS(j) > 0) {
                if (!l.pressured.empty() && AllPRS(j) > AllPRS(l.pressured.back())) l.falling = false;
                l.pressured.push_back(j);
            }
            if (CarriesWind(j)) {
                // A height that is no number lies neither above nor below any other.
                if (std::isnan(HT(j)) || (!l.windy.empty() && !(HT(l.windy.back()) <= HT(j)))) l.rising = false;
                l.windy.push_back(j);
            }
        }
        l.listed = true;
    } catch (const vb::RuntimeError&) {
        l.listed = l.falling = l.rising = false;
    }
}

WindLookup::~WindLookup() = default;

void WindLookup::operator()(double pressure, double height, int16_t& dir, float& spd, double& heightOut,
                            std::string_view mode) const {
    WindAt(pressure, height, dir, spd, heightOut, mode, *levels_);
}

void GetWINDY(double z1, double d1, double s1, double z2, double d2, double s2, double z, int16_t& dir, float& spd,
              double w1, double w2, double& wOut) {
    // Two winds at one height: that height's wind, whatever z asks.
    const float f = z2 == z1 ? 0.0f : static_cast<float>((z - z1) / (z2 - z1));
    spd = static_cast<float>(vb::Round(s1 + (s2 - s1) * f, 1));
    if (w1 != -999) wOut = vb::Round(w1 + (w2 - w1) * f, 1);
    double a = d2, b = d1;
    Unwrap(a, b);
    dir = Direction(b + (a - b) * f);
}

void SortWinds() {
    LogCheck("VELTMATH:SortWinds:100   WindLvl =" + vb::Str(Snd.WindLvl));
    const long n = Snd.WindLvl;
    std::vector<long> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1L);
    std::stable_sort(order.begin(), order.end(), [](long p, long q) { return Snd.HGT(p) < Snd.HGT(q); });
    auto permute = [&](auto& arr) {
        auto copy = arr;
        for (long i = 1; i <= n; ++i) arr(i) = copy(order[static_cast<std::size_t>(i - 1)]);
    };
    permute(Snd.HGT);
    permute(Snd.DIR);
    permute(Snd.SPD);
    if (Snd.WindWFlag) permute(Snd.VVEL);
    LogCheck("VELTMATH:SortWinds:999");
}

WindVector UV(double u, double v) {
    double d;
    if (u != 0) {
        d = std::atan(v / u) * DegPerRad;
        d = u > 0 ? 90 - d : 270 - d;
    } else {
        d = v >= 0 ? 360 : 180;
    }
    WindVector w;
    w.dir = vb::CInt(d);
    if (w.dir == 0) w.dir = 360;
    w.spd = std::sqrt(u * u + v * v);
    return w;
}

MotionComponents UVextractor(const std::string& text, int16_t dir, float spd) {
    double d = dir, s = spd;
    if (!text.empty()) {
        const long slash = vb::InStr(text, "/");
        if (slash == 0) {
            // Unattended runs keep the text for their report instead of waiting on a box.
            const std::string problem = "Wind vector is missing a slash";
            if (Modes.quiet()) Words.StoredError = problem;
            else platform::CurrentPrompts().MsgBox(problem, platform::style::Exclamation, "UVextractor error");
            return {};
        }
        d = vb::CInt(vb::Val(vb::Left(text, slash - 1)));
        s = vb::Val(vb::Mid(text, slash + 1));
    }
    return {-s * Sin(d), -s * Cos(d)};
}

}  // namespace velt
