/*
 * Turns a listing of soundings into labels that can be clicked on a regional map picture, and
 * handles the files around that map. LoadWMOs matches listing lines with station records or parses
 * a mobile position, PlaceLabels sends the entries through Project, and HitTest answers from the
 * boxes that leaves behind, so the steps must run in that order. For the map image, SetMapDataBox
 * or ReadCacheText has to fill a region's box before Transformz or FindMaps reads it. State
 * travels in the arguments; the region table itself is constant.
 */
#include "tools/maps/StationLookup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <locale>
#include <sstream>

#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"

namespace velt::stationmap {

namespace {

Region Row(const char* code, const char* name, Projection p, float w, float h, int32_t ox, int32_t oy,
           float p1, float p2, float p3, float p4, float l, float t, float rgt, float b) {
    Region r;
    r.code = code, r.name = name, r.projection = p, r.Width = w, r.Height = h, r.OffsetX = ox, r.OffsetY = oy;
    r.ProjParam1 = p1, r.ProjParam2 = p2, r.ProjParam3 = p3, r.ProjParam4 = p4;
    r.PlaneLeft = l, r.PlaneTop = t, r.PlaneRight = rgt, r.PlaneBottom = b;
    // LambertConvert reads the radian angles and not ProjParam1..4, so a row without this step
    // would project with zeros.
    DeriveAngles(r);
    return r;
}

std::string Trim(std::string s) {
    // Only blanks are cut, not tabs or line ends; a text of nothing but blanks comes back empty.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A number written with a point, whatever the computer's decimal sign; nullopt-like false.
bool PointNumber(const std::string& text, double& value) {
    const char* b = text.data();
    const char* e = b + text.size();
    const auto res = std::from_chars(b, e, value);
    // The whole text has to be used up: "35.2" passes, "35.2N" does not. from_chars also refuses a
    // leading blank or plus sign, so callers trim first.
    return res.ec == std::errc() && res.ptr == e && !text.empty();
}

// A mobile report's entry; false when the line is not one (or a dropsonde without "****").
enum class Mobile { None, Skip, Entry };
// Works from the outside in: two dashes frame the identifier, the word after the second dash gives
// the kind, and the position follows " at ". The entry is filled only after all of these have been
// accepted, so None and Skip leave it as it was.
Mobile ReadMobile(const std::string& line, StationEntry& e) {
    const auto d1 = line.find('-');
    if (d1 == std::string::npos) return Mobile::None;
    const auto d2 = line.find('-', d1 + 1);
    if (d2 == std::string::npos) return Mobile::None;
    // The word starts two characters after the second dash, past the dash and the blank behind it.
    // A line that ends sooner gives an empty word and so None.
    const std::string word = Upper(line.size() > d2 + 2 ? line.substr(d2 + 2, 4) : std::string());
    std::string id, kind;
    const auto first = line.find('-', 4);
    if (word == "LAND" || word == "SHIP") {
        kind = word == "LAND" ? "LAND MOBILE" : "SHIP";
        id = Trim(line.substr(first + 1, d2 - first - 1));
    } else if (word == "DROP") {
        if (line.find("****") == std::string::npos) return Mobile::Skip;
        id = "DROP";
        const auto at = line.find(" at ", d2);
        kind = Trim(line.substr(d2 + 2, at == std::string::npos ? std::string::npos : at - d2 - 2));
    } else {
        return Mobile::None;
    }
    // With " at 35.2N, 97.4W 00Z" the latitude text is "35.2N" and the longitude text "97.4W";
    // they give 35.2 with N and 97.4 with W.
    const auto at = line.find(" at ", d2);
    if (at == std::string::npos) return Mobile::None;
    const auto comma = line.find(',', at + 4);
    if (comma == std::string::npos) return Mobile::None;
    const std::string latText = Trim(line.substr(at + 4, comma - at - 4));
    std::string rest = line.substr(comma + 1);
    // The search starts at 1 to step over the blank that may follow the comma; from 0 it would
    // stop there and leave no longitude.
    const auto blank = rest.find(' ', 1);
    const std::string lonText = Trim(blank == std::string::npos ? rest : rest.substr(0, blank));
    // At least one digit and the letter are needed, since the last character is split off as the
    // hemisphere.
    if (latText.size() < 2) return Mobile::None;
    double lat = 0, lon = 0;
    if (!PointNumber(latText.substr(0, latText.size() - 1), lat)) return Mobile::None;
    // The longitude runs to the first digit after its point; the letter follows that digit.
    const auto point = lonText.find('.');
    if (point == std::string::npos || point + 1 >= lonText.size()) return Mobile::None;
    if (!PointNumber(lonText.substr(0, point + 2), lon)) return Mobile::None;
    e = StationEntry{};
    e.id = id, e.name = kind, e.lat = lat, e.lon = lon;
    e.ns = latText.substr(latText.size() - 1);
    e.ew = point + 2 < lonText.size() ? lonText.substr(point + 2, 1) : std::string();
    e.tip = " " + id + " - " + kind + " ";
    return Mobile::Entry;
}

std::string Number5(double n) {
    char buf[32];
    // Rounds to a whole number and pads to five digits, so 3772 becomes "03772".
    std::snprintf(buf, sizeof buf, "%05ld", std::lround(n));
    return buf;
}

std::string SettingsPath() { return Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".MAP"; }

}  // namespace

// The table is built on the first call and lives until the program ends, so pointers from
// RegionFor stay valid. After the name, a row gives the picture size, the offsets, four projection
// parameters and the plane's left, top, right and bottom. The parameters depend on the projection:
// for Lambert two standard parallels, the central meridian and the origin latitude; for polar the
// scale, unused, the rotation and the hemisphere's sign. The map-data box is still zero here, and
// must be set on a copy because the rows are const.
const std::vector<Region>& Regions() {
    using P = Projection;
    static const std::vector<Region> table = {
        Row("NP", "Arctic", P::Polar, 10000, 10000, 0, 0, 30, 0, 180, -1, -50, 50, 50, -50),
        Row("NA", "North America", P::Lambert, 13650, 9570, 950, -950, 25, 55, -100, 40, 0, -200, 1700, -1500),
        Row("US", "United States", P::Lambert, 13650, 9570, 500, -450, 25, 45, -100, 35, 50, 0, 1100, -800),
        Row("CA", "Caribbean", P::LatLon, 18490, 8000, 0, 0, 0, 0, 0, 0, 260, 35, 340, 5),
        Row("SO", "South America", P::Lambert, 12500, 11000, 750, -950, -10, -40, -60, -25, 0, -200, 1400, -1550),
        Row("EU", "Europe", P::Lambert, 13650, 9570, 400, -400, 35, 55, 15, 45, -70, 0, 720, -600),
        Row("MD", "Mediterranean", P::Lambert, 18490, 9570, 400, -220, 27, 47, 10, 37, 100, -25, 800, -350),
        Row("ME", "Middle East", P::Lambert, 13650, 9570, 400, -400, 15, 40, 45, 30, 0, -100, 850, -750),
        Row("AF", "Africa", P::Lambert, 12500, 11000, 750, -650, -25, 35, 20, 0, 50, 0, 1400, -1300),
        Row("RU", "Russia", P::Lambert, 18490, 9570, 950, -550, 55, 75, 100, 65, 200, -100, 1550, -1020),
        Row("CJ", "China/Japan", P::Lambert, 16000, 9570, 500, -450, 25, 45, 110, 30, 0, 0, 1025, -700),
        Row("SA", "Southeast Asia", P::Lambert, 16000, 9570, 950, -750, 50, 25, 110, 35, 250, -450, 1600, -1250),
        Row("IN", "Indonesia", P::Lambert, 18490, 9570, 550, -350, -10, 15, 120, 2, 100, -50, 1125, -605),
        Row("MI", "Micronesia", P::LatLon, 18490, 9570, 0, 0, 0, 0, 0, 0, 119, 25, 208, -25),
        Row("AU", "Australia/NZ", P::Lambert, 16000, 11000, 700, -500, -40, -10, 135, -25, 0, -150, 1500, -1325),
        Row("SP", "Antarctic", P::Polar, 12000, 12000, 0, 0, 30, 0, 0, 1, -75, 75, 75, -75),
        Row("WO", "World Map", P::LatLon, 0, 0, 0, 0, 0, 0, 0, 0, -180, 90, 180, -90),
    };
    return table;
}

const Region* RegionFor(const std::string& code) {
    for (const Region& r : Regions())
        if (r.code == code) return &r;
    return nullptr;
}

// Must run again after a change to a Lambert region's parameters. PolarConvert reads the
// parameters directly and does not use these angles.
void DeriveAngles(Region& r) {
    r.phi1 = r.ProjParam1 * DegToRad;
    r.phi2 = r.ProjParam2 * DegToRad;
    r.lambda0 = r.ProjParam3 * DegToRad;
    r.phi0 = r.ProjParam4 * DegToRad;
}

bool LambertConvert(const Region& r, float lat, float lon, double& x, double& y) {
    // Towards one of the poles rho grows without limit, so the last degree on both sides is
    // refused before any logarithm or power is taken.
    if (std::fabs(lat) > 89) return false;
    const double phi = lat * DegToRad, lambda = lon * DegToRad;
    auto t = [](double a) { return std::tan(MapPi / 4 - a / 2); };
    // The cone constant, about 0.58 for the parallels 25 and 45 and negative for a southern pair.
    // The parallels must differ in size: equal ones give 0/0, and opposite ones such as -20 and 20
    // give n = 0, by which F is then divided.
    const double n = (std::log(std::cos(r.phi1)) - std::log(std::cos(r.phi2))) / (std::log(t(r.phi1)) - std::log(t(r.phi2)));
    const float theta = static_cast<float>(n * (lambda - r.lambda0));
    const double F = std::cos(r.phi1) / (n * std::pow(t(r.phi1), n));
    const double rho = 1000 * F * std::pow(t(phi), n), rho0 = 1000 * F * std::pow(t(r.phi0), n);
    x = r.OffsetX + rho * std::sin(static_cast<double>(theta));
    // At the origin latitude on the central meridian rho equals rho0 and theta is 0, so the point
    // falls on the offsets: for "US", 35 north 100 west gives (500, -450). Plane y grows to the
    // north.
    y = r.OffsetY + rho0 - rho * std::cos(static_cast<double>(theta));
    return true;
}

// Longitude comes before latitude here, the reverse of LambertConvert; both are floats, so a
// swapped call still compiles.
void PolarConvert(const Region& r, float lon, float lat, double& x, double& y) {
    const float s = r.ProjParam4;
    const float L = lon < 0 ? lon + 360 : lon;
    // The sign s is -1 for the Arctic and 1 for the Antarctic, which makes the radius 0 at the
    // region's own pole. In the Arctic, latitude 60 gives (-60 + 90) * 50 / 30 = 50, the edge of
    // its plane.
    const float rr = static_cast<float>((static_cast<double>(lat) * s + 90) * 50 / r.ProjParam1);
    // In the Arctic the angle is 180 - L, so longitude 0 points down the picture; in the Antarctic
    // it is L, and longitude 0 points up.
    const float theta = r.ProjParam3 + s * L;
    x = rr * std::sin(theta * DegToRad);
    y = rr * std::cos(theta * DegToRad);
}

// The top of the plane is larger than its bottom, so both differences in fy are negative and
// picture y grows downwards. Nothing is clamped: a point off the plane lands outside 0..width or
// 0..height. The "US" origin (500, -450) gives fx = 450 / 1050 and fy = 0.5625, which is x = 5850
// on a picture 13650 wide.
void ConvertXY(const Region& r, float px, float py, float width, float height, float& picX, float& picY) {
    const float fx = (px - r.PlaneLeft) / (r.PlaneRight - r.PlaneLeft);
    const float fy = (py - r.PlaneTop) / (r.PlaneBottom - r.PlaneTop);
    picX = fx * width;
    picY = fy * height;
}

// Needs a box whose west and east, and north and south, differ, because each difference is a
// divisor; a row straight from the table has zeros there.
void Transformz(const Region& r, float lon, float lat, float width, float height, float& picX, float& picY) {
    const float fx = (static_cast<float>(r.RegionWest) - lon) / static_cast<float>(r.RegionWest - r.RegionEast);
    const float fy = (static_cast<float>(r.RegionNorth) - lat) / static_cast<float>(r.RegionNorth - r.RegionSouth);
    picX = fx * width;
    picY = fy * height;
}

bool Project(const Region& r, float lat, float lon, float width, float height, float& picX, float& picY) {
    double x = 0, y = 0;
    switch (r.projection) {
        case Projection::Lambert:
            // A refused point leaves picX and picY untouched, so the caller must test the result
            // before using them.
            if (!LambertConvert(r, lat, lon, x, y)) return false;
            break;
        case Projection::Polar:
            PolarConvert(r, lon, lat, x, y);
            break;
        case Projection::LatLon:
            // Regions whose plane runs past 180 degrees count longitude from 0 to 360: in "CA",
            // -80 becomes 280 and lies (280 - 260) / 80 = 0.25 across the picture. The world map
            // spans -180 to 180 and keeps the sign.
            x = (r.code != "WO" && lon < 0) ? lon + 360 : lon;
            y = lat;
            break;
    }
    ConvertXY(r, static_cast<float>(x), static_cast<float>(y), width, height, picX, picY);
    return true;
}

std::vector<StationEntry> ReadStationList(const std::string& path) {
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(path));
    for (int k = 0; k < 12; ++k) in.readString();
    std::vector<StationEntry> list;
    while (!in.atEndOfItems()) {
        StationEntry s;
        s.number = in.readDouble();
        // The end mark is tested before the other eight items are read, so it needs no full record
        // behind it.
        if (s.number == 99999) break;
        s.id = in.readString();
        s.name = in.readString();
        s.state = in.readString();
        s.elevation = in.readDouble();
        s.lat = in.readDouble();
        s.ns = in.readString();
        s.lon = in.readDouble();
        s.ew = in.readString();
        list.push_back(std::move(s));
    }
    return list;
}

// Both 0 and -1 fall outside all of these ranges. LoadWMOs relies on that to drop lines that carry
// neither a station number nor a mobile position.
bool InRegionRanges(const std::string& code, long n) {
    if (code == "US" || code == "NA") return (n >= 4000 && n <= 4999) || (n >= 70000 && n <= 82999) || (n >= 90000 && n <= 91999);
    if (code == "EU") return n >= 100 && n <= 69999;
    if (code == "ME") return n >= 1000 && n <= 69999;
    if (code == "RU") return n >= 100 && n <= 79999;
    return n >= 10 && n <= 99999;
}

std::vector<StationEntry> LoadWMOs(const std::vector<std::string>& listing, const std::vector<StationEntry>& stations,
                                   const std::string& code) {
    std::vector<StationEntry> placed;
    // Starts at 1, so element 0 is never matched and the index can serve as the sounding's number.
    for (std::size_t i = 1; i < listing.size(); ++i) {
        const std::string& line = listing[i];
        const std::string head = line.substr(0, 5);
        long number = 0;
        // With -1 the line skips the mobile parser, which is tried only for 0, and then fails the
        // range test.
        if (head.rfind("99...", 0) == 0) number = -1;
        else if (IntegerCheck(head).test == 0 && !head.empty()) number = std::stol(head);
        StationEntry e;
        bool mobile = false;
        if (number == 0) {
            const Mobile m = ReadMobile(line, e);
            if (m == Mobile::Skip) continue;
            mobile = m == Mobile::Entry;
        }
        if (!mobile) {
            if (!InRegionRanges(code, number)) continue;
            // Takes the first record with the number, so a later duplicate in the station list has
            // no effect. The record is copied below, which leaves the list unchanged.
            const auto found = std::find_if(stations.begin(), stations.end(), [&](const StationEntry& s) { return s.number == number; });
            if (found == stations.end()) continue;
            e = *found;
            e.tip = std::to_string(std::lround(e.number)) + " - " + e.id + " - " + e.name + " - " + e.state + " ";
        }
        e.sounding = static_cast<long>(i);
        e.line = line;
        placed.push_back(std::move(e));
    }
    return placed;
}

long PlaceLabels(std::vector<StationEntry>& entries, const Region& r, float width, float height) {
    long visible = 0;
    for (StationEntry& e : entries) {
        // Cleared first so that an entry refused by Project on this call does not keep the box of
        // an earlier one.
        e.boxed = false;
        float X = 0, Y = 0;
        if (!Project(r, e.SignedLat(), e.SignedLon(), width, height, X, Y)) continue;
        e.X = X, e.Y = Y;
        // The shipped station list writes "" where a station has no identifier.
        e.label = (e.id == "----" || e.id.empty()) ? Number5(e.number) : e.id;
        // Box size and its offset from the station, in twips. A station at (1000, 1000) gets a box
        // from 850 to 1325 across and from 850 to 1100 down.
        float w = 475, h = 250, dx = 150, dy = 150;
        // On the North America map a label such as "KABC" is cut to its last three characters and
        // takes a smaller box; labels without the leading K keep the normal size.
        if (r.code == "NA" && e.label.rfind('K', 0) == 0) {
            e.label = e.label.size() > 3 ? e.label.substr(e.label.size() - 3) : e.label;
            w = 400, h = 200;
        } else if (r.projection == Projection::Polar) {
            w = 500, h = 150, dx = 200, dy = 100;
        } else if (r.code == "WO") {
            w = 100, h = 200, dx = 0, dy = 0;
        }
        e.LabelLeft = X - dx, e.LabelTop = Y - dy, e.LabelRight = X - dx + w, e.LabelBottom = Y - dy + h;
        e.boxed = true;
        // Points on or beyond the picture's edge are not counted, yet they stay boxed, so the
        // result can be smaller than the number of boxed entries.
        if (X > 0 && X < width && Y > 0 && Y < height) ++visible;
    }
    return visible;
}

// Where boxes overlap, the entry that comes first in the list wins. The result is 1-based, the
// form WriteMultiCross expects in its choices.
long HitTest(const std::vector<StationEntry>& entries, float x, float y, bool worldMap) {
    const float m = worldMap ? 100.0f : 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const StationEntry& e = entries[i];
        if (!e.boxed) continue;
        // On the world map the area is moved up and to the left and made wider. A station at
        // (1000, 1000) has a box of 1000 to 1100 by 1000 to 1200, but is hit for x between 900 and
        // 1050 and y from 900 up to 1100.
        if (e.LabelLeft - m < x && x < e.LabelRight - m / 2 && e.LabelTop - m <= y && y < e.LabelBottom - m)
            return static_cast<long>(i + 1);
    }
    return 0;
}

