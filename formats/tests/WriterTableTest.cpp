// Every writer of the program, one table over the same four soundings: one whose dew points stop
// at 600 hPa, one with wind-only levels and a level whose wind is missing, one whose surface is
// exactly 1000 hPa and one without a position (also with the blank hemispheres a GSD encoding
// leaves), the wind-only sounding also opened from a Wyoming and a PAOS listing, whose readers
// pair a line's wind with its temperature. The writers are the commands of File > "Encode
// Sounding As..." and File > "Export Sounding Data..." (the menu's items and the commands the
// encode install puts behind them; a new item fails the first test until it has its row here),
// and the cross-section dataset.
//
// What holds for each: every level with a temperature is written (a missing wind or humidity as
// the format's own missing mark, never as a number), a position the sounding lacks is written
// as missing, and a zone message goes on to the top of the sounding. Each file is read here by
// a reading of its own layout written for this test (and by the outside dump utility for BUFR
// and netCDF), then opened again by the program where the program reads that format. A failure
// names the writer and the sounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/AdiabatTablesFixture.h"
#include "app/startup/SupportFiles.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "formats/BufrState.h"
#include "formats/BufrWriter.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfWriter.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/GoogleEarthView.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MenuTree.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeCSV.h"
#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncodeSTANAG.h"
#include "output/encoders/EncodeWMO.h"
#include "output/encoders/EncodeWmoRun.h"
#include "output/export/AdvancedExport.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataDump.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/tests/LoadTestSupport.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetBuilder.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
bool Has(double v) { return !std::isnan(v); }

// ---- The four soundings --------------------------------------------------------------------

struct SourceLevel {
    double p, t, td, dir, spd;  // hPa, deg C, deg C, degrees, knots; kNone where missing
    bool hasTemp() const { return Has(t); }
    bool hasWind() const { return Has(dir) && Has(spd); }
};

struct Source {
    std::string name;
    std::string wmo, icao;
    double lat = kNone, lon = kNone;  // signed degrees; kNone: no position
    double elev = 0;
    std::vector<SourceLevel> levels;
    // The hemispheres blank, as a GSD encoding of the sounding leaves them when it has none.
    bool blankHemispheres = false;
    // The layout of the file the sounding is opened from.
    enum class Layout { Csv, Wyoming, Paos } layout = Layout::Csv;

    bool positioned() const { return Has(lat); }
    std::string Text() const {
        if (layout == Layout::Wyoming) return Wyoming();
        if (layout == Layout::Paos) return Paos();
        return Csv();
    }
    std::string Csv() const {
        auto f = [](double v) { return Has(v) ? vb::CStr(v) : std::string("-999"); };
        std::string t = "VELT/CSV,  " + name + "\r\nDTG, 2011-05-22 12:00:00\r\n";
        if (!wmo.empty()) t += "WMO, " + wmo + "\r\n";
        if (!icao.empty()) t += "ICAO, " + icao + "\r\n";
        if (positioned()) {
            t += "LAT, " + vb::CStr(std::fabs(lat)) + (lat < 0 ? ", S" : ", N") + "\r\n";
            t += "LON, " + vb::CStr(std::fabs(lon)) + (lon < 0 ? ", W" : ", E") + "\r\n";
        }
        t += "ELEV, " + vb::CStr(elev) + ", m\r\nMISSING, -999\r\nVELT/DATA\r\nPRES, TEMP, TD, WIND, SPEED, GPM\r\n";
        const std::vector<double> z = Heights();
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const SourceLevel& l = levels[k];
            t += f(l.p) + ", " + f(l.t) + ", " + f(l.td) + ", " + f(l.dir) + ", " + f(l.spd) + ", " +
                 vb::CStr(vb::RoundEven(elev + z[k])) + "\r\n";
        }
        return t;
    }
    // A University of Wyoming listing: pressure, height, temperature and dew point, then direction
    // and speed, in fields of seven characters, blank where missing; the station block after it.
    std::string Wyoming() const {
        auto field = [](double v, const char* form) {
            char b[32] = "";
            if (Has(v)) std::snprintf(b, sizeof b, form, v);
            const std::string s = b;
            return std::string(7 - std::min<std::size_t>(7, s.size()), ' ') + s;
        };
        std::string t = wmo + " " + icao.substr(1) + " Norman Observations at 12Z 22 May 2011\r\n";
        t += std::string(77, '-') + "\r\n   PRES   HGHT   TEMP   DWPT   RELH   MIXR   DRCT   SKNT   THTA   THTE   THTV\r\n";
        t += "    hPa     m      C      C      %    g/kg    deg   knot     K      K      K \r\n" + std::string(77, '-') + "\r\n";
        const std::vector<double> z = Heights();
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const SourceLevel& l = levels[k];
            t += field(l.p, "%.1f") + field(vb::RoundEven(elev + z[k]), "%.0f") + field(l.t, "%.1f") + field(l.td, "%.1f") +
                 field(kNone, "") + field(kNone, "") + field(l.dir, "%.0f") + field(l.spd, "%.0f") + "\r\n";
        }
        t += "Station information and sounding indices\r\n                         Station identifier: " + icao.substr(1) +
             "\r\n                             Station number: " + wmo +
             "\r\n                           Observation time: 110522/1200\r\n                           Station latitude: " +
             vb::CStr(lat) + "\r\n                          Station longitude: " + vb::CStr(lon) +
             "\r\n                          Station elevation: " + vb::CStr(elev) + ".0\r\n";
        return t;
    }
    // A PAOS listing: a header with the station's number and place, then lines of the level's
    // number, pressure (columns 5-8; 9999 for none), height, temperature, dew point and the wind
    // (direction from column 43, speed from 47; blank for none).
    std::string Paos() const {
        auto at = [](std::string& line, std::size_t col, const std::string& text) {
            if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
            line.replace(col - 1, text.size(), text);
        };
        auto num = [](const char* form, double v) {
            char b[32];
            std::snprintf(b, sizeof b, form, v);
            return std::string(b);
        };
        std::string t = "PAOS sounding listing\r\nDate: 1200Z 22 May 11\r\nStation: Norman test site  \r\nWMO Index: " + wmo +
                        "\r\n";
        std::string la, lo;
        at(la, 1, "Latitude:");
        at(la, 11, num("%7.2f", lat));
        at(lo, 1, "Longitude:");
        at(lo, 11, num("%7.2f", lon));
        t += la + "\r\n" + lo + "\r\nLEV PRES  HGHT  TEMP  DEWP\r\n    mb     m     C     C\r\n";
        const std::vector<double> z = Heights();
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const SourceLevel& l = levels[k];
            std::string line;
            at(line, 1, k == 0 ? "SFC " : num("%3.0f ", static_cast<double>(k)));
            at(line, 5, num("%4.0f", l.hasTemp() ? l.p : 9999));
            at(line, 10, num("%6.0f", vb::RoundEven(elev + z[k])));
            at(line, 16, num("%5.1f", l.hasTemp() ? l.t : 0));
            at(line, 22, Has(l.td) ? num("%5.1f", l.td) : std::string("     "));
            at(line, 43, l.hasWind() ? num("%3.0f", l.dir) : std::string("   "));
            at(line, 47, num("%3.0f", l.hasWind() ? l.spd : 0));
            t += line + "\r\n";
        }
        return t;
    }
    // Each level's height above the station: the hypsometric steps between the temperature
    // levels, a wind-only level between them in the logarithm of pressure.
    std::vector<double> Heights() const;
};

const double X = kNone;

