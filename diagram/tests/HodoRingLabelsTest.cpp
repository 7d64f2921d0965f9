// The axes and ring labels of the hodograph by grid type and by where the origin stands, and
// the data-dependent origin of a trace that lies wholly east of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagram/HodoFrame.h"
#include "diagram/tests/HodographFixture.h"

namespace velt {
namespace {

using test::HodographTest;
using test::SmallWinds;

constexpr double kCentre = 2000;

// Which halves of the axes carry ring labels: a label with a minus sign belongs to the lower
// or the left half, one without to the upper or the right half; the labels of the horizontal
// axis stand just below it (or, on a circles-only grid, just above it), the others a ring or
// more above or below it.
struct Halves {
    bool upper = false, lower = false, right = false, left = false;
    bool operator==(const Halves&) const = default;
};

Halves Labelled(const std::vector<test::PrintCall>& prints) {
    Halves h;
    for (const test::PrintCall& p : prints) {
        const bool minus = p.text.find('-') != std::string::npos;
        const bool horizontal = std::fabs(p.y - kCentre) < 50;
        if (!minus && !horizontal) h.upper = true;
        if (!minus && horizontal) h.right = true;
        if (minus && !horizontal) h.lower = true;
        if (minus && horizontal) h.left = true;
    }
    return h;
}

TEST_F(HodographTest, RingLabelsGoOnTheHalvesTheGridAndTheOriginLeave) {
    struct Case {
        const char* name;
        int16_t grid;
        int16_t up, down, left, right;
        Halves labels;
        bool ticks;
    };
    const Case cases[] = {
        {"cross-hair, centred", 1, 4, 4, 4, 4, {true, false, true, false}, true},
        {"cross-hair, origin up and right", 1, 2, 4, 4, 2, {false, true, false, true}, true},
        {"circles, centred", 2, 4, 4, 4, 4, {true, false, false, false}, false},
        {"circles, more rings below", 2, 2, 4, 2, 4, {false, false, true, false}, false},
        {"circles, more rings below and left", 2, 2, 4, 4, 2, {false, false, false, false}, false},
        {"both, data-dependent origin", 3, 4, 2, 1, 5, {true, false, true, false}, true},
    };
    for (const Case& c : cases) {
        HodoGeo = {};
        HodoGeo.HodoCenterX = HodoGeo.HodoCenterY = static_cast<float>(kCentre);
        HodoGeo.HodoRingSpacing = 200;
        HodoGeo.HodoRingStep = 10;
        HodoGeo.HodoRingsUp = c.up;
        HodoGeo.HodoRingsDown = c.down;
        HodoGeo.HodoRingsLeft = c.left;
        HodoGeo.HodoRingsRight = c.right;
        HodoGeo.HodoFloatX = static_cast<int16_t>(kCentre - 200 * c.left);
        HodoGeo.HodoFloatY = static_cast<int16_t>(kCentre - 200 * c.up);
        HodoGeo.HodoRadius = 1000;
        HodoView.HodoPanel = -1;
        Hodo.HodoGridType = c.grid;
        screen.clearCalls();
        HodoRingLabels();
        EXPECT_EQ(Labelled(test::PrintCalls(screen)), c.labels) << c.name;
        EXPECT_EQ(!test::LineCalls(screen).empty(), c.ticks) << c.name;
        // The trace routines scale with the rings of the longer horizontal side.
        EXPECT_EQ(HodoGeo.HodoRadius, 200 * std::max(c.left, c.right)) << c.name;
        EXPECT_EQ(HodoGeo.HodoRadiusSaved, 1000) << c.name;
        EXPECT_EQ(HodoGeo.HodoOriginX, kCentre) << c.name;
    }
}

TEST_F(HodographTest, ATraceWhollyEastMovesTheOriginLeftAndKeepsTwoRingsWest) {
    // Winds from 250 to 290 deg: every point lies east of the origin, a little north or south.
    SmallWinds({{0, 270, 10}, {1000, 250, 25}, {3000, 290, 40}, {6000, 270, 35}});
    VeltCalc(0);
    Words.MSG.clear();
    Cfg.HodoGridOrigin = 2;
    Hodo.HodoGridType = 3;
    HodographView();
    const HodoGeometryState& g = HodoGeo;
    EXPECT_EQ(g.HodoMaxSpeed, 40);
    EXPECT_EQ(g.HodoRingCount, 4);
    EXPECT_EQ(g.HodoRingsLeft, 2);
    EXPECT_EQ(g.HodoRingsRight, 4);
    // The panel's width (2 x 1450 units) holds 4 rings east and 2 west: 483 units a ring.
    EXPECT_EQ(g.HodoRingSpacing, 483);
    EXPECT_EQ(g.HodoOriginX, g.HodoFloatX + 2 * 483);
    EXPECT_EQ(g.HodoRadius, 4 * 483);
    // The origin is off the box's centre, to the west.
    EXPECT_LT(g.HodoOriginX, (g.HodoBoxLeft + g.HodoBoxRight) / 2.0);
    for (long i = 1; i <= Snd.WindLvl; ++i) EXPECT_GT(HodoWindXY(Snd.DIR(i), Snd.SPD(i)).x, g.HodoOriginX) << i;
}

}  // namespace
}  // namespace velt
