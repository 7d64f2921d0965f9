#pragma once
// The storm-motion box beside the hodograph panel: the storm-motion vector and its method, the
// kinematic parameters of the sounding in the display's wind unit, the critical angle, and, to
// close it, the legend of the hodograph's marks, the relative-winds caption and switch; for
// the inset on the diagram only its short legend.

#include <cstdint>
#include <string>

namespace velt {

// Mode 0 the normal box; 1 and 2 the first and second sounding of a comparison.
void StormMotionBox(int16_t mode);

// A wind text "direction/speed" (knots) in the display unit: in m/s the direction with its
// "/" and the speed x 0.514444 to one decimal, a whole value without its ".0"; a text that
// cannot be split ("", "---/-") shows "---/-" in m/s; in knots every text stays as it is.
std::string StormWindText(const std::string& text);

// The bulk shear the box took last (ground to the shear-layer top), degrees and knots.
struct StormBoxResults {
    int16_t BulkShearDir = 0;
    float BulkShearSpeed = 0;
};
inline StormBoxResults StormBox;

// The sample arrow of the legends: a shaft from (x1, y) to (x2, y) with a closed head.
void SampleArrow(double x1, double x2, double y, long colour);
// The closing steps of the normal box: legend, helicity title, manual mark, caption, switch.
void HodoLegend();
// The inset's legend under the hodograph; HodoLegendBottom gets its last line.
void HodoInsetLegend();

}  // namespace velt