std::vector<Source> Soundings() {
    Source cut{"dew points to 600 hPa only", "72357", "KOUN", 35.21, -97.45, 357, {}};
    cut.levels = {{966, 22.2, 18, 180, 10},  {925, 20.4, 16, 200, 25},  {850, 17, 10, 210, 35},
                  {700, 8, -2, 240, 30},     {600, -1, -12, 250, 40},   {500, -11, X, 260, 48},
                  {400, -22, X, 265, 55},    {300, -38, X, 265, 60},    {250, -47, X, 270, 70},
                  {200, -55, X, 270, 65},    {150, -61, X, 275, 50},    {100, -67, X, 280, 30},
                  {70, -63, X, 90, 10},      {50, -59, X, 100, 15},     {30, -53, X, 95, 20},
                  {20, -49, X, 100, 25},     {10, -42, X, 90, 30}};
    Source winds{"wind-only levels and a level without its wind", "72357", "KOUN", 35.21, -97.45, 357, {}};
    winds.levels = {{966, 22.2, 18, 180, 10},  {925, 20.4, 16, 200, 25}, {850, 17, 10, 210, 35},
                    {800, X, X, 220, 38},      {700, 8, -2, X, X},       {600, X, X, 240, 42},
                    {500, -11, -25, 260, 48},  {400, -22, -35, 265, 55}, {300, -38, -50, 265, 60},
                    {250, -47, -58, 270, 70},  {200, -55, -65, 270, 65}, {150, -61, -72, 275, 50},
                    {100, -67, -80, X, X}};
    Source thousand{"its surface at 1000 hPa", "72293", "KNKX", 32.85, -117.11, 128, {}};
    thousand.levels = {{1000, 25, 15, 180, 10}, {920, 19, 11, 200, 15},   {850, 17, 10, 210, 20},
                       {700, 8, -2, 240, 30},   {644, 3, -8, 245, 33},    {500, -11, -25, 260, 48},
                       {400, -22, -35, 265, 55}, {300, -38, -50, 265, 60}, {250, -47, -58, 270, 70},
                       {200, -55, -65, 270, 65}, {150, -61, -72, 275, 50}, {100, -67, -80, 280, 30},
                       {70, -63, -85, 90, 10},   {50, -59, -88, 100, 15},  {30, -53, -89, 95, 20},
                       {20, -49, -90, 100, 25},  {10, -42, -90, 90, 30},   {7, -38, -90, 80, 35},
                       {5, -35, -90, 85, 40}};
    Source nowhere{"no position", "", "", X, X, 357, {}};
    nowhere.levels = {{966, 22.2, 18, 180, 10},  {925, 20.4, 16, 200, 25}, {850, 17, 10, 210, 35},
                      {700, 8, -2, 240, 30},     {500, -11, -25, 260, 48}, {400, -22, -35, 265, 55},
                      {300, -38, -50, 265, 60},  {250, -47, -58, 270, 70}, {200, -55, -65, 270, 65},
                      {100, -67, -80, 280, 30}};
    Source blank = nowhere;
    blank.name = "no position and the blank hemispheres a GSD encoding leaves";
    blank.blankHemispheres = true;
    // The wind-only levels in the two listings whose readers pair a line's wind with its
    // temperature: as many lines without a temperature as lines without a wind.
    Source wyoming = winds, paos = winds;
    wyoming.name = "wind-only levels and a level without its wind, from a Wyoming listing";
    wyoming.layout = Source::Layout::Wyoming;
    paos.name = "wind-only levels and a level without its wind, from a PAOS listing";
    paos.layout = Source::Layout::Paos;
    return {cut, winds, thousand, nowhere, blank, wyoming, paos};
}

// The air's own numbers, worked here from the sounding's values: the potential temperature, the
// virtual temperature (the dry temperature where there is no humidity) and the height of a
// pressure above the station by the hypsometric steps.
double Theta(double t, double p) { return (t + 273.15) * std::pow(1000 / p, 0.2857); }
double VirtualT(double t, double td, double p) {
    if (!Has(td)) return t + 273.15;
    const double e = 6.112 * std::exp(17.67 * td / (td + 243.5));
    const double w = 0.622 * e / (p - e);
    return (t + 273.15) * (1 + w / 0.622) / (1 + w);
}
std::vector<double> Source::Heights() const {
    std::vector<double> z(levels.size(), kNone);
    const SourceLevel* below = nullptr;
    double h = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const SourceLevel& l = levels[k];
        if (!l.hasTemp()) continue;
        if (below)
            h += 287.05 / 9.80665 * (VirtualT(below->t, below->td, below->p) + VirtualT(l.t, l.td, l.p)) / 2 *
                 std::log(below->p / l.p);
        z[k] = h;
        below = &l;
    }
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (Has(z[k])) continue;
        std::size_t a = k, b = k;
        while (a > 0 && !Has(z[a])) --a;
        while (b + 1 < levels.size() && !Has(z[b])) ++b;
        const double f = std::log(levels[a].p / levels[k].p) / std::log(levels[a].p / levels[b].p);
        z[k] = z[a] + f * (z[b] - z[a]);
    }
    return z;
}
double TopHeight(const Source& s) {
    const std::vector<double> z = s.Heights();
    return z.back();
}

// ---- What a reading of a written file finds ---------------------------------------------------

struct ReadLevel {
    double p = kNone, t = kNone, td = kNone, dir = kNone, spd = kNone, pt = kNone, vt = kNone;
    double rh = kNone, mixr = kNone, density = kNone;  // %, g/kg, kg/m3
};

struct Reading {
    std::vector<ReadLevel> levels;                  // temperature or wind levels by pressure
    std::vector<std::pair<double, double>> winds;   // every wind, bottom up (direction, knots)
    double lat = kNone, lon = kNone;                 // signed; kNone where written as missing
    int lines = -1;                                  // zone lines of a zone message
    std::vector<double> zoneTemps;                   // their temperatures, K
    std::vector<std::string> problems;               // what the reading itself found wrong
};

std::vector<std::string> Lines(const std::string& text) {
    // CR LF, LF and a lone CR each end a line.
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string item;
    for (char c : s) {
        if (c == sep) {
            out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    out.push_back(item);
    return out;
}
std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\""), b = s.find_last_not_of(" \t\"");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
// A number field; kNone for an empty field, a text that is no number, or one of `missing`.
double Number(const std::string& text, std::initializer_list<double> missing = {}) {
    const std::string t = Trim(text);
    if (t.empty()) return kNone;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0') return kNone;
    for (double m : missing)
        if (v == m) return kNone;
    return v;
}
double Signed(double v, const std::string& hem, char negative) {
    const std::string h = Trim(hem);
    if (!Has(v) || h.empty() || h == "?") return kNone;
    return h[0] == negative ? -v : v;
}
void AddWind(Reading& r, double dir, double spd) {
    if (Has(dir) && Has(spd)) r.winds.push_back({dir, spd});
}

// VELT/CSV: the keyed header, then one comma-separated line per level.
Reading ReadCsv(const std::string& text) {
    Reading r;
    bool data = false, columns = false;
    for (const std::string& line : Lines(text)) {
        const std::vector<std::string> f = Split(line, ',');
        const std::string key = vb::UCase(Trim(f[0]));
        if (!data) {
            if (key == "LAT" && f.size() >= 3) r.lat = Signed(Number(f[1]), f[2], 'S');
            if (key == "LON" && f.size() >= 3) r.lon = Signed(Number(f[1]), f[2], 'W');
            if (key == "VELT/DATA") data = true;
            continue;
        }
        if (!columns) {
            columns = true;
            if (key == "PRES") continue;
        }
        if (f.size() < 5) continue;
        ReadLevel l;
        l.p = Number(f[0], {-999});
        l.t = Number(f[1], {-999});
        l.td = Number(f[2], {-999, 999.9});  // the layout writes a missing dew point as 999.9
        l.dir = Number(f[3], {-999});
        l.spd = Number(f[4], {-999});
        r.levels.push_back(l);
        AddWind(r, l.dir, l.spd);
    }
    return r;
}

// RAW: the station lines, then the pressure lines (P, T, Td with 999.9 for none) and the wind
// lines (height, direction, speed), their counts on line 1.
Reading ReadRaw(const std::string& text) {
    Reading r;
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() < 4) {
        r.problems.push_back("fewer than four lines");
        return r;
    }
    const std::vector<std::string> first = Split(lines[0], ',');
    const std::vector<std::string> station = Split(lines[1], ',');
    const long n = static_cast<long>(Number(first.at(3))), m = static_cast<long>(Number(first.at(4)));
    // The position is packed as degrees, minutes and seconds: 35.1236 is 35 deg 12' 36".
    const auto unpack = [](double v) {
        if (!Has(v)) return v;
        const double d = std::floor(v + 1e-9), m = std::floor((v - d) * 100 + 1e-6);
        return d + m / 60 + ((v - d) * 100 - m) * 100 / 3600;
    };
    r.lat = Signed(unpack(Number(station.at(0))), station.at(1), 'S');
    r.lon = Signed(unpack(Number(station.at(2))), station.at(3), 'W');
    for (long i = 0; i < n && 4 + i < static_cast<long>(lines.size()); ++i) {
        const std::vector<std::string> f = Split(lines[static_cast<std::size_t>(4 + i)], ',');
        ReadLevel l;
        l.p = Number(f.at(0));
        l.t = Number(f.at(1));
        l.td = Number(f.at(2), {999.9});
        r.levels.push_back(l);
    }
    for (long i = 0; i < m && 4 + n + i < static_cast<long>(lines.size()); ++i) {
        const std::vector<std::string> f = Split(lines[static_cast<std::size_t>(4 + n + i)], ',');
        AddWind(r, Number(f.at(1)), Number(f.at(2)));
    }
    return r;
}