void WriteMultiCross(const std::string& path, const std::string& folder, const std::string& file,
                     const std::vector<StationEntry>& entries, const std::vector<long>& chosen, bool numbered) {
    vb::ItemWriter out;
    out.writeText(folder).writeText(file).endLine();
    for (long k : chosen) {
        // An index of 0 or one past the end makes at() throw, and save is then not reached.
        const StationEntry& e = entries.at(static_cast<std::size_t>(k - 1));
        out.writeText(e.line);
        if (numbered) out.writeWhole(e.sounding);
        out.endLine();
    }
    out.save(path);
}

MapSettings GetWorldLoad() {
    MapSettings s;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(SettingsPath()));
        r.readString();
        r.readString();
        // Left comes before top in this file; SaveWorldLoad writes them in the same order.
        s.MapLeft = r.readInteger();
        s.MapTop = r.readInteger();
        s.RegionCode = r.readString();
        for (int k = 0; k < 3; ++k) r.readDouble();
        for (int k = 0; k < 3; ++k) r.readString();
        for (int k = 0; k < 3; ++k) r.readBoolean();
        return s;
    } catch (const std::exception&) {
        // Drops whatever was read before the failure, so the result is either the whole file's
        // values or all defaults, never a mixture.
        s = MapSettings{};
        try {
            SaveWorldLoad(s);
        } catch (const std::exception&) {
            // A settings folder that takes no file: the window works with the defaults.
        }
        return s;
    }
}

