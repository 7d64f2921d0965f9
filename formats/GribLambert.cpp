// The Lambert conformal conic projection (Snyder's forward and inverse forms, on a sphere or
// the Clarke 1866 ellipsoid) with pi taken as 22/7 throughout: the positions of files written
// with the same constant come back where those files put them.
#include "formats/GribLambert.h"

#include <cmath>
#include <string>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "sounding/FloodBars.h"

namespace velt::grib {

namespace {

int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

struct Cone {
    double n, F, rho0;
};

// t of Snyder's formulas for latitude phi.
double TFor(double phi, double e) {
    return std::tan(GribPi / 4 - phi / 2) / std::pow((1 - e * std::sin(phi)) / (1 + e * std::sin(phi)), e / 2);
}

Cone ConeFor(double phi1, double a, double e, double k) {
    Cone c;
    c.n = std::sin(phi1);
    const double m1 = std::cos(phi1) / std::sqrt(1 - e * e * std::sin(phi1) * std::sin(phi1));
    const double t1 = TFor(phi1, e);
    c.F = m1 / (c.n * std::pow(t1, c.n));
    c.rho0 = a * c.F * k * std::pow(t1, c.n);
    return c;
}

}  // namespace

void LambertGrid() {
    ReaderState& g = Grib;
    const double k = 1.0;
    double a = g.GRIBedition == 2 && g.EarthRadius > 0 ? g.EarthRadius : 6367470.0;
    double e = 0;
    if (g.Oblate == -1) {
        a = 6378206.4;  // Clarke 1866
        e = 0.08227185;
    }
    const double phi1 = g.Latin1 * GribDegToRad;
    bool corrected = false;
    float c = 0, s = 0;
    for (;;) {
        if (corrected) g.LoV = g.LoV + c;
        const double lambda0 = g.LoV * GribDegToRad;
        const double phiA = g.gLat1 * GribDegToRad;
        const double lambdaA = g.gLon1 * GribDegToRad;
        const Cone cone = ConeFor(phi1, a, e, k);
        const double rhoA = a * cone.F * k * std::pow(TFor(phiA, e), cone.n);
        const double thetaA = cone.n * (lambdaA - lambda0);
        const double x0 = std::fabs(rhoA * std::sin(thetaA));
        const double y0 = std::fabs(cone.rho0 - rhoA * std::cos(thetaA));
        // The bar climbs to about 100 over the grid's points.
        const long steps = vb::CLng(static_cast<double>(g.gLats) * g.gLons / 100 + 2);
        long count = 0;
        SetProcessLabel("Creating grid matrix");
        Grids.Grid5D(1, 0, 0, 0, 5) = static_cast<double>(g.gLats);
        Grids.Grid5D(1, 0, 0, 0, 6) = static_cast<double>(g.gLons);
        FloodBar& bar = FrontFloodBar();
        bool again = false;
        for (long j = 1; j <= g.gLats && !again; ++j) {
            const double y = (j - 1) * static_cast<double>(g.Dy);
            for (long i = 1; i <= g.gLons; ++i) {
                const double x = (i - 1) * static_cast<double>(g.Dx);
                g.FloodPct = static_cast<float>(static_cast<double>(++count) / steps);
                SetFloodPercent(bar, g.FloodPct);
                // The latitude: phi walks towards the value of the inverse form, its step
                // reversed when the difference grows or changes sign, halved on a change of sign.
                double h = 0.001, d = 1, delta = 9999, previous = 0, phi = 0, phiNew = 0;
                for (long m = 1; std::fabs(delta) >= 1e-8 && m <= kLambertRounds; ++m) {
                    double rho = std::sqrt((x - x0) * (x - x0) + (cone.rho0 - (y - y0)) * (cone.rho0 - (y - y0)));
                    rho = std::fabs(rho) * Sign(cone.n);
                    const double t = std::pow(rho / (cone.F * k * a), 1 / cone.n);
                    if (m == 1) phi = GribPi / 2 - 2 * std::atan(t);
                    phiNew = GribPi / 2 -
                             2 * std::atan(t * std::pow((1 - e * std::sin(phi)) / (1 + e * std::sin(phi)), e / 2));
                    if (m == 1) {
                        previous = phiNew - phi;
                        phi = phi - h * phi * d;
                        continue;
                    }
                    delta = phiNew - phi;
                    if (delta == previous) break;
                    const bool flipped = Sign(delta) != Sign(previous);
                    if (std::fabs(delta) > std::fabs(previous) || flipped) d = -d;
                    if (flipped) h /= 2;
                    phi = phi - h * phi * d;
                    previous = delta;
                }
                const double below = cone.rho0 - (y - y0);
                if (below == 0) vb::Raise(vb::err::DivisionByZero, "Lambert grid point " + std::to_string(i));
                const double theta = std::atan((x - x0) / below);
                double lon = 180 * (theta / cone.n + lambda0) / GribPi;
                Grids.LatLon3D(i, j, 1) = 180 * phiNew / GribPi;
                if (lon >= 180) lon -= 360;
                if (corrected) lon += (j - 1) * static_cast<double>(s);
                Grids.LatLon3D(i, j, 2) = lon;
                if (!corrected && i == 1 && j == 1) {
                    c = static_cast<float>(g.gLon1 - lon);
                    if (c > 0.1f) {
                        corrected = true;
                        s = g.gLats > 1 ? static_cast<float>(c * 0.125 / (g.gLats - 1)) : c;
                        again = true;
                        break;
                    }
                }
            }
        }
        if (!again) {
            SetFloodPercent(bar, 0);
            return;
        }
    }
}

}  // namespace velt::grib
