#include "tools/maps/GridFinders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"
#include "tools/maps/GridMapState.h"

namespace velt::gridmap {

namespace {

namespace st = platform::style;

// The four points of a quasi-regular grid lie in a fixed matrix of 73 x 73 places.
constexpr int kQuasiPlaces = 73;
// The start of every nearest-point search, larger than any distance in degrees.
constexpr float kFar = 10000;

bool LatLonMap(int n) { return n == 0 || n == 3 || n == 4 || n == 255; }
bool QuasiMap(int n) { return n >= 37 && n <= 44; }

// A location outside the grid: the box, then GridError; the window clears its progress line.
void OutsideGrid(const std::string& sentence) {
    DecoderNotice(sentence + std::string(vb::CrLf2) + "Please select another location within the grid.",
                  st::OKOnly + st::Information, "Sounding generation error");
    Words.ErrorMSG = kGridError;
    if (GridMapWindow.ProgressCleared) GridMapWindow.ProgressCleared();
}

// Nearest whole number, halves to the even one; nothing for a value no column can have.
bool WholeIndex(double x, long& out) {
    if (!std::isfinite(x) || std::fabs(x) > 1e9) return false;
    out = static_cast<long>(vb::RoundEven(x));
    return true;
}

// The differences of the location from grid point (c, r), each in single precision with an
// exact 0 replaced by 0.00001; `wrap` reduces a point longitude above 180 by 360 first.
struct Offsets {
    float dLon = 0, dLat = 0;
    float distance() const { return std::sqrt(dLon * dLon + dLat * dLat); }
};
Offsets OffsetsTo(long c, long r, bool wrap) {
    const GridMapState& v = GridMap;
    float lon = static_cast<float>(Grids.LatLon3D(c, r, 2));
    if (wrap && lon > 180) lon -= 360;
    Offsets o;
    o.dLon = v.CursorLon - lon;
    o.dLat = v.CursorLat - static_cast<float>(Grids.LatLon3D(c, r, 1));
    if (o.dLon == 0) o.dLon = 0.00001f;
    if (o.dLat == 0) o.dLat = 0.00001f;
    return o;
}

void PutPoint(int k, float distance, long c, long r) {
    Grids.GridPick(k, 0) = distance;
    Grids.GridPick(k, 1) = static_cast<float>(c);
    Grids.GridPick(k, 2) = static_cast<float>(r);
}

// Items (k, 0) hold the four distances; they become 1 / distance, scaled so that the largest
// is 10 when it is above 10.
void Weights() {
    float largest = 0;
    for (int k = 1; k <= 4; ++k) {
        Grids.GridPick(k, 0) = 1.0f / Grids.GridPick(k, 0);
        if (Grids.GridPick(k, 0) > largest) largest = Grids.GridPick(k, 0);
    }
    if (largest > 10)
        for (int k = 1; k <= 4; ++k) Grids.GridPick(k, 0) = Grids.GridPick(k, 0) * (10.0f / largest);
}

void WindRotation() {
    GridMapState& v = GridMap;
    const float a = (v.CursorLon * v.DegToRad - v.GridLoV) * v.ConeFactor;
    v.WindRotSin = -std::sin(a);
    v.WindRotCos = std::cos(a);
}

int Sign(float x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Point 1 at (i, j) and its neighbours toward the location: false when one falls beyond the
// grid's columns 1..nx or rows 1..ny.
bool FourPoints(long i, long j, long nx, long ny, bool wrap) {
    const GridMapState& v = GridMap;
    const Offsets first = OffsetsTo(i, j, wrap);
    PutPoint(1, first.distance(), i, j);
    const long i2 = i + Sign(first.dLon) * v.GridScanI;
    if (i2 < 1 || i2 > nx) return false;
    PutPoint(2, OffsetsTo(i2, j, wrap).distance(), i2, j);
    const long j2 = j + Sign(first.dLat) * v.GridScanJ;
    if (j2 < 1 || j2 > ny) return false;
    PutPoint(3, OffsetsTo(i, j2, wrap).distance(), i, j2);
    PutPoint(4, OffsetsTo(i2, j2, wrap).distance(), i2, j2);
    return true;
}

// The latitude and longitude tests of the regular and quasi-regular finders, on values plus
// 200 so that every one of them is positive.
bool InsideBounds(bool satelliteExempt) {
    const GridMapState& v = GridMap;
    const float lat1 = v.GridLat1 + 200, lat2 = v.GridLat2 + 200;
    const float lon1 = v.GridLon1 + 200, lon2 = v.GridLon2 + 200;
    const float lat = v.CursorLat + 200, lon = v.CursorLon + 200;
    const float north = lat1 > lat2 ? lat1 : lat2, south = lat1 > lat2 ? lat2 : lat1;
    if (lat < south || lat > north) return false;
    if (std::fabs(lon1 - lon2) > 1 && !(satelliteExempt && v.SatelliteGrid)) {
        if (lon < lon1 || lon > lon2) return false;
    }
    return true;
}

// The column of a whole-globe grid (maps 3 and 4, which hold their columns from 0 degrees
// east) whose own longitude in row 1 is nearest to the location's, the first of equals.
long GlobeColumn() {
    const GridMapState& v = GridMap;
    long best = 1;
    double bestDiff = kFar;
    for (long c = 1; c <= v.gLons; ++c) {
        double d = std::fmod(static_cast<double>(v.CursorLon) - Grids.LatLon3D(c, 1, 2), 360.0);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        if (std::fabs(d) < bestDiff) bestDiff = std::fabs(d), best = c;
    }
    return best;
}

}  // namespace

void GridProjectionSetup() {
    GridMapState& v = GridMap;
    const auto& h = Grids.Grid5D;
    auto item = [&](long a, long b, long c, long d, long e) { return static_cast<float>(h(a, b, c, d, e).value()); };
    v.GridMapNumber = vb::CInt(h(0, 0, 1, 0, 0).value());
    const int n = v.GridMapNumber;
    if (LatLonMap(n) || n == 240 || QuasiMap(n)) {
        v.DegToRad = 1;
    } else {
        v.QuarterPi = std::atan(1.0f);
        v.EarthRadius = 6367470;
        // 22/7 for pi, as the grid's own tables were built.
        v.DegToRad = static_cast<float>((22.0 / 7.0) / 180.0);
    }
    v.GridLatin = item(0, 0, 0, 0, 1) * v.DegToRad;
    v.GridLoV = item(0, 0, 0, 0, 2) * v.DegToRad;
    v.GridLat1 = item(0, 0, 0, 0, 3) * v.DegToRad;
    v.GridLon1 = item(0, 0, 0, 0, 4) * v.DegToRad;
    v.GridLat2 = item(1, 0, 0, 0, 3) * v.DegToRad;
    v.GridLon2 = item(1, 0, 0, 0, 4) * v.DegToRad;
    if (v.GridLon2 == -1 && (n == 3 || n == 4)) {
        v.GridLat2 = -90;
        v.GridLon1 = -180;
        v.GridLon2 = 180;
    }
    if (v.GridLat1 == 90 && n == 0 && v.GridLat2 == -90) {
        v.GridLon1 = -180;
        v.GridLon2 = 180;
    }
    v.GridDX = item(0, 0, 0, 0, 5);
    v.GridDY = item(0, 0, 0, 0, 6);
    v.GridScanI = vb::CInt(h(0, 1, 0, 0, 1).value());
    v.GridScanJ = vb::CInt(h(0, 1, 0, 0, 2).value());
    if (n != 240) {
        const float cone = std::sin(v.GridLatin);
        v.ConeFactor = cone;
        // R F of the cone tangent at GridLatin: cos^(1-n) (1+sin)^n R / n.
        if (cone != 0)
            v.ConeScale = std::pow(std::cos(v.GridLatin), 1 - cone) * (std::pow(1 + cone, cone) * v.EarthRadius / cone);
    }
}

float LambertX(float lon, float lat) {
    const GridMapState& v = GridMap;
    const float t = std::pow(std::tan(v.QuarterPi - lat / 2), v.ConeFactor);
    const float a = (lon - v.GridLoV) * v.ConeFactor;
    return t * v.ConeScale * std::sin(a);
}

float LambertY(float lon, float lat) {
    const GridMapState& v = GridMap;
    const float t = std::pow(std::tan(v.QuarterPi - lat / 2), v.ConeFactor);
    const float a = (lon - v.GridLoV) * v.ConeFactor;
    return -v.ConeScale * t * std::cos(a);
}

void FindLambertPoints() {
    WHATSUB("FindLambertPoints");
    const GridMapState& v = GridMap;
    Grids.GridPick.redim(4, 2);
    Words.ErrorMSG.clear();
    const long nx = Grids.LatLon3D.ubound(1), ny = Grids.LatLon3D.ubound(2);
    const float x1 = LambertX(v.GridLon1, v.GridLat1), y1 = LambertY(v.GridLon1, v.GridLat1);
    const float lon = v.CursorLon * v.DegToRad, lat = v.CursorLat * v.DegToRad;
    const float x = LambertX(lon, lat), y = LambertY(lon, lat);
    long i = 0, j = 0;
    const bool placed = WholeIndex(1 + (x - x1) / v.GridDX, i) && WholeIndex(1 + (y - y1) / v.GridDY, j);
    if (!placed || i < 1 || i > nx || j < 1 || j > ny || !FourPoints(i, j, nx, ny, false))
        return OutsideGrid("Selected location exists outside the data grid.");
    Weights();
    WindRotation();
}

void FindLatLonPoints() {
    WHATSUB("FindLatLonPoints");
    const GridMapState& v = GridMap;
    Grids.GridPick.redim(4, 2);
    Words.ErrorMSG.clear();
    const std::string outside = "Selected location falls outside the data grid.";
    if (!InsideBounds(true)) return OutsideGrid(outside);
    long i = 0, j = 0;
    if (v.GridFileType != ".GRB") {
        float best = kFar;
        for (long r = 1; r <= v.gLats; ++r) {
            const float d = std::fabs(static_cast<float>(Grids.LatLon3D(1, r, 1)) - v.CursorLat);
            if (d < best) best = d, j = r;
        }
        best = kFar;
        for (long c = 1; c <= v.gLons; ++c) {
            const float d = std::fabs(static_cast<float>(Grids.LatLon3D(c, 1, 2)) - v.CursorLon);
            if (d < best) best = d, i = c;
        }
    } else {
        const float lon = v.CursorLon + 200, lat = v.CursorLat + 200;
        if (!WholeIndex(std::fabs(lon - (v.GridLon1 + 200)) / v.GridDX, i) ||
            !WholeIndex(std::fabs(lat - (v.GridLat1 + 200)) / v.GridDY, j))
            return OutsideGrid(outside);
        ++i, ++j;
    }
    if (v.GridMapNumber == 3 || v.GridMapNumber == 4) i = GlobeColumn();
    if (i < 1 || i > v.gLons || j < 1 || j > v.gLats || !FourPoints(i, j, v.gLons, v.gLats, true))
        return OutsideGrid(outside);
    Weights();
    WindRotation();
}

void FindQuasiPoints() {
    WHATSUB("FindQuasiPoints");
    Grids.GridPick.redim(4, 2);
    Words.ErrorMSG.clear();
    if (!InsideBounds(false)) return OutsideGrid("Selected location falls outside the Quasi data grid.");
    // The distance of every real point into item 0; the list in the same order, rows outer.
    std::vector<float> D(1);
    D.reserve(kQuasiPlaces * kQuasiPlaces + 1);
    for (long r = 1; r <= kQuasiPlaces; ++r) {
        for (long c = 1; c <= kQuasiPlaces; ++c) {
            const float d = Grids.BitMap2D(c, r) == 1 ? OffsetsTo(c, r, false).distance() : kFar;
            Grids.LatLon3D(c, r, 0) = d;
            D.push_back(d);
        }
    }
    // The four smallest in ascending order; the first place holding a distance is its point, so
    // equal distances give the same point twice.
    std::partial_sort(D.begin() + 1, D.begin() + 5, D.end());
    for (int n = 1; n <= 4; ++n) {
        bool found = false;
        for (long r = 1; r <= kQuasiPlaces && !found; ++r) {
            for (long c = 1; c <= kQuasiPlaces && !found; ++c) {
                if (static_cast<float>(Grids.LatLon3D(c, r, 0)) == D[static_cast<std::size_t>(n)]) {
                    PutPoint(n, D[static_cast<std::size_t>(n)], c, r);
                    found = true;
                }
            }
        }
    }
    Weights();
}

void FindSatellitePoint() {
    WHATSUB("FindSatellitePoint");
    const GridMapState& v = GridMap;
    float best = kFar;
    long chosen = 0;
    for (long k = 1; k <= v.gLats; ++k) {
        const float dLat = std::fabs(static_cast<float>(Grids.LatLon3D(k, 0, 1)) - v.CursorLat);
        const float dLon = std::fabs(static_cast<float>(Grids.LatLon3D(k, 0, 2)) - v.CursorLon);
        const float d = std::sqrt(dLat * dLat + dLon * dLon);
        if (d < best) best = d, chosen = k;
    }
    Grids.GridPick.redim(4, 4);
    Grids.GridPick(0, 0) = static_cast<float>(chosen);
}

void FindNearestGridPoint() {
    WHATSUB("FindNearestGridPoint");
    const GridMapState& v = GridMap;
    float best = kFar;
    long bc = 0, br = 0;
    for (long r = 1; r <= v.gLats; ++r) {
        for (long c = 1; c <= v.gLons; ++c) {
            const float dLon = v.CursorLon - static_cast<float>(Grids.LatLon3D(c, r, 2));
            const float dLat = v.CursorLat - static_cast<float>(Grids.LatLon3D(c, r, 1));
            const float d = std::sqrt(dLon * dLon + dLat * dLat);
            if (d < best) best = d, bc = c, br = r;
        }
    }
    Grids.GridPick.redim(4, 2);
    for (int k = 1; k <= 4; ++k) {
        Grids.GridPick(k, 0) = 1;
        Grids.GridPick(k, 1) = static_cast<float>(bc);
        Grids.GridPick(k, 2) = static_cast<float>(br);
    }
}

void FindGridPoints() {
    const GridMapState& v = GridMap;
    const int n = v.GridMapNumber;
    if (LatLonMap(n)) {
        if (v.SatelliteGrid) return FindSatellitePoint();
        return FindLatLonPoints();
    }
    if (QuasiMap(n)) return FindQuasiPoints();
    if (n == 240) return FindNearestGridPoint();
    FindLambertPoints();
}

}  // namespace velt::gridmap
