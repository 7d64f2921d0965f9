// What the user sees of a file against what the file says, for the formats known by their
// column layouts: a small file of each family written from its layout, read here a second time
// by a few lines that take the layout's own columns, and compared with the merged levels the
// diagram, the listings and the exports show. Every level of the file must stand at its own
// pressure or height with its own values; every difference (a level the reader leaves out, a
// value it changes, a level it adds) is named in the family's list with its reason.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/LoadCsv.h"
#include "decoders/NationalDecoders.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/WindProfilerDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

constexpr double kNone = NAN;
constexpr double kFoot = 0.3048;
constexpr double kKnot = 0.514444;  // m/s

bool Has(double v) { return !std::isnan(v); }

// One level as the file gives it: its line, and each value it holds (kNone where the line
// holds none). Heights are metres above sea level, speeds knots.
struct FileLevel {
    int line = 0;
    double p = kNone, z = kNone, t = kNone, td = kNone, dir = kNone, kt = kNone;
};

// One merged level as the user sees it.
struct Shown {
    double p = kNone, z = kNone, t = kNone, td = kNone;  // the pressure level it carries
    double windZ = kNone, dir = kNone, kt = kNone;       // the wind it carries
};

std::vector<Shown> MergedLevels() {
    const auto& a = Analysis;
    std::vector<Shown> rows;
    for (long k = 1; k <= a.AllLvl; ++k) {
        Shown s;
        if (a.AllPRS(k) > 0) {
            s.p = a.AllPRS(k);
            s.z = Snd.HT(k) * kFoot;
            s.t = a.AllTMP(k);
            s.td = a.AllDPT(k) == kMissingDewPoint ? kNone : a.AllDPT(k);
        }
        if (a.LvlDir(k) != 0) {
            s.windZ = a.WindHgtFt(k) * kFoot;
            s.dir = a.LvlDir(k);
            s.kt = a.LvlSpd(k);
        }
        rows.push_back(s);
    }
    return rows;
}

std::string Num(double v) {
    if (!Has(v)) return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

bool SameDirection(double a, double b) { return std::fmod(a, 360.0) == std::fmod(b, 360.0); }

// How close a shown value must come to the file's, per family: the rounding the units'
// conversion makes, and the heights of pressure levels, which the analysis computes from the
// pressures and temperatures upward from the station instead of taking the file's.
struct Tolerances {
    double t = 0.05, td = 0.05, kt = 0.051, z = 10, windZ = 0.6;
};

// The differences between the file's levels and the merged levels, as texts: "line N: ..."
// for a level of the file not shown as it is, "added ..." for a merged level no line gives.
std::vector<std::string> Differences(const std::vector<FileLevel>& file, const std::vector<Shown>& shown,
                                     const Tolerances& tol) {
    std::vector<std::string> out;
    std::vector<bool> pressureUsed(shown.size()), windUsed(shown.size());
    for (const FileLevel& l : file) {
        const std::string at = "line " + std::to_string(l.line) + ": ";
        if (!Has(l.p) && Has(l.t) && Has(l.z)) {
            // A temperature by height: the level of its temperature nearest its height, which
            // carries the line's wind too when the line gives one.
            std::size_t k = shown.size();
            for (std::size_t m = 0; m < shown.size(); ++m) {
                const Shown& s = shown[m];
                if (!Has(s.p) || pressureUsed[m] || std::fabs(s.t - l.t) > tol.t) continue;
                if (k == shown.size() || std::fabs(s.z - l.z) < std::fabs(shown[k].z - l.z)) k = m;
            }
            if (k == shown.size()) {
                out.push_back(at + "no level of " + Num(l.t) + " deg C");
            } else {
                const Shown& s = shown[k];
                pressureUsed[k] = true;
                if (std::fabs(s.z - l.z) > tol.z) out.push_back(at + "height " + Num(l.z) + " m shown " + Num(s.z) + " m");
                if (Has(l.td) != Has(s.td) || (Has(l.td) && std::fabs(s.td - l.td) > tol.td))
                    out.push_back(at + "dew point " + Num(l.td) + " shown " + Num(s.td));
                if (Has(l.dir) && Has(l.kt) && !Has(s.dir)) out.push_back(at + "its wind on a row of its own");
            }
        }
        if (Has(l.p) && Has(l.t)) {
            std::size_t k = 0;
            while (k < shown.size() && !(Has(shown[k].p) && !pressureUsed[k] && std::fabs(shown[k].p - l.p) < 0.005)) ++k;
            if (k == shown.size()) {
                out.push_back(at + "no level at " + Num(l.p) + " hPa");
            } else {
                const Shown& s = shown[k];
                pressureUsed[k] = true;
                if (std::fabs(s.t - l.t) > tol.t) out.push_back(at + "temperature " + Num(l.t) + " shown " + Num(s.t));
                if (Has(l.td) != Has(s.td) || (Has(l.td) && std::fabs(s.td - l.td) > tol.td))
                    out.push_back(at + "dew point " + Num(l.td) + " shown " + Num(s.td));
                if (Has(l.z) && std::fabs(s.z - l.z) > tol.z)
                    out.push_back(at + "height " + Num(l.z) + " m shown " + Num(s.z) + " m");
            }
        }
        if (Has(l.dir) && Has(l.kt)) {
            std::size_t k = 0;
            const auto here = [&](const Shown& s) {
                if (!Has(s.dir)) return false;
                if (Has(l.z)) return std::fabs(s.windZ - l.z) <= tol.windZ;
                return Has(l.p) && Has(s.p) && std::fabs(s.p - l.p) < 0.005;
            };
            while (k < shown.size() && !(here(shown[k]) && !windUsed[k])) ++k;
            const std::string where = Has(l.z) ? Num(l.z) + " m" : Num(l.p) + " hPa";
            if (k == shown.size()) {
                out.push_back(at + "no wind at " + where);
            } else {
                windUsed[k] = true;
                const Shown& s = shown[k];
                if (!SameDirection(s.dir, l.dir) || std::fabs(s.kt - l.kt) > tol.kt)
                    out.push_back(at + "wind " + Num(l.dir) + "/" + Num(l.kt) + " shown " + Num(s.dir) + "/" + Num(s.kt));
            }
        }
    }
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const Shown& s = shown[k];
        if (Has(s.p) && !pressureUsed[k])
            out.push_back("added level at " + Num(s.p) + " hPa: " + Num(s.t) + "/" + Num(s.td));
        if (Has(s.dir) && !windUsed[k])
            out.push_back("added wind at " + Num(s.windZ) + " m: " + Num(s.dir) + "/" + Num(s.kt));
    }
    return out;
}

