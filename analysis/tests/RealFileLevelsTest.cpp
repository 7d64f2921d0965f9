// Every level of each real sample file, read here from the file's own columns, against what the
// user sees once the file is opened as the program opens it: the merged levels that the diagram,
// the listings and the exports draw on (pressure, height, temperature, dew point, wind). Each
// level of the file must stand at its own pressure (or height, where it gives no pressure) with
// its own values; each level the program adds, and each difference the reading asks for, is
// named in the file's case with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "app/startup/SupportFiles.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/RealSoundings.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

constexpr double kMissing = -99999;
constexpr double kKnotsPerMs = 1 / 0.514444;

// One level as the file gives it; kMissing where a value is not given.
struct FileLevel {
    double p = kMissing;   // mb
    double h = kMissing;   // metres above mean sea level
    double t = kMissing;   // deg C
    double td = kMissing;  // deg C
    double dir = kMissing; // degrees
    double kt = kMissing;  // knots
    bool hasTemperature() const { return t != kMissing; }
    bool hasWind() const { return dir != kMissing && kt != kMissing; }
};

// One merged level as the diagram, the listings and the exports take it.
struct ShownLevel {
    double p;   // 0 where the level carries only a wind
    double h;   // metres above mean sea level
    double t, td;
    double dir, kt;  // dir 0 where the level has no wind
};

std::vector<ShownLevel> Shown() {
    const AnalysisResults& a = Analysis;
    std::vector<ShownLevel> s;
    for (long k = 1; k <= a.AllLvl; ++k) {
        const double ht = Snd.HT(k);
        s.push_back({a.AllPRS(k), ht == -999 ? kMissing : ht * 0.3048, a.AllTMP(k), a.AllDPT(k), a.LvlDir(k),
                     a.LvlSpd(k)});
    }
    return s;
}