// GSD: identification lines 1 to 3, then lines of seven fields (type, tenths of hPa, metres,
// tenths of deg C twice, degrees, knots), 99999 where missing.
Reading ReadGsd(const std::string& text) {
    Reading r;
    for (const std::string& line : Lines(text)) {
        const std::vector<std::string> w = Tokens(line);
        if (w.size() >= 6 && w[0] == "1" && w[1] == "99999") {
            // The latitude and its hemisphere in columns 22-29, the longitude in 30-36.
            const std::string la = line.substr(21, 7), lo = line.substr(29, 6);
            r.lat = Signed(Number(la), line.substr(28, 1), 'S');
            r.lon = Signed(Number(lo), line.substr(35, 1), 'W');
            continue;
        }
        if (w.size() != 7 || line.size() != 49) continue;
        const int type = static_cast<int>(Number(w[0]));
        if (type < 4 || type > 9) continue;
        ReadLevel l;
        l.p = Number(w[1], {99999}) / 10;
        l.t = Number(w[3], {99999}) / 10;
        l.td = Number(w[4], {99999}) / 10;
        l.dir = Number(w[5], {99999});
        l.spd = Number(w[6], {99999});
        r.levels.push_back(l);
        AddWind(r, l.dir, l.spd);
    }
    return r;
}

// BUFKIT: the position line, then per level two lines: PRES TMPC TMWC DWPC THTE DRCT SKNT OMEG,
// then CFRL HGHT; -9999.00 where missing.
Reading ReadBufkit(const std::string& text) {
    Reading r;
    const std::vector<std::string> lines = Lines(text);
    bool rows = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<std::string> w = Tokens(lines[k]);
        if (w.size() >= 9 && w[0] == "SLAT") {
            r.lat = Number(w[2], {-9999});
            r.lon = Number(w[5], {-9999});
        }
        if (lines[k] == "CFRL HGHT") {
            rows = true;
            continue;
        }
        if (!rows) continue;
        if (w.size() != 8) {
            if (!w.empty() && w[0] == "STN") break;
            continue;
        }
        ReadLevel l;
        l.p = Number(w[0], {-9999});
        l.t = Number(w[1], {-9999});
        l.td = Number(w[3], {-9999});
        l.dir = Number(w[5], {-9999});
        l.spd = Number(w[6], {-9999});
        r.levels.push_back(l);
        AddWind(r, l.dir, l.spd);
    }
    return r;
}

// FM 35 TEMP: part A (surface 99PPP, standard surfaces with height, temperature and wind
// groups), part B (nnPPP TTTDD, 00 the surface), part C and D (above 100 hPa, D in tenths).
double Fm35Temp(const std::string& g) {
    if (g.size() != 5 || g.substr(0, 3).find('/') != std::string::npos) return kNone;
    const int ttt = std::stoi(g.substr(0, 3));
    const double t = ttt / 10.0;
    return ttt % 2 ? -t : t;
}
double Fm35Dew(const std::string& g, double t) {
    if (!Has(t) || g.size() != 5 || g.substr(3, 2) == "//") return kNone;
    const int dd = std::stoi(g.substr(3, 2));
    const double d = dd <= 50 ? dd / 10.0 : dd - 50;
    return t - d;
}
void Fm35Wind(const std::string& g, double& dir, double& spd) {
    dir = spd = kNone;
    if (g.size() != 5 || g.find('/') != std::string::npos) return;
    const int ddd = std::stoi(g.substr(0, 3));
    dir = ddd / 5 * 5;
    spd = std::stoi(g.substr(3, 2)) + (ddd % 5) * 100;
}
Reading ReadCoded(const std::string& text) {
    Reading r;
    std::vector<std::string> groups;
    for (const std::string& w : Tokens(text)) groups.push_back(w);
    double surface = kNone;
    std::size_t k = 0;
    while (k < groups.size()) {
        std::string g = groups[k];
        if (g == "TTAA" || g == "TTCC") {
            const bool partC = g == "TTCC";
            k += 3;  // date group, station number
            while (k < groups.size()) {
                std::string h = groups[k];
                bool end = h.back() == '=';
                if (end) h.pop_back();
                if (h.rfind("88", 0) == 0 || h.rfind("77", 0) == 0 || h.rfind("66", 0) == 0 || h == "31313") {
                    while (k < groups.size() && groups[k].back() != '=') ++k;
                    break;
                }
                if (k + 2 >= groups.size()) break;
                std::string tg = groups[k + 1], wg = groups[k + 2];
                end = wg.back() == '=';
                if (end) wg.pop_back();
                const std::string code = h.substr(0, 2);
                double p = kNone;
                if (!partC) {
                    static const std::map<std::string, double> a = {{"99", 0},   {"00", 1000}, {"92", 925}, {"85", 850},
                                                                    {"70", 700}, {"50", 500},  {"40", 400}, {"30", 300},
                                                                    {"25", 250}, {"20", 200},  {"15", 150}, {"10", 100}};
                    if (!a.count(code)) r.problems.push_back("part A group " + h + " is no surface");
                    else p = a.at(code);
                    if (code == "99") {
                        p = std::stoi(h.substr(2, 3));
                        if (p < 100) p += 1000;
                        surface = p;
                    }
                } else {
                    static const std::map<std::string, double> c = {
                        {"70", 70}, {"50", 50}, {"30", 30}, {"20", 20}, {"10", 10}};
                    if (c.count(code)) p = c.at(code);
                }
                ReadLevel l;
                l.p = p;
                l.t = Fm35Temp(tg);
                l.td = Fm35Dew(tg, l.t);
                Fm35Wind(wg, l.dir, l.spd);
                // A standard surface at or above the ground carries its temperature.
                const bool belowGround = !partC && code != "99" && Has(surface) && p > surface;
                if (!belowGround) {
                    if (!Has(l.t) && code != "99") r.problems.push_back("the " + vb::CStr(p) + " hPa surface " + h + " has no temperature");
                    r.levels.push_back(l);
                }
                k += 3;
                if (end) break;
            }
        } else if (g == "TTBB" || g == "TTDD") {
            const bool partD = g == "TTDD";
            const bool empty = k + 2 < groups.size() && groups[k + 2].back() == '=';
            k += 3;
            bool firstB = true;
            while (!empty && k + 1 < groups.size()) {
                std::string pg = groups[k], tg = groups[k + 1];
                const bool end = tg.back() == '=';
                if (end) tg.pop_back();
                if (pg == "31313" || pg == "21212") break;
                ReadLevel l;
                const std::string nn = pg.substr(0, 2);
                l.p = std::stoi(pg.substr(2, 3));
                if (partD) l.p /= 10;
                else if (l.p < 100) l.p += 1000;
                if (!partD && firstB) {
                    // The code form keeps 00 for the surface and numbers the levels above it 11 on.
                    if (nn != "00") r.problems.push_back("part B begins " + pg + ", not with the surface 00");
                    else if (Has(surface) && l.p != surface)
                        r.problems.push_back("part B's surface 00 is " + vb::CStr(l.p) + " hPa, part A's " +
                                             vb::CStr(surface) + " hPa");
                } else if (nn == "00") {
                    r.problems.push_back("part " + std::string(partD ? "D" : "B") + " numbers a level above the surface 00: " + pg);
                }
                firstB = false;
                l.t = Fm35Temp(tg);
                l.td = Fm35Dew(tg, l.t);
                r.levels.push_back(l);
                k += 2;
                if (end) break;
            }
            if (!partD && firstB) r.problems.push_back("part B holds no surface group 00");
        } else {
            ++k;
        }
    }
    return r;
}

