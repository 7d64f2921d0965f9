/*
 * Checks the engine's small numeric helpers against worked values: angles, great-circle distance
 * and course, and the standard deviation. The tests pass plain numbers and share no state, so they
 * need no sounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/GreatCircle.h"
#include "analysis/SmallMath.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

TEST(SmallMath, Atan2AndCompass) {
    struct Case {
        double y, x, a;
    };
    // Components as small as 5e-8 count as zero: the last case gives 0, as the origin does,
    // although equal components otherwise give 0.785.
    const Case cases[] = {
        {1, 0, 1.5707963267949},  {-1, 0, -1.5707963267949},          {0, 0, 0},
        {1, -1, 3.14159265358979 - 0.785398163397448}, {-1, -1, -3.14159265358979 + 0.785398163397448},
        {1, 1, 0.785398163397448}, {5e-8, 5e-8, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Atan2(c.y, c.x), c.a, 1e-12) << c.y << "," << c.x;

    // The bearing is 90 minus the mathematical angle, wrapped into the circle: 180 gives -90,
    // hence 270.
    EXPECT_EQ(MathToCompass(90), 0.0f);
    EXPECT_EQ(MathToCompass(0), 90.0f);
    EXPECT_EQ(MathToCompass(180), 270.0f);
    EXPECT_EQ(MathToCompass(-90), 180.0f);
}

TEST(SmallMath, GreatCircleDistance) {
    struct Case {
        double lat1, lon1, lat2, lon2;
        int km, course;
    };
    // One degree of arc is 60 nautical miles, 111.12 km, hence 111. Due north is course 360;
    // coinciding points give 0.
    const Case cases[] = {
        {0, 0, 0, 1, 111, 90},
        {0, 1, 0, 0, 111, 270},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 111, 360},  // due north along a meridian
        {1, 0, 0, 0, 111, 180},  // due south
        {90, 0, 80, 0, 1111, 180},  // from the pole: pi is 22/7 here
        {51.5, -0.1, 48.9, 2.4, 339, 147},
    };
    for (const Case& c : cases) {
        const GreatCircle g = GreatCircleDistance(c.lat1, c.lon1, c.lat2, c.lon2);
        EXPECT_EQ(g.km, c.km) << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2;
        EXPECT_EQ(g.ij, c.course) << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2;
    }
    // Antipodes: the central angle is a half circle, where asin and acos reach the ends of
    // their range; the course is any, but a number.
    const double antipodes[][4] = {{0, 0, 0, 180}, {45, 0, -45, 180}, {30, 10, -30, -170}, {-12.5, 97.5, 12.5, -82.5},
                                   {89.5, 45, -89.5, -135}, {60.25, -120.25, -60.25, 59.75}};
    for (const auto& a : antipodes) {
        SCOPED_TRACE(testing::Message() << a[0] << "," << a[1] << " to " << a[2] << "," << a[3]);
        GreatCircle g;
        EXPECT_EQ(velt::test::ErrorOf([&] { g = GreatCircleDistance(a[0], a[1], a[2], a[3]); }), 0);
        // Half the circle is 180 * 60 * 1.852 = 20001.6 km, rounded to 20002.
        EXPECT_EQ(g.km, 20002);
        EXPECT_GE(g.ij, 0);
        EXPECT_LE(g.ij, 360);
        EXPECT_FALSE(std::isnan(g.out));
    }
    // Closer than 0.1 km: the distance in nautical miles stays in out.
    const GreatCircle near = GreatCircleDistance(45, 7, 45.0001, 7);
    EXPECT_EQ(near.km, 0);
    EXPECT_NEAR(near.out, 0.006, 0.0005);
}

TEST(SmallMath, StdDev) {
    vb::Array<float> v(4);
    v(1) = 1;
    v(2) = 2;
    v(3) = 3;
    v(4) = kNoStdDev;
    // The marker in the fourth place is skipped: 1, 2 and 3 give sqrt(2/3) = 0.816. The third
    // argument sets the rounding, 0 to one decimal and 1 to two.
    EXPECT_FLOAT_EQ(StdDev(2, 4, 0, v), 0.8f);
    EXPECT_FLOAT_EQ(StdDev(2, 4, 1, v), 0.82f);
    EXPECT_EQ(StdDev(2, 0, 0, v), kNoStdDev);
    v.fill(kNoStdDev);
    EXPECT_EQ(StdDev(2, 4, 0, v), kNoStdDev);
    // A count beyond the array's upper bound raises an error.
    EXPECT_THROW(StdDev(2, 5, 0, v), vb::RuntimeError);
}

}  // namespace
}  // namespace velt