std::string Num(double v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

// How closely a shown value follows the file's: the file's own resolution and the program's
// storage (whole feet for heights, tenths of a knot for speeds).
struct Tolerances {
    double p = 0.051, h = 0.6, t = 0.051, kt = 0.051, dir = 0.5;
    double windP = 0.5;  // a wind-only level's pressure, from its height
    // The height of a level with a pressure: the program's hypsometric height from the station
    // up, which a file's own heights need not follow.
    double hypsometric = 0.6;
};

// The pressure of a level that carries only a wind, from its height between the shown levels
// around it that carry a pressure (log-linear in height).
double PressureOfHeight(const std::vector<ShownLevel>& s, double h) {
    const ShownLevel* below = nullptr;
    const ShownLevel* above = nullptr;
    for (const ShownLevel& l : s) {
        if (l.p <= 0 || l.h == kMissing) continue;
        if (l.h <= h && (below == nullptr || l.h > below->h)) below = &l;
        if (l.h >= h && (above == nullptr || l.h < above->h)) above = &l;
    }
    if (below == nullptr || above == nullptr) return kMissing;
    if (above->h == below->h) return below->p;
    const double f = (h - below->h) / (above->h - below->h);
    return std::exp(std::log(below->p) + f * (std::log(above->p) - std::log(below->p)));
}

std::string Where(const FileLevel& f) {
    return f.p != kMissing ? Num(f.p) + " mb" : Num(f.h, 0) + " m";
}

// The findings of one comparison, each a line of text: a value that differs ("850.0 mb: dew
// point 6.0 shown 5.9"), a value of the file not found at its place ("850.0 mb: wind 210/37.0
// not shown"), a level the program adds ("added: 992.0 mb 180 m"). A line's temperature is
// looked for on a shown level at its pressure, its wind on a shown level that carries that wind
// at its pressure (by the pressure of the level's height where the level carries only a wind) or
// at its height where the file gives no pressure: the same level or two at the same place.
std::vector<std::string> Compare(const std::vector<FileLevel>& file, const std::vector<ShownLevel>& shown,
                                 const Tolerances& tol) {
    std::vector<std::string> findings;
    std::vector<bool> used(shown.size(), false);
    std::vector<double> pressure(shown.size(), kMissing);
    for (std::size_t k = 0; k < shown.size(); ++k)
        pressure[k] = shown[k].p > 0 ? shown[k].p : PressureOfHeight(shown, shown[k].h);
    auto sameWind = [&](const FileLevel& f, const ShownLevel& s) {
        const double fd = f.dir == 0 ? 360 : f.dir;
        return s.dir != 0 && std::abs(std::remainder(s.dir - fd, 360.0)) <= tol.dir && std::abs(s.kt - f.kt) <= tol.kt;
    };
    // The nearest shown level not yet taken that `fits`: a temperature at the file's pressure;
    // a wind at the file's pressure on a level with a pressure, at the file's height on a level
    // of only a wind (the pressure of its height where the file gives no height).
    std::vector<bool> windUsed(shown.size(), false);
    auto find = [&](const FileLevel& f, const std::function<bool(const ShownLevel&)>& fits, bool temperature) {
        long best = -1;
        double bestGap = 0;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const ShownLevel& s = shown[k];
            if ((temperature ? used[k] : windUsed[k]) || !fits(s)) continue;
            double gap, within;
            if (f.p != kMissing && (temperature || s.p > 0)) {
                if (s.p <= 0) continue;
                gap = std::abs(s.p - f.p), within = tol.p;
            } else if (f.h != kMissing) {
                if (s.h == kMissing) continue;
                gap = std::abs(s.h - f.h), within = tol.h;
            } else {
                if (pressure[k] == kMissing) continue;
                gap = std::abs(pressure[k] - f.p), within = tol.windP;
            }
            if (gap > within) continue;
            if (best < 0 || gap < bestGap) best = static_cast<long>(k), bestGap = gap;
        }
        return best;
    };
    for (const FileLevel& f : file) {
        const std::string at = Where(f);
        long placed = -1;  // the shown level whose height stands for the file level's
        if (f.hasTemperature()) {
            const long k = find(f, [](const ShownLevel& s) { return s.p > 0; }, true);
            if (k < 0) {
                findings.push_back(at + ": temperature " + Num(f.t) + " not shown");
            } else {
                used[k] = true;
                placed = k;
                const ShownLevel& s = shown[k];
                if (std::abs(s.t - f.t) > tol.t) findings.push_back(at + ": temperature " + Num(f.t) + " shown " + Num(s.t));
                const bool tdGiven = f.td != kMissing, tdShown = s.td < 999;
                if (tdGiven != tdShown || (tdGiven && std::abs(s.td - f.td) > tol.t))
                    findings.push_back(at + ": dew point " + (tdGiven ? Num(f.td) : "none") + " shown " +
                                       (tdShown ? Num(s.td) : "none"));
            }
        }
        if (f.hasWind()) {
            const std::string wind = Num(f.dir == 0 ? 360 : f.dir, 0) + "/" + Num(f.kt);
            long k = placed >= 0 && !windUsed[placed] && sameWind(f, shown[placed]) ? placed : -1;
            if (k < 0) k = find(f, [&](const ShownLevel& s) { return sameWind(f, s); }, false);
            if (k < 0) {
                const long near = placed >= 0 ? placed : find(f, [](const ShownLevel& s) { return s.dir != 0; }, false);
                findings.push_back(at + ": wind " + wind + " shown " +
                                   (near >= 0 && shown[near].dir != 0
                                        ? Num(shown[near].dir, 0) + "/" + Num(shown[near].kt)
                                        : std::string("none")));
            } else {
                windUsed[k] = true;
                if (placed < 0) placed = k;
            }
        }
        const double within = placed >= 0 && shown[placed].p > 0 ? tol.hypsometric : tol.h;
        if (placed >= 0 && f.p != kMissing && f.h != kMissing && std::abs(shown[placed].h - f.h) > within)
            findings.push_back(at + ": height " + Num(f.h, 0) + " shown " + Num(shown[placed].h, 0));
    }
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (used[k] || windUsed[k]) continue;
        const ShownLevel& s = shown[k];
        findings.push_back("added: " + (s.p > 0 ? Num(s.p) + " mb " : std::string()) + Num(s.h, 0) + " m");
    }
    return findings;
}

// ---- The files' own columns ---------------------------------------------------------------------

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(test::ReadAll(path));
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

