#include "formats/NetCdfAwips.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/DateTexts.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfUnpack.h"
#include "platform/Text1252.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kKelvin = 273.15;
// Metres per second in one knot, as the layout's writer converts its speeds.
constexpr double kKnotInMetresPerSecond = 0.514444;
// The layout's missing value, also where a file declares no fill value of its own.
constexpr double kLayoutMissing = 99999;

// What the dump of one variable holds after its "name =": the value texts in the file's order,
// or for a char variable its text with the CDL escapes read.
struct Dumped {
    std::vector<std::string> values;
    std::string text;
};

}  // namespace

std::size_t ReadCdlText(const std::string& s, std::size_t i, std::string& out) {
    auto octal = [](char c) { return c >= '0' && c <= '7'; };
    while (i < s.size() && s[i] != '"') {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i++];
            continue;
        }
        const char e = s[++i];
        if (octal(e)) {
            int v = 0;
            for (int k = 0; k < 3 && i < s.size() && octal(s[i]); ++k) v = v * 8 + (s[i++] - '0');
            out += static_cast<char>(v);
            continue;
        }
        if (e == 'x' && i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]))) {
            // A byte is two hex digits at most; the digits after them are text of their own.
            int v = 0;
            ++i;
            for (int k = 0; k < 2 && i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])); ++k, ++i)
                v = v * 16 + (std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0' : std::tolower(s[i]) - 'a' + 10);
            out += static_cast<char>(v);
            continue;
        }
        static const std::string from = "ntrabfv", to = "\n\t\r\a\b\f\v";
        const std::size_t k = from.find(e);
        out += k == std::string::npos ? e : to[k];
        ++i;
    }
    return i < s.size() ? i + 1 : i;
}

namespace {

// The values of `name` in the per-variable dump `path` (ncdump -v name -f fortran): the text
// after "name =" up to its ";", each index comment passed over.
Dumped ReadDumped(const std::string& path, const std::string& name) {
    Dumped d;
    const std::string s = vb::ReadFileBytes(path);
    const std::size_t data = s.find("\ndata:");
    if (data == std::string::npos) return d;
    const std::size_t at = s.find("\n " + name + " =", data);
    if (at == std::string::npos) return d;
    std::string value;
    auto close = [&] {
        if (!value.empty()) d.values.push_back(value);
        value.clear();
    };
    for (std::size_t i = s.find('=', at) + 1; i < s.size();) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            i = s.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '"') {
            i = ReadCdlText(s, i + 1, d.text);
        } else if (c == ',' || c == ';') {
            close();
            ++i;
            if (c == ';') break;
        } else {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') value += c;
            ++i;
        }
    }
    close();
    return d;
}

// A value text as a number; nothing for the fill value, the layout's missing value and a text
// that is no number.
std::optional<double> Number(const std::string& text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    if (v == kLayoutMissing) return std::nullopt;
    return v;
}

// The range a variable's values must lie in (both ends included) to be values at all.
struct Range {
    double low, high;
};

// The ranges of the layout, for a file that declares no valid_range of its own for a variable.
const std::map<std::string, Range>& LayoutRanges() {
    static const std::map<std::string, Range> ranges = {
        {"staLat", {-90, 90}},     {"staLon", {-180, 180}},  {"staElev", {-100, 3500}},
        {"prMan", {1, 1500}},      {"htMan", {-250, 60000}}, {"tpMan", {173, 373}},
        {"tdMan", {0, 60}},        {"wdMan", {0, 360}},      {"wsMan", {0, 300}},
        {"prSigT", {1, 1500}},     {"tpSigT", {173, 373}},   {"tdSigT", {0, 60}},
        {"htSigW", {-250, 60000}}, {"wdSigW", {0, 360}},     {"wsSigW", {0, 300}},
    };
    return ranges;
}

// What the quantity of each variable can be at all, on any station of the earth: a file's own
// valid_range may narrow it, never widen it (a range of +-1e36 let a height of 1e30 become a
// level, a latitude of 1e30 a place).
const std::map<std::string, Range>& PhysicalRanges() {
    static const Range pressure{0, 1500}, height{-1000, 100000}, kelvin{100, 400}, depression{0, 150},
        direction{0, 360}, speed{0, 500};
    static const std::map<std::string, Range> ranges = {
        {"staLat", {-90, 90}},   {"staLon", {-360, 360}}, {"staElev", {-500, 9000}},
        {"prMan", pressure},     {"htMan", height},       {"tpMan", kelvin},
        {"tdMan", depression},   {"wdMan", direction},    {"wsMan", speed},
        {"prSigT", pressure},    {"tpSigT", kelvin},      {"tdSigT", depression},
        {"htSigW", height},      {"wdSigW", direction},   {"wsSigW", speed},
    };
    return ranges;
}

