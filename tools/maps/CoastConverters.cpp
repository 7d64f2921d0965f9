/*
 * Rewrites a coastline file of plane metres as longitude and latitude in degrees. ConvertCoastline
 * walks the source item by item, copies the title, identifiers and END marks, and sends the x, y
 * pairs through the inverse that the projection kind selects. The South Pole inverse is a closed
 * formula, while the Russian one has to search for its latitude.
 */
#include "tools/maps/CoastConverters.h"

#include <cmath>
#include <fstream>

#include "analysis/SmallMath.h"
#include "core/ItemFile.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "tools/maps/StationLookup.h"

namespace velt::stationmap {

namespace {

constexpr double kRadToDeg = 180.0 / MapPi;

// A number as the list-print statement writes it: a leading blank when not negative, a
// trailing blank.
std::string Printed(double v) { return vb::Str(v) + " "; }

// Blank text counts as 0, but an item that is only partly a number, such as 12abc, raises a type
// mismatch instead of passing as 12.
double Number(const std::string& item) {
    if (vb::Trim(item).empty()) return 0;
    const double v = vb::Val(item);
    if (!vb::IsNumeric(item)) vb::Raise(vb::err::TypeMismatch, item);
    return v;
}

}  // namespace

void RussiaInverse(double x, double y, double& lon, double& lat) {
    const double a = 6378206.4, e = 0.08227185;
    const double phi1 = 70 * DegToRad, phi2 = 50 * DegToRad, phi0 = 0, lambda0 = 110 * DegToRad;
    auto m = [&](double p) { return std::cos(p) / std::sqrt(1 - e * e * std::sin(p) * std::sin(p)); };
    auto t = [&](double p) {
        return std::tan(MapPi / 4 - p / 2) / std::pow((1 - e * std::sin(p)) / (1 + e * std::sin(p)), e / 2);
    };
    const double n = (std::log(m(phi1)) - std::log(m(phi2))) / (std::log(t(phi1)) - std::log(t(phi2)));
    const double F = m(phi1) / (n * std::pow(t(phi1), n));
    const double rho0 = a * F * std::pow(t(phi0), n);
    const double rho = (n < 0 ? -1 : 1) * std::sqrt(x * x + (rho0 - y) * (rho0 - y));
    const double tt = std::pow(rho / (a * F), 1 / n);
    const double theta = std::atan(vb::Div(x, rho0 - y));
    double s = 0.001, d = 1, phi = MapPi / 2 - 2 * std::atan(tt), phiNew = phi, previous = 0;
    // Each round moves phi by the fraction s of itself and compares it with the latitude the
    // formula gives back. The direction d turns when the gap grows or changes sign, and a sign
    // change also halves s, so the steps shrink around the solution. The first round has no
    // earlier gap to compare, hence the round > 1 tests.
    for (int round = 1; round <= 10000; ++round) {
        phiNew = MapPi / 2 - 2 * std::atan(tt * std::pow((1 - e * std::sin(phi)) / (1 + e * std::sin(phi)), e / 2));
        const double delta = phi - phiNew;
        if (round > 1) {
            if (delta == previous) break;
            const bool crossed = (delta < 0) != (previous < 0);
            if (std::fabs(delta) > std::fabs(previous) || crossed) d = -d;
            if (crossed) s /= 2;
        }
        phi -= s * d * phi;
        previous = delta;
        if (round > 1 && std::fabs(delta) < 1e-8) break;
    }
    lat = phiNew * kRadToDeg;
    lon = (lambda0 + theta / n) * kRadToDeg;
}

void SouthPoleInverse(double x, double y, double& lon, double& lat) {
    const float R = 6367470;
    const float rho = static_cast<float>(std::sqrt(x * x + y * y));
    const float c = static_cast<float>(2 * std::atan(rho / (2 * R)));
    const double cosC = std::cos(static_cast<double>(c));
    // c is the angular distance from the pole, so the arctangent of cos c / sin c is 90 degrees
    // less c, negated for the south. At the pole itself sin c is 0 and the division raises the
    // error.
    lat = -std::atan(vb::Div(cosC, std::sqrt(1 - cosC * cosC))) * kRadToDeg;
    const double theta = Atan2(y, x) * kRadToDeg;
    // Below -90 a plain 90 - theta would pass 180: theta = -120 would give 210, while this branch
    // gives 120 - 270 = -150.
    lon = theta < -90 ? std::fabs(theta) - 270 : 90 - theta;
}

void ConvertCoastline(const std::string& input, const std::string& output, CoastProjection kind) {
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(input));
    std::ofstream out(vb::ResolvePath(output), std::ios::binary | std::ios::trunc);
    if (!out) vb::Raise(vb::err::PathNotFound, output);
    const bool polar = kind == CoastProjection::SouthPole;
    auto line = [&](const std::string& s) { out << s << "\r\n" << std::flush; };
    // Where an identifier or an x is due: Russia passes over empty items and zeros, SouthPole
    // over the text "Empty".
    auto next = [&]() {
        for (;;) {
            std::string item = in.readString();
            if (polar ? item == "Empty" : (vb::Trim(item).empty() || (vb::IsNumeric(item) && vb::Val(item) == 0))) continue;
            return item;
        }
    };
    line(in.readString());
    for (;;) {
        const std::string id = next();
        line(id);
        if (id == "END") break;
        for (;;) {
            const std::string xs = next();
            if (xs == "END") {
                line(xs);
                break;
            }
            // The y is read directly, not through next(), so a y of 0 is kept.
            const std::string ys = in.readString();
            if (ys == "END") {
                line(ys);
                if (polar) line("END");
                return;
            }
            double lon = 0, lat = 0;
            const double x = Number(xs), y = Number(ys);
            polar ? SouthPoleInverse(x, y, lon, lat) : RussiaInverse(x, y, lon, lat);
            std::string text = Printed(lon);
            // Pads the longitude with blanks to the next multiple of 14 so that the latitude
            // starts on a print zone: 9 characters become 14, and 15 become 28.
            text.resize((text.size() + 13) / 14 * 14, ' ');
            line(text + Printed(lat));
        }
    }
    if (polar) line("END");
}

// The folder is joined to the file name as it stands, so it must end with a path separator; the
// same holds for MapperSouthPole.
void MapperRussia(const std::string& mapSourceFolder) {
    ConvertCoastline(mapSourceFolder + "as/Russia1.txt", mapSourceFolder + "as/Russia33.txt", CoastProjection::Russia);
}

void MapperSouthPole(const std::string& rawMapFolder) {
    ConvertCoastline(rawMapFolder + "an/heardisland.txt", rawMapFolder + "an/heardisland.dat", CoastProjection::SouthPole);
}

}  // namespace velt::stationmap