std::vector<std::string> Tokens(const std::string& line, char separator = ' ') {
    std::vector<std::string> w;
    std::string cur;
    for (char c : line + separator) {
        if (c == separator || (separator == ' ' && c == '\t')) {
            if (!cur.empty()) w.push_back(cur);
            cur.clear();
        } else if (!(separator != ' ' && c == ' ')) {
            cur += c;
        }
    }
    return w;
}

// A fixed-width field, kMissing where blank.
double Field(const std::string& line, std::size_t from, std::size_t width) {
    if (line.size() <= from) return kMissing;
    const std::string f = line.substr(from, width);
    if (f.find_first_not_of(' ') == std::string::npos) return kMissing;
    return std::stod(f);
}

// The University of Wyoming text listing: columns of seven characters, PRES HGHT TEMP DWPT RELH
// MIXR DRCT SKNT..., between the second and the end of the rule lines; blank where not reported.
std::vector<FileLevel> WyomingLevels(const std::string& path) {
    std::vector<FileLevel> levels;
    int rules = 0;
    for (const std::string& l : Lines(path)) {
        if (l.rfind("-----", 0) == 0) {
            ++rules;
            continue;
        }
        if (rules < 2 || l.find_first_not_of(' ') == std::string::npos) continue;
        FileLevel f;
        f.p = Field(l, 0, 7);
        f.h = Field(l, 7, 7);
        f.t = Field(l, 14, 7);
        f.td = Field(l, 21, 7);
        f.dir = Field(l, 42, 7);
        f.kt = Field(l, 49, 7);
        levels.push_back(f);
    }
    return levels;
}

// The NSHARP text: after %RAW%, one level a line, "PRES, HGHT, TEMP, DWPT, WDIR, WSPD" (knots),
// -9999 where not given.
std::vector<FileLevel> SharpLevels(const std::string& path) {
    std::vector<FileLevel> levels;
    bool raw = false;
    for (const std::string& l : Lines(path)) {
        if (l.rfind("%RAW%", 0) == 0) {
            raw = true;
            continue;
        }
        if (l.rfind("%END%", 0) == 0) break;
        if (!raw) continue;
        const std::vector<std::string> w = Tokens(l, ',');
        if (w.size() < 6) continue;
        auto v = [&](int i) {
            const double x = std::stod(w[i]);
            return x == -9999 ? kMissing : x;
        };
        levels.push_back({v(0), v(1), v(2), v(3), v(4), v(5)});
    }
    return levels;
}

// BUFKIT: the first profile of the file, after its column line (SNPARM: PRES TMPC TMWC DWPC THTE
// DRCT SKNT OMEG CFRL HGHT), ten numbers a level spread over two lines, until the next station
// block.
std::vector<FileLevel> BufkitLevels(const std::string& path) {
    std::vector<double> numbers;
    bool in = false;
    for (const std::string& l : Lines(path)) {
        if (l.rfind("PRES TMPC", 0) == 0) {
            in = true;
            continue;
        }
        if (!in) continue;
        if (l.rfind("CFRL", 0) == 0) continue;
        if (l.find_first_not_of(' ') == std::string::npos || l.rfind("STID", 0) == 0) break;
        for (const std::string& w : Tokens(l)) numbers.push_back(std::stod(w));
    }
    std::vector<FileLevel> levels;
    for (std::size_t i = 0; i + 10 <= numbers.size(); i += 10) {
        auto v = [&](int k) { return numbers[i + k] == -9999 ? kMissing : numbers[i + k]; };
        levels.push_back({v(0), v(9), v(1), v(3), v(5), v(6)});
    }
    return levels;
}

