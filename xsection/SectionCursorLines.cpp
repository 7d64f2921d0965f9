/*
 * Turns cursor positions into readout texts, zoom levels and meteogram item numbers. The text
 * builders and table lookups work from their arguments alone, while ZoomTopPressure reads the
 * shared panel layout, changes the frame's top and passes its pressure through ZoomLevel.
 */
#include "xsection/SectionCursorLines.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "core/Vb.h"

namespace velt {

// Example: 10 nautical miles in unit 2 become 18.52, then 19.02 with the half added, and print as
// "Dist:19 km".
std::string ReadoutDistance(double nauticalMiles, int distanceUnit) {
    double d = nauticalMiles;
    const char* unit = " nm";
    if (distanceUnit == 2) {
        d *= 1.852;
        unit = " km";
    } else if (distanceUnit != 1) {
        d *= 1.1507794;
        unit = " mi";
    }
    return "Dist:" + std::to_string(vb::CLng(d + 0.5)) + unit;
}

// The letter replaces the sign: -12.5 gives "Lat: 12.50 S", and 0 counts as north.
std::string ReadoutLatitude(double lat) {
    return "Lat: " + vb::Format(std::fabs(lat), "#0.00") + (lat >= 0 ? " N" : " S");
}

std::string ReadoutLongitude(double lon) {
    return "Lon: " + vb::Format(std::fabs(lon), "##0.00") + (lon >= 0 ? " W" : " E");
}

std::string ReadoutTime(double value, const std::string& label) { return vb::Format(value, "#####0.00") + "  " + label; }

// The first match from the top wins. For 730 the test fails down to L = 750 and holds at 700 (730
// > 710), giving 750. The result is never below 1, so a 0 from ZoomTopPressure can only mean a
// refusal.
int16_t ZoomLevel(double p) {
    for (int L = 900; L >= 150; L -= 50)
        if (p > L + 10) return static_cast<int16_t>(L + 50);
    if (p > 125) return 150;
    if (p > 75) return 100;
    if (p > 25) return 50;
    if (p > 7) return 10;
    if (p > 2) return 5;
    return 1;
}

int16_t MeteoListItem(int position, int16_t& item) {
    static constexpr std::array<int16_t, kMeteoListPositions> kItems = {
        62, 63, 58, 1,  37, 38, 39, 2,  3,  4,  5,  40, 6,  68, 50, 69, 7,  8,  9,  41, 10,
        84, 64, 65, 54, 55, 42, 56, 83, 11, 46, 76, 25, 12, 13, 57, 72, 14, 15, 16, 17, 53,
        73, 47, 43, 18, 19, 59, 20, 21, 22, 23, 24, 26, 44, 66, 45, 36, 70, 71, 52, 61, 27,
        51, 28, 29, 85, 30, 31, 48, 32, 33, 82, 60, 49, 81, 86, 34, 35, 74, 75, 77, 78, 79};
    // Positions count from 1, the array from 0.
    if (position >= 1 && position <= kMeteoListPositions) item = kItems[static_cast<std::size_t>(position - 1)];
    return item;
}

}  // namespace velt

#include "core/ProgramState.h"
#include "platform/Services.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt {

int16_t ZoomTopPressure(float y, float pointerY, int16_t cursorPanel) {
    const int panels = SectionView.SectionPanels;
    int16_t found = 0;
    int top = 0;
    for (int k = 1; k <= std::max(panels, 1) && k <= 4; ++k) {
        const int t = panels <= 1 ? XDraw.GraphTop : XDraw.PanelTop[static_cast<std::size_t>(k)];
        const int b = panels <= 1 ? XDraw.GraphBottom : XDraw.PanelBottom[static_cast<std::size_t>(k)];
        // Both comparisons are strict, so a pointer exactly on a panel's edge is in no panel.
        if (t < pointerY && pointerY < b) {
            found = static_cast<int16_t>(k);
            top = t;
            break;
        }
    }
    // Refusing comes before GraphTop is changed, so a refused drag leaves the frame as it was.
    if (found == 0 || found != cursorPanel) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        return 0;
    }
    XDraw.GraphTop = top;
    // Pressure runs logarithmically with height, so both limits must be above 0. Halfway between
    // 100 and 1000 mb p is about 316, which ZoomLevel turns into 350.
    const double lnTop = std::log(SectionView.TopPressure), lnBottom = std::log(XDraw.BottomPressure);
    const double p = std::exp(lnTop + (lnBottom - lnTop) * (y - top) / XDraw.GraphHeight);
    return ZoomLevel(p);
}

}  // namespace velt
