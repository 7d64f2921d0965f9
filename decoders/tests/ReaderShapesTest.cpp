// Every text reader the program has, on the shapes real files have: one small file of each
// layout, written here from the layout's rules, and the same file changed on one of its lines
// (a blank field, a north wind given as 0 degrees, a calm, a line without its wind, the humidity
// stopping aloft, a surface without its wind). Each file is opened as File > Open opens it and
// read a second time by a few lines that take the layout's own fields; the levels the user sees
// must be those the file gives: a blank is no value, a line without its wind keeps its
// temperature level, a missing humidity loses the dew point only, and the station and the
// height base stand at the sounding's lowest line whatever its wind.
//
// The readers are taken from the program's own lists: the readers registered by format word
// and the data types of both recognition cascades. A reader without a file here is named with
// the reason its layout has none of these shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "app/HookWiring.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

constexpr double kNone = NAN;
constexpr double kFoot = 0.3048;
constexpr double kKnot = 0.514444;  // m/s

bool Has(double v) { return !std::isnan(v); }

std::string R(double v, int width, int decimals) {
    char b[32];
    std::snprintf(b, sizeof b, "%*.*f", width, decimals, v);
    return b;
}
std::string Num(double v) { return Has(v) ? R(v, 0, 1) : "-"; }

// ---- The file's own levels and the levels shown ------------------------------------------

// One line as the file gives it; kNone where the line holds no value. Heights are metres above
// sea level (above the ground for layouts that give no elevation), speeds knots.
struct FileLevel {
    int line = 0;
    double p = kNone, z = kNone, t = kNone, td = kNone, dir = kNone, kt = kNone;
};

FileLevel Line(int line, double p = kNone, double z = kNone, double t = kNone, double td = kNone) {
    FileLevel f;
    f.line = line;
    f.p = p;
    f.z = z;
    f.t = t;
    f.td = td;
    return f;
}

// One merged level as the diagram, the listings and the exports show it.
struct Shown {
    double p = kNone, z = kNone, t = kNone, td = kNone;
    double windZ = kNone, dir = kNone, kt = kNone;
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

struct Tolerances {
    double t = 0.05, td = 0.3, kt = 0.06, z = 40, windZ = 0.6;
};

bool SameDirection(double a, double b) { return std::fmod(a, 360.0) == std::fmod(b, 360.0); }

// Every level of the file not shown as the file gives it ("line N: ..."), and every shown
// value no line gives ("added ...").
std::vector<std::string> Differences(const std::vector<FileLevel>& file, const std::vector<Shown>& shown, const Tolerances& tol) {
    std::vector<std::string> out;
    std::vector<bool> pressureUsed(shown.size()), windUsed(shown.size());
    for (const FileLevel& l : file) {
        const std::string at = "line " + std::to_string(l.line) + ": ";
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
                if (Has(l.z) && std::fabs(s.z - l.z) > tol.z) out.push_back(at + "height " + Num(l.z) + " m shown " + Num(s.z) + " m");
            }
        }
        if (Has(l.dir) && Has(l.kt)) {
            const auto here = [&](const Shown& s) {
                if (!Has(s.dir)) return false;
                if (Has(l.z)) return std::fabs(s.windZ - l.z) <= tol.windZ;
                return Has(l.p) && Has(s.p) && std::fabs(s.p - l.p) < 0.005;
            };
            std::size_t k = 0;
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
        if (Has(s.p) && !pressureUsed[k]) out.push_back("added level at " + Num(s.p) + " hPa: " + Num(s.t) + "/" + Num(s.td));
        if (Has(s.dir) && !windUsed[k]) out.push_back("added wind at " + Num(s.windZ) + " m: " + Num(s.dir) + "/" + Num(s.kt));
    }
    return out;
}

// ---- Reading a layout's fields -----------------------------------------------------------

// Where a field stands: `width` characters from column `start`, or the `field`-th piece (from
// 1) between the separators.
struct Place {
    long start = 0, width = 0;
    char separator = 0;
    std::size_t field = 0;
};
Place Cols(long start, long width) { return {start, width, 0, 0}; }
Place Piece(char separator, std::size_t field) { return {0, 0, separator, field}; }

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

std::string Text(const std::string& line, const Place& at) {
    if (at.separator == 0)
        return line.size() < static_cast<std::size_t>(at.start) ? std::string() : line.substr(static_cast<std::size_t>(at.start - 1), static_cast<std::size_t>(at.width));
    const std::vector<std::string> f = Split(line, at.separator);
    return at.field <= f.size() ? f[at.field - 1] : std::string();
}

// The line with `text` in the field: right-aligned in a column field, as it is in a piece.
std::string Put(const std::string& line, const Place& at, const std::string& text) {
    if (at.separator == 0) {
        std::string l = line;
        const std::size_t w = static_cast<std::size_t>(at.width);
        if (l.size() < static_cast<std::size_t>(at.start - 1) + w) l.resize(static_cast<std::size_t>(at.start - 1) + w, ' ');
        const std::string value = text.size() >= w ? text.substr(0, w) : std::string(w - text.size(), ' ') + text;
        l.replace(static_cast<std::size_t>(at.start - 1), w, value);
        return l;
    }
    std::vector<std::string> f = Split(line, at.separator);
    f.at(at.field - 1) = text;
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? std::string(1, at.separator) : std::string()) + f[i];
    return out;
}