// The IGRA version 2 station file's first sounding: after its "#" header, pressure in Pa
// (columns 10-15), geopotential height in m (17-21), temperature (23-27) and dew point
// depression (35-39) in tenths of a degree, direction (41-45), speed in tenths of m/s (47-51);
// -9999 not given, -8888 removed.
std::vector<FileLevel> IgraLevels(const std::string& path) {
    std::vector<FileLevel> levels;
    int soundings = 0;
    for (const std::string& l : Lines(path)) {
        if (l.rfind("#", 0) == 0) {
            ++soundings;
            continue;
        }
        if (soundings != 1 || l.size() < 51) continue;
        auto v = [&](std::size_t from, std::size_t width, double scale) {
            const double x = std::stod(l.substr(from, width));
            return x == -9999 || x == -8888 ? kMissing : x * scale;
        };
        FileLevel f{v(9, 6, 0.01), v(16, 5, 1), v(22, 5, 0.1), kMissing, v(40, 5, 1), v(46, 5, 0.1)};
        const double dpd = v(34, 5, 0.1);
        if (f.t != kMissing && dpd != kMissing) f.td = f.t - dpd;
        if (f.kt != kMissing) f.kt *= kKnotsPerMs;
        if (f.dir == kMissing || f.kt == kMissing) f.dir = f.kt = kMissing;
        levels.push_back(f);
    }
    return levels;
}

// The GSD (FSL) text: after the three identification lines, one level a line: the line's type
// (4 mandatory, 5 significant, 6 wind, 7 tropopause, 8 maximum wind, 9 surface), pressure in
// tenths of a mb, height in m, temperature and dew point in tenths of a degree, direction and
// speed in the unit of identification line 3 ("kt"); 99999 not given.
std::vector<FileLevel> GsdLevels(const std::string& path) {
    std::vector<FileLevel> levels;
    for (const std::string& l : Lines(path)) {
        const std::vector<std::string> w = Tokens(l);
        if (w.size() < 7 || w[0].size() != 1 || w[0][0] < '4' || w[0][0] > '9') continue;
        auto v = [&](int i, double scale) {
            const double x = std::stod(w[i]);
            return x == 99999 ? kMissing : x * scale;
        };
        FileLevel f{v(1, 0.1), v(2, 1), v(3, 0.1), v(4, 0.1), v(5, 1), v(6, 1)};
        if (f.dir == kMissing || f.kt == kMissing) f.dir = f.kt = kMissing;
        levels.push_back(f);
    }
    return levels;
}

// The Vaisala MW41 text export: after the column line that begins "Elapsed time" and its units
// line, one record a line: elapsed s, HeightMSL m, P hPa, Temp, Dewp deg C, RH %, Speed m/s, Dir.
std::vector<FileLevel> VaisalaLevels(const std::string& path) {
    std::vector<FileLevel> levels;
    int header = -1;
    for (const std::string& l : Lines(path)) {
        if (l.find("Elapsed time") != std::string::npos) {
            header = 0;
            continue;
        }
        if (header < 0) continue;
        if (++header == 1) continue;  // the units
        const std::vector<std::string> w = Tokens(l);
        if (w.size() < 8) continue;
        auto v = [&](int i) { return w[i].find('/') != std::string::npos ? kMissing : std::stod(w[i]); };
        FileLevel f{v(2), v(1), v(3), v(4), v(7), v(6)};
        if (f.kt != kMissing) f.kt *= kKnotsPerMs;
        levels.push_back(f);
    }
    return levels;
}

