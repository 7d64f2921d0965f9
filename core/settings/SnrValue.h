#pragma once
// The signal-to-noise threshold applied by the lidar displays and the section gridding, kept
// per configuration in VELT<cfg>.SNX and, while a Custom View is being built, per panel.

#include <string>

namespace velt {

struct SnrSetting {
    float SNRvalue = 0.9f;
    bool operator==(const SnrSetting&) const = default;
};
inline SnrSetting Snr;

// The file of a panel ("" for the configuration's own file).
std::string SnrFileName(const std::string& panel);
void GetSNRvalue(const std::string& panel);
void SaveSNRvalue(const std::string& panel);

}  // namespace velt