// The field as a number; kNone when it is blank or one of the layout's missing marks.
double Value(const std::string& line, const Place& at, const std::vector<std::string>& missing = {}) {
    const std::string f = vb::Trim(Text(line, at));
    if (f.empty()) return kNone;
    for (const std::string& m : missing)
        if (f == m) return kNone;
    return std::stod(f);
}

double DewPointOf(double t, double rh) {
    if (!Has(t) || !Has(rh) || rh <= 0) return kNone;
    const double g = std::log(std::min(rh, 100.0) / 100) + 17.67 * t / (t + 243.5);
    return 243.5 * g / (17.67 - g);
}

// ---- The readers -------------------------------------------------------------------------

enum class Q { T, Dew, Dir, Speed, Height };

// One reader's file: its lines, the independent reading, where each value of a level line
// stands and the layout's mark for a missing value of it ("" where a blank is the only one).
struct Reader {
    std::string member;  // the format word, as the program's lists name it
    std::string fileName;
    std::vector<std::string> lines;
    std::function<std::vector<FileLevel>(const std::vector<std::string>&)> read;
    std::size_t aloft = 0;           // the level line the shapes change (0-based)
    std::size_t surface = 0;         // the sounding's lowest line
    std::vector<std::size_t> above;  // the level lines at and above `aloft`
    std::map<Q, Place> at;
    std::map<Q, std::string> missing;
    double elevation = kNone;        // the station elevation the file gives, checked on every shape
    // Shapes the layout cannot have, with the reason.
    std::map<std::string, std::string> without;
    // Differences every shape shows (with "*") or one shape shows, with the reader's reason.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> named;
    // Differences of every shape that one shape does not show.
    std::map<std::string, std::vector<std::string>> unseen;
    Tolerances tol{};
    bool listed = false;
    int boxes = 0;
};

Reader Make(std::string member, std::string fileName) {
    Reader r;
    r.member = std::move(member);
    r.fileName = std::move(fileName);
    return r;
}

// The levels the files are written from: surface first.
struct Level {
    double p, z, t, rh, td, dir, kt;
};
const std::vector<Level> kLevels = {
    {970, 345, 25.0, 54, 15.0, 170, 10}, {925, 759, 21.0, 56, 12.0, 190, 15}, {850, 1484, 15.0, 51, 5.0, 220, 25},
    {700, 3096, 4.0, 41, -8.0, 250, 35}, {500, 5751, -12.0, 20, -30.0, 270, 50},
};

Reader Kma() {
    // Pressure records of station 72357 (listed at 357 m): "#" fields pressure and temperatures
    // in tenths, direction, speed in m/s; -9999 or -999 a missing temperature, dew point or
    // direction.
    Reader r = Make("KMA", "kma.txt");
    const int ms[] = {5, 8, 13, 18, 26};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        r.lines.push_back("72357#202401011200#" + std::to_string(static_cast<int>(l.p * 10)) + "#" + std::to_string(static_cast<int>(l.t * 10)) +
                          "#" + std::to_string(static_cast<int>(l.td * 10)) + "#" + std::to_string(static_cast<int>(l.dir)) + "#" +
                          std::to_string(ms[i]) + "#=");
    }
    r.at = {{Q::T, Piece('#', 4)}, {Q::Dew, Piece('#', 5)}, {Q::Dir, Piece('#', 6)}, {Q::Speed, Piece('#', 7)}};
    r.missing = {{Q::T, "-9999"}, {Q::Dew, "-9999"}, {Q::Dir, "-9999"}, {Q::Speed, "-9999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> marks = {"-9999", "-999"};
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('#', 3)) / 10);
            f.t = Value(l, Piece('#', 4), marks) / 10;
            f.td = Has(f.t) ? Value(l, Piece('#', 5), marks) / 10 : kNone;
            f.dir = Value(l, Piece('#', 6), marks);
            f.kt = Value(l, Piece('#', 7), marks) / kKnot;
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 2;
    r.surface = 0;
    r.above = {2, 3, 4};
    r.without = {{"blank height", "a pressure record gives no height: its wind stands at its pressure"}};
    r.named = {{"blank temperature",
                {{"line 3: no wind at 850.0 hPa", "a pressure record without its temperature gives its wind by height, at the standard "
                                                  "atmosphere's height of its pressure above the station"},
                 {"added wind at 1457.3 m: 220.0/25.3", "that wind"}}}};
    return r;
}