// A number right-aligned in `width` with `decimals` places.
std::string R(double v, int width, int decimals) {
    char b[32];
    std::snprintf(b, sizeof b, "%*.*f", width, decimals, v);
    return b;
}

// A field of the line: `width` characters from the 1-based `column`, read as a number;
// kNone where it holds `missing` or more.
double Field(const std::string& line, std::size_t column, std::size_t width, double missing) {
    if (line.size() < column) return kNone;
    const std::string f = vb::Trim(line.substr(column - 1, width));
    if (f.empty()) return kNone;
    const double v = std::stod(f);
    return v >= missing ? kNone : v;
}

// The pieces of a text between the separators.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

// A difference the family's reader makes, named with its reason.
struct Named {
    std::string difference, why;
};

// One family: its file, how the user opens it, the independent reading, the named differences.
struct Family {
    std::string name, fileName, text, dataForm;
    std::function<std::vector<FileLevel>(const std::vector<std::string>&)> read;
    std::vector<Named> named;
    Tolerances tol;
    bool listed = false;  // the file's soundings are listed for a choice
    int boxes = 0;  // information boxes the open and the analysis show (each answered with OK)
    std::function<void()> options = {};  // the program options the file needs, set before the open
};

// ---- CLASS ---------------------------------------------------------------------------------

// A data line: time 1-6, pressure 8-13, temperature 15-19, dew point 21-25, speed 47-51 (m/s),
// direction 53-57, GPS longitude 64-72 and latitude 73-80, GPS altitude 94-100.
std::string ClassLine(double s, double p, double t, double td, double spd, double dir, double alt) {
    return Columns({{1, R(s, 6, 1)},
                    {8, R(p, 6, 1)},
                    {15, R(t, 5, 1)},
                    {21, R(td, 5, 1)},
                    {27, " 50.0    1.0    1.0"},
                    {47, R(spd, 5, 1)},
                    {53, R(dir, 5, 1)},
                    {59, "  5.0"},
                    {64, R(-83.82, 9, 4)},
                    {73, R(39.42, 8, 4)},
                    {81, "   0.5  10.0"},
                    {94, R(alt, 7, 1)},
                    {101, "  1.0  1.0"}});
}

Family Class() {
    const std::vector<std::string> lines = {
        "Data Type:                         Rawinsonde/Ascending",
        "Project ID:                        TEST",
        "Launch Site Type/Site ID:          Site A",
        "Launch Location (lon,lat,alt):     083 49.20'W, 39 25.20'N, -83.820, 39.420, 250.0",
        "GMT Launch Time (y,m,d,h,m,s):     1999, 05, 03, 18:00:00",
        "/", "/", "/", "/", "/", "/",
        "Nominal Launch Time (y,m,d,h,m,s): 1999, 05, 03, 18:00:00",
        " Time  Press   Temp Dewpt   RH   Uwind  Vwind  Wspd   Dir   dZ      Lon     Lat    Rng    Az     Alt   Qp   Qt",
        "   sec     mb     C     C     %    m/s    m/s   m/s   deg   m/s     deg     deg     km   deg       m   mb    C",
        "------ ------ ----- ----- ----- ------ ------ ----- ----- ------------- -------  ----- ----- ------- ---- ----",
        ClassLine(0, 1000, 20, 10, 999, 999, 250),
        ClassLine(10, 990, 19.2, 9.8, 4, 170, 337),
        ClassLine(11, 990, 19.1, 9.7, 4, 170, 338),
        ClassLine(30, 950, 16.5, 999, 6, 190, 689),
        ClassLine(60, 900, 13, 7, 8, 0, 1145),
        ClassLine(90, 850, 10, 4, 10, 230, 99999),
        ClassLine(120, 800, 7, -1, 12, 250, 2125),
        ClassLine(200, 700, 0.5, -9.5, 15, 260, 3209),
        ClassLine(400, 500, -15, -30, 20.5, 270, 5831),
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        bool data = false;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            if (!data) {
                data = Contains(l, "------ ------");
                continue;
            }
            FileLevel f{static_cast<int>(i + 1)};
            f.p = Field(l, 8, 6, 9999);
            f.t = Field(l, 15, 5, 999);
            f.td = Field(l, 21, 5, 999);
            f.z = Field(l, 94, 7, 99999);
            const double spd = Field(l, 47, 5, 999), dir = Field(l, 53, 5, 361);
            if (Has(spd) && Has(dir)) {
                f.kt = spd / kKnot;
                f.dir = dir;
            }
            levels.push_back(f);
        }
        return levels;
    };
    return {"CLASS", "class.txt", Join(lines), "CLASS", read,
            {{"line 18: no level at 990.0 hPa", "a pressure not below the last kept one skips its line (the repeated 990 hPa)"},
             {"line 18: no wind at 338.0 m", "the same line"},
             {"added wind at 250.0 m: 170.0/7.8",
              "the first level has no wind: the first wind found is copied to the station, and the box says so"}},
            {}, false, 1};
}