void SaveWorldLoad(const MapSettings& s) {
    if (!Paths.SettingsWritable) return;
    vb::ItemWriter w;
    w.writeText(settings::kMarker).endLine();
    w.writeText(VersionCode).endLine();
    w.writeWhole(s.MapLeft).writeWhole(s.MapTop).endLine();
    w.writeText(s.RegionCode).endLine();
    // Nine place holders that GetWorldLoad reads past: three numbers, three texts and three
    // booleans. Their count and order must match on both sides.
    w.writeWhole(0).writeWhole(0).writeWhole(0).writeText("").writeText("").writeText("");
    w.writeBool(false).writeBool(false).writeBool(false).endLine();
    w.save(SettingsPath());
}

bool ReadCacheText(const std::string& path, Region& r) {
    std::ifstream in(vb::ResolvePath(path), std::ios::binary);
    if (!in) return false;
    std::vector<std::vector<double>> lines;
    std::string text;
    while (lines.size() < 5 && std::getline(in, text)) {
        // The file is opened as binary, so the carriage return that WriteCacheText puts at each
        // line's end is still there. Left in place, it would make PointNumber refuse the last
        // field.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::vector<double> fields;
        std::stringstream ss(text);
        std::string item;
        while (std::getline(ss, item, ',')) {
            double v = 0;
            if (!PointNumber(Trim(item), v)) return false;
            fields.push_back(v);
        }
        lines.push_back(std::move(fields));
    }
    // The least number of fields per line. Extra fields are ignored, and the fifth line, height
    // and width, has to be present but is not copied into the region.
    const std::size_t want[5] = {4, 2, 4, 4, 2};
    if (lines.size() < 5) return false;
    for (int k = 0; k < 5; ++k)
        if (lines[k].size() < want[k]) return false;
    Region n = r;
    n.RegionWest = static_cast<int16_t>(lines[0][0]), n.RegionEast = static_cast<int16_t>(lines[0][1]);
    n.RegionNorth = static_cast<int16_t>(lines[0][2]), n.RegionSouth = static_cast<int16_t>(lines[0][3]);
    n.OffsetX = static_cast<int32_t>(lines[1][0]), n.OffsetY = static_cast<int32_t>(lines[1][1]);
    n.ProjParam1 = static_cast<float>(lines[2][0]), n.ProjParam2 = static_cast<float>(lines[2][1]);
    n.ProjParam3 = static_cast<float>(lines[2][2]), n.ProjParam4 = static_cast<float>(lines[2][3]);
    n.PlaneLeft = static_cast<float>(lines[3][0]), n.PlaneTop = static_cast<float>(lines[3][1]);
    n.PlaneRight = static_cast<float>(lines[3][2]), n.PlaneBottom = static_cast<float>(lines[3][3]);
    r = n;  // the derived angles stay those of the table
    return true;
}