// The coded TEMP of one station (FM 35): parts A to D, each the first message of the file that
// names the station after its date group, read by the code form's own rules. Temperature TTT in
// tenths, negative where its tenth is odd; dew point depression DD in tenths up to 50, DD - 50
// from 56; wind dddff, the hundreds of the speed in the last figure of ddd, knots where YY > 50.
// Part A: 99PPP the surface, then 00 (1000), 92, 85, 70, 50, 40, 30, 25, 20, 15, 10 hPa with
// their heights, a wind group on each surface down to Id's; 88PPP the tropopause, 77PPP or
// 66PPP a maximum wind (and its 4vbvb). Part C: 70, 50, 30, 20, 10 hPa and 88PPP/77PPP in
// tenths of hPa. Parts B and D: nnPPP TTTDD, D in tenths of hPa, and after 21212 nnPPP dddff.
std::vector<FileLevel> CodedTempLevels(const std::string& path, const std::string& station) {
    const std::string text = test::ReadAll(path);
    auto groupsOf = [&](const std::string& part) {
        for (std::size_t at = text.find(part + " "); at != std::string::npos; at = text.find(part + " ", at + 1)) {
            const std::vector<std::string> g = Tokens(text.substr(at, text.find('=', at) - at));
            if (g.size() > 2 && g[2] == station) return g;
        }
        return std::vector<std::string>{};
    };
    auto number = [](const std::string& g, std::size_t from, std::size_t n) {
        const std::string f = g.substr(from, n);
        return f.find('/') == std::string::npos ? std::stoi(f) : -1;
    };
    auto temperature = [&](FileLevel& f, const std::string& g) {
        const int ttt = number(g, 0, 3), dd = number(g, 3, 2);
        if (ttt < 0) return;
        f.t = (ttt % 2 == 0 ? 1 : -1) * ttt / 10.0;
        if (dd >= 0 && dd <= 50) f.td = f.t - dd / 10.0;
        if (dd >= 56) f.td = f.t - (dd - 50);
    };
    auto wind = [&](FileLevel& f, const std::string& g, bool knots) {
        const int ddd = number(g, 0, 3), ff = number(g, 3, 2);
        if (ddd < 0 || ff < 0) return;
        f.dir = ddd - ddd % 5;
        f.kt = (ddd % 5) * 100 + ff;
        if (!knots) f.kt *= kKnotsPerMs;
        if (f.dir == 0 && f.kt > 0) f.dir = 360;
    };
    std::vector<FileLevel> levels;
    for (const char* part : {"TTAA", "TTCC"}) {
        const std::vector<std::string> g = groupsOf(part);
        if (g.empty()) continue;
        const bool c = std::string(part) == "TTCC", knots = number(g[1], 0, 2) > 50;
        const int id = number(g[1], 4, 1);
        for (std::size_t i = 3; i + 1 < g.size();) {
            const std::string code = g[i].substr(0, 2);
            const int hhh = number(g[i], 2, 3);
            FileLevel f;
            if (code == "88" || code == "77" || code == "66") {
                if (hhh == 999 || hhh < 0) {
                    ++i;
                    continue;
                }
                f.p = c ? hhh / 10.0 : hhh;
                if (code == "88") temperature(f, g[i + 1]), ++i;
                wind(f, g[i + 1], knots);
                i += 2;
                if (code != "88" && i < g.size() && g[i].rfind("4", 0) == 0) ++i;  // the wind shear
                levels.push_back(f);
                continue;
            }
            const std::map<std::string, double> surfaces = c ? std::map<std::string, double>{{"70", 70}, {"50", 50}, {"30", 30}, {"20", 20}, {"10", 10}}
                                                            : std::map<std::string, double>{{"99", 0}, {"00", 1000}, {"92", 925}, {"85", 850}, {"70", 700}, {"50", 500}, {"40", 400}, {"30", 300}, {"25", 250}, {"20", 200}, {"15", 150}, {"10", 100}};
            if (!surfaces.count(code)) break;
            f.p = code == "99" ? (hhh < 100 ? hhh + 1000 : hhh) : surfaces.at(code);
            if (hhh >= 0 && code != "99") {
                // The height: metres at 1000, 925 and 850 hPa, decametres above (part C: with
                // the thousands of decametres its surface has).
                const double p = f.p;
                if (c) f.h = (hhh + (p >= 50 ? 1000 : p >= 20 ? 2000 : 2000)) * 10.0;
                else if (p == 1000) f.h = hhh >= 500 ? 500 - hhh : hhh;
                else if (p == 925) f.h = hhh;
                else if (p == 850) f.h = 1000 + hhh;
                else if (p == 700) f.h = (hhh < 500 ? 3000 : 2000) + hhh;
                else if (p >= 300) f.h = (p == 300 && hhh < 500 ? 1000 + hhh : hhh) * 10.0;
                else f.h = (1000 + hhh) * 10.0;
            }
            temperature(f, g[i + 1]);
            const double lastWind = c ? id * 10 : (id == 0 ? 1000 : id * 100);
            const bool windGroup = id >= 0 && (code == "99" || f.p >= lastWind);
            if (windGroup && i + 2 < g.size()) wind(f, g[i + 2], knots);
            i += windGroup ? 3 : 2;
            levels.push_back(f);
        }
    }
    for (const char* part : {"TTBB", "TTDD"}) {
        const std::vector<std::string> g = groupsOf(part);
        if (g.empty()) continue;
        const bool d = std::string(part) == "TTDD", knots = number(g[1], 0, 2) > 50;
        bool winds = false;
        for (std::size_t i = 3; i + 1 < g.size(); i += 2) {
            if (g[i] == "21212") {
                winds = true;
                --i;
                continue;
            }
            if (g[i] == "31313" || g[i] == "41414" || g[i] == "51515") break;
            const int ppp = number(g[i], 2, 3);
            if (ppp < 0) continue;
            FileLevel f;
            f.p = d ? ppp / 10.0 : (ppp < 100 && g[i].rfind("00", 0) == 0 ? ppp + 1000 : ppp);
            if (winds) wind(f, g[i + 1], knots);
            else temperature(f, g[i + 1]);
            levels.push_back(f);
        }
    }
    // A level two parts report (the surface and the tropopause in parts A and B, 100 hPa in
    // parts A and B) is one level: its values joined.
    std::vector<FileLevel> joined;
    for (const FileLevel& f : levels) {
        auto same = std::find_if(joined.begin(), joined.end(), [&](const FileLevel& j) {
            return j.p == f.p && (j.t == f.t || !j.hasTemperature() || !f.hasTemperature());
        });
        if (same == joined.end()) {
            joined.push_back(f);
            continue;
        }
        if (!same->hasTemperature()) same->t = f.t, same->td = f.td;
        if (!same->hasWind()) same->dir = f.dir, same->kt = f.kt;
        if (same->h == kMissing) same->h = f.h;
    }
    return joined;
}