// The bufr_dump listing: latitude, longitude and the replicated levels.
Reading ReadBufrDump(const std::string& dump) {
    Reading r;
    auto field = [&](const std::string& key) -> std::string {
        const std::size_t at = dump.find("\n" + key + "=");
        if (at == std::string::npos) return "MISSING";
        const std::size_t from = at + key.size() + 2;
        return dump.substr(from, dump.find('\n', from) - from);
    };
    r.lat = Number(field("latitude"));
    r.lon = Number(field("longitude"));
    for (int k = 1;; ++k) {
        const std::string at = "#" + std::to_string(k) + "#";
        if (dump.find("\n" + at + "pressure=") == std::string::npos) break;
        ReadLevel l;
        l.p = Number(field(at + "pressure")) / 100;
        l.t = Number(field(at + "airTemperature")) - 273.15;
        l.td = Number(field(at + "dewpointTemperature")) - 273.15;
        l.dir = Number(field(at + "windDirection"));
        l.spd = Number(field(at + "windSpeed")) / 0.514444;
        r.levels.push_back(l);
        AddWind(r, l.dir, l.spd);
    }
    if (r.levels.empty()) r.problems.push_back("bufr_dump found no level: " + dump.substr(0, 300));
    return r;
}

// The ncdump listing of the AWIPS layout: mandatory levels, significant temperature levels and
// significant wind levels by height; "_" is the fill value.
std::vector<double> DumpList(const std::string& dump, const std::string& name) {
    std::vector<double> values;
    const std::size_t at = dump.find("\n " + name + " =");
    if (at == std::string::npos) return values;
    const std::size_t from = dump.find('=', at) + 1;
    std::string text;
    for (char c : dump.substr(from, dump.find(';', from) - from))
        if (c != ' ' && c != '\n' && c != '\t') text += c;
    for (const std::string& item : Split(text, ',')) values.push_back(item == "_" ? kNone : Number(item, {99999}));
    return values;
}
Reading ReadNcdump(const std::string& dump) {
    Reading r;
    const auto one = [&](const std::string& n) {
        const std::vector<double> v = DumpList(dump, n);
        return v.empty() ? kNone : v[0];
    };
    r.lat = one("staLat");
    r.lon = one("staLon");
    const auto count = [&](const std::string& n) { return static_cast<std::size_t>(Has(one(n)) ? one(n) : 0); };
    const std::vector<double> pm = DumpList(dump, "prMan"), tm = DumpList(dump, "tpMan"), dm = DumpList(dump, "tdMan"),
                              wdm = DumpList(dump, "wdMan"), wsm = DumpList(dump, "wsMan");
    for (std::size_t i = 0; i < count("numMand") && i < pm.size(); ++i) {
        ReadLevel l;
        l.p = pm[i];
        l.t = tm[i] - 273.15;
        l.td = l.t - dm[i];
        l.dir = wdm[i];
        l.spd = wsm[i] / 0.514444;
        r.levels.push_back(l);
    }
    const std::vector<double> ps = DumpList(dump, "prSigT"), ts = DumpList(dump, "tpSigT"), ds = DumpList(dump, "tdSigT");
    for (std::size_t i = 0; i < count("numSigT") && i < ps.size(); ++i) {
        ReadLevel l;
        l.p = ps[i];
        l.t = ts[i] - 273.15;
        l.td = l.t - ds[i];
        r.levels.push_back(l);
    }
    // The winds bottom up: the mandatory levels' and the significant wind levels' by height.
    std::vector<std::pair<double, std::pair<double, double>>> byHeight;
    const std::vector<double> hm = DumpList(dump, "htMan"), hs = DumpList(dump, "htSigW"),
                              wds = DumpList(dump, "wdSigW"), wss = DumpList(dump, "wsSigW");
    for (std::size_t i = 0; i < count("numMand") && i < hm.size(); ++i)
        if (Has(wdm[i]) && Has(wsm[i])) byHeight.push_back({i == 0 ? 0 : hm[i], {wdm[i], wsm[i] / 0.514444}});
    for (std::size_t i = 0; i < count("numSigW") && i < hs.size(); ++i)
        if (Has(wds[i]) && Has(wss[i])) byHeight.push_back({hs[i], {wds[i], wss[i] / 0.514444}});
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [h, w] : byHeight) r.winds.push_back(w);
    if (r.levels.empty()) r.problems.push_back("ncdump found no level: " + dump.substr(0, 300));
    return r;
}

// The STANAG messages: the zone lines after the header lines of each layout.
Reading ReadStanag(const std::string& word, const std::string& text) {
    Reading r;
    const std::vector<std::string> lines = Lines(text);
    std::size_t from = 0, width = 0;
    if (word == "4082") from = 2, width = 16;
    if (word == "2103") from = 4, width = 8;
    if (word == "4140") from = 3, width = 15;
    if (word == "METB2" || word == "METB3") from = 2, width = 12;
    if (word == "header") from = 8;
    r.lines = 0;
    for (std::size_t k = from; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (l.empty() || l == "99999") break;
        if (width && l.size() != width) {
            r.problems.push_back("zone line \"" + l + "\" is not " + std::to_string(width) + " characters");
            break;
        }
        const int zz = width ? std::stoi(l.substr(0, 2)) : static_cast<int>(Number(Tokens(l)[0]));
        if (zz != r.lines) r.problems.push_back("zone line " + std::to_string(r.lines) + " is numbered " + l.substr(0, 3));
        double temp = kNone;
        if (word == "4082") temp = Number(l.substr(8, 4)) / 10;
        if (word == "4140") temp = Number(l.substr(9, 4)) / 10;
        if (word == "header" || word == "GTRAJ") {
            const std::vector<std::string> w = Tokens(l);
            temp = Number(w.at(word == "header" ? 4 : 3)) / 10;
        }
        if (word == "METB2" || word == "METB3") {
            // The virtual temperature as a ratio to the standard's, in thousandths less 1000.
            const double ttt = Number(l.substr(6, 3));
            temp = ttt < 500 ? 1000 + ttt : ttt;
        }
        r.zoneTemps.push_back(temp);
        ++r.lines;
    }
    return r;
}

// The KML file through Python's XML parser: the coordinates of its placemarks.
Reading ReadKml(const std::string& path) {
    Reading r;
    const std::string script = path + ".py";
    std::ofstream(script) << "import sys, xml.etree.ElementTree as E\n"
                             "t = E.parse(sys.argv[1])\n"
                             "c = [x.text.split()[0] for x in t.getroot().iter() if x.tag.endswith('}coordinates')]\n"
                             "print(c[0] if c else 'none')\n";
    const std::string out = path + ".txt";
    const int status = RunTool({"sh", "-c", "python3 '" + script + "' '" + path + "' > '" + out + "' 2>&1"});
    const std::string said = Trim(Lines(ReadAll(out)).empty() ? std::string() : Lines(ReadAll(out))[0]);
    fs::remove(script);
    fs::remove(out);
    if (status != 0) {
        r.problems.push_back("the KML file does not parse: " + said);
        return r;
    }
    if (said != "none") {
        const std::vector<std::string> c = Split(said, ',');
        r.lon = Number(c.at(0));
        r.lat = Number(c.at(1));
    }
    return r;
}

