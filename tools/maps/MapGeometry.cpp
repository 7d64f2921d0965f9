/*
 * Works out which part of the earth a decoded grid covers, picks the coastline files that touch it
 * and draws them with the grid's points. The steps pass their results through the shared GridMap
 * state: SizeMap leaves the grid bounds and the square rectangle, GetMapList reads the rectangle
 * and leaves the file names, and PlotMap reads both. The map-data reader underneath also serves
 * the map-data maker, and reports bad input by returning false instead of raising. The rectangle
 * of a finished map can be saved and restored without sizing it again.
 */
#include "tools/maps/MapGeometry.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GridArrays.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "tools/maps/GridMapState.h"

namespace velt::gridmap {

namespace {

// The items of a comma-separated text read one at a time across line ends; quotes around a
// text are dropped.
class Items {
public:
    explicit Items(std::string bytes) : data_(std::move(bytes)) {}
    // Nothing is returned at the end of the data or for a quote that is never closed; an item that
    // is merely empty comes back as an empty string. So "a,,b" gives "a", "" and "b", but a comma
    // at the end of a line adds no empty item, because line breaks are skipped before the next
    // one.
    std::optional<std::string> next() {
        while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t' || data_[pos_] == '\r' || data_[pos_] == '\n'))
            ++pos_;
        if (pos_ >= data_.size()) return std::nullopt;
        std::string item;
        if (data_[pos_] == '"') {
            const std::size_t close = data_.find('"', pos_ + 1);
            if (close == std::string::npos) return std::nullopt;
            item = data_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
        } else {
            while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n') item += data_[pos_++];
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        }
        while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
        // Only one comma is taken, so that a second one directly behind it still counts as an
        // empty item.
        if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
        return item;
    }
    // The next item as a number; nothing when it is missing or no number.
    std::optional<double> number();
    // The next item as a segment's header value: a number, an empty item being 0.
    std::optional<double> header();

private:
    std::string data_;
    std::size_t pos_ = 0;
};

// The whole item has to be a finite number: "12x", "nan" and an empty text are refused, where
// strtod alone would accept the first two.
std::optional<double> AsNumber(const std::string& item) {
    if (item.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(item.c_str(), &end);
    if (end == item.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> Items::number() {
    const auto item = next();
    return item ? AsNumber(*item) : std::nullopt;
}

// Differs from number() in one case: an empty item counts as 0 here, while a missing one still
// gives nothing.
std::optional<double> Items::header() {
    const auto item = next();
    if (!item) return std::nullopt;
    return item->empty() ? std::optional<double>(0) : AsNumber(*item);
}

// Turns a failed read into an empty result, so callers handle a missing file as an ordinary case.
std::optional<std::string> FileBytes(const std::string& path) {
    try {
        return vb::ReadFileBytes(vb::ResolvePath(path));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The whole-number quotient truncated toward zero.
long Quotient(double n, long s) { return static_cast<long>(std::trunc(n / static_cast<double>(s))); }

long DotColor() {
    const GridMapState& v = GridMap;
    if (v.SatelliteGrid) return platform::QBColor(0);
    // The product is formed as a double so that large grids cannot overflow it. A grid of 361 x
    // 720 = 259920 points gets the lighter grey until the user's zoom level is other than 0.
    const bool small = static_cast<double>(v.gLats) * v.gLons <= 25000 || v.ZoomLevel != 0;
    return platform::QBColor(small ? 8 : 7);
}

}  // namespace

void SizeMap() {
    WHATSUB("SizeMap");
    GridMapState& v = GridMap;
    LogCheck("WorldMap:SizeMap:100  gLats=" + vb::Str(static_cast<long>(v.gLats)));
    LogCheck("WorldMap:SizeMap:100  gLons=" + vb::Str(static_cast<long>(v.gLons)));
    long s = 2;
    double latMax = -90, latMin = 90, lonMin = 180, lonMax = -180;
    // Widens the bounds to whole degrees outside the point: latitude 40.3 sets latMax to 41, and
    // 24.6 sets latMin to 24. Later points are compared with the rounded bound, so 40.9 changes
    // nothing.
    auto take = [&](double lat, double lon, bool useLat, bool useLon) {
        if (useLat) {
            if (lat > latMax) latMax = vb::RoundEven(lat + 0.5);
            if (lat < latMin) latMin = vb::RoundEven(lat - 0.5);
        }
        if (useLon) {
            if (lon < lonMin) lonMin = vb::RoundEven(lon - 0.5);
            if (lon > lonMax) lonMax = vb::RoundEven(lon + 0.5);
        }
    };
    // Satellite points lie in row 0 of LatLon3D and are taken without a bitmap test; grid points
    // count only where BitMap2D is 1.
    if (v.SatelliteGrid) {
        s = 1;
        for (long p = 1; p <= v.gLats; ++p) take(Grids.LatLon3D(p, 0, 1), 0, true, false);
        for (long p = 1; p <= v.gLons; ++p) take(0, Grids.LatLon3D(p, 0, 2), false, true);
    } else {
        for (long j = 1; j <= v.gLats; ++j)
            for (long i = 1; i <= v.gLons; ++i)
                if (Grids.BitMap2D(i, j) == 1) take(Grids.LatLon3D(i, j, 1), Grids.LatLon3D(i, j, 2), true, true);
    }
    v.GridMapNumber = vb::CInt(Grids.Grid5D(0, 0, 1, 0, 0).value());
    const int map = v.GridMapNumber;
    bool problem = false;
    // These grid numbers have fixed bounds that replace the ones just measured, so they also skip
    // the limits test below.
    if (map == 3 || map == 4) {
        latMax = 90, latMin = -90, lonMin = -180, lonMax = 180;
    } else if (map == 221) {
        latMax = 47, latMin = 0, lonMin = -146, lonMax = 146;
    } else if (map == 240) {
        latMax = 55, latMin = 19, lonMin = -135, lonMax = -60;
    } else {
        const double west = map == 211 ? -230 : -180;
        problem = latMax > 90 || latMin < -90 || lonMin < west || lonMax > 180;
    }
    v.GridLatMax = static_cast<float>(latMax), v.GridLatMin = static_cast<float>(latMin);
    v.GridLonMin = static_cast<float>(lonMin), v.GridLonMax = static_cast<float>(lonMax);
    if (problem)
        DecoderNotice("Map construction exceeds lat/lon limits.\r\n\r\nContact NIV for assistance.",
                      platform::style::OKOnly + platform::style::Exclamation, Paths.DataFileName + "  grid problem");

    // Each side moves outward to a multiple of s. With s = 2, bounds of 41 and 24 north, -126 and
    // -60 east give y1 = 42, y2 = 22, x1 = -128 and x2 = -58. Quotient truncates toward zero,
    // which is why the sign of k matters.
    long k = Quotient(latMax, s);
    double y1 = s * k + s;
    if (k < 0) y1 += s;
    y1 = std::min(y1, 90.0);
    k = Quotient(latMin, s);
    double y2 = std::max(static_cast<double>(s * k - s), -90.0);
    k = Quotient(lonMin, s);
    double x1 = s * k - s;
    if (k > 0) x1 += s;
    x1 = std::max(x1, -180.0);
    k = Quotient(lonMax, s);
    double x2 = std::min(static_cast<double>(s * k + s), 180.0);

    const long dx = static_cast<long>(std::fabs(x1 - x2)), dy = static_cast<long>(std::fabs(y1 - y2));
    // The shorter side is widened evenly to make a square, an odd degree going south or east. In
    // the example above dx = 70 and dy = 20, so 25 is added at both ends and the latitudes run
    // from 67 to -3.
    if (dx > dy) {
        const long d = dx - dy, half = d / 2, rest = half + d % 2;
        y1 += half, y2 -= rest;
        // What sticks out past the pole is moved to the other end before y1 is cut back: 105 and
        // 35 become 90 and 20, still 70 degrees apart.
        if (y1 > 90) y2 -= y1 - 90, y1 = 90;
        // The square takes precedence over the pole limit: if dx is more than 180, y1 ends up
        // above 90.
        if (y2 < -90) y1 += -90 - y2, y2 = -90;
    } else if (dy > dx) {
        const long d = dy - dx, half = d / 2, rest = half + d % 2;
        x1 -= half, x2 += rest;
        if (x1 < -180) x2 += -180 - x1, x1 = -180;
        if (x2 > 180) x1 -= x2 - 180, x2 = 180;
    }
    LogCheck("WorldMap:SizeMap:900  GridMapNumber=" + vb::Str(static_cast<long>(map)));
    // The whole-earth maps become a square of 360 x 360 degrees, so the rectangle reaches beyond
    // both poles.
    if (map == 3 || map == 4) y1 = 180, y2 = -180, x1 = -180, x2 = 180;
    v.MapX1 = static_cast<float>(x1), v.MapX2 = static_cast<float>(x2);
    v.MapY1 = static_cast<float>(y1), v.MapY2 = static_cast<float>(y2);
}

void GetMapList() {
    WHATSUB("GetMapList");
    GridMapState& v = GridMap;
    // Slot 0 stays an empty placeholder and the names start at 1, where PlotMap begins. The size
    // test below therefore lets in kMaxMapFiles names.
    v.MapFiles.assign(1, std::string());
    const auto bytes = FileBytes(Paths.DriveP + "MapList.txt");
    if (!bytes) return;
    Items items(*bytes);
    const double X1 = v.MapX1, X2 = v.MapX2, Y1 = v.MapY1, Y2 = v.MapY2;
    for (;;) {
        const auto name = items.next();
        if (!name || *name == "END") return;
        // The order must match the one MakeMapList writes: lonMin, lonMax, latMax, latMin.
        // Separate declarators are read from left to right, which arguments of a single call would
        // not guarantee.
        const auto W = items.number(), E = items.number(), N = items.number(), S = items.number();
        if (!W || !E || !N || !S) return;
        // acrossX finds a side of the map within the file's box, insideX a side of the box within
        // the map. Joined with the latitude tests, they choose a file when a corner of one
        // rectangle lies in the other.
        const bool acrossX = (*W < X1 && X1 < *E) || (*W < X2 && X2 < *E);
        const bool insideX = (X1 <= *W && *W <= X2) || (X1 <= *E && *E <= X2);
        const bool chosen = (*S < Y1 && Y1 < *N && acrossX) || (*S < Y2 && Y2 < *N && acrossX) ||
                            (Y2 < *N && *N < Y1 && insideX) || (Y2 < *S && *S < Y1 && insideX);
        if (chosen && v.MapFiles.size() <= kMaxMapFiles) v.MapFiles.push_back(*name);
    }
}

namespace {
// A segment is an identifier, two or three header values, longitude and latitude pairs, then END;
// another END in place of an identifier closes the file. In "7,0,0,0,-75,40,-74,41,END,END" the
// first header value is 0, so three are skipped and two points are handed on.
bool WalkMapData(const std::string& path, bool source, const std::function<void(const MapSegment&)>& segment) {
    const auto bytes = FileBytes(path);
    if (!bytes) return false;
    Items items(*bytes);
    if (source && !items.next()) return false;  // the title
    bool identifier = true;  // the next segment starts with its identifier item
    for (;;) {
        if (identifier) {
            const auto id = items.next();
            if (!id) return false;  // the file ended without its closing "END"
            if (*id == "END") return true;
        }
        // Set again for each segment, so a missing identifier is accepted only directly after the
        // segment that caused it.
        identifier = true;
        // The header values are read past, never used: an empty one (two commas together)
        // stands for 0, and a first value of 0 brings a third.
        const auto first = items.header(), second = items.header();
        if (!first || !second) return false;
        if (*first == 0 && !items.header()) return false;
        MapSegment points;
        for (;;) {
            const auto lon = items.next();
            if (!lon) return false;
            if (*lon == "END") break;
            const auto x = AsNumber(*lon);
            if (!x) return false;
            const auto lat = items.next();
            if (!lat) return false;
            if (*lat == "END") {
                // A lone longitude: the next segment has no identifier item.
                identifier = points.size() < 2;
                break;
            }
            const auto y = AsNumber(*lat);
            if (!y) return false;
            points.emplace_back(*x, *y);
        }
        // Source files hand on empty segments as well, because MakeBinary writes a marker for each
        // segment it receives.
        if (!points.empty() || source) segment(points);
    }
}
}  // namespace

bool ReadMapData(const std::string& path, const std::function<void(const MapSegment&)>& segment) {
    return WalkMapData(path, false, segment);
}

bool ReadMapSource(const std::string& path, const std::function<void(const MapSegment&)>& segment) {
    return WalkMapData(path, true, segment);
}

long PlotGridPoints(platform::Surface& picture) {
    const GridMapState& v = GridMap;
    picture.SetDrawWidth(std::clamp<int>(v.ZoomLevel, 1, 3));
    const long color = DotColor();
    long dots = 0;
    if (v.SatelliteGrid) {
        for (long p = 1; p <= v.gLats; ++p, ++dots) picture.PSet(Grids.LatLon3D(p, 0, 2), Grids.LatLon3D(p, 0, 1), color);
    } else {
        for (long j = 1; j <= v.gLats; ++j) {
            for (long i = 1; i <= v.gLons; ++i) {
                const double lat = Grids.LatLon3D(i, j, 1);
                double lon = Grids.LatLon3D(i, j, 2);
                // Longitudes counted from 0 to 360 are folded first, 285 becoming -75, because the
                // bounds test and the picture's scale use the folded form.
                if (lon > 180) lon -= 360;
                if (v.GridLatMin <= lat && lat <= v.GridLatMax && v.GridLonMin <= lon && lon <= v.GridLonMax &&
                    Grids.BitMap2D(i, j) == 1) {
                    picture.PSet(lon, lat, color);
                    ++dots;
                }
            }
        }
    }
    // The width stays set on the picture, so the coastlines that PlotMap draws next get this one
    // and not that of the dots.
    picture.SetDrawWidth(Pgm.ThickLines + 1);
    return dots;
}

void PlotMap(platform::Surface& picture, const std::string& word, const MapProgress& progress) {
    WHATSUB("PlotMap");
    const GridMapState& v = GridMap;
    picture.Cls();
    // The scale must be set before any drawing, since the points are passed in degrees.
    picture.Scale(v.MapX1, v.MapY1, v.MapX2, v.MapY2);
    GridMap.GridDots = PlotGridPoints(picture);
    double percent = 0;
    long counter = 0, repaint = 0;
    if (progress.Gauge) progress.Gauge(0);
    const long black = platform::QBColor(0);
    for (std::size_t n = 1; n < v.MapFiles.size(); ++n) {
        // A file that cannot be read is passed over from its first bad item on.
        ReadMapData(Paths.DriveP + "MapData/" + v.MapFiles[n], [&](const MapSegment& points) {
            // A segment that ended before its second point is no line: it leaves no mark.
            if (points.size() < 2) return;
            picture.Line(points[0].first, points[0].second, points[1].first, points[1].second, black);
            for (std::size_t k = 2; k < points.size(); ++k) {
                // Continues from the end of the previous stroke, so the points of a segment have
                // to be drawn in order.
                picture.LineTo(points[k].first, points[k].second, black);
                // The count runs on across segments and files and trips at every 51st point; ten
                // of those make a repaint. The gauge shows activity, not the share done: at 0.01 a
                // step it needs about 510000 points to reach 100 and start over.
                if (++counter > 50) {
                    counter = 0;
                    percent += 0.01;
                    if (percent > 100) percent = 0;
                    if (progress.Gauge) progress.Gauge(percent);
                    if (++repaint >= 10 && word != "begin") {
                        repaint = 0;
                        if (progress.Repaint) progress.Repaint();
                    }
                }
            }
        });
    }
    if (word != "begin" && progress.Gauge) progress.Gauge(0);
}

// The order is fixed: GetMapList compares against the rectangle SizeMap stores, and PlotMap draws
// the files GetMapList chose.
void MakeMap(platform::Surface& picture, const std::string& word, const MapProgress& progress) {
    SizeMap();
    GetMapList();
    PlotMap(picture, word, progress);
}

std::string MapCacheName(bool defaultMap) {
    const GridMapState& v = GridMap;
    // Any file type other than exactly ".CDF" gets the "Grib" name.
    return Paths.DriveUser + (v.GridFileType == ".CDF" ? "CDF" : "Grib") + (defaultMap ? "DefaultMapv67" : "FullMapv67") +
           v.MapIdentifier;
}

// The order of the five values is shared with ReadMapRectangle, so both must change together. The
// grid bounds are not saved.
void WriteMapRectangle(const std::string& txtPath) {
    const GridMapState& v = GridMap;
    vb::ItemWriter w;
    w.writeSingle(v.MapX1).writeSingle(v.MapX2).endLine();
    w.writeSingle(v.MapY1).writeSingle(v.MapY2).endLine();
    w.writeWhole(v.ZoomLevel).endLine();
    w.save(txtPath);
}

bool ReadMapRectangle(const std::string& txtPath) {
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(txtPath));
        // Everything is read into locals before GridMap is touched, so a file that breaks off
        // halfway leaves the current rectangle and zoom level as they were.
        const float x1 = r.readSingle(), x2 = r.readSingle(), y1 = r.readSingle(), y2 = r.readSingle();
        const int16_t zoom = r.readInteger();
        GridMapState& v = GridMap;
        v.MapX1 = x1, v.MapX2 = x2, v.MapY1 = y1, v.MapY2 = y2, v.ZoomLevel = zoom;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace velt::gridmap