// ---- TASK ----------------------------------------------------------------------------------

// The dew point of a relative humidity (%), by the Magnus formula: the independent reading's.
double DewPointOf(double t, double rh) {
    const double g = std::log(rh / 100) + 17.67 * t / (t + 243.5);
    return 243.5 * g / (17.67 - g);
}

// A data line whose first "." stands in column 5 (q = 1): pressure 8-14, temperature 16-20,
// humidity 22-27, direction 30-34, speed 37-42 (m/s), GPS altitude 68-74, then the GPS
// longitude and latitude as the numbers around the line's eighth and ninth ".".
std::string TaskLine(double s, double p, double t, double rh, double dir, double spd, double alt) {
    return Columns({{1, R(s, 6, 1)},
                    {8, R(p, 7, 1)},
                    {16, R(t, 5, 1)},
                    {22, R(rh, 6, 1)},
                    {30, R(dir, 5, 1)},
                    {37, R(spd, 6, 1)},
                    {50, "  5.0"},
                    {68, R(alt, 7, 0)},
                    {76, "-104.5000"},
                    {87, " 39.1234"}});
}

Family Task() {
    const std::vector<std::string> lines = {
        "Data Type:                         TASK Sounding",
        "Project ID:                        TEST",
        "Launch Site Type/Site ID:          Site B",
        "Launch Location (lon,lat,alt):     104 30.00'W, 39 07.40'N, 1500",
        "Launch time:    1999, 05, 03, 18:00:00",
        " Time   Press   Temp    RH     Dir    Spd",
        "  sec      mb      C     %     deg    m/s",
        "------ ------- ----- ------ ----- ------ ----------------------",
        TaskLine(0, 850, 25, 30, 999, 999, 1500),
        TaskLine(20, 840, 24, 30, 160, 3, 1604),
        TaskLine(80, 800, 21, 35, 0, 6, 2027),
        TaskLine(300, 700, 13, 40, 220, 11, 3166),
        TaskLine(600, 600, 4, 0, 240, 14, 4439),
        TaskLine(900, 500, -7, 50, 250, 18.5, 5889),
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        bool data = false;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            if (!data) {
                data = Contains(l, "------ ------");
                continue;
            }
            const std::size_t q = l.find('.') + 1 - 4;  // the columns follow the line's first "."
            FileLevel f{static_cast<int>(i + 1)};
            f.p = Field(l, 7 + q, 7, 9999);
            f.t = Field(l, 15 + q, 5, 999);
            const double rh = Field(l, 21 + q, 6, 1e9);
            if (rh > 0 && rh <= 100) f.td = DewPointOf(f.t, rh);
            f.z = Field(l, 67 + q, 7, 99999);
            const double dir = Field(l, 29 + q, 5, 361), spd = Field(l, 36 + q, 6, 999 * kKnot);
            if (Has(spd) && Has(dir)) {
                f.kt = spd / kKnot;
                f.dir = dir;
            }
            levels.push_back(f);
        }
        return levels;
    };
    Tolerances tol;
    tol.td = 0.3;  // the dew point is computed from the humidity, here by another formula
    return {"TASK", "task.txt", Join(lines), "TASK", read,
            {{"added wind at 1500.0 m: 160.0/5.8",
              "the first level has no wind: the first wind found is copied to the station, and the box says so"}},
            tol, false, 1};
}

// ---- VELT/CSV ------------------------------------------------------------------------------