// The classic reports: the LAT/LONG record and the level records after "DATA LEVELS".
Reading ReadClassic(const std::string& text, bool dos) {
    Reading r;
    bool levels = false;
    for (const std::string& line : Lines(text)) {
        const std::vector<std::string> f = Split(line, ',');
        const std::string key = Trim(f[0]);
        if (key == "LAT/LONG =" && f.size() >= 5) {
            // -999 is the report's only missing mark: any other number is a place.
            const double la = Number(f[1], {-999}), lo = Number(f[3], {-999});
            r.lat = Trim(f[2]) == "S" ? -la : la;
            r.lon = Trim(f[4]) == "W" ? -lo : lo;
            continue;
        }
        if (key == "DATA LEVELS =") {
            levels = true;
            continue;
        }
        if (!levels) continue;
        if (f.size() < (dos ? 16u : 13u) || !Has(Number(f[0]))) {
            levels = false;
            continue;
        }
        ReadLevel l;
        l.p = Number(f[0], {-999});
        l.t = Number(f[2], {-999});
        l.td = Number(f[3], {-999});
        l.dir = Number(f[4], {-999});
        l.spd = Number(f[5], {-999});
        l.pt = Number(f[6], {-999});
        l.vt = dos ? Number(f[12], {-999}) + 273.15 : Number(f[8], {-999});
        if (dos) {
            l.rh = Number(f[8], {-999});
            l.mixr = Number(f[9], {-999});
            l.density = Number(f[11], {-999});
        }
        r.levels.push_back(l);
        AddWind(r, l.dir, l.spd);
    }
    return r;
}

// The Advanced export as a spreadsheet: the sounding's row under its labels, then the element
// rows under theirs; -999 is the export's missing value.
Reading ReadAdvanced(const std::string& text) {
    Reading r;
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() < 4) {
        r.problems.push_back("fewer than four rows");
        return r;
    }
    const std::vector<std::string> labels = Split(lines[0], ','), values = Split(lines[1], ',');
    for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i) {
        if (Trim(labels[i]) == "Lat") r.lat = Number(values[i], {-999});
        if (Trim(labels[i]) == "Lon") r.lon = Number(values[i], {-999});
    }
    const std::vector<std::string> names = Split(lines[2], ',');
    std::map<std::string, std::size_t> col;
    for (std::size_t i = 0; i < names.size(); ++i) col[Trim(names[i])] = i;
    for (std::size_t k = 3; k < lines.size(); ++k) {
        const std::vector<std::string> f = Split(lines[k], ',');
        auto at = [&](const char* n) { return col.count(n) && col[n] < f.size() ? Number(f[col[n]], {-999}) : kNone; };
        ReadLevel l;
        l.p = at("PRS");
        l.t = at("TMP");
        l.td = at("DEW");
        l.dir = at("DIR");
        l.spd = at("SPD");
        l.pt = at("THETA");  // K
        l.vt = at("VIRT");
        r.levels.push_back(l);
        AddWind(r, l.dir, l.spd);
    }
    return r;
}

// The section dataset segment: record A (its level counts), record B (the position), records C
// and D, then four lines per level (L1 begins P, T, Td; L2 holds theta and the virtual
// temperature) and one line per wind (height, direction, speed). 999.9 is no dew point.
Reading ReadSegmentText(const std::string& text) {
    Reading r;
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() < 4) {
        r.problems.push_back("fewer than four records");
        return r;
    }
    const std::vector<std::string> a = Split(lines[0], ','), b = Split(lines[1], ',');
    const long n = static_cast<long>(Number(a.at(4))), m = static_cast<long>(Number(a.at(5)));
    r.lat = Signed(Number(b.at(0)), b.at(1), 'S');
    r.lon = Signed(Number(b.at(2)), b.at(3), 'W');
    for (long i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(4 + 4 * i);
        if (k + 1 >= lines.size()) break;
        const std::vector<std::string> l1 = Split(lines[k], ','), l2 = Split(lines[k + 1], ',');
        ReadLevel l;
        l.p = Number(l1.at(0));
        l.t = Number(l1.at(1));
        l.td = Number(l1.at(2), {999.9});
        l.pt = Number(l2.at(0));
        l.vt = Number(l2.at(5));
        r.levels.push_back(l);
    }
    for (long i = 0; i < m; ++i) {
        const std::size_t k = static_cast<std::size_t>(4 + 4 * n + i);
        if (k >= lines.size()) break;
        const std::vector<std::string> w = Split(lines[k], ',');
        AddWind(r, Number(w.at(1)), Number(w.at(2)));
    }
    return r;
}

// What the program itself holds after opening a written file.
Reading FromSounding() {
    Reading r;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        ReadLevel l;
        l.p = Snd.PRS(i);
        l.t = Snd.TMP(i);
        l.td = Snd.DPT(i) == 999.9f ? kNone : Snd.DPT(i);
        r.levels.push_back(l);
    }
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.DIR(i) > 0 || Snd.SPD(i) > 0) AddWind(r, Snd.DIR(i), Snd.SPD(i));
    r.lat = Signed(Snd.LatDM, Snd.LatHem, 'S');
    r.lon = Signed(Snd.LonDM, Snd.LonHem, 'W');
    return r;
}

// ---- What each writer carries, and the checks ---------------------------------------------------

enum class Levels { None, All, Standard };  // which temperature levels the file carries

struct Carries {
    Levels levels = Levels::All;
    bool dew = true;            // a dew point per level
    bool levelWinds = false;    // a wind per temperature level
    bool profileWinds = false;  // a level without its own wind may carry the profile's
    bool windList = false;      // every wind of the sounding, bottom up
    bool position = true;
    bool thetas = false;        // potential and virtual temperature per level
    bool humidities = false;    // relative humidity, mixing ratio and density per level
    std::string zones;          // the zone family of a zone message
    std::string word;           // and its message word
    double tolP = 0.6, tolT = 0.15, tolTd = 0.15, tolDir = 1.5, tolSpd = 0.6, tolPos = 0.01;
    // The largest dew-point depression the layout can carry (FM 35 codes none above 50 deg C).
    double maxDepression = 1e9;
};

double AngleApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360);
    return std::min(d, 360 - d);
}

// Zone tops above the station of the zone families.
std::vector<double> ZoneTops(const std::string& family) {
    std::vector<double> t = {0};  // zone i reaches from t[i - 1] to t[i]
    if (family == "METCM") {
        for (double h : {200, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000}) t.push_back(h);
        for (double h = 6000; h <= 20000; h += 1000) t.push_back(h);
        for (double h : {22000, 24000, 26000, 28000, 30000}) t.push_back(h);
    } else if (family == "METFM") {
        for (double h = 2000; h <= 30000; h += 2000) t.push_back(h);
    } else if (family == "METTA") {
        t.push_back(50);
        for (double h = 100; h <= 1600; h += 100) t.push_back(h);
    } else {
        for (double h : {200, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 16000, 18000})
            t.push_back(h);
    }
    return t;
}

