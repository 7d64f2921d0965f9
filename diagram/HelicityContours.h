#pragma once
// Lines of equal storm-relative helicity across the hodograph panel: for every storm motion a
// point of the panel stands for, the helicity of the chosen layer. Helicity is linear in the
// storm motion, so each contour is the straight segment between its crossings of the frame.

#include <vector>

namespace velt {

struct HelicitySegment {
    int level = 0;  // m2/s2
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct HelicityContourState {
    std::vector<HelicitySegment> Segments;  // the contour list of the drawing made last
};
inline HelicityContourState HelicityContour;

// Draws the contours at HelicityInterval from -900 to 900 for the layer of HelicityDepth (1, 2
// or 3 km, 9 the effective layer) with their labels. The storm motion, its mode and the
// helicity results are the same afterwards as before, also when a contour point fails.
void HelicityContours();

}  // namespace velt