Family Csv() {
    const std::vector<std::string> lines = {
        "VELT/CSV,  NORMAN test sounding",
        "LAT,        35.18, N",
        "LON,        97.44, W",
        "ELEV,         357, m",
        "MOISTURE,      TD",
        "WIND,         kts",
        "GPM,          MSL",
        "MISSING,     -999",
        "VELT/DATA",
        " PRES,   TEMP,     TD,  WIND, SPEED,     GPM",
        "  970,   24.0,   18.0,   170,  12.0,     357",
        "  950,   22.4,   -999,   180,  18.0,     538",
        "  925,   20.6,   15.0,  -999,  -999,     769",
        "  900,   19.0,   13.0,   210,  25.0,    1006",
        "  850,   16.0,    9.0,     0,  12.0,    1495",
        "  700,    6.0,   -4.0,   250,  30.0,    3116",
        "  500,   -9.0,  -25.0,   270,  45.0,    5796",
    };
    // Comma-separated fields under the column line: pressure, temperature, dew point,
    // direction, speed (knots), height above sea level; -999 missing.
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        bool data = false;
        for (std::size_t i = 0; i < file.size(); ++i) {
            if (!data) {
                data = Contains(file[i], "PRES,");
                continue;
            }
            std::vector<double> v;
            for (const std::string& f : Split(file[i], ',')) {
                const double x = std::stod(f);
                v.push_back(x == -999 ? kNone : x);
            }
            levels.push_back({static_cast<int>(i + 1), v[0], v[5], v[1], v[2], v[3], v[4]});
        }
        return levels;
    };
    return {"VELT/CSV", "test.csv", Join(lines), "CSV", read, {}, {}, false, 0};
}

// ---- KMA -----------------------------------------------------------------------------------

Family Kma() {
    // Records of station 72357 (357 m in the test station list): seven "#" a pressure level
    // (pressure and temperatures in tenths, direction, speed in m/s), five a wind level
    // (height in metres, direction, speed). The surface, 975 hPa, lies below the standard
    // atmosphere's height of the station, and the wind levels by height fall between the
    // pressure levels.
    const std::vector<std::string> lines = {
        "72357#202401011200#9750#240#180#170#5#=",
        "72357#202401011200#9250#206#150#190#8#=",
        "72357#202401011200#8500#160#90#210#12#=",
        "72357#202401011200#7000#60#-9999#250#15#=",
        "72357#202401011200#5000#-90#-250#270#22#=",
        "72357#202401011200#1000#200#6#=",
        "72357#202401011200#2500#230#13#=",
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::vector<std::string> f = Split(file[i], '#');
            auto n = [&](std::size_t k) { return std::stod(f[k]); };
            auto given = [&](std::size_t k) { return n(k) == -9999 || n(k) == -999 ? kNone : n(k); };
            FileLevel l{static_cast<int>(i + 1)};
            if (f.size() == 8) {
                l.p = n(2) / 10;
                l.t = given(3) / 10;
                l.td = given(4) / 10;
                l.dir = given(5);
                l.kt = n(6) / kKnot;
            } else {
                l.z = n(2) + 357;  // stored as read, as metres above the station
                l.dir = n(3);
                l.kt = n(4) / kKnot;
            }
            levels.push_back(l);
        }
        return levels;
    };
    return {"KMA", "kma.txt", Join(lines), "KMA", read, {}, {}, false, 0};
}

// ---- ASC sodar -----------------------------------------------------------------------------

// A data line: height 1-5 (m above the ground), speed 7-12 (m/s), direction 14-17, vertical
// wind 18-24.
std::string SodarLine(const char* h, const char* spd, const char* dir) {
    return Columns({{1, h}, {7, spd}, {14, dir}, {18, "   0.10"}});
}

Family Sodar() {
    const std::vector<std::string> lines = {
        "SDR1 2019-01-12 18:30:00 FROM 18:20 TO VR",
        "site",
        "COMPONENT ZENITH",
        "3 COMP  TEMPC:  12.5 C",
        "  HT    SPD  DIR      W",
        SodarLine("   30", "  4.00", " 250"),
        SodarLine("   60", "  5.50", " 260"),
        SodarLine("   90", " 99.99", " 999"),
        SodarLine("  120", "  7.00", "   0"),
        SodarLine("  150", "  8.20", " 280"),
        "TC  RH  summary",
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        bool data = false;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            if (!data || Contains(l, "TC")) {
                data = data || Contains(l, "HT    SPD  DIR");
                continue;
            }
            FileLevel f{static_cast<int>(i + 1)};
            f.z = Field(l, 1, 5, 1e9);
            const double spd = Field(l, 7, 6, 99.99), dir = Field(l, 14, 4, 999);
            if (Has(spd) && Has(dir)) {
                f.kt = spd / kKnot;
                f.dir = dir;
            }
            levels.push_back(f);
        }
        return levels;
    };
    return {"ASC sodar", "sodar.txt", Join(lines), "Sodar/ASC/TBL", read,
            {{"added level at 1013.0 hPa: 12.5/-", "the surface temperature line gives the ground level at 1013 hPa"},
             {"added wind at 0.0 m: 250.0/4.0",
              "the surface wind the option adds under the lowest gate: its direction, half its speed in whole knots"}},
            {}, false, 0};
}

// ---- Radar wind profiler (DRWP) ------------------------------------------------------------

