#pragma once
// HALO lidar files written as the instrument lays them out: the header items, "****", then each
// ray line followed by its gate lines.

#include <optional>
#include <string>
#include <vector>

namespace velt::test {

struct HaloGateLine {
    double doppler = 0;     // m/s
    double intensity = 1.2; // signal-to-noise
    double beta = 1.0e-5;   // /m/sr
    bool invalid = false;   // written with NaN
};

struct HaloRay {
    double hours = 0;
    double azimuth = 0;
    double elevation = 0;
    std::vector<HaloGateLine> gates;
    bool pitchAndRoll = false;  // the ray line carries pitch and roll after the elevation
};

struct HaloFileLayout {
    std::string name = "Wind_46_20181031_001500.hpl";
    double gateLength = 100;
    std::optional<int> rays;     // item 7 "No. of rays in file" (VAD and RHI)
    bool rollItem = false;       // the "Data line 1" item names pitch and roll
    std::vector<HaloRay> body;
};

// The file text (CR LF line ends).
std::string HaloText(const HaloFileLayout& layout);

// A ray of `gates` gates with one Doppler value (m/s) at every gate.
HaloRay UniformRay(double azimuth, double elevation, int gates, double doppler, double hours = 0.25);

}  // namespace velt::test