Reader Iowa() {
    // Comma-separated lines from the top down, the lowest line last; "M" is missing. Station KXYZ
    // is not in the station list.
    Reader r = Make("Iowa State University", "iowa.csv");
    r.lines.push_back("station,validUTC,levelcode,pressure_mb,height_m,tmpc,dwpc,drct,speed_kts,bearing,range_sm");
    for (auto l = kLevels.rbegin(); l != kLevels.rend(); ++l)
        r.lines.push_back("KXYZ,2011-05-22 12:00:00,4," + R(l->p, 0, 1) + "," + R(l->z, 0, 0) + "," + R(l->t, 0, 1) + "," + R(l->td, 0, 1) +
                          "," + R(l->dir, 0, 0) + "," + R(l->kt, 0, 0) + ",M,M");
    r.at = {{Q::T, Piece(',', 6)}, {Q::Dew, Piece(',', 7)}, {Q::Dir, Piece(',', 8)}, {Q::Speed, Piece(',', 9)}, {Q::Height, Piece(',', 5)}};
    r.missing = {{Q::T, "M"}, {Q::Dew, "M"}, {Q::Dir, "M"}, {Q::Speed, "M"}, {Q::Height, "M"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 4), {"M"}), Value(l, Piece(',', 5), {"M"}));
            f.t = Value(l, Piece(',', 6), {"M"});
            f.td = Has(f.t) ? Value(l, Piece(',', 7), {"M"}) : kNone;
            if (Has(f.z)) {  // a wind stands at its line's height
                f.dir = Value(l, Piece(',', 8), {"M"});
                f.kt = Value(l, Piece(',', 9), {"M"});
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 3;
    r.surface = 5;
    r.above = {1, 2, 3};
    r.elevation = 345;
    return r;
}

