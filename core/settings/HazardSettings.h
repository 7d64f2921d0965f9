#pragma once
// Minimum thresholds of the hazard column beside the diagram (VELT<cfg>.HAZ): a hazard symbol
// is shown only when the analysis reaches its threshold.

#include <cstdint>
#include <string>

namespace velt {

struct HazardSettings {
    std::string HazLightningSky_s = "BKN";  // "FEW", "SCT", "BKN", "OVC"
    int16_t HazLightningDepth = 25;         // mb
    int16_t HazGust = 35;                   // kt
    float HazHailSize = 0.2f;               // inches
    int16_t HazHailCAPE = 1000;             // J/kg
    std::string HazLLWS_s = "Strong";       // "Light", "Moderate", "Strong", "Severe"
    int16_t HazFogRadiat = 50;              // %
    int16_t HazFogAdvect = 50;              // %
    int16_t HazHBI = 750;
    int16_t HazDMPI = 20;
    int16_t HazWMSI = 50;
    int16_t HazWindEx = 50;  // kt

    bool operator==(const HazardSettings&) const = default;
};
inline HazardSettings Haz;

// Reads the file; with MSG "defaults" installs the defaults and writes them. Every caller
// passes an empty panel name, which selects VELT<cfg>.HAZ.
void GetHazards(const std::string& panel = {});
void SaveHazards(const std::string& panel = {});

}  // namespace velt
