/*
 * Turns the stored feet and nautical miles into box texts in the chosen display units, and turns
 * edited texts back into stored values. Both directions share one box numbering and the same
 * conversion factors, and range checks run on the converted values, so one set of limits serves
 * every display unit. The remaining functions build the units line, the focus hints and the
 * station elevation warning. Nothing is kept between calls.
 */
#include "analysis/MountainBoxes.h"

#include <cmath>

#include "core/Vb.h"

namespace velt {

namespace {

// Nautical miles per display unit: divide by it to show, multiply by it to store. 0 marks "no
// conversion", so callers must test for it before dividing.
double DistanceFactor(const std::string& distUnit) {
    if (distUnit == "mi") return kNmPerStatuteMile;
    if (distUnit == "km") return kNmPerKilometre;
    return 0;  // as stored
}

std::string ShownDistance(float nm, const std::string& distUnit) {
    const double f = DistanceFactor(distUnit);
    return f == 0 ? vb::CStr(nm) : vb::Format(nm / f, "##0.0");
}

// Whole units only: 1000 ft is 304.8 m and shows as 305.
std::string ShownHeight(int16_t feet, const std::string& heightUnit) {
    return heightUnit == "meters" ? vb::CStr(vb::CInt(feet * kFeetPerMetreFactor)) : vb::CStr(feet);
}

bool Inside(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

MountainBoxTexts FillMountainBoxes(const MountainData& m, const std::string& heightUnit,
                                   const std::string& distUnit) {
    MountainBoxTexts t;
    t[1] = ShownHeight(m.Height1, heightUnit);
    t[2] = ShownDistance(m.HalfWidth1, distUnit);
    t[3] = vb::CStr(m.Axis1);
    t[4] = ShownHeight(m.Height2, heightUnit);
    t[5] = ShownDistance(m.HalfWidth2, distUnit);
    t[6] = vb::CStr(m.Axis2);
    t[7] = ShownDistance(m.Distance, distUnit);
    return t;
}

std::string MountainUnitsLine(const std::string& heightUnit, const std::string& distUnit) {
    const std::string p = heightUnit == "feet" ? "  (" : " (";
    return p + heightUnit + ")           " + p + distUnit + ")             " + p + "deg) ";
}

MountainBoxRead ReadMountainBoxes(const MountainBoxTexts& boxes, int mountains, const std::string& heightUnit,
                                  const std::string& distUnit) {
    // Heights and axes stay wide until they passed their ranges, so a number beyond 16 bits
    // fails its check instead of overflowing.
    double h1 = vb::RoundEven(vb::Val(boxes[1])), h2 = vb::RoundEven(vb::Val(boxes[4]));
    const double a1 = vb::RoundEven(vb::Val(boxes[3])), a2 = vb::RoundEven(vb::Val(boxes[6]));
    float w1 = static_cast<float>(vb::Val(boxes[2])), w2 = static_cast<float>(vb::Val(boxes[5]));
    float d = static_cast<float>(vb::Val(boxes[7]));
    if (heightUnit == "meters") {
        h1 = vb::RoundEven(h1 / kFeetPerMetreFactor);
        h2 = vb::RoundEven(h2 / kFeetPerMetreFactor);
    }
    // Rounding comes before the range check: 11.5 mi is 9.986 nm and is stored as 10.0, the
    // separation as whole nautical miles. Entries already in nautical miles skip this rounding.
    if (const double f = DistanceFactor(distUnit); f != 0) {
        w1 = static_cast<float>(vb::Val(vb::Format(w1 * f, "###0.0")));
        w2 = static_cast<float>(vb::Val(vb::Format(w2 * f, "###0.0")));
        d = static_cast<float>(vb::RoundEven(d * f));
    }
    MountainBoxRead r;
    struct Check {
        int box;
        double v, low, high;
    };
    // Limits are in feet, nautical miles and degrees. An entered 0.1 passes because its
    // single-precision value lies slightly above the double 0.1.
    const Check checks[] = {{1, h1, 100, 32000}, {2, w1, 0.1, 50}, {3, a1, 0, 360}, {4, h2, 100, 32000},
                            {5, w2, 0.1, 50},   {6, a2, 0, 360},  {7, d, 1, 500}};
    for (const Check& c : checks) {
        // Relies on the table being in box order: stopping at box 4 also skips the separation, box
        // 7.
        if (c.box > 3 && mountains <= 1) break;
        // The half-widths are single precision: compare them as stored.
        const double v = (c.box == 2 || c.box == 5) ? static_cast<double>(static_cast<float>(c.v)) : c.v;
        if (!Inside(v, c.low, c.high)) {
            // The values stay at their defaults here, so callers must look at failed before using
            // them.
            r.failed = c.box;
            return r;
        }
    }
    // Unchecked heights and axes of an unused second mountain are kept within 16 bits.
    auto toInt16 = [](double v) { return static_cast<int16_t>(std::fmax(-32768.0, std::fmin(32767.0, v))); };
    // Filled by position: the separation comes fourth, between the two mountains, unlike its place
    // as box 7.
    r.values = {toInt16(h1), w1, toInt16(a1), d, toInt16(h2), w2, toInt16(a2)};
    return r;
}

// The ranges quoted in converted units are round figures inside the checked limits, so an entry
// slightly beyond them can still pass: 560 mi is 486 nm.
std::string MountainBoxHint(int box, const std::string& heightUnit, const std::string& distUnit) {
    const std::string cr = "\r";
    const bool feet = heightUnit == "feet";
    switch (box) {
    case 1:
    case 4:
        return std::string(feet ? "Enter mountain height in Feet, MSL." : "Enter mountain height in Meters, MSL.") +
               cr + (feet ? "Height range:  100 - 32,000 feet." : "Height range:  35 - 9,700 meters.");
    case 2:
    case 5:
        return "Enter windward half-width at mid-elevation of mountain." + cr +
               (distUnit == "mi"   ? "Half-width range:  0.2 - 55.0 mi."
                : distUnit == "km" ? "Half-width range:  0.2 - 90.0 km."
                                   : "Half-width range:  0.1 - 50.0 nm.");
    case 3:
    case 6:
        return "Enter the orientation (angle) of the mountain axis (ridge)." + cr +
               "Enter a zero (0) angle to disregard axis orientation.";
    default:
        return "Enter the distance between mountain ridges." + cr +
               (distUnit == "mi"   ? "Distance range:  2 - 550 mi."
                : distUnit == "km" ? "Distance range:  2 - 900 km."
                                   : "Distance range:  1 - 500 nm.");
    }
}

// Both numbers must already be in heightUnit. A height equal to the elevation gives no warning.
// Str puts a space before a non-negative number, hence none after "the".
std::string StationElevationWarning(double value, double elevation, const std::string& heightUnit) {
    if (value == 0 || !(value < elevation)) return "";
    return "Mountain height must be greater than the" + vb::Str(elevation) + (heightUnit == "feet" ? " ft" : " m") +
           " sounding station elevation.";
}

}  // namespace velt