// A number of an attribute as ncdump writes it: "90.f", "-250.f", "12", "0s", "1.5e+30".
std::optional<double> AttributeNumber(std::string text) {
    text = vb::Trim(text);
    while (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back())) && text.back() != 'e' &&
           text.back() != 'E')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// What the header dump declares: the variables, and the valid_range each gives itself.
struct Declared {
    std::set<std::string> names;
    std::map<std::string, Range> ranges;
};

// A "name:valid_range = low, high ;" line of the header dump, as the variable's range.
void ReadValidRange(const std::string& line, std::map<std::string, Range>& ranges) {
    const std::size_t colon = line.find(":valid_range");
    if (colon == std::string::npos || colon == 0) return;
    const std::size_t eq = line.find('=', colon), end = line.find(';', colon);
    if (eq == std::string::npos || end == std::string::npos || end < eq) return;
    const std::string values = line.substr(eq + 1, end - eq - 1);
    const std::size_t comma = values.find(',');
    if (comma == std::string::npos) return;
    const auto low = AttributeNumber(values.substr(0, comma)), high = AttributeNumber(values.substr(comma + 1));
    if (low && high && *low <= *high) ranges[line.substr(0, colon)] = {*low, *high};
}

// The variables the header dump declares, with their ranges.
Declared DeclaredVariables() {
    Declared declared;
    std::set<std::string>& names = declared.names;
    DumpReader in = DumpReader::WorkFile(kMainDumpFile);
    bool variables = false;
    static const std::set<std::string> types = {"char", "byte", "ubyte", "short", "ushort", "int", "uint",
                                                "int64", "uint64", "float", "double", "string"};
    while (!in.eof()) {
        std::string line = in.line();
        // Declarations stand behind a tab.
        line.erase(0, line.find_first_not_of(" \t"));
        if (vb::Trim(line) == "variables:") variables = true;
        if (vb::Trim(line) == "data:") break;
        if (!variables) continue;
        ReadValidRange(line, declared.ranges);
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos || !types.count(line.substr(0, blank))) continue;
        const std::size_t end = line.find_first_of("( ;", blank + 1);
        names.insert(line.substr(blank + 1, end == std::string::npos ? std::string::npos : end - blank - 1));
    }
    return declared;
}

// One level of the record as the sounding takes it.
struct Row {
    double p = 0;  // 0: a wind level without a pressure
    double t = kMissing, td = kMissingDewPoint;
    double h = -999;  // metres above sea level
    std::optional<double> dir, kt;
};

class AwipsRecord {
public:
    explicit AwipsRecord(UnpackWork& w) : w_(w), declared_(DeclaredVariables()) {}

    // The list of `name`, or nothing after a dump that could not run. A value outside the
    // variable's valid_range (the file's own, else the layout's) is no value, and so is one
    // outside what the quantity can be whatever the file's range says: a damaged or absurd
    // number would otherwise stand in the sounding as a level, a place or a speed.
    std::optional<std::vector<std::optional<double>>> list(const std::string& name) {
        std::vector<std::optional<double>> values;
        if (!declared_.names.count(name)) return values;
        if (!DumpStep(w_, name, "CDF_Shell_" + name + ".txt", 1)) return std::nullopt;
        std::optional<Range> range;
        if (const auto own = declared_.ranges.find(name); own != declared_.ranges.end()) range = own->second;
        else if (const auto layout = LayoutRanges().find(name); layout != LayoutRanges().end()) range = layout->second;
        if (const auto physical = PhysicalRanges().find(name); physical != PhysicalRanges().end()) {
            const Range& limit = physical->second;
            range = range ? Range{std::max(range->low, limit.low), std::min(range->high, limit.high)} : limit;
        }
        for (const std::string& v : ReadDumped(NetCdf.ShellOutPath, name).values) {
            std::optional<double> x = Number(v);
            if (x && range && (*x < range->low || *x > range->high)) x.reset();
            values.push_back(x);
        }
        return values;
    }
    std::optional<std::optional<double>> first(const std::string& name) {
        auto l = list(name);
        if (!l) return std::nullopt;
        return l->empty() ? std::optional<double>() : l->front();
    }
    std::optional<std::string> text(const std::string& name) {
        if (!declared_.names.count(name)) return std::string();
        if (!DumpStep(w_, name, "CDF_Shell_" + name + ".txt", 0)) return std::nullopt;
        return ReadDumped(NetCdf.ShellOutPath, name).text;
    }
    // How many rows of a list stand: the count the file gives, within its dimension.
    std::optional<std::size_t> rows(const std::string& count, long dimension) {
        const auto n = first(count);
        if (!n) return std::nullopt;
        const long given = n->has_value() ? static_cast<long>(std::lround(**n)) : dimension;
        return static_cast<std::size_t>(std::clamp(given, 0L, std::max(dimension, 0L)));
    }

private:
    UnpackWork& w_;
    Declared declared_;
};