// The standard output of a command; empty when it cannot run.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The ARM radiosonde netCDF file, as ncdump lists its variables: pres (hPa), alt (m), tdry and dp
// (deg C), deg (degrees) and wspd (m/s), one value a record; -9999 missing.
std::vector<FileLevel> ArmLevels(const std::string& path) {
    const std::vector<std::string> names = {"pres", "alt", "tdry", "dp", "deg", "wspd"};
    std::map<std::string, std::vector<double>> values;
    const std::string dump = Output("ncdump -v pres,alt,tdry,dp,deg,wspd '" + path + "'");
    std::string name;
    std::istringstream in(dump.substr(std::min(dump.size(), dump.find("\ndata:"))));
    for (std::string l; std::getline(in, l);) {
        std::string rest = l;
        const std::size_t eq = l.find(" = ");
        if (eq != std::string::npos) name = Tokens(l.substr(0, eq))[0], rest = l.substr(eq + 3);
        for (char& ch : rest)
            if (ch == ',' || ch == ';') ch = ' ';
        for (const std::string& w : Tokens(rest))
            if (w.find_first_not_of("0123456789.-e") == std::string::npos) values[name].push_back(std::stod(w));
    }
    std::vector<FileLevel> levels;
    for (std::size_t i = 0; i < values["pres"].size(); ++i) {
        auto v = [&](const std::string& n) {
            const std::vector<double>& col = values[n];
            return i < col.size() && col[i] != -9999 ? col[i] : kMissing;
        };
        FileLevel f{v("pres"), v("alt"), v("tdry"), v("dp"), v("deg"), v("wspd")};
        if (f.kt != kMissing) f.kt *= kKnotsPerMs;
        if (f.dir == kMissing || f.kt == kMissing) f.dir = f.kt = kMissing;
        levels.push_back(f);
    }
    return levels;
}