// The SkySonde data line: date, time, then comma-separated fields 5 elapsed minutes,
// 8 temperature, 10 humidity, 20 latitude, 21 longitude, 22 altitude (km), 24 pressure,
// 25 speed (m/s), 26 direction; "99999" missing.
std::string SkySondeLine(double minutes, const Level& l, double ms) {
    std::vector<std::string> f(27, "0");
    f[0] = "2012-05-15";
    f[1] = " 13:05:07";
    f[4] = R(minutes, 0, 1);
    f[7] = R(l.t, 0, 1);
    f[9] = R(l.rh, 0, 1);
    f[19] = "39.121";
    f[20] = "-104.511";
    f[21] = R(l.z / 1000, 0, 3);
    f[23] = R(l.p, 0, 1);
    f[24] = R(ms, 0, 2);
    f[25] = R(l.dir, 0, 0);
    f[26] = "";
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

Reader SkySondeCsv() {
    Reader r = Make("SkySonde CSV", "skysonde.csv");
    // The line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.lines = {"NOAA/GMD balloon flight data file", "Flight Name: F", "Station Alt: 345 [m]", "Station Pres: 970.0 [hPa]",
               "Station Temp: 25.0 [C]", "Station Hum: 54.0 [%]", "Station Lat: 39.12", "Station Lon: -104.51",
               "date [y-m-d], time, a, b, minutes, c, d, temperature, e, humidity", "units line"};
    const double ms[] = {0, 7.72, 12.86, 18.01, 25.72};
    for (std::size_t i = 1; i < kLevels.size(); ++i) r.lines.push_back(SkySondeLine(static_cast<double>(i), kLevels[i], ms[i]));
    r.at = {{Q::T, Piece(',', 8)}, {Q::Dew, Piece(',', 10)}, {Q::Dir, Piece(',', 26)}, {Q::Speed, Piece(',', 25)}, {Q::Height, Piece(',', 22)}};
    r.missing = {{Q::T, "99999"}, {Q::Dew, "99999"}, {Q::Dir, "99999"}, {Q::Speed, "99999"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        // The station line of the header is the surface: 970 hPa, 25 C, 54 %, at 345 m.
        std::vector<FileLevel> out{Line(4, 970, 345, 25, DewPointOf(25, 54))};
        const std::vector<std::string> m = {"99999"};
        for (std::size_t i = 10; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 24), m), Value(l, Piece(',', 22), m) * 1000);
            f.t = Value(l, Piece(',', 8), m);
            f.td = DewPointOf(f.t, Value(l, Piece(',', 10), m));
            if (Has(f.z)) {
                f.kt = Value(l, Piece(',', 25), m) / kKnot;
                f.dir = Value(l, Piece(',', 26), m);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 11;
    r.surface = 3;
    r.above = {11, 12, 13};
    r.elevation = 345;
    r.without = {{"surface without wind", "the surface is the header's station line, which never gives a wind"}};
    r.named = {{"*", {{"added wind at 345.0 m: 360.0/0.0",
                       "the station line, which gives no wind, gets a calm under a lowest data line with its wind"}}},
               {"blank temperature", {{"line 12: no wind at 1484.0 m", "a line without its temperature is dropped whole, its wind with it"}}}};
    return r;
}

// A row of the second BoM layout in fixed widths; an empty text is a blank field. Pressure
// 45-51, temperature 53-58, dew point 60-65, direction 67-70, speed 72-75 (km/h), height 77-82.
std::string Bom2Row(const std::string& p, const std::string& t, const std::string& td, const std::string& dir, const std::string& spd,
                    const std::string& h) {
    char line[200];
    std::snprintf(line, sizeof line, "ua,%8s,%-14s,%16s,%7s,%6s,%6s,%4s,%4s,%6s,#", "94999", "TEST AIRPORT", "05/03/2018 23:30", p.c_str(),
                  t.c_str(), td.c_str(), dir.c_str(), spd.c_str(), h.c_str());
    return line;
}

Reader Bom2() {
    Reader r = Make("BOM-II", "bom2.csv");
    r.lines = {"ua,Station Number,Station Name,Day/Month/Year Hour24:Minutes in DD/MM/YYYY HH24:MI format,Pressure in hPa,Air "
               "temperature in Degrees C,Dew point temperature in Degrees C,Wind direction in degrees,Wind speed in km/h,Geopotential "
               "height in gpm,#"};
    const int kmh[] = {19, 28, 46, 65, 93};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        r.lines.push_back(Bom2Row(R(l.p, 0, 1), R(l.t, 0, 1), R(l.td, 0, 1), R(l.dir, 0, 0), std::to_string(kmh[i]), R(l.z, 0, 0)));
    }
    r.at = {{Q::T, Cols(53, 6)}, {Q::Dew, Cols(60, 6)}, {Q::Dir, Cols(67, 4)}, {Q::Speed, Cols(72, 4)}, {Q::Height, Cols(77, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(45, 7)), Value(l, Cols(77, 6)));
            f.t = Value(l, Cols(53, 6));
            f.td = Has(f.t) ? Value(l, Cols(60, 6), {"-9999"}) : kNone;
            f.dir = Value(l, Cols(67, 4));
            f.kt = Value(l, Cols(72, 4)) / 1.852;
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    r.named = {{"blank height",
                {{"line 4: no wind at 850.0 hPa", "a wind without its height stands at the standard atmosphere's height of its pressure"},
                 {"added wind at 1457.0 m: 220.0/24.8", "that wind"}}}};
    return r;
}

// The "Pressure_Alt" table: altitude 1-6 (ft), pressure 7-13, direction 17-19, speed 20-23
// (knots), temperature 30-35, dew point 36-41.
std::string AltitudeRow(double ft, const Level& l) {
    return Columns({{1, R(ft, 6, 0)}, {7, R(l.p, 7, 1)}, {17, R(l.dir, 3, 0)}, {20, R(l.kt, 4, 0)}, {30, R(l.t, 6, 1)}, {36, R(l.td, 6, 1)}});
}

Reader PressureAltitude() {
    Reader r = Make("NOAA/NCEP MAPS/RUC", "alt.txt");
    r.lines = {"NOAA/NCEP model sounding", "   Alt Pressure_Alt  Wind       Temp   Dewpt", "  (ft)   (mb)   (deg) (kt)     (C)    (C)", "------"};
    for (const Level& l : kLevels) r.lines.push_back(AltitudeRow(std::round(l.z / kFoot), l));
    r.at = {{Q::T, Cols(30, 6)}, {Q::Dew, Cols(36, 6)}, {Q::Dir, Cols(17, 3)}, {Q::Speed, Cols(20, 4)}, {Q::Height, Cols(1, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(7, 7)), std::round(Value(l, Cols(1, 6)) * kFoot));
            f.t = Value(l, Cols(30, 6));
            f.td = Has(f.t) ? Value(l, Cols(36, 6)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(17, 3));
                f.kt = Value(l, Cols(20, 4));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    return r;
}

// A Canadian level line: pressure, height, two fields, temperature, dew-point depression, two
// fields, direction (negative: no wind), speed (knots).
std::string CanadianLine(const Level& l) {
    return R(l.p, 0, 1) + "," + R(l.z, 0, 0) + ",0,0," + R(l.t, 0, 1) + "," + R(l.t - l.td, 0, 1) + ",0,0," + R(l.dir, 0, 0) + "," +
           R(l.kt, 0, 0) + ",x";
}

Reader Canadian() {
    Reader r = Make("Canadian", "canada.txt");
    r.lines = {"71999,TEST STATION AB (UA),valid,2019-01-01 12:00Z", "PRES,HGHT,x,x,TEMP,DD,x,x,DIR,SPD", "hPa,m", "----"};
    for (const Level& l : kLevels) r.lines.push_back(CanadianLine(l));
    r.at = {{Q::T, Piece(',', 5)}, {Q::Dew, Piece(',', 6)}, {Q::Dir, Piece(',', 9)}, {Q::Speed, Piece(',', 10)}, {Q::Height, Piece(',', 2)}};
    r.missing = {{Q::Dir, "-1"}, {Q::Speed, "-1"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1)), Value(l, Piece(',', 2)));
            f.t = Value(l, Piece(',', 5));
            f.td = f.t - Value(l, Piece(',', 6));
            const double dir = Value(l, Piece(',', 9));
            if (Has(f.z) && dir >= 0) {
                f.dir = dir;
                f.kt = Value(l, Piece(',', 10));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    r.named = {{"surface without wind", {{"added wind at 345.0 m: 160.0/6.2",
                                          "the reader estimates a ground wind from the two lowest winds above it"}}}};
    return r;
}

// Layout 1 of the German table: the date and time, then fields of 18 characters from columns
// 18, 35, 52 and 69 (pressure, height, temperature, relative humidity).
std::string GermanLine(const Level& l) {
    return "05.03.2014 06.00 " + R(l.p, 17, 1) + R(l.z, 17, 1) + R(l.t, 17, 1) + R(l.rh, 16, 1);
}

Reader German() {
    Reader r = Make("German", "german.txt");
    r.lines = {"ZEIT             DRUCK            HOEHE            TEMPERATUR       FEUCHTE",
               "------------------------------------------------------------------------------------"};
    for (const Level& l : kLevels) r.lines.push_back(GermanLine(l));
    r.at = {{Q::T, Cols(52, 18)}, {Q::Dew, Cols(69, 16)}, {Q::Height, Cols(35, 18)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(18, 18)), Value(l, Cols(35, 18)), Value(l, Cols(52, 18)));
            f.td = DewPointOf(f.t, Value(l, Cols(69, 16)));
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    const std::string why = "the layout has no wind";
    r.without = {{"blank direction", why}, {"blank speed", why}, {"north", why}, {"calm", why}, {"no wind", why}, {"surface without wind", why}};
    r.listed = true;
    return r;
}

// An ASC sodar gate: height 1-5 (m above the ground), speed 7-12 (m/s), direction 14-17,
// vertical wind 18-24; 99.99 and 999 missing.
std::string SodarLine(double h, double ms, double dir) { return Columns({{1, R(h, 5, 0)}, {7, R(ms, 6, 2)}, {14, R(dir, 4, 0)}, {18, "   0.10"}}); }

Reader Sodar() {
    Reader r = Make("Sodar/ASC/TBL", "sodar.txt");
    r.lines = {"SDR1 2019-01-12 18:30:00 FROM 18:20 TO VR", "site", "COMPONENT ZENITH", "3 COMP  TEMPC:  12.5 C", "  HT    SPD  DIR      W",
               SodarLine(30, 4, 250), SodarLine(60, 5.5, 260), SodarLine(90, 6, 265), SodarLine(120, 7, 270), SodarLine(150, 8.2, 280),
               "TC  RH  summary"};
    r.at = {{Q::Dir, Cols(14, 4)}, {Q::Speed, Cols(7, 6)}, {Q::Height, Cols(1, 5)}};
    r.missing = {{Q::Dir, "999"}, {Q::Speed, "99.99"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 5; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1));
            f.z = Value(l, Cols(1, 5));
            const double spd = Value(l, Cols(7, 6), {"99.99"}), dir = Value(l, Cols(14, 4), {"999"});
            if (Has(f.z) && Has(spd) && Has(dir)) {
                f.kt = spd / kKnot;
                f.dir = dir;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    const std::string why = "a sodar measures winds only";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"humidity stops", why},
                 {"surface without wind", "the gates begin above the ground: the table has no surface line"}};
    r.named = {{"*",
                {{"added level at 1013.0 hPa: 12.5/-", "the surface temperature line gives the ground level at 1013 hPa"},
                 {"added wind at 0.0 m: 250.0/4.0", "the surface wind the option adds under the lowest gate"}}}};
    return r;
}

// The GRAW sounding report: each value ends where the heading's label ends, one character to
// its left; "--" is missing.
const std::string kGrawHeading = "Time[min:sec]  P[hPa]  T[C]   U[%]   Wsp[m/s]  Wdir[Grd] GeoPot[m']  Lat         Lon";
Place GrawPlace(const std::string& label, long width) { return Cols(static_cast<long>(kGrawHeading.find(label)), width); }

Reader Graw() {
    Reader r = Make("GRAW", "graw.txt");
    r.lines = {"GRAW Sounding Report", "Date: 04.05.2015 time: 11:23:45 Number: 1234", "Groundstation Position Data:", "Longitude [deg]: 13.40",
               "Latitude [deg]: 52.52", "Altitude [m]: 345", "", kGrawHeading};
    const double ms[] = {5, 8, 13, 18, 26};
    r.at = {{Q::T, GrawPlace("T[C]", 6)}, {Q::Dew, GrawPlace("U[%]", 6)}, {Q::Dir, GrawPlace("Wdir", 5)}, {Q::Speed, GrawPlace("Wsp", 5)},
            {Q::Height, GrawPlace("GeoPot", 7)}};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        std::string line = Columns({{1, "00:" + std::to_string(10 + i)}});
        line = Put(line, GrawPlace("P[hPa]", 7), R(l.p, 0, 1));
        line = Put(line, r.at[Q::T], R(l.t, 0, 1));
        line = Put(line, r.at[Q::Dew], R(l.rh, 0, 0));
        line = Put(line, r.at[Q::Speed], R(ms[i], 0, 1));
        line = Put(line, r.at[Q::Dir], R(l.dir, 0, 0));
        line = Put(line, r.at[Q::Height], R(l.z, 0, 0));
        line = Put(line, GrawPlace("Lat", 10), "52.5200");
        line = Put(line, GrawPlace("Lon", 10), "13.4000");
        r.lines.push_back(line);
    }
    r.missing = {{Q::T, "--"}, {Q::Dew, "--"}, {Q::Dir, "--"}, {Q::Speed, "--"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"--"};
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, GrawPlace("P[hPa]", 7)), Value(l, GrawPlace("GeoPot", 7)));
            f.t = Value(l, GrawPlace("T[C]", 6), m);
            f.td = DewPointOf(f.t, Value(l, GrawPlace("U[%]", 6), m));
            if (Has(f.z)) {
                f.dir = Value(l, GrawPlace("Wdir", 5), m);
                f.kt = std::round(Value(l, GrawPlace("Wsp", 5), m) / kKnot * 10) / 10;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    return r;
}

