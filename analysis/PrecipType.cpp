/*
 * Tests two layer thicknesses against fixed rectangular windows, one flag at a time, so a pair can
 * raise several flags or none.
 */
#include "analysis/PrecipType.h"

#include "analysis/LayerHelpers.h"
#include "core/Procedure.h"
#include "core/Vb.h"

namespace velt {

namespace {

// a and b strictly inside their windows.
bool Inside(double a, double aLow, double aHigh, double b, double bLow, double bHigh) {
    return a > aLow && a < aHigh && b > bLow && b < bHigh;
}

}  // namespace

PrecipFlags PrecipTypeOf(double a, double b) {
    PrecipFlags f;
    if (a == 0 || b == 0) return f;
    // The windows overlap and leave out their edges: a = 1300, b = 1545 sets both snow and rain.
    f.snow = Inside(a, 1260, 1320, b, 1510, 1555) ? 1 : 0;
    f.rain = Inside(a, 1300, 1320, b, 1510, 1530) || Inside(a, 1290, 1350, b, 1530, 1550) ||
                     Inside(a, 1310, 1350, b, 1550, 1580)
                 ? 1
                 : 0;
    f.icePellets = Inside(a, 1260, 1290, b, 1540, 1550) || Inside(a, 1270, 1310, b, 1550, 1580) ? 1 : 0;
    f.freezingRain = Inside(a, 1280, 1290, b, 1540, 1550) || Inside(a, 1270, 1320, b, 1550, 1580) ? 1 : 0;
    return f;
}

PrecipFlags PrecipType() {
    WHATSUB("PrecipType");
    // Whole metres, as the thickness charts give them.
    const double a = vb::RoundEven(Thickness(1000, 850).metres);
    // Halves go to the even metre, which decides cases at a window's edge: 1530.5 becomes 1530,
    // outside rain's 1530 to 1550 window.
    const double b = vb::RoundEven(Thickness(850, 700).metres);
    return PrecipTypeOf(a, b);
}

}  // namespace velt