void CheckZones(const Source& s, const std::string& word, const Carries& c, const Reading& r) {
    const std::vector<double> tops = ZoneTops(c.zones);
    const int last = word == "4082" ? 26 : word == "header" || word == "GTRAJ" ? 31 : word == "4140" ? 17 : 15;
    const double top = TopHeight(s);
    // Lines whose middle lies clearly below the top must be there; none clearly above it.
    int least = 0, most = 0;
    for (int i = 0; i <= last; ++i) {
        const double mid = i == 0 ? 0 : (tops.at(static_cast<std::size_t>(i - 1)) + tops.at(static_cast<std::size_t>(i))) / 2;
        if (mid <= top - 250) least = i + 1;
        if (mid <= top + 250) most = i + 1;
    }
    if (r.lines < least || r.lines > most)
        ADD_FAILURE() << r.lines << " zone lines, where the sounding reaching " << vb::CStr(vb::RoundEven(top))
                      << " m above the station gives " << least << (most > least ? " to " + std::to_string(most) : "");
    double tmin = 1e9, tmax = -1e9;
    for (const SourceLevel& l : s.levels)
        if (l.hasTemp()) tmin = std::min(tmin, l.t + 273.15), tmax = std::max(tmax, VirtualT(l.t, l.td, l.p));
    const bool ratio = c.zones == "METB2";
    for (std::size_t i = 0; i < r.zoneTemps.size(); ++i) {
        const double v = r.zoneTemps[i];
        const bool sane = word == "2103" || (ratio ? v > 850 && v < 1150 : v >= tmin - 1 && v <= tmax + 1);
        if (!sane) ADD_FAILURE() << "zone line " << i << " gives the temperature " << v;
    }
}

void CheckReading(const Source& s, const Carries& c, const Reading& r) {
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    // The temperature levels.
    const std::set<double> standard = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100, 70, 50, 30, 20, 10};
    for (std::size_t k = 0; k < s.levels.size() && c.levels != Levels::None; ++k) {
        const SourceLevel& l = s.levels[k];
        if (!l.hasTemp()) continue;
        const bool needed = c.levels == Levels::All || k == 0 || standard.count(l.p);
        const ReadLevel* got = nullptr;
        for (const ReadLevel& x : r.levels)
            if (Has(x.p) && std::fabs(x.p - l.p) <= c.tolP && Has(x.t)) got = got ? got : &x;
        if (!got) {
            if (needed) ADD_FAILURE() << "the " << l.p << " hPa level (" << l.t << " deg C) is not written";
            continue;
        }
        const std::string at = " at " + vb::CStr(l.p) + " hPa";
        if (std::fabs(got->t - l.t) > c.tolT) ADD_FAILURE() << "temperature" << at << " reads " << got->t << " for " << l.t;
        if (c.dew) {
            if (Has(l.td) && l.t - l.td <= c.maxDepression && (!Has(got->td) || std::fabs(got->td - l.td) > c.tolTd))
                ADD_FAILURE() << "dew point" << at << " reads " << got->td << " for " << l.td;
            if (!Has(l.td) && Has(got->td)) ADD_FAILURE() << "a missing dew point" << at << " reads " << got->td;
        }
        if (c.levelWinds && (c.levels == Levels::All || standard.count(l.p))) {
            if (l.hasWind()) {
                // A file's height of a line can lie a few metres from the one the program integrates
                // for its temperature: the wind then stands as a level of its own just below, which
                // a writer of every wind level writes as such (the list below checks it).
                const bool apart = c.windList && !Has(got->dir) && !Has(got->spd);
                if (!apart && (!Has(got->dir) || AngleApart(got->dir, l.dir) > c.tolDir || std::fabs(got->spd - l.spd) > c.tolSpd))
                    ADD_FAILURE() << "wind" << at << " reads " << got->dir << "/" << got->spd << " for " << l.dir << "/" << l.spd;
            } else if (Has(got->dir) || Has(got->spd)) {
                // Only the profile's wind between the winds below and above may stand there.
                const SourceLevel *below = nullptr, *above = nullptr;
                for (std::size_t j = k; j-- > 0;)
                    if (s.levels[j].hasWind()) {
                        below = &s.levels[j];
                        break;
                    }
                for (std::size_t j = k + 1; j < s.levels.size(); ++j)
                    if (s.levels[j].hasWind()) {
                        above = &s.levels[j];
                        break;
                    }
                const bool between = c.profileWinds && below && above &&
                                     got->dir >= std::min(below->dir, above->dir) - c.tolDir &&
                                     got->dir <= std::max(below->dir, above->dir) + c.tolDir &&
                                     got->spd >= std::min(below->spd, above->spd) - c.tolSpd &&
                                     got->spd <= std::max(below->spd, above->spd) + c.tolSpd;
                if (!between) ADD_FAILURE() << "a missing wind" << at << " reads " << got->dir << "/" << got->spd;
            }
        }
        if (c.thetas) {
            // The program's kappa is 0.2856, which at 5 hPa is half a kelvin from 0.2857.
            if (!Has(got->pt) || std::fabs(got->pt - Theta(l.t, l.p)) > std::max(0.3, 0.001 * Theta(l.t, l.p)))
                ADD_FAILURE() << "potential temperature" << at << " reads " << got->pt << " for " << Theta(l.t, l.p);
            const double vt = VirtualT(l.t, l.td, l.p);
            if (!Has(got->vt) || std::fabs(got->vt - vt) > 0.3)
                ADD_FAILURE() << "virtual temperature" << at << " reads " << got->vt << " for " << vt;
        }
        if (c.humidities) {
            // The humidities need the dew point; the density only the virtual temperature.
            if (Has(l.td) && (!Has(got->rh) || got->rh < 0 || got->rh > 100 || !Has(got->mixr)))
                ADD_FAILURE() << "humidity" << at << " reads " << got->rh << " % and " << got->mixr << " g/kg";
            if (!Has(l.td) && (Has(got->rh) || Has(got->mixr)))
                ADD_FAILURE() << "a missing humidity" << at << " reads " << got->rh << " % and " << got->mixr << " g/kg";
            const double rho = l.p * 100 / (287.05 * VirtualT(l.t, l.td, l.p));
            if (!Has(got->density) || std::fabs(got->density - rho) > 0.01 * rho + 0.0005)  // three decimals
                ADD_FAILURE() << "density" << at << " reads " << got->density << " for " << rho;
        }
    }
    // Every wind, wind-only levels too, in order from the ground up.
    if (c.windList) {
        std::size_t j = 0;
        for (const SourceLevel& l : s.levels) {
            if (!l.hasWind()) continue;
            while (j < r.winds.size() &&
                   !(AngleApart(r.winds[j].first, l.dir) <= c.tolDir && std::fabs(r.winds[j].second - l.spd) <= c.tolSpd))
                ++j;
            if (j == r.winds.size()) {
                ADD_FAILURE() << "the wind " << l.dir << "/" << l.spd << " at " << l.p << " hPa is not written (in order)";
                j = 0;
            } else {
                ++j;
            }
        }
    }
    if (c.position) {
        if (s.positioned()) {
            if (!Has(r.lat) || !Has(r.lon) || std::fabs(r.lat - s.lat) > c.tolPos || std::fabs(r.lon - s.lon) > c.tolPos)
                ADD_FAILURE() << "the position reads " << r.lat << " / " << r.lon << " for " << s.lat << " / " << s.lon;
        } else if (Has(r.lat) || Has(r.lon)) {
            ADD_FAILURE() << "a position the sounding does not have reads " << r.lat << " / " << r.lon;
        }
    }
}

// ---- The table ----------------------------------------------------------------------------------

struct Written {
    std::string path;   // the file as written
    std::string bytes;
};

struct WriterRow {
    std::string command;  // the menu command that writes it
    std::string what;
    // Writes the current sounding; empty bytes when the writer made nothing.
    std::function<Written()> write;
    std::function<Reading(const Written&)> read;
    Carries carries;
    // VELT's own reader of the format: what it must find of the sounding (no reader: null).
    std::optional<Carries> reopened;
};

// Writers the menu commands name that write no sounding file, and why.
const std::map<std::string, std::string> kNoFile = {
    {"mnuReader", "the Ombrix Encoder window encodes nothing: the user closes it and the main window carries on"},
};

