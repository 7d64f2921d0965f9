#pragma once
// The rules of the fog index table window, without a display: which predictors are
// smaller-is-foggier, the range check that OK applies to both tables and its messages, what
// the weight, cloud-cover and special boxes accept, and the window's small state file
// VELT<cfg>.FBS (its place and the one-time notice about the special predictors).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

inline constexpr int16_t kAdvectionFog = 1, kRadiationFog = 2;
// "Advection" or "Radiation".
std::string FogTypeWord(int16_t type);

// Names beginning "Clou", "FSI:", "Fog " or "T-Td" (either table), or "Tota" in the radiation
// table, indicate fog by smaller values: their left value must be above their right value.
bool FogSmallerIsFoggier(std::string_view name, int16_t type);

struct FogRangeProblem {
    int16_t type = 0;
    long row = 0;
    std::string text;  // the "Threshold value problem" message
};
// Every row of table 1, then of table 2, whose range runs the wrong way (equal values too).
std::vector<FogRangeProblem> FogRangeProblems();

// A weight box's text after a change: "10" above 10, "0" below 0, else unchanged.
std::string FogWeightText(std::string_view text);
// The weight a box's text stores: its number rounded to a whole number.
int16_t FogWeightValue(std::string_view text);
// The number in a range box, or nothing while the text is not a number (empty, "-", ".").
std::optional<float> FogRangeNumber(std::string_view text);
// The cloud-cover row keeps its range values within 0 to 4: the replacement text, or
// nothing when the value is inside.
std::optional<std::string> FogCloudText(float value);
// A special predictor value (a whole number 0 to 10), or nothing when it is refused (also an
// empty text or one that is not a number).
std::optional<int16_t> FogSpecialValue(std::string_view text);
// "Value #" + the text + "  is not permitted."
std::string FogSpecialRefusal(std::string_view text);

// The radiation table shows a name without a last "*".
std::string FogShownName(const std::string& name, int16_t type);
// A range value as its box shows it: "#.000" for the MRi rows, else the plain number.
std::string FogRangeText(const std::string& name, float value);
// "UTC (Z) Offset:  " + the program's UTC offset as "+0; -0" + " hours".
std::string FogUtcCaption();

// ---- The window's state file ------------------------------------------------------------
struct FogTableWindowState {
    int16_t Left = 1200, Top = 300;  // twips
    int16_t FogSpecialNotice = 0;    // -1 once the special predictors' notice was shown
};
inline FogTableWindowState FogTableState;

std::string FogTableStateFile();
// Reads the place and the notice flag; a missing or unreadable file gives Left 1200, Top 300
// and keeps the notice flag.
void GetFogTableState();
void SaveFogTableState();

}  // namespace velt
