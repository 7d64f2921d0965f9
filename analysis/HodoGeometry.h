#pragma once
// The geometry of the hodograph drawn last, and the one transform that turns a wind into a
// point of it. The drawing (diagram/HodoPlot) sets the geometry at every hodograph it draws;
// the critical angle of the analysis run, the cursor read-out and the overlays read it. All
// positions are drawing units of the logical page (6440 x 4800, y growing downward).
//
// A wind from direction d with speed s (knots) lies at bearing d + 180 (less 360 above 360),
// clockwise from north, at radius HodoRadius x s / HodoMaxSpeed, the speed taken in m/s
// (x 0.514444) when the display unit is m/s: north is up, east right, so a wind from the
// south-west plots north-east of the origin.

#include <cstdint>

namespace velt {

struct HodoGeometryState {
    // The box corners rounded, the bottom after drawing, the bottom of a fresh geometry.
    int16_t HodoBoxLeft = 0, HodoBoxRight = 0, HodoBoxTop = 0, HodoBoxBottom = 0;
    int16_t HodoBoxBase = 0, HodoPanelBottom = 0;
    // The origin (zero wind): the singles follow the trace while it is drawn; the origin
    // handed to the vector and mark routines stays.
    float HodoCenterX = 0, HodoCenterY = 0;
    double HodoOriginX = 0, HodoOriginY = 0;
    int16_t HodoRadius = 0;       // units from the origin to HodoMaxSpeed
    int16_t HodoRadiusSaved = 0;  // the radius before the ring labels settled it
    float HodoMaxSpeed = 0;       // display units (knots or m/s) at HodoRadius
    float HodoRawMax = 0;         // the same before the ring ladder rounded it
    float HodoRingStep = 0;       // speed between rings
    int16_t HodoRingScale = 0;    // ring spacing the ladder chose, units
    int16_t HodoRingSpacing = 0;  // ring spacing in use, units
    int16_t HodoRingCount = 0;    // whole rings within the maximum
    int16_t HodoRingsLeft = 0, HodoRingsRight = 0, HodoRingsDown = 0, HodoRingsUp = 0;
    int16_t HodoFloatX = 0, HodoFloatY = 0;  // left end of the horizontal axis, top of the vertical
    float HodoExtentE = 0, HodoExtentW = 0, HodoExtentN = 0, HodoExtentS = 0;
    double HodoAspect = 1;        // vertical units per horizontal unit that keep circles round
    float HodoAspectSaved = 1;
    float HodoCircleAspect = 1;   // aspect handed to Circles
    int16_t HodoRadius3D = 1800;  // ring radius base of the 3-D hodogram
    int32_t HodoLayerBottom = 0, HodoLayerTop = 0;  // plotted layer, whole metres above ground
    float HodoMaxAbsU = 0, HodoMaxAbsV = 0;         // 3-D hodogram: largest east and north drift
};
inline HodoGeometryState HodoGeo;

inline constexpr double kHodoKnotsToMs = 0.514444;
inline constexpr double kHodoDegPerRad = 57.29578;

struct HodoXY {
    double x = 0, y = 0;
};

// Offsets (east, north; north positive) of a wind on the hodograph, unrounded. With a zero
// maximum the speed itself is the radius.
HodoXY HodoOffsets(double dir, double spd);
// The point of a wind, each offset rounded to a whole unit (halves to even).
HodoXY HodoWindXY(double dir, double spd);

}  // namespace velt