// A data line: height 1-6 (m), direction 8-10, speed 13-16 (m/s), vertical wind 22-28.
std::string DrwpLine(const char* h, const char* dir, const char* spd) {
    return Columns({{1, h}, {8, dir}, {13, spd}, {17, " 1234"}, {22, "    0.5"}, {30, "99"}});
}

Family Drwp() {
    const std::vector<std::string> lines = {
        "PROFILE/S  WIND", "file", "PROFILER DATA", "Station ABC", "1230   05 Mar 2019", "more",
        "  ALT   DIR    SPD", " GEOM  DEG   M/S", "  (M)",
        DrwpLine("   120", "200", " 4.0"), DrwpLine("   250", "210", " 6.5"), DrwpLine("   500", "  0", " 9.0"),
        DrwpLine("  1000", "240", "12.5"), DrwpLine("  2000", "260", "17.0"), "TERMINATED",
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        bool data = false;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            if (BeginsWith(l, "TERMINAT")) break;
            if (BeginsWith(l, " GEOM  DEG")) {
                ++i;  // the data begin two lines below the units line
                data = true;
                continue;
            }
            if (!data) continue;
            levels.push_back({static_cast<int>(i + 1), kNone, Field(l, 1, 6, 1e9), kNone, kNone, Field(l, 8, 3, 1e9),
                              Field(l, 13, 4, 1e9) / kKnot});
        }
        return levels;
    };
    // The station is unknown: the analysis says its elevation is estimated.
    return {"DRWP profiler", "drwp.txt", Join(lines), "DRWP", read,
            {{"added level at 1013.2 hPa: 0.0/0.0",
              "a sounding of winds only gets the standard pressures of the station and of its top wind as the "
              "diagram's frame: no temperature, no level of the listings"},
             {"added level at 795.0 hPa: 0.0/0.0", "the same frame"}},
            {}, false, 1};
}

// ---- TLP profiler --------------------------------------------------------------------------

Family Tlp() {
    // After "1111" temperature lines (pressure, a field not read, temperature, dew point, -99
    // missing), after "2222" wind lines (pressure, direction, speed in knots).
    const std::vector<std::string> lines = {
        "Temp 12345 20.05.19 12 UTC", "Station 12345", "levels", "1111",
        "1000 x 20.0 15.0", " 925 x 16.0 12.0", " 850 x  11.0 -99", " 700 x 2.0 -6.0", "500 x -12.0 -25.0",
        "2222", "1000 180 8", "925 200 15", "850 0 20.5", "700 240 30", "600 250 35", "500 260 42", "9999",
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        std::string block;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            if (BeginsWith(l, "1111") || BeginsWith(l, "2222")) {
                block = l.substr(0, 4);
                continue;
            }
            if (BeginsWith(l, "9999")) break;
            if (block.empty()) continue;
            std::vector<std::string> f;
            for (const std::string& w : Split(vb::Trim(l), ' '))
                if (!w.empty()) f.push_back(w);
            FileLevel v{static_cast<int>(i + 1), std::stod(f[0])};
            if (block == "1111") {
                v.t = std::stod(f[2]);
                v.td = std::stod(f[3]) == -99 ? kNone : std::stod(f[3]);
            } else {
                v.dir = std::stod(f[1]);
                v.kt = std::stod(f[2]);
            }
            levels.push_back(v);
        }
        return levels;
    };
    // The station is unknown: the analysis says its elevation is estimated.
    return {"TLP profiler", "tlp.txt", Join(lines), "TLP", read,
            {{"line 15: no wind at 600.0 hPa",
              "a wind without a temperature level takes the standard atmosphere's height of its pressure"},
             {"added wind at 4317.0 m: 250.0/35.0", "that wind, at about 597 hPa of this profile"}},
            {}, false, 1};
}

// ---- German fixed columns ------------------------------------------------------------------

// A data line of layout 1: the date and time, then fields of 18 characters from columns 18,
// 35, 52 and 69 (pressure, height, temperature, relative humidity), each overlapping the next
// by the blank that ends it.
std::string GermanLine(double p, double z, double t, double rh) {
    return "05.03.2014 06.00 " + R(p, 17, 1) + R(z, 17, 1) + R(t, 17, 1) + R(rh, 16, 1);
}

Family German() {
    const std::vector<std::string> lines = {
        "ZEIT             DRUCK            HOEHE            TEMPERATUR       FEUCHTE",
        "------------------------------------------------------------------------------------",
        GermanLine(1013, 150, 10, 80), GermanLine(1000, 257, 9, 75), GermanLine(950, 679, 5, 50),
        GermanLine(900, 1118, 2, 100), GermanLine(850, 1577, -1, 40),
    };
    const auto read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> levels;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f{static_cast<int>(i + 1), Field(l, 18, 18, 1e9), Field(l, 35, 18, 1e9), Field(l, 52, 18, 1e9)};
            f.td = DewPointOf(f.t, Field(l, 69, 16, 1e9));
            levels.push_back(f);
        }
        return levels;
    };
    Tolerances tol;
    tol.td = 0.3;  // the dew point is computed from the humidity, here by another formula
    return {"German", "german.txt", Join(lines), "German", read, {}, tol, true, 0};
}

