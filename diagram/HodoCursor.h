#pragma once
// The interactive side of the hodograph panel: a wind level's panel position and back, the
// level under the mouse, the marks that follow an edit, the trace of the working winds, the
// cursor read-out and its box.

#include <cstdint>

#include "analysis/HodoGeometry.h"

namespace velt {

// The panel position of wind level `level` of the current sounding, unrounded (no layer or
// direction test).
HodoXY HodoWindPoint(long level);
// The first displayed level (WindFirstShown..WindLastShown) whose recorded point lies within
// 15 units of (X, Y) in both directions, or 0.
int16_t HodoCursorCopy(float X, float Y);
// The trace around `level` and its two neighbours in `colour`: over the current sounding, or
// over the working winds (Mark2).
void HodoCursorMark(long colour, int16_t level);
void HodoCursorMark2(long colour, int16_t level);
// The whole trace of the working winds in `colour`; with MSG "FLOAT" only its extents.
void HodoWorkTrace(long colour);

// The wind a hodograph point at (X, Y) stands for: direction it comes from (whole degrees,
// 0 at the origin) and speed in the display unit; the unrounded direction for vector use.
struct CursorWind {
    int16_t dir = 0;
    double dirExact = 0;
    double speed = 0;
};
CursorWind HodoPointToWind(double X, double Y);
// The cursor read-out at (X, Y): prints the wind under the mouse and the level's wind, marks
// its barb; with HodoVectorCalc or HodoShearCalc set only converts (see HodoWork).
void HodoCursorText(float X, float Y);
// The frame of the read-out box below the hodograph; fixes HodoReadoutX/Y.
void HodoCursorBox();

}  // namespace velt
