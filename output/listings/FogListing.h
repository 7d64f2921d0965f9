#pragma once
// The fog table tab: every fog predictor with its weight, the sounding's value under the Low,
// Mid or High column of its range and its fog percentage, for radiation fog and advection fog
// side by side, then the special predictors (local time, month, surface wind direction) and
// the two fog indexes. Formatting only: the values come from the fog index analysis.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velt {

inline constexpr float kFogMissing = -999;

// Types: index 1 advection fog, 2 radiation fog (index 0 unused).
struct FogPredictorRow {
    std::array<std::string, 3> name;
    std::array<int16_t, 3> weight{};
    std::array<float, 3> value{kFogMissing, kFogMissing, kFogMissing};  // -999: not available
    std::array<float, 3> range{};                                        // 1 Low, 2 Mid, 3 High
    std::array<float, 3> percent{};
};
struct FogSpecialRow {
    std::string name;  // chooses the kind: "Hours", "Monthly" or "Wind" in it
    std::array<int16_t, 3> weight{};
    std::array<int16_t, 3> category{-999, -999, -999};  // block, month or sector 1..12; -999 unknown
    std::array<int16_t, 3> percent{};
};
struct FogListingData {
    std::vector<FogPredictorRow> predictors;
    std::array<FogSpecialRow, 3> special;
    float radiat = 0, advect = 0;  // percent
};

// The names and weights of the fog predictor tables with what the last fog index analysis
// made of them: each predictor's value, range and percentage, each special predictor's block,
// month or sector and its percentage, and the two indexes.
FogListingData FogListingFromTables();

// The text of "FogTable.Dat": lines ended by CR LF; the five header lines alone when the
// sounding has no pressure levels.
std::string FogTableText(const FogListingData& d, int presLvl);

// Writes "FogTable.Dat" in the user folder and returns its text as read back.
std::string LoadFogTable();

}  // namespace velt