// ---- Profiles of measured heights ----------------------------------------------------------
// Temperatures by height without pressures: the reader makes the pressures, and the analysis
// integrates the heights back from them. Each family's air is far from the standard
// atmosphere (warmer, colder, moist, dry), where pressures that did not follow the profile's
// own temperatures would put its levels tens of metres from their heights.

// The blank-separated numbers of a line.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> v;
    for (const std::string& w : Split(line, ' '))
        if (!w.empty()) v.push_back(std::stod(w));
    return v;
}

// A DeTect RASS profile: the position line's third number is the elevation; data lines after
// the column header hold the height above the ground (metres, or kilometres in the other
// layout) and the temperature (9999 or 999.9 missing) as their first two numbers, to "$".
std::vector<FileLevel> ReadRass(const std::vector<std::string>& file, double unit) {
    std::vector<FileLevel> levels;
    const double elevation = Numbers(file[2]).at(2);
    bool data = false;
    for (std::size_t i = 3; i < file.size() && file[i] != "$"; ++i) {
        if (!data) {
            data = Contains(file[i], "HT");
            continue;
        }
        const std::vector<double> v = Numbers(file[i]);
        FileLevel f{static_cast<int>(i + 1)};
        f.z = v.at(0) * unit + elevation;
        if (v.at(1) < 9999 && v.at(1) != 999.9) f.t = v.at(1);
        levels.push_back(f);
    }
    return levels;
}

Family RassAsd() {
    // A summer profile over a 1650 m station, 15-20 K warmer than the standard atmosphere; a
    // missing temperature at 480 m.
    std::vector<std::string> lines = {"KBOU profiler", "temperature profile", "3950.0 -10520.0 1650", "2019-07-01  12:30:00",
                                      "30 minute consensus", "averaging", "beams 3", "gates 40", "   HT   TEMP  SNR  N"};
    for (int k = 0; k < 20; ++k) {
        const double h = 120 + 60 * k;
        const double t = h == 480 ? 9999.0 : std::round((24.3 - 0.007 * h) * 10) / 10;
        lines.push_back(Columns({{1, R(h, 7, 1)}, {10, R(t, 6, 1)}, {18, "  12  3"}}));
    }
    lines.push_back("$");
    return {"DeTect RASS (asd)", "rass.txt", Join(lines), "DeTect", [](const auto& f) { return ReadRass(f, 1); },
            {{"added level at " + Num(Scaler(1650, "METER", "P")) + " hPa: 23.5/-",
              "the ground level under the lowest gate: the station's standard pressure, the lowest temperature"}},
            {.t = 0.05, .td = 0.05, .kt = 0.051, .z = 1, .windZ = 0.6}};
}

Family RassOther() {
    // A winter profile over a 300 m station, about 25 K colder than standard, with an inversion
    // from the ground to 400 m; heights in kilometres, the first gate at the ground.
    std::vector<std::string> lines = {"KXYZ profiler", "RASS rev 4.1", "45.50 -100.20 300", "19 01 15 06 00 00",
                                      "30 minute consensus", "  HT    TEMP   SNR"};
    for (int k = 0; k <= 15; ++k) {
        const double km = 0.1 * k;
        const double t = km <= 0.4 ? -12 + 15 * km : -6 - 6.5 * (km - 0.4);
        lines.push_back(Columns({{1, R(km, 6, 3)}, {7, R(std::round(t * 10) / 10, 6, 1)}, {14, "  12"}}));
    }
    lines.push_back("$");
    return {"DeTect RASS (other)", "rass.txt", Join(lines), "DeTect", [](const auto& f) { return ReadRass(f, 1000); },
            {}, {.t = 0.05, .td = 0.05, .kt = 0.051, .z = 1, .windZ = 0.6}};
}

// VELT/CSV fields under the column line: pressure, temperature, moisture, direction, speed
// (knots), height; -999 missing. Heights above sea level, or above the 357 m station with
// `agl`; temperatures in kelvin and the moisture a relative humidity with `kelvinRh`.
std::vector<FileLevel> ReadCsvLevels(const std::vector<std::string>& file, bool agl, bool kelvinRh) {
    std::vector<FileLevel> levels;
    bool data = false;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (!data) {
            data = Contains(file[i], "PRES,");
            continue;
        }
        std::vector<double> v;
        for (const std::string& f : Split(file[i], ',')) {
            const double x = std::stod(f);
            v.push_back(x == -999 ? kNone : x);
        }
        FileLevel f{static_cast<int>(i + 1), v[0], v[5] + (agl ? 357 : 0), v[1], v[2], v[3], v[4]};
        if (kelvinRh) {
            f.t -= 273.15;
            f.td = Has(f.td) ? DewPointOf(f.t, f.td) : kNone;
        }
        levels.push_back(f);
    }
    return levels;
}