// The base has no extension; the caller adds one for each file of the pair.
std::string CacheBase(const std::string& code) { return Paths.DriveP + "Velt_WMOmap_" + code; }

void WriteCacheText(const std::string& path, const Region& r, float width, float height) {
    // The classic locale writes a decimal point and no digit grouping. A decimal comma would look
    // like a field separator to ReadCacheText.
    auto n = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o << v;
        return o.str();
    };
    std::string text;
    text += n(r.RegionWest) + "," + n(r.RegionEast) + "," + n(r.RegionNorth) + "," + n(r.RegionSouth) + "\r\n";
    text += n(r.OffsetX) + "," + n(r.OffsetY) + "\r\n";
    text += n(r.ProjParam1) + "," + n(r.ProjParam2) + "," + n(r.ProjParam3) + "," + n(r.ProjParam4) + "\r\n";
    text += n(r.PlaneLeft) + "," + n(r.PlaneTop) + "," + n(r.PlaneRight) + "," + n(r.PlaneBottom) + "\r\n";
    // Height goes first here, although the function takes width first.
    text += n(height) + "," + n(width) + "\r\n";
    vb::WriteFileAtomic(path, text);
}

// The box is in whole degrees, and its east edge may pass 180, as in "AU" with 200. A code that is
// not in the table leaves the region's box as it was.
void SetMapDataBox(Region& r) {
    struct Box {
        const char* code;
        int16_t w, e, n, s;
    };
    static constexpr Box boxes[] = {
        {"NA", -200, -10, 90, -20}, {"US", -130, -60, 60, 10},   {"EU", -20, 50, 65, 25},   {"ME", 20, 70, 50, 5},
        {"RU", -30, 180, 89, 20},   {"SA", 60, 180, 50, -10},    {"SO", -100, -20, 20, -70}, {"AF", -30, 60, 40, -40},
        {"AU", 60, 200, 20, -80},   {"IN", 80, 180, 30, -20},    {"CJ", 70, 160, 60, -10},  {"MI", 0, 360, 30, -30},
        {"CA", -100, 0, 40, -30},   {"MD", -50, 40, 50, -20},    {"NP", -180, 180, 90, 0},  {"SP", -180, 180, 0, -90},
        {"WO", -180, 180, 90, -90},
    };
    for (const Box& b : boxes)
        if (r.code == b.code) r.RegionWest = b.w, r.RegionEast = b.e, r.RegionNorth = b.n, r.RegionSouth = b.s;
}

