#pragma once
// The fire-weather and air-quality indices of the Fire display's gauges: each the weighted mean
// of component scores, every component turning one analysis result into 0 to 100. They read
// the current sounding, the analysis results and the user's weights and change nothing.

#include <cstdint>
#include <string>

namespace velt {

struct HazardResult {
    float Score = 0;          // 0 to 100
    int16_t WeightSum = 0;    // the weights of the components that have data
    std::string Category;     // the category word, "No data" when no component has data
    int16_t MarkerOffset = 0; // the marker's distance from the gauge's left end, 0 to 1000
};

// A mapped score held to 0..100.
double ClampPercent(double score);
// Whether the surface wind direction `d` lies in the sector of the setting ("start+width";
// "0+360" and "--" take every direction; a sector may run past 360).
bool DirectionPasses(const std::string& range, double d);

HazardResult FireScore();
HazardResult DustScore();
HazardResult PollutionScore();
HazardResult OzoneScore();

}  // namespace velt