Family CsvHeightsAlone() {
    // Every line a temperature by height with its wind, no pressure: a hot afternoon, dew
    // points to 2000 m only.
    const std::vector<std::string> lines = {
        "VELT/CSV,  heights and temperatures",
        "LAT,        35.18, N",
        "LON,        97.44, W",
        "ELEV,         357, m",
        "MOISTURE,      TD",
        "WIND,         kts",
        "GPM,          MSL",
        "MISSING,     -999",
        "VELT/DATA",
        " PRES,   TEMP,     TD,  WIND, SPEED,     GPM",
        " -999,   30.0,   20.0,   170,  10.0,     357",
        " -999,   28.6,   19.0,   180,  12.0,     500",
        " -999,   26.2,   18.0,   190,  15.0,     750",
        " -999,   23.9,   17.0,   200,  18.0,    1000",
        " -999,   19.5,   14.0,   210,  22.0,    1500",
        " -999,   15.0,   10.0,   220,  25.0,    2000",
        " -999,    7.0,   -999,   240,  30.0,    3000",
        " -999,   -0.5,   -999,   250,  35.0,    4000",
        " -999,   -8.0,   -999,   260,  40.0,    5000",
        " -999,  -15.5,   -999,   270,  45.0,    6000",
    };
    return {"VELT/CSV heights alone", "heights.csv", Join(lines), "CSV",
            [](const auto& f) { return ReadCsvLevels(f, false, false); }, {},
            {.t = 0.05, .td = 0.05, .kt = 0.051, .z = 1, .windZ = 0.6}};
}

Family CsvHeightsOverAPressure() {
    // A surface line with its pressure, then temperatures by height in kelvin with relative
    // humidities: one without humidity or wind, one without humidity.
    const std::vector<std::string> lines = {
        "VELT/CSV,  a surface and heights above it",
        "LAT,        35.18, N",
        "LON,        97.44, W",
        "ELEV,         357, m",
        "TEMPERATURE,    K",
        "MOISTURE,      RH",
        "WIND,         kts",
        "GPM,          AGL",
        "MISSING,     -999",
        "VELT/DATA",
        " PRES,   TEMP,     RH,  WIND, SPEED,     GPM",
        "  970, 303.15,     50,   170,  12.0,       0",
        " -999, 301.65,     48,   180,  14.0,     200",
        " -999, 299.65,     45,   190,  18.0,     500",
        " -999, 296.15,   -999,  -999,  -999,    1000",
        " -999, 292.65,     40,   220,  25.0,    1500",
        " -999, 285.15,     35,   240,  30.0,    2500",
        " -999, 277.65,   -999,   250,  35.0,    3500",
    };
    Tolerances tol{.t = 0.05, .td = 0.3, .kt = 0.051, .z = 1, .windZ = 0.6};
    return {"VELT/CSV heights over a pressure", "surface.csv", Join(lines), "CSV",
            [](const auto& f) { return ReadCsvLevels(f, true, true); }, {}, tol};
}

// Radiometer heights (km above the instrument): every 50 m to 500 m, every 100 m to 2 km, then
// even steps to 10 km; `n` levels in all.
std::vector<double> RadiometerKm(int n) {
    std::vector<double> km;
    for (int k = 0; k <= 10; ++k) km.push_back(0.05 * k);
    for (int k = 1; k <= 15; ++k) km.push_back(0.5 + 0.1 * k);
    const int rest = n - static_cast<int>(km.size());
    const double first = n == 47 ? 2.4 : 2.25, step = (10.0 - first) / (rest - 1);
    for (int k = 0; k < rest; ++k) km.push_back(first + step * k);
    return km;
}
// A warm, moist column: 27 deg C at the instrument, 6.5 K/km, humidity from 70 % to 30 %.
double RadiometerKelvin(double km) { return 273.15 + std::round((27 - 6.5 * km) * 10) / 10; }
double RadiometerHumidity(double km) { return std::round(70 - 4 * km); }

// The radiometer readers integrate their pressures themselves, from the file's surface pressure
// up, on their own virtual temperatures (273.15 K, the vapour at each level's first-guess
// pressure), and keep the pressures to 0.1 or 0.01 hPa: the heights come back within 2 m at
// 10 km. The dew points come from the humidities, here by another formula.
Tolerances RadiometerTolerances() { return {.t = 0.05, .td = 0.5, .kt = 0.051, .z = 2, .windZ = 0.6}; }

// The numbers of a comma-separated line from field `first` (0-based) on.
std::vector<double> FieldsFrom(const std::string& line, std::size_t first) {
    const std::vector<std::string> f = Split(line, ',');
    std::vector<double> v;
    for (std::size_t i = first; i < f.size(); ++i) v.push_back(std::stod(f[i]));
    return v;
}

// Levels from the heights (km), temperatures (K) and humidities of the file's own lines.
std::vector<FileLevel> RadiometerLevels(const std::vector<double>& km, const std::vector<double>& kelvin,
                                        const std::vector<double>& rh, double elevation, int line) {
    std::vector<FileLevel> levels;
    for (std::size_t c = 0; c < km.size(); ++c) {
        FileLevel f{line};
        f.z = std::round(km[c] * 1000) + elevation;
        f.t = kelvin.at(c) - 273.15;
        f.td = DewPointOf(f.t, rh.at(c));
        levels.push_back(f);
    }
    return levels;
}