// A radar wind-profiler gate: height 1-6 (m above the ground), direction 8-10, speed 13-16
// (m/s), vertical wind 22-28.
std::string DrwpLine(double h, double dir, double ms) {
    return Columns({{1, R(h, 6, 0)}, {8, R(dir, 3, 0)}, {13, R(ms, 4, 1)}, {17, " 1234"}, {22, "    0.5"}, {30, "99"}});
}

Reader Drwp() {
    Reader r = Make("DRWP", "drwp.txt");
    r.lines = {"PROFILE/S  WIND", "file", "PROFILER DATA", "Station ABC", "1230   05 Mar 2019", "more", "  ALT   DIR    SPD", " GEOM  DEG   M/S",
               "  (M)", DrwpLine(10, 200, 4), DrwpLine(250, 210, 6.5), DrwpLine(500, 220, 9), DrwpLine(1000, 240, 12.5), DrwpLine(2000, 260, 17),
               "TERMINATED"};
    r.at = {{Q::Dir, Cols(8, 3)}, {Q::Speed, Cols(13, 4)}, {Q::Height, Cols(1, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 9; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(1, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(8, 3));
                f.kt = Value(l, Cols(13, 4)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 11;
    r.surface = 9;
    r.above = {11, 12, 13};
    const std::string why = "a wind profiler measures winds only";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"humidity stops", why}};
    r.named = {{"*",
                {{"added level at 1013.2 hPa: 0.0/0.0", "a sounding of winds only gets the standard pressures of the ground and its top wind as its frame"},
                 {"added level at 795.0 hPa: 0.0/0.0", "the same frame"},
                 {"added wind at 0.0 m: 200.0/3.9", "a lowest gate at 10 m or below gets a ground level under it with half its speed"}}}};
    r.unseen = {{"surface without wind", {"added wind at 0.0 m: 200.0/3.9"}}};
    r.boxes = 1;  // the elevation of an unknown station is estimated
    return r;
}

Reader Csv() {
    Reader r = Make("CSV", "test.csv");
    // The line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.lines = {"VELT/CSV,  TEST sounding", "LAT,        35.18, N", "LON,        97.44, W", "ELEV,         345, m", "MOISTURE,      TD",
               "WIND,         kts", "GPM,          MSL", "MISSING,     -999", "VELT/DATA", " PRES,   TEMP,     TD,  WIND, SPEED,     GPM"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 5, 0) + "," + R(l.t, 7, 1) + "," + R(l.td, 7, 1) + "," + R(l.dir, 6, 0) + "," + R(l.kt, 6, 1) + "," + R(l.z, 8, 0));
    r.at = {{Q::T, Piece(',', 2)}, {Q::Dew, Piece(',', 3)}, {Q::Dir, Piece(',', 4)}, {Q::Speed, Piece(',', 5)}, {Q::Height, Piece(',', 6)}};
    r.missing = {{Q::T, "-999"}, {Q::Dew, "-999"}, {Q::Dir, "-999"}, {Q::Speed, "-999"}, {Q::Height, "-999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-999"};
        for (std::size_t i = 10; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1), m), Value(l, Piece(',', 6), m));
            f.t = Value(l, Piece(',', 2), m);
            f.td = Has(f.t) ? Value(l, Piece(',', 3), m) : kNone;
            f.dir = Value(l, Piece(',', 4), m);
            f.kt = Value(l, Piece(',', 5), m);
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 12;
    r.surface = 10;
    r.above = {12, 13, 14};
    r.elevation = 345;
    return r;
}