std::vector<std::string> FindMaps(const std::string& mapList, const Region& r) {
    std::vector<std::string> names;
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(mapList));
        const float W = r.RegionWest, E = r.RegionEast, N = r.RegionNorth, S = r.RegionSouth;
        while (!in.atEndOfItems()) {
            const std::string name = in.readString();
            if (name == "END") break;
            // The record gives latMax before latMin. Separate declarators are evaluated from left
            // to right, so the reads follow the file's order; as arguments of one call they might
            // not.
            const float lonMin = in.readSingle(), lonMax = in.readSingle(), latMax = in.readSingle(), latMin = in.readSingle();
            // The first flag says that a west or east edge of the region falls within the file's
            // longitudes, the second that an edge of the file falls within the region's.
            const bool across = (lonMin < W && W < lonMax) || (lonMin < E && E < lonMax);
            const bool inside = (W <= lonMin && lonMin <= E) || (W <= lonMax && lonMax <= E);
            // Latitude edges of the region are paired with the first flag, those of the file with
            // the second. For "US" (-130 to -60, 10 to 60), a file covering -100 to -80 and 20 to
            // 40 is taken because its top edge, 40, lies between 10 and 60 and its sides lie
            // inside.
            const bool taken = (latMin < N && N < latMax && across) || (latMin < S && S < latMax && across) ||
                               (S < latMax && latMax < N && inside) || (S < latMin && latMin < N && inside) ||
                               r.code == "WO" || r.code == "MI";
            // Past 999 names the list is still read to its end, but nothing more is added.
            if (taken && names.size() < 999) names.push_back(name);
        }
    } catch (const std::exception&) {
        // A missing list or a bad record: the files taken so far stay.
    }
    return names;
}