using List = std::vector<std::optional<double>>;

std::optional<double> At(const List& l, std::size_t k) { return k < l.size() ? l[k] : std::nullopt; }

void SetTemperature(Row& r, std::optional<double> kelvin, std::optional<double> depression) {
    if (!kelvin) return;
    r.t = vb::RoundAsFormatted(*kelvin - kKelvin, 1);
    if (depression) r.td = vb::RoundAsFormatted(*kelvin - *depression - kKelvin, 1);
}

void SetWind(Row& r, std::optional<double> dir, std::optional<double> ms) {
    if (!dir || !ms || *dir < 0 || *dir > 360) return;
    const double d = vb::RoundEven(*dir);
    r.dir = d == 0 ? 360 : d;
    r.kt = std::abs(*ms) / kKnotInMetresPerSecond;
}

// The rows from the ground up: between two mandatory levels the significant temperature levels
// by falling pressure and the significant wind levels by rising height, so that each kind of
// level stands in its order.
std::vector<Row> Merged(std::vector<Row> mandatory, std::vector<Row> temperature, std::vector<Row> wind) {
    const auto byPressure = [](const Row& a, const Row& b) { return a.p > b.p; };
    std::stable_sort(mandatory.begin(), mandatory.end(), byPressure);
    std::stable_sort(temperature.begin(), temperature.end(), byPressure);
    std::stable_sort(wind.begin(), wind.end(), [](const Row& a, const Row& b) { return a.h < b.h; });
    std::vector<Row> rows;
    std::size_t t = 0, v = 0;
    for (const Row& m : mandatory) {
        while (t < temperature.size() && temperature[t].p > m.p) rows.push_back(temperature[t++]);
        if (m.h != -999)
            while (v < wind.size() && wind[v].h < m.h) rows.push_back(wind[v++]);
        rows.push_back(m);
    }
    rows.insert(rows.end(), temperature.begin() + static_cast<long>(t), temperature.end());
    rows.insert(rows.end(), wind.begin() + static_cast<long>(v), wind.end());
    return rows;
}

}  // namespace

