/*
 * Builds the text of a HALO file in memory from a layout: the header items up to "****", then each
 * ray line with its gate lines. The header's gate count comes from the first ray, while the ray
 * count and the roll item are taken from the layout as given, so a test can make header and body
 * disagree. UniformRay supplies rays for the layout's body.
 */
#include "formats/tests/HaloFixtures.h"

#include <cstdio>

namespace velt::test {

namespace {

// Formats with fewer than three conversions ignore the spare arguments, but each conversion must
// be one for a double. Text beyond 127 characters is cut.
std::string Printf(const char* format, double a, double b, double c) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

std::string HaloText(const HaloFileLayout& layout) {
    const std::size_t gates = layout.body.empty() ? 0 : layout.body.front().gates.size();
    // The order is fixed: without a ray count a scan type line fills item 7, so the later items
    // keep their places. The name is expected to end in a four-character extension, which is cut
    // off.
    std::vector<std::string> lines = {
        "Filename:\t" + layout.name.substr(0, layout.name.size() - 4),
        "System ID:\t46",
        "Number of gates:\t" + std::to_string(gates),
        Printf("Range gate length (m):\t%.1f", layout.gateLength, 0, 0),
        "Gate length (pts):\t10",
        "Pulses/ray:\t15000",
        layout.rays ? "No. of rays in file:\t" + std::to_string(*layout.rays) : std::string("Scan type:\tUser file 1"),
        "Focus range:\t65535",
        "Start time:\t20181031 00:15:00.00",
        "Resolution (m/s):\t0.0382",
        "Altitude of measurement (center of gate) = (range gate + 0.5) * Gate length",
        layout.rollItem ? "Data line 1: Decimal time (hours)  Azimuth (degrees)  Elevation (degrees) Pitch (degrees) Roll (degrees)"
                      : "Data line 1: Decimal time (hours)  Azimuth (degrees)  Elevation (degrees)",
        "f9.6,1x,f6.2,1x,f6.2",
        "Data line 2: Range Gate  Doppler (m/s)  Intensity (SNR + 1)  Beta (m-1 sr-1)",
        "i3,1x,f6.4,1x,f8.6,1x,e12.6 - repeat for no. gates",
        "****",
    };
    for (const HaloRay& ray : layout.body) {
        std::string line = Printf("%.6f %.2f %.2f", ray.hours, ray.azimuth, ray.elevation);
        if (ray.pitchAndRoll) line += " 0.10 -0.20";
        lines.push_back(line);
        for (std::size_t g = 0; g < ray.gates.size(); ++g) {
            const HaloGateLine& gate = ray.gates[g];
            char buffer[128];
            // An invalid gate keeps its number, counted from 0, so its range can still be worked
            // out from the line.
            if (gate.invalid)
                std::snprintf(buffer, sizeof buffer, "%3d NaN NaN NaN", static_cast<int>(g));
            else
                std::snprintf(buffer, sizeof buffer, "%3d %.5f %.6f %.6E", static_cast<int>(g), gate.doppler,
                              gate.intensity, gate.beta);
            lines.push_back(buffer);
        }
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The hours are decimal: 0.25 is 00:15, the start time in the header.
HaloRay UniformRay(double azimuth, double elevation, int gates, double doppler, double hours) {
    HaloRay ray;
    ray.hours = hours;
    ray.azimuth = azimuth;
    ray.elevation = elevation;
    for (int g = 0; g < gates; ++g) ray.gates.push_back({doppler, 1.2, 1.0e-5, false});
    return ray;
}

}  // namespace velt::test
