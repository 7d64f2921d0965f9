#include "formats/GribEdition1.h"

#include <cmath>

#include "formats/GribState.h"

namespace velt::grib {

namespace {

// Three octets: a sign bit and 23 bits of thousandths of a degree.
double Angle(long position) { return SignedOctets(position, 3) / 1000.0; }

double WestOf180(double degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// The increment derived from the corners; a single row or column has none (0).
float Spacing(double first, double last, long points) {
    return points > 1 ? static_cast<float>(std::fabs(first - last) / static_cast<double>(points - 1)) : 0.0f;
}

}  // namespace

void GRIB1GDS() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    const double length = Octets(s + 1, 3);
    if (g.DTGscan != -1 && g.SkipField != -1 && g.GridDone != -1 && g.Gen != -1) {
        g.GridDone = -1;
        const unsigned nv = Octet(s + 4), pv = Octet(s + 5);
        if (nv != 0 || (pv != 255 && pv != 33)) return RefuseContact("File contains an unknown NV/PV indicator.");
        const unsigned type = Octet(s + 6);
        if (type == 0) {
            if (g.GridType_s.empty()) g.GridType_s = "Plain Grid";
        } else if (type == 3) {
            g.GridType_s = "Lambert Conformal";
        } else {
            return RefuseContact("File contains an unknown Grid type.");
        }
        g.gLons = static_cast<int32_t>(Octets(s + 7, 2));
        g.gLats = static_cast<int32_t>(Octets(s + 9, 2));
        g.gLat1 = static_cast<float>(Angle(s + 11));
        // The longitude of the first point is wrapped before its sign is applied.
        const double lon1 = WestOf180(std::fabs(SignedOctets(s + 14, 3)) / 1000.0);
        g.gLon1 = static_cast<float>(Octet(s + 14) & 0x80 ? -lon1 : lon1);
        const double third = Angle(s + 18);
        if (g.GridType_s == "Plain Grid") {
            g.gLat2 = static_cast<float>(third);
        } else {
            g.LoV = static_cast<float>(WestOf180(third));
        }
        // In a Lambert grid these octets hold the x increment: gLon2 then holds it / 1000.
        g.gLon2 = static_cast<float>(WestOf180(Angle(s + 21)));
        const unsigned flags = Octet(s + 17);
        g.Oblate = (flags & 0x40) ? -1 : 0;
        g.UVshift = (flags & 0x08) ? -1 : 0;
        if (g.GridType_s == "Lambert Conformal") {
            g.Dx = static_cast<float>(SignedOctets(s + 21, 3));
            g.Dy = static_cast<float>(SignedOctets(s + 24, 3));
            g.Latin1 = static_cast<float>(Angle(s + 29));
            g.Latin2 = static_cast<float>(Angle(s + 32));
            if (g.Latin1 != g.Latin2) return RefuseContact("Grid contains a 2-point tangent Lambert cone.");
        } else {
            g.Dx = static_cast<float>(SignedOctets(s + 24, 2) / 1000.0);
            g.Dy = static_cast<float>(SignedOctets(s + 26, 2) / 1000.0);
            // Both octets all ones: no increment given.
            if (g.Dx == static_cast<float>(-32.767) || g.Dy == static_cast<float>(-32.767)) {
                g.Dy = Spacing(g.gLat1, g.gLat2, g.gLats);
                g.Dx = Spacing(g.gLon1, g.gLon2, g.gLons);
            }
        }
        const unsigned mode = Octet(s + 28);
        g.IScan = (mode & 0x80) ? -1 : 1;
        g.JScan = (mode & 0x40) ? 1 : -1;
        g.ScanDir_s = (mode & 0x20) ? "Y-axis" : "x-axis";
        if (g.ScanDir_s == "Y-axis") return RefuseContact("File contains an unknown Grid Scan Mode.");
    }
    g.SecPtr = static_cast<int32_t>(s + length);
}

}  // namespace velt::grib
