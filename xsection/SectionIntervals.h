#pragma once
// The section interval store: per section parameter code (0-55, 150-164) and meteogram slot
// (item + 55, 56-141) the contour interval, line colour (red + 256 green + 65536 blue), line
// style (1 solid, 2 dashed, 3 dotted), thickness and colour gradient, and the analysis options
// of the interval dialog and its selectors. It is kept in the configuration folder as
// "XIntervals" + cfg + ".Dat" (a Custom View panel: "XIntervals" + panel + view + ".Dat"),
// 1138 lines; a file that cannot be read is replaced by the built-in defaults.
//
// Flags hold -1/0 and are written #TRUE#/#FALSE#.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// The store's size: the highest code, and the last meteogram slot.
inline constexpr int16_t kSectionStoreSize = 164;
inline constexpr int16_t kLastMeteoSlot = 141;

struct SectionIntervalStore {
    int16_t knum = kSectionStoreSize;
    int16_t LastMeteoSlot = kLastMeteoSlot;
    vb::Array<float> XInterval{kSectionStoreSize};
    vb::Array<int32_t> XColor{kSectionStoreSize};
    vb::Array<int16_t> XStyle{kSectionStoreSize};
    vb::Array<int16_t> XThickness{kSectionStoreSize};
    vb::Array<std::string> XGradient_s{kSectionStoreSize};
    int16_t MeteoShadow = 0, MeteoSmoothing = 0;
    std::string RefractivityUnit_s = "N";
    int16_t PVULimitTF = -1, MagnifyNegativeTF = -1;
    int16_t ZeroLineThickTF = -1, CloudDotTF = 0;
    std::string OzoneUnit_s = "nbar";
    int16_t CrossWindDirection = 360;
    vb::Array<int16_t> PressureLineTF{12};
    vb::Array<int16_t> MeteoIndexTF{100};
};
inline SectionIntervalStore XStore;

// The interval file of a panel text (empty: the configuration's own file).
std::string SectionIntervalFileName(const std::string& panel);

// What the support file CrossSectionItems.txt of the program folder is checked against.
inline constexpr int kSectionItemsCount = kSectionStoreSize + 1;

void CrossSection_GetXIntervals(const std::string& panel);
void CrossSection_SaveXIntervals(const std::string& panel);

}  // namespace velt
