#pragma once
// What the display-threshold dialog of the signal-quality measure keeps: the threshold as the
// dialog shows it ("+12.34"), the digit bars' edits of that text, its position and
// apply-each choice in VELT<cfg>.SNR, and the refresh of whichever display is current, which
// the program installs.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct SnrDialogSettings {
    int16_t Top = 2000, Left = 5000;  // twips
    int16_t ApplyEach = 0;            // -1: every change is applied at once
    bool operator==(const SnrDialogSettings&) const = default;
};
inline SnrDialogSettings SnrDialog;

// -1 from the dialog's load to its unload.
inline int16_t SNRDialogOpen = 0;

// Redraws the current display with the threshold now set (the main diagram, the section or
// the lidar scans). Installed by the program.
inline std::function<void()> RefreshSnrDisplays;
// The lidar window's redraw of its loaded scans from memory (its VAD/PPI and RHI scans by the
// flags of what is loaded). Installed by that window.
inline std::function<void()> LidarSnrRedraw;

inline constexpr double kSnrLimit = 50;  // Apply takes -50 to +50

std::string SnrWindowFileName();  // DriveConfigs + "VELT" + CFGnum$ + ".SNR"
// A missing or damaged file gives the defaults and is written at once (when settings may be).
void ReadSNRWindowFile(const std::string& panel);
void WriteSNRWindowFile(const std::string& panel);

// The value in the dialog's form: sign, two whole digits, point, two decimals ("+05.50").
std::string SnrText(double value);
// The text's number ("" or text that is no number gives false).
bool SnrNumber(const std::string& text, double& value);

// The edits of the four bars: the signed whole number over characters 1 to 3, a digit over
// character 5 or 6, and the fine bar's value (position + 300) / 100.
std::string SnrWholeEdit(const std::string& text, int whole);
std::string SnrDigitEdit(const std::string& text, int position, int digit);
double SnrFineValue(int position);

// The bars' positions for a shown text; the fine bar held to its ends.
struct SnrBarPositions {
    int whole = 0, tenths = 0, hundredths = 0, fine = 0;
};
SnrBarPositions SnrBarsOf(const std::string& text);
inline constexpr int kSnrFineLimit = 30000;

}  // namespace velt
