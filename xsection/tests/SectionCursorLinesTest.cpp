// The readout texts under the interpolation line, the level offered while a zoom box is
// dragged and the meteogram list's item numbers.

#include <gtest/gtest.h>

#include <set>

#include "core/ProgramState.h"
#include "platform/Services.h"
#include "xsection/SectionCursorLines.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt::test {
namespace {

// The nm rows pin the rounding: 2.0 stays 2 while 2.3 and 3.0 become 3 and 4, which fits adding a
// half and rounding ties to even (2.5 to 2, 3.5 to 4). In the other units 10 nm is 18.52 km or
// 11.51 mi.
TEST(SectionReadout, DistanceLatitudeLongitudeAndTimeTexts) {
    const struct {
        double nm;
        int unit;
        const char* text;
    } distances[] = {{2.0, 1, "Dist:2 nm"}, {2.3, 1, "Dist:3 nm"}, {3.0, 1, "Dist:4 nm"},
                     {10, 2, "Dist:19 km"}, {10, 3, "Dist:12 mi"}};
    for (const auto& d : distances) EXPECT_EQ(ReadoutDistance(d.nm, d.unit), d.text) << d.nm << " " << d.unit;
    // Southern latitudes are negative, but longitude counts west as positive, so -5.5 reads E.
    // Latitude zero takes N.
    EXPECT_EQ(ReadoutLatitude(-12.34), "Lat: 12.34 S");
    EXPECT_EQ(ReadoutLatitude(0), "Lat: 0.00 N");
    EXPECT_EQ(ReadoutLongitude(-5.5), "Lon: 5.50 E");
    EXPECT_EQ(ReadoutLongitude(80.12), "Lon: 80.12 W");
    EXPECT_EQ(ReadoutTime(3.5, "Hours"), "3.50  Hours");
}

// The pairs around a switch matter most: 860 still offers 850 but 861 already 900, so the next
// level takes over just past 10 mb, while lower down 125 gives 100 and 126 gives 150.
TEST(SectionZoom, LevelsOfferedWhileDragging) {
    const struct {
        double p;
        int level;
    } cases[] = {{912, 950}, {910, 900}, {861, 900}, {860, 850}, {211, 250}, {210, 200},
                 {160, 150}, {126, 150}, {125, 100}, {76, 100}, {26, 50},  {8, 10},
                 {3, 5},     {2, 1}};
    for (const auto& c : cases) EXPECT_EQ(ZoomLevel(c.p), c.level) << c.p;
}

// Pressure runs logarithmically down the panel, so its midpoint is sqrt(100 * 1000) = 316 mb, for
// which 350 is offered.
TEST(SectionZoom, APointerOutsideTheDragsPanelThumpsAndOffersNothing) {
    SectionView.SectionPanels = 1;
    XDraw.GraphTop = 270;
    XDraw.GraphBottom = 3970;
    XDraw.GraphHeight = 3700;
    XDraw.BottomPressure = 1000;
    SectionView.TopPressure = 100;
    platform::RecordingServices services;
    platform::ScopedServices scoped(services);
    // Halfway down a 100-1000 mb panel lies 316 mb.
    EXPECT_EQ(ZoomTopPressure(270 + 1850, 2000, 1), 350);
    // Still empty after the valid drag, so both requests counted below come from the calls that
    // return 0.
    EXPECT_TRUE(services.requests.empty());
    EXPECT_EQ(ZoomTopPressure(5000, 5000, 1), 0);
    EXPECT_EQ(ZoomTopPressure(2000, 2000, 2), 0);
    ASSERT_EQ(services.requests.size(), 2u);
    EXPECT_EQ(services.requests[0], "PlaySound " + Paths.DriveP + "thump.wav");
    SectionView = {};
    XDraw = {};
}

TEST(SectionMeteogramList, EveryPositionNamesItsOwnItem) {
    int16_t item = 0;
    EXPECT_EQ(MeteoListItem(4, item), 1);
    EXPECT_EQ(MeteoListItem(84, item), 79);
    EXPECT_EQ(MeteoListItem(1, item), 62);
    std::set<int> seen;
    // Items 1 to 86 without 67 and 80 leave 84, so 84 different values also prove that none is
    // left out.
    for (int p = 1; p <= kMeteoListPositions; ++p) {
        const int16_t k = MeteoListItem(p, item);
        EXPECT_NE(k, 67) << p;
        EXPECT_NE(k, 80) << p;
        EXPECT_GE(k, 1) << p;
        EXPECT_LE(k, 86) << p;
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 84u) << "no item twice";
    item = 17;
    EXPECT_EQ(MeteoListItem(85, item), 17) << "outside the list the value stays";
    EXPECT_EQ(MeteoListItem(0, item), 17);
}

}  // namespace
}  // namespace velt::test