// A Wyoming listing row: fields of 7 characters (pressure, height, temperature, dew point,
// humidity, mixing ratio, direction, speed in knots).
std::string WyomingRow(const Level& l) {
    return R(l.p, 7, 1) + R(l.z, 7, 0) + R(l.t, 7, 1) + R(l.td, 7, 1) + R(l.rh, 7, 0) + R(5.0, 7, 2) + R(l.dir, 7, 0) + R(l.kt, 7, 0);
}

Reader Wyoming() {
    Reader r = Make("University of Wyoming", "wyoming.txt");
    // The line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.lines = {"72357 OUN Norman Observations at 12Z 22 May 2011",
               "-----------------------------------------------------------------------------",
               "   PRES   HGHT   TEMP   DWPT   RELH   MIXR   DRCT   SKNT   THTA   THTE   THTV",
               "    hPa     m      C      C      %    g/kg    deg   knot     K      K      K ",
               "-----------------------------------------------------------------------------"};
    for (const Level& l : kLevels) r.lines.push_back(WyomingRow(l));
    r.lines.insert(r.lines.end(), {"Station information and sounding indices", "                         Station identifier: OUN",
                                   "                             Station number: 72357", "                           Observation time: 110522/1200",
                                   "                           Station latitude: 35.18", "                          Station longitude: -97.44",
                                   "                          Station elevation: 345.0"});
    r.at = {{Q::T, Cols(15, 7)}, {Q::Dew, Cols(22, 7)}, {Q::Dir, Cols(43, 7)}, {Q::Speed, Cols(50, 7)}, {Q::Height, Cols(8, 7)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 5; i < 10; ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(1, 7)), Value(l, Cols(8, 7)));
            f.t = Value(l, Cols(15, 7));
            f.td = Has(f.t) ? Value(l, Cols(22, 7)) : kNone;
            if (Has(f.z)) {  // a wind stands at its line's height
                f.dir = Value(l, Cols(43, 7));
                f.kt = Value(l, Cols(50, 7));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    r.elevation = 345;
    return r;
}