Family RadiometerProfile() {
    // The comma-separated level-2 file: the height line, then the observation's temperature,
    // vapour, humidity and liquid lines (codes 11-14), the surface pressure in field 6. The
    // instrument stands at the 250 m the program's options give.
    const std::vector<double> km = RadiometerKm(47);
    auto line = [&](int code, auto value) {
        std::string s = "1,01/31/11 00:02:57," + std::to_string(code) + ",300.0,50.0,980.00,260.0,0,1,2";
        for (double z : km) s += "," + value(z);
        return s;
    };
    std::string heights = "Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality,Lv2";
    for (double z : km) heights += "," + vb::Format(z, "0.000");
    const std::vector<std::string> lines = {
        heights, line(11, [](double z) { return vb::Format(RadiometerKelvin(z), "0.00"); }),
        line(12, [](double) { return std::string("5.00"); }),
        line(13, [](double z) { return vb::Format(RadiometerHumidity(z), "0.0"); }),
        line(14, [](double) { return std::string("0.01"); })};
    const auto read = [](const std::vector<std::string>& f) {
        return RadiometerLevels(FieldsFrom(f[0], 10), FieldsFrom(f[1], 10), FieldsFrom(f[3], 10), 250, 2);
    };
    return {"Radiometer level 2", "rdx.csv", Join(lines), "Radiometric", read, {}, RadiometerTolerances(), false, 0, [] {
                Pgm.RDXOption = -1;
                Pgm.RDXValue = 250;
            }};
}

Family RadiometerScans() {
    // The record file of scans: the "LV2 Processor" heights, the GPS record with the 120 m
    // elevation in its eleventh field, the surface record 201, the zenith scan's 401
    // temperatures and 404 humidities.
    const std::vector<double> km = RadiometerKm(58);
    const std::string stamp = "01/31/11 00:02:57";
    auto values = [&](const std::string& head, auto value) {
        std::string s = head;
        for (double z : km) s += "," + value(z);
        return s;
    };
    const std::vector<std::string> lines = {
        "Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality",
        "Record,Date/Time,30,GPS Status Quality",
        values("Record,Date/Time,400,LV2 Processor", [](double z) { return vb::Format(z, "0.000"); }),
        "1," + stamp + ",31,GPS,-3412.50,15030.00,x,x,x,x,120",
        "2," + stamp + ",201,300.0,50.0,995.0,263.15,0.5",
        values("4," + stamp + ",401,Zenith", [](double z) { return vb::Format(RadiometerKelvin(z), "0.00"); }),
        values("5," + stamp + ",402,Zenith", [](double) { return std::string("5.000"); }),
        values("6," + stamp + ",403,Zenith", [](double) { return std::string("0.010"); }),
        values("7," + stamp + ",404,Zenith", [](double z) { return vb::Format(RadiometerHumidity(z), "0.000"); }),
        "9," + stamp + ",301,1.25,0.10,-1,2,0",
    };
    const auto read = [](const std::vector<std::string>& f) {
        return RadiometerLevels(FieldsFrom(f[2], 4), FieldsFrom(f[5], 4), FieldsFrom(f[8], 4), 120, 6);
    };
    return {"Radiometer scans", "scan.csv", Join(lines), "Radiometric", read, {}, RadiometerTolerances()};
}

class LayoutFileLevelsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallCsvReader();
        InstallResearchDecoders();
        InstallNationalDecoders();
        InstallRadiosondeDecoders();
        InstallProfilerDecoders();
        InstallWindProfilerDecoders();
        WriteStationList(dir);
    }
    void Compare(const Family& f) {
        SCOPED_TRACE(f.name);
        const auto options = Pgm;
        if (f.options) f.options();
        Snd = {};
        Index = {};
        prompts.clear();
        prompts.answerFiles({dir.write(f.fileName, f.text)});
        for (int i = 0; i < f.boxes; ++i) prompts.answer(1);
        if (f.listed) selector.soundings.push_back({1, false});
        VeltLoad();
        ASSERT_EQ(Snd.DataForm_s, f.dataForm);
        VeltCalc(0);
        ASSERT_EQ(static_cast<int>(prompts.messages().size()), f.boxes);
        ASSERT_EQ(Words.ErrorMSG, "");
        std::vector<std::string> named;
        for (const Named& n : f.named) named.push_back(n.difference);
        EXPECT_EQ(Differences(f.read(SplitLines(f.text)), MergedLevels(), f.tol), named);
        Pgm = options;
    }
};

TEST_F(LayoutFileLevelsTest, EveryLevelOfTheFileIsShownAtItsPressureOrHeight) {
    for (const Family& f : {Class(), Task(), Csv(), Kma(), Sodar(), Drwp(), Tlp(), German()}) Compare(f);
}

// Readers that measure heights and make the pressures: every level stands within a metre of
// its own height, and a line's wind on the level of its temperature.
TEST_F(LayoutFileLevelsTest, ProfilesOfMeasuredHeightsStandAtTheirOwnHeights) {
    for (const Family& f : {RassAsd(), RassOther(), CsvHeightsAlone(), CsvHeightsOverAPressure(), RadiometerProfile(),
                            RadiometerScans()})
        Compare(f);
}

}  // namespace
}  // namespace velt::test