// The first message of a BUFR TEMP file, as ecCodes' bufr_dump lists its replicated levels:
// pressure (Pa), nonCoordinateGeopotential (m2/s2), airTemperature and dewpointTemperature (K),
// windDirection (degrees) and windSpeed (m/s), each key numbered by its level ("#3#pressure=").
std::vector<FileLevel> BufrLevels(const std::string& path) {
    std::map<int, FileLevel> byRank;
    int editions = 0;
    std::istringstream in(Output("bufr_dump -p '" + path + "'"));
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("edition=", 0) == 0 && ++editions > 1) break;
        if (l.rfind("#", 0) != 0) continue;
        const std::size_t hash = l.find('#', 1), eq = l.find('=');
        if (hash == std::string::npos || eq == std::string::npos || l.find("->") != std::string::npos) continue;
        const int rank = std::stoi(l.substr(1, hash - 1));
        const std::string key = l.substr(hash + 1, eq - hash - 1), value = l.substr(eq + 1);
        if (value == "MISSING") continue;
        FileLevel& f = byRank[rank];
        const double x = std::stod(value);
        if (key == "pressure") f.p = x / 100;
        else if (key == "nonCoordinateGeopotential") f.h = x / 9.80665;
        else if (key == "airTemperature") f.t = x - 273.15;
        else if (key == "dewpointTemperature") f.td = x - 273.15;
        else if (key == "windDirection") f.dir = x;
        else if (key == "windSpeed") f.kt = x * kKnotsPerMs;
    }
    std::vector<FileLevel> levels;
    for (auto& [rank, f] : byRank) {
        if (f.p == kMissing) continue;  // the other replicated keys (cloud types) are no level
        if (f.dir == kMissing || f.kt == kMissing) f.dir = f.kt = kMissing;
        levels.push_back(f);
    }
    return levels;
}

// ---- The comparison over the files -------------------------------------------------------------

// A difference the comparison finds that the file's reading asks for, and why.
struct Named {
    std::string finding;
    std::string why;
};

constexpr const char* kOk = "(OK)";

struct FamilyCase {
    const char* sample;
    std::function<std::vector<FileLevel>(const std::string&)> read;
    // The questions of the open, answered in turn: a sounding's number, or kOk for a box.
    std::vector<std::string> answers;
    // How far the heights of the levels with a pressure may lie from the file's, and why.
    double hypsometric;
    const char* heightsWhy;
    // Why a record at the pressure of the record before it is no level of its own; none where
    // every record must be one.
    const char* repeatedPressureWhy;
    std::vector<Named> named;
    // The reason of a file the program refuses as a whole (the beginning of its last box).
    const char* refusal = nullptr;
    friend void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.sample; }
};

class RealFileLevels : public ::testing::TestWithParam<FamilyCase> {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::QtServices services;
    platform::ScopedServices scopedServices{services};
    test::TempDir user;

    void SetUp() override { TearDown(); }
    void TearDown() override {
        Index = {};
        Engine = {};
        Words = {};
        Paths = {};
        Snd = {};
        Analysis = {};
    }
};

TEST_P(RealFileLevels, EveryLevelOfTheFileIsShownWithItsOwnValues) {
    const FamilyCase& c = GetParam();
    VELT_REQUIRE_SAMPLE(path, c.sample);
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    BufrTableCheck();  // the program counts its BUFR tables at start-up
    std::size_t boxes = 0;
    for (const std::string& a : c.answers) {
        if (a == kOk) {
            prompts.answer(1);
            ++boxes;
        } else {
            prompts.answerText(a);
        }
    }
    const bool opened = test::OpenRealSounding(path, std::string(VELT_SOURCE_DIR) + "/share/", user.path() + "/");
    if (c.refusal != nullptr) {
        // A file the program refuses shows no level: its reason is the last box.
        EXPECT_FALSE(opened);
        ASSERT_EQ(prompts.messages().size(), boxes);
        EXPECT_EQ(prompts.messages().back().rfind(c.refusal, 0), 0u) << prompts.messages().back();
        return;
    }
    ASSERT_TRUE(opened) << ::testing::PrintToString(prompts.messages());
    VeltCalc(0);
    ASSERT_EQ(prompts.messages().size(), boxes) << ::testing::PrintToString(prompts.messages());
    const std::vector<FileLevel> file = c.read(path);
    ASSERT_FALSE(file.empty());
    std::vector<FileLevel> levels;  // a line without a temperature or a wind is no level
    std::size_t repeated = 0;
    for (const FileLevel& f : file) {
        if (!f.hasTemperature() && !f.hasWind()) continue;
        if (c.repeatedPressureWhy != nullptr && !levels.empty() && f.p == levels.back().p && ++repeated) continue;
        levels.push_back(f);
    }
    if (c.repeatedPressureWhy != nullptr) {
        EXPECT_GT(repeated, 0u) << c.repeatedPressureWhy;
    }
    Tolerances tol;
    tol.hypsometric = c.hypsometric;
    const std::vector<std::string> found = Compare(levels, Shown(), tol);
    std::vector<std::string> named;
    for (const Named& n : c.named) named.push_back(n.finding);
    std::string unnamed, unseen;
    for (const std::string& f : found)
        if (std::find(named.begin(), named.end(), f) == named.end()) unnamed += "\n  " + f;
    for (const std::string& n : named)
        if (std::find(found.begin(), found.end(), n) == found.end()) unseen += "\n  " + n;
    EXPECT_EQ(unnamed, "") << "differences from the file that no reason names";
    EXPECT_EQ(unseen, "") << "named differences the comparison no longer finds";
    EXPECT_EQ(found.size(), named.size()) << "a named difference found twice or more";
}