class WriterTable : public AdiabatTablesFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = Paths.DriveD = dir.path() + "/";
        Paths.DriveAllUsers = Tables();
        Log.DriveLog = dir.path() + "/";
        BufrTableCheck();
        prompts.clear();
        bufr::BufrEncoderHooks.SaveAs = [this](const std::string&, const std::string&) {
            return std::optional<std::string>(dir.file("written.buf"));
        };
        bufr::BufrEncoderHooks.InfoBox = [this](const std::string& text, const std::string&) { boxes.push_back(text); };
        bufr::BufrEncoderHooks.Progress = [](const std::string&) {};
        bufr::BufrEncoderHooks.DoEvents = [] {};
        bufr::BufrEncoderHooks.OpenSounding = [] {};
        ASSERT_TRUE(LoadStanagTables());
        MakeBufrDefinitions();
    }
    void TearDown() override {
        bufr::BufrEncoderHooks = {};
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Analysis = {};
        Index = {};
        Words = {};
        Modes = {};
        Load = {};
        Encoders = {};
        Export = {};
        Gsd = {};
        Bufkit = {};
        Dump = {};
        DumpRun = {};
        xport::XL = {};
        Coded = {};
        ClearCodedParts();
        bufr::Bufr = {};
        bufr::Assembly = {};
        bufr::Writer = {};
        netcdf::Awips = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    // File > Open of `path`, analysed.
    void Open(const std::string& path) {
        Snd = {};
        Analysis = {};
        Index = {};
        Words = {};
        prompts.answerFiles({path});
        VeltLoad();
        if (!Paths.DataFileName.empty()) VeltCalc(0);
    }
    // bufr_dump's definitions with the three local entries the writer's table update declares.
    void MakeBufrDefinitions() {
        const std::string table = dir.path() + "/definitions/bufr/tables/0/wmo/12";
        fs::create_directories(table);
        std::ifstream in("/usr/share/eccodes/definitions/bufr/tables/0/wmo/12/element.table");
        ASSERT_TRUE(in) << "ecCodes' element table";
        std::ofstream element(table + "/element.table");
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("001019|", 0) == 0) line = "001019|longStationName|string|LONG STATION OR SITE NAME|CCITT IA5|0|0|480|Character|0|60";
            if (line.rfind("001096|", 0) == 0) line = "001096|stationAcquisition|string|STATION ACQUISITION|CCITT IA5|0|0|320|Character|0|40";
            if (line.rfind("011002|", 0) == 0) line = "011002|windSpeed|double|WIND SPEED|m/s|2|0|13|m/s|2|4";
            element << line << "\n";
        }
        element << "020198|cloudFraction|long|CLOUD FRACTION|%|0|0|7|%|0|3\n";
    }
    // An outside tool's standard output.
    std::string Tool(const std::string& command) {
        const std::string out = dir.file("tool.txt");
        RunTool({"sh", "-c", command + " > '" + out + "' 2>&1"});
        std::string text = ReadAll(out);
        fs::remove(out);
        return text;
    }
    Written Keep(const std::string& name, const std::string& bytes) { return {dir.write(name, bytes), bytes}; }

    std::vector<WriterRow> Rows();

    TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
    platform::QtServices services;
    platform::ScopedServices scopedServices{services};
    std::vector<std::string> boxes;
};

std::vector<WriterRow> WriterTable::Rows() {
    std::vector<WriterRow> rows;
    auto add = [&](WriterRow r) { rows.push_back(std::move(r)); };

    // File > Encode > RAW: the data editor saves the sounding as it is.
    {
        Carries c;
        c.windList = true;
        add({"mnuRAW", "RAW",
             [this] {
                 const std::string path = dir.file("written.raw");
                 EXPECT_TRUE(SaveRAW(path, 0, 0, 0, 0, 0));
                 return Written{path, ReadAll(path)};
             },
             [](const Written& w) { return ReadRaw(w.bytes); }, c, c});
    }
    // File > Encode > CSV.
    {
        Carries c;
        c.levelWinds = c.profileWinds = c.windList = true;
        Carries back;
        back.windList = true;
        add({"mnuCSV", "VELT/CSV",
             [this] {
                 std::string text;
                 EncodeCSV writer;
                 writer.EncodeCSVheader(text, "", "", "", "");
                 writer.EncodeCSVdata(text, "", "");
                 return Keep("written.csv", text);
             },
             [](const Written& w) { return ReadCsv(w.bytes); }, c, back});
    }
    // File > Encode > WMO: coded TEMP and PILOT of a land station, upper parts included.
    {
        Carries c;
        c.levels = Levels::Standard;
        c.levelWinds = c.profileWinds = true;
        c.position = false;  // a land station's message names its number, not its place
        c.tolT = 0.11;
        c.tolTd = 0.55;
        c.tolDir = 5;
        c.tolSpd = 1;
        c.maxDepression = 50;
        Carries back = c;
        back.levelWinds = false;
        add({"mnuWMO", "coded TEMP and PILOT",
             [this] {
                 WmoEncoderHooks.Filter();
                 WMOEncoder enc;
                 enc.UpperAtmosphere = 1;
                 enc.FilterWinds = WmoEncoderHooks.FilterWinds();
                 enc.Encode("2212");
                 return Keep("written.txt", enc.A_s + "\r\n");
             },
             [](const Written& w) { return ReadCoded(w.bytes); }, c, back});
    }
    // File > Encode > BUFKIT: a row per merged level, the profile's wind at a temperature level
    // without its own.
    {
        Carries c;
        c.levelWinds = c.profileWinds = c.windList = true;
        Carries back;
        back.windList = true;
        add({"mnuBUFKIT", "BUFKIT",
             [this] {
                 Bufkit = {};
                 Bufkit.Identifier = Snd.StationID;
                 Bufkit.DTG = "110522/1200";
                 EncodeBUFKITheader();
                 EncodeBUFKITdata();
                 EncodeBUFKITsurface();
                 return Keep("written.buf.txt", Export.A_s + Bufkit.SurfaceText + "\r\n");
             },
             [](const Written& w) { return ReadBufkit(w.bytes); }, c, back});
    }
    // File > Encode > GSD.
    {
        Carries c;
        c.levelWinds = c.profileWinds = c.windList = true;
        Carries back;
        back.windList = true;
        add({"mnuGSD", "GSD",
             [this] {
                 EXPECT_TRUE(gsd::LoadGSDheaderData());
                 EXPECT_TRUE(gsd::EncodeGSDdata());
                 gsd::EncodeGSDheader();
                 return Keep("written.gsd", Export.A_s);
             },
             [](const Written& w) { return ReadGsd(w.bytes); }, c, back});
    }
    // File > Encode > BUFR: read by ecCodes' bufr_dump with the file's own local entries.
    {
        Carries c;
        c.levelWinds = c.windList = true;
        c.tolSpd = 0.05;
        Carries back;
        back.windList = true;
        add({"mnuBUFR", "BUFR",
             [] {
                 bufr::BufrChoices = {};
                 EXPECT_TRUE(bufr::EncodeBUFR(1, 1));
                 const std::string path = bufr::Writer.BufrFile_s;
                 return Written{path, vb::ReadFileBytes(path)};
             },
             [this](const Written& w) {
                 return ReadBufrDump(Tool("ECCODES_DEFINITION_PATH='" + dir.path() +
                                          "/definitions':/usr/share/eccodes/definitions bufr_dump -p '" + w.path + "'"));
             },
             c, back});
    }
    // File > Encode > netCDF: the AWIPS layout made into a file by ncgen, read by ncdump.
    {
        Carries c;
        c.windList = true;
        c.tolT = 0.06;
        c.tolTd = 0.11;
        c.tolSpd = 0.2;  // tenths of m/s
        Carries back;
        back.windList = true;
        add({"mnuCDF", "netCDF",
             [this] {
                 const std::optional<std::string> cdl = netcdf::EncodeAWIPS({"", "", "2011-05-22 12:00:00"});
                 EXPECT_TRUE(cdl.has_value());
                 if (!cdl) return Written{};
                 const std::string text = dir.write("written.cdl", *cdl), nc = dir.file("written.nc");
                 fs::remove(nc);
                 EXPECT_EQ(RunTool({"ncgen", "-o", nc, text}), 0);
                 return Written{nc, fs::exists(nc) ? vb::ReadFileBytes(nc) : std::string()};
             },
             [this](const Written& w) { return ReadNcdump(Tool("ncdump '" + w.path + "'")); }, c, back});
    }
    // File > Encode > STANAG NATO formats: every message of the window.
    for (const char* word : kStanagBoxWords) {
        const std::string w = word;
        Carries c;
        c.levels = Levels::None;
        c.position = false;
        c.zones = w == "2103" ? "METFM" : w == "4140" ? "METTA" : w == "METB2" || w == "METB3" ? "METB2" : "METCM";
        if (w == "METSR") c.zones.clear();  // one line of the surface layers, no zones
        c.word = w;
        const std::string family = w == "2103" ? "METFM" : w == "4140" ? "METTA" : w == "METSR" ? "METSR"
                                   : w == "METB2" || w == "METB3" ? w : "METCM";
        add({"mnuNATO", "STANAG " + w,
             [this, w, family] {
                 SetStandardAtmosphere();
                 SetZoneTops(family);
                 BuildStanagMessage(w);
                 return Keep("written.met", Stanag.A_s);
             },
             [w](const Written& x) {
                 if (w == "METSR") {
                     Reading r;
                     if (Tokens(x.bytes).size() != 4) r.problems.push_back("METSR is not its four groups: " + x.bytes);
                     return r;
                 }
                 return ReadStanag(w, x.bytes);
             },
             c, std::nullopt});
    }
    // File > Encode > Google Earth KML file: the station, or the balloon's track.
    {
        Carries c;
        c.levels = Levels::None;
        add({"mnuKML", "KML", [this] { return Keep("written.kml", KmlText()); },
             [](const Written& w) { return ReadKml(w.path); }, c, std::nullopt});
    }
    // File > Export Sounding Data: the classic reports and the Advanced export.
    const auto classic = [this](bool dos) {
        return [this, dos] {
            Dump = {};
            DumpRun = {};
            DumpRun.ExportPath = dir.file(dos ? "written.dos.txt" : "written.dump.txt");
            ClassicRunSteps steps;
            steps.DataLister = [](const std::string& work) { DataLister(work); };
            dos ? WriteDosReport(steps) : WriteDefaultReport(steps);
            return Written{DumpRun.ExportPath, vb::ReadFileBytes(DumpRun.ExportPath)};
        };
    };
    {
        Carries c;
        c.levelWinds = c.profileWinds = c.windList = c.thetas = true;
        // The report reads the position from its packed form, which the station list gives to the
        // minute.
        c.tolPos = 1.0 / 60;
        Carries back = c;
        back.levelWinds = back.thetas = false;
        add({"mnuDataDump", "classic export, default report", classic(false),
             [](const Written& w) { return ReadClassic(w.bytes, false); }, c, back});
        Carries dos = c;
        dos.profileWinds = false;
        dos.humidities = true;
        add({"mnuDataDump", "classic export, old DOS report", classic(true),
             [](const Written& w) { return ReadClassic(w.bytes, true); }, dos, back});
    }
    {
        Carries c;
        c.levelWinds = c.profileWinds = c.windList = c.thetas = true;
        c.tolT = 0.06;
        add({"mnuDataDump", "Advanced export as CSV",
             [this] {
                 auto& XL = xport::XL;
                 XL = {};
                 xport::LoadParameterList();
                 auto& s = XL.Sel;
                 s.NumSelected = 0;
                 for (const char* n : {" Latitude Value", " Longitude Value"}) {
                     const long e = ++s.NumSelected;
                     s.SelName(e) = n;
                     xport::FindData(n, s.SelKind(e), s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e),
                                     s.SelOptionsRef(e));
                     s.SelMode(e) = "+/-";
                 }
                 xport::LoadElementList();
                 auto& E = XL.Elem;
                 XL.NumSelElements = 0;
                 for (const char* n : {"Pressure", "Temperature", "Dewpoint", "Wind Direction", "Wind Speed",
                                       "Potential Temperature", "Virtual Temperature"}) {
                     const long e = ++XL.NumSelElements;
                     E.ElemName(e) = n;
                     xport::FindElementData(n, E.ElemKind(e), E.ElemLabel(e), E.ElemUnits(e), E.ElemMode(e),
                                            E.ElemDecimals(e), E.ElemOptionsRef(e));
                 }
                 XL.Set.ExportType = "Spreadsheet";
                 XL.Set.SheetFormat = "CSV";
                 std::string out;
                 xport::DataExporter(out);
                 return Keep("written.export.csv", out);
             },
             [](const Written& w) { return ReadAdvanced(w.bytes); }, c, std::nullopt});
    }
    // The cross-section dataset: the segment a section keeps of each sounding.
    {
        Carries c;
        c.windList = c.thetas = true;
        add({"section dataset", "section dataset segment",
             [this] {
                 vb::ItemWriter out;
                 WriteSegment(out, BuildSegment(0));
                 return Keep("written.seg", out.bytes());
             },
             [](const Written& w) { return ReadSegmentText(w.bytes); }, c, std::nullopt});
    }
    return rows;
}

