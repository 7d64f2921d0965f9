// The table of every text reader on the shapes real files have: what a row of it is (one small
// file of a reader's layout with an independent reading of it), and the helpers its rows share.
// The rows live in the ReaderRows*.cpp files, the table in ReaderShapesTest.cpp.

#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test::shapes {


constexpr double kNone = NAN;
constexpr double kFoot = 0.3048;
constexpr double kKnot = 0.514444;  // m/s

inline bool Has(double v) { return !std::isnan(v); }

inline std::string R(double v, int width, int decimals) {
    char b[32];
    std::snprintf(b, sizeof b, "%*.*f", width, decimals, v);
    return b;
}
inline std::string Num(double v) { return Has(v) ? R(v, 0, 1) : "-"; }

// ---- The file's own levels and the levels shown ------------------------------------------

// One line as the file gives it; kNone where the line holds no value. Heights are metres above
// sea level (above the ground for layouts that give no elevation), speeds knots.
struct FileLevel {
    int line = 0;
    double p = kNone, z = kNone, t = kNone, td = kNone, dir = kNone, kt = kNone;
};

inline FileLevel Line(int line, double p = kNone, double z = kNone, double t = kNone, double td = kNone) {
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

inline std::vector<Shown> MergedLevels() {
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

inline bool SameDirection(double a, double b) { return std::fmod(a, 360.0) == std::fmod(b, 360.0); }

// Every level of the file not shown as the file gives it ("line N: ..."), and every shown
// value no line gives ("added ...").
inline std::vector<std::string> Differences(const std::vector<FileLevel>& file, const std::vector<Shown>& shown, const Tolerances& tol) {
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
inline Place Cols(long start, long width) { return {start, width, 0, 0}; }
inline Place Piece(char separator, std::size_t field) { return {0, 0, separator, field}; }

inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

inline std::string Text(const std::string& line, const Place& at) {
    if (at.separator == 0)
        return line.size() < static_cast<std::size_t>(at.start) ? std::string() : line.substr(static_cast<std::size_t>(at.start - 1), static_cast<std::size_t>(at.width));
    const std::vector<std::string> f = Split(line, at.separator);
    return at.field <= f.size() ? f[at.field - 1] : std::string();
}

// The line with `text` in the field: right-aligned in a column field, as it is in a piece.
inline std::string Put(const std::string& line, const Place& at, const std::string& text) {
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
inline double Value(const std::string& line, const Place& at, const std::vector<std::string>& missing = {}) {
    const std::string f = vb::Trim(Text(line, at));
    if (f.empty()) return kNone;
    for (const std::string& m : missing)
        if (f == m) return kNone;
    return std::stod(f);
}

inline double DewPointOf(double t, double rh) {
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
    std::string form;    // the word the reader leaves on the sounding where it is not the member's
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
    // The file lists several soundings (a Tephis file always its 17 forecast hours): the open
    // asks which, and the row's sounding is the first.
    bool listed = false;
    int boxes = 0;
};

inline Reader Make(std::string member, std::string fileName) {
    Reader r;
    r.member = std::move(member);
    r.fileName = std::move(fileName);
    return r;
}

// The levels the files are written from: surface first.
struct Level {
    double p, z, t, rh, td, dir, kt;
};
inline const std::vector<Level> kLevels = {
    {970, 345, 25.0, 54, 15.0, 170, 10}, {925, 759, 21.0, 56, 12.0, 190, 15}, {850, 1484, 15.0, 51, 5.0, 220, 25},
    {700, 3096, 4.0, 41, -8.0, 250, 35}, {500, 5751, -12.0, 20, -30.0, 270, 50},
};

// The rows, by family of readers.
std::vector<Reader> RowsFirst();
std::vector<Reader> RowsVaisala();
std::vector<Reader> RowsProfilers();
std::vector<Reader> RowsSondes();
std::vector<Reader> RowsArchives();

}  // namespace velt::test::shapes