std::vector<std::pair<float, float>> FillPoints(const Region& r, float width, float height) {
    using LatLon = std::pair<float, float>;
    // Five points of the first and third groups are left out: in the shipped map data they lie
    // on land, inside the outlines of Michigan (46, -86.5), Minnesota (47.6, -91), Ontario
    // (42.4, -81.9) and (42.9, -80), and of Uzbekistan (44.3, 60), where no Aral Sea is drawn;
    // a fill from them would paint that land as water.
    static const std::vector<LatLon> common = {{45, -130},   {30.4f, -113.6f}, {48.5f, -87.5f}, {47, -87.5f},
                                               {47.3f, -91}, {43, -87.5f},     {43, -86.8f},    {42.1f, -87.6f},
                                               {45, -83},    {45, -82},        {45.5f, -81.5f}, {42, -82},
                                               {42.25f, -80.6f}, {43.9f, -78.6f}, {43.7f, -78.6f}, {8.5f, -79.4f},
                                               {10.1f, -71.9f}};
    std::vector<LatLon> points;
    const std::string& c = r.code;
    // The pair type is the same as for the points but the meaning differs: latitude and longitude
    // there, picture x and y here.
    std::vector<std::pair<float, float>> twips;
    // Outside Lambert the starting points are picture positions already and return without passing
    // through Project.
    if (r.projection != Projection::Lambert) {
        if (c == "MI") twips = {{1500, 10}};
        else if (c == "CA") twips = {{5500, 1000}};
        // The pole cross runs through the picture's centre, where a fill would start on black
        // and paint nothing: the Arctic fill starts 60 twips (4 pixels) right of and below it.
        else if (c == "NP") twips = {{width / 2 + 60, height / 2 + 60}};
        else twips = {{1, 1}};
        return twips;
    }
    // Africa starts from an empty list, the other Lambert regions from the common points. "NA" and
    // "SO" have no line of their own below and use just those.
    if (c != "AF") points = common;
    auto add = [&](std::initializer_list<LatLon> more) { points.insert(points.end(), more); };
    if (c == "US") add({{58, -85}, {30, -70}, {41.2f, -73}, {42.7f, -79.6f}, {42, -83.1f}, {41.8f, -83.3f}, {43.9f, -83.8f}});
    if (c == "ME" || c == "EU" || c == "RU") add({{35, 30}, {56, 18}, {43, 32}, {65.9f, 37}, {10, 60}, {40, 51.9f}});
    if (c == "SA") add({{10, 110}, {10, 90}});
    if (c == "AF") add({{-20, 40}, {20, 39}, {35, 30}});
    if (c == "AU") add({{-20, 110}});
    if (c == "IN") add({{2, 122}});
    if (c == "CJ") add({{20, 130}});
    if (c == "MD") add({{35, 30}});
    for (const LatLon& p : points) {
        float x = 0, y = 0;
        // A point that Project refuses is left out, so the result can be shorter than the list of
        // points.
        if (Project(r, p.first, p.second, width, height, x, y)) twips.emplace_back(x, y);
    }
    return twips;
}

}  // namespace velt::stationmap
