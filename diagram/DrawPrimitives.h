#pragma once
// The drawing primitives every display draws through. They draw on the printer while
// Draw.PrintFlag is on, otherwise on Draw.DrawSurface. Callers give x and radii in nominal
// units, which the primitives divide by the screen's ws; y is used as given. Colours are
// colour codes (DrawColors.h). Pen width and dash style are the caller's, set on the target.
//
// None of them traps errors: a failure reaches the calling display's trap with WhatSub naming
// the primitive. Drawing with no surface set raises error 91, printing without a printer 482.

#include <cstdint>

#include "platform/Surface.h"

namespace velt {

// Whether the primitives draw on the printer now.
bool Printing();
// The surface the primitives draw on now: the printer's page or DrawSurface.
platform::Surface& DrawTarget();
// DrawSurface itself, whatever PrintFlag says.
platform::Surface& ScreenSurface();
// The pen width of the target now drawn on: `screen` on the screen, `printer` on the printer.
void PenWidth(int screen, int printer);

// Box 0: a line from (X1, Y1) to (X2, Y2); 1: the rectangle's outline; any other value: the
// rectangle filled with the colour. While printing, a palette or custom colour below y 7000 of
// the page is drawn in BackColorNum instead (an RGB code is kept). The target's current
// position becomes the second corner.
void Lines(double X1, double Y1, double X2, double Y2, long Color, int Box);
// A line from the target's current position to (X, Y).
void Linex(double X, double Y, long Color);
// A circle, ellipse or arc centred on (X, Y) with the target's fill set to FillStyle and the
// colour. An Aspect of 0 becomes 1 in the caller's variable, except in the main window's 3-D
// hodograph view (outside the section, map, mountain-wave, Soundingram and lidar drawings).
// Angles in radians; both 0 draw the whole circle.
void Circles(double X, double Y, long Color, float Radius, int16_t FillStyle, float& Aspect, float StartAngle = 0,
             float EndAngle = 0);
// The first Count points of Draw.PolyPoints outlined and filled on surface (on the printer
// while printing). On the screen during a mouse drag (MouseDrawMode 10) the fill is light pink.
void FillPolygon(int16_t Count, long Color, platform::Surface& surface);
// Flood fill from (X, Y) (device pixels on the printer, the surface's units on screen):
// FillType 0 outward up to BorderColor, 1 over the connected area of BorderColor. The
// surface's fill colour and style are put back.
void PaintFlood(platform::Surface& surface, float X, float Y, int32_t FillColor, int32_t FillStyle,
                int32_t BorderColor, int32_t FillType);
// The line in invert mode with pen width Width on DrawSurface: drawing it again erases it.
void RubberBandLine(float X1, float Y1, float X2, float Y2, int16_t Color, int16_t Width);

}  // namespace velt