void UnpackAwipsRecord(UnpackWork& w) {
    NetCdfModule& m = NetCdf;
    AwipsRecord file(w);

    const auto id = file.text("staName");
    if (!id) return;
    const auto lat = file.first("staLat"), lon = file.first("staLon"), elev = file.first("staElev");
    if (!lat || !lon || !elev) return;
    const auto time = file.first("synTime");
    if (!time) return;
    const auto wmo = file.first("wmoStaNum");
    if (!wmo) return;
    const auto nMan = file.rows("numMand", m.ManLevels), nSigT = file.rows("numSigT", m.SigTLevels),
               nSigW = file.rows("numSigW", m.SigWLevels);
    if (!nMan || !nSigT || !nSigW) return;
    std::optional<List> lists[12];
    const char* names[12] = {"prMan", "htMan", "tpMan", "tdMan", "wdMan", "wsMan",
                             "prSigT", "tpSigT", "tdSigT", "htSigW", "wdSigW", "wsSigW"};
    for (int k = 0; k < 12; ++k)
        if (!(lists[k] = file.list(names[k]))) return;
    const List &prMan = *lists[0], &htMan = *lists[1], &tpMan = *lists[2], &tdMan = *lists[3], &wdMan = *lists[4],
               &wsMan = *lists[5], &prSigT = *lists[6], &tpSigT = *lists[7], &tdSigT = *lists[8], &htSigW = *lists[9],
               &wdSigW = *lists[10], &wsSigW = *lists[11];

    std::vector<Row> mandatory, temperature, wind;
    for (std::size_t k = 0; k < *nMan; ++k) {
        Row r;
        if (const auto h = At(htMan, k)) r.h = *h;
        SetWind(r, At(wdMan, k), At(wsMan, k));
        if (const auto p = At(prMan, k); p && *p > 0) {
            r.p = *p;
            SetTemperature(r, At(tpMan, k), At(tdMan, k));
            mandatory.push_back(r);
        } else if (r.dir && r.h != -999) {
            wind.push_back(r);
        }
    }
    for (std::size_t k = 0; k < *nSigT; ++k) {
        Row r;
        const auto p = At(prSigT, k);
        if (!p || *p <= 0) continue;
        r.p = *p;
        SetTemperature(r, At(tpSigT, k), At(tdSigT, k));
        temperature.push_back(r);
    }
    for (std::size_t k = 0; k < *nSigW; ++k) {
        Row r;
        const auto h = At(htSigW, k);
        SetWind(r, At(wdSigW, k), At(wsSigW, k));
        if (!h || !r.dir) continue;
        r.h = *h;
        wind.push_back(r);
    }
    std::vector<Row> rows = Merged(mandatory, temperature, wind);
    // No sounding holds more levels than its counts can number.
    if (rows.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        rows.resize(static_cast<std::size_t>(std::numeric_limits<int16_t>::max()));

    // The station: its height, or the surface level's, or the standard atmosphere's height of
    // the lowest pressure.
    CurrentSounding& s = Snd;
    if (*elev) {
        s.ElevM = static_cast<float>(vb::RoundEven(**elev));
    } else if (!mandatory.empty() && mandatory.front().h != -999) {
        s.ElevM = static_cast<float>(vb::RoundEven(mandatory.front().h));
    } else {
        s.ElevM = !mandatory.empty() ? static_cast<float>(vb::RoundEven(GPM(static_cast<float>(mandatory.front().p), 0))) : 0;
    }
    s.ElevF = static_cast<float>(vb::RoundEven(s.ElevM / kFeetToMetres));
    s.ElevUnknown = 0;
    s.StationID = vb::Trim(platform::FromUtf8(*id));
    if (*lat && *lon) {
        s.LatHem = **lat >= 0 ? "N" : "S";
        s.LonHem = **lon >= 0 ? "E" : "W";
        s.LatDM = vb::RoundAsFormatted(std::abs(**lat), 4);
        s.LonDM = vb::RoundAsFormatted(std::abs(**lon), 4);
        s.LatLonFormat = "dec";
        ConvertCoord2();
    }
    // A station number is a whole number of at most five digits; the layout writes 99999 for none.
    if (*wmo && **wmo >= 1 && **wmo < kLayoutMissing && **wmo == std::floor(**wmo))
        s.WMO_s = vb::CStr(static_cast<long>(**wmo));
    // The synoptic time, when it gives a date the program can hold (years 100 to 9999): a
    // number beyond them is no time, not a date of a year no text can show.
    std::string dtg;
    if (*time) {
        const double when = vb::DateSerial(1970, 1, 1) + std::round(**time) / 86400.0;
        if (when >= vb::DateSerial(100, 1, 1) && when < vb::DateSerial(10000, 1, 1)) dtg = DateToText(when);
    }
    if (!dtg.empty()) {
        Grids.DTGlist.redim(1);
        Grids.DTGlist(1) = dtg;
        s.SoundingDTG2 = "DTG: " + dtg;
    }
    // The information line of what the record names: its station and number, then its time
    // in the form the program's own texts give it.
    std::string info;
    for (const std::string& part : {s.StationID, s.WMO_s})
        if (!part.empty()) info += (info.empty() ? "" : " - ") + part;
    if (!dtg.empty()) info += (info.empty() ? "" : " // ") + s.SoundingDTG2;
    s.VELTINFO = info;

    const long n = static_cast<long>(rows.size());
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &s.SPD}) a->redim(n);
    s.DIR.redim(n);
    s.HGT.redim(n);
    for (long i = 1; i <= n; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i - 1)];
        s.PRS(i) = static_cast<float>(r.p);
        s.TMP(i) = r.p > 0 ? static_cast<float>(r.t) : kMissing;
        s.DPT(i) = r.p > 0 && r.t != kMissing ? static_cast<float>(r.td) : kMissingDewPoint;
        s.HGT(i) = r.h == -999 ? -999 : vb::RoundEven(r.h) - s.ElevM;
        s.DIR(i) = r.dir ? static_cast<int16_t>(*r.dir) : int16_t{-999};
        s.SPD(i) = r.kt ? static_cast<float>(*r.kt) : kMissing;
    }
    s.PresLvl = s.WindLvl = static_cast<int16_t>(n);
    Draw.DrawSurface = Draw.MainWindowSurface;
}

}  // namespace velt
