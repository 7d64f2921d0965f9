#pragma once
// The switch icons of the main window's hodograph, sequence and scanner displays: a tiny
// sounding diagram (back to the full diagram), rings with warm- and cold-front marks (to the
// frontal analysis) and rings with a hodograph trace (back to the hodograph). Each records the
// rectangle the window's pointer and presses test. Nothing is drawn on the printer, where the
// rectangles keep their previous values.

#include <cstdint>

namespace velt {

struct HodoIconPlaces {
    int16_t IconTop = 120;  // base y of the icons
    // x1, x2 of the expand icon and of the front/hodograph switch icon; the top and bottom of
    // the icon rectangle (base + 100, base + 300), shared by all three.
    int16_t ExpandLeft = 0, ExpandRight = 0, FrontLeft = 0, FrontRight = 0;
    int16_t IconRectTop = 0, IconRectBottom = 0;
};
inline HodoIconPlaces HodoIcons;

void ExpandIcon();
void FrontIcon();
void HodoIcon();

}  // namespace velt