// The readers of the program's lists that have no file here, each with the reason.
const std::map<std::string, std::string>& NoShapes() {
    static const std::map<std::string, std::string> why = {
        {"BUFR", "binary messages: a missing value is the code's all-ones, not a text field"},
        {"GRIB", "binary grids: a missing value is the bitmap's, not a text field"},
        {"netCDF", "a binary file read through its dump utility: a missing value is its fill value"},
        {"SigmaSpace", "a binary HDF5 lidar file"},
        {"AVAPS", "recognised and refused by name: the program has no reader of it"},
        {"CODED", "coded groups of fixed digits: a missing value is written with solidi, read by the coded-message tests"},
        {"Ogimet", "coded messages extracted from a query page: read by the coded-message reader"},
        {"CLIMAT TEMP", "coded groups of fixed digits: a missing value is written with solidi"},
        {"CASIC", "coded wind-profiler groups of fixed digits: a missing value is written with solidi"},
        {"BIRM", "coded wind-profiler groups of fixed digits: a missing value is written with solidi"},
        {"GTS1", "coded groups of fixed digits: a missing value is written with solidi"},
    };
    return why;
}

// The text readers this table has no file for yet: each still needs its file and shapes here.
const std::set<std::string>& NoFileYet() {
    static const std::set<std::string> names = {
        "ACARS", "ACTA", "AMP", "AWIPS", "BOM", "BUFKIT", "BUFKIT SREF", "CARDS 6200", "CARDS 6300", "CLIMAT Sfc Lyr", "Catalonia",
        "Composite", "DeTect", "Decoder1", "ECMWF Winds", "ENSCI", "FCST", "FSL", "GRAW_ProfileDataTable", "GSD", "HALO/RHI",
        "HALO/Stare", "HALO/VAD", "HALO/Wind", "HD", "Halo-Wind-Profile", "IGRA", "IMET HD", "IMET SpotTime", "InterMet", "InterMet2",
        "InterMet_Ozone", "InterMet_SLW", "Komoline/KEPL", "LAP", "Leosphere", "Leosphere/DBS_Winds_DS", "Leosphere/DBS_Winds_XY",
        "Leosphere/LOS/CSV_Winds", "Lidar", "Lockheed Martin", "MAPS", "Meisei CSV", "Meisei RS-06", "Meisei SNJ", "MeteoSwiss",
        "Meteociel", "Meteomodem", "Mitsubishi", "NASA wind profiler", "NCAR/4DWX Virtual Sounding", "NCDC UA Standard", "NEXRAD VWP",
        "NOAAREADY", "NSHARP", "NSHARP2", "NUCAPS", "PAOS", "PTU/Ozone", "Pisharoty", "Radiometric", "RemTech",
        "SH4/NASA Space Shuttle", "SHARP", "Scintec", "Sippican DGPS", "Sippican RSTO", "SkyProbe", "SkySonde Txt", "Sodar/ASC/CSV",
        "TASK", "TLP", "Tephis", "Tower", "TwisterData", "Vaisala AED", "Vaisala Digicora", "Vaisala EDT", "Vaisala EDT2",
        "Vaisala EDT_GPS", "Vaisala EDTarchive", "Vaisala EOL", "Vaisala GAUS", "Vaisala MW", "Vaisala Ozozne", "Vaisala PTU",
        "Vaisala RS", "Vaisala RS41", "Vaisala RS41SG", "Vaisala RS92", "Vaisala Text92", "Vaisala UMQ", "Vaisala WMO", "Vaisala/Text",
        "WSI", "WXBRIEF", "Wxcaster",
    };
    return names;
}

// ---- The shapes ----------------------------------------------------------------------------

struct Shape {
    std::string name;
    std::vector<std::string> lines;
};

const char* Name(Q q) {
    switch (q) {
        case Q::T: return "temperature";
        case Q::Dew: return "dew point";
        case Q::Dir: return "direction";
        case Q::Speed: return "speed";
        case Q::Height: return "height";
    }
    return "";
}

// The shapes of a reader's file, or the reason each cannot be made.
std::vector<Shape> Shapes(const Reader& r, std::vector<std::string>& notMade) {
    std::vector<Shape> out;
    auto make = [&](const std::string& name, auto change) {
        if (r.without.count(name)) return;
        std::vector<std::string> l = r.lines;
        if (!change(l)) {
            notMade.push_back(name);
            return;
        }
        out.push_back({name, l});
    };
    auto has = [&](Q q) { return r.at.count(q) > 0; };
    auto mark = [&](Q q) { return r.missing.count(q) ? r.missing.at(q) : std::string(); };
    for (Q q : {Q::T, Q::Dew, Q::Dir, Q::Speed, Q::Height})
        make(std::string("blank ") + Name(q), [&](std::vector<std::string>& l) {
            if (!has(q)) return false;
            l[r.aloft] = Put(l[r.aloft], r.at.at(q), "");
            return true;
        });
    const bool wind = has(Q::Dir) && has(Q::Speed);
    make("north", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.aloft] = Put(l[r.aloft], r.at.at(Q::Dir), "0");
        return true;
    });
    make("calm", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.aloft] = Put(Put(l[r.aloft], r.at.at(Q::Dir), "0"), r.at.at(Q::Speed), "0");
        return true;
    });
    make("no wind", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.aloft] = Put(Put(l[r.aloft], r.at.at(Q::Dir), mark(Q::Dir)), r.at.at(Q::Speed), mark(Q::Speed));
        return true;
    });
    make("humidity stops", [&](std::vector<std::string>& l) {
        if (!has(Q::Dew)) return false;
        for (std::size_t k : r.above) l[k] = Put(l[k], r.at.at(Q::Dew), mark(Q::Dew));
        return true;
    });
    make("surface without wind", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.surface] = Put(Put(l[r.surface], r.at.at(Q::Dir), mark(Q::Dir)), r.at.at(Q::Speed), mark(Q::Speed));
        return true;
    });
    return out;
}

class ReaderShapesTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // The decoders of the cascade, as the program installs them at start-up.
        InstallHooks();
        WriteStationList(dir);
    }
    // What the user sees of the file, against the file's own levels: the failures, each naming
    // the reader and the shape.
    std::vector<std::string> Open(const Reader& r, const Shape& s) {
        const std::string who = r.member + ", " + s.name + ": ";
        Snd = {};
        Index = {};
        // A box nobody expects takes its default answer and is named below.
        platform::ScriptedPrompts prompts(false);
        platform::ScopedPrompts scope(prompts);
        prompts.answerFiles({dir.write(r.fileName, Join(s.lines))});
        if (r.listed) selector.soundings.push_back({1, false});
        VeltLoad();
        std::vector<std::string> failures;
        // A box by its first line.
        const auto box = [&] { return prompts.messages().empty() ? std::string("no box") : SplitLines(prompts.messages().back()).front(); };
        if (Paths.DataFileName.empty() || Snd.DataForm_s != r.member) {
            failures.push_back(who + "not loaded as " + r.member + " (loaded as \"" + Snd.DataForm_s + "\"; " +
                               box() + ")");
            selector.soundings.clear();
            return failures;
        }
        VeltCalc(0);
        if (static_cast<int>(prompts.messages().size()) != r.boxes)
            failures.push_back(who + std::to_string(prompts.messages().size()) + " boxes: " + box());
        if (Has(r.elevation) && std::fabs(Snd.ElevM - r.elevation) > 0.5)
            failures.push_back(who + "station at " + Num(Snd.ElevM) + " m for the file's " + Num(r.elevation) + " m");
        std::set<std::string> named;
        for (const char* key : {"*", s.name.c_str()})
            if (r.named.count(key))
                for (const auto& n : r.named.at(key)) named.insert(n.first);
        if (r.unseen.count(s.name))
            for (const std::string& d : r.unseen.at(s.name)) named.erase(d);
        for (const std::string& d : Differences(r.read(s.lines), MergedLevels(), r.tol))
            if (!named.erase(d)) failures.push_back(who + d);
        for (const std::string& d : named) failures.push_back(who + "not seen: " + d);
        return failures;
    }
};

std::vector<Reader> Rows() {
    return {Kma(), Iowa(), SkySondeCsv(), Bom2(), PressureAltitude(), Canadian(), German(), Sodar(), Graw(), Drwp(), Csv(), Wyoming()};
}

// Every reader of the program's lists is a row of the table or named with its reason.
TEST_F(ReaderShapesTest, EveryReaderOfTheProgramsListsIsInTheTable) {
    std::set<std::string> members;
    for (const auto& [word, reader] : RegisteredReaders()) members.insert(word);
    for (const FinderTest& t : FinderTable())
        if (!t.dataType.empty()) members.insert(t.dataType);
    for (const FinderTest& t : VaisalaTable())
        if (!t.dataType.empty()) members.insert(t.dataType);
    std::set<std::string> rows;
    for (const Reader& r : Rows()) rows.insert(r.member);
    for (const std::string& m : members)
        EXPECT_TRUE(rows.count(m) || NoShapes().count(m) || NoFileYet().count(m)) << m << ": a reader without a row and without a reason";
    for (const std::string& m : rows) EXPECT_TRUE(members.count(m)) << m << ": a row for no reader of the program's lists";
    for (const std::string& m : NoFileYet()) {
        EXPECT_TRUE(members.count(m)) << m << ": listed without a file for no reader of the program's lists";
        EXPECT_FALSE(rows.count(m)) << m << ": has its row now";
    }
}

TEST_F(ReaderShapesTest, EveryReaderShowsTheFilesOwnValuesWhateverItsLinesLack) {
    std::vector<std::string> failures;
    for (const Reader& r : Rows()) {
        std::vector<std::string> notMade;
        std::vector<Shape> shapes = Shapes(r, notMade);
        for (const std::string& n : notMade) failures.push_back(r.member + ", " + n + ": the layout has no such field and the row gives no reason");
        shapes.insert(shapes.begin(), Shape{"the whole file", r.lines});
        for (const Shape& s : shapes)
            for (const std::string& f : Open(r, s)) failures.push_back(f);
    }
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace velt::test