// Every item of File > "Encode Sounding As..." and every command the encode install puts
// behind the menu has its row (or is named as writing no file), so that a writer added to the
// menu is tested by being added.
TEST_F(WriterTable, EveryEncodeCommandOfTheFileMenuHasARow) {
    std::set<std::string> commands;
    const auto& tree = MainMenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (std::string(tree[i].name) != "mnuEncode") continue;
        for (std::size_t j = i + 1; j < tree.size() && tree[j].depth > tree[i].depth; ++j)
            if (std::string(tree[j].caption) != "-") commands.insert(tree[j].name);
    }
    EXPECT_GE(commands.size(), 9u);
    const auto kept = MainMenuCommands;
    MainMenuCommands.clear();
    InstallEncodeCommands();
    for (const auto& [name, command] : MainMenuCommands) commands.insert(name);
    MainMenuCommands = kept;
    EXPECT_TRUE(commands.count("mnuDataDump"));

    std::set<std::string> covered;
    for (const WriterRow& r : Rows()) covered.insert(r.command);
    for (const std::string& name : commands)
        EXPECT_TRUE(covered.count(name) || kNoFile.count(name)) << name << " has no row in the writers' table";
}

TEST_F(WriterTable, EveryWriterKeepsEveryLevelOfEverySounding) {
    const std::vector<WriterRow> rows = Rows();
    for (const Source& s : Soundings()) {
        const std::string source = dir.write(s.layout == Source::Layout::Csv ? "source.csv" : "source.txt", s.Text());
        // The sounding as the program loads it, the base of every row.
        Open(source);
        ASSERT_GT(Snd.PresLvl, 0) << s.name;
        for (const WriterRow& row : rows) {
            SCOPED_TRACE(row.what + ", the sounding with " + s.name);
            Open(source);
            if (s.blankHemispheres) Snd.LatHem = Snd.LonHem = " ";
            boxes.clear();
            prompts.clear();
            Written w;
            try {
                w = row.write();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the writer failed: " << e.what();
                continue;
            }
            for (const std::string& b : boxes) ADD_FAILURE() << "the writer said: " << b;
            if (w.bytes.empty()) {
                ADD_FAILURE() << "nothing written";
                continue;
            }
            const Reading r = row.read(w);
            CheckReading(s, row.carries, r);
            if (!row.carries.zones.empty()) CheckZones(s, row.carries.word, row.carries, r);
            if (!row.reopened) continue;
            // The program's own reader of the format.
            SCOPED_TRACE("opened again by the program");
            const std::string copy = dir.file("reopened" + fs::path(w.path).extension().string());
            fs::copy_file(w.path, copy, fs::copy_options::overwrite_existing);
            try {
                Open(copy);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the open failed: " << e.what();
                continue;
            }
            if (Snd.PresLvl == 0) {
                ADD_FAILURE() << "the program opens no level of it: " << Words.StoredError;
                continue;
            }
            CheckReading(s, *row.reopened, FromSounding());
        }
    }
}

}  // namespace
}  // namespace velt::test
