#pragma once
// A sounding made at a position of the open section (CrossSection.MakeVELT): the weighted mean
// of a range of neighbouring soundings of the dataset, with its own pressure levels (mandatory
// levels and the levels where the temperature or the dew point bends), its own wind levels
// every 100 m (thinned), a station elevation and, for a time section, the station position.
// It becomes the current sounding, is analysed, level-filtered when it is dense and, outside
// the composite (merge) road, written to "XinterpolatedX.Dat" in the user folder.
//
// The callers set the weights of the range in XSounding.WeightX, the elevation mode word in
// Words.MSG ("Manual": ElevM as the caller set it; "Distance": the weighted mean of the
// soundings' elevations; any other word: the number at the start of TextArray(0)) and show the
// progress bar that the Progresso hook advances.
//
// Side effects on the dataset, kept until it is read again: the pressures of the range are
// rounded to whole hectopascals and aligned to the new surface, and the wind heights HGTx of
// the range hold heights above sea level (HGTxOrig + ElevXM).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr const char* kInterpolatedSoundingFile = "XinterpolatedX.Dat";

struct SectionSoundingState {
    // The weight of each sounding (0..iSetX; only the range is read) and the elevation texts
    // (element 0 for the mode words other than "Manual" and "Distance"; the composite map
    // reads 1..iSetX).
    vb::Array<float> WeightX;
    vb::Array<std::string> TextArray;
    // The section window's interpolation mode: set while a sounding is made between two of the
    // section's soundings or merged from many. The columns are then filled only between a
    // sounding's own data, logarithmically, and never extended beyond them.
    int16_t InterpolateMode = 0;

    // Working storage of one build: the column being filled (-999 empty), the weighted sums and
    // means per quantity (1..3) and cell, the weight sum per cell, the column's last cell.
    std::vector<float> WorkColumn;
    std::vector<std::vector<float>> ProfileSum;
    std::vector<float> WeightSum;
    int Isize = 0;
    // The pressures of the last build (hPa): surface, lowest surface, tops of the temperature
    // and of the wind-only soundings, the top used, and the level count; the height at which the
    // wind profile starts (m).
    int Ps = 0, Pmin = 0, PtopT = 0, PtopW = 0, Ptop = 0, NumLev = 0;
    float ZelevM = 0;

    // Progress: the counter set to 0 at the start and advanced at every stage and sounding.
    // The caller's progress bar follows it through Progresso (the section window, the composite
    // map); empty: only the counter moves.
    long ProgressCount = 0;
    std::function<void(long count)> Progresso;
};
inline SectionSoundingState XSounding;

// CrossSection.MakeVELT(first, last, ozone): ozone -1 makes an ozone profile too and marks the
// sounding as carrying ozone. A "Distance" elevation with weights adding up to 0 raises error 11.
void CrossSection_MakeVELT(double first, double last, const int16_t& ozone);

// The wind stage of the build, run by CrossSection_MakeVELT after the pressure levels: the
// wind levels of the current sounding from the range, and ElevM raised to the bottom of the
// wind profile when that lies higher. Public for the tests of the wind rules.
void MakeSectionWinds(int16_t first, int16_t last);

// The mode words of the build.
namespace elevmode {
inline constexpr const char* Manual = "Manual";
inline constexpr const char* Distance = "Distance";
inline constexpr const char* Equal = "Equall";
}  // namespace elevmode

// The section window's interpolate command in its least form: the two soundings j - 1 and j
// around the cursor get the weights 1 - f and f, the window is in its interpolation mode for
// the build, the elevation is the weighted mean ("Distance"), no ozone. j is 2..iSetX.
void InterpolateAtCursor(int16_t j, double f);

}  // namespace velt