// The heights of the levels with a pressure are the program's own: hypsometric from the
// station's elevation up, never the file's. Each case says how far that takes them.
const FamilyCase kFamilies[] = {
    {"wyoming/OUN_2011052212.txt", WyomingLevels, {}, 25, "hypsometric heights: 1 m above the listing's at 953 mb, 21 m at 389 mb", nullptr, {}},
    {"sharp/14061619.OAX", SharpLevels, {}, 20, "hypsometric heights: up to 18 m from the file's", nullptr,
     // A wind stands at the file's height (HGHT), and joins the pressure level whose hypsometric
     // height lies nearest, or stands on a level of its own.
     {{"87.1 mb: wind 175/5.0 shown none",
       "the wind of 87.13 mb (17374 m) joins 87.20 mb, a level without a wind in the file, whose height lies nearer"},
      {"20.0 mb: wind 115/24.0 shown none",
       "the wind of 20.00 mb (26830 m) joins 20.02 mb, whose own equal wind stands on a level of its own at 26822 m"},
      {"added: 26822 m", "that wind level of 20.02 mb, at the file's height"}}},
    {"bufkit/rap_oun.buf", BufkitLevels, {"1"}, 9,
     "the lowest model level is the surface at the station's elevation (SELV 350 m; the file gives it 358.46 m), "
     "the levels above it 8 or 9 m below the file's heights from there",
     nullptr, {}},
    {"igra2/AUM00011035_first3.txt", IgraLevels, {"1"}, 15, "hypsometric heights: up to 12 m above the file's at 20 mb", nullptr, {}},
    {"gsd/NKX_obs_2023063012.txt", GsdLevels, {}, 30, "hypsometric heights: up to 26 m from the file's", nullptr, {}},
    {"vaisala/vaisala_mw41_edt_20200218_2219.txt", VaisalaLevels, {}, 25,
     "hypsometric heights from the release point: up to 24 m from the export's at 20 km",
     "one level a pressure: a one-second record at the pressure of the record before it (0.1 hPa) is left out, "
     "the first one kept", {}},
    {"temp/gts_TEMP_PILOT_part1.txt", [](const std::string& p) { return CodedTempLevels(p, "74004"); }, {"1"}, 115,
     "the heights start from the station list's elevation of 74004 (231 m), while the message's surface of "
     "1002 hPa under 1000 hPa at 147 m lies near 130 m: every height 101 to 110 m above the message's",
     nullptr, {}},
    {"netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf", ArmLevels, {}, 30,
     "hypsometric heights from the launch: up to 25 m from the file's alt", nullptr, {}},
    // The TEMP messages of this file carry the quality operator 222000, which the reader does
    // not define: the whole file is refused, and no level of it is shown.
    {"bufr/temp_small.bufr", BufrLevels, {kOk, kOk}, 0, "", nullptr, {}, "Table C data Operand 222000 is not defined"},
};

INSTANTIATE_TEST_SUITE_P(Families, RealFileLevels, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase>& i) {
                             std::string n = i.param.sample;
                             return n.substr(0, n.find('/'));
                         });

}  // namespace
}  // namespace velt
