#pragma once
// The advection and radiation fog indexes (0-100): every predictor of the two fog tables is
// scored on its curve and the weighted mean taken; MRiCalc first gives the modified Richardson
// index that one predictor uses.

#include <string>

namespace velt {

inline constexpr const char* kFogDataProblemTitle = "Fog data problem";
inline constexpr const char* kFogIndexProblem = "Unknown fog index calculation problem.";

void MRiCalc();
void FogIndexes();

// Curves of a predictor's score: a larger value favours fog (rising), a smaller one
// (falling), or a value inside [L, R] with the outer band [L0, R0] (band).
enum class FogCurve { Rising, Falling, Band };
struct FogScore {
    int zone;  // 1 no-fog side, 2 middle, 3 fog side
    float score;  // 0-100
};
// V scored with left and right limits L and R, zero point Z and full point F.
FogScore ScoreFogPredictor(FogCurve curve, double V, double L, double R, double Z, double F, double L0 = 0,
                           double R0 = 0);

// The bin 1-12 of a local hour (midnight in bin 12, 01 and 02 in bin 1).
int FogHourBin(int hour);
// The sector 1-12 of a wind direction (360 in sector 12).
int FogWindSector(int dir);

}  // namespace velt
