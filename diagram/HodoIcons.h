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
    // The centre of the size icon in the frame's top right corner (drawing units).
    double HodoIconX = 0;
    int16_t HodoIconY = 0;
};
inline HodoIconPlaces HodoIcons;

void ExpandIcon();
void FrontIcon();
void HodoIcon();
// The size icon in the top right corner of the hodograph frame: a square with four arrows,
// outward in the normal layout, inward in the wide one (HodoWide). Not on paper, in a Custom
// View panel, with the 3-D hodogram shown, with a front drawn or while the sequence runs.
void HodoSizeIcon();

}  // namespace velt
